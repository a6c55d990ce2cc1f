/*
 * Runs the choice of a beach spot: toolbar, beach and date popups, and a map that receives the
 * free days of its cells from a start date. ImpostaDati takes the input, Apertura builds the map,
 * and CalcolaDict_AggiornaDisegno counts the days on a pool thread and hands them to
 * CalcolaDict_Fine on the UI thread. A tapped cell is read the same way and opens the stay panel,
 * whose result leaves through FOnCloseProc. FUso numbers the uses of the frame: delayed or
 * background work carries the number it started with and is dropped when it no longer matches.
 */
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QColor>
#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"
#include "UI/Kit/Frame_SelezionaSpiaggia_ListBox_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;
using TFunzione = TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum;
using TRegole = TSelezionaPosto_Regole;

namespace Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit {
namespace {
// The rules are bound to the object name by a #name selector, so they style this panel alone. A
// bare declaration would also reach the labels and buttons inside it.
QWidget* Riquadro(QWidget* a_parent, const QString& a_nome, const QString& a_css) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(a_nome);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(u"#"_s + a_nome + u"{"_s + a_css + u"}"_s);
    return w;
}
// HexRgb leaves the alpha out: 0x80FF4500 becomes #ff4500.
QString Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb).name(QColor::HexRgb); }
}  // namespace
}  // namespace Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit

using namespace Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit;
using TFrame = TFrame_POS_SelezionaPostoSpiaggia_v05feb2017;

