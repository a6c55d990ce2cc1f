/*
 * Checks and records no-show days of a booking's spots, and counts them for the summary.
 * TPO_NoShow_Helper::Add is the central gate: it validates a run of days against the spot's range,
 * the existing no-shows and the occupancy, and writes only after all checks pass. The weekday
 * functions build on it with one-day calls, either as a dry run that lists the addable days or as
 * real additions. GiorniDelPosto supplies the day range to all of them. Dates are handled as whole
 * day numbers with both ends included.
 */
#include "App/PO_NoShow_Helper_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDate>
#include <cmath>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace PO_NoShow_Helper_Unit_detail {

// Drops the time of day, the fractional part of a TDateTime, so that days can be compared and
// stepped by 1.
TDateTime Giorno(TDateTime a) { return std::floor(a); }
TDateTime Piu(TDateTime a, int32_t n) { return Giorno(a) + n; }

}  // namespace PO_NoShow_Helper_Unit_detail

namespace NSD = PO_NoShow_Helper_Unit_detail;

void TBooking_NoShow_Summary::Add(std::unique_ptr<TBooking_NoShow_Summary_Item> AItem) {
    if (AItem) FItems.push_back(std::move(AItem));
}

void TBooking_NoShow_Summary::CountDays(int32_t& ADays, int32_t& ANoShowDays) const {
    ADays = 0;
    ANoShowDays = 0;
    for (const auto& i : FItems) {
        ADays += i->FDays;
        ANoShowDays += i->FNoShowDays;
    }
}

std::unique_ptr<TBooking_NoShow_Summary> TBooking_NoShow_Summary_Factory::CreateNoShowSummary(const TPrenotazione* ABooking) {
    if (!ABooking) return nullptr;
    auto s = std::make_unique<TBooking_NoShow_Summary>(ABooking->Id);
    // A booking without a spot list gives an empty summary, whereas a missing booking gives null.
    if (!ABooking->PosizioniSullaSpiaggia()) return s;
    for (const TPosizioneSullaSpiaggia* p : ABooking->PosizioniSullaSpiaggia()->ToArray()) {
        if (!p || p->CellaId.isEmpty() || p->IsEliminato_o_Concluso_Controlla()) continue;
        TDateTime da = 0, a = 0;
        TPO_NoShow_Helper::GiorniDelPosto(ABooking, p, da, a);
        int32_t days = 0, noShow = 0;
        // Both ends count: 10 to 12 gives 3 days. A spot with no known start (da is 0) counts
        // none, which also avoids walking from day zero.
        for (TDateTime d = da; d <= a && da > 0; d += 1) {
            ++days;
            if (ABooking->NoShow_Exists_CellaId_Date(p->CellaId, d)) ++noShow;
        }
        s->Add(std::make_unique<TBooking_NoShow_Summary_Item>(p->NumeroProgressivo, p->CellaId, da, a, days, noShow));
    }
    return s;
}

// The sum runs over all live spots, so two spots of 7 days with 3 no-shows in total give 11.
int32_t TBooking_NoShowSummary_Helper::GetAvailableDays(const TPrenotazione* ABooking) {
    std::unique_ptr<TBooking_NoShow_Summary> s = TBooking_NoShow_Summary_Factory::CreateNoShowSummary(ABooking);
    if (!s) return 0;
    int32_t days = 0, noShow = 0;
    s->CountDays(days, noShow);
    return days - noShow;
}

void TPO_NoShow_Helper::GiorniDelPosto(const TPrenotazione* APO, const TPosizioneSullaSpiaggia* APSS, TDateTime& ADa,
                                       TDateTime& AA) {
    ADa = 0;
    AA = 0;
    if (!APSS) return;
    // Each end is resolved on its own: the spot's date if set, else the booking's, else 0. Callers
    // read 0 as no limit on that side.
    ADa = NSD::Giorno(APSS->DataDa > 0 ? APSS->DataDa : (APO ? APO->DataOraDa() : 0));
    AA = NSD::Giorno(APSS->DataA > 0 ? APSS->DataA : (APO ? APO->DataOraA() : 0));
}

