// The "Ospite" tab of the booking card on its own: which commands each state offers, what each
// command asks and does to the booking in memory when answered Yes or No, taps repeated while a
// command runs, the colour mark, the call to the guest and the large dates.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Booking_ColorId_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SelezionaData_Corto_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Grid_Resources_RowSpots_ColumnOneDay_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Prenotazione_Scheda_Phone_TabStato_Test_detail {
namespace {

using prenotazione_test::D;
using S = TPOTipo_Enum;
using TTab = TFrame_Prenotazione_Scheda_Phone_TabStato;

// The default stay, 9 to 12 July, has the tests' today, 10 July, inside it, so arrival is
// possible. The code and the guest's name recur in the expected texts below and must change
// together with them.
std::unique_ptr<TPrenotazione> Prenotazione(S a_stato, TDateTime a_da = D(7, 9), TDateTime a_a = D(7, 12)) {
    auto b = prenotazione_test::Prenotazione(a_da, a_a);
    b->Codice = u"24.7.B"_s;
    b->OspiteNome = u"Rossi Anna"_s;
    b->ImpostaStato_Force(a_stato);
    return b;
}

// Runs the tab without its card: the callbacks the card would set are replaced by a counter of
// changes and a list of commands, and the scripted dialog answers the questions.
class TabStato : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        // Comes first because Qt cannot build a widget before the application object exists.
        calvexa_test::EnsureApp();
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        FTab = std::make_unique<TTab>();
        FTab->resize(600, 1000);
        FTab->FOnPOStatoModificato = [this] { ++FModifiche; };
        FTab->FOnCmd = [this](TSchedaPrenotazione_ComandoEnum a_cmd) { FComandi.push_back(a_cmd); };
        FTab->show();
    }
    // Undoes SetUp backwards: the tab goes while the dialog service and the base fixture's project
    // are still in place.
    void TearDown() override {
        FTab.reset();
        TDialogService::Install(nullptr);
        prenotazione_test::PrenotazioneTest::TearDown();
    }
    // Puts a booking on the tab and forgets what the case before it left. FComandi is not cleared,
    // so a check on it covers the whole test so far. The tab works on a_po itself, not on a copy,
    // so the booking must outlive the commands run on it.
    void Mostra(TPrenotazione* a_po) {
        FModifiche = 0;
        FDialogo->Domande.clear();
        FDialogo->Messaggi.clear();
        FTab->Aggiorna(a_po);
    }
    // The one-shot timers of the taps run out.
    static void Attendi() { QTest::qWait(200); }
    // Looks at the widget's own flag: a button that is not hidden counts as shown even inside a
    // hidden section, which is why the section is checked apart.
    static bool Mostrato(const QWidget* a_w) { return !a_w->isHidden(); }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::unique_ptr<TTab> FTab;
    int FModifiche = 0;
    std::vector<TSchedaPrenotazione_ComandoEnum> FComandi;
};

