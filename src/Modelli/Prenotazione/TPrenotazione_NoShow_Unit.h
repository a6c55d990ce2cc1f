#pragma once
// No-show days of a booking: per beach spot, the days on which the guest does not come, so that
// the spot can be given to someone else. The booking's per-day state and its selections by date
// consult them. Not synchronised: used with its booking by one thread at a time.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TStatoPO_UnaCella_PiuGiorni;

class TPrenotazione_NoShow_Item {
public:
    void Clear() { *this = TPrenotazione_NoShow_Item(); }
    std::unique_ptr<TPrenotazione_NoShow_Item> DeepClone() const;
    // Clear, then every field of the source (nothing more for null).
    void CopyFrom(const TPrenotazione_NoShow_Item* a_source);
    // Every field equal, dates exactly.
    bool IsEqualTo(const TPrenotazione_NoShow_Item* a_other) const;
    // Calendar days from DataDa to DataA, both included.
    int32_t GetNumeroDiGiorni() const;
    int32_t GetNumberOfDays() const { return GetNumeroDiGiorni(); }
    // DataDa <= a_date_dateOf <= DataA.
    bool ContieneData(TDateTime a_date_dateOf) const;
    // "Posto: A1, 1 giorno: 05/07/2024" or "Posto: A1, 3 giorni: 04/07/2024 - 06/07/2024".
    QString GetDisplayText_Cella_Date_Long() const;

    int32_t Id = 0;  // ordinal within the booking, from 1
    QString CellaId;
    TDateTime DataDa = 0;
    TDateTime DataA = 0;
    QString Descrizione;
    int32_t PSS_ID = 0;  // NumeroProgressivo of the booked spot
    QString EventId;
    TDateTime DateTimeStart = 0;
    TDateTime DateTimeEnd = 0;
    TDateTime DateTimeCreated = 0;
    TDateTime DateTimeDeleted = 0;
};

// Ordinals are stored: never reorder.
enum class TPrenotazione_NoShow_List_OrderBy_Enum : uint8_t {
    ppeobNonSpecificato = 0,     // list order
    ppeobPosizioneOrdinale = 1,  // by Id, then DataDa
    ppeobDataOra = 2,            // by DataDa, then Id
};

class TPrenotazione_NoShow_List {
public:
    TPrenotazione_NoShow_List();
    ~TPrenotazione_NoShow_List();
    TPrenotazione_NoShow_List(const TPrenotazione_NoShow_List&) = delete;
    TPrenotazione_NoShow_List& operator=(const TPrenotazione_NoShow_List&) = delete;

    // Null until first needed.
    const std::vector<std::unique_ptr<TPrenotazione_NoShow_Item>>* LIST() const { return FItems.get(); }
    bool ElencoModificato() const { return FElencoModificato; }
    void SetElencoModificato(bool a_value) { FElencoModificato = a_value; }

    void AllocaElencoSeNecessario();
    std::unique_ptr<TPrenotazione_NoShow_List> DeepClone() const;
    // A copy of the source's items; unchanged afterwards.
    void DeepCopyFrom(const TPrenotazione_NoShow_List* a_sorgente);
    // Changed when something was removed.
    void Clear();
    int Count() const;
    int32_t GetIdMax() const;
    TPrenotazione_NoShow_Item* Find_byId(int32_t a_posOrd) const;
    // The records starting on that day.
    QList<TPrenotazione_NoShow_Item*> Find_byDate(TDateTime ADate) const;
    bool Exists_CellaId_Date(const QString& a_cellaId, TDateTime a_date) const;
    TPrenotazione_NoShow_Item* Find_CellaId_Date(const QString& a_cellaId, TDateTime a_date) const;
    void Delete(int32_t a_id);
    // Takes the item: numbered GetIdMax + 1 when its Id is below 1, stamped now when not created yet.
    void Add(std::unique_ptr<TPrenotazione_NoShow_Item> a_pp);
    QStringList ToSpotIdArray() const;
    QList<TPrenotazione_NoShow_Item*> ToArray(TPrenotazione_NoShow_List_OrderBy_Enum a_orderBy) const;
    // Records of the spot (all for an empty id), and how many of their days another booking holds.
    void SumDays(const QString& ABookingId, const QString& ASpotId, const TStatoPO_UnaCella_PiuGiorni* ASpotState,
                 int32_t& ADays_Total, int32_t& ADays_Busy) const;

private:
    std::unique_ptr<std::vector<std::unique_ptr<TPrenotazione_NoShow_Item>>> FItems;
    bool FElencoModificato = false;
};
