/*
 * Works out which days the beach statistics cover, computes the sums and the spaces, and turns
 * them into the texts and slices of the window. Prepare, AvviaAggiornamentoCompleto and
 * CambiaSpiaggia copy the window's state into a request; Esegui works from that request and
 * touches no field of the controller, so it can run on another thread. Its result has to be handed
 * to Consegna on the main thread, and Vista then formats what was stored. Until a full update
 * comes back through Consegna, the running flag stays set and a requested close waits, unless
 * Chiudi is called directly.
 */
#include "Modelli/Statistiche/StatoSpiaggia_Stat_Controller_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <mutex>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Occupazione/Bookings_Equipments_Spots_SumPerDayList_Unit.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Occupazione/CalcoloRisorseOccupate_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

// ---------------------------------------------------------------------------------------------
// Periods

TStatoSpiaggia_Stat_Periodi TStatoSpiaggia_Stat_Periodi::Risolvi(bool ALetturaValida, TDateTime ALetturaDa,
                                                                  TDateTime ALetturaA,
                                                                  const TPeriodoDiOsservazione* ADisegno,
                                                                  TDateTime AToday) {
    // The reading wins for the statistics period, the drawing for the day, so the day can fall
    // outside the statistics. Reading 100 to 110 with drawing 120 to 125 gives statistics 100 to
    // 110 and day 120.
    TStatoSpiaggia_Stat_Periodi p;
    const TDateTime today = DateOf(AToday);
    const bool lettura = ALetturaValida && DateOf(ALetturaDa) > 0 && DateOf(ALetturaA) > 0;
    TDateTime disegnoDa = 0, disegnoA = 0;
    bool disegno = false;
    if (ADisegno) {
        const TPeriodoDiOsservazione_Risolvi_Result r = ADisegno->Risolvi();
        disegno = r.Valido && DateOf(r.DataOraDa) > 0 && DateOf(r.DataOraA) > 0;
        disegnoDa = DateOf(r.DataOraDa);
        disegnoA = DateOf(r.DataOraA);
    }
    if (lettura) {
        p.DBReadDateStart = DateOf(ALetturaDa);
        p.DBReadDateEnd = DateOf(ALetturaA);
    }
    if (lettura) {
        p.StatDateStart = p.DBReadDateStart;
        p.StatDateEnd = p.DBReadDateEnd;
    } else if (disegno) {
        p.StatDateStart = disegnoDa;
        p.StatDateEnd = disegnoA;
    } else {
        p.StatDateStart = p.StatDateEnd = today;
    }
    // Worked case without a drawing period, today 105: reading 110 to 120 gives 110, reading 90 to
    // 100 gives 100, reading 100 to 110 gives 105.
    if (disegno)
        p.SelectedDate = disegnoDa;
    else if (lettura)
        p.SelectedDate = p.DBReadDateStart > today ? p.DBReadDateStart : p.DBReadDateEnd < today ? p.DBReadDateEnd : today;
    else
        p.SelectedDate = today;
    return p;
}

TStatoSpiaggia_Stat_Periodi TStatoSpiaggia_Stat_Periodi::Risolvi(const TBeachView_ReadResult& ALettura,
                                                                  TDateTime AToday) {
    TDateTime da = 0, a = 0;
    const bool valida = ALettura.GetPeriodoLetturaDb(da, a);
    return Risolvi(valida, da, a, ALettura.PeriodoDisegno(), AToday);
}

// ---------------------------------------------------------------------------------------------
// What the views show

TStatoSpiaggia_Stat_SettoreRiga TStatoSpiaggia_Stat_Vista::SettoreRiga(const TStat_SettoriOccupati_Item& AItem) {
    TStatoSpiaggia_Stat_SettoreRiga r;
    r.SettoreId = AItem.SettoreId();
    r.Titolo = AItem.SettoreNome();
    // Occupied comes first and the second number is the free count, not the total: 12 occupied and
    // 30 free read "12/30".
    r.Valore = Format(u"%d/%d"_s, {AItem.TotaleOccupati(), AItem.TotaleLiberi()});
    r.Fette.append({AItem.TotaleLiberi(), Format(u"Liberi %d"_s, {AItem.TotaleLiberi()}), kColoreSettoreLiberi});
    r.Fette.append({AItem.TotaleOccupati(), Format(u"Occupati %d"_s, {AItem.TotaleOccupati()}), AItem.SettoreColore()});
    return r;
}

