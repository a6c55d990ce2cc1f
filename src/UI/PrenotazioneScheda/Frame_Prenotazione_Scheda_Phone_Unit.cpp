/*
 * Shows one booking in a set of tabs and edits a working copy of it, FModel_InEditazione, which is
 * read by id, compared with the copy last stored and written back when they differ. Opening runs
 * from Aggiorna through PreparaPO to an asynchronous read that ends in LetturaTerminata, which
 * fills the views. The tabs report changes through callbacks into EseguiComando, and stores pass
 * PreparaSalvataggio before Salva. Views hold plain pointers into the working copy, so Rilascia
 * detaches the tabs before dropping it. The dimming layer, the spot picker, the print view and the
 * purchase view lie over the card and are opened and closed by hand.
 */
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "App/Calvexa_Prenotazione_CelleSelezionate_Stato_Calcola_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/Kit/TQBX_AnimazioneView_Unit.h"
#include "App/PO_Acquisto_Aggiungi_Unit.h"
#include "Modelli/Spiaggia/SelezionaUnPostoNellaSpiaggia_Funzione_Unit.h"
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoPagamenti_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "App/PermessiOperatore_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "Modelli/Scheda/SpostaDate_e_Posto_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/PrenotazioneScheda/TModalViewController_Cliente_Scheda_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;
using TCmd = TSchedaPrenotazione_ComandoEnum;

namespace Frame_Prenotazione_Scheda_Phone_Unit_detail {

// Origin label handed to TUIExceptionGuard wherever a callback or a queued call runs the card's
// code.
const QString kOrigine = u"Scheda prenotazione"_s;

// The one flag behind Registra and Registrata. Being a static inside a function it is initialised
// at the first call, whatever the order of static initialisation elsewhere, and the returned
// reference lets Registra write it.
bool& SchedaRegistrata() {
    static bool registrata = false;
    return registrata;
}

// Serves twice: as the question in PreparaSalvataggio and, when the operator says no, as the
// explanation that SalvaImporti passes to the Importi frame.
QString TestoDomandaSenzaDanni() { return u"Salvare la prenotazione senza gli elementi che non si possono leggere?"_s; }
QString TestoDomandaChiudiSenzaSalvare() { return u"Chiudere la scheda senza salvare le modifiche?"_s; }

// A tab whose content is centred at a width of 600 (or a_larghezza) over its background.
QWidget* Scheda(QWidget* a_parent, uint32_t a_sfondo, QWidget*& a_centro, int a_larghezza = 600) {
    // Returns the outer page and hands back through a_centro the inner column, whose vertical
    // layout callers fill with centro->layout()->addWidget. Both belong to a_parent through the Qt
    // parent chain.
    auto* t = new QWidget(a_parent);
    t->setObjectName(u"scheda"_s);
    t->setAttribute(Qt::WA_StyledBackground, true);
    // The selector by object name keeps the background and the green line on this page, so child
    // widgets do not inherit them. QColor::name() writes red, green and blue without alpha:
    // 0xFFEBFAFF becomes #ebfaff.
    t->setStyleSheet(u"#scheda{background:%1;border-top:2px solid #1CC91C;}"_s.arg(QColor::fromRgba(a_sfondo).name()));
    auto* h = new QHBoxLayout(t);
    h->setContentsMargins(0, 2, 0, 0);
    a_centro = new QWidget(t);
    a_centro->setMaximumWidth(a_larghezza);
    a_centro->setMinimumWidth(320);
    auto* v = new QVBoxLayout(a_centro);
    v->setContentsMargins(0, 0, 0, 0);
    // The stretches share the width 1:6:1. On a page 800 wide the column gets about 600; at 1600
    // its share would be 1200, so the maximum of 600 stops it and the two sides take the rest
    // equally.
    h->addStretch(1);
    h->addWidget(a_centro, 6);
    h->addStretch(1);
    return t;
}

}  // namespace Frame_Prenotazione_Scheda_Phone_Unit_detail

using namespace Frame_Prenotazione_Scheda_Phone_Unit_detail;

// One line of the Storia tab. Testo is what the list shows, Dettaglio is added under it in the
// detail box when the line is selected. FStoria holds these in the same order as the list's rows.
struct TFrame_Prenotazione_Scheda_Phone::TRigaStoria {
    QString Testo;
    QString Dettaglio;
};

