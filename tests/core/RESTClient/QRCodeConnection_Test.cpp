/*
 * Checks the text that a server shows as a QR code and a device reads back to learn where to
 * connect. Most tests start from Info() or a hand-built record, turn it into text with the parser
 * class or by hand, change it, and see whether Parse accepts it. A hash line ties the fields
 * together, so the tests take care whether a changed text keeps the old hash or gets a matching
 * one. The last test also draws the picture and decodes it with ZBar, a reader independent of the
 * code that drew it.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <zbar.h>

#include "../LIBRARY/CryptoTestSupport.h"
#include "RESTClient/TLocalIPAddress_Unit.h"
#include "RESTClient/TQRCode_ConnessioneAlServer_Unit.h"
#include "Model/TQRCode_Image_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace QRCodeConnection_Test_detail {

using crypto_test::TCryptoTest;

namespace {
const QString kServer = u"{0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0}"_s;

TQRCode_IpAddress_Info Info() {
    TQRCode_IpAddress_Info i;
    i.ServerUID = kServer;
    i.TimeStampText = u"1718000000"_s;
    i.Role = 2;
    i.AuthCodeNum = u"44556677"_s;
    i.IPArray = {u"192.168.1.20"_s, u""_s, u"10.0.0.5"_s, u"172.16.0.1"_s, u"172.16.0.2"_s};
    return i;
}

// The texts ZBar finds in the picture.
QStringList DecodeQR(const QImage& a_image) {
    // Y800 is one brightness byte per pixel, which is the layout of Grayscale8.
    const QImage gray = a_image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray y800;
    // QImage pads each scan line to a multiple of four bytes, so rows are copied one by one at
    // their real width. A picture 101 pixels wide has lines of 104 bytes, and passing the padding
    // on would shift every following row.
    for (int row = 0; row < gray.height(); ++row)
        y800.append(reinterpret_cast<const char*>(gray.constScanLine(row)), gray.width());
    zbar::ImageScanner scanner;
    // The order matters: ZBAR_NONE addresses all symbologies at once, so they are switched off
    // first and QR alone is switched on again.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(unsigned(gray.width()), unsigned(gray.height()), "Y800", y800.constData(),
                      static_cast<unsigned long>(y800.size()));
    scanner.scan(image);
    QStringList found;
    for (auto s = image.symbol_begin(); s != image.symbol_end(); ++s) found.append(QString::fromStdString(s->get_data()));
    // The ZBar image only points at the bytes of y800 and does not own them. It lets go of them
    // here, after the symbol texts have been copied into QStrings.
    image.set_data(nullptr, 0);
    return found;
}

class QRCodeConnectionTest : public TCryptoTest {
protected:
    // The override is set through a free function and would outlast the test object. Clearing it
    // in the destructor also covers a test that a failed ASSERT ended early.
    ~QRCodeConnectionTest() override { SetLocalIPAddress_LAN_Override(QString()); }
};
}  // namespace

TEST_F(QRCodeConnectionTest, WrittenTextReadsBackWithTheFirstThreeAddresses) {
    const QString text = TQRCode_ConnessioneAlServer_Parser::CreateContentData(Info());
    EXPECT_TRUE(text.startsWith(u"CCI\nROLE:2\nIP:192.168.1.20,10.0.0.5,172.16.0.1\nT:1718000000\nS:"_s + kServer +
                                u"\nC:44556677\nH:"_s))
        << text;
    // The hash value is not pinned here; the checks cover the text up to "H:" and its ending.
    EXPECT_TRUE(text.endsWith(u"=\nEND.\n"_s));
    TQRCode_IpAddress_Info back;
    ASSERT_TRUE(TQRCode_ConnessioneAlServer_Parser::Parse(text, &back));
    EXPECT_EQ(back.ServerUID, kServer);
    EXPECT_EQ(back.Role, 2);
    EXPECT_EQ(back.AuthCodeNum, u"44556677"_s);
    EXPECT_EQ(back.TimeStampText, u"1718000000"_s);
    EXPECT_EQ(back.IPArray, (QStringList{u"192.168.1.20"_s, u"10.0.0.5"_s, u"172.16.0.1"_s}));

    // The same text with CRLF line ends has to parse too, with the hash line unchanged.
    QString crlf = text;
    crlf.replace(u"\n"_s, u"\r\n"_s);
    EXPECT_TRUE(TQRCode_ConnessioneAlServer_Parser::Parse(crlf, &back));
}

TEST_F(QRCodeConnectionTest, AlteredOrMalformedTextsAreRefused) {
    const QString good = TQRCode_ConnessioneAlServer_Parser::CreateContentData(Info());
    TQRCode_IpAddress_Info back;
    struct Case {
        QString from, to;
    };
    // Each case edits the good text and leaves its H line as it was. The "from" part must match
    // the written text exactly: otherwise replace() changes nothing, Parse succeeds and the case
    // fails. The doubled S line repeats the same value, so it is the repetition that is refused,
    // not a conflict.
    const Case cases[] = {
        {u"C:44556677"_s, u"C:44556678"_s},                    // code changed
        {u"S:"_s + kServer, u"S:"_s + kServer + u"\nS:"_s + kServer},  // doubled line
        {u"ROLE:2"_s, u"ROLE:4"_s},                // role out of range
        {u"T:1718000000"_s, u"T:0"_s},             // no time stamp
        {u"T:1718000000"_s, u"T:abc"_s},
        {u"IP:192.168.1.20,10.0.0.5,172.16.0.1"_s, u"IP:192.168.1.300"_s},
        {u"END.\n"_s, u""_s},
    };
    for (const Case& c : cases) {
        QString text = good;
        text.replace(c.from, c.to);
        EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(text, &back)) << text;
    }
    // The header is case-sensitive, and a null result pointer is answered with false even for a
    // good text.
    EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(u"cci\n"_s, &back));
    EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(good, nullptr));

    // The writer still produces a text for a record without addresses; it is the reader that turns
    // it down.
    TQRCode_IpAddress_Info noAddress = Info();
    noAddress.IPArray.clear();
    EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(
        TQRCode_ConnessioneAlServer_Parser::CreateContentData(noAddress), &back));
}

// The server's hash joins the fields with nothing between them: a character moved from one field
// to its neighbour keeps it. Each field is read in its exact form, so every such move is refused,
// as is a time stamp too long to be one (no arithmetic on it either).
TEST_F(QRCodeConnectionTest, ACharacterMovedBetweenNeighbouringFieldsOrAnOverlongTimeStampIsRefused) {
    // Holds the fields as raw text, so that values can be written which the normal writer is not
    // asked to produce.
    struct Fields {
        uint8_t Role;
        QString Ip, T, S, C;
    };
    const auto text = [](const Fields& a_f, const QString& a_hash) {
        return u"CCI\nROLE:%1\nIP:%2\nT:%3\nS:%4\nC:%5\nH:%6\nEND.\n"_s.arg(int(a_f.Role)).arg(a_f.Ip, a_f.T, a_f.S, a_f.C, a_hash);
    };
    // Takes the hash from the production code, with a single address, so a forged text can carry a
    // hash that really matches its fields.
    const auto hash = [](const Fields& a_f) {
        TQRCode_IpAddress_Info i;
        i.Role = a_f.Role;
        i.IPArray = {a_f.Ip};
        i.TimeStampText = a_f.T;
        i.ServerUID = a_f.S;
        i.AuthCodeNum = a_f.C;
        return TQRCode_ConnessioneAlServer_Parser::ToHash(i);
    };
    const Fields genuine{1, u"192.168.1.10"_s, u"1700000000"_s, kServer, u"12345678"_s};
    const QString h = hash(genuine);
    TQRCode_IpAddress_Info back;
    // Shows that the hand-made text is acceptable as such, so the refusals below come from the
    // moved character and not from the template.
    ASSERT_TRUE(TQRCode_ConnessioneAlServer_Parser::Parse(text(genuine, h), &back));
    const QString serverCut = kServer.chopped(1);
    const struct {
        const char* Name;
        Fields Forged;
    } moves[] = {
        {"time stamp to address", {1, u"192.168.1.101"_s, u"700000000"_s, kServer, u"12345678"_s}},
        {"address to time stamp", {1, u"192.168.1.1"_s, u"01700000000"_s, kServer, u"12345678"_s}},
        {"address to role", {11, u"92.168.1.10"_s, u"1700000000"_s, kServer, u"12345678"_s}},
        {"time stamp to server id", {1, u"192.168.1.10"_s, u"170000000"_s, u"0"_s + kServer, u"12345678"_s}},
        {"server id to code", {1, u"192.168.1.10"_s, u"1700000000"_s, serverCut, u"}12345678"_s}},
        {"code to server id", {1, u"192.168.1.10"_s, u"1700000000"_s, kServer + u"1"_s, u"2345678"_s}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.Name);
        EXPECT_EQ(hash(m.Forged), h);  // the move keeps the hash
        EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(text(m.Forged, h), &back));
    }
    Fields overlong = genuine;
    // The hash is computed anew for this value, so the refusal has to come from the time stamp
    // itself.
    overlong.T = u"999999999999999999"_s;
    EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(text(overlong, hash(overlong)), &back));
}

TEST_F(QRCodeConnectionTest, LinesInAnotherOrderAndTrimmedValuesAreAccepted) {
    TQRCode_IpAddress_Info i = Info();
    i.IPArray = {u"10.0.0.2"_s};
    const QString h = TQRCode_ConnessioneAlServer_Parser::ToHash(i);
    const QString text = u"CCI\nH:"_s + h + u"\nS:"_s + kServer +
                         u"\nC: 44556677 \nIP:192.168.1.300, 10.0.0.2\nROLE: 2 \nT:1718000000\nEND.\n"_s;
    TQRCode_IpAddress_Info back;
    EXPECT_TRUE(TQRCode_ConnessioneAlServer_Parser::Parse(text, &back));
    EXPECT_EQ(back.IPArray, QStringList{u"10.0.0.2"_s});
}

TEST_F(QRCodeConnectionTest, BestAddressPrefersTheDevicesNetwork) {
    TQRCode_IpAddress_Info i;
    i.IPArray = {u"10.0.0.5"_s, u"192.168.1.20"_s};
    SetLocalIPAddress_LAN_Override(u"192.168.1.7"_s);
    EXPECT_EQ(i.GetMigliorIndirizzo(), u"192.168.1.20"_s);
    SetLocalIPAddress_LAN_Override(u"172.20.0.9"_s);
    EXPECT_EQ(i.GetMigliorIndirizzo(), u"10.0.0.5"_s);
    i.IPArray = {u"8.8.8.8"_s};
    EXPECT_EQ(i.GetMigliorIndirizzo(), u"8.8.8.8"_s);
    i.IPArray.clear();
    EXPECT_EQ(i.GetMigliorIndirizzo(), u""_s);
}

TEST_F(QRCodeConnectionTest, QRPictureDecodesBackToTheSameFields) {
    const QString text = TQRCode_ConnessioneAlServer_Parser::CreateContentData(Info());
    const QImage image = TQRCode_Image::Create(text, 4);
    ASSERT_FALSE(image.isNull());
    const QStringList found = DecodeQR(image);
    // Exactly one symbol must be found, which also makes first() valid below.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), text);
    TQRCode_IpAddress_Info back;
    ASSERT_TRUE(TQRCode_ConnessioneAlServer_Parser::Parse(found.first(), &back));
    EXPECT_EQ(back.ServerUID, Info().ServerUID);
    EXPECT_EQ(back.AuthCodeNum, Info().AuthCodeNum);
    // An empty text gives a null image instead of a picture of an empty code.
    EXPECT_TRUE(TQRCode_Image::Create(QString()).isNull());
}

}  // namespace QRCodeConnection_Test_detail
