/*
 * Sends a receipt model to a POS printer by the route its configuration names: the system spooler,
 * a virtual port, raw TCP or ePOS-Print. StampaModello is the main path: it picks the mode, takes
 * a process-wide lock, turns the model into printer data and hands it to that route's sender.
 * Failures come back as false with an Italian text for the operator. The other methods describe a
 * configuration without printing, or compose the receipt number.
 */
#include "Printing/TicketPrinter_Invio_Unit.h"

#include <mutex>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Printing/TPOSPrinter_TCP_9100_Unit.h"
#include "Printing/TPOSPrinter_TicketModelFactory_Calvexa_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Printing/TePOS_Print_Unit.h"
#include "Printing/TicketPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace TicketPrinter_Invio_Unit_detail {

// One receipt at a time: two receipts sent together would mix on a printer that takes both.
std::mutex& SendLock() {
    // Built on the first call, which C++ makes thread-safe. It serialises threads of this process
    // only, and it isn't recursive, so code running under it must not call StampaModello again.
    static std::mutex m;
    return m;
}

}  // namespace TicketPrinter_Invio_Unit_detail

QString TTicketPrinter_Invio::TestoSenzaIndirizzo() {
    return u"La configurazione della stampante POS non contiene l'indirizzo di rete della stampante."_s;
}

QString TTicketPrinter_Invio::TestoSenzaPortaVirtuale() {
    return u"Non è possibile stampare, perché nella configurazione ESC/POS manca il nome della porta virtuale, ad esempio COM1."_s;
}

QString TTicketPrinter_Invio::TestoModalitaNonImplementata(int a_mode) {
    return Format(u"Non è possibile stampare utilizzando la stampante ESC/POS perché la modalità di stampa %d non è implementata."_s,
                  {a_mode});
}

// False means no configuration or an unknown mode. True doesn't promise a usable device: a_device
// stays empty when the matching setting is empty, so callers need to test it as well.
bool TTicketPrinter_Invio::Dispositivo(const TPrinterServer_ServerSide_Cfg* a_cfg, uint8_t& a_mode, QString& a_device) {
    a_mode = 0;
    a_device.clear();
    if (!a_cfg) return false;
    switch (a_cfg->PrintMode) {
        // An unset mode is reported as the spooler, matching what StampaModello does with it.
        case TPrintModes::kNone:
        case TPrintModes::kSpooler:
            a_mode = TPrintModes::kSpooler;
            a_device = a_cfg->LogicalDeviceName;
            return true;
        case TPrintModes::kRawTCP:
            a_mode = TPrintModes::kRawTCP;
            // Without this test an empty address would give a device such as ":9100", which no
            // longer looks empty.
            if (!a_cfg->NetworkAddress.isEmpty())
                a_device = a_cfg->NetworkAddress + u':' + QString::number(a_cfg->NetworkPort_or_Default());
            return true;
        case TPrintModes::kEPOSPrint:
            a_mode = TPrintModes::kEPOSPrint;
            a_device = a_cfg->NetworkAddress;
            return true;
        case TPrintModes::kVirtualPort:
            a_mode = TPrintModes::kVirtualPort;
            a_device = a_cfg->VirtualCOMPortName;
            return true;
        default:
            return false;
    }
}

bool TTicketPrinter_Invio::ModalitaStampabile(const TPrinterServer_ServerSide_Cfg* a_cfg, QString& a_error) {
    a_error.clear();
    // A null configuration passes because StampaModello then uses the spooler. The test is by
    // order, so a mode numbered above kVirtualPort is refused here until this limit is changed.
    if (!a_cfg || a_cfg->PrintMode <= TPrintModes::kVirtualPort) return true;
    a_error = TestoModalitaNonImplementata(a_cfg->PrintMode);
    return false;
}

QString TTicketPrinter_Invio::TipoDiStampante(uint8_t a_mode) {
    switch (a_mode) {
        case TPrintModes::kNone:
        case TPrintModes::kSpooler: return u"driver OPOS"_s;
        case TPrintModes::kRawTCP: return u"rete TCP"_s;
        case TPrintModes::kEPOSPrint: return u"ePOS-Print"_s;
        case TPrintModes::kVirtualPort: return u"porta virtuale"_s;
        default: return QString();
    }
}

// Doesn't take the send lock itself; StampaModello holds it around this call.
bool TTicketPrinter_Invio::InviaTCP(const QString& a_address, int32_t a_port, const QByteArray& a_bytes, QString& a_error) {
    a_error.clear();
    if (a_address.trimmed().isEmpty()) {
        a_error = TestoSenzaIndirizzo();
        return false;
    }
    QByteArray reply;
    bool written = false;
    // A zero or negative port falls back to 9100.
    const bool ok = TPOSPrinter_DirectPrint9100_TCPClient_Indy::Print(a_address.trimmed(), a_port > 0 ? a_port : 9100, false, a_bytes, reply,
                                                                      a_error, written, kTcpConnectTimeoutMs, kTcpReadTimeoutMs);
    // Once data has gone out, a failure no longer means that nothing was printed, so the operator
    // is told to check the paper before repeating the receipt.
    if (!ok && written)
        a_error += u"\nLa ricevuta potrebbe essere stata stampata in parte: controllare la stampante prima di stamparla di nuovo."_s;
    return ok;
}

