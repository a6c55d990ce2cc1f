#pragma once
// The process-wide trace: numbered lines with the thread kind ("M " main, "B " other) and the
// milliseconds since start, a banner before the first line, framed blocks of lines and a
// character dump. Every formatted line goes to one optional sink; none is installed by the
// program, so lines are dropped unless a test or a debugging session installs one.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "Foundation/Format_Unit.h"

class TServizioLog {
public:
    using TOnLogCallback = std::function<void(const QString&)>;

    TServizioLog() = delete;

    // A text that contains "[TTimerOneShotItem]" is dropped without effect.
    static void Writeln(const QString& a_text);
    // Writeln(" ") then Writeln(a_text).
    static void WriteHeader(const QString& a_text);
    // Formats with Format, writes the result, raises Exception with it.
    [[noreturn]] static void RaiseException_Fmt(const QString& a_text, std::initializer_list<TFormatArg> a_args);
    // A block framed by two numbered counting lines; the lines themselves go out unchanged.
    static void WriteMultiline(const QStringList& a_lines);
    // The text split at every CR LF; an empty text does nothing.
    static void WriteMultiline(const QString& a_text);
    // The builder's text as above; nothing for null.
    static void WriteMultiline(const QString* a_sb);
    // One line per character (position, code, hexadecimal digits, backslash flag), as one block.
    static void StampaCaratteri(const QString& a_text);
    // Restarts the elapsed milliseconds from 0.
    static void ResetMs();
    // A shortened form of a long path for display (at most 80 characters kept).
    static QString TruncateFileName(const QString& a_fileName);

    // Installs the sink (an empty function removes it). It is called on the writer's thread
    // with the service's lock held; an error it raises is swallowed.
    static void SetOnLogCallback(TOnLogCallback a_callback);
    // Back to the start state: line number 0, banner not written, stopwatch restarted.
    // The sink stays as it is.
    static void ResetState();
};
