// The add-booking wizard frame on its own: set-ups that reset everything, cancel and close, and
// a save through the top button against a controller that stores in memory.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <atomic>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "AggiungiPrenotazione_TestSupport.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_PassiCliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AggiungiPrenotazione_Test_detail {

using namespace prenotazione_test;
using aggiungi_test::TCodiciFrame;
using aggiungi_test::TControllerInMemoria;

namespace {

// Builds a spot row on {A1} with a fixed total and no unit price. PrioritaPrezzoTotale goes with
// that: the given total is the price to keep. The caller takes ownership and passes it on to the
// purchase.
std::unique_ptr<TAcquisti_RowModel> RigaPostoFrame(TDateTime a_da, int32_t a_gg, const char* a_totale) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Posto;
    r->ModelId = u"{A1}"_s;
    r->Nome = u"Cod. A1"_s;
    r->DataDa = a_da;
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = C(a_totale);
    return r;
}

// The purchase rows the list shows (its spot headers left out).
int RigheMostrate(const TFrame_Prenotazione_Aggiungi_Phone& a_f) {
    // Counting what the list view holds, not the document's rows, lets a test tell a changed
    // document from a refreshed display.
    int n = 0;
    for (int i = 0; i < a_f.Righe()->lv->Count(); ++i)
        if (!a_f.Righe()->lv->Item(i)->IsHeaderOrFooter()) ++n;
    return n;
}

// The ticked rows of the booking-state list.
QStringList StatiSpuntati(const TFrame_Prenotazione_Aggiungi_Phone& a_f) {
    // Gives the texts, not the positions, so a test can compare them with the translated captions.
    // As a list it also shows up a second ticked row.
    QStringList out;
    for (int i = 0; i < a_f.BookingState()->count(); ++i)
        if (a_f.BookingState()->item(i)->checkState() == Qt::Checked) out << a_f.BookingState()->item(i)->text();
    return out;
}

// The frame is built and shown but not set up: each test calls Imposta first, and may call it
// again to reuse the same frame for another booking.
class FrameAggiungiPrenotazione : public PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        FCelle.AddArray(nullptr, {u"{A1}"_s});
        TPrenotazione_Aggiungi_Salva_Dipendenze dip;
        // The frame gets the very objects the fixture keeps, which is how a test can read the
        // number of saves and of code requests afterwards.
        dip.CreaController = [c = FCtrl] { return c; };
        dip.CreaBookingCodeRepository = [c = FCodici] { return c; };
        FFrame = std::make_unique<TFrame_Prenotazione_Aggiungi_Phone>(dip, nullptr);
        // Each closing is appended to a list where a flag would do for one, so a frame that closes
        // twice is caught.
        FFrame->SetOnClose([this](bool s) { FChiusure << s; });
        FFrame->resize(1000, 700);
        FFrame->show();
    }
    // Workers finish first and their queued results are delivered before the frame goes. The copy
    // manager is a static object that outlives the fixture, so it is cleared for the next test.
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(80);
        FFrame.reset();
        TDialogService::Install(nullptr);
        TCopia_Manager::Copia().Clear();
        PrenotazioneTest::TearDown();
    }
    // The last day is counted in: 12 July plus 3 minus 1 is 14 July, three days. a_gg must be at
    // least 1, or the period would end before it starts. After the call the purchase holds one row
    // with a total of 120.
    void Imposta(int32_t a_gg = 3) {
        FFrame->ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 12),
                            D(7, 12) + a_gg - 1, &FCelle);
        // The set-up's own spot rows (unpriced here) give way to one priced row of the test's.
        FRigheDaImpostazione = FFrame->Documento()->POS_Acquisto()->RowCount();
        // The row count has to be taken before this, as clearing the purchase loses it.
        // ASecondSetUpLeavesNothingOfTheFirst compares with it later.
        FFrame->Documento()->POS_Acquisto()->Clear();
        FFrame->Documento()->POS_Acquisto()->Add(RigaPostoFrame(D(7, 12), a_gg, "120"));
        // The rows were changed directly in the document, so the list and the totals are refreshed
        // by hand to show the new row and its price.
        FFrame->AcquistiRighe_Aggiorna();
        FFrame->ViewTotals_Aggiorna();
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<TControllerInMemoria> FCtrl = std::make_shared<TControllerInMemoria>();
    std::shared_ptr<TCodiciFrame> FCodici = std::make_shared<TCodiciFrame>();
    TInformazioniTopologia_PiuCelle FCelle;
    int FRigheDaImpostazione = 0;
    std::unique_ptr<TFrame_Prenotazione_Aggiungi_Phone> FFrame;
    // Holds true for a closing after a save and false for one without. The callback writes here,
    // so TearDown destroys the frame while this list still exists.
    QList<bool> FChiusure;
};

