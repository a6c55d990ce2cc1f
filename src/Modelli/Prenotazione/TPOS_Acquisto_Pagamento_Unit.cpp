/*
 * Records how a purchase was settled and keeps the booking's list of payments and refunds.
 * TPOS_Acquisto_Pagamento_Info holds a mode and three parts made on demand; the Pay_ methods set
 * the mode and fill the matching part, and GetVersato and GetDescrizione then read the part the
 * mode selects, so mode and part must be set together. TPrenotazione_Pagamento_Elenco owns its
 * payments, numbers them as they are added and raises a modified flag when Add or Clear changes
 * its contents. The payment pointers it returns are borrowed.
 */
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>

#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// -------------------------------------------------------------------------------------------------
// The parts

void TPOS_Acquisto_Pagamento_Cash_Info::CopyFrom(const TPOS_Acquisto_Pagamento_Cash_Info* a_source) {
    // A null source empties the part, so nothing of an earlier payment stays behind.
    if (a_source)
        *this = *a_source;
    else
        Clear();
}

void TPOS_Acquisto_Pagamento_Credit_Info::CopyFrom(const TPOS_Acquisto_Pagamento_Credit_Info* a_source) {
    if (a_source)
        *this = *a_source;
    else
        Clear();
}

void TPOS_Acquisto_Pagamento_Card_Info::CopyFrom(const TPOS_Acquisto_Pagamento_Card_Info* a_source) {
    if (a_source)
        *this = *a_source;
    else
        Clear();
}

// Non-digits are dropped before the cut, so separators never take one of the four places: "12-34
// 56" becomes 123456 and then "3456". With fewer than four digits all of them are returned, and
// with none the result is empty.
QString TPOS_Acquisto_Pagamento_Card_Info::UltimeQuattroCifre(const QString& a_cardNumber) {
    QString digits;
    for (const QChar c : a_cardNumber)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits.append(c);
    return digits.right(4);
}

void TPOS_Acquisto_Pagamento_Card_Info::SetAccountNumber(const QString& a_value) {
    FAccountNumber = UltimeQuattroCifre(a_value);
}

// -------------------------------------------------------------------------------------------------
// TPOS_Acquisto_Pagamento_Info

TPOS_Acquisto_Pagamento_Info::TPOS_Acquisto_Pagamento_Info() = default;
TPOS_Acquisto_Pagamento_Info::~TPOS_Acquisto_Pagamento_Info() = default;

TPOS_Acquisto_Pagamento_Cash_Info* TPOS_Acquisto_Pagamento_Info::CashInfo() {
    // Later calls return the same object, so a pointer taken from here stays valid through Clear
    // and CopyFrom, which empty the part in place.
    if (!FCashInfo) FCashInfo = std::make_unique<TPOS_Acquisto_Pagamento_Cash_Info>();
    return FCashInfo.get();
}

TPOS_Acquisto_Pagamento_Credit_Info* TPOS_Acquisto_Pagamento_Info::CreditInfo() {
    if (!FCreditInfo) FCreditInfo = std::make_unique<TPOS_Acquisto_Pagamento_Credit_Info>();
    return FCreditInfo.get();
}

TPOS_Acquisto_Pagamento_Card_Info* TPOS_Acquisto_Pagamento_Info::CardInfo() {
    if (!FCardInfo) FCardInfo = std::make_unique<TPOS_Acquisto_Pagamento_Card_Info>();
    return FCardInfo.get();
}

void TPOS_Acquisto_Pagamento_Info::Clear() {
    PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_NonSpecificato;
    if (FCashInfo) FCashInfo->Clear();
    if (FCreditInfo) FCreditInfo->Clear();
    if (FCardInfo) FCardInfo->Clear();
}

void TPOS_Acquisto_Pagamento_Info::CopyFrom(const TPOS_Acquisto_Pagamento_Info* a_source) {
    if (a_source == this) return;
    if (!a_source) {
        Clear();
        return;
    }
    PaymentMode = a_source->PaymentMode;
    // The source is const and its accessor could create a missing part, so its pointer is read
    // directly; on this side the accessor is used because the part may have to be made.
    if (a_source->FCashInfo)
        CashInfo()->CopyFrom(a_source->FCashInfo.get());
    else if (FCashInfo)
        FCashInfo->Clear();
    if (a_source->FCreditInfo)
        CreditInfo()->CopyFrom(a_source->FCreditInfo.get());
    else if (FCreditInfo)
        FCreditInfo->Clear();
    if (a_source->FCardInfo)
        CardInfo()->CopyFrom(a_source->FCardInfo.get());
    else if (FCardInfo)
        FCardInfo->Clear();
}

