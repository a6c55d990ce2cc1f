/*
 * Stores the data location as a JSON file and derives from it whether the data live on this device
 * or on a server. Calls pass from the factory's static functions to a repository built for that
 * one call, then to the JSON serializer or deserializer and the reader-writer that touches the
 * disk. Failures travel upwards as false plus an error text, and most factory functions also catch
 * exceptions. GetDbLocation_or_Default turns an unusable file into an exception instead, and the
 * functions that choose between device and server are built on it.
 */
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"

#include <QFile>
#include <QStringDecoder>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// isEmpty holds for a null QString as well as for "". The reader-writer calls this outside its try
// block, so the exception reaches the caller instead of becoming an ErrorText.
void CheckFileArgument(const QString& a_file) {
    if (a_file.isEmpty()) throw Exception(u"Argument is null: File."_s);
}

// The reason lands in the middle of the text with a new sentence after it, so it should bring its
// own full stop, as "manca l'indirizzo del server." does.
QString UnusableFileText(const QString& a_file, const QString& a_reason) {
    return Format(u"Il file della posizione dei dati \"%s\" non è utilizzabile: %s I dati non vengono letti né "
                  u"salvati su questo dispositivo finché la posizione dei dati non è configurata di nuovo."_s,
                  {a_file, a_reason});
}
}  // namespace

// --- reader-writer ---

bool TAppV1LocalJSONFilesReaderWriter::LoadJSONText(const QString& File, QString& JSONText, QString& ErrorText) {
    CheckFileArgument(File);
    JSONText.clear();
    ErrorText.clear();
    try {
        if (!QFile::exists(File)) {
            ErrorText = Format(u"File does not exists. File: \"%s\"."_s, {File});
            return false;
        }
        QFile file(File);
        if (!file.open(QIODevice::ReadOnly)) {
            ErrorText = file.errorString();
            return false;
        }
        const QByteArray bytes = file.readAll();
        // readAll reports a failure only through error(); without this test a partly read file
        // would pass as complete.
        if (file.error() != QFileDevice::NoError) {
            ErrorText = file.errorString();
            return false;
        }
        // Without a byte-order mark encodingForData returns no value and UTF-8 is used. The bytes
        // EF BB BF at the start also select UTF-8, and the decoder drops the mark, so the JSON
        // text does not begin with it. An empty file gives an empty text and true; rejecting that
        // is left to the deserializer.
        const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
        QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
        JSONText = decoder.decode(bytes);
        return true;
    } catch (const std::exception& e) {
        JSONText.clear();
        ErrorText = QString::fromUtf8(e.what());
        return false;
    }
}

bool TAppV1LocalJSONFilesReaderWriter::SaveJSONText(const QString& File, const QString& JSONText, bool Overwrite,
                                                    QString& ErrorText) {
    CheckFileArgument(File);
    ErrorText.clear();
    (void)Overwrite;  // the file is written whatever the flag says
    // The folder comes first because a fresh device may not have it yet, and the file cannot be
    // created without it.
    if (!TDOSHelper::CreateDirectory_HaveFilePathAndName(File)) {
        ErrorText = Format(u"Cannot create the folder of \"%s\"."_s, {File});
        return false;
    }
    return TAppFileHelper::SaveUtf8BomText(File, JSONText, ErrorText, FSoloProprietario);
}

bool TAppV1LocalJSONFilesReaderWriter::DeleteJSONFile(const QString& File, bool Flag, QString& ErrorText) {
    CheckFileArgument(File);
    (void)Flag;
    ErrorText.clear();
    QFile file(File);
    if (!file.exists()) return true;
    if (!file.remove()) {
        ErrorText = file.errorString();
        return false;
    }
    return true;
}

// --- repository ---

TDbLocationCfg_Repository_File::TDbLocationCfg_Repository_File(const QString& a_filePathAndName)
    // The data location names the server and how to reach it: owner-only.
    : FFilePathAndName(a_filePathAndName), FReaderWriter(std::make_unique<TAppV1LocalJSONFilesReaderWriter>(true)) {}

TDbLocationCfg_Repository_File::~TDbLocationCfg_Repository_File() = default;

// An empty path counts as no file, so callers that test Exists first do not run into the exception
// for an empty file name.
bool TDbLocationCfg_Repository_File::Exists() { return !FFilePathAndName.isEmpty() && QFile::exists(FFilePathAndName); }

bool TDbLocationCfg_Repository_File::Load(TDbLocationCfg* Model) {
    QString ignored;
    return Load(Model, ignored);
}

