#include "Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"
#include "DateTimeCore_Unit.h"

#include <QDebug>
#include <QFile>
#include <QtGlobal>
#include <charconv>

#include "Date_Utilita_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "QBX_JSON_Helper_Unit.h"
#include "QBX_Log_Unit.h"
#include "TAppFileHelper_Unit.h"
#include "Traduci_Unit.h"

using namespace Qt::StringLiterals;

int32_t TStampaRicevutaComeEnum_Helper::GetNumberOfCopiesPerPage(TStampaRicevutaComeEnum a_mode) {
    switch (a_mode) {
        case TStampaRicevutaComeEnum::src_UnaCopia_A4portrait: return 1;
        case TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape:
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape: return 2;
        default: return 0;
    }
}

TPrinterPageSize TStampaRicevutaComeEnum_Helper::PrintAs_to_PaperSizeEnum(TStampaRicevutaComeEnum a_mode) {
    switch (a_mode) {
        case TStampaRicevutaComeEnum::src_NonStampare: return TPrinterPageSize::pps_NotSpecified;
        case TStampaRicevutaComeEnum::src_UnaCopia_A4portrait:
        case TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape: return TPrinterPageSize::pps_A4;
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape: return TPrinterPageSize::pps_A5;
    }
    throw Exception(Format(u"[PrintReceiptAs_to_PaperSizeEnum] Not implemented. PrintReceiptAs: %d."_s, {int(a_mode)}));
}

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

void TCfgPrint_PageLayout::Clear() {
    const TStampaRicevutaComeEnum quale = FQuale;
    *this = TCfgPrint_PageLayout();
    FQuale = quale;
}

void TCfgPrint_PageLayout::CopyFrom(const TCfgPrint_PageLayout* a_other) {
    if (a_other && a_other != this) *this = *a_other;
}

std::unique_ptr<TCfgPrint_PageLayout> TCfgPrint_PageLayout::DeepClone() const {
    auto l = std::make_unique<TCfgPrint_PageLayout>();
    l->CopyFrom(this);
    return l;
}

std::unique_ptr<TCfgPrint_PageLayout> TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum a_mode) {
    auto l = std::make_unique<TCfgPrint_PageLayout>();
    l->FQuale = a_mode;
    l->FShowPrintDialog = true;
    l->FIntestazioneDelDocumento = u"Ricevuta"_s;
    l->FIntestazioneDelDocumento_Pagamenti = u"Ricevuta"_s;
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
            l->FOffsetX_cm = TPageSizeEnumHelper::PageSize_to_HeightCm(TPrinterPageSizeEnum::pps_A4) / 2;
            l->FImageBand.BandHeight_cm = 3.5f;
            break;
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape:
            m(l->FMarginA, 0.5f, 0.5f, 1.0f, 1.0f);
            m(l->FMarginB, 0.5f, 0.5f, 1.0f, 1.0f);
            l->FOffsetX_cm = TPageSizeEnumHelper::PageSize_to_HeightCm(TPrinterPageSizeEnum::pps_A5) / 2;
            l->FImageBand.BandHeight_cm = 3.0f;
            break;
        default: break;
    }
    return l;
}

void TStampaRicevutaCome_Cfg::Clear() {
    FLastWriteDTUTC = 0;
    FPrintAs = TStampaRicevutaComeEnum::src_NonStampare;
    FLayouts.clear();
}

TCfgPrint_PageLayout* TStampaRicevutaCome_Cfg::FindLayout(TStampaRicevutaComeEnum a_mode) const {
    for (const auto& l : FLayouts)
        if (l->FQuale == a_mode) return l.get();
    return nullptr;
}

QList<TCfgPrint_PageLayout*> TStampaRicevutaCome_Cfg::GetLayouts() const {
    QList<TCfgPrint_PageLayout*> r;
    for (const auto& l : FLayouts) r.append(l.get());
    return r;
}

