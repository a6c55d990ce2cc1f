// The spot choice's free and busy days against the one-spot state built day by day for every spot
// over the same period, on a season with every booking state, half days, no-shows, deleted and
// concluded spots, stays moving halfway and two positions on one spot.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <memory>
#include <random>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TGiorniLiberiPerCella_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace TGiorniLiberiPerCella_Test_detail {

using DateTimeCore::EncodeDate;

// Spot numbers run from 0 to 39. Season draws its spots from this range, and the test asks about
// the same range, so changing the count changes both how crowded each spot is and which ids are
// asked for.
constexpr int kSpots = 40;

QString Spot(int a_n) { return u"{S%1}"_s.arg(a_n); }

// Builds 260 random bookings. Stays start between 1 June and 30 August and last at most 12 days,
// so the latest possible end is 10 September. Every value comes from one generator, so adding,
// removing or reordering a draw changes all the bookings after it. The exact season may also
// differ between standard libraries, so checks should compare two answers on it and not expect
// fixed numbers.
std::unique_ptr<TElencoDi_Prenotazione> Season(unsigned a_seed) {
    std::mt19937 rng(a_seed);
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const TDateTime first = EncodeDate(2024, 6, 1);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < 260; ++i) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{P%1}"_s.arg(i);
        const int days = uni(1, 12);
        // Both ends are included: a stay of one day has da equal to a, and one of 12 days ends 11
        // days after it starts.
        const TDateTime da = first + uni(0, 90), a = da + days - 1;
        if (days == 1 && uni(0, 2) == 0)
            b->ImpostaPermanenza(da, uni(0, 1) ? TSingoloGiorno_Porzione_Enum::SoloMattina : TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
        else
            b->ImpostaPermanenza(da, uni(0, 4) != 0, a, uni(0, 4) != 0);
        // Ten equally likely values: 0, 1 and 2 give one state each, 3 and 4 an occupation, and 5
        // to 9 a plain booking, so about half of the list is plain bookings.
        const int state = uni(0, 9);
        b->ImpostaStato_Force(state == 0   ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                              : state == 1 ? TPOTipo_Enum::POTipo_Occupazione_Terminata
                              : state == 2 ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                              : state < 5  ? TPOTipo_Enum::POTipo_Occupazione
                                           : TPOTipo_Enum::POTipo_Prenotazione);
        const int spot = uni(0, kSpots - 1);
        // Adds one position to the current booking. It reaches b by reference, so it can be called
        // only until b is moved into the list. The deleted or concluded state is drawn per
        // position, one chance in fifteen each, so two positions of one booking can differ.
        auto add = [&](int a_spot, TDateTime a_from, TDateTime a_to) {
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = Spot(a_spot);
            p->DataDa = a_from;
            p->DataA = a_to;
            const int s = uni(0, 14);
            p->Stato = s == 0 ? TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata
                       : s == 1 ? TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa
                                : TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato;
            b->PosizioniSullaSpiaggia()->Add(std::move(p));
        };
        const int shape = uni(0, 5);
        if (shape == 0 && days >= 4) {
            // Moving halfway, sometimes back to the same spot.
            const TDateTime mid = da + days / 2 - 1;
            // With 5 days, 5 / 2 - 1 puts mid one day after da: the first position holds two days
            // and the second the other three, with no gap or shared day. The minimum of four days
            // leaves at least two for each part.
            add(spot, da, mid);
            add(uni(0, 1) ? spot : uni(0, kSpots - 1), mid + 1, a);
        } else if (shape == 1) {
            add(spot, da, a);
            // The neighbour is held for the same whole stay; the modulo wraps spot 39 round to
            // spot 0.
            add((spot + 1) % kSpots, da, a);
        } else {
            // Stays drawn for a move but shorter than four days end up here too, with one position
            // for the whole stay.
            add(spot, da, a);
        }
        // The no-show days stay inside the booking: the start moves by at most one day and the
        // length adds at most days - 2, so the latest end is da + 1 + days - 2, the stay's last
        // day. A one-day stay is kept out because days - 2 would give a range with its ends
        // reversed.
        if (days >= 2 && uni(0, 4) == 0) {
            b->NoShowList_CreaSeNecessario();
            auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
            ns->Id = 1;
            ns->CellaId = Spot(spot);
            ns->DataDa = da + uni(0, 1);
            ns->DataA = ns->DataDa + uni(0, days - 2);
            b->NowShowList()->Add(std::move(ns));
        }
        list->Add(std::move(b));
    }
    return list;
}