// Cash of 50 for an amount of 30 holds a change of 20 and yields 30; cash of 20 for the same 30
// has no change and yields 20, leaving the 10 in ResiduoACredito uncounted. The method is not
// const because reading a part may create it.
Currency TPOS_Acquisto_Pagamento_Info::GetVersato() {
    using M = TPOS_Acquisto_PagamentoModo_Enum;
    switch (PaymentMode) {
        case M::pos_apm_Cash_Exact:
        case M::pos_apm_Cash:
            // The change goes back to the customer: only what stays reaches the booking.
            return CashInfo()->Cash - CashInfo()->Change;
        case M::pos_apm_Credit:
            return CreditInfo()->Amount;
        case M::pos_apm_Card:
            return CardInfo()->Amount;
        default:
            return {};
    }
}

QString TPOS_Acquisto_Pagamento_Info::GetDescrizione() {
    using M = TPOS_Acquisto_PagamentoModo_Enum;
    switch (PaymentMode) {
        case M::pos_apm_Cash_Exact:
            return TTraduci::Id(2443);
        case M::pos_apm_Cash:
            return Format(TTraduci::Id(2444), {CashInfo()->Cash, CashInfo()->Change});
        case M::pos_apm_Credit:
            return TTraduci::Id(2445);
        case M::pos_apm_Card:
            return Format(TTraduci::Id(2446), {CardInfo()->AccountNumber()});
        default:
            return {};
    }
}

void TPOS_Acquisto_Pagamento_Info::Pay_CashExact(Currency a_amount) {
    PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash_Exact;
    // Wipes what an earlier payment left, such as a Change that GetVersato would subtract. The
    // call also creates the part, which makes the direct use of FCashInfo below valid.
    CashInfo()->Clear();
    FCashInfo->Amount = a_amount;
    FCashInfo->Cash = a_amount;
}

void TPOS_Acquisto_Pagamento_Info::Pay_Cash(Currency a_amount, Currency a_cash) {
    PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash;
    CashInfo()->Clear();
    FCashInfo->Amount = a_amount;
    FCashInfo->Cash = a_cash;
    // At most one of the two fields is set, and the clear above leaves the other at zero: 30 due
    // and 50 given sets Change to 20, 30 due and 20 given sets ResiduoACredito to 10, and equal
    // sums set neither.
    if (a_cash > a_amount)
        FCashInfo->Change = a_cash - a_amount;
    else if (a_cash < a_amount)
        FCashInfo->ResiduoACredito = a_amount - a_cash;
}

void TPOS_Acquisto_Pagamento_Info::Pay_Credit(Currency a_amount, const QString& a_ccId) {
    // A cash or card part filled earlier is left as it is; the mode decides which part is read.
    PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Credit;
    CreditInfo()->Clear();
    FCreditInfo->Amount = a_amount;
    FCreditInfo->CCId = a_ccId;
}

// -------------------------------------------------------------------------------------------------
// TPrenotazione_Pagamento

void TPrenotazione_Pagamento::CopyFrom(const TPrenotazione_Pagamento* a_source) {
    // A null source changes nothing here, whereas the payment parts clear themselves in that case.
    if (a_source && a_source != this) *this = *a_source;
}

std::unique_ptr<TPrenotazione_Pagamento> TPrenotazione_Pagamento::DeepClone() const {
    return std::make_unique<TPrenotazione_Pagamento>(*this);
}

bool TPrenotazione_Pagamento::IsEqualTo(const TPrenotazione_Pagamento* a_other) const {
    if (!a_other) return false;
    return Id == a_other->Id && PosizioneOrdinale == a_other->PosizioneOrdinale &&
           DataOraOperazione == a_other->DataOraOperazione && Causale == a_other->Causale &&
           Descrizione == a_other->Descrizione && Importo == a_other->Importo &&
           Sorgente_POSAcquisto_NumeroProgressivo == a_other->Sorgente_POSAcquisto_NumeroProgressivo;
}

QString TPrenotazione_Pagamento::RisolviCausale() const {
    if (Causale == 0 || Causale == 1) return u"Pagamento"_s;
    if (Causale == 19) return u"Rimborso"_s;
    return Format(u"Causale sconosciuta: %d"_s, {Causale});
}

// -------------------------------------------------------------------------------------------------
// TPrenotazione_Pagamento_Elenco

