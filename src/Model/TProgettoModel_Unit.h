#pragma once
// A project as the LAN server keeps it: one record of the server's project table with one JSON
// text per section. The section vocabulary, a yes/no flag per section, the client's model of a
// project, the server record and the conversion between the two.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

// Ordinals are stored; never reorder.
enum class TProgettoDati_IdentificatoreEnum : int32_t {
    pd_i_Azienda = 0,
    pd_i_Topologia,
    pd_i_Stagioni,
    pd_i_Risorse,
    pd_i_Pacchetti,
    pd_i_Convenzioni,
    pd_i_Listino,
    pd_i_Cfg,
    pd_i_Utenti,
    pd_i_Collaboratori,
    pd_i_NumeriUtili,
    pd_i_Articoli,
    pd_i_Menu,
    pd_i_Altro1,
    pd_i_Altro2,
    pd_i_Altro3,
};
constexpr int kProgettoDati_SectionCount = 16;

struct TProgettoDati_IdentificatoreEnum_Helper {
    // Texts 1607 to 1622; raises "Error Message" outside the range.
    static QString ToDisplayText(TProgettoDati_IdentificatoreEnum a_value);
};

class TProgetto_Dati_SiNo {
public:
    bool GetValue(TProgettoDati_IdentificatoreEnum a_id) const;
    void SetValue(TProgettoDati_IdentificatoreEnum a_id, bool a_value);
    void SetAll(bool a_value);
    void CopiaDa(const TProgetto_Dati_SiNo& a_source);
    bool IsEmpty() const;

    bool Azienda = false, Topologia = false, Stagioni = false, Risorse = false, Pacchetti = false,
         Convenzioni = false, Listino = false, Cfg = false, Utenti = false, Collaboratori = false,
         NumeriUtili = false, Articoli = false, Menu = false, Altro1 = false, Altro2 = false, Altro3 = false;

private:
    bool* Slot(TProgettoDati_IdentificatoreEnum a_id);
};

// The sixteen section texts, by section.
struct TProgetto_SectionTexts {
    QString& operator[](TProgettoDati_IdentificatoreEnum a_id) { return Texts[size_t(a_id)]; }
    const QString& operator[](TProgettoDati_IdentificatoreEnum a_id) const { return Texts[size_t(a_id)]; }
    QString Texts[kProgettoDati_SectionCount];
};

// The server's project record (table "DefinizioneProgetto").
class TSQLRecordDefinizioneProgetto {
public:
    int64_t ID = 0;
    int64_t CreateTime = 0;  // the server's packed time stamps
    int64_t ModTime = 0;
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
    int32_t Stato = 0;
    QString ValidaDescrizione;
    TDateTime ValidaDa = 0;
    TDateTime ValidaA = 0;
    TProgetto_SectionTexts JSON;

    // "DefinizioneProgetto".
    static QString TableName();
    // The columns without the JSON texts, as the light selects ask for them.
    static QString ColumnsWithoutJSON();
    // The column name of a section text ("AziendaJSON", ...).
    static QString SectionColumn(TProgettoDati_IdentificatoreEnum a_id);
    // A row object of the table; with a_withJSON the sixteen texts too. "ID" only when above 0.
    QString ToJSONRow(bool a_withJSON) const;
    // Null for anything but an object; members missing stay empty; raises nothing.
    static std::unique_ptr<TSQLRecordDefinizioneProgetto> FromJSONRow(const class TJSONObject* a_row);
};

class TProgettoModel {
public:
    // Never when deleted (RecordState 1); otherwise inside the validity window (0 = no limit).
    bool DeterminaSeProgettoUtilizzabile() const;

    int64_t FId = 0;
    TDateTime FCreateTime = 0;
    TDateTime FModTime = 0;
    int32_t FRecordState = 0;
    QString FUID;
    QString FCreatoDa;
    TDateTime FCreatoDTUTC = 0;
    QString FModificatoUID;
    QString FModificatoDa;
    TDateTime FModificatoDTUTC = 0;
    QString FCodice;
    QString FNome;
    QString FDescrizione;
    int32_t FStato = 0;
    QString FCompanyCode;
    QString FValidaDescrizione;
    TDateTime FValidaDaUTC = 0;
    TDateTime FValidaAUTC = 0;
    TProgetto_SectionTexts FJSON;
};

using TProgettoModel_List = std::vector<std::unique_ptr<TProgettoModel>>;

// The first model of that id; null for a null list or none.
TProgettoModel* ProgettoModel_List_FindById(const TProgettoModel_List* a_list, int64_t a_id);

struct TProgettoSulServer_ORM_Model_Converter {
    static std::unique_ptr<TProgettoModel> ORMRecord_to_Model(const TSQLRecordDefinizioneProgetto* a_record, bool a_withJSON);
    static std::unique_ptr<TSQLRecordDefinizioneProgetto> Model_to_ORMRecord(const TProgettoModel* a_model, bool a_withJSON);
};

struct TProgetto_DeterminaDataDiUltimaModifica_Risultato {
    void Clear() { *this = TProgetto_DeterminaDataDiUltimaModifica_Risultato(); }
    // RecordModifiedTime_UTC, or RecordCreateTime_UTC when that is 0; whether above 0.
    bool GetLastModTime_UTC(TDateTime& a_time) const;

    bool Valido = false;
    int64_t ProgettoId = 0;
    QString UID, ProgettoCodice, ProgettoNome, ProgettoDescrizione;
    TDateTime RecordCreateTime_UTC = 0, RecordModifiedTime_UTC = 0, ProjectCreateTime_UTC = 0,
              ProjectModifiedTime_UTC = 0;
    QString ProjectModified_UID;
};
