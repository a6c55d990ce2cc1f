/*
 * Holds a project record with its sixteen JSON part documents, the list that owns such records,
 * and the conversion of both to and from JSON. The part identifier ties it together: one switch
 * maps it to a name, another to the field, and the shared order drives comparing, writing and
 * reading. Writing goes from model to JSON object to text or file; reading takes several JSON
 * shapes and yields a list, from which a single model is extracted. Text, list and file
 * conversions are all-or-nothing: one bad project fails the whole call.
 */
#include "Model/Progetto/Progetto_Dati_Unit.h"

#include <QStringList>

#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;
using Sec = TProgettoDati_IdentificatoreEnum;

namespace Progetto_Dati_Unit_detail {

// Written into each project object under "_mi_" and compared exactly, case included, by
// ReadRecord. Changing it makes text written with the present value unreadable.
const QString kTag = u"cxpm"_s;

bool SameText_IgnoreCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The caption must contain one %s for the local date and time. The elapsed time is added in
// brackets only when there is a text for it, so "Creato: %s" becomes "Creato: <date> (<elapsed>)"
// or just "Creato: <date>".
QString DataConTempo(const QString& a_caption, TDateTime a_utc) {
    QString t = Format(a_caption, {UTCToLocalDateTimeText(a_utc)});
    const QString trascorso = TempoTrascorso_ToDisplayText(UTCToLocalTime(a_utc));
    if (!trascorso.isEmpty()) t += Format(u" (%s)"_s, {trascorso});
    return t;
}

}  // namespace Progetto_Dati_Unit_detail

namespace PD_D = Progetto_Dati_Unit_detail;

// Tells real content from an empty placeholder by exact comparison, without parsing. "{}" and
// "null" therefore count as absent, but "{ }" with a space, or "NULL", counts as content. The part
// identifier plays no role in the answer.
bool TQBX_Progetto_JsonHelper::JSONExist(Sec, const QString& a_text) {
    if (a_text.isEmpty()) return false;
    static const QStringList kVuoti = {u"{}"_s, u"[]"_s, u"[{}]"_s, u"null"_s, u"{null}"_s, u"[{null}]"_s};
    return !kVuoti.contains(a_text, Qt::CaseSensitive);
}

// The one list of parts that comparing, writing and reading loop over. A new part needs an entry
// here as well as a case in PartName and in Doc; left out here, it would be neither compared nor
// saved nor loaded.
const std::vector<Sec>& TProgetto_Dati::PartsInDeclarationOrder() {
    static const std::vector<Sec> kOrder = {
        Sec::pd_i_Azienda,   Sec::pd_i_Topologia,     Sec::pd_i_Risorse,    Sec::pd_i_Stagioni, Sec::pd_i_Pacchetti,
        Sec::pd_i_Convenzioni, Sec::pd_i_Listino,     Sec::pd_i_Cfg,        Sec::pd_i_Utenti,   Sec::pd_i_Collaboratori,
        Sec::pd_i_NumeriUtili, Sec::pd_i_Articoli,    Sec::pd_i_Menu,       Sec::pd_i_Altro1,   Sec::pd_i_Altro2,
        Sec::pd_i_Altro3};
    return kOrder;
}

// These names are also part of the stored format: the writer and the reader append "JSON" to them
// to form the key, so Azienda is kept under "AziendaJSON". Renaming one cuts the link to text
// already written.
QString TProgetto_Dati::PartName(Sec a_quale) {
    switch (a_quale) {
        case Sec::pd_i_Azienda: return u"Azienda"_s;
        case Sec::pd_i_Topologia: return u"Topologia"_s;
        case Sec::pd_i_Stagioni: return u"Stagioni"_s;
        case Sec::pd_i_Risorse: return u"Risorse"_s;
        case Sec::pd_i_Pacchetti: return u"Pacchetti"_s;
        case Sec::pd_i_Convenzioni: return u"Convenzioni"_s;
        case Sec::pd_i_Listino: return u"Listino"_s;
        case Sec::pd_i_Cfg: return u"Cfg"_s;
        case Sec::pd_i_Utenti: return u"Utenti"_s;
        case Sec::pd_i_Collaboratori: return u"Collaboratori"_s;
        case Sec::pd_i_NumeriUtili: return u"NumeriUtili"_s;
        case Sec::pd_i_Articoli: return u"Articoli"_s;
        case Sec::pd_i_Menu: return u"Menu"_s;
        case Sec::pd_i_Altro1: return u"Altro1"_s;
        case Sec::pd_i_Altro2: return u"Altro2"_s;
        case Sec::pd_i_Altro3: return u"Altro3"_s;
    }
    // Reached only with a value outside the enumerators above, for instance one cast from an
    // integer.
    return QString();
}

