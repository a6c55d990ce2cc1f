/*
 * Prints the furnishings grid, either from a ready model or from a list of bookings, and wraps a
 * built model for the lists browser. Both routes end in Print_UseCfg, which checks the model and
 * printer before handing over to the print code. Results come back as a bool or pointer, with the
 * reason in a_errore.
 */
#include "UI/GrigliaArredi/GrigliaArredi_Stampa_Fmx_Unit.h"


#include "App/GrigliaArredi_Factory_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

bool TGrigliaArredi_Stampa_Fmx::Print_UseCfg(TGrigliaArredi_Stampa_Quale_Enum a_quale, const TGrigliaArredi_Model_List* a_model,
                                             const TGrigliaArredi_Stampa_Cfg& a_cfg, QString& a_errore) {
    a_errore.clear();
    // A null model is treated like an empty grid and refused before a printer is created.
    if (!a_model || a_model->IsEmpty()) {
        a_errore = u"La griglia arredi è vuota: non c'è niente da stampare."_s;
        return false;
    }
    // The printer layer of the program (a test installs a PDF one, or a file of its own).
    const std::unique_ptr<TPrinter> printer = TPrinter::Create();
    if (!printer) {
        a_errore = u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s;
        return false;
    }
    return TGrigliaArredi_Stampa::Print(printer.get(), a_quale, a_cfg, a_model, a_errore);
}

bool TGrigliaArredi_Stampa_Fmx::Print_fromBookingList(const QString& a_beachId, const TElencoDi_Prenotazione* a_bookings,
                                                      TDateTime a_day, QString& a_errore) {
    // When no model can be built, the reason left in a_errore by CreateModel_fromBookingList goes
    // to the caller unchanged, without the print failure heading used below.
    auto model = TGrigliaArredi_PrintHelper::CreateModel_fromBookingList(a_beachId, a_bookings, a_errore, a_day);
    if (!model) return false;
    // The print's reason is kept apart from a_errore so the cancel test sees its bare text. Once
    // the heading is added, the result is two lines: the general failure, then the reason.
    QString motivo;
    if (Print_UseCfg(TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi, model.get(), TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default(),
                     motivo))
        return true;
    // A print cancelled in its dialog is no failure: its word goes on alone, for the caller to keep quiet.
    if (TPrinterLayer::IsCancelled(motivo)) {
        a_errore = motivo;
        return false;
    }
    a_errore = u"Errore: Stampa griglia arredi non riusciuta."_s;
    if (!motivo.isEmpty()) a_errore += u'\n' + motivo;
    return false;
}

// The model is shared, while the configuration is copied in. A configuration saved later does not
// alter this object, so its page and its print keep using the same settings.
TGrigliaArredi_ElencoClienti::TGrigliaArredi_ElencoClienti(std::shared_ptr<const TGrigliaArredi_Model_List> a_model,
                                                           TGrigliaArredi_Stampa_Cfg a_cfg)
    : FModel(std::move(a_model)), FCfg(a_cfg) {}

bool TGrigliaArredi_ElencoClienti::IsEmpty() const { return !FModel || FModel->IsEmpty(); }

QString TGrigliaArredi_ElencoClienti::SaveHtml(QString& a_errore) const {
    return TGrigliaArredi_HtmlFactory::SaveHtml(FModel.get(), FCfg.FCellContent_FontSize, a_errore);
}

bool TGrigliaArredi_ElencoClienti::Cfg(bool& a_usaFogliFissi, int32_t& a_fogliInVerticale, int32_t& a_fogliInOrizzontale) const {
    // The sheet counts are filled in even when a_usaFogliFissi is false, so the caller must look
    // at that flag first. Rows are the sheets down and columns the sheets across.
    a_usaFogliFissi = FCfg.FUseFixedPages;
    a_fogliInVerticale = FCfg.FFixedPages_Rows;
    a_fogliInOrizzontale = FCfg.FFixedPages_Columns;
    return true;
}

// The reason is passed on as it stands, including that of a cancelled dialog, with no heading
// added as in Print_fromBookingList.
bool TGrigliaArredi_ElencoClienti::Print_UseCfg(bool a_soloPostiLiberi, QString& a_errore) const {
    return TGrigliaArredi_Stampa_Fmx::Print_UseCfg(
        a_soloPostiLiberi ? TGrigliaArredi_Stampa_Quale_Enum::gasq_SoloPostiLiberi : TGrigliaArredi_Stampa_Quale_Enum::gasq_GrigliaArredi,
        FModel.get(), FCfg, a_errore);
}

std::shared_ptr<const IElencoClienti_GrigliaArredi> TGrigliaArredi_ElencoClienti::Crea(const QString& a_beachId,
                                                                                       const TElencoDi_Prenotazione* a_bookings,
                                                                                       TDateTime a_day, QString& a_errore) {
    // Held as a pointer to const, so the threads sharing this model cannot change it through the
    // wrapper.
    std::shared_ptr<const TGrigliaArredi_Model_List> model =
        TGrigliaArredi_PrintHelper::CreateModel_fromBookingList(a_beachId, a_bookings, a_errore, a_day);
    if (!model) return nullptr;
    return std::make_shared<TGrigliaArredi_ElencoClienti>(std::move(model), TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default());
}
