/*
 * Builds the 14-byte query packets, exchanges them with a printer over UDP and decodes the
 * replies, once on request or repeatedly from a polling thread. A status query runs from the
 * packet factory through Exchange to the parser, whose result object decodes the 32-bit status
 * word in its constructor. Failures take separate routes: socket trouble and forbidden status bits
 * raise exceptions, a malformed packet gives null with an error text, and silence gives null
 * alone. The thread shares its last status with readers under one mutex and posts a notice to the
 * application's thread after storing it.
 */
#include "Printing/TEPSON_ASB_UDP_3289_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutexLocker>
#include <QUdpSocket>

#include "Foundation/Exception_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The casts to uint8_t matter where char is signed: bytes 01 90 give 0x0190 = 400, while a
// sign-extended 0x90 would turn the result into 0xFF90. The caller guarantees that a_at + 1 lies
// inside the array.
uint16_t BE16(const QByteArray& a_b, int a_at) { return uint16_t((uint8_t(a_b[a_at]) << 8) | uint8_t(a_b[a_at + 1])); }
uint32_t BE32(const QByteArray& a_b, int a_at) {
    // Each byte is widened to uint32_t before its shift, so a first byte of 0x80 or more does not
    // run into the sign bit of an int.
    return (uint32_t(uint8_t(a_b[a_at])) << 24) | (uint32_t(uint8_t(a_b[a_at + 1])) << 16) | (uint32_t(uint8_t(a_b[a_at + 2])) << 8) |
           uint32_t(uint8_t(a_b[a_at + 3]));
}
bool Bit(uint8_t a_byte, int a_bit) { return (a_byte >> a_bit) & 1; }
QString TF(bool a_value) { return a_value ? u"True"_s : u"False"_s; }
// Reads bytes 5 to 7 without a length check, so the size test must stand before it. Only the
// lowercase 'q' passes, the answer to a 'Q' query.
bool IsReplyHeader(const QByteArray& a_b) { return a_b[5] == 'q' && uint8_t(a_b[6]) == 3 && uint8_t(a_b[7]) == 0; }

}  // namespace

QByteArray TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket(TEPSON_ASB_PacketType a_type, uint16_t a_function) {
    char type = 0;
    switch (a_type) {
        case TEPSON_ASB_PacketType::easbpt_Query: type = 'Q'; break;
        case TEPSON_ASB_PacketType::easbpt_Command: type = 'C'; break;
        default: ESCPOS_RaiseErrorMessage();
    }
    QByteArray p("EPSON", 5);
    p.append(type).append(char(3)).append(char(0));
    // High byte first, as BE16 reads it back: function 0x0010 goes out as 00 10.
    p.append(char(a_function >> 8)).append(char(a_function & 0xFF));
    p.append(QByteArray(4, '\0'));
    if (p.size() != 14) ESCPOS_RaiseErrorMessage();
    return p;
}

// Works on the top three bytes of the word; the lowest byte is not examined. A raise here leaves
// no object, so a status that exists has passed all the fixed-bit checks.
TEPSON_ASB_Status::TEPSON_ASB_Status(uint32_t a_asb) {
    const uint8_t b1 = uint8_t(a_asb >> 24);
    const uint8_t b2 = uint8_t(a_asb >> 16);
    const uint8_t b3 = uint8_t(a_asb >> 8);
    // Bit 4 must be set and bits 0, 1 and 7 clear. The word 0x10000000 therefore decodes as online
    // with the cover closed, while an all-zero word is refused.
    if (Bit(b1, 0) || Bit(b1, 1) || Bit(b1, 7) || !Bit(b1, 4)) ESCPOS_RaiseErrorMessage();
    PaperSWInput = Bit(b1, 6);
    IsCoverOpen = Bit(b1, 5);
    // The bit is inverted: set means offline, so a first byte of 0x18 gives IsOnline false.
    IsOnline = !Bit(b1, 3);
    IsDrawerKickH = Bit(b1, 2);
    if (Bit(b2, 4) || Bit(b2, 7)) ESCPOS_RaiseErrorMessage();
    AutorecoveryError = Bit(b2, 6);
    NonRecoverableError = Bit(b2, 5);
    AutoCutterError = Bit(b2, 3);
    BlackMarkError = Bit(b2, 2);
    PaperSWInput_Error = Bit(b2, 1);
    OnlineRecoveryWait = Bit(b2, 0);
    if (Bit(b3, 4) || Bit(b3, 7)) ESCPOS_RaiseErrorMessage();
    // The paper sensors are bits of the third byte, as the automatic status back reads them.
    PaperOutSensor = Bit(b3, 2) || Bit(b3, 3);
    // Either bit of the pair is enough: a third byte of 0x03 or 0x01 reports near end, 0x0C or
    // 0x04 paper out.
    NearEndSensor = Bit(b3, 0) || Bit(b3, 1);
}

