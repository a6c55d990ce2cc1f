#pragma once
// Logical sectors: named ranges of price-list rows per beach ("row 1", "rows 3 to 5"), so that a
// price list holds one price line per range instead of one per physical row, each optionally
// with the spots assigned to it. A definition (TSettoreLogico_List) groups the ranges of one or
// more beaches for a season; TSettoreLogico_List_List holds all of a project. They have no file
// of their own: the complete price list "listino.json" stores them under "rowsDefinition".

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Base/TElencoDiIdStringa_Unit.h"

struct TCaricaFileLocale_Esito;

// Stored as its ordinal ("cellsMode"): never reorder.
enum class TSettoreLogico_Item_CelleModo_Enum : uint8_t {
    slicm_NonSpecificato = 0,
    slicm_Manuale = 1,
    slicm_Automatico = 2,
};

enum class TSettoreLogico_List_OrderBy_Enum : uint8_t {
    sl_ob_NonSpecificato = 0,  // list order
    sl_ob_Fila_09 = 1,         // ascending FilaDa
};

// "Fila %d" (text 1477) when the range is one row or has no upper end (a_a of 0 or less),
// else "File %d - %d" (text 1478).
QString FilaDaA_ToDisplayText(int32_t a_da, int32_t a_a);

// One logical sector: a range of price-list rows.
class TSettoreLogico_Item {
public:
    // A new id; everything else empty or 0.
    TSettoreLogico_Item();
    ~TSettoreLogico_Item();
    TSettoreLogico_Item(const TSettoreLogico_Item&) = delete;
    TSettoreLogico_Item& operator=(const TSettoreLogico_Item&) = delete;

    // Empties the text, the range, the mode and the spots; the id stays.
    void Clear();
    // Clear, then, for a source, a copy of every field (the id too).
    void DeepCopyFrom(const TSettoreLogico_Item* a_source);
    // False for a row or a FilaDa of 0 or less; without an upper end every row from FilaDa up.
    [[nodiscard]] bool ContieneFila(int32_t a_fila) const;
    // DisplayText, or the range's text when it is empty.
    QString GetDisplayText_or_Resolve() const;

    QString Id;
    QString DisplayText;
    // 0 or less: the item holds no row.
    int32_t FilaDa = 0;
    // 0 or less: no upper end.
    int32_t FilaA = 0;
    TSettoreLogico_Item_CelleModo_Enum CelleModo = TSettoreLogico_Item_CelleModo_Enum::slicm_NonSpecificato;
    // The spots assigned to the sector.
    TElencoDiIdStringa CelleId;
};

// The logical sectors of one or more beaches for a season; the rows in insertion order.
class TSettoreLogico_List {
public:
    // A new id, no rows.
    TSettoreLogico_List();
    ~TSettoreLogico_List();
    TSettoreLogico_List(const TSettoreLogico_List&) = delete;
    TSettoreLogico_List& operator=(const TSettoreLogico_List&) = delete;

    // Empties description, season, beaches and rows; the id stays.
    void Clear();
    // Frees the rows only.
    void ClearFile();
    // Clear, then, for a source, its id, texts, beaches and a copy of every row in its order.
    void DeepCopyFrom(const TSettoreLogico_List* a_source);
    int Count() const { return int(FRighe.size()); }
    const std::vector<std::unique_ptr<TSettoreLogico_Item>>& Righe() const { return FRighe; }

