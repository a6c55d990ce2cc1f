/*
 * Manages the beach spots of a booking, each a cell with a range of dates and a state, and answers
 * questions on occupancy, days and labels. Day counts work on day numbers cut by
 * TPosizioneSullaSpiaggia_Giorno, where 0 marks a missing date. TElencoDi_PosizioneSullaSpiaggia
 * owns the spots and returns borrowed pointers; a deleted spot stays in the list as a state until
 * RimuoviCelleEliminate takes it out, so a query has to choose whether to skip it.
 * TElencoDi_PosizioneSullaSpiaggia_Espandi_List joins adjacent ranges of a cell into runs and
 * counts them as past, current or future.
 */
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/BlocchiDellaLettura_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Foundation/Format_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Drops the time of day, so 45000.75 becomes day 45000 and two moments of one day compare equal.
int64_t TPosizioneSullaSpiaggia_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

int64_t TPosizioneSullaSpiaggia_Oggi() { return TPosizioneSullaSpiaggia_Giorno(TClock::Today()); }

// Calendar days from one day to the other, both included (in either order).
int32_t GiorniDiCalendario(TDateTime a_from, TDateTime a_to) {
    // Adding 1 counts the first day too: day 10 to day 12 gives 3, and a range within one day
    // gives 1.
    return int32_t(std::llabs(TPosizioneSullaSpiaggia_Giorno(a_to) - TPosizioneSullaSpiaggia_Giorno(a_from)) + 1);
}

bool ContieneId(const QStringList& a_list, const QString& a_id) { return a_list.contains(a_id, Qt::CaseInsensitive); }

// The same moment with another year; false when that day does not exist (29 February).
bool CambiaAnnoDi(TDateTime a_value, int a_newYear, TDateTime& a_result) {
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(a_value, y, m, d);
    TDateTime day = 0;
    if (!DateTimeCore::TryEncodeDate(a_newYear, m, d, day)) return false;
    a_result = DateTimeCore::ComposeDateTime(day, DateTimeCore::TimeOf(a_value));
    return true;
}

QString FallbackText(const TPosizioneSullaSpiaggia* a_pss) {
    return Format(u"%s.%d.%d"_s, {a_pss->SettoreCodice, a_pss->Riga, a_pss->Colonna});
}

// The display text of the spot in the topology, else the sector code, row and column.
QString CodiceSettoreENumero_oppure_Fallback(const TPosizioneSullaSpiaggia* a_pss) {
    const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia();
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    // Without a topology or a matching cell the caller still gets a text, such as "A.3.7" for
    // sector code A, row 3 and column 7.
    if (topologia && topologia->TrovaCella(a_pss->CellaId, spiaggia, settore, cella) && cella)
        return cella->GetDisplayText_CodiceSettore_e_NumeroNelSettore(spiaggia, settore);
    return FallbackText(a_pss);
}

QString Unisci(const QStringList& a_parts) { return a_parts.join(u", "_s); }

// Orders spots by start, end, short label and then kind, with null before anything else. When all
// of these agree Compare returns 0, and the stable sort keeps such spots in list order. The
// collator is built once for each comparer and sorts labels by the rules of the default locale.
class TComparerDateAZ {
public:
    TComparerDateAZ() : FCollator(QLocale()) { FCollator.setCaseSensitivity(Qt::CaseSensitive); }

    int Compare(const TPosizioneSullaSpiaggia* a, const TPosizioneSullaSpiaggia* b) const {
        if (a == b) return 0;
        if (!a) return -1;
        if (!b) return 1;
        if (int c = DateTimeCore::CompareDateTime(a->DataDa, b->DataDa)) return c;
        if (int c = DateTimeCore::CompareDateTime(a->DataA, b->DataA)) return c;
        const int labels = FCollator.compare(SpotId_ToShortLabel(a->CellaId), SpotId_ToShortLabel(b->CellaId));
        if (labels != 0) return labels < 0 ? -1 : 1;
        const int oa = KindOrder(a->CellaId);
        const int ob = KindOrder(b->CellaId);
        return oa < ob ? -1 : (oa > ob ? 1 : 0);
    }

private:
    // Separates spots whose labels are equal but whose kinds differ, so that their order does not
    // depend on their place in the list.
    static int KindOrder(const QString& a_spotId) {
        QString spiaggiaId;
        TIconeArea_Insieme_Enum insieme = 0;
        TIconeArea_Insieme_TipoEnum tipo = TIconeArea_Insieme_TipoEnum::iait_NonSpecificato;
        SpotId_ResolveInfo(a_spotId, spiaggiaId, insieme, tipo);
        return IconeArea_TipoToOrder(tipo);
    }

    QCollator FCollator;
};

}  // namespace

