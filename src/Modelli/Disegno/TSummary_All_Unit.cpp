/*
 * Summarises, spot by spot, which bookings occupy, leave or reach the beach around a date, and how
 * their resources change from day to day. Both summaries filter bookings with InCorso, reduce each
 * position to its real stay with Soggiorno, and file it with Registra, which passes it to the item
 * of the spot. TSummary_DeparturesArrivals stops there, while TSummary_All then compares
 * neighbouring days of each spot through TQualiRisorseDifferiscono. Every run starts with Clear,
 * which destroys the items, so pointers obtained from an earlier run are no longer valid.
 */
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TBookingEvents_Resources_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

TQualiRisorseDifferisconoResult::TQualiRisorseDifferisconoResult(std::unique_ptr<TDict_ResourceId_Count> a_risorseNelPacchetto,
                                                                 std::unique_ptr<TDict_ResourceId_Count> a_risorseAggiuntive)
    : FRisorseNelPacchetto(std::move(a_risorseNelPacchetto)), FRisorseAggiuntive(std::move(a_risorseAggiuntive)) {}
TQualiRisorseDifferisconoResult::~TQualiRisorseDifferisconoResult() = default;

void TQualiRisorseDifferisconoResult::GetText(const TDict_ResourceId_Resource* ADict_ResourceId_Resource, bool AShowPlus,
                                              QString& APacchettoText, QString& AAggiuntiveText) const {
    using enum TDict_ResourceId_Count_TextSize;
    // Missing package data gets a visible placeholder, while missing extras just give an empty
    // text. Brackets are added only around a text that is not empty, so "[]" never appears.
    if (!FRisorseNelPacchetto) {
        APacchettoText = u"(dati assenti)"_s;
    } else {
        APacchettoText = FRisorseNelPacchetto->GetResources_AsText(drcts_Normal, ADict_ResourceId_Resource, false, AShowPlus);
        if (!APacchettoText.isEmpty()) APacchettoText = u'[' + APacchettoText + u']';
    }
    AAggiuntiveText = FRisorseAggiuntive
                          ? FRisorseAggiuntive->GetResources_AsText(drcts_Normal, ADict_ResourceId_Resource, false, AShowPlus)
                          : QString();
}

// Takes over the dictionaries and does not look for duplicates. The caller must add each pair of
// spot and later day once, since Trova returns the first match.
void TResourceDiff_Spot_DateA_DateB_List::Add(const QString& a_spotId, const QString& a_text, int32_t a_count,
                                              std::unique_ptr<TQualiRisorseDifferisconoResult> a_dicts,
                                              TDateTime a_dateA, TDateTime a_dateB) {
    FItems.push_back({a_spotId, a_dateA, a_dateB, a_text, a_count, std::move(a_dicts)});
}

const TResourceDiff_Spot_DateA_DateB_Item* TResourceDiff_Spot_DateA_DateB_List::Trova(const QString& a_spotId,
                                                                                     TDateTime a_dateB) const {
    // The key is the later of the two compared days. Dates are compared exactly, so a value with a
    // time of day does not match an entry stored for the whole day.
    for (const auto& i : FItems)
        if (i.DateB == a_dateB && i.SpotId == a_spotId) return &i;
    return nullptr;
}

QString TResourceDiff_Spot_DateA_DateB_List::Get(const QString& a_spotId, TDateTime a_dateB, int32_t& a_count) const {
    const auto* i = Trova(a_spotId, a_dateB);
    // An unknown pair gives 0 and an empty text, the same answer as a pair without differences.
    a_count = i ? i->DiffsCount : 0;
    return i ? i->DiffsAsText : QString();
}

const TQualiRisorseDifferisconoResult* TResourceDiff_Spot_DateA_DateB_List::GetDiffDicts(const QString& a_spotId,
                                                                                        TDateTime a_dateB) const {
    const auto* i = Trova(a_spotId, a_dateB);
    // Null both for an unknown pair and for an entry stored without dictionaries. The list remains
    // the owner.
    return i ? i->DiffDicts.get() : nullptr;
}

