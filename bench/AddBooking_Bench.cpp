// The add-booking wizard at a large beach: 3,000 spots with 20,000 bookings in a whole-season
// reading, stored in the embedded database.
//   - the save road of a three-spot booking: the code drawn, the booking built (CreaPO), stored
//     through the booking repository controller, the occupancy on show updated in memory and the
//     map drawn again, the new booking told to the drawing as the beach window tells it (its map
//     caches take that booking alone); each step timed and summed ("op"), and the sum without
//     the commit ("no_commit_ms"); the floor is a bare prepared insert of the same row in a transaction of
//     its own plus a bare blit of the three spots' pictures;
//   - the wizard's totals for a purchase of 50 rows beside a bare sum of the 50 row totals;
//   - one refresh of the resource tiles' prices (40 packages, 60 resources) for the current spot
//     beside the bare price look-ups of the same 100 price lists.
// Each reports its operation beside its floor measured in the same process, and their ratio.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QUuid>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>

#include "Data/AggiornaDatabase_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/CambiPrenotazioniInPosto_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "BenchBeach_Support.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "App/AggiungiPO_Helper_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBooking_Bench_detail {

// Must divide evenly by kSectors. 3,000 over 10 gives 300 cells per sector; with a remainder the
// topology would hold fewer cells than the seeded bookings refer to.
constexpr int kSpots = 3000;
constexpr int kBookings = 20000;
constexpr int kSectors = 10;
constexpr int kDays = 120;
const TDateTime kStart = DateTimeCore::EncodeDate(2024, 5, 15);
// 24 June 2024, well inside the 120 days that run from 15 May to 11 September, so a stay of
// several days starting here stays in season.
const TDateTime kDay = kStart + 40;

using TOrologio = std::chrono::steady_clock;
// Takes the earlier point first and gives seconds; the counters multiply by 1e3 for milliseconds
// or 1e6 for microseconds.
double Secondi(TOrologio::time_point a, TOrologio::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The number goes in as twelve decimal digits, so Posto(17) ends in 000000000017. Topology, seeded
// bookings, purchases and the floor's rows all build their cell ids here, which is what makes them
// refer to the same spots.
QString Posto(int a_n) { return u"{00000000-0000-4000-9000-%1}"_s.arg(a_n, 12, 10, QLatin1Char('0')); }

// Lays the sectors out as a grid of five by two, each a near-square block of cells. The caller
// owns the result, and every call builds a separate beach with the same ids.
std::unique_ptr<TTopologia> CreaTopologia() {
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{ADD-BEACH}"_s;
    beach->Nome = u"Lido"_s;
    const int perSector = kSpots / kSectors;
    // Looks for the smallest square that holds a sector. For 300 cells that is 18 columns (17 x 17
    // = 289 is too few), giving 17 rows with 12 cells in the last.
    int cols = 1;
    while (cols * cols < perSector) ++cols;
    // A cell takes 3 units with its gap, and 4 more part one sector from the next: 18 * 3 + 4 =
    // 58.
    const float side = float(cols) * 3 + 4;
    // Runs on across sectors and is not reset with i, so the cell ids are unique over the beach,
    // from 0 to 2,999.
    int n = 0;
    for (int s = 0; s < kSectors; ++s) {
        auto sector = std::make_unique<TSettore>();
        sector->SettoreId = u"{SEC-%1}"_s.arg(s);
        sector->SettoreCodice = u"S%1"_s.arg(s);
        // Cycles through nine values, 11 to 19, so sector 9 gets the same one as sector 0.
        sector->TipoCella = TIconeArea_Insieme_Enum(11 + s % 9);
        // The integer division picks the band and the remainder the place in it: sector 7 starts
        // at x = 2 * 58 = 116 and y = 58 + 2 = 60.
        const float ox = float(s % 5) * side, oy = float(s / 5) * side + 2;
        for (int i = 0; i < perSector; ++i, ++n) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = Posto(n);
            c->Codice = QString::number(n + 1);
            c->Numero = n + 1;
            // Counts rows from 1 within the sector, up to 17, so the cells fall in both row bands
            // (1-10 and 11-40) of the lists made by ListinoGiorni. Cell 17 is still in row 1, as
            // 17 / 18 is 0.
            c->FilaPerListino = 1 + i / cols;
            c->Visibile = true;
            // A pitch of 3 with cells 2 wide leaves a gap of one unit between neighbours.
            c->Layout_PosX = ox + float(i % cols) * 3;
            c->Layout_PosY = oy + float(i / cols) * 3;
            c->Layout_Larghezza = 2;
            c->Layout_Altezza = 2;
            sector->Add(std::move(c));
        }
        beach->Settori()->Add(std::move(sector));
    }
    // 290 by 120 units. The outermost cells end at 285 and 110, so the whole grid fits inside the
    // beach.
    beach->Larghezza = 5 * side;
    beach->Altezza = 2 * side + 4;
    auto t = std::make_unique<TTopologia>();
    (void)t->Spiagge()->Add(std::move(beach));
    return t;
}

