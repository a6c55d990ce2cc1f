// The booking settings screens: quick buttons, booking code definition, numbering.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <unistd.h>

#include "../../core/Data/DbTestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/RESTClient/RESTClientTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "../../support/StradaBanco_TestSupport.h"
#include "Modelli/Scheda/AddBooking_PulsantiVeloci_Cfg_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Impostazioni/BookingCodeDefinition_SectionKind_ComboBoxController_Unit.h"
#include "UI/Impostazioni/Frame_AddReservation_Cfg_Unit.h"
#include "UI/Impostazioni/Frame_BookingCodeDefinition_SectionItem_Unit.h"
#include "UI/Impostazioni/Frame_BookingCodeDefinition_Unit.h"
#include "UI/Impostazioni/Frame_NumerazioneFiscale_List_Unit.h"
#include "UI/Impostazioni/Frame_Numeration_Edit_BookingCodeSerialNumber_Unit.h"
#include "UI/Impostazioni/Frame_PacchettoSelezioneVeloce_Cfg_Unit.h"
#include "UI/Impostazioni/Frame_StampaRicevuta_Numerazione_Cfg_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Data/TClientRepositoryService_TicketNumbering_Unit.h"
#include "Modelli/Prenotazione/TBookingCodeDefinition_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"

using namespace Qt::StringLiterals;

