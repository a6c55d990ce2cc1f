// The quick state changes from the map with a fake repository controller that succeeds, fails
// or takes its time: which operation each change calls with what, the questions and their
// answers, the messages the lists wait for, the outcome shown, the operator's right and the
// direct booking command given back exactly once at the end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>

#include "../../support/BookingRepositoryControllerStub.h"
#include "../../support/TestSupport.h"
#include "../Data/BookingDbTestSupport.h"
#include "App/BeachView_QuickStateChange_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_Conclusione_Unit.h"
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace BeachView_QuickStateChange_Test_detail {

using namespace DateTimeCore;
namespace {
using K = TQuickStateChange_Kind;
using C = TQuickStateChange_Confirmation;
using MsgID = TBeachView_SharedState_MsgID;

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

// What the fake was asked, and how it answers.
struct TArchivio {
    // Trattenuto: the call answers once the test lets it go (Rilascia), however long that takes.
    enum class Modo { Riesce, Fallisce, Lento, Trattenuto };
    std::mutex M;
    QStringList Chiamate;  // "operation|id|spot|description|date|number"
    int SuMain = 0;
    std::atomic<Modo> Risposta{Modo::Riesce};
    std::atomic<bool> InChiamata{false};
    std::atomic<bool> Rilascia{false};
};

class TControllerFinto : public TBookingRepositoryController_Stub {
public:
    explicit TControllerFinto(std::shared_ptr<TArchivio> a) : A(std::move(a)) {}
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
    std::shared_ptr<ISaveBookingResult> ModificaPONelRepository_SpotDisplacement_Done(const QString& id, int32_t n) override {
        return Rispondi(u"Displacement|"_s + id + u"|"_s + QString::number(n));
    }

private:
    std::shared_ptr<ISaveBookingResult> Rispondi(const QString& a_chiamata) {
        // Taken before the test can see the call started and change the answer for the next one.
        const bool trattenuto = A->Risposta == TArchivio::Modo::Trattenuto;
        A->InChiamata = true;
        {
            std::lock_guard<std::mutex> lk(A->M);
            A->Chiamate << a_chiamata;
            if (QThread::currentThread() == qApp->thread()) ++A->SuMain;
        }
        if (A->Risposta == TArchivio::Modo::Lento) QThread::msleep(2000);
        if (trattenuto) {
            QElapsedTimer t;
            t.start();
            while (!A->Rilascia && t.elapsed() < calvexa_test::kHangMs) QThread::msleep(1);
        }
        A->InChiamata = false;
        if (A->Risposta == TArchivio::Modo::Fallisce)
            return std::make_shared<TEsito>(false, u"Il server ha rifiutato la modifica."_s);
        return std::make_shared<TEsito>(true, QString());
    }
    std::shared_ptr<TArchivio> A;
};

class QuickStateChangeTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        TClock::SetFixedNow(kOggi + 10.0 / 24);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
            [this](const void*, const TBeachView_SharedStateChangedMessage& m) {
                QString id;
                int32_t n = 0;
                if (!TBeachView_MsgData_BookingEdit::Resolve(m.MsgData(), id))
                    (void)TBeachView_MsgData_SpotDisplacement::Resolve(m.MsgData(), id, n);
                FCodici << QStringLiteral("%1|%2|%3").arg(int(m.FMsgID)).arg(id).arg(n);
            });
        TBeachView_QuickStateChange::TDipendenze d;
        d.RepositoryController = [a = FArchivio, suArchivio = FSuArchivio]() -> std::shared_ptr<IBookingRepositoryController> {
            if (suArchivio) return AppServices().CreateBookingRepositoryController();
            return std::make_shared<TControllerFinto>(a);
        };
        d.PuoModificarePrenotazioni = [this] { return FPermesso; };
        d.ChiediConferma = [this](const QString& t) {
            FDomande << t;
            return FSi;
        };
        d.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        d.CapturedStatus_Crea = [] { return std::make_shared<TCapturedStatus>(nullptr); };
        d.Lock = FLock;
        d.DopoSostituzione = [this](const QString& id, bool eliminata, bool nuovaLettura) {
            (void)nuovaLettura;  // depends on the reading other tests left on show
            FSostituzioni << QStringLiteral("%1|%2").arg(id).arg(int(eliminata));
        };
        d.ChiudiStatoComando = [this](int32_t& s) {
            FRilasci << s;
            s = 0;
        };
        FQ = std::make_unique<TBeachView_QuickStateChange>(std::move(d));
    }
    void TearDown() override {
        FQ.reset();
        TMessageManager::DefaultManager().Unsubscribe(FSub);
        TBeachView_SharedState::Instance()->SpotDisplacement_Deselect();
        TClock::SetFixedNow(0);
    }
    bool Finito() {
        return QTest::qWaitFor([&] { return FQ->InCorso() == 0; }, calvexa_test::kHangMs);
    }
    QStringList Chiamate() {
        std::lock_guard<std::mutex> lk(FArchivio->M);
        return FArchivio->Chiamate;
    }
    static QString Codice(MsgID a_id, const QString& a_booking, int a_n = 0) {
        return QStringLiteral("%1|%2|%3").arg(int(a_id)).arg(a_booking).arg(a_n);
    }
    // What the quick no-show captured for a booking of a_giorni days from a_da, observed today.
    static std::shared_ptr<TSetNoShowCapturedData> Catturati(TDateTime a_da, int a_giorni, const QString& a_ospite) {
        auto b = booking_db_test::Booking(u"N1"_s, a_da, a_da + a_giorni - 1, u"{CELLA-1}"_s);
        b->Id = u"{QSC-NOSHOW}"_s;
        b->OspiteNome = a_ospite;
        return std::make_shared<TSetNoShowCapturedData>(false, QString(), kOggi, true, true, std::move(b),
                                                        QStringList{u"{CELLA-1}"_s}, a_giorni, a_da + a_giorni - 1 == kOggi);
    }

    std::shared_ptr<TArchivio> FArchivio = std::make_shared<TArchivio>();
    std::shared_ptr<std::recursive_mutex> FLock = std::make_shared<std::recursive_mutex>();
    std::unique_ptr<TBeachView_QuickStateChange> FQ;
    bool FPermesso = true, FSi = true;
    bool FSuArchivio = false;  // the program's booking controller on the test's database
    QStringList FDomande, FMessaggi, FSostituzioni, FCodici;
    QList<int32_t> FRilasci;
    int32_t FSub = -1;
};

