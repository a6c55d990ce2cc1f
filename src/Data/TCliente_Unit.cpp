/*
 * Sets up an empty customer record: the constructor labels the nullable fields, while the other
 * starting values come from the member initialisers in the class. Crea hands out a new record as a
 * shared pointer to the interface.
 */
#include "Data/TCliente_Unit.h"

using namespace Qt::StringLiterals;

TCliente::TCliente() {
    // The names only label the values in the message of GetValueOrRaiseException.
    FScheda_ParentID.FName = u"Scheda_ParentID"_s;
    FPersona_EtaAnni.FName = u"Persona_EtaAnni"_s;
    FPagamento_Tariffa.FName = u"Pagamento_Tariffa"_s;
    FCCId.FName = u"CCId"_s;
    FImporto.FName = u"Importo"_s;
    FPagamento_ProssimoImporto.FName = u"Pagamento_ProssimoImporto"_s;
    FPersone_NumeroAdulti.FName = u"Persone_NumeroAdulti"_s;
    FPersone_NumeroMinori.FName = u"Persone_NumeroMinori"_s;
    FControlloIngressi_AScalareUnita.FName = u"ControlloIngressi_AScalareUnita"_s;
    FControlloIngressi_NumPrevisti.FName = u"ControlloIngressi_NumPrevisti"_s;
    FControlloIngressi_NumConsentiti.FName = u"ControlloIngressi_NumConsentiti"_s;
    FControlloIngressi_NumNONConsentiti.FName = u"ControlloIngressi_NumNONConsentiti"_s;
}

TCliente::~TCliente() = default;

// The record is not in the repository yet: its ClienteId is 0 until Add assigns one.
ICliente_Ptr TCliente::Crea() { return std::make_shared<TCliente>(); }
