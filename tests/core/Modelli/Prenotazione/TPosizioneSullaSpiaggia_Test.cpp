/*
 * Checks how the beach spots of a booking cover days, and how a list of them is numbered, counted,
 * sorted, merged into runs, moved to another year and written as short text. Most tests fill the
 * fixture's list through one helper and then question either a single spot or the whole list. Two
 * things decide whether a spot counts: the state stored in it, deleted or concluded, and its dates
 * compared with the current day, which is 10 July in these tests. A date of 0 stands for no date,
 * and both ends of a stay belong to it.
 */
#include <gtest/gtest.h>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace TPosizioneSullaSpiaggia_Test_detail {
using namespace prenotazione_test;

using St = TPosizioneNellaPO_StatoEnum;
using Temp = TPosizioneNellaPO_StatoTemporale_Enum;

class PostiPrenotati : public PrenotazioneTest {
protected:
    TElencoDi_PosizioneSullaSpiaggia FList;
    // Hands the spot over to the list and returns a plain pointer to it, valid as long as the list
    // holds the spot. Taking back() relies on Add appending at the end.
    TPosizioneSullaSpiaggia* Aggiungi(const char16_t* a_cella, TDateTime a_da, TDateTime a_a) {
        FList.Add(Posto(a_cella, a_da, a_a));
        return FList.List().back().get();
    }
};

// The two questions treat missing dates in opposite ways: a spot without dates contains whatever
// single day is asked for, but overlaps no period, not even one without bounds.
TEST_F(PostiPrenotati, SpotWithoutDatesCoversEveryDayButNoPeriod) {
    TPosizioneSullaSpiaggia* p = Aggiungi(u"{A1}", 0, 0);
    EXPECT_TRUE(p->ContieneData(D(1, 1, 2030)));
    EXPECT_TRUE(FList.DeterminaSeGiornoOccupato_SoloNonEliminate(false, D(8, 1)));
    EXPECT_FALSE(p->ContienePeriodo(D(7, 1), D(7, 5)));
    EXPECT_FALSE(p->ContienePeriodo(D(7, 1), 0));
    EXPECT_FALSE(p->ContienePeriodo(0, 0));
}

// A day is covered by its date alone: both ends included whatever the time of day, on a spot whose
// own dates carry a time too.
TEST_F(PostiPrenotati, ADayIsCoveredByItsDateWhateverItsTimeOfDay) {
    // The fractions are parts of a day: the spot runs from noon on 11 July to six in the morning
    // on 15 July. Comparing full values would lose the morning of the first day and the afternoon
    // of the last.
    TPosizioneSullaSpiaggia* p = Aggiungi(u"{A1}", D(7, 11) + 0.5, D(7, 15) + 0.25);
    const struct {
        const char* Nome;
        TDateTime Giorno;
        bool Coperto;
    } casi[] = {
        {"the first day at midnight", D(7, 11), true},
        {"the first day in the morning", D(7, 11) + 0.25, true},
        {"the first day in the afternoon", D(7, 11) + 0.5, true},
        {"a day between", D(7, 13) + 0.75, true},
        {"the last day at midnight", D(7, 15), true},
        {"the last day in the afternoon", D(7, 15) + 0.5, true},
        {"the last day at its last minute", D(7, 15) + 0.9999, true},
        {"the day before, late", D(7, 10) + 0.99, false},
        {"the day after at midnight", D(7, 16), false},
        {"the day after in the afternoon", D(7, 16) + 0.5, false},
    };
    // The case name is added to the message, because the line number is the same for the whole
    // table.
    for (const auto& c : casi) EXPECT_EQ(p->ContieneData(c.Giorno), c.Coperto) << c.Nome;
    // A one-day spot, morning or afternoon of that day.
    TPosizioneSullaSpiaggia* uno = Aggiungi(u"{A2}", D(8, 1), D(8, 1));
    EXPECT_TRUE(uno->ContieneData(D(8, 1) + 0.5));
    EXPECT_TRUE(uno->ContieneData(D(8, 1) + 0.1));
    EXPECT_FALSE(uno->ContieneData(D(8, 2) + 0.1));
    EXPECT_FALSE(uno->ContieneData(D(7, 31) + 0.9));
}

