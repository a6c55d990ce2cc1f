/*
 * Holds the settings of one beach drawing, keeps its ordered selection and converts between metres
 * and pixels. PreparaDa takes the beach's size in metres and the limit given by TQBX_UtilitaBmp
 * and derives the pixels per metre; the conversions and the bitmap's size read that factor, so
 * they work with whatever was prepared last. TDisegnaInfo owns the options, the selection and the
 * converter, and CopiaPerDisegno gives another drawing its own set of them. The selection is kept
 * twice, as a list for the order and as a set for quick look-ups, and both must change together.
 */
#include "Modelli/Disegno/DisegnaInfo_Unit.h"

#include <QSizeF>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Foundation/ScreenInfo_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

// -------------------------------------------------------------------------------------------------
// TElencoDiCelleSelezionate

void TElencoDiCelleSelezionate::Add(const QString& a_cellaId) {
    if (a_cellaId.isEmpty()) return;
    // The set says whether the list needs scanning at all, so a new id costs no search. Adding A,
    // B and then A again leaves B, A, with A as the last selected.
    if (FSet.contains(a_cellaId)) FList.removeAll(a_cellaId);
    else FSet.insert(a_cellaId);
    FList.append(a_cellaId);
}

void TElencoDiCelleSelezionate::Add(const QStringList& a_cellaId_array) {
    for (const QString& id : a_cellaId_array) Add(id);
}

void TElencoDiCelleSelezionate::Add(const QList<TCellaNelSettore*>& a_celle_list) {
    for (const TCellaNelSettore* cella : a_celle_list)
        if (cella) Add(cella->CellaId);
}

bool TElencoDiCelleSelezionate::Invert(const QString& a_cellaId) {
    // The number of removed entries doubles as the test for "was selected", and the set follows
    // the list in both branches.
    if (FList.removeAll(a_cellaId) > 0) {
        FSet.remove(a_cellaId);
        return false;
    }
    FList.append(a_cellaId);
    FSet.insert(a_cellaId);
    return true;
}

bool TElencoDiCelleSelezionate::EliminaTutteTranneUltima() {
    if (FList.size() < 2) return false;
    // Copied before the list is emptied, since last() refers to an element of it.
    const QString last = FList.last();
    FList.clear();
    FSet.clear();
    if (!last.isEmpty()) {
        FList.append(last);
        FSet.insert(last);
    }
    return true;
}

// -------------------------------------------------------------------------------------------------
// TConvertitore_Metri_Pixels_Nuovo

TConvertitore_Metri_Pixels_Nuovo::TConvertitore_Metri_Pixels_Nuovo() : FDeviceScale(GetScreenScale()) {}

// PreparaDa and the bitmap's size both measure the beach here. The minimal-size flag must not
// change between the two calls, or the bitmap no longer fits the factor computed for it.
QSizeF TConvertitore_Metri_Pixels_Nuovo::DimensioneInMetri(const TSpiaggia* a_spiaggia) const {
    if (!a_spiaggia) return QSizeF(0, 0);
    if (FDimensioniSpiaggia_UsaDimensioneMinima) return a_spiaggia->CalcolaDimensioneSpiaggiaMinima();
    return QSizeF(a_spiaggia->Larghezza, a_spiaggia->Altezza);
}

void TConvertitore_Metri_Pixels_Nuovo::PreparaDa(const TSpiaggia* ABeachModel, bool ADraw_HighQuality) {
    if (!ABeachModel) return;
    const QSizeF size = DimensioneInMetri(ABeachModel);
    if (size.width() <= 0 || size.height() <= 0) {
        FFattoreDiScala_Metri_Pixels = 12;
        return;
    }
    int32_t maxSize = TQBX_UtilitaBmp::GetMaxBitmapSize();
    if (maxSize <= 0) {
        FFattoreDiScala_Metri_Pixels = 12;
        return;
    }
    // From 4096 up the limit is replaced by a fixed side; a smaller limit is used as it is. A
    // beach of 50 by 30 m in high quality gets 3996 / 50 = 79.92 pixels per metre, in normal
    // quality 1948 / 50 = 38.96.
    if (maxSize >= 4096) maxSize = ADraw_HighQuality ? 3996 : 1948;
    float factor = float(maxSize / std::max(size.width(), size.height()));
    if (factor <= 0) factor = 1;
    FFattoreDiScala_Metri_Pixels = factor;
}

