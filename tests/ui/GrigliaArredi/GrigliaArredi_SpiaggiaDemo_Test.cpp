// The demo beach of a fresh install is a beach of the grids printed on paper: the furnishings
// grid is made for it and printed to a PDF, its print settings find it, and the occupants' grid
// options list it. A beach of the earlier editor is named there, with what to do.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTest>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/ElenchiDelGiorno_Fixture.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../../core/Printing/PdfTestSupport.h"
#include "App/GrigliaArredi_Factory_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/GrigliaArredi/Cfg/Frame_GrigliaArredi_Stampa_Cfg_Unit.h"
#include "UI/GrigliaArredi/GrigliaArredi_Stampa_Fmx_Unit.h"
#include "UI/Stampa_Cfg/Frame_Spiaggia_StampaGriglia_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace GrigliaArredi_SpiaggiaDemo_Test_detail {

// Runs the grid printing and its two settings screens against a demo topology rebuilt for every
// test. SetUp copies the bundle files, has the topology built and places it in the global TCalvexa
// instance, where the tests and the screens look it up. Dialogs go to a scripted service kept by
// the fixture. TearDown takes both out again, so a test may alter the topology freely. The first
// tests call the model and the printout directly; the later ones open a screen, go through its
// opening calls in order and read what it shows.
class GrigliaSpiaggiaDemo : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // Set before a screen or a printout exists, since a default QLocale takes the value in
        // force when it is constructed. The expected texts are Italian, such as the long date
        // looked for in the PDF.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A failed ASSERT here leaves SetUp at once; GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        // The demo beach as a fresh install ships it.
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"DatiIniziali"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TDatiDemo_Topologia::CreaTopologiaDEMO());
        // This cache is reached through a static call and does not belong to the fixture, so it is
        // cleared after each change of topology, here and in TearDown.
        TSpot_PriceListRow_Helper::Cache_Clear();
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(nullptr);
        TSpot_PriceListRow_Helper::Cache_Clear();
    }

    // As a member it exists before SetUp starts and is destroyed only after TearDown has ended.
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
};

TEST_F(GrigliaSpiaggiaDemo, TheFurnishingsGridIsMadeForTheDemoBeach) {
    // Left empty on purpose: the grid has to come from the beach alone, without a booking.
    TElencoDi_Prenotazione nessuna;
    QString errore;
    const auto modello = TGrigliaArredi_PrintHelper::CreateModel_fromBookingList(TDatiDemo_Topologia::SpiaggiaId_DEMO(),
                                                                                &nessuna, errore, 0);
    ASSERT_NE(modello, nullptr) << errore.toStdString();
    EXPECT_FALSE(modello->IsEmpty());
}

