// The small day card and the colour-mark row: the half-day bars and the marker for each half and
// role, the day's texts, what a set-up that changes nothing reports, taps on and off the card;
// the colour circles before and after a choice, taps outside the five, and a value outside 0..4.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Catalogo/Guest_ColorCode_Unit.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Booking_ColorId_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SelezionaData_Corto_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaData_Corto_Test_detail {
namespace {

using prenotazione_test::D;
using I = TMostraIndicatoreOrario_Enum;
using M = TMostraGGConPorzione_ModalitaEnum;

// Drives two small widgets directly through their public members and compares what they draw and
// report with tables of expected values. The DataCorta tests push a date, two half-day flags and a
// role into one card, then read its bars, marker, texts and press highlight; two counters filled
// by the card's callbacks show when it reports. The ColoreOspite tests set or tap a colour mark
// and read back the circles, the underline and the list of reported codes. Both fixtures need the
// application object to exist before they build a widget.
constexpr uint32_t kVerde = 0xFF008000;
// Both colours are 0xAARRGGBB and opaque. Green is expected on the half passed as true and grey on
// the other one.
constexpr uint32_t kGrigio = 0xFFD3D3D3;

// Holds one shown card per test and counts its two callbacks. The size is fixed because the
// expected marker positions and highlight rectangles are pixel values for a card of 158 by 104.
class DataCorta : public testing::Test {
protected:
    // The Italian default locale is set before the card is built, as the tests compare day and
    // month names in Italian. The counters are hooked up before any date is set, so the first
    // change is counted too.
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FCard = std::make_unique<TFrame_SelezionaData_Corto>();
        FCard->resize(158, 104);
        FCard->FOnModificato = [this] { ++FModifiche; };
        FCard->FOnClick = [this] { ++FTocchi; };
        FCard->show();
    }
    std::unique_ptr<TFrame_SelezionaData_Corto> FCard;
    int FModifiche = 0;
    int FTocchi = 0;
};

// Bars appear only when one half is chosen in the day-or-half mode. The marker needs a role as
// well: an arrival sits at the start of its half, a departure at the end. So an afternoon arrival
// and a noon departure both fall on 71, where the two bars meet.
TEST_F(DataCorta, TheBarsAndTheMarkerShowTheHalfOfTheDayForEachRole) {
    struct TCaso {
        const char* Nome;
        M Modo;
        I Indicatore;
        bool Mattina, Pomeriggio;
        bool Barre;
        uint32_t ColoreMattina, ColorePomeriggio;
        bool Marcatore;
        int XMarcatore;  // the marker's centre: the bars' outer or inner edge
    };
    // A card 158 wide: the morning bar runs from 8 to 71, the afternoon one from 71 to 134.
    const std::vector<TCaso> casi = {
        {"WholeDay", M::SelezionaGiornoOPorzione, I::MostraIndicatoreOrario_DataDa, true, true, false, 0, 0, false, 0},
        {"MorningOnly", M::SelezionaGiornoOPorzione, I::MostraIndicatoreOrario_NonMostrare, true, false, true, kVerde, kGrigio, false,
         0},
        {"AfternoonOnly", M::SelezionaGiornoOPorzione, I::MostraIndicatoreOrario_NonMostrare, false, true, true, kGrigio, kVerde,
         false, 0},
        {"ArrivalInTheAfternoon", M::SelezionaGiornoOPorzione, I::MostraIndicatoreOrario_DataDa, false, true, true, kGrigio, kVerde,
         true, 71},
        {"ArrivalInTheMorningOnly", M::SelezionaGiornoOPorzione, I::MostraIndicatoreOrario_DataDa, true, false, true, kVerde, kGrigio,
         true, 8},
        {"DepartureAtNoon", M::SelezionaGiornoOPorzione, I::MostraIndicatoreOrario_DataA, true, false, true, kVerde, kGrigio, true,
         71},
        {"DepartureInTheEvening", M::SelezionaGiornoOPorzione, I::MostraIndicatoreOrario_DataA, false, true, true, kGrigio, kVerde,
         true, 134},
        // The first day of a span always runs into the afternoon, the last starts in the morning.
        {"FirstDayOfASpanAskedForTheMorning", M::SelezionaPeriodoDA, I::MostraIndicatoreOrario_DataDa, true, false, false, 0, 0, false,
         0},
        {"LastDayOfASpanAskedForTheAfternoon", M::SelezionaPeriodoA, I::MostraIndicatoreOrario_DataA, false, true, false, 0, 0, false,
         0},
    };
    // One card serves all the rows, so it is cleared before each of them. Mode and role go in
    // before the date, which lets Imposta judge the two flags by them: morning only gives bars in
    // the day-or-half mode, but counts as a whole day for the first day of a span.
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        FCard->Clear(false);
        FCard->SetModoPorzione(c.Modo);
        FCard->SetMostraIndicatoreOrario(c.Indicatore);
        FCard->Imposta(D(7, 10), c.Mattina, c.Pomeriggio, false);
        // isHidden reads the widget's own flag, so the result does not depend on whether its
        // parents are on screen.
        EXPECT_EQ(!FCard->lineMattina->isHidden(), c.Barre);
        EXPECT_EQ(!FCard->linePomeriggio->isHidden(), c.Barre);
        EXPECT_EQ(FCard->ColoreMattina(), c.ColoreMattina);
        EXPECT_EQ(FCard->ColorePomeriggio(), c.ColorePomeriggio);
        EXPECT_EQ(!FCard->imgOrarioPos->isHidden(), c.Marcatore);
        // The table holds the marker's centre, so half its width is added to its left edge; a
        // marker 16 wide centred on 71 would start at 63.
        if (c.Marcatore) EXPECT_EQ(FCard->imgOrarioPos->x() + FCard->imgOrarioPos->width() / 2, c.XMarcatore);
    }
}

