#pragma once
// The account movements of a booking as the CSV file "Pagamenti.csv" (";" between quoted fields,
// every line ended by LF, UTF-16 little-endian after its byte-order mark) and as a printed
// column list; and the one way the payment exports replace a file: whole or not at all.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Printing/PrintListModel_Unit.h"

class TContoMovimento;

// Passed to the CSV builder; it carries no choice yet.
class TPayments_ExportOptions {};

class TPayments_ExportHelper {
public:
    static QString SuggestFileName(const QList<const TContoMovimento*>& a_movimenti, const TPayments_ExportOptions* a_options);
    // A header line and a line per present movement; empty for no movement.
    void CreateCSV(const QList<const TContoMovimento*>& a_movimenti, const TPayments_ExportOptions* a_options);
    const QString& CSV() const { return FCSV; }
    // Replaces the file with the text in UTF-16LE after its byte-order mark; false with the reason.
    [[nodiscard]] bool SaveToFile(const QString& a_path, QString& a_errore) const;

private:
    QString FCSV;
};

struct TPayments_FileWriter {
    TPayments_FileWriter() = delete;
    // The file replaced in one step by the bytes; a failure leaves the old file as it was and
    // gives "Impossibile scrivere il file "<path>": <the file system's reason>".
    [[nodiscard]] static bool Scrivi(const QString& a_path, const QByteArray& a_bytes, QString& a_errore);
    static QByteArray Utf16LeConBom(const QString& a_text);
    static QByteArray Utf8ConBom(const QString& a_text);
};

class TPrintList_Payments_DataAdapter : public TPrintList_DataAdapter_Base {
public:
    // The movements are not owned.
    explicit TPrintList_Payments_DataAdapter(const QList<const TContoMovimento*>& a_movimenti);
    int32_t GetDataRowCount() override { return FCount; }
    // "Error Message" for a row outside the array, an absent movement, or the ids 2, 7 and 12.
    QString GetDataRowText(int32_t a_row, int32_t a_columnId) override;
    TPrintList_RowType_Enum GetDataRowType(int32_t) override { return TPrintList_RowType_Enum::prt_RigaDati; }

private:
    QList<const TContoMovimento*> FArray;
    int32_t FCount = 0;
};

struct TPrintList_Payments_Description_Factory {
    TPrintList_Payments_Description_Factory() = delete;
    static std::unique_ptr<TPrintListModel> CreateDescription();
};
