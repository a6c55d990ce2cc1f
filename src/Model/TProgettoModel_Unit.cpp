/*
 * Converts a project between three shapes: a JSON row of the server's table, the typed server
 * record, and the client's model. Incoming data goes through FromJSONRow and then
 * ORMRecord_to_Model; outgoing data takes Model_to_ORMRecord and then ToJSONRow. The converters
 * and ToJSONRow carry the section texts only when a_withJSON is set, so light rows can go without
 * them. Sections are addressed by the enum's ordinal, which ties the column table, the flag slots
 * and the text array to one shared order.
 */
#include "Model/TProgettoModel_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TTimeLogHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Indexed by the enum's ordinal, so the order must follow the enum: entry 6 is ListinoJSON because
// pd_i_Listino is 6. Swapping two entries would file one section's text under another's column.
const char16_t* const kSectionColumns[kProgettoDati_SectionCount] = {
    u"AziendaJSON",   u"TopologiaJSON",     u"StagioniJSON",    u"RisorseJSON",
    u"PacchettiJSON", u"ConvenzioniJSON",   u"ListinoJSON",     u"CfgJSON",
    u"UtentiJSON",    u"CollaboratoriJSON", u"NumeriUtiliJSON", u"ArticoliJSON",
    u"MenuJSON",      u"Altro1JSON",        u"Altro2JSON",      u"Altro3JSON"};

// The enum type can hold integers that no enumerator names, so the lookups by ordinal below check
// the range here before they index an array.
bool InRange(TProgettoDati_IdentificatoreEnum a_id) { return int(a_id) >= 0 && int(a_id) < kProgettoDati_SectionCount; }

// The row's date-times travel as ISO 8601 texts in UTC.
TDateTime ReadDate(const TJSONObject* a_row, const QString& a_name) {
    // A date that raises while being read becomes 0, which the validity check takes as no limit;
    // one bad date thus doesn't lose the whole row.
    try {
        return TQBX_Json_ReaderBase::ReadDateTime(a_row, a_name, true);
    } catch (...) {
        return 0;
    }
}
int64_t ReadInt(const TJSONObject* a_row, const QString& a_name) {
    try {
        return TQBX_Json_ReaderBase::ReadInt64(a_row, a_name);
    } catch (...) {
        return 0;
    }
}
}  // namespace

// The text ids run parallel to the ordinals: pd_i_Listino is 6 and gives 1607 + 6 = 1613.
// Inserting a section in mid-enum would shift the texts of those after it.
QString TProgettoDati_IdentificatoreEnum_Helper::ToDisplayText(TProgettoDati_IdentificatoreEnum a_value) {
    if (!InRange(a_value)) throw Exception(ErrorMessageText());
    return TTraduci::Id(1607 + int(a_value));
}

// --- TProgetto_Dati_SiNo ---

bool* TProgetto_Dati_SiNo::Slot(TProgettoDati_IdentificatoreEnum a_id) {
    // The addresses stand in enum order so that the ordinal picks the flag. They point into this
    // object, so the array is built anew on each call.
    bool* slots[kProgettoDati_SectionCount] = {&Azienda, &Topologia, &Stagioni,      &Risorse,     &Pacchetti, &Convenzioni,
                                               &Listino, &Cfg,       &Utenti,        &Collaboratori, &NumeriUtili, &Articoli,
                                               &Menu,    &Altro1,    &Altro2,        &Altro3};
    return InRange(a_id) ? slots[int(a_id)] : nullptr;
}

bool TProgetto_Dati_SiNo::GetValue(TProgettoDati_IdentificatoreEnum a_id) const {
    const bool* slot = const_cast<TProgetto_Dati_SiNo*>(this)->Slot(a_id);
    return slot && *slot;
}

// An id outside the range is ignored here and reads as false in GetValue, whereas ToDisplayText
// raises for it.
void TProgetto_Dati_SiNo::SetValue(TProgettoDati_IdentificatoreEnum a_id, bool a_value) {
    if (bool* slot = Slot(a_id)) *slot = a_value;
}

void TProgetto_Dati_SiNo::SetAll(bool a_value) {
    for (int i = 0; i < kProgettoDati_SectionCount; ++i) SetValue(TProgettoDati_IdentificatoreEnum(i), a_value);
}

void TProgetto_Dati_SiNo::CopiaDa(const TProgetto_Dati_SiNo& a_source) { *this = a_source; }

bool TProgetto_Dati_SiNo::IsEmpty() const {
    for (int i = 0; i < kProgettoDati_SectionCount; ++i)
        if (GetValue(TProgettoDati_IdentificatoreEnum(i))) return false;
    return true;
}

// --- the server record ---

QString TSQLRecordDefinizioneProgetto::TableName() { return u"DefinizioneProgetto"_s; }

