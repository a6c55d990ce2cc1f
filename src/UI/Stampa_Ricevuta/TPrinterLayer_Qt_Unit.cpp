/*
 * Connects the program's printer interfaces to Qt's print support. Printers lists the system's
 * printers plus a PDF entry, and OpenJob turns a request into a configured QPrinter wrapped in a
 * job, or into null with an error text. The print dialog copies the choices held by a TPrinter
 * into QPrintDialog and, once accepted, copies them back. Installa registers the layer together
 * with its two dialogs, and Disinstalla takes them out again.
 */
#include "UI/Stampa_Ricevuta/TPrinterLayer_Qt_Unit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "Foundation/Format_Unit.h"
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"
#include "UI/Kit/CSVSaveDialog_Widgets_Unit.h"

using namespace Qt::StringLiterals;

namespace TPrinterLayer_Qt_Unit_detail {

QPageSize::PageSizeId PageId(TPrinterPageSize a_size) {
    switch (a_size) {
        case TPrinterPageSize::pps_A3: return QPageSize::A3;
        case TPrinterPageSize::pps_A5: return QPageSize::A5;
        case TPrinterPageSize::pps_A6: return QPageSize::A6;
        // A size without its own case is printed as A4.
        default: return QPageSize::A4;
    }
}

class TJob_Qt final : public IPrintJob {
public:
    // The job owns the printer; Device only lends a bare pointer, which must not outlive the job.
    explicit TJob_Qt(std::unique_ptr<QPrinter> a_printer) : FPrinter(std::move(a_printer)) {}
    QPagedPaintDevice* Device() override { return FPrinter.get(); }
    bool NewPage() override { return FPrinter->newPage(); }
    bool Finish(QString& AErrorText) override {
        // Only the printer's error state counts as a failure; on success AErrorText is left
        // untouched.
        if (FPrinter->printerState() != QPrinter::Error) return true;
        AErrorText = Format(u"La stampante \"%s\" ha segnalato un errore: la stampa non è stata completata."_s,
                            {FPrinter->printerName()});
        return false;
    }
    void Abort() override { FPrinter->abort(); }

private:
    std::unique_ptr<QPrinter> FPrinter;
};

// Where a PDF file goes: Qt's save dialog over the window in use, as the exports show it.
class TPdfFileDialog_Qt final : public ISaveFileDialog {
public:
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        // Emptied first, so that a cancelled dialog leaves no earlier path behind.
        a_path.clear();
        const std::unique_ptr<QFileDialog> d = TCSVSaveDialog_Widgets::CreateDialog(a_settings, QApplication::activeWindow());
        d->setObjectName(u"PdfFileDialog"_s);
        if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return false;
        a_path = d->selectedFiles().first();
        return true;
    }
};

}  // namespace TPrinterLayer_Qt_Unit_detail

using namespace TPrinterLayer_Qt_Unit_detail;

QList<TPrinterLayer_Printer> TPrinterLayer_Qt::Printers() {
    QList<TPrinterLayer_Printer> r;
    bool predefinita = false;
    for (const QPrinterInfo& i : QPrinterInfo::availablePrinters()) {
        // One default printer anywhere in the list keeps the flag true. With two printers of which
        // the second is the default, it goes false, then true, and PdfFilePrinter receives false;
        // with no printers at all it receives true.
        predefinita = predefinita || i.isDefault();
        TPrinterLayer_Printer p;
        p.Name = i.printerName();
        p.IsDefault = i.isDefault();
        // Qt gives one number per resolution, used here for both axes: 600 becomes {600, 600}.
        // Values of zero or less are dropped, so the list can stay empty.
        for (int dpi : i.supportedResolutions())
            if (dpi > 0) p.Resolutions.append({dpi, dpi});
        p.MakeAndModel = i.makeAndModel();
        p.Description = i.description();
        r.append(p);
    }
    // Beside the printers, a PDF file: the default one where the system has no default printer.
    r.append(TPrinterLayer::PdfFilePrinter(!predefinita));
    return r;
}