// With two bounds one shared day is enough: 1 to 11 July meets the spot on its first day, 1 to 10
// July does not. With a single bound, first or second, only that day is looked at.
TEST_F(PostiPrenotati, PeriodWithOneBoundIsContainmentOfThatDayAndWithTwoAnOverlap) {
    TPosizioneSullaSpiaggia* p = Aggiungi(u"{A1}", D(7, 11), D(7, 15));
    EXPECT_TRUE(p->ContienePeriodo(D(7, 1), D(7, 11)));
    EXPECT_FALSE(p->ContienePeriodo(D(7, 1), D(7, 10)));
    EXPECT_TRUE(p->ContienePeriodo(D(7, 12), 0));
    EXPECT_FALSE(p->ContienePeriodo(D(7, 16), 0));
    EXPECT_TRUE(p->ContienePeriodo(0, D(7, 15)));
    EXPECT_FALSE(p->ContienePeriodo(0, D(7, 10)));
    // Deletion outranks the dates: 1 to 20 July would overlap the spot completely, and the answer
    // is still no.
    p->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
    EXPECT_FALSE(p->ContienePeriodo(D(7, 1), D(7, 20)));
}

// Being concluded can follow from the dates alone: the spot ended on 9 July while its stored state
// is untouched. A spot whose last day is today is still in progress, and one without a last day
// does not conclude.
TEST_F(PostiPrenotati, SpotEndingYesterdayCountsAsConcludedWhileStillActive) {
    TPosizioneSullaSpiaggia* p = Aggiungi(u"{A1}", D(7, 1), D(7, 9));
    EXPECT_EQ(p->Stato, St::pnpo_s_NonSpecificato);
    EXPECT_TRUE(p->IsEliminato_o_Concluso_Controlla());
    EXPECT_EQ(p->GetTemporalState(), Temp::pss_st_Terminato);
    TPosizioneSullaSpiaggia* today = Aggiungi(u"{A1}", D(7, 10), D(7, 10));
    EXPECT_FALSE(today->IsEliminato_o_Concluso_Controlla());
    EXPECT_EQ(today->GetTemporalState(), Temp::pss_st_InCorso);
    EXPECT_EQ(Aggiungi(u"{A1}", D(7, 11), D(7, 12))->GetTemporalState(), Temp::pss_st_Futuro);
    EXPECT_FALSE(Aggiungi(u"{A1}", D(7, 1), 0)->IsEliminato_o_Concluso_Controlla());
    TPosizioneSullaSpiaggia* deleted = Aggiungi(u"{A1}", D(7, 11), D(7, 12));
    deleted->SetDelete(TBooking_Spot_DeleteReason::bsdr_Spostamento, 2);
    // The dates are in the future, but deletion takes precedence in the temporal state. SetDelete
    // also records the reason and the current time.
    EXPECT_EQ(deleted->GetTemporalState(), Temp::pss_st_Eliminato);
    EXPECT_EQ(deleted->DeleteReason, TBooking_Spot_DeleteReason::bsdr_Spostamento);
    EXPECT_EQ(deleted->DeletedDate, kNow);
}

// A number brought along is kept even if it is already in use, so two spots may share one. The
// third spot gets the highest number plus one, which is 2, and the null pointer is ignored.
TEST_F(PostiPrenotati, AddNumbersOnlySpotsWithoutANumber) {
    Aggiungi(u"{A1}", D(7, 1), D(7, 2));
    auto p = Posto(u"{A2}", D(7, 1), D(7, 2));
    p->NumeroProgressivo = 1;
    FList.Add(std::move(p));
    Aggiungi(u"{A3}", D(7, 1), D(7, 2));
    FList.Add(nullptr);
    EXPECT_EQ(FList.List()[0]->NumeroProgressivo, 1);
    EXPECT_EQ(FList.List()[1]->NumeroProgressivo, 1);
    EXPECT_EQ(FList.List()[2]->NumeroProgressivo, 2);
    EXPECT_EQ(FList.Count(true), 3);
}

