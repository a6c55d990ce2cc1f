/*
 * Turns the spot moves of a booking list into rows and texts for one observed day.
 * SpotDisplacementList_CreateFromBookingList filters bookings and moves and fills a list that owns
 * its items; TSpotDisplacement_Testi::Righe then sorts, filters and groups those items into
 * sections. Rows and lookups hand out raw pointers into the list, so the list must outlive them.
 * The observed day stored in the list also decides the section titles, while SpostaDomani, set
 * once at creation, decides the section of each move.
 */
#include "Modelli/Elenchi/SpotDisplacement_ListVM_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <atomic>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace SpotDisplacement_ListVM_Unit_detail {
// Atomic because items may be created on a pool thread. The counter is shared by the lists of the
// process, so an id stays distinct across rebuilt lists, until the 32-bit range is used up.
std::atomic<int32_t> g_viewModelId{0};

// Reduces a date to its day and reads 0 as today. List creation and section titles both go through
// here, so they agree on which day an unset date means.
TDateTime Giorno(TDateTime a_data) {
    const TDateTime d = DateOf(a_data);
    return d == 0 ? TClock::Today() : d;
}

QString Lungo(TDateTime a_d) { return FormatDateTime(u"ddd d mmm yyyy"_s, a_d); }
}  // namespace SpotDisplacement_ListVM_Unit_detail

TSpotDisplacement_Item_ViewModel::TSpotDisplacement_Item_ViewModel()
    : FViewModelId(++SpotDisplacement_ListVM_Unit_detail::g_viewModelId) {}

// Fills only the booking half of an item; PrepareFrom fills the move half. A null source leaves
// the fields as they were.
void TSpotDisplacement_Item_ViewModel::PrepareFromBooking(const TPrenotazione* ABooking) {
    if (!ABooking) return;
    BookingId = ABooking->Id;
    GuestName = ABooking->OspiteNome;
}

void TSpotDisplacement_Item_ViewModel::PrepareFrom(const TBooking_Spot_Displacement* ASource) {
    if (!ASource) return;
    SpostamentoNum = ASource->SpostamentoNum;
    CreateDate = ASource->CreateDate;
    Da_SpotId = ASource->Da_SpotId;
    Da_LastDate = ASource->Da_LastDate;
    A_SpotId = ASource->A_SpotId;
    A_FirstDate = ASource->A_FirstDate;
    Hide = ASource->Hide;
    // The display codes are resolved once here, because the text filter in Righe matches on them
    // for each item. Changing a spot id later does not refresh its code.
    Da_SpotCode = SpotId_ResolveDisplayText(Da_SpotId);
    A_SpotCode = SpotId_ResolveDisplayText(A_SpotId);
}

// Destroys the items, so pointers obtained earlier from Find, ToArray or a row's Item are dangling
// afterwards.
void TSpotDisplacement_List_ViewModel::Clear() {
    FItems.clear();
    FObservedDate = 0;
}

void TSpotDisplacement_List_ViewModel::Add(std::unique_ptr<TSpotDisplacement_Item_ViewModel> AItem) {
    if (AItem) FItems.push_back(std::move(AItem));
}

// The pair of booking id and move number is the key, since one booking can contribute several
// moves. Returns the first match, still owned by the list.
TSpotDisplacement_Item_ViewModel* TSpotDisplacement_List_ViewModel::Find(const QString& ABookingId,
                                                                        int32_t ASpotDisplacementNumber) const {
    for (const auto& i : FItems)
        if (i->BookingId == ABookingId && i->SpostamentoNum == ASpotDisplacementNumber) return i.get();
    return nullptr;
}

TSpotDisplacement_Item_ViewModel* TSpotDisplacement_List_ViewModel::Find_byViewModelId(int32_t AVMId) const {
    // The counter is incremented before use, so real ids start at 1; 0 or less can stand for no
    // selection and skips the search.
    if (AVMId <= 0) return nullptr;
    for (const auto& i : FItems)
        if (i->ViewModelId() == AVMId) return i.get();
    return nullptr;
}

QList<TSpotDisplacement_Item_ViewModel*> TSpotDisplacement_List_ViewModel::ToArray(TSpotDisplacement_ListVM_OrderBy AOrderBy) const {
    QList<TSpotDisplacement_Item_ViewModel*> out;
    out.reserve(int(FItems.size()));
    for (const auto& i : FItems) out << i.get();
    if (AOrderBy == TSpotDisplacement_ListVM_OrderBy::spvmob_GuestName) {
        const QCollator collator{QLocale()};
        // The stable sort keeps moves of guests with equal names in insertion order, so the rows
        // don't swap places between two calls.
        std::stable_sort(out.begin(), out.end(), [&](const TSpotDisplacement_Item_ViewModel* a, const TSpotDisplacement_Item_ViewModel* b) {
            return collator.compare(a->GuestName, b->GuestName) < 0;
        });
    }
    return out;
}

