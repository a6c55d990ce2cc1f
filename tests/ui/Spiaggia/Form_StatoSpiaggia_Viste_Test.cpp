// The beach window with the views of later screens behind its seams (fakes here): the booking
// card and the add-booking wizard and what their saves do to the map, the direct booking
// commands, the menus and the covers, the centring on a spot and the highlights, the option
// pop-ups; with grabs of the screens when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "App/BeachView_CmdParams_Unit.h"
#include "Modelli/Spiaggia/BeachView_ImpostaDati_Unit.h"
#include "Modelli/Spiaggia/BeachView_OpzioniPannello_Unit.h"
#include "App/BeachView_SelectDateMenu_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_UIMessage_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "RESTClient/TDbConnectionStatus_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "RESTClient/TDbLocationCfg_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BookingDirectCmd_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_OpzioniPopup_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Opzioni_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteProprie_Unit.h"
#include "UI/Kit/TWaitCenterAnimationController_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_Viste_Test_detail {

using namespace DateTimeCore;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;
using MsgID = TBeachView_SharedState_MsgID;

namespace {

// A Wednesday, which the date menu test depends on: its Saturday is 13 July and its next week runs
// from the 15th to the 21st. The booking periods of the fixture are counted from this day too.
const TDateTime kOggi = EncodeDate(2024, 7, 10);

// The grab of a window with its caption drawn above it, as the desk sees it.
void Grab(QWidget* a_w, const QString& a_nome) {
    // An unset variable and an empty one both give an empty array here, so an ordinary run writes
    // no picture and creates no folder.
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    const QPixmap corpo = a_w->grab();
    // grab() renders the widget alone, without the frame of the window system, so the image is
    // made 28 pixels taller than the grab. The caption goes into that strip and the grab is
    // painted below it, from y = 28.
    QImage img(corpo.width(), corpo.height() + 28, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&img);
    p.drawText(QRect(8, 0, img.width() - 16, 28), Qt::AlignVCenter | Qt::AlignLeft, a_w->window()->windowTitle());
    p.drawPixmap(0, 28, corpo);
    // The painter has to finish before the image is saved; otherwise it would still be active on
    // it until the end of the function.
    p.end();
    img.save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

// The views, as later screens will implement them.
class TFakeVista {
public:
    // Held by value, so the widget lives exactly as long as the fake. Widget() only lends its
    // address, and the factories in the tests ignore the parent they are given.
    QWidget FWidget;
    std::function<void(bool)> FOnClose;
    // Counts the calls that report the end of the opening animation. Tests wait on it before they
    // touch a view, and a count of 2 shows that the same object was opened again and not a new
    // one.
    int FAperture = 0;
    void Chiudi(bool a_conf) {
        // The callable is copied before it is called, so it stays alive even if the window
        // replaces or clears FOnClose while reacting to the close. A view closed before any
        // callback was set does nothing.
        auto f = FOnClose;
        if (f) f(a_conf);
    }
};

// Stands in for the add-booking wizard and records by which of its two entries it was filled:
// ImpostaDati for a new booking, ImpostaDati_UsaCOPIA for the copy list. A test plays the operator
// by putting a booking into FSalvata and then calling Chiudi(true).
class TFakeWizard : public IStatoSpiaggia_VistaAggiungiPO, public TFakeVista {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void AnimazioneDiAperturaTerminata() override { ++FAperture; }
    // Keeps copies of the request and of the beach id but none of the pointers, which belong to
    // the caller. The counter tells how many requests really reached the wizard, so a request
    // still waiting in the queue can be told from one that was served.
    void ImpostaDati(const TAggiungiPO_ImpostaDati& a_dati, const TInformazioniTopologia_PiuCelle*, const TStatoPO_PiuCelle_UnGiorno*,
                     const QString& a_spiaggiaId, bool) override {
        FDati = a_dati;
        FSpiaggiaId = a_spiaggiaId;
        ++FRiempimenti;
    }
    void ImpostaDati_UsaCOPIA(const QString&, const TStatoPO_PiuCelle_UnGiorno*, const TInformazioniTopologia_PiuCelle*) override {
        ++FCopie;
    }
    // Hands the booking over once: the move leaves FSalvata null, so a second call, or a close
    // with nothing saved, gives a null pointer.
    std::unique_ptr<TPrenotazione> TakeSavedBooking() override { return std::move(FSalvata); }
    TAggiungiPO_ImpostaDati FDati;
    QString FSpiaggiaId;
    int FRiempimenti = 0, FCopie = 0;
    std::unique_ptr<TPrenotazione> FSalvata;
};

// Stands in for the booking card. It has two separate ways to talk to the window: FOnSalvata
// announces a save while the card stays open, and FOnClose ends the command that opened it.
class TFakeScheda : public IStatoSpiaggia_VistaScheda, public TFakeVista {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void SetOnPOSalvata(std::function<void(const QString&)> a_p) override { FOnSalvata = std::move(a_p); }
    void AnimazioneDiAperturaTerminata() override { ++FAperture; }
    // Throws only when a test asks for it, to check that the window still gives the command back
    // when a card fails on its way out.
    void PreparaPerAnimazioneDiUscita() override {
        if (FUscitaFallisce) throw Exception(u"La scheda non si chiude."_s);
    }
    // Only the booking id is kept, because the tests check which booking the card was filled with
    // and not how it draws it. POId() answers with this same id.
    void Aggiorna(const QString& a_poId, const TStatoPO_PiuCelle_UnGiorno*, const QString&, bool) override { FPOId = a_poId; }
    QString POId() const override { return FPOId; }
    bool Eliminata() const override { return FEliminata; }
    std::function<void(const QString&)> FOnSalvata;
    QString FPOId;
    bool FEliminata = false;
    bool FUscitaFallisce = false;
};

class TFakeCalendario : public IStatoSpiaggia_VistaCalendario, public TFakeVista {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void AnimazioneDiAperturaTerminata() override { ++FAperture; }
    void ImpostaModello(std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_m) override { FModello = std::move(a_m); }
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> Scelta() const override { return FScelta; }
    // FModello is what the window passes in when it opens the calendar. FScelta is what the test
    // puts there as the operator's choice, and it has to be set before Chiudi(true), since the
    // window reads it through Scelta().
    std::shared_ptr<const ISelezionaDataDaCalendarioModel> FModello, FScelta;
};

// One class serves the side views of the drop-down menu; the test tells them apart by the type its
// factory was called with. Prepara() may come after the view is already open, so tests wait on
// FPreparazioni before reading FSpiaggiaId.
class TFakeLaterale : public IStatoSpiaggia_VistaLaterale, public TFakeVista {
public:
    QWidget* Widget() override { return &FWidget; }
    void SetOnClose(std::function<void(bool)> a_p) override { FOnClose = std::move(a_p); }
    void Prepara(const QString& a_spiaggiaId, const TPeriodoDiOsservazione*) override {
        FSpiaggiaId = a_spiaggiaId;
        ++FPreparazioni;
    }
    QString FSpiaggiaId;
    int FPreparazioni = 0;
};

// The booking repository controller of the test's database, with a deletion that can be made to
// fail and a count of the threads its changes ran on.
class TControllerDiProva : public IBookingRepositoryController {
public:
    // Wraps a real controller, so reads and writes still reach the test's database. The fixture's
    // factory builds a new wrapper for each request, and for this reason the counters and the
    // failure switch are static and not members of one object.
    explicit TControllerDiProva(std::shared_ptr<IBookingRepositoryController> a_vero) : F(std::move(a_vero)) {}
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString& a, QString& e) override { return F->LeggiPODalRepository_Copia(a, e); }
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString& a, QString& e) override {
        return F->LeggiPODalRepository_Copia_Retry(a, e);
    }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override { return F->CreateSaveBookingParamsBuilder(); }
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& p) override { return F->SaveBooking(p); }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateUpdateBookingParamsBuilder() override { return F->CreateUpdateBookingParamsBuilder(); }
    // One of the three changes that are counted, with the change into an occupation and the
    // deletion. The test on cancelling expects exactly one counted change, so it also holds the
    // window to reaching the repository through one of these three.
    std::shared_ptr<ISaveBookingResult> UpdateBooking(const std::shared_ptr<ISaveBookingParams>& p) override {
        Segna();
        return F->UpdateBooking(p);
    }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_TrasformaInOccupazione(const QString& a) override {
        Segna();
        return F->ModificaPONelRepository_TrasformaInOccupazione(a);
    }
    // This and the other state changes below are passed on without Segna(), so s_modifiche does
    // not see them. If a command under test is moved to one of them, its count stays at 0 until
    // Segna() is added here.
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_Set_CheckOut(const QString& a) override { return F->ModificaPONelRepository_Set_CheckOut(a); }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(const QString& a) override {
        return F->ModificaPONelRepository_AnnullaPrenotazione_o_TerminaOccupazione(a);
    }
    std::shared_ptr<ISaveBookingResult> Repository_ChangeState(const QString& a, TPOTipo_Enum s, bool b, bool c) override {
        return F->Repository_ChangeState(a, s, b, c);
    }
    std::shared_ptr<ISaveBookingResult> Repository_SetPagato(const QString& a, bool b, const QString& d) override {
        return F->Repository_SetPagato(a, b, d);
    }
    std::shared_ptr<ISaveBookingResult> Repository_ToggleIsSettled(const QString& a, const QString& d) override {
        return F->Repository_ToggleIsSettled(a, d);
    }
    std::shared_ptr<ISaveBookingResult> UpdateBooking_Set_NoShow(const QString& a, const QString& s, const QString& d, TDateTime t) override {
        return F->UpdateBooking_Set_NoShow(a, s, d, t);
    }
    bool ExecuteBookingActionMessage(TBookingActionMessage* m) override { return F->ExecuteBookingActionMessage(m); }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_SpotDisplacement_Done(const QString& a, int32_t n) override {
        return F->ModificaPONelRepository_SpotDisplacement_Done(a, n);
    }
    // The call is counted before the failure is decided, so a refused deletion counts as an
    // attempt as well. When it is made to fail, the reason goes out through e and the database is
    // left untouched.
    bool Repository_Delete(const QString& a, QString& e) override {
        Segna();
        if (s_eliminaFallisce) {
            e = u"Il server ha rifiutato l'eliminazione."_s;
            return false;
        }
        return F->Repository_Delete(a, e);
    }
    // Runs on whichever thread made the change, hence the lock. A change made on the main thread
    // adds 1 to s_suMain, so a test that expects 0 there proves that the interface was not blocked
    // by the repository.
    void Segna() {
        std::lock_guard<std::mutex> lk(s_m);
        s_suMain += QThread::currentThread() == qApp->thread() ? 1 : 0;
        ++s_modifiche;
    }
    static inline std::mutex s_m;
    static inline int s_suMain = 0, s_modifiche = 0;
    // Atomic because a test sets it on the main thread while a pool task reads it inside
    // Repository_Delete, outside the mutex.
    static inline std::atomic<bool> s_eliminaFallisce{false};