TEST_F(PostiPrenotati, DaySumsCountCalendarDays) {
    // From 1 June at 10:00 to 3 June at 09:00 the spot is on the beach three days.
    Aggiungi(u"{A1}", DT(6, 1, 10, 0), DT(6, 3, 9, 0));
    EXPECT_EQ(FList.SommaGG(true, false), 3);
    EXPECT_EQ(FList.SumUniqueDays(true), 3);
    Aggiungi(u"{A2}", D(6, 2), D(6, 4));
    EXPECT_EQ(FList.SommaGG(true, false), 6);
    // The second argument counts a day shared by several spots once: 1 to 3 June and 2 to 4 June
    // are 3 + 3 = 6 days in sum, but only 4 different ones.
    EXPECT_EQ(FList.SommaGG(true, true), 4);
    // Both ended before today: left out unless asked.
    EXPECT_EQ(FList.SommaGG(false, false), 0);
    // Counts are kept by calendar day, so the two times on 5 July fall under one key and 6 July
    // adds the second.
    TDict_Date_Count days;
    days.DateInc(DT(7, 5, 10, 0));
    days.DateInc(DT(7, 5, 18, 0));
    days.DateInc(D(7, 6));
    EXPECT_EQ(days.GetUniqueDaysCount(), 2);
}

// Compares the number of distinct days with results worked out by hand, through both SumUniqueDays
// and SommaGG, which have to agree when the latter is asked for different days only.
TEST_F(PostiPrenotati, UniqueDaysAreTheDaysOfTheRangesUnion) {
    struct TRange {
        int Da, A;  // July days, 0: no date
    };
    struct TCaso {
        const char* Nome;
        std::vector<TRange> Posti;
        int Giorni;
    };
    // Turns a plain day number into a July date and 0 into a missing date, so that the table stays
    // readable.
    const auto luglio = [](int a_giorno) { return a_giorno == 0 ? TDateTime(0) : D(7, a_giorno); };
    // The ranges are partly unsorted, so the result may not depend on their order. In the last
    // case the ranges from 1 to 16 join into 16 days, and 20 to 25 with 24 to 30 into 11, which
    // makes 27. With only one end set, that end is the single day: 4 July adds nothing to 4 to 6
    // July.
    const std::vector<TCaso> casi = {
        {"none", {}, 0},
        {"one range", {{3, 9}}, 7},
        {"overlapping", {{1, 5}, {3, 8}}, 8},
        {"adjacent", {{6, 8}, {1, 5}}, 8},
        {"with a gap", {{1, 5}, {7, 8}}, 7},
        {"contained", {{1, 10}, {3, 4}, {10, 10}}, 10},
        {"reversed dates are no day", {{5, 3}}, 0},
        {"reversed beside another", {{5, 3}, {1, 2}}, 2},
        {"one end set is that day", {{0, 4}}, 1},
        {"one end beside a range", {{4, 0}, {4, 6}}, 3},
        {"no dates are no day", {{0, 0}, {2, 2}}, 1},
        {"many single days", {{19, 19}, {1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}, {17, 17}, {2, 2}}, 11},
        {"many ranges merging", {{20, 25}, {1, 2}, {2, 4}, {4, 6}, {6, 8}, {8, 10}, {10, 12}, {12, 14}, {14, 16}, {24, 30}}, 27},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TElencoDi_PosizioneSullaSpiaggia lista;
        for (const TRange& r : c.Posti) lista.Add(prenotazione_test::Posto(u"{A1}", luglio(r.Da), luglio(r.A)));
        EXPECT_EQ(lista.SumUniqueDays(true), c.Giorni);
        EXPECT_EQ(lista.SommaGG(true, true), c.Giorni);
        // A deleted spot adds no day.
        lista.Add(prenotazione_test::Posto(u"{A2}", luglio(1), luglio(31)));
        // The deleted spot spans all of July, so counting it by mistake would raise the result to
        // 31 in every case.
        lista.List().back()->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
        EXPECT_EQ(lista.SumUniqueDays(true), c.Giorni);
    }
}

