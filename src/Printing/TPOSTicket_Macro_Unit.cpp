/*
 * Replaces brace macros in receipt text with values of the receipt being printed. A text is cut
 * into plain runs and brace groups, each group is looked up in the macro list, and a known one
 * goes through ReplaceSegment before the pieces are joined again. The name constants feed both the
 * list and the replacement, which must agree on the spelling. POSTicket_ResolveMacros runs all
 * this on one shared list, which nothing here changes once it is made.
 */
#include "Printing/TPOSTicket_Macro_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/FormatDateTime_Unit.h"
#include "Printing/TESCPOS_Ticket_Values_Unit.h"

using namespace Qt::StringLiterals;

namespace TPOSTicket_Macro_Unit_detail {

// A macro with a value needs two places: an entry in Create_Italian, so that the group is
// recognised, and a branch in ReplaceSegment, which supplies the text.
const QString kDataOra = u"{Data e ora di stampa}"_s;
const QString kDispositivo = u"{Codice del dispositivo}"_s;
const QString kOperatore = u"{Nome operatore}"_s;
const QString kNumeroProgressivo = u"{Numero progressivo dello scontrino}"_s;
const QString kIdentificazione = u"{Identificazione scontrino}"_s;

// A Print_DateTimeLocal of 0 counts as not set; the clock is then read on each call.
QString PrintDateTimeText(const TESCPOS_Ticket_Values* a_values) {
    const TDateTime when = (a_values && a_values->Print_DateTimeLocal != 0) ? a_values->Print_DateTimeLocal : TClock::Now();
    return FormatDateTime(u"dd/mm/yyyy hh:nn"_s, when);
}

QString ProgressiveNumberText(const TESCPOS_Ticket_Values* a_values, const TPOSReceiptLayout* a_layout,
                              TESCPOS_Ticket_PrintAs a_printAs) {
    // A pre-bill takes its number from the layout's section, so it needs no a_values.
    if (a_printAs == TESCPOS_Ticket_PrintAs::eptpas_PrecontoPOS && a_layout)
        if (const TESCPOS_Ticket_Section_Preconto* p = a_layout->Preconto()) return p->Definition.Estratto.Text;
    // A pre-bill without its section shows the receipt's own number.
    return a_values ? a_values->OrderDisplayText : QString();
}

// Null a_values removes a macro instead of leaving its braces, except the date, which falls back
// to the clock, and a pre-bill number found in the layout.
void ReplaceSegment(QString& a_segment, const TESCPOS_Ticket_Values* a_values, const TPOSReceiptLayout* a_layout,
                    TESCPOS_Ticket_PrintAs a_printAs) {
    if (a_segment.contains(kDataOra)) a_segment.replace(kDataOra, PrintDateTimeText(a_values));
    if (a_segment.contains(kDispositivo)) a_segment.replace(kDispositivo, a_values ? a_values->DeviceDisplayText : QString());
    if (a_segment.contains(kOperatore)) a_segment.replace(kOperatore, a_values ? a_values->OperatorDisplayText : QString());
    if (a_segment.contains(kNumeroProgressivo))
        a_segment.replace(kNumeroProgressivo, ProgressiveNumberText(a_values, a_layout, a_printAs));
    if (a_segment.contains(kIdentificazione))
        a_segment.replace(kIdentificazione, a_values ? a_values->OrderEventDisplayText : QString());
}

}  // namespace TPOSTicket_Macro_Unit_detail

using namespace TPOSTicket_Macro_Unit_detail;

TPOSTicket_Macro_List::TPOSTicket_Macro_List() = default;
TPOSTicket_Macro_List::~TPOSTicket_Macro_List() = default;

void TPOSTicket_Macro_List::Add(std::unique_ptr<TPOSTicket_Macro> a_macro) {
    if (a_macro) FItems.push_back(std::move(a_macro));
}

// Add does not refuse duplicates, and the first one added wins here. The pointer still belongs to
// the list.
const TPOSTicket_Macro* TPOSTicket_Macro_List::Find_byName(const QString& a_text) const {
    for (const auto& m : FItems)
        if (m->Macro == a_text) return m.get();
    return nullptr;
}

const TPOSTicket_Macro* TPOSTicket_Macro_List::Find_byId(uint16_t a_id) const {
    for (const auto& m : FItems)
        if (m->Id == a_id) return m.get();
    return nullptr;
}

int32_t TPOSTicket_Macro_List::ResolveAllMacros(const TESCPOS_Ticket_Values* a_values, const TPOSReceiptLayout* a_layout,
                                                TESCPOS_Ticket_PrintAs a_printAs, const QString& a_text,
                                                QString& a_result) const {
    // Cleared before a_text is read, so a_text and a_result must be two different strings.
    a_result.clear();
    if (a_text.isEmpty()) return 0;
    int32_t count = 0;
    // "Op. {Nome operatore}" gives "Op. " and the group; with the operator text "Cassa 2" the
    // result is "Op. Cassa 2" and the count 1.
    for (QString segment : TPOSTicket_Macro_Helper::ToList(a_text)) {
        // The whole group must equal a macro name: "{x {Nome operatore}}" is one group, matches
        // nothing and stays as written.
        if (segment.startsWith(u'{') && Find_byName(segment)) {
            ++count;
            ReplaceSegment(segment, a_values, a_layout, a_printAs);
        }
        a_result += segment;
    }
    return count;
}

QStringList TPOSTicket_Macro_Helper::ToList(const QString& a_text) {
    QStringList out;
    QString segment;
    int depth = 0;
    for (const QChar c : a_text) {
        if (c == u'{') {
            // Only an outermost brace ends the plain run before it; an inner one stays in the open
            // group.
            if (depth == 0 && !segment.isEmpty()) {
                out.append(segment);
                segment.clear();
            }
            ++depth;
            segment += c;
        } else if (c == u'}') {
            --depth;
            segment += c;
            if (depth == 0) {
                out.append(segment);
                segment.clear();
            }
        } else {
            segment += c;
        }
    }
    // Keeps a trailing plain run, and also a group that was never closed: "a{b" gives "a" and
    // "{b".
    if (!segment.isEmpty()) out.append(segment);
    return out;
}

std::unique_ptr<TPOSTicket_Macro_List> TPOSTicket_Macro_Factory::Create_Italian() {
    auto list = std::make_unique<TPOSTicket_Macro_List>();
    const auto add = [&](uint16_t a_id, const QString& a_macro) {
        auto m = std::make_unique<TPOSTicket_Macro>();
        m->Id = a_id;
        m->Macro = a_macro;
        list->Add(std::move(m));
    };
    add(1, kDataOra);
    add(4, kDispositivo);
    add(6, kOperatore);
    add(8, kNumeroProgressivo);
    add(7, kIdentificazione);
    add(12, u"{Numero di articoli}"_s);
    add(901, u"{Valore}"_s);
    return list;
}

QString POSTicket_ResolveMacros(const TESCPOS_Ticket_Values* a_values, const TPOSReceiptLayout* a_layout,
                                TESCPOS_Ticket_PrintAs a_printAs, const QString& a_text) {
    static const std::unique_ptr<TPOSTicket_Macro_List> list = TPOSTicket_Macro_Factory::Create_CurrentLanguage();
    QString out;
    (void)list->ResolveAllMacros(a_values, a_layout, a_printAs, a_text, out);
    return out;
}