// The last argument of Imposta asks for a report, but one is made only if something changed. The
// count goes to 1 on the first date, stays there for the same date again, and reaches 2 when the
// card is cleared.
TEST_F(DataCorta, TheDayIsWrittenOutAndAnUnchangedSetUpReportsNothing) {
    FCard->Imposta(D(8, 5), true, true, true);
    EXPECT_EQ(FModifiche, 1);
    EXPECT_EQ(FCard->txtGiorno->text(), u"05"_s);
    EXPECT_EQ(FCard->txtGiornoDellaSettimana->text(), u"lunedì"_s);
    EXPECT_EQ(FCard->txtMese->text(), u"agosto"_s);
    EXPECT_EQ(FCard->txtAnno->text(), u"2024"_s);
    FCard->Imposta(D(8, 5), true, true, true);
    EXPECT_EQ(FModifiche, 1);
    // The short texts.
    FCard->FUseLargeText = false;
    // The date does change here, from Monday 5 to Tuesday 6 August, yet the count stays at 1
    // because the last argument is false.
    FCard->Imposta(D(8, 6), true, true, false);
    EXPECT_EQ(FModifiche, 1);
    EXPECT_EQ(FCard->txtGiornoDellaSettimana->text(), u"MAR"_s);
    EXPECT_EQ(FCard->txtMese->text(), u"AGO"_s);
    // A date without a day clears the card, once.
    FCard->Imposta(0, true, true, true);
    EXPECT_EQ(FModifiche, 2);
    EXPECT_TRUE(FCard->IsNull());
    EXPECT_TRUE(FCard->txtGiorno->text().isEmpty());
    // The card is already empty, so a second empty date is no change even with the report asked
    // for.
    FCard->Imposta(0, true, true, true);
    EXPECT_EQ(FModifiche, 2);
    TDateTime d = 0;
    bool m = false, p = false;
    // Read tells an empty card by its return value; the three variables are only there to receive
    // a result.
    EXPECT_FALSE(FCard->Read(d, m, p));
}