bool TDbLocationCfg_Repository_File::Load(TDbLocationCfg* Model, QString& ErrorText) {
    QString text;
    // When reading fails, Model is left untouched. After this point the deserializer may have
    // filled part of Model even if it returns false, which TryGetDbLocation makes use of.
    if (!FReaderWriter->LoadJSONText(FFilePathAndName, text, ErrorText)) return false;
    TCfgDBLocationJSONDeserializer deserializer;
    return deserializer.FromJSON(text, Model, ErrorText);
}

bool TDbLocationCfg_Repository_File::Save(const TDbLocationCfg* Model, QString& ErrorText, bool Overwrite) {
    ErrorText.clear();
    if (!Model) {
        ErrorText = u"Argument is null: Model."_s;
        return false;
    }
    TCfgDBLocationJSONSerializer serializer;
    const QString text = serializer.ToJSON(Model);
    // The text is complete before the disk is touched, so a model that cannot be serialized leaves
    // the existing file as it was.
    if (text.isEmpty()) {
        ErrorText = u"[CfgDBLocationJSONWriter] The configuration could not be written."_s;
        return false;
    }
    return FReaderWriter->SaveJSONText(FFilePathAndName, text, Overwrite, ErrorText);
}

bool TDbLocationCfg_Repository_File::Delete(bool Flag) {
    QString ignored;
    return FReaderWriter->DeleteJSONFile(FFilePathAndName, Flag, ignored);
}

// --- factory ---

QString TDbLocationCfg_Factory::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_Cfg_DbLocationJSON);
}

TDbLocationCfg_LocalFile_Status_Enum TDbLocationCfg_Factory::GetLocalCfgFileStatus() {
    using S = TDbLocationCfg_LocalFile_Status_Enum;
    try {
        TDbLocationCfg_Repository_File repository(FilePathAndName());
        // Tested before Load, which returns the same false for a missing file as for an unreadable
        // one.
        if (!repository.Exists()) return S::dblcfg_lf_s_NonEsiste;
        TDbLocationCfg cfg;
        if (!repository.Load(&cfg)) return S::dblcfg_lf_s_ERR_Read;
        if (!cfg.IsValidData()) return S::dblcfg_lf_s_DatiNonSufficienti;
        switch (cfg.FDbLocation) {
            case TDbLocation_Enum::dbl_Embedded:
                return S::dblcfg_lf_s_EsisteEmbedded;
            case TDbLocation_Enum::dbl_LAN:
                return S::dblcfg_lf_s_EsisteServer;
            case TDbLocation_Enum::dbl_Cloud:
                return S::dblcfg_lf_s_EsisteCloud;
            // Covers "not specified" and any number outside the enumerators, should IsValidData
            // let one through.
            default:
                return S::dblcfg_lf_s_DatiNonSufficienti;
        }
    } catch (...) {
        return S::dblcfg_lf_s_ERR;
    }
}

std::unique_ptr<TDbLocationCfg> TDbLocationCfg_Factory::CreateFromLocalFile_or_Default() {
    auto cfg = std::make_unique<TDbLocationCfg>();
    (void)LoadFromLocalFile_or_Default(cfg.get());
    return cfg;
}

bool TDbLocationCfg_Factory::LoadFromLocalFile_or_Default(TDbLocationCfg* Model) {
    if (!Model) return false;
    try {
        TDbLocationCfg_Repository_File repository(FilePathAndName());
        if (repository.Exists() && repository.Load(Model)) return true;
    } catch (...) {
    }
    // Also overwrites whatever a failed Load left in Model, so the caller gets either the file's
    // values or the defaults, not a mixture.
    Model->SetDefaults();
    return false;
}

