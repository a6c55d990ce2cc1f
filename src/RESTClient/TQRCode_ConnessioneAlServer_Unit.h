#pragma once
// The text of the server-connection QR code and its content. Lines, each ended by a line feed:
//   CCI / ROLE:<n> / IP:<a>,<b>,<c> / T:<unix seconds> / S:<server id> / C:<code> / H:<hash> / END.
// The hash is the Base64 HMAC-SHA1, under a key of the settings, of the values between two fixed
// texts of the settings, so that a reader can tell an untouched text from an altered one. The
// LAN server joins the values with nothing between them, so the reader takes each only in its
// exact form: the role one digit from 0 to 3, addresses as dotted quads without leading zeros,
// the time stamp ten digits, the server id a GUID in braces, the code 8 to 24 digits. Two
// neighbouring addresses can still trade a digit: the operator confirms the address before
// the device connects.

#include <QString>
#include <QStringList>
#include <cstdint>

class TQRCode_IpAddress_Info {
public:
    void Clear();
    // The one address; else the first non-empty one on this device's network; else the first.
    QString GetMigliorIndirizzo() const;

    QString ServerUID;
    QString TimeStampText;
    uint8_t Role = 0;  // a TDbRole_Enum ordinal
    QString AuthCodeNum;
    QStringList IPArray;
};

struct TQRCode_ConnessioneAlServer_Parser {
    TQRCode_ConnessioneAlServer_Parser() = delete;

    // At most the first three non-empty addresses; the time stamp is now when not given.
    static QString CreateContentData(const TQRCode_IpAddress_Info& a_params);
    // Fills a_params from the text; true only for a complete, untouched connection text whose
    // every field has its exact form. Never raises.
    [[nodiscard]] static bool Parse(const QString& a_text, TQRCode_IpAddress_Info* a_params);
    static QString ToHash(const TQRCode_IpAddress_Info& a_params);
};
