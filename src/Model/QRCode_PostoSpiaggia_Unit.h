#pragma once
// The text of a spot's printed QR code: eight lines ("CALVEXA", "HOST:", "LOCATION:", "DESCR:",
// "S:" with the spot id's 32 digits, "T:" with the Unix seconds of making, "H:" with the Base64
// HMAC-SHA1 of the fields between two constants, each field followed by a line feed, "END"),
// each ended by a line feed. The code names the spot only: nothing of bookings or customers.
//
// Codes printed before the fields were separated in the digest (the fields joined with nothing
// between them) still read where no character can have moved between fields: no location or
// description, and the spot id and the time at their fixed lengths after the name.
//
// The two constants and the key are settings of "cfg.ini" (section "QRCodePostiSpiaggia"), with
// this build's values as the defaults, so that an installation can make its codes its own; they
// are never logged or shown.

#include <QSet>
#include <QString>
#include <cstdint>

class TCellaNelSettore;

class TQRCode_PostoSpiaggia_Data {
public:
    QString Host;
    QString Location;
    QString Description;
    QString CellId;  // braced GUID text
    QString TimeStampText;

    // Trimmed, line feeds as ".", at most 30 / 20 / 30 characters (trimmed again).
    QString GetNormalizedHost() const;
    QString GetNormalizedLocation() const;
    QString GetNormalizedDescription() const;
    // The id without "{", "-" and "}", letter case kept.
    QString GetNormalizedCellId() const;
    // CellId becomes the braced 8-4-4-4-12 form of a 32-character text, else empty.
    bool SetNormalizedCellId(const QString& a_text);
    void Clear();

    static QString GUID_Normalize(const QString& a_text);
    static QString GUID_Restore(const QString& a_text);
};

// The operator's choices for the printed codes.
struct TQRCode_Draw_PostiSpiaggia_Personalizzazione {
    QString NomeDelLido;
    bool EmettiTestoInBasso = false;
    void Clear() {
        NomeDelLido.clear();
        EmettiTestoInBasso = false;
    }
};

// The digest's constants as the settings hold them.
struct TQRCode_PostoSpiaggia_Chiavi {
    QString Costante1;
    QString Costante2;
    QString Chiave;

    static TQRCode_PostoSpiaggia_Chiavi Predefinite();
    // From "cfg.ini"; a missing, blank or unreadable value gives its default.
    static TQRCode_PostoSpiaggia_Chiavi Leggi();
    static QString Sezione();  // "QRCodePostiSpiaggia"
};

struct TQRCode_PostoSpiaggia_Parser {
    TQRCode_PostoSpiaggia_Parser() = delete;
    // The QR text with the current time (the data's TimeStampText is not used).
    static QString CreateContentData(const TQRCode_PostoSpiaggia_Data& a_data);
    static QString CreateContentData(const TQRCode_PostoSpiaggia_Data& a_data, const TQRCode_PostoSpiaggia_Chiavi& a_chiavi,
                                     int64_t a_unixSeconds);
    // The digest of the normalised fields with the data's TimeStampText.
    static QString ToHash(const TQRCode_PostoSpiaggia_Data& a_data);
    static QString ToHash(const TQRCode_PostoSpiaggia_Data& a_data, const TQRCode_PostoSpiaggia_Chiavi& a_chiavi);
    // Fills the data and answers true for a valid, untouched spot code whose fields have the
    // writer's form (normalised texts, a spot id of 32 hexadecimal digits, a time of at most ten
    // digits); never raises. A text not starting with "CALVEXA" (or no data) leaves the data
    // untouched.
    [[nodiscard]] static bool Parse(const QString& a_text, TQRCode_PostoSpiaggia_Data* a_data);
    [[nodiscard]] static bool Parse(const QString& a_text, TQRCode_PostoSpiaggia_Data* a_data,
                                    const TQRCode_PostoSpiaggia_Chiavi& a_chiavi);
};

struct TQRCode_PostoSpiaggia_Helper {
    TQRCode_PostoSpiaggia_Helper() = delete;
    // Host = NomeDelLido, empty location and description, the spot's id.
    static QString GetQRCodeRawText(const TCellaNelSettore* a_cella, const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p);
    static QString GetQRCodeRawText(const TCellaNelSettore* a_cella, const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p,
                                    const TQRCode_PostoSpiaggia_Chiavi& a_chiavi);
    // Empty unless EmettiTestoInBasso; else Codice, or NumeroNelSettore above 0, or Numero above 0.
    static QString GetQRCodeReadableText(const TCellaNelSettore* a_cella,
                                         const TQRCode_Draw_PostiSpiaggia_Personalizzazione& a_p);
    // "<kind>_<code or SENZACODICE>_<number or SENZANUMERO>"; empty for no spot.
    static QString ToFileName(const TCellaNelSettore* a_cella);
    // The name before "_NOMEDUPLICATO_", then "_NOMEDUPLICATO_" and the counter.
    static QString CreateUniqueFileName(const QString& a_name, int a_counter);
    // Spots of games, walkways and pools get no code.
    static bool GetsCode(int32_t a_tipoCella);
};

// The image names used within one list or one zip, compared ignoring case: the first spot keeps
// its name, a later one of the same name gets "_NOMEDUPLICATO_1", 2, ... until it is free.
class TQRCode_NomiUnici {
public:
    QString RendiUnico(const QString& a_name);
    void Clear();

private:
    QSet<QString> FUsati;  // lower case
};
