#pragma once
// The project's local topology file ("topologia.json" in the season's "Topologia" folder), read
// whole and written whole, and the grid editor's save: the grid written into the topology and
// the file replaced, both or neither.

#include <QString>
#include <memory>

class TTopologia;
class TGridEditor_Model;

struct TTopologia_FileLocale_Helper {
    TTopologia_FileLocale_Helper() = delete;

    static QString GetFileLocale_PercorsoENome();
    // Null for an empty path or a missing file; the reader's errors on a damaged file reach
    // the caller.
    static std::unique_ptr<TTopologia> CaricaDaFileLocale();
    // False for a null topology or an empty path. With a_invalidaCache the local copy of the
    // server's project is first marked out of date. Errors while writing reach the caller; the
    // file is replaced whole or left as it was. Once written, the running project takes the
    // topology the file now holds (TCalvexa::SostituisciTopologia).
    [[nodiscard]] static bool SalvaInFileLocale(const TTopologia* a_topologia, bool a_invalidaCache);
};

struct TGridEditor_SalvaEsito {
    bool Ok = false;
    QString Messaggio;  // why it failed, for the operator
    QString SpiaggiaId;
};

struct TGridEditor_Salvataggio {
    TGridEditor_Salvataggio() = delete;
    // Writes the editor's grid into its topology and saves the local file (the server-project
    // copy invalidated). On any failure the topology is put back as it was, the grid stays as
    // the operator left it, and the result says why.
    static TGridEditor_SalvaEsito Salva(TGridEditor_Model& a_model);
    // The same with a file path of the caller's (tests and benchmarks).
    static TGridEditor_SalvaEsito SalvaInFile(TGridEditor_Model& a_model, const QString& a_percorso,
                                             bool a_invalidaCache);
};
