/*
 * Keeps running counts of a beach's free and busy spots and, separately, sorts bookings into id
 * lists by their state on a day. A busy spot goes from its kind and id to a price-list row, then
 * into the kind's total and the kind's row counter; the calls that take a kind also list its id.
 * Clearing, copying and summing act on the five row counters in place, where -1 stands for a row
 * with nothing counted. The grouping shares no state with the counts: it walks the bookings once
 * and puts each non-null one in at most one list.
 */
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"

#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

// Rows go back to -1, not 0, so that GetCount can tell a row never counted from a number. FMaxRow
// has no such mark: 0 is its value both when nothing was counted and when only row 0 was.
void TSpot_RowPriceList_Count::Clear() {
    FCounts.fill(-1);
    FMaxRow = 0;
}

std::unique_ptr<TSpot_RowPriceList_Count> TSpot_RowPriceList_Count::DeepClone() const {
    auto c = std::make_unique<TSpot_RowPriceList_Count>();
    c->DeepCopy(this);
    return c;
}

// The target's old counts are replaced, not added to. A null source leaves the target as Clear
// does, so a caller need not test for one first.
void TSpot_RowPriceList_Count::DeepCopy(const TSpot_RowPriceList_Count* ASource) {
    if (!ASource) {
        Clear();
        return;
    }
    FCounts = ASource->FCounts;
    FMaxRow = ASource->FMaxRow;
}

// The -1 mark must never enter a sum. A row at -1 here and 3 there becomes 3, not 2; 2 here and 3
// there becomes 5; a row at -1 on both sides stays -1.
void TSpot_RowPriceList_Count::Somma(const TSpot_RowPriceList_Count& a_altro) {
    for (int r = 0; r < kRows; ++r)
        if (a_altro.FCounts[r] != -1) FCounts[r] = FCounts[r] == -1 ? a_altro.FCounts[r] : FCounts[r] + a_altro.FCounts[r];
    FMaxRow = std::max(FMaxRow, a_altro.FMaxRow);
}

// The first count of a row replaces the -1 mark with 1, and later ones add to it: three calls for
// row 4 leave 3 there and FMaxRow at 4 or above. Row 50 is already outside and changes neither the
// counts nor FMaxRow.
void TSpot_RowPriceList_Count::Add(int32_t ARow) {
    if (ARow < 0 || ARow >= kRows) return;
    FCounts[ARow] = FCounts[ARow] == -1 ? 1 : FCounts[ARow] + 1;
    if (ARow > FMaxRow) FMaxRow = ARow;
}

int32_t TSpot_RowPriceList_Count::GetCount(int32_t ARow) const {
    if (ARow < 0 || ARow >= kRows) return -1;
    return FCounts[ARow];
}

// The five row counters are made here and kept until the object is destroyed. The other methods
// follow these pointers without testing them, so none may become null.
TSpiaggia_QuickStat_Class::TSpiaggia_QuickStat_Class()
    : FOmbrelloni(std::make_unique<TSpot_RowPriceList_Count>()),
      FTende(std::make_unique<TSpot_RowPriceList_Count>()),
      FLettini(std::make_unique<TSpot_RowPriceList_Count>()),
      FCabine(std::make_unique<TSpot_RowPriceList_Count>()),
      FCanoe(std::make_unique<TSpot_RowPriceList_Count>()) {}

TSpiaggia_QuickStat_Class::~TSpiaggia_QuickStat_Class() = default;

// The row counters are emptied in place and not made anew, so a pointer got from
// GetBusySpotPerRowPriceList still points to a live counter afterwards.
void TSpiaggia_QuickStat_Class::Clear() {
    BeachId.clear();
    OmbrelloniLiberi = OmbrelloniOccupati = TendeLibere = TendeOccupate = LettiniLiberi = LettiniOccupati = 0;
    CabineLibere = CabineOccupate = CanoeLibere = CanoeOccupate = 0;
    Sedie_Libere = Sedie_Occupate = Sdraio_Libere = Sdraio_Occupate = 0;
    CelleOccupate.clear();
    for (auto* c : {FOmbrelloni.get(), FTende.get(), FLettini.get(), FCabine.get(), FCanoe.get()}) c->Clear();
}

