/*
 * Carries out a move in two phases: MoveSpotTo first turns the chosen days, the source's days and
 * today into a plan, checks that plan against the other spots of the booking, and only then
 * touches the booking. Applying the plan has a fixed order: the source is removed or re-dated, the
 * new spots are added, the equipment is copied onto them, and the booking's dates are adjusted
 * last. The steps share their state through the fields, which MoveSpotTo sets up. A deep clone
 * taken before the first change supplies the equipment as it was, since the live items are deleted
 * or clipped along the way.
 */
#include "Modelli/Scheda/SpostaDate_e_Posto_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;
using Evento = TPrenotazione_Storia_EventoTipo_Enum;

namespace SpostaDate_e_Posto_Unit_detail {

// 23:59:59.999 of a day.
TDateTime FineGiorno(TDateTime a_giorno) { return DateOf(a_giorno) + DateTimeCore::EncodeTime(23, 59, 59, 999); }

QString NuovoId() { return TQBX_GUIDHelper::RemoveControlChars(TQBX_GUIDHelper::NewGUID()); }

}  // namespace SpostaDate_e_Posto_Unit_detail

using namespace SpostaDate_e_Posto_Unit_detail;

// What the case table decided, before anything changes.
struct TSpostaDate_e_Posto::TPiano {
    // Nessuna leaves the source with its dates, Rimuovi deletes it whole, and Cambia gives it the
    // days CambiaDa to CambiaA.
    enum class TSorgente { Nessuna, Rimuovi, Cambia };
    // One booked spot to create. Both ends are whole days and belong to the stay. ConSpostamento
    // asks for a displacement record, which Aggiungi still skips when the spot equals the
    // source's.
    struct TAggiunta {
        QString SpotId;
        TDateTime Da = 0, A = 0;
        bool ConSpostamento = false;
    };
    TSorgente Sorgente = TSorgente::Nessuna;
    // Read only when Sorgente is Cambia.
    TDateTime CambiaDa = 0, CambiaA = 0;
    // Kept in order: the overlap check compares each entry with the ones before it, and they are
    // booked in the same sequence.
    std::vector<TAggiunta> Aggiunte;
    QString Rifiuto;  // not empty: nothing is done
};

TSpostaDate_e_Posto::TSpostaDate_e_Posto() : LToday(TClock::Today()) {}
// Defined here because the header only forward-declares TPrenotazione, and destroying the
// unique_ptr to it needs the complete type.
TSpostaDate_e_Posto::~TSpostaDate_e_Posto() = default;

QString TSpostaDate_e_Posto::Testo_StatoNonSpostabile() {
    return u"Non è possibile spostare.\nLa prenotazione è \"Annullata\" o \"Terminata\"."_s;
}
QString TSpostaDate_e_Posto::Testo_CasoNonPrevisto() { return u"Non è possibile spostare.\nCaso non previsto."_s; }
QString TSpostaDate_e_Posto::Testo_GiorniGiaTrascorsi() {
    return u"Non è possibile spostare.\nI giorni scelti sono già trascorsi: i giorni passati restano sul posto di partenza."_s;
}

QString TSpostaDate_e_Posto::DateText(TDateTime a_dt) {
    QString t = FormatDateTime(u"dddd d mmmm yyyy"_s, a_dt);
    int h = 0, m = 0, s = 0, ms = 0;
    DateTimeCore::DecodeTime(a_dt, h, m, s, ms);
    if (!(h == 0 && m == 0) && !(h == 23 && m == 59)) t += u' ' + FormatDateTime(u"hh:nn"_s, a_dt);
    return t;
}