std::shared_ptr<const TTopologia> Topologia() { return CreaTopologia(); }

// Makes one random booking. The number and order of the draws from the generator fix the whole
// data set: one more draw here changes every booking after it, and timings stop being comparable
// with earlier runs. Bookings are drawn independently, so nothing keeps two of them off the same
// spot on the same day.
std::unique_ptr<TPrenotazione> Prenotazione(std::mt19937& a_rng, int a_i) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"B%1"_s.arg(a_i, 6, 10, QChar(u'0'));
    const int days = uni(1, 14);
    // The departure day is included, hence the - 1. A stay of 14 days starts at most at day 106
    // and ends at day 119, the last of the season.
    const TDateTime da = kStart + uni(0, kDays - days), a = da + days - 1;
    b->ImpostaPermanenza(da, true, a, true);
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteNome = u"Cliente %1"_s.arg(a_i);
    b->TotaleDaPagare = Currency(25 * uni(1, 10));
    const int spots = uni(1, 3);
    // Leaves room for the neighbours: with three spots the highest first is 2,997, which takes
    // cells 2,997 to 2,999.
    const int first = uni(0, kSpots - spots);
    for (int p = 0; p < spots; ++p) {
        auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
        pss->CellaId = Posto(first + p);
        pss->SpiaggiaId = u"{ADD-BEACH}"_s;
        // Each spot is held for the whole stay, so its dates repeat those of the booking.
        pss->DataDa = da;
        pss->DataA = a;
        b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    }
    return b;
}

// The seeded database and the topology that goes with it. The temporary directory is a member
// because its files are removed when it is destroyed, so it has to live as long as the database is
// in use.
struct TSpiaggiaGrande {
    TSpiaggiaGrande() {
        BenchBeach_PreparaAmbiente("add_booking_bench");
        File = BenchBeach_DatabaseNuovo(Dir);
        // Takes no path, so the environment and the new database file have to be set up before it.
        // Without the tables no insert could work, hence the abort.
        if (!AggiornaDatabase()) qFatal("database upgrade failed");
        TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
        // A fixed seed, so each run stores the same bookings.
        std::mt19937 rng(20240715);
        // One transaction around all the inserts; otherwise SQLite would commit each statement on
        // its own and the seeding would take far longer.
        conn->ExecSQL(u"BEGIN"_s);
        for (int i = 0; i < kBookings; ++i) {
            auto rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*Prenotazione(rng, i));
            (void)TRepository_PO::Insert(*conn, *rec);
        }
        conn->ExecSQL(u"COMMIT"_s);
        TRepEmbedded::CloseConnection(conn);
        Topology = Topologia();
        // A borrowed pointer into Topology, valid only while that member keeps its object.
        Beach = Topology->Spiagge()->List().front().get();
    }
    // Asks for the season with its last day included, 15 May to 11 September, so every seeded
    // booking lies wholly within the period.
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

// Built at the first call and shared by later ones, so the seeding is paid once per process and
// only when the save benchmark runs. Bookings saved by an earlier run of that benchmark are still
// in the database at the next.
TSpiaggiaGrande& Grande() {
    static TSpiaggiaGrande g;
    return g;
}

