#pragma once
// The checks of the receipt option pages without widgets: the limits of the margins by print
// mode, the check of the margins of two copies with the divider, and the readings and steppers
// of the header picture's band. The right (bottom) margin of a copy may take only the room the
// left (top) margin leaves on the page of one copy, so no copy is drawn into a negative width.

#include <QSizeF>
#include <QString>

#include "Printing/GrigliaArredi_Stampa_Cfg_PageMargins_ViewModelHelper_Unit.h"
#include "Printing/Stampa_Ricevuta/Cfg/StampaRicevuta_Cfg_Unit.h"

// The reading of one field of the picture band.
struct TMarginUIValue {
    bool IsValid = false;
    float Value = 0;
    QString ErrorText;
};

enum class TDirEnum : uint8_t { dMinus = 0, dPlus = 1 };

// The texts of the margins frame for two copies, as typed.
struct TMargini_DueCopie_Testi {
    TMargini_Testi Copia1;
    QString Copia2_Left, Copia2_Right;
    QString Divisore;
};

// The texts of the picture band's fields, as typed.
struct TImmagine_Testi {
    QString Altezza, Left, Right, Bottom;
};

struct TMargini_Ricevuta_ViewModelHelper {
    TMargini_Ricevuta_ViewModelHelper() = delete;
    // The sheet of the mode: 21 x 29.7 (1), 29.7 x 21 (2), 21 x 14.8 (3); empty otherwise.
    static QSizeF Foglio_Cm(TStampaRicevutaComeEnum a_mode);
    // The page of one copy: A4 (1), A5 (2), A6 (3), upright; empty otherwise.
    static QSizeF Copia_Cm(TStampaRicevutaComeEnum a_mode);
    // Every minimum 0, left and right up to the sheet's width, top and bottom up to its height.
    static TPrinterMargins_GetMinMax_Result GetMarginsMinMax(TStampaRicevutaComeEnum a_mode);
    // The same, with the right (bottom) maximum the room that a_left (a_top) leaves on one copy.
    static TPrinterMargins_GetMinMax_Result GetMarginsMinMax_Copia(TStampaRicevutaComeEnum a_mode, float a_left,
                                                                   float a_top);
    // The middle half of the sheet's width.
    static TPrinterMargins_GetOffsetXMinMax_Result GetOffsetXMinMax(TStampaRicevutaComeEnum a_mode);
    // The divider put in the middle: 14.85 (2), 10.5 (3); false otherwise.
    static bool Centro(TStampaRicevutaComeEnum a_mode, float& a_value);

    // The check of the margins of the copies; on success a_dest (when given) receives them
    // (copy 2 takes copy 1's top and bottom; mode 1 leaves MarginB and the divider alone).
    [[nodiscard]] static bool Controlla_DueCopie(const TMargini_DueCopie_Testi& a_testi, TStampaRicevutaComeEnum a_mode,
                                                 TCfgPrint_PageLayout* a_dest, QString& a_errorText);

    // The picture band's fields.
    // From 0 to the height of one copy's page.
    static TMarginUIValue LeggiAltezza(const QString& a_text, TStampaRicevutaComeEnum a_mode);
    static TMarginUIValue LeggiRientroSinistro(const QString& a_text, TStampaRicevutaComeEnum a_mode);
    static TMarginUIValue LeggiRientroDestro(const QString& a_text, TStampaRicevutaComeEnum a_mode);
    static TMarginUIValue LeggiRientroInferiore(const QString& a_text, TStampaRicevutaComeEnum a_mode);
    // Height, left, right, (top: always 0), bottom; the first invalid one gives its message. On
    // success a_dest (when given) receives the band with the picture's name.
    [[nodiscard]] static bool Controlla_Immagine(const TImmagine_Testi& a_testi, TStampaRicevutaComeEnum a_mode,
                                                 const QString& a_immagine, TCfgPrint_ImageBand* a_dest,
                                                 QString& a_errorText);
    // A stepper: a readable field moves by 0.1 within 0 and 10; true (with the new text) when
    // the value changed.
    [[nodiscard]] static bool Passo(const QString& a_text, TDirEnum a_dir, QString& a_newText);
};

// The receipt header picture kept in the application's data location.
struct TStampaRicevuta_ImmagineIntestazione_Helper {
    TStampaRicevuta_ImmagineIntestazione_Helper() = delete;
    // "<data location>/Calvexa/Cfg/RicevutaFiscale_intestazione.png".
    static QString FilePathAndName();
    // Loads the chosen picture and saves it there as PNG, replacing an earlier copy; false
    // with the reason (nothing replaced) when it cannot be read or written.
    [[nodiscard]] static bool CopiaImmagine(const QString& a_sorgente, QString& a_destinazione, QString& a_errore);
};
