#pragma once
// The settings file's INI text: "[Section]" lines followed by "Key=Value" lines, read and written
// with the original platform's rules: section and key names compared without regard to case,
// values as text with the blanks around them dropped, integers as decimal text, Booleans as
// integers ("1"/"0", any integer but 0 reads as true), the caller's default for a missing or
// unreadable value. Comments, blank lines and keys nobody asks for stay as they are when the
// file is rewritten, which is why QSettings (it rewrites the whole file its own way) does not fit.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/Exception_Unit.h"

// A settings file that cannot be read or replaced, or a name or value that cannot be written.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

class TIniFile {
public:
    // Reads the whole file at once (UTF-8; a byte-order mark is skipped; a file that is not valid
    // UTF-8 is read as Latin-1 so that nothing in it is lost). A missing file reads as empty.
    // Raises EIniFileException when the file exists but cannot be read.
    explicit TIniFile(const QString& a_fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const;

    // The value of the first key of that name in the section(s) of that name; the default when
    // the key is missing.
    QString ReadString(const QString& a_section, const QString& a_ident, const QString& a_default) const;
    // A decimal integer (optional sign); the default when missing, empty, not a number or out of range.
    int32_t ReadInteger(const QString& a_section, const QString& a_ident, int32_t a_default) const;
    // ReadInteger(default as 1 or 0) != 0: "true" or "yes" are not integers and give the default.
    bool ReadBool(const QString& a_section, const QString& a_ident, bool a_default) const;

    bool SectionExists(const QString& a_section) const;
    bool ValueExists(const QString& a_section, const QString& a_ident) const;
    // The sections in file order (each name once, as first written).
    QStringList ReadSections() const;

    // Each write changes the key in place (or adds it at the end of its section, or adds the
    // section at the end of the file) and replaces the file at once with QSaveFile, so that a
    // crash leaves the old file whole. Raises EIniFileException when the file cannot be written,
    // and for a name or value that would break the file's lines (an empty name, a line break,
    // "=" in a key, brackets in a section).
    void WriteString(const QString& a_section, const QString& a_ident, const QString& a_value);
    void WriteInteger(const QString& a_section, const QString& a_ident, int32_t a_value);
    void WriteBool(const QString& a_section, const QString& a_ident, bool a_value);

private:
    struct TData;
    std::unique_ptr<TData> FData;
};
