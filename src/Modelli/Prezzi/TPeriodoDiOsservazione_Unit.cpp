/*
 * Turns a period, stored either as one day with a portion or as a from/to pair with half-day
 * flags, into concrete start and end times and a number of days. Risolvi does this in both
 * subclasses, and the validity check, the display text and the start-date comparison work from its
 * result. Portions tied to today or to the seasons are worked out at each call, so one unchanged
 * object can resolve differently on another day. Where only the day matters, dates are cut to
 * their whole part before they are compared.
 */
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using TPeriodoDiOsservazione_H = TCalvexa_Date_Helper;

int64_t TPeriodoDiOsservazione_WholeDay(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

}  // namespace

// -------------------------------------------------------------------------------------------------
// TPeriodoDiOsservazione_Risolvi_Result

void TPeriodoDiOsservazione_Risolvi_Result::Clear() { *this = TPeriodoDiOsservazione_Risolvi_Result(); }

bool TPeriodoDiOsservazione_Risolvi_Result::Oggi_o_porzione() const {
    // The portion is not tested, so a morning or an afternoon of today also gives true, while a
    // seven-day period starting today gives false through its count. The clock is read at the
    // call, so a result kept past midnight changes its answer.
    return Valido && NumeroDiGG_Intero == 1 && TPeriodoDiOsservazione_WholeDay(DataOraDa) == TPeriodoDiOsservazione_WholeDay(TClock::Today());
}

// -------------------------------------------------------------------------------------------------
// TPeriodoDiOsservazione

TPeriodoDiOsservazione::~TPeriodoDiOsservazione() = default;

// A seasonal portion for which no season is found gives false. A portion value unknown to Risolvi
// throws instead, and the exception passes through here.
bool TPeriodoDiOsservazione::IsValid() const { return Risolvi().Valido; }

bool TPeriodoDiOsservazione::IsPorzioneDiGiorno() const {
    const TPeriodoDiOsservazione_Risolvi_Result r = Risolvi();
    // A from/to period reports TuttoIlGiorno from Risolvi, so it gives false here whatever its
    // half-day flags are. The count rules out the longer portions, such as the seven-day one.
    return r.Valido && r.NumeroDiGG_Intero == 1 && r.Porzione != TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
}

QString TPeriodoDiOsservazione::ToDisplayText_ShareSheet() const {
    const TPeriodoDiOsservazione_Risolvi_Result r = Risolvi();
    if (!r.Valido) return u"Date non valide!"_s;
    const int64_t da = TPeriodoDiOsservazione_WholeDay(r.DataOraDa);
    const int64_t a = TPeriodoDiOsservazione_WholeDay(r.DataOraA);
    // Over several days only the two dates are shown; the half-day flags do not reach the text.
    if (da != a) return u"Da "_s + DateToStr(TDateTime(da)) + u" a "_s + DateToStr(TDateTime(a));
    QString text = DateToStr(TDateTime(da));
    // A suffix is added only when exactly one half of the day is covered. With both flags set, or
    // both clear, the date stands alone.
    if (r.DataDaIncludeMattina && !r.DataAIncludePomeriggio)
        text += u" mattina"_s;
    else if (r.DataAIncludePomeriggio && !r.DataDaIncludeMattina)
        text += u" pomeriggio"_s;
    return text;
}

// -------------------------------------------------------------------------------------------------
// TPeriodoDiOsservazione_SingoloGiorno

TPeriodoDiOsservazione_SingoloGiorno::TPeriodoDiOsservazione_SingoloGiorno(TDateTime a_data,
                                                                           TSingoloGiorno_Porzione_Enum a_porzione)
    : TPeriodoDiOsservazione(TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione),
      FData(a_data),
      FPorzione(a_porzione) {}

