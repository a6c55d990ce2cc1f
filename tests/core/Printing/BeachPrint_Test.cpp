// The beach picture on paper: its print settings file, the layout on one, two or four sheets
// (turning, halves, fitting, placement), the sheet map with its caption, the preview pages, and
// real prints to PDF read back with pdftotext and pdftoppm.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../Foundation/PathsTestFolder.h"
#include "../Modelli/ElenchiDelGiorno_Fixture.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "Printing/DrawFourPageBitmap_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachPrint_Test_detail {

using L = TFourPageLayout;
using O = TFourPageSymbolsOrientation;
using R = TFourPageLayout_Rules;

// Tests start from SetDefaults and change only the members they check. The file written in
// PrintersMatchedIgnoringCaseAndWrittenMemberByMember shows some of these defaults: one sheet
// down, a font factor of 1.5 and a largest bitmap size of 5.
TPrintBitmap_Settings Defaults() {
    TPrintBitmap_Settings s;
    s.SetDefaults();
    return s;
}

// Page 0 means the whole document. A program that cannot start or does not end in time gives a
// null string, so a check for a caption fails instead of blocking the test run.
QString Pdftotext(const QString& a_pdf, int a_page = 0) {
    QStringList args{u"-layout"_s};
    // -f and -l name the first and the last page, so the same number for both keeps a single page.
    if (a_page > 0) args << u"-f"_s << QString::number(a_page) << u"-l"_s << QString::number(a_page);
    QProcess p;
    p.start(u"pdftotext"_s, args << a_pdf << u"-"_s);
    if (!p.waitForFinished(calvexa_test::kHangMs)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Both programs are needed by the tests that read pages back; those tests skip themselves when one
// is absent, so a machine without them does not count as a failure.
bool HaveTools() {
    return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() && !QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty();
}

// The pages of a PDF as pictures at that resolution.
QList<QImage> Pdftoppm(const QString& a_pdf, int a_dpi, const QString& a_dir) {
    // The pictures go into a_dir under the prefix "p" and are collected by that pattern. The
    // folder must hold no pages of an earlier call, which is why callers pass a new temporary
    // folder each time.
    QProcess p;
    p.start(u"pdftoppm"_s, {u"-r"_s, QString::number(a_dpi), u"-png"_s, a_pdf, a_dir + u"/p"_s});
    QList<QImage> r;
    if (!p.waitForFinished(calvexa_test::kHangMs)) return r;
    // pdftoppm pads its page numbers to equal length, so sorting by name gives the page order and
    // element 0 is page 1.
    QStringList files = QDir(a_dir).entryList({u"p*.png"_s}, QDir::Files, QDir::Name);
    for (const QString& f : files) r.append(QImage(a_dir + u'/' + f).convertToFormat(QImage::Format_RGB32));
    return r;
}

// A picture whose red grows left to right and blue top to bottom: any two neighbouring pixels match.
QImage Sfumatura(int a_w, int a_h) {
    // Both sides must be at least 2, because the position is divided by the side less one. Green
    // stays at 80 everywhere: on white paper green is 255, so this value tells the picture from
    // the empty sheet in SheetsSideBySideJoinWithoutAGap.
    QImage img(a_w, a_h, QImage::Format_RGB32);
    for (int y = 0; y < a_h; ++y)
        for (int x = 0; x < a_w; ++x) img.setPixel(x, y, qRgb(x * 255 / (a_w - 1), 80, y * 255 / (a_h - 1)));
    return img;
}

// Just three pairs split the picture: 2x1, 1x2 and 2x2. Any other pair in the table, with zero, a
// negative number or a 3, falls back to one sheet instead of failing.
TEST(BeachPrintLayout, PagesFromTheSettings) {
    struct TCase {
        int H, V;
        L Layout;
    } cases[] = {{2, 1, L::fpl_SideBySide}, {1, 2, L::fpl_OneAboveTheOther}, {2, 2, L::fpl_Four}, {1, 1, L::fpl_One},
                 {0, 0, L::fpl_One},        {3, 1, L::fpl_One},              {2, 3, L::fpl_One}, {-1, 2, L::fpl_One}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << "x" << c.V);
        TPrintBitmap_Settings s;
        s.PagesH = c.H;
        s.PagesV = c.V;
        EXPECT_EQ(R::FromSettings(&s), c.Layout);
    }
    // A null settings pointer is accepted and means one sheet.
    EXPECT_EQ(R::FromSettings(nullptr), L::fpl_One);
}

TEST(BeachPrintLayout, HalvesTurningAndFitting) {
    // An odd width: the left part one pixel narrower.
    const QList<QRect> due = R::Split(L::fpl_SideBySide, 2001, 1000);
    // 2001 / 2 gives 1000, and the right part takes the remaining 1001 from x 1000 on. The parts
    // touch without overlap, so no column of pixels is lost or printed twice.
    EXPECT_EQ(due[0], QRect(0, 0, 1000, 1000));
    EXPECT_EQ(due[1], QRect(1000, 0, 1001, 1000));
    // 101 x 51 splits into widths 50 and 51 and heights 25 and 26. The order is by rows: top left,
    // top right, bottom left, bottom right; sheet numbers rely on it.
    const QList<QRect> quattro = R::Split(L::fpl_Four, 101, 51);
    EXPECT_EQ(quattro, (QList<QRect>{QRect(0, 0, 50, 25), QRect(50, 0, 51, 25), QRect(0, 25, 50, 26), QRect(50, 25, 51, 26)}));

    // 2000 x 1000 on A4 portrait without margins (8.27 x 11.69 in at 300 dpi): turned it fills 71 %, as it is 35 %.
    const double AW = 2480, AH = 3508;
    // The scale is the smaller of 2480 / 1000 and 3508 / 2000, that is 1.754. The picture becomes
    // 1754 x 3508, which is 70.7 % of the area, rounded to 71.
    EXPECT_EQ(R::Fill({QRect(0, 0, 1000, 2000)}, AW, AH), 71);
    // Here the width limits: 2480 / 2000 is 1.24, the picture becomes 2480 x 1240 and covers 35.3
    // % of the area.
    EXPECT_EQ(R::Fill({QRect(0, 0, 2000, 1000)}, AW, AH), 35);
    EXPECT_TRUE(R::StandardRotate(L::fpl_One, 2000, 1000, AW, AH));
    EXPECT_FALSE(R::StandardRotate(L::fpl_One, 1000, 2000, AW, AH));
    EXPECT_TRUE(R::StandardRotate(L::fpl_SideBySide, 2000, 1000, AW, AH));
    EXPECT_TRUE(R::StandardRotate(L::fpl_OneAboveTheOther, 1000, 2000, AW, AH));
    // A quarter of 2000 x 1000 has the same proportions as the whole picture, so four sheets gain
    // from turning just as one sheet does.
    EXPECT_TRUE(R::StandardRotate(L::fpl_Four, 2000, 1000, AW, AH));
    // An empty list of parts scores 0, so callers need no check of their own.
    EXPECT_EQ(R::Fill({}, AW, AH), 0);

    // The scale is min(100 / 200, 100 / 100) = 0.5, giving 100 x 50. The 50 units left over in
    // height are shared above and below: 20 + 25 = 45.
    const QRectF f = R::FitInto(QSizeF(200, 100), QRectF(10, 20, 100, 100));
    EXPECT_EQ(f, QRectF(10, 45, 100, 50));
}

// ChooseAutomatic treats the layout asked for as a preference. It compares how well the candidate
// turns and cuts fill the sheets, so the result can differ from the request; ties and clear
// winners are both checked here.
TEST(BeachPrintLayout, AutomaticChoices) {
    // Equal scores everywhere (a square picture on a square area): the earlier candidate wins.
    const QList<double> pari = R::TwoSheetScores(100, 100, 100, 100);
    ASSERT_EQ(pari.size(), 4);
    EXPECT_EQ(pari[0], pari[3]);
    const R::TChoice affiancati = R::ChooseAutomatic(L::fpl_SideBySide, 100, 100, 100, 100);
    // Each half of the square fills half of the sheet whichever way it is cut or turned, so the
    // order of the candidates decides and the unturned left and right halves win.
    EXPECT_FALSE(affiancati.Rotate);
    EXPECT_EQ(affiancati.Orientation, O::fpso_Horiz);
    EXPECT_EQ(affiancati.Parts, (QList<QRect>{QRect(0, 0, 50, 100), QRect(50, 0, 50, 100)}));
    // Asked one above the other, candidate 1 gives candidate 2's turn and parts.
    const R::TChoice sopra = R::ChooseAutomatic(L::fpl_OneAboveTheOther, 100, 100, 100, 100);
    EXPECT_TRUE(sopra.Rotate);
    EXPECT_EQ(sopra.Orientation, O::fpso_Vert_Inverse);

    // A tall picture on portrait sheets: its top and bottom halves, unturned.
    const R::TChoice alto = R::ChooseAutomatic(L::fpl_SideBySide, 1000, 4000, 2480, 3508);
    // Side by side was asked, but left and right halves of 500 x 4000 would fill about 18 % of a
    // sheet, while top and bottom halves of 1000 x 2000 fill 71 %. The better score beats the
    // request.
    EXPECT_FALSE(alto.Rotate);
    EXPECT_EQ(alto.Orientation, O::fpso_Vert);
    EXPECT_EQ(alto.Parts, (QList<QRect>{QRect(0, 0, 1000, 2000), QRect(0, 2000, 1000, 2000)}));

    // One sheet and four sheets turn a picture wider than the sheet.
    const R::TChoice uno = R::ChooseAutomatic(L::fpl_One, 2000, 1000, 2480, 3508);
    EXPECT_TRUE(uno.Rotate);
    EXPECT_EQ(uno.Orientation, O::fpso_Vert);
    // The parts are in the coordinates of the picture after turning: 2000 x 1000 has become 1000 x
    // 2000. Cutting the unturned picture with them would miss its right half.
    EXPECT_EQ(uno.Parts, QList<QRect>{QRect(0, 0, 1000, 2000)});
    const R::TChoice quattro = R::ChooseAutomatic(L::fpl_Four, 2000, 1000, 2480, 3508);
    EXPECT_TRUE(quattro.Rotate);
    // The turned picture is 1000 x 2000 and sheet 1 takes its top right quarter, then the bottom
    // right, top left and bottom left follow. Under a clockwise quarter turn this is the reading
    // order of the unturned picture.
    EXPECT_EQ(quattro.Parts, (QList<QRect>{QRect(500, 0, 500, 1000), QRect(500, 1000, 500, 1000), QRect(0, 0, 500, 1000),
                                           QRect(0, 1000, 500, 1000)}));
    const R::TChoice quattroDritto = R::ChooseAutomatic(L::fpl_Four, 1000, 2000, 2480, 3508);
    EXPECT_FALSE(quattroDritto.Rotate);
    EXPECT_EQ(quattroDritto.Orientation, O::fpso_Horiz);
}

TEST(BeachPrintLayout, PlacementAgainstTheNeighbouringSheets) {
    const QRectF area(0, 0, 1000, 2000);
    // The fitted picture leaves 200 units free in width and 1400 in height. So x is 0, 100 or 200
    // and y is 0, 700 or 1400 for the near edge, the centre and the far edge.
    const QRectF D(100, 700, 800, 600);  // fitted and centred
    // PlaceAutomatic takes the position as a plain number, hence the cast. The last two calls of
    // this test pass 2 for the beginning of the area and 1 for centred.
    const uint8_t evita = uint8_t(TPrintBitmap_Option_TopLeftPosition::pbotlp_EvitaSpaziBianchiTraPagineContigue);
    struct TCase {
        int N;
        O Orientation;
        bool Turned;
        int Sheet;
        QPointF TopLeft;
    } cases[] = {
        {2, O::fpso_Horiz, false, 1, {200, 700}}, {2, O::fpso_Horiz, false, 2, {0, 700}},
        {2, O::fpso_NotSpecified, false, 1, {200, 700}}, {2, O::fpso_Horiz, true, 1, {100, 1400}},
        {2, O::fpso_Horiz, true, 2, {100, 1400}}, {2, O::fpso_Vert, false, 1, {100, 1400}},
        {2, O::fpso_Vert_Inverse, false, 2, {100, 1400}}, {2, O::fpso_Vert, true, 1, {0, 700}},
        {2, O::fpso_Vert_Inverse, true, 2, {200, 700}}, {4, O::fpso_Horiz, false, 1, {200, 1400}},
        {4, O::fpso_Horiz, false, 2, {0, 1400}}, {4, O::fpso_Horiz, false, 3, {200, 0}},
        {4, O::fpso_Horiz, false, 4, {0, 0}}, {4, O::fpso_Vert, true, 1, {0, 1400}},
        {4, O::fpso_Vert, true, 2, {0, 0}}, {4, O::fpso_Vert, true, 3, {200, 1400}},
        {4, O::fpso_Vert, true, 4, {200, 0}}, {1, O::fpso_Vert, true, 1, {100, 700}},
    };
    // With two unturned sheets in a row, sheet 1 moves right to x 200 and sheet 2 left to x 0,
    // while y stays centred at 700. With four sheets both directions move towards the inner
    // corner. A single sheet has no neighbour and stays centred.
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N << " sheets, orientation " << int(c.Orientation) << ", turned " << c.Turned << ", sheet "
                                        << c.Sheet);
        const QRectF r = R::PlaceAutomatic(D, area, c.N, c.Orientation, c.Turned, c.Sheet, evita);
        EXPECT_EQ(r.topLeft(), c.TopLeft);
        // Placement moves the picture but never scales it; a changed size would break the match
        // between the sheets.
        EXPECT_EQ(r.size(), D.size());
    }
    // At the beginning: the area's corner; centred: unchanged.
    EXPECT_EQ(R::PlaceAutomatic(D, QRectF(30, 40, 1000, 2000), 2, O::fpso_Horiz, false, 1, 2).topLeft(), QPointF(30, 40));
    EXPECT_EQ(R::PlaceAutomatic(D, area, 2, O::fpso_Horiz, false, 1, 1), D);
}

