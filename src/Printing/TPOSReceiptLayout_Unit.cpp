/*
 * Implements the ownership tree of receipt layouts: a list owns layouts, a layout owns its
 * sections, and a print history owns its items. Look-ups and array methods hand out borrowed
 * pointers, which become invalid once the owner clears or deletes the object. A section is found
 * by its kind, and the named accessors add a cast to the class expected for that kind. Copying a
 * list or a history rebuilds its contents, whereas copying a layout merges by section kind into
 * the objects already there. The counter for section view-model ids is the one state shared
 * between objects.
 */
#include "Printing/TPOSReceiptLayout_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TPOSReceiptLayout_Unit_detail {

// Source of ViewModelId: the constructor adds one to the old value, so the first section gets 1
// and 0 is not handed out at the start. Relaxed ordering is enough because just the uniqueness of
// the number matters, not the order of other memory writes.
std::atomic<int32_t> g_sectionViewModelId{0};

// Returns null both for a null section and for one whose class is not T, so callers have a single
// case to check.
template <class T>
T* Typed(TESCPOS_Ticket_Section* a_section) {
    return dynamic_cast<T*>(a_section);
}

}  // namespace TPOSReceiptLayout_Unit_detail

using namespace TPOSReceiptLayout_Unit_detail;

QString TESCPOS_Ticket_SectionIdHelper::ToDisplayText(TESCPOS_Ticket_SectionId a_value) {
    using S = TESCPOS_Ticket_SectionId;
    // No default branch, so a compiler can warn when a new section kind is missing here. A value
    // outside the enumeration drops out of the switch and raises the error below.
    switch (a_value) {
        case S::epts_NotSpecified: return u"Non specificato"_s;
        case S::epts_NV_Logo_Top: return u"Logo in alto"_s;
        case S::epts_Title: return u"Titolo"_s;
        case S::epts_Operatore_DataOra: return u"Operatore + Data e ora"_s;
        case S::epts_TicketIdentification: return u"Identificazione scontrino"_s;
        case S::epts_Items_Header: return u"Intestazione articoli"_s;
        case S::epts_Items_List: return u"Articoli"_s;
        case S::epts_Items_SubTotal: return u"Sub-Totale"_s;
        case S::epts_Items_Count: return u"Numero di articoli"_s;
        case S::epts_VAT_TableH: return u"Tabella IVA (orizzontale)"_s;
        case S::epts_SeparaConto: return u"Separa conto"_s;
        case S::epts_Pagamenti: return u"Pagamenti"_s;
        case S::epts_InfoSuiPagamentiElettronici: return u"Info pagamenti"_s;
        case S::epts_Resto: return u"Resto"_s;
        case S::epts_Barcode: return u"Codice a barre"_s;
        case S::epts_QRCode: return u"QR-Code"_s;
        case S::epts_Saluti: return u"Saluti"_s;
        case S::epts_CustomerCopy: return u"Copia cliente"_s;
        case S::epts_IdentificazioneCassa: return u"Identificazione cassa"_s;
        case S::epts_Ringraziamenti: return u"Ringraziamenti"_s;
        case S::epts_IndirizzoWEB: return u"Indirizzo Web"_s;
        case S::epts_OfferteSpeciali: return u"Offerte speciali"_s;
        case S::epts_Preconto: return u"Preconto"_s;
        case S::epts_TaglioCarta: return u"Taglio carta"_s;
    }
    ESCPOS_RaiseErrorMessage();
}

QString TPOSReceiptLayoutPurposeHelper::ToDisplayText(TPOS_Ticket_Purpose a_value) {
    switch (a_value) {
        case TPOS_Ticket_Purpose::postp_NotSpecified: return u"Scopo non specificato"_s;
        case TPOS_Ticket_Purpose::postp_Vendita: return u"Vendita"_s;
        case TPOS_Ticket_Purpose::postp_Rimborso: return u"Rimborso"_s;
        case TPOS_Ticket_Purpose::postp_Riepilogativo: return u"Riepilogativo"_s;
        case TPOS_Ticket_Purpose::postp_Preconto: return u"Preconto"_s;
        case TPOS_Ticket_Purpose::postp_Comanda: return u"Comanda"_s;
    }
    // An unknown purpose is shown as its number instead of raising, unlike the section kinds
    // above: a value of 9 gives "9".
    return Format(u"%d"_s, {int(a_value)});
}