QString TEPSON_ASB_Status::ToDebugString() const {
    return u"IsOnline: "_s + TF(IsOnline) + u"\n\n"_s + u"IsCoverOpen: "_s + TF(IsCoverOpen) + u"\n"_s + u"PaperSWInput: "_s + TF(PaperSWInput) +
           u"\n"_s + u"AutocutterError: "_s + TF(AutoCutterError) + u"\n"_s + u"PaperSWInput_Error: "_s + TF(PaperSWInput_Error) + u"\n"_s +
           u"PaperOutSensor: "_s + TF(PaperOutSensor) + u"\n"_s + u"NearEndSensor: "_s + TF(NearEndSensor) + u"\n"_s;
}

TASB_RetrieveStatus_Result::TASB_RetrieveStatus_Result(uint16_t a_function, uint16_t a_resultCode, uint32_t a_asb, uint32_t a_asbInk,
                                                       uint32_t a_asbOptional)
    : FFunctionNumber(a_function), FResultCode(a_resultCode), FASB(a_asb), FASB_forInk(a_asbInk), FASB_forOptionaFunctions(a_asbOptional) {
    // With any other result code the word is not decoded and FStatus stays null. With code 0 a
    // word with wrong fixed bits makes this constructor raise.
    if (a_resultCode == 0) FStatus = std::make_unique<TEPSON_ASB_Status>(a_asb);
}

std::unique_ptr<TASB_RetrieveStatus_Result> TASB_RetrieveStatus_Result::DeepClone() const {
    // The copy decodes its status again from the raw word, so it has one even after
    // GetStatus_TakeOwnership has emptied the source.
    return std::make_unique<TASB_RetrieveStatus_Result>(FFunctionNumber, FResultCode, FASB, FASB_forInk, FASB_forOptionaFunctions);
}

TEPSON_ASB_UBE02_AcquiresBasicInformationReply::TEPSON_ASB_UBE02_AcquiresBasicInformationReply(uint16_t a_function, uint16_t a_resultCode,
                                                                                               uint8_t a_interfaceType, uint8_t a_communicationMethod,
                                                                                               uint8_t a_printerId, uint8_t a_printerTypeId,
                                                                                               uint8_t a_romVersion, const QString& a_printerName)
    : FFunctionNumber(a_function),
      FResultCode(a_resultCode),
      FInterfaceType(a_interfaceType),
      FCommunicationMethod(a_communicationMethod),
      FPrinterId(a_printerId),
      FPrinterTypeId(a_printerTypeId),
      FPrinterROMVersion(a_romVersion),
      FPrinterName(a_printerName) {}

std::unique_ptr<TEPSON_ASB_UBE02_AcquiresBasicInformationReply> TEPSON_ASB_UBE02_AcquiresBasicInformationReply::DeepClone() const {
    return std::make_unique<TEPSON_ASB_UBE02_AcquiresBasicInformationReply>(FFunctionNumber, FResultCode, FInterfaceType, FCommunicationMethod,
                                                                            FPrinterId, FPrinterTypeId, FPrinterROMVersion, FPrinterName);
}

