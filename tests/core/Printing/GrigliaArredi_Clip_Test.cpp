// The furnishings grid cut into sheets: automatic sheets from the cell size, fixed sheets into
// which the cells are stretched, a cell that does not fit the sheet, and the fitting of cell texts.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"

using namespace Qt::StringLiterals;

namespace GrigliaArredi_Clip_Test_detail {

// Checks how a grid of furnishings is divided into sheets and how a cell's text is reduced until
// it fits. Celle and Fisse build the configurations. A clip takes rows, columns, a configuration
// and the room on the sheet in cm, and has its counts ready once constructed, while ToPageArray
// gives the sheets that Fogli compares with the expected ones. Two tests go on to print a small
// model to a PDF file, to see that the printing follows the same division. The tests share no
// state, and all indexes of sheets and cells start from 0.
TGrigliaArredi_Stampa_Cfg Celle(float a_w, float a_h, float a_gap) {
    TGrigliaArredi_Stampa_Cfg c;
    c.FCellWidth_Cm = a_w;
    c.FCellHeight_Cm = a_h;
    c.FCell_HDistance_Cm = c.FCell_VDistance_Cm = a_gap;
    return c;
}

TGrigliaArredi_Stampa_Cfg Fisse(int a_righe, int a_colonne) {
    // The 2 cm cells and the 0.1 cm gap are only a starting point: with fixed sheets the cell size
    // is worked out from the sheet, as the stretched sizes below show.
    TGrigliaArredi_Stampa_Cfg c = Celle(2, 2, 0.1f);
    c.FUseFixedPages = true;
    c.FFixedPages_Rows = a_righe;
    c.FFixedPages_Columns = a_colonne;
    return c;
}

// U and V are the sheet's position across and down. C0 and NC are its first column and number of
// columns, R0 and NR the same for rows.
struct TFoglio {
    int U, V, C0, NC, R0, NR;
};

void Fogli(const TGrigliaArredi_Stampa_Clip& a_clip, const std::vector<TFoglio>& a_attesi) {
    const auto& fogli = a_clip.ToPageArray();
    // The sizes must match before both lists are indexed together. A fatal failure leaves this
    // function only, and the calling test goes on.
    ASSERT_EQ(fogli.size(), a_attesi.size());
    for (size_t i = 0; i < fogli.size(); ++i) {
        SCOPED_TRACE(i);
        const TGrigliaArredi_Stampa_Clip_Item& f = fogli[i];
        const TFoglio& a = a_attesi[i];
        EXPECT_EQ(f.FPage_HIndex_B0, a.U);
        EXPECT_EQ(f.FPage_VIndex_B0, a.V);
        EXPECT_EQ(f.FCell_HIndex_B0, a.C0);
        EXPECT_EQ(f.FCell_HCount, a.NC);
        EXPECT_EQ(f.FCell_VIndex_B0, a.R0);
        EXPECT_EQ(f.FCell_VCount, a.NR);
    }
}

TEST(FurnishingsGridCutting, AutomaticSheetsLeftToRightThenTopToBottom) {
    // A4 landscape with margins 2.5, 2.5, 2 and 2 cm: 24.7 x 17 cm; 2 cm cells 0.1 cm apart.
    const TGrigliaArredi_Stampa_Clip clip(10, 30, Celle(2, 2, 0.1f), 24.7, 17.0);
    EXPECT_TRUE(clip.PuoTagliare());
    // Gaps lie between cells and not after the last one: 11 columns take 11 * 2 + 10 * 0.1 = 23
    // cm, and a twelfth would need 25.1 of the 24.7 available.
    EXPECT_EQ(clip.FColumnsCount, 11);
    // Eight rows take 8 * 2 + 7 * 0.1 = 16.7 cm, and nine would need 18.8 of the 17 available.
    EXPECT_EQ(clip.FRowsCount, 8);
    EXPECT_EQ(clip.FNumeroDiPagine_H, 3);
    EXPECT_EQ(clip.FNumeroDiPagine_V, 2);
    EXPECT_EQ(clip.FNumeroDiPagine, 6);
    // Two full sheets take 22 of the 30 columns and leave 8. Downwards, one full sheet takes 8 of
    // the 10 rows and leaves 2.
    EXPECT_EQ(clip.FColumnsCount_LastPage, 8);
    EXPECT_EQ(clip.FRowsCount_LastPage, 2);
    Fogli(clip, {{0, 0, 0, 11, 0, 8}, {1, 0, 11, 11, 0, 8}, {2, 0, 22, 8, 0, 8},
                 {0, 1, 0, 11, 8, 2}, {1, 1, 11, 11, 8, 2}, {2, 1, 22, 8, 8, 2}});
    // The indexes passed in start from 0 and are printed from 1, each followed by its number of
    // sheets.
    EXPECT_EQ(TGrigliaArredi_Stampa::TestoPagina(0, 3, 0, 2), u"Pagina x: 1 di 3, y: 1 di 2"_s);
    EXPECT_EQ(TGrigliaArredi_Stampa::TestoPagina(2, 3, 1, 2), u"Pagina x: 3 di 3, y: 2 di 2"_s);

    // Narrower than a sheet: one sheet with all the columns.
    const TGrigliaArredi_Stampa_Clip piccola(3, 5, Celle(2, 2, 0.1f), 24.7, 17.0);
    Fogli(piccola, {{0, 0, 0, 5, 0, 3}});
    // With a single sheet across this field is 0 although the sheet has 5 columns, so the width of
    // a sheet is to be read from its own FCell_HCount.
    EXPECT_EQ(piccola.FColumnsCount_LastPage, 0);
    // One sheet in both directions gives the short form without x and y.
    EXPECT_EQ(TGrigliaArredi_Stampa::TestoPagina(0, 1, 0, 1), u"Pagina 1 di 1"_s);
}

TEST(FurnishingsGridCutting, FixedSheetsStretchTheCells) {
    // The columns are shared out rounding up: 30 / 4 gives 8 per sheet, and the fourth gets the 6
    // that remain. The cells then fill the sheet with no gap taken off, 24.7 / 8 = 3.0875 cm wide
    // and 17 / 5 = 3.4 cm high.
    const TGrigliaArredi_Stampa_Clip trenta(5, 30, Fisse(1, 4), 24.7, 17.0);
    Fogli(trenta, {{0, 0, 0, 8, 0, 5}, {1, 0, 8, 8, 0, 5}, {2, 0, 16, 8, 0, 5}, {3, 0, 24, 6, 0, 5}});
    EXPECT_NEAR(trenta.FFixedPages_Cell_Width, 24.7 / 8, 1e-9);
    EXPECT_NEAR(trenta.FFixedPages_Cell_Height, 17.0 / 5, 1e-9);

    // Six columns on four sheets: 2 each, the fourth would hold columns 6 and 7, which are not there.
    const TGrigliaArredi_Stampa_Clip sei(2, 6, Fisse(1, 4), 24.7, 17.0);
    // Here nothing remains for the fourth sheet, and its count stays 2 instead of dropping to 0.
    // FCell_HIndex_B0 + FCell_HCount can therefore run past the grid's last column.
    Fogli(sei, {{0, 0, 0, 2, 0, 2}, {1, 0, 2, 2, 0, 2}, {2, 0, 4, 2, 0, 2}, {3, 0, 6, 2, 0, 2}});
}

// Fixed sheets count from 1: a configuration asking for 0 sheets down or across (made in code, or
// read before it was told) cuts the grid as into 1, and the print draws every cell.
TEST(FurnishingsGridCutting, FixedSheetsAtZeroCountAsOne) {
    // The three cases put the 0 in both directions, then only down, then only across. The
    // direction that is not 0 is still divided as asked: 30 columns on 2 sheets are 15 each, 4
    // rows on 2 sheets are 2 each.
    Fogli(TGrigliaArredi_Stampa_Clip(5, 30, Fisse(0, 0), 24.7, 17.0), {{0, 0, 0, 30, 0, 5}});
    Fogli(TGrigliaArredi_Stampa_Clip(5, 30, Fisse(0, 2), 24.7, 17.0), {{0, 0, 0, 15, 0, 5}, {1, 0, 15, 15, 0, 5}});
    Fogli(TGrigliaArredi_Stampa_Clip(4, 30, Fisse(2, 0), 24.7, 17.0), {{0, 0, 0, 30, 0, 2}, {0, 1, 0, 30, 2, 2}});
    const TGrigliaArredi_Stampa_Clip nessuno(5, 30, Fisse(0, 0), 24.7, 17.0);
    EXPECT_EQ(nessuno.FNumeroDiPagine, 1);
    EXPECT_NEAR(nessuno.FFixedPages_Cell_Width, 24.7 / 30, 1e-9);

    // The checks on the division above have already run. Without the tool only the printed part is
    // left out, and the test is reported as skipped.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    TGrigliaArredi_Model_List model(u"Lido"_s, 46000, u"{B}"_s, u"B Lido"_s, 1, 2);
    model.AddFreeSlot(0, 0, u"A1"_s);
    model.AddFreeSlot(0, 1, u"A2"_s);
    TGrigliaArredi_Stampa_Cfg cfg = Fisse(0, 0);
    cfg.FMargin = TPrint_PageMargin{2.5f, 2.5f, 2.0f, 2.0f};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"g.pdf"_s);
    QString errore;
    {
        // The writer lives in its own block so that it is destroyed, and the PDF complete, before
        // pdftotext opens the file.
        QPdfWriter w(pdf);
        EXPECT_TRUE(TGrigliaArredi_Stampa::Print(&w, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, &model, errore))
            << errore.toStdString();
    }
    QProcess p;
    // The "-" makes pdftotext write the text to standard output, where it is read below.
    p.start(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(u"A1"_s) && testo.contains(u"A2"_s)) << testo.toStdString();
}