std::unique_ptr<TSpiaggia_QuickStat_Class> TSpiaggia_QuickStat_Class::DeepClone() const {
    auto c = std::make_unique<TSpiaggia_QuickStat_Class>();
    c->DeepCopy(this);
    return c;
}

// The contents of the row counters are copied into this object's own ones, so that the two objects
// never share a counter and each can go on counting alone. A field added to the class must be
// added here, in Clear and, if it is a count, in Somma.
void TSpiaggia_QuickStat_Class::DeepCopy(const TSpiaggia_QuickStat_Class* ASource) {
    if (!ASource) {
        Clear();
        return;
    }
    BeachId = ASource->BeachId;
    OmbrelloniLiberi = ASource->OmbrelloniLiberi;
    OmbrelloniOccupati = ASource->OmbrelloniOccupati;
    TendeLibere = ASource->TendeLibere;
    TendeOccupate = ASource->TendeOccupate;
    LettiniLiberi = ASource->LettiniLiberi;
    LettiniOccupati = ASource->LettiniOccupati;
    CabineLibere = ASource->CabineLibere;
    CabineOccupate = ASource->CabineOccupate;
    CanoeLibere = ASource->CanoeLibere;
    CanoeOccupate = ASource->CanoeOccupate;
    Sedie_Libere = ASource->Sedie_Libere;
    Sedie_Occupate = ASource->Sedie_Occupate;
    Sdraio_Libere = ASource->Sdraio_Libere;
    Sdraio_Occupate = ASource->Sdraio_Occupate;
    CelleOccupate = ASource->CelleOccupate;
    FOmbrelloni->DeepCopy(ASource->FOmbrelloni.get());
    FTende->DeepCopy(ASource->FTende.get());
    FLettini->DeepCopy(ASource->FLettini.get());
    FCabine->DeepCopy(ASource->FCabine.get());
    FCanoe->DeepCopy(ASource->FCanoe.get());
}

// After a sum Occupati_Totale may exceed the length of CelleOccupate: 4 busy spots here plus 3
// there give 7, while the list still names only those of this object.
void TSpiaggia_QuickStat_Class::Somma(const TSpiaggia_QuickStat_Class& a_altra) {
    OmbrelloniLiberi += a_altra.OmbrelloniLiberi;
    OmbrelloniOccupati += a_altra.OmbrelloniOccupati;
    TendeLibere += a_altra.TendeLibere;
    TendeOccupate += a_altra.TendeOccupate;
    LettiniLiberi += a_altra.LettiniLiberi;
    LettiniOccupati += a_altra.LettiniOccupati;
    CabineLibere += a_altra.CabineLibere;
    CabineOccupate += a_altra.CabineOccupate;
    CanoeLibere += a_altra.CanoeLibere;
    CanoeOccupate += a_altra.CanoeOccupate;
    Sedie_Libere += a_altra.Sedie_Libere;
    Sedie_Occupate += a_altra.Sedie_Occupate;
    Sdraio_Libere += a_altra.Sdraio_Libere;
    Sdraio_Occupate += a_altra.Sdraio_Occupate;
    FOmbrelloni->Somma(*a_altra.FOmbrelloni);
    FTende->Somma(*a_altra.FTende);
    FLettini->Somma(*a_altra.FLettini);
    FCabine->Somma(*a_altra.FCabine);
    FCanoe->Somma(*a_altra.FCanoe);
}

// The methods for a single kind ignore the id they are given, so an empty one serves.
void TSpiaggia_QuickStat_Class::Inc_Liberi(TIconeArea_Insieme_TipoEnum AKind) {
    using K = TIconeArea_Insieme_TipoEnum;
    switch (AKind) {
        case K::iait_Ombrellone: Inc_Liberi_Ombrellone(QString()); break;
        case K::iait_Tenda: Inc_Liberi_Tenda(QString()); break;
        case K::iait_Lettino: Inc_Liberi_Lettino(QString()); break;
        case K::iait_Cabina: Inc_Liberi_Cabina(QString()); break;
        case K::iait_Canoa: Inc_Liberi_Canoa(QString()); break;
        default: break;
    }
}

