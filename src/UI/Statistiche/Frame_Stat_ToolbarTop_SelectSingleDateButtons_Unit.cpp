/*
 * Builds the single-date bar and keeps it in step with a model that it refers to but does not own.
 * A press reaches its action through ButtonClick, changes the model, and then goes through Dopo,
 * which redraws the bar before telling the owner. No day is stored here, so the model must outlive
 * the widget, and whoever changes it from outside has to call Refresh.
 */
#include "UI/Statistiche/Frame_Stat_ToolbarTop_SelectSingleDateButtons_Unit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/Exception_Unit.h"
#include "UI/Kit/ButtonClick_Widgets_Unit.h"
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Stat_ToolbarTop_SelectSingleDateButtons::TFrame_Stat_ToolbarTop_SelectSingleDateButtons(
    TStat_ToolbarTop_SelectSingleDate_Model& AModel, QWidget* AOwner)
    : QWidget(AOwner), FModel(AModel) {
    setObjectName(u"Frame_Stat_ToolbarTop_SelectSingleDateButtons"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lyAllContents = new QWidget(this);
    outer->addWidget(lyAllContents);
    auto* v = new QVBoxLayout(lyAllContents);
    v->setContentsMargins(0, 4, 0, 0);
    v->setSpacing(4);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    // One segmented row: every button after the first drops its left border, so the joins stay 1 px.
    auto pulsante = [&](const QString& a_nome, const QString& a_testo, const QString& a_tip, const QString& a_bordo) {
        auto* b = new QToolButton(lyAllContents);
        b->setObjectName(a_nome);
        b->setText(a_testo);
        b->setToolTip(a_tip);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(32);
        // %1 stands after the full border inside the same rule, so a_bordo overrides it: with
        // "border-left:none;" the other three sides keep their 1 px line.
        b->setStyleSheet(u"QToolButton{border:1px solid #1E90FF;background:#FFFFFF;color:#1E90FF;font-size:14px;%1}"
                         u"QToolButton:disabled{color:#B0C4DE;border-color:#B0C4DE;}"_s.arg(a_bordo));
        row->addWidget(b);
        return b;
    };
    // The arrows are pictures of our own; the disabled one in the disabled text colour.
    auto freccia = [](QToolButton* a_b, const QString& a_nome) {
        QIcon icona;
        // a_nome completes the resource name: "left" gives img_chevron_left_24px_1E90FF.svg. QIcon
        // picks the second file by itself once setEnabled(false) is called, so Refresh need not
        // change icons.
        icona.addFile(u":/UI/Immagini/Statistiche/img_chevron_%1_24px_1E90FF.svg"_s.arg(a_nome), QSize(), QIcon::Normal);
        icona.addFile(u":/UI/Immagini/Statistiche/img_chevron_%1_24px_B0C4DE.svg"_s.arg(a_nome), QSize(), QIcon::Disabled);
        a_b->setIcon(icona);
        a_b->setIconSize(QSize(20, 20));
        a_b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    // The order of these calls is the order on screen, since each one appends to the row. Only the
    // two outer buttons get rounded corners, so moving one means moving its border text too.
    btnObservedDay_Today = pulsante(u"btnObservedDay_Today"_s, u"Oggi"_s, u"Oggi"_s,
                                    u"border-top-left-radius:6px;border-bottom-left-radius:6px;"_s);
    btnObservedDay_GotoPrev = pulsante(u"btnObservedDay_GotoPrev"_s, QString(), u"Giorno precedente"_s, u"border-left:none;"_s);
    freccia(btnObservedDay_GotoPrev, u"left"_s);
    btnObservedDay_GotoNext = pulsante(u"btnObservedDay_GotoNext"_s, QString(), u"Giorno successivo"_s, u"border-left:none;"_s);
    freccia(btnObservedDay_GotoNext, u"right"_s);
    btnObservedDay_Select = pulsante(u"btnObservedDay_Select"_s, u"Calendario"_s, u"Scegli dal calendario"_s,
                                     u"border-left:none;border-top-right-radius:6px;border-bottom-right-radius:6px;"_s);
    v->addLayout(row);
    txtSelectedDateInfo = new QLabel(lyAllContents);
    txtSelectedDateInfo->setObjectName(u"txtSelectedDateInfo"_s);
    txtSelectedDateInfo->setAlignment(Qt::AlignCenter);
    txtSelectedDateInfo->setStyleSheet(u"font-size:15px;"_s);
    // The stretch gives the label the height left under the buttons, where its text is centred.
    v->addWidget(txtSelectedDateInfo, 1);

    // The bar is the context object of the four connections, so they end when it is destroyed.
    connect(btnObservedDay_Today, &QToolButton::clicked, this, [this] { ButtonClick(btnObservedDay_Today, [this] { btnObservedDay_TodayClick(); }); });
    connect(btnObservedDay_GotoPrev, &QToolButton::clicked, this, [this] { ButtonClick(btnObservedDay_GotoPrev, [this] { btnObservedDay_GotoPrevClick(); }); });
    connect(btnObservedDay_GotoNext, &QToolButton::clicked, this, [this] { ButtonClick(btnObservedDay_GotoNext, [this] { btnObservedDay_GotoNextClick(); }); });
    connect(btnObservedDay_Select, &QToolButton::clicked, this, [this] { ButtonClick(btnObservedDay_Select, [this] { btnObservedDay_SelectClick(); }); });
    // Has to stay last: it writes to the label and to all four buttons.
    Refresh();
}

// The text and the enabled states are both read again from the model, so calling it repeatedly
// does no more than repeat the same settings.
void TFrame_Stat_ToolbarTop_SelectSingleDateButtons::Refresh() {
    txtSelectedDateInfo->setText(FModel.SelectedDateInfoText());
    const TStat_SelectSingleDate_ButtonStates s = FModel.ButtonStates();
    btnObservedDay_Today->setEnabled(s.Today);
    btnObservedDay_GotoPrev->setEnabled(s.GotoPrev);
    btnObservedDay_GotoNext->setEnabled(s.GotoNext);
    btnObservedDay_Select->setEnabled(s.Select);
}

// The bar is brought up to date first, so a handler in OnAfterPress finds it already showing the
// new day. An empty OnAfterPress is allowed.
void TFrame_Stat_ToolbarTop_SelectSingleDateButtons::Dopo() {
    Refresh();
    if (OnAfterPress) OnAfterPress();
}

// What GotoToday returns is ignored on purpose of the call: Dopo follows in either case, so
// OnAfterPress also runs when the day has not changed.
void TFrame_Stat_ToolbarTop_SelectSingleDateButtons::btnObservedDay_TodayClick() {
    (void)FModel.GotoToday();
    Dopo();
}
void TFrame_Stat_ToolbarTop_SelectSingleDateButtons::btnObservedDay_GotoPrevClick() {
    (void)FModel.GotoPrev();
    Dopo();
}
void TFrame_Stat_ToolbarTop_SelectSingleDateButtons::btnObservedDay_GotoNextClick() {
    (void)FModel.GotoNext();
    Dopo();
}
// Dopo follows as soon as SelectFromCalendar returns, whatever was picked.
void TFrame_Stat_ToolbarTop_SelectSingleDateButtons::btnObservedDay_SelectClick() {
    FModel.SelectFromCalendar();
    Dopo();
}
