/*
 * Turns the server's JSON replies into rows, and a row into a booking record.
 * TSQLTableJSON::FromJSON parses the text and sends an array to FromExpanded and an object to
 * FromNonExpanded; both build the same list of row objects, which the table then owns.
 * TSQLRecordBooking::FromJSONObject reads such a row through one small reader per kind of field.
 * The two stages answer bad input differently: a malformed table gives null and an unreadable
 * column gives 0 or a text, while a booking member of the wrong kind raises EConvertError.
 */
#include "RESTClient/mORMotClient_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// ---- table

namespace mORMotClient_Unit_detail {

// The first member of that name, else the first whose name matches in any case.
const TJSONValue* MemberAnyCase(const TJSONObject& a_jo, const QString& a_name) {
    if (const TJSONValue* v = a_jo.GetValue(a_name)) return v;
    for (const TJSONPair& pair : a_jo)
        if (pair.Name().compare(a_name, Qt::CaseInsensitive) == 0) return pair.JsonValue();
    return nullptr;
}

// Applied while the rows are built, in both table forms, so that a later read of "ID" finds the
// key whichever name the server used.
QString ColumnName(const QString& a_name) {
    return a_name.compare(u"RowID"_s, Qt::CaseInsensitive) == 0 ? u"ID"_s : a_name;
}

// Shared by the table checks and the field readers. A text is trimmed first, so " 12 " gives 12; a
// Boolean, an object or an array gives false. a_n is meaningful only after true, which is why
// callers set it to 0 beforehand.
bool WholeNumberOf(const TJSONValue* a_value, int64_t& a_n) {
    if (!a_value) return false;
    if (a_value->IsNumber()) return a_value->AsNumber()->TryAsInt64(a_n);
    if (a_value->IsString()) {
        const std::unique_ptr<TJSONNumber> n = TJSONNumber::FromText(a_value->Value().trimmed());
        return n && n->TryAsInt64(a_n);
    }
    return false;
}

// An empty array gives a table with no rows, not null, so a caller can tell an empty result from a
// bad reply.
std::unique_ptr<TSQLTableJSON> FromExpanded(const TJSONArray& a_rows) {
    std::vector<std::unique_ptr<TJSONObject>> rows;
    for (const TJSONValue* item : a_rows) {
        const TJSONObject* jo = item ? item->AsObject() : nullptr;
        // One item that is not an object rejects the whole table; skipping it would shift the
        // indexes of the rows after it.
        if (!jo) return nullptr;
        auto row = std::make_unique<TJSONObject>();
        // The values are cloned because the parsed document they belong to is destroyed when
        // FromJSON returns.
        for (const TJSONPair& pair : *jo) row->AddPair(ColumnName(pair.Name()), pair.JsonValue()->Clone());
        rows.push_back(std::move(row));
    }
    return std::make_unique<TSQLTableJSON>(std::move(rows));
}

std::unique_ptr<TSQLTableJSON> FromNonExpanded(const TJSONObject& a_table) {
    int64_t fieldCount = 0;
    // The lower bound also protects the division and the remainder below from a zero divisor.
    if (!WholeNumberOf(a_table.GetValue(u"fieldCount"_s), fieldCount) || fieldCount < 1) return nullptr;
    const TJSONArray* values = a_table.GetArray(u"values"_s);
    // Compared before the narrowing to int: a fieldCount no larger than the number of values
    // present cannot be cut off by the cast.
    if (!values || values->Count() < fieldCount) return nullptr;
    const int fields = int(fieldCount);
    // The cells after the column names must fill whole rows. With fieldCount 2 and 6 values, 4
    // cells remain and make 2 rows; with 7 values one cell is left over and the table is refused.
    if ((values->Count() - fields) % fields != 0) return nullptr;
    const int rowCount = (values->Count() - fields) / fields;
    if (const TJSONValue* declared = a_table.GetValue(u"rowCount"_s)) {
        int64_t r = 0;
        if (!WholeNumberOf(declared, r) || r != rowCount) return nullptr;
    }
    QStringList names;
    for (int i = 0; i < fields; ++i) {
        const TJSONValue* name = values->Items(i);
        if (!name || !name->IsString()) return nullptr;
        names << ColumnName(name->Value());
    }
    std::vector<std::unique_ptr<TJSONObject>> rows;
    rows.reserve(size_t(rowCount));
    for (int r = 0; r < rowCount; ++r) {
        auto row = std::make_unique<TJSONObject>();
        // The first cells are the column names, hence the offset. With 2 fields, row 1 and column
        // 1 lie at 2 + 1 * 2 + 1 = 5, the last of 6 values.
        for (int f = 0; f < fields; ++f) row->AddPair(names[f], values->Items(fields + r * fields + f)->Clone());
        rows.push_back(std::move(row));
    }
    return std::make_unique<TSQLTableJSON>(std::move(rows));
}

}  // namespace mORMotClient_Unit_detail


