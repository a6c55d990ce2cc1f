// The booking card on the embedded database: a second writer that stores the booking while the
// card is open wins, and the card says so and offers to close without storing; a booking whose
// document has elements that cannot be read is stored over only when the operator agrees, and then
// without just those elements, the old record going to the log first; a document that is no JSON
// at all is only shown.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <vector>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/SQLiteDb_Unit.h"
#include "Data/TBooking_RepositoryEmbedded_Unit.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_Scheda_Archivio_Test_detail {
namespace {

using prenotazione_test::D;

// The first text is compared as a prefix, because the reason of the failure follows it; the two
// questions are compared whole, so a change of wording in the card must be made here too.
const QString kSalvataggioNonRiuscito = u"Errore: Salvataggio non riuscito.\n"_s;
const QString kDomandaChiudi = u"Chiudere la scheda senza salvare le modifiche?"_s;
const QString kDomandaSenzaDanni = u"Salvare la prenotazione senza gli elementi che non si possono leggere?"_s;

// Reads the column as it lies in the table, past the repository, on a connection of its own. A
// code with no row gives an empty string, the same as an empty document.
QString StoredDocument(const QString& a_dbFile, const QString& a_code) {
    auto conn = db_test::Open(a_dbFile);
    TSQLiteQuery q(*conn);
    q.SetSQL(u"SELECT Dati FROM PO WHERE Codice = :Codice"_s);
    q.ParamByName(u"Codice"_s).SetAsWideString(a_code);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

// Writes the text without any check, which is how the tests get an unreadable document into the
// table. The row must exist already: an UPDATE that matches nothing passes in silence.
void StoreDocument(const QString& a_dbFile, const QString& a_code, const QString& a_document) {
    auto conn = db_test::Open(a_dbFile);
    TSQLiteQuery q(*conn);
    q.SetSQL(u"UPDATE PO SET Dati = :Dati WHERE Codice = :Codice"_s);
    q.ParamByName(u"Dati"_s).SetAsWideString(a_document);
    q.ParamByName(u"Codice"_s).SetAsWideString(a_code);
    q.ExecSQL();
}

// A history event whose date is no date and a payment whose "pp" is "x", each beside one that reads.
QString Damaged(const QString& a_document) {
    // The arrays are appended below; if the document had them already, the keys would be double
    // and the test would no longer know which one is read.
    EXPECT_FALSE(a_document.contains(u"\"eventi\""_s));
    EXPECT_FALSE(a_document.contains(u"\"pagamenti\""_s));
    // Takes off the closing brace, which the literal puts back at its end: {"a":1} becomes
    // {"a":1,"eventi":[...],"pagamenti":[...]}. The document must therefore end in the brace and
    // have at least one field before the comma.
    return a_document.chopped(1) +
           u",\"eventi\":[{\"edt\":\"ieri\",\"ede\":\"Arrivo\"},{\"edt\":\"2024-07-01T10:00:00.000Z\",\"ede\":\"Nota\"}],"
           u"\"pagamenti\":[{\"pp\":\"x\",\"pi\":10.0},{\"id\":\"{P2}\",\"pp\":2,\"pi\":20.0}]}"_s;
}

// Stores one booking in an embedded database and opens the real card on it, with a scripted dialog
// that gives the answer in Risposta to the questions. The booking goes by two names: FId for the
// repository and the card, D1 for the SQL helpers, which look it up by Codice.
class SchedaPrenotazioneArchivio : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(prenotazione_test::kNow);
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        TDialogService::Install(FDialogo);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        FId = Memorizza(booking_db_test::Booking(u"D1"_s, D(7, 9), D(7, 12)));
    }
    // Order matters: pool tasks end first, then the event loop runs briefly so that what they
    // posted reaches a card that still exists. The dialog is taken away only after the card is
    // gone.
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        FCard.reset();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
        TClock::SetFixedNow(0);
    }
    // Hands the booking over to the builder and returns the id of the saved one. A failed save is
    // reported but does not stop the test; without a saved booking the id comes back empty.
    static QString Memorizza(std::unique_ptr<TPrenotazione> a_b) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(a_b));
        auto res = ctrl->SaveBooking(builder->Build());
        EXPECT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        return res->GetSavedBookingRef() ? res->GetSavedBookingRef()->Id : QString();
    }
    // Gives a booking read anew from the repository, separate from the one the card is editing, so
    // a test can compare the two. The error text is dropped: callers look at the pointer.
    std::unique_ptr<TPrenotazione> Rileggi() const {
        QString err;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FId, err);
    }
    // A second call builds a new card and then destroys the old one, so a pointer from an earlier
    // call is dead and the caller must take the new one.
    TFrame_Prenotazione_Scheda_Phone* Apri() {
        TFrame_Prenotazione_Scheda_Phone_Dipendenze d;
        d.Archivio.Log = [this](const QString& a_testo) { FLog << a_testo; };
        d.PuoiMostrareImporti = [] { return true; };
        FCard = std::make_unique<TFrame_Prenotazione_Scheda_Phone>(nullptr, std::move(d));
        FCard->resize(720, 900);
        FCard->SetOnClose([this](bool a_ok) { FChiusure.push_back(a_ok); });
        FCard->show();
        FCard->Aggiorna(FId, nullptr, u"{S1}"_s, false);
        // Being idle is not enough: a booking must also be in hand, since the tests use
        // ModelloInEditazione() straight after.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !FCard->Occupato() && FCard->ModelloInEditazione(); }, calvexa_test::kHangMs));
        return FCard.get();
    }
    // Taps the close button and waits for an outcome: a closure, or an idle card with a new
    // question or message. The counts are taken before the tap so that what earlier taps left
    // behind does not end the wait at once.
    void Chiudi() {
        const size_t prima = FChiusure.size();
        const int domande = FDialogo->Domande.size(), messaggi = FDialogo->Messaggi.size();
        FCard->PulsanteChiudi();
        (void)QTest::qWaitFor(
            [&] {
                return FChiusure.size() > prima ||
                       (!FCard->Occupato() && (FDialogo->Domande.size() > domande || FDialogo->Messaggi.size() > messaggi));
            },
            calvexa_test::kHangMs);
        // Gives a second closure or a late message the time to turn up, so that the exact
        // comparisons in the tests would catch it.
        QTest::qWait(40);
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::unique_ptr<TFrame_Prenotazione_Scheda_Phone> FCard;
    std::vector<bool> FChiusure;
    QStringList FLog;
    QString FId;
};

