/*
 * Keeps drawing options, one item for a pair of user and beach ids, and moves them between memory
 * and a JSON file. Callers enter through the repository: reading goes from file to parser to JSON
 * reader to model, with the factory's defaults when the reader gives null, and writing goes from
 * model to JSON writer to file. Reader and writer spell out the same member names separately, so a
 * new option must be added to the item, its comparison, the reader and the writer together. A
 * blank item holds empty, 0 or false values, while a default item gets its values from the
 * factory.
 */
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"

#include <exception>
#include <tuple>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

// -------------------------------------------------------------------------------------------------
// TBeachView_Options_Cfg_Item

void TBeachView_Options_Cfg_Item::Clear() { *this = TBeachView_Options_Cfg_Item(); }

// The ids are compared like the other fields, so two beaches with exactly the same look still
// count as different.
bool TBeachView_Options_Cfg_Item::StessiValori(const TBeachView_Options_Cfg_Item& o) const {
    // One lambda lists the fields for both sides, so the two tuples cannot fall out of step.
    // std::tie holds references, so no text is copied for the comparison. A field left out of the
    // list would let two different items pass as equal.
    const auto campi = [](const TBeachView_Options_Cfg_Item& x) {
        return std::tie(
            x.FUserId, x.FBeachId, x.FZoomMode, x.FBitmapScale, x.FColori, x.FVibrazioneCella, x.FVibrazioneCellaMs,
            x.FSpotTextFree, x.FSpotTextBusy, x.FTestoInBasso_FontSize_Modo, x.FTestoInBasso_FontSize,
            x.FTestoInBasso_FontFamily, x.FDisegnaFlag_Segnalato, x.FDisegnaFlag_Arrivo,
            x.FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG, x.FDrawSymbol_IsBooking,
            x.FSfumaOccupati, x.FCella_Occupata_NonSelezionata_Opacity, x.FCella_MostraBarraGiorniLiberi,
            x.FCella_EvidenziaStagionali, x.FAltaQualita, x.FAumentaDimensioneElementi, x.FMostraSpostamenti,
            x.FMostraCalendarioOrizzontaleInAlto, x.FDraw_SpotArea, x.FDraw_3D, x.FBarraInBassoVisibile,
            x.FMostraSimboloDaPagare, x.FMostraSimboloDaPagare_TotaleResiduo, x.FMostraSimboloDaPagare_GiorniResidui,
            x.FMostraSimboloPartenza, x.FMostraSimboloPartenza_GiorniResidui, x.FMostraSimboloRisorseDiverse);
    };
    return campi(*this) == campi(o);
}

// The user and beach ids are copied along with the options, so the target also takes over the
// source's identity. A caller that wants to keep its own ids has to set them again afterwards.
void TBeachView_Options_Cfg_Item::DeepCopy(const TBeachView_Options_Cfg_Item* ASource) {
    if (!ASource) {
        Clear();
        return;
    }
    if (ASource != this) *this = *ASource;
}

// Goes through DeepCopy so that both ways of copying give the same result. The clone belongs to
// the caller, and later changes to either object do not reach the other.
std::unique_ptr<TBeachView_Options_Cfg_Item> TBeachView_Options_Cfg_Item::DeepClone() const {
    auto item = std::make_unique<TBeachView_Options_Cfg_Item>();
    item->DeepCopy(this);
    return item;
}

// -------------------------------------------------------------------------------------------------
// TBeachView_Options_Cfg

TBeachView_Options_Cfg::~TBeachView_Options_Cfg() = default;

// The items are freed here, so pointers obtained earlier from Find_byUserIdBeachId or ToArray must
// not be used after this call.
void TBeachView_Options_Cfg::Clear() {
    FLastBeachId.clear();
    FItems.clear();
}

// Takes ownership of the item. When the vector grows it moves the unique_ptrs and not the items,
// so a raw pointer to an item stays good across later additions.
void TBeachView_Options_Cfg::Add(std::unique_ptr<TBeachView_Options_Cfg_Item> AItem) {
    if (AItem) FItems.push_back(std::move(AItem));
}

