// Quick state changes from the beach window's map, with a fake repository controller that
// succeeds, fails or takes 2 s: check-in and check-out of the direct booking command and the
// command's state, the quick no-show from the selected spot's callout, a slow call that leaves
// the main thread serving its timer and its modified-bookings tick, and the incremental re-read's
// merge running beside the changes' replacement without either waiting for the other.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <mutex>
#include <thread>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../../support/BookingRepositoryControllerStub.h"
#include "App/BeachView_QuickStateChange_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/BookingEventsParser_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Selezione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_CambiStato_Test_detail {

using namespace DateTimeCore;
using MsgID = TBeachView_SharedState_MsgID;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

class TEsito final : public ISaveBookingResult {
public:
    TEsito(bool a_ok, QString a_errore) : FOk(a_ok), FErrore(std::move(a_errore)) {}
    bool GetSuccess() const override { return FOk; }
    QString GetErrorMessage() const override { return FErrore; }
    std::unique_ptr<TSaveBookingCollision> GetCollisionDescriptionTakeOwnership() override { return nullptr; }
    const TSaveBookingCollision* GetCollisionDescriptionRef() const override { return nullptr; }
    bool HasCollisions() const override { return false; }
    QString GetCollisionDescriptionMessageText() const override { return QString(); }
    bool CanTakeSavedBookingOwnership() const override { return false; }
    std::unique_ptr<TPrenotazione> GetSavedBookingTakeOwnership() override { return nullptr; }
    TPrenotazione* GetSavedBookingRef() const override { return nullptr; }

private:
    bool FOk;
    QString FErrore;
};

// The quick operations answer as told (the bookings stay as stored); reads go to the test's
// database.
struct TArchivio {
    enum class Modo { Riesce, Fallisce, Lento, Breve };
    std::mutex M;
    QStringList Chiamate;
    int SuMain = 0;
    std::atomic<Modo> Risposta{Modo::Riesce};
    std::atomic<bool> InChiamata{false};
};

class TControllerFinto : public TBookingRepositoryController_Stub {
public:
    explicit TControllerFinto(std::shared_ptr<TArchivio> a) : A(std::move(a)) {}
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString& id, QString& e) override {
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(id, e);
    }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_TrasformaInOccupazione(const QString& id) override {
        return Rispondi(u"CheckIn|"_s + id);
    }
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_Set_CheckOut(const QString& id) override {
        return Rispondi(u"CheckOut|"_s + id);
    }
    std::shared_ptr<ISaveBookingResult> UpdateBooking_Set_NoShow(const QString& id, const QString& spot, const QString& descr,
                                                                 TDateTime data) override {
        return Rispondi((u"NoShow|"_s + id + u'|' + spot + u'|' + descr + u'|' + DateToStr(data)));
    }

private:
    std::shared_ptr<ISaveBookingResult> Rispondi(const QString& a_chiamata) {
        A->InChiamata = true;
        {
            std::lock_guard<std::mutex> lk(A->M);
            A->Chiamate << a_chiamata;
            if (QThread::currentThread() == qApp->thread()) ++A->SuMain;
        }
        if (A->Risposta == TArchivio::Modo::Lento) QThread::msleep(2000);
        if (A->Risposta == TArchivio::Modo::Breve) QThread::msleep(5);
        A->InChiamata = false;
        if (A->Risposta == TArchivio::Modo::Fallisce)
            return std::make_shared<TEsito>(false, u"Il server ha rifiutato la modifica."_s);
        return std::make_shared<TEsito>(true, QString());
    }
    std::shared_ptr<TArchivio> A;
};

class StatoSpiaggiaCambiStatoTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        FOmbrelloni << spiaggia_demo_test::PostiVisibili(*FTopologia);
        ASSERT_GE(FOmbrelloni.size(), 6);
        Salva(u"B1"_s, kOggi, kOggi + 2, FOmbrelloni[0]);      // arrives today
        Salva(u"B2"_s, kOggi - 1, kOggi + 1, FOmbrelloni[2]);  // half-way: a no-show of today
        Salva(u"B3"_s, kOggi - 2, kOggi, FOmbrelloni[4]);      // leaves today
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.ChiediConferma = [this](const QString& t) {
            FDomande << t;
            return FSi;
        };
        FDip.PuoModificarePrenotazioni = [] { return true; };
        FDip.RepositoryController = [a = FArchivio] { return std::make_shared<TControllerFinto>(a); };
        FDip.ModalitaServer = [] { return false; };
        FDip.Log = [log = FLog](const QString& l) {
            std::lock_guard<std::mutex> lk(log->M);
            log->Righe << l;
        };
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
            [this](const void*, const TBeachView_SharedStateChangedMessage& m) {
                QString id;
                (void)TBeachView_MsgData_BookingEdit::Resolve(m.MsgData(), id);
                FCodici.push_back({int(m.FMsgID), id});
            });
    }
    void TearDown() override {
        TMessageManager::DefaultManager().Unsubscribe(FSub);
        FForm.reset();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }
    void Salva(const QString& a_codice, TDateTime a_da, TDateTime a_a, const QString& a_cella) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella, u"Ospite "_s + a_codice);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        FIds.insert(a_codice, res->GetSavedBookingRef()->Id);
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 596);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    bool Consegna() {
        if (!FQueue.Tick()) return false;
        QTest::qWait(20);
        return true;
    }
    void Comando(MsgID a_cmd, const QString& a_id) {
        TBeachView_SharedStateChangedMessage::Send(a_cmd, std::make_unique<TBeachView_MsgData_BookingEdit>(a_id));
        ASSERT_TRUE(Consegna());
    }
    bool Codice(MsgID a_code, const QString& a_id) const {
        for (const auto& c : FCodici)
            if (c.first == int(a_code) && c.second == a_id) return true;
        return false;
    }
    QStringList Chiamate() {
        std::lock_guard<std::mutex> lk(FArchivio->M);
        return FArchivio->Chiamate;
    }
    bool NelLog(const QString& a_testo) {
        std::lock_guard<std::mutex> lk(FLog->M);
        for (const QString& l : FLog->Righe)
            if (l.contains(a_testo)) return true;
        return false;
    }
    bool Finito() {
        return QTest::qWaitFor([&] { return FForm->CambiStato()->InCorso() == 0 && FQueue.ReadState() == 0; },
                               calvexa_test::kHangMs);
    }
    // The spot touched on the map, then the quick button of its callout pressed.
    TFrame_StatoSpiaggia_Cella_Callout* Callout(const QString& a_cella) {
        FForm->CelleSelezionate_Deseleziona(true);
        QPointF p;
        EXPECT_TRUE(FForm->CentroCella(a_cella, p));
        FForm->Mappa_ClickSuCella(p);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return FForm->ImageViewerController()->CalloutAperto(); }, calvexa_test::kHangMs));
        return FForm->ImageViewerController()->Callout();
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    QHash<QString, QString> FIds;
    QStringList FOmbrelloni;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    std::shared_ptr<TArchivio> FArchivio = std::make_shared<TArchivio>();
    QStringList FMessaggi, FDomande;
    bool FSi = true;
    struct TLog {
        std::mutex M;
        QStringList Righe;
    };
    std::shared_ptr<TLog> FLog = std::make_shared<TLog>();
    std::vector<std::pair<int, QString>> FCodici;
    int32_t FSub = -1;
};

}  // namespace

