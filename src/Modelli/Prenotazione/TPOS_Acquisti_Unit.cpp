/*
 * Holds and computes a booking's purchases: the list owns the purchases, and each purchase owns
 * its rows and one payment record, so the raw pointers handed out last only as long as the owner
 * keeps the element. Rows leave in two ways, by a mark that keeps them in the list or by real
 * removal, and the searches differ in whether they still see marked rows. Numbers are given on
 * Add, as the highest in use plus one, for purchases and rows alike. CalcolaTotali brings rows,
 * discount, agreement and payment together and stores nothing, so each call reflects the current
 * state.
 */
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The whole day of a date-time: 45000.75 gives 45000. Truncation goes towards zero, so -0.5 gives
// 0, which the caller refuses like any day not above 0.
int64_t TPOS_Acquisti_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// A threshold for stopping, not a maximum length: it is checked after a part has been appended, so
// the text can run past it.
constexpr qsizetype kDescrizionePerPagamento_MaxChars = 120;

}  // namespace

// -------------------------------------------------------------------------------------------------
// TPOS_Acquisto

TPOS_Acquisto::TPOS_Acquisto() : FPagamentoInfo(std::make_unique<TPOS_Acquisto_Pagamento_Info>()) {}

TPOS_Acquisto::~TPOS_Acquisto() = default;

// The payment record is emptied, not replaced, so a pointer taken from PagamentoInfo() stays
// valid.
void TPOS_Acquisto::Clear() {
    FItems.clear();
    ScontoDescrizione.Clear();
    FPagamentoInfo->Clear();
    Convenzione_Clear();
}

void TPOS_Acquisto::DeepCopyFrom(const TPOS_Acquisto* a_source) {
    // Without this check, emptying FItems would destroy the very rows about to be cloned.
    if (a_source == this) return;
    if (!a_source) {
        Clear();
        return;
    }
    FItems.clear();
    for (const auto& row : a_source->FItems)
        if (row) FItems.push_back(row->DeepClone());
    // Date and number are copied as they are. A clone added to the source's own list therefore
    // keeps the duplicate number, because Add renumbers only below 1.
    DataDiCreazione = a_source->DataDiCreazione;
    NumeroProgressivo = a_source->NumeroProgressivo;
    ScontoDescrizione.DeepCopyFrom(a_source->ScontoDescrizione);
    FPagamentoInfo->CopyFrom(a_source->FPagamentoInfo.get());
    ConvenzioneId = a_source->ConvenzioneId;
    ConvenzioneNome = a_source->ConvenzioneNome;
    ConvenzionePerc = a_source->ConvenzionePerc;
}

std::unique_ptr<TPOS_Acquisto> TPOS_Acquisto::DeepClone() const {
    auto copy = std::make_unique<TPOS_Acquisto>();
    copy->DeepCopyFrom(this);
    return copy;
}

// Rows marked deleted still count as content, while the agreement is not looked at: a purchase
// holding nothing but an agreement is empty.
bool TPOS_Acquisto::IsEmpty() const {
    return FItems.empty() && ScontoDescrizione.IsEmpty() && FPagamentoInfo->IsEmpty();
}

void TPOS_Acquisto::Add(std::unique_ptr<TAcquisti_RowModel> a_rowVm) {
    if (!a_rowVm) return;
    // With rows 1 and 4 the new one becomes 5; gaps are not refilled, and rows marked deleted
    // still hold their number. A number other than 0 is kept without checking whether another row
    // has it.
    if (a_rowVm->NumeroProgressivoDiInserimento == 0) a_rowVm->NumeroProgressivoDiInserimento = GetMax_NumProgr() + 1;
    FItems.push_back(std::move(a_rowVm));
}

QList<TAcquisti_RowModel*> TPOS_Acquisto::ToArray() const {
    QList<TAcquisti_RowModel*> out;
    for (const auto& row : FItems) out.append(row.get());
    return out;
}

int TPOS_Acquisto::Count_NotDeleted() const {
    return int(std::count_if(FItems.begin(), FItems.end(), [](const auto& r) { return !r->IsDeleted; }));
}