void TConvertitore_Metri_Pixels_Nuovo::PreparaDa(const TSpiaggia* ABeachModel,
                                                 const TBeachView_Options_Cfg_Item* ADrawOptions) {
    PreparaDa(ABeachModel, ADrawOptions && ADrawOptions->FAltaQualita);
}

float TConvertitore_Metri_Pixels_Nuovo::Pixel_to_Metri(float AValueInPixels) const {
    // The exact inverse of Metri_to_Pixel: with factor 30 and device scale 2, 10 m become 150
    // pixels and 150 pixels become 10 m again.
    return AValueInPixels / FFattoreDiScala_Metri_Pixels * DeviceScale();
}

QPointF TConvertitore_Metri_Pixels_Nuovo::Pixel_to_Metri(const QPointF& APosInPixels) const {
    return QPointF(Pixel_to_Metri(float(APosInPixels.x())), Pixel_to_Metri(float(APosInPixels.y())));
}

float TConvertitore_Metri_Pixels_Nuovo::Metri_to_Pixel(float AValueInMeters) const {
    return AValueInMeters * FFattoreDiScala_Metri_Pixels / DeviceScale();
}

QPointF TConvertitore_Metri_Pixels_Nuovo::Metri_to_Pixel(const QPointF& APosInMeters) const {
    return QPointF(Metri_to_Pixel(float(APosInMeters.x())), Metri_to_Pixel(float(APosInMeters.y())));
}

QSize TConvertitore_Metri_Pixels_Nuovo::DimensioneDellaSpiaggiaInPixel_PerBitmapSetSize(
    const TSpiaggia* a_spiaggia) const {
    const QSizeF size = DimensioneInMetri(a_spiaggia);
    // The factor is single precision: 50 m at 3996 / 50 px/m must still give 3996 pixels.
    return QSize(int(std::trunc(size.width() * double(FFattoreDiScala_Metri_Pixels) + 1e-3)),
                 int(std::trunc(size.height() * double(FFattoreDiScala_Metri_Pixels) + 1e-3)));
}

// -------------------------------------------------------------------------------------------------
// TDisegnaInfo

TDisegnaInfo::TDisegnaInfo()
    : FCfg(TStatoSpiaggiaCfg_Factory::CreateDefaultItem()),
      FCelleSelezionate(std::make_unique<TElencoDiCelleSelezionate>()),
      FConvertitoreMetriPixels(std::make_unique<TConvertitore_Metri_Pixels_Nuovo>()) {}

TDisegnaInfo::~TDisegnaInfo() { PrimaDiChiamareFree(); }

