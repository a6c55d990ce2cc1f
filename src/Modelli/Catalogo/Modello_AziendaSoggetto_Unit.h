#pragma once
// The company data of the project: the companies that run the establishment (the first one is
// the current one), each with its legal identity, its public identity as shown to customers,
// its addresses, geographic positions, contacts and pictures.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"

class QImage;

// The kinds of contact; other byte values read from a file are carried as they are.
enum class TRecapitoTipo_Enum : uint8_t {
    rtNonSpecificato = 0,  // in the kind-selecting operations: every kind
    rtTelefono = 1,
    rt2 = 2,  // not used by this system
    rt3 = 3,  // not used by this system
    rtEMail = 4,
    rtSitoWeb = 5,
    rtSocial1 = 6,
    rtSocial2 = 7,
};

// Ordinals are stored, never reorder.
enum class TIndirizzoTipo_Enum : uint8_t {
    itNonSpecificato = 0,
    itCustom = 1,
    itSedeOperativa = 2,
    itSedeLegale = 3,
};

// What every record of the company data has: its id (GUID text), by which lists find it, and
// no copy for adding: CreaCopiaPerAggiungi raises the text the record's class gives.
class TAziendaSoggetto_Record : public TModel_Base {
public:
    ~TAziendaSoggetto_Record() override;
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base* a_list,
                                                      const TModel_Base* a_copiaDa) const override;
    QString GetModelId() const override { return FId; }

    const QString& Id() const { return FId; }
    void SetId(const QString& a_value) { FId = a_value; }

protected:
    explicit TAziendaSoggetto_Record(const QString& a_copiaNonSupportata);

private:
    QString FCopiaNonSupportata;
    QString FId;
};

// An item of one of the company's lists: a record with its display order (given by the editor,
// stored, not used for sorting here) and its description.
class TAziendaSoggetto_Elemento : public TAziendaSoggetto_Record {
public:
    ~TAziendaSoggetto_Elemento() override;

    int32_t PosizioneOrdinale() const { return FPosizioneOrdinale; }
    void SetPosizioneOrdinale(int32_t a_value) { FPosizioneOrdinale = a_value; }
    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }

protected:
    using TAziendaSoggetto_Record::TAziendaSoggetto_Record;

private:
    int32_t FPosizioneOrdinale = 0;
    QString FDescrizione;
};

// An item with a place on the map.
class TAziendaSoggetto_ElementoGeo : public TAziendaSoggetto_Elemento {
public:
    ~TAziendaSoggetto_ElementoGeo() override;

    double Latitudine() const { return FLatitudine; }
    void SetLatitudine(double a_value) { FLatitudine = a_value; }
    double Longitudine() const { return FLongitudine; }
    void SetLongitudine(double a_value) { FLongitudine = a_value; }

protected:
    using TAziendaSoggetto_Elemento::TAziendaSoggetto_Elemento;

private:
    double FLatitudine = 0;
    double FLongitudine = 0;
};

// A geographic position; a new one has no id. Copying for adding raises
// "TPosizioneGeograficaItem.CreaCopiaPerAggiungi".
class TPosizioneGeograficaItem : public TAziendaSoggetto_ElementoGeo {
public:
    TPosizioneGeograficaItem();
    ~TPosizioneGeograficaItem() override;

    // Both coordinates differ from 0 (a NaN counts as different from 0).
    bool PosizioneValida() const;
};

// A picture. Copying for adding raises "TImmagine.CreaCopiaPerAggiungi".
class TImmagine : public TAziendaSoggetto_ElementoGeo {
public:
    TImmagine();
    ~TImmagine() override;

    // The stored (macro) form of the path; screens resolve it before use.
    const QString& PercorsoENome() const { return FPercorsoENome; }
    void SetPercorsoENome(const QString& a_value) { FPercorsoENome = a_value; }

private:
    QString FPercorsoENome;
};

// A contact. Copying for adding raises "TRecapitoItem.CreaCopiaPerAggiungi".
class TRecapitoItem : public TAziendaSoggetto_Elemento {
public:
    TRecapitoItem();
    ~TRecapitoItem() override;

