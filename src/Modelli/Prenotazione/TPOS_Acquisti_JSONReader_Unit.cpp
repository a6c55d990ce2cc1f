/*
 * Rebuilds the purchases of a booking from JSON: each purchase with its discount, agreement,
 * payment and item rows. String_to_Model parses a text and passes the object to ReadArray, which
 * has ReadIn fill one purchase at a time; ReadIn in turn calls the readers of discount, payment
 * and items. The methods keep no state between calls, so everything read ends up in the model
 * passed in or returned. Elements of the wrong kind and payment modes out of range raise
 * exceptions, which only String_to_Model turns into a null result.
 */
#include "Modelli/Prenotazione/TPOS_Acquisti_JSONReader_Unit.h"

#include <vector>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TBookingJsonValues_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace {

using V = TBookingJsonValues;

// Throws instead of returning null, so one element that is not an object stops the whole reading
// rather than being skipped. The pointer returned still belongs to the JSON tree.
const TJSONObject* RequireObject(const TJSONValue* a_value, const QString& a_name) {
    const TJSONObject* jo = a_value->AsObject();
    if (!jo) throw EConvertError(Format(u"An element of \"%s\" is %s"_s, {a_name, a_value->ClassName()}));
    return jo;
}

}  // namespace

TPOS_Acquisti_JSONReader::TPOS_Acquisti_JSONReader() = default;
TPOS_Acquisti_JSONReader::~TPOS_Acquisti_JSONReader() = default;

// The instance lives until the program ends and belongs to no caller: never delete the pointer.
TPOS_Acquisti_JSONReader* TPOS_Acquisti_JSONReader::GetInstance() {
    static TPOS_Acquisti_JSONReader instance;  // thread-safe first creation
    return &instance;
}

// Returns -1 when there is no model or no array to read, 0 for an empty array, otherwise the
// number of purchases added. The model is not cleared first, so a second call adds to what it
// holds.
int TPOS_Acquisti_JSONReader::ReadArray(const TJSONObject* a_jo, TPOS_Acquisti* a_model) const {
    const TJSONArray* ja = a_model ? V::ReadArray(a_jo, u"acquisti"_s) : nullptr;
    if (!ja) return -1;
    // Every purchase is read before the first is added: a failure adds none.
    std::vector<std::unique_ptr<TPOS_Acquisto>> read;
    for (const TJSONValue* el : *ja) {
        auto a = std::make_unique<TPOS_Acquisto>();
        ReadIn(RequireObject(el, u"acquisti"_s), a.get());
        read.push_back(std::move(a));
    }
    for (auto& a : read) (void)a_model->Add(std::move(a));
    return int(read.size());
}

// Serves both purchases and item rows, which use the same discount keys. The mode decides: when it
// is stNonUsato the target is cleared and the other keys are ignored.
void TPOS_Acquisti_JSONReader::Read_Sconto(const TJSONObject* a_jo, TSconto_Descrizione_Rec& a_sconto) {
    const auto modo = V::ReadEnum<TScontoTipo_Enum>(a_jo, u"sm"_s);
    if (modo == TScontoTipo_Enum::stNonUsato) {
        a_sconto.Clear();
        return;
    }
    // Filled apart and copied at the end, so an exception on the way leaves a_sconto as it was.
    TSconto_Descrizione_Rec s;
    s.Clear();
    s.Modo = modo;
    // Reason and description share the key: the first number and the first string.
    bool causale = false;
    bool descrizione = false;
    // The pairs are walked because a lookup by name could not tell the two uses of the key apart.
    // With "sc": 3, "sc": "Promo", "sc": 5 in that order, Causale is 3, Descrizione is "Promo" and
    // the 5 is ignored.
    for (const TJSONPair& p : *a_jo) {
        if (p.Name() != u"sc"_s) continue;
        const TJSONValue* pv = p.JsonValue();
        if (!causale && pv->IsNumber()) {
            s.Causale = int32_t(V::DecimalIntegerOf(pv->Value()));
            causale = true;
        } else if (!descrizione && pv->IsString()) {
            s.Descrizione = pv->Value();
            descrizione = true;
        }
    }
    s.Sconto = V::ReadCurrency(a_jo, u"sv"_s);
    s.ScontoFx = V::ReadText(a_jo, u"sf"_s);
    a_sconto.DeepCopyFrom(s);
}

