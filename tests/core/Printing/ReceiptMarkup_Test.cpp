/*
 * Checks the way a receipt goes from builder calls to markup text, and from markup to the bytes of
 * a printer job. Expected values are written as tables of cases, with control bytes given in hex.
 * The early tests take single stages: the builder's markup, the tag helpers, and the EPSON set
 * that replaces tags by control strings. The later ones run the whole conversion, compare the job
 * byte for byte and pass it to a separate decoder, which must accept it. Texts that come from a
 * booking get a table of their own, because they must print as written even when they look like
 * tags.
 */
#include <gtest/gtest.h>

#include <QList>
#include <thread>

#include "ESCPOS_Decoder_TestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Printing/TPrinterControlCodes_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptMarkup_Test_detail {

using E = TPrinterControlCodes_Enum;
using N = TPOSPrinter_ElementNameHelper;

// Spaces only group the bytes for the reader and are dropped before decoding, so "1B40 1B7413"
// gives the five bytes 1B 40 1B 74 13.
QByteArray Hex(const char* a_hex) { return QByteArray::fromHex(QByteArray(a_hex).replace(' ', "")); }

// What the spooler job starts with: ESC @ and ESC t 19.
const char* const kJobStart = "1B40 1B7413";
// The control string of "<normal>".
const char* const kNormal = "1B6100 1B4500 1B2100 1B2100 1B2D00 1B4500 1B4700 1B4D00";