// ---------------------------------------------------------------------------------------------
// Controller

TStatoSpiaggia_Stat_Controller::TStatoSpiaggia_Stat_Controller() = default;
TStatoSpiaggia_Stat_Controller::~TStatoSpiaggia_Stat_Controller() = default;

// Raises the generation for either kind of work, so asking for a new update makes the result of
// the one before it outdated in Consegna.
TStatoSpiaggia_Stat_Richiesta TStatoSpiaggia_Stat_Controller::NuovaRichiesta(TStatoSpiaggia_Stat_Lavoro ALavoro) {
    TStatoSpiaggia_Stat_Richiesta r;
    r.Generazione = ++FGenerazione;
    r.Lavoro = ALavoro;
    r.BeachId = FBeachId;
    r.SelectedDate = FSelectedDate;
    r.Oggi = TClock::Today();
    // Passed on as a plain pointer: the request does not own the shared state, which has to
    // outlive the worker's run.
    r.SharedState = SharedState ? SharedState : TBeachView_SharedState::Instance();
    // Shared ownership keeps these sums alive for the worker even when Chiudi or a newer result
    // lets go of the controller's pointer.
    r.Stat = FDati_Risorse;
    // Copied with the request and called inside Esegui, so it runs on the worker's thread and must
    // not rely on the main one.
    r.MessaggioDellaLettura = MessaggioDellaLettura;
    return r;
}

TStatoSpiaggia_Stat_Richiesta TStatoSpiaggia_Stat_Controller::Prepare(const QString& ABeachId) {
    CheckMainThread();
    FNeedClose = false;
    FDBReadDateStart = FDBReadDateEnd = FStatDateStart = FStatDateEnd = 0;
    FBeachId = ABeachId;
    // Without a given beach the topology's own choice is asked first, then the beach list. When
    // neither has one the id stays empty, and Vista then lists the sectors without a beach filter.
    if (FBeachId.isEmpty()) {
        const TTopologia* t = TCalvexa::Instance().GetTopologia();
        const TSpiaggia* s = t ? t->GetSpiaggiaDaSelezionareAllAvvio() : nullptr;
        if (!s && t && t->Spiagge()) s = t->Spiagge()->DeterminaSpiaggiaDaSelezionareAllAvvio();
        if (s) FBeachId = s->Id;
    }
    FSelectedDate = TClock::Today();
    return AvviaAggiornamentoCompleto();
}

TStatoSpiaggia_Stat_Richiesta TStatoSpiaggia_Stat_Controller::AvviaAggiornamentoCompleto() {
    // Consegna clears this flag for the newest full result, Chiudi at once; in between
    // RichiediChiusura only notes the close.
    FUpdateThreadRunning = true;
    TStatoSpiaggia_Stat_Richiesta r = NuovaRichiesta(TStatoSpiaggia_Stat_Lavoro::Completo);
    FGenerazioneCompleta = r.Generazione;
    return r;
}

bool TStatoSpiaggia_Stat_Controller::CambiaSpiaggia(const QString& ABeachId, TStatoSpiaggia_Stat_Richiesta& ARichiesta) {
    if (ABeachId == FBeachId) return false;
    FBeachId = ABeachId;
    const TBookings_Equipments_Spots_SumPerDayList* s = FDati_Risorse.get();
    // Tested against the period of the sums really held, not FStatDateStart and FStatDateEnd,
    // which Prepare sets to 0 while the sums stay. Both ends count: with sums for 100 to 110, day
    // 110 passes and 111 does not.
    const bool giornoNelPeriodo = s && s->StatDateStart() > 0 && s->StatDateEnd() > 0 &&
                                  FSelectedDate >= s->StatDateStart() && FSelectedDate <= s->StatDateEnd();
    // A spaces-only request during a full update would raise the generation: the full result would
    // be dropped as outdated and never clear the running flag. Starting another full update avoids
    // this and computes for the new beach.
    if (giornoNelPeriodo && !FUpdateThreadRunning)
        ARichiesta = NuovaRichiesta(TStatoSpiaggia_Stat_Lavoro::SoloSpazi);
    else
        ARichiesta = AvviaAggiornamentoCompleto();
    return true;
}

