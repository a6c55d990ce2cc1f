/*
 * Drives a three-page stack from choosing a beach to storing a package. Button clicks pass through
 * a short timer, and each handler then fills or empties the step frames before or after switching
 * page. The beach id, the selected resource rows and the name frame hold the input until saving
 * copies them and hands the copies to a pool task. The result returns to the main thread, which
 * either closes the wizard with the new id or leaves it on the name page. As dialogs, timers and
 * the save can outlast the widget, code resuming after them tests a release flag, a guarded
 * pointer or both.
 */
#include "UI/Catalogo/Frame_WizardAggiungiPacchetto_Unit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QVBoxLayout>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_AggiungiPacchetto_Passo_Nome_Unit.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnaRisorsaDaGriglia_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Form_per_TksFormTransition_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "App/WizardAggiungiPacchetto_Salva_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_WizardAggiungiPacchetto_Unit_detail {

// Without a registered dialog service the text is dropped and the caller carries on.
void Messaggio(const QString& a_t) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_t);
}

// The caption is left empty, since the callers set it later. The first placeholder takes the
// colour and the second the bold rule, or nothing.
QPushButton* Pulsante(QWidget* a_parent, const QString& a_nome, const QString& a_colore, bool a_grassetto) {
    auto* b = new QPushButton(a_parent);
    b->setObjectName(a_nome);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        u"QPushButton{border:none; background:transparent; padding:6px 14px; font-size:15px; color:%1; %2}"
        u"QPushButton:pressed{background:rgba(0,0,0,30);}"_s.arg(a_colore,
                                                                 a_grassetto ? u"font-weight:bold;"_s : QString()));
    return b;
}

// A plain bundle of pointers to the parts of one page. The widgets belong to their Qt parents, so
// copying or dropping the bundle frees nothing. AnnullaSopra and Aiuto stay null when the page is
// made without the upper bar.
struct TPagina {
    QWidget* Pagina = nullptr;
    QLabel* Titolo = nullptr;
    QWidget* Contenuto = nullptr;
    QPushButton* AnnullaSopra = nullptr;
    QPushButton* Aiuto = nullptr;
    QPushButton* Indietro = nullptr;
    QPushButton* Avanti = nullptr;
};

// A page of the wizard: the blue title bar, an optional bar with "Annulla" and the help button,
// the step's area on grey, and the light bottom bar with back and forward.
TPagina CreaPagina(QWidget* a_parent, const QString& a_nome, bool a_barraSuperiore) {
    TPagina p;
    p.Pagina = new QWidget(a_parent);
    p.Pagina->setObjectName(a_nome);
    p.Pagina->setAttribute(Qt::WA_StyledBackground);
    // The selector names the page object, so the grey does not spread to the widgets inside it.
    p.Pagina->setStyleSheet(u"#%1{background:#9E9E9E;}"_s.arg(a_nome));
    auto* v = new QVBoxLayout(p.Pagina);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* barraTitolo = new QWidget(p.Pagina);
    barraTitolo->setObjectName(u"rTitolo"_s);
    barraTitolo->setAttribute(Qt::WA_StyledBackground);
    barraTitolo->setStyleSheet(u"#rTitolo{background:#128AFF;}"_s);
    barraTitolo->setFixedHeight(44);
    auto* ht = new QHBoxLayout(barraTitolo);
    ht->setContentsMargins(8, 0, 8, 0);
    if (a_barraSuperiore) {
        p.AnnullaSopra = Pulsante(barraTitolo, u"sbtnAnnullaSopra"_s, u"#FFD993"_s, false);
        ht->addWidget(p.AnnullaSopra);
    }
    // Equal stretches on both sides of the title keep it between the two side buttons, or in the
    // middle of the bar when there are none.
    ht->addStretch(1);
    p.Titolo = new QLabel(barraTitolo);
    p.Titolo->setStyleSheet(u"color:white; font-weight:bold; font-size:17px;"_s);
    p.Titolo->setAlignment(Qt::AlignCenter);
    ht->addWidget(p.Titolo);
    ht->addStretch(1);
    if (a_barraSuperiore) {
        p.Aiuto = Pulsante(barraTitolo, u"sbtnAiuto"_s, u"white"_s, true);
        p.Aiuto->setText(u"?"_s);
        p.Aiuto->setFixedWidth(p.AnnullaSopra->sizeHint().width());
        ht->addWidget(p.Aiuto);
    }
    v->addWidget(barraTitolo);
    p.Contenuto = new QWidget(p.Pagina);
    v->addWidget(p.Contenuto, 1);
    auto* barraSotto = new QWidget(p.Pagina);
    barraSotto->setObjectName(u"rInferiore"_s);
    barraSotto->setAttribute(Qt::WA_StyledBackground);
    barraSotto->setStyleSheet(u"#rInferiore{background:#F8F8F8; border-top:1px solid #DDDDDD;}"_s);
    barraSotto->setFixedHeight(48);
    auto* hb = new QHBoxLayout(barraSotto);
    hb->setContentsMargins(8, 0, 8, 0);
    p.Indietro = Pulsante(barraSotto, u"sbtnIndietro"_s, u"#2E9A2E"_s, false);
    p.Avanti = Pulsante(barraSotto, u"sbtnAvanti"_s, u"#2E9A2E"_s, true);
    hb->addWidget(p.Indietro);
    hb->addStretch(1);
    hb->addWidget(p.Avanti);
    v->addWidget(barraSotto);
    return p;
}

}  // namespace Frame_WizardAggiungiPacchetto_Unit_detail
namespace WAP_D = Frame_WizardAggiungiPacchetto_Unit_detail;

