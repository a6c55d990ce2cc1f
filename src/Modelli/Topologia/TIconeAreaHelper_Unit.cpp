/*
 * Maps icon-set numbers to names, picture folders and kinds through one constant table, and counts
 * elements per set. Names and folders are found by scanning the table, the kind through a hash
 * built from the same rows; picture paths join the set's folder to the icon-area folder. The sort
 * functions and the counters rank sets by the kind found this way. The counter list owns its items
 * and hands out plain pointers, which stay valid until the list is destroyed.
 */
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <atomic>

#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using Tipo = TIconeArea_Insieme_TipoEnum;

namespace {

// A set number must occur in one row only: FindRow would return the first of two, while the hash
// in TipoDict would keep the last. A new row may also need a wider range in the Insieme_Is
// functions, which do not read this table.
struct TInsiemeRow {
    TIconeArea_Insieme_Enum insieme;
    int textId;               // 0: the literal is the name
    const char16_t* literal;  // used when textId is 0
    const char16_t* folder;   // empty: no pictures
    Tipo tipo;
};

// clang-format off
constexpr TInsiemeRow kInsiemi[] = {
    {0,   969,  u"", u"", Tipo::iait_NonSpecificato},
    {1,   970,  u"", u"", Tipo::iait_NonSpecificato},
    {2,   971,  u"", u"", Tipo::iait_NonSpecificato},
    {11,  972,  u"", u"OmbrelloneVerde", Tipo::iait_Ombrellone},
    {12,  973,  u"", u"OmbrelloneRosso", Tipo::iait_Ombrellone},
    {13,  974,  u"", u"OmbrelloneArancio", Tipo::iait_Ombrellone},
    {14,  975,  u"", u"OmbrelloneBlu", Tipo::iait_Ombrellone},
    {15,  976,  u"", u"OmbrelloneCeleste", Tipo::iait_Ombrellone},
    {16,  977,  u"", u"OmbrelloneGiallo", Tipo::iait_Ombrellone},
    {17,  978,  u"", u"OmbrelloneOro", Tipo::iait_Ombrellone},
    {18,  979,  u"", u"OmbrelloneViola", Tipo::iait_Ombrellone},
    {19,  1710, u"", u"OmbrellonePagliaMarrone", Tipo::iait_Ombrellone},
    {101, 2906, u"", u"CanoaArancione", Tipo::iait_Canoa},
    {102, 2907, u"", u"CanoaAzzurra", Tipo::iait_Canoa},
    {103, 2908, u"", u"CanoaRosa", Tipo::iait_Canoa},
    {104, 2909, u"", u"CanoaRossa", Tipo::iait_Canoa},
    {105, 2910, u"", u"CanoaVerde", Tipo::iait_Canoa},
    {201, 1056, u"", u"TendaBeige", Tipo::iait_Tenda},
    {202, 1057, u"", u"TendaGiallo", Tipo::iait_Tenda},
    {203, 1058, u"", u"TendaRosso", Tipo::iait_Tenda},
    {204, 1059, u"", u"TendaTurchese", Tipo::iait_Tenda},
    {205, 1060, u"", u"TendaVerde", Tipo::iait_Tenda},
    {401, 980,  u"", u"LettinoBianco", Tipo::iait_Lettino},
    {402, 1711, u"", u"LettinoVerde", Tipo::iait_Lettino},
    {501, 1712, u"", u"CabinaMarrone", Tipo::iait_Cabina},
    {601, 2896, u"", u"Giochi_Altalena", Tipo::iait_Giochi},
    {602, 2897, u"", u"Giochi_Calcio", Tipo::iait_Giochi},
    {603, 2898, u"", u"Giochi_Pallavolo", Tipo::iait_Giochi},
    {604, 2899, u"", u"Giochi_Tennis", Tipo::iait_Giochi},
    {651, 2900, u"", u"Passerella_O", Tipo::iait_Passerelle},
    {652, 2901, u"", u"Passerella_O_Impronte", Tipo::iait_Passerelle},
    {653, 2902, u"", u"Passerella_V", Tipo::iait_Passerelle},
    {654, 2903, u"", u"Passerella_V_Impronte", Tipo::iait_Passerelle},
    {751, 0,    u"Piscina 1", u"Piscina1", Tipo::iait_Piscina},
    {752, 0,    u"Piscina 2", u"Piscina2", Tipo::iait_Piscina},
    {761, 0,    u"Piscina piccola", u"PiscinaPiccola", Tipo::iait_Piscina},
    {771, 0,    u"Piscina grande (Sezione AS)", u"PiscinaGrandeSezioneAS", Tipo::iait_Piscina},
    {772, 0,    u"Piscina grande (Sezione BS)", u"PiscinaGrandeSezioneBS", Tipo::iait_Piscina},
    {773, 0,    u"Piscina grande (Sezione BD)", u"PiscinaGrandeSezioneBD", Tipo::iait_Piscina},
    {774, 0,    u"Piscina grande (Sezione AD)", u"PiscinaGrandeSezioneAD", Tipo::iait_Piscina},
};
// clang-format on

const TInsiemeRow* FindRow(TIconeArea_Insieme_Enum a_insieme) {
    for (const TInsiemeRow& row : kInsiemi)
        if (row.insieme == a_insieme) return &row;
    // Null tells an unknown number apart from a known set without pictures; Insieme_to_FolderName
    // answers the two differently.
    return nullptr;
}

// The set-to-kind dictionary, built once for the whole run (thread-safe static).
const QHash<TIconeArea_Insieme_Enum, Tipo>& TipoDict() {
    static const QHash<TIconeArea_Insieme_Enum, Tipo> dict = [] {
        QHash<TIconeArea_Insieme_Enum, Tipo> d;
        for (const TInsiemeRow& row : kInsiemi) d.insert(row.insieme, row.tipo);
        return d;
    }();
    return dict;
}

const QString kDefaultFolder = u"OmbrelloneVerde"_s;

// Incremented before use and atomic, so items created on different threads do not share a number.
std::atomic<int32_t> g_contaItemViewModelId{0};

}  // namespace