QString TStatoSpiaggia_Stat_Controller::MessaggioLetturaMancante(const TBeachView_ReadResult* ALettura,
                                                                 const QString& AErroreLettura) {
    QString m = u"Dati non disponibili.\n\nMessaggio di errore per il supporto tecnico:\n"_s;
    if (!ALettura) return m + u"Dati assenti."_s;
    m += u"Lettura non riuscita."_s;
    if (!AErroreLettura.isEmpty()) m += u"\n"_s + AErroreLettura;
    return m;
}

std::unique_ptr<TCalcoloRisorseOccupate_StatSpazi_Risultato> TStatoSpiaggia_Stat_Controller::CalcolaSpazi(
    const TBookings_Equipments_Spots_SumPerDayList* AStat, const TTopologia* ATopology, const QString& ABeachId,
    TDateTime ADay, QString& AErrorText) {
    // Emptied first, so that null with an empty text means there is nothing to count, while a text
    // is taken as a failure. Esegui relies on this and tests the text, not the pointer.
    AErrorText.clear();
    if (!AStat || !AStat->EquipmentSum_ForDay_List()) return nullptr;
    const TEquipmentSum_ForDay* day = AStat->EquipmentSum_ForDay_List()->GetDaySum(ADay);
    if (!day) return nullptr;
    return TCalcoloRisorseOccupate_StatSpazi::CalcolaStatSpazi(ATopology, ABeachId, &day->Dict_SpotId_UseCount(),
                                                               AErrorText);
}

namespace StatoSpiaggia_Stat_Controller_Unit_detail {
void Aggiungi(QString& AMessaggio, const QString& AParte) {
    if (!AMessaggio.isEmpty()) AMessaggio += u"\n"_s;
    AMessaggio += AParte;
}
}  // namespace StatoSpiaggia_Stat_Controller_Unit_detail
using StatoSpiaggia_Stat_Controller_Unit_detail::Aggiungi;