TEST_F(TabStato, EachStateOffersItsCommandsAndItsTitle) {
    // The three flags at the end and Conferma are the buttons expected on show. The confirm button
    // serves both directions, and TestoConferma tells which one it offers.
    struct TCaso {
        const char* Nome;
        S Stato;
        TDateTime Da, A;
        QString Titolo;
        bool Conferma;
        QString TestoConferma;
        bool Annulla, Arrivo, Partenza;
    };
    // With today at 10 July, arrival needs a booking, confirmed or on hold, whose stay includes
    // today: 9-12, 10-12 and 5-10 offer it, 11-14 and 1-9 do not. Departure depends on the state
    // alone in these rows: the occupation that ended on 5 July still offers it.
    const std::vector<TCaso> casi = {
        {"BookedToday", S::POTipo_Prenotazione, D(7, 9), D(7, 12), u"Prenotazione"_s, true, u"Cambia stato in\nDa confermare"_s, true,
         true, false},
        {"BookedArrivingToday", S::POTipo_Prenotazione, D(7, 10), D(7, 12), u"Prenotazione"_s, true,
         u"Cambia stato in\nDa confermare"_s, true, true, false},
        {"BookedLeavingToday", S::POTipo_Prenotazione, D(7, 5), D(7, 10), u"Prenotazione"_s, true,
         u"Cambia stato in\nDa confermare"_s, true, true, false},
        {"BookedLater", S::POTipo_Prenotazione, D(7, 11), D(7, 14), u"Prenotazione"_s, true, u"Cambia stato in\nDa confermare"_s,
         true, false, false},
        {"BookedEarlier", S::POTipo_Prenotazione, D(7, 1), D(7, 9), u"Prenotazione"_s, true, u"Cambia stato in\nDa confermare"_s,
         true, false, false},
        {"OnHoldToday", S::POTipo_Prenotazione_InAttesa, D(7, 9), D(7, 12), u"Da confermare"_s, true,
         u"Cambia stato in\nConfermata"_s, true, true, false},
        {"Arrived", S::POTipo_Occupazione, D(7, 9), D(7, 12), u"Ingresso eseguito"_s, false, {}, true, false, true},
        {"ArrivedPastItsEnd", S::POTipo_Occupazione, D(7, 1), D(7, 5), u"Ingresso eseguito"_s, false, {}, true, false, true},
        {"Left", S::POTipo_Occupazione_Terminata, D(7, 9), D(7, 12), u"Uscita eseguita"_s, false, {}, false, false, false},
        {"Cancelled", S::POTipo_Prenotazione_Annullata, D(7, 9), D(7, 12), u"Prenotazione annullata"_s, false, {}, false, false,
         false},
    };
    for (const TCaso& c : casi) {
        // Puts the row's name in the failure message, since the rows share the same lines of
        // checks.
        SCOPED_TRACE(c.Nome);
        auto po = Prenotazione(c.Stato, c.Da, c.A);
        Mostra(po.get());
        EXPECT_EQ(FTab->txtTitolo->text(), c.Titolo);
        EXPECT_EQ(Mostrato(FTab->sbtnConfermaPrenotazione), c.Conferma);
        // Checked even where the button is hidden: the text must then be empty, not left over from
        // the row before.
        EXPECT_EQ(FTab->txtAlternaStatoConfermaDaConfermare->text(), c.TestoConferma);
        EXPECT_EQ(Mostrato(FTab->sbtnComandoAnnullaPrenotazione), c.Annulla);
        // What the button shows and what the tab answers when asked must agree, here and for
        // arrival and departure below.
        EXPECT_EQ(FTab->PuoiAnnullare(), c.Annulla);
        EXPECT_EQ(Mostrato(FTab->sbtnComandoCheckIn), c.Arrivo);
        EXPECT_EQ(FTab->PuoiArrivo(), c.Arrivo);
        EXPECT_EQ(Mostrato(FTab->sbtnComandoCheckOut), c.Partenza);
        EXPECT_EQ(FTab->PuoiPartenza(), c.Partenza);
        // The section frames the arrival and departure buttons and goes away with both, as for
        // BookedLater.
        EXPECT_EQ(Mostrato(FTab->lySezionePulsanti), c.Arrivo || c.Partenza);
        EXPECT_EQ(FTab->txtNome->text(), u"Rossi Anna"_s);
        // Without a phone number there is no call.
        EXPECT_FALSE(Mostrato(FTab->sbtnTelefona));
    }
    // Nothing on show: nothing offered.
    Mostra(nullptr);
    // The casts give the braced list a single element type; pointers of different classes would
    // not let the compiler deduce one.
    for (QWidget* w : {static_cast<QWidget*>(FTab->sbtnConfermaPrenotazione), static_cast<QWidget*>(FTab->sbtnComandoAnnullaPrenotazione),
                       static_cast<QWidget*>(FTab->lySezionePulsanti)})
        EXPECT_FALSE(Mostrato(w));
    EXPECT_TRUE(FTab->txtNome->text().isEmpty());
}

