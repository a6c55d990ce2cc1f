// The booking card against a controller in memory: what a close stores and when it reports, the
// refusals and the questions they bring, the stores made before the close, the "Importi" tab's own
// store, a booking that cannot be read, a deletion that works and one that does not, and the
// caller's object taking the stored copy.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <vector>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "SchedaPrenotazione_TestSupport.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "TestSupport.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_Scheda_Phone_Test_detail {
namespace {

using prenotazione_test::D;
using scheda_test::TEsitoUpdate;

// Expected in the four table rows where the store meets collisions or a booking changed meanwhile.
// For another refusal, an exception or an unchanged booking the list of questions must stay empty.
const QString kDomandaChiudi = u"Chiudere la scheda senza salvare le modifiche?"_s;
// Ends in a newline, so the reason that follows starts on its own line. The rows below add a
// further newline after a refusal's text but none after an exception's, and the comparison is
// exact.
const QString kSalvataggioNonRiuscito = u"Errore: Salvataggio non riuscito.\n"_s;

// Builds a new object at each call, so a test can put the repository back to "Rossi Anna" after a
// case has stored "Verdi Carla". The code 24.7.B matters too: it comes back in the text for a
// booking changed meanwhile and in the deletion question.
std::unique_ptr<TPrenotazione> Prenotazione() {
    auto b = prenotazione_test::Prenotazione(D(7, 9), D(7, 12));
    b->Codice = u"24.7.B"_s;
    b->OspiteNome = u"Rossi Anna"_s;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    return b;
}

// Puts one booking in the in-memory controller and drives a card through its two slow moments, the
// read and the close. Both helpers wait on conditions instead of fixed times, and the tests then
// look at what the controller, the dialogue service and the report lists recorded.
class SchedaPrenotazione : public scheda_test::TSchedaSulController {
protected:
    void SetUp() override {
        // Leaves this method too if the base could not set itself up; a plain call would go on and
        // use FCtrl after a failed setup.
        ASSERT_NO_FATAL_FAILURE(scheda_test::TSchedaSulController::SetUp());
        FCtrl->Memorizza(*Prenotazione());
    }
    // The card open on the booking, read.
    TFrame_Prenotazione_Scheda_Phone* Apri(TPrenotazione* a_originale = nullptr) {
        // A card is created at each call and stays owned by the fixture, so callers take the
        // returned pointer afresh after every Apri. With a_originale the card is given the
        // caller's object, without it the id "{B}".
        CreaScheda();
        if (a_originale)
            FCard->Aggiorna(a_originale);
        else
            FCard->Aggiorna(u"{B}"_s, nullptr, u"{S1}"_s, false);
        // Being idle is not enough, because that could also be true before the outcome has
        // arrived: there must be a working copy, or a report when the read failed and there is no
        // copy. EXPECT is used because ASSERT cannot return from a function that gives back a
        // value.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !FCard->Occupato() && (FCard->ModelloInEditazione() || !FChiusure.empty()); },
                            calvexa_test::kHangMs));
        return FCard.get();
    }
    // A close tapped, and its outcome awaited: a report, or the card idle again after the store.
    void Chiudi() {
        // Both counts are taken before the tap, so reports and updates left from earlier closes in
        // the same test do not end the wait. With one update already made, for instance, the
        // second way out needs a count of 2 and an idle card.
        const size_t prima = FChiusure.size();
        const int aggiornamenti = FCtrl->Aggiornamenti;
        // The wait's result is dropped on purpose: a card that stays open gives no report, and
        // each test states for itself what it expects to find afterwards.
        FCard->PulsanteChiudi();
        (void)QTest::qWaitFor(
            [&] { return FChiusure.size() > prima || (FCtrl->Aggiornamenti > aggiornamenti && !FCard->Occupato()); },
            calvexa_test::kHangMs);
        QTest::qWait(40);  // a report comes queued after the store
    }
};

