/*
 * Copies one year's seasons and their price grids into another year. CopySeasons_Read loads the
 * data through the store and passes it to CopySeasons, which checks the years, builds all the new
 * seasons in memory, saves them, then clones and saves the grids and finally invalidates the
 * cache. Each new season travels beside the id of its source, because the grids are found under
 * the old id and stored under the new one.
 */
#include "Modelli/Listini/TSeasonAndPriceList_CopyFromPreviousYear_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Base/TPrimaryKeyHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace TSeasonAndPriceList_CopyFromPreviousYear_Unit_detail {

// Drops the time of day, and turns an unset or negative value into 0, so later tests against 0
// mean "no date". 45000.75 gives 45000.
int64_t WholeDay(TDateTime a_value) { return a_value > 0 ? int64_t(std::trunc(a_value)) : 0; }

// The day with the month and day of a_source in a_year; when that day does not exist there the
// source moves by a_step days until it does. 0 when nothing fits (never for a_step of +-1).
TDateTime MoveToYear(TDateTime a_source, int32_t a_year, int a_step) {
    TDateTime source = TDateTime(WholeDay(a_source));  // an unset date is day 0: 30 December
    // With a valid year two tries are enough, as 29 February is the one day a year can lack:
    // 29/02/2024 to 2025 fails at first, then the stepped day fits.
    for (int i = 0; i < 4; ++i) {
        int y = 0, m = 0, d = 0;
        DateTimeCore::DecodeDate(source, y, m, d);
        TDateTime moved = 0;
        if (DateTimeCore::TryEncodeDate(a_year, m, d, moved)) return moved;
        // The step is taken in the source's own year and decoded again: 29/02/2024 becomes
        // 01/03/2024 with +1 and 28/02/2024 with -1.
        source += a_step;
    }
    return 0;
}

// A position outside the text counts as no digit, so a match at the very start or end needs no
// check by the caller.
bool IsDigitAt(const QString& a_text, qsizetype a_pos) {
    return a_pos >= 0 && a_pos < a_text.size() && a_text.at(a_pos).isDigit();
}

// Every occurrence of a_from with no digit right before or after it becomes a_to.
QString ReplaceNumber(const QString& a_text, const QString& a_from, const QString& a_to) {
    // An empty search text would be found at pos without moving it on, and the loop would not end.
    if (a_from.isEmpty()) return a_text;
    QString out;
    out.reserve(a_text.size());
    qsizetype pos = 0;
    while (pos < a_text.size()) {
        const qsizetype hit = a_text.indexOf(a_from, pos);
        if (hit < 0) break;
        const qsizetype after = hit + a_from.size();
        // The neighbours are read from the source text, not from out, so an earlier replacement
        // cannot influence this test.
        if (!IsDigitAt(a_text, hit - 1) && !IsDigitAt(a_text, after)) {
            out += QStringView(a_text).mid(pos, hit - pos);
            out += a_to;
            pos = after;
        } else {
            // A refused hit is copied up to its first character and the search goes on one
            // further. In "124" with "24" the hit at 1 follows a digit, so "12" is copied and the
            // tail adds "4".
            out += QStringView(a_text).mid(pos, hit + 1 - pos);
            pos = hit + 1;
        }
    }
    out += QStringView(a_text).mid(pos);
    return out;
}

// Pads to two digits: 2005 gives "05". a_text stays untouched when the year is refused.
bool TwoDigitForm(int32_t a_year, QString& a_text) {
    if (a_year < 2000 || a_year > 2099) return false;
    a_text = QStringLiteral("%1").arg(a_year - 2000, 2, 10, QChar(u'0'));
    return true;
}

}  // namespace TSeasonAndPriceList_CopyFromPreviousYear_Unit_detail

namespace TSeasonAndPriceList_CopyFromPreviousYear_D = TSeasonAndPriceList_CopyFromPreviousYear_Unit_detail;

// A null store is accepted here: CopySeasons_Read then reports a read error and CopySeasons counts
// every save as failed.
TSeasonAndPriceList_CopyFromPreviousYear::TSeasonAndPriceList_CopyFromPreviousYear(
    std::shared_ptr<ISeasonAndPriceList_CopyStore> AStore)
    : FStore(std::move(AStore)) {}

TSeasonAndPriceList_CopyFromPreviousYear::~TSeasonAndPriceList_CopyFromPreviousYear() = default;

