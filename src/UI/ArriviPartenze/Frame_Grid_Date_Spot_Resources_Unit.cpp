#include "ArriviPartenze/Frame_Grid_Date_Spot_Resources_Unit.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "CSVSaveDialogHelper_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DialogService_Unit.h"
#include "Disegno/TFrame_IMMAGINI_Unit.h"
#include "Elenchi/ArriviEPartenze_Grid_Unit.h"
#include "Elenchi/Grid_Date_Spot_Resources_Export_Unit.h"
#include "Exception_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "UIExceptionGuard_Unit.h"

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

QString DsrCell(const TGrid_Date_Spot_Resources_RowVM& R, int c, TBeachNameCache& ABeachNames) {
    switch (KDsrColumns[c].Id) {
    case DsrCId::vgdpr_cid_ObservedDate: return QLocale().toString(DateTimeCore::ToQDate(R.Date), QLocale::ShortFormat);
    case DsrCId::vgdpr_cid_BeachName: return ABeachNames.GetBeachName(R.BeachId);
    case DsrCId::vgdpr_cid_NotSpecified: return R.GetBookingStateAsShortCode();
    case DsrCId::vgdpr_cid_SlotKind_Image: return {};
    case DsrCId::vgdpr_cid_SlotKind: return R.SlotKind_DisplayText;
    case DsrCId::vgdpr_cid_SlotCodeOrNumber: return R.SlotCodeOrNumber;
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
        if (!r || r->RowKind != TGrid_Date_Spot_Resources_RowKind::gdsrrk_Data) return {};
        if (role == Qt::DisplayRole) return DsrCell(*r, i.column(), FBeachNames);
        if (role == Qt::TextAlignmentRole && KDsrColumns[i.column()].Centred) return int(Qt::AlignCenter);
        if (role == Qt::DecorationRole && KDsrColumns[i.column()].Id == DsrCId::vgdpr_cid_SlotKind_Image) {
            const int k = r->GetSpotKindImageIndex();
            TFrame_IMMAGINI* img = k >= 0 ? TFrame_IMMAGINI::GetInstance() : nullptr;
            if (img && k < img->ImageList().size()) return img->ImageList().at(k).scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || s < 0 || s >= KDsrColumnCount) return {};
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
        FHeaders = std::move(AHeaders);
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, KDsrColumnCount - 1);
    }

private:
    TGrid_Date_Spot_Resources_RowArray FRows;
    QStringList FHeaders;
    mutable TBeachNameCache FBeachNames;
};

}  // namespace Frame_Grid_Date_Spot_Resources_Unit

using namespace Frame_Grid_Date_Spot_Resources_Unit;

int TFrame_Grid_Date_Spot_Resources::ColumnCount() { return KDsrColumnCount; }