// With an empty code, number 12 and row 3 the text is "12 @3"; a row of 0 or less adds no suffix.
// The "not found" text is cached too, so a spot looked up once keeps its answer for the life of
// the instance.
QString TSpostaDate_e_Posto::SpotDisplayText(const QString& a_spotId) {
    const auto it = FDict_SpotId_SpotDisplayText.constFind(a_spotId);
    if (it != FDict_SpotId_SpotDisplayText.constEnd()) return it.value();
    QString testo = u"POSTO NON TROVATO!"_s;
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    const TTopologia* topologia = DatiDelProgetto().Topologia();
    if (topologia && topologia->TrovaCella(a_spotId, spiaggia, settore, cella) && cella) {
        if (!cella->Codice.isEmpty())
            testo = cella->Codice;
        else if (cella->Numero > 0)
            testo = QString::number(cella->Numero);
        else
            testo = QString::number(cella->NumeroNelSettore);
        if (cella->FilaPerListino > 0) testo += u" @"_s + QString::number(cella->FilaPerListino);
    }
    FDict_SpotId_SpotDisplayText.insert(a_spotId, testo);
    return testo;
}

// Returns an empty string when the spot id is empty or the topology does not know it. That empty
// result is cached as well, and Valida takes it as an error.
QString TSpostaDate_e_Posto::SpotBeachId(const QString& a_spotId) {
    const auto it = FDict_SpotId_BeachId.constFind(a_spotId);
    if (it != FDict_SpotId_BeachId.constEnd()) return it.value();
    QString id;
    TSpiaggia* spiaggia = nullptr;
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    const TTopologia* topologia = DatiDelProgetto().Topologia();
    if (!a_spotId.isEmpty() && topologia && topologia->TrovaCella(a_spotId, spiaggia, settore, cella) && spiaggia)
        id = spiaggia->Id;
    FDict_SpotId_BeachId.insert(a_spotId, id);
    return id;
}

// Checks only the spot. The order of the two dates is left to the case table in MoveSpotTo.
// IsValid is set after both checks, so an early return always carries an ErrorText.
TChangeSpot_EspandiGiorni_DatiDaUI TSpostaDate_e_Posto::Valida(const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& a_info) {
    TChangeSpot_EspandiGiorni_DatiDaUI d;
    if (a_info.CellaId.isEmpty()) {
        d.ErrorText = u"Selezionare il posto di destinazione nell'elenco."_s;
        return d;
    }
    const QString beach = SpotBeachId(a_info.CellaId);
    if (beach.isEmpty()) {
        d.ErrorText = u"Errore: Informazioni sul posto assenti."_s;
        return d;
    }
    d.IsValid = true;
    d.MoveTo_DateStart = DateOf(a_info.DataDa);
    d.MoveTo_DateEnd = a_info.GetDataA();
    d.MoveTo_SpotId = a_info.CellaId;
    d.MoveTo_BeachId = beach;
    return d;
}

// Suffix for the history texts, pointing to the group number that the source and its new spots
// share.
QString TSpostaDate_e_Posto::RifAltriPosti() const {
    return FNewBookingSpots_GroupNum > 0 ? Format(u" Rif. altri posti: %d."_s, {FNewBookingSpots_GroupNum}) : QString();
}

