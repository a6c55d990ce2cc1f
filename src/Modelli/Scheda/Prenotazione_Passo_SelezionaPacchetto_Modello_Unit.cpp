/*
 * Builds the package list, the hint above it and the empty-list message from the parameters handed
 * to ImpostaParametri, and rebuilds them in Costruisci whenever the filter changes. The request
 * and a deep copy of the purchase are owned here, while the packages are held as plain pointers.
 * Pricing does not touch that state: PrezzoPerRiga puts the candidate package on another copy of
 * the purchase and lets PrezzoRiga_Spiegazione work out the spot's price.
 */
#include "Modelli/Scheda/Prenotazione_Passo_SelezionaPacchetto_Modello_Unit.h"

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Scheda/PrezzoRiga_Spiegazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TPrenotazione_Passo_SelezionaPacchetto_Modello::TPrenotazione_Passo_SelezionaPacchetto_Modello() = default;
// Defined here because the header only forward-declares the request and the purchase, and a
// unique_ptr can delete its object only where the type is complete.
TPrenotazione_Passo_SelezionaPacchetto_Modello::~TPrenotazione_Passo_SelezionaPacchetto_Modello() = default;

// After this Purchase() returns null and Prezzo answers false. Clearing the array drops pointers
// and deletes no package.
void TPrenotazione_Passo_SelezionaPacchetto_Modello::PrimaDiChiamareFree() {
    FRichiesta.reset();
    FPacchettiCompatibiliArray.clear();
    FPurchase.reset();
}

void TPrenotazione_Passo_SelezionaPacchetto_Modello::ImpostaParametri(
    std::unique_ptr<TCercaPacchettiCompatibili_Richiesta> a_richiesta, bool a_aggiorna, const TPOS_Acquisto* a_purchase,
    int32_t a_rowNum, const QString& a_beachName) {
    FRichiesta = std::move(a_richiesta);
    // A copy of its own, so Prezzo does not depend on how long the caller keeps the purchase or on
    // later changes to it.
    FPurchase = a_purchase ? a_purchase->DeepClone() : nullptr;
    FPurchase_RowNum = a_rowNum;
    FBeachName = a_beachName;
    // Read from the member, because the parameter is already empty after the move. With nothing to
    // filter by, the list starts on all packages.
    FFiltriAbilitati = FRichiesta && !FRichiesta->IsEmpty();
    FFiltroSoloCompatibiliTutti = FFiltriAbilitati ? TMostraPacchetti_Enum::MostraPacchetti_SoloPacchettiCompatibili
                                                   : TMostraPacchetti_Enum::MostraPacchetti_Tutti;
    FTestoNessunPacchetto.clear();
    if (a_aggiorna)
        Costruisci();
    else
        FSuggerimento.clear();
}

bool TPrenotazione_Passo_SelezionaPacchetto_Modello::ImpostaFiltro(TMostraPacchetti_Enum a_filtro) {
    // Pressing the active filter again searches nothing and tells the caller that no refresh is
    // needed.
    if (a_filtro == FFiltroSoloCompatibiliTutti) return false;
    FFiltroSoloCompatibiliTutti = a_filtro;
    Costruisci();
    return true;
}