// Includes the unspecified purpose, which the customer and docket lists both leave out.
QList<TPOS_Ticket_Purpose> TPOSReceiptLayoutPurposeHelper::All() {
    using P = TPOS_Ticket_Purpose;
    return {P::postp_NotSpecified, P::postp_Vendita,  P::postp_Rimborso,
            P::postp_Riepilogativo, P::postp_Preconto, P::postp_Comanda};
}

QList<TPOS_Ticket_Purpose> TPOSReceiptLayoutPurposeHelper::All_Customers() {
    using P = TPOS_Ticket_Purpose;
    return {P::postp_Vendita, P::postp_Rimborso, P::postp_Riepilogativo, P::postp_Preconto};
}

QList<TPOS_Ticket_Purpose> TPOSReceiptLayoutPurposeHelper::All_Dockets() { return {TPOS_Ticket_Purpose::postp_Comanda}; }

// Decided by membership in All_Customers, so adding a purpose there changes this answer too. The
// unspecified purpose and the docket give false.
bool TPOSReceiptLayoutPurposeHelper::IsCustomerDocument(TPOS_Ticket_Purpose a_value) {
    return All_Customers().contains(a_value);
}

TDateTime POSReceiptLayout_DefaultDateTime() {
    // Whole milliseconds, so that a time stamp survives its ISO text unchanged.
    return DateTimeCore::FromMSecs(DateTimeCore::ToMSecs(TClock::NowUTC()));
}

// --- sections ---

TESCPOS_Ticket_Section::TESCPOS_Ticket_Section(TESCPOS_Ticket_SectionId a_sectionId)
    : ViewModelId(g_sectionViewModelId.fetch_add(1, std::memory_order_relaxed) + 1), SectionId(a_sectionId) {}

TESCPOS_Ticket_Section::~TESCPOS_Ticket_Section() = default;

// Copies the fields common to all section kinds. The view-model id goes along, so a copied section
// answers to the same id as its source and no longer to the one its constructor drew. A null
// source changes nothing.
void TESCPOS_Ticket_Section::DoDeepCopy(const TESCPOS_Ticket_Section* a_source) {
    if (!a_source) return;
    ViewModelId = a_source->ViewModelId;
    SectionId = a_source->SectionId;
    OrdinalPosition = a_source->OrdinalPosition;
    Visible = a_source->Visible;
}

TESCPOS_Ticket_Section_NVLogoTop::TESCPOS_Ticket_Section_NVLogoTop(TESCPOS_Ticket_SectionId a_sectionId)
    : TESCPOS_Ticket_Section_Of(a_sectionId) {
    // This class stands for one kind only. Another id would create a section that NVTopLogo could
    // not find, because that look-up goes by kind.
    if (a_sectionId != TESCPOS_Ticket_SectionId::epts_NV_Logo_Top) ESCPOS_RaiseErrorMessage();
}

std::unique_ptr<TESCPOS_Ticket_Section_NVLogoTop> TESCPOS_Ticket_Section_NVLogoTop::CreateSameKind() const {
    return std::make_unique<TESCPOS_Ticket_Section_NVLogoTop>();
}

// Takes the id as given, since the class is used for several kinds of text section.
TESCPOS_Ticket_Section_Title::TESCPOS_Ticket_Section_Title(TESCPOS_Ticket_SectionId a_sectionId)
    : TESCPOS_Ticket_Section_Of(a_sectionId) {}

std::unique_ptr<TESCPOS_Ticket_Section_Title> TESCPOS_Ticket_Section_Title::CreateSameKind() const {
    // The id has to be passed on: without it a cloned greeting or thanks section would lose the
    // kind it is looked up by.
    return std::make_unique<TESCPOS_Ticket_Section_Title>(SectionId);
}

// --- layout ---

TPOSReceiptLayout::TPOSReceiptLayout() = default;
TPOSReceiptLayout::~TPOSReceiptLayout() = default;

// Resets the identity as well as the contents, and destroys the sections, so pointers obtained
// earlier from this layout must not be used afterwards.
void TPOSReceiptLayout::Clear() {
    TicketLayoutUID.clear();
    TicketLayoutName.clear();
    Purpose = TPOS_Ticket_Purpose::postp_NotSpecified;
    LastWriteDT_UTC = 0;
    LastWriteUserId.clear();
    WriteCount = 0;
    PaperWidthMM = TPrinterPhys_PaperWidthMM::pppwmm_NotSpecified;
    IsDeleted = false;
    IsVATGroupCodeVisible = false;
    FSections.clear();
}

// The new layout starts without sections, so the copy appends clones in the source's position
// order, which may differ from the order in which the source received them.
std::unique_ptr<TPOSReceiptLayout> TPOSReceiptLayout::DeepClone() const {
    auto out = std::make_unique<TPOSReceiptLayout>();
    out->DeepCopy(this);
    return out;
}