// Everything up to the refusal check only reads the booking, which is why each failure can return
// without undoing anything. After that check no step reports a failure.
bool TSpostaDate_e_Posto::MoveSpotTo(TPrenotazione* ABooking, int32_t a_old_pss_numeroProgressivo,
                                     const TCalvexa_Prenotazione_AggiungiPosto_Data_Rec& AMoveToInfoV1,
                                     QString& AErrorMessage) {
    AErrorMessage.clear();
    if (!ABooking) {
        AErrorMessage = u"Argument is null: Booking."_s;
        return false;
    }
    if (ABooking->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
        ABooking->Stato() == TPOTipo_Enum::POTipo_Occupazione_Terminata) {
        AErrorMessage = Testo_StatoNonSpostabile();
        return false;
    }
    if (a_old_pss_numeroProgressivo <= 0) {
        AErrorMessage = u"Argument is null: Posto da spostare."_s;
        return false;
    }
    TPosizioneSullaSpiaggia* sorgente = ABooking->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_old_pss_numeroProgressivo);
    if (!sorgente) {
        AErrorMessage = u"Errore: Posto sorgente non trovato nella prenotazione."_s;
        return false;
    }
    const TChangeSpot_EspandiGiorni_DatiDaUI dest = Valida(AMoveToInfoV1);
    if (!dest.IsValid) {
        AErrorMessage = dest.ErrorText.isEmpty() ? u"Errore: Dati Posto destinazione non validi."_s : dest.ErrorText;
        return false;
    }

    // The clone has to be taken before any change: CopiaAttrezzatura reads the source's equipment
    // from it after Rimuovi or CambiaSorgente have altered the live items.
    FBookingCopy = ABooking->DeepClone();
    FSource_BookingSpot_Num = a_old_pss_numeroProgressivo;
    FBooking = ABooking;
    FSource_BookingSpot = sorgente;
    FMoveToInfo = dest;

    // Set-up.
    std::fill(std::begin(l_new_pss_NumeroProgressivo_Array), std::end(l_new_pss_NumeroProgressivo_Array), 0);
    l_new_pss_NumeroProgressivo_Count = 0;
    // One number above the highest in use, or 1 for a booking without history, so that all events
    // of this move can be recognised as one group.
    FHistoryEvents_GroupIdNumber =
        ABooking->EventiAccaduti_Esiste() ? ABooking->EventiAccaduti()->GetMaxEventsGroupNumber() + 1 : 1;
    FNewBookingSpots_GroupNum = ABooking->PosizioniSullaSpiaggia()->GetMax_GroupNum() + 1;
    FOriginalBookingSpots_HasBeenDeleted = false;
    // A spot without a date of its own takes the booking's. All values are cut to whole days,
    // because the table below relies on plus or minus one day being the next or the previous day.
    const TDateTime S = DateOf(DateOf(sorgente->DataDa) != 0 ? sorgente->DataDa : ABooking->DataOraDa());
    const TDateTime E = DateOf(DateOf(sorgente->DataA) != 0 ? sorgente->DataA : ABooking->DataOraA());
    const TDateTime NS = DateOf(dest.MoveTo_DateStart), NE = DateOf(dest.MoveTo_DateEnd);
    const TDateTime T = LToday;
    // Aggiungi uses these to tie the new spots to the same purchase as the source.
    LOld_AcquistoNum = sorgente->Acquisto_NumeroProgressivo;
    LOld_Acquisto_RigaNum = sorgente->AcquistoRiga_NumeroProgressivoDiInserimento;

    // The case table: the first row that holds decides.
    using TS = TPiano::TSorgente;
    TPiano p;
    const QString verso = dest.MoveTo_SpotId;
    // These helpers only write into the plan; the booking is not touched until the plan has been
    // accepted.
    const auto rimuovi = [&] { p.Sorgente = TS::Rimuovi; };
    const auto cambia = [&](TDateTime a_da, TDateTime a_a) {
        p.Sorgente = TS::Cambia;
        p.CambiaDa = a_da;
        p.CambiaA = a_a;
    };
    const auto aggiungi = [&](const QString& a_spot, TDateTime a_da, TDateTime a_a, bool a_sp) {
        p.Aggiunte.push_back({a_spot, a_da, a_a, a_sp});
    };
    // Used when the chosen days start with the source but end earlier, and when they begin on the
    // day right after it. If today is outside the source's days, the source is removed whole and
    // no displacement is asked for.
    const auto comeRiga2 = [&] {
        if (T < S || T > E) {
            rimuovi();
            aggiungi(verso, NS, NE, false);
        } else if (S < T) {
            // The past days stay on the source; the new spot is booked from today on.
            const TDateTime inizio = std::max(NS, T);
            // Example: source 1 to 10, today 6, chosen 1 to 4. The new spot could start on 6 at
            // the earliest, which is after 4, so no day is left to move and the plan is refused.
            // With chosen days 1 to 8 the source keeps 1 to 5 and the new spot takes 6 to 8.
            if (inizio > NE) {
                p.Rifiuto = Testo_GiorniGiaTrascorsi();
                return;
            }
            cambia(S, T - 1);
            aggiungi(verso, inizio, NE, true);
        } else {
            // The stay begins today, so there are no past days to leave on the source.
            rimuovi();
            aggiungi(verso, NS, NE, false);
        }
    };
    // Used when the chosen days are detached from the source's: they end before it starts, or
    // begin at least two days after it ends.
    const auto comeRiga7 = [&] {
        if (S >= T) {
            rimuovi();
            aggiungi(verso, NS, NE, true);
        } else if (T <= E) {
            // Here the source keeps today as well, unlike in comeRiga2. Example: source 1 to 10,
            // today 6, chosen 15 to 20 gives source 1 to 6 and new spot 15 to 20.
            cambia(S, T);
            aggiungi(verso, NS, NE, true);
        } else {
            // The source is wholly in the past: it stays as it is and the new spot is simply
            // added.
            aggiungi(verso, NS, NE, true);
        }
    };
    // An unset start or a reversed range is refused first; the tests below rely on NS <= NE. Their
    // order matters, since some conditions overlap: equal ranges, for instance, would also satisfy
    // the later test for days that cover the source.
    if (NS <= 0 || NE < NS)
        p.Rifiuto = Testo_CasoNonPrevisto();
    else if (NS == S && NE == E) {
        rimuovi();
        aggiungi(verso, NS, NE, true);
    } else if (NS == S && NE < E)
        comeRiga2();
    else if (NS > S && NE < E) {
        // Chosen days inside the stay split it in three. Example: source 1 to 10, chosen 4 to 6:
        // the source keeps 1 to 3, the destination takes 4 to 6, and a further booked spot on the
        // source's own place takes 7 to 10, without a displacement of its own.
        cambia(S, NS - 1);
        aggiungi(verso, NS, NE, true);
        aggiungi(sorgente->CellaId, NE + 1, E, false);
    } else if (NS > S && NE == E) {
        // The tail moves: from 1 to 10 with 8 to 10 chosen, the source keeps 1 to 7.
        cambia(S, NS - 1);
        aggiungi(verso, NS, NE, true);
    } else if (NS > S && NS <= E && NE > E) {
        // As above, but the new stay runs past the old end: 1 to 10 with 8 to 12 chosen leaves 1
        // to 7 on the source.
        cambia(S, NS - 1);
        aggiungi(verso, NS, NE, true);
    } else if (NS > E && NS == E + 1)
        comeRiga2();
    else if (NS > E + 1)
        comeRiga7();
    else if (NS < S && S <= NE && NE < E) {
        // The chosen days start earlier and overlap the beginning. Example: source 5 to 10, chosen
        // 2 to 6: the source keeps 7 to 10.
        cambia(NE + 1, E);
        aggiungi(verso, NS, NE, true);
    } else if (NS <= S && NE >= E) {
        // The chosen days cover the whole source, including the case of the same start with a
        // later end, so nothing remains on it.
        rimuovi();
        aggiungi(verso, NS, NE, true);
    } else if (NE < S)
        comeRiga7();
    else
        p.Rifiuto = Testo_CasoNonPrevisto();

    // A refusal from the table takes precedence over the overlap check.
    if (p.Rifiuto.isEmpty()) p.Rifiuto = GiaDellaPrenotazione(p, S, E);
    if (!p.Rifiuto.isEmpty()) {
        AErrorMessage = p.Rifiuto;
        FBookingCopy.reset();
        return false;
    }

    // The source comes before the additions: Aggiungi reads whether it was deleted, and
    // RegistraSpostamento reads its last day, which must already be the shortened one.
    if (p.Sorgente == TS::Rimuovi)
        Rimuovi();
    else if (p.Sorgente == TS::Cambia)
        CambiaSorgente(p.CambiaDa, p.CambiaA);
    for (const TPiano::TAggiunta& a : p.Aggiunte) Aggiungi(a.SpotId, a.Da, a.A, a.ConSpostamento);
    // Needs the numbers of all the new spots, so it follows the whole loop.
    CopiaAttrezzatura();
    // Comes last because the booking's dates are to follow spots whose dates are now final.
    FBooking->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(FHistoryEvents_GroupIdNumber);
    return true;
}

