// The CSV export of a price grid: to a chosen file, by e-mail with a fake mail program, the
// failures the operator must see, and the controller that opens and takes down the view.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>
#include <QUrl>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Base/CSVExportBuilder_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "CacheDeiDatiSulServer/InviaEMailAAmministratoreHelper_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/TPriceList_GridVM_CSV_ExportHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Listino/Frame_PriceList_GridExport_Unit.h"
#include "UI/Listino/PriceList_ViewGridExport_Controller_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_PriceList_GridExport_Test_detail {

using kit_test::AttendiFinche;

// Stands in for the system's mail program.
class TMailProgramFake : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by slot name, so the string must match the slot open(QUrl) below, and
    // the class needs Q_OBJECT for it to be found. The registration is process-wide; the
    // destructor removes it so that no later mailto link reaches a destroyed object.
    TMailProgramFake() { QDesktopServices::setUrlHandler(u"mailto"_s, this, "open"); }
    ~TMailProgramFake() override { QDesktopServices::unsetUrlHandler(u"mailto"_s); }
    QList<QUrl> Opened;
public Q_SLOTS:
    // Only records the link; no program is started, and a test can check both the address and the
    // number of openings.
    void open(const QUrl& a_url) { Opened.append(a_url); }
};

class GridExport : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        Grid = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(TPriceList_GridVM_ModelKind::plmk_Packet, u"{P}"_s,
                                                                   u"{S}"_s, nullptr, false);
        Grid->Cells()->AddEmpty(1, 1)->SetPrice(Currency::FromInt64(12));
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its temporary folder.
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override {
        // Lets jobs still on the global thread pool finish before the dialog service is cleared
        // and the grid, the view and the folder are destroyed.
        QThreadPool::globalInstance()->waitForDone();
        TDialogService::Install(nullptr);
    }
    // Called by each test that needs the view, after any fake it wants in place. The public folder
    // is redirected to the temporary one, so a file exported for e-mail lands where the test can
    // read it and is deleted with it.
    void Open() {
        View = std::make_unique<TFrame_PriceList_GridExport>();
        View->FPublicFolder = Dir.path();
        View->FOnCloseProc = [this](bool a_done) { Closes.push_back(a_done); };
        View->Prepare(Grid.get());
        View->show();
        View->Animation_In_End();
    }
    // Builds the text with the export helper itself, so a comparison checks that the grid reaches
    // the file whole and in the right encoding, not the CSV layout.
    QString Expected() const {
        TCSVExportBuilder b;
        TPriceList_GridVM_CSV_ExportHelper::WriteTo(Grid.get(), &b);
        return b.ToString();
    }
    // Returns a marker text instead of failing, so the comparison in the calling test prints
    // whether the file was missing or had no byte order mark.
    static QString ReadText(const QString& a_path) {
        QFile f(a_path);
        if (!f.open(QIODevice::ReadOnly)) return u"<missing>"_s;
        const QByteArray bytes = f.readAll();
        // FF FE is the byte order mark of little-endian UTF-16. The size is tested first, so an
        // empty or one-byte file never has its bytes indexed.
        if (bytes.size() < 2 || uint8_t(bytes[0]) != 0xFF || uint8_t(bytes[1]) != 0xFE) return u"<no BOM>"_s;
        // Skips the two mark bytes and counts in 16-bit units: a file of 12 bytes gives (12 - 2) /
        // 2 = 5 units.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    }

    QTemporaryDir Dir;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    // Declared before View and therefore destroyed after it, since the view is given a raw pointer
    // to this grid.
    std::unique_ptr<TPriceList_Grid_ViewModel> Grid;
    std::unique_ptr<TFrame_PriceList_GridExport> View;
    std::vector<bool> Closes;
};


