/*
 * Sorts the bookings of an observed day or range into arrivals to be confirmed, expected arrivals,
 * guests already arrived, presences and departures, mostly split by morning and afternoon. Prepara
 * does this in one pass that fills the counters, the lists of booking pointers, the equipment
 * totals, the beaches involved and a state for each classified booking id. The view methods then
 * only combine, filter and sort those lists, so Prepara has to run first and the bookings must
 * outlive the use of its results.
 */
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace SituazioneArriviEPartenze_Unit_detail {
// Indexed by the ordinal of TBookingsArrivalState, 0 to 8, as is kPlural. A state added or moved
// in the enumeration needs the same change in both tables and in the range tested by CheckedState.
const char16_t* const kSingular[] = {u"Non specificato", u"Da confermare", u"Da confermare (1g)",
                                     u"Previsto",        u"Previsto (1g)", u"Arrivato",
                                     u"Arrivato (1g)",   u"In partenza",   u"Presenza"};
const char16_t* const kPlural[] = {u"Non specificato", u"Da confermare", u"Da confermare (1g)",
                                   u"Previsti",        u"Previsti (1g)", u"Arrivati",
                                   u"Arrivati (1g)",   u"In partenza",   u"Presenze"};

// Guards the table lookups: a value cast from a number outside 0 to 8 throws instead of reading
// past the arrays.
int32_t CheckedState(TBookingsArrivalState a_value) {
    const auto v = static_cast<int32_t>(a_value);
    if (v < 0 || v > 8) throw Exception(u"Error Message"_s);
    return v;
}

TDateTime Day(TDateTime a_value) { return DateTimeCore::DateOf(a_value); }
}  // namespace SituazioneArriviEPartenze_Unit_detail

namespace SAP_detail = SituazioneArriviEPartenze_Unit_detail;

// ---- helpers of the enumerations

QString TVista_EnumHelper::ToDisplayText(TVista_Enum AValue) {
    // Different views share a text ("Tutti" and "Presenze" appear twice), so the text can't be
    // turned back into a view. A value outside the enumeration falls through to the exception.
    switch (AValue) {
        case TVista_Enum::vq_NoFilter: return u"Tutti"_s;
        case TVista_Enum::vq_Arrivals_NeedConfirm: return u"Da confermare"_s;
        case TVista_Enum::vq_Arrivals: return u"Attesi"_s;
        case TVista_Enum::vq_Arrived: return u"Arrivati"_s;
        case TVista_Enum::vq_Arrivals_All: return u"Attesi e arrivati"_s;
        case TVista_Enum::vq_Departures: return u"In partenza"_s;
        case TVista_Enum::vq_Presences_Existing: return u"Presenze"_s;
        case TVista_Enum::vq_Presences_IncludeArrived: return u"Presenze"_s;
        case TVista_Enum::vq_Presences_All: return u"Tutti"_s;
    }
    throw Exception(u"Error Message"_s);
}

QString TBookingsArrivalStateHelper::ToDisplayText_Singular(TBookingsArrivalState AValue) {
    return QString::fromUtf16(SAP_detail::kSingular[SAP_detail::CheckedState(AValue)]);
}

QString TBookingsArrivalStateHelper::ToDisplayText_Plural(TBookingsArrivalState AValue) {
    return QString::fromUtf16(SAP_detail::kPlural[SAP_detail::CheckedState(AValue)]);
}

// The sort rank is the ordinal itself, so the order of the enumeration decides the order of
// bookings sorted by state.
int32_t TBookingsArrivalStateHelper::ToOrderByValue(TBookingsArrivalState AValue) {
    return SAP_detail::CheckedState(AValue);
}