// The same names serve as keys in ToJSONRow and FromJSONRow, so a new plain column has to be added
// in all three places.
QString TSQLRecordDefinizioneProgetto::ColumnsWithoutJSON() {
    return u"ID, CreateTime, ModTime, RecordState, UID, CreatoDa, CreatoDTUTC, ModificatoUID, ModificatoDa, "
           u"ModificatoDTUTC, Codice, Nome, Descrizione, Stato, ValidaDescrizione, ValidaDa, ValidaA"_s;
}

QString TSQLRecordDefinizioneProgetto::SectionColumn(TProgettoDati_IdentificatoreEnum a_id) {
    return InRange(a_id) ? QString::fromUtf16(kSectionColumns[int(a_id)]) : QString();
}

QString TSQLRecordDefinizioneProgetto::ToJSONRow(bool a_withJSON) const {
    TJSONObject row;
    if (ID > 0) row.AddPair(u"ID"_s, ID);
    row.AddPair(u"CreateTime"_s, CreateTime);
    row.AddPair(u"ModTime"_s, ModTime);
    row.AddPair(u"RecordState"_s, RecordState);
    row.AddPair(u"UID"_s, UID);
    row.AddPair(u"CreatoDa"_s, CreatoDa);
    row.AddPair(u"CreatoDTUTC"_s, TQBX_JsonWriterBase::DateTimeToText(CreatoDTUTC));
    row.AddPair(u"ModificatoUID"_s, ModificatoUID);
    row.AddPair(u"ModificatoDa"_s, ModificatoDa);
    row.AddPair(u"ModificatoDTUTC"_s, TQBX_JsonWriterBase::DateTimeToText(ModificatoDTUTC));
    row.AddPair(u"Codice"_s, Codice);
    row.AddPair(u"Nome"_s, Nome);
    row.AddPair(u"Descrizione"_s, Descrizione);
    row.AddPair(u"Stato"_s, Stato);
    row.AddPair(u"ValidaDescrizione"_s, ValidaDescrizione);
    row.AddPair(u"ValidaDa"_s, TQBX_JsonWriterBase::DateTimeToText(ValidaDa));
    row.AddPair(u"ValidaA"_s, TQBX_JsonWriterBase::DateTimeToText(ValidaA));
    // Without the flag the section keys are absent from the row, not empty. With it all sixteen
    // are written, an empty section as an empty string.
    if (a_withJSON)
        for (int i = 0; i < kProgettoDati_SectionCount; ++i)
            row.AddPair(QString::fromUtf16(kSectionColumns[i]), JSON.Texts[i]);
    return row.ToJSON();
}

std::unique_ptr<TSQLRecordDefinizioneProgetto> TSQLRecordDefinizioneProgetto::FromJSONRow(const TJSONObject* a_row) {
    if (!a_row) return nullptr;
    auto r = std::make_unique<TSQLRecordDefinizioneProgetto>();
    r->ID = ReadInt(a_row, u"ID"_s);
    r->CreateTime = ReadInt(a_row, u"CreateTime"_s);
    r->ModTime = ReadInt(a_row, u"ModTime"_s);
    r->RecordState = int32_t(ReadInt(a_row, u"RecordState"_s));
    r->UID = TQBX_Json_ReaderBase::ReadString(a_row, u"UID"_s);
    r->CreatoDa = TQBX_Json_ReaderBase::ReadString(a_row, u"CreatoDa"_s);
    r->CreatoDTUTC = ReadDate(a_row, u"CreatoDTUTC"_s);
    r->ModificatoUID = TQBX_Json_ReaderBase::ReadString(a_row, u"ModificatoUID"_s);
    r->ModificatoDa = TQBX_Json_ReaderBase::ReadString(a_row, u"ModificatoDa"_s);
    r->ModificatoDTUTC = ReadDate(a_row, u"ModificatoDTUTC"_s);
    r->Codice = TQBX_Json_ReaderBase::ReadString(a_row, u"Codice"_s);
    r->Nome = TQBX_Json_ReaderBase::ReadString(a_row, u"Nome"_s);
    r->Descrizione = TQBX_Json_ReaderBase::ReadString(a_row, u"Descrizione"_s);
    r->Stato = int32_t(ReadInt(a_row, u"Stato"_s));
    r->ValidaDescrizione = TQBX_Json_ReaderBase::ReadString(a_row, u"ValidaDescrizione"_s);
    r->ValidaDa = ReadDate(a_row, u"ValidaDa"_s);
    r->ValidaA = ReadDate(a_row, u"ValidaA"_s);
    for (int i = 0; i < kProgettoDati_SectionCount; ++i) {
        // A section may travel as its text or as the JSON value itself.
        const TJSONValue* v = a_row->GetValue(QString::fromUtf16(kSectionColumns[i]));
        // A missing or null section leaves its text empty, as happens for rows selected with
        // ColumnsWithoutJSON.
        if (!v || v->IsNull()) continue;
        // A JSON string yields its content, another value its serialised form: the string "[1]"
        // and the array [1] both end up as the text [1].
        r->JSON.Texts[i] = v->IsString() ? v->Value() : v->ToJSON();
    }
    return r;
}

