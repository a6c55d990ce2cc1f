#pragma once
// The program's exception classes. Messages are the system's own texts.

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString a_message) : FMessage(std::move(a_message)), FUtf8(FMessage.toUtf8()) {}
    ~Exception() override = default;
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// A text that cannot be converted to the value asked for (number, date, GUID).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Arithmetic that leaves the range of its type (currency, dates).
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

// Division by a zero amount.
class EZeroDivide : public Exception {
public:
    using Exception::Exception;
};

// An operation a descendant had to supply and did not.
class EAbstractError : public Exception {
public:
    EAbstractError() : Exception(QStringLiteral("Abstract Error")) {}
};

// The fixed text of the internal guards.
inline QString ErrorMessageText() { return QStringLiteral("Error Message"); }

// The message of an exception: the program's own as it is, any other's what() read as UTF-8.
inline QString ExceptionMessageText(const std::exception& e) {
    if (const auto* ex = dynamic_cast<const Exception*>(&e)) return ex->Message();
    return QString::fromUtf8(e.what());
}
