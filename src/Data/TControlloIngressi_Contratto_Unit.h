#pragma once
// The entry contract of one customer record: whether the customer may pass on a given day
// (entries left, validity interval, or both, by the contract mode) and the texts that describe
// the contract.

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"
#include "Data/ICliente_Unit.h"
#include "Data/TContrattoModo_Unit.h"
#include "Foundation/TNullableValueRecord_Unit.h"

class TControlloIngressi_Contratto {
public:
    // Reads the record (TClienteLL::LeggiRecordClienteOrThrow, whose errors pass on).
    explicit TControlloIngressi_Contratto(int32_t a_clienteId);
    explicit TControlloIngressi_Contratto(const ICliente_Ptr& a_cliente);

    // Keeps the record and fills the fields from it; an absent record changes nothing.
    void Inizializza(const ICliente_Ptr& a_cliente);

    QString GetModoAsDisplayText() const;
    // Modes 2 and 3: "Numero di ingressi previsti: %d, Ancora utilizzabili: %d" and the first
    // and last entry; other modes: two empty texts.
    void NumeroDiIngressi_ToString(QString& a_sNumeroDiIngressi, QString& a_sDataIngressi) const;
    QString NumeroDiIngressi_ToString() const;
    // Modes 1 and 3: the interval and the days left (" - TERMINATA - " once over).
    void IntervalloDiDate_ToString(QString& a_sDaA, QString& a_sRimangonoQuantiGG) const;
    QString IntervalloDiDate_ToString() const;
    QString Contratto_ToString() const;

    // May the customer enter now / on that date-time.
    [[nodiscard]] bool IlClientePuoPassare() const;
    [[nodiscard]] bool IlClientePuoPassare(TDateTime a_dtInQualeGiorno) const;
    [[nodiscard]] bool ControllaNumeroDiIngressi() const;
    [[nodiscard]] bool ControllaIntervalloDiDate() const;
    // An unknown mode raises "[TControlloIngressi_Contratto].ControllaIntervalloDiDate()
    // ContrattoModoEnum <n> non implementato.".
    [[nodiscard]] bool ControllaIntervalloDiDate(TDateTime a_dtInQualeGiorno) const;
    // True when no last entry is recorded or it was not today.
    [[nodiscard]] bool EIlPrimoIngressoPerUnitaTemporale() const;

    // Storing the contract back into the record is not available: both raise "Error Message".
    [[noreturn]] void SalvaRow();
    [[noreturn]] void SalvaRow(const ICliente_Ptr& a_rowCliente);

    // The entries left: NumConsentiti when present, else NumPrevisti.
    int32_t IngressiRimanenti() const;

    const ICliente_Ptr& Cliente() const { return FCliente; }
    const QString& IdCardCodice() const { return FIdCardCodice; }
    TContrattoModo_Enum ContrattoModo() const { return FContrattoModo; }
    int32_t AScalareUnita() const { return FAScalareUnita; }
    int32_t NumPrevisti() const { return FNumPrevisti; }
    const TNullableIntegerRec& NumConsentiti() const { return FNumConsentiti; }
    const TNullableIntegerRec& NumNONConsentiti() const { return FNumNONConsentiti; }
    const TNullableDateTimeRec& DataDA() const { return FDataDA; }
    const TNullableDateTimeRec& DataA() const { return FDataA; }
    const TNullableDateTimeRec& DataPrimo() const { return FDataPrimo; }
    const TNullableDateTimeRec& DataUltimo() const { return FDataUltimo; }

private:
    void Pulisci();

    ICliente_Ptr FCliente;
    QString FIdCardCodice;
    TContrattoModo_Enum FContrattoModo = TContrattoModo_Enum::ContrattoModo_NON_SPECIFICATO;
    int32_t FAScalareUnita = 0;
    int32_t FNumPrevisti = 0;
    TNullableIntegerRec FNumConsentiti;
    TNullableIntegerRec FNumNONConsentiti;
    TNullableDateTimeRec FDataDA;
    TNullableDateTimeRec FDataA;
    TNullableDateTimeRec FDataPrimo;
    TNullableDateTimeRec FDataUltimo;
};