// Merges instead of replacing, so that pointers to this layout's sections stay valid. With Title
// and Items here and Items and VAT in the source, Items is updated in place, a clone of VAT is
// appended, and Title stays as an object but is emptied and hidden.
void TPOSReceiptLayout::DeepCopy(const TPOSReceiptLayout* a_source) {
    // Copying onto itself is a no-op, and a null source leaves the layout as it was.
    if (!a_source || a_source == this) return;
    TicketLayoutUID = a_source->TicketLayoutUID;
    TicketLayoutName = a_source->TicketLayoutName;
    Purpose = a_source->Purpose;
    LastWriteDT_UTC = a_source->LastWriteDT_UTC;
    LastWriteUserId = a_source->LastWriteUserId;
    WriteCount = a_source->WriteCount;
    PaperWidthMM = a_source->PaperWidthMM;
    IsDeleted = a_source->IsDeleted;
    IsVATGroupCodeVisible = a_source->IsVATGroupCodeVisible;
    // The target's own sections before any is appended: only they can lack a kind of the source.
    const QList<TESCPOS_Ticket_Section*> own = ReadOnlyList();
    for (const TESCPOS_Ticket_Section* s : a_source->ToArray()) {
        // Matches by kind, not by position or view-model id. An existing section is overwritten in
        // place, while a kind not found here is cloned with its position.
        if (TESCPOS_Ticket_Section* target = Find_bySectionId(s->SectionId))
            target->DeepCopy_Base(s);
        else
            FSections.push_back(s->DeepCloneBase());
    }
    // Sections whose kind the source lacks are not erased, since others may still hold pointers to
    // them; they lose their definition and their visibility instead.
    for (TESCPOS_Ticket_Section* t : own) {
        if (a_source->Find_bySectionId(t->SectionId)) continue;
        t->ClearDefinition();
        t->Visible = false;
    }
}

void TPOSReceiptLayout::Add(std::unique_ptr<TESCPOS_Ticket_Section> a_item) {
    if (!a_item) return;
    // A position below 1 means "at the end": with positions 1, 2 and 5 present the new section
    // gets 6. A position of 1 or more is kept even if it is already taken, and ToArray then lists
    // the equal ones in the order they were added.
    if (a_item->OrdinalPosition < 1) a_item->OrdinalPosition = GetMaxOrdinalPosition() + 1;
    FSections.push_back(std::move(a_item));
}

int32_t TPOSReceiptLayout::GetMaxOrdinalPosition() const {
    // Starting from 0 makes an empty layout return 0, so the first section added without a
    // position becomes number 1.
    int32_t m = 0;
    for (const auto& s : FSections) m = std::max(m, s->OrdinalPosition);
    return m;
}

// Sections in the order they were added, whatever their positions. The result is a snapshot of
// borrowed pointers: later additions do not show up in it, which DeepCopy uses to remember the
// sections it started with.
QList<TESCPOS_Ticket_Section*> TPOSReceiptLayout::ReadOnlyList() const {
    QList<TESCPOS_Ticket_Section*> out;
    out.reserve(qsizetype(FSections.size()));
    for (const auto& s : FSections) out.append(s.get());
    return out;
}

QList<TESCPOS_Ticket_Section*> TPOSReceiptLayout::ToArray() const {
    QList<TESCPOS_Ticket_Section*> out = ReadOnlyList();
    // A stable sort, so sections with equal positions keep the order in which they were added and
    // the result is the same on each call. The stored order is not changed.
    std::stable_sort(out.begin(), out.end(), [](const TESCPOS_Ticket_Section* a, const TESCPOS_Ticket_Section* b) {
        return a->OrdinalPosition < b->OrdinalPosition;
    });
    return out;
}

TESCPOS_Ticket_Section* TPOSReceiptLayout::Find_bySectionId(TESCPOS_Ticket_SectionId a_sectionId) const {
    // Searches from the back, so if a kind was added twice the later section is returned.
    for (auto it = FSections.rbegin(); it != FSections.rend(); ++it)
        if ((*it)->SectionId == a_sectionId) return it->get();
    return nullptr;
}

// Also searches from the back. Ids are copied along with sections, so an id is meaningful within
// one layout and may occur in its clones as well.
TESCPOS_Ticket_Section* TPOSReceiptLayout::Find_byVMId(int32_t a_vmId) const {
    for (auto it = FSections.rbegin(); it != FSections.rend(); ++it)
        if ((*it)->ViewModelId == a_vmId) return it->get();
    return nullptr;
}

