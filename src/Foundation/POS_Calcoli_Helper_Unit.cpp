/*
 * Computes discounts and converts amounts and percentages to and from operator text. A discount
 * record holds its mode and one number, and Calcola turns these and a base into a result without
 * changing the record. The text functions share one set of locale settings, read on first use.
 * Parsing runs from clean-up to Currency::TryParse and, for percentages, on to the check of the
 * range.
 */
#include "Foundation/POS_Calcoli_Helper_Unit.h"

#include <QLocale>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace POS_Calcoli_Helper {

namespace {

constexpr int kTesto_Sconto = 2442;  // "Sconto "

// The locale's settings, read once (the first use comes after the locale is set at start).
struct TImpostazioniLocali {
    QChar SeparatoreDecimale;
    QChar SeparatoreMigliaia;
    QString SimboloValuta;
    // The decimal separator and as many zeros as the currency decimals (",00"); empty when the
    // currency has no decimals, so nothing is removed then.
    QString SuffissoZeroDecimali;
};

const TImpostazioniLocali& Impostazioni() {
    // The static is filled by the first call, so a default locale set later has no effect on these
    // functions.
    static const TImpostazioniLocali s_impostazioni = [] {
        const QLocale locale;
        TImpostazioniLocali i;
        i.SeparatoreDecimale = FormatNumbers::DecimalSeparator(locale);
        i.SeparatoreMigliaia = FormatNumbers::ThousandSeparator(locale);
        i.SimboloValuta = FormatNumbers::CurrencySymbol(locale);
        const int decimali = FormatNumbers::CurrencyDecimals(locale);
        if (decimali > 0) i.SuffissoZeroDecimali = i.SeparatoreDecimale + QString(decimali, QLatin1Char('0'));
        return i;
    }();
    return s_impostazioni;
}

// Steps 2 and 3 of the amount parsing: separators and symbol removed, blanks trimmed.
QString PulisciTestoValuta(const QString& a_text) {
    const TImpostazioniLocali& imp = Impostazioni();
    QString s = a_text;
    s.remove(imp.SeparatoreMigliaia);
    if (!imp.SimboloValuta.isEmpty()) s.remove(imp.SimboloValuta);
    // Trimmed last, because removing the symbol uncovers a blank: with "." and "€", "1.234,50 €"
    // becomes "1234,50 " and then "1234,50".
    return s.trimmed();
}

bool LeggiValuta(const QString& a_text, Currency& a_value) {
    return Currency::TryParse(a_text, a_value, Impostazioni().SeparatoreDecimale);
}

bool NelRangePercentuale(Currency a_value) { return a_value >= Currency(0) && a_value <= Currency(100); }

}  // namespace

// --- discounts ---

void TSconto_Risultato::Clear() { *this = TSconto_Risultato(); }

void TSconto_Descrizione_Rec::Clear() { *this = TSconto_Descrizione_Rec(); }

// The members are all values, so plain assignment already gives an independent copy.
void TSconto_Descrizione_Rec::DeepCopyFrom(const TSconto_Descrizione_Rec& a_source) { *this = a_source; }

// Changes the mode and the number only; Causale, Descrizione and ScontoFx keep what they held.
void TSconto_Descrizione_Rec::ImpostaPercentuale(Currency a_perc) {
    Modo = TScontoTipo_Enum::stUsato_Percentuale;
    Sconto = a_perc;
}

void TSconto_Descrizione_Rec::ImpostaValore(Currency a_valore) {
    Modo = TScontoTipo_Enum::stUsato_Valore;
    Sconto = a_valore;
}

QString TSconto_Descrizione_Rec::ToDisplayText() const {
    switch (Modo) {
        case TScontoTipo_Enum::stNonUsato:
            return QString();
        case TScontoTipo_Enum::stUsato_Percentuale:
            return TTraduci::Id(kTesto_Sconto) + Percentuale_ToDisplayText(Sconto);
        case TScontoTipo_Enum::stUsato_Valore:
            return Format(u"%m"_s, {Sconto});
        case TScontoTipo_Enum::stUsato_Funzione:
            return ScontoFx;
    }
    // Reached only by a Modo outside the enum, since each named mode returns above.
    throw Exception(ErrorMessageText());
}

