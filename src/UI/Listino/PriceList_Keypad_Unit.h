#pragma once

#include <QChar>
#include <QSize>
#include <QString>
#include <functional>

class QGridLayout;
class QPushButton;
class QWidget;

// The twelve keys shared by the price keypads: 0-9, the decimal separator and back, laid out
// 7 8 9 / 4 5 6 / 1 2 3 / separator 0 back.
struct TPriceList_Keypad {
    static constexpr int kKeyCount = 12;
    // The key code of button a_index (0..11): the digit, then the separator, then back.
    static int CodeOfIndex(int a_index);
    static QString KeyStyle(int a_fontPt);
    // The button of key a_code, nullptr when none is.
    static QPushButton* KeyOfCode(QPushButton* const (&a_keys)[kKeyCount], int a_code);
    // Makes the buttons (children of a_owner, each calling a_onKey with its code) into a_keys and
    // answers the grid that holds them, for the caller's layout.
    static QGridLayout* Build(QWidget* a_owner, QChar a_dotChar, int a_fontPt, QSize a_keyMinSize, QPushButton* (&a_keys)[kKeyCount],
                              std::function<void(int)> a_onKey);
};