// Builds the whole card once; later bookings reuse the same widgets. Dependencies left empty by
// the caller get the application's own implementation here, and those supplied are kept, so each
// part can be replaced separately.
TFrame_Prenotazione_Scheda_Phone::TFrame_Prenotazione_Scheda_Phone(QWidget* a_owner, TFrame_Prenotazione_Scheda_Phone_Dipendenze a_dip)
    : QWidget(a_owner), FDip(std::move(a_dip)) {
    setObjectName(u"Frame_Prenotazione_Scheda_Phone"_s);
    if (!FDip.StatoCondiviso) FDip.StatoCondiviso = TBeachView_SharedState::Instance();
    if (!FDip.PuoiMostrareImporti) FDip.PuoiMostrareImporti = [] { return TPermessiOperatore::PuoiMostrareImporti(); };
    if (!FDip.CreaSelezionaPosto)
        FDip.CreaSelezionaPosto = [](QWidget* a_card) { return new TFrame_POS_SelezionaPostoSpiaggia_v05feb2017(a_card); };
    // Default source of the data needed to add a purchase. It works from the cell ids alone and
    // reads FDip.StatoCondiviso when called, not when built, so the fallback set above is already
    // in place.
    if (!FDip.GeneraDatiPerAggiungere)
        FDip.GeneraDatiPerAggiungere = [this](const TPrenotazione&, const QStringList& a_celle) {
            // The booking's own spots and their state in the beach view's reading.
            TScheda_DatiPerAggiungere d;
            // Declared before the reading is fetched and kept to the end of the lambda, so the
            // shared reading is in use for as long as the state is being worked out from it.
            TBeachView_SharedState_Uso uso(FDip.StatoCondiviso, u"Edit GeneraDatiPerAggiungi"_s);
            auto* lettura = dynamic_cast<TBeachView_ReadResult_Lettura*>(uso.Result());
            std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> condivisa;
            // This shared_ptr points at the inner reading but shares ownership of the whole
            // result, so the reading cannot disappear while condivisa exists. It stays null when
            // the shared result is of another kind or has no reading, and the call below then
            // receives null.
            if (lettura && lettura->Lettura()) condivisa = std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>(uso.Condiviso(), lettura->Lettura());
            std::unique_ptr<TCalvexa_Prenotazione_CelleSelezionate_Stato> stato =
                CelleSelezionate_CreaStatoPrenotazione(condivisa, a_celle, nullptr);
            // Two failures are told apart: a state that exists but is invalid brings its own error
            // text, a missing one gets a fixed text. AggiungiAcquisto shows whichever comes back
            // in Errore.
            if (!stato || !stato->FValido) {
                d.Errore = stato ? stato->FErrorText : u"Generazione dello stato == null."_s;
                return d;
            }
            // Both parts are taken out of stato before it is destroyed at the end of the lambda;
            // from here the returned structure owns them.
            d.Celle = stato->GetCelleInfo_TakeOwnership();
            d.Stato = stato->GetCelleStatoPO_TakeOwnership();
            return d;
        };
    FArchivio = std::make_unique<TPrenotazione_Scheda_Archivio>(FDip.Archivio, this);

    FSfondo = new QWidget(this);
    FSfondo->setObjectName(u"sSfondoView"_s);
    FSfondo->setAttribute(Qt::WA_StyledBackground, true);
    FSfondo->setStyleSheet(u"#sSfondoView{background:#FFFFFF;}"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FSfondo);
    auto* v = new QVBoxLayout(FSfondo);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // Toolbar: the title in the middle, the close button on the right.
    auto* toolbar = new QWidget(FSfondo);
    toolbar->setObjectName(u"toolbar"_s);
    toolbar->setAttribute(Qt::WA_StyledBackground, true);
    toolbar->setStyleSheet(u"#toolbar{background:#FAFAF7;border-bottom:1px solid #DFE8DF;}"_s);
    toolbar->setFixedHeight(40);
    auto* tb = new QHBoxLayout(toolbar);
    // The left margin of 90 balances the right side, where the button takes 86 and the margin 4.
    // Without it the centred title would sit left of the toolbar's middle.
    tb->setContentsMargins(90, 0, 4, 0);
    lblTitolo = new QLabel(toolbar);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(u"font-size:17px;font-weight:bold;color:#202020;"_s);
    tb->addWidget(lblTitolo, 1);
    sbtnIndietro = new QPushButton(toolbar);
    sbtnIndietro->setFixedSize(86, 36);
    sbtnIndietro->setCursor(Qt::PointingHandCursor);
    sbtnIndietro->setStyleSheet(u"QPushButton{border:none;color:#1CC91C;font-size:16px;font-weight:bold;}"_s);
    tb->addWidget(sbtnIndietro);
    v->addWidget(toolbar);

    // The elements that could not be read, when there are any.
    lblDanni = new QLabel(FSfondo);
    lblDanni->setWordWrap(true);
    lblDanni->setStyleSheet(u"background:#FFF3CD;color:#8A4B00;padding:6px;"_s);
    // Stays hidden until LetturaTerminata finds damage, and is hidden again by ResetView or by a
    // store that leaves the copy undamaged.
    lblDanni->hide();
    v->addWidget(lblDanni);

    tcPrincipale = new QTabWidget(FSfondo);
    tcPrincipale->setDocumentMode(true);
    v->addWidget(tcPrincipale, 1);
    // Each call of Scheda overwrites centro with the new page's column, so a page must be filled
    // before the next one is created, or its column must be saved first.
    QWidget* centro = nullptr;
    // The guest's tab holds the table of the booking's spots on a day: wide enough for all its
    // columns at the desk's window sizes.
    tiStato = Scheda(tcPrincipale, 0xFF6F6F6F, centro, 1100);
    FView_Tab_Stato = new TFrame_Prenotazione_Scheda_Phone_TabStato(centro);
    centro->layout()->addWidget(FView_Tab_Stato);
    tiImporti = Scheda(tcPrincipale, 0xFFEBFAFF, centro);
    FView_Tab_Importi = new TFrame_POS_Pagamenti_StatoCliente_Phone(centro);
    centro->layout()->addWidget(FView_Tab_Importi);
    tiAffitti = Scheda(tcPrincipale, 0xFFEBFAFF, centro);
    // Kept aside because the next call of Scheda replaces centro, and Affitti_Crea needs the
    // columns of both pages at once.
    QWidget* centroAffitti = centro;
    tiAltro = Scheda(tcPrincipale, 0xFFFFFFFF, centro);
    Affitti_Crea(centroAffitti, centro);
    tiComandi = Scheda(tcPrincipale, 0xFF525252, centro);
    auto* pannello = new QWidget(centro);
    pannello->setObjectName(u"pannelloStampa"_s);
    pannello->setAttribute(Qt::WA_StyledBackground, true);
    pannello->setStyleSheet(u"#pannelloStampa{background:#FFFFFF;}"_s);
    pannello->setFixedHeight(105);
    auto* ps = new QHBoxLayout(pannello);
    sbtnStampa = new QPushButton(u"Riepilogo"_s, pannello);
    sbtnStampa->setFixedSize(160, 48);
    sbtnStampa->setCursor(Qt::PointingHandCursor);
    ps->addWidget(sbtnStampa, 0, Qt::AlignCenter);
    centro->layout()->addWidget(pannello);
    FView_ContoCorrente = new TFrame_POS_ElencoPagamenti_Phone(centro);
    centro->layout()->addWidget(FView_ContoCorrente);
    tiDebug = new QWidget(tcPrincipale);
    tiHistory = Scheda(tcPrincipale, 0xFFFFFFFF, centro);
    lvHistory = new QListWidget(centro);
    txtHistory_Detail = new QPlainTextEdit(centro);
    txtHistory_Detail->setReadOnly(true);
    txtHistory_Detail->setFixedHeight(189);
    centro->layout()->addWidget(lvHistory);
    centro->layout()->addWidget(txtHistory_Detail);
    tiNoShow = Scheda(tcPrincipale, 0xFFEBFAFF, centro);
    NoShow_Crea(centro);
    // The order of these calls is the order of the tabs on screen. They come before currentChanged
    // is connected, so the first page becoming current does not yet trigger ChiudiTuttiIPopup.
    tcPrincipale->addTab(tiStato, u"Ospite"_s);
    tcPrincipale->addTab(tiImporti, u"Importi"_s);
    tcPrincipale->addTab(tiAffitti, u"Affitti"_s);
    tcPrincipale->addTab(tiAltro, u"Altro"_s);
    tcPrincipale->addTab(tiComandi, u"Azioni"_s);
    tcPrincipale->addTab(tiDebug, u"Debug"_s);
    tcPrincipale->addTab(tiHistory, u"Storia"_s);
    tcPrincipale->addTab(tiNoShow, u"Assenze"_s);

    // The dimming layer over everything while a task runs or a panel is open.
    FOpaco = new QWidget(this);
    FOpaco->setObjectName(u"rOpaqueScreen"_s);
    FOpaco->setAttribute(Qt::WA_StyledBackground, true);
    FOpaco->setStyleSheet(u"#rOpaqueScreen{background:rgba(0,0,0,68);}"_s);
    // FOpaco owns the effect from here on. MostraOpaco and NascondiOpaco fetch it with an
    // unchecked static_cast, so another kind of effect on this widget would break both.
    FOpaco->setGraphicsEffect(new QGraphicsOpacityEffect(FOpaco));
    FOpaco->hide();

    // The wiring of the tabs.
    FView_Tab_Stato->FOnPOStatoModificato = [this] { PreparaTutteLeViste(); };
    FView_Tab_Stato->FOnCmd = [this](TCmd a_cmd) { EseguiComando(a_cmd); };
    FView_Tab_Stato->FOnOpaqueScreen = [this](bool a_mostra) { a_mostra ? MostraOpaco() : NascondiOpaco(true); };
    // The tab asks for the deletion but the card's archive carries it out; the outcome goes
    // straight back to the tab through a_fatto.
    FView_Tab_Stato->FElimina = [this](const QString& a_id, std::function<void(bool, const QString&)> a_fatto) {
        FArchivio->Elimina(a_id, std::move(a_fatto));
    };
    FView_Tab_Importi->FOnCmd = [this](TCmd a_cmd) { EseguiComando(a_cmd); };
    // The refresh comes first so the other tabs already show the new amounts while the store runs.
    // SalvaImporti then answers the frame through EsitoRegistrazione.
    FView_Tab_Importi->FOnModificato = [this] {
        PreparaTutteLeViste();
        SalvaImporti();
    };
    FView_ContoCorrente->SetToolbarVisibility(false);
    FView_ContoCorrente->SetFilterVisibility(false);
    FView_ContoCorrente->SetFilter_RowKind(TPaymentListKind_Enum::plk_All);
    FView_ContoCorrente->FOnOpaqueScreen = [this](bool a_mostra) { a_mostra ? MostraOpaco() : NascondiOpaco(true); };

    connect(sbtnIndietro, &QPushButton::clicked, this, [this] { PulsanteChiudi(); });
    connect(sbtnStampa, &QPushButton::clicked, this, [this] { Stampa_AvviaDaUI(); });
    connect(tcPrincipale, &QTabWidget::currentChanged, this, [this](int) { ChiudiTuttiIPopup(); });
    // The list reports -1 when it has no current row. The upper bound matters too, because
    // AggiornaStoria adds the list row just before the matching entry of FStoria, so a row can
    // briefly be ahead of its data.
    connect(lvHistory, &QListWidget::currentRowChanged, this, [this](int a_row) {
        if (a_row < 0 || a_row >= int(FStoria.size())) return;
        txtHistory_Detail->setPlainText(FStoria[size_t(a_row)]->Testo + u'\n' + FStoria[size_t(a_row)]->Dettaglio);
    });

    lblTitolo->setText(u"Dettagli"_s);
    sbtnIndietro->setText(u"Chiudi"_s);
    // Must stay last: it touches the tabs, the layer, the damage notice and the history box, which
    // all have to exist by now.
    ResetView();
}

