/*
 * Keeps the grid's custom titles and cell font size per beach, and carries them between memory,
 * JSON text and a local file. Loading goes from the file's text through the JSON reader to a list,
 * with any damage reported beside it. Saving goes the other way, but first passes the new text
 * through that same reader and checks the file already there, so that a damaged one is copied
 * before it is replaced. The factory sits on top and turns a missing or unreadable file into an
 * empty list.
 */
#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"

#include <QDebug>
#include <limits>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FileDanneggiato_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/JSONNumeriNeiLimiti_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

// The pointer leads into the list's own storage, so it must not be kept across a change to the
// list.
const TSpiaggia_StampaGriglia_DisplayText_Item* TSpiaggia_StampaGriglia_DisplayText_List::GetItem(int32_t a_indiceBase1) const {
    for (const TSpiaggia_StampaGriglia_DisplayText_Item& i : FItems)
        if (i.FIndiceBase1 == a_indiceBase1) return &i;
    return nullptr;
}

void TSpiaggia_StampaGriglia_DisplayText_List::SetItem(int32_t a_indiceBase1, const QString& a_displayText) {
    // Changes the first item with that number, the same one GetItem finds; Add does not look for
    // duplicates, so later ones may exist and stay as they are. An empty text does not remove the
    // item, but GetDisplayText then treats it as having no title.
    for (TSpiaggia_StampaGriglia_DisplayText_Item& i : FItems)
        if (i.FIndiceBase1 == a_indiceBase1) {
            i.FDisplayText = a_displayText;
            return;
        }
    FItems.append({a_indiceBase1, a_displayText});
}

QString TSpiaggia_StampaGriglia_DisplayText_List::GetDisplayText(int32_t a_indiceBase1, const QString& a_fmt) const {
    const TSpiaggia_StampaGriglia_DisplayText_Item* i = GetItem(a_indiceBase1);
    if (i && !i->FDisplayText.isEmpty()) return i->FDisplayText;
    // For number 3 without a title, the result is a_fmt filled in with 3.
    return Format(a_fmt, {int(a_indiceBase1)});
}

// The list keeps ownership; the pointers are good only as long as it holds the items.
QList<TSpiaggia_StampaGriglia_Cfg*> TSpiaggia_StampaGriglia_Cfg_List::ToArray() const {
    QList<TSpiaggia_StampaGriglia_Cfg*> r;
    for (const auto& i : FItems) r.append(i.get());
    return r;
}

// Add accepts a second entry with the same id, and the one added first is then found.
TSpiaggia_StampaGriglia_Cfg* TSpiaggia_StampaGriglia_Cfg_List::Find_SpiaggiaId(const QString& a_spiaggiaId) const {
    for (const auto& i : FItems)
        if (i->FSpiaggiaId == a_spiaggiaId) return i.get();
    return nullptr;
}

namespace Spiaggia_StampaGriglia_Cfg_Unit_detail {

// Writes the titles in list order as "idx" and "dt" pairs, the names LeggiTitoli reads; an empty
// list gives an empty array.
std::unique_ptr<TJSONArray> Titoli(const TQBX_JsonWriterBase& w, const TSpiaggia_StampaGriglia_DisplayText_List& a_l) {
    auto a = std::make_unique<TJSONArray>();
    for (const TSpiaggia_StampaGriglia_DisplayText_Item& i : a_l.ToArray()) {
        auto o = std::make_unique<TJSONObject>();
        w.AddInteger(o.get(), u"idx"_s, i.FIndiceBase1);
        w.AddString(o.get(), u"dt"_s, i.FDisplayText);
        a->Add(std::move(o));
    }
    return a;
}

void LeggiTitoli(const TJSONArray* a_ja, TSpiaggia_StampaGriglia_DisplayText_List& a_l, TJSONNumeriNeiLimiti& n) {
    // A missing array is no error: the beach simply has no custom titles on that axis.
    if (!a_ja) return;
    for (const TJSONValue* v : *a_ja) {
        if (!v || !v->IsObject()) continue;
        const TJSONObject* o = v->AsObject();
        TSpiaggia_StampaGriglia_DisplayText_Item i;
        // Raises for an "idx" that is not a number: the file then does not read.
        const int64_t idx = n.Intero(o, u"idx"_s, 0, std::numeric_limits<int32_t>::max(), -1);
        // Minus one lies outside the range asked for, so it can only mark an entry to leave out,
        // while 0 is kept. What passes fits int32_t, so the cast below loses nothing.
        if (idx < 0) continue;
        i.FIndiceBase1 = int32_t(idx);
        i.FDisplayText = TQBX_Json_ReaderBase::ReadString(o, u"dt"_s);
        a_l.Add(i);
    }
}

const QString kCosa = u"Il file dei titoli della griglia"_s;

}  // namespace Spiaggia_StampaGriglia_Cfg_Unit_detail

