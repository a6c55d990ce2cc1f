/*
 * Builds a three-day picture of spot usage around an observed day and serves it by spot id.
 * CreaRiepilogoDifferenze filters the bookings and trims each spot's dates, Registra finds or
 * creates the spot's item, and AddPO attaches the resource counts and hands the entry to a list
 * that refuses duplicates. FList owns the items and FDict_SpotId_Item points into it, so both are
 * filled and cleared together. Pointers given out by the lookups stay owned here and end with the
 * next Clear.
 */
#include "TSummary_All_Unit.h"

#include <QCollator>
#include <algorithm>

#include "Calvexa_Prenotazione_Unit.h"
#include "DisegnaSpiaggia_Helpers_Unit.h"
#include "Exception_Unit.h"
#include "TBookingEvents_Resources_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "Calvexa_Pacchetti_Unit.h"

using namespace Qt::StringLiterals;

TRiepilogoDifferenze_Item_Date_Booking::TRiepilogoDifferenze_Item_Date_Booking() = default;
TRiepilogoDifferenze_Item_Date_Booking::~TRiepilogoDifferenze_Item_Date_Booking() = default;

QString TRiepilogoDifferenze_Item_Date_Booking::GetResources_SmallText(
    const TDict_ResourceId_Resource* ADict_ResourceId_Resource, TDict_ResourceId_Count_TextSize ATextSize) const {
    if (!ADict_ResourceId_Resource) throw Exception(ErrorMessageText());
    QString pacchetto = FRisorseNelPacchetto.GetResources_AsText(ATextSize, ADict_ResourceId_Resource, false, false);
    // The brackets go only around non-empty text, so a spot without package resources shows no
    // bare "[]".
    if (!pacchetto.isEmpty()) pacchetto = u'[' + pacchetto + u']';
    const QString altre = FRisorseAggiuntive.GetResources_AsText(ATextSize, ADict_ResourceId_Resource, true, false);
    if (!pacchetto.isEmpty() && !altre.isEmpty()) return pacchetto + u' ' + altre;
    return pacchetto.isEmpty() ? altre : pacchetto;
}

void TRiepilogoDifferenze_Item_Date_Booking_List::Add(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                                      const TDict_ResourceId_Count* a_pacchetto,
                                                      const TDict_ResourceId_Count* a_aggiuntive,
                                                      TSummarySpotStateEnum a_stato, TDateTime a_data,
                                                      TDateTime a_dateStart, TDateTime a_dateEnd, int32_t a_spotDays,
                                                      int32_t a_spotDaysNoShow) {
    // Zero means no date yet. The range is widened before the duplicate check, but a dropped
    // duplicate cannot change it, since its date is already in the list.
    if (FMinDate == 0 || a_data < FMinDate) FMinDate = a_data;
    if (FMaxDate == 0 || a_data > FMaxDate) FMaxDate = a_data;
    if (Find(a_po->Id, a_pss->NumeroProgressivo, a_data)) return;
    auto e = std::make_unique<TRiepilogoDifferenze_Item_Date_Booking>();
    e->Date = a_data;
    e->BookingId = a_po->Id;
    e->SpotId = a_pss->CellaId;
    e->BookingSpotNum = a_pss->NumeroProgressivo;
    e->PacchettoId = a_pss->PacchettoId;
    e->SpotState = a_stato;
    e->Spot_DateStart_NoShow = a_dateStart;
    e->Spot_DateEnd_NoShow = a_dateEnd;
    e->SpotDays = a_spotDays;
    e->SpotDaysNowShow = a_spotDaysNoShow;
    e->FRisorseNelPacchetto.DeepCopy(a_pacchetto);
    e->FRisorseAggiuntive.DeepCopy(a_aggiuntive);
    // A move is marked only on the first day of the spot's trimmed period, so a spot held from the
    // 10th to the 12th is flagged on the 10th and not on the 11th.
    if ((a_pss->SpostamentoFlag >= 1 || !a_pss->SpostamentoDaId.isEmpty()) &&
        DateTimeCore::DateOf(a_data) == DateTimeCore::DateOf(a_dateStart)) {
        e->IsSpostamento = true;
        e->SpostamentoDaSpotId = a_pss->SpostamentoDaId;
    }
    FItems.push_back(std::move(e));
}

