/*
 * Builds and runs the wizard that adds a beach booking or a purchase: the purchase page with rows,
 * resources and totals, the customer and people tabs, and the layers that open above them.
 * FDocumento holds the booking in progress, and the row views, pop-ups, totals and save all work
 * on it; after an edit the rows are redrawn and the totals recomputed, which also decides whether
 * saving is allowed. A use starts with ImpostaDati or ImpostaDati_UsaCOPIA, which raise FUso so
 * that delayed work left from an earlier use can tell it is stale. Saving runs in FSalva, which
 * calls back to lock buttons, show the wait box, print and close. The overlays share one dimming
 * layer, and FPaginaVisualizzata records which of them is on show.
 */
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <atomic>

#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_DisegnaQRCode_Unit.h"
#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_PassiCliente_Unit.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_PopupConvenzione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Totali_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "Modelli/Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "Modelli/Spiaggia/LetturaDb_Stagioni_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "App/Prenotazione_Aggiungi_LetturaStagionale_Unit.h"
#include "App/Prenotazione_Aggiungi_Popup_Unit.h"
#include "App/Prenotazione_Aggiungi_VistaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"
#include "UI/AggiungiPrenotazione/Prenotazione_Aggiungi_RigheView_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AggiungiPrenotazione_Unit_detail {
namespace {

// Numbers the object names: it is raised before use, so the first frame ends in 1 and the next in
// 2. That name is also what the frame passes to TUIExceptionGuard.
std::atomic<int> g_FrameAggiungiPrenotazione_Contatore{0};

// Height of the totals box when collapsed. The open height is not a constant: CreaPaginaPOS
// measures it from the totals view.
constexpr int kAggiungiPrenotazione_TotaliChiusi = 50;
constexpr int kAggiungiPrenotazione_TastieraL = 340;
constexpr int kAggiungiPrenotazione_TastieraH = 480;
constexpr int kAggiungiPrenotazione_ConvenzioneL = 400;
constexpr int kAggiungiPrenotazione_ConvenzioneH = 340;

QString Frame_AggiungiPrenotazione_Soldi(const Currency& a_v) { return Format(u"%m"_s, {a_v}); }

// A size of 0 keeps the font size the label starts with. The parent owns the label, so callers may
// drop the returned pointer.
QLabel* Frame_AggiungiPrenotazione_Etichetta(const QString& a_testo, QWidget* a_parent, bool a_grassetto = false,
                                              int a_punti = 0) {
    auto* l = new QLabel(a_testo, a_parent);
    QFont f = l->font();
    if (a_grassetto) f.setBold(true);
    if (a_punti > 0) f.setPointSize(a_punti);
    l->setFont(f);
    return l;
}

QPushButton* Frame_AggiungiPrenotazione_BottoneStampa(const QString& a_testo, bool a_numerata, QWidget* a_parent) {
    // The "123" badge marks the numbered receipts.
    auto* b = new QPushButton(a_numerata ? a_testo + u"  ¹²³"_s : a_testo, a_parent);
    b->setMinimumHeight(36);
    b->setStyleSheet(
        u"QPushButton { background: white; border: 1px solid #9DB7C6; border-radius: 4px; padding: 4px 10px; }"
        u"QPushButton:pressed { background: #87CEFA; }"
        u"QPushButton:disabled { color: #A0A0A0; }"_s);
    return b;
}

// The shared view's face towards the beach window.
class TVistaAggiungiPO_Frame final : public IStatoSpiaggia_VistaAggiungiPO {
public:
    // The frame is held through a QPointer because its parent widget may destroy it before this
    // adapter goes. The pointer then turns null and the calls below can tell.
    explicit TVistaAggiungiPO_Frame(TFrame_Prenotazione_Aggiungi_Phone* a_frame) : F(a_frame) {}
    ~TVistaAggiungiPO_Frame() override {
        // Deferred to the event loop, so that a frame whose own callback leads to this release can
        // finish running before it is destroyed.
        if (F) F->deleteLater();
    }
    QWidget* Widget() override { return F.data(); }
    void SetOnClose(std::function<void(bool)> a_proc) override {
        if (F) F->SetOnClose(std::move(a_proc));
    }
    void PreparaPerAnimazioneDiIngresso() override {
        if (F) F->PreparaPerAnimazioneDiIngresso();
    }
    void AnimazioneDiAperturaTerminata() override {
        if (F) F->AnimazioneDiIngressoTerminata();
    }
    void PreparaPerAnimazioneDiUscita() override {
        if (F) F->PreparaPerAnimazioneDiUscita();
    }
    void AnimazioneDiUscitaTerminata() override {
        if (F) F->AnimazioneDiUscitaTerminata();
    }
    void PrimaDiChiamareFree() override {
        if (F) F->PrimaDiChiamareFree();
    }
    // Reduces the three entry forms to one call on the frame. Forms A and B repeat a_dati.Data as
    // both ends of the period, so 10 July opens as 10 July to 10 July; form C passes DataDa and
    // DataA. Form A makes its own cell list from CellaId, while B and C hand on the caller's.
    void ImpostaDati(const TAggiungiPO_ImpostaDati& a_dati, const TInformazioniTopologia_PiuCelle* a_celle,
                     const TStatoPO_PiuCelle_UnGiorno* a_stato, const QString& a_spiaggiaId,
                     bool a_tuttaLaStagione) override {
        // A frame that is gone raises here, unlike in the animation calls, which do nothing: the
        // caller must learn that its data reached no view.
        if (!F) throw Exception(ErrorMessageText());
        const auto modo = TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione;
        switch (a_dati.Forma) {
            case TAggiungiPO_ImpostaDati_Forma::Forma_A: {
                // One spot of the topology; an unknown or empty id gives no spot.
                TInformazioniTopologia_PiuCelle una;
                una.Add(nullptr, a_dati.CellaId);
                // The list is a local of this case, so its address is good for the duration of
                // this call and must not be kept.
                F->ImpostaDati(a_tuttaLaStagione, modo, nullptr, a_spiaggiaId, a_stato, a_dati.Data, a_dati.Data, &una);
                return;
            }
            case TAggiungiPO_ImpostaDati_Forma::Forma_B:
                F->ImpostaDati(a_tuttaLaStagione, modo, nullptr, a_spiaggiaId, a_stato, a_dati.Data, a_dati.Data, a_celle);
                return;
            case TAggiungiPO_ImpostaDati_Forma::Forma_C:
                F->ImpostaDati(a_tuttaLaStagione, modo, nullptr, a_spiaggiaId, a_stato, a_dati.DataDa, a_dati.DataA, a_celle);
                return;
        }
        // Reached when Forma holds a value outside the three cases above.
        throw Exception(ErrorMessageText());
    }
    void ImpostaDati_UsaCOPIA(const QString& a_spiaggiaId, const TStatoPO_PiuCelle_UnGiorno* a_stato,
                              const TInformazioniTopologia_PiuCelle*) override {
        if (!F) throw Exception(ErrorMessageText());
        F->ImpostaDati_UsaCOPIA(TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, a_spiaggiaId, a_stato);
    }
    // Ownership of the booking passes to the caller; null when the frame is already gone.
    std::unique_ptr<TPrenotazione> TakeSavedBooking() override { return F ? F->TakeSavedBooking() : nullptr; }

private:
    QPointer<TFrame_Prenotazione_Aggiungi_Phone> F;
};

}  // namespace
}  // namespace Frame_AggiungiPrenotazione_Unit_detail

using namespace Frame_AggiungiPrenotazione_Unit_detail;

void TFrame_Prenotazione_Aggiungi_Phone::Registra() { Registra(TPrenotazione_Aggiungi_Salva_Dipendenze()); }

// Installs the factory with which the shared controller makes its view. The lambda keeps its own
// copy of the dependencies, so the caller's object may go out of scope after this call. Each run
// of the factory builds a new frame with a_form as its parent, wrapped in the adapter that will
// release it.
void TFrame_Prenotazione_Aggiungi_Phone::Registra(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip) {
    TPOS_SharedViewController::ImpostaCreaVista([a_dip](QWidget* a_form) -> std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> {
        return std::make_shared<TVistaAggiungiPO_Frame>(new TFrame_Prenotazione_Aggiungi_Phone(a_dip, a_form));
    });
}

TFrame_Prenotazione_Aggiungi_Phone::TFrame_Prenotazione_Aggiungi_Phone(QWidget* a_owner) : QWidget(a_owner) {
    Crea(TPrenotazione_Aggiungi_Salva_Dipendenze());
}

TFrame_Prenotazione_Aggiungi_Phone::TFrame_Prenotazione_Aggiungi_Phone(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip,
                                                                       QWidget* a_owner)
    : QWidget(a_owner) {
    Crea(a_dip);
}