TFrame_Prenotazione_Scheda_Phone::~TFrame_Prenotazione_Scheda_Phone() { PrimaDiChiamareFree(); }

// Shuts down everything that could still call back into the card or its owner. The destructor runs
// it, and the owner may run it earlier, so pointers are tested and the reading's token is reset
// once it has been given back.
void TFrame_Prenotazione_Scheda_Phone::PrimaDiChiamareFree() {
    // The owner's callbacks go first, so nothing closed below can still reach the owner.
    FOnClose = nullptr;
    FOnPOSalvata = nullptr;
    if (FArchivio) FArchivio->Annulla();
    // A token of 0 or more means the spot picker holds a counted use of the shared reading. It is
    // given back once and -1 marks that none is held.
    if (FView_Spiaggia_Uso >= 0 && FDip.StatoCondiviso) {
        FDip.StatoCondiviso->DataFromRep_EndUse(FView_Spiaggia_Uso);
        FView_Spiaggia_Uso = -1;
    }
    if (FView_AggiungiAcquisto) AggiungiAcquisto_ChiudiVista();
    if (FView_Tab_Importi) FView_Tab_Importi->PrimaDiChiamareFree();
    if (FView_ContoCorrente) FView_ContoCorrente->PrimaDiChiamareFree();
    if (FView_Spiaggia) FView_Spiaggia->PrimaDiChiamareFree();
    if (FView_HtmlPrint) FView_HtmlPrint->PrimaDiChiamareFree();
    if (FViewSchedaCliente_ModalController) FViewSchedaCliente_ModalController->PrimaDiChiamareFree();
    if (FControllerAnimazioniPagine) FControllerAnimazioniPagine->PrimaDiChiamareFree();
    NoShow_Libera();
}

void TFrame_Prenotazione_Scheda_Phone::Registra(bool a_si) { SchedaRegistrata() = a_si; }
bool TFrame_Prenotazione_Scheda_Phone::Registrata() { return SchedaRegistrata(); }

// Creates the page animation controller at the first call and does nothing on later ones, so a
// caller may run it before AnimazioneDiAperturaTerminata does.
void TFrame_Prenotazione_Scheda_Phone::InizializzaDopoParent() {
    if (!FControllerAnimazioniPagine) FControllerAnimazioniPagine = std::make_unique<TQBX_AnimazioneView>(this);
}

// The four animation calls move the state from 1 to 4 in the order of a visit: about to enter,
// open, about to leave, gone. The end of the entry also creates the animation controller.
void TFrame_Prenotazione_Scheda_Phone::PreparaPerAnimazioneDiIngresso() { FViewAnimationStateEnum = 1; }
void TFrame_Prenotazione_Scheda_Phone::AnimazioneDiAperturaTerminata() {
    FViewAnimationStateEnum = 2;
    InizializzaDopoParent();
}
void TFrame_Prenotazione_Scheda_Phone::PreparaPerAnimazioneDiUscita() { FViewAnimationStateEnum = 3; }
void TFrame_Prenotazione_Scheda_Phone::AnimazioneDiUscitaTerminata() { FViewAnimationStateEnum = 4; }

// True while the archive is working. DoCloseView refuses to start in that time, so a close cannot
// overlap a read or a store.
bool TFrame_Prenotazione_Scheda_Phone::Occupato() const { return FArchivio && FArchivio->InCorso(); }
bool TFrame_Prenotazione_Scheda_Phone::OpacoVisibile() const { return FOpaco->isVisible(); }
TFrame_HtmlBrowser_Stampa* TFrame_Prenotazione_Scheda_Phone::StampaRiepilogo() const { return FView_HtmlPrint.data(); }