// Each case writes into a fresh builder through its lambda, so the markup compared is the product
// of that case alone.
TEST(ReceiptMarkup, TheWriterWritesTagsImagesAndDataTexts) {
    struct Case {
        const char* Name;
        std::function<void(TPrinterControlCodesBuilder&)> Write;
        QString Markup;
    };
    using Bld = TPrinterControlCodesBuilder;
    // Entities carry no semicolon here: a"b&c becomes a&quotb&ampc, and the decoding side has to
    // expect the same form. Image attributes whose value is 0 are left out, and an image without a
    // name writes nothing at all. The control character literal is cut after each hex escape
    // because C++ would otherwise take the d, b or c that follows as a further hex digit.
    const Case cases[] = {
        {"italic and none have no tag", [](Bld& b) { b.Append(E::pcce_Italic), b.Append(E::pcce_None); }, QString()},
        {"feed of 2 mm", [](Bld& b) { b.Append(E::pcce_Feed_2mm); }, u"<feed value=\"2\" uom=\"mm\">"_s},
        {"feed of half a mm", [](Bld& b) { b.Append(E::pcce_Feed_05mm); }, u"<feed value=\"0.5\" uom=\"mm\">"_s},
        {"bold and a line end", [](Bld& b) { b.Append(E::pcce_Bold), b.Append(u"x"_s), b.Append_NewLine(); }, u"<bold>x\r\n"_s},
        {"image aligned, no width", [](Bld& b) { b.AppendImage(u"logo"_s, 2, 0, 0); }, u"<image name=\"logo\" align=\"2\">"_s},
        {"image with width", [](Bld& b) { b.AppendImage(u"logo"_s, 0, 3, 250); },
         u"<image name=\"logo\" widthMode=\"3\" widthValue=\"250\">"_s},
        {"image without a name", [](Bld& b) { b.AppendImage(QString(), 1, 1, 1); }, QString()},
        {"image name with a quote and an ampersand", [](Bld& b) { b.AppendImage(u"a\"b&c"_s, 0, 0, 0); },
         u"<image name=\"a&quotb&ampc\">"_s},
        {"data text: a tag and quotes", [](Bld& b) { b.AppendData(u"<cut> \"x\" & 'y'"_s); },
         u"&ltcut&gt &quotx&quot &amp &aposy&apos"_s},
        {"data text: control characters", [](Bld& b) { b.AppendData(QString::fromUtf16(u"a\x1B" "d\x09" "b\x7F" "c\r\n")); },
         u"a d b c  "_s},
        {"data text: a NUL", [](Bld& b) { b.AppendData(u"a"_s + QChar(0) + u"b"_s); }, u"a b"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPrinterControlCodesBuilder b;
        c.Write(b);
        EXPECT_EQ(b.ToString(), c.Markup);
    }
}

TEST(ReceiptMarkup, TagTestsDecodingAndTheAttributeEncoding) {
    // The result tells the kind of ending and not its length: "/>" and "\>" both have two
    // characters but give 2 and 3. A plain ">" gives 1, and 0 means the tag is not closed.
    EXPECT_EQ(N::Tag_EndsWidth_TagEndChar(u"<a/>"_s), 2);
    EXPECT_EQ(N::Tag_EndsWidth_TagEndChar(u"<a\\>"_s), 3);
    EXPECT_EQ(N::Tag_EndsWidth_TagEndChar(u"<a>"_s), 1);
    EXPECT_EQ(N::Tag_EndsWidth_TagEndChar(u"<a"_s), 0);
    EXPECT_EQ(N::Tag_RemoveStart(u"<a>"_s), u"a>"_s);
    EXPECT_EQ(N::Tag_RemoveEnd(u"<a/>"_s), u"<a"_s);
    EXPECT_EQ(N::Tag_RemoveEnd(u"<a>"_s), u"<a"_s);
    EXPECT_EQ(N::Tag_RemoveEnd(u"<a"_s), u"<a"_s);

    struct Case {
        QString Tag;
        bool Ok;
        QString Prefix, Name, Attributes;
    };
    const Case cases[] = {
        {u"<feed value=\"1\" uom=\"mm\">"_s, true, QString(), u"feed"_s, u"value=\"1\" uom=\"mm\""_s},
        {u"<x:image name=\"a\"/>"_s, true, u"x"_s, u"image"_s, u"name=\"a\""_s},
        {u"<bold>"_s, true, QString(), u"bold"_s, QString()},
        {u"bold>"_s, false, QString(), QString(), QString()},
        {u"<bold"_s, false, QString(), QString(), QString()},
    };
    // The outputs start as "?" to show that Tag_Decode overwrites all three even when it returns
    // false: "bold>" must leave them empty, not untouched.
    for (const Case& c : cases) {
        QString prefix = u"?"_s, name = u"?"_s, attributes = u"?"_s;
        EXPECT_EQ(N::Tag_Decode(c.Tag, prefix, name, attributes), c.Ok) << c.Tag.toStdString();
        EXPECT_EQ(prefix, c.Prefix) << c.Tag.toStdString();
        EXPECT_EQ(name, c.Name) << c.Tag.toStdString();
        EXPECT_EQ(attributes, c.Attributes) << c.Tag.toStdString();
    }

    // The raw text already holds "&amp", which must become "&ampamp". Decoding has to give "&amp"
    // back and stop there; a second pass over its own result would shrink it to "&" and break the
    // round trip.
    const QString raw = u"a&b\"c'd<e>f &amp"_s;
    EXPECT_EQ(N::TagAttributeValueEncode(raw), u"a&ampb&quotc&aposd&lte&gtf &ampamp"_s);
    EXPECT_EQ(N::TagAttributeValueDecode(N::TagAttributeValueEncode(raw)), raw);

    struct Rec {
        QString Tag;
        E Code;
    };
    // Only the initialisation and image tags map back to a code, with or without a prefix or
    // attributes. "<bold>" and "<cut>" give pcce_None although the opposite direction does have
    // tags for them, so the two mappings are not inverses.
    const Rec recs[] = {
        {u"<initPrinter>"_s, E::pcce_InitPrinter},
        {u"<image name=\"logo\" align=\"2\">"_s, E::pcce_Image},
        {u"<p:image/>"_s, E::pcce_Image},
        {u"<bold>"_s, E::pcce_None},
        {u"<cut>"_s, E::pcce_None},
        {u"initPrinter"_s, E::pcce_None},
        {QString(), E::pcce_None},
    };
    for (const Rec& r : recs) EXPECT_EQ(N::ElementName_to_PrinterControlCode(r.Tag), r.Code) << r.Tag.toStdString();
}

TEST(ReceiptMarkup, TheTagTableIsTheSameWhenTwoThreadsReadItFirst) {
    const QList<std::pair<E, QString>> expected = {
        {E::pcce_CenterAlignment, u"<alignCenter>"_s},
        {E::pcce_RightAlignment, u"<alignRight>"_s},
        {E::pcce_Bold, u"<bold>"_s},
        {E::pcce_Underline, u"<underline>"_s},
        {E::pcce_Italic, QString()},
        {E::pcce_SingleHigh_and_SingleWide, u"<normalSize>"_s},
        {E::pcce_DoubleWide, u"<doubleWidth>"_s},
        {E::pcce_DoubleHigh, u"<doubleHigh>"_s},
        {E::pcce_DoubleWide_DoubleHigh, u"<doubleHigh_doubleWide>"_s},
        {E::pcce_SuperScript, u"<superscript>"_s},
        {E::pcce_SubScript, u"<subscript>"_s},
        {E::pcce_ReverseVideo, u"<reverseVideo>"_s},
        {E::FeedLinesToPaperCut_FullPaperCut, u"<cut>"_s},
        {E::pcce_InitPrinter, u"<initPrinter>"_s},
        {E::pcce_RestoreNormal, u"<normal>"_s},
        {E::pcce_Image, QString()},
        {E::pcce_Feed_1mm, u"<feed value=\"1\" uom=\"mm\">"_s},
        {E::pcce_Feed_5mm, u"<feed value=\"5\" uom=\"mm\">"_s},
        {E::pcce_None, QString()},
    };
    // Each thread fills a list of its own and only reads the shared constant table of codes, so
    // the tag table behind the helper is the one thing under contention.
    QList<QString> first, second;
    auto read = [&](QList<QString>& a_out) {
        for (const auto& e : expected) a_out << N::PrinterControlCode_to_ElementName(e.first);
    };
    std::thread t1([&] { read(first); });
    std::thread t2([&] { read(second); });
    t1.join();
    t2.join();
    // The lists are compared only after both joins; before that the threads could still be
    // appending to them.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(first[i], expected[i].second) << int(expected[i].first);
        EXPECT_EQ(second[i], expected[i].second) << int(expected[i].first);
    }
}