// Walks the items in the order they were added, so of two with the same ids the later one is not
// reached. The result points into the model: a change made through it is what the next write
// stores.
TBeachView_Options_Cfg_Item* TBeachView_Options_Cfg::Find_byUserIdBeachId(const QString& AUserId,
                                                                          const QString& ABeachId) const {
    for (const auto& item : FItems)
        if (item->FUserId == AUserId && item->FBeachId == ABeachId) return item.get();
    return nullptr;
}

// The pointers follow the order of FItems, which is therefore the order of the items in the
// written file. The list is a snapshot: items added later are not in it.
QList<TBeachView_Options_Cfg_Item*> TBeachView_Options_Cfg::ToArray() const {
    QList<TBeachView_Options_Cfg_Item*> items;
    items.reserve(int(FItems.size()));
    for (const auto& item : FItems) items.append(item.get());
    return items;
}

// -------------------------------------------------------------------------------------------------
// TStatoSpiaggiaCfg_Factory

std::unique_ptr<TBeachView_Options_Cfg> TStatoSpiaggiaCfg_Factory::CreateDefault() {
    auto model = std::make_unique<TBeachView_Options_Cfg>();
    PrepareDefault(model.get());
    return model;
}

void TStatoSpiaggiaCfg_Factory::PrepareDefault(TBeachView_Options_Cfg* AModel) {
    if (!AModel) return;
    // Cleared first, so that a model that already holds items ends with exactly one instead of one
    // more.
    AModel->Clear();
    AModel->Add(CreateDefaultItem());
}

// Starts from a new item because PrepareDefaultItem leaves some fields alone:
// FDrawSymbol_IsBooking, the arrivals count for two or more days and the FMostraSimbolo fields.
// Here those keep the values a new item starts with.
std::unique_ptr<TBeachView_Options_Cfg_Item> TStatoSpiaggiaCfg_Factory::CreateDefaultItem() {
    auto item = std::make_unique<TBeachView_Options_Cfg_Item>();
    PrepareDefaultItem(item.get());
    return item;
}

// The ids are emptied too, so a caller that prepares an item for a beach sets FBeachId after this
// call, not before.
void TStatoSpiaggiaCfg_Factory::PrepareDefaultItem(TBeachView_Options_Cfg_Item* AModel) {
    if (!AModel) return;
    using St = TDisegno_TestoNellaCella_Quale_Enum2;
    AModel->FUserId.clear();
    AModel->FBeachId.clear();
    AModel->FZoomMode = TZoomMode_Enum::zm_BestFit;
    AModel->FBitmapScale = Currency(1);
    AModel->FColori = 1;
    AModel->FVibrazioneCella = false;
    AModel->FVibrazioneCellaMs = 0;
    AModel->FSpotTextFree = St::st_Codice;
    AModel->FSpotTextBusy = St::st_Codice;
    AModel->FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_NonUsato;
    AModel->FTestoInBasso_FontSize = Currency(0);
    AModel->FTestoInBasso_FontFamily.clear();
    AModel->FDisegnaFlag_Segnalato = true;
    AModel->FDisegnaFlag_Arrivo = true;
    AModel->FSfumaOccupati = true;
    // The amount has four decimals, so the raw value 3000 stands for 3000 / 10000 = 0.3.
    AModel->FCella_Occupata_NonSelezionata_Opacity = Currency::FromRaw(3000);
    AModel->FCella_MostraBarraGiorniLiberi = true;
    AModel->FCella_EvidenziaStagionali = true;
    AModel->FAltaQualita = true;
    AModel->FAumentaDimensioneElementi = false;
    AModel->FMostraSpostamenti = true;
    AModel->FMostraCalendarioOrizzontaleInAlto = true;
    AModel->FDraw_SpotArea = true;
    AModel->FDraw_3D = true;
    AModel->FBarraInBassoVisibile = true;
}

// -------------------------------------------------------------------------------------------------
// Reader

