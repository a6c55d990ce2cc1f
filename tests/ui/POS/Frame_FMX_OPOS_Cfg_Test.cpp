#include <gtest/gtest.h>

#include <QToolButton>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "../../core/Foundation/PathsTestFolder.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "TestSupport.h"
#include "Printing/TicketPrinter_Unit.h"
#include "UI/POS/Frame_FMX_OPOS_Cfg_Unit.h"
#include "UI/POS/TRectangleButtonController_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_FMX_OPOS_Cfg_Test_detail {

// A stand-in for the system print spooler's "lp", first on PATH: it keeps its arguments and the job.
// Held, it takes the job only once the test lets it go (Go).
class FakeLp {
public:
    explicit FakeLp(bool a_trattenuto = false) {
        QFile f(FDir.filePath(u"lp"_s));
        const QByteArray attesa = a_trattenuto ? "while [ ! -e \"$FAKE_LP_OUT/go\" ]; do sleep 0.05; done\n" : "";
        const QByteArray body =
            "#!/bin/sh\n" + attesa +
            "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$FAKE_LP_OUT/args\"; job=\"$a\"; done\n"
            "cat \"$job\" > \"$FAKE_LP_OUT/job\"\n"
            "exit 0\n";
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(body) == body.size());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        FOldPath = qgetenv("PATH");
        qputenv("PATH", FDir.path().toUtf8() + ":" + FOldPath);
        qputenv("FAKE_LP_OUT", FOut.path().toUtf8());
    }
    ~FakeLp() {
        qputenv("PATH", FOldPath);
        qunsetenv("FAKE_LP_OUT");
    }
    void Go() {
        QFile g(FOut.filePath(u"go"_s));
        EXPECT_TRUE(g.open(QIODevice::WriteOnly));
    }
    QByteArray Read(const char* a_name) const {
        QFile f(FOut.filePath(QString::fromLatin1(a_name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir FDir, FOut;
    QByteArray FOldPath;
};

class OposCfgScreen : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(FDocs.IsValid());
        TDialogService::Install(FDialog);
        F = std::make_unique<TFrame_FMX_OPOS_Cfg>();
        F->OnCloseProc = [this] { ++Closed; };
        F->resize(800, 560);
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        Show();
    }
    void TearDown() override {
        F.reset();
        TDialogService::Install(nullptr);
    }
    void Show() {
        F->Prepare();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Busy(); }, calvexa_test::kHangMs));
        QCoreApplication::processEvents();
    }
    // A real tap on one of the drawn buttons.
    void Tap(QWidget* a_button) {
        const QPoint c = a_button->rect().center();
        QTest::mousePress(a_button, Qt::LeftButton, {}, c);
        QTest::mouseRelease(a_button, Qt::LeftButton, {}, c);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Busy(); }, calvexa_test::kHangMs));
        QTest::qWait(30);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Busy(); }, calvexa_test::kHangMs));
    }
    static std::unique_ptr<TPrinterServer_ServerSide_Cfg> Stored() {
        QString err;
        return TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    }
    void Grab(const QString& a_name) {
        const QString dir = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        F->grab().save(dir + u'/' + a_name + u".png"_s);
    }
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialog = std::make_shared<kit_test::TDialogoScriptato>();
    std::unique_ptr<TFrame_FMX_OPOS_Cfg> F;
    int Closed = 0;
};

TEST_F(OposCfgScreen, TheFirstShowingCreatesTheDefaultConfiguration) {
    EXPECT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::FileExists());
    EXPECT_EQ(F->cbPrintMode->currentText(), u"Driver OPOS"_s);
    EXPECT_TRUE(F->cbPrintMode->isEnabled());
    EXPECT_EQ(F->edtPrintLen->text(), u"48"_s);
    EXPECT_TRUE(F->edtPrinterName_or_VirtualPort->text().isEmpty());
    EXPECT_EQ(F->txtPrinterNameHeader->text(), u"Nome della stampante:"_s);
    EXPECT_EQ(F->edtPrinterName_or_VirtualPort->placeholderText(), u"Digitare nome LDN"_s);
    EXPECT_FALSE(F->sbtnPrinterNameSearch->isVisible());
    EXPECT_EQ(F->cbTopLogoK1->count(), 96);
    EXPECT_EQ(F->cbTopLogoK1->currentText(), u"Non stampare"_s);
    EXPECT_EQ(F->txtLayoutBottom_Info->text(), F->txtLayoutTop_Info->text());
    EXPECT_EQ(Stored()->PrinterColumnCount, 0);
    Grab(u"Frame_FMX_OPOS_Cfg_1_Stampante"_s);
    for (int i = 1; i <= 3; ++i) {
        F->TabButtons()->SetSelectedIndex(i);
        F->tc->setCurrentIndex(i);
        QCoreApplication::processEvents();
        Grab(u"Frame_FMX_OPOS_Cfg_%1"_s.arg(i + 1));
    }
}

