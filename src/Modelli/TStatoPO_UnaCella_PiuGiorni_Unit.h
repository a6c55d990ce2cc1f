#pragma once
// The day-by-day state of one beach spot: which bookings hold it on which day, and in which half
// of the day. Built by the occupancy code from the bookings of an observation period; here only
// the recording of a booking-day and the questions the booking model asks of it.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "DateTimeCore_Unit.h"

class TPrenotazione;

class TStatoPO_UnaCella_PiuGiorni {
public:
    // One day of one booking on the spot.
    class TItem {
    public:
        std::unique_ptr<TItem> DeepClone() const { return std::make_unique<TItem>(*this); }
        void DeepCopy(const TItem* a_source) {
            if (a_source) *this = *a_source;
        }

        TDateTime FData = 0;  // the day
        bool FMattina = false;
        bool FPomeriggio = false;
        QString FPOId;
    };

    explicit TStatoPO_UnaCella_PiuGiorni(const QString& a_cellaId);
    ~TStatoPO_UnaCella_PiuGiorni();
    TStatoPO_UnaCella_PiuGiorni(const TStatoPO_UnaCella_PiuGiorni&) = delete;
    TStatoPO_UnaCella_PiuGiorni& operator=(const TStatoPO_UnaCella_PiuGiorni&) = delete;

    // Records one booking-day: nothing for no booking or a cancelled or ended one. The first day
    // recorded for a booking counts it, and counts it as morning only, afternoon only or all day.
    void Internal_AggiungiItem(const TPrenotazione* a_po, bool a_mattina, bool a_pomeriggio, TDateTime a_data);

    bool POId_Exists(const QString& a_poId) const;
    // Some booking holds the day.
    bool IsGiornoOccupato(TDateTime a_date) const;
    // A booking other than AIgnoreBookingId holds the day.
    bool IsGiornoOccupato_IgnoreBookingId(TDateTime a_date, const QString& AIgnoreBookingId) const;

    const QString& CellaId() const { return FCellaId; }
    const std::vector<std::unique_ptr<TItem>>& Items() const { return FList; }
    int32_t NumeroDiPO() const { return FNumeroDiPO; }
    int32_t SoloMattinaCount() const { return FSoloMattinaCount; }
    int32_t SoloPomeriggioCount() const { return FSoloPomeriggioCount; }
    int32_t TuttoIlGiornoCount() const { return FTuttoIlGiornoCount; }

private:
    QString FCellaId;
    std::vector<std::unique_ptr<TItem>> FList;
    int32_t FNumeroDiPO = 0;
    int32_t FSoloMattinaCount = 0;
    int32_t FSoloPomeriggioCount = 0;
    int32_t FTuttoIlGiornoCount = 0;
};