TEST_F(SchedaPrenotazioneArchivio, ASecondWritersStoreWinsAndTheCardOffersToCloseWithoutStoring) {
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    // The edit goes straight into the model; without a difference from the stored booking, closing
    // would have nothing to store and no conflict would arise.
    card->ModelloInEditazione()->OspiteNome = u"Neri Luca"_s;
    // Another device stores the booking while the card is open.
    {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        // Read after the card loaded its own copy, and updated with success: from here on the card
        // holds a booking older than the stored one.
        std::unique_ptr<TPrenotazione> loro = Rileggi();
        ASSERT_TRUE(loro);
        loro->OspiteNome = u"Verdi Carla"_s;
        auto builder = ctrl->CreateUpdateBookingParamsBuilder();
        builder->SetBookingRef(loro.get());
        ASSERT_TRUE(ctrl->UpdateBooking(builder->Build())->GetSuccess());
    }
    FDialogo->Risposta = false;
    Chiudi();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    const QString messaggio = FDialogo->Messaggi[0];
    EXPECT_TRUE(messaggio.startsWith(kSalvataggioNonRiuscito)) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(TBooking_RepositoryEmbedded::ModifiedMeanwhileText(u"D1"_s))) << messaggio.toStdString();
    // Said once, though tried three times.
    EXPECT_EQ(messaggio.count(TBooking_RepositoryEmbedded::ModifiedMeanwhileText(u"D1"_s)), 1) << messaggio.toStdString();
    EXPECT_EQ(FDialogo->Domande, QStringList{kDomandaChiudi});
    EXPECT_TRUE(FChiusure.empty());
    // The failed save and the refusal to leave must not cost the operator what was typed.
    EXPECT_EQ(card->ModelloInEditazione()->OspiteNome, u"Neri Luca"_s);

    FDialogo->Risposta = true;
    Chiudi();
    // The flag is true although nothing was stored, so it does not mean "saved"; the stored name
    // below is still the other writer's.
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_EQ(Rileggi()->OspiteNome, u"Verdi Carla"_s);
}

