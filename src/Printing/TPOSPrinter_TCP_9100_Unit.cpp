/*
 * Talks to a receipt printer through one blocking Qt socket. The base class owns the socket and
 * turns connection and write failures into exceptions, while a read that brings nothing gives an
 * empty array. The subclass builds each printer query as one write followed by one read on the
 * open connection, and hands the reply to a parser. The query methods need a connected client,
 * whereas Print and CanPrint_CheckDLEEOT create, connect and close their own. Time-outs are object
 * state read at each wait, so they must be set before the step they govern.
 */
#include "Printing/TPOSPrinter_TCP_9100_Unit.h"

#include <QTcpSocket>

#include "Foundation/Exception_Unit.h"

using namespace Qt::StringLiterals;

namespace {

QString Where(const QString& a_host, int32_t a_port) { return a_host + u':' + QString::number(a_port); }

}  // namespace

TTCPClientBase_Indy::TTCPClientBase_Indy(const QString& a_address, int32_t a_port, bool a_useSSL) {
    // Thrown before the socket exists, so a client without an address is never constructed.
    if (a_address.isEmpty()) throw Exception(u"Argument is null: IP Address."_s);
    FIPAddress_or_DNSName = a_address;
    // Zero and negative ports both mean the default: 0 is stored as 9100, while 9101 stays as
    // given.
    FPort = a_port < 1 ? kDefaultPort : a_port;
    FUseSSL = a_useSSL;
    FTCPClient = std::make_unique<QTcpSocket>();
}

TTCPClientBase_Indy::~TTCPClientBase_Indy() { Disconnect(); }

void TTCPClientBase_Indy::ConnectRaiseExp() {
    // Makes a repeated call on an open connection a no-op, so the same socket is kept.
    if (FTCPClient->state() == QAbstractSocket::ConnectedState) return;
    FTCPClient->connectToHost(FIPAddress_or_DNSName, quint16(FPort));
    if (!FTCPClient->waitForConnected(FConnectTimeoutMs)) {
        // A time-out gets its own text with the milliseconds waited; other failures use the
        // socket's description.
        const bool timedOut = FTCPClient->error() == QAbstractSocket::SocketTimeoutError;
        const QString reason = timedOut ? u"nessuna risposta entro %1 ms"_s.arg(FConnectTimeoutMs) : FTCPClient->errorString();
        // The reason is already copied here, because abort resets the socket. After it the client
        // is unconnected and can try to connect again.
        FTCPClient->abort();
        throw Exception(u"Connessione alla stampante %1 non riuscita: %2."_s.arg(Where(FIPAddress_or_DNSName, FPort), reason));
    }
}