// One row is a whole close: what the operator did, how the repository answers, what the dialogue
// service answers, and everything that must be visible afterwards. An empty Chiusure means that
// the card stays open, which also switches on the checks on the kept changes.
struct TCasoChiusura {
    const char* Nome;
    bool Modifica;
    TEsitoUpdate Esito;
    QString Testo;      // the refusal's or the exception's text
    bool Risposta;      // to every question
    int Aggiornamenti;  // updates asked of the repository
    // The whole list is compared, so a second report for the same close fails the case just as a
    // missing one does.
    std::vector<bool> Chiusure;
    QStringList Messaggi;
    QStringList Domande;
    QString Memorizzato;  // the guest of the stored booking afterwards
};

// Taken from the repository's own function, not written out here, so the refusal carries the very
// text that the repository uses for this situation with code 24.7.B.
const QString kModificataNelFrattempo = TBooking_RepositoryEmbedded::ModifiedMeanwhileText(u"24.7.B"_s);

std::vector<TCasoChiusura> CasiChiusura() {
    // The expected message has three parts in this order: the common prefix, the refusal's text
    // with a newline, then the collisions turned into text.
    const QString collisioni = scheda_test::Collisione()->ToMessageText(0);
    // The Stay and Leave rows differ in the answer and so in Chiusure: the same refusal gives {}
    // on No and {true} on Yes, with nothing stored in either. OtherRefusal and Exception have a
    // Yes ready although no question is expected, so a question asked by mistake would show in
    // Domande and could not pass unnoticed as a No.
    return {
        {"Unchanged", false, TEsitoUpdate::Salvata, {}, false, 0, {true}, {}, {}, u"Rossi Anna"_s},
        {"ChangedAndStored", true, TEsitoUpdate::Salvata, {}, false, 1, {true}, {}, {}, u"Verdi Carla"_s},
        {"CollisionsAndStay", true, TEsitoUpdate::Collisioni, u"Posti occupati"_s, false, 1, {},
         {kSalvataggioNonRiuscito + u"Posti occupati\n"_s + collisioni}, {kDomandaChiudi}, u"Rossi Anna"_s},
        {"CollisionsAndLeave", true, TEsitoUpdate::Collisioni, u"Posti occupati"_s, true, 1, {true},
         {kSalvataggioNonRiuscito + u"Posti occupati\n"_s + collisioni}, {kDomandaChiudi}, u"Rossi Anna"_s},
        {"ChangedMeanwhileAndLeave", true, TEsitoUpdate::Rifiutata, kModificataNelFrattempo, true, 1, {true},
         {kSalvataggioNonRiuscito + kModificataNelFrattempo + u"\n"_s}, {kDomandaChiudi}, u"Rossi Anna"_s},
        {"ChangedMeanwhileAndStay", true, TEsitoUpdate::Rifiutata, kModificataNelFrattempo, false, 1, {},
         {kSalvataggioNonRiuscito + kModificataNelFrattempo + u"\n"_s}, {kDomandaChiudi}, u"Rossi Anna"_s},
        // Any other refusal: told, and the card stays with the changes; no question.
        {"OtherRefusal", true, TEsitoUpdate::Rifiutata, u"Disco pieno"_s, true, 1, {}, {kSalvataggioNonRiuscito + u"Disco pieno\n"_s},
         {}, u"Rossi Anna"_s},
        {"Exception", true, TEsitoUpdate::Eccezione, u"Connessione persa"_s, true, 1, {},
         {kSalvataggioNonRiuscito + u"Connessione persa"_s}, {}, u"Rossi Anna"_s},
    };
}

