#pragma once
// The process-wide clipboard of one price grid: a deep copy with the kind of grid it came from,
// so that it can be pasted only into a grid of the same kind (a grid by days never lands in a
// grid by half days and periods). Main thread only, like the frames that use it.

#include <memory>

#include "Modelli/Prezzi/TListino_List_Unit.h"

class TListino_GrigliaPrezzi;

class TCopiaGrigliaPrezzi_Item {
public:
    // Keeps a deep copy of the grid when it is given.
    TCopiaGrigliaPrezzi_Item(TListino_GrigliaQuale_Enum a_contenuto, const TListino_GrigliaPrezzi* a_griglia);
    ~TCopiaGrigliaPrezzi_Item();
    // Deep-copies the held grid into a_griglia when both exist.
    void PasteTo(TListino_GrigliaPrezzi* a_griglia) const;

    TListino_GrigliaQuale_Enum FContenuto = TListino_GrigliaQuale_Enum::lgq_NonSpecificato;
    std::unique_ptr<TListino_GrigliaPrezzi> FGrigliaPrezzi;
};

class TListino_CopiaIncolla_GrigliaPrezzi {
public:
    TListino_CopiaIncolla_GrigliaPrezzi() = delete;
    // Drops the held copy; holds a new one when the kind is not 0 and the grid is given.
    static void Copy(TListino_GrigliaQuale_Enum a_kind, const TListino_GrigliaPrezzi* a_griglia);
    // A copy is held and it came from a grid of that kind.
    static bool CanPaste(TListino_GrigliaQuale_Enum a_kind);
    // When CanPaste: the held copy replaces a_griglia (nothing when it is null). Answers CanPaste.
    [[nodiscard]] static bool Paste(TListino_GrigliaQuale_Enum a_kind, TListino_GrigliaPrezzi* a_griglia);
    // Drops the held copy (tests; the program keeps it to the end).
    static void Clear();
};