// The first use is given a name, a state and a price, and each is checked to have arrived.
// Otherwise the later checks for empty values would prove nothing.
TEST_F(FrameAggiungiPrenotazione, ASecondSetUpLeavesNothingOfTheFirst) {
    Imposta();
    QTest::keyClicks(FFrame->EdtGuestName(), u"Bianchi"_s);
    // Ticking one state must untick the one before it: the list of ticked rows holds just this
    // caption, and the document takes the matching state.
    FFrame->BookingState()->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(StatiSpuntati(*FFrame), QStringList{TTraduci::Id(2403)});
    EXPECT_EQ(FFrame->Documento()->PO_InEditazione()->OspiteNome, u"Bianchi"_s);
    EXPECT_EQ(FFrame->Documento()->POStato_SelezionatoNellaUI, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    EXPECT_EQ(FFrame->TotaleTesto(), Format(u"%m"_s, {C("120")}));
    EXPECT_EQ(RigheMostrate(*FFrame), 1);

    // Called directly and not through Imposta, so the rows made by the set-up stay in place. The
    // same first and last day gives a stay of one day.
    FFrame->ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 20),
                        D(7, 20), &FCelle);
    EXPECT_TRUE(FFrame->EdtGuestName()->text().isEmpty());
    EXPECT_EQ(StatiSpuntati(*FFrame), QStringList{TTraduci::Id(2400)});
    EXPECT_EQ(FFrame->Documento()->POStato_SelezionatoNellaUI, TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    EXPECT_TRUE(FFrame->Documento()->PO_InEditazione()->OspiteNome.isEmpty());
    // Only the second set-up's own rows: one spot row and its package row for the chosen spot.
    EXPECT_GT(FRigheDaImpostazione, 0);
    // The number of rows made by a set-up does not depend on the days, so the count from the
    // three-day set-up serves for this one-day one. A row left over from the first use would make
    // it larger.
    EXPECT_EQ(FFrame->Documento()->POS_Acquisto()->RowCount(), FRigheDaImpostazione);
    EXPECT_EQ(RigheMostrate(*FFrame), FRigheDaImpostazione);
    // The set-up's rows have no price here, so the total falls from 120 to zero.
    EXPECT_EQ(FFrame->TotaleTesto(), Format(u"%m"_s, {Currency(0)}));
    EXPECT_EQ(FFrame->Documento()->Permanenza_NumeroDiGG, 1);
    EXPECT_TRUE(FFrame->BtnSalva()->isEnabled());
}

TEST_F(FrameAggiungiPrenotazione, CancelAsksAndANoLeavesTheWizardUsable) {
    Imposta();
    // The scripted answer is set before the click, since the question is answered without a user.
    FDialogo->Risposta = false;
    FFrame->BtnAnnulla()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Domande.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Domande, QStringList{u"Si desidera chiudere senza salvare la prenotazione ?"_s});
    // That nothing happens cannot be waited for, so the event loop runs for a fixed time in which
    // a wrong closing could still arrive.
    QTest::qWait(120);
    EXPECT_TRUE(FChiusure.isEmpty());
    EXPECT_TRUE(FFrame->BtnSalva()->isEnabled());

    FDialogo->Risposta = true;
    FFrame->BtnAnnulla()->click();
    // A second press while the first is still being handled must not lead to a second closing,
    // hence the single entry expected below.
    FFrame->BtnAnnulla()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(120);
    EXPECT_EQ(FChiusure, QList<bool>{false});
}

// This way out skips the question that the cancel button asks. Two calls must still give one
// closing, reported as not saved, with no booking left to take.
TEST_F(FrameAggiungiPrenotazione, TheWindowsCloseButtonClosesWithoutAQuestionOnce) {
    Imposta();
    FFrame->PremutoPulsanteChiudiNellaFormParent();
    FFrame->PremutoPulsanteChiudiNellaFormParent();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(100);
    EXPECT_EQ(FChiusure, QList<bool>{false});
    EXPECT_TRUE(FDialogo->Domande.isEmpty());
    EXPECT_FALSE(FFrame->TakeSavedBooking());
}

// The second press comes before the event loop has run again. It must neither store the booking a
// second time nor ask for a second booking code.
TEST_F(FrameAggiungiPrenotazione, TwoQuickPressesOfSaveStoreOnceAndTheBookingIsTakenOnce) {
    Imposta();
    QTest::keyClicks(FFrame->EdtGuestName(), u"Verdi"_s);
    FFrame->BtnSalva()->click();
    FFrame->BtnSalva()->click();
    // The messages are added to the failure text, so if a check in the wizard stops the save, the
    // reason is printed with the timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.isEmpty(); }, calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|');
    EXPECT_EQ(FChiusure, QList<bool>{true});
    EXPECT_EQ(FCtrl->Salvataggi, 1);
    EXPECT_EQ(FCodici->Chiamate, 1);
    EXPECT_FALSE(FFrame->AttesaVisibile());
    // Taking the booking hands it over: the first call returns it and a second returns nothing, as
    // the last line checks.
    const auto b = FFrame->TakeSavedBooking();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->OspiteNome, u"Verdi"_s);
    EXPECT_EQ(b->Codice, u"W-1"_s);
    EXPECT_FALSE(FFrame->TakeSavedBooking());
}

