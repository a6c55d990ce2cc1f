// The spots' places found batch by batch while bookings are read: told of every batch of a long
// read in row order, they give the very table a walk of the read list gives; a list that is not
// the one read, or a read not wholly told, gives none. The occupancies and free days counted
// beside the read are those the build from the read list counts, and are given only for that
// list, period and number of spots.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <tuple>

#include "../Data/BookingDbTestSupport.h"
#include "../Modelli/TopologiaTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "App/TPostiDellaLettura_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Modelli/Occupazione/TPrenotazioniPerCella_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_IndiceCelle_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TPostiDellaLettura_Test_detail {
using namespace booking_db_test;

// The index of a topology of one beach of one sector with spots a_id(0)..a_id(a_n - 1).
template <class F>
std::shared_ptr<const TTopologia_IndiceCelle> IndexOf(int a_n, F&& a_id) {
    QStringList ids;
    for (int i = 0; i < a_n; ++i) ids << a_id(i);
    TTopologia topology;
    topologia_test::SpiaggiaDiUnSettore(topology, u"{B}"_s, ids);
    return TTopologia_IndiceCelle::Crea(&topology);
}

// Spots {S0}..{S29}; the bookings also name {S30}..{S39}, outside the topology.
std::shared_ptr<const TTopologia_IndiceCelle> Index() {
    return IndexOf(30, [](int i) { return u"{S%1}"_s.arg(i); });
}

