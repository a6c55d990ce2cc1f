/*
 * Checks and converts the texts typed on the receipt option pages, and stores the header picture.
 * Limits come from two sizes per print mode, the sheet and the page of one copy, both in
 * centimetres. Controlla_DueCopie and Controlla_Immagine read the fields in a fixed order, stop at
 * the first bad one with its message, and fill the destination only when all have passed. The
 * stepper and the picture copy stand apart from these checks and share no state with them.
 */
#include "Printing/StampaRicevuta_Opzioni_ViewModelHelper_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

namespace StampaRicevuta_Opzioni_ViewModelHelper_Unit_detail {

using H = TMargini_ViewModelHelper;

// The limits go through the same formatter as the fields, so the message shows numbers the way the
// user types them.
QString Limiti(float a_min, float a_max) {
    return Format(u"Minimo: %s, massimo: %s."_s, {H::ValueToDisplayText(a_min), H::ValueToDisplayText(a_max)});
}

QString Eccede(const QString& a_campo, float a_min, float a_max) {
    return Format(u"Il valore \"%s\" eccede i limiti.\n"_s, {a_campo}) + Limiti(a_min, a_max);
}

QString Controllare(const QString& a_campo) { return Format(u"Controllare il campo \"%s\"."_s, {a_campo}); }

}  // namespace StampaRicevuta_Opzioni_ViewModelHelper_Unit_detail

namespace SRO_D = StampaRicevuta_Opzioni_ViewModelHelper_Unit_detail;

// In the two-copy modes the sheet lies on its side and holds two upright pages next to each other.
// An unknown mode gives a zero size, which makes every maximum derived from it 0.
QSizeF TMargini_Ricevuta_ViewModelHelper::Foglio_Cm(TStampaRicevutaComeEnum a_mode) {
    switch (a_mode) {
        case TStampaRicevutaComeEnum::src_UnaCopia_A4portrait: return {21.0, 29.7};
        case TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape: return {29.7, 21.0};
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape: return {21.0, 14.8};
        default: return QSizeF(0, 0);
    }
}

// Half the sheet, upright: A5 is 14.8 wide, although half of 29.7 is 14.85, so the two pages do
// not fill the sheet exactly.
QSizeF TMargini_Ricevuta_ViewModelHelper::Copia_Cm(TStampaRicevutaComeEnum a_mode) {
    switch (a_mode) {
        case TStampaRicevutaComeEnum::src_UnaCopia_A4portrait: return {21.0, 29.7};
        case TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape: return {14.8, 21.0};
        case TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape: return {10.5, 14.8};
        default: return QSizeF(0, 0);
    }
}

// Only the maximums are set; the minimums keep the defaults of the result type. Each side is
// limited on its own, without regard to the opposite one.
TPrinterMargins_GetMinMax_Result TMargini_Ricevuta_ViewModelHelper::GetMarginsMinMax(TStampaRicevutaComeEnum a_mode) {
    const QSizeF s = Foglio_Cm(a_mode);
    TPrinterMargins_GetMinMax_Result r;
    r.Left_Max = r.Right_Max = float(s.width());
    r.Top_Max = r.Bottom_Max = float(s.height());
    return r;
}

TPrinterMargins_GetMinMax_Result TMargini_Ricevuta_ViewModelHelper::GetMarginsMinMax_Copia(TStampaRicevutaComeEnum a_mode,
                                                                                          float a_left, float a_top) {
    TPrinterMargins_GetMinMax_Result r = GetMarginsMinMax(a_mode);
    const QSizeF c = Copia_Cm(a_mode);
    // With two A5 copies and a left margin of 2, the right one may reach 14.8 - 2 = 12.8. A
    // negative left margin counts as 0 so it cannot widen the room, and the result never drops
    // below 0. Left_Max and Top_Max stay those of the sheet.
    r.Right_Max = std::max(0.0f, float(c.width()) - std::max(0.0f, a_left));
    r.Bottom_Max = std::max(0.0f, float(c.height()) - std::max(0.0f, a_top));
    return r;
}