TEST_F(TabStato, EachCommandAsksAndChangesTheBookingOnlyOnYes) {
    // An occupation has days already spent, so its question also explains what becomes of them; a
    // plain booking gets the first sentence alone.
    const QString domandaAnnullaOccupazione =
        u"Si desidera annullare la prenotazione 24.7.B ?\n\n"
        u"Utilizzando \"Elimina\" i giorni trascorsi verranno resi disponibili.\n"
        u"Utilizzando \"Partenza\" i giorni trascorsi verranno mantenuti occupati.\n"_s;
    // Domande is the exact list of questions expected. An empty one means that the command stops
    // before asking, and equal Prima and Dopo mean that the booking stays as it was.
    struct TCaso {
        const char* Nome;
        S Prima;
        std::function<void(TTab&)> Tocco;
        bool Risposta;
        QStringList Domande;
        S Dopo;
    };
    const auto conferma = [](TTab& t) { t.sbtnConfermaPrenotazione->click(); };
    const auto arrivo = [](TTab& t) { t.sbtnComandoCheckIn->click(); };
    const auto partenza = [](TTab& t) { t.sbtnComandoCheckOut->click(); };
    // Calls the tab directly because the button for cancelling opens a popup first, which has its
    // own test.
    const auto annulla = [](TTab& t) { t.AnnullaPrenotazione_AvviaDaUI(); };
    const QString daConfermare = u"Modificare lo stato della prenotazione ?\n\n  Da: Prenotazione\n   a: Prenotazione da confermare"_s;
    // Most commands come in pairs, Yes and No, from the same state. Confirming swaps between
    // Prenotazione and InAttesa with a different question each way, and an arrival is accepted
    // from InAttesa without confirming first.
    const std::vector<TCaso> casi = {
        {"PutOnHold", S::POTipo_Prenotazione, conferma, true, {daConfermare}, S::POTipo_Prenotazione_InAttesa},
        {"PutOnHoldRefused", S::POTipo_Prenotazione, conferma, false, {daConfermare}, S::POTipo_Prenotazione},
        {"Confirm", S::POTipo_Prenotazione_InAttesa, conferma, true, {u"Confermare la prenotazione ?"_s}, S::POTipo_Prenotazione},
        {"ConfirmRefused", S::POTipo_Prenotazione_InAttesa, conferma, false, {u"Confermare la prenotazione ?"_s},
         S::POTipo_Prenotazione_InAttesa},
        {"Arrival", S::POTipo_Prenotazione, arrivo, true, {u"Si desidera registrare l'ingresso ?"_s}, S::POTipo_Occupazione},
        {"ArrivalOnHold", S::POTipo_Prenotazione_InAttesa, arrivo, true, {u"Si desidera registrare l'ingresso ?"_s},
         S::POTipo_Occupazione},
        {"ArrivalRefused", S::POTipo_Prenotazione, arrivo, false, {u"Si desidera registrare l'ingresso ?"_s}, S::POTipo_Prenotazione},
        {"Departure", S::POTipo_Occupazione, partenza, true, {u"Si desidera registrare l'uscita ?"_s}, S::POTipo_Occupazione_Terminata},
        {"DepartureRefused", S::POTipo_Occupazione, partenza, false, {u"Si desidera registrare l'uscita ?"_s}, S::POTipo_Occupazione},
        {"Cancel", S::POTipo_Prenotazione, annulla, true, {u"Si desidera annullare la prenotazione 24.7.B ?"_s},
         S::POTipo_Prenotazione_Annullata},
        {"CancelRefused", S::POTipo_Prenotazione, annulla, false, {u"Si desidera annullare la prenotazione 24.7.B ?"_s},
         S::POTipo_Prenotazione},
        {"CancelAnOccupation", S::POTipo_Occupazione, annulla, true, {domandaAnnullaOccupazione}, S::POTipo_Prenotazione_Annullata},
        // The guards hold for a tap that reaches the tab anyway.
        {"DepartureOfABooking", S::POTipo_Prenotazione, [](TTab& t) { t.CheckOut_AvviaDaUI(); }, true, {}, S::POTipo_Prenotazione},
        {"ArrivalOfALeftBooking", S::POTipo_Occupazione_Terminata, [](TTab& t) { t.CheckIn_AvviaDaUI(); }, true, {},
         S::POTipo_Occupazione_Terminata},
        {"CancelOfACancelled", S::POTipo_Prenotazione_Annullata, annulla, true, {}, S::POTipo_Prenotazione_Annullata},
        {"ConfirmOfAnOccupation", S::POTipo_Occupazione, [](TTab& t) { t.ConfermaPrenotazione_AvviaDaUI(); }, true, {},
         S::POTipo_Occupazione},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto po = Prenotazione(c.Prima);
        Mostra(po.get());
        // The answer has to be ready before the tap, since the dialog replies without waiting for
        // the test.
        FDialogo->Risposta = c.Risposta;
        c.Tocco(*FTab);
        // The tap only starts the command, which goes on from a timer; looking at the booking
        // before the wait would be too early.
        Attendi();
        EXPECT_EQ(FDialogo->Domande, c.Domande);
        EXPECT_EQ(po->Stato(), c.Dopo);
        // One notice for a real change and none for a refusal: PutOnHold gives 1, PutOnHoldRefused
        // 0.
        EXPECT_EQ(FModifiche, c.Prima != c.Dopo ? 1 : 0);
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
        // A change of state is told through FOnPOStatoModificato; the card gets no command for it.
        EXPECT_TRUE(FComandi.empty());
    }
}