TAcquisti_RowModel* TPOS_Acquisto::Trova(int32_t a_viewModelId) const {
    for (const auto& row : FItems)
        if (row->ViewModelId() == a_viewModelId) return row.get();
    return nullptr;
}

// Finds deleted rows too, unlike the searches by cell or package. If a number occurs twice, the
// first row in list order wins.
TAcquisti_RowModel* TPOS_Acquisto::Trova_NumProgr(int32_t a_numProgr) const {
    for (const auto& row : FItems)
        if (row->NumeroProgressivoDiInserimento == a_numProgr) return row.get();
    return nullptr;
}

// Starts from 0, so an empty purchase gives 0 and its first row gets number 1.
int32_t TPOS_Acquisto::GetMax_NumProgr() const {
    int32_t m = 0;
    for (const auto& row : FItems) m = std::max(m, row->NumeroProgressivoDiInserimento);
    return m;
}

// The row stays in ToArray and keeps its number. Since Trova also sees marked rows, deleting one
// again returns true again.
bool TPOS_Acquisto::Delete(int32_t a_viewModelId) {
    TAcquisti_RowModel* row = Trova(a_viewModelId);
    if (!row) return false;
    row->ImpostaEliminata();
    return true;
}

// Pointers to the row become invalid. Rows that name it as their parent are left untouched, so
// their parent number then leads nowhere.
bool TPOS_Acquisto::DisposeRow(int32_t a_viewModelId) {
    auto it = std::find_if(FItems.begin(), FItems.end(),
                           [a_viewModelId](const auto& r) { return r->ViewModelId() == a_viewModelId; });
    if (it == FItems.end()) return false;
    FItems.erase(it);
    return true;
}

void TPOS_Acquisto::ImpostaTuttiComeEliminati() {
    for (const auto& row : FItems) row->ImpostaEliminata();
}

void TPOS_Acquisto::GetPacchetto(QString& a_pacchettoId, int32_t& a_numeroDiPacchetti) const {
    a_pacchettoId.clear();
    a_numeroDiPacchetti = 0;
    for (const auto& row : FItems) {
        if (row->IsDeleted || row->ModelType != TModelTypes::Pacchetto) continue;
        // The id is taken while the count is still 0, so the first package that is not deleted
        // decides it, even with an empty id; later ones are only counted.
        if (a_numeroDiPacchetti == 0) a_pacchettoId = row->ModelId;
        ++a_numeroDiPacchetti;
    }
}

// Compares the ModelId of Posto rows; their CellaId is not considered.
TAcquisti_RowModel* TPOS_Acquisto::FindCell_byCellId(const QString& a_cellId) const {
    for (const auto& row : FItems)
        if (!row->IsDeleted && row->ModelType == TModelTypes::Posto && row->ModelId == a_cellId) return row.get();
    return nullptr;
}

QList<TAcquisti_RowModel*> TPOS_Acquisto::SelectCells(TModelType a_modelType) const {
    QList<TAcquisti_RowModel*> out;
    for (const auto& row : FItems)
        if (!row->IsDeleted && row->ModelType == a_modelType) out.append(row.get());
    return out;
}

int TPOS_Acquisto::Count_Cells_NotDeleted() const { return int(SelectCells(TModelTypes::Posto).size()); }

TAcquisti_RowModel* TPOS_Acquisto::Find_Pacchetto_perPosto(int32_t a_posto_numProgr) const {
    // Add leaves no row numbered 0, so a package with parent number 0 belongs to no row. Without
    // this guard, asking for 0 would return such a package.
    if (a_posto_numProgr <= 0) return nullptr;
    for (const auto& row : FItems)
        if (!row->IsDeleted && row->ModelType == TModelTypes::Pacchetto &&
            row->Parent_NumeroProgressivoDiInserimento == a_posto_numProgr)
            return row.get();
    return nullptr;
}

// Collects direct children only; children of children are not followed. A Posto row is not taken
// as a child even when its parent number matches: it enters only as the parent itself, on request,
// and at its own place in list order, so it need not come first.
QList<int32_t> TPOS_Acquisto::Select_SottoCelleDiCellaId_comeVMId(int32_t a_parent_numProgr,
                                                                  bool a_includiAncheCellaId) const {
    QList<int32_t> out;
    for (const auto& row : FItems) {
        if (row->IsDeleted) continue;
        if (row->ModelType != TModelTypes::Posto && row->Parent_NumeroProgressivoDiInserimento == a_parent_numProgr)
            out.append(row->ViewModelId());
        else if (a_includiAncheCellaId && row->ModelType == TModelTypes::Posto &&
                 row->NumeroProgressivoDiInserimento == a_parent_numProgr)
            out.append(row->ViewModelId());
    }
    return out;
}