void TPrenotazione_Passo_SelezionaPacchetto_Modello::Costruisci() {
    using O = TElencoDi_Pacchetto_OrderBy_Enum;
    FPacchettiCompatibiliArray.clear();
    FTestoNessunPacchetto.clear();
    int32_t totale = 0;
    bool tuttiCompatibili = true;
    if (FFiltroSoloCompatibiliTutti == TMostraPacchetti_Enum::MostraPacchetti_SoloPacchettiCompatibili) {
        FPacchettiCompatibiliArray = TCercaPacchettiCompatibili_Helper::SelezionaPacchettiCompatibili_UsaCache(
            FRichiesta.get(), O::TElencoDi_Pacchetto_OrderBy_NonSpecificato, totale);
        // With no criteria in the request every package counts as compatible, which changes the
        // hint for a single result. In the other branch the flag keeps its initial true.
        tuttiCompatibili = !FRichiesta || FRichiesta->IsEmpty();
    } else {
        // Only the beach ids are carried over, so the request's other criteria do not narrow this
        // list. Without a request the search still receives a valid, empty one.
        TCercaPacchettiCompatibili_Richiesta soloSpiagge;
        if (FRichiesta)
            for (const QString& id : FRichiesta->SpiaggiaId_List()->ToArray()) soloSpiagge.SpiaggiaId_List()->Add(id);
        FPacchettiCompatibiliArray = TCercaPacchettiCompatibili_Helper::SelezionaPacchettiCompatibili_UsaCache(
            &soloSpiagge, O::TElencoDi_Pacchetto_OrderBy_NonSpecificato, totale);
    }
    const int n = int(FPacchettiCompatibiliArray.size());
    // The text depends on the number of packages found. For none, totale tells an empty search
    // from one where packages exist but were not selected; for one, the compatibility flag
    // decides; two or more keep 383.
    int32_t id = 383;
    if (n == 0)
        id = totale > 0 ? 382 : 1203;
    else if (n == 1)
        id = tuttiCompatibili ? 1204 : 1206;
    FSuggerimento = TTraduci::Id(id);
    // For a purchase row with a known length, this hint replaces the one chosen above.
    if (FPurchase && FPurchase_RowNum > 0) {
        const TAcquisti_RowModel* r = FPurchase->Trova_NumProgr(FPurchase_RowNum);
        // The days are read from the parent when the number denotes a package row. A missing
        // parent gives null, and the general hint stays.
        if (r && r->ModelType == TModelTypes::Pacchetto)
            r = FPurchase->Trova_NumProgr(r->Parent_NumeroProgressivoDiInserimento);
        if (r && r->TempoAcquistato.Giorni > 0)
            FSuggerimento = u"Seleziona il pacchetto desiderato\n"_s +
                            (r->TempoAcquistato.Giorni == 1
                                 ? u"Il prezzo è calcolato per 1 giorno"_s
                                 : Format(u"Il prezzo è calcolato per %d giorni"_s, {r->TempoAcquistato.Giorni}));
    }
    TElencoDi_Pacchetto::Internal_SortArray(FPacchettiCompatibiliArray, O::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ);
    if (n == 0 && !FBeachName.isEmpty())
        FTestoNessunPacchetto = Format(u"Nessun pacchetto definito per la spiaggia \"%s\".\n\nAggiungere almeno un "
                                       u"pacchetto in \"Progetto | Pacchetti\", quindi impostare il listino prezzi."_s,
                                       {FBeachName});
}

bool TPrenotazione_Passo_SelezionaPacchetto_Modello::Prezzo(const TPacchetto* a_pacchetto, Currency& a_prezzo) const {
    return PrezzoPerRiga(FPurchase.get(), FPurchase_RowNum, a_pacchetto, a_prezzo);
}

bool TPrenotazione_Passo_SelezionaPacchetto_Modello::PrezzoPerRiga(const TPOS_Acquisto* a_purchase, int32_t a_rowNum,
                                                                   const TPacchetto* a_pacchetto, Currency& a_prezzo) {
    // Zeroed before the checks, so a refused call does not leave the previous package's price in
    // the caller's variable.
    a_prezzo = Currency();
    if (!a_pacchetto || !a_purchase || a_rowNum <= 0) return false;
    try {
        // The whole purchase is cloned, since the package id and the manual flag are changed below
        // and the price function looks up the package row through the purchase.
        const std::unique_ptr<TPOS_Acquisto> copia = a_purchase->DeepClone();
        TAcquisti_RowModel* pr = copia->Trova_NumProgr(a_rowNum);
        // The number may denote the spot or its package row. Both ways end with pr on the package
        // row and posto on its parent, and both rows must exist.
        if (pr && pr->ModelType == TModelTypes::Posto) pr = copia->Find_Pacchetto_perPosto(pr->NumeroProgressivoDiInserimento);
        TAcquisti_RowModel* posto = pr ? copia->Trova_NumProgr(pr->Parent_NumeroProgressivoDiInserimento) : nullptr;
        if (!pr || !posto) return false;
        pr->ModelId = a_pacchetto->PacchettoId();
        // A manual price would be returned before any price list is read, giving the same amount
        // for every package offered.
        posto->PrezzoManuale = false;
        bool determinato = false;
        QString testo;
        PrezzoRiga_Spiegazione(testo, copia.get(), posto, determinato, a_prezzo);
        return determinato;
    } catch (const std::exception&) {
        return false;  // a package without a price, never a failed list
    }
}
