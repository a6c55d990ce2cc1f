/*
 * Sends booking receipts to the ticket printer and keeps the two files they depend on, the receipt
 * counter and the ticket template. A receipt passes through fixed steps: settings read, print mode
 * checked, number taken, template loaded, model built, model sent. The settings are read again on
 * each print, so a change takes effect with the next receipt. Two mutexes guard the shared state:
 * one for the replaceable command runner and port helper, one for the counter file. Most failures
 * come back as false with a text, and exceptions from the printing steps are turned into that
 * form.
 */
#include "Printing/TicketPrinter_Unit.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <mutex>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterControlCodes_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Printing/TVirtualPortSendReceiveHelper_Unit.h"
#include "Printing/TicketPrinter_Invio_Unit.h"

using namespace Qt::StringLiterals;

namespace TicketPrinter_Unit_detail {

// Guards the two slots below, not the objects in them: a command or a port transfer runs after the
// lock is released. Being a function-local static, the mutex is created on first use, so it does
// not depend on the initialisation order of other files.
std::mutex& ServicesLock() {
    static std::mutex m;
    return m;
}
// An empty slot means that the default implementation is used. Read or change it only with
// ServicesLock held.
std::shared_ptr<ITicketPrinter_CommandRunner>& Runner() {
    static std::shared_ptr<ITicketPrinter_CommandRunner> r;
    return r;
}
std::shared_ptr<IVirtualPortSendReceiveHelper>& Port() {
    static std::shared_ptr<IVirtualPortSendReceiveHelper> p;
    return p;
}
// Kept apart from ServicesLock, so that a thread busy with the counter file does not hold up
// another one fetching a service. It is not recursive: locking it twice on one thread is an error.
std::mutex& NumberingLock() {
    static std::mutex m;
    return m;
}

// A load error is only logged, and whatever the repository returned is handed on. The result can
// be null, so callers test it or pass the bare pointer to code that takes null for "no settings".
std::unique_ptr<TPrinterServer_ServerSide_Cfg> ReadCfg() {
    QString err;
    auto cfg = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    if (!err.isEmpty()) qWarning().noquote() << u"[TicketPrinterConfig] ERROR! Load. "_s + err;
    return cfg;
}

}  // namespace TicketPrinter_Unit_detail

using namespace TicketPrinter_Unit_detail;

// ---- services

bool TTicketPrinter_ProcessRunner::Run(const QString& a_program, const QStringList& a_arguments, int& a_exitCode, QString& a_stdErr,
                                       QString& a_error) {
    // Stays -1 on each false return, also when the command crashed, so the exit code means
    // something only after true.
    a_exitCode = -1;
    a_stdErr.clear();
    a_error.clear();
    QProcess p;
    p.setProgram(a_program);
    p.setArguments(a_arguments);
    // Keeps standard output out of a_stdErr, which may end up in front of the operator as the
    // reason of a failed print.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QIODevice::ReadOnly);
    // The limit counts for starting and again for finishing: with 60000 ms each, plus the second
    // allowed after a kill, a call can block for about 121 seconds.
    if (!p.waitForStarted(kTimeLimitMs)) {
        a_error = u"Impossibile avviare il comando \"%1\": %2"_s.arg(a_program, p.errorString());
        return false;
    }
    if (!p.waitForFinished(kTimeLimitMs)) {
        p.kill();
        // Gives the killed process a moment to end, so that it is collected here and not left to
        // the destructor of p.
        p.waitForFinished(1000);
        a_error = u"Il comando \"%1\" non è terminato entro %2 secondi."_s.arg(a_program).arg(kTimeLimitMs / 1000);
        return false;
    }
    // Read before the exit status is looked at, so a crashed command still leaves its last words
    // in a_stdErr. The text is decoded with the system's locale encoding.
    a_stdErr = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    // After a crash the exit code has no valid value, so this counts as a failed run and not as a
    // status.
    if (p.exitStatus() != QProcess::NormalExit) {
        a_error = u"Il comando \"%1\" è terminato in modo anomalo: %2"_s.arg(a_program, p.errorString());
        return false;
    }
    a_exitCode = p.exitCode();
    return true;
}

