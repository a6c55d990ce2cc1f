/*
 * Loads, saves and creates the price-list document, four texts plus an owned rows definition. The
 * reader copies the JSON members into a model and leaves the rows to the sector reader; the writer
 * does the reverse, and the repository ties both to the local file. The inner read raises on bad
 * data, while the functions that hand out a document turn the exception into null, with a reason
 * text when loading from a file. The factory sits on the repository and keeps a missing file,
 * which gets a default document, apart from an unreadable one, which gives null.
 */
#include "Modelli/Prezzi/TListino_Completo_Unit.h"

#include <QFileInfo>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Base/TPrimaryKeyHelper_Unit.h"
#include "Modelli/Prezzi/TSettoreLogico_Unit.h"
#include "Modelli/Prezzi/TSettoriLogici_JSON_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Reader and writer share these names. Renaming one would make files already saved read back with
// that text empty or, for the rows, without a definition.
const QString kId = u"id"_s;
const QString kAnno = u"yearDisplayText"_s;
const QString kNome = u"name"_s;
const QString kDescription = u"description"_s;
const QString kRows = u"rowsDefinition"_s;

}  // namespace

// -------------------------------------------------------------------------------------------------
// TListino_Completo

TListino_Completo::TListino_Completo() : FModelloFileLogiche(std::make_unique<TSettoreLogico_List_List>()) {}

// Defined here because the header only forward-declares the list type, and the unique_ptr needs
// the complete type to delete it.
TListino_Completo::~TListino_Completo() = default;

void TListino_Completo::Clear() {
    Id.clear();
    Anno.clear();
    Nome.clear();
    Description.clear();
    // The list is emptied in place, not replaced, so a pointer taken from ModelloFileLogiche()
    // stays valid as long as the document lives.
    FModelloFileLogiche->Clear();
}

void TListino_Completo::DeepCopyFrom(const TListino_Completo* a_source) {
    // Has to come before Clear, which would otherwise wipe the source itself.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    Id = a_source->Id;
    Anno = a_source->Anno;
    Nome = a_source->Nome;
    Description = a_source->Description;
    FModelloFileLogiche->DeepCopyFrom(a_source->FModelloFileLogiche.get());
}

// -------------------------------------------------------------------------------------------------
// Reader

TListinoCompleto_JSONReader::TListinoCompleto_JSONReader() = default;
TListinoCompleto_JSONReader::~TListinoCompleto_JSONReader() = default;

TListinoCompleto_JSONReader* TListinoCompleto_JSONReader::GetInstance() {
    // Initialisation of a local static is thread-safe. The object belongs to this function, so
    // callers must not delete the pointer.
    static TListinoCompleto_JSONReader instance;
    return &instance;
}

void TListinoCompleto_JSONReader::Read_SettoreLogico_List_List(const TJSONObject* a_jo,
                                                               TListino_Completo* a_model) const {
    // Raising on null lets the callers below handle a bad argument and bad content through the
    // same catch.
    if (!a_jo || !a_model) throw Exception(ErrorMessageText());
    // The texts go straight into the model, so if the rows fail further down it already holds the
    // new texts. The callers here discard such a model.
    a_model->Id = ReadString(a_jo, kId);
    a_model->Anno = ReadString(a_jo, kAnno);
    a_model->Nome = ReadString(a_jo, kNome);
    a_model->Description = ReadString(a_jo, kDescription);
    const TJSONValue* rows = a_jo->GetValue(kRows);
    if (!rows) return;  // the definition stays as it is
    if (!rows->IsObject()) throw EConvertError(Format(u"\"%s\": %s"_s, {kRows, rows->ClassName()}));
    try {
        // Nothing is cleared first and the rows are added to those present, so a model that is
        // used again needs a Clear before the call.
        TSettoriLogici_JSONReader::GetInstance()->Read_SettoreLogico_List_List(rows->AsObject(),
                                                                               a_model->ModelloFileLogiche());
    } catch (const std::exception& e) {
        // Puts the member name in front of the message, so the reason shown for a damaged file
        // says where the damage is.
        throw EConvertError(Format(u"\"%s\": %s"_s, {kRows, ExceptionMessageText(e)}));
    }
}

std::unique_ptr<TListino_Completo> TListinoCompleto_JSONReader::Read_CreateModel(const TJSONObject* a_jo) const {
    auto model = std::make_unique<TListino_Completo>();
    try {
        Read_SettoreLogico_List_List(a_jo, model.get());
    } catch (const std::exception&) {
        // The reason is dropped here; LoadFromFile is the entry that keeps it.
        return nullptr;
    }
    return model;
}

