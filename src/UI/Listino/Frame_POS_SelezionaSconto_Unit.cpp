/*
 * Lets the cashier choose a discount on an amount in one of three tabs, shows the matching figures
 * and passes the outcome to the owner through FOnViewClose. Aggiorna loads the amount and the
 * starting mode. A tap on a predefined button, or Enter in an edit, then runs a
 * TApplicaSconto_Calcolo function, and MostraRisultato writes the result into the tab's other
 * edits. FPuoiSalvare and FUltimoRisultatoValido carry that result to Chiudi, which refuses to
 * save while the flag is false. The mode value doubles as the index of the mode button, of the
 * stacked page and of the row in FEdit, so the three orders must stay equal.
 */
#include "UI/Listino/Frame_POS_SelezionaSconto_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_GlowEffect_AttornoAControllo_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_SelezionaSconto_Unit_detail {
constexpr uint32_t kModoPremuto = 0xFF1E90FF;
constexpr uint32_t kModoNonPremuto = 0xFFDAA520;
// The backgrounds of the three tabs: yellow, green, blue.
constexpr uint32_t kSfondoScheda[3] = {0xFFFFF8DC, 0xFFE8F5E9, 0xFFE3F2FD};

// Builds a validator that admits only the given characters, in any number. Escaping keeps
// characters such as ] or - literal inside the brackets. The star also lets an empty text pass, so
// Enter on an empty edit still reaches ApplicaEntrata, where the value itself is judged. The
// validator belongs to a_parent.
QValidator* Filtro(const QString& a_ammessi, QObject* a_parent) {
    return new QRegularExpressionValidator(QRegularExpression(u"["_s + QRegularExpression::escape(a_ammessi) + u"]*"_s),
                                           a_parent);
}

QString Soldi(Currency a_v) { return Format(u"%m"_s, {a_v}); }
QString Perc(Currency a_v) { return Format(u"%f"_s, {a_v}); }
QString Simbolo() { return FormatNumbers::CurrencySymbol(QLocale()); }
}  // namespace Frame_POS_SelezionaSconto_Unit_detail

using namespace Frame_POS_SelezionaSconto_Unit_detail;
using Modo = TApplicaScontoModo_Enum;

