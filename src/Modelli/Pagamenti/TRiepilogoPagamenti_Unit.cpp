/*
 * Groups the payments of a list of bookings by calendar day and adds them up.
 * CreaRiepilogoPrenotazione picks a length group once per booking, then hands each payment to the
 * item of its day, which keeps receipts and refunds apart. TRiepilogoPagamenti owns these items,
 * so the pointers it gives out die at the next Clear or rebuild. CreaDa folds a list of items into
 * one total, and TRaggruppaPer_Mese supplies month headings for dates passed to it one after
 * another.
 */
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <atomic>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;
using RiepilogoGruppo = TRiepilogoPagamenti_Gruppo_PerGiorni_Enum;

namespace TRiepilogoPagamenti_Unit_detail {
// Shared by the items of all summaries, so a rebuild gives new ids and an id from before it finds
// nothing. Atomic, so that items built on different threads still get different ids.
std::atomic<int32_t> gRiepilogoViewModelId{0};
bool Riepilogo_InRange(RiepilogoGruppo a_group) { return uint8_t(a_group) <= 6; }
}  // namespace TRiepilogoPagamenti_Unit_detail

using namespace TRiepilogoPagamenti_Unit_detail;

// Group 3 reads "Da 4 gg a 13 gg"; group 6 has A at 0 and reads "59 gg o più". A value outside the
// enum throws in ToRange.
QString TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::ToDisplayText(RiepilogoGruppo a_group) {
    if (a_group == RiepilogoGruppo::rp_gpg_NonSpecificato) return u"Non specificato"_s;
    if (a_group == RiepilogoGruppo::rp_gpg_1g) return u"1 g"_s;
    const auto r = ToRange(a_group);
    return r.A != 0 ? Format(u"Da %d gg a %d gg"_s, {r.Da, r.A}) : Format(u"%d gg o più"_s, {r.Da});
}

TRiepilogoPagamenti_Gruppo_PerGiorni_EnumRange TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::ToRange(RiepilogoGruppo a_group) {
    switch (a_group) {
        case RiepilogoGruppo::rp_gpg_NonSpecificato: return {0, 0, 0};
        case RiepilogoGruppo::rp_gpg_1g: return {1, 1, 0};
        case RiepilogoGruppo::rp_gpg_2gg_3gg: return {2, 3, 0};
        case RiepilogoGruppo::rp_gpg_4gg_13gg: return {4, 13, 0};
        case RiepilogoGruppo::rp_gpg_14gg_29gg: return {14, 29, 0};
        case RiepilogoGruppo::rp_gpg_30gg_59gg: return {30, 59, 0};
        case RiepilogoGruppo::rp_gpg_59gg_up: return {59, 0, 0};
    }
    throw Exception(u"Error Message"_s);
}

// Tries the groups from short to long and takes the first that fits: 59 days give group 5,
// although group 6 also starts at 59, and 60 days give group 6. Zero or negative days fit none and
// give rp_gpg_NonSpecificato.
RiepilogoGruppo TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::GG_to_Group(int32_t a_days) {
    for (uint8_t g = 1; g <= 6; ++g) {
        const auto r = ToRange(RiepilogoGruppo(g));
        if (a_days >= r.Da && (r.A == 0 || a_days <= r.A)) return RiepilogoGruppo(g);
    }
    return RiepilogoGruppo::rp_gpg_NonSpecificato;
}

RiepilogoGruppo TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::DetermineGroup(const TPrenotazione* a_po) {
    return a_po ? GG_to_Group(a_po->DeterminaNumeroDiGiorniPrenotati()) : RiepilogoGruppo::rp_gpg_NonSpecificato;
}

void TRiepilogoPagamenti_Gruppo_PerGiorni_Sum::Add_Pagamento(RiepilogoGruppo a_group, const TPrenotazione_Pagamento* a_p) {
    if (a_p) Add(a_group, a_p->Importo);
}

void TRiepilogoPagamenti_Gruppo_PerGiorni_Sum::Add(RiepilogoGruppo a_group, Currency a_value) {
    if (Riepilogo_InRange(a_group)) FSums[uint8_t(a_group)] += a_value;
}

Currency TRiepilogoPagamenti_Gruppo_PerGiorni_Sum::GetSumPagamenti(RiepilogoGruppo a_group) const {
    return Riepilogo_InRange(a_group) ? FSums[uint8_t(a_group)] : Currency();
}

TRiepilogoPagamenti_Item::TRiepilogoPagamenti_Item(TDateTime a_date)
    : FViewModelId(++gRiepilogoViewModelId), Date(DateTimeCore::DateOf(a_date)) {}