private:
    std::shared_ptr<IBookingRepositoryController> F;
};

// Runs the real window on a test database, with its outward calls replaced by recorders: messages,
// log lines, links and shared-state codes. A test first completes FDip with the fake views it
// needs, then calls Apri(), sends a request and steps the command queue by hand with Consegna().
class StatoSpiaggiaVisteTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can count
        // on the prepared database and on the number of spots checked below.
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        // The tests address spots by index, up to FOmbrelloni[5], which is why at least six
        // visible ones are required.
        FOmbrelloni << spiaggia_demo_test::PostiVisibili(*FTopologia);
        ASSERT_GE(FOmbrelloni.size(), 6);
        FDip.Topologia = FTopologia;
        // The window gets a plain pointer to the fixture's queue. The queue is declared before
        // FForm, so it is still there when the window is destroyed.
        FDip.CmdQueue = &FQueue;
        // Three bookings that all include today: B1 for the 10th only on spot 0, B2 from the 10th
        // to the 11th on spot 2, B3 from the 8th to the 13th on spot 4. So the map starts with 3
        // busy spots, and spots 1, 3 and 5 are free for the tests to use.
        Salva(u"B1"_s, kOggi, kOggi, FOmbrelloni[0]);
        Salva(u"B2"_s, kOggi, kOggi + 1, FOmbrelloni[2]);
        Salva(u"B3"_s, kOggi - 2, kOggi + 3, FOmbrelloni[4]);
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        // Read at each check and not fixed at the start, so a test can take the right away and
        // give it back while the window is open.
        FDip.PuoModificarePrenotazioni = [this] { return FPermesso; };
        // The lock lets a pool task write a line while the test thread searches the list in
        // NelLog().
        FDip.Log = [this](const QString& l) {
            std::lock_guard<std::mutex> lk(FLogM);
            FLog << l;
        };
        FDip.RepositoryController = [] {
            return std::make_shared<TControllerDiProva>(AppServices().CreateBookingRepositoryController());
        };
        // Records the link and reports success, so no mail or phone program is started by a test.
        FDip.ApriLink = [this](const QUrl& u) {
            FLink << u;
            return true;
        };
        {
            // The counters are static and would otherwise carry over the changes made by the test
            // before this one.
            std::lock_guard<std::mutex> lk(TControllerDiProva::s_m);
            TControllerDiProva::s_suMain = 0;
            TControllerDiProva::s_modifiche = 0;
        }
        TControllerDiProva::s_eliminaFallisce = false;
        // Subscribed only after the starting bookings are saved, so FCodici holds nothing from the
        // preparation. The handler captures the fixture, and TearDown has to unsubscribe it.
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
            [this](const void*, const TBeachView_SharedStateChangedMessage& m) {
                // The result of Resolve is not checked: id starts empty, and an empty id is
                // exactly what a test looks for when a card is closed without confirming.
                QString id;
                (void)TBeachView_MsgData_BookingEdit::Resolve(m.MsgData(), id);
                FCodici.push_back({int(m.FMsgID), id});
            });
    }
    void TearDown() override {
        // The order matters. The handler goes first, so nothing sent while the window closes
        // reaches FCodici; the window goes before the shared data it draws from is cleared. The
        // shared state and the clock belong to the whole process, so both are reset for the next
        // test.
        TMessageManager::DefaultManager().Unsubscribe(FSub);
        FForm.reset();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }
    // Writes a booking straight to the database, behind the window's back: an open window does not
    // learn of it from here. The id given by the repository is stored in FIds under the short
    // code, which is how the tests name bookings later.
    void Salva(const QString& a_codice, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella);
        // The booking helper is given only the spot, so the beach id is filled in from the demo
        // topology.
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        b->OspiteNome = u"Ospite "_s + a_codice;
        b->SetOspiteTelefono(u"+39 333 0000"_s + a_codice.right(1));
        b->SetOspiteEmail(a_codice.toLower() + u"@esempio.it"_s);
        // The builder takes the booking over and b is empty afterwards, so the id has to be read
        // from the save result.
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        FIds.insert(a_codice, res->GetSavedBookingRef()->Id);
    }
    // Opens the window and returns once a first reading has succeeded and the map has been drawn,
    // so tests can use spot positions and statistics at once. Whatever a test changes in FDip has
    // to be set before this call, since the window is built from it here. FForm keeps the
    // ownership.
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 596);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        // EXPECT and not ASSERT, because the fatal form can only be used in a function that
        // returns void.
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    // Calls the map's click handler directly with the centre of the spot, without a mouse event.
    // It therefore works whatever lies above the map; tests about covers send real clicks instead.
    void Click(const QString& a_cella) {
        QPointF p;
        ASSERT_TRUE(FForm->CentroCella(a_cella, p));
        FForm->Mappa_ClickSuCella(p);
    }
    // Searches the whole list, whatever the order and the number of repeats. To check what one
    // step sent, clear FCodici before that step.
    bool Codice(MsgID a_code, const QString& a_id) const {
        for (const auto& c : FCodici)
            if (c.first == int(a_code) && c.second == a_id) return true;
        return false;
    }
    bool NelLog(const QString& a_testo) {
        std::lock_guard<std::mutex> lk(FLogM);
        for (const QString& l : FLog)
            if (l.contains(a_testo)) return true;
        return false;
    }
    // Sends the same message the window listens to for requests on a spot, always for today. It
    // only starts the request: the resulting command waits in the queue until Consegna() or a
    // Tick() runs it.
    void Richiesta(TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum a_azione, const QString& a_po, const QString& a_cella,
                   int32_t a_giorni = 0) {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = a_azione;
        m.FPOId = a_po;
        m.FCellaId = a_cella;
        m.FData = kOggi;
        m.FMassimoNumeroDiGG = a_giorni;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
    }
    // Runs one queued command, then lets the event loop turn for 20 ms so that what the command
    // posted can happen. False means that there was nothing to run. True does not mean the command
    // has ended: one that opens a view stays open with it, and ReadState() goes back to 0 only
    // when it is given back.
    bool Consegna() {
        if (!FQueue.Tick()) return false;
        QTest::qWait(20);
        return true;
    }
    int Occupati() const { return FForm->QuickStat()->Occupati_Totale(); }

    // Declared first and therefore destroyed last, after the window, the queue and the topology
    // that are used with it.
    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    QHash<QString, QString> FIds;
    QStringList FOmbrelloni;
    // With manual ticks no command runs by itself, so a test can look at what is waiting in the
    // queue and decide when each command is served.
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
    std::mutex FLogM;
    QStringList FLog;
    QList<QUrl> FLink;
    bool FPermesso = true;
    // The messages of the shared state in the order they came, each as its code and the booking id
    // it carried.
    std::vector<std::pair<int, QString>> FCodici;
    int32_t FSub = -1;
};

using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Booking card