std::unique_ptr<TSQLTableJSON> TSQLTableJSON::FromJSON(const QByteArray& a_json) {
    const std::unique_ptr<TJSONValue> value = TJSONValue::ParseJSONValue(a_json);
    if (!value) return nullptr;
    if (const TJSONArray* rows = value->AsArray()) return mORMotClient_Unit_detail::FromExpanded(*rows);
    if (const TJSONObject* table = value->AsObject()) return mORMotClient_Unit_detail::FromNonExpanded(*table);
    return nullptr;
}

TSQLTableJSON::TSQLTableJSON(std::vector<std::unique_ptr<TJSONObject>> a_rows) : FRows(std::move(a_rows)) {}
TSQLTableJSON::~TSQLTableJSON() = default;

// The row stays owned by the table. An index out of range gives null, which both column readers
// below treat like a missing column.
const TJSONObject* TSQLTableJSON::Row(int a_index) const {
    return a_index >= 0 && a_index < RowCount() ? FRows[size_t(a_index)].get() : nullptr;
}

int64_t TSQLTableJSON::FieldAsInt64(int a_row, const QString& a_column) const {
    const TJSONObject* row = Row(a_row);
    int64_t n = 0;
    // The && binds tighter than the ?:, so n is used only when the row exists and the conversion
    // succeeded. A result of 0 does not tell a stored zero from a missing column.
    return row && mORMotClient_Unit_detail::WholeNumberOf(mORMotClient_Unit_detail::MemberAnyCase(*row, a_column), n) ? n : 0;
}

QString TSQLTableJSON::FieldAsText(int a_row, const QString& a_column) const {
    const TJSONObject* row = Row(a_row);
    const TJSONValue* v = row ? mORMotClient_Unit_detail::MemberAnyCase(*row, a_column) : nullptr;
    if (!v || v->IsNull()) return QString();
    // Strings and numbers give their plain value; a Boolean, an object or an array gives its JSON
    // text.
    return v->IsString() || v->IsNumber() ? v->Value() : v->ToJSON();
}

// ---- bookings record

namespace {

// Treats JSON null as missing. The booking readers all go through here, directly or by way of
// another reader, so a null member gives the field's default instead of an error.
const TJSONValue* Member(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = mORMotClient_Unit_detail::MemberAnyCase(a_row, a_name);
    return v && !v->IsNull() ? v : nullptr;
}

// Being noreturn, it lets a reader end with this call and no return value after it.
[[noreturn]] void Refuse(const QString& a_name) {
    throw EConvertError(Format(u"TSQLRecordBooking: field \"%s\" has a value of another kind."_s, {a_name}));
}

int64_t Int64Of(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return 0;
    int64_t n = 0;
    if (mORMotClient_Unit_detail::WholeNumberOf(v, n)) return n;
    Refuse(a_name);
}

int32_t IntOf(const TJSONObject& a_row, const QString& a_name) {
    const int64_t n = Int64Of(a_row, a_name);
    // A number outside 32 bits is refused rather than wrapped: 2147483648 raises instead of
    // becoming -2147483648.
    if (n < INT32_MIN || n > INT32_MAX) Refuse(a_name);
    return int32_t(n);
}

QString TextOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return QString();
    // Only a JSON string is a text here; a code sent as the number 12 is refused, not converted.
    if (v->IsString()) return v->Value();
    Refuse(a_name);
}

bool BoolOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return false;
    if (v->IsBoolean()) return v->IsTrue();
    if (v->IsString()) {
        const QString t = v->Value().trimmed();
        if (t.compare(u"true"_s, Qt::CaseInsensitive) == 0) return true;
        if (t.compare(u"false"_s, Qt::CaseInsensitive) == 0) return false;
    }
    int64_t n = 0;
    // Reached by numbers and by texts other than true and false, so 1 and "1" give true, "0" gives
    // false, and any other non-zero whole number counts as true.
    if (mORMotClient_Unit_detail::WholeNumberOf(v, n)) return n != 0;
    Refuse(a_name);
}

Currency CurrencyOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return Currency();
    Currency c;
    if (v->IsNumber() && v->AsNumber()->TryAsCurrency(c)) return c;
    if (v->IsString()) {
        const std::unique_ptr<TJSONNumber> n = TJSONNumber::FromText(v->Value().trimmed());
        if (n && n->TryAsCurrency(c)) return c;
    }
    // An amount that cannot be converted raises, so it is never taken for a zero amount.
    Refuse(a_name);
}

// A variant: invalid for null or missing, the text of a string, the JSON text of anything else.
QVariant VariantOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return QVariant();
    return QVariant(v->IsString() ? v->Value() : v->ToJSON());
}