void TRiepilogoDifferenze_BookingInfoItem::PrepareFromBooking(const TPrenotazione* a_po) {
    // A null booking leaves the fields as they were.
    if (!a_po) return;
    FBookingId = a_po->Id;
    FBookingCode = a_po->Codice;
    FGuestId = a_po->OspiteId();
    FGuestName = a_po->OspiteNome;
    FGuestTel = a_po->OspiteTelefono();
    FGuestEmail = a_po->OspiteEmail();
    FIsPrenotazioneDaConfermare = a_po->Stato() == TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
}

void TRiepilogoDifferenze_BookingInfoItem::DeepCopy(const TRiepilogoDifferenze_BookingInfoItem* a_source) {
    if (a_source) *this = *a_source;
}

void TRiepilogoDifferenze_BookingInfoItem::ClearNoInfo(const QString& a_bookingId, const QString& a_guestName) {
    *this = {};
    // Set after the reset, which returns all other fields to their defaults.
    FBookingId = a_bookingId;
    FGuestName = a_guestName;
}

QString TRiepilogoDifferenze_BookingInfoItem::GetGuestName_or_NoNameString() const {
    return FGuestName.isEmpty() ? u"-nome non specificato-"_s : FGuestName;
}

void TRiepilogoDifferenze_BookingInfo::Add(const TPrenotazione* a_po) {
    // The first entry for a booking stays. The same booking arrives here once for every spot and
    // day recorded, and the later calls change nothing.
    if (!a_po || FDict_BookingId_Info.contains(a_po->Id)) return;
    FDict_BookingId_Info.insert(a_po->Id, std::make_shared<TRiepilogoDifferenze_BookingInfoItem>(a_po));
}

const TRiepilogoDifferenze_BookingInfoItem* TRiepilogoDifferenze_BookingInfo::Find(const QString& a_bookingId) const {
    const auto it = FDict_BookingId_Info.constFind(a_bookingId);
    return it == FDict_BookingId_Info.cend() ? nullptr : it->get();
}

TRiepilogoDifferenze_Item_Date_Booking::TRiepilogoDifferenze_Item_Date_Booking() = default;
TRiepilogoDifferenze_Item_Date_Booking::~TRiepilogoDifferenze_Item_Date_Booking() = default;

QString TRiepilogoDifferenze_Item_Date_Booking::GetResources_SmallText(
    const TDict_ResourceId_Resource* ADict_ResourceId_Resource, TDict_ResourceId_Count_TextSize ATextSize) const {
    // The dictionary is required even when there would be nothing to list.
    if (!ADict_ResourceId_Resource) throw Exception(ErrorMessageText());
    QString pacchetto = FRisorseNelPacchetto.GetResources_AsText(ATextSize, ADict_ResourceId_Resource, false, false);
    if (!pacchetto.isEmpty()) pacchetto = u'[' + pacchetto + u']';
    const QString altre = FRisorseAggiuntive.GetResources_AsText(ATextSize, ADict_ResourceId_Resource, true, false);
    // With package text P and extras text E the result is "[P] E". If one is missing the other
    // stands alone, without the space.
    if (!pacchetto.isEmpty() && !altre.isEmpty()) return pacchetto + u' ' + altre;
    return pacchetto.isEmpty() ? altre : pacchetto;
}

void TRiepilogoDifferenze_Item_Date_Booking_List::Add(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                                      const TDict_ResourceId_Count* a_pacchetto,
                                                      const TDict_ResourceId_Count* a_aggiuntive,
                                                      TSummarySpotStateEnum a_stato, TDateTime a_data,
                                                      TDateTime a_dateStart, TDateTime a_dateEnd, int32_t a_spotDays,
                                                      int32_t a_spotDaysNoShow) {
    // Zero means no date yet. The span is widened before the duplicate test, which is harmless
    // because a duplicate carries a day that is already inside it.
    if (FMinDate == 0 || a_data < FMinDate) FMinDate = a_data;
    if (FMaxDate == 0 || a_data > FMaxDate) FMaxDate = a_data;
    // One entry per booking, position number and day. The position number keeps apart two
    // positions of the same booking on the same spot.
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
    // Copied because the caller's counts live only until AddPO returns. Either pointer may be null
    // when no resources were counted.
    e->FRisorseNelPacchetto.DeepCopy(a_pacchetto);
    e->FRisorseAggiuntive.DeepCopy(a_aggiuntive);
    // Only the first day of the stay is marked as a move: for a moved position staying from day 10
    // to 14, the entry of day 10 gets the flag and those of 11 to 14 do not.
    if ((a_pss->SpostamentoFlag >= 1 || !a_pss->SpostamentoDaId().isEmpty()) &&
        DateTimeCore::DateOf(a_data) == DateTimeCore::DateOf(a_dateStart)) {
        e->IsSpostamento = true;
        e->SpostamentoDaSpotId = a_pss->SpostamentoDaId();
    }
    FItems.push_back(std::move(e));
}