TFrame_Grid_Date_Spot_Resources::TFrame_Grid_Date_Spot_Resources(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"TFrame_Grid_Date_Spot_Resources"_s + QString::number(++GDsrFrameCount));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    rTitle = new QWidget(this);
    rTitle->setFixedHeight(33);
    rTitle->setAutoFillBackground(true);
    rTitle->setStyleSheet(u"background: #444444;"_s);
    auto* th = new QHBoxLayout(rTitle);
    th->setContentsMargins(8, 0, 8, 0);
    txtTitle = new QLabel(rTitle);
    txtTitle->setStyleSheet(u"color: white; font-size: 13pt;"_s);
    th->addWidget(txtTitle, 1);
    v->addWidget(rTitle);
    rToolbarFilter = new QWidget(this);
    rToolbarFilter->setFixedHeight(65);
    rToolbarFilter->setAutoFillBackground(true);
    rToolbarFilter->setStyleSheet(u"background: #444444;"_s);
    auto* fh = new QHBoxLayout(rToolbarFilter);
    edtFilterText = new QLineEdit(rToolbarFilter);
    edtFilterText->setFixedWidth(241);
    edtFilterText->setClearButtonEnabled(true);
    edtFilterText->setStyleSheet(u"background: white; color: black;"_s);
    edtFilterText->installEventFilter(this);
    txtDiffInfo = new QLabel(rToolbarFilter);
    txtDiffInfo->setStyleSheet(u"color: white;"_s);
    txtDiffInfo->setText(u"Allestimenti tra parentesi quadre: Incluso nel pacchetto.\nAllestimenti fuori da parentesi quadre: Extra."_s);
    fh->addWidget(edtFilterText);
    fh->addSpacing(16);
    fh->addWidget(txtDiffInfo, 1);
    v->addWidget(rToolbarFilter);
    sgDetail = new QTableView(this);
    FModel = new TRowsTableModel(this);
    sgDetail->setModel(FModel);
    sgDetail->setAlternatingRowColors(true);
    sgDetail->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDetail->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDetail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDetail->verticalHeader()->hide();
    sgDetail->verticalHeader()->setDefaultSectionSize(36);
    sgDetail->horizontalHeader()->setFixedHeight(40);
    sgDetail->horizontalHeader()->setSectionsClickable(true);
    sgDetail->horizontalHeader()->setStyleSheet(
        u"QHeaderView::section { background: #F4F4EE; color: black; border: none; border-right: 1px solid #889488; padding-left: 4px; }"_s);
    sgDetail->installEventFilter(this);
    for (int c = 0; c < KDsrColumnCount; ++c)
        if (KDsrColumns[c].Width > 0) sgDetail->setColumnWidth(c, KDsrColumns[c].Width);
    sgDetail->setStyleSheet(u"QTableView { font-size: 14px; }"_s);
    v->addWidget(sgDetail, 1);
    rToobarBottom = new QWidget(this);
    rToobarBottom->setFixedHeight(50);
    rToobarBottom->setAutoFillBackground(true);
    rToobarBottom->setStyleSheet(u"background: #EBFAFF;"_s);
    auto* bh = new QHBoxLayout(rToobarBottom);
    txtRowCount_FilterInfo = new QLabel(rToobarBottom);
    btnSaveAsCSV = new QPushButton(u"Salva in formato CSV"_s, rToobarBottom);
    btnSaveAsCSV->setStyleSheet(u"color: dodgerblue; font-size: 13pt;"_s);
    btnSaveAsCSV->setCursor(Qt::PointingHandCursor);
    bh->addWidget(txtRowCount_FilterInfo, 1);
    bh->addWidget(btnSaveAsCSV);
    v->addWidget(rToobarBottom);
    rOpaque = new QLabel(this);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setWordWrap(true);
    rOpaque->setAutoFillBackground(true);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);
    TimerFilterText = new QTimer(this);
    TimerFilterText->setInterval(1000);
    TimerFilterText->setSingleShot(false);

    connect(sgDetail->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        TUIExceptionGuard::Esegui(u"GridDateSpot.Header"_s, [this, c] { HeaderClick(c); });
    });
    connect(edtFilterText, &QLineEdit::textEdited, this, [this] {
        if (!FFilterTextEnabled) return;
        TimerFilterText->stop();
        TimerFilterText->start();
    });
    connect(TimerFilterText, &QTimer::timeout, this, [this] {
        TimerFilterText->stop();
        if (FFilterTextEnabled && !FDestructorCalled) TUIExceptionGuard::Esegui(u"GridDateSpot.Filter"_s, [this] { Refresh(); });
    });
    connect(btnSaveAsCSV, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] { TUIExceptionGuard::Esegui(u"GridDateSpot.CSV"_s, [this] { SaveAsCSV(); }); });
    });
    Translate();
    SetTitle(QString());
    SetViewState_NotPrepared(QString());
}

TFrame_Grid_Date_Spot_Resources::~TFrame_Grid_Date_Spot_Resources() { PrimaDiChiamareFree(); }

void TFrame_Grid_Date_Spot_Resources::PrimaDiChiamareFree() {
    if (FDestructorCalled) return;
    FDestructorCalled = true;
    ++FRefreshGeneration;
    if (TimerFilterText) TimerFilterText->stop();
    if (sgDetail) sgDetail->removeEventFilter(this);
    if (edtFilterText) edtFilterText->removeEventFilter(this);
}

void TFrame_Grid_Date_Spot_Resources::Translate() {
    edtFilterText->setPlaceholderText(u"Cerca .."_s);
    QStringList h;
    for (int c = 0; c < KDsrColumnCount; ++c) {
        QString t = QString::fromUtf16(KDsrColumns[c].Header);
        if (KDsrColumns[c].Order != DsrOB::gdsr_ob_None && KDsrColumns[c].Order == FOrderBy && KDsrColumns[c].Id != DsrCId::vgdpr_cid_SlotKind_Image)
            t += FOrderBy_ASC ? u"   \u25BC"_s : u"   \u25B2"_s;
        h << t;
    }
    FModel->SetHeaders(h);
}