namespace ImpostazioniPrenotazione_Test_detail {

using kit_test::AttendiFinche;

// Drives the booking settings screens through their own click handlers and compares three things:
// what the widgets show, what the model holds and what reaches the stored files. The base fixture
// supplies the booking data, and this one installs a scripted dialog service that collects
// messages in FDialogo instead of opening windows. Screens are shown, taken through their entry
// calls and then awaited with AttendiFinche, since page changes and reads finish later. Tests
// clear Messaggi before an action whose message they await, because an older one would end the
// wait at once.
class ImpostazioniPrenotazione : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        // The dialog service is installed globally, so it is taken out here and the next test
        // doesn't inherit this script.
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

// Headings count as rows too, so the index of a text in this list is the index to pass to Item().
QStringList Righe(TQBX_ListView* a_lv) {
    QStringList r;
    for (int i = 0; i < a_lv->Count(); ++i) r << a_lv->Item(i)->Text();
    return r;
}

// ---------------------------------------------------------------------------------------------
// Quick buttons

TEST_F(ImpostazioniPrenotazione, QuickButtonsOfTheOnlyBeachAreChosenSavedAndListed) {
    TFrame_AddReservation_Cfg f;
    f.resize(480, 720);
    f.show();
    f.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    // The two entry calls go in this order, as when a screen slides in: prepare first, then the
    // end of the animation. The list is read only after both.
    f.AnimazioneDiAperturaTerminata();
    EXPECT_EQ(Righe(f.ViewListViewPages()->lv()), (QStringList{QString(), u"Pulsanti veloci Pacchetti"_s}));
    kit_test::SalvaPng(&f, u"cfg_pagine"_s);
    f.ShowPage(1);
    ASSERT_TRUE(AttendiFinche([&] { return f.tc()->currentWidget() == f.tiDetail(); }));
    TFrame_PacchettoSelezioneVeloce_Cfg* p = f.ViewPacchettoSelezioneVeloce();
    ASSERT_TRUE(p);
    // One beach: chosen at entry, three unused buttons, the file not written yet.
    EXPECT_EQ(p->SpiaggiaId(), u"{S1}"_s);
    EXPECT_EQ(Righe(p->lv()), (QStringList{u"Pulsante 1:   NON USATO"_s, u"Pulsante 2:   NON USATO"_s,
                                           u"Pulsante 3:   NON USATO"_s}));
    // Showing the default buttons must not create the file; it appears only after a save.
    EXPECT_FALSE(TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::FileExists());
    kit_test::SalvaPng(p, u"cfg_pulsanti_elenco"_s);

    p->lvItemClick(p->lv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiDetail(); }));
    EXPECT_EQ(p->lblToolbarDetail()->text(), u"Pulsante 1"_s);
    p->SpeedButton3Click();  // "Salva" of the chooser with nothing tapped: nothing
    p->SpeedButton2Click();
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiSelezionaPacchetto(); }));
    EXPECT_EQ(Righe(p->lvPacchetti()), QStringList{u"Standard"_s});
    kit_test::SalvaPng(p, u"cfg_pulsanti_scelta"_s);
    // Tapping a package only marks it. SpeedButton3Click confirms the choice and brings the detail
    // page back.
    p->PacchettoToccato(u"{PK}"_s);
    p->SpeedButton3Click();
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiDetail(); }));
    EXPECT_EQ(p->lblPacchetto()->text(), u"Standard"_s);
    // With no text of its own the button preview shows the package name, "Standard"; typed text
    // takes its place, here "Giornata".
    EXPECT_EQ(p->txtPacchettoRapido1()->text(), u"Standard"_s);
    p->edtDisplayText()->setText(u"Giornata"_s);
    // The typing handler is called by hand after setText, so the preview is refreshed before the
    // next check.
    p->edtDisplayTextTyping();
    EXPECT_EQ(p->txtPacchettoRapido1()->text(), u"Giornata"_s);
    kit_test::SalvaPng(p, u"cfg_pulsanti_dettaglio"_s);
    p->SpeedButton1Click();
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiList(); }));
    EXPECT_EQ(Righe(p->lv()).first(), u"Pulsante 1:   Giornata"_s);
    // Read again from disk through the factory, so the checks below concern the file and not the
    // screen's memory.
    auto letto = TAddBooking_PulsantiVeloci_Cfg_Factory::LoadFromFile_or_Default();
    ASSERT_TRUE(letto->PacketCfg()->FindList(u"{S1}"_s));
    // The beach's list is saved whole: one button has a package, and the two unused ones still
    // count, making 3.
    EXPECT_EQ(letto->PacketCfg()->FindList(u"{S1}"_s)->Count(), 3);
    EXPECT_EQ(letto->PacketCfg()->FindList(u"{S1}"_s)->ToArray()[0]->PacchettoId, u"{PK}"_s);

    // A write that fails keeps the detail page open and says why.
    const QString path = TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::FilePathAndName();
    const QString cartella = QFileInfo(path).path();
    // The good content is kept so that the file can be put back after the forced failure.
    const QByteArray prima = TTempDocumentsFolder::ReadFile(path);
    // The file has to go first: mkpath can't create a folder where a file stands, and with the
    // folder read-only a missing file can't be created.
    ASSERT_TRUE(QFile::remove(path));
    // Root ignores permission bits, so a read-only folder would not stop the write. In that case a
    // non-empty folder takes the file's path; for other users the parent folder loses its write
    // permission.
    if (geteuid() == 0)
        ASSERT_TRUE(QDir().mkpath(path + u"/x"_s));
    else
        ASSERT_TRUE(QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    p->lvItemClick(p->lv()->Item(1));
    ASSERT_TRUE(AttendiFinche([&] { return p->tc()->currentWidget() == p->tiDetail(); }));
    p->edtDisplayText()->setText(u"Due"_s);
    p->SpeedButton1Click();
    // A page that must stay put gives no condition to wait for, so a fixed pause leaves time for a
    // wrong page change to show.
    kit_test::Attendi(300);
    EXPECT_EQ(p->tc()->currentWidget(), p->tiDetail());
    EXPECT_TRUE(p->txtErroreScrittura()->isVisible());
    EXPECT_TRUE(p->txtErroreScrittura()->text().contains(u"fast_buttons_cfg.json"_s)) << p->txtErroreScrittura()->text().toStdString();
    kit_test::SalvaPng(p, u"cfg_pulsanti_errore_scrittura"_s);
    // Write permission returns before anything else, as the restore below needs it.
    // removeRecursively clears the folder made for root and has nothing to do in the other case.
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir(path).removeRecursively();
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, prima));
    // Called while the frame is still alive, just before it goes out of scope. The other frames
    // opened through their entry calls end the same way.
    f.PrimaDiChiamareFree();
}

TEST_F(ImpostazioniPrenotazione, AQuickButtonsFileThatDoesNotReadIsSaidAndKeptAside) {
    const QString path = TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::FilePathAndName();
    // This is valid JSON, but the position is written as 3.0 and the reader refuses it. The notice
    // must quote that value, so the operator can find it in the file.
    const QByteArray rotto = R"({"add_booking_fast_cfg":{"add_booking_fast_packets_cfg":{"items":[{"beach_id":"{S1}","buttons":[{"package_id":"{PK}","position":3.0}]}]},"add_booking_fast_prices_cfg":{"items":[]}}})";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, rotto));
    TFrame_PacchettoSelezioneVeloce_Cfg p;
    p.resize(480, 720);
    p.show();
    p.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    p.AnimazioneDiAperturaTerminata();
    EXPECT_TRUE(p.txtErroreLettura()->isVisible());
    EXPECT_TRUE(p.txtErroreLettura()->text().contains(u"3.0"_s)) << p.txtErroreLettura()->text().toStdString();
    kit_test::SalvaPng(&p, u"cfg_pulsanti_errore_lettura"_s);
    p.lvItemClick(p.lv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return p.tc()->currentWidget() == p.tiDetail(); }));
    p.SpeedButton1Click();
    // The backup is compared byte for byte right after the click, with no wait, so the copy has to
    // be complete when the save handler returns.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::BackupFilePathAndName()), rotto);
    // A successful save replaces the unreadable file, so the notice has no more reason to stay.
    EXPECT_FALSE(p.txtErroreLettura()->isVisible());
    p.PrimaDiChiamareFree();
}