TEST_F(TabStato, TheArrivalAndDepartureTakeTheTimeOfTheTapAndTheCommandsFollowTheNewState) {
    auto po = Prenotazione(S::POTipo_Prenotazione);
    Mostra(po.get());
    FDialogo->Risposta = true;
    FTab->sbtnComandoCheckIn->click();
    Attendi();
    // Exact equality is possible because the clock stands still.
    EXPECT_EQ(po->ArrivatoDataOra, prenotazione_test::kNow);
    // The tab shows the new state at once.
    EXPECT_FALSE(Mostrato(FTab->sbtnComandoCheckIn));
    EXPECT_TRUE(Mostrato(FTab->sbtnComandoCheckOut));
    EXPECT_FALSE(Mostrato(FTab->sbtnConfermaPrenotazione));
    // Moves the clock between the two taps, so a departure that reused the time of the arrival
    // would be found out.
    TClock::SetFixedNow(prenotazione_test::DT(7, 11, 18, 0));
    FTab->sbtnComandoCheckOut->click();
    Attendi();
    EXPECT_EQ(po->Stato(), S::POTipo_Occupazione_Terminata);
    EXPECT_EQ(po->ConclusoDataOra, prenotazione_test::DT(7, 11, 18, 0));
    // A booking that has left offers neither arrival nor departure, so the whole section goes.
    EXPECT_FALSE(Mostrato(FTab->lySezionePulsanti));
}

// On 10 July an occupation whose stay begins on 11 July: "Partenza" is refused with the message
// that names the booking and says to cancel it, before any question, and the booking stays as
// it was; one whose first day is today departs after the question.
TEST_F(TabStato, TheDepartureOfAStayNotYetBegunIsRefusedWithItsMessageAndOneBegunTodayDeparts) {
    auto futura = Prenotazione(S::POTipo_Occupazione, D(7, 11), D(7, 14));
    Mostra(futura.get());
    ASSERT_TRUE(FTab->sbtnComandoCheckOut->isVisible());
    // A disabled button swallows a mouse click, and the missing question would then prove nothing
    // about the refusal.
    ASSERT_TRUE(FTab->sbtnComandoCheckOut->isEnabled());
    // With Yes ready, a question asked by mistake would let the departure through and change the
    // state below.
    FDialogo->Risposta = true;
    QTest::mouseClick(FTab->sbtnComandoCheckOut, Qt::LeftButton);
    Attendi();
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
    EXPECT_EQ(FDialogo->Messaggi,
              QStringList{u"La prenotazione 24.7.B (ospite: Rossi Anna; posti: Ombrellone A1) comincia il 11/07/2024, dopo oggi: "
                          u"non può essere conclusa prima di cominciare.\nPer liberare i posti, annullare la prenotazione."_s});
    EXPECT_EQ(futura->Stato(), S::POTipo_Occupazione);
    // Zero stands for a departure that has not been recorded.
    EXPECT_DOUBLE_EQ(futura->ConclusoDataOra, 0);
    EXPECT_EQ(FModifiche, 0);
    // The card still offers what to do instead.
    EXPECT_TRUE(FTab->sbtnComandoAnnullaPrenotazione->isVisible());
    EXPECT_TRUE(FTab->sbtnComandoCheckOut->isVisible());

    // The border case: a stay starting on 11 July is refused on the 10th, one starting on the 10th
    // is not. Mostra() also empties the messages, so the check below concerns this booking alone.
    auto oggi = Prenotazione(S::POTipo_Occupazione, D(7, 10), D(7, 14));
    Mostra(oggi.get());
    QTest::mouseClick(FTab->sbtnComandoCheckOut, Qt::LeftButton);
    Attendi();
    EXPECT_EQ(FDialogo->Domande, QStringList{u"Si desidera registrare l'uscita ?"_s});
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
    EXPECT_EQ(oggi->Stato(), S::POTipo_Occupazione_Terminata);
    EXPECT_EQ(FModifiche, 1);
}