TFrame_POS_SelezionaSconto::TFrame_POS_SelezionaSconto(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_POS_SelezionaSconto"_s);
    setAutoFillBackground(true);
    // Must come before CreaScheda(0), which reads this list to label the predefined buttons.
    FScontiPredefinitiList = TScontoPredefinito_Repository::ReadAll();

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    tbSuperiore = new TKitToolbar(this, 44);
    tbSuperiore->setObjectName(u"tbSuperiore"_s);
    tbSuperiore->Titolo()->setText(TTraduci::Id(1161));
    sbtnAnnulla = tbSuperiore->CreaPulsante(u"sbtnAnnulla"_s, TKitStyle::kDodgerBlue);
    sbtnAnnulla->setText(TTraduci::Id(1163));
    tbSuperiore->SetPulsanteSinistro(sbtnAnnulla);
    colonna->addWidget(tbSuperiore);

    lyContenuto = new QWidget(this);
    lyContenuto->setObjectName(u"lyContenuto"_s);
    auto* contenuto = new QVBoxLayout(lyContenuto);
    contenuto->setContentsMargins(12, 12, 12, 12);
    colonna->addWidget(lyContenuto, 1);

    auto* modi = new QHBoxLayout();
    modi->setSpacing(0);
    const QString testiModo[3] = {TTraduci::Id(1164), TTraduci::Id(1165),
                                  Format(TTraduci::Id(1166), {Simbolo()})};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(testiModo[i], lyContenuto);
        b->setObjectName(QStringList{u"sbtnPredefiniti"_s, u"sbtnPercentuale"_s, u"sbtnValore"_s}[i]);
        b->setCheckable(true);
        b->setMinimumHeight(36);
        // The cast relies on the enum running 0, 1, 2 in the order of these buttons: predefined,
        // percentage, value. The signal is clicked, not toggled, so the setChecked calls in
        // DisegnaPulsantiModo do not come back here.
        connect(b, &QPushButton::clicked, this, [this, i] { SelezionaModo(Modo(i)); });
        FPulsantiModo[size_t(i)] = b;
        modi->addWidget(b, 1);
    }
    contenuto->addLayout(modi);

    tcSconto = new QStackedWidget(lyContenuto);
    tcSconto->setObjectName(u"tcSconto"_s);
    tcSconto->addWidget(CreaScheda(0, TTraduci::Id(1167)));
    tcSconto->addWidget(CreaScheda(1, TTraduci::Id(1168)));
    tcSconto->addWidget(CreaScheda(2, TTraduci::Id(1170)));
    contenuto->addWidget(tcSconto, 1);

    auto* comandi = new QHBoxLayout();
    btnRimuovi = new QPushButton(u"Rimuovi"_s, lyContenuto);
    btnRimuovi->setObjectName(u"btnRimuovi"_s);
    btnRimuovi->setMinimumHeight(40);
    btnRimuovi->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteSegmentato(0xFFD32F2F, TKitStyle::kBianco, true));
    btnSalva = new QPushButton(TTraduci::Id(1162), lyContenuto);
    btnSalva->setObjectName(u"btnSalva"_s);
    btnSalva->setMinimumHeight(40);
    btnSalva->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteSegmentato(TKitStyle::kDodgerBlue, TKitStyle::kBianco, true));
    comandi->addWidget(btnRimuovi, 1);
    comandi->addWidget(btnSalva, 1);
    contenuto->addLayout(comandi);

    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { Chiudi(false); });
    connect(btnSalva, &QPushButton::clicked, this, [this] { Chiudi(true); });
    connect(btnRimuovi, &QPushButton::clicked, this, [this] { Rimuovi(); });

    // Hidden until the opening animation has ended.
    lyContenuto->setVisible(false);
    // Both buttons are hidden explicitly as well, so showing lyContenuto does not reveal them:
    // Salva waits for a usable result, Rimuovi for a discount that exists.
    btnSalva->setVisible(false);
    btnRimuovi->setVisible(false);
    DisegnaPulsantiModo(FScontoModo);
}

// Defined here, where the glow class is a complete type; the header only forward-declares it, and
// destroying the unique_ptrs in FBagliori needs the full definition.
TFrame_POS_SelezionaSconto::~TFrame_POS_SelezionaSconto() = default;

