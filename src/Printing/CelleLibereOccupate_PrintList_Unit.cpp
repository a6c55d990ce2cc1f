/*
 * Prints the list of free and occupied spots through the shared list printer. Print settles the
 * printer first, then pairs a column description from the factory with a data adapter over the
 * spots and hands both to DrawList. The two sides meet only in the column id: the description says
 * where an id stands on the page, and the adapter says which text of a spot belongs to it. A
 * failed step ends as a false result, with its text in AErrorText where the caller gave one.
 */
#include "Printing/CelleLibereOccupate_PrintList_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Modelli/Elenchi/TabellaCelleLibereOccupate_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QString TCelleLibereOccupate_PrintList_DataAdapter::GetDataRowText(int32_t a_row, int32_t a_columnId) {
    // A row out of range and a null entry in the list both end as a null item here, so one check
    // covers the two.
    const TTabellaCelleLibereOccupate_Model_Item* i = a_row >= 0 && a_row < FRowsCount ? FArray[a_row] : nullptr;
    if (!i) throw Exception(u"Error Message"_s);
    switch (a_columnId) {
        case 1: return i->State_to_DisplayText();
        case 2: return i->CellaCodice;
        case 3: return i->CellaRigaColonna;
        case 4: return i->CellaTipo_to_DisplayText();
        case 5: return i->OccupataDa_to_DisplayText();
        default: throw Exception(u"Error Message"_s);
    }
}

TPrintList_RowType_Enum TCelleLibereOccupate_PrintList_DataAdapter::GetDataRowType(int32_t a_row) {
    if (a_row < 0 || a_row >= FRowsCount || !FArray[a_row]) throw Exception(u"Error Message"_s);
    return TPrintList_RowType_Enum::prt_RigaDati;
}

// The margins, then one definition per column. Ids 1 to 5 must match the cases of GetDataRowText,
// which throws for an unknown id.
std::unique_ptr<TPrintListModel>
CelleLibereOccupate_PrintList_Description_Factory_Unit::TArrivi_PrintList_Description_Factory::CreateDescription() {
    using H = TPrint_TextAlign_H_Enum;
    auto m = std::make_unique<TPrintListModel>();
    m->Clear();
    PrintList_GiornoComune(m.get());
    m->FPage.FMargin.MarginLeft_cm = 1.8f;
    m->FPage.FMargin.MarginRight_cm = 1.8f;
    struct TCol {
        int32_t Id;
        float W;
        H Align;
        int Text;
    };
    // The order here is the order on paper, not that of the ids: the code (2) comes before the
    // state (1). The first four widths make 12.6 cm of the 17.4 cm that portrait A4 leaves between
    // two margins of 1.8 cm; the 99 cm of the last column exceeds the sheet and cannot be taken
    // literally.
    for (const TCol& c : {TCol{2, 2.8f, H::pta_h_Center, 2835}, TCol{1, 3.8f, H::pta_h_Left, 2575},
                          TCol{3, 3.0f, H::pta_h_Center, 2836}, TCol{4, 3.0f, H::pta_h_Center, 2837},
                          TCol{5, 99.0f, H::pta_h_Center, 2574}}) {
        TPrint_ColumnDefinition* d = m->FColumns.Add();
        d->FColumnId_b1 = c.Id;
        // The count already includes the column just added, hence the minus one: the first column
        // gets position 0.
        d->FPosition_b0 = m->FColumns.Count() - 1;
        d->FWidth_cm = c.W;
        d->FTextSettings.FHAlign = c.Align;
        d->FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
        d->FTextSettings.FPerimeterColor = 0xFFC0C0C0u;
        d->FTextSettings.FForegroundColor = 0xFF000000u;
        d->FHeader.FText = TTraduci::Id(c.Text);
        d->FHeader.FTextSettings.FBold = true;
        d->FHeader.FTextSettings.FHAlign = H::pta_h_Center;
        d->FHeader.FTextSettings.FVAlign = TPrint_TextAlign_V_Enum::pta_v_Middle;
    }
    return m;
}

bool TCelleLibereOccupate_PrintList::Print(const QString& a_title,
                                           const QList<const TTabellaCelleLibereOccupate_Model_Item*>& a_items,
                                           QString* AErrorText, TPrinter* a_printer) {
    auto fail = [&](const QString& t) {
        if (AErrorText) *AErrorText = t;
        return false;
    };
    if (AErrorText) AErrorText->clear();
    // An empty list gives false with an empty text, which lets a caller tell it from a real
    // failure.
    if (a_items.isEmpty()) return false;
    // Owns a printer created here until the method ends; one passed in by the caller stays the
    // caller's.
    std::unique_ptr<TPrinter> own;
    TPrinter* p = a_printer;
    if (!p) {
        own = TPrinter::Create();
        p = own.get();
    }
    if (!p) return fail(u"Non è possibile stampare perché non è stato installato il Driver di stampa."_s);
    // A missing default printer is no error yet, as the dialog follows and ActivePrinter is
    // checked after it.
    QString ignored;
    (void)TPrinterHelper::SelectDefaultPrinter(p, ignored);
    p->Copies = 1;
    p->Orientation = TPrinterOrientation::poPortrait;
    // The job's name in the spooler, and the name a PDF file is offered with.
    p->Title = a_title.trimmed();
    if (!TPrinterLayer::ExecuteDialog(*p)) return fail(TPrinterLayer::CancelledText());
    if (!p->ActivePrinter()) return fail(u"Non è possibile stampare perché non è stata trovata una stampante."_s);
    // Done after the dialog because the active printer may have changed there.
    TPrinterHelper::SelectFirstDPIIndex(p);
    try {
        // The adapter copies the list of pointers, not the spots, so the spots must stay alive
        // until DrawList returns.
        TCelleLibereOccupate_PrintList_DataAdapter adapter(a_items);
        const std::unique_ptr<TPrintListModel> model =
            CelleLibereOccupate_PrintList_Description_Factory_Unit::TArrivi_PrintList_Description_Factory::CreateDescription();
        model->FPageTitle_Print = !a_title.isEmpty();
        model->FPageTitle_Text = a_title;
        TPrintList_Fmx_Printer printer;
        return printer.DrawList(p, model.get(), &adapter, AErrorText);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