TRiepilogoDifferenze_Item_Date_Booking* TRiepilogoDifferenze_Item_Date_Booking_List::Find(const QString& a_bookingId,
                                                                                        int32_t a_spotNum,
                                                                                        TDateTime a_data) const {
    // Exact comparison, which works because the summaries pass whole days.
    for (const auto& e : FItems)
        if (e->Date == a_data && e->BookingId == a_bookingId && e->BookingSpotNum == a_spotNum) return e.get();
    return nullptr;
}

QList<TRiepilogoDifferenze_Item_Date_Booking*> TRiepilogoDifferenze_Item_Date_Booking_List::Select_byDate(
    TDateTime a_data) const {
    // The entries come in the order they were added and still belong to the list.
    QList<TRiepilogoDifferenze_Item_Date_Booking*> r;
    for (const auto& e : FItems)
        if (e->Date == a_data) r << e.get();
    return r;
}

int TRiepilogoDifferenze_Item_Date_Booking_List::Count_InDate(TDateTime a_data) const {
    int n = 0;
    for (const auto& e : FItems)
        if (e->Date == a_data) ++n;
    return n;
}

QList<TRiepilogoDifferenze_Item_Date_Booking*> TRiepilogoDifferenze_Item_Date_Booking_List::ToArray() const {
    QList<TRiepilogoDifferenze_Item_Date_Booking*> r;
    for (const auto& e : FItems) r << e.get();
    QCollator coll;
    coll.setCaseSensitivity(Qt::CaseSensitive);
    // By day, then by booking id in the collation order of the locale. The stable sort keeps
    // several positions of one booking on the same day in the order they were recorded.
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
    // An item accepts only positions on its own spot and silently ignores the others.
    if (!a_pss || a_pss->CellaId != FSpotId) return;
    // Counts the booking's resources on this spot for this single day, so the same booking can
    // carry different resources on different days.
    const auto r = TBookingEvents_Resources_List_Factory::ContaRisorseDataPosto(a_po, a_pss->CellaId, a_data, a_pacchetti);
    // Anything that is not a departure goes to the arrivals list, including the plain days of stay
    // that TSummary_All records.
    TRiepilogoDifferenze_Item_Date_Booking_List& l = a_direzione == TDirezioneModifica::dm_Out_Partenza ? FOut_List : FIn_List;
    l.Add(a_po, a_pss, r ? r->RisorseNelPacchetto() : nullptr, r ? r->RisorseAddizionali() : nullptr, a_stato, a_data,
          a_dateStart, a_dateEnd, a_spotDays, a_spotDaysNoShow);
}

void TRiepilogoDifferenze_Item::GetDateSpan(TDateTime& a_minDate, TDateTime& a_maxDate, int32_t& a_daysCount) const {
    // Zero stands for an empty list and is skipped in the merge. Departures on day 9 and arrivals
    // on days 10 and 11 give 9, 11 and a count of 3; with both lists empty all three results are
    // 0.
    a_minDate = a_maxDate = 0;
    for (const TRiepilogoDifferenze_Item_Date_Booking_List* l : {&FOut_List, &FIn_List}) {
        if (l->FMinDate != 0 && (a_minDate == 0 || l->FMinDate < a_minDate)) a_minDate = l->FMinDate;
        if (l->FMaxDate != 0 && (a_maxDate == 0 || l->FMaxDate > a_maxDate)) a_maxDate = l->FMaxDate;
    }
    a_daysCount = (a_minDate != 0 && a_maxDate != 0)
                      ? int32_t(DateTimeCore::DateOf(a_maxDate) - DateTimeCore::DateOf(a_minDate)) + 1
                      : 0;
}

