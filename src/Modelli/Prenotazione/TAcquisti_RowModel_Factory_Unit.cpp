/*
 * Turns a resource or a package into a purchase row and prices it. Both builders copy the
 * descriptive fields and the stay first, then pass the row to ImpostaPrezzoDaListinoNuovo, which
 * can also be called alone on an existing row. That method takes one of two paths: a single lookup
 * in the seasonal grid, or the price of the stay plus a day-by-day sum from CalcolaMaggiorazioni.
 * The outcome is written into the row, and the holiday part depends on the clock because it
 * follows the current year.
 */
#include "Modelli/Prenotazione/TAcquisti_RowModel_Factory_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/CodiceColonnaListino_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Column codes looked up in the seasonal grid: this one gives the price of the whole season, the
// four below the surcharge of a single day.
constexpr int32_t kStagionale = 2301;
constexpr int32_t kMaggPrefestivo = 2803;
constexpr int32_t kMaggFestivo = 2804;
constexpr int32_t kMaggSabato = 2805;
constexpr int32_t kMaggDomenica = 2806;

// Drops the time of day, so 45000.75 becomes 45000 and adding a day index lands on whole days.
int64_t TAcquisti_RowModel_Factory_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// The seasonal grid is always read as price-list rows by days.
void ImpostaUnitaStagionali(TListino_GrigliaPrezzi* a_griglia) {
    // The units are a setting of the grid object itself, so they are set again before each lookup
    // rather than assumed from an earlier call.
    a_griglia->SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    a_griglia->SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
}

// Holidays and pre-holidays of the current year: 2 June and 15 August, 1 June and 14 August.
int32_t CodiceFestivita(TDateTime a_day, int a_year) {
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(a_day, y, m, d);
    // In another year these dates get no holiday code; the caller then treats them as ordinary
    // days and may still find a Saturday or Sunday.
    if (y != a_year) return 0;
    if (m == 6 && d == 2) return kMaggFestivo;
    if (m == 6 && d == 1) return kMaggPrefestivo;
    if (m == 8 && d == 15) return kMaggFestivo;
    if (m == 8 && d == 14) return kMaggPrefestivo;
    return 0;
}

// The order of the candidates is their priority: a resource tries its name, then its plural name,
// then its code, before the fallback text.
void ImpostaNome(TAcquisti_RowModel& a_row, std::initializer_list<QString> a_candidates, const QString& a_fallback) {
    for (const QString& c : a_candidates)
        if (!c.isEmpty()) {
            a_row.Nome = c;
            return;
        }
    a_row.Nome = a_fallback;
}

void ImpostaTempi(TAcquisti_RowModel& a_row, TDateTime a_dataIniziale, TDateTime a_dateMin, TDateTime a_dateMax,
                  int32_t a_numeroDiGiorni, int32_t a_numeroDiGiorniMax, int32_t a_qta) {
    a_row.Qta = a_qta;
    a_row.PuoiModificareQta = true;
    // A row is bought for at least one day: 0 or a negative count is stored as 1. The pricing step
    // still receives the count as the caller gave it.
    a_row.TempoAcquistato.ImpostaGiorni(a_numeroDiGiorni <= 0 ? 1 : a_numeroDiGiorni);
    a_row.PuoiModificareTempo = true;
    a_row.TempoMin = 1;
    a_row.TempoMax = a_numeroDiGiorniMax;
    a_row.DataDa = a_dataIniziale;
    a_row.DataMin = a_dateMin;
    a_row.DataMax = a_dateMax;
}

}  // namespace

// The output is zeroed before the checks, so a null grid or a missing column leaves no amount from
// an earlier call. The column is searched by exact code before any price is read.
bool Maggiorazione_LeggiValore(int32_t a_codice, TListino_GrigliaPrezzi* a_griglia, int32_t a_fila,
                               Currency& a_valore) {
    a_valore = Currency();
    if (!a_griglia) return false;
    ImpostaUnitaStagionali(a_griglia);
    if (a_griglia->GetColumnIndexBase0_FindByValueFrom_Exact(a_codice) < 0) return false;
    // The grid's own explanation is dropped because CalcolaMaggiorazioni writes its own line for
    // each surcharged day.
    QString ignored;
    return a_griglia->DeterminaPrezzo_File_X_Giorni1_31(a_fila, a_codice, &ignored, a_valore);
}

