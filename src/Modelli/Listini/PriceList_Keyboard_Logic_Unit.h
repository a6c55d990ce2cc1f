#pragma once
// What the price-list keyboards do with their keys, without widgets: the typed text, the days
// rule of the cell editor (a total for N days divided into the price per day) and the checks of
// a save. The frames only show this state and report the result.

#include <QChar>
#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

// The key codes: 0..9 digits, -1 back, -2 clear, 99 the decimal separator.
struct TPriceList_KeyCode {
    static constexpr int kBack = -1;
    static constexpr int kClear = -2;
    static constexpr int kSeparator = 99;
    static constexpr int kNone = -100;
    static constexpr int kEscape = -101;
    static constexpr int kEnter = -102;
    // From a Qt key and its text: Escape, Return or Enter, Delete (clear), Backspace (back); ","
    // and "." the separator whatever the locale; digits; anything else kNone.
    static int FromKey(int a_key, QChar a_keyChar);
};

class TPriceList_NumberText_Input {
public:
    // a_maxLength 0: no limit (the numeric keyboard); the cell editor accepts at most 11
    // characters.
    explicit TPriceList_NumberText_Input(int a_maxLength = 0);

    void Prepare(const QString& a_text, QChar a_dotChar);
    void Key(int a_code);
    const QString& Text() const { return FNumberText; }
    bool FirstDigitClear() const { return FFirstDigitClear; }
    QChar DotChar() const { return FDotChar; }

private:
    int FMaxLength;
    QString FNumberText;
    QChar FDotChar = u'.';
    bool FFirstDigitClear = false;
};

struct TPriceList_CellEdit_Logic {
    TPriceList_CellEdit_Logic() = delete;
    static constexpr int kMaxLength = 11;

    // The edit text of an amount: "%f" cut before the separator when whole; "" for 0.
    static QString EditText(Currency a_value);
    // The number of days a column stands for (1..999), else 0.
    static int32_t DaysOfColumn(int32_t a_valueStart);
    // The amount a save stores, or false with the message to show: "Errore: Numero non valido.",
    // "Non è possibile utilizzare un valore negativo.", "Non è possibile utilizzare un valore
    // troppo grande.". An empty text is 0; with the total mode over N days the amount is divided
    // by N (to 0.0001, ties to even).
    [[nodiscard]] static bool Save(const QString& a_text, bool a_totalMode, int32_t a_days, Currency& a_value,
                                   QString& a_message);
    // The shared last choice of the total mode, off at start.
    static bool LastTotalMode();
    static void SetLastTotalMode(bool a_on);
};

struct TPriceList_NumericKeyboard_Logic {
    TPriceList_NumericKeyboard_Logic() = delete;
    // |value| as "%f", cut before the separator when whole ("0" for 0).
    static QString EditText(Currency a_value);
    // The visor: "-" before a negative, " %" after a percentage.
    static QString Visor(const QString& a_text, bool a_positive, bool a_percent);
    // The accepted value (negated for the negative sign), or false ("Numero non valido.").
    [[nodiscard]] static bool Save(const QString& a_text, bool a_positive, Currency& a_value, QString& a_message);
};