TEST_F(StatoSpiaggiaVisteTest, ABookingSavedInTheCardIsRedrawnInPlaceAndAnUnconfirmedCloseSends28) {
    TFakeScheda* scheda = nullptr;
    // The window owns the card it gets from the factory; the test keeps a plain pointer to drive
    // it. The pointer stays null until the first command asks for a card, which is why the waits
    // below test it before using it.
    FDip.VistaScheda = [&](QWidget*) {
        auto s = std::make_unique<TFakeScheda>();
        scheda = s.get();
        return s;
    };
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_EQ(Occupati(), 3);
    const QString b1 = FIds.value(u"B1"_s);
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda, b1, FOmbrelloni[0]);
    ASSERT_TRUE(Consegna());
    // The opening goes on after the command has been delivered, so the test waits for the end of
    // the animation and not just for the delivery.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheda && scheda->FAperture == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(w->ViewAperta(), VA::va_PrenotazioneScheda);
    EXPECT_EQ(scheda->FPOId, b1);
    EXPECT_NE(FQueue.ReadState(), 0);  // the command stays open with the card
    EXPECT_TRUE(scheda->FWidget.isVisible());

    // The card moves B1 to the fourth umbrella and saves it.
    auto ctrl = AppServices().CreateBookingRepositoryController();
    QString err;
    // The change is made on a copy and written to the database by a separate controller, as a card
    // would do. Up to the call of FOnSalvata the map still shows B1 on its old spot.
    auto b = ctrl->LeggiPODalRepository_Copia(b1, err);
    ASSERT_TRUE(b);
    b->PosizioniSullaSpiaggia()->ToArray().front()->CellaId = FOmbrelloni[3];
    auto builder = ctrl->CreateUpdateBookingParamsBuilder();
    builder->SetBookingRef(b.get());
    ASSERT_TRUE(ctrl->UpdateBooking(builder->Build())->GetSuccess());
    // Both counts are taken just before the save is announced. An unchanged reading count with a
    // higher drawing count proves that the booking was replaced in memory and the map redrawn
    // without reading the whole beach again.
    const int64_t letture = w->Lettura().Letture();
    const int32_t disegni = w->DisegniCount();
    // Only the id is passed, so the window has to fetch the saved booking itself. The expectations
    // follow without a wait, which also fixes that all of this is finished when the call returns.
    scheda->FOnSalvata(b1);
    EXPECT_TRUE(Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b1));
    EXPECT_TRUE(Codice(MsgID::bvssmid_Booking_AfterModified, b1));
    EXPECT_EQ(w->Lettura().Letture(), letture);  // no reading
    EXPECT_GT(w->DisegniCount(), disegni);
    EXPECT_TRUE(w->QuickStat()->CelleOccupate.contains(FOmbrelloni[3]));
    EXPECT_FALSE(w->QuickStat()->CelleOccupate.contains(FOmbrelloni[0]));

    // Closed without confirming: 28 with an empty id, the map back, the queue free.
    FCodici.clear();
    // The list was emptied just before, so the codes checked next can only come from this close.
    // B1 was already replaced at the save, and an unconfirmed close must not replace it again.
    scheda->Chiudi(false);
    EXPECT_TRUE(Codice(MsgID::bvssmid_View_BookingEdit_Closed, QString()));
    EXPECT_FALSE(Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b1));
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_EQ(FQueue.ReadState(), 0);
    EXPECT_FALSE(scheda->FWidget.isVisible());
    EXPECT_FALSE(w->Bitmap().isNull());  // drawn again
    EXPECT_EQ(w->Viste().Rientri(), 0);
}

// A save from the card (a payment) redraws the map under it: the bottom bar stays under the
// card too, never drawn over it.
TEST_F(StatoSpiaggiaVisteTest, ASaveInTheCardLeavesTheBottomBarUnderTheCard) {
    TFakeScheda* scheda = nullptr;
    FDip.VistaScheda = [&](QWidget*) {
        auto s = std::make_unique<TFakeScheda>();
        scheda = s.get();
        return s;
    };
    TForm_StatoSpiaggia* w = Apri();
    w->BarraInferiore().Show(false);
    // The widget that is stacked against the card is the bar's parent, so positions and visibility
    // are taken from it and not from the bar itself.
    QWidget* barra = w->BarraInferiore().Barra()->parentWidget();
    ASSERT_TRUE(barra->isVisible());
    const QString b1 = FIds.value(u"B1"_s);
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda, b1, FOmbrelloni[0]);
    ASSERT_TRUE(Consegna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheda && scheda->FAperture == 1; }, calvexa_test::kHangMs));
    // Asks the window which widget is on top at the middle of the bar. The answer can be the card
    // or one of its children, and both count as the card being above.
    const auto cartaSopra = [&] {
        const QPoint p = barra->geometry().center();
        QWidget* sopra = w->childAt(p);
        return sopra == &scheda->FWidget || scheda->FWidget.isAncestorOf(sopra);
    };
    EXPECT_TRUE(cartaSopra());
    scheda->FOnSalvata(b1);
    // The wait gives a delayed redraw the time to raise the bar; checking at once could pass
    // before it happens.
    QTest::qWait(300);
    EXPECT_TRUE(cartaSopra());
    // Even when the bar is asked for while the card is on show.
    w->BarraInferiore().Show(false);
    EXPECT_TRUE(cartaSopra());
    scheda->Chiudi(false);
    EXPECT_FALSE(scheda->FWidget.isVisible());
    // The reverse check at the same point: with the card gone the bar has to be on top again, so
    // keeping it under the card must not leave it hidden or buried.
    EXPECT_EQ(w->childAt(barra->geometry().center()) == barra || barra->isAncestorOf(w->childAt(barra->geometry().center())), true);
}

// Guards the command queue: a command that opened a card is given back when the card closes, and
// an exception on that path must not leave it open, or no later command would run.
TEST_F(StatoSpiaggiaVisteTest, ACardWhoseHideRaisesStillLetsTheNextCommandRun) {
    TFakeScheda* scheda = nullptr;
    FDip.VistaScheda = [&](QWidget*) {
        auto s = std::make_unique<TFakeScheda>();
        scheda = s.get();
        return s;
    };
    TForm_StatoSpiaggia* w = Apri();
    // Uses the window's own entry for opening a card, with no spot given, instead of a request
    // message from a spot.
    w->Viste().ViewBookingDetail_EnqueueCmd(FIds.value(u"B2"_s), QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    ASSERT_TRUE(Consegna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheda && scheda->FAperture == 1; }, calvexa_test::kHangMs));
    scheda->FUscitaFallisce = true;
    scheda->Chiudi(true);
    ASSERT_EQ(FMessaggi.size(), 1);
    // Only the start of the text is compared, so the window may add details after the card's own
    // message.
    EXPECT_TRUE(FMessaggi[0].startsWith(u"Si è verificato un errore.\n\nMessaggio di errore: La scheda non si chiude."_s));
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_EQ(FQueue.ReadState(), 0);
    // The next command runs: the card again, reused.
    scheda->FUscitaFallisce = false;
    // The factory would put a new card with a count of 1 into scheda. Waiting for a count of 2
    // therefore proves that the card which failed to close was kept and opened again.
    w->Viste().ViewBookingDetail_EnqueueCmd(FIds.value(u"B3"_s), QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    ASSERT_TRUE(Consegna());
    EXPECT_TRUE(QTest::qWaitFor([&] { return scheda->FAperture == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(scheda->FPOId, FIds.value(u"B3"_s));
    scheda->Chiudi(false);
    EXPECT_EQ(FQueue.ReadState(), 0);
}

// While an incremental reading is on its way the card does not open: its command is consumed
// and the next one, after the reading, opens it.
TEST_F(StatoSpiaggiaVisteTest, TheCardIsRefusedWhileAnIncrementalReadingIsOnItsWay) {
    TFakeScheda* scheda = nullptr;
    FDip.VistaScheda = [&](QWidget*) {
        auto s = std::make_unique<TFakeScheda>();
        scheda = s.get();
        return s;
    };
    // Server mode, a live connection and a source of modified events are set together so that an
    // incremental reading can start. The source answers with an empty text, so the reading brings
    // nothing new and only its timing matters.
    FDip.ModalitaServer = [] { return true; };
    FDip.ServerConnesso = [] { return true; };
    FDip.LeggiEventiModificati = [](const IDiffReadParams&) { return QString(); };
    TForm_StatoSpiaggia* w = Apri();
    const QString b1 = FIds.value(u"B1"_s);
    // The order is the point of the test: the card's command enters the queue first and the
    // incremental reading is announced after it. The card is then served while a reading is
    // already pending, with two commands in the queue.
    w->Viste().ViewBookingDetail_EnqueueCmd(b1, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    w->Lettura().TimerLeggiModificatiTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 2; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Consegna());  // the card's command comes first
    QTest::qWait(50);
    // The card may not even have been created, so a null pointer counts as zero openings.
    EXPECT_EQ(scheda ? scheda->FAperture : 0, 0);
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_TRUE(NelLog(u"ShowBookingDetailView ERROR ReadDiffRunning."_s));
    EXPECT_EQ(FQueue.ReadState(), 0);
    // The reading runs and ends; then the card opens.
    ASSERT_TRUE(FQueue.Tick());
    // The timer running again is the sign that the reading has ended. The queue has to be idle as
    // well, or the next card command could meet the same refusal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo() && FQueue.ReadState() == 0; },
                                calvexa_test::kHangMs));
    w->Viste().ViewBookingDetail_EnqueueCmd(b1, QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    ASSERT_TRUE(Consegna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheda && scheda->FAperture == 1; }, calvexa_test::kHangMs));
    scheda->Chiudi(false);
    EXPECT_EQ(FQueue.ReadState(), 0);
}

