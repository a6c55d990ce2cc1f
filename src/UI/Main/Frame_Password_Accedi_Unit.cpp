#include "UI/Main/Frame_Password_Accedi_Unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace {

void Messaggio(const QString& a_text) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_text);
}

QPushButton* Pulsante(QWidget* a_parent, uint32_t a_sfondo, uint32_t a_testo) {
    auto* b = new QPushButton(a_parent);
    b->setMinimumHeight(40);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 4px; font-size: 15px; }"_s
                         .arg(TKitStyle::ColoreCss(a_sfondo), TKitStyle::ColoreCss(a_testo)));
    return b;
}

// Return in the password edit logs in; the key is consumed.
class TFiltroInvio : public QObject {
public:
    TFiltroInvio(QObject* a_parent, std::function<void()> a_fn) : QObject(a_parent), FFn(std::move(a_fn)) {}

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override {
        if (a_ev->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(a_ev)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                FFn();
                return true;
            }
        }
        return QObject::eventFilter(a_obj, a_ev);
    }

private:
    std::function<void()> FFn;
};

}  // namespace

// --- TComboBoxController_NomeUtente ---

TComboBoxController_NomeUtente::TComboBoxController_NomeUtente(bool a_mostraSelezionareUnUtente)
    : FMostraSelezionareUnUtente(a_mostraSelezionareUnUtente) {}

TComboBoxController_NomeUtente::~TComboBoxController_NomeUtente() { PrimaDiChiamareFree(); }

void TComboBoxController_NomeUtente::PrimaDiChiamareFree() {
    FConn.reset();
    FOnUserSelect = nullptr;
    FUtentiArray.clear();
    FComboBox = nullptr;
}

void TComboBoxController_NomeUtente::Aggiorna(QComboBox* a_comboBox, const QList<TUtente*>& a_users) {
    FUtentiArray = a_users;
    FConn.reset();
    FComboBox = a_comboBox;
    FNumeroDiUtenti = 0;
    if (!FComboBox) return;
    FMetodoSelezionaInCorso = true;
    FComboBox->clear();
    if (FMostraSelezionareUnUtente) FComboBox->addItem(TTraduci::Id(1697), PlaceholderId());
    for (TUtente* u : FUtentiArray) {
        if (!u) continue;
        QString testo = u->GetUserNameDisplayText();
        if (u->IsAdmin()) testo += TTraduci::Id(2322);
        FComboBox->addItem(testo, u->Id());
        ++FNumeroDiUtenti;
    }
    FComboBox->setCurrentIndex(-1);
    FMetodoSelezionaInCorso = false;
    FConn = std::make_unique<QObject>();
    QObject::connect(FComboBox, &QComboBox::currentIndexChanged, FConn.get(), [this](int a_index) {
        if (FMetodoSelezionaInCorso || a_index < 0 || !FComboBox) return;
        const QString id = FComboBox->itemData(a_index).toString();
        FSelected_StagioneId = id;
        if (FOnUserSelect) FOnUserSelect(id, GetModel(id));
    });
}

bool TComboBoxController_NomeUtente::LeggiSelezionato(QString& a_id) const {
    a_id.clear();
    if (!FComboBox || FComboBox->currentIndex() < 0) return false;
    a_id = FComboBox->currentData().toString();
    return true;
}

TUtente* TComboBoxController_NomeUtente::GetModel(const QString& a_id) const {
    if (a_id.isEmpty()) return nullptr;
    for (TUtente* u : FUtentiArray)
        if (u && u->Id() == a_id) return u;
    return nullptr;
}

bool TComboBoxController_NomeUtente::Seleziona(const QString& a_id) {
    if (!FComboBox) return false;
    FMetodoSelezionaInCorso = true;
    const int i = FComboBox->findData(a_id);
    FComboBox->setCurrentIndex(i);
    FMetodoSelezionaInCorso = false;
    return i >= 0;
}

bool TComboBoxController_NomeUtente::SelezionaPrimo() {
    for (TUtente* u : FUtentiArray)
        if (u) return Seleziona(u->Id());
    return false;
}