bool TSeasonAndPriceList_CopyFromPreviousYear::CopySeasons_Read(int32_t AFromYear, int32_t AToYear, QString& AErrorText) {
    AErrorText.clear();
    std::unique_ptr<TPriceListVMData> data = FStore ? FStore->Data_Select() : nullptr;
    std::unique_ptr<TStagioni> seasons = FStore ? FStore->Seasons_Select() : nullptr;
    // Packages and grids are required on this path, although CopySeasons itself accepts null for
    // them and then copies the seasons alone.
    if (!data || !seasons || !data->PacketsVM || !data->Grids) {
        AErrorText = u"Errore: Impossibile leggere i dati."_s;
        return false;
    }
    // The list holds raw pointers, so seasons and data stay owned by this method until CopySeasons
    // has returned.
    const QList<TStagione*> ordered = seasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_DataDa_ASC);
    return CopySeasons(ordered, data->PacketsVM.get(), data->Grids.get(), AFromYear, AToYear, AErrorText);
}

// The two dates are tested separately and an unset one is not held against the season. A season
// from 20/12/2024 to 06/01/2025 belongs to neither year, as one of its dates fails each time.
QList<TStagione*> TSeasonAndPriceList_CopyFromPreviousYear::Seasons_SelectByYear(const QList<TStagione*>& ASeasons,
                                                                                 int32_t AYear) {
    namespace D = TSeasonAndPriceList_CopyFromPreviousYear_D;
    QList<TStagione*> result;
    for (TStagione* s : ASeasons) {
        if (!s || s->StagioneId() == PriceList_SeasonId_AllSeasons) continue;
        const int64_t da = D::WholeDay(s->DataDa());
        const int64_t a = D::WholeDay(s->DataA());
        if (da != 0 && DateTimeCore::YearOf(TDateTime(da)) != AYear) continue;
        if (a != 0 && DateTimeCore::YearOf(TDateTime(a)) != AYear) continue;
        result.append(s);
    }
    return result;
}

// The start steps forward and the end backward, so a missing day narrows the period. A season of
// the single day 29/02/2024 moved to 2025 would run from 1 March to 28 February and is refused.
// With an unset end, 01/06/2024 becomes 01/06/2025 to 30/12/2025.
bool TSeasonAndPriceList_CopyFromPreviousYear::Season_MoveDates(TStagione* ASeason, int32_t AToYear) {
    namespace D = TSeasonAndPriceList_CopyFromPreviousYear_D;
    if (!ASeason) return false;
    const TDateTime da = D::MoveToYear(ASeason->DataDa(), AToYear, +1);
    const TDateTime a = D::MoveToYear(ASeason->DataA(), AToYear, -1);
    ASeason->SetDataDa(da);
    ASeason->SetDataA(a);
    return da != 0 && a != 0 && da <= a;
}

// The four-digit pass runs first and the two-digit pass works on its result: "Estate 2024 (24)"
// becomes "Estate 2025 (24)", then "Estate 2025 (25)". Both years need a two-digit form, so from
// 1999 to 2000 the second pass is skipped.
QString TSeasonAndPriceList_CopyFromPreviousYear::ReplaceYear(const QString& AText, int32_t AFromYear, int32_t AToYear,
                                                              bool ATwoDigits) {
    namespace D = TSeasonAndPriceList_CopyFromPreviousYear_D;
    QString text = D::ReplaceNumber(AText, QString::number(AFromYear), QString::number(AToYear));
    QString from2, to2;
    if (ATwoDigits && D::TwoDigitForm(AFromYear, from2) && D::TwoDigitForm(AToYear, to2))
        text = D::ReplaceNumber(text, from2, to2);
    return text;
}

void TSeasonAndPriceList_CopyFromPreviousYear::Season_ReplaceYearInTexts(TStagione* ASeason, int32_t AFromYear,
                                                                         int32_t AToYear) {
    if (!ASeason) return;
    ASeason->SetNome(ReplaceYear(ASeason->Nome(), AFromYear, AToYear, true));
    ASeason->SetDescrizione(ReplaceYear(ASeason->Descrizione(), AFromYear, AToYear, true));
    // "S2024" becomes "S2025", while a code "S24" stays as it is.
    ASeason->SetCodice(ReplaceYear(ASeason->Codice(), AFromYear, AToYear, false));
}