QString TSpostaDate_e_Posto::Testo_PostoGiaDellaPrenotazione(const QString& a_posto, TDateTime a_da, TDateTime a_a) {
    const QString giorni = DateOf(a_da) == DateOf(a_a) ? Format(u"il %s"_s, {DateToStr(DateOf(a_da))})
                                                       : Format(u"dal %s al %s"_s, {DateToStr(DateOf(a_da)), DateToStr(DateOf(a_a))});
    return Format(u"Non è possibile spostare.\nIl posto %s è già di questa prenotazione %s."_s, {a_posto, giorni});
}

// Collects who holds what after the move, then tests each addition against it. Example: another
// spot of the booking holds the destination from 5 to 8 and the chosen days are 7 to 12; the
// overlap is 7 to 8, and those are the days named in the message. An empty result means there is
// no conflict.
QString TSpostaDate_e_Posto::GiaDellaPrenotazione(const TPiano& a_piano, TDateTime a_S, TDateTime a_E) {
    // The days each spot of the booking holds once the plan is carried out.
    struct TTenuto {
        QString SpotId;
        TDateTime Da = 0, A = 0;
    };
    std::vector<TTenuto> tenuti;
    for (const auto& pss : FBooking->PosizioniSullaSpiaggia()->List()) {
        // Deleted and concluded spots hold no days here. The source is left out because its days
        // depend on the plan and are added below.
        if (!pss || pss.get() == FSource_BookingSpot || pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Eliminata ||
            pss->Stato == TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa)
            continue;
        tenuti.push_back({pss->CellaId, DateOf(DateOf(pss->DataDa) != 0 ? pss->DataDa : FBooking->DataOraDa()),
                          DateOf(DateOf(pss->DataA) != 0 ? pss->DataA : FBooking->DataOraA())});
    }
    // A source to be removed adds nothing, so its own place can be chosen again with other days.
    if (a_piano.Sorgente == TPiano::TSorgente::Cambia)
        tenuti.push_back({FSource_BookingSpot->CellaId, DateOf(a_piano.CambiaDa), DateOf(a_piano.CambiaA)});
    else if (a_piano.Sorgente == TPiano::TSorgente::Nessuna)
        tenuti.push_back({FSource_BookingSpot->CellaId, a_S, a_E});
    for (const TPiano::TAggiunta& a : a_piano.Aggiunte) {
        for (const TTenuto& t : tenuti) {
            if (t.SpotId != a.SpotId) continue;
            // The overlap of two inclusive ranges runs from the later start to the earlier end; it
            // is empty when that start falls after that end. A single shared day counts.
            const TDateTime da = std::max(DateOf(a.Da), t.Da), fine = std::min(DateOf(a.A), t.A);
            if (da <= fine) return Testo_PostoGiaDellaPrenotazione(SpotDisplayText(a.SpotId), da, fine);
        }
        // Additions count as held from here on, so two entries of the same plan cannot collide
        // either.
        tenuti.push_back({a.SpotId, DateOf(a.Da), DateOf(a.A)});
    }
    return QString();
}