TSummary_Base::TSummary_Base()
    : FUniqueSpotIds(std::make_unique<TElencoDiIdStringa>()), FUniqueBeachIds(std::make_unique<TElencoDiIdStringa>()) {}
TSummary_Base::~TSummary_Base() = default;

void TSummary_Base::Clear() {
    FList.clear();
    // Holds plain pointers into FList, so the two must be emptied together.
    FDict_SpotId_Item.clear();
    FUniqueSpotIds->Clear();
    FUniqueBeachIds->Clear();
    FBookingsInfo.Clear();
    FObservationDate = 0;
    FBooking_MinDate = 0;
    FBooking_MaxDate = 0;
}

TRiepilogoDifferenze_Item* TSummary_Base::GetSpotInfo(const QString& ASpotId) const {
    // Null also for a spot that no booking touched. The item belongs to the summary and lasts
    // until the next Clear.
    if (ASpotId.isEmpty()) return nullptr;
    return FDict_SpotId_Item.value(ASpotId, nullptr);
}

std::unique_ptr<TElencoDiIdStringa> TSummary_Base::GetUniqueSpotIds() const {
    // A copy, so the caller can change it without affecting the summary.
    return std::make_unique<TElencoDiIdStringa>(*FUniqueSpotIds);
}

std::unique_ptr<TElencoDiIdStringa> TSummary_Base::GetUniqueBeachIds() const {
    return std::make_unique<TElencoDiIdStringa>(*FUniqueBeachIds);
}

bool TSummary_Base::InCorso(const TPrenotazione* a_po, TDateTime a_data) {
    if (!a_po) return false;
    bool esiste = false;
    const TPrenotazioneStatoTemporale_Enum st = a_po->DeterminaStatoTemporale2(a_data, QString(), esiste);
    // Guests who have not checked in yet count as present too.
    return st == TPrenotazioneStatoTemporale_Enum::pstInCorso ||
           st == TPrenotazioneStatoTemporale_Enum::pstInCorso_SenzaCheckIn;
}

// Works out the days a position is really used: its own dates cut to those of the booking, then
// shortened at both ends by no-show days. For a booking from 10 to 20 and a position from 12 with
// no end, with no-shows on 12 and 15, the stay is 13 to 20 with 7 days used and 1 no-show. The
// booking must not be null, which callers ensure by asking InCorso first.
bool TSummary_Base::Soggiorno(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss, TSoggiorno& a_s) {
    if (!a_pss || a_pss->CellaId.isEmpty() || a_pss->IsDeleted()) return false;
    const TDateTime inizio = DateTimeCore::DateOf(a_po->GetDataIniziale_InFunzioneDiStato());
    const TDateTime fine = DateTimeCore::DateOf(a_po->GetDataFinale_InFunzioneDiStato());
    TDateTime primo = DateTimeCore::DateOf(a_pss->DataDa);
    // A position date of 0 means open and takes the limit of the booking.
    if (primo == 0 || primo < inizio) primo = inizio;
    TDateTime ultimo = DateTimeCore::DateOf(a_pss->DataA);
    if (ultimo == 0 || ultimo > fine) ultimo = fine;
    auto noShow = [&](TDateTime g) { return a_po->NoShow_Exists_CellaId_Date(a_pss->CellaId, g); };
    // Callers reuse one structure for all positions, and the day counters below only add up.
    a_s = {};
    for (TDateTime g = primo; g <= ultimo; g = DateTimeCore::IncDay(g, 1))
        if (!noShow(g)) { a_s.DateStart = g; break; }
    // No day is left: either all were no-shows or the position lies outside the dates of the
    // booking. Nothing must be recorded for it.
    if (a_s.DateStart == 0) return false;
    for (TDateTime g = ultimo; g >= primo; g = DateTimeCore::IncDay(g, -1))
        if (!noShow(g)) { a_s.DateEnd = g; break; }
    if (a_s.DateEnd == 0) return false;
    // Only no-shows between the first and last used day are counted; those trimmed from the ends
    // are in neither counter.
    for (TDateTime g = a_s.DateStart; g <= a_s.DateEnd; g = DateTimeCore::IncDay(g, 1))
        (noShow(g) ? a_s.SpotDaysNoShow : a_s.SpotDays)++;
    return true;
}

