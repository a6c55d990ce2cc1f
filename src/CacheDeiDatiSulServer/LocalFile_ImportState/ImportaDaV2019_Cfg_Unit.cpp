/*
 * Keeps the record of what was imported from an earlier season and moves it between memory, JSON
 * text and a state file. TImportPrevVersionStatusFile works out the path, reads the text and
 * passes it to the JSON reader; when saving it first reads what is already there, then stamps the
 * model and writes the text made by the JSON writer. The Imposta_ methods change the model in
 * memory, so an import is remembered after a restart once SaveToFile has answered true. Reader and
 * writer share key names that must stay equal on both sides.
 */
#include "CacheDeiDatiSulServer/LocalFile_ImportState/ImportaDaV2019_Cfg_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ImportaDaV2019_Cfg_Unit_detail {

// The key under which the writer puts the whole state. Changing it would make the reader fall back
// to the outer object of files already written, where none of the fields are.
const QString kRadice = u"importFromV2017"_s;

// A flag is set by the number 1 or JSON true, and clear when missing, 0 or false. The writer
// gives 1 or nothing: any other value is damage, never "not imported" (that would offer every
// import again); the first one is told in a_motivo.
bool ReadFlag(const TJSONObject* a_jo, const QString& a_name, QString& a_motivo) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v || v->IsFalse()) return false;
    if (v->IsTrue()) return true;
    const QString testo = TQBX_Json_ReaderBase::ReadValueAsText(a_jo, a_name);
    bool numero = false;
    const double d = v->IsNumber() ? testo.toDouble(&numero) : 0;
    // For example, 1 gives true and 0 gives false; 2 is a whole number and is reported as outside
    // 0 to 1, while 0.5 or the string "1" is reported as not valid.
    if (numero && (d == 0 || d == 1)) return d == 1;
    if (a_motivo.isEmpty())
        a_motivo = numero && std::floor(d) == d ? TJSONNumeriNeiLimiti::FuoriDaiLimiti(a_name, testo, u"0"_s, u"1"_s)
                                                : TJSONNumeriNeiLimiti::NonValido(a_name, testo);
    // This false is provisional: the caller has to check a_motivo after reading the flags, as
    // String_in_Obj does, and discard the state when it is filled.
    return false;
}

class TWriter final : public TQBX_JsonWriterBase {};
class TReader final : public TQBX_Json_ReaderBase {};

}  // namespace ImportaDaV2019_Cfg_Unit_detail

namespace IDC_D = ImportaDaV2019_Cfg_Unit_detail;

// --- state ---

TImportaDaV2019_Cfg::TImportaDaV2019_Cfg() { FCreate_DateTimeUTC = TClock::NowUTC(); }

// Zeroes the creation time too, unlike the constructor. A new field has to be reset here as well,
// because String_in_Obj relies on this to leave nothing behind after a failed read.
void TImportaDaV2019_Cfg::Clear() {
    FCreate_DateTimeUTC = 0;
    FLastWrite_DateTimeUTC = 0;
    FProgettoImportati = false;
    FProgettoImportati_DateTimeUTC = 0;
    FProgettoImportati_DbFilePathAndName.clear();
    FDatiImportati = false;
    FDatiImportati_DateTimeUTC = 0;
    FDatiImportati_DbFilePathAndName.clear();
    FDatiImportati_PrenotazioniV2019 = false;
    FDatiImportati_PrenotazioniV2019_DateTimeUTC = 0;
    FDatiImportati_PrenotazioniV2019_DbFilePathAndName.clear();
    FMessaggioImportaDaVPrecedenteVisualizzato = false;
}

// The time is set after Clear, which would otherwise wipe it.
void TImportaDaV2019_Cfg::PreparaNuovo() {
    Clear();
    FCreate_DateTimeUTC = TClock::NowUTC();
}

// SaveToFile calls this itself just before making the text, so callers need not.
void TImportaDaV2019_Cfg::ImpostaModificato() { FLastWrite_DateTimeUTC = TClock::NowUTC(); }

// Flag, time and database path are set together; importing again overwrites the time and path of
// the earlier import.
void TImportaDaV2019_Cfg::Imposta_ProgettoImportato(const QString& ADbFilePathAndName) {
    FProgettoImportati = true;
    FProgettoImportati_DateTimeUTC = TClock::NowUTC();
    FProgettoImportati_DbFilePathAndName = ADbFilePathAndName;
}