TEST_F(SchedaPrenotazione, ACloseStoresOnlyAChangedBookingAndReportsOnlyAfterAStoreThatWorked) {
    for (const TCasoChiusura& c : CasiChiusura()) {
        SCOPED_TRACE(c.Nome);
        // An earlier row may have stored "Verdi Carla"; without this the next one would open on
        // that name, and setting it again would be no change at all.
        FCtrl->Memorizza(*Prenotazione());
        FCtrl->Aggiornamenti = 0;
        FCtrl->ImpostaEsito(c.Esito, c.Testo);
        FDialogo->Risposta = c.Risposta;
        FDialogo->Messaggi.clear();
        FDialogo->Domande.clear();
        // The report list has to be empty before Apri, whose wait takes any entry in it as the end
        // of a read.
        FChiusure.clear();
        FSalvate.clear();
        TFrame_Prenotazione_Scheda_Phone* card = Apri();
        ASSERT_TRUE(card->ModelloInEditazione());
        // The test writes straight into the card's working copy, in place of typing. For the
        // Unchanged row nothing is written, and the close must report without asking for an
        // update.
        if (c.Modifica) card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
        Chiudi();
        EXPECT_EQ(FCtrl->Aggiornamenti, c.Aggiornamenti);
        EXPECT_EQ(FChiusure, c.Chiusure);
        EXPECT_EQ(FDialogo->Messaggi, c.Messaggi);
        EXPECT_EQ(FDialogo->Domande, c.Domande);
        EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->OspiteNome, c.Memorizzato);
        // A close is not a store with notification.
        EXPECT_TRUE(FSalvate.isEmpty());
        // Looked at only when the case asked for an update; otherwise the recorded number would
        // not belong to this close. A close asks for 3 attempts.
        if (c.Aggiornamenti) EXPECT_EQ(FCtrl->UltimiTentativi, 3);
        // A card that stays keeps the operator's changes.
        if (c.Chiusure.empty()) {
            ASSERT_TRUE(card->ModelloInEditazione());
            EXPECT_EQ(card->ModelloInEditazione()->OspiteNome, u"Verdi Carla"_s);
            // The dimming layer fades out.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !card->OpacoVisibile(); }, calvexa_test::kHangMs));
        }
    }
}

// A failed store must not leave the card locked or its changes lost. The first close throws and
// reports nothing, the second finds the same working copy and stores it: two updates, one report.
TEST_F(SchedaPrenotazione, AfterAFailedStoreTheNextCloseTriesAgainAndCloses) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
    FCtrl->ImpostaEsito(TEsitoUpdate::Eccezione, u"Connessione persa"_s);
    Chiudi();
    ASSERT_TRUE(FChiusure.empty());
    // Only the outcome changes between the two closes. The guest is not set again, so the name
    // found in the repository at the end can come only from the copy kept by the card.
    FCtrl->ImpostaEsito(TEsitoUpdate::Salvata);
    Chiudi();
    EXPECT_EQ(FCtrl->Aggiornamenti, 2);
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->OspiteNome, u"Verdi Carla"_s);
}

TEST_F(SchedaPrenotazione, TapsOnCloseWhileItRunsMakeOneStoreAndOneReport) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
    card->sbtnIndietro->click();
    // Two taps come before the event loop runs and a third after it has had a millisecond, so both
    // a close still waiting to start and one already under way are covered.
    card->sbtnIndietro->click();
    QTest::qWait(1);
    card->sbtnIndietro->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.empty(); }, calvexa_test::kHangMs));
    // The first report has already arrived here; the pause gives a second store or report time to
    // show up before the counts are read.
    QTest::qWait(100);
    EXPECT_EQ(FCtrl->Aggiornamenti, 1);
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
}