bool CalcolaMaggiorazioni(TListino_GrigliaPrezzi* a_griglia, TDateTime a_dataIniziale, int32_t a_numeroDiGiorni,
                          int32_t a_fila, Currency& a_valore, QString& a_testo) {
    a_valore = Currency();
    a_testo.clear();
    // Without a first day there is nothing to walk through. The reason goes into a_testo, which a
    // successful pricing still shows to the operator.
    if (TAcquisti_RowModel_Factory_Giorno(a_dataIniziale) <= 0) {
        a_testo = u"Maggiorazione non calcolata perch\u00e9 la data iniziale non \u00e8 stata specificata."_s;
        return false;
    }
    if (a_numeroDiGiorni <= 0) {
        a_testo = u"Maggiorazione non calcolata perch\u00e9 il numero di giorni non \u00e8 stato specificato."_s;
        return false;
    }
    // Read once before the loop, so the whole stay is compared with the same year.
    const int year = DateTimeCore::YearOf(TClock::Today());
    int count = 0;
    for (int32_t i = 0; i < a_numeroDiGiorni; ++i) {
        const TDateTime day = TDateTime(TAcquisti_RowModel_Factory_Giorno(a_dataIniziale) + i);
        int32_t code = CodiceFestivita(day, year);
        // The weekend is looked at only when no holiday code was found, so a day has at most one
        // surcharge. When 15 August is a Saturday, three days from the 14th read the columns 2803,
        // 2804 and 2806.
        if (code == 0) {
            // A holiday or pre-holiday on a weekend counts as holiday or pre-holiday only.
            const int dow = DateTimeCore::DayOfWeek(day);
            if (dow == 7) code = kMaggSabato;
            if (dow == 1) code = kMaggDomenica;
        }
        Currency v;
        // A day counts when its lookup succeeds; a code without a column or a price adds neither a
        // line nor an amount.
        if (code > 0 && Maggiorazione_LeggiValore(code, a_griglia, a_fila, v)) {
            ++count;
            a_testo += Format(u"  %s  %s  + %m;"_s, {DateToStr(day), CodiceColonnaListino_ToDisplayText(code), v}) +
                       QLatin1Char('\n');
            a_valore += v;
        }
    }
    if (count == 0)
        a_testo += u"Nessun giorno con prezzo maggiorato."_s;
    else if (count == 1)
        a_testo += u"1 giorno con prezzo maggiorato."_s;
    else
        a_testo += Format(u"%d giorni con prezzo maggiorato."_s, {count});
    a_testo += QLatin1Char('\n');
    return count > 0;
}

std::unique_ptr<TAcquisti_RowModel> TAcquisti_RowModel_Factory::FromRisorsa(
    TRisorsa* a_model_risorsa, bool AIsStagionale, TDateTime a_dataIniziale, TDateTime a_dateMin, TDateTime a_dateMax,
    int32_t a_numeroDiGiorni, int32_t a_numeroDiGiorniMax, int32_t a_qta, int32_t a_fila) {
    if (!a_model_risorsa) return nullptr;
    auto row = std::make_unique<TAcquisti_RowModel>();
    row->ModelId = a_model_risorsa->RisorsaId();
    row->ModelType = TModelTypes::Risorsa;
    ImpostaNome(*row, {a_model_risorsa->Nome(), a_model_risorsa->NomePlurale(), a_model_risorsa->Codice()},
                TTraduci::Id(627));
    row->Codice = a_model_risorsa->Codice();
    row->Descrizione = a_model_risorsa->Descrizione();
    row->Categoria = a_model_risorsa->Categoria();
    ImpostaTempi(*row, a_dataIniziale, a_dateMin, a_dateMax, a_numeroDiGiorni, a_numeroDiGiorniMax, a_qta);
    // Must be set before the pricing call below, which chooses between the seasonal price and the
    // price of the stay by this flag.
    row->IsStagionale = AIsStagionale;
    // The result is not checked: a row without a price is still returned, with the reason in its
    // text. A resource without a price list raises instead.
    ImpostaPrezzoDaListinoNuovo(a_model_risorsa->PrezzoNuovo(), a_dataIniziale, a_numeroDiGiorni, a_fila, row.get());
    return row;
}

std::unique_ptr<TAcquisti_RowModel> TAcquisti_RowModel_Factory::FromPacchetto(
    TPacchetto* a_model_pacchetto, TDateTime a_dataIniziale, TDateTime a_dateMin, TDateTime a_dateMax,
    int32_t a_numeroDiGiorni, int32_t a_numeroDiGiorniMax, int32_t a_qta, int32_t a_fila) {
    if (!a_model_pacchetto) return nullptr;
    auto row = std::make_unique<TAcquisti_RowModel>();
    row->ModelId = a_model_pacchetto->PacchettoId();
    row->ModelType = TModelTypes::Pacchetto;
    ImpostaNome(*row, {a_model_pacchetto->Nome()}, TTraduci::Id(917));
    row->Descrizione = a_model_pacchetto->Descrizione();
    ImpostaTempi(*row, a_dataIniziale, a_dateMin, a_dateMax, a_numeroDiGiorni, a_numeroDiGiorniMax, a_qta);
    // IsStagionale keeps its default false, so a package made here is priced by its stay.
    ImpostaPrezzoDaListinoNuovo(a_model_pacchetto->PrezzoNuovo(), a_dataIniziale, a_numeroDiGiorni, a_fila, row.get());
    return row;
}

