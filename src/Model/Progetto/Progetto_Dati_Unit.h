/*
 * Declares the in-memory form of a project, an owning list of such records, and the classes that
 * turn both into JSON text and back. Text or a file goes in at the reader's static methods and
 * comes out as an owned record or list; the writer's static methods do the reverse and report
 * success as a bool. A parameter object on each side decides whether the documents travel with the
 * record. Documents can be reached by field or by a part's enumerator, which lets archive code
 * loop over the parts without naming them.
 */
#pragma once
// A whole project as one record: its identity and audit data and, optionally, the JSON documents
// of its sixteen parts, each held as one text. The record and its JSON form are shared with the
// LAN server program, which keeps projects with server-side ids, states and audit times.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "Model/TProgettoModel_Unit.h"

class TJSONObject;
class TJSONValue;

struct TQBX_Progetto_JsonHelper {
    TQBX_Progetto_JsonHelper() = delete;
    // False for "" and for exactly "{}", "[]", "[{}]", "null", "{null}", "[{null}]" (no trimming).
    static bool JSONExist(TProgettoDati_IdentificatoreEnum a_quale, const QString& a_text);
};

// Plain data: the fields are public, and nothing here keeps them consistent with each other. A new
// part needs more than a field: it needs its enumerator, its place in PartsInDeclarationOrder()
// and its PartName(), and the archive code sets a size limit by that name.
class TProgetto_Dati : public TObject {
public:
    void Clear();
    [[nodiscard]] bool UgualeA(const TProgetto_Dati* a_other) const;
    // The check of a project read back from an archive: the three record dates are not compared;
    // only the selected documents (all without a selection). a_errorText stays empty.
    [[nodiscard]] bool Compare_EsportatoViaZipHelper(const TProgetto_Dati* a_other, const TProgetto_Dati_SiNo* a_esportaCosa,
                                                     QString& a_errorText) const;
    bool CompareUID(const QString& a_otherUID) const;
    bool CompareCode(const QString& a_otherCode) const;
    bool Compare_Name_IgnoreCase(const QString& a_otherName) const;
    bool Compare_Codice_IgnoreCase(const QString& a_otherCode) const;
    // Looks at RecordState alone: 1 means deleted, and any other value, the default 0 included,
    // means not deleted. A date in RecordDeletedDTUTC does not change the answer.
    bool IsDeleted() const { return RecordState == 1; }

    // The document of a part, by name; "" out of range.
    QString GetJSON(TProgettoDati_IdentificatoreEnum a_quale) const;
    // Lets a loader fill the documents in a loop once the record itself has been read. The archive
    // loader does this for the whole order of parts, passing "" for a part its archive lacks.
    void SetJSON(TProgettoDati_IdentificatoreEnum a_quale, const QString& a_text);
    bool JSONExists(TProgettoDati_IdentificatoreEnum a_quale) const;

    QString Get_Progetto_DataDiCrazione_ToDisplayText() const;
    QString Get_Progetto_DataDiModifica_ToDisplayText() const;
    QString GetDisplayText_perComboBox() const;

    int64_t RecordServerID = 0;
    // These times belong to the stored record. CreatoDTUTC and ModificatoDTUTC below are separate
    // values, and setting one group does not update the other.
    TDateTime RecordCreateDTUTC = 0;
    TDateTime RecordLastWriteDTUTC = 0;
    TDateTime RecordDeletedDTUTC = 0;
    int32_t RecordState = 0;
    QString UID;
    QString CreatoDa;
    TDateTime CreatoDTUTC = 0;
    QString ModificatoUID;
    QString ModificatoDa;
    TDateTime ModificatoDTUTC = 0;
    QString Codice;
    QString Nome;
    QString Descrizione;
    // Independent of RecordState: IsDeleted() does not consult it.
    int32_t Stato = 0;
    // Each document is kept as unparsed text, so a record can go into an archive and back without
    // this class knowing the structure of a part.
    QString AziendaJSON;
    QString TopologiaJSON;
    QString RisorseJSON;
    QString StagioniJSON;
    QString PacchettiJSON;
    QString ConvenzioniJSON;
    QString ListinoJSON;
    QString CfgJSON;
    QString UtentiJSON;
    QString CollaboratoriJSON;
    QString NumeriUtiliJSON;
    QString ArticoliJSON;
    QString MenuJSON;
    QString Altro1JSON;
    QString Altro2JSON;
    QString Altro3JSON;

    // The sixteen parts in the documents' declaration order (Risorse before Stagioni).
    static const std::vector<TProgettoDati_IdentificatoreEnum>& PartsInDeclarationOrder();
    // "Azienda", "Topologia", ... (archive entry names; the JSON key adds "JSON").
    static QString PartName(TProgettoDati_IdentificatoreEnum a_quale);

private:
    const QString* Doc(TProgettoDati_IdentificatoreEnum a_quale) const;
};

// Outcome of a duplicate check. Valid starts false, so a result that was never filled in does not
// pass for a good one. UID and code clashes are kept apart, because a project can share its UID
// with one record and its code with another.
class TCheckDuplicateProjectsResult {
public:
    bool Valid = false;
    QString ErrorMessage;
    int64_t ProjectID = 0;
    QString ProjectUID;
    QString ProjectCode;
    bool UIDExists = false;
    bool CodeExists = false;
    // Ids rather than pointers, so the result can outlive the list it was made from.
    std::vector<int64_t> ProjectIDs_DuplicateUID;
    std::vector<int64_t> ProjectIDs_DuplicateCode;
};