TPrinterMargins_GetOffsetXMinMax_Result TMargini_Ricevuta_ViewModelHelper::GetOffsetXMinMax(TStampaRicevutaComeEnum a_mode) {
    TPrinterMargins_GetOffsetXMinMax_Result r;
    const float w = float(Foglio_Cm(a_mode).width());
    // An unknown mode has no width, and the result keeps its defaults.
    if (w <= 0) return r;
    // A quarter of the width on either side of the middle: 7.425 to 22.275 on a sheet 29.7 wide,
    // 5.25 to 15.75 on one 21 wide.
    r.OffsetX_Min = w / 2 - w / 4;
    r.OffsetX_Max = w / 2 + w / 4;
    return r;
}

// Half the sheet's width for the two-copy modes. With a single copy there is no divider, and
// a_value is left untouched.
bool TMargini_Ricevuta_ViewModelHelper::Centro(TStampaRicevutaComeEnum a_mode, float& a_value) {
    if (a_mode == TStampaRicevutaComeEnum::src_DueCopie_A5portrait_In_A4landscape) {
        a_value = 14.85f;
        return true;
    }
    if (a_mode == TStampaRicevutaComeEnum::src_DueCopie_A6portrait_In_A5landscape) {
        a_value = 10.5f;
        return true;
    }
    return false;
}