// From 4 to 10 July are 7 days, both ends included. The second {A1} spot starts on 12 July and
// does not contain the observed day, so it adds nothing; on 11 July no {A1} spot is present and
// the sum is 0.
TEST_F(PostiPrenotati, DaysFromTheObservedStartCountOnlyTheSpotsHoldingIt) {
    Aggiungi(u"{A1}", D(7, 1), D(7, 10));
    Aggiungi(u"{A1}", D(7, 12), D(7, 14));
    Aggiungi(u"{A2}", D(7, 1), D(7, 10));
    EXPECT_EQ(FList.SommaGG_APartireDa_SoloCellaId(D(7, 4), u"{A1}"_s), 7);
    EXPECT_EQ(FList.SommaGG_APartireDa_SoloCellaId(D(7, 11), u"{A1}"_s), 0);
}

// The undated spot is counted but does not affect the limits, where its 0 would otherwise become
// the minimum. The deleted spot, which starts first on 2 July, is neither counted nor considered.
TEST_F(PostiPrenotati, DatesOfTheListSkipDeletedSpots) {
    Aggiungi(u"{A1}", D(7, 5), D(7, 8));
    Aggiungi(u"{A2}", D(7, 2), D(7, 6))->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
    Aggiungi(u"{A3}", D(7, 3), D(7, 12));
    Aggiungi(u"{A3}", 0, 0);
    int32_t n = 0;
    TDateTime min = 0, max = 0;
    FList.GetDates(n, min, max);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(min, D(7, 3));
    EXPECT_EQ(max, D(7, 12));
}

// Both ends move by the same one year, so the end in January 2025 becomes January 2026 and does
// not fall before the start. The stored conclusion is cleared, because the stay now lies in a new
// season.
TEST_F(PostiPrenotati, YearChangeKeepsTheLengthOfAStayAcrossNewYear) {
    Aggiungi(u"{A1}", D(12, 20, 2024), D(1, 5, 2025))->Stato = St::pnpo_s_Conclusa;
    ASSERT_TRUE(FList.CambiaAnno(2024, 2025));
    EXPECT_EQ(FList.List()[0]->DataDa, D(12, 20, 2025));
    EXPECT_EQ(FList.List()[0]->DataA, D(1, 5, 2026));
    EXPECT_EQ(FList.List()[0]->Stato, St::pnpo_s_NonSpecificato);
}

// 29 February 2024 has no counterpart in 2025. The change is all or nothing: the first spot could
// be moved, yet it keeps both its dates and its concluded state.
TEST_F(PostiPrenotati, YearChangeThatMeetsTheTwentyNinthOfFebruaryChangesNothing) {
    Aggiungi(u"{A1}", D(7, 1, 2024), D(7, 5, 2024))->Stato = St::pnpo_s_Conclusa;
    Aggiungi(u"{A2}", D(2, 29, 2024), D(3, 2, 2024));
    EXPECT_FALSE(FList.CambiaAnno(2024, 2025));
    EXPECT_EQ(FList.List()[0]->DataDa, D(7, 1, 2024));
    EXPECT_EQ(FList.List()[0]->Stato, St::pnpo_s_Conclusa);
    EXPECT_EQ(FList.List()[1]->DataDa, D(2, 29, 2024));
}

