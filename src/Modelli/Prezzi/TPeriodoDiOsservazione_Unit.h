#pragma once
// The observation period through which the views and the price calculation look at the
// bookings: one day or half of it, today, this week, this year's whole season, or a span of
// days whose first day may start in the afternoon and whose last day may end at noon.
// Resolving a period is the one place where today, the week and the season become dates.
//
// A day's morning runs from 00:00:00.000 to 12:59:59.999, its afternoon from 13:00:00.000 to
// 23:59:59.999.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

// Ordinals are stored, never reorder.
enum class TPeriodoDiOsservazione_Tipo_Enum : int32_t {
    PeriodoDiOsservazione_Tipo_GiornoOPorzione = 0,  // a single day or a portion of it
    PeriodoDiOsservazione_Tipo_PeriodoDaA = 1,       // a span from one day to another
};

struct TPeriodoDiOsservazione_Risolvi_Result {
    bool Valido = false;
    int32_t NumeroDiGG_Intero = 0;  // calendar days touched, both ends included
    TDateTime DataOraDa = 0;        // first instant
    bool DataDaIncludeMattina = false;
    TSingoloGiorno_Porzione_Enum Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    TDateTime DataOraA = 0;  // last instant
    bool DataAIncludePomeriggio = false;

    void Clear();
    // Valid, exactly one day, and that day is today.
    [[nodiscard]] bool Oggi_o_porzione() const;
};

class TPeriodoDiOsservazione {
public:
    virtual ~TPeriodoDiOsservazione();
    TPeriodoDiOsservazione(const TPeriodoDiOsservazione&) = delete;
    TPeriodoDiOsservazione& operator=(const TPeriodoDiOsservazione&) = delete;

    TPeriodoDiOsservazione_Tipo_Enum Kind() const { return FKind; }

    // The stored days: 1 (or 0 without a date) for a single-day period of any portion, the
    // day count of a span.
    virtual int32_t TotaleGiorni() const = 0;
    // The first and last instant with the day count; today, the week and the season are
    // taken at the moment of the call.
    [[nodiscard]] virtual TPeriodoDiOsservazione_Risolvi_Result Risolvi() const = 0;
    // The same record with the stored dates as they are, not turned into instants.
    [[nodiscard]] virtual TPeriodoDiOsservazione_Risolvi_Result RisolviSenzaModifiche() const = 0;
    // The first day and which of its halves are included.
    [[nodiscard]] virtual bool RisolviSingoloGiorno(TDateTime& a_data, bool& a_includeMattina,
                                                    bool& a_includePomeriggio) const = 0;
    // A new period of the same kind with the same stored values; the caller owns it.
    virtual std::unique_ptr<TPeriodoDiOsservazione> DeepClone() const = 0;
    // Copies the stored values of a period of the same class; raises "Error Message" for one
    // of the other class.
    virtual void DeepCopyFrom(const TPeriodoDiOsservazione* a_source) = 0;
    // Same class and same stored values; false for null.
    [[nodiscard]] virtual bool UgualeA(const TPeriodoDiOsservazione* a_periodo) const = 0;

    // Risolvi gives a valid result.
    [[nodiscard]] bool IsValid() const;
    // Valid, one day, and only part of it (morning, afternoon) or today.
    [[nodiscard]] bool IsPorzioneDiGiorno() const;
    // "Da 10/07/2024 a 12/07/2024", "10/07/2024 pomeriggio", "Date non valide!".
    QString ToDisplayText_ShareSheet() const;

protected:
    explicit TPeriodoDiOsservazione(TPeriodoDiOsservazione_Tipo_Enum a_kind) : FKind(a_kind) {}
    TPeriodoDiOsservazione_Tipo_Enum FKind;
};

class TPeriodoDiOsservazione_SingoloGiorno final : public TPeriodoDiOsservazione {
public:
    TPeriodoDiOsservazione_SingoloGiorno(TDateTime a_data, TSingoloGiorno_Porzione_Enum a_porzione);
    // Both halves: the whole day; one: that half. Neither raises "Error Message".
    TPeriodoDiOsservazione_SingoloGiorno(TDateTime a_data, bool a_includeMattina, bool a_includePomeriggio);
    ~TPeriodoDiOsservazione_SingoloGiorno() override;