// ---------------------------------------------------------------------------------------------
// Booking code definition

class BookingCode : public ImpostazioniPrenotazione {
protected:
    void SetUp() override {
        ImpostazioniPrenotazione::SetUp();
        // The database manager starts before the editor is created and runs its entry calls.
        FDb.StartManager();
        FEditor = std::make_unique<TFrame_BookingCodeDefinition>();
        FEditor->resize(548, 732);
        FEditor->show();
        FEditor->Animation_In_Start();
        FEditor->Animation_In_End();
        // Tests index CardVisibili() straight away, so setup ends only once there are cards. If
        // this assertion fails, gtest skips the test body but still runs TearDown.
        ASSERT_TRUE(AttendiFinche([&] { return !FEditor->CardVisibili().isEmpty(); }));
    }
    void TearDown() override {
        // The editor is closed and destroyed while the dialog service and the database are still
        // there; the base TearDown removes the service, and FDb lives until the fixture itself is
        // destroyed.
        FEditor->PrimaDiChiamareFree();
        FEditor.reset();
        ImpostazioniPrenotazione::TearDown();
    }
    // Runs a card's command and waits for the editor to take it.
    void Comando(const std::function<void()>& a_f) {
        // Callers look up the card inside the function they pass, so each command acts on the
        // cards shown at that moment, even after a move or a deletion.
        a_f();
        // The pause is fixed because some commands rightly change nothing, such as shortening a
        // length already at its minimum, and then there is no change to wait for.
        kit_test::Attendi(400);  // the card's 100 ms timer, with room for a loaded machine
    }
    // Reads the section kinds from the model in order, so a check on Tipi() covers what would be
    // saved and not just what the cards display.
    QList<TBookingCode_Section> Tipi() const {
        QList<TBookingCode_Section> r;
        for (const TBookingCode_SectionItem* s : FEditor->Model()->Sections()->ToArray()) r << s->Section;
        return r;
    }
    db_test::TDbFixture FDb;
    std::unique_ptr<TFrame_BookingCodeDefinition> FEditor;
};