// FSalva is also a Qt child of this frame. Without the explicit delete it would be destroyed by
// the QWidget destructor, which runs after the members, FDocumento among them, are gone. Deleting
// it here also takes it off the list of children, so it is not deleted twice.
TFrame_Prenotazione_Aggiungi_Phone::~TFrame_Prenotazione_Aggiungi_Phone() {
    PrimaDiChiamareFree();
    // The save goes before the document it works on; a late hand-back then finds neither.
    delete FSalva;
    FSalva = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation

void TFrame_Prenotazione_Aggiungi_Phone::Crea(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip) {
    setObjectName(u"Frame_Prenotazione_Aggiungi_Phone"_s + QString::number(++g_FrameAggiungiPrenotazione_Contatore));
    setAutoFillBackground(true);
    resize(816, 832);
    // The document comes first because the row view and the save are handed plain pointers into
    // it. It is created once per frame; a new use refills it and does not replace it, so those
    // pointers stay good.
    FDocumento = std::make_unique<TPrenotazione_Aggiungi_Documento>();
    FRigheView = std::make_unique<TPrenotazione_Aggiungi_RigheView>();
    FRigheView->SetRighe(FDocumento->Righe());

    TPrenotazione_Aggiungi_Salva_Host host;
    // These callbacks are how the save reaches the frame. They capture this without a check, which
    // holds because the destructor deletes FSalva while the frame is still whole.
    host.UI_Abilita = [this](int32_t m) { UI_Abilita(m); };
    host.SalvaPaginaCorrenteNelModello = [this] { SalvaPaginaCorrenteNelModello(); };
    host.TogliFocus = [this] {
        // Taking the focus away makes a line edit end its entry, so that text still being typed is
        // settled before the save reads it. focusWidget is null when nothing in the frame had the
        // focus.
        if (QWidget* w = focusWidget()) w->clearFocus();
    };
    host.MostraMessaggio = [this](const QString& t) { Messaggio(t); };
    host.MostraAttesa = [this](const QString& s) { MostraAttesa(s); };
    host.NascondiAttesa = [this] { NascondiAttesa(); };
    host.Booking_PrintTicket_Check = [this](const TPrenotazione& b) { return Booking_PrintTicket_Check(b); };
    host.DoClose = [this](bool s) { DoClose(s); };
    FSalva = new TPrenotazione_Aggiungi_Salva(FDocumento.get(), std::move(host), a_dip, this);

    rAnimationBack = new QWidget(this);
    rAnimationBack->setObjectName(u"rAnimationBack"_s);
    rAnimationBack->setAttribute(Qt::WA_StyledBackground);
    rAnimationBack->setStyleSheet(u"#rAnimationBack { background: #FAFAFA; }"_s);
    // Parked outside the visible area at one pixel; PreparaPerAnimazioneDiIngresso stretches it
    // over the frame.
    rAnimationBack->setGeometry(-2, -2, 1, 1);
    rAnimationBack->hide();

    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(0, 0, 0, 0);
    radice->setSpacing(0);
    radice->addWidget(CreaToolbarTop());

    lyScheda = new QWidget(this);
    auto* scheda = new QVBoxLayout(lyScheda);
    scheda->setContentsMargins(0, 0, 0, 0);
    tc = new QTabWidget(lyScheda);
    tc->setDocumentMode(true);
    tiPOS = CreaPaginaPOS();
    tiCliente = new QWidget;
    tiCliente->setObjectName(u"tiCliente"_s);
    (new QVBoxLayout(tiCliente))->setContentsMargins(0, 0, 0, 0);
    tiNumeroPersone = new QWidget;
    tiNumeroPersone->setObjectName(u"tiNumeroPersone"_s);
    (new QVBoxLayout(tiNumeroPersone))->setContentsMargins(0, 0, 0, 0);
    tc->addTab(tiPOS, u"Acquisti"_s);
    tc->addTab(tiCliente, u"Ospite"_s);
    tc->addTab(tiNumeroPersone, u"Persone"_s);
    scheda->addWidget(tc);
    radice->addWidget(lyScheda, 1);
    radice->addWidget(CreaToolbarBottom());

    // Over everything: the dimming layer, the options menu, the agreement pop-up, the wait box.
    FRectangleOpaque = new QWidget(this);
    FRectangleOpaque->setObjectName(u"rDimming"_s);
    FRectangleOpaque->setAttribute(Qt::WA_StyledBackground);
    FRectangleOpaque->setStyleSheet(u"#rDimming { background-color: rgba(0, 0, 34, 119); }"_s);
    // The layer is a plain widget without a click signal, so its presses are caught in
    // eventFilter.
    FRectangleOpaque->installEventFilter(this);
    FRectangleOpaque->setGeometry(-1, -1, 1, 1);
    FRectangleOpaque->hide();
    CreaMenuADiscesa();
    CreaCalloutConvenzione();

    rWait = new QWidget(this);
    rWait->setObjectName(u"rWait"_s);
    rWait->setAttribute(Qt::WA_StyledBackground);
    rWait->setStyleSheet(u"#rWait { background: white; border-radius: 4px; }"_s);
    rWait->resize(280, 120);
    auto* attesa = new QVBoxLayout(rWait);
    attesa->setContentsMargins(0, 0, 0, 12);
    auto* titolo = Frame_AggiungiPrenotazione_Etichetta(u"Attendere"_s, rWait, true);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(u"background: black; color: white; padding: 6px;"_s);
    auto* indicatore = new QProgressBar(rWait);
    // A range of 0 to 0 turns the bar into a busy indicator, which fits a wait of unknown length.
    indicatore->setRange(0, 0);
    indicatore->setTextVisible(false);
    attesa->addWidget(titolo);
    attesa->addStretch(1);
    attesa->addWidget(indicatore);
    rWait->hide();

    // The rows list and the resources, each filling its box.
    FRigheView->View_AcquistiRighe_Init(rRows);
    FRigheView->View_WrapList_Risorse_Init(rItems_Large);
    // A change made inside the list needs just the totals here. Changes made by the pop-ups go
    // through Popup_DopoModifica, which redraws the rows as well.
    FRigheView->FOnDocumentoModificato = [this] { ViewTotals_Aggiorna(); };
    FRigheView->FOnClickSuRiga = [this](TAcquisti_RowModel* r) { AcquistiRighe_ClickSuRiga(r); };
    FRigheView->FOnAggiungiPosto = [this] { AggiungiPosto_Mostra(); };

    // The customer steps and the customer list work on the booking being built.
    TAggiungiPrenotazione_PassiCliente::TAmbiente amb;
    amb.Host = this;
    amb.tiCliente = tiCliente;
    amb.tiNumeroPersone = tiNumeroPersone;
    amb.edtGuestName = edtGuestName;
    // Passed as a function and not as a pointer, so the steps ask the document at each call and do
    // not hold on to the booking of an earlier use.
    amb.Booking = [this] { return FDocumento->PO_InEditazione(); };
    amb.AggiornaTotali = [this] { ViewTotals_Aggiorna(); };
    amb.MostraOverlay = [this] {
        FPaginaVisualizzata = TPaginaQualeEnum::pqElencoClienti;
        SfondoOpaco_Mostra();
    };
    // The page is put back to the main one just when the customer list still holds it, so that a
    // page opened meanwhile keeps its mark. The dimming layer goes in both cases.
    amb.NascondiOverlay = [this] {
        if (FPaginaVisualizzata == TPaginaQualeEnum::pqElencoClienti) FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
        SfondoOpaco_Nascondi();
    };
    FPassiCliente = new TAggiungiPrenotazione_PassiCliente(std::move(amb), this);
    sbtnElencoClienti->setEnabled(true);
    connect(sbtnElencoClienti, &QPushButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(objectName(), [this] { FPassiCliente->sbtnElencoClientiClick(); }); });

    // Connected last on purpose: adding the first tab to an empty QTabWidget already emits
    // currentChanged, and tcChange uses FPassiCliente, which did not exist when the tabs were
    // added.
    connect(tc, &QTabWidget::currentChanged, this, [this](int i) { tcChange(i); });
    Stampa_AggiornaDisponibilita();
    StampaSiNo_Aggiorna();
    // An explicit hide keeps the frame out of sight even when its parent is shown; whoever hosts
    // it must show it.
    hide();
}

QWidget* TFrame_Prenotazione_Aggiungi_Phone::CreaToolbarTop() {
    rToolbarTop = new QWidget(this);
    rToolbarTop->setObjectName(u"rToolbarTop"_s);
    rToolbarTop->setAttribute(Qt::WA_StyledBackground);
    rToolbarTop->setStyleSheet(u"#rToolbarTop { background-color: #F2F2F2; }"_s);
    rToolbarTop->setFixedHeight(52);
    auto* barra = new QHBoxLayout(rToolbarTop);
    barra->setContentsMargins(8, 6, 8, 6);
    sbtnToolbarTop_CancelAndClose = new QPushButton(u"Annulla"_s, rToolbarTop);
    sbtnToolbarTop_CancelAndClose->setToolTip(u"Chiude questa finestra senza salvare."_s);
    lblToolbarTop_Title = Frame_AggiungiPrenotazione_Etichetta(TTraduci::Id(1277), rToolbarTop, true, 16);
    sbtnMenuADiscesa = new QToolButton(rToolbarTop);
    sbtnMenuADiscesa->setText(TTraduci::Id(2399) + u" ▾"_s);
    sbtnMenuADiscesa->setCheckable(true);
    sbtnMenuADiscesa->setToolTip(u"Visualizza opzioni."_s);
    sbtnMenuADiscesa->setMinimumHeight(34);
    sbtnToolbarTop_SaveAndClose = new QPushButton(u"Salva"_s, rToolbarTop);
    sbtnToolbarTop_SaveAndClose->setToolTip(u"Salva veloce."_s);
    sbtnToolbarTop_SaveAndClose->setStyleSheet(
        u"QPushButton { background-color: #1E90FF; color: white; font-weight: bold; padding: 6px 18px; }"
        u"QPushButton:disabled { background-color: #9CC9F5; }"_s);
    barra->addWidget(sbtnToolbarTop_CancelAndClose);
    barra->addSpacing(12);
    barra->addWidget(lblToolbarTop_Title);
    barra->addStretch(1);
    barra->addWidget(sbtnMenuADiscesa);
    barra->addSpacing(12);
    barra->addWidget(sbtnToolbarTop_SaveAndClose);

    connect(sbtnToolbarTop_SaveAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_SaveAndCloseClick(); });
    connect(sbtnToolbarTop_CancelAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_CancelAndCloseClick(); });
    // For a checkable button, clicked carries the state after the tap: the first tap gives true
    // and opens the menu, the second gives false and closes it.
    connect(sbtnMenuADiscesa, &QToolButton::clicked, this, [this](bool a_premuto) {
        if (a_premuto)
            MostraMenuADiscesa();
        else
            NascondiMenuADiscesa();
    });
    return rToolbarTop;
}

// The page is returned without a parent; adding it to the tab widget hands over its ownership.
// rRows and rItems_Large are left as empty boxes with a layout, which Crea fills later through
// FRigheView, so they must exist before that point.
QWidget* TFrame_Prenotazione_Aggiungi_Phone::CreaPaginaPOS() {
    auto* pagina = new QWidget;
    pagina->setObjectName(u"tiPOS"_s);
    auto* colonna = new QVBoxLayout(pagina);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    // The guest.
    ly_POS_Tablet_Top = new QWidget(pagina);
    auto* ospite = new QHBoxLayout(ly_POS_Tablet_Top);
    ospite->setContentsMargins(10, 8, 10, 8);
    ospite->addWidget(Frame_AggiungiPrenotazione_Etichetta(u"Ospite"_s, ly_POS_Tablet_Top, true));
    edtGuestName = new QLineEdit(ly_POS_Tablet_Top);
    edtGuestName->setPlaceholderText(u"Nome dell'ospite"_s);
    edtGuestName->setMinimumHeight(32);
    sbtnElencoClienti = new QPushButton(u"Elenco clienti"_s, ly_POS_Tablet_Top);
    ospite->addWidget(edtGuestName, 1);
    ospite->addWidget(sbtnElencoClienti);
    colonna->addWidget(ly_POS_Tablet_Top);

    // Rows and totals on the left, the resources on the right.
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(10, 4, 10, 10);
    corpo->setSpacing(10);
    ly_POS_Tablet_Left = new QWidget(pagina);
    ly_POS_Tablet_Left->setMinimumWidth(420);
    auto* sinistra = new QVBoxLayout(ly_POS_Tablet_Left);
    sinistra->setContentsMargins(0, 0, 0, 0);
    sinistra->setSpacing(8);
    rRows = new QWidget(ly_POS_Tablet_Left);
    rRows->setObjectName(u"rRows"_s);
    rRows->setAttribute(Qt::WA_StyledBackground);
    rRows->setStyleSheet(u"#rRows { border: 1px solid #C8C8C8; background: white; }"_s);
    (new QVBoxLayout(rRows))->setContentsMargins(1, 1, 1, 1);
    sinistra->addWidget(rRows, 1);

    rTotals = new QWidget(ly_POS_Tablet_Left);
    rTotals->setObjectName(u"rTotals"_s);
    rTotals->setAttribute(Qt::WA_StyledBackground);
    rTotals->setStyleSheet(u"#rTotals { border: 1px solid #024960; background: white; }"_s);
    auto* box = new QGridLayout(rTotals);
    box->setContentsMargins(1, 1, 1, 1);
    FView_Totals = new TFrame_Prenotazione_Aggiungi_Totali(rTotals);
    // Exceptions are turned into a message here, since they must not travel out through Qt's event
    // handling.
    FView_Totals->FTotal_Btn_OnClick_Proc = [this](TTotali_PulsanteId_Enum id) {
        try {
            Totali_Click(id);
        } catch (const std::exception& e) {
            Messaggio(ExceptionMessageText(e));
        }
    };
    rTotals_SmallHeight = new QWidget(rTotals);
    auto* piccolo = new QHBoxLayout(rTotals_SmallHeight);
    piccolo->setContentsMargins(14, 0, 10, 0);
    piccolo->addWidget(Frame_AggiungiPrenotazione_Etichetta(u"Totale"_s, rTotals_SmallHeight, true, 16));
    lblTot_Balance_Value = Frame_AggiungiPrenotazione_Etichetta(u"0,00"_s, rTotals_SmallHeight, true, 16);
    lblTot_Balance_Value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    piccolo->addWidget(lblTot_Balance_Value, 1);
    rTotals_SmallHeight->hide();
    sbtn_Totals_ToggleVisibility = new QPushButton(u"▾"_s, rTotals);
    sbtn_Totals_ToggleVisibility->setFixedSize(30, 26);
    sbtn_Totals_ToggleVisibility->setToolTip(u"Apre o chiude la sezione totali."_s);
    box->setSpacing(0);
    // The full totals and the one-line version share cell 0,0.
    // Rectangle_Totals_ToggleVisibility_Animate leaves one of the two visible at the end of each
    // toggle.
    box->addWidget(FView_Totals, 0, 0);
    box->addWidget(rTotals_SmallHeight, 0, 0);
    box->addWidget(sbtn_Totals_ToggleVisibility, 0, 1, Qt::AlignTop | Qt::AlignRight);
    // The 2 added pixels are the layout's top and bottom margins of 1 each: a size hint of 180
    // gives a box of 182. This is the height to which the toggle returns.
    FRectangle_Totals_Height = FView_Totals->sizeHint().height() + 2;
    rTotals->setFixedHeight(FRectangle_Totals_Height);
    sbtn_Totals_ToggleVisibility->raise();
    sinistra->addWidget(rTotals);
    corpo->addWidget(ly_POS_Tablet_Left, 3);

    rItems_Large = new QWidget(pagina);
    rItems_Large->setObjectName(u"rItems_Large"_s);
    rItems_Large->setAttribute(Qt::WA_StyledBackground);
    rItems_Large->setStyleSheet(u"#rItems_Large { background: #EEF3F6; }"_s);
    (new QVBoxLayout(rItems_Large))->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(rItems_Large, 2);
    colonna->addLayout(corpo, 1);

    // textChanged also fires when code sets the text, which is why edtGuestNameChangeTracking has
    // flags to ignore such changes.
    connect(edtGuestName, &QLineEdit::textChanged, this, [this](const QString& t) { edtGuestNameChangeTracking(t); });
    connect(sbtn_Totals_ToggleVisibility, &QPushButton::clicked, this, [this] { Rectangle_Totals_ToggleVisibility_Animate(); });
    return pagina;
}

