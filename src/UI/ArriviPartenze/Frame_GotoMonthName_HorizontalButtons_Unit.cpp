/*
 * Builds a centred strip of flat buttons and turns each press into a parameter object passed to
 * OnGotoDateProc. The constructor stores a month number on each month button as a dynamic
 * property. Translate and GotoMonthClick both read that property back, so a button's caption and
 * its target come from one number. The procedure is looked up at press time, so a host can assign
 * it after construction.
 */
#include "UI/ArriviPartenze/Frame_GotoMonthName_HorizontalButtons_Unit.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_GotoMonthName_HorizontalButtons_detail {

constexpr char kMonthProperty[] = "calvexaMonthNumber";

// Counting starts at 1, so FViewId's initial 0 never matches a constructed strip.
int32_t NextViewId() {
    static int32_t s_count = 0;  // main thread only
    return ++s_count;
}

QPushButton* Button(QWidget* a_parent, const QString& a_text, int a_width) {
    auto* b = new QPushButton(a_text, a_parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(a_width, 33);
    QFont f = b->font();
    f.setPixelSize(14);
    b->setFont(f);
    b->setStyleSheet(u"QPushButton { color: #00A0EB; border: none; background: transparent; }"
                     "QPushButton:hover, QPushButton:pressed, QPushButton:focus { color: #000000; }"_s);
    return b;
}

}  // namespace Frame_GotoMonthName_HorizontalButtons_detail

TFrame_GotoMonthName_HorizontalButtons::TFrame_GotoMonthName_HorizontalButtons(QWidget* AOwner) : QWidget(AOwner) {
    using namespace Frame_GotoMonthName_HorizontalButtons_detail;
    FViewId = NextViewId();
    setObjectName(u"Frame_GotoMonthName_HorizontalButtons%1"_s.arg(FViewId));
    setMinimumHeight(64);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 12, 0, 0);
    outer->addStretch(1);
    sbtnGotoDay_Today = Button(this, u"Vai a oggi"_s, 95);
    sbtnGotoDay_Today->setObjectName(u"sbtnGotoDay_Today"_s);
    outer->addWidget(sbtnGotoDay_Today, 0, Qt::AlignTop);
    connect(sbtnGotoDay_Today, &QPushButton::clicked, this, [this] {
        if (OnGotoDateProc) OnGotoDateProc(std::make_shared<TGotoDateParams>(TGotoDateKind::gdk_Today, 0));
    });
    // Indexed by month - 4: April takes widths[0] = 84, October widths[6] = 95. Changing the month
    // range means changing this array too.
    const int widths[] = {84, 84, 81, 84, 84, 95, 95};
    for (int month = 4; month <= 10; ++month) {
        QPushButton* b = Button(this, QString(), widths[month - 4]);
        b->setObjectName(u"sbtnGotoMonth%1"_s.arg(month));
        b->setProperty(kMonthProperty, month);
        outer->addWidget(b, 0, Qt::AlignTop);
        connect(b, &QPushButton::clicked, this, [this, b] { GotoMonthClick(b); });
        sbtnGotoMonth.append(b);
    }
    outer->addStretch(1);
    // The month buttons were created without text, so this has to run once the list is filled.
    Translate();
}

void TFrame_GotoMonthName_HorizontalButtons::Translate() {
    const int year = DateTimeCore::YearOf(TClock::Today());
    for (QPushButton* b : std::as_const(sbtnGotoMonth)) {
        const int month = b->property(Frame_GotoMonthName_HorizontalButtons_detail::kMonthProperty).toInt();
        // Only the month name is printed; day 1 is used because it exists in every month.
        b->setText(FormatDateTime(u"mmmm"_s, DateTimeCore::EncodeDate(year, month, 1)));
    }
}

void TFrame_GotoMonthName_HorizontalButtons::GotoMonthClick(QPushButton* ASender) {
    // A null sender or a button without the property yields 0, which the range check rejects.
    const int month = ASender ? ASender->property(Frame_GotoMonthName_HorizontalButtons_detail::kMonthProperty).toInt() : 0;
    if (month < 1 || month > 12) return;
    if (OnGotoDateProc) OnGotoDateProc(std::make_shared<TGotoDateParams>(TGotoDateKind::gdk_MonthNumber, month));
}