TEST_F(PostiPrenotati, CellIdsAndCountsTellDeletedAndConcludedSpotsApart) {
    Aggiungi(u"{A1}", D(7, 10), D(7, 12));
    Aggiungi(u"{a1}", D(7, 13), D(7, 14));
    Aggiungi(u"{A2}", D(7, 10), D(7, 12))->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
    Aggiungi(u"{A3}", D(7, 10), D(7, 12))->Stato = St::pnpo_s_Conclusa;
    // With the first argument false, {a1} is taken as a repeat of {A1}; with true both are listed.
    // The second argument adds the deleted {A2} and the concluded {A3}.
    EXPECT_EQ(FList.To_CellaId_Array(false, false), QStringList{u"{A1}"_s});
    EXPECT_EQ(FList.To_CellaId_Array(true, false), (QStringList{u"{A1}"_s, u"{a1}"_s}));
    EXPECT_EQ(FList.To_CellaId_Array(false, true), (QStringList{u"{A1}"_s, u"{A2}"_s, u"{A3}"_s}));
    EXPECT_EQ(FList.GetNumeroDiCelle_NonEliminate_e_NonConcluse(false), 3);
    EXPECT_EQ(FList.GetNumeroDiCelle_NonEliminate_e_NonConcluse(true), 2);
    // With true, neither a deleted nor a concluded spot counts as present, although both are still
    // in the list.
    EXPECT_TRUE(FList.Exist(u"{A1}"_s, true));
    EXPECT_FALSE(FList.Exist(u"{A2}"_s, true));
    EXPECT_FALSE(FList.Exist(u"{A3}"_s, true));
    EXPECT_TRUE(FList.SpiaggiaExist(u"{S1}"_s));
    EXPECT_EQ(FList.Find_CellaId_NonEliminata(u"{A2}"_s), nullptr);
    EXPECT_EQ(FList.To_SpiaggiaId_Array(nullptr), QStringList{u"{S1}"_s});
    // Only the deleted {A2} is removed; the concluded {A3} stays, so three of the four spots
    // remain.
    FList.RimuoviCelleEliminate();
    EXPECT_EQ(FList.Count(true), 3);
}

// When the spot does not carry its beach, the topology supplies it from the cell. Without a
// topology the spot is skipped, so the result is an empty list and not a list with an empty id.
TEST_F(PostiPrenotati, BeachOfASpotComesFromTheTopologyWhenNotStored) {
    Aggiungi(u"{A1}", D(7, 10), D(7, 12))->SpiaggiaId.clear();
    EXPECT_EQ(FList.To_SpiaggiaId_Array(TCalvexa::Instance().GetTopologia()), QStringList{u"{S1}"_s});
    EXPECT_TRUE(FList.To_SpiaggiaId_Array(nullptr).isEmpty());
}

// The stay from 1 July comes first and the one ending on 6 July second. The other four share both
// dates and are ordered by label, with the two unknown spots ahead.
TEST_F(PostiPrenotati, SortIsByFirstDayThenLastDayThenLabelAndStable) {
    Aggiungi(u"{A3}", D(7, 5), D(7, 9));
    Aggiungi(u"{A1}", D(7, 5), D(7, 9));
    Aggiungi(u"{A2}", D(7, 5), D(7, 6));
    Aggiungi(u"{A1}", D(7, 1), D(7, 20));
    Aggiungi(u"{ZZ}", D(7, 5), D(7, 9));
    Aggiungi(u"{YY}", D(7, 5), D(7, 9));
    QList<TPosizioneSullaSpiaggia*> sorted = FList.ToArray_PerDataIniziale(true);
    QStringList ids;
    for (const auto* p : sorted) ids.append(p->CellaId);
    // Unknown spots have an empty label: they come first among equals, in list order.
    EXPECT_EQ(ids, (QStringList{u"{A1}"_s, u"{A2}"_s, u"{ZZ}"_s, u"{YY}"_s, u"{A1}"_s, u"{A3}"_s}));
    // Without the spots that ended before today.
    EXPECT_EQ(FList.ToArray_PerDataIniziale(false), QList<TPosizioneSullaSpiaggia*>{FList.List()[3].get()});
}