QString TEPSON_ASB_UBE02_AcquiresBasicInformationReply::ToDebugString() const {
    auto hex4 = [](uint16_t v) { return QString::number(v, 16).rightJustified(4, u'0'); };
    return u"  Function number: 0x"_s + hex4(FFunctionNumber) + u"\n"_s + u"  Result code: 0x"_s + hex4(FResultCode) + u"\n\n"_s +
           u"  Interface type: "_s + QString::number(FInterfaceType) + u"\n"_s + u"  Communication method: "_s +
           QString::number(FCommunicationMethod) + u"\n"_s + u"  Printer Id: "_s + QString::number(FPrinterId) + u"\n"_s +
           u"  Printer type Id: "_s + QString::number(FPrinterTypeId) + u"\n"_s + u"  Printer ROM version: "_s +
           QString::number(FPrinterROMVersion) + u"\n"_s + u"  Printer name: \""_s + FPrinterName + u"\" ("_s +
           QString::number(FPrinterName.size()) + u" chars)\n"_s;
}

std::unique_ptr<TEPSON_ASB_UBE02_AcquiresBasicInformationReply> TEPSON_ASB_UBE02_UDPReplyPacket_Parser::Decode_RetrieveBasicInformationReply(
    const QByteArray& a_reply) {
    // The size test comes first because the later ones index into the array. 19 bytes are the
    // 14-byte header and five one-byte fields; the name after them may be empty.
    if (a_reply.size() < 19 || !a_reply.startsWith("EPSON") || !IsReplyHeader(a_reply)) return nullptr;
    const uint16_t function = BE16(a_reply, 8);
    const uint16_t result = BE16(a_reply, 10);
    if (function != 0) return nullptr;
    QString name;
    if (result == 0) {
        QByteArray raw = a_reply.mid(19);
        const qsizetype zero = raw.indexOf('\0');
        // The name ends at the first zero byte, so padding does not reach the text: "AB" followed
        // by two zeros gives "AB".
        if (zero >= 0) raw.truncate(zero);
        name = QString::fromLatin1(raw);
    }
    return std::make_unique<TEPSON_ASB_UBE02_AcquiresBasicInformationReply>(function, result, uint8_t(a_reply[14]), uint8_t(a_reply[15]),
                                                                            uint8_t(a_reply[16]), uint8_t(a_reply[17]), uint8_t(a_reply[18]), name);
}

// Null always comes with an error text, and a returned object with an empty one. The object may
// still carry a non-zero result code, so callers ask CanReadStatus before using the status.
std::unique_ptr<TASB_RetrieveStatus_Result> TEPSON_ASB_UBE02_UDPReplyPacket_Parser::Decode_RetrieveStatusReply(const QByteArray& a_reply,
                                                                                                              QString& a_errorText) {
    a_errorText.clear();
    // The minimum holds for error replies too; it also covers the highest index read below, 26.
    // Longer packets pass.
    if (a_reply.size() < 27) {
        a_errorText = u"Il Packet \"RetrieveStatus Reply\" è lungo 27 bytes, ricevuti %1 bytes."_s.arg(a_reply.size());
        return nullptr;
    }
    if (!a_reply.startsWith("EPSON")) {
        a_errorText = u"Il Packet \"RetrieveStatus Reply\" deve iniziare con il testo \"EPSON\"."_s;
        return nullptr;
    }
    if (!IsReplyHeader(a_reply)) {
        a_errorText = u"Il Packet \"RetrieveStatus Reply\" deve essere identificato tramite il codice \"q\"."_s;
        return nullptr;
    }
    const uint16_t function = BE16(a_reply, 8);
    if (function != 0x0010) {
        a_errorText = u"Packet \"RetrieveStatus Reply\": Function Number: %1."_s.arg(QString::number(function, 16).rightJustified(4, u'0'));
        return nullptr;
    }
    const uint16_t result = BE16(a_reply, 10);
    const uint16_t length = BE16(a_reply, 12);
    // 13 data bytes after the 14-byte header make the 27 bytes. The length is checked only on
    // success, since an error reply's data is not read.
    if (result == 0 && length != 13) {
        a_errorText = u"Il Packet \"RetrieveStatus Reply\" deve consegnare 13 bytes di dati, ricevuti %1 bytes di dati."_s.arg(length);
        return nullptr;
    }
    // The data starts at byte 14, which is skipped; the three words then fill bytes 15 to 18, 19
    // to 22 and 23 to 26.
    if (result == 0) return std::make_unique<TASB_RetrieveStatus_Result>(function, result, BE32(a_reply, 15), BE32(a_reply, 19), BE32(a_reply, 23));
    return std::make_unique<TASB_RetrieveStatus_Result>(function, result, 0, 0, 0);
}

