/*
 * Asks the server about the earlier season's data and fetches it, sharing one path for both
 * commands: a request is built, sent as JSON text, and the reply checked and parsed into a
 * response. The check command decodes a small JSON state from the response, while the read command
 * decodes Base64 into a zip archive and installs it in a folder. Installation works on a staging
 * copy that is swapped in by renames, so the order of its steps decides what survives a failure.
 * The reason for a missing response is kept in the executor until its next request.
 */
#include "App/ClientRestRequest_PrevVersionData_Executor_Unit.h"

#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QByteArray>
#include <QStringList>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "RESTClient/InterfaceParameters/Request/TCommandBodyReaders2_Unit.h"
#include "RESTClient/InterfaceParameters/Response/TServerRestResponse_Unit.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Data/TBookingCodeFactory_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ClientRestRequest_PrevVersionData_Executor_Unit_detail {

const QString kDeserializer = u"[ImportedPrevVersionOnServer_CheckResponse_JSONDeserializer]"_s;

// Both commands share this body and differ only in the name; each call gets its own token and
// reads the device and operator data afresh.
std::unique_ptr<TClientRestRequest_PrevVersionData_Request> NewRequest(const QString& a_cmdName) {
    auto r = std::make_unique<TClientRestRequest_PrevVersionData_Request>();
    r->FToken = TQBX_GUIDHelper::NewGUID_AsString();
    r->FCmdName = a_cmdName;
    const TCreateBookingCode_EnvironmentData env = TCreateBookingCode_EnvironmentDataFactory::CreateClient();
    r->FDeviceId = env.DeviceId;
    r->FDeviceCode = env.DeviceCode;
    r->FOperatorId = env.OperatorId;
    r->FOperatorCode = env.OperatorCode;
    // The application code is never filled, so never sent.
    return r;
}

class TCheckResponseWriter final : public TQBX_JsonWriterBase {};

constexpr zip_int64_t kMaxEntries = 10000;
// 512 * 1024 * 1024 is 536870912 bytes. The limit applies to each entry and to the sum of all
// entries, using the sizes the archive declares.
constexpr zip_uint64_t kMaxUnpackedBytes = 512ull * 1024 * 1024;

// Every entry name is checked, and the counts and sizes bounded, before anything is written.
bool ArchiveAcceptable(const QByteArray& a_zip) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 tells libzip not to free the buffer: the bytes stay owned by a_zip, which must outlive
    // the open archive.
    zip_source_t* src = zip_source_buffer_create(a_zip.constData(), zip_uint64_t(a_zip.size()), 0, &zerr);
    zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY, &zerr) : nullptr;
    zip_error_fini(&zerr);
    if (!zip) {
        // A successful open takes over the source; after a failed one it still belongs to this
        // function and must be freed here.
        if (src) zip_source_free(src);
        return false;
    }
    bool ok = true;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    zip_uint64_t total = 0;
    // Exactly 10000 entries still pass. A refusal here also keeps the loop from starting, because
    // ok is part of its condition.
    if (n < 0 || n > kMaxEntries) ok = false;
    for (zip_int64_t i = 0; ok && i < n; ++i) {
        const char* raw = zip_get_name(zip, zip_uint64_t(i), 0);
        // An entry whose name cannot be read is judged as an empty name.
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!TMain_AvvioUtilita::NomeVoceSicuro(name)) ok = false;
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry without a known size is refused, because it could not be counted against the
        // limit.
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            ok = false;
        } else {
            total += st.size;
            // The single size is tested as well because the unsigned sum can wrap: a total of 1
            // plus a size of 2^64 - 1 gives 0, which the second test alone would accept.
            if (st.size > kMaxUnpackedBytes || total > kMaxUnpackedBytes) ok = false;
        }
    }
    // Closes the archive without writing anything and releases the source with it.
    zip_discard(zip);
    return ok;
}

