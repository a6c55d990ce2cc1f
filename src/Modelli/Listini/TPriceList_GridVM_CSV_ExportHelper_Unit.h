#pragma once
// A price grid laid out as CSV: one header line ("Gruppo di file", "File iniziale", "Fila
// finale", then one field per column position) and one line per row position with the row
// group's range and a price per column. A price is written only where there is one: a missing
// or null cell is an empty field.

#include <QByteArray>
#include <QString>

class TCSVExportBuilder;
class TPriceList_Grid_ViewModel;

struct TPriceList_GridVM_CSV_ExportHelper {
    TPriceList_GridVM_CSV_ExportHelper() = delete;

    // Nothing for a null grid.
    static void WriteTo(const TPriceList_Grid_ViewModel* APriceListVM, TCSVExportBuilder* ACSVExport);
    // The file's bytes: FF FE, then the text in UTF-16 little-endian.
    static QByteArray ToFileBytes(const QString& AText);
    // Builds the text and writes the file (created or replaced whole). False, with the file
    // system's reason in AErrorText, when it cannot; nothing is written for a null grid or an
    // empty path (false, with a reason).
    [[nodiscard]] static bool WriteFile(const TPriceList_Grid_ViewModel* APriceListVM, const QString& APath,
                                        QString& AErrorText);
};
