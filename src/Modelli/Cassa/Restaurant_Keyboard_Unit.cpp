/*
 * Builds a quantity and a price as two texts, one key at a time, and converts them to amounts only
 * when GetValues asks. DaTastiera maps a physical key to a keypad key; Add then checks the rules
 * and edits the text Corrente picks, the quantity until X is typed and the price after it.
 * ImpostaValore feeds its value through the same Add, so a preset number obeys the typing limits.
 * The separator is read from the default locale at each use and is stored inside the texts, so the
 * locale must stay the same between typing and reading.
 */
#include "Modelli/Cassa/Restaurant_Keyboard_Unit.h"

#include <QLocale>
#include <qnamespace.h>

#include "Foundation/Format_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Counts all characters of the number, the sign and the separator included.
constexpr int kRestaurantKeyboard_MaxCaratteri = 15;
constexpr int kRestaurantKeyboard_MaxDecimali = 2;

// Gives zero and false for an empty text without trying to parse it.
bool Restaurant_Keyboard_Leggi(const QString& a_text, Currency& a_value) {
    a_value = Currency();
    if (a_text.isEmpty()) return false;
    return Currency::TryParse(a_text, a_value, TPOS_Key_List::DecimalSeparator());
}

}  // namespace

// Relies on the ordinals: 0 to 9 are the digits and 10 is "00".
bool TPulsanteEnum_Helper::IsNumber(TPulsanteEnum a_key) { return uint8_t(a_key) <= 10; }

QString TPulsanteEnum_Helper::Number_to_String(TPulsanteEnum a_key) {
    if (a_key == TPulsanteEnum::pos_key_Num00) return u"00"_s;
    if (uint8_t(a_key) <= 9) return QString(QChar(u'0' + uint8_t(a_key)));
    return QString();
}

// When it returns false, a_key is left as the caller passed it.
bool TPulsanteEnum_Helper::DaTastiera(int a_qtKey, const QString& a_testo, TPulsanteEnum& a_key) {
    if (a_qtKey >= Qt::Key_0 && a_qtKey <= Qt::Key_9) {
        // Qt numbers Key_0 to Key_9 in a row, so the difference is the digit: Key_7 gives 7.
        a_key = TPulsanteEnum(a_qtKey - Qt::Key_0);
        return true;
    }
    switch (a_qtKey) {
        case Qt::Key_Comma:
        case Qt::Key_Period: a_key = TPulsanteEnum::pos_key_DecimalSeparator; return true;
        case Qt::Key_Backspace: a_key = TPulsanteEnum::pos_key_Backspace; return true;
        case Qt::Key_Delete: a_key = TPulsanteEnum::pos_key_Cancel; return true;
        case Qt::Key_Minus:
        case Qt::Key_Plus: a_key = TPulsanteEnum::pos_key_Sign; return true;
        default: break;
    }
    // A key without its own code (a keypad of another layout) still counts by its text.
    if (a_testo.size() == 1) {
        const QChar c = a_testo.at(0);
        if (c >= u'0' && c <= u'9') {
            a_key = TPulsanteEnum(c.unicode() - u'0');
            return true;
        }
        if (c == u',' || c == u'.') {
            a_key = TPulsanteEnum::pos_key_DecimalSeparator;
            return true;
        }
    }
    return false;
}

QChar TPOS_Key_List::DecimalSeparator() { return FormatNumbers::DecimalSeparator(QLocale()); }

// Also drops the X, so typing starts again on the quantity. The display option
// FMostraDisplayTextQta is kept.
void TPOS_Key_List::Clear() {
    FSB_Qta.clear();
    FSB_Prezzo.clear();
    FXDigitata = false;
}

bool TPOS_Key_List::CanInsertDecimalSeparator() const { return !Corrente().contains(DecimalSeparator()); }

bool TPOS_Key_List::CanAddNumber() const {
    const QString& n = Corrente();
    if (n.size() >= kRestaurantKeyboard_MaxCaratteri) return false;
    const qsizetype pos = n.indexOf(DecimalSeparator());
    if (pos < 0) return true;
    // Counts the characters after the separator: "12,3" has 4 - 2 - 1 = 1 and takes another digit,
    // "12,34" has 2 and takes none.
    return n.size() - pos - 1 < kRestaurantKeyboard_MaxDecimali;
}