// The single mapping from identifier to field, shared by GetJSON and SetJSON so that the two
// cannot drift apart. The pointer refers to a member of this object and must not outlive it; an
// unknown identifier gives null.
const QString* TProgetto_Dati::Doc(Sec a_quale) const {
    switch (a_quale) {
        case Sec::pd_i_Azienda: return &AziendaJSON;
        case Sec::pd_i_Topologia: return &TopologiaJSON;
        case Sec::pd_i_Stagioni: return &StagioniJSON;
        case Sec::pd_i_Risorse: return &RisorseJSON;
        case Sec::pd_i_Pacchetti: return &PacchettiJSON;
        case Sec::pd_i_Convenzioni: return &ConvenzioniJSON;
        case Sec::pd_i_Listino: return &ListinoJSON;
        case Sec::pd_i_Cfg: return &CfgJSON;
        case Sec::pd_i_Utenti: return &UtentiJSON;
        case Sec::pd_i_Collaboratori: return &CollaboratoriJSON;
        case Sec::pd_i_NumeriUtili: return &NumeriUtiliJSON;
        case Sec::pd_i_Articoli: return &ArticoliJSON;
        case Sec::pd_i_Menu: return &MenuJSON;
        case Sec::pd_i_Altro1: return &Altro1JSON;
        case Sec::pd_i_Altro2: return &Altro2JSON;
        case Sec::pd_i_Altro3: return &Altro3JSON;
    }
    return nullptr;
}

QString TProgetto_Dati::GetJSON(Sec a_quale) const {
    const QString* d = Doc(a_quale);
    return d ? *d : QString();
}

void TProgetto_Dati::SetJSON(Sec a_quale, const QString& a_text) {
    // Doc is const and so returns a pointer to const. Casting that away is legal because this
    // method is not const, so the object being changed is not const either. An unknown identifier
    // is ignored silently.
    if (const QString* d = Doc(a_quale)) *const_cast<QString*>(d) = a_text;
}

bool TProgetto_Dati::JSONExists(Sec a_quale) const { return TQBX_Progetto_JsonHelper::JSONExist(a_quale, GetJSON(a_quale)); }

// Assigning a fresh object resets every field to its initial value, parts included, so a field
// added later needs no extra line here.
void TProgetto_Dati::Clear() { *this = TProgetto_Dati(); }

// Full equality, including the server's record dates and all the parts. CreatoDTUTC and
// ModificatoDTUTC go through SameDateTimeToSecond, while the three Record dates must match
// exactly. Strings are compared with case, unlike in CompareUID and CompareCode.
bool TProgetto_Dati::UgualeA(const TProgetto_Dati* o) const {
    if (!o) return false;
    if (RecordServerID != o->RecordServerID || RecordCreateDTUTC != o->RecordCreateDTUTC ||
        RecordLastWriteDTUTC != o->RecordLastWriteDTUTC || RecordDeletedDTUTC != o->RecordDeletedDTUTC ||
        RecordState != o->RecordState || UID != o->UID || CreatoDa != o->CreatoDa ||
        !SameDateTimeToSecond(CreatoDTUTC, o->CreatoDTUTC) || ModificatoUID != o->ModificatoUID ||
        ModificatoDa != o->ModificatoDa || !SameDateTimeToSecond(ModificatoDTUTC, o->ModificatoDTUTC) || Codice != o->Codice ||
        Nome != o->Nome || Descrizione != o->Descrizione || Stato != o->Stato)
        return false;
    // The parts come last, so their documents are compared only when all the plain fields already
    // agree.
    for (Sec s : PartsInDeclarationOrder())
        if (GetJSON(s) != o->GetJSON(s)) return false;
    return true;
}