TEST(ReceiptMarkup, TheEpsonSetReplacesItsTagsAndLeavesTheOthers) {
    struct Case {
        QString Line;
        QByteArray Expected;
    };
    // Tags the set does not know, such as "<underline>", pass through as text. Some tags send more
    // than their own command: "<alignRight>" first resets alignment and print mode, then sends 1B
    // 61 02. Feeds of 0.5 mm and 4 mm both become 1B 64 01, a feed of one line.
    const Case cases[] = {
        {u"<alignCenter>Lido"_s, Hex("1B6101") + "Lido"},
        {u"<underline>x"_s, "<underline>x"},
        {u"nessun tag"_s, "nessun tag"},
        {u"<alignRight>1"_s, Hex("1B6100 1B2100 1B6102") + "1"},
        {u"<doubleHigh><bold>T"_s, Hex("1B2110 1B4501") + "T"},
        {u"<doubleHigh_doubleWide>"_s, Hex("1B2130")},
        {u"<cut>"_s, Hex("1D564200")},
        {u"<feed value=\"0.5\" uom=\"mm\"><feed value=\"4\" uom=\"mm\">"_s, Hex("1B6401 1B6401")},
        {u"<normal>"_s, Hex(kNormal)},
        {u"<initPrinter>"_s, Hex("1B40 22 1B2100 1B2D00 1B4500 1B4D00 1B7412 10")},
    };
    // One set serves all the cases, since its registration happens on the first ReplaceTags call:
    // IsPrepared is false before the loop and true after it.
    TPrinterControlCodes_EPSON_OPOS set;
    EXPECT_FALSE(set.IsPrepared());
    for (const Case& c : cases) {
        // The replaced text is a QString in which each character stands for one byte, so toLatin1
        // gives the bytes back unchanged. Comparing spaced hex keeps a failure message readable.
        const QString out = set.ReplaceTags(c.Line);
        EXPECT_EQ(out.toLatin1().toHex(' '), c.Expected.toHex(' ')) << c.Line.toStdString();
    }
    EXPECT_TRUE(set.IsPrepared());
    const int registered = set.Count();
    (void)set.ReplaceTags(u"<bold>"_s);
    EXPECT_EQ(set.Count(), registered);  // a second call registers nothing again
}

