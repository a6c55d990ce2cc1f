/*
 * Keeps the receipt printer settings in one JSON file: a record is turned into JSON by the writer,
 * turned back by the reader, and loaded or saved by the repository. The reader either raises on a
 * value out of bounds or, when given a list, notes it there and carries on, and the repository
 * relies on that list to decide when the old file must be copied aside. Loading can therefore
 * write to disk too: a missing or unreadable file is replaced with defaults. Saving first passes
 * the new JSON through the reader, so both sides must agree on names and limits. The path helper
 * at the end creates the printer service folders as it names them.
 */
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

// ---- record

void TPrinterServer_ServerSide_Cfg::CreaPrimaryKey_SeNecessario() {
    // An id already present is kept, so calling this again on a loaded record does not change its
    // identity.
    if (Id.isEmpty()) Id = TQBX_GUIDHelper::NewGUID_AsString();
}

// Sets the creation time only once: 0 stands for "not set yet", and a time read from the file
// survives later calls.
void TPrinterServer_ServerSide_Cfg::ImpostaDataOraDiCreazione() {
    if (DataOraCreazioneUTC == 0) DataOraCreazioneUTC = TClock::NowUTC();
}

// Unlike the creation time, this is overwritten at each call.
void TPrinterServer_ServerSide_Cfg::ImpostaDataOraDiUltimaModifica() { DataOraUltimaModificaUTC = TClock::NowUTC(); }

// Touches only the members listed here; the device name, column count and network members keep
// what they hold. It gives true defaults only on a newly made record, which is how Read uses it.
void TPrinterServer_ServerSide_Cfg::ImpostaDefault() {
    CreaPrimaryKey_SeNecessario();
    ImpostaDataOraDiCreazione();
    MostraInformazioniNascondi = true;
    MostraInformazioniChiudi = true;
    UsaSimboloEuro = false;
    PrintMode = 1;
    VirtualCOMPortName.clear();
    TopLogoKey1 = 0;
    TopLogoKey2 = 0;
}

// ---- reader

namespace TPrinterServer_ServerSide_Cfg_Unit_detail {

// A JSON number or a string holding an integer, within 32 bits; anything else raises.
int32_t ReadStrictInt(const TJSONObject* a_jo, const QString& a_name) {
    // A missing member is 0 without complaint, while a member that is present but null, boolean or
    // fractional raises. Text is accepted if it is a whole number: " 42 " gives 42, "4.2" raises.
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v) return 0;
    static const QRegularExpression kInteger(u"^\\s*-?[0-9]+\\s*$"_s);
    const QString text = v->Value();
    if ((v->IsNumber() || v->IsString()) && kInteger.match(text).hasMatch()) {
        bool ok = false;
        const qlonglong n = text.trimmed().toLongLong(&ok);
        // The conversion goes through 64 bits so that the 32-bit range can be tested before
        // narrowing: 2147483648 converts but is refused here, and a number too long even for 64
        // bits leaves ok false. Both end in the raise below.
        if (ok && n >= INT32_MIN && n <= INT32_MAX) return int32_t(n);
    }
    throw EConvertError(TJSONNumeriNeiLimiti::NonValido(a_name, text));
}

// A number the settings screen can write: within a_min..a_max, or 0 when a_zeroAllowed (a value
// the writer leaves out). Anything else (a column count of 200,000,000 would make every receipt
// line that long, a print mode no screen offers) raises; with a_danni it is noted there instead
// and reads as the member left out does, 0, so that the rest of the file is kept.
int32_t ReadBoundedInt(const TJSONObject* a_jo, const QString& a_name, int32_t a_min, int32_t a_max, bool a_zeroAllowed,
                       QStringList* a_danni) {
    try {
        const int32_t n = ReadStrictInt(a_jo, a_name);
        // Zero is tested apart from the range, because a range may start above it. For a port (1
        // to 65535, zero allowed) 0 and 9100 are returned and 70000 goes on to the raise.
        if ((n == 0 && a_zeroAllowed) || (n >= a_min && n <= a_max)) return n;
        throw EConvertError(TJSONNumeriNeiLimiti::FuoriDaiLimiti(a_name, QString::number(n), QString::number(a_min), QString::number(a_max)));
    } catch (const EConvertError& e) {
        // Without a list the caller wants all or nothing, so the error goes on up; with one, the
        // message is added and the caller's remaining members are still read.
        if (!a_danni) throw;
        *a_danni << ExceptionMessageText(e);
        return 0;
    }
}

