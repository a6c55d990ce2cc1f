#pragma once
// The TV-show settings ("tidoraCfg.json"): whether this device serves the beach to the TV
// display app, which beach the page shows and how it looks. The file also carries fields the
// program never edits (interval, code font and colours, margins): they pass through unchanged.
//
// A stored number outside what the screens give (the server's program edits what this one does
// not) counts as damage: its default takes its place, the file is kept as "tidoraCfg.json.bak"
// and the reader tells which member and why. The writer refuses what the reader would.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

// Ordinals are stored: never reorder.
enum class TTidora_Cfg_EseguiOgni_Enum : uint8_t {
    bak_cfg_eo_NonSpecificato = 0,
    bak_cfg_eo_Minuti = 1,
    bak_cfg_eo_Ore = 2,
    bak_cfg_eo_Giorni = 3,
};

struct TTidora_Cfg_EseguiOgni_Enum_Helper {
    TTidora_Cfg_EseguiOgni_Enum_Helper() = delete;
    // Raise "Error Message" for a value outside the enumeration.
    static QString ToDisplayText(TTidora_Cfg_EseguiOgni_Enum a_value);
    static bool GetLimits(TTidora_Cfg_EseguiOgni_Enum a_value, int32_t& a_min, int32_t& a_max);
};

// The ranges of the stored numbers, shared by the reader and the writer.
struct TTidora_Cfg_Limiti {
    TTidora_Cfg_Limiti() = delete;
    static constexpr double kFontSize_Max = 200;  // the code's points; 0: the page's own size
    static constexpr double kMargine_Max = 1000;  // pixels around the beach on the TV page
    static bool FontSize(double a_value) { return a_value >= 0 && a_value <= kFontSize_Max; }
    static bool Margine(double a_value) { return a_value >= 0 && a_value <= kMargine_Max; }
    // A unit of the enumeration with a value within its limits; 0 with no unit.
    static bool Intervallo(int64_t a_udm, double a_value);
};

class TTidora_Cfg {
public:
    // Cleared, with a new Create_UID and Create_DateTimeUTC.
    TTidora_Cfg();
    ~TTidora_Cfg();
    TTidora_Cfg(const TTidora_Cfg&) = delete;
    TTidora_Cfg& operator=(const TTidora_Cfg&) = delete;

    void Clear();
    std::unique_ptr<TTidora_Cfg> DeepClone() const;
    void DeepCopy(const TTidora_Cfg* a_source);
    void ImpostaModificato();
    void ImpostaDefaults();
    // Raises "Error Message" for a unit outside the enumeration (when enabled).
    int32_t EseguiOgni_GetMinuti() const;
    // The members whose value lies outside its range, each as "\"<member>\": valore <v> fuori dai
    // limiti (da <min> a <max>).", joined by a blank; empty for a model that can be written.
    QString ValoriFuoriLimite() const;

    QString Create_UID;
    TDateTime Create_DateTimeUTC = 0;
    QString LastWrite_UID;
    TDateTime LastWrite_DateTimeUTC = 0;
    bool Calvexa_TVShow_IsEnabled = false;
    Currency EseguiOgni_Valore;
    TTidora_Cfg_EseguiOgni_Enum EseguiOgni_UdM = TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_NonSpecificato;
    QString SpiaggiaId;
    bool PersonalizzaColoreSpiaggia = false;
    uint32_t ColoreSpiaggiaPersonalizzato = 0;
    bool MostraPosizioneDelMare = false;
    bool MostraDataOraAggiornamento = false;
    bool MostraCodicePostoSpiaggia = false;
    float CodicePostoSpiaggia_FontSize = 0;
    uint32_t CodicePostoSpiaggia_Color_Available = 0;
    uint32_t CodicePostoSpiaggia_Color_NotAvailable = 0;
    float Spiaggia_MarginTop = 0;
    float Spiaggia_MarginBottom = 0;
    float Spiaggia_MarginLeft = 0;
    float Spiaggia_MarginRight = 0;
};

class TTidora_Cfg_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Clears the model; an empty text succeeds with the model cleared, a text that is not JSON
    // fails. The members come from "calvexa_tv_show_cfg", or from the root without it. A member
    // that is out of its range or of the wrong kind keeps its default and is told in Danni();
    // the reading still succeeds.
    [[nodiscard]] bool String_in_Obj(const QString& a_text, TTidora_Cfg* a_model);
    // A new model read that way; null on failure.
    std::unique_ptr<TTidora_Cfg> String_to_Obj(const QString& a_text);
    // The members the last reading replaced by their default, one sentence each.
    const QStringList& Danni() const { return FDanni; }

private:
    QStringList FDanni;
};

class TTidora_Cfg_JSONWriter : public TQBX_JsonWriterBase {
public:
    // The root object text; empty for no model or any failure.
    QString Obj_to_String(const TTidora_Cfg* a_model);
};

struct TTidora_Cfg_LocalFileHelper {
    TTidora_Cfg_LocalFileHelper() = delete;
    static QString GetFilePathAndName();
    static bool FileExists();
    static QString GetBackupFilePathAndName();  // "tidoraCfg.json.bak" beside it
    // Null when missing (a_exists false), not readable or not JSON.
    static std::unique_ptr<TTidora_Cfg> LoadFromFile(bool& a_exists);
    // The same; a file that exists but does not read (an empty one too), or holds a value out of
    // its range, is kept as ".bak" and a_danno tells the operator its name, why and where the
    // copy is (empty for a good or missing file). Values out of range come back as their defaults.
    static std::unique_ptr<TTidora_Cfg> LoadFromFile(bool& a_exists, QString& a_danno);
    // Marks the model modified and replaces the file (UTF-8 with a byte-order mark). False for
    // no model or any failure; an empty text is never written.
    [[nodiscard]] static bool SaveToFile(TTidora_Cfg* a_model);
    // The same with why not: a model out of range, or a damaged file whose copy could not be
    // kept (then it is left as it is), or the write's failure.
    [[nodiscard]] static bool SaveToFile(TTidora_Cfg* a_model, QString& a_errore);
    // Writes the defaults when the file is missing (true); false when it exists.
    static bool CreaFileDefault_SeNonEsiste();
    [[nodiscard]] static bool DeleteFile();
};

struct TTidora_Cfg_Factory {
    TTidora_Cfg_Factory() = delete;
    // The stored model; null when the file is missing or cannot be read. The caller owns it.
    static std::unique_ptr<TTidora_Cfg> UploadCfg_ReadCfg();
    // The same, with the damage LoadFromFile tells.
    static std::unique_ptr<TTidora_Cfg> UploadCfg_ReadCfg(QString& a_danno);
};