// Copy 1 is read and checked first, then the divider, then copy 2, so the message concerns the
// first problem in that order. The texts of the divider and of copy 2 are not even read for a
// single copy.
bool TMargini_Ricevuta_ViewModelHelper::Controlla_DueCopie(const TMargini_DueCopie_Testi& a_testi,
                                                            TStampaRicevutaComeEnum a_mode, TCfgPrint_PageLayout* a_dest,
                                                            QString& a_errorText) {
    using SRO_D::Controllare;
    using SRO_D::Eccede;
    a_errorText.clear();
    const QString nomi[4] = {u"Margine sinistro della Copia #1"_s, u"Margine destro della Copia #1"_s,
                             u"Margine superiore della Copia #1"_s, u"Margine inferiore della Copia #1"_s};
    // Names, texts, values and limits all use the order left, right, top, bottom; changing one
    // array means changing the others.
    const QString* testi[4] = {&a_testi.Copia1.Left, &a_testi.Copia1.Right, &a_testi.Copia1.Top, &a_testi.Copia1.Bottom};
    float v[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (!TMargini_ViewModelHelper::DisplayTextToValue(*testi[i], v[i])) {
            a_errorText = Controllare(nomi[i]);
            return false;
        }
    // The right and bottom limits depend on the left and top values, so all four texts must be
    // read before any limit is known.
    const TPrinterMargins_GetMinMax_Result mm = GetMarginsMinMax_Copia(a_mode, v[0], v[2]);
    const bool ok[4] = {mm.CheckLeft(v[0]), mm.CheckRight(v[1]), mm.CheckTop(v[2]), mm.CheckBottom(v[3])};
    const float minimi[4] = {mm.Left_Min, mm.Right_Min, mm.Top_Min, mm.Bottom_Min};
    const float massimi[4] = {mm.Left_Max, mm.Right_Max, mm.Top_Max, mm.Bottom_Max};
    for (int i = 0; i < 4; ++i)
        if (!ok[i]) {
            a_errorText = Eccede(nomi[i], minimi[i], massimi[i]);
            return false;
        }
    // Every mode other than the single A4 copy counts as two copies.
    const bool dueCopie = a_mode != TStampaRicevutaComeEnum::src_UnaCopia_A4portrait;
    float divisore = 0, l2 = 0, r2 = 0;
    if (dueCopie) {
        const QString nomeDiv = u"Posizione del divisore tra la Copia #1 e la Copia #2"_s;
        if (!TMargini_ViewModelHelper::DisplayTextToValue(a_testi.Divisore, divisore)) {
            a_errorText = Controllare(nomeDiv);
            return false;
        }
        const TPrinterMargins_GetOffsetXMinMax_Result om = GetOffsetXMinMax(a_mode);
        if (!om.CheckOffsetX(divisore)) {
            a_errorText = Eccede(nomeDiv, om.OffsetX_Min, om.OffsetX_Max);
            return false;
        }
        if (!TMargini_ViewModelHelper::DisplayTextToValue(a_testi.Copia2_Left, l2)) {
            a_errorText = Controllare(u"Margine sinistro della Copia #2"_s);
            return false;
        }
        if (!TMargini_ViewModelHelper::DisplayTextToValue(a_testi.Copia2_Right, r2)) {
            a_errorText = Controllare(u"Margine destro della Copia #2"_s);
            return false;
        }
        // Copy 2 shares the top and bottom of copy 1, already checked above, so only its left and
        // right are tested here.
        const TPrinterMargins_GetMinMax_Result mm2 = GetMarginsMinMax_Copia(a_mode, l2, v[2]);
        if (!mm2.CheckLeft(l2)) {
            a_errorText = Eccede(u"Margine sinistro della Copia #2"_s, mm2.Left_Min, mm2.Left_Max);
            return false;
        }
        if (!mm2.CheckRight(r2)) {
            a_errorText = Eccede(u"Margine destro della Copia #2"_s, mm2.Right_Min, mm2.Right_Max);
            return false;
        }
    }
    // Nothing is written before this point, so a failed check leaves the caller's layout whole. A
    // null a_dest makes the call a pure check.
    if (a_dest) {
        a_dest->FQuale = a_mode;
        a_dest->FMarginA.MarginLeft_cm = v[0];
        a_dest->FMarginA.MarginRight_cm = v[1];
        a_dest->FMarginA.MarginTop_cm = v[2];
        a_dest->FMarginA.MarginBottom_cm = v[3];
        if (dueCopie) {
            a_dest->FOffsetX_cm = divisore;
            a_dest->FMarginB.MarginLeft_cm = l2;
            a_dest->FMarginB.MarginRight_cm = r2;
            a_dest->FMarginB.MarginTop_cm = v[2];
            a_dest->FMarginB.MarginBottom_cm = v[3];
        }
    }
    return true;
}

namespace StampaRicevuta_Opzioni_ViewModelHelper_Unit_detail {

// Reads one field into a value, a validity flag and a message. The limits themselves are accepted:
// with 0 to 14.8, both 0 and 14.8 are valid.
TMarginUIValue Leggi(const QString& a_text, const QString& a_campo, bool a_conLimiti, float a_min, float a_max) {
    TMarginUIValue r;
    float v = 0;
    if (!H::DisplayTextToValue(a_text, v)) {
        r.ErrorText = Controllare(a_campo);
        return r;
    }
    // The value is kept even when it is out of limits, so IsValid has to be tested before using
    // it; an unreadable text leaves 0.
    r.Value = v;
    if (a_conLimiti && (v < a_min || v > a_max)) {
        r.ErrorText = Eccede(a_campo, a_min, a_max);
        return r;
    }
    r.IsValid = true;
    return r;
}

}  // namespace StampaRicevuta_Opzioni_ViewModelHelper_Unit_detail

TMarginUIValue TMargini_Ricevuta_ViewModelHelper::LeggiAltezza(const QString& a_text, TStampaRicevutaComeEnum a_mode) {
    // No taller than the page of one copy: the configuration's reader takes nothing more.
    return SRO_D::Leggi(a_text, u"Altezza dell'immagine"_s, true, 0, float(Copia_Cm(a_mode).height()));
}

// The limit is the width of the whole sheet, not of one copy: up to 29.7 for two A5 copies, where
// the height stops at 21.
TMarginUIValue TMargini_Ricevuta_ViewModelHelper::LeggiRientroSinistro(const QString& a_text, TStampaRicevutaComeEnum a_mode) {
    const auto mm = GetMarginsMinMax(a_mode);
    return SRO_D::Leggi(a_text, u"Margine sinistro dell'immagine"_s, true, mm.Left_Min, mm.Left_Max);
}

TMarginUIValue TMargini_Ricevuta_ViewModelHelper::LeggiRientroDestro(const QString& a_text, TStampaRicevutaComeEnum a_mode) {
    const auto mm = GetMarginsMinMax(a_mode);
    return SRO_D::Leggi(a_text, u"Margine destro dell'immagine"_s, true, mm.Right_Min, mm.Right_Max);
}

TMarginUIValue TMargini_Ricevuta_ViewModelHelper::LeggiRientroInferiore(const QString& a_text, TStampaRicevutaComeEnum a_mode) {
    const auto mm = GetMarginsMinMax(a_mode);
    return SRO_D::Leggi(a_text, u"Margine inferiore dell'immagine"_s, true, mm.Bottom_Min, mm.Bottom_Max);
}

bool TMargini_Ricevuta_ViewModelHelper::Controlla_Immagine(const TImmagine_Testi& a_testi, TStampaRicevutaComeEnum a_mode,
                                                           const QString& a_immagine, TCfgPrint_ImageBand* a_dest,
                                                           QString& a_errorText) {
    a_errorText.clear();
    // All four fields are read at once, and the loop below reports the first invalid one in this
    // order. The indexes used for a_dest follow the same order.
    const TMarginUIValue letture[4] = {LeggiAltezza(a_testi.Altezza, a_mode), LeggiRientroSinistro(a_testi.Left, a_mode),
                                       LeggiRientroDestro(a_testi.Right, a_mode),
                                       LeggiRientroInferiore(a_testi.Bottom, a_mode)};
    for (const TMarginUIValue& l : letture)
        if (!l.IsValid) {
            a_errorText = l.ErrorText;
            return false;
        }
    if (a_dest) {
        a_dest->ImagePathAndFileName = a_immagine;
        a_dest->BandHeight_cm = letture[0].Value;
        a_dest->MarginLeft_cm = letture[1].Value;
        a_dest->MarginRight_cm = letture[2].Value;
        // The page has no field for the top margin, so any earlier value is overwritten with 0.
        a_dest->MarginTop_cm = 0;
        a_dest->MarginBottom_cm = letture[3].Value;
    }
    return true;
}

// Moves a readable text by a tenth. An unreadable text gives false and leaves a_newText alone,
// unlike the font size stepper, which falls back to a default.
bool TMargini_Ricevuta_ViewModelHelper::Passo(const QString& a_text, TDirEnum a_dir, QString& a_newText) {
    float v = 0;
    if (!TMargini_ViewModelHelper::DisplayTextToValue(a_text, v)) return false;
    float n = a_dir == TDirEnum::dMinus ? v - 0.1f : v + 0.1f;
    // A typed value beyond the range is brought back by one step: 12 with plus becomes 10. From
    // 0.05, minus gives 0 and not a negative margin.
    n = std::clamp(n, 0.0f, 10.0f);
    // Steps land on tenths, so 0.30000001 is never shown.
    n = float(std::nearbyint(double(n) * 100) / 100);
    // At 0 with minus, or at 10 with plus, the clamp returns the same value and there is no new
    // text to show.
    if (n == v) return false;
    a_newText = TMargini_ViewModelHelper::ValueToDisplayText(n);
    return true;
}

QString TStampaRicevuta_ImmagineIntestazione_Helper::FilePathAndName() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(base).filePath(u"Calvexa/Cfg/RicevutaFiscale_intestazione.png"_s);
}