void TImportaDaV2019_Cfg::Imposta_DatiImportato(const QString& ADbFilePathAndName) {
    FDatiImportati = true;
    FDatiImportati_DateTimeUTC = TClock::NowUTC();
    FDatiImportati_DbFilePathAndName = ADbFilePathAndName;
}

// This group is stored under the keys starting with "data", and the one of Imposta_DatiImportato
// under those starting with "dataRead". The names are close: mixing them up would mark the wrong
// import as done.
void TImportaDaV2019_Cfg::Imposta_Dati_Prenotazioni2019_Importato(const QString& ADbFilePathAndName) {
    FDatiImportati_PrenotazioniV2019 = true;
    FDatiImportati_PrenotazioniV2019_DateTimeUTC = TClock::NowUTC();
    FDatiImportati_PrenotazioniV2019_DbFilePathAndName = ADbFilePathAndName;
}

// --- reader and writer ---

bool TImportaDaV2019_Cfg_JSONReader::String_in_Obj(const QString& a_text, TImportaDaV2019_Cfg* a_model) {
    QString motivo;
    return String_in_Obj(a_text, a_model, motivo);
}

bool TImportaDaV2019_Cfg_JSONReader::String_in_Obj(const QString& a_text, TImportaDaV2019_Cfg* a_model,
                                                   QString& a_motivo) {
    a_motivo.clear();
    // A null model is a programming error and raises, whereas bad text is an expected case and
    // returns false with a reason.
    if (!a_model) throw Exception(u"Assertion failure: String_in_Obj model."_s);
    a_model->Clear();
    if (a_text.isEmpty()) return true;
    const std::unique_ptr<TJSONObject> root = TJSONObject::ParseJSONObject(a_text);
    if (!root) {
        a_motivo = u"il testo non è un oggetto JSON valido"_s;
        return false;
    }
    // Both {"importFromV2017": {...}} and the bare inner object are accepted: without the wrapper
    // the fields are looked up directly in the outer object.
    const TJSONObject* jo = root->GetObject(IDC_D::kRadice);
    if (!jo) jo = root.get();
    using R = TQBX_Json_ReaderBase;
    QString membro;  // the date being read: only dates raise
    QString flag;    // the first flag that is neither 0 nor 1
    // The name is noted before the read, so that when the read raises, the handler below can quote
    // the date and its raw text.
    const auto data = [&](const QString& a_name) {
        membro = a_name;
        return R::ReadDateTime(jo, a_name, true);
    };
    // The model is filled field by field, so both failure exits below clear it again. A bad date
    // leaves at once through the exception; a bad flag is noted and judged at the end, so when
    // both are present the date is the one reported.
    try {
        a_model->FCreate_DateTimeUTC = data(u"createDt"_s);
        a_model->FLastWrite_DateTimeUTC = data(u"lastwriteDt"_s);
        a_model->FProgettoImportati = IDC_D::ReadFlag(jo, u"project"_s, flag);
        a_model->FProgettoImportati_DateTimeUTC = data(u"projectImportDt"_s);
        a_model->FProgettoImportati_DbFilePathAndName = R::ReadString(jo, u"projectImportDbFilePathAndName"_s);
        a_model->FDatiImportati = IDC_D::ReadFlag(jo, u"dataRead"_s, flag);
        a_model->FDatiImportati_DateTimeUTC = data(u"dataReadImportDt"_s);
        a_model->FDatiImportati_DbFilePathAndName = R::ReadString(jo, u"dataReadImportDbFilePathAndName"_s);
        a_model->FDatiImportati_PrenotazioniV2019 = IDC_D::ReadFlag(jo, u"data"_s, flag);
        a_model->FDatiImportati_PrenotazioniV2019_DateTimeUTC = data(u"dataImportDt"_s);
        a_model->FDatiImportati_PrenotazioniV2019_DbFilePathAndName = R::ReadString(jo, u"dataImportDbFilePathAndName"_s);
        a_model->FMessaggioImportaDaVPrecedenteVisualizzato = IDC_D::ReadFlag(jo, u"importPrevDataStartupMessageDisplayed"_s, flag);
    } catch (const std::exception&) {
        a_model->Clear();
        a_motivo = Format(u"\"%s\": data non valida (%s)"_s, {membro, R::ReadValueAsText(jo, membro)});
        return false;
    }
    if (!flag.isEmpty()) {
        a_model->Clear();
        a_motivo = flag;
        return false;
    }
    return true;
}

