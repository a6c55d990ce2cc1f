/*
 * Keeps the print settings of the beach picture in one JSON file: a record for each printer, plus
 * the name of the printer used last. Reading runs from the repository through ReadFromFile to
 * ReadFromText, which gives a list or null with a reason, and reports apart the numbers it had to
 * replace because they were out of range. Writing goes the other way, and the text is read back by
 * the same reader before it may replace the file. No list stays in memory between calls: each
 * lookup or save starts from a fresh read, so the file is the only shared state.
 */
#include "Printing/PrintBitmap_Settings_Unit.h"

#include <QFileInfo>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

// The switch has no default, so the throw is reached only by a number cast to the enum that
// matches no enumerator.
QString TPrintMarginsModeHelper::ToDisplayText(TPrintMarginsMode a_value) {
    switch (a_value) {
        case TPrintMarginsMode::pmm_NotSpecified: return u"Non specificato"_s;
        case TPrintMarginsMode::pmm_None: return u"Nessuno"_s;
        case TPrintMarginsMode::pmm_Min: return u"Minimi"_s;
        case TPrintMarginsMode::pmm_Personalized: return u"Personalizzati"_s;
    }
    throw Exception(u"Error Message"_s);
}

QString TPrintBitmap_Option_TopLeftPositionHelper::ToDisplayText(TPrintBitmap_Option_TopLeftPosition a_value) {
    using P = TPrintBitmap_Option_TopLeftPosition;
    switch (a_value) {
        case P::pbotlp_NotSpecified: return u"Non specificato"_s;
        case P::pbotlp_CenterInAvailableSpace: return u"Al centro"_s;
        case P::pbotlp_Zero: return u"All'inizio"_s;
        case P::pbotlp_EvitaSpaziBianchiTraPagineContigue: return u"Evita spazi bianchi"_s;
    }
    throw Exception(u"Error Message"_s);
}

// Also the source of the fallbacks that Item uses for numbers out of range. The values for
// opacity, font and bitmap size are repeated in ReadOrDefault_ImageCreationsParams: change them in
// both places.
void TPrintBitmap_Settings::SetDefaults() {
    DeviceName.clear();
    PagesH = 1;
    PagesV = 1;
    BackgroundOpacity = Currency::FromDouble(0.2);
    MarginsMode = TPrintMarginsMode::pmm_None;
    MarginLeft = MarginTop = MarginRight = MarginBottom = Currency();
    PaperSize = TPrinterPageSize::pps_A4;
    Copies = 1;
    OrientationAuto = true;
    Orientation = TPrinterOrientation::poPortrait;
    TopLeftPosition = TPrintBitmap_Option_TopLeftPosition::pbotlp_Zero;
    SaveAsPDFFile_And_PrintToDeviceName = false;
    AddToFontSize = Currency();
    MultiplyToFontSize = Currency::FromDouble(1.5);
    MaxBitmapSize = 5;
}

// Two names that differ only in case are one printer. An empty name matches a record whose
// DeviceName is empty, such as one fresh from SetDefaults.
bool TPrintBitmap_Settings::PrinterName_IsEqual(const QString& a_name) const {
    return DeviceName.compare(a_name, Qt::CaseInsensitive) == 0;
}

// Gives the first match, or null. The record still belongs to the list, so the pointer must not
// outlive it: callers that return a record clone it first.
TPrintBitmap_Settings* TPrintBeachAsBitmap_Cfg_List::Find_byPrinterName(const QString& a_name) const {
    for (const auto& i : FItems)
        if (i->PrinterName_IsEqual(a_name)) return i.get();
    return nullptr;
}

// The list stores a clone and the caller keeps its own object. With a record for "Ufficio" in the
// list, settings for "UFFICIO" overwrite that record instead of adding a second one.
void TPrintBeachAsBitmap_Cfg_List::Add_or_Update(const TPrintBitmap_Settings* a_settings) {
    if (!a_settings) return;
    if (TPrintBitmap_Settings* i = Find_byPrinterName(a_settings->DeviceName))
        i->DeepCopy(*a_settings);
    else
        FItems.push_back(a_settings->DeepClone());
}

