/*
 * Turns a booking's purchases into nested JSON: the list becomes an array, each purchase an object
 * with its discount, payment and rows, and each row an object of short keys. Control runs
 * downwards from Write_Acquisti through Write_Acquisto to Write_Acquisto_Item, and each level
 * fills a child object completely before handing it to its parent. Write_Sconto serves purchases
 * and rows alike and writes straight into the caller's object, so the discount keys sit beside the
 * others. Model_to_String is the outermost entry and the one place where an exception becomes an
 * empty string.
 */
#include "Modelli/Prenotazione/TPOS_Acquisti_JSONWriter_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/POS_Calcoli_Helper_Unit.h"
#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

TPOS_Acquisti_JSONWriter::TPOS_Acquisti_JSONWriter() {
    // A key that is missing from the text therefore stands for empty, false or zero. The options
    // belong to the shared instance, so changing them later would change the output for every
    // caller.
    SetScriviStringaAncheSeVuota(false);
    SetScriviBoolAncheSeFalse(false);
    SetScriviIntegerAncheSeZero(false);
}

TPOS_Acquisti_JSONWriter::~TPOS_Acquisti_JSONWriter() = default;

TPOS_Acquisti_JSONWriter* TPOS_Acquisti_JSONWriter::GetInstance() {
    static TPOS_Acquisti_JSONWriter instance;  // thread-safe first creation
    return &instance;
}

void TPOS_Acquisti_JSONWriter::Write_Acquisti(const TPOS_Acquisti* a_model, TJSONObject* a_jo) const {
    if (!a_jo) return;
    auto ja = std::make_unique<TJSONArray>();
    // paob_NotSpecified makes ToArray skip its sort, so the array keeps the list's own order even
    // where the numbers do not ascend.
    if (a_model)
        for (const TPOS_Acquisto* a : a_model->ToArray(TPOS_Acquisti_OrderBy_Enum::paob_NotSpecified)) {
            if (!a) continue;
            auto jo = std::make_unique<TJSONObject>();
            Write_Acquisto(a, jo.get());
            ja->Add(std::move(jo));
        }
    // Attached last: when a purchase raises, a_jo has not received a half-filled array.
    a_jo->AddPair(u"acquisti"_s, std::move(ja));
}

void TPOS_Acquisti_JSONWriter::Write_Sconto(const TSconto_Descrizione_Rec& a_sconto, TJSONObject* a_jo) const {
    // Without a mode no discount key is written, so a reason, text or value left over in an unused
    // discount is dropped here.
    if (a_sconto.Modo == TScontoTipo_Enum::stNonUsato) return;
    AddInteger(a_jo, u"sm"_s, int32_t(a_sconto.Modo));
    // Number and text are left out independently when zero or empty, so a lone "sc" may be either
    // one; only the type of its value tells which.
    AddInteger(a_jo, u"sc"_s, a_sconto.Causale);
    AddString(a_jo, u"sc"_s, a_sconto.Descrizione);
    AddCurrency(a_jo, u"sv"_s, a_sconto.Sconto);
    AddString(a_jo, u"sf"_s, a_sconto.ScontoFx);
}

void TPOS_Acquisti_JSONWriter::Write_Acquisto(const TPOS_Acquisto* a_model, TJSONObject* a_jo) const {
    if (!a_model || !a_jo) return;
    AddDateTime(a_jo, u"dtc"_s, a_model->DataDiCreazione);
    AddInteger(a_jo, u"np"_s, a_model->NumeroProgressivo);
    Write_Sconto(a_model->ScontoDescrizione, a_jo);
    // This can raise when a_jo already holds date, number and discount. Write_Acquisti drops that
    // object with the exception; a direct caller is left with the partial one.
    Write_PagamentoInfo(a_model, a_jo);
    AddString(a_jo, u"convId"_s, a_model->ConvenzioneId);
    AddString(a_jo, u"convName"_s, a_model->ConvenzioneNome);
    AddCurrency(a_jo, u"convPerc"_s, a_model->ConvenzionePerc);
    auto items = std::make_unique<TJSONArray>();
    // ToArray returns deleted rows too. They are written with their flag, so a deletion is
    // recorded and not merely implied by absence.
    for (const TAcquisti_RowModel* row : a_model->ToArray()) {
        if (!row) continue;
        auto jo = std::make_unique<TJSONObject>();
        Write_Acquisto_Item(row, jo.get());
        items->Add(std::move(jo));
    }
    a_jo->AddPair(u"items"_s, std::move(items));
}

