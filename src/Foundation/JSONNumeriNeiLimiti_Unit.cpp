#include "JSONNumeriNeiLimiti_Unit.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "QBX_JSON_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace JSONNumeriNeiLimiti_Unit_detail {

// False for a missing member. A number beyond the double range reads as an infinity, so that it
// is refused by any bound; a string holding a number is read as the typed readers read it, and
// any other kind raises there.
bool Leggi(const TJSONObject* a_jo, const QString& a_name, double& a_valore, QString& a_testo) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    a_testo = v->Value();
    if (const TJSONNumber* n = v->AsNumber()) {
        if (!n->TryAsDouble(a_valore))
            a_valore = a_testo.startsWith(u'-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    try {
        a_valore = TQBX_Json_ReaderBase::ReadDouble(a_jo, a_name);
    } catch (const EConvertError&) {
        throw EConvertError(Format(u"il valore %s di \"%s\" non è un numero"_s, {a_testo, a_name}));
    }
    return true;
}

QString Numero(double a_value) { return QLocale().toString(a_value, 'g', 7); }

}  // namespace JSONNumeriNeiLimiti_Unit_detail

using namespace JSONNumeriNeiLimiti_Unit_detail;

QString TJSONNumeriNeiLimiti::Ammessi(double a_min, double a_max, bool a_intero, bool a_ancheZero) {
    const QString campo = Format(a_intero ? u"un numero intero da %s a %s"_s : u"un numero da %s a %s"_s, {Numero(a_min), Numero(a_max)});
    return a_ancheZero ? u"0, oppure "_s + campo : campo;
}

void TJSONNumeriNeiLimiti::Nota(const QString& a_name, const QString& a_testo, const QString& a_ammessi) {
    FMotivi << Format(u"il valore %s di \"%s\" non è ammesso (%s)"_s, {a_testo, a_name, a_ammessi});
}

int64_t TJSONNumeriNeiLimiti::Intero(const TJSONObject* a_jo, const QString& a_name, int64_t a_min, int64_t a_max, int64_t a_ripiego) {
    double d = 0;
    QString testo;
    if (!Leggi(a_jo, a_name, d, testo)) return 0;
    if (std::isfinite(d) && std::floor(d) == d && d >= double(a_min) && d <= double(a_max)) return int64_t(d);
    Nota(a_name, testo, Ammessi(double(a_min), double(a_max), true, false));
    return a_ripiego;
}

float TJSONNumeriNeiLimiti::Single(const TJSONObject* a_jo, const QString& a_name, float a_min, float a_max, float a_ripiego,
                                   bool a_ancheZero) {
    double d = 0;
    QString testo;
    if (!Leggi(a_jo, a_name, d, testo)) return 0;
    // Beyond the single range the value would turn into an infinity that JSON cannot hold.
    if (std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<float>::max())) {
        const float f = float(d);
        if ((f >= a_min && f <= a_max) || (a_ancheZero && f == 0)) return f;
    }
    Nota(a_name, testo, Ammessi(double(a_min), double(a_max), false, a_ancheZero));
    return a_ripiego;
}

Currency TJSONNumeriNeiLimiti::Valuta(const TJSONObject* a_jo, const QString& a_name, Currency a_min, Currency a_max, Currency a_ripiego,
                                      bool a_ancheZero) {
    double d = 0;
    QString testo;
    if (!Leggi(a_jo, a_name, d, testo)) return Currency();
    // Far inside the currency's range the exact reading decides, so that the bounds hold to the
    // ten-thousandth.
    if (std::isfinite(d) && std::fabs(d) < 1e14) {
        const Currency c = TQBX_Json_ReaderBase::ReadCurrency(a_jo, a_name);
        if ((c >= a_min && c <= a_max) || (a_ancheZero && c == Currency())) return c;
    }
    Nota(a_name, testo, Ammessi(a_min.ToDouble(), a_max.ToDouble(), false, a_ancheZero));
    return a_ripiego;
}