// Takes ownership and, unlike Add_or_Update, does not look for a record of the same name. If a
// file holds two records for one printer both are kept, and Find_byPrinterName sees the first.
void TPrintBeachAsBitmap_Cfg_List::AddFast(std::unique_ptr<TPrintBitmap_Settings> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

// The default list has no records at all; the default record is made by GetCfgItemOrDefault when
// it finds the list empty.
std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> TPrintBeachAsBitmap_Cfg_Factory::CreateDefault() {
    return std::make_unique<TPrintBeachAsBitmap_Cfg_List>();
}

namespace PrintBitmap_Settings_Unit_detail {

using R = TQBX_Json_ReaderBase;

const QString kCosa = u"Il file delle impostazioni di stampa della spiaggia"_s;

// True for a JSON true or for a number whose text is exactly 1. Anything else, a missing key
// included, is false: the defaults are not consulted and nothing is reported as out of range.
bool Flag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    if (!v) return false;
    return v->IsTrue() || (v->IsNumber() && v->AsNumber()->Text() == u"1"_s);
}

// Builds one record from its JSON object. The collector n comes from the caller and is shared by
// the whole file, so its report covers all the printers together.
std::unique_ptr<TPrintBitmap_Settings> Item(const TJSONObject* o, TJSONNumeriNeiLimiti& n) {
    using L = TPrintBitmap_Settings_Limiti;
    // Holds the fallback for each number below, so that one bad value costs only itself and not
    // the whole record.
    TPrintBitmap_Settings d;
    d.SetDefaults();
    const Currency zero;
    // The lower bound is 0 for every integer. The cast to 32 bits relies on each maximum passed
    // here fitting in an int32_t.
    auto intero = [&](const QString& a_name, int64_t a_max, int64_t a_ripiego) { return int32_t(n.Intero(o, a_name, 0, a_max, a_ripiego)); };
    auto margine = [&](const QString& a_name, Currency a_ripiego) {
        return n.Valuta(o, a_name, zero, Currency::FromInt64(L::kMargine_Max), a_ripiego);
    };
    auto s = std::make_unique<TPrintBitmap_Settings>();
    s->DeviceName = R::ReadString(o, u"printerName"_s);
    s->PagesH = intero(u"pagesH"_s, L::kPagine_Max, d.PagesH);
    s->PagesV = intero(u"pagesV"_s, L::kPagine_Max, d.PagesV);
    // A fraction, not a percentage: 0.2 is kept, while 20 is above 1 and becomes the default 0.2.
    s->BackgroundOpacity = n.Valuta(o, u"backgroundOpacity"_s, zero, Currency::FromInt64(1), d.BackgroundOpacity);
    // The last enumerator is the upper bound, so that the cast cannot give a value beyond it. An
    // enumerator added after it needs this bound raised, or the reader would replace the new value
    // and WriteToText would refuse to save it. The same holds for the paper size, orientation and
    // position below.
    s->MarginsMode = TPrintMarginsMode(uint8_t(intero(u"marginsMode"_s, int64_t(TPrintMarginsMode::pmm_Personalized), int64_t(d.MarginsMode))));
    s->MarginLeft = margine(u"marginLeft"_s, d.MarginLeft);
    s->MarginTop = margine(u"marginTop"_s, d.MarginTop);
    s->MarginRight = margine(u"marginRight"_s, d.MarginRight);
    s->MarginBottom = margine(u"marginBottom"_s, d.MarginBottom);
    s->PaperSize = TPrinterPageSize(uint8_t(intero(u"paperSize"_s, int64_t(TPrinterPageSize::pps_A6), int64_t(d.PaperSize))));
    s->Copies = intero(u"copies"_s, L::kCopie_Max, d.Copies);
    s->OrientationAuto = Flag(o, u"orientationAuto"_s);
    s->Orientation = TPrinterOrientation(uint8_t(intero(u"orientation"_s, int64_t(TPrinterOrientation::poLandscape), int64_t(d.Orientation))));
    s->TopLeftPosition = TPrintBitmap_Option_TopLeftPosition(uint8_t(
        intero(u"topLeftPosition"_s, int64_t(TPrintBitmap_Option_TopLeftPosition::pbotlp_EvitaSpaziBianchiTraPagineContigue),
               int64_t(d.TopLeftPosition))));
    // The key must stay spelled exactly as in WriteToText. Flag turns an unknown key into false
    // without a report, so the read-back check there would not notice a difference.
    s->SaveAsPDFFile_And_PrintToDeviceName = Flag(o, u"printToProxyPFD"_s);
    // The one number here that may be negative: its range is symmetric around zero.
    s->AddToFontSize = n.Valuta(o, u"fontSize_increment"_s, Currency::FromInt64(-L::kAggiuntaFont_Max),
                                Currency::FromInt64(L::kAggiuntaFont_Max), d.AddToFontSize);
    // Stored as the plain factor, with no conversion despite the key's name: 1.5 is written as 1.5
    // and read as 1.5.
    s->MultiplyToFontSize = n.Valuta(o, u"fontSize_perc_increment"_s, zero, Currency::FromInt64(L::kFattoreFont_Max), d.MultiplyToFontSize);
    s->MaxBitmapSize = intero(u"maxBitmapSize"_s, L::kRisoluzione_Max, d.MaxBitmapSize);
    return s;
}

// Shown where the settings are used (the print settings screen, the picture for the print),
// once per damage in the run.
void Dichiara(const QString& a_danno, bool a_letto) {
    // Comes first because its text opens the message. The ending depends on a_letto: true when the
    // list was read and only some values were replaced, false when nothing could be used.
    const TFileDanneggiato_Copia copia = TFileDanneggiato::Conserva(kCosa, TPrintBeachAsBitmap_Cfg_Repository::GetFilePathAndName(), a_danno);
    TFileDanneggiato::Dichiara(u"printbb"_s, copia,
                               copia.Testo + (a_letto ? u" Al posto dei valori non ammessi si usano quelli predefiniti."_s
                                                      : u" Si usano le impostazioni predefinite; il file viene sostituito al prossimo salvataggio."_s));
}

}  // namespace PrintBitmap_Settings_Unit_detail