// The caller gets its own shared reference: a runner replaced during a command lives on until that
// command ends. With an empty slot a new default runner is made for each call, which costs little
// as it has no fields.
std::shared_ptr<ITicketPrinter_CommandRunner> TicketPrinter_Services::CommandRunner() {
    std::lock_guard lock(ServicesLock());
    return Runner() ? Runner() : std::make_shared<TTicketPrinter_ProcessRunner>();
}
void TicketPrinter_Services::InstallCommandRunner(std::shared_ptr<ITicketPrinter_CommandRunner> a_runner) {
    std::lock_guard lock(ServicesLock());
    Runner() = std::move(a_runner);
}
// Works like CommandRunner. The default helper is new on each call, so nothing kept inside one
// instance carries over to the next transfer.
std::shared_ptr<IVirtualPortSendReceiveHelper> TicketPrinter_Services::VirtualPort() {
    std::lock_guard lock(ServicesLock());
    return Port() ? Port() : std::make_shared<TVirtualPortSendReceiveHelper>();
}
void TicketPrinter_Services::InstallVirtualPort(std::shared_ptr<IVirtualPortSendReceiveHelper> a_port) {
    std::lock_guard lock(ServicesLock());
    Port() = std::move(a_port);
}

// ---- numbering

bool TPrintTicket_NumerazioneLocale_FileJSON::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON); }

bool TPrintTicket_NumerazioneLocale_FileJSON::DeleteFile() {
    return TAppFileHelper::Delete(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON, false);
}

// There are three outcomes: null with a_fileExists false for a missing file, null with
// a_fileExists true for one that cannot be loaded or parsed, and otherwise the numbering. Test the
// flag before treating null as a first start.
std::unique_ptr<TStampaRicevuta_Numerazione> TPrintTicket_NumerazioneLocale_FileJSON::LoadFromFile(bool& a_fileExists) {
    a_fileExists = FileExists();
    if (!a_fileExists) return nullptr;
    QString text;
    if (!TAppFileHelper::LoadJSON(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON, text)) return nullptr;
    try {
        TStampaRicevuta_Numerazione_JSONReader reader;
        return reader.String_to_Obj(text);
    } catch (...) {
        return nullptr;
    }
}

bool TPrintTicket_NumerazioneLocale_FileJSON::SaveToFile(TStampaRicevuta_Numerazione* a_numbering, QString& a_error) {
    a_error.clear();
    if (!a_numbering) return false;
    // Changes the caller's object before the write, so the new stamp stays in memory even if
    // saving fails.
    a_numbering->LastWrite_DTUTC = TClock::NowUTC();
    const QString text = TStampaRicevuta_Numerazione_JSONWriter::Obj_to_JSON(a_numbering);
    // Stops before SaveJSON, so that a failed serialisation cannot replace the stored count with
    // an empty file.
    if (text.isEmpty()) {
        a_error = u"La numerazione delle ricevute non si può scrivere."_s;
        return false;
    }
    return TAppFileHelper::SaveJSON(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON, text, a_error, false);
}

// LoadFromFile and SaveToFile do not take this lock themselves. Whoever reads, advances and writes
// the count must hold it across all three steps and release it on the same thread.
void TPrintTicket_NumerazioneLocale_FileJSON::Lock() { NumberingLock().lock(); }
void TPrintTicket_NumerazioneLocale_FileJSON::Unlock() { NumberingLock().unlock(); }

// The first receipt of a fresh numbering gets number 1. Nothing is written to disk here.
std::unique_ptr<TStampaRicevuta_Numerazione> TicketNumbering_CreateDefault() {
    auto n = std::make_unique<TStampaRicevuta_Numerazione>();
    n->ProssimoNumero = 1;
    return n;
}

// A missing file and an unreadable one look alike here, as the flag is dropped: both give a count
// starting at 1. TicketNumbering_NextReceiptNumber does not use this, because there a silent
// restart could repeat numbers.
std::unique_ptr<TStampaRicevuta_Numerazione> TicketNumbering_LoadOrDefault() {
    bool exists = false;
    auto n = TPrintTicket_NumerazioneLocale_FileJSON::LoadFromFile(exists);
    return n ? std::move(n) : TicketNumbering_CreateDefault();
}

