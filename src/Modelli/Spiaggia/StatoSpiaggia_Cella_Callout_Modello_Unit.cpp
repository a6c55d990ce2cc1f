/*
 * Works out what the callout of a beach spot shows and which booking request its buttons send, as
 * plain values ready to draw. Contenuto_Aggiorna fills the day section: it reads the occupation
 * state, picks one of three faces and prepares the actions. Richiesta later builds a request for a
 * pressed button from those stored values, so it has to follow a fill. The second column, quick
 * button, title, placement and cell heading are computed independently of the section and keep no
 * state between calls. Booking copies for the badge come from the RAM cache, or from the shared
 * state when the cache reports an error.
 */
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace StatoSpiaggia_Cella_Callout_Modello_Unit_detail {

using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;
using C = TCellaCalloutAzioneEnum;

// Compares whole days, so the time of day in a_d does not matter.
bool Oggi(TDateTime a_d) { return DateOf(a_d) == TClock::Today(); }

}  // namespace StatoSpiaggia_Cella_Callout_Modello_Unit_detail


void TCallout_Richiesta::Invia(bool a_usaTimer) const {
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione::InviaDaUI(a_usaTimer, Azione, POId, CellaId, Data, MaxGG, Porzione);
}

// Returns copies owned by the caller, and never null: if both sources fail the list is empty.
// a_mancanti is 0 when the cache served the request, otherwise it is the error count of the shared
// state.
std::unique_ptr<TElencoDi_Prenotazione> Callout_CopiePrenotazioni(const QStringList& a_ids, int32_t& a_mancanti) {
    a_mancanti = 0;
    int32_t errori = 0;
    auto l = GetBookingCacheInRAM().Select_Copy(a_ids, errori);
    // A single error discards the whole cache result. With three ids and one error, all three are
    // read again from the shared state, so the returned list always comes from one source.
    if (l && errori == 0) return l;
    // The shared reading, borrowed under its use guard; only copies leave it.
    auto* ss = TBeachView_SharedState::Instance();
    int32_t token = 0;
    auto uso = ss->DataFromRep_StartUse(u"Callout_CopiePrenotazioni"_s, token);
    int32_t errori2 = 0;
    auto l2 = ss->GetBooking_Copy_List(a_ids, errori2);
    // The token obtained from StartUse has to be given back once the copy is made. Any early
    // return added between the two calls would leave the use open.
    ss->DataFromRep_EndUse(token);
    a_mancanti = errori2;
    if (!l2) l2 = std::make_unique<TElencoDi_Prenotazione>();
    return l2;
}

// ---------------------------------------------------------------------------------------------

QString TCallout_Badge::Testo(int32_t a_n, int32_t a_noShow) {
    // Ordinary bookings and no-shows are kept apart: (3, 0) gives "3", (0, 2) gives "2ns", (3, 2)
    // gives "3 + 2ns" and (0, 0) gives an empty text.
    if (a_noShow <= 0) return a_n == 0 ? QString() : QString::number(a_n);
    if (a_n == 0) return QStringLiteral("%1ns").arg(a_noShow);
    return QStringLiteral("%1 + %2ns").arg(a_n).arg(a_noShow);
}

QString TCallout_Badge::Testo(const QStringList& a_ids, TDateTime a_giorno, const QString& a_cellaId) {
    int32_t mancanti = 0;
    auto list = Callout_CopiePrenotazioni(a_ids, mancanti);
    // One missing booking empties the text, because a partial count would look like a true one.
    // Aspetto then falls back to the plain number of ids when there is more than one.
    if (mancanti > 0 || !list) return QString();
    auto g = TBooking_GroupBy_TemporaleState::CreateFrom_BookingList(list.get(), a_giorno, a_cellaId);
    return Testo(g->GetSumCount_WithoutNoShow(true), int32_t(g->BookingIdList_Current_NOSHOW.size()));
}

// Decides whether the badge is seen, its text, its shape and its font size. A ready text wins over
// the number of bookings. With at most one booking and no text the badge is hidden; with several
// and no text the bare number is shown.
TCallout_Badge::TAspetto TCallout_Badge::Aspetto(const QString& a_badge, int32_t a_numeroPO) {
    TAspetto a;
    a.Visibile = true;
    if (a_numeroPO <= 1) {
        if (a_badge.isEmpty()) {
            a.Visibile = false;
        } else {
            a.Testo = a_badge;
            // A lone number keeps the default shape; a composed text or a no-show mark such as
            // "2ns" asks for the rectangle.
            a.Rettangolo = a_badge.contains(u' ') || a_badge.contains(u'+') || a_badge.contains(u"ns"_s);
        }
    } else if (!a_badge.isEmpty()) {
        a.Testo = a_badge;
        a.Rettangolo = true;
    } else {
        a.Testo = QString::number(a_numeroPO);
    }
    // The font shrinks as the text grows: "12" gets 15, "2ns" gets 13 and "3 + 2ns" gets 12.
    a.FontSize = a.Testo.size() > 3 ? 12 : a.Testo.size() == 3 ? 13 : 15;
    return a;
}

// ---------------------------------------------------------------------------------------------

TSezioneGiorno_Modello::TSezioneGiorno_Modello() = default;
TSezioneGiorno_Modello::~TSezioneGiorno_Modello() = default;

