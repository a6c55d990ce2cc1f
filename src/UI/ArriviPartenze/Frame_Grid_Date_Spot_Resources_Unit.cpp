/*
 * Shows spots and their equipment by day in a table driven by one column table. Typing restarts a
 * one-second timer, while Enter and Escape skip it; all three end in Refresh, which filters and
 * sorts on a task and then fills the grid. FFilterTextEnabled is off from the start of a refresh
 * until its rows land, so typing in between starts no timer. Rows are plain pointers into a shared
 * list, which the tasks therefore hold too. BeforeShowingRows and AfterFill carry the horizontal
 * scroll position over a refill.
 */
#include "UI/ArriviPartenze/Frame_Grid_Date_Spot_Resources_Unit.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <atomic>

#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Modelli/Elenchi/Grid_Date_Spot_Resources_Export_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Grid_Date_Spot_Resources_Unit {

using DsrCId = TView_Grid_Date_Spot_Resources_ColumnId;
using DsrOB = TGrid_Date_Spot_Resources_OrderBy;

std::atomic<int> GDsrFrameCount{0};

struct TDsrColumnDef {
    DsrCId Id;
    const char16_t* Header;  // the booking state's column keeps its own header
    int Width;               // 0: the default
    bool Centred;
    DsrOB Order;
};

// The position is the column on screen, while Id picks the content, so entries can be reordered
// without touching DsrCell. The two numbers differ: vgdpr_cid_BeachName is 2 but stands in column
// 1, and vgdpr_cid_NotSpecified is 0 but stands in column 2, where it carries the booking state.
// The picture and Tipo posto share one sort order.
const TDsrColumnDef KDsrColumns[] = {
    {DsrCId::vgdpr_cid_ObservedDate, u"Data", 0, false, DsrOB::gdsr_ob_ObservedDate},
    {DsrCId::vgdpr_cid_BeachName, u"Spiaggia", 0, false, DsrOB::gdsr_ob_BeachName},
    {DsrCId::vgdpr_cid_NotSpecified, u"Stato", 47, true, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_SlotKind_Image, u"", 36, false, DsrOB::gdsr_ob_SlotKind},
    {DsrCId::vgdpr_cid_SlotKind, u"Tipo posto", 114, false, DsrOB::gdsr_ob_SlotKind},
    {DsrCId::vgdpr_cid_SlotCodeOrNumber, u"Codice posto", 151, false, DsrOB::gdsr_ob_SlotCodeOrNumber},
    {DsrCId::vgdpr_cid_SlotPriceListRowNumber, u"Listino", 66, true, DsrOB::gdsr_ob_SlotPriceListRowNumber},
    {DsrCId::vgdpr_cid_SlotDayNofM, u"Giorno nel posto", 135, true, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_SlotResources, u"Allestimenti, per il posto, nel giorno osservato", 455, false, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_SlotResources_Code, u"Codice allestimenti", 155, false, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_SlotResourcesDiff_Code, u"Differenze allestimenti", 183, false, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_Diff_EquipmentChanged, u"Cambia allestimenti?", 123, false, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_Diff_BookingChanged, u"Cambia prenotazione?", 0, false, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_SlotDateKind, u"Tipo giorno", 155, false, DsrOB::gdsr_ob_None},
    {DsrCId::vgdpr_cid_SlotPacketName, u"Pacchetto", 287, false, DsrOB::gdsr_ob_SlotPacketName},
    {DsrCId::vgdpr_cid_GuestName, u"Ospite", 127, false, DsrOB::gdsr_ob_GuestName},
    {DsrCId::vgdpr_cid_GuestRequests, u"Richieste", 138, false, DsrOB::gdsr_ob_GuestRequests},
    {DsrCId::vgdpr_cid_GuestPhone, u"Telefono", 133, false, DsrOB::gdsr_ob_GuestPhone},
    {DsrCId::vgdpr_cid_GuestEmail, u"Email", 135, false, DsrOB::gdsr_ob_GuestEmail},
    {DsrCId::vgdpr_cid_BookingCode, u"Codice prenotazione", 163, false, DsrOB::gdsr_ob_BookingCode},
};
constexpr int KDsrColumnCount = int(sizeof(KDsrColumns) / sizeof(KDsrColumns[0]));

