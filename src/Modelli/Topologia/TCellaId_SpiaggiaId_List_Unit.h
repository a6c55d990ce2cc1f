#pragma once
// Spot ids with the id of the beach that holds each one, and the number of distinct beaches: the
// spots an operator picks may lie on different beaches.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TTopologia;

struct TCellaId_SpiaggiaId_ListItem {
    QString CellaId;
    QString SpiaggiaId;
};

class TCellaId_SpiaggiaId_List {
public:
    // The same pair may be added more than once.
    void Add(const QString& ACellaId, const QString& ASpiaggiaId);
    int Count() const { return int(FList.size()); }
    int SpiaggiaId_Count() const { return int(FDictBeachIDNull.size()); }
    QList<TCellaId_SpiaggiaId_ListItem> ToArray() const { return FList; }
    QStringList ToSpotIDsArray() const;

private:
    QList<TCellaId_SpiaggiaId_ListItem> FList;
    QHash<QString, int> FDictBeachIDNull;
};

struct TCellaId_SpiaggiaId_List_Factory {
    TCellaId_SpiaggiaId_List_Factory() = delete;
    // Each spot id the topology holds (the loaded project's when none is given), in order; empty
    // and unknown ids are dropped.
    static std::unique_ptr<TCellaId_SpiaggiaId_List> FromCellaIdArray(const TTopologia* ATopologia,
                                                                      const QStringList& ACellaIds);
};