// The result of the payment reading is dropped on purpose: a purchase without payment details is
// still read, with its items.
void TPOS_Acquisti_JSONReader::ReadIn(const TJSONObject* a_jo, TPOS_Acquisto* a_model) const {
    if (!a_jo || !a_model) return;
    a_model->DataDiCreazione = V::ReadDateTime(a_jo, u"dtc"_s);
    a_model->NumeroProgressivo = V::ReadInteger(a_jo, u"np"_s);
    Read_Sconto(a_jo, a_model->ScontoDescrizione);
    a_model->ConvenzioneId = V::ReadText(a_jo, u"convId"_s);
    a_model->ConvenzioneNome = V::ReadText(a_jo, u"convName"_s);
    a_model->ConvenzionePerc = V::ReadCurrency(a_jo, u"convPerc"_s);
    (void)Read_PagamentoInfo(a_jo, a_model);
    Read_Acquisto_Items(a_jo, a_model);
}

// Rows are added as they are read, so a bad element throws with the earlier rows already in
// a_model. Under ReadArray this does no harm, as the purchase is not yet in the list and is
// discarded.
void TPOS_Acquisti_JSONReader::Read_Acquisto_Items(const TJSONObject* a_jo, TPOS_Acquisto* a_model) const {
    const TJSONArray* ja = a_model ? V::ReadArray(a_jo, u"items"_s) : nullptr;
    if (!ja) return;
    for (const TJSONValue* el : *ja)
        a_model->Add(Read_Acquisto_Item(RequireObject(el, u"items"_s)));
}

std::unique_ptr<TAcquisti_RowModel> TPOS_Acquisti_JSONReader::Read_Acquisto_Item(const TJSONObject* a_jo) const {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelId = V::ReadText(a_jo, u"mi"_s);
    r->ModelType = V::ReadInteger(a_jo, u"mt"_s);
    r->IsDeleted = V::ReadBoolean(a_jo, u"id"_s);
    r->Nome = V::ReadText(a_jo, u"n"_s);
    r->Codice = V::ReadText(a_jo, u"c"_s);
    r->Descrizione = V::ReadText(a_jo, u"d"_s);
    r->PrezzoManuale = V::ReadBoolean(a_jo, u"pm"_s);
    r->PrioritaPrezzoTotale = V::ReadBoolean(a_jo, u"ppt"_s);
    r->PrezzoTotale = V::ReadCurrency(a_jo, u"prt"_s);
    r->PrezzoUnitario = V::ReadCurrency(a_jo, u"pu"_s);
    r->PrezzoUnitario_UdM_Tempo = V::ReadEnum<TPrezzoUdM_Enum>(a_jo, u"pt"_s);
    r->Qta = V::ReadInteger(a_jo, u"qt"_s);
    r->IsStagionale = V::ReadBoolean(a_jo, u"ist"_s);
    r->DataDa = V::ReadDateTime(a_jo, u"ds"_s);
    r->TempoAcquistato.Imposta(V::ReadEnum<TQtaTempo_UdM_Enum>(a_jo, u"tau"_s), V::ReadInteger(a_jo, u"tag"_s),
                               V::ReadInteger(a_jo, u"tao"_s));
    Read_Sconto(a_jo, r->ScontoDescrizione);
    r->CellaId = V::ReadText(a_jo, u"cid"_s);
    // The purchase object also has an "np" key, for its own number; this one is looked up in the
    // row's object.
    r->NumeroProgressivoDiInserimento = V::ReadInteger(a_jo, u"np"_s);
    r->Parent_NumeroProgressivoDiInserimento = V::ReadInteger(a_jo, u"pnp"_s);
    r->DateDigitateDallUtente = V::ReadBoolean(a_jo, u"ddu"_s);
    r->EsclusoDaConvenzione = V::ReadBoolean(a_jo, u"edc"_s);
    r->PSS_NumeroProgressivo = V::ReadInteger(a_jo, u"pssn"_s);
    return r;
}