// Accepts a null purchase: both dates are then 0 and the result is false.
bool TPOS_Acquisto::GetDate_MinMax_CellsRisorsePacchetti(const TPOS_Acquisto* a_acquisti, TDateTime& a_dataMin,
                                                         TDateTime& a_dataMax) {
    a_dataMin = 0;
    a_dataMax = 0;
    return a_acquisti && a_acquisti->GetDate_MinMax_CellsRisorsePacchetti(a_dataMin, a_dataMax);
}

bool TPOS_Acquisto::GetDate_MinMax_CellsRisorsePacchetti(TDateTime& a_dataMin, TDateTime& a_dataMax) const {
    a_dataMin = 0;
    a_dataMax = 0;
    bool found = false;
    for (const auto& row : FItems) {
        if (row->IsDeleted) continue;
        if (row->ModelType != TModelTypes::Risorsa && row->ModelType != TModelTypes::Pacchetto &&
            row->ModelType != TModelTypes::Posto)
            continue;
        const int64_t d = TPOS_Acquisti_Giorno(row->DataDa);
        const int32_t n = row->TempoAcquistato.Giorni;
        // Only whole days count: a row without a start day, or bought by the hour with no days,
        // does not affect the range.
        if (d <= 0 || n <= 0) continue;
        const TDateTime first = TDateTime(d);
        // The last day is included: 3 days from day 45000 end on 45002, not 45003.
        const TDateTime last = TDateTime(d + n - 1);
        // The found flag is needed because a_dataMin starts at 0 and no accepted day lies below
        // that; the comparison alone would leave the minimum at 0.
        if (!found || first < a_dataMin) a_dataMin = first;
        if (!found || last > a_dataMax) a_dataMax = last;
        found = true;
    }
    return found;
}

TAcquisti_RowModelList_CalcolaTotaliResult TPOS_Acquisto::CalcolaTotali() const {
    TAcquisti_RowModelList_CalcolaTotaliResult t;
    t.Versato = GetVersato();
    Currency s;
    for (const auto& row : FItems) {
        if (row->IsDeleted) continue;
        // The fixed total is taken as it stands and the row is not calculated, so it adds nothing
        // to Imposte or ScontiNelleRighe and cannot count as an error.
        if (row->PrioritaPrezzoTotale) {
            s += row->PrezzoTotale;
            continue;
        }
        const TAcquisti_RowModel_CalcoloRisultato r = row->CalcolaPrezzoTotaleDiRiga();
        // A row that cannot be calculated is left out of the sums, yet the totals are still
        // completed. RisultatoOK is then false, and callers need to check it before relying on the
        // amounts.
        if (!r.RisultatoValido) {
            ++t.NumeroDiRigheConErrore;
            continue;
        }
        s += r.TotaleSenzaIVA_MenoLoSconto;
        // For information only: the amount added to s is already net of the row's discount, so
        // subtracting this again would count it twice.
        t.ScontiNelleRighe += r.TotaleSconto;
        t.Imposte += r.TotaleIVA;
    }
    t.UndiscountedTotal = s;
    // The id alone decides whether the agreement applies. Name and percentage come from the copy
    // held in the purchase, so a later change to the project's agreement does not alter this
    // total.
    if (!ConvenzioneId.isEmpty()) {
        t.Convenzione_Usa = true;
        t.Convenzione_Id = ConvenzioneId;
        t.Convenzione_Nome = ConvenzioneNome;
        t.Convenzione_Perc = ConvenzionePerc;
        t.Convenzione_Valore = Acquisti_PercentualeDi(t.UndiscountedTotal, ConvenzionePerc);
    }
    // Discount and agreement both on the undiscounted total, neither on what the other leaves.
    const TSconto_Risultato sconto = ScontoDescrizione.Calcola(t.UndiscountedTotal);
    if (sconto.ScontoApplicato) t.ScontoAllaFine = sconto.ScontoValore;
    t.Discount = t.ScontoAllaFine;
    // Abs makes both amounts lower the total whatever their sign. With rows of 200.00, taxes of
    // 44.00, a discount of 20.00 and a 10 % agreement, the agreement is worth 20.00, not 18.00;
    // SubTotale is 160.00 and Grandtotal 204.00. Neither reduction lowers the taxes.
    t.SubTotale = t.UndiscountedTotal - t.ScontoAllaFine.Abs() - t.Convenzione_Valore.Abs();
    t.Grandtotal = t.SubTotale + t.Imposte;
    // Negative when more was paid in than is due.
    t.Bilancio = t.Grandtotal - t.Versato;
    t.RisultatoOK = t.NumeroDiRigheConErrore == 0;
    return t;
}

