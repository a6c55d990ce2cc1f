/*
 * Builds delimited text in one growing string, where the field count of the current row decides
 * whether a separator goes first, so CloseLine must end each row before the next begins.
 */
#include "Modelli/Base/CSVExportBuilder_Unit.h"

using namespace Qt::StringLiterals;

TCSVExportBuilder::TCSVExportBuilder()
    : FField_Separator(u";"_s), FField_QuoteChar(QChar(34)), FRow_Separator(u"\r\n"_s) {}

void TCSVExportBuilder::AppendField_Raw(const QString& AText) {
    if (FCurrentRow_FieldCount > 0) FSB += FField_Separator;
    FSB += AText;
    ++FCurrentRow_FieldCount;
}

void TCSVExportBuilder::AppendField_AddQuote(const QString& AText) {
    QString quoted = AText;
    // Doubling keeps an inner quote from ending the field: a"b becomes "a""b".
    quoted.replace(FField_QuoteChar, QString(2, FField_QuoteChar));
    AppendField_Raw(FField_QuoteChar + quoted + FField_QuoteChar);
}

void TCSVExportBuilder::CloseLine() {
    FSB += FRow_Separator;
    ++FCurrentRow_IndexB0;
    FCurrentRow_FieldCount = 0;
}