// Builds the save-and-print buttons. The ticket buttons share SalvaEStampaTicket and the receipt
// buttons share SalvaEStampaRicevuta; within a pair, the numbered and the plain one differ in the
// TStampaRicevuteCome value they pass.
QWidget* TFrame_Prenotazione_Aggiungi_Phone::CreaToolbarBottom() {
    rToolbarBottom = new QWidget(this);
    rToolbarBottom->setObjectName(u"rToolbarBottom"_s);
    rToolbarBottom->setAttribute(Qt::WA_StyledBackground);
    rToolbarBottom->setStyleSheet(u"#rToolbarBottom { background-color: #F2F2F2; border-top: 1px solid #D8D8D8; }"_s);
    auto* barra = new QHBoxLayout(rToolbarBottom);
    barra->setContentsMargins(10, 6, 10, 6);
    barra->addWidget(Frame_AggiungiPrenotazione_Etichetta(u"Salva e:"_s, rToolbarBottom, true));
    sbtnSalvaEStampa = Frame_AggiungiPrenotazione_BottoneStampa(u"Riepilogo"_s, false, rToolbarBottom);
    sbtnSalvaEStampa->setToolTip(u"Salva e stampa il riepilogo dettagliato."_s);
    sbtnStampaRicevuta = Frame_AggiungiPrenotazione_BottoneStampa(u"Ricevuta"_s, true, rToolbarBottom);
    sbtPrintRecepit_NoNum = Frame_AggiungiPrenotazione_BottoneStampa(u"Ricevuta"_s, false, rToolbarBottom);
    sbtn_Save_and_PrintTicket_Num = Frame_AggiungiPrenotazione_BottoneStampa(u"Ticket"_s, true, rToolbarBottom);
    sbtn_Save_and_PrintTicket_NoNum = Frame_AggiungiPrenotazione_BottoneStampa(u"Ticket"_s, false, rToolbarBottom);
    for (QPushButton* b : {sbtnSalvaEStampa, sbtnStampaRicevuta, sbtPrintRecepit_NoNum, sbtn_Save_and_PrintTicket_Num,
                           sbtn_Save_and_PrintTicket_NoNum})
        barra->addWidget(b);
    barra->addStretch(1);

    connect(sbtnSalvaEStampa, &QPushButton::clicked, this, [this] { sbtnSalvaEStampaClick(); });
    connect(sbtn_Save_and_PrintTicket_Num, &QPushButton::clicked, this, [this] {
        ButtonClick(sbtn_Save_and_PrintTicket_Num, [this] { SalvaEStampaTicket(TStampaRicevuteCome::src_Ticket_Num); }, 70);
    });
    connect(sbtn_Save_and_PrintTicket_NoNum, &QPushButton::clicked, this, [this] {
        ButtonClick(sbtn_Save_and_PrintTicket_NoNum, [this] { SalvaEStampaTicket(TStampaRicevuteCome::src_Ticket_NoNum); },
                    70);
    });
    connect(sbtnStampaRicevuta, &QPushButton::clicked, this, [this] {
        ButtonClick(sbtnStampaRicevuta, [this] { SalvaEStampaRicevuta(TStampaRicevuteCome::src_Page_Num); }, 70);
    });
    connect(sbtPrintRecepit_NoNum, &QPushButton::clicked, this, [this] {
        ButtonClick(sbtPrintRecepit_NoNum, [this] { SalvaEStampaRicevuta(TStampaRicevuteCome::src_Page_NoNum); }, 70);
    });
    return rToolbarBottom;
}

void TFrame_Prenotazione_Aggiungi_Phone::CreaMenuADiscesa() {
    crMenuADiscesa = new QFrame(this);
    crMenuADiscesa->setObjectName(u"crMenuADiscesa"_s);
    crMenuADiscesa->setStyleSheet(u"#crMenuADiscesa { background: white; border: 1px solid #9DB7C6; border-radius: 6px; }"_s);
    auto* menu = new QVBoxLayout(crMenuADiscesa);
    menu->setContentsMargins(10, 8, 10, 10);
    menu->setSpacing(6);
    auto* lblOpzioni = Frame_AggiungiPrenotazione_Etichetta(TTraduci::Id(2399), crMenuADiscesa, true, 12);
    menu->addWidget(lblOpzioni);

    // The print switch: the summary after a quick save.
    rectStampaSiNo = new QPushButton(crMenuADiscesa);
    rectStampaSiNo->setFlat(true);
    rectStampaSiNo->setMinimumHeight(34);
    auto* stampa = new QHBoxLayout(rectStampaSiNo);
    stampa->setContentsMargins(6, 0, 6, 0);
    auto* img = Frame_AggiungiPrenotazione_Etichetta(u"Stampa"_s, rectStampaSiNo);
    // Without this the labels would take the mouse press, and a tap on the words would not reach
    // the button they lie on.
    img->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtStampa = Frame_AggiungiPrenotazione_Etichetta(u"Si"_s, rectStampaSiNo, true);
    txtStampa->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtStampa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stampa->addWidget(img, 1);
    stampa->addWidget(txtStampa);
    menu->addWidget(rectStampaSiNo);

    sbtnPrintCfg = new QPushButton(u"Configurazione di stampa"_s, crMenuADiscesa);
    sbtnPrintCfg->setToolTip(u"Configura il modello \"ricevuta fiscale\", l'immagine e la numerazione."_s);
    menu->addWidget(sbtnPrintCfg);
    connect(sbtnPrintCfg, &QPushButton::clicked, this, [this] { sbtnPrintCfgClick(); });

    lbBookingState = new QListWidget(crMenuADiscesa);
    lbBookingState->setFrameShape(QFrame::NoFrame);
    // The text ids also yield the state codes kept in UserRole: 2400 - 2399 = 1 up to 2403 - 2399
    // = 4, the codes StatoDaCodice accepts. Adding a state or changing an id means keeping this
    // subtraction and both code functions in step.
    for (int32_t id : {2400, 2401, 2402, 2403}) {
        auto* item = new QListWidgetItem(TTraduci::Id(id), lbBookingState);
        item->setData(Qt::UserRole, id - 2399);
        // Without the selectable flag a tap does not highlight the row, so the tick is the one
        // sign of the choice.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(id == 2400 ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint(QSize(0, 32));
    }
    // Room for the four rows of 32 pixels plus 4 spare, 132 in all, so the list needs no
    // scrolling. It has to grow if a state is added.
    lbBookingState->setFixedHeight(4 * 32 + 4);
    menu->addWidget(lbBookingState);
    crMenuADiscesa->setFixedWidth(260);
    crMenuADiscesa->adjustSize();
    crMenuADiscesa->hide();
    // Esc closes the menu as a second tap on its button does, and leaves the booking open.
    TKitTastiera::Strato(crMenuADiscesa, [this] { NascondiMenuADiscesa(); });

    // The switch keeps its value from one use to the next: PreparaPerVisualizzazione redraws it
    // but does not reset it.
    connect(rectStampaSiNo, &QPushButton::clicked, this, [this] {
        FStampaSiNo_Stato = !FStampaSiNo_Stato;
        StampaSiNo_Aggiorna();
    });
    // Connected after the rows were filled and ticked, so that building the list does not count as
    // a choice. A tap on the text sets the tick in code, which fires itemChanged too, so both ways
    // of choosing end in lbBookingStateChangeCheck.
    connect(lbBookingState, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { lbBookingStateChangeCheck(i); });
    connect(lbBookingState, &QListWidget::itemClicked, this, [](QListWidgetItem* i) {
        // A tap on the text ticks the row as a tap on its box does.
        if (i && i->checkState() != Qt::Checked) i->setCheckState(Qt::Checked);
    });
}

void TFrame_Prenotazione_Aggiungi_Phone::CreaCalloutConvenzione() {
    crConvenzione = new QFrame(this);
    crConvenzione->setObjectName(u"crConvenzione"_s);
    crConvenzione->setStyleSheet(u"#crConvenzione { background: white; border: 1px solid #9DB7C6; border-radius: 6px; }"_s);
    auto* l = new QVBoxLayout(crConvenzione);
    l->setContentsMargins(6, 6, 6, 6);
    auto* testa = new QHBoxLayout;
    testa->addWidget(Frame_AggiungiPrenotazione_Etichetta(u"Convenzioni"_s, crConvenzione, true, 12), 1);
    auto* chiudi = new QPushButton(u"✕"_s, crConvenzione);
    chiudi->setFlat(true);
    chiudi->setFixedSize(30, 30);
    testa->addWidget(chiudi);
    l->addLayout(testa);
    auto* lyConvenzioneContent = new QWidget(crConvenzione);
    (new QVBoxLayout(lyConvenzioneContent))->setContentsMargins(0, 0, 0, 0);
    l->addWidget(lyConvenzioneContent, 1);
    FView_Convenzione_PopupContent = new TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione(lyConvenzioneContent);
    lyConvenzioneContent->layout()->addWidget(FView_Convenzione_PopupContent);
    // If applying the choice raises, the pop-up is closed before the message, so the wizard is not
    // left dimmed under a half-handled pop-up.
    FView_Convenzione_PopupContent->FOnCloseProc = [this](TSelezionaConvenzioneModalResult r, const QString& id) {
        try {
            Convenzione_Chiusa(int(r), id);
        } catch (const std::exception& e) {
            Convenzione_PopupNascondi();
            Messaggio(ExceptionMessageText(e));
        }
    };
    crConvenzione->resize(kAggiungiPrenotazione_ConvenzioneL, kAggiungiPrenotazione_ConvenzioneH);
    crConvenzione->hide();
    connect(chiudi, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(70, this, [this] { Convenzione_PopupNascondi(); });
    });
}

// ---------------------------------------------------------------------------------------------
// Set-up and reset

TPOTipo_Enum TFrame_Prenotazione_Aggiungi_Phone::StatoDaCodice(int32_t a_codice) {
    // Translates the codes stored in the menu rows, not the ordinal values of the enum: 3 gives
    // POTipo_Occupazione. Anything outside 1 to 4, such as 0 or 5, raises. CodiceDaStato is the
    // exact reverse and must change together with this one.
    switch (a_codice) {
        case 1: return TPOTipo_Enum::POTipo_NON_SPECIFICATO;
        case 2: return TPOTipo_Enum::POTipo_Prenotazione;
        case 3: return TPOTipo_Enum::POTipo_Occupazione;
        case 4: return TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
        default: throw Exception(ErrorMessageText());
    }
}

// Finds the menu row for a state, so that it can be ticked. A state without a row in the menu
// raises.
int32_t TFrame_Prenotazione_Aggiungi_Phone::CodiceDaStato(TPOTipo_Enum a_stato) {
    switch (a_stato) {
        case TPOTipo_Enum::POTipo_NON_SPECIFICATO: return 1;
        case TPOTipo_Enum::POTipo_Prenotazione: return 2;
        case TPOTipo_Enum::POTipo_Occupazione: return 3;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return 4;
        default: throw Exception(ErrorMessageText());
    }
}

