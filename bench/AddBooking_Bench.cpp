// The add-booking wizard at a large beach: 3,000 spots with 20,000 bookings in a whole-season
// reading, stored in the embedded database.
//   - the save road of a three-spot booking: the code drawn, the booking built (CreaPO), stored
//     through the booking repository controller, the occupancy on show updated in memory and the
//     map drawn again; each step timed and summed ("op"), and the sum without the commit
//     ("no_commit_ms"); the floor is a bare prepared insert of the same row in a transaction of
//     its own plus a bare blit of the three spots' pictures;
//   - the wizard's totals for a purchase of 50 rows beside a bare sum of the 50 row totals.
// Each reports its operation beside its floor measured in the same process, and their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <memory>
#include <random>

#include "AggiornaDatabase_Unit.h"
#include "BeachView_Options_Cfg_Unit.h"
#include "TBooking_RepositoryEmbedded_Unit.h"
#include "BenchBeach_Support.h"
#include "BookingRepositoryController_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "ClientSideRepositoryFactory_Unit.h"
#include "DateTimeCore_Unit.h"
#include "DisegnaInfo_Unit.h"
#include "App/AggiungiPO_Helper_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Prenotazione_Aggiungi_Totali_Unit.h"
#include "Repository_Prenotazioni_Select_Args_Unit.h"
#include "SQLiteDb_Unit.h"
#include "TAcquisti_RowModel_Unit.h"
#include "TBookingCode_Repository_Unit.h"
#include "TDisegnaSpiaggia_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TInformazioniTopologia_Unit.h"
#include "TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "TLetturaStatoSpiaggia_Controller_Unit.h"
#include "TPOS_Acquisti_Unit.h"
#include "TPeriodoDiOsservazione_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "TQBX_DbConnectionManager_Unit.h"
#include "TQBX_DbLocalConnectionDefinition_Unit.h"
#include "TQBX_DbLocalController_Unit.h"
#include "TRepository_PO_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBooking_Bench_detail {

constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kSectors = 10;
constexpr int kDays = 120;
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
const TDateTime kDay = kStart + 40;

using TOrologio = std::chrono::steady_clock;
double Secondi(TOrologio::time_point a, TOrologio::time_point b) { return std::chrono::duration<double>(b - a).count(); }

QString Posto(int a_n) { return u"{00000000-0000-4000-9000-%1}"_s.arg(a_n, 12, 10, QLatin1Char('0')); }

std::shared_ptr<const TTopologia> Topologia() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{ADD-BEACH}"_s;
    beach->Nome = u"Lido"_s;
    const int perSector = kSpots / kSectors;
    int cols = 1;
    while (cols * cols < perSector) ++cols;
    const float side = float(cols) * 3 + 4;
    int n = 0;
    for (int s = 0; s < kSectors; ++s) {
        auto sector = std::make_unique<TSettore>();
        sector->SettoreId = u"{SEC-%1}"_s.arg(s);
        sector->SettoreCodice = u"S%1"_s.arg(s);
        sector->TipoCella = TIconeArea_Insieme_Enum(11 + s % 9);
        const float ox = float(s % 5) * side, oy = float(s / 5) * side + 2;
        for (int i = 0; i < perSector; ++i, ++n) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = Posto(n);
            c->Codice = QString::number(n + 1);
            c->Numero = n + 1;
            c->FilaPerListino = 1 + i / cols;
            c->Visibile = true;
            c->Layout_PosX = ox + float(i % cols) * 3;
            c->Layout_PosY = oy + float(i / cols) * 3;
            c->Layout_Larghezza = 2;
            c->Layout_Altezza = 2;
            sector->Add(std::move(c));
        }
        beach->Settori()->Add(std::move(sector));
    }
    beach->Larghezza = 5 * side;
    beach->Altezza = 2 * side + 4;
    auto t = std::make_shared<TTopologia>();
    (void)t->Spiagge()->Add(std::move(beach));
    return t;
}

std::unique_ptr<TPrenotazione> Prenotazione(std::mt19937& a_rng, int a_i) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"B%1"_s.arg(a_i, 6, 10, QChar(u'0'));
    const int days = uni(1, 14);
    const TDateTime da = kStart + uni(0, kDays - days), a = da + days - 1;
    b->ImpostaPermanenza(da, true, a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteNome = u"Cliente %1"_s.arg(a_i);
    b->TotaleDaPagare = Currency(25 * uni(1, 10));
    const int spots = uni(1, 3);
    const int first = uni(0, kSpots - spots);
    for (int p = 0; p < spots; ++p) {
        auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
        pss->CellaId = Posto(first + p);
        pss->SpiaggiaId = u"{ADD-BEACH}"_s;
        pss->DataDa = da;
        pss->DataA = a;
        b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    }
    return b;
}

