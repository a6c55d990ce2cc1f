/*
 * Holds the receipt's print settings, a chosen mode plus at most one layout for each mode, and
 * moves them between memory, JSON text and one file. Reading builds each layout beside the preset
 * of its mode, which stands in for numbers outside the limits, and collects what was refused.
 * Writing reads its own text back before handing it out, so a value the reader would change never
 * reaches the disk. Callers that print go through CaricaPerUso: it first replaces a missing or
 * unreadable file, then loads, and the damaged file is kept as a copy before anything overwrites
 * it.
 */
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDebug>
#include <QSizeF>
#include <QtGlobal>
#include <charconv>
#include <cmath>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/Date_Utilita_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_Log_Unit.h"
#include "Printing/StampaRicevuta_Opzioni_ViewModelHelper_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// Gives 0 both for the mode that prints nothing and for a value outside the enum. ReadLayout
// compares the result with 2 to choose the bounds of the divider.
int32_t TStampaRicevutaComeEnum_Helper::GetNumberOfCopiesPerPage(TStampaRicevutaComeEnum a_mode) {
    switch (a_mode) {
        case TStampaRicevutaComeEnum::src_UnaCopia_A4portrait: return 1;
        case TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape:
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape: return 2;
        default: return 0;
    }
}

// The size is that of the sheet fed to the printer, not of a copy: two A5 copies side by side need
// A4. The switch has no default, so a value outside the enum reaches the throw instead of printing
// on a wrong size.
TPrinterPageSize TStampaRicevutaComeEnum_Helper::PrintAs_to_PaperSizeEnum(TStampaRicevutaComeEnum a_mode) {
    switch (a_mode) {
        case TStampaRicevutaComeEnum::src_NonStampare: return TPrinterPageSize::pps_NotSpecified;
        case TStampaRicevutaComeEnum::src_UnaCopia_A4portrait:
        case TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape: return TPrinterPageSize::pps_A4;
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape: return TPrinterPageSize::pps_A5;
    }
    throw Exception(Format(u"[PrintReceiptAs_to_PaperSizeEnum] Not implemented. PrintReceiptAs: %d."_s, {int(a_mode)}));
}

// A value without a case is shown as its bare number, so the text is never empty for it.
QString TCfgPrint_PrinterOrientationEnum_Helper::ToDisplayText(TCfgPrint_PrinterOrientationEnum a_value) {
    switch (a_value) {
        case TCfgPrint_PrinterOrientationEnum::cp_po_NonSpecificato: return TTraduci::Id(2863);
        case TCfgPrint_PrinterOrientationEnum::cp_po_Automatico_RuotaASinistra: return TTraduci::Id(2868);
        case TCfgPrint_PrinterOrientationEnum::cp_po_Automatico_RuotaADestra: return TTraduci::Id(2869);
        case TCfgPrint_PrinterOrientationEnum::cp_po_NonModificare: return TTraduci::Id(2865);
        case TCfgPrint_PrinterOrientationEnum::cp_po_Portrait: return TTraduci::Id(2866);
        case TCfgPrint_PrinterOrientationEnum::cp_po_Landscape: return TTraduci::Id(2867);
        default: break;
    }
    return Format(u"%d"_s, {int(a_value)});
}

// The mode is the key by which FindLayout finds this layout, so it is saved across the reset.
// Everything else returns to the type's initial values, which are not the preset that
// CreateDefault builds for the mode.
void TCfgPrint_PageLayout::Clear() {
    const TStampaRicevutaComeEnum quale = FQuale;
    *this = TCfgPrint_PageLayout();
    FQuale = quale;
}

// Null and the layout itself leave everything as it is. The mode is copied too, unlike in Clear,
// which keeps it.
void TCfgPrint_PageLayout::CopyFrom(const TCfgPrint_PageLayout* a_other) {
    if (a_other && a_other != this) *this = *a_other;
}

// The caller owns the clone, which belongs to no configuration until it is passed to AddLayout.
std::unique_ptr<TCfgPrint_PageLayout> TCfgPrint_PageLayout::DeepClone() const {
    auto l = std::make_unique<TCfgPrint_PageLayout>();
    l->CopyFrom(this);
    return l;
}