// The same changes through the program's booking controller on a database of the test's own.
class QuickStateChangeOnTheStore : public QuickStateChangeTest {
protected:
    QuickStateChangeOnTheStore() { FSuArchivio = true; }
    static std::unique_ptr<TPrenotazione> Read(const QString& a_id) {
        QString error;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(a_id, error);
    }
    booking_db_test::TBookingDbFixture FDb;
};

}  // namespace

TEST(QuickStateChangeTableTest, EachChangeHasItsQuestionParametersOperationReplacementFailureAndCommand) {
    struct TCaso {
        K Kind;
        C Confirmation;
        size_t Params;
        const char16_t* Reason;
        bool Removed, Prefixed, Command3;
    };
    const TCaso casi[] = {
        {K::CheckIn, C::None, 0, u"Change booking state: CheckIn.", false, true, true},
        {K::CheckOut, C::CheckOutText, 1, u"Change booking state: CheckOut.", true, true, true},
        {K::NoShow_CheckOut, C::NoShowCheckText, 2, u"Change booking state: CheckOut.", true, false, false},
        {K::NoShow, C::None, 2, u"UpdateBooking_Set_NoShow.", false, false, false},
        {K::DisplacementDone, C::DisplacementText, 3, u"Change booking state: Displacement Done.", false, true, false},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(int(c.Kind));
        const TQuickStateChange_Row& r = TQuickStateChange_Table::Row(c.Kind);
        EXPECT_EQ(r.Confirmation, c.Confirmation);
        EXPECT_EQ(r.ParamsIndex, c.Params);
        EXPECT_EQ(QString::fromUtf16(r.Reason), QString::fromUtf16(c.Reason));
        EXPECT_EQ(r.ReplaceAsRemoved, c.Removed);
        EXPECT_EQ(r.ErrorPrefixed, c.Prefixed);
        EXPECT_EQ(r.ReleasesCommand3, c.Command3);
        EXPECT_NE(r.Operation, nullptr);
    }
}