// Copies files only, so empty subfolders are not recreated and symbolic links are skipped. It
// stops at the first failure and leaves the partial copy to the caller, whose temporary folder is
// then removed.
bool CopyTree(const QString& a_from, const QString& a_to) {
    QDirIterator it(a_from, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The path below a_from is kept: /a/x/y.json copied from /a to /b becomes /b/x/y.json.
        const QString target = QDir(a_to).filePath(QDir(a_from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target)) return false;
    }
    return true;
}

// The archive goes over a copy of the folder in a staging folder beside it, which replaces the
// folder only when every entry was written: a refused entry or a failure leaves it as it was.
bool UnpackIntoFolder(const QByteArray& a_zip, const QString& a_folder) {
    if (!ArchiveAcceptable(a_zip)) return false;
    // Cleaning drops a trailing slash, with which fileName() below would be empty and the staging
    // and backup names would lose their base.
    const QString folder = QDir::cleanPath(QDir(a_folder).absolutePath());
    const QString parent = QFileInfo(folder).absolutePath();
    const QString name = QFileInfo(folder).fileName();
    // Placed in the same parent so that the later renames stay within one directory. Until
    // auto-removal is turned off, every return deletes it.
    QTemporaryDir staging(QDir(parent).filePath(name + u".staging-XXXXXX"_s));
    if (!staging.isValid()) return false;
    // The present content is copied first, so files the archive does not contain are carried over
    // to the new folder. A folder that does not exist yet simply starts empty.
    if (QFileInfo(folder).isDir() && !CopyTree(folder, staging.path())) return false;
    // QBuffer wants a pointer to a non-const array, which a_zip cannot give.
    QByteArray bytes = a_zip;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QStringList log;
    int32_t errori = 0;
    // The return value and the error count are both tested, so a single failed entry is enough to
    // give up before the real folder is touched.
    if (!TMain_AvvioUtilita::ExtractZipStreamToFolder(&buffer, staging.path(), &log, nullptr, &errori) || errori != 0)
        return false;
    const QString previous = QDir(parent).filePath(name + u".previous-"_s + TQBX_GUIDHelper::NewGUID_AsString().mid(1, 8));
    // The old folder has to move aside first, because a rename does not replace an existing
    // folder.
    if (QFileInfo(folder).exists() && !QDir().rename(folder, previous)) return false;
    if (!QDir().rename(staging.path(), folder)) {
        QDir().rename(previous, folder);  // put the folder back
        return false;
    }
    // The staging path no longer exists after the rename, so the destructor has nothing left to
    // remove.
    staging.setAutoRemove(false);
    // The backup goes only now that the new folder is in place; the result does not depend on this
    // removal.
    QDir(previous).removeRecursively();
    return true;
}

}  // namespace ClientRestRequest_PrevVersionData_Executor_Unit_detail

namespace PVD_D = ClientRestRequest_PrevVersionData_Executor_Unit_detail;

QString TPreviousData_CheckResult_TextHelper::ToText(TPreviousData_CheckResult a_value) {
    switch (a_value) {
        case TPreviousData_CheckResult::pdcr_NotExists: return u"no"_s;
        case TPreviousData_CheckResult::pdcr_Exists: return u"exists"_s;
        case TPreviousData_CheckResult::pdcr_Importing: return u"importing"_s;
        case TPreviousData_CheckResult::pdcr_Error: return u"error"_s;
    }
    // Deserialize can produce such a value: a state of 7 on the wire ends here as "Not
    // implemented. ImportState: 7."
    throw Exception(Format(u"Not implemented. ImportState: %d."_s, {int32_t(a_value)}));
}

TImportedPrevVersionOnServer_CheckResponse::TImportedPrevVersionOnServer_CheckResponse(TPreviousData_CheckResult a_importState,
                                                                                       QString a_displayText,
                                                                                       int32_t a_importedPrevYear)
    : FImportState(a_importState), FImportStateAsDisplayText(std::move(a_displayText)), FImportedPrevYear(a_importedPrevYear) {}