// -------------------------------------------------------------------------------------------------
// TIconeAreaHelper

QString TIconeAreaHelper::Insieme_to_FolderName(TIconeArea_Insieme_Enum a_insieme) {
    const TInsiemeRow* row = FindRow(a_insieme);
    // Only an unknown number gets the default: 999 gives "OmbrelloneVerde", while 1 is in the
    // table with an empty folder and gives an empty text.
    if (!row) return kDefaultFolder;
    return QString::fromUtf16(row->folder);
}

namespace {

// The set's folder within the icon-area folder (read only for a set with pictures); empty for
// values of 0 or less and for sets without pictures.
template <typename FCartella>
QString CartellaDellInsieme(TIconeArea_Insieme_Enum a_insieme, const FCartella& a_cartellaIconeArea) {
    // Needed ahead of the folder lookup: a negative number is not in the table and would otherwise
    // come back with the default umbrella folder.
    if (a_insieme <= 0) return QString();
    const QString folder = TIconeAreaHelper::Insieme_to_FolderName(a_insieme);
    if (folder.isEmpty()) return QString();
    return TCalvexaPathHelper::PathCombine(a_cartellaIconeArea(), folder);
}

// Passes an empty folder on as an empty path, so a bare file name is never returned and callers
// can test the result with isEmpty.
QString FileNellaCartella(const QString& a_folder, const QString& a_fileName, bool a_risolviMacro) {
    if (a_folder.isEmpty()) return QString();
    const QString path = TCalvexaPathHelper::PathCombine(a_folder, a_fileName);
    return a_risolviMacro ? TQBX_PathHelper::RisolviPercorso(path) : path;
}

}  // namespace

QString TIconeAreaHelper::GetFullPath_Bundle_Immagini_IconeArea_Insieme(TIconeArea_Insieme_Enum a_insieme) {
    return CartellaDellInsieme(a_insieme, [] { return TCalvexaPathHelper::GetFolder_Bundle_Immagini_IconeArea(); });
}

QString TIconeAreaHelper::Insieme_to_FilePathAndName(TIconeArea_Insieme_Enum a_insieme, const QString& a_fileName,
                                                     bool a_risolviMacro) {
    return FileNellaCartella(GetFullPath_Bundle_Immagini_IconeArea_Insieme(a_insieme), a_fileName, a_risolviMacro);
}

QString TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato_InCartella(TIconeArea_Insieme_Enum a_insieme,
                                                                         const QString& a_cartellaIconeArea) {
    // Macros are resolved once, on the joined path, so the given folder may still contain them.
    return FileNellaCartella(CartellaDellInsieme(a_insieme, [&a_cartellaIconeArea] { return a_cartellaIconeArea; }),
                             u"Occupato.png"_s, true);
}

QString TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(TIconeArea_Insieme_Enum a_insieme, bool) {
    return Insieme_to_FilePathAndName(a_insieme, u"Occupato.png"_s, true);
}

QString TIconeAreaHelper::Insieme_to_FilePathAndName_Libero(TIconeArea_Insieme_Enum a_insieme, bool) {
    return Insieme_to_FilePathAndName(a_insieme, u"Libero.png"_s, true);
}

TIconeArea_Insieme_TipoEnum TIconeAreaHelper::Insieme_to_Tipo(TIconeArea_Insieme_Enum a_insieme) {
    // Unknown numbers have no kind although they get an umbrella's folder: 999 maps to
    // "OmbrelloneVerde", yet IsPostoSpiaggia(999) is false.
    return TipoDict().value(a_insieme, Tipo::iait_NonSpecificato);
}