// A print mode no screen offers is noted like any number out of bounds, but it never reads as
// "not chosen": with a printer named that would print on the spooler. It stays a mode that
// prints nothing and says why: the file's own number where it fits, else kSconosciuta.
TPrintMode ReadPrintMode(const TJSONObject* a_jo, QStringList* a_danni) {
    // Starts as unknown so that a value which is not an integer at all, where ReadStrictInt raises
    // before assigning, still ends as a mode that prints nothing. A missing member gives 0
    // instead.
    int32_t n = TPrintModes::kSconosciuta;
    try {
        n = ReadStrictInt(a_jo, u"printMode"_s);
        if (n >= TPrintModes::kNone && n <= TPrintModes::kVirtualPort) return TPrintMode(n);
        throw EConvertError(TJSONNumeriNeiLimiti::FuoriDaiLimiti(u"printMode"_s, QString::number(n), QString::number(TPrintModes::kNone),
                                                               QString::number(TPrintModes::kVirtualPort)));
    } catch (const EConvertError& e) {
        if (!a_danni) throw;
        *a_danni << ExceptionMessageText(e);
    }
    // Reached only after a noted error. A number above the known modes is kept as it is if it lies
    // below kSconosciuta; a negative or larger one becomes kSconosciuta. Read recognises both by
    // their being greater than kVirtualPort.
    return n > TPrintModes::kVirtualPort && n < TPrintModes::kSconosciuta ? TPrintMode(n) : TPrintModes::kSconosciuta;
}

// True only for a JSON true or a number whose text is exactly 1. A missing member, null, or a
// string such as "true" or "1" reads as false and is not noted as damage.
bool ReadFlag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    return v && (v->IsTrue() || (v->IsNumber() && v->Value() == u"1"_s));
}

// Does not single out a JSON null; callers that want null to read as empty must test for it first,
// as Read_Utente_InModel does.
QString ReadText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    return v ? v->Value() : QString();
}

}  // namespace TPrinterServer_ServerSide_Cfg_Unit_detail

using namespace TPrinterServer_ServerSide_Cfg_Unit_detail;

// One shared reader for the process, built at first use. The repository does not use it: it makes
// a reader for each call because reads can run at the same time.
TPrinterServer_ServerSide_Cfg_JSONReader& TPrinterServer_ServerSide_Cfg_JSONReader::GetInstance() {
    static TPrinterServer_ServerSide_Cfg_JSONReader instance;
    return instance;
}

