// The receipt printer screen from the main window's "Config Stampante ESC/POS" tile: every kind of
// printer it can reach is offered, a raw TCP printer is set, tested and saved.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "../Main/MainWindowTestSupport.h"
#include "FakeReceiptPrinters.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "UI/POS/Frame_FMX_OPOS_Cfg_Unit.h"
#include "UI/POS/OPOS_Cfg_Registrazione_Unit.h"

using namespace Qt::StringLiterals;

namespace OPOS_Cfg_Registrazione_Test_detail {

using kit_test::AttendiFinche;

// Adds to the main window fixture the steps both tests share: logging in, tapping a button and
// waiting for its work to end, and finding a combo row by its text.
class TicketPrinterTile : public main_test::TMainWindowFixture {
protected:
    void Accedi(TForm1* a_f) {
        // The views are asked for again at each poll and tested for null before use, as they may
        // not exist yet. The three waits follow the login: password view shown, access valid, main
        // view shown.
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
        ASSERT_TRUE(AttendiFinche([&] { return a_f->MainView() && a_f->MainView()->isVisible(); }));
    }
    // Returns null if no visible tile with that caption turns up before the wait gives up, so the
    // caller must check the result. With equal captions the last one wins.
    static TFrame_WrapList_Progetto_Item* Tile(TForm1* a_f, int a_page, const QString& a_caption) {
        // The page must be the current one first, because only tiles visible on screen are
        // accepted.
        a_f->MainView()->Tabs()->setCurrentIndex(a_page);
        TFrame_WrapList_Progetto_Item* tile = nullptr;
        AttendiFinche([&] {
            for (auto* t : a_f->MainView()->Lista(a_page)->TileVisibili())
                if (t->Caption() == a_caption && t->isVisible()) tile = t;
            return tile != nullptr;
        });
        return tile;
    }
    // A real tap on one of the screen's drawn buttons.
    static void Tap(TFrame_FMX_OPOS_Cfg* a_cfg, QWidget* a_button) {
        const QPoint c = a_button->rect().center();
        QTest::mousePress(a_button, Qt::LeftButton, {}, c);
        QTest::mouseRelease(a_button, Qt::LeftButton, {}, c);
        // Gives the screen time to start its work. Without the pause, Busy could still be false
        // from before the tap and the wait below would end at once.
        QTest::qWait(30);
        ASSERT_TRUE(AttendiFinche([&] { return !a_cfg->Busy(); }));
    }
    // Needs the exact text and returns -1 if there is none. Passed to setCurrentIndex, -1 would
    // leave the combo with no selection.
    static int Row(const QComboBox* a_cb, const QString& a_text) {
        for (int i = 0; i < a_cb->count(); ++i)
            if (a_cb->itemText(i) == a_text) return i;
        return -1;
    }
};

TEST_F(TicketPrinterTile, OpensTheScreenWhereARawTcpPrinterIsTestedAndSaved) {
    calvexa_test::FakeRawPrinter printer;
    // The fake must be running before the form is filled in, since its port number is typed there
    // and later compared with the saved one.
    ASSERT_TRUE(printer.Start());
    auto f = Avvia();
    f->resize(1000, 700);
    OPOS_Cfg_RegistraComando(f.get());
    Accedi(f.get());

    TFrame_WrapList_Progetto_Item* tile = Tile(f.get(), 3, u"Config Stampante ESC/POS"_s);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->Abilitato());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    TFrame_FMX_OPOS_Cfg* cfg = nullptr;
    // The assignment inside the condition keeps the pointer for the rest of the test. Waiting for
    // Busy to end keeps the checks from reading fields the screen is still working on.
    ASSERT_TRUE(AttendiFinche([&] { return (cfg = OPOS_Cfg_Vista(f.get())) && cfg->isVisible() && !cfg->Busy(); }));
    // Centred over the window, whole.
    EXPECT_TRUE(f->rect().contains(cfg->geometry())) << cfg->geometry().x() << "," << cfg->geometry().y();
    EXPECT_EQ(cfg->cbPrintMode->currentText(), u"Driver OPOS"_s);  // a new settings file

