#pragma once
// The price list of a package or a resource (prices per season and beach).
//
// Only the id and the enabled flag are fields of their own so far: the grids, the items per
// season and the other members are kept as the JSON object they were read from, untouched, and
// written back as they came, so that loading and saving a project never loses a price. The
// seasons code replaces the kept object with real fields member by member.

#include <QString>
#include <memory>

class TJSONObject;

class TListino_List {
public:
    // An empty, enabled price list with no id.
    TListino_List();
    ~TListino_List();
    TListino_List(const TListino_List&) = delete;
    TListino_List& operator=(const TListino_List&) = delete;

    const QString& ListinoId() const { return FListinoId; }
    void SetListinoId(const QString& a_value) { FListinoId = a_value; }
    bool Abilitato() const { return FAbilitato; }
    void SetAbilitato(bool a_value) { FAbilitato = a_value; }

    // Empties everything but the id (and the grid choice); enabled again.
    void Clear();
    // Clear, then, for a source that is not null, a copy of all of it.
    void DeepCopyFrom(const TListino_List* a_source);
    // Id, enabled flag and every kept member but the items per season ("prezziPerStagione");
    // a null other is not equal.
    [[nodiscard]] bool IsEqualTo(const TListino_List* a_other) const;

    // The price-list object as read (null when nothing was read since Create or Clear). Its
    // "id" and "abilitato" are those of the file; the fields above are the current ones.
    const TJSONObject* ContenutoLetto() const { return FContenutoLetto.get(); }
    void ImpostaContenutoLetto(std::unique_ptr<TJSONObject> a_contenuto);

private:
    QString FListinoId;
    bool FAbilitato = true;
    std::unique_ptr<TJSONObject> FContenutoLetto;
};
