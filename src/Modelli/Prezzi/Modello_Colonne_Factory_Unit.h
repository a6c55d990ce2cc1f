#pragma once
// The column definitions of the price grids: which columns (column codes; see
// TListino_GrigliaPrezzi_Codici) a new grid of each kind receives, and the fix-up that gives
// every seasonal grid the four day-surcharge columns it came to need when they were introduced.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

class TListino_Colonne_Definizione_Item {
public:
    int32_t FPosizioneOrdinale = 0;
    QString FDisplayText;
    int32_t FTag = 0;
    bool FDueValori = false;
    int32_t FValoreDa_Intero = 0;  // the column code, or the lower bound of a range
    int32_t FValoreA_Intero = 0;   // the upper bound when FDueValori

    // Everything but the ordinal position.
    void Clear();
    void DeepCopyFrom(const TListino_Colonne_Definizione_Item* a_source);
    // The text, else "%d-%d" of a range, else "%d".
    QString GetDisplayText_or_Resolve() const;
};

class TListino_Colonne_Definizione {
public:
    TListino_Colonne_Definizione();
    ~TListino_Colonne_Definizione();
    TListino_Colonne_Definizione(const TListino_Colonne_Definizione&) = delete;
    TListino_Colonne_Definizione& operator=(const TListino_Colonne_Definizione&) = delete;

    QString FId;
    QString FDescrizione;
    TListino_GrigliaPrezzi_Colonna_UdM_Enum FColonneUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_NonSpecificato;

    void Clear();
    void DeepCopyFrom(const TListino_Colonne_Definizione* a_source);
    QList<TListino_Colonne_Definizione_Item*> ToArray() const;
    int Count() const { return int(FItems.size()); }
    // A single-value column of that code; its index.
    int Add(int32_t a_codice);

private:
    std::vector<std::unique_ptr<TListino_Colonne_Definizione_Item>> FItems;
};

struct TModello_Colonne_Factory {
    TModello_Colonne_Factory() = delete;
    // Days 1 to 31 for the days unit, the half days and periods for the special unit, null else.
    static std::unique_ptr<TListino_Colonne_Definizione> Colonne_CreateOrDefault(
        TListino_GrigliaPrezzi_Colonna_UdM_Enum a_udm);
    static std::unique_ptr<TListino_Colonne_Definizione> CreateDefault_Giorni_1_31();
    static std::unique_ptr<TListino_Colonne_Definizione> CreateDefault_Giorni_10();
    static std::unique_ptr<TListino_Colonne_Definizione> CreateDefault_DateSpeciali();
    static std::unique_ptr<TListino_Colonne_Definizione> CreateDefault_DateSpeciali_Stagionale();
    // When the grid has a column of code 2301, appends, in the order 2803, 2804, 2805, 2806, a
    // column for each of those codes it lacks (every new cell absent, price 0). Nothing for a
    // null grid or a grid without the seasonal column; a second run changes nothing.
    static void Stagionale_Path_15maggio2017(TListino_GrigliaPrezzi* a_griglia);
};