TPrenotazione_Pagamento_Elenco::TPrenotazione_Pagamento_Elenco() = default;
TPrenotazione_Pagamento_Elenco::~TPrenotazione_Pagamento_Elenco() = default;

void TPrenotazione_Pagamento_Elenco::AllocaSeNecessario() {
    if (!FPagamenti) FPagamenti = std::make_unique<std::vector<std::unique_ptr<TPrenotazione_Pagamento>>>();
}

void TPrenotazione_Pagamento_Elenco::Clear() {
    // Clearing a list that is already empty leaves the modified flag alone, since nothing changed.
    if (!FPagamenti || FPagamenti->empty()) return;
    FPagamenti->clear();
    FElencoModificato = true;
}

int TPrenotazione_Pagamento_Elenco::Count() const { return FPagamenti ? int(FPagamenti->size()) : 0; }

void TPrenotazione_Pagamento_Elenco::DeepCopyFrom(const TPrenotazione_Pagamento_Elenco* a_sorgente) {
    if (a_sorgente == this) return;
    // Clear may raise the modified flag, which is why the flag is reset only at the end. The
    // copies are pushed directly instead of through Add, so positions and dates arrive exactly as
    // in the source; a null source leaves an empty list.
    Clear();
    if (a_sorgente && a_sorgente->Count() > 0) {
        AllocaSeNecessario();
        for (const auto& p : *a_sorgente->FPagamenti)
            if (p) FPagamenti->push_back(p->DeepClone());
    }
    FElencoModificato = false;
}

std::unique_ptr<TPrenotazione_Pagamento_Elenco> TPrenotazione_Pagamento_Elenco::DeepClone() const {
    auto copy = std::make_unique<TPrenotazione_Pagamento_Elenco>();
    copy->DeepCopyFrom(this);
    return copy;
}

void TPrenotazione_Pagamento_Elenco::Add(std::unique_ptr<TPrenotazione_Pagamento> a_pp) {
    if (!a_pp) return;
    AllocaSeNecessario();
    if (a_pp->DataOraOperazione == 0) a_pp->DataOraOperazione = TClock::Now();
    // Worked out before the payment joins the list: with positions 1 and 4 present the new one
    // gets 5, and in an empty list it gets 1. A position already at 1 or more is kept, even if
    // another payment has it.
    if (a_pp->PosizioneOrdinale < 1) a_pp->PosizioneOrdinale = GetPosizioneOrdinaleMax() + 1;
    FPagamenti->push_back(std::move(a_pp));
    FElencoModificato = true;
}

int32_t TPrenotazione_Pagamento_Elenco::GetPosizioneOrdinaleMax() const {
    int32_t m = 0;
    if (FPagamenti)
        for (const auto& p : *FPagamenti)
            if (p) m = std::max(m, p->PosizioneOrdinale);
    return m;
}

TPrenotazione_Pagamento* TPrenotazione_Pagamento_Elenco::FindBy_PosizioneOrdinale(int32_t a_posOrd) const {
    if (FPagamenti)
        for (const auto& p : *FPagamenti)
            if (p && p->PosizioneOrdinale == a_posOrd) return p.get();
    return nullptr;
}

bool TPrenotazione_Pagamento_Elenco::GetUltimoPagamentoInfo(TDateTime& a_data, Currency& a_importo) const {
    a_data = 0;
    a_importo = Currency();
    const TPrenotazione_Pagamento* last = nullptr;
    // The strict comparison keeps the first one added when two payments share the greatest
    // position. With no payments the method returns false and both outputs stay at zero.
    if (FPagamenti)
        for (const auto& p : *FPagamenti)
            if (p && (!last || p->PosizioneOrdinale > last->PosizioneOrdinale)) last = p.get();
    if (!last) return false;
    a_data = last->DataOraOperazione;
    a_importo = last->Importo;
    return true;
}

QList<TPrenotazione_Pagamento*> TPrenotazione_Pagamento_Elenco::ToArray(
    TPrenotazione_Pagamento_Elenco_OrderBy_Enum a_orderBy) const {
    QList<TPrenotazione_Pagamento*> out;
    if (!FPagamenti) return out;
    for (const auto& p : *FPagamenti)
        if (p) out.append(p.get());
    if (a_orderBy == TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobPosizioneOrdinale)
        std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
            if (a->PosizioneOrdinale != b->PosizioneOrdinale) return a->PosizioneOrdinale < b->PosizioneOrdinale;
            return DateTimeCore::CompareDateTime(a->DataOraOperazione, b->DataOraOperazione) < 0;
        });
    return out;
}
