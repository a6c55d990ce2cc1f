#pragma once
// The icon set of a spot or sector (what the spot is and which pictures draw it), its kind,
// display names and sort orders, and the counting of a beach's elements per icon set.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// An icon set is stored as a plain 32-bit number ("tipo", "tipoCella"): any value may come
// from a file, and values outside the known table are drawn as the default umbrella.
using TIconeArea_Insieme_Enum = int32_t;

// The kind of an icon set; ordinals are stored, never reorder.
enum class TIconeArea_Insieme_TipoEnum : uint8_t {
    iait_NonSpecificato = 0,
    iait_Ombrellone = 1,
    iait_Tenda = 2,
    iait_Lettino = 3,
    iait_Cabina = 4,
    iait_Canoa = 5,
    iait_Giochi = 6,
    iait_Passerelle = 7,
    iait_Piscina = 8,
};

struct TIconeAreaHelper {
    TIconeAreaHelper() = delete;

    // The picture folder of the set; empty for 0, 1 and 2; "OmbrelloneVerde" for unknown values.
    static QString Insieme_to_FolderName(TIconeArea_Insieme_Enum a_insieme);
    // The set's folder in the bundle's "Immagini/IconeArea"; empty for values of 0 or less and
    // for sets without pictures.
    static QString GetFullPath_Bundle_Immagini_IconeArea_Insieme(TIconeArea_Insieme_Enum a_insieme);
    // A file of the set's folder; empty when the set has no folder.
    static QString Insieme_to_FilePathAndName(TIconeArea_Insieme_Enum a_insieme, const QString& a_fileName,
                                              bool a_risolviMacro);
    // "Occupato.png" and "Libero.png" of the set's folder, macros always resolved.
    static QString Insieme_to_FilePathAndName_Occupato(TIconeArea_Insieme_Enum a_insieme, bool a_risolviMacro);
    static QString Insieme_to_FilePathAndName_Libero(TIconeArea_Insieme_Enum a_insieme, bool a_risolviMacro);
    // "Occupato.png" of the set as above, within the icon-area folder already read
    // (GetFolder_Bundle_Immagini_IconeArea()): reading that folder takes the environment's lock
    // and the folders', so a list of many sets reads it once.
    static QString Insieme_to_FilePathAndName_Occupato_InCartella(TIconeArea_Insieme_Enum a_insieme,
                                                                  const QString& a_cartellaIconeArea);

    // iait_NonSpecificato for values not in the table.
    static TIconeArea_Insieme_TipoEnum Insieme_to_Tipo(TIconeArea_Insieme_Enum a_insieme);
    static QString Tipo_to_DisplayText(TIconeArea_Insieme_TipoEnum a_tipo);
    static QString Insieme_to_TipoDisplayText(TIconeArea_Insieme_Enum a_insieme);

    // An umbrella.
    static bool IsPostoSpiaggia(TIconeArea_Insieme_Enum a_insieme);
    static bool Insieme_IsCanoa(TIconeArea_Insieme_Enum a_insieme);
    static bool Insieme_IsPasserella(TIconeArea_Insieme_Enum a_insieme);
    static bool Insieme_IsPiscina(TIconeArea_Insieme_Enum a_insieme);
    // Games, walkways and pools.
    static bool Insieme_IsPasserella_o_Gioco(TIconeArea_Insieme_Enum a_insieme);
};

// The display name of the set; empty for a value not in the table.
QString ElementoSpiaggia_KindToText(TIconeArea_Insieme_Enum a_insieme);
// The sort order of a kind (1 umbrellas first ... 99 for unknown kinds).
int32_t IconeArea_TipoToOrder(TIconeArea_Insieme_TipoEnum a_tipo);
// By sort order, smaller first (kinds of equal order by their ordinal).
void SpotEntityKind_SortArray(QList<TIconeArea_Insieme_TipoEnum>& a_kinds);
// By the sort order of each set's kind, then by display name without regard to case.
void SpotKind_Sort_byEntity_and_byKindName(QList<TIconeArea_Insieme_Enum>& a_insiemi);

class TTopologia_ContaElementiNellaSpiaggia_PerIcona_List;

// One counter of elements of an icon set.
class TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item {
public:
    explicit TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item(TIconeArea_Insieme_Enum a_insieme);
    // Process-wide serial number: 1 for the first item of the run.
    int32_t ViewModelId() const { return FViewModelId; }
    TIconeArea_Insieme_Enum IconaInsieme() const { return FIconaInsieme; }
    int32_t Count() const { return FCount; }

private:
    friend class TTopologia_ContaElementiNellaSpiaggia_PerIcona_List;
    int32_t FViewModelId;
    TIconeArea_Insieme_Enum FIconaInsieme;
    int32_t FCount = 0;
};

class TTopologia_ContaElementiNellaSpiaggia_PerIcona_List {
public:
    using Item = TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item;

    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List();
    ~TTopologia_ContaElementiNellaSpiaggia_PerIcona_List();
    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List(const TTopologia_ContaElementiNellaSpiaggia_PerIcona_List&) =
        delete;
    TTopologia_ContaElementiNellaSpiaggia_PerIcona_List& operator=(
        const TTopologia_ContaElementiNellaSpiaggia_PerIcona_List&) = delete;

    // One more element of the set (a new counter at 0 first when there is none).
    void Add(TIconeArea_Insieme_Enum a_insieme);
    Item* Find(TIconeArea_Insieme_Enum a_insieme) const;
    Item* Find_ByVMId(int32_t a_viewModelId) const;
    int Count() const { return int(FList.size()); }
    // Total over the sets of that kind.
    int32_t Sum(TIconeArea_Insieme_TipoEnum a_tipo) const;
    // The items (still owned here) by kind ordinal, then Count descending, then display name.
    QList<Item*> ToArray() const;
    // "60 x Ombrellone, 10 x Lettino": umbrellas, sun-beds, tents, cabins, canoes, others.
    QString ToString_PerInsiemeTipo() const;

private:
    std::vector<std::unique_ptr<Item>> FList;
};