TEST_F(SchedaPrenotazioneArchivio, ADamagedBookingIsStoredWithoutItsUnreadableElementsOnlyWhenTheOperatorAgrees) {
    const QString danneggiato = Damaged(StoredDocument(FDb.DbFile(), u"D1"_s));
    StoreDocument(FDb.DbFile(), u"D1"_s, danneggiato);

    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    ASSERT_TRUE(card->ModelloInEditazione()->IsDanneggiata());
    // isHidden() reads the label's own flag, while isVisible() would also depend on the widgets
    // around it.
    EXPECT_FALSE(card->lblDanni->isHidden());
    const QString banner = card->lblDanni->text();
    EXPECT_TRUE(banner.startsWith(u"Alcuni elementi della prenotazione non si possono leggere:\n"_s)) << banner.toStdString();
    EXPECT_TRUE(banner.contains(u"[Pagamento] "_s)) << banner.toStdString();
    EXPECT_TRUE(banner.contains(u"[Evento] "_s)) << banner.toStdString();
    EXPECT_FALSE(card->SolaLettura());
    EXPECT_TRUE(card->tiStato->isEnabled());

    // Unchanged: nothing asked, nothing stored.
    Chiudi();
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
    // Comparing the whole text shows that merely opening and closing the card does not rewrite the
    // document without its damaged parts.
    EXPECT_EQ(StoredDocument(FDb.DbFile(), u"D1"_s), danneggiato);

    // Changed, and the operator does not agree, nor to leave: the card stays, nothing stored.
    FChiusure.clear();
    card = Apri();
    card->ModelloInEditazione()->OspiteNome = u"Neri Luca"_s;
    FDialogo->Risposta = false;
    Chiudi();
    // One Risposta serves both questions: No to storing without the damaged elements leads to the
    // question about leaving, and No to that keeps the card open.
    EXPECT_EQ(FDialogo->Domande, (QStringList{kDomandaSenzaDanni, kDomandaChiudi}));
    EXPECT_TRUE(FChiusure.empty());
    EXPECT_EQ(StoredDocument(FDb.DbFile(), u"D1"_s), danneggiato);
    EXPECT_TRUE(FLog.isEmpty());

    // The operator agrees: stored without the two elements, the old record logged first.
    FDialogo->Domande.clear();
    // The same card goes on, with the edit still in memory. Yes now leads to the save, so the
    // question about leaving does not follow.
    FDialogo->Risposta = true;
    Chiudi();
    EXPECT_EQ(FDialogo->Domande, QStringList{kDomandaSenzaDanni});
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    ASSERT_EQ(FLog.size(), 1);
    EXPECT_TRUE(FLog[0].contains(u"D1"_s));
    // The record as the repository dumps it, the stored document whole among its fields.
    const qsizetype prima = FLog[0].indexOf(u"Stored record before:\n"_s);
    ASSERT_GE(prima, 0) << FLog[0].toStdString();
    // indexOf() gives -1 for a missing text, so being greater than prima proves both that the old
    // document is there and that it comes after the heading.
    EXPECT_GT(FLog[0].indexOf(danneggiato), prima) << FLog[0].toStdString();
    const QString dopo = StoredDocument(FDb.DbFile(), u"D1"_s);
    // The loss is by element, not by array: the bad payment and the bad event go, while {P2} and
    // Nota, their neighbours in the same arrays, stay.
    EXPECT_FALSE(dopo.contains(u"\"pp\":\"x\""_s)) << dopo.toStdString();
    EXPECT_FALSE(dopo.contains(u"\"ieri\""_s)) << dopo.toStdString();
    EXPECT_TRUE(dopo.contains(u"{P2}"_s)) << dopo.toStdString();
    EXPECT_TRUE(dopo.contains(u"Nota"_s)) << dopo.toStdString();
    std::unique_ptr<TPrenotazione> letta = Rileggi();
    ASSERT_TRUE(letta);
    EXPECT_FALSE(letta->IsDanneggiata());
    EXPECT_EQ(letta->OspiteNome, u"Neri Luca"_s);
}

TEST_F(SchedaPrenotazioneArchivio, ABookingWhoseDocumentIsNoJsonIsOnlyShown) {
    StoreDocument(FDb.DbFile(), u"D1"_s, u"questo non è un documento"_s);
    TFrame_Prenotazione_Scheda_Phone* card = Apri();
    ASSERT_TRUE(card->ModelloInEditazione()->IsDanneggiata());
    // Here no part of the document can be read, unlike the case above, where the card stays
    // editable.
    EXPECT_TRUE(card->SolaLettura());
    EXPECT_TRUE(card->lblDanni->text().startsWith(u"La prenotazione si può solo consultare:\n"_s)) << card->lblDanni->text().toStdString();
    for (QWidget* t : {card->tiStato, card->tiImporti, card->tiAffitti, card->tiAltro, card->tiComandi, card->tiNoShow})
        EXPECT_FALSE(t->isEnabled());
    EXPECT_TRUE(card->tiHistory->isEnabled());
    // Changes the model behind the disabled tabs. With Yes ready for any question, the empty list
    // of questions and the untouched document show that a read-only card does not even try to
    // store.
    card->ModelloInEditazione()->OspiteNome = u"Neri Luca"_s;
    FDialogo->Risposta = true;
    Chiudi();
    EXPECT_EQ(FChiusure, std::vector<bool>{true});
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
    EXPECT_EQ(StoredDocument(FDb.DbFile(), u"D1"_s), u"questo non è un documento"_s);
}

}  // namespace
}  // namespace Frame_Prenotazione_Scheda_Archivio_Test_detail
