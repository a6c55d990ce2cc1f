/*
 * Dims a whole form and puts a small wait panel on it, near the control that was pressed, while a
 * spreadsheet export runs. The controller finds the form, builds the overlay at the first Show and
 * hands it the last recorded click; the overlay turns that click's screen position into its own
 * coordinates and PosizionePannello keeps the panel inside the area. Hide only conceals the
 * overlay, so a later Show reuses the same widgets. The form owns the overlay and may die before
 * the controller, which learns of it through OnDestroy.
 */
#include "UI/ClientiElenco/Frame_OpaqueWait_ExportToExcel_Unit.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TQBX_RettangoloSemitrasparenteDiAttesa_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_OpaqueWait_ExportToExcel_Unit_detail {
// Counts the frames ever built, so that each gets its own object name: the first ends in _1, the
// next in _2.
std::atomic<int> g_count{0};
}

TFrame_OpaqueWait_ExportToExcel::TFrame_OpaqueWait_ExportToExcel(QWidget* AOwner) : QWidget(AOwner) {
    CheckMainThread();
    setObjectName(Format(u"%s_%d"_s, {u"TFrame_OpaqueWait_ExportToExcel"_s,
                                      ++Frame_OpaqueWait_ExportToExcel_Unit_detail::g_count}));
    resize(720, 508);
    setAttribute(Qt::WA_StyledBackground, true);
    // The class selector keeps the dimming off the child widgets, which would otherwise inherit
    // the rule. Alpha 85 of 255 darkens the form by a third and leaves it readable.
    setStyleSheet(u"TFrame_OpaqueWait_ExportToExcel{background:rgba(0,0,0,85);}"_s);
    lyWaitCenter = new QWidget(this);
    lyWaitCenter->setObjectName(u"lyWaitCenter"_s);
    lyWaitCenter->setAttribute(Qt::WA_StyledBackground, true);
    lyWaitCenter->setStyleSheet(u"#lyWaitCenter{background:#FFD8D8;border-radius:3px;}"_s);
    lyWaitCenter->resize(357, 125);
    auto* h = new QHBoxLayout(lyWaitCenter);
    h->setContentsMargins(12, 8, 12, 8);
    auto* left = new QVBoxLayout();
    auto* image = new QLabel(lyWaitCenter);
    image->setFixedSize(50, 36);
    image->setText(u"\u2637"_s);
    image->setAlignment(Qt::AlignCenter);
    QFont f = image->font();
    f.setPointSize(22);
    image->setFont(f);
    AniIndicatorOpaqueWaitCenter = new TKitIndicatoreAttivita(lyWaitCenter);
    AniIndicatorOpaqueWaitCenter->setFixedSize(40, 40);
    left->addWidget(image, 0, Qt::AlignHCenter);
    left->addWidget(AniIndicatorOpaqueWaitCenter, 0, Qt::AlignHCenter);
    left->addStretch();
    h->addLayout(left);
    auto* right = new QVBoxLayout();
    txtOpaqueWaitCenterTitle = new QLabel(lyWaitCenter);
    txtOpaqueWaitCenterTitle->setFixedHeight(36);
    QFont tf = txtOpaqueWaitCenterTitle->font();
    tf.setPointSize(16);
    tf.setWeight(QFont::DemiBold);
    txtOpaqueWaitCenterTitle->setFont(tf);
    txtOpaqueWaitCenterInfo = new QLabel(lyWaitCenter);
    txtOpaqueWaitCenterInfo->setWordWrap(true);
    QFont inf = txtOpaqueWaitCenterInfo->font();
    inf.setPointSize(13);
    txtOpaqueWaitCenterInfo->setFont(inf);
    right->addWidget(txtOpaqueWaitCenterTitle);
    right->addWidget(txtOpaqueWaitCenterInfo, 1);
    h->addLayout(right, 1);
    auto* shadow = new QGraphicsDropShadowEffect(lyWaitCenter);
    shadow->setColor(QColor(0, 0, 0, 153));
    shadow->setOffset(2.1, 2.1);
    shadow->setBlurRadius(8);
    lyWaitCenter->setGraphicsEffect(shadow);
    // Must follow the creation of both labels, because it writes their texts.
    ApplicaPurpose();
    hide();
}