// Busy has an entry only for a spot whose Free is 0 and whose busy run has a length, so a missing
// key there carries meaning.
struct TAnswer {
    QHash<QString, int32_t> Free, Busy;
};

// Each spot's state recorded day by day over the period, then asked.
TAnswer Reference(const TElencoDi_Prenotazione& a_list, const QStringList& a_spots, const TPeriodoDiOsservazione& a_period,
                  TDateTime a_from, TDateTime a_to, const QString& a_noShowIgnore, const QString& a_ignore) {
    TAnswer out;
    for (const QString& id : a_spots) {
        if (id.isEmpty()) continue;  // no spot: left out
        auto state = TStatoPO_UnaCella_PiuGiorni::CreaStato(&a_period, id, &a_list, nullptr, a_noShowIgnore, a_ignore);
        // A spot for which no state is made still gets an entry, with -1, which sets it apart from
        // a spot with 0 free days.
        if (!state) {
            out.Free.insert(id, -1);
            continue;
        }
        const int32_t free = state->GetNumeroDiGGLiberi_Consecutivi(a_from, a_to);
        out.Free.insert(id, free);
        // A busy run is asked for only when the span opens with no free day; a count of 0 is then
        // left out and not stored as 0.
        if (free == 0) {
            const int32_t busy = state->GetNumeroDiGGOccupati_Consecutivi(a_from, a_to);
            if (busy > 0) out.Busy.insert(id, busy);
        }
    }
    return out;
}

// Takes the same arguments as Reference, in the same order, and starts from empty tables, so the
// two results can be compared directly.
TAnswer Computed(const TElencoDi_Prenotazione& a_list, const QStringList& a_spots, const TPeriodoDiOsservazione& a_period,
                 TDateTime a_from, TDateTime a_to, const QString& a_noShowIgnore, const QString& a_ignore) {
    TAnswer out;
    TGiorniLiberiPerCella::Calcola(&a_list, a_spots, &a_period, a_from, a_to, a_noShowIgnore, a_ignore, out.Free, out.Busy);
    return out;
}

// From and To are the span asked about, apart from the observed period: they may reach outside it
// or come in reverse order.
struct TCase {
    const char* Name;
    TDateTime PeriodFrom, PeriodTo, From, To;
    const char* NoShowIgnore;
    const char* Ignore;
};

