// The furniture summaries of a day: which stays count (no-show days at the ends, every day a
// no-show, one-day stays, cancelled and on-hold bookings), the entries of yesterday, today and
// tomorrow, the resources summed per spot and day and their change against the day before
// (additions, removals as negative counts, nothing changed), moved spots and repeated entries;
// and the departures of yesterday with the arrivals of today.
#include <gtest/gtest.h>

#include <QLocale>
#include <memory>
#include <vector>

#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"

using namespace Qt::StringLiterals;

namespace TSummary_All_Test_detail {
namespace {

using prenotazione_test::D;
using enum TSummarySpotStateEnum;

// Builds bookings on the single spot {A1} and reads back what a summary recorded there. The tests
// own the bookings through unique_ptr and pass raw pointers to the summaries, so each booking is
// declared before the summary that uses it.
class RiepilogoArredi : public prenotazione_test::PrenotazioneTest {
protected:
    // The base set-up runs first. Fixing the default locale then keeps locale-dependent text from
    // following the machine's settings.
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // A booking on A1 with the package (one umbrella, two sun-beds).
    static std::unique_ptr<TPrenotazione> Su_A1(const char16_t* a_id, TDateTime a_da, TDateTime a_a,
                                                TPOTipo_Enum a_stato = TPOTipo_Enum::POTipo_Prenotazione) {
        auto b = prenotazione_test::Prenotazione(a_da, a_a, {u"{A1}"});
        b->Id = QString::fromUtf16(a_id);
        b->ImpostaStato_Force(a_stato);
        // front() relies on the one position created from {A1}. The package is set on that
        // position, not on the booking.
        b->PosizioniSullaSpiaggia()->ToArray().front()->PacchettoId = u"{PK}"_s;
        return b;
    }
    // The list has to be created before NowShowList() is used. Both dates belong to the no-show: 9
    // to 10 July removes two days.
    static void NoShow(TPrenotazione* a_po, TDateTime a_da, TDateTime a_a) {
        a_po->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->CellaId = u"{A1}"_s;
        ns->DataDa = a_da;
        ns->DataA = a_a;
        a_po->NowShowList()->Add(std::move(ns));
    }
    // Adds an extra resource beside the package, valid from a_da to a_a with both days included.
    // The booking takes ownership of it.
    static void Sdraio(TPrenotazione* a_po, TDateTime a_da, TDateTime a_a, int32_t a_qta) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->RisorsaId = u"{SDR}"_s;
        r->CellaId = u"{A1}"_s;
        r->QtaTotale = a_qta;
        r->ImpostaDataDa_DataA(a_da, a_a);
        a_po->Risorse()->Add_JSONReader(std::move(r));
    }
    // The id must be in the catalogue's dictionary, because the value found is dereferenced
    // directly.
    static QString Breve(const char16_t* a_id) {
        const TDict_ResourceId_Resource dict = TCalvexa::Instance().Risorse()->GetDict();
        return dict.value(QString::fromUtf16(a_id))->GetOrCreate_ListShortName();
    }
public:
    // Public because AttesiUguali, a free function outside the fixture, names this type.
    struct TVoce {
        TDateTime Giorno;
        TSummarySpotStateEnum Stato;
    };

protected:
    // Copies day and state out of the arrivals list, or the departures list when a_uscite is true.
    // A spot without an entry gives an empty vector, so the cases that expect nothing need no
    // separate null check.
    static std::vector<TVoce> Voci(const TSummary_Base& a_s, bool a_uscite = false) {
        std::vector<TVoce> r;
        if (const TRiepilogoDifferenze_Item* i = a_s.GetSpotInfo(u"{A1}"_s))
            for (const auto* e : (a_uscite ? i->FOut_List : i->FIn_List).ToArray()) r.push_back({e->Date, e->SpotState});
        return r;
    }
};

void AttesiUguali(const std::vector<RiepilogoArredi::TVoce>& a_voci, const std::vector<RiepilogoArredi::TVoce>& a_attese) {
    // The sizes must agree before the loop indexes both vectors. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(a_voci.size(), a_attese.size());
    for (size_t i = 0; i < a_voci.size(); ++i) {
        EXPECT_EQ(a_voci[i].Giorno, a_attese[i].Giorno) << i;
        EXPECT_EQ(int(a_voci[i].Stato), int(a_attese[i].Stato)) << i;
    }
}

TEST_F(RiepilogoArredi, TheDaysAroundTheObservedOneFollowTheStayWithoutItsNoShowEnds) {
    struct TCaso {
        const char* Nome;
        TDateTime Da, A, NoShowDa, NoShowA;  // no-show 0: none
        TPOTipo_Enum Stato;
        TDateTime Osservato;
        std::vector<TVoce> Attese;
    };
    // Only the day before the observed one, the day itself and the day after can appear. In
    // FirstTwoDaysNoShow the stay of 9 to 14 shrinks to 11 to 14; observing the 11th looks at 10,
    // 11 and 12, so the 10th drops out, the 11th becomes the first day and the 12th a middle one.
    // A one-day stay is both first and last day, and is reported as first.
    const std::vector<TCaso> casi = {
        {"YesterdayToTomorrow", D(7, 9), D(7, 11), 0, 0, TPOTipo_Enum::POTipo_Prenotazione, D(7, 10),
         {{D(7, 9), sps_FirstDay}, {D(7, 10), sps_Day}, {D(7, 11), sps_LastDay}}},
        {"FirstTwoDaysNoShow", D(7, 9), D(7, 14), D(7, 9), D(7, 10), TPOTipo_Enum::POTipo_Prenotazione, D(7, 11),
         {{D(7, 11), sps_FirstDay}, {D(7, 12), sps_Day}}},
        {"EveryDayNoShow", D(7, 10), D(7, 11), D(7, 10), D(7, 11), TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), {}},
        {"OneDayToday", D(7, 10), D(7, 10), 0, 0, TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), {{D(7, 10), sps_FirstDay}}},
        {"OnHold", D(7, 10), D(7, 10), 0, 0, TPOTipo_Enum::POTipo_Prenotazione_InAttesa, D(7, 10),
         {{D(7, 10), sps_FirstDay}}},
        {"Cancelled", D(7, 9), D(7, 11), 0, 0, TPOTipo_Enum::POTipo_Prenotazione_Annullata, D(7, 10), {}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto b = Su_A1(u"{B}", c.Da, c.A, c.Stato);
        if (c.NoShowDa) NoShow(b.get(), c.NoShowDa, c.NoShowA);
        TSummary_All s;
        s.CreaRiepilogoDifferenze(c.Osservato, {b.get()});
        AttesiUguali(Voci(s), c.Attese);
        // When no day qualifies, the spot gets no entry at all rather than an entry with empty
        // lists.
        EXPECT_EQ(s.Count(), c.Attese.empty() ? 0 : 1);
        if (c.Attese.empty()) continue;
        const TRiepilogoDifferenze_BookingInfoItem* info = s.GetBookingInfo(u"{B}"_s);
        ASSERT_TRUE(info);
        // An on-hold booking is listed like a confirmed one and differs by this flag, while a
        // cancelled one leaves no trace.
        EXPECT_EQ(info->FIsPrenotazioneDaConfermare, c.Stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
        EXPECT_EQ(s.GetUniqueSpotIds()->ToArray(), QStringList{u"{A1}"_s});
        EXPECT_EQ(s.GetUniqueBeachIds()->ToArray(), QStringList{u"{S1}"_s});
    }
}

TEST_F(RiepilogoArredi, EachDayComparesTheSpotsResourcesWithTheDayBefore) {
    const QString om = Breve(u"{OMB}"), le = Breve(u"{LET}"), sd = Breve(u"{SDR}");
    // From the 9th to the 11th with the package; a deck chair on the 9th only; the 10th observed.
    auto b = Su_A1(u"{B}", D(7, 9), D(7, 11));
    Sdraio(b.get(), D(7, 9), D(7, 9), 1);
    TSummary_All s;
    s.CreaRiepilogoDifferenze(D(7, 10), {b.get()});
    // Starts at -1, a value no count can have, so the checks prove that Get writes it.
    int32_t n = -1;
    // The first day has nothing the day before: all of it is added.
    EXPECT_EQ(s.FResourceDiff_Spot_DateA_DateB_List.Get(u"{A1}"_s, D(7, 9), n),
              u"[+2 "_s + le + u",+1 "_s + om + u"] +1 "_s + sd);
    // Counts the kinds of resource that changed, not the pieces: two sun-beds, one umbrella and
    // one deck chair are four pieces but three kinds. The package part of the text stands in
    // brackets, with the extras after it.
    EXPECT_EQ(n, 3);
    // The deck chair goes: a negative count, the package unchanged.
    EXPECT_EQ(s.FResourceDiff_Spot_DateA_DateB_List.Get(u"{A1}"_s, D(7, 10), n), u"-1 "_s + sd);
    EXPECT_EQ(n, 1);
    // Nothing changes.
    EXPECT_EQ(s.FResourceDiff_Spot_DateA_DateB_List.Get(u"{A1}"_s, D(7, 11), n), QString());
    EXPECT_EQ(n, 0);
    // An unknown spot gives the same empty text and zero as a spot where nothing changed, so this
    // result alone can't tell them apart.
    EXPECT_EQ(s.FResourceDiff_Spot_DateA_DateB_List.Get(u"{ZZ}"_s, D(7, 11), n), QString());
    EXPECT_EQ(n, 0);
    // This list holds the totals of a day instead of the change. The deck chair ended on the 9th,
    // so it is missing from the extras of the 10th.
    const TQualiRisorseDifferisconoResult* oggi = s.FResourceToday_List.GetDiffDicts(u"{A1}"_s, D(7, 10));
    ASSERT_TRUE(oggi);
    EXPECT_EQ(oggi->FRisorseNelPacchetto->value(u"{LET}"_s), 2);
    EXPECT_FALSE(oggi->FRisorseAggiuntive->contains(u"{SDR}"_s));
    const TDict_ResourceId_Resource dict = TCalvexa::Instance().Risorse()->GetDict();
    QString pacchetto, aggiuntive;
    oggi->GetText(&dict, false, pacchetto, aggiuntive);
    EXPECT_TRUE(pacchetto.startsWith(u'[')) << pacchetto.toStdString();
    EXPECT_TRUE(aggiuntive.isEmpty());
    // Without dictionaries GetText still gives a result: a fixed placeholder as the package text,
    // and empty extras.
    const TQualiRisorseDifferisconoResult assente(nullptr, nullptr);
    assente.GetText(&dict, false, pacchetto, aggiuntive);
    EXPECT_EQ(pacchetto, u"(dati assenti)"_s);
    EXPECT_TRUE(aggiuntive.isEmpty());
}

TEST_F(RiepilogoArredi, TwoBookingsOnASpotAreSummedAndARepeatedBookingCountsOnce) {
    auto b1 = Su_A1(u"{B1}", D(7, 10), D(7, 10));
    auto b2 = Su_A1(u"{B2}", D(7, 10), D(7, 10));
    TSummary_All s;
    // b1 is passed twice on purpose. Each package brings one umbrella and two sun-beds, so two
    // bookings make 2 and 4; counting the repeat would give 3 and 6.
    s.CreaRiepilogoDifferenze(D(7, 10), {b1.get(), b2.get(), b1.get()});
    const TRiepilogoDifferenze_Item* a1 = s.GetSpotInfo(u"{A1}"_s);
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->FIn_List.Count_InDate(D(7, 10)), 2);
    const TQualiRisorseDifferisconoResult* oggi = s.FResourceToday_List.GetDiffDicts(u"{A1}"_s, D(7, 10));
    ASSERT_TRUE(oggi);
    EXPECT_EQ(oggi->FRisorseNelPacchetto->value(u"{OMB}"_s), 2);
    EXPECT_EQ(oggi->FRisorseNelPacchetto->value(u"{LET}"_s), 4);
    // The working object counts the day's bookings once each.
    TQualiRisorseDifferiscono q;
    for (const auto* e : a1->FIn_List.Select_byDate(D(7, 10)))
        q.AddDayB(e->BookingId, &e->FRisorseNelPacchetto, &e->FRisorseAggiuntive, D(7, 10));
    // {B1} was already added in the loop, so the count stays at two.
    q.AddDayB(u"{B1}"_s, nullptr, nullptr, D(7, 10));
    EXPECT_EQ(q.BookingCountB(), 2);
    // One object is for one pair of days.
    EXPECT_THROW(q.AddDayB(u"{B3}"_s, nullptr, nullptr, D(7, 11)), Exception);
    // The first call on each side fixes that side's day. The next one repeats {B1} with another
    // day and must still throw, so a known booking id doesn't excuse a different date.
    q.AddDayA(u"{B1}"_s, nullptr, nullptr, D(7, 9));
    try {
        q.AddDayA(u"{B1}"_s, nullptr, nullptr, D(7, 8));
        // Reached only when AddDayA returns without throwing.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

TEST_F(RiepilogoArredi, AMovedSpotIsMarkedOnItsFirstDayOnly) {
    auto b = Su_A1(u"{B}", D(7, 10), D(7, 12));
    TPosizioneSullaSpiaggia* p = b->PosizioniSullaSpiaggia()->ToArray().front();
    // The move is described on the position itself: a flag, plus the id of the spot the guests
    // came from.
    p->SpostamentoFlag = 1;
    p->SetSpostamentoDaId(u"{A3}"_s);
    TSummary_All s;
    // Observing the 11th brings all three days of the stay, 10 to 12, into view, so the mark can
    // be checked on the first day and on both later ones.
    s.CreaRiepilogoDifferenze(D(7, 11), {b.get()});
    const auto voci = s.GetSpotInfo(u"{A1}"_s)->FIn_List.ToArray();
    ASSERT_EQ(voci.size(), 3);
    EXPECT_TRUE(voci[0]->IsSpostamento);
    EXPECT_EQ(voci[0]->SpostamentoDaSpotId, u"{A3}"_s);
    EXPECT_FALSE(voci[1]->IsSpostamento);
    EXPECT_FALSE(voci[2]->IsSpostamento);
}

TEST_F(RiepilogoArredi, DeparturesAreTheStaysEndedYesterdayAndArrivalsThoseBeginningToday) {
    struct TCaso {
        const char* Nome;
        TDateTime Da, A, NoShowDa, NoShowA;
        std::vector<TVoce> Uscite, Entrate;
    };
    // With the 10th observed, a stay counts as a departure if its last day is the 9th and as an
    // arrival if its first day, after removing no-show days, is the 10th. StartedYesterday is
    // neither, and both lists stay empty. In the last case 8 to 12 loses the 8th and 9th, so the
    // guests arrive on the 10th.
    const std::vector<TCaso> casi = {
        {"OneDayYesterday", D(7, 9), D(7, 9), 0, 0, {{D(7, 9), sps_FirstDay}}, {}},
        {"LongerEndedYesterday", D(7, 7), D(7, 9), 0, 0, {{D(7, 9), sps_LastDay}}, {}},
        {"OneDayToday", D(7, 10), D(7, 10), 0, 0, {}, {{D(7, 10), sps_FirstDay}}},
        {"StartedYesterday", D(7, 9), D(7, 12), 0, 0, {}, {}},
        {"ArrivesAfterTwoNoShowDays", D(7, 8), D(7, 12), D(7, 8), D(7, 9), {}, {{D(7, 10), sps_FirstDay}}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto b = Su_A1(u"{B}", c.Da, c.A);
        if (c.NoShowDa) NoShow(b.get(), c.NoShowDa, c.NoShowA);
        TSummary_DeparturesArrivals s;
        s.CreaRiepilogoDifferenze(D(7, 10), {b.get()});
        AttesiUguali(Voci(s, true), c.Uscite);
        AttesiUguali(Voci(s), c.Entrate);
        // Selects the two departure-only cases. The span covers the days listed for the spot, not
        // the whole stay: the booking of 7 to 9 July still gives 9 to 9. Both ends count, hence
        // one day.
        if (c.Uscite.size() == 1 && c.Entrate.empty()) {
            TDateTime da = 0, a = 0;
            int32_t giorni = 0;
            s.GetSpotInfo(u"{A1}"_s)->GetDateSpan(da, a, giorni);
            EXPECT_EQ(da, D(7, 9));
            EXPECT_EQ(a, D(7, 9));
            EXPECT_EQ(giorni, 1);
        }
    }
    // With no bookings the summary has no entries, yet it still records the observed day.
    TSummary_DeparturesArrivals vuoto;
    vuoto.CreaRiepilogoDifferenze(D(7, 10), {});
    EXPECT_EQ(vuoto.Count(), 0);
    EXPECT_EQ(vuoto.FObservationDate, D(7, 10));
}

}  // namespace
}  // namespace TSummary_All_Test_detail
