/*
 * Fills a date grid with booking and guest counts, one line per day and beach. One column table
 * supplies the headers, the widths and the order a header stands for. Refresh sorts the shared
 * list on a task and hands the sorted lines to the base's Fill; SetModelRows is the override that
 * puts lines into the table model. Lines are plain pointers into that list, so whatever uses them
 * on a task has to hold the list as well.
 */
#include "UI/ArriviPartenze/Frame_Grid_Date_BookingsCount_GuestsCount_Unit.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <atomic>

#include "Foundation/DateTimeCore_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit {

// ViewState() casts the base's state through uint8_t to this unit's enum, so both enums must keep
// the same numbers. A state added to one needs the same number in the other.
static_assert(uint8_t(TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData) ==
              uint8_t(::TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData));

using BgOB = TGrid_Date_BookingsCounts_GuestsCount_OrderBy;
std::atomic<int> GBgFrameCount{0};

struct TBgColumnDef {
    const char16_t* Header;
    int Width;
    BgOB Order;
};
// The position here is the column number that data() switches on, so moving an entry means moving
// its case too: entry 2, Prenotazioni, is 127 wide and is filled by case 2. Width 0 keeps the
// view's default.
const TBgColumnDef KBgColumns[] = {
    {u"Data", 0, BgOB::gdbcgc_ob_ObservedDate},  {u"Spiaggia", 0, BgOB::gdsr_ob_BeachName},
    {u"Prenotazioni", 127, BgOB::gdsr_ob_BookingsCount}, {u"Adulti", 0, BgOB::gdsr_ob_AdultsCount},
    {u"Minori", 0, BgOB::gdsr_ob_MinorsCount},   {u"Bambini", 0, BgOB::gdsr_ob_ChildrenCount},
};
constexpr int KBgColumnCount = int(sizeof(KBgColumns) / sizeof(KBgColumns[0]));

class TLinesTableModel final : public QAbstractTableModel {
public:
    explicit TLinesTableModel(QObject* AParent) : QAbstractTableModel(AParent) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(FLines.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : KBgColumnCount; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || i.row() >= int(FLines.size())) return {};
        const TGrid_Date_BookingsCounts_GuestsCount_ColumnVM* l = FLines[i.row()];
        // A null or non-data line keeps its row, since rowCount counts it, but its cells stay
        // empty.
        if (!l || l->ColumnKind != TGrid_Date_BookingsCounts_GuestsCount_ColumnKind::gdbcgc_Data) return {};
        if (role == Qt::TextAlignmentRole) return i.column() >= 2 ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        switch (i.column()) {
        case 0: return QLocale().toString(DateTimeCore::ToQDate(l->Date), QLocale::ShortFormat);
        case 1: return FBeachNames.GetBeachName(l->BeachId);
        case 2: return QString::number(l->BookingsCount);
        case 3: return QString::number(l->AdultsCount);
        case 4: return QString::number(l->MinorsCount);
        case 5: return QString::number(l->ChildrenCount);
        }
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || s < 0 || s >= KBgColumnCount || role != Qt::DisplayRole) return {};
        return QString::fromUtf16(KBgColumns[s].Header);
    }
    void SetLines(TGrid_Date_BookingsCounts_GuestsCount_Array ALines) {
        // The cache is emptied inside the reset, so the repaint that follows looks beach names up
        // again for the new lines.
        beginResetModel();
        FLines = std::move(ALines);
        FBeachNames.Clear();
        endResetModel();
    }

private:
    TGrid_Date_BookingsCounts_GuestsCount_Array FLines;
    // Mutable because the const data() looks names up through it.
    mutable TBeachNameCache FBeachNames;
};

TFrame_Grid_Date_Chrome BgChrome() {
    TFrame_Grid_Date_Chrome c;
    c.ObjectName = u"TFrame_Grid_Date_BookingsCount_GuestsCount"_s + QString::number(++GBgFrameCount);
    c.GuardPrefix = u"GridGuests"_s;
    c.ToolbarFilterHeight = 24;
    c.SaveButtonText = u"Esporta"_s;
    return c;
}

}  // namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit

using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::BgChrome;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::BgOB;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::KBgColumnCount;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::KBgColumns;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TLinesTableModel;
using TFrameBG = TFrame_Grid_Date_BookingsCount_GuestsCount;

TFrameBG::TFrame_Grid_Date_BookingsCount_GuestsCount(QWidget* AOwner) : Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TRows(AOwner, BgChrome()) {
    // The frame is the model's QObject parent and frees it. Widths come after setModel, because
    // before it the header has no sections to resize.
    FModel = new TLinesTableModel(this);
    sgDetail->setModel(FModel);
    for (int c = 0; c < KBgColumnCount; ++c)
        if (KBgColumns[c].Width > 0) sgDetail->setColumnWidth(c, KBgColumns[c].Width);
    sbtnSaveToFile = SaveButton();
    connect(sbtnSaveToFile, &QPushButton::clicked, this, [this] { Later(80, u"CSV"_s, [this] { SaveToFile(); }); });
}

TFrameBG::~TFrame_Grid_Date_BookingsCount_GuestsCount() { PrimaDiChiamareFree(); }

void TFrameBG::SetViewState_NotPrepared(const QString& AText) {
    FSortedArray.clear();
    TFrame_Grid_Date_Base::SetViewState_NotPrepared(AText);
}

BgOB TFrameBG::ColumnOrder(int AColumn) const {
    return AColumn < 0 || AColumn >= KBgColumnCount ? BgOB::gdbcgc_ob_None : KBgColumns[AColumn].Order;
}

void TFrameBG::SetModelRows(TGrid_Date_BookingsCounts_GuestsCount_Array ALines) { FModel->SetLines(std::move(ALines)); }

void TFrameBG::Refresh() {
    if (!BeginRefresh()) return;
    // The local copy goes into the task, so the list outlives the sort even if FRowVMs is replaced
    // meanwhile. The order fields are copied by value for a like reason: the task reads no member
    // of the frame.
    const std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> lines = FRowVMs;
    if (!lines) return;
    auto sorted = std::make_shared<TGrid_Date_BookingsCounts_GuestsCount_Array>();
    StartNewestTask([lines, sorted, ob = FOrderBy, asc = FOrderBy_ASC] { *sorted = lines->GetSortedArray(ob, asc); },
                    [this, sorted] {
                        txtRowCount_FilterInfo->clear();
                        Fill(*sorted);
                        sgDetail->setEnabled(true);
                    });
}

void TFrameBG::SaveToFile() {
    // The list is captured with the lines because they point into it.
    SaveShownRows(TGrid_Date_BookingsCounts_GuestsCount_Export::SuggestedBaseName(),
                  [owner = FRowVMs, lines = FSortedArray](const QString& APath, QString& AErrorText) {
                      return TGrid_Date_BookingsCounts_GuestsCount_Export::SaveToFile(owner, lines, APath, AErrorText);
                  });
}