bool TAcquisti_RowModel_Factory::ImpostaPrezzoDaListinoNuovo(TListino_List* a_tabellaPrezzi, TDateTime a_dataIniziale,
                                                             int32_t a_numeroDiGiorni, int32_t a_fila,
                                                             TAcquisti_RowModel* a_destModel) {
    // Checked before the first write, so a row passed without a price list is left as it was.
    if (!a_tabellaPrezzi || !a_destModel) throw Exception(ErrorMessageText());
    TAcquisti_RowModel& r = *a_destModel;
    r.PrezzoManuale = false;

    if (r.IsStagionale) {
        TListino_GrigliaPrezzi* stagionali = a_tabellaPrezzi->Stagionali();
        ImpostaUnitaStagionali(stagionali);
        QString e = u"Applicato il listino Stagionale.\nNon verranno calcolate maggiorazioni.\n"_s;
        Currency p;
        if (stagionali->DeterminaPrezzo_File_X_Giorni1_31(a_fila, kStagionale, &e, p)) {
            r.PrezzoUnitario = p;
            // One price covers the whole season, so unit price and total are equal. As pudm_Pezzo,
            // CalcolaPrezzoTotaleDiRiga multiplies it by Qta alone; as pudm_Giorno it would also
            // multiply it by the days of the season.
            r.PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Pezzo;
            r.PrezzoTotale = p;
            r.PrezzoDeterminato = true;
            e += Format(u"Totale %m %s"_s,
                        {r.PrezzoTotale, TPrezzoUdM_Helper::ToDisplayText(r.PrezzoUnitario_UdM_Tempo)}) +
                 QLatin1Char('\n');
            r.Prezzo_DeterminaErrore = e;
            return true;
        }
        e += u"Errore: Impossibile determinare il prezzo stagionale.\n"_s + Format(u"Fila: %d"_s, {a_fila}) +
             QLatin1Char('\n');
        // This flag, not the amounts, tells that there is no price: the seasonal path does not
        // reset PrezzoUnitario and PrezzoTotale.
        r.PrezzoDeterminato = false;
        r.Prezzo_DeterminaErrore = e;
        return false;
    }

    Currency v;
    QString m;
    // When no day is surcharged v is zero, so it can be added below without a test, and m says why
    // or that there were none.
    const bool surcharged =
        CalcolaMaggiorazioni(a_tabellaPrezzi->Stagionali(), a_dataIniziale, a_numeroDiGiorni, a_fila, v, m);
    const TListino_Calcola_DeterminaPrezzo_Risultato res = TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(
        a_tabellaPrezzi, TDateTime(TAcquisti_RowModel_Factory_Giorno(a_dataIniziale)), a_numeroDiGiorni, a_fila);
    if (!res.RisultatoValido) {
        r.PrezzoUnitario = Currency();
        r.PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_Giorno;
        r.PrezzoTotale = Currency();
        r.PrezzoDeterminato = false;
        r.Prezzo_DeterminaErrore = res.ErrorText.isEmpty() ? res.Descrizione : res.ErrorText;
        return false;
    }
    // The surcharge is added only to a valid price.
    const Currency p0 = res.Prezzo;
    const Currency total = v + p0;
    // An average per day with the surcharge spread over it, for one unit since Qta plays no part
    // here. A stay of 100.00 plus 10.00 over 3 days gives 110.00 and 36.6667. The test on
    // TotaleGiorni prevents a division by zero.
    r.PrezzoUnitario = !total.IsZero() && res.TotaleGiorni != 0 ? total / Currency(res.TotaleGiorni) : Currency();
    r.PrezzoUnitario_UdM_Tempo = res.PrezzoUdM;
    r.PrezzoTotale = total;
    r.PrezzoDeterminato = true;
    QString e = res.Descrizione;
    if (surcharged) e += u"-- Maggiorazione --\n"_s;
    // After a walk through the days m already ends its last line, so this adds an empty one; the
    // two early messages have no line end of their own.
    e += m + QLatin1Char('\n');
    if (surcharged) {
        e += Format(u"Totale prima della maggiorazione: %m"_s, {p0}) + QLatin1Char('\n');
        e += Format(u"Totale maggiorazione: %m"_s, {v}) + QLatin1Char('\n');
    }
    e += Format(u"Totale %m  (Giornaliero: %m)"_s, {r.PrezzoTotale, r.PrezzoUnitario}) + QLatin1Char('\n');
    r.Prezzo_DeterminaErrore = e;
    return true;
}