    TDateTime Data() const { return FData; }
    TSingoloGiorno_Porzione_Enum Porzione() const { return FPorzione; }
    // The morning or the whole day (false for today, the week and the season).
    bool IncludeMattina() const;
    // The afternoon or the whole day (false for today, the week and the season).
    bool IncludePomeriggio() const;
    // The whole day of Data and the stored portion.
    void RisolviSingoloGiorno_ComePorzione(TDateTime& a_data, TSingoloGiorno_Porzione_Enum& a_permanenza) const;

    int32_t TotaleGiorni() const override;
    // Raises "Error Message" for a portion outside the enumeration. The season is this year's
    // seasons of the application (TStagioniApplicazione); without one the result is not valid
    // and counts 0 days.
    TPeriodoDiOsservazione_Risolvi_Result Risolvi() const override;
    TPeriodoDiOsservazione_Risolvi_Result RisolviSenzaModifiche() const override;
    // The whole day of Data (for every portion); the morning for SoloMattina and
    // TuttoIlGiorno, the afternoon for every portion but SoloMattina. Always true.
    bool RisolviSingoloGiorno(TDateTime& a_data, bool& a_includeMattina, bool& a_includePomeriggio) const override;
    std::unique_ptr<TPeriodoDiOsservazione> DeepClone() const override;
    void DeepCopyFrom(const TPeriodoDiOsservazione* a_source) override;
    bool UgualeA(const TPeriodoDiOsservazione* a_periodo) const override;

private:
    TDateTime FData = 0;
    TSingoloGiorno_Porzione_Enum FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
};

class TPeriodoDiOsservazione_PiuGiorni final : public TPeriodoDiOsservazione {
public:
    // The four values as given; nothing is checked.
    TPeriodoDiOsservazione_PiuGiorni(TDateTime a_dataDa, bool a_dataDa_IncludeMattina, TDateTime a_dataA,
                                     bool a_dataA_IncludePomeriggio);
    ~TPeriodoDiOsservazione_PiuGiorni() override;

    TDateTime DataDa() const { return FDataDa; }
    // False: the first day starts at 13:00.
    bool DataDa_IncludeMattina() const { return FDataDa_IncludeMattina; }
    TDateTime DataA() const { return FDataA; }
    // False: the last day ends at 12:59:59.999.
    bool DataA_IncludePomeriggio() const { return FDataA_IncludePomeriggio; }

    int32_t TotaleGiorni() const override;
    // Always valid (unset dates give 0 days).
    TPeriodoDiOsservazione_Risolvi_Result Risolvi() const override;
    TPeriodoDiOsservazione_Risolvi_Result RisolviSenzaModifiche() const override;
    // The first day with its morning flag; its afternoon only when the span is that one day.
    bool RisolviSingoloGiorno(TDateTime& a_data, bool& a_includeMattina, bool& a_includePomeriggio) const override;
    std::unique_ptr<TPeriodoDiOsservazione> DeepClone() const override;
    void DeepCopyFrom(const TPeriodoDiOsservazione* a_source) override;
    bool UgualeA(const TPeriodoDiOsservazione* a_periodo) const override;

private:
    TDateTime FDataDa = 0;
    bool FDataDa_IncludeMattina = true;
    TDateTime FDataA = 0;
    bool FDataA_IncludePomeriggio = true;
};

struct TPeriodoDiOsservazione_CompareHelper {
    TPeriodoDiOsservazione_CompareHelper() = delete;
    // Both resolve validly, start on the same day and count the same days (half days do not
    // matter); false when either is null.
    [[nodiscard]] static bool IsEqual_StartDate_GG(const TPeriodoDiOsservazione* a_periodoA,
                                                   const TPeriodoDiOsservazione* a_periodoB);
};
