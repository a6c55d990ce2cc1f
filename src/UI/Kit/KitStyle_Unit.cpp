/*
 * Turns packed ARGB numbers into painter colours and style sheet text, draws the keyboard focus
 * frame, and builds the Qt style sheets of the shared controls. Each sheet method fills the
 * numbered markers of a literal with colours passed through ColoreCss and returns the text;
 * setting it on a widget is left to the caller. Rules that begin with # match object names, so
 * renaming a widget silently drops its styling. No state is kept between calls, so they can come
 * in any order.
 */
#include "UI/Kit/KitStyle_Unit.h"

#include <QPainter>
#include <QPen>

using namespace Qt::StringLiterals;

QColor TKitStyle::Colore(uint32_t a_argb) {
    // QColor takes alpha last, while the packed value holds it in the top byte: 0xD0FFFFFF becomes
    // (255, 255, 255, 208). A value written without its top byte, such as 0x1E90FF, has alpha 0
    // and is invisible.
    return QColor(int((a_argb >> 16) & 0xFF), int((a_argb >> 8) & 0xFF), int(a_argb & 0xFF), int(a_argb >> 24));
}

void TKitStyle::DisegnaCorniceDelFuoco(QPainter& a_p, const QRectF& a_linea) {
    // The caller's pen, brush and render hints come back at restore().
    a_p.save();
    a_p.setRenderHint(QPainter::Antialiasing);
    // Without this the caller's brush would fill the rectangle and cover the focused control.
    a_p.setBrush(Qt::NoBrush);
    // The halo goes first, 4 wide, and the 2 wide line then covers its middle, leaving 1 of halo
    // on either side. Widening the halo also calls for a look at the margin AggiornaCornice leaves
    // around the control, or the frame's edge is clipped.
    a_p.setPen(QPen(Colore(kFuoco_Alone), kFuoco_Spessore + 2));
    a_p.drawRoundedRect(a_linea, kFuoco_Raggio, kFuoco_Raggio);
    a_p.setPen(QPen(Colore(kFuoco_Colore), kFuoco_Spessore));
    a_p.drawRoundedRect(a_linea, kFuoco_Raggio, kFuoco_Raggio);
    a_p.restore();
}

QString TKitStyle::ColoreCss(uint32_t a_argb) {
    // Alpha is written as 0 to 255, not as a fraction: 0x33FFA500 gives "rgba(255, 165, 0, 51)".
    return u"rgba(%1, %2, %3, %4)"_s.arg((a_argb >> 16) & 0xFF)
        .arg((a_argb >> 8) & 0xFF)
        .arg(a_argb & 0xFF)
        .arg(a_argb >> 24);
}

QString TKitStyle::FoglioDiStile_PulsanteComando() {
    // The pressed fill is the text's own blue at alpha 0x20, about 13 %.
    return u"QToolButton { border: none; background: transparent; font-weight: bold; color: %1; }"
           u"QToolButton:pressed { background: %2; }"_s.arg(ColoreCss(kDodgerBlue), ColoreCss(0x201E90FF));
}

QString TKitStyle::FoglioDiStile_MenuInferioreAScomparsa() {
    // arg() binds before the +, so the button sheet is joined on with its own markers already
    // filled.
    return u"#rctTitolo { background: %1; }"
           u"#lblTitolo { color: %2; font-weight: bold; }"
           u"#Line1 { background: %3; }"_s.arg(ColoreCss(0x33FFA500), ColoreCss(kDodgerBlue), ColoreCss(kSilver)) +
           FoglioDiStile_PulsanteComando();
}

// There are no rules for checked or pressed states: a segment that changes state needs a new sheet
// built with other arguments.
QString TKitStyle::FoglioDiStile_PulsanteSegmentato(uint32_t a_sfondo, uint32_t a_testo, bool a_grassetto) {
    return u"QAbstractButton { background: %1; color: %2; font-weight: %3; border: 1px solid %4;"
           u" border-radius: 4px; padding: 4px 10px; }"_s.arg(
               ColoreCss(a_sfondo), ColoreCss(a_testo), a_grassetto ? u"bold"_s : u"normal"_s, ColoreCss(kDodgerBlue));
}