TEST(QuickStateChangeTableTest, TheCheckOutQuestionNamesTheCodeTheGuestAndWhetherItIsPaid) {
    auto b = booking_db_test::Booking(u"A7"_s, kOggi, kOggi, u"{C}"_s);
    b->OspiteNome = u"Rossi Mario"_s;
    b->Pagato = true;
    EXPECT_EQ(TBeachView_QuickStateChange::CheckOut_TestoConferma(b.get()),
              u"Impostare la prenotazione come \"partito\" ?\n\nCodice: A7\nOspite: Rossi Mario\nPagato/Chiuso: SI"_s);
    b->OspiteNome = u"  "_s;
    b->Pagato = false;
    EXPECT_EQ(TBeachView_QuickStateChange::CheckOut_TestoConferma(b.get()),
              u"Impostare la prenotazione come \"partito\" ?\n\nCodice: A7\nOspite: (nome non specificato)\nPagato/Chiuso: NO"_s);
    EXPECT_EQ(TBeachView_QuickStateChange::CheckOut_TestoConferma(nullptr), u"Impostare la prenotazione come \"partito\" ?\n\n"_s);
}

// A check-in of the direct command: no question, the operation on a task, the booking replaced
// in place, command 3 given back once; a failure says why and gives it back too; an operator
// without the right is refused before anything runs.
TEST_F(QuickStateChangeTest, ACheckInRunsOnATaskAndGivesTheCommandBackWhateverItsOutcome) {
    struct TCaso {
        TArchivio::Modo Modo;
        bool Permesso;
        QStringList Chiamate, Messaggi, Sostituzioni;
    };
    const TCaso casi[] = {
        {TArchivio::Modo::Riesce, true, {u"CheckIn|{QSC-B1}"_s}, {}, {u"{QSC-B1}|0"_s}},
        {TArchivio::Modo::Fallisce, true, {u"CheckIn|{QSC-B1}"_s}, {u"Errore.\nIl server ha rifiutato la modifica."_s}, {}},
        {TArchivio::Modo::Riesce, false, {}, {u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s}, {}},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(int(c.Modo) * 10 + c.Permesso);
        FArchivio->Chiamate.clear();
        FMessaggi.clear();
        FSostituzioni.clear();
        FRilasci.clear();
        FArchivio->Risposta = c.Modo;
        FPermesso = c.Permesso;
        FQ->CheckIn(u"{QSC-B1}"_s, 7);
        ASSERT_TRUE(Finito());
        EXPECT_EQ(Chiamate(), c.Chiamate);
        EXPECT_EQ(FMessaggi, c.Messaggi);
        EXPECT_EQ(FSostituzioni, c.Sostituzioni);
        EXPECT_EQ(FRilasci, QList<int32_t>{7});
        EXPECT_EQ(FQ->StatoComando(), 0);
        EXPECT_TRUE(FDomande.isEmpty());
    }
    EXPECT_EQ(FArchivio->SuMain, 0);
}

TEST_F(QuickStateChangeTest, ACheckInFromAPanelHoldsNoCommand) {
    FQ->CheckIn(u"{QSC-B1}"_s);
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Chiamate(), QStringList{u"CheckIn|{QSC-B1}"_s});
    EXPECT_TRUE(FRilasci.isEmpty());
}

// A check-in from a panel ending while the command's own check-in still runs leaves the
// command held: only the change that holds it gives it back.
TEST_F(QuickStateChangeTest, APanelsCheckInNeverGivesBackTheCommandOfAnother) {
    FArchivio->Risposta = TArchivio::Modo::Trattenuto;
    FQ->CheckIn(u"{QSC-B2}"_s, 9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FArchivio->InChiamata.load(); }, calvexa_test::kHangMs));
    // The command's own check-in stays in its call until the panel's has ended.
    FArchivio->Risposta = TArchivio::Modo::Riesce;
    FQ->CheckIn(u"{QSC-B1}"_s);
    const bool soloIlPannello =
        QTest::qWaitFor([&] { return FQ->InCorso() == 1 && FSostituzioni.size() == 1; }, calvexa_test::kHangMs);
    FArchivio->Rilascia = true;
    ASSERT_TRUE(soloIlPannello);
    EXPECT_EQ(FSostituzioni, QStringList{u"{QSC-B1}|0"_s});
    EXPECT_TRUE(FRilasci.isEmpty());
    EXPECT_EQ(FQ->StatoComando(), 9);
    ASSERT_TRUE(Finito());
    EXPECT_EQ(FRilasci, QList<int32_t>{9});
    EXPECT_EQ(FQ->StatoComando(), 0);
}