// Stays of one spot are joined when the next begins the day after the previous one ends: three of
// ten days become one run of 30. As it contains 10 July, its position in time is 0.
TEST_F(PostiPrenotati, RunsMergeConsecutiveSpotsOfTheSameSpot) {
    Aggiungi(u"{A1}", D(7, 1), D(7, 10));
    Aggiungi(u"{A1}", D(7, 11), D(7, 20));
    Aggiungi(u"{A1}", D(7, 21), D(7, 30));
    TElencoDi_PosizioneSullaSpiaggia_Espandi_List runs;
    runs.Add(&FList);
    ASSERT_EQ(runs.Items().size(), 1u);
    EXPECT_EQ(runs.Items()[0]->Count, 3);
    EXPECT_EQ(runs.Items()[0]->Giorni, 30);
    EXPECT_EQ(runs.Items()[0]->PosizioneTemporale, 0);
    int32_t past = 0, current = 0, future = 0;
    FList.GetNumeroDiCelleCorrentiOFuture(past, current, future);
    EXPECT_EQ(past, 0);
    // Runs are counted, not stays. Taken singly, the three would be one current and two future
    // ones.
    EXPECT_EQ(current, 1);
    EXPECT_EQ(future, 0);
}

// The stay from 11 to 20 August touches both {A1} runs and is added to each of them. They become 1
// to 20 and 11 to 30 August and are not joined, so the number of runs stays at 3.
TEST_F(PostiPrenotati, ASpotFillingTheGapExtendsBothRuns) {
    TElencoDi_PosizioneSullaSpiaggia_Espandi_List runs;
    const auto first = Posto(u"{A1}", D(8, 1), D(8, 10));
    const auto last = Posto(u"{A1}", D(8, 21), D(8, 30));
    const auto gap = Posto(u"{A1}", D(8, 11), D(8, 20));
    const auto other = Posto(u"{A2}", D(6, 1), D(6, 2));
    runs.Add(first.get());
    runs.Add(last.get());
    runs.Add(other.get());
    ASSERT_EQ(runs.Items().size(), 3u);
    runs.Add(gap.get());
    ASSERT_EQ(runs.Items().size(), 3u);
    EXPECT_EQ(runs.Items()[0]->DataOraA, D(8, 20));
    EXPECT_EQ(runs.Items()[1]->DataOraDa, D(8, 11));
    EXPECT_EQ(runs.Items()[0]->Count, 2);
    int32_t past = 0, current = 0, future = 0;
    runs.Conta(past, current, future);
    // The past run is the one of {A2} in June, and the two future ones are the August runs,
    // counted separately although they now overlap.
    EXPECT_EQ(past, 1);
    EXPECT_EQ(future, 2);
}

// The row stored in the spot wins over the one from the topology: the label shows 2 until
// FilaPerListino is set to 5. A spot unknown to the topology gives row 0 and an empty label
// instead of an error.
TEST_F(PostiPrenotati, LabelTakesTheRowFromTheTopologyWhenTheSpotHasNone) {
    TPosizioneSullaSpiaggia* p = Aggiungi(u"{A1}", D(7, 10), D(7, 12));
    TIconeArea_Insieme_Enum insieme = 0;
    EXPECT_EQ(PosizioneSullaSpiaggia_GetFila(p), 2);
    EXPECT_EQ(PosizioneSullaSpiaggia_ToLabel(p, insieme), u"Ombre A1 @2"_s);
    EXPECT_EQ(insieme, 11);
    p->FilaPerListino = 5;
    EXPECT_EQ(PosizioneSullaSpiaggia_ToLabel(p, insieme), u"Ombre A1 @5"_s);
    TPosizioneSullaSpiaggia* unknown = Aggiungi(u"{ZZ}", D(7, 10), D(7, 12));
    EXPECT_EQ(PosizioneSullaSpiaggia_GetFila(unknown), 0);
    EXPECT_TRUE(PosizioneSullaSpiaggia_ToLabel(unknown, insieme).isEmpty());
}

// The name is looked up from the cell id, so an unknown cell gives an empty name.
TEST_F(PostiPrenotati, NameIsTheSectorCodeAndNumberInTheSector) {
    EXPECT_EQ(Aggiungi(u"{A2}", D(7, 10), D(7, 12))->RisolviNome(), u"A 2"_s);
    EXPECT_TRUE(Aggiungi(u"{ZZ}", D(7, 10), D(7, 12))->RisolviNome().isEmpty());
}

// ---- short texts

