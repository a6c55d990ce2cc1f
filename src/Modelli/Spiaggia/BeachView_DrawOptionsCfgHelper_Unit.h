#pragma once
// Changes one drawing option of one beach and stores the beach's options; no change message is
// sent, so the caller asks for the redraw itself.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

enum class TBeachDrawOption : uint8_t {
    bdo_AltaQualita = 0,
    bdo_AumentaDimensioneCelle,
    bdo_MostraBarraGiorniLiberiOccupatiInCiascunaCella,
    bdo_EvidenziaStagionaliELungaDurata,
    bdo_BottomToolbarVisible,
    bdo_FlagSegnalato,
    bdo_FlagArrivo,
    bdo_Vibrate_SpotClick,
    bdo_Symbol_IsBooking,
    bdo_Symbol_ArriviEPartenze_2oPiuGG,
};

enum class TZoomMode_Enum : uint8_t;
enum class TDisegno_TestoNellaCella_Quale_Enum2 : uint8_t;

struct TBeachView_SharedState_DrawOptionsCfgHelper {
    TBeachView_SharedState_DrawOptionsCfgHelper() = delete;
    static void SaveLastBeachId(const QString& ABeachId);
    static void SaveZoom(const QString& ABeachId, TZoomMode_Enum AZoomMode, Currency AZoom);
    // a_isFree: the text under a free spot, else under a busy one.
    static void Save_SpotText(const QString& ABeachId, bool AIsFree, TDisegno_TestoNellaCella_Quale_Enum2 ASpotText);
    static void Save_SpotSymbol_ResiduoDaPagare(const QString& ABeachId, bool AVisible, Currency AValue, int32_t ADays);
    static void SaveTheme(const QString& ABeachId, int32_t ATheme);
    // 1 stores the automatic size (mode not used, size 1); any other value that percentage.
    static void SaveFontSizePerc(const QString& ABeachId, Currency AFSPerc);
    static void Save_Boolean(const QString& ABeachId, TBeachDrawOption AOption, bool AValue);
    static void Save_SfumaOccupati(const QString& ABeachId, bool ASfuma, Currency AOpacity);
};