std::unique_ptr<TStatoSpiaggia_Stat_Risultato> TStatoSpiaggia_Stat_Controller::Esegui(
    const TStatoSpiaggia_Stat_Richiesta& ARichiesta) {
    auto out = std::make_unique<TStatoSpiaggia_Stat_Risultato>();
    // Copied before the try, so a failed run still carries the generation and kind by which
    // Consegna accepts it and clears the running flag.
    out->Generazione = ARichiesta.Generazione;
    out->Lavoro = ARichiesta.Lavoro;
    try {
        // One snapshot of the project held for the whole run: the spaces and what the sums ask on
        // the way read the same project, which no reload can free under them.
        TCalvexa_TieniDati tieni;
        const std::shared_ptr<const TCalvexa_Dati> dati = TCalvexa_TieniDati::Dati();
        const TTopologia* topologia = dati ? dati->Topologia.get() : nullptr;

        if (ARichiesta.Lavoro == TStatoSpiaggia_Stat_Lavoro::SoloSpazi) {
            QString errore;
            out->Stat = ARichiesta.Stat;
            out->Spazi = CalcolaSpazi(ARichiesta.Stat.get(), topologia, ARichiesta.BeachId, ARichiesta.SelectedDate, errore);
            out->Periodi.SelectedDate = ARichiesta.SelectedDate;
            if (!errore.isEmpty()) Aggiungi(out->Messaggio, u"Calcolo spazi: "_s + errore);
            out->Successo = errore.isEmpty();
            // Replaces even after an error, since the spaces on show were counted for the beach
            // chosen before.
            out->Sostituisci = true;
            return out;
        }

        TBeachView_SharedState* stato = ARichiesta.SharedState ? ARichiesta.SharedState : TBeachView_SharedState::Instance();
        TBeachView_SharedState_Uso uso(stato, u"Main ViewStat"_s);
        TBeachView_ReadResult* lettura = uso.Result();
        if (!lettura || !lettura->FLetturaOK) {
            const QString errore = lettura && ARichiesta.MessaggioDellaLettura ? ARichiesta.MessaggioDellaLettura(*lettura) : QString();
            out->Messaggio = MessaggioLetturaMancante(lettura, errore);
            out->Successo = false;
            return out;
        }
        out->Periodi = TStatoSpiaggia_Stat_Periodi::Risolvi(*lettura, ARichiesta.Oggi);
        QString errore;
        {
            // The bookings are not replaced while the sums read them.
            std::lock_guard<std::recursive_mutex> lock(lettura->BookingsLock());
            // The inner block ends the lock right after the sums: the spaces below are counted
            // from out->Stat and no longer need the bookings.
            TBookings_Equipments_Spots_SumPerDayList_Factory f;
            out->Stat = f.Calcola(false, lettura->Bookings(), errore, out->Periodi.DBReadDateStart,
                                  out->Periodi.DBReadDateEnd, out->Periodi.StatDateStart, out->Periodi.StatDateEnd);
        }
        if (!errore.isEmpty()) Aggiungi(out->Messaggio, u"Calcolo allestimenti: "_s + errore);
        if (out->Stat) {
            QString erroreSpazi;
            out->Spazi = CalcolaSpazi(out->Stat.get(), topologia, ARichiesta.BeachId, out->Periodi.SelectedDate, erroreSpazi);
            if (!erroreSpazi.isEmpty()) Aggiungi(out->Messaggio, u"Calcolo spazi: "_s + erroreSpazi);
        }
        // Either error makes the update fail, yet the objects still replace the window's, null
        // ones included. If the sums give an error and no object, the window is emptied and shows
        // the message; a failed reading instead leaves the old data in view.
        out->Successo = out->Messaggio.isEmpty();
        out->Sostituisci = true;
    } catch (const std::exception& e) {
        // Leaving the try block has already released the bookings lock, the use of the reading and
        // the project snapshot. Half-built objects are dropped here and the window keeps what it
        // had.
        out->Stat.reset();
        out->Spazi.reset();
        out->Sostituisci = false;
        out->Successo = false;
        out->Messaggio = ExceptionMessageText(e);
        if (out->Messaggio.isEmpty()) out->Messaggio = u"Errore di calcolo."_s;
    }
    return out;
}

TStatoSpiaggia_Stat_Controller::TEsito TStatoSpiaggia_Stat_Controller::Consegna(
    std::unique_ptr<TStatoSpiaggia_Stat_Risultato> ARisultato) {
    CheckMainThread();
    if (!ARisultato) return TEsito::Scartato;
    // A full update that is not the newest leaves the overlay to the newer one.
    if (ARisultato->Generazione != FGenerazione) return TEsito::Scartato;
    if (ARisultato->Lavoro == TStatoSpiaggia_Stat_Lavoro::Completo) {
        FUpdateThreadRunning = false;
        // A close noted during the update wins over the result, which is released unread. The
        // spaces-only branch needs no such test: with no full update running RichiediChiusura
        // closes at once, and the raised generation drops that result above.
        if (FNeedClose) {
            Chiudi();
            return TEsito::Chiudi;
        }
        if (ARisultato->Sostituisci) {
            FDBReadDateStart = ARisultato->Periodi.DBReadDateStart;
            FDBReadDateEnd = ARisultato->Periodi.DBReadDateEnd;
            FStatDateStart = ARisultato->Periodi.StatDateStart;
            FStatDateEnd = ARisultato->Periodi.StatDateEnd;
            FSelectedDate = ARisultato->Periodi.SelectedDate;
            FDati_Risorse = std::move(ARisultato->Stat);
            FDati_Spazi = std::move(ARisultato->Spazi);
        }
    } else if (ARisultato->Sostituisci) {
        FDati_Spazi = std::move(ARisultato->Spazi);
    }
    FUltimoSuccesso = ARisultato->Successo;
    FUltimoMessaggio = ARisultato->Messaggio;
    return TEsito::Aggiorna;
}

