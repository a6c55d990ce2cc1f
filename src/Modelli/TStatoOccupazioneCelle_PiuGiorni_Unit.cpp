/*
 * Counts how bookings occupy each spot over an observed period of one or more days, with arrivals
 * and departures per spot. The constructor resolves the period to whole days plus two half-day
 * flags, then sends each counting booking through Internal_Conta, which picks positions and days
 * and calls Internal_Touch for them. A later change takes the booking out, recounts its spots from
 * the other bookings noted there, and counts it again. FList owns the spot items and FDict_Id_Item
 * points into it, so both must change together.
 */
#include "TStatoOccupazioneCelle_PiuGiorni_Unit.h"

#include <algorithm>
#include <cmath>

#include "Calvexa_Prenotazione_Unit.h"
#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TOccupazioneCella_Regola_Unit.h"
#include "TPeriodoDiOsservazione_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// The day number without the time of day: 45000.75 gives 45000.
int64_t TStatoOccupazioneCelle_PiuGiorni_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }
QString Linea(const QString& a_text) { return a_text + QLatin1Char('\n'); }
QString BoolText(bool a_value) { return a_value ? u"True"_s : u"False"_s; }
}  // namespace

// The period is cloned, but the bookings are not: the counts keep pointers to them for later
// recounts, so they must stay alive while they are counted here.
TStatoOccupazioneCelle_PiuGiorni::TStatoOccupazioneCelle_PiuGiorni(const TPeriodoDiOsservazione* a_periodoDiOsservazione,
                                                                   const TElencoDi_Prenotazione* a_po_list,
                                                                   int32_t a_numeroTotaleDiCelle,
                                                                   const QString& AIgnore_BookingId)
    : TStatoOccupazioneCelle_Abstract(false) {
    if (a_periodoDiOsservazione) FPeriodoDiOsservazione = a_periodoDiOsservazione->DeepClone();
    // Sizes the containers only: a count of 0 or less reserves room as for 500 spots, and more
    // spots than announced still fit.
    const int32_t n = a_numeroTotaleDiCelle <= 0 ? 500 : a_numeroTotaleDiCelle;
    FList.reserve(size_t(n) + 40);
    FDict_Id_Item.reserve(n + 40);
    // Days and flags must be set before anything is counted. With no valid period or no list the
    // object stays empty.
    if (!Internal_Risolvi(FDaIncludeMattina, FAIncludePomeriggio) || !a_po_list) return;
    const qsizetype prenotazioni = qsizetype(a_po_list->List().size());
    // A booking is noted at most once per position it holds.
    qsizetype posizioni = 0;
    for (const auto& po : a_po_list->List())
        if (po && TOccupazioneCella_Regola::StatoCheOccupa(po.get()))
            posizioni += qsizetype(po->PosizioniSullaSpiaggia()->List().size());
    Internal_Riserva(n + 40, posizioni);
    const auto contata = [&](const TPrenotazione* a_po) {
        return TOccupazioneCella_Regola::StatoCheOccupa(a_po) &&
               (AIgnore_BookingId.isEmpty() || a_po->Id != AIgnore_BookingId);
    };
    // Over several days arrivals and departures count once per booking and spot. When the ids are
    // all different, each pair met in this first count is bound to be new, so the set of pairs
    // need not be filled at all.
    if (!FPeriodiDiOsservazione_IsOneDay) {
        // Views avoid copying the ids; they hold because no booking changes during this loop.
        QSet<QStringView> ids;
        ids.reserve(prenotazioni);
        bool diversi = true;
        for (const auto& po : a_po_list->List()) {
            if (!po || !contata(po.get())) continue;
            const qsizetype before = ids.size();
            ids.insert(QStringView(po->Id));
            // An insert that leaves the size unchanged means a repeated id, and one is enough to
            // need the set.
            if (ids.size() == before) {
                diversi = false;
                break;
            }
        }
        FCoppieTutteNuove = diversi;
        if (!diversi) FDict_BookindIdAndSpotId_Exists.reserve(prenotazioni + prenotazioni / 2);
    }
    for (const auto& po : a_po_list->List()) {
        if (!contata(po.get())) continue;
        Internal_Conta(po.get(), false, QString());
    }
    // The shortcut ends with the first count, since a booking may come again later.
    // FCoppieDallaConta records that the set was never filled, so from here on the counts noted
    // per spot answer in its place.
    FCoppieDallaConta = FCoppieTutteNuove;
    FCoppieTutteNuove = false;
    Internal_ApplicaNote_InDisparte();
}