TEST_F(BookingCode, TheDefaultOpensDeletingEverySectionShowsErroreAndTheSaveIsRefused) {
    using S = TBookingCode_Section;
    EXPECT_EQ(Tipi(), (QList<S>{S::bcs_Text, S::bcs_Year, S::bcs_Text, S::bcs_SequentialNumber, S::bcs_Text, S::bcs_DeviceCode}));
    EXPECT_EQ(FEditor->CardVisibili().size(), 6);
    kit_test::SalvaPng(FEditor.get(), u"codice_predefinito"_s);
    // Moving the first up changes nothing; deleting renumbers.
    EXPECT_FALSE(FEditor->CardVisibili()[0]->sbtnUp()->isEnabled());
    EXPECT_TRUE(FEditor->CardVisibili()[0]->sbtnDown()->isEnabled());
    Comando([&] { FEditor->CardVisibili()[0]->sbtnDownClick(); });
    // Moving the first card down swaps it with its neighbour: Text, Year becomes Year, Text. Only
    // the first two are compared, as the rest must not move.
    EXPECT_EQ(Tipi().mid(0, 2), (QList<S>{S::bcs_Year, S::bcs_Text}));
    while (!FEditor->CardVisibili().isEmpty()) Comando([&] { FEditor->CardVisibili().last()->sbtnDeleteClick(); });
    EXPECT_EQ(FEditor->Model()->Sections()->Count(), 0);
    // With no sections there is no code to build, so the sample reads "Errore" and its refresh
    // button is hidden.
    EXPECT_EQ(FEditor->txtCodeDemo()->text(), u"Errore"_s);
    EXPECT_FALSE(FEditor->sbtnRefreshDemoCode()->isVisible());
    kit_test::SalvaPng(FEditor.get(), u"codice_vuoto"_s);
    // The stored definition is taken as JSON text, so one string comparison after the refused save
    // shows whether anything in it changed.
    const QString prima = TBookingCodeDefinition_JSONWriter::WriteToString_Static(
        TBookingCodeDefinition_RepositoryEmbedded().BookingCodeDefinition_Read().get());
    FEditor->sbtnMenu_SaveClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_EQ(FDialogo->Messaggi.last(),
              u"Il codice deve contenere almeno una sezione di tipo numero progressivo o codice casuale."_s);
    EXPECT_EQ(FEditor->Model()->Sections()->Count(), 0);  // the edits stay
    EXPECT_EQ(TBookingCodeDefinition_JSONWriter::WriteToString_Static(
                  TBookingCodeDefinition_RepositoryEmbedded().BookingCodeDefinition_Read().get()),
              prima);
    // A free text alone cannot tell bookings apart either.
    Comando([&] { FEditor->sbtnAddSectionClick(); });
    // What a new section is depends on those already there: the first added to an empty list is a
    // sequential number of length 6, and the next one is free text, because a second sequential
    // number isn't allowed.
    EXPECT_EQ(Tipi(), QList<S>{S::bcs_SequentialNumber});
    EXPECT_EQ(FEditor->Model()->Sections()->ToArray()[0]->Length, 6);
    Comando([&] { FEditor->sbtnAddSectionClick(); });
    EXPECT_EQ(Tipi(), (QList<S>{S::bcs_SequentialNumber, S::bcs_Text}));
    Comando([&] { FEditor->CardVisibili()[0]->sbtnDeleteClick(); });
    EXPECT_EQ(Tipi(), QList<S>{S::bcs_Text});
    // The text was at position 2; once the section before it is deleted it must be renumbered to
    // 1, so that positions have no gap.
    EXPECT_EQ(FEditor->Model()->Sections()->ToArray()[0]->Position, 1);
    FDialogo->Messaggi.clear();
    // Save and close must go through the same check as plain save. The list was cleared just
    // before, so the message awaited can only come from this click.
    FEditor->sbtnMenu_SaveAndCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Il codice deve contenere"_s));
}

// A stored format that does not read: the screen says so with the file and its kept copy, shows
// the default, and a save replaces the file and takes the notice away.
TEST_F(BookingCode, ADamagedStoredFormatIsShownWithItsFileUntilANewOneIsSaved) {
    EXPECT_FALSE(FEditor->txtDamage()->isVisible());
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(true);
    // The text stops in the middle of a key, so it can't be parsed as JSON at all.
    const QByteArray cut = "{\"bookingCodeDefinition\":{\"id\":\"{X}\",\"sections\":[{\"position\":1,\"sectionKi";
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(file, cut));
    // The file was changed behind an editor already open, so the entry calls are repeated to make
    // it read the store again.
    FEditor->Animation_In_Start();
    FEditor->Animation_In_End();
    ASSERT_TRUE(AttendiFinche([&] { return FEditor->txtDamage()->isVisible(); }));
    EXPECT_TRUE(FEditor->txtDamage()->text().contains(file)) << FEditor->txtDamage()->text().toStdString();
    EXPECT_TRUE(FEditor->txtDamage()->text().contains(file + u".bak"_s));
    EXPECT_EQ(FEditor->CardVisibili().size(), 6);  // the default on show
    kit_test::SalvaPng(FEditor.get(), u"codice_danneggiato"_s);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(file), cut);  // nothing written yet
    FEditor->sbtnMenu_SaveClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FEditor->txtDamage()->isVisible(); }));
    // A non-null result means that the file written by the save can be read again.
    EXPECT_TRUE(TBookingCodeDefinition_RepositoryEmbedded().BookingCodeDefinition_Read());
    // The backup must still hold the damaged bytes after the save; overwriting it with the new
    // definition would lose the only copy of the old content.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(file + u".bak"_s), cut);
}

