/*
 * Tests reading and writing of settings files down to the bytes on disk. The fixture writes raw
 * bytes into a temporary folder, a TIniFile reads them when it is constructed, and its writes go
 * to the file at once, so the raw content can be compared while the object still lives. The cases
 * cover defaults, number and boolean texts, duplicates, encodings, line ends and failures. The
 * rule behind many of them is that a write changes its own line and leaves the rest as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Foundation/IniFile_Unit.h"

using namespace Qt::StringLiterals;

namespace IniFile_Test_detail {

// FFile is just a path at first; a test that writes nothing starts without a file. The folder and
// its content go away with the fixture.
class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir FDir;
    QString FFile;

    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FFile = FDir.filePath(u"cfg.ini"_s);
    }

    // Replaces the whole file. It is opened without text mode, so line ends reach the disk exactly
    // as given, and it is closed on return, before a test opens it again.
    void WriteRaw(const QByteArray& a_bytes) {
        QFile f(FFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a_bytes);
    }

    // A file that cannot be opened gives the same empty result as an empty file.
    QByteArray ReadRaw() {
        QFile f(FFile);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
};

// A missing file is not an error; each read falls back to the default passed in.
TEST_F(IniFileTest, MissingFileReadsAsEmptyAndGivesDefaults) {
    const TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"LinguaId"_s, u"dflt"_s), u"dflt"_s);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"LinguaId"_s, -1), -1);
    EXPECT_TRUE(ini.ReadBool(u"Cfg"_s, u"X"_s, true));
    EXPECT_FALSE(ini.SectionExists(u"Cfg"_s));
    EXPECT_FALSE(QFile::exists(FFile));  // reading creates nothing
}

TEST_F(IniFileTest, WrittenValuesReadBackInANewObject) {
    {
        TIniFile ini(FFile);
        ini.WriteString(u"Amministrazione"_s, u"EMailControllo"_s, u"admin@example.com"_s);
        ini.WriteInteger(u"Cfg"_s, u"LinguaId"_s, 2);
        ini.WriteBool(u"AddBookingView"_s, u"ShowKeyboard"_s, true);
        // Written as a subtraction because 2147483648 does not fit an int, so the minus alone
        // would not give an int constant.
        ini.WriteInteger(u"Cfg"_s, u"Negative"_s, -2147483647 - 1);
    }
    const TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadString(u"Amministrazione"_s, u"EMailControllo"_s, {}), u"admin@example.com"_s);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"LinguaId"_s, -1), 2);
    EXPECT_TRUE(ini.ReadBool(u"AddBookingView"_s, u"ShowKeyboard"_s, false));
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"Negative"_s, 0), -2147483647 - 1);
    // Sections stand in the order in which they were first written, with a blank line between
    // them. "Negative" was written last, yet it joins the section [Cfg] that was already there.
    // The boolean is stored as 1.
    EXPECT_EQ(ReadRaw(), QByteArray("[Amministrazione]\nEMailControllo=admin@example.com\n\n[Cfg]\nLinguaId=2\n"
                                    "Negative=-2147483648\n\n[AddBookingView]\nShowKeyboard=1\n"));
}

TEST_F(IniFileTest, OddValuesReadAsTheOriginalPlatformReadsThem) {
    WriteRaw(
        "; settings of this device\n"
        "[ Cfg ]\n"
        "  LinguaId   =   2   \n"
        "Url=http://host/a?b=c&d=e\n"
        "Empty=\n"
        "NoEqualsSign\n"
        "Dup=first\n"
        "dup=second\n"
        "Text=  two  words  \n");
    const TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"LinguaId"_s, -1), 2);                     // blanks around names and values
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Url"_s, {}), u"http://host/a?b=c&d=e"_s);  // "=" inside a value
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Empty"_s, u"d"_s), QString());             // present but empty is not missing
    // A line without "=" is no key at all, so the default comes back. This differs from "Empty="
    // above, which is a key with an empty value.
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"NoEqualsSign"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Dup"_s, {}), u"first"_s);  // the first of duplicate keys
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Text"_s, {}), u"two  words"_s);
    EXPECT_EQ(ini.ReadString(u"Missing"_s, u"LinguaId"_s, u"d"_s), u"d"_s);  // missing section
}

// Letter case must not matter for finding a key, or a write with another spelling would add a
// second line that reads never reach, since the first of two equal keys wins.
TEST_F(IniFileTest, SectionAndKeyNamesIgnoreLetterCase) {
    WriteRaw("[CFG]\nlinguaid=1\n");
    TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"LinguaId"_s, -1), 1);
    EXPECT_TRUE(ini.ValueExists(u"cfg"_s, u"LINGUAID"_s));
    ini.WriteInteger(u"cfg"_s, u"LINGUAID"_s, 2);
    // The key is changed in place and keeps the spelling it had in the file.
    EXPECT_EQ(ReadRaw(), QByteArray("[CFG]\nlinguaid=2\n"));
}

// The default of -1 marks a refused text. The whole text must be a number: "12abc" does not give
// 12, and "2147483648", one above the limit, gives the default instead of wrapping to a negative
// value. A plus sign and blanks around the number are accepted.
TEST_F(IniFileTest, IntegersAreDecimalTextOnly) {
    struct TCase {
        const char* Text;
        int32_t Expected;
    };
    const TCase cases[] = {
        {"42", 42},
        {"+7", 7},
        {"-13", -13},
        {"  5  ", 5},
        {"abc", -1},
        {"12abc", -1},
        {"1.5", -1},
        {"0x10", -1},
        {"$10", -1},
        {"", -1},
        {"2147483647", 2147483647},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"1 000", -1},
    };
    for (const TCase& c : cases) {
        WriteRaw(QByteArray("[S]\nK=") + c.Text + "\n");
        // A new object for each case, because the file is read on construction.
        const TIniFile ini(FFile);
        EXPECT_EQ(ini.ReadInteger(u"S"_s, u"K"_s, -1), c.Expected) << "text: \"" << c.Text << "\"";
    }
}

// "true" is not an integer, so the default decides: false in one row and true in the next. An
// empty value does the same.
TEST_F(IniFileTest, BooleansAreIntegersAndAnyNonZeroIsTrue) {
    struct TCase {
        const char* Text;
        bool DefaultValue;
        bool Expected;
    };
    const TCase cases[] = {
        {"1", false, true},     {"0", true, false},   {"-1", false, true},   {"7", false, true},
        {"true", false, false}, {"true", true, true}, {"yes", false, false}, {"", true, true},
    };
    for (const TCase& c : cases) {
        WriteRaw(QByteArray("[S]\nB=") + c.Text + "\n");
        const TIniFile ini(FFile);
        EXPECT_EQ(ini.ReadBool(u"S"_s, u"B"_s, c.DefaultValue), c.Expected) << "text: \"" << c.Text << "\"";
    }
    // The file still holds the last row of the table, an empty B, so both keys are added to a
    // section that exists.
    TIniFile ini(FFile);
    ini.WriteBool(u"S"_s, u"On"_s, true);
    ini.WriteBool(u"S"_s, u"Off"_s, false);
    EXPECT_TRUE(ReadRaw().contains("On=1\nOff=0\n"));
}

// Only the line that is written loses its blanks around "=". A new key goes after the last key of
// its section, before the blank line and the comment that follow, so that these stay with [Other].
// A new section goes to the end after a blank line. Added lines take the CRLF ends of the file.
TEST_F(IniFileTest, RewriteKeepsCommentsBlankLinesUnknownKeysAndLineEnds) {
    const QByteArray original =
        "; written by hand\r\n"
        "\r\n"
        "[Cfg]\r\n"
        "  ; the language\r\n"
        "LinguaId = 1\r\n"
        "Unknown=keep me\r\n"
        "\r\n"
        "# another comment\r\n"
        "[Other]\r\n"
        "X=1\r\n";
    WriteRaw(original);
    TIniFile ini(FFile);
    ini.WriteInteger(u"Cfg"_s, u"LinguaId"_s, 2);
    ini.WriteString(u"Cfg"_s, u"Nuova"_s, u"v"_s);
    ini.WriteString(u"Graphics"_s, u"MaxSize"_s, u"6"_s);
    EXPECT_EQ(ReadRaw(), QByteArray("; written by hand\r\n"
                                    "\r\n"
                                    "[Cfg]\r\n"
                                    "  ; the language\r\n"
                                    "LinguaId=2\r\n"
                                    "Unknown=keep me\r\n"
                                    "Nuova=v\r\n"
                                    "\r\n"
                                    "# another comment\r\n"
                                    "[Other]\r\n"
                                    "X=1\r\n"
                                    "\r\n"
                                    "[Graphics]\r\n"
                                    "MaxSize=6\r\n"));
}

// The two sections are read as one in file order, so A is 1 from the first and not 3 from the
// second, and B is found in the second. The list names the section once, in its first spelling.
TEST_F(IniFileTest, DuplicateSectionsReadAsOne) {
    WriteRaw("[Cfg]\nA=1\n[Other]\nA=9\n[cfg]\nB=2\nA=3\n");
    const TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"A"_s, 0), 1);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"B"_s, 0), 2);
    EXPECT_EQ(ini.ReadSections(), (QStringList{u"Cfg"_s, u"Other"_s}));
}

// An empty section name does not reach such keys, and they do not slip into the section below them
// either.
TEST_F(IniFileTest, KeysBeforeAnySectionBelongToNone) {
    WriteRaw("A=1\n[S]\nB=2\n");
    const TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadString(QString(), u"A"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"A"_s, u"d"_s), u"d"_s);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"B"_s, u"d"_s), u"2"_s);
}

TEST_F(IniFileTest, TextIsUtf8WithOrWithoutByteOrderMark) {
    const QString accented = u"Aumenta la nitidezza quando è attiva l'opzione \"Alta qualità\"."_s;
    {
        TIniFile ini(FFile);
        ini.WriteString(u"Graphics"_s, u"MaxSize_Description"_s, accented);
    }
    EXPECT_TRUE(ReadRaw().contains(accented.toUtf8()));
    // A new file gets no byte order mark, while a file that has one, as in the second half, keeps
    // it through a write.
    EXPECT_FALSE(ReadRaw().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TIniFile(FFile).ReadString(u"Graphics"_s, u"MaxSize_Description"_s, {}), accented);

    WriteRaw("\xEF\xBB\xBF[Cfg]\nNome=citt\xC3\xA0\n");
    TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Nome"_s, {}), u"città"_s);
    ini.WriteInteger(u"Cfg"_s, u"LinguaId"_s, 1);
    EXPECT_EQ(ReadRaw(), QByteArray("\xEF\xBB\xBF[Cfg]\nNome=citt\xC3\xA0\nLinguaId=1\n"));
}

// The encoding is decided line by line: the byte E0 before a line end is not valid UTF-8 and reads
// as Latin-1, while the next line reads as UTF-8. Decoding the file as a whole would spoil one of
// the two. The write must put back the old bytes of lines it does not change.
TEST_F(IniFileTest, LinesInAnOlderSingleByteCodePageAreReadAndKeptByteForByte) {
    // One line in Latin-1 (not valid UTF-8), one in UTF-8.
    WriteRaw("[Cfg]\nNome=citt\xE0\nAltro=citt\xC3\xA0\n");
    TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Nome"_s, {}), u"città"_s);
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Altro"_s, {}), u"città"_s);
    ini.WriteInteger(u"Cfg"_s, u"LinguaId"_s, 1);
    EXPECT_EQ(ReadRaw(), QByteArray("[Cfg]\nNome=citt\xE0\nAltro=citt\xC3\xA0\nLinguaId=1\n"));
}

TEST_F(IniFileTest, Utf16FileIsReadAndRewrittenAsUtf8) {
    const QString text = u"[Cfg]\r\nNome=città\r\n"_s;
    QByteArray bytes("\xFF\xFE");
    // A QString unit has two bytes, hence the factor. The units are copied in the byte order of
    // the machine, and the mark FF FE says little endian, so the two agree on a little-endian
    // machine.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    WriteRaw(bytes);
    TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadString(u"Cfg"_s, u"Nome"_s, {}), u"città"_s);
    ini.WriteInteger(u"Cfg"_s, u"LinguaId"_s, 1);
    // The mark goes with the old encoding and none is added in UTF-8; the line ends stay.
    EXPECT_EQ(ReadRaw(), QByteArray("[Cfg]\r\nNome=citt\xC3\xA0\r\nLinguaId=1\r\n"));
}

// The last line has no end of its own and must still be read.
TEST_F(IniFileTest, LoneCarriageReturnsEndLinesToo) {
    WriteRaw("[Cfg]\rA=1\rB=2");
    const TIniFile ini(FFile);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"A"_s, 0), 1);
    EXPECT_EQ(ini.ReadInteger(u"Cfg"_s, u"B"_s, 0), 2);
}

// Here something exists at the path but cannot be read. It must not pass for a missing file, which
// would give defaults without a word.
TEST_F(IniFileTest, UnreadableFileRaises) {
    ASSERT_TRUE(QDir().mkpath(FFile));  // a folder where the file should be
    EXPECT_THROW(TIniFile ini(FFile), EIniFileException);
}

// Construction succeeds, since a missing file reads as empty; the error comes with the write. The
// object must then drop the new value, or it would report a setting that is not on disk.
TEST_F(IniFileTest, WriteIntoAMissingFolderRaisesAndKeepsTheObjectAsTheFile) {
    TIniFile ini(FDir.filePath(u"no/such/folder/cfg.ini"_s));
    EXPECT_THROW(ini.WriteInteger(u"Cfg"_s, u"LinguaId"_s, 2), EIniFileException);
    EXPECT_FALSE(ini.ValueExists(u"Cfg"_s, u"LinguaId"_s));
}

// Each of these would read back as something else. A line break in a value would start lines of
// its own, here a second LinguaId; "A=B" with the value v would read as key A with the value
// "B=v"; a "]" would end the section name early; a name of blanks is empty once trimmed. The
// refusal comes before anything is written, so no file appears.
TEST_F(IniFileTest, NamesAndValuesThatWouldBreakTheLinesAreRefused) {
    TIniFile ini(FFile);
    EXPECT_THROW(ini.WriteString(u"Cfg"_s, u"Mail"_s, u"a@b.it\n[Cfg]\nLinguaId=9"_s), EIniFileException);
    EXPECT_THROW(ini.WriteString(u"Cfg"_s, u"Mail"_s, u"a\rb"_s), EIniFileException);
    EXPECT_THROW(ini.WriteString(u"Cfg"_s, u"A=B"_s, u"v"_s), EIniFileException);
    EXPECT_THROW(ini.WriteString(u"Cfg"_s, QString(), u"v"_s), EIniFileException);
    EXPECT_THROW(ini.WriteString(u"C]fg"_s, u"K"_s, u"v"_s), EIniFileException);
    EXPECT_THROW(ini.WriteString(u"  "_s, u"K"_s, u"v"_s), EIniFileException);
    EXPECT_FALSE(QFile::exists(FFile));
}

// The line is split at its first "=" and the rest is trimmed, so the outer blanks are lost while
// the inner "=" with its blanks stays.
TEST_F(IniFileTest, ValueWithBlanksAroundReadsTrimmedAndEqualsSignsSurvive) {
    TIniFile ini(FFile);
    ini.WriteString(u"S"_s, u"K"_s, u" a = b "_s);
    EXPECT_EQ(TIniFile(FFile).ReadString(u"S"_s, u"K"_s, {}), u"a = b"_s);
}

}  // namespace