int32_t TPO_NoShow_Helper::PSS_Count(const TPrenotazione* APO, int32_t& APSSNum_First) {
    APSSNum_First = 0;
    int32_t count = 0;
    if (!APO || !APO->PosizioniSullaSpiaggia()) return 0;
    for (const TPosizioneSullaSpiaggia* p : APO->PosizioniSullaSpiaggia()->ToArray_PerDataIniziale(false)) {
        if (!p || p->IsDeleted()) continue;
        // The first live spot in the list's start-date order, which need not be the one with the
        // lowest number.
        if (count == 0) APSSNum_First = p->NumeroProgressivo;
        ++count;
    }
    return count;
}

QString TPO_NoShow_Helper::TestoGiaImpostato(TDateTime a_giorno, const QString& a_spotId) {
    return Format(u"Non è possibile impostare il giorno %s, posto %s come no-show: Già impostato."_s,
                  {DateToStr(a_giorno), SpotId_ResolveDisplayText(a_spotId)});
}

// With ACheckOnly nothing is changed and the result tells whether the same call would pass the
// checks. On failure a_errorText holds the reason for the user.
bool TPO_NoShow_Helper::Add(bool ACheckOnly, TPrenotazione* APO, const TPosizioneSullaSpiaggia* APSS,
                            const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData, TDateTime ADateStart,
                            int32_t ANumeroDiGG, QString& a_errorText) {
    a_errorText.clear();
    if (!APO) {
        a_errorText = u"Modello prenotazione assente."_s;
        return false;
    }
    if (!APSS) {
        a_errorText = u"Selezionare il posto."_s;
        return false;
    }
    if (ANumeroDiGG < 1) {
        a_errorText = u"Il numero di giorni deve essere maggiore o uguale a 1."_s;
        return false;
    }
    const TDateTime inizio = NSD::Giorno(ADateStart);
    // The last day is included: 3 days from day 10 end on day 12.
    const TDateTime fine = NSD::Piu(inizio, ANumeroDiGG - 1);
    TDateTime primo = 0, ultimo = 0;
    GiorniDelPosto(APO, APSS, primo, ultimo);
    if (primo > 0 && inizio < primo) {
        a_errorText = Format(u"La data non può essere precedente a %s."_s, {DateToStr(primo)});
        return false;
    }
    if (ultimo > 0 && inizio > ultimo) {
        a_errorText = Format(u"La data non può essere successiva a %s."_s, {DateToStr(ultimo)});
        return false;
    }
    // The two checks above only place the first day inside the range; a longer run can still pass
    // its end.
    if (ultimo > 0 && fine > ultimo) {
        a_errorText = Format(u"La data finale non può essere successiva a %s."_s, {DateToStr(ultimo)});
        return false;
    }
    // Recording a day twice would leave it a no-show after one of the two is deleted.
    for (TDateTime d = inizio; d <= fine; d += 1) {
        if (APO->NoShow_Exists_CellaId_Date(APSS->CellaId, d)) {
            a_errorText = TestoGiaImpostato(d, APSS->CellaId);
            return false;
        }
    }
    // Without period data the occupancy check is skipped and only the range and duplicate checks
    // apply.
    if (AData) {
        std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> stato =
            AData->OttieniInformazioniSuCella_fromTopologyInRAM(APSS->CellaId, APO->Id);
        if (!stato) {
            a_errorText = Format(u"[NO-SHOW] [Add] Errore: Stato occupazione posto \"%s\"."_s,
                                 {SpotId_ResolveDisplayText(APSS->CellaId)});
            return false;
        }
        QString giorni;
        // The spot is normally occupied by this very booking, so its own id is ignored and only
        // other bookings block. All blocked days are collected, so the user sees the full list at
        // once.
        for (TDateTime d = inizio; d <= fine; d += 1)
            if (stato->IsGiornoOccupato_IgnoreBookingId(d, APO->Id)) giorni += u"  "_s + DateToStr(d) + u'\n';
        if (!giorni.isEmpty()) {
            a_errorText = u"Non è possibile modificare perché uno o più giorni sono già occupati.\n\n"_s + giorni;
            return false;
        }
    }
    // Everything above only reads and covers the whole run of days, so a refusal never leaves part
    // of the run recorded.
    if (ACheckOnly) return true;
    APO->NoShowList_CreaSeNecessario();
    TPrenotazione_NoShow_List* list = APO->NowShowList();
    for (TDateTime d = inizio; d <= fine; d += 1) {
        auto item = std::make_unique<TPrenotazione_NoShow_Item>();
        // Asked again on each pass because the item just added raises the maximum: with 7 as the
        // highest Id, three days get 8, 9 and 10.
        item->Id = list->GetIdMax() + 1;
        item->PSS_ID = APSS->NumeroProgressivo;
        item->CellaId = APSS->CellaId;
        item->DataDa = d;
        // One item per day, with equal start and end, so single days can be looked up and removed
        // on their own.
        item->DataA = d;
        list->Add(std::move(item));
    }
    list->SetElencoModificato(true);
    return true;
}