TPeriodoDiOsservazione_SingoloGiorno::TPeriodoDiOsservazione_SingoloGiorno(TDateTime a_data, bool a_includeMattina,
                                                                           bool a_includePomeriggio)
    : TPeriodoDiOsservazione(TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione),
      FData(a_data) {
    // The test for both flags must come first, or a full day would be taken for a morning. With
    // neither flag there is no portion to store, so the constructor throws and no object comes
    // into being.
    if (a_includeMattina && a_includePomeriggio)
        FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    else if (a_includeMattina)
        FPorzione = TSingoloGiorno_Porzione_Enum::SoloMattina;
    else if (a_includePomeriggio)
        FPorzione = TSingoloGiorno_Porzione_Enum::SoloPomeriggio;
    else
        throw Exception(ErrorMessageText());
}

TPeriodoDiOsservazione_SingoloGiorno::~TPeriodoDiOsservazione_SingoloGiorno() = default;

// Looks at the stored portion alone, without resolving it, so neither the clock nor the seasons
// are read.
bool TPeriodoDiOsservazione_SingoloGiorno::IncludeMattina() const {
    return FPorzione == TSingoloGiorno_Porzione_Enum::SoloMattina ||
           FPorzione == TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
}

bool TPeriodoDiOsservazione_SingoloGiorno::IncludePomeriggio() const {
    return FPorzione == TSingoloGiorno_Porzione_Enum::SoloPomeriggio ||
           FPorzione == TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
}

void TPeriodoDiOsservazione_SingoloGiorno::RisolviSingoloGiorno_ComePorzione(
    TDateTime& a_data, TSingoloGiorno_Porzione_Enum& a_permanenza) const {
    // The time is cut off, so the caller gets midnight of the stored day; the portion next to it
    // is handed over as stored.
    a_data = TDateTime(TPeriodoDiOsservazione_WholeDay(FData));
    a_permanenza = FPorzione;
}

// A date whose whole part is zero or negative counts as not set: 0.75 gives 0, 45000.25 gives 1.
int32_t TPeriodoDiOsservazione_SingoloGiorno::TotaleGiorni() const { return TPeriodoDiOsservazione_WholeDay(FData) > 0 ? 1 : 0; }