// Keeps a move when its last day on the old spot or its first day on the new one is the observed
// day. Seen on 10 July, 9 to 10 July is a move of today, 10 to 11 July is one of tonight, and 11
// to 12 July is left out.
std::unique_ptr<TSpotDisplacement_List_ViewModel> SpotDisplacementList_CreateFromBookingList(const TElencoDi_Prenotazione* ABookingList,
                                                                                            TDateTime AObservedDate) {
    if (!ABookingList) return nullptr;
    const TDateTime oggi = SpotDisplacement_ListVM_Unit_detail::Giorno(AObservedDate);
    const TDateTime domani = DateOf(oggi + 1);
    auto list = std::make_unique<TSpotDisplacement_List_ViewModel>();
    list->FObservedDate = oggi;
    for (const auto& b : ABookingList->List()) {
        if (!b) continue;
        if (b->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata || b->Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata)
            continue;
        // The two half-day outputs are required by the call but not used; only the returned bool
        // decides whether the booking counts.
        bool mattina = false, pomeriggio = false;
        if (!b->DeterminaStatoSingoloGiorno(oggi, true, mattina, pomeriggio)) continue;
        const TBooking_Spot_Displacement_List* moves = b->SpotDisplacementList();
        if (!moves || moves->Count() == 0) continue;
        for (const auto& m : moves->List()) {
            // Moves already done are dropped here, so a fresh list has none; a done row can appear
            // only when an item's Hide is set after the build.
            if (!m || m->Hide) continue;
            // Both dates are cut to the day, since a time part would make the equality tests below
            // fail.
            const TDateTime fine = DateOf(m->Da_LastDate), inizio = DateOf(m->A_FirstDate);
            if (fine != oggi && inizio != oggi) continue;
            auto item = std::make_unique<TSpotDisplacement_Item_ViewModel>();
            item->PrepareFromBooking(b.get());
            item->PrepareFrom(m.get());
            // Both conditions are needed: a move with last day 10 July and first day 13 July, seen
            // on the 10th, is not one of tonight and goes in today's section.
            item->SpostaDomani = fine == oggi && inizio == domani;
            list->Add(std::move(item));
        }
    }
    return list;
}

// ---------------------------------------------------------------------------------------------
// Texts

QList<TSpotDisplacement_Riga> TSpotDisplacement_Testi::Righe(const TSpotDisplacement_List_ViewModel* AList,
                                                             TSpotDisplacementList_DateFilter AFilter, const QString& a_filtro) {
    QList<TSpotDisplacement_Riga> out;
    if (!AList) return out;
    using F = TSpotDisplacementList_DateFilter;
    const bool mostraOggi = AFilter == F::sdldf_All || AFilter == F::sdldf_Today;
    const bool mostraStanotte = AFilter == F::sdldf_All || AFilter == F::sdldf_Tomorrow;
    QList<TSpotDisplacement_Item_ViewModel*> oggi, stanotte;
    for (TSpotDisplacement_Item_ViewModel* i : AList->ToArray(TSpotDisplacement_ListVM_OrderBy::spvmob_GuestName)) {
        // Only the item's texts are lower-cased here, so a_filtro must arrive lower-cased or it
        // would not match. An empty filter accepts each item; otherwise a hit in the guest name or
        // either spot code is enough.
        const bool corrisponde = a_filtro.isEmpty() || QLocale().toLower(i->GuestName).contains(a_filtro) ||
                                 QLocale().toLower(i->Da_SpotCode).contains(a_filtro) ||
                                 QLocale().toLower(i->A_SpotCode).contains(a_filtro);
        if (!corrisponde) continue;
        if (i->SpostaDomani) {
            if (mostraStanotte) stanotte << i;
        } else if (mostraOggi) {
            oggi << i;
        }
    }
    auto sezione = [&](const QList<TSpotDisplacement_Item_ViewModel*>& a_items, bool a_stanotte) {
        // std::all_of is true for an empty range, so this one test drops both a section without
        // moves and a section whose moves are all done. If at least one is still open, the done
        // ones are listed too.
        if (std::all_of(a_items.begin(), a_items.end(), [](const auto* i) { return i->Hide; })) return;
        TSpotDisplacement_Riga h;
        h.Header = true;
        h.Testo = TitoloSezione(AList->FObservedDate, a_stanotte);
        out << h;
        for (TSpotDisplacement_Item_ViewModel* i : a_items) {
            TSpotDisplacement_Riga r;
            r.Item = i;
            r.Testo = i->GuestName.isEmpty() ? u"(nome ospite non specificato)"_s : i->GuestName;
            r.Dettaglio = Dettaglio(*i);
            r.Eseguito = i->Hide;
            // A move of tonight gets no button even while open: it can be marked as done only from
            // today's section.
            r.Pulsante = !i->Hide && !i->SpostaDomani;
            out << r;
        }
    };
    sezione(oggi, false);
    sezione(stanotte, true);
    return out;
}