QSet<std::pair<QString, QString>> TStatoOccupazioneCelle_PiuGiorni::Internal_CoppieContate() const {
    if (!FCoppieDallaConta) return FDict_BookindIdAndSpotId_Exists;
    // Every pair counted is in the counts of its spot, and only those.
    QSet<std::pair<QString, QString>> out;
    Internal_PerOgniCellaContata([&](const QString& a_cella, const std::vector<TContata>& a_contate) {
        for (const TContata& c : a_contate) out.insert(std::pair<QString, QString>(c.Id, a_cella));
    });
    return out;
}

// In set mode asking also records the pair, so a second question about it gives false. In counts
// mode nothing is recorded here: the pair becomes known when Internal_RegistraContata notes it.
bool TStatoOccupazioneCelle_PiuGiorni::Internal_CoppiaNuova(const QString& a_poId, const QString& a_cellaId) {
    if (FCoppieTutteNuove) return true;
    if (FCoppieDallaConta) {
        const std::vector<TContata>* contate = Internal_Contate(a_cellaId);
        return !contate || std::none_of(contate->begin(), contate->end(),
                                        [&](const TContata& c) { return c.Id == a_poId; });
    }
    // One hash of the pair: inserted only when new.
    const qsizetype before = FDict_BookindIdAndSpotId_Exists.size();
    FDict_BookindIdAndSpotId_Exists.insert(std::pair<QString, QString>(a_poId, a_cellaId));
    return FDict_BookindIdAndSpotId_Exists.size() != before;
}

TStatoOccupazioneCelle_PiuGiorni::~TStatoOccupazioneCelle_PiuGiorni() = default;

// Both end days belong to the period: from the 10th at 14:00 to the 12th at 09:00 gives days 10
// and 12, three days in all. When there is no valid period, the days and flags keep their former
// values.
bool TStatoOccupazioneCelle_PiuGiorni::Internal_Risolvi(bool& a_daIncludeMattina, bool& a_aIncludePomeriggio) {
    if (!FPeriodoDiOsservazione) return false;
    const auto r = FPeriodoDiOsservazione->Risolvi();
    if (!r.Valido) return false;
    FPeriodiDiOsservazione_Start_DateOf = TDateTime(TStatoOccupazioneCelle_PiuGiorni_Giorno(r.DataOraDa));
    FPeriodiDiOsservazione_End_DateOf = TDateTime(TStatoOccupazioneCelle_PiuGiorni_Giorno(r.DataOraA));
    FPeriodiDiOsservazione_IsOneDay = FPeriodiDiOsservazione_Start_DateOf == FPeriodiDiOsservazione_End_DateOf;
    a_daIncludeMattina = r.DataDaIncludeMattina;
    a_aIncludePomeriggio = r.DataAIncludePomeriggio;
    return true;
}

const TPeriodoDiOsservazione* TStatoOccupazioneCelle_PiuGiorni::GetPeriodoDiOsservazione() const {
    return FPeriodoDiOsservazione.get();
}

void TStatoOccupazioneCelle_PiuGiorni::SerializeListToCSV(QString&) const {}

// Null when no counted booking has touched the spot. The item belongs to this object and goes away
// when the last booking on its spot is taken out.
const TCellaStatoPO_Item* TStatoOccupazioneCelle_PiuGiorni::GetStatoCella(const QString& a_cellaId) const {
    return FDict_Id_Item.value(a_cellaId, nullptr);
}

void TStatoOccupazioneCelle_PiuGiorni::AggiungiItem(std::unique_ptr<TCellaStatoPO_Item> AItem) {
    if (!AItem) return;
    // The index entry is made first because AItem is empty after the move. The raw pointer stays
    // good when FList grows, as only the unique_ptr moves.
    FDict_Id_Item.insert(AItem->CellaId, AItem.get());
    FList.push_back(std::move(AItem));
}

TCellaStatoPO_Item* TStatoOccupazioneCelle_PiuGiorni::Internal_TrovaOCrea(const QString& a_cellaId) {
    auto it = FDict_Id_Item.find(a_cellaId);
    if (it != FDict_Id_Item.end()) return *it;
    auto item = std::make_unique<TCellaStatoPO_Item>();
    item->CellaId = a_cellaId;
    TCellaStatoPO_Item* raw = item.get();
    AggiungiItem(std::move(item));
    return raw;
}

