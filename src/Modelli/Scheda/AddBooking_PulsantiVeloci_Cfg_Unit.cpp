/*
 * Holds the quick-choice buttons for packages and prices, grouped by beach, and moves them between
 * memory, JSON text and a local file. Loading goes from the file through the JSON reader into
 * LeggiSezione, which fills both kinds of model through their Add; saving builds the whole text
 * first and then replaces the file. The two kinds share the list and model templates and the same
 * section layout. A failed load gives null plus a load result, and the factory turns that null
 * into an empty configuration, so only the load result tells a missing or unreadable file from one
 * without buttons.
 */
#include "Modelli/Scheda/AddBooking_PulsantiVeloci_Cfg_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"

using namespace Qt::StringLiterals;

namespace AddBooking_PulsantiVeloci_Cfg_Unit_detail {

// Shared by all buttons of a kind for the life of the process. The increment comes before the
// value is taken, so the first id is 1, and being atomic it gives distinct ids across threads.
// These ids are not written to the JSON, so a button gets a new one at each load.
std::atomic<int32_t> GContatorePacchetti{0};
std::atomic<int32_t> GContatorePrezzi{0};

// The reader and the writer both use these names. The root member holds the two sections; after a
// rename, files already saved would be refused as lacking them.
const QString kRoot = u"add_booking_fast_cfg"_s;
const QString kPackets = u"add_booking_fast_packets_cfg"_s;
const QString kPrices = u"add_booking_fast_prices_cfg"_s;

// An integer member from its own text: 3 is read, 3.0 or 3e0 raise; missing is 0.
int32_t LeggiIntero(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo ? a_jo->GetValue(a_name) : nullptr;
    if (!v || v->IsNull()) return 0;
    // Text is accepted as well as a number, so "3" in quotes reads as 3, while true or an object
    // raises. The exception also leaves LeggiSezione, so one bad integer stops the reading of the
    // whole document.
    if (!v->IsNumber() && !v->IsString())
        throw EConvertError(u"\"%1\" is not a valid integer value"_s.arg(a_name));
    const QString text = v->Value().trimmed();
    bool ok = false;
    // A value outside 32 bits, such as 3000000000, fails here instead of wrapping, and so does an
    // empty text.
    const int32_t r = text.toInt(&ok, 10);
    if (!ok) throw EConvertError(u"'%1' is not a valid integer value"_s.arg(text));
    return r;
}

QString LeggiTesto(const TJSONObject* a_jo, const QString& a_name) { return TQBX_Json_ReaderBase::ReadString(a_jo, a_name); }

// Reads one section into the model through the model's own Add (positions, merging, empty ids).
template <class T, class Fill>
bool LeggiSezione(const TJSONObject* a_parent, const QString& a_name, TSelezioneVeloce_Model<T>* a_model, Fill a_fill) {
    // False means that the section or its "items" array is missing. An empty array is a valid
    // section, and entries of the wrong kind are skipped without a message.
    const TJSONObject* sez = a_parent ? a_parent->GetObject(a_name) : nullptr;
    if (!sez) return false;
    const TJSONArray* items = sez->GetArray(u"items"_s);
    if (!items) return false;
    for (const TJSONValue* v : *items) {
        const TJSONObject* item = v ? v->AsObject() : nullptr;
        if (!item) continue;
        const QString beachId = LeggiTesto(item, u"beach_id"_s);
        const TJSONArray* buttons = item->GetArray(u"buttons"_s);
        if (!buttons) continue;
        for (const TJSONValue* bv : *buttons) {
            const TJSONObject* b = bv ? bv->AsObject() : nullptr;
            if (!b) continue;
            auto button = std::make_unique<T>();
            // The fields are filled first because the next step hands the button over to the
            // model. Add raises for an empty beach id, which ends the reading; an item whose
            // "buttons" array is empty never reaches Add, so its beach gets no list.
            a_fill(b, button.get());
            a_model->Add(beachId, std::move(button));
        }
    }
    return true;
}

}  // namespace AddBooking_PulsantiVeloci_Cfg_Unit_detail

namespace PulsantiVeloci_D = AddBooking_PulsantiVeloci_Cfg_Unit_detail;

// ---- buttons

TPacchetto_SelezioneVeloce_Item::TPacchetto_SelezioneVeloce_Item() : FViewModelId(++PulsantiVeloci_D::GContatorePacchetti) {}

