#pragma once
// The packages of the project file "pacchetti.json" as the catalogue screens see them: every call
// reads the file afresh (two callers never share a loaded list) and every change rewrites it whole.
// Packages marked deleted are never handed out, so the next write leaves them out of the file.
// Every write, successful or not, marks the local copy of the server's project as stale. A file
// that cannot be read is never overwritten: the write is refused.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/QBX_ModelBase_Unit.h"

class TElencoDi_Pacchetto;

class TPacchetti_ViewRepository : public TViewRepository_Base {
public:
    TPacchetti_ViewRepository();
    ~TPacchetti_ViewRepository() override;

    // The packages not marked deleted, deep copies in file order, their seasonal grids given the
    // surcharge columns; null when the file cannot be read.
    std::unique_ptr<TModelList_Base> SelectAll() override;
    // Appends a deep copy of the package (the caller keeps its own) and writes the file.
    [[nodiscard]] bool Insert(TModel_Base* a_model) override;
    // Replaces the package of that id by a deep copy, which moves to the end of the file; an id
    // not in the file is appended.
    [[nodiscard]] bool Update(TModel_Base* a_model) override;
    // Marks the package deleted and disabled and writes the file.
    [[nodiscard]] bool Delete(const QString& a_modelId) override;
    // Writes the list as the whole file (its modified flag is cleared on success).
    [[nodiscard]] bool SaveAll(TModelList_Base* a_list) override;
    // Takes the resource out of every package; writes only when some package held it. Answers the
    // number of packages it was taken from (0 also when the file cannot be read).
    int32_t EliminaRisorsaNelPacchetto(const QString& a_risorsaId);

    // SelectAll with its real type.
    std::unique_ptr<TElencoDi_Pacchetto> SelectAll_Pacchetti();
};
