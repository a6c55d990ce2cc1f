/*
 * Converts between the stored print settings and what a settings screen shows: sheet counts, page
 * buttons, slider positions, value texts and margin fields. The slider functions come in pairs,
 * one turning a stored value into a position, the other reading a position back, rounded and
 * clamped to the stored range. Nothing is remembered between calls, so the functions can run in
 * any order. LeggiMargine is the one function that can refuse its input, by returning false with a
 * message.
 */
#include "Printing/PrintBitmap_Settings_ViewModelHelper_Unit.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintBitmap_Settings_ViewModelHelper_Unit_detail {
// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double Arrotonda(double a_v) { return std::nearbyint(a_v); }
}  // namespace PrintBitmap_Settings_ViewModelHelper_Unit_detail

namespace PBSVM_D = PrintBitmap_Settings_ViewModelHelper_Unit_detail;

// A count of 0 or less is taken as 1, so 2 by 0 reads "2 fogli" and 0 by 0 reads "1 foglio".
QString TPrintBitmap_Settings_ViewModelHelper::TotalPagesText(int32_t a_pagesH, int32_t a_pagesV) {
    const int32_t n = std::max(1, a_pagesH) * std::max(1, a_pagesV);
    return n == 1 ? u"1 foglio"_s : Format(u"%d fogli"_s, {n});
}

// A pair that no button stands for, such as 3 by 2 or the unset 0 by 0, falls through to pb_One.
TPrintBitmap_PagesButton TPrintBitmap_Settings_ViewModelHelper::ButtonFromPages(int32_t a_pagesH, int32_t a_pagesV) {
    if (a_pagesH == 1 && a_pagesV == 1) return TPrintBitmap_PagesButton::pb_One;
    if (a_pagesH == 2 && (a_pagesV == 0 || a_pagesV == 1)) return TPrintBitmap_PagesButton::pb_TwoH;
    if (a_pagesH <= 1 && a_pagesV == 2) return TPrintBitmap_PagesButton::pb_TwoV;
    if (a_pagesH == 2 && a_pagesV == 2) return TPrintBitmap_PagesButton::pb_Four;
    return TPrintBitmap_PagesButton::pb_One;
}

void TPrintBitmap_Settings_ViewModelHelper::PagesFromButton(TPrintBitmap_PagesButton a_button, int32_t& a_pagesH, int32_t& a_pagesV) {
    switch (a_button) {
        case TPrintBitmap_PagesButton::pb_TwoH: a_pagesH = 2, a_pagesV = 1; return;
        case TPrintBitmap_PagesButton::pb_TwoV: a_pagesH = 1, a_pagesV = 2; return;
        case TPrintBitmap_PagesButton::pb_Four: a_pagesH = 2, a_pagesV = 2; return;
        default: a_pagesH = 1, a_pagesV = 1; return;
    }
}

double TPrintBitmap_Settings_ViewModelHelper::Opacity_ToSlider(Currency a_opacity) {
    return std::clamp(a_opacity.ToDouble(), 0.0, 1.0);
}

// Rounding to four decimals comes before the clamp: 0.33333 is stored as 0.3333.
Currency TPrintBitmap_Settings_ViewModelHelper::Opacity_FromSlider(double a_position) {
    return Currency::FromDouble(std::clamp(PBSVM_D::Arrotonda(a_position * 10000) / 10000, 0.0, 1.0));
}

// The text shows tens of percent: 0.25 becomes 2.5 tens, which rounds to even and reads 20 %.
// Opacities up to 0.05 round to 0 and read "Non stampato".
QString TPrintBitmap_Settings_ViewModelHelper::Opacity_Text(Currency a_opacity) {
    const int p = int(PBSVM_D::Arrotonda(a_opacity.ToDouble() * 100 / 10) * 10);
    return p == 0 ? u"Non stampato"_s : Format(u"Stampato con opacità %d%%"_s, {p});
}

// The two halves have different scales: 0 to 1 fills 0 to 500, and above 1 each whole unit takes
// 100. So 2.3 sits at 630 and the maximum 5 at 900.
double TPrintBitmap_Settings_ViewModelHelper::FontFactor_ToSlider(Currency a_factor) {
    const double f = std::clamp(a_factor.ToDouble(), 0.0, 5.0);
    if (f == 1) return 500;
    if (f > 1) return 500 + (f - 1) / 5 * 500;
    return f * 500;
}