// -------------------------------------------------------------------------------------------------
// TPosizioneSullaSpiaggia

void* TPosizioneSullaSpiaggia::operator new(std::size_t a_byte) { return BlocchiDellaLettura::Alloca(a_byte); }
// Memory from BlocchiDellaLettura::Alloca has to go back through BlocchiDellaLettura::Libera, so
// the two operators must be changed together. They also serve the make_unique in DeepClone.
void TPosizioneSullaSpiaggia::operator delete(void* a_p) noexcept { BlocchiDellaLettura::Libera(a_p); }
// A member with a stricter alignment stops the build here instead of being placed at a misaligned
// address.
static_assert(alignof(TPosizioneSullaSpiaggia) <= 8, "a block lays its objects out on 8 bytes");

std::unique_ptr<TPosizioneSullaSpiaggia> TPosizioneSullaSpiaggia::DeepClone() const {
    return std::make_unique<TPosizioneSullaSpiaggia>(*this);
}

void TPosizioneSullaSpiaggia::DeepCopyFrom(const TPosizioneSullaSpiaggia* a_source) {
    if (a_source && a_source != this) *this = *a_source;
}

// Returns an empty text when the cell cannot be found, whereas
// CodiceSettoreENumero_oppure_Fallback builds one from the spot's own fields.
QString TPosizioneSullaSpiaggia::RisolviNome() const {
    const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia();
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    if (!topologia || !topologia->TrovaCella(CellaId, spiaggia, settore, cella) || !cella) return {};
    return cella->GetDisplayText_CodiceSettore_e_NumeroNelSettore(spiaggia, settore);
}

bool TPosizioneSullaSpiaggia::ContieneData(TDateTime a_date) const {
    const int64_t da = TPosizioneSullaSpiaggia_Giorno(DataDa);
    const int64_t a = TPosizioneSullaSpiaggia_Giorno(DataA);
    // A spot with neither date set has no limits and contains any day.
    if (da == 0 && a == 0) return true;
    // Days only: a time of day on the last day is still that day.
    const int64_t d = TPosizioneSullaSpiaggia_Giorno(a_date);
    return da <= d && d <= a;
}

bool TPosizioneSullaSpiaggia::ContienePeriodo(TDateTime a_dataDa, TDateTime a_dataA) const {
    if (IsDeleted()) return false;
    const int64_t d1 = TPosizioneSullaSpiaggia_Giorno(a_dataDa);
    const int64_t d2 = TPosizioneSullaSpiaggia_Giorno(a_dataA);
    const int64_t da = TPosizioneSullaSpiaggia_Giorno(DataDa);
    const int64_t a = TPosizioneSullaSpiaggia_Giorno(DataA);
    // Tests for overlap: one shared day is enough, so a spot on days 10 to 15 matches a period of
    // 14 to 20. With only one date given, that single day is tested. A spot without dates never
    // matches here, while ContieneData accepts it for any day.
    if (d1 > 0 && d2 > 0) return da <= d2 && a >= d1;
    if (d1 > 0) return da <= d1 && d1 <= a;
    if (d2 > 0) return da <= d2 && d2 <= a;
    return false;
}

bool TPosizioneSullaSpiaggia::IsEliminato_o_Concluso_Controlla() const {
    if (Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata || Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa)
        return true;
    // The last day still belongs to the stay: a spot ending today is over only from tomorrow.
    // Without an end date the calendar never closes it. The stored Stato is read but not updated.
    const int64_t a = TPosizioneSullaSpiaggia_Giorno(DataA);
    if (a == 0) return false;
    return TPosizioneSullaSpiaggia_Oggi() > a;
}

void TPosizioneSullaSpiaggia::ImpostaDataDa_DataA(TDateTime a_dateStart, TDateTime a_dateEnd) {
    DataDa = a_dateStart;
    DataA = a_dateEnd;
}

// Only marks the spot: its cell and dates stay, and the object lives on in its list until
// RimuoviCelleEliminate.
void TPosizioneSullaSpiaggia::SetDelete(TBooking_Spot_DeleteReason a_deleteReason, int32_t a_groupNumRef) {
    Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    DeleteReason = a_deleteReason;
    GroupNumRef = a_groupNumRef;
    DeletedDate = TClock::Now();
}

TPosizioneNellaPO_StatoTemporale_Enum TPosizioneSullaSpiaggia::GetTemporalState() const {
    using E = TPosizioneNellaPO_StatoTemporale_Enum;
    // A stored state wins over the calendar, so a spot marked concluded is Terminato even if its
    // dates lie ahead.
    if (Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata) return E::pss_st_Eliminato;
    if (Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa) return E::pss_st_Terminato;
    const int64_t oggi = TPosizioneSullaSpiaggia_Oggi();
    const int64_t da = TPosizioneSullaSpiaggia_Giorno(DataDa);
    const int64_t a = TPosizioneSullaSpiaggia_Giorno(DataA);
    if (da <= oggi && oggi <= a) return E::pss_st_InCorso;
    if (oggi < da) return E::pss_st_Futuro;
    return E::pss_st_Terminato;
}