    // Appends and owns the row; nothing for null. The row, or null.
    TSettoreLogico_Item* AddRow(std::unique_ptr<TSettoreLogico_Item> a_item);
    TSettoreLogico_Item* AddRow(int32_t a_filaDa, int32_t a_filaA, const QString& a_displayText);
    // The rows (still owned here), in insertion order or by ascending FilaDa (equal FilaDa in
    // insertion order).
    QList<TSettoreLogico_Item*> ToArray(TSettoreLogico_List_OrderBy_Enum a_orderBy) const;
    static void SortArray(QList<TSettoreLogico_Item*>& a_items);
    // The first row in FilaDa order that holds the row number; null when none.
    TSettoreLogico_Item* GetFila(int32_t a_fila) const;
    // The first row in insertion order whose spots hold the id; null when none.
    TSettoreLogico_Item* FindCellaId(const QString& a_cellaId) const;
    // Adds the spot to the row holding a_fila; nothing for an empty id or a row none holds.
    void AddCellaId(const QString& a_cellaId, int32_t a_fila);
    // The smallest positive FilaDa and the largest positive FilaDa or FilaA; an output no row
    // qualifies for keeps the value passed in.
    void GetMinMax(int32_t& a_min, int32_t& a_max) const;

    QString Id;
    QString Description;
    QString StagioneId;
    TElencoDiSpiaggiaId ElencoDiSpiaggiaId;

private:
    std::vector<std::unique_ptr<TSettoreLogico_Item>> FRighe;
};

// Every definition of logical sectors of a project, in insertion order.
class TSettoreLogico_List_List {
public:
    // A new id, no definitions.
    TSettoreLogico_List_List();
    ~TSettoreLogico_List_List();
    TSettoreLogico_List_List(const TSettoreLogico_List_List&) = delete;
    TSettoreLogico_List_List& operator=(const TSettoreLogico_List_List&) = delete;

    // Empties the description and the definitions; the id stays.
    void Clear();
    // Clear, then, for a source, its id, description and a copy of every definition.
    void DeepCopyFrom(const TSettoreLogico_List_List* a_source);
    std::unique_ptr<TSettoreLogico_List_List> DeepClone() const;
    int Count() const { return int(FList.size()); }
    QList<TSettoreLogico_List*> ToArray() const;
    // Appends and owns the definition; nothing for null. The definition, or null.
    TSettoreLogico_List* Add(std::unique_ptr<TSettoreLogico_List> a_item);
    // Exact id; null when none.
    TSettoreLogico_List* Find_Id(const QString& a_id) const;
    // The first definition whose beaches hold the id; when none and a_creaSeMancante, a new
    // default definition of that beach (no season) is appended and answered; else null.
    TSettoreLogico_List* Find_SpiaggiaId(const QString& a_spiaggiaId, bool a_creaSeMancante);
    // Does nothing: the sectors have no pictures.
    void CaricaBitmap() {}

    QString Id;
    QString Description;

private:
    std::vector<std::unique_ptr<TSettoreLogico_List>> FList;
};

struct TDatiDemo_SettoreLogico {
    TDatiDemo_SettoreLogico() = delete;
    // One beach's default ranges: rows 1 to 2, 3 to 5, 6 to 10 and 11 up, without texts.
    static std::unique_ptr<TSettoreLogico_List> CreateDefaultList(const QString& a_spiaggiaId,
                                                                  const QString& a_stagioneId);
    // A set holding that one default definition.
    static std::unique_ptr<TSettoreLogico_List_List> CreateDefault(const QString& a_spiaggiaId,
                                                                   const QString& a_stagioneId);
};

struct TSettoreLogicoFactory {
    TSettoreLogicoFactory() = delete;
    // One default definition per beach, in ascending PosizioneOrdinale: the beaches of the
    // root's topology when one is loaded, else of the default topology file (none without the
    // file). Raises "Error Message" when that file is there but cannot be read.
    static std::unique_ptr<TSettoreLogico_List_List> CreateDefault_ReadFromFiles();
    // The logical sectors of the season's complete price list "listino.json"; the defaults of
    // CreateDefault_ReadFromFiles when that file is missing, and also, in memory only, when it is
    // there but cannot be read (a_esito, optional, says so; the file is left as it is).
    static std::unique_ptr<TSettoreLogico_List_List> CreateFromLocalFile_or_Default(
        TCaricaFileLocale_Esito* a_esito = nullptr);
};