bool TPO_NoShow_Helper::Add_OneDay_SingleCell(bool ACheckOnly, TPrenotazione* APO,
                                              const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData, TDateTime ADateStart,
                                              QString& AErrorText) {
    AErrorText.clear();
    if (!APO) {
        AErrorText = u"Modello prenotazione assente."_s;
        return false;
    }
    int32_t primo = 0;
    const int32_t n = PSS_Count(APO, primo);
    // PSS_Count leaves primo at 0 when no live spot exists. With several spots, the first one it
    // reports is used.
    if (n <= 0 || primo <= 0) {
        AErrorText = u"Nessun posto spiaggia individuato."_s;
        return false;
    }
    const TPosizioneSullaSpiaggia* p = APO->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(primo);
    if (!p || p->CellaId.isEmpty()) {
        AErrorText = u"Posto spiaggia non trovato."_s;
        return false;
    }
    // Tested ahead of Add, so a repeated day is reported as such before any range error.
    if (APO->NoShow_Exists_CellaId_Date(p->CellaId, ADateStart)) {
        AErrorText = TestoGiaImpostato(NSD::Giorno(ADateStart), p->CellaId);
        return false;
    }
    const bool ok = Add(ACheckOnly, APO, p, AData, ADateStart, 1, AErrorText);
    if (ok) AErrorText.clear();
    return ok;
}

// Follows QDate: 1 is Monday and 7 is Sunday, so the tests for 5, 6 and 7 below mean Friday,
// Saturday and Sunday.
int32_t NoShow_GiornoDellaSettimana(TDateTime a_data) { return DateTimeCore::ToQDate(a_data).dayOfWeek(); }
// ISO week number: the first days of January can belong to week 52 or 53 of the year before.
int32_t NoShow_NumeroSettimana(TDateTime a_data) { return DateTimeCore::ToQDate(a_data).weekNumber(); }

QList<TDateTime> ElencoDate_TraDueDate(int32_t ANumeroDiGiorni, TDateTime ADataDa) {
    QList<TDateTime> out;
    // The start day comes first: 3 days from day 10 give 10, 11 and 12. A count of zero or less
    // gives an empty list.
    for (int32_t i = 0; i < ANumeroDiGiorni; ++i) out.append(NSD::Piu(ADataDa, i));
    return out;
}

// Appends to AList without clearing it, so the caller can collect several runs in one list. Each
// day is tried alone, and a refused one is left out with its reason discarded. The two dates may
// come in either order.
void NoShow_GiorniAggiungibili(TPrenotazione* ABooking, const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData,
                               const TPosizioneSullaSpiaggia* APSS, QList<TDateTime>& AList, TDateTime ADate1,
                               TDateTime ADate2) {
    if (!ABooking || !AData) return;
    TDateTime a = NSD::Giorno(ADate1), b = NSD::Giorno(ADate2);
    if (b < a) std::swap(a, b);
    QString err;
    for (TDateTime d = a; d <= b; d += 1)
        if (TPO_NoShow_Helper::Add(true, ABooking, APSS, AData, d, 1, err)) AList.append(d);
}