// The reason for a failure is lost here. An empty text gives a cleared state, not null, and its
// creation time is 0 rather than now.
std::unique_ptr<TImportaDaV2019_Cfg> TImportaDaV2019_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    auto m = std::make_unique<TImportaDaV2019_Cfg>();
    if (!String_in_Obj(a_text, m.get())) return nullptr;
    return m;
}

// Each key here has its counterpart in String_in_Obj; a field added to one side must be added to
// the other, or it is lost at the next save and load.
QString TImportaDaV2019_Cfg_JSONWriter::Obj_to_String(const TImportaDaV2019_Cfg* m) {
    if (!m) return QString();
    try {
        IDC_D::TWriter w;
        auto jo = std::make_unique<TJSONObject>();
        w.AddDateTime(jo.get(), u"createDt"_s, m->FCreate_DateTimeUTC);
        w.AddDateTime(jo.get(), u"lastwriteDt"_s, m->FLastWrite_DateTimeUTC);
        w.AddBoolean(jo.get(), u"project"_s, m->FProgettoImportati);
        w.AddDateTime(jo.get(), u"projectImportDt"_s, m->FProgettoImportati_DateTimeUTC);
        w.AddString(jo.get(), u"projectImportDbFilePathAndName"_s, m->FProgettoImportati_DbFilePathAndName);
        w.AddBoolean(jo.get(), u"dataRead"_s, m->FDatiImportati);
        w.AddDateTime(jo.get(), u"dataReadImportDt"_s, m->FDatiImportati_DateTimeUTC);
        w.AddString(jo.get(), u"dataReadImportDbFilePathAndName"_s, m->FDatiImportati_DbFilePathAndName);
        w.AddBoolean(jo.get(), u"data"_s, m->FDatiImportati_PrenotazioniV2019);
        w.AddDateTime(jo.get(), u"dataImportDt"_s, m->FDatiImportati_PrenotazioniV2019_DateTimeUTC);
        w.AddString(jo.get(), u"dataImportDbFilePathAndName"_s, m->FDatiImportati_PrenotazioniV2019_DbFilePathAndName);
        w.AddBoolean(jo.get(), u"importPrevDataStartupMessageDisplayed"_s, m->FMessaggioImportaDaVPrecedenteVisualizzato);
        TJSONObject root;
        // Ownership of the inner object passes to the root here, so the fields must have been
        // added before this point.
        root.AddPair(IDC_D::kRadice, std::move(jo));
        return root.ToJSON();
    } catch (const std::exception&) {
        return QString();
    }
}

// --- file helper ---