namespace {

// Thrown by the small readers below and caught in ReadFromJSONValue. It carries no detail because
// the outcome is the same wherever it starts: the whole model is given up.
struct EDamaged : std::exception {};

// A null result means that the member is absent. The readers below then answer with an empty text,
// 0 or false instead of throwing, so a file that lacks some of the options can still be read.
const TJSONValue* Member(const TJSONObject* a_jo, const QString& a_name) { return a_jo->GetValue(a_name); }

QString ReadText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* jv = Member(a_jo, a_name);
    if (!jv) return QString();
    // Present but of another kind is not the same as absent: a number where a text belongs ends
    // the whole reading.
    if (!jv->IsString()) throw EDamaged();
    return jv->AsString()->Text();
}

int32_t ReadInt(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* jv = Member(a_jo, a_name);
    if (!jv) return 0;
    int32_t value = 0;
    // The kind is tested before the conversion, so AsNumber is used only on a number. A number
    // that does not convert to an int32_t counts as damage and is not replaced by 0.
    if (!jv->IsNumber() || !jv->AsNumber()->TryAsInt(value)) throw EDamaged();
    return value;
}

// Reads the stored number of an enum value; an absent member gives 0, which is within range.
uint8_t ReadOrdinal(const TJSONObject* a_jo, const QString& a_name, int a_max) {
    const int32_t value = ReadInt(a_jo, a_name);
    // The range is checked before the value is narrowed. Without this, 257 would become 1 in a
    // uint8_t and pass for a valid choice.
    if (value < 0 || value > a_max) throw EDamaged();
    return uint8_t(value);
}

// Four decimals, half to even beyond them.
Currency ReadFixed(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* jv = Member(a_jo, a_name);
    if (!jv) return Currency(0);
    Currency value;
    // Same rule as for integers: an amount that cannot be converted ends the reading, while an
    // absent one is 0.
    if (!jv->IsNumber() || !jv->AsNumber()->TryAsCurrency(value)) throw EDamaged();
    return value;
}

// Only the number 1 and the literal true are true.
bool ReadFlag(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* jv = Member(a_jo, a_name);
    if (!jv) return false;
    if (jv->IsTrue()) return true;
    int32_t value = 0;
    // Flags are lenient where the other readers throw: the number 2, a text or an object is read
    // as false and the rest of the file is still used.
    return jv->IsNumber() && jv->AsNumber()->TryAsInt(value) && value == 1;
}