int32_t PosizioneSullaSpiaggia_GetFila(const TPosizioneSullaSpiaggia* a_pss) {
    if (!a_pss) return 0;
    // A row set on the spot itself takes precedence over the one cached for its cell.
    if (a_pss->FilaPerListino > 0) return a_pss->FilaPerListino;
    return Prenotazione_DatiDelProgetto::Cache_SpotId_to_PriceListRow(a_pss->CellaId);
}

QString PosizioneSullaSpiaggia_ToLabel(const TPosizioneSullaSpiaggia* a_pss, TIconeArea_Insieme_Enum& a_insieme) {
    a_insieme = 0;
    if (!a_pss) return {};
    QString label = SpotId_ToLabelKindShort(a_pss->CellaId, a_insieme);
    const int32_t fila = PosizioneSullaSpiaggia_GetFila(a_pss);
    if (fila > 0) label += Format(u" @%d"_s, {fila});
    return label;
}

// -------------------------------------------------------------------------------------------------
// TDict_Date_Count

void TDict_Date_Count::DateInc(TDateTime a_date) { ++FDict[TPosizioneSullaSpiaggia_Giorno(a_date)]; }

// -------------------------------------------------------------------------------------------------
// TElencoDi_PosizioneSullaSpiaggia

TElencoDi_PosizioneSullaSpiaggia::TElencoDi_PosizioneSullaSpiaggia() = default;
TElencoDi_PosizioneSullaSpiaggia::~TElencoDi_PosizioneSullaSpiaggia() = default;

std::unique_ptr<TElencoDi_PosizioneSullaSpiaggia> TElencoDi_PosizioneSullaSpiaggia::DeepClone() const {
    auto copy = std::make_unique<TElencoDi_PosizioneSullaSpiaggia>();
    copy->CopiaDa(this);
    return copy;
}

void TElencoDi_PosizioneSullaSpiaggia::CopiaDa(const TElencoDi_PosizioneSullaSpiaggia* a_sorgente) {
    if (a_sorgente == this) return;
    // Copies go straight into FList instead of through Add, so the numbers of the source are kept
    // as they are and lookups by number give the same spots in the copy.
    Clear();
    if (!a_sorgente) return;
    for (const auto& p : a_sorgente->FList)
        if (p) FList.push_back(p->DeepClone());
}

void TElencoDi_PosizioneSullaSpiaggia::Clear() { FList.clear(); }

TPosizioneSullaSpiaggia* TElencoDi_PosizioneSullaSpiaggia::Find_ByNumeroProgressivo(int32_t a_num) const {
    for (const auto& p : FList)
        if (p && p->NumeroProgressivo == a_num) return p.get();
    return nullptr;
}

TPosizioneSullaSpiaggia* TElencoDi_PosizioneSullaSpiaggia::Find_by_AcquistoRiga_NumeroProgressivoDiInserimento(
    int32_t AAcquisto_Num, int32_t AAcquito_RigaNum) const {
    // Rejects numbers below 1 before searching; otherwise 0 and 0 would match the first spot whose
    // two numbers are both 0.
    if (AAcquisto_Num <= 0 || AAcquito_RigaNum <= 0) return nullptr;
    for (const auto& p : FList)
        if (p && p->Acquisto_NumeroProgressivo == AAcquisto_Num &&
            p->AcquistoRiga_NumeroProgressivoDiInserimento == AAcquito_RigaNum)
            return p.get();
    return nullptr;
}

TPosizioneSullaSpiaggia* TElencoDi_PosizioneSullaSpiaggia::Find_CellaId_NonEliminata(const QString& ACellaId) const {
    if (ACellaId.isEmpty()) return nullptr;
    // The match is exact, case included, unlike ContieneId. Deleted spots are passed over, so a
    // live booking of the same cell further down is still found.
    for (const auto& p : FList)
        if (p && !p->IsDeleted() && p->CellaId == ACellaId) return p.get();
    return nullptr;
}

int TElencoDi_PosizioneSullaSpiaggia::Count(bool a_includiEliminati) const {
    int n = 0;
    for (const auto& p : FList)
        if (p && (a_includiEliminati || !p->IsDeleted())) ++n;
    return n;
}

// Deleted spots count too, so a new number cannot repeat theirs while they are in the list.
int32_t TElencoDi_PosizioneSullaSpiaggia::GetMaxNumeroProgressivo() const {
    int32_t m = 0;
    for (const auto& p : FList)
        if (p) m = std::max(m, p->NumeroProgressivo);
    return m;
}