// The caption contains the print time, so the clock is fixed to make its text predictable. The
// fixed time is shared by the whole program and is therefore set back to 0 after each test.
class BeachPrintCaption : public ::testing::Test {
protected:
    void SetUp() override { TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2026, 7, 10, 9, 5, 0, 0)); }
    void TearDown() override { TClock::SetFixedNow(0); }
};

TEST_F(BeachPrintCaption, CaptionFontsAndMargins) {
    // A single sheet leaves out the total, so there is "Pagina 1" and no "di 1". Hours and minutes
    // keep their leading zero, 09:05.
    EXPECT_EQ(TDrawFourPageSymbolsHelper::Caption(1, 1), u"Pagina 1 | Calvexa | Generato in data venerdì 10 luglio 2026 ore 09:05."_s);
    EXPECT_EQ(TDrawFourPageSymbolsHelper::Caption(3, 4),
              u"Pagina 3 di 4 | Calvexa | Generato in data venerdì 10 luglio 2026 ore 09:05."_s);

    // 4800 x 6600 pixels at 600 dpi is a page of 8 x 11 inches. The third member says whether the
    // numbers are usable; the cases with false below must not use them.
    TPrinterCanvasInfo i600{4800, 6600, true, 600, 600};
    const double s600 = TDrawFourPageSymbolsHelper::Scale(i600, 0);
    EXPECT_NEAR(TDrawFourPageSymbolsHelper::MapFontSize(s600), 14 * 600 / 72.0, 1e-9);
    // A caption of 12 points at 600 dpi is 12 * 600 / 72 = 100 pixels, next to 14 points for the
    // map.
    EXPECT_NEAR(TDrawFourPageSymbolsHelper::CaptionFontSize(s600), 100, 1e-9);
    const double s2000 = TDrawFourPageSymbolsHelper::Scale({16000, 22000, true, 2000, 2000}, 0);
    // At 2000 dpi 14 points would be 389 pixels and 12 points 333. Both stop at the upper limit of
    // 300.
    EXPECT_EQ(TDrawFourPageSymbolsHelper::MapFontSize(s2000), 300);
    EXPECT_EQ(TDrawFourPageSymbolsHelper::CaptionFontSize(s2000), 300);
    // Without usable printer data the second argument supplies the resolution, 300 / 72. When that
    // is 0 too, the scale is 1, as at 72 dpi, and not 0, which would make the text vanish.
    EXPECT_EQ(TDrawFourPageSymbolsHelper::Scale({100, 100, false, 0, 0}, 300), 300 / 72.0);
    EXPECT_EQ(TDrawFourPageSymbolsHelper::Scale({100, 100, false, 0, 0}, 0), 1);

    // A personalised left margin of 1 cm on a page eight inches wide at 600 dpi.
    TPrintBitmap_Settings s = Defaults();
    s.MarginsMode = TPrintMarginsMode::pmm_Personalized;
    s.MarginLeft = Currency::FromInt64(1);
    s.MarginTop = Currency::FromDouble(0.5);
    const TPrinterPageMargin m = TDrawFourPageBitmap_Canvas_Base::MarginsInPixels(&s, i600, false, 0, 0, 0, 0);
    // One centimetre at 600 dpi is 600 / 2.54 = 236.2 pixels, and half a centimetre is 118.1; both
    // are rounded to whole pixels.
    EXPECT_EQ(m.MarginLeft, 236);
    EXPECT_EQ(m.MarginTop, 118);
    EXPECT_EQ(m.MarginRight, 0);
    s.MarginsMode = TPrintMarginsMode::pmm_None;
    // The settings still hold a left margin of 1 cm. The mode decides whether it counts, and
    // without margins it is ignored.
    EXPECT_EQ(TDrawFourPageBitmap_Canvas_Base::MarginsInPixels(&s, i600, false, 0, 0, 0, 0).MarginLeft, 0);
    s.MarginsMode = TPrintMarginsMode::pmm_Min;
    // In this mode the margin comes from the 0.5 cm passed in and not from the 1 cm in the
    // settings. It counts only when the flag before it is true; the next check passes false and
    // gets 0.
    EXPECT_EQ(TDrawFourPageBitmap_Canvas_Base::MarginsInPixels(&s, i600, true, 0.5f, 0, 0.5f, 0).MarginLeft, 118);
    EXPECT_EQ(TDrawFourPageBitmap_Canvas_Base::MarginsInPixels(&s, i600, false, 0.5f, 0, 0.5f, 0).MarginLeft, 0);
    // Canvas data marked as not usable converts to 0 pixels, although its resolution is filled in.
    EXPECT_EQ((TPrinterCanvasInfo{4800, 6600, false, 600, 600}).MarginLR_cm_to_pixels(1), 0);
}

