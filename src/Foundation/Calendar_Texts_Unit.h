/*
 * Keeps the calendar's wording in plain public strings that start out empty, and declares the
 * factory that fills them all in one call.
 */
#pragma once
// The user texts of the multi-column calendar. Texts ending in "Fmt" hold one %d for Format.

#include <QString>
#include <memory>

class TCalendarTexts {
public:
    QString Button_Goto_Today_Text;
    QString Button_Goto_SelectionStart_Text;
    QString Button_Goto_SelectionEnd_Text;
    QString CheckIn_OneDay_Text;
    QString CheckIn_Text;
    QString CheckOut_Text;
    QString Button_Goto_Today_Hint;
    QString Button_Goto_SelectionStart_OneDay_Hint;
    QString Button_Goto_SelectionStart_Hint;
    QString Button_Goto_SelectionEnd_Hint;
    QString CheckIn_Hint;
    QString CheckOut_Hint;
    QString CheckIn_SelectDate_OneDay;
    QString CheckIn_SelectStartDate;
    QString CheckOut_SelectEndDate;
    QString Selection_OneDay;
    // Pairs with Selection_OneDay: the code that shows a count has to choose between the two,
    // because this pattern holds only the plural.
    QString Selection_TwoOrMoreDaysFmt;
    QString OverHint_Today;
    QString OverHint_Yesterday;
    QString OverHint_TwoOrMoreDaysAgoFmt;
    QString OverHint_Tomorrow;
    QString OverHint_InTwoOrMoreDaysFmt;
    QString OverHint_Cancel;
    QString OverHint_Distance_OneDay;
    QString OverHint_Distance_TwoOrMoreDaysFmt;
};

struct TCalendar_Texts_Factory {
    // Static use only: the factory keeps no state between calls.
    TCalendar_Texts_Factory() = delete;
    static std::unique_ptr<TCalendarTexts> CreateTexts();
};
