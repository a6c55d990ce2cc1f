/*
 * Drives the wizard's season reading from start to reply, failure or refusal. Avvia hands a token
 * and a period to a start callback that only records them; the test then posts a reply under a
 * token of its choice and runs the event loop to deliver it. An accepted reply leaves the reader
 * as a replacement message, which the fixture's subscription either stores in the shared beach
 * state or ignores. The host callbacks record the wait box and the messages, so each test compares
 * recorded values with the reader's own state.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QStringList>

#include "../../../support/TestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "App/Prenotazione_Aggiungi_LetturaStagionale_Unit.h"
#include "../PrezziTestSupport.h"
#include "../WizardPopupTestSupport.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Aggiungi_LetturaStagionale_Test_detail {

using prezzi_test::D;

// The wizard's season reading with a fake reading thread: the test posts its replies the way the
// thread does, queued to the main thread; a fake beach window takes the replacing reading.
class LetturaStagionale : public prezzi_test::PrezziTest {
protected:
    // The application object comes first because queued replies need its event loop. The shared
    // reading is cleared here and in TearDown, since it is a singleton that would carry data from
    // one test to another.
    void SetUp() override {
        calvexa_test::EnsureApp();
        prezzi_test::PrezziTest::SetUp();
        wizard_popup_test::AzzeraLetturaCondivisa();
        TPrenotazione_Aggiungi_LetturaStagionale_Host host;
        host.MostraAttesa = [this](const QString& t) {
            Attesa = true;
            Log << u"attesa "_s + t;
        };
        // Hiding the box only resets the flag, so Log keeps a trace of each time it was shown.
        host.NascondiAttesa = [this] { Attesa = false; };
        host.MostraMessaggio = [this](const QString& t) { Messaggi << t; };
        L = std::make_unique<TPrenotazione_Aggiungi_LetturaStagionale>(
            host, [this](const QString& a_token, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_args,
                         std::unique_ptr<TPeriodoDiOsservazione> a_periodo, std::shared_ptr<const TTopologia>) {
                // Recorded before the result is decided, so Token also counts the attempts that
                // are refused.
                Token << a_token;
                // Both ends stay 0 when no arguments or no period arrive, which makes the period
                // comparison fail instead of crashing.
                TDateTime da = 0, a = 0;
                if (a_args && a_args->GetPeriodo()) {
                    const auto r = a_args->GetPeriodo()->RisolviSenzaModifiche();
                    da = r.DataOraDa;
                    a = r.DataOraA;
                }
                // The time of day is dropped so that the ends can be compared with plain days.
                Periodi << QString::number(DateTimeCore::DateOf(da)) + u".."_s + QString::number(DateTimeCore::DateOf(a));
                Disegno = std::move(a_periodo);
                // The return value tells the reader whether the reading started; a test sets it to
                // false to simulate a refusal.
                return Avvia;
            });
        FinestraId = TMessageManager::DefaultManager().SubscribeToMessage<TLetturaStatoSpiaggia_Sostituisci_Message>(
            [this](const void*, const TLetturaStatoSpiaggia_Sostituisci_Message& m) {
                // Counted even when the data is not taken, so a test can tell a message sent from
                // a message accepted.
                ++Sostituzioni;
                // TakeData moves the result out of the message, and the shared state becomes its
                // holder.
                if (Prende) TBeachView_SharedState::Instance()->DataFromRep_Set(m.TakeData(), false);
            });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be removed before the fixture goes away.
        // The reader is then destroyed ahead of the shared state and the base setup it worked
        // with.
        TMessageManager::DefaultManager().Unsubscribe<TLetturaStatoSpiaggia_Sostituisci_Message>(FinestraId);
        L.reset();
        wizard_popup_test::AzzeraLetturaCondivisa();
        prezzi_test::PrezziTest::TearDown();
    }
    // A reply as the thread posts it; a_ok false: a failed reading with its text.
    void Rispondi(const QString& a_token, bool a_ok) {
        // The period read runs from 1 May to 15 September, the same span the reader asks for, so a
        // good reply counts as the whole season.
        TPeriodoDiOsservazione_PiuGiorni letto(D(5, 1), true, D(9, 15), true);
        auto r = a_ok ? std::make_unique<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto,
                                                                                    std::make_unique<TElencoDi_Prenotazione>(),
                                                                                    nullptr)
                      : TLetturaStatoSpiaggiaNelPeriodo_Risultato::CreaFallita(u"Server non raggiungibile"_s);
        TThreadLetturaStatoSpiaggia::InternalSendDataReadyMessage(a_token, std::move(r));
        QCoreApplication::processEvents();
        // The second pass runs whatever was posted while the first was handling the reply.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TPrenotazione_Aggiungi_LetturaStagionale> L;
    // Token and Periodi grow together, one entry per start attempt, so the same index in both
    // describes the same attempt.
    QStringList Token, Periodi, Messaggi, Log;
    std::unique_ptr<TPeriodoDiOsservazione> Disegno;
    bool Attesa = false;
    bool Avvia = true;
    bool Prende = true;
    int Sostituzioni = 0;
    int32_t FinestraId = -1;
};

TEST_F(LetturaStagionale, AReadingIsAskedForEverySeasonUnderAFreshTokenAndAStaleReplyChangesNothing) {
    L->Avvia(true, nullptr);
    ASSERT_EQ(Token.size(), 1);
    EXPECT_EQ(L->Token(), Token[0]);
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38.
    EXPECT_EQ(Token[0].size(), 38);  // a braced GUID
    // One reading spans from the first day of the earliest season to the last day of the latest.
    EXPECT_EQ(Periodi[0], QString::number(D(5, 1)) + u".."_s + QString::number(D(9, 15)));
    EXPECT_TRUE(Attesa);
    EXPECT_EQ(Log, QStringList{u"attesa Lettura in corso.."_s});
    EXPECT_TRUE(L->Iscritto());
    // A well-formed token that was not issued: the reader must go on waiting, still subscribed and
    // with its own token.
    Rispondi(u"{00000000-0000-0000-0000-000000000000}"_s, true);
    EXPECT_EQ(L->Token(), Token[0]);
    EXPECT_TRUE(Attesa);
    EXPECT_TRUE(L->Iscritto());
    EXPECT_FALSE(L->IsTuttaLaStagione());
    EXPECT_EQ(Sostituzioni, 0);
    EXPECT_TRUE(Messaggi.isEmpty());
}

TEST_F(LetturaStagionale, ASecondReadingReplacesTheTokenAndOnlyItsValidReplyGoesToTheBeachWindow) {
    L->Avvia(true, nullptr);
    L->Avvia(true, nullptr);
    ASSERT_EQ(Token.size(), 2);
    ASSERT_NE(Token[0], Token[1]);
    // The first token was replaced by the second start, so even a successful reply under it is
    // dropped.
    Rispondi(Token[0], true);
    EXPECT_EQ(Sostituzioni, 0);
    // The current token's reply ends the cycle: token cleared, subscription removed, wait box
    // hidden, message shown.
    Rispondi(Token[1], true);
    EXPECT_EQ(Sostituzioni, 1);
    EXPECT_TRUE(L->Token().isEmpty());
    EXPECT_FALSE(L->Iscritto());
    EXPECT_FALSE(Attesa);
    EXPECT_TRUE(L->IsTuttaLaStagione());
    EXPECT_TRUE(L->LetturaDb_Consente_Stagionale());  // the window now shows the whole season
    EXPECT_EQ(Messaggi, QStringList{u"E' ora possibile impostare stagionali."_s});
    // Shows that the reply's data travelled through the message into the shared state and is valid
    // there.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
    EXPECT_TRUE(uso.Valido());
}

TEST_F(LetturaStagionale, AFailedReadingIsToldWithItsTextAndLeavesSeasonalRowsOff) {
    L->Avvia(true, nullptr);
    // The failure text is appended to the fixed "Lettura fallita." opening, and no replacement
    // message is sent.
    Rispondi(Token[0], false);
    EXPECT_EQ(Messaggi, QStringList{u"Lettura fallita. Server non raggiungibile"_s});
    EXPECT_FALSE(L->IsTuttaLaStagione());
    EXPECT_FALSE(L->LetturaDb_Consente_Stagionale());
    EXPECT_EQ(Sostituzioni, 0);
    EXPECT_FALSE(Attesa);
    // A reply without a result.
    Messaggi.clear();
    // The same reader can start again after a failure. Token was not cleared, so the new attempt
    // is at index 1.
    L->Avvia(true, nullptr);
    // With a null result there is no text to append, so the opening stands alone.
    TThreadLetturaStatoSpiaggia::InternalSendDataReadyMessage(Token[1], nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Messaggi, QStringList{u"Lettura fallita."_s});
}

TEST_F(LetturaStagionale, AReplacingReadingNobodyTakesLeavesTheSharedStateAsItWas) {
    Prende = false;
    L->Avvia(true, nullptr);
    Rispondi(Token[0], true);
    EXPECT_EQ(Sostituzioni, 1);
    EXPECT_FALSE(TBeachView_SharedState::Instance()->DataFromRep_ExistsAndValid());
    // The two answers differ here: the reading did cover the whole season, but seasonal rows also
    // need the window to hold that data.
    EXPECT_TRUE(L->IsTuttaLaStagione());
    EXPECT_FALSE(L->LetturaDb_Consente_Stagionale());  // the window did not take it
}

TEST_F(LetturaStagionale, AReadingThatCannotStartLeavesNoTokenNoSubscriptionAndNoWaitBox) {
    Avvia = false;
    L->Avvia(true, nullptr);
    // The callback was given a token, yet the reader must forget it once the start is refused.
    EXPECT_TRUE(L->Token().isEmpty());
    EXPECT_FALSE(L->Iscritto());
    EXPECT_FALSE(Attesa);
    // Without the observed period of a beach view nothing starts.
    Avvia = true;
    L->Avvia(false, nullptr);
    // The count is still 1, from the refused attempt above, so the callback was not reached this
    // time.
    EXPECT_EQ(Token.size(), 1);
    EXPECT_FALSE(L->Iscritto());
    // Without seasons: an internal error, nothing left behind.
    UsaStagioni(std::make_unique<TStagioni>());
    try {
        L->Avvia(true, nullptr);
        // Reached only if Avvia returns normally, which fails the test because an exception is
        // expected.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    // The exception must leave neither a subscription nor a visible wait box behind.
    EXPECT_FALSE(L->Iscritto());
    EXPECT_FALSE(Attesa);
}

}  // namespace Prenotazione_Aggiungi_LetturaStagionale_Test_detail
