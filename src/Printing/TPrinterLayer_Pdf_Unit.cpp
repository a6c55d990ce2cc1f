/*
 * Turns each print job into a numbered PDF and records how it ended. OpenJob reserves a record and
 * a path, then returns a job that owns the Qt writer; the caller paints on the job's device and
 * closes it with Finish or Abort, which report back through JobEnded. The job holds a plain
 * pointer to its layer, so the layer must outlive its jobs. One mutex guards the printer list, the
 * failure reason and the records.
 */
#include "Printing/TPrinterLayer_Pdf_Unit.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

class TPrintJob_Pdf final : public IPrintJob {
public:
    TPrintJob_Pdf(TPrinterLayer_Pdf* a_layer, int a_index, const QString& a_path) : FLayer(a_layer), FIndex(a_index), FPath(a_path) {
        FWriter = std::make_unique<QPdfWriter>(a_path);
    }
    // A job destroyed without Finish or Abort counts as aborted, so its file is removed and its
    // record closed.
    ~TPrintJob_Pdf() override {
        if (!FEnded) Abort();
    }
    QPagedPaintDevice* Device() override { return FWriter.get(); }
    bool NewPage() override { return FWriter->newPage(); }
    bool Finish(QString& AErrorText) override {
        FEnded = true;
        // Destroying the writer closes the PDF, so it comes before the check on the file; a
        // QPainter on this device must have ended by then. Device() returns null from here on.
        FWriter.reset();
        const bool ok = QFile::exists(FPath);
        FLayer->JobEnded(FIndex, ok);
        if (!ok) AErrorText = u"Il file \""_s + FPath + u"\" non è stato scritto."_s;
        return ok;
    }
    void Abort() override {
        FEnded = true;
        FWriter.reset();
        QFile::remove(FPath);
        FLayer->JobEnded(FIndex, false);
    }
    QPdfWriter* Writer() const { return FWriter.get(); }

private:
    TPrinterLayer_Pdf* FLayer;
    int FIndex;
    QString FPath;
    std::unique_ptr<QPdfWriter> FWriter;
    bool FEnded = false;
};

TPrinterLayer_Pdf::TPrinterLayer_Pdf(QString AFolder, QList<TPrinterLayer_Printer> APrinters)
    : FFolder(std::move(AFolder)), FPrinters(std::move(APrinters)) {}

TPrinterLayer_Printer TPrinterLayer_Pdf::DefaultPdfPrinter() {
    TPrinterLayer_Printer d;
    d.Name = u"PDF"_s;
    d.IsDefault = true;
    d.Resolutions = {{300, 300}};
    d.MakeAndModel = u"Calvexa PDF"_s;
    d.Description = u"Stampa su file PDF"_s;
    return d;
}

QList<TPrinterLayer_Printer> TPrinterLayer_Pdf::Printers() {
    std::lock_guard l(FLock);
    return FPrinters;
}

void TPrinterLayer_Pdf::SetPrinters(QList<TPrinterLayer_Printer> APrinters) {
    std::lock_guard l(FLock);
    FPrinters = std::move(APrinters);
}

void TPrinterLayer_Pdf::SetOpenFailure(const QString& AReason) {
    std::lock_guard l(FLock);
    FOpenFailure = AReason;
}

QList<TPrinterLayer_Pdf::TJobRecord> TPrinterLayer_Pdf::Jobs() const {
    std::lock_guard l(FLock);
    return FJobs;
}

// Both flags stay false while the job is open; a Finish that finds no file is recorded as aborted.
void TPrinterLayer_Pdf::JobEnded(int AIndex, bool AFinished) {
    std::lock_guard l(FLock);
    if (AIndex < 0 || AIndex >= FJobs.size()) return;
    FJobs[AIndex].Finished = AFinished;
    FJobs[AIndex].Aborted = !AFinished;
}

std::unique_ptr<IPrintJob> TPrinterLayer_Pdf::OpenJob(const TPrintJobRequest& ARequest, QString& AErrorText) {
    int index = 0;
    QString path;
    {
        std::lock_guard l(FLock);
        // A refusal returns before a record is added. Records are not removed, so an index stays
        // valid for JobEnded: the first job takes index 0 and the file job1.pdf.
        if (!FOpenFailure.isEmpty()) {
            AErrorText = FOpenFailure;
            return nullptr;
        }
        index = int(FJobs.size());
        path = QDir(FFolder).filePath(u"job%1.pdf"_s.arg(index + 1));
        FJobs.append({ARequest, path, false, false});
    }
    auto job = std::make_unique<TPrintJob_Pdf>(this, index, path);
    QPdfWriter* w = job->Writer();
    w->setResolution(ARequest.Resolution.X > 0 ? ARequest.Resolution.X : 300);
    w->setTitle(ARequest.Title);
    // A4 stands for every size other than A3, A5 and A6, an unspecified one included.
    QPageSize::PageSizeId id = QPageSize::A4;
    if (ARequest.PaperSize == TPrinterPageSize::pps_A3) id = QPageSize::A3;
    if (ARequest.PaperSize == TPrinterPageSize::pps_A5) id = QPageSize::A5;
    if (ARequest.PaperSize == TPrinterPageSize::pps_A6) id = QPageSize::A6;
    w->setPageLayout(QPageLayout(QPageSize(id),
                                 ARequest.Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                        : QPageLayout::Portrait,
                                 QMarginsF()));
    return job;
}
