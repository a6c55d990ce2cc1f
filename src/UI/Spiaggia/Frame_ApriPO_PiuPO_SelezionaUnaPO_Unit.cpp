/*
 * Lets the user pick one booking from a list beside a small calendar and reports the pick or a
 * cancel through FOnClose. Aggiorna takes the input and resets the panel, while the contents are
 * drawn later by AnimazioneDiAperturaTerminata, so the two must run in that order. A picked row
 * and cancel both end in DoOnClose_Timer, which lets one close through per filling and calls
 * FOnClose after a short delay. PrimaDiChiamareFree cuts the callbacks and borrowed pointers ahead
 * of destruction.
 */
#include "UI/Spiaggia/Frame_ApriPO_PiuPO_SelezionaUnaPO_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Frame_CalendarSmall_HBar_TypeA_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"
#include "UI/Spiaggia/PickerCornice_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ApriPO_PiuPO_SelezionaUnaPO_Unit_detail {
namespace {
// The button belongs to a_parent, which deletes it; the caller still has to place it in a layout
// and connect it.
QToolButton* PulsanteBarra(QWidget* a_parent, const char* a_nome, const QString& a_hint) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(QString::fromLatin1(a_nome));
    b->setToolTip(a_hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setFixedHeight(36);
    return b;
}
}  // namespace
}  // namespace Frame_ApriPO_PiuPO_SelezionaUnaPO_Unit_detail

namespace APSU = Frame_ApriPO_PiuPO_SelezionaUnaPO_Unit_detail;

TFrame_ApriPO_PiuPO_SelezionaUnaPO::TFrame_ApriPO_PiuPO_SelezionaUnaPO(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"Frame_ApriPO_PiuPO_SelezionaUnaPO"_s);
    // Qt holds back the resize event of a widget not yet shown, so resizeEvent does not reach
    // Layout_Applica here, while the children it uses are still null.
    resize(760, 650);
    const TPickerCornice cornice = PickerCornice_Crea(this, u"#798E79"_s, u"#C0C8C0"_s, false);
    lyCentro = cornice.Centro;
    QWidget* rectTitle = cornice.Titolo;
    QWidget* rectContent = cornice.Contenuto;
    auto* lt = cornice.RigaTitolo;
    lt->setContentsMargins(8, 0, 8, 0);
    sbtnToolbarTop_Search =
        APSU::PulsanteBarra(rectTitle, "sbtnToolbarTop_Search", u"Cerca per nome ospite, codice prenotazione"_s);
    sbtnToolbarTop_Search->setText(u"Cerca"_s);
    sbtnToolbarTop_Search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    sbtnToolbarTop_Search->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbtnToolbarTop_Search->setStyleSheet(u"QToolButton{color:#1E6FD9;font-size:13px;}"_s);
    lblTitle = new QLabel(rectTitle);
    lblTitle->setAlignment(Qt::AlignCenter);
    sbtn_Annulla_AltoDestra =
        PickerCornice_PulsanteAnnulla(rectTitle, u"Chiude questa finestra senza selezionare una prenotazione"_s);
    lt->addWidget(sbtnToolbarTop_Search);
    lt->addWidget(lblTitle, 1);
    lt->addWidget(sbtn_Annulla_AltoDestra);

    auto* lr = new QVBoxLayout(rectContent);
    lr->setContentsMargins(0, 8, 0, 0);  // the 8-point separator on top
    lr->setSpacing(0);
    auto* lyContent_Large = new QWidget(rectContent);
    lr->addWidget(lyContent_Large, 1);
    auto* ll = new QHBoxLayout(lyContent_Large);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    lyContent_Large_Left = new QWidget(lyContent_Large);
    auto* lleft = new QVBoxLayout(lyContent_Large_Left);
    lleft->setContentsMargins(4, 0, 0, 4);
    lyContent_Large_Right = new QWidget(lyContent_Large);
    auto* lright = new QVBoxLayout(lyContent_Large_Right);
    lright->setContentsMargins(8, 0, 4, 0);
    ll->addWidget(lyContent_Large_Left, 1);
    ll->addWidget(lyContent_Large_Right);

    FView_CalendarBar = new TFrame_CalendarSmall_HBar_TypeA(lyContent_Large_Right);
    // With the 8 and 4 margins of its column the calendar takes 289 points; the list has the only
    // stretch and gets the rest of the width.
    FView_CalendarBar->setFixedWidth(277);
    lright->addWidget(FView_CalendarBar);
    FView_POList = new TFrame_ListView_UnPosto_PiuPO(lyContent_Large_Left);
    lleft->addWidget(FView_POList);
    FView_POList->OnSelectRow = [this](const QString& a_bookingId, const QString&) {
        // The id is stored before the close starts, because FOnClose carries only a yes or no and
        // its receiver reads the id from Selezionata_POId.
        FSelezionata_POId = a_bookingId;
        DoOnClose_Timer(true);
    };
    FView_POList->UseShadows();

    // Qt does not support exceptions leaving a slot, so both button handlers run inside the guard.
    connect(sbtn_Annulla_AltoDestra, &QToolButton::clicked, this,
            [this] { (void)TUIExceptionGuard::Esegui(u"TFrame_ApriPO_PiuPO_SelezionaUnaPO.sbtnAnnullaClick"_s, [&] { sbtnAnnullaClick(); }); });
    connect(sbtnToolbarTop_Search, &QToolButton::clicked, this, [this] {
        (void)TUIExceptionGuard::Esegui(u"TFrame_ApriPO_PiuPO_SelezionaUnaPO.sbtnToolbarTop_SearchClick"_s,
                                        [&] { sbtnToolbarTop_SearchClick(); });
    });

    lblTitle->setText(TTraduci::Id(2764));
    sbtn_Annulla_AltoDestra->setText(TTraduci::Id(2767));
    Layout_Applica();
}