TEST_F(TabStato, TapsRepeatedWhileACommandRunsAskOnce) {
    struct TCaso {
        const char* Nome;
        S Prima;
        std::function<void(TTab&)> Tocco;
        S Dopo;
    };
    // The rows call the tab's methods rather than click, so a button that hides itself after the
    // first tap cannot be what stops the others.
    const std::vector<TCaso> casi = {
        {"Confirm", S::POTipo_Prenotazione_InAttesa, [](TTab& t) { t.ConfermaPrenotazione_AvviaDaUI(); }, S::POTipo_Prenotazione},
        {"Arrival", S::POTipo_Prenotazione, [](TTab& t) { t.CheckIn_AvviaDaUI(); }, S::POTipo_Occupazione},
        {"Departure", S::POTipo_Occupazione, [](TTab& t) { t.CheckOut_AvviaDaUI(); }, S::POTipo_Occupazione_Terminata},
        {"Cancel", S::POTipo_Prenotazione, [](TTab& t) { t.AnnullaPrenotazione_AvviaDaUI(); }, S::POTipo_Prenotazione_Annullata},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto po = Prenotazione(c.Prima);
        Mostra(po.get());
        FDialogo->Risposta = true;
        // Two taps come before the event loop runs again, and a third 10 ms later. For Confirm a
        // second run would do harm: from Prenotazione the same command puts the booking back on
        // hold.
        c.Tocco(*FTab);
        c.Tocco(*FTab);
        QTest::qWait(10);
        c.Tocco(*FTab);
        Attendi();
        EXPECT_EQ(FDialogo->Domande.size(), 1) << FDialogo->Domande.join(u'|').toStdString();
        EXPECT_EQ(po->Stato(), c.Dopo);
        EXPECT_EQ(FModifiche, 1);
    }
}