// The customer steps work on the booking of each set-up: what the steps held in the first use
// does not reach the second booking; the save takes the step on show.
TEST_F(FrameAggiungiPrenotazione, TheCustomerStepsFollowEachSetUpAndTheSaveTakesTheStepOnShow) {
    Imposta();
    // The same object is used across both set-ups, so the steps must turn to the new booking
    // without being made anew.
    TAggiungiPrenotazione_PassiCliente* passi = FFrame->PassiCliente();
    ASSERT_TRUE(passi);
    QTest::keyClicks(FFrame->EdtGuestName(), u"Neri"_s);
    FFrame->Schede()->setCurrentWidget(FFrame->PaginaNumeroPersone());
    // The view may be null until its page has been shown, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return passi->ViewNumeroDiPersone() && passi->ViewNumeroDiPersone()->isVisible(); },
                        calvexa_test::kHangMs));
    // Raises the first counter by two. The total of adults is read from the booking after moving
    // to the customer page, and must then be 2.
    passi->ViewNumeroDiPersone()->Passo(0, +2);
    FFrame->Schede()->setCurrentWidget(FFrame->PaginaCliente());
    ASSERT_TRUE(QTest::qWaitFor([&] { return passi->ViewCliente() && passi->ViewCliente()->isVisible(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(passi->ViewCliente()->Edit(u"edtNome"_s)->text(), u"Neri"_s);
    EXPECT_EQ(FFrame->Documento()->PO_InEditazione()->TotaleAdulti, 2);

    // A second set-up while the customer step is on show: the wizard is back on the purchase.
    Imposta();
    EXPECT_EQ(FFrame->Schede()->currentWidget(), FFrame->Schede()->widget(0));
    EXPECT_EQ(FFrame->Documento()->PO_InEditazione()->TotaleAdulti, 0);
    QTest::keyClicks(FFrame->EdtGuestName(), u"Gialli"_s);
    FFrame->Schede()->setCurrentWidget(FFrame->PaginaCliente());
    // The view is already there from the first use, so its existence would prove nothing. The wait
    // is for its text to change from the old name to the new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return passi->ViewCliente()->Edit(u"edtNome"_s)->text() == u"Gialli"_s; },
                                calvexa_test::kHangMs));
    // The phone number is typed in this step and nowhere else, and the step is still on show when
    // save is pressed. Finding it in the saved booking proves that the save collects the open
    // step.
    passi->ViewCliente()->Edit(u"edtTelefono"_s)->setText(u"0541 1"_s);
    // The counter of the first use stood at 2. Opening the customer step must not carry that into
    // the second booking.
    EXPECT_EQ(FFrame->Documento()->PO_InEditazione()->TotaleAdulti, 0);
    FFrame->BtnSalva()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.isEmpty(); }, calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|');
    const auto b = FFrame->TakeSavedBooking();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->OspiteNome, u"Gialli"_s);
    EXPECT_EQ(b->OspiteTelefono(), u"0541 1"_s);
    EXPECT_EQ(b->TotaleAdulti, 0);
}

// A stay of three days needs a guest name, as the message says for two days or more. The refusal
// comes before a booking code is requested, so none is used up, and the save button stays usable
// for another try.
TEST_F(FrameAggiungiPrenotazione, AMissingNameIsShownAndTheWizardStaysOpen) {
    Imposta(3);
    FFrame->BtnSalva()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Nome ospite obbligatorio quando la prenotazione è per 2 o più giorni."_s});
    EXPECT_TRUE(FFrame->BtnSalva()->isEnabled());
    EXPECT_EQ(FCodici->Chiamate, 0);
    EXPECT_TRUE(FChiusure.isEmpty());
}

TEST(FrameAggiungiPrenotazioneStati, EachListRowMapsToItsStateAndBack) {
    using F = TFrame_Prenotazione_Aggiungi_Phone;
    // Going to the state and back must return the same number. This also shows that the four rows
    // map to four different states, since two sharing one could not both come back.
    for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(F::CodiceDaStato(F::StatoDaCodice(c)), c);
    // The row after the last and a cancelled state have no counterpart, and both directions throw
    // instead of choosing a default. The casts to void mark the results as unused on purpose.
    EXPECT_THROW((void)F::StatoDaCodice(5), Exception);
    EXPECT_THROW((void)F::CodiceDaStato(TPOTipo_Enum::POTipo_Prenotazione_Annullata), Exception);
}

}  // namespace
}  // namespace Frame_AggiungiPrenotazione_Test_detail