TEST(FurnishingsGridCutting, ACellLargerThanTheSheetIsNotCutNorPrinted) {
    struct TCase {
        const char* Name;
        float W, H;
    } cases[] = {{"too wide", 30, 2}, {"too tall", 2, 20}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case exceeds the sheet in one direction only, 30 cm against 24.7 or 20 cm against
        // 17, so either one alone must be enough to refuse.
        const TGrigliaArredi_Stampa_Clip clip(4, 4, Celle(c.W, c.H, 0.1f), 24.7, 17.0);
        EXPECT_FALSE(clip.PuoTagliare());
        EXPECT_TRUE(clip.ToPageArray().empty());
        EXPECT_EQ(clip.FNumeroDiPagine, 0);
    }
    // No cells to print: nothing to refuse.
    EXPECT_TRUE(TGrigliaArredi_Stampa_Clip(0, 0, Celle(30, 30, 0.1f), 24.7, 17.0).PuoTagliare());

    TGrigliaArredi_Model_List model(u"Lido"_s, 46000, u"{B}"_s, u"B Lido"_s, 1, 1);
    model.AddFreeSlot(0, 0, u"A1 Omb"_s);
    // A cell 30 cm wide exceeds even the long side of an A4 sheet, 29.7 cm, so it cannot fit
    // whichever way the page is turned.
    TGrigliaArredi_Stampa_Cfg cfg = Celle(30, 2, 0.1f);
    cfg.FMargin = TPrint_PageMargin{2.5f, 2.5f, 2.0f, 2.0f};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"g.pdf"_s);
    QString errore;
    {
        QPdfWriter w(pdf);
        EXPECT_FALSE(TGrigliaArredi_Stampa::Print(&w, TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, cfg, &model, errore));
    }
    EXPECT_TRUE(errore.contains(u"non entra"_s)) << errore.toStdString();
    // The refusal must come before anything is drawn. A file that was created but left empty is
    // accepted as well as no file.
    EXPECT_TRUE(!QFileInfo::exists(pdf) || QFileInfo(pdf).size() == 0);
}

