// Four screens opened as the operator opens them: the main window started as the program starts it
// (a fresh season folder, the views registered, the administrator logged in through the login
// view), then a mouse click on the screen's tile (or the beach button), timed until the screen is
// shown with what it reads and painted. Each opening is the first of its session (the main window
// is started anew for every iteration). Beside each, in the same process and session, the floor:
// the reading that screen needs, timed alone, with the ratio op / floor.
//   Arg 0: the demo season the program writes at its first start.
//   Arg 3000: a beach of 3,000 spots (75 x 40, the grid editor's kind) with 15,000 bookings of one
//   to three spots over 120 days, written as the project's topology and database before the start.
// Run alone (the benchmark replaces the process's project, database and documents folder):
//   QT_QPA_PLATFORM=offscreen build/.../bench/calvexa_bench_ui --benchmark_filter=OpenFromMain
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>

#include "BenchBesideFloor_Support.h"
#include "BenchGridBeach_Support.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/Main_Avvio_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "App/SituazioneArriviEPartenze_Factory_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "CacheDeiDatiSulServer/CfgImportPrevData_Unit.h"
#include "CacheDeiDatiSulServer/DetectedPreviousVersion_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Data/TPrenotazione_RepEmbedded_Conversione_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Data/TRepository_PO_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_DbConnectionManager_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/ArriviPartenze/ArriviEPartenze_Registrazione_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/GridEditor_Registrazione_Unit.h"
#include "UI/Importa_DaV2019_AV2020/FrameDetectedPrevApps_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_Importa_DaV2019Embedded_AV2020Embedded_Unit.h"
#include "UI/Importa_DaV2019_AV2020/ImportaDatiPrecedenti_Registrazione_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Main_Comandi_Registrazione_Unit.h"
#include "UI/Main/Unit1.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

namespace OpeningFromMain_Bench_detail {

constexpr int kHangMs = 60000;
const TDateTime kAdesso = DateTimeCore::EncodeDate(2024, 7, 10) + 10.5 / 24;
const TDateTime kInizio = DateTimeCore::EncodeDate(2024, 5, 15);
constexpr int kGiorni = 120;
constexpr int kPostiGrandi = 3000;
constexpr int kPrenotazioniPerPosto = 5;
const QString kSpiaggiaGrande = u"{BEEF0000-0000-0000-0000-000000003000}"_s;

// Answers Yes to every question, as an operator who goes on; keeps the messages shown.
class TDialogoBench final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return true; }
    void MostraMessaggio(const QString& a_testo) override { Messaggi << a_testo; }
    QStringList Messaggi;
};

// Runs the event loop until a_cond holds, looking at it each time the loop is about to wait (after
// every batch of events) and at least every 2 ms: a wait for events, not a sleep between looks.
bool Attendi(const std::function<bool()>& a_cond, int a_ms = kHangMs) {
    if (a_cond()) return true;
    QEventLoop loop;
    bool ok = false;
    const auto guarda = [&] {
        if (!ok && a_cond()) {
            ok = true;
            loop.quit();
        }
    };
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection c1 = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, &loop, guarda);
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, guarda);
    poll.start(2);
    QTimer::singleShot(a_ms, &loop, [&] { loop.quit(); });
    loop.exec();
    QObject::disconnect(c1);
    return ok || a_cond();
}

// Lets the event loop run for a_ms.
void Aspetta(int a_ms) {
    QEventLoop loop;
    QTimer::singleShot(a_ms, &loop, [&] { loop.quit(); });
    loop.exec();
}

