/*
 * Keeps a list of day periods, each free, occupied or of another type, and answers questions about
 * them: whether a day or a range is free, which period holds a day, the overall first and last
 * day, and the free periods within a window. Nearly all answers rest on GetDateEnd, which gives a
 * period its last day whether or not one was stored. The list owns its items and hands out plain
 * pointers to them. The factory fills such a list from the project's seasons.
 */
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"
#include "Modelli/Base/TCalvexa_Date_Helper_Unit.h"

namespace {

// One counter serves the items of all lists, and atomic increments keep two threads from drawing
// the same number. The first item gets 1.
std::atomic<int32_t> g_viewModelId{0};

int64_t TElencoDi_DateEGGConsecutivi_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

// Orders by whole start day, ignoring the time, then by length: of two periods starting on the
// same day, one of 2 days comes before one of 5.
bool PrimaDi(const TDataEGGConsecutivi_Item* a, const TDataEGGConsecutivi_Item* b) {
    const int64_t da = TElencoDi_DateEGGConsecutivi_Giorno(a->DataOraIniziale()), db = TElencoDi_DateEGGConsecutivi_Giorno(b->DataOraIniziale());
    if (da != db) return da < db;
    return a->NumeroDiGiorni() < b->NumeroDiGiorni();
}

}  // namespace

// -------------------------------------------------------------------------------------------------

TDataEGGConsecutivi_Item::TDataEGGConsecutivi_Item(const QString& AId, const QString& ADisplayText,
                                                   TDataEGGConsecutivi_GGTipoEnum ATipo, int32_t ANumeroDiGiorni,
                                                   TDateTime ADataOraIniziale, TDateTime ADataOraFinale)
    : FViewModelId(++g_viewModelId),
      FId(AId),
      FDisplayText(ADisplayText),
      FTipo(ATipo),
      FDataOraIniziale(ADataOraIniziale),
      FDataOraFinale(ADataOraFinale),
      FNumeroDiGiorni(ANumeroDiGiorni) {}

// The copy goes through the constructor and so draws a new ViewModelId: an id taken from the
// original does not find its clone.
std::unique_ptr<TDataEGGConsecutivi_Item> TDataEGGConsecutivi_Item::DeepClone() const {
    return std::make_unique<TDataEGGConsecutivi_Item>(FId, FDisplayText, FTipo, FNumeroDiGiorni, FDataOraIniziale,
                                                      FDataOraFinale);
}

TDateTime TDataEGGConsecutivi_Item::GetDateEnd() const {
    // A stored end wins even when it disagrees with the number of days. Without one, 3 days from
    // day 100 end on day 102, and a count of 0 or less ends on the start day.
    if (FDataOraFinale > 0) return FDataOraFinale;
    return TDateTime(TElencoDi_DateEGGConsecutivi_Giorno(FDataOraIniziale) + std::max(0, FNumeroDiGiorni - 1));
}

bool TDataEGGConsecutivi_Item::IsGiornoIncluso(TDateTime ADay) const {
    // Day 0 means no date; without this test a period with an open start would include it.
    if (ADay == 0) return false;
    return ADay >= FDataOraIniziale && ADay <= GetDateEnd();
}

bool TDataEGGConsecutivi_Item::IsPeriodoLibero(TDateTime ADa, TDateTime AA) const {
    if (FTipo != TDataEGGConsecutivi_GGTipoEnum::ge_dggc_Liberi) return false;
    int dentro = 0, fuori = 0;
    for (int64_t d = TElencoDi_DateEGGConsecutivi_Giorno(ADa); d <= TElencoDi_DateEGGConsecutivi_Giorno(AA); ++d) {
        if (IsGiornoIncluso(TDateTime(d)))
            ++dentro;
        else
            ++fuori;
    }
    // The whole range must lie inside this one period: for a period of days 10 to 14, asking for
    // 13 to 15 gives 2 inside and 1 outside, hence false. A reversed range runs no loop, and the
    // test of dentro makes it false too.
    return fuori == 0 && dentro > 0;
}

// -------------------------------------------------------------------------------------------------

TElencoDi_DateEGGConsecutivi::TElencoDi_DateEGGConsecutivi() = default;
TElencoDi_DateEGGConsecutivi::~TElencoDi_DateEGGConsecutivi() = default;