// Same attempt as ConnectRaiseExp with the failure reduced to false; the reason text is dropped.
bool TTCPClientBase_Indy::ConnectFx() {
    try {
        ConnectRaiseExp();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Also run by the destructor. A second call finds the socket unconnected and has nothing left to
// close.
void TTCPClientBase_Indy::Disconnect() {
    if (!FTCPClient) return;
    if (FTCPClient->state() == QAbstractSocket::ConnectedState) {
        FTCPClient->disconnectFromHost();
        // With nothing left to send the socket may already be closed at this point, so the wait is
        // only for a close still in progress.
        if (FTCPClient->state() != QAbstractSocket::UnconnectedState) FTCPClient->waitForDisconnected(FReadTimeoutMs);
    }
    // Drops whatever is still pending when the wait ran out, so closing takes one read time-out at
    // most.
    FTCPClient->abort();
}

void TTCPClientBase_Indy::TTCPClientBase_Indy_WriteBytes(const QByteArray& a_bytes) {
    if (FTCPClient->state() != QAbstractSocket::ConnectedState)
        throw Exception(u"La stampante %1 non è connessa."_s.arg(Where(FIPAddress_or_DNSName, FPort)));
    // QTcpSocket only queues the bytes here; the loop below is what pushes them to the network.
    if (FTCPClient->write(a_bytes) != a_bytes.size())
        throw Exception(u"Invio dei dati alla stampante %1 non riuscito: %2."_s.arg(Where(FIPAddress_or_DNSName, FPort),
                                                                                   FTCPClient->errorString()));
    // The time-out applies to each wait, not to the whole document: a slow printer that keeps
    // taking data may need longer in total. When this raises, part of the data may already be
    // sent.
    while (FTCPClient->bytesToWrite() > 0) {
        if (!FTCPClient->waitForBytesWritten(FReadTimeoutMs))
            throw Exception(u"Invio dei dati alla stampante %1 non riuscito: %2."_s.arg(Where(FIPAddress_or_DNSName, FPort),
                                                                                       FTCPClient->errorString()));
    }
}

QByteArray TTCPClientBase_Indy::TTCPClientBase_Indy_ReadAllBytes() {
    try {
        if (FTCPClient->bytesAvailable() == 0) {
            if (FTCPClient->state() != QAbstractSocket::ConnectedState) return QByteArray();
            // The result is ignored because readAll gives an empty array after a time-out, which
            // callers take as no answer.
            FTCPClient->waitForReadyRead(FReadTimeoutMs);
        }
        return FTCPClient->readAll();
    } catch (...) {
        return QByteArray();
    }
}

TPOSPrinter_DirectPrint9100_TCPClient_Indy::TPOSPrinter_DirectPrint9100_TCPClient_Indy(const QString& a_address, int32_t a_port,
                                                                                       bool a_useSSL)
    : TTCPClientBase_Indy(a_address, a_port, a_useSSL) {
    // A base constructor cannot reach the override, so the subclass sets its values here.
    SetupTimeouts();
}

QString TPOSPrinter_DirectPrint9100_TCPClient_Indy::SSLRefusedText(const QString& a_address, int32_t a_port) {
    // Applies the constructor's port rule again, since this static method has no client to ask:
    // port 0 is shown as 9100.
    return u"La stampante %1 è configurata con connessione protetta (SSL), ma la porta diretta non offre connessioni protette: "
           u"nessun dato è stato inviato. Disattivare SSL o usare ePOS-Print."_s.arg(Where(a_address, a_port < 1 ? kDefaultPort : a_port));
}

bool TPOSPrinter_DirectPrint9100_TCPClient_Indy::Print(const QString& a_address, int32_t a_port, bool a_useSSL, const QByteArray& a_document,
                                                       QByteArray& a_result, QString& a_errorText, bool& a_bytesWritten,
                                                       int a_connectTimeoutMs, int a_readTimeoutMs) {
    // Cleared first so that no early return leaves values from a previous call.
    a_result.clear();
    a_errorText.clear();
    a_bytesWritten = false;
    try {
        // Built before the SSL test, so an empty address is reported through the catch below even
        // when SSL is set. Its destructor closes the connection on every way out.
        TPOSPrinter_DirectPrint9100_TCPClient_Indy client(a_address, a_port, a_useSSL);
        if (a_useSSL) {
            a_errorText = SSLRefusedText(a_address, a_port);
            return false;
        }
        // Replaces the values set by SetupTimeouts, and must precede the connection, whose wait
        // reads them.
        client.SetTimeouts(a_connectTimeoutMs, a_readTimeoutMs);
        client.ConnectRaiseExp();
        // From here some bytes may reach the printer even when the write reports a failure.
        a_bytesWritten = true;
        client.TTCPClientBase_Indy_WriteBytes(a_document);
        // An empty reply still counts as success.
        a_result = client.TTCPClientBase_Indy_ReadAllBytes();
        return true;
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what());
        return false;
    }
}

// Needs an open connection, otherwise the write raises. An empty result means that the printer
// stayed silent.
QByteArray TPOSPrinter_DirectPrint9100_TCPClient_Indy::Exchange(const QByteArray& a_request) {
    TTCPClientBase_Indy_WriteBytes(a_request);
    return TTCPClientBase_Indy_ReadAllBytes();
}

// A query without a usable answer does not stop the following ones. Each silent one costs a full
// read time-out: at 2000 ms, nine take about 18 seconds.
std::unique_ptr<TESCPOS_GI_I_Result> TPOSPrinter_DirectPrint9100_TCPClient_Indy::GS_I_ALL() {
    auto out = std::make_unique<TESCPOS_GI_I_Result>();
    using Q = TESCPOS_GS_I_n;
    for (Q q : {Q::gs_i_PrinterModelId, Q::gs_i_TypeId, Q::gs_i_ROMVersionId, Q::gs_i_ColumnEmulationMode, Q::gs_i_FirmwareVersion,
                Q::gs_i_Manufactured, Q::gs_i_PrinterName, Q::gs_i_SerialNumber, Q::gs_i_TypeOfModel})
        (void)GS_I_n(q, out.get());
    return out;
}

bool TPOSPrinter_DirectPrint9100_TCPClient_Indy::GS_I_n(TESCPOS_GS_I_n a_query, TESCPOS_GI_I_Result* a_dest) {
    // Checked before the exchange, so nothing is sent when there is nowhere to store the reply.
    if (!a_dest) ESCPOS_RaiseErrorMessage();
    const QByteArray reply = Exchange(TESCPOS_GS_I::ReadPrinterInfo(a_query));
    return a_dest->ResultReceived(a_query, reply);
}

QString TPOSPrinter_DirectPrint9100_TCPClient_Indy::GS_r_PaperSensorStatus() {
    const QByteArray reply = Exchange(TESCPOS_GS_r::Transmits_PaperSensorStatus());
    bool nearEnd = false;
    bool paperEnd = false;
    if (!TESCPOS_GS_r::Parse_PaperSensorStatus(reply, nearEnd, paperEnd)) return QString();
    return u"PaperSensorStatus: PaperNearEnd: "_s + (nearEnd ? u"Yes"_s : u"No"_s) + u", PaperEnd: "_s + (paperEnd ? u"Yes"_s : u"No"_s) +
           u'.';
}

std::shared_ptr<IDLEEOT_PrinterStatus> TPOSPrinter_DirectPrint9100_TCPClient_Indy::DLE_EOT_PrinterStatus() {
    const QByteArray r = Exchange(TDLE_EOT_CommandGenerator::DLE_EOT(TESCPOS_DLE_EOT_Transmit::TransmitPrinterStatus));
    return r.isEmpty() ? nullptr : TDLEEOTResponseParser::ParsePrinterStatus(uint8_t(r[0]));
}

std::shared_ptr<IDLEEOT_OfflineCauseStatus> TPOSPrinter_DirectPrint9100_TCPClient_Indy::DLE_EOT_OfflineStatus() {
    const QByteArray r = Exchange(TDLE_EOT_CommandGenerator::DLE_EOT(TESCPOS_DLE_EOT_Transmit::TransmitOfflineStatus));
    return r.isEmpty() ? nullptr : TDLEEOTResponseParser::ParseOfflineCauseStatus(uint8_t(r[0]));
}

std::shared_ptr<IDLEEOT_ErrorCauseStatus> TPOSPrinter_DirectPrint9100_TCPClient_Indy::DLE_EOT_ErrorStatus() {
    const QByteArray r = Exchange(TDLE_EOT_CommandGenerator::DLE_EOT(TESCPOS_DLE_EOT_Transmit::TransmitErrorStatus));
    return r.isEmpty() ? nullptr : TDLEEOTResponseParser::ParseErrorCauseStatus(uint8_t(r[0]));
}

std::shared_ptr<IDLEEOT_RollPaperSensorStatus> TPOSPrinter_DirectPrint9100_TCPClient_Indy::DLE_EOT_PaperRollSensorStatus() {
    const QByteArray r = Exchange(TDLE_EOT_CommandGenerator::DLE_EOT(TESCPOS_DLE_EOT_Transmit::TransmitPaperRollSensorStatus));
    return r.isEmpty() ? nullptr : TDLEEOTResponseParser::ParseRollPaperSensorStatus(uint8_t(r[0]));
}

bool TPOSPrinter_TCP_9100_Helper::CanPrint_CheckDLEEOT(const QString& a_address, QString& a_reason, QString& a_tips, int32_t a_port,
                                                       int a_readTimeoutMs) {
    a_reason.clear();
    a_tips.clear();
    if (a_address.isEmpty()) {
        a_reason = u"Indirizzo di rete della stampante non specificato."_s;
        return false;
    }
    TPOSPrinter_DirectPrint9100_TCPClient_Indy client(a_address, a_port, false);
    client.SetTimeouts(TPOSPrinter_DirectPrint9100_TCPClient_Indy::kConnectTimeoutMs, a_readTimeoutMs);
    // Uses the non-raising connect, so that an unreachable printer becomes a reason and a tip
    // instead of an exception.
    if (!client.ConnectFx()) {
        a_reason = u"La stampante è spenta o non raggiungibile."_s;
        a_tips = u"Accendere la stampante."_s;
        return false;
    }
    // The four requests share one connection and run in turn, each waiting for its own reply. Any
    // of the results may be null and is passed on as such. With the default time-out a silent
    // printer holds the caller for about 8 seconds.
    const auto printer = client.DLE_EOT_PrinterStatus();
    const auto offline = client.DLE_EOT_OfflineStatus();
    const auto error = client.DLE_EOT_ErrorStatus();
    const auto paper = client.DLE_EOT_PaperRollSensorStatus();
    const bool ok = TEPSON_DLE_EOT_CannotPrintDisplayTextHelper::CanPrint(printer.get(), offline.get(), error.get(), paper.get(), a_reason, a_tips);
    client.Disconnect();
    return ok;
}
