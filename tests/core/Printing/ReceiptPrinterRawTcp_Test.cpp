/*
 * Tests the raw TCP client, which writes a document straight to a printer port and then reads what
 * the printer sends back until a timeout. Print does connect, write and read in one call, and its
 * written flag tells the caller whether the document went out, apart from success or failure. The
 * status tests open a client by hand or use a helper that turns status bytes into a reason and a
 * tip for the operator.
 */
#include <gtest/gtest.h>

#include <QTcpSocket>

#include <QElapsedTimer>

#include "FakeReceiptPrinters.h"
#include "Printing/TPOSPrinter_TCP_9100_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptPrinterRawTcp_Test_detail {

using Client = TPOSPrinter_DirectPrint9100_TCPClient_Indy;
const QString kHost = u"127.0.0.1"_s;

TEST(ReceiptPrinterRawTcp, PrintWritesTheWholeDocumentAndReturnsWhatThePrinterSentBack) {
    calvexa_test::FakeRawPrinter printer;
    ASSERT_TRUE(printer.Start());
    printer.SetDleEot(1, 0x12);
    QByteArray doc("\x1B\x40hello\n", 8);
    // With the parts around it the document has 20011 bytes, and the comparison with Received
    // covers the whole of it, so a write cut short would show.
    doc.append(QByteArray(20000, 'x'));
    doc.append("\x10\x04\x01", 3);  // a status request at the end gets its answer back
    QByteArray result;
    QString err;
    bool written = false;
    ASSERT_TRUE(Client::Print(kHost, printer.Port(), false, doc, result, err, written, 1000, 300)) << err;
    EXPECT_TRUE(err.isEmpty());
    EXPECT_TRUE(written);
    EXPECT_EQ(result, QByteArray("\x12"));
    EXPECT_EQ(printer.Received(), doc);
    EXPECT_EQ(printer.Documents(), 1);
}

TEST(ReceiptPrinterRawTcp, AnEmptyAddressAndASSLConnectionAreRefusedBeforeAnythingIsSent) {
    calvexa_test::FakeRawPrinter printer;
    ASSERT_TRUE(printer.Start());
    QByteArray result;
    QString err;
    // Starts true, so the first check below shows that Print sets it to false even when it gives
    // up early.
    bool written = true;
    EXPECT_FALSE(Client::Print(QString(), 9100, false, "x", result, err, written));
    EXPECT_EQ(err, u"Argument is null: IP Address."_s);
    EXPECT_FALSE(written);
    // SSL is refused, not replaced by a plain connection, so the document does not travel
    // unencrypted. Connections at 0 shows that the refusal comes before connecting.
    EXPECT_FALSE(Client::Print(kHost, printer.Port(), true, "secret", result, err, written));
    EXPECT_TRUE(err.contains(u"SSL"_s)) << err;
    EXPECT_TRUE(err.contains(kHost + u':' + QString::number(printer.Port()))) << err;
    EXPECT_FALSE(written);
    EXPECT_EQ(printer.Connections(), 0);
}

TEST(ReceiptPrinterRawTcp, ARefusingPrinterFailsAtOnceNamingHostAndPort) {
    const uint16_t port = calvexa_test::UnusedTcpPort();
    QByteArray result;
    QString err;
    bool written = true;
    // A connect timeout no refusal comes near: the refusal ends the print, not the clock.
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Client::Print(kHost, port, false, "doc", result, err, written, calvexa_test::kHangMs));
    EXPECT_LT(t.elapsed(), calvexa_test::kHangMs);
    EXPECT_FALSE(written);
    EXPECT_TRUE(err.contains(kHost + u':' + QString::number(port))) << err;
}

TEST(ReceiptPrinterRawTcp, AnUnreachablePrinterGivesUpAfterTheConnectTimeout) {
    // A non-routable address: the connection neither succeeds nor is refused.
    {
        QTcpSocket probe;
        probe.connectToHost(u"10.255.255.1"_s, 9100);
        // Where something answers for this address the timeout cannot be observed, so the test is
        // skipped, not failed.
        if (probe.waitForConnected(300)) GTEST_SKIP() << "this machine's network accepts connections to any address";
    }
    QByteArray result;
    QString err;
    bool written = true;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Client::Print(u"10.255.255.1"_s, 9100, false, "doc", result, err, written, 300, 300));
    // Given up, not left to the system's own connect wait of minutes.
    EXPECT_LT(t.elapsed(), calvexa_test::kHangMs);
    EXPECT_FALSE(written);
    EXPECT_TRUE(err.contains(u"10.255.255.1:9100"_s)) << err;
}

TEST(ReceiptPrinterRawTcp, ASilentPrinterStillPrintsAfterTheRealReadWait) {
    calvexa_test::FakeRawPrinter printer;
    ASSERT_TRUE(printer.Start());
    // Old content has to be cleared: a printer that sends nothing leaves an empty result.
    QByteArray result("old");
    QString err;
    QElapsedTimer t;
    t.start();
    // No timeouts are passed, so the default read wait of 2000 ms runs in full. The lower bound of
    // 1900 leaves some room for timers that fire early.
    ASSERT_TRUE(Client::Print(kHost, printer.Port(), false, "doc", result, err)) << err;
    EXPECT_GE(t.elapsed(), 1900);
    EXPECT_LT(t.elapsed(), calvexa_test::kHangMs);
    EXPECT_TRUE(result.isEmpty());
}