// Expects a stay for which Soggiorno returned true, because its start and end are used as real
// dates.
void TSummary_Base::Registra(const TPacchetto_Risorsa_Count_List* a_pacchetti, const TPrenotazione* a_po,
                             const TPosizioneSullaSpiaggia* a_pss, TDirezioneModifica a_direzione,
                             TSummarySpotStateEnum a_stato, TDateTime a_data, const TSoggiorno& a_s) {
    // Spans the whole stays and not just the observed day, so the range can reach well before and
    // after the date of the summary.
    if (FBooking_MinDate == 0 || FBooking_MinDate > a_s.DateStart) FBooking_MinDate = a_s.DateStart;
    if (FBooking_MaxDate == 0 || FBooking_MaxDate < a_s.DateEnd) FBooking_MaxDate = a_s.DateEnd;
    FUniqueSpotIds->Add(a_pss->CellaId);
    QString spiaggia = a_pss->SpiaggiaId;
    // A position that does not name its beach gets it from the topology, when a project provides
    // one.
    if (spiaggia.isEmpty())
        if (const TTopologia* t = Prenotazione_DatiDelProgetto::Topologia()) spiaggia = t->CellaId_to_SpiaggiaId(a_pss->CellaId);
    FUniqueBeachIds->Add(spiaggia);
    FBookingsInfo.Add(a_po);
    TRiepilogoDifferenze_Item* item = FDict_SpotId_Item.value(a_pss->CellaId, nullptr);
    if (!item) {
        FList.push_back(std::make_unique<TRiepilogoDifferenze_Item>(a_pss->CellaId));
        // The plain pointer stays good while FList grows, since the list moves the owning pointers
        // and not the items.
        item = FList.back().get();
        FDict_SpotId_Item.insert(a_pss->CellaId, item);
    }
    item->AddPO(a_pacchetti, a_po, a_pss, a_direzione, a_stato, a_data, a_s.DateStart, a_s.DateEnd, a_s.SpotDays,
                a_s.SpotDaysNoShow);
}

// Departures are stays whose last used day was yesterday, arrivals those whose first used day is
// today. For day 15, a stay from 10 to 14 goes out and one from 15 to 18 comes in. A booking that
// changes spot between the two days appears in both, leaving one spot and reaching the other.
void TSummary_DeparturesArrivals::CreaRiepilogoDifferenze(TDateTime ADate, const QList<const TPrenotazione*>& ABookings) {
    Clear();
    FObservationDate = ADate;
    if (ABookings.isEmpty()) return;
    const TCalvexa_TieniDati tieni;  // one project for the whole summary
    // The time of day is dropped for the comparisons, while FObservationDate keeps the date as
    // given.
    const TDateTime oggi = DateTimeCore::DateOf(ADate), ieri = DateTimeCore::IncDay(oggi, -1);
    const auto pacchetti = TLL_Packets::CreatePacketsResourcesCount();
    TSoggiorno s;
    for (const TPrenotazione* po : ABookings) {
        // The state is asked for yesterday, the day being recorded, and not for today.
        if (!InCorso(po, ieri)) continue;
        // A stay of yesterday alone is recorded as a departure but with the first-day state.
        for (const TPosizioneSullaSpiaggia* pss : po->PosizioniSullaSpiaggia()->ToArray())
            if (Soggiorno(po, pss, s) && s.DateEnd == ieri)
                Registra(pacchetti.get(), po, pss, TDirezioneModifica::dm_Out_Partenza,
                         s.DateStart == ieri ? TSummarySpotStateEnum::sps_FirstDay : TSummarySpotStateEnum::sps_LastDay,
                         ieri, s);
    }
    for (const TPrenotazione* po : ABookings) {
        // A second pass, so that all departures are recorded before the arrivals. Both end up in
        // the same item when they concern the same spot.
        if (!InCorso(po, oggi)) continue;
        for (const TPosizioneSullaSpiaggia* pss : po->PosizioniSullaSpiaggia()->ToArray())
            if (Soggiorno(po, pss, s) && s.DateStart == oggi)
                Registra(pacchetti.get(), po, pss, TDirezioneModifica::dm_In_Arrivo, TSummarySpotStateEnum::sps_FirstDay,
                         oggi, s);
    }
}

