/*
 * Checks how mailto and Skype links are built from text typed by a user. One table exercises the
 * percent-encoder alone, and later tests fill a builder through its setters and compare the link
 * that ToString assembles. The Skype link is different: its number passes through unencoded, and
 * an empty number gives an empty link.
 */
#include <gtest/gtest.h>

#include "Modelli/Base/MailToBuilder_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace MailToBuilder_Test_detail {
struct EncodeCase {
    QString input;
    QString expected;
};

class MailtoEncoding : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(MailtoEncoding, EncodesEachByteOutsideTheKeptSet) {
    EXPECT_EQ(TMailToBuilder::EncodeMailtoValue(GetParam().input), GetParam().expected);
}

// Escapes are made from UTF-8 bytes, so è becomes the pair %C3%A8. Input is taken as plain text:
// %20 turns into %2520 because its percent sign is encoded too.
INSTANTIATE_TEST_SUITE_P(
    Table, MailtoEncoding,
    ::testing::Values(EncodeCase{u"a b"_s, u"a%20b"_s}, EncodeCase{u"riga1\nriga2"_s, u"riga1%0Ariga2"_s},
                      EncodeCase{u"caffè"_s, u"caff%C3%A8"_s}, EncodeCase{u"100%"_s, u"100%25"_s},
                      EncodeCase{u"%20"_s, u"%2520"_s}, EncodeCase{u"a&b=c?d/e#f'g"_s, u"a%26b%3Dc%3Fd%2Fe%23f%27g"_s},
                      EncodeCase{u"Az09-._~!$()*+,;:@"_s, u"Az09-._~!$()*+,;:@"_s}, EncodeCase{QString(), QString()}));

TEST(MailToBuilder, OnlyARecipientStillWritesBothParameters) {
    TMailToBuilder b;
    b.SetRecipient(u"mario.rossi@example.it"_s);
    EXPECT_EQ(b.ToString(), u"mailto:mario.rossi@example.it?subject=&body="_s);
}

TEST(MailToBuilder, ARecipientCannotAddParametersToTheDraft) {
    TMailToBuilder b;
    b.SetRecipient(u"x@y.it?cc=z@w.it&body=spam+più"_s);
    b.SetSubject(u"Prenotazione"_s);
    b.SetBody(u"Gentile cliente,\nconfermiamo & salutiamo"_s);
    const QString link = b.ToString();
    EXPECT_EQ(link, u"mailto:x@y.it%3Fcc%3Dz@w.it%26body%3Dspam+pi%C3%B9?subject=Prenotazione"
                    u"&body=Gentile%20cliente,%0Aconfermiamo%20%26%20salutiamo"_s);
    // The two separators left are the link's own; those typed into the recipient became %3F and
    // %26.
    EXPECT_EQ(link.count(u'?'), 1);
    EXPECT_EQ(link.count(u'&'), 1);
}

TEST(SkypeBuilder, KeepsTheNumberAsTyped) {
    EXPECT_EQ(TSkypeBuilder::GetLink(QString()), QString());
    EXPECT_EQ(TSkypeBuilder::GetLink(u"+39 0544 123 456"_s), u"skype:+39 0544 123 456?call"_s);
}
}  // namespace MailToBuilder_Test_detail