// An empty text shows nothing, which lets callers pass on a result message without testing it
// first. With no dialog service the text is dropped.
void TFrame_Prenotazione_Aggiungi_Phone::Messaggio(const QString& a_testo) {
    if (a_testo.isEmpty()) return;
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

// A new booking shows the options menu and the guest line; in the other modes both are hidden and
// the title becomes that of a new purchase. Reads FDocumento->Modo, so the document must be set
// before this runs.
void TFrame_Prenotazione_Aggiungi_Phone::ImpostaToolbarPerModo() {
    if (FView_PriceToOrder_Visible) View_PriceToOrder_Hide();
    const bool nuova = FDocumento->Modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione;
    sbtnMenuADiscesa->setVisible(nuova);
    ly_POS_Tablet_Top->setVisible(nuova);
    lblToolbarTop_Title->setText(nuova ? TTraduci::Id(1277) : u"Nuovo acquisto"_s);
}

// Opens the wizard on new data. The order matters: the document is filled first because the
// preparation reads its mode, and the first rows come last because the preparation clears the row
// list and the totals. Main thread only.
void TFrame_Prenotazione_Aggiungi_Phone::ImpostaDati(bool a_tuttaLaStagione, TView_PO_Add_Mode_Enum a_modo,
                                                     const TPrenotazione* a_esistente, const QString& a_spiaggiaId,
                                                     const TStatoPO_PiuCelle_UnGiorno* a_stato, TDateTime a_dataDa,
                                                     TDateTime a_dataA, const TInformazioniTopologia_PiuCelle* a_celle) {
    CheckMainThread();
    {
        // The inner braces end this use of the shared beach state before the document is filled;
        // just the answer on whether all seasons are covered is kept.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Add"_s);
        FLetturaDb_Consente_Stagionale = LetturaDb_CopreTutteLeStagioni(uso.Result());
    }
    FDocumento->ImpostaDati(a_tuttaLaStagione, a_modo, a_esistente, a_spiaggiaId, a_stato, a_dataDa, a_dataA, a_celle);
    PreparaPerVisualizzazione();
    CreaRigheIniziali(false, a_esistente);
}

// Same sequence as ImpostaDati, but with neither a period, cells nor an existing booking from the
// caller: the document works from its copy. Seasonal rows start as not allowed, since no reading
// is consulted here.
void TFrame_Prenotazione_Aggiungi_Phone::ImpostaDati_UsaCOPIA(TView_PO_Add_Mode_Enum a_modo, const QString& a_spiaggiaId,
                                                              const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    CheckMainThread();
    FLetturaDb_Consente_Stagionale = false;
    FDocumento->ImpostaDati_UsaCOPIA(a_modo, a_spiaggiaId, a_stato);
    PreparaPerVisualizzazione();
    CreaRigheIniziali(true, nullptr);
}

// Brings a frame that may have been used before back to a fresh state. Whatever is not reset here
// is carried over into the next booking, so a new flag or cached value usually needs a line in
// this method.
void TFrame_Prenotazione_Aggiungi_Phone::PreparaPerVisualizzazione() {
    // Raised before anything else, so that timers and print answers started in the previous use no
    // longer match and do nothing.
    ++FUso;
    FSalva->Reset();
    Stampa_AggiornaDisponibilita();
    FRigheView->PostoPerRisorse_Aggiorna();
    PaginaCorrente_Nascondi();
    NascondiAttesa();
    FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = false;
    FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = false;
    FPulsanteAnnulla_InCorso = false;
    // If this stayed true from the last closing, DoClose would return at once and the wizard could
    // not be closed again.
    FChiusuraInCorso = false;
    FPOStatoRowClick_InCorso = false;
    FConvenzione_Click_InCorso = false;
    FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
    ImpostaToolbarPerModo();
    // Emptied before UI_Abilita(0), which looks at this list as well: an amount left from the
    // previous booking would keep the save buttons disabled.
    FDenaroDaCorreggere.clear();
    UI_Abilita(0);
    {
        // With signals on, going back to the first tab would run tcChange, which saves or prepares
        // steps and recomputes totals in the middle of the reset.
        const QSignalBlocker b(tc);
        tc->setCurrentWidget(tiPOS);
    }
    const bool nuova = FDocumento->Modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione;
    // Outside the new-booking mode the customer and people tabs are hidden, and with a single page
    // left the tab bar goes too.
    tc->tabBar()->setVisible(nuova);
    tc->setTabVisible(tc->indexOf(tiCliente), nuova);
    tc->setTabVisible(tc->indexOf(tiNumeroPersone), nuova);
    // Clearing the edit fires textChanged; without the flag the handler would write an empty guest
    // name into the document that was just filled.
    FEditGuestName_Ignore = true;
    edtGuestName->clear();
    FEditGuestName_Ignore = false;
    FPassiCliente->Reset();
    FView_Convenzione_PopupContent->Clear();
    if (auto* v = FRigheView->View_AcquistiRighe()) v->Clear();
    FValues_for_ViewTotals.Clear();
    FView_Totals->WriteValues(FValues_for_ViewTotals);
    lblTot_Balance_Value->clear();
    FDocumento->POStato_SelezionatoNellaUI = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    BookingState_Spunta(1);
    FSalva_StampaRiepilogo = false;
    FSalva_StampaRicevuta = TStampaRicevuteCome::src_NonStampare;
    StampaSiNo_Aggiorna();
    // The value is copied into the timer. If the frame is opened twice within 130 ms, with FUso
    // going from 4 to 5, the first timer holds 4, differs and stops, and the second does the work
    // once.
    const int uso = FUso;
    TTimerOneShot::Start(130, this, [this, uso] {
        if (uso != FUso) return;
        if (ly_POS_Tablet_Top->isVisible()) edtGuestName->setFocus();
        FRigheView->WrapList_Risorse_Prepara();
        FRigheView->PostoPerRisorse_Aggiorna();
        FRigheView->WrapList_Risorse_AggiornaPrezzi();
    });
}

// The document may return a message while still making rows, so the views are refreshed whatever
// it says. The list starts from the top, as there is no earlier position worth keeping.
void TFrame_Prenotazione_Aggiungi_Phone::CreaRigheIniziali(bool a_daCopia, const TPrenotazione* a_esistente) {
    Messaggio(FDocumento->CreaRigheIniziali(a_daCopia, a_esistente));
    FRigheView->PostoPerRisorse_Aggiorna();
    AcquistiRighe_Aggiorna(false);
    ViewTotals_Aggiorna();
}

// ---------------------------------------------------------------------------------------------
// Rows, tabs and totals

TFrame_POS_Documento_ElencoRighe_v02feb2017* TFrame_Prenotazione_Aggiungi_Phone::Righe() const {
    return FRigheView->View_AcquistiRighe();
}

TFrame_WrapList_Risorse* TFrame_Prenotazione_Aggiungi_Phone::Risorse() const { return FRigheView->View_WrapList_Risorse(); }

// The flag says whether the list keeps its scroll position: true after an edit, so the user does
// not lose the row, and false when a booking is opened.
void TFrame_Prenotazione_Aggiungi_Phone::AcquistiRighe_Aggiorna(bool a_mantieniPosizione) {
    FRigheView->AcquistiRighe_Aggiorna(a_mantieniPosizione);
}

// Sends a tap on a row to the matching pop-up: package rows choose a package, the rest open the
// row editor. A null row is ignored.
void TFrame_Prenotazione_Aggiungi_Phone::AcquistiRighe_ClickSuRiga(TAcquisti_RowModel* a_riga) {
    if (!a_riga || !FDocumento || !FDocumento->Righe()) return;
    (void)TUIExceptionGuard::Esegui(objectName(), [&] {
        try {
            if (a_riga->ModelType == TModelTypes::Pacchetto)
                Pacchetto_PopupMostra(a_riga);
            else
                Riga_PopupMostra(a_riga);
        } catch (const Exception& e) {
            // The error may come after the dimming layer and the container are already up. Hiding
            // them first gives the wizard back to the user before the message appears.
            Popup_Nascondi();
            Messaggio(e.Message());
        }
    });
}

// Centres the pop-up, at most 440 by 680, with 16 pixels left free in total on each axis. In a
// frame of 816 by 832 that gives 440 by 680 at 188, 76. The lower limit of 1 keeps the size valid
// in a tiny window. Does nothing while the container is hidden, so callers show it first.
void TFrame_Prenotazione_Aggiungi_Phone::Popup_Posiziona() {
    if (!FPopupContenitore || FPopupContenitore->isHidden()) return;
    const int w = std::min(width() - 16, 440), h = std::min(height() - 16, 680);
    FPopupContenitore->setGeometry((width() - w) / 2, (height() - h) / 2, std::max(1, w), std::max(1, h));
}

// Opens the row editor. The helper decides first whether the row may be opened; on a refusal the
// method leaves with its message before touching any pop-up. The view is built at the first use
// and kept, so its callbacks must read the members set at each opening and not the arguments of
// the first one.
void TFrame_Prenotazione_Aggiungi_Phone::Riga_PopupMostra(TAcquisti_RowModel* a_riga) {
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
    FDocumento->Righe()->InfoDaPeriodo(info);
    TPrenotazione_Aggiungi_RigaPopup_Apertura ap = TPrenotazione_Aggiungi_Popup::ApriRiga(*FDocumento, a_riga, info);
    if (!ap.Apri) {
        if (!ap.Messaggio.isEmpty()) Messaggio(ap.Messaggio);
        return;
    }
    Popup_Nascondi();
    // One container serves both the row and the package pop-up. Either method may create it, and
    // each hides the other's view before showing its own.
    if (!FPopupContenitore) {
        FPopupContenitore = new QWidget(this);
        FPopupContenitore->setObjectName(u"PopupContenitore"_s);
        auto* lay = new QVBoxLayout(FPopupContenitore);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    if (!FView_RigaPopup) {
        FView_RigaPopup = new TFrame_POS_Documento_Row_PopupContent_v02feb2017(FPopupContenitore);
        FPopupContenitore->layout()->addWidget(FView_RigaPopup);
        // The rows and totals are refreshed while the pop-up is still open; a_completa tells
        // whether the edit is finished and the pop-up can go.
        FView_RigaPopup->FOnRigaModificata = [this](bool a_completa) {
            Popup_DopoModifica();
            if (a_completa) Popup_Nascondi();
        };
        FView_RigaPopup->FOnCloseProc = [this] { Popup_Nascondi(); };
        FView_RigaPopup->FOnCaricaDatiStagionale = [this] { LetturaStagionale_Avvia(); };
        FView_RigaPopup->FOnQuantitaModificata_CalcolaPrezzo = [this](TAcquisti_RowModel* r) {
            if (!TPrenotazione_Aggiungi_Popup::Riga_RicalcolaPrezzo(*FDocumento->POS_Acquisto(), r)) Messaggio(u"Errore."_s);
        };
        // The row is found by the id stored at the last opening, since this callback is installed
        // once and serves many rows. A refused deletion leaves the pop-up open; after a successful
        // one it is closed before the list is redrawn without the row.
        FView_RigaPopup->FOnEliminaProc = [this] {
            const TPrenotazione_Aggiungi_Elimina_Esito e =
                TPrenotazione_Aggiungi_Popup::EliminaRiga(*FDocumento->POS_Acquisto(), *FDocumento->Righe(), FRigaPopup_VmId);
            if (!e.Eliminata) {
                if (!e.Messaggio.isEmpty()) Messaggio(e.Messaggio);
                return;
            }
            Popup_Nascondi();
            Popup_DopoModifica();
        };
    }
    if (FView_PacchettoPopup) FView_PacchettoPopup->hide();
    FRigaPopup_VmId = a_riga->ViewModelId();
    // Kept in a member because the calendar receives a bare pointer to it below, and the pop-up
    // stays open after this method has returned.
    FRigaPopup_Stato = std::move(ap.StatoPerCalendario);
    SfondoOpaco_Mostra();
    FPopupContenitore->show();
    FView_RigaPopup->show();
    Popup_Posiziona();
    FPopupContenitore->raise();
    FPaginaVisualizzata = TPaginaQualeEnum::pqPopupRiga;
    // When the view cannot be prepared for this row the calendar is left alone, since it builds on
    // that preparation.
    if (!FView_RigaPopup->Prepara(FDocumento->POS_Acquisto(), a_riga, ap.Parametri, FDocumento->IsTuttaLaStagione,
                                  FLetturaDb_Consente_Stagionale))
        return;
    (void)FView_RigaPopup->Calendario_ImpostaDati(FRigaPopup_Stato.get(), ap.Osservazione_GG, ap.Osservazione_Data);
}

// Opens the package choice with the same sequence as the row editor: ask first, close what is
// open, build once, show, then place. The search request carries the beach of the row and its
// ownership passes to the view.
void TFrame_Prenotazione_Aggiungi_Phone::Pacchetto_PopupMostra(const TAcquisti_RowModel* a_riga) {
    const TPrenotazione_Aggiungi_PacchettoPopup_Apertura ap = TPrenotazione_Aggiungi_Popup::ApriPacchetto(*FDocumento, a_riga);
    if (!ap.Apri) {
        if (!ap.Messaggio.isEmpty()) Messaggio(ap.Messaggio);
        return;
    }
    Popup_Nascondi();
    if (!FPopupContenitore) {
        FPopupContenitore = new QWidget(this);
        FPopupContenitore->setObjectName(u"PopupContenitore"_s);
        auto* lay = new QVBoxLayout(FPopupContenitore);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    if (!FView_PacchettoPopup) {
        FView_PacchettoPopup = new TFrame_Prenotazione_Passo_SelezionaPacchetto(FPopupContenitore);
        FPopupContenitore->layout()->addWidget(FView_PacchettoPopup);
        FView_PacchettoPopup->NascondiSearchBox();
        FView_PacchettoPopup->NascondiFiltriInAlto();
        // Installed once, so it takes the package row number from the member stored at the latest
        // opening. The pop-up closes whether or not the choice was accepted; the rows are
        // refreshed on success, and otherwise the reason is shown if there is one.
        FView_PacchettoPopup->FOnPacchettoSelezionato = [this](const QString& a_id) {
            (void)TUIExceptionGuard::Esegui(objectName(), [&] {
                QString messaggio;
                const bool ok = TPrenotazione_Aggiungi_Popup::ScegliPacchetto(*FDocumento->POS_Acquisto(), *FDocumento->Righe(),
                                                                              FPacchettoPopup_NumProg, a_id, messaggio);
                Popup_Nascondi();
                if (ok)
                    Popup_DopoModifica();
                else if (!messaggio.isEmpty())
                    Messaggio(messaggio);
            });
        };
    }
    if (FView_RigaPopup) FView_RigaPopup->hide();
    FPacchettoPopup_NumProg = ap.PacchettoRow_NumProg;
    auto richiesta = std::make_unique<TCercaPacchettiCompatibili_Richiesta>();
    richiesta->SpiaggiaId_List()->Add(ap.SpiaggiaId);
    SfondoOpaco_Mostra();
    FPopupContenitore->show();
    FView_PacchettoPopup->show();
    Popup_Posiziona();
    FPopupContenitore->raise();
    FPaginaVisualizzata = TPaginaQualeEnum::pqPopupPacchetto;
    FView_PacchettoPopup->ImpostaParametri(std::move(richiesta), true, FDocumento->POS_Acquisto(), ap.PacchettoRow_NumProg,
                                           ap.SpiaggiaNome);
    FView_PacchettoPopup->MostraBarraInferiore(ap.HaPacchetto);
    // No slide is run for this pop-up, so the two animation steps are called one after the other
    // to take the view through its usual opening.
    FView_PacchettoPopup->PreparaPerAnimazioneDiIngresso();
    FView_PacchettoPopup->AnimazioneDiAperturaTerminata();
}

// Opens the beach map over the whole wizard to add a spot. The helper derives the map's data from
// the booking being built and the shared beach state; when it cannot, a message is shown and
// nothing opens. The map view is made once and refilled at each opening.
void TFrame_Prenotazione_Aggiungi_Phone::AggiungiPosto_Mostra() {
    if (!FDocumento || !FDocumento->Righe()) return;
    (void)TUIExceptionGuard::Esegui(objectName(), [&] {
        const TVistaSpiaggia_Dati d = TPrenotazione_Aggiungi_VistaSpiaggia::Apri(
            *FDocumento, FDocumento->Righe()->SpiaggiaUnica(), TBeachView_SharedState::Instance());
        if (!d.OK) {
            Messaggio(u"Non è possibile generare lo stato prenotazione."_s);
            return;
        }
        Popup_Nascondi();
        if (!FView_Spiaggia) {
            FView_Spiaggia = new TFrame_POS_SelezionaPostoSpiaggia_v05feb2017(this);
            FView_Spiaggia->setObjectName(u"VistaSpiaggia"_s);
            FView_Spiaggia->SetOnCloseProc(
                [this](const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_dati) { AggiungiPosto_Chiusa(a_dati); });
        }
        FView_Spiaggia->setGeometry(rect());
        FView_Spiaggia->ImpostaDati(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SelezionaIlPostoDaAggiungere, 0,
                                    d.DataIniziale, d.SpiaggiaId, d.Lettura, d.PO_Id_EsistenteDaEditare, d.DataIniziale,
                                    d.CurrentBooking_Id, d.InCostruzione);
        FView_Spiaggia->PreparaPerAnimazioneDiIngresso();
        FView_Spiaggia->raise();
        FView_Spiaggia->show();
        FView_Spiaggia->AnimazioneDiAperturaTerminata();
    });
}

// Takes the answer of the map. An empty cell id means no spot was picked, so the map is just
// hidden. Otherwise the helper adds the spot with its start date and number of days, and the
// result decides what follows.
void TFrame_Prenotazione_Aggiungi_Phone::AggiungiPosto_Chiusa(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_dati) {
    // Closing the picker puts nothing back into the shared reading: the view was private.
    if (FView_Spiaggia) FView_Spiaggia->hide();
    if (a_dati.CellaId.isEmpty() || !FDocumento || !FDocumento->Righe()) return;
    QString errore;
    const int32_t vm = TPrenotazione_Aggiungi_VistaSpiaggia::Posto_AggiungiDaViewSpiaggia(
        *FDocumento, *FDocumento->Righe(), a_dati.CellaId, a_dati.DataDa, a_dati.Giorni, TBeachView_SharedState::Instance(),
        nullptr, errore);
    // Zero means no row was added and errore holds the reason; the booking views are then left as
    // they were.
    if (vm == 0) {
        Messaggio(errore);
        return;
    }
    // The resources are prepared again because the booking now has one more spot to which they can
    // belong.
    FRigheView->WrapList_Risorse_Prepara();
    Popup_DopoModifica();
}

// Starts the reading of the season requested from the row pop-up. The reader is made at the first
// request and kept; its callbacks use this frame's wait box and messages. Errors raised while
// starting are shown and leave the wizard usable.
void TFrame_Prenotazione_Aggiungi_Phone::LetturaStagionale_Avvia() {
    if (!FLetturaStagionale) {
        TPrenotazione_Aggiungi_LetturaStagionale_Host host;
        host.MostraAttesa = [this](const QString& a_t) { MostraAttesa(a_t); };
        host.NascondiAttesa = [this] { NascondiAttesa(); };
        host.MostraMessaggio = [this](const QString& a_t) {
            // The next row pop-up allows seasonal rows once the season was read.
            if (FLetturaStagionale) FLetturaDb_Consente_Stagionale = FLetturaStagionale->LetturaDb_Consente_Stagionale();
            Messaggio(a_t);
        };
        FLetturaStagionale = std::make_unique<TPrenotazione_Aggiungi_LetturaStagionale>(std::move(host));
    }
    // Must come before the start: the wait box uses the same dimming layer, and closing the pop-up
    // afterwards would take that layer away from under it.
    Popup_Nascondi();
    try {
        FLetturaStagionale->Avvia(FDocumento && FDocumento->DatiInIngresso.Osservazione_DataIniziale > 0, nullptr);
    } catch (const Exception& e) {
        Messaggio(e.Message());
    }
}

// Common end of the pop-up edits and of an added spot: the rows are redrawn in place, then the
// totals, which also re-evaluate the save buttons.
void TFrame_Prenotazione_Aggiungi_Phone::Popup_DopoModifica() {
    AcquistiRighe_Aggiorna(true);
    ViewTotals_Aggiorna();
}

// Returns early when no pop-up is open, because hiding the dimming layer then would take it from
// whichever overlay is using it. The page mark is reset just when it belongs to one of these two
// pop-ups.
void TFrame_Prenotazione_Aggiungi_Phone::Popup_Nascondi() {
    if (!FPopupContenitore || FPopupContenitore->isHidden()) return;
    FPopupContenitore->hide();
    if (FPaginaVisualizzata == TPaginaQualeEnum::pqPopupRiga || FPaginaVisualizzata == TPaginaQualeEnum::pqPopupPacchetto)
        FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
    SfondoOpaco_Nascondi();
}

// Turns a tab index into the step it stands for. An index that is neither the customer nor the
// people tab counts as the purchase page.
static TAggiungiPrenotazione_Scheda_Enum Frame_AggiungiPrenotazione_Scheda(const QTabWidget* a_tc, const QWidget* a_cliente,
                                                                           const QWidget* a_persone, int a_indice) {
    if (a_indice == a_tc->indexOf(const_cast<QWidget*>(a_cliente))) return TAggiungiPrenotazione_Scheda_Enum::tsCliente;
    if (a_indice == a_tc->indexOf(const_cast<QWidget*>(a_persone))) return TAggiungiPrenotazione_Scheda_Enum::tsNumeroPersone;
    return TAggiungiPrenotazione_Scheda_Enum::tsPOS;
}

void TFrame_Prenotazione_Aggiungi_Phone::tcChange(int a_indice) {
    // The customer steps follow the tab; back on the purchase the totals are redone.
    const TAggiungiPrenotazione_Scheda_Enum scheda = Frame_AggiungiPrenotazione_Scheda(tc, tiCliente, tiNumeroPersone, a_indice);
    FPassiCliente->tcChange(scheda);
    if (scheda == TAggiungiPrenotazione_Scheda_Enum::tsPOS) ViewTotals_Aggiorna();
}

// Recomputes what the user sees of the money and stores it in FValues_for_ViewTotals. Call it
// after a change to the purchase: the keypad takes its starting values from that member, and the
// check made here on the amounts to correct decides whether saving is enabled.
void TFrame_Prenotazione_Aggiungi_Phone::ViewTotals_Aggiorna() {
    bool valido = false;
    FValues_for_ViewTotals = TPrenotazione_Aggiungi_Totali::Calcola(FDocumento->POS_Acquisto(), valido);
    FView_Totals->WriteValues(FValues_for_ViewTotals);
    lblTot_Balance_Value->setText(Frame_AggiungiPrenotazione_Soldi(FValues_for_ViewTotals.GeneralTotal));
    FDenaroDaCorreggere = TPrenotazione_Aggiungi_Totali::ControllaDenaro(FDocumento->POS_Acquisto());
    UI_AbilitaSalva();
}

QString TFrame_Prenotazione_Aggiungi_Phone::TotaleTesto() const { return lblTot_Balance_Value->text(); }

// Reacts to a tap on one of the totals. The agreement opens its own pop-up; discount, general
// total, paid and unpaid open the keypad with the amount to start from, whose answer returns
// through View_PriceToOrder_OnClose.
void TFrame_Prenotazione_Aggiungi_Phone::Totali_Click(TTotali_PulsanteId_Enum a_id) {
    using K = TView_ModalKeyboard_Kind_Enum;
    switch (a_id) {
        case TTotali_PulsanteId_Enum::tpid_Convenzione:
            // A second tap within the 60 ms delay is dropped, so the pop-up is not opened twice.
            // The flag is lowered just before it opens.
            if (FConvenzione_Click_InCorso) return;
            FConvenzione_Click_InCorso = true;
            TTimerOneShot::Start(60, this, [this] {
                FConvenzione_Click_InCorso = false;
                Convenzione_PopupMostra();
            });
            return;
        case TTotali_PulsanteId_Enum::tpid_Discount: {
            ViewTotals_Aggiorna();
            bool valido = false;
            const TTotals_Values v = TPrenotazione_Aggiungi_Totali::Calcola(FDocumento->POS_Acquisto(), valido);
            if (!valido) return;
            // A discount needs something to be taken from: with a subtotal of zero the user gets
            // an explanation in place of the keypad.
            if (v.SubTotal_PrimaDiConvenzioneESconti.IsZero()) {
                Messaggio(TPrenotazione_Aggiungi_Totali::Testo_ScontoSenzaPrezzo());
                return;
            }
            View_PriceToOrder_Show(K::vmkk_Discount, FValues_for_ViewTotals.Discount);
            return;
        }
        case TTotali_PulsanteId_Enum::tpid_GeneralTotal:
            View_PriceToOrder_Show(K::vmkk_PriceToOrder, FValues_for_ViewTotals.GeneralTotal);
            return;
        case TTotali_PulsanteId_Enum::tpid_TotalePagato:
            // Refreshed first because the starting amount for the paid total is worked out from
            // the stored values together with the purchase.
            ViewTotals_Aggiorna();
            View_PriceToOrder_Show(K::vmkk_TotalePagato_Anticipo,
                                   TPrenotazione_Aggiungi_Totali::ValoreInizialeTastiera(K::vmkk_TotalePagato_Anticipo,
                                                                                        FValues_for_ViewTotals,
                                                                                        FDocumento->POS_Acquisto()));
            return;
        case TTotali_PulsanteId_Enum::tpid_TotaleNonPagato:
            View_PriceToOrder_Show(K::vmkk_Residuo_ACredito, FValues_for_ViewTotals.NotPayd);
            return;
        // The subtotal is a computed figure, so a tap on it does nothing.
        case TTotali_PulsanteId_Enum::tpid_SubTotal:
            return;
    }
}

// Shows the keypad, building it at the first use, and slides it up from below the frame. The title
// is worked out before anything becomes visible.
void TFrame_Prenotazione_Aggiungi_Phone::View_PriceToOrder_Show(TView_ModalKeyboard_Kind_Enum a_kind, Currency a_valore) {
    const QString titolo = TPrenotazione_Aggiungi_Totali::TitoloTastiera(a_kind);  // "Error Message" for another kind
    if (!FView_PriceToOrder) {
        FView_PriceToOrder = new TFrame_Restaurant_PriceToOrder(this);
        FView_PriceToOrder->setObjectName(u"FView_PriceToOrder"_s);
        FView_PriceToOrder->resize(kAggiungiPrenotazione_TastieraL, kAggiungiPrenotazione_TastieraH);
        FView_PriceToOrder->FOnCloseProc = [this](bool c, Currency v) { View_PriceToOrder_OnClose(c, v); };
    }
    FView_PriceToOrder_Visible = true;
    SfondoOpaco_Mostra();
    // Centred sideways and started one pixel below the lower edge. In a frame of 816 by 832 the
    // keypad of 340 by 480 has x = 238 and rises from y = 833 to 176. If the frame is lower than
    // the keypad, the end position stops at 0.
    const int x = (width() - FView_PriceToOrder->width()) / 2;
    FView_PriceToOrder->move(x, height() + 1);
    FView_PriceToOrder->raise();
    FView_PriceToOrder->show();
    FView_PriceToOrder->Prepare(a_kind, titolo, u"OK"_s, a_valore);
    FPaginaVisualizzata = TPaginaQualeEnum::pqKeyboardPrice;
    auto* a = new QPropertyAnimation(FView_PriceToOrder, "pos", FView_PriceToOrder);
    a->setDuration(200);
    a->setEndValue(QPoint(x, std::max(0, (height() - FView_PriceToOrder->height()) / 2)));
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// Applies the typed amount. The helper decides from the kind of keypad what the number means, and
// reports whether to close and whether the purchase changed. An exception is turned into the
// message of the result, so it is handled like any other refusal.
void TFrame_Prenotazione_Aggiungi_Phone::View_PriceToOrder_OnClose(bool a_confermato, Currency a_valore) {
    if (!FView_PriceToOrder) return;
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
    FDocumento->Righe()->InfoDaPeriodo(info);
    TTotali_ValoreDigitato_Esito esito;
    try {
        esito = TPrenotazione_Aggiungi_Totali::ApplicaValoreDigitato(FDocumento->POS_Acquisto(), FView_PriceToOrder->Kind(),
                                                                      a_confermato, a_valore, info);
    } catch (const std::exception& e) {
        esito.Messaggio = ExceptionMessageText(e);
    }
    Messaggio(esito.Messaggio);
    // The keypad stays open with what was typed when the result does not ask to close it, so the
    // user can correct the amount after reading the message.
    if (!esito.TastieraDaChiudere) return;
    View_PriceToOrder_Hide();
    if (esito.AcquistoModificato) {
        AcquistiRighe_Aggiorna(true);
        // Brings the changed spot's row into view after the redraw; an id of 0 means there is no
        // row to show.
        if (esito.RigaPosto_ViewModelId > 0 && Righe()) Righe()->RendiVisibileRiga_VmId(esito.RigaPosto_ViewModelId);
    }
    ViewTotals_Aggiorna();
}

// Slides the keypad out below the frame. The visible flag drops at once, while the widget itself
// is hidden later, so a new opening during the slide can be recognised.
void TFrame_Prenotazione_Aggiungi_Phone::View_PriceToOrder_Hide() {
    FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
    FView_PriceToOrder_Visible = false;
    if (!FView_PriceToOrder) return;
    auto* a = new QPropertyAnimation(FView_PriceToOrder, "pos", FView_PriceToOrder);
    a->setDuration(200);
    a->setEndValue(QPoint(FView_PriceToOrder->x(), height() + 1));
    a->start(QAbstractAnimation::DeleteWhenStopped);
    // Runs 5 ms after the 200 ms slide has ended. If the keypad was opened again in between, the
    // flag is true and the timer must not hide it.
    TTimerOneShot::Start(205, this, [this] {
        if (FView_PriceToOrder_Visible) return;  // opened again meanwhile
        if (FView_PriceToOrder) FView_PriceToOrder->hide();
        // The layer stays while something else uses it (a pop-up, the wait box).
        if (FPaginaVisualizzata == TPaginaQualeEnum::pqMain && rWait->isHidden()) SfondoOpaco_Nascondi();
    });
}

// Folds or unfolds the totals. Taps during the movement are ignored, since the flag is released by
// the timer at the end. FRectangle_Totals_IsFullHeight already holds the new state while the box
// is still moving.
void TFrame_Prenotazione_Aggiungi_Phone::Rectangle_Totals_ToggleVisibility_Animate() {
    if (FRectangle_Totals_AnimationExecuting) return;
    FRectangle_Totals_AnimationExecuting = true;
    const bool chiudi = FRectangle_Totals_IsFullHeight;
    FRectangle_Totals_IsFullHeight = !chiudi;
    if (!FTotals_Animazione) {
        FTotals_Animazione = new QVariantAnimation(this);
        FTotals_Animazione->setDuration(200);
        connect(FTotals_Animazione, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& v) { rTotals->setFixedHeight(v.toInt()); });
    }
    FTotals_Animazione->stop();
    // Starts from the height of the moment. Folding an open box of 182 pixels runs from 182 down
    // to 50, and unfolding goes back up to the measured height.
    FTotals_Animazione->setStartValue(rTotals->height());
    FTotals_Animazione->setEndValue(chiudi ? kAggiungiPrenotazione_TotaliChiusi : FRectangle_Totals_Height);
    if (chiudi) {
        rTotals_SmallHeight->show();
    } else {
        FView_Totals->show();
    }
    FTotals_Animazione->start();
    // Fires 20 ms after the planned end and sets the final state outright: it stops the animation,
    // fixes the exact height and leaves one of the two views visible. The result therefore does
    // not depend on the last animation step having arrived.
    TTimerOneShot::Start(220, this, [this, chiudi] {
        FTotals_Animazione->stop();
        rTotals->setFixedHeight(chiudi ? kAggiungiPrenotazione_TotaliChiusi : FRectangle_Totals_Height);
        FView_Totals->setVisible(!chiudi);
        rTotals_SmallHeight->setVisible(chiudi);
        if (chiudi) rTotals_SmallHeight->raise();
        sbtn_Totals_ToggleVisibility->setText(chiudi ? u"▴"_s : u"▾"_s);
        sbtn_Totals_ToggleVisibility->raise();
        FRectangle_Totals_AnimationExecuting = false;
    });
}

// ---------------------------------------------------------------------------------------------
// Agreement pop-up

void TFrame_Prenotazione_Aggiungi_Phone::Convenzione_PopupMostra() {
    if (crConvenzione->isVisible()) Convenzione_PopupNascondi();
    // The pop-up is prepared with the price list id the booking has now, so it opens on the
    // current choice.
    FView_Convenzione_PopupContent->Prepare(FDocumento->PO_InEditazione()->ListinoId());
    FPaginaVisualizzata = TPaginaQualeEnum::pqPopupConvenzione;
    SfondoOpaco_Mostra();
    // Above the agreement row, its middle on the row's middle, kept inside the wizard.
    const QWidget* ancora = FView_Totals->rConvenzione;
    const QPoint alto = ancora->mapTo(this, QPoint(0, 0));
    int x = alto.x() + ancora->width() / 2 - crConvenzione->width() / 2;
    int y = alto.y() - crConvenzione->height() + 10;
    // Keeps 4 pixels free at the edges: in a frame 816 wide the 400 pixel pop-up can have x from 4
    // to 412. The inner max matters in a small window, where the upper limit would fall below 4
    // and std::clamp has no defined result with limits in reverse order.
    x = std::clamp(x, 4, std::max(4, width() - crConvenzione->width() - 4));
    y = std::clamp(y, 4, std::max(4, height() - crConvenzione->height() - 4));
    crConvenzione->move(x, y);
    crConvenzione->raise();
    crConvenzione->show();
}

void TFrame_Prenotazione_Aggiungi_Phone::Convenzione_PopupNascondi() {
    crConvenzione->hide();
    if (FPaginaVisualizzata == TPaginaQualeEnum::pqPopupConvenzione) FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
    SfondoOpaco_Nascondi();
}

// Selected stores the chosen agreement, Deselect stores an empty id, and None leaves the booking
// as it is. For the first two the rows and totals are redone before the pop-up closes, because the
// agreement affects both.
void TFrame_Prenotazione_Aggiungi_Phone::Convenzione_Chiusa(int a_risultato, const QString& a_convenzioneId) {
    const auto r = TSelezionaConvenzioneModalResult(a_risultato);
    if (r == TSelezionaConvenzioneModalResult::scmr_Selected) FDocumento->Convenzione_Imposta(a_convenzioneId);
    if (r == TSelezionaConvenzioneModalResult::scmr_Deselect) FDocumento->Convenzione_Imposta(QString());
    if (r != TSelezionaConvenzioneModalResult::scmr_None) {
        AcquistiRighe_Aggiorna(true);
        ViewTotals_Aggiorna();
    }
    Convenzione_PopupNascondi();
}

// ---------------------------------------------------------------------------------------------
// Options menu and booking state

void TFrame_Prenotazione_Aggiungi_Phone::MostraMenuADiscesa() {
    FPaginaVisualizzata = TPaginaQualeEnum::pqMenuADiscesa;
    SfondoOpaco_Mostra();
    {
        // The tick just mirrors that the menu is open, whoever opened it, so it is set without
        // sending signals.
        const QSignalBlocker b(sbtnMenuADiscesa);
        sbtnMenuADiscesa->setChecked(true);
    }
    crMenuADiscesa->adjustSize();
    // The lower right corner of the button in the frame's coordinates. The menu is aligned to it
    // on the right: a corner at x = 700 puts the 260 wide menu at 440, and one at 200 would give
    // -60, which the limit turns into 4.
    const QPoint sotto = sbtnMenuADiscesa->mapTo(this, QPoint(sbtnMenuADiscesa->width(), sbtnMenuADiscesa->height()));
    crMenuADiscesa->move(std::max(4, sotto.x() - crMenuADiscesa->width()), sotto.y() + 4);
    crMenuADiscesa->raise();
    crMenuADiscesa->show();
    // The button stays over the dimming layer, so that a second tap closes the menu.
    rToolbarTop->raise();
    // Raising the toolbar put it above the menu too, so the menu is raised once more.
    crMenuADiscesa->raise();
}

// The button is unticked in any case, but an already hidden menu ends the method there: the
// dimming layer may by then belong to another overlay.
void TFrame_Prenotazione_Aggiungi_Phone::NascondiMenuADiscesa() {
    if (FPaginaVisualizzata == TPaginaQualeEnum::pqMenuADiscesa) FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
    {
        const QSignalBlocker b(sbtnMenuADiscesa);
        sbtnMenuADiscesa->setChecked(false);
    }
    if (crMenuADiscesa->isHidden()) return;
    crMenuADiscesa->hide();
    SfondoOpaco_Nascondi();
}

TFrame_Stampa_Ricevuta_Opzioni* TFrame_Prenotazione_Aggiungi_Phone::ViewStampaRicevutaCfg() const {
    return FView_StampaRicevutaCfg.data();
}

// Closes the menu and, after a short delay, lays the print settings over the whole frame. The
// settings view is created once and prepared again at each opening.
void TFrame_Prenotazione_Aggiungi_Phone::sbtnPrintCfgClick() {
    NascondiMenuADiscesa();
    TTimerOneShot::Start(70, this, [this] {
        if (!FView_StampaRicevutaCfg) {
            FView_StampaRicevutaCfg = new TFrame_Stampa_Ricevuta_Opzioni(this);
            // The closing callback can arrive when the frame or the settings view has already been
            // destroyed; both pointers then read as null and the callback does nothing.
            QPointer<TFrame_Prenotazione_Aggiungi_Phone> self(this);
            QPointer<TFrame_Stampa_Ricevuta_Opzioni> vista = FView_StampaRicevutaCfg;
            FView_StampaRicevutaCfg->SetOnClose([self, vista](QWidget*, bool) {
                if (!self || !vista) return;
                vista->lower();
                vista->hide();
                if (self->FPaginaVisualizzata == TPaginaQualeEnum::pqStampaRicevutaCfg)
                    self->FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
                // The settings may have changed while the view was open, so the print availability
                // and the button hints are worked out again.
                self->Stampa_AggiornaDisponibilita();
            });
        }
        FPaginaVisualizzata = TPaginaQualeEnum::pqStampaRicevutaCfg;
        FView_StampaRicevutaCfg->setGeometry(rect());
        FView_StampaRicevutaCfg->raise();
        FView_StampaRicevutaCfg->show();
        FView_StampaRicevutaCfg->Prepara();
    });
}

void TFrame_Prenotazione_Aggiungi_Phone::StampaSiNo_Aggiorna() {
    txtStampa->setText(FStampaSiNo_Stato ? u"Si"_s : u"No"_s);
    txtStampa->setStyleSheet(FStampaSiNo_Stato ? u"color: #1E90FF;"_s : u"color: #C0C0C0;"_s);
}

void TFrame_Prenotazione_Aggiungi_Phone::BookingState_Spunta(int32_t a_codice) {
    // Without the block each tick set here would come back as itemChanged and be taken for a
    // choice by the user.
    const QSignalBlocker b(lbBookingState);
    for (int i = 0; i < lbBookingState->count(); ++i) {
        QListWidgetItem* it = lbBookingState->item(i);
        it->setCheckState(it->data(Qt::UserRole).toInt() == a_codice ? Qt::Checked : Qt::Unchecked);
    }
}

// Treats the list as a single choice. Ticking the row with code 3 stores POTipo_Occupazione, then
// the ticks are rewritten so that just row 3 has one. The flag ignores further changes until the
// menu closes 120 ms later.
void TFrame_Prenotazione_Aggiungi_Phone::lbBookingStateChangeCheck(QListWidgetItem* a_item) {
    if (!a_item || FPOStatoRowClick_InCorso) return;
    const QVariant codice = a_item->data(Qt::UserRole);
    if (!codice.isValid()) return;
    FPOStatoRowClick_InCorso = true;
    try {
        FDocumento->POStato_SelezionatoNellaUI = StatoDaCodice(codice.toInt());
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
    }
    // Only the chosen row stays ticked, even when the tap took its tick away.
    BookingState_Spunta(CodiceDaStato(FDocumento->POStato_SelezionatoNellaUI));
    const int uso = FUso;
    // The flag is released in any case, or no state could be chosen again; the menu is closed just
    // if the frame still serves the same use, so that a menu opened in a later one is not shut.
    TTimerOneShot::Start(120, this, [this, uso] {
        FPOStatoRowClick_InCorso = false;
        if (uso == FUso) NascondiMenuADiscesa();
    });
}

// ---------------------------------------------------------------------------------------------
// Pages over the wizard, dimming layer, wait box, buttons

void TFrame_Prenotazione_Aggiungi_Phone::PaginaCorrente_Nascondi() {
    NascondiMenuADiscesa();
    if (crConvenzione->isVisible()) Convenzione_PopupNascondi();
    Popup_Nascondi();
    // Here the keypad vanishes at once, without the slide of View_PriceToOrder_Hide, because the
    // frame is being reset or closed and no timer should be left pending.
    if (FView_PriceToOrder_Visible) {
        FView_PriceToOrder_Visible = false;
        if (FView_PriceToOrder) FView_PriceToOrder->hide();
    }
    FPaginaVisualizzata = TPaginaQualeEnum::pqMain;
    SfondoOpaco_Nascondi();
}

// Raises the layer above all its siblings, so whoever shows an overlay has to raise its own widget
// after this call, or it would end up under the dimming.
void TFrame_Prenotazione_Aggiungi_Phone::SfondoOpaco_Mostra() {
    FRectangleOpaque->setGeometry(rect());
    FRectangleOpaque->raise();
    FRectangleOpaque->show();
}

// The layer keeps no count of its users: one call removes it whoever showed it. That is why the
// hide methods check whether their own overlay was open before calling this.
void TFrame_Prenotazione_Aggiungi_Phone::SfondoOpaco_Nascondi() {
    FRectangleOpaque->hide();
    FRectangleOpaque->lower();
    FRectangleOpaque->setGeometry(-1, -1, 1, 1);
}

// isHidden tells whether the layer itself was hidden; isVisible would also be false whenever the
// frame or its window is not on screen.
bool TFrame_Prenotazione_Aggiungi_Phone::SfondoOpacoVisibile() const { return !FRectangleOpaque->isHidden(); }

// A tap beside an overlay closes the menu, or else the agreement and the row or package pop-up.
// The keypad and the customer list are not closed from here.
void TFrame_Prenotazione_Aggiungi_Phone::SfondoOpaco_Click() {
    if (!rWait->isHidden()) return;  // the wait box is not dismissed by a tap
    if (!crMenuADiscesa->isHidden()) {
        NascondiMenuADiscesa();
        return;
    }
    if (!crConvenzione->isHidden()) Convenzione_PopupNascondi();
    Popup_Nascondi();
}

// Presses on the dimming layer end here: returning true stops their further handling, so nothing
// under the layer reacts to them.
bool TFrame_Prenotazione_Aggiungi_Phone::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == FRectangleOpaque && a_event->type() == QEvent::MouseButtonPress) {
        (void)TUIExceptionGuard::Esegui(objectName(), [this] { SfondoOpaco_Click(); });
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Records why the wizard is held: 0 means free, and another value disables saving. Numbers above 4
// are ignored and leave the current reason in place. Cancelling, for instance, goes through 1, 2
// and 3, or returns to 0 when the user stays.
void TFrame_Prenotazione_Aggiungi_Phone::UI_Abilita(int32_t a_motivo) {
    CheckMainThread();
    if (a_motivo > 4) return;
    FUI_Motivo = a_motivo;
    UI_AbilitaSalva();
}

// The saves go on only while nothing else holds them and no money would turn negative.
void TFrame_Prenotazione_Aggiungi_Phone::UI_AbilitaSalva() {
    // Both conditions are looked at together, so freeing the wizard does not enable saving while
    // an amount still needs correcting, nor the other way round. The cancel button is not in the
    // list below, so the user can still leave.
    const bool abilita = FUI_Motivo == 0 && FDenaroDaCorreggere.isEmpty();
    for (QPushButton* b : {sbtnToolbarTop_SaveAndClose, sbtnSalvaEStampa, sbtnStampaRicevuta, sbtPrintRecepit_NoNum,
                           sbtn_Save_and_PrintTicket_Num, sbtn_Save_and_PrintTicket_NoNum})
        b->setEnabled(abilita);
}

// Fits the overlays to the frame after a resize and at the end of the opening. Hidden full-size
// layers are skipped, since stretching them would undo their parking; they get their size when
// shown.
void TFrame_Prenotazione_Aggiungi_Phone::PosizionaSovrapposti() {
    if (!FRectangleOpaque->isHidden()) FRectangleOpaque->setGeometry(rect());
    rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
    if (FView_PriceToOrder && FView_PriceToOrder_Visible)
        FView_PriceToOrder->move((width() - FView_PriceToOrder->width()) / 2,
                                 std::max(0, (height() - FView_PriceToOrder->height()) / 2));
    if (FView_HtmlPrint) FView_HtmlPrint->setGeometry(rect());
    Popup_Posiziona();
    if (FView_Spiaggia && !FView_Spiaggia->isHidden()) FView_Spiaggia->setGeometry(rect());
    if (!rAnimationBack->isHidden()) rAnimationBack->setGeometry(rect());
}

void TFrame_Prenotazione_Aggiungi_Phone::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    PosizionaSovrapposti();
}

// The layer goes up first and the box is raised after it, otherwise the dimming would cover the
// box.
void TFrame_Prenotazione_Aggiungi_Phone::MostraAttesa(const QString&) {
    SfondoOpaco_Mostra();
    PosizionaSovrapposti();
    rWait->raise();
    rWait->show();
}

// Does nothing when the box is not shown, so a call made as a precaution does not remove the
// dimming from an open pop-up.
void TFrame_Prenotazione_Aggiungi_Phone::NascondiAttesa() {
    if (rWait->isHidden()) return;
    rWait->hide();
    SfondoOpaco_Nascondi();
}

bool TFrame_Prenotazione_Aggiungi_Phone::AttesaVisibile() const { return !rWait->isHidden(); }

// Collects what the pages still hold before the booking is saved. Ending the edit and storing the
// visible step come first; the guest name is read last, because the customer step may have just
// written that edit.
void TFrame_Prenotazione_Aggiungi_Phone::SalvaPaginaCorrenteNelModello() {
    if (edtGuestName->hasFocus()) edtGuestName->clearFocus();
    // The step on show goes into the booking (the customer step also writes the name edit).
    FPassiCliente->SalvaPassiNelModello(Frame_AggiungiPrenotazione_Scheda(tc, tiCliente, tiNumeroPersone, tc->currentIndex()));
    FDocumento->ImpostaNomeOspite(edtGuestName->text());
}

// Copies the typed name to the document as it changes. It is skipped while the reset clears the
// edit or while the customer steps write it themselves, as those changes are not typed by the
// user.
void TFrame_Prenotazione_Aggiungi_Phone::edtGuestNameChangeTracking(const QString& a_testo) {
    if (FEditGuestName_Ignore || FPassiCliente->IgnoraEditNome()) return;
    FDocumento->ImpostaNomeOspite(a_testo);
}

// ---------------------------------------------------------------------------------------------
// Save, cancel, close

void TFrame_Prenotazione_Aggiungi_Phone::Salva_Avvia() {
    // Common start of the saves. Callers set FSalva_StampaRiepilogo and FSalva_StampaRicevuta
    // beforehand, because Booking_PrintTicket_Check reads them once the booking is stored. Errors
    // raised on starting become a message.
    try {
        FSalva->SalvaPO();
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
    }
}

// Quick save. A tap is dropped while an earlier one waits on its timer or a save is running, so a
// double tap does not store the booking twice.
void TFrame_Prenotazione_Aggiungi_Phone::sbtnToolbarTop_SaveAndCloseClick() {
    if (FToolbarTop_BtnSaveAndClose_ClickTimerExecuting || FSalva->SalvaInCorso()) return;
    FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        if (QWidget* w = focusWidget()) w->clearFocus();
        // The switch in the options menu decides whether the summary is printed; a receipt request
        // left from an earlier attempt is cancelled.
        FSalva_StampaRiepilogo = FStampaSiNo_Stato;
        FSalva_StampaRicevuta = TStampaRicevuteCome::src_NonStampare;
        Salva_Avvia();
        FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = false;
    });
}

