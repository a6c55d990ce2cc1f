#include "Modelli/Prenotazione/CustomerAddress_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"

using namespace Qt::StringLiterals;

namespace CustomerAddress_Unit_detail {
int32_t ReadInt(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    int32_t n = 0;
    if (v && v->IsNumber() && v->AsNumber()->TryAsInt(n)) return n;
    return 0;
}
QString ReadText(const TJSONObject* a_jo, const QString& a_name) {
    const TJSONValue* v = a_jo->GetValue(a_name);
    return v && v->IsString() ? v->AsString()->Text() : QString();
}
void AddText(TJSONObject* a_jo, const QString& a_name, const QString& a_text) {
    if (!a_text.isEmpty()) a_jo->AddPair(a_name, a_text);
}
}  // namespace CustomerAddress_Unit_detail


QString TCustomerAddressKindHelper::ToDisplayText(TCustomerAddressKind a_kind) {
    switch (a_kind) {
        case TCustomerAddressKind::cak_NotSpecified: return u"Non specificato"_s;
        case TCustomerAddressKind::cak_Casa: return u"Casa"_s;
        case TCustomerAddressKind::cak_Lavoro: return u"Lavoro"_s;
        case TCustomerAddressKind::cak_DocimilioTemporaneoLocale: return u"Domicilio locale"_s;
        case TCustomerAddressKind::cak_Altro: return u"Altro"_s;
        case TCustomerAddressKind::cak_EtichettaPersonalizzata: return u"Etichetta personalizzata"_s;
    }
    throw Exception(u"Error Message"_s);
}

std::unique_ptr<TCustomerAddress> TCustomerAddress::DeepClone() const {
    auto r = std::make_unique<TCustomerAddress>();
    r->DeepCopy(this);
    return r;
}

void TCustomerAddress::DeepCopy(const TCustomerAddress* ASource) {
    if (ASource && ASource != this) *this = *ASource;
}

TCustomerAddressList::TCustomerAddressList() = default;
TCustomerAddressList::~TCustomerAddressList() = default;

void TCustomerAddressList::Clear() { FItems.clear(); }

std::unique_ptr<TCustomerAddressList> TCustomerAddressList::DeepClone() const {
    auto r = std::make_unique<TCustomerAddressList>();
    r->DeepCopy(this);
    return r;
}

void TCustomerAddressList::DeepCopy(const TCustomerAddressList* ASource) {
    if (ASource == this) return;
    Clear();
    if (!ASource) return;
    for (const auto& a : ASource->FItems) FItems.push_back(a->DeepClone());
}

int32_t TCustomerAddressList::GetMaxId() const {
    int32_t m = 0;
    for (const auto& a : FItems) m = std::max(m, a->Id);
    return m;
}

void TCustomerAddressList::AddCheck(std::unique_ptr<TCustomerAddress> AItem) {
    if (!AItem) return;
    if (AItem->Id < 1) AItem->Id = GetMaxId() + 1;
    FItems.push_back(std::move(AItem));
}

void TCustomerAddressList::AddFast(std::unique_ptr<TCustomerAddress> AItem) {
    if (AItem) FItems.push_back(std::move(AItem));
}

QList<TCustomerAddress*> TCustomerAddressList::ToArray(TCustomerAddressList_OrderBy) const {
    QList<TCustomerAddress*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& a : FItems) out.append(a.get());
    return out;
}

void TCustomerAddress_JSON::WriteItemIn(const TCustomerAddress* ASource, TJSONObject* AJO) {
    if (!ASource || !AJO) return;
    AJO->AddPair(u"id"_s, ASource->Id);
    AJO->AddPair(u"addressKind"_s, int32_t(ASource->AddressKind));
    CustomerAddress_Unit_detail::AddText(AJO, u"addressLabel"_s, ASource->AddressLabel);
    CustomerAddress_Unit_detail::AddText(AJO, u"floor"_s, ASource->ScalaPianoInterno);
    CustomerAddress_Unit_detail::AddText(AJO, u"streetAndNumber"_s, ASource->Via);
    CustomerAddress_Unit_detail::AddText(AJO, u"postalcode"_s, ASource->CAP);
    CustomerAddress_Unit_detail::AddText(AJO, u"city"_s, ASource->Citta);
    CustomerAddress_Unit_detail::AddText(AJO, u"province"_s, ASource->Provincia);
    CustomerAddress_Unit_detail::AddText(AJO, u"country"_s, ASource->Paese);
}

void TCustomerAddress_JSON::ReadItemIn(const TJSONObject* AJO, TCustomerAddress* ADest) {
    if (!AJO || !ADest) return;
    ADest->Id = CustomerAddress_Unit_detail::ReadInt(AJO, u"id"_s);
    ADest->AddressKind = TCustomerAddressKind(uint8_t(CustomerAddress_Unit_detail::ReadInt(AJO, u"addressKind"_s)));
    ADest->AddressLabel = CustomerAddress_Unit_detail::ReadText(AJO, u"addressLabel"_s);
    ADest->ScalaPianoInterno = CustomerAddress_Unit_detail::ReadText(AJO, u"floor"_s);
    ADest->Via = CustomerAddress_Unit_detail::ReadText(AJO, u"streetAndNumber"_s);
    ADest->CAP = CustomerAddress_Unit_detail::ReadText(AJO, u"postalcode"_s);
    ADest->Citta = CustomerAddress_Unit_detail::ReadText(AJO, u"city"_s);
    ADest->Provincia = CustomerAddress_Unit_detail::ReadText(AJO, u"province"_s);
    ADest->Paese = CustomerAddress_Unit_detail::ReadText(AJO, u"country"_s);
}

void TCustomerAddress_JSON::WriteListIn(const TCustomerAddressList* ASource, TJSONObject* AJO) {
    if (!ASource || !AJO || ASource->Count() == 0) return;
    auto ja = std::make_unique<TJSONArray>();
    for (const TCustomerAddress* a : ASource->ToArray(TCustomerAddressList_OrderBy::caob_None)) {
        auto jo = std::make_unique<TJSONObject>();
        WriteItemIn(a, jo.get());
        ja->Add(std::move(jo));
    }
    AJO->AddPair(u"addresses"_s, std::move(ja));
}

void TCustomerAddress_JSON::ReadListIn(const TJSONObject* AJO, TCustomerAddressList* ADest) {
    if (!AJO || !ADest) return;
    ADest->Clear();
    const TJSONArray* ja = AJO->GetArray(u"addresses"_s);
    if (!ja) return;
    for (const TJSONValue* v : *ja) {
        if (!v || v->IsNull()) continue;
        const TJSONObject* jo = v->AsObject();
        if (!jo) throw Exception(u"Invalid class typecast"_s);
        auto a = std::make_unique<TCustomerAddress>();
        ReadItemIn(jo, a.get());
        ADest->AddFast(std::move(a));
    }
}
