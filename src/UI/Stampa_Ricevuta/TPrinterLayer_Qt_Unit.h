#pragma once
// The printer layer and the print dialog of the system: the printers as the print service lists
// them and, beside them, a PDF file; jobs on QPrinter, and QPrintDialog on the main thread, whose
// "print to file" sends the document to the file chosen there.

#include <memory>

#include "Printing/TPrinterHelper_Unit.h"

class TPrinterLayer_Qt final : public IPrinterLayer {
public:
    QList<TPrinterLayer_Printer> Printers() override;
    std::unique_ptr<IPrintJob> OpenJob(const TPrintJobRequest& ARequest, QString& AErrorText) override;

    // Installs this layer and the system print dialog for the whole program.
    static void Installa();
    static void Disinstalla();
};

class TPrintDialog_Qt final : public IPrintDialog {
public:
    bool Execute(TPrinter& APrinter) override;
};