QString TFrame_Grid_Date_Spot_Resources::HeaderText(int AColumn) const {
    return FModel->headerData(AColumn, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString TFrame_Grid_Date_Spot_Resources::CellText(int ARow, int AColumn) const {
    return FModel->data(FModel->index(ARow, AColumn), Qt::DisplayRole).toString();
}

QString TFrame_Grid_Date_Spot_Resources::OverlayText() const { return rOpaque->isVisibleTo(this) ? rOpaque->text() : QString(); }

void TFrame_Grid_Date_Spot_Resources::SetTitle(const QString& AText) {
    txtTitle->setText(AText);
    rTitle->setVisible(!AText.isEmpty());
}

void TFrame_Grid_Date_Spot_Resources::HideToolbars() {
    RemoveFocus();
    rToolbarFilter->hide();
    rToobarBottom->hide();
    sgDetail->setFrameShape(QFrame::NoFrame);
}

void TFrame_Grid_Date_Spot_Resources::RemoveFocus() {
    edtFilterText->clearFocus();
    if (QWidget* f = QApplication::focusWidget(); f && (f == this || isAncestorOf(f))) f->clearFocus();
}

void TFrame_Grid_Date_Spot_Resources::SetViewState_NotPrepared(const QString& AText) {
    FState_NotPrepared_Text = AText;
    SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_NonAggiornato);
}

void TFrame_Grid_Date_Spot_Resources::SetViewState_Preparing() {
    SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_AggiornamentoInCorso);
}

void TFrame_Grid_Date_Spot_Resources::SetViewState_NoData(const QString& AText) {
    FState_Prepared_NoData_Text = AText;
    SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData);
}

void TFrame_Grid_Date_Spot_Resources::SetViewState(TView_Grid_Date_Spot_Resources_State AState) {
    FViewState = AState;
    const QString def = u"Allestimenti ai posti"_s;
    switch (AState) {
    case TView_Grid_Date_Spot_Resources_State::vgdsrs_NonAggiornato:
        rOpaque->setText(FState_NotPrepared_Text.isEmpty() ? def : FState_NotPrepared_Text);
        break;
    case TView_Grid_Date_Spot_Resources_State::vgdsrs_AggiornamentoInCorso: rOpaque->setText(u"Preparazione in corso"_s); break;
    case TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato:
        rOpaque->hide();
        return;
    case TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData:
        rOpaque->setText((FState_Prepared_NoData_Text.isEmpty() ? def : FState_Prepared_NoData_Text) +
                         u"\n\nQuesto elenco è vuoto.\nQuando saranno disponibili i dati saranno mostrati qui."_s);
        break;
    default: throw Exception(u"Error Message"_s);
    }
    rOpaque->setGeometry(rect());
    rOpaque->raise();
    rOpaque->show();
}

void TFrame_Grid_Date_Spot_Resources::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    rOpaque->setGeometry(rect());
}

void TFrame_Grid_Date_Spot_Resources::Prepare(std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> ARowVMs) {
    // The grid lets go of the rows it shows before their list may go.
    FModel->SetRows({});
    FSortedArray.clear();
    FRowVMs = std::move(ARowVMs);
    ++FRefreshGeneration;
    FRefreshRunning = false;
    if (!FRowVMs) {
        FModel->SetRows({});
        SetViewState_NotPrepared(QString());
        return;
    }
    if (FRowVMs->Count() == 0) {
        FModel->SetRows({});
        SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData);
        sgDetail->setEnabled(false);
        return;
    }
    FSaveGridViewportPosition = sgDetail->horizontalScrollBar()->value();
    FNeedRestoreGridViewportPosition = true;
    SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato);
    Refresh();
}

void TFrame_Grid_Date_Spot_Resources::Clear() {
    ++FRefreshGeneration;
    FRefreshRunning = false;
    FModel->SetRows({});
    FSortedArray.clear();
    FRowVMs.reset();
    SetViewState_NotPrepared(QString());
}

void TFrame_Grid_Date_Spot_Resources::HeaderClick(int AColumn) {
    if (AColumn < 0 || AColumn >= KDsrColumnCount) return;
    const DsrOB o = KDsrColumns[AColumn].Order;
    if (o == DsrOB::gdsr_ob_None) return;
    if (o == FOrderBy)
        FOrderBy_ASC = !FOrderBy_ASC;
    else {
        FOrderBy = o;
        FOrderBy_ASC = true;
    }
    TTimerOneShot::Start(80, this, [this] {
        if (!FDestructorCalled) TUIExceptionGuard::Esegui(u"GridDateSpot.Sort"_s, [this] { Refresh(); });
    });
}