// "Stampa griglia arredi" of a day: the demo beach's page, its title and a guest on R1 in the PDF.
TEST_F(GrigliaSpiaggiaDemo, TheFurnishingsGridOfTheDemoBeachPrintsToAPdf) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext is not installed";
    const TCellaNelSettore* r1 =
        TCalvexa::Instance().GetTopologia()->TrovaCella_SoloCella(u"{64457592-0AC2-423A-8137-3DFDD29786CF}"_s);
    // Fatal checks: the pointer is dereferenced next, and the code must be R1 because the PDF is
    // searched for that text.
    ASSERT_NE(r1, nullptr);
    ASSERT_EQ(r1->Codice, u"R1"_s);
    TElencoDi_Prenotazione prenotazioni;
    // First and last day are both 10 July, the day passed to the print and expected in its title.
    auto b = ElenchiDelGiorno_Fixture::Booking(u"D-001"_s, u"Rossi Demo"_s, prenotazione_test::D(7, 10),
                                               prenotazione_test::D(7, 10), {r1->CellaId});
    // The helper receives only the cell id, so the positions are tied here to the beach being
    // printed. This must come before the move below, which empties b.
    for (const auto& p : b->PosizioniSullaSpiaggia()->List()) {
        p->SpiaggiaId = TDatiDemo_Topologia::SpiaggiaId_DEMO();
        p->SettoreCodice.clear();
    }
    prenotazioni.Add(std::move(b));
    // The print call takes no printer argument, so this object must already be alive when it runs;
    // the files are read from it afterwards.
    pdf_test::TPdfPrinter stampante;
    QString errore;
    ASSERT_TRUE(TGrigliaArredi_Stampa_Fmx::Print_fromBookingList(TDatiDemo_Topologia::SpiaggiaId_DEMO(), &prenotazioni,
                                                                 prenotazione_test::D(7, 10), errore))
        << errore.toStdString();
    ASSERT_FALSE(stampante.Files().isEmpty());
    const QString testo = pdf_test::TPdfPrinter::Text(stampante.Files().constFirst());
    EXPECT_TRUE(testo.contains(u"mercoledì 10 luglio 2024"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Rossi Demo"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"R1"_s)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"V160"_s)) << testo.toStdString();
}

TEST_F(GrigliaSpiaggiaDemo, ThePrintSettingsFindTheDemoBeach) {
    TFrame_GrigliaArredi_Stampa_Cfg f(nullptr);
    f.resize(1100, 720);
    f.AnimationIn_Begin();
    f.show();
    f.AnimationIn_End();
    // Loading ends some time after the opening calls, so the preview is read only once Caricata()
    // is true.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Caricata(); }, calvexa_test::kHangMs));
    // Needed beside the next check, which an empty text would also pass.
    EXPECT_FALSE(f.TestoAnteprima().isEmpty());
    EXPECT_FALSE(f.TestoAnteprima().startsWith(u"Non è stata identificata"_s)) << f.TestoAnteprima().toStdString();
    if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // as it will be painted
        // The result of save is ignored, so a picture that cannot be written does not fail the
        // test.
        f.grab().save(QString::fromLocal8Bit(dir) + u"/grid_print_cfg_demo.png"_s);
    }
}

TEST_F(GrigliaSpiaggiaDemo, TheOccupantsGridOptionsListTheDemoBeachAndOpenIt) {
    TFrame_Spiaggia_StampaGriglia_Cfg f(nullptr);
    f.resize(640, 520);
    f.PreparaPerAnimazioneDiIngresso();
    f.show();
    f.AnimazioneDiAperturaTerminata();
    // Fatal, because item(0) of an empty list is null and is used right below.
    ASSERT_EQ(f.lv->count(), 1);
    EXPECT_EQ(f.lv->item(0)->text(), u"A  |  Spiaggia"_s);
    f.lvItemClick(f.lv->item(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.InEditor(); }, calvexa_test::kHangMs));
}

// Only grid beaches have columns to title: with a beach of the earlier editor alone the list is
// empty and the screen names that beach and where to draw it again.
TEST_F(GrigliaSpiaggiaDemo, TheOccupantsGridOptionsNameABeachOfTheEarlierEditor) {
    // Changes the shared topology itself, and does so before the screen is built and reads it.
    for (const auto& s : TCalvexa::Instance().GetTopologia()->Spiagge()->List()) s->VersioneEditor = 1;
    TFrame_Spiaggia_StampaGriglia_Cfg f(nullptr);
    f.resize(640, 520);
    f.PreparaPerAnimazioneDiIngresso();
    f.show();
    f.AnimazioneDiAperturaTerminata();
    EXPECT_EQ(f.lv->count(), 0);
    const QString info = f.txtInformation->text();
    // Two separate searches leave the wording between them free. The beach name has one space on
    // each side of the bar here, two in the list row.
    EXPECT_TRUE(info.contains(u"La spiaggia \"A | Spiaggia\" è stata disegnata con l'editor precedente, e la "
                              u"personalizzazione dei titoli vale solo per le spiagge disegnate con la griglia."_s))
        << info.toStdString();
    EXPECT_TRUE(info.contains(u"Modifica spiaggia con il pulsante +."_s)) << info.toStdString();
}

}  // namespace GrigliaArredi_SpiaggiaDemo_Test_detail