TEST_F(TabStato, TheDeletePopupOffersCancelOnlyWhereACancelIsPossibleAndDeletesThroughTheCard) {
    auto po = Prenotazione(S::POTipo_Prenotazione);
    Mostra(po.get());
    QStringList eliminate;
    std::function<void(bool, const QString&)> fatto;
    // Plays the card's part: notes the id and keeps the callback, so the test decides when the
    // deletion ends and how.
    FTab->FElimina = [&](const QString& a_id, std::function<void(bool, const QString&)> a_fatto) {
        eliminate << a_id;
        fatto = std::move(a_fatto);
    };
    // Unlike the other commands, this button asks no question by itself but opens the popup that
    // offers cancelling or deleting.
    FTab->sbtnComandoAnnullaPrenotazione->click();
    Attendi();
    ASSERT_TRUE(FTab->PopupDeleteVisibile());
    EXPECT_TRUE(FTab->sbtnPopup_Annulla->isEnabled());
    // Closed by its own button.
    FTab->sbtnPopupAdd_Cancel->click();
    Attendi();
    EXPECT_FALSE(FTab->PopupDeleteVisibile());

    // Delete, agreed: asked of the card; a refusal keeps the tab on the booking.
    FDialogo->Risposta = true;
    FTab->sbtnComandoAnnullaPrenotazione->click();
    Attendi();
    FTab->sbtnPopup_Delete->click();
    Attendi();
    // The popup closes as soon as the deletion is asked for; its outcome is still open, since
    // fatto has not been called.
    EXPECT_FALSE(FTab->PopupDeleteVisibile());
    // The card is given the booking's id, not the code 24.7.B that the operator sees.
    ASSERT_EQ(eliminate, QStringList{u"{B}"_s});
    ASSERT_TRUE(fatto);
    // A failed deletion shows its reason after "Errore:", sends no command to the card and leaves
    // the same booking on the tab.
    fatto(false, u"Vincolo violato"_s);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Errore:\nVincolo violato"_s});
    EXPECT_TRUE(FComandi.empty());
    EXPECT_EQ(FTab->PO(), po.get());
    // Deleted: the card hears it, then closes without storing.
    FTab->Elimina_Conferma();
    Attendi();
    ASSERT_EQ(eliminate.size(), 2);
    // fatto now holds the callback of the second request, which replaced the first.
    fatto(true, QString());
    // The order counts: the card learns of the deletion before it is told to close, and it closes
    // without storing because a save would write a booking that has just been deleted.
    EXPECT_EQ(FComandi, (std::vector<TSchedaPrenotazione_ComandoEnum>{TSchedaPrenotazione_ComandoEnum::spc_PO_Eliminata,
                                                                      TSchedaPrenotazione_ComandoEnum::spc_Chiudi_Senza_Salvare}));
    // Deleting is no change of state: unlike cancelling, it leaves the booking in memory as it
    // was.
    EXPECT_EQ(po->Stato(), S::POTipo_Prenotazione);

    // A booking that has left cannot be cancelled: the popup offers only the deletion.
    auto uscita = Prenotazione(S::POTipo_Occupazione_Terminata);
    Mostra(uscita.get());
    // The button is hidden in this state, so the popup is opened through the method.
    FTab->PopupDelete_AvviaDaUI();
    Attendi();
    ASSERT_TRUE(FTab->PopupDeleteVisibile());
    EXPECT_FALSE(FTab->sbtnPopup_Annulla->isEnabled());
    EXPECT_TRUE(FTab->sbtnPopup_Delete->isEnabled());
}

// The delete menu's notes are shown whole, in the tab's window at the desk's two sizes.
TEST_F(TabStato, TheDeleteMenuShowsItsNotesWhole) {
    auto po = Prenotazione(S::POTipo_Prenotazione);
    Mostra(po.get());
    QTest::mouseClick(FTab->sbtnComandoAnnullaPrenotazione, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FTab->PopupDeleteVisibile(); }, calvexa_test::kHangMs));
    // The menu is reached as the parent of one of its buttons, so that button must stay a direct
    // child of it.
    QWidget* menu = FTab->sbtnPopup_Annulla->parentWidget();
    QStringList note;
    // The search goes down through all levels; labels that are hidden do not count as notes shown
    // to the operator.
    for (const QLabel* l : menu->findChildren<QLabel*>())
        if (l->isVisible()) note << l->text();
    EXPECT_TRUE(note.contains(u"Conserva i dati del cliente e i pagamenti."_s)) << note.join(u" | "_s).toStdString();
    EXPECT_TRUE(note.contains(u"Elimina anche i dati del cliente e i pagamenti."_s)) << note.join(u" | "_s).toStdString();
    // The two checks above prove that the notes are there with the right words; this one looks at
    // whether the texts inside the menu are cut.
    testi_interi_test::ControllaTestiInteri(FTab.get(), u"TabStato_MenuElimina"_s, menu);
}

