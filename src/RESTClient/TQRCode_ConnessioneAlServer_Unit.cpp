#include "TQRCode_ConnessioneAlServer_Unit.h"

#include "CryptoKeySettings_Unit.h"
#include "TLocalIPAddress_Unit.h"
#include "TSignatureBaseClass_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kMaxAddresses = 3;

bool IsValidAddress(const QString& a_text) {
    if (a_text.compare(u"localhost"_s, Qt::CaseInsensitive) == 0) return true;
    const QStringList parts = a_text.split(u'.');
    if (parts.size() != 4) return false;
    for (const QString& p : parts) {
        if (p.isEmpty() || p.size() > 3) return false;
        for (QChar c : p)
            if (c < u'0' || c > u'9') return false;
        if (p.toInt() > 255) return false;
    }
    return true;
}

QString HashOf(uint8_t a_role, const QStringList& a_addresses, const QString& a_timeStamp, const QString& a_serverId,
               const QString& a_code) {
    const auto settings = TCryptoKeySettings::Get();
    QString text = settings->QRConnectionHashPrefix + QString::number(a_role);
    for (const QString& a : a_addresses) text += a;
    text += a_timeStamp + a_serverId + a_code + settings->QRConnectionHashSuffix;
    return Signature_HMAC_Base64(text, settings->QRConnectionHashKey);
}
}  // namespace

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
                bool ok = false;
                const int value = rest(5).toInt(&ok);
                if (ok && value >= 0 && value <= 3)
                    a_params->Role = uint8_t(value);
                else
                    error = true;
            } else if (line.startsWith(u"T:"_s)) {
                ++t;
                a_params->TimeStampText = rest(2);
                if (UnixTimeTextToDateTime(a_params->TimeStampText) == 0) error = true;
            } else if (line.startsWith(u"S:"_s)) {
                ++s;
                a_params->ServerUID = rest(2);
                if (a_params->ServerUID.isEmpty()) error = true;
            } else if (line.startsWith(u"C:"_s)) {
                ++c;
                a_params->AuthCodeNum = rest(2);
                if (a_params->AuthCodeNum.isEmpty()) error = true;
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
