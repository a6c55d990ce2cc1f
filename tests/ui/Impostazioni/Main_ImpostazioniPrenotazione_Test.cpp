// Commands 55 (quick buttons), 14 ("Numerazione") and 75 (booking code) of the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "UI/Impostazioni/Frame_AddReservation_Cfg_Unit.h"
#include "UI/Impostazioni/Frame_BookingCodeDefinition_SectionItem_Unit.h"
#include "UI/Impostazioni/Frame_BookingCodeDefinition_Unit.h"
#include "UI/Impostazioni/Frame_NumerazioneFiscale_List_Unit.h"
#include "UI/Impostazioni/Frame_Numeration_Edit_BookingCodeSerialNumber_Unit.h"
#include "UI/Impostazioni/Frame_PacchettoSelezioneVeloce_Cfg_Unit.h"
#include "UI/Impostazioni/Frame_StampaRicevuta_Numerazione_Cfg_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Impostazioni/Main_VisteImpostazioniPrenotazione_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "../Main/MainWindowTestSupport.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_ImpostazioniPrenotazione_Test_detail {

using kit_test::AttendiFinche;

// Adds the login step to the main window fixture, which supplies Avvia, Chiudi and the scripted
// dialog FDialogo whose message list the test reads.
class MainImpostazioniPrenotazione : public main_test::TMainWindowFixture {
protected:
    // Takes the window from the login screen to a connected database, with one wait per stage
    // because each stage ends some time after the call that starts it. The order is login screen
    // visible, access valid, data loaded, connection open. The method must return void, since
    // ASSERT_TRUE leaves it with a bare return.
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        ASSERT_TRUE(AttendiFinche([&] { return a_f->Avvio()->DatiCalvexaCaricati(); }));
        // After the login the data location is determined.
        ASSERT_TRUE(AttendiFinche([&] { return a_f->Connessione()->IsConnessoAlDb(); }));
    }
};