// Overwrites the record member by member, so nothing it held before survives for a member missing
// from the JSON: that becomes empty, 0 or false, not the value of ImpostaDefault. For example,
// without "showInfo_AppHide" the flag is false, though a default record has it true. If a value
// raises, the members before it have already been changed.
void TPrinterServer_ServerSide_Cfg_JSONReader::Read_Utente_InModel(const TJSONObject* a_jo, TPrinterServer_ServerSide_Cfg* a_model,
                                                                   QStringList* a_danni) const {
    if (!a_jo || !a_model) return;
    auto text = [&](const QString& a_name) {
        const TJSONValue* v = a_jo->GetValue(a_name);
        return v && !v->IsNull() ? ReadText(a_jo, a_name) : QString();
    };
    a_model->Id = text(u"id"_s);
    a_model->DataOraCreazioneUTC = ReadDateTime(a_jo, u"createDt"_s, true);
    a_model->DataOraUltimaModificaUTC = ReadDateTime(a_jo, u"modifyDt"_s, true);
    a_model->LogicalDeviceName = text(u"logicalDeviceName"_s);
    // The presence test matters because zero is not allowed in the range: a missing count gives 0
    // with no note, whereas a 0 written in the file is noted as damage, or raises without a list.
    a_model->PrinterColumnCount = a_jo->GetValue(u"columnCount"_s) ? ReadBoundedInt(a_jo, u"columnCount"_s, 1, 160, false, a_danni) : 0;
    // Stored only: no screen sets it and the print queue itself tries a print at most 10 times.
    a_model->PrintRetryCount = ReadBoundedInt(a_jo, u"retryCount"_s, 0, TPrinterServer_ServerSide_Cfg::kMaxRetryCount, false, a_danni);
    a_model->Log_Enabled = ReadFlag(a_jo, u"logIsEnabled"_s);
    a_model->MostraInformazioniNascondi = ReadFlag(a_jo, u"showInfo_AppHide"_s);
    a_model->MostraInformazioniChiudi = ReadFlag(a_jo, u"showInfo_AppClose"_s);
    a_model->EmbeddedHttpServer_Enable = ReadFlag(a_jo, u"embeddedHttpServer_Enable"_s);
    a_model->UsaSimboloEuro = ReadFlag(a_jo, u"euroSymbol_Enable"_s);
    // Has its own reader because a bad mode must not fall back to 0, which Read turns into mode 1
    // when a device is named.
    a_model->PrintMode = ReadPrintMode(a_jo, a_danni);
    a_model->VirtualCOMPortName = text(u"virtualCOMPortName"_s);
    // The keys of a logo stored in the printer are printable characters (32 to 126).
    a_model->TopLogoKey1 = ReadBoundedInt(a_jo, u"topLogoKey1"_s, 32, 126, true, a_danni);
    a_model->TopLogoKey2 = ReadBoundedInt(a_jo, u"topLogoKey2"_s, 32, 126, true, a_danni);
    Read_NetworkPrinter_InModel(a_jo, a_model, a_danni);
}

// Separate from the rest so that the network members can be read on their own. An address or
// device id that is missing or null becomes empty, and a port of 0 is accepted as not set.
void TPrinterServer_ServerSide_Cfg_JSONReader::Read_NetworkPrinter_InModel(const TJSONObject* a_jo, TPrinterServer_ServerSide_Cfg* a_model,
                                                                           QStringList* a_danni) {
    if (!a_jo || !a_model) return;
    const TJSONValue* address = a_jo->GetValue(u"networkAddress"_s);
    a_model->NetworkAddress = address && !address->IsNull() ? address->Value() : QString();
    a_model->NetworkPort = ReadBoundedInt(a_jo, u"networkPort"_s, 1, 65535, true, a_danni);
    const TJSONValue* device = a_jo->GetValue(u"eposDeviceId"_s);
    a_model->EPOSDeviceId = device && !device->IsNull() ? device->Value() : QString();
    a_model->ReceiptCopies_SystemPrinter = ReadFlag(a_jo, u"receiptCopies_SystemPrinter"_s);
}

// The settings sit inside a "printer_service_cfg" object. Its absence raises even when a damage
// list is given, since there is then nothing to keep and the file must count as unreadable.
void TPrinterServer_ServerSide_Cfg_JSONReader::Read_Utenti_InModel(const TJSONObject* a_jo, TPrinterServer_ServerSide_Cfg* a_model,
                                                                   QStringList* a_danni) const {
    if (!a_jo) return;
    const TJSONValue* v = a_jo->GetValue(u"printer_service_cfg"_s);
    if (!v || !v->IsObject()) throw Exception(u"Manca l'oggetto \"printer_service_cfg\"."_s);
    Read_Utente_InModel(v->AsObject(), a_model, a_danni);
}