    // The kind is chosen through TRecapiti; the file's reader and writer use these.
    TRecapitoTipo_Enum Tipo() const { return FTipo; }
    void SetTipo(TRecapitoTipo_Enum a_value) { FTipo = a_value; }
    const QString& TipoCustom() const { return FTipoCustom; }
    void SetTipoCustom(const QString& a_value) { FTipoCustom = a_value; }
    const QString& Invito() const { return FInvito; }
    void SetInvito(const QString& a_value) { FInvito = a_value; }
    const QString& Recapito() const { return FRecapito; }
    void SetRecapito(const QString& a_value) { FRecapito = a_value; }

private:
    TRecapitoTipo_Enum FTipo = TRecapitoTipo_Enum::rtNonSpecificato;
    QString FTipoCustom;
    QString FInvito;
    QString FRecapito;
};

// An address. Copying for adding raises "Error Message".
class TIndirizzo : public TAziendaSoggetto_Elemento {
public:
    TIndirizzo();
    ~TIndirizzo() override;

    TIndirizzoTipo_Enum Tipo() const { return FTipo; }
    void SetTipo(TIndirizzoTipo_Enum a_value) { FTipo = a_value; }
    const QString& TipoCustom() const { return FTipoCustom; }
    void SetTipoCustom(const QString& a_value) { FTipoCustom = a_value; }
    bool IndirizzoPrincipale() const { return FIndirizzoPrincipale; }
    void SetIndirizzoPrincipale(bool a_value) { FIndirizzoPrincipale = a_value; }
    bool IndirizzoDaMostrareNeiDocumenti() const { return FIndirizzoDaMostrareNeiDocumenti; }
    void SetIndirizzoDaMostrareNeiDocumenti(bool a_value) { FIndirizzoDaMostrareNeiDocumenti = a_value; }
    const QString& Riga1() const { return FRiga1; }
    void SetRiga1(const QString& a_value) { FRiga1 = a_value; }
    const QString& Riga2() const { return FRiga2; }
    void SetRiga2(const QString& a_value) { FRiga2 = a_value; }
    const QString& Riga3() const { return FRiga3; }
    void SetRiga3(const QString& a_value) { FRiga3 = a_value; }
    const QString& Apt_Suite() const { return FApt_Suite; }
    void SetApt_Suite(const QString& a_value) { FApt_Suite = a_value; }
    const QString& Citta() const { return FCitta; }
    void SetCitta(const QString& a_value) { FCitta = a_value; }
    const QString& Provincia() const { return FProvincia; }
    void SetProvincia(const QString& a_value) { FProvincia = a_value; }
    const QString& CAP() const { return FCAP; }
    void SetCAP(const QString& a_value) { FCAP = a_value; }
    const QString& Stato() const { return FStato; }
    void SetStato(const QString& a_value) { FStato = a_value; }
    const QString& Stato_CAP() const { return FStato_CAP; }
    void SetStato_CAP(const QString& a_value) { FStato_CAP = a_value; }
    const QString& Nazione() const { return FNazione; }
    void SetNazione(const QString& a_value) { FNazione = a_value; }

private:
    TIndirizzoTipo_Enum FTipo = TIndirizzoTipo_Enum::itNonSpecificato;
    QString FTipoCustom;
    bool FIndirizzoPrincipale = false;
    bool FIndirizzoDaMostrareNeiDocumenti = false;
    QString FRiga1;
    QString FRiga2;
    QString FRiga3;
    QString FApt_Suite;
    QString FCitta;
    QString FProvincia;
    QString FCAP;
    QString FStato;
    QString FStato_CAP;
    QString FNazione;
};

class TPosizioniGeografiche : public TModelList_Base {
public:
    TPosizioniGeografiche();
    ~TPosizioniGeografiche() override;
    // A new position without id.
    std::unique_ptr<TModel_Base> CreateModel() const override;

    QList<TPosizioneGeograficaItem*> ToArray() const;
    int32_t DeterminaNumeroDiPosizioniGeograficheValide() const;

    // A picture of the positions on a map, in memory only (never written).
    bool SnapshotBitmap_Exists() const;
    // Copies the snapshot into the destination (resized to it); false without destination or
    // snapshot.
    bool SnapshotBitmap_CopyTo(QImage* a_destinationBitmap) const;
    // Drops the held snapshot; holds a copy of the source when one is given.
    void SnapshotBitmap_CopyFrom(const QImage* a_sourceBitmap);
    void SnapshotBitmap_Dealloca();

private:
    std::unique_ptr<QImage> FSnapshotBitmap;
};