TEST_F(SchedaPrenotazione, AStoreWithNotificationTellsTheHostAndTheCloseAfterItStoresNothing) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
    std::vector<bool> esiti;
    // The callback tells the caller the outcome, while FSalvate records the ids told to the host.
    // They are checked apart because the second call below still answers its callback but must not
    // tell the host again.
    card->SalvaConNotifica([&](bool a_ok) { esiti.push_back(a_ok); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !esiti.empty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(esiti, std::vector<bool>{true});
    EXPECT_EQ(FSalvate, QStringList{u"{B}"_s});
    // The working copy took the repository's fields: a second store is not stale.
    EXPECT_EQ(card->ModelloInEditazione()->NumeroDiModifiche, 1);
    EXPECT_EQ(card->ModelloInEditazione()->ModificatoDa(), u"prova"_s);
    // Nothing differs from what was stored: nothing is told, nothing stored again.
    card->SalvaConNotifica([&](bool a_ok) { esiti.push_back(a_ok); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return esiti.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(FSalvate, QStringList{u"{B}"_s});
    Chiudi();
    // Still 1 after two stores with notification and a close, as the later two found nothing
    // changed. The close reports true all the same.
    EXPECT_EQ(FCtrl->Aggiornamenti, 1);
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    // A second change after the first store is stored on top of it.
    FChiusure.clear();
    card = Apri();
    // The newly opened card reads the stored booking with its count at 1; storing on top of it
    // brings the count to 2, which shows that the second change was not refused as stale.
    EXPECT_EQ(card->ModelloInEditazione()->NumeroDiModifiche, 1);
    card->ModelloInEditazione()->OspiteNome = u"Bianchi Elsa"_s;
    Chiudi();
    EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->NumeroDiModifiche, 2);
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
}

TEST_F(SchedaPrenotazione, TheAmountsTabStoresWithItsOwnWordsAndTellsTheTabTheOutcome) {
    // The messages here begin with "Salvataggio non riuscito." without the "Errore: " of a close,
    // so the prefix constant above cannot be used.
    struct TCaso {
        const char* Nome;
        TEsitoUpdate Esito;
        QString Testo;
        QStringList Messaggi;
        QString Memorizzato;
    };
    const std::vector<TCaso> casi = {
        {"Stored", TEsitoUpdate::Salvata, {}, {}, u"Verdi Carla"_s},
        {"Refused", TEsitoUpdate::Rifiutata, u"Disco pieno"_s, {u"Salvataggio non riuscito.\nDisco pieno\n"_s}, u"Rossi Anna"_s},
        {"Exception", TEsitoUpdate::Eccezione, u"Connessione persa"_s, {u"Salvataggio non riuscito.\nConnessione persa"_s},
         u"Rossi Anna"_s},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        FCtrl->Memorizza(*Prenotazione());
        FCtrl->Aggiornamenti = 0;
        FCtrl->ImpostaEsito(c.Esito, c.Testo);
        FDialogo->Messaggi.clear();
        FSalvate.clear();
        TFrame_Prenotazione_Scheda_Phone* card = Apri();
        card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
        ASSERT_TRUE(card->TabImporti()->FOnModificato);
        // Calls the card's handler as the tab would after a change of amounts; the changed guest
        // name is just a difference that can be found again in the repository.
        card->TabImporti()->FOnModificato();
        // Waits for the one update and for the card to be idle, since the update is counted in the
        // refused and failing cases too. The short pause after it leaves room for a queued message
        // or report.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FCtrl->Aggiornamenti == 1 && !card->Occupato(); }, calvexa_test::kHangMs));
        QTest::qWait(20);
        EXPECT_EQ(FDialogo->Messaggi, c.Messaggi);
        EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->OspiteNome, c.Memorizzato);
        // This store neither tells the host nor closes the card, whatever its outcome.
        EXPECT_TRUE(FSalvate.isEmpty());
        EXPECT_TRUE(FChiusure.empty());
    }
}

TEST_F(SchedaPrenotazione, ABookingThatCannotBeReadIsToldAndTheCardClosesWithFalse) {
    // Must be set before Apri, because the read starts as soon as the card is given the id. The
    // wait in Apri then ends on the report, as no working copy will come.
    FCtrl->ErroreLettura = u"Database non raggiungibile"_s;
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Errore:\nDatabase non raggiungibile"_s});
    EXPECT_EQ(FChiusure, std::vector<bool>{false});
    EXPECT_EQ(card->ModelloInEditazione(), nullptr);
    EXPECT_FALSE(card->OpacoVisibile());
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);
}

// The card edits a copy, so the caller's booking keeps its old guest until the store has worked.
// Afterwards it also has the change count 1, a value set by the store and not by the operator.
TEST_F(SchedaPrenotazione, TheCallersObjectTakesTheStoredCopyAtTheClose) {
    auto originale = Prenotazione();
    TFrame_Prenotazione_Scheda_Phone* card = Apri(originale.get());
    card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
    // Not before the store.
    EXPECT_EQ(originale->OspiteNome, u"Rossi Anna"_s);
    Chiudi();
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_EQ(originale->OspiteNome, u"Verdi Carla"_s);
    EXPECT_EQ(originale->NumeroDiModifiche, 1);
}

