/*
 * Checks the log service line by line: its banner, line numbers, thread marks, text blocks and
 * behaviour when the receiver fails or is absent. The service keeps static state, so the fixture
 * resets it around each test and hooks a TCapture in as the receiver. Tests read the captured
 * lines back and take numbered ones apart with ParseNumbered. Numbers are handed out in sequence,
 * so many checks use the next number to show what earlier calls consumed. The TruncateFileName
 * tests at the end need no fixture, as they look at the returned text alone.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/TServizioLog_Unit.h"

using namespace Qt::StringLiterals;

namespace TServizioLog_Test_detail {

// Collects what the service emits, from any thread.
class TCapture {
public:
    void Install() {
        // The callback holds a pointer to this object, so it must be removed before the object
        // dies; the fixture does that in TearDown.
        TServizioLog::SetOnLogCallback([this](const QString& ALine) {
            std::lock_guard guard(FLock);
            FLines.append(ALine);
        });
    }
    QStringList Lines() {
        std::lock_guard guard(FLock);
        // Returns a copy made under the lock, so a test can walk through it while other threads
        // still append.
        return FLines;
    }
    void Clear() {
        std::lock_guard guard(FLock);
        FLines.clear();
    }

private:
    std::mutex FLock;
    QStringList FLines;
};

// Holds the parts of one numbered line. Ok stays false and Ms stays -1 when the line has no
// number, and -1 cannot come from a parsed line because the pattern accepts digits alone.
struct TNumbered {
    bool Ok = false;
    int Number = 0;
    QString Kind;
    qint64 Ms = -1;
    QString Text;
};

// "<n> M|B <ms> <text>"
TNumbered ParseNumbered(const QString& ALine) {
    // "3 M 15 ciao" gives Number 3, Kind M, Ms 15 and Text "ciao". The dot has to match line
    // breaks too, since a logged text may contain them.
    static const QRegularExpression re(u"^(\\d+) ([MB]) (\\d+) (.*)$"_s,
                                       QRegularExpression::DotMatchesEverythingOption);
    TNumbered n;
    const auto m = re.match(ALine);
    if (!m.hasMatch()) return n;
    n.Ok = true;
    n.Number = m.captured(1).toInt();
    n.Kind = m.captured(2);
    n.Ms = m.captured(3).toLongLong();
    n.Text = m.captured(4);
    return n;
}

class ServizioLog : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing the state first makes the next line number 1 and the banner due again, whatever
        // an earlier test wrote.
        TServizioLog::ResetState();
        FCapture.Install();
    }
    void TearDown() override {
        // The receiver is detached before FCapture is destroyed with the fixture.
        TServizioLog::SetOnLogCallback({});
        TServizioLog::ResetState();
    }
    // Writes one line so that the banner is out of the way, and forgets it all.
    void SkipBanner() {
        // This line takes number 1, so tests that call SkipBanner expect their own numbers to
        // start at 2.
        TServizioLog::Writeln(u"start"_s);
        FCapture.Clear();
    }

    TCapture FCapture;
};

// Compares the first twelve lines with a banner rebuilt from the info line, whose date and time
// cannot be known in advance. A failed ASSERT leaves just this helper and not the calling test.
void ExpectBanner(const QStringList& ALines, bool AFromMainThread) {
    ASSERT_GE(ALines.size(), 12);
    const QString title = u"---   Servizio Log   ---"_s;
    const QString info = ALines[7];
    EXPECT_TRUE(info.startsWith(u"Data e ora: "_s)) << info.toStdString();
    const QString mainId = QString::number(TLogThreadInfo::MainThreadId());
    if (AFromMainThread) {
        EXPECT_TRUE(info.endsWith(u", Thread principale: "_s + mainId + u"."_s)) << info.toStdString();
    } else {
        // Off the main thread the info line also names the current thread. Its id is not known
        // here, so any digits will do.
        EXPECT_TRUE(QRegularExpression(u", Thread principale: "_s + mainId + u", CurrentThreadId: \\d+\\.$"_s)
                        .match(info)
                        .hasMatch())
            << info.toStdString();
    }
    const qsizetype width = std::max(title.size(), info.size());
    const QString bar(width, QLatin1Char('v'));
    // The title is 24 characters. With an info line of 61, 37 blanks are shared out as 18 on the
    // left and 19 on the right, so an odd one goes to the right.
    const qsizetype left = (width - title.size()) / 2;
    const QString centred =
        QString(left, QLatin1Char(' ')) + title + QString(width - title.size() - left, QLatin1Char(' '));
    const QStringList expected = {u" "_s, u" "_s, bar, bar, u" "_s, centred, u" "_s, info, u" "_s, bar, bar, u" "_s};
    EXPECT_EQ(ALines.mid(0, 12), expected);
}


TEST_F(ServizioLog, FirstLineComesAfterTheTwelveBannerLines) {
    TServizioLog::Writeln(u"ciao"_s);
    TServizioLog::Writeln(u"di nuovo"_s);
    const QStringList lines = FCapture.Lines();
    // Twelve banner lines and two written ones; the banner uses up no numbers.
    ASSERT_EQ(lines.size(), 14);
    ExpectBanner(lines, true);
    const TNumbered first = ParseNumbered(lines[12]);
    ASSERT_TRUE(first.Ok) << lines[12].toStdString();
    EXPECT_EQ(first.Number, 1);
    EXPECT_EQ(first.Kind, u"M"_s);
    EXPECT_EQ(first.Text, u"ciao"_s);
    const TNumbered second = ParseNumbered(lines[13]);
    EXPECT_EQ(second.Number, 2);
    // Both lines may fall within the same millisecond, so equal times are allowed.
    EXPECT_GE(second.Ms, first.Ms);
    EXPECT_EQ(second.Text, u"di nuovo"_s);
}

TEST_F(ServizioLog, WorkerThreadLinesAreMarkedAndTheBannerNamesTheThread) {
    std::thread worker([] { TServizioLog::Writeln(u"dal worker"_s); });
    // Waiting for the worker makes sure its line is there before the lines are read.
    worker.join();
    const QStringList lines = FCapture.Lines();
    ASSERT_EQ(lines.size(), 13);
    ExpectBanner(lines, false);
    const TNumbered n = ParseNumbered(lines[12]);
    EXPECT_EQ(n.Number, 1);
    EXPECT_EQ(n.Kind, u"B"_s);
    EXPECT_EQ(n.Text, u"dal worker"_s);
}

TEST_F(ServizioLog, TimerTraceTextsAreDroppedWithoutEffect) {
    TServizioLog::Writeln(u"x [TTimerOneShotItem] y"_s);
    EXPECT_TRUE(FCapture.Lines().isEmpty());  // not even the banner
    TServizioLog::Writeln(u"vero"_s);
    const QStringList lines = FCapture.Lines();
    // The dropped text neither used a number nor spent the banner, so the next line brings all
    // twelve banner lines and is number 1.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(ParseNumbered(lines[12]).Number, 1);
}

TEST_F(ServizioLog, HeaderIsABlankLineThenTheText) {
    SkipBanner();
    TServizioLog::WriteHeader(u"[STARTUP]"_s);
    const QStringList lines = FCapture.Lines();
    ASSERT_EQ(lines.size(), 2);
    // A header costs two numbers, one for the blank line and one for its text.
    EXPECT_EQ(ParseNumbered(lines[0]).Number, 2);
    EXPECT_EQ(ParseNumbered(lines[0]).Text, u" "_s);
    EXPECT_EQ(ParseNumbered(lines[1]).Number, 3);
    EXPECT_EQ(ParseNumbered(lines[1]).Text, u"[STARTUP]"_s);
}

TEST_F(ServizioLog, BlockIsFramedByTwoNumberedCountingLines) {
    SkipBanner();
    TServizioLog::WriteMultiline(QStringList{u"uno"_s, u"  due"_s, u""_s});
    TServizioLog::WriteMultiline(QStringList{u"solo"_s});
    const QStringList lines = FCapture.Lines();
    // The first block emits 3 + 2 lines and the second 1 + 2, which makes 8. Body lines go out
    // exactly as given, without a number, so the four framing lines take 2 to 5.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(ParseNumbered(lines[0]).Number, 2);
    EXPECT_EQ(ParseNumbered(lines[0]).Text, u"Seguono 3 linee di testo.."_s);
    EXPECT_EQ(lines.mid(1, 3), (QStringList{u"uno"_s, u"  due"_s, u""_s}));
    EXPECT_EQ(ParseNumbered(lines[4]).Number, 3);
    EXPECT_EQ(ParseNumbered(lines[4]).Text, u"Emissione di 3 linee di testo terminata."_s);
    EXPECT_EQ(ParseNumbered(lines[5]).Text, u"Segue 1 linea di testo.."_s);
    EXPECT_EQ(lines[6], u"solo"_s);
    EXPECT_EQ(ParseNumbered(lines[7]).Text, u"Emissione di 1 linea di testo terminata."_s);
    EXPECT_EQ(ParseNumbered(lines[7]).Number, 5);
}

TEST_F(ServizioLog, BlockAloneEmitsNoBanner) {
    TServizioLog::WriteMultiline(QStringList{u"a"_s});
    const QStringList lines = FCapture.Lines();
    // The banner comes with Writeln; a block on its own starts at number 1 without it.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(ParseNumbered(lines[0]).Number, 1);
}

TEST_F(ServizioLog, TextBlockIsSplitAtCarriageReturnLineFeedOnly) {
    SkipBanner();
    TServizioLog::WriteMultiline(u"a\r\nb\nc"_s);
    QStringList lines = FCapture.Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(ParseNumbered(lines[0]).Text, u"Seguono 2 linee di testo.."_s);
    EXPECT_EQ(lines[1], u"a"_s);
    // A lone line feed does not split, so it stays inside the second line and the count says 2.
    EXPECT_EQ(lines[2], u"b\nc"_s);

    FCapture.Clear();
    TServizioLog::WriteMultiline(QString());
    const QString* none = nullptr;
    // The typed pointer selects the pointer overload. Null, like a pointer to an empty text,
    // writes no framing lines either.
    TServizioLog::WriteMultiline(none);
    const QString empty;
    TServizioLog::WriteMultiline(&empty);
    EXPECT_TRUE(FCapture.Lines().isEmpty());
    TServizioLog::Writeln(u"dopo"_s);
    // "start" took 1 and the block took 2 and 3.
    EXPECT_EQ(ParseNumbered(FCapture.Lines().value(0)).Number, 4);  // nothing was counted
}

TEST_F(ServizioLog, CharacterDumpFlagsTheBackslash) {
    SkipBanner();
    TServizioLog::StampaCaratteri(u"a\\"_s);
    const QStringList lines = FCapture.Lines();
    // The dump is a block with a single body line, in which the entries are joined by line feeds.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(ParseNumbered(lines[0]).Text, u"Segue 1 linea di testo.."_s);
    // "0.2" is index 0 of 2 characters. The code is also shown as four hexadecimal digits: 92 is 5
    // * 16 + 12, hence 0 0 5 C.
    EXPECT_EQ(lines[1].split(QLatin1Char('\n')),
              (QStringList{u"[Char 0.2] \"a\", UnicodeValue: 97 (0 0 6 1), IsSlash: False."_s,
                           u"[Char 1.2] \"\\\", UnicodeValue: 92 (0 0 5 C), IsSlash: True."_s}));

    FCapture.Clear();
    TServizioLog::StampaCaratteri(u"€"_s);
    // 8364 is 2 * 4096 + 10 * 16 + 12, hence 2 0 A C.
    EXPECT_EQ(FCapture.Lines().value(1), u"[Char 0.1] \"€\", UnicodeValue: 8364 (2 0 A C), IsSlash: False."_s);
}

TEST_F(ServizioLog, RaiseWritesTheMessageThenRaisesIt) {
    SkipBanner();
    // Caught by hand so that the message can be compared; it must equal the logged text, with the
    // %s places filled in order.
    try {
        TServizioLog::RaiseException_Fmt(u"[%s].%s ERR! %s."_s, {u"TFoo"_s, u"Bar"_s, u"x"_s});
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TFoo].Bar ERR! x."_s);
    }
    EXPECT_EQ(ParseNumbered(FCapture.Lines().value(0)).Text, u"[TFoo].Bar ERR! x."_s);
}

TEST_F(ServizioLog, AFailingSinkDoesNotStopTheService) {
    int calls = 0;
    TServizioLog::SetOnLogCallback([&](const QString&) {
        // Counted before throwing, so the total shows that the service went on to deliver the
        // remaining lines after each failure.
        ++calls;
        throw std::runtime_error("sink down");
    });
    EXPECT_NO_THROW(TServizioLog::Writeln(u"a"_s));
    EXPECT_NO_THROW(TServizioLog::WriteMultiline(QStringList{u"b"_s}));
    // Twelve banner lines, one written line and three lines for the block.
    EXPECT_EQ(calls, 12 + 1 + 3);
    FCapture.Install();
    TServizioLog::Writeln(u"c"_s);
    // Lines lost in the failing receiver keep their numbers: 1 for "a", then 2 and 3 for the
    // block.
    EXPECT_EQ(ParseNumbered(FCapture.Lines().value(0)).Number, 4);
}

TEST_F(ServizioLog, WithoutASinkEverythingCompletesAndNumbersStillAdvance) {
    TServizioLog::SetOnLogCallback({});
    EXPECT_NO_THROW({
        TServizioLog::Writeln(u"a"_s);
        TServizioLog::WriteHeader(u"b"_s);
        TServizioLog::WriteMultiline(QStringList{u"c"_s, u"d"_s});
        TServizioLog::StampaCaratteri(u"ef"_s);
        TServizioLog::ResetMs();
    });
    FCapture.Install();
    TServizioLog::Writeln(u"visibile"_s);
    const QStringList lines = FCapture.Lines();
    ASSERT_EQ(lines.size(), 1);  // the banner went out, unseen, with the first line
    // "a" took 1, the header 2 and 3, the block 4 and 5, the dump 6 and 7. ResetMs leaves the
    // numbering alone.
    EXPECT_EQ(ParseNumbered(lines[0]).Number, 8);
}

TEST_F(ServizioLog, ConcurrentWritersGetConsecutiveNumbersAndWholeBlocks) {
    SkipBanner();
    constexpr int kThreads = 6;
    constexpr int kPerThread = 30;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i) {
                TServizioLog::Writeln(u"T%1 riga"_s.arg(t));
                TServizioLog::WriteMultiline(QStringList{u"T%1 a"_s.arg(t), u"T%1 b"_s.arg(t)});
            }
        });
    for (auto& th : threads) th.join();

    const QStringList lines = FCapture.Lines();
    // Each round emits 5 lines, one single and four for the block, so 6 * 30 * 5 = 900 are
    // expected.
    ASSERT_EQ(lines.size(), kThreads * kPerThread * 5);
    // SkipBanner used number 1.
    int expectedNumber = 2;
    // The step depends on what is found: one line for a single text, four for a block. A foreign
    // line inside a block would break the checks below.
    for (qsizetype i = 0; i < lines.size();) {
        const TNumbered n = ParseNumbered(lines[i]);
        ASSERT_TRUE(n.Ok) << lines[i].toStdString();
        EXPECT_EQ(n.Number, expectedNumber++);
        EXPECT_EQ(n.Kind, u"B"_s);
        if (n.Text.endsWith(u" riga"_s)) {
            ++i;
            continue;
        }
        ASSERT_EQ(n.Text, u"Seguono 2 linee di testo.."_s);
        // Stops the test before the reads up to i + 3 could run past the end of the list.
        ASSERT_LT(i + 3, lines.size());
        // Takes "T" and one digit, which is enough while kThreads is at most 10. Both body lines
        // must carry the same mark, so they come from one writer.
        const QString who = lines[i + 1].left(2);
        EXPECT_EQ(lines[i + 1], who + u" a"_s);
        EXPECT_EQ(lines[i + 2], who + u" b"_s);
        const TNumbered end = ParseNumbered(lines[i + 3]);
        EXPECT_EQ(end.Number, expectedNumber++);
        EXPECT_EQ(end.Text, u"Emissione di 2 linee di testo terminata."_s);
        i += 4;
    }
}

TEST(ServizioLogTruncateFileName, ShortNamesStayAndLongOnesKeepTheirLast80Characters) {
    const QString n79(79, QLatin1Char('x'));
    EXPECT_EQ(TServizioLog::TruncateFileName(n79), n79);
    EXPECT_EQ(TServizioLog::TruncateFileName(QString()), QString());
    const QString blanks(100, QLatin1Char(' '));
    // Text made of blanks comes back whole even at 100 characters.
    EXPECT_EQ(TServizioLog::TruncateFileName(blanks), blanks);

    QString n120;
    for (int i = 0; i < 120; ++i) n120 += QChar(u'a' + i % 26);
    // The first 40 characters are cut. The changing letters make a cut at the wrong place visible,
    // which a single repeated letter would not.
    EXPECT_EQ(TServizioLog::TruncateFileName(n120), n120.right(80));
}

TEST(ServizioLogTruncateFileName, DropsSchemeAndReplacesTheBundleFolder) {
    const QString tail = u"/Calvexa.app/Bundle/a.png"_s;
    // The GUID has 36 characters and the tail 25, so with "%BUNDLE%" the result is 69 long and
    // stays below the limit of 80.
    const QString guid = u"0A1B2C3D-1111-2222-3333-444455556666"_s;
    // Bundle prefix and scheme go away; the rest is short enough to keep.
    EXPECT_EQ(
        TServizioLog::TruncateFileName(u"file:///private/var/mobile/Containers/Bundle/Application/"_s + guid + tail),
        u"%BUNDLE%"_s + guid + tail);
    // A leading GUID folder is dropped, its "/" kept.
    const QString longTail = u"/Documents/Calvexa2024/Dati/Immagini/Risorse/risorsa_0123456789abcdef.png"_s;
    // The input has 36 + 73 = 109 characters. Keeping just the last 80 would leave 7 characters of
    // the GUID in front, so the folder has to be dropped first, and the remaining 73 fit.
    EXPECT_EQ(TServizioLog::TruncateFileName(guid + longTail), longTail);
}

}  // namespace TServizioLog_Test_detail