// A left click at the widget's centre (or a_at), given to the control under that point as the
// window gives it: press, then release; a control that ignores them passes them to its parents.
void Clic(QWidget* a_w, QPoint a_at = QPoint(-1, -1)) {
    if (!a_w) return;
    const QPoint at = a_at == QPoint(-1, -1) ? a_w->rect().center() : a_at;
    QWidget* sotto = a_w->childAt(at);
    if (!sotto) sotto = a_w;
    const QPoint locale = sotto->mapFrom(a_w, at);
    const QPointF globale = sotto->mapToGlobal(QPointF(locale));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(locale), QPointF(locale), globale, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(sotto, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(locale), QPointF(locale), globale, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(sotto, &release);
}

// Paints the window as the screen shows it next; kept so nothing is skipped.
void Dipingi(QWidget* a_w, QImage& a_img) {
    if (!a_w) return;
    if (a_img.size() != a_w->size()) a_img = QImage(a_w->size(), QImage::Format_ARGB32_Premultiplied);
    a_w->render(&a_img);
    benchmark::DoNotOptimize(a_img.constBits());
}

// --- The 3,000-spot season, made once: the topology file's bytes and a database file ---

struct TStagioneGrande {
    QTemporaryDir Dir;
    QString Topologia;  // the file written
    QString Database;   // cx2.sdb with the bookings
    int Prenotazioni = 0;
};

std::unique_ptr<TPrenotazione> Prenotazione(std::mt19937& a_rng, int a_i, const QStringList& a_celle) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = TQBX_GUIDHelper::NewGUID_AsString();
    b->Codice = u"24.%1"_s.arg(a_i);
    const int giorni = uni(1, 14);
    const TDateTime da = kInizio + uni(0, kGiorni - giorni), a = da + giorni - 1;
    b->ImpostaPermanenza(da, true, a, true);
    const int stato = uni(0, 99);
    b->ImpostaStato_Force(stato < 3    ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : stato < 25 ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteNome = u"Cliente %1"_s.arg(a_i % int(a_celle.size()));
    b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Singolo;
    b->TotaleAdulti = uni(1, 4);
    b->TotaleDaPagare = Currency(25 * uni(1, 10));
    b->Pagato = uni(0, 1) == 0;
    const int posti = uni(1, 3);
    const int primo = uni(0, int(a_celle.size()) - posti);
    for (int p = 0; p < posti; ++p) {
        auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
        pss->CellaId = a_celle[primo + p];
        pss->SpiaggiaId = kSpiaggiaGrande;
        pss->DataDa = da;
        pss->DataA = a;
        b->PosizioniSullaSpiaggia()->Add(std::move(pss));
    }
    return b;
}

// Made inside the first session's folder (the database through the program's own start), then
// kept apart and copied into each session.
const TStagioneGrande& StagioneGrande() {
    static std::unique_ptr<TStagioneGrande> s;
    if (s) return *s;
    s = std::make_unique<TStagioneGrande>();
    TTopologia t;
    auto spiaggia = BenchGridBeach(kSpiaggiaGrande, 75, 40);
    spiaggia->Larghezza = 2.0f + 3.0f * 75;
    spiaggia->Altezza = 2.0f + 4.0f * 40;
    QStringList celle;
    for (const TSettore* settore : spiaggia->Settori()->ToArray())
        for (const auto& c : settore->Celle()->List()) celle << c->CellaId;
    (void)t.Spiagge()->Add(std::move(spiaggia));
    s->Topologia = s->Dir.filePath(u"topologia.json"_s);
    if (!TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(&t, s->Topologia)) qFatal("topology not written");
    // The database as the program makes it at its start, in this session's folder.
    TQBX_DbLocalController::AppStart(nullptr, true);
    TQBX_PooledConnection conn = TRepEmbedded::CreateAndOpenConnection();
    std::mt19937 rng(20240710);
    conn->ExecSQL(u"BEGIN"_s);
    const int n = kPostiGrandi * kPrenotazioniPerPosto;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<TDBRec_PO> rec = TPrenotazione_RepEmbedded_Conversione::Model_to_Record(*Prenotazione(rng, i, celle));
        if (TRepository_PO::Insert(*conn, *rec)) ++s->Prenotazioni;
    }
    conn->ExecSQL(u"COMMIT"_s);
    TRepEmbedded::CloseConnection(conn);
    TQBX_DbConnectionManager::DestroyInstance();
    const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
    s->Database = s->Dir.filePath(u"cx2.sdb"_s);
    if (!QFile::rename(db, s->Database)) qFatal("database not kept");
    // The last connection folds the journal into the file; a companion left would be copied too.
    for (const QString& compagno : {u"-wal"_s, u"-shm"_s})
        if (QFileInfo::exists(db + compagno)) qFatal("database not closed cleanly");
    return *s;
}

// --- One session: the program started on a fresh documents folder, the operator logged in ---