TEST_F(GridExport, SavesTheGridWhereTheOperatorChoseAndCloses) {
    Open();
    kit_test::SalvaPng(View.get(), u"griglia_export"_s);
    QString offered;
    const QString path = Dir.filePath(u"mio.csv"_s);
    // Takes the place of the save dialog and notes the file name offered to the operator. It
    // captures locals by reference, so they must live until the export has finished, which the
    // wait below ensures.
    View->FAskSavePath = [&](QWidget*, const QString& a_default) {
        offered = a_default;
        return path;
    };
    View->BtnSaveFile()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Closes.empty(); }));
    EXPECT_EQ(offered, u"ListinoPrezziCalvexa.csv"_s);
    EXPECT_EQ(Closes, std::vector<bool>{true});
    EXPECT_EQ(ReadText(path), Expected());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
}

TEST_F(GridExport, ACancelledDialogWritesNothingAndKeepsTheViewOpen) {
    Open();
    // An empty path stands for a dialog the operator cancelled.
    View->FAskSavePath = [](QWidget*, const QString&) { return QString(); };
    View->BtnSaveFile()->click();
    kit_test::Attendi(300);
    EXPECT_TRUE(Closes.empty());
    EXPECT_FALSE(View->ClosePending());
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(GridExport, AFileThatCannotBeWrittenShowsWhyAndKeepsTheViewOpen) {
    Open();
    // The folders manca/la do not exist inside the temporary folder, so the file cannot be created
    // there.
    const QString path = Dir.filePath(u"manca/la/cartella.csv"_s);
    View->FAskSavePath = [&](QWidget*, const QString&) { return path; };
    View->BtnSaveFile()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.constFirst().startsWith(u"Impossibile scrivere il file \""_s)) << FDialogo->Messaggi.constFirst();
    EXPECT_TRUE(FDialogo->Messaggi.constFirst().contains(u"cartella.csv"_s));
    // The message has already been shown; the further wait would let a late closing appear. The
    // view must also be idle with its button enabled again, so the operator can choose another
    // path.
    kit_test::Attendi(200);
    EXPECT_TRUE(Closes.empty());
    EXPECT_FALSE(View->Busy());
    EXPECT_TRUE(View->BtnSaveFile()->isEnabled());
}

// An address of blanks only counts as missing and is answered with a message before anything is
// exported or opened. The second address is trimmed, so the link carries no spaces.
TEST_F(GridExport, SendsByEMailThroughTheDefaultMailProgram) {
    TMailProgramFake mail;
    Open();
    View->EdtEmail()->setText(u"   "_s);
    View->BtnSendEmail()->click();
    ASSERT_EQ(FDialogo->Messaggi.size(), 1);
    EXPECT_EQ(FDialogo->Messaggi.constFirst(), u"Digitare l'indirizzo email a cui inviare i dati esportati."_s);
    EXPECT_TRUE(mail.Opened.isEmpty());

    View->EdtEmail()->setText(u"  ufficio@lido.it "_s);
    View->BtnSendEmail()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Closes.empty(); }));
    ASSERT_EQ(mail.Opened.size(), 1);
    EXPECT_EQ(mail.Opened.constFirst().toString(), u"mailto:ufficio@lido.it"_s);
    // No save path was asked for here: the e-mail route writes to the public folder under the
    // default name.
    EXPECT_EQ(ReadText(Dir.filePath(u"ListinoPrezziCalvexa.csv"_s)), Expected());
    EXPECT_EQ(Closes, std::vector<bool>{true});
    // Still the one message from the blank address, so a successful sending adds none.
    EXPECT_EQ(FDialogo->Messaggi.size(), 1);
}

TEST_F(GridExport, AnAddressTheMailProgramCannotTakeKeepsTheViewOpenAndSaysWhereTheFileIs) {
    TMailProgramFake mail;
    Open();
    // Without an at sign no link reaches the mail program. The message names the exported file so
    // that the operator can still find it, and the view does not close.
    View->EdtEmail()->setText(u"ufficio-senza-chiocciola"_s);
    View->BtnSendEmail()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.constFirst().contains(u"ListinoPrezziCalvexa.csv"_s));
    EXPECT_TRUE(mail.Opened.isEmpty());
    kit_test::Attendi(200);
    EXPECT_TRUE(Closes.empty());
}