// Rebuilds the derived fields from FStato and FPeriodoDisegno, which the caller must have set.
// Everything is reset first, so a null state leaves no values of the previous spot behind.
void TSezioneGiorno_Modello::StatoSezione_Calcola() {
    FCelleOsservate_IDArray.clear();
    FPeriodoDiOsservazione_DateRisolte.Clear();
    FPeriodoDisegno_DateRisolte.Clear();
    FPeriodoDiOsservazione_GG = FPeriodoDisegno_GG = 0;
    F_gg_liberi = F_gg_occupati = 0;
    FNumeroDiPO_nellaCella_nelPeriodoDaA = 0;
    FNumeroDiPeriodiPrenotabili = 0;
    FPulsanteMostraPO_Abilitato = false;
    FPulsanteMostraPO_NumeroDiPO = 0;
    FPulsanteMostraPO_NumeroDiPO_AsDisplayText.clear();
    FPulsanteMostraPO_POId.clear();
    FPulsanteMostraPO_POIds.clear();
    FPulsanteMostraPO_OspiteNome.clear();
    FPulsanteAggiungiPO_Abilitato = false;
    FPulsanteAggiungiPO_DataDa = 0;
    FPulsanteAggiungiPO_MassimoNumeroDiGG = 0;
    FDateEGGConsecutivi.reset();
    // Resolved before the null check on the state, so the drawing period is known even when there
    // is no state to read.
    if (FPeriodoDisegno) {
        FPeriodoDisegno_DateRisolte = FPeriodoDisegno->Risolvi();
        FPeriodoDisegno_GG = FPeriodoDisegno_DateRisolte.NumeroDiGG_Intero;
    }
    if (!FStato) return;
    FCelleOsservate_IDArray = FStato->GetCelleIds();
    if (FStato->Periodo()) {
        FPeriodoDiOsservazione_DateRisolte = FStato->Periodo()->Risolvi();
        FPeriodoDiOsservazione_GG = FPeriodoDiOsservazione_DateRisolte.NumeroDiGG_Intero;
    }
    FStato->GetNumeroDiGGLiberi(F_gg_liberi, F_gg_occupati);
    FNumeroDiPO_nellaCella_nelPeriodoDaA = FStato->GetNumeroDiPO();
    // The elements of this list outlive the state pointer: the button actions look at it after the
    // fill has ended.
    FDateEGGConsecutivi = FStato->GeneraElencoDi_DateEGGConsecutivi(false);
    FNumeroDiPeriodiPrenotabili = FDateEGGConsecutivi ? FDateEGGConsecutivi->Count() : 0;
    FPulsanteMostraPO_POIds = FStato->GetPOIds();
    FPulsanteMostraPO_NumeroDiPO = int32_t(FPulsanteMostraPO_POIds.size());
    // The detailed badge makes sense for one day and one spot only. For a longer drawing period,
    // or without a current cell, the text stays empty and the badge uses the number of bookings.
    if (FPeriodoDisegno && FPeriodoDisegno_GG == 1 && !FStato->CellaCorrenteId().isEmpty())
        FPulsanteMostraPO_NumeroDiPO_AsDisplayText = TCallout_Badge::Testo(
            FPulsanteMostraPO_POIds, DateOf(FPeriodoDisegno_DateRisolte.DataOraDa), FStato->CellaCorrenteId());
    if (FPulsanteMostraPO_NumeroDiPO > 0) {
        FPulsanteMostraPO_Abilitato = true;
        // The first id is what the show button opens directly, and AzionePiuPO allows that only
        // when it is also the only one.
        FPulsanteMostraPO_POId = FPulsanteMostraPO_POIds.front();
        FPulsanteMostraPO_OspiteNome = u"Stato del posto"_s;
    }
    FPulsanteAggiungiPO_Abilitato = FNumeroDiPeriodiPrenotabili > 0;
    // A start date and a length are given only if every observed day counts as free, because the
    // request then covers the whole period: 7 free days out of 7 give the period's start and 7.
    // With any occupied day both stay 0, which AzionePrenotaPrimoGGLibero reads as no direct
    // booking possible.
    if (F_gg_liberi > 0 && F_gg_occupati == 0 && FPeriodoDiOsservazione_DateRisolte.Valido) {
        FPulsanteAggiungiPO_DataDa = FPeriodoDiOsservazione_DateRisolte.DataOraDa;
        FPulsanteAggiungiPO_MassimoNumeroDiGG = FPeriodoDiOsservazione_GG;
    }
}