struct TSpiaggiaGrande {
    TSpiaggiaGrande() {
        BenchBeach_PreparaAmbiente("add_booking_bench");
        File = Dir.filePath(u"cx2.sdb"_s);
        TQBX_DbLocalController::CreaDatabaseDaSchema(File);
        TQBX_DbConnectionManager::DestroyInstance();
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            File, true, TQBX_DbLocalController::ParametriDiConnessione()));
        if (!AggiornaDatabase()) qFatal("database upgrade failed");
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        std::mt19937 rng(20240715);
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kBookings; ++i) {
            auto rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*Prenotazione(rng, i));
            (void)TRepository_PO::Insert(*conn, *rec);
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
        Topology = Topologia();
        Beach = Topology->Spiagge()->List().front().get();
    }
    std::shared_ptr<IRepository_Prenotazioni_Select_Args> Stagione() const {
        auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
        args->GetPeriodBuilder()->ImpostaPeriodo(kStart, kStart + kDays - 1);
        return args->Build();
    }
    QTemporaryDir Dir;
    QString File;
    std::shared_ptr<const TTopologia> Topology;
    TSpiaggia* Beach = nullptr;
};

TSpiaggiaGrande& Grande() {
    static TSpiaggiaGrande g;
    return g;
}

std::unique_ptr<TAcquisti_RowModel> RigaPosto(const QString& a_cella, int32_t a_num, TDateTime a_da, int32_t a_gg) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Posto;
    r->ModelId = a_cella;
    r->NumeroProgressivoDiInserimento = a_num;
    r->DataDa = a_da;
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = Currency(120);
    return r;
}

