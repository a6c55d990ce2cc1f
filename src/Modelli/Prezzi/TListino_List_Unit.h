#pragma once
// The price list of a package or a resource: a name, a year and a group, the choice of the grid
// that prices whole days, one item per season (and beach) with two price grids (price-list rows
// by days, price-list rows by special periods), and one seasonal grid.
//
// Models of one thread at a time; the list owns its items and grids.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TListino_GrigliaPrezzi;

// The grid that prices whole days. Stored as its ordinal ("qualeGriglia"); a file may hold a
// value outside the two, which the price calculation refuses with its own message.
enum class TListino_List_QualeGrigliaUsare_Enum : int32_t {
    llqgu_File_x_DateSpeciali = 0,  // the items' FileESpeciali, priced in blocks of days
    llqgu_File_x_Giorni = 1,        // the items' FileEGiorni, a price per day
};

// The three grid kinds of a price list, as the price-list editor names them.
enum class TListino_GrigliaQuale_Enum : int32_t {
    lgq_NonSpecificato = 0,
    lgq_FileXGiorni = 1,
    lgq_FileXDateSpeciali = 2,
    lgq_FileXStagionale = 3,
};

enum class TListino_List_OrderBy_Enum : int32_t {
    ll_ob_NonSpecificato = 0,  // list order
};

// Whether one grid kind of the list is in use, and its label.
class TListino_GrigliaInfo {
public:
    bool Usata = false;
    QString Descrizione;

    void Clear();
    // Clear, then both fields of a_source when it is given.
    void DeepCopyFrom(const TListino_GrigliaInfo* a_source);
    // Both fields equal (the text exactly); false for null.
    [[nodiscard]] bool IsEqualTo(const TListino_GrigliaInfo* a_other) const;
};

// The prices of one season (and beach).
class TListino_Item {
public:
    // FileEGiorni is rows of price-list rows by days, FileESpeciali rows of price-list rows by
    // column codes, both with prices including VAT; no rows or columns, empty texts.
    TListino_Item();
    ~TListino_Item();
    TListino_Item(const TListino_Item&) = delete;
    TListino_Item& operator=(const TListino_Item&) = delete;

    QString Id;
    QString Gruppo;
    QString StagioneId;
    QString SpiaggiaId;  // may be empty
    bool FileEGiorniUsato = false;
    bool FileESpecialiUsato = false;

    TListino_GrigliaPrezzi* FileEGiorni() { return FFileEGiorni.get(); }
    const TListino_GrigliaPrezzi* FileEGiorni() const { return FFileEGiorni.get(); }
    TListino_GrigliaPrezzi* FileESpeciali() { return FFileESpeciali.get(); }
    const TListino_GrigliaPrezzi* FileESpeciali() const { return FFileESpeciali.get(); }

    // Empties Gruppo, StagioneId and SpiaggiaId (the Id stays), both flags false, both grids
    // cleared (their units too).
    void Clear();
    // Clear, then every field and both grids of a_source when it is given.
    void DeepCopyFrom(const TListino_Item* a_source);

private:
    std::unique_ptr<TListino_GrigliaPrezzi> FFileEGiorni;
    std::unique_ptr<TListino_GrigliaPrezzi> FFileESpeciali;
};

class TListino_List {
public:
    // Not enabled, year 0, the dates grid prices whole days, empty texts, no items, an empty
    // seasonal grid.
    TListino_List();
    ~TListino_List();
    TListino_List(const TListino_List&) = delete;
    TListino_List& operator=(const TListino_List&) = delete;