TEST_F(BeachPrintCaption, PreviewPagesAreWhiteAndCarryTheSheetMap) {
    TDrawFourPageBitmap_Canvas_Preview target;
    // There is no page to draw on before BeginDoc, and asking for the canvas then throws instead
    // of returning nothing.
    EXPECT_THROW(target.GetCanvas(), Exception);
    QString errore;
    ASSERT_TRUE(target.BeginDoc(nullptr, QString(), errore));
    // BeginDoc already opens the first page, so one NewPage makes two pages in all.
    ASSERT_TRUE(target.NewPage());
    auto pages = target.ExtractPreviewResult();
    ASSERT_EQ(pages->PagesCount(), 2);
    // Pages are numbered from 1. Number 0 and the number after the last page give null, not an
    // exception.
    EXPECT_EQ(pages->GetPageBitmap(0), nullptr);
    EXPECT_EQ(pages->GetPageBitmap(3), nullptr);
    const QImage* p1 = pages->GetPageBitmap(1);
    ASSERT_TRUE(p1);
    // 200 x 283 keeps the proportions of A4: 200 * 297 / 210 is 282.9.
    EXPECT_EQ(p1->size(), QSize(200, 283));
    // The opposite corners must be opaque white, because a new QImage holds undefined pixels until
    // it is filled.
    EXPECT_EQ(p1->pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(p1->pixel(199, 282), 0xFFFFFFFFu);

    // Four sheets of a picture drawn as a preview: the second filled mark on sheet 2.
    QImage bmp = Sfumatura(400, 600);
    TPrintBitmap_Settings s = Defaults();
    s.PagesH = s.PagesV = 2;
    TDrawFourPageBitmap drawer;
    auto r = drawer.DrawPreview(bmp, &s, errore);
    ASSERT_TRUE(r) << errore.toStdString();
    ASSERT_EQ(r->PagesCount(), 4);
    // The picture of 400 x 600 is already upright like the sheet, so it is not turned and the
    // sheets are counted along the rows. The drawer keeps this result after drawing, for the
    // caller to read.
    EXPECT_EQ(drawer.SymbolOrientation(), O::fpso_Horiz);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(r->GetPageBitmap(n)->size(), QSize(200, 283));
}

TEST(BeachPrintTarget, APrinterGivenAnOutputFileFailsAtOnce) {
    QTemporaryDir dir;
    TTempDocumentsFolder docs;
    auto layer = std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
    // The layer is installed for the whole program. This test has only EXPECT checks, so even
    // after a failure it reaches the last line, which removes the layer again.
    TPrinterLayer::Install(layer);
    TDrawFourPageBitmap_Canvas_Print target;
    QString errore;
    EXPECT_FALSE(target.BeginDoc(nullptr, dir.filePath(u"out.pdf"_s), errore));
    EXPECT_EQ(errore, u"Funzione non implementata su questa piattaforma. Alcune funzioni sono disponibili solo nella versione per Windows."_s);
    // The refusal must come before anything is handed to the printer layer, so the list of jobs
    // stays empty.
    EXPECT_TRUE(layer->Jobs().isEmpty());
    TPrinterLayer::Install(nullptr);
}

class BeachPrintPdf : public ElenchiDelGiorno_Fixture::ElenchiTest {
protected:
    // The base fixture is set up first and taken down last, because the beach data must exist for
    // as long as a test can draw from it.
    void SetUp() override {
        ElenchiTest::SetUp();
        TPrinterLayer_Printer pdf = TPrinterLayer_Pdf::DefaultPdfPrinter();
        pdf.Name = u"Ufficio"_s;
        pdf.Resolutions = {{150, 150}};
        // The second printer is copied after the resolution has been set and so shares its 150
        // dpi. It is not the default, so a test can tell whether a job went to the chosen printer.
        TPrinterLayer_Printer cups = pdf;
        cups.Name = u"CUPS-PDF"_s;
        cups.IsDefault = false;
        FLayer = std::make_shared<TPrinterLayer_Pdf>(FDir.path(), QList<TPrinterLayer_Printer>{pdf, cups});
        TPrinterLayer::Install(FLayer);
    }
    void TearDown() override {
        TPrinterLayer::Install(nullptr);
        // The drawn picture is held in static state until it is printed. A test that stops between
        // the two steps would otherwise leave its picture to the next test.
        TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa();
        ElenchiTest::TearDown();
    }
    TPrintBitmap_Settings Settings(int a_h, int a_v) {
        TPrintBitmap_Settings s = Defaults();
        s.DeviceName = u"Ufficio"_s;
        s.PagesH = a_h;
        s.PagesV = a_v;
        s.TopLeftPosition = TPrintBitmap_Option_TopLeftPosition::pbotlp_EvitaSpaziBianchiTraPagineContigue;
        return s;
    }
    // Members are destroyed in reverse order, so the folder declared first outlives the fixture's
    // hold on the layer that writes its PDF files there.
    QTemporaryDir FDir;
    std::shared_ptr<TPrinterLayer_Pdf> FLayer;
};

TEST_F(BeachPrintPdf, TheDemoBeachOnOneTwoAndFourSheets) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing";
    struct TCase {
        int H, V, Sheets;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {2, 2, 4}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sheets);
        const QString marker = TDisegnaSpiaggia_PerStampa::GeneraBitmap_SalvaPng(u"{L}"_s, nullptr, u"Lido"_s, nullptr, nullptr);
        ASSERT_FALSE(marker.isEmpty());
        // The returned file holds a single byte. It is only a marker; the picture itself stays in
        // memory, as the next check shows.
        EXPECT_EQ(QFileInfo(marker).size(), 1);
        ASSERT_TRUE(TDisegnaSpiaggia_PerStampa::HaBitmapSpiaggiaPerStampa());
        TPrintBitmap_Settings s = Settings(c.H, c.V);
        QString errore;
        ASSERT_TRUE(StampaSpiaggiaComeImmagine(marker, &s, errore)) << errore.toStdString();
        EXPECT_TRUE(errore.isEmpty());
        // Printing uses up the stored picture, so each round of the loop has to generate it again.
        EXPECT_FALSE(TDisegnaSpiaggia_PerStampa::HaBitmapSpiaggiaPerStampa());
        const auto jobs = FLayer->Jobs();
        ASSERT_FALSE(jobs.isEmpty());
        EXPECT_EQ(jobs.last().Request.DeviceName, u"Ufficio"_s);
        EXPECT_EQ(jobs.last().Request.Title, u"Calvexa: Situazione Spiaggia"_s);
        const QString testo = Pdftotext(jobs.last().FilePath);
        // Each page is read separately, so a caption must stand on its own sheet. The text of the
        // whole document serves only as the failure message.
        for (int n = 1; n <= c.Sheets; ++n) {
            const QString atteso = c.Sheets == 1 ? u"Pagina 1 | Calvexa | Generato in data"_s : Format(u"Pagina %d di %d | Calvexa"_s, {n, c.Sheets});
            EXPECT_TRUE(Pdftotext(jobs.last().FilePath, n).contains(atteso)) << testo.toStdString();
        }
        QTemporaryDir png;
        const QList<QImage> pages = Pdftoppm(jobs.last().FilePath, 30, png.path());
        EXPECT_EQ(pages.size(), c.Sheets);
        // CALVEXA_TEST_LOOK_DIR keeps the pages for a look.
        if (const QString look = qEnvironmentVariable("CALVEXA_TEST_LOOK_DIR"); !look.isEmpty())
            for (int n = 0; n < pages.size(); ++n) pages[n].save(Format(u"%s/beach_%d_%d.png"_s, {look, c.Sheets, n + 1}));
    }
    // The picture is printed once: the marker alone prints nothing more.
    QString errore;
    TPrintBitmap_Settings s = Settings(1, 1);
    // A marker that is not empty does not help once the picture has been used: the call fails and
    // gives a reason. An empty marker fails too.
    EXPECT_FALSE(StampaSpiaggiaComeImmagine(u"x"_s, &s, errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_FALSE(StampaSpiaggiaComeImmagine(QString(), &s, errore));
}

TEST_F(BeachPrintPdf, SheetsSideBySideJoinWithoutAGap) {
    if (!HaveTools()) GTEST_SKIP() << "pdftotext/pdftoppm missing";
    // Two sheets, no margins, against the neighbouring sheet: the left half ends on the first
    // sheet's right edge and the right half starts on the second sheet's left edge.
    TPrintBitmap_Settings s = Settings(2, 1);
    QImage bmp = Sfumatura(1200, 900);
    TDrawFourPageBitmap drawer;
    QString errore;
    ASSERT_TRUE(drawer.Print(bmp, u"Prova"_s, &s, errore)) << errore.toStdString();
    EXPECT_FALSE(drawer.Rotated());
    EXPECT_EQ(drawer.SymbolOrientation(), O::fpso_Horiz);
    ASSERT_EQ(drawer.Destinations().size(), 2);
    QTemporaryDir png;
    const QList<QImage> pages = Pdftoppm(FLayer->Jobs().last().FilePath, 50, png.path());
    ASSERT_EQ(pages.size(), 2);
    const QImage& a = pages[0];
    const QImage& b = pages[1];
    // The fitted picture is centred in height, so the middle row is certain to cross it on both
    // sheets.
    const int y = a.height() / 2;
    // The picture has green 80 and the paper 255. The margin of 6 on each side allows for small
    // changes from scaling and rendering.
    auto picture = [](QRgb c) { return qGreen(c) >= 74 && qGreen(c) <= 86; };
    // -1 means that no picture pixel was found. The two ASSERT checks stop the test before such a
    // value is used as a pixel position.
    int lastA = -1, firstB = -1;
    // The last match of this left to right scan is the right edge of the picture. The second scan
    // runs the other way, so its last match is the left edge on sheet 2.
    for (int x = 0; x < a.width(); ++x)
        if (picture(a.pixel(x, y))) lastA = x;
    for (int x = b.width() - 1; x >= 0; --x)
        if (picture(b.pixel(x, y))) firstB = x;
    ASSERT_GE(lastA, 0);
    ASSERT_GE(firstB, 0);
    // The picture may end in one of the last three columns, and on sheet 2 start in one of the
    // first three. At 50 dpi this tolerance is about one and a half millimetres.
    EXPECT_GE(lastA, a.width() - 3);
    EXPECT_LE(firstB, 2);
    // The reds on the two sides of the cut are neighbours in the picture.
    EXPECT_NEAR(qRed(a.pixel(lastA, y)), qRed(b.pixel(firstB, y)), 12);
    // The cut is in the middle of 1200 pixels: column 599 has red 599 * 255 / 1199 = 127. A part
    // shifted or repeated by more than about 56 pixels would leave the tolerance of 12.
    EXPECT_NEAR(qRed(a.pixel(lastA, y)), 127, 12);
}

TEST_F(BeachPrintPdf, TheProxyRetryPrintsOnTheChosenPrinter) {
    const QString marker = TDisegnaSpiaggia_PerStampa::GeneraBitmap_SalvaPng(u"{L}"_s, nullptr, QString(), nullptr, nullptr);
    ASSERT_FALSE(marker.isEmpty());
    TPrintBitmap_Settings s = Settings(1, 1);
    s.SaveAsPDFFile_And_PrintToDeviceName = true;
    QString errore;
    ASSERT_TRUE(StampaSpiaggiaComeImmagine(marker, &s, errore)) << errore.toStdString();
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    // The call works on the caller's settings through the pointer and clears the flag there, so
    // the same settings do not ask for this way of printing a second time.
    EXPECT_FALSE(s.SaveAsPDFFile_And_PrintToDeviceName);
    const auto jobs = FLayer->Jobs();
    // Exactly one job may remain, on the printer named in the settings. A second one would mean
    // that the picture was printed twice.
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].Request.DeviceName, u"Ufficio"_s);
    EXPECT_TRUE(jobs[0].Finished);
}

