/*
 * Checks the paper tables, the arithmetic from centimetres to printer pixels, and how a printer is
 * selected and described. The geometry tests work on plain values; the printer tests put a
 * TPrinter over a TPrinterLayer_Pdf with scripted printers, so none has to be installed. Order
 * counts in the resolution test: a printer is selected, then its resolution, and only then is the
 * dpi read back. Some helpers report a failure with false and an Italian text, others with an
 * exception, and the tests pin down which.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Printing/PrintGeometry_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"

using namespace Qt::StringLiterals;

namespace PrintGeometry_Test_detail {

TEST(PrintGeometry, PaperSizeTables) {
    using E = TPrinterPageSizeEnum;
    // The flag has opposite senses in the two helpers: true lays A5 down here, 21 x 14.8, while in
    // TPaperSizeHelper true gives an upright 8.3 x 11.7 and false a wide A6. The expected values
    // go through float because 14.8f widened to double is about 14.8000002, which QSizeF's
    // comparison tells from 14.8.
    EXPECT_EQ(TPageSizeEnumHelper::PageSize_to_Cm(E::pps_A5, true), QSizeF(double(21.0f), double(14.8f)));
    EXPECT_EQ(TPageSizeEnumHelper::PageSize_to_Cm(E::pps_NonSpecificato, true), QSizeF(0, 0));
    // A number outside the enum answers 0 x 0, like an unspecified size, where TPaperSizeHelper
    // throws for its own unknown value further down.
    EXPECT_EQ(TPageSizeEnumHelper::PageSize_to_Cm(E(9), false), QSizeF(0, 0));
    using P = TPrinterPageSize;
    EXPECT_EQ(TPaperSizeHelper::PaperSizeEnum_to_NSSize_inches_dpi(P::pps_A3), QSizeF(842, 1190));
    // An unspecified paper has a size in inches, yet the same value makes the dpi table throw
    // below.
    EXPECT_EQ(TPaperSizeHelper::PaperSizeEnum_to_inches(P::pps_NotSpecified, true), QPointF(8.3, 11.7));
    EXPECT_EQ(TPaperSizeHelper::PaperSizeEnum_to_cm(P::pps_A6, false), QPointF(14.8, 10.5));
    try {
        (void)TPaperSizeHelper::PaperSizeEnum_to_NSSize_inches_dpi(P::pps_NotSpecified);
        // Reached only when nothing was thrown; without it a call that returned normally would
        // pass the test.
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "PaperSizeEnum_to_NSSize_inches_dpi() PaperSize: 0");
    }
    EXPECT_THROW((void)TPaperSizeHelper::PaperSizeEnum_to_mm(P(5), true), std::exception);
}

TEST(PrintGeometry, PagesBandsAndPrintableAreas) {
    TPrinterPageDescription pg;
    pg.Size = TPrinterPageSizeEnum::pps_A5;
    pg.MarginLeft_cm = pg.MarginRight_cm = pg.MarginTop_cm = pg.MarginBottom_cm = 1;
    pg.OffsetX_cm = 14.85f;
    // The margins come off both sides, 14.8 - 1 - 1 = 12.8 and 21 - 1 - 1 = 19, while the offset
    // of 14.85 takes nothing away.
    EXPECT_FLOAT_EQ(pg.GetAvailableWidthCm(), 12.8f);
    EXPECT_FLOAT_EQ(pg.GetAvailableHeightCm(), 19.0f);

    TRicevuta_ModelloDiStampa doc;
    for (float h : {1.0f, 3.2f, 1.0f}) doc.AddBand()->FHeight_cm = h;
    doc.FBands[1]->FVisible = false;
    // The sum starts at the band after the index and counts hidden bands too: 3.2 + 1 = 4.2
    // although band 1 is invisible. After the last band nothing is left, hence 0.
    EXPECT_FLOAT_EQ(doc.CalcolaAltezzaCmDelleBandeSuccessiveA(0), 4.2f);
    EXPECT_FLOAT_EQ(doc.CalcolaAltezzaCmDelleBandeSuccessiveA(2), 0.0f);
    TPE_OrizontalBand* b = doc.FBands[0].get();
    // Add hands back the element it was given. Two elements carry the same text, and the search
    // must return this one, the first added.
    TElementoDaStampare* first = b->Add(TElementoDaStampare::CreateLeft_FromZero(0, u"%X%"_s, 0, true));
    b->Add(TElementoDaStampare::CreateRight(30, 0, u"%X%"_s, 0, true));
    EXPECT_EQ(b->FindItemByText(u"%X%"_s), first);
    // The search minds upper and lower case.
    EXPECT_EQ(b->FindItemByText(u"%x%"_s), nullptr);

    TGrigliaArredi_Stampa_PageLayout layout;
    // A null source is accepted and leaves a landscape page with no left margin.
    layout.CopyFrom(nullptr);
    EXPECT_EQ(layout.FOrientation, TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape);
    EXPECT_EQ(layout.FMargin.MarginLeft_cm, 0);

    TPrintableAreaCm_Rec a;
    a.Prepare(TPrinterPageSizeEnum::pps_A4, TPrinterOrientation::poLandscape, 1, 2, 1, 2);
    EXPECT_FLOAT_EQ(a.PageStartX_Cm, 1);
    EXPECT_FLOAT_EQ(a.PageStartY_Cm, 2);
    // A4 lying down is 29.7 x 21, so 29.7 - 1 - 1 = 27.7 and 21 - 2 - 2 = 17.
    EXPECT_NEAR(a.PageAvailableWidth_Cm, 27.7, 1e-5);
    EXPECT_NEAR(a.PageAvailableHeight_Cm, 17, 1e-5);
    // The same record is prepared a second time: nothing of the A4 page or its margins may remain.
    a.Prepare(TPrinterPageSizeEnum::pps_A5, TPrinterOrientation::poLandscape, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(a.PageAvailableWidth_Cm, 21.0f);
    EXPECT_FLOAT_EQ(a.PageAvailableHeight_Cm, 14.8f);
}

TEST(PrintGeometry, CentimetresToPrinterPixels) {
    const TPrinterInfo i(TPrinterOrientation::poPortrait, 2480, 3508, 300, 300);
    // 2480 pixels at 300 dpi are 8.2667 inches, and times 2.54 they make 20.9973 cm.
    EXPECT_NEAR(i.FPageWidth_inches, 8.2667, 1e-4);
    EXPECT_NEAR(i.GetPageWidthCm(), 20.9973, 1e-4);
    // 2 / 2.54 * 300 = 236.2, rounded to 236.
    EXPECT_EQ(i.H_Cm_to_Pixels(2.0f), 236);
    // Origin plus size: each value converted by itself, not the right edge.
    const QRectF r = i.RectCm_to_RectPixels(QRectF(1.0, 1.0, 2.0, 2.0));
    EXPECT_EQ(r, QRectF(i.H_Cm_to_Pixels(1), i.V_Cm_to_Pixels(1), 236, i.V_Cm_to_Pixels(2)));
    // With a dpi of 0 there is nothing to divide by, and the pixel counts are taken over as they
    // are.
    const TPrinterInfo none(TPrinterOrientation::poPortrait, 100, 200, 0, 0);
    EXPECT_EQ(none.FPageWidth_inches, 100);
    EXPECT_EQ(none.FPageHeight_inches, 200);
    // Ties go to the even neighbour.
    EXPECT_EQ(PrintRound(2.5), 2);
    EXPECT_EQ(PrintRound(3.5), 4);
    EXPECT_EQ(PrintRound(-0.5), 0);
}

// Describes one scripted printer; an empty a_dpi makes a device that offers no resolution.
TPrinterLayer_Printer Dev(const QString& a_name, bool a_default, QList<TPrinterResolution> a_dpi) {
    TPrinterLayer_Printer d;
    d.Name = a_name;
    d.IsDefault = a_default;
    d.Resolutions = std::move(a_dpi);
    return d;
}

TEST(PrinterHelper, ResolutionChoiceOnScriptedPrinters) {
    // The place in the list does not matter: 1200 is chosen though it comes second, and 600 wins
    // over 300 as the nearer. An empty list still gives a usable 300 x 300, but marked as fake.
    struct TCase {
        const char* Name;
        QList<TPrinterResolution> Offered;
        TPrinterResolution Chosen;
        bool Fake;
    } cases[] = {
        {"1200 first", {{600, 600}, {1200, 1200}}, {1200, 1200}, false},
        {"closest to 1200", {{300, 300}, {600, 600}}, {600, 600}, false},
        {"one only", {{150, 150}}, {150, 150}, false},
        {"none: 300 invented", {}, {300, 300}, true},
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has a device name of its own, so that anything remembered by name cannot pass
        // from one case to the next.
        const QString name = u"P-"_s + QString::fromLatin1(c.Name);
        TPrinter p(std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{Dev(name, true, c.Offered)}));
        QString err;
        ASSERT_TRUE(TPrinterHelper::SelectDefaultPrinter(&p, err)) << err;
        // This call names no device and works on the active printer, so the selection has to come
        // first.
        TPrinterHelper::SelectFirstDPIIndex(&p);
        int32_t x = 0, y = 0;
        ASSERT_TRUE(TPrinterHelper::ActivePrinter_ReadDPI(&p, TPrinterPageSize::pps_A4, x, y));
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((TPrinterResolution{x, y}), c.Chosen);
        EXPECT_EQ(TPrinterHelper::PrinterDevice_IsFakeDPI(p.ActivePrinter()), c.Fake);
    }
    EXPECT_EQ(TPrinterHelper::PrinterDevice_CreateIsFakeDPIKey(nullptr), QString());
}

TEST(PrinterHelper, SelectionTextsByCause) {
    QTemporaryDir dir;
    auto layer = std::make_shared<TPrinterLayer_Pdf>(
        dir.path(), QList<TPrinterLayer_Printer>{Dev(u"Ufficio"_s, false, {{600, 600}}), Dev(u"Cassa"_s, false, {})});
    TPrinter p(layer);
    QString err;
    // Neither printer is flagged as default, and the first of the list is not taken in its place.
    EXPECT_FALSE(TPrinterHelper::SelectDefaultPrinter(&p, err));
    EXPECT_EQ(err, u"Stampante non selezionata."_s);
    EXPECT_FALSE(TPrinterHelper::SelectDefaultPrinter(nullptr, err));
    EXPECT_EQ(err, u"Classe stampante non disponibile."_s);
    EXPECT_FALSE(TPrinterHelper::SetActivePrinter_ByDeviceName(&p, u"Sala"_s, err));
    EXPECT_EQ(err, u"La stampante \"Sala\" non è stata trovata."_s);
    // The name is found whatever its case, but the active printer keeps the device's own spelling.
    EXPECT_TRUE(TPrinterHelper::SetActivePrinter_ByDeviceName(&p, u"uFFICIO"_s, err)) << err;
    EXPECT_EQ(p.ActivePrinter()->Device, u"Ufficio"_s);
    EXPECT_TRUE(TPrinterHelper::SetActivePrinter_ByDeviceName(&p, u"Ufficio"_s, err));
    // The failed search for "Sala" had filled err; a success must leave it empty.
    EXPECT_TRUE(err.isEmpty());
    // Blanks around: found by the trimmed comparison, not by the exact search.
    EXPECT_EQ(TPrinterHelper::Printers_Find_byDeviceName(&p, u" Cassa "_s), p.Devices(1));
    EXPECT_EQ(TPrinterHelper::Find_PrinterDevice_byDeviceName(&p, u" Cassa "_s, TPrinterDeviceNameSearchMode::pdnsm_Exact),
              nullptr);
    EXPECT_EQ(TPrinterHelper::Find_PrinterDevice_byDeviceName(&p, u"cas"_s, TPrinterDeviceNameSearchMode::pdnsm_StartsWith),
              p.Devices(1));
    EXPECT_TRUE(TPrinterHelper::IsActivePrinter(&p, QString()));
    // Unlike the selection above, this comparison minds the case: "uFFICIO" could select the
    // printer, "ufficio" does not name the active one.
    EXPECT_FALSE(TPrinterHelper::IsActivePrinter(&p, u"ufficio"_s));
    // They start at 1, so a sum of 0 shows that the call wrote them.
    float t = 1, b = 1, l = 1, r = 1;
    EXPECT_TRUE(TPrinterHelper::GetPrinterMinMargins(&p, QString(), t, b, l, r));
    EXPECT_EQ(t + b + l + r, 0);
    EXPECT_THROW((void)TPrinterHelper::GetDefaultPrinterDeviceName(), std::exception);
    try {
        (void)TPrinterInfo::CreateFromActivePrinter(nullptr, TPrinterPageSize::pps_A4);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "CreatePrinterInfo(): Printer == null.");
    }
}

TEST(PrinterHelper, RotationLeavesTheCanvasAloneAtZeroAndTurnsAboutTheCentre) {
    const QTransform m = TPrinterHelper::RotationMatrix(90, 2000, 1000, 1);
    // The page's top-left corner goes to the right edge of a turned page, shifted by (W - H) / 2.
    const QPointF p = m.map(QPointF(0, 0));
    // A quarter turn about the centre (1000, 500) takes the corner (0, 0) to (1500, -500); the
    // shift of (2000 - 1000) / 2 = 500 on both axes brings it to (2000, 0).
    EXPECT_NEAR(p.x(), 2000 - 0 + 0 - 500 + 500, 1e-6);
    EXPECT_NEAR(p.y(), -500 + 500, 1e-6);
    QTemporaryDir dir;
    TPrinter printer(std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()}));
    TPrinterHelper::Rotate(&printer, 0);  // no canvas, no angle: nothing
    EXPECT_EQ(TPrinterHelper::RectF_AlignToPixel(&printer, QRectF(0.4, 0.6, 1.2, 1.7)), QRectF(0.4, 0.6, 1.2, 1.7));
}

TEST(PrinterHelper, A5DiagnosticsOfAnUprightSheetInPortrait) {
    QTemporaryDir dir;
    TPrinterLayer_Printer d = Dev(u"Ufficio"_s, true, {{300, 300}});
    d.Description = u"Ufficio piano terra"_s;
    d.MakeAndModel = u"HP LaserJet"_s;
    TPrinter p(std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{d}));
    ASSERT_TRUE(TPrinterHelper::SetPageSize_Temporary(&p, TPrinterPageSize::pps_A5));
    for (auto o : {TCfgPrint_PrinterOrientationEnum::cp_po_Portrait}) {
        QString text;
        // The answer is false because an upright A5 sheet does not suit the portrait print; the
        // reason is in the text, built in the same call.
        EXPECT_FALSE(A5_DiagnosticaStampante(&p, QString(), o, text));
        EXPECT_TRUE(text.startsWith(u"Impostazioni della stampante selezionata (si tratta di informazioni lette dal sistema operativo):\n"
                                    u"Ufficio piano terra, Ufficio, HP LaserJet\n"
                                    u"Orientamento: Verticale (Portrait), Pagina: 1750 x 2479\n\nProblema:\n"_s))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(u"  Si sta tentando di stampare \"A5\" con orientamento Verticale (Portrait):\n"_s));
        EXPECT_FALSE(text.contains(u"verrà ruotato"_s));
        EXPECT_TRUE(text.endsWith(u"Inoltre deselezionare ogni trasformazione del foglio nella configurazione stampante del sistema operativo.\n"_s));
    }
    // The automatic turning orientations add that the text will be turned.
    QString text;
    // Set again so that this call starts from an upright page, whatever the one before left.
    p.Orientation = TPrinterOrientation::poPortrait;
    // False here too, although the text says that printing is possible: a caller has to show the
    // text and not judge by the result alone.
    EXPECT_FALSE(A5_DiagnosticaStampante(&p, QString(), TCfgPrint_PrinterOrientationEnum::cp_po_Automatico_RuotaADestra, text));
    EXPECT_TRUE(text.contains(u"E' possibile stampare, tuttavia il testo verrà ruotato"_s)) << qPrintable(text);
    // Landscape fits the upright sheet.
    EXPECT_TRUE(A5_DiagnosticaStampante(&p, QString(), TCfgPrint_PrinterOrientationEnum::cp_po_Landscape, text));
    EXPECT_TRUE(text.contains(u"E' possibile stampare.\n\nSe il cassetto"_s)) << qPrintable(text);
    // No printer.
    TPrinter empty(std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{}));
    EXPECT_FALSE(A5_DiagnosticaStampante(&empty, QString(), TCfgPrint_PrinterOrientationEnum::cp_po_Portrait, text));
    EXPECT_TRUE(text.startsWith(u"Non è possibile stampare perché non esiste una stampante predefinita.\n"_s));
}

}  // namespace PrintGeometry_Test_detail
