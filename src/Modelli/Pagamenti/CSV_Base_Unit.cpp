#include "Modelli/Pagamenti/CSV_Base_Unit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void TCSV_Base::AddField(const QString& a_value) {
    if (!FHeadersAdded) {
        FHeadersAdded = true;  // before the hook: its own titles must not call it again
        WriteHeaderRow();
    }
    // Written straight into the text, grown by doubling: appending field after field to a text of
    // tens of megabytes would otherwise move it again and again, and a row is 22 fields.
    const qsizetype n = a_value.size();
    const char16_t* src = reinterpret_cast<const char16_t*>(a_value.constData());
    const qsizetype firstQuote = a_value.indexOf(u'"');
    const qsizetype quotes = firstQuote < 0 ? 0 : a_value.count(u'"');
    const qsizetype need = n + quotes + 3;
    const qsizetype old = FSB.size();
    if (FSB.capacity() - old < need) FSB.reserve(std::max<qsizetype>(2 * old, old + need + 4096));
    FSB.resize(old + need - (FCurrentRow_FieldCount > 0 ? 0 : 1));
    char16_t* out = reinterpret_cast<char16_t*>(FSB.data()) + old;
    if (FCurrentRow_FieldCount > 0) *out++ = u';';
    *out++ = u'"';
    if (quotes == 0) {
        std::copy_n(src, n, out);
        out += n;
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            if (src[i] == u'"') *out++ = u'"';
            *out++ = src[i];
        }
    }
    *out = u'"';
    ++FCurrentRow_FieldCount;
}

void TCSV_Base::EndRow() {
    FSB += u"\r\n"_s;
    FCurrentRow_FieldCount = 0;
}
