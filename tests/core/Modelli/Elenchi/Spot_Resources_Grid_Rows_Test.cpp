// The one-day grid of changes of occupant: a spot left yesterday and taken by nobody today still
// has its row, a spot taken today by a new arrival has one, both sides share one row, and the
// counters agree with the rows.
#include <gtest/gtest.h>

#include <QLocale>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/Spot_Resources_Grid_Rows_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Spot_Resources_Grid_Rows_Test_detail {
namespace {

using prenotazione_test::D;

// Holds the one-spot bookings from which each test builds its own day summary and grid. The tests
// observe 10 July, so 9 July is the departure side and 10 July the arrival side.
class CambiDelGiorno : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        // The expected kinds and captions are in Italian, and dates are formatted with "ddddd", so
        // the default locale is fixed here rather than left to the machine. QLocale::setDefault
        // acts on the whole process.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Makes a booking of one spot with both end days included, its state forced to a plain
    // booking. The caller owns it; the summary gets raw pointers, so the bookings must outlive the
    // calls that use them.
    static std::unique_ptr<TPrenotazione> Su(const char16_t* a_spot, const char16_t* a_id, TDateTime a_da, TDateTime a_a) {
        auto b = prenotazione_test::Prenotazione(a_da, a_a, {a_spot});
        b->Id = QString::fromUtf16(a_id);
        // Drops the brace and keeps two characters: "{P1}" gives code "P1", the text the grid rows
        // are expected to show. An id with a longer core would be cut.
        b->Codice = QString::fromUtf16(a_id).mid(1, 2);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        b->PosizioniSullaSpiaggia()->ToArray().front()->PacchettoId = u"{PK}"_s;
        return b;
    }
};

TEST_F(CambiDelGiorno, EverySpotThatChangesOccupantHasARowAndTheCountersFollowTheRows) {
    // A1: left yesterday, nobody today. A2: arrives today. A3: one leaves, another arrives.
    auto partito = Su(u"{A1}", u"{P1}", D(7, 7), D(7, 9));
    auto arriva = Su(u"{A2}", u"{R2}", D(7, 10), D(7, 10));
    auto parteA3 = Su(u"{A3}", u"{P3}", D(7, 9), D(7, 9));
    auto arrivaA3 = Su(u"{A3}", u"{R3}", D(7, 10), D(7, 12));
    // Holds A2 on both 9 and 10 July, so it neither leaves nor arrives. It must not give A2 a
    // departure side or raise a counter.
    auto resta = Su(u"{A2}", u"{S2}", D(7, 9), D(7, 11));
    TSummary_DeparturesArrivals s;
    s.CreaRiepilogoDifferenze(D(7, 10), {partito.get(), arriva.get(), parteA3.get(), arrivaA3.get(), resta.get()});
    TSpot_Resources_Grid_Rows r;
    r.Build(&s, u"{S1}"_s);
    ASSERT_EQ(r.FRows.size(), 3u);
    const QString ieri = FormatDateTime(u"ddddd"_s, D(7, 9)), oggi = FormatDateTime(u"ddddd"_s, D(7, 10));

    const TSpot_Resources_Grid_Row& a1 = r.FRows[0];
    EXPECT_EQ(a1.SpotId, u"{A1}"_s);
    EXPECT_TRUE(a1.HasDeparture);
    EXPECT_FALSE(a1.HasArrival);
    EXPECT_EQ(a1.DepartureDate, ieri);
    EXPECT_EQ(a1.DepartureBooking, u"P1"_s);
    EXPECT_TRUE(a1.ArrivalDate.isEmpty());
    EXPECT_FALSE(a1.DepartureResources.isEmpty());

    const TSpot_Resources_Grid_Row& a2 = r.FRows[1];
    EXPECT_EQ(a2.SpotId, u"{A2}"_s);
    EXPECT_FALSE(a2.HasDeparture);
    EXPECT_EQ(a2.ArrivalDate, oggi);
    // {R2} comes and goes on 10 July, so its kind names both events instead of a day count. {R3},
    // from 10 to 12 July, is on day 1 of 3.
    EXPECT_EQ(a2.ArrivalDateKind, u"Arrivo e Partenza"_s);
    EXPECT_EQ(a2.ArrivalBooking, u"R2"_s);

    const TSpot_Resources_Grid_Row& a3 = r.FRows[2];
    EXPECT_TRUE(a3.HasDeparture && a3.HasArrival);
    EXPECT_EQ(a3.DepartureBooking, u"P3"_s);
    EXPECT_EQ(a3.ArrivalBooking, u"R3"_s);
    EXPECT_EQ(a3.ArrivalDateKind, u"Arrivo (Giorno 1 di 3)"_s);

    // A3 alone has both sides, hence one change. It also counts in the other two: departures are
    // A1 and A3, arrivals A2 and A3.
    EXPECT_EQ(r.FCount_Changes, 1);
    EXPECT_EQ(r.FCount_Departures, 2);
    EXPECT_EQ(r.FCount_Arrivals, 2);

    // Another beach, or no summary: nothing.
    r.Build(&s, u"{ZZ}"_s);
    // The same object is built again, so this also shows that Build drops the three earlier rows.
    EXPECT_TRUE(r.FRows.empty());
    r.Build(nullptr, u"{S1}"_s);
    EXPECT_TRUE(r.FRows.empty());
    EXPECT_EQ(r.FCount_Departures, 0);
}

TEST_F(CambiDelGiorno, AMoveArrivingTodayForThreeDaysIsNamedAsAMove) {
    auto b = Su(u"{A1}", u"{M1}", D(7, 10), D(7, 12));
    // The flag and the spot of origin turn what would read "Arrivo (Giorno 1 di 3)" into
    // "Spostamento (Giorno 1 di 3)"; the day count stays the same.
    b->PosizioniSullaSpiaggia()->ToArray().front()->SpostamentoFlag = 1;
    b->PosizioniSullaSpiaggia()->ToArray().front()->SetSpostamentoDaId(u"{A3}"_s);
    TSummary_DeparturesArrivals s;
    s.CreaRiepilogoDifferenze(D(7, 10), {b.get()});
    TSpot_Resources_Grid_Rows r;
    r.Build(&s, u"{S1}"_s);
    ASSERT_EQ(r.FRows.size(), 1u);
    EXPECT_EQ(r.FRows[0].ArrivalDateKind, u"Spostamento (Giorno 1 di 3)"_s);
}

TEST_F(CambiDelGiorno, TheCaptionTagsTodayYesterdayAndTomorrow) {
    // The expected tags hold only while the current day is 10 July. A day without a tag still ends
    // in a space after the year, as the last check shows.
    EXPECT_TRUE(TSpot_Resources_Grid_Rows::ObservationCaption(D(7, 10)).endsWith(u" (OGGI)"_s));
    EXPECT_TRUE(TSpot_Resources_Grid_Rows::ObservationCaption(D(7, 9)).endsWith(u" (Ieri)"_s));
    EXPECT_TRUE(TSpot_Resources_Grid_Rows::ObservationCaption(D(7, 11)).endsWith(u" (Domani)"_s));
    const QString altro = TSpot_Resources_Grid_Rows::ObservationCaption(D(7, 20));
    EXPECT_TRUE(altro.startsWith(u"Spazi occupati e risorse utilizzate in data\n"_s));
    EXPECT_TRUE(altro.endsWith(u"2024 "_s)) << qPrintable(altro);
}

}  // namespace
}  // namespace Spot_Resources_Grid_Rows_Test_detail