// The check-in of the direct command holds the command through a 2 s call: meanwhile the main
// thread serves a 16 ms timer and the modified-bookings tick runs and returns; at the end the
// booking is replaced in place and the command given back. A failure says why and gives it back.
TEST_F(StatoSpiaggiaCambiStatoTest, ASlowCheckInHoldsTheCommandWithoutFreezingTheWindow) {
    std::atomic<bool> connesso{true};
    FDip.ModalitaServer = [] { return true; };
    FDip.ServerConnesso = [&] { return connesso.load(); };
    FDip.LeggiEventiModificati = [](const IDiffReadParams&) { return QString(); };
    TForm_StatoSpiaggia* w = Apri();
    const QString b1 = FIds.value(u"B1"_s);
    FArchivio->Risposta = TArchivio::Modo::Lento;
    Comando(MsgID::bvssmid_Booking_CheckIn, b1);
    EXPECT_NE(FQueue.ReadState(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FArchivio->InChiamata.load(); }, calvexa_test::kHangMs));

    int battiti = 0;
    QTimer t;
    t.setInterval(16);
    QObject::connect(&t, &QTimer::timeout, [&] { ++battiti; });
    t.start();
    // The tick takes the shared use and the reading lock: both free during the call.
    w->Lettura().TimerLeggiModificatiTimer();
    EXPECT_TRUE(FArchivio->InChiamata) << "the tick waited for the repository call";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return NelLog(u"[BeachView] [ReadDiffTimer] task.."_s); }, calvexa_test::kHangMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FArchivio->InChiamata.load(); }, calvexa_test::kHangMs));
    const int durante = battiti;
    ASSERT_TRUE(Finito());
    t.stop();
    EXPECT_GE(durante, 20) << "the main thread stopped serving its timer";
    EXPECT_TRUE(Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b1));
    EXPECT_EQ(Chiamate(), QStringList{u"CheckIn|"_s + b1});
    EXPECT_EQ(FArchivio->SuMain, 0);
    EXPECT_TRUE(FMessaggi.isEmpty());
    // The re-read waited for the command: it runs now.
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo() && FQueue.ReadState() == 0; },
                                calvexa_test::kHangMs));

    connesso = false;  // no re-read from the timer in between
    FArchivio->Risposta = TArchivio::Modo::Fallisce;
    FCodici.clear();
    Comando(MsgID::bvssmid_Booking_CheckIn, b1);
    ASSERT_TRUE(Finito());
    EXPECT_EQ(FMessaggi, QStringList{u"Errore.\nIl server ha rifiutato la modifica."_s});
    EXPECT_FALSE(Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b1));
}

// Answered No, the check-out sends its cancel message and the queue takes the next command;
// answered Yes it stores the departure and the booking leaves the data on show.
TEST_F(StatoSpiaggiaCambiStatoTest, ACheckOutAnsweredNoFreesTheQueueAndYesStoresTheDeparture) {
    (void)Apri();
    const QString b2 = FIds.value(u"B2"_s), b1 = FIds.value(u"B1"_s);
    FSi = false;
    Comando(MsgID::bvssmid_Booking_CheckOut, b2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Codice(MsgID::bvssmid_Booking_CheckOut_ConfirmCancel, b2); },
                                calvexa_test::kHangMs));
    ASSERT_EQ(FDomande.size(), 1);
    EXPECT_EQ(FDomande[0], u"Impostare la prenotazione come \"partito\" ?\n\nCodice: B2\nOspite: Ospite B2\nPagato/Chiuso: NO"_s);
    EXPECT_EQ(FQueue.ReadState(), 0);
    EXPECT_TRUE(Chiamate().isEmpty());
    // The queue is free: the next command runs.
    Comando(MsgID::bvssmid_Booking_CheckIn, b1);
    ASSERT_TRUE(Finito());
    EXPECT_TRUE(Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b1));

    FSi = true;
    Comando(MsgID::bvssmid_Booking_CheckOut, b2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Codice(MsgID::bvssmid_EliminatoBookingDaSharedData, b2); },
                                calvexa_test::kHangMs));
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Chiamate(), (QStringList{u"CheckIn|"_s + b1, u"CheckOut|"_s + b2}));
}

