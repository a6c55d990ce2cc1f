/*
 * Captures which booking a no-show would concern, then decides what the quick action really does.
 * CaptureData runs in two stages, first the observed period and then the selected booking, and
 * each stage ends early with an object that carries the error text. On success the factory moves
 * its own copy of the booking into the result, together with the spots, total days and last-day
 * flag. CanSetNoShowFast later reads that object through the interface and picks no-show,
 * departure or nothing, using today's date as well.
 */
#include "Modelli/Spiaggia/SetNoShowCapturedData_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace SetNoShowCapturedData_Unit_detail {

QString VeroFalso(bool a_v) { return a_v ? u"True"_s : u"False"_s; }

}  // namespace SetNoShowCapturedData_Unit_detail


// Gives each capture a new id of its own and derives the spot count from the list, so count and
// list agree.
TSetNoShowCapturedData::TSetNoShowCapturedData(bool AErrorExists, const QString& AErrorMessage, TDateTime AObservedDate,
                                               bool AObservedDateMorning, bool AObservedDateAfternoon,
                                               std::unique_ptr<TPrenotazione> ABooking, const QStringList& ABookingSpotsIDs,
                                               int32_t ABookingTotalDays, bool ABookingIsLastDay)
    : FID(TQBX_GUIDHelper::NewGUID_AsString()),
      FErrorExists(AErrorExists),
      FErrorMessage(AErrorMessage),
      FObservedDate(AObservedDate),
      FObservedDateMorning(AObservedDateMorning),
      FObservedDateAfternoon(AObservedDateAfternoon),
      FBooking(std::move(ABooking)),
      FBookingSpotsCount(int32_t(ABookingSpotsIDs.size())),
      FBookingSpotsIDs(ABookingSpotsIDs),
      FBookingTotalDays(ABookingTotalDays),
      FBookingIsLastDay(ABookingIsLastDay) {
    // Reads the member, since the parameter was emptied by the move. For an error object there is
    // no booking and id, code and guest name stay empty.
    if (FBooking) {
        FBookingID = FBooking->Id;
        FBookingCode = FBooking->Codice;
        FGuestName = FBooking->OspiteNome;
    }
}

// Defined here, where TPrenotazione is a complete type: the unique_ptr member needs that to delete
// the booking.
TSetNoShowCapturedData::~TSetNoShowCapturedData() = default;

bool TSetNoShowCapturedData::CanExecuteSetNoShow() const {
    // An error object fails at once. The booking must also hold at least one spot on the observed
    // day and last at least one day.
    return !FErrorExists && FObservedDate > 0 && FBooking && FBookingSpotsCount > 0 && FBookingTotalDays > 0;
}

// ---------------------------------------------------------------------------------------------

TSetNoShowCapturedDataFactory::TSetNoShowCapturedDataFactory() = default;
TSetNoShowCapturedDataFactory::~TSetNoShowCapturedDataFactory() = default;

// The factory can be used for several captures, and this keeps an error or booking of the previous
// one from leaking into the next.
void TSetNoShowCapturedDataFactory::Reset() {
    FErrorExists = false;
    FErrorMessage.clear();
    FObservedDate = 0;
    FObservedDateMorning = false;
    FObservedDateAfternoon = false;
    FBooking.reset();
    FBookingSpotsIDs.clear();
    FBookingIsLastDay = false;
    FBookingTotalDays = 0;
}

std::unique_ptr<TPrenotazione> TSetNoShowCapturedDataFactory::CercaPrenotazione_Copia(const QString& a_id) {
    if (auto b = GetBookingCacheInRAM().GetCopy_by_IdString(a_id)) return b;
    return TBeachView_SharedState::Instance()->GetBooking_Copy(a_id);
}

QStringList TSetNoShowCapturedDataFactory::SpotIdsNelGiorno(const TPrenotazione& a_booking, TDateTime a_giorno) {
    QStringList ids;
    // The same day serves as start and end of the range. Ids are not made unique, so a spot with
    // two live slots on that day appears, and is counted, twice.
    for (const TPosizioneSullaSpiaggia* p : a_booking.SelectSlots_byDateRange(QString(), a_giorno, a_giorno, false)) {
        if (p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata || p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa)
            continue;
        ids << p->CellaId;
    }
    return ids;
}

