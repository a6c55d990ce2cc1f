#pragma once
// The CSV file of the guests list as it stood on screen, for a spreadsheet: a header line, then
// a progressive number and the guest's name, telephone and e-mail per row, in grid order. Texts
// are in double quotes (inner quotes doubled), the number bare; CR LF line ends; UTF-8 with a
// byte-order mark. The file is replaced only once the new one is complete.
//
// The rows are copied (PrepareTable) on the main thread before the task starts: the task never
// reads the list that a new reading may replace.

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class TCustomerRowVM;

class TCustomer_ExportCSV_FDHelper {
public:
    struct TRow {
        QString OspiteNome;
        QString OspiteTel;
        QString OspiteEMail;
    };

    // A copy of the rows' texts, null rows skipped.
    void PrepareTable(const QList<TCustomerRowVM*>& Rows);
    // The number of rows written, or -1 with the reason: "File di destinazione non
    // specificato." for no name, or the file system's own reason.
    [[nodiscard]] int SaveCSVFile(const QString& FileName, QString& Message) const;
    int RowCount() const { return int(FRows.size()); }

    static QString CSVText(const QList<TRow>& a_rows);

private:
    bool FPrepared = false;
    QList<TRow> FRows;
};

struct TCustomer_ExportCSV_Action {
    // Called on the main thread: the rows written, or -1, and the message to show.
    using TDoneProc = std::function<void(int a_result, const QString& a_message)>;

    // Copies the rows here, writes the file on a pool task, and calls a_done on the main thread
    // with the context object (dropped when the context is gone first).
    static void Start(const QList<TCustomerRowVM*>& a_rowsOnShow, const QString& a_path, QObject* a_context,
                      TDoneProc a_done);
    // "Esportazione completata." or "Si è verificato un errore: Esportazione non riuscita.\n\n
    // Messaggio di errore:\n" followed by the reason.
    static QString ResultMessage(int a_result, const QString& a_message);
};
