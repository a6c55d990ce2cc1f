#pragma once
// The starting receipts of a layout list: the default geometry and captions of the items table,
// the sub-total block, the payments list and the VAT table, the default 80 mm sales receipt, and
// the factory that seeds a list or derives a layout for a purpose and paper width. Captions come
// in an Italian and a German set; the defaults apply the German one. A missing definition or
// list is ignored.

#include <memory>

#include "Printing/TESCPOS_Ticket_Definitions_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"

struct TESCPOS_Ticket_Items_ColumnDefinition_Factory {
    TESCPOS_Ticket_Items_ColumnDefinition_Factory() = delete;
    static void PrepareDefinition_Default(TESCPOS_Ticket_Items_ColumnDefinition* a_definition);
    static void SetDefinitionTexts_Italian(TESCPOS_Ticket_Items_ColumnDefinition* a_definition);
    static void SetDefinitionTexts_German(TESCPOS_Ticket_Items_ColumnDefinition* a_definition);
};

struct TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory {
    TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory() = delete;
    static void PrepareDefinition_Default(TESCPOS_Ticket_Items_SubTotal_Definition* a_definition);
    static void SetDefinitionTexts_Italian(TESCPOS_Ticket_Items_SubTotal_Definition* a_definition);
    static void SetDefinitionTexts_German(TESCPOS_Ticket_Items_SubTotal_Definition* a_definition);
};

struct TESCPOS_Ticket_Payments_ColumnsDefinition_Factory {
    TESCPOS_Ticket_Payments_ColumnsDefinition_Factory() = delete;
    // Not cleared first: the captions of the description and value columns stay.
    static void Prepare(TESCPOS_Ticket_Payments_ColumnsDefinition* a_definition);
};

struct TESCPOS_VATTable_Horizontal_DefinitionFactory {
    TESCPOS_VATTable_Horizontal_DefinitionFactory() = delete;
    // Not cleared first: the title and the line above it stay.
    static void PrepareDefinition_Default(TESCPOS_VATTable_Horizontal_Definition* a_definition);
    static void SetDefinitionTexts_Italian(TESCPOS_VATTable_Horizontal_Definition* a_definition);
    static void SetDefinitionTexts_German(TESCPOS_VATTable_Horizontal_Definition* a_definition);
};

struct TPOSReceipt_LayoutFactory_SalesReceipt_80mm {
    TPOSReceipt_LayoutFactory_SalesReceipt_80mm() = delete;
    // Eleven visible sections at positions 1 to 11, a new identity, no last-write time.
    static std::unique_ptr<TPOSReceiptLayout> CreateDefault();
};

struct TPOSReceiptLayout_Factory {
    TPOSReceiptLayout_Factory() = delete;
    // Adds a copy of a default sales receipt with a new identity, unless that identity exists.
    static void POSReceiptLayout_CreateDefault(TPOSReceiptLayouts* a_list);
    // The 80 mm template for that purpose (none becomes a sale) and paper width, stamped now.
    // "Error Message" for a purpose above a docket.
    static std::unique_ptr<TPOSReceiptLayout> Create_byPurpose_BestChoice(TPOS_Ticket_Purpose a_purpose,
                                                                          TPrinterPhys_PaperWidthMM a_printerWidth);
};