// Counts one booking on its positions, or on those of a single spot when a_filtroCella is not
// empty. a_daAggiornamento selects the half-day test on the period's edge days and is noted with
// the count, so that a recount follows the same rule.
void TStatoOccupazioneCelle_PiuGiorni::Internal_Conta(const TPrenotazione* a_po, bool a_daAggiornamento,
                                                      const QString& a_filtroCella) {
    // The positions that may be counted, each with the first one of its spot.
    std::vector<TPosizioneContata> posizioni;
    const auto& lista = a_po->PosizioniSullaSpiaggia()->List();
    posizioni.reserve(lista.size());
    for (const auto& pss : lista) {
        if (!pss || (!a_filtroCella.isEmpty() && pss->CellaId != a_filtroCella)) continue;
        TPosizioneContata c;
        c.Pss = pss.get();
        // Starts as the index this entry is about to get, then drops to that of an earlier entry
        // for the same spot: spots A, B, A give 0, 1, 0. The state shared by a spot lives in that
        // first entry.
        c.Prima = posizioni.size();
        for (size_t j = 0; j < posizioni.size(); ++j)
            if (posizioni[j].Pss->CellaId == pss->CellaId) {
                c.Prima = j;
                break;
            }
        posizioni.push_back(c);
    }
    if (posizioni.empty()) return;
    const int64_t s = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_Start_DateOf);
    const int64_t e = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_End_DateOf);
    bool m = false, p = false;
    if (FPeriodiDiOsservazione_IsOneDay) {
        if (!TOccupazioneCella_Regola::MezzeGiornateDellaPrenotazione(a_po, TDateTime(s), m, p)) return;
        // At least one observed half must be held: with only the morning observed, a booking that
        // holds just the afternoon is not counted.
        if ((FDaIncludeMattina && m) || (FAIncludePomeriggio && p))
            Internal_Touch(a_po, TDateTime(s), m, p, a_daAggiornamento, posizioni);
        return;
    }
    // Only the days the stay and the period share can be held.
    const int64_t da = std::max(s, TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraDa()));
    const int64_t a = std::min(e, TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraA()));
    for (int64_t d = da; d <= a; ++d) {
        if (!TOccupazioneCella_Regola::MezzeGiornateDellaPrenotazione(a_po, TDateTime(d), m, p)) continue;
        if (a_daAggiornamento) {
            // Only the first morning and the last afternoon can lie outside the period. If it
            // starts in the afternoon, a booking that holds just the morning of that day is
            // skipped; on days in between both halves count.
            const bool gm = d == s ? FDaIncludeMattina : true;
            const bool gp = d == e ? FAIncludePomeriggio : true;
            if (!((gm && m) || (gp && p))) continue;
        }
        Internal_Touch(a_po, TDateTime(d), m, p, a_daAggiornamento, posizioni);
    }
}

// Marks one day on each position that holds it. a_posizioni must be the same vector for all days
// of the booking, as it carries the item, the running SommaGG and the Vista mark from day to day.
void TStatoOccupazioneCelle_PiuGiorni::Internal_Touch(const TPrenotazione* a_po, TDateTime a_giorno, bool a_mattina,
                                                      bool a_pomeriggio, bool a_daAggiornamento,
                                                      std::vector<TPosizioneContata>& a_posizioni) {
    const int64_t s = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_Start_DateOf);
    const int64_t e = TStatoOccupazioneCelle_PiuGiorni_Giorno(FPeriodiDiOsservazione_End_DateOf);
    for (TPosizioneContata& c : a_posizioni) {
        const TPosizioneSullaSpiaggia* pss = c.Pss;
        // Comes before the item is made, so a spot gets an item only once a position really holds
        // a day.
        if (!TOccupazioneCella_Regola::PosizioneOccupaIlGiorno(a_po, pss, a_giorno, true)) continue;
        TPosizioneContata& prima = a_posizioni[c.Prima];
        // Looked up once per spot and then reused for later days and for other positions on the
        // same spot.
        if (!prima.Item) prima.Item = Internal_TrovaOCrea(pss->CellaId);
        TCellaStatoPO_Item* item = prima.Item;
        Internal_TouchCella_Comune(item, a_po, a_mattina, a_pomeriggio, FPeriodiDiOsservazione_Start_DateOf,
                                   &prima.SommaGG);
        // On a single day these counters go up per position, ahead of the Vista check: two
        // positions on one spot add two arrivals.
        if (FPeriodiDiOsservazione_IsOneDay) {
            if (TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraDa()) == s) {
                ++item->NumeroDiArrivi;
                if (a_po->Stato() != TPOTipo_Enum::POTipo_Occupazione) ++item->NumeroDiArrivi_SenzaIngresso;
            }
            if (TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraA()) == s) ++item->NumeroDiPartenze;
        }
        // The rest once per booking and spot over the whole period.
        if (prima.Vista) continue;
        // A five-day stay passes here five times for the same spot but is noted once.
        prima.Vista = true;
        if (FPeriodiDiOsservazione_IsOneDay) {
            Internal_RegistraContata(pss->CellaId, a_po, a_daAggiornamento);
            continue;
        }
        // Asked before the count is noted: the pair is new when no earlier count holds it.
        const bool nuova = Internal_CoppiaNuova(a_po->Id, pss->CellaId);
        Internal_RegistraContata(pss->CellaId, a_po, a_daAggiornamento);
        if (nuova) {
            const int64_t da = TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraDa());
            const int64_t a = TStatoOccupazioneCelle_PiuGiorni_Giorno(a_po->DataOraA());
            // Each end counts only if it falls inside the period: for a stay from day 8 to 12 in a
            // period from 10 to 15, the departure counts and the arrival does not.
            if (da >= s && da <= e) ++item->NumeroDiArrivi;
            if (a >= s && a <= e) ++item->NumeroDiPartenze;
        }
    }
}

