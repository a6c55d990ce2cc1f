#pragma once
// The print settings of the beach picture, one record per printer, and the printer used last,
// kept in "printbb.json" of the season's "Cfg" folder. Read anew by every operation.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Printing/PrintGeometry_Unit.h"

enum class TPrintMarginsMode : uint8_t { pmm_NotSpecified = 0, pmm_None = 1, pmm_Min = 2, pmm_Personalized = 3 };

struct TPrintMarginsModeHelper {
    TPrintMarginsModeHelper() = delete;
    // Raises "Error Message" for a value outside the enumeration.
    static QString ToDisplayText(TPrintMarginsMode a_value);
};

enum class TPrintBitmap_Option_TopLeftPosition : uint8_t {
    pbotlp_NotSpecified = 0,
    pbotlp_CenterInAvailableSpace = 1,
    pbotlp_Zero = 2,
    pbotlp_EvitaSpaziBianchiTraPagineContigue = 3,
};

struct TPrintBitmap_Option_TopLeftPositionHelper {
    TPrintBitmap_Option_TopLeftPositionHelper() = delete;
    static QString ToDisplayText(TPrintBitmap_Option_TopLeftPosition a_value);
};

// Value-initialised every number is zero, every text empty, every flag false.
class TPrintBitmap_Settings {
public:
    QString DeviceName;
    int32_t PagesH = 0;
    int32_t PagesV = 0;
    Currency BackgroundOpacity;
    TPrintMarginsMode MarginsMode = TPrintMarginsMode::pmm_NotSpecified;
    Currency MarginLeft;
    Currency MarginTop;
    Currency MarginRight;
    Currency MarginBottom;
    TPrinterPageSize PaperSize = TPrinterPageSize::pps_NotSpecified;
    int32_t Copies = 0;
    bool OrientationAuto = false;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TPrintBitmap_Option_TopLeftPosition TopLeftPosition = TPrintBitmap_Option_TopLeftPosition::pbotlp_NotSpecified;
    bool SaveAsPDFFile_And_PrintToDeviceName = false;
    Currency AddToFontSize;
    Currency MultiplyToFontSize;
    int32_t MaxBitmapSize = 0;

    std::unique_ptr<TPrintBitmap_Settings> DeepClone() const { return std::make_unique<TPrintBitmap_Settings>(*this); }
    void DeepCopy(const TPrintBitmap_Settings& a_other) { *this = a_other; }
    void SetDefaults();
    // The device name compared without regard to case.
    bool PrinterName_IsEqual(const QString& a_name) const;
};

class TPrintBeachAsBitmap_Cfg_List {
public:
    void Clear() {
        FItems.clear();
        FLast_PrinterName.clear();
    }
    int Count() const { return int(FItems.size()); }
    TPrintBitmap_Settings* Items(int a_index) const { return FItems[size_t(a_index)].get(); }
    // The first item of that printer, still owned by the list; null when none.
    TPrintBitmap_Settings* Find_byPrinterName(const QString& a_name) const;
    // Copies into the item of the same printer, else appends a copy; null is ignored.
    void Add_or_Update(const TPrintBitmap_Settings* a_settings);
    void AddFast(std::unique_ptr<TPrintBitmap_Settings> a_item);

    QString FLast_PrinterName;

private:
    std::vector<std::unique_ptr<TPrintBitmap_Settings>> FItems;
};

struct TPrintBeachAsBitmap_Cfg_Factory {
    TPrintBeachAsBitmap_Cfg_Factory() = delete;
    static std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> CreateDefault();
};

// What the print settings screen offers for each printer; the file's reader takes nothing else.
// The copies, the paper size and the font addition have no control there: their bounds are
// what the print accepts.
struct TPrintBitmap_Settings_Limiti {
    TPrintBitmap_Settings_Limiti() = delete;
    static constexpr int32_t kPagine_Max = 2;        // sheets across and down (0 reads as 1)
    static constexpr int32_t kCopie_Max = 99;
    static constexpr int32_t kMargine_Max = 10;      // cm
    static constexpr int32_t kFattoreFont_Max = 5;
    static constexpr int32_t kAggiuntaFont_Max = 100;  // points, either way
    static constexpr int32_t kRisoluzione_Max = 8;   // 0 reads as no step
};

struct TPrintBeachAsBitmap_Cfg_JSONReader {
    TPrintBeachAsBitmap_Cfg_JSONReader() = delete;
    // Null (with the reason in a_errore) when the text does not parse, the root is no object,
    // "printbb_cfg" is missing or a value where a number belongs is none. A number outside the
    // screen's bounds takes the default of SetDefaults and is told in a_fuoriLimiti.
    static std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> ReadFromText(const QString& a_text, QString* a_fuoriLimiti = nullptr,
                                                                      QString* a_errore = nullptr);
    static std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> ReadFromFile(const QString& a_path, QString* a_fuoriLimiti = nullptr,
                                                                      QString* a_errore = nullptr);
};

struct TPrintBeachAsBitmap_Cfg_JSONWriter {
    TPrintBeachAsBitmap_Cfg_JSONWriter() = delete;
    // Empty for no list, on failure, or when the reader would not take every value back.
    static QString WriteToText(const TPrintBeachAsBitmap_Cfg_List* a_list);
    [[nodiscard]] static bool WriteToFile(const QString& a_path, const TPrintBeachAsBitmap_Cfg_List* a_list);
};

struct TPrintBeachAsBitmap_Cfg_Repository {
    TPrintBeachAsBitmap_Cfg_Repository() = delete;
    static QString GetFilePathAndName();
    static bool FileExists();
    // The list of the file, null when it is missing or does not read; a_danno says why a file
    // that exists does not read whole (with a list: values outside the bounds were replaced by
    // the defaults). Tells nobody and writes nothing.
    static std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> Read(QString& a_danno);
    // The list of the file, else the default list. A file that does not read whole is kept as
    // ".bak" and told to the operator (once per damage in the run).
    static std::unique_ptr<TPrintBeachAsBitmap_Cfg_List> Read_or_Default();
    // False when the list cannot be written, or when a file there that does not read whole
    // cannot be kept as ".bak" first.
    [[nodiscard]] static bool Write(const TPrintBeachAsBitmap_Cfg_List* a_list);
    // The last printer's settings, else the first, else the defaults; null on failure.
    static std::unique_ptr<TPrintBitmap_Settings> GetCfgItemOrDefault();
    [[nodiscard]] static bool SaveItem(const TPrintBitmap_Settings& a_settings, bool a_setAsLastPrinter);
    static void ReadOrDefault_ImageCreationsParams(Currency& a_backgroundOpacity, Currency& a_addToFontSize,
                                                   Currency& a_multiplyToFontSize, int32_t& a_maxBitmapSize);
};