TEST_F(GridExport, TwoQuickCancelsCloseOnce) {
    Open();
    View->BtnCancel()->click();
    View->BtnCancel()->click();
    kit_test::Attendi(300);
    EXPECT_EQ(Closes, std::vector<bool>{false});
}

// The view has a fixed size of 424 by 571. In a parent of 900 by 700 it is placed at x = 476 / 2 =
// 238 and y = 129 / 2 = 64, rounded down.
TEST_F(GridExport, TheControllerShowsTheViewCentredAndTakesItDownAfterTellingTheCaller) {
    QWidget parent;
    parent.resize(900, 700);
    parent.show();
    TPriceList_ViewGridExport_Controller controller;
    int calls = 0;
    bool viewWasThere = false;
    controller.Show(&parent, Grid.get(), [&] {
        ++calls;
        // Recorded inside the callback, because the view must still exist while the caller is
        // being told and be gone once IsOpen turns false.
        viewWasThere = controller.View() != nullptr;
    });
    ASSERT_TRUE(controller.IsOpen());
    // Valid only until the controller takes the view down, so it is not used after the cancel has
    // been reported.
    TFrame_PriceList_GridExport* view = controller.View();
    EXPECT_EQ(view->geometry(), QRect((900 - 424) / 2, (700 - 571) / 2, 424, 571));
    EXPECT_TRUE(view->isVisible());
    kit_test::SalvaPng(&parent, u"griglia_export_nel_frame"_s);
    // Adds 100 instead of 1, so if this second callback were ever called the total could not be
    // the expected 1.
    controller.Show(&parent, Grid.get(), [&] { calls += 100; });  // ignored while open
    view->BtnCancel()->click();
    ASSERT_TRUE(AttendiFinche([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(viewWasThere);
    EXPECT_FALSE(controller.IsOpen());
}

// Calls the helper without a view or the fixture, so it installs the scripted dialog itself and
// removes it at the end.
TEST(InviaEMailAAmministratoreHelper, AnEmptyAddressShowsTheTextAndOpensNothing) {
    calvexa_test::EnsureApp();
    auto dialogo = std::make_shared<kit_test::TDialogoScriptato>();
    TDialogService::Install(dialogo);
    TMailProgramFake mail;
    EXPECT_FALSE(TInviaEMailAAmministratoreHelper::ApriAppEMail_o_ShowMessage(u" "_s, u"Oggetto"_s, u"/tmp/x.csv"_s, QString()));
    EXPECT_EQ(dialogo->Messaggi, QStringList{u"Impossibile inviare email: Indirizzo vuoto."_s});
    // The subject and the attachment never become part of the link.
    EXPECT_TRUE(TInviaEMailAAmministratoreHelper::ApriAppEMail_o_ShowMessage(u"a@b.it?subject=x&body=y"_s, u"Oggetto"_s,
                                                                             u"/tmp/x.csv"_s, u"testo"_s));
    // One opening after two calls: the blank address returned false and opened nothing.
    ASSERT_EQ(mail.Opened.size(), 1);
    EXPECT_EQ(mail.Opened[0].scheme(), u"mailto"_s);
    EXPECT_TRUE(mail.Opened[0].query().isEmpty());
    // The question mark and what follows stay in the path, so text typed into the address cannot
    // add fields such as a subject to the link.
    EXPECT_EQ(mail.Opened[0].path(), u"a@b.it?subject=x&body=y"_s);
    TDialogService::Install(nullptr);
}

}  // namespace Frame_PriceList_GridExport_Test_detail

#include "Frame_PriceList_GridExport_Test.moc"