// Looser than UgualeA: the record's creation, last-write and deletion dates are left out, so two
// copies that differ only in those still match. RecordServerID and RecordState must agree.
bool TProgetto_Dati::Compare_EsportatoViaZipHelper(const TProgetto_Dati* o, const TProgetto_Dati_SiNo* a_esportaCosa,
                                                   QString& a_errorText) const {
    a_errorText.clear();
    if (!o) return false;
    if (RecordServerID != o->RecordServerID || RecordState != o->RecordState || UID != o->UID || CreatoDa != o->CreatoDa ||
        !SameDateTimeToSecond(CreatoDTUTC, o->CreatoDTUTC) || ModificatoUID != o->ModificatoUID ||
        ModificatoDa != o->ModificatoDa || !SameDateTimeToSecond(ModificatoDTUTC, o->ModificatoDTUTC) || Codice != o->Codice ||
        Nome != o->Nome || Descrizione != o->Descrizione || Stato != o->Stato)
        return false;
    for (Sec s : PartsInDeclarationOrder()) {
        // Parts not selected for export are skipped, so a difference in them does not count.
        // Without a selection every part is compared.
        if (a_esportaCosa && !a_esportaCosa->GetValue(s)) continue;
        if (GetJSON(s) != o->GetJSON(s)) return false;
    }
    return true;
}

// Ignores case but not surrounding blanks, and two empty values match. Compare_Codice_IgnoreCase
// also trims: "A1 " against "a1" is a match there but not in CompareCode.
bool TProgetto_Dati::CompareUID(const QString& a_otherUID) const { return PD_D::SameText_IgnoreCase(UID, a_otherUID); }
bool TProgetto_Dati::CompareCode(const QString& a_otherCode) const { return PD_D::SameText_IgnoreCase(Codice, a_otherCode); }
bool TProgetto_Dati::Compare_Name_IgnoreCase(const QString& a_otherName) const {
    return PD_D::SameText_IgnoreCase(Nome.trimmed(), a_otherName.trimmed());
}
bool TProgetto_Dati::Compare_Codice_IgnoreCase(const QString& a_otherCode) const {
    return PD_D::SameText_IgnoreCase(Codice.trimmed(), a_otherCode.trimmed());
}

// Prefers the project's own creation date and falls back to that of the server record, with a
// different caption so the user can tell which one is shown. A date of 0 counts as not set; with
// neither, the text is empty.
QString TProgetto_Dati::Get_Progetto_DataDiCrazione_ToDisplayText() const {
    if (CreatoDTUTC > 0) return PD_D::DataConTempo(u"Creato: %s"_s, CreatoDTUTC);
    if (RecordCreateDTUTC > 0) return PD_D::DataConTempo(u"Creazione: %s"_s, RecordCreateDTUTC);
    return QString();
}

QString TProgetto_Dati::Get_Progetto_DataDiModifica_ToDisplayText() const {
    if (ModificatoDTUTC > 0) return PD_D::DataConTempo(u"Modificato: %s"_s, ModificatoDTUTC);
    if (RecordLastWriteDTUTC > 0) return PD_D::DataConTempo(u"Ultima scrittura: %s"_s, RecordLastWriteDTUTC);
    return QString();
}

// Builds one line from what is known. Code "P1" and name "Mare" give "Codice: P1  |  Mare".
// Without a name, the first 40 characters of the description stand in for it.
QString TProgetto_Dati::GetDisplayText_perComboBox() const {
    QStringList parts;
    if (!Codice.isEmpty()) parts << u"Codice: "_s + Codice;
    if (!Nome.isEmpty()) {
        parts << Nome;
    } else if (!Descrizione.isEmpty()) {
        parts << Descrizione.left(40);
    } else {
        // With neither name nor description, a date helps to tell such entries apart. The first
        // one set wins: modified, last write, created, then record creation; with none set, no
        // date is added.
        parts << u"Senza nome"_s;
        if (ModificatoDTUTC > 0)
            parts << Format(u"Modificato: %s"_s, {UTCToLocalDateTimeText(ModificatoDTUTC)});
        else if (RecordLastWriteDTUTC > 0)
            parts << Format(u"Ultima scrittura: %s"_s, {UTCToLocalDateTimeText(RecordLastWriteDTUTC)});
        else if (CreatoDTUTC > 0)
            parts << Format(u"Creato: %s"_s, {UTCToLocalDateTimeText(CreatoDTUTC)});
        else if (RecordCreateDTUTC > 0)
            parts << Format(u"Creazione: %s"_s, {UTCToLocalDateTimeText(RecordCreateDTUTC)});
    }
    return parts.join(u"  |  "_s);
}