QString TKitStyle::FoglioDiStile_Separatore() {
    return u"#txtTitolo { font-weight: bold; }"
           u"#lineSeparatore { background: %1; }"_s.arg(ColoreCss(kGainsboro));
}

QString TKitStyle::FoglioDiStile_MenuLaterale() {
    return u"#Rectangle1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
           u"#Label1 { color: white; font-size: 20px; }"
           u"#txtSottotitolo { color: %3; }"_s.arg(ColoreCss(kMenuLaterale_BandaDa), ColoreCss(kMenuLaterale_BandaA),
                                                   ColoreCss(kMenuLaterale_Sottotitolo));
}

QString TKitStyle::FoglioDiStile_PulsanteToolbar(uint32_t a_coloreTesto) {
    // Translucent black darkens whatever lies behind the button, so the pressed look suits a bar
    // of any light colour.
    return u"QToolButton { border: none; background: transparent; color: %1; font-size: 15px; padding: 4px 10px; }"
           u"QToolButton:pressed { background: %2; border-radius: 4px; }"
           u"QToolButton:disabled { color: %3; }"_s.arg(ColoreCss(a_coloreTesto), ColoreCss(0x22000000),
                                                        ColoreCss(kSilver));
}

QString TKitStyle::FoglioDiStile_WrapList_SelectIcon() {
    return u"#rTitle { background: %1; }"
           u"#txtTitolo { color: white; font-size: 15px; }"_s.arg(ColoreCss(0xFF222222));
}

QString TKitStyle::FoglioDiStile_SelezionaElenco() {
    // The waiting layer is white at alpha 0xEE, so the list under it still shows faintly.
    return u"#Frame_SelezionaImmagine_Elenco, #Frame_SelezionaColore_Elenco { background: white; }"
           u"#rBack { background: %1; }"
           u"#lyWait { background: %2; }"
           u"#txtWait { color: %3; font-size: 18px; }"
           u"#lblTitolo { color: %4; font-size: 16px; font-weight: bold; }"_s.arg(
               ColoreCss(0xFFF6FCFF), ColoreCss(0xEEFFFFFF), ColoreCss(kForestGreen), ColoreCss(0xFF333333));
}

QString TKitStyle::FoglioDiStile_SelezionaImmagine() {
    // The first arg() call fills %1 to %7 in one pass and the second fills %8, the lowest marker
    // left. The gloss runs diagonally from the top left corner and stops sharply, because its
    // colour drops to transparent between 0.45 and 0.46.
    return u"#textInfo { color: %1; }"
           u"#txtImmagineLegendaInferiore { color: %2; font-size: 11px; }"
           u"#lyInferiore { border-top: 1px solid %3; background: transparent; }"
           u"#CalloutRectangle1 { border-radius: 10px;"
           u" background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %4, stop:1 %5); }"
           u"#CalloutRectangle1 QToolButton { color: white; font-weight: bold; border: none; background: transparent;"
           u" text-align: left; padding-left: 6px; }"
           u"#CalloutRectangle1 QToolButton:pressed { background: %6; border-radius: 6px; }"
           u"#RectangleEffettoImg { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %7, stop:0.45 %8,"
           u" stop:0.46 transparent, stop:1 transparent); }"_s.arg(
               ColoreCss(kCornflowerBlue), ColoreCss(0xFF808080), ColoreCss(0xFFE0E0E0), ColoreCss(0xFF4A90E2),
               ColoreCss(0xFF2A5FA8), ColoreCss(0x33FFFFFF), ColoreCss(0x66FFFFFF))
               .arg(ColoreCss(0x22FFFFFF));
}

QString TKitStyle::FoglioDiStile_BarraInferioreComandi() {
    // The two named buttons take their size and pressed fill from the general rules, since their
    // own set only colour and weight.
    return u"QToolButton { border: none; background: transparent; font-size: 15px; }"
           u"QToolButton:pressed { background: %1; border-radius: 6px; }"
           u"#sbtnModalitaEliminazione_ConfermaElimina { color: %2; font-weight: bold; }"
           u"#sbtnModalitaEliminazione_Annulla { color: %3; font-weight: bold; }"_s.arg(
               ColoreCss(0x33000000), ColoreCss(0xFFFF0000), ColoreCss(0xFF00EA59));
}

