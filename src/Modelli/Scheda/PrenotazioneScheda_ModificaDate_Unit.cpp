/*
 * Works out within which days a spot or a piece of equipment may be moved, lets the operator shift
 * its first and last day inside them, and writes the result to the booking. A helper computes the
 * present span and the outer limits; the panel copies the span into its new dates and changes just
 * those copies. The helper's dates stay untouched while the panel is open, since the texts, the
 * history events and the matching of equipment compare against them. One of the two opening
 * methods must run first, and a save or a cancel closes the panel until it is opened again.
 */
#include "Modelli/Scheda/PrenotazioneScheda_ModificaDate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"

using DateTimeCore::DateOf;

namespace PrenotazioneScheda_ModificaDate_detail {

QString ModificaDate_D(TDateTime a_d) { return DateToStr(a_d); }
TDateTime ModificaDate_FineGiorno(TDateTime a_d) { return TCalvexa_Date_Helper::RecordTime_FinoA_Mezzanotte(DateOf(a_d)); }
// Times are cut off first, so the count depends on the days alone and not on the hour at which a
// span starts or ends.
int32_t ModificaDate_GG(TDateTime a_da, TDateTime a_a) {
    return TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(DateOf(a_da), DateOf(a_a));
}

// The last day of the project's seasons of a_giorno's year; 0 when that year has none.
TDateTime ModificaDate_FineStagione(TDateTime a_giorno) {
    // The shared pointer is held through the loop, which works on raw pointers to the seasons. No
    // seasons at all gives 0, which the caller takes as no limit.
    const std::shared_ptr<const TStagioni> stagioni = TStagioniApplicazione::Get();
    if (!stagioni) return 0;
    const int32_t anno = DateTimeCore::YearOf(DateOf(a_giorno));
    int64_t fine = 0;
    // A season belongs to the year in which it ends, so one that runs over New Year counts for the
    // later year. Those lacking either date are skipped. Taking the maximum makes the result
    // independent of the list's order.
    for (const TStagione* s : stagioni->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC))
        if (s->GiornoDa() != 0 && s->GiornoA() != 0 && DateTimeCore::YearOf(TDateTime(s->GiornoA())) == anno)
            fine = std::max(fine, s->GiornoA());
    return TDateTime(fine);
}

}  // namespace PrenotazioneScheda_ModificaDate_detail

using namespace PrenotazioneScheda_ModificaDate_detail;

// Both Imposta methods start here, so an early return leaves the helper refusing changes, with its
// dates at 0 and nothing left from an earlier item.
void TPrenotazione_ModificaDate_Helper_Base::Azzera() {
    FPuoiModificareDate = false;
    FDataDa = FDataA = FDataEsternaMin = FDataEsternaMax = 0;
}

void TPrenotazione_ModificaDateRisorsa_Helper::Imposta(const TPrenotazione* a_po, const TPrenotazione_Risorsa* a_risorsa) {
    Azzera();
    if (!a_po || !a_risorsa) return;
    // Each end is resolved on its own: equipment with a first day but no last day keeps its own
    // start and takes the booking's end.
    TDateTime first = a_risorsa->DataDa();
    if (DateOf(first) == 0) first = a_po->GetDataIniziale_InFunzioneDiStato();
    TDateTime last = a_risorsa->DataA();
    if (DateOf(last) == 0) last = a_po->GetDataFinale_InFunzioneDiStato();
    FPuoiModificareDate = !a_risorsa->IsDeleted() && DateOf(first) != 0 && DateOf(last) != 0;
    if (!FPuoiModificareDate) return;
    FDataDa = first;
    FDataA = last;
    // The outer limits are the booking's own dates for its state, so equipment is not lengthened
    // past the booking from this panel.
    FDataEsternaMin = a_po->GetDataIniziale_InFunzioneDiStato();
    FDataEsternaMax = a_po->GetDataFinale_InFunzioneDiStato();
}

