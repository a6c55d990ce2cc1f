/*
 * Holds one observed day and one selected beach, and builds the widgets that change them. A
 * derived frame creates the bar and the grid first, then calls Beach_Prepare with each new
 * summary, which settles day and beach before the rows are filled. Day clicks change nothing here:
 * they hand the wanted date to FOnObservedDateChange, and the shown day moves only when the frame
 * is prepared again. A beach pick is handled locally through the virtual Beach_Changed. The button
 * and chooser pointers are null until DayBar_Create has run, so it must precede the methods that
 * use them.
 */
#include "UI/ArriviPartenze/Frame_Spot_Resources_Grid_Base_Unit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

TFrame_Spot_Resources_Grid_Base::TFrame_Spot_Resources_Grid_Base(QWidget* a_owner) : QWidget(a_owner) {}

// The host's callback goes first, so nothing run during the teardown can reach the host. The
// controller exists only once DayBar_Create has run, hence the test. It is told of its end while
// cbBeach still exists, since Qt deletes child widgets in the QWidget destructor, after this body
// and the members.
TFrame_Spot_Resources_Grid_Base::~TFrame_Spot_Resources_Grid_Base() {
    FOnObservedDateChange = nullptr;
    if (FBeach_ComboBoxController) FBeach_ComboBoxController->PrimaDiChiamareFree();
}

QHBoxLayout* TFrame_Spot_Resources_Grid_Base::DayBar_Create(const QString& a_origin, TDayMoves a_moves) {
    FDayOrigin = a_origin;
    auto* bar = new QHBoxLayout();
    txtObservationDate = new QLabel(this);
    bar->addWidget(txtObservationDate, 1);
    lySelectBeach = new QWidget(this);
    auto* lb = new QHBoxLayout(lySelectBeach);
    lb->setContentsMargins(0, 0, 0, 0);
    cbBeach = new QComboBox(lySelectBeach);
    cbBeach->setMinimumWidth(180);
    lb->addWidget(cbBeach);
    bar->addWidget(lySelectBeach);
    sbtnDatePrev = new QPushButton(this);
    sbtnDatePrev->setIcon(QIcon(QPixmap::fromImage(ArriviEPartenze_Style().ArrowPrev())));
    sbtnDatePrev->setToolTip(u"Visualizza il giorno precedente"_s);
    sbtnToday = new QPushButton(u"Oggi"_s, this);
    sbtnToday->setToolTip(u"Visualizza oggi"_s);
    sbtnDateSucc = new QPushButton(this);
    sbtnDateSucc->setIcon(QIcon(QPixmap::fromImage(ArriviEPartenze_Style().ArrowNext())));
    sbtnDateSucc->setToolTip(u"Visualizza il giorno successivo"_s);
    for (QPushButton* b : {sbtnDatePrev, sbtnToday, sbtnDateSucc}) bar->addWidget(b);

    FBeach_ComboBoxController = std::make_unique<TComboBoxController_Spiagge>(cbBeach, false, false, false);
    FBeach_ComboBoxController->FUsaCodiceENome = true;
    // Two reports are ignored: those made while Beach_Prepare refills the chooser, and a pick of
    // the beach already shown. The id is stored before Beach_Changed because the derived frame may
    // read it there.
    FBeach_ComboBoxController->OnUserSelect = [this](TComboBoxSpiagge_SelezioneTipo_Enum, const QString& a_id) {
        if (FBeach_ComboBox_IgnoreChange || a_id == FSelectedBeachId) return;
        FSelectedBeachId = a_id;
        Beach_Changed();
    };

    using TClick = void (TFrame_Spot_Resources_Grid_Base::*)();
    // The guard sits inside run, so it covers both modes: a posted call runs from the event loop
    // after the click handler has returned, where a guard around the click would no longer hold.
    // With this as the context object, Qt drops a pending call when the frame is destroyed.
    auto press = [this](QPushButton* a_button, const QString& a_origin, TClick a_click, bool a_post) {
        connect(a_button, &QPushButton::clicked, this, [this, a_origin, a_click, a_post] {
            auto run = [this, a_origin, a_click] { TUIExceptionGuard::Esegui(a_origin, [this, a_click] { (this->*a_click)(); }); };
            if (a_post)
                QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
            else
                run();
        });
    };
    const bool post = a_moves == TDayMoves::Posted;
    press(sbtnDatePrev, a_origin + u".Prev"_s, &TFrame_Spot_Resources_Grid_Base::sbtnDatePrevClick, post);
    press(sbtnDateSucc, a_origin + u".Succ"_s, &TFrame_Spot_Resources_Grid_Base::sbtnDateSuccClick, post);
    press(sbtnToday, a_origin + u".Today"_s, &TFrame_Spot_Resources_Grid_Base::sbtnTodayClick, false);  // posts itself
    return bar;
}