// The lock is held until the destructor of unlock runs, on a normal return as well as on an
// exception. Two receipts printed at once therefore cannot read the same count.
bool TicketNumbering_NextReceiptNumber(QString& a_text, QString& a_error) {
    a_text.clear();
    a_error.clear();
    TPrintTicket_NumerazioneLocale_FileJSON::Lock();
    struct TUnlock {
        ~TUnlock() { TPrintTicket_NumerazioneLocale_FileJSON::Unlock(); }
    } unlock;
    // A damaged file is kept and told, and the count goes on from what it proves; without a
    // proof the operator decides whether it restarts at 1.
    const QString file = TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON);
    // Wraps the bare write error in a sentence that names the file and says that the receipt was
    // not printed. It captures file by reference, so it must not be kept beyond this call.
    const auto save = [&file](TStampaRicevuta_Numerazione& a_numbering, QString& a_err) {
        QString err;
        if (TPrintTicket_NumerazioneLocale_FileJSON::SaveToFile(&a_numbering, err)) return true;
        a_err = u"La ricevuta non è stata stampata: non è stato possibile aggiornare la numerazione \"%1\" (%2)."_s.arg(file, err);
        return false;
    };
    return TStampaRicevuta_Numerazione_FileRecovery::Consegna(file, save, a_text, a_error);
}

// ---- template file

std::unique_ptr<TPrintTicket_Model> TicketModel_LoadFromFile() {
    QString damage;
    auto model = TicketModel_LoadFromFile_WithDamage(damage);
    if (!damage.isEmpty()) {
        // Told where the template is used (a receipt, the printer settings), once per damage.
        TDialogService_AnyThread::MostraUnaVolta(u"TicketModel"_s, damage);
    }
    return model;
}

// Null with an empty a_damage means there is no template, which is a normal state; null with a
// text means the file exists but could not be used. This call also has the damaged file preserved,
// so it is more than a plain read.
std::unique_ptr<TPrintTicket_Model> TicketModel_LoadFromFile_WithDamage(QString& a_damage) {
    a_damage.clear();
    const QString path = TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_ModelJSON();
    if (!QFileInfo::exists(path)) return nullptr;
    QString why;
    try {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            why = f.errorString();
        } else {
            const QByteArray bytes = f.readAll();
            f.close();
            // A file of nothing but blanks or line breaks is not parsed. It leaves jv null just
            // like broken JSON, which is why emptiness is tested first below: otherwise it would
            // be reported as invalid JSON.
            const auto jv = bytes.trimmed().isEmpty() ? nullptr : TJSONValue::ParseJSONValue(bytes);
            // Points into the tree owned by jv and is valid only as long as jv lives.
            const TJSONValue* model = jv && jv->IsObject() ? jv->AsObject()->GetValue(u"model"_s) : nullptr;
            if (bytes.trimmed().isEmpty())
                why = u"il file è vuoto"_s;
            else if (!jv)
                why = u"il testo non è JSON valido (il file può essere stato troncato)"_s;
            else if (!model || !model->IsObject())
                why = u"manca l'oggetto \"model\""_s;
            else {
                auto m = std::make_unique<TPrintTicket_Model>();
                // May throw on unexpected content; the handler below then turns the exception's
                // text into the reason of the damage.
                m->DeserializeFrom(model->AsObject());
                return m;
            }
        }
    } catch (const std::exception& e) {
        why = QString::fromUtf8(e.what());
    }
    // Reached only when a reason was found. The QFile has gone out of scope by now, so the file is
    // closed before it is dealt with.
    a_damage = TFileDanneggiato::Conserva(u"Il modello della ricevuta"_s, path, why,
                                          u"; le ricevute sono stampate con il modello predefinito"_s)
                   .Testo;
    return nullptr;
}

// Wraps the model in the same "model" key that loading looks for; a bare model object would be
// reported as damaged on the next read. The caller learns only whether it worked, as the write
// error is not passed on.
bool TicketModel_SaveToFile(const TPrintTicket_Model* a_model) {
    if (!a_model) return false;
    try {
        TJSONObject root;
        auto inner = std::make_unique<TJSONObject>();
        a_model->SerializeTo(inner.get());
        // The root takes ownership, so inner has to be filled before this move.
        root.AddPair(u"model"_s, std::move(inner));
        QString err;
        return TAppFileHelper::SaveUtf8BomText(TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_ModelJSON(),
                                               root.ToJSON(), err);
    } catch (...) {
        return false;
    }
}

// ---- outputs

bool TicketPrinter_GetPrintModeAndDevice(uint8_t& a_mode, QString& a_device) {
    a_mode = 0;
    a_device.clear();
    try {
        const auto cfg = ReadCfg();
        return TTicketPrinter_Invio::Dispositivo(cfg.get(), a_mode, a_device);
    } catch (...) {
        // Set again because Dispositivo may have filled one of the two before the exception.
        a_mode = 0;
        a_device.clear();
        return false;
    }
}