bool TStatoSpiaggia_Stat_Controller::RichiediChiusura() {
    // Stays set until the next Prepare. On false the host keeps the window open until Consegna
    // answers Chiudi.
    FNeedClose = true;
    if (FUpdateThreadRunning) return false;
    Chiudi();
    return true;
}

void TStatoSpiaggia_Stat_Controller::Chiudi() {
    // Whatever still runs comes back to an older generation and is released on arrival.
    ++FGenerazione;
    // Needed here because Consegna drops the outdated result before it reaches the line that
    // clears the flag.
    FUpdateThreadRunning = false;
    FDati_Spazi.reset();
    FDati_Risorse.reset();
}

TStatoSpiaggia_Stat_Vista TStatoSpiaggia_Stat_Controller::Vista() const {
    TStatoSpiaggia_Stat_Vista v;
    v.Titolo = u"Stato spiaggia"_s;
    if (const TCalcoloRisorseOccupate_StatSpazi_Risultato* s = FDati_Spazi.get()) {
        v.SpaziTitolo = !s->SpiaggiaNome.trimmed().isEmpty() ? s->SpiaggiaNome
                        : !s->SpiaggiaCodice.trimmed().isEmpty() ? s->SpiaggiaCodice
                                                                 : TTraduci::Id(699);
        v.SpaziLiberi = QString::number(s->CelleLibere);
        v.SpaziOccupati = QString::number(s->CelleOccupate);
        v.SpaziFette.append({s->CelleLibere, Format(TTraduci::Id(700), {s->CelleLibere}), TStatoSpiaggia_Stat_Vista::kColoreLiberi});
        v.SpaziFette.append(
            {s->CelleOccupate, Format(TTraduci::Id(701), {s->CelleOccupate}), TStatoSpiaggia_Stat_Vista::kColoreOccupati});
    }
    if (const TBookings_Equipments_Spots_SumPerDayList* st = FDati_Risorse.get()) {
        // The sectors of the day on show, so that they add up to the spaces totals.
        if (const TStat_SettoriOccupati* settori = st->SpaziPerSettore_ForDay(FSelectedDate))
            for (const TStat_SettoriOccupati_Item* it : settori->GetArray()) {
                if (!it) continue;
                // The sums are computed without a beach and filtered here, which is why a beach
                // change can reuse them and count only the spaces again.
                if (!FBeachId.isEmpty() && it->BeachId() != FBeachId) continue;
                v.Settori.append(TStatoSpiaggia_Stat_Vista::SettoreRiga(*it));
            }
        const TBookingsSum_ForDay_List* somme = st->BookingsSum_ForDay_List();
        // The payments take no beach filter: they are the totals the sums hold for the day. A day
        // without an entry leaves the texts empty.
        if (const TDate_BookingsSum* d = somme ? somme->GetInfoForDate(FSelectedDate) : nullptr) {
            v.PagamentiPagato = QString::number(d->TotalePO_Pagato());
            v.PagamentiNonPagato = QString::number(d->TotalePO_NonPagato());
            v.PagamentiFette.append(
                {d->TotalePO_Pagato(), Format(TTraduci::Id(727), {d->TotalePO_Pagato()}), TStatoSpiaggia_Stat_Vista::kColoreLiberi});
            v.PagamentiFette.append({d->TotalePO_NonPagato(), Format(TTraduci::Id(728), {d->TotalePO_NonPagato()}),
                                     TStatoSpiaggia_Stat_Vista::kColoreOccupati});
        }
    }
    // Added to whatever is held, so after a failed reading the former data appear together with
    // the message.
    if (!FUltimoSuccesso) v.MessaggioErrore = u"Si è verificato un errore.\n\n"_s + FUltimoMessaggio;
    return v;
}
