#pragma once
// A list printed in columns on A4 pages: a title in the top margin, a row of column headers
// (none, on the first page or on every page), data rows with alternate shading, group-header
// rows, full-width sub-rows closed by a black rule, and "Pagina i di N" footers. A list is a
// description (TPrintListModel) and a row source (a TPrintList_DataAdapter_Base);
// TPrintList_Fmx_Printer::DrawList lays the rows out and prints them through the printer layer.

#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Foundation/TDateTime_Unit.h"
#include "Printing/PrintGeometry_Unit.h"

class QPagedPaintDevice;
class TPrinter;
class TPrinterInfo;

enum class TPrintList_HeaderMode_Enum : uint8_t { pl_hm_None = 0, pl_hm_FirstPage = 1, pl_hm_AllPages = 2 };
enum class TPrint_TextAlign_H_Enum : uint8_t { pta_h_Left = 0, pta_h_Center = 1, pta_h_Right = 2 };
enum class TPrint_TextAlign_V_Enum : uint8_t { pta_v_Top = 0, pta_v_Middle = 1, pta_v_Bottom = 2 };
enum class TPrintList_RowType_Enum : uint8_t {
    prt_NonSpecificato = 0,
    prt_NomiDelleColonne = 1,
    prt_IntestazioneDiGruppo = 2,
    prt_RigaDati = 3,
    prt_RigaDati_Sub = 4,
};

using TPrint_PageMargin = TGrigliaArredi_Stampa_Margin;
using TPrint_Page = TGrigliaArredi_Stampa_PageLayout;

// Every field zero when new: left, top, no colours, plain, no wrapping, size 0 (prints at 14).
struct TPrint_TextSettings {
    void DeepCopy(const TPrint_TextSettings* a_source) {
        if (a_source) *this = *a_source;
    }
    std::unique_ptr<TPrint_TextSettings> DeepClone() const { return std::make_unique<TPrint_TextSettings>(*this); }

    TPrint_TextAlign_H_Enum FHAlign = TPrint_TextAlign_H_Enum::pta_h_Left;
    TPrint_TextAlign_V_Enum FVAlign = TPrint_TextAlign_V_Enum::pta_v_Top;
    uint32_t FBackgroundColor = 0;
    uint32_t FPerimeterColor = 0;
    uint32_t FForegroundColor = 0;
    bool FBold = false;
    bool FWordWrap = false;
    float FFontSize = 0;
};

struct TPrint_ColumnHeader {
    QString FText;
    TPrint_TextSettings FTextSettings;
};

class TPrint_ColumnDefinition {
public:
    int32_t FColumnId_b1 = 0;
    int32_t FPosition_b0 = 0;
    float FWidth_cm = 0;
    TPrint_TextSettings FTextSettings;
    TPrint_ColumnHeader FHeader;
};

// Columns in insertion order, which is the printing order.
class TPrint_ColumnDefinition_List {
public:
    TPrint_ColumnDefinition* Add();
    void Add(std::unique_ptr<TPrint_ColumnDefinition> a_column);
    int Count() const { return int(FItems.size()); }
    int GetCount() const { return Count(); }
    TPrint_ColumnDefinition* Item(int a_index) const { return FItems[size_t(a_index)].get(); }
    TPrint_ColumnDefinition* Find_ByColumnId(int32_t a_id) const;
    std::vector<TPrint_ColumnDefinition*> ToArray() const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TPrint_ColumnDefinition>> FItems;
};

class TPrintListModel {
public:
    // The printer and page cleared, no header, heights 0, no shading or footer, no columns; the
    // three text settings and the title are left as they are.
    void Clear();

    TPrinter_Cfg FPrinter;
    TPrint_Page FPage;
    TPrintList_HeaderMode_Enum FHeaderMode = TPrintList_HeaderMode_Enum::pl_hm_AllPages;
    float FHeaderHeight_cm = 1.0f;
    float FGroupHeader_RowHeight_cm = 0;
    TPrint_TextSettings FGroupHeader_TextSettings;
    float FRowHeight_cm = 0.8f;
    bool FAlternateRowBackgroundColors = false;
    bool FPageNumber_PrintBottom = false;
    TPrint_TextSettings FPageNumber_TextSettings;
    bool FPageTitle_Print = false;
    QString FPageTitle_Text;
    float FPageTitle_StartY = 0;
    TPrint_TextSettings FPageTitle_TextSettings;
    TPrint_ColumnDefinition_List FColumns;
};

// What the desk's lists share: portrait, top and bottom margins of 2.5 cm, the headers on every
// page, the row heights, shading, the group headers, the title in the top margin (its text is
// the print's) and the footer with the page and the time of printing.
void PrintList_GiornoComune(TPrintListModel* a_model);

// The columns reserved for whole-width rows.
constexpr int32_t kPrintList_GroupHeaderColumnId = 991;
constexpr int32_t kPrintList_SubRowColumnId = 992;

class TPrintList_DataAdapter_Base {
public:
    virtual ~TPrintList_DataAdapter_Base() = default;
    virtual int32_t GetDataRowCount() = 0;
    // A cell, a group header (column 991) or a sub-row (column 992); rows from 0.
    virtual QString GetDataRowText(int32_t a_row, int32_t a_columnId) = 0;
    // Lets the adapter change a sub-row's settings; the base keeps them.
    virtual void PrepareDataRowTextSettings(int32_t a_row, int32_t a_columnId, TPrint_TextSettings& a_settings);
    virtual TPrintList_RowType_Enum GetDataRowType(int32_t a_row) = 0;
};