// Marks of several bookings are merged in one item, so one cannot be subtracted: the item is reset
// and rebuilt from the rest. Spots the booking was not noted on are left alone.
void TStatoOccupazioneCelle_PiuGiorni::TogliPrenotazione(const QString& a_poId) {
    Internal_InvalidaIndice();
    // The booking's earlier marks go: its spots are counted again from the others.
    for (const QString& cella : Internal_TogliContata(a_poId)) {
        const auto* contate = Internal_Contate(cella);
        // A copy, because the spot's own list is emptied below and filled again while this one is
        // being walked.
        const std::vector<TContata> altre = contate ? *contate : std::vector<TContata>();
        if (!FCoppieDallaConta) {
            FDict_BookindIdAndSpotId_Exists.remove({a_poId, cella});
            // The other bookings' pairs go too: if they stayed, the recount would take them for
            // known and leave out their arrivals and departures.
            for (const TContata& c : altre) FDict_BookindIdAndSpotId_Exists.remove({c.Id, cella});
        }
        // With nobody left the spot loses its item altogether, from the index and from the owning
        // list.
        if (altre.empty()) {
            FDict_Id_Item.remove(cella);
            FList.erase(std::remove_if(FList.begin(), FList.end(),
                                       [&](const std::unique_ptr<TCellaStatoPO_Item>& i) { return i->CellaId == cella; }),
                        FList.end());
            continue;
        }
        // Reset in place, so pointers to the item stay valid through the recount.
        if (TCellaStatoPO_Item* item = FDict_Id_Item.value(cella, nullptr)) item->Azzera();
        Internal_SvuotaContateCella(cella);
        // The filter keeps a booking's other spots from being counted twice: if B holds spots 3
        // and 4 and only 3 is rebuilt, B is counted again on 3 alone.
        for (const TContata& c : altre) Internal_Conta(c.Po, c.DaAggiornamento, cella);
    }
}

// Adds to what is there without taking out an earlier count of the same booking, and uses the days
// as last resolved. For a booking already counted, AggiornaStatoPO_UnGiornoOPorzione replaces the
// old count.
void TStatoOccupazioneCelle_PiuGiorni::ContaPrenotazione(const TPrenotazione* a_po) {
    if (!a_po || !FPeriodoDiOsservazione || !TOccupazioneCella_Regola::StatoCheOccupa(a_po)) return;
    Internal_InvalidaIndice();
    Internal_Conta(a_po, false, QString());
}

void TStatoOccupazioneCelle_PiuGiorni::AggiornaStatoPO_UnGiornoOPorzione(const TPrenotazione* a_po) {
    if (!a_po) return;
    // Resolved before anything is removed: if the period is not valid, the existing counts stay as
    // they are.
    if (!Internal_Risolvi(FDaIncludeMattina, FAIncludePomeriggio)) return;
    // Goes by id and comes before the state check, so a booking that has stopped occupying is
    // taken out and not counted again.
    TogliPrenotazione(a_po->Id);
    if (!TOccupazioneCella_Regola::StatoCheOccupa(a_po)) return;
    Internal_Conta(a_po, true, QString());
}

