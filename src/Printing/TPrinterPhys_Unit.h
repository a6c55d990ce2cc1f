#pragma once
// The physical description of a receipt printer model: the model ids it answers for, dots per
// inch, widths, font heights, page size and characters per line; the table of known models
// with their paper widths, and the factory of the 30 model groups.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Printing/TESCPOS_BytesBuilder_Unit.h"

enum class TPrinterPhys_PaperWidthMM : uint8_t { pppwmm_NotSpecified, pppwmm_80mm, pppwmm_58mm };

struct TPrinterPhys_PaperWidth_Helper {
    TPrinterPhys_PaperWidth_Helper() = delete;
    static QString ToDisplayText(TPrinterPhys_PaperWidthMM a_value);
};

struct TPrinterPhys_FontDim {
    int32_t Font_A = 0, Font_B = 0, Font_C = 0, Font_D = 0, Font_E = 0, Font_SpecialA = 0, Font_SpecialB = 0;
    void Clear() { *this = TPrinterPhys_FontDim(); }
};

struct TPrinterPhys_Page {
    int32_t Width_dots = 0, Height_dots = 0, Max_Width_dots = 0, Max_Height_dots = 0;
    void Clear() { *this = TPrinterPhys_Page(); }
};

class TPrinterPhys {
public:
    // Every number 0 except PrinterId, which is kept; fonts, page and model ids cleared.
    void Clear();
    void DeepCopyFrom(const TPrinterPhys* a_source);
    std::unique_ptr<TPrinterPhys> DeepClone() const;

    void AddPrinterId(int32_t a_printerId);
    bool PrinterId_List_Exists(int32_t a_printerId) const { return FPrinterId_List.contains(a_printerId); }
    int GetPrinterId_Count() const { return int(FPrinterId_List.size()); }
    QList<int32_t> GetPrinterId_List_Array() const { return FPrinterId_List; }

    // 0 when the dots per inch are not known.
    Currency GetPrintableAreaWidth_inches() const;
    Currency GetPrintableAreaWidth_mm() const;
    Currency GetLineSpacing_inches() const;
    Currency GetLineSpacing_mm() const;

    // A positive count of columns, or 0 when the width is not known; an invalid mode raises.
    int32_t GetCharactersPerLine_fontA(TTextSizeMode a_charMode) const;
    int32_t GetCharactersPerLine_fontB(TTextSizeMode a_charMode) const;

    TPrinterPhys_FontDim& ANK_Font_Height_dots() { return FANK; }
    const TPrinterPhys_FontDim& ANK_Font_Height_dots() const { return FANK; }
    TPrinterPhys_FontDim& KANJI_Font_Height_dots() { return FKANJI; }
    const TPrinterPhys_FontDim& KANJI_Font_Height_dots() const { return FKANJI; }
    TPrinterPhys_Page& PageSize() { return FPageSize; }
    const TPrinterPhys_Page& PageSize() const { return FPageSize; }

    int32_t PrinterId = 0;
    int32_t DPI_X_dots = 0;
    int32_t DPI_Y_dots = 0;
    Currency NominalWidth_mm;
    Currency LeftMargin_mm;
    Currency RightMargin_mm;
    Currency Width_mm;
    int32_t Width_dots = 0;
    int32_t CharactersPerLine_fontA = 0;
    int32_t CharactersPerLine_fontA_doubleWidth = 0;
    int32_t CharactersPerLine_fontB = 0;
    int32_t CharactersPerLine_fontB_doubleWidth = 0;
    int32_t LineSpacing_dots = 0;

private:
    QList<int32_t> FPrinterId_List;
    TPrinterPhys_FontDim FANK;
    TPrinterPhys_FontDim FKANJI;
    TPrinterPhys_Page FPageSize;
};

struct TPrinterModelRow {
    int32_t ModelId = 0;
    int32_t GroupId = 0;
    QString DisplayName;
};

// The 44 known models in table order.
QList<TPrinterModelRow> PrinterModelTable();
// The first row with that model id.
[[nodiscard]] bool FindPrinterModel(int32_t a_modelId, QString& a_displayName, int32_t& a_groupId);
// 80, 76, 70, 60 or 58 from the model's name; 0 for an unknown model or a name without a width.
int32_t GetPrinterModelPaperWidth_mm(int32_t a_modelId);

struct TPrinterPhysFactory {
    TPrinterPhysFactory() = delete;
    // The 30 groups, in the table order; each new object belongs to the caller.
    static std::unique_ptr<TPrinterPhys> CreatePrinterPhys(int a_index);
    static int EntryCount();
    static QString EntryName(int a_index);
    // The process-wide list, built once (safely for two threads) with characters per line completed.
    static void CreateAllPrinterPhys();
    // The list's first entry for that model id; null for none. Owned by the list.
    static const TPrinterPhys* GetPrinterPhys(int32_t a_modelId);
    static std::unique_ptr<TPrinterPhys> CreateFromPaperWidth(TPrinterPhys_PaperWidthMM a_width);
    static std::unique_ptr<TPrinterPhys> CreatePhys_Generic_80mm();
    static std::unique_ptr<TPrinterPhys> CreatePhys_Generic_58mm();
    static std::unique_ptr<TPrinterPhys> CreatePrinterPhys_tm_t20_80();
    static std::unique_ptr<TPrinterPhys> CreatePrinterPhys_tm_t20_58();
};