// Builds one page and fills its row of FImporto, FDidascaliaImporto and FEdit. CreaEdit appends to
// the page's layout, so the order of the calls is the order on screen. tcSconto must already
// exist, as it is the page's parent.
QWidget* TFrame_POS_SelezionaSconto::CreaScheda(int a_scheda, const QString& a_titolo) {
    auto* pagina = new QWidget(tcSconto);
    pagina->setObjectName(QStringList{u"tiPredefiniti"_s, u"tiPercentuale"_s, u"tiValore"_s}[a_scheda]);
    pagina->setAutoFillBackground(true);
    QPalette pal = pagina->palette();
    pal.setColor(QPalette::Window, TKitStyle::Colore(kSfondoScheda[a_scheda]));
    pagina->setPalette(pal);
    auto* lay = new QVBoxLayout(pagina);
    lay->setContentsMargins(16, 12, 16, 12);
    auto* titolo = new QLabel(a_titolo, pagina);
    titolo->setWordWrap(true);
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    lay->addWidget(titolo);
    FImporto[size_t(a_scheda)] = CreaEdit(pagina, TTraduci::Id(1176), true, false);
    // CreaEdit returns only the edit, so its caption is picked up as the newest label of the page.
    // This holds only while no other label is added between the two lines.
    FDidascaliaImporto[size_t(a_scheda)] = pagina->findChildren<QLabel*>().last();

    // A row is indexed by TRuolo, not by screen position. In the predefined tab the kPercentuale
    // slot stays null, so code that walks a row must accept null.
    auto& edit = FEdit[size_t(a_scheda)];
    if (a_scheda == 0) {
        auto* griglia = new QHBoxLayout();
        const QList<TScontoPredefinito*> sconti = FScontiPredefinitiList->ToArray();
        // There are four fixed buttons: with two stored discounts the last two stay hidden, and
        // from the fifth discount on none is shown.
        for (int i = 0; i < 4; ++i) {
            auto* b = new QPushButton(pagina);
            b->setObjectName(u"sbtnSconto%1"_s.arg(i + 1));
            b->setCheckable(true);
            b->setAutoExclusive(true);
            b->setMinimumHeight(48);
            if (i < sconti.size()) {
                b->setText(sconti[i]->GetDisplayTextShort());
                // The button keeps the discount's id rather than a pointer; ScegliPredefinito
                // looks the discount up again by that id.
                b->setProperty("ViewModelId", sconti[i]->ViewModelId());
            } else {
                b->setVisible(false);
            }
            connect(b, &QPushButton::clicked, this, [this, i] { ScegliPredefinito(i); });
            FPulsantiPredefiniti[size_t(i)] = b;
            griglia->addWidget(b, 1);
        }
        lay->addLayout(griglia);
        edit[kValore] = CreaEdit(pagina, TTraduci::Id(1173), true, false);
        edit[kPrezzo] = CreaEdit(pagina, TTraduci::Id(1174), true, false);
    } else if (a_scheda == 1) {
        edit[kPercentuale] = CreaEdit(pagina, TTraduci::Id(1169), false, true);
        edit[kPercentuale]->setClearButtonEnabled(true);
        edit[kValore] = CreaEdit(pagina, TTraduci::Id(1173), false, false);
        edit[kPrezzo] = CreaEdit(pagina, TTraduci::Id(1174), false, false);
        // Its clear button empties the whole tab.
        connect(edit[kPercentuale], &QLineEdit::textChanged, this, [this](const QString& a_t) {
            // The focus test tells the user's own clearing from one done by code. When a value
            // typed in another edit gives no result, MostraRisultato empties this edit too;
            // without the test that would also wipe what the user has just typed.
            if (a_t.isEmpty() && FEdit[1][kPercentuale]->hasFocus()) PulisciPercentuale();
        });
    } else {
        edit[kValore] = CreaEdit(pagina, TTraduci::Id(1171), false, false);
        edit[kPercentuale] = CreaEdit(pagina, TTraduci::Id(1172), false, true);
        edit[kPrezzo] = CreaEdit(pagina, TTraduci::Id(1174), false, false);
    }
    if (a_scheda > 0) {
        // In these two tabs all three roles have an edit, so the connections need no null check.
        for (int r = 0; r < 3; ++r) {
            QLineEdit* e = edit[size_t(r)];
            connect(e, &QLineEdit::returnPressed, this, [this, a_scheda, r] { ApplicaEntrata(a_scheda, TRuolo(r)); });
        }
    }
    lay->addStretch(1);
    return pagina;
}

