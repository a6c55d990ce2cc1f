#pragma once
// The receipt print configuration ("printReceiptCfg.json", application file 3): the default
// print mode and at most one page layout per mode (printer, orientation, dialog, margins of
// one or two copies, the divider, the header image band, font sizes, the document titles).

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Printing/PrintGeometry_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

enum class TStampaRicevutaComeEnum : uint8_t {
    src_NonStampare = 0,
    src_UnaCopia_A4portrait = 1,
    src_DueCopie_A5portrait_In_A4landscape = 2,
    src_DueCopie_A6portrait_In_A5landscape = 3,
};

struct TStampaRicevutaComeEnum_Helper {
    TStampaRicevutaComeEnum_Helper() = delete;
    static int32_t GetNumberOfCopiesPerPage(TStampaRicevutaComeEnum a_mode);
    // Raises "[PrintReceiptAs_to_PaperSizeEnum] Not implemented. PrintReceiptAs: %d." from 4 up.
    static TPrinterPageSize PrintAs_to_PaperSizeEnum(TStampaRicevutaComeEnum a_mode);
};

struct TCfgPrint_PrinterOrientationEnum_Helper {
    TCfgPrint_PrinterOrientationEnum_Helper() = delete;
    static QString ToDisplayText(TCfgPrint_PrinterOrientationEnum a_value);
};

class TCfgPrint_ImageBand {
public:
    void Clear() { *this = TCfgPrint_ImageBand(); }
    void CopyFrom(const TCfgPrint_ImageBand* a_other) {
        if (a_other) *this = *a_other;
    }

    QString ImagePathAndFileName;
    float BandHeight_cm = 0;
    float MarginLeft_cm = 0;
    float MarginRight_cm = 0;
    float MarginTop_cm = 0;
    float MarginBottom_cm = 0;
};

class TCfgPrint_PageLayout {
public:
    // Every setting but the mode back to its empty value.
    void Clear();
    void CopyFrom(const TCfgPrint_PageLayout* a_other);
    std::unique_ptr<TCfgPrint_PageLayout> DeepClone() const;

    TStampaRicevutaComeEnum FQuale = TStampaRicevutaComeEnum::src_NonStampare;
    bool FShowPrintDialog = false;
    QString FDeviceName;
    TCfgPrint_PrinterOrientationEnum FPrinterOrientation = TCfgPrint_PrinterOrientationEnum::cp_po_NonSpecificato;
    bool FUseColors = false;
    bool FStampaPiuPagine = false;
    float FHeader_FontSize = 0;
    float FContent_FontSize = 0;
    TGrigliaArredi_Stampa_Margin FMarginA;
    TGrigliaArredi_Stampa_Margin FMarginB;
    float FOffsetX_cm = 0;
    TCfgPrint_ImageBand FImageBand;
    QString FIntestazioneDelDocumento;
    QString FIntestazioneDelDocumento_Pagamenti;
};

struct TCfgPrint_PageLayout_Factory {
    TCfgPrint_PageLayout_Factory() = delete;
    static std::unique_ptr<TCfgPrint_PageLayout> CreateDefault(TStampaRicevutaComeEnum a_mode);
};

class IPrintReceiptOptionsAndLayouts {
public:
    virtual ~IPrintReceiptOptionsAndLayouts() = default;
    virtual void Clear() = 0;
    virtual TDateTime GetLastWriteDTUTC() const = 0;
    virtual void SetLastWriteDTUTC(TDateTime a_value) = 0;
    virtual TStampaRicevutaComeEnum GetPrintAs() const = 0;
    virtual void SetPrintAs(TStampaRicevutaComeEnum a_value) = 0;
    // The layout itself (not a copy), or null.
    virtual TCfgPrint_PageLayout* FindLayout(TStampaRicevutaComeEnum a_mode) const = 0;
    virtual QList<TCfgPrint_PageLayout*> GetLayouts() const = 0;
    // Takes the layout; raises "[PrintReceiptCfg] Layout %d already exists." for a mode present.
    virtual void AddLayout(std::unique_ptr<TCfgPrint_PageLayout> a_layout) = 0;
};