// The sign can be pressed at any moment, since it goes to the front whatever is already typed.
// Pressed twice it restores the text.
void TPOS_Key_List::AlternatePlusMinus() {
    QString& n = Corrente();
    if (n.contains(QLatin1Char('-')))
        n.remove(QLatin1Char('-'));
    else
        n.prepend(QLatin1Char('-'));
}

bool TPOS_Key_List::Add(TPulsanteEnum a_key) {
    if (TPulsanteEnum_Helper::IsNumber(a_key)) {
        if (!CanAddNumber()) return false;
        Corrente().append(TPulsanteEnum_Helper::Number_to_String(a_key));
        return true;
    }
    switch (a_key) {
        case TPulsanteEnum::pos_key_DecimalSeparator: {
            if (!CanInsertDecimalSeparator()) return false;
            QString& n = Corrente();
            // A separator typed first becomes "0,", so the number does not start with the
            // separator.
            if (n.isEmpty()) n.append(QLatin1Char('0'));
            n.append(DecimalSeparator());
            return true;
        }
        case TPulsanteEnum::pos_key_Backspace: {
            if (!CanBackSpace()) return false;
            QString& n = Corrente();
            if (!n.isEmpty() || !FXDigitata) {
                const bool finivaColSeparatore = n.endsWith(DecimalSeparator());
                n.chop(1);
                // "0" and the separator go back to nothing in one step.
                if (finivaColSeparatore && n == u"0"_s) n.clear();
            } else {
                // The price is empty here, so back-space undoes the X and the quantity typed
                // before it can be edited again.
                FXDigitata = false;
            }
            return true;
        }
        case TPulsanteEnum::pos_key_Cancel:
            if (!CanCancel()) return false;
            Clear();
            return true;
        case TPulsanteEnum::pos_key_Qta_X_Prezzo:
            if (!CanInsertX()) return false;
            FXDigitata = true;
            return true;
        case TPulsanteEnum::pos_key_Sign:
            AlternatePlusMinus();
            return true;
        default:
            return false;
    }
}

void TPOS_Key_List::ImpostaValore(Currency a_value) {
    Clear();
    const QString testo = POS_Calcoli_Helper::CurrencyToDisplayText(a_value);
    const QChar sep = DecimalSeparator();
    // Add's answer is ignored: a digit beyond the limits is dropped. Characters that are not a
    // sign, digit or separator are skipped.
    for (const QChar c : testo) {
        if (c == QLatin1Char('-'))
            (void)Add(TPulsanteEnum::pos_key_Sign);
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (void)Add(TPulsanteEnum(c.unicode() - u'0'));
        else if (c == sep)
            (void)Add(TPulsanteEnum::pos_key_DecimalSeparator);
    }
}

void TPOS_Key_List::GetValues(Currency& a_qta, bool& a_qtaValida, Currency& a_prezzo, bool& a_prezzoValido) const {
    a_qta = Currency();
    a_qtaValida = false;
    a_prezzo = Currency();
    a_prezzoValido = false;
    if (!FSB_Qta.isEmpty()) a_qtaValida = Restaurant_Keyboard_Leggi(FSB_Qta, a_qta);
    // A price counts only after X. The two flags tell a typed zero from a number that is absent or
    // unreadable.
    if (FXDigitata && !FSB_Prezzo.isEmpty()) a_prezzoValido = Restaurant_Keyboard_Leggi(FSB_Prezzo, a_prezzo);
}

// With "2", X and "3,50" in euro the text is "Q.tà 2 X € 3,50". The FMostraDisplayTextQta option
// matters only before X is typed.
QString TPOS_Key_List::ToDisplayText() const {
    const QString valuta = FormatNumbers::CurrencySymbol(QLocale());
    if (FXDigitata) {
        if (!FSB_Qta.isEmpty() && !FSB_Prezzo.isEmpty())
            return Format(u"Q.tà %s X %s %s"_s, {FSB_Qta, valuta, FSB_Prezzo});
        if (!FSB_Prezzo.isEmpty()) return Format(u"%s %s"_s, {valuta, FSB_Prezzo});
        if (!FSB_Qta.isEmpty()) return Format(u"Q.tà %s X "_s, {FSB_Qta});
        return u"X"_s;
    }
    if (FSB_Qta.isEmpty()) return QString();
    if (FMostraDisplayTextQta) return Format(u"Q.tà %s"_s, {FSB_Qta});
    return FSB_Qta;
}
