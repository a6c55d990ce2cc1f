/*
 * Builds a booking's current account as debit and credit rows, and writes and reads such lists as
 * JSON. CreateCC adds a row for each purchase it can price, then one for each payment, dating a
 * linked payment just after its purchase so that a sort by date keeps them in that order. The list
 * owns its rows and lends out plain pointers; ToArray sorts those pointers and leaves the stored
 * order alone. Ordinal positions do not follow changes by themselves: RecalculateOrdinalPosition
 * has to be run after them.
 */
#include "Modelli/Pagamenti/ContoCorrente_Model_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace ContoCorrente_Model_Unit_detail {

// Dates are compared as whole milliseconds, so a smaller difference can count as a tie and pass
// the decision to the next sort key.
int64_t CC_Ms(TDateTime a_value) { return DateTimeCore::ToMSecs(a_value); }

// Gives -1, 0 or 1, so a sort can test for non-zero and go on to its next key on a tie. It
// compares instead of subtracting, which could overflow with 64-bit milliseconds.
template <class T>
int CC_Cmp(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace ContoCorrente_Model_Unit_detail

using namespace ContoCorrente_Model_Unit_detail;

// ---- kinds

QString TContoCorrente_Model_RowKind_EnumHelper::ToDisplayText(TContoCorrente_Model_RowKind_Enum a_kind) {
    // There is no default label: a value outside the listed kinds falls through to the throw, so a
    // new kind needs its text here.
    switch (a_kind) {
        case TContoCorrente_Model_RowKind_Enum::rs_NonSpecificato: return u"Non specificato"_s;
        case TContoCorrente_Model_RowKind_Enum::rs_Debit: return u"Acquisto"_s;
        case TContoCorrente_Model_RowKind_Enum::rs_Payment: return u"Pagamento"_s;
        case TContoCorrente_Model_RowKind_Enum::rs_Credit: return u"Credito"_s;
        case TContoCorrente_Model_RowKind_Enum::rs_Reset: return u"Manuale"_s;
    }
    throw Exception(u"Error Message"_s);
}

// ---- row

void TContoCorrente_Model_Row::CreaPrimaryKey_SeNecessario() {
    // An id already present is kept, because Find, Delete and the JSON text identify the row by
    // it.
    if (FId.isEmpty()) FId = TQBX_GUIDHelper::NewGUID_AsString();
}
void TContoCorrente_Model_Row::ImpostaDataOraDiCreazione() { FDataOraCreazioneUTC = TClock::NowUTC(); }
void TContoCorrente_Model_Row::ImpostaDataOraDiUltimaModifica() { FDataOraUltimaModificaUTC = TClock::NowUTC(); }
void TContoCorrente_Model_Row::Set_OperationDateTime_Now() { FOperationDateTimeUTC = TClock::NowUTC(); }

std::unique_ptr<TContoCorrente_Model_Row> TContoCorrente_Model_Row::DeepClone() const {
    auto r = std::make_unique<TContoCorrente_Model_Row>();
    // No new key is made for the clone: whatever id the assignment brings over is the one it
    // keeps.
    r->DeepCopyFrom(this);
    return r;
}

void TContoCorrente_Model_Row::DeepCopyFrom(const TContoCorrente_Model_Row* a_source) {
    // A null source leaves this row as it was, unlike the list's DeepCopyFrom, which ends up
    // empty.
    if (a_source && a_source != this) *this = *a_source;
}

bool TContoCorrente_Model_Row::CompareName(const QString& a_name) const {
    // The name compared is the category text, not the description. Outer spaces and case do not
    // count, so " Bar " equals "bar", and an empty name matches a row without a category.
    return FCategoryDisplayText.trimmed().toLower() == a_name.trimmed().toLower();
}

// ---- list

TContoCorrente_Model_List::TContoCorrente_Model_List() = default;
TContoCorrente_Model_List::~TContoCorrente_Model_List() = default;

void TContoCorrente_Model_List::Clear() { FItems.clear(); }

void TContoCorrente_Model_List::Add(std::unique_ptr<TContoCorrente_Model_Row> a_row) {
    if (!a_row) return;
    for (const auto& r : FItems)
        if (r.get() == a_row.get()) {
            (void)a_row.release();  // already ours
            return;
        }
    FItems.push_back(std::move(a_row));
}

void TContoCorrente_Model_List::Delete(const QString& a_id) {
    // Removes the first row with this id and destroys it, so pointers to it from Find or Select
    // become invalid. The other rows keep their ordinal positions, which leaves a gap until they
    // are recalculated.
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& r) { return r->FId == a_id; });
    if (it != FItems.end()) FItems.erase(it);
}

