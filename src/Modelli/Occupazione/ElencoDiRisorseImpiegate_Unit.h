#pragma once
// The equipment a set of bookings uses over an observed period: the summed quantity of every
// rented resource and, per package, the booked spots that carry it, so that the packages' own
// resources can be added on request. One thread at a time.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;
class TPacchetto;

class TRisorsaImpiegataItem {
public:
    QString RisorsaId;
    QString RisorsaNome;
    QString RisorsaImg;  // empty when the resource is not in the project
    int32_t Qta = 0;
};

class TElencoDiRisorseImpiegate {
public:
    TElencoDiRisorseImpiegate();
    ~TElencoDiRisorseImpiegate();
    TElencoDiRisorseImpiegate(const TElencoDiRisorseImpiegate&) = delete;
    TElencoDiRisorseImpiegate& operator=(const TElencoDiRisorseImpiegate&) = delete;

    void Clear();
    // The resources of one booking for the spot filter (empty: every spot) and the days; with
    // AIncludePacketResources its spots' packages are counted too. Nothing for null.
    void Add(const TPrenotazione* a_po, const QString& AFilter_SpotId, TDateTime AObservedDateStart,
             TDateTime AObservedDateEnd, bool ACheckNoShow, bool AIncludePacketResources);
    // The resources of every counted package, times the package's count.
    void Add_PacketsResources();
    QList<TRisorsaImpiegataItem*> ToArray() const;
    void FillResourceIds(QStringList& ADest, bool AAddPacketResources) const;
    // The counted packages in the order they were first counted, with their counts.
    QList<std::pair<QString, int32_t>> PacketCounts() const;
    int Count() const { return int(FList.size()); }

    // "2 [Base], [Family] + 3 Lettino, Sdraio.": the packages part, then the resources part.
    static QString ToQtaRisorsa_SingolaLinea(const TPrenotazione* a_po, const QString& AFilter_SpotId,
                                             TDateTime AObservedDateStart, TDateTime AObservedDateEnd,
                                             bool ACheckNoShow, bool AIncludePacketResources, bool ASoloNomePacchetto,
                                             QStringList* ADest_ResourceIds);

private:
    void AddQta(const QString& a_risorsaId, const QString& a_nome, const QString& a_imageName, int32_t a_qta);
    void CountPacket(const QString& a_pacchettoId);
    // The resources of a package, times a_mult.
    void AddPacketResources(const TPacchetto* a_pacchetto, int32_t a_mult);
    QString ResourcesText() const;

    std::vector<std::unique_ptr<TRisorsaImpiegataItem>> FList;
    QHash<QString, int> FIndex_RisorsaId;  // position in FList
    // Package id to counted spots; FPacketOrder keeps the order of first counting.
    QHash<QString, int32_t> FDict_PacketId_Count;
    QStringList FPacketOrder;
};
