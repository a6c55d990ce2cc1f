/*
 * Renders a beach for paper and keeps at most one finished picture in memory for the print that
 * follows. GeneraBitmap_SalvaPng reads the print settings, calls the renderer, holds the image and
 * returns the path of a marker file; the printing side then takes the image with
 * PrendiBitmapSpiaggiaPerStampa. The models reach the same path through the generator that
 * InstallaPerIModelli registers. The resolution and the held picture are function statics without
 * a lock, so the calls belong on one thread.
 */
#include "Printing/DisegnaSpiaggia_PerStampa_Unit.h"

#include "Modelli/Disegno/DisegnaSpiaggia_Specifica_Unit.h"

#include <QFile>
#include <algorithm>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Printing/PrintBitmap_Settings_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TFiloDiLavoro_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace DisegnaSpiaggia_PerStampa_Unit_detail {

// Returned by reference, so that the accessors and the restorer work on the same variable. It is 0
// until someone sets it.
int32_t& Risoluzione() {
    static int32_t value = 0;
    return value;
}

std::unique_ptr<QImage>& Tenuta() {
    static std::unique_ptr<QImage> held;
    return held;
}

// Puts a value back when the scope ends, also on an exception.
template <typename T>
class TRipristina {
public:
    // Copies the value at construction, so it must be created before the override. The referenced
    // variable has to outlive this object.
    explicit TRipristina(T& a_ref) : FRef(a_ref), FValue(a_ref) {}
    ~TRipristina() { FRef = FValue; }
    TRipristina(const TRipristina&) = delete;
    TRipristina& operator=(const TRipristina&) = delete;

private:
    T& FRef;
    T FValue;
};

// An empty id means the topology's start beach. Null when there is no topology, no list of beaches
// or no beach of that id.
const TSpiaggia* Spiaggia(const QString& a_beachId) {
    const TTopologia* t = TCalvexa::Instance().ControllerDelModelloTopologia()->Topologia();
    if (!t) return nullptr;
    const QString id = a_beachId.isEmpty() ? t->GetSpiaggiaIdDaSelezionareAllAvvio() : a_beachId;
    return t->Spiagge() ? t->Spiagge()->Find(id) : nullptr;
}

}  // namespace DisegnaSpiaggia_PerStampa_Unit_detail

namespace DS = DisegnaSpiaggia_PerStampa_Unit_detail;

int32_t TDisegnaSpiaggia_PerStampa::MetriPixels_GetGlobalInt() { return DS::Risoluzione(); }
void TDisegnaSpiaggia_PerStampa::MetriPixels_SetGlobalInt(int32_t a_value) { DS::Risoluzione() = a_value; }