TContoCorrente_Model_Row* TContoCorrente_Model_List::Find(const QString& a_id) const {
    for (const auto& r : FItems)
        if (r->FId == a_id) return r.get();
    return nullptr;
}

TContoCorrente_Model_Row* TContoCorrente_Model_List::Find_byOrdinalPosition(int32_t a_n) const {
    // Positions given by RecalculateOrdinalPosition start at 1, so zero or less means a row not
    // yet numbered and must not match one.
    if (a_n <= 0) return nullptr;
    for (const auto& r : FItems)
        if (r->FOrdinalPosition == a_n) return r.get();
    return nullptr;
}

TContoCorrente_Model_Row* TContoCorrente_Model_List::Find_byName(const QString& a_name,
                                                                 const QString& a_excludeId) const {
    for (const auto& r : FItems) {
        if (!r->CompareName(a_name)) continue;
        // Skipping one id lets a caller ask whether another row has the same category as the row
        // at hand. With an empty a_excludeId no row is skipped.
        if (!a_excludeId.isEmpty() && r->FId == a_excludeId) continue;
        return r.get();
    }
    return nullptr;
}

// First in the order of adding, which need not be the earliest date or position 1.
TContoCorrente_Model_Row* TContoCorrente_Model_List::GetFirst() const {
    return FItems.empty() ? nullptr : FItems.front().get();
}

void TContoCorrente_Model_List::DeepCopyFrom(const TContoCorrente_Model_List* a_source) {
    // Must come before Clear, or copying a list onto itself would destroy its rows.
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    for (const auto& r : a_source->FItems) FItems.push_back(r->DeepClone());
}

// The new row belongs to the caller and is in no list until it is passed to Add.
std::unique_ptr<TContoCorrente_Model_Row> TContoCorrente_Model_List::CreateModel() {
    auto r = std::make_unique<TContoCorrente_Model_Row>();
    r->CreaPrimaryKey_SeNecessario();
    r->ImpostaDataOraDiCreazione();
    return r;
}

void TContoCorrente_Model_List::RecalculateOrdinalPosition() {
    int32_t n = 0;
    // The date order does not look at the old positions, so they cannot affect the new ones. Rows
    // stored with times 10:00, 09:00 and 11:00 get 2, 1 and 3, and stay where they are in the
    // list.
    for (TContoCorrente_Model_Row* r : ToArray(TContoCorrente_Model_OrderBy_Enum::lvrob_Date)) r->FOrdinalPosition = ++n;
}

QList<TContoCorrente_Model_Row*> TContoCorrente_Model_List::Select() const {
    QList<TContoCorrente_Model_Row*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& r : FItems) out.append(r.get());
    return out;
}