// Begins with a blank item, not a default one, so an absent member does not get the factory's
// value. An item stored without "draw_3d" is read with FDraw_3D false, although a new default item
// has it true.
std::unique_ptr<TBeachView_Options_Cfg_Item> ReadItem(const TJSONObject* jo) {
    using St = TDisegno_TestoNellaCella_Quale_Enum2;
    auto item = std::make_unique<TBeachView_Options_Cfg_Item>();
    item->FUserId = ReadText(jo, u"foruserid"_s);
    item->FBeachId = ReadText(jo, u"forbeachid"_s);
    // 12 is the last ordinal of the spot text enum. If a value is added there, this limit has to
    // rise with it, here and on the next line, or a file that holds the new value is refused as
    // damaged.
    item->FSpotTextFree = St(ReadOrdinal(jo, u"freeSpotText"_s, 12));
    item->FSpotTextBusy = St(ReadOrdinal(jo, u"busySpotText"_s, 12));
    item->FColori = ReadInt(jo, u"theme"_s);
    // The limit 2 is the last ordinal of TZoomMode_Enum, and the font size mode further down has
    // the same limit for its own enum.
    item->FZoomMode = TZoomMode_Enum(ReadOrdinal(jo, u"zoomMode"_s, 2));
    item->FBitmapScale = ReadFixed(jo, u"zoom"_s);
    item->FVibrazioneCella = ReadFlag(jo, u"spottouchvibrate"_s);
    item->FVibrazioneCellaMs = ReadInt(jo, u"spottouchvibrate_ms"_s);
    item->FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum(ReadOrdinal(jo, u"spot_fontsizemode"_s, 2));
    item->FTestoInBasso_FontSize = ReadFixed(jo, u"spot_fontsize"_s);
    item->FTestoInBasso_FontFamily = ReadText(jo, u"spot_fontfamily"_s);
    item->FDisegnaFlag_Segnalato = ReadFlag(jo, u"spot_drawflag_reported"_s);
    item->FDisegnaFlag_Arrivo = ReadFlag(jo, u"spot_drawflag_arrivals"_s);
    item->FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG =
        ReadFlag(jo, u"spot_drawflag_arrivals_twodaysormore"_s);
    item->FDrawSymbol_IsBooking = ReadFlag(jo, u"spot_drawsymbol_isstate_booking"_s);
    item->FSfumaOccupati = ReadFlag(jo, u"fadesoccupiedspots"_s);
    item->FCella_Occupata_NonSelezionata_Opacity = ReadFixed(jo, u"fadesoccupiedspots_opacity"_s);
    item->FCella_MostraBarraGiorniLiberi = ReadFlag(jo, u"spot_busydaysbarvisible"_s);
    item->FCella_EvidenziaStagionali = ReadFlag(jo, u"spot_highlightslongduration"_s);
    item->FAltaQualita = ReadFlag(jo, u"draw_quality"_s);
    item->FAumentaDimensioneElementi = ReadFlag(jo, u"draw_increasespotsize"_s);
    item->FDraw_SpotArea = ReadFlag(jo, u"draw_highlightspotsize"_s);
    item->FDraw_3D = ReadFlag(jo, u"draw_3d"_s);
    item->FMostraSpostamenti = ReadFlag(jo, u"draw_guestdisplacements"_s);
    item->FMostraCalendarioOrizzontaleInAlto = ReadFlag(jo, u"tophorizontalcalendarvisible"_s);
    // The writer uses exactly this spelling. Changing it on one side alone would make the flag
    // read back as false.
    item->FBarraInBassoVisibile = ReadFlag(jo, u"bottomhorizontldrawoptionsvisible"_s);
    item->FMostraSimboloDaPagare = ReadFlag(jo, u"spot_symbol_amountdue_visible"_s);
    item->FMostraSimboloDaPagare_TotaleResiduo = ReadFixed(jo, u"spot_symbol_amountdue_valuemin"_s);
    item->FMostraSimboloDaPagare_GiorniResidui = ReadInt(jo, u"spot_symbol_amountdue_daysleft"_s);
    item->FMostraSimboloPartenza = ReadFlag(jo, u"spot_symbol_departure_visible"_s);
    item->FMostraSimboloPartenza_GiorniResidui = ReadInt(jo, u"spot_symbol_departure_daysleft"_s);
    item->FMostraSimboloRisorseDiverse = ReadFlag(jo, u"spot_symbol_modifiedresources_visible"_s);
    // An absent member and a stored 0 both arrive here as st_NotSpecified and become st_Codice.
    // The next write therefore stores 1 for them.
    if (item->FSpotTextFree == St::st_NotSpecified) item->FSpotTextFree = St::st_Codice;
    if (item->FSpotTextBusy == St::st_NotSpecified) item->FSpotTextBusy = St::st_Codice;
    return item;
}

}  // namespace

std::unique_ptr<TBeachView_Options_Cfg> TBeachView_Options_Cfg_JSONReader::ReadFromFile(
    const QString& AFilePathAndName) {
    // jv owns the parsed tree and has to live until the model is built, since the reader works on
    // pointers into it. A null tree is passed on and comes back as a null model.
    const std::unique_ptr<TJSONValue> jv = FileReadAllBytes_ParseJSONValue(AFilePathAndName);
    return ReadFromJSONValue(jv.get());
}

