#pragma once
// A small CSV text builder: fields separated by ";", each line closed by CR LF, quoted fields
// with the quote doubled inside.

#include <QString>
#include <cstdint>

class TCSVExportBuilder {
public:
    TCSVExportBuilder();

    void AppendField_Raw(const QString& AText);
    void AppendField_AddQuote(const QString& AText);
    void CloseLine();
    QString ToString() const { return FSB; }

    int32_t CurrentRow_IndexB0() const { return FCurrentRow_IndexB0; }
    int32_t CurrentRow_FieldCount() const { return FCurrentRow_FieldCount; }

private:
    QString FSB;
    int32_t FCurrentRow_IndexB0 = 0;
    int32_t FCurrentRow_FieldCount = 0;
    QString FField_Separator;
    QChar FField_QuoteChar;
    QString FRow_Separator;
};