TRiepilogoDifferenze_Item_Date_Booking* TRiepilogoDifferenze_Item_Date_Booking_List::Find(const QString& a_bookingId,
                                                                                        int32_t a_spotNum,
                                                                                        TDateTime a_data) const {
    // Dates are compared as whole values, time included, so callers must pass the same day value
    // that was stored; CreaRiepilogoDifferenze does so by working from DateOf.
    for (const auto& e : FItems)
        if (e->Date == a_data && e->BookingId == a_bookingId && e->BookingSpotNum == a_spotNum) return e.get();
    return nullptr;
}

QList<TRiepilogoDifferenze_Item_Date_Booking*> TRiepilogoDifferenze_Item_Date_Booking_List::Select_byDate(
    TDateTime a_data) const {
    QList<TRiepilogoDifferenze_Item_Date_Booking*> r;
    for (const auto& e : FItems)
        if (e->Date == a_data) r << e.get();
    return r;
}

QList<TRiepilogoDifferenze_Item_Date_Booking*> TRiepilogoDifferenze_Item_Date_Booking_List::ToArray() const {
    QList<TRiepilogoDifferenze_Item_Date_Booking*> r;
    for (const auto& e : FItems) r << e.get();
    QCollator coll;
    coll.setCaseSensitivity(Qt::CaseSensitive);
    // Entries equal in day and booking id keep their insertion order, thanks to the stable sort;
    // the collator orders ids by the locale's rules rather than by character code.
    std::stable_sort(r.begin(), r.end(), [&](auto* a, auto* b) {
        const TDateTime da = DateTimeCore::DateOf(a->Date), db = DateTimeCore::DateOf(b->Date);
        if (da != db) return da < db;
        return coll.compare(a->BookingId, b->BookingId) < 0;
    });
    return r;
}

void TRiepilogoDifferenze_Item::AddPO(const TPacchetto_Risorsa_Count_List* a_pacchetti, const TPrenotazione* a_po,
                                      const TPosizioneSullaSpiaggia* a_pss, TDirezioneModifica a_direzione,
                                      TSummarySpotStateEnum a_stato, TDateTime a_data, TDateTime a_dateStart,
                                      TDateTime a_dateEnd, int32_t a_spotDays, int32_t a_spotDaysNoShow) {
    // A position on another spot is ignored, so nothing foreign to this item's spot is added here.
    if (!a_pss || a_pss->CellaId != FSpotId) return;
    const auto r = TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(a_po, a_pss->CellaId, a_data, a_pacchetti);
    TRiepilogoDifferenze_Item_Date_Booking_List& l = a_direzione == TDirezioneModifica::dm_Out_Partenza ? FOut_List : FIn_List;
    l.Add(a_po, a_pss, r ? r->RisorseNelPacchetto() : nullptr, r ? r->RisorseAddizionali() : nullptr, a_stato, a_data,
          a_dateStart, a_dateEnd, a_spotDays, a_spotDaysNoShow);
}

TSummary_All::TSummary_All() = default;
TSummary_All::~TSummary_All() = default;

void TSummary_All::Clear() {
    // The dictionary holds bare pointers to what FList owns, so clearing one without the other
    // would leave GetSpotInfo handing out dead items.
    FList.clear();
    FDict_SpotId_Item.clear();
    FObservationDate = 0;
    FBooking_MinDate = 0;
    FBooking_MaxDate = 0;
}

TRiepilogoDifferenze_Item* TSummary_All::GetSpotInfo(const QString& ASpotId) const {
    if (ASpotId.isEmpty()) return nullptr;
    return FDict_SpotId_Item.value(ASpotId, nullptr);
}

void TSummary_All::Registra(const TPacchetto_Risorsa_Count_List* a_pacchetti, const TPrenotazione* a_po,
                            const TPosizioneSullaSpiaggia* a_pss, TSummarySpotStateEnum a_stato, TDateTime a_data,
                            TDateTime a_dateStart, TDateTime a_dateEnd, int32_t a_spotDays, int32_t a_spotDaysNoShow) {
    // These bounds take the spot's whole trimmed period, not the registered day, so they can reach
    // well outside the three days of the summary.
    if (FBooking_MinDate == 0 || FBooking_MinDate > a_dateStart) FBooking_MinDate = a_dateStart;
    if (FBooking_MaxDate == 0 || FBooking_MaxDate < a_dateEnd) FBooking_MaxDate = a_dateEnd;
    TRiepilogoDifferenze_Item* item = FDict_SpotId_Item.value(a_pss->CellaId, nullptr);
    if (!item) {
        FList.push_back(std::make_unique<TRiepilogoDifferenze_Item>(a_pss->CellaId));
        // The item lives on the heap, so the pointer kept in the dictionary stays valid when the
        // vector grows and moves its elements.
        item = FList.back().get();
        FDict_SpotId_Item.insert(a_pss->CellaId, item);
    }
    item->AddPO(a_pacchetti, a_po, a_pss, TDirezioneModifica::dm_In_Arrivo, a_stato, a_data, a_dateStart, a_dateEnd,
                a_spotDays, a_spotDaysNoShow);
}