TFrame_OpaqueWait_ExportToExcel::~TFrame_OpaqueWait_ExportToExcel() {
    // Runs while the frame's members still exist, also when the parent form deletes the frame as
    // its child.
    if (OnDestroy) OnDestroy();
}

void TFrame_OpaqueWait_ExportToExcel::SetPurpose(TOpaqueScreenAndWaitPanel_Purpose APurpose) {
    FPurpose = APurpose;
    // Off the main thread only the value is stored; the labels are left alone, since
    // ApplicaPurpose refuses other threads.
    if (IsMainThread()) ApplicaPurpose();
}

void TFrame_OpaqueWait_ExportToExcel::SetViewTitle(const QString& AValue) {
    FTitle = AValue;
    if (IsMainThread()) ApplicaPurpose();
}

void TFrame_OpaqueWait_ExportToExcel::SetViewSubtitle(const QString& AValue) {
    FSubtitle = AValue;
    if (IsMainThread()) ApplicaPurpose();
}

void TFrame_OpaqueWait_ExportToExcel::ApplicaPurpose() {
    CheckMainThread();
    if (FPurpose != TOpaqueScreenAndWaitPanel_Purpose::opwp_ExportToExcel)
        throw Exception(Format(u"Not implemented. Purpose: %d."_s, {int(FPurpose)}));
    // The purpose writes its own texts.
    txtOpaqueWaitCenterTitle->setText(u"Esportazione in corso"_s);
    txtOpaqueWaitCenterInfo->setText(u"Attendere alcuni secondi.\nQuando pronta, la tabella verrà visualizzata in Microsoft Excel."_s);
}

QPoint TFrame_OpaqueWait_ExportToExcel::PosizionePannello(const QRect& a_target, const QSize& a_panel, const QSize& a_area,
                                                          TViewRelativePosition a_pos) {
    if (a_pos != TViewRelativePosition::vrp_Top_Center)
        throw Exception(Format(u"Not implemented. RelativePosition: %d."_s, {int(a_pos)}));
    // With the 357 x 125 panel, a target at left 600, top 300, width 80 gives x = 600 + 40 - 178 =
    // 462 and y = 300 - 125 + 8 = 183. In a 720 wide area 462 + 357 + 12 passes the right edge, so
    // x becomes 720 - 357 - 12 = 351.
    int x = a_target.left() + a_target.width() / 2 - a_panel.width() / 2;
    int y = a_target.top() - a_panel.height() + 8;
    if (x + a_panel.width() + 12 > a_area.width()) x = a_area.width() - a_panel.width() - 12;
    if (y + a_panel.height() + 12 > a_area.height()) y = a_area.height() - a_panel.height() - 12;
    // The lower bound comes last and wins: a panel larger than the area starts at 12 and overflows
    // right or down. A target at top 40 gives y = -77, raised to 12, so the panel then covers the
    // control instead of sitting above it.
    return {std::max(x, 12), std::max(y, 12)};
}