QString TSpotDisplacement_Testi::TitoloSezione(TDateTime AObservedDate, bool a_stanotte) {
    namespace D = SpotDisplacement_ListVM_Unit_detail;
    const TDateTime giorno = D::Giorno(AObservedDate);
    const TDateTime d = a_stanotte ? DateOf(giorno + 1) : giorno;
    // The words for today and tomorrow are right only when the observed day is the real today.
    // With today 10 July and 12 July observed, tonight's section is titled with the bare date of
    // 13 July.
    if (giorno != TClock::Today()) return D::Lungo(d);
    return Format(a_stanotte ? u"Domani %s"_s : u"Oggi %s"_s, {D::Lungo(d)});
}

QString TSpotDisplacement_Testi::Dettaglio(const TSpotDisplacement_Item_ViewModel& AItem) {
    // Only receives the icon set that the resolver reports; the text doesn't use it, so both calls
    // can share the variable.
    TIconeArea_Insieme_Enum insieme{};
    const QString da = SpotId_ResolveCode(AItem.Da_SpotId, insieme);
    const QString a = SpotId_ResolveCode(AItem.A_SpotId, insieme);
    return Format(u"DA %s\n   ultimo giorno: %s incluso"_s, {da, DateToStr(DateOf(AItem.Da_LastDate))}) + u'\n' +
           Format(u"A %s\n  primo giorno: %s"_s, {a, DateToStr(DateOf(AItem.A_FirstDate))});
}

// Slot 0 is both days, 1 the observed day and 2 the day after, matching the ordinals of
// TSpotDisplacementList_DateFilter. An observed date of 0 gets the same wording as today.
void TSpotDisplacement_Testi::PulsantiGiorno(TDateTime AObservedDate, QString (&a_testi)[3], QString (&a_hint)[3]) {
    namespace D = SpotDisplacement_ListVM_Unit_detail;
    const TDateTime giorno = DateOf(AObservedDate);
    a_testi[0] = u"Tutti"_s;
    if (giorno == 0 || giorno == TClock::Today()) {
        a_testi[1] = u"Oggi"_s;
        a_testi[2] = u"Domani"_s;
        a_hint[0] = u"Visualizza gli spostamenti di oggi e domani"_s;
        a_hint[1] = u"Visualizza gli spostamenti di oggi"_s;
        a_hint[2] = u"Visualizza gli spostamenti di domani"_s;
        return;
    }
    const TDateTime dopo = DateOf(giorno + 1);
    a_testi[1] = FormatDateTime(u"d mmm"_s, giorno);
    a_testi[2] = FormatDateTime(u"d mmm"_s, dopo);
    a_hint[0] = Format(u"Visualizza gli spostamenti di %s e %s"_s, {D::Lungo(giorno), D::Lungo(dopo)});
    a_hint[1] = Format(u"Visualizza gli spostamenti di %s"_s, {D::Lungo(giorno)});
    a_hint[2] = Format(u"Visualizza gli spostamenti di %s"_s, {D::Lungo(dopo)});
}

// Doesn't look at the rows, so the answer fits only when there are none to show. A missing list
// takes precedence over the filter text.
TSpotDisplacement_Placeholder TSpotDisplacement_Testi::Segnaposto(bool a_elenco, const QString& a_filtro) {
    if (!a_elenco) return TSpotDisplacement_Placeholder::NotLoaded;
    return a_filtro.isEmpty() ? TSpotDisplacement_Placeholder::Empty : TSpotDisplacement_Placeholder::NoMatch;
}

QString TSpotDisplacement_Testi::Segnaposto_Sottotitolo(TSpotDisplacement_Placeholder a_forma) {
    switch (a_forma) {
        case TSpotDisplacement_Placeholder::NotLoaded: return u"Qui verranno visualizzati gli spostamenti"_s;
        case TSpotDisplacement_Placeholder::Empty:
            return u"L'elenco degli spostamenti è vuoto.\n\nQui verranno visualizzati gli spostamenti."_s;
        case TSpotDisplacement_Placeholder::NoMatch: return u"Nessuna scheda corrisponde ai criteri di ricerca.\n\n"_s;
    }
    // Reached only by a value outside the enumeration, which gives an empty subtitle;
    // Segnaposto_IconaId returns 0 in the same case.
    return QString();
}

int32_t TSpotDisplacement_Testi::Segnaposto_IconaId(TSpotDisplacement_Placeholder a_forma) {
    switch (a_forma) {
        case TSpotDisplacement_Placeholder::NotLoaded: return int32_t(TImmagineId::iid_ViewEmpty_refresh_FFF59D);
        case TSpotDisplacement_Placeholder::Empty: return int32_t(TImmagineId::iid_ViewEmpty_account_multiple_FFF59D);
        case TSpotDisplacement_Placeholder::NoMatch: return int32_t(TImmagineId::iid_ViewEmpty_filter_outline_FFF59D);
    }
    return 0;
}

QString TSpotDisplacement_Testi::Legenda() {
    return u"Tocca un rigo per evidenziare lo spostamento nella spiaggia.\n\nTocca il pulsante posto a lato nel rigo, per indicare "
           "che lo spostamento è stato eseguito."_s;
}
