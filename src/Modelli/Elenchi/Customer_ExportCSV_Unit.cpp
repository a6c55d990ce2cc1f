/*
 * Turns the rows on show into CSV bytes and writes them in the background. Start fills a helper, a
 * pool task calls SaveCSVFile on it, and the outcome comes back through the event loop as a count
 * or -1 with a text. PrepareTable must run before SaveCSVFile, which otherwise returns -1. The
 * task and the caller share no lock, because the helper is not changed once the task is queued.
 */
#include "Modelli/Elenchi/Customer_ExportCSV_Unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"

using namespace Qt::StringLiterals;

namespace Customer_ExportCSV_Unit_detail {
// Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled too:
// Bar "Sole" becomes "Bar ""Sole""".
QString Quoted(const QString& a_text) {
    QString t = a_text;
    t.replace(u'"', u"\"\""_s);
    return u'"' + t + u'"';
}
}  // namespace Customer_ExportCSV_Unit_detail

using namespace Customer_ExportCSV_Unit_detail;

void TCustomer_ExportCSV_FDHelper::PrepareTable(const QList<TCustomerRowVM*>& Rows) {
    FRows.clear();
    FRows.reserve(Rows.size());
    for (const TCustomerRowVM* r : Rows)
        if (r) FRows.append({r->ColumnValue_Name, r->ColumnValue_Tel, r->ColumnValue_Email});
    // Set even when no row was copied, so an empty list still gives a file with the header alone
    // and the result 0, not -1.
    FPrepared = true;
}

QString TCustomer_ExportCSV_FDHelper::CSVText(const QList<TRow>& a_rows) {
    QString out;
    out.reserve(64 + a_rows.size() * 64);
    out += u"\"Numero progressivo\",\"Nome ospite\",\"Telefono\",\"e-mail\"\r\n"_s;
    int n = 0;
    for (const TRow& r : a_rows) {
        // Counts the copied rows from 1, so a skipped null row leaves no gap in the numbers.
        out += QString::number(++n);
        out += u',';
        out += Quoted(r.OspiteNome);
        out += u',';
        out += Quoted(r.OspiteTel);
        out += u',';
        out += Quoted(r.OspiteEMail);
        out += u"\r\n"_s;
    }
    return out;
}

int TCustomer_ExportCSV_FDHelper::SaveCSVFile(const QString& FileName, QString& Message) const {
    Message.clear();
    if (!FPrepared) return -1;
    if (FileName.isEmpty()) {
        Message = u"File di destinazione non specificato."_s;
        return -1;
    }
    // Used in the error text only; the write takes FileName as it was given.
    const QString shown = QDir::toNativeSeparators(FileName);
    try {
        QByteArray bytes("\xEF\xBB\xBF");
        bytes += CSVText(FRows).toUtf8();
        QString reason;
        if (!TQBX_JsonRWBase::WriteFile_Atomically(FileName, bytes, reason)) {
            Message = u"Impossibile scrivere il file \"%1\": %2"_s.arg(shown, reason);
            return -1;
        }
        return int(FRows.size());
    } catch (const std::exception& e) {
        Message = QString::fromUtf8(e.what());
        return -1;
    }
}

void TCustomer_ExportCSV_Action::Start(const QList<TCustomerRowVM*>& a_rowsOnShow, const QString& a_path,
                                       QObject* a_context, TDoneProc a_done) {
    auto helper = std::make_shared<TCustomer_ExportCSV_FDHelper>();
    helper->PrepareTable(a_rowsOnShow);  // the snapshot, taken here on the main thread
    QPointer<QObject> context(a_context);
    QThreadPool::globalInstance()->start([helper, a_path, context, done = std::move(a_done)]() {
        QString message;
        // Stands until SaveCSVFile returns, so an exception that escapes it is still reported as a
        // failure.
        int result = -1;
        try {
            result = helper->SaveCSVFile(a_path, message);
        } catch (...) {
            result = -1;
        }
        // The context is a main-thread object: it is only looked at there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, done, result, message]() {
                if (!context || !done) return;
                try {
                    done(result, ResultMessage(result, message));
                } catch (...) {
                    // never across the event loop
                }
            },
            Qt::QueuedConnection);
    });
}

QString TCustomer_ExportCSV_Action::ResultMessage(int a_result, const QString& a_message) {
    // Zero rows counts as success; only a negative result gives the error text.
    if (a_result < 0)
        return u"Si è verificato un errore: Esportazione non riuscita.\n\nMessaggio di errore:\n"_s + a_message;
    return u"Esportazione completata."_s;
}