TEST(TGiorniLiberiPerCella, GivesTheOneSpotStatesAnswersForEverySpot) {
    QStringList spots;
    for (int i = 0; i < kSpots; ++i) spots << Spot(i);
    // Three awkward ids: one no booking uses, a null one that must get no entry, and a repeat of
    // spot 3 that must still give a single entry.
    spots << u"{NOBODY}"_s << QString() << Spot(3);
    const TDateTime j1 = EncodeDate(2024, 7, 1), s30 = EncodeDate(2024, 9, 30);
    const TCase cases[] = {
        {"start in July", EncodeDate(2024, 5, 15), s30, EncodeDate(2024, 7, 10), s30, "", ""},
        {"the period's first day", j1, s30, j1, s30, "", ""},
        {"span wider than the period", j1, EncodeDate(2024, 8, 15), EncodeDate(2024, 6, 20), s30, "", ""},
        {"end first", j1, s30, s30, EncodeDate(2024, 7, 20), "", ""},
        {"one day", j1, s30, EncodeDate(2024, 8, 1), EncodeDate(2024, 8, 1), "", ""},
        {"after the bookings", j1, EncodeDate(2024, 12, 31), EncodeDate(2024, 11, 1), EncodeDate(2024, 12, 31), "", ""},
        {"no-shows of one booking booked", j1, s30, EncodeDate(2024, 7, 5), s30, "{P17}", ""},
        {"one booking left out", j1, s30, EncodeDate(2024, 7, 5), s30, "{P17}", "{P17}"},
    };
    for (unsigned seed : {1u, 2u, 3u}) {
        const auto list = Season(seed);
        for (const TCase& c : cases) {
            SCOPED_TRACE(u"%1, seed %2"_s.arg(QLatin1StringView(c.Name)).arg(seed).toStdString());
            const TPeriodoDiOsservazione_PiuGiorni period(c.PeriodFrom, true, c.PeriodTo, true);
            const QString noShow = QString::fromLatin1(c.NoShowIgnore), ignore = QString::fromLatin1(c.Ignore);
            const TAnswer want = Reference(*list, spots, period, c.From, c.To, noShow, ignore);
            const TAnswer got = Computed(*list, spots, period, c.From, c.To, noShow, ignore);
            // Whole tables are compared, so a missing or extra spot fails as well as a wrong
            // number.
            EXPECT_EQ(got.Free, want.Free);
            EXPECT_EQ(got.Busy, want.Busy);
        }
        // A one-day period lets only its day be booked.
        const TPeriodoDiOsservazione_SingoloGiorno day(EncodeDate(2024, 7, 12), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
        // The span starts two days before the observed day and ends eight days after it, so both
        // of its ends fall outside the period.
        const TDateTime from = EncodeDate(2024, 7, 10), to = EncodeDate(2024, 7, 20);
        const TAnswer want = Reference(*list, spots, day, from, to, QString(), QString());
        const TAnswer got = Computed(*list, spots, day, from, to, QString(), QString());
        EXPECT_EQ(got.Free, want.Free);
        EXPECT_EQ(got.Busy, want.Busy);
    }
}

TEST(TGiorniLiberiPerCella, TellsBusyRunsAndFreeRunsOfAHandMadeSpot) {
    TElencoDi_Prenotazione list;
    // Adds a booking of whole days in July 2024 on spot {A}, with one position over the same
    // dates. Both day numbers are included.
    auto add = [&](const QString& a_id, int a_from, int a_to, TPOTipo_Enum a_state) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = a_id;
        b->ImpostaPermanenza(EncodeDate(2024, 7, a_from), true, EncodeDate(2024, 7, a_to), true);
        b->ImpostaStato_Force(a_state);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = u"{A}"_s;
        p->DataDa = EncodeDate(2024, 7, a_from);
        p->DataA = EncodeDate(2024, 7, a_to);
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        list.Add(std::move(b));
    };
    // The first two stays touch, the 11th being followed by the 12th, so they must count as one
    // run though they differ in booking and state.
    add(u"{1}"_s, 10, 11, TPOTipo_Enum::POTipo_Prenotazione);
    add(u"{2}"_s, 12, 13, TPOTipo_Enum::POTipo_Occupazione);
    add(u"{3}"_s, 14, 20, TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    add(u"{4}"_s, 18, 19, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    const TPeriodoDiOsservazione_PiuGiorni period(EncodeDate(2024, 7, 1), true, EncodeDate(2024, 7, 31), true);
    QHash<QString, int32_t> free, busy;
    // Busy on the 10th to the 13th across two bookings, then free (the cancelled one holds nothing).
    TGiorniLiberiPerCella::Calcola(&list, {u"{A}"_s, u"{B}"_s}, &period, EncodeDate(2024, 7, 10), EncodeDate(2024, 7, 31),
                                   QString(), QString(), free, busy);
    EXPECT_EQ(free.value(u"{A}"_s), 0);
    EXPECT_EQ(busy.value(u"{A}"_s), 4);
    // Nothing is booked on {B}, so every day from the 10th to the 31st counts, both ends included:
    // 22.
    EXPECT_EQ(free.value(u"{B}"_s), 22);
    EXPECT_FALSE(busy.contains(u"{B}"_s));
    free.clear();
    busy.clear();
    TGiorniLiberiPerCella::Calcola(&list, {u"{A}"_s}, &period, EncodeDate(2024, 7, 14), EncodeDate(2024, 7, 31), QString(),
                                   QString(), free, busy);
    // The 14th to the 17th are free. The run stops at the 18th, which the waiting booking holds,
    // while the cancelled one over the same days does not shorten it.
    EXPECT_EQ(free.value(u"{A}"_s), 4);
    // Busy to the span's end: no busy count.
    free.clear();
    busy.clear();
    TGiorniLiberiPerCella::Calcola(&list, {u"{A}"_s}, &period, EncodeDate(2024, 7, 10), EncodeDate(2024, 7, 12), QString(),
                                   QString(), free, busy);
    EXPECT_EQ(free.value(u"{A}"_s), 0);
    // Checked with contains because value() would give 0 for a missing key and hide the difference
    // between no entry and a count of 0.
    EXPECT_FALSE(busy.contains(u"{A}"_s));
}

}  // namespace TGiorniLiberiPerCella_Test_detail
