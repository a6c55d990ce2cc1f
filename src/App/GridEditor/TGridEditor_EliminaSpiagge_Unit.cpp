/*
 * Finds the bookings that lose all their spots when beaches are deleted, and deletes them one by
 * one. The caller first collects the cell ids with CelleDelleSpiagge, while the beaches are still
 * in the topology, and passes that set on to EliminaPrenotazioni or its async form. TuttiIPostiTra
 * decides for each booking, and the outcome gathers ids, refusals and a read error, which
 * Messaggio turns into text for the operator.
 */
#include "App/GridEditor/TGridEditor_EliminaSpiagge_Unit.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Data/TDBRec_PO_SelectArgs_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

// A read error hides the list of refusals, since nothing was attempted then. arg() fills in the
// count before the reasons are appended, so a "%1" inside a reason stays as it is.
QString TGridEditor_EliminaPrenotazioni_Esito::Messaggio() const {
    if (!ErroreLettura.isEmpty())
        return u"Le prenotazioni delle spiagge eliminate non sono state eliminate: "_s + ErroreLettura;
    if (Rifiutate.isEmpty()) return {};
    return u"Non è stato possibile eliminare %1 prenotazioni delle spiagge eliminate:\n"_s.arg(Rifiutate.size()) +
           Rifiutate.join(u'\n');
}

QSet<QString> TGridEditor_EliminaSpiagge::CelleDelleSpiagge(const TTopologia* a_topologia, const QStringList& a_spiaggiaIds) {
    QSet<QString> ids;
    if (!a_topologia || !a_topologia->Spiagge()) return ids;
    for (const QString& id : a_spiaggiaIds) {
        // Ids that are empty or not in the topology are skipped silently. If none is found the set
        // stays empty, and EliminaPrenotazioni then returns without reading a booking.
        if (id.isEmpty() || !a_topologia->Spiagge()->Find(id)) continue;
        if (const auto celle = a_topologia->Spiagge()->ToCellaIdArray(id))
            for (const QString& c : celle->ToArray()) ids.insert(c);
    }
    return ids;
}

bool TGridEditor_EliminaSpiagge::TuttiIPostiTra(const TPrenotazione& a_po, const QSet<QString>& a_cellaIds) {
    const auto* posizioni = a_po.PosizioniSullaSpiaggia();
    if (!posizioni || posizioni->List().empty()) return false;
    // The first pass finds out whether deleted spots count. With A1 live, B2 deleted and the ids
    // {A1}, B2 is skipped and the answer is true; with both deleted, B2 counts too and the answer
    // is false.
    bool tutteEliminate = true;
    for (const auto& p : posizioni->List())
        if (!p->IsDeleted()) tutteEliminate = false;
    for (const auto& p : posizioni->List()) {
        if (!tutteEliminate && p->IsDeleted()) continue;
        if (!a_cellaIds.contains(p->CellaId)) return false;
    }
    return true;
}

TGridEditor_EliminaPrenotazioni_Esito TGridEditor_EliminaSpiagge::EliminaPrenotazioni(
    IClientSideRepository& a_repository, IBookingRepositoryController& a_controller, const QSet<QString>& a_cellaIds) {
    TGridEditor_EliminaPrenotazioni_Esito esito;
    if (a_cellaIds.isEmpty()) return esito;
    std::unique_ptr<TElencoDi_Prenotazione> tutte;
    try {
        const auto repo = a_repository.GetBookingRepository();
        if (repo) tutte = repo->SelectMany(std::make_unique<TDBRec_PO_SelectArgs>());
    } catch (const std::exception& e) {
        esito.ErroreLettura = QString::fromUtf8(e.what());
        return esito;
    }
    // A null list means that the read failed and is reported, while an empty list is a valid
    // answer and gives an empty outcome.
    if (!tutte) {
        esito.ErroreLettura = u"Non è possibile leggere le prenotazioni."_s;
        return esito;
    }
    for (const auto& po : tutte->List()) {
        if (!po) continue;
        if (!TuttiIPostiTra(*po, a_cellaIds)) {
            // A kept booking is listed only if it touches a deleted beach, and once however many
            // spots it has there. Spots marked deleted count here too. A booking wholly on other
            // beaches enters none of the lists.
            for (const auto& p : po->PosizioniSullaSpiaggia()->List())
                if (a_cellaIds.contains(p->CellaId)) {
                    esito.Mantenute.append(po->Id);
                    break;
                }
            continue;
        }
        QString errore;
        bool ok = false;
        // Each deletion has its own try, so one that throws is recorded as refused and the loop
        // goes on with the next booking.
        try {
            ok = a_controller.Repository_Delete(po->Id, errore);
        } catch (const std::exception& e) {
            errore = QString::fromUtf8(e.what());
        }
        if (ok)
            esito.Eliminate.append(po->Id);
        else
            esito.Rifiutate.append((po->Codice.isEmpty() ? po->Id : po->Codice) + u": "_s +
                                   (errore.isEmpty() ? u"eliminazione rifiutata."_s : errore));
    }
    return esito;
}

void TGridEditor_EliminaSpiagge::EliminaPrenotazioni_Async(
    const QSet<QString>& a_cellaIds, QObject* a_context,
    std::function<void(const TGridEditor_EliminaPrenotazioni_Esito&)> a_done) {
    if (a_cellaIds.isEmpty()) return;
    QPointer<QObject> ctx(a_context);
    // The task outlives this call, so it captures copies of the ids and the callback, and a
    // QPointer that turns null when the context is destroyed.
    QThreadPool::globalInstance()->start([a_cellaIds, ctx, a_done] {
        TGridEditor_EliminaPrenotazioni_Esito esito;
        // Failures while creating the repositories also end up in the outcome, so a_done still
        // hears of them.
        try {
            const auto repo = AppServices().CreateClientSideRepository();
            const auto ctrl = AppServices().CreateBookingRepositoryController();
            if (!repo || !ctrl)
                esito.ErroreLettura = u"Archivio delle prenotazioni non disponibile."_s;
            else
                esito = EliminaPrenotazioni(*repo, *ctrl, a_cellaIds);
        } catch (const std::exception& e) {
            esito.ErroreLettura = QString::fromUtf8(e.what());
        }
        // Only the report is dropped here: the deletions already made stand, even when nobody is
        // left to be told.
        if (!ctx || !a_done) return;
        QMetaObject::invokeMethod(
            ctx.data(),
            [ctx, a_done, esito] {
                if (ctx) a_done(esito);
            },
            Qt::QueuedConnection);
    });
}
