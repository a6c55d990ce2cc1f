/*
 * Reads, checks and writes the print configuration of the furnishings grid as JSON, and keeps its
 * file usable. The reader separates two kinds of trouble: a text it refuses outright, and single
 * values out of bounds, which it replaces and reports. The writer passes its own text back through
 * that reader before giving it out. The file helper builds on both and sets a damaged file aside
 * before replacing it. Callers that just need a configuration use LoadFromFile_or_Default, which
 * first writes the defaults if needed, then loads, and falls back to defaults in memory.
 */
#include "Printing/GrigliaArredi_Stampa_Cfg_JSON_Unit.h"

#include <QDebug>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/QBX_Log_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail {

const QString kCosa = u"La configurazione di stampa della griglia arredi"_s;

TLogFileBase& Log() {
    static TLogFileBase log(QString(), u"StampaGriglia"_s);
    return log;
}

// Shown where the configuration is used (its screen, the print): a damage that stays in the file
// once in the run, a file replaced every time.
void Dichiara(const TFileDanneggiato_Copia& a_copia, const QString& a_testo, bool a_sostituito = false) {
    Log().WriteLn(a_testo);
    TFileDanneggiato::Dichiara(u"printGridSlotsCfg"_s, a_copia, a_testo, a_sostituito);
}

using R = TQBX_Json_ReaderBase;

// True for a JSON true or for a number whose text is exactly 1. A missing object, a missing name
// or another value counts as false, so a flag never makes the reader refuse the text.
bool Flag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v) return false;
    if (v->IsTrue()) return true;
    return v->IsNumber() && v->AsNumber()->Text() == u"1"_s;
}