namespace SG = Spiaggia_StampaGriglia_Cfg_Unit_detail;

// Builds one object per beach under "printGridCfg". An empty list still gives a text, so an empty
// result for a list means failure, and SaveToFile relies on that.
QString TSpiaggia_StampaGriglia_DisplayText_JsonWriter::Obj_to_String(const TSpiaggia_StampaGriglia_Cfg_List* a_cfg) {
    if (!a_cfg) return QString();
    try {
        TQBX_JsonWriterBase w;
        auto root = std::make_unique<TJSONObject>();
        auto a = std::make_unique<TJSONArray>();
        for (const TSpiaggia_StampaGriglia_Cfg* c : a_cfg->ToArray()) {
            auto o = std::make_unique<TJSONObject>();
            w.AddString(o.get(), u"beachId"_s, c->FSpiaggiaId);
            o->AddPair(u"rows"_s, SG::Titoli(w, c->FRighe));
            o->AddPair(u"columns"_s, SG::Titoli(w, c->FColonne));
            w.AddCurrency(o.get(), u"cellContent_FontSize"_s, c->FCellContent_FontSize);
            a->Add(std::move(o));
        }
        root->AddPair(u"printGridCfg"_s, std::move(a));
        const QString text = root->ToJSON();
        // Never a text that its own reader would refuse or read otherwise.
        QString fuori;
        // The text is read back at once. A font size of 50, above the limit of 40, would be
        // reported in fuori, so the result is empty and nothing gets saved instead of a size that
        // later opens as 10.
        if (!TSpiaggia_StampaGriglia_DisplayText_JsonReader::String_to_Obj(text, &fuori) || !fuori.isEmpty()) return QString();
        return text;
    } catch (const std::exception&) {
        return QString();
    }
}

std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_DisplayText_JsonReader::String_to_Obj(const QString& a_text,
                                                                                                         QString* a_fuoriLimiti,
                                                                                                         QString* a_errore) {
    // Cleared first, so that a caller reusing its strings does not take an earlier call's message
    // for this one's.
    if (a_fuoriLimiti) a_fuoriLimiti->clear();
    if (a_errore) a_errore->clear();
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        // Both cases give null but different reasons: no value at all means empty or invalid JSON,
        // while a value that is no object is valid JSON of the wrong shape.
        if (!jv || !jv->IsObject()) {
            if (a_errore)
                *a_errore = jv ? u"il contenuto non è un oggetto JSON"_s
                               : IsEmptyJSONText(a_text) ? u"il file è vuoto"_s : u"il testo non è JSON valido: il file potrebbe essere troncato"_s;
            return nullptr;
        }
        using L = TSpiaggia_StampaGriglia_Cfg_Limiti;
        // One collector serves all beaches, so its report, fetched after the loop, covers the
        // whole text.
        TJSONNumeriNeiLimiti n;
        auto list = std::make_unique<TSpiaggia_StampaGriglia_Cfg_List>();
        // An object without this array still counts as read and gives an empty list, not null.
        if (const TJSONArray* a = jv->AsObject()->GetArray(u"printGridCfg"_s))
            for (const TJSONValue* v : *a) {
                if (!v || !v->IsObject()) continue;
                const TJSONObject* o = v->AsObject();
                auto c = std::make_unique<TSpiaggia_StampaGriglia_Cfg>();
                c->FSpiaggiaId = TQBX_Json_ReaderBase::ReadString(o, u"beachId"_s);
                SG::LeggiTitoli(o->GetArray(u"rows"_s), c->FRighe, n);
                SG::LeggiTitoli(o->GetArray(u"columns"_s), c->FColonne, n);
                // A size outside them opens on the title screen as 10: the same here.
                c->FCellContent_FontSize = n.Valuta(o, u"cellContent_FontSize"_s, Currency::FromInt64(L::kFont_Min),
                                                    Currency::FromInt64(L::kFont_Max), Currency::FromInt64(L::kFont_SeFuori), true);
                list->Add(std::move(c));
            }
        if (a_fuoriLimiti) *a_fuoriLimiti = n.Motivo();
        return list;
    } catch (const std::exception& e) {
        // One value that raises discards the whole list, including the beaches already read.
        if (a_errore) *a_errore = ExceptionMessageText(e);
        return nullptr;
    }
}

