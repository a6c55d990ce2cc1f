#include "Modelli/Prenotazione/IBookingEquipmentRentedDates_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using DateTimeCore::DateOf;

TBookingEquipmentRentedDates::TBookingEquipmentRentedDates(bool a_startNull, bool a_endNull, TDateTime a_bookingStart,
                                                           TDateTime a_bookingEnd, TDateTime a_spotStart,
                                                           TDateTime a_spotEnd, TDateTime a_equipStart,
                                                           TDateTime a_equipEnd)
    : FBookingStartDate(a_bookingStart),
      FBookingEndDate(a_bookingEnd),
      FRentedSpotStartDate(a_spotStart),
      FRentedSpotEndDate(a_spotEnd),
      FRentedEquipmentStartDateNull(a_startNull),
      FRentedEquipmentEndDateNull(a_endNull),
      FRentedEquipmentStartDate(a_equipStart),
      FRentedEquipmentEndDate(a_equipEnd) {}

bool TBookingEquipmentRentedDates::IsRentedEquipmentDatesNull() const {
    return FRentedEquipmentStartDateNull && FRentedEquipmentEndDateNull;
}

int32_t TBookingEquipmentRentedDates::GetRentedEquipmentDays() const {
    if (FRentedEquipmentStartDate > 0 && FRentedEquipmentEndDate > 0)
        return int32_t(std::abs(std::trunc(FRentedEquipmentEndDate) - std::trunc(FRentedEquipmentStartDate))) + 1;
    return -1;
}

bool TBookingEquipmentRentedDates::IsRentedEquipmentDatesTiedToSpot() const {
    if (IsRentedEquipmentDatesNull()) return true;
    return FRentedEquipmentStartDate > 0 && FRentedEquipmentEndDate > 0 &&
           FRentedEquipmentStartDate == FRentedSpotStartDate && FRentedEquipmentEndDate == FRentedSpotEndDate;
}

bool TBookingEquipmentRentedDates::IsRentedEquipmentDatesTiedToBooking() const {
    return FRentedEquipmentStartDate > 0 && FRentedEquipmentEndDate > 0 &&
           FRentedEquipmentStartDate == FBookingStartDate && FRentedEquipmentEndDate == FBookingEndDate;
}

TDateTime TBookingEquipmentRentedDatesHelper::BookingEndDay(const TPrenotazione* a_booking) {
    switch (a_booking->Stato()) {
        case TPOTipo_Enum::POTipo_NON_SPECIFICATO:
        case TPOTipo_Enum::POTipo_Prenotazione:
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa:
            return DateOf(a_booking->DataOraA());
        case TPOTipo_Enum::POTipo_Occupazione:
        case TPOTipo_Enum::POTipo_Prenotazione_Annullata:
        case TPOTipo_Enum::POTipo_Occupazione_Terminata:
            return DateOf(a_booking->ConclusoDataOra) > 0 ? DateOf(a_booking->ConclusoDataOra)
                                                          : DateOf(a_booking->DataOraA());
    }
    throw Exception(Format(QStringLiteral("BookingState %d not implemented."), {int(a_booking->Stato())}));
}

std::shared_ptr<IBookingEquipmentRentedDates> TBookingEquipmentRentedDatesHelper::GetEquipmentRentedDates(
    const TPrenotazione* a_booking, const TPosizioneSullaSpiaggia* a_spot, const TPrenotazione_Risorsa* a_resource) const {
    TDateTime bookingStart = 0, bookingEnd = 0;
    if (a_booking) {
        bookingStart = DateOf(a_booking->DataOraDa());
        bookingEnd = BookingEndDay(a_booking);
    }
    TDateTime spotStart = 0, spotEnd = 0;
    if (a_spot) {
        spotStart = DateOf(a_spot->DataDa);
        if (spotStart == 0) spotStart = bookingStart;
        spotEnd = DateOf(a_spot->DataA);
        if (spotEnd == 0) spotEnd = bookingEnd;
        const bool eliminato = a_spot->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata ||
                               a_spot->DeleteReason != TBooking_Spot_DeleteReason::bsdr_NotSpecified;
        const TDateTime cancellato = DateOf(a_spot->DeletedDate);
        if (eliminato && a_spot->DeletedDate > 0 && cancellato >= spotStart) spotEnd = std::min(spotEnd, cancellato);
        if (spotEnd > bookingEnd) spotEnd = bookingEnd;
    }
    bool startNull = true, endNull = true;
    TDateTime equipStart = 0, equipEnd = 0;
    if (a_resource) {
        equipStart = DateOf(a_resource->DataDa());
        startNull = equipStart == 0;
        equipEnd = DateOf(a_resource->DataA());
        endNull = equipEnd == 0;
        if (equipStart == 0) equipStart = spotStart;
        if (equipEnd == 0) equipEnd = spotEnd;
        const TDateTime aggiunta = DateOf(a_resource->AggiuntaDT);
        if (equipStart == 0 && aggiunta > 0 && aggiunta >= spotStart && aggiunta <= spotEnd) equipStart = aggiunta;
        if (a_resource->RimossaDT > 0) {
            const TDateTime rimossa = DateOf(a_resource->RimossaDT);
            equipEnd = equipEnd == 0 ? rimossa : std::min(equipEnd, rimossa);
        }
    }
    return std::make_shared<TBookingEquipmentRentedDates>(startNull, endNull, bookingStart, bookingEnd, spotStart,
                                                          spotEnd, equipStart, equipEnd);
}

QString EquipmentRentedDates_ToText(const IBookingEquipmentRentedDates* a_dates, bool a_shortText) {
    if (!a_dates) return QString();
    if (a_dates->IsRentedEquipmentDatesTiedToBooking()) return QStringLiteral("Date vincolate alla prenotazione");
    if (a_dates->IsRentedEquipmentDatesTiedToSpot()) return QStringLiteral("Date vincolate al posto");
    const TDateTime da = a_dates->GetRentedEquipmentStartDate();
    const TDateTime a = a_dates->GetRentedEquipmentEndDate();
    const auto testo = [](TDateTime d) { return FormatDateTime(QStringLiteral("dd/mm/yy"), d); };
    if (da > 0 && a > 0) {
        const int32_t n = a_dates->GetRentedEquipmentDays();
        if (n == 1) return testo(da) + (a_shortText ? QStringLiteral("  (1 g)") : QStringLiteral("  (1 giorno)"));
        if (n > 1)
            return testo(da) + (a_shortText ? QStringLiteral("-") : QStringLiteral(" - ")) + testo(a) +
                   Format(a_shortText ? QStringLiteral("  (%d gg)") : QStringLiteral("  (%d giorni)"), {n});
        return QString();
    }
    if (da > 0) return testo(da) + (a_shortText ? QStringLiteral("-?") : QStringLiteral(" - ?"));
    if (a > 0) return (a_shortText ? QStringLiteral("?-") : QStringLiteral("? - ")) + testo(a);
    return QString();
}
