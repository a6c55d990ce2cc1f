// The main window's "Esporta listino" and "Preventivo" commands: each opens its screen over the
// main window, does its work there, and closes back to the main view.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "../../core/Modelli/PrezziTestSupport.h"
#include "../Main/MainWindowTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "UI/Catalogo/SelezionaPacchetto_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Kit/Form_per_TksFormTransition_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Listino/Frame_EsportaListino_Unit.h"
#include "UI/Listino/Frame_Listino_Preventivo_Unit.h"
#include "UI/Listino/Listino_Registrazione_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Prezzi/SeasonsRepository_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_Listino_Comandi_Test_detail {

using kit_test::AttendiFinche;
using namespace prezzi_test;

// The window started on a private folder; the project is written and loaded after the login.
class MainListinoComandi : public main_test::TMainWindowFixture {
protected:
    // The file chooser and the browser opener are static hooks, so their values are kept here and
    // put back in TearDown; otherwise a replacement would leak into later tests.
    void SetUp() override {
        TMainWindowFixture::SetUp();
        FScegli = TFrame_EsportaListino::ScegliFile();
        FApri = TFrame_EsportaListino::ApriNelBrowser();
        // Reports success without starting a browser, so a run never leaves the program.
        TFrame_EsportaListino::ApriNelBrowser() = [](const QString&) { return true; };
    }
    void TearDown() override {
        TFrame_EsportaListino::ScegliFile() = FScegli;
        TFrame_EsportaListino::ApriNelBrowser() = FApri;
        // The clock is static too, so the day fixed by AvviaEAccedi must not last beyond the test.
        TClock::SetFixedNow(0);
        TMainWindowFixture::TearDown();
    }
    // The window started, its commands registered as the program does, an operator logged in.
    std::unique_ptr<TForm1> AvviaEAccedi() {
        // The waits below use EXPECT because the fatal ASSERT macros need a function returning
        // void. A failed wait is therefore recorded and the method still goes on to return the
        // window.
        auto f = Avvia();
        Listino_RegistraComandi(f.get());
        Listino_RegistraComandi(f.get());  // once per window
        EXPECT_TRUE(AttendiFinche([&] { return f->ViewPassword() && f->ViewPassword()->isVisible(); }));
        f->ViewPassword()->Accedi_DaUI();
        EXPECT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        // The login view may be destroyed or only hidden, and either counts as gone. The pointer
        // is tested first in each poll because it can become null between two of them.
        EXPECT_TRUE(AttendiFinche([&] { return !f->ViewPassword() || !f->ViewPassword()->isVisible(); }));
        kit_test::Attendi(400);
        // The files are written only now and then read by an explicit reload. Waiting for package
        // {PK} proves that this project, and not an earlier state, is the one loaded.
        ScriviProgetto();
        f->RicaricaProgetto();
        EXPECT_TRUE(AttendiFinche(
            [&] { return TCalvexa::Instance().Pacchetti() && TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s); }));
        // The day of the quotes, inside the seasons on disk.
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 0, 0, 0));
        return f;
    }
    // The project as the operator left it: the four seasons of 2024 and one package priced by days.
    static void ScriviProgetto() {
        // The ASSERT macros here return from this method only; a failed write then shows up in the
        // caller as a wait for {PK} that runs out.
        auto seasons = QuattroStagioni();
        ASSERT_TRUE(TSeasonsRepository_LocalJSONFile().SaveAll(seasons.get()));
        TElencoDi_Pacchetto packets;
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(u"{PK}"_s);
        p->SetNome(u"Standard"_s);
        // Columns start at 1, 2 and 7 days; rows cover 1-2 and 3-50. A stay of three days falls in
        // the column starting at 2, as 7 is not reached, and the first row gives 9 per day there.
        // The quote test relies on this figure.
        const auto griglia = GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, {1, 2, 7},
                                         {{1, 2}, {3, 50}}, {{P("10"), P("9"), P("8")}, {P("12"), P("11"), P("10")}},
                                         u"File x Giorni"_s);
        auto l = Listino(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                         griglia, griglia, false);
        p->PrezzoNuovo()->DeepCopyFrom(l.get());
        // The list takes ownership, so p is empty from here on.
        ASSERT_TRUE(packets.Add(std::move(p)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&packets));
    }
    // Finds the first transition window that is in use, has a form and is visible, or null when
    // there is none. All three are checked because an entry can be in the registry without being
    // open, so null also serves as the sign that the export window has closed.
    static TFormPerTksFormTransition* FinestraAperta() {
        for (const auto& info : TFormPerTksFormTransition::Registro())
            if (info->Usata && info->Form && info->Form->isVisible()) return info->Form;
        return nullptr;
    }
    std::function<QString(QWidget*, const QString&)> FScegli;
    std::function<bool(const QString&)> FApri;
};

