/*
 * Drives the large-screen customer list against an in-memory repository, a scripted dialog service
 * and a scripted save dialog. Opening follows a fixed order: Prepare with the repository,
 * AnimationIn_Start, then AnimationIn_End. Reading, deleting and exporting finish later than the
 * call that starts them, so tests let the frame settle before looking at rows, messages or the
 * cover. The dialog service and the save dialog are installed process-wide, and TearDown takes
 * them out again.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <mutex>

#include "../../support/DialogoScriptato.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "App/ClientiElenco/CustomerList_LargeScreen_Logic_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_LargeScreen_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/OpaqueScreenController_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_CustomerList_LargeScreen_Test_detail {
using Col = TCustomerList_LargeScreen_Colonna;

// A customer repository that answers fixed records and a chosen deletion outcome.
class TFakeCustomers final : public ICustomerRepository {
public:
    enum class Delete { Done, Refused, Raises };
    std::unique_ptr<TCustomerModelList> SelectAll() override {
        std::lock_guard g(M);
        ++Reads;
        if (FailRead) throw Exception(u"server offline"_s);
        auto l = std::make_unique<TCustomerModelList>();
        // Each read hands over fresh copies, so erasing from Rows later leaves the records held by
        // the frame untouched.
        for (const TCustomerModel& c : Rows) l->Add(std::make_unique<TCustomerModel>(c));
        return l;
    }
    bool DeleteCustomer(const QString& ACustomerID) override {
        std::lock_guard g(M);
        // Noted before the outcome is decided, so refused and raising attempts count as well.
        Deleted << ACustomerID;
        if (Outcome == Delete::Raises) throw Exception(u"Not implemented"_s);
        if (Outcome == Delete::Refused) return false;
        Rows.erase(std::remove_if(Rows.begin(), Rows.end(), [&](const TCustomerModel& c) { return c.ID == ACustomerID; }),
                   Rows.end());
        return true;
    }
    // Public so that a test can hold it and keep a read blocked. The tests change Rows, Outcome
    // and FailRead without it, while no read or deletion is running.
    std::mutex M;
    std::vector<TCustomerModel> Rows;
    QStringList Deleted;
    Delete Outcome = Delete::Done;
    bool FailRead = false;
    int Reads = 0;
};

TCustomerModel Customer(const QString& a_first, const QString& a_last, const QString& a_p1 = {}, const QString& a_p2 = {}) {
    TCustomerModel c;
    // The ID comes from the last name alone (Verdi gives {Verdi}), and a deletion erases each
    // record with that ID, so last names must differ within a test.
    c.ID = u"{"_s + a_last + u"}"_s;
    c.FirstName = a_first;
    c.LastName = a_last;
    c.Phone1 = a_p1;
    c.Phone2 = a_p2;
    c.Email = a_first.toLower() + u"@mare.it"_s;
    return c;
}

class TSaveDialogFake : public ISaveFileDialog {
public:
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        Names << a_settings.FileName;
        a_path = Path;
        // An empty Path plays the user cancelling; the proposed file name is recorded in either
        // case.
        return !Path.isEmpty();
    }
    QString Path;
    QStringList Names;
};

class LargeScreenList : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialog);
        // The rows start as Verdi, Bianchi, Rossi, so the ascending order expected later can only
        // come from the frame's own sorting.
        FRepo->Rows = {Customer(u"Marco"_s, u"Verdi"_s, u"333 1"_s, u"0541 2"_s), Customer(u"Anna"_s, u"Bianchi"_s, {}, u"0541 9"_s),
                       Customer(u"Luca"_s, u"Rossi"_s, u"347 5"_s)};
        FRepo->Rows[1].CustomerFlag_Star_IsOn = true;
        FWindow = std::make_unique<QMainWindow>();
        FWindow->resize(1060, 708);
        // The window owns the frame through its parent, so this raw pointer is dead as soon as
        // FWindow is reset.
        FFrame = new TFrame_CustomerList_LargeScreen(FWindow.get());
        FWindow->setCentralWidget(FFrame);
        FWindow->show();
    }
    void TearDown() override {
        // The window goes first, then the pool is drained, and only then are the services removed,
        // so no background task runs on into the next test.
        FWindow.reset();
        QThreadPool::globalInstance()->waitForDone();
        TDialogService::Install(nullptr);
        TCSVSaveDialogHelper::Install(nullptr);
    }
    void Open() {
        FFrame->Prepare(FRepo);
        FFrame->AnimationIn_Start();
        FFrame->AnimationIn_End();
        Settle();
    }
    void Settle(int a_ms = 30) {
        // The first wait lets events already queued start their work; the last one, after the
        // frame reports itself idle, lets the results reach the widgets.
        QTest::qWait(a_ms);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FFrame->Occupato(); }, calvexa_test::kHangMs));
        QTest::qWait(a_ms);
    }
    QStringList Column(Col a_c) const {
        QStringList out;
        for (int r = 0; r < FFrame->RowCount(); ++r) out << FFrame->CellText(r, int(a_c));
        return out;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialog = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<TFakeCustomers> FRepo = std::make_shared<TFakeCustomers>();
    std::unique_ptr<QMainWindow> FWindow;
    TFrame_CustomerList_LargeScreen* FFrame = nullptr;
};

TEST_F(LargeScreenList, UsedBeforePrepareOrWithoutARepositoryRaises) {
    EXPECT_THROW(FFrame->AnimationIn_Start(), Exception);
    try {
        FFrame->Prepare(nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Argument is null: CustomerRepository."_s);
    }
    EXPECT_EQ(FFrame->HeaderText(int(Col::scLastName)), u"Cognome \u25BC"_s);
}

TEST_F(LargeScreenList, LoadsSortsJoinsPhonesAndCounts) {
    Open();
    EXPECT_EQ(Column(Col::scLastName), (QStringList{u"Bianchi"_s, u"Rossi"_s, u"Verdi"_s}));
    // Numbers follow the last-name order and are joined with a comma only when both exist: Bianchi
    // has just the second, so no separator appears.
    EXPECT_EQ(Column(Col::scPhones), (QStringList{u"0541 9"_s, u"347 5"_s, u"333 1, 0541 2"_s}));
    EXPECT_EQ(FFrame->txtGridCount->text(), u"Totale righe: 3"_s);
    // The values seen in these tests are -1 with rows on show, 0 when nothing was loaded, 1 for a
    // load without records and 2 when the search leaves no row.
    EXPECT_EQ(FFrame->EmptyPanelState(), -1);
    EXPECT_EQ(FFrame->OpaqueController()->AnimationState() == TClosableAnimationStateEnum::cas_Visible, false);

    // A click on the current sort column reverses it; a click on another column starts ascending
    // there and takes the arrow off the old one.
    FFrame->sgHeaderClick(int(Col::scLastName));
    Settle();
    EXPECT_EQ(FFrame->HeaderText(int(Col::scLastName)), u"Cognome \u25B2"_s);
    EXPECT_EQ(Column(Col::scLastName), (QStringList{u"Verdi"_s, u"Rossi"_s, u"Bianchi"_s}));
    FFrame->sgHeaderClick(int(Col::scFirstName));
    Settle();
    EXPECT_EQ(FFrame->HeaderText(int(Col::scFirstName)), u"Nome \u25BC"_s);
    EXPECT_EQ(FFrame->HeaderText(int(Col::scLastName)), u"Cognome"_s);
    EXPECT_EQ(Column(Col::scFirstName), (QStringList{u"Anna"_s, u"Luca"_s, u"Marco"_s}));

    FFrame->edtSearch->setText(u"ROSS"_s);
    QTest::keyClick(FFrame->edtSearch, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Column(Col::scLastName), QStringList{u"Rossi"_s});
    // The search ignores case, and 1 of 3 is 33.3 percent, shown as 33.
    EXPECT_EQ(FFrame->txtGridCount->text(), u"Filtro: 1 di 3 (33%)"_s);
    FFrame->edtSearch->setText(u"zzz"_s);
    QTest::keyClick(FFrame->edtSearch, Qt::Key_Return);
    Settle();
    EXPECT_EQ(FFrame->EmptyPanelState(), 2);
    const QString dir = qEnvironmentVariable("CALVEXA_PNG_DIR");
    FFrame->edtSearch->clear();
    QTest::keyClick(FFrame->edtSearch, Qt::Key_Return);
    Settle();
    if (!dir.isEmpty()) FWindow->grab().save(dir + u"/large_screen_list.png"_s);
}

TEST_F(LargeScreenList, ADeletionRemovesTheRowOnlyWhenTheRepositoryDidIt) {
    Open();
    FDialog->Risposta = true;
    struct Case {
        TFakeCustomers::Delete Outcome;
        int RowsAfter;
        const char16_t* Message;
    };
    // Done has to come last: it removes Verdi, while the other two cases expect all three rows and
    // Verdi at index 2.
    const Case cases[] = {
        {TFakeCustomers::Delete::Refused, 3, u"La scheda cliente (Verdi) non è stata eliminata: l'archivio ha rifiutato l'eliminazione."},
        {TFakeCustomers::Delete::Raises, 3, u"La scheda cliente (Verdi) non è stata eliminata.\n\nMessaggio di errore:\nNot implemented"},
        {TFakeCustomers::Delete::Done, 2, nullptr},
    };
    for (const Case& c : cases) {
        FDialog->Messaggi.clear();
        FDialog->Domande.clear();
        FRepo->Outcome = c.Outcome;
        FFrame->SelectRow(2);  // Verdi, the last row
        FFrame->sbtnSelectedRow_DeleteClick();
        Settle();
        EXPECT_EQ(FDialog->Domande, QStringList{u"Eliminare la scheda cliente selezionata (Verdi) ?"_s});
        EXPECT_EQ(FFrame->RowCount(), c.RowsAfter);
        if (c.Message) EXPECT_EQ(FDialog->Messaggi, QStringList{QString::fromUtf16(c.Message)});
        else EXPECT_TRUE(FDialog->Messaggi.isEmpty());
    }
    EXPECT_EQ(FFrame->SelectedRow(), 1);  // the new last row
    EXPECT_EQ(FFrame->txtGridCount->text(), u"Totale righe: 2"_s);
    // Answering No deletes nothing.
    FDialog->Risposta = false;
    FFrame->sbtnSelectedRow_DeleteClick();
    Settle();
    // Three attempts came from the loop, one per outcome; the answer No must not add a fourth.
    EXPECT_EQ(FRepo->Deleted.size(), 3);
}

TEST_F(LargeScreenList, ExportWritesTheRowsOnShowAndTheCoverAlwaysGoes) {
    Open();
    QTemporaryDir dir;
    auto dialog = std::make_shared<TSaveDialogFake>();
    TCSVSaveDialogHelper::Install(dialog);
    // Path is still empty here, so the dialog reports a cancel: the name is offered, but neither a
    // message nor the cover may remain.
    FFrame->sbtnExportCSVClick();  // cancelled
    Settle();
    EXPECT_EQ(dialog->Names, QStringList{u"Ospiti.txt"_s});
    EXPECT_NE(FFrame->OpaqueController()->AnimationState(), TClosableAnimationStateEnum::cas_Visible);
    EXPECT_TRUE(FDialog->Messaggi.isEmpty());

    FFrame->edtSearch->setText(u"a"_s);  // Marco, Anna, Luca: every name holds an a
    QTest::keyClick(FFrame->edtSearch, Qt::Key_Return);
    Settle();
    dialog->Path = dir.filePath(u"Ospiti.txt"_s);
    FFrame->sbtnExportCSVClick();
    Settle(100);
    EXPECT_EQ(FDialog->Messaggi, QStringList{u"Esportazione completata."_s});
    EXPECT_NE(FFrame->OpaqueController()->AnimationState(), TClosableAnimationStateEnum::cas_Visible);
    QFile f(dialog->Path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file opens with the UTF-8 byte order mark, quotes each field, ends lines with CR LF and
    // keeps the order of the grid, with both phone numbers in one field.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF\"Nome\",\"Cognome\",\"e-mail\",\"Telefono\"\r\n"
                                      "\"Anna\",\"Bianchi\",\"anna@mare.it\",\"0541 9\"\r\n"
                                      "\"Luca\",\"Rossi\",\"luca@mare.it\",\"347 5\"\r\n"
                                      "\"Marco\",\"Verdi\",\"marco@mare.it\",\"333 1, 0541 2\"\r\n"));

    // A folder that is not there: the reason is told and the cover goes all the same.
    FDialog->Messaggi.clear();
    dialog->Path = dir.filePath(u"no/x.txt"_s);
    FFrame->sbtnExportCSVClick();
    Settle(100);
    ASSERT_EQ(FDialog->Messaggi.size(), 1);
    EXPECT_TRUE(FDialog->Messaggi[0].startsWith(u"Si è verificato un errore: Esportazione non riuscita."_s));
    EXPECT_NE(FFrame->OpaqueController()->AnimationState(), TClosableAnimationStateEnum::cas_Visible);
}

TEST_F(LargeScreenList, AFailedLoadSaysWhyAndShowsNothingLoaded) {
    FRepo->FailRead = true;
    Open();
    EXPECT_EQ(FFrame->EmptyPanelState(), 0);
    ASSERT_EQ(FDialog->Messaggi.size(), 1);
    EXPECT_TRUE(FDialog->Messaggi[0].endsWith(u"server offline"_s));
    EXPECT_TRUE(FFrame->txtGridCount->text().isEmpty());
    FRepo->FailRead = false;
    // A read that succeeds with no records must be told apart from the failed one above: state 1
    // instead of 0.
    FRepo->Rows.clear();
    FFrame->Load();
    Settle();
    EXPECT_EQ(FFrame->EmptyPanelState(), 1);
}

TEST_F(LargeScreenList, ClosedWhileLoadingDropsTheOutcome) {
    FFrame->Prepare(FRepo);
    FFrame->AnimationIn_Start();
    int closed = 0;
    FFrame->OnCloseProc = [&] { ++closed; };
    // Taken before AnimationIn_End so the read cannot finish while the frame is being closed and
    // destroyed.
    FRepo->M.lock();  // the reading waits on the repository
    FFrame->AnimationIn_End();
    FFrame->sbtnCloseClick();
    EXPECT_EQ(closed, 1);
    FWindow.reset();
    // Must be released before waitForDone, which would otherwise wait for ever on the blocked
    // read. The short wait afterwards delivers a late outcome, if there is one, and no message may
    // come of it.
    FRepo->M.unlock();
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(30);
    EXPECT_TRUE(FDialog->Messaggi.isEmpty());
}

}  // namespace Frame_CustomerList_LargeScreen_Test_detail