// These presets serve twice: as the layouts of a new configuration and, in ReadLayout, as the
// replacement for refused numbers. Changing a value here therefore also changes how an existing
// file with such a number is read.
std::unique_ptr<TCfgPrint_PageLayout> TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum a_mode) {
    auto l = std::make_unique<TCfgPrint_PageLayout>();
    l->FQuale = a_mode;
    l->FShowPrintDialog = true;
    l->FIntestazioneDelDocumento = u"Ricevuta"_s;
    l->FIntestazioneDelDocumento_Pagamenti = u"Ricevuta"_s;
    // The four numbers are left, right, top and bottom, in centimetres.
    auto m = [](TGrigliaArredi_Stampa_Margin& a, float l_, float r, float t, float b) {
        a.MarginLeft_cm = l_;
        a.MarginRight_cm = r;
        a.MarginTop_cm = t;
        a.MarginBottom_cm = b;
    };
    switch (a_mode) {
        case TStampaRicevutaComeEnum::src_UnaCopia_A4portrait:
            l->FPrinterOrientation = TCfgPrint_PrinterOrientationEnum::cp_po_Portrait;
            m(l->FMarginA, 1.5f, 1.5f, 2.5f, 2.5f);
            l->FImageBand.BandHeight_cm = 5.0f;
            break;
        case TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape:
            m(l->FMarginA, 1.0f, 1.0f, 2.5f, 2.5f);
            m(l->FMarginB, 1.0f, 1.0f, 2.5f, 2.5f);
            // The height of the upright A4 is the width of the sheet once it lies on its side:
            // 29.7 / 2 = 14.85 cm, so the second copy starts at the middle.
            l->FOffsetX_cm = TPageSizeEnumHelper::PageSize_to_HeightCm(TPrinterPageSizeEnum::pps_A4) / 2;
            l->FImageBand.BandHeight_cm = 3.5f;
            break;
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape:
            m(l->FMarginA, 0.5f, 0.5f, 1.0f, 1.0f);
            m(l->FMarginB, 0.5f, 0.5f, 1.0f, 1.0f);
            // The same halving on A5, 21.0 cm along its long side, gives 10.5 cm.
            l->FOffsetX_cm = TPageSizeEnumHelper::PageSize_to_HeightCm(TPrinterPageSizeEnum::pps_A5) / 2;
            l->FImageBand.BandHeight_cm = 3.0f;
            break;
        // The mode that prints nothing gets only the common fields set above; margins, band and
        // divider keep the type's initial values.
        default: break;
    }
    return l;
}

// Destroys the layouts, so pointers obtained earlier from FindLayout or GetLayouts must not be
// used afterwards. The mode left behind is "do not print", which is also what an empty text reads
// as.
void TStampaRicevutaCome_Cfg::Clear() {
    FLastWriteDTUTC = 0;
    FPrintAs = TStampaRicevutaComeEnum::src_NonStampare;
    FLayouts.clear();
}

// The pointer is borrowed and the configuration keeps ownership. It allows changes to the layout
// even though the method is const. Null means that the mode has no layout.
TCfgPrint_PageLayout* TStampaRicevutaCome_Cfg::FindLayout(TStampaRicevutaComeEnum a_mode) const {
    for (const auto& l : FLayouts)
        if (l->FQuale == a_mode) return l.get();
    return nullptr;
}

// The list is a new one, in the order in which the layouts were added, but its elements still
// belong to the configuration.
QList<TCfgPrint_PageLayout*> TStampaRicevutaCome_Cfg::GetLayouts() const {
    QList<TCfgPrint_PageLayout*> r;
    for (const auto& l : FLayouts) r.append(l.get());
    return r;
}

// Takes ownership; null is ignored. A second layout for a mode throws, because FindLayout returns
// the first match and the other could never be reached. When this happens while reading JSON,
// String_in_Obj catches it and refuses the whole text.
void TStampaRicevutaCome_Cfg::AddLayout(std::unique_ptr<TCfgPrint_PageLayout> a_layout) {
    if (!a_layout) return;
    if (FindLayout(a_layout->FQuale))
        throw Exception(Format(u"[PrintReceiptCfg] Layout %d already exists."_s, {int(a_layout->FQuale)}));
    FLayouts.push_back(std::move(a_layout));
}

// ---- JSON