void TFrame_OpaqueWait_ExportToExcel::ShowOpaqueScreen(const IOpaqueWaitView_ClickedControl_CapturePosition* APressedControlData) {
    CheckMainThread();
    // The geometry is taken again at each show, so a form resized since the last one is covered
    // whole. It must be set before the mapping and the sizes below, which depend on it.
    if (QWidget* p = parentWidget()) setGeometry(p->rect());
    raise();
    show();
    // Null data, or data with no stated position, counts as a pressed control.
    TOpaqueWaitViewPosition kind = TOpaqueWaitViewPosition::oevp_PressedControl;
    if (APressedControlData && APressedControlData->GetViewPosition() != TOpaqueWaitViewPosition::oevp_NotSpecified)
        kind = APressedControlData->GetViewPosition();
    const QSize panel = lyWaitCenter->size();
    QSize area = size();
    if (QWidget* p = parentWidget()) area = area.expandedTo(TGetParentFormHelper::GetClientSize(p));
    QPoint at;
    // A one-point target at the recorded mouse position, or at the present cursor position when
    // there is no click data.
    const auto mouseTarget = [&] {
        const QPointF m = APressedControlData ? APressedControlData->GetMouseScreenPos() : QPointF(QCursor::pos());
        return QRect(mapFromGlobal(m.toPoint()), QSize(1, 1));
    };
    switch (kind) {
        case TOpaqueWaitViewPosition::oevp_ScreenCenter:
            at = QPoint((width() - panel.width()) / 2, (height() - panel.height()) / 2);
            break;
        case TOpaqueWaitViewPosition::oevp_PressedControl:
            // Without valid sender bounds the panel falls back to the mouse position.
            if (APressedControlData && APressedControlData->GetSenderBoundsInScreenCoordinatesValid()) {
                const QRectF r = APressedControlData->GetSenderBoundsInScreenCoordinates();
                const QRect t(mapFromGlobal(r.topLeft().toPoint()), r.size().toSize());
                at = PosizionePannello(t, panel, area);
            } else {
                at = PosizionePannello(mouseTarget(), panel, area);
            }
            break;
        case TOpaqueWaitViewPosition::oevp_MousePos: at = PosizionePannello(mouseTarget(), panel, area); break;
        default: throw Exception(Format(u"NotImplemented. LViewPosition: %d."_s, {int(kind)}));
    }
    lyWaitCenter->setGeometry(QRect(at, panel));
    lyWaitCenter->show();
    if (auto* e = lyWaitCenter->graphicsEffect()) e->setEnabled(true);
    AniIndicatorOpaqueWaitCenter->setEnabled(true);
    AniIndicatorOpaqueWaitCenter->show();
}

void TFrame_OpaqueWait_ExportToExcel::HideOpaqueScreen() {
    CheckMainThread();
    // The shadow and the indicator are switched off while hidden; ShowOpaqueScreen enables both
    // again.
    if (auto* e = lyWaitCenter->graphicsEffect()) e->setEnabled(false);
    AniIndicatorOpaqueWaitCenter->setEnabled(false);
    AniIndicatorOpaqueWaitCenter->hide();
    lyWaitCenter->hide();
    hide();
}

TViewOpaqueWaitController::TViewOpaqueWaitController(QWidget* AObj) : FObj(AObj) {
    if (!AObj) throw Exception(u"Argument is null."_s);
}

TViewOpaqueWaitController::~TViewOpaqueWaitController() {
    if (!FView) return;
    // The callback is cleared first, so that deleting the view does not call back into a
    // controller that is being destroyed.
    FView->OnDestroy = nullptr;
    FView->setParent(nullptr);
    delete FView;
    FView = nullptr;
}

void TViewOpaqueWaitController::Show(TOpaqueScreenAndWaitPanel_Purpose APurpose) {
    CheckMainThread();
    if (!FView) {
        QWidget* form = TGetParentFormHelper::GetParentForm(FObj);
        if (!form) throw Exception(u"Parent form not found."_s);
        FView = new TFrame_OpaqueWait_ExportToExcel(form);
        // If the form dies first it deletes the view; clearing the pointer here prevents a second
        // delete and lets the next Show build a new view.
        FView->OnDestroy = [this] { FView = nullptr; };
    }
    FView->raise();
    FView->SetPurpose(APurpose);
    // Kept in a local because the view receives only a raw pointer, which must stay valid until
    // ShowOpaqueScreen returns.
    const auto last = ButtonClick_GetLastClickPosition();
    FView->ShowOpaqueScreen(last.get());
}

void TViewOpaqueWaitController::Hide() {
    CheckMainThread();
    // Does nothing before the first Show or after the form has deleted the view.
    if (FView) FView->HideOpaqueScreen();
}