TEST_F(BeachPrintPdf, RenderingPutsTheOverridesBack) {
    // Rendering for paper changes these members for a while. They get unusual values here, so that
    // putting the old value back can be told from resetting to a default.
    TDisegnaInfo info;
    info.FStampa_AddToFontSize = Currency::FromInt64(3);
    info.FBackgroundOpacity = 0.7f;
    info.FCfg->FAumentaDimensioneElementi = true;
    info.FCfg->FTestoInBasso_FontSize = Currency::FromInt64(9);
    // This number is global to the program, not part of info. The call below passes 6 for its own
    // drawing and must leave the 2 in place.
    TDisegnaSpiaggia_PerStampa::MetriPixels_SetGlobalInt(2);
    auto bmp = TDisegnaSpiaggia_PerStampa::Disegna_ArriviEPartenze_PerStampaSuFoglioBianco(u"{L}"_s, &info, 0, u"T"_s, nullptr, nullptr, 6);
    ASSERT_TRUE(bmp);
    EXPECT_FALSE(bmp->isNull());
    EXPECT_FALSE(info.FStaiDisegnandoPerStampare);
    EXPECT_EQ(info.FStampa_AddToFontSize, Currency::FromInt64(3));
    EXPECT_FALSE(info.FBackgroundOpacity_IsValid);
    EXPECT_FLOAT_EQ(info.FBackgroundOpacity, 0.7f);
    EXPECT_TRUE(info.FCfg->FAumentaDimensioneElementi);
    EXPECT_EQ(info.FCfg->FTestoInBasso_FontSize, Currency::FromInt64(9));
    EXPECT_EQ(TDisegnaSpiaggia_PerStampa::MetriPixels_GetGlobalInt(), 2);
    // An unknown beach draws nothing.
    EXPECT_FALSE(TDisegnaSpiaggia_PerStampa::Disegna_ArriviEPartenze_PerStampaSuFoglioBianco(u"{X}"_s, nullptr, 0, QString(), nullptr, nullptr, 0));
    TDisegnaSpiaggia_PerStampa::MetriPixels_SetGlobalInt(0);
}