// --- list ---

void TProgetto_Dati_List::Add(std::unique_ptr<TProgetto_Dati> a_item) {
    // The list takes ownership. Dropping null here keeps the rule that no entry is null, which the
    // loops below rely on when they use entries without a check.
    if (a_item) FItems.push_back(std::move(a_item));
}

// The pointer is borrowed: the list still owns the project, and the same holds for the Find
// methods and ToArray.
TProgetto_Dati* TProgetto_Dati_List::GetFirst() const { return FItems.empty() ? nullptr : FItems.front().get(); }

std::unique_ptr<TProgetto_Dati> TProgetto_Dati_List::ExtractFirst() {
    if (FItems.empty()) return nullptr;
    // Ownership must be moved out before the erase, which would otherwise destroy the project. The
    // erase then removes the emptied slot, so no null entry stays in the list.
    std::unique_ptr<TProgetto_Dati> first = std::move(FItems.front());
    FItems.erase(FItems.begin());
    return first;
}

int64_t TProgetto_Dati_List::GetFirstServerRecordID() const {
    const TProgetto_Dati* f = GetFirst();
    // An empty list and a first project whose ID is 0 give the same answer.
    return f ? f->RecordServerID : 0;
}

int TProgetto_Dati_List::Count_NumeroDiProgettiNonEliminati() const {
    int n = 0;
    for (const auto& p : FItems)
        if (!p->IsDeleted()) ++n;
    return n;
}

// Looks at deleted projects too, as do Find_UID and Find_Code; the name and code searches that
// take an ID to ignore skip them. With several matches the first in list order is returned.
TProgetto_Dati* TProgetto_Dati_List::Find_RecordServerId(int64_t a_id) const {
    for (const auto& p : FItems)
        if (p->RecordServerID == a_id) return p.get();
    return nullptr;
}

TProgetto_Dati* TProgetto_Dati_List::Find_UID(const QString& a_uid) const {
    for (const auto& p : FItems)
        if (p->CompareUID(a_uid)) return p.get();
    return nullptr;
}

TProgetto_Dati* TProgetto_Dati_List::Find_Code(const QString& a_code) const {
    for (const auto& p : FItems)
        if (p->CompareCode(a_code)) return p.get();
    return nullptr;
}

TProgetto_Dati* TProgetto_Dati_List::Find_Name_IgnoreCase(const QString& a_name, int64_t a_ignoraId) const {
    for (const auto& p : FItems) {
        // The ignored ID lets a project be checked against the others without finding itself: when
        // renaming project 7, pass 7. An ID of 0 or less ignores nothing.
        if (p->IsDeleted() || (a_ignoraId > 0 && p->RecordServerID == a_ignoraId)) continue;
        if (p->Compare_Name_IgnoreCase(a_name)) return p.get();
    }
    return nullptr;
}

TProgetto_Dati* TProgetto_Dati_List::Find_Codice_IgnoreCase(const QString& a_codice, int64_t a_ignoraId) const {
    for (const auto& p : FItems) {
        if (p->IsDeleted() || (a_ignoraId > 0 && p->RecordServerID == a_ignoraId)) continue;
        if (p->Compare_Codice_IgnoreCase(a_codice)) return p.get();
    }
    return nullptr;
}

// Keeps list order. Each project is a separate heap object, so the pointers survive a later Add,
// but not the destruction of the list.
std::vector<TProgetto_Dati*> TProgetto_Dati_List::ToArray(bool a_includiAncheEliminati) const {
    std::vector<TProgetto_Dati*> out;
    for (const auto& p : FItems)
        if (a_includiAncheEliminati || !p->IsDeleted()) out.push_back(p.get());
    return out;
}