void TFrame_Prenotazione_Aggiungi_Phone::sbtnSalvaEStampaClick() {
    if (FSalva->SalvaInCorso()) return;
    FSalva_StampaRiepilogo = true;
    FSalva_StampaRicevuta = TStampaRicevuteCome::src_NonStampare;
    Salva_Avvia();
}

// The ticket printer is checked before saving: if it cannot be used the user gets the reason and
// the booking is not stored, so there is no saved booking without its requested ticket.
void TFrame_Prenotazione_Aggiungi_Phone::SalvaEStampaTicket(TStampaRicevuteCome a_richiesta) {
    if (FSalva->SalvaInCorso()) return;
    QString testo;
    if (!TAggiungiPO_Stampa::StampanteTicket_Verifica(testo)) {
        Messaggio(TAggiungiPO_Stampa::MessaggioTicketNonUsabile(testo));
        return;
    }
    FSalva_StampaRiepilogo = false;
    FSalva_StampaRicevuta = a_richiesta;
    Salva_Avvia();
}

// As with the ticket, the page printer is checked before anything is saved. With no configuration
// file the second test is not run, danno stays empty and the general message appears; when the
// second test gives a reason, the message says that the booking was not registered and adds that
// reason.
void TFrame_Prenotazione_Aggiungi_Phone::SalvaEStampaRicevuta(TStampaRicevuteCome a_richiesta) {
    CheckMainThread();
    if (FSalva->SalvaInCorso()) return;
    // The existence check comes first: the mode check writes a default file when there is none.
    QString danno;
    if (!TStampaRicevuta_Cfg_LocalFileHelper::FileExists() || !TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare(&danno)) {
        // A configuration that does not read is named with its reason, not taken for a printer never configured.
        Messaggio(danno.isEmpty() ? TAggiungiPO_Stampa::MessaggioPaginaNonUsabile() : u"La prenotazione non è stata registrata.\n\n"_s + danno);
        return;
    }
    FSalva_StampaRiepilogo = false;
    FSalva_StampaRicevuta = a_richiesta;
    Salva_Avvia();
}