namespace StampaRicevuta_Cfg_Unit_detail {

using M = TStampaRicevutaComeEnum;

const QString kCosa = u"La configurazione di stampa della ricevuta"_s;

// Accepts the JSON value true or a number equal to 1. A missing key, or a number such as 0 or 2,
// gives false and is not reported as out of bounds.
bool Flag(const TJSONObject* o, const QString& k) {
    const TJSONValue* v = o ? o->GetValue(k) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    if (!v->IsNumber()) return false;
    bool ok = false;
    const double d = v->Value().toDouble(&ok);
    return ok && d == 1.0;
}

// The sheet of the mode as its screens measure the margins, and the page of one copy; a layout
// that prints nothing (mode 0) is held to the largest sheet.
QSizeF Foglio(M a_mode) {
    // QSizeF counts as empty when either side is 0 or less. The substitute is a square with the
    // long side of A4, so it bounds widths and heights whichever way the sheet is turned.
    const QSizeF s = TMargini_Ricevuta_ViewModelHelper::Foglio_Cm(a_mode);
    return s.isEmpty() ? QSizeF(29.7, 29.7) : s;
}
// Used for the height of the header band, which must fit in one copy; the margins are held to the
// whole sheet from Foglio instead.
QSizeF Copia(M a_mode) {
    const QSizeF s = TMargini_Ricevuta_ViewModelHelper::Copia_Cm(a_mode);
    return s.isEmpty() ? QSizeF(29.7, 29.7) : s;
}

// Left and right are held to the width of the sheet, top and bottom to its height. The preset in
// a_ripiego replaces single refused values; when the whole object is missing the margins stay as
// Clear leaves them.
void ReadMargin(const TJSONObject* o, TGrigliaArredi_Stampa_Margin& m, const TGrigliaArredi_Stampa_Margin& a_ripiego, const QSizeF& a_foglio,
                TJSONNumeriNeiLimiti& n) {
    m.Clear();
    if (!o) return;
    const float w = float(a_foglio.width()), h = float(a_foglio.height());
    m.MarginLeft_cm = n.Single(o, u"margin_left_cm"_s, 0, w, a_ripiego.MarginLeft_cm);
    m.MarginRight_cm = n.Single(o, u"margin_right_cm"_s, 0, w, a_ripiego.MarginRight_cm);
    m.MarginTop_cm = n.Single(o, u"margin_top_cm"_s, 0, h, a_ripiego.MarginTop_cm);
    m.MarginBottom_cm = n.Single(o, u"margin_bottom_cm"_s, 0, h, a_ripiego.MarginBottom_cm);
}

// One layout, or null for a mode that does not exist (the layout is left out).
std::unique_ptr<TCfgPrint_PageLayout> ReadLayout(const TJSONObject* lo, TJSONNumeriNeiLimiti& n) {
    using R = TQBX_Json_ReaderBase;
    using L = TStampaRicevuta_Cfg_Limiti;
    // The fallback -1 lies outside the accepted range, so a mode that does not exist can be told
    // from 0, which is a valid mode and is kept.
    const int64_t mode = n.Intero(lo, u"mode"_s, 0, int64_t(M::src_DueCopie_A6portrait_In_A5landscape), -1);
    if (mode < 0) return nullptr;
    auto l = std::make_unique<TCfgPrint_PageLayout>();
    // The mode has to be known before the other fields are read, since the preset, the sheet and
    // the divider's bounds all depend on it. The cast is sound because the range was checked just
    // above.
    l->FQuale = M(mode);
    // A value outside the screens' bounds takes the value of the mode's preset.
    const std::unique_ptr<TCfgPrint_PageLayout> d = TCfgPrint_PageLayout_Factory::CreateDefault(l->FQuale);
    const QSizeF foglio = Foglio(l->FQuale), copia = Copia(l->FQuale);
    l->FDeviceName = R::ReadString(lo, u"device_name"_s);
    // The last enumerator is the upper bound: an orientation added after it would be refused here
    // and replaced by the preset until this bound moves too.
    l->FPrinterOrientation = TCfgPrint_PrinterOrientationEnum(
        n.Intero(lo, u"printer_orientation"_s, 0, int64_t(TCfgPrint_PrinterOrientationEnum::cp_po_Landscape), int64_t(d->FPrinterOrientation)));
    l->FShowPrintDialog = Flag(lo, u"alwaysShowPrintDialog"_s);
    l->FUseColors = Flag(lo, u"colors"_s);
    l->FHeader_FontSize = n.Single(lo, u"header_font_size"_s, L::kTitoloFont_Min, L::kTitoloFont_Max, d->FHeader_FontSize, true);
    // A content size outside them opens on its screen as 10: the same here.
    l->FContent_FontSize = n.Single(lo, u"content_font_size"_s, L::kTestoFont_Min, L::kTestoFont_Max, L::kTestoFont_SeFuori, true);
    l->FStampaPiuPagine = Flag(lo, u"printTwoOrMorePages"_s);
    ReadMargin(R::GetObject(lo, u"copy_a_margins"_s), l->FMarginA, d->FMarginA, foglio, n);
    // The divider of two copies lies in the middle half of the sheet; one copy does not use it.
    const TPrinterMargins_GetOffsetXMinMax_Result om = TMargini_Ricevuta_ViewModelHelper::GetOffsetXMinMax(l->FQuale);
    const bool dueCopie = TStampaRicevutaComeEnum_Helper::GetNumberOfCopiesPerPage(l->FQuale) == 2;
    // For one copy the number has no effect on the page but is still held between 0 and the width
    // of the sheet.
    l->FOffsetX_cm = n.Single(lo, u"copy_b_offset_x_cm"_s, dueCopie ? om.OffsetX_Min : 0, dueCopie ? om.OffsetX_Max : float(foglio.width()),
                              d->FOffsetX_cm);
    ReadMargin(R::GetObject(lo, u"copy_b_margins"_s), l->FMarginB, d->FMarginB, foglio, n);
    // Without this object the band keeps the type's initial values; the preset's band is consulted
    // only for numbers refused inside it.
    if (const TJSONObject* h = R::GetObject(lo, u"header"_s)) {
        const float w = float(foglio.width()), hh = float(foglio.height());
        l->FImageBand.ImagePathAndFileName = R::ReadString(h, u"image_name"_s);
        l->FImageBand.BandHeight_cm = n.Single(h, u"band_height_cm"_s, 0, float(copia.height()), d->FImageBand.BandHeight_cm);
        l->FImageBand.MarginLeft_cm = n.Single(h, u"margin_left_cm"_s, 0, w, d->FImageBand.MarginLeft_cm);
        l->FImageBand.MarginRight_cm = n.Single(h, u"margin_right_cm"_s, 0, w, d->FImageBand.MarginRight_cm);
        l->FImageBand.MarginTop_cm = n.Single(h, u"margin_top_cm"_s, 0, hh, d->FImageBand.MarginTop_cm);
        l->FImageBand.MarginBottom_cm = n.Single(h, u"margin_bottom_cm"_s, 0, hh, d->FImageBand.MarginBottom_cm);
    }
    l->FIntestazioneDelDocumento = R::ReadString(lo, u"documentName"_s);
    l->FIntestazioneDelDocumento_Pagamenti = R::ReadString(lo, u"documentName_payments"_s);
    return l;
}

// The shortest text that reads back as the same single (14.85, not 14.850000381469727); a value
// that JSON cannot hold is refused, never written as null.
std::unique_ptr<TJSONValue> Single(float a_value) {
    // JSON has no form for infinity or NaN. The exception leaves Obj_to_String without a text, and
    // SaveToFile then does not touch the file.
    if (!std::isfinite(a_value)) throw EConvertError(u"un numero non è finito"_s);
    char buf[64];
    // Without a format argument to_chars picks the shortest form that restores the float, always
    // with a point whatever the locale. It writes no terminating zero, so the length comes from
    // r.ptr. The 64 characters are more than a float in that form can need.
    const auto r = std::to_chars(buf, buf + sizeof buf, a_value);
    return TJSONNumber::FromText(QString::fromLatin1(buf, int(r.ptr - buf)));
}

// The keys must stay equal to those in ReadMargin: the check in Obj_to_String reports numbers out
// of bounds, not a margin read under another name.
std::unique_ptr<TJSONObject> WriteMargin(const TGrigliaArredi_Stampa_Margin& m) {
    auto o = std::make_unique<TJSONObject>();
    o->AddPair(u"margin_left_cm"_s, Single(m.MarginLeft_cm));
    o->AddPair(u"margin_right_cm"_s, Single(m.MarginRight_cm));
    o->AddPair(u"margin_top_cm"_s, Single(m.MarginTop_cm));
    o->AddPair(u"margin_bottom_cm"_s, Single(m.MarginBottom_cm));
    return o;
}

// Created at the first call and shared by the whole unit; the language makes that first creation
// safe between threads.
TLogFileBase& Log() {
    static TLogFileBase log(QString(), u"StampaRicevuta"_s);
    return log;
}

// Shown where the configuration is used (its screens, the wizard, the print): a damage that stays
// in the file once in the run, a file replaced every time.
void Dichiara(const TFileDanneggiato_Copia& a_copia, const QString& a_testo, bool a_sostituito = false) {
    // The log line is written at every call, also when the message is not shown again.
    Log().WriteLn(a_testo);
    TFileDanneggiato::Dichiara(u"printReceiptCfg"_s, a_copia, a_testo, a_sostituito);
}

}  // namespace StampaRicevuta_Cfg_Unit_detail

