#include "Foundation/TServizioLog_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QElapsedTimer>
#include <algorithm>
#include <mutex>

#include "Foundation/Exception_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Another application of the same makers whose paths may show up in traces.
const QString kOtherAppDataPrefixWithSlash = u"/var/mobile/Containers/Data/Application/"_s;
const QString kOtherAppDataPrefixNoSlash = u"var/mobile/Containers/Data/Application/"_s;
const QString kOtherAppBundleName = u"QBXSpiaggia.app"_s;

struct TServizioLogState {
    std::recursive_mutex Lock;
    int32_t LineNumber = 0;
    bool BannerWritten = false;
    QElapsedTimer Stopwatch;
    TServizioLog::TOnLogCallback Sink;

    TServizioLogState() { Stopwatch.start(); }
};

// Never destroyed, so that objects destroyed at exit may still trace.
TServizioLogState& State() {
    static TServizioLogState* state = new TServizioLogState;
    return *state;
}

// Caller holds the lock.
void Emit(TServizioLogState& s, const QString& a_line) {
    if (!s.Sink) return;
    try {
        s.Sink(a_line);
    } catch (...) {
        // A failing sink must not stop the trace.
    }
}

void EmitNumbered(TServizioLogState& s, const QString& a_text) {
    ++s.LineNumber;
    const QString kind = TLogThreadInfo::IsMainThread() ? u"M "_s : u"B "_s;
    Emit(s, QString::number(s.LineNumber) + QLatin1Char(' ') + kind + QString::number(s.Stopwatch.elapsed()) +
                QLatin1Char(' ') + a_text);
}

void EmitBanner(TServizioLogState& s) {
    const QString title = u"---   Servizio Log   ---"_s;
    QString info = Format(u"Data e ora: %s, Thread principale: %d"_s,
                          {TLogTextHelper::DefaultDateTimeText(TClock::Now()), TLogThreadInfo::MainThreadId()});
    if (TLogThreadInfo::IsMainThread())
        info += QLatin1Char('.');
    else
        info += Format(u", CurrentThreadId: %d."_s, {TLogThreadInfo::CurrentThreadId()});
    const qsizetype width = std::max(title.size(), info.size());
    const QString bar(width, QLatin1Char('v'));
    const qsizetype left = (width - title.size()) / 2;
    const QString centred =
        QString(left, QLatin1Char(' ')) + title + QString(width - title.size() - left, QLatin1Char(' '));
    const QString space = u" "_s;
    for (const QString& line : {space, space, bar, bar, space, centred, space, info, space, bar, bar, space})
        Emit(s, line);
}
}  // namespace

void TServizioLog::Writeln(const QString& a_text) {
    TServizioLogState& s = State();
    std::lock_guard guard(s.Lock);
    if (a_text.contains(u"[TTimerOneShotItem]"_s)) return;
    if (!s.BannerWritten) {
        s.BannerWritten = true;
        EmitBanner(s);
    }
    EmitNumbered(s, a_text);
}

void TServizioLog::WriteHeader(const QString& a_text) {
    TServizioLogState& s = State();
    std::lock_guard guard(s.Lock);  // the two lines stay together
    Writeln(u" "_s);
    Writeln(a_text);
}

void TServizioLog::RaiseException_Fmt(const QString& a_text, std::initializer_list<TFormatArg> a_args) {
    const QString message = Format(a_text, a_args);
    Writeln(message);
    throw Exception(message);
}

void TServizioLog::WriteMultiline(const QStringList& a_lines) {
    TServizioLogState& s = State();
    std::lock_guard guard(s.Lock);
    const qsizetype n = a_lines.size();
    EmitNumbered(s, n == 1 ? u"Segue 1 linea di testo.."_s : Format(u"Seguono %d linee di testo.."_s, {n}));
    for (const QString& line : a_lines) Emit(s, line);
    EmitNumbered(s, n == 1 ? u"Emissione di 1 linea di testo terminata."_s
                           : Format(u"Emissione di %d linee di testo terminata."_s, {n}));
}

void TServizioLog::WriteMultiline(const QString& a_text) {
    if (a_text.isEmpty()) return;
    WriteMultiline(a_text.split(u"\r\n"_s));
}

void TServizioLog::WriteMultiline(const QString* a_sb) {
    if (a_sb) WriteMultiline(*a_sb);
}

void TServizioLog::StampaCaratteri(const QString& a_text) {
    const qsizetype length = a_text.size();
    QStringList lines;
    lines.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        const QChar ch = a_text[i];
        const int c = ch.unicode();
        lines.append(Format(u"[Char %d.%d] \"%s\", UnicodeValue: %d (%x %x %x %x), IsSlash: %s."_s,
                            {i, length, ch, c, (c >> 12) & 15, (c >> 8) & 15, (c >> 4) & 15, c & 15,
                             ch == QLatin1Char('\\') ? u"True"_s : u"False"_s}));
    }
    const QString sb = lines.join(QLatin1Char('\n'));
    WriteMultiline(&sb);
}

void TServizioLog::ResetMs() {
    TServizioLogState& s = State();
    std::lock_guard guard(s.Lock);
    s.Stopwatch.restart();
}

QString TServizioLog::TruncateFileName(const QString& a_fileName) {
    if (a_fileName.trimmed().isEmpty() || a_fileName.size() < 80) return a_fileName;
    QString work = a_fileName;
    work.remove(u"file://"_s);
    work.replace(u"/private/var/mobile/Containers/Bundle/Application/"_s, u"%BUNDLE%"_s);
    work.replace(kOtherAppDataPrefixWithSlash, u"%BUNDLE%"_s);
    work.replace(kOtherAppDataPrefixNoSlash, u"%BUNDLE%"_s);
    // A leading GUID folder name ("XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX/") is dropped, its "/" kept.
    if (work.size() >= 37 && work[8] == QLatin1Char('-') && work[13] == QLatin1Char('-') &&
        work[18] == QLatin1Char('-') && work[23] == QLatin1Char('-') && work[36] == QLatin1Char('/'))
        work.remove(0, 36);
    work.replace(kOtherAppBundleName, u"%NAME%"_s);
    return work.size() >= 80 ? work.right(80) : work;
}

void TServizioLog::SetOnLogCallback(TOnLogCallback a_callback) {
    TServizioLogState& s = State();
    std::lock_guard guard(s.Lock);
    s.Sink = std::move(a_callback);
}

void TServizioLog::ResetState() {
    TServizioLogState& s = State();
    std::lock_guard guard(s.Lock);
    s.LineNumber = 0;
    s.BannerWritten = false;
    s.Stopwatch.restart();
}
