#include <gtest/gtest.h>

#include <QImage>

#include <zbar.h>

#include "../LIBRARY/CryptoTestSupport.h"
#include "TLocalIPAddress_Unit.h"
#include "TQRCode_ConnessioneAlServer_Unit.h"
#include "TQRCode_Image_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace QRCodeConnection_Test_detail {

using crypto_test::TCryptoTest;

namespace {
TQRCode_IpAddress_Info Info() {
    TQRCode_IpAddress_Info i;
    i.ServerUID = u"{SRV-1}"_s;
    i.TimeStampText = u"1718000000"_s;
    i.Role = 2;
    i.AuthCodeNum = u"445566"_s;
    i.IPArray = {u"192.168.1.20"_s, u""_s, u"10.0.0.5"_s, u"172.16.0.1"_s, u"172.16.0.2"_s};
    return i;
}

// The texts ZBar finds in the picture.
QStringList DecodeQR(const QImage& a_image) {
    const QImage gray = a_image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray y800;
    for (int row = 0; row < gray.height(); ++row)
        y800.append(reinterpret_cast<const char*>(gray.constScanLine(row)), gray.width());
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(unsigned(gray.width()), unsigned(gray.height()), "Y800", y800.constData(),
                      static_cast<unsigned long>(y800.size()));
    scanner.scan(image);
    QStringList found;
    for (auto s = image.symbol_begin(); s != image.symbol_end(); ++s) found.append(QString::fromStdString(s->get_data()));
    image.set_data(nullptr, 0);
    return found;
}

class QRCodeConnectionTest : public TCryptoTest {
protected:
    ~QRCodeConnectionTest() override { SetLocalIPAddress_LAN_Override(QString()); }
};
}  // namespace

TEST_F(QRCodeConnectionTest, WrittenTextReadsBackWithTheFirstThreeAddresses) {
    const QString text = TQRCode_ConnessioneAlServer_Parser::CreateContentData(Info());
    EXPECT_TRUE(text.startsWith(u"CCI\nROLE:2\nIP:192.168.1.20,10.0.0.5,172.16.0.1\nT:1718000000\nS:{SRV-1}\nC:445566\nH:"_s))
        << text;
    EXPECT_TRUE(text.endsWith(u"=\nEND.\n"_s));
    TQRCode_IpAddress_Info back;
    ASSERT_TRUE(TQRCode_ConnessioneAlServer_Parser::Parse(text, &back));
    EXPECT_EQ(back.ServerUID, u"{SRV-1}"_s);
    EXPECT_EQ(back.Role, 2);
    EXPECT_EQ(back.AuthCodeNum, u"445566"_s);
    EXPECT_EQ(back.TimeStampText, u"1718000000"_s);
    EXPECT_EQ(back.IPArray, (QStringList{u"192.168.1.20"_s, u"10.0.0.5"_s, u"172.16.0.1"_s}));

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
    const Case cases[] = {
        {u"C:445566"_s, u"C:445567"_s},            // code changed
        {u"S:{SRV-1}"_s, u"S:{SRV-1}\nS:{SRV-1}"_s}, // doubled line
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
    EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(u"cci\n"_s, &back));
    EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(good, nullptr));

    TQRCode_IpAddress_Info noAddress = Info();
    noAddress.IPArray.clear();
    EXPECT_FALSE(TQRCode_ConnessioneAlServer_Parser::Parse(
        TQRCode_ConnessioneAlServer_Parser::CreateContentData(noAddress), &back));
}

TEST_F(QRCodeConnectionTest, LinesInAnotherOrderAndTrimmedValuesAreAccepted) {
    TQRCode_IpAddress_Info i = Info();
    i.IPArray = {u"10.0.0.2"_s};
    const QString h = TQRCode_ConnessioneAlServer_Parser::ToHash(i);
    const QString text = u"CCI\nH:"_s + h + u"\nS:{SRV-1}\nC: 445566 \nIP:192.168.1.300, 10.0.0.2\nROLE: 2 \nT:1718000000\nEND.\n"_s;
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
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), text);
    TQRCode_IpAddress_Info back;
    ASSERT_TRUE(TQRCode_ConnessioneAlServer_Parser::Parse(found.first(), &back));
    EXPECT_EQ(back.ServerUID, Info().ServerUID);
    EXPECT_EQ(back.AuthCodeNum, Info().AuthCodeNum);
    EXPECT_TRUE(TQRCode_Image::Create(QString()).isNull());
}

}  // namespace QRCodeConnection_Test_detail