void TStampaRicevutaCome_Cfg::AddLayout(std::unique_ptr<TCfgPrint_PageLayout> a_layout) {
    if (!a_layout) return;
    if (FindLayout(a_layout->FQuale))
        throw Exception(Format(u"[PrintReceiptCfg] Layout %d already exists."_s, {int(a_layout->FQuale)}));
    FLayouts.push_back(std::move(a_layout));
}

// ---- JSON

namespace StampaRicevuta_Cfg_Unit_detail {

bool Flag(const TJSONObject* o, const QString& k) {
    const TJSONValue* v = o ? o->GetValue(k) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    if (!v->IsNumber()) return false;
    bool ok = false;
    const double d = v->Value().toDouble(&ok);
    return ok && d == 1.0;
}

void ReadMargin(const TJSONObject* o, TGrigliaArredi_Stampa_Margin& m) {
    m.Clear();
    if (!o) return;
    m.MarginLeft_cm = TQBX_Json_ReaderBase::ReadSingle(o, u"margin_left_cm"_s);
    m.MarginRight_cm = TQBX_Json_ReaderBase::ReadSingle(o, u"margin_right_cm"_s);
    m.MarginTop_cm = TQBX_Json_ReaderBase::ReadSingle(o, u"margin_top_cm"_s);
    m.MarginBottom_cm = TQBX_Json_ReaderBase::ReadSingle(o, u"margin_bottom_cm"_s);
}

// The shortest text that reads back as the same single (14.85, not 14.850000381469727).
std::unique_ptr<TJSONValue> Single(float a_value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a_value);
    return TJSONNumber::FromText(QString::fromLatin1(buf, int(r.ptr - buf)));
}

std::unique_ptr<TJSONObject> WriteMargin(const TGrigliaArredi_Stampa_Margin& m) {
    auto o = std::make_unique<TJSONObject>();
    o->AddPair(u"margin_left_cm"_s, Single(m.MarginLeft_cm));
    o->AddPair(u"margin_right_cm"_s, Single(m.MarginRight_cm));
    o->AddPair(u"margin_top_cm"_s, Single(m.MarginTop_cm));
    o->AddPair(u"margin_bottom_cm"_s, Single(m.MarginBottom_cm));
    return o;
}

TLogFileBase& Log() {
    static TLogFileBase log(QString(), u"StampaRicevuta"_s);
    return log;
}

}  // namespace StampaRicevuta_Cfg_Unit_detail

using namespace StampaRicevuta_Cfg_Unit_detail;

