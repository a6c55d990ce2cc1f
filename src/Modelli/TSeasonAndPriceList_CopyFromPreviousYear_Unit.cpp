/*
 * Keeps a share in the copy store it is given and answers its calls with fixed results. The copy
 * calls empty the error text and return false, so a caller gets a refusal with no message. The
 * year selection gives an empty list, the date move returns false, and the text replacement hands
 * back the text as it came. Seasons, view models and years passed in are neither read nor changed.
 */
#include "TSeasonAndPriceList_CopyFromPreviousYear_Unit.h"

#include "Calvexa_Stagioni_Unit.h"
#include "PriceList_LeftBar_ViewModel_Unit.h"

TSeasonAndPriceList_CopyFromPreviousYear::TSeasonAndPriceList_CopyFromPreviousYear(
    std::shared_ptr<ISeasonAndPriceList_CopyStore> AStore)
    : FStore(std::move(AStore)) {}

TSeasonAndPriceList_CopyFromPreviousYear::~TSeasonAndPriceList_CopyFromPreviousYear() = default;

bool TSeasonAndPriceList_CopyFromPreviousYear::CopySeasons_Read(int32_t, int32_t, QString& AErrorText) {
    AErrorText.clear();
    return false;
}

bool TSeasonAndPriceList_CopyFromPreviousYear::CopySeasons(const QList<TStagione*>&,
                                                           const TPriceList_LeftBar_List_Packets_ViewModel*,
                                                           const TPriceList_Grid_ViewModel_List*, int32_t, int32_t,
                                                           QString& AErrorText) {
    AErrorText.clear();
    return false;
}

QList<TStagione*> TSeasonAndPriceList_CopyFromPreviousYear::Seasons_SelectByYear(const QList<TStagione*>&, int32_t) {
    return {};
}

bool TSeasonAndPriceList_CopyFromPreviousYear::Season_MoveDates(TStagione*, int32_t) { return false; }

QString TSeasonAndPriceList_CopyFromPreviousYear::ReplaceYear(const QString& AText, int32_t, int32_t, bool) {
    return AText;
}

void TSeasonAndPriceList_CopyFromPreviousYear::Season_ReplaceYearInTexts(TStagione*, int32_t, int32_t) {}