void BM_AddBooking_SaveRoad(benchmark::State& state) {
    TSpiaggiaGrande& g = Grande();
    const TPeriodoDiOsservazione_SingoloGiorno giorno(kDay, TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> lettura =
        TThreadLetturaStatoSpiaggia::EseguiLettura(g.Stagione(), &giorno, g.Topology);
    TBeachView_ReadResult_Lettura risultato(lettura, kSpots);
    if (!risultato.FLetturaOK) {
        state.SkipWithError("season not read");
        return;
    }
    auto info = std::make_unique<TDisegnaInfo>();
    info->FInModalitaEditazione = false;
    TStatoSpiaggiaCfg_Factory::PrepareDefaultItem(info->FCfg.get());
    info->FConvertitoreMetriPixels->FDeviceScale = 1;
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), g.Beach, &bmp);
    TDisegnaSpiaggia renderer;
    const auto disegna = [&] {
        return renderer.DisegnaSpiaggia(info.get(), risultato.PeriodoDisegno(), risultato.StatoCelle(), risultato.Bookings(),
                                        g.Beach, &bmp, risultato.GiorniLiberi());
    };
    (void)disegna();
    const std::shared_ptr<IBookingCode_Repository> codici =
        TClientSideRepositoryFactory().CreateClientSideRepository()->GetBookingCodeRepository();
    const std::shared_ptr<IBookingRepositoryController> ctrl = AppServices().CreateBookingRepositoryController();

    // The floor's own connection, statement and pictures.
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    sqlite3* db = conn->Handle();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO PO (POId, Codice, Stato, DataOraDa, DataOraA, OspiteNome, Dati) VALUES (?1, ?2, 1, ?3, ?4, ?5, ?6)",
                           -1, &insert, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        return;
    }
    QImage icona(24, 24, QImage::Format_ARGB32_Premultiplied);
    icona.fill(Qt::red);
    QImage floorBmp(bmp.size(), QImage::Format_ARGB32_Premultiplied);

    std::mt19937 rng(3);
    double tCodice = 0, tCrea = 0, tSalva = 0, tOccupazione = 0, tDisegno = 0, tFloor = 0;
    int64_t n = 0;
    int falliti = 0;
    for (auto _ : state) {
        // A free stretch is not looked for: three spots side by side for three days, anywhere.
        const int primo = std::uniform_int_distribution<int>(0, kSpots - 3)(rng);
        const TDateTime da = kStart + std::uniform_int_distribution<int>(0, kDays - 3)(rng);
        TInformazioniTopologia_PiuCelle celle;
        TPOS_Acquisto acquisto;
        for (int p = 0; p < 3; ++p) {
            celle.Add(g.Topology.get(), Posto(primo + p));
            acquisto.Add(RigaPosto(Posto(primo + p), p + 1, da, 3));
        }
        TPrenotazione ospite;
        ospite.OspiteNome = u"Bench"_s;

        const auto t0 = TOrologio::now();
        const QString codice = codici ? codici->BookingCode_CreateNew() : u"X"_s;
        const auto t1 = TOrologio::now();
        TCreaPO_PerAggiungi crea;
        crea.ImpostaCodice(codice);
        crea.ImpostaStato(TPOTipo_Enum::POTipo_Prenotazione);
        crea.ImpostaPermanenza_DaAcquisti(&acquisto);
        crea.ImpostaCelle(&celle);
        crea.ImpostaPacchetto(QString());
        crea.ImpostaAcquisti(&acquisto, QString(), QString());
        crea.ImpostaPO(&ospite);
        std::unique_ptr<TPrenotazione> po = crea.CreaPO();
        const auto t2 = TOrologio::now();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(po));
        builder->SetMaxRetries(2);
        const auto esito = ctrl->SaveBooking(builder->Build());
        const auto t3 = TOrologio::now();
        if (!esito->GetSuccess()) {
            ++falliti;
            continue;
        }
        std::unique_ptr<TPrenotazione> copia = esito->GetSavedBookingRef()->DeepClone();
        lettura->RisorseOccupate_AggiuntaPrenotazione(copia.get());
        benchmark::DoNotOptimize(risultato.AggiungiPO_e_AggiornaStatoOccupazione(std::move(copia)));
        const auto t4 = TOrologio::now();
        benchmark::DoNotOptimize(disegna());
        const auto t5 = TOrologio::now();

        // The floor: one bare row in a transaction of its own, and three blits.
        const QByteArray id = QUuid::createUuid().toRfc4122();
        const QByteArray txt = u"{\"codice\":\"F\"}"_s.toUtf8();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_blob(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, "F", 1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, "2024-07-01 00:00:00.000", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, "2024-07-03 00:00:00.000", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, "Bench", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, txt.constData(), int(txt.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) ++falliti;
        sqlite3_reset(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        {
            QPainter p(&floorBmp);
            for (int k = 0; k < 3; ++k) p.drawImage(QPointF(30 * k, 0), icona);
        }
        const auto t6 = TOrologio::now();

        tCodice += Secondi(t0, t1);
        tCrea += Secondi(t1, t2);
        tSalva += Secondi(t2, t3);
        tOccupazione += Secondi(t3, t4);
        tDisegno += Secondi(t4, t5);
        tFloor += Secondi(t5, t6);
        state.SetIterationTime(Secondi(t0, t5));
        ++n;
    }
    sqlite3_finalize(insert);
    TRepEmbedded::CloseConnection(conn);
    if (n == 0) return;
    const double op = (tCodice + tCrea + tSalva + tOccupazione + tDisegno) / double(n) * 1e3;
    state.counters["op"] = op;
    state.counters["floor"] = tFloor / double(n) * 1e3;
    state.counters["ratio"] = tFloor > 0 ? op / (tFloor / double(n) * 1e3) : 0;
    state.counters["code_ms"] = tCodice / double(n) * 1e3;
    state.counters["creapo_ms"] = tCrea / double(n) * 1e3;
    state.counters["savebooking_ms"] = tSalva / double(n) * 1e3;
    state.counters["occupancy_ms"] = tOccupazione / double(n) * 1e3;
    state.counters["redraw_ms"] = tDisegno / double(n) * 1e3;
    state.counters["no_commit_ms"] = (tCrea + tOccupazione + tDisegno) / double(n) * 1e3;
    state.counters["bookings_on_show"] = risultato.Bookings() ? risultato.Bookings()->Count() : 0;
    state.counters["failed"] = falliti;
}
BENCHMARK(BM_AddBooking_SaveRoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The totals the wizard shows, for a purchase of 50 rows priced by the day (10 spots with a
// resource each, 30 articles), beside a bare sum of the rows' totals worked out beforehand.
void BM_AddBooking_ViewTotals_50Rows(benchmark::State& state) {
    BenchBeach_PreparaAmbiente("add_booking_bench");
    TPOS_Acquisto acquisto;
    std::vector<Currency> totali;
    for (int i = 0; i < 50; ++i) {
        auto r = std::make_unique<TAcquisti_RowModel>();
        r->ModelType = i < 10 ? TModelTypes::Posto : TModelTypes::Risorsa;
        r->NumeroProgressivoDiInserimento = i + 1;
        r->Parent_NumeroProgressivoDiInserimento = i < 10 ? 0 : 1 + i % 10;
        r->DataDa = kDay;
        r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 1 + i % 7, 0);
        r->Qta = 1 + i % 3;
        r->PrezzoManuale = true;
        r->PrezzoDeterminato = true;
        r->PrezzoUnitario = Currency::FromDouble(5.5 + i);
        r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
        const auto c = r->CalcolaPrezzoTotaleDiRiga();
        totali.push_back(c.TotaleConIVA);
        acquisto.Add(std::move(r));
    }
    acquisto.ScontoDescrizione.ImpostaPercentuale(Currency(10));
    bool valido = false;
    double op = 0, floor = 0;
    int64_t n = 0;
    Currency somma;
    for (auto _ : state) {
        const auto t0 = TOrologio::now();
        const TTotals_Values v = TPrenotazione_Aggiungi_Totali::Calcola(&acquisto, valido);
        benchmark::DoNotOptimize(v.GeneralTotal);
        const auto t1 = TOrologio::now();
        somma = Currency(0);
        for (const Currency& c : totali) somma += c;
        benchmark::DoNotOptimize(somma);
        const auto t2 = TOrologio::now();
        state.SetIterationTime(Secondi(t0, t1));
        op += Secondi(t0, t1);
        floor += Secondi(t1, t2);
        ++n;
    }
    if (!valido) state.SkipWithError("totals not computed");
    state.counters["op"] = op / double(n) * 1e6;
    state.counters["floor"] = floor / double(n) * 1e6;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_AddBooking_ViewTotals_50Rows)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace AddBooking_Bench_detail
