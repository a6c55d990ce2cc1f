#pragma once
// Network receipt printers that take raw ESC/POS bytes on a TCP port (9100 by default): connect,
// write the whole document in one block, read what the printer sends back within the read
// time-out, disconnect. The same client asks for the printer's identity (GS I), its paper
// sensors (GS r) and its real-time status (DLE EOT); the can-print check is built on DLE EOT.
//
// Every operation blocks the calling thread (up to the connect time-out plus the read time-outs):
// call them from a worker, never from the main thread. Clients share nothing and live for one
// operation.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_PrinterStatus_Unit.h"

class QTcpSocket;

class TTCPClientBase_Indy {
public:
    static constexpr int32_t kDefaultPort = 9100;

    // An empty address raises "Argument is null: IP Address."; a port below 1 is 9100. Connect
    // time-out 1000 ms and read time-out 500 ms until a subclass sets its own.
    TTCPClientBase_Indy(const QString& a_address, int32_t a_port, bool a_useSSL);
    virtual ~TTCPClientBase_Indy();
    TTCPClientBase_Indy(const TTCPClientBase_Indy&) = delete;
    TTCPClientBase_Indy& operator=(const TTCPClientBase_Indy&) = delete;

    // Raises an Exception whose text names the host, the port and the socket's reason.
    void ConnectRaiseExp();
    [[nodiscard]] bool ConnectFx();
    void Disconnect();
    // One write of the whole array; raises when the connection does not take it.
    void TTCPClientBase_Indy_WriteBytes(const QByteArray& a_bytes);
    // What is buffered, after one wait of at most the read time-out when nothing is; empty on a
    // closed connection. Never raises.
    QByteArray TTCPClientBase_Indy_ReadAllBytes();

    QString Host() const { return FIPAddress_or_DNSName; }
    int32_t Port() const { return FPort; }
    bool UseSSL() const { return FUseSSL; }
    int ConnectTimeoutMs() const { return FConnectTimeoutMs; }
    int ReadTimeoutMs() const { return FReadTimeoutMs; }
    void SetTimeouts(int a_connectMs, int a_readMs) {
        FConnectTimeoutMs = a_connectMs;
        FReadTimeoutMs = a_readMs;
    }

protected:
    virtual void SetupTimeouts() = 0;

private:
    QString FIPAddress_or_DNSName;
    int32_t FPort = kDefaultPort;
    bool FUseSSL = false;
    int FConnectTimeoutMs = 1000;
    int FReadTimeoutMs = 500;
    std::unique_ptr<QTcpSocket> FTCPClient;
};

class TPOSPrinter_DirectPrint9100_TCPClient_Indy final : public TTCPClientBase_Indy {
public:
    static constexpr int kConnectTimeoutMs = 1000;
    static constexpr int kReadTimeoutMs = 2000;

    TPOSPrinter_DirectPrint9100_TCPClient_Indy(const QString& a_address, int32_t a_port, bool a_useSSL);

    // Sends the document: true when the bytes were handed to the connection (nothing said of the
    // paper), with what the printer sent back; false with the reason. Never raises.
    // a_bytesWritten tells whether any byte may have reached the printer, so a caller knows
    // whether sending again could print twice. A connection asking for SSL is refused before
    // anything is sent: the raw port offers no protected connection.
    [[nodiscard]] static bool Print(const QString& a_address, int32_t a_port, bool a_useSSL, const QByteArray& a_document,
                                    QByteArray& a_result, QString& a_errorText, bool& a_bytesWritten, int a_connectTimeoutMs = kConnectTimeoutMs,
                                    int a_readTimeoutMs = kReadTimeoutMs);
    [[nodiscard]] static bool Print(const QString& a_address, int32_t a_port, bool a_useSSL, const QByteArray& a_document,
                                    QByteArray& a_result, QString& a_errorText) {
        bool written = false;
        return Print(a_address, a_port, a_useSSL, a_document, a_result, a_errorText, written);
    }

    // The nine GS I queries in order; the caller owns the result.
    std::unique_ptr<TESCPOS_GI_I_Result> GS_I_ALL();
    // A null destination raises "Error Message".
    bool GS_I_n(TESCPOS_GS_I_n a_query, TESCPOS_GI_I_Result* a_dest);
    // "PaperSensorStatus: PaperNearEnd: Yes, PaperEnd: No." or empty.
    QString GS_r_PaperSensorStatus();
    // Null when no byte came back; the first byte decides.
    std::shared_ptr<IDLEEOT_PrinterStatus> DLE_EOT_PrinterStatus();
    std::shared_ptr<IDLEEOT_OfflineCauseStatus> DLE_EOT_OfflineStatus();
    std::shared_ptr<IDLEEOT_ErrorCauseStatus> DLE_EOT_ErrorStatus();
    std::shared_ptr<IDLEEOT_RollPaperSensorStatus> DLE_EOT_PaperRollSensorStatus();

    static QString SSLRefusedText(const QString& a_address, int32_t a_port);

protected:
    void SetupTimeouts() override { SetTimeouts(kConnectTimeoutMs, kReadTimeoutMs); }

private:
    QByteArray Exchange(const QByteArray& a_request);
};

struct TPOSPrinter_TCP_9100_Helper {
    TPOSPrinter_TCP_9100_Helper() = delete;
    // Whether the printer at the address (port 9100 unless a_port is given) can print, else why
    // not and what to do. A failed write of a request raises, after the client is freed.
    [[nodiscard]] static bool CanPrint_CheckDLEEOT(const QString& a_address, QString& a_reason, QString& a_tips,
                                                   int32_t a_port = 0, int a_readTimeoutMs = TPOSPrinter_DirectPrint9100_TCPClient_Indy::kReadTimeoutMs);
};
