/*
 * Checks and edits for a package held in memory, in two groups. The package checks clear the
 * caller's message list, add what they find and compare names against the packages file. The
 * element functions follow the page: RisorseOfferte fills the choice, PuoiSalvare confirms there
 * is something to edit, ValidaControlli tests the inputs and Salva writes them. Salva does not run
 * those checks itself beyond a missing package or an empty id, so callers have to run them first.
 */
#include "App/Pacchetto_AddEdit_Logic_Unit.h"

#include <memory>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Pacchetto_AddEdit_Logic_Unit_detail {

// a_ignoraId is the package's own id, so saving it under its present name is no clash. Without a
// list there is nothing to compare with, and the name counts as unique.
bool NomeUnivoco(const QString& a_nome, const QString& a_spiaggiaId, const QString& a_ignoraId) {
    const std::unique_ptr<TElencoDi_Pacchetto> elenco = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale_or_Defaults();
    return !elenco || elenco->DeterminaSeNomeUnivoco(a_nome, a_spiaggiaId, a_ignoraId);
}

}  // namespace Pacchetto_AddEdit_Logic_Unit_detail

bool TPacchetto_AddEdit_Logic::PuoiSalvare(const TPacchetto* a_copia, TValidazioneEditazione& a_validazione) {
    // Cleared first because the answer is taken from the message count; a message left from an
    // earlier check would otherwise refuse a valid package.
    a_validazione.Clear();
    if (!a_copia) {
        a_validazione.Add(TTraduci::Id(350), 0);
        return false;
    }
    if (a_copia->Nome().isEmpty()) {
        a_validazione.Add(TTraduci::Id(351), 0);
        return false;
    }
    if (!Pacchetto_AddEdit_Logic_Unit_detail::NomeUnivoco(a_copia->Nome(), a_copia->SpiaggiaId(), a_copia->PacchettoId()))
        a_validazione.Add(TTraduci::Id(352), 0);
    return a_validazione.Count() == 0;
}

bool TPacchetto_AddEdit_Logic::PuoiSalvare_Nome(const TPacchetto* a_pacchetto, const QString& a_nome, const QString& a_spiaggiaId,
                                                TValidazioneEditazione& a_validazione) {
    a_validazione.Clear();
    if (!a_pacchetto) {
        a_validazione.Add(TTraduci::Id(350), 0);
        return false;
    }
    if (a_spiaggiaId.isEmpty()) {
        a_validazione.Add(u"Selezionare la spiaggia."_s, 0);
        return false;
    }
    // An empty name gives only its own message, and the packages file is not read for it.
    if (a_nome.isEmpty()) a_validazione.Add(TTraduci::Id(351), 0);
    // The beach checked is the one about to be stored, so a package moved to another beach
    // cannot take a name already used there.
    else if (!Pacchetto_AddEdit_Logic_Unit_detail::NomeUnivoco(a_nome, a_spiaggiaId, a_pacchetto->PacchettoId()))
        a_validazione.Add(TTraduci::Id(352), 0);
    return a_validazione.Count() == 0;
}

// -------------------------------------------------------------------------------------------------

QString TPacchetto_ElementoRisorsa_Logic::IdAggiungiRisorsa() { return u"---Aggiungi risorsa---"_s; }

bool TPacchetto_ElementoRisorsa_Logic::IsIdNuovoElemento(const QString& a_risorsaId) {
    return a_risorsaId.isEmpty() || a_risorsaId == IdAggiungiRisorsa();
}

// The pointers come from a_risorse itself, nothing is copied, so the result must not be used after
// that list is gone.
QList<TRisorsa*> TPacchetto_ElementoRisorsa_Logic::RisorseOfferte(const TPacchetto* a_pacchetto, const QString& a_risorsaCorrente,
                                                                 const TRisorse* a_risorse) {
    QList<TRisorsa*> out;
    if (!a_risorse) return out;
    for (TRisorsa* r : a_risorse->ToArray(TRisorse_OrderBy_Enum::Risorse_OrderBy_Nome)) {
        // The element being edited already has its resource in the package, so without this
        // exception its own choice would be missing. With A and B held and B being edited, B and
        // all resources not held are offered, but not A.
        const bool corrente = !a_risorsaCorrente.isEmpty() && r->RisorsaId() == a_risorsaCorrente;
        if (corrente || !a_pacchetto || !a_pacchetto->RisorsaEsiste(r->RisorsaId())) out << r;
    }
    return out;
}

bool TPacchetto_ElementoRisorsa_Logic::PuoiSalvare(const TPacchetto* a_pacchetto, const TPacchetto_Risorsa* a_elemento,
                                                  const QString& a_risorsaId, TValidazioneEditazione& a_validazione) {
    a_validazione.Clear();
    if (!a_pacchetto) {
        a_validazione.Add(TTraduci::Id(288), 0);
        return false;
    }
    // A null element with a real id means that the requested element was not found, which is
    // refused; with the empty id or the marker, null is the normal case.
    if (a_elemento || IsIdNuovoElemento(a_risorsaId)) return true;
    a_validazione.Add(TTraduci::Id(289), 0);
    return false;
}

bool TPacchetto_ElementoRisorsa_Logic::ValidaControlli(bool a_scelta, const QString& a_risorsaIdScelta, int32_t a_qta,
                                                      TValidazioneEditazione& a_validazione) {
    a_validazione.Clear();
    if (!a_scelta)
        a_validazione.Add(TTraduci::Id(290), 0);
    else if (a_risorsaIdScelta.isEmpty())
        a_validazione.Add(TTraduci::Id(291), 0);
    // Tested apart from the choice, so a missing resource and a negative quantity are reported
    // together.
    if (a_qta < 0) a_validazione.Add(TTraduci::Id(292), 0);
    return a_validazione.Count() == 0;
}

bool TPacchetto_ElementoRisorsa_Logic::Salva(TPacchetto* a_pacchetto, TPacchetto_Risorsa* a_elemento, const QString& a_risorsaIdScelta,
                                            int32_t a_qta, const TRisorse* a_risorse) {
    // Tested before the first setter, so a refusal leaves an existing element untouched.
    if (!a_pacchetto || a_risorsaIdScelta.isEmpty()) return false;
    std::unique_ptr<TPacchetto_Risorsa> nuovo;
    TPacchetto_Risorsa* target = a_elemento;
    // nuovo owns the new element until the package takes it, while target lets the setters below
    // serve both cases.
    if (!target) {
        nuovo = std::make_unique<TPacchetto_Risorsa>();
        target = nuovo.get();
    }
    const TRisorsa* r = a_risorse ? a_risorse->Find(a_risorsaIdScelta) : nullptr;
    target->SetRisorsaId(a_risorsaIdScelta);
    target->SetRisorsaNome(r ? r->Nome() : QString());
    target->SetQta(a_qta);
    // This also applies to an existing element: saving it again discards the maximum and the
    // further prices it had.
    target->SetQtaMax(0);
    target->SetPrezzoUlteriorePrimo(Currency());
    target->SetPrezzoUlterioreSecondo(Currency());
    target->SetPrezzoUlterioreTerzo(Currency());
    target->SetPrezzoUlteriore(Currency());
    if (nuovo) {
        // The position is set before the move, which leaves nuovo empty, and is worked out while
        // the element is still outside the package: a highest position of 4 gives 5.
        nuovo->SetPosizioneOrdinale(a_pacchetto->GetRisorsaMaxPosizioneOrdinale() + 1);
        a_pacchetto->AggiungiRisorsa(std::move(nuovo));
    }
    return true;
}