void TPrenotazione_ModificaDateOmbrellone_Helper::Imposta(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss,
                                                          const TAggiungiGG_Day_List* a_dayList) {
    Azzera();
    if (!a_po || !a_pss) return;
    // A spot without its own dates takes the booking's DataOraDa and DataOraA, not the dates by
    // state used for equipment.
    const TDateTime first = DateOf(a_pss->DataDa) == 0 ? a_po->DataOraDa() : a_pss->DataDa;
    const TDateTime last = DateOf(a_pss->DataA) == 0 ? a_po->DataOraA() : a_pss->DataA;
    FPuoiModificareDate = !a_pss->IsDeleted() && DateOf(first) != 0 && DateOf(last) != 0;
    if (!FPuoiModificareDate) return;
    FDataDa = first;
    FDataA = last;
    FDataPOStart = DateOf(a_po->DataOraDa());
    FDataPOEnd = DateOf(a_po->DataOraA());
    // The limits start as the present span. Without a day list they stay so, and the spot can be
    // shortened but not lengthened.
    FDataEsternaMin = first;
    FDataEsternaMax = last;
    FDD_Before = 0;
    FDD_After = 0;
    if (!a_dayList) return;
    a_dayList->FreeGGCount_PSS(a_po, a_pss, FDD_Before, FDD_After);
    // A spot from day 10 to day 15, with 3 free days before and 2 after, gets the limits 7 and 17.
    FDataEsternaMin = FDD_Before >= 1 ? DateOf(first) - FDD_Before : DateOf(first);
    FDataEsternaMax = FDD_After >= 1 ? DateOf(last) + FDD_After : DateOf(last);
    // The free days are counted over the beach reading's days, which run past the season (to 30
    // September at least): a spot is lengthened up to the season's last day, never beyond.
    const TDateTime fineStagione = ModificaDate_FineStagione(last);
    // With a last day of 10 September and 20 free days the limit would be 30 September; a season
    // ending on the 15th brings it down to the 15th. If the season ended on the 5th the limit
    // would stay at the 10th, because the inner maximum keeps the spot's present last day allowed.
    if (fineStagione != 0 && FDataEsternaMax > fineStagione) FDataEsternaMax = std::max(DateOf(last), fineStagione);
}

// True when the span sticks out of the booking at either end; a span inside it does not count. For
// a booking from day 10 to day 20, a spot from 9 to 15 gives true and one from 12 to 20 gives
// false. A date of 0 means that end is not considered.
bool TPrenotazione_ModificaDateOmbrellone_Helper::StaiModificandoDateDellaPO(TDateTime a_dataDa, TDateTime a_dataA) const {
    if (a_dataDa != 0 && FDataPOStart > DateOf(a_dataDa)) return true;
    if (a_dataA != 0) return DateOf(a_dataA) > FDataPOEnd;
    return false;
}

QString TModificaDate_Pannello::TestoNumeroDiGG(TDateTime a_da, TDateTime a_a) {
    // Both end days count: from day 10 to day 12 the difference is 2 and the text says 3. The
    // absolute value makes the order of the two dates irrelevant.
    const int n = int(std::abs(DateOf(a_a) - DateOf(a_da)));
    if (n == 0) return Format(QStringLiteral("1 %s"), {QStringLiteral("g")});
    return Format(QStringLiteral("%d %s"), {n + 1, QStringLiteral("gg")});
}

// The helper not in use may still hold the data of an earlier opening, so code that serves both
// kinds reads its limits through here.
const TPrenotazione_ModificaDate_Helper_Base& TModificaDate_Pannello::Limiti() const {
    if (FPerPosto) return FMDH_Posto;
    return FMDH_Risorsa;
}

void TModificaDate_Pannello::Apri(TPrenotazione* a_po) {
    FChiuso = false;
    FPO2_Weak = a_po;
    const auto& lim = Limiti();
    // The first day is fixed once the booking is cancelled or its occupation has ended, while the
    // last day depends on the helper's permission alone.
    FPuoiModificareDataDa = a_po && lim.FPuoiModificareDate && a_po->Stato() != TPOTipo_Enum::POTipo_Prenotazione_Annullata &&
                            a_po->Stato() != TPOTipo_Enum::POTipo_Occupazione_Terminata;
    FPuoiModificareDate = lim.FPuoiModificareDate;
    FDataDa_Nuova = lim.FDataDa;
    FDataA_Nuova = lim.FDataA;
}

