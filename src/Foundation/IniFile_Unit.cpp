/*
 * Loads an INI file into a vector of lines, answers lookups by scanning that vector, and rewrites
 * the whole file on each write. The constructor detects the encoding, SplitLines cuts the content,
 * and ParseLine classifies each piece while keeping its bytes. Reads go through FindKey or
 * FindSection, which see a section only as the run of lines after its header, so line order
 * carries the meaning. WriteString edits a copy of the lines, saves it, and only then makes it the
 * object's state; the integer and Boolean writers go through it.
 */
#include "Foundation/IniFile_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Other covers blank lines, comments and whatever cannot be parsed; such lines are never matched
// by a lookup but still take part in a rewrite.
enum class TLineKind { Other, Section, Key };

// One line of the file as read, plus what it means. Lines that are not changed are written back
// byte for byte as they were read.
struct TLine {
    TLineKind Kind = TLineKind::Other;
    QString Raw;
    // Save writes this field and never Raw, so whoever changes Raw must refresh it too.
    QByteArray RawBytes;  // what is written back: the bytes read, or Raw in UTF-8
    QString Name;         // section name or key name, without the blanks around it
    QString Value;        // key lines only, without the blanks around it
};

// Name and Value are taken from the trimmed text, while Raw and RawBytes keep the line with its
// blanks. A line that fits no pattern comes back as Other, not as an error.
TLine ParseLine(const QString& a_raw, const QByteArray& a_rawBytes) {
    TLine line;
    line.Raw = a_raw;
    line.RawBytes = a_rawBytes;
    const QString text = a_raw.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#'))) return line;
    if (text.startsWith(QLatin1Char('['))) {
        // Text after the bracket is ignored. In "[ Main ]" close is 7, so mid(1, 6) takes " Main "
        // and the trim leaves "Main". Without a closing bracket the line stays Other and does not
        // end the section before it.
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close > 0) {
            line.Kind = TLineKind::Section;
            line.Name = text.mid(1, close - 1).trimmed();
        }
        return line;
    }
    // The first "=" splits the line, so "Url=a=b" gives the name "Url" and the value "a=b". The
    // next test drops a line without "=" (-1) as well as one starting with it (0).
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0) return line;
    const QString name = text.left(eq).trimmed();
    if (name.isEmpty()) return line;
    line.Kind = TLineKind::Key;
    line.Name = name;
    line.Value = text.mid(eq + 1).trimmed();
    return line;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Stricter than SplitLines, which breaks only at CR and LF: the Unicode line and paragraph
// separators and the next-line character are refused as well.
bool HasLineBreak(const QString& a_text) {
    for (const QChar c : a_text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029) ||
            c == QChar(0x85))
            return true;
    }
    return false;
}

// For text that has no bytes of its own to keep: lines composed here, and lines decoded from
// UTF-16 or UTF-32.
TLine ParseLine(const QString& a_raw) { return ParseLine(a_raw, a_raw.toUtf8()); }

// A line in UTF-8; a line that is not valid UTF-8 comes from an older single-byte code page and
// is read as Latin-1, so that every byte stays a character.
QString DecodeLine(const QByteArray& a_bytes) {
    // Stateless makes a sequence cut off at the end of the line count as an error instead of being
    // held back for a next call. The conversion to QString runs the decoding, so hasError has a
    // meaning only after it.
    auto decoder = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(a_bytes);
    return decoder.hasError() ? QString::fromLatin1(a_bytes) : text;
}

// Calls a_onLine(start, length) for every line; LF, CR LF and a lone CR end a line, and a final
// line break does not start an extra empty one.
template <typename TText, typename TChar, typename F>
bool SplitLines(const TText& a_text, TChar a_cr, TChar a_lf, F&& a_onLine) {
    // The result tells whether the first line break was CR LF; later breaks do not change it, and
    // text without a break gives false.
    bool crlf = false, first = true;
    qsizetype start = 0;
    for (qsizetype i = 0; i < a_text.size(); ++i) {
        const auto c = a_text.at(i);
        if (c != a_cr && c != a_lf) continue;
        const bool pair = c == a_cr && i + 1 < a_text.size() && a_text.at(i + 1) == a_lf;
        if (first) crlf = pair;
        first = false;
        a_onLine(start, i - start);
        // Steps over the LF of a pair, which would otherwise be reported as an empty line. For
        // "a", CR, LF, "b" the calls are (0, 1) and (3, 1).
        if (pair) ++i;
        start = i + 1;
    }
    if (start < a_text.size()) a_onLine(start, a_text.size() - start);
    return crlf;
}

}  // namespace

struct TIniFile::TData {
    QString FileName;
    // In file order; a key belongs to the nearest section line above it, so moving or inserting
    // lines can change a key's section.
    std::vector<TLine> Lines;
    // Stays false for a file read as UTF-16 or UTF-32, which is therefore written back without a
    // mark.
    bool Utf8Bom = false;
    // Used for a new file, for one without line breaks, and where the first break is not CR LF.
    QString LineEnd = u"\n"_s;