QString TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg);
}

bool TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg); }

bool TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::DeleteFile() { return TAppFileHelper::Delete(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg, false); }

// There are three outcomes besides a clean read: no file gives null and no damage text; an
// unreadable one gives null and the reason; one with values out of bounds gives a list and the
// report on them.
std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists, QString* a_danno) {
    if (a_danno) a_danno->clear();
    a_exists = FileExists();
    if (!a_exists) return nullptr;
    QString text, fuori, errore;
    std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> list;
    // The reader runs only after a good read, because it clears errore at its start and would wipe
    // out the reason the read failed.
    if (TFileDanneggiato::LeggiTesto(FilePathAndName(), text, errore) && errore.isEmpty())
        list = TSpiaggia_StampaGriglia_DisplayText_JsonReader::String_to_Obj(text, &fuori, &errore);
    if (a_danno) *a_danno = list ? fuori : errore;
    return list;
}

// The order protects the old file: the text is made and checked first, then the existing file is
// examined and, if damaged, copied, and only then is it overwritten.
bool TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::SaveToFile(const TSpiaggia_StampaGriglia_Cfg_List* a_obj) {
    if (!a_obj) return true;
    const QString text = TSpiaggia_StampaGriglia_DisplayText_JsonWriter::Obj_to_String(a_obj);
    if (text.isEmpty()) return false;
    bool exists = false;
    QString danno;
    (void)LoadFromFile(exists, &danno);
    // A file that reads only in part counts as damaged too, since the values the reader left out
    // would be lost by overwriting it. The list just loaded is not needed, only the damage text.
    if (exists && !danno.isEmpty()) {
        const QString perche = CopiaDiRiserva_Conserva(FilePathAndName());
        // A text here is the reason the copy failed. The save is then given up, so the damaged
        // file stays in place.
        if (!perche.isEmpty()) {
            qWarning().noquote() << Format(u"I titoli della griglia non sono stati salvati: \"%s\" non si legge. %s"_s,
                                           {FilePathAndName(), CopiaDiRiserva_Frase(FilePathAndName(), perche)});
            return false;
        }
    }
    QString why;
    if (TAppFileHelper::SaveJSON(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg, text, why, true)) return true;
    qWarning().noquote() << Format(u"I titoli della griglia non sono stati salvati: %s"_s, {why});
    return false;
}

// With no entries at all, a search by beach finds nothing and the caller has no custom titles to
// use.
std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_Cfg_Factory::CreateDefault() {
    return std::make_unique<TSpiaggia_StampaGriglia_Cfg_List>();
}

std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default() {
    bool exists = false;
    QString danno;
    auto l = TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::LoadFromFile(exists, &danno);
    // A missing file leaves the damage text empty, so a first run without one gives the defaults
    // without a message.
    if (!danno.isEmpty()) {
        // Told where the titles are used (their screen, the daily grid), once per damage in the run.
        const TFileDanneggiato_Copia copia =
            TFileDanneggiato::Conserva(SG::kCosa, TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName(), danno);
        // The ending of the message depends on whether a list came back: with one, only the
        // refused values were replaced; without one, all titles are the default ones.
        TFileDanneggiato::Dichiara(u"printGridCfg"_s, copia,
                                   copia.Testo + (l ? u" Al posto dei valori non ammessi si usano quelli predefiniti."_s
                                                    : u" Si usano i titoli predefiniti; il file viene sostituito al prossimo salvataggio dei titoli."_s));
    }
    // The result is never null, so callers can use it without a test.
    return l ? std::move(l) : CreateDefault();
}

bool TSpiaggia_StampaGriglia_Cfg_Factory::Save(const TSpiaggia_StampaGriglia_Cfg_List* a_obj) {
    return TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::SaveToFile(a_obj);
}