// Null means the text is unusable, with the reason in a_errore. A list with a non-empty
// a_fuoriLimiti is usable, but some of its numbers were replaced. Both output strings are optional
// and are cleared first, so that nothing from an earlier call remains.
std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> TPrintBeachAsBitmap_Cfg_JSONReader::ReadFromText(const QString& a_text, QString* a_fuoriLimiti,
                                                                                             QString* a_errore) {
    namespace D = PrintBitmap_Settings_Unit_detail;
    if (a_fuoriLimiti) a_fuoriLimiti->clear();
    if (a_errore) a_errore->clear();
    auto errore = [&](const QString& a_why) -> std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> {
        if (a_errore) *a_errore = a_why;
        return nullptr;
    };
    try {
        // No writer of ours leaves it empty: a write that did not end.
        if (IsEmptyJSONText(a_text)) return errore(u"il file è vuoto"_s);
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        if (!jv) return errore(u"il testo non è JSON valido: il file potrebbe essere troncato"_s);
        if (!jv->IsObject()) return errore(u"il contenuto non è un oggetto JSON"_s);
        const TJSONObject* cfg = jv->AsObject()->GetObject(u"printbb_cfg"_s);
        if (!cfg) return errore(u"manca l'oggetto \"printbb_cfg\""_s);
        TJSONNumeriNeiLimiti n;
        auto list = std::make_unique<TPrintBeachAsBitmap_Cfg_List>();
        list->FLast_PrinterName = TQBX_Json_ReaderBase::ReadString(cfg, u"lastPrinterName"_s);
        // Without this array the list is valid and empty. Entries that are not objects are skipped
        // and do not appear in a_fuoriLimiti.
        if (const TJSONArray* a = cfg->GetArray(u"printers"_s))
            for (const TJSONValue* v : *a)
                if (v && v->IsObject()) list->AddFast(D::Item(v->AsObject(), n));
        if (a_fuoriLimiti) *a_fuoriLimiti = n.Motivo();
        return list;
    } catch (const std::exception& e) {
        return errore(ExceptionMessageText(e));
    }
}

std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> TPrintBeachAsBitmap_Cfg_JSONReader::ReadFromFile(const QString& a_path, QString* a_fuoriLimiti,
                                                                                             QString* a_errore) {
    // Cleared here as well, because a failed file read returns before ReadFromText can do it.
    if (a_fuoriLimiti) a_fuoriLimiti->clear();
    QString text, motivo;
    if (!TFileDanneggiato::LeggiTesto(a_path, text, motivo)) {
        if (a_errore) *a_errore = motivo;
        return nullptr;
    }
    return ReadFromText(text, a_fuoriLimiti, a_errore);
}

