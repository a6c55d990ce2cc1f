#pragma once
// A receipt printer on USB or a serial line, seen as a device file (a virtual port): ESC/POS
// bytes written to it and, when asked, the printer's reply read back, and the identification of
// the printer with GS I. The port is opened per call (raw mode for a terminal) and closed
// before the call returns; every failure is false with a text, never an exception, and no read
// waits longer than the time limit.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_BytesBuilder_Unit.h"

class IVirtualPortSendReceiveHelper {
public:
    virtual ~IVirtualPortSendReceiveHelper() = default;
    virtual QString PreparePortName_forWin32CreateFile(const QString& a_portName) const = 0;
    [[nodiscard]] virtual bool Send(const QString& a_portName, const QByteArray& a_dataOut, QString& a_errorText) = 0;
    // a_dataInBytesCount: 0 reads nothing, -1 until the end of the data, n at most n bytes.
    [[nodiscard]] virtual bool SendReceive(const QString& a_portName, const QByteArray& a_dataOut, int32_t a_dataInBytesCount,
                                           QByteArray& a_dataIn, QString& a_errorText) = 0;
    [[nodiscard]] virtual bool ConnectAndReadInfo(const QString& a_portName, TESCPOS_GS_I_n a_info, QString& a_infoText,
                                                  int32_t& a_ioErrorNumber, QString& a_errorText) = 0;
};

class TVirtualPortSendReceiveHelper final : public IVirtualPortSendReceiveHelper {
public:
    // The longest wait for the printer's first byte of a reply (and for the port to take the data).
    static constexpr int kTimeLimitMs = 3000;
    // After the first byte, this long without a byte is the end of the data.
    static constexpr int kEndOfDataGapMs = 200;

    QString PreparePortName_forWin32CreateFile(const QString& a_portName) const override;
    bool Send(const QString& a_portName, const QByteArray& a_dataOut, QString& a_errorText) override;
    bool SendReceive(const QString& a_portName, const QByteArray& a_dataOut, int32_t a_dataInBytesCount, QByteArray& a_dataIn,
                     QString& a_errorText) override;
    bool ConnectAndReadInfo(const QString& a_portName, TESCPOS_GS_I_n a_info, QString& a_infoText, int32_t& a_ioErrorNumber,
                            QString& a_errorText) override;

    // The texts of the failures.
    static QString PortNameText(const QString& a_portName);
    static QString IOErrorText();
};
