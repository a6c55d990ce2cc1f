#pragma once
// The visible bookings' ids of a payments summary, as its totals test them one booking at a time.
// The summary's view models insert each booking's own id, so a booking's id is most often a copy
// sharing its storage with the key: found by that storage and length alone, in a table of plain
// slots, without hashing and comparing its characters (a fifth of each total's time on a season).
// Any other id is looked up by its text, so the answer is always that of the ids' set.

#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

class TRiepilogoPagamenti_Visibili {
public:
    // Null: every booking is visible. The set must outlive this and not change meanwhile.
    explicit TRiepilogoPagamenti_Visibili(const QHash<QString, int32_t>* a_ids);

    bool Contiene(const QString& a_id) const;

private:
    struct TSlot {
        const QChar* Dati = nullptr;
        qsizetype Lunghezza = -1;  // -1: a free slot
    };
    static size_t Mescola(const QChar* a_dati);

    const QHash<QString, int32_t>* FIds = nullptr;
    std::vector<TSlot> FSlot;  // a power of two long
};
