/*
 * Reads numbers from a JSON object within given bounds and collects a worded reason for each one
 * refused. Intero, Single and Valuta each hand a test to Limitato, which gets the number from
 * Leggi and returns the tested value or the caller's fallback. Refusals go through Rifiuta, Manca
 * or Nota into FMotivi, in wording chosen mostly by FForma. One object is meant to serve a series
 * of reads: the reasons add up and nothing here clears them, so Danneggiato and Motivo speak for
 * all reads so far.
 */
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace JSONNumeriNeiLimiti_Unit_detail {

// Seven digits hide the noise of a float widened to double: 29.7f arrives as 29.70000076 and is
// shown as 29.7, with the decimal sign of the default locale.
QString Numero(double a_value) { return QLocale().toString(a_value, 'g', 7); }

// A bound in the second form's words: a whole number in full, another to a float's precision.
QString Limite(double a_value) {
    // The whole-number branch avoids an exponent: 10000000 stays "10000000", where the other
    // format would give "1e+07". Both use a decimal point whatever the locale.
    return std::floor(a_value) == a_value && std::fabs(a_value) < 1e17 ? QString::number(a_value, 'f', 0)
                                                                       : QString::number(a_value, 'g', 7);
}

}  // namespace JSONNumeriNeiLimiti_Unit_detail

using namespace JSONNumeriNeiLimiti_Unit_detail;