// Leaves without saving, after a short delay that drops repeated taps. A new booking asks for
// confirmation; the other modes close straight away.
void TFrame_Prenotazione_Aggiungi_Phone::sbtnToolbarTop_CancelAndCloseClick() {
    if (FToolbarTop_BtnCancelAndClose_ClickTimerExecuting || FSalva->SalvaInCorso()) return;
    FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = false;
        if (QWidget* w = focusWidget()) w->clearFocus();
        FPulsanteAnnulla_InCorso = true;
        UI_Abilita(1);
        if (FDocumento->Modo != TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione) {
            UI_Abilita(3);
            DoClose(false);
            return;
        }
        UI_Abilita(2);
        auto d = TDialogService::Get();
        // Without a dialog service the question cannot be asked and counts as a no: the wizard
        // stays open and nothing typed is lost.
        if (d && d->ChiediSiNo(TTraduci::Id(394))) {
            UI_Abilita(3);
            DoClose(false);
            return;
        }
        UI_Abilita(0);
        FPulsanteAnnulla_InCorso = false;
    });
}

// Reports the end of the wizard once, after 60 ms; further calls are dropped until the flag is
// cleared by a print or a new use. If the frame is reopened during the delay, the number differs
// and the old closing is not reported for the new booking.
void TFrame_Prenotazione_Aggiungi_Phone::DoClose(bool a_salvata) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    const int uso = FUso;
    TTimerOneShot::Start(60, this, [this, uso, a_salvata] {
        if (uso != FUso) return;
        // Calls a copy, so the function stays alive until it returns even if the owner clears or
        // replaces FOnCloseProc from inside it.
        if (auto p = FOnCloseProc) p(a_salvata);
    });
}

