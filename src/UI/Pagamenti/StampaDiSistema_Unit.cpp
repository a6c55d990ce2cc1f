/*
 * Installs a page device provider that opens the system's default printer, and removes it by
 * installing an empty function.
 */
#include "UI/Pagamenti/StampaDiSistema_Unit.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "Printing/StampaRicevuta_Unit.h"

using namespace Qt::StringLiterals;

void TStampaDiSistema::Installa() {
    TStampa_Dispositivo::Install([](const QString& a_titolo, QString& a_errore) -> std::unique_ptr<QPagedPaintDevice> {
        // Looked up at each request, so a change of default printer counts from the next print. On
        // failure the provider returns null with the reason in a_errore.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            a_errore = u"Non è possibile stampare perché non è stata trovata una stampante."_s;
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(a_titolo);
        if (!printer->isValid()) {
            a_errore = u"Driver di stampa assente."_s;
            return nullptr;
        }
        return printer;
    });
}

void TStampaDiSistema::Disinstalla() { TStampa_Dispositivo::Install({}); }