void TModificaDate_Pannello::ApriRisorsa(TPrenotazione* a_po, TPrenotazione_Risorsa* a_risorsa) {
    // The kind and its helper are set before Apri, which reads both through Limiti; in another
    // order it would copy the dates of the previous item.
    FPerPosto = false;
    FPSS_Weak = nullptr;
    FRisorsaNellaPO_Weak = a_risorsa;
    FMDH_Risorsa.Imposta(a_po, a_risorsa);
    Apri(a_po);
}

void TModificaDate_Pannello::ApriPosto(TPrenotazione* a_po, TPosizioneSullaSpiaggia* a_pss,
                                       const TAggiungiGG_Day_List* a_dayList) {
    FPerPosto = true;
    FRisorsaNellaPO_Weak = nullptr;
    FPSS_Weak = a_pss;
    FMDH_Posto.Imposta(a_po, a_pss, a_dayList);
    Apri(a_po);
}

// The four step methods return true when a date moved, and leave both dates alone otherwise.
bool TModificaDate_Pannello::DataDa_Meno() {
    if (!FPuoiModificareDataDa) return false;
    if (DateOf(FDataDa_Nuova) > DateOf(Limiti().FDataEsternaMin)) {
        FDataDa_Nuova = DateOf(FDataDa_Nuova) - 1;
        return true;
    }
    return false;
}

bool TModificaDate_Pannello::DataDa_Piu() {
    if (!FPuoiModificareDataDa) return false;
    const TDateTime da = DateOf(FDataDa_Nuova), a = DateOf(FDataA_Nuova);
    // On a one-day spot, raising the start alone would put it after the end. Both days move
    // instead: day 12 with a limit of 14 becomes day 13. One-day equipment stays where it is.
    if (FPerPosto && da == a) {
        // a one-day span moves as a block
        if (DateOf(Limiti().FDataEsternaMax) > a) {
            FDataDa_Nuova = da + 1;
            FDataA_Nuova = a + 1;
            return true;
        }
        return false;
    }
    if (a > da) {
        FDataDa_Nuova = da + 1;
        return true;
    }
    return false;
}

bool TModificaDate_Pannello::DataA_Meno() {
    const TDateTime da = DateOf(FDataDa_Nuova), a = DateOf(FDataA_Nuova);
    if (FPerPosto && da == a) {
        // Moving the block back also changes the first day, so this needs the permission for the
        // start and room before it.
        if (FPuoiModificareDataDa && da > DateOf(Limiti().FDataEsternaMin)) {
            FDataDa_Nuova = da - 1;
            FDataA_Nuova = a - 1;
            return true;
        }
        return false;
    }
    if (a > da) {
        FDataA_Nuova = a - 1;
        return true;
    }
    return false;
}

bool TModificaDate_Pannello::DataA_Piu() {
    // No permission test is needed here: a helper that refuses leaves the last day and its limit
    // both at 0, so the comparison fails.
    if (DateOf(Limiti().FDataEsternaMax) > DateOf(FDataA_Nuova)) {
        FDataA_Nuova = DateOf(FDataA_Nuova) + 1;
        return true;
    }
    return false;
}

QString TModificaDate_Pannello::TestoDatePrecedenti() const {
    return Format(QStringLiteral("Date precedenti (%s)"), {TestoNumeroDiGG(Limiti().FDataDa, Limiti().FDataA)});
}

QString TModificaDate_Pannello::TestoDataDa_Info() const {
    return Format(FPerPosto ? QStringLiteral("minimo %s") : QStringLiteral("fino a %s"), {ModificaDate_D(Limiti().FDataEsternaMin)});
}

QString TModificaDate_Pannello::TestoDataA_Info() const {
    return Format(FPerPosto ? QStringLiteral("massimo %s") : QStringLiteral("fino a %s"), {ModificaDate_D(Limiti().FDataEsternaMax)});
}

