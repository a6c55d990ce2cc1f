#pragma once
// The beaches list's rows: one row per beach with its code and name, a line of counts and a
// picture or coloured badge; the factory that turns beaches into rows; and the list's edits of
// the topology in memory (adding a beach, the deletion question, deleting beaches). Saving the
// topology and deleting the bookings of deleted beaches are the owner's business.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"

class TSpiaggia;
class TTopologia;
class TElencoDi_Spiaggia;

enum class TFiltroQualeEditor_Enum : uint8_t {
    fqe_Tutti = 0,
    fqe_SoloEditorPrecedente = 1,  // editor version below 2
    fqe_SoloEditorGrid = 2,        // editor version above 1
};

class TElencoAree_Row_ViewModel : public TListView_Row_ViewModel_Base {
public:
    QString FSpiaggiaId;
};

class TElencoAree_ViewModel : public TListView_Row_ViewModel_List_Base {
public:
    TElencoAree_Row_ViewModel* Row(int32_t a_viewModelId) const {
        return static_cast<TElencoAree_Row_ViewModel*>(Find_ByViewModelId(a_viewModelId));
    }
};

struct TElencoAree_ViewModel_Factory {
    TElencoAree_ViewModel_Factory() = delete;
    // The reserved row id whose beach missing from the topology rebuilds the rows.
    static inline const QString kIdRiservato = QStringLiteral("{4EB79AC2-1CBA-47C5-8059-78F26C5DFB83}");

    static bool PassaFiltro(const TSpiaggia* a_spiaggia, TFiltroQualeEditor_Enum a_filtro);
    // "Codice  |  Nome", or whichever is set.
    static QString TestoRiga(const TSpiaggia* a_spiaggia);
    // The counts per kind for a grid-editor beach, else sectors and spots ("VUOTO", "1 gruppo",
    // "%d gruppi", then "  |  1 posto" / "%d posti").
    static QString DettaglioRiga(const TSpiaggia* a_spiaggia);
    static void UpdateRowVM(const TSpiaggia* a_spiaggia, TElencoAree_Row_ViewModel* a_row);
    static std::unique_ptr<TElencoAree_Row_ViewModel> CreateRowVM(const TSpiaggia* a_spiaggia);
    // Beaches sorted by name, then code, then position; empty for null.
    static std::unique_ptr<TElencoAree_ViewModel> CreateVM(const TElencoDi_Spiaggia* a_spiagge,
                                                          TFiltroQualeEditor_Enum a_filtro);
};

struct TElencoAree_Operazioni {
    TElencoAree_Operazioni() = delete;
    // A new beach (new id, the suggested code and name, colour 0, 100 x 100, editor version 0)
    // added to the topology; null without a topology, or with a full list and then a_messaggio
    // says "Non è possibile aggiungere ulteriori spiagge.".
    static TSpiaggia* AggiungiSpiaggia(TTopologia* a_topologia, QString& a_messaggio);
    // "Spiaggia <name> Codice: <code>, Spazi: n." (or ", vuota."); the row text when the beach
    // is not in the topology.
    static QString DescriviSpiaggia(const TTopologia* a_topologia, const TElencoAree_Row_ViewModel* a_row);
    // The question before deleting the rows with these ids (one beach by its description, more by
    // their number); empty for no row.
    static QString DomandaElimina(const TTopologia* a_topologia, const TElencoAree_ViewModel* a_rows,
                                  const QList<int32_t>& a_tags);
    // The ids of the beaches that the rows name (rows that exist, tags above 0).
    static QStringList SpiaggiaIdDiRighe(const TElencoAree_ViewModel* a_rows, const QList<int32_t>& a_tags);
    // Deletes the beaches from the topology in memory; answers the ids deleted.
    static QStringList EliminaSpiagge(TTopologia* a_topologia, const QStringList& a_spiaggiaIds);
};
