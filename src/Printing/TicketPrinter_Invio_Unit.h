#pragma once
// The ticket printer reached the way its settings say: receipt markup through the system print
// spooler (print modes 0 and 1), ESC/POS bytes written to a device file (4), sent to a raw TCP
// port (2) or wrapped in an ePOS-Print document (3). One receipt goes out at a time. Every call
// blocks until the printer took the receipt or failed: call it from a pool task. Failures are
// false with the operator's text, never an exception.

#include <QByteArray>
#include <QString>
#include <cstdint>

class TPrintTicket_Model;
class TPrinterServer_ServerSide_Cfg;

struct TTicketPrinter_Invio {
    TTicketPrinter_Invio() = delete;

    static constexpr int kTcpConnectTimeoutMs = 3000;
    static constexpr int kTcpReadTimeoutMs = 500;

    // The print mode of the settings (0 counts as 1) and the printer they name, as the operator
    // reads it: the spooler printer, the device file, "host:port" or the ePOS-Print address;
    // empty when the settings name none. False for a print mode that is not known.
    [[nodiscard]] static bool Dispositivo(const TPrinterServer_ServerSide_Cfg* a_cfg, uint8_t& a_mode, QString& a_device);
    // Whether the settings' print mode is one this program prints with (none: the spooler);
    // false with TestoModalitaNonImplementata. Asked before a receipt number is taken, so that a
    // receipt that cannot be printed uses none.
    [[nodiscard]] static bool ModalitaStampabile(const TPrinterServer_ServerSide_Cfg* a_cfg, QString& a_error);
    // The kind of printer of a print mode, for the operator ("driver OPOS", "rete TCP", ...).
    static QString TipoDiStampante(uint8_t a_mode);

    // A receipt model on the printer of the settings (none: the spooler, print mode 1), rendered
    // as that printer takes it. a_documentName names the job for ePOS-Print.
    [[nodiscard]] static bool StampaModello(const TPrintTicket_Model* a_model, const TPrinterServer_ServerSide_Cfg* a_cfg,
                                            const QString& a_documentName, QString& a_error);

    // ESC/POS bytes to a raw TCP port (0: 9100); the printer's reply is not awaited past a short read.
    [[nodiscard]] static bool InviaTCP(const QString& a_address, int32_t a_port, const QByteArray& a_bytes, QString& a_error);
    // ESC/POS bytes as one command of an ePOS-Print document, followed by nothing else.
    [[nodiscard]] static bool InviaEPOS(const QString& a_address, const QString& a_deviceId, const QString& a_documentName,
                                        const QByteArray& a_bytes, QString& a_error);

    // The receipt number of the ticket printer: "%d.%s", the local day of the year and the next
    // number of its numbering, which is advanced. False with the reason when it cannot be.
    [[nodiscard]] static bool NumeroRicevuta(QString& a_text, QString& a_error);

    static QString TestoSenzaIndirizzo();
    static QString TestoSenzaPortaVirtuale();
    static QString TestoModalitaNonImplementata(int a_mode);
};
