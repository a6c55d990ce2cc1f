// What the beach print settings screen shows and reads, without widgets: the sheet total, the
// page buttons, the sliders' values and texts, the margin fields, the printer filter and the
// PDF rule.

#include <gtest/gtest.h>

#include "ItalianLocale_TestSupport.h"
#include "Printing/PrintBitmap_Settings_ViewModelHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachPrintSettingsTexts_Test_detail {

using H = TPrintBitmap_Settings_ViewModelHelper;

// The Italian locale matters for the margin fields, which read "2,5" and write "1,50" with a
// decimal comma.
class BeachPrintSettingsTexts : public calvexa_test::TItalianLocaleTest {};

TEST_F(BeachPrintSettingsTexts, SheetTotalAndPageButtons) {
    EXPECT_EQ(H::TotalPagesText(1, 1), u"1 foglio"_s);
    EXPECT_EQ(H::TotalPagesText(2, 1), u"2 fogli"_s);
    EXPECT_EQ(H::TotalPagesText(2, 2), u"4 fogli"_s);
    // A zero on one side counts as one page, so 2x0 gives the same button as 2x1. Layouts that
    // have no button, such as 3x3 or 0x0, fall back to the single page.
    const struct {
        int H, V;
        TPrintBitmap_PagesButton B;
    } casi[] = {{1, 1, TPrintBitmap_PagesButton::pb_One},  {2, 0, TPrintBitmap_PagesButton::pb_TwoH},
                {2, 1, TPrintBitmap_PagesButton::pb_TwoH}, {0, 2, TPrintBitmap_PagesButton::pb_TwoV},
                {1, 2, TPrintBitmap_PagesButton::pb_TwoV}, {2, 2, TPrintBitmap_PagesButton::pb_Four},
                {3, 3, TPrintBitmap_PagesButton::pb_One},  {0, 0, TPrintBitmap_PagesButton::pb_One}};
    for (const auto& c : casi) EXPECT_EQ(H::ButtonFromPages(c.H, c.V), c.B) << c.H << "x" << c.V;
    int32_t h = 0, v = 0;
    H::PagesFromButton(TPrintBitmap_PagesButton::pb_TwoV, h, v);
    // Packs both values into one number: 1 across and 2 down give 12, while swapped values would
    // give 21.
    EXPECT_EQ(h * 10 + v, 12);
    // h and v still hold 1 and 2 here, so 11 shows that pb_None writes a single page and does not
    // leave them alone.
    H::PagesFromButton(TPrintBitmap_PagesButton::pb_None, h, v);
    EXPECT_EQ(h * 10 + v, 11);
}

TEST_F(BeachPrintSettingsTexts, SlidersAndTheirTexts) {
    // The text rounds to tens: 0.26 reads as 30%, and 0.04 rounds to zero, which has its own
    // wording.
    EXPECT_EQ(H::Opacity_Text(Currency::FromDouble(0.26)), u"Stampato con opacità 30%"_s);
    EXPECT_EQ(H::Opacity_Text(Currency::FromDouble(0.04)), u"Non stampato"_s);
    // Raw counts ten-thousandths: 0.123456 is 1234.56 of them, rounded up to 1235 and not cut to
    // 1234.
    EXPECT_EQ(H::Opacity_FromSlider(0.123456).Raw(), 1235);
    EXPECT_EQ(H::Opacity_FromSlider(1.5), Currency(1));

    // Position 500 is factor 1. Below it the factor is position / 500, so 250 gives 0.5; above it
    // each 100 adds 1, so 570 gives 1.7. By that rule 1000 would give 6, but the factor is held at
    // 5. The texts state the change from 1, hence 400% for factor 5.
    EXPECT_EQ(H::FontFactor_FromSlider(1000), Currency(5));
    EXPECT_EQ(H::FontFactor_Text(H::FontFactor_FromSlider(1000)), u"Aumenta la dimensione caratteri di 400%"_s);
    EXPECT_EQ(H::FontFactor_FromSlider(250), Currency::FromDouble(0.5));
    EXPECT_EQ(H::FontFactor_Text(H::FontFactor_FromSlider(250)), u"Riduce la dimensione caratteri di 50%"_s);
    EXPECT_EQ(H::FontFactor_Text(H::FontFactor_FromSlider(500)), u"Nessuna modifica"_s);
    EXPECT_EQ(H::FontFactor_Text(H::FontFactor_FromSlider(570)), u"Aumenta la dimensione caratteri di 70%"_s);
    EXPECT_DOUBLE_EQ(H::FontFactor_ToSlider(Currency(1)), 500);
    EXPECT_DOUBLE_EQ(H::FontFactor_ToSlider(Currency(5)), 900);  // (f - 1) x 100 above 1
    EXPECT_DOUBLE_EQ(H::FontFactor_ToSlider(Currency::FromDouble(0.5)), 250);
    EXPECT_DOUBLE_EQ(H::FontFactor_ToSlider(Currency(9)), 900);  // held at 5

    EXPECT_EQ(H::BitmapSize_Text(H::BitmapSize_FromSlider(400)), u"Nessuna modifica"_s);
    EXPECT_EQ(H::BitmapSize_Text(H::BitmapSize_FromSlider(800)), u"Aumenta risoluzione 8k"_s);
    // The size goes by whole hundreds of the slider, so 649 still gives 6.
    EXPECT_EQ(H::BitmapSize_FromSlider(649), 6);
    // Size 0 means no change and sits at 400, the position whose text says so.
    EXPECT_DOUBLE_EQ(H::BitmapSize_ToSlider(0), 400);
}