int32_t TElencoDi_PosizioneSullaSpiaggia::GetMax_GroupNum() const {
    int32_t m = 0;
    for (const auto& p : FList)
        if (p) m = std::max(m, p->GroupNum);
    return m;
}

void TElencoDi_PosizioneSullaSpiaggia::Add(std::unique_ptr<TPosizioneSullaSpiaggia> a_posizione) {
    if (!a_posizione) return;
    // Numbers 1, 2 and 5 give 6: gaps are not filled. A number of 1 or more is kept without a
    // check for duplicates, and Find_ByNumeroProgressivo returns the first match.
    if (a_posizione->NumeroProgressivo < 1) a_posizione->NumeroProgressivo = GetMaxNumeroProgressivo() + 1;
    FList.push_back(std::move(a_posizione));
}

bool TElencoDi_PosizioneSullaSpiaggia::CambiaAnno(int32_t AOldYear, int32_t ANewYear) {
    struct TNuoveDate {
        TPosizioneSullaSpiaggia* Posizione;
        TDateTime DataDa;
        TDateTime DataA;
    };
    std::vector<TNuoveDate> nuove;
    // Worked out for every booked spot first, so that a day missing in the new year changes nothing.
    for (const auto& p : FList) {
        if (!p || p->IsDeleted()) continue;
        TNuoveDate n{p.get(), p->DataDa, p->DataA};
        bool startMoved = false;
        // A start outside AOldYear stays where it is, and so does a missing one; a start that
        // moves keeps its time of day.
        if (TPosizioneSullaSpiaggia_Giorno(p->DataDa) != 0 && DateTimeCore::YearOf(p->DataDa) == AOldYear) {
            if (!CambiaAnnoDi(p->DataDa, ANewYear, n.DataDa)) return false;
            startMoved = true;
        }
        if (TPosizioneSullaSpiaggia_Giorno(p->DataA) != 0) {
            const int yearA = DateTimeCore::YearOf(p->DataA);
            if (yearA == AOldYear) {
                if (!CambiaAnnoDi(p->DataA, ANewYear, n.DataA)) return false;
            } else if (startMoved) {
                if (!CambiaAnnoDi(p->DataA, yearA + 1, n.DataA)) return false;
            }
        }
        nuove.push_back(n);
    }
    for (const TNuoveDate& n : nuove) {
        // Each spot that was not deleted becomes active again, a concluded one included, even when
        // neither of its dates moved.
        n.Posizione->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato;
        n.Posizione->DataDa = n.DataDa;
        n.Posizione->DataA = n.DataA;
    }
    return true;
}

bool TElencoDi_PosizioneSullaSpiaggia::SpiaggiaExist(const QString& a_spiaggiaId) const {
    for (const auto& p : FList)
        if (p && p->SpiaggiaId == a_spiaggiaId) return true;
    return false;
}

bool TElencoDi_PosizioneSullaSpiaggia::Exist(const QString& a_cellaId, bool a_solo_attivi) const {
    for (const auto& p : FList) {
        if (!p || p->CellaId != a_cellaId) continue;
        // Active means a stored Stato of NonSpecificato, so a spot past its last day but not
        // marked concluded still qualifies. The loop goes on after a miss because the cell may be
        // booked again further down.
        if (!a_solo_attivi || p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato) return true;
    }
    return false;
}

QList<TPosizioneSullaSpiaggia*> TElencoDi_PosizioneSullaSpiaggia::ToArray() const {
    QList<TPosizioneSullaSpiaggia*> out;
    out.reserve(qsizetype(FList.size()));
    // Null entries are passed on as they are, so positions match FList; users of the array must
    // test each pointer.
    for (const auto& p : FList) out.append(p.get());
    return out;
}

QList<TPosizioneSullaSpiaggia*> TElencoDi_PosizioneSullaSpiaggia::ToArray_PerDataIniziale(
    bool a_includi_eliminate_o_terminate) const {
    QList<TPosizioneSullaSpiaggia*> out;
    for (const auto& p : FList)
        if (p && (a_includi_eliminate_o_terminate || !p->IsEliminato_o_Concluso_Controlla())) out.append(p.get());
    SortArray(out);
    return out;
}

void TElencoDi_PosizioneSullaSpiaggia::SortArray(QList<TPosizioneSullaSpiaggia*>& AArray) {
    // One comparer serves the whole sort, so the collator is not rebuilt for each comparison as it
    // is in CreateComparerDateAZ.
    const TComparerDateAZ comparer;
    std::stable_sort(AArray.begin(), AArray.end(),
                     [&comparer](const auto* a, const auto* b) { return comparer.Compare(a, b) < 0; });
}

