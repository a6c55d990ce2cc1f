/*
 * Reads the free and busy pictures of each icon set from disk when first needed and lends them out
 * as plain pointers. The list builds one entry per registered set and finds it by set id through a
 * dictionary of positions. A drawing asks the list, which tries the spot's set, the sector's set
 * and set 11 in turn, and the entry loads itself if it holds nothing. Lent pointers stay valid
 * until the entry releases its pictures, which also happens when an incomplete set is read again.
 */
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"

#include <QImage>
#include <QSet>
#include <atomic>

#include "Foundation/DosUtils_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

namespace {

// Registration order: umbrellas, tents, cabin, sun-beds, games, walkways, canoes, pools.
constexpr TIconeArea_Insieme_Enum kInsiemiRegistrati[] = {
    11,  12,  13,  14,  15,  16,  17,  18,  19,  201, 202, 203, 204, 205, 501, 401, 402, 601, 602,
    603, 604, 651, 652, 653, 654, 101, 102, 103, 104, 105, 751, 752, 761, 771, 772, 773, 774,
};

// Null for an empty path, a missing file or an unreadable picture. The premultiplied format is the
// one QPainter blends fastest, so the conversion is paid once here and not at every draw.
std::unique_ptr<QImage> CaricaImmagine(const QString& a_file) {
    if (a_file.isEmpty() || !TDOSHelper::FileExists(a_file)) return nullptr;
    QImage image;
    if (!image.load(a_file) || image.isNull()) return nullptr;
    return std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

std::atomic<int> g_loadCount{0};

}  // namespace

// -------------------------------------------------------------------------------------------------
// TIconeArea_Insieme_BitmapsCache

int TIconeArea_Insieme_BitmapsCache::LoadCount() { return g_loadCount.load(); }

TIconeArea_Insieme_BitmapsCache::TIconeArea_Insieme_BitmapsCache(TIconeArea_Insieme_Enum a_insieme)
    : FInsieme(a_insieme), FEntityGroupKind(TIconeAreaHelper::Insieme_to_Tipo(a_insieme)) {
    using Tipo = TIconeArea_Insieme_TipoEnum;
    // Decides when a set counts as complete: without it a set of games would wait for a busy
    // picture and be read again at every load request.
    FHaveBusyImage = FEntityGroupKind != Tipo::iait_Giochi && FEntityGroupKind != Tipo::iait_Passerelle &&
                     FEntityGroupKind != Tipo::iait_Piscina;
}

TIconeArea_Insieme_BitmapsCache::~TIconeArea_Insieme_BitmapsCache() = default;

bool TIconeArea_Insieme_BitmapsCache::CaricaImmaginiSeNecessario() {
    if (FLibero && (!FHaveBusyImage || FOccupato)) return true;
    // A set with one of its two pictures is read again from scratch, so pointers lent before this
    // call must not be kept.
    DeallocaImmagini();
    if (TIconeAreaHelper::GetFullPath_Bundle_Immagini_IconeArea_Insieme(FInsieme).isEmpty()) return false;
    // Counts the attempt, whether or not the files can then be read.
    ++g_loadCount;
    FLibero = CaricaImmagine(TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(FInsieme, true));
    if (FHaveBusyImage)
        FOccupato = CaricaImmagine(TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(FInsieme, true));
    return FLibero && (!FHaveBusyImage || FOccupato);
}

void TIconeArea_Insieme_BitmapsCache::DeallocaImmagini() {
    FLibero.reset();
    FLiberoSelezionato.reset();
    FOccupato.reset();
    // Lets the next GetBitmap go to the disk again after a failure.
    FCaricamentoFallito = false;
}

// -------------------------------------------------------------------------------------------------
// TIconeArea_Insieme_List_BitmapsCache

TIconeArea_Insieme_List_BitmapsCache::TIconeArea_Insieme_List_BitmapsCache() {
    FList.reserve(std::size(kInsiemiRegistrati));
    for (TIconeArea_Insieme_Enum insieme : kInsiemiRegistrati) {
        // Taken before the push, so it is the position of the new entry: set 11 gets 0 and set 201
        // gets 9.
        const int32_t index = int32_t(FList.size());
        FList.push_back(std::make_unique<TIconeArea_Insieme_BitmapsCache>(insieme));
        FDict_ListIndex_ImageId.insert(index, insieme);
        FDict_ImageId_ListIndex.insert(insieme, index);
    }
}

TIconeArea_Insieme_List_BitmapsCache::~TIconeArea_Insieme_List_BitmapsCache() = default;

TIconeArea_Insieme_BitmapsCache* TIconeArea_Insieme_List_BitmapsCache::TrovaInsieme(
    TIconeArea_Insieme_Enum AImageId) const {
    const auto it = FDict_ImageId_ListIndex.constFind(AImageId);
    if (it == FDict_ImageId_ListIndex.constEnd()) return nullptr;
    return FList[size_t(it.value())].get();
}

void TIconeArea_Insieme_List_BitmapsCache::CaricaImmaginiInsiemeSeNecessario(TIconeArea_Insieme_Enum AImageId) {
    if (TIconeArea_Insieme_BitmapsCache* entry = TrovaInsieme(AImageId)) (void)entry->CaricaImmaginiSeNecessario();
}

void TIconeArea_Insieme_List_BitmapsCache::CaricaTuttiGliInsiemi_SeNecessario() {
    for (const auto& entry : FList) (void)entry->CaricaImmaginiSeNecessario();
}

void TIconeArea_Insieme_List_BitmapsCache::DeallocaImmagini() {
    for (const auto& entry : FList) entry->DeallocaImmagini();
}

const QImage* TIconeArea_Insieme_BitmapsCache::GetBitmap(TStatoOccupazioneCella_Enum a_stato) {
    auto scegli = [&]() -> const QImage* {
        if (a_stato != TStatoOccupazioneCella_Enum::StatoOccupazioneCella_Libera)
            return FOccupato ? FOccupato.get() : FLibero.get();
        return FLibero ? FLibero.get() : FOccupato.get();
    };
    if (const QImage* image = scegli()) return image;
    if (FCaricamentoFallito) return nullptr;
    // Assigned after the load, which itself clears the flag. One picture is enough to avoid it:
    // with only the free one on disk the load returns false, yet the flag stays false and busy
    // spots get the free picture.
    FCaricamentoFallito = !CaricaImmaginiSeNecessario() && !FLibero && !FOccupato;
    return scegli();
}

bool TIconeArea_Insieme_List_BitmapsCache::PreparaSeNecessario(const TSpiaggia* ABeachModel) {
    if (!ABeachModel) return false;
    QSet<TIconeArea_Insieme_Enum> fatti;
    auto carica = [&](TIconeArea_Insieme_Enum a_insieme) {
        // Remembering the ids also keeps an incomplete set from being read from disk again for
        // every spot that uses it.
        if (a_insieme <= 10 || fatti.contains(a_insieme)) return;
        fatti.insert(a_insieme);
        CaricaImmaginiInsiemeSeNecessario(a_insieme);
    };
    // Loaded even for a beach without sectors, as it is the last resort of GetBitmap.
    carica(11);
    for (const auto& settore : ABeachModel->Settori()->ReadOnlyList()) {
        carica(settore->TipoCella);
        for (const auto& cella : settore->Celle()->List())
            if (cella->Visibile) carica(cella->TipoCella);
    }
    return true;
}

const QImage* TIconeArea_Insieme_List_BitmapsCache::GetBitmap(TIconeArea_Insieme_Enum a_insieme,
                                                              TStatoOccupazioneCella_Enum a_stato) {
    TIconeArea_Insieme_BitmapsCache* entry = TrovaInsieme(a_insieme);
    return entry ? entry->GetBitmap(a_stato) : nullptr;
}

const QImage* TIconeArea_Insieme_List_BitmapsCache::GetBitmap(const TSettore* a_settore,
                                                              const TCellaNelSettore* a_cella,
                                                              TStatoOccupazioneCella_Enum a_stato) {
    // A set that is not registered or has no pictures gives null and falls through: a spot with
    // set 5 in a sector with set 201 gets the picture of 201.
    if (a_cella && a_cella->TipoCella != 0)
        if (const QImage* image = GetBitmap(a_cella->TipoCella, a_stato)) return image;
    if (a_settore && a_settore->TipoCella > 10)
        if (const QImage* image = GetBitmap(a_settore->TipoCella, a_stato)) return image;
    return GetBitmap(11, a_stato);
}