class TSessione {
public:
    explicit TSessione(int a_posti) {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FVecchiDocumenti = qgetenv("CALVEXA_DOCUMENTS_DIR");
        qputenv("CALVEXA_DOCUMENTS_DIR", FDocs.path().toUtf8());
        qputenv("CALVEXA_NO_MAXIMIZE", "1");
        TCalvexaPathHelper::InizializzaUnit();
        TClock::SetFixedNow(kAdesso);
        if (!TCalvexaPathHelper::EstraiBundleDalleRisorse()) qFatal("bundle not unpacked");
        TServicesRegistrationHelper::InizializzaUnit();
        FDialogo = std::make_shared<TDialogoBench>();
        TDialogService::Install(FDialogo);
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        if (a_posti > 0) {
            const TStagioneGrande& g = StagioneGrande();
            const QString topologia = TCalvexaPathHelper::GetFilePathAndName_Topologia();
            QDir().mkpath(QFileInfo(topologia).path());
            QFile::remove(topologia);
            if (!QFile::copy(g.Topologia, topologia)) qFatal("topology not copied");
            const QString db = TQBX_DbLocalController::RisolviPercorsoENomeDb();
            QDir().mkpath(QFileInfo(db).path());
            QFile::remove(db);
            if (!QFile::copy(g.Database, db)) qFatal("database not copied");
        }
        Form = std::make_unique<TForm1>();
        Main_RegistraVisteEComandi(Form.get());
        Form->resize(1400, 1000);
        Form->show();
        Ok = Attendi([&] { return Form->Avvio() && Form->Avvio()->AccessoEmesso() && Form->Avvio()->DatabaseAvviato(); }) &&
             Attendi([&] { return Form->ViewPassword() && Form->ViewPassword()->isVisible(); });
        if (!Ok) return;
        Form->ViewPassword()->Accedi_DaUI();
        Ok = Attendi([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }) &&
             Attendi([&] { return Form->MainView() && Form->MainView()->isVisible() && Form->Avvio()->DatiCalvexaCaricati(); });
        // What the start still has on its timers settles before the press.
        Aspetta(600);
    }
    ~TSessione() {
        if (Form) {
            if (const TTopologia* t = TCalvexa::Instance().GetTopologia()) {
                for (const auto& b : t->Spiagge()->List()) {
                    auto d = TStatoSpiaggiaCfg_Factory::CreateDefaultItem();
                    d->FUserId.clear();
                    d->FBeachId = b->Id;
                    TBeachView_SharedState::Instance()->DrawOptions_Save(d.get(), false);
                }
                TBeachView_SharedState::Instance()->DrawOptions_Save_LastBeachId(QString());
            }
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != Form.get() && t->isVisible()) t->hide();
            (void)Form->close();
            Form.reset();
        }
        if (TCmdQueueController* q = TCmdQueueController::Instance()) q->CloseState(q->ReadState());
        SetApplicationTerminating(false);
        TPOS_SharedViewController::ViewDispose();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TDialogService::Install(nullptr);
        Main_AnnullaRegistrazioniGlobali();
        TClock::SetFixedNow(0);
        qunsetenv("CALVEXA_NO_MAXIMIZE");
        qputenv("CALVEXA_DOCUMENTS_DIR", FVecchiDocumenti);
        QCoreApplication::processEvents();
    }
    TSessione(const TSessione&) = delete;
    TSessione& operator=(const TSessione&) = delete;

    // The tile of a command on its page, the page shown first by its tab (not timed).
    QWidget* Tile(int32_t a_id) {
        TFrame_MainView_Phone_PulsantiGrandi* mv = Form->MainView();
        for (int p = 0; p < mv->Tabs()->count(); ++p) {
            if (!TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(p).contains(a_id)) continue;
            if (mv->Tabs()->currentIndex() != p) {
                QTabBar* bar = mv->Tabs()->tabBar();
                Clic(bar, bar->tabRect(p).center());
            }
            const QString caption = TMainComandi::Trova(a_id).Caption;
            QWidget* trovato = nullptr;
            (void)Attendi([&] {
                if (mv->Tabs()->currentIndex() != p) return false;
                for (auto* t : mv->Lista(p)->TileVisibili())
                    if (t->isVisible() && t->Caption() == caption) {
                        trovato = t;
                        return true;
                    }
                return false;
            });
            Aspetta(200);
            return trovato;
        }
        return nullptr;
    }

    QTemporaryDir FDocs;
    QByteArray FVecchiDocumenti;
    std::shared_ptr<TDialogoBench> FDialogo;
    std::unique_ptr<TForm1> Form;
    bool Ok = false;
};