// The button keeps only the package id and looks it up at each call, so a package removed from the
// project's list later gives null here rather than a stale pointer.
TPacchetto* TPacchetto_SelezioneVeloce_Item::RisolviPacchetto() const {
    if (PacchettoId.isEmpty()) return nullptr;
    TElencoDi_Pacchetto* list = DatiDelProgetto().Pacchetti();
    return list ? list->Find(PacchettoId) : nullptr;
}

QString TPacchetto_SelezioneVeloce_Item::RisolviNomePacchetto() const {
    // Null covers an empty id, an unknown id and an absent package list alike; a package that is
    // found but has no name gets its own text.
    const TPacchetto* p = RisolviPacchetto();
    if (!p) return u"Pacchetto non trovato!"_s;
    return p->Nome().isEmpty() ? u"Pacchetto senza nome"_s : p->Nome();
}

QString TPacchetto_SelezioneVeloce_Item::RisolviDisplayText() const {
    // The button's own text comes first, so it is shown even when the package cannot be found.
    return DisplayText.isEmpty() ? RisolviNomePacchetto() : DisplayText;
}

TPrezzo_SelezioneVeloce_Item::TPrezzo_SelezioneVeloce_Item() : FViewModelId(++PulsantiVeloci_D::GContatorePrezzi) {}

// ---- lists and models

template <class T>
QList<T*> TSelezioneVeloce_List<T>::ToArray() const {
    // Sorts a copy of the pointers; FItems keeps its insertion order and the ownership. The sort
    // is stable, so equal positions stay as added: A, B, C with positions 2, 1, 1 come out as B,
    // C, A.
    QList<T*> r;
    r.reserve(qsizetype(FItems.size()));
    for (const auto& i : FItems) r.append(i.get());
    std::stable_sort(r.begin(), r.end(), [](const T* a, const T* b) { return a->PosizioneOrdinaleB1 < b->PosizioneOrdinaleB1; });
    return r;
}

// Finds the beach's list or appends a new one, so asking for an unknown beach changes the model.
// The lists live on the heap behind owning pointers, so a returned pointer stays valid when FItems
// grows.
template <class T>
typename TSelezioneVeloce_Model<T>::TList* TSelezioneVeloce_Model<T>::Internal_Lista(const QString& a_spiaggiaId) {
    if (TList* l = FindList(a_spiaggiaId)) return l;
    FItems.push_back(std::make_unique<TList>(a_spiaggiaId));
    return FItems.back().get();
}

template <class T>
void TSelezioneVeloce_Model<T>::Add(const QString& a_spiaggiaId, std::unique_ptr<T> a_item) {
    // Checked before Internal_Lista, so a refused button leaves no empty list behind. The model
    // has taken ownership by then, and the button is destroyed with the exception.
    if (a_spiaggiaId.isEmpty()) throw Exception(u"Error Message"_s);
    Internal_Lista(a_spiaggiaId)->Add(std::move(a_item));
}

// Tops a beach up to at least three buttons and returns the resulting count: one button gets two
// blank ones added, while five stay five.
template <class T>
int TSelezioneVeloce_Model<T>::AssicuraPulsantiPerSpiaggia(const QString& a_spiaggiaId) {
    TList* l = Internal_Lista(a_spiaggiaId);
    while (l->Count() < 3) l->Add(std::make_unique<T>());
    return l->Count();
}

// The template bodies above are visible only in this unit, so other units link against these
// instantiations. A new button type needs its own list and model lines here.
template class TSelezioneVeloce_List<TPacchetto_SelezioneVeloce_Item>;
template class TSelezioneVeloce_List<TPrezzo_SelezioneVeloce_Item>;
template class TSelezioneVeloce_Model<TPacchetto_SelezioneVeloce_Item>;
template class TSelezioneVeloce_Model<TPrezzo_SelezioneVeloce_Item>;

TAddBooking_PulsantiVeloci_Cfg::TAddBooking_PulsantiVeloci_Cfg()
    : FPacketCfg(std::make_unique<TPacchetto_SelezioneVeloce_Model>()),
      FPricesCfg(std::make_unique<TPrezzo_SelezioneVeloce_Model>()) {}

TAddBooking_PulsantiVeloci_Cfg::~TAddBooking_PulsantiVeloci_Cfg() = default;

// Empties both models but keeps the model objects themselves, so pointers to them stay valid.
void TAddBooking_PulsantiVeloci_Cfg::Clear() {
    FPacketCfg->Clear();
    FPricesCfg->Clear();
}

// ---- reading

