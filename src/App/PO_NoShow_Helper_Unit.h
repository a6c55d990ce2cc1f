#pragma once
// No-show days of a booked spot: the days on which the guest does not come, so that the spot is
// free for others while the booking keeps it. A summary of booked and no-show days per spot, the
// checks that decide whether a run of days can be set as no-show, the adding itself, and the
// check of a period by weekdays (Friday, Saturday, Sunday). They work on the booking in memory;
// storing it is the callers' job.
//
// Every check uses a spot's own first and last day, or the booking's where the spot has none. A
// day that already is a no-show day of the spot is never recorded again. Main thread only.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class TLetturaStatoSpiaggiaNelPeriodo_Risultato;
class TPosizioneSullaSpiaggia;
class TPrenotazione;

class TBooking_NoShow_Summary_Item {
public:
    TBooking_NoShow_Summary_Item(int32_t ABookingSpotNum, const QString& ASpotId, TDateTime ADateStart, TDateTime ADateEnd,
                                 int32_t ADays, int32_t ANoShowDays)
        : FBookingSpotNum(ABookingSpotNum), FSpotId(ASpotId), FDateStart(ADateStart), FDateEnd(ADateEnd), FDays(ADays),
          FNoShowDays(ANoShowDays) {}
    int32_t FBookingSpotNum;
    QString FSpotId;
    TDateTime FDateStart;
    TDateTime FDateEnd;
    int32_t FDays;
    int32_t FNoShowDays;
};

class TBooking_NoShow_Summary {
public:
    explicit TBooking_NoShow_Summary(const QString& ABookingId) : FBookingId(ABookingId) {}
    // Null is ignored.
    void Add(std::unique_ptr<TBooking_NoShow_Summary_Item> AItem);
    void CountDays(int32_t& ADays, int32_t& ANoShowDays) const;
    QString FBookingId;
    std::vector<std::unique_ptr<TBooking_NoShow_Summary_Item>> FItems;
};

struct TBooking_NoShow_Summary_Factory {
    // Null for a missing booking. Only spots neither deleted nor over.
    static std::unique_ptr<TBooking_NoShow_Summary> CreateNoShowSummary(const TPrenotazione* ABooking);
};

struct TBooking_NoShowSummary_Helper {
    // Booked days minus no-show days; 0 for a missing booking.
    static int32_t GetAvailableDays(const TPrenotazione* ABooking);
};

struct TPO_NoShow_Helper {
    // The spot's first and last day (dates only): its own, else the booking's.
    static void GiorniDelPosto(const TPrenotazione* APO, const TPosizioneSullaSpiaggia* APSS, TDateTime& ADa, TDateTime& AA);
    // Valid spots (sorted by first day, not deleted or over) and the number of the first one.
    static int32_t PSS_Count(const TPrenotazione* APO, int32_t& APSSNum_First);
    // Checks and, unless ACheckOnly, adds ANumeroDiGG no-show days of APSS from ADateStart, one
    // item per day. Without AData the check against other bookings is skipped. Never raises for
    // a refusal: false with its text.
    [[nodiscard]] static bool Add(bool ACheckOnly, TPrenotazione* APO, const TPosizioneSullaSpiaggia* APSS,
                                  const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData, TDateTime ADateStart,
                                  int32_t ANumeroDiGG, QString& a_errorText);
    // One day of the booking's earliest spot.
    [[nodiscard]] static bool Add_OneDay_SingleCell(bool ACheckOnly, TPrenotazione* APO,
                                                    const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData,
                                                    TDateTime ADateStart, QString& AErrorText);
    static QString TestoGiaImpostato(TDateTime a_giorno, const QString& a_spotId);
};

// ISO 8601 weekday (Monday 1 .. Sunday 7) and week number of a day.
int32_t NoShow_GiornoDellaSettimana(TDateTime a_data);
int32_t NoShow_NumeroSettimana(TDateTime a_data);

// ANumeroDiGiorni days from the date of ADataDa on; empty below 1.
QList<TDateTime> ElencoDate_TraDueDate(int32_t ANumeroDiGiorni, TDateTime ADataDa);
// Appends each day between the two dates (either order, ascending) that Add would accept alone.
// Nothing without a booking or AData.
void NoShow_GiorniAggiungibili(TPrenotazione* ABooking, const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData,
                               const TPosizioneSullaSpiaggia* APSS, QList<TDateTime>& AList, TDateTime ADate1,
                               TDateTime ADate2);
// The days of the period on the chosen weekdays that can be set as no-show; AErrorText names the
// first failed check (the list is then empty).
QList<TDateTime> PO_NoShow_VerificaPeriodoEGiorni(TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* APSS,
                                                  const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData, bool AVenerdi,
                                                  bool ASabato, bool ADomenica, TDateTime ADataDa, TDateTime ADataA,
                                                  QString& AErrorText);

// The weekday addition of the editor: every ticked weekday of S..E added alone, in date order.
struct TNoShow_AggiuntaPerGiorni_Esito {
    bool Ok = false;
    int32_t Aggiunti = 0;
    int32_t Rifiutati = 0;
    QString Messaggio;   // the failed check, or the refusals when nothing was added
    QString Riepilogo;   // "Sono stati aggiunti %d giorni no-show." and the like
};
TNoShow_AggiuntaPerGiorni_Esito NoShow_AggiungiPerGiorni(TPrenotazione* APO, const TPosizioneSullaSpiaggia* APSS,
                                                        const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData,
                                                        bool AVenerdi, bool ASabato, bool ADomenica, TDateTime S,
                                                        TDateTime E);