// Empty text shows nothing, so callers may pass a message without testing it. Without a dialog
// service the message is dropped.
void TFrame_Prenotazione_Scheda_Phone::Mostra(const QString& a_testo) {
    if (a_testo.isEmpty()) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// Without a dialog service the answer is no, which for both questions asked here is the choice
// that discards nothing: no damaged booking is stored over and no change is abandoned.
bool TFrame_Prenotazione_Scheda_Phone::Chiedi(const QString& a_testo) {
    auto d = TDialogService::Get();
    return d && d->ChiediSiNo(a_testo);
}

// --- opening ---

void TFrame_Prenotazione_Scheda_Phone::Aggiorna(const QString& a_poId, const TStatoPO_PiuCelle_UnGiorno*, const QString& a_spiaggiaId,
                                                bool a_tuttaLaStagione) {
    // Opened by id there is no original object to bring up to date, so DoCloseView will skip that
    // step. The beach id kept here is what later allows AggiungiAcquisto to run.
    FModel_Originale_Weak = nullptr;
    FModel_Originale_Lista_Weak = nullptr;
    FPeriodoDiOsservazione_IsTuttaLaStagione = a_tuttaLaStagione;
    FSpiaggiaId = a_spiaggiaId;
    ApriPerId(a_poId);
}

void TFrame_Prenotazione_Scheda_Phone::Aggiorna(TPrenotazione* a_po, TElencoDi_Prenotazione* a_lista) {
    // The booking is still read again by its id; a_po is not edited directly. It is remembered,
    // with its list, so that a successful store on closing can be copied back into it.
    FModel_Originale_Weak = a_po;
    FModel_Originale_Lista_Weak = a_po ? a_lista : nullptr;
    FPeriodoDiOsservazione_IsTuttaLaStagione = false;
    // An empty beach id makes AggiungiAcquisto refuse, since purchases can be added just from the
    // beach view.
    FSpiaggiaId.clear();
    // Null empties the card and starts no read. The list was already dropped above, because it has
    // no use without its booking.
    if (!a_po) {
        FPOId.clear();
        FModel_InEditazione.reset();
        NoShow_Aggiorna();
        return;
    }
    ApriPerId(a_po->Id);
}

void TFrame_Prenotazione_Scheda_Phone::ApriPerId(const QString& a_id) {
    // What belongs to the previous booking is cleared before the new id is taken, so no cell state
    // of the old one can be seen while the read runs.
    FEliminata = false;
    FStatoCelleNellaPO.reset();
    FAggiungiGG_DayList_CelleNellaPO.reset();
    PreparaPO(a_id);
}

// Works out the state of the booking's cells and then the day list built from that state, so the
// order matters. Without shared state or without an id both end up null. It runs at opening and
// again after each successful SalvaConNotifica.
void TFrame_Prenotazione_Scheda_Phone::AggiornaStatoCelle() {
    FStatoCelleNellaPO = FDip.StatoCondiviso && !FPOId.isEmpty() ? FDip.StatoCondiviso->DeterminaStato_DiTutteLeCelle_NellaPO(FPOId)
                                                                 : nullptr;
    FAggiungiGG_DayList_CelleNellaPO =
        FStatoCelleNellaPO ? TAggiungiGG_DayList_Factory::CreateList(FStatoCelleNellaPO.get()) : nullptr;
}

// Brings the card back to a neutral state, for the constructor and before each booking. It
// detaches the editors, the customer card and the Ospite tab, so it must run while the old working
// copy still exists.
void TFrame_Prenotazione_Scheda_Phone::ResetView() {
    // The editors over the card work on the working copy that is about to go.
    Altro_LiberaEditore();
    if (FViewSchedaCliente_ModalController) FViewSchedaCliente_ModalController->PrimaDiChiamareFree();
    // Both flags block closing. If one stayed true after an interrupted close, the button would do
    // nothing for the next booking.
    FSaveAndCloseClickTimerExecuting = false;
    FPulsanteChiudi_InCorso = false;
    tcPrincipale->setCurrentWidget(tiStato);
    // The Debug page exists but is hidden at each reset.
    tcPrincipale->setTabVisible(tcPrincipale->indexOf(tiDebug), false);
    txtHistory_Detail->clear();
    NascondiOpaco(false);
    FView_Tab_Stato->Aggiorna(nullptr);
    lblDanni->hide();
    ImpostaSolaLettura(false);
    ChiudiTuttiIPopup();
}

// Disables the pages that can change the booking. Storia is left out, so its list can still be
// read and selected. The flag matters beyond the widgets: PreparaSalvataggio refuses to store and
// DoCloseView closes without asking.
void TFrame_Prenotazione_Scheda_Phone::ImpostaSolaLettura(bool a_si) {
    FSolaLettura = a_si;
    for (QWidget* t : {tiStato, tiImporti, tiAffitti, tiAltro, tiComandi, tiNoShow}) t->setEnabled(!a_si);
}

void TFrame_Prenotazione_Scheda_Phone::PreparaPO(const QString& a_id) {
    // Goes before the model is dropped, because ResetView still has views to detach from the old
    // copy.
    ResetView();
    // Asked again for each booking, so a change of operator or of permissions takes effect at the
    // next opening.
    tcPrincipale->setTabVisible(tcPrincipale->indexOf(tiImporti), FDip.PuoiMostrareImporti());
    FModel_Salvato.reset();
    // Set before AggiornaStatoCelle, which reads the id from this member.
    FPOId = a_id;
    FModel_InEditazione.reset();
    NoShow_Aggiorna();
    // A read or store left over from the previous booking is abandoned before a new one starts, so
    // its outcome is not taken for this booking's.
    FArchivio->Annulla();
    AggiornaStatoCelle();
    // The layer goes up before the read is started, so the NascondiOpaco in LetturaTerminata comes
    // after it even if the answer is immediate; the other way round the card would stay dimmed.
    MostraOpaco();
    FArchivio->Leggi(a_id, [this](TScheda_EsitoLettura& a_esito) { LetturaTerminata(a_esito); });
}

// End of the read. Without a booking the card reports the error, lets go of everything and tells
// the owner false; otherwise it takes the booking over from the outcome and fills the views.
void TFrame_Prenotazione_Scheda_Phone::LetturaTerminata(TScheda_EsitoLettura& a_esito) {
    NascondiOpaco(false);
    if (!a_esito.Prenotazione) {
        // Said before the card goes.
        Mostra(u"Errore:\n"_s + a_esito.Messaggio);
        Rilascia();
        if (FOnClose) FOnClose(false);
        return;
    }
    FModel_InEditazione = std::move(a_esito.Prenotazione);
    // The baseline is cloned before any view sees the booking, so whatever a view changes later
    // shows up as a difference in PreparaSalvataggio.
    FModel_Salvato = FModel_InEditazione->DeepClone();
    if (FModel_InEditazione->IsDanneggiata()) {
        const QStringList danni = FModel_InEditazione->DanniDiLettura();
        // There are two degrees of damage. If the text was not a document at all the card becomes
        // read-only. If just some elements were unreadable, editing stays possible and the
        // operator is asked at storing time. The notice lists one damage per line under the
        // heading.
        const bool nonUnDocumento = danni.contains(TCalvexa_Prenotazione_JsonReader::Testo_NonUnDocumento());
        lblDanni->setText((nonUnDocumento ? u"La prenotazione si può solo consultare:\n"_s
                                          : u"Alcuni elementi della prenotazione non si possono leggere:\n"_s) +
                          danni.join(u'\n'));
        lblDanni->show();
        ImpostaSolaLettura(nonUnDocumento);
    }
    PreparaTutteLeViste();
}

// Hands the working copy to the views again, after a read, a change or a store, whether the store
// succeeded or not. With no model it clears them instead. The views get a plain pointer, so they
// must be given a new one whenever the copy is replaced.
void TFrame_Prenotazione_Scheda_Phone::PreparaTutteLeViste() {
    TPrenotazione* po = FModel_InEditazione.get();
    FView_Tab_Stato->Aggiorna(po);
    FView_Tab_Importi->ImpostaModello(po);
    FView_Tab_Importi->AnimazioneDiAperturaTerminata();
    AggiornaStoria();
    Affitti_Aggiorna();
    NoShow_Aggiorna();
    if (po) {
        FView_ContoCorrente->CaricaDati(po);
        // The account list is taken through its whole entry sequence on each refresh, in the order
        // a newly opened view would see: data, preparation, end of the animation.
        FView_ContoCorrente->PreparaPerAnimazioneDiIngresso();
        FView_ContoCorrente->AnimazioneDiAperturaTerminata();
    } else {
        FView_ContoCorrente->Clear();
    }
}

// Rebuilds the history from the working copy: the registration, then the events in the order the
// booking returns them, then the last change. A booking with two events and a change date gives
// four rows, 0 to 3; without a booking list and entries are both empty.
void TFrame_Prenotazione_Scheda_Phone::AggiornaStoria() {
    lvHistory->setUpdatesEnabled(false);
    lvHistory->clear();
    FStoria.clear();
    if (const TPrenotazione* po = FModel_InEditazione.get()) {
        // Adds the visible row and its entry together, which keeps row numbers equal to positions
        // in FStoria. The selection handler and RigheStoria depend on that.
        const auto riga = [this](const QString& a_testo, const QString& a_dettaglio) {
            auto r = std::make_unique<TRigaStoria>();
            r->Testo = a_testo;
            r->Dettaglio = a_dettaglio;
            lvHistory->addItem(a_testo);
            FStoria.push_back(std::move(r));
        };
        riga(Format(u"%s  |  Registrazione"_s, {FormatDateTime(u"c"_s, po->DataOraDiCreazione)}), po->CreatoDa());
        for (const TPrenotazione_Storia_Item* e : po->EventiAccaduti_ToArray())
            riga(Format(u"%s  |  %s"_s, {FormatDateTime(u"c"_s, e->DataOra), TPrenotazione_Storia_EventoTipo_Enum_Helper::ToDisplayText(e->EventoTipo)}),
                 e->Descrizione);
        // A date of zero or less counts as not set and adds no row.
        if (po->DataOraUltimaModifica > 0)
            riga(Format(u"%s  |  Ultima modifica"_s, {FormatDateTime(u"c"_s, po->DataOraUltimaModifica)}),
                 po->ModificatoDa());
    }
    lvHistory->setUpdatesEnabled(true);
}

QStringList TFrame_Prenotazione_Scheda_Phone::RigheStoria() const {
    QStringList out;
    for (const auto& r : FStoria) out << r->Testo;
    return out;
}

// --- storing ---

bool TFrame_Prenotazione_Scheda_Phone::PreparaSalvataggio(bool& a_senzaDanni, bool& a_annulla) {
    // False has two meanings that a_annulla tells apart: with a_annulla false there is nothing to
    // store, with true the operator refused to store. On true, a_senzaDanni says whether
    // unreadable elements may be left out. Both outputs are reset first, so callers can rely on
    // them on each return.
    a_senzaDanni = false;
    a_annulla = false;
    if (!FModel_InEditazione || FSolaLettura) return false;
    // Compared before the question about damage, so a damaged booking that nobody changed closes
    // without asking. With no baseline the store goes ahead.
    if (FModel_Salvato && FModel_InEditazione->IsEqualTo(FModel_Salvato.get())) return false;
    if (FModel_InEditazione->IsDanneggiata()) {
        // Stored over only when the operator agrees to lose what could not be read.
        if (!Chiedi(TestoDomandaSenzaDanni())) {
            a_annulla = true;
            return false;
        }
        a_senzaDanni = true;
    }
    return true;
}

// Needs a working copy, which is dereferenced without a test; callers get here after
// PreparaSalvataggio has returned true. The outcome arrives later: the layer goes away, the
// baseline is updated on success, and then a_fatto runs and already sees the updated copy.
void TFrame_Prenotazione_Scheda_Phone::Salva(bool a_senzaDanni, std::function<void(const TScheda_EsitoSalvataggio&)> a_fatto) {
    MostraOpaco();
    // The baseline travels along with the new version, so the archive knows which stored state
    // these changes started from.
    FArchivio->Salva(*FModel_InEditazione, FModel_Salvato.get(), a_senzaDanni,
                     [this, a_fatto = std::move(a_fatto)](const TScheda_EsitoSalvataggio& a_esito) {
                         NascondiOpaco(true);
                         if (a_esito.Ok) SalvataggioRiuscito(a_esito);
                         if (a_fatto) a_fatto(a_esito);
                     });
}

void TFrame_Prenotazione_Scheda_Phone::SalvataggioRiuscito(const TScheda_EsitoSalvataggio& a_esito) {
    // When nothing was written there are no repository fields to take back and the baseline is
    // still right.
    if (a_esito.NonNecessario || !a_esito.Salvata || !FModel_InEditazione) return;
    // The working copy takes what the repository wrote, so the next store is not stale.
    TPrenotazione_Scheda_Archivio::RiportaCampiDelRepository(*a_esito.Salvata, *FModel_InEditazione);
    // Cloned after the repository's fields have been copied in. Taken earlier, the baseline would
    // differ in those fields and the next check would see a change nobody made.
    FModel_Salvato = FModel_InEditazione->DeepClone();
    if (!FModel_InEditazione->IsDanneggiata()) lblDanni->hide();
}

// Stores and keeps the card open. a_dopo gets true when the booking is stored or had no changes,
// and false when the model is missing, the operator refused or the store failed. Failures are
// shown to the operator here, so a_dopo need not repeat them.
void TFrame_Prenotazione_Scheda_Phone::SalvaConNotifica(std::function<void(bool)> a_dopo) {
    bool senzaDanni = false, annulla = false;
    if (!FModel_InEditazione) {
        Mostra(u"Modello assente!"_s);
        if (a_dopo) a_dopo(false);
        return;
    }
    if (!PreparaSalvataggio(senzaDanni, annulla)) {
        PreparaTutteLeViste();
        // Nothing to store gives annulla false and so reports true; a refusal gives annulla true
        // and reports false.
        if (a_dopo) a_dopo(!annulla);
        return;
    }
    Salva(senzaDanni, [this, a_dopo = std::move(a_dopo)](const TScheda_EsitoSalvataggio& a_esito) {
        if (a_esito.Ok) {
            // The owner is told just when something was really written, not when the archive found
            // the store unnecessary.
            if (!a_esito.NonNecessario && FOnPOSalvata && FModel_InEditazione) FOnPOSalvata(FModel_InEditazione->Id);
            AggiornaStatoCelle();
        } else {
            Mostra(a_esito.Messaggio);
        }
        // Runs after a failure too: the working copy keeps its changes and the views must go on
        // showing them.
        PreparaTutteLeViste();
        if (a_dopo) a_dopo(a_esito.Ok);
    });
}

// The store behind a change in the Importi tab. It differs from SalvaConNotifica in its listener:
// the result goes to the Importi frame, with a text explaining a failure or a refusal, and
// FOnPOSalvata is not called.
void TFrame_Prenotazione_Scheda_Phone::SalvaImporti() {
    bool senzaDanni = false, annulla = false;
    if (!FModel_InEditazione) return;
    if (!PreparaSalvataggio(senzaDanni, annulla)) {
        // An unchanged booking counts as success with no text. After a refusal the frame gets
        // false and the question that was declined.
        FView_Tab_Importi->EsitoRegistrazione(!annulla, annulla ? TestoDomandaSenzaDanni() : QString());
        return;
    }
    Salva(senzaDanni, [this](const TScheda_EsitoSalvataggio& a_esito) {
        QString messaggio;
        if (!a_esito.Ok) {
            // The store's own words, after the Importi frame's heading.
            QString dettaglio = a_esito.Messaggio;
            // Removes the archive's own heading so that two headings do not follow each other. A
            // message made of that heading and "x" leaves "x", shown under "Salvataggio non
            // riuscito."; a message without the heading is kept whole.
            if (dettaglio.startsWith(TPrenotazione_Scheda_Archivio::Testo_SalvataggioNonRiuscito()))
                dettaglio = dettaglio.mid(TPrenotazione_Scheda_Archivio::Testo_SalvataggioNonRiuscito().size());
            messaggio = u"Salvataggio non riuscito.\n"_s + dettaglio;
            Mostra(messaggio);
        }
        // The refresh gives the frame its model again, so the outcome is delivered afterwards,
        // when the frame is already on the current data.
        PreparaTutteLeViste();
        FView_Tab_Importi->EsitoRegistrazione(a_esito.Ok, messaggio);
    });
}

// --- closing ---

void TFrame_Prenotazione_Scheda_Phone::PulsanteChiudi() {
    // Set by the first click and cleared after the queued close attempt, so a double click makes
    // one attempt.
    if (FSaveAndCloseClickTimerExecuting) return;
    FSaveAndCloseClickTimerExecuting = true;
    ChiudiTuttiIPopup();
    // Queued so that closing starts from the event loop, after the button's click handler has
    // returned. Naming this as the context drops the call if the card is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            (void)TUIExceptionGuard::Esegui(kOrigine, [this] { DoCloseView(true); });
            FSaveAndCloseClickTimerExecuting = false;
        },
        Qt::QueuedConnection);
}