int TElencoDi_PosizioneSullaSpiaggia::CreateComparerDateAZ(const TPosizioneSullaSpiaggia* a,
                                                           const TPosizioneSullaSpiaggia* b) {
    return TComparerDateAZ().Compare(a, b);
}

// The plain sum counts a shared day once for each spot: days 1 to 3 and 2 to 5 give 3 + 4 = 7,
// whereas AGiorniUnici gives 5. Deleted spots are left out whatever a_includi_terminate says.
int32_t TElencoDi_PosizioneSullaSpiaggia::SommaGG(bool a_includi_terminate, bool AGiorniUnici) const {
    if (AGiorniUnici) return SumUniqueDays(a_includi_terminate);
    int32_t sum = 0;
    for (const auto& p : FList) {
        if (!p || p->IsDeleted()) continue;
        if (!a_includi_terminate && p->IsEliminato_o_Concluso_Controlla()) continue;
        sum += GiorniDiCalendario(p->DataDa, p->DataA);
    }
    return sum;
}

int32_t TElencoDi_PosizioneSullaSpiaggia::SumUniqueDays(bool a_includi_terminate) const {
    // The days of the ranges' union, counted from the ranges themselves: the lists of the day ask
    // it of every booking they show, and a set of the days took an allocation for each.
    constexpr size_t kInLinea = 8;
    // Up to eight ranges stay on the stack and altri is left empty, which later tells where the
    // data is.
    std::pair<int64_t, int64_t> inLinea[kInLinea];
    std::vector<std::pair<int64_t, int64_t>> altri;
    size_t n = 0;
    for (const auto& p : FList) {
        if (!p || p->IsDeleted()) continue;
        if (!a_includi_terminate && p->IsEliminato_o_Concluso_Controlla()) continue;
        int64_t from = TPosizioneSullaSpiaggia_Giorno(p->DataDa);
        int64_t to = TPosizioneSullaSpiaggia_Giorno(p->DataA);
        // A missing date is no day: a range with one end set is that one day.
        if (from <= 0 && to <= 0) continue;
        if (from <= 0) from = to;
        if (to <= 0) to = from;
        if (from > to) continue;  // no day
        if (n < kInLinea) {
            inLinea[n++] = {from, to};
        } else {
            // The ninth range moves the first eight to the vector, since the sort and the merge
            // need all n in one contiguous block. After that altri is no longer empty and this
            // copy is not repeated.
            if (altri.empty()) altri.assign(inLinea, inLinea + kInLinea);
            altri.emplace_back(from, to);
            ++n;
        }
    }
    if (n == 0) return 0;
    if (n == 1) return int32_t(inLinea[0].second - inLinea[0].first + 1);
    std::pair<int64_t, int64_t>* r = altri.empty() ? inLinea : altri.data();
    // Once sorted by first day, a range can only extend the current run or start a new one beyond
    // it.
    std::sort(r, r + n);
    int64_t giorni = 0, inizio = r[0].first, fine = r[0].second;
    for (size_t i = 1; i < n; ++i) {
        // The + 1 joins ranges that touch. With 1-3, 4-5 and 8-9, day 4 is not beyond 3 + 1, so
        // the run grows to 1-5; day 8 is beyond 6, so 5 days are banked and the last run adds 2,
        // giving 7.
        if (r[i].first > fine + 1) {
            giorni += fine - inizio + 1;
            inizio = r[i].first;
        }
        // A range nested in the run may end earlier, and its end must not shorten the run: 1-9
        // followed by 2-4 stays 1-9.
        fine = std::max(fine, r[i].second);
    }
    // The last run is still open when the loop ends, so its days are added here.
    return int32_t(giorni + fine - inizio + 1);
}

int32_t TElencoDi_PosizioneSullaSpiaggia::SommaGG_APartireDa_SoloCellaId(TDateTime a_periodiDiOsservazione_Start_DateOf,
                                                                         const QString& a_cellaId) const {
    const TDateTime x = a_periodiDiOsservazione_Start_DateOf;
    int32_t sum = 0;
    for (const auto& p : FList) {
        if (!p || p->IsDeleted() || p->CellaId != a_cellaId) continue;
        // Counts from x to the last day of each range that holds x: a range of 10 to 15 seen from
        // 12 gives 4. This test compares the full values, so a time of day in x matters on the
        // last day.
        if (!(p->DataDa <= x && x <= p->DataA)) continue;
        sum += GiorniDiCalendario(std::max(p->DataDa, x), p->DataA);
    }
    return sum;
}