// Turns exceptions into a null result plus an error text. With a list, numbers out of bounds do
// not cause a null: the caller gets a record and must look at a_danni to know whether it is whole.
std::unique_ptr<TPrinterServer_ServerSide_Cfg> TPrinterServer_ServerSide_Cfg_JSONReader::Read_Utenti_CreateModel(const TJSONObject* a_jo,
                                                                                                               QString& a_errorText,
                                                                                                               QStringList* a_danni) const {
    a_errorText.clear();
    if (a_danni) a_danni->clear();
    try {
        if (!a_jo) throw Exception(u"Il testo non è un oggetto JSON."_s);
        auto m = std::make_unique<TPrinterServer_ServerSide_Cfg>();
        Read_Utenti_InModel(a_jo, m.get(), a_danni);
        return m;
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return nullptr;
    }
}

// Strict reading, as no damage list is passed: one number out of bounds gives null. The reason is
// dropped, so bad JSON and bad values look the same to the caller.
std::unique_ptr<TPrinterServer_ServerSide_Cfg> TPrinterServer_ServerSide_Cfg_JSONReader::String_to_Obj(const QString& a_text) const {
    QString err;
    auto jo = TJSONObject::ParseJSONObject(a_text);
    return jo ? Read_Utenti_CreateModel(jo.get(), err) : nullptr;
}

std::unique_ptr<TPrinterServer_ServerSide_Cfg> TPrinterServer_ServerSide_Cfg_JSONReader::LoadFromFile(const QString& a_filePathAndName,
                                                                                                     QString& a_errorText,
                                                                                                     QStringList* a_danni) const {
    a_errorText.clear();
    if (a_danni) a_danni->clear();
    // A missing file is not an error: the result is null with an empty a_errorText. Callers that
    // must tell missing from unreadable check for the file themselves.
    if (a_filePathAndName.isEmpty() || !QFileInfo::exists(a_filePathAndName)) return nullptr;
    try {
        QFile f(a_filePathAndName);
        if (!f.open(QIODevice::ReadOnly)) {
            a_errorText = u"Impossibile leggere il file \"%1\": %2"_s.arg(a_filePathAndName, f.errorString());
            return nullptr;
        }
        const auto jv = TJSONValue::ParseJSONValue(f.readAll());
        if (!jv || !jv->IsObject()) {
            a_errorText = u"Il file \"%1\" non contiene un oggetto JSON."_s.arg(a_filePathAndName);
            return nullptr;
        }
        QString err;
        auto m = Read_Utenti_CreateModel(jv->AsObject(), err, a_danni);
        // Adds the path to the reader's message, so that an operator can find the file concerned.
        if (!m) a_errorText = u"Il file \"%1\" non si legge: %2"_s.arg(a_filePathAndName, err);
        return m;
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return nullptr;
    }
}

// ---- writer

TPrinterServer_ServerSide_Cfg_JSONWriter::TPrinterServer_ServerSide_Cfg_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

// One shared writer for the process. A writer gathers error messages over its life, so the
// repository's Write makes its own.
TPrinterServer_ServerSide_Cfg_JSONWriter& TPrinterServer_ServerSide_Cfg_JSONWriter::GetInstance() {
    static TPrinterServer_ServerSide_Cfg_JSONWriter instance;
    return instance;
}

