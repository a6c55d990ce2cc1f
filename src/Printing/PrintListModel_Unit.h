#pragma once
// A list printed in columns on paper pages: the page, the column headers (on the first page or
// on every page), the row height and the columns with their text settings; the rows come from a
// data adapter. The printer draws on a paged device (the system printer, or a PDF in tests).

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "TDateTime_Unit.h"
#include "Currency_Unit.h"

class QPagedPaintDevice;

enum class TGrigliaArredi_Stampa_PrinterOrientationEnum : uint8_t {
    gas_po_NonSpecificato = 0,
    gas_po_Portrait = 1,
    gas_po_Landscape = 2,
};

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

struct TPrint_PageMargin {
    float MarginLeft_cm = 1.0f;
    float MarginRight_cm = 1.0f;
    float MarginTop_cm = 1.0f;
    float MarginBottom_cm = 1.0f;
};

struct TPrint_Page {
    TGrigliaArredi_Stampa_PrinterOrientationEnum FOrientation = TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_NonSpecificato;
    TPrint_PageMargin FMargin;
};

struct TPrint_TextSettings {
    TPrint_TextAlign_H_Enum FHAlign = TPrint_TextAlign_H_Enum::pta_h_Left;
    TPrint_TextAlign_V_Enum FVAlign = TPrint_TextAlign_V_Enum::pta_v_Top;
    uint32_t FBackgroundColor = 0;
    uint32_t FPerimeterColor = 0;
    uint32_t FForegroundColor = 0xFF000000u;
    bool FBold = false;
    bool FWordWrap = false;
    float FFontSize = 10.0f;
};

struct TPrint_ColumnHeader {
    QString FText;
    TPrint_TextSettings FTextSettings;
};

class TPrint_ColumnDefinition {
public:
    int32_t FColumnId_b1 = 0;
    int32_t FPosition_b0 = 0;
    float FWidth_cm = 2.0f;
    TPrint_TextSettings FTextSettings;
    TPrint_ColumnHeader FHeader;
};

class TPrint_ColumnDefinition_List {
public:
    TPrint_ColumnDefinition* Add();
    int Count() const { return int(FItems.size()); }
    TPrint_ColumnDefinition* Item(int a_index) const { return FItems[size_t(a_index)].get(); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TPrint_ColumnDefinition>> FItems;
};

class TPrintListModel {
public:
    void Clear();

    TPrint_Page FPage;
    TPrintList_HeaderMode_Enum FHeaderMode = TPrintList_HeaderMode_Enum::pl_hm_AllPages;
    float FHeaderHeight_cm = 1.0f;
    float FRowHeight_cm = 0.8f;
    bool FAlternateRowBackgroundColors = false;
    TPrint_ColumnDefinition_List FColumns;
};

class TPrintList_DataAdapter_Base {
public:
    virtual ~TPrintList_DataAdapter_Base() = default;
    virtual int32_t GetDataRowCount() = 0;
    virtual QString GetDataRowText(int32_t a_row, int32_t a_columnId) = 0;
    // The cell's settings, starting from the column's; the base keeps them.
    virtual void PrepareDataRowTextSettings(int32_t a_row, int32_t a_columnId, TPrint_TextSettings& a_settings);
    virtual TPrintList_RowType_Enum GetDataRowType(int32_t a_row) = 0;
};

QString PrintList_DateToText(TDateTime a_date);
// The locale's date and time (no time at midnight); empty for 0.
QString PrintList_DateTimeToText(TDateTime a_dateTime);
QString PrintList_DaysToText(int32_t a_days);
QString PrintList_BoolToText(bool a_value);
QString PrintList_AmountToText(Currency a_value);

struct TPrintList_Printer {
    TPrintList_Printer() = delete;
    // The list on the device, page after page; false with the reason when it cannot print.
    [[nodiscard]] static bool Print(const TPrintListModel* a_model, TPrintList_DataAdapter_Base* a_adapter,
                                    QPagedPaintDevice* a_device, QString& a_errore);
};