bool TPacchetto_SelezioneVeloce_Model_JSONReader::ReadFrom(const TJSONObject* a_parent, TPacchetto_SelezioneVeloce_Model* a_model) {
    return PulsantiVeloci_D::LeggiSezione(a_parent, PulsantiVeloci_D::kPackets, a_model,
                                          [](const TJSONObject* b, TPacchetto_SelezioneVeloce_Item* i) {
                                              i->PacchettoId = PulsantiVeloci_D::LeggiTesto(b, u"package_id"_s);
                                              i->PosizioneOrdinaleB1 = PulsantiVeloci_D::LeggiIntero(b, u"position"_s);
                                              i->DisplayText = PulsantiVeloci_D::LeggiTesto(b, u"display_text"_s);
                                          });
}

bool TPrezzo_SelezioneVeloce_Model_JSONReader::ReadFrom(const TJSONObject* a_parent, TPrezzo_SelezioneVeloce_Model* a_model) {
    return PulsantiVeloci_D::LeggiSezione(a_parent, PulsantiVeloci_D::kPrices, a_model,
                                          [](const TJSONObject* b, TPrezzo_SelezioneVeloce_Item* i) {
                                              i->PosizioneOrdinaleB1 = PulsantiVeloci_D::LeggiIntero(b, u"position"_s);
                                              i->Value = TQBX_Json_ReaderBase::ReadCurrency(b, u"value"_s);
                                              // Taken as read, with no range check; the writer
                                              // puts the same number back.
                                              i->ValueMode = PulsantiVeloci_D::LeggiIntero(b, u"value_mode"_s);
                                          });
}

bool TAddBooking_PulsantiVeloci_Cfg_JSONReader::String_in_Obj(const QString& a_text, TAddBooking_PulsantiVeloci_Cfg* a_cfg) {
    if (!a_cfg) return false;
    // Clearing comes before parsing, so buttons from an earlier load never survive a failed one.
    // After a false result the configuration may still hold what was read before the failure.
    a_cfg->Clear();
    // Blank text counts as a valid configuration without buttons, not as an error.
    if (a_text.trimmed().isEmpty()) return true;
    try {
        const std::unique_ptr<TJSONValue> jv = TJSONValue::ParseJSONValue(a_text);
        const TJSONObject* root = jv ? jv->AsObject() : nullptr;
        if (!root) {
            AddMessage(u"[TAddBooking_PulsantiVeloci_Cfg_JSONReader] %1"_s.arg(u"Il testo non è un documento JSON."_s));
            return false;
        }
        const TJSONObject* cfg = root->GetObject(PulsantiVeloci_D::kRoot);
        if (!cfg) {
            AddMessage(u"[TAddBooking_PulsantiVeloci_Cfg_JSONReader] %1"_s.arg(u"Manca \"add_booking_fast_cfg\"."_s));
            return false;
        }
        TPacchetto_SelezioneVeloce_Model_JSONReader packets;
        TPrezzo_SelezioneVeloce_Model_JSONReader prices;
        // Both sections are read before either result is tested, so when both are missing one pass
        // reports both.
        const bool okPackets = packets.ReadFrom(cfg, a_cfg->PacketCfg());
        const bool okPrices = prices.ReadFrom(cfg, a_cfg->PricesCfg());
        if (!okPackets)
            AddMessage(u"[TAddBooking_PulsantiVeloci_Cfg_JSONReader] %1"_s.arg(u"Manca \"add_booking_fast_packets_cfg\"."_s));
        if (!okPrices)
            AddMessage(u"[TAddBooking_PulsantiVeloci_Cfg_JSONReader] %1"_s.arg(u"Manca \"add_booking_fast_prices_cfg\"."_s));
        return okPackets && okPrices;
    } catch (const Exception& e) {
        // Errors raised while parsing or reading end here as messages, which LoadFromFile later
        // takes from ErrorsText.
        AddMessage(u"[TAddBooking_PulsantiVeloci_Cfg_JSONReader] %1"_s.arg(e.Message()));
    } catch (const std::exception& e) {
        AddMessage(u"[TAddBooking_PulsantiVeloci_Cfg_JSONReader] %1"_s.arg(QString::fromUtf8(e.what())));
    }
    return false;
}

std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> TAddBooking_PulsantiVeloci_Cfg_JSONReader::String_to_Obj(const QString& a_text) {
    auto cfg = std::make_unique<TAddBooking_PulsantiVeloci_Cfg>();
    // A partly filled configuration is dropped here, so the caller gets either a complete one or
    // null.
    if (!String_in_Obj(a_text, cfg.get())) return nullptr;
    return cfg;
}

// ---- writing