// Makes a spot row that carries a total of 120 instead of a unit price. Three of them come to 360,
// the amount the floor's insert writes.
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
    // Kept as a shared pointer because risultato is built on it and the loop also updates its
    // occupancy directly.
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
    // As the window draws its own bitmap: cleared by the drawing, kept between frames.
    info->FPulisciBitmap = true;
    info->FBitmapSoloDelRenderer = true;
    QImage bmp;
    // Comes before the first drawing, which writes into this bitmap; the floor's bitmap copies its
    // size as well.
    TDisegnaSpiaggia::PreparaBitmap(info.get(), g.Beach, &bmp);
    TDisegnaSpiaggia renderer;
    // Asks risultato for its cells and bookings at every call, so a booking added in the loop is
    // in the next drawing. The call just below is untimed and takes the cost of the first drawing
    // out of the measure.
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
    // The raw handle belongs to the pooled connection, so the statements prepared on it must be
    // finalized before that connection is closed.
    sqlite3* db = conn->Handle();
    // The booking's row with every column the table requires, and its three spot rows.
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* insertPosto = nullptr;
    // The second statement is prepared only if the first succeeded, so the message reported is
    // that of the one that failed.
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO PO (POId, DataOraCreazione, CreataSorgente, NumeroDiModifiche, ClientRowState, "
                           "Codice, Stato, DataOraU, DataOraDaM, DataOraAP, DataOraDa, DataOraA, ContractType, TotGG, "
                           "OspiteNome, OspiteTipo, TotAdulti, TotMinori, TotBambini, OspiteFlag, TotDaPagare, TotPagato, "
                           "TotResiduo, Pagato, Dati, DatiUlteriori) VALUES (?1, ?2, 0, 0, 0, ?3, 1, 0, 1, 1, ?4, ?5, 0, "
                           "3, ?6, 0, 0, 0, 0, 0, 360, 0, 360, 0, ?7, '')",
                           -1, &insert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db,
                           "INSERT INTO PO_POSS (PO_POSS_Id, ParentPOId, AreaId, CellaId, DtIn, DtOut) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                           -1, &insertPosto, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        return;
    }
    QImage icona(24, 24, QImage::Format_ARGB32_Premultiplied);
    icona.fill(Qt::red);
    QImage floorBmp(bmp.size(), QImage::Format_ARGB32_Premultiplied);

    // A fixed seed again: each run saves on the same sequence of spots and dates.
    std::mt19937 rng(3);
    double tCodice = 0, tCrea = 0, tSalva = 0, tOccupazione = 0, tDisegno = 0, tFloor = 0;
    int64_t n = 0;
    int falliti = 0, floorFalliti = 0;
    for (auto _ : state) {
        // A free stretch is not looked for: three spots side by side for three days, anywhere.
        const int primo = std::uniform_int_distribution<int>(0, kSpots - 3)(rng);
        // Ends at most on the season's last day: start 117 takes days 117, 118 and 119.
        const TDateTime da = kStart + std::uniform_int_distribution<int>(0, kDays - 3)(rng);
        TInformazioniTopologia_PiuCelle celle;
        TPOS_Acquisto acquisto;
        for (int p = 0; p < 3; ++p) {
            celle.Add(g.Topology.get(), Posto(primo + p));
            acquisto.Add(RigaPosto(Posto(primo + p), p + 1, da, 3));
        }
        // Carries only the guest's name into CreaPO; the booking to be saved is a separate object
        // that crea returns.
        TPrenotazione ospite;
        ospite.OspiteNome = u"Bench"_s;

        // The operation runs from t0 to t5 and the floor from t5 to t6. The purchase and the cells
        // are made before t0, so preparing the input is in neither.
        const auto t0 = TOrologio::now();
        const QString codice = codici ? codici->BookingCode_CreateNew() : u"X"_s;
        const auto t1 = TOrologio::now();
        // The setters below get the addresses of acquisto, celle and ospite, which therefore must
        // stay alive and unmoved until CreaPO has returned.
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
        // The booking is moved away here and po is empty afterwards, so the steps that follow work
        // from the booking in the save's result.
        builder->SetBookingTakeOwnership(std::move(po));
        builder->SetMaxRetries(2);
        const auto esito = ctrl->SaveBooking(builder->Build());
        const auto t3 = TOrologio::now();
        // A failed save is counted and left out of every sum, the floor's too. All the averages
        // thus cover the same n passes.
        if (!esito->GetSuccess()) {
            ++falliti;
            continue;
        }
        // The result only lends its booking, while the list on show takes ownership of what it is
        // given, so it needs a copy. The cost of copying counts as occupancy time.
        std::unique_ptr<TPrenotazione> copia = esito->GetSavedBookingRef()->DeepClone();
        // Has to come before copia is moved into the list below.
        lettura->RisorseOccupate_AggiuntaPrenotazione(copia.get());
        {
            // As the beach window puts it on show: the list's new version told as this booking's,
            // so the map caches take it alone.
            const QString id = copia->Id;
            // Held over both the addition and its registration, so another thread taking this lock
            // cannot see one without the other. It is released at the end of the block, before the
            // drawing.
            std::lock_guard<std::recursive_mutex> bookings(risultato.BookingsLock());
            // Takes the list as it is before the addition; Registra then gets it as it is after.
            // Built after the addition, it would have no earlier state to start from.
            const TCambioPrenotazioneInPosto cambio(risultato.Bookings(), id);
            const bool aggiunta = risultato.AggiungiPO_e_AggiornaStatoOccupazione(std::move(copia));
            // Registered only if the booking really went in, so that the caches are not told of a
            // change that did not happen.
            if (aggiunta) cambio.Registra(risultato.Bookings());
            benchmark::DoNotOptimize(aggiunta);
        }
        const auto t4 = TOrologio::now();
        benchmark::DoNotOptimize(disegna());
        const auto t5 = TOrologio::now();

        // The floor: the bare rows in a transaction of their own, and three blits.
        const QByteArray id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toUtf8();
        const QByteArray txt = u"{\"codice\":\"F\"}"_s.toUtf8();
        // Takes SQLite's write lock at once instead of at the first insert. This is a connection
        // of the floor's own, so the lock is free only if the save above has ended its
        // transaction.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the statement never depends on byte
        // arrays that end with this pass.
        sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, "2024-07-01 10:00:00.000", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, "F", 1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, "2024-07-01 00:00:00.000", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, "2024-07-03 00:00:00.000", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, "Bench", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, txt.constData(), int(txt.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) ++floorFalliti;
        // A statement that has been stepped must be reset before it can be bound again in the next
        // pass. The reset keeps the old values, which is harmless as all seven are bound anew.
        sqlite3_reset(insert);
        // The child rows carry the parent's id and the same three cells as the saved booking, so
        // both sides write one booking with three spots.
        for (int k = 0; k < 3; ++k) {
            const QByteArray pid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toUtf8();
            const QByteArray cella = Posto(primo + k).toUtf8();
            sqlite3_bind_text(insertPosto, 1, pid.constData(), int(pid.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insertPosto, 2, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insertPosto, 3, "{ADD-BEACH}", -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insertPosto, 4, cella.constData(), int(cella.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insertPosto, 5, "2024-07-01 00:00:00.000", -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insertPosto, 6, "2024-07-03 00:00:00.000", -1, SQLITE_TRANSIENT);
            if (sqlite3_step(insertPosto) != SQLITE_DONE) ++floorFalliti;
            sqlite3_reset(insertPosto);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) ++floorFalliti;
        {
            // The inner block ends the painter, so the blits are finished before t6 is read.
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
        // Only the operation is handed to the library; the floor and the preparation of the input
        // stay out of the reported time.
        state.SetIterationTime(Secondi(t0, t5));
        ++n;
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(insertPosto);
    TRepEmbedded::CloseConnection(conn);
    // n divides all the averages below, so with no successful save there is nothing to report.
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
    // Leaves out the drawing of the code as well as the save, so it covers building the booking,
    // the occupancy and the redraw.
    state.counters["no_commit_ms"] = (tCrea + tOccupazione + tDisegno) / double(n) * 1e3;
    state.counters["bookings_on_show"] = risultato.Bookings() ? risultato.Bookings()->Count() : 0;
    // How many of the saves the map caches took in place (each, when the road is the window's).
    state.counters["map_caches_in_place"] = renderer.CacheMappe_InPosto();
    state.counters["failed"] = falliti;
    state.counters["floor_failed"] = floorFalliti;
}
// The count is fixed because every pass adds a booking: the list grows by at most 30 over its
// 20,000, too little to shift the average.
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
        // Spots have no parent (0). The 40 resource rows are dealt out in turn, four to each spot:
        // row 10 goes to spot 1, row 23 to spot 4.
        r->Parent_NumeroProgressivoDiInserimento = i < 10 ? 0 : 1 + i % 10;
        r->DataDa = kDay;
        r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 1 + i % 7, 0);
        r->Qta = 1 + i % 3;
        // The price is given by hand and marked as determined, so the rows need no price list and
        // no season.
        r->PrezzoManuale = true;
        r->PrezzoDeterminato = true;
        r->PrezzoUnitario = Currency::FromDouble(5.5 + i);
        r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
        // Worked out before the row is moved into the purchase. The floor then only adds up ready
        // values, while Calcola starts from the rows.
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
        // Started again at each pass, otherwise the sum would pile up over the passes.
        somma = Currency(0);
        for (const Currency& c : totali) somma += c;
        benchmark::DoNotOptimize(somma);
        const auto t2 = TOrologio::now();
        state.SetIterationTime(Secondi(t0, t1));
        op += Secondi(t0, t1);
        floor += Secondi(t1, t2);
        ++n;
    }
    // Calcola sets the flag at each pass, so this looks at the last one; the purchase does not
    // change between passes.
    if (!valido) state.SkipWithError("totals not computed");
    state.counters["op"] = op / double(n) * 1e6;
    state.counters["floor"] = floor / double(n) * 1e6;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
}
BENCHMARK(BM_AddBooking_ViewTotals_50Rows)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A price list by days for price-list rows 1-10 and 11-40 (1, 3, 5, 7 days), one season.
std::unique_ptr<TListino_List> ListinoGiorni(int a_base) {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{G}"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    // Four columns by two rows, sized before any heading or cell is written.
    g.ImpostaNumeroDiColonneRighe(4, 2);
    const int colonne[4] = {1, 3, 5, 7};
    for (int c = 0; c < 4; ++c) g.ImpostaColonna_RINOMINA(c, colonne[c], 0, QString());
    g.ImpostaRiga(0, QString(), 1, 10, QString());
    g.ImpostaRiga(1, QString(), 11, 40, QString());
    // Prices rise by 10 in the second row band and fall by 1 with each longer stay. A base of 20
    // gives 20, 19, 18, 17 and then 30, 29, 28, 27; a base of 3, the lowest used, reaches 0 in the
    // 7-day column.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) (void)g.ScriviCella(r, c, true, Currency(a_base + 10 * r - c));
    TListino_GrigliaPrezzi date;
    date.SetGrigliaPrezziId(u"{GD}"_s);
    auto l = std::make_unique<TListino_List>();
    l->SetListinoId(u"{LST}"_s);
    l->SetAbilitato(true);
    l->SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    (void)l->AddOrUpdate(QString(), u"{STAG}"_s, true, true, &g, true, false, &date);
    return l;
}

