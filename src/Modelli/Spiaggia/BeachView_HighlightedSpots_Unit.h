#pragma once
// Which spots the beach map highlights: every spot of one kind in one price-list row, or every
// spot whose booking carries one colour id. Process-wide; changes go out as messages on the
// main thread (the drawing request first, then the change itself).

#include <QString>
#include <cstdint>
#include <functional>

#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

enum class TBeachView_HighlightedSpots_MessageId : int32_t { bvhpmid_Deselect = 0, bvhpmid_SelectionChanged = 1 };

enum class THighlightedSpots_Mode : int32_t {
    hssm_None = 0,
    hssm_GroupBy_SpotEntityKind_PriceListRow = 1,
    hssm_GroupBy_ColorId = 2,
};

class TBeachView_HighlightedSpots_Message : public TMessageBase {
public:
    TBeachView_HighlightedSpots_Message(TBeachView_HighlightedSpots_MessageId AId, THighlightedSpots_Mode AMode)
        : FId(AId), FMode(AMode) {}
    TBeachView_HighlightedSpots_MessageId Id() const { return FId; }
    THighlightedSpots_Mode Mode() const { return FMode; }
    static void Send(TBeachView_HighlightedSpots_MessageId AId, THighlightedSpots_Mode AMode);

private:
    TBeachView_HighlightedSpots_MessageId FId;
    THighlightedSpots_Mode FMode;
};

struct TBeachView_Controller_HighlightedSpots_Data {
    THighlightedSpots_Mode Mode = THighlightedSpots_Mode::hssm_None;
    TIconeArea_Insieme_TipoEnum SpotEntityKind = TIconeArea_Insieme_TipoEnum::iait_NonSpecificato;
    int32_t PriceListRow_Base1 = 0;
    int32_t ColorId = 0;
};

class TBeachView_Controller_HighlightedSpots {
public:
    static TBeachView_Controller_HighlightedSpots& GetInstance();

    void HighlightSpots_Clear();
    // With AInvert, the same kind and row again switch the highlight off.
    void HighlightSpots_GroupBy_SpotEntityKind_Row(bool AInvert, TIconeArea_Insieme_TipoEnum ASpotEntityKind,
                                                   int32_t APriceListRow_Base1);
    void HighlightSpots_GroupBy_ColorId(bool AInvert, int32_t AColorId);
    TBeachView_Controller_HighlightedSpots_Data GetData() const;
    bool IsHighlighted() const { return FIsHighlighted; }

    // Where the banner of a new highlight goes (the beach view installs its banner); none: no banner.
    using TNotificationSink = std::function<void(const QString& ADescription)>;
    void SetNotificationSink(TNotificationSink ASink) { FNotificationSink = std::move(ASink); }

private:
    TBeachView_Controller_HighlightedSpots() = default;
    void HighlightedSpots_ClearParams();
    void Notifica();

    bool FIsHighlighted = false;
    THighlightedSpots_Mode FMode = THighlightedSpots_Mode::hssm_None;
    TIconeArea_Insieme_TipoEnum FSpotEntityKind = TIconeArea_Insieme_TipoEnum::iait_NonSpecificato;
    int32_t FPriceListRow_Base1 = 0;
    int32_t FColorId = 0;
    TNotificationSink FNotificationSink;
};