// The colour circles are one stop of the keyboard, among the tab's others in reading order; Right
// and Left choose the circle beside the chosen one as a tap on it does, and stop at the row's ends.
TEST_F(TabStato, TheColourCirclesAreOneStopAndTheArrowsChooseTheColour) {
    auto po = Prenotazione(S::POTipo_Prenotazione);
    po->ColorId = 2;
    Mostra(po.get());
    TFrame_Booking_ColorId* cerchi = FTab->ViewColorId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cerchi->isVisible(); }, calvexa_test::kHangMs));
    // The stops are gathered from the whole window once the circles are visible, and the loop
    // below counts how often the row of circles is among them and where.
    const QList<TKitTastiera::TFermata> fermate = TKitTastiera::Fermate(cerchi->window());
    int volte = 0, dove = -1;
    for (int i = 0; i < fermate.size(); ++i)
        if (fermate[i].W == cerchi) {
            ++volte;
            dove = i;
        }
    // Zero would put the colours out of the keyboard's reach, while more than one would mean extra
    // stops on the same row.
    ASSERT_EQ(volte, 1);
    // Reading order: what comes before lies above or on its line to its left, what follows below or to its right.
    const auto posto = [&](const QWidget* a_w) { return QRect(a_w->mapTo(cerchi->window(), QPoint(0, 0)), a_w->size()); };
    // With circles from y 100 to 140, a stop before them centred at 120 is on their line and
    // passes, while one centred at 150 lies below and fails. A neighbour that does not exist is
    // skipped.
    if (dove > 0) EXPECT_LE(posto(fermate[dove - 1].W).center().y(), posto(cerchi).bottom());
    if (dove + 1 < fermate.size()) EXPECT_GE(posto(fermate[dove + 1].W).center().y(), posto(cerchi).top());
    cerchi->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cerchi, Qt::Key_Right);
    EXPECT_EQ(cerchi->ColorId(), 3);
    EXPECT_EQ(po->ColorId, 3);
    EXPECT_EQ(FModifiche, 1);
    // Three steps from 3 go through 2 and 1 to 0, each one a change of its own.
    QTest::keyClick(cerchi, Qt::Key_Left);
    QTest::keyClick(cerchi, Qt::Key_Left);
    QTest::keyClick(cerchi, Qt::Key_Left);
    EXPECT_EQ(po->ColorId, 0);
    QTest::keyClick(cerchi, Qt::Key_Left);
    EXPECT_EQ(po->ColorId, 0) << "Left goes past the white circle";
    // One change to the right and three to the left; the extra Left at the end of the row chose
    // nothing and reports nothing.
    EXPECT_EQ(FModifiche, 4);
    // The colours run from 0 to 4, so six steps are two more than the row has and the choice must
    // stop at 4.
    for (int i = 0; i < 6; ++i) QTest::keyClick(cerchi, Qt::Key_Right);
    EXPECT_EQ(po->ColorId, 4);
}

TEST_F(TabStato, TheColourMarkAndTheCallChangeOnlyWhatTheyShould) {
    auto po = Prenotazione(S::POTipo_Prenotazione);
    po->SetOspiteTelefono(u"+39 333 1234567"_s);
    po->ColorId = 2;
    Mostra(po.get());
    EXPECT_EQ(FTab->ViewColorId()->ColorId(), 2);
    // Circles are numbered from 1 and colours from 0: circle 4 gives colour 3, and circle 1
    // further down gives colour 0.
    FTab->ViewColorId()->CircleClick(4);
    EXPECT_EQ(po->ColorId, 3);
    EXPECT_EQ(FModifiche, 1);
    // The same colour again: no change.
    FTab->ViewColorId()->CircleClick(4);
    EXPECT_EQ(FModifiche, 1);
    FTab->ViewColorId()->CircleClick(1);
    EXPECT_EQ(po->ColorId, 0);
    EXPECT_EQ(FModifiche, 2);

    QStringList chiamate;
    // Takes the place of the real call and records the number, which must arrive just as it is
    // written in the booking.
    FTab->FTelefona = [&](const QString& a_n) { chiamate << a_n; };
    ASSERT_TRUE(Mostrato(FTab->sbtnTelefona));
    FTab->sbtnTelefona->click();
    // The call goes on a short timer: a loaded machine may take longer than a fixed wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chiamate.isEmpty(); }, calvexa_test::kHangMs));
    // Waits on after the first call, so that a second one from the same tap would show in the
    // list.
    Attendi();
    EXPECT_EQ(chiamate, QStringList{u"+39 333 1234567"_s});
    // Calling the guest is no change to the booking: the count stays at the two colour changes.
    EXPECT_EQ(FModifiche, 2);
}