// The host window is closing the wizard: the overlays are dropped and the end is reported as not
// saved, without the confirmation asked by the cancel button.
void TFrame_Prenotazione_Aggiungi_Phone::PremutoPulsanteChiudiNellaFormParent() {
    if (QWidget* w = focusWidget()) w->clearFocus();
    PaginaCorrente_Nascondi();
    NascondiAttesa();
    DoClose(false);
}

std::unique_ptr<TPrenotazione> TFrame_Prenotazione_Aggiungi_Phone::TakeSavedBooking() { return FSalva->TakeSavedBooking(); }

// ---------------------------------------------------------------------------------------------
// Prints after the save

void TFrame_Prenotazione_Aggiungi_Phone::Stampa_AggiornaDisponibilita() {
    const TAggiungiPO_Stampa_Disponibilita d = TAggiungiPO_Stampa::Stampa_AggiornaDisponibilita();
    FStampa_DisabilitatoPerche = d.Perche;
    FStampa_Disabilitato = d.Disponibile;
    sbtnStampaRicevuta->setToolTip(d.Hint_Num);
    sbtPrintRecepit_NoNum->setToolTip(d.Hint_NoNum);
}

// Asked by the save once the booking is stored. True means that a print was started and the frame
// will close itself when it ends; false means that no print was requested.
bool TFrame_Prenotazione_Aggiungi_Phone::Booking_PrintTicket_Check(const TPrenotazione& a_booking) {
    // The wizard closes after the print.
    FChiusuraInCorso = false;
    if (FSalva_StampaRiepilogo) {
        // The print works on its own copy, since a_booking is just lent for this call and the
        // summary stays open after it.
        FPO_PerStampa = a_booking.DeepClone();
        StampaRiepilogo();
        return true;
    }
    switch (FSalva_StampaRicevuta) {
        case TStampaRicevuteCome::src_Ticket_Num:
        case TStampaRicevuteCome::src_Ticket_NoNum:
        case TStampaRicevuteCome::src_Page_Num:
        case TStampaRicevuteCome::src_Page_NoNum:
            Booking_PrintTicketOPagina(a_booking);
            return true;
        case TStampaRicevuteCome::src_NonStampare:
            break;
    }
    return false;
}