class TImmagini : public TModelList_Base {
public:
    TImmagini();
    ~TImmagini() override;
    // A new picture with a new GUID as id.
    std::unique_ptr<TModel_Base> CreateModel() const override;

    QList<TImmagine*> ToArray() const;
    // PercorsoENome of the first picture; empty when there is none.
    QString GetFilePathAndName() const;
    // No picture: adds one with that path; one picture: sets its path; more: false, unchanged.
    bool SetFilePathAndName(const QString& a_filePathAndName);
};

class TRecapiti : public TModelList_Base {
public:
    TRecapiti();
    ~TRecapiti() override;
    // A new contact with a new GUID as id.
    std::unique_ptr<TModel_Base> CreateModel() const override;

    // The contacts of that kind (kind 0: every contact), in list order.
    QList<TRecapitoItem*> ToArray(TRecapitoTipo_Enum a_tipo) const;
    int32_t Count_PerTipo(TRecapitoTipo_Enum a_tipo) const;
    // Recapito of the first contact of that kind; empty when there is none.
    QString GetValue_PerTipo(TRecapitoTipo_Enum a_tipo) const;
    // No contact of that kind: adds one (when CanAdd allows); exactly one: sets it; more than
    // one: false, unchanged.
    bool SetValue_PerTipo(TRecapitoTipo_Enum a_tipo, const QString& a_value);
};

class TIndirizzi : public TModelList_Base {
public:
    TIndirizzi();
    ~TIndirizzi() override;
    std::unique_ptr<TModel_Base> CreateModel() const override;
    QList<TIndirizzo*> ToArray() const;
};

class TAziendaIndentificazionePubblica : public TObject {
public:
    TAziendaIndentificazionePubblica();
    ~TAziendaIndentificazionePubblica() override;
    TAziendaIndentificazionePubblica(const TAziendaIndentificazionePubblica&) = delete;
    TAziendaIndentificazionePubblica& operator=(const TAziendaIndentificazionePubblica&) = delete;

    // Every text emptied and the three lists cleared (the positions' snapshot stays).
    void Clear();

    const QString& NomeBreve() const { return FNomeBreve; }
    void SetNomeBreve(const QString& a_value) { FNomeBreve = a_value; }
    const QString& Motto() const { return FMotto; }
    void SetMotto(const QString& a_value) { FMotto = a_value; }
    // The first picture is the establishment's logo.
    TImmagini* Immagini() const { return FImmagini.get(); }
    TPosizioniGeografiche* Posizioni() const { return FPosizioni.get(); }
    const QString& NomeRiga1() const { return FNomeRiga1; }
    void SetNomeRiga1(const QString& a_value) { FNomeRiga1 = a_value; }
    const QString& NomeRiga2() const { return FNomeRiga2; }
    void SetNomeRiga2(const QString& a_value) { FNomeRiga2 = a_value; }
    const QString& NomeRiga3() const { return FNomeRiga3; }
    void SetNomeRiga3(const QString& a_value) { FNomeRiga3 = a_value; }
    const QString& IndirizzoRiga1() const { return FIndirizzoRiga1; }
    void SetIndirizzoRiga1(const QString& a_value) { FIndirizzoRiga1 = a_value; }
    const QString& IndirizzoRiga2() const { return FIndirizzoRiga2; }
    void SetIndirizzoRiga2(const QString& a_value) { FIndirizzoRiga2 = a_value; }
    const QString& IndirizzoRiga3() const { return FIndirizzoRiga3; }
    void SetIndirizzoRiga3(const QString& a_value) { FIndirizzoRiga3 = a_value; }
    // The public contacts (the profile screen edits these).
    TRecapiti* Recapiti() const { return FRecapiti.get(); }

private:
    QString FNomeBreve;
    QString FMotto;
    std::unique_ptr<TImmagini> FImmagini;
    std::unique_ptr<TPosizioniGeografiche> FPosizioni;
    QString FNomeRiga1;
    QString FNomeRiga2;
    QString FNomeRiga3;
    QString FIndirizzoRiga1;
    QString FIndirizzoRiga2;
    QString FIndirizzoRiga3;
    std::unique_ptr<TRecapiti> FRecapiti;
};