// An unreadable date becomes 0 here. Without this catch the exception would reach String_in_Obj
// and cost the whole configuration for the sake of a timestamp.
TDateTime DataUTC(const TJSONObject* a_jo, const QString& a_name) {
    try {
        return R::ReadDateTime(a_jo, a_name, true);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail

using namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail;

bool TGrigliaArredi_Stampa_Cfg_JSONReader::String_in_Obj(const QString& a_text, TGrigliaArredi_Stampa_Cfg& a_model,
                                                         QString* a_fuoriLimiti, QString* a_errore) {
    // The caller's object is reset at once and filled only at the very end from the local c, so
    // after a refusal it holds a cleared configuration and not a half-read one. A blank text is
    // accepted and gives that same cleared configuration.
    a_model = TGrigliaArredi_Stampa_Cfg();
    if (a_fuoriLimiti) a_fuoriLimiti->clear();
    if (a_errore) a_errore->clear();
    if (a_text.trimmed().isEmpty()) return true;
    const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
    if (!jv || !jv->IsObject()) {
        if (a_errore) *a_errore = jv ? u"il contenuto non è un oggetto JSON"_s : u"il testo non è JSON valido: il file potrebbe essere troncato"_s;
        return false;
    }
    const TJSONObject* root = jv->AsObject();
    using L = TGrigliaArredi_Stampa_Cfg_Limiti;
    using O = TGrigliaArredi_Stampa_PrinterOrientationEnum;
    // A value outside the screen's bounds takes the value of a first file.
    const TGrigliaArredi_Stampa_Cfg d = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    TJSONNumeriNeiLimiti n;
    // Starts cleared, not from the defaults in d: a section missing from the JSON keeps the
    // cleared values, while d serves as the replacement for values out of bounds.
    TGrigliaArredi_Stampa_Cfg c;
    try {
        c.FLastWriteDTUTC = DataUTC(root, u"lastWriteDateTime"_s);
        if (const TJSONObject* p = root->GetObject(u"printer"_s)) {
            c.FPrinterDeviceName = R::ReadString(p, u"deviceName"_s);
            c.FShowPrintDialog = Flag(p, u"alwaysShowPrintDialog"_s);
        }
        const TJSONObject* l = root->GetObject(u"pageLayout"_s);
        // The orientation has to be read before the measures because it sets their limits. A left
        // margin of 25 cm is out of bounds on an upright sheet, 21.0 wide, but allowed on a turned
        // one, 29.7 wide.
        if (l) c.FOrientation = O(n.Intero(l, u"printer_orientation"_s, 0, 2, int64_t(d.FOrientation)));
        // The A4 sheet the screen measures against; either way when the printer's orientation is kept.
        const float foglioW = c.FOrientation == O::gas_po_Portrait ? 21.0f : 29.7f;
        const float foglioH = c.FOrientation == O::gas_po_Landscape ? 21.0f : 29.7f;
        if (const TJSONObject* m = l ? l->GetObject(u"margins"_s) : nullptr) {
            c.FMargin.MarginLeft_cm = n.Single(m, u"margin_left_cm"_s, 0, foglioW, d.FMargin.MarginLeft_cm);
            c.FMargin.MarginRight_cm = n.Single(m, u"margin_right_cm"_s, 0, foglioW, d.FMargin.MarginRight_cm);
            c.FMargin.MarginTop_cm = n.Single(m, u"margin_top_cm"_s, 0, foglioH, d.FMargin.MarginTop_cm);
            c.FMargin.MarginBottom_cm = n.Single(m, u"margin_bottom_cm"_s, 0, foglioH, d.FMargin.MarginBottom_cm);
        }
        if (const TJSONObject* h = root->GetObject(u"pageHeader"_s)) {
            c.FHeaderVisible = Flag(h, u"visible"_s);
            c.FHeaderMarginCustom = Flag(h, u"margin_custom"_s);
            c.FHeaderMarginTop = n.Valuta(h, u"margin_top_cm"_s, Currency(), Currency::FromDouble(foglioH), d.FHeaderMarginTop);
            c.FHeaderMarginLeft = n.Valuta(h, u"margin_left_cm"_s, Currency(), Currency::FromDouble(foglioW), d.FHeaderMarginLeft);
            c.FHeaderFontSize = n.Valuta(h, u"font_size"_s, Currency::FromInt64(L::kTitoloFont_Min), Currency::FromInt64(L::kTitoloFont_Max),
                                         d.FHeaderFontSize, true);
            // Read in 64 bits so that a number too large for the colour is noticed and noted. Cast
            // directly to 32 bits, 4294967296 would silently become 0.
            const uint64_t colore = R::ReadUInt64(h, u"font_color"_s);
            if (colore <= 0xFFFFFFFFu)
                c.FHeaderFontColor = uint32_t(colore);
            else
                n.Nota(u"font_color"_s, R::ReadValueAsText(h, u"font_color"_s), TJSONNumeriNeiLimiti::Ammessi(0, 4294967295.0, true, false));
        }
        // This root-level flag can only turn the header on; when false or missing it leaves the
        // value read from pageHeader. The writer does not produce it.
        if (Flag(root, u"print_page_header"_s)) c.FHeaderVisible = true;
        const TJSONObject* f = root->GetObject(u"fixedPages"_s);
        if (f) {
            // 0 is no choice yet; the screen offers 1 to 3 sheets down and 1 to 4 across.
            c.FFixedPages_Rows = int32_t(n.Intero(f, u"rows"_s, 0, L::kPagineFisse_MaxRighe, d.FFixedPages_Rows));
            c.FFixedPages_Columns = int32_t(n.Intero(f, u"columns"_s, 0, L::kPagineFisse_MaxColonne, d.FFixedPages_Columns));
        }
        c.FUseFixedPages = Flag(root, u"useFixedPages"_s);
        if (c.FUseFixedPages) {
            // Sheets in use count from 1: no sheet at all would print nothing and answer success.
            const auto almenoUno = [&](int32_t& a_fogli, const QString& a_name, int32_t a_max) {
                // Negative and too large counts were already dealt with by the limits above, so
                // only 0 is left to handle. Rows 0 with fixed pages in use becomes 1, and the note
                // gives the value found, or says that it is missing. With fixed pages off, 0 stays
                // as it is.
                if (a_fogli != 0) return;
                const QString ammessi = TJSONNumeriNeiLimiti::Ammessi(1, a_max, true, false);
                if (f && f->GetValue(a_name))
                    n.Nota(a_name, R::ReadValueAsText(f, a_name), ammessi);
                else
                    n.Nota(Format(u"manca il valore di \"%s\" (%s)"_s, {a_name, ammessi}));
                a_fogli = 1;
            };
            almenoUno(c.FFixedPages_Rows, u"rows"_s, L::kPagineFisse_MaxRighe);
            almenoUno(c.FFixedPages_Columns, u"columns"_s, L::kPagineFisse_MaxColonne);
        }
        if (const TJSONObject* g = root->GetObject(u"pageContent"_s)) {
            c.FDrawCellBackground = Flag(g, u"draw_cell_background"_s);
            c.FDrawColors = Flag(g, u"draw_cell_colors"_s);
            c.FCellWidth_Cm = n.Single(g, u"cell_width_cm"_s, 0, foglioW, d.FCellWidth_Cm);
            c.FCellHeight_Cm = n.Single(g, u"cell_height_cm"_s, 0, foglioH, d.FCellHeight_Cm);
            c.FCell_HDistance_Cm = n.Single(g, u"cell_space_h_cm"_s, 0, foglioW, d.FCell_HDistance_Cm);
            c.FCell_VDistance_Cm = n.Single(g, u"cell_space_v_cm"_s, 0, foglioH, d.FCell_VDistance_Cm);
        }
        c.FCellContent_FontSize = n.Valuta(root, u"cellContent_FontSize"_s, Currency::FromInt64(L::kCellaFont_Min),
                                           Currency::FromInt64(L::kCellaFont_Max), d.FCellContent_FontSize, true);
    } catch (const std::exception& e) {
        // An exception from the section reads above refuses the whole text, and a_model stays
        // cleared.
        if (a_errore) *a_errore = ExceptionMessageText(e);
        return false;
    }
    // Success does not mean that every value was taken as written: the notes on replaced values
    // come back here, and the writer and the file helper both depend on them.
    if (a_fuoriLimiti) *a_fuoriLimiti = n.Motivo();
    a_model = c;
    return true;
}

std::optional<TGrigliaArredi_Stampa_Cfg> TGrigliaArredi_Stampa_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    TGrigliaArredi_Stampa_Cfg c;
    // No output pointers are passed, so replaced values are not reported through this method; only
    // a refused text gives nullopt.
    if (!String_in_Obj(a_text, c)) return std::nullopt;
    return c;
}

// An empty result stands for a null model, an exception or a text that fails the check at the end.
// Names and nesting must match String_in_Obj, so a field added here has to be added there too.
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
        // The move hands the object over to its parent and leaves m null, so each section has to
        // be complete before it is attached.
        l->AddPair(u"margins"_s, std::move(m));
        root->AddPair(u"pageLayout"_s, std::move(l));
        auto h = std::make_unique<TJSONObject>();
        w.AddBoolean(h.get(), u"visible"_s, c.FHeaderVisible);
        w.AddBoolean(h.get(), u"margin_custom"_s, c.FHeaderMarginCustom);
        w.AddCurrency(h.get(), u"margin_top_cm"_s, c.FHeaderMarginTop);
        w.AddCurrency(h.get(), u"margin_left_cm"_s, c.FHeaderMarginLeft);
        w.AddCurrency(h.get(), u"font_size"_s, c.FHeaderFontSize);
        // Colours use the full unsigned range: 0xFF000000 is 4278190080, above the largest signed
        // 32-bit integer.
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
        const QString text = root->ToJSON();
        // Never a text that its own reader would refuse or read otherwise.
        TGrigliaArredi_Stampa_Cfg back;
        QString fuori;
        // The test is that the reader accepts the text and has nothing to note. Fixed pages in use
        // with 0 rows, for example, would be read back as 1 row with a note, so no text is
        // returned and SaveToFile writes nothing.
        if (!TGrigliaArredi_Stampa_Cfg_JSONReader::String_in_Obj(text, back, &fuori) || !fuori.isEmpty()) return QString();
        return text;
    } catch (const std::exception&) {
        return QString();
    }
}