// Only lists the days that could be added; the booking isn't changed. An empty result with an
// empty AErrorText means that the period was valid but no chosen weekday in it could be added.
QList<TDateTime> PO_NoShow_VerificaPeriodoEGiorni(TPrenotazione* ABooking, const TPosizioneSullaSpiaggia* APSS,
                                                  const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData, bool AVenerdi,
                                                  bool ASabato, bool ADomenica, TDateTime ADataDa, TDateTime ADataA,
                                                  QString& AErrorText) {
    AErrorText.clear();
    QList<TDateTime> out;
    if (!AVenerdi && !ASabato && !ADomenica) {
        AErrorText = u"Selezionare almeno uno o più giorni (Venerdi, Sabato, Domenica)."_s;
        return out;
    }
    const TDateTime da = NSD::Giorno(ADataDa), a = NSD::Giorno(ADataA);
    // The period must span at least two days; equal dates are refused.
    if (da >= a) {
        AErrorText = u"La data iniziale del periodo non può essere uguale o successiva alla data finale del periodo."_s;
        return out;
    }
    // Without a spot the limits can't be checked, but the list still ends up empty because Add
    // refuses every day.
    if (APSS) {
        TDateTime f = 0, l = 0;
        TPO_NoShow_Helper::GiorniDelPosto(ABooking, APSS, f, l);
        const auto rif = [&](const QString& a_testo, TDateTime a_giorno) {
            AErrorText = Format(a_testo, {DateToStr(a_giorno)});
        };
        if (f > 0 && da < f) rif(u"La data iniziale del periodo non può essere precedente a %s."_s, f);
        else if (l > 0 && da > l) rif(u"La data iniziale del periodo non può essere successiva a %s."_s, l);
        else if (f > 0 && a < f) rif(u"La data finale del periodo non può essere precedente a %s."_s, f);
        else if (l > 0 && a > l) rif(u"La data finale del periodo non può essere successiva a %s."_s, l);
        if (!AErrorText.isEmpty()) return out;
    }
    for (TDateTime d = da; d <= a; d += 1) {
        const int32_t wd = NoShow_GiornoDellaSettimana(d);
        if (wd == 5 && AVenerdi) {
            // From a Friday, the run reaches Sunday if both other days are chosen, Saturday if
            // only that one is, and otherwise stays on Friday. The next line cuts it at the end of
            // the period.
            TDateTime fine = d + (ASabato && ADomenica ? 2 : ASabato ? 1 : 0);
            if (fine > a) fine = a;
            NoShow_GiorniAggiungibili(ABooking, AData, APSS, out, d, fine);
            TDateTime ultimo = fine;
            // Friday and Sunday without Saturday aren't consecutive, so Sunday is tried
            // separately, provided it still lies in the period.
            if (ADomenica && !ASabato && d + 2 <= a) {
                NoShow_GiorniAggiungibili(ABooking, AData, APSS, out, d + 2, d + 2);
                ultimo = d + 2;
            }
            // Jumps to the last day handled, and the loop's own step moves past it. With all three
            // chosen and Friday on day 10, d becomes 12 and then 13, so Saturday and Sunday aren't
            // listed twice.
            d = ultimo;
        } else if (wd == 6 && ASabato) {
            // Reached when Friday isn't chosen or the period starts on a Saturday; otherwise the
            // Friday branch has already covered this day.
            TDateTime fine = d + (ADomenica ? 1 : 0);
            if (fine > a) fine = a;
            NoShow_GiorniAggiungibili(ABooking, AData, APSS, out, d, fine);
            d = fine;
        } else if (wd == 7 && ADomenica) {
            // Handles a Sunday not already taken by a run, such as when it is the only chosen day
            // or opens the period.
            NoShow_GiorniAggiungibili(ABooking, AData, APSS, out, d, d);
        }
    }
    return out;
}

