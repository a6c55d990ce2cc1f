#include "ArriviPartenze/Frame_Grid_Date_BookingsCount_GuestsCount_Unit.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>
#include <atomic>

#include "CSVSaveDialogHelper_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DialogService_Unit.h"
#include "Exception_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit {

using BgOB = TGrid_Date_BookingsCounts_GuestsCount_OrderBy;
std::atomic<int> GBgFrameCount{0};

struct TBgColumnDef {
    const char16_t* Header;
    int Width;
    BgOB Order;
};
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
        beginResetModel();
        FLines = std::move(ALines);
        FBeachNames.Clear();
        endResetModel();
    }

private:
    TGrid_Date_BookingsCounts_GuestsCount_Array FLines;
    mutable TBeachNameCache FBeachNames;
};

}  // namespace Frame_Grid_Date_BookingsCount_GuestsCount_Unit

using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::BgOB;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::GBgFrameCount;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::KBgColumnCount;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::KBgColumns;
using Frame_Grid_Date_BookingsCount_GuestsCount_Unit::TLinesTableModel;
using TFrameBG = TFrame_Grid_Date_BookingsCount_GuestsCount;

TFrameBG::TFrame_Grid_Date_BookingsCount_GuestsCount(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"TFrame_Grid_Date_BookingsCount_GuestsCount"_s + QString::number(++GBgFrameCount));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    rTitle = new QWidget(this);
    rTitle->setFixedHeight(33);
    rTitle->setAutoFillBackground(true);
    rTitle->setStyleSheet(u"background: #444444;"_s);
    auto* th = new QHBoxLayout(rTitle);
    txtTitle = new QLabel(rTitle);
    txtTitle->setStyleSheet(u"color: white; font-size: 13pt;"_s);
    th->addWidget(txtTitle, 1);
    v->addWidget(rTitle);
    rToolbarFilter = new QWidget(this);
    rToolbarFilter->setFixedHeight(24);
    rToolbarFilter->setAutoFillBackground(true);
    rToolbarFilter->setStyleSheet(u"background: #444444;"_s);
    v->addWidget(rToolbarFilter);
    sgDetail = new QTableView(this);
    FModel = new TLinesTableModel(this);
    sgDetail->setModel(FModel);
    sgDetail->setAlternatingRowColors(true);
    sgDetail->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgDetail->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDetail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDetail->verticalHeader()->hide();
    sgDetail->verticalHeader()->setDefaultSectionSize(36);
    sgDetail->horizontalHeader()->setFixedHeight(40);
    sgDetail->horizontalHeader()->setStyleSheet(
        u"QHeaderView::section { background: #F4F4EE; color: black; border: none; border-right: 1px solid #889488; padding-left: 4px; }"_s);
    sgDetail->setStyleSheet(u"QTableView { font-size: 14px; }"_s);
    for (int c = 0; c < KBgColumnCount; ++c)
        if (KBgColumns[c].Width > 0) sgDetail->setColumnWidth(c, KBgColumns[c].Width);
    sgDetail->installEventFilter(this);
    v->addWidget(sgDetail, 1);
    rToobarBottom = new QWidget(this);
    rToobarBottom->setFixedHeight(50);
    rToobarBottom->setAutoFillBackground(true);
    rToobarBottom->setStyleSheet(u"background: #EBFAFF;"_s);
    auto* bh = new QHBoxLayout(rToobarBottom);
    txtRowCount_FilterInfo = new QLabel(rToobarBottom);
    sbtnSaveToFile = new QPushButton(u"Esporta"_s, rToobarBottom);
    sbtnSaveToFile->setStyleSheet(u"color: dodgerblue; font-size: 13pt;"_s);
    sbtnSaveToFile->setCursor(Qt::PointingHandCursor);
    bh->addWidget(txtRowCount_FilterInfo, 1);
    bh->addWidget(sbtnSaveToFile);
    v->addWidget(rToobarBottom);
    rOpaque = new QLabel(this);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setWordWrap(true);
    rOpaque->setAutoFillBackground(true);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);

    connect(sgDetail->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        TUIExceptionGuard::Esegui(u"GridGuests.Header"_s, [this, c] { HeaderClick(c); });
    });
    connect(sbtnSaveToFile, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(80, this, [this] {
            if (!FDestructorCalled) TUIExceptionGuard::Esegui(u"GridGuests.CSV"_s, [this] { SaveToFile(); });
        });
    });
    SetTitle(QString());
    SetViewState_NotPrepared(QString());
}

