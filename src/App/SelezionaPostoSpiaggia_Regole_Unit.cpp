/*
 * Works out what the spot picker shows: its start date, its texts, and how many days each spot
 * stays free. CalcolaGiorniLiberi does this for a whole beach and LeggiStatoPosto for one spot.
 * Both take the reading's state under its lock, then recount the spots touched by a booking that
 * is being moved or built, using the same helpers so that map and panel agree. Bookings in the
 * reading are not edited: a move works on a clone, and candidate lists are copied before they
 * change.
 */
#include "App/SelezionaPostoSpiaggia_Regole_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Scheda/SelectedSpot_Stay_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include <QSet>
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace {

// The spots a booking still holds.
QSet<QString> SelezionaPosto_Regole_Celle(const TPrenotazione* a_po) {
    // A set, so a spot booked in two positions of the same booking appears once. No booking, or
    // one without positions, gives an empty set.
    QSet<QString> out;
    if (!a_po || !a_po->PosizioniSullaSpiaggia()) return out;
    for (const TPosizioneSullaSpiaggia* pss : a_po->PosizioniSullaSpiaggia()->ToArray())
        if (pss && !pss->IsDeleted() && !pss->CellaId.isEmpty()) out.insert(pss->CellaId);
    return out;
}

// What a spot's state says into the two dictionaries: its free days in a row, and its busy
// days in a row when none is free.
void SelezionaPosto_Regole_Metti(const QString& a_cella, const TStatoPO_UnaCella_PiuGiorni& a_stato, TDateTime a_start,
                                 TDateTime a_end, QHash<QString, int32_t>& a_liberi, QHash<QString, int32_t>& a_occupati) {
    const int32_t free = a_stato.GetNumeroDiGGLiberi_Consecutivi(a_start, a_end);
    a_liberi.insert(a_cella, free);
    // The old busy figure goes first, since a recount may find free a spot that was busy.
    // Afterwards a spot has a busy figure only if its free figure is 0: free 5 leaves no busy
    // entry, free 0 with busy 3 stores 0 and 3.
    a_occupati.remove(a_cella);
    if (free == 0) {
        const int32_t busy = a_stato.GetNumeroDiGGOccupati_Consecutivi(a_start, a_end);
        if (busy > 0) a_occupati.insert(a_cella, busy);
    }
}

// The booking a_po as the picker of a move sees it: the booked spot a_pssNum (the one that
// moves) taken out, its other booked spots held on their days. Null without that spot.
std::unique_ptr<TPrenotazione> SelezionaPosto_Regole_SenzaIlPosto(const TPrenotazione* a_po, int32_t a_pssNum) {
    // A number of 0 or less means that nothing is being moved; callers read the null as a sign to
    // go on without a view.
    if (!a_po || a_pssNum <= 0 || !a_po->PosizioniSullaSpiaggia()) return nullptr;
    // Cloned because the booking belongs to the reading, which others may be using.
    std::unique_ptr<TPrenotazione> vista = a_po->DeepClone();
    TPosizioneSullaSpiaggia* pss = vista->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_pssNum);
    if (!pss) return nullptr;
    // Marked as deleted and left in the clone's list, so the other positions stay where they are.
    pss->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata;
    return vista;
}

// The candidates of a_cella with a_vista in the place of the reading's a_originale.
std::vector<TPrenotazione*> SelezionaPosto_Regole_ConLaVista(const QHash<QString, std::vector<TPrenotazione*>>& a_cand,
                                                             const QString& a_cella, const TPrenotazione* a_originale,
                                                             const TPrenotazione* a_vista) {
    // This is a copy, so a_cand keeps the original pointers. A spot without candidates starts from
    // an empty list.
    std::vector<TPrenotazione*> v = a_cand.value(a_cella);
    bool messa = false;
    for (TPrenotazione*& po : v)
        if (po == a_originale) {
            // Swapped in place, so the booking is not counted twice: A, P, B becomes A, view, B.
            // The cast is needed because the list holds non-const pointers.
            po = const_cast<TPrenotazione*>(a_vista);
            messa = true;
        }
    // If the original was not a candidate for this spot, the view is appended: A, B becomes A, B,
    // view.
    if (!messa) v.push_back(const_cast<TPrenotazione*>(a_vista));
    return v;
}

