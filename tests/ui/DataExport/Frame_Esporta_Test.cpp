/*
 * Walks the export wizard through its three steps, choice, destination and start, with the user's
 * role, the file dialog and the export itself replaced by functions of the test. The steps' click
 * methods are called directly, and the outcome is read from the current step, the messages and the
 * count of closes. The replaced functions are shared by the whole program, so they are saved
 * before each test and put back after it. The export runs on another thread, so the tests wait for
 * its effects.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

#include "UI/DataExport/Frame_Esporta_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"

using namespace Qt::StringLiterals;

namespace Frame_Esporta_Test_detail {
namespace {
// Fixture whose fields are both the input and the record of the replaced functions: FChi,
// FRisposta and FScelto are what they answer, while FCosa, FDest and FExt keep what they were
// asked.
class ExportWizard : public testing::Test {
protected:
    void SetUp() override {
        // Each of these calls gives access to a function stored outside the frame. The old ones
        // are kept so that TearDown can restore them for other tests.
        FOldRichiedente = TFrameEsporta::Richiedente();
        FOldEsegui = TFrameEsporta::Esegui();
        FOldScegli = TFrameEsporta::ScegliFile();
        FDialog = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialog);
        TFrameEsporta::Richiedente() = [this] { return FChi; };
        // Stands in for the export and runs on the task's thread. It writes nothing to disk: it
        // records its arguments and returns FRisposta.
        TFrameEsporta::Esegui() = [this](TEsportaCosa_Enum a_cosa, const QString& a_dest, const TEsporta_Richiedente&) {
            // Counted before the hold, so a test can see that the export has started while it is
            // still being held.
            ++FChiamate;
            while (FTrattieni.load()) QThread::msleep(5);
            // Plain fields written from the task's thread; the tests read them only after the
            // wizard has closed, when the task has finished.
            FCosa = a_cosa;
            FDest = a_dest;
            return FRisposta;
        };
        TFrameEsporta::ScegliFile() = [this](QWidget*, const QString& a_ext) {
            FExt = a_ext;
            return FScelto;
        };
        // Created after the functions and the dialog service are in place, so that it never meets
        // the real ones.
        FFrame = std::make_unique<TFrameEsporta>();
        FFrame->resize(520, 420);
        FFrame->SetOnCloseProc([this] { ++FChiusure; });
        FFrame->show();
    }
    void TearDown() override {
        // The frame goes first, while the functions it may call still exist; these capture this
        // fixture and must not stay installed after it.
        FFrame.reset();
        TFrameEsporta::Richiedente() = FOldRichiedente;
        TFrameEsporta::Esegui() = FOldEsegui;
        TFrameEsporta::ScegliFile() = FOldScegli;
        TDialogService::Install(nullptr);
    }
    void Grab(const QString& a_name) {
        // Pictures are saved only when the environment variable names a folder; otherwise this
        // does nothing and the test runs the same.
        if (const QByteArray dir = qgetenv("CALVEXA_GRAB_DIR"); !dir.isEmpty()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // as it will be painted
            FFrame->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_name);
        }
    }

    // The first value says whether the role could be determined, the second is the role. The
    // default passes the first step.
    TEsporta_Richiedente FChi{true, TUtenteRoleEnum::ur_Amministratore};
    TEsporta_Risultato FRisposta{true, QString()};
    // Atomic, like the hold below, because the task's thread and the test's thread both use it
    // while the export runs.
    std::atomic<int> FChiamate{0};
    std::atomic<bool> FTrattieni{false};  // holds the export on its task
    TEsportaCosa_Enum FCosa = TEsportaCosa_Enum::ecDati;
    QString FDest, FExt, FScelto = u"/tmp/some/export.zip"_s;
    int FChiusure = 0;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialog;
    std::unique_ptr<TFrameEsporta> FFrame;

private:
    std::function<TEsporta_Richiedente()> FOldRichiedente;
    std::function<TEsporta_Risultato(TEsportaCosa_Enum, const QString&, const TEsporta_Richiedente&)> FOldEsegui;
    std::function<QString(QWidget*, const QString&)> FOldScegli;
};

TEST_F(ExportWizard, OnlyAnAdministratorPassesTheFirstStep) {
    Grab(u"export_step1.png"_s);
    EXPECT_EQ(FFrame->tc->currentIndex(), 0);
    EXPECT_TRUE(FFrame->rbEsportaDati->isChecked());
    // The role reads administrator but is marked as not determined, so it must be refused: the
    // flag counts before the role.
    FChi = {false, TUtenteRoleEnum::ur_Amministratore};
    FFrame->sbtnPasso_CosaEsportare_AvantiClick();
    FChi = {true, TUtenteRoleEnum::ur_LimiteB};
    FFrame->sbtnPasso_CosaEsportare_AvantiClick();
    // Each refusal gives its own message, in the order of the two tries, and the wizard stays on
    // the first step.
    EXPECT_EQ(FDialog->Messaggi, (QStringList{u"Non è possibile determinare se l'utente connesso è Amministratore."_s,
                                             u"L'utente connesso non è Amministratore."_s}));
    EXPECT_EQ(FFrame->tc->currentIndex(), 0);
    FChi = {true, TUtenteRoleEnum::ur_Amministratore};
    FFrame->rbEsportaProgetto->setChecked(true);
    FFrame->sbtnPasso_CosaEsportare_AvantiClick();
    EXPECT_EQ(FFrame->tc->currentIndex(), 1);
    EXPECT_EQ(FFrame->EsportaCosa(), TEsportaCosa_Enum::ecProgetto);
    FFrame->SpeedButton1Click();
    // The extension offered by the file dialog follows the choice of the first step: "cxp" for the
    // project, and "zip" for the data in the next test.
    EXPECT_EQ(FExt, u"cxp"_s);
    EXPECT_EQ(FFrame->edtFile->text(), FScelto);
}

TEST_F(ExportWizard, TheDestinationMustBeGivenWithoutBlanksAtItsEnds) {
    FFrame->sbtnPasso_CosaEsportare_AvantiClick();
    ASSERT_EQ(FFrame->tc->currentIndex(), 1);
    // The field is still empty, which gives the first of the two messages below.
    FFrame->sbtnPassoDirezione_AvantiClick();
    // A leading blank is refused and not silently removed, so the user sees which name will be
    // used.
    FFrame->edtFile->setText(u" /tmp/x.zip"_s);
    FFrame->sbtnPassoDirezione_AvantiClick();
    EXPECT_EQ(FDialog->Messaggi, (QStringList{u"Selezionare il file di destinazione."_s,
                                             u"Il nome del file di destinazione non è valido."_s}));
    FScelto.clear();  // a cancelled dialog changes nothing
    FFrame->SpeedButton1Click();
    EXPECT_EQ(FExt, u"zip"_s);
    EXPECT_EQ(FFrame->edtFile->text(), u" /tmp/x.zip"_s);
    FFrame->edtFile->setText(u"/tmp/x.zip"_s);
    Grab(u"export_step2.png"_s);
    FFrame->sbtnPassoDirezione_AvantiClick();
    EXPECT_EQ(FFrame->tc->currentIndex(), 2);
    EXPECT_EQ(FFrame->Destinazione(), u"/tmp/x.zip"_s);
    // Going back from the last step returns to the destination, one step and not two.
    FFrame->sbtnPassoOpzioni_IndietroClick();
    EXPECT_EQ(FFrame->tc->currentIndex(), 1);
}

TEST_F(ExportWizard, TwoQuickStartsRunOneExportAndSuccessCloses) {
    FFrame->sbtnPasso_CosaEsportare_AvantiClick();
    FFrame->edtFile->setText(u"/tmp/x.zip"_s);
    FFrame->sbtnPassoDirezione_AvantiClick();
    Grab(u"export_step3.png"_s);
    // Set before the start, so the export cannot finish between the two clicks.
    FTrattieni = true;
    FFrame->sbtnAvviaEsportazioneClick();
    // The first export is still held, so this second start meets a running one and must be
    // ignored.
    FFrame->sbtnAvviaEsportazioneClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FChiamate.load() == 1; }, calvexa_test::kHangMs));
    // While it runs: the start is disabled and the indicator turns.
    EXPECT_TRUE(FFrame->EsportazioneInCorso());
    EXPECT_FALSE(FFrame->sbtnAvviaEsportazione->isEnabled());
    EXPECT_TRUE(FFrame->AniIndicator1->isVisible());
    Grab(u"export_step3_incorso.png"_s);
    // Releases the export; its end then closes the wizard without another click.
    FTrattieni = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return FChiusure == 1; }, calvexa_test::kHangMs));
    // Checked again after the end, to show that the second start was dropped and not put off until
    // the first was done.
    EXPECT_EQ(FChiamate.load(), 1);
    EXPECT_EQ(FDest, u"/tmp/x.zip"_s);
    EXPECT_EQ(FCosa, TEsportaCosa_Enum::ecDati);
    EXPECT_FALSE(FFrame->EsportazioneInCorso());
    FFrame->DoOnClose_FromUI(false);  // a second close request does nothing
    // Leaves time for a late second close before the count is checked.
    QTest::qWait(200);
    EXPECT_EQ(FChiusure, 1);
}

// A destination typed without the archive's extension gets it, shown on the step; the written
// archive is told with its name before the wizard closes.
TEST_F(ExportWizard, TheArchiveIsNamedZipAndItsEndIsToldWithTheFile) {
    FFrame->sbtnPasso_CosaEsportare_AvantiClick();
    FFrame->edtFile->setText(u"/tmp/stagione"_s);
    FFrame->sbtnPassoDirezione_AvantiClick();
    EXPECT_EQ(FFrame->tc->currentIndex(), 2);
    // "/tmp/stagione" has no extension and becomes "/tmp/stagione.zip", while "/tmp/x.zip" in the
    // test above is left as it is.
    EXPECT_EQ(FFrame->Destinazione(), u"/tmp/stagione.zip"_s);
    EXPECT_EQ(FFrame->edtFile->text(), u"/tmp/stagione.zip"_s);
    FFrame->sbtnAvviaEsportazioneClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FChiusure == 1; }, calvexa_test::kHangMs));
    // The export receives the completed name, the same one the step shows and the message tells.
    EXPECT_EQ(FDest, u"/tmp/stagione.zip"_s);
    EXPECT_EQ(FDialog->Messaggi, QStringList{u"Esportazione completata.\n\nIl file \"/tmp/stagione.zip\" è stato salvato."_s});
}

TEST_F(ExportWizard, AFailureIsShownAndTheWizardStaysOnTheLastStep) {
    // Set before the start, since the replaced export returns this value as its result.
    FRisposta = {false, u"Impossibile leggere \"Db/cx2.sdb\""_s};
    FFrame->sbtnPasso_CosaEsportare_AvantiClick();
    FFrame->edtFile->setText(u"/tmp/x.zip"_s);
    FFrame->sbtnPassoDirezione_AvantiClick();
    FFrame->sbtnAvviaEsportazioneClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialog->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialog->Messaggi.first(), u"Esportazione non riuscita\n\nImpossibile leggere \"Db/cx2.sdb\""_s);
    EXPECT_EQ(FFrame->tc->currentIndex(), 2);
    // The start is enabled again, so the user can try once more from the same step.
    EXPECT_TRUE(FFrame->sbtnAvviaEsportazione->isEnabled());
    EXPECT_EQ(FChiusure, 0);
}
}  // namespace
}  // namespace Frame_Esporta_Test_detail