QByteArray TEPSON_ASB_UBE02_UDP_Indy::Exchange(const QString& a_address, const QByteArray& a_request, uint16_t a_port, int a_waitMs) {
    QHostAddress host(a_address);
    // A null address means the text is not a literal IP address, so it is looked up as a host
    // name. The lookup blocks, and its first address is used.
    if (host.isNull()) {
        const QHostInfo info = QHostInfo::fromName(a_address);
        if (info.addresses().isEmpty())
            throw Exception(u"Indirizzo della stampante %1:%2 non trovato: %3."_s.arg(a_address).arg(a_port).arg(info.errorString()));
        host = info.addresses().first();
    }
    QUdpSocket socket;
    // Connecting a UDP socket sends nothing and only fixes the peer, so success here does not show
    // that a printer is listening.
    socket.connectToHost(host, a_port);
    if (!socket.waitForConnected(2000) || socket.state() != QAbstractSocket::ConnectedState)
        throw Exception(u"Connessione UDP alla stampante %1:%2 non riuscita: %3."_s.arg(a_address).arg(a_port).arg(socket.errorString()));
    if (socket.write(a_request) != a_request.size())
        throw Exception(u"Invio alla stampante %1:%2 non riuscito: %3."_s.arg(a_address).arg(a_port).arg(socket.errorString()));
    QByteArray reply;
    // A timeout is not an error: the reply stays empty, which callers take as no answer.
    if (socket.waitForReadyRead(a_waitMs) && socket.hasPendingDatagrams()) {
        reply.resize(10240);
        const qint64 n = socket.readDatagram(reply.data(), reply.size());
        // A failed read returns -1 and also ends as an empty reply.
        reply.resize(n > 0 ? n : 0);
    }
    socket.disconnectFromHost();
    return reply;
}

std::unique_ptr<TEPSON_ASB_UBE02_AcquiresBasicInformationReply> TEPSON_ASB_UBE02_UDP_Indy::RetrieveBasicInformation(const QString& a_address,
                                                                                                                   uint16_t a_port) {
    const QByteArray reply = Exchange(a_address, TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_AcquiresBasicInformation(), a_port);
    if (reply.isEmpty()) return nullptr;
    return TEPSON_ASB_UBE02_UDPReplyPacket_Parser::Decode_RetrieveBasicInformationReply(reply);
}

std::unique_ptr<TASB_RetrieveStatus_Result> TEPSON_ASB_UBE02_UDP_Indy::RetrieveStatus(const QString& a_address, QString& a_errorText, uint16_t a_port) {
    a_errorText.clear();
    const QByteArray reply = Exchange(a_address, TEPSON_ASB_UBE02_UDPPacket_Factory::CreatePacket_AcquiresStatus(), a_port);
    // Null with an empty a_errorText means silence; null with a text means the packet was
    // malformed.
    if (reply.isEmpty()) return nullptr;
    return TEPSON_ASB_UBE02_UDPReplyPacket_Parser::Decode_RetrieveStatusReply(reply, a_errorText);
}

