/*
 * Checks what a selection of beach spots reports about free and busy days, and the runs of
 * consecutive days such reports are made of. The selection tests fill a list of bookings, wrap it
 * with a period in a small read result whose occupancy supplies the state of each spot, and ask
 * the selection for totals, dates, booking ids and runs. One of them compares a bar over thousands
 * of spots with states built one spot at a time. The last two tests need no bookings: they add
 * runs by hand and check ends, searches, clipping and sorting.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Topologia/TCellaId_SpiaggiaId_List_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace OccupazioneSelezione_Test_detail {
using namespace prenotazione_test;

using P = TSingoloGiorno_Porzione_Enum;
using K = TDataEGGConsecutivi_GGTipoEnum;

// A read result of the tests: the bookings and the period, the spot states from its occupancy.
class TStatoDiProva : public IStatoSpiaggia_PerSelezione {
public:
    // Keeps references to both arguments and builds the occupancy from the same two objects, so
    // the period and the list must outlive this object. The tests fill the list before they
    // construct it.
    TStatoDiProva(const TPeriodoDiOsservazione& a_periodo, const TElencoDi_Prenotazione& a_list)
        : FPeriodo(a_periodo), FList(a_list), FOcc(&a_periodo, &a_list, 0, QString()) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return &FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_s,
                                                                            const QString& a_ns) const override {
        // The spot's state comes from the occupancy, but the bookings are passed along from the
        // same list the occupancy was built from, so the two agree.
        return FOcc.OttieniInformazioniSuCella(a_cellaId, &FList, a_s, a_ns);
    }

private:
    const TPeriodoDiOsservazione& FPeriodo;
    const TElencoDi_Prenotazione& FList;
    TStatoOccupazioneCelle_PiuGiorni FOcc;
};

// A booking on one spot under a chosen id. The two flags say whether the first day includes the
// morning and the last day the afternoon; by default the stay covers whole days.
std::unique_ptr<TPrenotazione> Su(const QString& a_id, TDateTime a_da, TDateTime a_a, const char16_t* a_cella,
                                  bool a_mattina = true, bool a_pomeriggio = true) {
    auto b = Prenotazione(a_da, a_a, {a_cella});
    b->Id = a_id;
    // Sets the stay again with the same dates, because the half-day flags are not among the
    // arguments of the helper that made the booking.
    b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
    return b;
}

class SelezioneDiCelle : public PrenotazioneTest {};

TEST_F(SelezioneDiCelle, ASelectionIsBusyWhenAnySpotIsBusy) {
    // Five days, {A1} busy on the 2nd and 3rd; {A2} free.
    TElencoDi_Prenotazione list;
    list.Add(Su(u"B"_s, D(7, 2), D(7, 3), u"{A1}"));
    // Morning only: the 5th still has a free afternoon on {A2}, which sets apart the half-day and
    // whole-day answers below.
    list.Add(Su(u"M"_s, D(7, 5), D(7, 5), u"{A2}", true, false));
    const TPeriodoDiOsservazione_PiuGiorni cinque(D(7, 1), true, D(7, 5), true);
    const TStatoDiProva stato(cinque, list);

    TStatoPO_PiuCelle_UnGiorno vuota;
    // With no spots nothing can be busy, so all five days of the period count as free and there is
    // no first or last state.
    vuota.Crea({}, &stato, nullptr, nullptr);
    EXPECT_TRUE(vuota.GetPuoiPrenotareTuttoIlGiorno());
    EXPECT_TRUE(vuota.GetPOIds().isEmpty());
    EXPECT_EQ(vuota.GetFirst(), nullptr);
    EXPECT_EQ(vuota.GetLast(), nullptr);
    int32_t liberi = 0, occupati = 0;
    vuota.GetNumeroDiGGLiberi(liberi, occupati);
    EXPECT_EQ(liberi, 5);
    EXPECT_EQ(occupati, 0);

    TStatoPO_PiuCelle_UnGiorno sel;
    // The empty id is skipped, which leaves two spots numbered 1 and 2.
    sel.Crea({u"{A1}"_s, QString(), u"{A2}"_s}, &stato, nullptr, nullptr);
    EXPECT_EQ(sel.GetNumeroDiCelle(), 2);
    EXPECT_EQ(sel.Debug_GetCelleIds(), u"Totale celle: 2\nCella #1, {A1}\nCella #2, {A2}\n"_s);
    EXPECT_FALSE(sel.GetPuoiPrenotareTuttoIlGiorno());
    EXPECT_FALSE(sel.GetPuoiPrenotareMattina());
    EXPECT_EQ(sel.GetPOIds(), (QStringList{u"B"_s, u"M"_s}));
    EXPECT_EQ(sel.GetPOId(P::SoloMattina), (QStringList{u"B"_s, u"M"_s}));
    // M holds just a morning, so it is listed for the morning but not for the whole day.
    EXPECT_EQ(sel.GetPOId(P::TuttoIlGiorno), (QStringList{u"B"_s}));
    EXPECT_EQ(sel.DeterminaTipoCella(), 11);  // {A1} is an umbrella
    EXPECT_TRUE(sel.IsGiornoOccupato(D(7, 2)));
    EXPECT_FALSE(sel.IsGiornoOccupato(D(7, 4)));
    QString who;
    EXPECT_EQ(sel.IsGiornoOccupato_DaChi(D(7, 3), who), 1);
    EXPECT_EQ(who, u"B"_s);
    sel.GetNumeroDiGGLiberi(liberi, occupati);
    // A day is busy if one spot is busy for even half of it: the 2nd and 3rd through {A1} and the
    // 5th through {A2} make three, leaving the 1st and the 4th.
    EXPECT_EQ(liberi, 2);
    EXPECT_EQ(occupati, 3);
    sel.GetNumeroDiGGLiberi_PerLaCella(u"{A2}"_s, liberi, occupati);
    EXPECT_EQ(occupati, 1);
    EXPECT_EQ(sel.GetPrimoGiornoLibero_APartireDa_Incluso(D(7, 2)), D(7, 4));
    // Counting starts the day after the given end: the 4th is free and the 5th is busy, so 1.
    EXPECT_EQ(sel.GetNumeroDiGGLiberi_Consecutivi_DopoLaFineDellaPO(D(7, 3)), 1);
    EXPECT_EQ(sel.GetNumeroDiGGLiberi_Consecutivi_DopoLaFineDellaPO(D(7, 5)), 0);  // never beyond the period
    EXPECT_EQ(sel.GetNumeroDiGGLiberi_Consecutivi_DopoLaFineDellaPO(D(7, 9)), 0);
    EXPECT_EQ(sel.GetNumeroDiGGLiberi_APartireDaIncluso(D(7, 4)), 1);

    auto runs = sel.GeneraElencoDi_DateEGGConsecutivi(true);
    // The five days split into free 1st, busy 2nd to 3rd, free 4th, busy 5th.
    ASSERT_EQ(runs->Count(), 4);
    const auto a = runs->ToArray();
    EXPECT_EQ(a[0]->Tipo(), K::ge_dggc_Liberi);
    EXPECT_EQ(a[0]->NumeroDiGiorni(), 1);
    EXPECT_EQ(a[1]->Tipo(), K::ge_dggc_Occupati);
    EXPECT_EQ(a[1]->NumeroDiGiorni(), 2);
    EXPECT_EQ(a[2]->DataOraIniziale(), D(7, 4));
    EXPECT_EQ(a[3]->Tipo(), K::ge_dggc_Occupati);
    EXPECT_EQ(sel.GeneraElencoDi_DateEGGConsecutivi(false)->Count(), 2);

    auto copia = sel.DeepClone();
    QString text;
    EXPECT_TRUE(sel.Compare(copia.get(), text));
    copia->SetCellaCorrenteId(u"{A1}"_s);
    EXPECT_FALSE(sel.Compare(copia.get(), text));
    // The current spot was set on the copy alone, and the text names that one differing field.
    EXPECT_EQ(text, u"BookingState FCellaCorrenteId.\n"_s);
    copia->RimuoviPOId(u"B"_s);
    EXPECT_TRUE(copia->GetCellaId(u"{A1}"_s)->GetPuoiPrenotareTuttoIlGiorno());
    copia->ConservaSoloCellaId(u"{ZZ}"_s);
    EXPECT_EQ(copia->Count(), 0);
    // Removing the booking and then every spot from the copy leaves the source with its two spots.
    EXPECT_EQ(sel.Count(), 2);
}

TEST_F(SelezioneDiCelle, SpotsOfSeveralBeachesAndFreeDaysBarAndArrays) {
    TElencoDi_Prenotazione list;
    list.Add(Su(u"B"_s, D(7, 2), D(7, 3), u"{A1}"));
    const TPeriodoDiOsservazione_PiuGiorni cinque(D(7, 1), true, D(7, 5), true);
    const TStatoDiProva stato(cinque, list);

    const auto ids = TCellaId_SpiaggiaId_List_Factory::FromCellaIdArray(
        nullptr, {u"{A1}"_s, u"{A3}"_s, u"{A1}"_s, QString(), u"{NOPE}"_s});
    // The empty id and {NOPE} are dropped, while the repeated {A1} stays in its place.
    EXPECT_EQ(ids->Count(), 3);
    EXPECT_EQ(ids->SpiaggiaId_Count(), 1);
    EXPECT_EQ(ids->ToSpotIDsArray(), (QStringList{u"{A1}"_s, u"{A3}"_s, u"{A1}"_s}));
    TCellaId_SpiaggiaId_List two;
    two.Add(u"x"_s, u"{S1}"_s);
    two.Add(u"y"_s, u"{S2}"_s);
    two.Add(u"z"_s, u"{S2}"_s);
    // Counts distinct beaches, not entries: y and z share {S2}.
    EXPECT_EQ(two.SpiaggiaId_Count(), 2);

    TStatoPO_PiuCelle_UnGiorno sel;
    sel.Crea_DaPiuSpiagge(ids.get(), &stato, nullptr);
    EXPECT_EQ(sel.Count(), 3);
    EXPECT_NE(sel.GetFirst()->Spiaggia(), nullptr);

    // The bar is asked for the 3rd and 4th only, though the read result covers five days. {A1} is
    // busy on the 3rd and free on the 4th, hence one of each; over all five days it would be three
    // free and two busy.
    const TPeriodoDiOsservazione_PiuGiorni disegno(D(7, 3), true, D(7, 4), true);
    sel.Crea_PerBarraGiorniLiberiSuCella(&disegno, {u"{A1}"_s}, &stato, nullptr, nullptr);
    int32_t liberi = 0, occupati = 0;
    sel.GetNumeroDiGGLiberi(liberi, occupati);
    EXPECT_EQ(liberi, 1);
    EXPECT_EQ(occupati, 1);

    const TStatoOccupazioneCelle_PiuGiorni occ(&cinque, &list, 0, QString());
    // Equal first and last dates give a period of the single-day kind. B lasts two days, but only
    // the 3rd falls in that period, so one busy day is counted.
    sel.Crea_SenzaDate(D(7, 3), D(7, 3), {u"{A1}"_s}, {list.Find(u"B"_s)}, &occ, nullptr);
    ASSERT_NE(sel.Periodo(), nullptr);
    EXPECT_EQ(sel.Periodo()->Kind(), TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione);
    EXPECT_EQ(sel.GetCellaId(u"{A1}"_s)->Items().size(), 2u);  // built over the occupancy's own period
    sel.GetNumeroDiGGLiberi(liberi, occupati);
    EXPECT_EQ(occupati, 1);
}

// The free-days bar of a beach large enough to be made in parts gives every spot, in the order
// asked, the state its own bookings give it alone.
TEST_F(SelezioneDiCelle, FreeDaysBarOfAManySpotBeachAsEachSpotAlone) {
    TElencoDi_Prenotazione list;
    QStringList ids;
    for (int i = 0; i < 3100; ++i) ids << u"{S%1}"_s.arg(i);
    ids << QString() << u"{S7}"_s << u"{NOPE}"_s;
    for (int i = 0; i < 6000; ++i) {
        // Starts fall 0 to 89 days after 1 June and stays last 1 to 9 days, so the latest possible
        // end is 6 September, inside the season.
        const TDateTime da = D(6, 1) + (i * 7) % 90;
        // 13 and 3100 share no factor, so the first 3100 bookings take each spot once and the
        // other 2900 give a second one. Bookings i and i + 3100 start 10 or 80 days apart, so two
        // on one spot never overlap.
        const QString cella = u"{S%1}"_s.arg((i * 13) % 3100);
        // The pointer leads into the string's own buffer, so the string must stay alive through
        // the call.
        auto b = Su(u"B%1"_s.arg(i), da, da + i % 9, reinterpret_cast<const char16_t*>(cella.utf16()), i % 5 != 1,
                    i % 7 != 2);
        // The state is set before the booking is moved into the list, as the local pointer is
        // empty afterwards.
        if (i % 11 == 0) b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione_Annullata);
        list.Add(std::move(b));
    }
    const TPeriodoDiOsservazione_PiuGiorni stagione(D(6, 1), true, D(9, 15), true);
    const TStatoDiProva stato(stagione, list);
    const auto perCella = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(&list);
    TStatoPO_PiuCelle_UnGiorno sel;
    sel.Crea_PerBarraGiorniLiberiSuCella(&stagione, ids, &stato, nullptr, nullptr, &perCella);
    const QList<TStatoPO_UnaCella_PiuGiorni*> made = sel.ToArray();
    // Only the empty id gives no state. The repeated {S7} and the unknown {NOPE} each have one, so
    // 3103 ids make 3102 states.
    ASSERT_EQ(made.size(), ids.size() - 1);
    // Candidates for a spot missing from the map, such as {NOPE}.
    static const std::vector<TPrenotazione*> kNone;
    qsizetype k = 0;
    for (const QString& id : ids) {
        if (id.isEmpty()) continue;
        SCOPED_TRACE(id.toStdString());
        const auto it = perCella.constFind(id);
        const auto alone = TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(
            &stagione, id, it != perCella.constEnd() ? it.value() : kNone, nullptr, QString(), QString());
        ASSERT_TRUE(alone);
        // The index advances only for ids that are not empty, which keeps the states in step with
        // the ids asked for.
        const TStatoPO_UnaCella_PiuGiorni* s = made[k++];
        ASSERT_EQ(s->CellaId(), id);
        int32_t l1 = 0, o1 = 0, l2 = 0, o2 = 0;
        s->GetNumeroDiGGLiberi(l1, o1);
        alone->GetNumeroDiGGLiberi(l2, o2);
        EXPECT_EQ(l1, l2);
        EXPECT_EQ(o1, o2);
        EXPECT_EQ(s->GetPuoiPrenotareMattina(), alone->GetPuoiPrenotareMattina());
        EXPECT_EQ(s->GetPuoiPrenotarePomeriggio(), alone->GetPuoiPrenotarePomeriggio());
        // Samples nine days, from 1 June to 13 September, instead of all 107.
        for (TDateTime d = D(6, 1); d <= D(9, 15); d += 13) {
            QString a, b;
            EXPECT_EQ(s->IsGiornoOccupato_DaChi(d, a), alone->IsGiornoOccupato_DaChi(d, b));
            EXPECT_EQ(a, b);
        }
    }
}

TEST(RunsOfDays, EndsInclusionAndFreeStretches) {
    const TDateTime monday = D(7, 1);
    TElencoDi_DateEGGConsecutivi list;
    list.Add_Libero(3, monday);
    // A run of no days ends on its own start, the 10th, whereas three days from the 1st end on the
    // 3rd, both ends included.
    list.Add_Libero(0, D(7, 10));
    list.Add_Occupato(2, D(7, 20));
    const auto items = list.ToArray();
    EXPECT_EQ(items[0]->GetDateEnd(), D(7, 3));
    EXPECT_EQ(items[1]->GetDateEnd(), D(7, 10));
    EXPECT_GT(items[1]->ViewModelId(), items[0]->ViewModelId());
    EXPECT_EQ(list.FindViewModelId(items[2]->ViewModelId()), items[2]);
    EXPECT_FALSE(items[0]->IsGiornoIncluso(0));
    EXPECT_FALSE(items[2]->IsPeriodoLibero(D(7, 20), D(7, 21)));
    // The whole stretch must fit in the run: the 4th lies past its end. Reversed dates are refused
    // too.
    EXPECT_FALSE(items[0]->IsPeriodoLibero(D(7, 2), D(7, 4)));
    EXPECT_TRUE(items[0]->IsPeriodoLibero(D(7, 2), D(7, 3)));
    EXPECT_FALSE(items[0]->IsPeriodoLibero(D(7, 3), D(7, 2)));
    EXPECT_TRUE(list.IsLibero(D(7, 2)));
    EXPECT_FALSE(list.IsLibero(D(7, 21)));
    // The 5th belongs to no run, and a day that no run covers is not reported as free.
    EXPECT_FALSE(list.IsLibero(D(7, 5)));
    TDateTime a = 0, b = 0;
    EXPECT_TRUE(list.FindRange(D(7, 2), a, b));
    EXPECT_EQ(a, monday);
    EXPECT_EQ(b, D(7, 3));
    EXPECT_FALSE(list.FindRange(D(7, 5), a, b));
    // The run ending on the 3rd is left out; those starting on the 10th and the 20th remain.
    EXPECT_EQ(list.ToArray_APartireDa(D(7, 4)).size(), 2);
    EXPECT_EQ(list.Select_PeriodoLibero(D(7, 1), D(7, 2)).size(), 1);

    TElencoDi_DateEGGConsecutivi free;
    free.Add_Libero(11, D(7, 10));
    free.Add_Libero(5, D(7, 1));
    // The runs were added out of order and cover the 10th to 20th and the 1st to 5th. The result
    // is sorted by start and cut to the asked range: 3rd to 5th, then 10th to 12th.
    const auto stretches = free.ToList_APartireDa_FinoA(D(7, 3), D(7, 12));
    ASSERT_EQ(stretches->Count(), 2);
    EXPECT_EQ(stretches->ToArray()[0]->DataOraIniziale(), D(7, 3));
    EXPECT_EQ(stretches->ToArray()[0]->NumeroDiGiorni(), 3);
    EXPECT_EQ(stretches->ToArray()[1]->DataOraIniziale(), D(7, 10));
    EXPECT_EQ(stretches->ToArray()[1]->GetDateEnd(), D(7, 12));
    EXPECT_EQ(free.ToList_APartireDa_FinoA(D(7, 3), D(7, 8))->Count(), 1);  // the next run starts after "to"
    EXPECT_THROW((void)free.ToList_APartireDa_FinoA(0, D(7, 8)), Exception);

    TElencoDi_DateEGGConsecutivi order;
    order.Add_Libero(5, D(7, 1));
    order.Add_Libero(2, D(7, 1));
    order.Sort();
    // With equal starts the shorter run comes first.
    EXPECT_EQ(order.ToArray()[0]->NumeroDiGiorni(), 2);
    EXPECT_EQ(order.DeepClone()->Count(), 2);
}

TEST(RunsOfDays, MinMaxOfThisYearSkipsLastDecember) {
    // Fixes the current date, on which "this year" depends, so the outcome does not change with
    // the day the test is run.
    TClock::SetFixedNow(D(7, 10));
    TElencoDi_DateEGGConsecutivi list;
    list.Add_Libero(3, D(12, 30, 2023));
    list.Add_Libero(3, D(6, 1));
    list.Add_Occupato(2, D(8, 1));
    TDateTime mn = 0, mx = 0;
    // With true the run starting in 2023 is left out, though its third day is 1 January 2024. The
    // busy run counts as well: two days from 1 August give the 2 August maximum.
    EXPECT_TRUE(list.FindMinMax_InTuttiIGruppi(true, mn, mx));
    EXPECT_EQ(mn, D(6, 1));
    EXPECT_EQ(mx, D(8, 2));
    EXPECT_TRUE(list.FindMinMax_InTuttiIGruppi(false, mn, mx));
    EXPECT_EQ(mn, D(12, 30, 2023));
    // The fixed time is shared by the whole process, so it is reset for the tests that follow. The
    // checks above are of the kind that carries on after a failure, so this line is still reached.
    TClock::SetFixedNow(0);
}

}  // namespace
