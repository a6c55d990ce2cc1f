/*
 * Works out how many days and how much money to give back when a resource or a spot leaves a
 * booking, and packs the figures with clones of what was removed. The two factories are the entry
 * points: they get the days from the dates first, then the amounts from TRimborso_Calcoli. A spot
 * is refunded as a share of its purchase row's total, a resource at a price worked out anew for
 * the days refunded. A spot's total also takes in the resources on its cell.
 */
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "Modelli/Cassa/CalcolaPrezzo_v11ott2017_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/POS_InformazioniPerCreareNuovoDocumento_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

using DateTimeCore::DateOf;

// Keeps its own clone, so it does not depend on the booking's resource staying alive; a null
// resource is accepted.
TParametro_per_RisorsaEliminata_Rimborsa::TParametro_per_RisorsaEliminata_Rimborsa(const TPrenotazione_Risorsa* a_risorsa,
                                                                                   int32_t a_giorni, Currency a_prezzo)
    : FRNP(a_risorsa ? a_risorsa->DeepClone() : nullptr), FNumeroDiGGEliminati(a_giorni), FPrezzo(a_prezzo) {}
TParametro_per_RisorsaEliminata_Rimborsa::~TParametro_per_RisorsaEliminata_Rimborsa() = default;

TParametro_per_PostoEliminato_Rimborsa::TParametro_per_PostoEliminato_Rimborsa()
    : FSpot(std::make_unique<TPosizioneSullaSpiaggia>()), FResources(std::make_unique<TPrenotazione_Risorsa_Elenco>()) {}
TParametro_per_PostoEliminato_Rimborsa::~TParametro_per_PostoEliminato_Rimborsa() = default;

// -1 means the resource is not listed, which differs from 0 days to refund. GetPrezzoPerRisorsa
// cannot tell the two apart, since it gives 0 for an unlisted resource.
int32_t TParametro_per_PostoEliminato_Rimborsa::GetGGEliminatiPerRisorsa(int32_t a_ordinale) const {
    for (const auto& i : FRisorseInfo)
        if (i.Risorsa_NumeroProgressivo == a_ordinale) return i.GG_Eliminati;
    return -1;
}

Currency TParametro_per_PostoEliminato_Rimborsa::GetPrezzoPerRisorsa(int32_t a_ordinale) const {
    for (const auto& i : FRisorseInfo)
        if (i.Risorsa_NumeroProgressivo == a_ordinale) return i.Prezzo;
    return Currency(0);
}

// Appends without looking for an earlier entry; if a number is added twice, the getters return the
// first.
void TParametro_per_PostoEliminato_Rimborsa::ImpostaGGEliminatiPerRisorsa(int32_t a_ordinale, int32_t a_giorni,
                                                                         Currency a_prezzo) {
    FRisorseInfo.push_back({a_ordinale, a_giorni, a_prezzo});
}

// Both ends count. For days 100 to 109 with today at 103, the result is 109 - 103 + 1 = 7, today
// included; if the period has not begun yet, it is the full 10. A missing date gives 0.
int32_t TRimborso_Calcoli::DeterminaGGDaRimborsare(TDateTime a_da, TDateTime a_a) {
    const TDateTime da = DateOf(a_da), a = DateOf(a_a);
    if (da <= 0 || a <= 0) return 0;
    const TDateTime oggi = TClock::Today();
    const TDateTime inizio = (oggi >= da && oggi <= a) ? oggi : da;
    return int32_t(a - inizio) + 1;
}

// Both dates start at 0, so any that stays unresolved leads to 0 days.
int32_t TRimborso_Calcoli::DeterminaGGDaRimborsare_Risorsa(const TPrenotazione* a_po, const TPrenotazione_Risorsa* a_risorsa) {
    if (!a_risorsa) return 0;
    TDateTime da = 0, a = 0;
    a_risorsa->RisolviDate(a_po, da, a);
    return DeterminaGGDaRimborsare(da, a);
}

