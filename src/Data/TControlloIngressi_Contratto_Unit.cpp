/*
 * Copies the entry contract of a customer into its own fields, describes it as text and decides
 * whether the customer may pass. The constructors clear the fields with Pulisci and then fill them
 * with Inizializza; the checks and texts read only those copies, so a later change to the customer
 * needs a new object. FContrattoModo steers everything: it selects which texts are built and
 * whether the entry count, the date interval or both are tested. Results that depend on the
 * present take it from TClock.
 */
#include "Data/TControlloIngressi_Contratto_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Data/TClienteLL_Unit.h"
#include "Data/TContrattoModoHelper_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace {

const QString kCrLf = u"\r\n"_s;

// A bound of the interval counts only when present with a day part above 0.
bool IsBound(const TNullableDateTimeRec& a_value) { return a_value.FHasValue && DateOf(a_value.FValue) > 0; }

// The combined mode Da_A_e_A_Scalare is listed here and in UsaIntervallo, so it gets both texts
// and both checks.
bool UsaNumeroDiIngressi(TContrattoModo_Enum a_modo) {
    return a_modo == TContrattoModo_Enum::ContrattoModo_A_Scalare ||
           a_modo == TContrattoModo_Enum::ContrattoModo_Da_A_e_A_Scalare;
}

bool UsaIntervallo(TContrattoModo_Enum a_modo) {
    return a_modo == TContrattoModo_Enum::ContrattoModo_Da_A ||
           a_modo == TContrattoModo_Enum::ContrattoModo_Da_A_e_A_Scalare;
}

}  // namespace

TControlloIngressi_Contratto::TControlloIngressi_Contratto(int32_t a_clienteId) {
    Pulisci();
    // An id not above 0 or without a record raises, so no contract object comes into being.
    Inizializza(TClienteLL::LeggiRecordClienteOrThrow(a_clienteId));
}

TControlloIngressi_Contratto::TControlloIngressi_Contratto(const ICliente_Ptr& a_cliente) {
    // Needed before Inizializza, which returns at once on a null customer; the object then stays
    // in the cleared state, whose mode refuses passage.
    Pulisci();
    Inizializza(a_cliente);
}

void TControlloIngressi_Contratto::Pulisci() {
    FCliente.reset();
    FIdCardCodice.clear();
    FContrattoModo = TContrattoModo_Enum::ContrattoModo_NON_SPECIFICATO;
    FAScalareUnita = 0;
    FNumPrevisti = 0;
    FNumConsentiti.SetNull();
    FNumNONConsentiti.SetNull();
    FDataDA.SetNull();
    FDataA.SetNull();
    FDataPrimo.SetNull();
    FDataUltimo.SetNull();
    FNumConsentiti.FName = u"NumConsentiti"_s;
    FNumNONConsentiti.FName = u"NumNONConsentiti"_s;
    FDataDA.FName = u"DataDA"_s;
    FDataA.FName = u"DataA"_s;
    FDataPrimo.FName = u"DataPrimo"_s;
    FDataUltimo.FName = u"DataUltimo"_s;
}

void TControlloIngressi_Contratto::Inizializza(const ICliente_Ptr& a_cliente) {
    if (!a_cliente) return;
    // Shares the customer object, while the values below are copies taken now.
    FCliente = a_cliente;
    FIdCardCodice = a_cliente->GetCodice();
    try {
        FContrattoModo = a_cliente->GetControlloIngressi_Modo();
    } catch (...) {
        // A mode that cannot be read becomes unspecified, which IlClientePuoPassare refuses.
        FContrattoModo = TContrattoModo_Enum::ContrattoModo_NON_SPECIFICATO;
    }
    FAScalareUnita = a_cliente->GetControlloIngressi_AScalareUnita().GetValueOrZero();
    const TNullableIntegerRec previsti = a_cliente->GetControlloIngressi_NumPrevisti();
    FNumPrevisti = previsti.GetValueOrZero();
    const TNullableIntegerRec consentiti = a_cliente->GetControlloIngressi_NumConsentiti();
    // An explicit count wins, even 0. With 10 planned, a count of 3 gives 3 and an absent one
    // gives 10; with both absent it stays null.
    if (consentiti.FHasValue)
        FNumConsentiti.SetValue(consentiti.FValue);
    else if (previsti.FHasValue)
        FNumConsentiti.SetValue(previsti.FValue);
    else
        FNumConsentiti.SetNull();
    FNumNONConsentiti.SetValue(a_cliente->GetControlloIngressi_NumNONConsentiti().GetValueOrZero());
    // The dates are set even when the customer holds 0 for them, so presence alone does not prove
    // a real bound; that is why IsBound also looks at the day part.
    FDataDA.SetValue(a_cliente->GetControlloIngressi_DataDA());
    FDataA.SetValue(a_cliente->GetControlloIngressi_DataA());
    FDataPrimo.SetValue(a_cliente->GetControlloIngressi_DataPrimo());
    FDataUltimo.SetValue(a_cliente->GetControlloIngressi_DataUltimo());
}