QString TPOS_Acquisto::CreaDescrizionePerPagamento() const {
    QString text;
    bool added = false;
    for (const auto& row : FItems) {
        // Trimming only decides the choice: a description of blanks gives way to Nome, while a
        // real one is appended with its outer spaces.
        const QString part = row->Descrizione.trimmed().isEmpty() ? row->Nome : row->Descrizione;
        if (added) text += u", "_s;
        text += part;
        added = true;
        // Parts of 100 and 50 characters give 100, then 152 with the separator; the loop stops
        // there and the final dot makes 153.
        if (text.size() > kDescrizionePerPagamento_MaxChars) break;
    }
    if (added) text += QLatin1Char('.');
    return text;
}

Currency TPOS_Acquisto::GetVersato() const {
    // A purchase on credit thus keeps its whole Grandtotal as Bilancio.
    if (FPagamentoInfo->PaymentMode == TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Credit) return {};
    return FPagamentoInfo->GetVersato();
}

// Looks the id up in the project's current agreements. Null does not mean that no agreement
// applies: the copied percentage still counts in CalcolaTotali when the id is no longer found.
TConvenzione* TPOS_Acquisto::Convenzione_Risolvi() const {
    if (ConvenzioneId.isEmpty()) return nullptr;
    const TConvenzioni* convenzioni = Prenotazione_DatiDelProgetto::Convenzioni();
    return convenzioni ? convenzioni->Find(ConvenzioneId) : nullptr;
}

void TPOS_Acquisto::Convenzione_Set(const QString& a_convenzioneId) {
    // Cleared before the lookup, so an unknown id removes the previous agreement instead of
    // leaving it in force.
    Convenzione_Clear();
    if (a_convenzioneId.isEmpty()) return;
    const TConvenzioni* convenzioni = Prenotazione_DatiDelProgetto::Convenzioni();
    const TConvenzione* c = convenzioni ? convenzioni->Find(a_convenzioneId) : nullptr;
    if (!c) return;
    ConvenzioneId = c->ConvenzioneId();
    ConvenzioneNome = c->Nome();
    ConvenzionePerc = c->Perc();
}

void TPOS_Acquisto::Convenzione_Clear() {
    ConvenzioneId.clear();
    ConvenzioneNome.clear();
    ConvenzionePerc = Currency();
}

void TPOS_Acquisto::RimuoviPacchettiConModelIdNull() {
    // Walks backwards because erase shifts only the rows behind i, which have already been
    // checked. The test precedes the decrement, so an empty list ends at once and index 0 is still
    // reached.
    for (auto i = FItems.size(); i-- > 0;)
        if (FItems[i]->ModelType == TModelTypes::Pacchetto && FItems[i]->ModelId.isEmpty())
            FItems.erase(FItems.begin() + std::ptrdiff_t(i));
}

// Frees the rows instead of marking them. The JSON writer does not store this flag, so rows still
// carrying it at a save would come out as ordinary ones.
void TPOS_Acquisto::RimuoviRighe_InMemoriaDaModificare() {
    for (auto i = FItems.size(); i-- > 0;)
        if (FItems[i]->SOLO_IN_MEMORIA_PostoEsistenteDaEditare) FItems.erase(FItems.begin() + std::ptrdiff_t(i));
}

// -------------------------------------------------------------------------------------------------
// TPOS_Acquisti