TEST_F(OposCfgScreen, TheViewIsCheckedBeforeAnythingIsWritten) {
    struct Case {
        int mode;  // combo row
        const char* name;
        const char* length;
        const char* message;
    };
    const Case cases[] = {
        {0, "Sala 1", "48", "Il nome della stampante non deve contenere caratteri SPAZIO."},
        {0, "Sala1 ", "48", "Il nome della stampante non deve contenere caratteri SPAZIO."},
        {0, "", "48", "Digitare il nome logico OPOS (LDN) della stampante da utilizzare."},
        {1, "", "48", "Digitare il nome della porta virtuale della stampante da utilizzare, ad esempio COM1."},
        {0, "Sala1", "0", "Errore: Il campo \"Lunghezza in caratteri\" non è valido."},
        {0, "Sala1", "161", "Errore: Il campo \"Lunghezza in caratteri\" non è valido."},
    };
    const QByteArray before = TTempDocumentsFolder::ReadFile(TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName());
    for (const Case& c : cases) {
        FDialog->Messaggi.clear();
        F->cbPrintMode->setCurrentIndex(c.mode);
        F->edtPrinterName_or_VirtualPort->setText(QString::fromUtf8(c.name));
        F->edtPrintLen->setText(QString::fromUtf8(c.length));
        Tap(F->btnSalva);
        ASSERT_EQ(FDialog->Messaggi.size(), 1) << c.message;
        EXPECT_EQ(FDialog->Messaggi[0], QString::fromUtf8(c.message));
    }
    EXPECT_EQ(Closed, 0);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName()), before);
}

TEST_F(OposCfgScreen, SalvaWritesTheConfigurationAndTheRowsThenCloses) {
    F->cbPrintMode->setCurrentIndex(1);  // virtual port
    QTest::qWait(10);
    EXPECT_EQ(F->txtPrinterNameHeader->text(), u"Nome della porta virtuale:"_s);
    F->edtPrinterName_or_VirtualPort->setText(u"/dev/ttyUSB0"_s);
    F->edtPrintLen->clear();
    F->cbTopLogoK1->setCurrentIndex(1);  // 32 alone: both keys stored as 0
    F->edtTitleRow[0]->setText(u"Bagni Aurora"_s);
    F->edtTitleRow[7]->setText(u"P.IVA 0123"_s);
    F->edtSalutiRow[1]->setText(u" "_s);
    Tap(F->btnSalva);
    EXPECT_TRUE(FDialog->Messaggi.isEmpty()) << FDialog->Messaggi.join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed == 1; }, calvexa_test::kHangMs));
    const auto cfg = Stored();
    EXPECT_EQ(cfg->PrintMode, 4);
    EXPECT_EQ(cfg->VirtualCOMPortName, u"/dev/ttyUSB0"_s);
    EXPECT_TRUE(cfg->LogicalDeviceName.isEmpty());
    EXPECT_EQ(cfg->PrinterColumnCount, 0);
    EXPECT_EQ(cfg->TopLogoKey1, 0);
    EXPECT_EQ(cfg->TopLogoKey2, 0);
    const auto model = TicketModel_LoadFromFile();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Title.Rows[0], u"Bagni Aurora"_s);
    EXPECT_EQ(model->Title.Rows[7], u"P.IVA 0123"_s);
    EXPECT_EQ(model->ThankYou.Rows[1], u" "_s);

    // Shown again: what was saved, and "48" for the automatic length.
    Show();
    EXPECT_EQ(F->cbPrintMode->currentText(), u"Porta virtuale"_s);
    EXPECT_EQ(F->edtPrinterName_or_VirtualPort->text(), u"/dev/ttyUSB0"_s);
    EXPECT_EQ(F->edtPrintLen->text(), u"48"_s);
    EXPECT_EQ(F->edtTitleRow[0]->text(), u"Bagni Aurora"_s);
    // Back to the spooler: the port is cleared on the next save.
    F->cbPrintMode->setCurrentIndex(0);
    F->edtPrinterName_or_VirtualPort->setText(u"Cassa-1"_s);
    EXPECT_FALSE(F->txtInfoNomeStampante->text().isEmpty());
    F->cbTopLogoK1->setCurrentIndex(2);
    F->cbTopLogoK2->setCurrentIndex(3);
    Tap(F->btnSalva);
    const auto cfg2 = Stored();
    EXPECT_EQ(cfg2->PrintMode, 1);
    EXPECT_EQ(cfg2->LogicalDeviceName, u"Cassa-1"_s);
    EXPECT_TRUE(cfg2->VirtualCOMPortName.isEmpty());
    EXPECT_EQ(cfg2->TopLogoKey1, 33);
    EXPECT_EQ(cfg2->TopLogoKey2, 34);
}

