/*
 * Turns the customer totals into a printed table, with the page layout and the cell texts made
 * separately. The two halves meet only in the column id: each id in the layout's table must be a
 * case of GetDataRowText, or its column prints empty. The adapter answers for more ids than the
 * layout places, so a column can be added from those by a new entry in the table.
 */
#include "Printing/RiepilogoTotaliPerCliente_PrintList_Unit.h"

#include "Modelli/Elenchi/Booking_Dates_Slots_Resources_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Elenchi/RiepilogoTotaliPerCliente_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"

using namespace Qt::StringLiterals;

// Only the pointers are copied, so the items must outlive the adapter. The count is taken once
// here and bounds every later row access.
TRiepilogoTotaliPerCliente_PrintList_DataAdapter::TRiepilogoTotaliPerCliente_PrintList_DataAdapter(
    const QList<const TRiepilogoTotaliPerCliente_Item*>& a_items)
    : FArray(a_items), FCount(int32_t(a_items.size())) {}

QString TRiepilogoTotaliPerCliente_PrintList_DataAdapter::GetDataRowText(int32_t a_row, int32_t a_columnId) {
    if (a_row < 0 || a_row >= FCount || !FArray[a_row]) throw Exception(u"Error Message"_s);
    const TRiepilogoTotaliPerCliente_Item& i = *FArray[a_row];
    switch (a_columnId) {
        case 1: return TPrenotazioneStatoTemporale_Enum_Helper::ToDisplayText(i.PO_TemporalState);
        case 2: return PrintList_DateToText(i.PO_DateStart);
        case 3: return PrintList_DateToText(i.PO_DateEnd);
        case 4: return PrintList_DaysToText(i.PO_GG);
        case 5:
            // Availability is asked before the slots are fetched; without them the cell stays
            // empty.
            return i.Dates_Slots_Resources_Available() && i.Dates_Slots_Resources() ? i.Dates_Slots_Resources()->ToShortSlotCodes()
                                                                                    : QString();
        case 6: return i.Customer_Name;
        case 7: return i.Customer_Tel;
        case 8: return i.Customer_Email;
        case 9: return PrintList_BoolToText(i.Chiuso);
        case 10: return PrintList_AmountToText(i.TotaleAcquistato);
        case 11: return PrintList_AmountToText(i.TotalePagato);
        case 12: return PrintList_AmountToText(i.TotaleResiduo);
        // An unknown column gives an empty cell, whereas a bad row raises.
        default: return QString();
    }
}

std::unique_ptr<TPrintListModel> TRiepilogoTotaliPerCliente_PrintList_Description_Factory::CreateDescription() {
    auto m = std::make_unique<TPrintListModel>();
    m->Clear();
    PrintList_GiornoComune(m.get());
    // Set after the shared setup, so these margins hold whatever it put there.
    m->FPage.FMargin.MarginLeft_cm = 1.8f;
    m->FPage.FMargin.MarginRight_cm = 1.8f;
    using H = TPrint_TextAlign_H_Enum;
    struct TCol {
        int32_t Id;
        float Width;
        H Align;
        const char16_t* Header;
    };
    // The order here is the print order. The widths add up to 17.4 cm, which is just what two
    // margins of 1.8 cm leave on a page 21 cm wide, so widening one column means narrowing
    // another.
    const TCol cols[] = {{6, 4.3f, H::pta_h_Left, u"Ospite"},  {3, 2.4f, H::pta_h_Center, u"Data fine"},
                         {5, 2.0f, H::pta_h_Left, u"Posti"},   {9, 1.5f, H::pta_h_Center, u"Chiuso"},
                         {10, 2.4f, H::pta_h_Right, u"Totale"}, {11, 2.4f, H::pta_h_Right, u"Pagato"},
                         {12, 2.4f, H::pta_h_Right, u"Residuo"}};
    int32_t pos = 0;
    for (const TCol& c : cols) {
        TPrint_ColumnDefinition* d = m->FColumns.Add();
        d->FColumnId_b1 = c.Id;
        // The position counts from 0 in table order and is independent of the id: the customer has
        // id 6 at position 0, the end date id 3 at position 1.
        d->FPosition_b0 = pos++;
        d->FWidth_cm = c.Width;
        d->FTextSettings.FHAlign = c.Align;
        d->FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
        d->FTextSettings.FPerimeterColor = 0xFFC0C0C0u;
        d->FHeader.FText = QString::fromUtf16(c.Header);
        d->FHeader.FTextSettings.FBold = true;
        // Headers are centred whatever the alignment of the cells below them.
        d->FHeader.FTextSettings.FHAlign = H::pta_h_Center;
        d->FHeader.FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
    }
    return m;
}