QString TImportedPrevVersionOnServer_CheckResponse_JSONSerializer::Serialize(const IImportedPrevVersionOnServer_CheckResponse* a_model) {
    if (!a_model) return QString();
    PVD_D::TCheckResponseWriter w;
    // With zeros and empty texts left out, a "not exists" answer without text or year shrinks to
    // {"prevDataCheck":{}}, which Deserialize reads back as the same values.
    w.ImpostaTutteLeOpzioniDiRisparmio();
    auto jo = std::make_unique<TJSONObject>();
    w.AddInteger(jo.get(), u"state"_s, int32_t(a_model->GetImportState()));
    w.AddString(jo.get(), u"stateDisplayText"_s, a_model->GetImportStateAsDisplayText());
    w.AddInteger(jo.get(), u"importedYear"_s, a_model->GetImportedPrevYear());
    TJSONObject root;
    root.AddPair(u"prevDataCheck"_s, std::move(jo));
    return root.ToJSON();
}

std::shared_ptr<IImportedPrevVersionOnServer_CheckResponse> TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer::Deserialize(
    const QString& a_jsonText, QString& a_errorMessage) {
    a_errorMessage.clear();
    if (a_jsonText.trimmed().isEmpty()) {
        a_errorMessage = PVD_D::kDeserializer + u" Argument is null: JSONText."_s;
        return nullptr;
    }
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_jsonText);
    if (!jv) {
        a_errorMessage = PVD_D::kDeserializer + u" Error: JSON parse failed."_s;
        return nullptr;
    }
    // root and jo point into the tree owned by jv, so the values are read out before this function
    // returns.
    const TJSONObject* root = jv->AsObject();
    if (!root) {
        a_errorMessage = PVD_D::kDeserializer + Format(u" Error: JSON root is \"%s\"."_s, {jv->ClassName()});
        return nullptr;
    }
    const TJSONObject* jo = root;
    if (const TJSONValue* member = root->GetValue(u"prevDataCheck"_s)) {
        jo = member->AsObject();
        if (!jo) throw Exception(PVD_D::kDeserializer + u" Error: \"prevDataCheck\" is not a JSON object."_s);
    }
    // A state outside the four is kept as it is and counts as absent.
    const auto state = TPreviousData_CheckResult(int32_t(TQBX_Json_ReaderBase::ReadInt64(jo, u"state"_s)));
    return std::make_shared<TImportedPrevVersionOnServer_CheckResponse>(
        state, TQBX_Json_ReaderBase::ReadString(jo, u"stateDisplayText"_s),
        int32_t(TQBX_Json_ReaderBase::ReadInt64(jo, u"importedYear"_s)));
}

std::unique_ptr<TClientRestRequest_PrevVersionData_Request> TClientRestRequest_PrevVersionData_RequestFactory::CheckExists() {
    return PVD_D::NewRequest(u"previousVersion imported data check"_s);
}

std::unique_ptr<TClientRestRequest_PrevVersionData_Request> TClientRestRequest_PrevVersionData_RequestFactory::Read() {
    return PVD_D::NewRequest(u"previousVersion imported data read"_s);
}

TClientRestRequest_PrevVersionData_Executor::TClientRestRequest_PrevVersionData_Executor(QString a_destFolder)
    : FDestFolder(std::move(a_destFolder)) {}

QString TClientRestRequest_PrevVersionData_Executor::ConBloccoSupporto(const QString& a_message, const QString& a_detail) {
    if (a_detail.isEmpty()) return a_message;
    return a_message + u"\n\nInformazioni per il supporto tecnico:\n"_s + a_detail;
}

