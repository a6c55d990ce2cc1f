#pragma once
// The one place of the kit's looks: colours and style sheets of the shared controls. Screens take
// their style sheets from here rather than writing their own, so that one change restyles them all.

#include <QColor>
#include <QString>
#include <cstdint>

struct TKitStyle {
    TKitStyle() = delete;

    // An ARGB value (alpha in the top byte) as a colour.
    static QColor Colore(uint32_t a_argb);
    // "rgba(r, g, b, a)" for style sheets.
    static QString ColoreCss(uint32_t a_argb);

    // Colours of the original's named palette that the kit uses.
    static constexpr uint32_t kBianco = 0xFFFFFFFF;
    static constexpr uint32_t kNero = 0xFF000000;
    static constexpr uint32_t kTrasparente = 0x00000000;
    static constexpr uint32_t kDodgerBlue = 0xFF1E90FF;
    static constexpr uint32_t kGoldenrod = 0xFFDAA520;
    static constexpr uint32_t kOrange = 0xFFFFA500;
    static constexpr uint32_t kSilver = 0xFFC0C0C0;
    static constexpr uint32_t kGainsboro = 0xFFDCDCDC;

    // The waiting overlay's default fill: black-green at about 20 %.
    static constexpr uint32_t kAttesa_Colore = 0x33001100;
    // The side menu's top band and texts.
    static constexpr uint32_t kMenuLaterale_BandaDa = 0xFF6AFFFA;
    static constexpr uint32_t kMenuLaterale_BandaA = 0xFF02A5B1;
    static constexpr uint32_t kMenuLaterale_Sottotitolo = 0xFFE6F1FE;
    static constexpr uint32_t kMenuLaterale_Bagliore = 0xFFF7A646;

    // The slide-in bottom menu (its frame's object names are the original's component names).
    static QString FoglioDiStile_MenuInferioreAScomparsa();
    // A flat command button of a menu (bold, no frame).
    static QString FoglioDiStile_PulsanteComando();
    // A segmented option: background, text colour, bold or not.
    static QString FoglioDiStile_PulsanteSegmentato(uint32_t a_sfondo, uint32_t a_testo, bool a_grassetto);
    // The heading frame with its line.
    static QString FoglioDiStile_Separatore();
    // The side menu's band, title and subtitle.
    static QString FoglioDiStile_MenuLaterale();
};