void TPOS_Acquisti_JSONWriter::Write_Acquisto_Item(const TAcquisti_RowModel* a_item, TJSONObject* a_jo) const {
    if (!a_item || !a_jo) return;
    const TAcquisti_RowModel& r = *a_item;
    AddString(a_jo, u"mi"_s, r.ModelId);
    AddInteger(a_jo, u"mt"_s, r.ModelType);
    // "id" is the deleted flag, not an identifier; the model's id is "mi".
    AddBoolean(a_jo, u"id"_s, r.IsDeleted);
    AddString(a_jo, u"n"_s, r.Nome);
    AddString(a_jo, u"c"_s, r.Codice);
    AddString(a_jo, u"d"_s, r.Descrizione);
    AddBoolean(a_jo, u"pm"_s, r.PrezzoManuale);
    AddBoolean(a_jo, u"ppt"_s, r.PrioritaPrezzoTotale);
    AddCurrency(a_jo, u"prt"_s, r.PrezzoTotale);
    AddCurrency(a_jo, u"pu"_s, r.PrezzoUnitario);
    // The enum is stored as its number, so renumbering it would change the meaning of documents
    // already saved.
    AddInteger(a_jo, u"pt"_s, int32_t(r.PrezzoUnitario_UdM_Tempo));
    AddInteger(a_jo, u"qt"_s, r.Qta);
    AddBoolean(a_jo, u"ist"_s, r.IsStagionale);
    AddDateTime(a_jo, u"ds"_s, r.DataDa);
    // Without a unit, days and hours are not written even when they are not zero. With one, a zero
    // part is still left out: 3 days and 0 hours give "tag" 3 and no "tao".
    if (r.TempoAcquistato.UdM != TQtaTempo_UdM_Enum::qt_udm_NonSpecificato) {
        AddInteger(a_jo, u"tau"_s, int32_t(r.TempoAcquistato.UdM));
        AddInteger(a_jo, u"tag"_s, r.TempoAcquistato.Giorni);
        AddInteger(a_jo, u"tao"_s, r.TempoAcquistato.Ore);
    }
    Write_Sconto(r.ScontoDescrizione, a_jo);
    AddString(a_jo, u"cid"_s, r.CellaId);
    // Rows point to their parent through this number, so "np" and "pnp" must come unchanged from
    // the same purchase; view-model ids are not stored.
    AddInteger(a_jo, u"np"_s, r.NumeroProgressivoDiInserimento);
    AddInteger(a_jo, u"pnp"_s, r.Parent_NumeroProgressivoDiInserimento);
    AddBoolean(a_jo, u"ddu"_s, r.DateDigitateDallUtente);
    AddBoolean(a_jo, u"edc"_s, r.EsclusoDaConvenzione);
    AddInteger(a_jo, u"pssn"_s, r.PSS_NumeroProgressivo);
}

void TPOS_Acquisti_JSONWriter::Write_PagamentoInfo(const TPOS_Acquisto* a_model, TJSONObject* a_jo) const {
    if (!a_model || !a_jo) return;
    using M = TPOS_Acquisto_PagamentoModo_Enum;
    // Built apart and attached at the end, so a mode that raises leaves a_jo without "pi".
    auto pi = std::make_unique<TJSONObject>();
    const TPOS_Acquisto_Pagamento_Info* info = a_model->PagamentoInfo();
    // A missing info counts as unspecified, which also keeps the branches below from dereferencing
    // a null info.
    const M mode = info ? info->PaymentMode : M::pos_apm_NonSpecificato;
    AddInteger(pi.get(), u"m"_s, int32_t(mode));
    switch (mode) {
        case M::pos_apm_NonSpecificato:
            break;
        // These modes carry no details: the mode number alone, as the reader takes it back.
        case M::pos_apm_Other:
        case M::pos_apm_Phone:
        case M::pos_apm_PayPal:
            break;
        // Both cash modes share one layout; only "m" tells them apart.
        case M::pos_apm_Cash_Exact:
        case M::pos_apm_Cash: {
            // A part never filled is written as an empty one, without making it in the model.
            const TPOS_Acquisto_Pagamento_Cash_Info empty;
            const TPOS_Acquisto_Pagamento_Cash_Info& c = info->CashInfo_SeEsiste() ? *info->CashInfo_SeEsiste() : empty;
            auto jo = std::make_unique<TJSONObject>();
            AddCurrency(jo.get(), u"a"_s, c.Amount);
            AddCurrency(jo.get(), u"v"_s, c.Cash);
            AddCurrency(jo.get(), u"r"_s, c.Change);
            AddCurrency(jo.get(), u"s"_s, c.Abbuono);
            pi->AddPair(u"cash"_s, std::move(jo));
            break;
        }
        case M::pos_apm_Credit: {
            const TPOS_Acquisto_Pagamento_Credit_Info empty;
            const TPOS_Acquisto_Pagamento_Credit_Info& c =
                info->CreditInfo_SeEsiste() ? *info->CreditInfo_SeEsiste() : empty;
            auto jo = std::make_unique<TJSONObject>();
            AddCurrency(jo.get(), u"a"_s, c.Amount);
            AddString(jo.get(), u"ccid"_s, c.CCId);
            pi->AddPair(u"credit"_s, std::move(jo));
            break;
        }
        case M::pos_apm_Card: {
            const TPOS_Acquisto_Pagamento_Card_Info empty;
            const TPOS_Acquisto_Pagamento_Card_Info& c = info->CardInfo_SeEsiste() ? *info->CardInfo_SeEsiste() : empty;
            auto jo = std::make_unique<TJSONObject>();
            AddCurrency(jo.get(), u"a"_s, c.Amount);
            AddInteger(jo.get(), u"t"_s, c.CardType);
            AddInteger(jo.get(), u"c"_s, c.CardCircuit);
            // The model keeps only the last four digits; nothing else of the card is written.
            AddString(jo.get(), u"an"_s, TPOS_Acquisto_Pagamento_Card_Info::UltimeQuattroCifre(c.AccountNumber()));
            AddBoolean(jo.get(), u"cp"_s, c.CardPresent);
            pi->AddPair(u"card"_s, std::move(jo));
            break;
        }
        // Raising here abandons the whole write instead of storing a payment whose details are
        // lost.
        default:
            throw Exception(ErrorMessageText());
    }
    a_jo->AddPair(u"pi"_s, std::move(pi));
}

QString TPOS_Acquisti_JSONWriter::Model_to_String(const TPOS_Acquisti* a_model) const {
    if (!a_model) return QString();
    // An empty list is no failure: it gives {"acquisti":[]}, so an empty string means a null model
    // or an exception.
    try {
        TJSONObject jo;
        Write_Acquisti(a_model, &jo);
        return jo.ToJSON();
    } catch (...) {
        return QString();
    }
}
