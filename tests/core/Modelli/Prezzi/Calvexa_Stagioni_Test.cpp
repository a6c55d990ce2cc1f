/*
 * Tests price seasons from the single season up to the lists and helpers built on them: which day
 * belongs to which season, ordering, display texts, ids, copies, pictures, validation, demo data
 * and new record ids. Dates are day numbers with the time as a fraction, and 0 stands for an unset
 * side, which makes a season open on that side. Many tests start from the shared project list:
 * Bassa (1 May to 30 June), Media (July), Alta (10 to 31 August) and Coda (from 1 September, no
 * end), with a gap from 1 to 9 August. Tests that depend on today use the fixture with the fixed
 * clock.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include "../../Foundation/PathsTestFolder.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/ModelBitmapHelper_Unit.h"
#include "../StagioniTestSupport.h"
#include "Modelli/Prezzi/TDatiDemo_Stagioni_Unit.h"
#include "Modelli/Base/TPrimaryKeyHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Calvexa_Stagioni_Test_detail {
using namespace stagioni_test;
using OrderBy = TStagioni_OrderBy_Enum;

// Runs the function and returns the message of the Exception it throws. The marker text makes a
// missing throw fail the comparison; exceptions of another type are not caught here and reach the
// test framework.
QString ExceptionMessage(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<no exception>"_s;
}

// Keeps the order of the list, so a single comparison checks both the content and the sorting.
QStringList Names(const QList<TStagione*>& a_items) {
    QStringList out;
    for (const TStagione* s : a_items) out.append(s->Nome());
    return out;
}

// Encodes a small picture in memory, so no file is needed. The 4 by 3 size is what the copy test
// checks after decoding.
QByteArray Calvexa_Stagioni_Test_PngBytes() {
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(0xFF336699u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Today is 15 June 2024 unless a test moves it.
class StagioniConOrologio : public FixedClockTest {};

// Fractions of a day to add to a date at midnight. They show that a comparison works on whole days
// and not on the time.
const TDateTime kNoon = 0.5;
// 23:59, written as 23 hours of 24 plus 59 minutes of 1440.
const TDateTime kLastMinute = 23.0 / 24.0 + 59.0 / 1440.0;

// ---- Days in a season -----------------------------------------------------------------------

struct IncludeCase {
    const char* what;
    TDateTime da;
    TDateTime a;
    TDateTime day;
    bool expected;
};

// Both ends belong to the season, whatever the time: 31 July at noon is inside a season ending on
// 31 July at midnight. An unset side sets no limit, but a day of 0 is refused even when both sides
// are open. D(1899, 12, 30) is day 0 itself, so that start counts as unset.
TEST(Stagione, IncludeDataComparesWholeDaysAndTreatsUnsetSidesAsOpen) {
    const IncludeCase cases[] = {
        {"first day late in the evening", D24(7, 1), D24(7, 31), D24(7, 1) + kLastMinute, true},
        {"last day at midnight", D24(7, 1), D24(7, 31), D24(7, 31), true},
        {"last day at noon", D24(7, 1), D24(7, 31), D24(7, 31) + kNoon, true},
        {"day before the start", D24(7, 1), D24(7, 31), D24(6, 30) + kLastMinute, false},
        {"day after the end", D24(7, 1), D24(7, 31), D24(8, 1), false},
        {"only a start: the start day", D24(9, 1), 0, D24(9, 1), true},
        {"only a start: years later", D24(9, 1), 0, D(2031, 1, 1), true},
        {"only a start: the day before", D24(9, 1), 0, D24(8, 31), false},
        {"only an end: long before", 0, D24(6, 30), D(2020, 1, 1), true},
        {"only an end: the day after", 0, D24(6, 30), D24(7, 1), false},
        {"no dates: any day", 0, 0, D24(2, 29), true},
        {"no dates: no day", 0, 0, 0, false},
        {"a day of 0 is never in a season", D(1899, 12, 30), D24(1, 1), 0, false},
    };
    for (const IncludeCase& c : cases) {
        const auto s = Stagione(u"{X}"_s, u"X"_s, c.da, c.a);
        EXPECT_EQ(s->IncludeData(c.day), c.expected) << c.what;
    }
}

struct LookupCase {
    const char* what;
    TDateTime day;
    const char16_t* expected;  // null: no season
};

// The days just before and just after an edge are tested in pairs, some late in the evening, since
// an error there would move a day into the wrong season or into the gap.
TEST(Stagioni, SeasonByDateAtBoundariesGapsAndOpenEnd) {
    const auto progetto = Progetto();
    const LookupCase cases[] = {
        {"before every season", D24(4, 30) + kLastMinute, nullptr},
        {"first day of the first season", D24(5, 1), u"Bassa"},
        {"last day of Bassa, evening", D24(6, 30) + kLastMinute, u"Bassa"},
        {"first day of Media", D24(7, 1), u"Media"},
        {"last day of Media", D24(7, 31) + kNoon, u"Media"},
        {"first day of the gap", D24(8, 1), nullptr},
        {"last day of the gap", D24(8, 9) + kLastMinute, nullptr},
        {"first day of Alta", D24(8, 10), u"Alta"},
        {"last day of Alta", D24(8, 31), u"Alta"},
        {"first day of the open-ended season", D24(9, 1), u"Coda"},
        {"open end: next year", D(2025, 12, 31), u"Coda"},
        {"no date", 0, nullptr},
    };
    for (const LookupCase& c : cases) {
        const TStagione* found = progetto->DeterminaStagionePerLaData(c.day);
        // A null expectation needs its own branch, because there is no name to compare. In the
        // other branch the ASSERT stops the test before a null result is read.
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << c.what;
        } else {
            ASSERT_NE(found, nullptr) << c.what;
            EXPECT_EQ(found->Nome(), QString::fromUtf16(c.expected)) << c.what;
        }
    }
}

TEST(Stagioni, OverlappingSeasonsResolveToEarliestStartThenFirstName) {
    TStagioni list;
    ASSERT_TRUE(list.Add(Stagione(u"{1}"_s, u"Lunga"_s, D24(7, 1), D24(8, 31))));
    ASSERT_TRUE(list.Add(Stagione(u"{2}"_s, u"Corta"_s, D24(7, 15), D24(8, 15))));
    ASSERT_TRUE(list.Add(Stagione(u"{3}"_s, u"Beta"_s, D24(9, 1), D24(9, 30))));
    ASSERT_TRUE(list.Add(Stagione(u"{4}"_s, u"Alfa"_s, D24(9, 1), D24(9, 10))));
    ASSERT_TRUE(list.Add(Stagione(u"{5}"_s, u"Prima"_s, 0, D24(4, 30))));
    // 20 July lies in both Lunga and Corta, and Lunga wins because it starts on 1 July, not on the
    // 15th.
    EXPECT_EQ(list.DeterminaStagionePerLaData(D24(7, 20))->Nome(), u"Lunga"_s);
    // Beta and Alfa start on the same day, so the name decides, although Beta was added first. On
    // 20 September Alfa is over and only Beta is left.
    EXPECT_EQ(list.DeterminaStagionePerLaData(D24(9, 5))->Nome(), u"Alfa"_s);
    EXPECT_EQ(list.DeterminaStagionePerLaData(D24(9, 20))->Nome(), u"Beta"_s);
    EXPECT_EQ(list.DeterminaStagionePerLaData(D(2000, 1, 1))->Nome(), u"Prima"_s);  // open start
}

TEST(Stagioni, ToArray2OrdersByNameOrStartDay) {
    TStagioni list;
    ASSERT_TRUE(list.Add(Stagione(u"{1}"_s, u"beta"_s, D24(8, 1), D24(8, 31))));
    ASSERT_TRUE(list.Add(Stagione(u"{2}"_s, u"Alfa"_s, D24(9, 1), D24(9, 30))));
    ASSERT_TRUE(list.Add(Stagione(u"{3}"_s, u"Alfa"_s, D24(5, 1) + kNoon, D24(5, 31))));
    ASSERT_TRUE(list.Add(Stagione(u"{4}"_s, u"Zeta"_s, 0, D24(4, 30))));
    // Without an order the list comes back as it was filled.
    EXPECT_EQ(Names(list.ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO)),
              (QStringList{u"beta"_s, u"Alfa"_s, u"Alfa"_s, u"Zeta"_s}));
    const QList<TStagione*> byName = list.ToArray2(OrderBy::Stagioni_OrderBy_Nome);
    // The case of the letters does not count. Comparing raw characters would put "Zeta" before
    // "beta".
    EXPECT_EQ(Names(byName), (QStringList{u"Alfa"_s, u"Alfa"_s, u"beta"_s, u"Zeta"_s}));
    EXPECT_EQ(byName[0]->StagioneId(), u"{3}"_s);  // equal names: the earlier start first
    const QList<TStagione*> byStart = list.ToArray2(OrderBy::Stagioni_OrderBy_DataDa_ASC);
    // An unset start is 0 and so sorts before any real date, which puts Zeta first.
    EXPECT_EQ(Names(byStart), (QStringList{u"Zeta"_s, u"Alfa"_s, u"beta"_s, u"Alfa"_s}));
}

TEST_F(StagioniConOrologio, CurrentSeasonIsTheOneOfToday) {
    const auto progetto = Progetto();
    EXPECT_EQ(progetto->DeterminaStagioneCorrente()->Nome(), u"Bassa"_s);
    // 5 August lies in the gap, where no season is current. The result is then null, so callers
    // have to check it.
    SetToday(D24(8, 5));
    EXPECT_EQ(progetto->DeterminaStagioneCorrente(), nullptr);
}

// The year of the season the project works on: today's season, else the season the whole-season
// choice proposes (this year's, or the next year's once this year's are over or missing), else
// the latest; the fallback only without a season with a day.
TEST_F(StagioniConOrologio, TheWorkingYearIsTheCurrentThenTheProposedThenTheLatestSeasonsYear) {
    struct TCaso {
        const char* what;
        TDateTime today;
        // First and last day of each season; 0 leaves that side open.
        QList<std::pair<TDateTime, TDateTime>> seasons;
        int32_t expected;
    } casi[] = {
        {"today's season", D(2027, 7, 10), {{D(2026, 7, 1), D(2026, 8, 31)}, {D(2027, 7, 1), D(2027, 8, 31)}}, 2027},
        {"before this year's seasons", D(2027, 1, 1), {{D(2027, 5, 1), D(2027, 6, 30)}, {D(2027, 7, 1), D(2027, 9, 15)}}, 2027},
        {"this year's over, next year's there", D(2027, 10, 1), {{D(2027, 5, 1), D(2027, 9, 15)}, {D(2028, 5, 1), D(2028, 9, 15)}}, 2028},
        {"only later years", D(2024, 6, 15), {{D(2029, 5, 1), D(2029, 9, 15)}, {D(2027, 5, 1), D(2027, 9, 15)}}, 2027},
        {"only earlier years: the latest", D(2027, 3, 1), {{D(2022, 5, 1), D(2022, 9, 15)}, {D(2025, 5, 1), D(2025, 9, 15)}}, 2025},
        {"a season with no first day", D(2027, 3, 1), {{0, D(2023, 4, 30)}}, 2023},
        {"seasons without days", D(2027, 3, 1), {{0, 0}}, 2024},
        {"no season", D(2027, 3, 1), {}, 2024},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.what);
        // Has to come before the call below, which picks the year by today's date.
        SetToday(c.today);
        TStagioni list;
        int n = 0;
        for (const auto& [da, a] : c.seasons) {
            ++n;
            // The counter gives distinct ids and names, so that the seasons of one case cannot
            // clash with each other.
            ASSERT_TRUE(list.Add(Stagione(u"{%1}"_s.arg(n), u"S%1"_s.arg(n), da, a)));
        }
        // 2024 is the fallback, returned for an empty list or one season without dates. From June
        // 2024, seasons of 2029 and 2027 give 2027, the nearer one; from March 2027, seasons of
        // 2022 and 2025 give 2025. A season with only an end takes its year from that end, 2023.
        EXPECT_EQ(list.AnnoDiLavoro(2024), c.expected);
    }
}

// ---- Expanded seasons -----------------------------------------------------------------------

TEST(StagioneEspansa, ListIsSortedByStartThenEndAndCountsMinAndMax) {
    auto progetto = Progetto();
    ASSERT_TRUE(progetto->Add(Stagione(u"{P}"_s, u"Prima"_s, 0, D24(4, 30))));
    // Starts on the same day as Media but ends earlier, on 10 July, so it must come before Media
    // in the sorted list.
    ASSERT_TRUE(progetto->Add(Stagione(u"{M2}"_s, u"Media corta"_s, D24(7, 1), D24(7, 10))));
    const auto expanded = progetto->CreaElencoStagioniEspanseOrdinate();
    QStringList order;
    for (const TStagioneEspansa* e : expanded->ToArray()) order.append(e->Nome());
    EXPECT_EQ(order, (QStringList{u"Prima"_s, u"Bassa"_s, u"Media corta"_s, u"Media"_s, u"Alta"_s, u"Coda"_s}));
    int32_t n = 0;
    // Starting from -1 proves that Count writes both dates.
    TDateTime min = -1;
    TDateTime max = -1;
    expanded->Count(n, min, max);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(min, D24(5, 1));   // the open start gives 0 only until the next item replaces it
    EXPECT_EQ(max, D24(8, 31));  // the open end of Coda never wins
    EXPECT_EQ(expanded->GetLast()->Nome(), u"Coda"_s);
    // A list made from no seasons is empty, and its last item is null.
    EXPECT_EQ(TStagioneEspansa_List(nullptr).GetLast(), nullptr);
}

TEST(StagioneEspansa, CopiesTheSeasonAndFallsBackToCodeOrDatesForItsName) {
    auto s = Stagione(u"{A}"_s, u"Alta"_s, D24(8, 1) + kNoon, D24(8, 31), 0xFFFF0000u);
    // The second argument is the period number. A season has a single period here: 1 is accepted,
    // and 2 raises at the end of this test.
    const TStagioneEspansa named(s.get(), 1);
    EXPECT_EQ(named.StagioneId(), u"{A}"_s);
    EXPECT_EQ(named.Nome(), u"Alta"_s);
    EXPECT_EQ(named.PeriodoNumero(), 1);
    // The time of the start is kept in the copy, yet the length below is still 31 whole days.
    EXPECT_EQ(named.DataDa(), D24(8, 1) + kNoon);
    EXPECT_EQ(named.Color(), 0xFFFF0000u);
    EXPECT_EQ(named.GetGG(), 31);
    // The name falls back in steps: the season's own name, then its code, then its dates. Clearing
    // one field at a time shows each step.
    s->SetNome(QString());
    s->SetCodice(u"AS"_s);
    EXPECT_EQ(TStagioneEspansa(s.get(), 1).Nome(), u"AS"_s);
    s->SetCodice(QString());
    EXPECT_EQ(TStagioneEspansa(s.get(), 1).Nome(), u"01/08/2024 - 31/08/2024"_s);
    EXPECT_EQ(ExceptionMessage([&] { TStagioneEspansa(s.get(), 2); }), u"Error Message"_s);
}

TEST(StagioneEspansa, IncludeDataAcceptsDayZeroOnlyWithoutStart) {
    const auto bassa = Stagione(u"{B}"_s, u"Bassa"_s, D24(5, 1), D24(6, 30));
    const TStagioneEspansa e(bassa.get(), 1);
    EXPECT_TRUE(e.IncludeData(D24(5, 1)));
    EXPECT_TRUE(e.IncludeData(D24(6, 30) + kLastMinute));
    EXPECT_FALSE(e.IncludeData(D24(7, 1)));
    // Day 0 is refused when the season has a start, but accepted two lines below when it has none.
    // The plain season differs: its IncludeData refuses 0 even without any dates.
    EXPECT_FALSE(e.IncludeData(0));
    const auto aperta = Stagione(u"{X}"_s, u"X"_s, 0, 0);
    EXPECT_TRUE(TStagioneEspansa(aperta.get(), 1).IncludeData(0));
    const auto coda = Stagione(u"{C}"_s, u"Coda"_s, D24(9, 1), 0);
    EXPECT_TRUE(TStagioneEspansa(coda.get(), 1).IncludeData(D(2030, 1, 1)));
}

// ---- Texts ----------------------------------------------------------------------------------

struct TextCase {
    TDateTime da;
    TDateTime a;
    // The two long forms differ only when no date is set: "Stagione non limitata" with the heading
    // flag, "Date non specificate" without it.
    const char16_t* conIntestazione;
    const char16_t* senzaIntestazione;
    // The short form adds the number of days only when both dates exist, so the texts of half-open
    // seasons are the same with and without it.
    const char16_t* shortConGG;
    const char16_t* shortSenzaGG;
    // This form prints an unset date as day 0, 30/12/1899, instead of leaving it out. The messages
    // about clashing dates contain the same text for Coda.
    const char16_t* nomeDaA;
    // One year, two joined by a dash when the season crosses New Year, or empty without dates.
    const char16_t* anno;
};

TEST(Stagione, DisplayTextsOfEveryKindOfSpan) {
    const TextCase cases[] = {
        {D24(7, 1), D24(7, 31) + kNoon, u"Da 01/07/2024 a 31/07/2024 (31 giorni)",
         u"Da 01/07/2024 a 31/07/2024 (31 giorni)", u"01/07/2024-31/07/2024 31 gg", u"01/07/2024 31/07/2024",
         u"S 01/07/2024-31/07/2024", u"2024"},
        {D24(8, 20), D24(8, 20), u"Da 20/08/2024 a 20/08/2024 (1 giorno)", u"Da 20/08/2024 a 20/08/2024 (1 giorno)",
         u"20/08/2024-20/08/2024 1 gg", u"20/08/2024 20/08/2024", u"S 20/08/2024-20/08/2024", u"2024"},
        {D24(12, 1), D(2025, 1, 31), u"Da 01/12/2024 a 31/01/2025 (62 giorni)",
         u"Da 01/12/2024 a 31/01/2025 (62 giorni)", u"01/12/2024-31/01/2025 62 gg", u"01/12/2024 31/01/2025",
         u"S 01/12/2024-31/01/2025", u"2024-2025"},
        {D24(9, 1), 0, u"Da 01/09/2024", u"Da 01/09/2024", u"Da 01/09/2024", u"Da 01/09/2024",
         u"S 01/09/2024-30/12/1899", u"2024"},
        {0, D24(4, 30), u"Fino a 30/04/2024", u"Fino a 30/04/2024", u"Fino a 30/04/2024", u"Fino a 30/04/2024",
         u"S 30/12/1899-30/04/2024", u"2024"},
        {0, 0, u"Stagione non limitata", u"Date non specificate", u"Date non specificate", u"Date non specificate",
         u"S 30/12/1899-30/12/1899", u""},
    };
    // The lengths count both ends: 1 December to 31 January is 31 + 31 = 62 days, and a season of
    // a single day has 1.
    for (const TextCase& c : cases) {
        const auto s = Stagione(u"{S}"_s, u"S"_s, c.da, c.a);
        // Checked below like the other texts, and also used as the label of a failure because it
        // names the dates of the case.
        const QString what = s->GetDisplayText_Nome_Codice_DaA();
        EXPECT_EQ(s->DataDaA_ToDisplayText(true), QString::fromUtf16(c.conIntestazione)) << what.toStdString();
        EXPECT_EQ(s->DataDaA_ToDisplayText(false), QString::fromUtf16(c.senzaIntestazione)) << what.toStdString();
        EXPECT_EQ(s->DataDaA_SHORT_ToDisplayText(true), QString::fromUtf16(c.shortConGG)) << what.toStdString();
        EXPECT_EQ(s->DataDaA_SHORT_ToDisplayText(false), QString::fromUtf16(c.shortSenzaGG)) << what.toStdString();
        EXPECT_EQ(what, QString::fromUtf16(c.nomeDaA));
        EXPECT_EQ(s->GetAnno_AsText(), QString::fromUtf16(c.anno)) << what.toStdString();
    }
    const auto senzaNome = Stagione(u"{S}"_s, QString(), D24(7, 1), D24(7, 2));
    senzaNome->SetCodice(u"COD"_s);  // the code is not part of it
    EXPECT_EQ(senzaNome->GetDisplayText_Nome_Codice_DaA(), u"01/07/2024-02/07/2024"_s);
}

TEST(Stagione, NumberOfDaysNeedsBothDates) {
    int32_t gg = -1;
    EXPECT_TRUE(Stagione(u"{S}"_s, u"S"_s, D24(6, 1), D24(9, 15))->GetNumeroDiGiorni(gg));
    // 30 days of June, 31 of July, 31 of August and 15 of September make 107.
    EXPECT_EQ(gg, 107);
    // The start at noon lies half a day after the end at midnight. Taking whole days first gives 1
    // and not a number below it.
    EXPECT_TRUE(Stagione(u"{S}"_s, u"S"_s, D24(6, 1) + kNoon, D24(6, 1))->GetNumeroDiGiorni(gg));
    EXPECT_EQ(gg, 1);
    // On failure the output is set to 0, so the 1 left by the call before does not remain.
    EXPECT_FALSE(Stagione(u"{S}"_s, u"S"_s, D24(6, 1), 0)->GetNumeroDiGiorni(gg));
    EXPECT_EQ(gg, 0);
}

// ---- Ids, copies and new seasons ------------------------------------------------------------

TEST(Stagione, PrimaryKeyIsCreatedOnlyWhenMissing) {
    const struct {
        const char16_t* id;
        bool created;
    } cases[] = {
        {u"", true},   {u"{00000000-0000-0000-0000-000000000000}", true},
        {u"0", true},  {u"{A3648596-140F-4205-8CA2-59EC4379D963}", false},
        {u"x", false},
    };
    // A present id is never replaced, even when it is not a GUID: "x" stays as it is, while "0"
    // counts as missing.
    for (const auto& c : cases) {
        TStagione s;
        s.SetStagioneId(QString::fromUtf16(c.id));
        EXPECT_EQ(s.CreaPrimaryKey_SeNecessario(), c.created) << QString::fromUtf16(c.id).toStdString();
        if (c.created) {
            // 36 characters of the GUID plus the two braces.
            EXPECT_EQ(s.StagioneId().size(), 38);
        } else {
            EXPECT_EQ(s.StagioneId(), QString::fromUtf16(c.id));
        }
    }
}

TEST(Stagione, CopyForAddIsNamedCopiaDiWithANewId) {
    // The name gets a prefix and the id is new; code, dates and colour are carried over unchanged.
    auto alta = Stagione(u"{A}"_s, u"Alta stagione"_s, D24(8, 1), D24(8, 31), 0xFFFF0000u);
    alta->SetCodice(u"AS"_s);
    const auto copy = alta->CreaCopiaPerAggiungi(nullptr, alta.get());
    // The method returns the base model type, so the cast is needed to read the season's fields,
    // and it also checks the class of the copy.
    const auto* s = dynamic_cast<const TStagione*>(copy.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nome(), u"COPIA DIAlta stagione"_s);
    EXPECT_NE(s->StagioneId(), u"{A}"_s);
    EXPECT_EQ(s->StagioneId().size(), 38);
    EXPECT_EQ(s->Codice(), u"AS"_s);
    EXPECT_EQ(s->DataDa(), D24(8, 1));
    EXPECT_EQ(s->DataA(), D24(8, 31));
    EXPECT_EQ(s->Colore(), 0xFFFF0000u);
}

// A model that is not a season. Its methods return nothing useful because the test below needs
// only its type.
class TAltroModello : public TModel_Base {
public:
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base*, const TModel_Base*) const override {
        return nullptr;
    }
    QString GetModelId() const override { return QString(); }
};

// The source is taken by base type, so the wrong class shows up only at run time. It must raise
// rather than give an empty season.
TEST(Stagione, CopyForAddRefusesAnotherModelClass) {
    const TStagione s;
    const TAltroModello other;
    EXPECT_EQ(ExceptionMessage([&] { (void)s.CreaCopiaPerAggiungi(nullptr, &other); }), u"Invalid class typecast"_s);
}

TEST(Stagione, DeepCopyTakesThePictureOrDropsIt) {
    auto source = Stagione(u"{A}"_s, u"Alta"_s, D24(8, 1), D24(8, 31));
    source->SetImageName(u"[Documents]/x.png"_s);
    // Gives the source a decoded picture in memory; the file named above is not needed for the
    // copy.
    source->SetBackgroundBitmapAsBytes(Calvexa_Stagioni_Test_PngBytes());
    const auto clone = source->DeepClone();
    EXPECT_EQ(clone->StagioneId(), u"{A}"_s);
    EXPECT_EQ(clone->ImageName(), u"[Documents]/x.png"_s);
    ASSERT_TRUE(clone->BitmapEsiste());
    ASSERT_NE(clone->Bitmap(), nullptr);
    EXPECT_EQ(clone->Bitmap()->size(), QSize(4, 3));

    const auto plain = Stagione(u"{B}"_s, u"Bassa"_s, D24(5, 1), D24(6, 30));
    // Copies over a season that already has a picture. The old one must go, or Bassa would show
    // the image of Alta.
    clone->DeepCopyFrom(plain.get());
    EXPECT_EQ(clone->Nome(), u"Bassa"_s);
    EXPECT_FALSE(clone->BitmapEsiste());
    EXPECT_EQ(clone->Bitmap(), nullptr);
}

TEST(Stagione, MissingPictureFileGivesNoBitmap) {
    auto logger = std::make_shared<TRecordingLogger>();
    // The logger is shared by the whole program and not owned by the season, so it is set back to
    // null before the test ends; later tests would otherwise write into this one.
    SetModelBitmapLogger(logger);
    auto s = Stagione(u"{A}"_s, u"Alta"_s, D24(8, 1), D24(8, 31));
    s->SetImageName(u"/nonexistent/folder/sta_x.png"_s);
    // A file that cannot be loaded gives false and leaves the season without a bitmap. It does not
    // throw, and the attempt is recorded in the log.
    EXPECT_FALSE(s->CaricaBitmap());
    EXPECT_EQ(s->Bitmap(), nullptr);
    EXPECT_FALSE(s->BitmapEsiste());
    EXPECT_TRUE(s->GetBackgroundBitmapAsBytes().isEmpty());
    SetModelBitmapLogger(nullptr);
    EXPECT_TRUE(logger->Lines.contains(u"[GetOrLoadModelBitmap] Image: \"/nonexistent/folder/sta_x.png\"."_s));
}

TEST(Stagione, PictureFileNameIsInTheUsersSeasonImagesFolder) {
    // Redirects the documents folder for as long as this object lives, so it must stay in scope
    // while the path is built.
    const TTempDocumentsFolder docs;
    // The file name is "sta_" plus the id in lower case, without braces and hyphens.
    EXPECT_EQ(TStagione::GeneraNomeImmaginePerCartellaDocumenti(u"{A3648596-140F-4205-8CA2-59EC4379D963}"_s),
              docs.Season() + u"/Dati/Immagini/Stagioni/sta_a3648596140f42058ca259ec4379d963.png"_s);
}

struct PreparaCase {
    const char* what;
    TDateTime lastDa;  // 0: no last season
    TDateTime lastA;
    // The days that the new season must propose.
    TDateTime expectedDa;
    TDateTime expectedA;
};

// The proposal starts the day after the last season and has the same length, but at least two
// days. After 1 to 31 August it is 1 September to 1 October, 31 days; after the single day 20
// August it is 21 to 22 August. If that start is before today, falls in another year or cannot be
// computed, the proposal is today and tomorrow.
TEST_F(StagioniConOrologio, NewSeasonFollowsTheLastOneWhenThatStaysInThisYear) {
    const TDateTime today = D24(6, 15);
    const PreparaCase cases[] = {
        {"after a 31-day season", D24(8, 1), D24(8, 31), D24(9, 1), D24(10, 1)},
        {"after a one-day season", D24(8, 20), D24(8, 20), D24(8, 21), D24(8, 22)},
        {"after a two-day season", D24(8, 20), D24(8, 21), D24(8, 22), D24(8, 23)},
        {"candidate today", D24(6, 1), D24(6, 14), D24(6, 15), D24(6, 28)},
        {"candidate already past", D24(5, 1), D24(5, 31), today, today + 1},
        {"candidate next year", D24(12, 1), D24(12, 31), today, today + 1},
        {"last season open-ended", D24(9, 1), 0, today, today + 1},
        {"no season", 0, 0, today, today + 1},
    };
    for (const PreparaCase& c : cases) {
        TStagioni list;
        // An earlier season that must not be followed. With it in the list, the cases show that
        // the last season counts and not the first.
        ASSERT_TRUE(list.Add(Stagione(u"{E}"_s, u"Prima"_s, D24(5, 1), D24(5, 10))));
        if (c.lastDa > 0) {
            ASSERT_TRUE(list.Add(Stagione(u"{L}"_s, u"Ultima"_s, c.lastDa, c.lastA)));
        } else {
            // The case without seasons has to remove the one added above as well.
            list.Clear();
        }
        TStagione s;
        // Old values stand in the fields on purpose: preparing a season must clear them, not only
        // fill in the dates.
        s.SetNome(u"old"_s);
        s.SetCodice(u"old"_s);
        s.SetDescrizione(u"old"_s);
        s.SetImageName(u"old.png"_s);
        s.PreparaPerAggiungi(&list);
        EXPECT_EQ(s.DataDa(), c.expectedDa) << c.what;
        EXPECT_EQ(s.DataA(), c.expectedA) << c.what;
        EXPECT_EQ(s.Colore(), 0xFFFFA500u) << c.what;
        EXPECT_EQ(s.StagioneId().size(), 38) << c.what;
        EXPECT_TRUE(s.Nome().isEmpty() && s.Codice().isEmpty() && s.Descrizione().isEmpty() && s.ImageName().isEmpty())
            << c.what;
    }
}

TEST_F(StagioniConOrologio, NewSeasonWithoutListFollowsTheApplicationSeasons) {
    const auto progetto = Progetto();
    TStagione s;
    // A null list means the seasons of the application. None are set yet, so the proposal falls
    // back to today.
    s.PreparaPerAggiungi(nullptr);
    EXPECT_EQ(s.DataDa(), D24(6, 15));  // no application seasons yet
    // The application refers to this same list, so the deletion further down changes what the next
    // proposal follows.
    SetApplicationSeasons(progetto.get());
    // The last season (by start) is the open-ended "Coda": its day after is no later day.
    s.PreparaPerAggiungi(nullptr);
    EXPECT_EQ(s.DataDa(), D24(6, 15));
    (void)progetto->Delete(u"{C}"_s);
    // A season created through the list comes already prepared; no separate call is needed.
    const auto fresh = progetto->CreateModel();
    const auto* created = dynamic_cast<const TStagione*>(fresh.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->DataDa(), D24(9, 1));  // after "Alta", 10 - 31 August (22 days)
    EXPECT_EQ(created->DataA(), D24(9, 22));
    // With no source to copy, the result is a new prepared season with the same proposed start.
    const auto viaCopy = s.CreaCopiaPerAggiungi(nullptr, nullptr);
    EXPECT_EQ(dynamic_cast<const TStagione*>(viaCopy.get())->DataDa(), D24(9, 1));
}

// ---- Validation -----------------------------------------------------------------------------

TEST(Stagioni, NamesAreUniqueIgnoringCaseExceptForTheSeasonItself) {
    const auto progetto = Progetto();
    EXPECT_FALSE(progetto->DeterminaSeNomeUnivoco(u"alta"_s, QString()));
    // The id names the season to leave out of the check. Leaving out Bassa does not free the name
    // of Alta.
    EXPECT_FALSE(progetto->DeterminaSeNomeUnivoco(u"ALTA"_s, u"{B}"_s));
    // A season being edited may keep its own name, here also with different letter case.
    EXPECT_TRUE(progetto->DeterminaSeNomeUnivoco(u"alta"_s, u"{A}"_s));
    EXPECT_TRUE(progetto->DeterminaSeNomeUnivoco(u"Altissima"_s, QString()));
}

struct DateUniqueCase {
    const char* what;
    TDateTime da;
    TDateTime a;
    // Id of the season being edited, which is not compared with itself; empty for a new one.
    const char16_t* ignoraId;
    bool expected;
    // Text for the operator; empty when the dates are free.
    const char16_t* text;
};

// The message depends on the kind of clash: the start lies in a season, the end lies in one, or
// the range is equal to a season or encloses it. 15 June to 5 July touches both Bassa and Media,
// but the start is reported first. Ends count as used, so finishing on 1 July already clashes with
// Media.
TEST(Stagioni, DatesMustNotFallInNorContainAnotherSeason) {
    const auto progetto = Progetto();
    const DateUniqueCase cases[] = {
        {"same days as Media", D24(7, 1), D24(7, 31), u"", false,
         u"La date sono già utilizzate dalla stagione \"Media 01/07/2024-31/07/2024\"."},
        {"start inside Bassa", D24(6, 15), D24(7, 5), u"", false,
         u"La data iniziale 15/06/2024 è già utilizzata dalla stagione \"Bassa 01/05/2024-30/06/2024\"."},
        {"end inside Alta", D24(8, 1), D24(8, 15), u"", false,
         u"La data finale 15/08/2024 è già utilizzata dalla stagione \"Alta 10/08/2024-31/08/2024\"."},
        {"end inside the open-ended season", D24(8, 1), D(2025, 3, 1), u"", false,
         u"La data finale 01/03/2025 è già utilizzata dalla stagione \"Coda 01/09/2024-30/12/1899\"."},
        {"inside the gap", D24(8, 1), D24(8, 9), u"", true, u""},
        {"around two seasons: the first one held is named", D24(4, 1), D24(8, 9), u"", false,
         u"La date sono già utilizzate dalla stagione \"Bassa 01/05/2024-30/06/2024\"."},
        {"around Media, Bassa being edited", D24(5, 2), D24(8, 9), u"{B}", false,
         u"La date sono già utilizzate dalla stagione \"Media 01/07/2024-31/07/2024\"."},
        {"around Media, against itself", D24(6, 30) + 1, D24(8, 9), u"{M}", true, u""},
        {"touching Media's first day from before", D24(4, 1), D24(7, 1), u"{B}", false,
         u"La data finale 01/07/2024 è già utilizzata dalla stagione \"Media 01/07/2024-31/07/2024\"."},
        {"Media against itself", D24(7, 1), D24(7, 31), u"{M}", true, u""},
        {"Media moved by a day, against itself", D24(7, 2), D24(8, 1), u"{M}", true, u""},
    };
    for (const DateUniqueCase& c : cases) {
        // The old text must be replaced also on success, so that no earlier message stays visible.
        QString text = u"stale"_s;
        EXPECT_EQ(progetto->DeterminaSeDateUnivoche(c.da, c.a, QString::fromUtf16(c.ignoraId), text), c.expected)
            << c.what;
        EXPECT_EQ(text, QString::fromUtf16(c.text)) << c.what;
    }
}

// ---- Whole season, current season year, demo seasons ----------------------------------------

TEST_F(StagioniConOrologio, MinMaxSkipsOpenSeasonsAndOtherYears) {
    auto progetto = Progetto();
    TDateTime start = -1;
    TDateTime end = -1;
    // With true, only seasons lying in the current year count. They also need both dates, since an
    // open side gives no limit to compare.
    EXPECT_TRUE(progetto->FindMinMax_InTuttiIGruppi(true, start, end));
    EXPECT_EQ(start, D24(5, 1));
    EXPECT_EQ(end, D24(8, 31));  // "Coda" has no end: skipped
    ASSERT_TRUE(progetto->Add(Stagione(u"{N}"_s, u"Next"_s, D24(12, 20), D(2025, 1, 6))));
    EXPECT_TRUE(progetto->FindMinMax_InTuttiIGruppi(true, start, end));
    EXPECT_EQ(end, D24(8, 31));  // ends in another year
    // With false the year is not considered, so the season that ends on 6 January 2025 now sets
    // the maximum.
    EXPECT_TRUE(progetto->FindMinMax_InTuttiIGruppi(false, start, end));
    EXPECT_EQ(end, D(2025, 1, 6));
    SetToday(D(2025, 6, 15));
    // In 2025 nothing qualifies: "Next" ends in that year but starts in 2024. Both outputs are set
    // to 0, so the dates of the call before do not survive.
    EXPECT_FALSE(progetto->FindMinMax_InTuttiIGruppi(true, start, end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST_F(StagioniConOrologio, DemoSeasonsOfTheSeasonYear) {
    const auto demo = TDatiDemo_Stagioni::CreaStagioniDEMO();
    ASSERT_EQ(demo->Count(), 4);
    // Filling the list marks nothing as changed, so fresh demo data does not look like an edit
    // waiting to be saved.
    EXPECT_FALSE(demo->Modificato());
    // Asks for the order in which they were added, because the table below is compared by
    // position.
    const QList<TStagione*> items = demo->ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO);
    const struct {
        const char16_t* nome;
        TDateTime da;
        TDateTime a;
        uint32_t colore;
    } expected[] = {
        {u"Bassa stagione", D24(5, 1), D24(6, 30), 0xFF90EE90u},
        {u"Media stagione", D24(7, 1), D24(7, 31), 0xFFFFA500u},
        {u"Alta stagione", D24(8, 1), D24(8, 31), 0xFFFF0000u},
        {u"Bassa stagione (settembre)", D24(9, 1), D24(9, 15), 0xFF0000FFu},
    };
    QSet<QString> ids;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i]->Nome(), QString::fromUtf16(expected[i].nome));
        EXPECT_EQ(items[i]->DataDa(), expected[i].da);
        EXPECT_EQ(items[i]->DataA(), expected[i].a);
        EXPECT_EQ(items[i]->Colore(), expected[i].colore);
        EXPECT_TRUE(items[i]->Codice().isEmpty() && items[i]->Descrizione().isEmpty() &&
                    items[i]->ImageName().isEmpty());
        ids.insert(items[i]->StagioneId());
    }
    // The set drops duplicates, so 4 means that no two demo seasons share an id.
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ(demo->DeterminaStagionePerLaData(D24(9, 15))->Nome(), u"Bassa stagione (settembre)"_s);
    EXPECT_EQ(demo->DeterminaStagionePerLaData(D24(9, 16)), nullptr);

    TDateTime start = 0;
    TDateTime end = 0;
    EXPECT_TRUE(demo->FindMinMax_InTuttiIGruppi(true, start, end));
    EXPECT_EQ(start, D24(5, 1));
    EXPECT_EQ(end, D24(9, 15));
    // 138 days from 1 May end on 15 September: 31 + 30 + 31 + 31 + 15. The noon start makes no
    // difference.
    EXPECT_TRUE(demo->IsTuttaLaStagione_DataDa_GG(D24(5, 1) + kNoon, 138));
    EXPECT_FALSE(demo->IsTuttaLaStagione_DataDa_GG(D24(5, 1), 137));
    // 137 days from 2 May end on the right day, but the start must match too.
    EXPECT_FALSE(demo->IsTuttaLaStagione_DataDa_GG(D24(5, 2), 137));
}

TEST_F(StagioniConOrologio, FromOctoberTheDemoSeasonsAreNextYears) {
    // The last day on which the season year is still the current one; from 1 October it is the
    // next.
    SetToday(D24(9, 30));
    EXPECT_EQ(TCurrentSeasonHelper::GetCurrentOrNextSeason(), 2024);
    SetToday(D24(10, 1));
    EXPECT_EQ(TCurrentSeasonHelper::GetCurrentOrNextSeason(), 2025);
    const auto demo = TDatiDemo_Stagioni::CreaStagioniDEMO();
    EXPECT_EQ(demo->ToArray2(OrderBy::Stagioni_OrderBy_NON_SPECIFICATO)[0]->DataDa(), D(2025, 5, 1));
    TDateTime start = 0;
    TDateTime end = 0;
    // Today is still in 2024 while the demo seasons lie in 2025, so the search limited to this
    // year finds nothing. For the same reason the right start and length are not recognised as the
    // whole season below.
    EXPECT_FALSE(demo->FindMinMax_InTuttiIGruppi(true, start, end));
    EXPECT_FALSE(demo->IsTuttaLaStagione_DataDa_GG(D(2025, 5, 1), 138));
}

TEST_F(StagioniConOrologio, DefaultFullSeasonIsJuneFirstToSeptemberFifteenth) {
    TDateTime start = 0;
    TDateTime end = 0;
    // The year is passed in and need not be that of the clock; the call without a year, further
    // down, uses 2024 from the fixed clock.
    TCurrentSeasonHelper::GetDefaltFullSeason(2026, start, end);
    EXPECT_EQ(start, D(2026, 6, 1));
    EXPECT_EQ(end, D(2026, 9, 15));
    TCurrentSeasonHelper::GetThisYearDefaltFullSeason(start, end);
    EXPECT_EQ(start, D24(6, 1));
    EXPECT_EQ(end, D24(9, 15));
    // A year of 0 or below is refused with a message that carries the number.
    EXPECT_EQ(ExceptionMessage([&] { TCurrentSeasonHelper::GetDefaltFullSeason(0, start, end); }),
              u"Argument is null: Year (0)."_s);
    EXPECT_EQ(ExceptionMessage([&] { TCurrentSeasonHelper::GetDefaltFullSeason(-3, start, end); }),
              u"Argument is null: Year (-3)."_s);
}

// ---- Record ids -----------------------------------------------------------------------------

TEST(PrimaryKeyHelper, NewIdsAreDistinctBracedUpperCaseGuids) {
    // Groups of 8, 4, 4, 4 and 12 hexadecimal digits in braces. The anchors refuse extra
    // characters, and lower-case letters do not match.
    const QRegularExpression form(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString id = TPrimaryKeyHelper::NewPK_GUID_String();
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    // A repeated id would be stored once and make the set smaller than the 50 created.
    EXPECT_EQ(seen.size(), 50);
}

}  // namespace