// TDateTime travels as ISO 8601 text (or a day number).
TDateTime DateTimeOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return 0;
    if (v->IsNumber()) return v->AsNumber()->AsDouble();
    if (v->IsString()) {
        // Blank text means no date and gives 0, like a missing member; it must not reach the ISO
        // parser, whose failure raises.
        if (v->Value().trimmed().isEmpty()) return 0;
        TDateTime value = 0;
        if (DateTimeCore::TryISO8601ToDate(v->Value(), value, true)) return value;
    }
    Refuse(a_name);
}

QByteArray BlobOf(const TJSONObject& a_row, const QString& a_name) {
    QString text = TextOf(a_row, a_name);
    // A leading U+FFF0 is dropped if present. It does not exist in Latin-1, so left in place it
    // would make the strict decoding below fail.
    if (text.startsWith(QChar(0xFFF0))) text.remove(0, 1);
    // With this option a stray character refuses the field; Qt's default would skip it and return
    // altered bytes. An empty text decodes to an empty blob.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) Refuse(a_name);
    return decoded.decoded;
}

}  // namespace

// Gives a complete record or raises: when a reader refuses a member, the half-filled record is
// freed with its unique_ptr.
std::unique_ptr<TSQLRecordBooking> TSQLRecordBooking::FromJSONObject(const TJSONObject& a_row) {
    auto r = std::make_unique<TSQLRecordBooking>();
    r->ID = Int64Of(a_row, u"ID"_s);
    // Needed for rows that did not pass through TSQLTableJSON, which has already renamed the
    // column.
    if (r->ID == 0) r->ID = Int64Of(a_row, u"RowID"_s);
    r->CreateTime = Int64Of(a_row, u"CreateTime"_s);
    r->ModTime = Int64Of(a_row, u"ModTime"_s);
    r->DeletedTime = VariantOf(a_row, u"DeletedTime"_s);
    r->UID = TextOf(a_row, u"UID"_s);
    r->Codice = TextOf(a_row, u"Codice"_s);
    r->Stato = IntOf(a_row, u"Stato"_s);
    r->RecGruppoUID = TextOf(a_row, u"RecGruppoUID"_s);
    r->RecGruppoNum = IntOf(a_row, u"RecGruppoNum"_s);
    r->OspiteTipo = TOspiteTipo(IntOf(a_row, u"OspiteTipo"_s));
    r->OspiteNome = TextOf(a_row, u"OspiteNome"_s);
    r->OspiteTel = TextOf(a_row, u"OspiteTel"_s);
    r->OspiteEMail = TextOf(a_row, u"OspiteEMail"_s);
    r->OspiteIndirizzo = TextOf(a_row, u"OspiteIndirizzo"_s);
    r->NumAdulti = IntOf(a_row, u"NumAdulti"_s);
    r->NumMinori = IntOf(a_row, u"NumMinori"_s);
    r->NumBambini = IntOf(a_row, u"NumBambini"_s);
    r->TotaleGG = IntOf(a_row, u"TotaleGG"_s);
    r->TotaleNotti = IntOf(a_row, u"TotaleNotti"_s);
    r->TotalePosti = IntOf(a_row, u"TotalePosti"_s);
    r->ResourceItem = Int64Of(a_row, u"ResourceItem"_s);
    r->DateTimeStart = Int64Of(a_row, u"DateTimeStart"_s);
    r->DateTimeEnd = Int64Of(a_row, u"DateTimeEnd"_s);
    r->Description = VariantOf(a_row, u"Description"_s);
    r->CheckIn = BoolOf(a_row, u"CheckIn"_s);
    r->CheckInDT = Int64Of(a_row, u"CheckInDT"_s);
    r->CheckOut = BoolOf(a_row, u"CheckOut"_s);
    r->CheckOutDT = Int64Of(a_row, u"CheckOutDT"_s);
    r->ModalitaDiPagamentoDescrizione = TextOf(a_row, u"ModalitaDiPagamentoDescrizione"_s);
    r->TotaleAcquisti = CurrencyOf(a_row, u"TotaleAcquisti"_s);
    r->TotalePagato = CurrencyOf(a_row, u"TotalePagato"_s);
    r->TotaleDaPagare = CurrencyOf(a_row, u"TotaleDaPagare"_s);
    r->Pagato = BoolOf(a_row, u"Pagato"_s);
    // The one field held as a TDateTime, so it alone goes through DateTimeOf; times such as
    // CreateTime and CheckInDT stay packed integers.
    r->PagatoDT = DateTimeOf(a_row, u"PagatoDT"_s);
    r->PagatoDescrizione = TextOf(a_row, u"PagatoDescrizione"_s);
    r->Data = BlobOf(a_row, u"Data"_s);
    r->DataJson = VariantOf(a_row, u"DataJson"_s);
    r->Data2Json = VariantOf(a_row, u"Data2Json"_s);
    return r;
}