// A number beyond the double range reads as an infinity, so that it is refused by any bound; a
// string holding a number is read as the typed readers read it, and any other kind raises there.
TJSONNumeriNeiLimiti::TLetto TJSONNumeriNeiLimiti::Leggi(const TJSONObject* a_jo, const QString& a_name, double& a_valore,
                                                        QString& a_testo) {
    // A null object counts as a missing member.
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return TLetto::Manca;
    // Taken before any conversion, so that a message can quote the value even when it is not a
    // number.
    a_testo = v->Value();
    if (const TJSONNumber* n = v->AsNumber()) {
        // The sign of the infinity comes from the text, since the conversion gave no usable
        // number.
        if (!n->TryAsDouble(a_valore))
            a_valore = a_testo.startsWith(u'-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return TLetto::Numero;
    }
    // Reached by members that are not JSON numbers. Only EConvertError is handled; any other
    // exception passes through to the caller.
    try {
        a_valore = TQBX_Json_ReaderBase::ReadDouble(a_jo, a_name);
    } catch (const EConvertError&) {
        if (FForma == TJSONNumeriNeiLimiti_Forma::NonAmmesso)
            throw EConvertError(Format(u"il valore %s di \"%s\" non è un numero"_s, {a_testo, a_name}));
        // Noted here, where the text is known to be no number; NonNumero then tells Limitato to
        // give the fallback without a second note.
        Nota(NonValido(a_name, a_testo));
        return TLetto::NonNumero;
    }
    return TLetto::Numero;
}

// With bounds 5 and 10, not whole, and zero allowed, this gives "0, oppure un numero da 5 a 10".
QString TJSONNumeriNeiLimiti::Ammessi(double a_min, double a_max, bool a_intero, bool a_ancheZero) {
    const QString campo = Format(a_intero ? u"un numero intero da %s a %s"_s : u"un numero da %s a %s"_s, {Numero(a_min), Numero(a_max)});
    return a_ancheZero ? u"0, oppure "_s + campo : campo;
}

// Takes the bounds as finished text, so the caller chooses their format; Rifiuta passes them
// through Limite.
QString TJSONNumeriNeiLimiti::FuoriDaiLimiti(const QString& a_name, const QString& a_testo, const QString& a_min, const QString& a_max) {
    return Format(u"\"%s\": valore %s fuori dai limiti (da %s a %s)."_s, {a_name, a_testo, a_min, a_max});
}

QString TJSONNumeriNeiLimiti::NonValido(const QString& a_name, const QString& a_testo) {
    return Format(u"\"%s\": valore non valido (%s)."_s, {a_name, a_testo});
}

void TJSONNumeriNeiLimiti::Nota(const QString& a_name, const QString& a_testo, const QString& a_ammessi) {
    FMotivi << Format(u"il valore %s di \"%s\" non è ammesso (%s)"_s, {a_testo, a_name, a_ammessi});
}

// The separators match the sentences: reasons in the first form have no full stop and need "; ",
// while those in the second form already end with one. Without reasons the result is empty.
QString TJSONNumeriNeiLimiti::Motivo() const {
    return FMotivi.join(FForma == TJSONNumeriNeiLimiti_Forma::NonAmmesso ? u"; "_s : u" "_s);
}

// The second form needs its own sentence when zero is allowed, because FuoriDaiLimiti has no place
// for it.
void TJSONNumeriNeiLimiti::Rifiuta(const QString& a_name, const QString& a_testo, double a_min, double a_max, bool a_intero,
                                   bool a_ancheZero) {
    if (FForma == TJSONNumeriNeiLimiti_Forma::NonAmmesso)
        Nota(a_name, a_testo, Ammessi(a_min, a_max, a_intero, a_ancheZero));
    else if (a_ancheZero)
        Nota(Format(u"\"%s\": valore %s fuori dai limiti (0, oppure da %s a %s)."_s, {a_name, a_testo, Limite(a_min), Limite(a_max)}));
    else
        Nota(FuoriDaiLimiti(a_name, a_testo, Limite(a_min), Limite(a_max)));
}

// a_intero and a_ancheZero alter only the first form's words; the second form names just the
// bounds.
void TJSONNumeriNeiLimiti::Manca(const QString& a_name, double a_min, double a_max, bool a_intero, bool a_ancheZero) {
    if (FForma == TJSONNumeriNeiLimiti_Forma::NonAmmesso)
        FMotivi << Format(u"manca il valore di \"%s\" (%s)"_s, {a_name, Ammessi(a_min, a_max, a_intero, a_ancheZero)});
    else
        FMotivi << Format(u"\"%s\": valore mancante (da %s a %s)."_s, {a_name, Limite(a_min), Limite(a_max)});
}

// a_entro alone decides what is accepted; a_min and a_max serve only the messages, so a caller
// must build both from the same bounds. With whole bounds 1 to 10 and fallback 1, a missing member
// fails the test with 0, is noted by Manca and gives 1; a member of 12 is noted by Rifiuta and
// gives 1 too.
template <typename T, typename F>
T TJSONNumeriNeiLimiti::Limitato(const TJSONObject* a_jo, const QString& a_name, T a_ripiego, double a_min, double a_max,
                                 bool a_intero, bool a_ancheZero, F a_entro) {
    double d = 0;
    QString testo;
    const TLetto l = Leggi(a_jo, a_name, d, testo);
    // Leggi has already noted the reason.
    if (l == TLetto::NonNumero) return a_ripiego;
    if (l == TLetto::Manca) {
        // A missing member reads as 0 only where 0 is a value the screen and the writer give;
        // otherwise the file's own writer would refuse to write it back.
        if (a_entro(0.0)) return T();
        Manca(a_name, a_min, a_max, a_intero, a_ancheZero);
        return a_ripiego;
    }
    // The condition asks whether the optional holds a value, not whether that value is nonzero, so
    // an accepted 0 is returned and not taken for a refusal.
    if (const std::optional<T> v = a_entro(d)) return *v;
    Rifiuta(a_name, testo, a_min, a_max, a_intero, a_ancheZero);
    return a_ripiego;
}

int64_t TJSONNumeriNeiLimiti::Intero(const TJSONObject* a_jo, const QString& a_name, int64_t a_min, int64_t a_max, int64_t a_ripiego) {
    return Limitato(a_jo, a_name, a_ripiego, double(a_min), double(a_max), true, false, [&](double d) -> std::optional<int64_t> {
        // The comparison with floor refuses 2.5 but accepts 3.0, which gives 3. The infinity that
        // Leggi sets for a huge number fails the first test.
        if (std::isfinite(d) && std::floor(d) == d && d >= double(a_min) && d <= double(a_max)) return int64_t(d);
        return std::nullopt;
    });
}

float TJSONNumeriNeiLimiti::Single(const TJSONObject* a_jo, const QString& a_name, float a_min, float a_max, float a_ripiego,
                                   bool a_ancheZero) {
    return Limitato(a_jo, a_name, a_ripiego, double(a_min), double(a_max), false, a_ancheZero, [&](double d) -> std::optional<float> {
        // Beyond the single range the value would turn into an infinity that JSON cannot hold.
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
        // Rounded before comparing, since the bounds are floats: 29.7 as a double lies just below
        // 29.7f and would miss a lower bound of 29.7f, but once rounded it equals it.
        const float f = float(d);
        if ((f >= a_min && f <= a_max) || (a_ancheZero && f == 0)) return f;
        return std::nullopt;
    });
}

Currency TJSONNumeriNeiLimiti::Valuta(const TJSONObject* a_jo, const QString& a_name, Currency a_min, Currency a_max, Currency a_ripiego,
                                      bool a_ancheZero) {
    return Limitato(a_jo, a_name, a_ripiego, a_min.ToDouble(), a_max.ToDouble(), false, a_ancheZero,
                    [&](double d) -> std::optional<Currency> {
                        // Far inside the currency's range the exact reading decides, so that the bounds
                        // hold to the ten-thousandth.
                        if (!std::isfinite(d) || std::fabs(d) >= 1e14) return std::nullopt;
                        // Reads the member a second time as Currency; d serves only to turn away
                        // huge and infinite numbers beforehand. When Limitato tries 0.0 for a
                        // missing member, the value tested is also the one this call gives.
                        const Currency c = TQBX_Json_ReaderBase::ReadCurrency(a_jo, a_name);
                        if ((c >= a_min && c <= a_max) || (a_ancheZero && c == Currency())) return c;
                        return std::nullopt;
                    });
}