    // Index of the first key line of that name inside any section of that name, or -1.
    qsizetype FindKey(const QString& a_section, const QString& a_ident) const {
        // Recomputed at each section line, so a section split over several headers is searched in
        // all its parts, and keys above the first header are never found. With [A], x=1, [B], y=2,
        // [a], y=3, looking for y in A gives index 5.
        bool inSection = false;
        for (size_t i = 0; i < Lines.size(); ++i) {
            const TLine& line = Lines[i];
            if (line.Kind == TLineKind::Section)
                inSection = SameName(line.Name, a_section);
            else if (inSection && line.Kind == TLineKind::Key && SameName(line.Name, a_ident))
                return qsizetype(i);
        }
        return -1;
    }

    qsizetype FindSection(const QString& a_section) const {
        for (size_t i = 0; i < Lines.size(); ++i)
            if (Lines[i].Kind == TLineKind::Section && SameName(Lines[i].Name, a_section)) return qsizetype(i);
        return -1;
    }

    // Takes the lines as an argument instead of using Lines, so that WriteString can save a
    // changed copy before adopting it.
    void Save(const std::vector<TLine>& a_lines) const {
        QByteArray bytes;
        if (Utf8Bom) bytes = QByteArrayLiteral("\xEF\xBB\xBF");
        const QByteArray lineEnd = LineEnd.toLatin1();
        // The last line gets a line end too, so a file that ended without one gains it at the
        // first write.
        for (const TLine& line : a_lines) {
            bytes += line.RawBytes;
            bytes += lineEnd;
        }
        QSaveFile file(FileName);
        // The order matters: commit is reached only after a complete write, and a QSaveFile
        // destroyed without a commit leaves the target file untouched.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw EIniFileException(u"Cannot create file \"%1\". %2"_s.arg(FileName, file.errorString()));
    }
};

TIniFile::TIniFile(const QString& a_fileName) : FData(std::make_unique<TData>()) {
    FData->FileName = a_fileName;
    const QFileInfo info(a_fileName);
    // The object then starts without lines, and the first successful write creates the file.
    if (!info.exists()) return;
    QFile file(a_fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        const QString reason = info.isDir() ? u"Is a directory"_s : file.errorString();
        throw EIniFileException(u"Cannot open file \"%1\". %2"_s.arg(a_fileName, reason));
    }
    const QByteArray bytes = file.readAll();
    // readAll does not report a failure through its result. Without this test a partly read file
    // would be taken as whole, and the next write would drop the rest.
    if (file.error() != QFileDevice::NoError)
        throw EIniFileException(u"Cannot open file \"%1\". %2"_s.arg(a_fileName, file.errorString()));
    std::vector<TLine>& lines = FData->Lines;
    bool crlf = false;
    // Only a byte-order mark is recognised here; data without one takes the UTF-8 branch, where
    // each line may still fall back to Latin-1.
    const auto bomEncoding = QStringConverter::encodingForData(bytes);
    if (bomEncoding && *bomEncoding != QStringConverter::Utf8) {
        // UTF-16 or UTF-32 with its byte-order mark (the decoder drops it): rewritten as UTF-8.
        auto decoder = QStringDecoder(*bomEncoding);
        const QString text = decoder(bytes);
        crlf = SplitLines(text, QChar(u'\r'), QChar(u'\n'), [&](qsizetype a_start, qsizetype a_length) {
            lines.push_back(ParseLine(text.mid(a_start, a_length)));
        });
    } else {
        FData->Utf8Bom = bytes.startsWith("\xEF\xBB\xBF");
        // The mark must go before parsing, or a first line "[A]" would not start with the bracket
        // and its section would be lost. Save puts the mark back.
        const QByteArray body = FData->Utf8Bom ? bytes.mid(3) : bytes;
        crlf = SplitLines(body, '\r', '\n', [&](qsizetype a_start, qsizetype a_length) {
            const QByteArray lineBytes = body.mid(a_start, a_length);
            lines.push_back(ParseLine(DecodeLine(lineBytes), lineBytes));
        });
    }
    if (crlf) FData->LineEnd = u"\r\n"_s;
}

// Defined here because unique_ptr needs the complete TData to destroy it, and the header only
// declares that type.
TIniFile::~TIniFile() = default;

const QString& TIniFile::FileName() const { return FData->FileName; }

// A key that is present with nothing after "=" gives an empty text, not the default.
QString TIniFile::ReadString(const QString& a_section, const QString& a_ident, const QString& a_default) const {
    const qsizetype i = FData->FindKey(a_section.trimmed(), a_ident.trimmed());
    return i < 0 ? a_default : FData->Lines[size_t(i)].Value;
}