TEST_F(SchedaPrenotazione, TheParentFormClosingDropsTheChangesAndReportsFalse) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    card->ModelloInEditazione()->OspiteNome = u"Verdi Carla"_s;
    // The way out when the form around the card goes away: the changed guest is in the working
    // copy, yet no update is asked for and the report is false, unlike the true of a normal close.
    card->PremutoPulsanteChiudiNellaFormParent();
    QTest::qWait(30);
    EXPECT_EQ(FChiusure, std::vector<bool>{false});
    EXPECT_EQ(FCtrl->Aggiornamenti, 0);
    EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s)->OspiteNome, u"Rossi Anna"_s);
}

TEST_F(SchedaPrenotazione, ADeletionClosesTheCardOnlyWhenTheBookingWasDeleted) {
    // Errore and Solleva work together: the same kind of text reaches the card as a refusal when
    // Solleva is false and as an exception when it is true. Both must end in one message with the
    // booking still stored.
    struct TCaso {
        const char* Nome;
        bool Risposta;
        QString Errore;
        bool Solleva;
        std::vector<bool> Chiusure;
        bool Eliminata;
        QStringList Messaggi;
        bool AncoraMemorizzata;
    };
    const std::vector<TCaso> casi = {
        {"Deleted", true, {}, false, {true}, true, {}, false},
        {"NotAgreed", false, {}, false, {}, false, {}, true},
        {"Refused", true, u"Vincolo violato"_s, false, {}, false, {u"Errore:\nVincolo violato"_s}, true},
        {"Exception", true, u"Disco in sola lettura"_s, true, {}, false, {u"Errore:\nDisco in sola lettura"_s}, true},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        FCtrl->Memorizza(*Prenotazione());
        FCtrl->ErroreEliminazione = c.Errore;
        FCtrl->EliminazioneSolleva = c.Solleva;
        FDialogo->Risposta = c.Risposta;
        FDialogo->Messaggi.clear();
        FDialogo->Domande.clear();
        FChiusure.clear();
        TFrame_Prenotazione_Scheda_Phone* card = Apri();
        card->TabStato()->Elimina_Conferma();
        // The outcome the case expects: a close or a message; for a No, the question and then
        // nothing for a while.
        const bool nienteAtteso = c.Chiusure.empty() && c.Messaggi.isEmpty();
        (void)QTest::qWaitFor(
            [&] {
                // On a No neither a close nor a message will come, so waiting for them would use
                // up the whole time limit; the question is the last thing that can be waited for.
                return nienteAtteso ? !FDialogo->Domande.isEmpty()
                                    : !FChiusure.empty() || !FDialogo->Messaggi.isEmpty();
            },
            calvexa_test::kHangMs);
        // That nothing happens can be seen only by letting time pass, hence the long pause for the
        // No case. The others already have their outcome and need just enough for a queued
        // duplicate.
        QTest::qWait(nienteAtteso ? 1500 : 40);
        EXPECT_EQ(FChiusure, c.Chiusure);
        EXPECT_EQ(card->Eliminata(), c.Eliminata);
        EXPECT_EQ(FDialogo->Messaggi, c.Messaggi);
        // Stops the test if there is no question, before the first element is read. Exactly one is
        // expected in every case, the agreed deletions included.
        ASSERT_EQ(FDialogo->Domande.size(), 1);
        EXPECT_EQ(FDialogo->Domande[0],
                  u"Si desidera eliminare la prenotazione: 24.7.B, ospite: Rossi Anna ?\n\n"
                  u"Eliminare una prenotazione significa eliminare i dati, ad esempio i dati dei pagamenti."_s);
        EXPECT_EQ(FCtrl->Memorizzata(u"{B}"_s) != nullptr, c.AncoraMemorizzata);
        // The counter is not reset in this loop, so it covers all the cases so far: a deletion
        // never goes through an update.
        EXPECT_EQ(FCtrl->Aggiornamenti, 0);
        // The dimming layer fades out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !card->OpacoVisibile(); }, calvexa_test::kHangMs));
    }
}

}  // namespace
}  // namespace Frame_Prenotazione_Scheda_Phone_Test_detail