TEST_F(BeachPrintSettingsTexts, MarginFields) {
    const QString frase = u"Il valore digitato nel campo \"Margine Superiore\" non è valido.\n\n"_s;
    // An empty field counts as 0 and blanks around a number are ignored. A number outside 0 to 10
    // and a text that is no number get different messages, both quoting what was typed; in either
    // case the value is 0.
    const struct {
        QString Testo;
        bool Ok;
        double Valore;
        QString Errore;
    } casi[] = {
        {u"10"_s, true, 10, QString()},
        {QString(), true, 0, QString()},
        {u" 2,5 "_s, true, 2.5, QString()},
        {u"12"_s, false, 0, frase + u"\"12\" cm eccede i vincoli.\nDigitare un valore tra 0 e 10, espresso in centimetri."_s},
        {u"-1"_s, false, 0, frase + u"\"-1\" cm eccede i vincoli.\nDigitare un valore tra 0 e 10, espresso in centimetri."_s},
        {u"abc"_s, false, 0, frase + u"\"abc\" non è numero.\nDigitare un valore tra 0 e 10, espresso in centimetri."_s},
    };
    for (const auto& c : casi) {
        Currency v;
        QString errore;
        EXPECT_EQ(H::LeggiMargine(c.Testo, u"Margine Superiore"_s, v, errore), c.Ok) << c.Testo.toStdString();
        EXPECT_EQ(errore, c.Errore);
        EXPECT_DOUBLE_EQ(v.ToDouble(), c.Valore);
    }
    // Whole centimetres are written without decimals, other values with two.
    EXPECT_EQ(H::MargineToText(Currency(3)), u"3"_s);
    EXPECT_EQ(H::MargineToText(Currency::FromDouble(1.5)), u"1,50"_s);
}

TEST_F(BeachPrintSettingsTexts, PrinterFilterAndPdfRule) {
    const QStringList nomi = {u"HP LaserJet"_s, u"CUPS-PDF"_s, u"Epson"_s, u"office-hp2"_s};
    // The filter ignores case, matches anywhere in the name and keeps the order of the list.
    EXPECT_EQ(H::FiltraStampanti(nomi, u"hp"_s), (QStringList{u"HP LaserJet"_s, u"office-hp2"_s}));
    EXPECT_EQ(H::FiltraStampanti(nomi, QString()), nomi);
    EXPECT_TRUE(H::FiltraStampanti(nomi, u"zzz"_s).isEmpty());
    // The rule looks at the name alone: "pdf" in either case, at any place in it.
    EXPECT_TRUE(H::IsPdfPrinter(u"CUPS-PDF"_s));
    EXPECT_TRUE(H::IsPdfPrinter(u"my pdf writer"_s));
    EXPECT_FALSE(H::IsPdfPrinter(u"Epson"_s));
}

}  // namespace BeachPrintSettingsTexts_Test_detail
