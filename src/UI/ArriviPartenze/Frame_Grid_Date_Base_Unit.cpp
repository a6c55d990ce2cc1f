/*
 * Stacks title, filter bar, table and bottom bar in one layout, and lays a label over them whose
 * text follows the view state. Slow work goes to the global thread pool and its result returns as
 * a call queued on the application object, so widgets are touched on the main thread. Two pieces
 * of shared state decide whether a late result still counts: a generation number, raised by each
 * refresh, each cancel and the teardown, and a flag set once when teardown begins. Derived frames
 * supply the refresh and the reaction to a header click.
 */
#include "UI/ArriviPartenze/Frame_Grid_Date_Base_Unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>

#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "UI/Kit/TFMXStringGridHelper_Unit.h"

using namespace Qt::StringLiterals;

// The child widgets are owned through their Qt parents. HeaderClick is pure virtual here, which is
// fine because it is reached from a click, not from this constructor.
TFrame_Grid_Date_Base::TFrame_Grid_Date_Base(QWidget* AOwner, const TFrame_Grid_Date_Chrome& AChrome)
    : QWidget(AOwner), FGuardPrefix(AChrome.GuardPrefix) {
    setObjectName(AChrome.ObjectName);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    rTitle = new QWidget(this);
    rTitle->setFixedHeight(33);
    rTitle->setAutoFillBackground(true);
    rTitle->setStyleSheet(u"background: #444444;"_s);
    auto* th = new QHBoxLayout(rTitle);
    if (AChrome.TitleSideMargins) th->setContentsMargins(8, 0, 8, 0);
    txtTitle = new QLabel(rTitle);
    txtTitle->setStyleSheet(u"color: white; font-size: 13pt;"_s);
    th->addWidget(txtTitle, 1);
    v->addWidget(rTitle);
    rToolbarFilter = new QWidget(this);
    rToolbarFilter->setFixedHeight(AChrome.ToolbarFilterHeight);
    rToolbarFilter->setAutoFillBackground(true);
    rToolbarFilter->setStyleSheet(u"background: #444444;"_s);
    v->addWidget(rToolbarFilter);
    sgDetail = new QTableView(this);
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
    sgDetail->setStyleSheet(u"QTableView { font-size: 14px; }"_s);
    // The filter sees the table's key presses before the table does; eventFilter picks out the
    // ones to swallow.
    sgDetail->installEventFilter(this);
    v->addWidget(sgDetail, 1);
    rToobarBottom = new QWidget(this);
    rToobarBottom->setFixedHeight(50);
    rToobarBottom->setAutoFillBackground(true);
    rToobarBottom->setStyleSheet(u"background: #EBFAFF;"_s);
    auto* bh = new QHBoxLayout(rToobarBottom);
    txtRowCount_FilterInfo = new QLabel(rToobarBottom);
    FSaveButton = new QPushButton(AChrome.SaveButtonText, rToobarBottom);
    FSaveButton->setStyleSheet(u"color: dodgerblue; font-size: 13pt;"_s);
    FSaveButton->setCursor(Qt::PointingHandCursor);
    bh->addWidget(txtRowCount_FilterInfo, 1);
    bh->addWidget(FSaveButton);
    v->addWidget(rToobarBottom);
    // The overlay is a child of the frame but not in the layout, so its geometry has to be set by
    // hand here and on each resize.
    rOpaque = new QLabel(this);
    rOpaque->setAlignment(Qt::AlignCenter);
    rOpaque->setWordWrap(true);
    rOpaque->setAutoFillBackground(true);
    rOpaque->setStyleSheet(u"background: #2F2F2F; color: #E8E8E8; font-size: 24pt;"_s);

    connect(sgDetail->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        TUIExceptionGuard::Esegui(FGuardPrefix + u".Header"_s, [this, c] { HeaderClick(c); });
    });
    // These two come last because they write to txtTitle and rOpaque. The empty title hides the
    // title band until a text is set.
    SetTitle(QString());
    SetViewState_NotPrepared(QString());
}

// The derived part is already gone at this point, so the base step is named explicitly. It does
// nothing if the host ran PrimaDiChiamareFree earlier.
TFrame_Grid_Date_Base::~TFrame_Grid_Date_Base() { TFrame_Grid_Date_Base::PrimaDiChiamareFree(); }