// Only receipts go to the length groups, so the seven sums add up to Pos. A zero amount counts as
// a receipt. For a five-day booking with payments of 100 and -30, OperationCount is 2, Pos 100,
// Neg -30 and group 3 holds 100.
void TRiepilogoPagamenti_Item::Add(RiepilogoGruppo a_group, const TPrenotazione_Pagamento* a_p) {
    if (!a_p) return;
    ++OperationCount;
    if (a_p->Importo >= Currency()) {
        ++PosCount;
        Pos += a_p->Importo;
        FGruppiPerGGPermanenza.Add_Pagamento(a_group, a_p);
    } else {
        ++NegCount;
        Neg += a_p->Importo;
    }
}

TRiepilogoPagamenti::TRiepilogoPagamenti() = default;
TRiepilogoPagamenti::~TRiepilogoPagamenti() { Clear(); }

void TRiepilogoPagamenti::Clear() {
    // qDeleteAll frees the items but leaves their pointers in the map, so the map must be emptied
    // right after.
    qDeleteAll(FDict);
    FDict.clear();
}

void TRiepilogoPagamenti::CreaRiepilogoPrenotazione(const QList<const TPrenotazione*>& a_bookings,
                                                    const TRiepilogoPagamenti_Parametri& a_par) {
    Clear();
    for (const TPrenotazione* po : a_bookings) {
        if (!po) continue;
        if (po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata && !a_par.IncludiPrenotazioniAnnullate) continue;
        const TPrenotazione_Pagamento_Elenco* list = po->PagamentiList_SeEsiste();
        if (!list || !list->LIST()) continue;
        const RiepilogoGruppo group = TRiepilogoPagamenti_Gruppo_PerGiorni_EnumHelper::DetermineGroup(po);
        for (const auto& p : *list->LIST()) {
            if (!p || !a_par.Periodo.Contiene(p->DataOraOperazione)) continue;
            // Dropping the time of day makes 9:00 and 18:00 of one date share a key; the order of
            // the keys is what later sorts the items.
            const int64_t day = int64_t(DateTimeCore::DateOf(p->DataOraOperazione));
            // The reference points into the map: a new day starts as null, and the next line
            // stores its item in place.
            TRiepilogoPagamenti_Item*& item = FDict[day];
            if (!item) item = new TRiepilogoPagamenti_Item(TDateTime(day));
            item->Add(group, p.get());
        }
    }
}

TRiepilogoPagamenti_Item* TRiepilogoPagamenti::Find_ByViewModelId(int32_t a_id) const {
    for (TRiepilogoPagamenti_Item* i : FDict)
        if (i->FViewModelId == a_id) return i;
    return nullptr;
}

QList<TRiepilogoPagamenti_Item*> TRiepilogoPagamenti::ToSortedArray() const { return FDict.values(); }

void TRiepilogoPagamenti_Item_SOMMA::CreaDa(const QList<TRiepilogoPagamenti_Item*>& a_items) {
    *this = TRiepilogoPagamenti_Item_SOMMA();
    // Without this flag the starting 0 of FDateMin would stay below any later date. With no items
    // both dates remain 0.
    bool first = true;
    for (const TRiepilogoPagamenti_Item* i : a_items) {
        if (!i) continue;
        if (first || i->Date < FDateMin) FDateMin = i->Date;
        if (first || i->Date > FDateMax) FDateMax = i->Date;
        first = false;
        FOperationCount_Sum += i->OperationCount;
        FPosCount += i->PosCount;
        FPos += i->Pos;
        FNegCount += i->NegCount;
        FNeg += i->Neg;
        for (uint8_t g = 0; g <= 6; ++g) FGruppi.Add(RiepilogoGruppo(g), i->FGruppiPerGGPermanenza.GetSumPagamenti(RiepilogoGruppo(g)));
    }
}

// Compares with the previous call only, so dates must come in order: 30 July, 31 July and 1 August
// give true, false, true, while going back to July would start its group again.
bool TRaggruppaPer_Mese::CreaGruppo(TDateTime a_date, QString& a_text) {
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(a_date, y, m, d);
    if (FValid && y == FLastGroup_Year && m == FLastGroup_Month) {
        a_text.clear();
        return false;
    }
    FValid = true;
    FLastGroup_Year = uint16_t(y);
    FLastGroup_Month = uint16_t(m);
    a_text = FormatDateTime(u"mmmm yyyy"_s, a_date);
    return true;
}