// The names here must match those in Read_Utente_InModel. A name changed on one side only would
// not raise: the member would just read back as missing.
void TPrinterServer_ServerSide_Cfg_JSONWriter::Write_Utente(TJSONObject* a_jo, const TPrinterServer_ServerSide_Cfg* a_model) const {
    if (!a_jo || !a_model) return;
    AddString(a_jo, u"id"_s, a_model->Id);
    AddDateTime(a_jo, u"createDt"_s, a_model->DataOraCreazioneUTC);
    AddDateTime(a_jo, u"modifyDt"_s, a_model->DataOraUltimaModificaUTC);
    AddString(a_jo, u"logicalDeviceName"_s, a_model->LogicalDeviceName);
    // A count of 0 must be left out rather than written: the reader accepts 0 for this member only
    // when it is absent, and Write would refuse the record.
    AddInteger(a_jo, u"columnCount"_s, a_model->PrinterColumnCount);
    AddInteger(a_jo, u"retryCount"_s, a_model->PrintRetryCount);
    AddBoolean(a_jo, u"logIsEnabled"_s, a_model->Log_Enabled);
    AddBoolean(a_jo, u"showInfo_AppHide"_s, a_model->MostraInformazioniNascondi);
    AddBoolean(a_jo, u"showInfo_AppClose"_s, a_model->MostraInformazioniChiudi);
    AddBoolean(a_jo, u"embeddedHttpServer_Enable"_s, a_model->EmbeddedHttpServer_Enable);
    AddBoolean(a_jo, u"euroSymbol_Enable"_s, a_model->UsaSimboloEuro);
    AddInteger(a_jo, u"printMode"_s, a_model->PrintMode);
    AddString(a_jo, u"virtualCOMPortName"_s, a_model->VirtualCOMPortName);
    AddInteger(a_jo, u"topLogoKey1"_s, a_model->TopLogoKey1);
    AddInteger(a_jo, u"topLogoKey2"_s, a_model->TopLogoKey2);
    Write_NetworkPrinter(a_jo, a_model);
}

void TPrinterServer_ServerSide_Cfg_JSONWriter::Write_NetworkPrinter(TJSONObject* a_jo, const TPrinterServer_ServerSide_Cfg* a_model) const {
    if (!a_jo || !a_model) return;
    AddString(a_jo, u"networkAddress"_s, a_model->NetworkAddress);
    AddInteger(a_jo, u"networkPort"_s, a_model->NetworkPort);
    AddString(a_jo, u"eposDeviceId"_s, a_model->EPOSDeviceId);
    AddBoolean(a_jo, u"receiptCopies_SystemPrinter"_s, a_model->ReceiptCopies_SystemPrinter);
}

// Given a null record, it still adds an empty "printer_service_cfg" object, which the reader
// accepts. The new object passes to a_jo, which owns it from then on.
void TPrinterServer_ServerSide_Cfg_JSONWriter::Write_Utenti(TJSONObject* a_jo, const TPrinterServer_ServerSide_Cfg* a_model) const {
    if (!a_jo) return;
    auto inner = std::make_unique<TJSONObject>();
    Write_Utente(inner.get(), a_model);
    a_jo->AddPair(u"printer_service_cfg"_s, std::move(inner));
}

std::unique_ptr<TJSONObject> TPrinterServer_ServerSide_Cfg_JSONWriter::ToJSONObject(const TPrinterServer_ServerSide_Cfg* a_model) const {
    auto root = std::make_unique<TJSONObject>();
    Write_Utenti(root.get(), a_model);
    return root;
}

// The result is true in every case; a failure shows only as an exception.
bool TPrinterServer_ServerSide_Cfg_JSONWriter::ToJSON(const TPrinterServer_ServerSide_Cfg* a_model, QString& a_text) const {
    a_text = ToJSONObject(a_model)->ToJSON();
    return true;
}

// Returns false with an empty a_errorText when the record is null or the path empty; the other
// failures come with a text.
bool TPrinterServer_ServerSide_Cfg_JSONWriter::WriteToFile(const QString& a_filePathAndName, const TPrinterServer_ServerSide_Cfg* a_model,
                                                          QString& a_errorText) {
    a_errorText.clear();
    if (!a_model || a_filePathAndName.isEmpty()) return false;
    try {
        const auto root = ToJSONObject(a_model);
        // The message list may already hold entries from earlier writes. Comparing the counts
        // makes sure the last message is quoted only if this write added it; otherwise a general
        // text is used.
        const int before = ErrorsCount();
        if (WriteToFileAsUTF8(a_filePathAndName, root.get())) return true;
        a_errorText = ErrorsCount() > before ? Messages().last() : u"Impossibile scrivere il file \"%1\"."_s.arg(a_filePathAndName);
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
    }
    return false;
}

