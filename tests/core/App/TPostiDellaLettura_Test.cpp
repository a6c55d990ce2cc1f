// The spots' places found batch by batch while bookings are read: told of every batch of a long
// read in row order, they give the very table a walk of the read list gives; a list that is not
// the one read, or a read not wholly told, gives none.
#include <gtest/gtest.h>

#include <memory>

#include "../Data/BookingDbTestSupport.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "SQLiteDb_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPostiDellaLettura_Unit.h"
#include "TPrenotazioniPerCella_Unit.h"
#include "TRepository_PO_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_IndiceCelle_Unit.h"
#include "TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TPostiDellaLettura_Test_detail {
using namespace booking_db_test;

// Spots {S0}..{S29}; the bookings also name {S30}..{S39}, outside the topology.
std::shared_ptr<const TTopologia_IndiceCelle> Index() {
    TTopologia topology;
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{B}"_s;
    auto sector = std::make_unique<TSettore>();
    sector->SettoreId = u"{SEC}"_s;
    for (int i = 0; i < 30; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = u"{S%1}"_s.arg(i);
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    (void)topology.Spiagge()->Add(std::move(beach));
    return TTopologia_IndiceCelle::Crea(&topology);
}

class PlacesWhileReading : public ::testing::Test {
protected:
    PlacesWhileReading() : FConn(db_test::Open(FDb.DbFile())) {
        for (int i = 0; i < 900; ++i) {
            TDBRec_PO r = Row(u"M%1"_s.arg(i, 4, 10, QLatin1Char('0')), D(6, 1) + i % 50, D(6, 1) + i % 50 + i % 7);
            // One or two spots, now and then the same one twice, now and then no document.
            r.Dati = i % 97 == 3 ? u"not a document"_s
                                 : u"{\"v\":\"1db\",\"posA\":[{\"aI\":\"{B}\",\"cI\":\"{S%1}\",\"n\":1},"
                                   "{\"aI\":\"{B}\",\"cI\":\"{S%2}\",\"n\":2}]}"_s.arg(i % 40)
                                       .arg(i % 5 == 0 ? i % 40 : (i * 7) % 40);
            EXPECT_TRUE(TRepository_PO::Insert(*FConn, r));
        }
    }
    // The rows read into a_bookings with a_observer told of the batches.
    void Read(TElencoDi_Prenotazione& a_bookings, IRepository_PO_LottoLetto* a_observer) {
        const TRepository_PO_OsservaLotti observe(a_observer);
        TSQLiteQuery q(*FConn);
        q.SetSQL(u"SELECT * FROM PO ORDER BY Codice"_s);
        q.Open();
        ASSERT_TRUE(TRepository_PO::Read_ToModel(q, &a_bookings));
    }
    TBookingDbFixture FDb;
    std::unique_ptr<TSQLiteConnection> FConn;
};

TEST_F(PlacesWhileReading, EveryBatchToldGivesTheTableOfAWalkOfTheList) {
    const auto index = Index();
    TPostiDellaLettura places(index);
    TElencoDi_Prenotazione bookings;
    Read(bookings, &places);
    ASSERT_EQ(bookings.Count(), 900);
    const auto table = places.Tabella(&bookings);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->Indice(), index);
    const TPrenotazioniPerCella walk = TPrenotazioniPerCella::Crea(&bookings, index);
    EXPECT_TRUE(table->Uguale(walk));
    for (int i = 0; i < 40; ++i) EXPECT_EQ(table->Di(u"{S%1}"_s.arg(i)), walk.Di(u"{S%1}"_s.arg(i))) << i;
    EXPECT_FALSE(table->Di(u"{S3}"_s).empty());
    EXPECT_FALSE(table->Di(u"{S33}"_s).empty());  // outside the topology, kept by id
    // Once the observer is gone the thread's reads tell no one.
    EXPECT_EQ(TRepository_PO_OsservaLotti::Corrente(), nullptr);
}

TEST_F(PlacesWhileReading, AnotherListOrAReadNotWhollyToldGivesNoTable) {
    const auto index = Index();
    TPostiDellaLettura places(index);
    TElencoDi_Prenotazione bookings;
    Read(bookings, &places);
    // A booking more than was read.
    auto extra = std::make_unique<TPrenotazione>();
    extra->Id = u"{EXTRA}"_s;
    bookings.Add(std::move(extra));
    EXPECT_FALSE(places.Tabella(&bookings).has_value());
    EXPECT_FALSE(places.Tabella(nullptr).has_value());

    // The same rows read again: other bookings than those told.
    TElencoDi_Prenotazione again;
    Read(again, nullptr);
    EXPECT_FALSE(places.Tabella(&again).has_value());

    // A later batch told, an earlier one not.
    TPostiDellaLettura partial(index);
    std::vector<std::unique_ptr<TPrenotazione>> batch;
    batch.push_back(std::make_unique<TPrenotazione>());
    partial.LottoLetto(1, batch);
    TElencoDi_Prenotazione one;
    one.Add(std::move(batch.front()));
    EXPECT_FALSE(partial.Tabella(&one).has_value());
}

}  // namespace TPostiDellaLettura_Test_detail
