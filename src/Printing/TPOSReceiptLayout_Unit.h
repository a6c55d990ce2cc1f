#pragma once
// A receipt layout: one kind of receipt for one paper width, with its identity, purpose,
// audit values and its sections, each a kind, a place on the receipt, a visibility flag and a
// definition. Also the list of layouts, the receipt purposes, the print-history records and
// the time stamp used for layouts and receipt-printer records.
//
// A section's ViewModelId identifies it for the run (a process-wide counter, atomic because
// layouts may be built on pool threads); copies carry the source's id, so a clone can be
// matched section by section with its source.

#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"
#include "Printing/TESCPOS_Ticket_Definitions_Unit.h"
#include "Printing/TPrinterPhys_Unit.h"

enum class TESCPOS_Ticket_SectionId : uint8_t {
    epts_NotSpecified,
    epts_NV_Logo_Top,
    epts_Title,
    epts_Operatore_DataOra,
    epts_TicketIdentification,
    epts_Items_Header,
    epts_Items_List,
    epts_Items_SubTotal,
    epts_Items_Count,
    epts_VAT_TableH,
    epts_SeparaConto,
    epts_Pagamenti,
    epts_InfoSuiPagamentiElettronici,
    epts_Resto,
    epts_Barcode,
    epts_QRCode,
    epts_Saluti,
    epts_CustomerCopy,
    epts_IdentificazioneCassa,
    epts_Ringraziamenti,
    epts_IndirizzoWEB,
    epts_OfferteSpeciali,
    epts_Preconto,
    epts_TaglioCarta,
};

struct TESCPOS_Ticket_SectionIdHelper {
    TESCPOS_Ticket_SectionIdHelper() = delete;
    // "Error Message" above epts_TaglioCarta.
    static QString ToDisplayText(TESCPOS_Ticket_SectionId a_value);
    static bool Exists(const QList<TESCPOS_Ticket_SectionId>& a_array, TESCPOS_Ticket_SectionId a_value) {
        return a_array.contains(a_value);
    }
};

enum class TPOS_Ticket_Purpose : uint8_t {
    postp_NotSpecified,
    postp_Vendita,
    postp_Rimborso,
    postp_Riepilogativo,
    postp_Preconto,
    postp_Comanda,
};

struct TPOSReceiptLayoutPurposeHelper {
    TPOSReceiptLayoutPurposeHelper() = delete;
    // The number itself for a value outside the six.
    static QString ToDisplayText(TPOS_Ticket_Purpose a_value);
    static QList<TPOS_Ticket_Purpose> All();
    static QList<TPOS_Ticket_Purpose> All_Customers();
    static QList<TPOS_Ticket_Purpose> All_Dockets();
    static bool IsCustomerDocument(TPOS_Ticket_Purpose a_value);
    static bool IsDocketDocument(TPOS_Ticket_Purpose a_value) { return a_value == TPOS_Ticket_Purpose::postp_Comanda; }
};

enum class TPOS_Printer_Purpose : uint8_t { pospp_NotSpecified, pospp_Receipts, pospp_Dockets };
enum class TPOSDocument_PrintItems : uint8_t { pdpi_All, pdpi_SoloNonAncoraStampati };
enum class TPOS_Ticket_Kind : uint8_t { ptk_NotSpecified, ptk_POS_Ticket, ptk_POS_Invoice, ptk_Invoice };
enum class TESCPOS_Ticket_PrintAs : uint8_t { eptpas_NotSpecified, eptpas_ScontrinoPOS, eptpas_PrecontoPOS };

// The current moment in UTC (the program's clock), in whole milliseconds.
TDateTime POSReceiptLayout_DefaultDateTime();

class TESCPOS_Ticket_Section {
public:
    virtual ~TESCPOS_Ticket_Section();
    TESCPOS_Ticket_Section(const TESCPOS_Ticket_Section&) = delete;
    TESCPOS_Ticket_Section& operator=(const TESCPOS_Ticket_Section&) = delete;

