#pragma once
// The pictures of the spot icon sets (free and busy), kept per icon set for the drawing of the
// beach. Created empty (the sets registered, no picture loaded); pictures are read from the
// set's folder of the bundle on first need. Main thread only.

#include <QHash>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/QBX_ModelBase_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_Abstract_Unit.h"

class TCellaNelSettore;
class TSettore;
class TSpiaggia;

class QImage;

// The pictures of one icon set.
class TIconeArea_Insieme_BitmapsCache : public TObject {
public:
    explicit TIconeArea_Insieme_BitmapsCache(TIconeArea_Insieme_Enum a_insieme);
    ~TIconeArea_Insieme_BitmapsCache() override;
    TIconeArea_Insieme_BitmapsCache(const TIconeArea_Insieme_BitmapsCache&) = delete;
    TIconeArea_Insieme_BitmapsCache& operator=(const TIconeArea_Insieme_BitmapsCache&) = delete;

    TIconeArea_Insieme_Enum Insieme() const { return FInsieme; }
    TIconeArea_Insieme_TipoEnum EntityGroupKind() const { return FEntityGroupKind; }
    // Games, walkways and pools have no busy picture.
    bool HaveBusyImage() const { return FHaveBusyImage; }

    // "Libero.png" and, when the set has one, "Occupato.png" of the set's bundle folder, unless
    // already loaded; true when every picture the set should have is there.
    bool CaricaImmaginiSeNecessario();
    void DeallocaImmagini();
    // Owned here; null when not loaded.
    const QImage* Libero() const { return FLibero.get(); }
    const QImage* Occupato() const { return FOccupato.get(); }
    // Busy states take the busy picture, falling back to the free one; a free spot the other
    // way round. Loads the pictures when neither is there; may still be null.
    const QImage* GetBitmap(TStatoOccupazioneCella_Enum a_stato);
    // Sets whose pictures were read from their folder since the start (for measurements).
    static int LoadCount();

private:
    TIconeArea_Insieme_Enum FInsieme;
    TIconeArea_Insieme_TipoEnum FEntityGroupKind;
    bool FHaveBusyImage;
    std::unique_ptr<QImage> FLibero;
    std::unique_ptr<QImage> FLiberoSelezionato;  // never loaded
    std::unique_ptr<QImage> FOccupato;
    // A drawing asks thousands of times: a set without pictures is looked for once until the
    // pictures are released.
    bool FCaricamentoFallito = false;
};

class TIconeArea_Insieme_List_BitmapsCache : public TObject {
public:
    // Registers the icon sets that have pictures (umbrellas first; 11 is the default set).
    TIconeArea_Insieme_List_BitmapsCache();
    ~TIconeArea_Insieme_List_BitmapsCache() override;
    TIconeArea_Insieme_List_BitmapsCache(const TIconeArea_Insieme_List_BitmapsCache&) = delete;
    TIconeArea_Insieme_List_BitmapsCache& operator=(const TIconeArea_Insieme_List_BitmapsCache&) = delete;

    int Count() const { return int(FList.size()); }
    // The set's entry, or null for a set that is not registered.
    TIconeArea_Insieme_BitmapsCache* TrovaInsieme(TIconeArea_Insieme_Enum AImageId) const;
    // Nothing for a set that is not registered.
    void CaricaImmaginiInsiemeSeNecessario(TIconeArea_Insieme_Enum AImageId);
    void CaricaTuttiGliInsiemi_SeNecessario();
    void DeallocaImmagini();
    // Set 11, then the set of every sector and of every visible spot of the beach (above 10),
    // each once. False for no beach.
    bool PreparaSeNecessario(const TSpiaggia* ABeachModel);
    // Null for a set that is not registered.
    const QImage* GetBitmap(TIconeArea_Insieme_Enum a_insieme, TStatoOccupazioneCella_Enum a_stato);
    // The spot's own set, else the sector's (above 10), else set 11.
    const QImage* GetBitmap(const TSettore* a_settore, const TCellaNelSettore* a_cella,
                            TStatoOccupazioneCella_Enum a_stato);

private:
    std::vector<std::unique_ptr<TIconeArea_Insieme_BitmapsCache>> FList;
    QHash<int32_t, int32_t> FDict_ListIndex_ImageId;
    QHash<int32_t, int32_t> FDict_ImageId_ListIndex;
};