    // Every kind the printer layer speaks, each with its own fields.
    struct Kind {
        QString Text;
        QString Header;
        // Whether the port field and the device id field are visible for this kind.
        bool Port, Device;
    };
    // The order counts: the loop leaves the last kind selected, and the print and save steps below
    // need that to be raw TCP.
    const Kind kinds[] = {
        {u"Driver OPOS"_s, u"Nome della stampante:"_s, false, false},
        {u"Porta virtuale"_s, u"Nome della porta virtuale:"_s, false, false},
        {u"ePOS-Print (Epson di rete)"_s, u"Indirizzo della stampante ePOS-Print:"_s, false, true},
        {u"Rete TCP (porta 9100)"_s, u"Indirizzo IP o nome di rete della stampante:"_s, true, false},
    };
    // Ties the combo to the table above: a kind added to the screen fails here until it gets a row
    // of its own.
    ASSERT_EQ(cfg->cbPrintMode->count(), 4);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.Text.toStdString());
        const int row = Row(cfg->cbPrintMode, k.Text);
        ASSERT_GE(row, 0);
        // For the first kind this changes nothing, as it is already the current row, so its header
        // must be right from the moment the screen opens.
        cfg->cbPrintMode->setCurrentIndex(row);
        ASSERT_TRUE(AttendiFinche([&] { return cfg->txtPrinterNameHeader->text() == k.Header; }));
        EXPECT_TRUE(cfg->edtPrinterName_or_VirtualPort->isEnabled());
        EXPECT_EQ(cfg->edtPrinterPort->isVisible(), k.Port);
        EXPECT_EQ(cfg->edtEposDeviceId->isVisible(), k.Device);
    }
    // The raw TCP kind is the one left chosen: the fake's address and port, typed.
    cfg->edtPrinterName_or_VirtualPort->clear();
    // keyClicks types into what the field already holds, hence the clear before it.
    QTest::keyClicks(cfg->edtPrinterName_or_VirtualPort, u"127.0.0.1"_s);
    cfg->edtPrinterPort->clear();
    QTest::keyClicks(cfg->edtPrinterPort, QString::number(printer.Port()));
    kit_test::SalvaPng(f.get(), u"opos_cfg_tcp"_s);

    Tap(cfg, cfg->btnStampaDemo);
    // The job travels over a socket, so its arrival is polled for. If it never comes, the messages
    // shown to the user are printed with the failure.
    ASSERT_TRUE(AttendiFinche([&] { return printer.Documents() > 0; })) << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::qWait(100);
    const QByteArray demo = printer.Received();
    // In ESC/POS, 1B 40 initialises the printer and 1D 56 42 01 feeds and cuts the paper. Finding
    // one at the start and the other at the end shows that the job arrived whole.
    EXPECT_TRUE(demo.startsWith(QByteArray("\x1B\x40", 2))) << demo.left(8).toHex(' ').toStdString();
    EXPECT_TRUE(demo.endsWith(QByteArray("\x1D\x56\x42\x01", 4))) << demo.right(8).toHex(' ').toStdString();
    EXPECT_TRUE(demo.contains("** DEMO ** Nome del lido"));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(cfg->isVisible());  // the test print keeps the screen open

    Tap(cfg, cfg->btnSalva);
    ASSERT_TRUE(AttendiFinche([&] { return !cfg->isVisible(); })) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    QString err;
    // Read back from the repository, not from the screen, so the checks cover what was really
    // stored.
    const auto stored = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    EXPECT_EQ(stored->PrintMode, TPrintModes::kRawTCP);
    EXPECT_EQ(stored->NetworkAddress, u"127.0.0.1"_s);
    EXPECT_EQ(stored->NetworkPort, printer.Port());
    EXPECT_FALSE(stored->ReceiptCopies_SystemPrinter);

    // Opened again: what was saved, on the same screen.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    ASSERT_TRUE(AttendiFinche([&] { return cfg->isVisible() && !cfg->Busy(); }));
    // Reopening shows the same widget again, which is why cfg can still be used after the save
    // closed it.
    EXPECT_EQ(OPOS_Cfg_Vista(f.get()), cfg);
    EXPECT_EQ(cfg->cbPrintMode->currentText(), u"Rete TCP (porta 9100)"_s);
    EXPECT_EQ(cfg->edtPrinterName_or_VirtualPort->text(), u"127.0.0.1"_s);
    EXPECT_EQ(cfg->edtPrinterPort->text(), QString::number(printer.Port()));
    Tap(cfg, cfg->btnAnnulla);
    ASSERT_TRUE(AttendiFinche([&] { return !cfg->isVisible(); }));
    Chiudi(f);
}