// No sends the cancel message for the booking and gives the command back with nothing stored;
// Yes stores the departure, replaced as leaving the data on show.
TEST_F(QuickStateChangeTest, ACheckOutAnsweredNoSendsTheCancelAndYesStoresTheDeparture) {
    FSi = false;
    FQ->CheckOut_Conferma(u"{QSC-B2}"_s, 5);
    EXPECT_EQ(FDomande, QStringList{u"Impostare la prenotazione come \"partito\" ?\n\n"_s});
    EXPECT_TRUE(FCodici.contains(Codice(MsgID::bvssmid_Booking_CheckOut_ConfirmCancel, u"{QSC-B2}"_s)));
    EXPECT_EQ(FRilasci, QList<int32_t>{5});
    EXPECT_EQ(FQ->InCorso(), 0);
    EXPECT_TRUE(Chiamate().isEmpty());

    FSi = true;
    FRilasci.clear();
    FCodici.clear();
    FQ->CheckOut_Conferma(u"{QSC-B2}"_s, 6);
    EXPECT_TRUE(FRilasci.isEmpty());  // held while the task runs
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Chiamate(), QStringList{u"CheckOut|{QSC-B2}"_s});
    EXPECT_EQ(FSostituzioni, QStringList{u"{QSC-B2}|1"_s});
    EXPECT_EQ(FRilasci, QList<int32_t>{6});
    EXPECT_FALSE(FCodici.contains(Codice(MsgID::bvssmid_Booking_CheckOut_ConfirmCancel, u"{QSC-B2}"_s)));

    // Refused to an operator without the right: not even asked, and the asking view restores itself.
    FPermesso = false;
    FDomande.clear();
    FRilasci.clear();
    FQ->CheckOut_Conferma(u"{QSC-B2}"_s, 8);
    EXPECT_TRUE(FDomande.isEmpty());
    EXPECT_EQ(FRilasci, QList<int32_t>{8});
    EXPECT_TRUE(FCodici.contains(Codice(MsgID::bvssmid_Booking_CheckOut_ConfirmCancel, u"{QSC-B2}"_s)));
    EXPECT_EQ(Chiamate().size(), 1);
}

// On an ordinary day the no-show is stored at once for every spot (empty spot id, empty
// description); on the last day of the stay it becomes a departure once confirmed; a failure
// shows the reason alone; without data the check's reason is shown once under its heading.
TEST_F(QuickStateChangeTest, TheQuickNoShowRunsAtOnceOnAnOrdinaryDayAndAsksOnTheLastDay) {
    auto ordinario = Catturati(kOggi - 2, 5, u"Verdi"_s);
    FQ->NoShow_Conferma(ordinario.get());
    ASSERT_TRUE(Finito());
    EXPECT_TRUE(FDomande.isEmpty());
    EXPECT_EQ(Chiamate(), QStringList{u"NoShow|{QSC-NOSHOW}|||"_s + DateToStr(kOggi)});
    EXPECT_EQ(FSostituzioni, QStringList{u"{QSC-NOSHOW}|0"_s});

    auto ultimo = Catturati(kOggi - 3, 4, u"Neri"_s);
    FSi = false;
    FQ->NoShow_Conferma(ultimo.get());
    ASSERT_EQ(FDomande.size(), 1);
    EXPECT_TRUE(FDomande[0].startsWith(u"In luogo del No-Show, verrà impostato Partenza perché il giorno osservato ("_s)) << FDomande[0];
    EXPECT_EQ(Chiamate().size(), 1);
    FSi = true;
    FQ->NoShow_Conferma(ultimo.get());
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Chiamate().last(), u"CheckOut|{QSC-NOSHOW}"_s);
    EXPECT_EQ(FSostituzioni.last(), u"{QSC-NOSHOW}|1"_s);

    FArchivio->Risposta = TArchivio::Modo::Fallisce;
    FQ->NoShow_Conferma(ordinario.get());
    ASSERT_TRUE(Finito());
    EXPECT_EQ(FMessaggi, QStringList{u"Il server ha rifiutato la modifica."_s});
    EXPECT_TRUE(FRilasci.isEmpty());  // no command in the no-show path

    FMessaggi.clear();
    FQ->NoShow_Conferma(nullptr);
    EXPECT_EQ(FMessaggi, QStringList{u"La procedura No-Show non può essere eseguita.\n"
                                     u"La procedura No-Show non può essere eseguita perché i dati sono assenti."_s});
    EXPECT_EQ(FQ->InCorso(), 0);
}