TFrame_WizardAggiungiPacchetto::TFrame_WizardAggiungiPacchetto(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_WizardAggiungiPacchetto"_s);
    // Identifies this instance in the close message sent by Chiudi, so two open wizards do not
    // share an id.
    FViewUID = TQBX_GUIDHelper::NewGUID_AsString();
    resize(476, 488);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    tcWizard = new QStackedWidget(this);
    v->addWidget(tcWizard);

    const WAP_D::TPagina ps = WAP_D::CreaPagina(tcWizard, u"tiPasso_SelezionaUnaSpiaggia"_s, false);
    const WAP_D::TPagina pr = WAP_D::CreaPagina(tcWizard, u"tiPasso_SelezionaRisorse"_s, true);
    const WAP_D::TPagina pn = WAP_D::CreaPagina(tcWizard, u"tiPasso_Nome"_s, true);
    // The pages must be added in the order of TPasso, because the enum value is used as the stack
    // index: Spiaggia is 0, Risorse 1 and Nome 2.
    tcWizard->addWidget(ps.Pagina);
    tcWizard->addWidget(pr.Pagina);
    tcWizard->addWidget(pn.Pagina);
    lblTitoloSpiaggia = ps.Titolo;
    lblTitoloRisorse = pr.Titolo;
    lblTitoloNome = pn.Titolo;
    // The first page has nothing to go back to, so its back button serves as cancel and gets
    // another colour by replacing the green in its style sheet. The replacement depends on the
    // exact colour text passed in CreaPagina.
    sbtnSpiaggiaAnnulla = ps.Indietro;
    sbtnSpiaggiaAnnulla->setStyleSheet(sbtnSpiaggiaAnnulla->styleSheet().replace(u"#2E9A2E"_s, u"#C47F00"_s));
    sbtnSpiaggiaAvanti = ps.Avanti;
    sbtnRisorseAnnulla = pr.AnnullaSopra;
    sbtnRisorseAiuto = pr.Aiuto;
    sbtnRisorseIndietro = pr.Indietro;
    sbtnRisorseAvanti = pr.Avanti;
    sbtnNomeAnnulla = pn.AnnullaSopra;
    sbtnNomeAiuto = pn.Aiuto;
    sbtnNomeIndietro = pn.Indietro;
    sbtnNomeSalva = pn.Avanti;

    // The beach page: a centred area 700 wide.
    auto* hs = new QHBoxLayout(ps.Contenuto);
    hs->setContentsMargins(24, 24, 24, 24);
    lySpiaggia = new QWidget(ps.Contenuto);
    lySpiaggia->setMaximumWidth(700);
    new QVBoxLayout(lySpiaggia);
    lySpiaggia->layout()->setContentsMargins(0, 0, 0, 0);
    // The area's stretch of 100 against 1 on each side gives it nearly the whole width until it
    // reaches its maximum; beyond that the side stretches take the rest.
    hs->addStretch(1);
    hs->addWidget(lySpiaggia, 100);
    hs->addStretch(1);
    CreaElencoSpiagge();

    // Only the layout is prepared here; VaiAPassoRisorse creates the resource frame on the first
    // visit.
    lyRisorse = pr.Contenuto;
    auto* vr = new QVBoxLayout(lyRisorse);
    vr->setContentsMargins(24, 24, 24, 24);

    lyNome = pn.Contenuto;
    auto* vn = new QVBoxLayout(lyNome);
    vn->setContentsMargins(0, 24, 0, 24);
    // Unlike the resource frame, this one exists from the start, and the name and save steps use
    // it without a null test.
    FView_Passo_Nome = new TFrame_AggiungiPacchetto_Passo_Nome(lyNome);
    vn->addWidget(FView_Passo_Nome);

    connect(sbtnSpiaggiaAnnulla, &QPushButton::clicked, this, [this] { sbtnAnnullaClick(); });
    connect(sbtnRisorseAnnulla, &QPushButton::clicked, this, [this] { sbtnAnnullaClick(); });
    connect(sbtnNomeAnnulla, &QPushButton::clicked, this, [this] { sbtnAnnullaClick(); });
    connect(sbtnSpiaggiaAvanti, &QPushButton::clicked, this, [this] { sbtnSpiaggiaAvantiClick(); });
    connect(sbtnRisorseIndietro, &QPushButton::clicked, this, [this] { sbtnRisorseIndietroClick(); });
    connect(sbtnRisorseAvanti, &QPushButton::clicked, this, [this] { sbtnRisorseAvantiClick(); });
    connect(sbtnNomeIndietro, &QPushButton::clicked, this, [this] { sbtnNomeIndietroClick(); });
    connect(sbtnNomeSalva, &QPushButton::clicked, this, [this] { sbtnNomeSalvaClick(); });
    connect(sbtnRisorseAiuto, &QPushButton::clicked, this, [this] { sbtnAiutoRisorseClick(); });
    connect(sbtnNomeAiuto, &QPushButton::clicked, this, [this] { sbtnAiutoNomeClick(); });
    ImpostaTesti();
}

