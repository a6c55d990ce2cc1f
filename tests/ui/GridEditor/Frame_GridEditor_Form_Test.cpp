/*
 * Tests the form that lists the beaches of the local topology file and opens the grid editor on
 * one of them. A test writes the file first, then shows the form, which reads it as part of its
 * opening; from there the list's commands add, delete or open a beach. The form works on its own
 * copy, so results are read from the form, from the file on disk or, for bookings, from the
 * repository. A file that cannot be read must block editing and stay byte for byte as it was. The
 * real file of the process is borrowed for each test and put back after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/GridEditor/GridEditorFixture.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "DialogoScriptato.h"
#include "Modelli/GridEditor/ElencoAree_ViewModel_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
namespace F = GridEditorFixture;

namespace Frame_GridEditor_Form_Test_detail {

// Does nothing unless the environment variable names a folder. The result of the save is ignored,
// so a picture that cannot be written fails no test.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The local topology file of the test process, put back as it was afterwards.
class TFileTopologiaPrestato {
public:
    // The path is resolved once and kept, so the destructor acts on this same file even if the
    // documents folder has changed meanwhile. Removing the file lets each test start without a
    // topology.
    TFileTopologiaPrestato() : FPath(TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome()) {
        QFile f(FPath);
        FEsisteva = f.exists() && f.open(QIODevice::ReadOnly);
        if (FEsisteva) FBytes = f.readAll();
        QFile::remove(FPath);
    }
    ~TFileTopologiaPrestato() {
        // What the test wrote goes first. If there was no file before, the folder is left without
        // one.
        QFile::remove(FPath);
        if (!FEsisteva) return;
        QFile f(FPath);
        if (f.open(QIODevice::WriteOnly)) f.write(FBytes);
    }
    const QString& Path() const { return FPath; }

private:
    QString FPath;
    bool FEsisteva = false;
    QByteArray FBytes;
};

class GridEditorForm : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // A fixed locale keeps number and date formats independent of the machine that runs the
        // tests.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        // The service in place is remembered before the scripted one replaces it, so that TearDown
        // can put it back for the tests that follow.
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
        form = std::make_unique<TFrame_GridEditor_Form>();
        form->resize(1000, 700);
        form->FOnViewClose = [this](bool a_r) { chiusure << a_r; };
    }
    void TearDown() override {
        // The form is told before it is destroyed, and the dialog service changes back after that,
        // so a message raised during the teardown still lands in the scripted dialog.
        form->PrimaDiChiamareFree();
        form.reset();
        TDialogService::Install(previousDialog);
    }
    void Scrivi(const TTopologia* a_t) {
        ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(a_t, TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome()));
    }
    // Plays the opening by hand: prepare, show, wait for the window, then report the animation as
    // ended. A topology has to be written before this call, because the form reads the file on its
    // way through these steps.
    void Apri() {
        form->PreparaPerAnimazioneDiIngresso();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->AnimazioneDiAperturaTerminata();
    }
    TQBX_ListView* Lista() { return form->ElencoSpiagge()->ListView(); }

    // Being a member, it borrows the file before SetUp runs and returns it after TearDown, when
    // the form no longer exists.
    TFileTopologiaPrestato file;
    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    std::unique_ptr<TFrame_GridEditor_Form> form;
    QList<bool> chiusure;
};

TEST_F(GridEditorForm, WithoutBeachesTheEmptyTextIsInFrontAndCloseWaitsForTheOpening) {
    form->PreparaPerAnimazioneDiIngresso();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->Titolo()->text(), u"Topologia"_s);
    EXPECT_EQ(form->PulsanteChiudi()->toolTip(), u"Chiude l'editor delle spiagge."_s);
    // "Chiudi" before the opening has finished does nothing.
    form->sbtnToolbarSaveClick();
    EXPECT_FALSE(form->ChiusuraInCorso());
    form->AnimazioneDiAperturaTerminata();
    EXPECT_EQ(form->Topologia(), nullptr);
    EXPECT_EQ(form->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate(), 0);
    EXPECT_TRUE(form->ElencoVuoto()->isVisible());
    EXPECT_EQ(form->TestoVuoto()->text(),
              u"E' necessario disegnare la spiaggia.\nLe spiagge verranno visualizzate in questo elenco."_s);
    Grab(form.get(), u"gridform_vuoto"_s);
    // Two clicks must give one closing. The wait lets the delayed report arrive, and would also
    // let a second one show up in the list.
    form->sbtnToolbarSaveClick();
    form->sbtnToolbarSaveClick();
    QTest::qWait(120);
    EXPECT_EQ(chiusure, QList<bool>{true});
    EXPECT_EQ(form->Topologia(), nullptr);
}

TEST_F(GridEditorForm, ListsTheGridBeachesAndOpensTheEditorOnATapOrOnceForTwoAdds) {
    auto t = F::CreaTopologia();
    Scrivi(t.get());
    Apri();
    ASSERT_NE(form->Topologia(), nullptr);
    // The expected number comes from the same filter the list uses, because the fixture also has a
    // beach that the grid editor refuses; the plain count of beaches would be too high.
    const int attese = TElencoAree_ViewModel_Factory::CreateVM(t->Spiagge(), TFiltroQualeEditor_Enum::fqe_SoloEditorGrid)->Count();
    // Without this check an empty list would match an expected count of 0 and prove nothing.
    ASSERT_GT(attese, 0);
    EXPECT_EQ(form->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate(), attese);
    EXPECT_FALSE(form->ElencoVuoto()->isVisible());
    Grab(form.get(), u"gridform_elenco"_s);

    // Two quick presses of the add button open the editor once, on a new beach.
    form->ElencoSpiagge()->RicevutoComandoDaBarraInferiore(0);
    form->ElencoSpiagge()->RicevutoComandoDaBarraInferiore(0);
    // The count is compared with the topology that was written, since the form holds a separate
    // copy read from the file.
    EXPECT_EQ(form->Topologia()->Spiagge()->Count(), t->Spiagge()->Count()) << "the list adds nothing by itself";
    // The editor opens with a delay, which is why both presses fall before it. Page 1 of the stack
    // is the editor and page 0 the list.
    QTest::qWait(350);
    ASSERT_NE(form->GridEditor(), nullptr);
    EXPECT_EQ(form->Pagine()->currentIndex(), 1);
    EXPECT_TRUE(TGridEditor_Model::IsNuovaSpiaggia(form->GridEditor()->Model().SpiaggiaId()));

    // Back from the editor without saving; then a tap on a beach opens it.
    form->GridEditor()->Internal_AvviaChiusura(false);
    EXPECT_TRUE(form->GridEditor()->ChiusuraInCorso());
    QTest::qWait(300);
    EXPECT_EQ(form->Pagine()->currentIndex(), 0);
    TQBX_ListViewItem* primo = Lista()->Item(0);
    ASSERT_NE(primo, nullptr);
    // An item leads to its beach through its tag, which is the row index in the list's data. The
    // id is taken before the tap, to be compared with the one the editor has opened.
    const QString id = form->ElencoSpiagge()->Righe()->Row(int32_t(primo->Tag()))->FSpiaggiaId;
    form->ElencoSpiagge()->lvAreeItemClick(primo);
    form->ElencoSpiagge()->lvAreeItemClick(primo);
    QTest::qWait(400);
    EXPECT_EQ(form->Pagine()->currentIndex(), 1);
    EXPECT_EQ(form->GridEditor()->Model().SpiaggiaId(), id);
}

TEST_F(GridEditorForm, DeletingABeachSavesTheFileAtOnceAndDeletesItsBookings) {
    booking_db_test::TBookingDbFixture db;
    // Created after the database fixture, so it asks for the path once that is in place, while the
    // base's member asked earlier. As a local it is also undone before the database fixture.
    TFileTopologiaPrestato fileDelDb;
    auto ctrl = AppServices().CreateBookingRepositoryController();
    // Saves a one-cell booking and returns its id, or an empty string on failure. It uses EXPECT
    // because a fatal assertion cannot stand in a function that returns a value.
    auto store = [&](const QString& a_codice, const QString& a_cella) {
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(booking_db_test::Booking(a_codice, booking_db_test::D(7, 1), booking_db_test::D(7, 2), a_cella));
        auto r = ctrl->SaveBooking(builder->Build());
        EXPECT_TRUE(r->GetSuccess()) << r->GetErrorMessage().toStdString();
        return r->GetSuccess() ? r->GetSavedBookingRef()->Id : QString();
    };
    // One booking lies on a spot of the beach to be deleted and the other on an unrelated cell.
    // The second must survive, which shows that the deletion is limited to the beach's own spots.
    const QString suLido = store(u"L1"_s, F::SpotId(1));
    const QString altrove = store(u"X1"_s, u"{ALTROVE}"_s);

    auto t = F::CreaTopologia();
    Scrivi(t.get());
    Apri();
    ASSERT_NE(form->Topologia(), nullptr);
    const int prima = form->Topologia()->Spiagge()->Count();
    form->ElencoSpiagge()->RicevutoComandoDaBarraInferiore(1);
    ASSERT_TRUE(Lista()->EditMode());
    TQBX_ListViewItem* lido = nullptr;
    // The beach is looked up by id and not by position, so the order of the list does not matter.
    // The null check covers an item whose tag finds no row.
    for (int i = 0; i < Lista()->Count(); ++i) {
        TQBX_ListViewItem* it = Lista()->Item(i);
        const auto* r = form->ElencoSpiagge()->Righe()->Row(int32_t(it->Tag()));
        if (r && r->FSpiaggiaId == F::kSpiaggiaId) lido = it;
    }
    ASSERT_NE(lido, nullptr);
    lido->SetChecked(true);
    QTest::qWait(250);
    Grab(form.get(), u"gridform_eliminazione"_s);
    dialog->Risposta = true;
    form->ElencoSpiagge()->ConfermaEliminazione();
    ASSERT_EQ(dialog->Domande.size(), 1);
    EXPECT_TRUE(dialog->Domande.first().startsWith(u"Si desidera eliminare la spiaggia \"Spiaggia Lido Codice: L"_s));
    EXPECT_FALSE(Lista()->EditMode());
    // The file is written at once.
    const auto letta = TTopologia_FileLocale_Helper::CaricaDaFileLocale();
    ASSERT_NE(letta, nullptr);
    EXPECT_EQ(letta->Spiagge()->Count(), prima - 1);
    EXPECT_EQ(letta->Spiagge()->Find(F::kSpiaggiaId), nullptr);
    // The bookings go on a task.
    QString e;
    // Polls for at most 100 x 20 ms, about two seconds, and stops as soon as the booking is gone.
    // The loop itself judges nothing; the check after it does.
    for (int i = 0; i < 100 && ctrl->LeggiPODalRepository_Copia(suLido, e); ++i) QTest::qWait(20);
    EXPECT_EQ(ctrl->LeggiPODalRepository_Copia(suLido, e), nullptr);
    EXPECT_NE(ctrl->LeggiPODalRepository_Copia(altrove, e), nullptr);
    EXPECT_TRUE(dialog->Messaggi.isEmpty()) << dialog->Messaggi.join(u'|');
}

TEST_F(GridEditorForm, NoAnswerOrNothingTickedKeepsEveryBeach) {
    auto t = F::CreaTopologia();
    Scrivi(t.get());
    Apri();
    const int prima = form->Topologia()->Spiagge()->Count();
    form->ElencoSpiagge()->RicevutoComandoDaBarraInferiore(1);
    // With nothing ticked the confirmation asks no question and just leaves edit mode, which also
    // brings the lower bar back to its normal commands.
    form->ElencoSpiagge()->ConfermaEliminazione();
    EXPECT_TRUE(dialog->Domande.isEmpty());
    EXPECT_FALSE(Lista()->EditMode());
    EXPECT_EQ(form->ElencoSpiagge()->Barra()->Modalita(), TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale);
    form->ElencoSpiagge()->RicevutoComandoDaBarraInferiore(1);
    Lista()->Item(0)->SetChecked(true);
    dialog->Risposta = false;
    form->ElencoSpiagge()->ConfermaEliminazione();
    // The count is still 1, from this second confirmation alone. The refusal then leaves the
    // beaches as they were.
    EXPECT_EQ(dialog->Domande.size(), 1);
    EXPECT_EQ(form->Topologia()->Spiagge()->Count(), prima);
}

// A topology file that is there and does not read: the form tells it with the file's name and
// the reason, shows it where the beaches would be, opens no new beach, and writes nothing.
struct DamageCase {
    const char* name;
    QByteArray bytes;  // empty: the first half of a good file
    const char* reason;
};

// On a private documents folder (the base's borrowed file is the process folder's).
class GridEditorFormDamagedTopology : public GridEditorForm, public ::testing::WithParamInterface<DamageCase> {
protected:
    // The base class is built first, so its borrowed file belongs to the process folder and this
    // private folder takes over afterwards. The test checks that the path lies in here before it
    // writes damaged bytes.
    TTempDocumentsFolder docs;
};

TEST_P(GridEditorFormDamagedTopology, IsToldAndNothingIsDrawnOrWrittenOverIt) {
    const DamageCase c = GetParam();
    const QString path = TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome();
    ASSERT_TRUE(path.startsWith(docs.Path()));
    QByteArray bytes = c.bytes;
    if (bytes.isEmpty()) {
        auto t = F::CreaTopologia();
        bytes = TCalvexa_Topologia_JsonWriter::ScriviTopologia(t.get()).toUtf8();
        // Half of the text has lost the closing brace of the outer object, so it cannot parse as
        // JSON.
        bytes.truncate(bytes.size() / 2);
    }
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, bytes));

    form->PreparaPerAnimazioneDiIngresso();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->AnimazioneDiAperturaTerminata();
    EXPECT_EQ(form->Topologia(), nullptr);
    ASSERT_EQ(dialog->Messaggi.size(), 1);
    const QString told = dialog->Messaggi[0];
    EXPECT_TRUE(told.startsWith(u"Il file della topologia \"%1\" non si legge: "_s.arg(path))) << told;
    EXPECT_TRUE(told.contains(QString::fromUtf8(c.reason))) << told;
    EXPECT_TRUE(told.endsWith(u".\nIl file resta com'è: le spiagge non possono essere modificate né aggiunte finché non "
                              u"viene riparato."_s))
        << told;
    // The form keeps the same text it has shown, and uses it both for the empty list and for later
    // attempts to add a beach.
    EXPECT_EQ(form->TopologiaNonLeggibile(), told);
    // Where the beaches would be listed, the reason instead of the invitation to draw one.
    EXPECT_TRUE(form->ElencoVuoto()->isVisible());
    EXPECT_EQ(form->TestoVuoto()->text(), told);
    QApplication::processEvents();
    Grab(form.get(), u"gridform_topologia_danneggiata"_s);

    // The add button opens no beach that could never be saved: it tells again.
    QToolButton* aggiungi = form->ElencoSpiagge()->Barra()->SbtnAggiungi();
    ASSERT_TRUE(aggiungi->isVisible());
    QTest::mouseClick(aggiungi, Qt::LeftButton);
    // The click is answered later, so the test waits for a second message. The limit matters only
    // if nothing comes; otherwise the wait ends at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->Messaggi.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(dialog->Messaggi[1], told);
    EXPECT_EQ(form->GridEditor(), nullptr);

    // Closed: the file is as it was.
    form->sbtnToolbarSaveClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chiusure.isEmpty(); }, calvexa_test::kHangMs));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares all the bytes, so closing with a positive result must not have rewritten the file,
    // not even in another format.
    EXPECT_EQ(f.readAll(), bytes);
}

// The rows fail at three successive points: text that does not parse, valid JSON that is a list,
// and an object without its beaches. The empty byte array of the first asks the test to build the
// truncated file.
INSTANTIATE_TEST_SUITE_P(
    Table, GridEditorFormDamagedTopology,
    ::testing::Values(DamageCase{"truncated", QByteArray(), "il testo non è JSON valido: il file potrebbe essere troncato"},
                      DamageCase{"anArray", "[]", "il contenuto è un elenco, non un oggetto"},
                      DamageCase{"noBeaches", "{\"Nome\":\"Lido\"}", "\"Spiagge\" manca o non è un oggetto"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace Frame_GridEditor_Form_Test_detail
