/*
 * Loads and saves the topology file, and carries out the grid editor's save as one step that can
 * be undone. SalvaCon holds the common sequence: ask the model whether it can be saved, remember
 * the old beach, write the grid into the topology, write the file, then confirm to the model.
 * Salva and SalvaInFile differ in the writing function they hand to it. Only the path through
 * SalvaInFileLocale also gives the running project the new topology.
 */
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"

#include <QFileInfo>
#include <functional>
#include <vector>

#include "Foundation/Exception_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonReader_Unit.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

QString TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome() {
    return TCalvexaPathHelper::GetFilePathAndName_Topologia();
}

std::unique_ptr<TTopologia> TTopologia_FileLocale_Helper::CaricaDaFileLocale() {
    const QString path = GetFileLocale_PercorsoENome();
    if (path.isEmpty() || !QFileInfo::exists(path)) return nullptr;
    return TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile(path);
}

namespace {
// The running project takes what the file holds now, read back as a load reads it, so that
// every list of beaches offers a beach just saved. The save stands whatever this gives: a
// file that does not read back is met and told by the next load.
void PubblicaNelProgetto(const QString& a_path) {
    try {
        TTopologia_CaricaFile_Risultato letta = TCalvexa_Topologia_JsonReader::CaricaTopologiaDaFile_ConEsito(a_path);
        // The project receives a separate object read from the file, not the one being saved, so
        // later edits of the caller's topology do not reach the project through this call.
        if (letta.Letta()) TCalvexa::Instance().SostituisciTopologia(std::move(letta.Topologia));
    } catch (...) {
    }
}
}  // namespace

bool TTopologia_FileLocale_Helper::SalvaInFileLocale(const TTopologia* a_topologia, bool a_invalidaCache) {
    const QString path = GetFileLocale_PercorsoENome();
    if (!a_topologia || path.isEmpty()) return false;
    // The cache is invalidated before the write and its result is ignored. A write that then fails
    // leaves the cache invalidated.
    if (a_invalidaCache) {
        TServerCache_Info_LocalFileHelper cache;
        (void)cache.InvalidateCache();
    }
    if (!TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(a_topologia, path)) return false;
    // Publishing comes after a successful write, because it reads the file again; its outcome does
    // not change the return value.
    PubblicaNelProgetto(path);
    return true;
}

namespace {
// a_scrivi may report failure by returning false or by throwing; both lead to the same undo. The
// grid must be in the topology before it is called, as the writer is given the whole topology.
TGridEditor_SalvaEsito SalvaCon(TGridEditor_Model& a_model, const std::function<bool(const TTopologia*)>& a_scrivi) {
    TGridEditor_SalvaEsito esito;
    TTopologia* topologia = a_model.Topologia();
    const QString motivo = a_model.MotivoNonSalvabile();
    if (!motivo.isEmpty()) {
        esito.Messaggio = motivo;
        return esito;
    }
    QString id = a_model.SpiaggiaId();
    // Decided before the grid is written, because id is used afterwards as the id of the written
    // beach and may no longer tell a new one.
    const bool nuova = TGridEditor_Model::IsNuovaSpiaggia(id);
    // What the beach was, to put back when the file cannot be written.
    // A sector's clone leaves its regular layout out: the layouts are kept beside it.
    std::unique_ptr<TSpiaggia> copia;
    std::vector<TSettore_LayoutRegolare> layouts;
    if (!nuova)
        if (const TSpiaggia* s = topologia->Spiagge()->Find(id)) {
            copia = s->DeepClone();
            // The layouts are copied by value in sector order, so the later grid write cannot
            // change them.
            for (const TSettore* settore : s->Settori()->ToArray()) layouts.push_back(*settore->LayoutRegolare());
        }
    // A new beach is undone by deleting it, an existing one by copying the old state back into the
    // same object, so pointers to that beach stay valid.
    const auto ripristina = [&](const QString& a_idScritto) {
        if (nuova) {
            if (!a_idScritto.isEmpty()) topologia->Spiagge()->Delete(a_idScritto);
        } else if (copia) {
            if (TSpiaggia* s = topologia->Spiagge()->Find(id)) {
                s->DeepCopy(copia.get());
                const QList<TSettore*> settori = s->Settori()->ToArray();
                // Layouts are matched to sectors by position: layouts[0] goes to the first sector
                // and so on. This relies on DeepCopy restoring the sectors in the order they had
                // when copied; the double bound keeps the index inside both lists.
                for (qsizetype i = 0; i < settori.size() && size_t(i) < layouts.size(); ++i)
                    *settori[i]->LayoutRegolare() = layouts[size_t(i)];
            }
        }
    };
    try {
        if (!a_model.SalvaGrigliaNellaTopologia(topologia, id)) {
            esito.Messaggio = a_model.UltimoErrore();
            return esito;
        }
    } catch (const std::exception& e) {
        ripristina(nuova ? id : QString());
        esito.Messaggio = Format(u"Errore: la griglia non può essere scritta nella topologia.\n%s"_s,
                                 {QString::fromUtf8(e.what())});
        return esito;
    }
    QString errore;
    bool scritto = false;
    try {
        scritto = a_scrivi(topologia);
    } catch (const Exception& e) {
        errore = e.Message();
    } catch (const std::exception& e) {
        errore = QString::fromUtf8(e.what());
    }
    if (!scritto) {
        ripristina(nuova ? id : QString());
        esito.Messaggio = errore.isEmpty()
                              ? u"Errore: il file della topologia non è stato salvato."_s
                              : Format(u"Errore: il file della topologia non è stato salvato.\n%s"_s, {errore});
        return esito;
    }
    // The model is told only once the file is written. After a failed write it is not, so the grid
    // does not pass for saved.
    a_model.ConfermaUltimaScrittura(id);
    esito.Ok = true;
    esito.SpiaggiaId = id;
    return esito;
}
}  // namespace

TGridEditor_SalvaEsito TGridEditor_Salvataggio::Salva(TGridEditor_Model& a_model) {
    // Checked before SalvaCon so that, without a path, neither the topology nor the cache is
    // touched and the operator gets a precise reason.
    if (TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome().isEmpty()) {
        TGridEditor_SalvaEsito esito;
        esito.Messaggio = u"Errore: il file della topologia non è disponibile. La spiaggia non può essere salvata."_s;
        return esito;
    }
    return SalvaCon(a_model, [](const TTopologia* t) { return TTopologia_FileLocale_Helper::SalvaInFileLocale(t, true); });
}

TGridEditor_SalvaEsito TGridEditor_Salvataggio::SalvaInFile(TGridEditor_Model& a_model, const QString& a_percorso,
                                                           bool a_invalidaCache) {
    // Writes straight to the given path and does not replace the running project's topology,
    // unlike Salva. Capturing by reference works because SalvaCon calls the function before it
    // returns.
    return SalvaCon(a_model, [&](const TTopologia* t) {
        if (a_invalidaCache) {
            TServerCache_Info_LocalFileHelper cache;
            (void)cache.InvalidateCache();
        }
        return TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(t, a_percorso);
    });
}