int32_t TIniFile::ReadInteger(const QString& a_section, const QString& a_ident, int32_t a_default) const {
    const QString text = ReadString(a_section, a_ident, QString());
    if (text.isEmpty()) return a_default;
    // Checks the characters before converting: "12.5" stops at the point and gives the default. A
    // lone sign and "3000000000" pass this loop, and toInt then refuses them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!sign && (c < QLatin1Char('0') || c > QLatin1Char('9'))) return a_default;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? int32_t(value) : a_default;
}

bool TIniFile::ReadBool(const QString& a_section, const QString& a_ident, bool a_default) const {
    return ReadInteger(a_section, a_ident, a_default ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const QString& a_section) const { return FData->FindSection(a_section.trimmed()) >= 0; }

// True for a key with an empty value as well, which ReadInteger treats like a missing one.
bool TIniFile::ValueExists(const QString& a_section, const QString& a_ident) const {
    return FData->FindKey(a_section.trimmed(), a_ident.trimmed()) >= 0;
}

QStringList TIniFile::ReadSections() const {
    QStringList result;
    for (const TLine& line : FData->Lines)
        if (line.Kind == TLineKind::Section && !result.contains(line.Name, Qt::CaseInsensitive))
            result.append(line.Name);
    return result;
}

// All checks come before any change, so a refused name or value leaves both file and object as
// they were. Each call rewrites the whole file, so ten values mean ten rewrites.
void TIniFile::WriteString(const QString& a_section, const QString& a_ident, const QString& a_value) {
    const QString section = a_section.trimmed();
    const QString ident = a_ident.trimmed();
    // ParseLine ends a section name at the first closing bracket, so "a]b" would be read back as
    // "a".
    if (section.isEmpty() || HasLineBreak(section) || section.contains(QLatin1Char('[')) ||
        section.contains(QLatin1Char(']')))
        throw EIniFileException(u"Invalid section name \"%1\"."_s.arg(a_section));
    // A key "a=b" would be read back as the key "a", and one starting with a bracket, ";" or "#"
    // as a section or a comment.
    if (ident.isEmpty() || HasLineBreak(ident) || ident.contains(QLatin1Char('=')) ||
        ident.startsWith(QLatin1Char('[')) || ident.startsWith(QLatin1Char(';')) || ident.startsWith(QLatin1Char('#')))
        throw EIniFileException(u"Invalid key name \"%1\"."_s.arg(a_ident));
    if (HasLineBreak(a_value))
        throw EIniFileException(u"Invalid value for the key \"%1\": line breaks are not allowed."_s.arg(ident));

    // Changed on a copy, so that a failed save leaves this object as the file still is.
    std::vector<TLine> lines = FData->Lines;
    // Looked up in the unchanged lines; the index fits the copy because nothing has been altered
    // in it yet.
    const qsizetype keyIndex = FData->FindKey(section, ident);
    if (keyIndex >= 0) {
        TLine& line = lines[size_t(keyIndex)];
        // Keeps the key's spelling from the file, not the caller's, and drops the blanks around
        // the name.
        line.Raw = line.Name + QLatin1Char('=') + a_value;
        line.RawBytes = line.Raw.toUtf8();
        // Trimmed as ParseLine would do, so that reading now gives the same text as reading after
        // a reload, even though the file holds the blanks.
        line.Value = a_value.trimmed();
    } else {
        TLine line;
        line.Kind = TLineKind::Key;
        line.Name = ident;
        line.Value = a_value.trimmed();
        line.Raw = ident + QLatin1Char('=') + a_value;
        line.RawBytes = line.Raw.toUtf8();
        const qsizetype sectionIndex = FData->FindSection(section);
        if (sectionIndex >= 0) {
            // After the last key of the section (comments just above the next section stay with it).
            size_t insertAt = size_t(sectionIndex) + 1;
            // Only key lines move the insertion point. With [A], x=1, a blank line, a comment,
            // [B], it goes from 1 to 2 and the new key lands right under x=1; in a section without
            // keys it lands right under the header.
            for (size_t i = insertAt; i < lines.size() && lines[i].Kind != TLineKind::Section; ++i)
                if (lines[i].Kind == TLineKind::Key) insertAt = i + 1;
            lines.insert(lines.begin() + qsizetype(insertAt), std::move(line));
        } else {
            // Sets the new section off with one blank line, unless the file is empty or already
            // ends with one.
            if (!lines.empty() && !lines.back().Raw.trimmed().isEmpty()) lines.push_back(ParseLine(QString()));
            lines.push_back(ParseLine(QLatin1Char('[') + section + QLatin1Char(']')));
            lines.push_back(std::move(line));
        }
    }
    FData->Save(lines);
    FData->Lines = std::move(lines);
}

void TIniFile::WriteInteger(const QString& a_section, const QString& a_ident, int32_t a_value) {
    WriteString(a_section, a_ident, QString::number(a_value));
}

void TIniFile::WriteBool(const QString& a_section, const QString& a_ident, bool a_value) {
    WriteString(a_section, a_ident, a_value ? u"1"_s : u"0"_s);
}
