/*
 * Keeps ids in a list, which holds their order and original spelling, beside a set of their
 * case-folded forms for quick presence tests. Add, Delete, Clear and the copies must change both
 * together, or Exists would disagree with the list.
 */
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"

#include <QCollator>
#include <algorithm>

TElencoDiIdStringa::TElencoDiIdStringa() = default;
TElencoDiIdStringa::~TElencoDiIdStringa() = default;
TElencoDiSpiaggiaId::~TElencoDiSpiaggiaId() = default;

qsizetype TElencoDiIdStringa::IndexOf(const QString& a_id) const {
    for (qsizetype i = 0; i < FList.size(); ++i)
        if (FList.at(i).compare(a_id, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TElencoDiIdStringa::Clear() {
    FList.clear();
    FChiavi.clear();
}

void TElencoDiIdStringa::Add(const QString& a_id) {
    if (a_id.isEmpty()) return;
    QString k = Chiave(a_id);
    // The first spelling stays: adding "a1" after "A1" changes nothing.
    if (FChiavi.contains(k)) return;
    FChiavi.insert(std::move(k));
    FList.append(a_id);
}

void TElencoDiIdStringa::Delete(const QString& a_id) {
    // The set answers first, so an absent id costs no walk of the list.
    if (!Exists(a_id)) return;
    const qsizetype i = IndexOf(a_id);
    if (i >= 0) {
        // The key is taken from the stored id and must be read before removeAt drops it.
        FChiavi.remove(Chiave(FList.at(i)));
        FList.removeAt(i);
    }
}

bool TElencoDiIdStringa::Exists(const QString& a_id) const { return !a_id.isEmpty() && FChiavi.contains(Chiave(a_id)); }

bool TElencoDiIdStringa::Exists(const QStringList& a_ids) const {
    for (const QString& id : a_ids)
        if (!id.isEmpty() && Exists(id)) return true;
    return false;
}

QString TElencoDiIdStringa::GetFirst() const { return FList.isEmpty() ? QString() : FList.first(); }

// Only the list is reordered; the set has no order to keep.
void TElencoDiIdStringa::SortAZ() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The exact text breaks ties, so that the comparison stays a strict weak ordering.
    std::sort(FList.begin(), FList.end(), [&](const QString& a, const QString& b) {
        const int c = collator.compare(a, b);
        if (c != 0) return c < 0;
        return a < b;
    });
}

void TElencoDiIdStringa::DeepCopyFrom(const QStringList& a_ids) {
    Clear();
    for (const QString& id : a_ids) Add(id);
}

void TElencoDiIdStringa::DeepCopyFrom(const TElencoDiIdStringa* a_source) {
    // Without this test, copying a list onto itself would clear it before reading it.
    if (a_source == this) return;
    Clear();
    if (a_source) {
        // The source already holds unique, non-empty ids, so both containers are copied without
        // passing through Add.
        FList = a_source->FList;
        FChiavi = a_source->FChiavi;
    }
}