// The spooler job of a markup, against the edge cases of the conversion as this system builds it:
// ESC @ and ESC t 19 first, the text through code table 19, data entities decoded after the tags.
TEST(ReceiptMarkup, ConversionOfMarkupIntoTheSpoolerJob) {
    struct Case {
        const char* Name;
        QString Markup;
        QByteArray Body;  // after ESC @ ESC t 19
    };
    // The set's own string for "<initPrinter>" contains 1B 74 12, which would select another code
    // table after the job start chose 19 (hex 13); that is why the tag must vanish here. Accented
    // letters are single bytes of table 19, and a character the table lacks prints as "?". A line
    // end is added only when the text does not already finish with one.
    const Case cases[] = {
        {"the initialisation tag leaves no trace", u"<initPrinter><normal>\r\nab"_s, Hex(kNormal) + "\r\nab\r\n"},
        {"an image element with '>' in a quoted value disappears", u"<image name=\"lo>go\" align=\"2\">x"_s, "x\r\n"},
        {"bold replaced, underline kept as text", u"<bold>x<underline>y"_s, Hex("1B4501") + "x<underline>y\r\n"},
        {"'<' and a space in plain text", u"a < b"_s, "a < b\r\n"},
        {"e grave in code table 19, not two UTF-8 bytes", u"Caffè"_s, "Caff\x8A\r\n"},
        {"e acute in code table 19", u"perché"_s, "perch\x82\r\n"},
        {"the euro sign in code table 19", u"5 €"_s, "5 \xD5\r\n"},
        {"a character the table lacks", u"Ω"_s, "?\r\n"},
        {"the last line gets its line end", u"a\r\nb"_s, "a\r\nb\r\n"},
        {"a final line end is not doubled", u"a\r\n"_s, "a\r\n"},
        {"a NUL ends the scan", u"x"_s + QChar(0) + u"y\r\nz"_s, "x\r\n"},
        {"an unfinished tag before another stays as text", u"<bo<bold>k"_s, Hex("") + "<bo" + Hex("1B4501") + "k\r\n"},
        {"a tag left open at the end is dropped", u"ab<bol"_s, "ab\r\n"},
        {"quoted text after '<' in markup is lost", u"a<\"b\" c"_s, "a< c\r\n"},
        {"the cut", u"<normal>Fine\r\n<cut>"_s, Hex(kNormal) + "Fine\r\n" + Hex("1D564200") + "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The buffer starts with other content to prove that the conversion replaces it rather
        // than appending to it.
        QByteArray bytes = "junk";
        ASSERT_TRUE(TTicketPrinter_Protocolo_to_ESCPOS::Protocolo_to_ESCPOS(c.Markup, bytes));
        EXPECT_EQ(bytes.toHex(' '), (Hex(kJobStart) + c.Body).toHex(' '));
        const auto decoded = escpos_test::Decode(bytes);
        EXPECT_TRUE(decoded.Ok) << decoded.Error.toStdString();
    }
}

// A text from the booking (a guest name, an item) reaches the printer as the text it is: no tag
// formed by it, no character lost, no control byte passed on.
TEST(ReceiptMarkup, DataTextsReachThePrinterAsText) {
    struct Case {
        const char* Name;
        QString Data;
        QByteArray Printed;
    };
    // AppendData encodes first and the conversion decodes once, after the tags: "&lt;&amp" travels
    // as "&amplt;&ampamp" and prints as "&lt;&amp" again. Control characters become one space
    // each, so the three bytes of the drawer pulse print as three spaces before the z.
    const Case cases[] = {
        {"a cut tag", u"<cut>"_s, "<cut>"},
        {"'<' with quotes", u"a<\"b\" c"_s, "a<\"b\" c"},
        {"entities written by a guest", u"&lt;&amp"_s, "&lt;&amp"},
        {"ESC and NUL", u"x"_s + QChar(0x1B) + u"d"_s + QChar(0) + u"y"_s, "x d y"},
        {"a drawer pulse", QString(QChar(0x10)) + QChar(0x14) + QChar(1) + u"z"_s, "   z"},
        {"an accented name", u"Niccolò"_s, "Niccol\x95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPrinterControlCodesBuilder b;
        // The normal tag comes first as in a real receipt, hence kNormal between the job start and
        // the text in the expected bytes.
        b.Append(E::pcce_RestoreNormal);
        b.AppendData(c.Data);
        b.Append_NewLine();
        QByteArray bytes;
        ASSERT_TRUE(TTicketPrinter_Protocolo_to_ESCPOS::Protocolo_to_ESCPOS(b.ToString(), bytes));
        EXPECT_EQ(bytes.toHex(' '), (Hex(kJobStart) + Hex(kNormal) + c.Printed + "\r\n").toHex(' '));
        const auto decoded = escpos_test::Decode(bytes);
        ASSERT_TRUE(decoded.Ok) << decoded.Error.toStdString();
        // The decoder must report the whole text as one item. Reading the expected bytes as
        // Latin-1 keeps one character per byte, so the 0x95 of the accented name is compared as
        // that value.
        EXPECT_TRUE(decoded.Items.contains(u"T:"_s + QString::fromLatin1(c.Printed))) << decoded.Joined().toStdString();
    }
}

// The same parser is used twice with the same markup: the second text must equal the first, so
// nothing of an earlier parse may remain. Formatting tags stay in the text for the later
// replacement.
TEST(ReceiptMarkup, TheParserRemovesOnlyTheInitialisationAndImages) {
    TPOSPrinter_ReceiptParser p;
    TPOSPrinter_PrinterInfo info;
    p.Parse(1, info, u"<initPrinter><bold>a<image name=\"x\">b<normal>"_s);
    EXPECT_EQ(p.Text(), u"<bold>ab<normal>"_s);
    p.Parse(2, info, u"<initPrinter><bold>a<image name=\"x\">b<normal>"_s);
    EXPECT_EQ(p.Text(), u"<bold>ab<normal>"_s);
    EXPECT_TRUE(p.Bitmaps().isEmpty());
}

}  // namespace ReceiptMarkup_Test_detail
