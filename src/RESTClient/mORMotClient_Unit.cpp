#include "mORMotClient_Unit.h"

#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

// ---- table

std::unique_ptr<TSQLTableJSON> TSQLTableJSON::FromJSON(const QByteArray& a_json) {
    const std::unique_ptr<TJSONValue> value = TJSONValue::ParseJSONValue(a_json);
    if (!value || !value->IsArray()) return nullptr;
    std::vector<std::unique_ptr<TJSONObject>> rows;
    for (const TJSONValue* item : *value->AsArray())
        if (const TJSONObject* jo = item ? item->AsObject() : nullptr) rows.push_back(jo->CloneObject());
    return std::make_unique<TSQLTableJSON>(std::move(rows));
}

TSQLTableJSON::TSQLTableJSON(std::vector<std::unique_ptr<TJSONObject>> a_rows) : FRows(std::move(a_rows)) {}
TSQLTableJSON::~TSQLTableJSON() = default;

const TJSONObject* TSQLTableJSON::Row(int a_index) const {
    return a_index >= 0 && a_index < RowCount() ? FRows[size_t(a_index)].get() : nullptr;
}

int64_t TSQLTableJSON::FieldAsInt64(int a_row, const QString& a_column) const {
    const TJSONObject* row = Row(a_row);
    const TJSONValue* v = row ? row->GetValue(a_column) : nullptr;
    int64_t n = 0;
    if (v && v->IsNumber() && v->AsNumber()->TryAsInt64(n)) return n;
    if (v && v->IsString()) return v->Value().trimmed().toLongLong();
    return 0;
}

QString TSQLTableJSON::FieldAsText(int a_row, const QString& a_column) const {
    const TJSONObject* row = Row(a_row);
    const TJSONValue* v = row ? row->GetValue(a_column) : nullptr;
    if (!v || v->IsNull()) return QString();
    return v->IsString() || v->IsNumber() ? v->Value() : v->ToJSON();
}

// ---- bookings record

namespace {

const TJSONValue* Member(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = a_row.GetValue(a_name);
    return v && !v->IsNull() ? v : nullptr;
}

[[noreturn]] void Refuse(const QString& a_name) {
    throw EConvertError(Format(u"TSQLRecordBooking: field \"%s\" has a value of another kind."_s, {a_name}));
}

int64_t Int64Of(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return 0;
    int64_t n = 0;
    if (v->IsNumber() && v->AsNumber()->TryAsInt64(n)) return n;
    Refuse(a_name);
}

int32_t IntOf(const TJSONObject& a_row, const QString& a_name) {
    const int64_t n = Int64Of(a_row, a_name);
    if (n < INT32_MIN || n > INT32_MAX) Refuse(a_name);
    return int32_t(n);
}

QString TextOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return QString();
    if (v->IsString()) return v->Value();
    Refuse(a_name);
}

bool BoolOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return false;
    if (v->IsBoolean()) return v->IsTrue();
    int64_t n = 0;
    if (v->IsNumber() && v->AsNumber()->TryAsInt64(n)) return n != 0;
    Refuse(a_name);
}

Currency CurrencyOf(const TJSONObject& a_row, const QString& a_name) {
    const TJSONValue* v = Member(a_row, a_name);
    if (!v) return Currency();
    Currency c;
    if (v->IsNumber() && v->AsNumber()->TryAsCurrency(c)) return c;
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
        if (v->Value().trimmed().isEmpty()) return 0;
        TDateTime value = 0;
        if (DateTimeCore::TryISO8601ToDate(v->Value(), value, true)) return value;
    }
    Refuse(a_name);
}

QByteArray BlobOf(const TJSONObject& a_row, const QString& a_name) {
    QString text = TextOf(a_row, a_name);
    if (text.startsWith(QChar(0xFFF0))) text.remove(0, 1);
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) Refuse(a_name);
    return decoded.decoded;
}

}  // namespace

std::unique_ptr<TSQLRecordBooking> TSQLRecordBooking::FromJSONObject(const TJSONObject& a_row) {
    auto r = std::make_unique<TSQLRecordBooking>();
    r->ID = Int64Of(a_row, u"ID"_s);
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
    r->PagatoDT = DateTimeOf(a_row, u"PagatoDT"_s);
    r->PagatoDescrizione = TextOf(a_row, u"PagatoDescrizione"_s);
    r->Data = BlobOf(a_row, u"Data"_s);
    r->DataJson = VariantOf(a_row, u"DataJson"_s);
    r->Data2Json = VariantOf(a_row, u"Data2Json"_s);
    return r;
}