// One refresh of the tiles' prices: each of 40 packages put on a copy of the purchase and its
// spot row priced, each of 60 resources priced as a row under the current spot. The floor is the
// bare price look-up of the same 100 price lists for the spot's days and price-list row.
void BM_AddBooking_WrapListPrices_40Packages60Resources(benchmark::State& state) {
    BenchBeach_PreparaAmbiente("add_booking_bench");
    auto stagioni = std::make_shared<TStagioni>();
    {
        auto st = std::make_unique<TStagione>();
        // The same id that ListinoGiorni files its grid under; with another id the prices would
        // belong to no season in this list.
        st->SetStagioneId(u"{STAG}"_s);
        st->SetNome(u"Estate"_s);
        st->SetDataDa(kStart);
        st->SetDataA(kStart + kDays - 1);
        (void)stagioni->Add(std::move(st));
    }
    // The lambda holds its own share of the seasons, which keeps them alive until the accessor is
    // cleared at the end.
    TStagioniApplicazione::SetAccessor([stagioni]() -> std::shared_ptr<const TStagioni> { return stagioni; });
    TCalvexa& root = TCalvexa::Instance();
    root.ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(CreaTopologia());
    // Cleared after the new topology is in place, so that a price-list row kept from an earlier
    // topology cannot answer for these cells.
    TSpot_PriceListRow_Helper::Cache_Clear();
    TCalvexa_NuoviElenchi elenchi;
    elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
    elenchi.Risorse = std::make_unique<TRisorse>();
    QStringList pacchetti, risorse;
    // The floor's own lists, 40 for the packages and then 60 for the resources. Packages and
    // resources get deep copies, so these remain usable after the catalogue has been handed over.
    std::vector<std::unique_ptr<TListino_List>> listini;
    for (int i = 0; i < 40; ++i) {
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(u"{PK-%1}"_s.arg(i));
        pk->SetNome(u"Pacchetto %1"_s.arg(i));
        pk->SetSpiaggiaId(u"{ADD-BEACH}"_s);
        listini.push_back(ListinoGiorni(20 + i));
        pk->PrezzoNuovo()->DeepCopyFrom(listini.back().get());
        // The id is noted before the package is moved into the list; the refresh is later asked
        // for by these ids.
        pacchetti << pk->PacchettoId();
        (void)elenchi.Pacchetti->Add(std::move(pk));
    }
    for (int i = 0; i < 60; ++i) {
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(u"{RS-%1}"_s.arg(i));
        r->SetCodice(u"R%1"_s.arg(i));
        r->SetNome(u"Risorsa %1"_s.arg(i));
        listini.push_back(ListinoGiorni(3 + i));
        r->PrezzoNuovo()->DeepCopyFrom(listini.back().get());
        risorse << r->RisorsaId();
        (void)elenchi.Risorse->Add(std::move(r));
    }
    root.SostituisciElenchi(std::move(elenchi));

    // The wizard's purchase: one spot of seven days with its package, current for new rows.
    TPOS_Acquisto acquisto;
    TInformazioniTopologia_PiuCelle celle;
    celle.Add(root.GetTopologia(), Posto(17));
    TPrenotazione_Aggiungi_Righe righe(&acquisto);
    righe.Periodo.Osservazione_DataIniziale = kDay;
    righe.Periodo.Osservazione_NumeroDiGG = 7;
    // Seven days counted with both ends, which is why the last day below is kDay + 6.
    righe.Periodo.Permanenza_NumeroDiGG = 7;
    righe.Periodo.Permanenza_DataDa = kDay;
    righe.Periodo.Permanenza_DataA = kDay + 6;
    // Only the address is kept here, so celle has to outlive righe.
    righe.Celle_InfoDaTopologia = &celle;
    // Adds the spot row under the first package; a result of 0 means that no row was made, and the
    // refresh would then have no current spot to price for.
    if (righe.Posto_Aggiungi(Posto(17), 7, pacchetti.front(), false, kDay) == 0) {
        state.SkipWithError("spot row not made");
        return;
    }
    // Looked up once, outside the timing. Cell 17 is in row 1, so the floor reads the 1-10 band in
    // the 7-day column.
    const int32_t fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(Posto(17));
    // Kept to check after the loop that pricing the tiles has left the wizard's real purchase as
    // it was.
    const Currency totalePrima = acquisto.CalcolaTotali().Grandtotal;

    double op = 0, floor = 0;
    int64_t n = 0, prezzati = 0;
    for (auto _ : state) {
        const auto t0 = TOrologio::now();
        const QList<TWrapList_PrezzoArticolo> prezzi = righe.WrapList_CalcolaPrezzi(pacchetti, risorse);
        benchmark::DoNotOptimize(prezzi.size());
        const auto t1 = TOrologio::now();
        Currency somma;
        for (const auto& l : listini) {
            const auto r = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(l.get(), kDay, 7, fila);
            somma += r.Prezzo;
        }
        benchmark::DoNotOptimize(somma);
        const auto t2 = TOrologio::now();
        state.SetIterationTime(Secondi(t0, t1));
        op += Secondi(t0, t1);
        floor += Secondi(t1, t2);
        ++n;
        // Reset at each pass, so the counter tells how many of the 100 tiles had a price in the
        // last refresh and not a sum over all of them.
        prezzati = 0;
        for (const auto& p : prezzi) prezzati += p.PrezzoPresente ? 1 : 0;
    }
    if (acquisto.CalcolaTotali().Grandtotal != totalePrima) state.SkipWithError("the purchase changed");
    state.counters["op"] = op / double(n) * 1e3;
    state.counters["floor"] = floor / double(n) * 1e3;
    state.counters["ratio"] = floor > 0 ? op / floor : 0;
    state.counters["priced"] = double(prezzati);
    // Drops the lambda and with it the last hold the application has on this benchmark's seasons.
    TStagioniApplicazione::SetAccessor(nullptr);
}
BENCHMARK(BM_AddBooking_WrapListPrices_40Packages60Resources)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace AddBooking_Bench_detail