// Prepares a private drawing information, picks that or the caller's, applies the print overrides
// to the one picked and draws. a_spotTextKind and a_title go into the private one only; when
// a_info is given, its own options and title count. Any exception ends as null.
std::unique_ptr<QImage> TDisegnaSpiaggia_PerStampa::Disegna_ArriviEPartenze_PerStampaSuFoglioBianco(
    const QString& a_beachId, TDisegnaInfo* a_info, uint8_t a_spotTextKind, const QString& a_title, const TPeriodoDiOsservazione* a_period,
    const IDisegnaSpiaggia_StatoCelle* a_state, int32_t a_resolutionStep) {
    Currency opacity, addFont, mulFont;
    int32_t step = 0;
    TPrintBeachAsBitmap_Cfg_Repository::ReadOrDefault_ImageCreationsParams(opacity, addFont, mulFont, step);
    // Saved before the override below, and put back on each way out. A step of 0 or less leaves
    // the resolution as it was.
    const DS::TRipristina<int32_t> risoluzione(DS::Risoluzione());
    if (a_resolutionStep > 0) DS::Risoluzione() = a_resolutionStep;
    try {
        auto bitmap = std::make_unique<QImage>();
        TDisegnaInfo privata;
        privata.FDeselezionaCelleQuandoClickSuSfondo = false;
        privata.FModalitaDiSelezioneCelle = TModalitaDiSelezioneCelle_Enum::UnaCella;
        privata.FCfg->FBitmapScale = Currency::FromInt64(1);
        const TSpiaggia* spiaggia = DS::Spiaggia(a_beachId);
        TConvertitore_Metri_Pixels_Nuovo* conv = privata.FConvertitoreMetriPixels.get();
        conv->FDimensioniSpiaggia_UsaDimensioneMinima = privata.GetDimensioneSpiaggia_UsaMinima();
        // The scale read for the font size further down comes from this converter, so it has to be
        // prepared first.
        conv->PreparaDa(spiaggia, privata.FCfg->FAltaQualita);
        TBeachView_Options_Cfg_Item& o = *privata.FCfg;
        o.FColori = 31;
        const auto kind = TDisegno_TestoNellaCella_Quale_Enum2(a_spotTextKind == 0 ? 1 : a_spotTextKind);
        o.FSpotTextFree = o.FSpotTextBusy = kind;
        o.FVibrazioneCella = false;
        o.FVibrazioneCellaMs = 0;
        o.FTestoInBasso_FontSize_Modo = TFontSizeMode_Enum::fsm_Assoluto;
        o.FTestoInBasso_FontFamily = u"Arial"_s;
        o.FCella_Occupata_NonSelezionata_Opacity = Currency::FromInt64(1);
        o.FDisegnaFlag_Segnalato = o.FDisegnaFlag_Arrivo = o.FDrawSymbol_IsBooking = true;
        privata.FTitolo = a_title;
        const double f = conv->FFattoreDiScala_Metri_Pixels / 2.0;
        // The size follows the scale within limits. A scale of 20 gives f = 10: high quality
        // computes 100 and is held at 60, normal quality gets 25. A scale of 4 gives f = 2, which
        // ends at the lower limits: 20 for high quality, 14 for normal.
        o.FTestoInBasso_FontSize =
            Currency::FromDouble(o.FAltaQualita ? std::clamp(f * 10, 20.0, 60.0) : std::clamp(f * 2.5, 14.0, 36.0));

        TDisegnaInfo* info = a_info ? a_info : &privata;
        // The restorers below bind to fields of FCfg, so it has to exist. One created here stays
        // with the caller's information afterwards.
        if (!info->FCfg) info->FCfg = std::make_unique<TBeachView_Options_Cfg_Item>();
        bool ok = false;
        {
            const DS::TRipristina<bool> r1(info->FCfg->FAumentaDimensioneElementi);
            const DS::TRipristina<bool> r2(info->FStaiDisegnandoPerStampare);
            const DS::TRipristina<Currency> r3(info->FStampa_AddToFontSize);
            const DS::TRipristina<Currency> r4(info->FStampa_MultiplyToFontSize);
            const DS::TRipristina<bool> r5(info->FBackgroundOpacity_IsValid);
            const DS::TRipristina<float> r6(info->FBackgroundOpacity);
            // Not overridden here, but the drawing gets the same FCfg, so a size changed there is
            // undone as well.
            const DS::TRipristina<Currency> r7(info->FCfg->FTestoInBasso_FontSize);
            info->FCfg->FAumentaDimensioneElementi = false;
            info->FStaiDisegnandoPerStampare = true;
            info->FStampa_AddToFontSize = addFont;
            info->FStampa_MultiplyToFontSize = mulFont;
            info->FBackgroundOpacity_IsValid = true;
            info->FBackgroundOpacity = std::clamp(float(opacity.ToDouble()), 0.0f, 1.0f);

            bitmap->setDevicePixelRatio(info->FConvertitoreMetriPixels ? info->FConvertitoreMetriPixels->DeviceScale() : 1.0);
            TDisegnaSpiaggia::PreparaBitmap(info, spiaggia, bitmap.get());
            if (bitmap->isNull()) return nullptr;  // the restorers run before the private info goes
            // Where the drawing leaves pixels untouched or translucent, the paper's white shows.
            bitmap->fill(Qt::white);
            // On the renderer's own thread, after the window's frames given to it before.
            GetBeachDrawerThread().Esegui([&] {
                // Runs with references to locals of this method, and ok is read right after the
                // block. It therefore depends on Esegui returning only once the drawing is done.
                TDisegnaSpiaggia* drawer = GetBeachDrawer();
                drawer->SetQualiColori(info->FCfg->FColori);
                ok = drawer->DisegnaSpiaggia(info, a_period, a_state, nullptr, spiaggia, bitmap.get());
            });
        }  // the overrides are back from here
        privata.PrimaDiChiamareFree();
        if (!ok) return nullptr;
        return bitmap;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Despite the name no PNG is written: the file holds a single byte and only signals that a picture
// is waiting in memory. A path is returned only after the marker is written and the picture is
// held, so a caller with a path can count on a picture.
QString TDisegnaSpiaggia_PerStampa::GeneraBitmap_SalvaPng(const QString& a_beachId, TDisegnaInfo* a_info, const QString& a_title,
                                                          const TPeriodoDiOsservazione* a_period, const IDisegnaSpiaggia_StatoCelle* a_state) {
    try {
        // Dropped first, so that a failed rendering cannot leave an older beach to be printed.
        DS::Tenuta().reset();
        const uint8_t kind = a_info && a_info->FCfg ? uint8_t(a_info->FCfg->FSpotTextFree) : 0;
        Currency opacity, addFont, mulFont;
        int32_t step = 0;
        TPrintBeachAsBitmap_Cfg_Repository::ReadOrDefault_ImageCreationsParams(opacity, addFont, mulFont, step);
        // Steps of 8 and above are held at 7.
        if (step >= 8) step = 7;
        std::unique_ptr<QImage> bitmap = Disegna_ArriviEPartenze_PerStampaSuFoglioBianco(a_beachId, a_info, kind, a_title, a_period, a_state, step);
        if (!bitmap) return QString();
        const QString path = TCartellaTemporaneaPrivata::FilePath(u"spiaggia.png"_s);
        if (path.isEmpty()) return QString();
        // Removes the marker of an earlier rendering, which would otherwise still be there if this
        // one cannot be written.
        QFile::remove(path);
        QFile marker(path);
        if (!marker.open(QIODevice::WriteOnly) || marker.write(QByteArray(1, '\x01')) != 1) return QString();
        marker.close();
        DS::Tenuta() = std::move(bitmap);
        return path;
    } catch (const std::exception&) {
        return QString();
    }
}

void TDisegnaSpiaggia_PerStampa::InstallaPerIModelli(bool a_installa) {
    if (!a_installa) {
        TDisegnaSpiaggia_Specifica::InstallaGeneratore(nullptr);
        return;
    }
    TDisegnaSpiaggia_Specifica::InstallaGeneratore([](const TSpiaggia* a_spiaggia, TDisegnaInfo* a_info, const QString& a_titolo,
                                                      const TPeriodoDiOsservazione* a_periodo, const IDisegnaSpiaggia_StatoCelle* a_stato,
                                                      QString* a_errore) {
        // A null beach becomes an empty id, which selects the start beach further on.
        const QString path = GeneraBitmap_SalvaPng(a_spiaggia ? a_spiaggia->Id : QString(), a_info, a_titolo, a_periodo, a_stato);
        if (path.isEmpty() && a_errore) *a_errore = u"Non è stato possibile disegnare la spiaggia per la stampa."_s;
        return path;
    });
}

// Moving out of the static pointer leaves it null, so a second call gets nothing until a new
// picture is held.
std::unique_ptr<QImage> TDisegnaSpiaggia_PerStampa::PrendiBitmapSpiaggiaPerStampa() { return std::move(DS::Tenuta()); }
bool TDisegnaSpiaggia_PerStampa::HaBitmapSpiaggiaPerStampa() { return DS::Tenuta() != nullptr; }
void TDisegnaSpiaggia_PerStampa::LiberaBitmapSpiaggiaPerStampa() { DS::Tenuta().reset(); }
// Takes ownership; a picture held before is destroyed.
void TDisegnaSpiaggia_PerStampa::ImpostaBitmapSpiaggiaPerStampa(std::unique_ptr<QImage> a_bitmap) { DS::Tenuta() = std::move(a_bitmap); }
