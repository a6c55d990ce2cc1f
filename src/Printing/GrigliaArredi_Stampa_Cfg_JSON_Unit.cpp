#include "GrigliaArredi_Stampa_Cfg_JSON_Unit.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "DateTimeCore_Unit.h"
#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "QBX_JSON_Helper_Unit.h"
#include "QBX_Log_Unit.h"
#include "TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail {

TLogFileBase& Log() {
    static TLogFileBase log(QString(), u"StampaGriglia"_s);
    return log;
}

using R = TQBX_Json_ReaderBase;

bool Flag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    return v->IsNumber() && v->AsNumber()->Text() == u"1"_s;
}

// Any JSON number; 0 when missing.
float Single(const TJSONObject* a_jo, const QString& a_name) { return R::ReadSingle(a_jo, a_name); }

TDateTime DataUTC(const TJSONObject* a_jo, const QString& a_name) {
    try {
        return R::ReadDateTime(a_jo, a_name, true);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail

using namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail;

bool TGrigliaArredi_Stampa_Cfg_JSONReader::String_in_Obj(const QString& a_text, TGrigliaArredi_Stampa_Cfg& a_model) {
    a_model = TGrigliaArredi_Stampa_Cfg();
    if (a_text.trimmed().isEmpty()) return true;
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (!jv || !jv->IsObject()) return false;
    const TJSONObject* root = jv->AsObject();
    TGrigliaArredi_Stampa_Cfg c;
    try {
        c.FLastWriteDTUTC = DataUTC(root, u"lastWriteDateTime"_s);
        if (const TJSONObject* p = root->GetObject(u"printer"_s)) {
            c.FPrinterDeviceName = R::ReadString(p, u"deviceName"_s);
            c.FShowPrintDialog = Flag(p, u"alwaysShowPrintDialog"_s);
        }
        if (const TJSONObject* l = root->GetObject(u"pageLayout"_s)) {
            const int64_t o = R::ReadInt64(l, u"printer_orientation"_s);
            c.FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum(uint8_t(o));
            if (const TJSONObject* m = l->GetObject(u"margins"_s)) {
                c.FMargin.MarginLeft_cm = Single(m, u"margin_left_cm"_s);
                c.FMargin.MarginRight_cm = Single(m, u"margin_right_cm"_s);
                c.FMargin.MarginTop_cm = Single(m, u"margin_top_cm"_s);
                c.FMargin.MarginBottom_cm = Single(m, u"margin_bottom_cm"_s);
            }
        }
        if (const TJSONObject* h = root->GetObject(u"pageHeader"_s)) {
            c.FHeaderVisible = Flag(h, u"visible"_s);
            c.FHeaderMarginCustom = Flag(h, u"margin_custom"_s);
            c.FHeaderMarginTop = R::ReadCurrency(h, u"margin_top_cm"_s);
            c.FHeaderMarginLeft = R::ReadCurrency(h, u"margin_left_cm"_s);
            c.FHeaderFontSize = R::ReadCurrency(h, u"font_size"_s);
            c.FHeaderFontColor = uint32_t(R::ReadUInt64(h, u"font_color"_s));
        }
        if (Flag(root, u"print_page_header"_s)) c.FHeaderVisible = true;
        if (const TJSONObject* f = root->GetObject(u"fixedPages"_s)) {
            c.FFixedPages_Rows = int32_t(R::ReadInt64(f, u"rows"_s));
            c.FFixedPages_Columns = int32_t(R::ReadInt64(f, u"columns"_s));
        }
        c.FUseFixedPages = Flag(root, u"useFixedPages"_s);
        if (const TJSONObject* g = root->GetObject(u"pageContent"_s)) {
            c.FDrawCellBackground = Flag(g, u"draw_cell_background"_s);
            c.FDrawColors = Flag(g, u"draw_cell_colors"_s);
            c.FCellWidth_Cm = Single(g, u"cell_width_cm"_s);
            c.FCellHeight_Cm = Single(g, u"cell_height_cm"_s);
            c.FCell_HDistance_Cm = Single(g, u"cell_space_h_cm"_s);
            c.FCell_VDistance_Cm = Single(g, u"cell_space_v_cm"_s);
        }
        c.FCellContent_FontSize = R::ReadCurrency(root, u"cellContent_FontSize"_s);
    } catch (const std::exception&) {
        return false;
    }
    a_model = c;
    return true;
}

std::optional<TGrigliaArredi_Stampa_Cfg> TGrigliaArredi_Stampa_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    TGrigliaArredi_Stampa_Cfg c;
    if (!String_in_Obj(a_text, c)) return std::nullopt;
    return c;
}

QString TGrigliaArredi_Stampa_Cfg_JSONWriter::Obj_to_String(const TGrigliaArredi_Stampa_Cfg* a_model) {
    if (!a_model) return QString();
    try {
        const TGrigliaArredi_Stampa_Cfg& c = *a_model;
        TQBX_JsonWriterBase w;
        auto root = std::make_unique<TJSONObject>();
        w.AddDateTime(root.get(), u"lastWriteDateTime"_s, c.FLastWriteDTUTC);
        auto p = std::make_unique<TJSONObject>();
        w.AddString(p.get(), u"deviceName"_s, c.FPrinterDeviceName);
        w.AddBoolean(p.get(), u"alwaysShowPrintDialog"_s, c.FShowPrintDialog);
        root->AddPair(u"printer"_s, std::move(p));
        auto l = std::make_unique<TJSONObject>();
        w.AddInteger(l.get(), u"printer_orientation"_s, int32_t(c.FOrientation));
        auto m = std::make_unique<TJSONObject>();
        w.AddSingle(m.get(), u"margin_left_cm"_s, c.FMargin.MarginLeft_cm);
        w.AddSingle(m.get(), u"margin_right_cm"_s, c.FMargin.MarginRight_cm);
        w.AddSingle(m.get(), u"margin_top_cm"_s, c.FMargin.MarginTop_cm);
        w.AddSingle(m.get(), u"margin_bottom_cm"_s, c.FMargin.MarginBottom_cm);
        l->AddPair(u"margins"_s, std::move(m));
        root->AddPair(u"pageLayout"_s, std::move(l));
        auto h = std::make_unique<TJSONObject>();
        w.AddBoolean(h.get(), u"visible"_s, c.FHeaderVisible);
        w.AddBoolean(h.get(), u"margin_custom"_s, c.FHeaderMarginCustom);
        w.AddCurrency(h.get(), u"margin_top_cm"_s, c.FHeaderMarginTop);
        w.AddCurrency(h.get(), u"margin_left_cm"_s, c.FHeaderMarginLeft);
        w.AddCurrency(h.get(), u"font_size"_s, c.FHeaderFontSize);
        w.AddUnsignedAsText(h.get(), u"font_color"_s, c.FHeaderFontColor);
        root->AddPair(u"pageHeader"_s, std::move(h));
        auto f = std::make_unique<TJSONObject>();
        w.AddInteger(f.get(), u"rows"_s, c.FFixedPages_Rows);
        w.AddInteger(f.get(), u"columns"_s, c.FFixedPages_Columns);
        root->AddPair(u"fixedPages"_s, std::move(f));
        w.AddBoolean(root.get(), u"useFixedPages"_s, c.FUseFixedPages);
        auto g = std::make_unique<TJSONObject>();
        w.AddBoolean(g.get(), u"draw_cell_background"_s, c.FDrawCellBackground);
        w.AddBoolean(g.get(), u"draw_cell_colors"_s, c.FDrawColors);
        w.AddSingle(g.get(), u"cell_width_cm"_s, c.FCellWidth_Cm);
        w.AddSingle(g.get(), u"cell_height_cm"_s, c.FCellHeight_Cm);
        w.AddSingle(g.get(), u"cell_space_h_cm"_s, c.FCell_HDistance_Cm);
        w.AddSingle(g.get(), u"cell_space_v_cm"_s, c.FCell_VDistance_Cm);
        root->AddPair(u"pageContent"_s, std::move(g));
        w.AddCurrency(root.get(), u"cellContent_FontSize"_s, c.FCellContent_FontSize);
        return root->ToJSON();
    } catch (const std::exception&) {
        return QString();
    }
}

void CfgFile_ConservaIlleggibile(const QString& a_path, const QString& a_cosa) {
    if (a_path.isEmpty() || !QFileInfo::exists(a_path)) return;
    const QString bak = a_path + u".bak"_s;
    QFile::remove(bak);
    const bool kept = QFile::copy(a_path, bak);
    const QString msg = Format(u"%s \"%s\" non si legge e viene sostituita. %s"_s,
                               {a_cosa, a_path,
                                kept ? Format(u"Il file è stato conservato come \"%s\"."_s, {bak})
                                     : Format(u"Non è stato possibile conservarne una copia come \"%s\"."_s, {bak})});
    qWarning().noquote() << msg;
    Log().WriteLn(msg);
}

QString TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON);
}

bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON); }

bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::DeleteFile() {
    return TAppFileHelper::Delete(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON, false);
}

std::optional<TGrigliaArredi_Stampa_Cfg> TGrigliaArredi_Stampa_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists) {
    a_exists = FileExists();
    if (!a_exists) return std::nullopt;
    QString text;
    if (!TAppFileHelper::LoadJSON(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON, text)) return std::nullopt;
    return TGrigliaArredi_Stampa_Cfg_JSONReader::String_to_Obj(text);
}

bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveToFile(TGrigliaArredi_Stampa_Cfg* a_obj) {
    if (!a_obj) return DeleteFile();
    a_obj->FLastWriteDTUTC = TClock::NowUTC();
    const QString text = TGrigliaArredi_Stampa_Cfg_JSONWriter::Obj_to_String(a_obj);
    // An empty file would read as a cleared configuration that is never repaired.
    if (text.isEmpty()) return false;
    bool exists = false;
    if (!LoadFromFile(exists) && exists) CfgFile_ConservaIlleggibile(FilePathAndName(), u"La configurazione di stampa della griglia arredi"_s);
    QString why;
    if (TAppFileHelper::SaveJSON(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON, text, why, false)) return true;
    const QString msg = Format(u"La configurazione di stampa della griglia arredi non è stata salvata: %s"_s, {why});
    qWarning().noquote() << msg;
    Log().WriteLn(msg);
    return false;
}

bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveDefaults_IfNotExists() {
    bool exists = false;
    if (LoadFromFile(exists)) return false;
    TGrigliaArredi_Stampa_Cfg c = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    return SaveToFile(&c);
}

TGrigliaArredi_Stampa_Cfg TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default() {
    (void)TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveDefaults_IfNotExists();
    bool exists = false;
    if (std::optional<TGrigliaArredi_Stampa_Cfg> c = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::LoadFromFile(exists)) return *c;
    return CreateDefault();
}

bool TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(TGrigliaArredi_Stampa_Cfg& a_cfg) {
    return TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveToFile(&a_cfg);
}