// Returns the server IDs of the matching projects rather than pointers, so the result does not
// depend on the lifetime of the list. An empty vector means no duplicate.
std::vector<int64_t> TProgetto_Dati_List::GetDuplicatesUID(const QString& AUID, bool AIncludeDeletedProjects,
                                                           int64_t AIgnoreProjectID) const {
    std::vector<int64_t> ids;
    for (const TProgetto_Dati* p : ToArray(AIncludeDeletedProjects)) {
        if (AIgnoreProjectID > 0 && p->RecordServerID == AIgnoreProjectID) continue;
        if (p->CompareUID(AUID)) ids.push_back(p->RecordServerID);
    }
    return ids;
}

std::vector<int64_t> TProgetto_Dati_List::GetDuplicatesCode(const QString& ACode, bool AIncludeDeletedProjects,
                                                            int64_t AIgnoreProjectID) const {
    std::vector<int64_t> ids;
    for (const TProgetto_Dati* p : ToArray(AIncludeDeletedProjects)) {
        if (AIgnoreProjectID > 0 && p->RecordServerID == AIgnoreProjectID) continue;
        if (p->CompareCode(ACode)) ids.push_back(p->RecordServerID);
    }
    return ids;
}

// The project need not belong to the list, and its own server ID, when above 0, is left out of the
// search. With codes "AB" on ID 5 and "ab" on ID 7, checking project 5 sets CodeExists and lists
// only 7.
std::unique_ptr<TCheckDuplicateProjectsResult> TProgetto_Dati_List::CheckDuplicates(const TProgetto_Dati* AProject,
                                                                                    bool AIncludeDeletedProjects) const {
    if (!AProject) return nullptr;
    auto r = std::make_unique<TCheckDuplicateProjectsResult>();
    // Says that the check was carried out, not that the project is free of duplicates; UIDExists
    // and CodeExists tell that.
    r->Valid = true;
    r->ProjectID = AProject->RecordServerID;
    r->ProjectUID = AProject->UID;
    r->ProjectCode = AProject->Codice;
    r->ProjectIDs_DuplicateUID = GetDuplicatesUID(AProject->UID, AIncludeDeletedProjects, AProject->RecordServerID);
    r->ProjectIDs_DuplicateCode = GetDuplicatesCode(AProject->Codice, AIncludeDeletedProjects, AProject->RecordServerID);
    r->UIDExists = !r->ProjectIDs_DuplicateUID.empty();
    r->CodeExists = !r->ProjectIDs_DuplicateCode.empty();
    return r;
}

// --- writer ---

TProgetto_Dati_JSONWriter::TProgetto_Dati_JSONWriter() { SetNomeOggetto(u"Progetto"_s); }

// Failures do not leave this method as standard exceptions: the handler below also catches the one
// thrown for a null model, records a message and returns null. The partly built object is freed by
// its unique_ptr.
std::unique_ptr<TJSONObject> TProgetto_Dati_JSONWriter::ModelToJSONObject(const TProgetto_Dati* m,
                                                                         const TProgetto_Dati_JSONWriter_Parametri* a_params) {
    try {
        if (!m) throw Exception(u"Argument is null: Model."_s);
        auto jo = std::make_unique<TJSONObject>();
        jo->AddPair(u"_mi_"_s, PD_D::kTag);
        AddInt64(jo.get(), u"serverId"_s, m->RecordServerID);
        // The key spellings, "DTUCT" and "DTUTC" alike, are those ReadRecord looks up. A key
        // changed here must be changed there too, and text already written keeps the old one.
        AddDateTime(jo.get(), u"recordCreateDTUCT"_s, NormalizeDateTime(m->RecordCreateDTUTC));
        AddDateTime(jo.get(), u"recordLastWriteDTUCT"_s, NormalizeDateTime(m->RecordLastWriteDTUTC));
        AddDateTime(jo.get(), u"recordDeletedDTUCT"_s, NormalizeDateTime(m->RecordDeletedDTUTC));
        AddInteger(jo.get(), u"recordState"_s, m->RecordState);
        AddString(jo.get(), u"uid"_s, m->UID);
        AddString(jo.get(), u"createBy"_s, m->CreatoDa);
        AddDateTime(jo.get(), u"createDTUCT"_s, NormalizeDateTime(m->CreatoDTUTC));
        AddString(jo.get(), u"modifiedUid"_s, m->ModificatoUID);
        AddString(jo.get(), u"modifiedBy"_s, m->ModificatoDa);
        AddDateTime(jo.get(), u"modifiedDTUTC"_s, NormalizeDateTime(m->ModificatoDTUTC));
        AddString(jo.get(), u"codice"_s, m->Codice);
        AddString(jo.get(), u"nome"_s, m->Nome);
        AddString(jo.get(), u"descrizione"_s, m->Descrizione);
        AddInteger(jo.get(), u"stato"_s, m->Stato);
        // The part documents are written only on request; without parameters just the plain fields
        // go out. Each is passed as a string value, not parsed into nested JSON, so its content is
        // not checked here.
        if (a_params && a_params->ScriviDatiCLOB) {
            for (Sec s : TProgetto_Dati::PartsInDeclarationOrder())
                AddString(jo.get(), TProgetto_Dati::PartName(s) + u"JSON"_s, m->GetJSON(s));
        }
        return jo;
    } catch (const std::exception& e) {
        AddMessage(Format(u"[\"%s\"] Errore: \"%s\"."_s, {NomeOggetto(), QString::fromUtf8(e.what())}));
        return nullptr;
    }
}

