/*
 * Supplies the wizard's spot picker with its data and turns the spot picked there into a purchase
 * row. Both entry points open a short use of the shared state, take the reading out of it and go
 * on with a pointer that keeps that reading alive. Opening adds a private booking built from the
 * wizard document, under an id of its own. Adding a spot first builds a trial state over the
 * chosen spots plus the new one, tries the row against it, and only then lets the document take
 * over the trial tables.
 */
#include "App/Prenotazione_Aggiungi_VistaSpiaggia_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "App/Calvexa_Prenotazione_CelleSelezionate_Stato_Calcola_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Aggiungi_VistaSpiaggia_detail {

// The reading inside the shared result, kept alive by the result itself.
std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato> VistaSpiaggia_Lettura(
    const std::shared_ptr<TBeachView_ReadResult>& a_result) {
    // The cast gives null both for an absent result and for a result of another kind, so one test
    // covers both.
    const auto* r = dynamic_cast<const TBeachView_ReadResult_Lettura*>(a_result.get());
    if (!r || !r->FLetturaOK || !r->Lettura() || !r->Lettura()->LetturaOK()) return nullptr;
    // This pointer aims at the reading but shares ownership of the whole result that contains it,
    // so holding the reading alone is enough.
    return std::shared_ptr<const TLetturaStatoSpiaggiaNelPeriodo_Risultato>(a_result, r->Lettura());
}

}  // namespace Prenotazione_Aggiungi_VistaSpiaggia_detail

using namespace Prenotazione_Aggiungi_VistaSpiaggia_detail;

TVistaSpiaggia_Dati TPrenotazione_Aggiungi_VistaSpiaggia::Apri(const TPrenotazione_Aggiungi_Documento& a_doc,
                                                              const QString& a_spiaggiaUnica,
                                                              TBeachView_SharedState* a_shared) {
    TVistaSpiaggia_Dati d;
    d.SpiaggiaId = a_spiaggiaUnica.isEmpty() ? a_doc.SpiaggiaId : a_spiaggiaUnica;
    d.PO_Id_EsistenteDaEditare = a_doc.PO_Id_EsistenteDaEditare;
    d.DataIniziale = DateTimeCore::DateOf(a_doc.DatiInIngresso.Osservazione_DataIniziale);
    {
        // The use ends with this block; from then on the view relies on its own share of the
        // reading.
        TBeachView_SharedState_Uso uso(a_shared, u"Main DrawBeach"_s);
        d.Lettura = VistaSpiaggia_Lettura(uso.Condiviso());
    }
    if (!d.Lettura) return d;
    // Set before the booking is built: when building throws, the picker still has a beach to show,
    // with InCostruzione null and CurrentBooking_Id empty.
    d.OK = true;
    std::unique_ptr<TPrenotazione> po;
    try {
        // A code of its own: an empty one would take the next booking number from the store.
        po = a_doc.CreaPrenotazioneDaSalvare(u"*"_s);
    } catch (const std::exception&) {
        po.reset();  // nothing to show yet of the booking being built
    }
    if (po) {
        // The id must be set and copied before the move, because the view holds the booking as
        // const and po is empty afterwards.
        po->Id = TQBX_GUIDHelper::NewGUID_AsString();
        d.CurrentBooking_Id = po->Id;
        d.InCostruzione = std::move(po);
    }
    return d;
}

int32_t TPrenotazione_Aggiungi_VistaSpiaggia::Posto_AggiungiDaViewSpiaggia(
    TPrenotazione_Aggiungi_Documento& a_doc, TPrenotazione_Aggiungi_Righe& a_righe, const QString& a_cellaId,
    TDateTime a_primoGiorno, int32_t a_giorni, TBeachView_SharedState* a_shared, std::shared_ptr<const TTopologia> a_topologia,
    QString& a_errore) {
    a_errore.clear();
    QStringList ids;
    // Deleted rows are skipped and a repeated spot counts once: rows A, B (deleted), A with C
    // picked give A, C.
    for (const TAcquisti_RowModel* r : a_doc.POS_Acquisto()->ToArray())
        if (r && !r->IsDeleted && r->ModelType == TModelTypes::Posto && !ids.contains(r->ModelId)) ids << r->ModelId;
    if (!ids.contains(a_cellaId)) ids << a_cellaId;
    std::unique_ptr<TCalvexa_Prenotazione_CelleSelezionate_Stato> stato;
    {
        TBeachView_SharedState_Uso uso(a_shared, u"Add AggiungiPostoSpiaggia_DaViewSpiaggia"_s);
        if (auto lettura = VistaSpiaggia_Lettura(uso.Condiviso()))
            stato = CelleSelezionate_CreaStatoPrenotazione(lettura, ids, std::move(a_topologia));
    }
    if (!stato) {
        a_errore = u"Non è possibile generare lo stato prenotazione."_s;
        return 0;
    }
    if (!stato->FValido) {
        a_errore = stato->FErrorText;
        return 0;
    }
    // The spot is added first: a spot that cannot be added leaves the chosen spots as they were.
    a_righe.Celle_InfoDaTopologia = stato->CelleInfo();
    a_righe.Celle_StatoPO = stato->CelleStatoPO();
    // The rows borrow the trial tables for this call only. stato still owns them, so the pointers
    // are cleared before a return can destroy it.
    const int32_t vm = a_righe.Posto_Aggiungi(a_cellaId, a_giorni, QString(), false, DateTimeCore::DateOf(a_primoGiorno));
    a_righe.Celle_InfoDaTopologia = nullptr;
    a_righe.Celle_StatoPO = nullptr;
    if (vm == 0) {
        a_errore = a_righe.UltimoErrore().isEmpty() ? u"Errore."_s : a_righe.UltimoErrore();
        return 0;
    }
    // Ownership of both tables passes to the document. The rows are pointed at them afterwards, so
    // that they get the new tables and not the replaced ones.
    a_doc.SostituisciCelle(stato->GetCelleInfo_TakeOwnership(), stato->GetCelleStatoPO_TakeOwnership());
    a_righe.Celle_InfoDaTopologia = a_doc.Celle_InfoDaTopologia();
    a_righe.Celle_StatoPO = a_doc.Celle_StatoPO();
    // vm is a view-model id while ScegliPosto wants the insertion number, hence the lookup. Its
    // result is ignored: the row is already added.
    if (const TAcquisti_RowModel* riga = a_doc.POS_Acquisto()->Trova(vm))
        (void)a_righe.ScegliPosto(riga->NumeroProgressivoDiInserimento);
    return vm;
}