// The means of one bench's iterations.
struct TSomme {
    double Op = 0, Prima = 0, Floor = 0;
    int N = 0;
    void Scrivi(benchmark::State& state, const char* a_primaNome) const {
        if (N == 0) return;
        if (state.range(0) > 0) state.counters["bookings"] = StagioneGrande().Prenotazioni;
        state.counters["op_ms"] = Op / N * 1e3;
        if (a_primaNome) state.counters[a_primaNome] = Prima / N * 1e3;
        state.counters["floor_ms"] = Floor / N * 1e3;
        state.counters["ratio"] = Floor > 0 ? Op / Floor : 0;
    }
    // One iteration: op from the click a_clic to a_fine, the iteration's time; then its floor, the
    // mean of three readings taken after the opening.
    void Aggiungi(benchmark::State& state, TBenchClock::time_point a_clic, TBenchClock::time_point a_fine,
                  double (*a_floor)()) {
        state.SetIterationTime(BenchSeconds(a_clic, a_fine));
        Op += BenchSeconds(a_clic, a_fine);
        double f = 0;
        for (int i = 0; i < 3; ++i) f += a_floor();
        Floor += f / 3;
        ++N;
    }
};

// --- The floors: the reading each screen needs, alone ---

// What the import view's season list reads: the import configuration and the detection of the
// earlier seasons' installations.
double FloorImporta() {
    const auto t0 = TBenchClock::now();
    const std::unique_ptr<ICfgImportPrevDataRepository> repo = TCfgImportPrevDataFileRepositoryFactory::CreateRepository();
    const std::shared_ptr<ICfgImportPrevData> cfg = repo ? repo->Load() : nullptr;
    benchmark::DoNotOptimize(cfg);
    IDetectedPreviousVersionList list = TDetectedPreviousVersionController::Detect(0);
    benchmark::DoNotOptimize(list);
    return BenchSeconds(t0, TBenchClock::now());
}

// The arrivals' situation of today, all beaches, read anew (as the view's own reading does when
// nothing shared covers the day) and prepared, until its end procedure runs on the main thread.
double FloorArrivi() {
    TSituazioneArriviEPartenze_Factory f;
    bool fatto = false;
    const auto t0 = TBenchClock::now();
    if (!f.ReadASync(TClock::Today(), 0, QString(), true, true, [&] { fatto = true; }, true)) return 0;
    if (!Attendi([&] { return fatto; })) return 0;
    const double s = BenchSeconds(t0, TBenchClock::now());
    f.PrimaDiChiamareFree();
    return s;
}

