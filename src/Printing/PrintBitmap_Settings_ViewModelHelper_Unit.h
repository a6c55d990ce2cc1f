#pragma once
// What the beach print settings screen shows and reads, without widgets: the sheet total, the
// page buttons, the three sliders of the rendering options with their value texts, the margin
// fields, the printer filter and the PDF rule.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

enum class TPrintBitmap_PagesButton : uint8_t { pb_None = 0, pb_One = 1, pb_TwoH = 2, pb_TwoV = 3, pb_Four = 4 };

struct TPrintBitmap_Settings_ViewModelHelper {
    TPrintBitmap_Settings_ViewModelHelper() = delete;

    // "1 foglio", else "%d fogli" with across x down.
    static QString TotalPagesText(int32_t a_pagesH, int32_t a_pagesV);
    static TPrintBitmap_PagesButton ButtonFromPages(int32_t a_pagesH, int32_t a_pagesV);
    static void PagesFromButton(TPrintBitmap_PagesButton a_button, int32_t& a_pagesH, int32_t& a_pagesV);

    // "Sfondo a colori": slider 0 to 1.
    static double Opacity_ToSlider(Currency a_opacity);
    static Currency Opacity_FromSlider(double a_position);
    static QString Opacity_Text(Currency a_opacity);
    // "Dimensioni carattere": slider 0 to 1000, factor 0 to 5.
    static double FontFactor_ToSlider(Currency a_factor);
    static Currency FontFactor_FromSlider(double a_position);
    static QString FontFactor_Text(Currency a_factor);
    // "Aumenta risoluzione": slider 400 to 800, steps 4 to 8.
    static double BitmapSize_ToSlider(int32_t a_step);
    static int32_t BitmapSize_FromSlider(double a_position);
    static QString BitmapSize_Text(int32_t a_step);

    // A margin field: empty is 0; otherwise a decimal number from 0 to 10 cm. a_campo is
    // "Margine Superiore" and the like; false with the message.
    [[nodiscard]] static bool LeggiMargine(const QString& a_text, const QString& a_campo, Currency& a_value, QString& a_errore);
    // A whole number without decimals, any other value with two.
    static QString MargineToText(Currency a_value);

    // The printers whose name, lowered, holds the lowered filter (all for an empty one), in order.
    static QStringList FiltraStampanti(const QStringList& a_nomi, const QString& a_filtro);
    // A printer that itself writes PDF files cannot also save a PDF copy.
    static bool IsPdfPrinter(const QString& a_deviceName);
};