// Moving a spot from 10-15 to 11-16 keeps its length and gives no note about amounts; stretching
// it to 10-16 does. The note about the booking's dates is separate and can appear together with
// it.
QString TModificaDate_Pannello::TestoNumeroDiGG_Nuovo() const {
    QString t = TestoNumeroDiGG(FDataDa_Nuova, FDataA_Nuova);
    if (FPerPosto && FMDH_Posto.StaiModificandoDateDellaPO(DateOf(FDataDa_Nuova), DateOf(FDataA_Nuova)))
        t += QStringLiteral("\nVerranno modificate le date della prenotazione.");
    // The purchases keep the days they were priced for: the operator is told before saving.
    if (FPerPosto && FPuoiModificareDate &&
        std::abs(DateOf(FDataA_Nuova) - DateOf(FDataDa_Nuova)) != std::abs(DateOf(Limiti().FDataA) - DateOf(Limiti().FDataDa)))
        t += QStringLiteral("\nGli importi degli acquisti non vengono ricalcolati.");
    return t;
}

// An empty text means that the date may be edited; otherwise the text is the reason to show.
QString TModificaDate_Pannello::TapDataDa() const {
    if (!FPuoiModificareDataDa) return QStringLiteral("Non è possibile modificare la data iniziale.");
    if (FPuoiModificareDate) return QString();
    return QStringLiteral("Non è possibile modificare le date.");
}

QString TModificaDate_Pannello::TapDataA() const {
    if (FPuoiModificareDate) return QString();
    return QStringLiteral("Non è possibile modificare le date.");
}

QString TModificaDate_Pannello::TitoloCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind) const {
    switch (a_kind) {
        case TCfg_SelectDateFromCalendar_DateKind::csdfcdk_DateEnd: return QStringLiteral("Seleziona nuova data finale");
        case TCfg_SelectDateFromCalendar_DateKind::csdfcdk_DateStart: return QStringLiteral("Seleziona nuova data iniziale");
    }
    throw Exception(QStringLiteral("Error Message"));
}

// The previous dates come from the helper, so the text keeps showing the span as it was at
// opening, whatever has been changed in the panel since.
QString TModificaDate_Pannello::InfoCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind) const {
    const auto& lim = Limiti();
    QString sb;
    if (DateOf(lim.FDataDa) != DateOf(lim.FDataA))
        sb += Format(QStringLiteral("Date precedente: Da %s a %s."), {ModificaDate_D(lim.FDataDa), ModificaDate_D(lim.FDataA)});
    else
        sb += Format(QStringLiteral("Data precedente: %s."), {ModificaDate_D(lim.FDataDa)});
    sb += QStringLiteral("\n\n");
    const bool inizio = a_kind == TCfg_SelectDateFromCalendar_DateKind::csdfcdk_DateStart;
    sb += Format(QStringLiteral("Per modificare la %s, selezionare un giorno nel calendario e premere il pulsante [SELEZIONA]."),
                 {inizio ? QStringLiteral("data iniziale") : QStringLiteral("data finale")});
    sb += QStringLiteral("\n\n");
    if (FPerPosto) {
        // The label function also fills a row and an area, which are not used here.
        int32_t fila = 0;
        TIconeArea_Insieme_Enum insieme = 0;
        const QString label = FPSS_Weak && !FPSS_Weak->CellaId.isEmpty()
                                  ? SpotId_ToCodeAtLabel(FPSS_Weak->CellaId, fila, insieme)
                                  : QString();
        sb += Format(QStringLiteral("Periodo disponibile nel %s (giorni liberi):"), {label});
    } else {
        QString nome, posto;
        if (FRisorsaNellaPO_Weak) {
            nome = FRisorsaNellaPO_Weak->RisolviNome();
            const QString spotId = FRisorsaNellaPO_Weak->ResolveSpotId(FPO2_Weak);
            int32_t fila = 0;
            TIconeArea_Insieme_Enum insieme = 0;
            if (!spotId.isEmpty()) posto = SpotId_ToCodeAtLabel(spotId, fila, insieme);
        }
        sb += Format(QStringLiteral("Periodo disponibile per la risorsa %s nel posto %s:"), {nome, posto});
    }
    sb += QStringLiteral("\n");
    sb += Format(QStringLiteral("  a partire dal giorno %s"), {ModificaDate_D(lim.FDataEsternaMin)});
    sb += QStringLiteral("\n");
    sb += Format(QStringLiteral("  fino al giorno %s"), {ModificaDate_D(lim.FDataEsternaMax)});
    return sb;
}