// Marks the source as deleted, but the object must stay alive: Aggiungi and RegistraSpostamento
// still read its place, package and number afterwards.
void TSpostaDate_e_Posto::Rimuovi() {
    TPosizioneSullaSpiaggia* s = FSource_BookingSpot;
    const bool daPropria = DateOf(s->DataDa) != 0, aPropria = DateOf(s->DataA) != 0;
    const TDateTime da = daPropria ? s->DataDa : FBooking->DataOraDa();
    const TDateTime a = aPropria ? s->DataA : FBooking->DataOraA();
    const QString ereditata = u" (ereditata da prenotazione)"_s;
    const QString testo = Format(u"Il posto sorgente %s è stato rimosso."_s, {SpotDisplayText(s->CellaId)}) + u' ' +
                          Format(u"Data iniziale: %s%s"_s, {DateText(da), daPropria ? QString() : ereditata}) + u", "_s +
                          Format(u"Data finale: %s%s"_s, {DateText(a), aPropria ? QString() : ereditata}) + u"."_s +
                          RifAltriPosti();
    // Tells Aggiungi that the purchase row of the source is free to be taken over.
    FOriginalBookingSpots_HasBeenDeleted = true;
    s->SetDelete(TBooking_Spot_DeleteReason::bsdr_Spostamento, FNewBookingSpots_GroupNum);
    FBooking->EventiAccaduti_Add(Evento::Prenotazione_Storia_EventoTipo_EliminaOmbrellone_PerSposta,
                                 FHistoryEvents_GroupIdNumber, testo, QString());
    // The equipment linked to the source by number goes with it. CopiaAttrezzatura later recreates
    // it on the new spots from the clone, where it is still present.
    for (TPrenotazione_Risorsa* r :
         FBooking->Risorse()->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO))
        if (!r->CellaId.isEmpty() && r->RimossaDT == 0 && r->PostoNellaPrenotazione_NumeroProgressivo == s->NumeroProgressivo)
            r->Delete();
}