// The column must lie within the table, because it indexes KDsrColumns directly. Beach names go
// through the caller's cache, which is why that parameter is not const.
QString DsrCell(const TGrid_Date_Spot_Resources_RowVM& R, int c, TBeachNameCache& ABeachNames) {
    switch (KDsrColumns[c].Id) {
    case DsrCId::vgdpr_cid_ObservedDate: return QLocale().toString(DateTimeCore::ToQDate(R.Date), QLocale::ShortFormat);
    case DsrCId::vgdpr_cid_BeachName: return ABeachNames.GetBeachName(R.BeachId);
    case DsrCId::vgdpr_cid_NotSpecified: return R.GetBookingStateAsShortCode();
    // This column has no text; data() supplies its picture under the decoration role.
    case DsrCId::vgdpr_cid_SlotKind_Image: return {};
    case DsrCId::vgdpr_cid_SlotKind: return R.SlotKind_DisplayText;
    case DsrCId::vgdpr_cid_SlotCodeOrNumber: return R.SlotCodeOrNumber;
    // A price list row of 0 or less shows an empty cell; row 3 shows "3".
    case DsrCId::vgdpr_cid_SlotPriceListRowNumber: return R.SpotPriceListRow > 0 ? QString::number(R.SpotPriceListRow) : QString();
    case DsrCId::vgdpr_cid_SlotDayNofM: return R.SlotDateShortDisplayText;
    case DsrCId::vgdpr_cid_SlotResources: return R.ResourcesDisplayText;
    case DsrCId::vgdpr_cid_SlotResources_Code: return R.EquipmentDifferences_ResourcesCode_All();
    case DsrCId::vgdpr_cid_SlotResourcesDiff_Code: return R.EquipmentDifferences_ResourcesCode_Diff();
    case DsrCId::vgdpr_cid_Diff_EquipmentChanged: return R.EquipmentDifferences_EquipmentsChanged_AsDisplayText();
    case DsrCId::vgdpr_cid_Diff_BookingChanged: return R.EquipmentDifferences_BookingChanged_AsDisplayText();
    case DsrCId::vgdpr_cid_SlotDateKind: return R.EquipmentDifferences_DateKind_AsDisplayText();
    case DsrCId::vgdpr_cid_SlotPacketName: return R.SlotPacketName;
    case DsrCId::vgdpr_cid_GuestName: return R.GuestName;
    case DsrCId::vgdpr_cid_GuestRequests: return R.BookingGuestRequests;
    case DsrCId::vgdpr_cid_GuestPhone: return R.BookingGuestTel;
    case DsrCId::vgdpr_cid_GuestEmail: return R.BookingGuestEMail;
    case DsrCId::vgdpr_cid_BookingCode: return R.BookingCode;
    }
    return {};
}

class TRowsTableModel final : public QAbstractTableModel {
public:
    explicit TRowsTableModel(QObject* AParent) : QAbstractTableModel(AParent) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(FRows.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : KDsrColumnCount; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || i.row() >= int(FRows.size())) return {};
        const TGrid_Date_Spot_Resources_RowVM* r = FRows[i.row()];
        // A null or non-data row still takes up a line in the grid, with nothing in its cells.
        if (!r || r->RowKind != TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data) return {};
        if (role == Qt::DisplayRole) return DsrCell(*r, i.column(), FBeachNames);
        if (role == Qt::TextAlignmentRole && KDsrColumns[i.column()].Centred) return int(Qt::AlignCenter);
        if (role == Qt::DecorationRole && KDsrColumns[i.column()].Id == DsrCId::vgdpr_cid_SlotKind_Image) {
            // A negative index means no picture, and then the image store is not asked for at all.
            // An index past the end of the list also draws nothing.
            const int k = r->GetSpotKindImageIndex();
            TFrame_IMMAGINI* img = k >= 0 ? TFrame_IMMAGINI::GetInstance() : nullptr;
            // The picture keeps its proportions inside 28 by 28, so one of 56 by 28 is drawn as 28
            // by 14.
            if (img && k < img->ImageList().size()) return img->ImageList().at(k).scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || s < 0 || s >= KDsrColumnCount) return {};
        // value() returns an empty string when no titles have been set yet, which is the case
        // between setModel and the first Translate in the constructor.
        if (role == Qt::DisplayRole) return FHeaders.value(s);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }
    void SetRows(TGrid_Date_Spot_Resources_RowArray ARows) {
        beginResetModel();
        FRows = std::move(ARows);
        FBeachNames.Clear();
        endResetModel();
    }
    void SetHeaders(QStringList AHeaders) {
        // Titles change without a model reset, so the selection and the scroll position survive a
        // new sort arrow. The last section is inclusive, hence the minus one.
        FHeaders = std::move(AHeaders);
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, KDsrColumnCount - 1);
    }

private:
    TGrid_Date_Spot_Resources_RowArray FRows;
    QStringList FHeaders;
    // Mutable because the const data() passes it on as a non-const reference.
    mutable TBeachNameCache FBeachNames;
};