// Single way out for a normal close. It ends in ChiusuraTerminata when there is nothing to store,
// the store succeeds or the operator gives up the changes; on the other paths
// FPulsanteChiudi_InCorso goes back to false and the card stays open for another try.
void TFrame_Prenotazione_Scheda_Phone::DoCloseView(bool a_conStore) {
    if (FPulsanteChiudi_InCorso || Occupato()) return;
    FPulsanteChiudi_InCorso = true;
    // Taking the focus away lets an editor that commits on focus loss write its value into the
    // working copy before it is compared with the baseline.
    if (QWidget* f = focusWidget()) f->clearFocus();
    if (!a_conStore || FSolaLettura) {
        ChiusuraTerminata();
        return;
    }
    if (!FModel_InEditazione) {
        Mostra(u"Modello assente!"_s);
        FPulsanteChiudi_InCorso = false;
        return;
    }
    bool senzaDanni = false, annulla = false;
    if (!PreparaSalvataggio(senzaDanni, annulla)) {
        // Reached without a store. With no changes annulla is false and the card closes at once.
        // After a refusal to lose the damaged elements a second question follows: yes closes and
        // drops the changes, no keeps the card open.
        if (annulla && !Chiedi(TestoDomandaChiudiSenzaSalvare())) {
            FPulsanteChiudi_InCorso = false;
            return;
        }
        ChiusuraTerminata();
        return;
    }
    Salva(senzaDanni, [this](const TScheda_EsitoSalvataggio& a_esito) {
        if (a_esito.Ok) {
            // Shared occupancy and the original object are updated before ChiusuraTerminata,
            // because Rilascia drops both the working copy and the pointers to the original.
            Scheda_AggiornaOccupazioneCondivisa(FDip.StatoCondiviso, FModel_InEditazione.get());
            if (FModel_Originale_Weak && FModel_InEditazione) {
                FModel_Originale_Weak->DeepCopyFrom(FModel_InEditazione.get());
                // The list is marked as modified after the copy, so whoever reacts to the mark
                // finds the new content.
                if (FModel_Originale_Lista_Weak) FModel_Originale_Lista_Weak->SegnaModificata();
            }
            ChiusuraTerminata();
            return;
        }
        Mostra(a_esito.Messaggio);
        // Retrying the same stale copy can never succeed: the operator may leave without it.
        if (a_esito.ModificataAltrove && Chiedi(TestoDomandaChiudiSenzaSalvare())) {
            ChiusuraTerminata();
            return;
        }
        FPulsanteChiudi_InCorso = false;
    });
}