using namespace StampaRicevuta_Cfg_Unit_detail;

// True means that a_cfg can be used, but a_fuoriLimiti may still name values that were replaced,
// so a caller that wants the file whole must look at both. On false a_cfg may be partly filled and
// must be discarded. A null a_cfg gives false with no reason.
bool TStampaRicevuta_Cfg_JSONReader::String_in_Obj(const QString& a_text, IPrintReceiptOptionsAndLayouts* a_cfg,
                                                   QString* a_errore, QString* a_fuoriLimiti) {
    if (a_errore) a_errore->clear();
    if (a_fuoriLimiti) a_fuoriLimiti->clear();
    if (!a_cfg) return false;
    // Cleared before parsing, so nothing from an earlier use survives, neither with an empty text
    // nor with a failed one.
    a_cfg->Clear();
    if (a_text.isEmpty()) return true;
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (!jv) {
        if (a_errore) *a_errore = u"il testo non è JSON valido: il file potrebbe essere troncato"_s;
        return false;
    }
    try {
        const TJSONObject* root = jv->AsObject();
        if (!root) throw Exception(u"il testo non è un oggetto JSON"_s);
        // The settings may lie under this key, as the writer puts them, or directly in the root
        // object.
        const TJSONObject* o = TQBX_Json_ReaderBase::GetObject(root, u"printReceiptCfg"_s);
        if (!o) o = root;
        // One collector serves the whole text, so Motivo covers the print mode and all the layouts
        // together.
        TJSONNumeriNeiLimiti n;
        a_cfg->SetLastWriteDTUTC(TQBX_Json_ReaderBase::ReadDateTime(o, u"lastWriteDateTime"_s, true));
        // A mode that does not exist prints as the file written first: one A4 copy.
        a_cfg->SetPrintAs(M(n.Intero(o, u"printAs"_s, 0, int64_t(M::src_DueCopie_A6portrait_In_A5landscape), int64_t(M::src_UnaCopia_A4portrait))));
        if (const TJSONArray* a = TQBX_Json_ReaderBase::GetArray(o, u"layouts"_s)) {
            for (int i = 0; i < a->Count(); ++i) {
                const TJSONObject* lo = a->Items(i) ? a->Items(i)->AsObject() : nullptr;
                // An element that is not an object is passed over without failing the text. A
                // layout with a repeated mode does fail it, through the exception of AddLayout.
                if (!lo) continue;
                if (auto l = ReadLayout(lo, n)) a_cfg->AddLayout(std::move(l));
            }
        }
        if (a_fuoriLimiti) *a_fuoriLimiti = n.Motivo();
        return true;
    } catch (const std::exception& e) {
        if (a_errore) *a_errore = Format(u"[PrintReceiptCfg Deserializer] %s"_s, {ExceptionMessageText(e)});
        return false;
    }
}

