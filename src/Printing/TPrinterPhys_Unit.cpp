/*
 * Describes receipt printers by dot width, line spacing, font heights, page size and characters
 * per line. One constant table names the models; another holds the dimensions and the ids each row
 * applies to. The factory turns a row into a fresh TPrinterPhys, or looks a model up in a shared
 * list that is built once and has missing character counts filled in. Paper widths are read out of
 * the model names, so those texts are data as well as labels.
 */
#include "Printing/TPrinterPhys_Unit.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace TPrinterPhys_Unit_detail {

// Group ties models that share dimensions: 8001 covers ids 1, 3 and 5, and the same number heads
// their row in kEntries, so either kind of id finds it.
struct TModel {
    int32_t Id;
    int32_t Group;
    const char16_t* Name;
};

// Keep the width in a name in the form "80mm": GetPrinterModelPaperWidth_mm searches for it, and a
// name without it, such as "EPSON TM-L90 (Receipt)", gives 0.
const TModel kModels[] = {
    {9991, 0, u"Stampante generica (80mm)"},
    {9992, 0, u"Stampante generica (58mm)"},
    {1, 8001, u"EPSON TM-T88VI (80mm)"},
    {2, 8002, u"EPSON TM-T88VI (58mm)"},
    {3, 8001, u"EPSON TM-T88V (80mm)"},
    {4, 8002, u"EPSON TM-T88V (58mm)"},
    {5, 8001, u"EPSON TM-T88IV (80mm)"},
    {6, 8002, u"EPSON TM-T88IV (58mm)"},
    {7, 0, u"EPSON TM-T70 (80mm)"},
    {8, 0, u"EPSON TM-T70 (Multi-language, 80mm)"},
    {9, 0, u"EPSON TM-T70 (Multi-language, 58mm)"},
    {10, 0, u"EPSON TM-T70II (80mm)"},
    {11, 0, u"EPSON TM-T70II (Multi-language, 80mm)"},
    {12, 0, u"EPSON TM-T70II (Multi-language, 58mm)"},
    {13, 0, u"EPSON TM-T90 (80mm)"},
    {14, 0, u"EPSON TM-T90 (60mm)"},
    {15, 0, u"EPSON TM-T90 (58mm)"},
    {16, 0, u"EPSON TM-L90 (Receipt)"},
    {17, 0, u"EPSON TM-L90 (Label)"},
    {18, 0, u"EPSON TM-P60II (60mm)"},
    {19, 0, u"EPSON TM-P60II (58mm)"},
    {20, 0, u"EPSON TM-P60II (Label)"},
    {21, 0, u"EPSON TM-P80 (80mm)"},
    {22, 0, u"EPSON TM-P80 (80mm, 42 column mode)"},
    {23, 0, u"EPSON TM-P20 (58mm)"},
    {24, 0, u"EPSON TM-T20 (80mm)"},
    {25, 0, u"EPSON TM-T20 (58mm)"},
    {26, 0, u"EPSON TM-T20II (80mm)"},
    {27, 0, u"EPSON TM-T20II (58mm)"},
    {28, 0, u"EPSON TM-T82II (80mm)"},
    {29, 0, u"EPSON TM-T82II (58mm)"},
    {30, 0, u"EPSON TM-T83II (80mm)"},
    {31, 0, u"EPSON TM-T83II (58mm)"},
    {32, 0, u"EPSON TM-U220 (76mm)"},
    {33, 0, u"EPSON TM-U220 (70mm)"},
    {34, 0, u"EPSON TM-U220 (58mm)"},
    {35, 0, u"EPSON TM-U330 (76mm)"},
    {36, 0, u"EPSON TM-U330 (70mm)"},
    {37, 0, u"EPSON TM-U330 (58mm)"},
    {38, 0, u"EPSON TM-H6000V (Receipt)"},
    {39, 0, u"EPSON TM-H6000IV (Receipt)"},
    {40, 0, u"EPSON TM-m10 (58mm)"},
    {41, 0, u"EPSON TM-m30 (80mm)"},
    {42, 0, u"EPSON TM-m30 (58mm)"},
};