TFrame_WizardAggiungiPacchetto::~TFrame_WizardAggiungiPacchetto() { PrimaDiChiamareFree(); }

void TFrame_WizardAggiungiPacchetto::Registra() {
    // Installs a factory in the list frame, so that frame can open the wizard through the
    // registered function. The bool argument is ignored, and the close callback moves into the new
    // wizard.
    TFrame_ElencoBasePerAddEdit::SetWizardAggiungiPacchettoFactory(
        [](QWidget* a_owner, bool,
           TFrame_ElencoBasePerAddEdit::TWizardAggiungiPacchetto_OnClose a_onClose) -> QWidget* {
            auto* w = new TFrame_WizardAggiungiPacchetto(a_owner);
            w->FOnCloseProc = std::move(a_onClose);
            return w;
        });
}

void TFrame_WizardAggiungiPacchetto::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    // Dropping the callback first means that an owner already taking the wizard down is not told
    // of a close.
    FOnCloseProc = nullptr;
    if (FView_Passo_SelezionaUnaSpiaggia) {
        FView_Passo_SelezionaUnaSpiaggia->PrimaDiChiamareFree();
        // The step frames are deleted here rather than left to Qt's child cleanup, and the
        // pointers are nulled so that later tests see them as gone.
        delete FView_Passo_SelezionaUnaSpiaggia;
        FView_Passo_SelezionaUnaSpiaggia = nullptr;
    }
    if (FView_Passo_SelezionaRisorse) {
        FView_Passo_SelezionaRisorse->PrimaDiChiamareFree();
        delete FView_Passo_SelezionaRisorse;
        FView_Passo_SelezionaRisorse = nullptr;
    }
    if (FView_Passo_Nome) {
        FView_Passo_Nome->PrimaDiChiamareFree();
        delete FView_Passo_Nome;
        FView_Passo_Nome = nullptr;
    }
}

void TFrame_WizardAggiungiPacchetto::CreaElencoSpiagge() {
    // Makes repeated calls harmless: the constructor, the entry and the back button all ask for
    // the list, and just the first call builds it.
    if (FView_Passo_SelezionaUnaSpiaggia) return;
    FView_Passo_SelezionaUnaSpiaggia = new TFrame_GridEditor_ElencoSpiagge(lySpiaggia);
    lySpiaggia->layout()->addWidget(FView_Passo_SelezionaUnaSpiaggia);
    FView_Passo_SelezionaUnaSpiaggia->FOnClicProc = [this](const QString& a_id) { SpiaggiaToccata(a_id); };
    // Neither adding nor deleting beaches here.
    FView_Passo_SelezionaUnaSpiaggia->HideTopToolbar();
    FView_Passo_SelezionaUnaSpiaggia->HideBottomToolbar();
    FView_Passo_SelezionaUnaSpiaggia->Instruction_SetText(TTraduci::Id(1793));
}