void TPOSReceiptLayout::TicketLayoutUID_CreateNew() { TicketLayoutUID = TQBX_GUIDHelper::NewGUID_AsString(); }

void TPOSReceiptLayout::TicketLayoutUID_CreateIfNotExists() {
    // Keeps an identity that is already there, so it can be called repeatedly without turning a
    // known layout into a new one.
    if (TicketLayoutUID.isEmpty()) TicketLayoutUID_CreateNew();
}

QString TPOSReceiptLayout::ResolveName() const {
    // A name given by the user wins. Otherwise the name is built from the purpose, with the paper
    // width in brackets when it is known: a sale gives "Vendita" followed by the width text, and a
    // layout with neither gives plain "Generico".
    if (!TicketLayoutName.isEmpty()) return TicketLayoutName;
    QString out = Purpose == TPOS_Ticket_Purpose::postp_NotSpecified ? u"Generico"_s
                                                                      : TPOSReceiptLayoutPurposeHelper::ToDisplayText(Purpose);
    if (PaperWidthMM != TPrinterPhys_PaperWidthMM::pppwmm_NotSpecified)
        out += u" ("_s + TPrinterPhys_PaperWidth_Helper::ToDisplayText(PaperWidthMM) + u")"_s;
    return out;
}

// Null when the layout has no such section or it is of another class; the accessors below behave
// the same way. Visible is not looked at, so a hidden section is returned too.
TESCPOS_Ticket_Section_NVLogoTop* TPOSReceiptLayout::NVTopLogo() const {
    return Typed<TESCPOS_Ticket_Section_NVLogoTop>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_NV_Logo_Top));
}
TESCPOS_Ticket_Section_Title* TPOSReceiptLayout::Title() const {
    return Typed<TESCPOS_Ticket_Section_Title>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Title));
}
TESCPOS_Ticket_Section_TicketIdentification* TPOSReceiptLayout::TicketIdentification() const {
    return Typed<TESCPOS_Ticket_Section_TicketIdentification>(
        Find_bySectionId(TESCPOS_Ticket_SectionId::epts_TicketIdentification));
}
TESCPOS_Ticket_Section_Items* TPOSReceiptLayout::Items() const {
    return Typed<TESCPOS_Ticket_Section_Items>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Items_List));
}
TESCPOS_Ticket_Section_SubTotal* TPOSReceiptLayout::SubTotal() const {
    return Typed<TESCPOS_Ticket_Section_SubTotal>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Items_SubTotal));
}
TESCPOS_Ticket_Section_ItemsCount* TPOSReceiptLayout::ItemsCount() const {
    return Typed<TESCPOS_Ticket_Section_ItemsCount>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Items_Count));
}
TESCPOS_Ticket_Section_VATTableH* TPOSReceiptLayout::VATTable() const {
    return Typed<TESCPOS_Ticket_Section_VATTableH>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_VAT_TableH));
}
TESCPOS_Ticket_Section_Payments* TPOSReceiptLayout::Payments() const {
    return Typed<TESCPOS_Ticket_Section_Payments>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Pagamenti));
}
// Shares its class with Title and Thanks, so the section id is what selects the right one.
TESCPOS_Ticket_Section_Title* TPOSReceiptLayout::Salutation() const {
    return Typed<TESCPOS_Ticket_Section_Title>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Saluti));
}
TESCPOS_Ticket_Section_Title* TPOSReceiptLayout::Thanks() const {
    return Typed<TESCPOS_Ticket_Section_Title>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Ringraziamenti));
}
TESCPOS_Ticket_Section_Preconto* TPOSReceiptLayout::Preconto() const {
    return Typed<TESCPOS_Ticket_Section_Preconto>(Find_bySectionId(TESCPOS_Ticket_SectionId::epts_Preconto));
}

// --- list ---

TPOSReceiptLayouts::TPOSReceiptLayouts() = default;
TPOSReceiptLayouts::~TPOSReceiptLayouts() = default;

std::unique_ptr<TPOSReceiptLayouts> TPOSReceiptLayouts::DeepClone() const {
    auto out = std::make_unique<TPOSReceiptLayouts>();
    out->DeepCopy(this);
    return out;
}

void TPOSReceiptLayouts::DeepCopy(const TPOSReceiptLayouts* a_source) {
    if (!a_source || a_source == this) return;
    // The old layouts are destroyed and replaced by clones, so pointers into this list become
    // invalid, unlike with a copy between two layouts.
    FItems.clear();
    for (const auto& l : a_source->FItems)
        if (l) FItems.push_back(l->DeepClone());
}

