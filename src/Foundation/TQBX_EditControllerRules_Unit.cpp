/*
 * Turns the text of an edit field into a checked value and back, by the kind of value and the
 * limits that Prepara sets. AccettaCarattere and NormalizzaTesto restrict what the text may
 * contain, GetValue parses it into one result holding integer, amount and floating forms, and the
 * display and validation methods build on that result. The separators come from the format
 * settings given at construction.
 */
#include "Foundation/TQBX_EditControllerRules_Unit.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using Tipo = TQBX_EditController_ValoreTipo_Enum;

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Besides the plain space this takes U+00A0 and U+202F, the no-break spaces that some locales put
// between thousands.
bool IsSpaceOrNoBreak(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F); }

QString WithoutSpaces(const QString& a_text) {
    QString out;
    out.reserve(a_text.size());
    for (const QChar c : a_text)
        if (!IsSpaceOrNoBreak(c)) out += c;
    return out;
}

// The limits are tested before the cast, because converting an out-of-range floating value to an
// integer is undefined: 3000000000 gives 2147483647. Inside the range the cast drops the fraction,
// so callers round first.
int32_t ClampToInt32(long double a_value) {
    if (a_value >= (long double)std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (a_value <= (long double)std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(a_value);
}

void ImpostaSegno(TQBX_EditController_GetValueResult& a_r, long double a_value) {
    a_r.IsNegativo = a_value < 0;
    a_r.IsPositivo = a_value > 0;
    a_r.IsZero = a_value == 0;
}

}  // namespace

TQBX_EditControllerRules::TQBX_EditControllerRules()
    : FFormatSettings(CurrencyTextParser::TCurrencyFormatSettings::Platform()) {}

TQBX_EditControllerRules::TQBX_EditControllerRules(const CurrencyTextParser::TCurrencyFormatSettings& a_fs)
    : FFormatSettings(a_fs) {}

bool TQBX_EditControllerRules::IsNumerico(TQBX_EditController_ValoreTipo_Enum a_tipo) {
    switch (a_tipo) {
        case Tipo::ect_ImportoInValuta:
        case Tipo::ect_NumeroIntero:
        case Tipo::ect_NumeroFloat:
        case Tipo::ect_NumeroPercentuale:
            return true;
        default:
            return false;
    }
}

// Sets the default limits of a kind: none for free text and floats, 0 upwards for amounts and
// integers, 0 to 100 for percentages. Empty text is accepted for these kinds, and a value outside
// the enumeration raises.
void TQBX_EditControllerRules::Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo) {
    switch (a_tipo) {
        case Tipo::ect_TuttiICaratteri:
        case Tipo::ect_NumeroFloat:
            Prepara(a_tipo, true, TMinMaxValueRecord::Null(), TMinMaxValueRecord::Null());
            return;
        case Tipo::ect_ImportoInValuta:
        case Tipo::ect_NumeroIntero:
            Prepara(a_tipo, true, TMinMaxValueRecord::Of(0), TMinMaxValueRecord::Null());
            return;
        case Tipo::ect_NumeroPercentuale:
            Prepara(a_tipo, true, TMinMaxValueRecord::Of(0), TMinMaxValueRecord::Of(100));
            return;
    }
    throw Exception(ErrorMessageText());
}

void TQBX_EditControllerRules::Prepara(TQBX_EditController_ValoreTipo_Enum a_tipo, bool a_acceptsNull,
                                       TMinMaxValueRecord a_min, TMinMaxValueRecord a_max) {
    ValoreTipo = a_tipo;
    AcceptsNull = a_acceptsNull;
    MinValue = a_min;
    MaxValue = a_max;
}

// Both limits are inclusive and an absent one is not tested: between 0 and 100, 100 passes and
// 100.5 does not.
bool TQBX_EditControllerRules::NeiLimiti(long double a_value) const {
    if (MinValue.FHasValue && a_value < MinValue.FValue) return false;
    if (MaxValue.FHasValue && a_value > MaxValue.FValue) return false;
    return true;
}

