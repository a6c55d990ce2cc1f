/*
 * Derives the figures of the arrivals view from the counters of a situation and words them for the
 * group list, the pop-up and the per-beach frame. TSummary_Counts::Fill is the one place where
 * counters become figures, and both the group entries and the pop-up go through it, so they agree.
 * The per-beach texts take a count from their caller instead, and find beach names in the loaded
 * topology. A null situation is accepted throughout and gives zeros or empty results.
 */
#include "Modelli/Elenchi/ArriviEPartenze_SummaryCounts_Unit.h"

#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

// With 3 arrivals, 2 already arrived, 1 to confirm, 5 staying, 4 leaving and 1 coming and going
// the same day, the old presences are 2 + 5 + 4 = 11, the new ones 11 + 3 = 14 and the departures
// 4 + 1 = 5. Clearing first means a reused object keeps nothing from an earlier situation.
void TSummary_Counts::Fill(const TSituazioneArriviEPartenze* s) {
    Clear();
    if (!s) return;
    Arrivals = s->FCount_Arrivi;
    Arrived = s->FCount_GiaArrivati;
    NeedConfirm = s->FCount_Arrivi_Confirm;
    OldPrecences = s->FCount_GiaArrivati + s->FCount_Occupazione + s->FCount_Partenze;
    NewPresences = OldPrecences + s->FCount_Arrivi;
    Departures = s->FCount_Partenze + s->FCount_Partenze_StessoGiornoDiArrivo;
}

int32_t TSummary_Counts::GetCountForView(TVista_Enum AViewId) const {
    switch (AViewId) {
    // Bookings to confirm aren't part of the presences, so they are added here: 14 + 1 = 15 with
    // the numbers used at Fill.
    case TVista_Enum::vq_NoFilter: return NewPresences + NeedConfirm;
    case TVista_Enum::vq_Arrivals_NeedConfirm: return NeedConfirm;
    case TVista_Enum::vq_Arrivals: return Arrivals;
    case TVista_Enum::vq_Arrived: return Arrived;
    case TVista_Enum::vq_Arrivals_All: return Arrivals + Arrived;
    case TVista_Enum::vq_Departures: return Departures;
    case TVista_Enum::vq_Presences_Existing: return OldPrecences;
    case TVista_Enum::vq_Presences_IncludeArrived: return NewPresences;
    case TVista_Enum::vq_Presences_All: return NewPresences + Departures;
    }
    throw Exception(u"Error Message"_s);
}

QList<TVista_Enum> TArriviEPartenze_Summary::Groups() {
    using enum TVista_Enum;
    // vq_Presences_Existing and vq_Presences_All are left out of the list, though GetCountForView
    // answers for them too.
    return {vq_NoFilter, vq_Presences_IncludeArrived, vq_Arrivals_NeedConfirm, vq_Arrivals, vq_Arrived, vq_Arrivals_All,
            vq_Departures};
}

QList<TArriviEPartenze_GroupEntry> TArriviEPartenze_Summary::GroupEntries(const TSituazioneArriviEPartenze* a_situazione) {
    QList<TArriviEPartenze_GroupEntry> r;
    // The summary's counts, one per booking: the situation's lists hold a one-day stay both
    // among the arrivals and among the departures.
    TSummary_Counts conti;
    conti.Fill(a_situazione);
    for (TVista_Enum g : Groups()) {
        QString t = TVista_EnumHelper::ToDisplayText(g);
        // A null situation fills the counts with zeros, so without this test the entries would
        // read "(0)" instead of the bare name.
        if (a_situazione) t += Format(u" (%d)"_s, {conti.GetCountForView(g)});
        r.append({g, t});
    }
    return r;
}

QString TArriviEPartenze_Summary::PeriodText(TDateTime a_first, TDateTime a_last) {
    // Read once, so both ends of the period are compared with the same day even around midnight.
    const TDateTime oggi = TClock::Today();
    auto giorno = [&](TDateTime d) {
        const QString t = FormatDateTime(u"dddd d mmmm yyyy"_s, d);
        // The comparisons are for equality, so the lambda must be given whole days; the DateOf
        // calls below see to that.
        if (d == oggi) return u"oggi "_s + t;
        if (d == oggi - 1) return u"ieri "_s + t;
        if (d == oggi + 1) return u"domani "_s + t;
        return t;
    };
    const TDateTime da = DateOf(a_first), a = DateOf(a_last);
    QString t = giorno(da);
    // An end of 0, or one on the starting day, leaves a single date. With today the 10th, the
    // period from the 10th to the 11th starts with "oggi" and has "domani" after the dash.
    if (a != 0 && a != da) t += u" - "_s + giorno(a);
    return t;
}

TArriviEPartenze_Summary::TTexts TArriviEPartenze_Summary::Texts(const TSituazioneArriviEPartenze* s, bool a_addConfirm) {
    TTexts t;
    if (!s) return t;
    TSummary_Counts c;
    c.Fill(s);
    // Goes into arrivals and new presences alike, which keeps their difference equal to the old
    // presences. The new presences then match the count of vq_NoFilter.
    const int32_t add = a_addConfirm ? c.NeedConfirm : 0;
    t.Arrivals = QString::number(c.Arrivals + add);
    t.ExistingPresences = QString::number(c.OldPrecences);
    t.NewPresences = QString::number(c.NewPresences + add);
    t.Departures = QString::number(c.Departures);
    t.NeedConfirm = QString::number(c.NeedConfirm);
    t.Period = PeriodText(s->FDateStart_Included, s->FDateEnd_Included);
    return t;
}

