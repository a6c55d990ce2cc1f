/*
 * Drives the settings repository through a real cfg.ini: a test writes raw text or calls a Write
 * function, then checks the matching Read function or the bytes on disk. The fixture gives each
 * test its own documents folder and resets what outlives a test, namely Qt's message handler and
 * the producer addresses kept in static state. A Read function is judged on two results, the bool
 * it returns and the value it leaves in its argument, so the argument starts at something other
 * than the expected value. A missing file counts as success with defaults, while a file that
 * cannot be opened gives the same defaults with false.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/IniFile_Unit.h"
#include "PathsTestFolder.h"
#include "Foundation/TCfgRepository_Unit.h"

using namespace Qt::StringLiterals;

namespace TCfgRepository_Test_detail {

// Every test in a documents folder of its own; failures only write log lines, kept quiet here.
class CfgRepositoryTest : public ::testing::Test {
protected:
    // Belongs to the fixture object, which gtest builds anew for each test, so no cfg.ini carries
    // over from one test to the next.
    TTempDocumentsFolder FDocs{false};
    // Stays null if SetUp stops at its first assertion. TearDown still runs then, and installing a
    // null handler gives back Qt's default one.
    QtMessageHandler FOldHandler = nullptr;

    // A failed assertion here makes gtest skip the test body. The addresses are reset here as well
    // as in TearDown, so a test does not depend on what ran before it.
    void SetUp() override {
        ASSERT_TRUE(FDocs.IsValid());
        // Qt takes a plain function pointer, so the lambda must capture nothing. The returned
        // handler is the one TearDown puts back.
        FOldHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        TIndirizziProduttore::RipristinaPredefiniti();
    }
    // Restores the process-wide handler even when a test has installed another one of its own in
    // the meantime.
    void TearDown() override {
        qInstallMessageHandler(FOldHandler);
        TIndirizziProduttore::RipristinaPredefiniti();
    }

    // Spells the folder name out instead of deriving it from the repository, so the path test
    // compares against an independent value.
    QString SeasonFolder() const { return QDir(FDocs.Path()).filePath(u"Calvexa2024"_s); }

    // Replaces the whole file. The folder is made first because opening a file for writing creates
    // the file but not its parent folders. The assertions leave only this helper: after a failure
    // the calling test goes on, already marked as failed.
    void WriteCfg(const QByteArray& a_text) {
        ASSERT_TRUE(QDir().mkpath(SeasonFolder()));
        QFile f(TCfgRepository::GetFilePathAndName());
        // Opened without the Text flag, so the LF line ends reach the disk unchanged on every
        // platform and byte comparisons hold.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a_text);
    }

    // Returns the raw bytes. A file that cannot be opened and an empty one both give an empty
    // array, so use it with a check for expected content.
    QByteArray ReadCfg() const {
        QFile f(TCfgRepository::GetFilePathAndName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Puts a folder where the file should be: the path exists, yet opening it as a file fails.
    // Unlike removed permissions, this also works for a user who may read everything.
    void MakeCfgUnreadable() { ASSERT_TRUE(QDir().mkpath(TCfgRepository::GetFilePathAndName())); }
};

TEST_F(CfgRepositoryTest, FileIsCfgIniInTheSeasonFolder) {
    EXPECT_EQ(TCfgRepository::GetFilePathAndName(), QDir(SeasonFolder()).filePath(u"cfg.ini"_s));
}

TEST_F(CfgRepositoryTest, WithoutTheFileLinguaIdIsMinusOneAndTheFolderIsCreated) {
    // Needed as a starting point: without it, the folder check after the read could pass on a
    // folder that was already there. The read is what creates the folder, and it leaves the file
    // itself absent.
    ASSERT_FALSE(QFileInfo::exists(SeasonFolder()));
    int32_t linguaId = 5;
    EXPECT_TRUE(TCfgRepository::ReadLinguaId(linguaId));
    EXPECT_EQ(linguaId, -1);
    EXPECT_TRUE(QFileInfo(SeasonFolder()).isDir());
    EXPECT_FALSE(QFileInfo::exists(TCfgRepository::GetFilePathAndName()));
}

// Each variable starts away from its default, so a Read that returned true without assigning would
// be caught. The string checks accept null and empty alike, since QString compares them as equal.
TEST_F(CfgRepositoryTest, EveryKeyHasItsDefaultWhenTheFileIsMissing) {
    int32_t linguaId = 5, groupBy = 5;
    QString email = u"x"_s, maxSize = u"x"_s;
    bool keyboard = true, includi = true;
    TDateTime start = 1, end = 1;
    EXPECT_TRUE(TCfgRepository::ReadLinguaId(linguaId));
    EXPECT_TRUE(TCfgRepository::Read_AdminEMail(email));
    EXPECT_TRUE(TCfgRepository::Read_AddBooking_ShowKeyboard(keyboard));
    EXPECT_TRUE(TCfgRepository::Read_BeachBitmap_MaxSize(maxSize));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(end));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(includi));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(groupBy));
    EXPECT_EQ(linguaId, -1);
    EXPECT_EQ(email, QString());
    EXPECT_FALSE(keyboard);
    EXPECT_EQ(maxSize, QString());
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    EXPECT_FALSE(includi);
    EXPECT_EQ(groupBy, 0);
}

// The write starts with neither folder nor file, so it has to create both. Comparing the whole
// content also rules out a byte order mark, extra blank lines and CR LF line ends.
TEST_F(CfgRepositoryTest, LinguaIdWrittenIsReadBackAndStoredAsDecimalInCfg) {
    ASSERT_TRUE(TCfgRepository::WriteLinguaId(2));
    int32_t linguaId = 0;
    EXPECT_TRUE(TCfgRepository::ReadLinguaId(linguaId));
    EXPECT_EQ(linguaId, 2);
    EXPECT_EQ(ReadCfg(), QByteArray("[Cfg]\nLinguaId=2\n"));
}

// Bad text counts as a successful read here. GroupBy and the dates differ: they answer false for
// text such as "abc".
TEST_F(CfgRepositoryTest, LinguaIdThatIsNotAnIntegerReadsAsMinusOne) {
    WriteCfg("[Cfg]\nLinguaId=inglese\n");
    int32_t linguaId = 0;
    EXPECT_TRUE(TCfgRepository::ReadLinguaId(linguaId));
    EXPECT_EQ(linguaId, -1);
}

TEST_F(CfgRepositoryTest, EveryValueWrittenIsReadBack) {
    // Has seconds but zero milliseconds, because the file holds dates in whole seconds and a
    // fraction could not come back.
    const TDateTime start = DateTimeCore::EncodeDateTime(2024, 5, 3, 9, 5, 31, 0);
    const TDateTime end = DateTimeCore::EncodeDate(2024, 9, 30);
    ASSERT_TRUE(TCfgRepository::Write_AdminEMail(u"amministratore@example.it"_s));
    ASSERT_TRUE(TCfgRepository::Write_AddBooking_ShowKeyboard(true));
    ASSERT_TRUE(TCfgRepository::Write_BeachBitmap_MaxSize(u"MAX"_s));
    ASSERT_TRUE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start));
    ASSERT_TRUE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(end));
    ASSERT_TRUE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(true));
    ASSERT_TRUE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(3));

    QString email, maxSize;
    bool keyboard = false, includi = false;
    TDateTime readStart = 0, readEnd = 0;
    int32_t groupBy = 0;
    EXPECT_TRUE(TCfgRepository::Read_AdminEMail(email));
    EXPECT_TRUE(TCfgRepository::Read_AddBooking_ShowKeyboard(keyboard));
    EXPECT_TRUE(TCfgRepository::Read_BeachBitmap_MaxSize(maxSize));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(readStart));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(readEnd));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(includi));
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(groupBy));
    EXPECT_EQ(email, u"amministratore@example.it"_s);
    EXPECT_TRUE(keyboard);
    EXPECT_EQ(maxSize, u"MAX"_s);
    // Compared in milliseconds because TDateTime carries the time as a fraction of a day, and a
    // trip through whole seconds may alter its last bits.
    EXPECT_EQ(DateTimeCore::ToMSecs(readStart), DateTimeCore::ToMSecs(start));
    EXPECT_EQ(DateTimeCore::ToMSecs(readEnd), DateTimeCore::ToMSecs(end));
    EXPECT_TRUE(includi);
    EXPECT_EQ(groupBy, 3);

    const QByteArray text = ReadCfg();
    // The two booleans have different spellings on disk, 1 for ShowKeyboard and true or false for
    // IncludeCanceledReservations. Their read rules differ too, so one format cannot stand in for
    // the other.
    EXPECT_TRUE(text.contains("[AddBookingView]\nShowKeyboard=1\n"));
    EXPECT_TRUE(text.contains("IncludeCanceledReservations=true\n"));
    EXPECT_TRUE(text.contains("GroupBy=3\n"));
    EXPECT_TRUE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(false));
    EXPECT_TRUE(ReadCfg().contains("IncludeCanceledReservations=false\n"));
}

// Any integer other than 0 means true, so "2" and "-1" switch the keyboard on. Text that is no
// integer gives false, and that includes the word "true".
TEST_F(CfgRepositoryTest, ShowKeyboardIsReadAsAnInteger) {
    struct TCase {
        const char* Text;
        bool Expected;
    };
    const TCase cases[] = {{"1", true}, {"0", false}, {"2", true}, {"-1", true}, {"true", false}, {"", false}};
    for (const TCase& c : cases) {
        WriteCfg(QByteArray("[AddBookingView]\nShowKeyboard=") + c.Text + "\n");
        // Starts as the opposite of the expected result, so a row fails if the Read leaves its
        // argument untouched.
        bool value = !c.Expected;
        EXPECT_TRUE(TCfgRepository::Read_AddBooking_ShowKeyboard(value));
        EXPECT_EQ(value, c.Expected) << "text: \"" << c.Text << "\"";
    }
}

// The value is compared as text, not as a number: "00" is true although it equals zero, and "n" is
// true because only the whole word "no" counts. Letter case does not matter for "False" and
// "FALSE". An empty value gives false as well, like a missing key.
TEST_F(CfgRepositoryTest, IncludeCanceledReservationsIsFalseOnlyForZeroFalseAndNo) {
    struct TCase {
        const char* Text;
        bool Expected;
    };
    const TCase cases[] = {{"no", false}, {"False", false}, {"FALSE", false}, {"0", false}, {"", false}, {"yes", true},
                           {"x", true},   {"true", true},   {"1", true},      {"00", true}, {"n", true}};
    for (const TCase& c : cases) {
        WriteCfg(QByteArray("[PaymentsExportOptions]\nIncludeCanceledReservations=") + c.Text + "\n");
        bool value = !c.Expected;
        EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(value));
        EXPECT_EQ(value, c.Expected) << "text: \"" << c.Text << "\"";
    }
}

// The same text goes under all three keys, so one table shows that they share their parsing rule.
// The whole text must be a number: "12abc" yields 0 with false, not 12. Empty text is no error and
// gives 0 with true.
TEST_F(CfgRepositoryTest, GroupByAndDatesThatAreNotDecimalIntegersReadAsZeroWithFalse) {
    struct TCase {
        const char* Text;
        bool Answer;
        int32_t GroupBy;
        int64_t UnixSeconds;  // of the dates
    };
    const TCase cases[] = {
        {"abc", false, 0, 0}, {"2", true, 2, 2},      {"-3", true, -3, -3},          {"", true, 0, 0},
        {"1.5", false, 0, 0}, {"12abc", false, 0, 0}, {"86400", true, 86400, 86400},
    };
    for (const TCase& c : cases) {
        WriteCfg(QByteArray("[PaymentsExportOptions]\nGroupBy=") + c.Text + "\nDateStart=" + c.Text +
                 "\nDateEnd=" + c.Text + "\n");
        // 99 appears in no row, so both the accepted and the refused rows prove that the argument
        // was assigned.
        int32_t groupBy = 99;
        TDateTime start = 99, end = 99;
        EXPECT_EQ(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(groupBy), c.Answer) << c.Text;
        EXPECT_EQ(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start), c.Answer) << c.Text;
        EXPECT_EQ(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(end), c.Answer) << c.Text;
        EXPECT_EQ(groupBy, c.GroupBy) << c.Text;
        // Empty text is accepted but means no date, so it must be told apart from a number of
        // seconds and is expected as plain 0. For "86400" the expected date is one day after the
        // start of Unix time.
        const TDateTime expected = c.Answer && c.Text[0] != 0 ? DateTimeCore::UnixToDateTime(c.UnixSeconds) : 0;
        EXPECT_EQ(start, expected) << c.Text;
        EXPECT_EQ(end, expected) << c.Text;
    }
}

TEST_F(CfgRepositoryTest, NumbersBeyondTheirRangeReadAsZeroWithFalse) {
    // 2147483648 is one more than the largest int32_t. The DateStart number would still fit in 64
    // bits, so rejecting only integer overflow of that width would let it through: the date needs
    // a range limit of its own.
    WriteCfg("[PaymentsExportOptions]\nGroupBy=2147483648\nDateStart=99999999999999999\n");
    int32_t groupBy = 1;
    TDateTime start = 1;
    EXPECT_FALSE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(groupBy));
    EXPECT_FALSE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start));
    EXPECT_EQ(groupBy, 0);
    EXPECT_EQ(start, 0);
}

// Midnight of 2 January 1970 is one day of 24 * 3600 seconds, hence 86400, with no time zone
// offset added.
TEST_F(CfgRepositoryTest, DatesAreWrittenAsUnixTimeAndNoDateAsAnEmptyValue) {
    ASSERT_TRUE(
        TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(DateTimeCore::EncodeDate(1970, 1, 2)));
    EXPECT_TRUE(ReadCfg().contains("DateStart=86400\n"));
    ASSERT_TRUE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(0));
    // Clearing a date keeps the key and empties its value, replacing the 86400 written before.
    EXPECT_TRUE(ReadCfg().contains("DateStart=\n"));
    TDateTime start = 5;
    EXPECT_TRUE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start));
    EXPECT_EQ(start, 0);
    // A time of day without a day is no date either.
    ASSERT_TRUE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_DateEnd(0.5));
    EXPECT_TRUE(ReadCfg().contains("DateEnd=\n"));
}

// Pins the full text, so the order of the keys and the wording of the explanations are part of the
// contract. The explanations come from the repository itself, as the caller passes only the size.
TEST_F(CfgRepositoryTest, MaxSizeIsWrittenAfterItsTwoExplanatoryKeys) {
    ASSERT_TRUE(TCfgRepository::Write_BeachBitmap_MaxSize(u"6"_s));
    const QString expected =
        u"[Graphics]\n"
        u"MaxSize_Description=Aumenta la nitidezza della spiaggia quando è attiva l'opzione \"Alta qualità\". 4 "
        u"default. >4 solo per computer con scheda grafica avanzata.\n"
        u"MaxSize_Values=4, 5, 6, 7, 8, MAX (dove 4 = 4k)\n"
        u"MaxSize=6\n"_s;
    // Decoded as UTF-8 before comparing because the description holds accented letters.
    EXPECT_EQ(QString::fromUtf8(ReadCfg()), expected);
    QString value;
    EXPECT_TRUE(TCfgRepository::Read_BeachBitmap_MaxSize(value));
    EXPECT_EQ(value, u"6"_s);
    ASSERT_TRUE(TCfgRepository::Write_BeachBitmap_MaxSize(u"8"_s));  // rewritten in place
    // The replaced text occurs only in the last line, since the explanatory keys have other names.
    // Equality therefore also shows that a second write does not add the explanations again.
    EXPECT_EQ(QString::fromUtf8(ReadCfg()), QString(expected).replace(u"MaxSize=6"_s, u"MaxSize=8"_s));
}

// Covers both kinds of write. LinguaId exists, so only its value changes from 1 to 2 while the
// comment, the neighbouring key and the unknown section stay. The e-mail has no section yet, so
// one is appended at the end after a blank line.
TEST_F(CfgRepositoryTest, WritesKeepWhatElseTheFileHolds) {
    WriteCfg("; a mano\n[Cfg]\nLinguaId=1\nAltro=tenere\n\n[Sconosciuta]\nK=V\n");
    ASSERT_TRUE(TCfgRepository::WriteLinguaId(2));
    ASSERT_TRUE(TCfgRepository::Write_AdminEMail(u"a@b.it"_s));
    EXPECT_EQ(ReadCfg(), QByteArray("; a mano\n[Cfg]\nLinguaId=2\nAltro=tenere\n\n[Sconosciuta]\nK=V\n\n"
                                    "[Amministrazione]\nEMailControllo=a@b.it\n"));
}

// The defaults equal those for a missing file; only the returned false tells a caller that the
// settings could not be read. Writes answer false too, so a failed save can be noticed.
TEST_F(CfgRepositoryTest, AnUnreadableFileGivesDefaultsAndFalseAndNeverRaises) {
    MakeCfgUnreadable();
    int32_t linguaId = 5, groupBy = 5;
    QString email = u"x"_s, maxSize = u"x"_s;
    bool keyboard = true, includi = true;
    TDateTime start = 1;
    EXPECT_FALSE(TCfgRepository::ReadLinguaId(linguaId));
    EXPECT_FALSE(TCfgRepository::Read_AdminEMail(email));
    EXPECT_FALSE(TCfgRepository::Read_AddBooking_ShowKeyboard(keyboard));
    EXPECT_FALSE(TCfgRepository::Read_BeachBitmap_MaxSize(maxSize));
    EXPECT_FALSE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_DateStart(start));
    EXPECT_FALSE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_IncludiAnnullate(includi));
    EXPECT_FALSE(TCfgRepository::Read_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(groupBy));
    EXPECT_EQ(linguaId, -1);
    EXPECT_EQ(email, QString());
    EXPECT_FALSE(keyboard);
    EXPECT_EQ(maxSize, QString());
    EXPECT_EQ(start, 0);
    EXPECT_FALSE(includi);
    EXPECT_EQ(groupBy, 0);
    EXPECT_FALSE(TCfgRepository::WriteLinguaId(1));
    EXPECT_FALSE(TCfgRepository::Write_BeachBitmap_MaxSize(u"6"_s));
    EXPECT_FALSE(TCfgRepository::Write_ElencoPagamentiEsportaComeCSVOpzioni_GroupBy(1));
    EXPECT_FALSE(TCfgRepository::CaricaIndirizziProduttore());
    // A failed load leaves the addresses set by SetUp in force.
    EXPECT_EQ(TIndirizziProduttore::SitoWeb(), TIndirizziProduttore::SitoWeb_Predefinito());
}

TEST_F(CfgRepositoryTest, UnreadableFileIsReportedWithALogLine) {
    MakeCfgUnreadable();
    // The handler below cannot capture anything, so the lines go to a static list. It is cleared
    // first because it would keep its content if the test were repeated in the same process.
    static QStringList s_lines;
    s_lines.clear();
    // Takes the place of the silent handler from SetUp. TearDown installs the handler saved before
    // both, so nothing has to be restored here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& a_text) { s_lines.append(a_text); });
    int32_t linguaId = 0;
    EXPECT_FALSE(TCfgRepository::ReadLinguaId(linguaId));
    // Exactly one message is expected, and the size is asserted before s_lines[0] is read.
    ASSERT_EQ(s_lines.size(), 1);
    EXPECT_TRUE(s_lines[0].contains(u"ReadLinguaId"_s));
    EXPECT_TRUE(s_lines[0].contains(TCfgRepository::GetFilePathAndName()));
}

// If the text were written as it is, its second and third line would become a section and a key of
// their own. The write is refused as a whole: the earlier address stays, and LinguaId still reads
// as -1 instead of 9.
TEST_F(CfgRepositoryTest, AnEMailWithALineBreakIsNotWrittenAndCannotAddKeys) {
    ASSERT_TRUE(TCfgRepository::Write_AdminEMail(u"a@b.it"_s));
    EXPECT_FALSE(TCfgRepository::Write_AdminEMail(u"x@y.it\n[Cfg]\nLinguaId=9"_s));
    QString email;
    EXPECT_TRUE(TCfgRepository::Read_AdminEMail(email));
    EXPECT_EQ(email, u"a@b.it"_s);
    int32_t linguaId = 0;
    EXPECT_TRUE(TCfgRepository::ReadLinguaId(linguaId));
    EXPECT_EQ(linguaId, -1);
}

// Section and key names match regardless of case: "emailassistenza" here and "EMailAssistenza" in
// a later test fill the same address. Loading returns only success or failure; the values land in
// the static TIndirizziProduttore.
TEST_F(CfgRepositoryTest, MakersAddressesAreReadFromTheProduttoreSection) {
    WriteCfg(
        "[produttore]\n"
        "SitoWeb=https://www.produttore.it\n"
        "emailassistenza=aiuto@produttore.it\n"
        "GuidaInLinea=\n");
    EXPECT_TRUE(TCfgRepository::CaricaIndirizziProduttore());
    EXPECT_EQ(TIndirizziProduttore::SitoWeb(), u"https://www.produttore.it"_s);
    EXPECT_EQ(TIndirizziProduttore::EMailAssistenza(), u"aiuto@produttore.it"_s);
    // Blank and absent keys keep the built-in addresses.
    EXPECT_EQ(TIndirizziProduttore::GuidaInLinea(), TIndirizziProduttore::GuidaInLinea_Predefinito());
    EXPECT_EQ(TIndirizziProduttore::ControlloAggiornamenti(),
              TIndirizziProduttore::ControlloAggiornamenti_Predefinito());
}

TEST_F(CfgRepositoryTest, TheHelpViewsPagesAreReadThereTooAndAnAddressThatIsNoPageIsRefused) {
    WriteCfg(
        "[produttore]\n"
        "PaginaPrivacy=https://www.produttore.it/privacy\n"
        "PaginaFacebook=https://social.produttore.it/calvexa\n"
        "PaginaX=javascript:alert(1)\n");
    // A refused address does not make the load fail, and the valid ones beside it are still taken.
    EXPECT_TRUE(TCfgRepository::CaricaIndirizziProduttore());
    EXPECT_EQ(TIndirizziProduttore::PaginaPrivacy(), u"https://www.produttore.it/privacy"_s);
    EXPECT_EQ(TIndirizziProduttore::PaginaFacebook(), u"https://social.produttore.it/calvexa"_s);
    EXPECT_TRUE(TIndirizziProduttore::PaginaX().isEmpty());  // refused: the row stays hidden
    TIndirizziProduttore::RipristinaPredefiniti();
    // These pages have no built-in address, so going back to the defaults empties them.
    EXPECT_TRUE(TIndirizziProduttore::PaginaFacebook().isEmpty());
}

// Each address is judged alone. The file and javascript schemes and the mail address with a query
// part fall back to their built-in values, while the plain http address is accepted, so https is
// not required.
TEST_F(CfgRepositoryTest, MakersAddressesThatCannotBeOpenedSafelyAreIgnored) {
    WriteCfg(
        "[Produttore]\n"
        "SitoWeb=file:///etc/passwd\n"
        "EMailAssistenza=a@b.it?subject=x\n"
        "GuidaInLinea=javascript:alert(1)\n"
        "ControlloAggiornamenti=http://aggiornamenti.produttore.it/check\n");
    EXPECT_TRUE(TCfgRepository::CaricaIndirizziProduttore());
    EXPECT_EQ(TIndirizziProduttore::SitoWeb(), TIndirizziProduttore::SitoWeb_Predefinito());
    EXPECT_EQ(TIndirizziProduttore::EMailAssistenza(), TIndirizziProduttore::EMailAssistenza_Predefinito());
    EXPECT_EQ(TIndirizziProduttore::GuidaInLinea(), TIndirizziProduttore::GuidaInLinea_Predefinito());
    EXPECT_EQ(TIndirizziProduttore::ControlloAggiornamenti(), u"http://aggiornamenti.produttore.it/check"_s);
}

// Returns true, unlike the unreadable file, because having no cfg.ini is a normal state.
TEST_F(CfgRepositoryTest, MissingFileKeepsTheMakersAddresses) {
    EXPECT_TRUE(TCfgRepository::CaricaIndirizziProduttore());
    EXPECT_EQ(TIndirizziProduttore::SitoWeb(), TIndirizziProduttore::SitoWeb_Predefinito());
    EXPECT_EQ(TIndirizziProduttore::EMailAssistenza(), TIndirizziProduttore::EMailAssistenza_Predefinito());
}

}  // namespace
