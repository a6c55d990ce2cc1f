/*
 * Prints two kinds of row list through one shared routine. Each public method wraps the caller's
 * rows in a data adapter, takes the column model from a factory and hands both to the helper,
 * which obtains a printer and draws. Adapter, model and printer live only for the call, while the
 * rows stay the caller's.
 */
#include "App/Pagamenti/StampaElenchiPagamenti_Unit.h"

#include "App/Pagamenti/Payments_ExportHelper_Unit.h"
#include "Printing/RiepilogoTotaliPerCliente_PrintList_Unit.h"
#include "Printing/PrintListModel_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaElenchiPagamenti_Unit_detail {

// On the printer or the PDF file the operator chooses in the print dialog.
// The title is the job's, and is printed at the top of every page.
bool StampaSuDispositivo(const QString& a_title, TPrintListModel* a_model, TPrintList_DataAdapter_Base* a_adapter, QString& a_errore) {
    const std::unique_ptr<TPrinter> printer = TPrinterHelper::CreateAndChoose(a_title, a_errore);
    if (!printer) return false;
    // The page title is switched on only if something is left after trimming: "  Totali " prints
    // as "Totali", while "   " prints no title. The job itself gets the untrimmed text.
    a_model->FPageTitle_Print = !a_title.trimmed().isEmpty();
    a_model->FPageTitle_Text = a_title.trimmed();
    TPrintList_Fmx_Printer p;
    return p.DrawList(printer.get(), a_model, a_adapter, &a_errore);
}

}  // namespace StampaElenchiPagamenti_Unit_detail

bool TPrintList_Payments_Fmx::Print_UseCfg(const QList<const TContoMovimento*>& a_movimenti, QString& a_errore) {
    a_errore.clear();
    // The reason is already cleared here, so an empty list cannot return false together with a
    // message left over from an earlier call.
    if (a_movimenti.isEmpty()) return false;
    TPrintList_Payments_DataAdapter adapter(a_movimenti);
    const std::unique_ptr<TPrintListModel> model = TPrintList_Payments_Description_Factory::CreateDescription();
    return StampaElenchiPagamenti_Unit_detail::StampaSuDispositivo(u"Elenco pagamenti"_s, model.get(), &adapter, a_errore);
}

bool TRiepilogoTotaliPerCliente_Stampa_Elenco_Fmx::Print(const QList<const TRiepilogoTotaliPerCliente_Item*>& a_items,
                                                         const QString& a_title, QString& a_errore) {
    a_errore.clear();
    if (a_items.isEmpty()) return false;
    TRiepilogoTotaliPerCliente_PrintList_DataAdapter adapter(a_items);
    const std::unique_ptr<TPrintListModel> model = TRiepilogoTotaliPerCliente_PrintList_Description_Factory::CreateDescription();
    return StampaElenchiPagamenti_Unit_detail::StampaSuDispositivo(a_title, model.get(), &adapter, a_errore);
}
