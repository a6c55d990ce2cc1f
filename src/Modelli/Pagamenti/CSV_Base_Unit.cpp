#include "Pagamenti/CSV_Base_Unit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void TCSV_Base::AddField(const QString& a_value) {
    if (!FHeadersAdded) {
        FHeadersAdded = true;  // before the hook: its own titles must not call it again
        WriteHeaderRow();
    }
    // Grown by doubling: appending field after field to a text of tens of megabytes would
    // otherwise move it again and again.
    const qsizetype need = a_value.size() + 4;
    if (FSB.capacity() - FSB.size() < need) FSB.reserve(std::max<qsizetype>(2 * FSB.size(), FSB.size() + need + 4096));
    if (FCurrentRow_FieldCount > 0) FSB += u';';
    FSB += u'"';
    if (a_value.contains(u'"')) {
        QString v = a_value;
        FSB += v.replace(u"\""_s, u"\"\""_s);
    } else {
        FSB += a_value;
    }
    FSB += u'"';
    ++FCurrentRow_FieldCount;
}

void TCSV_Base::EndRow() {
    FSB += u"\r\n"_s;
    FCurrentRow_FieldCount = 0;
}