bool TStampaRicevuta_Cfg_JSONReader::String_in_Obj(const QString& a_text, IPrintReceiptOptionsAndLayouts* a_cfg,
                                                   QString* a_errore) {
    if (!a_cfg) return false;
    a_cfg->Clear();
    if (a_text.isEmpty()) return true;
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (!jv) {
        if (a_errore) *a_errore = u"il testo non è JSON valido"_s;
        return false;
    }
    try {
        const TJSONObject* root = jv->AsObject();
        if (!root) throw Exception(u"il testo non è un oggetto JSON"_s);
        const TJSONObject* o = TQBX_Json_ReaderBase::GetObject(root, u"printReceiptCfg"_s);
        if (!o) o = root;
        a_cfg->SetLastWriteDTUTC(TQBX_Json_ReaderBase::ReadDateTime(o, u"lastWriteDateTime"_s, true));
        a_cfg->SetPrintAs(TStampaRicevutaComeEnum(TQBX_Json_ReaderBase::ReadInt64(o, u"printAs"_s)));
        if (const TJSONArray* a = TQBX_Json_ReaderBase::GetArray(o, u"layouts"_s)) {
            for (int i = 0; i < a->Count(); ++i) {
                const TJSONObject* lo = a->Items(i) ? a->Items(i)->AsObject() : nullptr;
                if (!lo) continue;
                auto l = std::make_unique<TCfgPrint_PageLayout>();
                l->FQuale = TStampaRicevutaComeEnum(TQBX_Json_ReaderBase::ReadInt64(lo, u"mode"_s));
                l->FDeviceName = TQBX_Json_ReaderBase::ReadString(lo, u"device_name"_s);
                l->FPrinterOrientation =
                    TCfgPrint_PrinterOrientationEnum(TQBX_Json_ReaderBase::ReadInt64(lo, u"printer_orientation"_s));
                l->FShowPrintDialog = Flag(lo, u"alwaysShowPrintDialog"_s);
                l->FUseColors = Flag(lo, u"colors"_s);
                l->FHeader_FontSize = TQBX_Json_ReaderBase::ReadSingle(lo, u"header_font_size"_s);
                l->FContent_FontSize = TQBX_Json_ReaderBase::ReadSingle(lo, u"content_font_size"_s);
                l->FStampaPiuPagine = Flag(lo, u"printTwoOrMorePages"_s);
                ReadMargin(TQBX_Json_ReaderBase::GetObject(lo, u"copy_a_margins"_s), l->FMarginA);
                l->FOffsetX_cm = TQBX_Json_ReaderBase::ReadSingle(lo, u"copy_b_offset_x_cm"_s);
                ReadMargin(TQBX_Json_ReaderBase::GetObject(lo, u"copy_b_margins"_s), l->FMarginB);
                if (const TJSONObject* h = TQBX_Json_ReaderBase::GetObject(lo, u"header"_s)) {
                    l->FImageBand.ImagePathAndFileName = TQBX_Json_ReaderBase::ReadString(h, u"image_name"_s);
                    l->FImageBand.BandHeight_cm = TQBX_Json_ReaderBase::ReadSingle(h, u"band_height_cm"_s);
                    l->FImageBand.MarginLeft_cm = TQBX_Json_ReaderBase::ReadSingle(h, u"margin_left_cm"_s);
                    l->FImageBand.MarginRight_cm = TQBX_Json_ReaderBase::ReadSingle(h, u"margin_right_cm"_s);
                    l->FImageBand.MarginTop_cm = TQBX_Json_ReaderBase::ReadSingle(h, u"margin_top_cm"_s);
                    l->FImageBand.MarginBottom_cm = TQBX_Json_ReaderBase::ReadSingle(h, u"margin_bottom_cm"_s);
                }
                l->FIntestazioneDelDocumento = TQBX_Json_ReaderBase::ReadString(lo, u"documentName"_s);
                l->FIntestazioneDelDocumento_Pagamenti = TQBX_Json_ReaderBase::ReadString(lo, u"documentName_payments"_s);
                a_cfg->AddLayout(std::move(l));
            }
        }
        return true;
    } catch (const std::exception& e) {
        if (a_errore) *a_errore = Format(u"[PrintReceiptCfg Deserializer] %s"_s, {QString::fromUtf8(e.what())});
        return false;
    }
}

std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    auto cfg = std::make_shared<TStampaRicevutaCome_Cfg>();
    if (!String_in_Obj(a_text, cfg.get())) return nullptr;
    return cfg;
}

QString TStampaRicevuta_Cfg_JSONWriter::Obj_to_String(const IPrintReceiptOptionsAndLayouts* a_cfg) {
    if (!a_cfg) return QString();
    try {
        TQBX_JsonWriterBase w;
        TJSONObject root;
        auto o = std::make_unique<TJSONObject>();
        w.AddDateTime(o.get(), u"lastWriteDateTime"_s, a_cfg->GetLastWriteDTUTC());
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
        return root.ToJSON();
    } catch (const std::exception&) {
        return QString();
    }
}

// ---- file

QString TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaRicevutaCfg_JSON);
}

bool TStampaRicevuta_Cfg_LocalFileHelper::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_StampaRicevutaCfg_JSON); }