// Gives the source the days it keeps, logs the change and clips its equipment. The history text is
// put together first, because it quotes the old dates that are then overwritten.
void TSpostaDate_e_Posto::CambiaSorgente(TDateTime a_da, TDateTime a_a) {
    TPosizioneSullaSpiaggia* s = FSource_BookingSpot;
    const bool daPropria = DateOf(s->DataDa) != 0, aPropria = DateOf(s->DataA) != 0;
    const TDateTime vecchioDa = daPropria ? s->DataDa : FBooking->DataOraDa();
    const TDateTime vecchioA = aPropria ? s->DataA : FBooking->DataOraA();
    const QString ereditata = u" (ereditata da prenotazione)"_s;
    const QString sufDa = daPropria ? QString() : ereditata, sufA = aPropria ? QString() : ereditata;
    const QString parteDa = vecchioDa != a_da
                                ? Format(u"Data iniziale: modificata da %s%s a %s"_s, {DateText(vecchioDa), sufDa, DateText(a_da)})
                                : Format(u"Data iniziale: %s%s (non modificata)"_s, {DateText(vecchioDa), sufDa});
    // The end as a day: the source's last day is kept at 23:59:59.999, whatever it was stored with.
    const QString parteA = DateOf(vecchioA) != DateOf(a_a)
                               ? Format(u"Data finale: modificata da %s%s a %s"_s, {DateText(vecchioA), sufA, DateText(a_a)})
                               : Format(u"Data finale: %s%s (non modificata)"_s, {DateText(vecchioA), sufA});
    const QString testo = Format(u"Modificate date al posto %s."_s, {s->RisolviNome()}) + u' ' + parteDa + u", "_s + parteA +
                          u"."_s + RifAltriPosti();
    // From here the source has dates of its own, even if it took them from the booking before.
    s->DataDa = DateOf(a_da);
    s->DataA = FineGiorno(a_a);
    s->GroupNum = FNewBookingSpots_GroupNum;
    FBooking->EventiAccaduti_Add(Evento::Prenotazione_Storia_EventoTipo_ModificateDateVecchioOmbrellone_PerSposta,
                                 FHistoryEvents_GroupIdNumber, testo, QString());
    // Equipment with dates of its own keeps only the days the source keeps: the days it loses go
    // with the new spot (CopiaAttrezzatura), so none is rented twice.
    const TDateTime da = DateOf(a_da), a = DateOf(a_a);
    for (TPrenotazione_Risorsa* r :
         FBooking->Risorse()->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO)) {
        if (r->IsDeleted()) continue;
        // Equipment belongs to the source by spot number; where no number is set, a matching place
        // id decides.
        const bool delPosto = r->PostoNellaPrenotazione_NumeroProgressivo == s->NumeroProgressivo ||
                              (r->PostoNellaPrenotazione_NumeroProgressivo <= 0 && !r->CellaId.isEmpty() && r->CellaId == s->CellaId);
        // Items with neither date set have no range of their own to clip.
        if (!delPosto || (DateOf(r->DataDa()) == 0 && DateOf(r->DataA()) == 0)) continue;
        TDateTime rs = 0, re = 0;
        r->RisolviDate(FBooking, rs, re);
        rs = DateOf(rs);
        re = DateOf(re);
        // Example: the source keeps 1 to 5. Equipment from 2 to 8 becomes 2 to 5, while equipment
        // from 7 to 9 gives 7 to 5, an empty range, and is deleted.
        const TDateTime nuovoDa = std::max(rs, da), nuovoA = std::min(re, a);
        if (nuovoDa > nuovoA) {
            r->Delete();
            continue;
        }
        if (nuovoDa == rs && nuovoA == re) continue;
        // An end that was not clipped is written back as stored, so its time of day, or an unset
        // date, survives.
        r->ImpostaDataDa_DataA(nuovoDa == rs ? r->DataDa() : nuovoDa, nuovoA == re ? r->DataA() : FineGiorno(nuovoA));
        r->SetModified();
    }
}