QList<TContoCorrente_Model_Row*> TContoCorrente_Model_List::ToArray(TContoCorrente_Model_OrderBy_Enum a_order) const {
    QList<TContoCorrente_Model_Row*> out = Select();
    using R = const TContoCorrente_Model_Row*;
    switch (a_order) {
        // No sort: the rows come in the order of adding.
        case TContoCorrente_Model_OrderBy_Enum::lvrob_NonSpecificato: break;
        case TContoCorrente_Model_OrderBy_Enum::lvrob_OrdinalPosition_Date:
            std::stable_sort(out.begin(), out.end(), [](R a, R b) {
                if (int c = CC_Cmp(a->FOrdinalPosition, b->FOrdinalPosition)) return c < 0;
                return CC_Ms(a->FOperationDateTimeUTC) < CC_Ms(b->FOperationDateTimeUTC);
            });
            break;
        case TContoCorrente_Model_OrderBy_Enum::lvrob_Date:
            std::stable_sort(out.begin(), out.end(), [](R a, R b) {
                if (int c = CC_Cmp(CC_Ms(a->FOperationDateTimeUTC), CC_Ms(b->FOperationDateTimeUTC))) return c < 0;
                // Payments linked to one purchase share the same operation time, so the creation
                // time of the rows decides next, then the kind. A full tie keeps the order of
                // adding, since the sort is stable.
                if (int c = CC_Cmp(CC_Ms(a->FDataOraCreazioneUTC), CC_Ms(b->FDataOraCreazioneUTC))) return c < 0;
                return uint8_t(a->FRowKind) < uint8_t(b->FRowKind);
            });
            break;
        case TContoCorrente_Model_OrderBy_Enum::lvrob_DateDESC:
            std::stable_sort(out.begin(), out.end(), [](R a, R b) {
                if (int c = CC_Cmp(CC_Ms(a->FOperationDateTimeUTC), CC_Ms(b->FOperationDateTimeUTC))) return c > 0;
                // Only the date is reversed: rows of the same instant still run by rising
                // position, so this order relies on positions being up to date.
                return a->FOrdinalPosition < b->FOrdinalPosition;
            });
            break;
    }
    return out;
}

// ---- factory

std::unique_ptr<TContoCorrente_Model_List> TContoCorrente_Model_Factory::CreateCC(const TPrenotazione* a_booking) {
    // No booking gives null, while a booking without purchases and payments gives an empty list;
    // callers have to tell the two apart.
    if (!a_booking) return nullptr;
    auto list = std::make_unique<TContoCorrente_Model_List>();
    if (const TPOS_Acquisti* acquisti = a_booking->POS_Acquisti()) {
        bool first = true;
        for (const TPOS_Acquisto* a : acquisti->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition)) {
            if (!a) continue;
            const bool isFirst = first;
            first = false;  // the first purchase keeps the mark even when its totals fail
            TAcquisti_RowModelList_CalcolaTotaliResult totali;
            try {
                totali = a->CalcolaTotali();
            } catch (const Exception&) {
                continue;
            }
            // A purchase without a valid total gets no row at all, as no amount could be put in
            // its debit column. Its payments are still listed below.
            if (!totali.RisultatoOK) continue;
            list->Add(CreaRigaAcquisto(a_booking, a, isFirst, totali.Grandtotal));
        }
    }
    if (const TPrenotazione_Pagamento_Elenco* pagamenti = a_booking->PagamentiList_SeEsiste();
        pagamenti && pagamenti->Count() > 0) {
        for (const TPrenotazione_Pagamento* p :
             pagamenti->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale)) {
            if (!p) continue;
            // The date may be changed below, so the work is done on a copy and the booking's own
            // payment keeps its real time.
            TPrenotazione_Pagamento copia;
            copia.CopyFrom(p);
            const int32_t n = TrovaAcquistoDelPagamento(a_booking, &copia);
            if (n > 0 && a_booking->POS_Acquisti()) {
                if (const TPOS_Acquisto* a = a_booking->POS_Acquisti()->Find_ByNumeroProgressivo(n))
                    copia.DataOraOperazione = a->DataDiCreazione + DateTimeCore::kOneMillisecond;
            }
            list->Add(CreaRigaPagamento(a_booking, &copia));
        }
    }
    return list;
}