void TPacchetto_SelezioneVeloce_Model_JSONWriter::Model_AddToJSONObject(const TPacchetto_SelezioneVeloce_Model* a_model,
                                                                        TJSONObject* a_parent) const {
    if (!a_model || !a_parent) return;
    auto items = std::make_unique<TJSONArray>();
    for (const TPacchetto_SelezioneVeloce_List* l : a_model->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        AddString(jo.get(), u"beach_id"_s, l->SpiaggiaId());
        auto buttons = std::make_unique<TJSONArray>();
        // ToArray sorts, so the buttons go into the file by position and not in the order they
        // were added; equal positions keep their relative order.
        for (const TPacchetto_SelezioneVeloce_Item* b : l->ToArray()) {
            auto jb = std::make_unique<TJSONObject>();
            AddString(jb.get(), u"package_id"_s, b->PacchettoId);
            AddInteger(jb.get(), u"position"_s, b->PosizioneOrdinaleB1);
            AddString(jb.get(), u"display_text"_s, b->DisplayText);
            buttons->Add(std::move(jb));
        }
        jo->AddPair(u"buttons"_s, std::move(buttons));
        items->Add(std::move(jo));
    }
    // The section is written even when the model has no lists. LeggiSezione reports a missing
    // section as a failure, so leaving it out would make a saved empty configuration unreadable.
    auto sez = std::make_unique<TJSONObject>();
    sez->AddPair(u"items"_s, std::move(items));
    a_parent->AddPair(PulsantiVeloci_D::kPackets, std::move(sez));
}

void TPrezzo_SelezioneVeloce_Model_JSONWriter::Model_AddToJSONObject(const TPrezzo_SelezioneVeloce_Model* a_model,
                                                                     TJSONObject* a_parent) const {
    // The nesting and the names "items", "beach_id" and "buttons" must match those of the package
    // section, because one LeggiSezione reads both.
    if (!a_model || !a_parent) return;
    auto items = std::make_unique<TJSONArray>();
    for (const TPrezzo_SelezioneVeloce_List* l : a_model->ToArray()) {
        auto jo = std::make_unique<TJSONObject>();
        AddString(jo.get(), u"beach_id"_s, l->SpiaggiaId());
        auto buttons = std::make_unique<TJSONArray>();
        for (const TPrezzo_SelezioneVeloce_Item* b : l->ToArray()) {
            auto jb = std::make_unique<TJSONObject>();
            AddInteger(jb.get(), u"position"_s, b->PosizioneOrdinaleB1);
            AddCurrency(jb.get(), u"value"_s, b->Value);
            AddInteger(jb.get(), u"value_mode"_s, b->ValueMode);
            buttons->Add(std::move(jb));
        }
        jo->AddPair(u"buttons"_s, std::move(buttons));
        items->Add(std::move(jo));
    }
    auto sez = std::make_unique<TJSONObject>();
    sez->AddPair(u"items"_s, std::move(items));
    a_parent->AddPair(PulsantiVeloci_D::kPrices, std::move(sez));
}

QString TAddBooking_PulsantiVeloci_Cfg_JSONWriter::Obj_to_String(const TAddBooking_PulsantiVeloci_Cfg* a_cfg) const {
    // An empty result stands for failure, either a null configuration or an exception while
    // building; SaveToFile relies on this.
    if (!a_cfg) return QString();
    try {
        auto root = std::make_unique<TJSONObject>();
        auto inner = std::make_unique<TJSONObject>();
        TPacchetto_SelezioneVeloce_Model_JSONWriter().Model_AddToJSONObject(a_cfg->PacketCfg(), inner.get());
        TPrezzo_SelezioneVeloce_Model_JSONWriter().Model_AddToJSONObject(a_cfg->PricesCfg(), inner.get());
        // Both sections must be in the inner object before this step, since the move leaves the
        // pointer null.
        root->AddPair(PulsantiVeloci_D::kRoot, std::move(inner));
        return root->ToJSON();
    } catch (const std::exception&) {
        return QString();
    }
}

// ---- file

QString TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::FilePathAndName() {
    return TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON);
}

QString TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::BackupFilePathAndName() {
    return CopiaDiRiserva_NomeFile(FilePathAndName());
}

bool TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::FileExists() {
    return TAppFileHelper::Exists(TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON);
}

bool TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::DeleteFile() {
    return TAppFileHelper::Delete(TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON, false);
}

