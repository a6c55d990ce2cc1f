#pragma once
// The drawing options of each beach of the beach view (zoom, theme, spot texts, marks, quality,
// bars) and their file "beachviewlocaloptions.json" in the season's "Cfg" folder, with the id
// of the beach shown last.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class TJSONObject;

// Ordinals are stored, never reorder.
enum class TZoomMode_Enum : uint8_t { zm_NotSpecified = 0, zm_BestFit = 1, zm_Abs = 2 };

enum class TDisegno_TestoNellaCella_Quale_Enum2 : uint8_t {
    st_NotSpecified = 0,
    st_Codice = 1,
    st_Codice_FilaListino = 2,
    st_FilaListino = 3,
    st_Libero_PacchettoPredefinito_Nome = 4,
    st_Libero_PacchettoPredefinito_RisorseIncluse = 5,
    st_Libero_PostiCollegati = 6,
    st_Occupato_PostiCollegati = 7,
    st_Occupato_Pacchetto_Nome = 8,
    st_Occupato_Pacchetto_RisorseIncluse = 9,
    st_Occupato_GuestName = 10,
    st_Occupato_NumAdulti_NumMinori = 11,
    st_Occupato_PagatoSiNo = 12,
};

enum class TFontSizeMode_Enum : uint8_t { fsm_NonUsato = 0, fsm_Percentuale = 1, fsm_Assoluto = 2 };

// The options of one beach (user id always empty in the beach view).
class TBeachView_Options_Cfg_Item : public TObject {
public:
    TBeachView_Options_Cfg_Item() = default;
    // Everything empty, 0 or false (not the defaults: see TStatoSpiaggiaCfg_Factory).
    void Clear();
    // Null clears.
    void DeepCopy(const TBeachView_Options_Cfg_Item* ASource);
    std::unique_ptr<TBeachView_Options_Cfg_Item> DeepClone() const;
    // Every field equal (a field added here is compared there too).
    [[nodiscard]] bool StessiValori(const TBeachView_Options_Cfg_Item& a_altro) const;

    QString FUserId;
    QString FBeachId;
    TZoomMode_Enum FZoomMode = TZoomMode_Enum::zm_NotSpecified;
    Currency FBitmapScale;
    int32_t FColori = 0;
    bool FVibrazioneCella = false;
    int32_t FVibrazioneCellaMs = 0;
    TDisegno_TestoNellaCella_Quale_Enum2 FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_NotSpecified;
    TDisegno_TestoNellaCella_Quale_Enum2 FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_NotSpecified;
    TFontSizeMode_Enum FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_NonUsato;
    Currency FTestoInBasso_FontSize;
    QString FTestoInBasso_FontFamily;
    bool FDisegnaFlag_Segnalato = false;
    bool FDisegnaFlag_Arrivo = false;
    bool FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG = false;
    bool FDrawSymbol_IsBooking = false;
    bool FSfumaOccupati = false;
    Currency FCella_Occupata_NonSelezionata_Opacity;
    bool FCella_MostraBarraGiorniLiberi = false;
    bool FCella_EvidenziaStagionali = false;
    bool FAltaQualita = false;
    bool FAumentaDimensioneElementi = false;
    bool FMostraSpostamenti = false;
    bool FMostraCalendarioOrizzontaleInAlto = false;
    bool FDraw_SpotArea = false;
    bool FDraw_3D = false;
    bool FBarraInBassoVisibile = false;
    bool FMostraSimboloDaPagare = false;
    Currency FMostraSimboloDaPagare_TotaleResiduo;
    int32_t FMostraSimboloDaPagare_GiorniResidui = 0;
    bool FMostraSimboloPartenza = false;
    int32_t FMostraSimboloPartenza_GiorniResidui = 0;
    bool FMostraSimboloRisorseDiverse = false;
};

class TBeachView_Options_Cfg : public TObject {
public:
    TBeachView_Options_Cfg() = default;
    ~TBeachView_Options_Cfg() override;
    TBeachView_Options_Cfg(const TBeachView_Options_Cfg&) = delete;
    TBeachView_Options_Cfg& operator=(const TBeachView_Options_Cfg&) = delete;

    void Clear();
    // Null is ignored; no check against duplicates.
    void Add(std::unique_ptr<TBeachView_Options_Cfg_Item> AItem);
    // The first item of that user and beach (exact comparison), or null.
    TBeachView_Options_Cfg_Item* Find_byUserIdBeachId(const QString& AUserId, const QString& ABeachId) const;
    // Still owned here.
    QList<TBeachView_Options_Cfg_Item*> ToArray() const;
    int Count() const { return int(FItems.size()); }

    QString FLastBeachId;

private:
    std::vector<std::unique_ptr<TBeachView_Options_Cfg_Item>> FItems;
};

struct TStatoSpiaggiaCfg_Factory {
    TStatoSpiaggiaCfg_Factory() = delete;
    static std::unique_ptr<TBeachView_Options_Cfg> CreateDefault();
    // One default item with empty ids; empty last beach id.
    static void PrepareDefault(TBeachView_Options_Cfg* AModel);
    static std::unique_ptr<TBeachView_Options_Cfg_Item> CreateDefaultItem();
    static void PrepareDefaultItem(TBeachView_Options_Cfg_Item* AModel);
};

class TBeachView_Options_Cfg_JSONReader : public TQBX_Json_ReaderBase {
public:
    // Null for a missing file, a text that is not JSON, a file without "beachviewoptions", or a
    // member of the wrong kind where a number or a text belongs (a damaged file counts as none).
    static std::unique_ptr<TBeachView_Options_Cfg> ReadFromFile(const QString& AFilePathAndName);
    static std::unique_ptr<TBeachView_Options_Cfg> ReadFromJSONValue(const TJSONValue* AJsonValue);
};

class TBeachView_Options_Cfg_JSONWriter : public TQBX_JsonWriterBase {
public:
    TBeachView_Options_Cfg_JSONWriter();
    std::unique_ptr<TJSONObject> ToJSONObject(const TBeachView_Options_Cfg* AModel) const;
    // False for null and on any failure; missing folders are created.
    [[nodiscard]] static bool WriteToFile(const TBeachView_Options_Cfg* AModel, const QString& AFilePathAndName);
};

struct TBeachView_Options_Cfg_LocalFileRepository {
    TBeachView_Options_Cfg_LocalFileRepository() = delete;
    static QString GetFilePathAndName();
    // Never null: the stored options or the defaults.
    static std::unique_ptr<TBeachView_Options_Cfg> ReadOrDefault();
    [[nodiscard]] static bool Write(const TBeachView_Options_Cfg* AModel);
};