QString TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON);
}

bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON); }

bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::DeleteFile() {
    return TAppFileHelper::Delete(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON, false);
}

namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail {

// a_vuoto for an empty file, read as an empty text is: the cleared configuration.
std::optional<TGrigliaArredi_Stampa_Cfg> Carica(bool& a_exists, QString& a_danno, bool& a_vuoto) {
    a_danno.clear();
    a_vuoto = false;
    a_exists = TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FileExists();
    if (!a_exists) return std::nullopt;
    QString text, fuori;
    TGrigliaArredi_Stampa_Cfg c;
    if (!TFileDanneggiato::LeggiTesto(TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName(), text, a_danno)) return std::nullopt;
    if (!a_danno.isEmpty()) {
        a_vuoto = true;
        return c;
    }
    if (!TGrigliaArredi_Stampa_Cfg_JSONReader::String_in_Obj(text, c, &fuori, &a_danno)) return std::nullopt;
    a_danno = fuori;
    return c;
}

}  // namespace GrigliaArredi_Stampa_Cfg_JSON_Unit_detail

std::optional<TGrigliaArredi_Stampa_Cfg> TGrigliaArredi_Stampa_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists, QString* a_danno) {
    QString danno;
    bool vuoto = false;
    std::optional<TGrigliaArredi_Stampa_Cfg> c = Carica(a_exists, danno, vuoto);
    if (a_danno) *a_danno = danno;
    return c;
}

bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveToFile(TGrigliaArredi_Stampa_Cfg* a_obj) {
    if (!a_obj) return DeleteFile();
    // The stamp goes into the caller's object before anything is checked, so it changes even when
    // the save then fails.
    a_obj->FLastWriteDTUTC = TClock::NowUTC();
    const QString text = TGrigliaArredi_Stampa_Cfg_JSONWriter::Obj_to_String(a_obj);
    // An empty file would read as a cleared configuration; a value the reader refuses is not written.
    if (text.isEmpty()) {
        Log().WriteLn(u"La configurazione di stampa della griglia arredi non è stata salvata: un valore non è tra quelli ammessi."_s);
        return false;
    }
    bool exists = false;
    QString danno;
    (void)LoadFromFile(exists, &danno);
    const QString path = FilePathAndName();
    // Overwriting a damaged file would lose what could still be recovered from it, so it is backed
    // up first, and if that fails the save is given up. This includes a file that loads with some
    // values replaced. A missing or undamaged file goes straight to the write.
    if (exists && !danno.isEmpty()) {
        const QString perche = CopiaDiRiserva_Conserva(path);
        if (!perche.isEmpty()) {
            Log().WriteLn(Format(u"La configurazione di stampa della griglia arredi non è stata salvata: \"%s\" non si legge. %s"_s,
                                 {path, CopiaDiRiserva_Frase(path, perche)}));
            return false;
        }
    }
    QString why;
    if (TAppFileHelper::SaveJSON(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON, text, why, false)) return true;
    const QString msg = Format(u"La configurazione di stampa della griglia arredi non è stata salvata: %s"_s, {why});
    qWarning().noquote() << msg;
    Log().WriteLn(msg);
    return false;
}

// True only when the defaults were actually written. A file that loads is left alone, even an
// empty one or one with values out of bounds, because Carica returns a configuration for both.
bool TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveDefaults_IfNotExists() {
    bool exists = false;
    QString danno;
    if (LoadFromFile(exists, &danno)) return false;
    TFileDanneggiato_Copia copia;
    if (exists) {
        // The damaged file must be preserved before the defaults take its place. If it cannot be,
        // it stays untouched and nothing is written.
        copia = TFileDanneggiato::Conserva(kCosa, FilePathAndName(), danno);
        if (!copia.Conservato) {
            Dichiara(copia, copia.Testo + u" Il file non viene modificato e si usa la configurazione predefinita."_s);
            return false;
        }
    }
    TGrigliaArredi_Stampa_Cfg c = TGrigliaArredi_Stampa_Cfg_Factory::Default();
    const bool scritto = SaveToFile(&c);
    // A plain first run, with no file before, has nothing to declare. Otherwise the message
    // depends on whether the defaults reached the disk.
    if (exists)
        Dichiara(copia,
                 copia.Testo + (scritto ? u" Al suo posto è stata scritta la configurazione predefinita."_s
                                        : u" Si usa la configurazione predefinita, che non è stato possibile scrivere al suo posto."_s),
                 scritto);
    return scritto;
}

TGrigliaArredi_Stampa_Cfg TGrigliaArredi_Stampa_Cfg_Factory::LoadFromFile_or_Default() {
    (void)TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveDefaults_IfNotExists();
    bool exists = false, vuoto = false;
    QString danno;
    // Carica is called directly, and not through LoadFromFile, because the message needs to tell
    // an empty file from replaced values. In both cases a copy is asked for and the loaded
    // configuration is still used.
    if (std::optional<TGrigliaArredi_Stampa_Cfg> c = Carica(exists, danno, vuoto)) {
        if (!danno.isEmpty()) {
            const TFileDanneggiato_Copia copia = TFileDanneggiato::Conserva(kCosa, TGrigliaArredi_Stampa_Cfg_LocalFileHelper::FilePathAndName(), danno);
            Dichiara(copia, copia.Testo + (vuoto ? u" La configurazione resta vuota finché non la si salva nella sua schermata."_s
                                                 : u" Al posto dei valori non ammessi si usano quelli predefiniti."_s));
        }
        return *c;
    }
    // Reached when the file still does not load, for instance because a damaged one could not be
    // preserved or the defaults could not be written. The defaults then live only in memory.
    return CreateDefault();
}

// Taking a reference keeps callers away from the null case of the helper, which deletes the file.
bool TGrigliaArredi_Stampa_Cfg_Factory::SaveToFile(TGrigliaArredi_Stampa_Cfg& a_cfg) {
    return TGrigliaArredi_Stampa_Cfg_LocalFileHelper::SaveToFile(&a_cfg);
}