class TStampaRicevutaCome_Cfg final : public IPrintReceiptOptionsAndLayouts {
public:
    void Clear() override;
    TDateTime GetLastWriteDTUTC() const override { return FLastWriteDTUTC; }
    void SetLastWriteDTUTC(TDateTime a_value) override { FLastWriteDTUTC = a_value; }
    TStampaRicevutaComeEnum GetPrintAs() const override { return FPrintAs; }
    void SetPrintAs(TStampaRicevutaComeEnum a_value) override { FPrintAs = a_value; }
    TCfgPrint_PageLayout* FindLayout(TStampaRicevutaComeEnum a_mode) const override;
    QList<TCfgPrint_PageLayout*> GetLayouts() const override;
    void AddLayout(std::unique_ptr<TCfgPrint_PageLayout> a_layout) override;

private:
    TDateTime FLastWriteDTUTC = 0;
    TStampaRicevutaComeEnum FPrintAs = TStampaRicevutaComeEnum::src_NonStampare;
    std::vector<std::unique_ptr<TCfgPrint_PageLayout>> FLayouts;
};

// What the option screens offer: the file's reader takes no number outside it (margins and the
// picture band within the sheet and the page of one copy, the divider in the middle half of a
// sheet of two copies).
struct TStampaRicevuta_Cfg_Limiti {
    TStampaRicevuta_Cfg_Limiti() = delete;
    static constexpr float kTestoFont_Min = 7, kTestoFont_Max = 40;   // 0: automatic
    static constexpr float kTestoFont_SeFuori = 10;                   // what a size outside them opens as
    static constexpr float kTitoloFont_Min = 7, kTitoloFont_Max = 50;  // 0: automatic
};

struct TStampaRicevuta_Cfg_JSONReader {
    TStampaRicevuta_Cfg_JSONReader() = delete;
    // Clears a_cfg first; an empty text is an empty configuration. False (with the reason in
    // a_errore) for a text that is not JSON or cannot be read (two layouts of one mode). A number
    // outside the screens' bounds takes its default (a print mode 1, a content size 10, a layout's
    // other values their mode's preset; a layout of a mode that does not exist is left out),
    // told in a_fuoriLimiti.
    [[nodiscard]] static bool String_in_Obj(const QString& a_text, IPrintReceiptOptionsAndLayouts* a_cfg,
                                            QString* a_errore = nullptr, QString* a_fuoriLimiti = nullptr);
    static std::shared_ptr<IPrintReceiptOptionsAndLayouts> String_to_Obj(const QString& a_text);
};

struct TStampaRicevuta_Cfg_JSONWriter {
    TStampaRicevuta_Cfg_JSONWriter() = delete;
    // Compact ASCII JSON; empty for a null configuration, on an error, or when the reader would
    // not take every value back (a number JSON cannot hold is never written as null).
    static QString Obj_to_String(const IPrintReceiptOptionsAndLayouts* a_cfg);
};

// The receipt page configuration file ("printReceiptCfg.json" of the "Cfg" folder).
struct TStampaRicevuta_Cfg_LocalFileHelper {
    TStampaRicevuta_Cfg_LocalFileHelper() = delete;
    static QString FilePathAndName();
    static bool FileExists();
    static bool DeleteFile();
    // Null when the file is missing or does not read (not JSON, two layouts of one mode, ...).
    // a_danno (when given) says why a file that exists does not read whole: with a
    // configuration, values outside the bounds were replaced by their defaults, or the file is
    // empty (read as an empty text is: "do not print"). Tells nobody and writes nothing.
    static std::shared_ptr<IPrintReceiptOptionsAndLayouts> LoadFromFile(bool& a_exists, QString* a_danno = nullptr);
    // Stamped with the clock's UTC time; a null configuration deletes the file. Nothing is
    // written when the text cannot be made, or when a file there that does not read whole cannot
    // be kept as ".bak" first.
    [[nodiscard]] static bool SaveToFile(IPrintReceiptOptionsAndLayouts* a_cfg);
    // A missing file becomes the defaults (mode 1); one that does not read at all too, once it is
    // kept as "printReceiptCfg.json.bak" (told to the operator; left alone when no copy can be
    // made). An empty one is no choice to replace: it is kept and told where it is used.
    static void SaveDefault_ifNotExists();
};

struct TStampaRicevuta_Cfg_Factory {
    TStampaRicevuta_Cfg_Factory() = delete;
    // Mode 3 and its preset; not saved.
    static std::shared_ptr<IPrintReceiptOptionsAndLayouts> CreateDefault();
    // Never null. A file that does not read whole is kept as ".bak" and told to the operator
    // (once per damage in the run).
    static std::shared_ptr<IPrintReceiptOptionsAndLayouts> LoadFromFile_or_Default();
    // The file exists, reads, and its mode prints. A file that does not read whole is told to the
    // operator; when that is why nothing prints, a_motivo (when given) receives the same text.
    static bool AggiungiPO_PuoiStampare(QString* a_motivo = nullptr);
};