// ---- repository

QString TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_LocalCfgJSON();
}

QString TPrinterServer_ServerSide_Cfg_Repository::GetBackupFilePathAndName() {
    return CopiaDiRiserva_NomeFile(GetLocalFilePathAndName());
}

bool TPrinterServer_ServerSide_Cfg_Repository::FileExists() { return QFileInfo::exists(GetLocalFilePathAndName()); }

namespace TPrinterServer_ServerSide_Cfg_Unit_detail {

// Both warnings shown by Read go out under this one tag.
const QString kTag = u"TicketPrinterConfig"_s;

QString TestoModalitaSconosciuta() {
    return u"La modalità di stampa non è tra quelle previste: la stampante ESC/POS non stampa nulla finché non se ne sceglie "
           u"una in \"Config Stampante ESC/POS\"."_s;
}

// Why a file there does not read whole (it does not read, or holds a value the screen never
// writes); empty for a good or missing file.
QString NonSiLeggeTutto(const QString& a_path) {
    // A missing file counts as good because there is nothing to lose by writing there. Write
    // depends on this to create the file the first time.
    if (!QFileInfo::exists(a_path)) return QString();
    QString errore;
    QStringList danni;
    const auto cfg = TPrinterServer_ServerSide_Cfg_JSONReader().LoadFromFile(a_path, errore, &danni);
    // The result must not be empty here, as empty means "reads whole" to Write, which would then
    // replace the file without a copy.
    if (!cfg) return errore.isEmpty() ? Format(u"Il file \"%s\" non si legge."_s, {a_path}) : errore;
    return danni.join(u' ');
}

}  // namespace TPrinterServer_ServerSide_Cfg_Unit_detail

// Never returns null, and its callers use the result unchecked. A good file gives its record with
// an empty error text; a damaged one gives a record with a warning; a missing or unreadable one
// gives defaults, which are also saved. A non-empty a_errorText therefore does not mean that there
// is no record.
std::unique_ptr<TPrinterServer_ServerSide_Cfg> TPrinterServer_ServerSide_Cfg_Repository::Read(QString& a_errorText) {
    a_errorText.clear();
    const QString path = GetLocalFilePathAndName();
    QString loadError;
    QStringList danni;
    // Each call reads with its own reader: prints run on pool tasks while the screen reads too.
    TPrinterServer_ServerSide_Cfg_JSONReader reader;
    auto cfg = reader.LoadFromFile(path, loadError, &danni);
    QString writeError;
    if (cfg) {
        // A value the screen never writes reads as its default; the rest of the file is kept, and
        // so is the file itself, beside, before anything is written over it.
        QString perche;
        if (!danni.isEmpty()) {
            // Empty means the copy was kept; otherwise it is the reason it was not. The copy is
            // made before the possible Write below, so the refused values can still be recovered.
            perche = CopiaDiRiserva_Conserva(path);
            const QString modo = cfg->PrintMode > TPrintModes::kVirtualPort ? u" "_s + TestoModalitaSconosciuta() : QString();
            a_errorText = Format(u"Il file delle impostazioni della stampante ESC/POS \"%s\" contiene valori non ammessi, "
                                 u"sostituiti da quelli predefiniti: %s%s %s"_s,
                                 {path, danni.join(u' '), modo, CopiaDiRiserva_Frase(path, perche)});
            TDialogService_AnyThread::MostraUnaVolta(kTag, a_errorText);
        }
        // A file that names a device but has no print mode is taken as mode 1. The record returned
        // has the new mode even if saving it fails, and in that case the change is simply made
        // again at the next read.
        if (cfg->PrintMode == 0 && !cfg->LogicalDeviceName.isEmpty()) {
            cfg->PrintMode = 1;
            // Saved only when no copy was needed or the copy was kept. If the copy failed, the
            // file on disk stays as it is and only the record in memory changes.
            if (perche.isEmpty()) (void)Write(cfg.get(), writeError);
        }
        return cfg;
    }
    // No record was built, so this test separates an unreadable file, which needs a copy and a
    // warning, from a missing one, which quietly gets defaults.
    if (QFileInfo::exists(path)) {
        // Keep what could not be read before the defaults replace it.
        const QString perche = CopiaDiRiserva_Conserva(path);
        a_errorText = u"Il file delle impostazioni della stampante ESC/POS non può essere letto. "_s +
                      (loadError.isEmpty() ? Format(u"Il file \"%s\" non si legge."_s, {path}) : loadError) + u" "_s +
                      CopiaDiRiserva_Frase(path, perche, perche.isEmpty() ? u"; si usa la configurazione predefinita"_s : QString());
        // The defaults replace it below: this read is the one that can tell the operator why the
        // printer is no longer configured. Once per damage: a file that cannot be replaced either
        // is read again at every receipt.
        TDialogService_AnyThread::MostraUnaVolta(kTag, a_errorText);
    }
    cfg = std::make_unique<TPrinterServer_ServerSide_Cfg>();
    cfg->ImpostaDefault();
    // Write checks the old file again and refuses to replace it if no copy can be kept. Its error
    // is appended, not assigned, so the explanation of the first problem stays. The defaults are
    // returned either way.
    if (!Write(cfg.get(), writeError) && !writeError.isEmpty())
        a_errorText += (a_errorText.isEmpty() ? QString() : u" "_s) + writeError;
    return cfg;
}

