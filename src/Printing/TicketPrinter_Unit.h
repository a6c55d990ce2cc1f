#pragma once
// The booking receipt on the ticket printer: the output path chosen by the configured print
// mode (a raw job through the system print spooler, the bytes sent to a virtual port, to a raw
// TCP port or inside an ePOS-Print document: TicketPrinter_Invio_Unit), the
// daily receipt number of the ticket printer, the template ticket model file and the messages
// when printing is not possible. Nothing here touches the interface: the wizard calls it on a
// pool task.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class IVirtualPortSendReceiveHelper;
class TPrenotazione;
class TPrintTicket_Model;
class TStampaRicevuta_Numerazione;

// The spooler command, run with its arguments one by one and no shell.
class ITicketPrinter_CommandRunner {
public:
    virtual ~ITicketPrinter_CommandRunner() = default;
    // False with the reason when the command cannot be started or does not end in time;
    // otherwise true with its exit status and standard error.
    [[nodiscard]] virtual bool Run(const QString& a_program, const QStringList& a_arguments, int& a_exitCode, QString& a_stdErr,
                                   QString& a_error) = 0;
};

class TTicketPrinter_ProcessRunner final : public ITicketPrinter_CommandRunner {
public:
    static constexpr int kTimeLimitMs = 60000;
    bool Run(const QString& a_program, const QStringList& a_arguments, int& a_exitCode, QString& a_stdErr, QString& a_error) override;
};

struct TicketPrinter_Services {
    TicketPrinter_Services() = delete;
    // The process runner and the virtual port helper unless a test installs others (null restores).
    static std::shared_ptr<ITicketPrinter_CommandRunner> CommandRunner();
    static void InstallCommandRunner(std::shared_ptr<ITicketPrinter_CommandRunner> a_runner);
    static std::shared_ptr<IVirtualPortSendReceiveHelper> VirtualPort();
    static void InstallVirtualPort(std::shared_ptr<IVirtualPortSendReceiveHelper> a_port);
};

// The receipt of a purchase (0 or less: the latest) of a saved booking, numbered when asked.
[[nodiscard]] bool TicketPrinter_PrintBookingReceipt(const TPrenotazione* a_booking, int32_t a_purchaseNumber, bool a_withReceiptNumber,
                                                     QString& a_errorMessage);
// Print mode 0 or 1: mode 1 and the spooler printer; 2: the raw TCP printer as "host:port"; 3:
// the ePOS-Print address; 4: the port; all true, also with an empty name (see
// TTicketPrinter_Invio::Dispositivo). Any other mode or a failure: false, mode 0, no device.
[[nodiscard]] bool TicketPrinter_GetPrintModeAndDevice(uint8_t& a_mode, QString& a_device);
// Markup through the spooler: true only when lp ended with status 0.
[[nodiscard]] bool TicketPrinter_PrintRawWithLp(const QString& a_markup, QString& a_errorMessage);
[[nodiscard]] bool TicketPrinter_PrintToVirtualPort(const QString& a_portName, const QByteArray& a_bytes, QString& a_errorMessage);

// "ticketprinter_model.json": {"model": <the model's form>}. Null for a missing file; a damaged
// one is kept as ".bak" and told to the operator (once per damage in the run).
std::unique_ptr<TPrintTicket_Model> TicketModel_LoadFromFile();
// The same without telling: a_damage says why a file that exists does not read.
std::unique_ptr<TPrintTicket_Model> TicketModel_LoadFromFile_WithDamage(QString& a_damage);
[[nodiscard]] bool TicketModel_SaveToFile(const TPrintTicket_Model* a_model);

// The ticket printer's numbering, "printTicketNum.json" (application file 5), with its own lock.
struct TPrintTicket_NumerazioneLocale_FileJSON {
    TPrintTicket_NumerazioneLocale_FileJSON() = delete;
    static bool FileExists();
    static bool DeleteFile();
    static std::unique_ptr<TStampaRicevuta_Numerazione> LoadFromFile(bool& a_fileExists);
    // Stamps the last write with now (UTC) and writes the file; false with the reason.
    [[nodiscard]] static bool SaveToFile(TStampaRicevuta_Numerazione* a_numbering, QString& a_error);
    static void Lock();
    static void Unlock();
};

std::unique_ptr<TStampaRicevuta_Numerazione> TicketNumbering_CreateDefault();
std::unique_ptr<TStampaRicevuta_Numerazione> TicketNumbering_LoadOrDefault();
// Under the numbering lock: the next number text, and the advanced numbering written and
// registered. False with the reason when it cannot be written (the number would come again),
// when the numbering is past its last number or when the operator refused a damaged or
// missing file.
[[nodiscard]] bool TicketNumbering_NextReceiptNumber(QString& a_text, QString& a_error);