TEST_F(StatoSpiaggiaVisteTest, WithoutACardTheCommandIsRefusedAndAnEmptyIdClosesAtOnce) {
    // With the built-in card taken out of the registry and no factory set in FDip, the window has
    // no card to open. It has to say so and give the command back at once instead of waiting for a
    // view that never comes.
    TFrame_Prenotazione_Scheda_Phone::Registra(false);
    TForm_StatoSpiaggia* w = Apri();
    w->Viste().ViewBookingDetail_EnqueueCmd(FIds.value(u"B1"_s), QString(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, 0);
    ASSERT_TRUE(Consegna());
    EXPECT_EQ(FMessaggi, QStringList{u"La scheda della prenotazione non è disponibile in questa versione."_s});
    EXPECT_EQ(FQueue.ReadState(), 0);
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
}

// ---------------------------------------------------------------------------------------------
// Add-booking wizard

TEST_F(StatoSpiaggiaVisteTest, ANewBookingFromTheWizardMakesItsSpotBusyAndSends30) {
    // Shared between the test and the window, and the factory returns the same object each time.
    // The counters therefore add up over several openings, and the test can still read them after
    // a close.
    auto wizard = std::make_shared<TFakeWizard>();
    FDip.VistaAggiungiPO = [&](QWidget*) { return wizard; };
    TForm_StatoSpiaggia* w = Apri();
    // The spot is selected before the request, as it is when the operator asks for a booking from
    // the spot's page.
    Click(FOmbrelloni[5]);
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi, QString(), FOmbrelloni[5], 1);
    ASSERT_TRUE(Consegna());
    ASSERT_EQ(wizard->FRiempimenti, 1);
    EXPECT_EQ(w->ViewAperta(), VA::va_PrenotazioneAggiungi);
    // Compared as integers so that a failure prints plain numbers.
    EXPECT_EQ(int(wizard->FDati.Forma), int(TAggiungiPO_ImpostaDati_Forma::Forma_B));
    EXPECT_EQ(wizard->FDati.Data, kOggi);
    EXPECT_TRUE(wizard->FDati.ConsentiTuttoIlGiorno);
    EXPECT_EQ(wizard->FSpiaggiaId, w->SpiaggiaId());
    // A second request while the wizard is open waits in the queue.
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi, QString(), FOmbrelloni[3], 1);
    (void)FQueue.Tick();
    // The result of the tick before this is ignored, because what matters is not whether the queue
    // was tried but that the open wizard was not filled a second time over the operator's work.
    QTest::qWait(20);
    EXPECT_EQ(wizard->FRiempimenti, 1);

    // The wizard saves a booking on the sixth umbrella.
    Salva(u"B9"_s, kOggi, kOggi, FOmbrelloni[5]);
    QString err;
    // Has to be in place before Chiudi(true), because the window takes the saved booking from the
    // wizard while it handles the close.
    wizard->FSalvata = AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FIds.value(u"B9"_s), err);
    ASSERT_TRUE(wizard->FSalvata);
    const int64_t letture = w->Lettura().Letture();
    wizard->Chiudi(true);
    EXPECT_TRUE(Codice(MsgID::bvssmid_AggiuntoBookingASharedData, FIds.value(u"B9"_s)));
    EXPECT_EQ(w->Lettura().Letture(), letture);
    // Three bookings at the start plus the new one on spot 5 make 4 busy spots. The count is right
    // although no reading has started, so the booking was added to the data in memory.
    EXPECT_EQ(Occupati(), 4);
    EXPECT_TRUE(w->QuickStat()->CelleOccupate.contains(FOmbrelloni[5]));
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_EQ(FQueue.ReadState(), 0);
    EXPECT_EQ(w->Viste().Rientri(), 0);
}

TEST_F(StatoSpiaggiaVisteTest, TheCopyFlagOpensTheWizardFromTheCopyListAndLeavesNothingSet) {
    auto wizard = std::make_shared<TFakeWizard>();
    FDip.VistaAggiungiPO = [&](QWidget*) { return wizard; };
    TForm_StatoSpiaggia* w = Apri();
    Click(FOmbrelloni[5]);
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione, QString(), FOmbrelloni[5]);
    ASSERT_TRUE(Consegna());
    // The two counters together show that the copy request reached only the copy entry, not the
    // ordinary one followed by the copy.
    EXPECT_EQ(wizard->FCopie, 1);
    EXPECT_EQ(wizard->FRiempimenti, 0);
    wizard->Chiudi(false);
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_EQ(FQueue.ReadState(), 0);
    // Every later request opens the wizard again.
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi, QString(), FOmbrelloni[5], 1);
    // The request for a copy must not leave a mark behind. If it did, this ordinary request would
    // raise FCopie again and FRiempimenti would stay at 0.
    ASSERT_TRUE(Consegna());
    EXPECT_EQ(wizard->FRiempimenti, 1);
    wizard->Chiudi(false);
    EXPECT_EQ(FQueue.ReadState(), 0);
}

// No wizard factory is set, so the window has to refuse. The operator gets a message and the
// command is given back, as with the missing card.
TEST_F(StatoSpiaggiaVisteTest, WithoutTheWizardTheCopyFlagIsRefusedWithAMessage) {
    TForm_StatoSpiaggia* w = Apri();
    Click(FOmbrelloni[5]);
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Copia_AggiungiPrenotazione, QString(), FOmbrelloni[5]);
    ASSERT_TRUE(Consegna());
    EXPECT_EQ(FMessaggi, QStringList{u"L'aggiunta di prenotazioni dalla mappa non è disponibile in questa versione."_s});
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_EQ(FQueue.ReadState(), 0);
}

TEST_F(StatoSpiaggiaVisteTest, ARequestDuringAnIncrementalReadingOpensTheWizardWithoutPumpingEvents) {
    auto wizard = std::make_shared<TFakeWizard>();
    FDip.VistaAggiungiPO = [&](QWidget*) { return wizard; };
    FDip.ModalitaServer = [] { return true; };
    FDip.ServerConnesso = [] { return true; };
    FDip.LeggiEventiModificati = [](const IDiffReadParams&) { return QString(); };
    // How long a request may wait for a pending incremental reading. The test then accepts an
    // opening from 500 ms on, which leaves 100 ms of tolerance to the timers and still tells a
    // real wait from an immediate opening.
    FDip.AttesaAggiungiPO_ms = 600;
    TForm_StatoSpiaggia* w = Apri();
    Click(FOmbrelloni[5]);
    Richiesta(A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi, QString(), FOmbrelloni[5], 1);
    // The incremental reading starts behind the request.
    w->Lettura().TimerLeggiModificatiTimer();
    // Confirms that the incremental reading already counts as pending; without this the request
    // would not have to wait and the test would prove nothing.
    ASSERT_FALSE(w->Lettura().DiffRead_PuoiAvviare());
    QElapsedTimer t;
    t.start();
    // The tick comes back with the wizard still unfilled, so the wait is not made inside the
    // command. The rest runs later from the event loop, which qWaitFor keeps turning.
    EXPECT_TRUE(FQueue.Tick());  // the request: it waits, as a continuation
    EXPECT_EQ(wizard->FRiempimenti, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->FRiempimenti == 1; }, calvexa_test::kHangMs));
    // It waited for the reading's wait time, and no longer than a loaded machine needs.
    EXPECT_GE(t.elapsed(), 500);
    EXPECT_EQ(w->Viste().Rientri(), 0);
    wizard->Chiudi(false);
    EXPECT_EQ(FQueue.ReadState(), 0);
    // The incremental reading then runs and the timer goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    // The reading stayed behind the request in the queue for the whole time, and it is run only
    // now that the wizard has given its command back.
    EXPECT_TRUE(FQueue.Tick());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo(); }, calvexa_test::kHangMs));
}

TEST_F(StatoSpiaggiaVisteTest, ASaveWithoutAValidReadResultStartsAReadingWithItsReason) {
    TForm_StatoSpiaggia* w = Apri();
    // A reading that failed is what the window holds now.
    const auto fallita = [] { TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false); };
    // Puts an empty result marked as not valid into the shared state, so there is nothing in
    // memory in which a booking could be replaced.
    fallita();
    const int64_t letture = w->Lettura().Letture();
    // With no valid data the window falls back to a full reading and logs which method asked for
    // it. The code for a modified booking is still sent, but not the one for a replacement, since
    // nothing was replaced.
    w->Viste().SostituisciPO_o_Aggiorna(w->Viste().CapturedStatus_Crea(), FIds.value(u"B1"_s), false);
    EXPECT_TRUE(NelLog(u"LetturaStatoSpiaggia_Avvia SostituisciPO_o_Aggiorna"_s));
    EXPECT_TRUE(Codice(MsgID::bvssmid_Booking_AfterModified, FIds.value(u"B1"_s)));
    EXPECT_FALSE(Codice(MsgID::bvssmid_SostituitoBookingInSharedData, FIds.value(u"B1"_s)));
    // Both conditions are needed: the count shows that the new reading has started, the second
    // that it has finished. Without the count the test could go on before the reading begins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().Letture() > letture && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    QTest::qWait(60);
    // The reading that has just ended stored a valid result, so the failure has to be set up again
    // for the second case.
    fallita();
    // This booking exists only in memory and is never saved to the database. The test checks only
    // that a reading is started with its own reason.
    w->Viste().AggiungiPO_e_Aggiorna(booking_db_test::Booking(u"BX"_s, kOggi, kOggi, FOmbrelloni[5]));
    EXPECT_TRUE(NelLog(u"LetturaStatoSpiaggia_Avvia AggiungiPO_e_Aggiorna"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
}

TEST_F(StatoSpiaggiaVisteTest, AReplaceFromAPoolTaskSendsItsMessagesOnTheMainThread) {
    TForm_StatoSpiaggia* w = Apri();
    QThread* thread = nullptr;
    // A second subscription, local to this test, that notes on which thread the message is
    // delivered. It captures local variables by reference and so has to be removed before the test
    // ends.
    const int32_t sub = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [&](const void*, const TBeachView_SharedStateChangedMessage& m) {
            if (m.FMsgID == MsgID::bvssmid_SostituitoBookingInSharedData) thread = QThread::currentThread();
        });
    // The state is captured on the main thread and then handed to the task, which uses it instead
    // of looking at the window from another thread.
    auto stato = w->Viste().CapturedStatus_Crea();
    const QString id = FIds.value(u"B2"_s);
    std::atomic<bool> fatto{false};
    // The task refers to local variables of the test, so the test may not leave before fatto is
    // set. The wait below covers this and the arrival of the message.
    QThreadPool::globalInstance()->start([&] {
        w->Viste().SostituisciPO_o_Aggiorna(stato, id, false);
        fatto = true;
    });
    // The wait has to keep the event loop turning: a message moved from the pool to the main
    // thread can only be delivered while that loop runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fatto && thread != nullptr; }, calvexa_test::kHangMs));
    EXPECT_EQ(thread, qApp->thread());
    TMessageManager::DefaultManager().Unsubscribe(sub);
}