// Null means that the text does not read; the reason and the replaced values are not passed on. An
// empty text gives a configuration that prints nothing, not null.
std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    auto cfg = std::make_shared<TStampaRicevutaCome_Cfg>();
    if (!String_in_Obj(a_text, cfg.get())) return nullptr;
    return cfg;
}

// An empty string is the sign of failure: no configuration, a number that is not finite, or a text
// that does not survive its own reader.
QString TStampaRicevuta_Cfg_JSONWriter::Obj_to_String(const IPrintReceiptOptionsAndLayouts* a_cfg) {
    if (!a_cfg) return QString();
    try {
        TQBX_JsonWriterBase w;
        TJSONObject root;
        auto o = std::make_unique<TJSONObject>();
        w.AddDateTime(o.get(), u"lastWriteDateTime"_s, a_cfg->GetLastWriteDTUTC());
        // Modes and orientations are stored as the numeric values of their enums, so renumbering
        // the enumerators would change the meaning of files already written.
        w.AddInteger(o.get(), u"printAs"_s, int32_t(a_cfg->GetPrintAs()));
        auto arr = std::make_unique<TJSONArray>();
        for (const TCfgPrint_PageLayout* l : a_cfg->GetLayouts()) {
            auto lo = std::make_unique<TJSONObject>();
            w.AddInteger(lo.get(), u"mode"_s, int32_t(l->FQuale));
            w.AddString(lo.get(), u"device_name"_s, l->FDeviceName);
            w.AddInteger(lo.get(), u"printer_orientation"_s, int32_t(l->FPrinterOrientation));
            w.AddBoolean(lo.get(), u"alwaysShowPrintDialog"_s, l->FShowPrintDialog);
            w.AddBoolean(lo.get(), u"colors"_s, l->FUseColors);
            lo->AddPair(u"header_font_size"_s, Single(l->FHeader_FontSize));
            lo->AddPair(u"content_font_size"_s, Single(l->FContent_FontSize));
            w.AddBoolean(lo.get(), u"printTwoOrMorePages"_s, l->FStampaPiuPagine);
            lo->AddPair(u"copy_a_margins"_s, WriteMargin(l->FMarginA));
            lo->AddPair(u"copy_b_offset_x_cm"_s, Single(l->FOffsetX_cm));
            lo->AddPair(u"copy_b_margins"_s, WriteMargin(l->FMarginB));
            auto h = std::make_unique<TJSONObject>();
            w.AddString(h.get(), u"image_name"_s, l->FImageBand.ImagePathAndFileName);
            h->AddPair(u"band_height_cm"_s, Single(l->FImageBand.BandHeight_cm));
            h->AddPair(u"margin_left_cm"_s, Single(l->FImageBand.MarginLeft_cm));
            h->AddPair(u"margin_right_cm"_s, Single(l->FImageBand.MarginRight_cm));
            h->AddPair(u"margin_top_cm"_s, Single(l->FImageBand.MarginTop_cm));
            h->AddPair(u"margin_bottom_cm"_s, Single(l->FImageBand.MarginBottom_cm));
            lo->AddPair(u"header"_s, std::move(h));
            w.AddString(lo.get(), u"documentName"_s, l->FIntestazioneDelDocumento);
            w.AddString(lo.get(), u"documentName_payments"_s, l->FIntestazioneDelDocumento_Pagamenti);
            arr->Add(std::move(lo));
        }
        o->AddPair(u"layouts"_s, std::move(arr));
        root.AddPair(u"printReceiptCfg"_s, std::move(o));
        const QString text = root.ToJSON();
        // Never a text that its own reader would refuse or read otherwise.
        TStampaRicevutaCome_Cfg back;
        QString fuori;
        // Example: a band 40 cm high in the layout with two A6 copies exceeds the height of a
        // copy. The reader would put the preset's 3.0 in its place and name it in fuori, so the
        // text is withheld rather than saved with a value that changes at the next load.
        if (!TStampaRicevuta_Cfg_JSONReader::String_in_Obj(text, &back, nullptr, &fuori) || !fuori.isEmpty()) return QString();
        return text;
    } catch (const std::exception&) {
        return QString();
    }
}