// The decoded reply is dropped, here and in the status variant below; only an exception reaches
// the caller.
void TPOSPrinter_UDP_3289_Helper::Debug_RetrieveBasicInformation(const QString& a_address, uint16_t a_port) {
    (void)TEPSON_ASB_UBE02_UDP_Indy::RetrieveBasicInformation(a_address, a_port);
}

void TPOSPrinter_UDP_3289_Helper::Debug_RetrieveStatus(const QString& a_address, uint16_t a_port) {
    QString err;
    (void)TEPSON_ASB_UBE02_UDP_Indy::RetrieveStatus(a_address, err, a_port);
}

TPOSPrinter_UDP_3289_Thread::TPOSPrinter_UDP_3289_Thread(const QString& a_printerAddress, uint16_t a_port, int a_intervalMs)
    : FPrinter_IPAddress(a_printerAddress), FPort(a_port), FIntervalMs(a_intervalMs) {}

// Waits for run to end before the members it uses are destroyed.
TPOSPrinter_UDP_3289_Thread::~TPOSPrinter_UDP_3289_Thread() { Terminate(); }

// The stop is cooperative, unlike QThread::terminate: an exchange under way is finished first, so
// the wait can last that long. Call it from another thread, since a thread cannot wait for itself.
void TPOSPrinter_UDP_3289_Thread::Terminate() {
    requestInterruption();
    wait();
}

// Copies under the lock, so the caller owns its status while the thread replaces the stored one.
// Before the first stored reply the result is null, a_isValid false and a_when 0.
std::unique_ptr<TEPSON_ASB_Status> TPOSPrinter_UDP_3289_Thread::LastStatus(bool& a_isValid, TDateTime& a_when) const {
    QMutexLocker lock(&FLastStatus_Lock);
    a_isValid = FLastStatus_IsValid;
    a_when = FLastStatus_DT;
    return FLastStatus ? std::make_unique<TEPSON_ASB_Status>(*FLastStatus) : nullptr;
}

// The pause comes before the query, so the first status arrives one interval after the start. The
// exchange time adds to each period.
void TPOSPrinter_UDP_3289_Thread::run() {
    while (!isInterruptionRequested()) {
        // The pause in short steps, so a stop request is seen at once.
        for (int slept = 0; slept < FIntervalMs && !isInterruptionRequested(); slept += 20) msleep(20);
        if (isInterruptionRequested()) break;
        try {
            QString err;
            auto result = TEPSON_ASB_UBE02_UDP_Indy::RetrieveStatus(FPrinter_IPAddress, err, FPort);
            ++FRounds;
            // Without a usable reply the previous status and its time stay in place and no notice
            // goes out; a reader can tell its age from a_when.
            if (!result) continue;
            // A reply with a non-zero result code gives null here, which replaces the earlier
            // status and is announced as well.
            std::unique_ptr<TEPSON_ASB_Status> status = result->CanReadStatus() ? result->GetStatus_TakeOwnership() : nullptr;
            {
                // The lock covers only the store, not the network exchange or the notice, so
                // LastStatus is not held up by a slow printer.
                QMutexLocker lock(&FLastStatus_Lock);
                // Must be set before the move below, which leaves status null.
                FLastStatus_IsValid = status != nullptr;
                FLastStatus_DT = TClock::Now();
                FLastStatus = std::move(status);
            }
            // The queued call runs in the application object's thread. Its lambda captures
            // nothing, so it may still run after this thread object has been freed.
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app, [] {
                        // An exception from a listener must not escape into Qt's event loop.
                        try {
                            TMessageManager::DefaultManager().SendMessage(nullptr, TASB_Status_Availabled());
                        } catch (...) {
                        }
                    },
                    Qt::QueuedConnection);
        } catch (...) {
            // A socket error or a malformed status: the next round follows.
            ++FRounds;
        }
    }
}
