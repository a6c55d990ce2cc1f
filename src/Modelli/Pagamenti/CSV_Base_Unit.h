#pragma once
// The base of the CSV text builders: values separated by ";", every value in double quotes with
// inner quotes doubled, rows ended by CR LF, and the header row written by the derived builder's
// hook just before the first value (so a builder that gets no value gives no text at all).

#include <QString>
#include <cstdint>

class TCSV_Base {
public:
    TCSV_Base() = default;
    virtual ~TCSV_Base() = default;
    TCSV_Base(const TCSV_Base&) = delete;
    TCSV_Base& operator=(const TCSV_Base&) = delete;

    void AddField(const QString& a_value);
    void EndRow();
    QString ToString() const { return FSB; }
    int32_t DataRowCount() const { return FDataRowCount; }

protected:
    // Appends one title per column and ends the row.
    virtual void WriteHeaderRow() = 0;
    int32_t FDataRowCount = 0;

private:
    QString FSB;
    int32_t FCurrentRow_FieldCount = 0;
    bool FHeadersAdded = false;
};