// An exact, case-sensitive comparison that returns the first match in list order.
TPOSReceiptLayout* TPOSReceiptLayouts::Find_byUID(const QString& a_uid) const {
    for (const auto& l : FItems)
        if (l->TicketLayoutUID == a_uid) return l.get();
    return nullptr;
}

// Takes ownership and stores the object itself. Neither an empty nor a duplicate identity is
// checked; use AddOrUpdate where identities have to stay unique.
void TPOSReceiptLayouts::Add(std::unique_ptr<TPOSReceiptLayout> a_receiptLayout) {
    if (a_receiptLayout) FItems.push_back(std::move(a_receiptLayout));
}

void TPOSReceiptLayouts::AddOrUpdate(TPOSReceiptLayout* a_receiptLayout) {
    if (!a_receiptLayout) return;
    // Written into the caller's object, not just into the stored copy. A second call with the same
    // object therefore finds the first entry and updates it instead of adding another.
    a_receiptLayout->TicketLayoutUID_CreateIfNotExists();
    // An update goes into the stored layout, so pointers to it stay valid. In both branches the
    // caller keeps its own object, and later changes to it do not reach the list.
    if (TPOSReceiptLayout* existing = Find_byUID(a_receiptLayout->TicketLayoutUID))
        existing->DeepCopy(a_receiptLayout);
    else
        FItems.push_back(a_receiptLayout->DeepClone());
}

bool TPOSReceiptLayouts::Delete(const QString& a_receiptLayoutUID) {
    // Add accepts layouts without an identity; refusing an empty id keeps such a layout from being
    // deleted by an unset key.
    if (a_receiptLayoutUID.isEmpty()) return false;
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [&](const auto& l) { return l->TicketLayoutUID == a_receiptLayoutUID; });
    if (it == FItems.end()) return false;
    // Destroys the layout along with its sections. Of several with the same identity, the first
    // alone is removed.
    FItems.erase(it);
    return true;
}

QList<TPOSReceiptLayout*> TPOSReceiptLayouts::ToArray() const {
    QList<TPOSReceiptLayout*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& l : FItems) out.append(l.get());
    return out;
}

QList<TPOSReceiptLayout*> TPOSReceiptLayouts::ToArray_Sorted() const {
    QList<TPOSReceiptLayout*> out = ToArray();
    // With fewer than two layouts there is nothing to compare, so the collator is not created.
    if (out.size() < 2) return out;
    // Uses the default locale's rules, so accented letters sort where a reader of that language
    // expects them and not by character code.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Compares resolved names, so an unnamed layout is placed by its generated name, for example
    // under "Vendita". Layouts with equal names keep their list order.
    std::stable_sort(out.begin(), out.end(), [&](const TPOSReceiptLayout* a, const TPOSReceiptLayout* b) {
        return collator.compare(a->ResolveName(), b->ResolveName()) < 0;
    });
    return out;
}

// --- print history ---

std::unique_ptr<TPOSTicket_PrintHistoryItem> TPOSTicket_PrintHistoryItem::DeepClone() const {
    auto out = std::make_unique<TPOSTicket_PrintHistoryItem>();
    out->DeepCopy(this);
    return out;
}

TPOSTicket_PrintHistory::TPOSTicket_PrintHistory() = default;
TPOSTicket_PrintHistory::~TPOSTicket_PrintHistory() = default;

std::unique_ptr<TPOSTicket_PrintHistory> TPOSTicket_PrintHistory::DeepClone() const {
    auto out = std::make_unique<TPOSTicket_PrintHistory>();
    out->DeepCopy(this);
    return out;
}

void TPOSTicket_PrintHistory::DeepCopy(const TPOSTicket_PrintHistory* a_source) {
    if (!a_source || a_source == this) return;
    FItems.clear();
    // Dereferences without a null test, which relies on Add refusing null items. Any new way of
    // filling the list has to keep that rule.
    for (const auto& i : a_source->FItems) FItems.push_back(i->DeepClone());
}

void TPOSTicket_PrintHistory::Add(std::unique_ptr<TPOSTicket_PrintHistoryItem> a_item) {
    if (a_item) FItems.push_back(std::move(a_item));
}

// Items in the order they were added. The pointers are borrowed and end with the history, or with
// the next DeepCopy into it.
QList<TPOSTicket_PrintHistoryItem*> TPOSTicket_PrintHistory::Items() const {
    QList<TPOSTicket_PrintHistoryItem*> out;
    for (const auto& i : FItems) out.append(i.get());
    return out;
}