std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::LoadFromFile(
    TAddBooking_PulsantiVeloci_Cfg_LoadResult& a_result) {
    // The result is reset first, so nothing from an earlier call remains. A missing file gives
    // null with ReadFailed false; a file that is there but cannot be used gives null with
    // ReadFailed true and a message.
    a_result = {};
    a_result.FileExists = FileExists();
    if (!a_result.FileExists) return nullptr;
    QString text;
    if (!TAppFileHelper::LoadJSON(TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON, text)) {
        // Opened again only to learn the system's reason for the failure. If this attempt succeeds
        // there is no such reason, and a general text is used.
        QFile f(FilePathAndName());
        a_result.ReadFailed = true;
        a_result.Message = f.open(QIODevice::ReadOnly) ? u"Lettura del file non riuscita."_s : f.errorString();
        return nullptr;
    }
    TAddBooking_PulsantiVeloci_Cfg_JSONReader reader;
    auto cfg = reader.String_to_Obj(text);
    if (!cfg) {
        a_result.ReadFailed = true;
        a_result.Message = reader.ErrorsText().trimmed();
        if (a_result.Message.isEmpty()) a_result.Message = u"Contenuto del file non valido."_s;
    }
    return cfg;
}

bool TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::SaveToFile(const TAddBooking_PulsantiVeloci_Cfg* a_cfg,
                                                                bool a_keepOldAsBackup, QString& a_error,
                                                                const TTextBuilder& a_builder) {
    a_error.clear();
    if (!a_cfg) {
        // A null configuration means that the file should go. A failed delete counts as an error
        // only if the file is still there, so having nothing to delete is a success. This branch
        // returns before the backup step.
        if (!DeleteFile() && FileExists()) {
            a_error = u"Impossibile eliminare il file \"%1\"."_s.arg(FilePathAndName());
            return false;
        }
        return true;
    }
    QString text;
    try {
        // A caller's builder replaces the JSON writer when given. The text is complete before the
        // disk is touched, so a failed build leaves the present file and its backup as they were.
        text = a_builder ? a_builder(a_cfg) : TAddBooking_PulsantiVeloci_Cfg_JSONWriter().Obj_to_String(a_cfg);
    } catch (const std::exception&) {
        text.clear();
    }
    // A document always has its root object: an empty text is a build that failed.
    if (text.isEmpty()) {
        a_error = u"Impossibile preparare il contenuto del file \"%1\"."_s.arg(QFileInfo(FilePathAndName()).fileName());
        return false;
    }
    const QString path = FilePathAndName();
    // The copy is made before the write, and a failed copy ends the save, so with
    // a_keepOldAsBackup the old content is not overwritten without having been kept. A first save
    // finds no file and skips this step.
    if (a_keepOldAsBackup && QFileInfo::exists(path)) {
        const QString perche = CopiaDiRiserva_Conserva(path);
        if (!perche.isEmpty()) {
            a_error = u"Impossibile conservare una copia del file \"%1\": %2"_s.arg(path, perche);
            return false;
        }
    }
    QString reason;
    if (!TAppFileHelper::SaveJSON(TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON, text, reason, false)) {
        a_error = u"Impossibile scrivere il file \"%1\": %2"_s.arg(path, reason);
        return false;
    }
    return true;
}

std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> TAddBooking_PulsantiVeloci_Cfg_Factory::CreateDefault() {
    return std::make_unique<TAddBooking_PulsantiVeloci_Cfg>();
}

std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> TAddBooking_PulsantiVeloci_Cfg_Factory::LoadFromFile_or_Default(
    TAddBooking_PulsantiVeloci_Cfg_LoadResult& a_result) {
    auto cfg = TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::LoadFromFile(a_result);
    // Never null. The move is needed because the conditional expression would otherwise try to
    // copy the owning pointer. After a failed read the caller gets an empty configuration, with
    // the failure noted only in a_result.
    return cfg ? std::move(cfg) : CreateDefault();
}

std::unique_ptr<TAddBooking_PulsantiVeloci_Cfg> TAddBooking_PulsantiVeloci_Cfg_Factory::LoadFromFile_or_Default() {
    // The load result is discarded, so callers of this overload cannot tell an unreadable file
    // from a missing one.
    TAddBooking_PulsantiVeloci_Cfg_LoadResult r;
    return LoadFromFile_or_Default(r);
}

bool TAddBooking_PulsantiVeloci_Cfg_Factory::WriteToLocalFile(const TAddBooking_PulsantiVeloci_Cfg* a_cfg,
                                                              bool a_keepOldAsBackup, QString& a_error) {
    // A null a_cfg deletes the file, as SaveToFile does.
    return TAddBooking_PulsantiVeloci_Cfg_LocalFileHelper::SaveToFile(a_cfg, a_keepOldAsBackup, a_error);
}