// --- the model ---

bool TProgettoModel::DeterminaSeProgettoUtilizzabile() const {
    if (FRecordState == 1) return false;
    // The clock is read in UTC because the window's ends are in UTC, and both ends count as
    // inside. With FValidaDaUTC at 45000 and FValidaAUTC at 0, the project is usable from 45000 on
    // without end.
    const TDateTime now = TClock::NowUTC();
    const bool from = FValidaDaUTC > 0, to = FValidaAUTC > 0;
    if (from && to) return FValidaDaUTC <= now && now <= FValidaAUTC;
    if (from) return FValidaDaUTC <= now;
    if (to) return now <= FValidaAUTC;
    return true;
}

// Scans in list order and skips null entries. The list keeps ownership, so the pointer must not
// outlive its entry.
TProgettoModel* ProgettoModel_List_FindById(const TProgettoModel_List* a_list, int64_t a_id) {
    if (!a_list) return nullptr;
    for (const auto& m : *a_list)
        if (m && m->FId == a_id) return m.get();
    return nullptr;
}

std::unique_ptr<TProgettoModel> TProgettoSulServer_ORM_Model_Converter::ORMRecord_to_Model(
    const TSQLRecordDefinizioneProgetto* a_record, bool a_withJSON) {
    if (!a_record) return nullptr;
    auto m = std::make_unique<TProgettoModel>();
    m->FId = a_record->ID;
    // These two stamps are packed integers in the record and need converting; the other dates are
    // TDateTime on both sides and are copied.
    m->FCreateTime = TTimeLogHelper::ToDateTime(a_record->CreateTime);
    m->FModTime = TTimeLogHelper::ToDateTime(a_record->ModTime);
    m->FRecordState = a_record->RecordState;
    m->FUID = a_record->UID;
    m->FCreatoDa = a_record->CreatoDa;
    m->FCreatoDTUTC = a_record->CreatoDTUTC;
    m->FModificatoUID = a_record->ModificatoUID;
    m->FModificatoDa = a_record->ModificatoDa;
    m->FModificatoDTUTC = a_record->ModificatoDTUTC;
    m->FCodice = a_record->Codice;
    m->FNome = a_record->Nome;
    m->FDescrizione = a_record->Descrizione;
    m->FStato = a_record->Stato;
    m->FValidaDescrizione = a_record->ValidaDescrizione;
    m->FValidaDaUTC = a_record->ValidaDa;
    m->FValidaAUTC = a_record->ValidaA;
    // When the texts are left out FJSON stays empty, so the model can't tell an empty section from
    // one that was not loaded.
    if (a_withJSON) m->FJSON = a_record->JSON;
    return m;
}

std::unique_ptr<TSQLRecordDefinizioneProgetto> TProgettoSulServer_ORM_Model_Converter::Model_to_ORMRecord(
    const TProgettoModel* a_model, bool a_withJSON) {
    if (!a_model) return nullptr;
    auto r = std::make_unique<TSQLRecordDefinizioneProgetto>();
    r->ID = a_model->FId;
    r->UID = a_model->FUID;
    r->CreatoDa = a_model->FCreatoDa;
    r->CreatoDTUTC = a_model->FCreatoDTUTC;
    r->ModificatoUID = a_model->FModificatoUID;
    r->ModificatoDa = a_model->FModificatoDa;
    r->ModificatoDTUTC = a_model->FModificatoDTUTC;
    r->Codice = a_model->FCodice;
    r->Nome = a_model->FNome;
    r->Descrizione = a_model->FDescrizione;
    r->Stato = a_model->FStato;
    r->ValidaDescrizione = a_model->FValidaDescrizione;
    r->ValidaDa = a_model->FValidaDaUTC;
    r->ValidaA = a_model->FValidaAUTC;
    if (a_withJSON) r->JSON = a_model->FJSON;
    return r;
}

// a_time is written even when the result is false: with both record stamps at 0 it becomes 0. The
// project's own times and Valido play no part.
bool TProgetto_DeterminaDataDiUltimaModifica_Risultato::GetLastModTime_UTC(TDateTime& a_time) const {
    a_time = RecordModifiedTime_UTC != 0 ? RecordModifiedTime_UTC : RecordCreateTime_UTC;
    return a_time > 0;
}