bool TSeasonAndPriceList_CopyFromPreviousYear::CopySeasons(const QList<TStagione*>& ASourceSeasonsDescription,
                                                           const TPriceList_LeftBar_List_Packets_ViewModel* APacketsVM,
                                                           const TPriceList_Grid_ViewModel_List* AGridsVM,
                                                           int32_t AFromYear, int32_t AToYear, QString& AErrorText) {
    AErrorText.clear();
    if (ASourceSeasonsDescription.isEmpty()) {
        AErrorText = u"Parametro \"Stagioni\" vuoto."_s;
        return false;
    }
    if (AFromYear <= 0 || AToYear <= 0 || AFromYear == AToYear) {
        AErrorText = u"Parametri \"Anno\" non compatibili."_s;
        return false;
    }
    const QList<TStagione*> source = Seasons_SelectByYear(ASourceSeasonsDescription, AFromYear);
    const QList<TStagione*> target = Seasons_SelectByYear(ASourceSeasonsDescription, AToYear);
    if (source.isEmpty()) {
        AErrorText = Format(u"Non è possibile copiare le stagioni da anno %d a anno %d, perché l'anno \"da\" non contiene definizioni."_s,
                            {AFromYear, AToYear});
        return false;
    }
    // A single season in the target year stops the copy, and an undated one counts too, since it
    // is selected for both years.
    if (!target.isEmpty()) {
        AErrorText = Format(u"Non è possibile copiare le stagioni da anno %d a anno %d, perché l'anno destinazione contiene già una o più definizioni (%d)."_s,
                            {AFromYear, AToYear, int32_t(target.size())});
        return false;
    }

    // The new seasons, each beside the id of the season it copies.
    std::vector<std::pair<std::unique_ptr<TStagione>, QString>> newSeasons;
    for (const TStagione* s : source) {
        std::unique_ptr<TStagione> copy = s->DeepClone();
        // The id is emptied before the key is made, so that the source's id cannot remain on the
        // copy. The grids below are stored under the new id.
        copy->SetStagioneId(QString());
        (void)copy->CreaPrimaryKey_SeNecessario();
        // A refused copy is dropped without an error of its own; the operator hears of it only
        // when no season is left.
        if (!Season_MoveDates(copy.get(), AToYear)) continue;
        Season_ReplaceYearInTexts(copy.get(), AFromYear, AToYear);
        newSeasons.emplace_back(std::move(copy), s->StagioneId());
    }
    if (newSeasons.empty()) {
        AErrorText = Format(u"Non è possibile copiare le stagioni da anno %d a anno %d, perché la funzione di aggiornamento date restituisce 0 definizioni, sebbene l'anno sorgente contenga %d definizioni."_s,
                            {AFromYear, AToYear, int32_t(source.size())});
        return false;
    }

    // Seasons are saved before grids, and a failure does not end the loop.
    int32_t seasonErrors = 0;
    for (auto& [season, sourceId] : newSeasons)
        if (!FStore || !FStore->Season_Save(season.get())) ++seasonErrors;

    std::vector<std::unique_ptr<TPriceList_Grid_ViewModel>> newGrids;
    if (APacketsVM && AGridsVM) {
        for (const TPriceList_GridVM_ModelKind kind :
             {TPriceList_GridVM_ModelKind::plmk_Packet, TPriceList_GridVM_ModelKind::plmk_Resource}) {
            const auto rows = APacketsVM->Select(QString(), kind,
                                                 TPriceList_LeftBar_List_Packets_ViewModel_OrderBy::pvmob_Beach_OrdinalPosition_Text);
            for (const TPriceList_LeftBar_List_Packets_RowViewModel* row : rows) {
                // The lookup below pairs kind with the row's id, so a row of another kind must not
                // reach it.
                if (row->ModelKind != kind) continue;
                for (const auto& [season, sourceId] : newSeasons) {
                    // Searched by the source season's id. A pair without a grid is passed over:
                    // three packages and two seasons with five grids give five clones.
                    const TPriceList_Grid_ViewModel* grid = AGridsVM->Find_byModelIdAndSeasonId(kind, row->ModelId, sourceId);
                    if (!grid) continue;
                    std::unique_ptr<TPriceList_Grid_ViewModel> clone = grid->DeepClone();
                    // Only the grid's own id and its season change; the clone keeps the package or
                    // resource it was found for.
                    clone->GridId = TPrimaryKeyHelper::NewPK_GUID_String();
                    clone->SeasonId = season->StagioneId();
                    newGrids.push_back(std::move(clone));
                }
            }
        }
    }

    // The store's text for a single grid is not passed on, just the number of failures.
    int32_t gridErrors = 0;
    for (const auto& grid : newGrids) {
        QString error;
        if (!FStore || !FStore->SalvaGridNelRepository(grid.get(), grid->ModelKind, grid->ModelId, grid->SeasonId, error))
            ++gridErrors;
    }
    // Done after failed saves as well, because other saves of the same run may have changed the
    // project.
    if (FStore) FStore->InvalidateCache();

    if (seasonErrors > 0 || gridErrors > 0) {
        AErrorText = Format(u"Errori: Salvataggio stagioni: %d, Salvataggio listini prezzi: %d"_s, {seasonErrors, gridErrors});
        return false;
    }
    return true;
}