std::unique_ptr<TElencoDi_DateEGGConsecutivi> TElencoDi_DateEGGConsecutivi::DeepClone() const {
    auto out = std::make_unique<TElencoDi_DateEGGConsecutivi>();
    for (const auto& item : FItems) out->FItems.push_back(item->DeepClone());
    return out;
}

int TElencoDi_DateEGGConsecutivi::Add_Libero(int32_t ANumeroDiGiorni, TDateTime ADataIniziale) {
    // The final 0 leaves the end unset, so GetDateEnd derives it from the number of days.
    return Add(QString(), QString(), TDataEGGConsecutivi_GGTipoEnum::ge_dggc_Liberi, ANumeroDiGiorni, ADataIniziale, 0);
}

int TElencoDi_DateEGGConsecutivi::Add_Occupato(int32_t ANumeroDiGiorni, TDateTime ADataIniziale) {
    return Add(QString(), QString(), TDataEGGConsecutivi_GGTipoEnum::ge_dggc_Occupati, ANumeroDiGiorni, ADataIniziale,
               0);
}

int TElencoDi_DateEGGConsecutivi::Add(const QString& AId, const QString& ADisplayText,
                                      TDataEGGConsecutivi_GGTipoEnum ATipo, int32_t ANumeroDiGiorni,
                                      TDateTime ADataIniziale, TDateTime ADataFinale) {
    FItems.push_back(
        std::make_unique<TDataEGGConsecutivi_Item>(AId, ADisplayText, ATipo, ANumeroDiGiorni, ADataIniziale, ADataFinale));
    // This index holds only until Sort moves the items; their pointers stay good, since sorting
    // moves the owners and not the items.
    return int(FItems.size()) - 1;
}

void TElencoDi_DateEGGConsecutivi::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return PrimaDi(a.get(), b.get()); });
}

TDataEGGConsecutivi_Item* TElencoDi_DateEGGConsecutivi::FindViewModelId(int32_t AId) const {
    for (const auto& item : FItems)
        if (item->ViewModelId() == AId) return item.get();
    return nullptr;
}

bool TElencoDi_DateEGGConsecutivi::IsLibero(TDateTime ADay) const {
    // The first period in list order that holds the day decides, so with overlaps the order
    // matters. A day in no period is not free.
    for (const auto& item : FItems)
        if (item->IsGiornoIncluso(ADay)) return item->Tipo() == TDataEGGConsecutivi_GGTipoEnum::ge_dggc_Liberi;
    return false;
}

bool TElencoDi_DateEGGConsecutivi::FindRange(TDateTime ADay, TDateTime& ADataIniziale, TDateTime& ADataFinale) const {
    for (const auto& item : FItems)
        if (item->IsGiornoIncluso(ADay)) {
            ADataIniziale = item->DataOraIniziale();
            ADataFinale = item->GetDateEnd();
            return true;
        }
    // Cleared on failure, so the caller is not left with the bounds of an earlier search.
    ADataIniziale = 0;
    ADataFinale = 0;
    return false;
}

QList<TDataEGGConsecutivi_Item*> TElencoDi_DateEGGConsecutivi::ToArray() const {
    QList<TDataEGGConsecutivi_Item*> out;
    out.reserve(qsizetype(FItems.size()));
    for (const auto& item : FItems) out.append(item.get());
    return out;
}

bool TElencoDi_DateEGGConsecutivi::FindMinMax_InTuttiIGruppi(bool ASoloQuestAnno, TDateTime& AMin,
                                                             TDateTime& AMax) const {
    AMin = 0;
    AMax = 0;
    const int anno = DateTimeCore::YearOf(TClock::Today());
    bool found = false;
    for (const auto& item : FItems) {
        const int64_t s = TElencoDi_DateEGGConsecutivi_Giorno(item->DataOraIniziale());
        const int64_t e = TElencoDi_DateEGGConsecutivi_Giorno(item->GetDateEnd());
        // 0 also marks AMin and AMax as not yet found, so a period whose start or end is day 0
        // must stay out of the comparison.
        if (s == 0 || e == 0) continue;
        // Both ends must fall in the current year: a period from 28 December to 3 January is left
        // out in either year.
        if (ASoloQuestAnno &&
            (DateTimeCore::YearOf(TDateTime(s)) != anno || DateTimeCore::YearOf(TDateTime(e)) != anno))
            continue;
        if (AMin == 0 || double(s) < AMin) AMin = TDateTime(s);
        if (AMax == 0 || double(e) > AMax) AMax = TDateTime(e);
        found = true;
    }
    return found;
}