// Can be called more than once; the flag lets the first call through. Raising the generation drops
// a refresh still on its way, while the flag also stops delayed calls and the failure message of a
// save.
void TFrame_Grid_Date_Base::PrimaDiChiamareFree() {
    if (FDestructorCalled) return;
    FDestructorCalled = true;
    ++FRefreshGeneration;
    if (sgDetail) sgDetail->removeEventFilter(this);
}

// Gives an empty string while the table has no model.
QString TFrame_Grid_Date_Base::CellText(int ARow, int AColumn) const {
    const QAbstractItemModel* m = sgDetail->model();
    return m ? m->data(m->index(ARow, AColumn), Qt::DisplayRole).toString() : QString();
}

// isVisibleTo asks whether the overlay would show if the frame did, so the text is right even
// while the frame itself is hidden.
QString TFrame_Grid_Date_Base::OverlayText() const { return rOpaque->isVisibleTo(this) ? rOpaque->text() : QString(); }

void TFrame_Grid_Date_Base::SetTitle(const QString& AText) {
    txtTitle->setText(AText);
    rTitle->setVisible(!AText.isEmpty());
}

void TFrame_Grid_Date_Base::HideToolbars() {
    // Focus is dropped before the bars hide, because Qt passes the focus of a widget being hidden
    // on to another one.
    RemoveFocus();
    rToolbarFilter->hide();
    rToobarBottom->hide();
    sgDetail->setFrameShape(QFrame::NoFrame);
}

void TFrame_Grid_Date_Base::RemoveFocus() {
    // isAncestorOf is false for the widget itself, hence the separate test for this. Focus held
    // elsewhere in the application is left alone.
    if (QWidget* f = QApplication::focusWidget(); f && (f == this || isAncestorOf(f))) f->clearFocus();
}

void TFrame_Grid_Date_Base::SetViewState_NotPrepared(const QString& AText) {
    // The text is stored first because SetViewState reads it to fill the overlay.
    FState_NotPrepared_Text = AText;
    SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_NonAggiornato);
}

void TFrame_Grid_Date_Base::SetViewState_Preparing() { SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_AggiornamentoInCorso); }

void TFrame_Grid_Date_Base::SetViewState_NoData(const QString& AText) {
    FState_Prepared_NoData_Text = AText;
    SetViewState(TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato_NoData);
}

void TFrame_Grid_Date_Base::SetViewState(TView_Grid_Date_Spot_Resources_State AState) {
    using S = TView_Grid_Date_Spot_Resources_State;
    FViewState = AState;
    const QString def = u"Allestimenti ai posti"_s;
    switch (AState) {
    case S::vgdsrs_NonAggiornato: rOpaque->setText(FState_NotPrepared_Text.isEmpty() ? def : FState_NotPrepared_Text); break;
    case S::vgdsrs_AggiornamentoInCorso: rOpaque->setText(u"Preparazione in corso"_s); break;
    // The one state without an overlay: it returns before the lines below that would show it
    // again.
    case S::vgdsrs_Aggiornato: rOpaque->hide(); return;
    case S::vgdsrs_Aggiornato_NoData:
        rOpaque->setText((FState_Prepared_NoData_Text.isEmpty() ? def : FState_Prepared_NoData_Text) +
                         u"\n\nQuesto elenco è vuoto.\nQuando saranno disponibili i dati saranno mostrati qui."_s);
        break;
    default: throw Exception(u"Error Message"_s);
    }
    rOpaque->setGeometry(rect());
    // Raised so that it lies above the bands and the table, which are its siblings.
    rOpaque->raise();
    rOpaque->show();
}

void TFrame_Grid_Date_Base::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    rOpaque->setGeometry(rect());
}

void TFrame_Grid_Date_Base::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    AdattaColonne();  // the titles, before any row
}

void TFrame_Grid_Date_Base::AdattaColonne() { TFMXStringGridHelper::AdattaColonneAiTesti(sgDetail); }