// The move is highlighted while asked; No cancels; a stored move is deselected and answered
// with its booking and number; a refused one says why and answers failed.
TEST_F(QuickStateChangeTest, AMoveMarkedDoneAnswersOkOrFailedWithItsBookingAndNumber) {
    FSi = false;
    FQ->SpotDisplacement_SetDone_Conferma(u"{QSC-M1}"_s, 2);
    EXPECT_EQ(FDomande, QStringList{u"Impostare lo spostamento come eseguito ?"_s});
    EXPECT_TRUE(FCodici.contains(Codice(MsgID::bvssmid_SpotDisplacement_SetDone_ConfirmCancel, QString())));
    QString id;
    int32_t n = 0;
    EXPECT_TRUE(TBeachView_SharedState::Instance()->SpotDisplacement_GetSelected(id, n));

    FSi = true;
    FCodici.clear();
    FQ->SpotDisplacement_SetDone_Conferma(u"{QSC-M1}"_s, 2);
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Chiamate(), QStringList{u"Displacement|{QSC-M1}|2"_s});
    EXPECT_TRUE(FCodici.contains(Codice(MsgID::bvssmid_SpotDisplacement_SetDone_OK, u"{QSC-M1}"_s, 2)));
    EXPECT_FALSE(TBeachView_SharedState::Instance()->SpotDisplacement_GetSelected(id, n));
    EXPECT_TRUE(FMessaggi.isEmpty());

    FArchivio->Risposta = TArchivio::Modo::Fallisce;
    FCodici.clear();
    FQ->SpotDisplacement_SetDone_Conferma(u"{QSC-M1}"_s, 3);
    ASSERT_TRUE(Finito());
    EXPECT_EQ(FMessaggi, QStringList{u"Errore.\nIl server ha rifiutato la modifica."_s});
    EXPECT_TRUE(FCodici.contains(Codice(MsgID::bvssmid_SpotDisplacement_SetDone_Failed, u"{QSC-M1}"_s, 3)));
    EXPECT_FALSE(FCodici.contains(Codice(MsgID::bvssmid_SpotDisplacement_SetDone_OK, u"{QSC-M1}"_s, 3)));

    FPermesso = false;
    FMessaggi.clear();
    FDomande.clear();
    FCodici.clear();
    FQ->SpotDisplacement_SetDone_Conferma(u"{QSC-M1}"_s, 4);
    EXPECT_TRUE(FDomande.isEmpty());
    EXPECT_EQ(FMessaggi, QStringList{u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s});
    EXPECT_TRUE(FCodici.contains(Codice(MsgID::bvssmid_SpotDisplacement_SetDone_Failed, u"{QSC-M1}"_s, 4)));
    EXPECT_EQ(Chiamate().size(), 2);
}

// The window's reading lock is free while the repository is asked: another thread takes it
// (as the main thread's timer tick does) during the 2 s call.
TEST_F(QuickStateChangeTest, NoLockIsHeldAcrossTheRepositoryCall) {
    FArchivio->Risposta = TArchivio::Modo::Lento;
    FQ->CheckIn(u"{QSC-B1}"_s, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FArchivio->InChiamata.load(); }, calvexa_test::kHangMs));
    std::atomic<bool> preso{false};
    std::thread t([&] {
        std::unique_lock<std::recursive_mutex> lk(*FLock, std::try_to_lock);
        preso = lk.owns_lock();
    });
    t.join();
    EXPECT_TRUE(preso);
    EXPECT_TRUE(FArchivio->InChiamata);
    EXPECT_TRUE(FRilasci.isEmpty());
    ASSERT_TRUE(Finito());
    EXPECT_EQ(FRilasci, QList<int32_t>{3});
}