bool TicketPrinter_PrintRawWithLp(const QString& a_markup, QString& a_errorMessage) {
    a_errorMessage.clear();
    try {
        QByteArray bytes;
        if (!TTicketPrinter_Protocolo_to_ESCPOS::Protocolo_to_ESCPOS(a_markup, bytes)) {
            a_errorMessage = u"Errore"_s;
            return false;
        }
        // A private folder (0700) and file (0600), both gone when the job has been handed over.
        QTemporaryDir dir;
        if (!dir.isValid()) {
            a_errorMessage = u"Impossibile creare una cartella temporanea: %1"_s.arg(dir.errorString());
            return false;
        }
        QFile job(dir.filePath(u"ticket.prn"_s));
        // The order matters: NewOnly refuses an existing file, and the permissions are narrowed
        // before the first byte is written. The flush makes a full disk show up here and not as a
        // truncated ticket.
        if (!job.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            !job.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || job.write(bytes) != bytes.size() || !job.flush()) {
            a_errorMessage = u"Impossibile scrivere il file di stampa \"%1\": %2"_s.arg(job.fileName(), job.errorString());
            return false;
        }
        job.close();
        const auto cfg = ReadCfg();
        if (!cfg) {
            a_errorMessage = u"Impossibile leggere la configurazione."_s;
            return false;
        }
        if (cfg->LogicalDeviceName.isEmpty()) {
            a_errorMessage = u"La configurazione non contiene il nome della stampante."_s;
            return false;
        }
        int exitCode = -1;
        QString stdErr, error;
        // Each value is its own argument, so a printer name with spaces needs no quoting. With
        // "raw" the spooler passes the ESC/POS bytes on without filtering them.
        const QStringList args = {u"-H"_s, u"immediate"_s, u"-o"_s, u"raw"_s, u"-d"_s, cfg->LogicalDeviceName, job.fileName()};
        // False means that lp did not start, crashed or ran too long. An lp that ran and refused
        // the job is handled by the status test below. Run waits for the end of the command, so
        // the job file exists for as long as lp reads it.
        if (!TicketPrinter_Services::CommandRunner()->Run(u"lp"_s, args, exitCode, stdErr, error)) {
            a_errorMessage = error;
            return false;
        }
        if (exitCode != 0) {
            // The command's own words are preferred; a silent failure with status 1 gives "Errore
            // 1".
            a_errorMessage = stdErr.isEmpty() ? Format(u"Errore %d"_s, {exitCode}) : stdErr;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

bool TicketPrinter_PrintToVirtualPort(const QString& a_portName, const QByteArray& a_bytes, QString& a_errorMessage) {
    a_errorMessage.clear();
    try {
        // Send reports its own failures through a_errorMessage; the handler below covers those it
        // throws.
        return TicketPrinter_Services::VirtualPort()->Send(a_portName, a_bytes, a_errorMessage);
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

bool TicketPrinter_PrintBookingReceipt(const TPrenotazione* a_booking, int32_t a_purchaseNumber, bool a_withReceiptNumber,
                                       QString& a_errorMessage) {
    a_errorMessage.clear();
    try {
        // This one copy serves both the mode check and the printing, so settings changed in
        // between cannot send a numbered receipt to a mode that was never checked.
        const auto cfg = ReadCfg();
        if (!TTicketPrinter_Invio::ModalitaStampabile(cfg.get(), a_errorMessage)) return false;
        QString number;
        // The count is advanced on disk before anything is printed. If a later step fails the
        // number stays used: a gap in the sequence, not a duplicate. Without numbering, the
        // factory gets an empty text.
        if (a_withReceiptNumber && !TTicketPrinter_Invio::NumeroRicevuta(number, a_errorMessage)) return false;
        // Null when there is no usable template; the factory is then called with a null template.
        const auto tmpl = TicketModel_LoadFromFile();
        const auto model = TPOSPrinter_TicketModelFactory_Calvexa::CreateCalvexaEntryTicket(number, tmpl.get(), a_booking, a_purchaseNumber);
        return TTicketPrinter_Invio::StampaModello(model.get(), cfg.get(), u"Ricevuta"_s, a_errorMessage);
    } catch (const std::exception& e) {
        a_errorMessage = QString::fromUtf8(e.what());
        return false;
    }
}