// For a kind without a row counter FilaDelPosto gives 0, but that 0 is not counted under row 0:
// Internal_Occupato turns the kind away before any counter is touched.
void TSpiaggia_QuickStat_Class::Inc_Occupati(TIconeArea_Insieme_TipoEnum AKind, const QString& ASpotId) {
    Inc_Occupati_DellaFila(AKind, ASpotId, FilaDelPosto(AKind, ASpotId));
}

// The id is listed only when the kind was counted, which keeps the list in step with the totals.
// Nothing looks for duplicates: a spot passed twice is counted twice and listed twice.
void TSpiaggia_QuickStat_Class::Inc_Occupati_DellaFila(TIconeArea_Insieme_TipoEnum AKind, const QString& ASpotId,
                                                       int32_t AFila) {
    if (Internal_Occupato(AKind, AFila)) CelleOccupate.append(ASpotId);
}

// The total grows even when the row is outside 0..49, which the row counter ignores. The rows of a
// kind may therefore add up to less than its total: busy spots in rows 2, 2 and 60 give a total of
// 3 and a count of 2 in row 2.
bool TSpiaggia_QuickStat_Class::Internal_Occupato(TIconeArea_Insieme_TipoEnum AKind, int32_t AFila) {
    using K = TIconeArea_Insieme_TipoEnum;
    switch (AKind) {
        case K::iait_Ombrellone: ++OmbrelloniOccupati; FOmbrelloni->Add(AFila); return true;
        case K::iait_Tenda: ++TendeOccupate; FTende->Add(AFila); return true;
        case K::iait_Lettino: ++LettiniOccupati; FLettini->Add(AFila); return true;
        case K::iait_Cabina: ++CabineOccupate; FCabine->Add(AFila); return true;
        case K::iait_Canoa: ++CanoeOccupate; FCanoe->Add(AFila); return true;
        default: return false;
    }
}

// The presence of a row counter serves as the test for the five kinds, so the price-list lookup is
// made only for an id that will be counted under its row.
int32_t TSpiaggia_QuickStat_Class::FilaDelPosto(TIconeArea_Insieme_TipoEnum AKind, const QString& ASpotId) const {
    return GetBusySpotPerRowPriceList(AKind) ? TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(ASpotId) : 0;
}

// Chairs and deck chairs are kept out of both totals: they are counted by piece and not as spots.
int32_t TSpiaggia_QuickStat_Class::Liberi_Totale() const {
    return OmbrelloniLiberi + TendeLibere + LettiniLiberi + CabineLibere + CanoeLibere;
}

int32_t TSpiaggia_QuickStat_Class::Occupati_Totale() const {
    return OmbrelloniOccupati + TendeOccupate + LettiniOccupati + CabineOccupate + CanoeOccupate;
}

// This and the four methods after it go straight to Internal_Occupato, so they raise the total and
// the row but leave CelleOccupate alone. A caller that needs the spot listed uses Inc_Occupati
// instead.
void TSpiaggia_QuickStat_Class::Inc_Occupati_Ombrellone(const QString& ASpotId) {
    (void)Internal_Occupato(TIconeArea_Insieme_TipoEnum::iait_Ombrellone,
                            TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(ASpotId));
}
void TSpiaggia_QuickStat_Class::Inc_Occupati_Tenda(const QString& ASpotId) {
    (void)Internal_Occupato(TIconeArea_Insieme_TipoEnum::iait_Tenda,
                            TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(ASpotId));
}
void TSpiaggia_QuickStat_Class::Inc_Occupati_Lettino(const QString& ASpotId) {
    (void)Internal_Occupato(TIconeArea_Insieme_TipoEnum::iait_Lettino,
                            TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(ASpotId));
}
void TSpiaggia_QuickStat_Class::Inc_Occupati_Cabina(const QString& ASpotId) {
    (void)Internal_Occupato(TIconeArea_Insieme_TipoEnum::iait_Cabina,
                            TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(ASpotId));
}
void TSpiaggia_QuickStat_Class::Inc_Occupati_Canoa(const QString& ASpotId) {
    (void)Internal_Occupato(TIconeArea_Insieme_TipoEnum::iait_Canoa,
                            TSpot_PriceListRow_Helper::Cache_SpotId_to_PriceListRow(ASpotId));
}