// An empty result means failure: a null list, an exception, or a text that did not pass the
// read-back.
QString TPrintBeachAsBitmap_Cfg_JSONWriter::WriteToText(const TPrintBeachAsBitmap_Cfg_List* a_list) {
    if (!a_list) return QString();
    try {
        TQBX_JsonWriterBase w;
        auto cfg = std::make_unique<TJSONObject>();
        w.AddString(cfg.get(), u"lastPrinterName"_s, a_list->FLast_PrinterName);
        auto printers = std::make_unique<TJSONArray>();
        for (int i = 0; i < a_list->Count(); ++i) {
            const TPrintBitmap_Settings& s = *a_list->Items(i);
            auto o = std::make_unique<TJSONObject>();
            w.AddString(o.get(), u"printerName"_s, s.DeviceName);
            w.AddInteger(o.get(), u"pagesH"_s, s.PagesH);
            w.AddInteger(o.get(), u"pagesV"_s, s.PagesV);
            w.AddCurrency(o.get(), u"backgroundOpacity"_s, s.BackgroundOpacity);
            // The enums are saved as their numbers, which makes those numbers part of the file
            // format: reordering the enumerators would change the meaning of files already saved.
            w.AddInteger(o.get(), u"marginsMode"_s, int32_t(s.MarginsMode));
            w.AddCurrency(o.get(), u"marginLeft"_s, s.MarginLeft);
            w.AddCurrency(o.get(), u"marginTop"_s, s.MarginTop);
            w.AddCurrency(o.get(), u"marginRight"_s, s.MarginRight);
            w.AddCurrency(o.get(), u"marginBottom"_s, s.MarginBottom);
            w.AddInteger(o.get(), u"paperSize"_s, int32_t(s.PaperSize));
            w.AddInteger(o.get(), u"copies"_s, s.Copies);
            w.AddBoolean(o.get(), u"orientationAuto"_s, s.OrientationAuto);
            w.AddInteger(o.get(), u"orientation"_s, int32_t(s.Orientation));
            w.AddInteger(o.get(), u"topLeftPosition"_s, int32_t(s.TopLeftPosition));
            w.AddBoolean(o.get(), u"printToProxyPFD"_s, s.SaveAsPDFFile_And_PrintToDeviceName);
            w.AddCurrency(o.get(), u"fontSize_increment"_s, s.AddToFontSize);
            w.AddCurrency(o.get(), u"fontSize_perc_increment"_s, s.MultiplyToFontSize);
            w.AddInteger(o.get(), u"maxBitmapSize"_s, s.MaxBitmapSize);
            printers->Add(std::move(o));
        }
        // Each object is filled before it is moved into its parent, since the local pointer is
        // empty after the move.
        cfg->AddPair(u"printers"_s, std::move(printers));
        TJSONObject root;
        root.AddPair(u"printbb_cfg"_s, std::move(cfg));
        const QString text = root.ToJSON();
        // Never a text that its own reader would refuse or read otherwise.
        QString fuori;
        // One number out of range refuses the whole list: a BackgroundOpacity of 1.5 in a single
        // record gives an empty text, and nothing is saved for the other printers either.
        if (!TPrintBeachAsBitmap_Cfg_JSONReader::ReadFromText(text, &fuori) || !fuori.isEmpty()) return QString();
        return text;
    } catch (const std::exception&) {
        return QString();
    }
}