// Records the chosen weekdays one at a time, so a refused day doesn't stop the others. Failed
// preconditions return early with Messaggio set and the booking untouched.
TNoShow_AggiuntaPerGiorni_Esito NoShow_AggiungiPerGiorni(TPrenotazione* APO, const TPosizioneSullaSpiaggia* APSS,
                                                        const TLetturaStatoSpiaggiaNelPeriodo_Risultato* AData,
                                                        bool AVenerdi, bool ASabato, bool ADomenica, TDateTime S,
                                                        TDateTime E) {
    TNoShow_AggiuntaPerGiorni_Esito r;
    const auto rifiuta = [&](const QString& a_testo) {
        r.Messaggio = a_testo;
        return r;
    };
    if (!APO) return rifiuta(u"Modello assente."_s);
    if (!APSS) return rifiuta(u"Selezionare il posto."_s);
    if (!AVenerdi && !ASabato && !ADomenica) return rifiuta(u"Selezionare almeno uno o più giorni (Venerdi, Sabato, Domenica)."_s);
    TDateTime f = 0, l = 0;
    TPO_NoShow_Helper::GiorniDelPosto(APO, APSS, f, l);
    // S and E are local copies; they lose their time of day before the comparisons, so a start at
    // 15:00 on the last allowed day isn't taken as past it.
    S = NSD::Giorno(S);
    E = NSD::Giorno(E);
    if (f > 0 && S < f) return rifiuta(Format(u"La data iniziale del periodo non può essere precedente a %s."_s, {DateToStr(f)}));
    if (l > 0 && S > l) return rifiuta(Format(u"La data iniziale del periodo non può essere successiva a %s."_s, {DateToStr(l)}));
    if (S >= E) return rifiuta(u"La data iniziale del periodo non può essere uguale o successiva alla data finale del periodo."_s);
    if (f > 0 && E < f) return rifiuta(Format(u"La data finale del periodo non può essere precedente a %s."_s, {DateToStr(f)}));
    if (l > 0 && E > l) return rifiuta(Format(u"La data finale del periodo non può essere successiva a %s."_s, {DateToStr(l)}));
    APO->NoShowList_CreaSeNecessario();
    QString rifiuti;
    for (TDateTime d = S; d <= E; d += 1) {
        const int32_t wd = NoShow_GiornoDellaSettimana(d);
        if (!((wd == 5 && AVenerdi) || (wd == 6 && ASabato) || (wd == 7 && ADomenica))) continue;
        // Already a no-show: neither added nor refused.
        if (APO->NoShow_Exists_CellaId_Date(APSS->CellaId, d)) continue;
        QString err;
        // Add runs its full checks for each day and, when they pass, writes that day at once, so
        // earlier additions stay even if a later day is refused.
        if (TPO_NoShow_Helper::Add(false, APO, APSS, AData, d, 1, err)) {
            ++r.Aggiunti;
        } else {
            ++r.Rifiutati;
            rifiuti += err;
        }
    }
    r.Riepilogo = r.Aggiunti == 0   ? u"Nessun giorno no-show è stato aggiunto."_s
                  : r.Aggiunti == 1 ? u"È stato aggiunto 1 giorno no-show."_s
                                    : Format(u"Sono stati aggiunti %d giorni no-show."_s, {r.Aggiunti});
    if (r.Rifiutati > 0) r.Riepilogo += u"\n\n"_s + rifiuti;
    // Fails only when days were refused and none was added. 2 added and 1 refused is Ok, with the
    // reason in Riepilogo; 0 and 0, for example when all days were already no-shows, is Ok too; 0
    // added and 3 refused is not, and Messaggio then carries the reasons.
    r.Ok = r.Rifiutati == 0 || r.Aggiunti > 0;
    if (!r.Ok) r.Messaggio = rifiuti;
    return r;
}