// Returns an empty text when the day was taken, or a message with the date left unchanged. The
// permissions are not tested here, so TapDataDa or TapDataA must be asked first.
QString TModificaDate_Pannello::ScegliDaCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind, TDateTime a_giorno) {
    const TDateTime d = DateOf(a_giorno);
    const TDateTime min = DateOf(Limiti().FDataEsternaMin), max = DateOf(Limiti().FDataEsternaMax);
    const bool fine = a_kind == TCfg_SelectDateFromCalendar_DateKind::csdfcdk_DateEnd;
    if (!fine && a_kind != TCfg_SelectDateFromCalendar_DateKind::csdfcdk_DateStart)
        throw Exception(QStringLiteral("Error Message"));
    if (d < min) return Format(QStringLiteral("La data non può essere precedente a %s."), {ModificaDate_D(min)});
    if (d > max) return Format(QStringLiteral("La data non può essere successiva a %s."), {ModificaDate_D(max)});
    // After the outer limits the day is checked against the other end as it stands now, which
    // keeps the start from passing the end. With new dates 10-15 and limits 7-17, a start of 8 is
    // taken, while 16 is refused although it lies within the limits.
    if (fine && d < DateOf(FDataDa_Nuova))
        return Format(QStringLiteral("La data non può essere precedente a %s (data iniziale della prenotazione)."),
                      {ModificaDate_D(DateOf(FDataDa_Nuova))});
    if (!fine && d > DateOf(FDataA_Nuova))
        return Format(QStringLiteral("La data non può essere successiva a %s (data finale della prenotazione)."),
                      {ModificaDate_D(DateOf(FDataA_Nuova))});
    (fine ? FDataA_Nuova : FDataDa_Nuova) = d;
    return QString();
}

// Salva has checked both pointers before calling this. The old dates in the event come from the
// helper, so equipment that had none of its own is recorded with those it took from the booking;
// afterwards it has its own.
void TModificaDate_Pannello::ApplicaRisorsa() {
    TPrenotazione_Risorsa* r = FRisorsaNellaPO_Weak;
    const auto& lim = FMDH_Risorsa;
    const int32_t vecchi = ModificaDate_GG(lim.FDataDa, lim.FDataA);
    const int32_t nuovi = ModificaDate_GG(FDataDa_Nuova, FDataA_Nuova);
    const QString testo =
        Format(QStringLiteral("%s da %s-%s (%d gg) a %s-%s (%d gg)."),
               {r->RisolviNome(), ModificaDate_D(lim.FDataDa), ModificaDate_D(lim.FDataA), vecchi, ModificaDate_D(FDataDa_Nuova), ModificaDate_D(FDataA_Nuova), nuovi});
    FPO2_Weak->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDateRisorsa, 0,
                                  testo, QString());
    r->ImpostaDataDa_DataA(FDataDa_Nuova, ModificaDate_FineGiorno(FDataA_Nuova));
    // The stored number of days must follow the new dates, and is the same count as in the history
    // text.
    r->TempoGG = nuovi;
    r->SetModified();
}