// ---------------------------------------------------------------------------------------------
// Direct booking commands

TEST_F(StatoSpiaggiaVisteTest, DirectCommandsCancelAndDeleteOnATaskWithTheRightCheck) {
    TForm_StatoSpiaggia* w = Apri();
    const QString b1 = FIds.value(u"B1"_s), b2 = FIds.value(u"B2"_s);
    // The e-mail command opens the panel with the booking loaded.
    TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_Booking_Email, std::make_unique<TBeachView_MsgData_BookingEdit>(b1));
    ASSERT_TRUE(Consegna());
    TFrame_StatoSpiaggia_BookingDirectCmd* v = w->Viste().BookingDirectCmdView();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(w->ViewAperta(), VA::va_BookingDirectCmd);
    // The booking is loaded after the panel has opened, so right after the delivery the panel
    // exists with its wait animation and Booking() is still to come. This is why the next step
    // waits for the booking before reading the texts.
    ASSERT_NE(v->Attesa(), nullptr);  // the wait animation over the window while loading
    EXPECT_EQ(v->Attesa()->Testo(), u"Attendere.."_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Booking() != nullptr; }, calvexa_test::kHangMs));
    EXPECT_EQ(v->TestoNome(), u"Ospite B1"_s);
    EXPECT_EQ(v->TestoStato(), u"Prenotazione"_s);
    Grab(w, u"beach_direct_commands"_s);
    // The handler is called directly; the link ends up in FLink through the replaced ApriLink, and
    // only its scheme is checked.
    v->sbtnDetail_emailClick();
    ASSERT_EQ(FLink.size(), 1);
    EXPECT_EQ(FLink[0].scheme(), u"mailto"_s);

    // An operator without rights is refused; nothing changes.
    FPermesso = false;
    v->Menu_Mostra();
    // The button stays enabled even without the right: the menu follows the state of the booking,
    // and the right is checked when the action is carried out.
    EXPECT_TRUE(v->PulsanteAnnulla()->isEnabled());
    v->sbtnPopup_AnnullaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v->Azione_InCorso(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi, QStringList{u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s});
    // Still zero attempts, so the refusal came before the repository was called and not as an
    // answer from it.
    EXPECT_EQ(TControllerDiProva::s_modifiche, 0);

    // With them: two quick presses, one cancellation, on a pool task; the panel closes.
    FPermesso = true;
    FMessaggi.clear();
    v->Menu_Mostra();
    v->sbtnPopup_AnnullaClick();
    // The second press comes while the first change is under way and has to be ignored. The count
    // of 1 below would be 2 if both had reached the repository.
    v->sbtnPopup_AnnullaClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna; }, calvexa_test::kHangMs));
    EXPECT_EQ(TControllerDiProva::s_modifiche, 1);
    EXPECT_EQ(TControllerDiProva::s_suMain, 0);
    EXPECT_TRUE(Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b1));
    EXPECT_EQ(FQueue.ReadState(), 0);
    QString err;
    // Read again from the database by a new controller, so the result does not depend on what the
    // window holds in memory. The booking is still there: a cancellation changes its state and
    // does not remove it.
    EXPECT_EQ(AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(b1, err)->Stato(),
              TPOTipo_Enum::POTipo_Prenotazione_Annullata);

    // The menu of a cancelled booking: cancel off, delete on.
    TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_Booking_Tel, std::make_unique<TBeachView_MsgData_BookingEdit>(b1));
    // The panel object is the one from before, reopened for another command, so the pointer v
    // stays in use.
    ASSERT_TRUE(Consegna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Booking() != nullptr; }, calvexa_test::kHangMs));
    v->Menu_Mostra();
    EXPECT_FALSE(v->PulsanteAnnulla()->isEnabled());
    EXPECT_TRUE(v->PulsanteElimina()->isEnabled());
    v->btnDetailCancelClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna; }, calvexa_test::kHangMs));

    // A delete that fails shows the repository's reason; the panel closes all the same.
    TControllerDiProva::s_eliminaFallisce = true;
    TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_Booking_Delete, std::make_unique<TBeachView_MsgData_BookingEdit>(b2));
    ASSERT_TRUE(Consegna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Menu_Visibile(); }, calvexa_test::kHangMs));  // opens by itself
    Grab(w, u"beach_direct_commands_menu"_s);
    v->sbtnPopup_DeleteClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna; }, calvexa_test::kHangMs));
    // FMessaggi was last emptied before the cancellation, so a list with only this text also shows
    // that cancelling and reopening the panel showed no message.
    EXPECT_EQ(FMessaggi, QStringList{u"Errore: Eliminazione non riuscita.\nIl server ha rifiutato l'eliminazione."_s});
    EXPECT_FALSE(Codice(MsgID::bvssmid_EliminatoBookingDaSharedData, b2));
    EXPECT_EQ(FQueue.ReadState(), 0);
    // And one that succeeds is taken off the map in place.
    TControllerDiProva::s_eliminaFallisce = false;
    TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_Booking_Delete, std::make_unique<TBeachView_MsgData_BookingEdit>(b2));
    ASSERT_TRUE(Consegna());
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Menu_Visibile(); }, calvexa_test::kHangMs));
    v->sbtnPopup_DeleteClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Codice(MsgID::bvssmid_EliminatoBookingDaSharedData, b2));
    // B2 was on spot 2 today, and the spot is free in the statistics as soon as the panel has
    // closed.
    EXPECT_FALSE(w->QuickStat()->CelleOccupate.contains(FOmbrelloni[2]));
    // Counted over the whole test: the cancellation, the refused deletion and the successful one
    // all ran away from the main thread.
    EXPECT_EQ(TControllerDiProva::s_suMain, 0);
}

TEST_F(StatoSpiaggiaVisteTest, TheCheckInCommandChangesTheBookingOnATask) {
    TForm_StatoSpiaggia* w = Apri();
    const QString b1 = FIds.value(u"B1"_s);
    TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_Booking_CheckIn, std::make_unique<TBeachView_MsgData_BookingEdit>(b1));
    ASSERT_TRUE(Consegna());
    // The command is given back when the change ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b1); },
                                calvexa_test::kHangMs));
    // A second wait is needed, because the replacement message can arrive while the command is
    // still open. Only a state of 0 shows that the queue can go on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    EXPECT_EQ(TControllerDiProva::s_suMain, 0);
    QString err;
    EXPECT_EQ(AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(b1, err)->Stato(),
              TPOTipo_Enum::POTipo_Occupazione);
    // Check-in works without a panel, unlike the e-mail, phone and delete commands, so no view may
    // be open at the end.
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
}

// ---------------------------------------------------------------------------------------------
// Menus, covers, caption

TEST_F(StatoSpiaggiaVisteTest, EachDropDownEntryEnqueuesItsCommandOnceAndOpensItsView) {
    // The views created so far by the numeric value of their type. The window owns them and the
    // map holds plain pointers, used only while the window is alive.
    std::map<int, TFakeLaterale*> viste;
    // One kind is reported as missing on purpose of the check below: its menu entry has to be
    // disabled, while the entries with a view stay enabled.
    FDip.VistaLaterale_Esiste = [](TStatoSpiaggia_VistaLaterale_Tipo t) { return t != TStatoSpiaggia_VistaLaterale_Tipo::Statistiche; };
    FDip.VistaLaterale = [&](TStatoSpiaggia_VistaLaterale_Tipo t, QWidget*) {
        auto v = std::make_unique<TFakeLaterale>();
        viste[int(t)] = v.get();
        return v;
    };
    TForm_StatoSpiaggia* w = Apri();
    const QList<QAction*> azioni = w->Sovrapposizioni().MenuADiscesa()->actions();
    // The entries are addressed by position in the rest of the test, so their number and their
    // texts are fixed first.
    ASSERT_EQ(azioni.size(), 9);
    QStringList testi;
    for (QAction* a : azioni) testi << a->text();
    EXPECT_EQ(testi, (QStringList{u"Cerca"_s, u"Statistiche"_s, u"Situazione"_s, u"Tableau"_s, u"Elenchi"_s, u"Tour istruzioni"_s,
                                  u"Stampa griglia arredi"_s, u"Stampa disegno spiaggia"_s, u"Opzioni"_s}));
    // Statistics has no view here; the beach drawing's print goes with the lists view; the options
    // panel, the guided tour and the furnishings grid's print are the window's own.
    const bool attese[9] = {true, false, true, true, true, true, true, true, true};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(azioni[i]->isEnabled(), attese[i]) << testi[i].toStdString();
    // Joins the position of an entry in the menu, the numeric type of the side view it has to
    // create and the view the window has to report as open.
    struct TCaso {
        int Voce;
        int Tipo;
        VA Vista;
    };
    // The two numbers follow different orders. Entry 2, "Situazione", has to create the view of
    // type 4, while entry 3, "Tableau", has to create type 2.
    const TCaso casi[] = {{0, 0, VA::va_Cerca}, {2, 4, VA::va_VisioneComplessiva}, {3, 2, VA::va_Tableau}, {4, 3, VA::va_ElencoClienti_HtmlBrowser}};
    for (const TCaso& c : casi) {
        SCOPED_TRACE(testi[c.Voce].toStdString());
        // Each entry runs through the guarded click: 200 ms later, once for a double press.
        azioni[c.Voce]->trigger();
        azioni[c.Voce]->trigger();
        // The first press takes 200 ms to reach the queue. The further 250 ms are longer than that
        // delay, so a second command from the double press would have arrived by the time the
        // count is checked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() >= 1; }, calvexa_test::kHangMs));
        QTest::qWait(250);
        EXPECT_EQ(FQueue.Count(), 1);
        ASSERT_TRUE(Consegna());
        EXPECT_EQ(FQueue.Count(), 0);
        // The view opens once its reads have ended on a task.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return viste.count(c.Tipo) && w->ViewAperta() == c.Vista; }, calvexa_test::kHangMs));
        EXPECT_EQ(w->ViewAperta(), c.Vista);
        // The view is reported as open before it has necessarily been prepared, so the beach id is
        // read only after Prepara() has been called at least once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return viste[c.Tipo]->FPreparazioni >= 1; }, calvexa_test::kHangMs));
        EXPECT_EQ(viste[c.Tipo]->FSpiaggiaId, w->SpiaggiaId());
        viste[c.Tipo]->Chiudi(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna; }, calvexa_test::kHangMs));
        EXPECT_EQ(FQueue.ReadState(), 0);
    }
    EXPECT_EQ(w->Viste().Rientri(), 0);
}

