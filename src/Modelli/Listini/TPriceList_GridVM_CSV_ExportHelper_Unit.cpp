/*
 * Turns a price grid into CSV text and saves it as a UTF-16 file. WriteFile checks its inputs,
 * lets WriteTo feed the builder line by line, encodes the text with ToFileBytes and commits the
 * bytes through QSaveFile. Each line has three leading fields and then one per column position, so
 * prices stay under their headers even where rows, columns or cells are absent.
 */
#include "Modelli/Listini/TPriceList_GridVM_CSV_ExportHelper_Unit.h"

#include <QFileInfo>
#include <QSaveFile>

#include "Modelli/Base/CSVExportBuilder_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

using namespace Qt::StringLiterals;

namespace TPriceList_GridVM_CSV_ExportHelper_Unit_detail {

// Picks the most telling caption available. For position 3, the text "Mare" gives "#3: Mare", a
// range 1 to 7 gives "#3: 1 - 7", a start of 5 without an end gives "#3: 5", and a missing column
// or a start of 0 without text gives "Colonna 3".
QString ColumnHeader(const TPriceList_Grid_ViewModel* a_grid, int32_t a_n) {
    const TPriceList_Grid_ColumnViewModel* c = a_grid->Columns()->Find(a_n);
    if (!c) return Format(u"Colonna %d"_s, {a_n});
    if (!c->DisplayText.isEmpty()) return Format(u"#%d: %s"_s, {a_n, c->DisplayText});
    if (c->ValueStart > 0 && c->ValueEnd > 0) return Format(u"#%d: %d - %d"_s, {a_n, c->ValueStart, c->ValueEnd});
    if (c->ValueStart <= 0) return Format(u"Colonna %d"_s, {a_n});
    return Format(u"#%d: %d"_s, {a_n, c->ValueStart});
}

}  // namespace TPriceList_GridVM_CSV_ExportHelper_Unit_detail
using namespace TPriceList_GridVM_CSV_ExportHelper_Unit_detail;

void TPriceList_GridVM_CSV_ExportHelper::WriteTo(const TPriceList_Grid_ViewModel* APriceListVM,
                                                 TCSVExportBuilder* ACSVExport) {
    if (!APriceListVM || !ACSVExport) return;
    // The highest index is used and not the count, so gaps keep their place: with columns 1 and 3
    // only, position 2 still gets a header and a field on each line.
    const int32_t columns = APriceListVM->Columns()->GetMaxIndexB1();
    const int32_t rows = APriceListVM->Rows()->GetMaxIndexB1();

    ACSVExport->AppendField_AddQuote(u"Gruppo di file"_s);
    ACSVExport->AppendField_AddQuote(u"File iniziale"_s);
    ACSVExport->AppendField_AddQuote(u"Fila finale"_s);
    for (int32_t n = 1; n <= columns; ++n) ACSVExport->AppendField_AddQuote(ColumnHeader(APriceListVM, n));
    ACSVExport->CloseLine();

    for (int32_t r = 1; r <= rows; ++r) {
        ACSVExport->AppendField_AddQuote(QString::number(r));
        if (const TPriceList_Grid_RowViewModel* row = APriceListVM->Rows()->Find(r)) {
            ACSVExport->AppendField_AddQuote(QString::number(row->ValueStart));
            ACSVExport->AppendField_AddQuote(row->ValueEnd > 0 ? QString::number(row->ValueEnd) : QString());
        } else {
            // Two empty fields stand in for the missing range; without them the prices of this
            // line would shift two columns to the left.
            ACSVExport->AppendField_AddQuote(QString());
            ACSVExport->AppendField_AddQuote(QString());
        }
        for (int32_t c = 1; c <= columns; ++c) {
            const TPriceList_Grid_CellViewModel* cell = APriceListVM->Cells()->Find(r, c);
            // A null cell has no price: writing the money form of zero would read as a free stay.
            if (!cell || cell->ValueIsNull)
                ACSVExport->AppendField_AddQuote(QString());
            else
                ACSVExport->AppendField_AddQuote(Format(u"%m"_s, {cell->Value}));
        }
        ACSVExport->CloseLine();
    }
}

QByteArray TPriceList_GridVM_CSV_ExportHelper::ToFileBytes(const QString& AText) {
    QByteArray bytes;
    // Exact size: two bytes for the mark and two for each UTF-16 unit.
    bytes.reserve(2 + AText.size() * 2);
    bytes.append(char(0xFF));
    bytes.append(char(0xFE));
    for (const QChar ch : AText) {
        // The low byte goes first whatever the machine's own byte order: "A" (0041) becomes 41 00
        // and "€" (20AC) becomes AC 20. A surrogate pair passes through as two units.
        const char16_t u = ch.unicode();
        bytes.append(char(u & 0xFF));
        bytes.append(char((u >> 8) & 0xFF));
    }
    return bytes;
}

bool TPriceList_GridVM_CSV_ExportHelper::WriteFile(const TPriceList_Grid_ViewModel* APriceListVM, const QString& APath,
                                                   QString& AErrorText) {
    AErrorText.clear();
    // WriteTo returns silently for a null grid, so without this check a file with no grid in it
    // would be written and reported as a success.
    if (!APriceListVM) {
        AErrorText = u"Nessuna griglia da esportare."_s;
        return false;
    }
    if (APath.trimmed().isEmpty()) {
        AErrorText = u"Percorso del file non indicato."_s;
        return false;
    }
    TCSVExportBuilder builder;
    WriteTo(APriceListVM, &builder);
    const QByteArray bytes = ToFileBytes(builder.ToString());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an existing
    // export survives a failure.
    QSaveFile file(APath);
    if (!file.open(QIODevice::WriteOnly)) {
        AErrorText = Format(u"Impossibile scrivere il file \"%s\": %s"_s, {QFileInfo(APath).absoluteFilePath(), file.errorString()});
        return false;
    }
    // A short write skips the commit, so a truncated file never replaces the target. The error
    // text is read before the writing is cancelled.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        AErrorText = Format(u"Impossibile scrivere il file \"%s\": %s"_s, {QFileInfo(APath).absoluteFilePath(), file.errorString()});
        file.cancelWriting();
        return false;
    }
    return true;
}