TFrame_Grid_Date_Chrome DsrChrome() {
    TFrame_Grid_Date_Chrome c;
    c.ObjectName = u"TFrame_Grid_Date_Spot_Resources"_s + QString::number(++GDsrFrameCount);
    c.GuardPrefix = u"GridDateSpot"_s;
    c.ToolbarFilterHeight = 65;
    c.TitleSideMargins = true;
    c.SaveButtonText = u"Salva in formato CSV"_s;
    return c;
}

}  // namespace Frame_Grid_Date_Spot_Resources_Unit

using namespace Frame_Grid_Date_Spot_Resources_Unit;
using TFrameSR = TFrame_Grid_Date_Spot_Resources;

int TFrameSR::ColumnCount() { return KDsrColumnCount; }

TFrameSR::TFrame_Grid_Date_Spot_Resources(QWidget* AOwner) : Frame_Grid_Date_Spot_Resources_Unit::TRows(AOwner, DsrChrome()) {
    auto* fh = new QHBoxLayout(rToolbarFilter);
    edtFilterText = new QLineEdit(rToolbarFilter);
    edtFilterText->setFixedWidth(241);
    edtFilterText->setClearButtonEnabled(true);
    edtFilterText->setStyleSheet(u"background: white; color: black;"_s);
    // The frame sees the field's keys before the field does, which lets eventFilter take Enter and
    // Escape.
    edtFilterText->installEventFilter(this);
    txtDiffInfo = new QLabel(rToolbarFilter);
    txtDiffInfo->setStyleSheet(u"color: white;"_s);
    txtDiffInfo->setText(u"Allestimenti tra parentesi quadre: Incluso nel pacchetto.\nAllestimenti fuori da parentesi quadre: Extra."_s);
    fh->addWidget(edtFilterText);
    fh->addSpacing(16);
    fh->addWidget(txtDiffInfo, 1);
    FModel = new TRowsTableModel(this);
    sgDetail->setModel(FModel);
    for (int c = 0; c < KDsrColumnCount; ++c)
        if (KDsrColumns[c].Width > 0) sgDetail->setColumnWidth(c, KDsrColumns[c].Width);
    btnSaveAsCSV = SaveButton();
    // The search field comes first in the tab chain, ahead of the grid the base made before it:
    // moved behind its own band, which takes focus only for this move.
    rToolbarFilter->setFocusPolicy(Qt::TabFocus);
    setTabOrder(rToolbarFilter, edtFilterText);
    rToolbarFilter->setFocusPolicy(Qt::NoFocus);
    TimerFilterText = new QTimer(this);
    // The timer repeats, so its handler has to stop it; each edit restarts the full second. Keys
    // typed at 0, 400 and 900 ms lead to one refresh at about 1900 ms.
    TimerFilterText->setInterval(1000);
    TimerFilterText->setSingleShot(false);

    connect(edtFilterText, &QLineEdit::textEdited, this, [this] {
        if (!FFilterTextEnabled) return;
        TimerFilterText->stop();
        TimerFilterText->start();
    });
    connect(TimerFilterText, &QTimer::timeout, this, [this] {
        TimerFilterText->stop();
        // While another refresh is under way the flag is off and this tick does nothing; that
        // refresh has read the field's text itself.
        if (FFilterTextEnabled && !FDestructorCalled) TUIExceptionGuard::Esegui(u"GridDateSpot.Filter"_s, [this] { Refresh(); });
    });
    connect(btnSaveAsCSV, &QPushButton::clicked, this, [this] { Later(80, u"CSV"_s, [this] { SaveAsCSV(); }); });
    // Translate writes to the search field and the model, so both must exist by now.
    Translate();
}

// Inside a destructor the virtual call resolves to this class's version, so the timer and the
// event filter are dealt with while the class is still whole.
TFrameSR::~TFrame_Grid_Date_Spot_Resources() { PrimaDiChiamareFree(); }

// Once FDestructorCalled is set, a further call returns at once, so the host may call this before
// the destructor does.
void TFrameSR::PrimaDiChiamareFree() {
    if (FDestructorCalled) return;
    TFrame_Grid_Date_Base::PrimaDiChiamareFree();
    if (TimerFilterText) TimerFilterText->stop();
    // The search field is a child widget and is deleted after this class's part of the object is
    // gone, so it must no longer send events here.
    if (edtFilterText) edtFilterText->removeEventFilter(this);
}

void TFrameSR::Translate() {
    edtFilterText->setPlaceholderText(u"Cerca .."_s);
    QStringList h;
    for (int c = 0; c < KDsrColumnCount; ++c) {
        QString t = QString::fromUtf16(KDsrColumns[c].Header);
        // Columns without an order are left out, or all of them would match when FOrderBy is none.
        // The picture column is left out because it shares its order with Tipo posto: sorting by
        // kind, ascending, marks only "Tipo posto", with the downward triangle.
        if (KDsrColumns[c].Order != DsrOB::gdsr_ob_None && KDsrColumns[c].Order == FOrderBy && KDsrColumns[c].Id != DsrCId::vgdpr_cid_SlotKind_Image)
            t += FOrderBy_ASC ? u"   \u25BC"_s : u"   \u25B2"_s;
        h << t;
    }
    FModel->SetHeaders(h);
}

