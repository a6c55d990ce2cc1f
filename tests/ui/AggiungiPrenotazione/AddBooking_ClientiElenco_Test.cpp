// The wizard's customer list, customer step and guests step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <atomic>
#include <mutex>
#include <thread>

#include "../../core/CacheDeiDatiSulServer/ImportedPrevSeason_TestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/RESTClient/RESTClientTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/AggiungiPrenotazione/AggiungiPrenotazione_PassiCliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AddBooking_ClientiElenco_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_NumPersone_Unit.h"
#include "App/AddBooking_PrevSeason_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "FakeLanServer.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "TestZipBytes.h"
#include "CacheDeiDatiSulServer/ImportPrevServerVersionLocalJSONFileNames_Unit.h"
#include "UI/Importa_DaV2019_AV2020/Frame_ImportedBooking_ListView_Unit.h"
#include "UI/Impostazioni/Impostazioni_Pagine_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/TComboBoxController_NumeroIntero_Unit.h"
#include "UI/Kit/TComboBoxController_OspiteTipo_Unit.h"
#include "UI/Kit/TPulsanteFlagController_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Data/Prenotazioni_Repository_Model_SelectFilter_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBooking_ClientiElenco_Test_detail {

using namespace prenotazione_test;
using kit_test::AttendiFinche;
using calvexa_test::FakeLanServer;

// A reader that counts its calls, and may hold the read until it is let go.
struct TLettoreFinto {
    // Atomic because the frame runs the read off the test's thread: a held read can loop while the
    // test goes on checking these three values.
    std::atomic<int> Letture{0};
    // Polled inside the read every 5 ms. Set it before the search starts, and clear it before the
    // test ends, or the reading thread never leaves its loop.
    std::atomic<bool> Trattieni{false};
    // Turns true just before the result is handed back, so it proves that the read was let go, not
    // that the frame has already dealt with the result.
    std::atomic<bool> Finito{false};

