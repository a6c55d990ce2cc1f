#pragma once
// The interfaces of a customer record: its money totals, the people it stands for, its card
// and entry contract, and the record as a whole. Records are shared (std::shared_ptr) and live
// as long as a reference to them.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Data/TContrattoModo_Unit.h"
#include "Foundation/TNullableValueRecord_Unit.h"

// How a customer's purchases are charged; ordinals are stored, never reorder.
enum class TClienteAcquistiModo_Enum : int32_t {
    ClienteAcquistiModo_NonSpecificato = 0,
    ClienteAcquistiModo_SulCCDellIntestatario = 1,  // on the holder's account
    ClienteAcquistiModo_SulCCProprio = 2,           // on the person's own account
    ClienteAcquistiModo_NonConsentiti = 3,          // no purchases allowed
};

class IClienteTotaliEconomici {
public:
    virtual ~IClienteTotaliEconomici() = default;
    virtual Currency GetTotaleDebiti() const = 0;
    virtual Currency GetPagatoFinoAdOggi() const = 0;
    virtual Currency GetAncoraDaPagare() const = 0;
    virtual Currency GetRateizzato() const = 0;
    virtual TDateTime GetProssimoPagamentoData() const = 0;
};

class ICliente_NumeroSoggetti {
public:
    virtual ~ICliente_NumeroSoggetti() = default;
    virtual int32_t GetPersone_NumeroTotale() const = 0;
    virtual TNullableIntegerRec GetPersone_NumeroAdulti() const = 0;
    virtual TNullableIntegerRec GetPersone_NumeroMinori() const = 0;
};

class IClienteControlloIngressi {
public:
    virtual ~IClienteControlloIngressi() = default;
    virtual QString GetCodice() const = 0;
    virtual void SetCodice(const QString& a_value) = 0;
    virtual TContrattoModo_Enum GetControlloIngressi_Modo() const = 0;
    virtual TNullableIntegerRec GetControlloIngressi_AScalareUnita() const = 0;
    virtual TNullableIntegerRec GetControlloIngressi_NumPrevisti() const = 0;
    virtual TNullableIntegerRec GetControlloIngressi_NumConsentiti() const = 0;
    virtual TNullableIntegerRec GetControlloIngressi_NumNONConsentiti() const = 0;
    virtual TDateTime GetControlloIngressi_DataDA() const = 0;
    virtual TDateTime GetControlloIngressi_DataA() const = 0;
    virtual TDateTime GetControlloIngressi_DataPrimo() const = 0;
    virtual TDateTime GetControlloIngressi_DataUltimo() const = 0;
};

// The record: the three interfaces above (each can be asked for on its own) and the person.
class ICliente : public IClienteTotaliEconomici, public ICliente_NumeroSoggetti, public IClienteControlloIngressi {
public:
    ~ICliente() override = default;

    virtual int32_t GetClienteId() const = 0;
    // For a guest the holder's ClienteId; absent or not positive for a holder.
    virtual TNullableIntegerRec GetScheda_ParentID() const = 0;
    virtual QString GetIntestatario() const = 0;
    virtual QString GetPersona_IdentificatoCome() const = 0;
    virtual QString GetPersona_Cognome() const = 0;
    virtual QString GetPersona_Nome() const = 0;
    virtual QString GetPersona_SecondoNome() const = 0;
    virtual TDateTime GetPersona_NatoIl() const = 0;
    virtual TNullableIntegerRec GetPersona_EtaAnni() const = 0;
    virtual QString GetScheda_Relazione() const = 0;
    virtual TClienteAcquistiModo_Enum GetAcquistiModo() const = 0;
    virtual TNullableIntegerRec GetPagamento_Tariffa() const = 0;
    virtual QString GetScheda_ConsensoInvioPubblicitaFlags() const = 0;
    virtual TNullableIntegerRec GetCCId() const = 0;
    virtual TNullableCurrencyRec GetImporto() const = 0;
    virtual QString GetPagamento_Modalita() const = 0;
    virtual TNullableCurrencyRec GetPagamento_ProssimoImporto() const = 0;
    virtual TDateTime GetPagamento_ProssimoImportoData() const = 0;

    virtual void SetClienteId(int32_t a_value) = 0;
    virtual void SetScheda_ParentID(const TNullableIntegerRec& a_value) = 0;
    virtual void SetPersona_Cognome(const QString& a_value) = 0;
    virtual void SetPersona_Nome(const QString& a_value) = 0;
    virtual void SetPersona_SecondoNome(const QString& a_value) = 0;
    virtual void SetPersona_NatoIl(TDateTime a_value) = 0;
    virtual void SetPersona_EtaAnni(const TNullableIntegerRec& a_value) = 0;
    virtual void SetScheda_Relazione(const QString& a_value) = 0;
    virtual void SetAcquistiModo(TClienteAcquistiModo_Enum a_value) = 0;
    virtual void SetPagamento_Tariffa(const TNullableIntegerRec& a_value) = 0;
    virtual void SetScheda_ConsensoInvioPubblicitaFlags(const QString& a_value) = 0;
    virtual void SetCCId(const TNullableIntegerRec& a_value) = 0;
};

using ICliente_Ptr = std::shared_ptr<ICliente>;
using ICliente_Array = QList<ICliente_Ptr>;  // entries may be absent (null)