void TFrame_Grid_Date_Spot_Resources::Refresh() {
    if (FDestructorCalled) return;
    const QString filtro = edtFilterText->text().trimmed();
    FFilterTextEnabled = false;
    txtRowCount_FilterInfo->setText(u".."_s);
    FSortedArray.clear();
    if (FOrderBy == DsrOB::gdsr_ob_None) {
        FOrderBy = DsrOB::gdsr_ob_ObservedDate;
        FOrderBy_ASC = true;
    }
    Translate();
    const std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> rows = FRowVMs;
    if (!rows) return;
    const uint64_t g = ++FRefreshGeneration;
    FRefreshRunning = true;
    const DsrOB ob = FOrderBy;
    const bool asc = FOrderBy_ASC;
    QPointer<TFrame_Grid_Date_Spot_Resources> self(this);
    QThreadPool::globalInstance()->start([self, rows, filtro, ob, asc, g] {
        TGrid_Date_Spot_Resources_RowArray a;
        QString errore;
        try {
            a = rows->GetSortedArray(filtro, ob, asc);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(qApp, [self, rows, a, filtro, g, errore] {
            // Only the newest request lands; the rows it points into are those still shown.
            if (!self || self->FDestructorCalled || self->FRefreshGeneration != g || self->FRowVMs != rows) return;
            self->FRefreshRunning = false;
            if (!errore.isEmpty()) TDialogService::Get()->MostraMessaggio(errore);
            const int n = int(a.size());
            QString info = n == 0 ? u"0 posti visualizzati."_s : n == 1 ? u"1 posto visualizzato."_s : u"%1 posti visualizzati."_s.arg(n);
            if (!filtro.isEmpty()) info += u" E' applicato un filtro."_s;
            self->txtRowCount_FilterInfo->setText(info);
            self->Fill(a);
            self->edtFilterText->setEnabled(true);
            self->sgDetail->setEnabled(true);
            self->FFilterTextEnabled = true;
        }, Qt::QueuedConnection);
    });
}

void TFrame_Grid_Date_Spot_Resources::Fill(TGrid_Date_Spot_Resources_RowArray AArray) {
    FSortedArray = AArray;
    FModel->SetRows(std::move(AArray));
    if (FSortedArray.isEmpty()) return;
    sgDetail->setCurrentIndex(FModel->index(0, 0));
    sgDetail->scrollToTop();
    if (FNeedRestoreGridViewportPosition) {
        FNeedRestoreGridViewportPosition = false;
        sgDetail->horizontalScrollBar()->setValue(FSaveGridViewportPosition);
    }
    sgDetail->viewport()->update();
}

void TFrame_Grid_Date_Spot_Resources::SaveAsCSV() {
    QString path;
    if (!TCSVSaveDialogHelper::ShowModal_Ext(u"Esporta dati"_s,
                                             TCSVSaveDialogHelper::GetSuggestedFileNameCSV(TGrid_Date_Spot_Resources_Export::SuggestedBaseName()),
                                             path))
        return;
    // The rows shown, kept alive with the list that owns them for as long as the task writes.
    const std::shared_ptr<const TGrid_Date_Spot_Resources_RowVMs> owner = FRowVMs;
    const TGrid_Date_Spot_Resources_RowArray rows = FSortedArray;
    QPointer<TFrame_Grid_Date_Spot_Resources> self(this);
    QThreadPool::globalInstance()->start([self, owner, rows, path] {
        QString errore;
        if (TGrid_Date_Spot_Resources_Export::SaveToFile(owner, rows, path, errore)) return;
        QMetaObject::invokeMethod(qApp, [self, errore] {
            if (!self || self->FDestructorCalled) return;
            if (self->FShowMessage) self->FShowMessage(errore);
            else TDialogService::Get()->MostraMessaggio(errore);
        }, Qt::QueuedConnection);
    });
}

bool TFrame_Grid_Date_Spot_Resources::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(AEvent);
        if (AWatched == sgDetail) {
            const int c = sgDetail->currentIndex().column();
            if ((k->key() == Qt::Key_Left && c == 0) || (k->key() == Qt::Key_Right && c == KDsrColumnCount - 1)) return true;
        } else if (AWatched == edtFilterText) {
            if (k->key() == Qt::Key_Escape) {
                TTimerOneShot::Start(50, this, [this] {
                    if (FDestructorCalled) return;
                    FFilterTextEnabled = false;
                    TimerFilterText->stop();
                    edtFilterText->clear();
                    edtFilterText->clearFocus();
                    TUIExceptionGuard::Esegui(u"GridDateSpot.Esc"_s, [this] { Refresh(); });
                });
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                FFilterTextEnabled = false;
                TimerFilterText->stop();
                TTimerOneShot::Start(50, this, [this] {
                    if (!FDestructorCalled) TUIExceptionGuard::Esegui(u"GridDateSpot.Enter"_s, [this] { Refresh(); });
                });
                return true;
            }
        }
    }
    return QWidget::eventFilter(AWatched, AEvent);
}