void TSummary_All::Clear() {
    TSummary_Base::Clear();
    FResourceToday_List.Clear();
    // Emptied along with the base data, or differences of the previous date would mix with the new
    // ones.
    FResourceDiff_Spot_DateA_DateB_List.Clear();
}

// Works in two phases: first it records who is on each spot yesterday, today and tomorrow, then it
// compares the resources of each day with those of the day before. Without bookings the summary
// stays empty but keeps its date.
void TSummary_All::CreaRiepilogoDifferenze(TDateTime ADate, const QList<const TPrenotazione*>& ABookings) {
    Clear();
    FObservationDate = ADate;
    if (ABookings.isEmpty()) return;
    const TCalvexa_TieniDati tieni;  // one project for the whole summary
    const TDateTime oggi = DateTimeCore::DateOf(ADate);
    const auto pacchetti = TLL_Packets::CreatePacketsResourcesCount();
    TSoggiorno s;
    for (const TDateTime D : {DateTimeCore::IncDay(oggi, -1), oggi, DateTimeCore::IncDay(oggi, 1)}) {
        for (const TPrenotazione* po : ABookings) {
            if (!InCorso(po, D)) continue;
            for (const TPosizioneSullaSpiaggia* pss : po->PosizioniSullaSpiaggia()->ToArray()) {
                if (!Soggiorno(po, pss, s)) continue;
                // Unlike the edges, no-shows in the middle of a stay are still inside its dates,
                // so the day itself is tested too.
                if (D < s.DateStart || D > s.DateEnd || po->NoShow_Exists_CellaId_Date(pss->CellaId, D)) continue;
                // The first day wins over the last: a stay of one day is reported as a first day.
                const TSummarySpotStateEnum stato = D == s.DateStart ? TSummarySpotStateEnum::sps_FirstDay
                                                    : D != s.DateEnd ? TSummarySpotStateEnum::sps_Day
                                                                     : TSummarySpotStateEnum::sps_LastDay;
                // Every day is filed as an arrival, whatever its state, which is why the
                // comparison below reads only FIn_List.
                Registra(pacchetti.get(), po, pss, TDirezioneModifica::dm_In_Arrivo, stato, D, s);
            }
        }
    }
    const TRisorse* risorse = Prenotazione_DatiDelProgetto::Risorse();
    // Without a project the texts are built against an empty dictionary.
    const TDict_ResourceId_Resource dict = risorse ? risorse->GetDict() : TDict_ResourceId_Resource();
    for (const auto& item : FList) {
        TDateTime minD = 0, maxD = 0;
        int32_t giorni = 0;
        item->GetDateSpan(minD, maxD, giorni);
        if (giorni <= 0) continue;
        // Runs over every day of the span, including gaps. A spot used on days 14 and 16 is
        // compared for 13-14, 14-15 and 15-16, with day 15 empty. The day before the first one has
        // no records, so the first comparison starts from nothing.
        for (TDateTime d = minD; d <= maxD; d = DateTimeCore::IncDay(d, 1)) {
            // A fresh comparer for each pair, since one object accepts a single day on each side.
            TQualiRisorseDifferiscono q;
            const TDateTime prima = DateTimeCore::IncDay(d, -1);
            for (const auto* e : item->FIn_List.Select_byDate(prima))
                q.AddDayA(e->BookingId, &e->FRisorseNelPacchetto, &e->FRisorseAggiuntive, prima);
            for (const auto* e : item->FIn_List.Select_byDate(d))
                q.AddDayB(e->BookingId, &e->FRisorseNelPacchetto, &e->FRisorseAggiuntive, d);
            // Only the dictionaries carry information here: text and count are left empty, so
            // readers need GetDiffDicts with the day itself.
            FResourceToday_List.Add(item->FSpotId, QString(), 0, q.GetResourcesToday(), 0, d);
            QString testo;
            int32_t n = 0;
            std::unique_ptr<TQualiRisorseDifferisconoResult> diff;
            q.GetDiffTexts(&dict, true, testo, n, diff);
            // Stored under the later day, so a lookup for a date tells what changed since the day
            // before.
            FResourceDiff_Spot_DateA_DateB_List.Add(item->FSpotId, testo, n, std::move(diff), prima, d);
        }
    }
}

