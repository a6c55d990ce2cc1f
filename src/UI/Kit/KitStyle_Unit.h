#pragma once
// The one place of the kit's looks: colours and style sheets of the shared controls. Screens take
// their style sheets from here rather than writing their own, so that one change restyles them all.

#include <QColor>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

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

    // The keyboard's focus frame around the control (or list row) that has the focus: a line of
    // its colour and thickness drawn that far outside the control, with a light halo outside the
    // line so that it shows on dark fills too.
    static constexpr uint32_t kFuoco_Colore = 0xFF0A5FD6;
    static constexpr uint32_t kFuoco_Alone = 0xD0FFFFFF;
    static constexpr int kFuoco_Spessore = 2;
    static constexpr int kFuoco_Distanza = 2;
    static constexpr int kFuoco_Raggio = 4;
    // The frame's line and halo along a_linea (the line's middle), on a_p as it is.
    static void DisegnaCorniceDelFuoco(QPainter& a_p, const QRectF& a_linea);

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

    // --- Big buttons, pickers, list frames, tool bars and small controls ---
    static constexpr uint32_t kDeepSkyBlue = 0xFF00BFFF;
    static constexpr uint32_t kLightSkyBlue = 0xFF87CEFA;
    static constexpr uint32_t kNavy = 0xFF000080;
    static constexpr uint32_t kOrangeRed = 0xFFFF4500;
    static constexpr uint32_t kForestGreen = 0xFF228B22;
    static constexpr uint32_t kCornflowerBlue = 0xFF6495ED;
    static constexpr uint32_t kAzure = 0xFFF0FFFF;
    static constexpr uint32_t kDarkGray = 0xFFA9A9A9;

    // A flat text button of a tool bar in the given text colour.
    static QString FoglioDiStile_PulsanteToolbar(uint32_t a_coloreTesto);
    // The icon wrap list's title band.
    static QString FoglioDiStile_WrapList_SelectIcon();
    // The full-window image and colour pickers.
    static QString FoglioDiStile_SelezionaElenco();
    // The image-or-colour picker frame: caption, messages, command panel, gloss.
    static QString FoglioDiStile_SelezionaImmagine();
    // The command bar of the editable lists (its fill is painted by the bar).
    static QString FoglioDiStile_BarraInferioreComandi();
    // The base list frame of the catalogues.
    static QString FoglioDiStile_ElencoBasePerAddEdit();
    // Segmented option buttons: left, middle and right ends.
    static QString FoglioDiStile_OpzioniSegmentate();
    // The quantity row: text, number and the two stepper buttons.
    static QString FoglioDiStile_QuantitaRiga();
    // The empty-state panel's texts.
    static QString FoglioDiStile_PannelloVuoto();
    // A single-line edit box: border colour and thickness, box, text colour and size.
    static QString FoglioDiStile_Edit(uint32_t a_perimetro, int a_spessore, uint32_t a_sfondo, uint32_t a_testo,
                                      qreal a_fontSize, int a_altezza);
};