int32_t TControlloIngressi_Contratto::IngressiRimanenti() const {
    // Used for the text only; ControllaNumeroDiIngressi works out its own number.
    return FNumConsentiti.FHasValue ? FNumConsentiti.FValue : FNumPrevisti;
}

QString TControlloIngressi_Contratto::GetModoAsDisplayText() const {
    return TContrattoModo_Enum_Helper::ToDisplayText(FContrattoModo);
}

void TControlloIngressi_Contratto::NumeroDiIngressi_ToString(QString& a_sNumeroDiIngressi,
                                                             QString& a_sDataIngressi) const {
    // Both outputs are emptied first, so a mode without an entry count gives two empty strings
    // whatever the caller passed in.
    a_sNumeroDiIngressi.clear();
    a_sDataIngressi.clear();
    if (!UsaNumeroDiIngressi(FContrattoModo)) return;
    a_sNumeroDiIngressi =
        Format(u"Numero di ingressi previsti: %d, Ancora utilizzabili: %d"_s, {FNumPrevisti, IngressiRimanenti()});
    // Null dates become 0, which the helper reads as no entry, so in the counted modes this text
    // is not empty.
    a_sDataIngressi = TContrattoModo_Enum_Helper::FmtDataPrimoEUltimoIngresso(FDataPrimo.GetValueOrZero(),
                                                                              FDataUltimo.GetValueOrZero());
}

QString TControlloIngressi_Contratto::NumeroDiIngressi_ToString() const {
    QString numero, date;
    NumeroDiIngressi_ToString(numero, date);
    return date.isEmpty() ? numero : numero + kCrLf + date;
}

void TControlloIngressi_Contratto::IntervalloDiDate_ToString(QString& a_sDaA, QString& a_sRimangonoQuantiGG) const {
    a_sDaA.clear();
    a_sRimangonoQuantiGG.clear();
    if (!UsaIntervallo(FContrattoModo)) return;
    TNullableDateTimeRec fine = FDataA;
    // An end with hour and minute 0 is taken as a bare date and moved to 23:59 of that day, on a
    // local copy for the text only; FDataA keeps its value.
    if (fine.FHasValue && DateTimeCore::HourOf(fine.FValue) == 0 && DateTimeCore::MinuteOf(fine.FValue) == 0)
        fine.SetValue(DateOf(fine.FValue) + DateTimeCore::EncodeTime(23, 59, 0, 0));
    if (FDataDA.FHasValue && fine.FHasValue)
        a_sDaA = Format(u"Intervallo previsto Da %s a %s"_s, {DateToStr(FDataDA.FValue), DateToStr(fine.FValue)});
    else if (FDataDA.FHasValue)
        a_sDaA = Format(u"Intervallo previsto A partire dal %s"_s, {DateToStr(FDataDA.FValue)});
    else if (fine.FHasValue)
        a_sDaA = Format(u"Intervallo previsto Fino al %s"_s, {DateToStr(fine.FValue)});
    if (fine.FHasValue) {
        const TDateTime now = TClock::Now();
        // Whole days left: an end on day 45010 seen at noon of day 45008 gives 2, and at noon of
        // day 45010 still gives 0, not the ended text.
        a_sRimangonoQuantiGG =
            fine.FValue > now ? QString::number(DateTimeCore::DaysBetween(now, fine.FValue)) : u" - TERMINATA - "_s;
    }
}

QString TControlloIngressi_Contratto::IntervalloDiDate_ToString() const {
    QString daA, giorni;
    IntervalloDiDate_ToString(daA, giorni);
    // Without an end there is no remaining time, so only the first line is returned.
    return giorni.isEmpty() ? daA : Format(u"%s\r\nRimangono %s"_s, {daA, giorni});
}

QString TControlloIngressi_Contratto::Contratto_ToString() const {
    switch (FContrattoModo) {
        case TContrattoModo_Enum::ContrattoModo_Da_A:
            return IntervalloDiDate_ToString();
        case TContrattoModo_Enum::ContrattoModo_A_Scalare:
            return NumeroDiIngressi_ToString();
        case TContrattoModo_Enum::ContrattoModo_Da_A_e_A_Scalare:
            // Entry count first, then the interval, each of which can itself take two lines.
            return NumeroDiIngressi_ToString() + kCrLf + IntervalloDiDate_ToString();
        default:
            return QString();
    }
}