// ---- file

QString TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaRicevutaCfg_JSON);
}

bool TStampaRicevuta_Cfg_LocalFileHelper::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_StampaRicevutaCfg_JSON); }

// The result says whether there was a file to delete; the outcome of the deletion itself is not
// part of it.
bool TStampaRicevuta_Cfg_LocalFileHelper::DeleteFile() {
    const bool existed = FileExists();
    if (existed) (void)TAppFileHelper::Delete(TAppFileEnum::af_StampaRicevutaCfg_JSON, false);
    return existed;
}

namespace StampaRicevuta_Cfg_Unit_detail {

// The file's configuration, null when it is missing or does not read; a_danno why a file that
// exists does not read whole, a_vuoto for an empty one (read, as an empty text is, as "do not
// print").
std::shared_ptr<IPrintReceiptOptionsAndLayouts> Carica(bool& a_exists, QString& a_danno, bool& a_vuoto) {
    a_danno.clear();
    a_vuoto = false;
    // Three outcomes follow. Null with a_exists false: no file. Null with a_exists true: a file
    // that does not read, with the reason in a_danno. A configuration: usable, and whole only if
    // a_danno is empty.
    a_exists = TStampaRicevuta_Cfg_LocalFileHelper::FileExists();
    if (!a_exists) return nullptr;
    QString text, fuori;
    auto cfg = std::make_shared<TStampaRicevutaCome_Cfg>();
    if (!TFileDanneggiato::LeggiTesto(TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName(), text, a_danno)) return nullptr;
    // Here the read succeeded and still left a reason, which is the empty file. It must return
    // before the parser runs, because String_in_Obj clears the string it gets for errors and the
    // reason would be lost.
    if (!a_danno.isEmpty()) {
        a_vuoto = true;
        return cfg;
    }
    if (!TStampaRicevuta_Cfg_JSONReader::String_in_Obj(text, cfg.get(), &a_danno, &fuori)) return nullptr;
    // Replaced values count as damage too, but the configuration is still returned, so callers can
    // go on with the presets in their place.
    a_danno = fuori;
    return cfg;
}

}  // namespace StampaRicevuta_Cfg_Unit_detail