QString TFrameSR::HeaderText(int AColumn) const { return FModel->headerData(AColumn, Qt::Horizontal, Qt::DisplayRole).toString(); }

void TFrameSR::RemoveFocus() {
    edtFilterText->clearFocus();
    TFrame_Grid_Date_Base::RemoveFocus();
}

DsrOB TFrameSR::ColumnOrder(int AColumn) const {
    return AColumn < 0 || AColumn >= KDsrColumnCount ? DsrOB::gdsr_ob_None : KDsrColumns[AColumn].Order;
}

void TFrameSR::SetModelRows(TGrid_Date_Spot_Resources_RowArray ARows) { FModel->SetRows(std::move(ARows)); }

void TFrameSR::BeforeShowingRows() {
    // Replacing the rows may move the scroll bar, so its value is read beforehand. The flag makes
    // AfterFill restore it once; a fill that was not announced here leaves the bar alone.
    FSaveGridViewportPosition = sgDetail->horizontalScrollBar()->value();
    FNeedRestoreGridViewportPosition = true;
}

void TFrameSR::AfterFill() {
    if (FNeedRestoreGridViewportPosition) {
        FNeedRestoreGridViewportPosition = false;
        sgDetail->horizontalScrollBar()->setValue(FSaveGridViewportPosition);
    }
    sgDetail->viewport()->update();
}

void TFrameSR::Refresh() {
    if (FDestructorCalled) return;
    // The text is read here, on the main thread, and captured by value, so the task and the info
    // line below use the same filter whatever is typed later. After trimming, a field of blanks
    // counts as no filter.
    const QString filtro = edtFilterText->text().trimmed();
    FFilterTextEnabled = false;
    if (!BeginRefresh()) return;
    // The titles are rebuilt on each refresh so that the arrow follows the current order.
    Translate();
    // The task captures this copy, which keeps the list and its rows alive if FRowVMs is replaced
    // during the sort.
    const std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> rows = FRowVMs;
    if (!rows) return;
    auto sorted = std::make_shared<TGrid_Date_Spot_Resources_RowArray>();
    StartNewestTask([rows, sorted, filtro, ob = FOrderBy, asc = FOrderBy_ASC] { *sorted = rows->GetSortedArray(filtro, ob, asc); },
                    [this, sorted, filtro] {
                        const int n = int(sorted->size());
                        // Italian needs its own form for one: 0 gives "0 posti visualizzati.", 1
                        // gives "1 posto visualizzato.", 5 gives "5 posti visualizzati."
                        QString info = n == 0 ? u"0 posti visualizzati."_s : n == 1 ? u"1 posto visualizzato."_s : u"%1 posti visualizzati."_s.arg(n);
                        if (!filtro.isEmpty()) info += u" E' applicato un filtro."_s;
                        txtRowCount_FilterInfo->setText(info);
                        Fill(*sorted);
                        edtFilterText->setEnabled(true);
                        sgDetail->setEnabled(true);
                        // Typing may start the timer again only now that the rows of this refresh
                        // are in the grid.
                        FFilterTextEnabled = true;
                    });
}

void TFrameSR::SaveAsCSV() {
    // The rows shown, kept alive with the list that owns them for as long as the task writes.
    SaveShownRows(TGrid_Date_Spot_Resources_Export::SuggestedBaseName(),
                  [owner = FRowVMs, rows = FSortedArray](const QString& APath, QString& AErrorText) {
                      return TGrid_Date_Spot_Resources_Export::SaveToFile(owner, rows, APath, AErrorText);
                  });
}

bool TFrameSR::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == edtFilterText && AEvent->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(AEvent);
        if (k->key() == Qt::Key_Escape) {
            Later(50, u"Esc"_s, [this] {
                // With the flag off and the timer stopped, an edit made just before Escape cannot
                // bring on a second refresh. Returning true below keeps the key from the field.
                FFilterTextEnabled = false;
                TimerFilterText->stop();
                edtFilterText->clear();
                edtFilterText->clearFocus();
                Refresh();
            });
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The timer is stopped at once rather than in the delayed call, so it cannot fire in
            // between. Edits made before that call start no timer, yet they count, since Refresh
            // reads the field when it runs.
            FFilterTextEnabled = false;
            TimerFilterText->stop();
            Later(50, u"Enter"_s, [this] { Refresh(); });
            return true;
        }
    }
    return TFrame_Grid_Date_Base::eventFilter(AWatched, AEvent);
}
