// Dropping a reading: a season's (thousands of bookings) is freed on a pool task, whole, once the
// pool has run, occupancies and free days with it; a small one is freed on the spot.
#include <gtest/gtest.h>

#include <QString>
#include <QThreadPool>
#include <memory>

#include "../Data/BookingDbTestSupport.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "TPeriodoDiOsservazione_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace LetturaRisultato_Liberazione_Test_detail {
namespace {

constexpr int kSpots = 60;

QString Spot(int a_n) { return u"{U%1}"_s.arg(a_n); }

std::shared_ptr<TTopologia> Topologia() {
    auto t = std::make_shared<TTopologia>();
    auto s = std::make_unique<TSpiaggia>();
    s->Id = u"{S1}"_s;
    auto st = std::make_unique<TSettore>();
    st->SettoreId = u"{A}"_s;
    for (int i = 0; i < kSpots; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = Spot(i);
        c->Numero = i + 1;
        c->Visibile = true;
        st->Add(std::move(c));
    }
    s->Settori()->Add(std::move(st));
    (void)t->Spiagge()->Add(std::move(s));
    return t;
}

// a_bookings stays of 1 to 5 days in June, with their occupancies and free days made; a_codice gets
// a copy of the first booking's code (shared with it).
std::unique_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> Lettura(int a_bookings, QString& a_codice) {
    using booking_db_test::D;
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < a_bookings; ++i) {
        const int day = 1 + i % 25;
        auto b = booking_db_test::Booking(u"B%1"_s.arg(i), D(6, day), D(6, day + i % 5), Spot(i % kSpots));
        b->Id = u"{ID-%1}"_s.arg(i);
        list->Add(std::move(b));
    }
    a_codice = list->List().front()->Codice;
    TPeriodoDiOsservazione_PiuGiorni letto(D(6, 1), true, D(6, 30), true);
    auto r = std::make_unique<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list),
                                                                         nullptr);
    r->SetTopologia(Topologia());
    r->GeneraStatoOccupazione(&letto, kSpots);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&letto);
    return r;
}

}  // namespace

TEST(LetturaRisultatoLiberazione, ASeasonDroppedIsFreedWholeOnThePool) {
    QString codice;
    auto r = Lettura(6000, codice);
    ASSERT_TRUE(r->LetturaOK());
    ASSERT_NE(r->StatoOccupazioneCelle(), nullptr);
    EXPECT_FALSE(codice.isDetached());  // the booking holds it too
    r.reset();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    EXPECT_TRUE(codice.isDetached());  // the booking is gone
}

TEST(LetturaRisultatoLiberazione, ASmallReadingIsFreedWhereItIsDropped) {
    QString codice;
    auto r = Lettura(50, codice);
    EXPECT_FALSE(codice.isDetached());
    r.reset();
    EXPECT_TRUE(codice.isDetached());
}

}  // namespace LetturaRisultato_Liberazione_Test_detail