void TFrame_Prenotazione_Aggiungi_Phone::StampaRiepilogo() {
    // One summary at a time: a second request while it is open is ignored. The flag is lowered
    // when the view closes.
    if (FView_HtmlPrint_IsVisible) return;
    FView_HtmlPrint_IsVisible = true;
    if (!FView_HtmlPrint) {
        FView_HtmlPrint = new TFrame_HtmlBrowser_Stampa(this);
        // The summary view is thrown away at each closing and built anew for the next print. The
        // pass helper is cleared first because it points to a rectangle inside this view; deletion
        // is deferred because the view is still running this callback.
        FView_HtmlPrint->FOnClose = [this] {
            if (FPass) FPass->QRCode_Clear();
            if (FPass) FPass->FRectangleQRCode = nullptr;
            if (FView_HtmlPrint) {
                FView_HtmlPrint->PrimaDiChiamareFree();
                FView_HtmlPrint->hide();
                FView_HtmlPrint->deleteLater();
                FView_HtmlPrint = nullptr;
            }
            FView_HtmlPrint_IsVisible = false;
            DoClose(true);
        };
    }
    FView_HtmlPrint->setGeometry(rect());
    FView_HtmlPrint->raise();
    FView_HtmlPrint->show();
    FView_HtmlPrint->Prepara(FPO_PerStampa.get());
    // Beside the summary, the customer's pass of the booking just saved.
    if (!FPass) FPass = std::make_unique<TAggiungiPrenotazione_QRCode_Helper>();
    FPass->FRectangleQRCode = FView_HtmlPrint->RettangoloPass();
    // The pass area is shown just when a code was drawn for this booking; otherwise its space
    // stays hidden.
    FView_HtmlPrint->RettangoloPass()->setVisible(FPass->QRCode_Draw(FPO_PerStampa.get()));
}

void TFrame_Prenotazione_Aggiungi_Phone::Booking_PrintTicketOPagina(const TPrenotazione& a_booking) {
    // Held in a member, since the printing gets a bare pointer and answers through a callback,
    // possibly after this method has returned.
    FPO_PerStampa = a_booking.DeepClone();
    const TStampaRicevuteCome richiesta = FSalva_StampaRicevuta;
    // The request is used up here, so that it does not carry over to a later save; richiesta keeps
    // it for this print.
    FSalva_StampaRicevuta = TStampaRicevuteCome::src_NonStampare;
    MostraAttesa(u"Stampa in corso.."_s);
    const int uso = FUso;
    TAggiungiPO_Stampa::Stampa(FPO_PerStampa.get(), richiesta, this, [this, uso](bool a_stampata, const QString& a_messaggio) {
        // An answer for an earlier use must neither hide the wait box nor close the wizard of the
        // booking now being edited.
        if (uso != FUso) return;
        NascondiAttesa();
        // A failed print is explained but still closes as saved, because the booking was stored
        // before printing began.
        if (!a_stampata) Messaggio(a_messaggio);
        DoClose(true);
    });
}

// ---------------------------------------------------------------------------------------------
// View lifecycle

void TFrame_Prenotazione_Aggiungi_Phone::PreparaPerAnimazioneDiIngresso() {
    // For the opening animation the pages are replaced by a plain background that fills the frame.
    // AnimazioneDiIngressoTerminata must follow, or the pages stay hidden.
    rAnimationBack->setGeometry(rect());
    rAnimationBack->lower();
    rAnimationBack->show();
    {
        const QSignalBlocker b(tc);
        tc->setCurrentWidget(tiPOS);
    }
    lyScheda->hide();
}

void TFrame_Prenotazione_Aggiungi_Phone::AnimazioneDiIngressoTerminata() {
    // Brings the pages back and parks the background again. The overlays are placed afresh, as the
    // frame may have changed size while moving.
    rAnimationBack->hide();
    rAnimationBack->setGeometry(-2, -2, 1, 1);
    lyScheda->show();
    PosizionaSovrapposti();
}

void TFrame_Prenotazione_Aggiungi_Phone::PreparaPerAnimazioneDiUscita() {
    // Ends a running edit before the frame slides away, so the text is settled and no cursor is
    // left in a disappearing field.
    if (edtGuestName->hasFocus()) edtGuestName->clearFocus();
    if (QWidget* w = focusWidget()) w->clearFocus();
}

// Cuts the ties to the outside before destruction. The closing callback goes first, so that
// nothing done by the steps below can still reach the owner through it. Several views are made at
// first use, hence the null tests; the destructor runs this too, so it has to bear being called
// twice.
void TFrame_Prenotazione_Aggiungi_Phone::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    if (FPassiCliente) FPassiCliente->PrimaDiChiamareFree();
    if (FRigheView) FRigheView->PrimaDiChiamareFree();
    if (FView_Totals) FView_Totals->PrimaDiChiamareFree();
    if (FView_PriceToOrder) FView_PriceToOrder->PrimaDiChiamareFree();
    if (FView_Convenzione_PopupContent) FView_Convenzione_PopupContent->PrimaDiChiamareFree();
    if (FView_HtmlPrint) FView_HtmlPrint->PrimaDiChiamareFree();
    if (FView_RigaPopup) FView_RigaPopup->PrimaDiChiamareFree();
    if (FView_PacchettoPopup) FView_PacchettoPopup->PrimaDiChiamareFree();
    if (FView_Spiaggia) FView_Spiaggia->SetOnCloseProc(nullptr);
    if (FLetturaStagionale) FLetturaStagionale->Reset();
}