// False means that there was nowhere to put the payment, no "pi" object, or no details object for
// the mode. In the last case PaymentMode is already set, while the details keep their earlier
// values.
bool TPOS_Acquisti_JSONReader::Read_PagamentoInfo(const TJSONObject* a_jo, TPOS_Acquisto* a_model) const {
    if (!a_model || !a_model->PagamentoInfo()) return false;
    const TJSONObject* pi = V::ReadObject(a_jo, u"pi"_s);
    if (!pi) return false;
    using M = TPOS_Acquisto_PagamentoModo_Enum;
    const int32_t m = V::ReadInteger(pi, u"m"_s);
    // Checked before the cast and before info is touched: 0 to 7 pass, while -1 or 8 throws and
    // leaves the payment unchanged.
    if (m < 0 || m > 7) throw Exception(ErrorMessageText());
    const M mode = M(m);
    TPOS_Acquisto_Pagamento_Info& info = *a_model->PagamentoInfo();
    info.PaymentMode = mode;
    switch (mode) {
        // Both cash modes read the same "cash" object; only PaymentMode tells them apart
        // afterwards.
        case M::pos_apm_Cash_Exact:
        case M::pos_apm_Cash: {
            const TJSONObject* jo = V::ReadObject(pi, u"cash"_s);
            if (!jo) return false;
            TPOS_Acquisto_Pagamento_Cash_Info c;
            c.Amount = V::ReadCurrency(jo, u"a"_s);
            c.Cash = V::ReadCurrency(jo, u"v"_s);
            c.Change = V::ReadCurrency(jo, u"r"_s);
            c.Abbuono = V::ReadCurrency(jo, u"s"_s);
            info.CashInfo()->CopyFrom(&c);
            return true;
        }
        case M::pos_apm_Credit: {
            const TJSONObject* jo = V::ReadObject(pi, u"credit"_s);
            if (!jo) return false;
            TPOS_Acquisto_Pagamento_Credit_Info c;
            c.Amount = V::ReadCurrency(jo, u"a"_s);
            c.CCId = V::ReadText(jo, u"ccid"_s);
            info.CreditInfo()->CopyFrom(&c);
            return true;
        }
        case M::pos_apm_Card: {
            const TJSONObject* jo = V::ReadObject(pi, u"card"_s);
            if (!jo) return false;
            // "em" and "ey" (an expiry written by older programs) are not kept.
            TPOS_Acquisto_Pagamento_Card_Info c;
            c.CardType = V::ReadInteger(jo, u"t"_s);
            c.CardCircuit = V::ReadInteger(jo, u"c"_s);
            c.SetAccountNumber(V::ReadText(jo, u"an"_s));
            c.CardPresent = V::ReadBoolean(jo, u"cp"_s);
            c.Amount = V::ReadCurrency(jo, u"a"_s);
            info.CardInfo()->CopyFrom(&c);
            return true;
        }
        // The remaining modes have no details to read: storing the mode is enough to succeed.
        default:
            return true;
    }
}

// Null stands for text that does not parse and for any exception while reading, so no partly read
// list gets out. When ReadArray finds no array its -1 is ignored, and the caller gets an empty
// list, not null.
std::unique_ptr<TPOS_Acquisti> TPOS_Acquisti_JSONReader::String_to_Model(const QString& a_text) const {
    try {
        std::unique_ptr<TJSONObject> jo = TJSONObject::ParseJSONObject(a_text);
        if (!jo) return nullptr;
        auto list = std::make_unique<TPOS_Acquisti>();
        (void)ReadArray(jo.get(), list.get());
        return list;
    } catch (...) {
        return nullptr;
    }
}
