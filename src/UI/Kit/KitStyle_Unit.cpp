#include "KitStyle_Unit.h"

using namespace Qt::StringLiterals;

QColor TKitStyle::Colore(uint32_t a_argb) {
    return QColor(int((a_argb >> 16) & 0xFF), int((a_argb >> 8) & 0xFF), int(a_argb & 0xFF), int(a_argb >> 24));
}

QString TKitStyle::ColoreCss(uint32_t a_argb) {
    return u"rgba(%1, %2, %3, %4)"_s.arg((a_argb >> 16) & 0xFF)
        .arg((a_argb >> 8) & 0xFF)
        .arg(a_argb & 0xFF)
        .arg(a_argb >> 24);
}

QString TKitStyle::FoglioDiStile_PulsanteComando() {
    return u"QToolButton { border: none; background: transparent; font-weight: bold; color: %1; }"
           u"QToolButton:pressed { background: %2; }"_s.arg(ColoreCss(kDodgerBlue), ColoreCss(0x201E90FF));
}

QString TKitStyle::FoglioDiStile_MenuInferioreAScomparsa() {
    return u"#rctTitolo { background: %1; }"
           u"#lblTitolo { color: %2; font-weight: bold; }"
           u"#Line1 { background: %3; }"_s.arg(ColoreCss(0x33FFA500), ColoreCss(kDodgerBlue), ColoreCss(kSilver)) +
           FoglioDiStile_PulsanteComando();
}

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