TEST_F(StatoSpiaggiaVisteTest, TheDateMenuAppliesItsDaysAndCancelAppliesNothing) {
    TForm_StatoSpiaggia* w = Apri();
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_SelectDateMenu_Show);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().SelectDateMenu_Visibile(); }, calvexa_test::kHangMs));
    // Wednesday 10 July 2024.
    EXPECT_EQ(w->Viste().SelectDateMenu_Dati().ThisSaturday, EncodeDate(2024, 7, 13));
    // The week that starts on Monday 15 July. That is day 197 of 2024, a year that began on a
    // Monday, so 28 full weeks come before it and it is week 29.
    EXPECT_EQ(w->Viste().SelectDateMenu_Dati().NextWeek_Header, u"Prossima settimana (# 29)"_s);
    EXPECT_NE(w->Viste().OpaqueScreen_Stato(), 0);
    // Lets the cover finish fading in, so that the picture shows the final state.
    QTest::qWait(260);
    Grab(w, u"beach_date_menu"_s);
    w->Viste().SelectDateMenu_Click(10);  // "Annulla"
    EXPECT_FALSE(w->Viste().SelectDateMenu_Visibile());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 0; }, calvexa_test::kHangMs));  // the fade out
    // Cancelling closes the menu and leaves no command behind, so the observed period cannot
    // change later either.
    EXPECT_EQ(FQueue.Count(), 0);
    // Next week's seven days go through the queue.
    w->Viste().SelectDateMenu_Mostra();
    w->Viste().SelectDateMenu_Click(8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Consegna());
    // The new period and the end of its reading are awaited together. The period alone could
    // already be set while the data are still on their way.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !w->Lettura().LetturaInCorso() && w->Periodo().OsservatoDa() == EncodeDate(2024, 7, 15); },
        calvexa_test::kHangMs));
    // Seven days with both ends included: from the 15th, 15 + 6 = 21.
    EXPECT_EQ(w->Periodo().OsservatoA(), EncodeDate(2024, 7, 21));
}

TEST_F(StatoSpiaggiaVisteTest, TheCoverClosesWhatFloatsOverTheMapFirstThePopUps) {
    TForm_StatoSpiaggia* w = Apri();
    // The bottom bar's drawing options: the pop-up above its button, the cover behind it.
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kDrawOptionsPopup);
    ASSERT_TRUE(w->Viste().DrawOptionsPopup_Visibile());
    // The cover has three states in this test: 0 when hidden, 1 behind a pop-up and 2 after the
    // fade in that is asked for further down.
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 1);
    w->Viste().SelectDateMenu_Mostra();
    EXPECT_TRUE(w->Viste().SelectDateMenu_Visibile());
    // One tap closes one thing. With a pop-up and the date menu both on show, the first tap takes
    // the pop-up and leaves the menu.
    w->Viste().rOpaqueScreenClick();  // the pop-up first
    EXPECT_FALSE(w->Viste().DrawOptionsPopup_Visibile());
    EXPECT_TRUE(w->Viste().SelectDateMenu_Visibile());
    w->Viste().SelectDateMenu_Mostra();
    w->Viste().rOpaqueScreenClick();  // then the date menu
    EXPECT_FALSE(w->Viste().SelectDateMenu_Visibile());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 0; }, calvexa_test::kHangMs));  // the fade out
    // Fading in twice does not restart; fading out a hidden cover does nothing.
    w->Viste().OpaqueScreen_AnimaIngresso();
    w->Viste().OpaqueScreen_AnimaIngresso();
    // The second call has to find the cover already coming in and leave it alone, so the state is
    // that of a single fade in.
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 2);
    w->Viste().OpaqueScreen_Nascondi(false);
    // The cover is already hidden by the call before. Were this one to start a fade, the state
    // would not be 0 straight away.
    w->Viste().OpaqueScreen_Nascondi(true);
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 0);
}

TEST_F(StatoSpiaggiaVisteTest, TheOptionPopUpsSaveTheBeachsOptionsAndAskForARedraw) {
    TForm_StatoSpiaggia* w = Apri();
    // The beach's options go back as they were for the tests that follow.
    const std::shared_ptr<TBeachView_Options_Cfg_Item> originali = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId());
    // The options are kept in the shared state, outside the window, so later tests would see the
    // changes. The guard puts them back even when a failed ASSERT leaves the test early.
    const auto ripristina = qScopeGuard([&] { TBeachView_SharedState::Instance()->DrawOptions_Save(originali.get(), false); });
    EXPECT_TRUE(w->BarraInferiore().Barra()->sbtnPopupOpzioni->isEnabled());
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kDrawOptionsPopup);
    // The window hands the pop-up out as a more general type. The cast is not checked at run time
    // and relies on this pop-up being the one for the drawing options.
    auto* draw = static_cast<TFrame_Calvexa_DrawOptions*>(w->Viste().DrawOptionsPopup());
    ASSERT_NE(draw, nullptr);
    // Placed above its anchor, within the window.
    const QPoint anchor = w->BarraInferiore().Barra()->sbtnPopupOpzioni->mapTo(w, QPoint(0, 0));
    // The pop-up ends at or above the top edge of its button and does not stick out on the left,
    // both measured in the window's coordinates.
    EXPECT_LE(draw->geometry().bottom(), anchor.y());
    EXPECT_GE(draw->x(), 0);
    Grab(w, u"beach_draw_options"_s);
    // The switch is turned to the opposite of what it was, so the test holds whatever the beach's
    // options are at the start.
    const bool prima = draw->Switch(4)->isChecked();
    const int32_t disegni = w->DisegniCount();
    draw->Switch(4)->setChecked(!prima);
    // The change is stored and drawn from the event loop and not inside setChecked(), so a new
    // drawing is awaited before the stored options are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    auto copia = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId());
    EXPECT_EQ(copia->FCella_EvidenziaStagionali, !prima);
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kDrawOptionsPopup);  // toggles it away
    EXPECT_FALSE(w->Viste().DrawOptionsPopup_Visibile());
    // Closing the pop-up with its own command takes the cover away at once, while a tap on the
    // cover for the date menu lets it fade out.
    EXPECT_EQ(w->Viste().OpaqueScreen_Stato(), 0);

    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kFontOptionsPopup);
    auto* font = static_cast<TFrame_Calvexa_FontOptions*>(w->Viste().FontOptionsPopup());
    ASSERT_NE(font, nullptr);
    Grab(w, u"beach_text_options"_s);
    font->Colori()->Tap(2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId())->FColori == 2; },
        calvexa_test::kHangMs));
    // One press on the larger size changes two things: the stored mode becomes a percentage, and
    // the label goes one step up to 110%.
    font->FontSize()->btnZoomPiuClick();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto c = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId());
            return c->FTestoInBasso_FontSize_Modo == TFontSizeMode_Enum::fsm_Percentuale;
        },
        calvexa_test::kHangMs));
    EXPECT_EQ(font->FontSize()->Testo(), u"110%"_s);
    w->Viste().rOpaqueScreenClick();
    EXPECT_FALSE(w->Viste().FontOptionsPopup_Visibile());
}