// The free and busy days of the spots of a_aggiunta on the beach shown, with it counted beside
// the reading's bookings (a_ignora left out whole).
void SelezionaPosto_Regole_Aggiunta(const TLetturaStatoSpiaggiaNelPeriodo_Risultato& a_lettura, const TPrenotazione* a_aggiunta,
                                    TDateTime a_start, TDateTime a_end, const QString& a_ignora,
                                    QHash<QString, int32_t>& a_liberi, QHash<QString, int32_t>& a_occupati) {
    // Only spots that already have a free figure are recounted. Inserting others would put spots
    // of another beach into the dictionaries.
    QSet<QString> celle;
    for (const QString& c : SelezionaPosto_Regole_Celle(a_aggiunta))
        if (a_liberi.contains(c)) celle.insert(c);
    if (celle.isEmpty()) return;
    const TPeriodoDiOsservazione_PiuGiorni span(a_start, true, a_end, true);
    auto cand = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(a_lettura.POList(), &celle);
    for (const QString& c : celle) {
        std::vector<TPrenotazione*> v = cand.value(c);
        v.push_back(const_cast<TPrenotazione*>(a_aggiunta));
        // The booking a_ignora is passed twice: once for its no-show days and once to leave it out
        // whole. The recount of a move leaves the second one empty.
        auto stato = TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(&span, c, v, nullptr, a_ignora, a_ignora);
        if (stato) SelezionaPosto_Regole_Metti(c, *stato, a_start, a_end, a_liberi, a_occupati);
    }
}

}  // namespace

TDateTime TSelezionaPosto_Regole::DataIniziale(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum a_funzione,
                                               TDateTime a_dataDa, TDateTime a_dataIniziale, TDateTime a_minDate,
                                               TDateTime a_oggi) {
    // The wanted date comes first and the minimum date stands in when it is 0. For a move, the
    // start of the moved stay overrides both.
    TDateTime d = DateOf(a_dataIniziale) != 0 ? DateOf(a_dataIniziale) : DateOf(a_minDate);
    if (a_funzione == TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SpostaPosto && a_dataDa > 0)
        d = DateOf(a_dataDa);
    const TDateTime oggi = DateOf(a_oggi);
    // Today is the floor for all cases. In day numbers, with no wanted date, minimum 100 and today
    // 105, the result is 105; a move starting on 110 keeps 110, and one that started on 90 shows
    // from 105.
    if (d == 0 || d < oggi) d = oggi;
    return d;
}

QString TSelezionaPosto_Regole::Titolo(TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum a_funzione,
                                       const TSelezionaPosto_MoveSource& a_source) {
    if (a_funzione != TView_SelezionaUnPostoNellaSpiaggia_Funzione_Enum::supnsf_SpostaPosto)
        return u"Seleziona il posto da aggiungere"_s;
    QString t = u"Sposta"_s;
    // Without a spot label the dates are left out as well, so a source that MoveSource could not
    // fill gives the bare verb.
    if (a_source.DisplayText.isEmpty()) return t;
    t += u" da "_s + a_source.DisplayText + u"  ("_s + DateToStr(a_source.DateStart) + u" - "_s +
         DateToStr(a_source.DateEnd) + u", "_s;
    t += a_source.Days == 1 ? u"1 giorno"_s : Format(u"%d giorni"_s, {a_source.Days});
    return t + u")"_s;
}

QString TSelezionaPosto_Regole::SpotLabel(const TCellaNelSettore* a_cella) {
    if (!a_cella) return QString();
    QString t = TIconeAreaHelper::Insieme_to_TipoDisplayText(a_cella->TipoCella);
    QString numero;
    // The code wins, then Numero, then NumeroNelSettore. NumeroDelPosto, used for the QR code
    // list, prefers the number within the sector, so the two can show different numbers for one
    // cell.
    if (!a_cella->Codice.isEmpty()) numero = a_cella->Codice;
    else if (a_cella->Numero > 0) numero = QString::number(a_cella->Numero);
    else if (a_cella->NumeroNelSettore > 0) numero = QString::number(a_cella->NumeroNelSettore);
    t += u" "_s + numero;
    if (a_cella->FilaPerListino > 0) {
        // The space after the type is already there, so another is added only behind a number:
        // type X in row 2 gives "X @2", and with number 12 it gives "X 12 @2".
        if (!numero.isEmpty()) t += u" "_s;
        t += u"@"_s + QString::number(a_cella->FilaPerListino);
    }
    return t;
}