TPeriodoDiOsservazione_Risolvi_Result TPeriodoDiOsservazione_SingoloGiorno::Risolvi() const {
    TPeriodoDiOsservazione_Risolvi_Result r;
    // These are the values for a single day. The cases below change only what differs, such as the
    // count for seven days, or the whole result when no season is found.
    r.Valido = true;
    r.NumeroDiGG_Intero = 1;
    r.Porzione = FPorzione;
    switch (FPorzione) {
        case TSingoloGiorno_Porzione_Enum::SoloMattina:
            // The helper decides where the morning ends and the afternoon begins. The from/to
            // class uses the same helper calls, so both kinds of period split a day at the same
            // times.
            r.DataOraDa = TPeriodoDiOsservazione_H::RecordTime_APartireDa_Mezzanotte(FData);
            r.DataOraA = TPeriodoDiOsservazione_H::RecordTime_FinoA_Mattina(FData);
            r.DataDaIncludeMattina = true;
            r.DataAIncludePomeriggio = false;
            return r;
        case TSingoloGiorno_Porzione_Enum::SoloPomeriggio:
            r.DataOraDa = TPeriodoDiOsservazione_H::RecordTime_APartireDa_Pomeriggio(FData);
            r.DataOraA = TPeriodoDiOsservazione_H::RecordTime_FinoA_Mezzanotte(FData);
            r.DataDaIncludeMattina = false;
            r.DataAIncludePomeriggio = true;
            return r;
        case TSingoloGiorno_Porzione_Enum::TuttoIlGiorno:
            r.DataOraDa = TPeriodoDiOsservazione_H::RecordTime_APartireDa_Mezzanotte(FData);
            r.DataOraA = TPeriodoDiOsservazione_H::RecordTime_FinoA_Mezzanotte(FData);
            r.DataDaIncludeMattina = true;
            r.DataAIncludePomeriggio = true;
            return r;
        case TSingoloGiorno_Porzione_Enum::Oggi: {
            // The stored date is ignored here. The clock is read once for both ends, so they
            // belong to the same day even if midnight passes during the call.
            const TDateTime today = TClock::Today();
            r.DataOraDa = TPeriodoDiOsservazione_H::RecordTime_APartireDa_Mezzanotte(today);
            r.DataOraA = TPeriodoDiOsservazione_H::RecordTime_FinoA_Mezzanotte(today);
            r.DataDaIncludeMattina = true;
            r.DataAIncludePomeriggio = true;
            return r;
        }
        case TSingoloGiorno_Porzione_Enum::Settimanale: {
            const TDateTime today = TClock::Today();
            r.NumeroDiGG_Intero = 7;
            r.DataOraDa = TPeriodoDiOsservazione_H::RecordTime_APartireDa_Mezzanotte(today);
            // Today is the first of the seven days, so the last is today plus 6: starting on 10
            // June the period ends on 16 June. Adding 7 would cover eight days and contradict the
            // count.
            r.DataOraA = TPeriodoDiOsservazione_H::RecordTime_FinoA_Mezzanotte(DateTimeCore::IncDay(today, 6));
            r.DataDaIncludeMattina = true;
            r.DataAIncludePomeriggio = true;
            return r;
        }
        case TSingoloGiorno_Porzione_Enum::Stagionale: {
            TDateTime start = 0;
            TDateTime end = 0;
            // The local shared_ptr keeps the seasons alive until the search below is done.
            const std::shared_ptr<const TStagioni> seasons = TStagioniApplicazione::Get();
            if (!seasons || !seasons->FindMinMax_InTuttiIGruppi(true, start, end)) {
                // No season of this year: not a period, and no days that a caller could count.
                r.Clear();
                // Clear has put every field back to its default, the portion included. It is set
                // again so that the caller can still tell which kind of period failed to resolve.
                r.Porzione = FPorzione;
                return r;
            }
            // The start and end found by the search are treated as one unbroken stretch, and the
            // count is taken from the same two dates as the times below.
            r.NumeroDiGG_Intero = TPeriodoDiOsservazione_H::NumeroDiGiorniDiPermanenza(start, end);
            r.DataOraDa = TPeriodoDiOsservazione_H::RecordTime_APartireDa_Mezzanotte(start);
            r.DataOraA = TPeriodoDiOsservazione_H::RecordTime_FinoA_Mezzanotte(end);
            r.DataDaIncludeMattina = true;
            r.DataAIncludePomeriggio = true;
            return r;
        }
    }
    // Every case above returns, so this is reached only by a value outside the named portions, for
    // instance one cast from a number. A new portion needs its own case, or it ends here.
    throw Exception(ErrorMessageText());
}

// Both ends keep the stored date with its time of day, and the count is 1 for whatever portion is
// stored. Neither the clock nor the seasons are read, so the result depends on the fields alone.
TPeriodoDiOsservazione_Risolvi_Result TPeriodoDiOsservazione_SingoloGiorno::RisolviSenzaModifiche() const {
    TPeriodoDiOsservazione_Risolvi_Result r;
    r.Valido = true;
    r.NumeroDiGG_Intero = 1;
    r.Porzione = FPorzione;
    r.DataOraDa = FData;
    r.DataOraA = FData;
    r.DataDaIncludeMattina = IncludeMattina();
    r.DataAIncludePomeriggio = IncludePomeriggio();
    return r;
}

bool TPeriodoDiOsservazione_SingoloGiorno::RisolviSingoloGiorno(TDateTime& a_data, bool& a_includeMattina,
                                                                bool& a_includePomeriggio) const {
    a_data = TDateTime(TPeriodoDiOsservazione_WholeDay(FData));
    a_includeMattina = IncludeMattina();
    a_includePomeriggio = FPorzione != TSingoloGiorno_Porzione_Enum::SoloMattina;
    return true;
}

