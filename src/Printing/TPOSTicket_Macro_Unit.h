#pragma once
// Macros in the free texts of a receipt layout: a name in braces ("{Nome operatore}") replaced
// at rendering time by a value of the receipt. The list of known macros, the splitting of a
// text into plain runs and brace groups, and the replacement.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Printing/TPOSReceiptLayout_Unit.h"

class TESCPOS_Ticket_Values;

struct TPOSTicket_Macro {
    uint16_t Id = 0;
    QString Macro;
    QString Description;
};

class TPOSTicket_Macro_List {
public:
    TPOSTicket_Macro_List();
    ~TPOSTicket_Macro_List();
    TPOSTicket_Macro_List(const TPOSTicket_Macro_List&) = delete;
    TPOSTicket_Macro_List& operator=(const TPOSTicket_Macro_List&) = delete;

    void Add(std::unique_ptr<TPOSTicket_Macro> a_macro);
    // Exact, case-sensitive.
    const TPOSTicket_Macro* Find_byName(const QString& a_text) const;
    bool IsMacro(const QString& a_text) const { return Find_byName(a_text) != nullptr; }
    const TPOSTicket_Macro* Find_byId(uint16_t a_id) const;
    // The text with its known macros replaced; the answer is how many known macros it met
    // ("{Valore}" and "{Numero di articoli}" count but stay as written).
    int32_t ResolveAllMacros(const TESCPOS_Ticket_Values* a_values, const TPOSReceiptLayout* a_layout,
                             TESCPOS_Ticket_PrintAs a_printAs, const QString& a_text, QString& a_result) const;

    const std::vector<std::unique_ptr<TPOSTicket_Macro>>& ReadOnlyList() const { return FItems; }

private:
    std::vector<std::unique_ptr<TPOSTicket_Macro>> FItems;
};

struct TPOSTicket_Macro_Helper {
    TPOSTicket_Macro_Helper() = delete;
    // Plain runs and brace groups in order; nested braces stay in one group.
    static QStringList ToList(const QString& a_text);
};

struct TPOSTicket_Macro_Factory {
    TPOSTicket_Macro_Factory() = delete;
    static std::unique_ptr<TPOSTicket_Macro_List> Create_Italian();
    static std::unique_ptr<TPOSTicket_Macro_List> Create_CurrentLanguage() { return Create_Italian(); }
};

// Through the process's one macro list (made on first use, safely on any thread).
QString POSTicket_ResolveMacros(const TESCPOS_Ticket_Values* a_values, const TPOSReceiptLayout* a_layout,
                                TESCPOS_Ticket_PrintAs a_printAs, const QString& a_text);
