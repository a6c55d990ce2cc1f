#pragma once
// Free and occupied spots of one beach on one day, per sector and in total, from the day's use
// count of each spot: a spot is a visible cell of a kind below 600 (higher kinds are walkways,
// pools and the like), occupied when its use count is above 0.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class TSpiaggia;
class TTopologia;

class TCalcoloRisorseOccupate_StatSpazi_Risultato {
public:
    struct TSettoreInfo {
        QString SettoreId;
        QString SettoreNome;
        QString SettoreCodice;
        uint32_t SettoreColore = 0;
        int32_t CelleLibere = 0;
        int32_t CelleOccupate = 0;
    };

    void AggiungiSettore(const TSettoreInfo& ASettore);
    // For an index from 0 below NumeroDiSettori that entry (an entry not filled yet reads as an
    // empty id and 0, 0); for any other index an empty id and 0, 0.
    void GetSettoreInfo(int AIndex, QString& ASettoreId, int32_t& ALibere, int32_t& AOccupate) const;
    const TSettoreInfo* SettoreInfo(int AIndex) const;

    int32_t NumeroDiSettori() const { return FNumeroDiSettori; }
    // Empties the sectors and makes room for that many.
    void SetNumeroDiSettori(int32_t AValue);
    int32_t SettoreInfoArrayCount() const { return int32_t(FSettoreInfoArray.size()); }

    QString SpiaggiaId;
    QString SpiaggiaCodice;
    QString SpiaggiaNome;
    uint32_t SpiaggiaColore = 0;
    int32_t CelleLibere = 0;
    int32_t CelleOccupate = 0;

private:
    int32_t FNumeroDiSettori = 0;
    QList<TSettoreInfo> FSettoreInfoArray;
};

struct TCalcoloRisorseOccupate_StatSpazi {
    TCalcoloRisorseOccupate_StatSpazi() = delete;
    static constexpr int32_t kPrimoTipoCellaNonPosto = 600;

    // The beach with that id (empty: the beach to select at start). "Argument is null:
    // TopologyModel." for no topology, "Argument is null: BeachTopologyModel." for no such
    // beach; a failure while counting gives null and its message in AErrorText.
    static std::unique_ptr<TCalcoloRisorseOccupate_StatSpazi_Risultato> CalcolaStatSpazi(
        const TTopologia* ATopology, const QString& ABeachId, const QHash<QString, int32_t>* ASpotUseCount,
        QString& AErrorText);
    static std::unique_ptr<TCalcoloRisorseOccupate_StatSpazi_Risultato> CalcolaStatSpazi(
        const TSpiaggia* ABeach, const QHash<QString, int32_t>* ASpotUseCount, QString& AErrorText);

    // Whether a cell is counted as a spot at all.
    static bool CellaContata(bool AVisibile, int32_t ATipoCella) {
        return AVisibile && ATipoCella < kPrimoTipoCellaNonPosto;
    }
};