    // The returned function keeps a pointer to this object, so the object must outlive the frame
    // and a read still under way. The tests declare it before the frame, which makes it the later
    // of the two to be destroyed.
    TFrame_AddBooking_ClientiElenco::TReader Reader() {
        return [this](const std::shared_ptr<IRepository_Prenotazioni_Select_Args>& a_args) {
            ++Letture;
            while (Trattieni.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            auto list = std::make_unique<TElencoDi_Prenotazione>();
            // Name and phone are written twice, in the booking's guest fields and in its customer
            // record, so a test gets the same text whichever of the two the frame reads. The
            // couple type gives the "Coppia" that the rows show after the name.
            auto add = [&](const QString& a_id, const QString& a_nome, const QString& a_tel) {
                auto b = Prenotazione(D(7, 10), D(7, 12));
                b->Id = a_id;
                b->OspiteNome = a_nome;
                b->SetOspiteTelefono(a_tel);
                b->OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Coppia;
                b->OspiteFlag = 2;
                b->ClienteNellaPO()->NomeVisualizzato = a_nome;
                b->ClienteNellaPO()->Telefono = a_tel;
                b->ClienteNellaPO()->Email = u"m@example.it"_s;
                b->ClienteNellaPO()->IndirizzoR1 = u"Via Roma 1"_s;
                list->Add(std::move(b));
            };
            add(u"{R}"_s, u"Rossi Mario"_s, u"333 1"_s);
            add(u"{B}"_s, u"Bianchi Anna"_s, u"333 2"_s);
            // A booking with neither name nor phone. The searches below expect two rows out of
            // these three bookings, so this one must be left out of the list.
            add(u"{N}"_s, QString(), QString());
            Finito = true;
            return std::make_unique<TRepository_Prenotazioni_Select_Result>(a_args, std::move(list));
        };
    }
};

// Gives the tests a scripted dialog in place of real message boxes: what the frame says is
// collected in Messaggi, what it asks in Domande, and Risposta is the answer given. No test has to
// stop for an operator.
class ElencoClienti : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        // The dialog service is shared by the whole process, so the scripted dialog is taken out
        // here, before the base fixture goes down, and does not leak into the next test.
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    // Opens the list as the wizard would, but runs the opening by hand: prepare, then finished,
    // with no animation to wait for. Server mode is off at first; a test that needs the import
    // sets its own function afterwards. Opening alone loads no rows, a search is needed.
    std::unique_ptr<TFrame_AddBooking_ClientiElenco> Apri(TLettoreFinto& a_l) {
        auto f = std::make_unique<TFrame_AddBooking_ClientiElenco>(nullptr, a_l.Reader());
        f->resize(480, 720);
        f->SetServerModeProc([] { return false; });
        f->show();
        f->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        f->AnimazioneDiAperturaTerminata();
        return f;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

// The row texts in the order shown, so that one comparison checks content, number and sorting
// together.
QStringList Righe(TQBX_ListView* a_lv) {
    QStringList r;
    for (int i = 0; i < a_lv->Count(); ++i) r << a_lv->Item(i)->Text();
    return r;
}

// Runs three searches over one read: an empty text, "ros", then the cleared text. The reader
// delivers Rossi before Bianchi and the list shows Bianchi first, so the order comes from the
// frame and not from the reader.
TEST_F(ElencoClienti, TheFirstSearchReadsOnceLaterOnesOnlyFilterAndSeleziona) {
    TLettoreFinto lettore;
    auto f = Apri(lettore);
    EXPECT_EQ(f->lv()->Count(), 0);  // nothing until a search
    f->edtCercaReturn();
    // Rows arrive after the call has returned, hence the wait. It is an assertion because the
    // steps below take rows by index and need both of them to be there.
    ASSERT_TRUE(AttendiFinche([&] { return f->lv()->Count() == 2; }));
    EXPECT_EQ(Righe(f->lv()), (QStringList{u"Bianchi Anna  |  Coppia"_s, u"Rossi Mario  |  Coppia"_s}));
    kit_test::SalvaPng(f.get(), u"elenco_clienti"_s);
    // The match ignores case: "ros" finds "Rossi Mario" and drops "Bianchi Anna", so two rows
    // become one.
    f->edtCerca()->setText(u"ros"_s);
    f->edtCercaReturn();
    ASSERT_TRUE(AttendiFinche([&] { return f->lv()->Count() == 1; }));
    EXPECT_EQ(Righe(f->lv()), QStringList{u"Rossi Mario  |  Coppia"_s});
    f->ClearEditButton_CercaClick();
    ASSERT_TRUE(AttendiFinche([&] { return f->lv()->Count() == 2; }));
    // Still one after the three searches: the later two worked on the bookings already in memory.
    EXPECT_EQ(lettore.Letture.load(), 1);
    EXPECT_FALSE(f->sbtnSelectBooking_CopySelected()->isEnabled());
    // Row 1 is Rossi, the second name in alphabetical order. Until a row is tapped there is no
    // guest to copy, which is why the copy button was disabled just above.
    f->lvItemClick(f->lv()->Item(1));
    EXPECT_TRUE(f->sbtnSelectBooking_CopySelected()->isEnabled());
    EXPECT_TRUE(f->txtSelectedClient()->text().startsWith(u"Rossi Mario\n333 1"_s));
    kit_test::SalvaPng(f.get(), u"elenco_clienti_scelto"_s);
    QString scelto;
    bool chiuso = false;
    // Keeps the id and not the pointer, so the check below does not depend on how long the frame
    // keeps the booking alive.
    f->FOnRigaPO_Click = [&](TPrenotazione* a_po) { scelto = a_po->Id; };
    f->FOnCloseProc = [&] { chiuso = true; };
    f->sbtnSelectBooking_CopySelectedClick();
    EXPECT_EQ(scelto, u"{R}"_s);
    // The chosen booking is reported during the click, while the close callback may come later, so
    // only the second is waited for.
    ASSERT_TRUE(AttendiFinche([&] { return chiuso; }));
    // Last call on the frame, made while the reader and the variables captured by its callbacks
    // still exist.
    f->PrimaDiChiamareFree();
}

// Holds the read in the middle, closes the frame and only then lets the read end. The close has to
// work without the reading thread, and the three bookings that arrive late must not fill the list.
TEST_F(ElencoClienti, ACloseDuringAReadReturnsAtOnceAndTheLateResultChangesNothing) {
    TLettoreFinto lettore;
    // Set before the frame exists, so that the first read cannot slip through before it is held.
    lettore.Trattieni = true;
    auto f = Apri(lettore);
    f->sbtnAggiornaClick();
    // A count of 1 means that the read has entered its loop or is about to; from here on the frame
    // is surely waiting for it.
    ASSERT_TRUE(AttendiFinche([&] { return lettore.Letture.load() == 1; }));
    EXPECT_TRUE(f->RicercaInCorso());
    EXPECT_TRUE(f->rWait()->isVisible());
    kit_test::SalvaPng(f.get(), u"elenco_clienti_attesa"_s);
    bool chiuso = false;
    f->FOnCloseProc = [&] { chiuso = true; };
    f->Close();
    EXPECT_FALSE(lettore.Finito.load());  // the read is still held: the close did not wait for it
    ASSERT_TRUE(AttendiFinche([&] { return chiuso; }));
    lettore.Trattieni = false;
    ASSERT_TRUE(AttendiFinche([&] { return lettore.Finito.load(); }));
    // Finito comes before the result is delivered, and a result that is ignored gives no signal.
    // The pause leaves a late delivery time to show itself before the list is checked.
    kit_test::Attendi(100);
    EXPECT_EQ(f->lv()->Count(), 0);
    EXPECT_FALSE(f->rWait()->isVisible());
    f->PrimaDiChiamareFree();
}

// An executor of the server import that answers as it is told.
struct TEsecutoreFinto : IPrevVersionData_Executor {
    // Result of the first request. When false, CheckExists also fills the message, so the frame
    // has a reason to show.
    bool RichiestaOk = true;
    bool Esistono = true;
    bool LetturaOk = true;
    // Throws before the outputs are written, so with this set the other three switches have no
    // effect.
    bool Solleva = false;
    bool CheckExists(bool& a_exists, int32_t& a_year, QString& a_msg) override {
        if (Solleva) throw Exception(u"Connessione rifiutata"_s);
        a_exists = Esistono;
        // Must be the same year as the file names used in Read, because the answer announces the
        // data that Read then puts in the folder.
        a_year = 2023;
        if (!RichiestaOk) a_msg = u"Risposta non valida"_s;
        return RichiestaOk;
    }
    bool Read(QString& a_msg) override {
        if (!LetturaOk) {
            a_msg = u"Scrittura non riuscita"_s;
            return false;
        }
        // The server's data arrive in the local folder.
        return imported_test::ScriviFilePrecedenti(TImportPrevServerVersionLocalJSONFileNames(2023), false);
    }
};

// Takes the previous season page from "no file" through three failed imports to a good one, then
// picks a guest from the imported bookings. The steps build on each other: the final question
// appears only because the good import left a file behind.
TEST_F(ElencoClienti, ThePreviousSeasonPageStatesAndTheImportOutcomes) {
    TLettoreFinto lettore;
    auto f = Apri(lettore);
    f->ShowPage_PrevSeason();
    ASSERT_EQ(f->tc()->currentWidget(), f->tiStagionePrecedente());
    // Embedded data: no import button; no file yet.
    EXPECT_FALSE(f->sbtnPrevData_Download()->isVisible());
    EXPECT_EQ(f->PrevDataState(), TPrevData_State::pds_NotPresent);
    EXPECT_EQ(f->ViewPrevDataEmpty()->TxtTitle()->text(), u"Dati non disponibili"_s);
    kit_test::SalvaPng(f.get(), u"elenco_clienti_precedente"_s);

    // The rows below fill these fields by position: request, existence, read, raise. Changing the
    // order here changes the meaning of the table without an error from the compiler, since the
    // four are bools.
    struct TCaso {
        const char* Nome;
        bool RichiestaOk, Esistono, LetturaOk, Solleva;
        TPrevData_State Stato;
        QString InizioMessaggio;
    };
    // The success stays last. It writes real files, and once they are there a new import asks for
    // confirmation first, so a case placed after it would take another road.
    const QList<TCaso> casi = {
        {"read failed", true, true, false, false, TPrevData_State::pds_Task_Import_ERR,
         u"I dati della versione precedente devono essere importati. Riprovare."_s},
        {"request failed", false, false, false, false, TPrevData_State::pds_Task_Import_ERR, u"Si è verificato un errore. Riprovare."_s},
        {"request raised", false, false, false, true, TPrevData_State::pds_Task_Import_ERR, u"Si è verificato un errore. Riprovare."_s},
        {"read succeeded", true, true, true, false, TPrevData_State::pds_Present,
         u"I dati della versione precedente sono disponibili su questo dispositivo."_s},
    };
    f->SetServerModeProc([] { return true; });
    for (const TCaso& c : casi) {
        // The case is captured by value and a fresh executor is made at each request, so nothing
        // of an earlier case remains in it.
        f->SetExecutorFactory([c] {
            auto e = std::make_unique<TEsecutoreFinto>();
            e->RichiestaOk = c.RichiestaOk;
            e->Esistono = c.Esistono;
            e->LetturaOk = c.LetturaOk;
            e->Solleva = c.Solleva;
            return e;
        });
        // Without this the message of the case before would end the wait at once and the checks
        // would read the wrong text.
        FDialogo->Messaggi.clear();
        f->sbtnPrevData_DownloadClick();
        ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); })) << c.Nome;
        // Only the beginning is compared, because details can follow it, such as the text of the
        // exception checked below.
        EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(c.InizioMessaggio)) << c.Nome << " " << FDialogo->Messaggi.last().toStdString();
        EXPECT_EQ(f->PrevDataState(), c.Stato) << c.Nome;
        if (c.Solleva) {
            EXPECT_TRUE(FDialogo->Messaggi.last().contains(u"Connessione rifiutata"_s));
        }
    }
    // The imported bookings are listed; a tap picks the guest and shows the booking.
    ASSERT_NE(f->ViewLV(), nullptr);
    EXPECT_FALSE(f->ViewLV()->rFilter_Season()->isVisible());
    EXPECT_FALSE(f->ViewLV()->rFilters()->isVisible());
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewLV()->lv()->Count() == 1; }));
    // These rows have another form than the customer list: the name is followed by the numbers of
    // adults and children, not by the guest type.
    EXPECT_EQ(Righe(f->ViewLV()->lv()), QStringList{u"Rossi Mario, 2 adulti + 3 bambini"_s});
    kit_test::SalvaPng(f.get(), u"elenco_clienti_precedente_importati"_s);
    FDialogo->Messaggi.clear();
    f->ViewLV()->lvItemClick(f->ViewLV()->lv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Rossi Mario\n333 1\n"_s)) << FDialogo->Messaggi.last().toStdString();
    EXPECT_TRUE(f->txtSelectedClient()->text().startsWith(u"Rossi Mario\n333 1"_s)) << f->txtSelectedClient()->text().toStdString();
    EXPECT_TRUE(f->sbtnSelectBooking_CopySelected()->isEnabled());

    // The file is there now: a new import asks first; No changes nothing.
    FDialogo->Messaggi.clear();
    // The scripted operator answers No from here on.
    FDialogo->Risposta = false;
    f->sbtnPrevData_DownloadClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Domande.isEmpty(); }));
    // A refused import ends without a signal, so the test gives an unwanted message 100 ms to
    // appear before it checks that there is none.
    kit_test::Attendi(100);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
    EXPECT_EQ(f->PrevDataState(), TPrevData_State::pds_Present);
    f->PrimaDiChiamareFree();
}