QString TKitStyle::FoglioDiStile_ElencoBasePerAddEdit() {
    // The instructions' gradient starts at y 1 and ends at y 0, so its first colour, %4, is at the
    // bottom.
    return u"#rTb { background: white; }"
           u"#lblTitolo { color: %1; font-size: 16px; font-weight: bold; }"
           u"#Line1 { background: %2; }"
           u"#rInfo { background: %3; }"
           u"#txtInfo { color: white; }"
           u"#rIstruzioniElimina { background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 %4, stop:1 %5); }"
           u"#txtIstruzioniElimina { color: %6; }"
           u"#RectangleElenco, #areaElenco { background: white; }"
           u"#rInferiore { background: %7; }"_s.arg(ColoreCss(kNavy), ColoreCss(0xFFCAF291), ColoreCss(0xFF82AADE),
                                                       ColoreCss(0xFFFFE78D), ColoreCss(0xFFFFF9E2),
                                                       ColoreCss(kOrangeRed), ColoreCss(0xFFC5E3F6));
}

QString TKitStyle::FoglioDiStile_OpzioniSegmentate() {
    const QString bordo = ColoreCss(0xFFB0C4DE);
    // The segmento property picks the rounded corners; set it before the sheet is applied, as Qt
    // does not restyle a widget when a property changes later. Middle and right segments drop
    // their left border, so neighbours share one line. The disabled rule follows the checked one
    // and so decides the text colour when both match.
    return u"QToolButton { background: white; color: %1; border: 1px solid %2; padding: 2px 8px; font-size: 14px; }"
           u"QToolButton:checked { background: %3; color: %4; }"
           u"QToolButton:disabled { color: %5; }"
           u"QToolButton[segmento=\"left\"] { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }"
           u"QToolButton[segmento=\"right\"] { border-top-right-radius: 6px; border-bottom-right-radius: 6px;"
           u" border-left: none; }"
           u"QToolButton[segmento=\"middle\"] { border-left: none; }"_s.arg(
               ColoreCss(0xFF505050), bordo, ColoreCss(0xFFEAF3FD), ColoreCss(kDodgerBlue), ColoreCss(kSilver));
}

QString TKitStyle::FoglioDiStile_QuantitaRiga() {
    // One argument fills every copy of its marker, so %1 colours both text and border. The plus
    // button has no left border: the minus button's right border divides the two.
    return u"#txtQta { font-size: 16px; font-weight: bold; }"
           u"QToolButton { background: white; color: %1; border: 1px solid %1; font-size: 18px; font-weight: bold; }"
           u"QToolButton:pressed { background: %2; }"
           u"QToolButton:disabled { color: %3; border-color: %3; }"
           u"#sbtnMeno { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }"
           u"#sbtnPiu { border-top-right-radius: 6px; border-bottom-right-radius: 6px; border-left: none; }"_s.arg(
               ColoreCss(kDodgerBlue), ColoreCss(0xFFD6E9FF), ColoreCss(kSilver));
}

QString TKitStyle::FoglioDiStile_PannelloVuoto() {
    return u"#txtTitle { color: white; font-size: 16px; font-weight: bold; }"
           u"#txtSubTitle { color: %1; font-size: 14px; }"_s.arg(ColoreCss(0xFFF8F8F8));
}

// a_altezza is the whole height of the box, border and padding included, and must exceed both
// together.
QString TKitStyle::FoglioDiStile_Edit(uint32_t a_perimetro, int a_spessore, uint32_t a_sfondo, uint32_t a_testo,
                                      qreal a_fontSize, int a_altezza) {
    // The height rules count the content alone, so the border and the 2 + 4 px of vertical padding
    // are taken off: 40 high with a border of 1 gives 40 - 2 - 6 = 32. Change the padding and the
    // 6 together. Each arg() call fills the lowest markers left, so the order of the calls must
    // follow the numbering.
    return u"QLineEdit { border: %1px solid %2; border-radius: 4px; background: %3; color: %4; font-size: %5px;"
           u" padding: 2px 12px 4px 12px; min-height: %6px; max-height: %6px; }"_s.arg(a_spessore)
        .arg(ColoreCss(a_perimetro), ColoreCss(a_sfondo), ColoreCss(a_testo))
        .arg(a_fontSize)
        .arg(a_altezza - 2 * a_spessore - 6);
}
