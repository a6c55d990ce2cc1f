#pragma once
// Small ordered sets of string ids (spots, beaches, seasons) passed between the parts of the
// program: insertion order, no empty ids, no two ids that differ only in letter case.

#include <QSet>
#include <QString>
#include <QStringList>

class TElencoDiIdStringa {
public:
    TElencoDiIdStringa();
    virtual ~TElencoDiIdStringa();
    TElencoDiIdStringa(const TElencoDiIdStringa&) = default;
    TElencoDiIdStringa& operator=(const TElencoDiIdStringa&) = default;

    void Clear();
    // Nothing for an empty id or one already present (letter case ignored).
    void Add(const QString& a_id);
    void Delete(const QString& a_id);
    bool Exists(const QString& a_id) const;
    // At least one non-empty id of the array is present.
    bool Exists(const QStringList& a_ids) const;
    int Count() const { return int(FList.size()); }
    // The first id, or empty.
    QString GetFirst() const;
    // A copy in list order.
    QStringList ToArray() const { return FList; }
    // Ascending without regard to case.
    void SortAZ();
    // Clear, then Add of every element (empty and repeated ones are dropped).
    void DeepCopyFrom(const QStringList& a_ids);
    // Clear, then the source's ids as they are; a null source leaves the list empty.
    void DeepCopyFrom(const TElencoDiIdStringa* a_source);

private:
    qsizetype IndexOf(const QString& a_id) const;
    static QString Chiave(const QString& a_id) { return a_id.toCaseFolded(); }
    QStringList FList;
    // The ids case-folded: presence without a walk of the list (a summary adds thousands).
    QSet<QString> FChiavi;
};

// Beach ids.
class TElencoDiSpiaggiaId : public TElencoDiIdStringa {
public:
    ~TElencoDiSpiaggiaId() override;
};
