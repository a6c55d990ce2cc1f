#pragma once
// The table of every spot of a beach with its free or occupied state for the observed day or
// period, the guests that hold it and how many bookings do, its page, and the picture of the
// beach printed with the map of the period. The free state follows the occupancy the map was
// drawn from (a spot it does not know is free); the names follow the bookings, no-show days
// left out. Walkways and pools are never listed.
//
// A finished model is only read: the lists browser, its page task and a print may share it.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class IDisegnaSpiaggia_StatoCelle;
class TDisegnaInfo;
class TElenchiDelGiorno_Indice;
class TElencoDi_Prenotazione;
class TPeriodoDiOsservazione;
class TPrenotazione;
class TSpiaggia;
class TStatoOccupazioneCelle_Abstract;

// Ordinals are passed on: never reorder.
enum class TTabellaCelleLibereOccupate_Quale_Enum : int32_t {
    tcloq_Libere_e_Occupate = 0,
    tcloq_SoloLibere = 1,
    tcloq_SoloOccupate = 2,
};

class TTabellaCelleLibereOccupate_Model_Item {
public:
    QString CellaId;
    TIconeArea_Insieme_Enum CellaTipo = 0;  // the spot's icon set, or its sector's
    QString CellaCodice;
    QString CellaRigaColonna;
    bool IsFree = true;
    int32_t OccupataDa_NumeroDiPO = 0;
    QString OccupataDa_Ospite;

    // "Libera" / "Occupata".
    QString State_to_DisplayText() const;
    // The kind ("Ombrellone").
    QString CellaTipo_to_DisplayText() const;
    // The icon set ("Ombrellone Verde").
    QString CellaTipoInsieme_to_DisplayText() const;
    // "%d clienti" for two bookings or more, else the guest names.
    QString OccupataDa_to_DisplayText() const;
};

class TTabellaCelleLibereOccupate_Model {
public:
    TTabellaCelleLibereOccupate_Model();
    ~TTabellaCelleLibereOccupate_Model();
    TTabellaCelleLibereOccupate_Model(const TTabellaCelleLibereOccupate_Model&) = delete;
    TTabellaCelleLibereOccupate_Model& operator=(const TTabellaCelleLibereOccupate_Model&) = delete;

    // Null is ignored.
    void Add(std::unique_ptr<TTabellaCelleLibereOccupate_Model_Item> a_item);
    // Room for that many items.
    void Riserva(size_t a_righe);
    // The items chosen, in list order (still owned here); "Error Message" for another value.
    QList<const TTabellaCelleLibereOccupate_Model_Item*> ToArray(TTabellaCelleLibereOccupate_Quale_Enum a_quale) const;
    // The title and the date line joined by "  |  ", or the one that is not empty.
    QString GetTitle_OneLine() const;
    int Count() const { return int(FItems.size()); }

    TDateTime FOsservazione_DataMin = 0;
    TDateTime FOsservazione_DataMax = 0;
    int32_t FOsservazione_GG = 0;
    QString FTitle;
    QString FTitle_Date;

private:
    std::vector<std::unique_ptr<TTabellaCelleLibereOccupate_Model_Item>> FItems;
};

class TTabellaCelleLibereOccupate_Model_Factory {
public:
    // Null without a beach. The occupancy answers the free state (null: every spot free).
    std::unique_ptr<TTabellaCelleLibereOccupate_Model> CreateModel(TDateTime a_dataDa, TDateTime a_dataA,
                                                                   const TElencoDi_Prenotazione* a_po_list,
                                                                   const TSpiaggia* a_spiaggia,
                                                                   const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle);
    std::unique_ptr<TTabellaCelleLibereOccupate_Model> CreateModel(TDateTime a_dataDa, TDateTime a_dataA,
                                                                   const TElencoDi_Prenotazione* a_po_list,
                                                                   const TSpiaggia* a_spiaggia,
                                                                   const TStatoOccupazioneCelle_Abstract* a_statoOccupazioneCelle);
    // The same for the index's period and bookings, shared with the other lists of the day.
    std::unique_ptr<TTabellaCelleLibereOccupate_Model> CreateModel(const TElenchiDelGiorno_Indice& a_indice,
                                                                   const TSpiaggia* a_spiaggia,
                                                                   const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle);

    // The date line: the long start day for one day, else the long period with its day count.
    static QString RigaData(TDateTime a_dataDa, TDateTime a_dataA);

private:
    void OccupataDa(TTabellaCelleLibereOccupate_Model_Item* a_item, TDateTime a_dataDa, TDateTime a_dataA) const;

    const TElenchiDelGiorno_Indice* FIndice = nullptr;  // the period's bookings by spot, while a model is made
};

class TabellaCelleLibereOccupate_HtmlFactory {
public:
    TabellaCelleLibereOccupate_HtmlFactory();
    // Builds the page of the chosen rows; true.
    bool Genera(const TTabellaCelleLibereOccupate_Model* a_model, TTabellaCelleLibereOccupate_Quale_Enum a_quale);
    const QString& Testo() const { return FSB; }

private:
    QString FSB;
};

// The picture of the beach for the printed map of the period ("spiaggia.png" in the program's
// private temporary folder): true and its path, or an empty path when no picture was made.
bool TabellaCelleLibereOccupate_CreaImmagineSpiaggia(const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia,
                                                     const TDisegnaInfo* a_disegnaInfo,
                                                     const TPeriodoDiOsservazione* a_periodo,
                                                     const IDisegnaSpiaggia_StatoCelle* a_statoOccupazioneCelle,
                                                     QString& a_path, TDateTime a_dataDa, TDateTime a_dataA);
// The title of that picture: the beach's name (or code), "  |  ", the short day or period.
QString TabellaCelleLibereOccupate_TitoloImmagineSpiaggia(const TSpiaggia* a_spiaggia, TDateTime a_dataDa,
                                                          TDateTime a_dataA);