// Only reads: it neither replaces a damaged file nor tells the user, unlike
// LoadFromFile_or_Default. An empty file comes back as a configuration together with a reason in
// a_danno.
std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists, QString* a_danno) {
    QString danno;
    bool vuoto = false;
    auto cfg = Carica(a_exists, danno, vuoto);
    if (a_danno) *a_danno = danno;
    return cfg;
}

// Null asks for the file to be removed, and the result is then that of DeleteFile. Otherwise true
// means that the new text is on disk.
bool TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(IPrintReceiptOptionsAndLayouts* a_cfg) {
    if (!a_cfg) return DeleteFile();
    // The time is set on the caller's own object before any check, so it changes even when the
    // save then fails.
    a_cfg->SetLastWriteDTUTC(TClock::NowUTC());
    const QString text = TStampaRicevuta_Cfg_JSONWriter::Obj_to_String(a_cfg);
    // An empty text would read back as damage; a value the reader refuses is not written.
    if (text.isEmpty()) {
        Log().WriteLn(u"La configurazione di stampa della ricevuta non è stata salvata: un valore non è tra quelli ammessi."_s);
        return false;
    }
    const QString path = FilePathAndName();
    bool exists = false;
    QString danno;
    (void)LoadFromFile(exists, &danno);
    // Only a file that exists and does not read whole is copied first; a sound one is overwritten
    // directly. CopiaDiRiserva_Conserva answers with the reason it failed, empty when the copy was
    // made, and without a copy the save stops so that the damaged content is not lost.
    if (exists && !danno.isEmpty()) {
        const QString perche = CopiaDiRiserva_Conserva(path);
        if (!perche.isEmpty()) {
            Log().WriteLn(Format(u"La configurazione di stampa della ricevuta non è stata salvata: \"%s\" non si legge. %s"_s,
                                 {path, CopiaDiRiserva_Frase(path, perche)}));
            return false;
        }
    }
    try {
        // A failed write arrives as an exception, which becomes a log line and false below.
        TQBX_JsonRWBase::WriteFile_Atomically(path, text.toUtf8(), true);
        return true;
    } catch (const std::exception& e) {
        const QString msg = Format(u"La configurazione di stampa della ricevuta non è stata salvata: %s"_s, {ExceptionMessageText(e)});
        qWarning().noquote() << msg;
        Log().WriteLn(msg);
        return false;
    }
}