// Leaves a_r untouched when the text is empty, not a finite number or too large for Currency. A
// number outside the limits still fills in the values, and only ValoreValido tells that it was
// refused.
void TQBX_EditControllerRules::LeggiDecimale(QString a_text, TQBX_EditController_GetValueResult& a_r) const {
    if (a_text.isEmpty()) return;
    const QChar dec = FFormatSettings.DecimalSeparator;
    // Only the locale's own decimal separator; grouping is not part of a decimal number.
    if (dec != QLatin1Char('.')) {
        // With a comma as decimal separator, a dot is refused instead of guessed at: "1.234" stops
        // here, while "1,5" goes on as "1.5".
        if (a_text.contains(QLatin1Char('.'))) return;
        a_text.replace(dec, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    // Without this option the C locale would take a comma as grouping and read "1,234" as 1234.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(a_text, &ok);
    if (!ok || !std::isfinite(value)) return;
    try {
        a_r.ValueAsCurrency = Currency::FromDouble(value);
    } catch (const Exception&) {
        return;  // beyond what an amount can hold
    }
    a_r.ValueAsExtended = value;
    // In the default rounding mode halves go to the even neighbour, so 2.5 gives 2; the amount
    // branch of GetValue uses Currency's own Round instead.
    a_r.ValueAsInteger = ClampToInt32(std::nearbyint((long double)value));
    ImpostaSegno(a_r, value);
    a_r.ValoreValido = NeiLimiti(value);
}

// The kind and the text are recorded first, so they are present even when the text is refused. A
// refused text returns early, before its branch assigns ValoreValido.
TQBX_EditController_GetValueResult TQBX_EditControllerRules::GetValue(const QString& a_text) const {
    TQBX_EditController_GetValueResult r;
    r.ValoreTipo = ValoreTipo;
    r.Testo = a_text;
    if (a_text.isEmpty() && !AcceptsNull) return r;
    const bool nullAccettato = a_text.isEmpty();  // reaching here, empty text is accepted

    switch (ValoreTipo) {
        case Tipo::ect_TuttiICaratteri:
            r.IsNull = a_text.isEmpty();
            r.ValoreValido = true;
            return r;

        case Tipo::ect_ImportoInValuta: {
            Currency amount;
            if (!CurrencyTextParser::TryTextToCurrency(a_text, amount, FFormatSettings)) return r;
            r.IsNull = a_text.isEmpty();
            r.ValueAsCurrency = amount;
            // Raw() is the amount as a whole number of 1/kScale units, so the division gives the
            // value in full units, and the sign can be read from Raw() directly.
            r.ValueAsExtended = (long double)amount.Raw() / Currency::kScale;
            r.ValueAsInteger = ClampToInt32((long double)amount.Round());
            ImpostaSegno(r, (long double)amount.Raw());
            // Empty text that got this far skips the limits, so a minimum above zero does not make
            // an accepted empty field invalid.
            r.ValoreValido = nullAccettato || NeiLimiti(r.ValueAsExtended);
            return r;
        }

        case Tipo::ect_NumeroIntero: {
            const QString t = WithoutSpaces(a_text);
            int32_t value = 0;
            // Text made only of spaces becomes empty here, past the check at the top, so
            // AcceptsNull is tested again.
            if (t.isEmpty()) {
                if (!AcceptsNull) return r;
                r.IsNull = true;
            } else {
                bool ok = false;
                // Fails for separators and for values beyond 32 bits, so unlike the other kinds no
                // clamping is needed.
                value = t.toInt(&ok);
                if (!ok) return r;
            }
            r.ValueAsInteger = value;
            r.ValueAsCurrency = Currency(value);
            r.ValueAsExtended = value;
            ImpostaSegno(r, value);
            r.ValoreValido = r.IsNull || NeiLimiti(value);
            return r;
        }

        case Tipo::ect_NumeroFloat:
            r.IsNull = a_text.isEmpty();
            LeggiDecimale(WithoutSpaces(a_text), r);
            return r;

        case Tipo::ect_NumeroPercentuale: {
            r.IsNull = a_text.isEmpty();
            QString t = WithoutSpaces(a_text);
            // The sign is removed wherever it stands and the number is not divided: "25 %" gives
            // 25, on the same scale as the limits 0 to 100.
            t.remove(QLatin1Char('%'));
            LeggiDecimale(t, r);
            return r;
        }
    }
    throw Exception(ErrorMessageText());
}

// The output is cleared first, so a false answer comes with an empty display text. An accepted
// empty amount is shown as empty, whereas an accepted empty integer is shown from its value, 0.
bool TQBX_EditControllerRules::GetDisplayText_NonInEditazione(const QString& a_text, QString& a_displayText) const {
    a_displayText.clear();
    const TQBX_EditController_GetValueResult r = GetValue(a_text);
    if (!r.ValoreValido) return false;
    switch (ValoreTipo) {
        case Tipo::ect_TuttiICaratteri:
            a_displayText = a_text;
            break;
        case Tipo::ect_ImportoInValuta:
            if (!(a_text.isEmpty() && AcceptsNull)) a_displayText = Format(u"%m"_s, {r.ValueAsCurrency});
            break;
        case Tipo::ect_NumeroIntero:
            a_displayText = Format(u"%d"_s, {r.ValueAsInteger});
            break;
        case Tipo::ect_NumeroFloat:
            a_displayText = Format(u"%f"_s, {double(r.ValueAsExtended)});
            break;
        case Tipo::ect_NumeroPercentuale:
            a_displayText = Format(u"%f %%"_s, {double(r.ValueAsExtended)});
            break;
    }
    return true;
}

// Integers are rounded to whole units first, and percentages are written without the sign that the
// display text adds.
QString TQBX_EditControllerRules::TestoDelValore(Currency a_value) const {
    switch (ValoreTipo) {
        case Tipo::ect_TuttiICaratteri:
        case Tipo::ect_ImportoInValuta:
            return Format(u"%m"_s, {a_value});
        case Tipo::ect_NumeroIntero:
            return Format(u"%d"_s, {(long long)a_value.Round()});
        case Tipo::ect_NumeroFloat:
        case Tipo::ect_NumeroPercentuale:
            return Format(u"%f"_s, {a_value});
    }
    throw Exception(ErrorMessageText());
}

// Raises when the kind is not an amount; a refused text is an ordinary error result that carries
// the text back.
std::shared_ptr<IDataEntryParseResult<Currency>> TQBX_EditControllerRules::ParseAndValidate_Currency(
    const QString& a_text) const {
    if (ValoreTipo != Tipo::ect_ImportoInValuta) throw Exception(ErrorMessageText());
    const TQBX_EditController_GetValueResult r = GetValue(a_text);
    if (r.ValoreValido) return TDataEntryParseResult<Currency>::OK(r.ValueAsCurrency);
    return TDataEntryParseResult<Currency>::Err(a_text);
}

// Judges one character without its position or neighbours; whether a text such as "1-2" is a
// number is left to GetValue.
bool TQBX_EditControllerRules::AccettaCarattere(TQBX_EditController_ValoreTipo_Enum a_tipo, QChar a_char,
                                                const CurrencyTextParser::TCurrencyFormatSettings& a_fs) {
    const bool digit = IsAsciiDigit(a_char);
    const bool space = IsSpaceOrNoBreak(a_char);
    const bool thousands = a_char == a_fs.ThousandSeparator || (IsSpaceOrNoBreak(a_fs.ThousandSeparator) && space);
    const bool decimal = a_char == a_fs.DecimalSeparator;
    const bool sign = a_char == QLatin1Char('+') || a_char == QLatin1Char('-');
    switch (a_tipo) {
        case Tipo::ect_TuttiICaratteri:
            return true;
        case Tipo::ect_ImportoInValuta:
            return digit || space || thousands || a_char == QLatin1Char('\'') || decimal || sign;
        case Tipo::ect_NumeroIntero:
            return digit;
        case Tipo::ect_NumeroFloat:
            return digit || space || thousands || decimal || sign;
        case Tipo::ect_NumeroPercentuale:
            return digit || space || thousands || decimal || sign || a_char == QLatin1Char('%');
    }
    throw Exception(ErrorMessageText());
}

bool TQBX_EditControllerRules::AccettaCarattere(QChar a_char) const {
    return AccettaCarattere(ValoreTipo, a_char, FFormatSettings);
}

// Rebuilds the text in one pass, so the checks work on what has been kept so far. For a float with
// a comma as decimal separator, "  1,,x" becomes "1,": leading spaces, the repeated separator and
// the letter are dropped. Free text is returned unchanged.
TQBX_EditController_TestoNormalizzato TQBX_EditControllerRules::NormalizzaTesto(const QString& a_text) const {
    using Dove = TQBX_EditController_SpostaCaretPositionDove_Enum;
    TQBX_EditController_TestoNormalizzato out;
    if (!IsNumerico(ValoreTipo)) {
        out.Testo = a_text;
        return out;
    }
    const QChar dec = FFormatSettings.DecimalSeparator;
    const QChar thousands = FFormatSettings.ThousandSeparator;
    // Uses the same rule as the loop, so an integer field, which refuses the separator, does not
    // get one inserted below.
    const bool conDecimali = AccettaCarattere(dec);
    QString& t = out.Testo;
    int cifreIntere = 0;
    int cifreDecimali = 0;
    bool conSeparatore = false;
    for (const QChar c : a_text) {
        if (c == QLatin1Char(' ') && t.isEmpty()) continue;
        // Compares with the last character kept, not the last one read: in "1 x 2" the x is
        // refused and the second space then goes too, giving "1 2".
        if (!t.isEmpty() && c == t.back() &&
            (c == QLatin1Char(' ') || c == thousands || c == dec || c == QLatin1Char('\'')))
            continue;
        if (!AccettaCarattere(c)) continue;
        const bool digit = IsAsciiDigit(c);
        if (digit) {
            // A surplus whole digit is dropped and Posizione set to the length kept so far, the
            // place where that digit would have stood. Surplus decimals are dropped without moving
            // the caret.
            if (!conSeparatore && cifreIntere >= kMaxCifreIntere) {
                out.Dove = Dove::scpd_AllaPosizione;
                out.Posizione = int32_t(t.size());
                continue;
            }
            if (conSeparatore && cifreDecimali >= kMaxCifreDecimali) continue;
            // A digit after a lone zero starts the decimals: with a comma, "05" becomes "0,5". The
            // caret goes to the end because a character was added that was not in the input.
            if (conDecimali && t == u"0"_s) {
                t += dec;
                conSeparatore = true;
                out.Dove = Dove::scpd_AllaFine;
            }
        }
        if (c == dec) {
            if (conSeparatore) continue;
            conSeparatore = true;
        }
        t += c;
        // A separator inserted just above is already noted in conSeparatore, so the 5 of "05"
        // counts as a decimal.
        if (digit) (conSeparatore ? cifreDecimali : cifreIntere) += 1;
    }
    return out;
}