// The fallback text also serves an id that isn't found and data that isn't loaded. The shared
// pointer must outlive s, which points into the topology it holds.
QString TArriviEPartenze_Spiaggia_Texts::BeachName(const QString& a_beachId) {
    if (a_beachId.isEmpty()) return {};
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TSpiaggia* s = dati && dati->Topologia && dati->Topologia->Spiagge() ? dati->Topologia->Spiagge()->Find(a_beachId) : nullptr;
    if (s && !s->Nome.isEmpty()) return s->Nome;
    if (s && !s->Codice.isEmpty()) return s->Codice;
    return TTraduci::Id(1673);
}

QString TArriviEPartenze_Spiaggia_Texts::Info(const QString& a_beachId, TVista_Enum a_group, int32_t a_count) {
    if (a_beachId.isEmpty()) return TTraduci::Id(1674);
    const QString nome = BeachName(a_beachId);
    // Two sentences exist so that the word isn't doubled: "Spiaggia Nord" takes text 1675 and
    // "Nord" takes 1676. Case is ignored.
    QString t = nome.startsWith(u"spiaggia"_s, Qt::CaseInsensitive) ? Format(TTraduci::Id(1675), {nome})
                                                                     : Format(TTraduci::Id(1676), {nome});
    t += u'\n';
    // Relies on three consecutive text ids for none, one and several. From 1677, a count of 0
    // takes 1677, 1 takes 1678, and 5 takes 1679 with the number put in. Renumbering one id of a
    // triple breaks the choice.
    auto scegli = [&](int a_zero) {
        return a_count == 0 ? TTraduci::Id(a_zero) : a_count == 1 ? TTraduci::Id(a_zero + 1) : Format(TTraduci::Id(a_zero + 2), {a_count});
    };
    switch (a_group) {
    case TVista_Enum::vq_Arrivals: t += scegli(1677); break;
    case TVista_Enum::vq_Arrived: t += scegli(1680); break;
    case TVista_Enum::vq_Departures: t += scegli(1683); break;
    default: break;
    }
    return t;
}

// Uses the same scheme of three ids as Info, with its own triples starting at 1686, 1689 and 1692.
QString TArriviEPartenze_Spiaggia_Texts::ShortLine(const QString& a_beachId, TVista_Enum a_group, int32_t a_count) {
    if (a_beachId.isEmpty()) return {};
    auto scegli = [&](int a_zero) {
        return a_count == 0 ? TTraduci::Id(a_zero) : a_count == 1 ? TTraduci::Id(a_zero + 1) : Format(TTraduci::Id(a_zero + 2), {a_count});
    };
    QString conto;
    switch (a_group) {
    case TVista_Enum::vq_Arrivals: conto = scegli(1686); break;
    case TVista_Enum::vq_Arrived: conto = scegli(1689); break;
    case TVista_Enum::vq_Departures: conto = scegli(1692); break;
    default: break;
    }
    return Format(u"%s | %s"_s, {BeachName(a_beachId), conto});
}

QString TArriviEPartenze_Spiaggia_Texts::DateLine(const TSituazioneArriviEPartenze* s) {
    if (!s) return {};
    const TDateTime da = DateOf(s->FDateStart_Included), a = DateOf(s->FDateEnd_Included);
    // Both ends count as days, hence the + 1: from 45483 to 45485 is 3 days.
    if (a != 0 && a != da)
        return Format(u"Data: %s - %s (%d giorni)"_s,
                      {FormatDateTime(u"ddddd"_s, da), FormatDateTime(u"ddddd"_s, a), int32_t(a - da) + 1});
    return Format(TTraduci::Id(1695), {FormatDateTime(u"ddddd"_s, da)});
}

QStringList TArriviEPartenze_Spiaggia_Texts::MarkedSpots(const TSituazioneArriviEPartenze* s, TVista_Enum a_group,
                                                          const QString& a_beachId) {
    QStringList r;
    if (!s) return r;
    // Points at the situation's own lists instead of copying them, so s must stay alive during the
    // walk.
    QList<const TSituazioneArriviEPartenze::TLista*> liste;
    switch (a_group) {
    case TVista_Enum::vq_Arrivals: liste = {&s->FList_Arrivi_Mattina, &s->FList_Arrivi_Pomeriggio}; break;
    case TVista_Enum::vq_Arrived: liste = {&s->FList_GiaArrivati_Mattina, &s->FList_GiaArrivati_Pomeriggio}; break;
    case TVista_Enum::vq_Departures: liste = {&s->FList_Partenze_Mattina, &s->FList_Partenze_Pomeriggio}; break;
    default: return r;
    }
    // Kept to the end of the method because t is a plain pointer into it.
    const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
    const TTopologia* t = dati ? dati->Topologia.get() : nullptr;
    for (const auto* l : liste)
        for (const TPrenotazione* po : *l)
            for (const TPosizioneSullaSpiaggia* p : po->PosizioniSullaSpiaggia()->ToArray()) {
                // The beach stored with the position wins; the topology is asked for the cell's
                // beach only when there is none.
                const QString spiaggia = !p->SpiaggiaId.isEmpty() ? p->SpiaggiaId : t ? t->CellaId_to_SpiaggiaId(p->CellaId) : QString();
                // A cell is listed once, even if several bookings or both the morning and the
                // afternoon list hold it, in the order it is first met.
                if (spiaggia == a_beachId && !r.contains(p->CellaId)) r << p->CellaId;
            }
    return r;
}
