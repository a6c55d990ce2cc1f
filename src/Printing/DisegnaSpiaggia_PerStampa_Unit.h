#pragma once
// The beach rendered for white paper with the print overrides of the beach print settings, and
// the one picture held until it is printed (or the print settings screen is cancelled).
// Main thread only.

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class IDisegnaSpiaggia_StatoCelle;
class TDisegnaInfo;
class TPeriodoDiOsservazione;

struct TDisegnaSpiaggia_PerStampa {
    TDisegnaSpiaggia_PerStampa() = delete;
    // The beach of that id (the topology's start beach when empty) drawn for paper; null on
    // failure. With a drawing information its options are used, the print overrides being put
    // back afterwards; a spot-text kind of 0 stands for 1; a resolution step above 0 is set for
    // the drawing and the earlier one put back.
    static std::unique_ptr<QImage> Disegna_ArriviEPartenze_PerStampaSuFoglioBianco(
        const QString& a_beachId, TDisegnaInfo* a_info, uint8_t a_spotTextKind, const QString& a_title,
        const TPeriodoDiOsservazione* a_period, const IDisegnaSpiaggia_StatoCelle* a_state, int32_t a_resolutionStep);
    // Renders and holds the picture; the path of the one-byte marker "spiaggia.png" of the private
    // temporary folder, or empty when nothing was rendered.
    static QString GeneraBitmap_SalvaPng(const QString& a_beachId, TDisegnaInfo* a_info, const QString& a_title,
                                         const TPeriodoDiOsservazione* a_period, const IDisegnaSpiaggia_StatoCelle* a_state);
    // Makes the models' beach picture (the free and occupied spots table) render through
    // GeneraBitmap_SalvaPng above; false uninstalls.
    static void InstallaPerIModelli(bool a_installa = true);
    // The held picture, handed over (null when none); nothing is held afterwards.
    static std::unique_ptr<QImage> PrendiBitmapSpiaggiaPerStampa();
    static bool HaBitmapSpiaggiaPerStampa();
    static void LiberaBitmapSpiaggiaPerStampa();
    // For tests and callers that hold a picture of their own.
    static void ImpostaBitmapSpiaggiaPerStampa(std::unique_ptr<QImage> a_bitmap);

    // The resolution setting that the rendering saves, overrides and restores.
    static int32_t MetriPixels_GetGlobalInt();
    static void MetriPixels_SetGlobalInt(int32_t a_value);
};
