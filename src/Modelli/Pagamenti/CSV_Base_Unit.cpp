#include "CSV_Base_Unit.h"

using namespace Qt::StringLiterals;

void TCSV_Base::AddField(const QString& a_value) {
    if (!FHeadersAdded) {
        FHeadersAdded = true;  // before the hook: its own titles must not call it again
        WriteHeaderRow();
    }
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