// Turns every failure to get a response, exceptions included, into null plus FSendMessage. A
// response the server marked as not executed is still returned, so callers test for null and then
// FExecuted.
std::unique_ptr<TServerRestResponse> TClientRestRequest_PrevVersionData_Executor::Send(
    const TClientRestRequest_PrevVersionData_Request* a_request) {
    // Cleared first, so a reason left by an earlier request is not taken for this one's.
    FSendMessage.clear();
    try {
        const QString text = TClientRestRequest_PrevVersionData_Request_JSONWriter::WriteToText(a_request);
        const QString reply = TClientSide_RESTRequestServiceFactory::GetRESTRequestService()->PreviousData(text);
        if (reply.isEmpty()) {
            FSendMessage = u"Il server non ha restituito un risultato."_s;
            return nullptr;
        }
        if (!TServerRestResponse_JSONReader::IsResponse(reply)) {
            FSendMessage = u"La risposta restituita dal server non è una risposta valida."_s;
            return nullptr;
        }
        std::unique_ptr<TServerRestResponse> response = TServerRestResponse_JSONReader::ReadFromString(reply);
        if (!response) FSendMessage = u"La risposta restituita dal server non è interpretabile."_s;
        return response;
    } catch (const std::exception& e) {
        FSendMessage = QString::fromUtf8(e.what());
        return nullptr;
    }
}

bool TClientRestRequest_PrevVersionData_Executor::CheckExists(bool& a_exists, int32_t& a_importedPrevYear) {
    // Set before anything can fail, so a false return leaves false and 0 in the outputs.
    a_exists = false;
    a_importedPrevYear = 0;
    const auto request = TClientRestRequest_PrevVersionData_RequestFactory::CheckExists();
    const std::unique_ptr<TServerRestResponse> response = Send(request.get());
    if (!response || !response->FExecuted) return false;
    QString error;
    const auto check = TImportedPrevVersionOnServer_CheckResponse_JSONDeserializer::Deserialize(
        response->Get_ResultData_AsPlainText(), error);
    // Without a readable answer the outputs keep their defaults and the method still returns true;
    // the error text stays local.
    if (check) {
        // Importing and error count as not existing, yet the year is passed on: state 2 with year
        // 2023 gives false and 2023.
        a_exists = check->GetImportState() == TPreviousData_CheckResult::pdcr_Exists;
        a_importedPrevYear = check->GetImportedPrevYear();
    }
    return true;
}

// Tells two kinds of failure apart: the request, reported with a support detail, and the local
// storing, reported with a fixed text. a_path stays empty when the request fails, because it is
// filled only after the server has executed the command.
bool TClientRestRequest_PrevVersionData_Executor::Read(QString& a_path, QString& a_errorMessage) {
    a_path.clear();
    a_errorMessage.clear();
    const QString kRichiesta = u"Si è verificato un errore durante la richiesta al server dei dati precedenti."_s;
    const auto request = TClientRestRequest_PrevVersionData_RequestFactory::Read();
    const std::unique_ptr<TServerRestResponse> response = Send(request.get());
    if (!response) {
        a_errorMessage = ConBloccoSupporto(kRichiesta, FSendMessage);
        return false;
    }
    if (!response->FExecuted) {
        a_errorMessage = ConBloccoSupporto(kRichiesta, response->FErrorMessage);
        return false;
    }
    bool ok = false;
    try {
        a_path = FDestFolder.isEmpty() ? TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer()
                                       : FDestFolder;
        QByteArray base64 = response->FResultData.toLatin1();
        // The strict decoding below refuses characters outside the alphabet, line breaks included.
        // "QUJD\r\nREVG" becomes "QUJDREVG" and decodes to "ABCDEF".
        base64.replace('\r', QByteArray()).replace('\n', QByteArray());
        const auto decoded = QByteArray::fromBase64Encoding(base64,
                                                            QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        // Invalid Base64 leaves ok false, so the folder is not touched.
        if (decoded) ok = PVD_D::UnpackIntoFolder(decoded.decoded, a_path);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) a_errorMessage = u"Si è verificato un errore durante la registrazione locale dei dati precedenti inviati dal server."_s;
    return ok;
}