// Needs FObservedDate, so CaptureData settles the period before it tests a booking. Of the booking
// states, the three named here pass, and the booking must still hold a spot on that day.
bool TSetNoShowCapturedDataFactory::Compatibile(const TPrenotazione& a_booking) const {
    const TPOTipo_Enum s = a_booking.Stato();
    if (s != TPOTipo_Enum::POTipo_Prenotazione && s != TPOTipo_Enum::POTipo_Occupazione &&
        s != TPOTipo_Enum::POTipo_Prenotazione_InAttesa)
        return false;
    return !SpotIdsNelGiorno(a_booking, FObservedDate).isEmpty();
}

std::shared_ptr<const ISetNoShowCapturedData> TSetNoShowCapturedDataFactory::CaptureData(
    const TPeriodoDiOsservazione* AObservationPeriod, const TStatoPO_PiuCelle_UnGiorno* ASelectedSpotsState) {
    // From here the fields serve as working storage: errore records a failure in them, and the
    // checks after each stage turn it into the returned object.
    Reset();
    auto errore = [this](const QString& a_testo) {
        FErrorExists = true;
        FErrorMessage = a_testo;
    };
    // The period: one whole day.
    if (!AObservationPeriod) {
        errore(u"Il parametro Data è assente."_s);
    } else if (AObservationPeriod->Kind() != TPeriodoDiOsservazione_Tipo_Enum::PeriodoDiOsservazione_Tipo_GiornoOPorzione) {
        errore(u"Questa procedura può essere utilizzata quando si osserva un singolo giorno."_s);
    } else {
        const TPeriodoDiOsservazione_Risolvi_Result r = AObservationPeriod->Risolvi();
        if (!r.Valido) {
            // The zero tests matter because two missing dates would equal each other and pass as
            // one day. A period from 16 to 17 August fails on the last comparison.
            errore(u"Il periodo di osservazione non è valido."_s);
        } else if (r.NumeroDiGG_Intero != 1 || DateOf(r.DataOraDa) == 0 || DateOf(r.DataOraA) == 0 ||
                   DateOf(r.DataOraDa) != DateOf(r.DataOraA)) {
            errore(u"La procedura è abilitata solo quando il periodo di osservazione è 1 giorno."_s);
        } else {
            FObservedDate = DateOf(r.DataOraDa);
            // The half-day flags are carried along as they come and play no part in the checks
            // here or in the choice of action.
            FObservedDateMorning = r.DataDaIncludeMattina;
            FObservedDateAfternoon = r.DataAIncludePomeriggio;
        }
    }
    if (FErrorExists)
        return std::make_shared<TSetNoShowCapturedData>(true, FErrorMessage, 0, false, false, nullptr, QStringList(), 0, false);

    // The booking.
    if (!ASelectedSpotsState) {
        errore(u"Parametro assente: Informazioni sui posti selezionati."_s);
    } else {
        const QStringList ids = ASelectedSpotsState->GetPOIds();
        if (ids.isEmpty()) {
            errore(u"Nessuna prenotazione selezionata."_s);
        } else if (ids.size() == 1) {
            // With a single id, a booking not found and one that is not compatible get different
            // messages.
            auto b = CercaPrenotazione_Copia(ids.front());
            if (!b) errore(u"Prenotazione selezionata non trovata!."_s);
            else if (!Compatibile(*b)) errore(u"Prenotazione selezionata non è compatibile."_s);
            else FBooking = std::move(b);
        } else {
            // With several ids, those not found or not compatible are dropped silently. Of three
            // ids, one unknown and one without a spot that day, the third is taken; if two remain,
            // the user is asked to select just one.
            std::vector<std::unique_ptr<TPrenotazione>> compatibili;
            for (const QString& id : ids)
                if (auto b = CercaPrenotazione_Copia(id); b && Compatibile(*b)) compatibili.push_back(std::move(b));
            if (compatibili.empty()) errore(u"Nessuna prenotazione selezionata è compatibile."_s);
            else if (compatibili.size() > 1) errore(u"Selezionare una sola prenotazione."_s);
            else FBooking = std::move(compatibili.front());
        }
    }
    // Unlike a period error, which returns date 0, a booking error keeps the observed date and its
    // half-day flags in the result.
    if (FErrorExists)
        return std::make_shared<TSetNoShowCapturedData>(true, FErrorMessage, FObservedDate, FObservedDateMorning,
                                                        FObservedDateAfternoon, nullptr, QStringList(), 0, false);
    // No error at this point means FBooking is set. All three values are worked out before the
    // booking is moved into the result, after which the factory no longer holds it.
    FBookingSpotsIDs = SpotIdsNelGiorno(*FBooking, FObservedDate);
    FBookingTotalDays = FBooking->DeterminaNumeroDiGiorniPrenotati();
    // Compares days without the time: a booking that ends on 20 August at 18:00 is on its last day
    // for all of 20 August.
    FBookingIsLastDay = DateOf(FObservedDate) == DateOf(FBooking->DataOraA());
    return std::make_shared<TSetNoShowCapturedData>(false, QString(), FObservedDate, FObservedDateMorning,
                                                    FObservedDateAfternoon, std::move(FBooking), FBookingSpotsIDs,
                                                    FBookingTotalDays, FBookingIsLastDay);
}

