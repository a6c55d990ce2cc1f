/*
 * Prices a stay, a half day or a run of days from a price list. A period is first reduced to a
 * start day, a number of days and, for a single day, the part of it that counts; half days then
 * take their own path, and whole days are split among the seasons they fall in. Each season's
 * share is priced with the grid the list prescribes, either by row and number of days or by blocks
 * of days, and the shares are added up. Results, failures and explanations travel in records whose
 * RisultatoValido must be read before the price. The reader of a single grid cell is the
 * exception: it throws when it is misused.
 */
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"

#include <QStringList>
#include <cmath>

#include "Foundation/CodiceColonnaListino_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using TRisultato = TListino_Calcola_DeterminaPrezzo_Risultato;
using TEntitaNote = TListino_Calcola_DeterminaEntitaNote_Risultato;
using TDistribuzione = TListino_Calcola_DistribuisciGiorniTraEntitaNote_Risultato;
using TInfoHelper = TAggiungiPrenotazione_StagioneInfoHelper;
using Porzione = TSingoloGiorno_Porzione_Enum;
namespace Codici = TListino_GrigliaPrezzi_Codici;

namespace {

const QChar kLF = QLatin1Char('\n');

// Drops the time of day and leaves the whole-day number: 45000.75 gives 45000.
int64_t TListino_Calcoli_GrigliaPrezziPerEntita_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

QString GiorniText(int32_t a_gg) { return a_gg == 1 ? u"1 giorno"_s : QString::number(a_gg) + u" giorni"_s; }

// One kind of block: its size, its column code and where its fields are.
struct TBlocco {
    int32_t Giorni;
    TDataSpeciale Codice;
    // Pointers to members let one loop over kBlocchi handle every size when reading, distributing
    // and pricing. A new block size needs its row in the table, and also its term in
    // EsisteAlmenoUnGiorno and GiorniCoperti, which name the fields one by one.
    bool TEntitaNote::*Esiste;
    Currency TEntitaNote::*Prezzo;
    int32_t TDistribuzione::*Qta;
};

// The blocks larger than one day, largest first; the one-day block comes after them.
constexpr TBlocco kBlocchi[] = {
    {30, Codici::kBlocco30gg, &TEntitaNote::Esiste_30gg, &TEntitaNote::Prezzo_30gg, &TDistribuzione::Qta_30gg},
    {21, Codici::kBlocco21gg, &TEntitaNote::Esiste_21gg, &TEntitaNote::Prezzo_21gg, &TDistribuzione::Qta_21gg},
    {15, Codici::kBlocco15gg, &TEntitaNote::Esiste_15gg, &TEntitaNote::Prezzo_15gg, &TDistribuzione::Qta_15gg},
    {14, Codici::kBlocco14gg, &TEntitaNote::Esiste_14gg, &TEntitaNote::Prezzo_14gg, &TDistribuzione::Qta_14gg},
    {7, Codici::kBlocco7gg, &TEntitaNote::Esiste_7gg, &TEntitaNote::Prezzo_7gg, &TDistribuzione::Qta_7gg},
};

// Where a period's whole days start, how many they are and which part of a single day counts.
struct TGiorniDelPeriodo {
    // Stays false until the period has been fully understood, so an early return means there is
    // nothing to price.
    bool Valido = false;
    TDateTime Inizio = 0;
    int32_t Giorni = 0;
    Porzione Parte = Porzione::TuttoIlGiorno;
};

TGiorniDelPeriodo GiorniDelPeriodo(const TPeriodoDiOsservazione_Risolvi_Result& a_r) {
    TGiorniDelPeriodo out;
    if (!a_r.Valido) return out;
    out.Inizio = TDateTime(TListino_Calcoli_GrigliaPrezziPerEntita_Giorno(a_r.DataOraDa));
    out.Giorni = a_r.NumeroDiGG_Intero;
    // Halves matter just for a single day. A longer period is counted by its whole number of days
    // and keeps TuttoIlGiorno, whatever its first morning or last afternoon say.
    if (out.Giorni == 1) {
        // Both halves must be tested first: a full day also satisfies each of the two tests below
        // and would be priced as a half day.
        if (a_r.DataDaIncludeMattina && a_r.DataAIncludePomeriggio)
            out.Parte = Porzione::TuttoIlGiorno;
        else if (a_r.DataDaIncludeMattina)
            out.Parte = Porzione::SoloMattina;
        else if (a_r.DataAIncludePomeriggio)
            out.Parte = Porzione::SoloPomeriggio;
        else
            return out;  // a day of which no half is included
    }
    out.Valido = true;
    return out;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Records

bool TListino_Calcola_DeterminaEntitaNote_Risultato::EsisteAlmenoUnGiorno() const {
    // Stricter than the reading of the grid, which accepts 0 as a price: a row whose blocks all
    // cost 0 exists but doesn't count here. Morning and afternoon prices are left out, since they
    // can't price a whole day.
    const auto positivo = [](bool a_esiste, Currency a_prezzo) { return a_esiste && a_prezzo > Currency(); };
    return positivo(Esiste_30gg, Prezzo_30gg) || positivo(Esiste_21gg, Prezzo_21gg) ||
           positivo(Esiste_15gg, Prezzo_15gg) || positivo(Esiste_14gg, Prezzo_14gg) ||
           positivo(Esiste_7gg, Prezzo_7gg) || positivo(Esiste_1gg, Prezzo_1gg);
}

int32_t TListino_Calcola_DistribuisciGiorniTraEntitaNote_Risultato::GiorniCoperti() const {
    // One block of 30, two of 7 and three single days give 30 + 14 + 3 = 47. TotaleGG differs from
    // this sum when some days are left uncovered, as it holds the days that were asked for.
    return 30 * Qta_30gg + 21 * Qta_21gg + 15 * Qta_15gg + 14 * Qta_14gg + 7 * Qta_7gg + Qta_1gg;
}

// -------------------------------------------------------------------------------------------------
// Rounding

Currency TroncaAlCentesimo(Currency a_value) {
    // Towards zero at the hundredths; the rounding to two decimals that follows changes nothing.
    return Currency::FromRaw(a_value.Raw() / 100 * 100).RoundTo(2);
}

// Adds five cents to price times days, then brings the total to a whole or a half unit. 10.10 x 3
// = 30.30 becomes 30.35 and goes down to 30; 10.15 x 3 = 30.45 becomes 30.50 and stays there;
// 12.30 x 3 = 36.90 becomes 36.95 and goes up to 37. With 0 days the result is 0.
Currency TotaleStagione_ArrotondatoAlMezzo(Currency a_prezzoGiornaliero, int32_t a_giorni) {
    const Currency cinqueCent = Currency::FromRaw(500);
    Currency t = (a_prezzoGiornaliero + cinqueCent) * Currency(a_giorni);
    // The five cents were multiplied by the days above; taking them back for all days but one
    // leaves them in the total once. For 3 days that is 0.15 - 0.10 = 0.05.
    if (a_giorni >= 2) t -= cinqueCent * Currency(a_giorni - 1);
    const int64_t intero = t.Trunc();
    const int64_t f = t.Frac().Raw();  // the fraction in ten-thousandths, with the sign of t
    // Both limits belong to the half: fractions of exactly 0.40 and 0.70 give 0.50. A product such
    // as 10.95 has already become 11.00 through the added cents, so its fraction is 0 and 11 is
    // returned.
    if (f < 4000) return Currency(intero);
    if (f > 7000) return Currency(intero + 1);
    return Currency(intero) + Currency::FromRaw(5000);
}

// -------------------------------------------------------------------------------------------------
// Known entities of the dates grid

bool TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaEsistenzaEPrezzoEntitaNota(
    const TListino_GrigliaPrezzi* a_grigliaPrezzi, int32_t a_rowIndexBase0, TDataSpeciale a_entita,
    Currency& a_prezzo) {
    // Cleared first, so the caller reads 0 when the entity is missing and never a price left from
    // an earlier call.
    a_prezzo = Currency();
    // A missing grid, columns of another unit or a row out of range are misuse and throw. The
    // return value false is kept for an ordinary case: the entity has no price in this row.
    if (!a_grigliaPrezzi) throw Exception(ErrorMessageText());
    const TListino_GrigliaPrezzi& g = *a_grigliaPrezzi;
    if (g.Colonne_UdM() != TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale)
        throw Exception(Format(
            TTraduci::Id(1489),
            {GrigliaPrezzi_ColonnaUdM_ToDisplayText(g.Colonne_UdM()),
             GrigliaPrezzi_ColonnaUdM_ToDisplayText(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale)}));
    if (g.Colonne_Numero() == 0 || g.Righe_Numero() == 0 || a_rowIndexBase0 < 0 || a_rowIndexBase0 >= g.Righe_Numero())
        throw Exception(ErrorMessageText());
    // The column is looked up by its exact code. A grid without that column is normal, as a list
    // need not offer each block size, so the entity is just reported as missing.
    const int32_t c = g.GetColumnIndexBase0_FindByValueFrom_Exact(a_entita);
    if (c < 0) return false;
    bool esiste = false;
    Currency valore;
    // A negative value marks a missing entity; 0 is a price.
    if (g.LeggiCella(a_rowIndexBase0, c, esiste, valore) && esiste && valore >= Currency()) {
        a_prezzo = valore;
        return true;
    }
    return false;
}

TListino_Calcola_DeterminaEntitaNote_Risultato
TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaEsistenzaEPrezzoEntitaNote(
    const TListino_GrigliaPrezzi* a_grigliaPrezzi, int32_t a_rowIndexBase0) {
    TEntitaNote r;
    // Valid means that the row could be read, not that it holds a price. A row with no block at
    // all is still valid, and callers ask EsisteAlmenoUnGiorno or the single Esiste fields for the
    // rest.
    r.RisultatoValido = true;
    // The dot binds tighter than .*, so r.*b.Esiste is the field of r that the table row b points
    // to. Flag and price of the same size are filled by one call.
    for (const TBlocco& b : kBlocchi)
        r.*b.Esiste = DeterminaEsistenzaEPrezzoEntitaNota(a_grigliaPrezzi, a_rowIndexBase0, b.Codice, r.*b.Prezzo);
    r.Esiste_1gg =
        DeterminaEsistenzaEPrezzoEntitaNota(a_grigliaPrezzi, a_rowIndexBase0, Codici::kBlocco1gg, r.Prezzo_1gg);
    // The half-day prices are read together with the blocks but play no part in distributing days;
    // DeterminaPrezzo_MezzaGiornata is what uses them.
    r.Esiste_Mattina =
        DeterminaEsistenzaEPrezzoEntitaNota(a_grigliaPrezzi, a_rowIndexBase0, Codici::kMattina, r.Prezzo_Mattina);
    r.Esiste_Pomeriggio =
        DeterminaEsistenzaEPrezzoEntitaNota(a_grigliaPrezzi, a_rowIndexBase0, Codici::kPomeriggio, r.Prezzo_Pomeriggio);
    return r;
}

// Translates a row number as users know it into a position in the grid. On failure the index is -1
// and a_errorText says why; on success the text is empty.
bool TListino_Calcoli_GrigliaPrezziPerEntita::FilaNumero_to_RowIndexBase0(const TListino_GrigliaPrezzi* a_grigliaPrezzi,
                                                                          int32_t a_fila, int32_t& a_rowIndexBase0,
                                                                          QString& a_errorText) {
    a_rowIndexBase0 = -1;
    a_errorText.clear();
    if (!a_grigliaPrezzi) {
        a_errorText = TTraduci::Id(1497);
        return false;
    }
    // Checked before the search, because a_fila has a meaning only in a grid whose rows are
    // counted in that unit.
    if (a_grigliaPrezzi->Righe_UdM() != TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila) {
        a_errorText =
            Format(TTraduci::Id(1490),
                   {GrigliaPrezzi_RigaUdM_ToDisplayText(a_grigliaPrezzi->Righe_UdM()),
                    GrigliaPrezzi_RigaUdM_ToDisplayText(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila)});
        return false;
    }
    a_rowIndexBase0 = a_grigliaPrezzi->GetRowIndexBase0_FindByValue(a_fila, true);
    if (a_rowIndexBase0 < 0) {
        a_errorText = Format(TTraduci::Id(1491), {a_fila, a_grigliaPrezzi->Righe_Numero()});
        return false;
    }
    return true;
}

TListino_Calcola_DeterminaEntitaNote_Risultato
TListino_Calcoli_GrigliaPrezziPerEntita::LeggiEntitaNote_EsistenzaEPrezzo(const TListino_GrigliaPrezzi* a_grigliaPrezzi,
                                                                          int32_t a_fila) {
    int32_t riga = -1;
    QString errore;
    // Null grids, wrong row units and unknown rows are caught here and come back as text, so they
    // don't reach the throwing checks of the cell reader. The failed record gets just its
    // ErrorText and relies on a fresh record being not valid.
    if (FilaNumero_to_RowIndexBase0(a_grigliaPrezzi, a_fila, riga, errore))
        return DeterminaEsistenzaEPrezzoEntitaNote(a_grigliaPrezzi, riga);
    TEntitaNote r;
    r.ErrorText = errore;
    return r;
}

TListino_Calcola_DistribuisciGiorniTraEntitaNote_Risultato
TListino_Calcoli_GrigliaPrezziPerEntita::DistribuisciGiorniTraEntitaNote(
    const TListino_Calcola_DeterminaEntitaNote_Risultato& a_entitaNote, int32_t a_gg) {
    TDistribuzione r;
    // Hands out the days from the largest block down, each size taking as many whole blocks as fit
    // and passing on the remainder. With blocks of 30, 14 and 1, 47 days give one of 30 (17 left),
    // one of 14 (3 left) and three single days. A size already passed isn't revisited, so the
    // result depends on the order of kBlocchi.
    int32_t resto = a_gg;
    for (const TBlocco& b : kBlocchi) {
        // The test is on existence, not on price: a block that costs 0 still takes its days.
        if (!(a_entitaNote.*b.Esiste)) continue;
        r.*b.Qta = resto / b.Giorni;
        resto = resto % b.Giorni;
    }
    // The one-day block absorbs whatever is left, so a row that has it covers any number of days.
    // Without it, only stays that the larger blocks divide with no remainder are covered.
    r.Qta_1gg = a_entitaNote.Esiste_1gg ? resto : 0;
    if (a_entitaNote.Esiste_1gg) resto = 0;
    // Set before the coverage check, so the record holds the days asked for in the failed case
    // too. There the quantities of the blocks that did fit are also filled, and RisultatoValido
    // must be tested before they are used.
    r.TotaleGG = a_gg;
    if (resto != 0) {
        // Days no block covers would be left out of the price of a stay that still looks priced.
        r.ErrorText =
            (resto == 1 ? u"Errore: 1 giorno della prenotazione non è coperto dai blocchi di giorni della griglia "
                          u"prezzi \"File X Date\"."_s
                        : Format(u"Errore: %d giorni della prenotazione non sono coperti dai blocchi di giorni della "
                                 u"griglia prezzi \"File X Date\"."_s,
                                 {resto})) +
            kLF +
            Format(u"Per risolvere: impostare un prezzo nella colonna \"%s\" della griglia prezzi \"File X Date\"."_s,
                   {CodiceColonnaListino_ToDisplayText(Codici::kBlocco1gg)});
        return r;
    }
    r.RisultatoValido = true;
    return r;
}

namespace TListino_Calcoli_GrigliaPrezziPerEntita_detail {
// The blocks price of a_gg days; its lines (separated by "\n") appended to a_testo when given,
// so that a stay writes them straight into its own text and a total writes none.
TListino_Calcola_DeterminaPrezzo_Risultato PrezzoEntitaNote(const TListino_Calcola_DeterminaEntitaNote_Risultato& a_entitaNote,
                                                            int32_t a_gg, QString* a_testo) {
    TRisultato r;
    if (!a_entitaNote.RisultatoValido) {
        r.ErrorText = TTraduci::Id(1492);  // "Errore: Entità assenti."
        return r;
    }
    if (a_gg < 0) {
        r.ErrorText = TTraduci::Id(1493);  // "Errore: Numero di giorni assente."
        return r;
    }
    // Zero days is a valid request with price 0 and no text, while a negative number above is an
    // error.
    if (a_gg == 0) {
        r.RisultatoValido = true;
        return r;
    }
    const TDistribuzione d = TListino_Calcoli_GrigliaPrezziPerEntita::DistribuisciGiorniTraEntitaNote(a_entitaNote, a_gg);
    // The last check that can fail. Nothing has been appended to a_testo up to here, so on failure
    // the caller's text is untouched.
    if (!d.RisultatoValido) {
        r.ErrorText = d.ErrorText;
        return r;
    }

    int32_t giorni = 0;
    Currency totale;
    // Affects just the wording of the one-day line below, which is different when it follows
    // larger blocks.
    bool bloccoUsato = false;
    for (const TBlocco& b : kBlocchi) {
        const int32_t q = d.*b.Qta;
        if (q <= 0) continue;
        bloccoUsato = true;
        const Currency prezzo = a_entitaNote.*b.Prezzo;
        // The grid holds the price of the whole block, not of a day in it: two 30-day blocks at
        // 200 cost 400, not 60 times 200.
        const Currency importo = prezzo * Currency(q);
        if (a_testo) {
            // "    30gg al prezzo totale ..." or "    30gg: ... x 2 = ..."
            if (q == 1)
                FormatAppend(*a_testo, u"    %dgg %s %m"_s, {b.Giorni, TTraduci::Id(2476), prezzo});
            else
                FormatAppend(*a_testo, u"    %dgg: %m x %d = %m"_s, {b.Giorni, prezzo, q, importo});
            *a_testo += kLF;
        }
        giorni += q * b.Giorni;
        totale += importo;
    }
    if (const int32_t q = d.Qta_1gg; q > 0) {
        const Currency prezzo = a_entitaNote.Prezzo_1gg;
        const Currency importo = prezzo * Currency(q);
        if (a_testo) {
            if (bloccoUsato)
                FormatAppend(*a_testo, TTraduci::Id(2477), {q, prezzo, q, prezzo, importo});
            else
                FormatAppend(*a_testo, u"    1gg: %m x %d gg = %m"_s, {prezzo, q, importo});
            *a_testo += kLF;
        }
        giorni += q;
        totale += importo;
    }
    r.PrezzoUdM = TPrezzoUdM_Enum::pudm_Pezzo;
    // An average over the days, since blocks of different size have different daily prices: one
    // 14-day block at 140 and two single days at 12 make 164 / 16 = 10.25. The tests leave the
    // unit price unset instead of dividing by zero days.
    if (giorni != 0 && !totale.IsZero()) r.PrezzoUnitario = totale / Currency(giorni);
    r.RisultatoValido = true;
    r.TotaleGiorni = giorni;
    r.Prezzo = totale;
    // The summary ends the text without a line break; PrezzoDelSoggiorno adds its own before the
    // next season.
    if (a_testo) FormatAppend(*a_testo, TTraduci::Id(2478), {giorni, totale, r.PrezzoUnitario});
    return r;
}
}  // namespace TListino_Calcoli_GrigliaPrezziPerEntita_detail

TListino_Calcola_DeterminaPrezzo_Risultato TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzoEntitaNote(
    const TListino_Calcola_DeterminaEntitaNote_Risultato& a_entitaNote, int32_t a_gg) {
    QString testo;
    TRisultato r = TListino_Calcoli_GrigliaPrezziPerEntita_detail::PrezzoEntitaNote(a_entitaNote, a_gg, &testo);
    if (r.RisultatoValido) r.Descrizione = std::move(testo);
    return r;
}

TListino_Calcola_DeterminaPrezzo_Risultato TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(
    const TListino_GrigliaPrezzi* a_grigliaPrezzi, int32_t a_gg, int32_t a_fila) {
    // Prices directly from one grid, without looking at dates or seasons. A failed reading is
    // passed on as its ErrorText.
    const TEntitaNote entita = LeggiEntitaNote_EsistenzaEPrezzo(a_grigliaPrezzi, a_fila);
    if (entita.RisultatoValido) return DeterminaPrezzoEntitaNote(entita, a_gg);
    TRisultato r;
    r.ErrorText = entita.ErrorText;
    return r;
}

bool TListino_Calcoli_GrigliaPrezziPerEntita::Internal_PuoiUsareGrigliaSpeciale(
    const TListino_Item* a_listinoItem, int32_t a_fila, TListino_Calcola_DeterminaEntitaNote_Risultato& a_entitaNote,
    QString& a_errorText) {
    // Both outputs are reset first, so a refusal because the grid is disabled leaves no entities
    // from an earlier call.
    a_errorText.clear();
    a_entitaNote.Clear();
    if (!a_listinoItem || !a_listinoItem->FileESpecialiUsato) {
        a_errorText = TTraduci::Id(1494);  // disabled
        return false;
    }
    a_entitaNote = LeggiEntitaNote_EsistenzaEPrezzo(a_listinoItem->FileESpeciali(), a_fila);
    // The caller's text gets a general message, while the precise reason stays in the ErrorText of
    // a_entitaNote. A true result says only that the row was read; whether it can price something
    // is for the caller to test.
    if (!a_entitaNote.RisultatoValido) {
        a_errorText = TTraduci::Id(1495);  // the entities could not be read
        return false;
    }
    return true;
}

bool TListino_Calcoli_GrigliaPrezziPerEntita::PuoiUsareGrigliaSpeciale_PerUnoOPiuGiorni(
    const TListino_Item* a_listinoItem, int32_t a_fila, QString& a_errorText) {
    TEntitaNote entita;
    if (!Internal_PuoiUsareGrigliaSpeciale(a_listinoItem, a_fila, entita, a_errorText)) return false;
    // Tells that the row can price some number of days, not each number. A row with just a 7-day
    // block passes here, yet a stay of 3 days would end with 3 days uncovered.
    if (!entita.EsisteAlmenoUnGiorno()) {
        a_errorText = TTraduci::Id(1496);
        return false;
    }
    a_errorText.clear();
    return true;
}

// -------------------------------------------------------------------------------------------------
// A stay

namespace TListino_Calcoli_GrigliaPrezziPerEntita_detail {
// The price of a stay; without a_testo no explanation is written (the price is the same).
TListino_Calcola_DeterminaPrezzo_Risultato PrezzoDelSoggiorno(const TListino_List* a_listino, TDateTime a_dataIniziale,
                                                              int32_t a_gg, int32_t a_fila, bool a_testo) {
    TRisultato r;
    // These are the days asked for, and the average in fine divides by them, not by the days found
    // in the seasons.
    r.TotaleGiorni = a_gg;
    if (!a_listino) {
        r.ErrorText = TTraduci::Id(1497);  // "Errore: Listino non specificato."
        return r;
    }
    // Chosen once for the whole stay: the seasons can't mix the two kinds of grid.
    const TListino_List_QualeGrigliaUsare_Enum quale = a_listino->QualeGrigliaUsareEnum();
    QString e;
    QString w;
    // The seasons' own lines are shown only when the stay falls in none: asked for then alone.
    TAggiungiPrenotazione_DeterminaLeStagioni_Risultato quote =
        TInfoHelper::DeterminaLeStagioni(a_dataIniziale, a_gg, nullptr);
    // The split is repeated with a text to fill only when no season was found and an explanation
    // is wanted; w is then quoted in the error below.
    if (a_testo && TInfoHelper::IsNullOrEmpty(&quote))
        quote = TInfoHelper::DeterminaLeStagioni(a_dataIniziale, a_gg, &w);

    // Common exit. The unit price is worked out here from the sum of all seasons, so it is an
    // average when their prices differ: 3 days for 30 and 2 days for 30 give 60 / 5 = 12. The
    // collected text goes into Descrizione in each case, errors included.
    const auto fine = [&]() {
        if (r.RisultatoValido) {
            r.PrezzoUdM = TPrezzoUdM_Enum::pudm_Pezzo;
            r.PrezzoUnitario = Currency();
            if (r.TotaleGiorni != 0 && !r.Prezzo.IsZero()) r.PrezzoUnitario = r.Prezzo / Currency(r.TotaleGiorni);
        }
        r.Descrizione = e;
        return r;
    };
    // An error ends the pricing of the whole stay: what was priced before goes with it.
    const auto errore = [&]() {
        r.Clear();
        r.ErrorText = e;
        return fine();
    };

    if (TInfoHelper::IsNullOrEmpty(&quote)) {
        e += Format(TTraduci::Id(1500), {StagioneInfo_DataText(a_dataIniziale), a_gg});
        e += kLF + w + kLF;
        r.ErrorText = e;
        return fine();
    }
    // Seasons may be listed with no day of the stay in them. If that holds for all of them, there
    // is nothing to price and the text says so.
    bool conGiorni = false;
    for (const auto& q : quote) conGiorni = conGiorni || q.NumeroDiGiorni > 0;
    if (!conGiorni) {
        e += Format(
            u"Il prezzo non è stato determinato perché il periodo di prenotazione desiderato (%s %s) non è incluso "
            u"in una stagione nota."_s,
            {StagioneInfo_DataText(a_dataIniziale), QString()});
        e += kLF + u"Per risolvere: Creare una scheda nell'Elenco delle Stagioni."_s + kLF;
        return fine();
    }

    // A stay's text runs to a few hundred characters: grown once.
    if (a_testo) e.reserve(512);
    e += kLF;
    for (const auto& quota : quote) {
        const int32_t n = quota.NumeroDiGiorni;
        // A season listed without days has no share, so it needs no price list entry either.
        if (n <= 0) continue;
        const QString& nome = quota.StagioneNome;
        const TListino_Item* item = a_listino->GetItem_PerStagione(quota.StagioneId);
        if (!item) {
            e += Format(TTraduci::Id(1498), {nome, StagioneInfo_DataText(quota.StagioneDataDa),
                                             StagioneInfo_DataText(quota.StagioneDataA)});
            return errore();
        }
        switch (quale) {
            case TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni: {
                // w is reused by each season, so the lines of the previous one must be removed
                // first.
                w.clear();
                Currency p;
                if (!item->FileEGiorni()->DeterminaPrezzo_File_X_Giorni1_31(a_fila, n, a_testo ? &w : nullptr, p)) {
                    e += Format(u"Errore: Non è possibile determinare il prezzo di %s nella stagione %s."_s,
                                {GiorniText(n), nome});
                    e += kLF + w;
                    return errore();
                }
                // The daily price is cut to cents before it is multiplied, so the total agrees
                // with the daily price shown in the text: 10.159 counts as 10.15, and 3 days make
                // 30.50 after rounding.
                const Currency giornaliero = TroncaAlCentesimo(p);
                const Currency totale = TotaleStagione_ArrotondatoAlMezzo(giornaliero, n);
                if (a_testo) {
                    FormatAppend(e, u"  %s nella stagione %s: %m al giorno, %m totale;"_s,
                                 {GiorniText(n), nome, giornaliero, totale});
                    e += kLF + w;
                }
                r.RisultatoValido = true;
                // Each season is rounded on its own before it is added. Two seasons of 3 days at
                // 10.10 give 30 + 30 = 60, whereas 6 days rounded at once would give 60.50.
                r.Prezzo += totale;
                break;
            }
            case TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali: {
                // The row's blocks read once: whether they can price a day, then the price.
                TListino_Calcola_DeterminaEntitaNote_Risultato entita;
                QString err;
                if (!TListino_Calcoli_GrigliaPrezziPerEntita::Internal_PuoiUsareGrigliaSpeciale(item, a_fila, entita, err)) {
                    e += err + kLF;
                    return errore();
                }
                if (!entita.EsisteAlmenoUnGiorno()) {
                    e += TTraduci::Id(1496) + kLF;
                    return errore();
                }
                // The stay's lines go straight into its text, after their heading.
                const qsizetype prima = e.size();
                if (a_testo) {
                    e += u"  "_s;
                    e += nome;
                    e += u" ("_s;
                    e += QString::number(n);
                    e += u" gg):"_s;
                    e += kLF;
                }
                // Two marks in the text: prima lies before the heading, righe after it. The first
                // lets the heading be taken back, the second shows whether the blocks wrote any
                // line.
                const qsizetype righe = e.size();
                const TRisultato blocchi = PrezzoEntitaNote(entita, n, a_testo ? &e : nullptr);
                if (!blocchi.RisultatoValido) {
                    // Removes this season's heading so that the error stands in its place. The
                    // lines of the seasons before it remain, and errore copies the whole text into
                    // ErrorText.
                    e.truncate(prima);
                    e += blocchi.ErrorText + kLF;
                    return errore();
                }
                if (a_testo && e.size() == righe) {
                    e.truncate(prima);
                    e += Format(TTraduci::Id(2479), {nome, n, blocchi.Prezzo});
                }
                if (a_testo) e += kLF;
                r.RisultatoValido = true;
                // Block totals are added as they stand; the rounding to halves belongs to the
                // other grid only.
                r.Prezzo += blocchi.Prezzo;
                break;
            }
            default:
                e += Format(TTraduci::Id(1499), {nome});
                return errore();
        }
    }
    return fine();
}
}  // namespace TListino_Calcoli_GrigliaPrezziPerEntita_detail

TListino_Calcola_DeterminaPrezzo_Risultato TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo(
    const TListino_List* a_listino, TDateTime a_dataIniziale, int32_t a_gg, int32_t a_fila,
    TListino_Calcola_Spiegazione_Enum a_spiegazione) {
    using namespace TListino_Calcoli_GrigliaPrezziPerEntita_detail;
    if (a_spiegazione == TListino_Calcola_Spiegazione_Enum::ConSpiegazione)
        return PrezzoDelSoggiorno(a_listino, a_dataIniziale, a_gg, a_fila, true);
    // The first try writes no explanation, which saves the formatting whenever a price is found.
    TListino_Calcola_DeterminaPrezzo_Risultato r = PrezzoDelSoggiorno(a_listino, a_dataIniziale, a_gg, a_fila, false);
    if (r.RisultatoValido) {
        // Clearing is needed even without an explanation, because the stay puts at least a line
        // break into its text and fine copies that into Descrizione.
        r.Descrizione.clear();
        return r;
    }
    // Why there is no price is told whole, as with the explanation: errors are rare.
    r = PrezzoDelSoggiorno(a_listino, a_dataIniziale, a_gg, a_fila, true);
    r.Descrizione.clear();
    return r;
}

TListino_Calcola_DeterminaPrezzo_Risultato TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo_MezzaGiornata(
    const TListino_List* a_listino, TDateTime a_data, bool a_mattina, int32_t a_fila) {
    TRisultato r;
    if (!a_listino) {
        r.ErrorText = TTraduci::Id(1497);
        return r;
    }
    QString w;
    // Asked as a stay of one day. What the season search writes into w opens the final text, both
    // in Descrizione and in an error.
    const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato quote = TInfoHelper::DeterminaLeStagioni(a_data, 1, &w);
    // No Clear is needed here, unlike for a stay: the price fields are filled only in the last
    // step, after which nothing can fail.
    const auto errore = [&]() {
        r.ErrorText = w;
        r.Descrizione = w;
        return r;
    };
    if (TInfoHelper::IsNullOrEmpty(&quote)) {
        w += Format(TTraduci::Id(1500), {StagioneInfo_DataText(a_data), 1}) + kLF;
        return errore();
    }
    for (const auto& quota : quote) {
        if (quota.NumeroDiGiorni <= 0) continue;
        const QString& nome = quota.StagioneNome;
        const TListino_Item* item = a_listino->GetItem_PerStagione(quota.StagioneId);
        if (!item) {
            w += Format(TTraduci::Id(1498), {nome, StagioneInfo_DataText(quota.StagioneDataDa),
                                             StagioneInfo_DataText(quota.StagioneDataA)}) +
                 kLF + a_listino->ToDisplayText_Long() + kLF;
            return errore();
        }
        // Half days exist only in the grid of special dates, so that grid must be in use for the
        // season's entry. Which grid the list prescribes for whole days isn't asked.
        if (!item->FileESpecialiUsato) {
            w += Format(TTraduci::Id(1499), {nome}) + kLF + a_listino->ToDisplayText_Long() + kLF;
            return errore();
        }
        TEntitaNote entita;
        QString err;
        if (!Internal_PuoiUsareGrigliaSpeciale(item, a_fila, entita, err)) {
            w += err + kLF;
            return errore();
        }
        const bool esiste = a_mattina ? entita.Esiste_Mattina : entita.Esiste_Pomeriggio;
        // Only existence counts, so a morning priced at 0 is a valid price of 0. An existing
        // afternoon doesn't stand in for a missing morning, nor the other way round.
        if (!esiste) {
            w += Format(TTraduci::Id(a_mattina ? 1565 : 1566), {nome}) + kLF + a_listino->ToDisplayText_Long() + kLF;
            return errore();
        }
        const Currency prezzo = a_mattina ? entita.Prezzo_Mattina : entita.Prezzo_Pomeriggio;
        r.Prezzo = prezzo;
        r.PrezzoUnitario = prezzo;
        r.RisultatoValido = true;
        r.PrezzoUdM = TPrezzoUdM_Enum::pudm_Pezzo;
        // A half day counts as no whole day, so the unit price was set directly above instead of
        // being divided by the days.
        r.TotaleGiorni = 0;
        r.Mattina = a_mattina;
        r.Pomeriggio = !a_mattina;
        break;  // one day has one season
    }
    r.Descrizione = w;
    return r;
}

TListino_Calcola_DeterminaPrezzo_Risultato TListino_Calcoli_GrigliaPrezziPerEntita::DeterminaPrezzo_DaPeriodo(
    const TListino_List* a_listino, const TPeriodoDiOsservazione* a_periodo, int32_t a_fila) {
    TRisultato r;
    if (!a_periodo) {
        r.ErrorText = TTraduci::Id(2481);  // "Periodo non specificato."
        return r;
    }
    TGiorniDelPeriodo g;
    // The kind of period decides how its days are found. A period of neither kind leaves g not
    // valid and ends at the check below.
    if (const auto* piu = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(a_periodo)) {
        g = GiorniDelPeriodo(piu->Risolvi());
    } else if (const auto* singolo = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(a_periodo)) {
        switch (singolo->Porzione()) {
            case Porzione::SoloMattina:
            case Porzione::SoloPomeriggio:
            case Porzione::TuttoIlGiorno:
                g.Valido = true;
                // For a named part of one day the stored date is used directly, without its time
                // and without resolving the period.
                g.Inizio = TDateTime(TListino_Calcoli_GrigliaPrezziPerEntita_Giorno(singolo->Data()));
                g.Giorni = 1;
                g.Parte = singolo->Porzione();
                break;
            default:
                // Today, this week, this season: the days the period stands for, never one
                // afternoon of its stored date.
                g = GiorniDelPeriodo(singolo->Risolvi());
                break;
        }
    }
    // A period that gives no usable days returns a blank record without ErrorText, unlike the
    // missing period above.
    if (!g.Valido || TListino_Calcoli_GrigliaPrezziPerEntita_Giorno(g.Inizio) <= 0 || g.Giorni <= 0) return r;
    // One day with just its morning goes to the half-day price with a_mattina true, one with just
    // its afternoon with false. All else, including one full day, is priced as a stay.
    if (g.Giorni == 1 && g.Parte != Porzione::TuttoIlGiorno)
        return DeterminaPrezzo_MezzaGiornata(a_listino, g.Inizio, g.Parte == Porzione::SoloMattina, a_fila);
    return DeterminaPrezzo(a_listino, g.Inizio, g.Giorni, a_fila);
}
