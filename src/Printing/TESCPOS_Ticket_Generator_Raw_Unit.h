#pragma once
// The whole receipt or pre-bill as text lines: the section generators called in a fixed order,
// with the identification rows, the number of items, blank and dash lines between them. Also
// the base of documents made as ESC/POS bytes, which prepares the printer and leaves the content
// to a descendant.

#include <QByteArray>
#include <QStringList>
#include <any>
#include <memory>

#include "Printing/TESCPOS_Ticket_SectionGenerators_Unit.h"

class TESCPOS_Ticket_Values;
class TPOSPrintersCfg_Item;
class TESCPOS_BytesBuilder;
class TEPSON_PageCode_SingleByte;

class TESCPOS_Ticket_Generator_Raw {
public:
    // "Error Message" for a missing layout, values or printer and for a print-as that is neither a
    // receipt nor a pre-bill; the exceptions of the section generators pass through, and no
    // partial list is given. The layout is as it was afterwards.
    static QStringList Generate(const TESCPOS_Ticket_SectionIds& a_debugSections, TESCPOS_Ticket_PrintAs a_printAs,
                                TPOSReceiptLayout* a_layout, const TESCPOS_Ticket_Values* a_values,
                                const TPrinterPhys* a_printer);
};

class IESCPOSGenerator {
public:
    virtual ~IESCPOSGenerator();
    // The bytes of one document for that printer; the content is handed to the descendant as it is.
    virtual QByteArray CreatePrintDocument(const TPOSPrintersCfg_Item* a_printerCfg, const std::any& a_content) = 0;
};

class TESCPOSGeneratorBase : public IESCPOSGenerator {
public:
    TESCPOSGeneratorBase();
    ~TESCPOSGeneratorBase() override;
    TESCPOSGeneratorBase(const TESCPOSGeneratorBase&) = delete;
    TESCPOSGeneratorBase& operator=(const TESCPOSGeneratorBase&) = delete;

    // Copies the configuration, selects its code table (the locale's default for a negative
    // number), initialises the printer (font A, left, standard size), then the content.
    QByteArray CreatePrintDocument(const TPOSPrintersCfg_Item* a_printerCfg, const std::any& a_content) override;

protected:
    virtual void CreateContent(const std::any& a_content) = 0;

    std::unique_ptr<TPOSPrintersCfg_Item> FPrinterCfg;
    std::unique_ptr<TESCPOS_BytesBuilder> FBS;
    int32_t FCodePage_asESCPOSn = 0;
    std::unique_ptr<TEPSON_PageCode_SingleByte> FPrinterCodePage;
};