TEST_F(OposCfgScreen, AnnullaClosesWithoutSaving) {
    F->edtPrinterName_or_VirtualPort->setText(u"Nuova"_s);
    Tap(F->btnAnnulla);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Stored()->LogicalDeviceName.isEmpty());
}

TEST_F(OposCfgScreen, StampaDemoSavesTheConfigurationAndPrintsThroughTheSpooler) {
    FakeLp lp;
    F->edtPrinterName_or_VirtualPort->setText(u"Cassa"_s);
    F->edtTitleRow[0]->setText(u"Not saved by the demo"_s);
    Tap(F->btnStampaDemo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lp.Read("job").isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDialog->Messaggi.isEmpty()) << FDialog->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(QString::fromUtf8(lp.Read("args")).contains(u"Cassa\n"_s));
    EXPECT_EQ(Stored()->LogicalDeviceName, u"Cassa"_s);
    EXPECT_EQ(TicketModel_LoadFromFile(), nullptr);  // the rows are not saved by this button
    EXPECT_EQ(Closed, 0);
}

TEST_F(OposCfgScreen, AFailedDemoPrintShowsTheReason) {
    F->cbPrintMode->setCurrentIndex(1);
    F->edtPrinterName_or_VirtualPort->setText(FDocs.Path() + u"/no-such-port"_s);
    Tap(F->btnStampaDemo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialog->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDialog->Messaggi[0].startsWith(u"Errore di stampa.\n\n"_s)) << FDialog->Messaggi[0].toStdString();
    EXPECT_EQ(F->txtEsitoStampaDemo->text(), u"Stampa demo non inviata."_s);
    EXPECT_TRUE(F->DemoButton()->IsEnabled());
}

// The press shows at once: the button waits and says the demo is on its way until the printer
// has it, then says where it went and takes presses again.
TEST_F(OposCfgScreen, StampaDemoSaysItIsOnItsWayThenWhereItWent) {
    using P = TRectangleButtonController::TPaintedState;
    FakeLp lp(true);
    F->edtPrinterName_or_VirtualPort->setText(u"Cassa"_s);
    const QPoint c = F->btnStampaDemo->rect().center();
    QTest::mousePress(F->btnStampaDemo, Qt::LeftButton, {}, c);
    QTest::mouseRelease(F->btnStampaDemo, Qt::LeftButton, {}, c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->txtEsitoStampaDemo->text() == u"Invio della stampa demo in corso..."_s; },
                                calvexa_test::kHangMs));
    EXPECT_EQ(F->DemoButton()->PaintedState(), P::NotEnabled);
    EXPECT_TRUE(F->txtEsitoStampaDemo->isVisible());
    Grab(u"Frame_FMX_OPOS_Cfg_StampaDemo_InCorso"_s);
    lp.Go();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F->Busy() && !lp.Read("job").isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(F->txtEsitoStampaDemo->text(), u"Stampa demo inviata a Cassa."_s);
    // Its press's flash may still be on: then its normal look.
    EXPECT_TRUE(QTest::qWaitFor([&] { return F->DemoButton()->PaintedState() == P::Normal; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FDialog->Messaggi.isEmpty()) << FDialog->Messaggi.join(u'|').toStdString();
    Grab(u"Frame_FMX_OPOS_Cfg_StampaDemo_Inviata"_s);
    // Shown again, the screen starts without the last demo's outcome.
    Show();
    EXPECT_TRUE(F->txtEsitoStampaDemo->text().isEmpty());
}

// ---- the drawn buttons

class RectangleButtons : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        Host.resize(200, 100);
        Container = new QWidget(&Host);
        Container->setGeometry(20, 20, 140, 44);
        Rect = new TKitRettangoloArrotondato(Container);
        Rect->setGeometry(0, 0, 140, 44);
        Rect->SetRadius(12);
        Text = new QLabel(u"Salva"_s, Container);
        Host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
        Group.OnClick = [this](int32_t a_tag) { Clicks << a_tag; };
        Button = Group.Add(7, TColorSetForRectangleButtonFactory::Gray(), Container, Rect, Text);
    }
    QWidget Host;
    QWidget* Container = nullptr;
    TKitRettangoloArrotondato* Rect = nullptr;
    QLabel* Text = nullptr;
    TRectangleButtonControllers Group;
    TRectangleButtonController* Button = nullptr;
    QList<int32_t> Clicks;
};