TEST_F(BookingCode, AUniqueKindIsRefusedLengthsStayInRangeAndTheSavedDefinitionReadsBack) {
    using S = TBookingCode_Section;
    while (!FEditor->CardVisibili().isEmpty()) Comando([&] { FEditor->CardVisibili().last()->sbtnDeleteClick(); });
    Comando([&] { FEditor->sbtnAddSectionClick(); });
    Comando([&] { FEditor->sbtnAddSectionClick(); });
    // Two sections were added to an empty list, so index 1 is the free text and index 0 the
    // sequential number.
    TFrame_BookingCodeDefinition_SectionItem* testo = FEditor->CardVisibili()[1];
    // A second progressive number is refused and the combo goes back to free text.
    testo->TipoScelto(S::bcs_SequentialNumber);
    // The refusal is checked with no wait, because the message comes within the call itself. The
    // combo is put back later, hence the pause before it is read.
    ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
    EXPECT_EQ(FDialogo->Messaggi.last(),
              u"Una sezione di tipo \"Numero progressivo\" è già presente.\nE' ammessa solo una sezione di tale tipo."_s);
    kit_test::Attendi(400);
    TBookingCode_Section mostrato{};
    // The selection comes back through the argument, so the result is asserted before mostrato is
    // compared.
    ASSERT_TRUE(testo->KindController()->ComboBoxOspiteTipo_LeggiSelezionato(mostrato));
    EXPECT_EQ(mostrato, S::bcs_Text);
    EXPECT_EQ(Tipi(), (QList<S>{S::bcs_SequentialNumber, S::bcs_Text}));
    // A ";" and a double quote never reach the model.
    testo->edtText()->setText(u"LI;DO\"-"_s);
    testo->edtTextChangeTracking();
    // "LI;DO\"-" has seven characters; the two forbidden ones are dropped and the other five keep
    // their order.
    EXPECT_EQ(FEditor->Model()->Sections()->ToArray()[1]->Text, u"LIDO-"_s);
    // Lengths stay within 6 and 12.
    TFrame_BookingCodeDefinition_SectionItem* numero = FEditor->CardVisibili()[0];
    EXPECT_FALSE(numero->sbtnLength_Dec()->isEnabled());
    // The handler is called although its button is disabled, so the limit must hold in the handler
    // too and not just in the button's state.
    Comando([&] { numero->sbtnLength_DecClick(); });
    EXPECT_EQ(FEditor->Model()->Sections()->ToArray()[0]->Length, 6);
    // Eight steps from 6 would give 14; the length stops at 12 after the sixth, and the last two
    // must do nothing.
    for (int i = 0; i < 8; ++i) Comando([&] { numero->sbtnLength_IncClick(); });
    EXPECT_EQ(FEditor->Model()->Sections()->ToArray()[0]->Length, 12);
    EXPECT_FALSE(numero->sbtnLength_Inc()->isEnabled());
    EXPECT_EQ(numero->txtLength()->text(), u"12 cifre"_s);
    // Six steps bring 12 back to 6, the length that the sample codes below rely on.
    for (int i = 0; i < 6; ++i) Comando([&] { numero->sbtnLength_DecClick(); });
    EXPECT_EQ(FEditor->Model()->Sections()->ToArray()[0]->Length, 6);
    // Moving the text up renumbers.
    Comando([&] { FEditor->CardVisibili()[1]->sbtnUpClick(); });
    EXPECT_EQ(Tipi(), (QList<S>{S::bcs_Text, S::bcs_SequentialNumber}));
    kit_test::SalvaPng(FEditor.get(), u"codice_modificato"_s);
    // The demo example counts 1, 2, 3.
    TBookingCodeRepositoryDemo::SerialNumber_Clear();
    FEditor->sbtnRefreshDemoCodeClick();
    // The free text comes first after the move, then the number padded with zeros to its length of
    // 6: "LIDO-" and 1 give "LIDO-000001".
    EXPECT_EQ(FEditor->txtCodeDemo()->text(), u"LIDO-000001"_s);
    FEditor->sbtnRefreshDemoCodeClick();
    EXPECT_EQ(FEditor->txtCodeDemo()->text(), u"LIDO-000002"_s);
    FEditor->sbtnRefreshDemoCodeClick();
    EXPECT_EQ(FEditor->txtCodeDemo()->text(), u"LIDO-000003"_s);
    // Saved, it reads back equal.
    EXPECT_EQ(FEditor->Salva(), QString());
    auto letta = TBookingCodeDefinition_RepositoryEmbedded().BookingCodeDefinition_Read();
    ASSERT_TRUE(letta);
    // The count is asserted first, since the loop below indexes both arrays up to 2.
    ASSERT_EQ(letta->Sections()->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(letta->Sections()->ToArray()[i]->IsEqual(FEditor->Model()->Sections()->ToArray()[i])) << i;
    // "Ripristina predefinito" and "Annulla e chiudi" leave the saved one as it is.
    bool chiuso = false;
    FEditor->FOnCloseProc = [&] { chiuso = true; };
    FEditor->sbtnMenu_DefaultClick();
    // The default has six sections and the saved definition two, so the two counts tell which one
    // is in the editor and which in the store.
    ASSERT_TRUE(AttendiFinche([&] { return FEditor->Model()->Sections()->Count() == 6; }));
    EXPECT_EQ(FEditor->Model()->Sections()->Count(), 6);
    FEditor->sbtnMenu_CancelAndCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return chiuso; }));
    // Still 2 after restoring the default and cancelling: the default was loaded into the editor
    // only and never written.
    EXPECT_EQ(TBookingCodeDefinition_RepositoryEmbedded().BookingCodeDefinition_Read()->Sections()->Count(), 2);
}