bool TDbLocationCfg_Factory::TryGetDbLocation(TDbLocation_Enum& a_location, QString& a_errorText) {
    // Preset for the paths that return true without a stored location. It stays embedded on
    // failure too, so a_location means something only when the result is true.
    a_location = TDbLocation_Enum::dbl_Embedded;
    a_errorText.clear();
    // Declared outside the try block so that the handler can name the file; it is still empty if
    // FilePathAndName itself raised.
    QString file;
    try {
        file = FilePathAndName();
        TDbLocationCfg_Repository_File repository(file);
        if (!repository.Exists()) return true;
        TDbLocationCfg cfg;
        QString reason;
        const bool loaded = repository.Load(&cfg, reason);
        if (loaded && cfg.IsValidData()) {
            a_location = cfg.FDbLocation;
            return true;
        }
        // A file read through that says the data are not on a server keeps them here.
        const bool readThrough = loaded || reason.isEmpty();
        // A file that says "embedded" but lacks its version makes Load return false with an empty
        // reason; it still counts as read through and gives true. When the file could not be
        // opened the reason is set, and cfg may hold only its initial location, which must not
        // pass for the file's answer.
        if (readThrough && (cfg.FDbLocation == TDbLocation_Enum::dbl_NonSpecificato ||
                            cfg.FDbLocation == TDbLocation_Enum::dbl_Embedded))
            return true;
        // A reason given by Load is kept. One is made up only for a file that was read through:
        // LAN or cloud yields the address text, and an unknown location such as 9 yields
        // "posizione dei dati 9 sconosciuta."
        if (reason.isEmpty())
            reason = readThrough && (cfg.FDbLocation == TDbLocation_Enum::dbl_LAN ||
                                     cfg.FDbLocation == TDbLocation_Enum::dbl_Cloud)
                         ? u"manca l'indirizzo del server."_s
                         : Format(u"posizione dei dati %d sconosciuta."_s, {int(cfg.FDbLocation)});
        a_errorText = UnusableFileText(file, reason);
        return false;
    } catch (const std::exception& e) {
        a_errorText = UnusableFileText(file, ExceptionMessageText(e));
    }
    return false;
}

TDbLocation_Enum TDbLocationCfg_Factory::GetDbLocation_or_Default() {
    TDbLocation_Enum location = TDbLocation_Enum::dbl_Embedded;
    QString errorText;
    if (!TryGetDbLocation(location, errorText)) throw EDbLocationCfgError(errorText);
    // TryGetDbLocation hands on a valid file's location unchanged, so "not specified" is mapped to
    // embedded here as well.
    return location == TDbLocation_Enum::dbl_NonSpecificato ? TDbLocation_Enum::dbl_Embedded : location;
}

bool TDbLocationCfg_Factory::IsDbLocationRESTServer() {
    const TDbLocation_Enum location = GetDbLocation_or_Default();
    return location == TDbLocation_Enum::dbl_LAN || location == TDbLocation_Enum::dbl_Cloud;
}

bool TDbLocationCfg_Factory::Save(const TDbLocationCfg* Model, QString& ErrorText) {
    try {
        TDbLocationCfg_Repository_File repository(FilePathAndName());
        // An empty path raises in the reader-writer; the handler below turns that into ErrorText
        // and false.
        return repository.Save(Model, ErrorText, true);
    } catch (const std::exception& e) {
        ErrorText = ExceptionMessageText(e);
    }
    return false;
}

bool TDbLocationCfg_Factory::SaveEmbedded() {
    try {
        TDbLocationCfg cfg;
        cfg.SetDefaults();
        QString errorText;
        return Save(&cfg, errorText);
    } catch (...) {
        return false;
    }
}

bool TDbLocationCfg_Factory::Delete() {
    try {
        TDbLocationCfg_Repository_File repository(FilePathAndName());
        return repository.Delete(false);
    } catch (...) {
        return false;
    }
}

bool TDbLocationCfg_Factory::DeterminaRuolo(TDbRole_Enum& Role) {
    Role = TDbRole_Enum::dbr_NonSpecificato;
    TDbLocationCfg_Repository_File repository(FilePathAndName());
    if (!repository.Exists()) return false;
    TDbLocationCfg cfg;
    if (!repository.Load(&cfg)) return false;
    // An embedded location overrides the stored role: a file with embedded and another role still
    // gives dbr_Primario. For other locations the stored role is returned as it is.
    Role = cfg.FDbLocation == TDbLocation_Enum::dbl_Embedded ? TDbRole_Enum::dbr_Primario : cfg.FDBRole;
    return true;
}

bool TDbLocationCfg_Factory::ModificaRuolo(TDbRole_Enum Role) {
    TDbLocationCfg cfg;
    // The defaults filled in after a failed load are dropped here, so changing the role neither
    // creates a missing file nor replaces an unreadable one.
    if (!LoadFromLocalFile_or_Default(&cfg)) return false;
    if (cfg.FDBRole == Role) return true;
    cfg.FDBRole = Role;
    QString errorText;
    return Save(&cfg, errorText);
}

bool DbLocation_IsOnServer() { return TDbLocationCfg_Factory::IsDbLocationRESTServer(); }

// LAN and cloud both lead to rt_mORMot. The exception for an unusable file passes through, so no
// repository type is chosen in that case.
TRepositoryType DbLocation_GetRepositoryType() {
    return DbLocation_IsOnServer() ? TRepositoryType::rt_mORMot : TRepositoryType::rt_Embedded;
}