TEST_F(MainListinoComandi, TheQuoteCommandOpensTheQuoteThatPricesAStayAndClosesBack) {
    auto f = AvviaEAccedi();
    // 44 is the id of the quote command and 43 that of the export command. Each must be available
    // before it is run, which depends on the registration and the login done in AvviaEAccedi.
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(44));
    f->Internal_EseguiComandoDaMenu(44);
    ASSERT_TRUE(AttendiFinche(
        [&] { return ListinoPreventivo_Vista(f.get()) && ListinoPreventivo_Vista(f.get())->isVisible(); }));
    TFrame_Listino_Preventivo* q = ListinoPreventivo_Vista(f.get());
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaListinoPreventivo);
    EXPECT_EQ(q->Prezzo()->text(), u"Selezionare un pacchetto!"_s);
    // The date shown is the day fixed by AvviaEAccedi, 10 July 2024, so the text does not depend
    // on when the test runs.
    EXPECT_EQ(q->TestoData()->text(), u"10/07/2024"_s);
    // A second press while it is open opens nothing more.
    f->Internal_EseguiComandoDaMenu(44);
    EXPECT_EQ(ListinoPreventivo_Vista(f.get()), q);

    // The package is chosen in the packages list of the loaded project, as a tap answers.
    q->PulsanteCercaPacchetto()->click();
    ASSERT_TRUE(AttendiFinche([&] { return q->SelezionePacchetto() && q->SelezionePacchetto()->Vista(); }));
    // Stands in for a tap on the list: the item message carries the request id of this selection,
    // so that the answer can be matched to it, and the close with true then accepts it. The pick
    // has to be sent before the close.
    TMessageManager::DefaultManager().SendMessage(
        nullptr, TElencoListView_ItemClick_Message(q->SelezionePacchetto()->RequestId(), 1, u"{PK}"_s));
    TViewMessage::SendClose(q->SelezionePacchetto()->Vista()->GetUniqueViewId(), true);
    ASSERT_TRUE(AttendiFinche([&] { return q->TestoPacchetto()->text() == u"Standard"_s; }));
    q->PulsantePeriodo(TButtonPeriodId::bpid_TwoOrMoreDays)->click();
    ASSERT_TRUE(AttendiFinche([&] { return q->Modello().Periodo() == TButtonPeriodId::bpid_TwoOrMoreDays; }));
    // Two presses bring the stay to three days, and 3 x 9,00 gives the expected 27,00.
    q->Piu(1)->click();
    q->Piu(1)->click();
    // The amount can hold a no-break space before the euro sign, which looks like a plain one but
    // compares as different, so it is replaced first.
    const QString prezzo = q->Prezzo()->text().replace(QChar(0x00A0), u' ');
    EXPECT_TRUE(prezzo.startsWith(u"TOTALE: 27,00 € (3gg x 9,00 € al giorno)"_s)) << prezzo.toStdString();
    ASSERT_TRUE(AttendiFinche([&] { return !q->SelezioneAperta(); }));
    kit_test::Attendi(300);
    kit_test::SalvaPng(f.get(), u"main_preventivo"_s);

    // QPointer becomes null when the widget is destroyed. That is how the test sees that closing
    // deletes the quote view, and q must not be used after it.
    QPointer<TFrame_Listino_Preventivo> vivo(q);
    q->PulsanteChiudi()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !vivo && f->ViewAperta() == TViewAperta_Enum::vaNessuna; }));
    EXPECT_EQ(ListinoPreventivo_Vista(f.get()), nullptr);
    EXPECT_TRUE(f->MainView()->isVisible());
    // Each opening starts afresh.
    f->Internal_EseguiComandoDaMenu(44);
    ASSERT_TRUE(AttendiFinche(
        [&] { return ListinoPreventivo_Vista(f.get()) && ListinoPreventivo_Vista(f.get())->isVisible(); }));
    // A new view asks for a package again, so neither "Standard" nor its price was carried over
    // from the first opening.
    EXPECT_EQ(ListinoPreventivo_Vista(f.get())->Prezzo()->text(), u"Selezionare un pacchetto!"_s);
    // The scripted dialog collects the messages the program would have shown; an empty list means
    // no error was reported on the way.
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

