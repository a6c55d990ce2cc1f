#include "UI/Pagamenti/PagamentoStampa_Pulsanti_Unit.h"

#include "Printing/StampaRicevute_Copie_Unit.h"
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

QString TPagamentoStampa_Pulsanti::Documento(bool a_numerata, bool a_totali) {
    return (a_numerata ? u"Ricevuta n."_s : u"Ricevuta"_s) + (a_totali ? u" + totali"_s : QString());
}

QString TPagamentoStampa_Pulsanti::Stampante() {
    constexpr int kMax = 20;
    // The same choice the print makes: the ticket printer when its settings take these copies.
    if (TStampaRicevute_Copie::SuTicket()) return u"stampante ticket"_s;
    // Else the printer of the receipt's layout, or the default of the printer list, which offers
    // the PDF file beside the system's printers (its default where the system has none).
    const std::unique_ptr<TPrinter> printer = TPrinter::Create();
    if (!printer) return u"nessuna stampante"_s;
    QString dispositivo;
    bool esiste = false;
    // Read quietly: the print itself tells a damaged file.
    if (const auto cfg = TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(esiste))
        if (const TCfgPrint_PageLayout* l = cfg->FindLayout(cfg->GetPrintAs())) dispositivo = l->FDeviceName;
    QString ignorato;
    if (dispositivo.isEmpty() || !TPrinterHelper::SetActivePrinter_ByDeviceName(printer.get(), dispositivo, ignorato))
        (void)TPrinterHelper::SelectDefaultPrinter(printer.get(), ignorato);
    const TPrinterDevice* attiva = printer->ActivePrinter();
    if (!attiva) return u"nessuna stampante"_s;
    const QString nome = attiva->Device;
    return nome.size() > kMax ? nome.left(kMax - 1) + u"\u2026"_s : nome;
}

QString TPagamentoStampa_Pulsanti::Testo(bool a_numerata, bool a_totali) {
    return Documento(a_numerata, a_totali) + u'\n' + Stampante();
}
