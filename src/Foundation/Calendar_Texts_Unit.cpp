/*
 * Supplies the Italian wording of the calendar. A single call allocates the text object, assigns
 * each of its strings and passes ownership to the caller, so no text is left empty.
 */
#include "Foundation/Calendar_Texts_Unit.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TCalendarTexts> TCalendar_Texts_Factory::CreateTexts() {
    auto t = std::make_unique<TCalendarTexts>();
    t->Button_Goto_Today_Text = u"Oggi"_s;
    t->Button_Goto_SelectionStart_Text = u"["_s;
    t->Button_Goto_SelectionEnd_Text = u"]"_s;
    t->CheckIn_OneDay_Text = u"Data da osservare"_s;
    t->CheckIn_Text = u"Data iniziale"_s;
    t->CheckOut_Text = u"Data finale"_s;
    t->Button_Goto_Today_Hint = u"Vai a Oggi"_s;
    t->Button_Goto_SelectionStart_OneDay_Hint = u"Vai al giorno selezionato"_s;
    t->Button_Goto_SelectionStart_Hint = u"Vai al giorno iniziale del periodo selezionato"_s;
    t->Button_Goto_SelectionEnd_Hint = u"Vai al giorno finale del periodo selezionato"_s;
    // The line feed splits the hint in two: what the field shows, then what touching it does.
    t->CheckIn_Hint =
        u"Mostra la data iniziale della selezione.\nQuando la selezione è in corso, toccare qui per modificare la "
        u"data iniziale nel calendario."_s;
    t->CheckOut_Hint =
        u"Mostra la data finale della selezione.\nQuando la selezione è in corso, toccare qui per modificare la "
        u"data finale nel calendario."_s;
    t->CheckIn_SelectDate_OneDay = u"Seleziona una data toccando un giorno nel calendario"_s;
    t->CheckIn_SelectStartDate = u"Seleziona data iniziale"_s;
    t->CheckOut_SelectEndDate = u"Seleziona data finale"_s;
    // The singular is a finished text without a placeholder, so only the plural goes through
    // Format: 5 gives "5 gg".
    t->Selection_OneDay = u"1 g"_s;
    t->Selection_TwoOrMoreDaysFmt = u"%d gg"_s;
    t->OverHint_Today = u"Oggi"_s;
    t->OverHint_Yesterday = u"Ieri"_s;
    // Meant for counts from two up, as one day ago has its own word, "Ieri"; 3 gives "3 giorni
    // fa".
    t->OverHint_TwoOrMoreDaysAgoFmt = u"%d giorni fa"_s;
    t->OverHint_Tomorrow = u"Domani"_s;
    t->OverHint_InTwoOrMoreDaysFmt = u"fra %d giorni"_s;
    t->OverHint_Cancel = u"Annulla"_s;
    t->OverHint_Distance_OneDay = u"1 giorno"_s;
    t->OverHint_Distance_TwoOrMoreDaysFmt = u"%d giorni"_s;
    return t;
}
