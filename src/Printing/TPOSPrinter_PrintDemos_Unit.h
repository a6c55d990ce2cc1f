#pragma once
// Test prints of a configured receipt printer: characters per line in each font and size, the
// character tables, the cash drawer, the buzzer, a logo stored in the printer and a raster
// image; as ESC/POS bytes or, for ePOS-Print printers, as ePOS-Print documents. PrintDemo
// checks the printer item, picks the transport by its driver type and sends the document; it
// blocks the calling thread like the transports.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_BytesBuilder_Unit.h"
#include "Printing/TESCPOS_Ticket_Part_Unit.h"

class TPOSPrintersCfg_Item;
class TPOSPrinter_Cfg_CacheDrawer;
class TPOSPrinter_Cfg_BuzzerSound;
class TPrinterPhys;
class TEPSON_PageCode_SingleByte;

enum class TPOSPrinter_PrintDemoId : uint8_t {
    pppdid_CharactersPerLine,
    pppdid_CodePage,
    pppdid_PulseDrawer,
    pppdid_Sound,
    pppdid_NVLogo,
    pppdid_GraphicsGS,
};

struct TPOSPrinter_PrintDemoId_Helper {
    TPOSPrinter_PrintDemoId_Helper() = delete;
    static QString ToDisplayText(TPOSPrinter_PrintDemoId a_id);
};

class TPOSPrinter_PrintDemo_Params {
public:
    TPOSPrinter_PrintDemo_Params();
    void DeepCopy(const TPOSPrinter_PrintDemo_Params* a_source);
    TPOSReceiptLayout_LVLogo& NVLogoDefinition() { return *FNVLogoDefinition; }
    const TPOSReceiptLayout_LVLogo& NVLogoDefinition() const { return *FNVLogoDefinition; }

    TPOSPrinter_PrintDemoId DemoId = TPOSPrinter_PrintDemoId::pppdid_CharactersPerLine;
    QString ePOSLanguage;
    int32_t CodePage_asESCPOSn = -1;
    int32_t ICS = -1;
    QString ePOSPrint_Buzzer_Pattern;

private:
    std::unique_ptr<TPOSReceiptLayout_LVLogo> FNVLogoDefinition;
};

// The ESC/POS test prints; each returns the whole document.
struct TPOSPrinter_DemoGenerator_ESCPOS {
    TPOSPrinter_DemoGenerator_ESCPOS() = delete;
    static QByteArray CharactersPerLine(const TPrinterPhys* a_phys, int32_t a_codePage);
    static QByteArray CodePage(const TPrinterPhys* a_phys, int32_t a_codePageForTables, int32_t a_icsForTables);
    // No drawer settings: pin 2. A drawer number other than 1 or 2 raises "Error Message".
    static QByteArray CacheDrawer(const TPrinterPhys* a_phys, int32_t a_codePage, const TPOSPrinter_Cfg_CacheDrawer* a_drawer);
    // The buzzer settings must be given.
    static QByteArray EmitSound(const TPrinterPhys* a_phys, int32_t a_codePage, const TPOSPrinter_Cfg_BuzzerSound* a_buzzer);
    static QByteArray NVLogo(const TPrinterPhys* a_phys, int32_t a_codePage, const TPOSReceiptLayout_LVLogo* a_logo);
    static QByteArray GraphicsGS(const TPrinterPhys* a_phys, int32_t a_codePage);
};

struct TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper {
    TPOSPrinter_DemoGenerator_ESCPOS_CodePage_Helper() = delete;
    static void CodePageTables_GenerateHeaderAndTables(const TPrinterPhys* a_phys, int32_t a_escTn, int32_t a_icsRn, TESCPOS_BytesBuilder* a_bs);
    static QByteArray CodePageTables_GenerateHeaderAndTables_ToBytes(const TPrinterPhys* a_phys, int32_t a_escTn, int32_t a_icsRn);
};

// The ePOS-Print test documents.
struct TePOS_Print_DocumentsDemoFactory {
    TePOS_Print_DocumentsDemoFactory() = delete;
    static QString BuildTextPrintDocument_Demo_CharactersPerLine(const TPrinterPhys* a_phys, const QString& a_lang);
    static QString BuildTextPrintDocument_Demo_CodePage(const TPrinterPhys* a_phys, const QString& a_lang, int32_t a_escTn);
    static QString BuildTextPrintDocument_Demo_Pulse(const TPrinterPhys* a_phys, const QString& a_lang, const QString& a_drawer, const QString& a_time);
    static QString BuildTextPrintDocument_Demo_Sound(const TPrinterPhys* a_phys, const QString& a_lang, const QString& a_pattern);
    static QString BuildTextPrintDocument_Demo_NVLogo(const TPrinterPhys* a_phys, const QString& a_lang, const TPOSReceiptLayout_LVLogo& a_logo);
    static QString BuildTextPrintDocument_Demo_GraphicsGS(const TPrinterPhys* a_phys, const QString& a_lang);
    static QString BuildGraphicPrintDocument();
    static QString BuildPageModeTextPrintDocument();
};

struct TPOSPrinter_PrintDemos_ESCPOS {
    TPOSPrinter_PrintDemos_ESCPOS() = delete;
    [[nodiscard]] static bool Print_Connection_VirtualPort(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params,
                                                           QString& a_errorText);
    [[nodiscard]] static bool Print_Connection_Raw9100(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params, QString& a_errorText);
    [[nodiscard]] static bool CreateDemoDocument(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params, QByteArray& a_bytes,
                                                 QString& a_errorText);
};

struct TPOSPrinter_PrintDemos_ePOSPrint {
    TPOSPrinter_PrintDemos_ePOSPrint() = delete;
    [[nodiscard]] static bool BuildDocument(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params, QString& a_document,
                                            QString& a_errorText);
    [[nodiscard]] static bool Print_ConnectionIPAddress(const TPOSPrintersCfg_Item& a_cfg, const TPOSPrinter_PrintDemo_Params& a_params, QString& a_errorText);
};

struct TPOSPrinter_PrintDemos {
    TPOSPrinter_PrintDemos() = delete;
    [[nodiscard]] static bool PrintDemo(const TPOSPrintersCfg_Item* a_cfg, const TPOSPrinter_PrintDemo_Params* a_params, QString& a_errorText);
};
