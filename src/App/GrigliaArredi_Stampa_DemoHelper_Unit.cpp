/*
 * Works out how many A4 sheets a beach's furnishings grid needs and how large its cells come out,
 * without real bookings. GetSpiaggiaPerStampaDemo picks a beach, CreateDemoInfo2 gets its grid
 * from the cache or builds it, and CreateDemoInfo3 cuts that grid into sheets through CreateClip
 * and writes the text for the operator. Both CreateDemoInfo functions fill AErrorText on success
 * too, so only the returned pointer tells whether they worked.
 */
#include "App/GrigliaArredi_Stampa_DemoHelper_Unit.h"

#include "App/GrigliaArredi_Factory_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Printing/GrigliaArredi_Model_Unit.h"
#include "Printing/GrigliaArredi_Stampa_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

// Falls back from name to code to a fixed text, so an existing beach always gets a text to show;
// only a null one gives an empty string.
QString TGrigliaArredi_Stampa_DemoHelper::Spiaggia_to_DisplayText(const TSpiaggia* a_spiaggia) {
    if (!a_spiaggia) return QString();
    if (!a_spiaggia->Nome.isEmpty()) return a_spiaggia->Nome;
    if (!a_spiaggia->Codice.isEmpty()) return a_spiaggia->Codice;
    return u"Spiaggia senza nome"_s;
}

// Takes the first suitable beach in ordinal position. The editor version limit is the same as in
// CreateDemoModel; if one changes, the other must follow, or a beach picked here would get no
// model.
const TSpiaggia* TGrigliaArredi_Stampa_DemoHelper::GetSpiaggiaPerStampaDemo() {
    const TTopologia* t = TCalvexa::Instance().GetTopologia();
    if (!t || !t->Spiagge()) return nullptr;
    for (const TSpiaggia* s : t->Spiagge()->ToArray(TElencoDiSpiagge_OrderBy_Enum::eds_ob_PosizioneOrdinale))
        if (s && s->VersioneEditor >= 2) return s;
    return nullptr;
}

std::unique_ptr<TGrigliaArredi_Model_List> TGrigliaArredi_Stampa_DemoHelper::CreateDemoModel(const TSpiaggia* a_spiaggia) {
    if (!a_spiaggia || a_spiaggia->VersioneEditor < 2) return nullptr;
    // An empty list leaves every spot free. It lives on the stack only for this call, and with no
    // bookings in it no slot can refer to one.
    const TElencoDi_Prenotazione nessuna;
    TGrigliaArredi_Factory f;
    return f.Genera(&nessuna, a_spiaggia, TClock::Today());
}

std::unique_ptr<TGrigliaArredi_Stampa_Clip> TGrigliaArredi_Stampa_DemoHelper::CreateClip(const TGrigliaArredi_Stampa_Cfg* a_cfg,
                                                                                         int32_t a_totalRowsCount,
                                                                                         int32_t a_totalColumnsCount) {
    if (!a_cfg) return nullptr;
    // A sheet of no stated orientation is taken upright, as the printer's default.
    const bool orizzontale = a_cfg->FOrientation == TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape;
    // Width and height are what the margins leave of an A4 sheet, in centimetres. With margins of
    // 1 cm on all sides an upright sheet leaves 19.0 x 27.7 and a landscape one 27.7 x 19.0.
    const double w = (orizzontale ? 29.7 : 21.0) - a_cfg->FMargin.MarginLeft_cm - a_cfg->FMargin.MarginRight_cm;
    const double h = (orizzontale ? 21.0 : 29.7) - a_cfg->FMargin.MarginTop_cm - a_cfg->FMargin.MarginBottom_cm;
    return std::make_unique<TGrigliaArredi_Stampa_Clip>(a_totalRowsCount, a_totalColumnsCount, *a_cfg, w, h);
}

std::unique_ptr<TGrigliaArredi_Stampa_Clip> TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo3(const QString& a_spiaggiaDisplayText,
                                                                                              const TGrigliaArredi_Stampa_Cfg* a_cfg,
                                                                                              int32_t a_totalRowsCount,
                                                                                              int32_t a_totalColumnsCount,
                                                                                              QString& AErrorText) {
    AErrorText.clear();
    std::unique_ptr<TGrigliaArredi_Stampa_Clip> clip = CreateClip(a_cfg, a_totalRowsCount, a_totalColumnsCount);
    // No sheets when not one cell fits: never a division by zero, never a count of 0 sheets.
    if (!clip || !clip->PuoTagliare() || clip->FNumeroDiPagine <= 0) {
        AErrorText = Format(u"Errore: Impossibile generare l'elenco delle pagine da stampare per la spiaggia \"%s\"."_s, {a_spiaggiaDisplayText});
        return nullptr;
    }
    // From here the text is information, not an error: one sheet has its own singular sentence,
    // more are counted.
    if (clip->FNumeroDiPagine == 1)
        AErrorText = Format(u"Per stampare la \"Griglia arredi\" della spiaggia \"%s\" verrà utilizzato 1 foglio A4."_s, {a_spiaggiaDisplayText});
    else
        AErrorText = Format(u"Per stampare la \"Griglia arredi\" della spiaggia \"%s\" verranno utilizzati %d fogli A4."_s,
                            {a_spiaggiaDisplayText, int(clip->FNumeroDiPagine)});
    // The cell size is added only for a fixed page layout, as it is read from the fixed layout's
    // own fields.
    if (clip->FUseFixedPages)
        AErrorText += u'\n' + Format(u"Dimensione posto: %f cm x %f cm."_s, {clip->FFixedPages_Cell_Width, clip->FFixedPages_Cell_Height});
    return clip;
}

std::unique_ptr<TGrigliaArredi_Stampa_Clip> TGrigliaArredi_Stampa_DemoHelper::CreateDemoInfo2(const TSpiaggia* a_spiaggia,
                                                                                              const TGrigliaArredi_Stampa_Cfg* a_cfg,
                                                                                              TDict_BeachId_GrigliaArredi_Model& AModelCache,
                                                                                              QString& AErrorText) {
    AErrorText.clear();
    if (!a_spiaggia) {
        AErrorText = u"Non è stata identificata una spiaggia compatibile."_s;
        return nullptr;
    }
    if (!a_cfg) {
        AErrorText = u"La configurazione di stampa è assente."_s;
        return nullptr;
    }
    // The cache belongs to the caller and is keyed by beach id, so trying another print
    // configuration for the same beach does not build the grid again.
    auto it = AModelCache.find(a_spiaggia->Id);
    // An entry holding a null pointer counts as missing. A failed build is not stored, so the next
    // call tries again.
    if (it == AModelCache.end() || !it->second) {
        std::unique_ptr<TGrigliaArredi_Model_List> model = CreateDemoModel(a_spiaggia);
        if (!model) {
            AErrorText = Format(u"Errore: Impossibile generare il modello \"Griglia arredi\" per la spiaggia \"%s\"."_s,
                                {Spiaggia_to_DisplayText(a_spiaggia)});
            return nullptr;
        }
        // insert_or_assign also replaces a null entry, where a plain insert would leave it in
        // place and the access below would fail. The model moves into the cache, which owns it
        // from then on.
        it = AModelCache.insert_or_assign(a_spiaggia->Id, std::move(model)).first;
    }
    // Only the row and column counts of the model are needed, since the sheets depend on the
    // grid's size and the configuration, not on what the slots contain.
    return CreateDemoInfo3(Spiaggia_to_DisplayText(a_spiaggia), a_cfg, it->second->FRowsCount, it->second->FColumnsCount, AErrorText);
}