QList<TDataEGGConsecutivi_Item*> TElencoDi_DateEGGConsecutivi::ToArray_APartireDa(TDateTime ADay) const {
    const int64_t d = TElencoDi_DateEGGConsecutivi_Giorno(ADay);
    if (d == 0) return ToArray();
    QList<TDataEGGConsecutivi_Item*> out;
    for (const auto& item : FItems)
        if (TElencoDi_DateEGGConsecutivi_Giorno(item->GetDateEnd()) >= d) out.append(item.get());
    return out;
}

std::unique_ptr<TElencoDi_DateEGGConsecutivi> TElencoDi_DateEGGConsecutivi::ToList_APartireDa_FinoA(TDateTime ADa,
                                                                                                    TDateTime AA) const {
    const int64_t f = TElencoDi_DateEGGConsecutivi_Giorno(ADa), t = TElencoDi_DateEGGConsecutivi_Giorno(AA);
    if (f == 0 || t == 0) throw Exception(ErrorMessageText());
    QList<TDataEGGConsecutivi_Item*> ordinati = ToArray();
    // Sorts a copy of the pointers, leaving this list's order alone. The early exits below rely on
    // this order.
    std::stable_sort(ordinati.begin(), ordinati.end(), PrimaDi);
    auto out = std::make_unique<TElencoDi_DateEGGConsecutivi>();
    for (const TDataEGGConsecutivi_Item* item : ordinati) {
        if (item->Tipo() != TDataEGGConsecutivi_GGTipoEnum::ge_dggc_Liberi) continue;
        const int64_t e = TElencoDi_DateEGGConsecutivi_Giorno(item->GetDateEnd());
        if (e < f) continue;
        int64_t s = TElencoDi_DateEGGConsecutivi_Giorno(item->DataOraIniziale());
        // Cuts the start to the window while nothing has been put out yet. With a window of 10 to
        // 20, free periods 5 to 12 and 18 to 25 come out as 10 to 12 and 18 to 20, 3 days each.
        if (out->Count() == 0 && s < f) s = f;
        int64_t last = e;
        bool finale = false;
        if (e > t) {
            // This period starts after the window, and so do all later ones in start order.
            if (t < s) break;
            last = t;
            finale = true;
        }
        // The new item keeps the source's id but not its display text, and gets its own
        // ViewModelId. The day count is taken from the cut bounds, so it agrees with them.
        out->Add(item->Id(), QString(), TDataEGGConsecutivi_GGTipoEnum::ge_dggc_Liberi, int32_t(last - s + 1),
                 TDateTime(s), TDateTime(last));
        if (finale) break;
    }
    return out;
}

// Each period is tested alone: a range spread over two adjoining free periods selects neither.
QList<TDataEGGConsecutivi_Item*> TElencoDi_DateEGGConsecutivi::Select_PeriodoLibero(TDateTime ADa, TDateTime AA) const {
    QList<TDataEGGConsecutivi_Item*> out;
    for (const auto& item : FItems)
        if (item->IsPeriodoLibero(ADa, AA)) out.append(item.get());
    return out;
}

// The items are of type ge_dggc_NonValido, so IsLibero, IsPeriodoLibero and
// ToList_APartireDa_FinoA do not treat a season as free days; FindRange and
// FindMinMax_InTuttiIGruppi still use its dates.
std::unique_ptr<TElencoDi_DateEGGConsecutivi> TElencoDi_DateEGGConsecutivi_Factory::DaStagioni() {
    auto out = std::make_unique<TElencoDi_DateEGGConsecutivi>();
    const auto stagioni = TStagioni_Factory::GetStagioni_Ordinate();
    if (stagioni)
        for (const auto& s : stagioni->List())
            out->Add(s->StagioneId(), s->Nome(), TDataEGGConsecutivi_GGTipoEnum::ge_dggc_NonValido,
                     TCalvexa_Date_Helper::NumeroDiGiorniDiPermanenza(s->DataDa(), s->DataA()),
                     TDateTime(TElencoDi_DateEGGConsecutivi_Giorno(s->DataDa())), TDateTime(TElencoDi_DateEGGConsecutivi_Giorno(s->DataA())));
    // An open start is day 0 and therefore sorts to the front.
    out->Sort();
    return out;
}