// The text is emptied first, so a failed call never leaves an earlier result in it. The writer is
// local, so its messages end with the call and the caller gets only the flag.
bool TProgetto_Dati_JSONWriter::STATIC_Model_to_String(const TProgetto_Dati* a_model, const TProgetto_Dati_JSONWriter_Parametri* a_params,
                                                       QString& a_text) {
    a_text.clear();
    TProgetto_Dati_JSONWriter w;
    const std::unique_ptr<TJSONObject> jo = w.ModelToJSONObject(a_model, a_params);
    if (!jo) return false;
    a_text = jo->ToJSON();
    return true;
}

bool TProgetto_Dati_JSONWriter::STATIC_ModelList_to_String(const TProgetto_Dati_List* a_modelList,
                                                           const TProgetto_Dati_JSONWriter_Parametri* a_params, QString& a_text) {
    a_text.clear();
    if (!a_modelList) return false;
    TProgetto_Dati_JSONWriter w;
    TJSONArray ja;
    // Deleted projects are left out. The text is set only after every project has been converted,
    // so one failure gives false and an empty text; a list with nothing to write succeeds with an
    // empty array.
    for (const TProgetto_Dati* p : a_modelList->ToArray(false)) {
        std::unique_ptr<TJSONObject> jo = w.ModelToJSONObject(p, a_params);
        if (!jo) return false;
        ja.Add(std::move(jo));
    }
    a_text = ja.ToJSON();
    return true;
}

bool TProgetto_Dati_JSONWriter::STATIC_Model_to_File(const TProgetto_Dati* a_model, const TProgetto_Dati_JSONWriter_Parametri* a_params,
                                                     const QString& a_filePathAndName) {
    QString text;
    // The file is written only after the conversion has succeeded, so a model that cannot be
    // converted leaves an existing file untouched.
    return STATIC_Model_to_String(a_model, a_params, text) && String_to_File(text, a_filePathAndName);
}

bool TProgetto_Dati_JSONWriter::STATIC_ModelList_to_File(const TProgetto_Dati_List* a_modelList,
                                                         const TProgetto_Dati_JSONWriter_Parametri* a_params,
                                                         const QString& a_filePathAndName) {
    QString text;
    return STATIC_ModelList_to_String(a_modelList, a_params, text) && String_to_File(text, a_filePathAndName);
}

bool TProgetto_Dati_JSONWriter::Model_to_JSONObject_AddPair(TJSONObject* a_joParent, const QString& a_pairName,
                                                            const TProgetto_Dati* a_model,
                                                            const TProgetto_Dati_JSONWriter_Parametri* a_userData) {
    // A missing argument is treated as a programming error and raises, whereas a failed conversion
    // returns false and leaves the parent without the pair.
    if (!a_joParent || a_pairName.isEmpty() || !a_model) throw Exception(u"Assertion failure: Model_to_JSONObject_AddPair."_s);
    std::unique_ptr<TJSONObject> jo = ModelToJSONObject(a_model, a_userData);
    if (!jo) return false;
    a_joParent->AddPair(a_pairName, std::move(jo));
    return true;
}