// ---------------------------------------------------------------------------------------------
// Numbering

TEST_F(ImpostazioniPrenotazione, TheReceiptNumberingIsCheckedAndSavedWithoutLeadingZeros) {
    TFrame_NumerazioneFiscale_List f;
    f.resize(480, 720);
    f.show();
    f.Animation_In_Start();
    f.Animation_In_End();
    EXPECT_EQ(Righe(f.lv()), (QStringList{u"Prenotazioni"_s, u"Numerazione prenotazioni"_s, u"Documenti"_s,
                                          u"Numerazione ricevute"_s}));
    kit_test::SalvaPng(&f, u"numerazione_elenco"_s);
    // Rows 0 and 2 are headings, so the receipt numbering is row 3.
    f.lvItemClick(f.lv()->Item(3));
    ASSERT_TRUE(AttendiFinche([&] { return f.tc()->currentWidget() == f.tiAddEdit(); }));
    TFrame_StampaRicevuta_Numerazione_Cfg* r = f.ViewNumerazionePerRicevuta();
    // The number is read in the background after the page opens, so the field is checked only when
    // the editor is no longer busy.
    ASSERT_TRUE(AttendiFinche([&] { return !r->Occupato(); }));
    EXPECT_EQ(r->edtNextNumber()->text(), u"1"_s);
    kit_test::SalvaPng(&f, u"numerazione_ricevute"_s);
    struct TCaso {
        QString Testo;
        QString Messaggio;
    };
    // Empty text and 2147483648, one above the largest 32-bit signed integer, don't read as a
    // number and share a message. 2147483647 does read but has its own limit, and 0 reads but
    // isn't positive.
    for (const TCaso& c : {TCaso{QString(), u"Controllare \"Prossimo numero\"."_s},
                           TCaso{u"2147483648"_s, u"Controllare \"Prossimo numero\"."_s},
                           // The counter could hand it out but not hold the one after it.
                           TCaso{u"2147483647"_s, u"\"Prossimo numero\" non può superare 2147483646."_s},
                           TCaso{u"0"_s, u"\"Prossimo numero\" deve essere un valore intero maggiore di 0."_s}}) {
        FDialogo->Messaggi.clear();
        r->edtNextNumber()->setText(c.Testo);
        f.sbtnAddEdit_SaveClick();
        // Exactly one message must be there as soon as the click returns, so these checks are made
        // before any background write.
        ASSERT_EQ(FDialogo->Messaggi.size(), 1) << c.Testo.toStdString();
        EXPECT_EQ(FDialogo->Messaggi.last(), c.Messaggio);
        EXPECT_EQ(f.tc()->currentWidget(), f.tiAddEdit());
    }
    r->edtPrefisso()->setText(u"R-"_s);
    // The field is parsed as a number, so "0042" is stored as 42 and the leading zeros are lost.
    r->edtNextNumber()->setText(u"0042"_s);
    FDialogo->Messaggi.clear();
    f.sbtnAddEdit_SaveClick();
    ASSERT_TRUE(AttendiFinche([&] { return f.tc()->currentWidget() == f.tiList(); }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    bool esiste = false;
    auto letta = TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(esiste);
    ASSERT_TRUE(letta);
    EXPECT_EQ(letta->ProssimoNumero, 42);
    EXPECT_EQ(letta->Prefisso, u"R-"_s);
    f.PrimaDiChiamareFree();
}

// Three receipts numbered today: in "Numerazione" the operator types a next number already
// handed out and presses "SALVA": refused with the last number handed out, nothing written, the
// editor stays. The repository refuses it, whoever is logged in. Opened again, the number after
// the last one is taken.
TEST_F(ImpostazioniPrenotazione, ANextNumberAlreadyHandedOutIsRefusedOnTheNumberingScreen) {
    using namespace strada_banco_test;
    // The test numbers receipts through the local repository, which shares its stored numbering
    // with the screen: the 44 shown later comes from these calls.
    TClientRepositoryService_TicketNumbering_Local repo;
    TStampaRicevuta_Numerazione start;
    start.Prefisso = u"R-"_s;
    start.ProssimoNumero = 41;
    ASSERT_TRUE(repo.Write(&start));
    // Starting at 41, three calls hand out 41, 42 and 43 and leave 44 as the next number.
    for (const QString& n : {u"R-41"_s, u"R-42"_s, u"R-43"_s}) ASSERT_EQ(repo.GetNextNumber(), n);
    const QString file = TStampaRicevuta_Numerazione_LocalFileHelper::FilePathAndName();
    // Taken after the three receipts, so it includes the advanced counter; a refused save must
    // leave these bytes as they are.
    const QByteArray before = TTempDocumentsFolder::ReadFile(file);

    TFrame_NumerazioneFiscale_List f;
    f.resize(480, 720);
    f.show();
    // Opens the editor from the list, and is used again after the cancel. It returns only when the
    // page is shown, the read has ended and Fermo() holds, so that later clicks meet a settled
    // screen.
    const auto apri = [&] {
        f.Animation_In_Start();
        f.Animation_In_End();
        ASSERT_TRUE(ClicRiga(f.lv(), 3));
        ASSERT_TRUE(Finche([&] {
            return f.tc()->currentWidget() == f.tiAddEdit() && !f.ViewNumerazionePerRicevuta()->Occupato() && Fermo();
        }));
    };
    const auto digita = [&](const QString& a_numero) {
        QLineEdit* e = f.ViewNumerazionePerRicevuta()->edtNextNumber();
        ASSERT_TRUE(Premi(e));
        // The field already shows a number; selecting it all makes the typed digits replace it
        // instead of being added to it.
        e->selectAll();
        QTest::keyClicks(e, a_numero);
        ASSERT_EQ(e->text(), a_numero);
    };
    apri();
    QAbstractButton* salva = Pulsante(&f, u"SALVA"_s);
    ASSERT_TRUE(salva);
    EXPECT_EQ(f.ViewNumerazionePerRicevuta()->edtNextNumber()->text(), u"44"_s);
    // 43 is the limit case, the last number handed out, and 7 lies well below it. Both must be
    // refused, as the next number has to be strictly greater than 43.
    for (const QString& numero : {u"43"_s, u"7"_s}) {
        SCOPED_TRACE(numero.toStdString());
        FDialogo->Messaggi.clear();
        digita(numero);
        ASSERT_TRUE(Premi(salva));
        // The button must be enabled again as well, or the next pass could press it while it still
        // ignores clicks.
        ASSERT_TRUE(Finche([&] { return !FDialogo->Messaggi.isEmpty() && salva->isEnabled(); }));
        // The expected text includes an exact date and time, so the receipts above have to be
        // numbered under a fixed clock.
        EXPECT_EQ(FDialogo->Messaggi.last(),
                  u"\"Prossimo numero\" deve essere maggiore di 43, l'ultimo numero già consegnato: l'ultima ricevuta numerata è "
                  u"\"R-43\" del 10/07/2024 10:30. Un numero più basso sarebbe stampato di nuovo."_s);
        EXPECT_EQ(f.tc()->currentWidget(), f.tiAddEdit());
        EXPECT_EQ(TTempDocumentsFolder::ReadFile(file), before);
    }
    kit_test::SalvaPng(&f, u"numerazione_ricevute_rifiutata"_s);
    ASSERT_TRUE(Premi(Pulsante(&f, u"Annulla"_s)));
    ASSERT_TRUE(Finche([&] { return f.tc()->currentWidget() == f.tiList() && Fermo(); }));

    apri();
    FDialogo->Messaggi.clear();
    digita(u"44"_s);
    ASSERT_TRUE(Premi(salva));
    ASSERT_TRUE(Finche([&] { return f.tc()->currentWidget() == f.tiList(); }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // Saving 44 doesn't use it up: the next receipt gets that very number, with the prefix
    // unchanged.
    EXPECT_EQ(repo.GetNextNumber(), u"R-44"_s);
    f.PrimaDiChiamareFree();
}

TEST_F(ImpostazioniPrenotazione, AnUnreachableServerIsSaidAndNothingWaitsOnTheMainThread) {
    QString err;
    // No server listens on this port. Saving the configuration before the frame loads sends its
    // read to the network, where it fails.
    const TDbLocationCfg cfg = restclient_test::LanCfg(calvexa_test::FakeLanServer::UnusedPort());
    ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, err)) << err.toStdString();
    TFrame_StampaRicevuta_Numerazione_Cfg r;
    r.show();
    r.Load();
    // Load() must return while the read is still running, so the frame is busy and its field
    // disabled at this point. A read done on the calling thread would already be over.
    EXPECT_TRUE(r.Occupato());
    EXPECT_FALSE(r.edtNextNumber()->isEnabled());
    ASSERT_TRUE(AttendiFinche([&] { return !r.Occupato(); }));
    ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
    EXPECT_EQ(FDialogo->Messaggi.last(), u"Errore: Non è possibile contattare il server."_s);
    // Nothing read, nothing written over.
    QString msg;
    // 5 is a valid number, so the refusal comes from the failed read alone: Save() returns false
    // and repeats that error in msg, as the stored numbering is unknown.
    r.edtNextNumber()->setText(u"5"_s);
    EXPECT_FALSE(r.Save(msg, {}));
    EXPECT_EQ(msg, u"Errore: Non è possibile contattare il server."_s);
}

TEST_F(ImpostazioniPrenotazione, TheSerialNumberEditorShowsOnlyANumberItRead) {
    // No database: the read fails, the edit stays empty and disabled, the reason is shown.
    TFrame_Numeration_Edit_BookingCodeSerialNumber s;
    s.resize(465, 529);
    s.show();
    s.Animation_In_Start();
    s.Animation_In_End();
    ASSERT_TRUE(AttendiFinche([&] { return !s.Occupato(); }));
    EXPECT_TRUE(s.edtSerialNumber()->text().isEmpty());
    EXPECT_FALSE(s.edtSerialNumber()->isEnabled());
    EXPECT_FALSE(s.sbtnSave()->isEnabled());
    // Refresh stays enabled when the others don't, because it is the way to try the read again.
    EXPECT_TRUE(s.sbtnRefresh()->isEnabled());
    ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Si è verificato un errore durante la lettura del numero seriale.\n\n"_s));
    // The fixed opening, with its two line breaks, is 66 characters long, so a size above 70 means
    // that an actual reason follows it.
    EXPECT_GT(FDialogo->Messaggi.last().size(), 70);
    kit_test::SalvaPng(&s, u"numero_seriale_errore"_s);

    // With the database: the number is read; 12 digits are refused by the local counter.
    db_test::TDbFixture db;
    db.StartManager();
    FDialogo->Messaggi.clear();
    s.sbtnRefreshClick();
    // Not being busy isn't enough, since that also holds after a failed read; the text must be
    // filled too.
    ASSERT_TRUE(AttendiFinche([&] { return !s.Occupato() && !s.edtSerialNumber()->text().isEmpty(); }));
    EXPECT_EQ(s.edtSerialNumber()->text(), u"1"_s);
    EXPECT_TRUE(s.sbtnSave()->isEnabled());
    kit_test::SalvaPng(&s, u"numero_seriale"_s);
    bool chiuso = false;
    // The callback says whether the editor closed after saving, so chiuso becomes true only for a
    // close with a save.
    s.FOnCloseProc = [&](bool a_salvato) { chiuso = a_salvato; };
    s.edtSerialNumber()->setText(u"123456789012"_s);
    s.sbtnToolbarTop_SaveAndCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    // The reason here comes from the attempt to store the number, while the 0 tried next is
    // refused with the field's own message.
    EXPECT_EQ(FDialogo->Messaggi.last(), u"Non è possibile salvare.\n\nErrore: Registrazione non riuscita."_s);
    EXPECT_FALSE(chiuso);
    s.edtSerialNumber()->setText(u"0"_s);
    FDialogo->Messaggi.clear();
    s.sbtnToolbarTop_SaveAndCloseClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_EQ(FDialogo->Messaggi.last(), u"Non è possibile salvare.\n\n\"Numero seriale\" deve essere un valore intero maggiore di 0."_s);
    s.edtSerialNumber()->setText(u"500"_s);
    s.sbtnToolbarTop_SaveAndCloseClick();
    // The two refused values left the editor open; 500 is accepted, and only then does the
    // callback report a saved close.
    ASSERT_TRUE(AttendiFinche([&] { return chiuso; }));
    QString e;
    // The number is read through a repository of its own and not from the editor, which proves
    // that 500 was stored.
    EXPECT_EQ(TBookingCode_RepositoryEmbedded().BookingCode_SerialNumber_Peek(e), 500);
    s.PrimaDiChiamareFree();
}

}  // namespace ImpostazioniPrenotazione_Test_detail
