#pragma once
// The blocks a pre-bill adds to a receipt: its title, the payments with what has been paid and
// what is still to pay, and the two closing rows asking to collect the receipt at the till. The
// texts come from the layout's pre-bill section, the margins and amount column from its payments
// section. A layout without a pre-bill section gives no lines; without a payments section the
// margins are 0 and the payments table is left out.

#include <QStringList>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_Ticket_SectionGenerators_Unit.h"

class TESCPOS_Ticket_Values;

struct TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result {
    QStringList RowsList;
    int32_t Add(QStringList& a_lines) const;  // empty lines too
    QStringList ToStringArray() const { return RowsList; }
};

class TESCPOS_Ticket_PrecontoTitle_Generator_Raw {
public:
    TESCPOS_Ticket_PrecontoTitle_Generator_Raw();
    ~TESCPOS_Ticket_PrecontoTitle_Generator_Raw();

    std::unique_ptr<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result> GenerateTitle(
        const TESCPOS_Ticket_SectionIds& a_debugSections, const TPOSReceiptLayout* a_layout,
        const TESCPOS_Ticket_Values* a_values, const TPrinterPhys* a_printer);
    std::unique_ptr<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result> GeneratePayments(
        const TESCPOS_Ticket_SectionIds& a_debugSections, const TPOSReceiptLayout* a_layout,
        const TESCPOS_Ticket_Values* a_values, const TPrinterPhys* a_printer);
    std::unique_ptr<TESCPOS_Ticket_PrecontoTitle_Generator_Raw_Result> GenerateRitirareScontrinoAllaCassa(
        const TESCPOS_Ticket_SectionIds& a_debugSections, const TPOSReceiptLayout* a_layout,
        const TESCPOS_Ticket_Values* a_values, const TPrinterPhys* a_printer);

private:
    void Prepare(const TESCPOS_Ticket_SectionIds& a_debugSections);
    // A text between the payments margins, printed whatever its flag, macros left as written.
    QString PrecontoLine(const TESCPOS_Ticket_Line_FreeText& a_freeText, const TPOSReceiptLayout* a_layout,
                         const TPrinterPhys* a_printer) const;

    std::unique_ptr<TESCPOS_Table_Row_StringBuilder> FRowStringBuilder;
    bool FUseDebugChar_Headers = false;
    bool FUseDebugChar_Rows = false;
};