namespace StampaRicevuta_Cfg_Unit_detail {

// A missing file becomes the defaults (mode 1); one that does not read at all too, once it is
// kept as ".bak". What was told, for a damaged file; empty otherwise.
QString SostituisciSeIlleggibile() {
    bool exists = false, vuoto = false;
    QString danno;
    // An empty file, or one with replaced values, also returns a configuration and so is left
    // alone here. Only a missing file and one that does not read go on.
    if (Carica(exists, danno, vuoto)) return QString();
    TFileDanneggiato_Copia copia;
    if (exists) {
        copia = TFileDanneggiato::Conserva(kCosa, TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName(), danno);
        // Without a copy the file is not overwritten. The next load gives null again, and
        // LoadFromFile_or_Default then falls back on CreateDefault.
        if (!copia.Conservato) {
            const QString testo = copia.Testo + u" Il file non viene modificato e la ricevuta si stampa con la configurazione predefinita."_s;
            Dichiara(copia, testo);
            return testo;
        }
    }
    TStampaRicevutaCome_Cfg cfg;
    cfg.SetPrintAs(M::src_UnaCopia_A4portrait);
    cfg.AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(M::src_UnaCopia_A4portrait));
    const bool scritto = TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(&cfg);
    // For a missing file the defaults are written without a message; if that write fails,
    // SaveToFile has already logged it.
    if (!exists) return QString();
    const QString testo =
        copia.Testo + (scritto ? u" Al suo posto è stata scritta la configurazione predefinita (una copia in un foglio A4)."_s
                               : u" La ricevuta si stampa con la configurazione predefinita, che non è stato possibile scrivere al suo posto."_s);
    Dichiara(copia, testo, scritto);
    return testo;
}

// The configuration of the file after a damaged one was replaced (a_detto: what that step told);
// a_daDire what to tell of a file that reads but not whole, kept as ".bak" first.
std::shared_ptr<IPrintReceiptOptionsAndLayouts> CaricaPerUso(TFileDanneggiato_Copia& a_copia, QString& a_daDire, QString& a_detto) {
    a_daDire.clear();
    // Must come before the load below, which then finds the defaults just written. The result can
    // still be null when the replacement did not succeed.
    a_detto = SostituisciSeIlleggibile();
    bool exists = false, vuoto = false;
    QString danno;
    auto cfg = Carica(exists, danno, vuoto);
    // a_copia is filled only here, together with a_daDire, so callers use it only when that text
    // is not empty.
    if (cfg && !danno.isEmpty()) {
        a_copia = TFileDanneggiato::Conserva(kCosa, TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName(), danno);
        a_daDire = a_copia.Testo +
                   (vuoto ? u" La ricevuta non si stampa finché non si sceglie il formato predefinito nella configurazione di stampa della "
                            u"ricevuta."_s
                          : u" Al posto dei valori non ammessi si usano quelli predefiniti."_s);
    }
    return cfg;
}

}  // namespace StampaRicevuta_Cfg_Unit_detail

// The text can be dropped because a damaged file has already been announced inside.
void TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists() { (void)SostituisciSeIlleggibile(); }

// The fallback in memory, used when no configuration can be loaded even after the replacement
// step. It is two A6 copies on A5, whereas the file written by SostituisciSeIlleggibile holds one
// A4 copy.
std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_Factory::CreateDefault() {
    auto cfg = std::make_shared<TStampaRicevutaCome_Cfg>();
    cfg->SetPrintAs(M::src_DueCopie_A6portrait_In_A5landscape);
    cfg->AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(M::src_DueCopie_A6portrait_In_A5landscape));
    return cfg;
}

// Never returns null. It announces only daDire: the text in detto was already announced by the
// replacement step and would be told twice.
std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default() {
    TFileDanneggiato_Copia copia;
    QString daDire, detto;
    std::shared_ptr<IPrintReceiptOptionsAndLayouts> cfg = CaricaPerUso(copia, daDire, detto);
    if (!daDire.isEmpty()) Dichiara(copia, daDire);
    return cfg ? cfg : CreateDefault();
}

// Although it is a question, it can write the default file, since it loads through CaricaPerUso.
// On false a_motivo may be empty, for instance when the file is sound and its mode is "do not
// print".
bool TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare(QString* a_motivo) {
    if (a_motivo) a_motivo->clear();
    try {
        TFileDanneggiato_Copia copia;
        QString daDire, detto;
        const auto cfg = CaricaPerUso(copia, daDire, detto);
        // Both a configuration and a printing mode are needed. If the answer is no, daDire comes
        // first because it describes the file as just loaded, and detto serves when there is
        // nothing else to say. With a null a_motivo the text goes to Dichiara instead.
        const bool puoi = cfg && cfg->GetPrintAs() != M::src_NonStampare;
        // When that is why nothing prints, the wizard gives the reason with its own answer.
        if (!puoi && a_motivo)
            *a_motivo = daDire.isEmpty() ? detto : daDire;
        else if (!daDire.isEmpty())
            Dichiara(copia, daDire);
        return puoi;
    } catch (...) {
        // Any failure counts as "cannot print", so no exception reaches the caller.
        return false;
    }
}