// Fills the section for one state. The steps depend on their order: the derived values first, then
// the actions for morning and afternoon, then the whole-day comparison of the two, and last the
// face. A null a_stato leaves an empty section with the face Nessuna.
void TSezioneGiorno_Modello::Contenuto_Aggiorna(const TStatoPO_PiuCelle_UnGiorno* a_stato,
                                                const TPeriodoDiOsservazione* a_periodoDisegno) {
    FStato = a_stato;
    FPeriodoDisegno = a_periodoDisegno;
    // Only values stay after the fill: no pointer into the caller's state.
    struct TFine {
        TSezioneGiorno_Modello* M;
        // Runs on every way out, the early return included, and drops both borrowed pointers. Code
        // that reads FStato, such as BoxPrenotazioni, can therefore work only during the fill.
        ~TFine() {
            M->FStato = nullptr;
            M->FPeriodoDisegno = nullptr;
        }
    } fine{this};
    Faccia = TSezioneGiorno_Faccia::Nessuna;
    NascondiParteSuperiore = false;
    Libero_Titolo.clear();
    Libero_Quadratini = false;
    Mattina_Visibile = Pomeriggio_Visibile = false;
    Mattina_Stile.clear();
    Pomeriggio_Stile.clear();
    PiuGG_Titolo.clear();
    Badge = TCallout_Badge::TAspetto();
    PulsanteMostraPO_Visibile = false;
    PrenotaPrimoGGLibero_Visibile = false;
    PrenotaPrimoGGLibero_Testo.clear();
    FPeriodiLiberiFiltrati.reset();
    StatoSezione_Calcola();
    FAzioneMattina.Clear();
    FAzionePomeriggio.Clear();
    FAzioneGiornoIntero.Clear();
    if (!a_stato) return;

    // Morning.
    {
        const TPeriodoDiOsservazione* p = a_periodoDisegno ? a_periodoDisegno : a_stato->Periodo();
        const TPeriodoDiOsservazione_Risolvi_Result r = p ? p->Risolvi() : TPeriodoDiOsservazione_Risolvi_Result();
        if (r.Valido) {
            FAzioneMattina.FData = DateOf(r.DataOraDa);
            FAzioneMattina.FPorzione = TSingoloGiorno_Porzione_Enum::SoloMattina;
            if (a_stato->GetPuoiPrenotareMattina()) {
                // On the current day the morning can be free but already over. It then gets no add
                // action, only a flag, which still lets the day count as wholly free below.
                if (r.Oggi_o_porzione() && !TCalvexa_Date_Helper::PuoiPrenotareMattina())
                    FAzioneMattina.FMattinaLibera_MaEGiaPomeriggio = true;
                else
                    FAzioneMattina.FAzione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
            } else {
                const QStringList ids = a_stato->GetPOId(TSingoloGiorno_Porzione_Enum::SoloMattina);
                if (!ids.isEmpty()) {
                    // When several bookings hold this half day, only the first one is linked to
                    // the button.
                    FAzioneMattina.FPrenotazioneId = ids.front();
                    FAzioneMattina.FAzione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
                }
            }
        }
    }
    // Afternoon.
    {
        const TPeriodoDiOsservazione_Risolvi_Result r =
            a_stato->Periodo() ? a_stato->Periodo()->Risolvi() : TPeriodoDiOsservazione_Risolvi_Result();
        if (r.Valido) {
            FAzionePomeriggio.FData = DateOf(r.DataOraDa);
            FAzionePomeriggio.FPorzione = TSingoloGiorno_Porzione_Enum::SoloPomeriggio;
            if (a_stato->GetPuoiPrenotarePomeriggio()) {
                FAzionePomeriggio.FAzione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
            } else {
                const QStringList ids = a_stato->GetPOId(TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
                if (!ids.isEmpty()) {
                    FAzionePomeriggio.FPrenotazioneId = ids.front();
                    FAzionePomeriggio.FAzione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
                }
            }
        }
    }
    // Whole day.
    const int32_t giorni = a_stato->Periodo() ? std::max(1, a_stato->Periodo()->TotaleGiorni()) : 1;
    // The whole day is free when the afternoon can be booked and the morning either can be booked
    // too or has just gone by. At three in the afternoon, a spot with no bookings today may thus
    // still show the free face.
    const bool liberoTutto = (FAzioneMattina.FAzione == StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi ||
                              FAzioneMattina.FMattinaLibera_MaEGiaPomeriggio) &&
                             FAzionePomeriggio.FAzione == StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
    // Both halves must open the same booking, compared by a non-empty id. Two bookings that split
    // the day, one per half, fail this test and get the two-button face instead.
    const bool stessaPO = FAzioneMattina.FAzione == StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda &&
                          FAzionePomeriggio.FAzione == StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda &&
                          !FAzioneMattina.FPrenotazioneId.isEmpty() &&
                          FAzioneMattina.FPrenotazioneId == FAzionePomeriggio.FPrenotazioneId;
    if (liberoTutto || stessaPO) {
        FAzioneGiornoIntero.CopyFrom(&FAzioneMattina);
        FAzioneGiornoIntero.FPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    }
    if (liberoTutto) {
        Faccia = TSezioneGiorno_Faccia::Libero;
        if (giorni <= 1) {
            Libero_Titolo = TTraduci::Id(2385);
        } else {
            Libero_Titolo = TTraduci::Id(2387);
            // Over several days the free face changes its title, shows the small squares and hides
            // the upper part.
            Libero_Quadratini = true;
            NascondiParteSuperiore = true;
        }
    } else if (stessaPO) {
        // Must be called while FStato is still set, that is, before this method returns.
        BoxPrenotazioni();
        NascondiParteSuperiore = true;
    } else {
        Faccia = TSezioneGiorno_Faccia::MattinaPomeriggio;
        auto stile = [](StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A a) {
            return a == StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi ? u"addtoolbutton"_s : u"infotoolbutton"_s;
        };
        // A half without an action has no button. That happens when it is neither bookable nor
        // linked to a booking, and also for a free morning that is over while the afternoon is
        // taken.
        Mattina_Visibile = FAzioneMattina.FAzione != StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA;
        Pomeriggio_Visibile = FAzionePomeriggio.FAzione != StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_NESSUNA;
        // A free half gets the add style and a booked one the info style, so a free morning with a
        // booked afternoon shows one of each.
        if (Mattina_Visibile) Mattina_Stile = stile(FAzioneMattina.FAzione);
        if (Pomeriggio_Visibile) Pomeriggio_Stile = stile(FAzionePomeriggio.FAzione);
    }
}

// Fills the box for days that hold bookings: the title, the badge with its show button, and the
// button that books the free days. The early returns leave this last button hidden while the rest
// stays filled.
void TSezioneGiorno_Modello::BoxPrenotazioni() {
    Faccia = TSezioneGiorno_Faccia::PiuGGPiuPO;
    if (FPulsanteMostraPO_Abilitato) {
        PiuGG_Titolo = u"Stato del posto"_s;
    } else {
        QString t;
        // Singular and plural have separate translations, and the two parts are joined by a comma
        // only when both exist: 2 free and 1 occupied give the plural free text, a comma and the
        // singular occupied text.
        if (F_gg_liberi > 0) t = F_gg_liberi == 1 ? TTraduci::Id(2377) : Format(TTraduci::Id(2378), {F_gg_liberi});
        if (F_gg_occupati > 0) {
            if (!t.isEmpty()) t += u", "_s;
            t += F_gg_occupati == 1 ? TTraduci::Id(2379) : Format(TTraduci::Id(2380), {F_gg_occupati});
        }
        PiuGG_Titolo = t;
    }
    if (FPulsanteMostraPO_Abilitato) {
        Badge = TCallout_Badge::Aspetto(FPulsanteMostraPO_NumeroDiPO_AsDisplayText, FPulsanteMostraPO_NumeroDiPO);
        PulsanteMostraPO_Visibile = true;
    }
    // The book-free-days button.
    PrenotaPrimoGGLibero_Visibile = false;
    if (FNumeroDiPeriodiPrenotabili <= 0 || !FPeriodoDisegno || !FPeriodoDisegno_DateRisolte.Valido || !FDateEGGConsecutivi)
        return;
    TDateTime da = DateOf(FPeriodoDisegno_DateRisolte.DataOraDa);
    TDateTime a = DateOf(FPeriodoDisegno_DateRisolte.DataOraA);
    // A single drawn day widens the search to the end of the observed period. With 10 July drawn
    // and 10 to 16 July observed, free runs are looked for from the 10th to the 16th.
    if (da == a && FPeriodoDiOsservazione_DateRisolte.Valido) a = DateOf(FPeriodoDiOsservazione_DateRisolte.DataOraA);
    FPeriodiLiberiFiltrati = FDateEGGConsecutivi->ToList_APartireDa_FinoA(da, a);
    if (!FPeriodiLiberiFiltrati || FPeriodiLiberiFiltrati->Count() == 0) return;
    const auto runs = FPeriodiLiberiFiltrati->ToArray();
    // With one free run the text can name its first day: a one-day run gets a short date on one
    // line, a longer one a second line with the first free day, or "oggi" if that is today.
    if (runs.size() == 1) {
        const auto* r = runs.front();
        if (r->NumeroDiGiorni() == 1) {
            PrenotaPrimoGGLibero_Testo = Format(TTraduci::Id(2381), {FormatDateTime(u"d/mmm"_s, r->DataOraIniziale())});
        } else {
            PrenotaPrimoGGLibero_Testo = TTraduci::Id(2383).toUpper() + u"\n"_s +
                                         (StatoSpiaggia_Cella_Callout_Modello_Unit_detail::Oggi(r->DataOraIniziale())
                                              ? u"Primo g libero: oggi"_s
                                              : u"Primo g libero: "_s + FormatDateTime(u"d mmm"_s, r->DataOraIniziale()));
        }
    } else {
        const int32_t celle = FStato->GetNumeroDiCelle();
        // Several runs can still allow a booking from the first drawn day, if enough days are free
        // starting there. With 2 cells and 3 drawn days the text becomes "Prenota 2 posti", then
        // the start day and "per 3gg" on the next line. If fewer than 3 days are free from that
        // day, the text gives the number of runs instead.
        if (celle > 0 && FStato->GetNumeroDiGGLiberi_APartireDaIncluso(da) >= FPeriodoDisegno_GG) {
            QString t = u"Prenota"_s;
            if (celle > 1) t += QStringLiteral(" %1 posti").arg(celle);
            t += u"\nda "_s + FormatDateTime(u"d mmm"_s, da);
            t += FPeriodoDisegno_GG == 1 ? u" per 1g"_s : QStringLiteral(" per %1gg").arg(FPeriodoDisegno_GG);
            PrenotaPrimoGGLibero_Testo = t;
        } else {
            PrenotaPrimoGGLibero_Testo = TTraduci::Id(2383) + u"\n"_s + Format(TTraduci::Id(2384), {int32_t(runs.size())});
        }
    }
    PrenotaPrimoGGLibero_Visibile = true;
}

// Translates a button action into a request, using only values stored by the last fill. a_r is
// reset first, so an action not handled here returns false with a default request and nothing left
// from an earlier one.
bool TSezioneGiorno_Modello::Richiesta(TCellaCalloutAzioneEnum a_azione, TCallout_Richiesta& a_r) const {
    a_r = TCallout_Richiesta();
    auto da = [&](const TDescrizioneAzionePulsante& d) {
        a_r.Azione = d.FAzione;
        a_r.POId = d.FPrenotazioneId;
        a_r.CellaId = d.FCellaId;
        a_r.Porzione = d.FPorzione;
        a_r.Data = d.FData;
    };
    switch (a_azione) {
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_Aggiungi_UnGiorno_Mattina: da(FAzioneMattina); return true;
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_Aggiungi_UnGiorno_Pomeriggio: da(FAzionePomeriggio); return true;
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_AggiungiIntero:
            // The whole-day actions take date and cell from the morning, and leave Porzione at the
            // request's default.
            a_r.Azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
            a_r.CellaId = FAzioneMattina.FCellaId;
            a_r.Data = FAzioneMattina.FData;
            return true;
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_AggiungiIntero_DA_UNO_DeiPeriodiLiberi:
            // No date is set here: this request asks for the list of free periods, from which one
            // is still to be chosen.
            a_r.Azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi_MostraElencoDateGGConsecutivi;
            return true;
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_PrenotatoIntero:
            a_r.Azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
            a_r.POId = FAzioneMattina.FPrenotazioneId;
            a_r.CellaId = FAzioneMattina.FCellaId;
            a_r.Data = FAzioneMattina.FData;
            return true;
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_ApriSchedaPO_UsaFPulsanteMostraPO:
            a_r.Azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
            a_r.POId = FPulsanteMostraPO_POId;
            return true;
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_ApriSchedaPO_SelezionaDaPOIds:
            a_r.Azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda_SelezionaDaPOIds;
            return true;
        case StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_AggiungiPO_UsaVariabiliFPulsanteAggiungiPO:
            a_r.Azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
            // These two values are non-zero only when all the observed days were free, so
            // AzionePrenotaPrimoGGLibero checks them before it proposes this action.
            a_r.MaxGG = FPulsanteAggiungiPO_MassimoNumeroDiGG;
            a_r.Data = FPulsanteAggiungiPO_DataDa;
            return true;
        default: return false;
    }
}

// One booking is opened directly, while several lead to a choice among their ids. Without bookings
// it returns false and a_azione keeps the value the caller gave it.
bool TSezioneGiorno_Modello::AzionePiuPO(TCellaCalloutAzioneEnum& a_azione) const {
    if (FPulsanteMostraPO_NumeroDiPO == 1 && !FPulsanteMostraPO_POId.isEmpty()) {
        a_azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_ApriSchedaPO_UsaFPulsanteMostraPO;
        return true;
    }
    if (FPulsanteMostraPO_NumeroDiPO > 1 && !FPulsanteMostraPO_POIds.isEmpty()) {
        a_azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_ApriSchedaPO_SelezionaDaPOIds;
        return true;
    }
    return false;
}

bool TSezioneGiorno_Modello::AzionePrenotaPrimoGGLibero(TCellaCalloutAzioneEnum& a_azione) const {
    if (!FPulsanteAggiungiPO_Abilitato || FNumeroDiPeriodiPrenotabili < 1) return false;
    // A single free run is not enough. If 5 of 7 observed days are free in one run and 2 are
    // taken, the stored date is 0, so the test fails and the user gets the list of periods
    // instead.
    if (FNumeroDiPeriodiPrenotabili == 1 && FPulsanteAggiungiPO_DataDa > 0 && FPulsanteAggiungiPO_MassimoNumeroDiGG > 0) {
        a_azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_AggiungiPO_UsaVariabiliFPulsanteAggiungiPO;
        return true;
    }
    if (FDateEGGConsecutivi && FDateEGGConsecutivi->Count() > 0) {
        a_azione = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::C::CellaCalloutAzione_AggiungiIntero_DA_UNO_DeiPeriodiLiberi;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------

TDateTime TCallout_ColonnaDue::GiornoOsservato_Da(const TPeriodoDiOsservazione* a_periodoDisegno) {
    const TDateTime oggi = TClock::Today();
    if (!a_periodoDisegno) return oggi;
    const TPeriodoDiOsservazione_Risolvi_Result r = a_periodoDisegno->Risolvi();
    if (!r.Valido) return oggi;
    const TDateTime da = DateOf(r.DataOraDa), a = DateOf(r.DataOraA);
    if (da == a) return da;
    // In a period of several days the observed day is today if it lies inside, ends included,
    // otherwise the first day. For 10 to 16 July, the 12th gives the 12th and the 20th gives the
    // 10th. A period of one day was returned above, whatever today is.
    return oggi < da || oggi > a ? da : oggi;
}

// Builds the text column for the current cell on the observed day. Only a single matching booking
// is described in full; none or several give just a title and leave POId empty. A null a_bookings
// counts as no bookings.
TCallout_ColonnaDue TCallout_ColonnaDue::Calcola(const TStatoPO_PiuCelle_UnGiorno* a_stato,
                                                 const TPeriodoDiOsservazione* a_periodoDisegno,
                                                 const TElencoDi_Prenotazione* a_bookings, bool a_iconeVisibili) {
    TCallout_ColonnaDue c;
    c.GiornoOsservato = GiornoOsservato_Da(a_periodoDisegno);
    if (!a_stato || a_stato->CellaCorrenteId().isEmpty()) return c;
    const QString cella = a_stato->CellaCorrenteId();
    const TDateTime giorno = c.GiornoOsservato;
    const TPrenotazione* prima = nullptr;
    if (a_bookings)
        for (const auto& b : a_bookings->List()) {
            const TPOTipo_Enum s = b->Stato();
            // Only these four booking states count; a booking in any other state is left out of
            // both the number and the text.
            if (s != TPOTipo_Enum::POTipo_NON_SPECIFICATO && s != TPOTipo_Enum::POTipo_Prenotazione &&
                s != TPOTipo_Enum::POTipo_Occupazione && s != TPOTipo_Enum::POTipo_Prenotazione_InAttesa)
                continue;
            bool m = false, p = false;
            if (!b->DeterminaStatoSingoloGiorno(true, cella, giorno, true, m, p)) continue;
            // Borrowed from a_bookings, so it is valid only while that list lives. It is read
            // further down only when it is the sole match.
            if (!prima) prima = b.get();
            ++c.POCount;
        }
    const bool oggi = StatoSpiaggia_Cella_Callout_Modello_Unit_detail::Oggi(giorno);
    const QString data = DateToStr(giorno);
    if (c.POCount == 0) {
        c.Titolo = oggi ? u"Nessuna prenotazione oggi"_s : u"Nessuna prenotazione il "_s + data;
        return c;
    }
    if (c.POCount > 1) {
        c.Titolo = oggi ? QStringLiteral("%1 prenotazioni oggi").arg(c.POCount)
                        : QStringLiteral("%1 prenotazioni il %2").arg(c.POCount).arg(data);
        return c;
    }
    c.POId = prima->Id;
    c.Titolo = (oggi ? u"Oggi "_s : QString()) + data + u"\n"_s;
    QString t = prima->Codice;
    switch (prima->Stato()) {
        case TPOTipo_Enum::POTipo_Prenotazione: t += u", Prenotazione"_s; break;
        case TPOTipo_Enum::POTipo_Occupazione: t += u", Occupato"_s; break;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: t += u", DA CONFERMARE"_s; break;
        default: break;
    }
    t += u"\n\n"_s + (prima->OspiteNome.isEmpty() ? u"Nome ospite non specificato"_s : prima->OspiteNome) + u"\n"_s;
    const TElencoDi_Pacchetto* pacchetti = DatiDelProgetto().Pacchetti();
    for (const TPosizioneSullaSpiaggia* pss : prima->DeterminaCelleOccupateInData(cella, giorno, true)) {
        if (pss->IsDeleted()) continue;
        t += u"\n"_s;
        // A position without a package and one whose package id cannot be resolved get different
        // texts, so the operator can tell a blank field from a broken link.
        if (pss->PacchettoId.isEmpty()) t += u"Pacchetto non specificato"_s;
        else if (const TPacchetto* pk = pacchetti ? pacchetti->Find(pss->PacchettoId) : nullptr) t += pk->Nome();
        else t += u"Pacchetto non trovato!"_s;
        bool prima_ = true;
        if (prima->Risorse())
            for (const TPrenotazione_Risorsa* r : prima->Risorse()->Select_byCellaId(
                     cella, TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_POSIZIONE_ORDINALE)) {
                // Resources are listed under the position they belong to, matched by progressive
                // number. Without this test, a booking with two positions on the cell would repeat
                // all its resources under both.
                if (r->PostoNellaPrenotazione_NumeroProgressivo != pss->NumeroProgressivo || r->IsDeleted()) continue;
                // Both dates at zero mean the resource has no dates of its own and applies on any
                // day. Otherwise the observed day must lie between them, ends included.
                const bool senzaDate = r->DataDa() == 0 && r->DataA() == 0;
                if (!senzaDate && (giorno < DateOf(r->DataDa()) || giorno > DateOf(r->DataA()))) continue;
                const TRisorsa* ris = r->RisolviRisorsa();
                if (!ris) continue;
                // The heading is written just before the first resource that passes the filters,
                // so a position without any gets no empty heading.
                if (prima_) {
                    t += u"\n\nUlteriori risorse:"_s;
                    prima_ = false;
                }
                t += r->QtaTotale == 1 ? u"\n  "_s + ris->Nome() : QStringLiteral("\n  %1 x %2").arg(r->QtaTotale).arg(ris->Nome());
            }
    }
    c.Testo = t;
    if (a_iconeVisibili) {
        c.FlagVisibili = true;
        c.OspiteFlag = prima->OspiteFlag;
        c.Telefono = !prima->OspiteTelefono().isEmpty();
        static const char16_t* const kNomi[5] = {u"Segnalato", u"Leale", u"VIP", u"Disabile", u"Animali"};
        // Bit i of the guest flags drives icon i: a value of 5 has bits 0 and 2 set, so Segnalato
        // and VIP are on. An icon that is off stays faintly visible at 0.2.
        for (int i = 0; i < 5; ++i) {
            const bool on = (prima->OspiteFlag & (1 << i)) != 0;
            c.Flag[i].Cerchio = on;
            // The last two flags, Disabile and Animali, have Si set even when off; circle, opacity
            // and hint still show the real value.
            c.Flag[i].Si = i >= 3 || on;
            c.Flag[i].Opacita = on ? 1.0f : 0.2f;
            c.Flag[i].Hint = QString::fromUtf16(kNomi[i]) + (on ? u": Si"_s : u": No"_s);
        }
    }
    return c;
}

// ---------------------------------------------------------------------------------------------

TCallout_PulsanteRapido TCallout_PulsanteRapido::Da(const ISetNoShowCapturedData* a_dati) {
    // Prepares the quick button from the captured booking data. Without data, or when the action
    // cannot be executed at all, the result is a default one.
    TCallout_PulsanteRapido b;
    if (!a_dati || !a_dati->CanExecuteSetNoShow()) return b;
    QString msg;
    TFastSetNoShowActualAction azione = TFastSetNoShowActualAction::fsns_No;
    const bool ok = TSetNoShowCapturedDataHelper::CanSetNoShowFast(a_dati, azione, msg);
    // The check can succeed and still propose no action, so both conditions are needed to enable
    // the button.
    b.Abilitato = ok && azione != TFastSetNoShowActualAction::fsns_No;
    b.Azione = azione;
    b.Spiegazione = msg;
    b.ID = a_dati->GetID();
    b.BookingID = a_dati->GetBookingID();
    b.BookingCode = a_dati->GetBookingCode();
    b.GuestName = a_dati->GetGuestName();
    b.SpotsCount = a_dati->GetBookingSpotsCount();
    b.SpotsIDs = a_dati->GetBookingSpotsIDs();
    b.ObservedDate = a_dati->GetObservedDate();
    b.TotalDays = a_dati->GetBookingTotalDays();
    b.IsLastDay = a_dati->GetBookingIsLastDay();
    // Data and explanation are copied before this return, so a disabled button can still say why
    // it is disabled.
    if (!b.Abilitato) return b;
    // A count of 0 is treated like a single spot, so the text never mentions zero spots: 1 gives
    // "LIBERA POSTO" and 3 gives "LIBERA 3 POSTI".
    const bool uno = b.SpotsCount <= 1;
    switch (azione) {
        case TFastSetNoShowActualAction::fsns_CheckOut_SingleDay:
            b.Immagine = u"img_outline_schedule_white_48dp"_s;
            b.Testo = uno ? u"LIBERA POSTO"_s : QStringLiteral("LIBERA %1 POSTI").arg(b.SpotsCount);
            break;
        case TFastSetNoShowActualAction::fsns_CheckOut_LastDay:
            b.Immagine = u"img_outline_flight_takeoff_white_48dp"_s;
            b.Testo = uno ? u"PARTENZA"_s : QStringLiteral("PARTENZA (%1 posti)").arg(b.SpotsCount);
            break;
        case TFastSetNoShowActualAction::fsns_NoShow:
            b.Immagine = u"img_outline_event_busy_white_48dp"_s;
            b.Testo = uno ? u"NO-SHOW"_s : QStringLiteral("NO-SHOW (%1 posti)").arg(b.SpotsCount);
            break;
        default: break;
    }
    // The booking code stands in for a missing guest name; if both are empty the button has no
    // second line.
    const QString nome = !b.GuestName.isEmpty() ? b.GuestName : b.BookingCode;
    if (!nome.isEmpty()) b.Testo += u"\n"_s + nome;
    return b;
}

// ---------------------------------------------------------------------------------------------

QString Callout_TitoloData(const TPeriodoDiOsservazione* a_periodo) {
    // Writes the first day of the period as a title, followed by the number of days in brackets
    // when there is more than one. A missing or invalid period gives an empty title.
    if (!a_periodo) return QString();
    const TPeriodoDiOsservazione_Risolvi_Result r = a_periodo->Risolvi();
    if (!r.Valido) return QString();
    const TFormatSettings fs = TFormatSettings::Current();
    const TDateTime d = DateOf(r.DataOraDa);
    // Month and weekday are counted from 1 and the name arrays from 0, hence the subtraction here
    // and in the next line.
    const QString mese = fs.LongMonthNames[size_t(MonthOf(d) - 1)].toLower();
    const QString giorno = fs.LongDayNames[size_t(DayOfWeek(d) - 1)];
    // True when the date is in the current year, in which case the year is left out of the title.
    const bool anno = YearOf(d) == YearOf(TClock::Today());
    if (r.NumeroDiGG_Intero <= 1)
        return anno ? QStringLiteral("%1 %2 %3").arg(giorno).arg(DayOf(d)).arg(mese)
                    : QStringLiteral("%1 %2 %3 %4").arg(giorno).arg(DayOf(d)).arg(mese).arg(YearOf(d));
    return anno ? QStringLiteral("%1 %2 %3 %4 (%5 %6)")
                      .arg(TTraduci::Id(508), giorno)
                      .arg(DayOf(d))
                      .arg(mese)
                      .arg(r.NumeroDiGG_Intero)
                      .arg(TTraduci::Id(509))
                : QStringLiteral("%1 %2 %3 %4 %5 (%6 %7)")
                      .arg(TTraduci::Id(508), giorno)
                      .arg(DayOf(d))
                      .arg(mese)
                      .arg(YearOf(d))
                      .arg(r.NumeroDiGG_Intero)
                      .arg(TTraduci::Id(509));
}

// ---------------------------------------------------------------------------------------------

TCallout_Posizionamento TCallout_Posizionamento::Calcola(const TInput& a_in) {
    // Places the panel above or below the cell and keeps it in view. All positions are in content
    // coordinates, so the viewport origin is added wherever the visible area is meant.
    TCallout_Posizionamento p;
    const QRectF& c = a_in.Cella;
    const float fondoVisibile = a_in.ClientH + float(a_in.VP.y());
    float left = float(c.center().x()) - a_in.PanelW / 2;
    const float topSopra = float(c.top()) - (a_in.PanelH + 2);
    const float fondoSeSotto = float(c.top()) + a_in.PanelH;
    bool sopra = a_in.MetaInferiore;
    if (topSopra >= 0 && fondoSeSotto >= fondoVisibile) {
        sopra = true;
    } else if (fondoSeSotto >= fondoVisibile) {
        p.Scorri = true;
        // This scroll position puts the panel's bottom edge on the viewport's. With a client
        // height of 400, no scroll, a panel of 300 and a cell from 180 to 220, it gives 480 - 400
        // + 0 + 40 = 120, and the panel from 220 to 520 ends where the view ends.
        p.ScorriVPY = float(std::nearbyint(fondoSeSotto - fondoVisibile + float(a_in.VP.y()) + float(c.height())));
    }
    if (!sopra) {
        // Even when below was the starting choice, the panel goes above if its top is at least 100
        // from the content's top and at least 100 from the visible bottom.
        if (topSopra < 100) sopra = false;
        else if (fondoVisibile - topSopra < 100) sopra = false;
        else sopra = true;
    }
    // The scroll down stops at the content's end; what is in view is then known.
    float vpy = float(a_in.VP.y());
    if (p.Scorri) {
        // The inner max keeps the upper bound from going below 0, as std::clamp needs ordered
        // bounds. In the example above, a content height of 450 allows a scroll of only 50 instead
        // of 120.
        if (a_in.ContentH > 0) p.ScorriVPY = std::clamp(p.ScorriVPY, 0.f, std::max(0.f, a_in.ContentH - a_in.ClientH));
        // After the clamp the target may equal the present position, and then no scroll is
        // requested.
        p.Scorri = p.ScorriVPY != vpy;
        if (p.Scorri) vpy = p.ScorriVPY;
    }
    // The choice above is in content coordinates: the content may be scrolled, or shorter than
    // the viewer. It stands when the whole panel is in view; else the side that is in view, or
    // lies less out of it, moved inside.
    float top = float(std::nearbyint(sopra ? topSopra : float(c.bottom())));
    if (a_in.ClientH > 0) {
        const float vt = vpy, vb = vpy + a_in.ClientH;
        const auto fuori = [&](float a_top) {
            // Measures how much of the panel's height lies above the view plus how much lies below
            // it; 0 means fully visible.
            return std::max(0.f, vt - a_top) + std::max(0.f, a_top + a_in.PanelH - vb);
        };
        const float altro = float(std::nearbyint(sopra ? float(c.bottom()) : topSopra));
        // The side changes only if the other one is strictly better, so a tie keeps the first
        // choice.
        if (fuori(top) > 0 && fuori(altro) < fuori(top)) {
            sopra = !sopra;
            top = altro;
        }
        if (fuori(top) > 0) {
            p.Spostato = true;
            // With the view from 50 to 450 and a panel of 300 at 220, 70 are cut off, so the top
            // moves up to 150. A panel taller than the view is aligned to the view's top, which
            // leaves its lower part outside.
            top = a_in.ClientH >= a_in.PanelH ? std::clamp(top, vt, vb - a_in.PanelH) : vt;
        }
    }
    p.Sopra = sopra;
    p.Top = top;
    // Horizontally, inside the content and, when it costs little, inside the viewport.
    const float half = a_in.PanelW / 2, halfArrow = a_in.ArrowW / 2;
    const float vpx = float(a_in.VP.x());
    if (left < vpx) {
        if (left < 0) {
            // Shifting the panel moves the arrow the other way, so that it stays on the cell. A
            // panel of 200 with an arrow of 20 and a cell centred at 60 starts at -40; it moves to
            // 0 and the arrow to 100 - 40 - 10 = 50, still centred on 60.
            p.ArrowOffset = half - std::fabs(left) - halfArrow;
            left = 0;
        } else {
            p.ArrowOffset = half - (vpx - left) - halfArrow;
            // If the arrow would end up closer than 10 to the panel's left edge, the panel is not
            // shifted here and stays centred on the cell, partly outside the view.
            if (p.ArrowOffset < 10) p.ArrowOffset = 0;
            else left = vpx;
        }
    } else if (left + a_in.PanelW > a_in.ContentW) {
        // The same correction at the right edge: with a content width of 1000 and a cell at 960,
        // the panel of 200 moves from 860 to 800 and the arrow to 150, centred on 960.
        p.ArrowOffset = left + a_in.PanelW - a_in.ContentW + half - halfArrow;
        left = a_in.ContentW - a_in.PanelW;
    } else {
        p.ArrowOffset = 0;
    }
    left = float(std::nearbyint(left));
    // Never cut at the viewport's sides either: moved inside, the arrow still at the spot.
    if (a_in.ClientW > 0) {
        const float vl = vpx, vr = vpx + a_in.ClientW;
        // Overrides the choice made above when the panel still sticks out sideways. In a view from
        // 0 to 300 with the cell at 260, the panel of 200 moves from 160 to 100 and the arrow to
        // 150.
        if (left < vl || left + a_in.PanelW > vr) {
            left = a_in.ClientW >= a_in.PanelW ? std::clamp(left, vl, vr - a_in.PanelW) : vl;
            const float bordo = 8;  // the body's rounded corner
            // The arrow stays clear of both corners, even if it then no longer points at the
            // cell's centre. std::clamp needs ordered bounds, so the panel has to be at least 16
            // wider than the arrow.
            p.ArrowOffset =
                std::clamp(float(c.center().x()) - left - halfArrow, bordo, a_in.PanelW - a_in.ArrowW - bordo);
        }
    }
    p.Left = left;
    return p;
}

// ---------------------------------------------------------------------------------------------

TCallout_SezioneCella TCallout_SezioneCella::Calcola(const TSpiaggia* a_spiaggia, const TSettore* a_settore,
                                                     const TCellaNelSettore* a_cella) {
    // Builds the heading of the cell: a chip with colour or icon, the number and the details.
    // Sector and cell may be null; without a cell only the chip is filled.
    TCallout_SezioneCella c;
    c.ColoreChip = a_settore ? a_settore->SettoreColore : 0;
    int32_t tipo = a_cella ? int32_t(a_cella->TipoCella) : 0;
    // With types 0, 1 and 3 the cell leaves the choice to its sector, and so does a missing cell.
    // Any other type of its own wins over the sector's.
    if ((tipo == 0 || tipo == 1 || tipo == 3) && a_settore) tipo = int32_t(a_settore->TipoCella);
    const bool icona = tipo != 0 && tipo != 1 && tipo != 3;
    // From type 11 on the icon replaces the sector colour, which is set back to 0; lower types
    // keep the colour.
    if (icona && tipo >= 11) {
        c.ColoreChip = 0;
        c.IconaTipo = tipo;
    }
    if (!a_cella) return c;
    // Beaches from editor version 2 on show the spot with its price-list row: code B7 in row 2
    // gives "B7 @2", and a spot without a code uses its number in the sector. Older ones show the
    // sector code and the number, and leave the hint fields empty.
    if (a_spiaggia && a_spiaggia->VersioneEditor >= 2) {
        c.Dettagli1_MargineSopra = 2;
        c.Semibold = true;
        c.Dettagli1 = TIconeAreaHelper::Insieme_to_TipoDisplayText(TIconeArea_Insieme_Enum(tipo));
        if (!a_cella->Codice.isEmpty()) {
            c.Numero = QStringLiteral("%1 @%2").arg(a_cella->Codice).arg(a_cella->FilaPerListino);
            c.HintCodice = a_cella->Codice;
        } else {
            c.Numero = QStringLiteral("%1 @%2").arg(a_cella->NumeroNelSettore).arg(a_cella->FilaPerListino);
            c.HintCodice = QString::number(a_cella->NumeroNelSettore);
        }
        c.HintFila = QString::number(a_cella->FilaPerListino);
    } else {
        c.Numero = !a_settore || a_settore->SettoreCodice.trimmed().isEmpty()
                       ? QString::number(a_cella->NumeroNelSettore)
                       : QStringLiteral("%1 %2").arg(a_settore->SettoreCodice).arg(a_cella->NumeroNelSettore);
        c.Dettagli1 = a_cella->Riga_e_Colonna_ToString(a_spiaggia, a_settore, false);
    }
    // The operator knows the spot by its sector's name too, where the sector has one.
    const QString nomeSettore = a_settore ? a_settore->SettoreNome.trimmed() : QString();
    // The sector name goes on a line of its own, or stands alone when there are no other details.
    if (!nomeSettore.isEmpty()) c.Dettagli1 = c.Dettagli1.isEmpty() ? nomeSettore : c.Dettagli1 + u'\n' + nomeSettore;
    return c;
}

// The text depends on which half of the heading is touched. For the half that hides the panel, the
// spot and its row come first, but only if Calcola filled the hint fields.
QString TCallout_SezioneCella::Hint(bool a_metaDestra) const {
    if (a_metaDestra) return u"Tocca per mostrare ulteriori funzioni."_s;
    const QString nascondi = u"Tocca per nascondere questo riquadro senza deselezionare il posto."_s;
    if (HintCodice.isEmpty()) return nascondi;
    return QStringLiteral("Posto: %1, Fila listino: %2").arg(HintCodice, HintFila) + u"\n"_s + nascondi;
}