TEST(ReceiptPrinterRawTcp, APrinterThatClosesAtOnceDoesNotFailThePrint) {
    calvexa_test::FakeRawPrinter printer;
    printer.SetCloseAtOnce(true);
    ASSERT_TRUE(printer.Start());
    QByteArray result;
    QString err;
    bool written = false;
    // The close may come before or after the write: neither is an error worth a re-send.
    const bool ok = Client::Print(kHost, printer.Port(), false, "doc", result, err, written, 1000, 300);
    // Both outcomes are accepted, but written must be true in both, because it tells a caller that
    // sending again could print twice.
    EXPECT_TRUE(written);
    if (!ok) EXPECT_FALSE(err.isEmpty());
    EXPECT_TRUE(result.isEmpty());
}

TEST(ReceiptPrinterRawTcp, StatusReadsUseTheFirstByteAndPaperSensorText) {
    calvexa_test::FakeRawPrinter printer;
    ASSERT_TRUE(printer.Start());
    printer.SetPaperSensor(0x03);  // near end, paper present
    Client client(kHost, printer.Port(), false);
    client.SetTimeouts(1000, 300);
    ASSERT_TRUE(client.ConnectFx());
    EXPECT_EQ(client.GS_r_PaperSensorStatus(), u"PaperSensorStatus: PaperNearEnd: Yes, PaperEnd: No."_s);
    EXPECT_EQ(client.DLE_EOT_PrinterStatus(), nullptr);  // nothing scripted: no answer
    EXPECT_THROW(client.GS_I_n(TESCPOS_GS_I_n::gs_i_PrinterModelId, nullptr), std::exception);
}

TEST(ReceiptPrinterRawTcp, ConstructorRulesAndTimeouts) {
    EXPECT_THROW(Client(QString(), 0, false), std::exception);
    Client c(kHost, 0, false);
    // A port of 0 or below stands for the usual 9100, whereas an empty host has no substitute and
    // throws.
    EXPECT_EQ(c.Port(), 9100);
    EXPECT_EQ(c.ConnectTimeoutMs(), 1000);
    EXPECT_EQ(c.ReadTimeoutMs(), 2000);
    Client d(kHost, -4, false);
    EXPECT_EQ(d.Port(), 9100);
}

TEST(ReceiptPrinterRawTcp, CanPrintCheckTexts) {
    struct Case {
        const char* what;
        int s1, s2, s3, s4;
        bool ok;
        const char* reason;
    };
    // Each row gives the answers to status requests 1 to 4, with -1 for no answer. 0x12 is the
    // byte of the online row; cover open has 0x16 in the second answer, so 0x04 more, and fails
    // the check. Near end, 0x1E in the fourth, still lets printing go on.
    const Case cases[] = {
        {"online", 0x12, 0x12, 0x12, 0x12, true, ""},
        {"offline", 0x1A, 0x12, 0x12, 0x12, false, "La stampante è spenta o non pronta."},
        {"cover open", 0x12, 0x16, 0x12, 0x12, false, "Lo sportello carta della stampante è aperto."},
        {"paper end", 0x12, 0x32, 0x12, 0x72, false, "La carta nella stampante è terminata."},
        {"near end", 0x12, 0x12, 0x12, 0x1E, true, ""},
        {"silent", -1, -1, -1, -1, false, "Nessuna informazione."},
    };
    for (const Case& c : cases) {
        // A new fake per case, so answers set for one row cannot reach the next.
        calvexa_test::FakeRawPrinter printer;
        ASSERT_TRUE(printer.Start());
        const int s[] = {c.s1, c.s2, c.s3, c.s4};
        for (int n = 1; n <= 4; ++n)
            if (s[n - 1] >= 0) printer.SetDleEot(n, uint8_t(s[n - 1]));
        QString reason, tips;
        EXPECT_EQ(TPOSPrinter_TCP_9100_Helper::CanPrint_CheckDLEEOT(kHost, reason, tips, printer.Port(), 200), c.ok) << c.what;
        EXPECT_EQ(reason, QString::fromUtf8(c.reason)) << c.what;
    }
    QString reason, tips;
    EXPECT_FALSE(TPOSPrinter_TCP_9100_Helper::CanPrint_CheckDLEEOT(QString(), reason, tips));
    EXPECT_EQ(reason, u"Indirizzo di rete della stampante non specificato."_s);
    EXPECT_TRUE(tips.isEmpty());
    // A closed port gives a tip and a different reason from a printer that accepts the connection
    // and stays silent.
    EXPECT_FALSE(TPOSPrinter_TCP_9100_Helper::CanPrint_CheckDLEEOT(kHost, reason, tips, calvexa_test::UnusedTcpPort()));
    EXPECT_EQ(reason, u"La stampante è spenta o non raggiungibile."_s);
    EXPECT_EQ(tips, u"Accendere la stampante."_s);
}

}  // namespace ReceiptPrinterRawTcp_Test_detail
