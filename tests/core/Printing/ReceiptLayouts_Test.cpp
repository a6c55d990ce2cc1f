/*
 * Checks the in-memory behaviour of receipt layouts: how sections are placed and sorted, how
 * layouts are copied, how a list stores them by identity, and what the factories fill in. The
 * first group builds small layouts by hand through SectionAt, so that each position and margin is
 * known. The second group looks at the finished defaults, where captions, widths and alignments
 * are fixed values. Pointers from the accessors and lists are borrowed from their layout, and
 * several tests compare them to tell an update in place from a new object.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <memory>

#include "ReceiptLayout_TestSupport.h"
#include "Printing/TPOSReceiptLayout_Factory_Unit.h"
#include "Printing/TPOSReceiptLayout_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ReceiptLayouts_Test_detail {

using namespace ReceiptLayout_TestSupport;
using S = TESCPOS_Ticket_SectionId;

// Three kinds have a section class of their own here; any other kind becomes a title section
// carrying a_kind as its id. That fits the heading and closing texts used below, but a kind with
// its own class needs a case before a test can use its typed accessor.
std::unique_ptr<TESCPOS_Ticket_Section> SectionAt(S a_kind, int a_position) {
    std::unique_ptr<TESCPOS_Ticket_Section> s;
    switch (a_kind) {
        case S::epts_Pagamenti: s = std::make_unique<TESCPOS_Ticket_Section_Payments>(); break;
        case S::epts_Items_List: s = std::make_unique<TESCPOS_Ticket_Section_Items>(); break;
        case S::epts_Preconto: s = std::make_unique<TESCPOS_Ticket_Section_Preconto>(); break;
        default: s = std::make_unique<TESCPOS_Ticket_Section_Title>(a_kind); break;
    }
    // Position 0 or below marks the section as unplaced, and Add then picks the position.
    s->OrdinalPosition = a_position;
    s->Visible = true;
    return s;
}

QList<int> Positions(const QList<TESCPOS_Ticket_Section*>& a_sections) {
    QList<int> out;
    for (auto* s : a_sections) out.append(s->OrdinalPosition);
    return out;
}

TEST(ReceiptLayouts, AddPlacesAnUnplacedSectionAfterTheHighestAndToArraySortsByPosition) {
    TPOSReceiptLayout layout;
    layout.Add(SectionAt(S::epts_Title, 1));
    layout.Add(SectionAt(S::epts_Saluti, 5));
    layout.Add(SectionAt(S::epts_Ringraziamenti, 2));
    // At this point the highest position is 5, so the 0 becomes 6.
    layout.Add(SectionAt(S::epts_Items_List, 0));
    // A position already taken is accepted as it is; the sections that share it are not
    // renumbered.
    layout.Add(SectionAt(S::epts_Pagamenti, 2));
    // A null section is ignored, which is why the count below is 5 after six calls.
    layout.Add(nullptr);
    EXPECT_EQ(Positions(layout.ReadOnlyList()), (QList<int>{1, 5, 2, 6, 2}));
    // ToArray returns a sorted copy, while ReadOnlyList keeps the order of adding, as the next
    // check confirms.
    EXPECT_EQ(Positions(layout.ToArray()), (QList<int>{1, 2, 2, 5, 6}));
    EXPECT_EQ(Positions(layout.ReadOnlyList()), (QList<int>{1, 5, 2, 6, 2})) << "the list keeps its order";
    EXPECT_EQ(layout.GetMaxOrdinalPosition(), 6);
    EXPECT_EQ(layout.SectionsCount(), 5);
}

// Covers the three outcomes for a section: items exist on both sides and are overwritten, payments
// exist only in the target and are cleared, preconto exists only in the source and is appended.
TEST(ReceiptLayouts, DeepCopyMergesByKindAndKeepsTheTargetsSectionObjects) {
    TPOSReceiptLayout source;
    source.TicketLayoutName = u"Source"_s;
    source.Add(SectionAt(S::epts_Items_List, 1));
    source.Add(SectionAt(S::epts_Preconto, 2));
    source.Items()->Definition.Margin_Left_CharWidth = 7;
    TPOSReceiptLayout target;
    target.Add(SectionAt(S::epts_Items_List, 4));
    target.Add(SectionAt(S::epts_Pagamenti, 3));
    target.Payments()->Definition.Margin_Left_CharWidth = 9;
    // Taken before the copy, so that the checks can show that both objects are still the same ones
    // afterwards.
    auto* targetItems = target.Items();
    auto* targetPayments = target.Payments();

    target.DeepCopy(&source);
    EXPECT_EQ(target.TicketLayoutName, u"Source"_s);
    EXPECT_EQ(target.Items(), targetItems) << "copied in place";
    EXPECT_EQ(targetItems->Definition.Margin_Left_CharWidth, 7);
    // The position is copied along with the definition, so 4 becomes the source's 1.
    EXPECT_EQ(targetItems->OrdinalPosition, 1);
    EXPECT_EQ(target.Payments(), targetPayments);
    // A section the source lacks is hidden, not removed, so pointers to it stay valid and it still
    // counts in SectionsCount.
    EXPECT_FALSE(targetPayments->Visible);
    EXPECT_EQ(targetPayments->Definition.Margin_Left_CharWidth, 9) << "a clear keeps the payments margins";
    ASSERT_NE(target.Preconto(), nullptr);
    EXPECT_NE(target.Preconto(), source.Preconto()) << "appended as a clone";
    // Even an appended clone keeps the id of its source, so a view model id is unique within a
    // layout but not across copies.
    EXPECT_EQ(target.Preconto()->ViewModelId, source.Preconto()->ViewModelId);
    EXPECT_EQ(target.SectionsCount(), 3);
}

TEST(ReceiptLayouts, CopiesKeepTheViewModelIdsAndNewSectionsGetNewOnes) {
    auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    const auto clone = layout->DeepClone();
    ASSERT_EQ(clone->SectionsCount(), layout->SectionsCount());
    for (auto* section : layout->ReadOnlyList()) {
        // The shared id is what links a section to its counterpart in a clone.
        auto* counterpart = clone->Find_byVMId(section->ViewModelId);
        ASSERT_NE(counterpart, nullptr);
        EXPECT_NE(counterpart, section);
        EXPECT_EQ(counterpart->SectionId, section->SectionId);
    }
    const auto other = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    // Two separate calls of CreateDefault share no ids, so a lookup with a foreign id finds
    // nothing.
    EXPECT_EQ(clone->Find_byVMId(other->Title()->ViewModelId), nullptr);
    EXPECT_NE(other->TicketLayoutUID, layout->TicketLayoutUID);
}

TEST(ReceiptLayouts, ResolveNameAndPurposeTexts) {
    TPOSReceiptLayout layout;
    // With neither name nor purpose set, the fallback text stands alone, without a paper width.
    EXPECT_EQ(layout.ResolveName(), u"Generico"_s);
    layout.Purpose = TPOS_Ticket_Purpose::postp_Vendita;
    layout.PaperWidthMM = TPrinterPhys_PaperWidthMM::pppwmm_80mm;
    EXPECT_EQ(layout.ResolveName(), u"Vendita (80mm)"_s);
    layout.TicketLayoutName = u"Bar"_s;
    // A name of its own replaces the whole composed text, width included.
    EXPECT_EQ(layout.ResolveName(), u"Bar"_s);
    // A value outside the enumeration is shown as its number instead of raising an exception.
    EXPECT_EQ(TPOSReceiptLayoutPurposeHelper::ToDisplayText(static_cast<TPOS_Ticket_Purpose>(9)), u"9"_s);
}

TEST(ReceiptLayouts, AddOrUpdateStoresACopyUnderANewIdentityThenUpdatesIt) {
    TPOSReceiptLayouts list;
    TPOSReceiptLayout layout;
    layout.TicketLayoutName = u"One"_s;
    // The layout has no identity yet. AddOrUpdate writes a new one into the caller's object too,
    // and the second call relies on that to find the entry again.
    list.AddOrUpdate(&layout);
    ASSERT_FALSE(layout.TicketLayoutUID.isEmpty());
    ASSERT_EQ(list.Count(), 1);
    // The list holds its own copy, so later edits to layout reach it only through another
    // AddOrUpdate.
    EXPECT_NE(list.Find_byUID(layout.TicketLayoutUID), &layout);
    layout.TicketLayoutName = u"Two"_s;
    list.AddOrUpdate(&layout);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Find_byUID(layout.TicketLayoutUID)->TicketLayoutName, u"Two"_s);
    // Looks up the same identity in the opposite letter case. The conditional picks whichever form
    // differs from the original, and finding nothing shows that the lookup is case sensitive.
    EXPECT_EQ(list.Find_byUID(layout.TicketLayoutUID.toLower() == layout.TicketLayoutUID ? layout.TicketLayoutUID.toUpper()
                                                                                          : layout.TicketLayoutUID.toLower()),
              nullptr);
    // An empty identity matches nothing and leaves the list alone.
    EXPECT_FALSE(list.Delete(QString()));
    EXPECT_EQ(list.Count(), 1);
    // Delete takes the entry out of the list, unlike the IsDeleted flag, which leaves a layout in
    // place.
    EXPECT_TRUE(list.Delete(layout.TicketLayoutUID));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ReceiptLayoutDefaults, TheSalesReceiptHasElevenVisibleSectionsInOrder) {
    const auto layout = TPOSReceipt_LayoutFactory_SalesReceipt_80mm::CreateDefault();
    const QList<S> kinds = {S::epts_NV_Logo_Top, S::epts_Title,     S::epts_TicketIdentification, S::epts_Items_List,
                            S::epts_Items_SubTotal, S::epts_Items_Count, S::epts_Pagamenti,         S::epts_VAT_TableH,
                            S::epts_Saluti,      S::epts_Ringraziamenti, S::epts_Preconto};
    const auto sections = layout->ToArray();
    ASSERT_EQ(sections.size(), kinds.size());
    for (int i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(sections[i]->SectionId, kinds[i]) << i;
        // Positions start at 1 and have no gaps, because 0 would mean unplaced.
        EXPECT_EQ(sections[i]->OrdinalPosition, i + 1);
        EXPECT_TRUE(sections[i]->Visible);
    }
    EXPECT_EQ(layout->GetMaxOrdinalPosition(), 11);
    EXPECT_EQ(layout->Purpose, TPOS_Ticket_Purpose::postp_Vendita);
    EXPECT_EQ(layout->PaperWidthMM, TPrinterPhys_PaperWidthMM::pppwmm_80mm);
    // A fresh default has never been written, so its time is 0; Create_byPurpose_BestChoice does
    // set one.
    EXPECT_EQ(layout->LastWriteDT_UTC, 0.0);
    EXPECT_TRUE(layout->TicketLayoutName.isEmpty());
    // The logo section is visible, yet its own Print switch is off: the two settings are
    // independent.
    EXPECT_FALSE(layout->NVTopLogo()->Definition.Print);
    // The doubled backslash is a single one in the text, standing between the two placeholders.
    EXPECT_EQ(layout->TicketIdentification()->Definition.Row1_Left.Text, u"{Codice del dispositivo}\\{Nome operatore}"_s);
    EXPECT_EQ(layout->TicketIdentification()->Definition.Row2_Right.Style.Align, TTextHAlign::tha_Right);
    EXPECT_EQ(layout->ItemsCount()->Definition.Column_ItemsCount_Plural.ValueTextFmt, u"  {Numero di articoli} Articoli"_s);
    const auto& p = layout->Preconto()->Definition;
    EXPECT_EQ(p.Titolo.Text, u"* PRECONTO *"_s);
    EXPECT_EQ(p.Titolo.Style.Align, TTextHAlign::tha_Center);
    EXPECT_EQ(p.DaPagare.Style.Align, TTextHAlign::tha_Right);
    EXPECT_TRUE(p.LineaOrizzontaleFineElencoPagamenti.Print);
    EXPECT_EQ(p.HLine_AfterPaymentsHeadersRow.Style.Align, TTextHAlign::tha_NotSet);
}

TEST(ReceiptLayoutDefaults, CaptionSetsOfTheDefinitions) {
    TESCPOS_Ticket_Items_ColumnDefinition items;
    TESCPOS_Ticket_Items_ColumnDefinition_Factory::PrepareDefinition_Default(&items);
    // Captures by reference, so the second call sees the captions as the Italian texts have left
    // them.
    auto captions = [&items] {
        return QStringList{items.Column_Quantity.HeaderText, items.Column_Description.HeaderText, items.Column_UnitPrice.HeaderText,
                           items.Column_TotalPrice.HeaderText, items.Column_VATGroupCode.HeaderText};
    };
    // The defaults caption only the total price column. The Italian texts then replace that EUR
    // and fill three more headers, but leave the VAT code header empty.
    EXPECT_EQ(captions(), (QStringList{QString(), QString(), QString(), u"EUR"_s, QString()}));
    EXPECT_EQ(items.Column_UnitPrice.CharWidth, 8);
    EXPECT_EQ(items.UnitPrice_DisplayMode, TUnitPriceDisplayMode::updm_OneLine_UnitPriceVisible);
    TESCPOS_Ticket_Items_ColumnDefinition_Factory::SetDefinitionTexts_Italian(&items);
    EXPECT_EQ(captions(), (QStringList{u"Qtà"_s, u"Descrizione"_s, u"p.uni"_s, u"p.tot"_s, QString()}));

    TESCPOS_Ticket_Items_SubTotal_Definition subTotal;
    TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory::PrepareDefinition_Default(&subTotal);
    EXPECT_EQ(subTotal.Column_Description.ValueTextFmt, u"Total"_s);
    EXPECT_EQ(subTotal.Column_TotalPrice.ValueStyle.Size, TTextSizeMode::tsm_DoubleHeight);
    EXPECT_EQ(subTotal.SubTotal_ValueColumn.ValueStyle.CurrencySymbolMode, TCurrencySymbolMode::csm_CurrencySymbol);
    TESCPOS_Ticket_ItemsSubTotal_ColumnDefinition_Factory::SetDefinitionTexts_Italian(&subTotal);
    EXPECT_EQ(subTotal.Column_Description.ValueTextFmt, u"Totale"_s);

    TESCPOS_Ticket_Payments_ColumnsDefinition payments;
    payments.Column_Description.HeaderText = u"Pagamento"_s;
    payments.Column_Value.HeaderText = u"Importo"_s;
    // Captions set beforehand must survive Prepare, and the empty ones stay empty, while widths
    // such as the 12 of the change column are filled in.
    TESCPOS_Ticket_Payments_ColumnsDefinition_Factory::Prepare(&payments);
    EXPECT_EQ(payments.Column_Description.HeaderText, u"Pagamento"_s);
    EXPECT_EQ(payments.Column_Value.HeaderText, u"Importo"_s);
    EXPECT_TRUE(payments.Column_Change_Description.HeaderText.isEmpty());
    EXPECT_TRUE(payments.Column_Change_Value.HeaderText.isEmpty());
    EXPECT_EQ(payments.Column_Change_Value.CharWidth, 12);

    TESCPOS_VATTable_Horizontal_Definition vat;
    vat.Title.SetText_Center(u"IVA"_s);
    // The title is set before this call to show that the defaults do not overwrite it, although
    // they do fill the other row texts.
    TESCPOS_VATTable_Horizontal_DefinitionFactory::PrepareDefinition_Default(&vat);
    EXPECT_EQ(vat.Title.Text, u"IVA"_s);
    EXPECT_EQ(vat.RowTotals_Header.Text, u"MWST Total"_s);
    EXPECT_EQ(vat.RowRows_Totale.Style.Align, TTextHAlign::tha_Right);
    TESCPOS_VATTable_Horizontal_DefinitionFactory::SetDefinitionTexts_Italian(&vat);
    EXPECT_EQ(vat.RowHeaders_Name.Text, u"Al. IVA"_s);

    // Null is accepted by both functions; the test passes if the calls simply return.
    TESCPOS_Ticket_Items_ColumnDefinition_Factory::PrepareDefinition_Default(nullptr);
    TPOSReceiptLayout_Factory::POSReceiptLayout_CreateDefault(nullptr);
}

TEST(ReceiptLayoutDefaults, TheFactorySeedsAListAndDerivesALayoutForAPurpose) {
    TPOSReceiptLayouts list;
    TPOSReceiptLayout_Factory::POSReceiptLayout_CreateDefault(&list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.ToArray()[0]->Purpose, TPOS_Ticket_Purpose::postp_Vendita);
    EXPECT_FALSE(list.ToArray()[0]->TicketLayoutUID.isEmpty());

    // An unspecified purpose falls back to a sales layout, while the requested width is kept,
    // although the sections come from the same set of eleven.
    const auto derived = TPOSReceiptLayout_Factory::Create_byPurpose_BestChoice(TPOS_Ticket_Purpose::postp_NotSpecified,
                                                                                TPrinterPhys_PaperWidthMM::pppwmm_58mm);
    EXPECT_EQ(derived->Purpose, TPOS_Ticket_Purpose::postp_Vendita);
    EXPECT_EQ(derived->PaperWidthMM, TPrinterPhys_PaperWidthMM::pppwmm_58mm);
    EXPECT_GT(derived->LastWriteDT_UTC, 0.0);
    EXPECT_EQ(derived->SectionsCount(), 11);
    EXPECT_EQ(TPOSReceiptLayout_Factory::Create_byPurpose_BestChoice(TPOS_Ticket_Purpose::postp_Preconto,
                                                                     TPrinterPhys_PaperWidthMM::pppwmm_80mm)
                  ->Purpose,
              TPOS_Ticket_Purpose::postp_Preconto);
    // MessageOf gives an empty text when nothing is raised, so a match also proves that the
    // unsupported purpose 6 raised an exception.
    EXPECT_EQ(MessageOf([] {
                  TPOSReceiptLayout_Factory::Create_byPurpose_BestChoice(static_cast<TPOS_Ticket_Purpose>(6),
                                                                         TPrinterPhys_PaperWidthMM::pppwmm_80mm);
              }),
              u"Error Message"_s);
}

}  // namespace ReceiptLayouts_Test_detail