// Returning true ends the key press there. With 5 columns, last is 4, so Right is swallowed in
// column 4 and Left in column 0. With no current cell the column is -1, so Left passes through.
bool TFrame_Grid_Date_Base::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == sgDetail && AEvent->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(AEvent);
        const int c = sgDetail->currentIndex().column();
        const int last = sgDetail->model() ? sgDetail->model()->columnCount() - 1 : 0;
        if ((k->key() == Qt::Key_Left && c == 0) || (k->key() == Qt::Key_Right && c == last)) return true;
    }
    return QWidget::eventFilter(AWatched, AEvent);
}

void TFrame_Grid_Date_Base::Later(int AMSec, const QString& AOrigin, std::function<void()> AProc) {
    // The origin and the procedure are held by value, since the caller's arguments are gone when
    // the timer fires.
    TTimerOneShot::Start(uint32_t(AMSec), this, [this, origine = FGuardPrefix + u'.' + AOrigin, proc = std::move(AProc)] {
        if (!FDestructorCalled) TUIExceptionGuard::Esegui(origine, proc);
    });
}

void TFrame_Grid_Date_Base::SortLater() {
    Later(80, u"Sort"_s, [this] { Refresh(); });
}

void TFrame_Grid_Date_Base::SetInfoText(const QString& AText) { txtRowCount_FilterInfo->setText(AText); }

void TFrame_Grid_Date_Base::SetGridEnabled(bool AEnabled) { sgDetail->setEnabled(AEnabled); }

// Needs a model to be set already; Fill calls it after handing over a list that is not empty.
void TFrame_Grid_Date_Base::SelectFirstCell() {
    sgDetail->setCurrentIndex(sgDetail->model()->index(0, 0));
    sgDetail->scrollToTop();
}

// The pool task itself runs on to its end. Its landing then returns before it reaches the running
// flag, so the flag is cleared here.
void TFrame_Grid_Date_Base::CancelRefresh() {
    ++FRefreshGeneration;
    FRefreshRunning = false;
}

// If one request takes generation 5 and a second takes 6 before the first lands, the first finds 6
// instead of 5 and is dropped, leaving the running flag set for the second. AWork runs off the
// main thread, so it must not touch widgets or data the main thread may change meanwhile.
void TFrame_Grid_Date_Base::StartNewestTask(std::function<void()> AWork, std::function<void()> ALand) {
    // Every new list (Prepare, Clear) and the frame's end move the generation on, so a landing
    // result always points into the list still shown.
    const uint64_t g = ++FRefreshGeneration;
    FRefreshRunning = true;
    QPointer<TFrame_Grid_Date_Base> self(this);
    QThreadPool::globalInstance()->start([self, g, work = std::move(AWork), land = std::move(ALand)] {
        QString errore;
        try {
            work();
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
        // Queued on qApp rather than on the frame, which may be deleted by then; self is tested
        // first, on the main thread.
        QMetaObject::invokeMethod(qApp, [self, g, land, errore] {
            if (!self || self->FDestructorCalled || self->FRefreshGeneration != g) return;
            self->FRefreshRunning = false;
            if (!errore.isEmpty()) TDialogService::Get()->MostraMessaggio(errore);
            land();
        }, Qt::QueuedConnection);
    });
}

// Cancelling the dialog starts nothing, and a successful write ends silently. No generation is
// checked, so a save goes on when the list changes or the frame closes; AWrite must therefore hold
// everything it needs by itself.
void TFrame_Grid_Date_Base::SaveShownRows(const QString& ABaseName,
                                          std::function<bool(const QString& APath, QString& AErrorText)> AWrite) {
    QString path;
    if (!TCSVSaveDialogHelper::ShowModal_Ext(u"Esporta dati"_s, TCSVSaveDialogHelper::GetSuggestedFileNameCSV(ABaseName), path))
        return;
    QPointer<TFrame_Grid_Date_Base> self(this);
    QThreadPool::globalInstance()->start([self, write = std::move(AWrite), path] {
        QString errore;
        if (write(path, errore)) return;
        QMetaObject::invokeMethod(qApp, [self, errore] {
            if (!self || self->FDestructorCalled) return;
            if (self->FShowMessage) self->FShowMessage(errore);
            else TDialogService::Get()->MostraMessaggio(errore);
        }, Qt::QueuedConnection);
    });
}