// The rows of a_conn's bookings read into a_bookings in code order, a_observer told of the batches.
void ReadInOrder(TSQLiteConnection& a_conn, TElencoDi_Prenotazione& a_bookings, IRepository_PO_LottoLetto* a_observer) {
    const TRepository_PO_OsservaLotti observe(a_observer);
    TSQLiteQuery q(a_conn);
    q.SetSQL(u"SELECT * FROM PO ORDER BY Codice"_s);
    q.Open();
    ASSERT_TRUE(TRepository_PO::Read_ToModel(q, &a_bookings));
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
        ReadInOrder(*FConn, a_bookings, a_observer);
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

// ---- the counts made beside the read

constexpr int kListed = 50;  // {P000}..{P049}; the bookings also name {P050}..{P059}, outside the index
constexpr int kNamed = 60;
constexpr int kCounted = 1500;
const TDateTime kFirst = D(6, 10);
const TDateTime kLast = kFirst + 39;

QString P(int a_n) { return u"{P%1}"_s.arg(a_n, 3, 10, QLatin1Char('0')); }

std::shared_ptr<const TTopologia_IndiceCelle> Listed() { return IndexOf(kListed, P); }

// Stays of 1 to 9 days in and around the period (some wholly outside), half days and stays that
// begin in the afternoon, every state, one to three spots (now and then the same one twice),
// some moved halfway, a few no-show days.
std::unique_ptr<TPrenotazione> Generated(std::mt19937& a_rng, int a_i) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{20000000-0000-4000-8000-%1}"_s.arg(a_i, 12, 10, QLatin1Char('0'));
    b->Codice = u"C%1"_s.arg(a_i, 5, 10, QLatin1Char('0'));
    const bool half = uni(0, 9) == 0;
    const int days = half ? 1 : uni(1, 9);
    const TDateTime da = kFirst + uni(-10, 42), a = da + days - 1;
    if (half)
        b->ImpostaPermanenza(da, uni(0, 1) ? TSingoloGiorno_Porzione_Enum::SoloMattina
                                           : TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    else
        b->ImpostaPermanenza(da, uni(0, 4) != 0, a, uni(0, 4) != 0);
    const int state = uni(0, 19);
    b->ImpostaStato_Force(state == 0   ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state == 1 ? TPOTipo_Enum::POTipo_Occupazione_Terminata
                          : state < 4  ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                          : state < 9  ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteNome = u"Ospite %1"_s.arg(a_i);
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = uni(1, 4);
    b->TotaleMinori = uni(0, 2);
    b->Pagato = uni(0, 1) == 0;
    const int spots = uni(1, 3);
    const int first = uni(0, kNamed - spots);
    auto add = [&](int a_spot, TDateTime a_from, TDateTime a_to) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = P(a_spot);
        p->SpiaggiaId = u"{B}"_s;
        p->DataDa = a_from;
        p->DataA = a_to;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    if (days >= 4 && spots == 1 && uni(0, 4) == 0) {
        const TDateTime mid = da + days / 2 - 1;
        add(first, da, mid);
        add(uni(0, 4) == 0 ? first : uni(0, kNamed - 1), mid + 1, a);
    } else {
        for (int p = 0; p < spots; ++p) add(first + p, da, a);
    }
    if (days >= 2 && uni(0, 7) == 0) {
        b->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->Id = 1;
        ns->CellaId = P(first);
        ns->DataDa = da + 1;
        ns->DataA = da + uni(1, days - 1);
        b->NowShowList()->Add(std::move(ns));
    }
    return b;
}

struct SogliaInParti {
    explicit SogliaInParti(size_t a_value) : Old(TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti()) {
        TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti(a_value);
    }
    ~SogliaInParti() { TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti(Old); }
    size_t Old;
};

// The reading's side of the free-days build: its period and list.
class TLetta final : public IStatoSpiaggia_PerSelezione {
public:
    TLetta(const TPeriodoDiOsservazione* a_periodo, const TElencoDi_Prenotazione* a_lista)
        : FPeriodo(a_periodo), FLista(a_lista) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return FLista; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString&, TSpiaggia*,
                                                                           const QString&) const override {
        return nullptr;
    }

private:
    const TPeriodoDiOsservazione* FPeriodo;
    const TElencoDi_Prenotazione* FLista;
};

// Every named spot's counts, last booking and state; empty when the two answer the same.
QString Differences(const TStatoOccupazioneCelle_Abstract& a, const TStatoOccupazioneCelle_Abstract& b) {
    QString out;
    for (int i = 0; i < kNamed; ++i) {
        const TCellaStatoPO_Item* x = a.GetStatoCella(P(i));
        const TCellaStatoPO_Item* y = b.GetStatoCella(P(i));
        if (bool(x) != bool(y)) out += P(i) + u" item\n"_s;
        if (x && y && !x->Compare(y, out)) out += P(i) + u" counts\n"_s;
        if (x && y && x->Booking != y->Booking) out += P(i) + u" last booking\n"_s;
    }
    const auto* pa = dynamic_cast<const TStatoOccupazioneCelle_PiuGiorni*>(&a);
    const auto* pb = dynamic_cast<const TStatoOccupazioneCelle_PiuGiorni*>(&b);
    if (bool(pa) != bool(pb)) return out + u"kind\n"_s;
    if (!pa) return out;
    if (!pa->Compare(pb, out)) out += u"compare\n"_s;
    // The items in the same order.
    if (pa->List().size() != pb->List().size()) return out + u"list\n"_s;
    for (size_t i = 0; i < pa->List().size(); ++i)
        if (pa->List()[i]->CellaId != pb->List()[i]->CellaId) out += u"order %1\n"_s.arg(i);
    return out;
}

QString Differences(const TStatoPO_PiuCelle_UnGiorno& a, const TStatoPO_PiuCelle_UnGiorno& b) {
    if (a.Count() != b.Count()) return u"count %1 %2"_s.arg(a.Count()).arg(b.Count());
    QString out;
    const auto la = a.ToArray(), lb = b.ToArray();
    for (qsizetype i = 0; i < la.size(); ++i) {
        const TStatoPO_UnaCella_PiuGiorni& x = *la[i];
        const TStatoPO_UnaCella_PiuGiorni& y = *lb[i];
        const QString at = u"#%1 %2: "_s.arg(i).arg(x.CellaId());
        if (x.CellaId() != y.CellaId()) out += at + u"spot "_s + y.CellaId() + u"\n"_s;
        if (!x.Periodo() || !y.Periodo() || !x.Periodo()->UgualeA(y.Periodo())) out += at + u"period\n"_s;
        if (x.NumeroDiPO() != y.NumeroDiPO() || x.SoloMattinaCount() != y.SoloMattinaCount() ||
            x.SoloPomeriggioCount() != y.SoloPomeriggioCount() || x.TuttoIlGiornoCount() != y.TuttoIlGiornoCount())
            out += at + u"counts\n"_s;
        int32_t liberiX = 0, occupatiX = 0, liberiY = 0, occupatiY = 0;
        x.GetNumeroDiGGLiberi(liberiX, occupatiX);
        y.GetNumeroDiGGLiberi(liberiY, occupatiY);
        if (liberiX != liberiY || occupatiX != occupatiY) out += at + u"free days\n"_s;
        if (x.Items().size() != y.Items().size()) {
            out += at + u"items %1 %2\n"_s.arg(x.Items().size()).arg(y.Items().size());
            continue;
        }
        for (size_t k = 0; k < x.Items().size(); ++k) {
            const auto p = *x.Items()[k];
            const auto q = *y.Items()[k];
            if (p.FData != q.FData || p.FMattina != q.FMattina || p.FPomeriggio != q.FPomeriggio || p.FPOId != q.FPOId)
                out += at + u"item %1\n"_s.arg(k);
        }
    }
    if (!a.GetCellaId(P(7)) || a.GetCellaId(P(7))->CellaId() != P(7)) out += u"index\n"_s;
    return out;
}

class CountsWhileReading : public ::testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    CountsWhileReading() : FConn(db_test::Open(FDb.DbFile())) {
        std::mt19937 rng(2029);
        FConn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kCounted; ++i) {
            const std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*Generated(rng, i));
            EXPECT_TRUE(TRepository_PO::Insert(*FConn, *rec));
        }
        FConn->ExecSQL(u"COMMIT"_s);
    }
    void Read(TElencoDi_Prenotazione& a_bookings, IRepository_PO_LottoLetto* a_observer) {
        ReadInOrder(*FConn, a_bookings, a_observer);
    }
    TBookingDbFixture FDb;
    std::unique_ptr<TSQLiteConnection> FConn;
};