// One window serves the three commands in turn, so each screen is closed again before the next
// command runs. The pattern is the same for each: open from the menu, change something, save,
// close, reopen and look for the change on the screen.
TEST_F(MainImpostazioniPrenotazione, TheThreeSettingsScreensOpenSaveAndShowTheChangeWhenReopened) {
    auto f = Avvia();
    Main_VisteImpostazioniPrenotazione_RegistraComandi(f.get());
    Accedi(f.get());
    // Checked up front, with the id printed, so that a command that is not available shows here
    // and not as a wait that runs out further down.
    for (int id : {55, 14, 75}) ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(id)) << id;

    // 55: a quick button of the first beach.
    f->Internal_EseguiComandoDaMenu(55);
    // The accessor can still return null while the wait is polling, so it is tested before
    // isVisible is called on its result.
    ASSERT_TRUE(AttendiFinche([&] { return Main_VisteImpostazioniPrenotazione_AddReservationCfg(f.get()) &&
                                           Main_VisteImpostazioniPrenotazione_AddReservationCfg(f.get())->isVisible(); }))
        << FDialogo->Messaggi.join(u"|"_s).toStdString() << " view " << int(f->ViewAperta())
        << " made " << (Main_VisteImpostazioniPrenotazione_AddReservationCfg(f.get()) != nullptr);
    TFrame_AddReservation_Cfg* cfg = Main_VisteImpostazioniPrenotazione_AddReservationCfg(f.get());
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaCfgPacchettiVeloci);
    ASSERT_TRUE(AttendiFinche([&] { return cfg->ViewListViewPages()->lv()->Count() == 2; }));
    kit_test::SalvaPng(f.get(), u"main_cfg_pulsanti"_s);
    cfg->ShowPage(1);
    ASSERT_TRUE(AttendiFinche([&] { return cfg->tc()->currentWidget() == cfg->tiDetail(); }));
    TFrame_PacchettoSelezioneVeloce_Cfg* p = cfg->ViewPacchettoSelezioneVeloce();
    // The page may open with a beach already chosen. If it has none, the first one is set and its
    // handler is called directly, so the test does not depend on the combo box reporting a choice
    // made by code.
    if (p->SpiaggiaId().isEmpty()) {
        ASSERT_GT(p->cmbSpiaggia()->count(), 0);
        p->cmbSpiaggia()->setCurrentIndex(0);
        p->SpiaggiaScelta(0);
    }
    ASSERT_EQ(p->lv()->Count(), 3);
    kit_test::SalvaPng(f.get(), u"main_cfg_pulsanti_spiaggia"_s);
    p->lvItemClick(p->lv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiDetail(); }));
    p->SpeedButton2Click();
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiSelezionaPacchetto(); }));
    ASSERT_GT(p->lvPacchetti()->Count(), 0);
    kit_test::SalvaPng(f.get(), u"main_cfg_pulsanti_pacchetti"_s);
    // Taps the first package; SpeedButton3Click then brings back the detail tab. The display text
    // is set after that, when the detail tab is current again.
    p->ViewElencoPacchetti()->lvElencoItemClick(p->lvPacchetti()->Item(0), 1);
    p->SpeedButton3Click();
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiDetail(); }));
    p->edtDisplayText()->setText(u"Veloce"_s);
    // Leaves the detail tab for the list of buttons. That the text was also stored is shown only
    // after the reopening below.
    p->SpeedButton1Click();
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiList(); }));
    // There are two levels to climb: the inner page first returns to the list of cfg, and then cfg
    // itself is closed.
    p->sbtnList_ToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return cfg->tc()->currentWidget() == cfg->tiList(); }));
    cfg->sbtnList_ToolbarCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !cfg->isVisible(); }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    // cfg and p were taken before the close and are used again from here on. This holds because
    // the screen is hidden, not destroyed, and comes back as the same object.
    f->Internal_EseguiComandoDaMenu(55);
    ASSERT_TRUE(AttendiFinche([&] { return cfg->isVisible(); }));
    EXPECT_EQ(Main_VisteImpostazioniPrenotazione_AddReservationCfg(f.get()), cfg);  // made once
    cfg->ShowPage(1);
    ASSERT_TRUE(AttendiFinche([&] { return cfg->tc()->currentWidget() == cfg->tiDetail(); }));
    if (p->SpiaggiaId().isEmpty()) {
        p->cmbSpiaggia()->setCurrentIndex(0);
        p->SpiaggiaScelta(0);
    }
    EXPECT_EQ(p->lv()->Item(0)->Text(), u"Pulsante 1:   Veloce"_s);  // read again from the file
    p->lvItemClick(p->lv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiDetail(); }));
    EXPECT_EQ(p->edtDisplayText()->text(), u"Veloce"_s);
    // This time the screen is closed straight from the inner detail tab, with no save and no step
    // back to the list.
    cfg->sbtnList_ToolbarCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !cfg->isVisible(); }));

    // 14: the receipt numbering.
    f->Internal_EseguiComandoDaMenu(14);
    ASSERT_TRUE(AttendiFinche([&] { return Main_VisteImpostazioniPrenotazione_Numerazione(f.get()) &&
                                           Main_VisteImpostazioniPrenotazione_Numerazione(f.get())->isVisible(); }));
    TFrame_NumerazioneFiscale_List* num = Main_VisteImpostazioniPrenotazione_Numerazione(f.get());
    ASSERT_TRUE(AttendiFinche([&] { return num->lv()->Count() == 4; }));
    kit_test::SalvaPng(f.get(), u"main_numerazione"_s);
    // Index 3 is the last of the four rows, the one that opens the receipt numbering.
    num->lvItemClick(num->lv()->Item(3));
    // Showing the tab is not enough: the numbering view must also have stopped being busy before
    // its number is typed over or read.
    ASSERT_TRUE(AttendiFinche([&] { return num->tc()->currentWidget() == num->tiAddEdit() &&
                                           !num->ViewNumerazionePerRicevuta()->Occupato(); }));
    num->ViewNumerazionePerRicevuta()->edtNextNumber()->setText(u"77"_s);
    num->sbtnAddEdit_SaveClick();
    ASSERT_TRUE(AttendiFinche([&] { return num->tc()->currentWidget() == num->tiList(); }));
    num->sbtnToolbarTopListCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !num->isVisible(); }));
    f->Internal_EseguiComandoDaMenu(14);
    ASSERT_TRUE(AttendiFinche([&] { return num->isVisible() && num->lv()->Count() == 4; }));
    num->lvItemClick(num->lv()->Item(3));
    ASSERT_TRUE(AttendiFinche([&] { return num->tc()->currentWidget() == num->tiAddEdit() &&
                                           !num->ViewNumerazionePerRicevuta()->Occupato(); }));
    EXPECT_EQ(num->ViewNumerazionePerRicevuta()->edtNextNumber()->text(), u"77"_s);
    kit_test::SalvaPng(f.get(), u"main_numerazione_ricevute"_s);
    // The administrator too cannot set again a number already handed out (one day, the clock held).
    {
        TClock::SetFixedNow(TClock::Now());
        // The destructor releases the held clock. A failing ASSERT leaves the test at once, and
        // without this object the clock would stay fixed for the tests that run afterwards.
        const struct TOrologio {
            ~TOrologio() { TClock::SetFixedNow(0); }
        } orologio;
        const auto numerazione = TClientSideRepositoryFactory().CreateClientSideRepository()->GetTicketNumberingRepository();
        const auto letta = numerazione->Read();
        // The && keeps Write from being called when Read gave nothing back.
        ASSERT_TRUE(letta && numerazione->Write(letta.get()));
        // Hands out 77, the number saved through the screen above, so from here on 77 is used up.
        ASSERT_EQ(numerazione->GetNextNumber(), u"77"_s);
        // Saving 77 once more must be refused: the last number handed out is 77, and the new one
        // has to be greater.
        num->ViewNumerazionePerRicevuta()->edtNextNumber()->setText(u"77"_s);
        num->sbtnAddEdit_SaveClick();
        ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
        EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"\"Prossimo numero\" deve essere maggiore di 77,"_s))
            << FDialogo->Messaggi.last().toStdString();
        // A refused save keeps the edit tab open with the operator's entry.
        EXPECT_EQ(num->tc()->currentWidget(), num->tiAddEdit());
        // Emptied because the booking code section ends by expecting no message at all, and the
        // refusal just provoked would break that check.
        FDialogo->Messaggi.clear();
    }
    num->sbtnAddEdit_CancelClick();
    ASSERT_TRUE(AttendiFinche([&] { return num->tc()->currentWidget() == num->tiList(); }));
    num->sbtnToolbarTopListCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !num->isVisible(); }));

    // 75: the booking code, with a free text added in front of the default.
    f->Internal_EseguiComandoDaMenu(75);
    // Waits for the section cards and not just for the view, since they are what the reopening is
    // compared with.
    ASSERT_TRUE(AttendiFinche([&] { return Main_VisteImpostazioniPrenotazione_BookingCode(f.get()) &&
                                           !Main_VisteImpostazioniPrenotazione_BookingCode(f.get())->CardVisibili().isEmpty(); }));
    TFrame_BookingCodeDefinition* bc = Main_VisteImpostazioniPrenotazione_BookingCode(f.get());
    // The number of default sections is read, not assumed; the later checks are relative to it.
    const int n = bc->Model()->Sections()->Count();
    bc->sbtnAddSectionClick();
    ASSERT_EQ(bc->Model()->Sections()->Count(), n + 1);
    kit_test::SalvaPng(f.get(), u"main_codice"_s);
    bc->sbtnToolbarTop_SaveAndCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !bc->isVisible(); }));
    f->Internal_EseguiComandoDaMenu(75);
    // The added section survived the save if the reopened screen shows one card more than at the
    // start, for example 4 where there were 3.
    ASSERT_TRUE(AttendiFinche([&] { return bc->isVisible() && bc->CardVisibili().size() == n + 1; }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    bc->sbtnToolbarTop_CancelAndCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !bc->isVisible(); }));
    Chiudi(f);
}

}  // namespace Main_ImpostazioniPrenotazione_Test_detail