std::unique_ptr<TBeachView_Options_Cfg> TBeachView_Options_Cfg_JSONReader::ReadFromJSONValue(
    const TJSONValue* AJsonValue) {
    const TJSONObject* root = AJsonValue ? AJsonValue->AsObject() : nullptr;
    if (!root) return nullptr;
    const TJSONObject* joOptions = GetObject(root, u"beachviewoptions"_s);
    if (!joOptions) return nullptr;
    try {
        auto model = std::make_unique<TBeachView_Options_Cfg>();
        model->FLastBeachId = ReadText(joOptions, u"lastbeachid"_s);
        // A missing "items" is not damage. The model is returned without items, which is what the
        // writer's output for an empty list leads to, and the repository then does not fall back
        // to the defaults.
        if (const TJSONArray* items = GetArray(joOptions, u"items"_s)) {
            // An element that is not an object is passed over, but an object with a member of the
            // wrong kind makes ReadItem throw, and the items already read are lost with it.
            for (const TJSONValue* element : *items)
                if (element && element->IsObject()) model->Add(ReadItem(element->AsObject()));
        }
        return model;
    } catch (const EDamaged&) {
        // The half-built model was freed on the way out of the try block, so a caller gets either
        // a complete model or null. Exceptions of other types are not caught here.
        return nullptr;
    }
}

// -------------------------------------------------------------------------------------------------
// Writer

TBeachView_Options_Cfg_JSONWriter::TBeachView_Options_Cfg_JSONWriter() {
    SetScriviStringaAncheSeVuota(true);
    SetScriviIntegerAncheSeZero(true);
}

// A null model gives an empty object, without "beachviewoptions", which the reader turns into null
// and not into an empty model.
std::unique_ptr<TJSONObject> TBeachView_Options_Cfg_JSONWriter::ToJSONObject(const TBeachView_Options_Cfg* AModel) const {
    auto root = std::make_unique<TJSONObject>();
    if (!AModel) return root;
    auto joOptions = std::make_unique<TJSONObject>();
    joOptions->AddPair(u"lastbeachid"_s, AModel->FLastBeachId);
    const QList<TBeachView_Options_Cfg_Item*> items = AModel->ToArray();
    // With no items the member is left out instead of being written as an empty array; the reader
    // accepts its absence.
    if (!items.isEmpty()) {
        auto ja = std::make_unique<TJSONArray>();
        for (const TBeachView_Options_Cfg_Item* item : items) {
            if (!item) continue;
            auto jo = std::make_unique<TJSONObject>();
            // A borrowed pointer for the calls below. jo keeps ownership until it is moved into
            // the array at the end of the loop body.
            TJSONObject* o = jo.get();
            o->AddPair(u"foruserid"_s, item->FUserId);
            o->AddPair(u"forbeachid"_s, item->FBeachId);
            // Enums go out as their numbers and come back through ReadOrdinal:
            // st_Occupato_GuestName is stored as 10.
            o->AddPair(u"freeSpotText"_s, int32_t(item->FSpotTextFree));
            o->AddPair(u"busySpotText"_s, int32_t(item->FSpotTextBusy));
            o->AddPair(u"theme"_s, item->FColori);
            o->AddPair(u"zoomMode"_s, int32_t(item->FZoomMode));
            AddCurrency(o, u"zoom"_s, item->FBitmapScale);
            AddBoolean(o, u"spottouchvibrate"_s, item->FVibrazioneCella);
            o->AddPair(u"spottouchvibrate_ms"_s, item->FVibrazioneCellaMs);
            o->AddPair(u"spot_fontsizemode"_s, int32_t(item->FTestoInBasso_FontSize_Modo));
            AddCurrency(o, u"spot_fontsize"_s, item->FTestoInBasso_FontSize);
            o->AddPair(u"spot_fontfamily"_s, item->FTestoInBasso_FontFamily);
            AddBoolean(o, u"spot_drawflag_reported"_s, item->FDisegnaFlag_Segnalato);
            AddBoolean(o, u"spot_drawflag_arrivals"_s, item->FDisegnaFlag_Arrivo);
            AddBoolean(o, u"spot_drawflag_arrivals_twodaysormore"_s,
                       item->FCanDraw_NumeroDiArriviEPartenze_QuandoPeriodoOsservatoDueOPiuGG);
            AddBoolean(o, u"spot_drawsymbol_isstate_booking"_s, item->FDrawSymbol_IsBooking);
            AddBoolean(o, u"fadesoccupiedspots"_s, item->FSfumaOccupati);
            AddCurrency(o, u"fadesoccupiedspots_opacity"_s, item->FCella_Occupata_NonSelezionata_Opacity);
            AddBoolean(o, u"spot_busydaysbarvisible"_s, item->FCella_MostraBarraGiorniLiberi);
            AddBoolean(o, u"spot_highlightslongduration"_s, item->FCella_EvidenziaStagionali);
            AddBoolean(o, u"draw_quality"_s, item->FAltaQualita);
            AddBoolean(o, u"draw_increasespotsize"_s, item->FAumentaDimensioneElementi);
            AddBoolean(o, u"draw_highlightspotsize"_s, item->FDraw_SpotArea);
            AddBoolean(o, u"draw_3d"_s, item->FDraw_3D);
            AddBoolean(o, u"draw_guestdisplacements"_s, item->FMostraSpostamenti);
            AddBoolean(o, u"tophorizontalcalendarvisible"_s, item->FMostraCalendarioOrizzontaleInAlto);
            AddBoolean(o, u"bottomhorizontldrawoptionsvisible"_s, item->FBarraInBassoVisibile);
            AddBoolean(o, u"spot_symbol_amountdue_visible"_s, item->FMostraSimboloDaPagare);
            AddCurrency(o, u"spot_symbol_amountdue_valuemin"_s, item->FMostraSimboloDaPagare_TotaleResiduo);
            o->AddPair(u"spot_symbol_amountdue_daysleft"_s, item->FMostraSimboloDaPagare_GiorniResidui);
            AddBoolean(o, u"spot_symbol_departure_visible"_s, item->FMostraSimboloPartenza);
            o->AddPair(u"spot_symbol_departure_daysleft"_s, item->FMostraSimboloPartenza_GiorniResidui);
            AddBoolean(o, u"spot_symbol_modifiedresources_visible"_s, item->FMostraSimboloRisorseDiverse);
            ja->Add(std::move(jo));
        }
        joOptions->AddPair(u"items"_s, std::move(ja));
    }
    root->AddPair(u"beachviewoptions"_s, std::move(joOptions));
    return root;
}