TEST_F(StatoSpiaggiaVisteTest, TheOptionsEntryShowsThePanelOverTheCoverAndATapOnTheCoverClosesBoth) {
    TForm_StatoSpiaggia* w = Apri();
    const std::shared_ptr<TBeachView_Options_Cfg_Item> originali = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId());
    const auto ripristina = qScopeGuard([&] { TBeachView_SharedState::Instance()->DrawOptions_Save(originali.get(), false); });
    QPointF centro;
    ASSERT_TRUE(w->CentroCella(FOmbrelloni[1], centro));
    // The map is larger than its viewer, so the spot is brought into view first. Otherwise the
    // point computed below could lie outside the visible part and hit something else.
    w->ImageViewer()->ensureVisible(int(centro.x()), int(centro.y()), 60, 60);
    QWidget* mappa = w->ImageViewer()->widget();
    // The same point in the window's coordinates. The map can scroll or change its zoom later, but
    // this place on the screen stays the one that is tested for what lies on top.
    const QPoint suLaCella = mappa->mapTo(w, centro.toPoint());
    auto sottoIlDito = [&] { return w->childAt(suLaCella); };
    ASSERT_TRUE(mappa == sottoIlDito() || mappa->isAncestorOf(sottoIlDito()));

    // "Opzioni" is the last of the nine entries. value() gives a null pointer when the index is
    // out of range, and the next check catches that.
    QAction* opzioni = w->Sovrapposizioni().MenuADiscesa()->actions().value(8);
    ASSERT_NE(opzioni, nullptr);
    EXPECT_TRUE(opzioni->isEnabled());
    opzioni->trigger();
    ASSERT_TRUE(w->Viste().OpzioniMenu_Visibile());
    EXPECT_NE(w->Viste().OpaqueScreen_Stato(), 0);
    TFrame_StatoSpiaggia_Opzioni* p = w->Viste().OpzioniMenu();
    ASSERT_NE(p, nullptr);
    // A second press while it comes in does nothing.
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_PopupOpzioni);
    EXPECT_TRUE(w->Viste().OpzioniMenu_Visibile());
    // It shows the beach's own options, inside the window, under the top bar, over the cover.
    const auto salvate = TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId());
    // The expected switch positions are built from the stored options by the same conversion type
    // that describes the panel's values, so the test does not repeat the mapping.
    const TStatoSpiaggia_Opzioni_Valori v = TStatoSpiaggia_Opzioni_Valori::Da(*salvate);
    EXPECT_EQ(p->SwitchOpacizzaOccupati->isChecked(), v.SfumaOccupati);
    EXPECT_EQ(p->SwitchMostraSimboloPrenotazione->isChecked(), v.SimboloPrenotazione);
    // The window's zoom may lie outside the range the panel offers, so it is clamped before it is
    // turned into the expected label.
    EXPECT_EQ(p->Zoom()->Testo(), TStatoSpiaggia_OpzioniZoom::Etichetta(TStatoSpiaggia_OpzioniZoom::Clamp(w->Zoom())).Testo);
    // The panel may sit inside other containers. Climbing to the direct child of the window gives
    // a geometry in the window's own coordinates, which can be compared with its rectangle and
    // with the height of the top bar.
    QWidget* box = p->parentWidget();
    while (box && box->parentWidget() != w) box = box->parentWidget();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(w->rect().contains(box->geometry()));
    EXPECT_GE(box->y(), 40);
    // The cover has no accessor here, so it is found by its object name. Renaming it in the window
    // breaks this test.
    QWidget* cover = w->findChild<QWidget*>(u"rOpaqueScreen"_s);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(sottoIlDito(), cover);  // the map is covered
    QTest::qWait(260);
    Grab(w, u"beach_options_panel"_s);

    // The switches store the beach's options and redraw the map.
    int32_t disegni = w->DisegniCount();
    const bool simbolo = p->SwitchMostraSimboloPrenotazione->isChecked();
    p->SwitchMostraSimboloPrenotazione->setChecked(!simbolo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->DisegniCount() > disegni; }, calvexa_test::kHangMs));
    EXPECT_EQ(TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId())->FDrawSymbol_IsBooking, !simbolo);
    // The drawing count is taken again before each switch, so the redraw caused by the previous
    // one cannot satisfy the next wait.
    disegni = w->DisegniCount();
    const bool arrivi = p->SwitchArriviEPartenzeDueOPiuGG->isChecked();
    p->SwitchArriviEPartenzeDueOPiuGG->setChecked(!arrivi);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return w->DisegniCount() > disegni &&
                   TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId())
                           ->FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG == !arrivi;
        },
        calvexa_test::kHangMs));
    p->SwitchVibrazione->setChecked(!p->SwitchVibrazione->isChecked());
    // Checked without a wait and without a redraw: this option does not affect the drawing, and it
    // has to be stored by the time the switch has changed.
    EXPECT_EQ(TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId())->FVibrazioneCella, p->SwitchVibrazione->isChecked());
    // The theme and the zoom reach the window, which applies and stores them.
    p->Colori()->Tap(3);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return TBeachView_SharedState::Instance()->DrawOptions_GetCopy(w->SpiaggiaId())->FColori == 3; },
        calvexa_test::kHangMs));
    // Kept only to be printed if the return to 100% does not happen.
    const float zoom = w->Zoom();
    p->Zoom()->imgZoom100Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Zoom() == 1.0f; }, calvexa_test::kHangMs)) << zoom;
    p->Zoom()->btnZoomPiuClick();
    // One step up from 1.0 is 0.1. The result is compared with a small tolerance, because 1.1 has
    // no exact value as a float.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(w->Zoom() - 1.1f) < 1e-4f; }, calvexa_test::kHangMs))
        << w->Zoom();
    EXPECT_EQ(p->Zoom()->Testo(), u"Zoom: 110%"_s);
    EXPECT_TRUE(w->Viste().OpzioniMenu_Visibile());

    // A tap on the cover, beside the panel, closes both; then the map takes the tap again.
    QTest::mouseClick(cover, Qt::LeftButton, {}, cover->mapFrom(w, suLaCella));
    // The panel is gone as soon as the tap is handled, while the cover fades out and has to be
    // awaited. Until it is hidden it would still take the taps meant for the map.
    EXPECT_FALSE(w->Viste().OpzioniMenu_Visibile());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().OpaqueScreen_Stato() == 0 && !cover->isVisible(); },
                                calvexa_test::kHangMs));
    QWidget* ora = sottoIlDito();
    ASSERT_TRUE(ora == mappa || mappa->isAncestorOf(ora));
    QPointF dopo;
    // The zoom was changed from the panel, so the centre found at the start no longer holds and is
    // computed again. The spot also has to be scrolled back into view before a real click can hit
    // it.
    ASSERT_TRUE(w->CentroCella(FOmbrelloni[1], dopo));
    w->ImageViewer()->ensureVisible(int(dopo.x()), int(dopo.y()), 60, 60);
    // A real mouse event, unlike Click(): it shows that nothing invisible is left over the map to
    // catch it.
    QTest::mouseClick(mappa, Qt::LeftButton, {}, dopo.toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->CelleSelezionate().contains(FOmbrelloni[1]); }, calvexa_test::kHangMs));
    EXPECT_EQ(w->Viste().Rientri(), 0);
}

TEST_F(StatoSpiaggiaVisteTest, TheCaptionFollowsANewDataLocationWhileTheWindowStaysOpen) {
    TForm_StatoSpiaggia* w = Apri();
    // The caption with the data on this device, used as the reference: the other location has to
    // add a suffix to it, and the way back has to restore it exactly.
    const QString locale = w->windowTitle();
    EXPECT_FALSE(locale.contains(u"Autorizzazione non valida"_s)) << locale.toStdString();
    // The bookings move to the LAN server: this device has no valid authorisation there.
    const auto ripristina = qScopeGuard([] { (void)TDbLocationCfg_Factory::SaveEmbedded(); });
    // This device's authorisation file was never signed by the server.
    class TAutorizzazioneNonFirmata : public IClientDeviceAuth_ClientSideRepository {
    public:
        bool FileExists() override { return true; }
        bool DeleteFile() override { return false; }
        // Reports that the file exists but fills in only the device name, so the window finds an
        // authorisation that is there and yet not valid.
        std::unique_ptr<TClientDeviceAuth_ClientSide_File> LoadFromFile(bool& a_esiste) override {
            a_esiste = true;
            auto f = std::make_unique<TClientDeviceAuth_ClientSide_File>();
            f->FDeviceName = u"Cassa 2"_s;
            return f;
        }
        bool SaveToFile(const TClientDeviceAuth_ClientSide_File*) override { return false; }
    };
    // The factory belongs to the process and not to the window, so a guard removes it again.
    // Guards run in reverse order: this one goes first, then the data location is set back to the
    // embedded database.
    TLocalCfg::SetClientDeviceAuthRepositoryFactory([] { return std::make_shared<TAutorizzazioneNonFirmata>(); });
    const auto senzaRepository = qScopeGuard([] { TLocalCfg::SetClientDeviceAuthRepositoryFactory(nullptr); });
    TDbLocationCfg cfg;
    cfg.SetDefaults();
    cfg.FDbLocation = TDbLocation_Enum::dbl_LAN;
    cfg.FLAN_Address = u"127.0.0.1"_s;
    cfg.FLAN_Port = 1;
    QString errore;
    // The location has to be saved before the status message is sent, because the message carries
    // only the kind of database and its status, not the new location.
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, errore)) << errore.toStdString();
    TConnectionStatusChangedMessage::SendMessage(TDb_Enum::db_REST_mORMot, TDb_Server_Connection_Status::db_scs_Connecting,
                                                 QString(), QString());
    // Sent from the main thread, the message has updated the caption by the time it returns, so no
    // wait is needed here.
    EXPECT_NE(w->windowTitle(), locale);
    EXPECT_EQ(w->windowTitle(), locale + u"  /  Autorizzazione non valida"_s);
    // Announced from another thread, the caption is rebuilt on the main thread.
    ASSERT_TRUE(TDbLocationCfg_Factory::SaveEmbedded());
    std::thread([] {
        TConnectionStatusChangedMessage::SendMessage(TDb_Enum::db_Embedded_FireDAC, TDb_Server_Connection_Status::db_scs_Idle,
                                                     QString(), QString());
    }).join();
    // The main thread was held in join() while the message was being sent, so the caption can only
    // be rebuilt now, while the wait turns the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->windowTitle() == locale; }, calvexa_test::kHangMs))
        << w->windowTitle().toStdString();
}

TEST_F(StatoSpiaggiaVisteTest, TheCaptionNamesTheApplicationTheBeachAndTheOperator) {
    TForm_StatoSpiaggia* w = Apri();
    const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
    // Only the start of the caption is compared: the application's name from the translation
    // table, then the beach's name or its code. What follows may vary.
    EXPECT_TRUE(w->windowTitle().startsWith(TTraduci::Id(691) + u"  /  "_s + s->GetNome_o_Codice())) << w->windowTitle().toStdString();
    Grab(w, u"beach_window_caption"_s);
}