    std::unique_ptr<TESCPOS_Ticket_Section> DeepCloneBase() const { return DoDeepClone(); }
    void DeepCopy_Base(const TESCPOS_Ticket_Section* a_source) { DoDeepCopy(a_source); }
    virtual void ClearDefinition() = 0;

    int32_t ViewModelId = 0;
    TESCPOS_Ticket_SectionId SectionId = TESCPOS_Ticket_SectionId::epts_NotSpecified;
    int32_t OrdinalPosition = 0;
    bool Visible = false;

protected:
    explicit TESCPOS_Ticket_Section(TESCPOS_Ticket_SectionId a_sectionId);
    virtual std::unique_ptr<TESCPOS_Ticket_Section> DoDeepClone() const = 0;
    // The common fields; a descendant then checks the source's class and copies the definition.
    virtual void DoDeepCopy(const TESCPOS_Ticket_Section* a_source);
};

// The sections with a definition of type D; the copy from a section of another class raises
// "Error Message" after the common fields are copied.
template <class Self, class D>
class TESCPOS_Ticket_Section_Of : public TESCPOS_Ticket_Section {
public:
    void Clear() {
        OrdinalPosition = 0;
        Visible = false;
        ClearDefinition();
    }
    std::unique_ptr<Self> DeepClone() const {
        auto out = static_cast<const Self*>(this)->CreateSameKind();
        out->DeepCopy(static_cast<const Self*>(this));
        return out;
    }
    void DeepCopy(const TESCPOS_Ticket_Section* a_source) {
        if (a_source) DoDeepCopy(a_source);
    }
    void ClearDefinition() override { Definition.Clear(); }

    D Definition;

protected:
    using TESCPOS_Ticket_Section::TESCPOS_Ticket_Section;
    std::unique_ptr<TESCPOS_Ticket_Section> DoDeepClone() const override { return DeepClone(); }
    void DoDeepCopy(const TESCPOS_Ticket_Section* a_source) override;
};

class TESCPOS_Ticket_Section_NVLogoTop final
    : public TESCPOS_Ticket_Section_Of<TESCPOS_Ticket_Section_NVLogoTop, TPOSReceiptLayout_LVLogo> {
public:
    // Any kind but epts_NV_Logo_Top raises "Error Message".
    explicit TESCPOS_Ticket_Section_NVLogoTop(TESCPOS_Ticket_SectionId a_sectionId = TESCPOS_Ticket_SectionId::epts_NV_Logo_Top);
    std::unique_ptr<TESCPOS_Ticket_Section_NVLogoTop> CreateSameKind() const;
};

// Title, salutation and thanks: the kind is stored as given.
class TESCPOS_Ticket_Section_Title final
    : public TESCPOS_Ticket_Section_Of<TESCPOS_Ticket_Section_Title, TESCPOS_Ticket_Layout_FreeTexts> {
public:
    explicit TESCPOS_Ticket_Section_Title(TESCPOS_Ticket_SectionId a_sectionId = TESCPOS_Ticket_SectionId::epts_Title);
    std::unique_ptr<TESCPOS_Ticket_Section_Title> CreateSameKind() const;
};

#define CALVEXA_FIXED_SECTION(NAME, DEFINITION, KIND)                                          \
    class NAME final : public TESCPOS_Ticket_Section_Of<NAME, DEFINITION> {                    \
    public:                                                                                     \
        NAME() : TESCPOS_Ticket_Section_Of(TESCPOS_Ticket_SectionId::KIND) {}                   \
        std::unique_ptr<NAME> CreateSameKind() const { return std::make_unique<NAME>(); }       \
    };

CALVEXA_FIXED_SECTION(TESCPOS_Ticket_Section_TicketIdentification, TESCPOS_TicketLayout_TicketIdentification,
                      epts_TicketIdentification)