bool TSelezionaPosto_Regole::MoveSource(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_lettura,
                                        const TTopologia* a_topologia, const QString& a_bookingId, int32_t a_pssNum,
                                        TSelezionaPosto_MoveSource& a_source) {
    // Reset before the first check, so a false result leaves an empty source and not the data of
    // an earlier call.
    a_source = TSelezionaPosto_MoveSource();
    if (!a_lettura || a_bookingId.isEmpty() || a_pssNum <= 0 || !a_lettura->POList()) return false;
    // Held until the return, because po and pss point into the reading. What goes into a_source is
    // copied out.
    TLetturaStatoSpiaggia_Lock lock(a_lettura);
    const TPrenotazione* po = a_lettura->POList()->Find(a_bookingId);
    if (!po || !po->PosizioniSullaSpiaggia()) return false;
    const TPosizioneSullaSpiaggia* pss = po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_pssNum);
    if (!pss) return false;
    // The label is optional: without a topology it stays empty and the dates are still delivered.
    if (a_topologia && !pss->CellaId.isEmpty()) a_source.DisplayText = SpotLabel(a_topologia->TrovaCella_SoloCella(pss->CellaId));
    // A position without dates of its own takes those of the booking, separately for start and
    // end.
    a_source.DateStart = DateOf(pss->DataDa != 0 ? pss->DataDa : po->DataOraDa());
    a_source.DateEnd = DateOf(pss->DataA != 0 ? pss->DataA : po->DataOraA());
    // First and last day both count: from day 100 to day 102 is 3 days, and a stay within one day
    // is 1.
    a_source.Days = DateTimeCore::DaysBetween(a_source.DateStart, a_source.DateEnd) + 1;
    return true;
}

TDateTime TSelezionaPosto_Regole::DataDaMostrare(TDateTime a_startDate, TDateTime a_minDate, TDateTime a_oggi) {
    if (a_startDate != 0) return a_startDate;
    // The minimum date is used only if it is not in the past; a minimum equal to today still
    // counts.
    if (a_minDate != 0 && DateOf(a_minDate) >= DateOf(a_oggi)) return a_minDate;
    return DateOf(a_oggi);
}

QString TSelezionaPosto_Regole::TestoPulsanteData(TDateTime a_data, uint32_t& a_colore) {
    // Both branches set a_colore, so the caller need not give it a value beforehand.
    if (a_data != 0) {
        a_colore = 0xFF1E90FF;
        return Format(u"Data %s"_s, {DateToStr(a_data)}) + u"\nTocca per modificare"_s;
    }
    a_colore = 0xFFFF4500;
    return u"Seleziona la data iniziale."_s;
}

QString TSelezionaPosto_Regole::TestoInfo(TDateTime a_startDate) {
    return Format(u"Su ciascun posto nella spiaggia viene stampato il numero di giorni liberi consecutivi a partire "
                  u"dal giorno %s (incluso)."_s,
                  {DateToStr(a_startDate)}) +
           u"\nSe il posto è occupato, viene anche stampato tra quanti giorni diventa libero."_s;
}

QString TSelezionaPosto_Regole::TitoloCalendario(TDateTime a_minDate) {
    QString t = u"Seleziona la data iniziale della prenotazione."_s;
    if (a_minDate > 0) t += u"\n"_s + Format(u"Data minima %s"_s, {DateToStr(a_minDate)});
    return t;
}

TDateTime TSelezionaPosto_Regole::DataDalCalendario(TDateTime a_data, TDateTime a_minDate) {
    const TDateTime d = DateOf(a_data);
    // No date chosen stays 0 and is not raised to the minimum, so the caller can tell it from a
    // real choice.
    if (d == 0) return 0;
    // An earlier choice is raised to the minimum: with minimum 100, day 98 becomes 100 and day 103
    // stays. A minimum of 0 sets no limit.
    return a_minDate > 0 && d < DateOf(a_minDate) ? DateOf(a_minDate) : d;
}