// The beach print settings file, per printer.
class BeachPrintSettings : public ::testing::Test {
protected:
    // ASSERT_TRUE works only in functions that return void. When it fails it leaves this helper,
    // not the test that called it.
    static void Write(const QByteArray& a_bytes) {
        QFile f(TPrintBeachAsBitmap_Cfg_Repository::GetFilePathAndName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(a_bytes);
    }
    TTempDocumentsFolder FDocs;
};

TEST_F(BeachPrintSettings, LoadRules) {
    // The expected factor and bitmap size show which way was taken: 1.5 and 5 are the defaults,
    // while 0 and 0 mean that the file was read and the members were absent.
    struct TCase {
        const char* Name;
        bool Exists;
        QByteArray Content;
        Currency Multiply;
        int32_t MaxBitmapSize;
        bool Bak;  // after a save over it
    } cases[] = {
        {"no file", false, {}, Currency::FromDouble(1.5), 5, false},
        {"{}", true, "{}", Currency::FromDouble(1.5), 5, true},
        {"empty", true, "", Currency::FromDouble(1.5), 5, true},
        {"garbage", true, "{{", Currency::FromDouble(1.5), 5, true},
        {"a root array", true, "[{\"printbb_cfg\":{}}]", Currency::FromDouble(1.5), 5, true},
        {"members missing read 0", true, "{\"printbb_cfg\":{\"printers\":[7,{\"printerName\":\"A\",\"pagesH\":2}]}}", Currency(), 0, false},
        {"pagesH not a number", true, "{\"printbb_cfg\":{\"printers\":[{\"pagesH\":\"due\"}]}}", Currency::FromDouble(1.5), 5, true},
    };
    const QString path = TPrintBeachAsBitmap_Cfg_Repository::GetFilePathAndName();
    // Damage gives the defaults for the whole file, and the old content survives as ".bak". In the
    // readable file the entry 7 is skipped because it is no object, absent members become 0
    // instead of the default, and no backup is made.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both files are removed before each case; a backup left by the previous case would
        // satisfy the check at the end of this one.
        QFile::remove(path);
        QFile::remove(path + u".bak"_s);
        if (c.Exists) Write(c.Content);
        const auto s = TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->MultiplyToFontSize, c.Multiply);
        EXPECT_EQ(s->MaxBitmapSize, c.MaxBitmapSize);
        ASSERT_TRUE(TPrintBeachAsBitmap_Cfg_Repository::SaveItem(Defaults(), true));
        EXPECT_EQ(QFileInfo::exists(path + u".bak"_s), c.Bak);
    }
}

