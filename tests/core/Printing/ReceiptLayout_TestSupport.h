#pragma once
// Printers of a given line width for rendering receipt layouts in tests.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

namespace ReceiptLayout_TestSupport {

// A printer whose font A gives a_chars characters per standard line (half at double width).
inline std::unique_ptr<TPrinterPhys> PrinterOfWidth(int a_chars) {
    auto printer = std::make_unique<TPrinterPhys>();
    printer->CharactersPerLine_fontA = a_chars;
    return printer;
}

// "12.50", "-5.1", "22": an exact amount of at most four decimals.
inline Currency Eur(const char* a_text) {
    QString t = QString::fromLatin1(a_text);
    const bool negative = t.startsWith(u'-');
    if (negative) t.remove(0, 1);
    const QStringList parts = t.split(u'.');
    const int64_t raw = parts[0].toLongLong() * 10000 + (parts.size() > 1 ? parts[1].leftJustified(4, u'0').toLongLong() : 0);
    return Currency::FromRaw(negative ? -raw : raw);
}

// The message of the exception a_fn raises, or empty when it raises none.
inline QString MessageOf(const std::function<void()>& a_fn) {
    try {
        a_fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

}  // namespace ReceiptLayout_TestSupport
