/*
 * Sends bytes to a printer through a device file and, when asked, collects its reply. Each call
 * opens the port, writes everything, reads if needed and closes again, so no state is kept between
 * calls. The port is non-blocking and the waiting is done with poll, which is what bounds the time
 * a silent printer can take. Failures inside travel as TPortError or standard exceptions, and the
 * public methods turn them into false and an error text.
 */
#include "Printing/TVirtualPortSendReceiveHelper_Unit.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <cerrno>

#include "Foundation/Format_Unit.h"
#include "Printing/TESCPOS_PrinterStatus_Unit.h"

using namespace Qt::StringLiterals;

namespace TVirtualPortSendReceiveHelper_Unit_detail {

const QString kPrefix = u"[Print ESC/POS to COM Port]"_s;

// An input/output failure with its error number.
struct TPortError {
    // An errno value, or ETIMEDOUT set by Read when no reply starts.
    int Code = 0;
};

// The port, open for one call; closed on every path.
class TPort {
public:
    TPort(const QString& a_name, bool a_readWrite) {
        // O_NONBLOCK keeps open and write from hanging on a printer that is not ready. O_NOCTTY
        // keeps a serial port from becoming the process's controlling terminal, and O_CLOEXEC
        // keeps the descriptor out of programs the process starts.
        FFd = ::open(a_name.toLocal8Bit().constData(), (a_readWrite ? O_RDWR : O_WRONLY) | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (FFd < 0) throw TPortError{errno};
        // Only terminals have line settings; other device files are used as they are. A failure to
        // read or change the settings is not an error, and the port then keeps those it had.
        if (::isatty(FFd)) {
            termios t{};
            if (::tcgetattr(FFd, &t) == 0) {
                ::cfmakeraw(&t);  // bytes as they are: no echo, no line-end translation
                (void)::tcsetattr(FFd, TCSANOW, &t);
            }
        }
    }
    ~TPort() {
        if (FFd >= 0) ::close(FFd);
    }
    TPort(const TPort&) = delete;
    TPort& operator=(const TPort&) = delete;

    // Unlike the destructor it reports a failed close. The member is set to -1 first, so that the
    // destructor does not close the same number again, which might by then belong to another file.
    // An interrupted close is not repeated for the same reason.
    void Close() {
        const int fd = FFd;
        FFd = -1;
        if (::close(fd) != 0 && errno != EINTR) throw TPortError{errno};
    }

    // Every byte, waiting at most the time limit for the port to take them; the count written.
    qsizetype WriteAll(const QByteArray& a_data) {
        qsizetype done = 0;
        QElapsedTimer t;
        t.start();
        // A write may take only part of the data, so each round continues from the bytes already
        // accepted.
        while (done < a_data.size()) {
            const ssize_t n = ::write(FFd, a_data.constData() + done, size_t(a_data.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) throw TPortError{errno};
            // The limit covers the whole call, not each wait: after 300 ms have gone, the next
            // wait is 300 ms shorter. When it runs out the short count is returned rather than
            // thrown, so that the caller can report how much was written.
            const int left = TVirtualPortSendReceiveHelper::kTimeLimitMs - int(t.elapsed());
            if (left <= 0) break;
            pollfd p{FFd, POLLOUT, 0};
            if (::poll(&p, 1, left) < 0 && errno != EINTR) throw TPortError{errno};
        }
        return done;
    }

    // Up to a_max bytes (-1: no limit), one per read; stops at the end of the data, at a zero
    // byte when a_stopAtZero, and fails with ETIMEDOUT when no byte comes within the limit.
    QByteArray Read(int a_max, bool a_stopAtZero) {
        QByteArray in;
        for (;;) {
            // Checked before waiting, so a reply of known length returns at its last byte without
            // the closing pause. A limit of 0 returns at once.
            if (a_max >= 0 && in.size() >= a_max) return in;
            pollfd p{FFd, POLLIN, 0};
            // The first byte may take the full time limit; after it, a gap of kEndOfDataGapMs ends
            // the reply. Each further byte starts that gap anew.
            const int wait = in.isEmpty() ? TVirtualPortSendReceiveHelper::kTimeLimitMs : TVirtualPortSendReceiveHelper::kEndOfDataGapMs;
            const int r = ::poll(&p, 1, wait);
            if (r < 0) {
                if (errno == EINTR) continue;
                throw TPortError{errno};
            }
            if (r == 0) {
                if (in.isEmpty()) throw TPortError{ETIMEDOUT};
                return in;  // a pause after the reply: the end of the data
            }
            // Tested on the data flag rather than on hang-up, so bytes still waiting when the
            // other side closes are read first.
            if (!(p.revents & POLLIN)) return in;  // hung up: the end of the data
            char c = 0;
            const ssize_t n = ::read(FFd, &c, 1);
            if (n == 0) return in;
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                if (errno == EIO) return in;  // the other side closed
                throw TPortError{errno};
            }
            in.append(c);
            // The zero byte is already appended, so it is part of the returned data.
            if (a_stopAtZero && c == 0) return in;
        }
    }

private:
    int FFd = -1;
};

QString WriteErrorText(qsizetype a_length, qsizetype a_written) {
    return kPrefix + u" Write error. "_s +
           Format(u"Source length: %d bytes, written: %d bytes."_s, {int64_t(a_length), int64_t(a_written)});
}

}  // namespace TVirtualPortSendReceiveHelper_Unit_detail

using namespace TVirtualPortSendReceiveHelper_Unit_detail;

// The quotes and the length make a name of blanks visible: two spaces show as "  " (2 chars).
QString TVirtualPortSendReceiveHelper::PortNameText(const QString& a_portName) {
    return kPrefix + u" Port Name empty or not valid.\n\n"_s +
           Format(u"Port Name: \"%s\" (%d chars)."_s, {a_portName, int32_t(a_portName.size())});
}

// One text for every port failure, whatever its number; ConnectAndReadInfo returns the number
// separately.
QString TVirtualPortSendReceiveHelper::IOErrorText() {
    return u"Non è possibile stampare; verificare se il cassetto carta della stampante è aperto.\n"
           u"Per risolvere, eseguire i seguenti passi:\n- verificare il nome della porta virtuale;\n"
           u"- verificare se la stampante è accesa;\n- controllare se la carta è presente nella stampante;\n"
           u"- accertarsi che il cassetto carta della stampante sia chiuso.\n"_s;
}

QString TVirtualPortSendReceiveHelper::PreparePortName_forWin32CreateFile(const QString& a_portName) const {
    if (a_portName.toLower().startsWith(u"smb://"_s)) return a_portName;
    QString s = a_portName.trimmed();
    while (!s.isEmpty() && (s.endsWith(u':') || s.endsWith(u'\\') || s.endsWith(u'/'))) s = s.left(s.size() - 1).trimmed();
    if (!s.isEmpty() && !s.startsWith(u"\\\\"_s)) s = u"\\\\.\\"_s + s;
    return s;
}

// A reply count of 0 opens the port for writing only and reads nothing.
bool TVirtualPortSendReceiveHelper::Send(const QString& a_portName, const QByteArray& a_dataOut, QString& a_errorText) {
    QByteArray in;
    return SendReceive(a_portName, a_dataOut, 0, in, a_errorText);
}

// A count of -1 reads until the printer pauses, and a positive one reads at most that many bytes.
// A shorter reply still counts as success, so the caller must check the size of a_dataIn. False
// does not mean that nothing was printed: the data may have gone out before the reply failed, and
// sending it again could print it twice.
bool TVirtualPortSendReceiveHelper::SendReceive(const QString& a_portName, const QByteArray& a_dataOut, int32_t a_dataInBytesCount,
                                                QByteArray& a_dataIn, QString& a_errorText) {
    a_dataIn.clear();
    a_errorText.clear();
    // Trimming serves only this test; the port is opened with the name as given.
    if (a_portName.trimmed().isEmpty()) {
        a_errorText = PortNameText(a_portName);
        return false;
    }
    if (a_dataOut.isEmpty()) {
        a_errorText = kPrefix + u" Data Out is empty."_s;
        return false;
    }
    try {
        TPort port(a_portName, a_dataInBytesCount != 0);
        const qsizetype written = port.WriteAll(a_dataOut);
        if (written < a_dataOut.size()) {
            a_errorText = WriteErrorText(a_dataOut.size(), written);
            return false;
        }
        if (a_dataInBytesCount == -1)
            a_dataIn = port.Read(-1, false);
        else if (a_dataInBytesCount > 0)
            a_dataIn = port.Read(a_dataInBytesCount, false);
        // Closed here, inside the try, so that a failed close makes the call fail; the destructor
        // would drop the error.
        port.Close();
        return true;
    } catch (const TPortError&) {
        a_errorText = IOErrorText();
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what()) + u" Exception"_s;
    }
    return false;
}