// Items are matched by spot id, so order does not matter. The search runs from this list to the
// other; a spot held only by the other shows through the size difference or through a missing
// partner.
bool TStatoOccupazioneCelle_PiuGiorni::Internal_CompareList(const TStatoOccupazioneCelle_PiuGiorni* AOther,
                                                            QString& ASB) const {
    bool ok = true;
    if (FList.size() != AOther->FList.size()) {
        ASB += Linea(Format(u"List.Count %d %d"_s, {int32_t(FList.size()), int32_t(AOther->FList.size())}));
        ok = false;
    }
    for (const auto& item : FList) {
        const TCellaStatoPO_Item* other = nullptr;
        for (const auto& o : AOther->FList)
            if (o->CellaId == item->CellaId) {
                other = o.get();
                break;
            }
        if (!other) {
            ASB += Linea(Format(u"List.Item SpotId A: %s B: NULL."_s, {item->CellaId}));
            ok = false;
        } else if (!item->Compare(other, ASB)) {
            ok = false;
        }
    }
    return ok;
}

// Goes on after a difference so that ASB collects them all. An object of another class, or null,
// gives false with no text.
bool TStatoOccupazioneCelle_PiuGiorni::Compare(const TStatoOccupazioneCelle_Abstract* AOther, QString& ASB) const {
    const auto* other = dynamic_cast<const TStatoOccupazioneCelle_PiuGiorni*>(AOther);
    if (!other) return false;
    bool ok = true;
    const TPeriodoDiOsservazione* a = FPeriodoDiOsservazione.get();
    const TPeriodoDiOsservazione* b = other->FPeriodoDiOsservazione.get();
    // Two missing periods are equal; one missing and one present are not.
    if ((a && b && !a->UgualeA(b)) || (bool(a) != bool(b))) {
        ASB += Linea(u"PeriodoDiOsservazione"_s);
        ASB += Linea(u"  A: "_s + (a ? a->ToDisplayText_ShareSheet() : u"NULL"_s));
        ASB += Linea(u"  B: "_s + (b ? b->ToDisplayText_ShareSheet() : u"NULL"_s));
        ok = false;
    }
    // Gathered apart, so item text reaches ASB only when the lists really differ.
    QString lines;
    if (!Internal_CompareList(other, lines)) {
        ASB += lines;
        ASB += Linea(u"List"_s);
        ASB += Linea(u"  A: "_s + QString::number(FList.size()));
        ASB += Linea(u"  B: "_s + QString::number(other->FList.size()));
        ok = false;
    }
    if (FPeriodiDiOsservazione_Start_DateOf != other->FPeriodiDiOsservazione_Start_DateOf) {
        ASB += Linea(Format(u"PeriodiDiOsservazione_Start_DateOf %s %s"_s,
                            {DateToStr(FPeriodiDiOsservazione_Start_DateOf),
                             DateToStr(other->FPeriodiDiOsservazione_Start_DateOf)}));
        ok = false;
    }
    if (FPeriodiDiOsservazione_End_DateOf != other->FPeriodiDiOsservazione_End_DateOf) {
        ASB += Linea(Format(u"PeriodiDiOsservazione_End_DateOf %s %s"_s,
                            {DateToStr(FPeriodiDiOsservazione_End_DateOf),
                             DateToStr(other->FPeriodiDiOsservazione_End_DateOf)}));
        ok = false;
    }
    if (FPeriodiDiOsservazione_IsOneDay != other->FPeriodiDiOsservazione_IsOneDay) {
        ASB += Linea(Format(u"PeriodiDiOsservazione_IsOneDay %s %s"_s,
                            {BoolText(FPeriodiDiOsservazione_IsOneDay), BoolText(other->FPeriodiDiOsservazione_IsOneDay)}));
        ok = false;
    }
    // Taken as sets on both sides, because one object may keep its pairs in the set and the other
    // only in its counts.
    const QSet<std::pair<QString, QString>> da = Internal_CoppieContate();
    const QSet<std::pair<QString, QString>> db = other->Internal_CoppieContate();
    if (da.size() != db.size()) {
        ASB += Linea(Format(u"Dict.Count %d %d"_s, {int32_t(da.size()), int32_t(db.size())}));
        ok = false;
    }
    // One direction is enough: with equal sizes, an extra pair in the other set means one of these
    // is missing there.
    for (const auto& key : da) {
        if (!db.contains(key)) {
            ASB += Linea(Format(u"Dict Key %s missing"_s, {key.first + key.second}));
            ok = false;
        }
    }
    return ok;
}