// One company. Copying for adding raises "TAzienda.CreaCopiaPerAggiungi".
class TAzienda : public TAziendaSoggetto_Record {
public:
    // With an empty public identity and four empty lists.
    TAzienda();
    ~TAzienda() override;
    TAzienda(const TAzienda&) = delete;
    TAzienda& operator=(const TAzienda&) = delete;

    TAziendaIndentificazionePubblica* IdentificazionePubblica() const { return FIdentificazionePubblica.get(); }
    const QString& AziendaTipo() const { return FAziendaTipo; }
    void SetAziendaTipo(const QString& a_value) { FAziendaTipo = a_value; }
    const QString& AziendaTipo_Descrizione() const { return FAziendaTipo_Descrizione; }
    void SetAziendaTipo_Descrizione(const QString& a_value) { FAziendaTipo_Descrizione = a_value; }
    const QString& RagioneSociale() const { return FRagioneSociale; }
    void SetRagioneSociale(const QString& a_value) { FRagioneSociale = a_value; }
    const QString& RagioneSocialeR2() const { return FRagioneSocialeR2; }
    void SetRagioneSocialeR2(const QString& a_value) { FRagioneSocialeR2 = a_value; }
    const QString& RagioneSocialeR3() const { return FRagioneSocialeR3; }
    void SetRagioneSocialeR3(const QString& a_value) { FRagioneSocialeR3 = a_value; }
    const QString& CodiceFiscale() const { return FCodiceFiscale; }
    void SetCodiceFiscale(const QString& a_value) { FCodiceFiscale = a_value; }
    const QString& PartitaIVA() const { return FPartitaIVA; }
    void SetPartitaIVA(const QString& a_value) { FPartitaIVA = a_value; }
    const QString& PartitaIVA_EU() const { return FPartitaIVA_EU; }
    void SetPartitaIVA_EU(const QString& a_value) { FPartitaIVA_EU = a_value; }
    TIndirizzi* Indirizzi() const { return FIndirizzi.get(); }
    // Takes the list (null keeps an empty one).
    void SetIndirizzi(std::unique_ptr<TIndirizzi> a_value);
    TPosizioniGeografiche* PosizioniGeografiche() const { return FPosizioniGeografiche.get(); }
    TRecapiti* Recapiti() const { return FRecapiti.get(); }
    TImmagini* Immagini() const { return FImmagini.get(); }

private:
    std::unique_ptr<TAziendaIndentificazionePubblica> FIdentificazionePubblica;
    QString FAziendaTipo;
    QString FAziendaTipo_Descrizione;
    QString FRagioneSociale;
    QString FRagioneSocialeR2;
    QString FRagioneSocialeR3;
    QString FCodiceFiscale;
    QString FPartitaIVA;
    QString FPartitaIVA_EU;
    std::unique_ptr<TIndirizzi> FIndirizzi;
    std::unique_ptr<TPosizioniGeografiche> FPosizioniGeografiche;
    std::unique_ptr<TRecapiti> FRecapiti;
    std::unique_ptr<TImmagini> FImmagini;
};

class TAziendaList : public TModelList_Base {
public:
    TAziendaList();
    ~TAziendaList() override;
    // A new company with a new GUID as id, everything else empty.
    std::unique_ptr<TModel_Base> CreateModel() const override;
    QList<TAzienda*> ToArray() const;
    // Nothing to load: companies keep only picture paths.
    void CaricaBitmap();
};

class TAziendeSoggetto : public TObject {
public:
    TAziendeSoggetto();
    ~TAziendeSoggetto() override;
    TAziendeSoggetto(const TAziendeSoggetto&) = delete;
    TAziendeSoggetto& operator=(const TAziendeSoggetto&) = delete;

    TAziendaList* Aziende() const { return FAziende.get(); }
    // Frees the companies.
    void Clear();
    // The first company of the list; null for an empty list.
    TAzienda* GetAziendaCorrente() const;
    void CaricaBitmap();

private:
    std::unique_ptr<TAziendaList> FAziende;
};