bool TElencoDi_PosizioneSullaSpiaggia::ContienePeriodo_SoloNonEliminate(bool a_includi_terminate, TDateTime a_dataDa,
                                                                        TDateTime a_dataA) const {
    for (const auto& p : FList) {
        if (!p || p->IsDeleted()) continue;
        if (!a_includi_terminate && p->IsEliminato_o_Concluso_Controlla()) continue;
        if (p->ContienePeriodo(a_dataDa, a_dataA)) return true;
    }
    return false;
}

bool TElencoDi_PosizioneSullaSpiaggia::DeterminaSeGiornoOccupato_SoloNonEliminate(bool a_includi_terminate,
                                                                                  TDateTime a_data) const {
    const int64_t d = TPosizioneSullaSpiaggia_Giorno(a_data);
    for (const auto& p : FList) {
        if (!p || p->IsDeleted()) continue;
        if (!a_includi_terminate && p->IsEliminato_o_Concluso_Controlla()) continue;
        const int64_t da = TPosizioneSullaSpiaggia_Giorno(p->DataDa);
        const int64_t a = TPosizioneSullaSpiaggia_Giorno(p->DataA);
        // A spot without dates occupies every day here, whereas ContienePeriodo_SoloNonEliminate
        // does not count it.
        if ((da == 0 && a == 0) || (da <= d && d <= a)) return true;
    }
    return false;
}

QStringList TElencoDi_PosizioneSullaSpiaggia::To_CellaId_Array(bool a_includiDuplicati,
                                                               bool a_includi_eliminate_o_terminate) const {
    QStringList out;
    for (const auto& p : FList) {
        if (!p) continue;
        if (!a_includi_eliminate_o_terminate && p->IsEliminato_o_Concluso_Controlla()) continue;
        // Ids that differ only in case count as one; the first spelling met is kept, in list
        // order.
        if (!a_includiDuplicati && ContieneId(out, p->CellaId)) continue;
        out.append(p->CellaId);
    }
    return out;
}

QStringList TElencoDi_PosizioneSullaSpiaggia::To_SpiaggiaId_Array(const TTopologia* ATopology) const {
    QStringList out;
    for (const auto& p : FList) {
        if (!p) continue;
        QString id = p->SpiaggiaId;
        // A spot without its own beach id takes it from its cell; if that gives nothing either,
        // the spot adds no entry.
        if (id.isEmpty() && ATopology) id = ATopology->CellaId_to_SpiaggiaId(p->CellaId);
        if (id.isEmpty() || ContieneId(out, id)) continue;
        out.append(id);
    }
    return out;
}

void TElencoDi_PosizioneSullaSpiaggia::GetDates(int32_t& a_count, TDateTime& a_dateMin, TDateTime& a_dateMax) const {
    a_count = 0;
    a_dateMin = 0;
    a_dateMax = 0;
    for (const auto& p : FList) {
        if (!p || p->IsDeleted()) continue;
        const int64_t da = TPosizioneSullaSpiaggia_Giorno(p->DataDa);
        const int64_t a = TPosizioneSullaSpiaggia_Giorno(p->DataA);
        // The first spot sets both limits, even with 0 for a missing date. Later a real date
        // replaces a 0 and a 0 is ignored: (0, 20) followed by (12, 18) gives 12 and 20. a_count
        // takes in spots without dates as well.
        if (a_count == 0) {
            a_dateMin = TDateTime(da);
            a_dateMax = TDateTime(a);
        } else {
            if (da > 0 && (a_dateMin == 0 || a_dateMin > TDateTime(da))) a_dateMin = TDateTime(da);
            if (a > 0 && (a_dateMax == 0 || a_dateMax < TDateTime(a))) a_dateMax = TDateTime(a);
        }
        ++a_count;
    }
}

int32_t TElencoDi_PosizioneSullaSpiaggia::GetNumeroDiCelle_NonEliminate_e_NonConcluse(bool a_includiDuplicati) const {
    if (a_includiDuplicati) {
        int32_t n = 0;
        for (const auto& p : FList)
            if (p && !p->IsEliminato_o_Concluso_Controlla()) ++n;
        return n;
    }
    return int32_t(To_CellaId_Array(false, true).size());
}

void TElencoDi_PosizioneSullaSpiaggia::RimuoviCelleEliminate() {
    // Goes backwards because erase shifts the later elements, and those have been visited already.
    // Erasing destroys the spot, so pointers handed out earlier by ToArray or the Find methods
    // must not be used for it afterwards.
    for (auto i = FList.size(); i-- > 0;)
        if (FList[i] && FList[i]->IsDeleted()) FList.erase(FList.begin() + std::ptrdiff_t(i));
}

void TElencoDi_PosizioneSullaSpiaggia::GetNumeroDiCelleCorrentiOFuture(int32_t& a_passato, int32_t& a_corrente,
                                                                       int32_t& a_futuro) const {
    // A temporary list groups the ranges by cell, so the three results count runs of adjacent days
    // rather than single spots.
    TElencoDi_PosizioneSullaSpiaggia_Espandi_List espandi;
    espandi.Add(this);
    espandi.Conta(a_passato, a_corrente, a_futuro);
}