TEST_F(PostiPrenotati, ShortTextWritesRemovedSpotsByRowAndColumnAndRowsOnlyWithoutABeach) {
    Aggiungi(u"{A1}", D(7, 10), D(7, 12));
    // This cell is not in the topology, so the text falls back on the row and column stored in the
    // spot and writes A.3.7.
    TPosizioneSullaSpiaggia* gone = Aggiungi(u"{GONE}", D(7, 10), D(7, 12));
    gone->Riga = 3;
    gone->Colonna = 7;
    Aggiungi(u"{A1}", D(7, 13), D(7, 14));
    EXPECT_EQ(FList.ToShortText(nullptr, false, false, false), u"A1 @2, A.3.7"_s);
    // The second argument keeps repeats: with false the second stay on {A1} is not written again.
    EXPECT_EQ(FList.ToShortText(nullptr, true, false, false), u"A1 @2, A.3.7, A1 @2"_s);
    const TSpiaggia* beach = TCalvexa::Instance().GetTopologia()->Spiagge()->Find(u"{S1}"_s);
    // With a beach given, a known spot is written by sector code and number, without its row. The
    // fallback for the unknown one stays the same.
    EXPECT_EQ(FList.ToShortText(beach, false, false, false), u"A 1, A.3.7"_s);
    TElencoDi_PosizioneSullaSpiaggia empty;
    EXPECT_TRUE(empty.ToShortText(nullptr, true, true, true).isEmpty());
}

// {A2} has no first day and therefore counts among the arrivals of 10 July. {A1} arrives twice
// that day, once in a deleted stay, but is written and counted once, so the count is 2.
TEST_F(PostiPrenotati, ArrivalsAndDeparturesOfADayIncludeDeletedSpotsAndSpotsWithoutThatDate) {
    Aggiungi(u"{A1}", D(7, 10), D(7, 12))->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
    Aggiungi(u"{A2}", 0, D(7, 11));
    Aggiungi(u"{A3}", D(7, 9), D(7, 12));
    Aggiungi(u"{A1}", D(7, 10), D(7, 15));
    int32_t count = 0;
    EXPECT_EQ(FList.ToShortText_Arrivi(D(7, 10), count), u"A 1, A 2"_s);
    EXPECT_EQ(count, 2);
    // Here the deleted stay on {A1} and the one on {A3} end on 12 July; the other {A1} stay lasts
    // until 15 July and does not contribute.
    EXPECT_EQ(FList.ToShortText_Partenze(D(7, 12), count), u"A 1, A 3"_s);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(FList.ToShortText_Partenze(D(7, 11)), u"A 2"_s);
}

TEST_F(PostiPrenotati, KindAndRowTextLeavesOutStoredConcludedSpotsUnlessAsked) {
    Aggiungi(u"{A1}", D(7, 1), D(7, 5));  // ended, still active
    Aggiungi(u"{A3}", D(7, 10), D(7, 12))->Stato = St::pnpo_s_Conclusa;
    Aggiungi(u"{A2}", D(7, 10), D(7, 12))->SetDelete(TBooking_Spot_DeleteReason::bsdr_EliminatoSuRichiestaUtente, 1);
    // What matters here is the stored state and not the dates: {A1} ended on 5 July but is listed,
    // while {A3} is left out because it is marked as concluded. The deleted {A2} is missing even
    // when concluded spots are asked for.
    EXPECT_EQ(FList.ToShortText_OmbrCodiceListino(false), u"Ombre A1 @2"_s);
    EXPECT_EQ(FList.ToShortText_OmbrCodiceListino(true), u"Ombre A1 @2, Letti A3 @1"_s);
    TPosizioneSullaSpiaggia* gone = Aggiungi(u"{GONE}", D(7, 10), D(7, 12));
    gone->Numero_RelativoAlSettore = 9;
    // This text covers the whole list, deleted and concluded spots included. For the cell unknown
    // to the topology the number stored in the spot is used, and it follows the sector code
    // without a space.
    EXPECT_EQ(FList.NumeroRelativo_ToText(), u"A 1, A 3, A 2, A9"_s);
}

}  // namespace