bool TStampaRicevuta_Cfg_LocalFileHelper::DeleteFile() {
    const bool existed = FileExists();
    if (existed) (void)TAppFileHelper::Delete(TAppFileEnum::af_StampaRicevutaCfg_JSON, false);
    return existed;
}

std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists,
                                                                                                 QString* a_errore) {
    a_exists = FileExists();
    if (!a_exists) return nullptr;
    QString text;
    if (!TAppFileHelper::LoadJSON(TAppFileEnum::af_StampaRicevutaCfg_JSON, text)) {
        if (a_errore) *a_errore = u"il file non si legge"_s;
        return nullptr;
    }
    auto cfg = std::make_shared<TStampaRicevutaCome_Cfg>();
    if (!TStampaRicevuta_Cfg_JSONReader::String_in_Obj(text, cfg.get(), a_errore)) return nullptr;
    return cfg;
}

bool TStampaRicevuta_Cfg_LocalFileHelper::SaveToFile(IPrintReceiptOptionsAndLayouts* a_cfg) {
    if (!a_cfg) return DeleteFile();
    a_cfg->SetLastWriteDTUTC(TClock::NowUTC());
    const QString text = TStampaRicevuta_Cfg_JSONWriter::Obj_to_String(a_cfg);
    // An empty text would read back as "do not print": keep the file as it is.
    if (text.isEmpty()) return false;
    try {
        TQBX_JsonRWBase::WriteFile_Atomically(FilePathAndName(), text.toUtf8(), true);
        return true;
    } catch (const std::exception& e) {
        const QString msg = Format(u"La configurazione di stampa della ricevuta non è stata salvata: %s"_s, {QString::fromUtf8(e.what())});
        qWarning().noquote() << msg;
        Log().WriteLn(msg);
        return false;
    }
}

void TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists() {
    bool exists = false;
    QString why;
    if (LoadFromFile(exists, &why)) return;
    if (exists) {
        const QString path = FilePathAndName();
        const QString bak = path + u".bak"_s;
        QFile::remove(bak);
        const bool kept = QFile::copy(path, bak);
        const QString msg =
            Format(u"La configurazione di stampa della ricevuta \"%s\" non si legge (%s): viene sostituita con quella predefinita. %s"_s,
                   {path, why, kept ? Format(u"Il file è stato conservato come \"%s\"."_s, {bak})
                                    : Format(u"Non è stato possibile conservarne una copia come \"%s\"."_s, {bak})});
        qWarning().noquote() << msg;
        Log().WriteLn(msg);
    }
    TStampaRicevutaCome_Cfg cfg;
    cfg.SetPrintAs(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait);
    cfg.AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum::src_UnaCopia_A4portrait));
    (void)SaveToFile(&cfg);
}

std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_Factory::CreateDefault() {
    auto cfg = std::make_shared<TStampaRicevutaCome_Cfg>();
    cfg->SetPrintAs(TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape);
    cfg->AddLayout(TCfgPrint_PageLayout_Factory::CreateDefault(TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape));
    return cfg;
}

std::shared_ptr<IPrintReceiptOptionsAndLayouts> TStampaRicevuta_Cfg_Factory::LoadFromFile_or_Default() {
    TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists();
    bool exists = false;
    std::shared_ptr<IPrintReceiptOptionsAndLayouts> cfg = TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(exists);
    return cfg ? cfg : CreateDefault();
}

bool TStampaRicevuta_Cfg_Factory::AggiungiPO_PuoiStampare() {
    try {
        TStampaRicevuta_Cfg_LocalFileHelper::SaveDefault_ifNotExists();
        bool exists = false;
        const auto cfg = TStampaRicevuta_Cfg_LocalFileHelper::LoadFromFile(exists);
        return exists && cfg && cfg->GetPrintAs() != TStampaRicevutaComeEnum::src_NonStampare;
    } catch (...) {
        return false;
    }
}
