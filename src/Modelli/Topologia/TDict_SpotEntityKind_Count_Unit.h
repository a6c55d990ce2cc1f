#pragma once
// Spots counted, and their ids collected, by spot kind; by price-list row and kind; by beach,
// price-list row and kind. The topology caches fill the beach-level containers in one pass over
// every spot; the views read counts and id lists from them.
//
// Models of one thread at a time. A list handed out by GetSpotIds_AsInternalStringList belongs to
// the container and stays valid, unchanged by later additions of other keys, until Clear.

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>

#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TDict_SpotEntityKind_Count {
public:
    TDict_SpotEntityKind_Count();
    ~TDict_SpotEntityKind_Count();

    // One more spot of the kind.
    void Add(TIconeArea_Insieme_TipoEnum ASpotEntityKind);
    // 0 for a kind never added.
    int32_t GetCount(TIconeArea_Insieme_TipoEnum ASpotEntityKind) const;
    // "3 Ombrellone, 1 Cabina": the kinds with a count above 0 in the display order of the kinds;
    // empty without kinds.
    QString GetDisplayText() const;
    void Clear() { FDict.clear(); }

private:
    std::map<TIconeArea_Insieme_TipoEnum, int32_t> FDict;
};

class TPriceListRows_SpotEntityKind_Count {
public:
    TPriceListRows_SpotEntityKind_Count();
    ~TPriceListRows_SpotEntityKind_Count();

    void Add(int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind);
    // 0 when the row is missing.
    int32_t GetCount(int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind) const;
    void Clear();

private:
    std::map<int32_t, std::unique_ptr<TDict_SpotEntityKind_Count>> FDict;
};

class TBeach_PriceListRow_SpotEntityKind_Count {
public:
    TBeach_PriceListRow_SpotEntityKind_Count();
    ~TBeach_PriceListRow_SpotEntityKind_Count();

    // Beach ids are compared exactly.
    void Add(const QString& ABeachId, int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind);
    // 0 when the beach is missing.
    int32_t GetCount(const QString& ABeachId, int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind) const;
    void Clear();

private:
    std::map<QString, std::unique_ptr<TPriceListRows_SpotEntityKind_Count>> FDict;
};

class TDict_SpotEntityKind_SpotIds {
public:
    TDict_SpotEntityKind_SpotIds();
    ~TDict_SpotEntityKind_SpotIds();

    // Adds the id to the kind's list unless the list holds it (without regard to letter case);
    // an empty id adds nothing and creates no list.
    void Add(TIconeArea_Insieme_TipoEnum ASpotEntityKind, const QString& ASpotId);
    // The kind's list in first-added order, or null.
    const QStringList* GetSpotIds_AsInternalStringList(TIconeArea_Insieme_TipoEnum ASpotEntityKind) const;
    void Clear() { FDict.clear(); }

private:
    struct TIds {
        QStringList List;
        QSet<QString> Folded;  // the ids case-folded, to find them at once
    };
    std::map<TIconeArea_Insieme_TipoEnum, TIds> FDict;
};

class TPriceListRows_SpotEntityKind_SpotIds {
public:
    TPriceListRows_SpotEntityKind_SpotIds();
    ~TPriceListRows_SpotEntityKind_SpotIds();

    void Add(int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind, const QString& ASpotId);
    // Null when the row or the kind is missing.
    const QStringList* GetSpotIds_AsInternalStringList(int32_t APriceListRow,
                                                       TIconeArea_Insieme_TipoEnum ASpotEntityKind) const;
    void Clear();

private:
    std::map<int32_t, std::unique_ptr<TDict_SpotEntityKind_SpotIds>> FDict;
};

class TBeach_PriceListRow_SpotEntityKind_SpotIds {
public:
    TBeach_PriceListRow_SpotEntityKind_SpotIds();
    ~TBeach_PriceListRow_SpotEntityKind_SpotIds();

    void Add(const QString& ABeachId, int32_t APriceListRow, TIconeArea_Insieme_TipoEnum ASpotEntityKind,
             const QString& ASpotId);
    // Null when the beach, the row or the kind is missing.
    const QStringList* GetSpotIds_AsInternalStringList(const QString& ABeachId, int32_t APriceListRow,
                                                       TIconeArea_Insieme_TipoEnum ASpotEntityKind) const;
    void Clear();

private:
    std::map<QString, std::unique_ptr<TPriceListRows_SpotEntityKind_SpotIds>> FDict;
};