CALVEXA_FIXED_SECTION(TESCPOS_Ticket_Section_Items, TESCPOS_Ticket_Items_ColumnDefinition, epts_Items_List)
CALVEXA_FIXED_SECTION(TESCPOS_Ticket_Section_SubTotal, TESCPOS_Ticket_Items_SubTotal_Definition, epts_Items_SubTotal)
CALVEXA_FIXED_SECTION(TESCPOS_Ticket_Section_ItemsCount, TESCPOS_Ticket_ItemsCount_Definition, epts_Items_Count)
CALVEXA_FIXED_SECTION(TESCPOS_Ticket_Section_VATTableH, TESCPOS_VATTable_Horizontal_Definition, epts_VAT_TableH)
CALVEXA_FIXED_SECTION(TESCPOS_Ticket_Section_Payments, TESCPOS_Ticket_Payments_ColumnsDefinition, epts_Pagamenti)
CALVEXA_FIXED_SECTION(TESCPOS_Ticket_Section_Preconto, TESCPOS_Ticket_Layout_Preconto, epts_Preconto)

#undef CALVEXA_FIXED_SECTION

template <class Self, class D>
void TESCPOS_Ticket_Section_Of<Self, D>::DoDeepCopy(const TESCPOS_Ticket_Section* a_source) {
    TESCPOS_Ticket_Section::DoDeepCopy(a_source);
    if (!a_source) return;
    const auto* source = dynamic_cast<const Self*>(a_source);
    if (!source) ESCPOS_RaiseErrorMessage();
    if (source != this) Definition = source->Definition;
}

class TPOSReceiptLayout {
public:
    TPOSReceiptLayout();
    ~TPOSReceiptLayout();
    TPOSReceiptLayout(const TPOSReceiptLayout&) = delete;
    TPOSReceiptLayout& operator=(const TPOSReceiptLayout&) = delete;

    void Clear();
    std::unique_ptr<TPOSReceiptLayout> DeepClone() const;
    // Copies the values, then merges the sections by kind: a section of a kind the target has
    // receives the copy in place, one it lacks is appended as a clone, and a target section of a
    // kind the source lacks stays, invisible, with its definition cleared.
    void DeepCopy(const TPOSReceiptLayout* a_source);

    // A null section is ignored; one placed below 1 goes after the highest position.
    void Add(std::unique_ptr<TESCPOS_Ticket_Section> a_item);
    int32_t GetMaxOrdinalPosition() const;
    // The sections by position (the list keeps its own order).
    QList<TESCPOS_Ticket_Section*> ToArray() const;
    // The sections in the order they were added.
    QList<TESCPOS_Ticket_Section*> ReadOnlyList() const;
    int SectionsCount() const { return int(FSections.size()); }
    // The last section of that kind / id, or null.
    TESCPOS_Ticket_Section* Find_bySectionId(TESCPOS_Ticket_SectionId a_sectionId) const;
    TESCPOS_Ticket_Section* Find_byVMId(int32_t a_vmId) const;

    void TicketLayoutUID_CreateNew();
    void TicketLayoutUID_CreateIfNotExists();
    void TouchLastWriteDT() { LastWriteDT_UTC = POSReceiptLayout_DefaultDateTime(); }
    void Touch_User_Version() {
        ++WriteCount;
        TouchLastWriteDT();
    }
    // The name, or the purpose's text ("Generico" for none) with the paper width in brackets.
    QString ResolveName() const;

    TESCPOS_Ticket_Section_NVLogoTop* NVTopLogo() const;
    TESCPOS_Ticket_Section_Title* Title() const;
    TESCPOS_Ticket_Section_TicketIdentification* TicketIdentification() const;
    TESCPOS_Ticket_Section_Items* Items() const;
    TESCPOS_Ticket_Section_SubTotal* SubTotal() const;
    TESCPOS_Ticket_Section_ItemsCount* ItemsCount() const;
    TESCPOS_Ticket_Section_VATTableH* VATTable() const;
    TESCPOS_Ticket_Section_Payments* Payments() const;
    TESCPOS_Ticket_Section_Title* Salutation() const;
    TESCPOS_Ticket_Section_Title* Thanks() const;
    TESCPOS_Ticket_Section_Preconto* Preconto() const;

