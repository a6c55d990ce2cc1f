#pragma once
// Epson network interfaces answer small query packets on UDP port 3289: the interface's basic
// information and the printer's automatic status back (ASB). Request packets, one datagram each
// way, the decoding of the replies, and a thread that polls one printer's status every 500 ms
// and tells the interface, on the main thread, that a new status is there.
//
// The retrieve operations block the caller (up to 200 ms for the reply): not on the main thread.

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Foundation/MessageManager_Unit.h"

enum class TEPSON_ASB_PacketType : uint8_t { easbpt_Query, easbpt_Command };
enum class TEPSON_ASB_PacketReplyResultCode : uint8_t {
    easbprrc_NotSpecified,
    easbprrc_NormalEnd,
    easbprrc_NoDeviceRequested,
    easbprrc_FunctionRequestedAreNotSupported,
    easbprrc_Other,
};

struct TEPSON_ASB_UBE02_UDPPacket_Factory {
    TEPSON_ASB_UBE02_UDPPacket_Factory() = delete;
    // 14 bytes: "EPSON", type, device type 3, device 0, function, result 0, data length 0.
    static QByteArray CreatePacket(TEPSON_ASB_PacketType a_type, uint16_t a_function);
    static QByteArray CreatePacket_AcquiresBasicInformation() { return CreatePacket(TEPSON_ASB_PacketType::easbpt_Query, 0x0000); }
    static QByteArray CreatePacket_AcquiresStatus() { return CreatePacket(TEPSON_ASB_PacketType::easbpt_Query, 0x0010); }
    static QByteArray CreatePacket_Reset() { return CreatePacket(TEPSON_ASB_PacketType::easbpt_Command, 0x0012); }
    static QByteArray CreatePacket_BufferFlash() { return CreatePacket(TEPSON_ASB_PacketType::easbpt_Command, 0x0013); }
    static QByteArray CreatePacket_ClearsConnectionTimeOutTimer() { return CreatePacket(TEPSON_ASB_PacketType::easbpt_Command, 0x0016); }
};

class TEPSON_ASB_Status {
public:
    // Decodes the ASB word (first byte in bits 31..24); wrong fixed bits raise "Error Message".
    explicit TEPSON_ASB_Status(uint32_t a_asb);
    QString ToDebugString() const;

    bool PaperSWInput = false;
    bool IsOnline = false;
    bool IsCoverOpen = false;
    bool IsDrawerKickH = false;
    bool AutorecoveryError = false;
    bool NonRecoverableError = false;
    bool AutoCutterError = false;
    bool BlackMarkError = false;
    bool PaperSWInput_Error = false;
    bool OnlineRecoveryWait = false;
    // From the third byte: paper out bits 2 and 3, near end bits 0 and 1.
    bool PaperOutSensor = false;
    bool NearEndSensor = false;
};

class TASB_RetrieveStatus_Result {
public:
    // With result code 0 the ASB is decoded into the status.
    TASB_RetrieveStatus_Result(uint16_t a_function, uint16_t a_resultCode, uint32_t a_asb, uint32_t a_asbInk, uint32_t a_asbOptional);
    std::unique_ptr<TASB_RetrieveStatus_Result> DeepClone() const;
    bool CanReadStatus() const { return FResultCode == 0 && FStatus != nullptr; }
    std::unique_ptr<TEPSON_ASB_Status> GetStatus_TakeOwnership() { return std::move(FStatus); }
    const TEPSON_ASB_Status* Status() const { return FStatus.get(); }

    uint16_t FFunctionNumber = 0;
    uint16_t FResultCode = 0;
    uint32_t FASB = 0;
    uint32_t FASB_forInk = 0;
    uint32_t FASB_forOptionaFunctions = 0;

private:
    std::unique_ptr<TEPSON_ASB_Status> FStatus;
};

