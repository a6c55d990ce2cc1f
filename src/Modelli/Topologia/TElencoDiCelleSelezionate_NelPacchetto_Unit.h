#pragma once
// The spots a package is limited to, per beach, as lists of cell ids. An empty selection sets
// no limit; a beach entry without cells still makes the selection non-empty.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TTopologia;

// One beach's selected spots.
class TElencoDiCelleSelezionate_NelPacchetto_Spiaggia {
public:
    QString SpiaggiaId;
    // In the order given.
    QStringList CelleIdArray;
};

class TElencoDiCelleSelezionate_NelPacchetto {
public:
    TElencoDiCelleSelezionate_NelPacchetto();
    ~TElencoDiCelleSelezionate_NelPacchetto();
    TElencoDiCelleSelezionate_NelPacchetto(const TElencoDiCelleSelezionate_NelPacchetto&) = delete;
    TElencoDiCelleSelezionate_NelPacchetto& operator=(const TElencoDiCelleSelezionate_NelPacchetto&) = delete;

    // The entries in insertion order (never null).
    const std::vector<std::unique_ptr<TElencoDiCelleSelezionate_NelPacchetto_Spiaggia>>& Elenco() const {
        return FElenco;
    }

    // The first entry of that beach (exact id), or null; the selection keeps it.
    TElencoDiCelleSelezionate_NelPacchetto_Spiaggia* Trova(const QString& a_spiaggiaId) const;
    void Clear();
    // No entry at all.
    bool IsEmpty() const { return FElenco.empty(); }
    // Clear, then a copy of every entry of the source (nothing more for null).
    void DeepCopyFrom(const TElencoDiCelleSelezionate_NelPacchetto* a_source);
    // Both give the same "ubcells" text: order and repetitions count.
    [[nodiscard]] bool IsEqualTo(const TElencoDiCelleSelezionate_NelPacchetto* a_other) const;
    // Appends a new entry, even for a beach that has one already.
    void Add(const QString& a_spiaggiaId, const QStringList& a_celleIdArray);
    // Replaces the cells of the beach's entry, or appends one when the beach has none.
    void AggiungiOAggiorna(const QString& a_spiaggiaId, const QStringList& a_celleIdArray);
    // A copy of the beach's cells; empty when it has no entry.
    QStringList Leggi(const QString& a_spiaggiaId) const;
    // The selected cells that exist on their beach of the topology and are visible; the beaches
    // with at least one such cell go to a_spiaggeTotale. With a_sb, one line "%s: %d" per beach
    // of the topology in beach-name order (0 for beaches without an entry). Entries of beaches the
    // topology does not hold count nothing. 0 for a null topology.
    int32_t Conta_SpiaggiaEsistente_CellaVisibile(const TTopologia* a_topologia, QString* a_sb,
                                                  int32_t& a_spiaggeTotale) const;
    // Some entry, of any beach, lists the cell (exact id).
    [[nodiscard]] bool ContieneCella(const QString& a_cellaId) const;

private:
    std::vector<std::unique_ptr<TElencoDiCelleSelezionate_NelPacchetto_Spiaggia>> FElenco;
};