// Counted in parts or one booking after the other; the period drawn a day or a span.
TEST_P(CountsWhileReading, AreWhatTheBuildFromTheReadListCounts) {
    const auto [inParts, drawnDay] = GetParam();
    const SogliaInParti soglia(inParts ? 0 : size_t(-1));
    const auto index = Listed();
    const TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    std::unique_ptr<TPeriodoDiOsservazione> drawn;
    if (drawnDay)
        drawn = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(kFirst + 12, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    else
        drawn = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(kFirst + 10, false, kFirst + 15, true);
    TPostiDellaLettura places(index);
    places.ContaAncheOccupazioniEGiorniLiberi(&season, drawn.get(), kListed);
    TElencoDi_Prenotazione bookings;
    Read(bookings, &places);
    ASSERT_EQ(bookings.Count(), kCounted);
    ASSERT_TRUE(places.Concludi(&bookings));

    // The season's occupancy.
    TStatoOccupazioneCelle_PiuGiorni seasonGot(&season, &bookings, kListed, QString(),
                                               places.PrendiContaInLotti(&season, kListed));
    TStatoOccupazioneCelle_PiuGiorni seasonWant(&season, &bookings, kListed, QString());
    EXPECT_EQ(Differences(seasonGot, seasonWant), QString());

    // The drawn period's.
    std::unique_ptr<TStatoOccupazioneCelle_Abstract> drawnGot, drawnWant;
    if (drawnDay) {
        drawnGot = places.PrendiOccupazioneDelGiorno(drawn.get(), kListed);
        drawnWant = std::make_unique<TStatoOccupazioneCelle_GiornoOPorzione>(
            static_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(drawn.get()), &bookings, kListed, QString());
    } else {
        auto inLotti = places.PrendiContaInLotti(drawn.get(), kListed);
        ASSERT_TRUE(inLotti);
        drawnGot = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(drawn.get(), &bookings, kListed, QString(),
                                                                       std::move(inLotti));
        drawnWant = std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(drawn.get(), &bookings, kListed, QString());
    }
    ASSERT_TRUE(drawnGot);
    EXPECT_EQ(Differences(*drawnGot, *drawnWant), QString());

    // Bookings taken out: their spots are counted again from the bookings noted there.
    for (int i : {3, 400, 401, 1499}) {
        const QString id = bookings.List()[size_t(i)]->Id;
        for (TStatoOccupazioneCelle_Abstract* o : {static_cast<TStatoOccupazioneCelle_Abstract*>(&seasonGot),
                                                   static_cast<TStatoOccupazioneCelle_Abstract*>(&seasonWant),
                                                   drawnGot.get(), drawnWant.get()})
            o->TogliPrenotazione(id);
    }
    EXPECT_EQ(Differences(seasonGot, seasonWant), QString());
    EXPECT_EQ(Differences(*drawnGot, *drawnWant), QString());

    // The free days over the drawn period, with the bookings-per-spot table.
    auto freeDays = places.PrendiGiorniLiberi(drawn.get(), index);
    ASSERT_TRUE(freeDays);
    ASSERT_TRUE(freeDays->Completa());
    const TPrenotazioniPerCella table = freeDays->PrendiTabella();
    const TPrenotazioniPerCella walk = TPrenotazioniPerCella::Crea(&bookings, index);
    EXPECT_TRUE(table.Uguale(walk));
    EXPECT_EQ(table.Indice(), index);
    EXPECT_FALSE(table.Di(P(55)).empty());  // outside the index, kept by id
    const std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> state = freeDays->PrendiStato();
    TStatoPO_PiuCelle_UnGiorno want;
    const TLetta letta(&season, &bookings);
    want.Crea_PerBarraGiorniLiberiSuCella(drawn.get(), index->Ids(), &letta, nullptr, nullptr, walk, index);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->Count(), kListed);
    EXPECT_EQ(Differences(*state, want), QString());

    // Each count is given once.
    EXPECT_FALSE(places.PrendiContaInLotti(&season, kListed));
    EXPECT_FALSE(places.PrendiGiorniLiberi(drawn.get(), index));
}

