// The flat view and the document model are two readers of the same texts: the embedded database
// reads bookings through the first, the server path through the second, so each text must be
// taken or refused by both, with the same answers.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <random>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSONView_Unit.h"

using namespace Qt::StringLiterals;

namespace QBX_JSONView_Test_detail {

// Both verdicts, and for a taken text the same document.
void ExpectSameVerdict(const QByteArray& a_text, int& a_taken) {
    TJSONViewDocument doc;
    const bool viewTakes = doc.Parse(a_text);
    const std::unique_ptr<TJSONValue> model = TJSONValue::ParseJSONValue(a_text);
    ASSERT_EQ(viewTakes, model != nullptr) << a_text.toHex().toStdString();
    if (!viewTakes) return;
    ++a_taken;
    ASSERT_EQ(doc.Root().ToJSONValue()->ToJSON(), model->ToJSON()) << a_text.toHex().toStdString();
}

// Every control character at every offset up to 40 of a string value, of a member name and of
// the text between the tokens; strings of several lengths, so that the character lies before,
// inside and after the 16-byte blocks the string scan reads.
TEST(JSONViewAgainstDocumentModel, EveryControlCharacterAtEveryOffsetGetsTheSameVerdict) {
    int taken = 0, texts = 0;
    for (int c = 0x01; c <= 0x20; ++c) {
        for (int offset = 0; offset <= 40; ++offset) {
            for (const int length : {offset + 1, 16, 17, 31, 33, 48, 64}) {
                if (length <= offset) continue;
                QByteArray body(length, 'a');
                body[offset] = char(c);
                ExpectSameVerdict("{\"k\":\"" + body + "\"}", taken);
                ExpectSameVerdict("{\"" + body + "\":1}", taken);
                ExpectSameVerdict("[\"" + body + "\",\"" + body + "\"]", taken);
                texts += 3;
            }
            // Between the tokens: only space, tab, line feed and carriage return are whitespace.
            QByteArray outside = "{\"k\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]}";
            if (offset < outside.size() && outside[offset] == ' ') {
                outside[offset] = char(c);
                ExpectSameVerdict(outside, taken);
                ++texts;
            }
        }
    }
    // The characters 0x18..0x1F inside a long string were the ones the flat view took.
    int refused = 0;
    for (int c = 0x18; c <= 0x1F; ++c) {
        TJSONViewDocument doc;
        if (!doc.Parse("{\"k\":\"0123456789abcdef" + QByteArray(1, char(c)) + "\"}")) ++refused;
    }
    EXPECT_EQ(refused, 8);
    EXPECT_GT(texts, 10000);
    EXPECT_GT(taken, 0);  // the space makes texts both take
}

// A few thousand texts from a seeded generator: strings of ASCII, control characters, escapes,
// quotes, backslashes and multi-byte UTF-8 (valid and not) in values and names.
TEST(JSONViewAgainstDocumentModel, GeneratedTextsGetTheSameVerdict) {
    std::mt19937 random(71);
    const QList<QByteArray> pieces = {"a", "Z", " ", "\\n", "\\u001a", "\\u00e8", "\\ud83d\\ude00", "\\ud83d", "\\\"", "\\\\",
                                      "\\x", "\"", "\xC3\xA8", "\xC3", "\xFF", "\xEF\xBB\xBF", "\xF0\x9F\x98\x80", "\x7F",
                                      "\t", "\x1A", "\x1F", "\x19", "\x01"};
    int taken = 0;
    for (int n = 0; n < 4000; ++n) {
        QByteArray value, name;
        const int valueLength = int(random() % 40), nameLength = int(random() % 20);
        for (int i = 0; i < valueLength; ++i) value += pieces[int(random() % pieces.size())];
        for (int i = 0; i < nameLength; ++i) name += pieces[int(random() % 4)];
        ExpectSameVerdict("{\"" + name + "\":\"" + value + "\",\"n\":" + QByteArray::number(n) + "}", taken);
    }
    EXPECT_GT(taken, 100);
}

// A name or a text that begins with U+FEFF keeps it in both readers, and the name is found by
// what it is.
TEST(JSONViewAgainstDocumentModel, ANameOrTextBeginningWithAByteOrderMarkIsFoundAndKept) {
    const QString bom(QChar(0xFEFF));
    for (const QByteArray& text : {QByteArray("{\"\xEF\xBB\xBFname\":\"\xEF\xBB\xBFvalue\",\"other\":1}"),
                                   QByteArray(R"({"\ufeffname":"\ufeffvalue","other":1})"),
                                   QByteArray("\xEF\xBB\xBF{\"\xEF\xBB\xBF\xEF\xBB\xBFname\":\"\xEF\xBB\xBFvalue\",\"other\":1}")}) {
        SCOPED_TRACE(text.toStdString());
        TJSONViewDocument doc;
        ASSERT_TRUE(doc.Parse(text));
        const std::unique_ptr<TJSONObject> model = TJSONObject::ParseJSONObject(text);
        ASSERT_TRUE(model);
        const QString name = text.contains("\xEF\xBB\xBF\xEF\xBB\xBFname") ? bom + bom + u"name"_s : bom + u"name"_s;
        ASSERT_TRUE(doc.Root().GetValue(name).Exists());
        ASSERT_TRUE(model->GetValue(name));
        EXPECT_EQ(doc.Root().GetValue(name).Value(), bom + u"value"_s);
        EXPECT_EQ(model->GetValue(name)->Value(), bom + u"value"_s);
        EXPECT_FALSE(doc.Root().GetValue(u"name"_s).Exists());
        EXPECT_FALSE(model->GetValue(u"name"_s));
        EXPECT_EQ(doc.Root().ToJSONValue()->ToJSON(), model->ToJSON());
    }
}

}  // namespace QBX_JSONView_Test_detail
