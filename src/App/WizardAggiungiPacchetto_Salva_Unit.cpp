/*
 * Checks the name step of the wizard and stores the finished package. VerificaNome returns
 * messages and changes nothing; Salva builds the package, inserts it through the repository and
 * reports the outcome with the id. Salva doesn't repeat the checks, so VerificaNome has to be
 * asked first.
 */
#include "App/WizardAggiungiPacchetto_Salva_Unit.h"

#include <memory>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "App/Pacchetti_ViewRepository_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

QString TWizardAggiungiPacchetto_Salva::NomeSuUnaRiga(const QString& a_nome) {
    QString n = a_nome;
    // The pair goes first so that it becomes one space: "A\r\nB" gives "A B", while the single
    // replacements alone would leave two spaces.
    n.replace(u"\r\n"_s, u" "_s);
    n.replace(u'\n', u' ');
    n.replace(u'\r', u' ');
    return n;
}

QStringList TWizardAggiungiPacchetto_Salva::VerificaNome(const QString& a_spiaggiaId, const QString& a_nome) {
    QStringList m;
    // Uniqueness is judged within a beach, so without one no further check is made.
    if (a_spiaggiaId.isEmpty()) {
        m << u"Selezionare la spiaggia."_s;
        return m;
    }
    if (a_nome.isEmpty()) m << u"Il nome del pacchetto è obbligatorio"_s;
    const std::unique_ptr<TElencoDi_Pacchetto> pacchetti = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale_or_Defaults();
    if (pacchetti && !a_nome.isEmpty() && !pacchetti->DeterminaSeNomeUnivoco_NellaSpiaggia(a_spiaggiaId, a_nome, QString()))
        m << u"Il nome del pacchetto è già utilizzato."_s;
    return m;
}

TWizardAggiungiPacchetto_Esito TWizardAggiungiPacchetto_Salva::Salva(const QString& a_spiaggiaId, const QString& a_nome,
                                                                     const QString& a_imageName,
                                                                     const QList<const TPacchetto_Risorsa*>& a_risorseOrdinate,
                                                                     const QString& a_pacchettoId) {
    TWizardAggiungiPacchetto_Esito esito;
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_pacchettoId.isEmpty() ? TQBX_GUIDHelper::NewGUID_AsString() : a_pacchettoId);
    p->SetAbilitato(true);
    p->SetNome(NomeSuUnaRiga(a_nome));
    p->SetSpiaggiaId(a_spiaggiaId);
    if (p->PrezzoNuovo()) p->PrezzoNuovo()->Clear();
    p->SetImageName(a_imageName);
    // Clones go into the package, so the caller keeps its resources; null entries are skipped and
    // the order is kept.
    for (const TPacchetto_Risorsa* r : a_risorseOrdinate)
        if (r) p->AggiungiRisorsa(r->DeepClone());
    bool ok = false;
    // A standard exception from the repository ends in the same message as a refused insert.
    try {
        TPacchetti_ViewRepository repo;
        ok = repo.Insert(p.get());
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        esito.Messaggio = u"Errore: Non è possibile salvare."_s;
        return esito;
    }
    esito.Ok = true;
    esito.PacchettoId = p->PacchettoId();
    return esito;
}