bool TPrintBeachAsBitmap_Cfg_JSONWriter::WriteToFile(const QString& a_path, const TPrintBeachAsBitmap_Cfg_List* a_list) {
    if (!a_list || a_path.isEmpty()) return false;
    // The text is complete and checked before the file is touched, so a refused list leaves the
    // existing file as it was.
    const QString text = WriteToText(a_list);
    if (text.isEmpty()) return false;
    try {
        TQBX_JsonRWBase::WriteFile_Atomically(a_path, text.toUtf8(), true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TPrintBeachAsBitmap_Cfg_Repository::GetFilePathAndName() {
    return TCalvexaPathHelper::GetFilePathAndName_Cfg_PrintBeachAsBitmap_JSON(true);
}

// A path that cannot be obtained counts as a missing file, so Read reports no damage for it.
bool TPrintBeachAsBitmap_Cfg_Repository::FileExists() {
    try {
        return QFileInfo(GetFilePathAndName()).exists();
    } catch (const std::exception&) {
        return false;
    }
}

// Null with an empty a_danno means there is no file, the normal case before the first save. Null
// with a reason means the file is unusable, and a list with a reason means that some values were
// replaced.
std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> TPrintBeachAsBitmap_Cfg_Repository::Read(QString& a_danno) {
    a_danno.clear();
    if (!FileExists()) return nullptr;
    QString fuori, errore;
    auto list = TPrintBeachAsBitmap_Cfg_JSONReader::ReadFromFile(GetFilePathAndName(), &fuori, &errore);
    a_danno = list ? fuori : errore;
    return list;
}

// Never gives null, so callers use the list unchecked. Damage is declared to the operator, a
// missing file is not.
std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> TPrintBeachAsBitmap_Cfg_Repository::Read_or_Default() {
    QString danno;
    auto list = Read(danno);
    if (!danno.isEmpty()) PrintBitmap_Settings_Unit_detail::Dichiara(danno, list != nullptr);
    return list ? std::move(list) : TPrintBeachAsBitmap_Cfg_Factory::CreateDefault();
}

bool TPrintBeachAsBitmap_Cfg_Repository::Write(const TPrintBeachAsBitmap_Cfg_List* a_list) {
    if (!a_list) return false;
    try {
        const QString path = GetFilePathAndName();
        // The settings of the other printers, or values of a newer version, would be lost.
        QString danno;
        (void)Read(danno);
        // The read above serves only to learn whether the file on disk is damaged. If it is, a
        // copy must be kept before the file is replaced; a non-empty answer from the copy stops
        // the save. With no file yet, danno is empty and the save goes ahead.
        if (!danno.isEmpty() && !CopiaDiRiserva_Conserva(path).isEmpty()) return false;
        return TPrintBeachAsBitmap_Cfg_JSONWriter::WriteToFile(path, a_list);
    } catch (const std::exception&) {
        return false;
    }
}

// Tries the last printer's record, then the first in the list, then the defaults. With records "A"
// and "C" and "B" as last printer, the result is A's. Null only after an exception.
std::unique_ptr<TPrintBitmap_Settings> TPrintBeachAsBitmap_Cfg_Repository::GetCfgItemOrDefault() {
    try {
        const auto list = Read_or_Default();
        // A clone is returned because the list, and its records with it, is destroyed on return.
        if (!list->FLast_PrinterName.isEmpty())
            if (const TPrintBitmap_Settings* s = list->Find_byPrinterName(list->FLast_PrinterName)) return s->DeepClone();
        if (list->Count() > 0) return list->Items(0)->DeepClone();
        auto s = std::make_unique<TPrintBitmap_Settings>();
        s->SetDefaults();
        return s;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Reads the file again and changes one record, so the other printers' settings are written back
// with it. If the file was unusable the list starts empty, and Write keeps a copy of the old file
// before replacing it.
bool TPrintBeachAsBitmap_Cfg_Repository::SaveItem(const TPrintBitmap_Settings& a_settings, bool a_setAsLastPrinter) {
    try {
        const auto list = Read_or_Default();
        list->Add_or_Update(&a_settings);
        if (a_setAsLastPrinter) list->FLast_PrinterName = a_settings.DeviceName;
        return Write(list.get());
    } catch (const std::exception&) {
        return false;
    }
}

void TPrintBeachAsBitmap_Cfg_Repository::ReadOrDefault_ImageCreationsParams(Currency& a_backgroundOpacity, Currency& a_addToFontSize,
                                                                           Currency& a_multiplyToFontSize, int32_t& a_maxBitmapSize) {
    if (const auto s = GetCfgItemOrDefault()) {
        a_backgroundOpacity = s->BackgroundOpacity;
        a_addToFontSize = s->AddToFontSize;
        a_multiplyToFontSize = s->MultiplyToFontSize;
        a_maxBitmapSize = s->MaxBitmapSize;
        return;
    }
    // Reached only when GetCfgItemOrDefault gave null, so all four outputs are set in every case.
    // These must match SetDefaults: 0.2, 0, 1.5 and 5.
    a_backgroundOpacity = Currency::FromDouble(0.2);
    a_addToFontSize = Currency();
    a_multiplyToFontSize = Currency::FromDouble(1.5);
    a_maxBitmapSize = 5;
}