// The position snaps to tens first, which makes 1 easy to hit: 505 becomes 500. Positions above
// 900 are clamped to 5.
Currency TPrintBitmap_Settings_ViewModelHelper::FontFactor_FromSlider(double a_position) {
    const double q = PBSVM_D::Arrotonda(a_position / 10) * 10;
    double f = 1;
    if (q < 500)
        f = q / 500;
    else if (q > 500)
        f = (q - 500) / 100 + 1;
    // Tenths are the finest step: position 237 snaps to 240, gives 0.48 and is stored as 0.5.
    f = std::clamp(PBSVM_D::Arrotonda(f * 10) / 10, 0.0, 5.0);
    return Currency::FromDouble(f);
}

QString TPrintBitmap_Settings_ViewModelHelper::FontFactor_Text(Currency a_factor) {
    const double f = a_factor.ToDouble();
    if (f == 1) return u"Nessuna modifica"_s;
    // Whole percentages from the factor's exact hundredths (2.3 is 230 %, not 229).
    const int64_t cento = a_factor.Raw() / 100;
    if (f > 1) return Format(u"Aumenta la dimensione caratteri di %d%%"_s, {int(cento - 100)});
    return Format(u"Riduce la dimensione caratteri di %d%%"_s, {int(100 - cento)});
}

double TPrintBitmap_Settings_ViewModelHelper::BitmapSize_ToSlider(int32_t a_step) { return std::clamp(a_step, 4, 8) * 100.0; }

// A position halfway between two steps goes to the even one: 550 and 650 both give 6.
int32_t TPrintBitmap_Settings_ViewModelHelper::BitmapSize_FromSlider(double a_position) {
    return std::clamp(int32_t(PBSVM_D::Arrotonda(a_position / 100)), 4, 8);
}

QString TPrintBitmap_Settings_ViewModelHelper::BitmapSize_Text(int32_t a_step) {
    return a_step == 4 ? u"Nessuna modifica"_s : Format(u"Aumenta risoluzione %dk"_s, {a_step});
}

bool TPrintBitmap_Settings_ViewModelHelper::LeggiMargine(const QString& a_text, const QString& a_campo, Currency& a_value,
                                                         QString& a_errore) {
    a_errore.clear();
    // Cleared before the checks, so an empty field and a refused text both leave 0 here.
    a_value = Currency(0);
    const QString t = a_text.trimmed();
    if (t.isEmpty()) return true;
    const QString frase = Format(u"Il valore digitato nel campo \"%s\" non è valido.\n\n"_s, {a_campo});
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    // The user's locale is tried first, then the C locale, so with Italian settings both "1,5" and
    // "1.5" give 1.5.
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok) {
        a_errore = frase + Format(u"\"%s\" non è numero.\nDigitare un valore tra %d e %d, espresso in centimetri."_s, {t, 0, 10});
        return false;
    }
    if (v < 0 || v > 10) {
        a_errore = frase + Format(u"\"%s\" cm eccede i vincoli.\nDigitare un valore tra %d e %d, espresso in centimetri."_s, {t, 0, 10});
        return false;
    }
    a_value = Currency::FromDouble(v);
    return true;
}

QString TPrintBitmap_Settings_ViewModelHelper::MargineToText(Currency a_value) {
    const double v = a_value.ToDouble();
    if (v == std::floor(v)) return QString::number(int64_t(v));
    return Format(u"%.2f"_s, {v});
}

QStringList TPrintBitmap_Settings_ViewModelHelper::FiltraStampanti(const QStringList& a_nomi, const QString& a_filtro) {
    // The filter is not trimmed: a single space keeps the names that contain a space.
    const QString f = a_filtro.toLower();
    QStringList r;
    for (const QString& n : a_nomi)
        if (f.isEmpty() || n.toLower().contains(f)) r << n;
    return r;
}

bool TPrintBitmap_Settings_ViewModelHelper::IsPdfPrinter(const QString& a_deviceName) {
    return a_deviceName.contains(u"pdf"_s, Qt::CaseInsensitive);
}
