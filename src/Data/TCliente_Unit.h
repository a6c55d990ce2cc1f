/*
 * Holds the data of one customer as plain fields behind get and set methods, with no validation
 * and no calculation between fields. The repository stores these objects through ICliente_Ptr and
 * tells new from saved by FClienteId, holder from guest by FScheda_ParentID. The entry control
 * fields are read by TControlloIngressi_Contratto, which copies them and decides on passage. Since
 * the store shares the same object, a setter called on a stored record changes the stored data.
 */
#pragma once
// One person on file with the establishment: a holder ("intestatario") who pays and owns the
// card, or a guest attached to a holder (Scheda_ParentID = the holder's ClienteId). A new
// record has every field 0, empty or absent, and is a holder.

#include "Data/ICliente_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

// Both bases are needed: the interface is how the record travels, and the TObject base is what the
// repository reaches with a dynamic_cast to put the record in a save result.
class TCliente : public TObject, public ICliente {
public:
    TCliente();
    ~TCliente() override;
    // A new empty record behind its interface.
    static ICliente_Ptr Crea();

    int32_t GetClienteId() const override { return FClienteId; }
    // Changing the id of a record already in the store changes the key it is found by; normally
    // Add assigns it.
    void SetClienteId(int32_t a_value) override { FClienteId = a_value; }
    TNullableIntegerRec GetScheda_ParentID() const override { return FScheda_ParentID; }
    // The nullable setters go through CopyFrom on the existing field and not through assignment,
    // so CopyFrom decides what is taken over from the argument besides the value.
    void SetScheda_ParentID(const TNullableIntegerRec& a_value) override { FScheda_ParentID.CopyFrom(a_value); }
    QString GetIntestatario() const override { return FIntestatario; }
    // Setters without override are called on TCliente itself; code that holds an ICliente_Ptr can
    // count only on those marked override.
    void SetIntestatario(const QString& a_value) { FIntestatario = a_value; }
    QString GetPersona_IdentificatoCome() const override { return FPersona_IdentificatoCome; }
    void SetPersona_IdentificatoCome(const QString& a_value) { FPersona_IdentificatoCome = a_value; }
    QString GetPersona_Cognome() const override { return FPersona_Cognome; }
    void SetPersona_Cognome(const QString& a_value) override { FPersona_Cognome = a_value; }
    QString GetPersona_Nome() const override { return FPersona_Nome; }
    void SetPersona_Nome(const QString& a_value) override { FPersona_Nome = a_value; }
    QString GetPersona_SecondoNome() const override { return FPersona_SecondoNome; }
    void SetPersona_SecondoNome(const QString& a_value) override { FPersona_SecondoNome = a_value; }
    TDateTime GetPersona_NatoIl() const override { return FPersona_NatoIl; }
    void SetPersona_NatoIl(TDateTime a_value) override { FPersona_NatoIl = a_value; }
    TNullableIntegerRec GetPersona_EtaAnni() const override { return FPersona_EtaAnni; }
    void SetPersona_EtaAnni(const TNullableIntegerRec& a_value) override { FPersona_EtaAnni.CopyFrom(a_value); }
    QString GetScheda_Relazione() const override { return FScheda_Relazione; }
    void SetScheda_Relazione(const QString& a_value) override { FScheda_Relazione = a_value; }
    TClienteAcquistiModo_Enum GetAcquistiModo() const override { return FAcquistiModo; }
    void SetAcquistiModo(TClienteAcquistiModo_Enum a_value) override { FAcquistiModo = a_value; }
    TNullableIntegerRec GetPagamento_Tariffa() const override { return FPagamento_Tariffa; }
    void SetPagamento_Tariffa(const TNullableIntegerRec& a_value) override { FPagamento_Tariffa.CopyFrom(a_value); }
    QString GetScheda_ConsensoInvioPubblicitaFlags() const override { return FScheda_ConsensoInvioPubblicitaFlags; }
    void SetScheda_ConsensoInvioPubblicitaFlags(const QString& a_value) override {
        FScheda_ConsensoInvioPubblicitaFlags = a_value;
    }
    TNullableIntegerRec GetCCId() const override { return FCCId; }
    void SetCCId(const TNullableIntegerRec& a_value) override { FCCId.CopyFrom(a_value); }
    TNullableCurrencyRec GetImporto() const override { return FImporto; }
    void SetImporto(const TNullableCurrencyRec& a_value) { FImporto.CopyFrom(a_value); }
    QString GetPagamento_Modalita() const override { return FPagamento_Modalita; }
    void SetPagamento_Modalita(const QString& a_value) { FPagamento_Modalita = a_value; }
    TNullableCurrencyRec GetPagamento_ProssimoImporto() const override { return FPagamento_ProssimoImporto; }
    void SetPagamento_ProssimoImporto(const TNullableCurrencyRec& a_value) {
        FPagamento_ProssimoImporto.CopyFrom(a_value);
    }
    TDateTime GetPagamento_ProssimoImportoData() const override { return FPagamento_ProssimoImportoData; }
    void SetPagamento_ProssimoImportoData(TDateTime a_value) { FPagamento_ProssimoImportoData = a_value; }
    Currency GetTotaleDebiti() const override { return FTotaleDebiti; }
    void SetTotaleDebiti(Currency a_value) { FTotaleDebiti = a_value; }
    Currency GetPagatoFinoAdOggi() const override { return FPagatoFinoAdOggi; }
    void SetPagatoFinoAdOggi(Currency a_value) { FPagatoFinoAdOggi = a_value; }
    Currency GetAncoraDaPagare() const override { return FAncoraDaPagare; }
    void SetAncoraDaPagare(Currency a_value) { FAncoraDaPagare = a_value; }
    Currency GetRateizzato() const override { return FRateizzato; }
    void SetRateizzato(Currency a_value) { FRateizzato = a_value; }
    TDateTime GetProssimoPagamentoData() const override { return FProssimoPagamentoData; }
    void SetProssimoPagamentoData(TDateTime a_value) { FProssimoPagamentoData = a_value; }
    int32_t GetPersone_NumeroTotale() const override { return FPersone_NumeroTotale; }
    void SetPersone_NumeroTotale(int32_t a_value) { FPersone_NumeroTotale = a_value; }
    TNullableIntegerRec GetPersone_NumeroAdulti() const override { return FPersone_NumeroAdulti; }
    void SetPersone_NumeroAdulti(const TNullableIntegerRec& a_value) { FPersone_NumeroAdulti.CopyFrom(a_value); }
    TNullableIntegerRec GetPersone_NumeroMinori() const override { return FPersone_NumeroMinori; }
    void SetPersone_NumeroMinori(const TNullableIntegerRec& a_value) { FPersone_NumeroMinori.CopyFrom(a_value); }
    QString GetCodice() const override { return FCodice; }
    // Uniqueness is not checked here; TClienteRepository::CodiceSchedaExists has to be asked
    // beforehand.
    void SetCodice(const QString& a_value) override { FCodice = a_value; }
    TContrattoModo_Enum GetControlloIngressi_Modo() const override { return FControlloIngressi_Modo; }
    void SetControlloIngressi_Modo(TContrattoModo_Enum a_value) { FControlloIngressi_Modo = a_value; }
    TNullableIntegerRec GetControlloIngressi_AScalareUnita() const override { return FControlloIngressi_AScalareUnita; }
    void SetControlloIngressi_AScalareUnita(const TNullableIntegerRec& a_value) {
        FControlloIngressi_AScalareUnita.CopyFrom(a_value);
    }
    TNullableIntegerRec GetControlloIngressi_NumPrevisti() const override { return FControlloIngressi_NumPrevisti; }
    void SetControlloIngressi_NumPrevisti(const TNullableIntegerRec& a_value) {
        FControlloIngressi_NumPrevisti.CopyFrom(a_value);
    }
    TNullableIntegerRec GetControlloIngressi_NumConsentiti() const override { return FControlloIngressi_NumConsentiti; }
    void SetControlloIngressi_NumConsentiti(const TNullableIntegerRec& a_value) {
        FControlloIngressi_NumConsentiti.CopyFrom(a_value);
    }
    TNullableIntegerRec GetControlloIngressi_NumNONConsentiti() const override {
        return FControlloIngressi_NumNONConsentiti;
    }
    void SetControlloIngressi_NumNONConsentiti(const TNullableIntegerRec& a_value) {
        FControlloIngressi_NumNONConsentiti.CopyFrom(a_value);
    }
    TDateTime GetControlloIngressi_DataDA() const override { return FControlloIngressi_DataDA; }
    void SetControlloIngressi_DataDA(TDateTime a_value) { FControlloIngressi_DataDA = a_value; }
    TDateTime GetControlloIngressi_DataA() const override { return FControlloIngressi_DataA; }
    void SetControlloIngressi_DataA(TDateTime a_value) { FControlloIngressi_DataA = a_value; }
    TDateTime GetControlloIngressi_DataPrimo() const override { return FControlloIngressi_DataPrimo; }
    void SetControlloIngressi_DataPrimo(TDateTime a_value) { FControlloIngressi_DataPrimo = a_value; }
    TDateTime GetControlloIngressi_DataUltimo() const override { return FControlloIngressi_DataUltimo; }
    void SetControlloIngressi_DataUltimo(TDateTime a_value) { FControlloIngressi_DataUltimo = a_value; }

