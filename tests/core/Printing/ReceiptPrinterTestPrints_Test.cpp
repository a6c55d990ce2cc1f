/*
 * Checks the demo receipts at two levels. The first tests call the generators with hand-made line
 * widths and compare the bytes with literal ESC/POS commands, or run them through the test
 * decoder. The later ones give a configuration to PrintDemo, which either refuses it with an
 * Italian message or sends the document to a pseudo terminal, a fake raw printer or a fake HTTP
 * printer run by the test. The last one reads the ePOS XML without sending it. Labels and messages
 * are compared literally, so rewording them in the printing code breaks tests here.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <thread>

#include "ESCPOS_Decoder_TestSupport.h"
#include "FakeReceiptPrinters.h"
#include "Printing/TEPSON_PageCode_SingleByte_Unit.h"
#include "Printing/TPOSPrinter_PrintDemos_Unit.h"
#include "Printing/TPOSPrintersCfg_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptPrinterTestPrints_Test_detail {

using G = TPOSPrinter_DemoGenerator_ESCPOS;

// Double-width counts are halves by integer division: 48 gives 24 and 42 gives 21.
TPrinterPhys Phys(int a_fontA, int a_fontB = 64) {
    TPrinterPhys p;
    p.CharactersPerLine_fontA = a_fontA;
    p.CharactersPerLine_fontA_doubleWidth = a_fontA / 2;
    p.CharactersPerLine_fontB = a_fontB;
    p.CharactersPerLine_fontB_doubleWidth = a_fontB / 2;
    return p;
}

// Encodes through code page 19, the page that the frame selects with 1B7413. The closing notice
// contains an è, which takes two bytes in a UTF-8 literal but one byte on the printer.
QByteArray Cp19(const QString& a_text) {
    TESCPOS_BytesBuilder b;
    const auto map = TEPSON_PageCode_SingleByte_Factory::CreateCodePage_SingleByte(19, -1);
    b.AddText(map.get(), a_text);
    return b.ToBytes();
}

// ESC @ has to come first, since a reset would undo settings sent before it. Code page, character
// set, font and print mode follow, then ESC a centres the title and returns to the left. fromHex
// skips the spaces, which only group the bytes.
const QByteArray kHead = QByteArray::fromHex("1B40 1B7413 1B5200 0A 0A 1B4D30 1B2100 1B6131") + "*** DEMO ***\n" + QByteArray::fromHex("1B6130 0A");

// Repeats the settings of the head without the reset, so the notice does not depend on what the
// demo body left active. ESC d then feeds two lines and GS V feeds and cuts.
QByteArray Tail() {
    return QByteArray::fromHex("1B7413 1B5200 0A 0A 1B4D30 1B2100 1B6130") + Cp19(u"Questo non è un documento fiscale.\n"_s) +
           QByteArray::fromHex("1B6402 1D564200");
}

TEST(ReceiptPrinterTestPrints, EveryBaseTestPrintHasTheSameFrame) {
    const TPrinterPhys p = Phys(48);
    TPOSPrinter_Cfg_CacheDrawer drawer;
    drawer.FDrawerNum = 1;
    TPOSPrinter_Cfg_BuzzerSound buzzer;
    TPOSReceiptLayout_LVLogo logo;
    const QByteArray docs[] = {G::CacheDrawer(&p, -1, &drawer), G::EmitSound(&p, -1, &buzzer), G::NVLogo(&p, -1, &logo), G::GraphicsGS(&p, -1),
                               G::CodePage(&p, 2, -1)};
    for (const QByteArray& d : docs) {
        EXPECT_TRUE(d.startsWith(kHead)) << d.left(40).toHex(' ').toStdString();
        EXPECT_TRUE(d.endsWith(Tail())) << d.right(60).toHex(' ').toStdString();
        const auto decoded = escpos_test::Decode(QByteArray(d).replace('\x7f', '.'));  // the tables print DEL as it is
        EXPECT_TRUE(decoded.Ok) << decoded.Error.toStdString();
    }
}

// ESC p carries the pin as 0x30 or 0x31 and two times in units of 2 ms, so 64 64 means 200 ms on
// and 200 ms off. Drawer 2 becomes pin 5. A null drawer still gives a pulse, with 0x30, while
// number 3 throws.
TEST(ReceiptPrinterTestPrints, DrawerPulsesTheChosenPin) {
    const TPrinterPhys p = Phys(48);
    TPOSPrinter_Cfg_CacheDrawer drawer;
    drawer.FDrawerNum = 2;
    const QByteArray d = G::CacheDrawer(&p, -1, &drawer);
    EXPECT_TRUE(d.contains("Pin 5\n"));
    EXPECT_TRUE(d.contains(QByteArray::fromHex("1B7031 6464")));
    EXPECT_TRUE(G::CacheDrawer(&p, -1, nullptr).contains(QByteArray::fromHex("1B7030 6464")));
    drawer.FDrawerNum = 3;
    EXPECT_THROW(G::CacheDrawer(&p, -1, &drawer), std::exception);
}

// After ESC ( A comes a two-byte length, low byte first, counting the bytes that follow: 04 00
// covers 30 31 01 0A. The first of these is the function number, 0x30 for 48 and 0x61 for 97. An
// unspecified function gives the same bytes as 48.
TEST(ReceiptPrinterTestPrints, BuzzerFunctions) {
    const TPrinterPhys p = Phys(48);
    TPOSPrinter_Cfg_BuzzerSound b;
    struct Case {
        TESCPOS_Buzzer_FXId fx;
        const char* label;
        QByteArray command;
    };
    const Case cases[] = {
        {TESCPOS_Buzzer_FXId::epbfxid_NotSpecified, "Buzzer interno\n", QByteArray::fromHex("1B28410400 30 31 01 0A")},
        {TESCPOS_Buzzer_FXId::epbfxid_Fx48, "Buzzer interno\n", QByteArray::fromHex("1B28410400 30 31 01 0A")},
        {TESCPOS_Buzzer_FXId::epbfxid_Fx97, "Buzzer esterno\n", QByteArray::fromHex("1B28410300 61 01 02")},
        {TESCPOS_Buzzer_FXId::epbfxid_Fx98, "", QByteArray()},
    };
    for (const Case& c : cases) {
        b.FFunctionId = c.fx;
        const QByteArray d = G::EmitSound(&p, -1, &b);
        EXPECT_TRUE(d.contains("Emette suono\n"));
        // An empty command marks function 98, for which neither a label nor ESC ( A may appear.
        if (c.command.isEmpty()) {
            EXPECT_FALSE(d.contains("\x1B\x28\x41"));
            EXPECT_FALSE(d.contains("Buzzer"));
        } else {
            EXPECT_TRUE(d.contains(QByteArray(c.label) + c.command));
        }
    }
    b.FFunctionId = TESCPOS_Buzzer_FXId(9);
    EXPECT_THROW(G::EmitSound(&p, -1, &b), std::exception);
    EXPECT_THROW(G::EmitSound(&p, -1, nullptr), std::exception);
}

TEST(ReceiptPrinterTestPrints, ALogoWithKeyCodesZeroWritesNoCommand) {
    const TPrinterPhys p = Phys(48);
    TPOSReceiptLayout_LVLogo logo;
    const QByteArray none = G::NVLogo(&p, -1, &logo);
    EXPECT_TRUE(none.contains("Stampa logo 0, 0:\n"));
    EXPECT_TRUE(none.contains("Testo dopo il logo\n"));
    EXPECT_FALSE(none.contains("\x1D\x28\x4C"));
    // The key codes travel as single bytes, 48 and 49 becoming 30 31, and the length 06 00 counts
    // the six bytes after it. ScaleX 2 is kept, but ScaleY 7 is sent as 1.
    logo.KC1 = 48;
    logo.KC2 = 49;
    logo.ScaleX = 2;
    logo.ScaleY = 7;
    logo.Align = TTextHAlign::tha_Center;
    EXPECT_TRUE(G::NVLogo(&p, -1, &logo).contains(QByteArray::fromHex("1B6131 1D284C0600 3045 3031 0201")));
}

// At one bit per dot, a row of 96 dots takes 12 bytes, and 96 rows make 1152. An icon of another
// size needs other numbers here.
TEST(ReceiptPrinterTestPrints, TheImageTestPrintsTheCloseIconAsARaster) {
    calvexa_test::EnsureApp();
    const TPrinterPhys p = Phys(48);
    const auto d = escpos_test::Decode(G::GraphicsGS(&p, -1));
    ASSERT_TRUE(d.Ok) << d.Error.toStdString();
    EXPECT_TRUE(d.Joined().contains(u"raster 96x96 data 1152"_s)) << d.Joined().toStdString();
    EXPECT_TRUE(d.Joined().contains(u"T:Testo dopo immagine"_s));
}

// The joined heading is 18 + 5 + 18 = 41 characters, which fits into 42 columns but not into 40.
// The stacked headings end with a colon, and the checks use that to tell the layouts apart.
TEST(ReceiptPrinterTestPrints, CharacterTablesSideBySideAt42AndStackedAt40) {
    const TPrinterPhys wide = Phys(42);
    const QByteArray side = TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper::CodePageTables_GenerateHeaderAndTables_ToBytes(&wide, 2, -1);
    EXPECT_TRUE(side.contains("Common Page 0..127     Code Page 128..255"));
    EXPECT_FALSE(side.contains("Common Page 0..127:\n"));
    // The prefix selects page 19, although the tables asked for are those of page 2.
    EXPECT_TRUE(side.startsWith(QByteArray::fromHex("1B7413 1B4D30 1B6130 1B2100 1B4501")));
    const TPrinterPhys narrow = Phys(40);
    const QByteArray stacked = TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper::CodePageTables_GenerateHeaderAndTables_ToBytes(&narrow, 2, -1);
    EXPECT_TRUE(stacked.contains("Common Page 0..127:\n"));
    EXPECT_TRUE(stacked.contains("Code Page 128..255:\n"));
    EXPECT_FALSE(stacked.contains("     Code Page 128..255"));
    // The character-set rows close both.
    for (const QByteArray& t : {side, stacked}) {
        EXPECT_TRUE(t.endsWith(QByteArray("ICS 0:  ") + QByteArray("\x23\x24\x25\x2A\x40\x5B\x5C\x5E\x5D\x60\x7B\x7C\x7D\x7E\x0A\x0A", 16)));
        EXPECT_TRUE(escpos_test::Decode(QByteArray(t).replace('\x7f', '.')).Ok);
    }
    // No set given: no "ICS:" part in the header line.
    EXPECT_FALSE(side.contains("ICS: "));
    // The header has the colon directly after ICS, so searching for it does not hit the closing
    // row, which reads ICS 0.
    const QByteArray withSet = TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper::CodePageTables_GenerateHeaderAndTables_ToBytes(&wide, 2, 6);
    EXPECT_TRUE(withSet.contains("ICS: 6\n"));
}

// The ruler counts 1 to 9 and then 0, so its last digit is the width modulo 10: 8 for 48 columns
// and 4 for 64.
TEST(ReceiptPrinterTestPrints, CharactersPerLineRulers) {
    const TPrinterPhys p = Phys(48, 64);
    const QByteArray d = G::CharactersPerLine(&p, -1);
    // The literal is split because a hex escape takes in all hex digits that follow, and would
    // swallow the 48 of the text.
    EXPECT_TRUE(d.contains("Font A, Normale\n\x1B\x61\x30" "48 caratteri per linea:\n"));
    EXPECT_TRUE(d.contains("123456789012345678901234567890123456789012345678\n"));
    QByteArray ruler64;
    for (int i = 1; i <= 64; ++i) ruler64.append(char('0' + i % 10));
    EXPECT_TRUE(d.contains(ruler64 + "\n"));  // font B, normal size
    EXPECT_FALSE(d.contains(ruler64 + "5"));
    EXPECT_TRUE(d.contains("24 caratteri per linea:\n"));
    EXPECT_TRUE(d.contains("Font B, Doppia larghezza e altezza\n"));
    EXPECT_TRUE(d.contains("32 caratteri per linea:\n"));
    EXPECT_FALSE(d.contains("\x1B\x74"));  // no table selected
    EXPECT_TRUE(escpos_test::Decode(d).Ok);
}

// One cfg is filled step by step, so the cases follow the order of the checks: configuration,
// model, driver type, then address or port. OPOS is set before the model is, yet the model message
// is expected first. Moving a check in PrintDemo changes these results.
TEST(ReceiptPrinterTestPrints, PrintDemoChecksTheItemBeforeSending) {
    TPOSPrinter_PrintDemo_Params params;
    QString err;
    EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(nullptr, &params, err));
    EXPECT_EQ(err, u"La configurazione della stampante POS è assente."_s);
    TPOSPrintersCfg_Item cfg;
    cfg.FDriverType = TESCPOSPrinter_DriverType::epdt_OPOS;
    EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err));
    EXPECT_EQ(err, u"La configurazione della stampante POS non indica il modello di stampante."_s);
    cfg.FKnownPrinterId = 30;
    EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err));
    EXPECT_EQ(err, u"La modalità di stampa OPOS è disponibile solo per il sistema operativo Windows."_s);
    cfg.FDriverType = TESCPOSPrinter_DriverType::epdt_NotSpecified;
    EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err));
    EXPECT_EQ(err, u"La configurazione della stampante POS non indica il tipo di connessione da usare."_s);
    for (auto d : {TESCPOSPrinter_DriverType::epdt_Port9100, TESCPOSPrinter_DriverType::epdt_ePOS_Print}) {
        cfg.FDriverType = d;
        EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err));
        EXPECT_EQ(err, u"La configurazione della stampante POS non contiene l'indirizzo di rete della stampante."_s);
    }
    cfg.FDriverType = TESCPOSPrinter_DriverType::epdt_VirtualPort;
    EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err));
    EXPECT_EQ(err, u"La configurazione della stampante POS non contiene il nome della porta virtuale."_s);
}

// PrintDemo opens the slave end by name like a serial port, and the test reads the master end. The
// test's own slave descriptor stays open until the reader has ended, because on Linux reading the
// master fails once no slave is open.
TEST(ReceiptPrinterTestPrints, ATestPrintReachesAVirtualPortAndAMissingPortFails) {
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    TPOSPrintersCfg_Item cfg;
    cfg.FKnownPrinterId = 30;
    cfg.FDriverType = TESCPOSPrinter_DriverType::epdt_VirtualPort;
    cfg.ConnectionParams_Serial().PortName = QString::fromLocal8Bit(name);
    TPOSPrinter_PrintDemo_Params params;
    QByteArray received;
    // Reads while PrintDemo writes, since a writer can block once the terminal buffer is full. It
    // ends after 1500 ms without data or on a read error. Until join, received belongs to this
    // thread, so the checks must stay below. A fatal assertion before join would destroy a
    // joinable thread and end the program.
    std::thread reader([&] {
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 1500) <= 0) break;
            char buf[4096];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) break;
            received.append(buf, n);
        }
    });
    QString err;
    const bool ok = TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err);
    reader.join();
    ::close(master);
    ::close(slave);
    EXPECT_TRUE(ok) << err.toStdString();
    EXPECT_TRUE(received.startsWith(QByteArray::fromHex("1B40"))) << received.left(20).toHex(' ').toStdString();
    // A terminal in its default mode turns LF into CR LF on output, which would break this match,
    // so the port must be writing without that conversion.
    EXPECT_TRUE(received.contains("*** DEMO ***\n"));
    EXPECT_TRUE(received.endsWith(QByteArray::fromHex("1D564200")));

    cfg.ConnectionParams_Serial().PortName = u"/nonexistent/ttyPOS9"_s;
    EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err));
    EXPECT_TRUE(err.contains(u"verificare il nome della porta virtuale"_s)) << err.toStdString();
}

// The parameter blocks for raw and HTTP printing sit side by side in one configuration, and
// FDriverType decides which is used. The ePOS address carries its port after a colon, while the
// raw block has a field for it.
TEST(ReceiptPrinterTestPrints, ATestPrintReachesARawPrinterAndAnEposPrinter) {
    calvexa_test::EnsureApp();
    calvexa_test::FakeRawPrinter raw;
    ASSERT_TRUE(raw.Start());
    TPOSPrintersCfg_Item cfg;
    cfg.FKnownPrinterId = 30;
    cfg.FDriverType = TESCPOSPrinter_DriverType::epdt_Port9100;
    cfg.ConnectionParams_Raw9100().Address = u"127.0.0.1"_s;
    cfg.ConnectionParams_Raw9100().Port = raw.Port();
    cfg.CacheDrawer().FDrawerNum = 2;
    TPOSPrinter_PrintDemo_Params params;
    params.DemoId = TPOSPrinter_PrintDemoId::pppdid_PulseDrawer;
    QString err;
    ASSERT_TRUE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err)) << err.toStdString();
    EXPECT_TRUE(raw.Received().contains(QByteArray::fromHex("1B7031 6464")));

    calvexa_test::FakeEposHttp epos;
    ASSERT_TRUE(epos.Start());
    epos.SetReply(200, calvexa_test::FakeEposHttp::ResponseXml(true, "", 6));
    cfg.FDriverType = TESCPOSPrinter_DriverType::epdt_ePOS_Print;
    cfg.ConnectionParams_Ethernet().Address = u"127.0.0.1:"_s + QString::number(epos.Port());
    params.DemoId = TPOSPrinter_PrintDemoId::pppdid_Sound;
    ASSERT_TRUE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err)) << err.toStdString();
    ASSERT_EQ(epos.Requests().size(), 1);
    const QString body = QString::fromUtf8(epos.Requests()[0].Body);
    EXPECT_TRUE(body.contains(u"<text lang=\"it\"/>"_s));
    EXPECT_TRUE(body.contains(u"<text>Emette suono&#10;</text><sound pattern=\"pattern_0\" repeat=\"1\"/><feed line=\"3\"/><cut type=\"feed\"/>"_s)) << body;

    // SSL on: https is spoken, and a plain-HTTP peer fails the handshake, so nothing prints.
    cfg.ConnectionParams_Ethernet().UseSSL = true;
    EXPECT_FALSE(TPOSPrinter_PrintDemos::PrintDemo(&cfg, &params, err));
    EXPECT_TRUE(err.contains(u"NON STAMPATO"_s));
}

// Key codes appear in the XML as decimal numbers. The names drawer_1 and pulse_400 go unchanged
// into the pulse element and are shortened to Cassetto 1 and 400ms in the printed text.
TEST(ReceiptPrinterTestPrints, EposTestDocuments) {
    const TPrinterPhys p = Phys(48);
    TPOSReceiptLayout_LVLogo logo;
    logo.KC1 = 32;
    logo.KC2 = 33;
    logo.Align = TTextHAlign::tha_Right;
    using F = TePOS_Print_DocumentsDemoFactory;
    const QString nv = F::BuildTextPrintDocument_Demo_NVLogo(&p, QString(), logo);
    EXPECT_TRUE(nv.contains(u"<text>Stampa logo 32, 33:&#10;</text><text align=\"right\"/><logo key1=\"32\" key2=\"33\"/>"_s)) << nv;
    const QString pulse = F::BuildTextPrintDocument_Demo_Pulse(&p, u"en"_s, u"drawer_1"_s, u"pulse_400"_s);
    EXPECT_TRUE(pulse.contains(u"<text lang=\"en\"/>"_s));
    EXPECT_TRUE(pulse.contains(u"<text>Cassetto 1&#10;</text><text>per: </text><text>400ms&#10;</text><pulse drawer=\"drawer_1\" time=\"pulse_400\"/>"_s))
        << pulse;
    EXPECT_TRUE(F::BuildTextPrintDocument_Demo_CharactersPerLine(&p, QString()).contains(u"<text>48 caratteri per linea:&#10;</text>"_s));
    // Raw ESC/POS is embedded as hex digits in a command element.
    EXPECT_TRUE(F::BuildTextPrintDocument_Demo_CodePage(&p, QString(), 2).contains(u"<command>1B7413"_s));
    EXPECT_TRUE(F::BuildPageModeTextPrintDocument().contains(u"<page><area x=\"100\" y=\"50\" width=\"200\" height=\"100\"/>"_s));
}

}  // namespace ReceiptPrinterTestPrints_Test_detail