TEST_F(MainListinoComandi, TheExportCommandWritesTheDocumentToTheChosenFile) {
    auto f = AvviaEAccedi();
    ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(43));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"listino.html"_s);
    // The chooser answers at once with a path in the temporary folder, so no system dialog blocks
    // the run. The folder is removed when dir goes out of scope, after the file has been read.
    TFrame_EsportaListino::ScegliFile() = [path](QWidget*, const QString&) { return path; };
    f->Internal_EseguiComandoDaMenu(43);
    ASSERT_TRUE(AttendiFinche([&] { return FinestraAperta() != nullptr; }));
    TFormPerTksFormTransition* form = FinestraAperta();
    auto* w = dynamic_cast<TFrame_EsportaListino*>(form->View());
    ASSERT_TRUE(w);
    EXPECT_EQ(form->windowTitle(), u"Esporta listino"_s);
    // Unlike the quote, which opens as a view of the main window, the export has a window of its
    // own and the main view is hidden until it closes.
    EXPECT_FALSE(f->MainView()->isVisible());
    // The wizard goes through steps 0, 1 and 2 to kPassoFatto. Each step is awaited before its
    // controls are used, since the change need not be complete when Avanti returns.
    ASSERT_TRUE(AttendiFinche([&] { return w->isVisible() && w->Passo() == 0; }));
    kit_test::Attendi(200);
    kit_test::SalvaPng(form, u"main_esporta_listino_1"_s);
    w->Avanti();
    ASSERT_TRUE(AttendiFinche([&] { return w->Passo() == 1; }));
    QComboBox* cb = w->ComboDestinazione();
    // findText gives -1 for a missing text and that would clear the selection, so the test depends
    // on this exact caption.
    cb->setCurrentIndex(cb->findText(u"Salva file"_s));
    // The button is looked up by its object name; renaming it in the form makes findChild return
    // null here.
    w->findChild<QPushButton*>(u"btnSelezionaFile"_s)->click();
    EXPECT_EQ(w->NomeFile()->text(), path);
    kit_test::Attendi(200);
    kit_test::SalvaPng(form, u"main_esporta_listino_2"_s);
    w->Avanti();
    ASSERT_TRUE(AttendiFinche([&] { return w->Passo() == 2; }));
    w->PulsanteEsporta()->click();
    ASSERT_TRUE(AttendiFinche([&] { return w->Passo() == TFrame_EsportaListino::kPassoFatto; }));
    // The page shows the path with the separators of the platform, so the expected path is
    // converted before the search.
    EXPECT_TRUE(w->Fatto()->text().contains(QDir::toNativeSeparators(path))) << w->Fatto()->text().toStdString();
    w->PulsanteFine()->click();
    // Both conditions are needed: the export window must be gone and the main view must be back.
    ASSERT_TRUE(AttendiFinche([&] { return FinestraAperta() == nullptr && f->MainView()->isVisible(); }));
    QFile file(path);
    // Opened without the Text flag, so the bytes are compared as written and "\n" matches a bare
    // line feed right after the heading.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray doc = file.readAll();
    EXPECT_TRUE(doc.startsWith("<h1>TABELLA PREZZI</h1>\n")) << doc.constData();
    EXPECT_TRUE(doc.contains("<h1>Standard</h1>\n")) << doc.constData();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

}  // namespace Main_Listino_Comandi_Test_detail