// The copy constructor is deleted, so the fields are copied by hand: a field added to the class
// and forgotten here would keep its default in the copy. The constructor has already made the
// three owned objects, which is why they can be assigned through their pointers.
std::unique_ptr<TDisegnaInfo> TDisegnaInfo::CopiaPerDisegno() const {
    auto c = std::make_unique<TDisegnaInfo>();
    if (FCfg) *c->FCfg = *FCfg;
    else c->FCfg.reset();
    // Added in list order, so the spot selected last stays last in the copy.
    if (FCelleSelezionate) c->FCelleSelezionate->Add(FCelleSelezionate->ToArray());
    if (FConvertitoreMetriPixels) *c->FConvertitoreMetriPixels = *FConvertitoreMetriPixels;
    else c->FConvertitoreMetriPixels.reset();
    c->FDeselezionaCelleQuandoClickSuSfondo = FDeselezionaCelleQuandoClickSuSfondo;
    c->FModalitaDiSelezioneCelle = FModalitaDiSelezioneCelle;
    c->FMostraGrigliaEditazione = FMostraGrigliaEditazione;
    c->FScaled = FScaled;
    c->FDisegnaTesto_GGLiberi_SuCella = FDisegnaTesto_GGLiberi_SuCella;
    // Only the pointers are copied: both dictionaries must outlive the copy and stay unchanged
    // while it is drawn.
    c->FDisegnaTesto_GGLiberi_SuCella_Dict = FDisegnaTesto_GGLiberi_SuCella_Dict;
    c->FDisegnaTesto_GGOccupati_SuCella_Dict = FDisegnaTesto_GGOccupati_SuCella_Dict;
    c->FInModalitaEditazione = FInModalitaEditazione;
    c->FSettoreId_InEditazione = FSettoreId_InEditazione;
    c->FCellaId_InEditazione = FCellaId_InEditazione;
    c->FDebug_Text = FDebug_Text;
    c->FTitolo = FTitolo;
    c->FDict_SpotId_Int_Use = FDict_SpotId_Int_Use;
    c->FDict_SpotId_Int = FDict_SpotId_Int;
    c->FDraw_SpotDisplacements = FDraw_SpotDisplacements;
    c->FSpotDisplacement_Selected_BookingId = FSpotDisplacement_Selected_BookingId;
    c->FSpotDisplacement_Selected_DispNum = FSpotDisplacement_Selected_DispNum;
    c->FStaiDisegnandoPerStampare = FStaiDisegnandoPerStampare;
    c->FStampa_AddToFontSize = FStampa_AddToFontSize;
    c->FStampa_MultiplyToFontSize = FStampa_MultiplyToFontSize;
    c->FBackgroundOpacity_IsValid = FBackgroundOpacity_IsValid;
    c->FBackgroundOpacity = FBackgroundOpacity;
    c->FPulisciBitmap = FPulisciBitmap;
    c->FBitmapSoloDelRenderer = FBitmapSoloDelRenderer;
    return c;
}

// Run by the destructor and callable earlier. Afterwards the owned pointers are null, which Clear
// and CopiaPerDisegno allow for.
void TDisegnaInfo::PrimaDiChiamareFree() {
    FCelleSelezionate.reset();
    FConvertitoreMetriPixels.reset();
    FCfg.reset();
    FDict_SpotId_Int.clear();
}

void TDisegnaInfo::Clear() {
    if (FCelleSelezionate) FCelleSelezionate->Clear();
    FDraw_SpotDisplacements = false;
    FSpotDisplacement_Selected_BookingId.clear();
    FSpotDisplacement_Selected_DispNum = 0;
}

void TDisegnaInfo::Dict_SpotId_Int_Clear() {
    FDict_SpotId_Int_Use = false;
    FDict_SpotId_Int.clear();
}

void TDisegnaInfo::Dict_SpotId_Int_SetSpotIdsFromStringList(const QStringList* ASL) {
    if (!ASL) {
        Dict_SpotId_Int_Clear();
        return;
    }
    FDict_SpotId_Int.clear();
    for (const QString& id : *ASL)
        if (!id.isEmpty()) FDict_SpotId_Int.insert(id, 0);
    // Only the keys count, the value is 0 throughout. A list of nothing but empty strings leaves
    // the dictionary empty and so switches the marking off.
    FDict_SpotId_Int_Use = !FDict_SpotId_Int.isEmpty();
}

bool TDisegnaInfo::Dict_SpotId_Int_Exists(const QString& ASpotId) const {
    return FDict_SpotId_Int_Use && FDict_SpotId_Int.contains(ASpotId);
}

// -------------------------------------------------------------------------------------------------
// TQBX_UtilitaBmp

namespace {
std::atomic<int32_t> g_maxBitmapSizeForTests{0};
}

int32_t TQBX_UtilitaBmp::GetMaxBitmapSize() {
    const int32_t fixed = g_maxBitmapSizeForTests.load();
    // Any value but 0 is returned as it is, so a test can also set -1 and take the branch of
    // PreparaDa for an unknown limit.
    if (fixed != 0) return fixed;
    // The raster painter on a QImage works on 16-bit signed device coordinates.
    return 32767;
}

void TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(int32_t a_value) { g_maxBitmapSizeForTests.store(a_value); }
