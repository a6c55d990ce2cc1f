#pragma once
// The horizontal VAT table of a receipt: a header line, one line per VAT group (code, name,
// taxable amount, VAT, total) and a totals line, with the amount columns fitted into the
// printer's line. The fitting always ends; a table that cannot fit gives no result.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "Printing/TESCPOS_Ticket_SectionGenerators_Unit.h"

class TESCPOS_VATTableValues;

struct TESCPOS_HorizontalVATTable_GeneratorResult {
    QString Title_HLineTop;
    QString Title;
    QString HLine_Top;
    QString Header;
    QString HeaderLineBottom;
    QStringList Groups;
    QString TotalsLineTop;
    QString Totals;
    QString HLine_Bottom;
    int32_t Add(QStringList& a_lines) const;
    QStringList ToStringArray() const;
};

class TESCPOS_VATTable_Generator {
public:
    // Null when the widths cannot be fitted. "Error Message" for a group code that is not one
    // character long while codes are shown.
    std::unique_ptr<TESCPOS_HorizontalVATTable_GeneratorResult> Generate(
        const TESCPOS_Ticket_SectionIds& a_debugSections, const TESCPOS_VATTable_Horizontal_Definition* a_definition,
        const TESCPOS_VATTableValues* a_values, const TPrinterPhys* a_printer, bool a_showGroupCode);

private:
    bool FUseDebugChar_Headers = false;
    bool FUseDebugChar_Items = false;
    bool FUseDebugChar_Totals = false;
};