// Works in three layers on the same two dictionaries: figures from the reading for the whole
// beach, a recount of the spots of the booking named by a_noShow_ignorePOId, then a recount of the
// spots of a_aggiunta. Each layer overwrites the one before, so their order decides the result.
// Failures come back as ErrorText with OK false.
TSelezionaPosto_GiorniLiberi TSelezionaPosto_Regole::CalcolaGiorniLiberi(
    const std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>& a_lettura, const QString& a_spiaggiaId,
    TDateTime a_dataInizio, const QString& a_noShow_ignorePOId, const TPrenotazione* a_aggiunta, int32_t a_movePssNum) {
    TSelezionaPosto_GiorniLiberi r;
    try {
        if (!a_lettura) {
            r.ErrorText = u"Giorni liberi: nessuna lettura della spiaggia."_s;
            return r;
        }
        // Declared inside the try block, so the lock is released before the catch part runs and
        // also on the early returns.
        TLetturaStatoSpiaggia_Lock lock(a_lettura.get());
        if (a_lettura->PeriodiDiOsservazione_GetMinDate() == 0) {
            r.ErrorText = u"Giorni liberi: la lettura della spiaggia non ha un periodo di osservazione."_s;
            return r;
        }
        auto occupati = std::make_shared<QHash<QString, int32_t>>();
        // Up to the last day read, as the tapped spot's panel counts: the days on show may be
        // fewer than those read.
        std::unique_ptr<QHash<QString, int32_t>> liberi = a_lettura->GeneraDictNumeroDiGGLiberiConsecutiviPerCiascunaCella(
            a_spiaggiaId, DateOf(a_dataInizio), a_lettura->PeriodiDiOsservazione_GetMaxDate(), a_noShow_ignorePOId,
            *occupati, r.DateEnd);
        // The reading leaves out only the no-show days of that booking: its own spots are
        // counted again, without the spot that moves (a_movePssNum), else without the booking.
        const TPrenotazione* po =
            !a_noShow_ignorePOId.isEmpty() && a_lettura->POList() ? a_lettura->POList()->Find(a_noShow_ignorePOId) : nullptr;
        // DateEnd was filled by the call above and closes the span of the recounts; while it is 0
        // there is nothing to count again.
        if (po && po->PosizioniSullaSpiaggia() && r.DateEnd > 0) {
            const TDateTime start = DateOf(a_dataInizio);
            TPeriodoDiOsservazione_PiuGiorni span(start, true, r.DateEnd, true);
            // Null when no spot is being moved, and this decides between the two ways of counting
            // below.
            const std::unique_ptr<TPrenotazione> vista = SelezionaPosto_Regole_SenzaIlPosto(po, a_movePssNum);
            QSet<QString> celle;
            // Positions are taken here whatever their state. The test on liberi keeps the set to
            // spots of the beach shown.
            for (const TPosizioneSullaSpiaggia* pss : po->PosizioniSullaSpiaggia()->ToArray())
                if (pss && liberi->contains(pss->CellaId)) celle.insert(pss->CellaId);
            // Grouped once for all the spots; without a view the map stays empty and is not used.
            const auto cand = vista ? TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(a_lettura->POList(), &celle)
                                    : QHash<QString, std::vector<TPrenotazione*>>();
            for (const QString& c : celle) {
                // With a view the last argument is empty, so the booking's other spots go on
                // holding their days. Without one the booking's id goes there and its days count
                // as free.
                auto stato = vista ? TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(
                                         &span, c, SelezionaPosto_Regole_ConLaVista(cand, c, po, vista.get()), nullptr,
                                         a_noShow_ignorePOId, QString())
                                   : TStatoPO_UnaCella_PiuGiorni::CreaStato(&span, c, a_lettura->POList(), nullptr,
                                                                            a_noShow_ignorePOId, a_noShow_ignorePOId);
                // If no state could be built, the figures from the reading stand.
                if (stato) SelezionaPosto_Regole_Metti(c, *stato, start, r.DateEnd, *liberi, *occupati);
            }
        }
        // Comes after the booking's recount because it must win on shared spots: there the stored
        // booking is left out whole and the one being built counts in its place.
        if (a_aggiunta && r.DateEnd > 0) SelezionaPosto_Regole_Aggiunta(*a_lettura, a_aggiunta, DateOf(a_dataInizio),
                                                                         r.DateEnd, a_noShow_ignorePOId, *liberi, *occupati);
        // Handed over as read-only once both recounts are done; liberi is empty after the move, so
        // no step that fills it may follow.
        r.GGLiberi = std::shared_ptr<const QHash<QString, int32_t>>(std::move(liberi));
        r.GGOccupati = std::move(occupati);
        r.OK = true;
    } catch (const std::exception& e) {
        // Starts again from an empty result, so an error does not travel with a DateEnd already
        // filled.
        r = TSelezionaPosto_GiorniLiberi();
        r.ErrorText = u"Giorni liberi: "_s + ExceptionMessageText(e);
    }
    return r;
}

