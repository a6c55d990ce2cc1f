#pragma once
// Booking dates of the establishment: local time and UTC, the bounds of a booked day or half
// day (split at 13:00), the days of a stay with their texts, and the administrative morning and
// afternoon (split at 14:00: the morning can still be booked before then). Every "now" and
// "today" comes from TClock.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

struct TIsOggiDomaniResult {
    bool IsIeri = false;
    bool IsOggi = false;
    bool IsDomani = false;
};

struct TCalvexa_Date_Helper {
    TCalvexa_Date_Helper() = delete;

    static TDateTime Now_UTC();
    // 0 stays 0. See DateTimeCore::LocalToUTC for the hours a daylight-saving change skips or repeats.
    static TDateTime Local_to_UCT(TDateTime ADTLocal);
    static TDateTime UTC_to_Local(TDateTime ADTUTC);
    // One reading of the clock: local time and the same instant in UTC.
    static void SetNowLocalAndNowUTC(TDateTime& ADTLocal, TDateTime& ADTUTC);

    // "1 g" for a one-day stay, otherwise "%d gg" (also "0 gg" when a date is missing).
    // Safe from any thread.
    static QString ToDisplayText_DaysShort(TDateTime ADateFrom, TDateTime ADateTo);
    // Yesterday, today or tomorrow against TClock::Today(); all false for 0.
    [[nodiscard]] static TIsOggiDomaniResult IsOggiDomani(TDateTime ADate);

    // The first and last instant of one booked morning, afternoon or whole day. Raises
    // "Error Message" for a missing date or any other portion.
    static void CreaDataPO_Da_A(TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione, TDateTime& a_po_da,
                                TDateTime& a_po_a);
    // The day of a_date at 00:00:00.000, 13:00:00.000, 12:59:59.999 and 23:59:59.999; 0 stays 0.
    static TDateTime RecordTime_APartireDa_Mezzanotte(TDateTime a_date);
    static TDateTime RecordTime_APartireDa_Pomeriggio(TDateTime a_date);
    static TDateTime RecordTime_FinoA_Mattina(TDateTime a_date);
    static TDateTime RecordTime_FinoA_Mezzanotte(TDateTime a_date);

    // Days of a stay, both ends included, in either order; 0 when a date is missing.
    static int32_t NumeroDiGiorniDiPermanenza(TDateTime a_dataArrivo, TDateTime a_dataPartenza);
    // Days of a stay with half days ("3 gg", "2 gg e ½", "½ gg"); a_ggTotali gets the count
    // (a multiple of 0.5). A missing date gives 0 and "0 gg".
    static QString NumeroDiGiorniDiPermanenza_toText(TDateTime a_dataArrivo, bool a_arrivoIncludeMattina,
                                                     TDateTime a_dataPartenza, bool a_partenzaIncludePomeriggio,
                                                     double& a_ggTotali);
    // The same in words ("3 giorni", "2 giorni e mezzo", "Mezza giornata"); raises "Error Message"
    // when the arrival day comes after the departure day.
    static QString NumeroDiGiorniDiPermanenza_toTextLungo(TDateTime a_dataArrivo, bool a_arrivoIncludeMattina,
                                                          TDateTime a_dataPartenza, bool a_partenzaIncludePomeriggio,
                                                          double& a_ggTotali);

    // 14:00, and one minute before it, 13:59.
    static void GetOraInizialeDelPomeriggioAmministrativo(int32_t& a_ora, int32_t& a_minuti);
    static void GetOraFinaleDellaMattinaAmministrativa(int32_t& a_ora, int32_t& a_minuti);
    // "14:00" and "13:59" with the locale's time separator.
    static QString GetOraInizialeDelPomeriggioAmministrativo_ToString();
    static QString GetOraFinaleDellaMattinaAmministrativa_ToString();
    // Before 13:59 (the minute 13:59 is neither morning nor afternoon).
    [[nodiscard]] static bool EMattinaAmministrativa(TDateTime a_dt_local);
    [[nodiscard]] static bool EMattinaAmministrativa();
    // From 14:00.
    [[nodiscard]] static bool EPomeriggioAmministrativo(TDateTime a_dt_local);
    [[nodiscard]] static bool EPomeriggioAmministrativo();
    // The morning can still be booked before 14:00.
    [[nodiscard]] static bool PuoiPrenotareMattina();
};