// a_ioErrorNumber is set only for a port failure, for example ETIMEDOUT when the printer does not
// answer. It stays 0 for an empty name, a short write or another exception, so success is told by
// the return value.
bool TVirtualPortSendReceiveHelper::ConnectAndReadInfo(const QString& a_portName, TESCPOS_GS_I_n a_info, QString& a_infoText,
                                                       int32_t& a_ioErrorNumber, QString& a_errorText) {
    a_infoText.clear();
    a_errorText.clear();
    a_ioErrorNumber = 0;
    if (a_portName.trimmed().isEmpty()) {
        a_errorText = PortNameText(a_portName);
        return false;
    }
    try {
        const QByteArray request = TESCPOS_GS_I::ReadPrinterInfo(a_info);
        // A negative count marks a reply of variable length, which Read then ends at its zero byte
        // instead of at a number of bytes.
        const int32_t expected = TESCPOS_GS_I::GetResultBytesCount(a_info);
        TPort port(a_portName, true);
        const qsizetype written = port.WriteAll(request);
        if (written < request.size()) {
            a_errorText = WriteErrorText(request.size(), written);
            return false;
        }
        // A variable reply ends with its zero byte.
        const QByteArray reply = port.Read(expected, expected < 0);
        TESCPOS_GI_I_Result result;
        (void)result.ResultReceived(a_info, reply);
        using N = TESCPOS_GS_I_n;
        switch (a_info) {
            case N::gs_i_PrinterModelId: a_infoText = QString::number(result.PrinterModelId); break;
            case N::gs_i_ROMVersionId: a_infoText = QString::number(result.ROMVersionId); break;
            case N::gs_i_TypeId:
                a_infoText = TESCPOS_GS_I_ResponseDisplayTextHelper::TypeId_to_DisplayText(result.TypeId_WideChars, result.TypeId_AutoCutter);
                break;
            // This request succeeds with an empty text.
            case N::gs_i_ColumnEmulationMode: a_infoText.clear(); break;
            case N::gs_i_FirmwareVersion: a_infoText = result.FirmwareVersion; break;
            case N::gs_i_Manufactured: a_infoText = result.Manufacturer; break;
            case N::gs_i_PrinterName: a_infoText = result.PrinterName; break;
            case N::gs_i_SerialNumber: a_infoText = result.SerialNumber; break;
            case N::gs_i_TypeOfModel: a_infoText = result.TypeOfModel; break;
        }
        // If the close fails, the call returns false with a_infoText already filled.
        port.Close();
        return true;
    } catch (const TPortError& e) {
        a_ioErrorNumber = e.Code;
        a_errorText = IOErrorText();
    } catch (const std::exception& e) {
        a_errorText = QString::fromUtf8(e.what()) + u" Exception"_s;
    }
    return false;
}
