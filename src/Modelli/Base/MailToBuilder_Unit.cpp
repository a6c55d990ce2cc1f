/*
 * Builds the links by joining text: ToString passes its three fields through EncodeMailtoValue, so
 * the only "?", "&" and "=" in a draft's link are those it writes itself.
 */
#include "Modelli/Base/MailToBuilder_Unit.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

namespace MailToBuilder_Unit_detail {
bool IsKept(char a_c) {
    if ((a_c >= 'A' && a_c <= 'Z') || (a_c >= 'a' && a_c <= 'z') || (a_c >= '0' && a_c <= '9')) return true;
    switch (a_c) {
        case '-': case '.': case '_': case '~': case '!': case '$': case '(': case ')':
        case '*': case '+': case ',': case ';': case ':': case '@':
            return true;
        default:
            return false;
    }
}
}  // namespace MailToBuilder_Unit_detail

QString TMailToBuilder::EncodeMailtoValue(const QString& a_text) {
    static const char kHex[] = "0123456789ABCDEF";
    const QByteArray utf8 = a_text.toUtf8();
    QByteArray out;
    // Room for the worst case, where each byte becomes three characters.
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (MailToBuilder_Unit_detail::IsKept(c)) {
            out.append(c);
        } else {
            // char may be signed, and a byte such as 0xC3 could then give a negative index. The
            // letter "è" is the bytes C3 A8 and becomes "%C3%A8".
            const auto b = static_cast<unsigned char>(c);
            out.append('%');
            out.append(kHex[b >> 4]);
            out.append(kHex[b & 0x0F]);
        }
    }
    // Only ASCII characters were appended, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(out);
}

QString TMailToBuilder::ToString() const {
    return u"mailto:"_s + EncodeMailtoValue(FRecipient) + u"?subject="_s + EncodeMailtoValue(FSubject) +
           u"&body="_s + EncodeMailtoValue(FBody);
}

QString TSkypeBuilder::GetLink(const QString& a_phoneNumber) {
    if (a_phoneNumber.isEmpty()) return {};
    return u"skype:"_s + a_phoneNumber + u"?call"_s;
}