void TComboBoxController_NomeUtente::Deseleziona() {
    FSelected_StagioneId.clear();
    if (!FComboBox) return;
    FMetodoSelezionaInCorso = true;
    FComboBox->setCurrentIndex(-1);
    FMetodoSelezionaInCorso = false;
}

// --- TFrame_Password_Accedi ---

TFrame_Password_Accedi::TFrame_Password_Accedi(QWidget* a_owner)
    : QWidget(a_owner), FComboBoxController_NomeUtente(std::make_unique<TComboBoxController_NomeUtente>(false)) {
    setObjectName(u"Frame_Password_Accedi"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Password_Accedi { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7FF1A, stop:1 #B5BC00); }"_s);
    auto* outer = new QVBoxLayout(this);
    auto* centrale = new QWidget(this);
    centrale->setObjectName(u"rContenitoreCentrale"_s);
    centrale->setAttribute(Qt::WA_StyledBackground, true);
    centrale->setStyleSheet(u"#rContenitoreCentrale { background: white; border: 1px solid #228B22; }"_s);
    centrale->setFixedWidth(340);
    outer->addStretch(1);
    outer->addWidget(centrale, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    auto* cl = new QVBoxLayout(centrale);
    cl->setContentsMargins(0, 0, 0, 12);

    auto* barra = new QWidget(centrale);
    barra->setObjectName(u"Rectangle8"_s);
    barra->setAttribute(Qt::WA_StyledBackground, true);
    barra->setStyleSheet(u"#Rectangle8 { background: #EFEFEF; }"_s);
    auto* bl = new QHBoxLayout(barra);
    lblTitolo = new QLabel(barra);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(u"color: #DAA520; font-size: 16px; font-weight: bold;"_s);
    sbtnInformazioni = new QPushButton(u"i"_s, barra);
    sbtnInformazioni->setFixedSize(28, 28);
    sbtnInformazioni->setStyleSheet(u"QPushButton { color: #1E90FF; border: 1px solid #1E90FF; border-radius: 14px; }"_s);
    bl->addSpacing(28);
    bl->addWidget(lblTitolo, 1);
    bl->addWidget(sbtnInformazioni);
    cl->addWidget(barra);

    tc = new QStackedWidget(centrale);
    cl->addWidget(tc);

    // login page
    auto* pAccedi = new QWidget(tc);
    auto* pl = new QVBoxLayout(pAccedi);
    pl->setContentsMargins(16, 12, 16, 4);
    lbl_UserName = new QLabel(pAccedi);
    cmbAccedi_NomeUtente = new QComboBox(pAccedi);
    cmbAccedi_NomeUtente->setMinimumHeight(32);
    lbl_UserPassword = new QLabel(pAccedi);
    edtAccedi_Password = new QLineEdit(pAccedi);
    edtAccedi_Password->setEchoMode(QLineEdit::Password);
    edtAccedi_Password->setMaxLength(20);
    edtAccedi_Password->setMinimumHeight(32);
    auto* lySwitch = new QWidget(pAccedi);
    auto* swl = new QHBoxLayout(lySwitch);
    swl->setContentsMargins(0, 0, 0, 0);
    SwitchAccedi_RichiediPassword = new QCheckBox(lySwitch);
    SwitchAccedi_RichiediPassword->setChecked(false);
    txtAccedi_RichiediPassword = new QPushButton(lySwitch);
    txtAccedi_RichiediPassword->setFlat(true);
    txtAccedi_RichiediPassword->setCursor(Qt::PointingHandCursor);
    // The switch and its words are one control: the keyboard stops at the switch alone.
    txtAccedi_RichiediPassword->setFocusProxy(SwitchAccedi_RichiediPassword);
    swl->addWidget(SwitchAccedi_RichiediPassword);
    swl->addWidget(txtAccedi_RichiediPassword, 1);
    btnAccedi = Pulsante(pAccedi, 0xFF039E03, 0xFFC4FDC4);
    btnAccedi->setObjectName(u"btnAccedi"_s);
    pl->addWidget(lbl_UserName);
    pl->addWidget(cmbAccedi_NomeUtente);
    pl->addSpacing(6);
    pl->addWidget(lbl_UserPassword);
    pl->addWidget(edtAccedi_Password);
    pl->addSpacing(6);
    pl->addWidget(lySwitch);
    pl->addSpacing(6);
    pl->addWidget(btnAccedi);
    tc->addWidget(pAccedi);

    // current-user page
    auto* pCorr = new QWidget(tc);
    auto* ul = new QVBoxLayout(pCorr);
    ul->setContentsMargins(16, 12, 16, 4);
    txtUtenteCorrente = new QLabel(pCorr);
    txtUtenteCorrente->setStyleSheet(u"color: #B9B9B9; font-size: 15px;"_s);
    txtUtenteCorrente_Nome = new QLabel(pCorr);
    txtUtenteCorrente_Ruolo = new QLabel(pCorr);
    btnDisconnetti = Pulsante(pCorr, 0xFFB26100, 0xFFFFFFFF);
    btnCambiaUtente = Pulsante(pCorr, 0xFF7EC0FF, 0xFFFFFFFF);
    btnAnnulla = Pulsante(pCorr, 0xFFC3C3C3, 0xFF303030);
    for (QWidget* w : std::initializer_list<QWidget*>{txtUtenteCorrente, txtUtenteCorrente_Nome, txtUtenteCorrente_Ruolo,
                                                      btnDisconnetti, btnCambiaUtente, btnAnnulla})
        ul->addWidget(w);
    tc->addWidget(pCorr);

    FComboBoxController_NomeUtente->FOnUserSelect = [this](const QString& a_id, TUtente* a_user) {
        AggiornaEtichettaPassword(a_user);
        if (a_id != TComboBoxController_NomeUtente::PlaceholderId() && a_user && !a_user->UserPassword().isEmpty() &&
            edtAccedi_Password->isEnabled())
            TTimerOneShot::Start(80, edtAccedi_Password, [this]() { edtAccedi_Password->setFocus(); });
    };
    connect(btnAccedi, &QPushButton::clicked, this, [this]() { ButtonClick(btnAccedi, [this]() { Accedi_DaUI(); }); });
    connect(btnDisconnetti, &QPushButton::clicked, this,
            [this]() { ButtonClick(btnDisconnetti, [this]() { UtenteCorrente_Disconnetti(); }); });
    connect(btnCambiaUtente, &QPushButton::clicked, this,
            [this]() { ButtonClick(btnCambiaUtente, [this]() { MostraPagina_DaUI(TPassword_PaginaQuale_Enum::p_pq_Accedi); }); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this]() { ButtonClick(btnAnnulla, [this]() { Chiudi_DaUI(QString()); }); });
    connect(sbtnInformazioni, &QPushButton::clicked, this, [this]() { MostraInformazioni(); });
    connect(txtAccedi_RichiediPassword, &QPushButton::clicked, this, [this]() { MostraIstruzioniRicorda(); });
    connect(SwitchAccedi_RichiediPassword, &QCheckBox::toggled, this, [this](bool) { AggiornaTestoRicorda(); });
    edtAccedi_Password->installEventFilter(new TFiltroInvio(edtAccedi_Password, [this]() {
        TTimerOneShot::Start(10, this, [this]() { Accedi_DaUI(); });
    }));
}

TFrame_Password_Accedi::~TFrame_Password_Accedi() { PrimaDiChiamareFree(); }

void TFrame_Password_Accedi::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    if (FComboBoxController_NomeUtente) FComboBoxController_NomeUtente->PrimaDiChiamareFree();
}

void TFrame_Password_Accedi::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FButtonInfo_Timer_Running = false;
    FMostraPaginaInCorso = false;
    FDisconnettiUtenteInCorso = false;
    FChiusuraInCorso = false;
    lblTitolo->setText(TTraduci::Id(2305));
    lbl_UserName->setText(TTraduci::Id(2747));
    edtAccedi_Password->setPlaceholderText(TTraduci::Id(2306));
    btnAccedi->setText(TTraduci::Id(2307));
    txtUtenteCorrente->setText(TTraduci::Id(2315));
    btnDisconnetti->setText(TTraduci::Id(2316));
    btnCambiaUtente->setText(TTraduci::Id(2317));
    btnAnnulla->setText(TTraduci::Id(2318));
    AggiornaEtichettaPassword(nullptr);
    MostraPagina(TPassword_Controller::Instance()->UltimoAccesso_Valido() ? TPassword_PaginaQuale_Enum::p_pq_UtenteCorrente
                                                                          : TPassword_PaginaQuale_Enum::p_pq_Accedi);
}

void TFrame_Password_Accedi::AnimazioneDiAperturaTerminata() {
    auto* pc = TPassword_Controller::Instance();
    pc->AggiornaElencoUtenti();
    QList<TUtente*> utenti;
    if (TUtente_List* l = pc->Utenti()) utenti = l->ToArray_SoloAbilitati_OrdinaPerNome();
    FComboBoxController_NomeUtente->Aggiorna(cmbAccedi_NomeUtente, utenti);
    PreparaPaginaAccedi();
}

void TFrame_Password_Accedi::PreparaPerAnimazioneDiUscita() {}

TPassword_PaginaQuale_Enum TFrame_Password_Accedi::PaginaAttiva() const {
    return tc->currentIndex() == 0 ? TPassword_PaginaQuale_Enum::p_pq_Accedi : TPassword_PaginaQuale_Enum::p_pq_UtenteCorrente;
}

void TFrame_Password_Accedi::PreparaPaginaAccedi() {
    FComboBoxController_NomeUtente->Deseleziona();
    edtAccedi_Password->clear();
    SwitchAccedi_RichiediPassword->setChecked(true);
    AggiornaTestoRicorda();
    auto* pc = TPassword_Controller::Instance();
    if (pc->UltimoAccesso_Valido()) {
        (void)FComboBoxController_NomeUtente->Seleziona(pc->UltimoAccesso_UserId());
    } else {
        // The first enabled administrator, in name order.
        if (TUtente_List* l = pc->Utenti()) {
            for (TUtente* u : l->ToArray_SoloAbilitati_OrdinaPerNome()) {
                if (u->IsEnabled() && u->IsAmministratore()) {
                    (void)FComboBoxController_NomeUtente->Seleziona(u->Id());
                    break;
                }
            }
        }
    }
    AggiornaEtichettaPassword(nullptr);
    QString id;
    if (FComboBoxController_NomeUtente->LeggiSelezionato(id)) {
        TUtente* u = pc->Utenti() ? pc->Utenti()->Find(id) : nullptr;
        if (u) {
            AggiornaEtichettaPassword(u);
            if (!u->UserPassword().isEmpty() && PaginaAttiva() == TPassword_PaginaQuale_Enum::p_pq_Accedi)
                TTimerOneShot::Start(80, edtAccedi_Password, [this]() { edtAccedi_Password->setFocus(); });
        }
    }
}

void TFrame_Password_Accedi::AggiornaEtichettaPassword(TUtente* a_user) {
    if (!a_user) {
        lbl_UserPassword->clear();
        edtAccedi_Password->setEnabled(false);
    } else if (!a_user->UserPassword().isEmpty()) {
        lbl_UserPassword->setText(TTraduci::Id(2749));
        lbl_UserPassword->setStyleSheet(u"color: #5F5F5F;"_s);
        edtAccedi_Password->setEnabled(true);
    } else {
        lbl_UserPassword->setText(TTraduci::Id(2748));
        lbl_UserPassword->setStyleSheet(u"color: #008000;"_s);
        edtAccedi_Password->setEnabled(false);
    }
}

void TFrame_Password_Accedi::AggiornaTestoRicorda() {
    const bool on = SwitchAccedi_RichiediPassword->isChecked();
    txtAccedi_RichiediPassword->setText(on ? TTraduci::Id(2310) : TTraduci::Id(2311));
    txtAccedi_RichiediPassword->setStyleSheet(on ? u"QPushButton { color: #228B22; border: none; text-align: left; }"_s
                                                 : u"QPushButton { color: #FF4500; border: none; text-align: left; }"_s);
}

void TFrame_Password_Accedi::Accedi_DaUI() {
    setFocus();
    QString id;
    if (!FComboBoxController_NomeUtente->LeggiSelezionato(id)) {
        Messaggio(TTraduci::Id(2312) + u"\n\n"_s + TTraduci::Id(2753));
        return;
    }
    if (id.isEmpty()) return;
    if (!FComboBoxController_NomeUtente->GetModel(id)) {
        Messaggio(TTraduci::Id(2313));
        return;
    }
    if (TPassword_Controller::Instance()->Accedi(id, edtAccedi_Password->text(),
                                                  SwitchAccedi_RichiediPassword->isChecked())) {
        MostraUtenteCorrente();
        Chiudi_DaUI(id);
    } else if (const QString errore = TPassword_Controller::Instance()->UltimoErroreAccesso(); !errore.isEmpty()) {
        Messaggio(errore);  // name and password were right: what stopped the log-in
    } else if (!TPassword_Controller::Instance()->ElencoUtenti_NonLeggibile()) {
        Messaggio(TTraduci::Id(2314));  // an unreadable users' file has been told already
    }
}

void TFrame_Password_Accedi::MostraUtenteCorrente() {
    auto* pc = TPassword_Controller::Instance();
    if (pc->UltimoAccesso_Valido()) {
        txtUtenteCorrente_Nome->setText(TTraduci::Id(2319) + pc->UltimoAccesso_UserName());
        txtUtenteCorrente_Ruolo->setText(TTraduci::Id(2320) + pc->UltimoAccesso_RoleDisplayText());
        btnDisconnetti->setVisible(true);
    } else {
        txtUtenteCorrente_Nome->setText(TTraduci::Id(2321));
        txtUtenteCorrente_Ruolo->clear();
        btnDisconnetti->setVisible(false);
    }
}

void TFrame_Password_Accedi::MostraPagina_DaUI(TPassword_PaginaQuale_Enum a_pagina) {
    if (FMostraPaginaInCorso) return;
    FMostraPaginaInCorso = true;
    TTimerOneShot::Start(120, this, [this, a_pagina]() {
        MostraPagina(a_pagina);
        FMostraPaginaInCorso = false;
    });
}

void TFrame_Password_Accedi::MostraPagina(TPassword_PaginaQuale_Enum a_pagina) {
    if (a_pagina == TPassword_PaginaQuale_Enum::p_pq_Accedi) {
        PreparaPaginaAccedi();
        tc->setCurrentIndex(0);
    } else {
        MostraUtenteCorrente();
        tc->setCurrentIndex(1);
    }
}

void TFrame_Password_Accedi::UtenteCorrente_Disconnetti() {
    if (FDisconnettiUtenteInCorso) return;
    FDisconnettiUtenteInCorso = true;
    (void)TPassword_Controller::Instance()->DeassociaUtente();
    MostraUtenteCorrente();
    TTimerOneShot::Start(240, this, [this]() {
        MostraPagina_DaUI(TPassword_PaginaQuale_Enum::p_pq_Accedi);
        FDisconnettiUtenteInCorso = false;
    });
}

void TFrame_Password_Accedi::Chiudi_DaUI(const QString& a_id) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    TTimerOneShot::Start(20, this, [this, a_id]() {
        if (FOnClose) FOnClose(a_id);
    });
}

void TFrame_Password_Accedi::MostraInformazioni() {
    if (FButtonInfo_Timer_Running) return;
    FButtonInfo_Timer_Running = true;
    TTimerOneShot::Start(70, this, [this]() {
        FButtonInfo_Timer_Running = false;
        const QStringList righe = {u"Benvenuti in Calvexa."_s,
                                   u"Calvexa dispone di un manuale di istruzioni illustrato, completo e di facile consultazione."_s,
                                   u"Per leggere queste istruzioni fino alla fine potrebbe essere necessario scorrere verticalmente il testo."_s,
                                   TTraduci::Id(2760), TTraduci::Id(2762), TTraduci::Id(2761), TTraduci::Id(2763)};
        Messaggio(righe.join(u"\n\n"_s) + u'\n');
    });
}

void TFrame_Password_Accedi::MostraIstruzioniRicorda() {
    Messaggio(TTraduci::Id(2750) + u"\n\n"_s + TTraduci::Id(2751) + u"\n\n"_s + TTraduci::Id(2752));
}
