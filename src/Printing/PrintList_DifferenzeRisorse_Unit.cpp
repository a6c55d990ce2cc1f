/*
 * Prints a list of resource differences as a four-column portrait table, one data row for each
 * non-null item. The model constructor copies the view-model items into print rows, the adapter
 * serves those rows by index and column id, and the factory describes the page and its columns.
 * Print ties them together: it settles the printer and shows the dialog first, then builds adapter
 * and description and hands both to DrawList. The column ids 2 to 5 are the link between
 * description and adapter, so a column added to one needs its case in the other.
 */
#include "Printing/PrintList_DifferenzeRisorse_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"

using namespace Qt::StringLiterals;

// Takes a copy of the texts, so later reads go to the rows and not to a_list. A null list leaves
// the model without rows.
TPrintList_Model_DifferenzeRisorse::TPrintList_Model_DifferenzeRisorse(const TGrid_Resources_Differences_ViewModelList* a_list) {
    if (!a_list) return;
    using B = TGrid_Resources_Differences_BoolUnknown;
    for (const auto& i : a_list->FItems) {
        // Null items take no row number: A, null, B become rows 0 and 1, so a row index is not
        // always an index into FItems.
        if (!i) continue;
        auto r = std::make_unique<TPrintList_Item_DifferenzeRisorse>(TArrivi_PrintList_ItemKind_Enum::aplik_Row_Data);
        r->FOspiteNome = i->SpotDisplayText;
        // Three outcomes: "no", "SI", and an empty cell when the state is neither false nor true.
        r->FOspiteTel = i->Today_Changed_Booking == B::rdbool_False ? u"no"_s
                        : i->Today_Changed_Booking == B::rdbool_True ? u"SI"_s
                                                                     : QString();
        r->FGG = i->Today_ResourcesText;
        r->FPosti = i->Today_ResourcesDiffText;
        FGroups.push_back(std::move(r));
        ++FRowsCount;
    }
}

// Returns null outside the range instead of throwing; the adapter methods turn that into an
// exception. The row stays owned by the model.
const TPrintList_Item_DifferenzeRisorse* TPrintList_Model_DifferenzeRisorse::GetRow(int32_t a_index) const {
    if (a_index < 0 || a_index >= FRowsCount || size_t(a_index) >= FGroups.size()) return nullptr;
    return FGroups[size_t(a_index)].get();
}

TPrintList_DataAdapter_DifferenzeRisorse::TPrintList_DataAdapter_DifferenzeRisorse(
    const TGrid_Resources_Differences_ViewModelList* a_list)
    : FModel(std::make_unique<TPrintList_Model_DifferenzeRisorse>(a_list)) {}

QString TPrintList_DataAdapter_DifferenzeRisorse::GetDataRowText(int32_t a_row, int32_t a_columnId) {
    const TPrintList_Item_DifferenzeRisorse* r = FModel->GetRow(a_row);
    if (!r) throw Exception(u"Error Message"_s);
    // A row that is not data has one text, given whatever column is asked for.
    if (!r->FIsData) return r->FText;
    switch (a_columnId) {
        case 2: return r->FOspiteNome;
        case 3: return r->FOspiteTel;
        case 4: return r->FGG;
        case 5: return r->FPosti;
        // An id without a case stops the print rather than leaving a blank column.
        default: throw Exception(u"Error Message"_s);
    }
}

// Translates the row's kind into the one the layout works with; aplik_Row_Data goes through the
// default.
TPrintList_RowType_Enum TPrintList_DataAdapter_DifferenzeRisorse::GetDataRowType(int32_t a_row) {
    const TPrintList_Item_DifferenzeRisorse* r = FModel->GetRow(a_row);
    if (!r) throw Exception(u"Error Message"_s);
    switch (r->FKind) {
        case TArrivi_PrintList_ItemKind_Enum::aplik_Row_Header: return TPrintList_RowType_Enum::prt_IntestazioneDiGruppo;
        case TArrivi_PrintList_ItemKind_Enum::aplik_Row_SubData: return TPrintList_RowType_Enum::prt_RigaDati_Sub;
        default: return TPrintList_RowType_Enum::prt_RigaDati;
    }
}