// ---------------------------------------------------------------------------------------------

bool TSetNoShowCapturedDataHelper::CanSetNoShowFast(const ISetNoShowCapturedData* LNoShowData,
                                                    TFastSetNoShowActualAction& AAction, QString& AMessageText) {
    AMessageText.clear();
    QString ospite = u"Nome ospite non specificato"_s;
    // A name made only of spaces counts as missing and leaves the default text in the messages.
    if (LNoShowData && !LNoShowData->GetGuestName().trimmed().isEmpty()) ospite = LNoShowData->GetGuestName().trimmed();
    if (!LNoShowData) {
        AAction = TFastSetNoShowActualAction::fsns_No;
        AMessageText = u"La procedura No-Show non può essere eseguita perché i dati sono assenti."_s;
        return false;
    }
    const ISetNoShowCapturedData& d = *LNoShowData;
    // Repeats part of the object's own check through the interface, so it holds for other
    // implementations too, and adds the booking id, which CanExecuteSetNoShow of the class above
    // does not test.
    if (!d.CanExecuteSetNoShow() || d.GetObservedDate() == 0 || d.GetBookingID().isEmpty() || d.GetBookingSpotsCount() < 1 ||
        d.GetBookingTotalDays() < 1) {
        AAction = TFastSetNoShowActualAction::fsns_No;
        AMessageText = u"La procedura No-Show non può essere eseguita.\n\nInformazioni per il supporto tecnico:\n"_s +
                       u"  Può eseguire no-show: "_s + SetNoShowCapturedData_Unit_detail::VeroFalso(d.CanExecuteSetNoShow()) + u";\n"_s +
                       u"  Data: "_s + DateToStr(d.GetObservedDate()) + u";\n"_s +
                       u"  Posti occupati nella data: "_s + QString::number(d.GetBookingSpotsCount()) + u";\n"_s +
                       u"  Ospite: \""_s + d.GetGuestName() + u"\";\n"_s +
                       u"  Totale giorni: "_s + QString::number(d.GetBookingTotalDays()) + u";\n"_s +
                       u"  La data è l'ultimo giorno: "_s + SetNoShowCapturedData_Unit_detail::VeroFalso(d.GetBookingIsLastDay()) + u"."_s;
        return false;
    }
    // Tested before the last-day case because the only day of such a booking is also its last. It
    // becomes a departure whatever today's date is.
    if (d.GetBookingTotalDays() == 1) {
        AAction = TFastSetNoShowActualAction::fsns_CheckOut_SingleDay;
        AMessageText = u"In luogo del No-Show, verrà impostato Partenza perché si tratta di una prenotazione giornaliera.\nOspite: "_s +
                       ospite + u"."_s;
        return true;
    }
    // Departure on the last day applies only while that day is today. For a booking from 16 to 20
    // August with the 20th observed, the answer is departure on the 20th but no-show on the 21st,
    // so one captured object can give different answers as the clock moves on.
    if (d.GetBookingIsLastDay() && DateOf(TClock::Now()) == DateOf(d.GetObservedDate())) {
        AAction = TFastSetNoShowActualAction::fsns_CheckOut_LastDay;
        AMessageText = u"In luogo del No-Show, verrà impostato Partenza perché il giorno osservato ("_s +
                       DateToStr(d.GetObservedDate()) + u") è l'ultimo giorno della prenotazione.\nOspite: "_s + ospite + u"."_s;
        return true;
    }
    // What is left is a booking of several days, observed before its last day or on a last day
    // that is not today.
    AAction = TFastSetNoShowActualAction::fsns_NoShow;
    AMessageText = u"Il giorno osservato ("_s + DateToStr(d.GetObservedDate()) + u") verrà impostato No-Show.\nOspite: "_s +
                   ospite + u"."_s;
    return true;
}