// Owns its records. The raw pointers handed out by Items() and the finders are borrowed: callers
// must not delete them, and they dangle once the list destroys the record. ExtractFirst() returns
// a unique_ptr instead, so its caller becomes the owner.
class TProgetto_Dati_List : public TObject {
public:
    // Destroys the records as well, so pointers obtained earlier must not be used afterwards.
    void Clear() { FItems.clear(); }
    void Add(std::unique_ptr<TProgetto_Dati> a_item);
    int Count() const { return int(FItems.size()); }
    // a_index must lie in 0..Count()-1: operator[] does not check it, and a negative index turns
    // into a huge size_t.
    TProgetto_Dati* Items(int a_index) const { return FItems[size_t(a_index)].get(); }

    TProgetto_Dati* GetFirst() const;
    std::unique_ptr<TProgetto_Dati> ExtractFirst();
    int64_t GetFirstServerRecordID() const;
    int Count_NumeroDiProgettiNonEliminati() const;
    TProgetto_Dati* Find_RecordServerId(int64_t a_id) const;
    TProgetto_Dati* Find_UID(const QString& a_uid) const;
    TProgetto_Dati* Find_Code(const QString& a_code) const;
    TProgetto_Dati* Find_Name_IgnoreCase(const QString& a_name, int64_t a_ignoraId) const;
    TProgetto_Dati* Find_Codice_IgnoreCase(const QString& a_codice, int64_t a_ignoraId) const;
    bool Exists_UID(const QString& a_uid) const { return Find_UID(a_uid) != nullptr; }
    bool Exists_Code(const QString& a_code) const { return Find_Code(a_code) != nullptr; }
    std::vector<TProgetto_Dati*> ToArray(bool a_includiAncheEliminati) const;
    std::vector<int64_t> GetDuplicatesUID(const QString& AUID, bool AIncludeDeletedProjects, int64_t AIgnoreProjectID) const;
    std::vector<int64_t> GetDuplicatesCode(const QString& ACode, bool AIncludeDeletedProjects, int64_t AIgnoreProjectID) const;
    std::unique_ptr<TCheckDuplicateProjectsResult> CheckDuplicates(const TProgetto_Dati* AProject,
                                                                   bool AIncludeDeletedProjects) const;

private:
    // When the vector grows it moves the unique_ptrs, not the records, so a record keeps its
    // address.
    std::vector<std::unique_ptr<TProgetto_Dati>> FItems;
};

class TProgetto_Dati_JSONWriter_Parametri : public TObject {
public:
    // Off by default, and the archive writer relies on that: it passes an untouched object to get
    // the record without its documents, which then go into entries of their own.
    bool ScriviDatiCLOB = false;
};

class TProgetto_Dati_JSONReader_Parametri : public TObject {
public:
    bool LeggiAncheIDatiCLOB = false;
};

class TProgetto_Dati_JSONWriter : public TQBX_JsonWriterBase {
public:
    TProgetto_Dati_JSONWriter();
    [[nodiscard]] static bool STATIC_Model_to_String(const TProgetto_Dati* a_model, const TProgetto_Dati_JSONWriter_Parametri* a_params,
                                                     QString& a_text);
    [[nodiscard]] static bool STATIC_ModelList_to_String(const TProgetto_Dati_List* a_modelList,
                                                         const TProgetto_Dati_JSONWriter_Parametri* a_params, QString& a_text);
    [[nodiscard]] static bool STATIC_Model_to_File(const TProgetto_Dati* a_model, const TProgetto_Dati_JSONWriter_Parametri* a_params,
                                                   const QString& a_filePathAndName);
    [[nodiscard]] static bool STATIC_ModelList_to_File(const TProgetto_Dati_List* a_modelList,
                                                       const TProgetto_Dati_JSONWriter_Parametri* a_params,
                                                       const QString& a_filePathAndName);
    // A missing parent, name or model raises (a programming error).
    bool Model_to_JSONObject_AddPair(TJSONObject* a_joParent, const QString& a_pairName, const TProgetto_Dati* a_model,
                                     const TProgetto_Dati_JSONWriter_Parametri* a_userData);
    bool ModelList_to_JSONArray_AddPair(TJSONObject* a_joParent, const QString& a_pairName, const TProgetto_Dati_List* a_modelList,
                                        const TProgetto_Dati_JSONWriter_Parametri* a_userData);

    // Null (with the message) when the record cannot be built.
    std::unique_ptr<TJSONObject> ModelToJSONObject(const TProgetto_Dati* a_model, const TProgetto_Dati_JSONWriter_Parametri* a_params);
};

// Results belong to the caller. The archive loader tests the record from STATIC_String_to_Model()
// for null and reports that as a failed read, so null must keep that meaning.
class TProgetto_Dati_JSONReader : public TQBX_Json_ReaderBase {
public:
    TProgetto_Dati_JSONReader();
    // A unique_ptr to the list type is not a covariant return type, so the override has to return
    // the base type, and a caller that needs the list must cast.
    std::unique_ptr<TObject> JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData) override;

    static std::unique_ptr<TProgetto_Dati_List> STATIC_String_to_ModelList(const QString& a_text,
                                                                           const TProgetto_Dati_JSONReader_Parametri* a_params);
    static std::unique_ptr<TProgetto_Dati_List> STATIC_File_to_ModelList(const QString& a_filePathAndName,
                                                                         const TProgetto_Dati_JSONReader_Parametri* a_params);
    static std::unique_ptr<TProgetto_Dati> STATIC_String_to_Model(const QString& a_text,
                                                                  const TProgetto_Dati_JSONReader_Parametri* a_params);

private:
    bool ReadArray(const TJSONValue* a_ja, const TProgetto_Dati_JSONReader_Parametri* a_params, TProgetto_Dati_List& a_list);
    std::unique_ptr<TProgetto_Dati> ReadRecord(const TJSONObject* a_jo, const TProgetto_Dati_JSONReader_Parametri* a_params);
};