bool TControlloIngressi_Contratto::IlClientePuoPassare() const { return IlClientePuoPassare(TClock::Now()); }

bool TControlloIngressi_Contratto::IlClientePuoPassare(TDateTime a_dtInQualeGiorno) const {
    switch (FContrattoModo) {
        case TContrattoModo_Enum::ContrattoModo_Da_A:
        case TContrattoModo_Enum::ContrattoModo_A_Scalare:
        case TContrattoModo_Enum::ContrattoModo_Da_A_e_A_Scalare:
            // Each check answers true in a mode it does not apply to, so the three modes can share
            // this line. The given moment goes only to the interval check.
            return ControllaNumeroDiIngressi() && ControllaIntervalloDiDate(a_dtInQualeGiorno);
        case TContrattoModo_Enum::ContrattoModo_Nessun_Controllo:
            return true;
        // Unspecified, to be agreed at check-in and forbidden all refuse, as does a value outside
        // the enumeration.
        default:
            return false;
    }
}

bool TControlloIngressi_Contratto::ControllaNumeroDiIngressi() const {
    if (!UsaNumeroDiIngressi(FContrattoModo)) return true;
    // A negative count falls back to the planned number: -1 with 10 planned gives 10 and passes,
    // while 0 is kept as 0.
    const int32_t rimanenti =
        FNumConsentiti.FHasValue && FNumConsentiti.FValue >= 0 ? FNumConsentiti.FValue : FNumPrevisti;
    if (rimanenti > 0) return true;
    if (rimanenti < 0) return false;
    // No entry left: the day of the last entry stays open.
    const TDateTime ultimo = FDataUltimo.GetValueOrZero();
    // Also true when no last entry is recorded. With the last entry yesterday and 0 left the
    // answer is false.
    return DateOf(ultimo) == 0 || DateOf(ultimo) == TClock::Today();
}

bool TControlloIngressi_Contratto::ControllaIntervalloDiDate() const {
    return ControllaIntervalloDiDate(TClock::Now());
}

bool TControlloIngressi_Contratto::ControllaIntervalloDiDate(TDateTime a_dtInQualeGiorno) const {
    switch (FContrattoModo) {
        case TContrattoModo_Enum::ContrattoModo_Da_A:
        case TContrattoModo_Enum::ContrattoModo_Da_A_e_A_Scalare:
            break;
        case TContrattoModo_Enum::ContrattoModo_IngressoVietato:
            // Only the date rule is answered here: modes without an interval give true below, even
            // those that IlClientePuoPassare refuses.
            return false;
        case TContrattoModo_Enum::ContrattoModo_NON_SPECIFICATO:
        case TContrattoModo_Enum::ContrattoModo_A_Scalare:
        case TContrattoModo_Enum::ContrattoModo_Nessun_Controllo:
        case TContrattoModo_Enum::ContrattoModo_DaImpostareInSedeDiCheckIn:
            return true;
        default:
            throw Exception(
                Format(u"[%s].%s ContrattoModoEnum %d non implementato."_s,
                       {u"TControlloIngressi_Contratto"_s, u"ControllaIntervalloDiDate()"_s, int(FContrattoModo)}));
    }
    // The bounds as stored, time of day included: an end stored at midnight closes at the start
    // of its day.
    const bool haDa = IsBound(FDataDA);
    const bool haA = IsBound(FDataA);
    // Both bounds are inclusive and a missing one limits nothing. With start 45000.0 and end
    // 45010.0, the moment 45010.0 passes and 45010.5 does not.
    if (haDa && a_dtInQualeGiorno < FDataDA.FValue) return false;
    if (haA && a_dtInQualeGiorno > FDataA.FValue) return false;
    return true;
}

bool TControlloIngressi_Contratto::EIlPrimoIngressoPerUnitaTemporale() const {
    const TDateTime ultimo = FDataUltimo.GetValueOrZero();
    // True when there is no last entry or it fell on another day, whatever the mode; a second
    // entry on the same day gives false.
    return DateOf(ultimo) == 0 || DateOf(ultimo) != TClock::Today();
}

void TControlloIngressi_Contratto::SalvaRow() { throw Exception(ErrorMessageText()); }

void TControlloIngressi_Contratto::SalvaRow(const ICliente_Ptr&) { throw Exception(ErrorMessageText()); }