// The pointer is lent: it stays owned by this object and shows later counts as they are made.
// FilaDelPosto relies on the null result to recognise the other kinds.
const TSpot_RowPriceList_Count* TSpiaggia_QuickStat_Class::GetBusySpotPerRowPriceList(
    TIconeArea_Insieme_TipoEnum ASpotEntityKind) const {
    switch (ASpotEntityKind) {
        case TIconeArea_Insieme_TipoEnum::iait_Ombrellone: return FOmbrelloni.get();
        case TIconeArea_Insieme_TipoEnum::iait_Tenda: return FTende.get();
        case TIconeArea_Insieme_TipoEnum::iait_Lettino: return FLettini.get();
        case TIconeArea_Insieme_TipoEnum::iait_Cabina: return FCabine.get();
        case TIconeArea_Insieme_TipoEnum::iait_Canoa: return FCanoe.get();
        default: return nullptr;
    }
}

// The id lists keep the order in which the bookings are walked, so the order asked for here is the
// order within each group. A null list gives a result with every group empty.
std::unique_ptr<TBooking_GroupBy_TemporaleState> TBooking_GroupBy_TemporaleState::CreateFrom_BookingList(
    const TElencoDi_Prenotazione* ABookingList, TDateTime ADate, const QString& ASpotId) {
    QList<TPrenotazione*> array;
    if (ABookingList) array = ABookingList->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_DataDiArrivo);
    return CreateFrom_BookingArray(array, ADate, ASpotId, nullptr);
}

// ADest_BookingList_Current gets the bookings themselves beside their ids; it is appended to, not
// cleared first, and the pointers remain those of the input array. It may be null. A null booking
// in the array is skipped.
std::unique_ptr<TBooking_GroupBy_TemporaleState> TBooking_GroupBy_TemporaleState::CreateFrom_BookingArray(
    const QList<TPrenotazione*>& ABookingArray, TDateTime ADate, const QString& ASpotId,
    QList<TPrenotazione*>* ADest_BookingList_Current) {
    auto g = std::make_unique<TBooking_GroupBy_TemporaleState>();
    using S = TPrenotazioneStatoTemporale_Enum;
    for (TPrenotazione* b : ABookingArray) {
        if (!b) continue;
        bool holds = false;
        const S state = b->DeterminaStatoTemporale2(ADate, ASpotId, holds);
        // The spot is judged before the state: a booking that does not hold the spot asked for
        // goes to the other-spots group whatever its state, even when canceled. With an empty
        // ASpotId that question is not asked and the state alone decides.
        if (!ASpotId.isEmpty() && !holds) {
            g->BookingIdList_AltriPosti.append(b->Id);
            continue;
        }
        switch (state) {
            case S::pstFuturo:
                g->BookingIdList_Future.append(b->Id);
                break;
            case S::pstInCorso:
            case S::pstInCorso_SenzaCheckIn:
                // A booking in progress marked as a no-show for that spot and day is set apart,
                // and is not handed to ADest_BookingList_Current either.
                if (b->NoShow_Exists_CellaId_Date(ASpotId, ADate)) {
                    g->BookingIdList_Current_NOSHOW.append(b->Id);
                } else {
                    g->BookingIdList_Current.append(b->Id);
                    if (ADest_BookingList_Current) ADest_BookingList_Current->append(b);
                }
                break;
            case S::pstScaduto_SenzaCheckIn:
            case S::pstTerminato:
            case S::pstTerminato_SenzaCheckOut:
                g->BookingIdList_Past.append(b->Id);
                break;
            case S::pstAnnullato:
                g->BookingIdList_Canceled.append(b->Id);
                break;
        }
    }
    return g;
}

// With 2 current, 1 no-show, 1 future and 3 past bookings the result is 3, or 6 when the past is
// included. Canceled bookings and those on other spots are in the sum both ways.
int32_t TBooking_GroupBy_TemporaleState::GetSumCount_WithoutNoShow(bool AIncludePast) const {
    int32_t n = int32_t(BookingIdList_Current.size() + BookingIdList_Future.size() + BookingIdList_Canceled.size() +
                        BookingIdList_AltriPosti.size());
    if (AIncludePast) n += int32_t(BookingIdList_Past.size());
    return n;
}