void TSummary_All::CreaRiepilogoDifferenze(TDateTime ADate, const QList<const TPrenotazione*>& ABookings) {
    // Cleared before the empty check, so a call without bookings leaves an empty summary carrying
    // just the observation date.
    Clear();
    FObservationDate = ADate;
    if (ABookings.isEmpty()) return;
    const TDateTime oggi = DateTimeCore::DateOf(ADate);
    const auto pacchetti = TLL_Packets::CreatePacketsResourcesCount();
    // For the 15th this visits the 14th, 15th and 16th. The state is asked again for each day,
    // because a booking may be in progress on one and not on another.
    for (const TDateTime D : {DateTimeCore::IncDay(oggi, -1), oggi, DateTimeCore::IncDay(oggi, 1)}) {
        for (const TPrenotazione* po : ABookings) {
            if (!po) continue;
            bool esiste = false;
            const TPrenotazioneStatoTemporale_Enum st = po->DeterminaStatoTemporale2(D, QString(), esiste);
            if (st != TPrenotazioneStatoTemporale_Enum::pstInCorso &&
                st != TPrenotazioneStatoTemporale_Enum::pstInCorso_SenzaCheckIn)
                continue;
            const TDateTime inizio = DateTimeCore::DateOf(po->GetDataIniziale_InFunzioneDiStato());
            const TDateTime fine = DateTimeCore::DateOf(po->GetDataFinale_InFunzioneDiStato());
            for (const TPosizioneSullaSpiaggia* pss : po->PosizioniSullaSpiaggia()->ToArray()) {
                if (!pss || pss->CellaId.isEmpty() || pss->IsDeleted()) continue;
                // The spot's own dates are clipped to the booking's, and zero means no own date.
                // With a booking from the 10th to the 20th, a spot from 0 to the 25th becomes 10th
                // to 20th.
                TDateTime primo = DateTimeCore::DateOf(pss->DataDa);
                if (primo == 0 || primo < inizio) primo = inizio;
                TDateTime ultimo = DateTimeCore::DateOf(pss->DataA);
                if (ultimo == 0 || ultimo > fine) ultimo = fine;
                auto noShow = [&](TDateTime g) { return po->NoShow_Exists_CellaId_Date(pss->CellaId, g); };
                TDateTime ds = 0, de = 0;
                // Finds the first day that is not a no-show. ds stays zero when every day is one,
                // or when clipping left primo after ultimo, and the spot is then skipped.
                for (TDateTime g = primo; g <= ultimo; g = DateTimeCore::IncDay(g, 1))
                    if (!noShow(g)) { ds = g; break; }
                if (ds == 0) continue;
                for (TDateTime g = ultimo; g >= primo; g = DateTimeCore::IncDay(g, -1))
                    if (!noShow(g)) { de = g; break; }
                if (de == 0) continue;
                int32_t giorni = 0, giorniNoShow = 0;
                // Counts only between the trimmed ends. If the 10th to 15th has no-shows on the
                // 10th, 12th and 15th, ds is the 11th and de the 14th, giving giorni 3 and
                // giorniNoShow 1.
                for (TDateTime g = ds; g <= de; g = DateTimeCore::IncDay(g, 1)) (noShow(g) ? giorniNoShow : giorni)++;
                if (D < ds || D > de || noShow(D)) continue;
                // The first day is tested before the last, so a one-day stay, where ds equals de,
                // is reported as sps_FirstDay.
                const TSummarySpotStateEnum stato = D == ds   ? TSummarySpotStateEnum::sps_FirstDay
                                                    : D != de ? TSummarySpotStateEnum::sps_Day
                                                              : TSummarySpotStateEnum::sps_LastDay;
                Registra(pacchetti.get(), po, pss, stato, D, ds, de, giorni, giorniNoShow);
            }
        }
    }
}
