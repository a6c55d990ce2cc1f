#pragma once
// Text logs kept in memory that any thread may append to: a thread-safe string builder, and a
// numbered debug log whose lines say when, from which thread and in which order they were written.

#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

class TThreadStringBuilder {
public:
    TThreadStringBuilder();
    ~TThreadStringBuilder();
    TThreadStringBuilder(const TThreadStringBuilder&) = delete;
    TThreadStringBuilder& operator=(const TThreadStringBuilder&) = delete;

    void Clear();
    // Number of characters.
    int Length() const;
    void Append(const QString& a_text);
    // The text and a line break.
    void AppendLine(const QString& a_text);
    // The whole text of another builder as one line; nothing for a null builder.
    void AppendLines(const TThreadStringBuilder* a_sb);
    // The whole text as UTF-8 with a byte-order mark, replacing the file; false when writing fails.
    [[nodiscard]] bool SaveToFile(const QString& a_filePathAndName) const;
    QString ToString() const;
    // The whole text, emptying the builder in the same step.
    QString TakeText();

private:
    mutable std::mutex FLock;
    QString FSB;
};

class TDebugLog {
public:
    // An empty row header writes no header.
    explicit TDebugLog(const QString& ARowHeader);
    ~TDebugLog();
    TDebugLog(const TDebugLog&) = delete;
    TDebugLog& operator=(const TDebugLog&) = delete;

    // "[header] [date, op number: n, main thread|thread: XXXXXXXX] line" and a line break.
    void AppendLine(const QString& ALine);
    void AppendLineEmpty();
    // The text written so far; the log is emptied (the line count keeps running).
    QString ToString();
    int64_t Count() const;

private:
    QString FRowHeader;
    mutable std::mutex FLockObj;
    QString FSB;
    int64_t FCount = 0;
};
