#pragma once
// The generators that turn one section of a receipt layout into text lines: the free texts
// (title, salutation), the items table, the sub-total with discounts and total, and the
// payments. With the section's id among the debug sections, cells are filled with marker
// letters and columns separated by "." so that a layout can be checked on paper.
//
// Each result holds its lines by role; Add appends them in order to a list (the empty ones left
// out, except for the free texts) and answers how many it appended.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_Table_Row_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"

class TPrinterPhys;
class TESCPOS_Ticket_Items_Values;
class TESCPOS_Ticket_Payments_Values;

using TESCPOS_Ticket_SectionIds = QList<TESCPOS_Ticket_SectionId>;

// Appends the non-empty lines; the count appended.
int32_t ESCPOS_AddNonEmptyLines(QStringList& a_lines, const QStringList& a_source);

struct TESCPOS_Ticket_Title_Generator_Raw_Result {
    QStringList RowsList;
    int32_t Add(QStringList& a_lines) const;  // empty lines too
    QStringList ToStringArray() const { return RowsList; }
};

class TESCPOS_Ticket_Title_Generator_Raw {
public:
    std::unique_ptr<TESCPOS_Ticket_Title_Generator_Raw_Result> Generate(const TESCPOS_Ticket_SectionIds& a_debugSections,
                                                                        const TESCPOS_Ticket_Section_Title* a_section,
                                                                        const TPrinterPhys* a_printer);

private:
    bool FUseDebugChar = false;
};

struct TESCPOS_Ticket_Items_Generator_Raw_Result {
    QString HLine_BeforeHeader;
    QString Header;
    QString HLine_AfterHeader;
    QStringList Groups;
    QStringList Totals;
    int32_t Add(QStringList& a_lines) const;
    QStringList ToStringArray() const;
};

class TESCPOS_Ticket_Items_Generator_Raw {
public:
    TESCPOS_Ticket_Items_Generator_Raw();
    ~TESCPOS_Ticket_Items_Generator_Raw();
    // Null when the layout has no items section or no visible column. The section's definition
    // is as it was afterwards, also when an exception stops the generator.
    std::unique_ptr<TESCPOS_Ticket_Items_Generator_Raw_Result> Generate(const TESCPOS_Ticket_SectionIds& a_debugSections,
                                                                        TPOSReceiptLayout* a_layout,
                                                                        const TESCPOS_Ticket_Items_Values* a_values,
                                                                        const TPrinterPhys* a_printer);

private:
    std::unique_ptr<TESCPOS_Table_Row_StringBuilder> FRowStringBuilder;
    bool FUseDebugChar_Headers = false;
    bool FUseDebugChar_Items = false;
};

struct TESCPOS_Ticket_ItemsSubTotal_Generator_Raw_Result {
    QString SubTotal_HLineTop;
    QString SubTotal;
    QStringList Discounts;
    QString Total_HLineTop;
    QString Total;
    QString Total_HLineBottom;
    int32_t Add(QStringList& a_lines) const;
    QStringList ToStringArray() const;
};

class TESCPOS_Ticket_ItemsSubTotal_Generator_Raw {
public:
    // The widths of the three amount columns are as they were afterwards, also on an exception.
    std::unique_ptr<TESCPOS_Ticket_ItemsSubTotal_Generator_Raw_Result> Generate(
        const TESCPOS_Ticket_SectionIds& a_debugSections, TESCPOS_Ticket_Items_SubTotal_Definition* a_definition,
        const TESCPOS_Ticket_Items_Values* a_values, const TPrinterPhys* a_printer);

private:
    QString AmountRow(const TESCPOS_Ticket_Items_SubTotal_Definition* a_definition,
                      const TESCPOS_ColumnDefinition& a_captionColumn, const QString& a_defaultCaption,
                      const TESCPOS_ColumnDefinition& a_amountColumn, Currency a_amount, const TPrinterPhys* a_printer) const;

    bool FUseDebugChar = false;
};

struct TESCPOS_Ticket_Payments_Generator_Raw_Result {
    QString Header;
    QStringList Groups;
    QStringList Totals;
    int32_t Add(QStringList& a_lines) const;
    QStringList ToStringArray() const;
};

class TESCPOS_Ticket_Payments_Generator_Raw {
public:
    TESCPOS_Ticket_Payments_Generator_Raw();
    ~TESCPOS_Ticket_Payments_Generator_Raw();
    // Null when neither the description nor the value column is visible.
    std::unique_ptr<TESCPOS_Ticket_Payments_Generator_Raw_Result> Generate(
        const TESCPOS_Ticket_SectionIds& a_debugSections, const TESCPOS_Ticket_Payments_ColumnsDefinition* a_definition,
        const TESCPOS_Ticket_Payments_Values* a_values, const TPrinterPhys* a_printer);

private:
    std::unique_ptr<TESCPOS_Table_Row_StringBuilder> FRowStringBuilder;
    bool FUseDebugChar_Headers = false;
    bool FUseDebugChar_Rows = false;
};