std::unique_ptr<TListino_Completo> TListinoCompleto_JSONReader::String_to_Obj(const QString& a_text) const {
    try {
        const std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
        return jo ? Read_CreateModel(jo.get()) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<TListino_Completo> TListinoCompleto_JSONReader::LoadFromFile(const QString& a_filePathAndName,
                                                                             QString& a_errorText) const {
    a_errorText.clear();
    if (a_filePathAndName.isEmpty() || !QFileInfo::exists(a_filePathAndName)) return nullptr;
    try {
        const std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(a_filePathAndName);
        // The object is borrowed from jv, which therefore has to stay alive until the read has
        // finished.
        const TJSONObject* jo = jv ? jv->AsObject() : nullptr;
        if (!jo) {
            a_errorText = Format(u"\"%s\": il contenuto non è un oggetto JSON valido."_s, {a_filePathAndName});
            return nullptr;
        }
        // Calls the raising method directly: Read_CreateModel would swallow the reason that the
        // handler below stores in a_errorText.
        auto model = std::make_unique<TListino_Completo>();
        Read_SettoreLogico_List_List(jo, model.get());
        return model;
    } catch (const std::exception& e) {
        a_errorText = ExceptionMessageText(e);
        return nullptr;
    }
}

// -------------------------------------------------------------------------------------------------
// Writer

TListinoCompleto_JSONWriter::TListinoCompleto_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }
TListinoCompleto_JSONWriter::~TListinoCompleto_JSONWriter() = default;

TListinoCompleto_JSONWriter* TListinoCompleto_JSONWriter::GetInstance() {
    static TListinoCompleto_JSONWriter instance;
    return &instance;
}

void TListinoCompleto_JSONWriter::Write_SettoreLogico_List_List(TJSONObject* a_jo,
                                                                const TListino_Completo* a_model) const {
    if (!a_jo || !a_model) return;
    AddString(a_jo, kId, a_model->Id);
    AddString(a_jo, kAnno, a_model->Anno);
    AddString(a_jo, kNome, a_model->Nome);
    AddString(a_jo, kDescription, a_model->Description);
    a_jo->AddPair(kRows, TSettoriLogici_JSONWriter::GetInstance()->ToJSONObject(a_model->ModelloFileLogiche()));
}

bool TListinoCompleto_JSONWriter::ToJSON(const TListino_Completo* a_model, QString& a_text) const {
    TJSONObject jo;
    // A null document adds nothing, so the text is then that of an empty object.
    Write_SettoreLogico_List_List(&jo, a_model);
    a_text = jo.ToJSON();
    return true;
}

bool TListinoCompleto_JSONWriter::WriteToFile(const QString& a_filePathAndName, const TListino_Completo* a_model) {
    // Tested before anything is written: a null document would otherwise replace the file with an
    // empty object.
    if (!a_model) return false;
    try {
        TJSONObject jo;
        Write_SettoreLogico_List_List(&jo, a_model);
        // The JSON is complete before the lock is taken, so threads wait for each other only
        // during the disk write. The mutex does not protect a_model against changes by another
        // thread.
        const std::lock_guard<std::mutex> lock(FMutex);
        return WriteToFileAsUTF8(a_filePathAndName, &jo);
    } catch (const std::exception&) {
        return false;
    }
}

// -------------------------------------------------------------------------------------------------
// Repository and factory

QString TListinoCompleto_Repository::GetLocalFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(false);
}

std::unique_ptr<TListino_Completo> TListinoCompleto_Repository::ReadFromLocalFile(TCaricaFileLocale_Esito* a_esito) {
    const QString path = GetLocalFilePathAndName();
    // LoadFromFile returns null for a missing file as well as for a damaged one, so existence is
    // noted separately for the outcome.
    const bool esiste = !path.isEmpty() && QFileInfo::exists(path);
    QString errore;
    std::unique_ptr<TListino_Completo> letto = TListinoCompleto_JSONReader::GetInstance()->LoadFromFile(path, errore);
    if (a_esito)
        *a_esito = TCaricaFileLocale_Esito::DellaLettura(path, u"Listino"_s, esiste, letto != nullptr, {}, errore);
    return letto;
}

bool TListinoCompleto_Repository::WriteToLocalFile(const TListino_Completo* a_listino) {
    return TListinoCompleto_JSONWriter::GetInstance()->WriteToFile(GetLocalFilePathAndName(), a_listino);
}

std::unique_ptr<TListino_Completo> TListinoCompletoFactory::Read(TCaricaFileLocale_Esito* a_esito) {
    return TListinoCompleto_Repository::ReadFromLocalFile(a_esito);
}

std::unique_ptr<TListino_Completo> TListinoCompletoFactory::Read_or_Default(TCaricaFileLocale_Esito* a_esito) {
    TCaricaFileLocale_Esito esito;
    // Uses an outcome of its own, because the choice below needs it even when the caller passed
    // null.
    std::unique_ptr<TListino_Completo> letto = Read(&esito);
    if (a_esito) *a_esito = esito;
    if (letto) return letto;
    if (esito.FileNonLeggibile()) return nullptr;
    return CreateDefault();
}

std::unique_ptr<TListino_Completo> TListinoCompletoFactory::CreateDefault() {
    auto model = std::make_unique<TListino_Completo>();
    model->Id = TPrimaryKeyHelper::NewPK_GUID_String();
    const std::unique_ptr<TSettoreLogico_List_List> file = TSettoreLogicoFactory::CreateDefault_ReadFromFiles();
    // The defaults are copied into the list the model already owns; the temporary one is freed on
    // return.
    model->ModelloFileLogiche()->DeepCopyFrom(file.get());
    return model;
}