void TFrame_WizardAggiungiPacchetto::ImpostaTesti() {
    lblTitoloSpiaggia->setText(TTraduci::Id(1792));
    sbtnSpiaggiaAnnulla->setText(TTraduci::Id(1794));
    sbtnSpiaggiaAvanti->setText(TTraduci::Id(1795));
    lblTitoloRisorse->setText(u"Il pacchetto include"_s);
    sbtnRisorseAnnulla->setText(TTraduci::Id(1797));
    sbtnRisorseIndietro->setText(TTraduci::Id(1798));
    sbtnRisorseAvanti->setText(TTraduci::Id(1799));
    lblTitoloNome->setText(TTraduci::Id(1800));
    sbtnNomeAnnulla->setText(TTraduci::Id(1801));
    sbtnNomeIndietro->setText(TTraduci::Id(1802));
    sbtnNomeSalva->setText(TTraduci::Id(1811));
}

TFrame_WizardAggiungiPacchetto::TPasso TFrame_WizardAggiungiPacchetto::PassoCorrente() const {
    return TPasso(tcWizard->currentIndex());
}

void TFrame_WizardAggiungiPacchetto::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    if (FLiberato) return;
    FSpiaggiaId.clear();
    // A flag left set by an earlier save would make the save button ignore clicks.
    FButtonClickTimerExecuting = false;
    QString prima;
    const TTopologia* t = TCalvexa::Instance().Topologia();
    // A missing topology or beach list counts as zero beaches. The call also fills prima, which is
    // used when the count is exactly 1.
    const int n = t && t->Spiagge() ? t->Spiagge()->GetCount_NumeroDiSpiaggia_v2_enabled(prima) : 0;
    if (n == 1) {
        // The id has to be set before VaiAPassoRisorse, which refuses to go on while it is empty.
        FSpiaggiaId = prima;
        tcWizard->setCurrentIndex(int(TPasso::Risorse));
        VaiAPassoRisorse();
        // With one beach there was no choice to return to, so back is hidden. With 0, 2 or more
        // beaches the other branch shows it again, as the same wizard may be prepared more than
        // once.
        sbtnRisorseIndietro->hide();
    } else {
        tcWizard->setCurrentIndex(int(TPasso::Spiaggia));
        CreaElencoSpiagge();
        FView_Passo_SelezionaUnaSpiaggia->PreparaPerAnimazioneDiIngresso();
        sbtnRisorseIndietro->show();
    }
    ImpostaTesti();
}

void TFrame_WizardAggiungiPacchetto::AnimazioneDiAperturaTerminata() {
    // The beach list is filled after the opening animation, and just when its page is the current
    // one. If the single beach was chosen on entry, the stack is already on the resource page and
    // nothing happens here.
    if (FLiberato || PassoCorrente() != TPasso::Spiaggia || !FView_Passo_SelezionaUnaSpiaggia) return;
    FView_Passo_SelezionaUnaSpiaggia->AnimazioneDiAperturaTerminata();
    FView_Passo_SelezionaUnaSpiaggia->Aggiorna(TCalvexa::Instance().Topologia());
}

void TFrame_WizardAggiungiPacchetto::Ritarda(std::function<void()> a_proc) {
    if (FLiberato) return;
    // The wizard may be released between the click and the timeout, so the flag is tested again
    // inside the callback before the action runs under the exception guard.
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this, a_proc = std::move(a_proc)] {
        if (!FLiberato) (void)TUIExceptionGuard::Esegui(u"WizardAggiungiPacchetto"_s, a_proc);
    });
}

void TFrame_WizardAggiungiPacchetto::sbtnAnnullaClick() {
    Ritarda([this] { Chiudi(false); });
}

void TFrame_WizardAggiungiPacchetto::sbtnSpiaggiaAvantiClick() {
    Ritarda([this] { VaiAPassoRisorse(); });
}

