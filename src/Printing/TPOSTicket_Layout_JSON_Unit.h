#pragma once
// The text form of a list of receipt layouts: one JSON document carrying every layout as the
// Base64 text of its own JSON document, each signed with HMAC-SHA-256 under the installation's
// signing key and a fresh salt, so that a layout edited outside the program is refused.
//
// The signing key is made at random on first use (32 bytes, 64 hexadecimal digits, key version
// 1) and kept in "cfg.ini"; a store signed under another key reads as none.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"

class TJSONObject;

enum class TCryptEncodeType : uint8_t { None_Base64, AES_Base64 };

struct TPOSTicketLayout_CryptHelper {
    TPOSTicketLayout_CryptHelper() = delete;
    static constexpr int32_t kKeyVersion = 1;

    // The UTF-8 bytes of the text in Base64 lines of 76 characters (CR LF between them).
    static void TicketLayout_Encode_Base64(const QString& a_ticketLayout_asJSON, TCryptEncodeType& a_encodeType,
                                           QString& a_ticketLayout_Encoded_Base64);
    // "Error Message" for an encoding other than None_Base64.
    static void TicketLayout_Base64_Decode(const QString& a_ticketLayout_Encoded_Base64, TCryptEncodeType a_encodeType,
                                           QString& a_ticketLayout_asJSON);
    // 64 lower-case hexadecimal digits: SHA-256 of 64 random characters.
    static QString GetSalt();
    // Base64 (one line) of HMAC-SHA-256 of the salt followed by the encoded layout.
    static void GetHMAC_asBase64(const QString& a_data_Encoded_Base64, const QString& a_key, const QString& a_salt_Plain,
                                 QString& a_hmac_Base64);
    // With the installation's key (made and saved on first use; raises when "cfg.ini" cannot
    // hold it).
    static void Sign(const QString& a_ticketLayout_Encoded_Base64, int32_t& a_keyVersion, QString& a_salt_Plain,
                     QString& a_hmac_Base64);
    [[nodiscard]] static bool CheckSignature(const QString& a_ticketLayout_Encoded_Base64, int32_t a_keyVersion,
                                             const QString& a_salt_Plain, const QString& a_hmac_Base64);
    // The same with a given key; the comparison takes constant time.
    static void Sign(const QString& a_key, const QString& a_ticketLayout_Encoded_Base64, int32_t& a_keyVersion,
                     QString& a_salt_Plain, QString& a_hmac_Base64);
    [[nodiscard]] static bool CheckSignature(const QString& a_key, const QString& a_ticketLayout_Encoded_Base64,
                                             int32_t a_keyVersion, const QString& a_salt_Plain, const QString& a_hmac_Base64);
    // The installation's key from "cfg.ini", made and written there when missing or malformed.
    static QString InstallationSigningKey();
};

class TPOSTicket_Layout_JSONWriter : public TQBX_JsonWriterBase {
public:
    // Signs with the installation's key.
    TPOSTicket_Layout_JSONWriter();
    // Signs with a_signingKey (64 hexadecimal digits).
    explicit TPOSTicket_Layout_JSONWriter(const QString& a_signingKey);
    ~TPOSTicket_Layout_JSONWriter() override;

    // Compact ASCII JSON; empty for a missing list or when writing fails.
    QString TicketLayouts_to_String(const TPOSReceiptLayouts* a_source);
    void Write_TicketLayouts(const TPOSReceiptLayouts* a_source, TJSONObject* a_dest);
    void Write_TicketLayout(const TPOSReceiptLayout* a_source, TJSONObject* a_dest) const;

private:
    QString SigningKey();
    QString FSigningKey;
};

class TPOSReceiptLayouts_JSONReader : public TQBX_Json_ReaderBase {
public:
    TPOSReceiptLayouts_JSONReader();
    explicit TPOSReceiptLayouts_JSONReader(const QString& a_signingKey);
    ~TPOSReceiptLayouts_JSONReader() override;

    // None for an empty text, a text that is not a JSON object, a text without a store, or
    // any failed check. Never raises.
    std::unique_ptr<TPOSReceiptLayouts> String_to_TicketLayouts(const QString& a_ticketLayouts_asJSON);
    // Raises on a failed check; none without a store member.
    std::unique_ptr<TPOSReceiptLayouts> Read_TicketLayouts(const TJSONObject* a_source);
    // None without "receiptLayout"; raises for an unknown section kind.
    std::unique_ptr<TPOSReceiptLayout> Read_TicketLayout(const TJSONObject* a_source) const;

private:
    bool CheckSignature(const QString& a_raw, int32_t a_version, const QString& a_salt, const QString& a_hash);
    QString FSigningKey;
};