bool TFileHelper::FileExists(const QString& AFilePathAndName, bool& AFileExists, QString& AErrorText) {
    AFileExists = false;
    AErrorText.clear();
    // Raised before the try on purpose of the contract: an empty path reaches the caller as an
    // exception, not as a false answer.
    if (AFilePathAndName.isEmpty()) throw Exception(u"Argument is null: FilePathAndName."_s);
    try {
        // The return value tells whether the check could be made, and AFileExists gives its
        // result. A folder of that name, or a link whose target is gone, counts as not existing.
        AFileExists = QFileInfo(AFilePathAndName).isFile();  // follows links
        return true;
    } catch (const std::exception& e) {
        AFileExists = false;
        AErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

bool TFileHelper::DeleteFile(const QString& AFilePathAndName, QString& AErrorText) {
    AErrorText.clear();
    if (AFilePathAndName.isEmpty()) throw Exception(u"Argument is null: FilePathAndName."_s);
    QFile f(AFilePathAndName);
    // Nothing to delete counts as success. The link test matters for a link whose target is gone:
    // isFile is false for it, yet the link itself still has to be removed.
    if (!QFileInfo(AFilePathAndName).isFile() && !QFileInfo(AFilePathAndName).isSymLink()) return true;
    if (f.remove()) return true;
    AErrorText = f.errorString();
    return false;
}

// --- status file ---

TImportPrevVersionStatusFile::TImportPrevVersionStatusFile(int32_t APrevSeasonYear)
    : FPrevSeasonYear(APrevSeasonYear), FFileHelper(std::make_unique<TFileHelper>()) {
    if (APrevSeasonYear < 1) throw Exception(u"Argument is null: PrevSeasonYear."_s);
}

// The year appears in both the folder and the name, so seasons do not share a state: for 2019 the
// file is "importv2019state.json".
QString TImportPrevVersionStatusFile::GetFilePathAndName() const {
    return QDir(TCalvexaPathHelper::GetFolder_Documents_Calvexa_DatiDaVersionePrev(FPrevSeasonYear))
        .filePath(Format(u"importv%dstate.json"_s, {FPrevSeasonYear}));
}

// False covers both a missing file and a check that failed.
bool TImportPrevVersionStatusFile::FileExists() {
    try {
        bool exists = false;
        QString error;
        return FFileHelper->FileExists(GetFilePathAndName(), exists, error) && exists;
    } catch (const std::exception&) {
        return false;
    }
}

// True also when there was no file to delete, as in TFileHelper.
bool TImportPrevVersionStatusFile::DeleteFile() {
    try {
        QString error;
        return FFileHelper->DeleteFile(GetFilePathAndName(), error);
    } catch (const std::exception&) {
        return false;
    }
}

std::unique_ptr<TImportaDaV2019_Cfg> TImportPrevVersionStatusFile::LoadFromFile(bool& AFileExists) {
    QString danno;
    return LoadFromFile(AFileExists, danno);
}

std::unique_ptr<TImportaDaV2019_Cfg> TImportPrevVersionStatusFile::LoadFromFile(bool& AFileExists, QString& ADanno) {
    AFileExists = false;
    ADanno.clear();
    if (!FileExists()) return nullptr;
    // Set before reading, so that the failures below are told apart from a missing file: null with
    // true means damage, null with false means no file.
    AFileExists = true;
    QString path;
    QString motivo;
    try {
        path = GetFilePathAndName();
        IDC_D::TReader r;
        QString text;
        if (r.ReadFile_AsString(QString(), path, text)) {
            auto s = std::make_unique<TImportaDaV2019_Cfg>();
            // The writer never leaves it empty: a write that did not end does, and "nothing
            // imported" would offer every import again.
            if (IsEmptyJSONText(text)) {
                motivo = u"il file è vuoto"_s;
            } else if (TImportaDaV2019_Cfg_JSONReader::String_in_Obj(text, s.get(), motivo)) {
                return s;
            }
            // A reason found by examining the file takes precedence over the one from the JSON
            // reader, which remains when there is none.
            const QString perche = JSONFile_MotivoNonLeggibile(path);
            if (!perche.isEmpty()) motivo = perche;
        } else {
            motivo = JSONFile_MotivoNonLeggibile(path);
            if (motivo.isEmpty()) motivo = r.ErrorsText().trimmed();
        }
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    while (motivo.endsWith(u'.')) motivo.chop(1);
    // The reason's final full stops were cut just above because this sentence adds its own. The
    // copy is made here too: CopiaDiRiserva_Conserva runs while the arguments are built, and its
    // result is worded by CopiaDiRiserva_Frase.
    ADanno = Format(u"Lo stato dell'importazione dalla versione %d \"%s\" non può essere letto: %s. %s"_s,
                    {FPrevSeasonYear, path, motivo, CopiaDiRiserva_Frase(path, CopiaDiRiserva_Conserva(path))});
    return nullptr;
}

bool TImportPrevVersionStatusFile::SaveToFile(TImportaDaV2019_Cfg* AModel) {
    if (!AModel) return false;
    try {
        const QString path = GetFilePathAndName();
        // What does not read is kept before the new state replaces it; without its copy, nothing is written.
        bool exists = false;
        QString danno;
        // On a damaged file LoadFromFile has already tried to keep the copy; the call is repeated
        // here because its result decides. An empty result lets the write go on, any other text
        // stops it. A missing or readable file skips this call.
        if (!LoadFromFile(exists, danno) && exists && !CopiaDiRiserva_Conserva(path).isEmpty()) return false;
        // Stamped after the check, so a save refused above leaves the model's time alone, and
        // before the text is made, so the file carries the new time.
        AModel->ImpostaModificato();
        const QString text = TImportaDaV2019_Cfg_JSONWriter::Obj_to_String(AModel);
        // An empty text would read as "nothing imported" and offer every import again.
        if (text.isEmpty()) return false;
        TQBX_JsonRWBase::WriteFile_Atomically(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
