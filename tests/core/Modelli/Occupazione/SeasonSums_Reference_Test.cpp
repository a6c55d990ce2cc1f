// The statistics' sums over a generated season, checked day by day against a plain computation of
// the same rules written here: which spots a booking holds on a day, what the day counts.

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <map>
#include <random>
#include <vector>

#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "../StagioneFissaTestSupport.h"

using namespace Qt::StringLiterals;

namespace SeasonSums_Reference_Test_detail {
using namespace stagione_fissa_test;
using P = TPOTipo_Enum;
using Counts = QHash<QString, int32_t>;

// The reading period is wider than the counted one. Stays begin between 20 June and 4 August and
// last up to 14 days, so they end by 17 August and lie wholly inside it.
const TDateTime kReadStart = G(1, 6), kReadEnd = G(31, 8);
const TDateTime kStatStart = G(1, 7), kStatEnd = G(31, 7);
// Holds treats bookings closed on this day differently, so it must be the day the code under test
// takes for today.
const int64_t kToday = int64_t(G(10));

// Spots, packages and bookings, with every odd case the sums know about.
void Genera(TElencoDi_Prenotazione& a_list) {
    // The fixed seed repeats the same season on every run with the same standard library. A draw
    // shifts the ones after it, so adding, removing or reordering a call to uni changes the
    // bookings that follow.
    std::mt19937 rng(70);
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    QStringList spots;
    for (int n = 1; n <= 30; ++n) spots << SpotId("P", n) << SpotId("L", n);
    for (int i = 0; i < 400; ++i) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = QStringLiteral("{G-%1}").arg(i);
        b->Codice = QStringLiteral("G%1").arg(i);
        // From ten days before the period to five after it, so that stays cross both bounds.
        const int days = uni(1, 14);
        const TDateTime da = G(20, 6) + uni(0, 45), a = da + days - 1;
        // For a one-day stay 0 and 1 mean the morning or the afternoon alone; 2 and 3 clear one of
        // the two flags, and the rest leave both set. The reference cuts the time off, so half a
        // day counts as a day.
        const int half = uni(0, 9);
        if (days == 1 && half == 0) b->ImpostaPermanenza(da, TSingoloGiorno_Porzione_Enum::SoloMattina);
        else if (days == 1 && half == 1) b->ImpostaPermanenza(da, TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
        else b->ImpostaPermanenza(da, half != 2, a, half != 3);
        // Out of 100 values 8 mean cancelled, 10 on hold, 4 no state, 10 closed, 23 occupied and
        // 45 booked, so counted and skipped states both turn up often.
        const int st = uni(0, 99);
        const P stato = st < 8 ? P::POTipo_Prenotazione_Annullata : st < 18 ? P::POTipo_Prenotazione_InAttesa
                        : st < 22 ? P::POTipo_NON_SPECIFICATO : st < 32 ? P::POTipo_Occupazione_Terminata
                        : st < 55 ? P::POTipo_Occupazione : P::POTipo_Prenotazione;
        const int nSpots = uni(0, 19) == 0 ? 0 : uni(1, 3);
        // The upper limit keeps first + p inside the list: with 3 spots first is at most 57 and
        // the last index 59. Without spots it can be 60, one past the end, but then nothing is
        // indexed with it.
        const int first = uni(0, int(spots.size()) - nSpots);
        const bool moved = nSpots == 1 && days > 3 && uni(0, 5) == 0;
        for (int p = 0; p < nSpots; ++p) {
            if (moved) {
                // The cut falls inside the stay and the two parts meet without overlap: for 4 days
                // it is the second or third day, so the old spot keeps 1 or 2 days and the new one
                // the rest. The booking thus lists two spots but is on one of them a day.
                const TDateTime cut = da + uni(1, days - 2);
                AddPosto(b.get(), spots[first], da, cut - 1);
                AddPosto(b.get(), spots[(first + 7) % spots.size()], cut, a);
            } else {
                AddPosto(b.get(), spots[first + p], da, a);
            }
        }
        // Gives the first spot a package of its own, which must win over the booking's; some
        // bookings have both, some just one of them.
        if (nSpots > 0 && uni(0, 7) == 0)
            b->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->PacchettoId = Q(u"{PK2}");
        if (i % 3 == 0) b->PacchettoId = Q(u"{PK}");
        if (uni(0, 4) == 0) AddRisorsa(b.get(), u"{SDR}", uni(1, 2), 0);
        if (nSpots > 0 && uni(0, 5) == 0) AddRisorsa(b.get(), u"{LET}", 1, 1);
        // A row that belongs to a package is left out by the reference, since the package's own
        // contents are counted; the 4 would stand out if it were added.
        if (nSpots > 0 && uni(0, 7) == 0) AddRisorsa(b.get(), u"{LET}", 4, 1, u"{PK}");
        if (uni(0, 9) == 0) AddRisorsa(b.get(), u"{OMB}", 1, 0)->RimossaDT = G(1, 6);
        // The missed day is the second of the stay. Moved bookings are left out because they may
        // already be on the other spot by then.
        if (nSpots == 1 && !moved && days >= 3 && uni(0, 5) == 0) {
            b->NoShowList_CreaSeNecessario();
            auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
            ns->CellaId = spots[first];
            ns->DataDa = ns->DataA = da + 1;
            b->NowShowList()->Add(std::move(ns));
        }
        b->ImpostaStato_Force(stato);
        if (stato == P::POTipo_Occupazione_Terminata)
            // Some closed earlier today (10:30), the others on a day of their stay at 10:00.
            b->ConclusoDataOra = (da <= G(10) && G(10) <= a && uni(0, 1) == 0)
                                     ? DateTimeCore::EncodeDateTime(2024, 7, 10, 9, 0, 0, 0)
                                     : da + uni(0, days - 1) + 10.0 / 24;
        b->TotaleAdulti = uni(0, 3);
        b->TotaleMinori = uni(0, 2);
        b->TotaleDaPagare = Euro(uni(10, 500));
        b->TotaleResiduo = Euro(uni(0, 100));
        b->Pagato = uni(0, 2) == 0;
        b->SetListinoId(uni(0, 1) ? Q(u"{LIS1}") : QString());
        b->TotaleBambini = uni(0, 1);
        b->TotalePagato = Euro(uni(0, 50));
        if (uni(0, 4) == 0) b->OspiteTipo = static_cast<TOspiteTipo_Enum>(uni(1, 4));
        a_list.Add(std::move(b));
    }
}

struct TEntryRef {
    QString BookingId;
    QString PacketId;
    Counts Equipments;
};

// What one day must show. HasEquipmentSum is kept apart from Equipment because a held spot without
// equipment still makes a day sum, and PerSpot keeps a list for a spot since several bookings can
// hold it on one day.
struct TDayRef {
    QSet<QString> Bookings;
    int32_t Adulti = 0, Minori = 0, Bambini = 0, Pagati = 0, NonPagati = 0, ConOspiti = 0;
    std::map<TOspiteTipo_Enum, int32_t> PerTipo;
    Currency DaPagare, Pagato, Residuo;
    Counts PacketUse, PriceListUse;
    int32_t SpotCount = 0;
    Counts SpotUse, Equipment;
    bool HasEquipmentSum = false;
    int32_t Entries = 0;
    std::map<QString, QList<TEntryRef>> PerSpot;
};

// These contents have to match the packages of the test project and be changed with them; other
// ids, also none at all, give nothing.
Counts PacketEquipment(const QString& a_packetId) {
    if (a_packetId == u"{PK}"_s) return {{u"{OMB}"_s, 1}, {u"{LET}"_s, 2}};
    if (a_packetId == u"{PK2}"_s) return {{u"{OMB}"_s, 1}, {u"{SDR}"_s, 1}};
    return {};
}

// The party: the booking's own, else one adult or minor alone, two of a kind, at most two adults
// with minors, any other guests; children never count.
TOspiteTipo_Enum Party(const TPrenotazione& a_po) {
    using O = TOspiteTipo_Enum;
    if (a_po.OspiteTipo != O::OspiteTipo_NON_SPECIFICATO) return a_po.OspiteTipo;
    const int a = a_po.TotaleAdulti, m = a_po.TotaleMinori;
    // The order matters: a lone minor and two minors would also pass the family test below. 1
    // adult and 1 minor are a family, 3 adults and 1 minor a group.
    if (a + m == 1) return O::OspiteTipo_Singolo;
    if ((a == 2 && m == 0) || (a == 0 && m == 2)) return O::OspiteTipo_Coppia;
    if (a <= 2 && m > 0) return O::OspiteTipo_Famiglia;
    return a + m > 0 ? O::OspiteTipo_Gruppo : O::OspiteTipo_NON_SPECIFICATO;
}

bool Counted(P a_state, bool a_onHold) {
    return a_state == P::POTipo_Prenotazione || a_state == P::POTipo_Occupazione ||
           a_state == P::POTipo_Occupazione_Terminata || (a_state == P::POTipo_Prenotazione_InAttesa && a_onHold);
}

// Whether the booking holds that booked spot on day a_day.
bool Holds(const TPrenotazione& a_po, const TPosizioneSullaSpiaggia& a_p, int64_t a_day) {
    int64_t e = int64_t(a_p.DataA);
    if (a_po.Stato() == P::POTipo_Occupazione_Terminata) {
        const int64_t closeDay = int64_t(a_po.ConclusoDataOra);
        // Closing can shorten a stay but not lengthen it, and a closing day other than today is
        // still held: a spot booked from the 12th to the 18th and closed on the 15th is held from
        // the 12th to the 15th.
        e = std::min(e, closeDay);
        // Closed earlier today: the spot is free again today.
        if (closeDay == kToday && a_day == kToday) return false;
    }
    if (a_day < int64_t(a_p.DataDa) || a_day > e) return false;
    return !a_po.NoShow_Exists_CellaId_Date(a_p.CellaId, TDateTime(a_day));
}

std::map<int64_t, TDayRef> Riferimento(const TElencoDi_Prenotazione& a_list, bool a_onHold,
                                       QSet<QString>& a_counted) {
    std::map<int64_t, TDayRef> out;
    for (const auto& holder : a_list.List()) {
        const TPrenotazione& po = *holder;
        if (!Counted(po.Stato(), a_onHold)) continue;
        // Clips the stay to July: 28 June to 3 July becomes 1 to 3 July, while a stay from 2
        // August gives from > to and is dropped before it enters a_counted.
        const int64_t from = std::max(int64_t(po.DataOraDa()), int64_t(kStatStart));
        const int64_t to = std::min(int64_t(po.DataOraA()), int64_t(kStatEnd));
        if (from > to) continue;
        a_counted.insert(po.Id);
        for (int64_t d = from; d <= to; ++d) {
            // The entry is made even if the booking turns out to add nothing that day; a day left
            // at zero compares like a missing one.
            TDayRef& day = out[d];
            bool held = false;
            for (const auto& p : po.PosizioniSullaSpiaggia()->List()) {
                if (!Holds(po, *p, d)) continue;
                held = true;
                // The spot's own package comes first, the booking's is the fallback. Extra rows
                // for this spot are then added on top: {PK} with one more {LET} gives 2 + 1 = 3.
                TEntryRef e{po.Id, p->PacchettoId.isEmpty() ? po.PacchettoId : p->PacchettoId, {}};
                e.Equipments = PacketEquipment(e.PacketId);
                for (const auto& r : po.Risorse()->ReadOnlyList())
                    if (!r->IsDeleted() && r->PacchettoId.isEmpty() &&
                        r->PostoNellaPrenotazione_NumeroProgressivo == p->NumeroProgressivo)
                        e.Equipments[r->RisorsaId] += r->QtaTotale;
                ++day.SpotCount;
                ++day.SpotUse[p->CellaId];
                for (auto it = e.Equipments.cbegin(); it != e.Equipments.cend(); ++it)
                    day.Equipment[it.key()] += it.value();
                day.HasEquipmentSum = true;
                ++day.Entries;
                day.PerSpot[p->CellaId].append(e);
            }
            // Equipment without a spot: on the days it holds a spot, or every day without any.
            if (held || po.PosizioniSullaSpiaggia()->List().empty())
                for (const auto& r : po.Risorse()->ReadOnlyList())
                    if (!r->IsDeleted() && r->PacchettoId.isEmpty() && r->PostoNellaPrenotazione_NumeroProgressivo <= 0) {
                        day.Equipment[r->RisorsaId] += r->QtaTotale;
                        day.HasEquipmentSum = true;
                    }
            // A booking that holds no spot that day stops here: its equipment may have been
            // counted, but not its guests, money or package. What follows is added once per
            // booking and day, whatever the number of its spots.
            if (!held) continue;
            day.Bookings.insert(po.Id);
            day.Adulti += po.TotaleAdulti;
            day.Minori += po.TotaleMinori;
            day.Bambini += po.TotaleBambini;
            day.ConOspiti += po.TotaleAdulti + po.TotaleMinori > 0;
            ++day.PerTipo[Party(po)];
            // The full amounts are added on each day held, not a daily share: a stay of 3 days at
            // 100 adds 100 to each of the three.
            day.DaPagare += po.TotaleDaPagare;
            day.Pagato += po.TotalePagato;
            if (po.Pagato) ++day.Pagati;
            else {
                ++day.NonPagati;
                day.Residuo += po.TotaleResiduo;
            }
            ++day.PacketUse[po.PacchettoId];
            ++day.PriceListUse[po.ListinoId()];
        }
    }
    return out;
}

Counts ToCounts(const TStat_Dict_Id_Count* a_dict) { return a_dict ? *a_dict : Counts(); }

// Equal as maps; empty entries of the reference count as absent.
void ExpectSameCounts(const Counts& a_got, const Counts& a_want, const std::string& a_what) {
    Counts want;
    for (auto it = a_want.cbegin(); it != a_want.cend(); ++it)
        if (it.value() != 0) want.insert(it.key(), it.value());
    EXPECT_EQ(a_got, want) << a_what;
}

class SeasonSums : public StagioneFissaTest, public testing::WithParamInterface<bool> {};

TEST_P(SeasonSums, EveryDayEqualsAPlainComputation) {
    const bool onHold = GetParam();
    TElencoDi_Prenotazione season;
    Genera(season);
    TBookings_Equipments_Spots_SumPerDayList_Factory f;
    QString error;
    const auto stat = f.Calcola(onHold, &season, error, kReadStart, kReadEnd, kStatStart, kStatEnd);
    ASSERT_NE(stat, nullptr) << error.toStdString();

    QSet<QString> counted;
    const std::map<int64_t, TDayRef> ref = Riferimento(season, onHold, counted);
    int daysWithBookings = 0, daysWithSharedSpots = 0;
    int32_t periodAdults = 0, periodGroups = 0;
    for (int64_t d = int64_t(kStatStart); d <= int64_t(kStatEnd); ++d) {
        const std::string at = "day " + std::to_string(d - int64_t(kStatStart) + 1) + " July";
        const auto it = ref.find(d);
        const TDayRef empty;
        // Both branches are const lvalues, so want refers to one of them without a copy; empty is
        // declared in the loop and lives as long as want needs it.
        const TDayRef& want = it == ref.end() ? empty : it->second;

        const TDate_BookingsSum* b = stat->BookingsSum_ForDay_List()->GetInfoForDate(TDateTime(d));
        EXPECT_EQ(b != nullptr, !want.Bookings.isEmpty()) << at;
        if (b && !want.Bookings.isEmpty()) {
            ++daysWithBookings;
            EXPECT_EQ(b->BookingsCount(), want.Bookings.size()) << at;
            // Each booking offered once for the day, however many spots it holds.
            Counts once;
            for (const QString& id : want.Bookings) once.insert(id, 1);
            EXPECT_EQ(b->Dict_BookingId_Null(), once) << at;
            EXPECT_EQ(b->BookingsCount_Guests(), want.ConOspiti) << at;
            EXPECT_EQ(b->BookingsCount_NoGuests(), want.Bookings.size() - want.ConOspiti) << at;
            EXPECT_EQ(b->TotaleAdulti(), want.Adulti) << at;
            EXPECT_EQ(b->TotaleMinori(), want.Minori) << at;
            EXPECT_EQ(b->TotaleBambini(), want.Bambini) << at;
            using O = TOspiteTipo_Enum;
            const auto tipo = [&](O a_tipo) { return want.PerTipo.count(a_tipo) ? want.PerTipo.at(a_tipo) : 0; };
            EXPECT_EQ(b->TotaleOspiteTipo_NonSpecificato(), tipo(O::OspiteTipo_NON_SPECIFICATO)) << at;
            EXPECT_EQ(b->TotaleOspiteTipo_Singoli(), tipo(O::OspiteTipo_Singolo)) << at;
            EXPECT_EQ(b->TotaleOspiteTipo_Coppie(), tipo(O::OspiteTipo_Coppia)) << at;
            EXPECT_EQ(b->TotaleOspiteTipo_Famiglie(), tipo(O::OspiteTipo_Famiglia)) << at;
            EXPECT_EQ(b->TotaleOspiteTipo_Gruppi(), tipo(O::OspiteTipo_Gruppo)) << at;
            EXPECT_EQ(b->TotalePO_Pagato(), want.Pagati) << at;
            EXPECT_EQ(b->TotalePO_NonPagato(), want.NonPagati) << at;
            EXPECT_EQ(b->TotaleDaPagare(), want.DaPagare) << at;
            EXPECT_EQ(b->TotalePagato(), want.Pagato) << at;
            EXPECT_EQ(b->TotaleResiduo(), want.Residuo) << at;
            ExpectSameCounts(b->Dict_PacketId_UseCount(), want.PacketUse, at + " packages");
            ExpectSameCounts(b->Dict_PriceListId_UseCount(), want.PriceListUse, at + " price lists");
            periodAdults += b->TotaleAdulti();
            periodGroups += tipo(O::OspiteTipo_Gruppo);
        }

        const TEquipmentSum_ForDay* e = stat->EquipmentSum_ForDay_List()->GetDaySum(TDateTime(d));
        EXPECT_EQ(e != nullptr, want.HasEquipmentSum) << at;
        if (e && want.HasEquipmentSum) {
            EXPECT_EQ(e->IncludeSpotCount(), want.SpotCount) << at;
            ExpectSameCounts(e->Dict_SpotId_UseCount(), want.SpotUse, at + " spots");
            ExpectSameCounts(e->Dict_EquipmentId_BusyQty(), want.Equipment, at + " equipment");
        }

        const TStat_BusySpots_PerDay_Item* busy = stat->BusySpot_ForDay_List()->GetDayInfo(TDateTime(d));
        // On a day without held spots the list has no item at all, and continue skips the rest of
        // the loop, the sector check included.
        if (want.Entries == 0) {
            EXPECT_EQ(busy, nullptr) << at;
            continue;
        }
        ASSERT_NE(busy, nullptr) << at;
        // Count goes by entries and SpotIds by distinct spots: two bookings on one spot make 2
        // entries and 1 spot.
        EXPECT_EQ(busy->Count(), want.Entries) << at;
        EXPECT_EQ(int(busy->SpotIds().size()), int(want.PerSpot.size())) << at;
        // Every generated spot is a counted one: the sectors of the day add up to its busy spots.
        int32_t occupied = 0;
        for (const TStat_SettoriOccupati_Item* sector : stat->SpaziPerSettore_ForDay(TDateTime(d))->GetArray())
            occupied += sector->TotaleOccupati();
        EXPECT_EQ(occupied, int32_t(want.PerSpot.size())) << at;
        for (const auto& [spot, entries] : want.PerSpot) {
            const auto got = busy->GetSpotIdInfo(spot);
            // The sizes are asserted because the loop indexes both lists with k; comparing by
            // index also fixes the order, which is that of the bookings.
            ASSERT_EQ(got.size(), entries.size()) << at << " " << spot.toStdString();
            if (entries.size() > 1) ++daysWithSharedSpots;
            for (qsizetype k = 0; k < got.size(); ++k) {
                const std::string what = at + " " + spot.toStdString() + " #" + std::to_string(k);
                EXPECT_EQ(got[k]->SpotId(), spot) << what;
                EXPECT_EQ(got[k]->BookingId(), entries[k].BookingId) << what;
                EXPECT_EQ(got[k]->PacketId(), entries[k].PacketId) << what;
                ExpectSameCounts(ToCounts(got[k]->Equipments()), entries[k].Equipments, what);
                EXPECT_EQ(got[k]->Equipments() == nullptr, entries[k].Equipments.isEmpty()) << what;
            }
        }
    }
    // The entries of a day follow the bookings' order, then each booking's spots.
    for (int64_t d : {int64_t(G(10)), int64_t(G(20))}) {
        const TStat_BusySpots_PerDay_Item* busy = stat->BusySpot_ForDay_List()->GetDayInfo(TDateTime(d));
        ASSERT_NE(busy, nullptr);
        QStringList order, wantOrder;
        // Booking and spot id are joined so that one list checks both orders. 10 July is today,
        // where bookings closed that day drop out; 20 July is an ordinary day.
        for (int k = 0; k < busy->Count(); ++k) order << busy->Item(k)->BookingId() + busy->Item(k)->SpotId();
        for (const auto& holder : season.List())
            if (Counted(holder->Stato(), onHold))
                for (const auto& p : holder->PosizioniSullaSpiaggia()->List())
                    if (Holds(*holder, *p, d)) wantOrder << holder->Id + p->CellaId;
        EXPECT_EQ(order, wantOrder);
    }
    // The period adds up the days, so 2 adults holding a spot for 3 days count as 6.
    const auto period = stat->BookingsSum_ForDay_List()->GetInfoForPeriod(kStatStart, kStatEnd);
    EXPECT_EQ(period->TotaleAdulti(), periodAdults);
    // Without a group in the season the next check would compare 0 with 0.
    EXPECT_GT(periodGroups, 0);
    EXPECT_EQ(period->TotaleOspiteTipo_Gruppi(), periodGroups);
    for (const auto& holder : season.List())
        EXPECT_EQ(stat->GetBookingSmallInfo(holder->Id) != nullptr, counted.contains(holder->Id))
            << holder->Id.toStdString();
    // The season does exercise what it is meant to.
    EXPECT_EQ(daysWithBookings, 31);
    EXPECT_GT(daysWithSharedSpots, 0);
}

// Runs the whole comparison twice, without and with bookings on hold.
INSTANTIATE_TEST_SUITE_P(OnHoldOrNot, SeasonSums, testing::Bool());

}  // namespace SeasonSums_Reference_Test_detail