TQualiRisorseDifferiscono::TQualiRisorseDifferiscono() = default;
TQualiRisorseDifferiscono::~TQualiRisorseDifferiscono() = default;

void TQualiRisorseDifferiscono::AddDayA(const QString& a_bookingId, const TDict_ResourceId_Count* a_pacchetto,
                                        const TDict_ResourceId_Count* a_aggiuntive, TDateTime a_data) {
    // The first call fixes the day and a later call with another one throws, as resources of
    // different days must not be summed.
    if (FDateA == 0) FDateA = a_data;
    else if (FDateA != a_data) throw Exception(ErrorMessageText());
    // A booking with several positions on the spot is counted once, but the resources of each
    // position are added below.
    if (!a_bookingId.isEmpty() && !FBookingIdsA.contains(a_bookingId)) {
        FBookingIdsA << a_bookingId;
        ++FBookingCountA;
    }
    FDictA_RisorseNelPacchetto.AddDict(a_pacchetto);
    FDictA_RisorseAggiuntive.AddDict(a_aggiuntive);
}

void TQualiRisorseDifferiscono::AddDayB(const QString& a_bookingId, const TDict_ResourceId_Count* a_pacchetto,
                                        const TDict_ResourceId_Count* a_aggiuntive, TDateTime a_data) {
    // Same rule as for day A, kept separately: the two days are not checked against each other.
    if (FDateB == 0) FDateB = a_data;
    else if (FDateB != a_data)
        throw Exception(Format(u"DateA %s %s"_s, {FormatDateTime(u"ddddd"_s, FDateB), FormatDateTime(u"ddddd"_s, a_data)}));
    if (!a_bookingId.isEmpty() && !FBookingIdsB.contains(a_bookingId)) {
        FBookingIdsB << a_bookingId;
        ++FBookingCountB;
    }
    FDictB_RisorseNelPacchetto.AddDict(a_pacchetto);
    FDictB_RisorseAggiuntive.AddDict(a_aggiuntive);
}

void TQualiRisorseDifferiscono::GetDiffTexts(const TDict_ResourceId_Resource* a_risorse, bool a_showPlus, QString& a_text,
                                             int32_t& a_diffsCount,
                                             std::unique_ptr<TQualiRisorseDifferisconoResult>& a_diffDicts) const {
    using enum TDict_ResourceId_Count_TextSize;
    auto pacchetto = FDictA_RisorseNelPacchetto.GetDiff(&FDictB_RisorseNelPacchetto);
    auto aggiuntive = FDictA_RisorseAggiuntive.GetDiff(&FDictB_RisorseAggiuntive);
    // Counts entries of the two difference dictionaries and not quantities: two in the package and
    // one among the extras give 3.
    a_diffsCount = int32_t(pacchetto->size() + aggiuntive->size());
    const QString t1 = pacchetto->GetResources_AsText(drcts_Smallest, a_risorse, false, a_showPlus);
    const QString t2 = aggiuntive->GetResources_AsText(drcts_Smallest, a_risorse, false, a_showPlus);
    // The package part is always the bracketed one, so a text without brackets concerns extras
    // alone.
    if (!t1.isEmpty() && !t2.isEmpty()) a_text = u'[' + t1 + u"] "_s + t2;
    else if (!t1.isEmpty()) a_text = u'[' + t1 + u']';
    else a_text = t2;
    // Must come last: the dictionaries are moved into the result and are null afterwards, while
    // the count and texts above still read them.
    a_diffDicts = std::make_unique<TQualiRisorseDifferisconoResult>(std::move(pacchetto), std::move(aggiuntive));
}

std::unique_ptr<TQualiRisorseDifferisconoResult> TQualiRisorseDifferiscono::GetResourcesToday() const {
    // Day B is the current day of the pair. The clones let the result outlive this object, which
    // lasts for one turn of the loop in TSummary_All.
    return std::make_unique<TQualiRisorseDifferisconoResult>(FDictB_RisorseNelPacchetto.DeepClone(),
                                                             FDictB_RisorseAggiuntive.DeepClone());
}