// Gives the state of one spot with the same replacements as CalcolaGiorniLiberi, in the same
// order. The reading's own state is the base, and each recount replaces it only if it succeeds.
// Null means a missing argument, an unknown spot or no state in the reading.
std::shared_ptr<const ISelectedSpotParams> TSelezionaPosto_Regole::LeggiStatoPosto(
    const std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>& a_lettura,
    const std::shared_ptr<const TTopologia>& a_topologia, const QString& a_spotId, const QString& a_noShow_ignorePOId,
    const QString& a_bookingId_Temporary, const TPrenotazione* a_aggiunta, int32_t a_movePssNum) {
    if (!a_lettura || !a_topologia || a_spotId.isEmpty()) return nullptr;
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    if (!a_topologia->TrovaCella(a_spotId, spiaggia, settore, cella) || !cella) return nullptr;
    TLetturaStatoSpiaggia_Lock lock(a_lettura.get());
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> stato =
        a_lettura->OttieniInformazioniSuCella(a_spotId, spiaggia, a_noShow_ignorePOId);
    if (!stato) return nullptr;
    // Looked up only for a move; in other cases po stays null and the next block is skipped.
    const TPrenotazione* po = a_movePssNum > 0 && !a_noShow_ignorePOId.isEmpty() && a_lettura->POList()
                                  ? a_lettura->POList()->Find(a_noShow_ignorePOId)
                                  : nullptr;
    // If the booking does not hold this spot, the move changes nothing here and the base state
    // stands.
    if (po && stato->Periodo() && SelezionaPosto_Regole_Celle(po).contains(a_spotId)) {
        // A move: the booking holds this spot on the days of its other booked spots.
        if (const std::unique_ptr<TPrenotazione> vista = SelezionaPosto_Regole_SenzaIlPosto(po, a_movePssNum)) {
            QSet<QString> una{a_spotId};
            auto cand = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(a_lettura->POList(), &una);
            auto rifatto = TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(
                stato->Periodo(), a_spotId, SelezionaPosto_Regole_ConLaVista(cand, a_spotId, po, vista.get()), spiaggia,
                a_noShow_ignorePOId, QString());
            if (rifatto) stato = std::move(rifatto);
        }
    }
    if (a_aggiunta && stato->Periodo()) {
        // The private view: the booking left out whole, the booking being built counted.
        QSet<QString> una{a_spotId};
        auto cand = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(a_lettura->POList(), &una);
        std::vector<TPrenotazione*> v = cand.value(a_spotId);
        // The booking being built counts only if it holds this spot. The state is rebuilt either
        // way, because the stored booking has to be left out on every spot.
        if (SelezionaPosto_Regole_Celle(a_aggiunta).contains(a_spotId)) v.push_back(const_cast<TPrenotazione*>(a_aggiunta));
        // Starts again from the reading's candidates, not from the view of the move, so with both
        // given this result replaces the earlier one.
        auto rifatto = TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(stato->Periodo(), a_spotId, v, spiaggia,
                                                                          a_noShow_ignorePOId, a_noShow_ignorePOId);
        if (rifatto) stato = std::move(rifatto);
    }
    // The cell is cloned and the state moved in, so the parameters have their own copies after the
    // lock is released.
    return std::make_shared<TSelectedSpotParams>(a_spotId, cella->DeepClone(), std::move(stato), a_bookingId_Temporary,
                                                 a_lettura->PeriodiDiOsservazione_GetMinDate(),
                                                 a_lettura->PeriodiDiOsservazione_GetMaxDate());
}

TLetturaStatoSpiaggia_Lock::TLetturaStatoSpiaggia_Lock(const TLetturaStatoSpiaggiaNelPeriodo_Risultato* a_lettura)
    : FLettura(a_lettura) {
    // A null reading is allowed and makes the guard do nothing. The pointer is borrowed, so the
    // reading must outlive the guard.
    if (FLettura) FLettura->Lock();
}

TLetturaStatoSpiaggia_Lock::~TLetturaStatoSpiaggia_Lock() {
    // Pairs with the constructor on every way out of the scope, exceptions included, so the
    // functions above need no unlock of their own.
    if (FLettura) FLettura->UnLock();
}
