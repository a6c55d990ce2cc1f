#include "UI/ClientiElenco/CelleLibereOccupate_Stampa_Elenco_Fmx_Unit.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "CelleLibereOccupate_Stampa_Elenco_Unit.h"

bool TCelleLibereOccupate_Stampa_Elenco_Fmx::Print_UseCfg(const QString& a_title,
                                                          const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_array,
                                                          QString& a_errore) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        a_errore = QStringLiteral("Nessuna stampante predefinita disponibile.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(a_title);
    if (!printer.isValid()) {
        a_errore = QStringLiteral("La stampante \"%1\" non è disponibile.").arg(info.printerName());
        return false;
    }
    return TCelleLibereOccupate_Stampa_Elenco::Stampa(&printer, a_title, a_array, a_errore);
}
