/*
 * Builds the keypad from one index order shared by all its functions: 0 to 9 are the digits, 10
 * the separator, 11 back. CodeOfIndex turns such an index into the code a key reports, and Build
 * and KeyOfCode both rely on it, so the button array must stay in that order whatever the keys'
 * place on screen.
 */
#include "UI/Listino/PriceList_Keypad_Unit.h"

#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

#include "UI/Kit/KitStyle_Unit.h"
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"

using namespace Qt::StringLiterals;

int TPriceList_Keypad::CodeOfIndex(int a_index) {
    return a_index < 10 ? a_index : (a_index == 10 ? TPriceList_KeyCode::kSeparator : TPriceList_KeyCode::kBack);
}

QString TPriceList_Keypad::KeyStyle(int a_fontPt) {
    // The first arg() fills %1 with the font size; the second, given two strings, fills the two
    // lowest markers left, %2 and %3.
    return u"QPushButton{background:#FFFFFF;color:#202020;border:2px solid #D0D0D0;border-radius:8px;font-size:%1pt;}"
           "QPushButton:pressed{background:%2;border-color:%3;}"_s.arg(a_fontPt)
        .arg(TKitStyle::ColoreCss(0xFF9ACD32), TKitStyle::ColoreCss(0xFFFFA500));
}

QPushButton* TPriceList_Keypad::KeyOfCode(QPushButton* const (&a_keys)[kKeyCount], int a_code) {
    for (int i = 0; i < kKeyCount; ++i)
        if (CodeOfIndex(i) == a_code) return a_keys[i];
    return nullptr;
}

QGridLayout* TPriceList_Keypad::Build(QWidget* a_owner, QChar a_dotChar, int a_fontPt, QSize a_keyMinSize, QPushButton* (&a_keys)[kKeyCount],
                                      std::function<void(int)> a_onKey) {
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    const QString style = KeyStyle(a_fontPt);
    for (int i = 0; i < kKeyCount; ++i) {
        const int code = CodeOfIndex(i);
        const QString text = code == TPriceList_KeyCode::kSeparator ? QString(a_dotChar)
                             : code == TPriceList_KeyCode::kBack     ? u"⌫"_s
                                                                     : QString::number(code);
        auto* b = new QPushButton(text, a_owner);
        b->setMinimumSize(a_keyMinSize);
        b->setStyleSheet(style);
        b->setCursor(Qt::PointingHandCursor);
        a_keys[i] = b;
        // The code is captured by value, so each button keeps its own after the loop moves on, and
        // each connection holds its own copy of a_onKey.
        QObject::connect(b, &QPushButton::clicked, a_owner, [a_onKey, code] { a_onKey(code); });
    }
    // The numbers are button indexes, not codes: 10 and 11 pick the separator and back. Row 3,
    // column 1 holds index 0, so the zero sits between them.
    const int layout[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {10, 0, 11}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) grid->addWidget(a_keys[layout[r][c]], r, c);
    return grid;
}