TFrame_ApriPO_PiuPO_SelezionaUnaPO::~TFrame_ApriPO_PiuPO_SelezionaUnaPO() { FOnClose = nullptr; }

// A close timer still pending after this finds FOnClose empty and tells nobody. The calendar
// prepares its close first, while the period whose pointer it received in Aggiorna still exists.
void TFrame_ApriPO_PiuPO_SelezionaUnaPO::PrimaDiChiamareFree() {
    FOnClose = nullptr;
    if (FView_CalendarBar) FView_CalendarBar->PrepareClose();
    if (FView_POList) FView_POList->OnSelectRow = nullptr;
    FCelleSelezionate_Topologia_Weak = nullptr;
    FCelleSelezionate_StatoPO_Weak = nullptr;
    FObservationPeriod.reset();
}

// Runs at construction, at each filling and at each resize, so it must stay repeatable and may
// only use widgets the constructor has already made.
void TFrame_ApriPO_PiuPO_SelezionaUnaPO::Layout_Applica() {
    // Always the side-by-side layout, the title in its own size and weight.
    sbtn_Annulla_AltoDestra->show();
    FView_CalendarBar->PrepareLayout_Large();
    lblTitle->setStyleSheet(u"color:#333333;font-size:16pt;font-weight:bold;"_s);
}

void TFrame_ApriPO_PiuPO_SelezionaUnaPO::Aggiorna(const TInformazioniTopologia_PiuCelle* a_celleSelezionate_topologia,
                                                  const TStatoPO_PiuCelle_UnGiorno* a_celleSelezionate_statoPO,
                                                  const TPeriodoDiOsservazione* AObservationPeriod) {
    FCelleSelezionate_Topologia_Weak = a_celleSelezionate_topologia;
    FCelleSelezionate_StatoPO_Weak = a_celleSelezionate_statoPO;
    // A null period is accepted and leaves FObservationPeriod empty. Assigning destroys the
    // previous copy, so the calendar must be given the new pointer straight afterwards.
    FObservationPeriod = AObservationPeriod ? AObservationPeriod->DeepClone() : nullptr;
    FView_CalendarBar->Aggiorna(a_celleSelezionate_topologia, a_celleSelezionate_statoPO, FObservationPeriod.get(), FView_POList);
    // Reopens the latch of DoOnClose_Timer; without this a panel shown a second time could not be
    // closed.
    FChiusuraInCorso = false;
    FSelezionata_POId.clear();
    FView_POList->Clear();
    FView_POList->Search_Hide();
    sbtnToolbarTop_Search->show();
    FButtonTimerExecuting = false;
    Layout_Applica();
}

void TFrame_ApriPO_PiuPO_SelezionaUnaPO::AnimazioneDiAperturaTerminata() {
    // Calendar and list number the bookings from the same dictionary.
    QHash<QString, int32_t> numeri;
    // The calendar must go first: it receives the empty dictionary to fill, and the list then
    // reads the numbers from it. Swapped, the list would find no numbers.
    FView_CalendarBar->AggiornaBitmap2(&numeri);
    FView_POList->Aggiorna(FCelleSelezionate_Topologia_Weak, FCelleSelezionate_StatoPO_Weak, &numeri, TClock::Today());
}

// The search opens 80 ms after the click, and further clicks in that time are dropped.
void TFrame_ApriPO_PiuPO_SelezionaUnaPO::sbtnToolbarTop_SearchClick() {
    if (FButtonTimerExecuting) return;
    FButtonTimerExecuting = true;
    TTimerOneShot::Start(80, this, [this] {
        // Cleared ahead of the guarded part, so a failure while opening the search does not leave
        // the button dead.
        FButtonTimerExecuting = false;
        (void)TUIExceptionGuard::Esegui(u"TFrame_ApriPO_PiuPO_SelezionaUnaPO.Search"_s, [&] {
            FView_POList->Search_Show();
            sbtnToolbarTop_Search->hide();
        });
    });
}

void TFrame_ApriPO_PiuPO_SelezionaUnaPO::CloseView() { DoOnClose_Timer(false); }

// The first result wins: a row picked and then cancel pressed within the 120 ms still reports
// true, since the second call returns at the latch.
void TFrame_ApriPO_PiuPO_SelezionaUnaPO::DoOnClose_Timer(bool a_result) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    FView_CalendarBar->PrepareClose();
    TTimerOneShot::Start(120, this, [this, a_result] {
        (void)TUIExceptionGuard::Esegui(u"TFrame_ApriPO_PiuPO_SelezionaUnaPO.DoOnClose"_s, [&] {
            FView_CalendarBar->DeallocaBitmap();
            FView_POList->Clear();
            // Comes last, so the panel touches none of its members after the receiver has run.
            // Clearing the list leaves FSelezionata_POId intact for the receiver to read.
            if (FOnClose) FOnClose(a_result);
        });
    });
}

void TFrame_ApriPO_PiuPO_SelezionaUnaPO::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Layout_Applica();
}