// A press only shows the highlight; the tap is counted on release, and only if the press landed on
// an editable card and the pointer did not leave in between.
TEST_F(DataCorta, ATapReportsOnlyWhenReleasedOnAnEditableCard) {
    struct TCaso {
        const char* Nome;
        bool Modificabile;
        QPointF Premuto;
        bool Lasciato;  // the pointer left before the release
        int Tocchi;
        QRect Evidenziato;  // the green highlight while pressed (empty: none)
    };
    // Height picks the target: at y 30 the whole card lights up, at y 100 only the half under the
    // pointer. Each half is 158 / 2 = 79 wide, so x 40 falls in the left one and x 120 in the
    // right one, which starts at 79. The point at x 200 lies beyond the card's width.
    const std::vector<TCaso> casi = {
        {"OnTheDay", true, {40, 30}, false, 1, QRect(0, 0, 158, 104)},
        {"OnTheMorningBar", true, {40, 100}, false, 1, QRect(0, 0, 79, 104)},
        {"OnTheAfternoonBar", true, {120, 100}, false, 1, QRect(79, 0, 79, 104)},
        {"PointerLeft", true, {40, 30}, true, 0, QRect(0, 0, 158, 104)},
        {"OutsideTheCard", true, {200, 30}, false, 0, QRect()},
        {"NotEditable", false, {40, 30}, false, 0, QRect()},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        FTocchi = 0;
        FCard->SetModificabile(c.Modificabile);
        FCard->Premi(c.Premuto);
        // A default QRect is null and stands for no highlight at all, so the geometry is compared
        // only in the other rows.
        EXPECT_EQ(!FCard->rectangleClick->isHidden(), !c.Evidenziato.isNull());
        if (!c.Evidenziato.isNull()) EXPECT_EQ(FCard->rectangleClick->geometry(), c.Evidenziato);
        if (c.Lasciato) FCard->Lascia();
        FCard->Rilascia();
        EXPECT_EQ(FTocchi, c.Tocchi);
        // Checked in all rows, including those where the press lit nothing or the pointer left
        // first.
        EXPECT_TRUE(FCard->rectangleClick->isHidden());
    }
    // A real click on the card.
    FTocchi = 0;
    // The last row left the card not editable, which would swallow the click. This one goes
    // through Qt's mouse events instead of calling Premi and Rilascia.
    FCard->SetModificabile(true);
    QTest::mouseClick(FCard.get(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(FTocchi, 1);
}

TEST_F(DataCorta, EachCardHasItsOwnName) {
    TFrame_SelezionaData_Corto altra;
    EXPECT_NE(altra.objectName(), FCard->objectName());
}

// ---- the colour mark

class ColoreOspite : public testing::Test {
protected:
    // Reported codes are kept in order, so a test can check both which circles reported and that
    // nothing else did.
    void SetUp() override {
        calvexa_test::EnsureApp();
        FView = std::make_unique<TFrame_Booking_ColorId>();
        FView->FOnChangedProc = [this](int32_t a_id) { FScelti.push_back(a_id); };
        FView->show();
    }
    std::unique_ptr<TFrame_Booking_ColorId> FView;
    std::vector<int32_t> FScelti;
};

TEST_F(ColoreOspite, TheChosenCircleIsFullAndUnderlinedTheOthersFaint) {
    const std::unique_ptr<TGuest_ColorCode_List> codici = TGuest_ColorCode_Factory::CreateList();
    const QList<TGuest_ColorCode_Item*> voci = codici->ToArray();
    // Circles 1 to 4 read entries 0 to 3 below, so a shorter list has to stop the test here.
    ASSERT_GE(voci.size(), 4);
    for (int32_t scelto = 0; scelto < 5; ++scelto) {
        SCOPED_TRACE(scelto);
        FView->SetColorId(scelto);
        EXPECT_EQ(FView->ColorId(), scelto);
        EXPECT_TRUE(FView->LineaVisibile());
        EXPECT_EQ(FView->Linea().x(), FView->Cerchio(scelto).Geometria.x());
        for (int32_t i = 0; i < 5; ++i) {
            const TFrame_Booking_ColorId::TCerchio& c = FView->Cerchio(i);
            // Circle 0 removes the colour and is plain white, with no entry in the list; circle i
            // takes entry i - 1, with its alpha forced to opaque.
            const uint32_t colore = i == 0 ? 0xFFFFFFFFu : voci[i - 1]->Color | 0xFF000000u;
            // The mask keeps red, green and blue and cuts the alpha from 0xFF to 0x22, about 13%:
            // white becomes 0x22FFFFFF.
            EXPECT_EQ(c.Riempimento, i == scelto ? colore : (colore & 0x22FFFFFFu)) << i;
            EXPECT_EQ(c.Spessore, i == scelto ? 1 : 2) << i;
            EXPECT_EQ(c.Bagliore, i == scelto) << i;
            EXPECT_EQ(c.Suggerimento, i == 0 ? u"Rimuove il colore"_s : u"Imposta il colore per utilizzare il filtro nella spiaggia"_s);
        }
    }
    // Set up once, however many times it is set.
    EXPECT_EQ(FView->Preparazioni(), 1);
    // Setting never reports.
    EXPECT_TRUE(FScelti.empty());
}

TEST_F(ColoreOspite, ANumberOutsideTheFiveLeavesNoneChosenAndATapOutsideDoesNothing) {
    FView->SetColorId(7);
    EXPECT_FALSE(FView->LineaVisibile());
    for (int32_t i = 0; i < 5; ++i) EXPECT_FALSE(FView->Cerchio(i).Bagliore) << i;
    FView->SetColorId(-1);
    EXPECT_FALSE(FView->LineaVisibile());
    // CircleClick does not take a colour code: 0 is a valid code, yet it reports nothing here,
    // just like 6 and -3.
    for (int32_t k : {0, 6, -3}) FView->CircleClick(k);
    EXPECT_TRUE(FScelti.empty());
    // Taps on the circles report their colour code; between circles nothing.
    QTest::mouseClick(FView.get(), Qt::LeftButton, {}, FView->Cerchio(2).Geometria.center());
    // right() is the last column inside the circle, so 7 more lands in the gap before the next
    // one.
    QTest::mouseClick(FView.get(), Qt::LeftButton, {}, QPoint(FView->Cerchio(2).Geometria.right() + 7, 20));
    QTest::mouseClick(FView.get(), Qt::LeftButton, {}, FView->Cerchio(0).Geometria.center());
    EXPECT_EQ(FScelti, (std::vector<int32_t>{2, 0}));
    // A tap also makes its circle the chosen one, which SetColorId does without reporting.
    EXPECT_EQ(FView->ColorId(), 0);
}

}  // namespace
}  // namespace Frame_SelezionaData_Corto_Test_detail