TFrameBG::~TFrame_Grid_Date_BookingsCount_GuestsCount() { PrimaDiChiamareFree(); }

void TFrameBG::PrimaDiChiamareFree() {
    if (FDestructorCalled) return;
    FDestructorCalled = true;
    ++FRefreshGeneration;
    if (sgDetail) sgDetail->removeEventFilter(this);
}

QString TFrameBG::CellText(int ARow, int AColumn) const { return FModel->data(FModel->index(ARow, AColumn), Qt::DisplayRole).toString(); }
QString TFrameBG::OverlayText() const { return rOpaque->isVisibleTo(this) ? rOpaque->text() : QString(); }

void TFrameBG::SetTitle(const QString& AText) {
    txtTitle->setText(AText);
    rTitle->setVisible(!AText.isEmpty());
}

void TFrameBG::HideToolbars() {
    RemoveFocus();
    rToolbarFilter->hide();
    rToobarBottom->hide();
    sgDetail->setFrameShape(QFrame::NoFrame);
}

void TFrameBG::RemoveFocus() {
    if (QWidget* f = QApplication::focusWidget(); f && (f == this || isAncestorOf(f))) f->clearFocus();
}

void TFrameBG::SetViewState_NotPrepared(const QString& AText) {
    FState_NotPrepared_Text = AText;
    FSortedArray.clear();
    SetViewState(TState::vgdsrs_NonAggiornato);
}
void TFrameBG::SetViewState_Preparing() { SetViewState(TState::vgdsrs_AggiornamentoInCorso); }
void TFrameBG::SetViewState_NoData(const QString& AText) {
    FState_Prepared_NoData_Text = AText;
    SetViewState(TState::vgdsrs_Aggiornato_NoData);
}

void TFrameBG::SetViewState(TState AState) {
    FViewState = AState;
    const QString def = u"Allestimenti ai posti"_s;
    switch (AState) {
    case TState::vgdsrs_NonAggiornato: rOpaque->setText(FState_NotPrepared_Text.isEmpty() ? def : FState_NotPrepared_Text); break;
    case TState::vgdsrs_AggiornamentoInCorso: rOpaque->setText(u"Preparazione in corso"_s); break;
    case TState::vgdsrs_Aggiornato: rOpaque->hide(); return;
    case TState::vgdsrs_Aggiornato_NoData:
        rOpaque->setText((FState_Prepared_NoData_Text.isEmpty() ? def : FState_Prepared_NoData_Text) +
                         u"\n\nQuesto elenco è vuoto.\nQuando saranno disponibili i dati saranno mostrati qui."_s);
        break;
    default: throw Exception(u"Error Message"_s);
    }
    rOpaque->setGeometry(rect());
    rOpaque->raise();
    rOpaque->show();
}

void TFrameBG::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    rOpaque->setGeometry(rect());
}

void TFrameBG::Prepare(std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> ALines) {
    // The grid lets go of the lines it shows before their list may go.
    FModel->SetLines({});
    FSortedArray.clear();
    FRowVMs = std::move(ALines);
    ++FRefreshGeneration;
    FRefreshRunning = false;
    if (!FRowVMs) {
        FModel->SetLines({});
        SetViewState_NotPrepared(QString());
        return;
    }
    if (FRowVMs->Count() == 0) {
        FModel->SetLines({});
        SetViewState(TState::vgdsrs_Aggiornato_NoData);
        sgDetail->setEnabled(false);
        return;
    }
    SetViewState(TState::vgdsrs_Aggiornato);
    Refresh();
}

