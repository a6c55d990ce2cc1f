#pragma once
// The parameters of one beach drawing: options, selected spots, editing state, the metres to
// pixels converter, marked spots, the selected spot move and the print adjustments.

#include <QHash>
#include <QPointF>
#include <QSize>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"

class TBeachView_Options_Cfg_Item;
class TCellaNelSettore;
class TSpiaggia;

// The ids of the selected spots, the one selected last at the end; each id once.
class TElencoDiCelleSelezionate : public TObject {
public:
    void Clear() {
        FList.clear();
        FSet.clear();
    }
    // An empty id does nothing; an id already there moves to the end.
    void Add(const QString& a_cellaId);
    void Add(const QStringList& a_cellaId_array);
    void Add(const QList<TCellaNelSettore*>& a_celle_list);
    // True when selected after the call.
    bool Invert(const QString& a_cellaId);
    // Asked for every spot of every frame: answered by the set beside the list.
    bool Exists(const QString& a_cellaId) const { return FSet.contains(a_cellaId); }
    QString GetUltimaCellaId() const { return FList.isEmpty() ? QString() : FList.last(); }
    [[nodiscard]] bool EliminaTutteTranneUltima();
    QStringList ToArray() const { return FList; }
    int32_t Count() const { return int32_t(FList.size()); }

private:
    QStringList FList;
    QSet<QString> FSet;
};

enum class TModalitaDiSelezioneCelle_Enum : uint8_t { SelezioneNonConsentita = 0, UnaCella = 1, PiuCelle = 2 };
enum class TModalitaDiDisegno_Scaled_Enum : uint8_t { NonSpecificato = 0, DimensioniReali = 1, PaginaIntera = 2 };

class TConvertitore_Metri_Pixels_Nuovo : public TObject {
public:
    // Factor 30, minimal size off, the device scale of the screen.
    TConvertitore_Metri_Pixels_Nuovo();

    void PreparaDa(const TSpiaggia* ABeachModel, bool ADraw_HighQuality);
    void PreparaDa(const TSpiaggia* ABeachModel, const TBeachView_Options_Cfg_Item* ADrawOptions);

    float Pixel_to_Metri(float AValueInPixels) const;
    QPointF Pixel_to_Metri(const QPointF& APosInPixels) const;
    float Metri_to_Pixel(float AValueInMeters) const;
    QPointF Metri_to_Pixel(const QPointF& APosInMeters) const;
    QSize DimensioneDellaSpiaggiaInPixel_PerBitmapSetSize(const TSpiaggia* a_spiaggia) const;
    // A device scale of 0 or less counts as 1.
    float DeviceScale() const { return FDeviceScale > 0 ? FDeviceScale : 1.0f; }

    float FFattoreDiScala_Metri_Pixels = 30;
    bool FDimensioniSpiaggia_UsaDimensioneMinima = false;
    float FDeviceScale = 1;

private:
    QSizeF DimensioneInMetri(const TSpiaggia* a_spiaggia) const;
};

class TDisegnaInfo : public TObject {
public:
    TDisegnaInfo();
    ~TDisegnaInfo() override;
    TDisegnaInfo(const TDisegnaInfo&) = delete;
    TDisegnaInfo& operator=(const TDisegnaInfo&) = delete;

    void PrimaDiChiamareFree();
    // A copy for a drawing on another thread while this one may change: the options, the
    // selection and the converter are its own; the free and busy days' dictionaries (not owned)
    // are the same ones.
    std::unique_ptr<TDisegnaInfo> CopiaPerDisegno() const;
    // Selection, spot moves and the selected move cleared.
    void Clear();
    void Dict_SpotId_Int_Clear();
    // Null clears; the set is in use when not empty afterwards.
    void Dict_SpotId_Int_SetSpotIdsFromStringList(const QStringList* ASL);
    bool Dict_SpotId_Int_Exists(const QString& ASpotId) const;
    // A beach is drawn at its minimal size except while its layout is edited.
    bool GetDimensioneSpiaggia_UsaMinima() const { return !FInModalitaEditazione; }

    std::unique_ptr<TBeachView_Options_Cfg_Item> FCfg;
    bool FDeselezionaCelleQuandoClickSuSfondo = true;
    std::unique_ptr<TElencoDiCelleSelezionate> FCelleSelezionate;
    TModalitaDiSelezioneCelle_Enum FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::UnaCella;
    bool FMostraGrigliaEditazione = false;
    TModalitaDiDisegno_Scaled_Enum FScaled = TModalitaDiDisegno_Scaled_Enum::DimensioniReali;
    std::unique_ptr<TConvertitore_Metri_Pixels_Nuovo> FConvertitoreMetriPixels;
    bool FDisegnaTesto_GGLiberi_SuCella = false;
    const QHash<QString, int32_t>* FDisegnaTesto_GGLiberi_SuCella_Dict = nullptr;    // not owned
    const QHash<QString, int32_t>* FDisegnaTesto_GGOccupati_SuCella_Dict = nullptr;  // not owned
    bool FInModalitaEditazione = false;
    QString FSettoreId_InEditazione;
    QString FCellaId_InEditazione;
    QString FDebug_Text;
    QString FTitolo;
    bool FDict_SpotId_Int_Use = false;
    QHash<QString, int32_t> FDict_SpotId_Int;
    bool FDraw_SpotDisplacements = false;
    QString FSpotDisplacement_Selected_BookingId;
    int32_t FSpotDisplacement_Selected_DispNum = 0;
    bool FStaiDisegnandoPerStampare = false;
    Currency FStampa_AddToFontSize;
    Currency FStampa_MultiplyToFontSize;
    bool FBackgroundOpacity_IsValid = false;
    float FBackgroundOpacity = 0;
    // A bitmap is drawn as if cleared to transparent first: cleared, unless the background laid
    // first covers every pixel opaquely, leaving nothing of what was there.
    bool FPulisciBitmap = false;
    // The bitmap is painted by the renderer alone and kept from one drawing to the next (the
    // beach window's): a drawing in bands after only some spots changed, everything else as the
    // drawing before had it, draws again only the bands those spots reach.
    bool FBitmapSoloDelRenderer = false;
};

struct TQBX_UtilitaBmp {
    TQBX_UtilitaBmp() = delete;
    // The largest width or height of a bitmap the drawing back end takes; -1 when unknown.
    static int32_t GetMaxBitmapSize();
    // Tests fix the answer; 0 returns to the real one.
    static void SetMaxBitmapSize_ForTests(int32_t a_value);
};
