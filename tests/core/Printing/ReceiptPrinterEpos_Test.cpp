/*
 * Checks the path of an ePOS-Print job from markup to operator text. A builder turns print calls
 * into an XML document, a helper makes the service address, a SOAP builder wraps the document,
 * PrintXML posts it to a fake printer over HTTP or HTTPS, and the parsed answer becomes the
 * Italian text for the operator. The earlier tests take these steps one at a time; the later ones
 * run them together and look at what reached the printer and at the flags that tell a caller
 * whether the document left.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include <QSslCertificate>
#include <QSslConfiguration>

#include "FakeEposHttps.h"
#include "FakeReceiptPrinters.h"
#include "Printing/TePOS_Print_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptPrinterEpos_Test_detail {

using B = TePOSPrint_StringBuilder;
const QString kNs = u"http://www.epson-pos.com/schemas/2011/03/epos-print"_s;

// Runs a_fn and returns the text of its exception, or an empty string if nothing was thrown, so
// comparing with an expected text also fails when the call wrongly succeeds.
QString Message(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

TEST(ReceiptPrinterEpos, DocumentElementsAndEscapes) {
    B empty;
    EXPECT_EQ(empty.ToXmlString(true), u"<epos-print xmlns=\""_s + kNs + u"\" force=\"true\"></epos-print>"_s);
    B b;
    // In the source this is a backslash and the letter n, not a line feed. The builder turns that
    // pair into the character reference for a line feed and escapes the XML characters before it.
    b.AddText(u"a<b&\"c\"\\n"_s);
    EXPECT_EQ(b.Body(), u"<text>a&lt;b&amp;&quot;c&quot;&#10;</text>"_s);
    B c;
    // A size of 9 is out of range and throws, while sizes of 0, a line space of -1 and a null text
    // mean nothing to add, so the body stays empty.
    EXPECT_EQ(Message([&] { c.AddTextSize(9, 1); }), u"Error Message"_s);
    c.AddTextSize(0, 0);
    c.AddTextLineSpace(-1);
    c.AddText(QString());
    EXPECT_TRUE(c.Body().isEmpty());
    c.AddCommand(QByteArray("\x1B\x40", 2));
    EXPECT_EQ(c.Body(), u"<command>1B40</command>"_s);
    B d;
    // The builder remembers page mode: it forbids alignment and the final XML until AddPageEnd,
    // and a second AddPageEnd has no page to close.
    d.AddPageBegin();
    EXPECT_EQ(Message([&] { d.AddTextAlign(u"left"_s); }), u"ePOS-Print TextAlign not allowed in Page Mode."_s);
    EXPECT_EQ(Message([&] { d.ToXmlString(false); }), u"ePOS-Print ToXmlString not allowed in Page Mode."_s);
    d.AddPageEnd();
    EXPECT_EQ(Message([&] { d.AddPageEnd(); }), u"ePOS-Print PageEnd only allowed in Page Mode."_s);
    B e;
    e.AddTextDouble(TePOS_XMLAttr_NullableBoolean::nbNotSet, TePOS_XMLAttr_NullableBoolean::nbNotSet);
    EXPECT_TRUE(e.Body().isEmpty());
    e.AddTextDouble_asSize(TTextSizeMode::tsm_DoubleHeight);
    e.AddTextStyle(false, true, true, QString());
    e.AddPulse(u"drawer_1"_s, u"pulse_200"_s);
    e.AddCut(u"feed"_s);
    EXPECT_EQ(e.Body(), u"<text dw=\"false\" dh=\"true\"/><text reverse=\"false\" ul=\"true\" em=\"true\"/>"
                        u"<pulse drawer=\"drawer_1\" time=\"pulse_200\"/><cut type=\"feed\"/>"_s);
}

TEST(ReceiptPrinterEpos, AttributeValuesAreEscapedSoTheyCannotChangeTheDocument) {
    B b;
    // The value contains the end of its own attribute and a cut element. With quotes and angle
    // brackets escaped it stays a plain, if odd, font name and no cut is added.
    b.AddTextFont(u"font_a\"/><cut type=\"feed"_s);
    EXPECT_EQ(b.Body(), u"<text font=\"font_a&quot;/&gt;&lt;cut type=&quot;feed\"/>"_s);
}

TEST(ReceiptPrinterEpos, AnAttributeWithControlCharactersStillMakesAWellFormedRequest) {
    B b;
    // XML 1.0 forbids these four characters even as references, so they are dropped and just e and
    // n remain.
    b.AddTextLang(u"e\u0001n\u001B\u001F\uFFFE"_s);
    EXPECT_EQ(b.Body(), u"<text lang=\"en\"/>"_s);
    QXmlStreamReader xml(b.ToXmlString(true));
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    B t;
    // A tab is legal, but a parser turns a raw one in an attribute into a space, so it goes out as
    // a reference. The emoji is a surrogate pair in UTF-16 and must pass the filter whole.
    t.AddTextLang(u"\tja\U0001F600"_s);
    EXPECT_EQ(t.Body(), u"<text lang=\"&#9;ja\U0001F600\"/>"_s);
}

TEST(ReceiptPrinterEpos, BarcodeDataIsEscapedTwiceAndImagesAreBase64In76CharacterLines) {
    B b;
    // Three rewrites meet here: the accented letter becomes the barcode escape \xe9, the typed \t
    // becomes a tab reference, and the ampersand becomes its XML entity. Empty texts and zero
    // sizes give no attributes.
    b.AddBarcode(u"A\u00E9\\t&"_s, u"code39"_s, QString(), QString(), 0, 0);
    EXPECT_EQ(b.Body(), u"<barcode type=\"code39\">A\\xe9&#9;&amp;</barcode>"_s);
    B img;
    img.AddImage(0, 4, "xx");
    EXPECT_TRUE(img.Body().isEmpty());
    // The width argument counts bytes of 8 dots: 10 bytes by 12 rows is 120 bytes, written as
    // width 80. In base64 that is 160 characters, split as 76, 76 and 8.
    const QByteArray raster(120, '\xAA');
    img.AddImage(10, 12, raster);
    const QString body = img.Body();
    EXPECT_TRUE(body.startsWith(u"<image width=\"80\" height=\"12\" align=\"left\">"_s));
    // Cuts off the opening tag and the 8 characters of the closing one. Line breaks stay in, as
    // the next check looks for them and fromBase64 skips them.
    const QString b64 = body.mid(body.indexOf(u'>') + 1).chopped(8);
    EXPECT_EQ(b64.indexOf(u"\r\n"_s), 76);
    EXPECT_EQ(QByteArray::fromBase64(b64.toLatin1()), raster);
}

TEST(ReceiptPrinterEpos, ServiceAddressesAndQueryItems) {
    using E = TePOS_ServiceEndPointHelper;
    EXPECT_EQ(E::ePOS_Print_EndPoint(false, u"192.168.1.50"_s, u"local_printer"_s, 300000),
              u"http://192.168.1.50/cgi-bin/epos/service.cgi?devid=local_printer&timeout=300000"_s);
    EXPECT_EQ(E::ePOS_Print_EndPoint(true, u"printer.local:8043/"_s, QString(), 10000), u"https://printer.local:8043/cgi-bin/epos/service.cgi?timeout=10000"_s);
    EXPECT_EQ(E::ePOS_Print_EndPoint(false, u"10.0.0.1"_s, QString(), 0), u"http://10.0.0.1/cgi-bin/epos/service.cgi"_s);
    const QString url = E::ePOS_Print_EndPoint(false, u"10.0.0.1"_s, u"a&b\"c"_s, 0);
    // Unescaped, the ampersand would end devid and start another item. Decoding the query gives
    // the id back unchanged.
    EXPECT_EQ(url, u"http://10.0.0.1/cgi-bin/epos/service.cgi?devid=a%26b%22c"_s);
    EXPECT_EQ(QUrlQuery(QUrl(url).query()).queryItemValue(u"devid"_s, QUrl::FullyDecoded), u"a&b\"c"_s);
    EXPECT_EQ(Message([] { E::ePOS_Print_EndPoint(false, QString(), QString(), 0); }), u"Error Message"_s);
    // An address is a host with an optional port. Scheme, path, query, user, space, non-numeric
    // port and fragment are refused, and the error quotes the text so that the operator can find
    // the mistake.
    for (const char* bad : {"http://10.0.0.1", "10.0.0.1/other", "10.0.0.1?x=1", "user@10.0.0.1", "10.0.0 .1", "10.0.0.1:abc", "10.0.0.1#f"}) {
        QString host, err;
        EXPECT_FALSE(E::CheckAddress(QString::fromLatin1(bad), host, err)) << bad;
        EXPECT_TRUE(err.contains(QString::fromLatin1(bad))) << err.toStdString();
    }
    QString host, err;
    EXPECT_TRUE(E::CheckAddress(u"[::1]:8008"_s, host, err)) << err;
}

TEST(ReceiptPrinterEpos, SoapMessagesWithAndWithoutHeader) {
    TePOS_Print_RequestParameters p;
    p.PrintJobId = u"J1"_s;
    p.PrintJobId_SendMode = TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_no_Header;
    const QString doc = u"<epos-print xmlns=\""_s + kNs + u"\"><feed/></epos-print>"_s;
    // In this mode the job id stays out of the message although it is set. A document that already
    // has its epos-print root is put in the body as it is.
    EXPECT_EQ(TePOS_Print_SOAPRequestBuilder::GetSOAPMessage(p, doc),
              u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"_s + doc +
                  u"</s:Body></s:Envelope>"_s);
    p.DeviceId = u"dev<1>"_s;
    p.TimeoutMSec = 300000;
    p.PrintJobId_SendMode = TePOS_Print_RequestParameters_JobId::epp_rq_jid_URL_and_Header;
    // A bare element gets the root added around it, so callers may pass either form. The device id
    // is escaped as XML text here.
    EXPECT_EQ(TePOS_Print_SOAPRequestBuilder::GetSOAPMessage(p, u"<feed/>"_s),
              u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
              u"<s:Header><parameter xmlns=\""_s + kNs +
                  u"\"><devid>dev&lt;1&gt;</devid><timeout>300000</timeout><printjobid>J1</printjobid></parameter></s:Header>"
                  u"<s:Body><epos-print xmlns=\""_s + kNs + u"\"><feed/></epos-print></s:Body></s:Envelope>"_s);
}

TEST(ReceiptPrinterEpos, ParsingTheAnswer) {
    using F = TePOS_PrintResult_Factory;
    // The answer is read leniently: the element name and its true value may be in capitals, the
    // response may sit at an inner level, and the job id comes from an element of its own. The
    // status abc is not a number and reads as 0, which counts as no response.
    auto r = F::FromResponseStream("<a><b><RESPONSE success=\"TRUE\" code=\"\" status=\"abc\"/></b><printjobid>X9</printjobid></a>");
    EXPECT_TRUE(r->ResultIsValid);
    EXPECT_TRUE(r->Success);
    EXPECT_EQ(r->ASBStatus, 0u);
    EXPECT_TRUE(r->Is_ASB_NO_RESPONSE());
    EXPECT_EQ(r->PrintJobId, u"X9"_s);
    EXPECT_FALSE(F::FromResponseStream("<response success=\"yes\"/>")->Success);
    EXPECT_TRUE(F::FromResponseStream("<response success=\"1\"/>")->Success);
    // ResultIsValid does not tell whether the answer was understood; for that look at
    // ResponseFound. Unreadable text counts as not printed.
    auto broken = F::FromResponseStream("not xml at all <");
    EXPECT_TRUE(broken->ResultIsValid);
    EXPECT_FALSE(broken->Success);
    EXPECT_FALSE(broken->ResponseFound);
    // 2147483650 is beyond the largest signed 32-bit value, 2147483647, so the status must be read
    // as unsigned.
    auto spool = F::FromResponseStream("<response success=\"false\" code=\"\" status=\"2147483650\"/>");
    EXPECT_TRUE(spool->InSpooler());
    EXPECT_TRUE(F::HTTPErr(-1234, u"x"_s)->IsHttpErrConnectTimeout());
    EXPECT_TRUE(F::FromResponseStream("<response success=\"0\" code=\" EPTR_Cover_Open \"/>")->ErrorCode_IsEqualTo(u"eptr_cover_open"_s));
}

TEST(ReceiptPrinterEpos, OperatorTextOfACoverOpenAnswerLineByLine) {
    calvexa_test::EnsureApp();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TClock::SetFixedNow(DateTimeCore::EncodeDate(2024, 7, 5) + DateTimeCore::EncodeTime(10, 30, 0, 0));
    // The status travels in decimal: 268566552 is 10020018 in hex, the form in which the
    // diagnostic line near the end shows it.
    auto r = TePOS_PrintResult_Factory::FromResponseStream("<response success=\"false\" code=\"EPTR_COVER_OPEN\" status=\"268566552\"/>");
    bool retry = false;
    QString job, text;
    EXPECT_FALSE(TePOSPrint_Result_SimplifiedDisplayText::Check_ePOSPrint_Result(u"Cassa"_s, u"Scontrino 12"_s, r.get(), retry, job, text));
    EXPECT_TRUE(retry);
    const QStringList lines = text.split(u'\n');
    const QStringList expected = {u"Il documento non è stato stampato."_s,
                                  u"Documento: \"Scontrino 12\"."_s,
                                  u"*** NON STAMPATO ***"_s,
                                  u"Il tentativo di stampa del documento \"Scontrino 12\""_s,
                                  u"eseguito in data: 05/07/24 10:30:00 CEST"_s,
                                  u"verso la stampante: Cassa "_s,
                                  u"non è riuscito."_s,
                                  QString(),
                                  u"Per risolvere:"_s,
                                  u"Il cassetto della carta della stampante è aperto."_s,
                                  u"Chiudere il cassetto della carta della stampante e riprovare a stampare."_s,
                                  QString(),
                                  QString(),
                                  QString(),
                                  u"Le seguenti informazioni consentono di diagnosticare il problema:"_s,
                                  u"EPTR_COVER_OPEN, ASB: 10020018"_s,
                                  QString()};
    // The loop indexes both lists together, so the sizes must agree before it starts. The last of
    // the 17 entries is empty because the text ends with a line break.
    ASSERT_EQ(lines.size(), expected.size()) << text;
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 4) {
            EXPECT_TRUE(lines[i].startsWith(u"eseguito in data: 05/07/"_s)) << lines[i];  // the zone name is the system's
            continue;
        }
        EXPECT_EQ(lines[i], expected[i]) << i;
    }
    EXPECT_EQ(Message([&] { TePOSPrint_Result_SimplifiedDisplayText::HelpText(u"C"_s, u"D"_s, *r); }), u"Error Message"_s);
    TClock::SetFixedNow(0);
}

TEST(ReceiptPrinterEpos, ThePrintGoesToTheServiceAsTheDocumentSays) {
    calvexa_test::EnsureApp();
    calvexa_test::FakeEposHttp printer;
    ASSERT_TRUE(printer.Start());
    printer.SetReply(200, calvexa_test::FakeEposHttp::ResponseXml(true, "", 6));
    const QString address = u"127.0.0.1:"_s + QString::number(printer.Port());
    B doc;
    doc.AddText(u"Ciao\\n"_s);
    QString job, err;
    bool retry = false;
    ASSERT_TRUE(TePOS::PrintXML(u"Cassa"_s, u"Doc"_s, address, false, u"dev&1"_s, doc.ToXmlString(false), job, err, retry)) << err;
    const auto reqs = printer.Requests();
    ASSERT_EQ(reqs.size(), 1);
    const calvexa_test::FakeHttpRequest& r = reqs[0];
    EXPECT_EQ(r.Method, QByteArray("POST"));
    EXPECT_EQ(r.Path, QByteArray("/cgi-bin/epos/service.cgi"));
    // The device id dev&1 is encoded in two ways: for the URL in this query, where the ampersand
    // becomes %26, and as XML in the SOAP header checked below. Mixing them up would change the
    // id.
    EXPECT_EQ(r.Query, QByteArray("devid=dev%261&timeout=300000"));
    EXPECT_EQ(r.Headers.value("soapaction"), QByteArray("\"\""));
    EXPECT_EQ(r.Headers.value("content-type"), QByteArray("text/xml; charset=utf-8"));
    EXPECT_EQ(r.Headers.value("if-modified-since"), QByteArray("Thu, 01 Jan 1970 00:00:00 GMT"));
    EXPECT_EQ(r.Headers.value("user-agent"), TePOS_Service_HttpHelper_Indy::UserAgent());
    const QString body = QString::fromUtf8(r.Body);
    EXPECT_TRUE(body.startsWith(u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s:Envelope"_s));
    EXPECT_TRUE(body.contains(u"<devid>dev&amp;1</devid><timeout>300000</timeout><printjobid>EPJID"_s)) << body;
    EXPECT_TRUE(body.contains(u"<s:Body><epos-print xmlns=\""_s + kNs + u"\"><text>Ciao&#10;</text></epos-print></s:Body>"_s));
}

TEST(ReceiptPrinterEpos, FailedPrintsSayWhyAndWhetherTheDocumentLeft) {
    calvexa_test::EnsureApp();
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        int delayMs;
        bool posted, notPrinted;
        const char* contains;
    };
    // posted says that the document left; notPrinted says that the printer itself reported no
    // print. In the last three cases the document left and no such report came, so paper may have
    // come out and repeating could print it twice.
    const Case cases[] = {
        {"cover open", 200, calvexa_test::FakeEposHttp::ResponseXml(false, "EPTR_COVER_OPEN", 0x20), 0, true, true,
         "Il cassetto della carta della stampante è aperto."},
        {"not xml", 200, "<<<garbage", 0, true, false, "Nessuna informazione disponibile."},
        {"http 500", 500, "oops", 0, true, false, "Codice di errore HTTP: 500"},
        {"no answer in time", 200, calvexa_test::FakeEposHttp::ResponseXml(true, "", 6), 1500, true, false, "Nessuna risposta dalla stampante"},
    };
    for (const Case& c : cases) {
        calvexa_test::FakeEposHttp printer;
        ASSERT_TRUE(printer.Start());
        printer.SetReply(c.status, c.body, c.delayMs);
        QString job, err;
        bool retry = false, posted = false, notPrinted = true;
        EXPECT_FALSE(TePOS::PrintXML(u"Cassa"_s, u"Doc"_s, u"127.0.0.1:"_s + QString::number(printer.Port()), false, QString(), u"<feed/>"_s, job,
                                     err, retry, posted, notPrinted, 2000, 500))
            << c.what;
        EXPECT_EQ(posted, c.posted) << c.what;
        EXPECT_EQ(notPrinted, c.notPrinted) << c.what;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.contains))) << c.what << ": " << err.toStdString();
        // One request per call, even after a failure: repeating is left to the caller, who has the
        // flags to decide.
        EXPECT_EQ(printer.Requests().size(), 1) << c.what;
    }
}

TEST(ReceiptPrinterEpos, ARefusingPrinterAndARefusedAddressSendNothing) {
    calvexa_test::EnsureApp();
    const uint16_t port = calvexa_test::UnusedTcpPort();
    QString job, err;
    bool retry = false, posted = true, notPrinted = true;
    EXPECT_FALSE(TePOS::PrintXML(u"Cassa"_s, u"Doc"_s, u"127.0.0.1:"_s + QString::number(port), false, QString(), u"<feed/>"_s, job, err, retry,
                                 posted, notPrinted, 1000, 1000));
    EXPECT_FALSE(posted);
    // notPrinted is kept for the printer's own word. Here nobody answered, and it is posted being
    // false that tells the caller a repeat cannot print twice.
    EXPECT_FALSE(notPrinted);
    EXPECT_TRUE(err.contains(u"*** NON STAMPATO ***"_s));
    EXPECT_TRUE(err.contains(u"127.0.0.1:"_s + QString::number(port))) << err;

    EXPECT_FALSE(TePOS::PrintXML(u"Cassa"_s, u"Doc"_s, u"127.0.0.1/evil?x="_s, false, QString(), u"<feed/>"_s, job, err, retry, posted, notPrinted));
    EXPECT_FALSE(posted);
    EXPECT_TRUE(err.contains(u"127.0.0.1/evil?x="_s)) << err;
}

// The default TLS configuration trusts the test CA while it lives.
struct TrustTestCa {
    // Member initializers run before the constructor body, so this holds the default as it was
    // before the test CA was added.
    QSslConfiguration Saved = QSslConfiguration::defaultConfiguration();
    TrustTestCa() {
        QSslConfiguration c = Saved;
        c.addCaCertificates(QSslCertificate::fromPath(calvexa_test::FakeEposHttps::CaCertificatePath()));
        QSslConfiguration::setDefaultConfiguration(c);
    }
    ~TrustTestCa() { QSslConfiguration::setDefaultConfiguration(Saved); }
};

TEST(ReceiptPrinterEpos, WithSSLThePrintGoesOverHttpsAndAnUntrustedCertificateStopsIt) {
    calvexa_test::EnsureApp();
    calvexa_test::FakeEposHttps printer;
    ASSERT_TRUE(printer.Start());
    printer.SetReply(calvexa_test::FakeEposHttp::ResponseXml(true, "", 6));
    const QString address = u"127.0.0.1:"_s + QString::number(printer.Port());
    QString job, err;
    bool retry = false, posted = false, notPrinted = false;
    // Not trusted: the handshake fails, nothing is printed and the text says where.
    EXPECT_FALSE(TePOS::PrintXML(u"Cassa"_s, u"Doc"_s, address, true, QString(), u"<feed/>"_s, job, err, retry, posted, notPrinted, 5000, 5000));
    EXPECT_TRUE(err.contains(address)) << err;
    EXPECT_TRUE(err.contains(u"SSL"_s, Qt::CaseInsensitive) || err.contains(u"certificat"_s, Qt::CaseInsensitive)) << err;
    EXPECT_TRUE(printer.Bodies().isEmpty());
    {
        TrustTestCa trust;
        err.clear();
        EXPECT_TRUE(TePOS::PrintXML(u"Cassa"_s, u"Doc"_s, address, true, u"local_printer"_s, u"<feed/>"_s, job, err, retry, posted, notPrinted, 5000,
                                    5000))
            << err;
    }
    const auto bodies = printer.Bodies();
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_TRUE(bodies[0].contains("<devid>local_printer</devid>"));
}

TEST(ReceiptPrinterEpos, JobIds) {
    const QString id = TePOS_JobIdHelper::NewPrintJobId(QString(), QString());
    EXPECT_TRUE(id.startsWith(u"EPJID"_s));
    // The prefix EPJID is 5 characters, which leaves 9 generated ones.
    EXPECT_EQ(id.size(), 14);
    // Non-empty parts are joined with underscores and an empty one leaves no gap behind.
    EXPECT_TRUE(TePOS_JobIdHelper::NewDisplayJobId(u"D1"_s, u"Op"_s).startsWith(u"EDJID_D1_Op_"_s));
    EXPECT_TRUE(TePOS_JobIdHelper::NewPrintJobId(QString(), u"Op"_s).startsWith(u"EPJID_Op_"_s));
    // A number of 0 is left out, giving -D, while 3 gives -D3. Without a print job id there is
    // nothing to derive from, so that throws.
    EXPECT_EQ(TePOS_JobIdHelper::DisplayJobId_for_PrintJobId(u"EPJID1"_s, 0), u"EPJID1-D"_s);
    EXPECT_EQ(TePOS_JobIdHelper::DisplayJobId_for_PrintJobId(u"EPJID1"_s, 3), u"EPJID1-D3"_s);
    EXPECT_THROW(TePOS_JobIdHelper::DisplayJobId_for_PrintJobId(QString(), 1), std::exception);
}

}  // namespace ReceiptPrinterEpos_Test_detail