    QString TicketLayoutUID;
    QString TicketLayoutName;
    TPOS_Ticket_Purpose Purpose = TPOS_Ticket_Purpose::postp_NotSpecified;
    TDateTime LastWriteDT_UTC = 0;
    QString LastWriteUserId;
    int32_t WriteCount = 0;
    TPrinterPhys_PaperWidthMM PaperWidthMM = TPrinterPhys_PaperWidthMM::pppwmm_NotSpecified;
    bool IsDeleted = false;
    bool IsVATGroupCodeVisible = false;

private:
    std::vector<std::unique_ptr<TESCPOS_Ticket_Section>> FSections;
};

class TPOSReceiptLayouts {
public:
    TPOSReceiptLayouts();
    ~TPOSReceiptLayouts();
    TPOSReceiptLayouts(const TPOSReceiptLayouts&) = delete;
    TPOSReceiptLayouts& operator=(const TPOSReceiptLayouts&) = delete;

    void Clear() { FItems.clear(); }
    std::unique_ptr<TPOSReceiptLayouts> DeepClone() const;
    void DeepCopy(const TPOSReceiptLayouts* a_source);

    // Exact, case-sensitive identity.
    TPOSReceiptLayout* Find_byUID(const QString& a_uid) const;
    void Add(std::unique_ptr<TPOSReceiptLayout> a_receiptLayout);
    // Gives the argument an identity when it has none; a layout of that identity receives a
    // copy, else a clone is appended. The caller keeps the argument.
    void AddOrUpdate(TPOSReceiptLayout* a_receiptLayout);
    [[nodiscard]] bool Delete(const QString& a_receiptLayoutUID);
    QList<TPOSReceiptLayout*> ToArray() const;
    QList<TPOSReceiptLayout*> ReadOnlyList() const { return ToArray(); }
    // By ResolveName in the user's locale, letter case significant.
    QList<TPOSReceiptLayout*> ToArray_Sorted() const;
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::unique_ptr<TPOSReceiptLayout>> FItems;
};

class TPOSTicket_PrintHistoryItem {
public:
    void Clear() { *this = TPOSTicket_PrintHistoryItem(); }
    std::unique_ptr<TPOSTicket_PrintHistoryItem> DeepClone() const;
    void DeepCopy(const TPOSTicket_PrintHistoryItem* a_source) {
        if (a_source && a_source != this) *this = *a_source;
    }

    TESCPOS_Ticket_PrintAs PrintAs = TESCPOS_Ticket_PrintAs::eptpas_NotSpecified;
    TDateTime Request_DateTimeUTC = 0;
    TDateTime Request_DateTimeLocal = 0;
    QString Request_FromDeviceId;
    QString Request_FromOperatorId;
    QString CassaId;
    QString CassaDisplayText;
};

class TPOSTicket_PrintHistory {
public:
    TPOSTicket_PrintHistory();
    ~TPOSTicket_PrintHistory();
    TPOSTicket_PrintHistory(const TPOSTicket_PrintHistory&) = delete;
    TPOSTicket_PrintHistory& operator=(const TPOSTicket_PrintHistory&) = delete;

    void Clear() { FItems.clear(); }
    std::unique_ptr<TPOSTicket_PrintHistory> DeepClone() const;
    void DeepCopy(const TPOSTicket_PrintHistory* a_source);
    void Add(std::unique_ptr<TPOSTicket_PrintHistoryItem> a_item);
    QList<TPOSTicket_PrintHistoryItem*> Items() const;

private:
    std::vector<std::unique_ptr<TPOSTicket_PrintHistoryItem>> FItems;
};