bool TProgetto_Dati_JSONWriter::ModelList_to_JSONArray_AddPair(TJSONObject* a_joParent, const QString& a_pairName,
                                                               const TProgetto_Dati_List* a_modelList,
                                                               const TProgetto_Dati_JSONWriter_Parametri* a_userData) {
    if (!a_joParent || a_pairName.isEmpty() || !a_modelList)
        throw Exception(u"Assertion failure: ModelList_to_JSONArray_AddPair."_s);
    auto ja = std::make_unique<TJSONArray>();
    for (const TProgetto_Dati* p : a_modelList->ToArray(false)) {
        std::unique_ptr<TJSONObject> jo = ModelToJSONObject(p, a_userData);
        if (!jo) return false;
        ja->Add(std::move(jo));
    }
    // The array is attached only once complete, so on false the parent has not been changed.
    a_joParent->AddPair(a_pairName, std::move(ja));
    return true;
}

// --- reader ---

TProgetto_Dati_JSONReader::TProgetto_Dati_JSONReader() { SetNomeOggetto(u"Progetto"_s); }

// Mirrors ModelToJSONObject key by key. The tag is checked before any field, so an object of
// another kind is refused with a message instead of giving a project with blank fields.
std::unique_ptr<TProgetto_Dati> TProgetto_Dati_JSONReader::ReadRecord(const TJSONObject* jo,
                                                                      const TProgetto_Dati_JSONReader_Parametri* a_params) {
    const QString tag = ReadString(jo, u"_mi_"_s);
    if (tag != PD_D::kTag) {
        AddMessage(Format(u"[File \"%s\"] Modello non compatibile. Modello: \"%s\" (%d caratteri)."_s,
                          {NomeOggetto(), tag, int32_t(tag.size())}));
        return nullptr;
    }
    try {
        auto m = std::make_unique<TProgetto_Dati>();
        m->RecordServerID = ReadInt64(jo, u"serverId"_s);
        m->RecordCreateDTUTC = NormalizeDateTime(ReadDateTime(jo, u"recordCreateDTUCT"_s, true));
        m->RecordLastWriteDTUTC = NormalizeDateTime(ReadDateTime(jo, u"recordLastWriteDTUCT"_s, true));
        m->RecordDeletedDTUTC = NormalizeDateTime(ReadDateTime(jo, u"recordDeletedDTUCT"_s, true));
        // Read as 64 bits and narrowed to the 32-bit field; the same goes for "stato".
        m->RecordState = int32_t(ReadInt64(jo, u"recordState"_s));
        m->UID = ReadString(jo, u"uid"_s);
        m->CreatoDa = ReadString(jo, u"createBy"_s);
        m->CreatoDTUTC = NormalizeDateTime(ReadDateTime(jo, u"createDTUCT"_s, true));
        m->ModificatoUID = ReadString(jo, u"modifiedUid"_s);
        m->ModificatoDa = ReadString(jo, u"modifiedBy"_s);
        m->ModificatoDTUTC = NormalizeDateTime(ReadDateTime(jo, u"modifiedDTUTC"_s, true));
        m->Codice = ReadString(jo, u"codice"_s);
        m->Nome = ReadString(jo, u"nome"_s);
        m->Descrizione = ReadString(jo, u"descrizione"_s);
        m->Stato = int32_t(ReadInt64(jo, u"stato"_s));
        // Without this option the parts stay empty even when the text contains them, so a project
        // loaded that way can differ from its source under UgualeA.
        if (a_params && a_params->LeggiAncheIDatiCLOB) {
            for (Sec s : TProgetto_Dati::PartsInDeclarationOrder())
                m->SetJSON(s, ReadString(jo, TProgetto_Dati::PartName(s) + u"JSON"_s));
        }
        return m;
    } catch (const std::exception& e) {
        AddMessage(Format(u"[File \"%s\"] Errore: \"%s\"."_s, {NomeOggetto(), QString::fromUtf8(e.what())}));
        return nullptr;
    }
}