void TModificaDate_Pannello::ApplicaPosto() {
    TPrenotazione* po = FPO2_Weak;
    TPosizioneSullaSpiaggia* pss = FPSS_Weak;
    const auto& lim = FMDH_Posto;
    // Taken before the event is added, this is the number the event will have. It opens the text
    // of every event written here and is passed on to the booking at the end, which ties them
    // together: with 7 events already there, they all start with [8].
    const int32_t g = po->EventiAccaduti_Count() + 1;
    const int32_t vecchi = ModificaDate_GG(lim.FDataDa, lim.FDataA);
    const int32_t nuovi = ModificaDate_GG(FDataDa_Nuova, FDataA_Nuova);
    po->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDateOmbrellone, 0,
                           Format(QStringLiteral("[%d] %s da %s-%s %d gg a %s-%s %d gg."),
                                  {g, pss->RisolviNome(), ModificaDate_D(lim.FDataDa), ModificaDate_D(lim.FDataA), vecchi, ModificaDate_D(FDataDa_Nuova),
                                   ModificaDate_D(FDataA_Nuova), nuovi}),
                           QString());
    pss->ImpostaDataDa_DataA(FDataDa_Nuova, ModificaDate_FineGiorno(FDataA_Nuova));
    for (const auto& r : po->Risorse()->ReadOnlyList()) {
        // Both the cell and the progressive number must match, so equipment tied to another spot
        // entry of the booking is left alone.
        if (r->IsDeleted() || r->CellaId != pss->CellaId ||
            r->PostoNellaPrenotazione_NumeroProgressivo != pss->NumeroProgressivo)
            continue;
        QString testo = Format(QStringLiteral("[%d] %s "), {g, r->RisolviNome()});
        TDateTime da = r->DataDa(), a = r->DataA();
        bool cambiaDa = false, cambiaA = false;
        // An end follows the spot only if it fell on the spot's old day. When a spot goes from
        // 10-15 to 9-17, equipment on 10-12 becomes 9-12 and equipment on 11-14 stays. An end
        // without a date is left without one.
        if (r->DataDa() != 0 && DateOf(r->DataDa()) == DateOf(lim.FDataDa)) {
            testo += Format(QStringLiteral("DA: %s > %s"), {ModificaDate_D(r->DataDa()), ModificaDate_D(FDataDa_Nuova)});
            da = DateOf(FDataDa_Nuova);
            cambiaDa = true;
        }
        if (r->DataA() != 0 && DateOf(r->DataA()) == DateOf(lim.FDataA)) {
            if (cambiaDa) testo += QStringLiteral(", ");
            testo += Format(QStringLiteral("A: %s > %s"), {ModificaDate_D(r->DataA()), ModificaDate_D(FDataA_Nuova)});
            a = DateOf(FDataA_Nuova);  // at 00:00 of the day, not at the end the spot takes above
            cambiaA = true;
        }
        testo += QStringLiteral(".");
        // Equipment that shares neither end with the spot gets no event and is not marked as
        // modified.
        if (!cambiaDa && !cambiaA) continue;
        r->ImpostaDataDa_DataA(da, a);
        r->SetModified();
        po->EventiAccaduti_Add(TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaDateRisorsa, 0,
                               testo, QString());
    }
    // This comes last, when the spot and its equipment already carry their new dates.
    po->ModificaDateDellaPO_ACausaDiModificaDateDiUnPosto(g);
}

TModificaDateOmbrellone_Risultato TModificaDate_Pannello::Salva() {
    TModificaDateOmbrellone_Risultato out;
    if (FChiuso) return out;
    // Closing before any work makes the save happen once: a second call returns an empty result
    // and adds no further events.
    FChiuso = true;
    if (!FPuoiModificareDate || !FPO2_Weak) return out;
    if (FPerPosto && FPSS_Weak) {
        ApplicaPosto();
        out.Save = true;
        // The old and new dates are reported for a spot; for equipment just the Save mark is set.
        out.Old_DateStart = DateOf(FMDH_Posto.FDataDa);
        out.Old_DateEnd = DateOf(FMDH_Posto.FDataA);
        out.New_DateStart = DateOf(FDataDa_Nuova);
        out.New_DateEnd = DateOf(FDataA_Nuova);
    } else if (!FPerPosto && FRisorsaNellaPO_Weak) {
        ApplicaRisorsa();
        out.Save = true;
    }
    return out;
}

// True tells that a save was asked for on an open panel, not that something was written; Salva's
// own result is not passed on.
bool TModificaDate_Pannello::Chiudi(bool a_salva) {
    if (FChiuso) return false;
    if (!a_salva) {
        FChiuso = true;
        return false;
    }
    Salva();
    if (!FPerPosto) {
        FRisorsaNellaPO_Weak = nullptr;  // the resource panel forgets what it changed
        FPO2_Weak = nullptr;
    }
    return true;
}