QString TElencoDi_PosizioneSullaSpiaggia::ToShortText(const TSpiaggia* a_topologiaSpiaggia, bool a_includiDuplicati,
                                                      bool a_includiEliminati, bool AIncludiConclusi) const {
    return BookingSlots_ToShortText(ToArray(), a_topologiaSpiaggia, a_includiDuplicati, a_includiEliminati,
                                    AIncludiConclusi);
}

QString TElencoDi_PosizioneSullaSpiaggia::BookingSlots_ToShortText(const QList<TPosizioneSullaSpiaggia*>& ABookingSlots,
                                                                   const TSpiaggia* a_topologiaSpiaggia,
                                                                   bool a_includiDuplicati, bool a_includiEliminati,
                                                                   bool AIncludiConclusi) {
    QStringList parts;
    QStringList seen;
    for (const TPosizioneSullaSpiaggia* p : ABookingSlots) {
        if (!p) continue;
        if (!a_includiEliminati && p->IsDeleted()) continue;
        if (!AIncludiConclusi && p->IsEliminato_o_Concluso_Controlla()) continue;
        if (!a_includiDuplicati) {
            if (ContieneId(seen, p->CellaId)) continue;
            // Noted only after the filters above, so a skipped deleted spot does not hide a live
            // one with the same cell.
            seen.append(p->CellaId);
        }
        if (a_topologiaSpiaggia) {
            const TCellaNelSettore* cella = a_topologiaSpiaggia->TrovaCella_perId(p->CellaId);
            // The cell is sought only in the given beach: one found gives a text like "A 12", one
            // not found there falls back to the spot's own code, row and column.
            parts.append(cella ? Format(u"%s %d"_s, {p->SettoreCodice, cella->NumeroNelSettore}) : FallbackText(p));
        } else {
            // The spot's short label in one look-up (never empty for a spot found).
            const QString etichetta = SpotId_ToShortLabel(p->CellaId);
            parts.append(etichetta.isEmpty() ? FallbackText(p) : etichetta);
        }
    }
    return Unisci(parts);
}

namespace {

// The spots (each once) arriving or leaving on the day; a spot without that date always counts.
QString ArriviOPartenze(const std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>>& a_list, TDateTime a_date,
                        bool a_arrivi, int32_t& a_count) {
    const int64_t d = TPosizioneSullaSpiaggia_Giorno(a_date);
    QStringList parts;
    QStringList seen;
    for (const auto& p : a_list) {
        if (!p) continue;
        const int64_t day = TPosizioneSullaSpiaggia_Giorno(a_arrivi ? p->DataDa : p->DataA);
        if (day > 0 && day != d) continue;
        if (ContieneId(seen, p->CellaId)) continue;
        // Recorded after the date test, so another stay of the same cell on other days does not
        // hide the one that matches.
        seen.append(p->CellaId);
        parts.append(CodiceSettoreENumero_oppure_Fallback(p.get()));
    }
    a_count = int32_t(parts.size());
    return Unisci(parts);
}

}  // namespace

QString TElencoDi_PosizioneSullaSpiaggia::ToShortText_Arrivi(TDateTime a_date, int32_t& a_count) const {
    return ArriviOPartenze(FList, a_date, true, a_count);
}

QString TElencoDi_PosizioneSullaSpiaggia::ToShortText_Partenze(TDateTime a_date) const {
    int32_t count = 0;
    return ArriviOPartenze(FList, a_date, false, count);
}

QString TElencoDi_PosizioneSullaSpiaggia::ToShortText_Partenze(TDateTime a_date, int32_t& a_count) const {
    return ArriviOPartenze(FList, a_date, false, a_count);
}

QString TElencoDi_PosizioneSullaSpiaggia::ToShortText_OmbrCodiceListino(bool AIncludiConclusi) const {
    QStringList parts;
    for (const auto& p : FList) {
        // Looks at the stored Stato alone, so a spot past its dates but not marked concluded stays
        // in the text.
        if (!p || p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata) continue;
        if (!AIncludiConclusi && p->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa) continue;
        TIconeArea_Insieme_Enum insieme = 0;
        QString label = SpotId_ToLabelKindShort(p->CellaId, insieme);
        // The row comes from the cell's cache only; FilaPerListino is not consulted, unlike in
        // PosizioneSullaSpiaggia_ToLabel.
        const int32_t fila = Prenotazione_DatiDelProgetto::Cache_SpotId_to_PriceListRow(p->CellaId);
        if (fila > 0) label += Format(u" @%d"_s, {fila});
        parts.append(label);
    }
    return Unisci(parts);
}