// Three gates come before the disk is touched: a record is given, its JSON reads back without
// damage, and any damaged file already there has been copied. Failing one returns false and leaves
// the settings file as it was.
bool TPrinterServer_ServerSide_Cfg_Repository::Write(const TPrinterServer_ServerSide_Cfg* a_cfg, QString& a_errorText) {
    a_errorText.clear();
    if (!a_cfg) return false;
    const QString path = GetLocalFilePathAndName();
    TPrinterServer_ServerSide_Cfg_JSONWriter writer;
    {
        // Never what the reader would not take back as it is.
        QString errore;
        QStringList danni;
        const std::unique_ptr<TJSONObject> jo = writer.ToJSONObject(a_cfg);
        // Both results are needed, because the reader returns a record even when it has noted
        // damage. A column count of 200, outside 1 to 160, is noted and refused here. So is an
        // unknown print mode kept by Read: such a record cannot be saved until a known mode is
        // chosen.
        if (!TPrinterServer_ServerSide_Cfg_JSONReader().Read_Utenti_CreateModel(jo.get(), errore, &danni) || !danni.isEmpty()) {
            a_errorText = u"Valori non validi: "_s + (danni.isEmpty() ? errore : danni.join(u' '));
            return false;
        }
    }
    // A file that does not read whole is written over only once its copy is kept.
    if (!NonSiLeggeTutto(path).isEmpty()) {
        const QString perche = CopiaDiRiserva_Conserva(path);
        // With no copy kept, saving is given up: the damaged file would otherwise be lost for
        // good.
        if (!perche.isEmpty()) {
            a_errorText = Format(u"Le impostazioni della stampante ESC/POS non sono state salvate: \"%s\" non si legge. %s"_s,
                                 {path, CopiaDiRiserva_Frase(path, perche)});
            return false;
        }
    }
    return writer.WriteToFile(path, a_cfg, a_errorText);
}

// Goes through the full Read, so asking for the name can also create the file or show a warning.
// The error text is dropped.
QString TPrinterServer_ServerSide_Cfg_Repository::Read_Printer_LogicalName() {
    QString err;
    return Read(err)->LogicalDeviceName;
}

bool TPrinterServer_ServerSide_Cfg_Repository::Read_EmbeddedHttpServer_Enable() {
    QString err;
    return Read(err)->EmbeddedHttpServer_Enable;
}