// Tries the stored fila, then the one derived from the cell id, then 1, so the price lookup gets a
// positive number.
int32_t TRimborso_Calcoli::FilaDelPosto(const TPosizioneSullaSpiaggia* a_pss) {
    int32_t fila = a_pss ? a_pss->FilaPerListino : 0;
    if (fila <= 0 && a_pss && !a_pss->CellaId.isEmpty()) fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(a_pss->CellaId);
    return fila > 0 ? fila : 1;
}

// 100.00 for 3 days removed out of 7 bought gives 42.8571, then 42.86. No days bought gives 0
// instead of a division by zero.
Currency TRimborso_Calcoli::QuotaPerGiorni(Currency a_prezzo, int32_t a_rimossi, int32_t a_comprati) {
    if (a_comprati <= 0) return Currency(0);
    const Currency quattro = a_prezzo * Currency(a_rimossi) / Currency(a_comprati);
    // To the cent, halves away from zero.
    const int64_t raw = quattro.Raw();
    // Raw values count ten-thousandths, so 100 of them make a cent. Rounding works on the absolute
    // value because integer division cuts towards zero: -1250 becomes -1300 like its positive
    // twin, while adding 50 directly would give -1200.
    const int64_t abs = raw < 0 ? -raw : raw;
    const int64_t cent = (abs + 50) / 100 * 100;
    return Currency::FromRaw(raw < 0 ? -cent : cent);
}

bool TRimborso_Calcoli::DeterminaPrezzoDaRimborsare_Risorsa(const TPrenotazione* a_po, const TPrenotazione_Risorsa* a_risorsa,
                                                            int32_t a_giorni, Currency& a_prezzo,
                                                            const TPosizioneSullaSpiaggia* a_posto) {
    // Zeroed first, so the early returns leave no stale amount with the caller.
    a_prezzo = Currency(0);
    if (!a_risorsa) return false;
    // A spot passed by the caller wins over the one looked up in the booking.
    const TPosizioneSullaSpiaggia* posto = a_posto;
    if (!posto && a_po && a_risorsa->PostoNellaPrenotazione_NumeroProgressivo > 0)
        posto = a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_risorsa->PostoNellaPrenotazione_NumeroProgressivo);
    // The start date is taken from the resource, else from its spot, else from the booking. The
    // fila goes the same way: spot, then the resource's cell, then 1.
    TDateTime inizio = a_risorsa->DataDa();
    if (DateOf(inizio) == 0 && posto) inizio = posto->DataDa;
    if (DateOf(inizio) == 0 && a_po) inizio = a_po->DataOraDa();
    int32_t fila = posto ? FilaDelPosto(posto) : 0;
    if (fila <= 0 && !a_risorsa->CellaId.isEmpty()) fila = TSpot_PriceListRow_Helper::CellaId_to_Fila(a_risorsa->CellaId);
    if (fila <= 0) fila = 1;
    TRisorsa* risorsa = a_risorsa->RisolviRisorsa();
    if (!risorsa) return false;
    TInformazioniPerPOS_ProvenientiDaViewAggiungiPrenotazione info;
    info.Pulisci();
    // A quantity that is not set counts as one. The same figure multiplies the price at the end:
    // 20 for one piece and 3 pieces give 60.
    info.FQta = a_risorsa->QtaTotale > 0 ? a_risorsa->QtaTotale : 1;
    info.FFila = fila;
    info.FDataIniziale = inizio;
    info.FTempoAcquistato.ImpostaGiorni(a_giorni);
    QString errore;
    if (!TCalcolaPrezzo_v11ott2017::DeterminaPrezzoRisorsa(info, risorsa, a_prezzo, errore)) return false;
    // The row builder prices one piece for the time: the pieces removed are all refunded.
    a_prezzo = a_prezzo * Currency(info.FQta);
    return true;
}