// Stops at the first element that is not an object or cannot be read. Projects added before that
// stay in a_list, so a caller must drop the list on false, as JSONValue_to_ModelList does. An
// empty array succeeds.
bool TProgetto_Dati_JSONReader::ReadArray(const TJSONValue* a_ja, const TProgetto_Dati_JSONReader_Parametri* a_params,
                                          TProgetto_Dati_List& a_list) {
    const TJSONArray* ja = a_ja ? a_ja->AsArray() : nullptr;
    if (!ja) return false;
    for (const TJSONValue* el : *ja) {
        const TJSONObject* jo = el ? el->AsObject() : nullptr;
        if (!jo) {
            AddMessage(Format(u"[File \"%s\"] Errore: \"%s\"."_s, {NomeOggetto(), u"Elemento non valido"_s}));
            return false;
        }
        std::unique_ptr<TProgetto_Dati> m = ReadRecord(jo, a_params);
        if (!m) return false;
        a_list.Add(std::move(m));
    }
    return true;
}

// Accepts four shapes: a bare array, an object with "projectList", an object with "projectDef", or
// a single project object. Null means failure, while an empty array gives an empty list.
std::unique_ptr<TObject> TProgetto_Dati_JSONReader::JSONValue_to_ModelList(const TJSONValue* a_jv, TObject* a_userData) {
    if (!a_jv) return nullptr;
    // Null or an object of another type gives null parameters, which ReadRecord takes as a request
    // to leave the part documents unread.
    const auto* params = dynamic_cast<const TProgetto_Dati_JSONReader_Parametri*>(a_userData);
    auto list = std::make_unique<TProgetto_Dati_List>();
    if (a_jv->IsArray()) {
        if (!ReadArray(a_jv, params, *list)) return nullptr;
        return list;
    }
    const TJSONObject* jo = a_jv->AsObject();
    if (!jo) return nullptr;
    if (const TJSONArray* pl = jo->GetArray(u"projectList"_s)) {
        if (!ReadArray(pl, params, *list)) return nullptr;
        return list;
    }
    // When "projectDef" cannot be read, control falls through and the outer object is tried as a
    // project itself; the message from the first attempt has been added by then.
    if (const TJSONObject* def = jo->GetObject(u"projectDef"_s)) {
        if (std::unique_ptr<TProgetto_Dati> m = ReadRecord(def, params)) {
            list->Add(std::move(m));
            return list;
        }
    }
    std::unique_ptr<TProgetto_Dati> m = ReadRecord(jo, params);
    if (!m) return nullptr;
    list->Add(std::move(m));
    return list;
}

std::unique_ptr<TProgetto_Dati_List> TProgetto_Dati_JSONReader::STATIC_String_to_ModelList(
    const QString& a_text, const TProgetto_Dati_JSONReader_Parametri* a_params) {
    TProgetto_Dati_JSONReader r;
    // The cast only serves the base method's non-const user-data parameter: JSONValue_to_ModelList
    // views the parameters through a pointer to const and does not change them.
    return OwnedCast<TProgetto_Dati_List>(r.String_to_ModelList(a_text, const_cast<TProgetto_Dati_JSONReader_Parametri*>(a_params)));
}

std::unique_ptr<TProgetto_Dati_List> TProgetto_Dati_JSONReader::STATIC_File_to_ModelList(
    const QString& a_filePathAndName, const TProgetto_Dati_JSONReader_Parametri* a_params) {
    TProgetto_Dati_JSONReader r;
    return OwnedCast<TProgetto_Dati_List>(
        r.File_to_ModelList(a_filePathAndName, const_cast<TProgetto_Dati_JSONReader_Parametri*>(a_params)));
}

// Takes the first project and lets the rest be destroyed with the list. Null stands both for text
// that could not be read and for an empty array.
std::unique_ptr<TProgetto_Dati> TProgetto_Dati_JSONReader::STATIC_String_to_Model(const QString& a_text,
                                                                                  const TProgetto_Dati_JSONReader_Parametri* a_params) {
    std::unique_ptr<TProgetto_Dati_List> list = STATIC_String_to_ModelList(a_text, a_params);
    return list ? list->ExtractFirst() : nullptr;
}