// Reads the whole record, changes one flag and saves it all, so the other settings are carried
// over. The result is that of Write alone; if the file was missing or unreadable, the flag is set
// on the defaults.
bool TPrinterServer_ServerSide_Cfg_Repository::Write_EmbeddedHttpServer_Enable(bool a_newValue) {
    QString err;
    auto cfg = Read(err);
    cfg->EmbeddedHttpServer_Enable = a_newValue;
    return Write(cfg.get(), err);
}

// ---- printer service folders

namespace TPrinterServer_ServerSide_Cfg_Unit_detail {

// Creates the folder and any missing parents, and accepts one that already exists. The caller gets
// a path that is a folder, or an exception, never an empty path.
QString Folder(const QString& a_path) {
    if (!QDir().mkpath(a_path) || !QFileInfo(a_path).isDir()) throw Exception(u"Error Message"_s);
    return a_path;
}

}  // namespace TPrinterServer_ServerSide_Cfg_Unit_detail

// Root of the other folders below: each of them calls this first, so asking for one creates the
// root as well.
QString TPrinterServer_ServerSide_PathHelper::GetFolderPath_Documents_PrinterServer() {
    return Folder(QDir(TCalvexaPathHelper::GetFolder_Documents()).filePath(u"PrinterServer"_s));
}
QString TPrinterServer_ServerSide_PathHelper::GetFolderPath_Documents_PrinterServer_Data() {
    return Folder(QDir(GetFolderPath_Documents_PrinterServer()).filePath(u"Data"_s));
}
QString TPrinterServer_ServerSide_PathHelper::GetFolderPath_Documents_PrinterServer_Log() {
    return Folder(QDir(GetFolderPath_Documents_PrinterServer()).filePath(u"Log"_s));
}
QString TPrinterServer_ServerSide_PathHelper::GetFolderPath_Documents_PrinterServer_Cfg() {
    return Folder(QDir(GetFolderPath_Documents_PrinterServer()).filePath(u"Cfg"_s));
}
QString TPrinterServer_ServerSide_PathHelper::GetFolderPath_Documents_PrinterServer_ImageCache_Original() {
    return Folder(QDir(GetFolderPath_Documents_PrinterServer()).filePath(u"ImagesCacheOriginal"_s));
}
QString TPrinterServer_ServerSide_PathHelper::GetFolderPath_Documents_PrinterServer_ImageCache_Raster() {
    return Folder(QDir(GetFolderPath_Documents_PrinterServer()).filePath(u"ImagesCacheRaster"_s));
}
QString TPrinterServer_ServerSide_PathHelper::GetFolderPath_Documents_PrinterServer_Temp() {
    return Folder(QDir(GetFolderPath_Documents_PrinterServer()).filePath(u"Temp"_s));
}
// Creates the Data folder but not the file itself; the caller must be ready for a file that does
// not exist yet. The same holds for the other file paths below.
QString TPrinterServer_ServerSide_PathHelper::GetFilePathAndName_Documents_PrinterServer_Data_TicketState() {
    return QDir(GetFolderPath_Documents_PrinterServer_Data()).filePath(u"TicketState"_s);
}
QString TPrinterServer_ServerSide_PathHelper::GetFilePathAndName_Documents_PrinterServer_Data_TicketData() {
    return QDir(GetFolderPath_Documents_PrinterServer_Data()).filePath(u"TicketData"_s);
}
// Not the path used by the repository above, which takes its own from TCalvexaPathHelper.
QString TPrinterServer_ServerSide_PathHelper::GetFilePathAndName_Documents_PrinterServer_Cfg_CfgJSON() {
    return QDir(GetFolderPath_Documents_PrinterServer_Cfg()).filePath(u"cfg.json"_s);
}
QString TPrinterServer_ServerSide_PathHelper::GetFilePathAndName_Documents_PrinterServer_Cfg_ImagesJSON() {
    return QDir(GetFolderPath_Documents_PrinterServer_Cfg()).filePath(u"images.json"_s);
}