QString TIconeAreaHelper::Tipo_to_DisplayText(TIconeArea_Insieme_TipoEnum a_tipo) {
    switch (a_tipo) {
        case Tipo::iait_Ombrellone:
            return TTraduci::Id(2653);
        case Tipo::iait_Tenda:
            return TTraduci::Id(2654);
        case Tipo::iait_Lettino:
            return TTraduci::Id(2655);
        case Tipo::iait_Cabina:
            return TTraduci::Id(2656);
        case Tipo::iait_Canoa:
            return u"Canoa"_s;
        // Games, walkways and pools share the text of the unspecified kind, so the text cannot
        // tell them apart.
        case Tipo::iait_NonSpecificato:
        case Tipo::iait_Giochi:
        case Tipo::iait_Passerelle:
        case Tipo::iait_Piscina:
            return TTraduci::Id(2652);
    }
    // Reached only by a value outside the enumerators, such as a byte of 20 cast to the enum. The
    // switch has no default label, which lets a compiler warn when a new kind is not handled.
    return TTraduci::Id(2652);
}

QString TIconeAreaHelper::Insieme_to_TipoDisplayText(TIconeArea_Insieme_Enum a_insieme) {
    return Tipo_to_DisplayText(Insieme_to_Tipo(a_insieme));
}

bool TIconeAreaHelper::IsPostoSpiaggia(TIconeArea_Insieme_Enum a_insieme) {
    return Insieme_to_Tipo(a_insieme) == Tipo::iait_Ombrellone;
}

bool TIconeAreaHelper::Insieme_IsCanoa(TIconeArea_Insieme_Enum a_insieme) {
    // Repeats the canoe numbers of kInsiemi: a row added as 106 would get its kind from the table
    // but answer false here until the range grows.
    return a_insieme >= 101 && a_insieme <= 105;
}

bool TIconeAreaHelper::Insieme_IsPasserella(TIconeArea_Insieme_Enum a_insieme) {
    return a_insieme >= 651 && a_insieme <= 654;
}

bool TIconeAreaHelper::Insieme_IsPiscina(TIconeArea_Insieme_Enum a_insieme) {
    // The pool numbers have gaps, so one range will not do: 753 to 760, for example, are unknown
    // sets and have to stay out.
    return a_insieme == 751 || a_insieme == 752 || a_insieme == 761 || (a_insieme >= 771 && a_insieme <= 774);
}

bool TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(TIconeArea_Insieme_Enum a_insieme) {
    return (a_insieme >= 601 && a_insieme <= 604) || Insieme_IsPasserella(a_insieme) || Insieme_IsPiscina(a_insieme);
}

// -------------------------------------------------------------------------------------------------
// Free functions

QString ElementoSpiaggia_KindToText(TIconeArea_Insieme_Enum a_insieme) {
    const TInsiemeRow* row = FindRow(a_insieme);
    if (!row) return QString();
    // A textId of 0 marks the rows that carry their own name, the pools; the others take theirs
    // from the text table by number.
    if (row->textId != 0) return TTraduci::Id(row->textId);
    return QString::fromUtf16(row->literal);
}

// The ranks differ from the enum's ordinals: sun-beds (ordinal 3) come before tents (ordinal 2).
// Unspecified and canoe share rank 5, so the sorts below need a tie-break of their own.
int32_t IconeArea_TipoToOrder(TIconeArea_Insieme_TipoEnum a_tipo) {
    switch (a_tipo) {
        case Tipo::iait_NonSpecificato:
            return 5;
        case Tipo::iait_Ombrellone:
            return 1;
        case Tipo::iait_Tenda:
            return 3;
        case Tipo::iait_Lettino:
            return 2;
        case Tipo::iait_Cabina:
            return 4;
        case Tipo::iait_Canoa:
            return 5;
        case Tipo::iait_Giochi:
            return 11;
        case Tipo::iait_Passerelle:
            return 12;
        case Tipo::iait_Piscina:
            return 13;
    }
    return 99;
}

void SpotEntityKind_SortArray(QList<TIconeArea_Insieme_TipoEnum>& a_kinds) {
    // The ordinal breaks ties, so that the order is a strict weak ordering.
    std::sort(a_kinds.begin(), a_kinds.end(), [](Tipo a, Tipo b) {
        const int32_t oa = IconeArea_TipoToOrder(a), ob = IconeArea_TipoToOrder(b);
        if (oa != ob) return oa < ob;
        // Among the known kinds only unspecified (0) and canoe (5) tie on rank; the ordinal puts
        // unspecified first.
        return uint8_t(a) < uint8_t(b);
    });
}

