#pragma once
// The furnishings grid printed on A4 sheets: its print configuration (the default one of a first
// configuration file), the cutting of the grid into sheets, and the drawing of every sheet with
// its header and cells on a paged device (the system printer, or a PDF file in tests).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Printing/PrintListModel_Unit.h"

class QPaintDevice;
class QPagedPaintDevice;
class TGrigliaArredi_Model_List;
class TPrinter;

// Value-initialised it is the cleared configuration (every field zero, the orientation landscape).
struct TGrigliaArredi_Stampa_Cfg {
    TDateTime FLastWriteDTUTC = 0;
    QString FPrinterDeviceName;  // empty: the system's default printer
    bool FShowPrintDialog = false;
    TGrigliaArredi_Stampa_PrinterOrientationEnum FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape;
    TPrint_PageMargin FMargin{0, 0, 0, 0};
    bool FHeaderVisible = false;
    bool FHeaderMarginCustom = false;
    Currency FHeaderMarginTop;
    Currency FHeaderMarginLeft;  // kept in the file, not used by the print
    Currency FHeaderFontSize;   // 0: 12 points
    uint32_t FHeaderFontColor = 0;  // 0: black
    bool FUseFixedPages = false;
    int32_t FFixedPages_Rows = 0;     // sheets down, from 1 when fixed pages are on (0: no choice yet)
    int32_t FFixedPages_Columns = 0;  // sheets across, likewise
    bool FDrawCellBackground = false;
    bool FDrawColors = false;
    float FCellWidth_Cm = 0, FCellHeight_Cm = 0;
    float FCell_HDistance_Cm = 0, FCell_VDistance_Cm = 0;
    Currency FCellContent_FontSize;  // 0: chosen from the cell width
};

// What the configuration screen offers: the file's reader takes nothing outside it, and the
// cutting never makes more fixed sheets than the screen's 3 down by 4 across, nor fewer than 1.
struct TGrigliaArredi_Stampa_Cfg_Limiti {
    TGrigliaArredi_Stampa_Cfg_Limiti() = delete;
    static constexpr int32_t kPagineFisse_MaxRighe = 3;
    static constexpr int32_t kPagineFisse_MaxColonne = 4;
    static constexpr int32_t kCellaFont_Min = 7, kCellaFont_Max = 40;
    static constexpr int32_t kTitoloFont_Min = 7, kTitoloFont_Max = 50;
};

struct TGrigliaArredi_Stampa_Cfg_Factory {
    TGrigliaArredi_Stampa_Cfg_Factory() = delete;
    // What a first configuration file holds: landscape, margins 2.5, 2.5, 2 and 2 cm, the header
    // shown, one row of four sheets, cells of 2 by 2 cm 0.1 cm apart, texts of 10 points.
    static TGrigliaArredi_Stampa_Cfg Default();
    // The A4 defaults: as Default() but sheets cut by the cell size (no fixed pages).
    static TGrigliaArredi_Stampa_Cfg CreateDefault();
    // The configuration of "printGridSlotsCfg.json"; a missing or unreadable file is first
    // replaced by Default() (an unreadable one kept as ".bak" and told); CreateDefault() when
    // even that cannot be read back. A file read with values outside the screen's bounds, or
    // empty, is kept as ".bak" and told too.
    static TGrigliaArredi_Stampa_Cfg LoadFromFile_or_Default();
    [[nodiscard]] static bool SaveToFile(TGrigliaArredi_Stampa_Cfg& a_cfg);
};

struct TGrigliaArredi_Stampa_Clip_Item {
    int32_t FPage_HIndex_B0 = 0, FPage_VIndex_B0 = 0;
    int32_t FCell_HIndex_B0 = 0, FCell_HCount = 0;
    int32_t FCell_VIndex_B0 = 0, FCell_VCount = 0;
};

// How a grid of that size is cut into sheets of the available width and height (cm).
class TGrigliaArredi_Stampa_Clip {
public:
    TGrigliaArredi_Stampa_Clip(int32_t a_totalRowsCount, int32_t a_totalColumnsCount, const TGrigliaArredi_Stampa_Cfg& ACfg,
                               double a_pageAvailableWidth_Cm, double a_pageAvailableHeight_Cm);
    // Left to right, then top to bottom.
    const std::vector<TGrigliaArredi_Stampa_Clip_Item>& ToPageArray() const { return FItems; }
    // False when not one cell with its gap fits the sheet across or down: then there are no sheets.
    bool PuoTagliare() const { return !FNonTagliabile; }

    int32_t FTotalRowsCount, FTotalColumnsCount;
    int32_t FNumeroDiPagine = 0, FNumeroDiPagine_H = 0, FNumeroDiPagine_V = 0;
    int32_t FRowsCount = 0, FColumnsCount = 0;
    int32_t FRowsCount_LastPage = 0, FColumnsCount_LastPage = 0;
    bool FUseFixedPages = false;
    double FFixedPages_Cell_Width = 0, FFixedPages_Cell_Height = 0;

private:
    bool FNonTagliabile = false;
    std::vector<TGrigliaArredi_Stampa_Clip_Item> FItems;
};

enum class TGrigliaArredi_Stampa_Quale_Enum : uint8_t { gasq_GrigliaArredi = 0, gasq_SoloPostiLiberi = 1 };

struct TGrigliaArredi_Stampa {
    TGrigliaArredi_Stampa() = delete;
    // The size, in whole points from a_inizio (13 when 0 or less) down to 4 at the least, at which
    // the text fits the band on the device, in its height and, on its lines, in its width; an
    // empty text keeps the starting size.
    static double AdattaTesto(QPaintDevice* a_device, const QString& a_testo, double a_bandaW, double a_bandaH, bool a_grassetto,
                              bool a_aCapo, double a_inizio);
    // The "Pagina ..." text of a sheet's header, in Italian whatever the system's language.
    static QString TestoPagina(int32_t a_h, int32_t a_pagineH, int32_t a_v, int32_t a_pagineV);
    // Prints the model under the configuration on the device, A4; false with the reason.
    [[nodiscard]] static bool Print(QPagedPaintDevice* a_device, TGrigliaArredi_Stampa_Quale_Enum a_quale,
                                    const TGrigliaArredi_Stampa_Cfg& a_cfg, const TGrigliaArredi_Model_List* a_model,
                                    QString& a_errore);
    // Prints on the run's printer: the configured printer (the default one without a name), the
    // print dialog when configured or when no printer is active, its highest resolution, A4 in
    // the configured orientation. False with the reason, nothing printed, when the dialog is
    // cancelled, no printer is there or the grid cannot be cut.
    [[nodiscard]] static bool Print(TPrinter* a_printer, TGrigliaArredi_Stampa_Quale_Enum a_quale, const TGrigliaArredi_Stampa_Cfg& a_cfg,
                                    const TGrigliaArredi_Model_List* a_model, QString& a_errore);
};