class TEPSON_ASB_UBE02_AcquiresBasicInformationReply {
public:
    TEPSON_ASB_UBE02_AcquiresBasicInformationReply(uint16_t a_function, uint16_t a_resultCode, uint8_t a_interfaceType,
                                                   uint8_t a_communicationMethod, uint8_t a_printerId, uint8_t a_printerTypeId,
                                                   uint8_t a_romVersion, const QString& a_printerName);
    std::unique_ptr<TEPSON_ASB_UBE02_AcquiresBasicInformationReply> DeepClone() const;
    QString ToDebugString() const;

    uint16_t FFunctionNumber = 0;
    uint16_t FResultCode = 0;
    uint8_t FInterfaceType = 0;
    uint8_t FCommunicationMethod = 0;
    uint8_t FPrinterId = 0;
    uint8_t FPrinterTypeId = 0;
    uint8_t FPrinterROMVersion = 0;
    QString FPrinterName;
};

struct TEPSON_ASB_UBE02_UDPReplyPacket_Parser {
    TEPSON_ASB_UBE02_UDPReplyPacket_Parser() = delete;
    static std::unique_ptr<TEPSON_ASB_UBE02_AcquiresBasicInformationReply> Decode_RetrieveBasicInformationReply(const QByteArray& a_reply);
    static std::unique_ptr<TASB_RetrieveStatus_Result> Decode_RetrieveStatusReply(const QByteArray& a_reply, QString& a_errorText);
};

struct TEPSON_ASB_UBE02_UDP_Indy {
    TEPSON_ASB_UBE02_UDP_Indy() = delete;
    static constexpr uint16_t kPort = 3289;
    static constexpr int kReceiveWaitMs = 200;
    // One datagram out and at most one back within the wait; empty when none came. Socket
    // errors raise an Exception naming the address and port.
    static QByteArray Exchange(const QString& a_address, const QByteArray& a_request, uint16_t a_port = kPort, int a_waitMs = kReceiveWaitMs);
    static std::unique_ptr<TEPSON_ASB_UBE02_AcquiresBasicInformationReply> RetrieveBasicInformation(const QString& a_address,
                                                                                                   uint16_t a_port = kPort);
    static std::unique_ptr<TASB_RetrieveStatus_Result> RetrieveStatus(const QString& a_address, QString& a_errorText, uint16_t a_port = kPort);
};

struct TPOSPrinter_UDP_3289_Helper {
    TPOSPrinter_UDP_3289_Helper() = delete;
    static void Debug_RetrieveBasicInformation(const QString& a_address, uint16_t a_port = TEPSON_ASB_UBE02_UDP_Indy::kPort);
    static void Debug_RetrieveStatus(const QString& a_address, uint16_t a_port = TEPSON_ASB_UBE02_UDP_Indy::kPort);
};

// Sent through the message manager on the main thread after each round that read a status.
class TASB_Status_Availabled : public TMessageBase {};

class TPOSPrinter_UDP_3289_Thread : public QThread {
public:
    // Made idle; the owner starts it, asks it to stop (requestInterruption, or Terminate) and frees it.
    explicit TPOSPrinter_UDP_3289_Thread(const QString& a_printerAddress, uint16_t a_port = TEPSON_ASB_UBE02_UDP_Indy::kPort,
                                         int a_intervalMs = 500);
    ~TPOSPrinter_UDP_3289_Thread() override;
    // Asks the thread to stop after the current round and waits for it.
    void Terminate();

    // A copy of the last status read (null when none); its local time.
    std::unique_ptr<TEPSON_ASB_Status> LastStatus(bool& a_isValid, TDateTime& a_when) const;
    int Rounds() const { return FRounds; }

protected:
    void run() override;

private:
    QString FPrinter_IPAddress;
    uint16_t FPort;
    int FIntervalMs;
    mutable QMutex FLastStatus_Lock;
    bool FLastStatus_IsValid = false;
    TDateTime FLastStatus_DT = 0;
    std::unique_ptr<TEPSON_ASB_Status> FLastStatus;
    std::atomic<int> FRounds{0};
};
