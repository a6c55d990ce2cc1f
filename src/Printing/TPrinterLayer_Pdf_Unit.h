#pragma once
// A printer layer that writes PDF files: a scripted list of printers, one file per job in a
// folder, and a record of what each job asked of the printer. Used where no system printer
// is reached (core code, tests).

#include <QList>
#include <QString>
#include <mutex>

#include "Printing/TPrinterHelper_Unit.h"

class TPrinterLayer_Pdf final : public IPrinterLayer {
public:
    struct TJobRecord {
        TPrintJobRequest Request;
        QString FilePath;
        bool Finished = false;
        bool Aborted = false;
    };

    TPrinterLayer_Pdf(QString AFolder, QList<TPrinterLayer_Printer> APrinters);

    QList<TPrinterLayer_Printer> Printers() override;
    std::unique_ptr<IPrintJob> OpenJob(const TPrintJobRequest& ARequest, QString& AErrorText) override;

    void SetPrinters(QList<TPrinterLayer_Printer> APrinters);
    // The next jobs fail to open with this reason (empty: they open).
    void SetOpenFailure(const QString& AReason);
    QList<TJobRecord> Jobs() const;
    // A default printer "PDF" offering 300 x 300 dpi.
    static TPrinterLayer_Printer DefaultPdfPrinter();

private:
    friend class TPrintJob_Pdf;
    void JobEnded(int AIndex, bool AFinished);

    mutable std::mutex FLock;
    QString FFolder;
    QList<TPrinterLayer_Printer> FPrinters;
    QString FOpenFailure;
    QList<TJobRecord> FJobs;
};