TEST(FurnishingsGridCutting, CellTextsShrinkByWholePointsDownToFour) {
    QImage device(600, 600, QImage::Format_ARGB32_Premultiplied);
    // 300 dots per inch are 300 / 0.0254 = 11811 dots per metre. The resolution fixes how many
    // pixels a point takes, and so which size fits.
    device.setDotsPerMeterX(11811);  // 300 dpi
    device.setDotsPerMeterY(11811);
    const double cm = 300 / 2.54;
    const double largo = TGrigliaArredi_Stampa::AdattaTesto(&device, u"A12 Omb"_s, 2 * cm, 2 * cm / 5 * 5, true, false, 10);
    // The band is 0.4 * 118.11 / 5, about 9.4 pixels high, while 10 points at 300 dpi are about 42
    // pixels, so the text has to shrink.
    const double stretto = TGrigliaArredi_Stampa::AdattaTesto(&device, u"A12 Omb"_s, 2 * cm, 0.4 * cm / 5, true, false, 10);
    EXPECT_EQ(largo, 10);
    EXPECT_LT(stretto, largo);
    EXPECT_GE(stretto, 4);
    // Equal to its own floor means a whole number of points. The exact size is left open because
    // it depends on the fonts installed.
    EXPECT_EQ(stretto, std::floor(stretto));
    // A band no text fits stops at 4 points; an empty text keeps the start; 0 starts at 13.
    EXPECT_EQ(TGrigliaArredi_Stampa::AdattaTesto(&device, u"A12"_s, 2 * cm, 1, true, false, 10), 4);
    EXPECT_EQ(TGrigliaArredi_Stampa::AdattaTesto(&device, QString(), 2 * cm, 1, true, false, 10), 10);
    EXPECT_EQ(TGrigliaArredi_Stampa::AdattaTesto(&device, u"A12"_s, 2 * cm, 2 * cm, true, false, 0), 13);
}

}  // namespace GrigliaArredi_Clip_Test_detail