// ---------------------------------------------------------------------------------------------
// Callout, centring, highlights, selection summaries

TEST_F(StatoSpiaggiaVisteTest, TheCalloutTakesTheTapsDataAndTheMapGlidesToOneSpot) {
    QList<QPair<QRectF, QString>> callout;
    // The scroll position at the moment the callout is asked for. The map may move afterwards, and
    // a position read at the end of the test would not match the rectangle.
    QPointF vistaAlCallout;
    TForm_StatoSpiaggia* w = nullptr;
    // The viewport when the rectangle is handed over: the callout may scroll the map after.
    FDip.MostraCalloutCella = [&](const QRectF& r, const QString& id) {
        callout.append({r, id});
        // The callback is set before the window exists, so w is still null until Apri() returns.
        if (w) vistaAlCallout = QPointF(w->ImageViewer()->horizontalScrollBar()->value(), w->ImageViewer()->verticalScrollBar()->value());
    };
    w = Apri();
    // One zoom below and one above 100%, so that a rectangle computed without the zoom would miss
    // in at least one of them.
    for (float zoom : {0.5f, 2.0f}) {
        SCOPED_TRACE(zoom);
        w->ImpostaZoom(false, zoom);
        // The scroll bars are moved away from zero where the map is large enough, because at zero
        // the coordinates of the map and of the viewer are the same and a mix-up would go
        // unnoticed.
        w->ImageViewer()->horizontalScrollBar()->setValue(37);
        w->ImageViewer()->verticalScrollBar()->setValue(11);
        callout.clear();
        QPointF centro;
        // Taken after the zoom has been set, since the centre is given in the coordinates of the
        // scaled map.
        ASSERT_TRUE(w->CentroCella(FOmbrelloni[3], centro));
        Click(FOmbrelloni[3]);
        ASSERT_FALSE(callout.isEmpty());
        EXPECT_EQ(callout.last().second, FOmbrelloni[3]);
        // In the viewer's coordinates, around the spot's centre on screen.
        const QRectF r = callout.last().first;
        // From the map to the viewer by taking the scroll position away: a centre at x = 500 with
        // the bar at 37 is seen at x = 463. The tolerance of 1.5 pixels below covers rounding.
        const QPointF schermo = centro - vistaAlCallout;
        EXPECT_NEAR(r.center().x(), schermo.x(), 1.5);
        EXPECT_NEAR(r.center().y(), schermo.y(), 1.5);
        w->CelleSelezionate_Deseleziona(true);
    }
    // The selection summaries follow the selection, under the reading lock.
    Click(FOmbrelloni[4]);
    ASSERT_NE(w->Riquadro().StatoPO(), nullptr);
    EXPECT_EQ(w->Riquadro().Topologia()->GetNumeroDiCelle(), 1);
    EXPECT_EQ(w->Riquadro().StatoPO()->GetCelleIds(), QStringList{FOmbrelloni[4]});
    // Spot 4 is held by B3, whose period from the 8th to the 13th includes today.
    EXPECT_EQ(w->Riquadro().StatoPO()->GetPOIds(), QStringList{FIds.value(u"B3"_s)});

    // Centring: one spot glides in 0.4 s, two do nothing.
    w->ImpostaZoom(false, 2.0f);
    QTest::qWait(50);  // the viewer lays itself out (its scroll bars) first
    // Starts the map from its left edge, so the glide to the last spot has a way to go.
    w->ImageViewer()->horizontalScrollBar()->setValue(0);
    // With two spots there is no single place to centre on, so the call has to leave the map where
    // it is.
    w->Viste().Viewport_CentraSuCellaSeUnica({FOmbrelloni[0], FOmbrelloni[1]});
    EXPECT_FALSE(w->Viste().Viewport_Animazione_InCorso());
    w->Viste().Viewport_CentraSuCellaSeUnica({FOmbrelloni.last()});
    EXPECT_TRUE(w->Viste().Viewport_Animazione_InCorso());
    EXPECT_EQ(w->Viste().Viewport_Animazione_DurataMs(), 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Viste().Viewport_Animazione_InCorso(); }, calvexa_test::kHangMs));
    QRectF quadrato;
    ASSERT_TRUE(w->Viste().Cella_Rettangolo(FOmbrelloni.last(), quadrato));
    EXPECT_GE(quadrato.width(), 12);
    // The glide puts the left edge of the spot's square at half the viewer's width and stays
    // within the range of the scroll bar. With the edge at 900 and a viewer 600 wide the target is
    // 600; with the edge at 200 it would be -100 and becomes 0.
    const int atteso = std::clamp(int(std::lround(quadrato.left() - w->ImageViewer()->viewport()->width() / 2.0)), 0,
                                  w->ImageViewer()->horizontalScrollBar()->maximum());
    EXPECT_NEAR(w->ImageViewer()->horizontalScrollBar()->value(), atteso, 1);
}

TEST_F(StatoSpiaggiaVisteTest, AColourHighlightMarksTheSpotsOfItsBookings) {
    // B2 and B3 carry the guest colour 3.
    for (const char16_t* c : {u"B2", u"B3"}) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        QString err;
        // The colour is written to the database before the window is opened, so the first reading
        // already brings it and no update is needed.
        auto b = ctrl->LeggiPODalRepository_Copia(FIds.value(QString::fromUtf16(c)), err);
        ASSERT_TRUE(b);
        b->ColorId = 3;
        auto builder = ctrl->CreateUpdateBookingParamsBuilder();
        builder->SetBookingRef(b.get());
        ASSERT_TRUE(ctrl->UpdateBooking(builder->Build())->GetSuccess());
    }
    TForm_StatoSpiaggia* w = Apri();
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Draw_Highlight_by_ColorId, 3);
    QStringList ev = w->Viste().Evidenziati();
    // The window gives no promise on the order of the highlighted spots, so both lists are sorted
    // before they are compared. Spots 2 and 4 are those of B2 and B3; B1 has no such colour and
    // stays out.
    ev.sort();
    QStringList attesi{FOmbrelloni[2], FOmbrelloni[4]};
    attesi.sort();
    EXPECT_EQ(ev, attesi);
    // The cancel message is named after another kind of highlight, yet it has to clear the colour
    // highlight as well.
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Draw_SpotEntityKind_RowPriceList_Cancel);
    EXPECT_TRUE(w->Viste().Evidenziati().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Calendar of the observed period

TEST_F(StatoSpiaggiaVisteTest, TheCalendarAppliesItsChoiceAndATouchOnTheCoverClosesIt) {
    TFakeCalendario* cal = nullptr;
    FDip.VistaCalendario = [&](QWidget*) {
        auto c = std::make_unique<TFakeCalendario>();
        cal = c.get();
        return c;
    };
    // These three settings make an incremental reading possible, which the first part of the test
    // needs as an obstacle.
    FDip.ModalitaServer = [] { return true; };
    FDip.ServerConnesso = [] { return true; };
    FDip.LeggiEventiModificati = [](const IDiffReadParams&) { return QString(); };
    TForm_StatoSpiaggia* w = Apri();
    // During an incremental reading it does nothing.
    w->Lettura().TimerLeggiModificatiTimer();
    ASSERT_FALSE(w->Lettura().DiffRead_PuoiAvviare());
    w->Viste().SelezionaDateDaCalendario_Mostra();
    // The calendar was not even created, so the refusal comes before the factory is called.
    EXPECT_EQ(cal, nullptr);
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FQueue.Tick());
    // Once the reading has been run from the queue and its timer is active again, the obstacle is
    // gone and the calendar can open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo(); }, calvexa_test::kHangMs));

    // Opened on the observed day; a touch on the cover closes it and applies nothing.
    TStatoSpiaggia_UI_Message::Send(TStatoSpiaggia_UI_Element::ssuie_Pulsante_SelezionaDataDaCalendario);
    // The calendar opens directly while the message is handled. It does not go through the command
    // queue, so there is no tick and no wait.
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(w->ViewAperta(), VA::va_SelezionaData);
    ASSERT_TRUE(cal->FModello);
    EXPECT_EQ(cal->FModello->GetDataDa(), kOggi);
    // The cover behaves like a cancel: the view is closed from outside, without the fake's
    // Chiudi(), and the observed day stays as it was.
    w->Viste().rOpaqueScreenClick();
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
    EXPECT_FALSE(cal->FWidget.isVisible());
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi);
    // Confirmed with three days: they are observed and read.
    w->Viste().SelezionaDateDaCalendario_Mostra();
    // The same calendar is used again: a new one would start its count from 1.
    EXPECT_EQ(cal->FAperture, 2);
    // The choice has to be there before the close is confirmed, because the window asks for it
    // while handling Chiudi(true). Tomorrow to three days from now gives the 11th to the 13th,
    // three days in all.
    cal->FScelta = TSelezionaDataDaCalendarioModelFactory::Prepare_Period(kOggi + 1, kOggi + 3);
    const int64_t letture = w->Lettura().Letture();
    cal->Chiudi(true);
    // A higher count shows that the new period has started a reading, and the second condition
    // that it has ended; the count alone would let the test finish in the middle of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().Letture() > letture && !w->Lettura().LetturaInCorso(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi + 1);
    EXPECT_EQ(w->Periodo().OsservatoA(), kOggi + 3);
    EXPECT_EQ(w->ViewAperta(), VA::va_Nessuna);
}

}  // namespace Form_StatoSpiaggia_Viste_Test_detail