// Appends a caption and an edit to the page and registers a glow for the edit. The page must
// already have a QVBoxLayout, because the cast is unchecked. Read-only edits get neither
// placeholder nor validator; a_percentuale takes precedence over a_soloLettura when choosing the
// filter.
QLineEdit* TFrame_POS_SelezionaSconto::CreaEdit(QWidget* a_pagina, const QString& a_didascalia, bool a_soloLettura,
                                                bool a_percentuale) {
    auto* lay = static_cast<QVBoxLayout*>(a_pagina->layout());
    auto* didascalia = new QLabel(a_didascalia, a_pagina);
    lay->addWidget(didascalia);
    auto* e = new QLineEdit(a_pagina);
    e->setMinimumHeight(36);
    e->setReadOnly(a_soloLettura);
    if (a_percentuale) {
        e->setPlaceholderText(u"1..100"_s);
        e->setValidator(Filtro(POS_Calcoli_Helper::CaratteriAmmessi_Percentuale(), e));
        e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    } else if (!a_soloLettura) {
        e->setPlaceholderText(Format(TTraduci::Id(1175), {Simbolo()}));
        e->setValidator(Filtro(POS_Calcoli_Helper::CaratteriAmmessi_Valuta(), e));
        e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
    lay->addWidget(e);
    auto glow = std::make_unique<TQBX_GlowEffect_AttornoAControllo>();
    glow->SetGlowColor(kColoreErrore);
    glow->Associa(e);
    FBagliori.push_back(std::move(glow));
    return e;
}

// Finds the glow through the control it surrounds. The "Bagliore" property on the edit remembers
// whether it is lit, so the exit animation runs only for a glow that was on. A null edit is
// ignored, which lets callers pass an empty slot of FEdit.
void TFrame_POS_SelezionaSconto::Bagliore(QLineEdit* a_edit, bool a_acceso) {
    if (!a_edit) return;
    for (const auto& g : FBagliori) {
        if (g->Controllo() != a_edit) continue;
        if (a_acceso) {
            g->AvviaAnimazioneDiIngresso();
            a_edit->setProperty("Bagliore", true);
        } else {
            if (a_edit->property("Bagliore").toBool()) g->AvviaAnimazioneDiUscita();
            a_edit->setProperty("Bagliore", false);
        }
    }
}

bool TFrame_POS_SelezionaSconto::Bagliore(int a_scheda, TRuolo a_ruolo) const {
    const QLineEdit* e = Edit(a_scheda, a_ruolo);
    return e && e->property("Bagliore").toBool();
}

void TFrame_POS_SelezionaSconto::SpegniBagliori() {
    for (auto& scheda : FEdit)
        for (QLineEdit* e : scheda) Bagliore(e, false);
}

// Withdraws the permission to save together with the button. Each new choice starts here, so an
// entry that is then rejected cannot be saved with the previous result.
void TFrame_POS_SelezionaSconto::NascondiSalva() {
    FPuoiSalvare = false;
    btnSalva->setVisible(false);
}

void TFrame_POS_SelezionaSconto::AggiornaSalva() { btnSalva->setVisible(FPuoiSalvare); }

void TFrame_POS_SelezionaSconto::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    lyContenuto->setVisible(false);
    tbSuperiore->SetColoreSfondo(TKitStyle::kBianco);
    tbSuperiore->SetTitoloGrassetto();
}

// The constructor and the preparation hide the content and only this call shows it, so a host that
// skips the animation still has to make it.
void TFrame_POS_SelezionaSconto::AnimazioneDiAperturaTerminata() { lyContenuto->setVisible(true); }

void TFrame_POS_SelezionaSconto::PrimaDiChiamareFree() {
    // Dropped first, so a closing timer that still fires finds no callback to run.
    FOnViewClose = nullptr;
    FScontiPredefinitiList.reset();
    // Leaves the parent without deleting the frame; freeing it is the caller's task.
    setParent(nullptr);
}

void TFrame_POS_SelezionaSconto::DisegnaPulsantiModo(Modo a_modo) {
    for (int i = 0; i < 3; ++i) {
        const bool premuto = i == int(a_modo);
        FPulsantiModo[size_t(i)]->setChecked(premuto);
        FPulsantiModo[size_t(i)]->setStyleSheet(TKitStyle::FoglioDiStile_PulsanteSegmentato(
            premuto ? 0x331E90FF : TKitStyle::kTrasparente, premuto ? kModoPremuto : kModoNonPremuto, premuto));
    }
}

// Reads the mode from the buttons themselves, of which DisegnaPulsantiModo leaves exactly one
// pressed; the predefined mode is the fallback if none is.
Modo TFrame_POS_SelezionaSconto::ModoPremuto() const {
    for (int i = 0; i < 3; ++i)
        if (FPulsantiModo[size_t(i)]->isChecked()) return Modo(i);
    return Modo::smPredefinito;
}