QString TElencoDi_PosizioneSullaSpiaggia::NumeroRelativo_ToText() const {
    QStringList parts;
    const TTopologia* topologia = Prenotazione_DatiDelProgetto::Topologia();
    for (const auto& p : FList) {
        if (!p) continue;
        TSpiaggia* spiaggia = nullptr;
        TSettore* settore = nullptr;
        TCellaNelSettore* cella = nullptr;
        // Spots are listed whatever their state, repeated cells included. Without a topology cell,
        // sector code and number are joined with no separator, as in "A12".
        if (topologia && topologia->TrovaCella(p->CellaId, spiaggia, settore, cella) && cella)
            parts.append(cella->GetDisplayText_CodiceSettore_e_NumeroNelSettore(spiaggia, settore));
        else
            parts.append(p->SettoreCodice + QString::number(p->Numero_RelativoAlSettore));
    }
    return Unisci(parts);
}

// -------------------------------------------------------------------------------------------------
// TElencoDi_PosizioneSullaSpiaggia_Espandi_List

TElencoDi_PosizioneSullaSpiaggia_Espandi_List::TElencoDi_PosizioneSullaSpiaggia_Espandi_List() = default;
TElencoDi_PosizioneSullaSpiaggia_Espandi_List::~TElencoDi_PosizioneSullaSpiaggia_Espandi_List() = default;

void TElencoDi_PosizioneSullaSpiaggia_Espandi_List::Add(const TElencoDi_PosizioneSullaSpiaggia* a_pssList) {
    if (!a_pssList) return;
    for (const auto& p : a_pssList->List())
        if (p) Add(p.get());
}

// Files the range under its cell. A range that starts the day after a run ends, or ends the day
// before a run starts, extends that run; otherwise it opens a new one. Days 1 to 3 and then 4 to 6
// give a run of 1 to 6 with Count 2 and Giorni 6.
void TElencoDi_PosizioneSullaSpiaggia_Espandi_List::Add(const TPosizioneSullaSpiaggia* a_pss) {
    if (!a_pss) return;
    const int64_t oggi = TPosizioneSullaSpiaggia_Oggi();
    const int64_t da = TPosizioneSullaSpiaggia_Giorno(a_pss->DataDa);
    const int64_t a = TPosizioneSullaSpiaggia_Giorno(a_pss->DataA);
    const int32_t days = GiorniDiCalendario(a_pss->DataDa, a_pss->DataA);
    // Relative to today, -1 is past, 0 current and 1 future; the last day still counts as current.
    int32_t position = 1;
    if (da <= oggi && oggi <= a)
        position = 0;
    else if (da <= oggi)
        position = -1;

    bool extended = false;
    for (auto i = FItems.size(); i-- > 0;) {
        auto& run = *FItems[i];
        if (run.CellaId != a_pss->CellaId) continue;
        // Only direct adjacency joins: after a run ending on day 3, a range from day 4 extends it,
        // while one from day 3 or day 5 does not.
        if (TPosizioneSullaSpiaggia_Giorno(run.DataOraA) + 1 == da) {
            run.DataOraA = a_pss->DataA;
        } else if (a + 1 == TPosizioneSullaSpiaggia_Giorno(run.DataOraDa)) {
            run.DataOraDa = a_pss->DataDa;
        } else {
            continue;
        }
        ++run.Count;
        run.Giorni += days;
        // Only 0 needs copying. With dates in order, a range next to a past run is itself past or
        // current, and one next to a future run is future or current, so no other change can
        // arise.
        if (position == 0) run.PosizioneTemporale = 0;
        extended = true;
    }
    if (extended) return;
    auto run = std::make_unique<TElencoDi_PosizioneSullaSpiaggia_Espandi_Item>();
    run->CellaId = a_pss->CellaId;
    run->Count = 1;
    run->DataOraDa = a_pss->DataDa;
    run->DataOraA = a_pss->DataA;
    run->Giorni = days;
    run->PosizioneTemporale = position;
    FItems.push_back(std::move(run));
}

// The positions were fixed when the ranges were added, so the result refers to the day of those
// calls. Stays joined into one run count once.
void TElencoDi_PosizioneSullaSpiaggia_Espandi_List::Conta(int32_t& a_passato, int32_t& a_presente,
                                                          int32_t& a_futuro) const {
    a_passato = 0;
    a_presente = 0;
    a_futuro = 0;
    for (const auto& run : FItems) {
        if (run->PosizioneTemporale == -1)
            ++a_passato;
        else if (run->PosizioneTemporale == 0)
            ++a_presente;
        else if (run->PosizioneTemporale == 1)
            ++a_futuro;
    }
}