std::unique_ptr<TPeriodoDiOsservazione> TPeriodoDiOsservazione_SingoloGiorno::DeepClone() const {
    // The constructor that takes a portion is needed here, because two flags cannot express Oggi,
    // Settimanale or Stagionale. A clone of such a period stays relative and resolves against the
    // day on which it is asked.
    return std::make_unique<TPeriodoDiOsservazione_SingoloGiorno>(FData, FPorzione);
}

void TPeriodoDiOsservazione_SingoloGiorno::DeepCopyFrom(const TPeriodoDiOsservazione* a_source) {
    // The cast gives null both for a null source and for a period of the other class, so both end
    // in the exception. It is thrown before any assignment, which leaves the target as it was.
    const auto* source = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_source);
    if (!source) throw Exception(ErrorMessageText());
    FKind = source->FKind;
    FData = source->FData;
    FPorzione = source->FPorzione;
}

bool TPeriodoDiOsservazione_SingoloGiorno::UgualeA(const TPeriodoDiOsservazione* a_periodo) const {
    const auto* other = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_periodo);
    // The stored fields are compared, not the resolved period: 45000 and 45000.5 differ although
    // they fall on the same day, and Oggi differs from TuttoIlGiorno even when the stored date is
    // today.
    return other && other->FData == FData && other->FPorzione == FPorzione;
}

// -------------------------------------------------------------------------------------------------
// TPeriodoDiOsservazione_PiuGiorni

TPeriodoDiOsservazione_PiuGiorni::TPeriodoDiOsservazione_PiuGiorni(TDateTime a_dataDa, bool a_dataDa_IncludeMattina,
                                                                   TDateTime a_dataA, bool a_dataA_IncludePomeriggio)
    : TPeriodoDiOsservazione(TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_PeriodoDaA),
      FDataDa(a_dataDa),
      FDataDa_IncludeMattina(a_dataDa_IncludeMattina),
      FDataA(a_dataA),
      FDataA_IncludePomeriggio(a_dataA_IncludePomeriggio) {}

TPeriodoDiOsservazione_PiuGiorni::~TPeriodoDiOsservazione_PiuGiorni() = default;

int32_t TPeriodoDiOsservazione_PiuGiorni::TotaleGiorni() const {
    // Uses the same helper and the same dates as Risolvi, so this total agrees with
    // NumeroDiGG_Intero there.
    return TPeriodoDiOsservazione_H::NumeroDiGiorniDiPermanenza(FDataDa, FDataA);
}

TPeriodoDiOsservazione_Risolvi_Result TPeriodoDiOsservazione_PiuGiorni::Risolvi() const {
    TPeriodoDiOsservazione_Risolvi_Result r;
    r.Valido = true;
    // The count comes from the dates alone. From 3 to 5 June it is the same whether the period
    // starts in the morning or the afternoon, so callers that care about half days must look at
    // the flags.
    r.NumeroDiGG_Intero = TPeriodoDiOsservazione_H::NumeroDiGiorniDiPermanenza(FDataDa, FDataA);
    r.Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    // With both flags false, a period from 3 to 5 June starts in the afternoon of the 3rd and ends
    // with the morning of the 5th; with both true it covers the three days in full.
    r.DataOraDa = FDataDa_IncludeMattina ? TPeriodoDiOsservazione_H::RecordTime_APartireDa_Mezzanotte(FDataDa)
                                         : TPeriodoDiOsservazione_H::RecordTime_APartireDa_Pomeriggio(FDataDa);
    r.DataOraA =
        FDataA_IncludePomeriggio ? TPeriodoDiOsservazione_H::RecordTime_FinoA_Mezzanotte(FDataA) : TPeriodoDiOsservazione_H::RecordTime_FinoA_Mattina(FDataA);
    r.DataDaIncludeMattina = FDataDa_IncludeMattina;
    r.DataAIncludePomeriggio = FDataA_IncludePomeriggio;
    return r;
}