namespace PrintList_DifferenzeRisorse_Unit_detail {

// Appends a column at the right end of the table. The arguments bold and size affect the header
// only; size 0 leaves the header at the default size.
void Colonna(TPrintListModel* m, int32_t id, float w, TPrint_TextAlign_H_Enum align, const QString& caption,
             bool bold = true, float size = 0) {
    TPrint_ColumnDefinition* c = m->FColumns.Add();
    c->FColumnId_b1 = id;
    // Add has already counted the new column, so the first one gets position 0.
    c->FPosition_b0 = m->FColumns.Count() - 1;
    c->FWidth_cm = w;
    c->FTextSettings.FHAlign = align;
    c->FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
    c->FTextSettings.FPerimeterColor = 0xFFC0C0C0u;
    c->FTextSettings.FForegroundColor = 0xFF000000u;
    c->FHeader.FText = caption;
    c->FHeader.FTextSettings.FBold = bold;
    c->FHeader.FTextSettings.FHAlign = TPrint_TextAlign_H_Enum::pta_h_Center;
    c->FHeader.FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
    c->FHeader.FTextSettings.FFontSize = size;
}

}  // namespace PrintList_DifferenzeRisorse_Unit_detail

std::unique_ptr<TPrintListModel> TPrintList_DescriptionFactory_DifferenzeRisorse::CreateDescription() {
    using namespace PrintList_DifferenzeRisorse_Unit_detail;
    using H = TPrint_TextAlign_H_Enum;
    auto m = std::make_unique<TPrintListModel>();
    // Clear empties the page and the columns, so it has to run before the shared settings and the
    // columns are put in.
    m->Clear();
    PrintList_GiornoComune(m.get());
    // With 1.4 cm on each side, an A4 page 21 cm wide leaves 18.2 cm, exactly the sum of the
    // widths below: 2.8 + 0.9 + 7.25 + 7.25. Changing a margin or a width upsets that balance.
    m->FPage.FMargin.MarginLeft_cm = 1.4f;
    m->FPage.FMargin.MarginRight_cm = 1.4f;
    Colonna(m.get(), 2, 2.8f, H::pta_h_Left, u" Posto "_s);
    Colonna(m.get(), 3, 0.9f, H::pta_h_Center, u"Cambia"_s, false, 11);
    Colonna(m.get(), 4, 7.25f, H::pta_h_Center, u" Allestimento "_s);
    Colonna(m.get(), 5, 7.25f, H::pta_h_Center, u" Differenze "_s);
    return m;
}

// Returns true only when DrawList does. A null a_list gives false with an empty reason; the other
// early exits put their message in AErrorText, when there is one.
bool TPrintList_DifferenzeRisorse::Print(const QString& a_title, const TGrid_Resources_Differences_ViewModelList* a_list,
                                         QString* AErrorText, TPrinter* a_printer) {
    auto fail = [&](const QString& t) {
        if (AErrorText) *AErrorText = t;
        return false;
    };
    if (AErrorText) AErrorText->clear();
    if (!a_list) return false;
    // Holds the printer created here until the function returns; a printer passed by the caller is
    // used but not owned.
    std::unique_ptr<TPrinter> own;
    TPrinter* p = a_printer;
    if (!p) {
        own = TPrinter::Create();
        p = own.get();
    }
    if (!p) return fail(u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s);
    p->Copies = 1;
    p->Orientation = TPrinterOrientation::poPortrait;
    QString ignored;
    (void)TPrinterHelper::SelectDefaultPrinter(p, ignored);
    TPrinterHelper::SetPrinterOrientarion(p, TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait);
    // The job's name in the spooler, and the name a PDF file is offered with.
    p->Title = a_title.trimmed();
    if (!TPrinterLayer::ExecuteDialog(*p)) return fail(TPrinterLayer::CancelledText());
    // Checked after the dialog, since the choice of printer is final only then.
    if (!p->ActivePrinter()) return fail(u"Non è possibile stampare perché non è stata trovata una stampante."_s);
    TPrinterHelper::SelectFirstDPIIndex(p);
    // The dialog worked on this same printer object, so one copy and portrait are set again before
    // printing.
    p->Copies = 1;
    p->Orientation = TPrinterOrientation::poPortrait;
    try {
        TPrintList_DataAdapter_DifferenzeRisorse adapter(a_list);
        const std::unique_ptr<TPrintListModel> model = TPrintList_DescriptionFactory_DifferenzeRisorse::CreateDescription();
        // Anything but landscape, an unspecified orientation included, prints as portrait.
        TPrinterHelper::SetPrinterOrientarion(
            p, model->FPage.FOrientation == TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape
                   ? TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Landscape
                   : TGrigliaArredi_Stampa_PrinterOrientationEnum::gas_po_Portrait);
        // An empty title turns title printing off.
        model->FPageTitle_Print = !a_title.isEmpty();
        model->FPageTitle_Text = a_title;
        TPrintList_Fmx_Printer printer;
        return printer.DrawList(p, model.get(), &adapter, AErrorText);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