TSconto_Risultato TSconto_Descrizione_Rec::Calcola(Currency a_base) const {
    TSconto_Risultato r;
    r.Base = a_base;
    switch (Modo) {
        case TScontoTipo_Enum::stNonUsato:
            r.BaseMenoSconto = a_base;
            break;
        case TScontoTipo_Enum::stUsato_Percentuale: {
            // Multiplying first keeps digits: 12.3456 / 100 would already be rounded to 0.1235.
            // The product must itself fit the currency range. There is no rounding to cents: 10 %
            // of 19.99 gives 199.9, then 1.999 off and 17.991 left.
            Currency valore = a_base * Sconto;  // rounded to the ten-thousandth, half to even
            if (!valore.IsZero()) valore = valore / Currency(100);
            r.ScontoApplicato = true;
            r.ScontoPerc = Sconto;
            r.ScontoValore = valore;
            r.BaseMenoSconto = a_base - valore;
            break;
        }
        case TScontoTipo_Enum::stUsato_Valore:
            r.ScontoApplicato = true;
            r.ScontoValore = Sconto;
            r.BaseMenoSconto = a_base - Sconto;  // may fall below 0
            break;
        // BaseMenoSconto stays 0 here, unlike stNonUsato where it equals the base, so callers must
        // look at Modo before using it.
        case TScontoTipo_Enum::stUsato_Funzione:
            break;
    }
    return r;
}

// --- text forms ---

QString CurrencyToDisplayText(Currency a_value) {
    // QString::number ignores the locale, so 1234 gives "1234" with no grouping.
    if (a_value.IsWhole()) return QString::number(a_value.Trunc());
    return a_value.ToString(Impostazioni().SeparatoreDecimale);
}

QString CurrencyToMoneyText(Currency a_value) {
    QString s = Format(u"%m"_s, {a_value});
    const QString& suffisso = Impostazioni().SuffissoZeroDecimali;
    // The test is on the value and not on its text, so 12.004 stays as "%m" wrote it.
    if (a_value.IsWhole() && !suffisso.isEmpty()) s.remove(suffisso);
    return s;
}

QString CurrencyToNumberText(Currency a_value) {
    if (a_value.IsWhole()) return Format(u"%d"_s, {a_value.Trunc()});
    return Format(u"%f"_s, {a_value});
}

QString Percentuale_ToDisplayText(Currency a_value) {
    if (a_value.IsWhole()) return Format(u"%d %%"_s, {a_value.Trunc()});
    return Format(u"%f %%"_s, {a_value});
}

QString Percentuale_ToDisplayTextCompatto(Currency a_value) {
    if (a_value.IsWhole()) return Format(u"%d%%"_s, {a_value.Trunc()});
    return Format(u"%f%%"_s, {a_value});
}

// --- parsing ---

bool TryTextToCurrency(const QString& a_text, Currency& a_value) {
    // Set before the early return, so that an empty text leaves 0 and not the caller's old value.
    a_value = Currency();
    const QString s = PulisciTestoValuta(a_text);
    if (s.isEmpty()) return false;
    return LeggiValuta(s, a_value);
}

bool TryTrimmedTextToCurrency(const QString& a_text, Currency& a_value) {
    a_value = Currency();
    const QString s = a_text.trimmed();
    if (s.isEmpty()) return false;
    return LeggiValuta(s, a_value);
}

bool TryTextToPercentuale(const QString& a_text, Currency& a_value) {
    if (TryTextToCurrency(a_text, a_value) && NelRangePercentuale(a_value)) return true;
    // Needed for a number that parsed but lies out of range: "150" has already put 150 into
    // a_value.
    a_value = Currency();
    return false;
}

bool TryTextToPercentualeEx(const QString& a_text, bool a_rispostaSeVuoto, Currency& a_value) {
    a_value = Currency();
    // The cleaned text is tested, so a currency symbol on its own counts as empty too.
    if (PulisciTestoValuta(a_text).isEmpty()) return a_rispostaSeVuoto;
    return TryTextToPercentuale(a_text, a_value);
}

// --- accepted characters ---

QString CaratteriAmmessi_Valuta() { return u" +-0123456789,."_s + Impostazioni().SimboloValuta; }

QString CaratteriAmmessi_Percentuale() { return u" +-0123456789%"_s + Impostazioni().SeparatoreDecimale; }

}  // namespace POS_Calcoli_Helper
