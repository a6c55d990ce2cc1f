/*
 * Covers the printer status protocol over UDP, from single packets up to the polling thread.
 * Request packets are compared byte by byte, and hand-made replies go through the parser and the
 * status decoder. RetrieveStatus then does one exchange with a fake peer on the local host, and
 * the thread repeats such exchanges and posts a message for the main thread. The tests that need
 * the network must set the peer's reply before they ask, and their waits are bounded by kHangMs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "FakeReceiptPrinters.h"
#include "Foundation/MessageManager_Unit.h"
#include "Printing/TEPSON_ASB_UDP_3289_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptPrinterUdpStatus_Test_detail {

using P = TEPSON_ASB_UBE02_UDPReplyPacket_Parser;
const QString kHost = u"127.0.0.1"_s;

// Bytes 0 to 4 spell EPSON, byte 5 is Q for a query or C for a command, and bytes 8 and 9 hold the
// function number, high byte first. That is why mid(8, 2) gives 0016 for the timer packet.
TEST(ReceiptPrinterUdpStatus, RequestPacketsAreTheFourteenBytes) {
    EXPECT_EQ(TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_AcquiresStatus().toHex(' '), QByteArray("45 50 53 4f 4e 51 03 00 00 10 00 00 00 00"));
    EXPECT_EQ(TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_AcquiresBasicInformation().toHex(' '),
              QByteArray("45 50 53 4f 4e 51 03 00 00 00 00 00 00 00"));
    EXPECT_EQ(TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_Reset().toHex(' '), QByteArray("45 50 53 4f 4e 43 03 00 00 12 00 00 00 00"));
    EXPECT_EQ(TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_BufferFlash().mid(5, 5).toHex(' '), QByteArray("43 03 00 00 13"));
    EXPECT_EQ(TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_ClearsConnectionTimeOutTimer().mid(8, 2).toHex(), QByteArray("0016"));
    EXPECT_THROW(TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket(TEPSON_ASB_PacketType(7), 0), std::exception);
}

// A reply has a 14-byte header and 13 data bytes, 27 in total. Each case spoils one thing, so its
// own message must come back: one byte cut off, a lower-case n in the signature, Q instead of the
// reply's q, a wrong function number, or a data size of 12.
TEST(ReceiptPrinterUdpStatus, MalformedStatusRepliesAreRefusedWithTheirTexts) {
    const QByteArray good = calvexa_test::FakeUdpStatus::StatusReply(0x10000000);
    struct Case {
        QByteArray reply;
        const char* text;
    };
    QByteArray wrongSig = good;
    wrongSig[4] = 'n';
    QByteArray upperQ = good;
    upperQ[5] = 'Q';
    const Case cases[] = {
        {good.left(26), "Il Packet \"RetrieveStatus Reply\" è lungo 27 bytes, ricevuti 26 bytes."},
        {wrongSig, "Il Packet \"RetrieveStatus Reply\" deve iniziare con il testo \"EPSON\"."},
        {upperQ, "Il Packet \"RetrieveStatus Reply\" deve essere identificato tramite il codice \"q\"."},
        {calvexa_test::FakeUdpStatus::StatusReply(0x10000000, 0, 0x00AB), "Packet \"RetrieveStatus Reply\": Function Number: 00ab."},
        {calvexa_test::FakeUdpStatus::StatusReply(0x10000000, 0, 0x0010, 12),
         "Il Packet \"RetrieveStatus Reply\" deve consegnare 13 bytes di dati, ricevuti 12 bytes di dati."},
    };
    for (const Case& c : cases) {
        QString err;
        EXPECT_EQ(P::Decode_RetrieveStatusReply(c.reply, err), nullptr);
        EXPECT_EQ(err, QString::fromUtf8(c.text));
    }
    QString err;
    // With 1 as second argument the reply is well formed but carries no usable status: an object
    // comes back, its word is 0 and not 0x12345678, and CanReadStatus tells the caller not to read
    // it.
    auto r = P::Decode_RetrieveStatusReply(calvexa_test::FakeUdpStatus::StatusReply(0x12345678, 1), err);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->FASB, 0u);
    EXPECT_FALSE(r->CanReadStatus());
}

TEST(ReceiptPrinterUdpStatus, TheAsbWordIsDecodedByteByByte) {
    // First byte 0x18: bit 4 fixed, bit 3 off line.
    TEPSON_ASB_Status offline(0x18000000);
    EXPECT_FALSE(offline.IsOnline);
    // The word is read from its high byte down. 0x30 is the fixed bit 4 plus bit 5 for the cover,
    // 0x08 is bit 3 for the cutter, and 0x05 sets bits 0 and 2 for the two paper sensors.
    TEPSON_ASB_Status s(0x30'08'05'00);  // cover open; autocutter error; paper out (bit 2) and near end (bit 0) of the third byte
    EXPECT_TRUE(s.IsOnline);
    EXPECT_TRUE(s.IsCoverOpen);
    EXPECT_TRUE(s.AutoCutterError);
    EXPECT_FALSE(s.BlackMarkError);
    EXPECT_TRUE(s.PaperOutSensor);
    EXPECT_TRUE(s.NearEndSensor);
    TEPSON_ASB_Status t(0x10'0F'00'00);  // the second byte's low bits do not make paper flags
    EXPECT_FALSE(t.PaperOutSensor);
    EXPECT_FALSE(t.NearEndSensor);
    EXPECT_TRUE(t.OnlineRecoveryWait);
    EXPECT_THROW(TEPSON_ASB_Status(0x08000000), std::exception);  // bit 4 missing
    EXPECT_THROW(TEPSON_ASB_Status(0x10800000), std::exception);  // second byte bit 7
    EXPECT_THROW(TEPSON_ASB_Status(0x10001000), std::exception);  // third byte bit 4
    EXPECT_EQ(s.ToDebugString(), u"IsOnline: True\n\nIsCoverOpen: True\nPaperSWInput: False\nAutocutterError: True\nPaperSWInput_Error: False\n"
                                 u"PaperOutSensor: True\nNearEndSensor: True\n"_s);
}

// The lengths are passed explicitly because the literals contain zero bytes. The version is the
// last of the five bytes after the 14-byte header, so the name starts at offset 19, and a reply
// cut to 18 bytes is refused. The text after the zero byte must not reach the name.
TEST(ReceiptPrinterUdpStatus, BasicInformationNameStopsAtTheZeroByte) {
    QByteArray r("EPSONq\x03\x00\x00\x00\x00\x00\x00\x10", 14);
    r.append("\x01\x02\x03\x04\x05", 5);
    r.append("TM-T20II\0junk", 13);
    auto info = P::Decode_RetrieveBasicInformationReply(r);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FPrinterName, u"TM-T20II"_s);
    EXPECT_EQ(info->FPrinterROMVersion, 5);
    EXPECT_TRUE(info->ToDebugString().contains(u"  Printer name: \"TM-T20II\" (8 chars)\n"_s));
    EXPECT_EQ(P::Decode_RetrieveBasicInformationReply(r.left(18)), nullptr);
}

TEST(ReceiptPrinterUdpStatus, RetrieveStatusOverTheFakePeer) {
    calvexa_test::FakeUdpStatus peer;
    ASSERT_TRUE(peer.Start());
    peer.SetReply(calvexa_test::FakeUdpStatus::StatusReply(0x10000000));
    QString err;
    auto r = TEPSON_ASB_UBE02_UDP_Indy::RetrieveStatus(kHost, err, peer.Port());
    ASSERT_NE(r, nullptr) << err;
    ASSERT_TRUE(r->CanReadStatus());
    EXPECT_TRUE(r->Status()->IsOnline);
    ASSERT_EQ(peer.Received().size(), 1);
    EXPECT_EQ(peer.Received()[0], TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_AcquiresStatus());

    peer.SetReply("EPSONq");
    EXPECT_EQ(TEPSON_ASB_UBE02_UDP_Indy::RetrieveStatus(kHost, err, peer.Port()), nullptr);
    EXPECT_TRUE(err.contains(u"ricevuti 6 bytes"_s)) << err;

    // A silent peer also gives null, but with no error text. err still holds the message of the
    // call before, so the check shows that RetrieveStatus resets it.
    peer.SetReply(QByteArray());
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(TEPSON_ASB_UBE02_UDP_Indy::RetrieveStatus(kHost, err, peer.Port()), nullptr);
    EXPECT_TRUE(err.isEmpty());
    EXPECT_LT(t.elapsed(), calvexa_test::kHangMs);  // given up after its read wait
}

// The handler runs when the main thread processes events, which qWaitFor does while waiting; a
// plain sleep would never see a message. Waiting for two messages shows that polling repeats.
// Terminate returns only after the thread has finished, as isFinished is checked straight after
// it.
TEST(ReceiptPrinterUdpStatus, TheThreadPollsPostsOnTheMainThreadAndStops) {
    calvexa_test::EnsureApp();
    calvexa_test::FakeUdpStatus peer;
    ASSERT_TRUE(peer.Start());
    peer.SetReply(calvexa_test::FakeUdpStatus::StatusReply(0x30000000));
    int messages = 0;
    QThread* seenOn = nullptr;
    const int32_t id = TMessageManager::DefaultManager().SubscribeToMessage<TASB_Status_Availabled>([&](const void*, const TASB_Status_Availabled&) {
        ++messages;
        seenOn = QThread::currentThread();
    });
    {
        TPOSPrinter_UDP_3289_Thread thread(kHost, peer.Port(), 50);
        thread.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages >= 2; }, calvexa_test::kHangMs));
        bool valid = false;
        TDateTime when = 0;
        auto status = thread.LastStatus(valid, when);
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(valid);
        EXPECT_TRUE(status->IsCoverOpen);
        EXPECT_GT(when, 0);
        QElapsedTimer t;
        t.start();
        thread.Terminate();
        EXPECT_LT(t.elapsed(), calvexa_test::kHangMs);
        EXPECT_TRUE(thread.isFinished());
    }
    EXPECT_EQ(seenOn, QCoreApplication::instance()->thread());
    // The handler captures locals by reference, so it has to be removed before they go out of
    // scope.
    TMessageManager::DefaultManager().Unsubscribe<TASB_Status_Availabled>(id);
    QCoreApplication::processEvents();  // messages queued before the stop find no listener
}

TEST(ReceiptPrinterUdpStatus, AMalformedAsbDoesNotStopTheThread) {
    calvexa_test::FakeUdpStatus peer;
    ASSERT_TRUE(peer.Start());
    peer.SetReply(calvexa_test::FakeUdpStatus::StatusReply(0x00000000));  // bit 4 missing: raises in the decoder
    TPOSPrinter_UDP_3289_Thread thread(kHost, peer.Port(), 20);
    thread.start();
    // Rounds also counts the rounds whose decoding threw, so reaching three shows that the loop
    // survives the exception.
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.Rounds() >= 3; }, calvexa_test::kHangMs));
    // Starts as true so that the check below proves LastStatus writes false when there is no
    // status.
    bool valid = true;
    TDateTime when = 0;
    EXPECT_EQ(thread.LastStatus(valid, when), nullptr);
    EXPECT_FALSE(valid);
}

}  // namespace ReceiptPrinterUdpStatus_Test_detail