// From the callout's quick button: on an ordinary day of the stay the no-show is stored at once
// for the whole booking (empty spot id); on the last day a departure is asked and stored on Yes.
TEST_F(StatoSpiaggiaCambiStatoTest, TheCalloutsQuickButtonStoresANoShowAtOnceAndAsksOnTheLastDay) {
    TForm_StatoSpiaggia* w = Apri();
    const QString b2 = FIds.value(u"B2"_s), b3 = FIds.value(u"B3"_s);
    TFrame_StatoSpiaggia_Cella_Callout* c = Callout(FOmbrelloni[2]);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(w->Selezione().SetNoShowCapturedData(), nullptr);
    EXPECT_EQ(w->Selezione().SetNoShowCapturedData()->GetBookingID(), b2);
    c->PulsanteRapidoButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Chiamate().size() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Finito());
    EXPECT_TRUE(FDomande.isEmpty());
    EXPECT_EQ(Chiamate(), QStringList{u"NoShow|"_s + b2 + u"|||"_s + DateToStr(kOggi)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Codice(MsgID::bvssmid_SostituitoBookingInSharedData, b2); },
                                calvexa_test::kHangMs));

    c = Callout(FOmbrelloni[4]);
    ASSERT_NE(c, nullptr);
    FSi = false;
    c->PulsanteRapidoButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDomande.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDomande[0].contains(u"è l'ultimo giorno della prenotazione"_s)) << FDomande[0];
    QTest::qWait(50);
    EXPECT_EQ(Chiamate().size(), 1);
    FSi = true;
    c = Callout(FOmbrelloni[4]);
    c->PulsanteRapidoButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Chiamate().size() == 2; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Chiamate().last(), u"CheckOut|"_s + b3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Codice(MsgID::bvssmid_EliminatoBookingDaSharedData, b3); },
                                calvexa_test::kHangMs));
    EXPECT_TRUE(FMessaggi.isEmpty());
}

// The incremental re-read merges on the queue's thread while quick changes replace their
// booking: both take the shared use, then the reading lock; round after round both finish.
TEST_F(StatoSpiaggiaCambiStatoTest, AReReadMergeBesideAQuickChangeNeverDeadlocks) {
    FDip.ModalitaServer = [] { return true; };
    FDip.ServerConnesso = [] { return true; };
    // Every answer brings B2 back, so every re-read merges under the locks.
    TBookingEvents_List eventi;
    eventi.LastModifiedBookingEventsId = 77;
    {
        QString err;
        auto b = AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FIds.value(u"B2"_s), err);
        ASSERT_NE(b, nullptr);
        const auto e = TBookingEvents_Factory::FromModel(b.get());
        for (auto* x : e->GetSortedArray()) eventi.Add(x->DeepClone());
    }
    const QString risposta = TBookingEvents_Factory::Events_to_String(&eventi);
    FDip.LeggiEventiModificati = [risposta](const IDiffReadParams&) { return risposta; };
    TForm_StatoSpiaggia* w = Apri();
    FArchivio->Risposta = TArchivio::Modo::Breve;
    const QString b1 = FIds.value(u"B1"_s);
    for (int giro = 0; giro < 8; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Lettura().TimerLeggiModificati_Attivo(); }, calvexa_test::kHangMs));
        w->Lettura().TimerLeggiModificatiTimer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
        // The re-read on a thread of its own, as the queue's thread runs it, and the check-in
        // from the panel at the same moment.
        std::atomic<bool> consegnato{false};
        std::thread coda([&] { consegnato = FQueue.Tick(); });
        w->FastSetBookingCheckIn(b1);
        const bool finiti = QTest::qWaitFor(
            [&] { return consegnato && w->CambiStato()->InCorso() == 0 && w->Lettura().TimerLeggiModificati_Attivo(); },
            calvexa_test::kHangMs);
        coda.join();
        ASSERT_TRUE(finiti) << "a re-read or a quick change did not finish";
        EXPECT_TRUE(NelLog(u"[BeachView] [ReadDiff] All locks removed.."_s));
    }
    EXPECT_EQ(Chiamate().size(), 8);
    EXPECT_EQ(FArchivio->SuMain, 0);
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
}

}  // namespace Form_StatoSpiaggia_CambiStato_Test_detail