    const QString& ListinoId() const { return FListinoId; }
    void SetListinoId(const QString& a_value) { FListinoId = a_value; }
    const QString& Gruppo() const { return FGruppo; }
    void SetGruppo(const QString& a_value) { FGruppo = a_value; }
    bool Abilitato() const { return FAbilitato; }
    void SetAbilitato(bool a_value) { FAbilitato = a_value; }
    const QString& ListinoNome() const { return FListinoNome; }
    void SetListinoNome(const QString& a_value) { FListinoNome = a_value; }
    const QString& Descrizione() const { return FDescrizione; }
    void SetDescrizione(const QString& a_value) { FDescrizione = a_value; }
    int32_t Anno() const { return FAnno; }
    void SetAnno(int32_t a_value) { FAnno = a_value; }
    TListino_List_QualeGrigliaUsare_Enum QualeGrigliaUsareEnum() const { return FQualeGrigliaUsareEnum; }
    void SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum a_value) { FQualeGrigliaUsareEnum = a_value; }

    TListino_GrigliaInfo* Info_FileXGiorni() { return &FInfo_FileXGiorni; }
    const TListino_GrigliaInfo* Info_FileXGiorni() const { return &FInfo_FileXGiorni; }
    TListino_GrigliaInfo* Info_FileXDateSpeciali() { return &FInfo_FileXDateSpeciali; }
    const TListino_GrigliaInfo* Info_FileXDateSpeciali() const { return &FInfo_FileXDateSpeciali; }
    TListino_GrigliaInfo* Info_FileXStagionale() { return &FInfo_FileXStagionale; }
    const TListino_GrigliaInfo* Info_FileXStagionale() const { return &FInfo_FileXStagionale; }
    TListino_GrigliaPrezzi* Stagionali() { return FStagionali.get(); }
    const TListino_GrigliaPrezzi* Stagionali() const { return FStagionali.get(); }

    // Empties Gruppo, ListinoNome and Descrizione, enables the list, year 0, clears the infos,
    // frees every item and clears the seasonal grid. ListinoId and the grid choice stay.
    void Clear();
    // Clear, then, for a source that is given, its fields, infos, a deep copy of each of its
    // items in order and its seasonal grid.
    void DeepCopyFrom(const TListino_List* a_source);
    // Id, group, name and description exactly, flag, year, grid choice, infos and seasonal grids
    // equal; the items are not compared. Null: false.
    [[nodiscard]] bool IsEqualTo(const TListino_List* a_other) const;
    // No item and an empty seasonal grid.
    bool IsEmpty() const;
    // Name (or "Listino senza nome."), year and description; then one line per grid kind,
    // used (with its label) or not. Lines joined by "\n", none after the last.
    QString ToDisplayText_Long() const;

    // Appends the item (null: nothing); the list owns it. No check for duplicates.
    void Add(std::unique_ptr<TListino_Item> a_item);
    // Removes the item from the list and frees it (an item of another list: nothing).
    void DeleteItem(const TListino_Item* a_item);
    // The item of that beach and season (a new one with a new id when there is none); then,
    // with a_modificaGiorni, its days grid becomes a copy of a_prezzi (cleared when null) and its
    // flag a_usaGiorni; with a_modificaSpeciale, the same for the dates grid.
    TListino_Item* AddOrUpdate(const QString& a_spiaggiaId, const QString& a_stagioneId, bool a_modificaGiorni,
                               bool a_usaGiorni, const TListino_GrigliaPrezzi* a_prezzi, bool a_modificaSpeciale,
                               bool a_usaSpeciale, const TListino_GrigliaPrezzi* a_speciale);
    // The first item in list order whose ids match exactly (case counts); null when none.
    TListino_Item* GetItem_PerSpiaggiaEStagione(const QString& a_spiaggiaId, const QString& a_stagioneId) const;
    TListino_Item* GetItem_PerSpiaggia(const QString& a_spiaggiaId) const;
    TListino_Item* GetItem_PerStagione(const QString& a_stagioneId) const;
    // The items in list order (still owned by the list).
    QList<TListino_Item*> ToArray(
        TListino_List_OrderBy_Enum a_orderBy = TListino_List_OrderBy_Enum::ll_ob_NonSpecificato) const;
    int ItemsCount() const { return int(FItems.size()); }
    // The distinct non-empty season ids of the items in order of first appearance; ids that
    // differ only in case are one, in the form met first.
    QStringList GetStagioniId() const;

private:
    QString FListinoId;
    QString FGruppo;
    bool FAbilitato = false;
    QString FListinoNome;
    QString FDescrizione;
    int32_t FAnno = 0;
    TListino_List_QualeGrigliaUsare_Enum FQualeGrigliaUsareEnum =
        TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_DateSpeciali;
    TListino_GrigliaInfo FInfo_FileXGiorni;
    TListino_GrigliaInfo FInfo_FileXDateSpeciali;
    TListino_GrigliaInfo FInfo_FileXStagionale;
    std::vector<std::unique_ptr<TListino_Item>> FItems;
    std::unique_ptr<TListino_GrigliaPrezzi> FStagionali;
};

// A container of price lists ("listini").
class TListini {
public:
    TListini();
    ~TListini();
    TListini(const TListini&) = delete;
    TListini& operator=(const TListini&) = delete;

    // The lists in order (still owned by the container).
    QList<TListino_List*> List() const;
    int Count() const { return int(FList.size()); }
    void Clear();
    // Appends the list (null: nothing); the container owns it.
    void Add(std::unique_ptr<TListino_List> a_listino);

private:
    std::vector<std::unique_ptr<TListino_List>> FList;
};