TEST_F(BeachPrintSettings, PrintersMatchedIgnoringCaseAndWrittenMemberByMember) {
    TPrintBitmap_Settings a = Defaults();
    a.DeviceName = u"Ufficio"_s;
    ASSERT_TRUE(TPrintBeachAsBitmap_Cfg_Repository::SaveItem(a, false));
    a.DeviceName = u"UFFICIO"_s;
    a.PagesH = 2;
    a.SaveAsPDFFile_And_PrintToDeviceName = true;
    ASSERT_TRUE(TPrintBeachAsBitmap_Cfg_Repository::SaveItem(a, true));
    auto list = TPrintBeachAsBitmap_Cfg_Repository::Read_or_Default();
    // The second save replaces the entry because the names differ only in case, and the entry
    // takes over the newer spelling.
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->FLast_PrinterName, u"UFFICIO"_s);
    EXPECT_EQ(list->Items(0)->PagesH, 2);
    // The whole text is compared, so the order of the members and the form of the numbers, such as
    // 0.0 and 1.5, are fixed too.
    EXPECT_EQ(TPrintBeachAsBitmap_Cfg_JSONWriter::WriteToText(list.get()),
              u"{\"printbb_cfg\":{\"lastPrinterName\":\"UFFICIO\",\"printers\":[{\"printerName\":\"UFFICIO\",\"pagesH\":2,\"pagesV\":1,"
              "\"backgroundOpacity\":0.2,\"marginsMode\":1,\"marginLeft\":0.0,\"marginTop\":0.0,\"marginRight\":0.0,\"marginBottom\":0.0,"
              "\"paperSize\":2,\"copies\":1,\"orientationAuto\":1,\"orientation\":0,\"topLeftPosition\":2,\"printToProxyPFD\":1,"
              "\"fontSize_increment\":0.0,\"fontSize_perc_increment\":1.5,\"maxBitmapSize\":5}]}}"_s);

    // A last printer that names no item gives the first item; an empty name is stored as it is.
    TPrintBitmap_Settings b = Defaults();
    b.PagesV = 2;
    ASSERT_TRUE(TPrintBeachAsBitmap_Cfg_Repository::SaveItem(b, true));
    list = TPrintBeachAsBitmap_Cfg_Repository::Read_or_Default();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->FLast_PrinterName, QString());
    // PagesH 2 was saved for UFFICIO, so the first item has been returned and not the one saved
    // last.
    EXPECT_EQ(TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault()->PagesH, 2);
    EXPECT_EQ(TPrintMarginsModeHelper::ToDisplayText(TPrintMarginsMode::pmm_Personalized), u"Personalizzati"_s);
    EXPECT_EQ(TPrintBitmap_Option_TopLeftPositionHelper::ToDisplayText(TPrintBitmap_Option_TopLeftPosition::pbotlp_EvitaSpaziBianchiTraPagineContigue),
              u"Evita spazi bianchi"_s);
    // A value outside the enumeration throws; it does not give an empty text.
    EXPECT_THROW(TPrintMarginsModeHelper::ToDisplayText(TPrintMarginsMode(9)), Exception);
}

}  // namespace BeachPrint_Test_detail