std::unique_ptr<TParametro_per_RisorsaEliminata_Rimborsa> TParametro_per_RisorsaEliminata_Rimborsa_Factory::CreateParams(
    const TPrenotazione* a_po, const TPrenotazione_Risorsa* a_risorsa) {
    // The days come first because the price is worked out for them. A resource that cannot be
    // priced still gets its parameter.
    const int32_t giorni = TRimborso_Calcoli::DeterminaGGDaRimborsare_Risorsa(a_po, a_risorsa);
    Currency prezzo;
    (void)TRimborso_Calcoli::DeterminaPrezzoDaRimborsare_Risorsa(a_po, a_risorsa, giorni, prezzo);
    return std::make_unique<TParametro_per_RisorsaEliminata_Rimborsa>(a_risorsa, giorni, prezzo);
}

// Null without a booking or a positive number. A number that matches no spot gives an object that
// was not filled in, so a non-null result does not prove that the spot was found.
std::unique_ptr<TParametro_per_PostoEliminato_Rimborsa> TParametro_per_PostoEliminato_Rimborsa_Factory::CreateParams(
    const TPrenotazione* a_po, int32_t a_numeroProgressivo) {
    if (!a_po || a_numeroProgressivo <= 0) return nullptr;
    auto p = std::make_unique<TParametro_per_PostoEliminato_Rimborsa>();
    const TPosizioneSullaSpiaggia* posto = a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_numeroProgressivo);
    if (!posto) return p;
    // Each date falls back to the booking's on its own, so a spot with just a start still gets an
    // end.
    const TDateTime da = DateOf(posto->DataDa) > 0 ? posto->DataDa : a_po->DataOraDa();
    const TDateTime a = DateOf(posto->DataA) > 0 ? posto->DataA : a_po->DataOraA();
    p->FNumeroDiGGEliminati = TRimborso_Calcoli::DeterminaGGDaRimborsare(da, a);
    p->FPrezzoTotale = Currency(0);
    p->FSpot->DeepCopyFrom(posto);
    p->FPrezzoPosto = Currency(0);
    // The amount is reached through the spot's purchase and the row that sold it. If a link is
    // missing, or the row has no positive total or no days, the spot's price stays 0 while its
    // days are still reported.
    if (const TPOS_Acquisti* acquisti = a_po->POS_Acquisti())
        if (const TPOS_Acquisto* acquisto = acquisti->Find_ByNumeroProgressivo(posto->Acquisto_NumeroProgressivo))
            if (const TAcquisti_RowModel* riga = acquisto->Trova_NumProgr(posto->AcquistoRiga_NumeroProgressivoDiInserimento))
                if (riga->PrezzoTotale > Currency(0) && riga->TempoAcquistato.Giorni > 0)
                    p->FPrezzoPosto =
                        TRimborso_Calcoli::QuotaPerGiorni(riga->PrezzoTotale, p->FNumeroDiGGEliminati, riga->TempoAcquistato.Giorni);
    p->FPrezzoTotale += p->FPrezzoPosto;

    for (const TPrenotazione_Risorsa* r : a_po->Risorse()->Select_byCellaId(
             posto->CellaId, TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO)) {
        // Deleted resources and those that belong to a package get no refund of their own.
        if (r->IsDeleted() || !r->PacchettoId.isEmpty()) continue;
        // A resource tied to a spot by number goes with that spot, even if another one in the
        // booking has the same cell. Without a number, the cell alone decides.
        if (r->PostoNellaPrenotazione_NumeroProgressivo > 0 && r->PostoNellaPrenotazione_NumeroProgressivo != posto->NumeroProgressivo)
            continue;
        if (r->CellaId != posto->CellaId) continue;
        p->FResources->Add_JSONReader(r->DeepClone());
        const int32_t giorni = TRimborso_Calcoli::DeterminaGGDaRimborsare_Risorsa(a_po, r);
        Currency prezzo(0);
        // Priced as a resource removed alone, on the spot it leaves with.
        if (giorni > 0 && TRimborso_Calcoli::DeterminaPrezzoDaRimborsare_Risorsa(a_po, r, giorni, prezzo, posto))
            p->FPrezzoTotale += prezzo;
        // Recorded even with 0 days or a failed pricing, so the getters find each resource in
        // FResources. The key is PosizioneOrdinale, the number to pass to them.
        p->ImpostaGGEliminatiPerRisorsa(r->PosizioneOrdinale, giorni, prezzo);
    }
    return p;
}