// Needs FObservedDate already set to the new day. With limits 100 and 105, day 100 turns the
// previous button off and leaves the next one on; day 105 does the reverse.
void TFrame_Spot_Resources_Grid_Base::DayButtons_UpdateEnabled(TDateTime a_min, TDateTime a_max) {
    sbtnDatePrev->setEnabled(FObservedDate > a_min);
    sbtnDateSucc->setEnabled(a_max > FObservedDate);
    sbtnToday->setEnabled(FObservedDate != TClock::Today());
}

void TFrame_Spot_Resources_Grid_Base::DayButtons_Disable() {
    for (QPushButton* b : {sbtnDatePrev, sbtnDateSucc, sbtnToday}) b->setEnabled(false);
}

// Without a summary the day becomes 0, which stops DayMove, and the chooser and selected beach
// stay as they were.
void TFrame_Spot_Resources_Grid_Base::Beach_Prepare(const QString& a_beachId, const TSummary_Base* a_summary) {
    FObservedBeachId = a_beachId;
    FObservedDate = a_summary ? DateOf(a_summary->FObservationDate) : 0;
    if (!a_summary) return;
    // Raised for the whole refill, so that a selection reported by the controller meanwhile is not
    // taken for the operator's.
    FBeach_ComboBox_IgnoreChange = true;
    cbBeach->setEnabled(false);
    const TTopologia* topologia = TCalvexa::Instance().GetTopologia();
    QStringList candidati;
    std::unique_ptr<TElencoDiIdStringa> ids;
    if (topologia && topologia->Spiagge()) {
        const std::unique_ptr<TElencoDiIdStringa> spots = a_summary->GetUniqueSpotIds();
        ids = topologia->Spiagge()->SpotIDs_ToUniqueBeachIDs(spots.get());
        if (ids) candidati = ids->ToArray();
    }
    // With candidates A, B, C a host beach B gives B, while D or an empty id gives A. Without
    // candidates the choice is empty and the chooser is deselected.
    const QString scelta = (!a_beachId.isEmpty() && candidati.contains(a_beachId)) ? a_beachId
                           : candidati.isEmpty()                                  ? QString()
                                                                                  : candidati.front();
    if (ids && ids->Count() > 0) FBeach_ComboBoxController->AggiornaContenuto(ids.get());
    if (scelta.isEmpty() || !FBeach_ComboBoxController->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_Spiaggia, scelta))
        FBeach_ComboBoxController->Deseleziona();
    lySelectBeach->setVisible(candidati.size() >= 2);
    FSelectedBeachId = scelta;
    cbBeach->setEnabled(true);
    FBeach_ComboBox_IgnoreChange = false;
}

void TFrame_Spot_Resources_Grid_Base::Grid_Create(int a_columnCount, int a_rowHeight) {
    sg = new QTableWidget(0, a_columnCount, this);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(a_rowHeight);
    sg->setColumnWidth(0, 30);
    // A view does not own a delegate set for a column, so the grid is made its parent to have it
    // deleted along.
    sg->setItemDelegateForColumn(0, new TArriviEPartenze_IconDelegate(26, sg));
    GridHeader_ImpostaColoreSfondo(sg, 0xFFE8EEE6u);
    GridHeader_ImpostaAltezza(sg, 36);
}

// With a_min 100 and other shown columns of 600 in all, a room of 800 gives 800 - 30 - 600 = 170;
// a room of 680 would give 50, so 100 wins.
void TFrame_Spot_Resources_Grid_Base::Grid_StretchColumn(int a_column, int a_min, int a_room) {
    int altre = 0;
    for (int c = 0; c < sg->columnCount(); ++c)
        if (c != a_column && !sg->isColumnHidden(c)) altre += sg->columnWidth(c);
    sg->setColumnWidth(a_column, std::max(a_min, a_room - 30 - altre));
}

QTableWidgetItem* TFrame_Spot_Resources_Grid_Base::Grid_Cell(const QString& a_text) {
    auto* i = new QTableWidgetItem(a_text);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

QImage TFrame_Spot_Resources_Grid_Base::SpotGlyph(int32_t a_index) {
    const QList<QImage>& list = TFrame_IMMAGINI::GetInstance()->ImageList();
    return a_index >= 0 && a_index < list.size() ? list.at(a_index) : QImage();
}

void TFrame_Spot_Resources_Grid_Base::sbtnDatePrevClick() { DayMove(-1); }

void TFrame_Spot_Resources_Grid_Base::sbtnDateSuccClick() { DayMove(+1); }

void TFrame_Spot_Resources_Grid_Base::DayMove(int a_days) {
    if (FObservedDate == 0 || !FOnObservedDateChange) return;
    FOnObservedDateChange(FObservedDate + a_days);
}

void TFrame_Spot_Resources_Grid_Base::sbtnTodayClick() {
    // The posted call is past the click's guard: it carries its own.
    QMetaObject::invokeMethod(this, [this] {
        // The handler and the clock are read when the queued call runs, not at the click, so a
        // handler removed in between is skipped.
        TUIExceptionGuard::Esegui(FDayOrigin + u".Today"_s, [this] {
            if (FOnObservedDateChange) FOnObservedDateChange(TClock::Today());
        });
    }, Qt::QueuedConnection);
}