// The beach state of today as the beach window reads it at its opening (the days its filter
// reads, over the project's topology), until the result is back on the main thread.
double FloorSpiaggia() {
    TLetturaStatoSpiaggia_Controller c(u"bench"_s);
    std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> r;
    c.SetOnDataReceivedProc([&](std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_r) { r = std::move(a_r); });
    auto periodo = std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(TClock::Today(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> filtro = TBeachView_Lettura::FiltroLettura_PerPeriodo(periodo.get());
    QString errore;
    const auto t0 = TBenchClock::now();
    if (!c.AvviaLetturaDelloStatoSpiaggaNelPeriodo(u"bench"_s, filtro, std::move(periodo),
                                                   TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa(), errore))
        return 0;
    if (!Attendi([&] { return r != nullptr; })) return 0;
    const double s = BenchSeconds(t0, TBenchClock::now());
    if (r) r->PrimaDiChiamareFree();
    c.PrimaDiChiamareFree();
    return s;
}

// The grid editor's list reads the project's topology file.
double FloorGridEditor() {
    const auto t0 = TBenchClock::now();
    TTopologia_CaricaFile_Risultato letta =
        TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile_ConEsito(TCalvexaPathHelper::GetFilePathAndName_Topologia());
    benchmark::DoNotOptimize(letta);
    return BenchSeconds(t0, TBenchClock::now());
}

// --- The openings ---

// Whether the session let the operator in; else the benchmark is skipped.
bool Entrato(benchmark::State& state, const TSessione& s) {
    if (!s.Ok) state.SkipWithError("the main window never let the operator in");
    return s.Ok;
}

// Waits for a_cond; false, with the benchmark skipped with a_errore, when it never holds (the
// iteration stops there: what follows would read a screen that is not there).
bool Atteso(benchmark::State& state, const std::function<bool()>& a_cond, const char* a_errore) {
    if (Attendi(a_cond)) return true;
    state.SkipWithError(a_errore);
    return false;
}

// Paints a_w; the moment it was painted.
TBenchClock::time_point DipintoAlle(QWidget* a_w, QImage& a_img) {
    Dipingi(a_w, a_img);
    return TBenchClock::now();
}

// When a screen opened: its door clicked, then the window painted with the screen on show.
struct TApertura {
    TBenchClock::time_point Clic, Vista;
};

// The screen of command a_id opened from its tile as the operator opens it (the tile's page
// shown first, not timed): the tile clicked, the wait until a_mostrata holds, the window painted.
// False, with the benchmark skipped, when the operator was never let in, the page has no such
// tile or the screen never shows (a_errore).
bool ApriDalTile(benchmark::State& state, TSessione& s, int32_t a_id, const std::function<bool()>& a_mostrata,
                 const char* a_errore, QImage& a_img, TApertura& a_t) {
    if (!Entrato(state, s)) return false;
    QWidget* tile = s.Tile(a_id);
    if (!tile) {
        state.SkipWithError("no tile");
        return false;
    }
    a_t.Clic = TBenchClock::now();
    Clic(tile);
    if (!Atteso(state, a_mostrata, a_errore)) return false;
    a_t.Vista = DipintoAlle(s.Form.get(), a_img);
    return true;
}

// "Importa dati precedenti": view_ms the view on show with its season list waiting, op_ms the
// list of the detected installations (or the view of none) after its designed wait.
void BM_OpenFromMain_Importa(benchmark::State& state) {
    TSomme somme;
    QImage img;
    for (auto _ : state) {
        TSessione s(int(state.range(0)));
        TFrame_Importa_DaV2019Embedded_AV2020Embedded* v = nullptr;
        TApertura a;
        const auto vista = [&] {
            v = ImportaDatiPrecedenti_Vista(s.Form.get());
            return v && v->isVisible() && v->FrameDetectedPrevApps()->isVisible();
        };
        if (!ApriDalTile(state, s, 65, vista, "the view never showed", img, a)) break;
        const auto lista = [&] { return v->FrameDetectedPrevApps()->PresentedView() != TPresentedView::pvWaitView; };
        if (!Atteso(state, lista, "the list never showed")) break;
        somme.Prima += BenchSeconds(a.Clic, a.Vista);
        somme.Aggiungi(state, a.Clic, DipintoAlle(s.Form.get(), img), FloorImporta);
    }
    somme.Scrivi(state, "view_ms");
    state.counters["designed_wait_ms"] = TFrameDetectedPrevApps::MinimumWaitMs();
}
BENCHMARK(BM_OpenFromMain_Importa)->Arg(0)->Arg(kPostiGrandi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// "Arrivi e Partenze": op_ms the view on show with today's situation read, its grid filled and
// its cover gone; cover_ms its first frame (the cover "Preparazione in corso..").
void BM_OpenFromMain_Arrivi(benchmark::State& state) {
    TSomme somme;
    QImage img;
    for (auto _ : state) {
        TSessione s(int(state.range(0)));
        TFrame_ArriviEPartenze* v = nullptr;
        TApertura a;
        const auto vista = [&] {
            v = ArriviEPartenze_Vista(s.Form.get());
            return v && v->isVisible();
        };
        if (!ApriDalTile(state, s, kCmd_ArriviEPartenze, vista, "the view never showed", img, a)) break;
        const auto giorno = [&] {
            return v->rOpaque->isHidden() && v->Situazione() && !v->AggiornamentoInCorso() && !v->TotalsTaskRunning() &&
                   !v->TasksRunning();
        };
        if (!Atteso(state, giorno, "the day never showed")) break;
        somme.Prima += BenchSeconds(a.Clic, a.Vista);
        somme.Aggiungi(state, a.Clic, DipintoAlle(s.Form.get(), img), FloorArrivi);
    }
    somme.Scrivi(state, "cover_ms");
}
BENCHMARK(BM_OpenFromMain_Arrivi)->Arg(0)->Arg(kPostiGrandi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The beach window the first time, by the main view's big button: op_ms its map drawn after its
// first reading; tour_ms the first step of its guided tour on show, its cover faded in.
void BM_OpenFromMain_Spiaggia(benchmark::State& state) {
    TSomme somme;
    double tour = 0;
    QImage img;
    for (auto _ : state) {
        TSessione s(int(state.range(0)));
        if (!Entrato(state, s)) break;
        QWidget* pulsante = s.Form->MainView()->PulsanteSpiaggia();
        const auto t0 = TBenchClock::now();
        Clic(pulsante);
        TForm_StatoSpiaggia* w = nullptr;
        const auto mappa = [&] {
            w = s.Form->findChild<TForm_StatoSpiaggia*>();
            return w && w->isVisible() && w->Lettura().LettureOK() >= 1 && w->DisegniCount() > 0 &&
                   !w->Lettura().LetturaInCorso();
        };
        if (!Atteso(state, mappa, "the map never showed")) break;
        const auto t1 = DipintoAlle(w, img);
        const auto giro = [&] {
            return w->Sovrapposizioni().IstruzioniIniziali_Visibile() && w->Viste().OpaqueScreen_Stato() == 1;
        };
        if (!Atteso(state, giro, "the tour never showed")) break;
        tour += BenchSeconds(t0, DipintoAlle(w, img));
        somme.Aggiungi(state, t0, t1, FloorSpiaggia);
    }
    somme.Scrivi(state, nullptr);
    if (somme.N > 0) state.counters["tour_ms"] = tour / somme.N * 1e3;
}
BENCHMARK(BM_OpenFromMain_Spiaggia)->Arg(0)->Arg(kPostiGrandi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// "Modifica spiaggia": op_ms the grid editor on show with the list of its beaches.
void BM_OpenFromMain_GridEditor(benchmark::State& state) {
    TSomme somme;
    double editor = 0;
    QImage img;
    for (auto _ : state) {
        TSessione s(int(state.range(0)));
        TFrame_GridEditor_Form* v = nullptr;
        TApertura a;
        const auto elenco = [&] {
            v = GridEditor_Form(s.Form.get());
            return v && v->isVisible() && v->ElencoSpiagge() && v->ElencoSpiagge()->isVisible() &&
                   v->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate() > 0;
        };
        if (!ApriDalTile(state, s, 32, elenco, "the list never showed", img, a)) break;
        somme.Aggiungi(state, a.Clic, a.Vista, FloorGridEditor);
        // Then the beach's row of the list clicked: its grid in the editor.
        TQBX_ListView* lv = v->ElencoSpiagge()->ListView();
        int riga = -1;
        for (int i = 0; i < lv->Count() && riga < 0; ++i)
            if (!lv->Item(i)->IsHeaderOrFooter()) riga = i;
        if (riga < 0) {
            state.SkipWithError("no beach in the list");
            break;
        }
        Aspetta(300);
        const QRect r = lv->visualRect(lv->model()->index(riga, 0));
        const auto t3 = TBenchClock::now();
        Clic(lv->viewport(), r.center());
        const auto griglia = [&] { return v->GridEditor() && v->GridEditor()->isVisible(); };
        if (!Atteso(state, griglia, "the editor never showed")) break;
        editor += BenchSeconds(t3, DipintoAlle(s.Form.get(), img));
    }
    somme.Scrivi(state, nullptr);
    if (somme.N > 0) state.counters["editor_ms"] = editor / somme.N * 1e3;
}
BENCHMARK(BM_OpenFromMain_GridEditor)->Arg(0)->Arg(kPostiGrandi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace OpeningFromMain_Bench_detail