TPOS_Acquisti::TPOS_Acquisti() = default;
TPOS_Acquisti::~TPOS_Acquisti() = default;

void TPOS_Acquisti::Clear() { FHistory.clear(); }

void TPOS_Acquisti::DeepCopyFrom(const TPOS_Acquisti* a_source) {
    if (a_source == this) return;
    Clear();
    if (!a_source) return;
    // Clones are pushed directly, not through Add, so a purchase without date or number stays that
    // way. A null source leaves the list empty.
    for (const auto& a : a_source->FHistory)
        if (a) FHistory.push_back(a->DeepClone());
}

std::unique_ptr<TPOS_Acquisti> TPOS_Acquisti::DeepClone() const {
    auto copy = std::make_unique<TPOS_Acquisti>();
    copy->DeepCopyFrom(this);
    return copy;
}

TPOS_Acquisto* TPOS_Acquisti::Add(std::unique_ptr<TPOS_Acquisto> a_item) {
    if (!a_item) return nullptr;
    TPOS_Acquisto* raw = a_item.get();
    // Compares addresses, not numbers: two different purchases with the same number are both
    // accepted.
    if (std::any_of(FHistory.begin(), FHistory.end(), [raw](const auto& a) { return a.get() == raw; })) {
        // Already owned here: the second owner must not free it.
        (void)a_item.release();
        return raw;
    }
    if (raw->DataDiCreazione == 0) raw->DataDiCreazione = TClock::Now();
    // With purchases 1, 2 and 5 the next becomes 6. A number of 1 or more is kept even when it is
    // already in use.
    if (raw->NumeroProgressivo < 1) raw->NumeroProgressivo = GetProssimoNumeroProgressivo();
    FHistory.push_back(std::move(a_item));
    return raw;
}

int32_t TPOS_Acquisti::GetMaxNumeroProgressivo() const {
    int32_t m = 0;
    for (const auto& a : FHistory) m = std::max(m, a->NumeroProgressivo);
    return m;
}

TPOS_Acquisto* TPOS_Acquisti::Find_ByNumeroProgressivo(int32_t a_numeroProgressivo) const {
    for (const auto& a : FHistory)
        if (a->NumeroProgressivo == a_numeroProgressivo) return a.get();
    return nullptr;
}

// Neither list position nor date matters. On equal numbers the strict comparison keeps the one
// that stands earlier in the list.
TPOS_Acquisto* TPOS_Acquisti::GetLast() const {
    TPOS_Acquisto* last = nullptr;
    for (const auto& a : FHistory)
        if (!last || a->NumeroProgressivo > last->NumeroProgressivo) last = a.get();
    return last;
}

bool TPOS_Acquisti::GetUltimoAcquistoInfo(TDateTime& a_data, Currency& a_importo) const {
    a_data = 0;
    a_importo = Currency();
    const TPOS_Acquisto* last = GetLast();
    if (!last) return false;
    a_data = last->DataDiCreazione;
    // The amount due, before the money paid in is taken off. It is calculated afresh, so whatever
    // CalcolaTotali raises passes through to the caller.
    a_importo = last->CalcolaTotali().Grandtotal;
    return true;
}

QList<TPOS_Acquisto*> TPOS_Acquisti::ToArray(TPOS_Acquisti_OrderBy_Enum AOrderBy) const {
    QList<TPOS_Acquisto*> out;
    for (const auto& a : FHistory) out.append(a.get());
    // Only the returned pointers are sorted; FHistory keeps its own order, which is the one
    // written to JSON.
    if (AOrderBy == TPOS_Acquisti_OrderBy_Enum::paob_OrdinalPosition)
        std::stable_sort(out.begin(), out.end(),
                         [](const auto* a, const auto* b) { return a->NumeroProgressivo < b->NumeroProgressivo; });
    return out;
}

// Without purchases both the count and the date stay 0.
TPOS_Acquisti_GetDisplayTextResult TPOS_Acquisti::GetDisplayText() const {
    TPOS_Acquisti_GetDisplayTextResult r;
    r.NumeroDiAcquisti = Count();
    if (const TPOS_Acquisto* last = GetLast()) r.UltimoAcquistoData = last->DataDiCreazione;
    return r;
}
