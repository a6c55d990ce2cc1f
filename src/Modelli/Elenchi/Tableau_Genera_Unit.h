#pragma once
// The bookings calendar of one beach for the observed period: one row per spot (walkways,
// games and pools left out), one entry per day, each day free or taken by a booking with the
// booking's group number. Cancelled bookings and ended occupations take no days and get no
// number. Built once on a worker task; nothing changes it afterwards.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Modelli/Base/TPOTipo_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TCellaNelSettore;
class TElencoDi_Prenotazione;
class TPrenotazione;
class TSpiaggia;

class TCellaData {
public:
    static constexpr int32_t kGruppoLibero = 99999991;
    TDateTime Data = 0;
    bool Occupata = false;
    QString OccupataDa_Cliente;
    QString OccupataDa_BookingCode;
    QString OccupataDa_POId;
    int32_t PO_Gruppo = kGruppoLibero;
    TPOTipo_Enum PO_Stato = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
};

class TCella {
public:
    // One free entry per day from the day of a_dataDa to the day of a_dataA.
    TCella(const TCellaNelSettore* a_spotModel, int32_t a_filaNumero, TDateTime a_dataDa, TDateTime a_dataA, int32_t a_gg);

    void Imposta(TDateTime a_data, bool a_occupata, const QString& a_occupataDa, int32_t a_po_gruppo,
                 const QString& a_poId, const QString& ABookingCode, TPOTipo_Enum a_po_stato);
    void ImpostaOccupata(TDateTime a_data, const TPrenotazione* a_po, int32_t a_po_gruppo);
    QString GetPOId(TDateTime a_date) const;
    // The entry of that whole day, or null.
    const TCellaData* GetItemByDate(TDateTime a_date) const;

    const TCellaNelSettore* FSpotModel_Weak = nullptr;
    int32_t FFilaNumero = 0;
    TDateTime FOsservazione_DataMin = 0;
    TDateTime FOsservazione_DataMax = 0;
    int32_t FOsservazione_GG = 0;
    QString FCellaId;
    QString FCellaCodice;
    TIconeArea_Insieme_Enum FCellaTipo = 0;

private:
    TCellaData* Entry(TDateTime a_date);
    int64_t FFirstDay = 0;
    std::vector<TCellaData> FDays;          // the period's days in order
    std::map<int64_t, TCellaData> FOutside;  // days before or after it
};

class TTableau_GeneraJSON {
public:
    TTableau_GeneraJSON();
    ~TTableau_GeneraJSON();
    TTableau_GeneraJSON(const TTableau_GeneraJSON&) = delete;
    TTableau_GeneraJSON& operator=(const TTableau_GeneraJSON&) = delete;

    void ImpostaPeriodoDiOsservazione(TDateTime a_dataDa, TDateTime a_dataA, int32_t a_gg);
    // Raises Exception for two spots with the same id.
    void Genera(const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia);

    // Whether the icon set is left out of the tableau (walkways, games, pools).
    static bool EscludiDalTableau(TIconeArea_Insieme_Enum a_insieme);
    const TCella* Cella(const QString& a_cellaId) const;

    QHash<QString, TCella*> FDict_CellaId_CellaNelTableau;  // owned through FRows
    TDateTime FOsservazione_DataMin = 0;
    TDateTime FOsservazione_DataMax = 0;
    int32_t FOsservazione_GG = 0;
    QString FSpiaggia_Id;
    int32_t FSpiaggia_Versione = 0;
    QStringList FCellaId_Ordinate;

private:
    std::vector<std::unique_ptr<TCella>> FRows;
};