void TFrame_WizardAggiungiPacchetto::SpiaggiaToccata(const QString& a_spiaggiaId) {
    // Goes on at once instead of through Ritarda, because the list has already waited. An empty id
    // leaves the earlier choice untouched.
    if (FLiberato || a_spiaggiaId.isEmpty()) return;
    FSpiaggiaId = a_spiaggiaId;
    VaiAPassoRisorse();
}

void TFrame_WizardAggiungiPacchetto::VaiAPassoRisorse() {
    // Reached when forward is pressed before a beach was chosen: the message appears and the page
    // stays.
    if (FSpiaggiaId.isEmpty()) {
        WAP_D::Messaggio(TTraduci::Id(1813));
        return;
    }
    // The beach rows are not needed on the next pages; the back handler fills them again with
    // Aggiorna.
    if (FView_Passo_SelezionaUnaSpiaggia) FView_Passo_SelezionaUnaSpiaggia->Clear();
    tcWizard->setCurrentIndex(int(TPasso::Risorse));
    if (!FView_Passo_SelezionaRisorse) {
        FView_Passo_SelezionaRisorse = new TFrame_SelezionaUnaRisorsaDaGriglia(lyRisorse);
        lyRisorse->layout()->addWidget(FView_Passo_SelezionaRisorse);
        FView_Passo_SelezionaRisorse->show();
    }
    // Prepara empties the selection, so coming from the beach page starts a new package. Returning
    // from the name page does not pass through here and keeps the rows.
    FView_Passo_SelezionaRisorse->Prepara();
}

void TFrame_WizardAggiungiPacchetto::sbtnRisorseIndietroClick() {
    Ritarda([this] {
        if (FView_Passo_SelezionaRisorse) FView_Passo_SelezionaRisorse->Clear();
        CreaElencoSpiagge();
        // The list was cleared on leaving the beach page, so it is reloaded before the page is
        // shown. FSpiaggiaId is kept, so forward works again without a new tap.
        FView_Passo_SelezionaUnaSpiaggia->Aggiorna(TCalvexa::Instance().Topologia());
        FView_Passo_SelezionaUnaSpiaggia->PreparaPerAnimazioneDiIngresso();
        tcWizard->setCurrentIndex(int(TPasso::Spiaggia));
        // A page switch has no opening animation to report its end, so the call is made by hand
        // once the page is current.
        FView_Passo_SelezionaUnaSpiaggia->AnimazioneDiAperturaTerminata();
    });
}

void TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick() {
    Ritarda([this] {
        // An empty package is allowed, but only after a yes. Without a dialog service there is no
        // yes, and the wizard stays on this page.
        if (!FView_Passo_SelezionaRisorse || FView_Passo_SelezionaRisorse->Count() == 0) {
            // The wizard may be destroyed while the question is open. The guarded pointer is
            // tested before FLiberato, because reading a member of a destroyed object would be
            // invalid.
            const QPointer<TFrame_WizardAggiungiPacchetto> vivo(this);
            const auto d = TDialogService::Get();
            const bool si = d && d->ChiediSiNo(TTraduci::Id(1814));
            if (!vivo || FLiberato || !si) return;
        }
        ProseguiVersoNome();
    });
}

void TFrame_WizardAggiungiPacchetto::ProseguiVersoNome() {
    // Reads the selected rows for the name. The next line empties just the tiles of available
    // resources, so those rows remain for Salva and for a return to the page.
    ProponiNome();
    if (FView_Passo_SelezionaRisorse) FView_Passo_SelezionaRisorse->Clear_RisorseDisponibili();
    tcWizard->setCurrentIndex(int(TPasso::Nome));
    FView_Passo_Nome->Prepara(FSpiaggiaId);
}

void TFrame_WizardAggiungiPacchetto::ProponiNome() {
    // The proposal replaces the field on the first visit, when it is empty, or when it still
    // equals the last proposal. Say the last one was "A": an untouched "A" becomes "A + 2 B" after
    // a resource is added, while a typed "Family" stays.
    const QString attuale = FView_Passo_Nome->GetNomeAsString();
    const QString generato =
        FView_Passo_SelezionaRisorse ? FView_Passo_SelezionaRisorse->CreaNomeDaRisorseNellaUI() : QString();
    // A name the operator typed over a generated one stays.
    if (!FNomeGeneratoAutomaticamente || attuale.isEmpty() || attuale == FNomeGeneratoAutomaticamente_Text) {
        FView_Passo_Nome->SetNomeAsString(generato);
        // Remembered as the text to compare with on the next visit; without it an untouched
        // proposal would look like a typed name.
        FNomeGeneratoAutomaticamente_Text = generato;
        FNomeGeneratoAutomaticamente = true;
    }
}

