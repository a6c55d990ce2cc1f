// The reading on show finds a booking put into it by its id and keeps the list's order: bookings
// added long after the reading (many more than a few) and put in again later are changed where
// they stand, never added twice; of two bookings with one id the first is the one changed.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "../Modelli/BeachStateReadingTestSupport.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace ReadingListIndex_Test_detail {

using TResult = TLetturaStatoSpiaggiaNelPeriodo_Risultato;

constexpr int kSpots = 12;
constexpr int kDays = 15;
const TDateTime kFirst = DateTimeCore::EncodeDate(2024, 7, 1);

QString Spot(int a_n) { return u"{A%1}"_s.arg(a_n + 1); }

std::unique_ptr<TPrenotazione> Stay(const QString& a_id, const QString& a_codice, int a_spot, int a_from, int a_days) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    b->Codice = a_codice;
    b->ImpostaPermanenza(kFirst + a_from, true, kFirst + a_from + a_days - 1, true);
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = Spot(a_spot);
    p->SpiaggiaId = u"{S1}"_s;
    p->DataDa = kFirst + a_from;
    p->DataA = kFirst + a_from + a_days - 1;
    b->PosizioniSullaSpiaggia()->Add(std::move(p));
    return b;
}

std::unique_ptr<TPrenotazione> Random(std::mt19937& a_rng, const QString& a_id, const QString& a_codice) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    const int days = uni(1, 4);
    return Stay(a_id, a_codice, uni(0, kSpots - 1), uni(0, kDays - days), days);
}

std::unique_ptr<TResult> Reading(std::unique_ptr<TElencoDi_Prenotazione> a_list, const TPeriodoDiOsservazione& a_drawn) {
    TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kFirst + kDays - 1, true);
    auto r = std::make_unique<TResult>(true, QString(), &season, std::move(a_list), nullptr);
    r->SetTopologia(beach_reading_test::Beach(kSpots));
    r->GeneraStatoOccupazione(&a_drawn, kSpots);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&a_drawn);
    return r;
}

QStringList Codes(const TResult& a_r) {
    QStringList out;
    for (const auto& b : a_r.POList()->List()) out << b->Id + u'=' + b->Codice;
    return out;
}

TEST(ReadingListIndex, ManyBookingsSavedNewThenAgainAreChangedWhereTheyStand) {
    const TPeriodoDiOsservazione_PiuGiorni drawn(kFirst, true, kFirst + kDays - 1, true);
    std::mt19937 rng(41);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    QStringList expected;
    for (int i = 0; i < 120; ++i) {
        list->Add(Random(rng, u"{R%1}"_s.arg(i), u"R%1"_s.arg(i)));
        expected << u"{R%1}=R%1"_s.arg(i);
    }
    auto r = Reading(std::move(list), drawn);
    // New ones, one by one: each goes last.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(Random(rng, u"{N%1}"_s.arg(i), u"N%1"_s.arg(i)))) << i;
        expected << u"{N%1}=N%1"_s.arg(i);
    }
    ASSERT_EQ(Codes(*r), expected);
    // Put in again, the new ones and the read ones mixed, the last added ones among them.
    for (int step = 0; step < 200; ++step) {
        const int which = step % 3 == 0 ? 299 - step / 3 : int(rng() % 420);
        const QString id = which < 120 ? u"{R%1}"_s.arg(which) : u"{N%1}"_s.arg(which - 120);
        const QString codice = u"C%1"_s.arg(step);
        ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(Random(rng, id, codice))) << step;
        expected[which] = id + u'=' + codice;
    }
    EXPECT_EQ(Codes(*r), expected);
}

TEST(ReadingListIndex, OfTwoBookingsWithOneIdTheFirstIsChanged) {
    const TPeriodoDiOsservazione_PiuGiorni drawn(kFirst, true, kFirst + kDays - 1, true);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < 10; ++i) {
        const bool twice = i == 2 || i == 7;
        list->Add(Stay(twice ? u"{D}"_s : u"{R%1}"_s.arg(i), u"R%1"_s.arg(i), i, i, 2));
    }
    auto r = Reading(std::move(list), drawn);
    ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(Stay(u"{D}"_s, u"NEW"_s, 11, 1, 3)));
    ASSERT_EQ(r->POList()->Count(), 10);
    EXPECT_EQ(r->POList()->List()[2]->Codice, u"NEW"_s);
    EXPECT_EQ(r->POList()->List()[7]->Codice, u"R7"_s);
    // A new booking after it still goes last, and is found by its id when saved again.
    ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(Stay(u"{X}"_s, u"X1"_s, 3, 4, 1)));
    ASSERT_TRUE(r->AggiungiPO_e_AggiornaStatoOccupazione(Stay(u"{X}"_s, u"X2"_s, 4, 4, 1)));
    ASSERT_EQ(r->POList()->Count(), 11);
    EXPECT_EQ(r->POList()->List()[10]->Codice, u"X2"_s);
}

}  // namespace ReadingListIndex_Test_detail