// Lets go of the booking at once but tells the owner on a later turn of the event loop, when the
// store's callback has returned. FPulsanteChiudi_InCorso stays true until then, so no second close
// can start in between.
void TFrame_Prenotazione_Scheda_Phone::ChiusuraTerminata() {
    (void)TUIExceptionGuard::Esegui(kOrigine, [this] { Rilascia(); });
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (FOnClose) FOnClose(true);
            FPulsanteChiudi_InCorso = false;
        },
        Qt::QueuedConnection);
}

// Ends the work on the booking. Editors, customer card and the Ospite and Importi tabs point into
// the working copy, so they are detached first and the copy is destroyed after them. Unstored
// changes are lost here, so callers settle the store beforehand.
void TFrame_Prenotazione_Scheda_Phone::Rilascia() {
    Altro_LiberaEditore();
    // The customer card works on the working copy that goes now.
    if (FViewSchedaCliente_ModalController) FViewSchedaCliente_ModalController->PrimaDiChiamareFree();
    FView_Tab_Importi->PremutoPulsanteChiudiNellaFormParent();
    FView_Tab_Stato->Aggiorna(nullptr);
    FView_Tab_Importi->ImpostaModello(nullptr);
    FModel_InEditazione.reset();
    NoShow_Aggiorna();
    FStatoCelleNellaPO.reset();
    FAggiungiGG_DayList_CelleNellaPO.reset();
    FModel_Originale_Weak = nullptr;
    FModel_Originale_Lista_Weak = nullptr;
    FView_ContoCorrente->Clear();
    // With the working copy gone this empties the history list and its entries.
    AggiornaStoria();
}

// Just notifies the owner: it neither stores nor releases the booking. DoCloseView is the way that
// does both.
void TFrame_Prenotazione_Scheda_Phone::CloseView() {
    if (FOnClose) FOnClose(true);
}

void TFrame_Prenotazione_Scheda_Phone::PremutoPulsanteChiudiNellaFormParent() {
    // Closing imposed by the parent form: the running operation is cancelled and nothing is stored
    // or asked. The views lying over the card are closed while the working copy still exists, then
    // Rilascia drops it. The owner gets false, where a finished DoCloseView gives true.
    if (QWidget* f = focusWidget()) f->clearFocus();
    FArchivio->Annulla();
    NascondiOpaco(false);
    if (FView_AggiungiAcquisto) AggiungiAcquisto_ChiudiVista();
    if (FView_Spiaggia && FView_Spiaggia->isVisible()) SpostaPosto_ChiudiPicker();
    FView_ContoCorrente->OpaqueScreenClick();
    Rilascia();
    if (FOnClose) FOnClose(false);
}

// --- dimming layer ---