TEST_F(TabStato, TheLargeDatesFollowTheStateAndTheLengthOfTheStay) {
    // UnaSola marks a stay that starts and ends on the same day. Its row leaves TitoloA empty and
    // GiornoA at 0, and neither is compared.
    struct TCaso {
        const char* Nome;
        S Stato;
        TDateTime Da, A;
        bool UnaSola;
        QString TitoloDa, TitoloA;
        TDateTime GiornoDa, GiornoA;
        TMostraIndicatoreOrario_Enum IndicatoreDa;
    };
    using I = TMostraIndicatoreOrario_Enum;
    // The word "previsto" or "prevista" goes with a date still to come: a booking has it on both,
    // an occupation on the departure alone, a cancelled booking on neither. The time indicator
    // sits on the first date, except for a cancelled or a one-day booking.
    const std::vector<TCaso> casi = {
        {"Booked", S::POTipo_Prenotazione, D(7, 9), D(7, 12), false, u"Arrivo previsto"_s, u"Partenza prevista"_s, D(7, 9), D(7, 12),
         I::MostraIndicatoreOrario_DataDa},
        {"OnHold", S::POTipo_Prenotazione_InAttesa, D(7, 9), D(7, 12), false, u"Arrivo previsto"_s, u"Partenza prevista"_s, D(7, 9),
         D(7, 12), I::MostraIndicatoreOrario_DataDa},
        {"Arrived", S::POTipo_Occupazione, D(7, 9), D(7, 12), false, u"Arrivo"_s, u"Partenza prevista"_s, D(7, 9), D(7, 12),
         I::MostraIndicatoreOrario_DataDa},
        {"Cancelled", S::POTipo_Prenotazione_Annullata, D(7, 9), D(7, 12), false, u"Arrivo"_s, u"Partenza"_s, D(7, 9), D(7, 12),
         I::MostraIndicatoreOrario_NonMostrare},
        {"OneDay", S::POTipo_Prenotazione, D(7, 10), D(7, 10), true, u"Arrivo previsto"_s, {}, D(7, 10), 0,
         I::MostraIndicatoreOrario_NonMostrare},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto po = Prenotazione(c.Stato, c.Da, c.A);
        Mostra(po.get());
        TFrame_Prenotazione_Scheda_DateGrandi* d = FTab->DateOrizzontali();
        EXPECT_EQ(d->SoloUnaDataVisibile(), c.UnaSola);
        EXPECT_EQ(d->lyDataA->isHidden(), c.UnaSola);
        EXPECT_EQ(d->ViewDataDa()->Titolo(), c.TitoloDa);
        // The card's date may carry a time of day, so only the day is compared.
        EXPECT_EQ(DateTimeCore::DateOf(d->ViewDataDa()->Data()), c.GiornoDa);
        EXPECT_EQ(d->ViewDataDa()->MostraIndicatoreOrario(), c.IndicatoreDa);
        if (!c.UnaSola) {
            EXPECT_EQ(d->ViewDataA()->Titolo(), c.TitoloA);
            EXPECT_EQ(DateTimeCore::DateOf(d->ViewDataA()->Data()), c.GiornoA);
            EXPECT_EQ(d->ViewDataDa()->Colore(), 0xFF1E90FFu);
            EXPECT_EQ(d->ViewDataA()->Colore(), 0xFFFFA500u);
        }
        // The day is written with two digits: 9 July must read "09".
        EXPECT_EQ(d->ViewDataDa()->txtGiorno->text(), QString::number(DateTimeCore::DayOf(c.GiornoDa)).rightJustified(2, u'0'));
    }
    // After a departure the cards show the real arrival and departure.
    auto po = Prenotazione(S::POTipo_Occupazione_Terminata);
    // Both times are set before Mostra(), which is when the tab takes them. The planned end is 12
    // July and the real one 11 July at 17:00, so a second date reading 11 can only come from
    // ConclusoDataOra.
    po->ArrivatoDataOra = prenotazione_test::DT(7, 9, 9, 0);
    po->ConclusoDataOra = prenotazione_test::DT(7, 11, 17, 0);
    Mostra(po.get());
    EXPECT_EQ(DateTimeCore::DateOf(FTab->DateOrizzontali()->ViewDataA()->Data()), D(7, 11));
    EXPECT_EQ(FTab->DateOrizzontali()->ViewDataA()->Titolo(), u"Partenza"_s);
}

}  // namespace
}  // namespace Frame_Prenotazione_Scheda_Phone_TabStato_Test_detail