// The network kinds are checked before anything is written.
TEST_F(TicketPrinterTile, NetworkAddressesAndPortsAreChecked) {
    auto f = Avvia();
    OPOS_Cfg_RegistraComando(f.get());
    Accedi(f.get());
    // Opens the screen by its command number, without going through a tile.
    f->Internal_EseguiComandoDaMenu(54444);
    TFrame_FMX_OPOS_Cfg* cfg = nullptr;
    ASSERT_TRUE(AttendiFinche([&] { return (cfg = OPOS_Cfg_Vista(f.get())) && cfg->isVisible() && !cfg->Busy(); }));
    struct Case {
        const char* Kind;
        const char* Address;
        const char* Port;
        const char* Device;
        const char* Message;  // empty: accepted
        // The port expected in the model; it is compared only for accepted input.
        int StoredPort;
    };
    const Case cases[] = {
        {"Rete TCP (porta 9100)", "", "", "", "Digitare l'indirizzo di rete della stampante da utilizzare, ad esempio 192.168.1.50.", 0},
        {"Rete TCP (porta 9100)", "10.0.0.9", "70000", "", "Errore: Il campo \"Porta TCP\" non è valido.", 0},
        {"Rete TCP (porta 9100)", "10.0.0.9", "0", "", "Errore: Il campo \"Porta TCP\" non è valido.", 0},
        {"Rete TCP (porta 9100)", "http://10.0.0.9/x", "", "", "L'indirizzo di rete della stampante non è valido: ", 0},
        {"Rete TCP (porta 9100)", "10.0.0.9:9101", "", "", "", 9101},
        {"Rete TCP (porta 9100)", "10.0.0.9", "9100", "", "", 0},
        {"ePOS-Print (Epson di rete)", "10.0.0.8:8080", "", "printer 2", "Il Device ID non deve contenere caratteri SPAZIO.", 0},
        {"ePOS-Print (Epson di rete)", "10.0.0.8:8080", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Address);
        FDialogo->Messaggi.clear();
        // The kind is chosen before the fields are filled, so whatever the change does to them is
        // overwritten. All the fields are set in every case, even those the kind doesn't use, so
        // nothing carries over.
        cfg->cbPrintMode->setCurrentIndex(Row(cfg->cbPrintMode, QString::fromUtf8(c.Kind)));
        cfg->edtPrinterName_or_VirtualPort->setText(QString::fromUtf8(c.Address));
        cfg->edtPrinterPort->setText(QString::fromUtf8(c.Port));
        cfg->edtEposDeviceId->setText(QString::fromUtf8(c.Device));
        TPrinterServer_ServerSide_Cfg out;
        QString err;
        // Converts the form into a fresh model and puts the reason for a refusal in err; the save
        // button isn't involved.
        const bool ok = cfg->ViewToModel(&out, err);
        if (*c.Message) {
            EXPECT_FALSE(ok);
            // Only the beginning is compared, since a message such as the one for an invalid
            // address goes on after the colon.
            EXPECT_TRUE(err.startsWith(QString::fromUtf8(c.Message))) << err.toStdString();
        } else {
            EXPECT_TRUE(ok) << err.toStdString();
            EXPECT_EQ(out.NetworkPort, c.StoredPort);
            // The address is typed in the field that also serves for the OPOS name and the virtual
            // port, so this checks that it doesn't end up in either of them.
            EXPECT_TRUE(out.LogicalDeviceName.isEmpty());
            EXPECT_TRUE(out.VirtualCOMPortName.isEmpty());
        }
    }
    // "host:port" of an ePOS-Print printer stays whole: its port is the HTTP service's.
    TPrinterServer_ServerSide_Cfg out;
    QString err;
    ASSERT_TRUE(cfg->ViewToModel(&out, err));
    EXPECT_EQ(out.PrintMode, TPrintModes::kEPOSPrint);
    EXPECT_EQ(out.NetworkAddress, u"10.0.0.8:8080"_s);
    EXPECT_TRUE(out.EPOSDeviceId.isEmpty());
    // Leaves through cancel, so the last values typed aren't saved.
    Tap(cfg, cfg->btnAnnulla);
    Chiudi(f);
}

}  // namespace OPOS_Cfg_Registrazione_Test_detail