INSTANTIATE_TEST_SUITE_P(PartsAndDrawnPeriods, CountsWhileReading,
                         testing::Combine(testing::Bool(), testing::Bool()));

TEST_F(CountsWhileReading, OtherTermsOrAnotherListGiveNoCounts) {
    const auto index = Listed();
    const TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    const TPeriodoDiOsservazione_SingoloGiorno day(kFirst + 12, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    {
        TPostiDellaLettura places(index);
        places.ContaAncheOccupazioniEGiorniLiberi(&season, &day, kListed);
        TElencoDi_Prenotazione bookings;
        Read(bookings, &places);
        ASSERT_TRUE(places.Concludi(&bookings));
        // Another span, another kind of the same days, another half of the day, other spots, another index.
        const TPeriodoDiOsservazione_PiuGiorni longer(kFirst, true, kLast + 1, true);
        const TPeriodoDiOsservazione_PiuGiorni sameDays(kFirst + 12, true, kFirst + 12, true);
        const TPeriodoDiOsservazione_SingoloGiorno morning(kFirst + 12, TSingoloGiorno_Porzione_Enum::SoloMattina);
        EXPECT_FALSE(places.PrendiContaInLotti(&longer, kListed));
        EXPECT_FALSE(places.PrendiContaInLotti(&season, kListed + 1));
        EXPECT_FALSE(places.PrendiOccupazioneDelGiorno(&sameDays, kListed));
        EXPECT_FALSE(places.PrendiOccupazioneDelGiorno(&morning, kListed));
        EXPECT_FALSE(places.PrendiGiorniLiberi(&morning, index));
        EXPECT_FALSE(places.PrendiGiorniLiberi(&day, Listed()));
        // The very terms still give them.
        EXPECT_TRUE(places.PrendiOccupazioneDelGiorno(&day, kListed));
        EXPECT_TRUE(places.PrendiGiorniLiberi(&day, index));
    }
    {
        // A list with a booking more than was read: no count is finished, none given.
        TPostiDellaLettura places(index);
        places.ContaAncheOccupazioniEGiorniLiberi(&season, &day, kListed);
        TElencoDi_Prenotazione bookings;
        Read(bookings, &places);
        bookings.Add(std::make_unique<TPrenotazione>());
        EXPECT_FALSE(places.Concludi(&bookings));
        EXPECT_FALSE(places.PrendiContaInLotti(&season, kListed));
        EXPECT_FALSE(places.PrendiOccupazioneDelGiorno(&day, kListed));
        EXPECT_FALSE(places.PrendiGiorniLiberi(&day, index));
        // ... and the places still tell that it is not the list read.
        EXPECT_FALSE(places.Tabella(&bookings).has_value());
    }
    {
        // Counted for today: not given for today once the clock has gone on to the next day.
        struct TFixedClock {
            explicit TFixedClock(TDateTime a_now) { TClock::SetFixedNow(a_now); }
            ~TFixedClock() { TClock::SetFixedNow(0); }
        } clock(kFirst + 12 + 0.5);
        const TPeriodoDiOsservazione_SingoloGiorno today(kFirst, TSingoloGiorno_Porzione_Enum::Oggi);
        TPostiDellaLettura places(index);
        places.ContaAncheOccupazioniEGiorniLiberi(&season, &today, kListed);
        TElencoDi_Prenotazione bookings;
        Read(bookings, &places);
        ASSERT_TRUE(places.Concludi(&bookings));
        TClock::SetFixedNow(kFirst + 13 + 0.5);
        EXPECT_FALSE(places.PrendiGiorniLiberi(&today, index));
        EXPECT_TRUE(places.PrendiContaInLotti(&season, kListed));
    }
    {
        // Asked once the read has begun: nothing is counted beside it.
        TPostiDellaLettura places(index);
        std::vector<std::unique_ptr<TPrenotazione>> batch;
        batch.push_back(std::make_unique<TPrenotazione>());
        places.LottoLetto(0, batch);
        places.ContaAncheOccupazioniEGiorniLiberi(&season, &day, kListed);
        TElencoDi_Prenotazione one;
        one.Add(std::move(batch.front()));
        EXPECT_FALSE(places.Concludi(&one));
        EXPECT_FALSE(places.PrendiGiorniLiberi(&day, index));
    }
}

// The places of a batch are let go once every count took it, when the free days make the table;
// without free days they stay for the table.
TEST_F(CountsWhileReading, ThePlacesGoOnlyWhenTheFreeDaysMakeTheTable) {
    const auto index = Listed();
    const TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    const TPeriodoDiOsservazione_SingoloGiorno day(kFirst + 12, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    for (const TPeriodoDiOsservazione* drawn : {static_cast<const TPeriodoDiOsservazione*>(nullptr),
                                                static_cast<const TPeriodoDiOsservazione*>(&day)}) {
        TPostiDellaLettura places(index);
        places.ContaAncheOccupazioniEGiorniLiberi(&season, drawn, kListed);
        TElencoDi_Prenotazione bookings;
        Read(bookings, &places);
        ASSERT_TRUE(places.Concludi(&bookings));
        const TPrenotazioniPerCella walk = TPrenotazioniPerCella::Crea(&bookings, index);
        const auto table = places.Tabella(&bookings);
        if (!drawn) {
            ASSERT_TRUE(table.has_value());
            EXPECT_TRUE(table->Uguale(walk));
            continue;
        }
        EXPECT_FALSE(table.has_value());
        auto freeDays = places.PrendiGiorniLiberi(drawn, index);
        ASSERT_TRUE(freeDays);
        EXPECT_TRUE(freeDays->PrendiTabella().Uguale(walk));
    }
}

// Two bookings of one id on the same spots and days (a list merged from two sources): the count
// made beside the read is refused and the build counts the list, which keeps one of the pair.
TEST(CountsWhileReadingRepeatedIds, TheBuildCountsTheListItself) {
    const SogliaInParti soglia(0);
    const auto index = Listed();
    const TPeriodoDiOsservazione_PiuGiorni season(kFirst, true, kLast, true);
    const TPeriodoDiOsservazione_SingoloGiorno day(kFirst + 12, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    std::mt19937 rng(2031);
    std::vector<std::unique_ptr<TPrenotazione>> all;
    for (int i = 0; i < 600; ++i) all.push_back(Generated(rng, i));
    all[0]->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    all.push_back(all[0]->DeepClone());
    TPostiDellaLettura places(index);
    places.ContaAncheOccupazioniEGiorniLiberi(&season, &day, kListed);
    // Told in batches as a read tells them, then listed in the same order.
    std::vector<std::vector<std::unique_ptr<TPrenotazione>>> batches;
    for (size_t i = 0; i < all.size(); ++i) {
        if (i % 128 == 0) batches.emplace_back();
        batches.back().push_back(std::move(all[i]));
    }
    for (size_t k = 0; k < batches.size(); ++k) places.LottoLetto(k, batches[k]);
    TElencoDi_Prenotazione bookings;
    for (auto& batch : batches)
        for (auto& po : batch) bookings.Add(std::move(po));
    ASSERT_TRUE(places.Concludi(&bookings));
    TStatoOccupazioneCelle_PiuGiorni got(&season, &bookings, kListed, QString(), places.PrendiContaInLotti(&season, kListed));
    TStatoOccupazioneCelle_PiuGiorni want(&season, &bookings, kListed, QString());
    EXPECT_EQ(Differences(got, want), QString());
}

}  // namespace TPostiDellaLettura_Test_detail