// Books one place for the given days, with the source's package and purchase, and notes its number
// for CopiaAttrezzatura.
void TSpostaDate_e_Posto::Aggiungi(const QString& a_spotId, TDateTime a_da, TDateTime a_a, bool a_conSpostamento) {
    FSource_BookingSpot->GroupNum = FNewBookingSpots_GroupNum;
    auto n = std::make_unique<TPosizioneSullaSpiaggia>();
    n->Id = NuovoId();
    n->SetCreatoDateTime(TClock::NowUTC());
    n->SetCreatoDaUserId(FCurrentUserId);
    n->SpiaggiaId = SpotBeachId(a_spotId);
    n->CellaId = a_spotId;
    n->DataDa = DateOf(a_da);
    n->DataA = DateOf(a_a);
    n->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_NonSpecificato;
    n->PacchettoId = FSource_BookingSpot->PacchettoId;
    n->Acquisto_NumeroProgressivo = LOld_AcquistoNum;
    // If the source is gone, the new spot takes over its purchase row. If the source remains, it
    // keeps that row and the new spot gets a number above the highest in the purchase, or 0 when
    // the purchase is not found.
    if (FOriginalBookingSpots_HasBeenDeleted) {
        n->AcquistoRiga_NumeroProgressivoDiInserimento = LOld_Acquisto_RigaNum;
    } else {
        const TPOS_Acquisto* acquisto =
            FBooking->POS_Acquisti() ? FBooking->POS_Acquisti()->Find_ByNumeroProgressivo(LOld_AcquistoNum) : nullptr;
        n->AcquistoRiga_NumeroProgressivoDiInserimento = acquisto ? acquisto->GetMax_NumProgr() + 1001 : 0;
    }
    // The raw pointer is taken before ownership passes to the list. NumeroProgressivo is read only
    // after Add, as it is not set here.
    TPosizioneSullaSpiaggia* nuova = n.get();
    FBooking->PosizioniSullaSpiaggia()->Add(std::move(n));
    // A plan adds at most two spots, so the ten places suffice. A number that did not fit would
    // leave its spot without equipment.
    if (l_new_pss_NumeroProgressivo_Count < 10)
        l_new_pss_NumeroProgressivo_Array[l_new_pss_NumeroProgressivo_Count++] = nuova->NumeroProgressivo;
    // New days on the same place are no displacement, even when the plan asks for one.
    if (a_conSpostamento && a_spotId != FSource_BookingSpot->CellaId) {
        nuova->SetSpostamentoDaId(FSource_BookingSpot->CellaId);
        RegistraSpostamento(nuova);
    }
    FBooking->EventiAccaduti_Add(Evento::Prenotazione_Storia_EventoTipo_AggiuntoOmbrellone_PerSposta,
                                 FHistoryEvents_GroupIdNumber, nuova->RisolviNome(), QString());
}