void TFrame_WizardAggiungiPacchetto::sbtnNomeIndietroClick() {
    Ritarda([this] {
        // Reloads the tiles emptied on the way to the name page. The selected rows were not
        // cleared and need no work.
        if (FView_Passo_SelezionaRisorse) FView_Passo_SelezionaRisorse->Prepare_RisorseDisponibili();
        tcWizard->setCurrentIndex(int(TPasso::Risorse));
    });
}

void TFrame_WizardAggiungiPacchetto::sbtnNomeSalvaClick() {
    // The flag covers the delay as well as the pool task, so a second click cannot store the
    // package twice. Every path that ends without closing must clear it, or the button stays dead.
    if (FButtonClickTimerExecuting || FLiberato) return;
    FButtonClickTimerExecuting = true;
    // Starts its own timer instead of using Ritarda, because a failed guard result has to clear
    // the flag, and Ritarda discards that result.
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        if (FLiberato) return;
        if (!TUIExceptionGuard::Esegui(u"WizardAggiungiPacchetto.Salva"_s, [this] {
                if (FSpiaggiaId.isEmpty()) {
                    FButtonClickTimerExecuting = false;
                    WAP_D::Messaggio(TTraduci::Id(1815));
                    return;
                }
                if (!FView_Passo_Nome->PuoiSalvare_ShowMessage()) {
                    FButtonClickTimerExecuting = false;
                    return;
                }
                // The name is taken after validation and before Salva, which reads it from this
                // field.
                FPassoNome_Nome = FView_Passo_Nome->GetNomeAsString();
                Salva();
            }))
            FButtonClickTimerExecuting = false;
    });
}

void TFrame_WizardAggiungiPacchetto::Salva() {
    // The picture is written for the id the package will take.
    const QString id = TQBX_GUIDHelper::NewGUID_AsString();
    // Runs on the main thread before the task starts, since it uses a widget; the task receives
    // just the resulting string.
    const QString immagine = FView_Passo_Nome->SalvaBitmap(id);
    // Holds deep copies, so the task does not touch rows owned by the list, which may be cleared
    // meanwhile. The shared pointer is needed because a vector of unique_ptr cannot be copied,
    // while the task's lambda and the function object holding it must be copyable.
    auto risorse = std::make_shared<std::vector<std::unique_ptr<TPacchetto_Risorsa>>>();
    if (FView_Passo_SelezionaRisorse)
        for (TPacchetto_Risorsa* r : FView_Passo_SelezionaRisorse->GetRisorseOrdinate())
            if (r) risorse->push_back(r->DeepClone());
    const QString spiaggia = FSpiaggiaId;
    const QString nome = FPassoNome_Nome;
    const QPointer<TFrame_WizardAggiungiPacchetto> vivo(this);
    // The repository rereads and rewrites "pacchetti.json": off the main thread.
    QThreadPool::globalInstance()->start([vivo, id, spiaggia, nome, immagine, risorse] {
        TWizardAggiungiPacchetto_Esito esito;
        try {
            QList<const TPacchetto_Risorsa*> elenco;
            // These raw pointers are borrowed from risorse, which the lambda keeps alive until the
            // task ends.
            for (const auto& r : *risorse) elenco << r.get();
            esito = TWizardAggiungiPacchetto_Salva::Salva(spiaggia, nome, immagine, elenco, id);
        } catch (const std::exception& e) {
            // A thrown standard exception becomes an ordinary failed result, so the main thread is
            // still told and can clear the flag.
            esito.Ok = false;
            esito.Messaggio = TTraduci::Id(1816);
            TUIExceptionGuard::Registra(u"WizardAggiungiPacchetto.Salva"_s, QString::fromUtf8(e.what()));
        }
        // Queued on the application object, which brings the result to the main thread whether or
        // not the wizard still exists. The guarded pointer is examined there, not in the pool
        // task, because widgets are destroyed on the main thread.
        QMetaObject::invokeMethod(
            qApp,
            [vivo, esito] {
                // If the wizard went away during the save, the result is dropped: the package may
                // be stored although no callback reports it.
                if (!vivo || vivo->FLiberato) return;
                // Cleared before the outcome is examined, so a failed save can be tried again.
                vivo->FButtonClickTimerExecuting = false;
                if (!esito.Ok) {
                    // The wizard stays on the name page.
                    WAP_D::Messaggio(esito.Messaggio.isEmpty() ? TTraduci::Id(1816) : esito.Messaggio);
                    return;
                }
                // Must precede Chiudi, which passes this id to the owner.
                vivo->FPacketId = esito.PacchettoId;
                vivo->Chiudi(true);
            },
            Qt::QueuedConnection);
    });
}