std::unique_ptr<TContoCorrente_Model_Row> TContoCorrente_Model_Factory::CreaRigaAcquisto(const TPrenotazione* a_booking,
                                                                                         const TPOS_Acquisto* a_purchase,
                                                                                         bool a_first, Currency a_amount) {
    auto r = TContoCorrente_Model_List::CreateModel();
    r->FSourceRef_PurchaseId = QString::number(a_purchase->NumeroProgressivo);
    r->FRowKind = TContoCorrente_Model_RowKind_Enum::rs_Debit;
    r->FOperationDateTimeUTC = a_purchase->DataDiCreazione;
    r->FDare = a_amount;
    r->FAvere = Currency();
    r->FDescription = Format(u"Acquisto num. %d"_s, {a_purchase->NumeroProgressivo});
    // Both tests can hold for different rows: if purchase 2 comes first by position and purchase 1
    // second, both descriptions carry the booking code.
    if (a_first || a_purchase->NumeroProgressivo == 1)
        r->FDescription += Format(u", per prenotazione %s"_s, {a_booking->Codice});
    return r;
}

std::unique_ptr<TContoCorrente_Model_Row> TContoCorrente_Model_Factory::CreaRigaPagamento(
    const TPrenotazione*, const TPrenotazione_Pagamento* a_payment) {
    auto r = TContoCorrente_Model_List::CreateModel();
    r->FSourceRef_PaymentId = a_payment->Id;
    r->FSourceRef_PaymentNum = a_payment->PosizioneOrdinale;
    // Zero counts as a payment. The sign is kept in the credit column: an amount of -20 gives kind
    // rs_Credit with FAvere -20 and FDare zero, so nothing moves to the debit side.
    r->FRowKind = a_payment->Importo >= Currency() ? TContoCorrente_Model_RowKind_Enum::rs_Payment
                                                   : TContoCorrente_Model_RowKind_Enum::rs_Credit;
    r->FDare = Currency();
    r->FAvere = a_payment->Importo;
    r->FOperationDateTimeUTC = a_payment->DataOraOperazione;
    r->FDescription = a_payment->Descrizione;
    return r;
}

// Gives the number of the purchase a payment belongs to. A positive number stored in the payment
// wins and is not checked here, so the caller must look the purchase up. Without one, a
// description containing "Per prenotazione", in exactly this case, points to purchase 1 if that
// exists. Otherwise the stored zero or negative number comes back, meaning no purchase.
int32_t TContoCorrente_Model_Factory::TrovaAcquistoDelPagamento(const TPrenotazione* a_booking,
                                                               const TPrenotazione_Pagamento* a_payment) {
    const int32_t n = a_payment->Sorgente_POSAcquisto_NumeroProgressivo;
    if (n > 0) return n;
    if (a_payment->Descrizione.contains(u"Per prenotazione"_s, Qt::CaseSensitive) && a_booking->POS_Acquisti() &&
        a_booking->POS_Acquisti()->Find_ByNumeroProgressivo(1))
        return 1;
    return n;
}

// ---- writer

TContoCorrente_Model_JSONWriter::TContoCorrente_Model_JSONWriter() { ImpostaTutteLeOpzioniDiRisparmio(); }

TContoCorrente_Model_JSONWriter& TContoCorrente_Model_JSONWriter::GetInstance() {
    // Created at the first call and shared by all later ones; the language makes sure this happens
    // once even if threads arrive together.
    static TContoCorrente_Model_JSONWriter instance;
    return instance;
}

