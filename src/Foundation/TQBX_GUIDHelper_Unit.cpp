/*
 * Creates GUIDs, turns them into text and back, and compares them. Conversion is strict: one
 * upper-case braced form goes out and only a braced form comes in, with the empty GUID and the
 * empty text standing for each other. Comparison is loose: both texts are stripped of punctuation
 * and then of zeros until they match or nothing is left to strip.
 */
#include "Foundation/TQBX_GUIDHelper_Unit.h"

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The braced form with 8-4-4-4-12 hexadecimal digits, the only text the conversion accepts.
bool IsBracedGUIDText(const QString& a_text) {
    // The size test comes first, so front() and back() are never called on an empty text. The 38
    // characters are 32 digits, 4 dashes and 2 braces.
    if (a_text.size() != 38 || a_text.front() != QLatin1Char('{') || a_text.back() != QLatin1Char('}')) return false;
    for (qsizetype i = 1; i < 37; ++i) {
        const QChar c = a_text.at(i);
        // The positions count the opening brace: 1 + 8 = 9, and then each dash and four digits add
        // 5, giving 14, 19 and 24.
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (c != QLatin1Char('-')) return false;
        } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                     (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                     (c >= QLatin1Char('A') && c <= QLatin1Char('F')))) {
            return false;
        }
    }
    return true;
}

QString WithoutZeros(QString a_text) {
    a_text.remove(QLatin1Char('0'));
    return a_text;
}

}  // namespace

QUuid TQBX_GUIDHelper::NewGUID() { return QUuid::createUuid(); }

QString TQBX_GUIDHelper::NewGUID_AsString() { return GUIDToString(NewGUID()); }

QString TQBX_GUIDHelper::GUIDToString(const QUuid& a_guid) {
    if (a_guid.isNull()) return QString();
    // QUuid's braced text in upper case, written in one go (a season's reading writes five per
    // booking).
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    // The buffer starts uninitialized, so the writes below must fill exactly 38 characters.
    QString out(38, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    auto put = [&p](uint64_t a_value, int a_digits) {
        // The highest digit goes first and leading zeros are kept: 0x0F with two digits shifts by
        // 4, then by 0, and writes "0F".
        for (int i = a_digits - 1; i >= 0; --i) *p++ = kHex[(a_value >> (4 * i)) & 0xF];
    };
    *p++ = u'{';
    put(a_guid.data1, 8);
    *p++ = u'-';
    put(a_guid.data2, 4);
    *p++ = u'-';
    put(a_guid.data3, 4);
    *p++ = u'-';
    put(a_guid.data4[0], 2);
    put(a_guid.data4[1], 2);
    *p++ = u'-';
    for (int i = 2; i < 8; ++i) put(a_guid.data4[i], 2);
    *p++ = u'}';
    return out;
}

QUuid TQBX_GUIDHelper::StringToGUID(const QString& a_text) {
    if (a_text.isEmpty()) return QUuid();
    // QUuid::fromString returns the null GUID for a malformed text, so without this check a bad id
    // would pass for an empty one.
    if (!IsBracedGUIDText(a_text)) throw EConvertError(u"'%1' is not a valid GUID value"_s.arg(a_text));
    return QUuid::fromString(a_text);
}

QString TQBX_GUIDHelper::RemoveControlChars(const QString& a_text) {
    QString result = a_text;
    result.remove(QLatin1Char('{'));
    result.remove(QLatin1Char('-'));
    result.remove(QLatin1Char('}'));
    return result;
}

QString TQBX_GUIDHelper::RemoveControlChars(const QUuid& a_guid) {
    return RemoveControlChars(a_guid.toString(QUuid::WithBraces).toUpper());
}

bool TQBX_GUIDHelper::Compare(const QString& a_textA, const QString& a_textB) {
    const QString a = a_textA.toLower();
    const QString b = a_textB.toLower();
    if (a == b) return true;
    const QString a2 = RemoveControlChars(a);
    const QString b2 = RemoveControlChars(b);
    if (a2 == b2) return true;
    // This last step makes "" equal to the all-zero GUID, since both are reduced to the empty
    // text.
    return WithoutZeros(a2) == WithoutZeros(b2);
}

bool TQBX_GUIDHelper::Compare(const QString& a_text, const QUuid& a_guid) {
    return Compare(a_text, GUIDToString(a_guid));
}

bool TQBX_GUIDHelper::IsGUIDEmpty(const QUuid& a_guid) { return a_guid.isNull(); }

bool TQBX_GUIDHelper::IsGUIDEmpty(const QString& a_text) {
    if (a_text.isEmpty()) return true;
    return WithoutZeros(RemoveControlChars(a_text)).isEmpty();
}
