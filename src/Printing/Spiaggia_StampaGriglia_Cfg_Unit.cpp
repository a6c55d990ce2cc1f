#include "Spiaggia_StampaGriglia_Cfg_Unit.h"

#include <QDebug>

#include "Format_Unit.h"
#include "GrigliaArredi_Stampa_Cfg_JSON_Unit.h"
#include "QBX_JSONValue_Unit.h"
#include "QBX_JSON_Helper_Unit.h"
#include "TAppFileHelper_Unit.h"

using namespace Qt::StringLiterals;

const TSpiaggia_StampaGriglia_DisplayText_Item* TSpiaggia_StampaGriglia_DisplayText_List::GetItem(int32_t a_indiceBase1) const {
    for (const TSpiaggia_StampaGriglia_DisplayText_Item& i : FItems)
        if (i.FIndiceBase1 == a_indiceBase1) return &i;
    return nullptr;
}

void TSpiaggia_StampaGriglia_DisplayText_List::SetItem(int32_t a_indiceBase1, const QString& a_displayText) {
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
    return Format(a_fmt, {int(a_indiceBase1)});
}

QList<TSpiaggia_StampaGriglia_Cfg*> TSpiaggia_StampaGriglia_Cfg_List::ToArray() const {
    QList<TSpiaggia_StampaGriglia_Cfg*> r;
    for (const auto& i : FItems) r.append(i.get());
    return r;
}

TSpiaggia_StampaGriglia_Cfg* TSpiaggia_StampaGriglia_Cfg_List::Find_SpiaggiaId(const QString& a_spiaggiaId) const {
    for (const auto& i : FItems)
        if (i->FSpiaggiaId == a_spiaggiaId) return i.get();
    return nullptr;
}

namespace Spiaggia_StampaGriglia_Cfg_Unit_detail {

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

void LeggiTitoli(const TJSONArray* a_ja, TSpiaggia_StampaGriglia_DisplayText_List& a_l) {
    if (!a_ja) return;
    for (const TJSONValue* v : *a_ja) {
        if (!v || !v->IsObject()) continue;
        const TJSONObject* o = v->AsObject();
        TSpiaggia_StampaGriglia_DisplayText_Item i;
        // Raises for an "idx" that is not a whole number: the file then reads as unreadable.
        i.FIndiceBase1 = int32_t(TQBX_Json_ReaderBase::ReadInt64(o, u"idx"_s));
        i.FDisplayText = TQBX_Json_ReaderBase::ReadString(o, u"dt"_s);
        a_l.Add(i);
    }
}

}  // namespace Spiaggia_StampaGriglia_Cfg_Unit_detail

namespace SG = Spiaggia_StampaGriglia_Cfg_Unit_detail;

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
        return root->ToJSON();
    } catch (const std::exception&) {
        return QString();
    }
}

std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_DisplayText_JsonReader::String_to_Obj(const QString& a_text) {
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        if (!jv || !jv->IsObject()) return nullptr;
        auto list = std::make_unique<TSpiaggia_StampaGriglia_Cfg_List>();
        if (const TJSONArray* a = jv->AsObject()->GetArray(u"printGridCfg"_s))
            for (const TJSONValue* v : *a) {
                if (!v || !v->IsObject()) continue;
                const TJSONObject* o = v->AsObject();
                auto c = std::make_unique<TSpiaggia_StampaGriglia_Cfg>();
                c->FSpiaggiaId = TQBX_Json_ReaderBase::ReadString(o, u"beachId"_s);
                SG::LeggiTitoli(o->GetArray(u"rows"_s), c->FRighe);
                SG::LeggiTitoli(o->GetArray(u"columns"_s), c->FColonne);
                c->FCellContent_FontSize = TQBX_Json_ReaderBase::ReadCurrency(o, u"cellContent_FontSize"_s);
                list->Add(std::move(c));
            }
        return list;
    } catch (const std::exception&) {
        return nullptr;
    }
}

QString TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg);
}

bool TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FileExists() { return TAppFileHelper::Exists(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg); }

bool TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::DeleteFile() { return TAppFileHelper::Delete(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg, false); }

std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::LoadFromFile(bool& a_exists) {
    a_exists = FileExists();
    if (!a_exists) return nullptr;
    QString text;
    if (!TAppFileHelper::LoadJSON(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg, text)) return nullptr;
    return TSpiaggia_StampaGriglia_DisplayText_JsonReader::String_to_Obj(text);
}

bool TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::SaveToFile(const TSpiaggia_StampaGriglia_Cfg_List* a_obj) {
    if (!a_obj) return true;
    const QString text = TSpiaggia_StampaGriglia_DisplayText_JsonWriter::Obj_to_String(a_obj);
    if (text.isEmpty()) return false;
    bool exists = false;
    if (!LoadFromFile(exists) && exists) CfgFile_ConservaIlleggibile(FilePathAndName(), u"La configurazione dei titoli della griglia"_s);
    QString why;
    if (TAppFileHelper::SaveJSON(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg, text, why, true)) return true;
    qWarning().noquote() << Format(u"I titoli della griglia non sono stati salvati: %s"_s, {why});
    return false;
}

std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_Cfg_Factory::CreateDefault() {
    return std::make_unique<TSpiaggia_StampaGriglia_Cfg_List>();
}

std::unique_ptr<TSpiaggia_StampaGriglia_Cfg_List> TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default() {
    bool exists = false;
    if (auto l = TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::LoadFromFile(exists)) return l;
    return CreateDefault();
}

bool TSpiaggia_StampaGriglia_Cfg_Factory::Save(const TSpiaggia_StampaGriglia_Cfg_List* a_obj) {
    return TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::SaveToFile(a_obj);
}