QString PrintList_DateToText(TDateTime a_date);
// The locale's date and time (no time at midnight); empty for 0.
QString PrintList_DateTimeToText(TDateTime a_dateTime);
QString PrintList_DaysToText(int32_t a_days);
QString PrintList_BoolToText(bool a_value);
// The locale's money text; "0" for zero.
QString PrintList_AmountToText(Currency a_value);

class TPrintList_ColumnRect {
public:
    TPrintList_ColumnRect(int32_t a_column_id_b1, int32_t a_index_b0, float a_cell_x_cm, float a_cell_width_cm,
                          float a_cell_height_cm)
        : FColumnId_b1(a_column_id_b1), FPosition_b0(a_index_b0), FCell_StartX_cm(a_cell_x_cm),
          FCell_Width_cm(a_cell_width_cm), FCell_Height_cm(a_cell_height_cm) {}
    QRectF GetRectCm(float y_cm) const { return QRectF(FCell_StartX_cm, y_cm, FCell_Width_cm, FCell_Height_cm); }

    int32_t FColumnId_b1;
    int32_t FPosition_b0;
    float FCell_StartX_cm;
    float FCell_Width_cm;
    float FCell_Height_cm;
};

using TPrintList_ColumnRect_List = std::vector<std::unique_ptr<TPrintList_ColumnRect>>;

struct TPrintList_CanvasPositions {
    TPrintableAreaCm_Rec FPrintableArea;
    float FRowStartX = 0;
    float FRowWidth = 0;
    TPrintList_ColumnRect_List FHeaders;
    TPrintList_ColumnRect_List FColumns;
    TPrintList_HeaderMode_Enum FHeaderMode = TPrintList_HeaderMode_Enum::pl_hm_None;
};

struct TPrintList_CanvasPositions_Factory {
    TPrintList_CanvasPositions_Factory() = delete;
    // a_printerOrientation: what a page of unspecified orientation takes (the printer's).
    static std::unique_ptr<TPrintList_CanvasPositions> Generate(const TPrinterInfo* a_printerInfo,
                                                                const TPrintListModel* a_model,
                                                                TPrinterOrientation a_printerOrientation =
                                                                    TPrinterOrientation::poPortrait);
    // The widths widened where a column's texts need more room than it has (a_needs, cm). The
    // room comes first from the width the columns leave free up to a_total, then from the
    // columns that need less than they have, each in proportion to what it can spare; when that
    // is not enough, the columns that lack least get all they lack, one after the other, and the
    // next what is left. The widths never add up beyond a_total.
    static std::vector<float> FitWidths(const std::vector<float>& a_widths, const std::vector<float>& a_needs, float a_total);
    // Every header and data rectangle given its width from a_widths (in the rectangles' order),
    // side by side from the row's start.
    static void ApplyWidths(TPrintList_CanvasPositions& a_positions, const std::vector<float>& a_widths);
};

class TPrintList_Fmx_Printer {
public:
    // Prints the list on the run's printer, which has its printer chosen and no document begun.
    // False with the reason when nothing was printed (among them a row taller than the page);
    // an adapter's exception leaves after the document is aborted.
    [[nodiscard]] bool DrawList(TPrinter* APrinter, const TPrintListModel* a_model, TPrintList_DataAdapter_Base* a_adapter,
                                QString* AErrorText = nullptr);
    int32_t PageCount() const { return FPageCount; }
    // The room kept between a cell's sides and its text.
    static constexpr float kCellPadding_cm = 0.1f;

private:
    // Widens the columns whose header or cell texts need more room, at the printer's metrics.
    void FitColumnsToTexts(TPrintList_CanvasPositions& a_positions);
    // The first row not yet placed; a_draw false lays the page out without drawing.
    int32_t DrawPage(int32_t a_page, int32_t a_row, bool a_draw);
    bool PageLoop(bool a_print, int32_t& a_pages);
    void Text(const QRectF& a_cm, const QString& a_text, const TPrint_TextSettings& a_s);
    void Band(const QRectF& a_cm, uint32_t a_color);

    TPrintList_DataAdapter_Base* FDataAdapter_Weak = nullptr;
    int32_t FPageCount = -1;
    TPrintList_RowType_Enum FPreviousRowKind = TPrintList_RowType_Enum::prt_NonSpecificato;
    TPrintList_RowType_Enum FCurrentRowKind = TPrintList_RowType_Enum::prt_NonSpecificato;
    int32_t FRigaDatiCount = 0;
    TPrinter* FPrinter = nullptr;
    const TPrintListModel* FModel = nullptr;
    const TPrinterInfo* FInfo = nullptr;
    const TPrintList_CanvasPositions* FPos = nullptr;
};

struct TPrintList_Printer {
    TPrintList_Printer() = delete;
    // The list on a device of the caller's (A4), page after page; false with the reason.
    [[nodiscard]] static bool Print(const TPrintListModel* a_model, TPrintList_DataAdapter_Base* a_adapter,
                                    QPagedPaintDevice* a_device, QString& a_errore);
};