void SpotKind_Sort_byEntity_and_byKindName(QList<TIconeArea_Insieme_Enum>& a_insiemi) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(a_insiemi.begin(), a_insiemi.end(), [&](TIconeArea_Insieme_Enum a, TIconeArea_Insieme_Enum b) {
        const int32_t oa = IconeArea_TipoToOrder(TIconeAreaHelper::Insieme_to_Tipo(a));
        const int32_t ob = IconeArea_TipoToOrder(TIconeAreaHelper::Insieme_to_Tipo(b));
        // Sets of different kinds mix when their ranks are equal: unspecified sets and canoes,
        // both 5, are ordered together by name.
        if (oa != ob) return oa < ob;
        const int c = collator.compare(ElementoSpiaggia_KindToText(a), ElementoSpiaggia_KindToText(b));
        if (c != 0) return c < 0;
        // Settles equal names, such as those of two unknown numbers, which are both empty;
        // std::sort would otherwise leave their order open.
        return a < b;
    });
}

// -------------------------------------------------------------------------------------------------
// Counts per icon set

TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item::TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item(
    TIconeArea_Insieme_Enum a_insieme)
    : FViewModelId(++g_contaItemViewModelId), FIconaInsieme(a_insieme) {}

TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::TTopologia_ContaElementiNellaSpiaggia_PerIcona_List() = default;
TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::~TTopologia_ContaElementiNellaSpiaggia_PerIcona_List() = default;

void TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::Add(TIconeArea_Insieme_Enum a_insieme) {
    // Searching first keeps one counter per set; Find stops at the first match and would miss a
    // second one.
    Item* item = Find(a_insieme);
    if (!item) {
        FList.push_back(std::make_unique<Item>(a_insieme));
        // The item lives on the heap, so later growth of the vector moves only the owning pointer
        // and results of Find stay valid.
        item = FList.back().get();
    }
    ++item->FCount;
}

TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item* TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::Find(
    TIconeArea_Insieme_Enum a_insieme) const {
    for (const auto& item : FList)
        if (item->IconaInsieme() == a_insieme) return item.get();
    return nullptr;
}

TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item* TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::Find_ByVMId(
    int32_t a_viewModelId) const {
    for (const auto& item : FList)
        if (item->ViewModelId() == a_viewModelId) return item.get();
    return nullptr;
}

int32_t TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::Sum(TIconeArea_Insieme_TipoEnum a_tipo) const {
    int32_t total = 0;
    for (const auto& item : FList)
        if (TIconeAreaHelper::Insieme_to_Tipo(item->IconaInsieme()) == a_tipo) total += item->Count();
    return total;
}

QList<TTopologia_ContaElementiNellaSpiaggia_PerIcona_Item*>
TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::ToArray() const {
    QList<Item*> out;
    out.reserve(qsizetype(FList.size()));
    for (const auto& item : FList) out.append(item.get());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Ranks by enum ordinal, not by IconeArea_TipoToOrder: here tents (2) come before sun-beds
    // (3). Within a kind the larger count leads, so 60 green umbrellas stand ahead of 20 red ones.
    std::sort(out.begin(), out.end(), [&](const Item* a, const Item* b) {
        const uint8_t ka = uint8_t(TIconeAreaHelper::Insieme_to_Tipo(a->IconaInsieme()));
        const uint8_t kb = uint8_t(TIconeAreaHelper::Insieme_to_Tipo(b->IconaInsieme()));
        if (ka != kb) return ka < kb;
        if (a->Count() != b->Count()) return a->Count() > b->Count();
        const int c = collator.compare(ElementoSpiaggia_KindToText(a->IconaInsieme()),
                                       ElementoSpiaggia_KindToText(b->IconaInsieme()));
        if (c != 0) return c < 0;
        // Items differ in serial number, so nothing ties; the one created earlier comes first.
        return a->ViewModelId() < b->ViewModelId();
    });
    return out;
}

QString TTopologia_ContaElementiNellaSpiaggia_PerIcona_List::ToString_PerInsiemeTipo() const {
    // Games, walkways and pools are not in this list, so they do not appear in the text. Numbers
    // missing from the table are summed under iait_NonSpecificato, at the end.
    static constexpr Tipo kOrdine[] = {Tipo::iait_Ombrellone, Tipo::iait_Lettino, Tipo::iait_Tenda,
                                       Tipo::iait_Cabina,     Tipo::iait_Canoa,   Tipo::iait_NonSpecificato};
    QString text;
    for (Tipo tipo : kOrdine) {
        const int32_t n = Sum(tipo);
        if (n <= 0) continue;
        if (!text.isEmpty()) text += u", "_s;
        text += Format(u"%d x %s"_s, {n, TIconeAreaHelper::Tipo_to_DisplayText(tipo)});
    }
    return text;
}
