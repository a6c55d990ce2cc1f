#include "RESTClient/TQRCode_ConnessioneAlServer_Unit.h"

#include "CryptographyAndDigitalSignature/CryptoKeySettings_Unit.h"
#include "RESTClient/TLocalIPAddress_Unit.h"
#include "CryptographyAndDigitalSignature/TSignatureBaseClass_Unit.h"

using namespace Qt::StringLiterals;

namespace TQRCode_ConnessioneAlServer_Unit_detail {
constexpr int kMaxAddresses = 3;
constexpr int kTimeStampDigits = 10;  // Unix seconds from September 2001 to the year 2286
constexpr int kMinCodeDigits = 8;     // the authorisation code the server shows
constexpr int kMaxCodeDigits = 24;

bool IsDigits(QStringView a_text) {
    for (QChar c : a_text)
        if (c < u'0' || c > u'9') return false;
    return !a_text.isEmpty();
}

bool IsHexDigits(QStringView a_text) {
    for (QChar c : a_text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f'))) return false;
    }
    return true;
}

// The hash joins the fields with nothing between them: each is read only in the one form the
// server writes, so that no character can pass from one field to the next unnoticed.

// Four decimal numbers from 0 to 255, dot-separated, without leading zeros.
bool IsValidAddress(const QString& a_text) {
    const QStringList parts = a_text.split(u'.');
    if (parts.size() != 4) return false;
    for (const QString& p : parts) {
        if (p.size() > 3 || !IsDigits(p) || (p.size() > 1 && p.front() == u'0')) return false;
        if (p.toInt() > 255) return false;
    }
    return true;
}

// Exactly ten digits, before any arithmetic on them.
bool IsValidTimeStamp(const QString& a_text) {
    return a_text.size() == kTimeStampDigits && IsDigits(a_text) && a_text.front() != u'0';
}

// A GUID in braces: "{" 8-4-4-4-12 hexadecimal digits "}".
bool IsValidServerId(const QString& a_text) {
    if (a_text.size() != 38 || a_text.front() != u'{' || a_text.back() != u'}') return false;
    int at = 1;
    for (int group : {8, 4, 4, 4, 12}) {
        if (!IsHexDigits(QStringView(a_text).mid(at, group))) return false;
        at += group;
        if (group != 12 && a_text.at(at++) != u'-') return false;
    }
    return true;
}

bool IsValidCode(const QString& a_text) {
    return a_text.size() >= kMinCodeDigits && a_text.size() <= kMaxCodeDigits && IsDigits(a_text);
}

bool IsValidRole(const QString& a_text) { return a_text.size() == 1 && a_text.front() >= u'0' && a_text.front() <= u'3'; }

QString HashOf(uint8_t a_role, const QStringList& a_addresses, const QString& a_timeStamp, const QString& a_serverId,
               const QString& a_code) {
    const auto settings = TCryptoKeySettings::Get();
    QString text = settings->QRConnectionHashPrefix + QString::number(a_role);
    for (const QString& a : a_addresses) text += a;
    text += a_timeStamp + a_serverId + a_code + settings->QRConnectionHashSuffix;
    return Signature_HMAC_Base64(text, settings->QRConnectionHashKey);
}
}  // namespace TQRCode_ConnessioneAlServer_Unit_detail

using namespace TQRCode_ConnessioneAlServer_Unit_detail;

void TQRCode_IpAddress_Info::Clear() {
    ServerUID.clear();
    TimeStampText.clear();
    Role = 0;
    AuthCodeNum.clear();
    IPArray.clear();
}

QString TQRCode_IpAddress_Info::GetMigliorIndirizzo() const {
    if (IPArray.size() == 1) return IPArray.first();
    for (const QString& a : IPArray) {
        bool same = false;
        if (!a.isEmpty() && IsAddressInLocalSubnet(a, same) && same) return a;
    }
    return IPArray.value(0);
}

QString TQRCode_ConnessioneAlServer_Parser::CreateContentData(const TQRCode_IpAddress_Info& a_params) {
    const QString timeStamp = a_params.TimeStampText.isEmpty() ? NowAsUnixTimeText_UTC() : a_params.TimeStampText;
    QStringList written;
    for (const QString& a : a_params.IPArray) {
        if (a.isEmpty()) continue;
        written.append(a);
        if (written.size() == kMaxAddresses) break;
    }
    QString text = u"CCI\n"_s + u"ROLE:"_s + QString::number(a_params.Role) + u'\n';
    if (!written.isEmpty()) text += u"IP:"_s + written.join(u',') + u'\n';
    text += u"T:"_s + timeStamp + u'\n';
    text += u"S:"_s + a_params.ServerUID + u'\n';
    text += u"C:"_s + a_params.AuthCodeNum + u'\n';
    text += u"H:"_s + HashOf(a_params.Role, written, timeStamp, a_params.ServerUID, a_params.AuthCodeNum) + u'\n';
    text += u"END.\n"_s;
    return text;
}

QString TQRCode_ConnessioneAlServer_Parser::ToHash(const TQRCode_IpAddress_Info& a_params) {
    return HashOf(a_params.Role, a_params.IPArray, a_params.TimeStampText, a_params.ServerUID, a_params.AuthCodeNum);
}

bool TQRCode_ConnessioneAlServer_Parser::Parse(const QString& a_text, TQRCode_IpAddress_Info* a_params) {
    if (!a_params || !a_text.startsWith(u"CCI"_s)) return false;
    try {
        a_params->Clear();
        int cci = 0, end = 0, role = 0, ip = 0, t = 0, s = 0, c = 0, h = 0;
        bool error = false;
        QString hashRead;
        QStringList kept;
        for (const QString& line : a_text.split(u'\n', Qt::SkipEmptyParts)) {
            if (line.trimmed().isEmpty()) continue;
            auto rest = [&](int a_prefixLength) { return line.mid(a_prefixLength).trimmed(); };
            if (line.startsWith(u"CCI"_s)) {
                ++cci;
            } else if (line.startsWith(u"END."_s)) {
                ++end;
            } else if (line.startsWith(u"IP:"_s)) {
                ++ip;
                for (const QString& part : rest(3).split(u',')) {
                    const QString a = part.trimmed();
                    if (kept.size() < kMaxAddresses && IsValidAddress(a)) kept.append(a);
                }
                if (kept.isEmpty()) error = true;
            } else if (line.startsWith(u"ROLE:"_s)) {
                ++role;
                const QString value = rest(5);
                if (IsValidRole(value))
                    a_params->Role = uint8_t(value.front().unicode() - u'0');
                else
                    error = true;
            } else if (line.startsWith(u"T:"_s)) {
                ++t;
                a_params->TimeStampText = rest(2);
                if (!IsValidTimeStamp(a_params->TimeStampText)) error = true;
            } else if (line.startsWith(u"S:"_s)) {
                ++s;
                a_params->ServerUID = rest(2);
                if (!IsValidServerId(a_params->ServerUID)) error = true;
            } else if (line.startsWith(u"C:"_s)) {
                ++c;
                a_params->AuthCodeNum = rest(2);
                if (!IsValidCode(a_params->AuthCodeNum)) error = true;
            } else if (line.startsWith(u"H:"_s)) {
                ++h;
                hashRead = rest(2);
                if (hashRead.isEmpty()) error = true;
            }
        }
        a_params->IPArray = kept;
        return !error && cci == 1 && end == 1 && role == 1 && t == 1 && s == 1 && c == 1 && h == 1 && ip >= 1 &&
               !kept.isEmpty() && hashRead == ToHash(*a_params);
    } catch (...) {
        return false;
    }
}
