/*
 * Exercises the division of a stay, given as a start date and a number of days, into one share of
 * days per season, together with the Italian explanation written alongside. Tests that set no
 * seasons of their own rely on the four the fixture provides, Bassa, Luglio, Agosto and Coda; the
 * others install their own through UsaStagioni, which has to happen before the call because the
 * helper reads the seasons from the application. Shares are reduced to pairs of id and days by
 * Quote, so one comparison covers content, count and order. The last tests cover the small helpers
 * around the shares and the sorted season list they start from.
 */
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "../PrezziTestSupport.h"
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TAggiungiPrenotazione_StagioneInfoHelper_Test_detail {

using namespace prezzi_test;
using H = TAggiungiPrenotazione_StagioneInfoHelper;

namespace {

// The part of a share that varies with the stay. Name and dates belong to the season itself and
// have a test of their own further down.
struct TQuota {
    QString Id;
    int Giorni;
};

// Keeps the order of the result, so comparing two lists also checks that the seasons come in the
// order the stay meets them.
std::vector<TQuota> Quote(const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato& a_r) {
    std::vector<TQuota> out;
    for (const auto& item : a_r) out.push_back({item.StagioneId, item.NumeroDiGiorni});
    return out;
}

// Has to sit in the same namespace as TQuota: the comparison of two std::vector<TQuota> finds it
// only by argument-dependent lookup.
bool operator==(const TQuota& a, const TQuota& b) { return a.Id == b.Id && a.Giorni == b.Giorni; }

// GoogleTest finds this by argument-dependent lookup and prints a share as {L}:3 in a failure,
// instead of its raw bytes.
void PrintTo(const TQuota& q, std::ostream* os) { *os << q.Id.toStdString() << ":" << q.Giorni; }

// First line of the explanation while the fixture's four seasons are in use. Its range runs from
// the start of the first season to the end of the last, whatever the stay is.
const QString kQuattro = u"Per determinare il prezzo sono state osservate 4 stagioni, da 01/05/2024 a 15/09/2024.\n"_s;

}  // namespace

class StagioneInfoHelper : public PrezziTest {};

// The start day counts as the first day: 5 days from 28/06 are 28, 29 and 30 June in Bassa, then 1
// and 2 July in Luglio. Days after the end of the last season are added to that season's share,
// yet get a text line of their own with a plus sign: 5 days from 14/09 give one share of 5,
// explained as 2 and +3.
TEST_F(StagioneInfoHelper, StaysAreSplitOverTheSeasonsTheyTouch) {
    struct Case {
        const char* name;
        TDateTime start;
        int days;
        std::vector<TQuota> quote;
        QString text;
    };
    // The start date decides whether there is a result at all: a start outside the seasons gives
    // no share, even when later days would fall inside one, as with 3 days from 30/04. Zero and
    // negative counts are not refused; they give a single share with that same count in the season
    // of the start.
    const Case cases[] = {
        {"inside one season",
         D(7, 10),
         3,
         {{u"{L}"_s, 3}},
         kQuattro + u"3 giorni nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s},
        {"one day",
         D(7, 15),
         1,
         {{u"{L}"_s, 1}},
         kQuattro + u"1 giorno nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s},
        {"across two seasons",
         D(6, 28),
         5,
         {{u"{B}"_s, 3}, {u"{L}"_s, 2}},
         kQuattro + u"3 giorni nella stagione Bassa (01/05/2024 - 30/06/2024);\n"
                    u"2 giorni nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s},
        {"across three seasons",
         D(6, 30),
         33,
         {{u"{B}"_s, 1}, {u"{L}"_s, 31}, {u"{A}"_s, 1}},
         kQuattro + u"1 giorno nella stagione Bassa (01/05/2024 - 30/06/2024);\n"
                    u"31 giorni nella stagione Luglio (01/07/2024 - 31/07/2024);\n"
                    u"1 giorno nella stagione Agosto (01/08/2024 - 31/08/2024).\n"_s},
        {"ending on the last day of a season",
         D(7, 30),
         2,
         {{u"{L}"_s, 2}},
         kQuattro + u"2 giorni nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s},
        {"past the last season",
         D(9, 14),
         5,
         {{u"{C}"_s, 5}},
         kQuattro + u"2 giorni nella stagione Coda (01/09/2024 - 15/09/2024);\n"
                    u"+3 giorni nella stagione Coda perché non esiste una stagione successiva.\n"_s},
        {"one day past the last season",
         D(9, 15),
         2,
         {{u"{C}"_s, 2}},
         kQuattro + u"1 giorno nella stagione Coda (01/09/2024 - 15/09/2024);\n"
                    u"+1 giorno nella stagione Coda perché non esiste una stagione successiva.\n"_s},
        {"starting after every season",
         D(9, 16),
         3,
         {},
         kQuattro + u"Non esiste una stagione che include la data iniziale 16/09/2024.\n"_s},
        {"starting before every season",
         D(4, 30),
         3,
         {},
         kQuattro + u"Non esiste una stagione che include la data iniziale 30/04/2024.\n"_s},
        {"no days",
         D(7, 10),
         0,
         {{u"{L}"_s, 0}},
         kQuattro + u"0 giorni nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s},
        {"negative days",
         D(7, 10),
         -3,
         {{u"{L}"_s, -3}},
         kQuattro + u"-3 giorni nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        // Adding 0.4 moves the start within the same day, so the shares and the dates in the text
        // must stay those of the plain date.
        const auto r = H::DeterminaLeStagioni(c.start + 0.4, c.days, &text);  // the time of day plays no part
        EXPECT_EQ(Quote(r), c.quote);
        EXPECT_EQ(text, c.text);
        // The text is optional: a null pointer must give the same shares as a call that asks for
        // the explanation.
        EXPECT_EQ(Quote(H::DeterminaLeStagioni(c.start, c.days, nullptr)), c.quote);  // no text asked
    }
}

TEST_F(StagioneInfoHelper, ShareKeepsNameAndRangeOfItsSeason) {
    const auto r = H::DeterminaLeStagioni(D(6, 28), 5, nullptr);
    // Stops the test here on a wrong count, since the lines below index both shares.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].StagioneNome, u"Bassa"_s);
    // The dates are the full range of the season, not the part of it the stay covers, which would
    // start on 28/06.
    EXPECT_EQ(r[0].StagioneDataDa, D(5, 1));
    EXPECT_EQ(r[0].StagioneDataA, D(6, 30));
    EXPECT_EQ(r[1].StagioneNome, u"Luglio"_s);
}

// With Coda left out, Agosto is the last season and takes the surplus: 4 days from 30/08 are 2 up
// to 31/08 and 2 beyond, in one share of 4.
TEST_F(StagioneInfoHelper, WithoutTheLastSeasonTheDaysStayInTheSeasonBefore) {
    UsaStagioni(Stagioni({{u"{B}", u"Bassa", D(5, 1), D(6, 30)},
                          {u"{L}", u"Luglio", D(7, 1), D(7, 31)},
                          {u"{A}", u"Agosto", D(8, 1), D(8, 31)}}));
    QString text;
    const auto r = H::DeterminaLeStagioni(D(8, 30), 4, &text);
    EXPECT_EQ(Quote(r), (std::vector<TQuota>{{u"{A}"_s, 4}}));
    EXPECT_TRUE(
        text.endsWith(u"2 giorni nella stagione Agosto (01/08/2024 - 31/08/2024);\n"
                      u"+2 giorni nella stagione Agosto perché non esiste una stagione successiva.\n"_s))
        << text.toStdString();
    EXPECT_TRUE(
        text.startsWith(u"Per determinare il prezzo sono state osservate 3 stagioni, da 01/05/2024 a 31/08/2024.\n"_s));
}

TEST_F(StagioneInfoHelper, AGapEndsTheSplitInTheSeasonBeforeIt) {
    // The first season ends on 31/07 and the next starts on 10/08, so the days from 01/08 to 09/08
    // belong to none.
    UsaStagioni(Stagioni({{u"{L}", u"Luglio", D(7, 1), D(7, 31)}, {u"{A}", u"Alta", D(8, 10), D(8, 31)}}));
    QString text;
    // Two days in July, nine in the gap, two in "Alta": all counted in July, as the walk stops at
    // the gap.
    EXPECT_EQ(Quote(H::DeterminaLeStagioni(D(7, 30), 13, &text)), (std::vector<TQuota>{{u"{L}"_s, 13}}));
    // The first line still counts both seasons and reaches 31/08, although the second gets no
    // days. The 11 days after July are explained as if no later season existed.
    EXPECT_EQ(text,
              u"Per determinare il prezzo sono state osservate 2 stagioni, da 01/07/2024 a 31/08/2024.\n"
              u"2 giorni nella stagione Luglio (01/07/2024 - 31/07/2024);\n"
              u"+11 giorni nella stagione Luglio perché non esiste una stagione successiva.\n"_s);
    // A stay that starts in the gap has no season.
    text.clear();
    EXPECT_TRUE(H::DeterminaLeStagioni(D(8, 5), 3, &text).empty());
    EXPECT_TRUE(text.endsWith(u"Non esiste una stagione che include la data iniziale 05/08/2024.\n"_s));
}

// A date of 0 leaves that side of a season open. With an open end the surplus days are ordinary
// days of the season, so 10 days from 30/08 become 2 and 8 with no plus line, and the text shows
// nothing after the dash.
TEST_F(StagioneInfoHelper, ASeasonWithoutEndTakesAllTheRemainingDays) {
    UsaStagioni(Stagioni({{u"{A}", u"Agosto", D(8, 1), D(8, 31)}, {u"{C}", u"Coda", D(9, 1), 0}}));
    QString text;
    EXPECT_EQ(Quote(H::DeterminaLeStagioni(D(8, 30), 10, &text)), (std::vector<TQuota>{{u"{A}"_s, 2}, {u"{C}"_s, 8}}));
    EXPECT_TRUE(
        text.endsWith(u"2 giorni nella stagione Agosto (01/08/2024 - 31/08/2024);\n"
                      u"8 giorni nella stagione Coda (01/09/2024 - ).\n"_s))
        << text.toStdString();
    // Runs over the end of the year and still stays in the open season.
    EXPECT_EQ(Quote(H::DeterminaLeStagioni(D(12, 30), 5, nullptr)), (std::vector<TQuota>{{u"{C}"_s, 5}}));

    // A season without start holds every earlier day.
    UsaStagioni(Stagioni({{u"{P}", u"Prima", 0, D(6, 30)}, {u"{L}", u"Luglio", D(7, 1), D(7, 31)}}));
    EXPECT_EQ(Quote(H::DeterminaLeStagioni(D(1, 10), 3, nullptr)), (std::vector<TQuota>{{u"{P}"_s, 3}}));
    // The open start does not affect the other end: 29 and 30 June fall in Prima, 1 and 2 July in
    // Luglio.
    EXPECT_EQ(Quote(H::DeterminaLeStagioni(D(6, 29), 4, nullptr)), (std::vector<TQuota>{{u"{P}"_s, 2}, {u"{L}"_s, 2}}));
}

TEST_F(StagioneInfoHelper, NoSeasonsAndOneSeasonHaveTheirOwnLines) {
    UsaStagioni(std::make_unique<TStagioni>());
    QString text;
    EXPECT_TRUE(H::DeterminaLeStagioni(D(7, 10), 3, &text).empty());
    EXPECT_EQ(text, u"Il prezzo non può essere determinato perché non sono state trovate Stagioni.\n"_s);

    TStagioniApplicazione::SetAccessor(nullptr);  // no application data at all
    // Cleared so that the exact comparison cannot be met by text left over from the previous call.
    text.clear();
    EXPECT_TRUE(H::DeterminaLeStagioni(D(7, 10), 3, &text).empty());
    // An absent accessor and an empty list give the same message, so the text does not tell the
    // two apart.
    EXPECT_EQ(text, u"Il prezzo non può essere determinato perché non sono state trovate Stagioni.\n"_s);

    UsaStagioni(Stagioni({{u"{L}", u"Luglio", D(7, 1), D(7, 31)}}));
    text.clear();
    EXPECT_EQ(Quote(H::DeterminaLeStagioni(D(7, 10), 3, &text)), (std::vector<TQuota>{{u"{L}"_s, 3}}));
    // A single season has its own singular wording in the first line; the line for the share keeps
    // its usual form.
    EXPECT_EQ(text,
              u"Per determinare il prezzo è stata osservata una stagione, da 01/07/2024 a 31/07/2024.\n"
              u"3 giorni nella stagione Luglio (01/07/2024 - 31/07/2024).\n"_s);
}

TEST_F(StagioneInfoHelper, CountAndEmptinessOfTheShares) {
    // Starting from -1 shows that Count writes both outputs even for a null pointer.
    int32_t stagioni = -1;
    int32_t giorni = -1;
    H::Count(nullptr, stagioni, giorni);
    EXPECT_EQ(stagioni, 0);
    EXPECT_EQ(giorni, 0);
    EXPECT_TRUE(H::IsNullOrEmpty(nullptr));

    const auto due = H::DeterminaLeStagioni(D(6, 28), 5, nullptr);
    H::Count(&due, stagioni, giorni);
    EXPECT_EQ(stagioni, 2);
    EXPECT_EQ(giorni, 5);
    EXPECT_FALSE(H::IsNullOrEmpty(&due));

    const auto zero = H::DeterminaLeStagioni(D(7, 10), 0, nullptr);
    EXPECT_EQ(zero.size(), 1u);
    // Emptiness depends on the days, not on the number of shares: a stay of 0 days has one share
    // and still counts as empty.
    EXPECT_TRUE(H::IsNullOrEmpty(&zero));
    const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato vuota;
    EXPECT_TRUE(H::IsNullOrEmpty(&vuota));
}

// The text has two roles: on success it receives just the season name, on failure the full
// explanation. The return value has to be read first to know which one it holds.
TEST_F(StagioneInfoHelper, SeasonOfOneDay) {
    QString text;
    EXPECT_TRUE(H::DeterminaStagione_UnGiorno(D(7, 15), text));
    EXPECT_EQ(text, u"Luglio"_s);
    EXPECT_FALSE(H::DeterminaStagione_UnGiorno(D(1, 1), text));
    EXPECT_TRUE(text.endsWith(u"Non esiste una stagione che include la data iniziale 01/01/2024.\n"_s));
}

TEST_F(StagioneInfoHelper, SortedSeasonsComeFromTheApplication) {
    const auto list = TStagioni_Factory::GetStagioni_Ordinate();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->ToArray().front()->StagioneId(), u"{B}"_s);
    TStagioniApplicazione::SetAccessor(nullptr);
    // Without application data the factory still returns a list, an empty one, so its callers can
    // ask for Count without a null check.
    EXPECT_EQ(TStagioni_Factory::GetStagioni_Ordinate()->Count(), 0);
}

}  // namespace TAggiungiPrenotazione_StagioneInfoHelper_Test_detail