// These keys are the ones Read_Utente_InModel looks for, so a key renamed here must be renamed
// there too, and texts already saved would still hold the old one.
void TContoCorrente_Model_JSONWriter::Write_Utente(TJSONObject* a_jo, const TContoCorrente_Model_Row* a_row) const {
    if (!a_jo || !a_row) return;
    AddString(a_jo, u"id"_s, a_row->FId);
    AddInteger(a_jo, u"pos"_s, a_row->FOrdinalPosition);
    AddDateTime(a_jo, u"dtCreate"_s, a_row->FDataOraCreazioneUTC);
    AddDateTime(a_jo, u"dtModify"_s, a_row->FDataOraUltimaModificaUTC);
    // Stored as a number, so changing the values of the kinds would change the meaning of rows
    // already saved.
    AddInteger(a_jo, u"opKind"_s, int32_t(a_row->FRowKind));
    AddDateTime(a_jo, u"opDT"_s, a_row->FOperationDateTimeUTC);
    AddString(a_jo, u"descr"_s, a_row->FDescription);
    AddCurrency(a_jo, u"valueD"_s, a_row->FDare);
    AddCurrency(a_jo, u"valueA"_s, a_row->FAvere);
    AddString(a_jo, u"group"_s, a_row->FCategoryDisplayText);
    AddUnsignedAsText(a_jo, u"color"_s, a_row->FColor);
    AddString(a_jo, u"imageName"_s, a_row->FImageName);
    AddString(a_jo, u"refPurchaseId"_s, a_row->FSourceRef_PurchaseId);
    AddString(a_jo, u"refPaymentId"_s, a_row->FSourceRef_PaymentId);
    AddInteger(a_jo, u"refPaymentNum"_s, a_row->FSourceRef_PaymentNum);
}

void TContoCorrente_Model_JSONWriter::Write_UtentiArray(TJSONObject* a_jo, const QString& a_name,
                                                        const TContoCorrente_Model_List* a_list) const {
    // A null list adds no pair, while an empty list adds an empty array.
    if (!a_jo || !a_list) return;
    auto ja = std::make_unique<TJSONArray>();
    for (const TContoCorrente_Model_Row* r : a_list->SelectAll_ForJSONWriter()) {
        if (!r) continue;
        auto jo = std::make_unique<TJSONObject>();
        Write_Utente(jo.get(), r);
        ja->Add(std::move(jo));
    }
    // The finished array passes to a_jo, which owns it from here on.
    a_jo->AddPair(a_name, std::move(ja));
}

void TContoCorrente_Model_JSONWriter::Write_Utenti(TJSONObject* a_jo, const TContoCorrente_Model_List* a_list) const {
    // Read_Utenti_InModel looks for the rows under this same name.
    Write_UtentiArray(a_jo, u"categories"_s, a_list);
}

std::unique_ptr<TJSONObject> TContoCorrente_Model_JSONWriter::ToJSONObject(const TContoCorrente_Model_List* a_list) const {
    auto jo = std::make_unique<TJSONObject>();
    Write_Utenti(jo.get(), a_list);
    return jo;
}

bool TContoCorrente_Model_JSONWriter::ToJSON(const TContoCorrente_Model_List* a_list, QString& a_text) const {
    // Nothing is caught here, so a failure reaches the caller as an exception and not as false;
    // WriteToFile below does turn exceptions into false.
    a_text = ToJSONObject(a_list)->ToJSON();
    return true;
}

bool TContoCorrente_Model_JSONWriter::WriteToFile(const QString& a_path, const TContoCorrente_Model_List* a_list) {
    try {
        const auto jo = ToJSONObject(a_list);
        return WriteToFileAsUTF8(a_path, jo.get());
    } catch (const std::exception&) {
        return false;
    }
}

// ---- reader

TContoCorrente_Model_JSONReader& TContoCorrente_Model_JSONReader::GetInstance() {
    static TContoCorrente_Model_JSONReader instance;
    return instance;
}

