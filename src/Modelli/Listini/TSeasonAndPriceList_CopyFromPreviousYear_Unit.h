#pragma once
// Makes the seasons of one year as copies of another year's seasons (dates moved to the new
// year, the year written anew in their texts) and copies every price grid of every package and
// resource for those seasons. Works only through the store handed in; keeps no state between
// calls. Runs on a pool task: it touches no interface.
//
// The year is replaced as a number, never inside one: "Tariffa 124" keeps its "24" when 2024 is
// copied to 2025, and "Estate 2020" copied to 2021 becomes "Estate 2021" (not "Estate 2121").

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Unit.h"

class TPriceList_LeftBar_List_Packets_ViewModel;
class TStagione;
class TStagioni;
struct TPriceListVMData;

// What the copy reads and writes. The program's store goes through the price-list adapters
// (TSeasonAndPriceList_CopyStore_Adapters); tests hand in their own.
class ISeasonAndPriceList_CopyStore {
public:
    virtual ~ISeasonAndPriceList_CopyStore() = default;
    // Null when the data cannot be read.
    virtual std::unique_ptr<TPriceListVMData> Data_Select() = 0;
    virtual std::unique_ptr<TStagioni> Seasons_Select() = 0;
    [[nodiscard]] virtual bool Season_Save(TStagione* ASeason) = 0;
    [[nodiscard]] virtual bool SalvaGridNelRepository(const TPriceList_Grid_ViewModel* ANewGrid,
                                                      TPriceList_GridVM_ModelKind AModelKind, const QString& AModelId,
                                                      const QString& ASeasonId, QString& AErrorText) = 0;
    // Marks the local copy of the server's project as changed.
    virtual void InvalidateCache() = 0;
};

class TSeasonAndPriceList_CopyFromPreviousYear {
public:
    explicit TSeasonAndPriceList_CopyFromPreviousYear(std::shared_ptr<ISeasonAndPriceList_CopyStore> AStore);
    ~TSeasonAndPriceList_CopyFromPreviousYear();
    TSeasonAndPriceList_CopyFromPreviousYear(const TSeasonAndPriceList_CopyFromPreviousYear&) = delete;
    TSeasonAndPriceList_CopyFromPreviousYear& operator=(const TSeasonAndPriceList_CopyFromPreviousYear&) = delete;

    // Reads the data and the seasons through the store and copies; AErrorText is empty on
    // success, else the operator's text ("Errore: Impossibile leggere i dati." when nothing
    // can be read).
    [[nodiscard]] bool CopySeasons_Read(int32_t AFromYear, int32_t AToYear, QString& AErrorText);
    // The copy itself over seasons ordered by start date and the data's packages and grids.
    // Validation failures write nothing; save failures are counted and reported together, what
    // was saved stays.
    [[nodiscard]] bool CopySeasons(const QList<TStagione*>& ASourceSeasonsDescription,
                                   const TPriceList_LeftBar_List_Packets_ViewModel* APacketsVM,
                                   const TPriceList_Grid_ViewModel_List* AGridsVM, int32_t AFromYear,
                                   int32_t AToYear, QString& AErrorText);

    // The seasons of a year: not the seasonal grid's season, each set date in that year (a
    // season without dates belongs to every year).
    static QList<TStagione*> Seasons_SelectByYear(const QList<TStagione*>& ASeasons, int32_t AYear);
    // Moves the two dates to AToYear (a missing 29 February: the start moves to 1 March, the
    // end to 28 February; an unset date counts as 30 December). False when the copy must be
    // refused (a date 0, or the start after the end); the season is changed anyway.
    [[nodiscard]] static bool Season_MoveDates(TStagione* ASeason, int32_t AToYear);
    // Replaces AFromYear by AToYear where no other digit stands right before or after it, in
    // four digits and, with ATwoDigits, then also in its two-digit form (years 2000 to 2099).
    static QString ReplaceYear(const QString& AText, int32_t AFromYear, int32_t AToYear, bool ATwoDigits);
    // Name and description with both forms, the code with four digits only.
    static void Season_ReplaceYearInTexts(TStagione* ASeason, int32_t AFromYear, int32_t AToYear);

private:
    std::shared_ptr<ISeasonAndPriceList_CopyStore> FStore;
};