// Links the source to the new spot by id, number and place. Example: with source 1 to 10 and 4 to
// 6 moved, the source was already cut to 3, so Da_LastDate is 3 and A_FirstDate is 4.
void TSpostaDate_e_Posto::RegistraSpostamento(const TPosizioneSullaSpiaggia* a_nuova) {
    TBooking_Spot_Displacement_List* list = FBooking->SpotDisplacementList_CreateIfNecessary();
    auto d = std::make_unique<TBooking_Spot_Displacement>();
    TDateTime locale = 0, utc = 0;
    TClock::NowLocalAndUTC(locale, utc);
    d->ID = NuovoId();
    d->CreateDateTimeUTC = utc;
    d->CreateDate = locale;
    d->CreateUserId = FCurrentUserId;
    d->BookingId = FBooking->Id;
    d->SpostamentoNum = list->GetMaxId() + 1;
    d->GroupNumber = 0;
    d->SourceBookingSpotId = FSource_BookingSpot->Id;
    d->Da_PSS_Num = FSource_BookingSpot->NumeroProgressivo;
    d->Da_SpotId = FSource_BookingSpot->CellaId;
    d->Da_LastDate = DateOf(FSource_BookingSpot->DataA);
    d->DestinationBookingSpotId = a_nuova->Id;
    d->A_PSS_Num = a_nuova->NumeroProgressivo;
    d->A_SpotId = a_nuova->CellaId;
    d->A_FirstDate = a_nuova->DataDa;
    d->Hide = false;
    d->ClosedDateTimeUTC = 0;
    list->Add(std::move(d));
}

// Recreates the source's equipment on each new spot, limited to the days both have. All copies of
// one move share a single group number, taken before the loop.
void TSpostaDate_e_Posto::CopiaAttrezzatura() {
    const int32_t gruppo = FBooking->Risorse()->GetGruppoMax() + 1;
    // The source is looked up in the clone by number, because FSource_BookingSpot points into the
    // live booking.
    const TPosizioneSullaSpiaggia* sorgente = FBookingCopy->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(FSource_BookingSpot_Num);
    if (!sorgente) return;
    for (int32_t i = 0; i < l_new_pss_NumeroProgressivo_Count; ++i) {
        l_new_pss_NumeroProgressivo = l_new_pss_NumeroProgressivo_Array[i];
        if (l_new_pss_NumeroProgressivo <= 0) continue;
        const TPosizioneSullaSpiaggia* nuova = FBooking->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(l_new_pss_NumeroProgressivo);
        if (!nuova) continue;
        const TDateTime nS = DateOf(nuova->DataDa), nE = DateOf(nuova->DataA);
        for (const TPrenotazione_Risorsa* r : FBookingCopy->SelectResources(sorgente->CellaId, nS, nE, true)) {
            // Only the equipment of the source's spot; the booking's own stays where it is.
            if (r->IsDeleted() || r->ResolveSpotId(FBookingCopy.get()) != sorgente->CellaId) continue;
            TDateTime rs = 0, re = 0;
            r->RisolviDate(FBookingCopy.get(), rs, re);
            // Equipment is cut to the new spot but never extended: an item from 1 to 10 on a new
            // spot from 1 to 12 still ends on 10. In a three-way split, the same item yields 4 to
            // 6 on the destination and 7 to 10 on the remaining part.
            const TDateTime da = std::max(DateOf(rs), nS), a = std::min(DateOf(re), nE);
            if (da > a) continue;
            std::unique_ptr<TPrenotazione_Risorsa> copia = r->DeepClone();
            copia->PosizioneOrdinale = FBooking->Risorse()->GetPosizioneOrdinaleMax() + 1;
            copia->Sorgente = TSorgenteDellaRisorsa_Enum::SorgenteDellaRisorsa_Spostamento;
            copia->AggiuntaDT = TClock::Now();
            copia->ModificataDT = 0;
            copia->TempoGG = 0;
            copia->TempoOre = 0;
            copia->ImpostaDataDa_DataA(da, a);
            copia->Gruppo = gruppo;
            // Number and place must both point to the new spot; the clone still carries the
            // source's values.
            copia->PostoNellaPrenotazione_NumeroProgressivo = nuova->NumeroProgressivo;
            copia->CellaId = nuova->CellaId;
            FBooking->Risorse()->Add_JSONReader(std::move(copia));
        }
    }
}