// Fills an existing row from one JSON object. The id and position are taken as stored: no key is
// created and nothing is renumbered.
void TContoCorrente_Model_JSONReader::Read_Utente_InModel(const TJSONObject* a_jo, TContoCorrente_Model_Row* a_row) const {
    if (!a_jo || !a_row) return;
    a_row->FId = ReadString(a_jo, u"id"_s);
    a_row->FOrdinalPosition = int32_t(ReadInt64(a_jo, u"pos"_s));
    a_row->FDataOraCreazioneUTC = ReadDateTime(a_jo, u"dtCreate"_s, true);
    a_row->FDataOraUltimaModificaUTC = ReadDateTime(a_jo, u"dtModify"_s, true);
    a_row->FRowKind = TContoCorrente_Model_RowKind_Enum(uint8_t(ReadInt64(a_jo, u"opKind"_s)));
    a_row->FOperationDateTimeUTC = ReadDateTime(a_jo, u"opDT"_s, true);
    a_row->FDescription = ReadString(a_jo, u"descr"_s);
    a_row->FDare = ReadCurrency(a_jo, u"valueD"_s);
    a_row->FAvere = ReadCurrency(a_jo, u"valueA"_s);
    a_row->FCategoryDisplayText = ReadString(a_jo, u"group"_s);
    a_row->FColor = uint32_t(ReadUInt64(a_jo, u"color"_s));
    a_row->FImageName = ReadString(a_jo, u"imageName"_s);
    a_row->FSourceRef_PurchaseId = ReadString(a_jo, u"refPurchaseId"_s);
    a_row->FSourceRef_PaymentId = ReadString(a_jo, u"refPaymentId"_s);
    a_row->FSourceRef_PaymentNum = int32_t(ReadInt64(a_jo, u"refPaymentNum"_s));
}

// Adds to what the list already holds, in array order; emptying it first is up to the caller, as
// Read_Utenti_InModel does. Elements that are not objects are skipped, and a null array adds
// nothing.
void TContoCorrente_Model_JSONReader::Read_UtenteArray_InModel(const TJSONArray* a_ja,
                                                               TContoCorrente_Model_List* a_list) const {
    if (!a_ja || !a_list) return;
    for (const TJSONValue* v : *a_ja) {
        const TJSONObject* jo = v ? v->AsObject() : nullptr;
        if (!jo) continue;
        auto r = std::make_unique<TContoCorrente_Model_Row>();
        Read_Utente_InModel(jo, r.get());
        a_list->Add(std::move(r));
    }
}

void TContoCorrente_Model_JSONReader::Read_Utenti_InModel(const TJSONObject* a_jo, TContoCorrente_Model_List* a_list) const {
    if (!a_list) return;
    // Done before a_jo is tested, so a null object leaves an empty list and not the former rows.
    a_list->Clear();
    if (a_jo) Read_UtenteArray_InModel(GetArray(a_jo, u"categories"_s), a_list);
}

std::unique_ptr<TContoCorrente_Model_List> TContoCorrente_Model_JSONReader::Read_Utenti_CreateModel(
    const TJSONObject* a_jo) const {
    try {
        auto list = std::make_unique<TContoCorrente_Model_List>();
        Read_Utenti_InModel(a_jo, list.get());
        return list;
    } catch (const std::exception&) {
        // Null stands for a failed read only; a null a_jo gives an empty list.
        return nullptr;
    }
}

std::unique_ptr<TContoCorrente_Model_List> TContoCorrente_Model_JSONReader::String_to_Obj(const QString& a_text) const {
    const auto jo = TJSONObject::ParseJSONObject(a_text);
    // Text that yields no object gives null, which keeps it apart from an object that holds no
    // rows.
    if (!jo) return nullptr;
    return Read_Utenti_CreateModel(jo.get());
}

std::unique_ptr<TContoCorrente_Model_List> TContoCorrente_Model_JSONReader::LoadFromFile(const QString& a_path,
                                                                                        QString& a_error) const {
    a_error.clear();
    // An empty path gives null with a_error empty too, so callers must test the returned pointer
    // and not just the error text.
    if (a_path.isEmpty()) return nullptr;
    try {
        const auto jv = FileReadAllBytes_ParseJSONValue(a_path);
        if (!jv || !jv->AsObject()) throw Exception(u"Il file \"%1\" non contiene un elenco di movimenti."_s.arg(a_path));
        // Read_Utenti_CreateModel handles its own exceptions, so a failure in there returns null
        // without a text in a_error.
        return Read_Utenti_CreateModel(jv->AsObject());
    } catch (const std::exception& e) {
        a_error = QString::fromUtf8(e.what());
        return nullptr;
    }
}