    // 0 means not yet added: AddOrUpdate sends such a record to Add, and one above 0 to Update.
    int32_t FClienteId = 0;
    // Absent or not above 0 makes the record a holder. A guest holds only the holder's id, so
    // deleting the holder with Delete leaves its guests pointing at an id that is gone.
    TNullableIntegerRec FScheda_ParentID;
    // A text for display, shown after the arrow in GetSingolaRigaAnagraficaText. It plays no part
    // in deciding whether the record is a holder; only FScheda_ParentID does.
    QString FIntestatario;
    QString FPersona_IdentificatoCome;
    QString FPersona_Cognome;
    QString FPersona_Nome;
    QString FPersona_SecondoNome;
    // Set independently of FPersona_EtaAnni: a new birth date does not change the age held here.
    TDateTime FPersona_NatoIl = 0;
    TNullableIntegerRec FPersona_EtaAnni;
    QString FScheda_Relazione;
    TClienteAcquistiModo_Enum FAcquistiModo = TClienteAcquistiModo_Enum::ClienteAcquistiModo_NonSpecificato;
    TNullableIntegerRec FPagamento_Tariffa;
    QString FScheda_ConsensoInvioPubblicitaFlags;
    TNullableIntegerRec FCCId;
    TNullableCurrencyRec FImporto;
    QString FPagamento_Modalita;
    TNullableCurrencyRec FPagamento_ProssimoImporto;
    TDateTime FPagamento_ProssimoImportoData = 0;
    // This and the next three amounts are stored as given; setting one does not bring the others
    // up to date, so whoever changes a payment must set them together.
    Currency FTotaleDebiti;
    Currency FPagatoFinoAdOggi;
    Currency FAncoraDaPagare;
    Currency FRateizzato;
    TDateTime FProssimoPagamentoData = 0;
    // Not derived from adults and minors: with 2 and 1 set below, this stays 0 until it is set to
    // 3 by its own setter.
    int32_t FPersone_NumeroTotale = 0;
    TNullableIntegerRec FPersone_NumeroAdulti;
    TNullableIntegerRec FPersone_NumeroMinori;
    // The contract class copies this as its card code when it is built, so an existing contract
    // object does not see a later change.
    QString FCodice;
    // The starting mode lets nobody in: IlClientePuoPassare answers false for it until another
    // mode is chosen.
    TContrattoModo_Enum FControlloIngressi_Modo = TContrattoModo_Enum::ContrattoModo_NON_SPECIFICATO;
    TNullableIntegerRec FControlloIngressi_AScalareUnita;
    // The planned entries also stand in for the allowed ones when FControlloIngressi_NumConsentiti
    // is absent.
    TNullableIntegerRec FControlloIngressi_NumPrevisti;
    // Absent and 0 differ: with 10 planned, absent is read as 10 entries left, while 0 means they
    // are used up.
    TNullableIntegerRec FControlloIngressi_NumConsentiti;
    TNullableIntegerRec FControlloIngressi_NumNONConsentiti;
    // A value whose day part is 0 means no start bound, so the default leaves the interval open on
    // this side; the same goes for FControlloIngressi_DataA as the end.
    TDateTime FControlloIngressi_DataDA = 0;
    TDateTime FControlloIngressi_DataA = 0;
    TDateTime FControlloIngressi_DataPrimo = 0;
    // Compared with today when no entries are left: a customer whose last entry was today can
    // still pass. 0 means no entry recorded.
    TDateTime FControlloIngressi_DataUltimo = 0;
};