int TBookingsArrivalStateHelper::Compare(TBookingsArrivalState A, TBookingsArrivalState B) {
    const int32_t a = ToOrderByValue(A);
    const int32_t b = ToOrderByValue(B);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// ---- the situation

TSituazioneArriviEPartenze::TSituazioneArriviEPartenze()
    : FRisorseMattina(std::make_unique<TElencoDiRisorseImpiegate>()),
      FRisorsePomeriggio(std::make_unique<TElencoDiRisorseImpiegate>()),
      FResources_Presence(std::make_unique<TElencoDiRisorseImpiegate>()) {}

// Defined here, where TElencoDiRisorseImpiegate is a complete type, as unique_ptr needs in order
// to delete it.
TSituazioneArriviEPartenze::~TSituazioneArriviEPartenze() = default;

// Prepara only increments and appends, so without this reset a second run would add to the results
// of the first. The observed dates and options are left alone, since Prepara stores them just
// before calling this.
void TSituazioneArriviEPartenze::Azzera() {
    FCount_GiaArrivati = FCount_GiaArrivati_Mattina = FCount_GiaArrivati_Pomeriggio = 0;
    FCount_PO_Intero = FCount_PO_SoloMattina = FCount_PO_SoloPomeriggio = 0;
    FCount_Arrivi = FCount_ArriviMattina = FCount_ArriviPomeriggio = 0;
    FCount_Arrivi_Confirm = FCount_ArriviMattina_Confirm = FCount_ArriviPomeriggio_Confirm = 0;
    FCount_PartenzeMattina_StessoGiornoDiArrivo = FCount_PartenzePomeriggio_StessoGiornoDiArrivo = 0;
    FCount_Partenze_StessoGiornoDiArrivo = 0;
    FCount_DaConfermare_PartenzeMattina_StessoGiornoDiArrivo = 0;
    FCount_DaConfermare_PartenzePomeriggio_StessoGiornoDiArrivo = 0;
    FCount_DaConfermare_Partenze_StessoGiornoDiArrivo = 0;
    FCount_Partenze = FCount_PartenzeMattina = FCount_PartenzePomeriggio = 0;
    FCount_Occupazione = 0;
    // Clearing drops the pointers only; the bookings themselves are not deleted.
    for (TLista* l : {&FList_GiaArrivati_Mattina, &FList_GiaArrivati_Pomeriggio, &FList_Arrivi_Mattina,
                      &FList_Arrivi_Pomeriggio, &FList_ArrivalsConfirm_Morning, &FList_ArrivalsConfirm_Afternoon,
                      &FList_Partenze_Mattina, &FList_Partenze_Pomeriggio, &FList_Occupazioni})
        l->clear();
    FSpiagge.clear();
    FArrivalState.clear();
    FRisorseMattina->Clear();
    FRisorsePomeriggio->Clear();
    FResources_Presence->Clear();
}

// Adds the beaches of a booking's spots to FSpiagge, each id once and in the order first met. A
// spot without a beach id is looked up by its cell in the topology; if that gives no id either,
// the spot is left out.
void TSituazioneArriviEPartenze::RegistraSpiagge(const TPrenotazione* a_po, const TTopologia* a_topologia) {
    for (const auto& spot : a_po->PosizioniSullaSpiaggia()->List()) {
        if (!spot) continue;
        QString beachId = spot->SpiaggiaId;
        if (beachId.isEmpty() && a_topologia) {
            TSpiaggia* spiaggia = nullptr;
            TSettore* settore = nullptr;
            TCellaNelSettore* cella = nullptr;
            if (a_topologia->TrovaCella(spot->CellaId, spiaggia, settore, cella) && spiaggia) beachId = spiaggia->Id;
        }
        if (!beachId.isEmpty() && !FSpiagge.contains(beachId)) FSpiagge.append(beachId);
    }
}

void TSituazioneArriviEPartenze::Prepara(TDateTime ADateStart_Included, TDateTime ADateEnd_Included,
                                         const QString& a_spiaggiaId, bool AIncludeConfirm,
                                         bool AIncludeDeparturesWithoutArrivals, bool AIncludePacketResources,
                                         const QList<TPrenotazione*>& a_poArray,
                                         std::shared_ptr<const TTopologia> a_topologia) {
    const TDateTime first = SAP_detail::Day(ADateStart_Included);
    // Thrown before any member changes, so a missing start date leaves the results of the previous
    // run intact.
    if (first == 0) throw Exception(u"Error Message"_s);
    TDateTime last = SAP_detail::Day(ADateEnd_Included);
    // A missing end date means that only the start day is observed.
    if (last == 0) last = first;
    FDateStart_Included = first;
    FDateEnd_Included = last;
    // Both ends count: from the 10th to the 12th is 12 - 10 + 1 = 3 days.
    FDays = int32_t(last - first) + 1;
    FSpiaggiaId = a_spiaggiaId;
    FIncludeNeedConfirm = AIncludeConfirm;
    FIncludeDeparturesWithoutArrivals = AIncludeDeparturesWithoutArrivals;
    Azzera();
    // Without a topology from the caller, the one in the program's current data is used. The
    // shared pointer taken here keeps it alive for the whole pass, even after the local dati is
    // gone.
    if (!a_topologia) {
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        a_topologia = dati->Topologia;
    }

    const auto presenceResources = [&](const TPrenotazione* a_po) {
        FResources_Presence->Add(a_po, QString(), first, last, true, AIncludePacketResources);
    };

    for (TPrenotazione* po : a_poArray) {
        if (!po) continue;
        const TPOTipo_Enum stato = po->Stato();
        // Confirmed bookings and occupations always take part, those awaiting confirmation only on
        // request. Any other state is dropped here, before it can reach a counter.
        const bool accepted = stato == TPOTipo_Enum::POTipo_Prenotazione || stato == TPOTipo_Enum::POTipo_Occupazione ||
                              (stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa && AIncludeConfirm);
        if (!accepted) continue;
        // An empty beach id means all beaches.
        if (!a_spiaggiaId.isEmpty() && !po->QuestaPrenotazioneRiguardaLaSpiaggia(a_spiaggiaId)) continue;

        bool mattina = false, pomeriggio = false;
        // For a single day the answer of DeterminaStatoSingoloGiorno decides whether the booking
        // takes part; over a range, at least one half of some day must be busy.
        if (first == last) {
            if (!po->DeterminaStatoSingoloGiorno(first, true, mattina, pomeriggio)) continue;
        } else {
            // The halves are gathered over all the days. A booking busy on the afternoon of the
            // 10th and the morning of the 11th has both flags set, so it counts under
            // FCount_PO_Intero. Both bounds are whole days, so steps of 1 land exactly on the last
            // one.
            for (TDateTime d = first; d <= last; d += 1) {
                bool m = false, p = false;
                if (!po->DeterminaStatoSingoloGiorno(d, true, m, p)) continue;
                mattina = mattina || m;
                pomeriggio = pomeriggio || p;
            }
            if (!mattina && !pomeriggio) continue;
        }
        const TDateTime firstBusy = SAP_detail::Day(po->GetFirstBusyDay());
        const TDateTime lastBusy = SAP_detail::Day(po->GetLastBusyDay());
        const bool oneDay = firstBusy == lastBusy;

        // Counted before the classification below, so that bookings matching none of its cases
        // still show up in these three counters.
        if (mattina && pomeriggio) ++FCount_PO_Intero;
        else if (mattina) ++FCount_PO_SoloMattina;
        else if (pomeriggio) ++FCount_PO_SoloPomeriggio;

        const bool arrivoMattina = po->ArrivoPrevistoAlMattino();
        const bool partenzaMattina = po->PartenzaPrevistaAlMattino();
        // Compared with the first observed day only. With the 10th to the 12th observed, a booking
        // that starts on the 11th is no arrival; it can only become a presence or a departure, and
        // only if presentLike holds.
        const bool arrivesFirstDay = firstBusy == first;
        // Occupations count as guests on the beach. A confirmed booking whose arrival was not
        // recorded does so only when the caller asks for departures without arrivals.
        const bool presentLike = stato == TPOTipo_Enum::POTipo_Occupazione ||
                                 (stato == TPOTipo_Enum::POTipo_Prenotazione && AIncludeDeparturesWithoutArrivals);
        TBookingsArrivalState state = TBookingsArrivalState::bas_NotSpecified;
        bool leavesSameDay = false;
        bool toBeConfirmed = false;

        // Bookings awaiting confirmation get counters and lists of their own and add nothing to
        // the equipment totals. One that starts before or after the first observed day matches no
        // case.
        if (stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa && arrivesFirstDay) {  // A1
            state = oneDay ? TBookingsArrivalState::bas_Arrival_NeedConfirm_and_Departure_SameDay
                           : TBookingsArrivalState::bas_Arrival_NeedConfirm;
            ++FCount_Arrivi_Confirm;
            if (arrivoMattina) {
                ++FCount_ArriviMattina_Confirm;
                FList_ArrivalsConfirm_Morning.append(po);
            } else {
                ++FCount_ArriviPomeriggio_Confirm;
                FList_ArrivalsConfirm_Afternoon.append(po);
            }
            RegistraSpiagge(po, a_topologia.get());
            leavesSameDay = oneDay;
            toBeConfirmed = true;
        } else if (stato == TPOTipo_Enum::POTipo_Prenotazione && arrivesFirstDay) {  // A2
            // Expected arrivals are the only bookings whose equipment goes into the morning or
            // afternoon totals; it goes into the presence total as well.
            state = oneDay ? TBookingsArrivalState::bas_Arrival_and_Departure_SameDay : TBookingsArrivalState::bas_Arrival;
            ++FCount_Arrivi;
            if (arrivoMattina) {
                ++FCount_ArriviMattina;
                FList_Arrivi_Mattina.append(po);
                FRisorseMattina->Add(po, QString(), first, last, true, AIncludePacketResources);
            } else {
                ++FCount_ArriviPomeriggio;
                FList_Arrivi_Pomeriggio.append(po);
                FRisorsePomeriggio->Add(po, QString(), first, last, true, AIncludePacketResources);
            }
            RegistraSpiagge(po, a_topologia.get());
            presenceResources(po);
            leavesSameDay = oneDay;
        } else if (presentLike && !arrivesFirstDay && lastBusy != last) {  // B1
            // Whoever came on another day and does not leave on the last observed day is a
            // presence. With only the 10th observed, a stay from the 8th to the 11th lands here,
            // while one from the 8th to the 10th goes on to the departures.
            state = TBookingsArrivalState::bas_Presence;
            ++FCount_Occupazione;
            FList_Occupazioni.append(po);
            RegistraSpiagge(po, a_topologia.get());
            presenceResources(po);
        } else if (presentLike && !arrivesFirstDay) {  // B2
            // Reached only when the last busy day is the last observed day, because the case
            // before has taken all other days. The half of the day comes from the planned
            // departure, not from the arrival.
            state = TBookingsArrivalState::bas_Departure;
            ++FCount_Partenze;
            if (partenzaMattina) {
                ++FCount_PartenzeMattina;
                FList_Partenze_Mattina.append(po);
            } else {
                ++FCount_PartenzePomeriggio;
                FList_Partenze_Pomeriggio.append(po);
            }
            RegistraSpiagge(po, a_topologia.get());
            presenceResources(po);
        } else if (stato == TPOTipo_Enum::POTipo_Occupazione && arrivesFirstDay) {  // B3
            // The guest is already here, so the equipment goes only into the presence total and
            // not into that of the arrivals still expected.
            state = oneDay ? TBookingsArrivalState::bas_Arrived_and_Departure_SameDay : TBookingsArrivalState::bas_Arrived;
            ++FCount_GiaArrivati;
            if (arrivoMattina) {
                ++FCount_GiaArrivati_Mattina;
                FList_GiaArrivati_Mattina.append(po);
            } else {
                ++FCount_GiaArrivati_Pomeriggio;
                FList_GiaArrivati_Pomeriggio.append(po);
            }
            RegistraSpiagge(po, a_topologia.get());
            presenceResources(po);
            leavesSameDay = oneDay;
        } else {
            continue;  // only the counts of the halves
        }

        // A one-day booking is both an arrival and a departure. It joins a departures list, but is
        // counted in the same-day counters and not in FCount_Partenze: a single expected one-day
        // booking leaving in the morning gives FCount_Arrivi 1, FCount_Partenze 0 and one entry in
        // FList_Partenze_Mattina. Those lists can therefore be longer than the plain departure
        // counters say.
        if (leavesSameDay) {
            if (partenzaMattina) {
                FList_Partenze_Mattina.append(po);
                ++FCount_PartenzeMattina_StessoGiornoDiArrivo;
                if (toBeConfirmed) ++FCount_DaConfermare_PartenzeMattina_StessoGiornoDiArrivo;
            } else {
                FList_Partenze_Pomeriggio.append(po);
                ++FCount_PartenzePomeriggio_StessoGiornoDiArrivo;
                if (toBeConfirmed) ++FCount_DaConfermare_PartenzePomeriggio_StessoGiornoDiArrivo;
            }
        }
        // Only classified bookings get here; for the others GetArrivalState answers
        // bas_NotSpecified. The id is the key, so a later booking with the same id replaces the
        // state.
        FArrivalState.insert(po->Id, state);
    }
    // The equipment of the guests holds what their packages bring: a booking made with a package
    // alone rents nothing of its own.
    if (AIncludePacketResources)
        for (TElencoDiRisorseImpiegate* r : {FRisorseMattina.get(), FRisorsePomeriggio.get(), FResources_Presence.get()})
            r->Add_PacketsResources();
    // The same-day totals are derived from their two halves once the pass is over, so they must
    // not be read or changed inside the loop.
    FCount_Partenze_StessoGiornoDiArrivo =
        FCount_PartenzeMattina_StessoGiornoDiArrivo + FCount_PartenzePomeriggio_StessoGiornoDiArrivo;
    FCount_DaConfermare_Partenze_StessoGiornoDiArrivo = FCount_DaConfermare_PartenzeMattina_StessoGiornoDiArrivo +
                                                        FCount_DaConfermare_PartenzePomeriggio_StessoGiornoDiArrivo;
}

// Gives one date when a single day is observed, otherwise both ends joined by a dash.
QString TSituazioneArriviEPartenze::GetDatesText() const {
    const QString a = FormatDateTime(u"ddddd"_s, FDateStart_Included);
    if (SAP_detail::Day(FDateStart_Included) == SAP_detail::Day(FDateEnd_Included)) return a;
    return a + u" - "_s + FormatDateTime(u"ddddd"_s, FDateEnd_Included);
}

// Returns pointers to the member lists, not copies: they are valid only while this object lives,
// and their contents change with the next Prepara. The order of the lists matters, since it is the
// order of the bookings when no sorting is asked for.
QList<const TSituazioneArriviEPartenze::TLista*> TSituazioneArriviEPartenze::GetLists_forView(TVista_Enum AFilter) const {
    using V = TVista_Enum;
    const QList<const TLista*> confirm{&FList_ArrivalsConfirm_Morning, &FList_ArrivalsConfirm_Afternoon};
    const QList<const TLista*> arrivals{&FList_Arrivi_Mattina, &FList_Arrivi_Pomeriggio};
    const QList<const TLista*> arrived{&FList_GiaArrivati_Mattina, &FList_GiaArrivati_Pomeriggio};
    const QList<const TLista*> departures{&FList_Partenze_Mattina, &FList_Partenze_Pomeriggio};
    // Departing guests are still present on their last day, so the presences take in the
    // departures lists. This also brings in one-day bookings awaiting confirmation, which
    // GetBookings_forView takes out again.
    const QList<const TLista*> presences = QList<const TLista*>{&FList_Occupazioni} + departures;
    switch (AFilter) {
        case V::vq_NoFilter: return confirm + presences + arrived + arrivals;
        case V::vq_Arrivals_NeedConfirm: return confirm;
        case V::vq_Arrivals: return arrivals;
        case V::vq_Arrived: return arrived;
        case V::vq_Arrivals_All: return arrivals + arrived;
        case V::vq_Departures: return departures;
        case V::vq_Presences_Existing: return presences;
        case V::vq_Presences_IncludeArrived: return presences + arrived + arrivals;
        case V::vq_Presences_All: return presences + arrived + arrivals + arrivals + arrived;
    }
    throw Exception(u"[TSituazioneArriviEPartenze].GetLists_forView Filter: "_s +
                    QString::number(static_cast<int32_t>(AFilter)));
}

// Flattens the lists of a view into one list without repeats, then sorts it. The pointers returned
// are the ones given to Prepara.
TSituazioneArriviEPartenze::TLista TSituazioneArriviEPartenze::GetBookings_forView(
    TVista_Enum AFilter, TBookingsArrivalState_OrderBy AOrderBy) const {
    TLista out;
    QSet<QString> seen;
    // A booking still to be confirmed is no presence: a one-day one stands among the day's
    // departures, but the presences' counts leave it out, and so do their lists.
    using V = TVista_Enum;
    const bool presenze = AFilter == V::vq_Presences_Existing || AFilter == V::vq_Presences_IncludeArrived ||
                          AFilter == V::vq_Presences_All;
    for (const TLista* list : GetLists_forView(AFilter)) {
        for (TPrenotazione* po : *list) {
            // The same booking can stand in several lists, a one-day arrival also among the
            // departures. The first one met is kept and later ones with the same id are skipped.
            if (!po || seen.contains(po->Id)) continue;
            if (presenze && GetArrivalState(po->Id) == TBookingsArrivalState::bas_Arrival_NeedConfirm_and_Departure_SameDay)
                continue;
            seen.insert(po->Id);
            out.append(po);
        }
    }
    SortBookings(out, AOrderBy);
    return out;
}

// Sums the sizes of the lists without removing repeats, so it can exceed the number of bookings
// returned by GetBookings_forView. One expected one-day booking under vq_NoFilter counts 2 here,
// once as arrival and once as departure, but is returned once there.
int32_t TSituazioneArriviEPartenze::GetCount_forView(TVista_Enum AFilter) const {
    int32_t n = 0;
    for (const TLista* list : GetLists_forView(AFilter)) n += int32_t(list->size());
    return n;
}

TBookingsArrivalState TSituazioneArriviEPartenze::GetArrivalState(const QString& ABookingId) const {
    // An empty or unknown id is no error; both give bas_NotSpecified, and the lookup adds nothing
    // to the map.
    if (ABookingId.isEmpty()) return TBookingsArrivalState::bas_NotSpecified;
    return FArrivalState.value(ABookingId, TBookingsArrivalState::bas_NotSpecified);
}

void TSituazioneArriviEPartenze::SortBookings(TLista& AList, TBookingsArrivalState_OrderBy AOrderBy) const {
    // Leaves the bookings in the order of the view's lists. Any other unknown order throws before
    // the list is touched.
    if (AOrderBy == TBookingsArrivalState_OrderBy::basob_None) return;
    if (AOrderBy != TBookingsArrivalState_OrderBy::basob_GuestName &&
        AOrderBy != TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName)
        throw Exception(u"[TSituazioneArriviEPartenze].SortBookings OrderBy: "_s +
                        QString::number(static_cast<int32_t>(AOrderBy)));
    // Names are compared by the rules of the locale rather than by character codes, with case
    // taken into account.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto names = [&](const TPrenotazione* a, const TPrenotazione* b) {
        // Bookings without a guest name come before all named ones, and two of them are equal,
        // which leaves the decision to the other key.
        if (a->OspiteNome.isEmpty() || b->OspiteNome.isEmpty())
            return a->OspiteNome.isEmpty() ? (b->OspiteNome.isEmpty() ? 0 : -1) : 1;
        const int c = collator.compare(a->OspiteNome, b->OspiteNome);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    // The state comes from the map filled by Prepara, so a booking that was not classified there
    // ranks as bas_NotSpecified, whose rank is its ordinal.
    const auto states = [&](const TPrenotazione* a, const TPrenotazione* b) {
        return TBookingsArrivalStateHelper::Compare(GetArrivalState(a->Id), GetArrivalState(b->Id));
    };
    const bool stateFirst = AOrderBy == TBookingsArrivalState_OrderBy::basob_ArrivalState_GuestName;
    // The sort is stable: bookings equal in both name and state keep the order of the lists they
    // came from, for example morning before afternoon.
    std::stable_sort(AList.begin(), AList.end(), [&](const TPrenotazione* a, const TPrenotazione* b) {
        // Null entries go to the end. Two nulls compare as equal, which keeps the ordering valid
        // for stable_sort.
        if (!a || !b) return a != nullptr && b == nullptr;
        // Both orders use the same two keys; the chosen one only decides which comes first and
        // which breaks ties.
        int c = stateFirst ? states(a, b) : names(a, b);
        if (c == 0) c = stateFirst ? names(a, b) : states(a, b);
        return c < 0;
    });
}

// Lists the main counters, each total followed by its morning and afternoon parts. Ids are printed
// only for the expected morning arrivals.
QString TSituazioneArriviEPartenze::ToDebugString() const {
    const auto n = [](int32_t v) { return QString::number(v); };
    QStringList lines;
    lines << u"CountPO: "_s + n(FCount_PO_Intero) + u" ("_s + n(FCount_PO_SoloMattina) + u" + "_s +
                 n(FCount_PO_SoloPomeriggio) + u")."_s;
    lines << u"Arrivi: "_s + n(FCount_Arrivi) + u" ("_s + n(FCount_ArriviMattina) + u" + "_s +
                 n(FCount_ArriviPomeriggio) + u")."_s;
    lines << u"Partenze: "_s + n(FCount_Partenze) + u" ("_s + n(FCount_PartenzeMattina) + u" + "_s +
                 n(FCount_PartenzePomeriggio) + u")."_s;
    lines << u"Occupazioni: "_s + n(FCount_Occupazione) + u"."_s;
    for (const TPrenotazione* po : FList_Arrivi_Mattina)
        if (po) lines << u"Id: \""_s + po->Id + u"\"."_s;
    return lines.join(u'\n');
}
