#pragma once
// The price-list row of a spot (the row of the price grid that prices it) and the process-wide
// counters of spots per beach, price-list row and spot kind, all taken from the topology held by
// the application-data root.
//
// An umbrella is priced by its own row (an umbrella without one has none); every other kind of
// spot (tents, sun-beds, cabins...) by row 1. The kind is the spot's own icon set as stored,
// without the fallback on the sector's icon set.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

struct TSettoreLogico_Helper {
    TSettoreLogico_Helper() = delete;
    // The price-list rows of the spots of the root's topology, sorted ascending, repeated rows
    // kept; empty ids, unknown ids and umbrellas without a row add nothing. The flag has no
    // effect.
    static QList<int32_t> DeterminaFile_Ordinate1_9(const QStringList& a_cellaIdArray, bool a_flag);
};

struct TSpot_PriceListRow_Helper {
    TSpot_PriceListRow_Helper() = delete;

    // Both DeterminaFile_Ordinate1_9 of the ids.
    static QList<int32_t> GetFile(const QStringList& a_cellaIdArray, bool a_usaTabellaFileESettori);
    static QList<int32_t> GetFile_SoloPerPOS(const QStringList& a_cellaIdArray);
    // The spot's row; 0 for an empty or unknown id and for an umbrella without a row.
    static int32_t CellaId_to_Fila(const QString& a_cellaId);
    static int32_t DeterminaFilePerListino_DaFileESettori(const QString& a_cellaId);
    // CellaId_to_Fila when above 0, else -1.
    static int32_t GetFilaPerListino(const QString& a_cellaId);

    // The counters of the root's topology. They are built at the first query and built again
    // when another topology object comes into use (a project loaded again) or after
    // Cache_Clear; changes made to the same topology object are not followed. Safe from any
    // thread.
    static void Cache_Prepare();
    static bool Cache_IsPrepared();
    static void Cache_Clear();
    // 0 when the spot is not counted.
    static int32_t Cache_SpotId_to_PriceListRow(const QString& a_spotId);
    // 0 when the combination has no spot.
    static int32_t Cache_GetCount_BeachId_PriceListRow_SpotEntityKind(const QString& a_beachId, int32_t a_priceListRow,
                                                                      TIconeArea_Insieme_TipoEnum a_kind);
    // The counters' own list of spot ids of the combination (first-seen order, no id twice
    // regardless of letter case), or null. It stays valid and unchanged until the program ends,
    // also when the counters are built again.
    static const QStringList* Cache_Get_Beach_RowIndex_SpotIds(const QString& a_beachId, int32_t a_priceListRow,
                                                               TIconeArea_Insieme_TipoEnum a_kind);
};
