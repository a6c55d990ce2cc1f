#pragma once
// The move of one booked spot of a booking (the source) to another spot and days, in memory: the
// source is removed, shortened or split by how the chosen days lie against its days and today,
// a new booked spot takes the chosen days on the destination, the equipment rented with the
// source follows onto the new spot for the days they share, a spot displacement is recorded when
// the guest really changes spot, every step goes into the history under one group number, and the
// booking's own days follow its spots. Saving is the caller's.
//
// The booking never holds one spot twice on a day: a destination that another of its booked spots
// holds on any of the moved days is refused, with the spot and the days, and nothing changes.
//
// A stay that began before today keeps its past days on the source (up to yesterday) and the new
// spot starts today, so no day is booked twice; equipment with dates of its own is clipped to the
// days the source keeps, and the days it loses go with the new spot. One instance per move;
// "today" is taken from TClock when the instance is made.

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TPosizioneSullaSpiaggia;
class TPrenotazione;
struct TCalvexa_Prenotazione_AggiungiPosto_Data_Rec;

// The destination as validated.
struct TChangeSpot_EspandiGiorni_DatiDaUI {
    bool IsValid = false;
    QString ErrorText;
    QString MoveTo_BeachId;
    QString MoveTo_SpotId;
    TDateTime MoveTo_DateStart = 0;
    TDateTime MoveTo_DateEnd = 0;
};

class TSpostaDate_e_Posto {
public:
    TSpostaDate_e_Posto();
    ~TSpostaDate_e_Posto();
    TSpostaDate_e_Posto(const TSpostaDate_e_Posto&) = delete;
    TSpostaDate_e_Posto& operator=(const TSpostaDate_e_Posto&) = delete;

    // The operator written into new booked spots and displacements (empty unless set).
    void SetCurrentUserId(const QString& AValue) { FCurrentUserId = AValue; }

    // Moves the booked spot numbered a_old_pss_numeroProgressivo of ABooking. True with an empty
    // message when the booking changed; false with the message and the booking as it was.
    [[nodiscard]] bool MoveSpotTo(TPrenotazione* ABooking, int32_t a_old_pss_numeroProgressivo,
                                  const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& AMoveToInfoV1, QString& AErrorMessage);

    // The texts of the guards.
    static QString Testo_StatoNonSpostabile();
    static QString Testo_CasoNonPrevisto();
    static QString Testo_GiorniGiaTrascorsi();
    // "Non è possibile spostare.\nIl posto %s è già di questa prenotazione dal %s al %s." (or "il %s").
    static QString Testo_PostoGiaDellaPrenotazione(const QString& a_posto, TDateTime a_da, TDateTime a_a);

    // "dddd d mmmm yyyy", and " hh:nn" when the time is neither 00:00 nor 23:59.
    static QString DateText(TDateTime a_dt);

    TDateTime Oggi() const { return LToday; }

private:
    struct TPiano;
    // The spot's code (else number, else number in the sector) and " @row"; cached.
    QString SpotDisplayText(const QString& a_spotId);
    QString SpotBeachId(const QString& a_spotId);
    TChangeSpot_EspandiGiorni_DatiDaUI Valida(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_info);
    // The refusal of a plan that would give the booking one spot twice on a day: a spot added on
    // days that another of its booked spots (or the source, on the days it keeps) holds.
    QString GiaDellaPrenotazione(const TPiano& a_piano, TDateTime a_S, TDateTime a_E);
    void Rimuovi();
    void CambiaSorgente(TDateTime a_da, TDateTime a_a);
    void Aggiungi(const QString& a_spotId, TDateTime a_da, TDateTime a_a, bool a_conSpostamento);
    void RegistraSpostamento(const TPosizioneSullaSpiaggia* a_nuova);
    void CopiaAttrezzatura();
    QString RifAltriPosti() const;

    QHash<QString, QString> FDict_SpotId_BeachId;
    QHash<QString, QString> FDict_SpotId_SpotDisplayText;
    int32_t FHistoryEvents_GroupIdNumber = 0;
    int32_t FNewBookingSpots_GroupNum = 0;
    bool FOriginalBookingSpots_HasBeenDeleted = false;
    std::unique_ptr<TPrenotazione> FBookingCopy;
    int32_t FSource_BookingSpot_Num = 0;
    TPrenotazione* FBooking = nullptr;
    TPosizioneSullaSpiaggia* FSource_BookingSpot = nullptr;
    TChangeSpot_EspandiGiorni_DatiDaUI FMoveToInfo;
    TDateTime LToday = 0;
    int32_t l_new_pss_NumeroProgressivo_Array[10] = {};
    int32_t l_new_pss_NumeroProgressivo_Count = 0;
    int32_t l_new_pss_NumeroProgressivo = 0;
    int32_t LOld_AcquistoNum = 0;
    int32_t LOld_Acquisto_RigaNum = 0;
    QString FCurrentUserId;
};