// The import through the LAN server itself: the server says it holds the data of 2023 and sends
// them as an archive; the bookings it held are listed and one can be picked.
TEST_F(ElencoClienti, TheServerImportDownloadsTheEarlierBookingsAndListsThem) {
    FakeLanServer server;
    ASSERT_TRUE(server.Start());
    // The port is known only once the server has started, so this comes after Start. The
    // controller is built once, in the capture, and the installed function hands out that same one
    // at each call.
    TServerClientControllerAccess::Install(
        [c = restclient_test::LanController(server.Port(), restclient_test::TimeoutsFactory(1000, 1000, 2000))] { return c; });
    TBookingCode_ServerLink::SetDeviceAuthReader([](QString& a_id, QString& a_code) {
        a_id = u"{DEV-1}"_s;
        a_code = u"D1"_s;
        return true;
    });
    // The archive holds the bookings file the server wrote for 2023.
    const QString temp = FDocs.Season() + u"/da_server.json"_s;
    // The bookings are written by the program's own writer, so the archive holds the format that
    // the import has to read back.
    const auto list = imported_test::PrenotazioniPrecedenti();
    ASSERT_TRUE(TCalvexa_Prenotazione_JsonWriter::SalvaFileLocale(list.get(), temp));
    // The entry name carries the year that the check reply announces, 2023, and is the name looked
    // for in PrevDataCS after the import.
    const QByteArray zip = calvexa_test::ZipBytes({{"prenotazioni_2023.json", TTempDocumentsFolder::ReadFile(temp)}});
    // The source file is removed before the import, so that the bookings listed later can only
    // come from the archive.
    ASSERT_TRUE(QFile::remove(temp));
    server.SetHandler(u"previousVersion imported data check"_s, [](const FakeLanCall& c) {
        return FakeReply::Text(FakeLanServer::ResponseEnvelope(c, true, u"{\"prevDataCheck\":{\"state\":1,\"importedYear\":2023}}"_s));
    });
    // The archive is binary and the envelope is text, so it travels as base64, whose characters
    // all fit Latin-1. The handler keeps its own copy of the bytes.
    server.SetHandler(u"previousVersion imported data read"_s, [zip](const FakeLanCall& c) {
        return FakeReply::Text(FakeLanServer::ResponseEnvelope(c, true, QString::fromLatin1(zip.toBase64()), QString(), 1));
    });

    TLettoreFinto lettore;
    auto f = Apri(lettore);
    f->SetServerModeProc([] { return true; });
    f->ShowPage_PrevSeason();
    EXPECT_TRUE(f->sbtnPrevData_Download()->isVisible());
    f->sbtnPrevData_DownloadClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_EQ(FDialogo->Messaggi.last(), u"I dati della versione precedente sono disponibili su questo dispositivo."_s);
    EXPECT_EQ(f->PrevDataState(), TPrevData_State::pds_Present);
    EXPECT_TRUE(QFileInfo::exists(FDocs.Season() + u"/PrevDataCS/prenotazioni_2023.json"_s));
    // The view of the imported bookings may not exist yet when the message appears, so the wait
    // tests the pointer before it counts the rows.
    ASSERT_TRUE(AttendiFinche([&] { return f->ViewLV() && f->ViewLV()->lv()->Count() == 1; }));
    EXPECT_EQ(Righe(f->ViewLV()->lv()), QStringList{u"Rossi Mario, 2 adulti + 3 bambini"_s});
    kit_test::SalvaPng(f.get(), u"elenco_clienti_precedente_dal_server"_s);
    f->ViewLV()->lvItemClick(f->ViewLV()->lv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return f->sbtnSelectBooking_CopySelected()->isEnabled(); }));
    EXPECT_TRUE(f->txtSelectedClient()->text().startsWith(u"Rossi Mario\n333 1"_s));

    // The server gone: the operator reads why the request failed.
    server.Stop();
    FDialogo->Messaggi.clear();
    // The data are present by now, so the import asks first. Only a Yes lets it go on to the
    // request that has to fail.
    FDialogo->Risposta = true;
    f->sbtnPrevData_DownloadClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    const QString m = FDialogo->Messaggi.last();
    EXPECT_TRUE(m.startsWith(u"Si è verificato un errore. Riprovare."_s)) << m.toStdString();
    EXPECT_TRUE(m.contains(u"Messaggio di errore:\nIl server non ha restituito un risultato."_s)) << m.toStdString();
    // The state follows the latest attempt: it was present after the first import and becomes an
    // error after this one.
    EXPECT_EQ(f->PrevDataState(), TPrevData_State::pds_Task_Import_ERR);
    f->PrimaDiChiamareFree();
    // Both hooks are shared by the process and lead to this test's server and device, so they are
    // taken out once the frame has finished with them.
    TBookingCode_ServerLink::SetDeviceAuthReader(nullptr);
    TServerClientControllerAccess::Install(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Customer step and guests step

TEST_F(ElencoClienti, TheCustomerStepWritesAndReadsBackTheMapping) {
    // Declared before the frame, which is given only its address, so the booking is destroyed
    // after the frame that points to it.
    TPrenotazione po;
    TFrame_Prenotazione_Aggiungi_Phone_Cliente c;
    c.resize(480, 720);
    c.show();
    c.ImpostaModello(&po);
    c.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    c.AnimazioneDiAperturaTerminata();
    // Name, phone, plates and notes lose semicolons and quotes when saved: this becomes "Rossi
    // Mario" and "333;1" becomes "3331". The address and the hotel keep theirs, as the checks
    // below show.
    c.Edit(u"edtNome"_s)->setText(u"Rossi; \"Mario\""_s);
    c.Edit(u"edtTelefono"_s)->setText(u"333;1"_s);
    c.Edit(u"edtEmail"_s)->setText(u"m@x.it"_s);
    c.Edit(u"edtCustomerFirstName"_s)->setText(u"Mario"_s);
    c.Edit(u"edtCustomerLastName"_s)->setText(u"Rossi"_s);
    c.Edit(u"edtIndirizzoRiga1"_s)->setText(u"Via Roma; 1"_s);
    c.Edit(u"edtDomiciliatoAlbergo"_s)->setText(u"Hotel \"Mare\""_s);
    c.Edit(u"edtTarga"_s)->setText(u"AB123CD"_s);
    // Shares one stored field with the plates. "AB123CD", a blank and the cleaned "AnnaLuca" give
    // "AB123CD AnnaLuca".
    c.Edit(u"edtAltriMembriDelGruppo"_s)->setText(u"Anna;Luca"_s);
    c.Memo(u"MemoNote"_s)->setPlainText(u"nota;"_s);
    c.Flag(1)->SetIsPressed(true);  // Importante
    c.Flag(4)->SetIsPressed(true);  // Segnalato
    c.SwitchInviaPubblicita()->setChecked(true);
    c.tc()->setCurrentIndex(3);
    kit_test::SalvaPng(&c, u"passo_cliente"_s);
    ASSERT_TRUE(c.SalvaViewNelModello());
    const TCliente_NellaPrenotazione* k = po.ClienteNellaPO();
    EXPECT_EQ(k->NomeVisualizzato, u"Rossi Mario"_s);
    EXPECT_EQ(po.OspiteNome, u"Rossi Mario"_s);
    EXPECT_EQ(k->Telefono, u"3331"_s);
    EXPECT_EQ(po.OspiteTelefono(), u"3331"_s);
    EXPECT_EQ(po.OspiteEmail(), u"m@x.it"_s);
    EXPECT_EQ(k->Cognome, u"Mario"_s);  // the edit prompted "Nome"
    EXPECT_EQ(k->Nome, u"Rossi"_s);     // the edit prompted "Cognome"
    EXPECT_EQ(k->IndirizzoR1, u"Via Roma; 1"_s);
    EXPECT_EQ(k->DomiciliatoPresso, u"Hotel \"Mare\""_s);
    EXPECT_EQ(k->Targhe, u"AB123CD AnnaLuca"_s);
    EXPECT_EQ(k->Note, u"nota"_s);
    EXPECT_TRUE(k->ContattaPerPubblicita);
    // The two pressed buttons give 1 + 4 = 5. The number passed to Flag is therefore not a bit
    // position: positions 1 and 4 would give 2 + 16 = 18.
    EXPECT_EQ(po.OspiteFlag, (1 << 0) | (1 << 2));
    EXPECT_EQ(c.txtInviaPubblicitaSiNo()->text(), u"Consente invio auguri/pubblicità"_s);

    // A second frame on the same booking shows that the values come back from the model and not
    // from the widgets of the first.
    TFrame_Prenotazione_Aggiungi_Phone_Cliente c2;
    c2.ImpostaModello(&po);
    c2.AnimazioneDiAperturaTerminata();
    EXPECT_EQ(c2.Edit(u"edtCustomerFirstName"_s)->text(), u"Mario"_s);
    EXPECT_EQ(c2.Edit(u"edtCustomerLastName"_s)->text(), u"Rossi"_s);
    EXPECT_TRUE(c2.Flag(1)->IsPressed());
    EXPECT_FALSE(c2.Flag(0)->IsPressed());
    // With no booking everything is empty and saving is refused.
    c2.ImpostaModello(nullptr);
    EXPECT_TRUE(c2.Edit(u"edtNome"_s)->text().isEmpty());
    EXPECT_FALSE(c2.SalvaViewNelModello());
    // Both empty: a single blank.
    TPrenotazione vuota;
    c2.ImpostaModello(&vuota);
    c2.AnimazioneDiAperturaTerminata();
    ASSERT_TRUE(c2.SalvaViewNelModello());
    // The blank between plates and group members is written even when both are empty, so code that
    // reads this field cannot take an empty text as the sign of "nothing entered".
    EXPECT_EQ(vuota.ClienteNellaPO()->Targhe, u" "_s);
}

TEST_F(ElencoClienti, TheGuestsStepCountsAndButtonsAt0And20) {
    TPrenotazione po;
    po.TotaleAdulti = 2;
    TFrame_Prenotazione_Aggiungi_Phone_NumPersone g;
    g.resize(480, 400);
    g.show();
    g.ImpostaModello(&po);
    g.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    g.AnimazioneDiAperturaTerminata();
    kit_test::SalvaPng(&g, u"passo_ospiti"_s);
    EXPECT_EQ(g.ComboBoxOspiteTipo()->currentText(), u"Automatico"_s);
    EXPECT_EQ(g.ComboCount(0)->currentText(), u"2"_s);
    EXPECT_EQ(g.ComboCount(1)->currentText(), u"0"_s);
    // Each end of the range disables its own button: minus at 0 here, plus at 20 further down.
    EXPECT_FALSE(g.Meno(1)->isEnabled());
    EXPECT_TRUE(g.Piu(0)->isEnabled());
    // From 2, 25 steps would reach 27; the count stops at 20 and the steps left over do nothing.
    for (int i = 0; i < 25; ++i) g.Passo(0, +1);
    EXPECT_EQ(g.ComboCount(0)->currentText(), u"20"_s);
    EXPECT_FALSE(g.Piu(0)->isEnabled());
    (void)g.ControllerOspiteTipo()->ComboBoxOspiteTipo_Seleziona(TOspiteTipo_Enum::OspiteTipo_Famiglia);
    ASSERT_TRUE(g.SalvaViewNelModello());
    EXPECT_EQ(po.TotaleAdulti, 20);
    EXPECT_EQ(po.TotaleMinori, 0);
    EXPECT_EQ(po.OspiteTipo, TOspiteTipo_Enum::OspiteTipo_Famiglia);
    // All zero: the counts show nothing; minus on an empty count selects 0.
    TPrenotazione zero;
    g.ImpostaModello(&zero);
    // Index -1 is no selection, which differs from a chosen "0". With two adults the empty count
    // above showed "0"; only a booking without any guests leaves it blank.
    EXPECT_EQ(g.ComboCount(2)->currentIndex(), -1);
    g.Passo(2, -1);
    EXPECT_EQ(g.ComboCount(2)->currentText(), u"0"_s);
    ASSERT_TRUE(g.SalvaViewNelModello());
    // The family type chosen for the booking before must not pass to this one: loading a booking
    // sets the type box again.
    EXPECT_EQ(zero.OspiteTipo, TOspiteTipo_Enum::OspiteTipo_NON_SPECIFICATO);
    g.ImpostaModello(nullptr);
    EXPECT_FALSE(g.PuoiSalvareViewNelModello());
}

TEST_F(ElencoClienti, TheTabChangeSavesBothStepsAndTheNameAndAChosenGuestIsCopied) {
    TPrenotazione po;
    po.PagamentiList();
    QWidget host;
    host.resize(480, 720);
    // The pages and the name edit are children of host but live on the stack. Declared after it,
    // they are destroyed first and detach themselves; in the opposite order host would try to
    // delete them.
    QWidget tiCliente(&host);
    QWidget tiNumeroPersone(&host);
    QLineEdit edtGuestName(&host);
    int totali = 0;
    TAggiungiPrenotazione_PassiCliente::TAmbiente amb;
    amb.Host = &host;
    amb.tiCliente = &tiCliente;
    amb.tiNumeroPersone = &tiNumeroPersone;
    amb.edtGuestName = &edtGuestName;
    amb.Booking = [&] { return &po; };
    amb.AggiornaTotali = [&] { ++totali; };
    // The environment holds pointers and references to the locals above, so this object is
    // declared after them and goes first.
    TAggiungiPrenotazione_PassiCliente passi(amb);
    host.show();
    // The quick name goes into the booking on the way to the customer step, cleaned.
    edtGuestName.setText(u"Neri;Anna"_s);
    // The argument is the tab being entered. The call stores what was typed before it and then
    // fills the new step, so "Neri;Anna" is already "NeriAnna" in the customer step's own edit.
    passi.CambioScheda(TAggiungiPrenotazione_Scheda_Enum::tsCliente);
    ASSERT_TRUE(passi.ViewCliente());
    EXPECT_EQ(po.OspiteNome, u"NeriAnna"_s);
    EXPECT_EQ(passi.ViewCliente()->Edit(u"edtNome"_s)->text(), u"NeriAnna"_s);
    passi.ViewCliente()->Edit(u"edtTelefono"_s)->setText(u"0541"_s);
    passi.CambioScheda(TAggiungiPrenotazione_Scheda_Enum::tsNumeroPersone);
    EXPECT_EQ(po.OspiteTelefono(), u"0541"_s);
    ASSERT_TRUE(passi.ViewNumeroDiPersone());
    passi.ViewNumeroDiPersone()->Passo(0, +3);
    // Entering the purchases tab is what saves the guests step: three adults, counted from an
    // empty booking.
    passi.CambioScheda(TAggiungiPrenotazione_Scheda_Enum::tsPOS);
    EXPECT_EQ(po.TotaleAdulti, 3);
    EXPECT_GT(totali, 0);

    // A guest chosen in the customer list replaces the guest fields; the purchases stay.
    TPrenotazione scelta;
    scelta.SetOspiteId(u"{G}"_s);
    scelta.OspiteNome = u"Rossi Mario"_s;
    scelta.SetOspiteTelefono(u"333"_s);
    scelta.SetOspiteEmail(u"r@x.it"_s);
    scelta.OspiteTipo = TOspiteTipo_Enum::OspiteTipo_Gruppo;
    scelta.OspiteFlag = 4;
    scelta.ClienteNellaPO()->NomeVisualizzato = u"Rossi Mario"_s;
    scelta.ClienteNellaPO()->IndirizzoR1 = u"Via Roma 1"_s;
    passi.Cliente_CopiaDaPrenotazione(&scelta);
    EXPECT_EQ(po.OspiteId(), u"{G}"_s);
    EXPECT_EQ(po.OspiteNome, u"Rossi Mario"_s);
    EXPECT_EQ(po.OspiteTipo, TOspiteTipo_Enum::OspiteTipo_Gruppo);
    EXPECT_EQ(po.OspiteFlag, 4);
    EXPECT_EQ(po.ClienteNellaPO()->IndirizzoR1, u"Via Roma 1"_s);
    // The quick name edit has to follow the copy, because a tab change writes its text into the
    // booking and an old name would replace the chosen guest's.
    EXPECT_EQ(edtGuestName.text(), u"Rossi Mario"_s);
    // Two quick taps open the list once.
    passi.sbtnElencoClientiClick();
    // The second tap comes before the list has had time to show. It must find the opening already
    // begun, or host would end up with two lists.
    passi.sbtnElencoClientiClick();
    ASSERT_TRUE(AttendiFinche([&] { return passi.ViewElencoClienti() && passi.ViewElencoClienti()->isVisible(); }));
    EXPECT_EQ(host.findChildren<TFrame_AddBooking_ClientiElenco*>().size(), 1);
    kit_test::SalvaPng(&host, u"wizard_elenco_clienti"_s);
    passi.ViewElencoClienti()->sbtnToolbarIndietroClick();
    // Going back hides the list and keeps the object, so the pointer is still used here without a
    // null check.
    ASSERT_TRUE(AttendiFinche([&] { return !passi.ViewElencoClienti()->isVisible(); }));
    passi.PrimaDiChiamareFree();
}

}  // namespace AddBooking_ClientiElenco_Test_detail