bool TTicketPrinter_Invio::InviaEPOS(const QString& a_address, const QString& a_deviceId, const QString& a_documentName,
                                     const QByteArray& a_bytes, QString& a_error) {
    a_error.clear();
    if (a_address.trimmed().isEmpty()) {
        a_error = TestoSenzaIndirizzo();
        return false;
    }
    TePOSPrint_StringBuilder doc;
    // The ESC/POS bytes travel unchanged inside one command element, so the same receipt builder
    // serves this route and raw TCP.
    doc.AddCommand(a_bytes);
    QString jobId;
    bool canRetry = false;
    return TePOS::PrintXML(u"Stampante ePOS-Print "_s + a_address.trimmed(), a_documentName, a_address.trimmed(), false,
                           a_deviceId.isEmpty() ? u"local_printer"_s : a_deviceId, doc.ToXmlString(false), jobId, a_error, canRetry);
}

bool TTicketPrinter_Invio::StampaModello(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg,
                                         const QString& a_documentName, QString& a_error) {
    a_error.clear();
    try {
        // Null selects the spooler, which is why the branches that dereference a_cfg are reached
        // only with a configuration.
        const uint8_t mode = a_cfg ? a_cfg->PrintMode : TPrintModes::kSpooler;
        // Held while the data is built and sent, so a second receipt may wait for the first one's
        // network time-outs.
        std::lock_guard lock(TicketPrinter_Invio_Unit_detail::SendLock());
        switch (mode) {
            case TPrintModes::kNone:
            case TPrintModes::kSpooler:
                return TicketPrinter_PrintRawWithLp(TPOSPrinter_TicketModelFactory_Calvexa::Model_to_Protocol(a_model, a_cfg), a_error);
            case TPrintModes::kVirtualPort: {
                if (a_cfg->VirtualCOMPortName.isEmpty()) {
                    a_error = TestoSenzaPortaVirtuale();
                    return false;
                }
                TPOSPrinter_TicketModelFactory_Calvexa factory;
                return TicketPrinter_PrintToVirtualPort(a_cfg->VirtualCOMPortName, factory.ToESCPOSBytes(a_model, a_cfg), a_error);
            }
            case TPrintModes::kRawTCP: {
                // Checked before the receipt is built, although InviaTCP checks again for its
                // other callers.
                if (a_cfg->NetworkAddress.trimmed().isEmpty()) {
                    a_error = TestoSenzaIndirizzo();
                    return false;
                }
                TPOSPrinter_TicketModelFactory_Calvexa factory;
                return InviaTCP(a_cfg->NetworkAddress, a_cfg->NetworkPort_or_Default(), factory.ToESCPOSBytes(a_model, a_cfg), a_error);
            }
            case TPrintModes::kEPOSPrint: {
                if (a_cfg->NetworkAddress.trimmed().isEmpty()) {
                    a_error = TestoSenzaIndirizzo();
                    return false;
                }
                TPOSPrinter_TicketModelFactory_Calvexa factory;
                return InviaEPOS(a_cfg->NetworkAddress, a_cfg->EPOSDeviceId_or_Default(), a_documentName,
                                 factory.ToESCPOSBytes(a_model, a_cfg), a_error);
            }
            default:
                a_error = TestoModalitaNonImplementata(mode);
                return false;
        }
    } catch (const std::exception& e) {
        // Unwinding has already released the lock here. Exceptions not derived from std::exception
        // still reach the caller.
        a_error = QString::fromUtf8(e.what());
        return false;
    }
}

// The text is the day of the year, a dot and the next number: on 1 February, 31 days after 1
// January plus 1 gives 32, so number 7 reads "32.7".
bool TTicketPrinter_Invio::NumeroRicevuta(QString& a_text, QString& a_error) {
    a_text.clear();
    a_error.clear();
    TDateTime local = 0, utc = 0;
    // The day comes from local time, so the prefix changes at local midnight.
    TClock::NowLocalAndUTC(local, utc);
    const int dayOfYear =
        DateTimeCore::DaysBetween(DateTimeCore::EncodeDate(DateTimeCore::YearOf(local), 1, 1), DateTimeCore::DateOf(local)) + 1;
    QString next;
    // On failure a_text stays empty and a_error carries the reason.
    if (!TicketNumbering_NextReceiptNumber(next, a_error)) return false;
    a_text = Format(u"%d.%s"_s, {dayOfYear, next});
    return true;
}
