/*
 * Takes a tag-shaped line apart once, in the constructor, and answers lookups from the stored
 * pieces afterwards. The constructor cuts off the element name and the tag end, then splits the
 * rest at blanks outside quotes. Pieces stay quoted as written; GetValue unquotes at each call,
 * and the number getters pass its result through TryStrToInt64, turning failure into 0.
 */
#include "Modelli/Prenotazione/BookingState_XMLSerializer_AttributesReader_Unit.h"

#include <limits>

namespace {

bool IsBlankOrControl(QChar a_c) { return a_c.unicode() <= 32; }

}  // namespace

void TAttributesReader::SplitElementName(const QString& ALine, QString& AElementName, QString& AAttributesText) {
    AElementName.clear();
    int prefix = 0;
    if (ALine.startsWith(QLatin1String("</")) || ALine.startsWith(QLatin1String("<\\")))
        prefix = 2;
    else if (ALine.startsWith(QLatin1Char('<')))
        prefix = 1;
    // Without a leading "<" the whole line counts as attributes and the name stays empty.
    if (prefix == 0) {
        AAttributesText = ALine;
        return;
    }
    // The first blank ends the name, and ">" does so only when there is no blank: <bookingTexts
    // count="3"> gives bookingTexts and, from the blank on, count="3">.
    qsizetype idx = ALine.indexOf(QLatin1Char(' '));
    if (idx < 0) idx = ALine.indexOf(QLatin1Char('>'));
    if (idx > 0) {
        AElementName = ALine.mid(prefix, idx - prefix);
        AAttributesText = ALine.mid(idx);
    } else {
        AAttributesText = ALine.mid(prefix);
    }
}

QString TAttributesReader::StripTagEnd(const QString& AText) {
    if (AText.endsWith(QLatin1String("/>"))) return AText.left(AText.size() - 2);
    if (AText.endsWith(QLatin1Char('>'))) return AText.left(AText.size() - 1);
    return AText;
}

TAttributesReader::TAttributesReader(const QString& ALine) {
    QString text;
    SplitElementName(ALine, FElementName, text);
    text = StripTagEnd(text);
    qsizetype a = 0, b = text.size();
    while (a < b && IsBlankOrControl(text[a])) ++a;
    while (b > a && IsBlankOrControl(text[b - 1])) --b;
    text = text.mid(a, b - a);
    QString piece;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was: a="x ""y"" z" stays one
        // piece despite its blanks.
        if (c == QLatin1Char('"')) quoted = !quoted;
        if (c == QLatin1Char(' ') && !quoted) {
            if (!piece.isEmpty()) FSL.append(piece);
            piece.clear();
            continue;
        }
        piece += c;
    }
    if (!piece.isEmpty()) FSL.append(piece);
}

QString TAttributesReader::GetValue(const QString& AName) const {
    for (const QString& piece : FSL) {
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? piece : piece.left(eq);
        if (name.compare(AName, Qt::CaseInsensitive) != 0) continue;
        const QString value = eq < 0 ? QString() : piece.mid(eq + 1);
        // A value without a quote at both ends is returned as written; the size check keeps a
        // single quote from counting as both.
        if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"'))) return value;
        const QString inner = value.mid(1, value.size() - 2);
        QString out;
        out.reserve(inner.size());
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] != QLatin1Char('"')) {
                out += inner[i];
            } else if (i + 1 < inner.size() && inner[i + 1] == QLatin1Char('"')) {
                out += QLatin1Char('"');
                ++i;
            }  // a lone quote is dropped
        }
        return out;
    }
    return QString();
}

// Leading blanks and one sign are accepted, trailing blanks are not; -$10 gives -16. AValue is 0
// whenever the result is false.
bool TAttributesReader::TryStrToInt64(QStringView AText, int64_t& AValue) {
    AValue = 0;
    qsizetype i = 0;
    while (i < AText.size() && AText[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < AText.size() && (AText[i] == QLatin1Char('-') || AText[i] == QLatin1Char('+'))) {
        negative = AText[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < AText.size() && AText[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < AText.size() && AText[i] == QLatin1Char('0') &&
               (AText[i + 1] == QLatin1Char('x') || AText[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= AText.size()) return false;
    uint64_t v = 0;
    // A negative number may be one larger in magnitude, since int64_t reaches down to
    // -9223372036854775808.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (; i < AText.size(); ++i) {
        const int d = QChar(AText[i]).isDigit() && AText[i].unicode() < 128 ? AText[i].unicode() - '0'
                      : base == 16 && AText[i].toLower() >= QLatin1Char('a') && AText[i].toLower() <= QLatin1Char('f')
                          ? AText[i].toLower().unicode() - 'a' + 10
                          : -1;
        if (d < 0) return false;
        // Tested before multiplying, so v cannot wrap: at 922337203685477580 a further 7 still
        // fits the positive limit, while an 8 gives 922337203685477579 on the right and fails.
        if (v > (limit - uint64_t(d)) / uint64_t(base)) return false;
        v = v * uint64_t(base) + uint64_t(d);
    }
    // Unsigned negation also covers the lowest int64_t, whose magnitude does not fit a positive
    // one.
    AValue = negative ? int64_t(0 - v) : int64_t(v);
    return true;
}

int32_t TAttributesReader::GetValue_AsInt_orDefault(const QString& AName) const {
    int64_t v = 0;
    if (!TryStrToInt64(GetValue(AName), v)) return 0;
    // A number outside the 32-bit range gives 0 rather than a truncated value.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return 0;
    return int32_t(v);
}

int64_t TAttributesReader::GetValue_AsInt64_orDefault(const QString& AName) const {
    int64_t v = 0;
    return TryStrToInt64(GetValue(AName), v) ? v : 0;
}