bool TBeachView_Options_Cfg_JSONWriter::WriteToFile(const TBeachView_Options_Cfg* AModel,
                                                    const QString& AFilePathAndName) {
    if (!AModel || AFilePathAndName.isEmpty()) return false;
    try {
        TBeachView_Options_Cfg_JSONWriter writer;
        // The bytes are complete before the file function is entered, so a failure while building
        // them leaves the stored file as it was.
        WriteFile_Atomically(AFilePathAndName, writer.ToJSONObject(AModel)->ToJSONBytes(), true);
        return true;
    } catch (...) {
        // Whatever is thrown while building or writing becomes false, so callers have just the
        // return value to check.
        return false;
    }
}

// -------------------------------------------------------------------------------------------------
// Repository

QString TBeachView_Options_Cfg_LocalFileRepository::GetFilePathAndName() {
    // Reading and writing both take the path from here, so they cannot end up on different files.
    return TCalvexaPathHelper::GetFilePathAndName_Dati_StatoSpiaggiaCfg_Local_2018_JSON();
}

std::unique_ptr<TBeachView_Options_Cfg> TBeachView_Options_Cfg_LocalFileRepository::ReadOrDefault() {
    std::unique_ptr<TBeachView_Options_Cfg> model = TBeachView_Options_Cfg_JSONReader::ReadFromFile(GetFilePathAndName());
    // The defaults are handed out without being stored: an absent or damaged file stays as it is
    // until the next Write.
    return model ? std::move(model) : TStatoSpiaggiaCfg_Factory::CreateDefault();
}

// The file is replaced by the whole model, so a caller has to pass the complete set of items and
// not just the changed one.
bool TBeachView_Options_Cfg_LocalFileRepository::Write(const TBeachView_Options_Cfg* AModel) {
    if (!AModel) return false;
    return TBeachView_Options_Cfg_JSONWriter::WriteToFile(AModel, GetFilePathAndName());
}
