#include "RESTClient/TThreadStringBuilder_Unit.h"

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

using namespace Qt::StringLiterals;

TThreadStringBuilder::TThreadStringBuilder() = default;
TThreadStringBuilder::~TThreadStringBuilder() = default;

void TThreadStringBuilder::Clear() {
    std::lock_guard g(FLock);
    FSB.clear();
}

int TThreadStringBuilder::Length() const {
    std::lock_guard g(FLock);
    return int(FSB.size());
}

void TThreadStringBuilder::Append(const QString& a_text) {
    std::lock_guard g(FLock);
    FSB += a_text;
}

void TThreadStringBuilder::AppendLine(const QString& a_text) {
    std::lock_guard g(FLock);
    FSB += a_text;
    FSB += QLatin1Char('\n');
}

void TThreadStringBuilder::AppendLines(const TThreadStringBuilder* a_sb) {
    if (!a_sb) return;
    // Read the other builder first: holding both locks at once could deadlock two builders
    // appending to each other.
    const QString other = a_sb->ToString();
    AppendLine(other);
}

bool TThreadStringBuilder::SaveToFile(const QString& a_filePathAndName) const {
    if (a_filePathAndName.isEmpty()) return false;
    try {
        TQBX_JsonRWBase::WriteFile_Atomically(a_filePathAndName, QByteArray("\xEF\xBB\xBF") + ToString().toUtf8(), true);
        return true;
    } catch (...) {
        return false;
    }
}

QString TThreadStringBuilder::ToString() const {
    std::lock_guard g(FLock);
    return FSB;
}

QString TThreadStringBuilder::TakeText() {
    std::lock_guard g(FLock);
    QString text = FSB;
    FSB.clear();
    return text;
}

TDebugLog::TDebugLog(const QString& ARowHeader) : FRowHeader(ARowHeader) {}
TDebugLog::~TDebugLog() = default;

void TDebugLog::AppendLine(const QString& ALine) {
    // Everything that does not need the log is computed before taking its lock.
    const QString date = DateToStr(TClock::Now());
    const QString threadText = TLogThreadInfo::IsMainThread()
                                   ? u"main thread"_s
                                   : Format(u"thread: %.8x"_s, {TLogThreadInfo::CurrentThreadId()});
    std::lock_guard g(FLockObj);
    ++FCount;
    if (!FRowHeader.isEmpty()) FSB += Format(u"[%s] "_s, {FRowHeader});
    FSB += u"["_s + date + u", "_s + u"op number: "_s + QString::number(FCount) + u", "_s + threadText + u"] "_s;
    FSB += ALine;
    FSB += QLatin1Char('\n');
}

void TDebugLog::AppendLineEmpty() {
    std::lock_guard g(FLockObj);
    FSB += QLatin1Char('\n');
}

QString TDebugLog::ToString() {
    std::lock_guard g(FLockObj);
    QString text = FSB;
    FSB.clear();
    return text;
}

int64_t TDebugLog::Count() const {
    std::lock_guard g(FLockObj);
    return FCount;
}