TEST_F(RectangleButtons, ADragOf8PixelsIsStillAClickButNot11) {
    using P = TRectangleButtonController::TPaintedState;
    EXPECT_EQ(Rect->Radius(), 0);  // the scheme's corners, whatever the design said
    EXPECT_EQ(Rect->StrokeThickness(), 4);
    const QPoint start(30, 20);
    QTest::mousePress(Container, Qt::LeftButton, {}, start);
    EXPECT_EQ(Button->PaintedState(), P::Pressed);
    QTest::mouseMove(Container, start + QPoint(8, 0));
    QTest::mouseRelease(Container, Qt::LeftButton, {}, start + QPoint(8, 0));
    EXPECT_EQ(Clicks, (QList<int32_t>{7}));
    EXPECT_EQ(Button->PaintedState(), P::Click);
    EXPECT_EQ(TKitRettangoloArrotondato::ColoreDi(Rect->Fill()), 0xFFFFFF00u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button->PaintedState() != P::Click; }, calvexa_test::kHangMs));

    QTest::mousePress(Container, Qt::LeftButton, {}, start);
    QTest::mouseMove(Container, start + QPoint(11, 0));
    EXPECT_NE(Button->PaintedState(), P::Pressed);
    QTest::mouseRelease(Container, Qt::LeftButton, {}, start + QPoint(11, 0));
    EXPECT_EQ(Clicks.size(), 1);
}

TEST_F(RectangleButtons, ADisabledButtonIgnoresPressesAndShowsItsState) {
    using P = TRectangleButtonController::TPaintedState;
    Button->SetIsEnabled(false);
    EXPECT_EQ(Button->PaintedState(), P::NotEnabled);
    EXPECT_EQ(TKitRettangoloArrotondato::ColoreDi(Rect->Fill()), 0xFF556655u);
    QTest::mouseClick(Container, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_TRUE(Clicks.isEmpty());
    EXPECT_EQ(Button->PaintedState(), P::NotEnabled);
    Button->SetIsEnabled(true);
    EXPECT_NE(Button->PaintedState(), P::NotEnabled);
    EXPECT_EQ(Rect->StrokeThickness(), 4);
}

TEST(RectangleButtonSchemes, PresetsAndRefusals) {
    calvexa_test::EnsureApp();
    EXPECT_EQ(TColorSetForRectangleButtonFactory::ToColorSet(TColorSetForRectangleButtonId::csfrb_Red), TColorSetForRectangleButtonFactory::Gray());
    const auto light = TColorSetForRectangleButtonFactory::ToColorSet(TColorSetForRectangleButtonId::csfrb_LightBlue_WhiteText);
    EXPECT_EQ(light.PerimeterThickness, 3);
    EXPECT_EQ(light.Pressed, light.MouseOver);
    EXPECT_THROW(TColorSetForRectangleButtonFactory::ToColorSet(TColorSetForRectangleButtonId(10)), std::exception);
    TRectangleButtonController c;
    EXPECT_THROW(c.Associate(1, light, nullptr, nullptr, nullptr), std::exception);
}

}  // namespace Frame_FMX_OPOS_Cfg_Test_detail