void TFrameBG::Clear() {
    ++FRefreshGeneration;
    FRefreshRunning = false;
    FModel->SetLines({});
    FSortedArray.clear();
    FRowVMs.reset();
    SetViewState_NotPrepared(QString());
}

void TFrameBG::HeaderClick(int AColumn) {
    if (AColumn < 0 || AColumn >= KBgColumnCount) return;
    const BgOB o = KBgColumns[AColumn].Order;
    if (o == FOrderBy)
        FOrderBy_ASC = !FOrderBy_ASC;
    else {
        FOrderBy = o;
        FOrderBy_ASC = true;
    }
    TTimerOneShot::Start(80, this, [this] {
        if (!FDestructorCalled) TUIExceptionGuard::Esegui(u"GridGuests.Sort"_s, [this] { Refresh(); });
    });
}

void TFrameBG::Refresh() {
    if (FDestructorCalled) return;
    txtRowCount_FilterInfo->setText(u".."_s);
    FSortedArray.clear();
    if (FOrderBy == BgOB::gdbcgc_ob_None) {
        FOrderBy = BgOB::gdbcgc_ob_ObservedDate;
        FOrderBy_ASC = true;
    }
    const std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> lines = FRowVMs;
    if (!lines) return;
    const uint64_t g = ++FRefreshGeneration;
    FRefreshRunning = true;
    const BgOB ob = FOrderBy;
    const bool asc = FOrderBy_ASC;
    QPointer<TFrameBG> self(this);
    QThreadPool::globalInstance()->start([self, lines, ob, asc, g] {
        TGrid_Date_BookingsCounts_GuestsCount_Array a;
        QString errore;
        try {
            a = lines->GetSortedArray(ob, asc);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        QMetaObject::invokeMethod(qApp, [self, lines, a, g, errore] {
            if (!self || self->FDestructorCalled || self->FRefreshGeneration != g || self->FRowVMs != lines) return;
            self->FRefreshRunning = false;
            if (!errore.isEmpty()) TDialogService::Get()->MostraMessaggio(errore);
            self->txtRowCount_FilterInfo->clear();
            self->Fill(a);
            self->sgDetail->setEnabled(true);
        }, Qt::QueuedConnection);
    });
}

void TFrameBG::Fill(TGrid_Date_BookingsCounts_GuestsCount_Array AArray) {
    FSortedArray = AArray;
    FModel->SetLines(std::move(AArray));
    if (FSortedArray.isEmpty()) return;
    sgDetail->setCurrentIndex(FModel->index(0, 0));
    sgDetail->scrollToTop();
}

void TFrameBG::SaveToFile() {
    QString path;
    if (!TCSVSaveDialogHelper::ShowModal_Ext(
            u"Esporta dati"_s,
            TCSVSaveDialogHelper::GetSuggestedFileNameCSV(TGrid_Date_BookingsCounts_GuestsCount_Export::SuggestedBaseName()), path))
        return;
    const std::shared_ptr<const TGrid_Date_BookingsCounts_GuestsCounts_ColumnVMs> owner = FRowVMs;
    const TGrid_Date_BookingsCounts_GuestsCount_Array lines = FSortedArray;
    QPointer<TFrameBG> self(this);
    QThreadPool::globalInstance()->start([self, owner, lines, path] {
        QString errore;
        if (TGrid_Date_BookingsCounts_GuestsCount_Export::SaveToFile(owner, lines, path, errore)) return;
        QMetaObject::invokeMethod(qApp, [self, errore] {
            if (!self || self->FDestructorCalled) return;
            if (self->FShowMessage) self->FShowMessage(errore);
            else TDialogService::Get()->MostraMessaggio(errore);
        }, Qt::QueuedConnection);
    });
}

bool TFrameBG::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == sgDetail && AEvent->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(AEvent);
        const int c = sgDetail->currentIndex().column();
        if ((k->key() == Qt::Key_Left && c == 0) || (k->key() == Qt::Key_Right && c == KBgColumnCount - 1)) return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}
