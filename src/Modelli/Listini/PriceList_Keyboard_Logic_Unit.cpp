/*
 * Turns key presses into the text of an amount and that text into a Currency, without touching a
 * widget. FromKey makes a code of a Qt key, Key applies the code to the text loaded by Prepare,
 * and a Save function parses the result or answers false with a message. The cell editor refuses
 * negatives and can divide a total by days, while the numeric keyboard takes the sign from a flag.
 * The last total mode is the one value shared by the whole process.
 */
#include "Modelli/Listini/PriceList_Keyboard_Logic_Unit.h"

#include <QLocale>
#include <QtGlobal>
#include <atomic>

#include "Foundation/Format_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
std::atomic<bool> g_lastTotalMode{false};

// The cut looks for the decimal point of the default QLocale, so it relies on Format writing that
// same character; a text without it is returned whole.
QString FixedCut(Currency a_value) {
    QString s = Format(u"%f"_s, {a_value});
    if (a_value.IsWhole()) {
        const int dot = s.indexOf(QLocale().decimalPoint());
        if (dot >= 0) s.truncate(dot);
    }
    return s;
}
}  // namespace

int TPriceList_KeyCode::FromKey(int a_key, QChar a_keyChar) {
    switch (a_key) {
        case Qt::Key_Escape: return kEscape;
        case Qt::Key_Return:
        case Qt::Key_Enter: return kEnter;
        case Qt::Key_Delete: return kClear;
        case Qt::Key_Backspace: return kBack;
        default: break;
    }
    if (a_keyChar == u',' || a_keyChar == u'.') return kSeparator;
    if (a_keyChar >= u'0' && a_keyChar <= u'9') return a_keyChar.unicode() - u'0';
    return kNone;
}

TPriceList_NumberText_Input::TPriceList_NumberText_Input(int a_maxLength) : FMaxLength(a_maxLength) {}

void TPriceList_NumberText_Input::Prepare(const QString& a_text, QChar a_dotChar) {
    FNumberText = a_text;
    FDotChar = a_dotChar;
    // The first digit after this replaces the loaded text instead of extending it: with "12"
    // loaded, 5 gives "5", but back gives "1".
    FFirstDigitClear = true;
}

void TPriceList_NumberText_Input::Key(int a_code) {
    if (a_code == TPriceList_KeyCode::kClear) {
        FFirstDigitClear = false;
        FNumberText.clear();
    } else if (a_code == TPriceList_KeyCode::kBack) {
        FFirstDigitClear = false;
        FNumberText.chop(1);
    } else if (a_code == TPriceList_KeyCode::kSeparator) {
        FFirstDigitClear = false;
        if (!FNumberText.contains(FDotChar)) {
            if (FNumberText.isEmpty()) FNumberText = u"0"_s;
            FNumberText += FDotChar;
        }
    } else if (a_code >= 0 && a_code <= 9) {
        if (FFirstDigitClear) {
            FFirstDigitClear = false;
            FNumberText.clear();
        }
        if (a_code == 0 && FNumberText.isEmpty()) return;  // no leading zero
        if (FMaxLength > 0 && FNumberText.size() >= FMaxLength) return;
        FNumberText += QChar(u'0' + a_code);
    }
}

QString TPriceList_CellEdit_Logic::EditText(Currency a_value) { return a_value.IsZero() ? QString() : FixedCut(a_value); }

int32_t TPriceList_CellEdit_Logic::DaysOfColumn(int32_t a_valueStart) {
    return a_valueStart >= 1 && a_valueStart <= 999 ? a_valueStart : 0;
}

bool TPriceList_CellEdit_Logic::Save(const QString& a_text, bool a_totalMode, int32_t a_days, Currency& a_value,
                                     QString& a_message) {
    a_message.clear();
    // Zeroed before the checks, so a refused text leaves 0 in a_value.
    a_value = Currency();
    const QString text = a_text.trimmed();
    Currency v;
    if (!text.isEmpty() && !POS_Calcoli_Helper::TryTextToCurrency(text, v)) {
        a_message = u"Errore: Numero non valido."_s;
        return false;
    }
    if (v < Currency()) {
        a_message = u"Non è possibile utilizzare un valore negativo."_s;
        return false;
    }
    // The limit applies to the typed amount before any division, and 1000000 itself is still
    // accepted.
    if (v > Currency(1000000)) {
        a_message = u"Non è possibile utilizzare un valore troppo grande."_s;
        return false;
    }
    // A total of 100 over 3 days is stored as 33.3333, so multiplying back gives 99.9999 and not
    // the typed total.
    if (a_totalMode && a_days > 0 && !v.IsZero()) v = Currency::FromRaw(CurrencyMath::DivRoundHalfEven(v.Raw(), a_days));
    a_value = v;
    return true;
}

bool TPriceList_CellEdit_Logic::LastTotalMode() { return g_lastTotalMode.load(); }
void TPriceList_CellEdit_Logic::SetLastTotalMode(bool a_on) { g_lastTotalMode = a_on; }

QString TPriceList_NumericKeyboard_Logic::EditText(Currency a_value) {
    // The sign is dropped here, so the caller has to keep it and hand it to Visor and Save as
    // a_positive.
    return FixedCut(a_value < Currency() ? -a_value : a_value);
}

QString TPriceList_NumericKeyboard_Logic::Visor(const QString& a_text, bool a_positive, bool a_percent) {
    QString s = a_positive ? a_text : u"-"_s + a_text;
    if (a_percent) s += u" %"_s;
    return s;
}

bool TPriceList_NumericKeyboard_Logic::Save(const QString& a_text, bool a_positive, Currency& a_value, QString& a_message) {
    a_message.clear();
    Currency v;
    if (!POS_Calcoli_Helper::TryTextToCurrency(a_text, v)) {
        a_value = Currency();
        a_message = u"Numero non valido."_s;
        return false;
    }
    a_value = a_positive ? v : -v;
    return true;
}