std::unique_ptr<IPrintJob> TPrinterLayer_Qt::OpenJob(const TPrintJobRequest& r, QString& AErrorText) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(r.DeviceName);
    if (info.isNull()) {
        AErrorText = Format(u"La stampante \"%s\" non è stata trovata."_s, {r.DeviceName});
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // A horizontal resolution of 0 or less means no request, and the one that came with
    // HighResolution stays.
    if (r.Resolution.X > 0) printer->setResolution(r.Resolution.X);
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(PageId(r.PaperSize)),
                                       r.Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                       : QPageLayout::Portrait,
                                       QMarginsF()));
    // A request for 0 or fewer copies still prints one.
    printer->setCopyCount(std::max(1, r.Copies));
    printer->setDocName(r.Title);
    if (!printer->isValid()) {
        AErrorText = Format(u"La stampante \"%s\" non è disponibile."_s, {r.DeviceName});
        return nullptr;
    }
    return std::make_unique<TJob_Qt>(std::move(printer));
}

void TPrinterLayer_Qt::Installa() {
    TPrinterLayer::Install(std::make_shared<TPrinterLayer_Qt>());
    TPrinterLayer::InstallDialog(std::make_shared<TPrintDialog_Qt>());
    TPrinterLayer::InstallPdfFileDialog(std::make_shared<TPdfFileDialog_Qt>());
    // The beach picture of the lists is the one printed on paper, held for the print.
    TDisegnaSpiaggia_PerStampa::InstallaPerIModelli(true);
}

void TPrinterLayer_Qt::Disinstalla() {
    TPrinterLayer::Install(nullptr);
    TPrinterLayer::InstallDialog(nullptr);
    TPrinterLayer::InstallPdfFileDialog(nullptr);
    TDisegnaSpiaggia_PerStampa::InstallaPerIModelli(false);
}

bool TPrintDialog_Qt::Execute(TPrinter& APrinter) {
    const TPrinterDevice* attiva = APrinter.ActivePrinter();
    // The PDF entry is not looked up among the system printers. Like a missing active printer or a
    // name the system no longer knows, it leaves info null, and the dialog then starts on the
    // default printer.
    QPrinterInfo info;
    if (attiva && !attiva->PdfFile) info = QPrinterInfo::printerInfo(attiva->Device);
    if (info.isNull()) info = QPrinterInfo::defaultPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(APrinter.Title);
    // The PDF file choice opens the dialog on "print to file", with the file proposed.
    if (attiva && attiva->PdfFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(APrinter.OutputFileName.isEmpty() ? TPrinterLayer::SuggestedPdfFile(APrinter.Title)
                                                                    : APrinter.OutputFileName);
    }
    printer.setPageOrientation(APrinter.Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                      : QPageLayout::Portrait);
    printer.setCopyCount(std::max(1, APrinter.Copies));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // Cancelling returns before APrinter is changed, so its device, file, orientation and copies
    // stay as they were.
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // "Print to file": the document goes to the file chosen, not to a printer.
        TPrinterDevice* pdf = TPrinterHelper::Find_PdfFileDevice(&APrinter);
        // When the PDF entry is missing the list is read again, once; the device has to be looked
        // up anew after Refresh.
        if (!pdf) {
            APrinter.Refresh();
            pdf = TPrinterHelper::Find_PdfFileDevice(&APrinter);
        }
        if (!pdf) return false;
        APrinter.SetActivePrinter(pdf);
        // Made absolute so that the target no longer depends on the working directory.
        APrinter.OutputFileName = QFileInfo(printer.outputFileName()).absoluteFilePath();
        TPrinterLayer::RememberPdfFile(APrinter.OutputFileName);
    } else {
        // The helper's message is dropped: a first miss only leads to a second attempt, and the
        // caller learns no more than true or false.
        QString ignored;
        // A printer added since the list was read is found once the list is read again.
        if (!TPrinterHelper::SetActivePrinter_ByDeviceName(&APrinter, printer.printerName(), ignored)) {
            APrinter.Refresh();
            if (!TPrinterHelper::SetActivePrinter_ByDeviceName(&APrinter, printer.printerName(), ignored)) return false;
        }
        // Otherwise the path of an earlier PDF choice would stay set beside a paper printer and be
        // proposed again at the next PDF choice.
        APrinter.OutputFileName.clear();
    }
    // Orientation and copies are copied back only after the device has been set, so a device that
    // cannot be found leaves both unchanged.
    APrinter.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                                      : TPrinterOrientation::poPortrait;
    APrinter.Copies = printer.copyCount();
    return true;
}