// The source is decoded and written again as PNG, so the stored file has one format whatever was
// chosen. a_destinazione is filled in before any step can fail, so it holds the path on failure
// too.
bool TStampaRicevuta_ImmagineIntestazione_Helper::CopiaImmagine(const QString& a_sorgente, QString& a_destinazione,
                                                                 QString& a_errore) {
    a_errore.clear();
    a_destinazione = FilePathAndName();
    const QString cartella = QFileInfo(a_destinazione).absolutePath();
    // The folder may not exist on first use; mkpath creates the missing levels and also succeeds
    // when they are already there.
    if (!QDir().mkpath(cartella)) {
        a_errore = Format(u"Impossibile creare la cartella \"%s\"."_s, {cartella});
        return false;
    }
    // A reader object is used because it can explain a failure through errorString, which a plain
    // QImage load cannot. Decoding ends before the destination is opened, so a bad source never
    // touches the stored picture.
    QImageReader lettore(a_sorgente);
    const QImage img = lettore.read();
    if (img.isNull()) {
        a_errore = Format(u"Impossibile leggere l'immagine \"%s\": %s"_s, {a_sorgente, lettore.errorString()});
        return false;
    }
    QSaveFile f(a_destinazione);
    // QSaveFile writes to a temporary file and replaces the target only at commit. If opening or
    // encoding fails, commit is not reached and the earlier picture stays.
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "PNG") || !f.commit()) {
        a_errore = Format(u"Impossibile registrare l'immagine \"%s\"."_s, {a_destinazione});
        return false;
    }
    return true;
}