// A controller freed while its task runs drops the end: nothing of its owner is touched.
TEST_F(QuickStateChangeTest, AnEndAfterTheOwnerWentIsDropped) {
    FArchivio->Risposta = TArchivio::Modo::Lento;
    FQ->CheckIn(u"{QSC-B1}"_s, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FArchivio->InChiamata.load(); }, calvexa_test::kHangMs));
    FQ.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FArchivio->InChiamata.load(); }, calvexa_test::kHangMs));
    QTest::qWait(100);
    EXPECT_TRUE(FRilasci.isEmpty());
    EXPECT_TRUE(FSostituzioni.isEmpty());
}

// On 10 July the map's check-out of a stay from 11 July, and the departure that stands in for
// the quick no-show of a one-day stay on 11 July, are refused with the rule's message and store
// nothing; a stay that began today departs as before.
TEST_F(QuickStateChangeOnTheStore, AStayNotYetBegunIsNotCheckedOutAndOneBegunTodayIs) {
    const QString futura =
        booking_db_test::Salva(booking_db_test::Booking(u"F1"_s, kOggi + 1, kOggi + 3, u"{CELLA-1}"_s));
    const std::unique_ptr<TPrenotazione> prima = Read(futura);
    ASSERT_TRUE(prima);
    FQ->CheckOut_Conferma(futura, 5);
    ASSERT_TRUE(Finito());
    EXPECT_EQ(FMessaggi, QStringList{u"Errore.\n"_s + TPrenotazione_Conclusione::Rifiuto(*prima)});
    EXPECT_TRUE(FMessaggi[0].contains(u"La prenotazione F1 (ospite: Rossi Mario) comincia il 11/07/2024"_s));
    EXPECT_TRUE(FSostituzioni.isEmpty());
    EXPECT_EQ(FRilasci, QList<int32_t>{5});
    EXPECT_TRUE(Read(futura)->IsEqualTo(prima.get()));

    const QString giornaliera =
        booking_db_test::Salva(booking_db_test::Booking(u"G1"_s, kOggi + 1, kOggi + 1, u"{CELLA-1}"_s, u"Verdi"_s));
    std::unique_ptr<TPrenotazione> vista = Read(giornaliera);
    ASSERT_TRUE(vista);
    const std::unique_ptr<TPrenotazione> primaG = vista->DeepClone();
    auto dati = std::make_shared<TSetNoShowCapturedData>(false, QString(), kOggi + 1, true, true, std::move(vista),
                                                         QStringList{u"{CELLA-1}"_s}, 1, true);
    FMessaggi.clear();
    FDomande.clear();
    FQ->NoShow_Conferma(dati.get());
    ASSERT_TRUE(Finito());
    ASSERT_EQ(FDomande.size(), 1);
    EXPECT_TRUE(FDomande[0].startsWith(u"In luogo del No-Show, verrà impostato Partenza"_s)) << FDomande[0].toStdString();
    EXPECT_EQ(FMessaggi, QStringList{TPrenotazione_Conclusione::Rifiuto(*primaG)});
    EXPECT_TRUE(FSostituzioni.isEmpty());
    EXPECT_TRUE(Read(giornaliera)->IsEqualTo(primaG.get()));

    const QString iniziata =
        booking_db_test::Salva(booking_db_test::Booking(u"B1"_s, kOggi, kOggi + 3, u"{CELLA-2}"_s));
    FMessaggi.clear();
    FRilasci.clear();
    FQ->CheckOut_Conferma(iniziata, 6);
    ASSERT_TRUE(Finito());
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
    EXPECT_EQ(FSostituzioni, QStringList{iniziata + u"|1"_s});
    EXPECT_EQ(FRilasci, QList<int32_t>{6});
    EXPECT_EQ(Read(iniziata)->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
}

}  // namespace BeachView_QuickStateChange_Test_detail