void TFrame_POS_SelezionaSconto::Aggiorna(const TApplicaSconto_Parametri& a_params) {
    FParams = a_params;
    for (int s = 0; s < 2; ++s)
        for (QLineEdit* e : FEdit[size_t(s)])
            if (e) e->clear();
    for (QPushButton* b : FPulsantiPredefiniti) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment of the reset.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    SpegniBagliori();
    btnRimuovi->setVisible(a_params.ScontoEsiste);
    NascondiSalva();
    FScontoModo = a_params.ScontoModo;
    DisegnaPulsantiModo(FScontoModo);
    // The page is switched directly, not through SelezionaModo, so no edit takes the focus on
    // loading.
    tcSconto->setCurrentIndex(int(FScontoModo));
    const QString didascalia = a_params.Testo.isEmpty() ? TTraduci::Id(1176) : a_params.Testo;
    for (int s = 0; s < 3; ++s) {
        FDidascaliaImporto[size_t(s)]->setText(didascalia);
        FImporto[size_t(s)]->setText(Soldi(a_params.Importo));
    }
}

void TFrame_POS_SelezionaSconto::SelezionaModo(Modo a_modo) {
    if (FSelectScontoModoFromUI_Executing) return;
    FSelectScontoModoFromUI_Executing = true;
    // Runs even when the mode is unchanged: a tap on the pressed button has just unchecked it, and
    // this presses it again.
    DisegnaPulsantiModo(a_modo);
    if (a_modo != FScontoModo) {
        FScontoModo = a_modo;
        NascondiSalva();
        tcSconto->setCurrentIndex(int(a_modo));
        QLineEdit* fuoco = a_modo == Modo::smPercentuale ? FEdit[1][kPercentuale]
                           : a_modo == Modo::smValore    ? FEdit[2][kValore]
                                                         : nullptr;
        if (fuoco) {
            const QPointer<QLineEdit> e(fuoco);
            // The focus is given 100 ms after the page changes; the QPointer covers an edit
            // destroyed in the meantime. The predefined tab has nothing to type in, so it gets no
            // focus.
            TTimerOneShot::Start(100, this, [e] {
                if (e) e->setFocus();
            });
        }
    }
    FSelectScontoModoFromUI_Executing = false;
}

void TFrame_POS_SelezionaSconto::MostraRisultato(int a_scheda, TRuolo a_entrata, const TApplicaSconto_Risultato& a_r) {
    for (int r = 0; r < 3; ++r) {
        QLineEdit* e = FEdit[size_t(a_scheda)][size_t(r)];
        // Skips the edit the user typed in, so the text stays as entered, and the empty slot of
        // the predefined tab.
        if (!e || r == int(a_entrata)) continue;
        if (!a_r.RisultatoOK) {
            e->clear();
            continue;
        }
        switch (TRuolo(r)) {
            case kPercentuale: e->setText(Perc(a_r.PercentualeDelloSconto)); break;
            case kValore: e->setText(Soldi(a_r.ValoreDelloSconto)); break;
            case kPrezzo: e->setText(Soldi(a_r.ImportoScontato)); break;
        }
    }
}

// Hides Salva before the lookup, so a button whose discount is not found leaves nothing to save.
// Passing kPercentuale as the entry makes MostraRisultato fill both outputs of this tab.
void TFrame_POS_SelezionaSconto::ScegliPredefinito(int a_index) {
    if (FChiusuraInCorso || a_index < 0 || a_index >= 4) return;
    NascondiSalva();
    QPushButton* b = FPulsantiPredefiniti[size_t(a_index)];
    b->setChecked(true);
    const TScontoPredefinito* sconto =
        FScontiPredefinitiList ? FScontiPredefinitiList->Trova(b->property("ViewModelId").toInt()) : nullptr;
    if (!sconto) return;
    const TApplicaSconto_Risultato r = TApplicaSconto_Calcolo::DaPercentuale(FParams, ModoPremuto(), sconto->Perc());
    MostraRisultato(0, kPercentuale, r);
    FPuoiSalvare = r.RisultatoOK;
    // Stored even when the result is not OK; FPuoiSalvare is what decides whether it can be saved.
    FUltimoRisultatoValido = r;
    AggiornaSalva();
}