// Common end for cancel and for a successful save. It empties the lists, sends the close message
// for this view, and then calls the owner's callback if the wizard is still there.
void TFrame_WizardAggiungiPacchetto::Chiudi(bool a_stored) {
    if (FView_Passo_SelezionaUnaSpiaggia) FView_Passo_SelezionaUnaSpiaggia->Clear();
    if (FView_Passo_SelezionaRisorse) FView_Passo_SelezionaRisorse->Clear();
    // Handling the close message may destroy or release the wizard, so both conditions are tested
    // before a member is used again. In that case the callback is not called.
    const QPointer<TFrame_WizardAggiungiPacchetto> vivo(this);
    TViewMessage::SendClose(FViewUID, a_stored);
    if (!vivo || FLiberato) return;
    if (FOnCloseProc) {
        // Called through a copy, because the owner may release the wizard from inside the
        // callback. That resets FOnCloseProc, which would otherwise destroy the function while it
        // runs.
        auto proc = FOnCloseProc;
        // After a cancel the id is empty, even if FPacketId holds a value.
        proc(a_stored, a_stored ? FPacketId : QString());
    }
}

QString TFrame_WizardAggiungiPacchetto::TestoAiutoRisorse() {
    return u"La schermata contiene le risorse nel pacchetto (in alto) e le risorse disponibili (in basso).\n\n"
           u"Tocca una risorsa nell'elenco delle risorse disponibili per aggiungerla al pacchetto.\n\n"
           u"Tocca una risorsa nel pacchetto per modificare la quantità e la posizione.\n"_s;
}

QString TFrame_WizardAggiungiPacchetto::TestoAiutoNome() {
    return u"Digitare un nome breve per il pacchetto.\n\n"
           u"Nelle ricevute viene stampata solo una riga del nome del pacchetto.\n\n"
           u"Selezionare una immagine che rappresenta il pacchetto.\n"_s;
}

void TFrame_WizardAggiungiPacchetto::sbtnAiutoRisorseClick() {
    // The lambda captures nothing, because the help text comes from a static method.
    Ritarda([] { WAP_D::Messaggio(TestoAiutoRisorse()); });
}

void TFrame_WizardAggiungiPacchetto::sbtnAiutoNomeClick() {
    Ritarda([] { WAP_D::Messaggio(TestoAiutoNome()); });
}

// ----- the modal host -----

namespace Frame_WizardAggiungiPacchetto_Unit_detail {

// Lets the modal host create the wizard itself, with its own widget as owner, while the close
// callback waits here until then.
class TView_WizardAggiungiPacchetto_Factory final : public TViewContenutaFactoryBase {
public:
    explicit TView_WizardAggiungiPacchetto_Factory(TFrame_WizardAggiungiPacchetto::TOnCloseProc a_onClose)
        : FOnClose(std::move(a_onClose)) {}
    QWidget* CreaViewContenuta(QWidget* a_owner) override {
        auto* w = new TFrame_WizardAggiungiPacchetto(a_owner);
        // Copied rather than moved, so the factory could create another view with the same
        // callback.
        w->FOnCloseProc = FOnClose;
        return w;
    }

private:
    TFrame_WizardAggiungiPacchetto::TOnCloseProc FOnClose;
};

}  // namespace Frame_WizardAggiungiPacchetto_Unit_detail

void TView_WizardAggiungiPacchetto_Controller::Show(QWidget* a_fromForm,
                                                    TFrame_WizardAggiungiPacchetto::TOnCloseProc a_onClose) {
    auto f = std::make_unique<WAP_D::TView_WizardAggiungiPacchetto_Factory>(std::move(a_onClose));
    // The title has to be set before the next call, since moving the factory into ShowForm leaves
    // f null.
    f->TitoloPerWindows = TTraduci::Id(2304);
    TFormPerTksFormTransition::ShowForm(a_fromForm, std::move(f), nullptr, nullptr, nullptr);
}