// Just three widgets take part in the root layout: the two bars and the map's host. The cover, the
// sheet, the popups and the wait box are siblings without a layout place, so their position and
// stacking are set by hand wherever they are shown.
TFrame::TFrame_POS_SelezionaPostoSpiaggia_v05feb2017(QWidget* AOwner) : QWidget(AOwner) {
    resize(628, 616);
    setObjectName(u"Frame_POS_SelezionaPostoSpiaggia"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    QWidget* rToolbarTop = Riquadro(this, u"rToolbarTop"_s, u"background:#FFFFFF;border-bottom:2px solid #2E8B57;"_s);
    rToolbarTop->setFixedHeight(49);
    auto* lt = new QHBoxLayout(rToolbarTop);
    lt->setContentsMargins(8, 0, 8, 0);
    sbtnToolbarTop_Cancel = new QPushButton(u"Annulla"_s, rToolbarTop);
    sbtnToolbarTop_Cancel->setFlat(true);
    sbtnToolbarTop_Cancel->setStyleSheet(u"QPushButton{color:#FF4500;font-size:15px;}"_s);
    lblToolbarTitle = new QLabel(rToolbarTop);
    lblToolbarTitle->setAlignment(Qt::AlignCenter);
    QFont ft = lblToolbarTitle->font();
    ft.setPointSize(13);
    ft.setBold(true);
    lblToolbarTitle->setFont(ft);
    lt->addWidget(sbtnToolbarTop_Cancel);
    lt->addWidget(lblToolbarTitle, 1);
    // An empty space as wide as the cancel button balances it on the right, which keeps the title
    // centred in the bar.
    lt->addSpacing(sbtnToolbarTop_Cancel->sizeHint().width());
    root->addWidget(rToolbarTop);

    QWidget* rActions = Riquadro(this, u"rToolbarTop_Actions"_s, u"background:#F6F6F6;border-bottom:2px solid #2E8B57;"_s);
    rActions->setFixedHeight(64);
    auto* la = new QHBoxLayout(rActions);
    la->setContentsMargins(8, 4, 8, 4);
    sbtnPopupSelectBeach = new QPushButton(u"Seleziona spiaggia.."_s, rActions);
    sbtnPopupSelectBeach->setFixedWidth(134);
    sbtnPopupSelectBeach->setMinimumHeight(48);
    sbtnPopupSelectBeach->setStyleSheet(u"QPushButton{color:#228B22;font-size:13px;}"_s);
    sbtnPopupSelectStartDate = new QPushButton(rActions);
    sbtnPopupSelectStartDate->setFixedWidth(187);
    sbtnPopupSelectStartDate->setMinimumHeight(48);
    auto* lsd = new QHBoxLayout(sbtnPopupSelectStartDate);
    lsd->setContentsMargins(4, 2, 4, 2);
    auto* imgBtnSelectStartDate = new QLabel(sbtnPopupSelectStartDate);
    imgBtnSelectStartDate->setFixedSize(37, 39);
    // The icon and the text lie on top of the button, so without this attribute they would take
    // the clicks meant for it.
    imgBtnSelectStartDate->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With no image the label stays empty but keeps its fixed size, so the text beside it doesn't
    // shift.
    if (const QImage* img = TFrame_IMMAGINI::GetInstance()->GetBitmap(TImmagineId::iid_calendario_uno_verde))
        imgBtnSelectStartDate->setPixmap(QPixmap::fromImage(img->scaled(37, 39, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    txtBtnSelectStartDate = new QLabel(sbtnPopupSelectStartDate);
    txtBtnSelectStartDate->setAttribute(Qt::WA_TransparentForMouseEvents);
    lsd->addWidget(imgBtnSelectStartDate);
    lsd->addWidget(txtBtnSelectStartDate, 1);
    txtInfo = new QLabel(rActions);
    txtInfo->setWordWrap(true);
    txtInfo->setStyleSheet(u"QLabel{color:#252525;font-size:12px;}"_s);
    txtInfo->setContentsMargins(36, 0, 12, 0);
    la->addWidget(sbtnPopupSelectBeach);
    la->addWidget(sbtnPopupSelectStartDate);
    la->addWidget(txtInfo, 1);
    root->addWidget(rActions);

    lySpiaggia = new QWidget(this);
    lySpiaggia->setObjectName(u"lySpiaggia"_s);
    auto* ls = new QVBoxLayout(lySpiaggia);
    ls->setContentsMargins(0, 0, 0, 0);
    root->addWidget(lySpiaggia, 1);
    rSpiaggiaNonVisibile = Riquadro(this, u"rSpiaggiaNonVisibile"_s, u"background:#6C6C6C;"_s);

    // Spread over the whole frame while a popup, the panel or the wait box is open, it keeps
    // clicks from reaching the buttons and the map below.
    rOpaqueScreen = Riquadro(this, u"rOpaqueScreen"_s, u"background:rgba(68,85,68,68);"_s);
    rOpaqueScreen->hide();

    PopupSelezionaSpiaggia = Riquadro(this, u"PopupSelezionaSpiaggia"_s,
                                      u"background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #C1C1C1,stop:1 #E3E3E3);border-radius:4px;"_s);
    PopupSelezionaSpiaggia->resize(201, 249);
    auto* lp = new QVBoxLayout(PopupSelezionaSpiaggia);
    lp->setContentsMargins(8, 16, 8, 8);
    PopupSelezionaSpiaggia->hide();

    Popup_SelezionaData = Riquadro(this, u"Popup_SelezionaData"_s,
                                   u"background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #BDBDBD,stop:1 #F2F2F2);border-radius:4px;"_s);
    Popup_SelezionaData->resize(321, 409);
    auto* ld = new QVBoxLayout(Popup_SelezionaData);
    ld->setContentsMargins(8, 8, 8, 8);
    txtPopup_SelezionaData_Title = new QLabel(Popup_SelezionaData);
    txtPopup_SelezionaData_Title->setFixedHeight(50);
    txtPopup_SelezionaData_Title->setAlignment(Qt::AlignCenter);
    txtPopup_SelezionaData_Title->setWordWrap(true);
    Calendar1 = new QCalendarWidget(Popup_SelezionaData);
    Calendar1->setGridVisible(false);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* lbar = new QHBoxLayout();
    sbtnPopup_SelezionaData_Annulla = new QPushButton(u"Annulla"_s, Popup_SelezionaData);
    sbtnPopup_SelezionaData_Annulla->setStyleSheet(u"QPushButton{color:#FF4500;}"_s);
    sbtnPopup_SelezionaData_OK = new QPushButton(u"OK"_s, Popup_SelezionaData);
    sbtnPopup_SelezionaData_OK->setStyleSheet(u"QPushButton{color:#008000;}"_s);
    lbar->addWidget(sbtnPopup_SelezionaData_Annulla);
    lbar->addStretch();
    lbar->addWidget(sbtnPopup_SelezionaData_OK);
    ld->addWidget(txtPopup_SelezionaData_Title);
    ld->addWidget(Calendar1, 1);
    ld->addLayout(lbar);
    Popup_SelezionaData->hide();

    rWait = Riquadro(this, u"rWait"_s, u"background:white;border-radius:4px;"_s);
    rWait->setFixedSize(281, 121);
    auto* lw = new QVBoxLayout(rWait);
    lw->setContentsMargins(0, 0, 0, 12);
    auto* Text4 = new QLabel(u"Attendere"_s, rWait);
    Text4->setAlignment(Qt::AlignCenter);
    Text4->setFixedHeight(36);
    Text4->setStyleSheet(u"QLabel{background:black;color:white;font-size:15px;border-top-left-radius:4px;border-top-right-radius:4px;}"_s);
    auto* ani = new QLabel(u"…"_s, rWait);
    ani->setAlignment(Qt::AlignCenter);
    ani->setStyleSheet(u"QLabel{color:#1E90FF;font-size:28px;}"_s);
    lw->addWidget(Text4);
    lw->addWidget(ani, 1);
    rWait->hide();

    // Cancelling takes the same way out as saving, but with a record that is left as constructed.
    connect(sbtnToolbarTop_Cancel, &QPushButton::clicked, this, [this] {
        TCalvexa_Prenotazione_AggiungiPosto_Data_Rec vuoto;
        DoOnCloseProc_Timer(vuoto);
    });
    connect(sbtnPopupSelectBeach, &QPushButton::clicked, this, [this] { sbtnPopupSelectBeachClick(); });
    connect(sbtnPopupSelectStartDate, &QPushButton::clicked, this, [this] { sbtnPopupSelectStartDateClick(); });
    // Both calendar buttons end in the same function; "Annulla" passes 0 where "OK" passes the
    // chosen day.
    connect(sbtnPopup_SelezionaData_Annulla, &QPushButton::clicked, this, [this] { Popup_SelezionaData_Chiudi(0); });
    connect(sbtnPopup_SelezionaData_OK, &QPushButton::clicked, this,
            [this] { Popup_SelezionaData_Chiudi(DateOf(DateTimeCore::FromQDate(Calendar1->selectedDate()))); });
    Wait_Nascondi();
}

// Does nothing more when the owner has already called PrimaDiChiamareFree, since that function
// returns at once the second time.
TFrame::~TFrame_POS_SelezionaPostoSpiaggia_v05feb2017() { PrimaDiChiamareFree(); }

void TFrame::Mostra(QWidget* a_w, bool a_si) {
    if (a_w) a_w->setVisible(a_si);
}

// The overlays follow the frame here because no layout moves them. The sheet, the wait box and the
// panel are handled just while visible, as the code that shows them computes their place again.
void TFrame::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (rOpaqueScreen->isVisible()) rOpaqueScreen->setGeometry(rect());
    rSpiaggiaNonVisibile->setGeometry(lySpiaggia->geometry());
    if (rWait->isVisible()) rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
    if (FView_PostoSelezionato_Tablet && FView_PostoSelezionato_Tablet->isVisible()) {
        const int w = std::min(FView_PostoSelezionato_Tablet->width(), width());
        // In a frame of 800 by 600 a panel 400 wide goes to x 200, y 48, with height 504. In a
        // frame 150 high the result would be 54, so the minimum of 100 applies.
        FView_PostoSelezionato_Tablet->setGeometry((width() - w) / 2, 48, w, std::max(100, height() - 96));
    }
}

// A topology supplied to the frame wins over the one in the program's data. The shared pointer
// keeps it alive while the caller reads it, and callers must test it for null.
std::shared_ptr<const TTopologia> TFrame::TopologiaInUso() const {
    if (FTopologiaFornita) return FTopologiaFornita;
    return TCalvexa_TieniDati::Dati()->Topologia;
}

// A missing topology or beach list counts as 0, so the tests for at least one or two beaches fail
// without a separate null check.
int32_t TFrame::NumeroDiSpiagge() const {
    const auto t = TopologiaInUso();
    return t && t->Spiagge() ? t->Spiagge()->Count() : 0;
}

// Returns an empty string when no beach can be proposed; callers treat that as "the user has to
// choose".
QString TFrame::SpiaggiaDaSelezionareAllAvvio() const {
    const auto t = TopologiaInUso();
    const TSpiaggia* s = t && t->Spiagge() ? t->Spiagge()->DeterminaSpiaggiaDaSelezionareAllAvvio() : nullptr;
    return s ? s->Id : QString();
}

// Runs a function later on the UI thread unless the frame has been disposed of or put to another
// use. If FUso is 5 now and ImpostaDati raises it to 6 before the timer fires, the function is
// skipped. A flag it would have cleared then stays set, which is why ImpostaDati clears those
// flags itself. Using the frame as timer context also cancels the call when the frame is
// destroyed.
void TFrame::Deferred(int a_ms, std::function<void()> a_fn) {
    const uint64_t uso = FUso;
    QTimer::singleShot(a_ms, this, [this, uso, fn = std::move(a_fn)] {
        if (FDisposed || uso != FUso) return;
        // An exception must not leave a timer callback and enter Qt's event loop, so it ends as a
        // text in the info line.
        try {
            fn();
        } catch (const std::exception& e) {
            Fallimento(ExceptionMessageText(e));
        }
    });
}

void TFrame::ImpostaDati(TFunzione a_funzione, int32_t AMoveTo_PSSNum, TDateTime a_dataDa, const QString& a_spiaggiaId,
                         std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_lettura,
                         const QString& a_noShow_ignorePOId, TDateTime a_dataIniziale, const QString& ABookingId_Temporary,
                         std::shared_ptr<const TPrenotazione> a_prenotazioneInCostruzione) {
    // 1. Reset: a task or timer of the previous use finds another use and does nothing.
    ++FUso;
    // These flags belong to timers and tasks that the new FUso has just silenced. Left at true
    // they would block the buttons, the calculation or the closing for the whole new use.
    FOnCloseProc_Timer_Executing = false;
    FPopup_Calendar_TimerExecuting = false;
    FPopup_SelezionaSpiaggia_Open_Executing = false;
    FPopup_SelezionaSpiaggia_Close_Executing = false;
    FAggiornaDisegnoTaskExecuting = false;
    // The map exists here if the frame was not released after its last use; its image and
    // occupancy data belong to the previous reading.
    if (FViewSpiaggia) {
        FViewSpiaggia->DeallocaEPulisciImmagine();
        FViewSpiaggia->PulisciDatiDiOccupazione();
    }
    if (FView_PostoSelezionato_Tablet) FView_PostoSelezionato_Tablet->hide();
    FMoveTo = TSelezionaPosto_MoveSource();
    FSpiaggiaId_Ingresso.clear();
    FLetturaStatoSpiaggia_Risultato.reset();
    FPrenotazioneInCostruzione.reset();
    FDict_CellaId_GGLiberi.reset();
    FDict_CellaId_GGOccupati.reset();
    FSelectedSpotParams.reset();
    FSpiaggiaId.clear();
    FStartDate = 0;
    FMinDate_InIngresso = 0;
    // 2.
    FFunzione = a_funzione;
    FMoveTo_PSSNum = AMoveTo_PSSNum;
    FSpiaggiaId_Ingresso = a_spiaggiaId;
    FLetturaStatoSpiaggia_Risultato = std::move(a_lettura);
    FNoShow_IgnorePOId = a_noShow_ignorePOId;
    FBookingId_Temporary = ABookingId_Temporary;
    FPrenotazioneInCostruzione = std::move(a_prenotazioneInCostruzione);
    // 3. The booked spot being moved.
    const auto topologia = TopologiaInUso();
    // Other functions, or a move without booking id or spot number, leave FMoveTo as it was reset
    // above. The result isn't needed, because the title and the panel read FMoveTo itself.
    if (a_funzione == TFunzione::supnsf_SpostaPosto && !a_noShow_ignorePOId.isEmpty() && AMoveTo_PSSNum > 0)
        (void)TRegole::MoveSource(FLetturaStatoSpiaggia_Risultato.get(), topologia.get(), a_noShow_ignorePOId,
                                  AMoveTo_PSSNum, FMoveTo);
    // 4.
    lblToolbarTitle->setText(TRegole::Titolo(a_funzione, FMoveTo));
    // 5.
    if (FSpiaggiaId_Ingresso.isEmpty()) FSpiaggiaId_Ingresso = SpiaggiaDaSelezionareAllAvvio();
    // 6.
    if (FLetturaStatoSpiaggia_Risultato) {
        // The lock covers just the reading of the first observed day and is released at the end of
        // this block.
        TLetturaStatoSpiaggia_Lock lock(FLetturaStatoSpiaggia_Risultato.get());
        FMinDate_InIngresso = FLetturaStatoSpiaggia_Risultato->PeriodiDiOsservazione_GetMinDate();
    }
    // 7.
    FStartDate = TRegole::DataIniziale(a_funzione, a_dataDa, a_dataIniziale, FMinDate_InIngresso, TClock::Today());
    // 8.-10.
    txtInfo->clear();
    // Fallimento may have left the line orange, so the normal colour is put back along with the
    // empty text.
    txtInfo->setStyleSheet(u"QLabel{color:#252525;font-size:12px;}"_s);
    // With a single beach already known there is nothing to choose and the button is hidden. Two
    // beaches, or none to start from, make it visible.
    sbtnPopupSelectBeach->setVisible(NumeroDiSpiagge() >= 2 || FSpiaggiaId_Ingresso.isEmpty());
    MostraTestoData();
    Copertura(true);
    OpaqueScreen_Nascondi();
    Wait_Nascondi();
    if (PopupSelezionaSpiaggia) PopupSelezionaSpiaggia->hide();
    if (Popup_SelezionaData) Popup_SelezionaData->hide();
}

// Popups can't be opened while the frame slides in; Apertura enables the buttons again.
void TFrame::PreparaPerAnimazioneDiIngresso() {
    sbtnPopupSelectBeach->setText(u"Spiaggia"_s);
    sbtnPopupSelectBeach->setEnabled(false);
    sbtnPopupSelectStartDate->setEnabled(false);
}

void TFrame::AnimazioneDiAperturaTerminata() {
    // Going through Deferred means that an error in Apertura is shown in the info line, and that
    // closing the view first cancels the opening.
    Deferred(60, [this] { Apertura(); });
}

// The buttons are enabled before the calculation, which disables them again while it runs. The map
// has to exist by then because the result is drawn on it.
void TFrame::Apertura() {
    sbtnToolbarTop_Cancel->setEnabled(true);
    sbtnPopupSelectBeach->setEnabled(true);
    sbtnPopupSelectStartDate->setEnabled(true);
    Mappa_Setup();
    if (FViewSpiaggia) FViewSpiaggia->show();
    // Without a beach or a date no calculation starts: the grey cover from ImpostaDati stays and
    // the user picks what is missing with the buttons.
    if (!FSpiaggiaId_Ingresso.isEmpty() && FStartDate > 0) {
        CalcolaDict_AggiornaDisegno(FSpiaggiaId_Ingresso, FStartDate);
    } else {
        sbtnPopupSelectStartDate->setEnabled(true);
        sbtnPopupSelectBeach->setEnabled(NumeroDiSpiagge() >= 1);
    }
}

// Creates whatever is missing and resets what is there, so it can be called any number of times.
// Both Apertura and View_Spiaggia_Mostra use it, and after Libera it builds everything anew.
void TFrame::Mappa_Setup() {
    if (!FDisegnoInfo) FDisegnoInfo = std::make_unique<TDisegnaInfo>();
    FDisegnoInfo->FCelleSelezionate->Clear();
    FDisegnoInfo->FMostraGrigliaEditazione = false;
    FDisegnoInfo->FInModalitaEditazione = false;
    // One cell at a time, which matches the selection handler: it reacts to a count of exactly 1.
    FDisegnoInfo->FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::UnaCella;
    FDisegnoInfo->FDeselezionaCelleQuandoClickSuSfondo = true;
    FDisegnoInfo->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
    FDisegnoInfo->FCfg->FVibrazioneCella = false;
    if (!FEditorCS) FEditorCS = std::make_unique<TEditor_ControllerState>();
    // The id is copied before the topology is replaced and then set again, so the current beach
    // doesn't depend on what SetTopologia does with it.
    const QString beach = FEditorCS->FSpiaggiaId;
    FEditorCS->SetTopologia(TopologiaInUso());
    if (!beach.isEmpty()) FEditorCS->SetSpiaggiaId(beach);
    if (!FViewSpiaggia) {
        FViewSpiaggia = new TFrame_Layout_Disegno(lySpiaggia);
        lySpiaggia->layout()->addWidget(FViewSpiaggia);
        // Taps stay off on a new map until View_Spiaggia_Mostra has free days to go with them.
        FViewSpiaggia->FPuoiSelezionareCelle = false;
        FViewSpiaggia->FOnInsiemeDiCelleSelezionateModificato = [this](int32_t a_n) {
            UtenteHaModificatoInsiemeDiCelleSelezionateNelDisegno(a_n);
        };
    }
    // The view is given raw pointers to objects this frame owns. They must outlive it, so Libera
    // deletes the view first.
    FViewSpiaggia->SetEditorControllerState(FEditorCS.get());
    FViewSpiaggia->ImpostaDati(FDisegnoInfo.get());
}

void TFrame::MostraTestoData() {
    // TestoPulsanteData fills this in along with the text, so the style sheet can be built after
    // that call and not before.
    uint32_t colore = 0;
    const QString t =
        TRegole::TestoPulsanteData(TRegole::DataDaMostrare(FStartDate, FMinDate_InIngresso, TClock::Today()), colore);
    txtBtnSelectStartDate->setText(t);
    txtBtnSelectStartDate->setStyleSheet(u"QLabel{font-size:13px;color:"_s + Colore(colore) + u";}"_s);
}

// The grey cover lies over the map's host, which keeps its place in the layout.
void TFrame::Copertura(bool a_si) {
    if (a_si) {
        // Pending layout changes are applied first; otherwise the cover could copy an old geometry
        // of the map's host, for instance before the first showing.
        if (layout()) layout()->activate();
        rSpiaggiaNonVisibile->setGeometry(lySpiaggia->geometry());
        rSpiaggiaNonVisibile->show();
        rSpiaggiaNonVisibile->raise();
        if (FViewSpiaggia) {
            FViewSpiaggia->hide();
            // The map's image isn't needed under the cover, so it is released;
            // View_Spiaggia_Mostra draws it again before the cover goes.
            FViewSpiaggia->DeallocaEPulisciImmagine();
        }
    } else {
        rSpiaggiaNonVisibile->hide();
    }
}

// These queries rely on isVisible, which is false as long as the frame itself is not on screen,
// even for a part that was shown.
bool TFrame::AttesaVisibile() const { return rWait->isVisible(); }
bool TFrame::FoglioVisibile() const { return rOpaqueScreen->isVisible(); }
bool TFrame::CoperturaVisibile() const { return rSpiaggiaNonVisibile->isVisible(); }
bool TFrame::PopupSpiaggiaAperto() const { return PopupSelezionaSpiaggia->isVisible(); }
bool TFrame::PopupDataAperto() const { return Popup_SelezionaData->isVisible(); }

// In a move, the booked spot that moves: only it is left out of the booking's days.
int32_t TFrame::PostoCheSiSposta() const { return FFunzione == TFunzione::supnsf_SpostaPosto ? FMoveTo_PSSNum : 0; }

// Starts the count of free days for one beach from one day. A request made while another is
// running is dropped, not queued. From here to CalcolaDict_Fine or Fallimento the buttons are
// disabled and the wait box is up; both of those ends must undo this.
void TFrame::CalcolaDict_AggiornaDisegno(const QString& a_spiaggiaId, TDateTime a_data) {
    if (FAggiornaDisegnoTaskExecuting || FDisposed) return;
    FAggiornaDisegnoTaskExecuting = true;
    txtInfo->clear();
    sbtnPopupSelectBeach->setEnabled(false);
    sbtnPopupSelectStartDate->setEnabled(false);
    PopupSelezionaSpiaggia->hide();
    Popup_SelezionaData->hide();
    Wait_Mostra();
    const TDateTime start = DateOf(a_data);
    // Fallimento also clears the running flag and the wait box set just above, so returning here
    // leaves the frame usable.
    if (!FLetturaStatoSpiaggia_Risultato || start == 0) {
        Fallimento(!FLetturaStatoSpiaggia_Risultato ? u"Giorni liberi: nessuna lettura della spiaggia."_s
                                                    : u"Giorni liberi: nessuna data iniziale."_s);
        return;
    }
    MostraTestoData();
    Copertura(true);
    // Until the new result arrives there is no current beach. If the count fails it stays empty,
    // and a later choice of date falls back to the beach given at the start. FStartDate keeps its
    // old value until success.
    FSpiaggiaId.clear();
    FDict_CellaId_GGLiberi.reset();
    const uint64_t uso = FUso;
    // The worker gets copies and shared pointers and touches no widget. The guarded pointer is
    // merely carried along and read back on the UI thread, where it is null if the frame has been
    // destroyed.
    QPointer<TFrame> self(this);
    auto lettura = FLetturaStatoSpiaggia_Risultato;
    const QString ignora = FNoShow_IgnorePOId;
    auto aggiunta = FPrenotazioneInCostruzione;
    const int32_t posto = PostoCheSiSposta();
    QThreadPool::globalInstance()->start([self, uso, lettura, a_spiaggiaId, start, ignora, aggiunta, posto]() mutable {
        TCalvexa_TieniDati tieni;
        TSelezionaPosto_GiorniLiberi esito =
            TRegole::CalcolaGiorniLiberi(lettura, a_spiaggiaId, start, ignora, aggiunta.get(), posto);
        // The worker gives up its references before posting, so this task no longer keeps the
        // reading or the booking alive once the UI thread has the result.
        lettura.reset();
        aggiunta.reset();
        // The call is posted to the application object, not to the frame, because the frame may be
        // gone by the time the worker ends.
        QMetaObject::invokeMethod(
            qApp,
            [self, uso, esito = std::move(esito), a_spiaggiaId, start] {
                if (TFrame* f = self.data()) f->CalcolaDict_Fine(uso, esito, a_spiaggiaId, start);
            },
            Qt::QueuedConnection);
    });
}

void TFrame::CalcolaDict_Fine(uint64_t a_uso, const TSelezionaPosto_GiorniLiberi& a_esito, const QString& a_spiaggiaId,
                              TDateTime a_startDate) {
    // An outdated result leaves everything alone, including the running flag, which may by now
    // belong to a calculation of the new use.
    if (FDisposed || a_uso != FUso) return;
    try {
        if (!a_esito.OK) {
            Fallimento(a_esito.ErrorText);
            return;
        }
        // The wait box goes first because hiding it takes the sheet with it. The flag falls last,
        // so no second calculation can start while the map is being drawn; if drawing throws,
        // Fallimento clears it.
        Wait_Nascondi();
        View_Spiaggia_Mostra(a_spiaggiaId, a_esito.GGLiberi, a_esito.GGOccupati, a_startDate);
        sbtnPopupSelectStartDate->setEnabled(true);
        sbtnPopupSelectBeach->setEnabled(NumeroDiSpiagge() >= 1);
        FAggiornaDisegnoTaskExecuting = false;
    } catch (const std::exception& e) {
        Fallimento(ExceptionMessageText(e));
    }
}

// Common end of the failures: it removes the wait box and the sheet, shows the reason and gives
// the controls back. Date and beach need a reading to be of use, so without one just the cancel
// button is enabled.
void TFrame::Fallimento(const QString& a_motivo) {
    Wait_Nascondi();
    OpaqueScreen_Nascondi();
    FAggiornaDisegnoTaskExecuting = false;
    txtInfo->setStyleSheet(u"QLabel{color:#FF4500;font-size:12px;}"_s);
    txtInfo->setText(a_motivo);
    sbtnToolbarTop_Cancel->setEnabled(true);
    sbtnPopupSelectStartDate->setEnabled(FLetturaStatoSpiaggia_Risultato != nullptr);
    sbtnPopupSelectBeach->setEnabled(FLetturaStatoSpiaggia_Risultato && NumeroDiSpiagge() >= 1);
}

// Takes a finished count over as the current state and draws it. Beach, start date and both tables
// are set together here, so what the panel receives later matches the map on screen.
void TFrame::View_Spiaggia_Mostra(const QString& a_spiaggiaId, std::shared_ptr<const QHash<QString, int32_t>> a_liberi,
                                  std::shared_ptr<const QHash<QString, int32_t>> a_occupati, TDateTime a_startDate) {
    if (a_spiaggiaId.isEmpty()) {
        Copertura(true);
        return;
    }
    FSpiaggiaId = a_spiaggiaId;
    FStartDate = a_startDate;
    FDict_CellaId_GGLiberi = std::move(a_liberi);
    FDict_CellaId_GGOccupati = std::move(a_occupati);
    MostraTestoData();
    txtInfo->setStyleSheet(u"QLabel{color:#252525;font-size:12px;}"_s);
    txtInfo->setText(TRegole::TestoInfo(FStartDate));
    // Also empties the selection, so no cell chosen for the previous date or beach remains
    // selected.
    Mappa_Setup();
    // A tap needs a beach, a date, the free days and a reading that succeeded. If one is missing
    // the map is still drawn but its cells can't be chosen.
    FViewSpiaggia->FPuoiSelezionareCelle = !FSpiaggiaId.isEmpty() && FStartDate > 0 && FDict_CellaId_GGLiberi &&
                                           FLetturaStatoSpiaggia_Risultato && FLetturaStatoSpiaggia_Risultato->LetturaOK();
    // The occupancy data and the beach id must both be in place before Disegna, which paints from
    // them.
    FViewSpiaggia->ImpostaDatiDiOccupazione(FSpiaggiaId, FDict_CellaId_GGLiberi, FDict_CellaId_GGOccupati);
    FDisegnoInfo->Clear();
    FEditorCS->SetSpiaggiaId(FSpiaggiaId);
    FViewSpiaggia->Disegna();
    FViewSpiaggia->show();
    // The cover is lifted 40 ms after the map has been drawn and shown; if a new use starts in
    // between, its cover stays.
    Deferred(40, [this] { Copertura(false); });
}

void TFrame::UtenteHaModificatoInsiemeDiCelleSelezionateNelDisegno(int32_t a_count) {
    // A count of 0, as after a deselection, must not open the panel.
    if (a_count != 1 || !FDisegnoInfo) return;
    const QString id = FDisegnoInfo->FCelleSelezionate->GetUltimaCellaId();
    if (id.isEmpty()) return;
    // The id is captured by value, since the selection may change during the 60 ms.
    Deferred(60, [this, id] { View_PostoSelezionato_Show(id); });
}

// Reads the state of the tapped spot on a pool thread and then opens the panel. No wait box blocks
// the map meanwhile, so a second tap is possible and FPostoTask decides: if the first tap took 3
// and the second 4, the answer carrying 3 is dropped.
void TFrame::View_PostoSelezionato_Show(const QString& ASpotId) {
    if (!FLetturaStatoSpiaggia_Risultato) return;
    const uint64_t uso = FUso;
    const uint64_t task = ++FPostoTask;
    QPointer<TFrame> self(this);
    auto lettura = FLetturaStatoSpiaggia_Risultato;
    auto topologia = TopologiaInUso();
    const QString ignora = FNoShow_IgnorePOId, temp = FBookingId_Temporary;
    auto aggiunta = FPrenotazioneInCostruzione;
    const int32_t posto = PostoCheSiSposta();
    QThreadPool::globalInstance()->start([self, uso, task, lettura, topologia, ASpotId, ignora, temp, aggiunta, posto]() mutable {
        std::shared_ptr<const ISelectedSpotParams> params;
        QString errore;
        // The error is turned into text here because the exception can't cross to the UI thread by
        // itself.
        try {
            TCalvexa_TieniDati tieni;
            params = TRegole::LeggiStatoPosto(lettura, topologia, ASpotId, ignora, temp, aggiunta.get(), posto);
        } catch (const std::exception& e) {
            errore = u"Stato del posto: "_s + ExceptionMessageText(e);
        }
        lettura.reset();
        topologia.reset();
        aggiunta.reset();
        QMetaObject::invokeMethod(
            qApp,
            [self, uso, task, params = std::move(params), errore] {
                TFrame* f = self.data();
                // The pointer has to be tested first, as the other conditions read members of the
                // frame.
                if (!f || f->FDisposed || uso != f->FUso || task != f->FPostoTask) return;
                if (!errore.isEmpty()) {
                    f->Fallimento(errore);
                    return;
                }
                if (!params) return;  // not a spot of the topology, or no state for it
                // Kept because the panel's callback returns just days and date;
                // PostoSelezionato_Chiuso takes the spot id from here.
                f->FSelectedSpotParams = params;
                // This call doesn't run inside Deferred, so it needs its own guard against
                // exceptions reaching the event loop.
                try {
                    f->View_PostoSelezionato_Show_TaskEnd(params);
                } catch (const std::exception& e) {
                    f->Fallimento(ExceptionMessageText(e));
                }
            },
            Qt::QueuedConnection);
    });
}

// Made on the first tap and then reused until Libera deletes it. The callback may hold this frame
// because the panel is its child and is deleted no later than the frame.
void TFrame::View_PostoSelezionato_CreateView() {
    FView_PostoSelezionato_Tablet = new TFrame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet(this);
    FView_PostoSelezionato_Tablet->hide();
    FView_PostoSelezionato_Tablet->SetOnCloseProc(
        [this](bool a_saved, int32_t a_days, TDateTime a_start) { PostoSelezionato_Chiuso(a_saved, a_days, a_start); });
}

void TFrame::View_PostoSelezionato_Show_TaskEnd(std::shared_ptr<const ISelectedSpotParams> a_params) {
    // One body for both cases below: at once for an existing panel, after 100 ms for one just
    // created. The parameters are captured by value, so the delayed call still has those of the
    // spot that was tapped.
    auto mostra = [this, a_params] {
        if (!FView_PostoSelezionato_Tablet) return;
        // The sheet is raised first and the panel after it; the other way round the sheet would
        // cover the panel and take its clicks.
        OpaqueScreen_Mostra();
        FView_PostoSelezionato_Tablet->ImpostaModello(FFunzione, FMoveTo.DisplayText, FMoveTo.DateStart, FMoveTo.DateEnd,
                                                      FMoveTo.Days, FStartDate, a_params);
        // Same placement as in resizeEvent, repeated because a hidden panel doesn't follow changes
        // of the frame's size.
        const int w = std::min(FView_PostoSelezionato_Tablet->width(), width());
        FView_PostoSelezionato_Tablet->setGeometry((width() - w) / 2, 48, w, std::max(100, height() - 96));
        FView_PostoSelezionato_Tablet->raise();
        FView_PostoSelezionato_Tablet->show();
        FView_PostoSelezionato_Tablet->PreparaPerAnimazioneDiIngresso();
        FView_PostoSelezionato_Tablet->AnimazioneDiAperturaTerminata();
    };
    if (!FView_PostoSelezionato_Tablet) {
        View_PostoSelezionato_CreateView();
        Deferred(100, mostra);
    } else {
        mostra();
    }
}

// Ends the panel's turn. The panel is hidden and not deleted, because this call comes from inside
// it.
void TFrame::PostoSelezionato_Chiuso(bool a_saved, int32_t a_days, TDateTime a_startDate) {
    if (FView_PostoSelezionato_Tablet) {
        FView_PostoSelezionato_Tablet->PreparaPerAnimazioneDiUscita();
        FView_PostoSelezionato_Tablet->hide();
        FView_PostoSelezionato_Tablet->lower();
        FView_PostoSelezionato_Tablet->AnimazioneDiUscitaTerminata();
    }
    // A save counts with a valid day and at least one day of stay: 3 days are passed on, while 0
    // days are handled like "Annulla".
    if (a_saved && DateOf(a_startDate) > 0 && a_days > 0) {
        // The spot id comes from these parameters, so without them no record can be built; the
        // exception goes back to the panel that made the call.
        if (!FSelectedSpotParams) throw Exception(u"Errore: Parametri posto selezionato assenti!"_s);
        TCalvexa_Prenotazione_AggiungiPosto_Data_Rec r;
        r.CellaId = FSelectedSpotParams->GetSpotId();
        r.DataDa = a_startDate;
        r.Giorni = a_days;
        DoOnCloseProc_Timer(r);  // the sheet stays: the owner closes the view
        return;
    }
    // When nothing is saved the chosen cell is released, the map redrawn without it and the sheet
    // removed, so the user can tap another spot.
    if (FDisegnoInfo) FDisegnoInfo->FCelleSelezionate->Clear();
    if (FViewSpiaggia) FViewSpiaggia->Disegna();
    OpaqueScreen_Nascondi();
}

// Reports the outcome to the owner once per use: the flag is cleared by ImpostaDati alone, so a
// second "Salva" or "Annulla" is ignored. The 60 ms let the panel's own call return first, since
// the owner may react by releasing the panel.
void TFrame::DoOnCloseProc_Timer(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_rec) {
    if (FOnCloseProc_Timer_Executing || FDisposed) return;
    FOnCloseProc_Timer_Executing = true;
    const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec l_params_copy = a_rec;
    Deferred(60, [this, l_params_copy] {
        if (FOnCloseProc) {
            // The callback is run from a copy, because the owner may dispose of the frame during
            // the call, and that empties FOnCloseProc while it would still be executing.
            const auto proc = FOnCloseProc;
            proc(l_params_copy);
        }
    });
}

// Opens the list of beaches or, if it is already open, closes it. The flag absorbs further clicks
// until the timer has run.
void TFrame::sbtnPopupSelectBeachClick() {
    if (FPopup_SelezionaSpiaggia_Open_Executing) return;
    FPopup_SelezionaSpiaggia_Open_Executing = true;
    Deferred(80, [this] {
        FPopup_SelezionaSpiaggia_Open_Executing = false;
        if (PopupSelezionaSpiaggia->isVisible()) {
            PopupSelezionaSpiaggia->hide();
            OpaqueScreen_Nascondi();
            return;
        }
        OpaqueScreen_Mostra();
        // The lower left corner of the button, in the frame's coordinates. If that is at y 105 the
        // popup starts at 109.
        const QPoint sotto = sbtnPopupSelectBeach->mapTo(this, QPoint(0, sbtnPopupSelectBeach->height()));
        PopupSelezionaSpiaggia->move(std::max(0, sotto.x()), sotto.y() + 4);
        PopupSelezionaSpiaggia->raise();
        PopupSelezionaSpiaggia->show();
        // The list is created at the first opening and filled 80 ms later. Afterwards it is filled
        // at each opening, so it follows changes in the topology.
        if (!FView_SelezionaSpiaggia_ListBox) {
            SelezionaSpiaggia_CreateView();
            Deferred(80, [this] { SelezionaSpiaggia_Riempi(); });
        } else {
            SelezionaSpiaggia_Riempi();
        }
    });
}

void TFrame::SelezionaSpiaggia_CreateView() {
    FView_SelezionaSpiaggia_ListBox = new TFrame_SelezionaSpiaggia_ListBox(PopupSelezionaSpiaggia);
    PopupSelezionaSpiaggia->layout()->addWidget(FView_SelezionaSpiaggia_ListBox);
    FView_SelezionaSpiaggia_ListBox->PreparePerVisualizzazioneInCalloutRectangle();
    FView_SelezionaSpiaggia_ListBox->FOnSpiaggiaSelezionata = [this](bool a_selezionata, const QString& a_id) {
        PopupSelezionaSpiaggia_Chiudi();
        if (a_selezionata && !a_id.isEmpty())
            Deferred(80, [this, a_id] { CalcolaDict_AggiornaDisegno(a_id, FStartDate); });
    };
}

void TFrame::SelezionaSpiaggia_Riempi() {
    if (!FView_SelezionaSpiaggia_ListBox) return;
    const auto t = TopologiaInUso();
    // Without a topology the list is given no beaches, which also removes those of an earlier
    // opening.
    FView_SelezionaSpiaggia_ListBox->AggiornaElenco(
        t && t->Spiagge() ? t->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_NomeSpiaggia) : QList<TSpiaggia*>());
    // Marks the beach the map is set to; before the first Mappa_Setup there is none to mark.
    FView_SelezionaSpiaggia_ListBox->SetSelezionatoId(FEditorCS ? FEditorCS->FSpiaggiaId : QString());
    if (FViewSpiaggia) FViewSpiaggia->ZoomFit();
}

// The popup and its sheet disappear together. A second request during the 80 ms is ignored, as the
// first will do the same work.
void TFrame::PopupSelezionaSpiaggia_Chiudi() {
    if (FPopup_SelezionaSpiaggia_Close_Executing) return;
    FPopup_SelezionaSpiaggia_Close_Executing = true;
    Deferred(80, [this] {
        FPopup_SelezionaSpiaggia_Close_Executing = false;
        PopupSelezionaSpiaggia->hide();
        OpaqueScreen_Nascondi();
    });
}

// Opening and closing the calendar share one flag, so a click on the date button while the popup
// is closing has no effect, nor has "OK" while a toggle is pending.
void TFrame::sbtnPopupSelectStartDateClick() {
    if (FPopup_Calendar_TimerExecuting) return;
    FPopup_Calendar_TimerExecuting = true;
    Deferred(60, [this] {
        FPopup_Calendar_TimerExecuting = false;
        if (Popup_SelezionaData->isVisible()) {
            Popup_SelezionaData->hide();
            OpaqueScreen_Nascondi();
            return;
        }
        txtPopup_SelezionaData_Title->setText(TRegole::TitoloCalendario(FMinDate_InIngresso));
        const TDateTime d = TRegole::DataDaMostrare(FStartDate, FMinDate_InIngresso, TClock::Today());
        // A date of 0 stands for "none", and the calendar then opens on today.
        Calendar1->setSelectedDate(DateTimeCore::ToQDate(d != 0 ? d : TClock::Today()));
        OpaqueScreen_Mostra();
        const QPoint sotto = sbtnPopupSelectStartDate->mapTo(this, QPoint(sbtnPopupSelectStartDate->width() / 2, sbtnPopupSelectStartDate->height()));
        // Centres the popup under the button but keeps it inside the frame. With a width of 628
        // and a popup of 321, a centre at 80 gives -80 and becomes 0, while one at 600 gives 440
        // and becomes 307. The inner max keeps the upper limit from falling below 0, which
        // std::clamp doesn't allow.
        Popup_SelezionaData->move(std::clamp(sotto.x() - Popup_SelezionaData->width() / 2, 0, std::max(0, width() - Popup_SelezionaData->width())), sotto.y() + 4);
        Popup_SelezionaData->raise();
        Popup_SelezionaData->show();
    });
}

void TFrame::Popup_SelezionaData_Chiudi(TDateTime a_data) {
    if (FPopup_Calendar_TimerExecuting) return;
    FPopup_Calendar_TimerExecuting = true;
    Deferred(80, [this, a_data] {
        FPopup_Calendar_TimerExecuting = false;
        Popup_SelezionaData->hide();
        // Comes before the calculation, which shows the sheet again with its wait box.
        OpaqueScreen_Nascondi();
        const TDateTime d = TRegole::DataDalCalendario(a_data, FMinDate_InIngresso);
        // No usable date, or the one already in use, means nothing to recompute, and the map stays
        // as it is.
        if (d == 0 || d == FStartDate) return;
        // The beach on screen comes first, then the one given at the start, then the default. The
        // first is empty if no count has succeeded yet or the last one failed.
        QString spiaggia = !FSpiaggiaId.isEmpty() ? FSpiaggiaId : FSpiaggiaId_Ingresso;
        if (spiaggia.isEmpty()) spiaggia = SpiaggiaDaSelezionareAllAvvio();
        CalcolaDict_AggiornaDisegno(spiaggia, d);
    });
}

// The geometry is set at each showing because resizeEvent skips the sheet while hidden. The sheet
// rises above everything, so callers must raise their own popup or panel afterwards.
void TFrame::OpaqueScreen_Mostra() {
    rOpaqueScreen->setGeometry(rect());
    rOpaqueScreen->raise();
    rOpaqueScreen->show();
}

void TFrame::OpaqueScreen_Nascondi() {
    rOpaqueScreen->hide();
    rOpaqueScreen->lower();
}

void TFrame::Wait_Mostra() {
    OpaqueScreen_Mostra();
    // In a frame of 628 by 616 the box of 281 by 121 goes to x 173, y 247.
    rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
    rWait->raise();
    rWait->show();
}

// Takes the sheet away too, so anything that still needs it has to show it again afterwards.
void TFrame::Wait_Nascondi() {
    rWait->hide();
    OpaqueScreen_Nascondi();
}

// Ends a use but leaves the frame ready for another: raising FUso drops pending timers and
// results, and the views go away until ImpostaDati and Apertura start again. FOnCloseProc is kept.
void TFrame::PreparaPerAnimazioneDiUscita() {
    ++FUso;
    FLetturaStatoSpiaggia_Risultato.reset();
    FPrenotazioneInCostruzione.reset();
    FDict_CellaId_GGLiberi.reset();
    FDict_CellaId_GGOccupati.reset();
    Libera();
    FSpiaggiaId_Ingresso.clear();
}

// Deletes the views and the objects they work on. Each pointer is emptied afterwards, so a second
// call finds nothing to do; this matters because both the exit and the final disposal come here.
void TFrame::Libera() {
    if (FView_PostoSelezionato_Tablet) {
        FView_PostoSelezionato_Tablet->PrimaDiChiamareFree();
        delete FView_PostoSelezionato_Tablet;
        FView_PostoSelezionato_Tablet = nullptr;
    }
    // The map goes before the editor state and the drawing info, as it was given raw pointers to
    // both.
    if (FViewSpiaggia) {
        FViewSpiaggia->PrimaDiChiamareFree();
        delete FViewSpiaggia;
        FViewSpiaggia = nullptr;
    }
    // PrimaDiChiamareFree has to run while the object still exists, hence before the reset.
    if (FEditorCS) FEditorCS->PrimaDiChiamareFree();
    FEditorCS.reset();
    if (FDisegnoInfo) FDisegnoInfo->PrimaDiChiamareFree();
    FDisegnoInfo.reset();
    if (FView_SelezionaSpiaggia_ListBox) {
        FView_SelezionaSpiaggia_ListBox->PrimaDiChiamareFree();
        delete FView_SelezionaSpiaggia_ListBox;
        FView_SelezionaSpiaggia_ListBox = nullptr;
    }
    FSelectedSpotParams.reset();
}

// Final disposal, after which the frame can't be used again. FDisposed is set first, so that
// delayed functions and queued results do nothing from here on, and the callback is dropped so
// that the owner gets no further notice.
void TFrame::PrimaDiChiamareFree() {
    if (FDisposed) return;
    FDisposed = true;
    ++FUso;
    FOnCloseProc = nullptr;
    Libera();
    FLetturaStatoSpiaggia_Risultato.reset();
    FDict_CellaId_GGLiberi.reset();
    FDict_CellaId_GGOccupati.reset();
}