void TFrame_POS_SelezionaSconto::ApplicaEntrata(int a_scheda, TRuolo a_ruolo) {
    if (FChiusuraInCorso || a_scheda < 1 || a_scheda > 2) return;
    QLineEdit* e = FEdit[size_t(a_scheda)][size_t(a_ruolo)];
    if (!e) return;
    NascondiSalva();
    // Only the other edits are cleared of their glow here; this one's depends on the reading
    // below.
    for (QLineEdit* altro : FEdit[size_t(a_scheda)])
        if (altro != e) Bagliore(altro, false);
    Currency v;
    const bool accettata = a_ruolo == kPercentuale ? TApplicaSconto_Calcolo::LeggiPercentuale(e->text(), v)
                                                   : TApplicaSconto_Calcolo::LeggiImporto(e->text(), FParams.Importo, v);
    if (!accettata) {
        // A rejected entry returns before any calculation: the other edits keep their earlier
        // figures, but Salva is already hidden.
        Bagliore(e, true);
        return;
    }
    Bagliore(e, false);
    const Modo modo = ModoPremuto();
    const TApplicaSconto_Risultato r = a_ruolo == kPercentuale ? TApplicaSconto_Calcolo::DaPercentuale(FParams, modo, v)
                                       : a_ruolo == kValore    ? TApplicaSconto_Calcolo::DaValore(FParams, modo, v)
                                                               : TApplicaSconto_Calcolo::DaPrezzoScontato(FParams, modo, v);
    MostraRisultato(a_scheda, a_ruolo, r);
    FPuoiSalvare = r.RisultatoOK;
    FUltimoRisultatoValido = r;
    AggiornaSalva();
}

void TFrame_POS_SelezionaSconto::PulisciPercentuale() {
    for (QLineEdit* e : FEdit[1]) {
        // Emptying the percentage while it has the focus would emit textChanged and call this
        // method again.
        const QSignalBlocker block(e);
        e->clear();
    }
    NascondiSalva();
}

void TFrame_POS_SelezionaSconto::Rimuovi() {
    if (FChiusuraInCorso) return;
    FUltimoRisultatoValido = TApplicaSconto_Calcolo::Rimuovi(FParams);
    // A removal leaves by the same road as a saved discount, so the flag is set to pass the check
    // in Chiudi; the owner receives a_salvato true with the result of Rimuovi.
    FPuoiSalvare = true;
    Chiudi(true);
}

void TFrame_POS_SelezionaSconto::Chiudi(bool a_salva) {
    if (FChiusuraInCorso) return;
    // Blocks a second closing and further choices while the timer is pending. It is reset only
    // when saving is refused, so an accepted closing notifies the owner just once.
    FChiusuraInCorso = true;
    const int ritardo = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(this);
    if (a_salva && !FPuoiSalvare) {
        AggiornaSalva();
        if (auto dialoghi = TDialogService::Get()) dialoghi->MostraMessaggio(TTraduci::Id(1177));
        FChiusuraInCorso = false;
        return;
    }
    SpegniBagliori();
    // The owner is told from a timer, after the click handler has returned. The floor of 1 turns a
    // delay of 0 into 1 ms and keeps a negative one from wrapping: -1 cast to uint32_t would be
    // 4294967295 ms.
    TTimerOneShot::Start(uint32_t(std::max(ritardo, 1)), this, [this, a_salva] {
        (void)TUIExceptionGuard::Esegui(u"Sconto"_s, [&] {
            if (FOnViewClose) FOnViewClose(a_salva, FUltimoRisultatoValido);
        });
    });
}