// Cpl holds the counts for font A, font A double width, font B and font B double width, in that
// order; zeros mean that the row has none of its own and leaves them to the fallbacks.
struct TEntry {
    const char* Name;
    std::array<int32_t, 4> Ids;  // 0 ends the list
    int32_t Width;
    int32_t LineSpacing;
    TPrinterPhys_FontDim Ank;
    TPrinterPhys_FontDim Kanji;
    TPrinterPhys_Page Page;
    std::array<int32_t, 4> Cpl;
};

// The position of a row matters: CreatePrinterPhys_tm_t20_80 and CreatePrinterPhys_tm_t20_58 fetch
// rows 14 and 15, counted from 0, so a row inserted before them means changing those numbers too.
const TEntry kEntries[] = {
    {"CreatePrinterPhys_tm_t88_80", {8001, 1, 3, 5}, 512, 30, {24, 18, 0, 0, 0, 24, 18}, {24, 0, 0, 0, 0, 0, 0}, {512, 831, 512, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t88_58", {8002, 2, 4, 6}, 360, 30, {24, 18, 0, 0, 0, 24, 18}, {24, 0, 0, 0, 0, 0, 0}, {360, 831, 360, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t70_80", {7, 10}, 512, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {512, 1662, 512, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t90_80", {13}, 512, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {512, 1662, 512, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t90_60", {14}, 384, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {384, 1662, 384, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t90_58", {15}, 360, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {360, 1662, 360, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_l90_re", {16}, 576, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {576, 1476, 576, 1476}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_l90_la", {17}, 560, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {560, 1476, 560, 1476}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_p60_60", {18}, 432, 30, {24, 20, 16, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {432, 1624, 432, 1624}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_p60_58", {19}, 420, 30, {24, 20, 16, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {420, 1624, 420, 1624}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_p60_la", {20}, 400, 30, {24, 20, 16, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {400, 1624, 400, 1624}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_u22_76", {32}, 200, 12, {12, 10, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0, 0}, {200, 1, 200, 1}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_u22_70", {33}, 180, 12, {12, 10, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0, 0}, {180, 1, 180, 1}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_u22_58", {34}, 150, 12, {12, 10, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0, 0}, {150, 1, 150, 1}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t20_80", {24, 26}, 576, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {576, 831, 576, 1662}, {48, 24, 64, 32}},
    {"CreatePrinterPhys_tm_t20_58", {25, 27}, 420, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {420, 831, 420, 1662}, {35, 17, 46, 23}},
    {"CreatePrinterPhys_tm_t70_m8", {8, 11}, 576, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {576, 1662, 576, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t70_m5", {9, 12}, 416, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {416, 1662, 416, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t83_80", {30}, 512, 30, {24, 18, 0, 0, 0, 24, 18}, {24, 16, 0, 0, 0, 0, 0}, {512, 831, 512, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_t83_58", {31}, 360, 30, {24, 18, 0, 0, 0, 24, 18}, {24, 16, 0, 0, 0, 0, 0}, {360, 831, 360, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_p80_48", {21}, 576, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {576, 1662, 576, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_p80_42", {22}, 546, 30, {26, 18, 0, 0, 0, 0, 0}, {26, 0, 0, 0, 0, 0, 0}, {546, 831, 546, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_p20_58", {23}, 384, 30, {24, 18, 18, 20, 16, 24, 18}, {24, 20, 16, 0, 0, 0, 0}, {384, 2400, 384, 2400}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_h60_re", {38, 39}, 512, 30, {24, 18, 0, 0, 0, 24, 18}, {24, 0, 0, 0, 0, 0, 0}, {512, 831, 512, 1662}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_u33_76", {35}, 450, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {450, 1, 450, 1}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_u33_70", {36}, 405, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {405, 1, 405, 1}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_u33_58", {37}, 337, 30, {24, 18, 0, 0, 0, 0, 0}, {24, 0, 0, 0, 0, 0, 0}, {337, 1, 337, 1}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_m10_58", {40}, 420, 30, {24, 20, 18, 0, 0, 24, 18}, {24, 20, 0, 0, 0, 0, 0}, {420, 2400, 420, 2400}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_m30_80", {41}, 576, 30, {24, 20, 18, 0, 0, 24, 18}, {24, 20, 0, 0, 0, 0, 0}, {576, 2400, 576, 2400}, {0, 0, 0, 0}},
    {"CreatePrinterPhys_tm_m30_58", {42}, 420, 30, {24, 20, 18, 0, 0, 24, 18}, {24, 20, 0, 0, 0, 0, 0}, {420, 2400, 420, 2400}, {0, 0, 0, 0}},
};

}  // namespace TPrinterPhys_Unit_detail

using namespace TPrinterPhys_Unit_detail;

QString TPrinterPhys_PaperWidth_Helper::ToDisplayText(TPrinterPhys_PaperWidthMM a_value) {
    switch (a_value) {
        case TPrinterPhys_PaperWidthMM::pppwmm_NotSpecified: return u"Non specificato"_s;
        case TPrinterPhys_PaperWidthMM::pppwmm_80mm: return u"80mm"_s;
        case TPrinterPhys_PaperWidthMM::pppwmm_58mm: return u"58mm"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

// Resets everything else to the defaults, the list of ids included; PrinterId is saved first
// because the assignment would overwrite it.
void TPrinterPhys::Clear() {
    const int32_t keep = PrinterId;
    *this = TPrinterPhys();
    PrinterId = keep;
}

// A null source, or the object itself, leaves everything unchanged. PrinterId is copied too.
void TPrinterPhys::DeepCopyFrom(const TPrinterPhys* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

std::unique_ptr<TPrinterPhys> TPrinterPhys::DeepClone() const {
    auto p = std::make_unique<TPrinterPhys>();
    p->DeepCopyFrom(this);
    return p;
}

// Ignores duplicates and keeps the order of insertion, which counts: AllEntries takes the first id
// to find the paper width.
void TPrinterPhys::AddPrinterId(int32_t a_printerId) {
    if (!FPrinterId_List.contains(a_printerId)) FPrinterId_List.append(a_printerId);
}

// Zero when the resolution is zero, which avoids the division. As an example, 576 dots at 180 dpi
// would give 3.2 inches.
Currency TPrinterPhys::GetPrintableAreaWidth_inches() const {
    if (DPI_X_dots == 0) return Currency();
    return Currency(Width_dots) / Currency(DPI_X_dots);
}

Currency TPrinterPhys::GetPrintableAreaWidth_mm() const {
    // The factor is 25 units and 4000 ten-thousandths, that is 25.4 mm per inch: 3.2 inches give
    // 81.28 mm.
    return GetPrintableAreaWidth_inches() * Currency::FromUnitsAndTenThousandths(25, 4000);
}

Currency TPrinterPhys::GetLineSpacing_inches() const {
    if (DPI_Y_dots == 0) return Currency();
    return Currency(LineSpacing_dots) / Currency(DPI_Y_dots);
}

Currency TPrinterPhys::GetLineSpacing_mm() const {
    return GetLineSpacing_inches() * Currency::FromUnitsAndTenThousandths(25, 4000);
}

// A stored count wins over the paper width. The two double-width modes halve it with integer
// division, so 35 gives 17; the other modes keep it whole.
int32_t TPrinterPhys::GetCharactersPerLine_fontA(TTextSizeMode a_charMode) const {
    const bool doubleWidth = a_charMode == TTextSizeMode::tsm_DoubleWidht || a_charMode == TTextSizeMode::tsm_DoubleWH;
    if (uint8_t(a_charMode) > uint8_t(TTextSizeMode::tsm_DoubleWH)) ESCPOS_RaiseErrorMessage();
    if (CharactersPerLine_fontA > 0) return doubleWidth ? CharactersPerLine_fontA / 2 : CharactersPerLine_fontA;
    // Without a stored count, the width named by the PrinterId model decides, and only 80 and 58
    // have a count: 9992 gives 35, while 14, a 60mm model, gives 0, meaning unknown.
    switch (GetPrinterModelPaperWidth_mm(PrinterId)) {
        case 80: return doubleWidth ? 24 : 48;
        case 58: return doubleWidth ? 17 : 35;
        default: return 0;
    }
}

int32_t TPrinterPhys::GetCharactersPerLine_fontB(TTextSizeMode a_charMode) const {
    if (uint8_t(a_charMode) > uint8_t(TTextSizeMode::tsm_DoubleWH)) ESCPOS_RaiseErrorMessage();
    if (CharactersPerLine_fontB > 0) {
        const bool doubleWidth = a_charMode == TTextSizeMode::tsm_DoubleWidht || a_charMode == TTextSizeMode::tsm_DoubleWH;
        return doubleWidth ? CharactersPerLine_fontB / 2 : CharactersPerLine_fontB;
    }
    // Font B is taken as a third more than font A, rounded down: 48 gives 64 and 35 gives 46. Font
    // A is already halved here for the double-width modes, and its 0 is passed on.
    const int32_t a = GetCharactersPerLine_fontA(a_charMode);
    return a > 0 ? a + a / 3 : 0;
}

QList<TPrinterModelRow> PrinterModelTable() {
    QList<TPrinterModelRow> out;
    for (const TModel& m : kModels) out.append({m.Id, m.Group, QString::fromUtf16(m.Name)});
    return out;
}

// Searches model ids only, not group ids. On failure both outputs are reset, so nothing from an
// earlier lookup remains in them.
bool FindPrinterModel(int32_t a_modelId, QString& a_displayName, int32_t& a_groupId) {
    for (const TModel& m : kModels)
        if (m.Id == a_modelId) {
            a_displayName = QString::fromUtf16(m.Name);
            a_groupId = m.Group;
            return true;
        }
    a_displayName.clear();
    a_groupId = 0;
    return false;
}

int32_t GetPrinterModelPaperWidth_mm(int32_t a_modelId) {
    QString name;
    int32_t group = 0;
    if (!FindPrinterModel(a_modelId, name, group)) return 0;
    // The "mm" suffix keeps model numbers from matching: "EPSON TM-T70 (Multi-language, 58mm)"
    // gives 58, not 70.
    for (int w : {80, 76, 70, 60, 58})
        if (name.contains(QString::number(w) + u"mm"_s)) return w;
    return 0;
}

int TPrinterPhysFactory::EntryCount() { return int(std::size(kEntries)); }

QString TPrinterPhysFactory::EntryName(int a_index) { return QString::fromLatin1(kEntries[a_index].Name); }

// Builds a new object owned by the caller; a_index indexes the table directly and must lie from 0
// to EntryCount() - 1. PrinterId keeps its default and zero counts stay zero, since only
// AllEntries fills them in.
std::unique_ptr<TPrinterPhys> TPrinterPhysFactory::CreatePrinterPhys(int a_index) {
    const TEntry& e = kEntries[a_index];
    auto p = std::make_unique<TPrinterPhys>();
    for (int32_t id : e.Ids)
        if (id != 0) p->AddPrinterId(id);
    p->Width_dots = e.Width;
    p->LineSpacing_dots = e.LineSpacing;
    p->ANK_Font_Height_dots() = e.Ank;
    p->KANJI_Font_Height_dots() = e.Kanji;
    p->PageSize() = e.Page;
    p->CharactersPerLine_fontA = e.Cpl[0];
    p->CharactersPerLine_fontA_doubleWidth = e.Cpl[1];
    p->CharactersPerLine_fontB = e.Cpl[2];
    p->CharactersPerLine_fontB_doubleWidth = e.Cpl[3];
    return p;
}

namespace TPrinterPhys_Unit_detail {

// The local static is built on the first call, once even when several threads arrive together, and
// is not changed afterwards, so pointers into it stay valid until the program ends.
const std::vector<std::unique_ptr<TPrinterPhys>>& AllEntries() {
    static const auto all = [] {
        std::vector<std::unique_ptr<TPrinterPhys>> list;
        for (int i = 0; i < TPrinterPhysFactory::EntryCount(); ++i) list.push_back(TPrinterPhysFactory::CreatePrinterPhys(i));
        for (auto& p : list) {
            int64_t mm = p->Width_mm.Round();
            // A Width_mm that rounds to zero or less is replaced by the width in the first id's
            // model name. Id 14 gives 60, which is narrow; id 16 has no width in its name and
            // gives 0, which counts as wide.
            if (mm <= 0 && p->GetPrinterId_Count() > 0) mm = GetPrinterModelPaperWidth_mm(p->GetPrinterId_List_Array().first());
            const bool narrow = mm >= 1 && mm <= 60;
            // An entry that already yields a font A count, such as the two tm_t20 rows, is kept as
            // it is. Otherwise all four counts are set together, so that font A and font B stay
            // consistent.
            if (p->GetCharactersPerLine_fontA(TTextSizeMode::tsm_Standard) > 0) continue;
            p->CharactersPerLine_fontA = narrow ? 35 : 48;
            p->CharactersPerLine_fontA_doubleWidth = narrow ? 17 : 24;
            p->CharactersPerLine_fontB = narrow ? 46 : 64;
            p->CharactersPerLine_fontB_doubleWidth = narrow ? 23 : 32;
        }
        return list;
    }();
    return all;
}

}  // namespace TPrinterPhys_Unit_detail

// Builds the shared list ahead of time; GetPrinterPhys would otherwise do it on its first call.
void TPrinterPhysFactory::CreateAllPrinterPhys() { (void)AllEntries(); }

// The first match wins, by model or group id: 3 and 8001 both find the first row. The result
// belongs to the shared list and must not be deleted; DeepClone gives a copy that can be changed.
// Null when nothing matches.
const TPrinterPhys* TPrinterPhysFactory::GetPrinterPhys(int32_t a_modelId) {
    for (const auto& p : AllEntries())
        if (p->PrinterId_List_Exists(a_modelId) || p->PrinterId == a_modelId) return p.get();
    return nullptr;
}

std::unique_ptr<TPrinterPhys> TPrinterPhysFactory::CreateFromPaperWidth(TPrinterPhys_PaperWidthMM a_width) {
    switch (a_width) {
        // An unspecified width is treated as 80mm paper.
        case TPrinterPhys_PaperWidthMM::pppwmm_NotSpecified:
        case TPrinterPhys_PaperWidthMM::pppwmm_80mm: return CreatePhys_Generic_80mm();
        case TPrinterPhys_PaperWidthMM::pppwmm_58mm: return CreatePhys_Generic_58mm();
    }
    ESCPOS_RaiseErrorMessage();
}

std::unique_ptr<TPrinterPhys> TPrinterPhysFactory::CreatePrinterPhys_tm_t20_80() { return CreatePrinterPhys(14); }
std::unique_ptr<TPrinterPhys> TPrinterPhysFactory::CreatePrinterPhys_tm_t20_58() { return CreatePrinterPhys(15); }

std::unique_ptr<TPrinterPhys> TPrinterPhysFactory::CreatePhys_Generic_80mm() {
    auto p = CreatePrinterPhys_tm_t20_80();
    // The id list still holds 24 and 26 from the row; PrinterId alone marks the generic model.
    p->PrinterId = 9991;
    return p;
}

std::unique_ptr<TPrinterPhys> TPrinterPhysFactory::CreatePhys_Generic_58mm() {
    auto p = CreatePrinterPhys_tm_t20_58();
    // 9992 is named as a 58mm model, so the paper-width fallback agrees with the 35 characters
    // that row 15 stores.
    p->PrinterId = 9992;
    return p;
}