TPeriodoDiOsservazione_Risolvi_Result TPeriodoDiOsservazione_PiuGiorni::RisolviSenzaModifiche() const {
    TPeriodoDiOsservazione_Risolvi_Result r;
    r.Valido = true;
    r.NumeroDiGG_Intero = TPeriodoDiOsservazione_H::NumeroDiGiorniDiPermanenza(FDataDa, FDataA);
    r.Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    // Unlike Risolvi, the ends keep the dates and times as they were given, not moved to the
    // bounds of the half days. The flags are then the only sign of which halves are included.
    r.DataOraDa = FDataDa;
    r.DataOraA = FDataA;
    r.DataDaIncludeMattina = FDataDa_IncludeMattina;
    r.DataAIncludePomeriggio = FDataA_IncludePomeriggio;
    return r;
}

bool TPeriodoDiOsservazione_PiuGiorni::RisolviSingoloGiorno(TDateTime& a_data, bool& a_includeMattina,
                                                            bool& a_includePomeriggio) const {
    const TPeriodoDiOsservazione_Risolvi_Result r = Risolvi();
    // Only the day on which the period starts is handed back; a caller that needs the whole range
    // has to use Risolvi.
    a_data = TDateTime(TPeriodoDiOsservazione_WholeDay(r.DataOraDa));
    a_includeMattina = r.DataDaIncludeMattina;
    a_includePomeriggio = TPeriodoDiOsservazione_WholeDay(r.DataOraDa) == TPeriodoDiOsservazione_WholeDay(r.DataOraA) ? r.DataAIncludePomeriggio : false;
    return r.Valido;
}

std::unique_ptr<TPeriodoDiOsservazione> TPeriodoDiOsservazione_PiuGiorni::DeepClone() const {
    return std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(FDataDa, FDataDa_IncludeMattina, FDataA,
                                                              FDataA_IncludePomeriggio);
}

void TPeriodoDiOsservazione_PiuGiorni::DeepCopyFrom(const TPeriodoDiOsservazione* a_source) {
    const auto* source = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_source);
    // A null source or a single-day period is refused before any field changes, so a failed copy
    // leaves this period intact.
    if (!source) throw Exception(ErrorMessageText());
    FKind = source->FKind;
    FDataDa = source->FDataDa;
    FDataDa_IncludeMattina = source->FDataDa_IncludeMattina;
    FDataA = source->FDataA;
    FDataA_IncludePomeriggio = source->FDataA_IncludePomeriggio;
}

bool TPeriodoDiOsservazione_PiuGiorni::UgualeA(const TPeriodoDiOsservazione* a_periodo) const {
    const auto* other = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_periodo);
    // All four stored values must match, times of day included. Two periods that resolve to the
    // same bounds can therefore still be unequal here.
    return other && other->FDataDa == FDataDa && other->FDataA == FDataA &&
           other->FDataDa_IncludeMattina == FDataDa_IncludeMattina &&
           other->FDataA_IncludePomeriggio == FDataA_IncludePomeriggio;
}

// -------------------------------------------------------------------------------------------------
// TPeriodoDiOsservazione_CompareHelper

bool TPeriodoDiOsservazione_CompareHelper::IsEqual_StartDate_GG(const TPeriodoDiOsservazione* a_periodoA,
                                                                const TPeriodoDiOsservazione* a_periodoB) {
    // Two null periods do not count as equal either.
    if (!a_periodoA || !a_periodoB) return false;
    const TPeriodoDiOsservazione_Risolvi_Result a = a_periodoA->Risolvi();
    const TPeriodoDiOsservazione_Risolvi_Result b = a_periodoB->Risolvi();
    // Two periods that cannot be resolved are not equal, so a seasonal period without a season
    // does not even match itself.
    if (!a.Valido || !b.Valido) return false;
    // Start day and number of days decide; portions and half-day flags are left out. The morning
    // and the afternoon of 3 June are therefore equal here, and on 10 June Oggi equals the full
    // day of 10 June.
    return TPeriodoDiOsservazione_WholeDay(a.DataOraDa) == TPeriodoDiOsservazione_WholeDay(b.DataOraDa) && a.NumeroDiGG_Intero == b.NumeroDiGG_Intero;
}