void TFrame_Prenotazione_Scheda_Phone::MostraOpaco() {
    // Each show or hide takes a new number, which cancels the final step of a fade-out still
    // waiting on its timer.
    ++FOpacoUso;
    auto* effetto = static_cast<QGraphicsOpacityEffect*>(FOpaco->graphicsEffect());
    effetto->setOpacity(0);
    // The layer is outside any layout, so it is sized to the card by hand and raised over whatever
    // was created or raised since.
    FOpaco->setGeometry(rect());
    FOpaco->raise();
    FOpaco->show();
    auto* a = new QPropertyAnimation(effetto, "opacity", FOpaco);
    a->setDuration(200);
    // No start value is given, so the fade begins from the effect's current opacity, set to 0 just
    // above.
    a->setEndValue(1.0);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// Fades the layer out, or drops it at once when a_animato is false or it is not visible. Calling
// it with the layer already hidden does no harm.
void TFrame_Prenotazione_Scheda_Phone::NascondiOpaco(bool a_animato) {
    // If this call takes number 6 and MostraOpaco runs before the timer fires, the counter becomes
    // 7; the timer compares 6 with 7 and leaves the new layer alone.
    const uint64_t uso = ++FOpacoUso;
    auto* effetto = static_cast<QGraphicsOpacityEffect*>(FOpaco->graphicsEffect());
    // Besides hiding, it sends the layer to the back and shrinks it to one pixel outside the card,
    // so it covers nothing until MostraOpaco sizes it again.
    const auto fine = [this, effetto] {
        FOpaco->hide();
        effetto->setOpacity(0);
        FOpaco->lower();
        FOpaco->setGeometry(-2, -2, 1, 1);
    };
    if (!a_animato || !FOpaco->isVisible()) {
        fine();
        return;
    }
    auto* a = new QPropertyAnimation(effetto, "opacity", FOpaco);
    a->setDuration(200);
    a->setEndValue(0.0);
    a->start(QAbstractAnimation::DeleteWhenStopped);
    // Fires 10 ms after the 200 ms fade, so the layer disappears when it is already transparent.
    TTimerOneShot::Start(210, this, [this, uso, fine] {
        if (uso == FOpacoUso) fine();
    });
}

void TFrame_Prenotazione_Scheda_Phone::resizeEvent(QResizeEvent* a_event) {
    // The base class goes first; after it come the views that no layout manages. Layer and picker
    // are resized just while visible, because they are parked elsewhere when hidden and are given
    // the card's size when shown.
    QWidget::resizeEvent(a_event);
    if (FOpaco->isVisible()) FOpaco->setGeometry(rect());
    if (FView_HtmlPrint) FView_HtmlPrint->setGeometry(rect());
    if (FView_Spiaggia && FView_Spiaggia->isVisible()) FView_Spiaggia->setGeometry(rect());
    Affitti_RidimensionaPannelli();
}

// Called on a change of tab, on reset and before closing, so that no popup of one tab stays open
// over another.
void TFrame_Prenotazione_Scheda_Phone::ChiudiTuttiIPopup() {
    if (FView_Tab_Stato) FView_Tab_Stato->ChiudiTuttiIPopup();
    if (FView_Tab_Importi) FView_Tab_Importi->ChiudiTuttiIPopup();
    Affitti_ChiudiTuttiIPopup();
}

// Works on the card and on its content together. That matters when showing again: AggiungiAcquisto
// hides FSfondo alone, and Nascondi(false) brings it back.
void TFrame_Prenotazione_Scheda_Phone::Nascondi(bool a_si) {
    FSfondo->setVisible(!a_si);
    setVisible(!a_si);
}

// --- the summary print ---

void TFrame_Prenotazione_Scheda_Phone::Stampa_AvviaDaUI() {
    // The tests are inside the timer. Of two quick clicks the first to fire sets
    // FView_HtmlPrint_IsVisible and the second finds it set, so a single print view opens. A
    // booking released in those 60 ms is noticed as well.
    TTimerOneShot::Start(60, this, [this] {
        if (FView_HtmlPrint_IsVisible || !FModel_InEditazione) return;
        FView_HtmlPrint_IsVisible = true;
        const bool creata = !FView_HtmlPrint;
        if (creata) {
            FView_HtmlPrint = new TFrame_HtmlBrowser_Stampa(this);
            FView_HtmlPrint->setGeometry(rect());
            // Closing is put off by 90 ms and uses deleteLater, so the print view is not destroyed
            // inside its own callback. The pointer is then nulled and the flag cleared, which lets
            // the next click build a new view.
            FView_HtmlPrint->FOnClose = [this] {
                TTimerOneShot::Start(90, this, [this] {
                    FSfondo->show();
                    if (FView_HtmlPrint) {
                        FView_HtmlPrint->hide();
                        FView_HtmlPrint->lower();
                        FView_HtmlPrint->PrimaDiChiamareFree();
                        FView_HtmlPrint->deleteLater();
                        FView_HtmlPrint = nullptr;
                    }
                    FView_HtmlPrint_IsVisible = false;
                });
            };
        }
        // May run after a delay, so it tests again that the view still exists. The content is
        // hidden behind the view, and the summary is prepared after the view has its size and is
        // on screen.
        const auto mostra = [this] {
            if (!FView_HtmlPrint) return;
            FSfondo->hide();
            FView_HtmlPrint->setGeometry(rect());
            FView_HtmlPrint->raise();
            FView_HtmlPrint->show();
            FView_HtmlPrint->Prepara(FModel_InEditazione.get());
        };
        // A new view gets 120 ms before it is shown, about 180 ms after the click counting the
        // first timer. An existing one is shown straight away.
        if (creata)
            TTimerOneShot::Start(120, this, mostra);
        else
            mostra();
    });
}

// --- commands ---

void TFrame_Prenotazione_Scheda_Phone::EseguiComando(TSchedaPrenotazione_ComandoEnum a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj) {
    // The Affitti part sees each command first, and what it handles ends here. The switch below
    // has no default, so a compiler that checks enums can point out a command added later and not
    // listed.
    if (Affitti_EseguiComando(a_cmd, a_obj)) return;
    switch (a_cmd) {
    case TCmd::spc_NonSpecificato:
    case TCmd::spc_MostraSpazi: return;
    case TCmd::spc_MostraSchedaCliente: SchedaCliente(); return;
    case TCmd::spc_ModificaDataDa_o_DataA:
        // The change of tab waits 50 ms so that the caller of the command finishes first; the hint
        // then appears with the Affitti tab already in front.
        TTimerOneShot::Start(50, this, [this] {
            tcPrincipale->setCurrentWidget(tiAffitti);
            Mostra(u"Tocca il posto per modificare le date di permanenza."_s);
        });
        return;
    // The element has already been taken out of the working copy by the sender, so all that
    // remains is to store and refresh.
    case TCmd::spc_RisorsaNellaPO_Eliminata:
    case TCmd::spc_OmbrelloneNellaPO_Eliminato: SalvaConNotifica(); return;
    case TCmd::spc_ElencoPosti_Sposta:
        if (a_obj.Posto) SpostaPosto(a_obj.Posto);
        return;
    case TCmd::spc_NascondiSchedaPrenotazione: Nascondi(true); return;
    case TCmd::spc_MostraSchedaPrenotazione: Nascondi(false); return;
    case TCmd::spc_AggiungiPosto_SelezionaUnPostoDaSpiaggia:
        TTimerOneShot::Start(50, this, [this] { AggiungiAcquisto(); });
        return;
    // The deletion has been carried out elsewhere. Here it is recorded and the shared occupancy
    // brought up to date; no store is started.
    case TCmd::spc_PO_Eliminata:
        FEliminata = true;
        Scheda_AggiornaOccupazioneCondivisa(FDip.StatoCondiviso, FModel_InEditazione.get());
        return;
    case TCmd::spc_Chiudi_Senza_Salvare: DoCloseView(false); return;
    // Carried out by Affitti_EseguiComando above.
    case TCmd::spc_ModificaDateRisorsa:
    case TCmd::spc_ModificaDateOmbrelloneNellaPO:
    case TCmd::spc_RisorsaEliminata_Rimborsa:
    case TCmd::spc_PostoEliminato_Rimborsa: return;
    }
}

// Lets the customer be edited directly on the working copy. When the customer card reports a
// change just the Ospite tab is redrawn, and the change counts as any other in the next comparison
// with the baseline.
void TFrame_Prenotazione_Scheda_Phone::SchedaCliente() {
    if (!FModel_InEditazione) return;
    // Stored only when the card closes.
    auto fatto = [this](bool a_modificata) {
        if (a_modificata && FModel_InEditazione) FView_Tab_Stato->Aggiorna(FModel_InEditazione.get());
    };
    // A supplied opener takes precedence. Otherwise a modal controller is created at first use and
    // kept, with its close callback replaced at each opening.
    if (FDip.ApriSchedaCliente) {
        FDip.ApriSchedaCliente(window(), FModel_InEditazione.get(), std::move(fatto));
        return;
    }
    if (!FViewSchedaCliente_ModalController) FViewSchedaCliente_ModalController = std::make_unique<TModalViewController_Cliente_Scheda>();
    FViewSchedaCliente_ModalController->FOnViewPOSClosed = std::move(fatto);
    FViewSchedaCliente_ModalController->ViewPOS_Apri(window(), FModel_InEditazione.get());
}

// Moving a booked spot: the beach view's picker, then the move on the working copy and a store.
void TFrame_Prenotazione_Scheda_Phone::SpostaPosto(TPosizioneSullaSpiaggia* a_posto) {
    // The values are copied out now because the timer runs 40 ms later, when the spot object may
    // no longer exist. A null spot gives number 0, which ends in the exception below.
    const int32_t num = a_posto ? a_posto->NumeroProgressivo : 0;
    const TDateTime primo = a_posto ? a_posto->DataDa : 0;
    const QString cella = a_posto ? a_posto->CellaId : QString();
    TTimerOneShot::Start(40, this, [this, num, primo, cella] {
        FView_Spiaggia_OLD_PSS_NumeroProgressivo = 0;
        if (num <= 0) throw Exception(u"Selezionare il posto da spostare!"_s);
        const TTopologia* topologia = TCalvexa::Instance().GetTopologia();
        const QString spiaggia = topologia ? topologia->CellaId_to_SpiaggiaId(cella) : QString();
        int32_t token = -1;
        // Starts a counted use of the shared reading, identified by token. Each way out has to end
        // it: at once when the reading is not usable, otherwise when the picker reports or the
        // card is shut down.
        std::shared_ptr<TBeachView_ReadResult> dati =
            FDip.StatoCondiviso->DataFromRep_StartUse(u"[View: Booking] BeachView: Add or Move"_s, token);
        auto* lettura = dynamic_cast<TBeachView_ReadResult_Lettura*>(dati.get());
        if (!lettura || !lettura->Lettura() || !lettura->Lettura()->LetturaOK()) {
            FDip.StatoCondiviso->DataFromRep_EndUse(token);
            Mostra(u"Questa funzione può essere utilizzata solo dalla vista spiaggia."_s);
            return;
        }
        FView_Spiaggia_Uso = token;
        // Kept in a member because the picker's close callback is installed once and reused; a
        // number captured there would still be that of the first move.
        FView_Spiaggia_OLD_PSS_NumeroProgressivo = num;
        // The reading stays alive with the counted use until the picker reports.
        std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> condivisa(dati, lettura->Lettura());
        // The picker is built at the first move and then reused. A new one is shown after 60 ms,
        // an existing one immediately.
        const bool creata = !FView_Spiaggia;
        if (creata) {
            FView_Spiaggia = FDip.CreaSelezionaPosto(this);
            FView_Spiaggia->hide();
            FView_Spiaggia->SetOnCloseProc([this](const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_rec) {
                (void)TUIExceptionGuard::Esegui(kOrigine, [&] { SpostaPosto_Chiuso(a_rec); });
            });
        }
        const QString poId = FPOId;
        const auto apri = [this, spiaggia, condivisa, poId, primo] {
            if (!FView_Spiaggia) return;
            FView_Spiaggia->ImpostaDati(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SpostaPosto,
                                        FView_Spiaggia_OLD_PSS_NumeroProgressivo, primo, spiaggia, condivisa, poId, 0, QString());
            FView_Spiaggia->setGeometry(rect());
            // Undoes what SpostaPosto_ChiudiPicker set; without this a reused picker would appear
            // but ignore the mouse.
            FView_Spiaggia->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            FView_Spiaggia->PreparaPerAnimazioneDiIngresso();
            FView_Spiaggia->raise();
            FView_Spiaggia->show();
            FView_Spiaggia->AnimazioneDiAperturaTerminata();
        };
        if (creata)
            TTimerOneShot::Start(60, this, apri);
        else
            apri();
    });
}

void TFrame_Prenotazione_Scheda_Phone::SpostaPosto_Chiuso(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_rec) {
    // The use of the reading ends first, whatever the operator chose, and -1 prevents
    // PrimaDiChiamareFree from ending it again.
    if (FView_Spiaggia_Uso >= 0) {
        FDip.StatoCondiviso->DataFromRep_EndUse(FView_Spiaggia_Uso);
        FView_Spiaggia_Uso = -1;
    }
    // A move needs a cell, a date and at least one day. A result with a cell and 3 days but no
    // date fails the test, and the picker just closes with the booking untouched.
    const bool valido = !a_rec.CellaId.isEmpty() && DateTimeCore::DateOf(a_rec.DataDa) > 0 && a_rec.Giorni > 0;
    if (valido && FModel_InEditazione) {
        // The move is made on the working copy and then stored like any other change. The
        // logged-in user's id is passed on when there is a login. If the move fails, its error
        // text is shown and no store is started.
        TSpostaDate_e_Posto mover;
        if (TPassword_Controller* login = TPassword_Controller::Instance()) mover.SetCurrentUserId(login->UltimoAccesso_UserId());
        QString errore;
        if (mover.MoveSpotTo(FModel_InEditazione.get(), FView_Spiaggia_OLD_PSS_NumeroProgressivo, a_rec, errore))
            SalvaConNotifica();
        else
            Mostra(u"Spostamento non eseguito.\n"_s + errore);
    }
    SpostaPosto_ChiudiPicker();
}

// Hides the picker but keeps it for the next move. It is sent to the back, made transparent to the
// mouse and moved just below the card: on a card 700 high its top goes to 700.
void TFrame_Prenotazione_Scheda_Phone::SpostaPosto_ChiudiPicker() {
    if (!FView_Spiaggia) return;
    FView_Spiaggia->PreparaPerAnimazioneDiUscita();
    FView_Spiaggia->hide();
    FView_Spiaggia->lower();
    FView_Spiaggia->AnimazioneDiUscitaTerminata();
    FView_Spiaggia->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    FView_Spiaggia->move(0, height());
}

// Adding a purchase through the borrowed point-of-sale view.
void TFrame_Prenotazione_Scheda_Phone::AggiungiAcquisto() {
    // The beach id is set when the card is opened by id and cleared when it is opened from a
    // booking object, so this command works in the first case alone.
    if (FSpiaggiaId.isEmpty()) {
        Mostra(u"E' possibile aggiungere acquisti solo dalla vista spiaggia."_s);
        return;
    }
    // Results of an earlier attempt are dropped first, so a failure below cannot leave old data
    // behind.
    FCelle_InfoDaTopologia.reset();
    FCelle_StatoPO.reset();
    QString errore;
    if (!FModel_InEditazione) {
        errore = u"Modello in editazione == null."_s;
    } else {
        // Held while the data is generated, and also a test that shared data exists at all. The
        // default generator opens a further use of its own inside this one.
        TBeachView_SharedState_Uso uso(FDip.StatoCondiviso, u"Edit GeneraDatiPerAggiungi"_s);
        if (!uso.Result()) {
            errore = u"Dati condivisi == null."_s;
        } else {
            TScheda_DatiPerAggiungere d =
                FDip.GeneraDatiPerAggiungere(*FModel_InEditazione, FModel_InEditazione->PosizioniSullaSpiaggia()->To_CellaId_Array(false, false));
            // Gives errors a common opening without doubling it: "x" becomes "Generazione dello
            // stato: x", while a text that already begins that way stays as it is. A missing state
            // counts as an error even without a text.
            if (!d.Errore.isEmpty())
                errore = d.Errore.startsWith(u"Generazione dello stato"_s) ? d.Errore : u"Generazione dello stato: "_s + d.Errore;
            else if (!d.Stato)
                errore = u"Generazione dello stato == null."_s;
            else {
                // Ownership passes to the card because the view below receives plain pointers to
                // both. They must live until AggiungiAcquisto_ChiudiVista has closed it.
                FCelle_InfoDaTopologia = std::move(d.Celle);
                FCelle_StatoPO = std::move(d.Stato);
            }
        }
    }
    if (!errore.isEmpty()) {
        Mostra(u"Errore: Impossibile generare i dati necessari per modificare.\n\n"_s + errore);
        return;
    }
    std::shared_ptr<IScheda_VistaAggiungiAcquisto> vista = FDip.VistaAggiungiAcquisto ? FDip.VistaAggiungiAcquisto(this) : nullptr;
    // Tested before the content is hidden, so when no view is available the exception leaves the
    // card visible and the prepared data released.
    if (!vista || !vista->Widget()) {
        FCelle_InfoDaTopologia.reset();
        FCelle_StatoPO.reset();
        throw Exception(u"Error Message"_s);
    }
    // The card's content gives way; the view may live inside the card.
    FSfondo->hide();
    // Stored before the view is filled and shown, so that a close reported early already finds it
    // here.
    FView_AggiungiAcquisto = vista;
    vista->SetOnClose([this](bool a_confermato) {
        (void)TUIExceptionGuard::Esegui(kOrigine, [&] { AggiungiAcquisto_Chiuso(a_confermato); });
    });
    const TDateTime oggi = TClock::Today();
    vista->ImpostaDati(FPeriodoDiOsservazione_IsTuttaLaStagione, 1, FModel_InEditazione.get(), FSpiaggiaId, FCelle_StatoPO.get(), oggi,
                       oggi, FCelle_InfoDaTopologia.get());
    vista->PreparaPerAnimazioneDiIngresso();
    QWidget* w = vista->Widget();
    // The view fills whatever widget holds it, which need not be this card.
    if (QWidget* p = w->parentWidget()) w->setGeometry(p->rect());
    w->raise();
    w->show();
    vista->AnimazioneDiIngressoTerminata();
}

void TFrame_Prenotazione_Scheda_Phone::AggiungiAcquisto_Chiuso(bool a_confermato) {
    // Second close of a purchase whose ticket was being printed. The purchase is already in the
    // booking, so the view is just put away and nothing is added twice.
    if (FView_AggiungiAcquisto_StampaInCorso) {
        FView_AggiungiAcquisto_StampaInCorso = false;
        AggiungiAcquisto_ChiudiVista();
        return;
    }
    if (a_confermato && FModel_InEditazione && FView_AggiungiAcquisto) {
        // Stored only when the purchase went into the booking.
        if (!PO_Acquisto_Aggiungi(FModel_InEditazione.get(), FView_AggiungiAcquisto->Acquisto())) {
            Mostra(u"Errore: Totali non calcolati."_s);
            AggiungiAcquisto_ChiudiVista();
            return;
        }
        // Starts the store and returns without waiting for its outcome. The view is tested again
        // afterwards, because dialogs shown meanwhile may have led to its closing.
        SalvaConNotifica();
        if (FView_AggiungiAcquisto && FView_AggiungiAcquisto->Booking_PrintTicket_Check(FModel_InEditazione.get())) {
            // The view stays open for the ticket. Its next close report finds this flag and takes
            // the short way at the top of the method.
            FView_AggiungiAcquisto_StampaInCorso = true;
            return;
        }
    }
    AggiungiAcquisto_ChiudiVista();
}

// Brings the card back and returns the purchase view. It may be called with no view open, in which
// case the card is shown and the data cleared.
void TFrame_Prenotazione_Scheda_Phone::AggiungiAcquisto_ChiudiVista() {
    Nascondi(false);
    // Moving the pointer out empties the member at once, so a nested or repeated call finds no
    // view to close, while the local copy keeps this one alive through the steps below.
    if (std::shared_ptr<IScheda_VistaAggiungiAcquisto> vista = std::move(FView_AggiungiAcquisto)) {
        vista->PreparaPerAnimazioneDiUscita();
        if (QWidget* w = vista->Widget()) {
            w->hide();
            w->lower();
        }
        vista->AnimazioneDiUscitaTerminata();
        // The callback holds a pointer to this card, so it is removed before the view goes back to
        // whoever lent it.
        vista->SetOnClose(nullptr);
        if (FDip.RilasciaVistaAggiungiAcquisto) FDip.RilasciaVistaAggiungiAcquisto();
    }
    // Freed after the view has been closed, since it was working on these two through plain
    // pointers.
    FCelle_InfoDaTopologia.reset();
    FCelle_StatoPO.reset();
}
