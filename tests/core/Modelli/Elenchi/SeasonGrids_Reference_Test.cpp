// The busy-days and spot-kind grids on a generated season, against a plain count written here:
// stays of several spots and states, cancellations cut at their closing day, no-show days, spots
// moved a day later, and two kinds of spot over three price-list rows.
#include <gtest/gtest.h>

#include <QHash>
#include <map>
#include <random>
#include <tuple>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Modelli/Elenchi/Stat_Spots_Dates_IsBusy_Unit.h"
#include "Modelli/Occupazione/Grid_CountResourcePerDay_Model_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace SeasonGrids_Reference_Test_detail {
using namespace prenotazione_test;

constexpr int kSpots = 40;
constexpr int kBookings = 160;
constexpr int kDays = 30;
constexpr TIconeArea_Insieme_Enum kUmbrella = 11;
constexpr TIconeArea_Insieme_Enum kSunBed = 401;

QString SpotId(int a_n) { return u"{G%1}"_s.arg(a_n, 2, 10, QChar(u'0')); }
TIconeArea_Insieme_Enum KindOf(int a_n) { return a_n % 3 == 0 ? kSunBed : kUmbrella; }

struct TCellRef {
    QStringList Ids;
    TPOTipo_Enum State = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
};

class SeasonGrids : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        // Far from the season, so that no day is "today" for a booking closed that day.
        TClock::SetFixedNow(D(1, 10) + 0.5);
        InstallBeach();
        Generate();
    }

    static void InstallBeach() {
        auto settore = std::make_unique<TSettore>();
        settore->SettoreId = u"{GS}"_s;
        settore->SettoreCodice = u"G"_s;
        // Added in reverse, so that the grid's order is the sort's and not the insertion's.
        for (int i = kSpots - 1; i >= 0; --i) {
            auto c = std::make_unique<TCellaNelSettore>();
            c->CellaId = SpotId(i);
            c->Codice = u"G%1"_s.arg(i);
            c->NumeroNelSettore = i + 1;
            c->FilaPerListino = 1 + i / 15;
            c->TipoCella = KindOf(i);
            c->Visibile = true;
            settore->Add(std::move(c));
        }
        auto spiaggia = std::make_unique<TSpiaggia>();
        spiaggia->Id = u"{G1}"_s;
        spiaggia->Nome = u"Generata"_s;
        spiaggia->Settori()->Add(std::move(settore));
        auto topologia = std::make_unique<TTopologia>();
        ASSERT_TRUE(topologia->Spiagge()->Add(std::move(spiaggia)));
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(topologia));
        TSpot_PriceListRow_Helper::Cache_Clear();
    }

    void Generate() {
        std::mt19937 rng(7);
        auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        const TPOTipo_Enum states[] = {TPOTipo_Enum::POTipo_Prenotazione, TPOTipo_Enum::POTipo_Occupazione,
                                       TPOTipo_Enum::POTipo_Prenotazione_InAttesa,
                                       TPOTipo_Enum::POTipo_Prenotazione_Annullata,
                                       TPOTipo_Enum::POTipo_Occupazione_Terminata, TPOTipo_Enum::POTipo_NON_SPECIFICATO};
        for (int i = 0; i < kBookings; ++i) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{B-%1}"_s.arg(i);
            const int days = uni(1, 6);
            const TDateTime da = FStart + uni(0, kDays - days), a = da + days - 1;
            b->ImpostaPermanenza(da, true, a, true);
            const TPOTipo_Enum state = states[uni(0, 5)];
            b->ImpostaStato_Force(state);
            if (state == TPOTipo_Enum::POTipo_Prenotazione_Annullata || state == TPOTipo_Enum::POTipo_Occupazione_Terminata)
                b->ConclusoDataOra = da + uni(0, days - 1) + 0.4;
            const int spots = uni(1, 3);
            const int first = uni(0, kSpots - spots);
            for (int p = 0; p < spots; ++p) {
                auto pss = std::make_unique<TPosizioneSullaSpiaggia>();
                pss->CellaId = SpotId(first + p);
                pss->SpiaggiaId = u"{G1}"_s;
                pss->NumeroProgressivo = p + 1;
                // The second spot of some stays is taken a day later.
                pss->DataDa = (p == 1 && days > 1 && i % 4 == 0) ? da + 1 : da;
                pss->DataA = a;
                b->PosizioniSullaSpiaggia()->Add(std::move(pss));
            }
            if (i % 7 == 0) {
                b->NoShowList_CreaSeNecessario();
                auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
                ns->CellaId = SpotId(first);
                ns->DataDa = ns->DataA = da + days / 2;
                b->NowShowList()->Add(std::move(ns));
            }
            FList.Add(std::move(b));
        }
    }

    static bool Closed(TPOTipo_Enum a_state) {
        return a_state == TPOTipo_Enum::POTipo_Prenotazione_Annullata ||
               a_state == TPOTipo_Enum::POTipo_Occupazione_Terminata;
    }

    // Calls a_fn(booking, spot id, day) for each day from a_first to a_last that the booking's
    // spot holds: within the spot's dates, not after a closing day, not a no-show day.
    template <typename F>
    static void EachHeldDay(const TPrenotazione& a_po, TDateTime a_first, TDateTime a_last, F a_fn) {
        for (TDateTime d = a_first; d <= a_last; d += 1)
            for (const auto& p : a_po.PosizioniSullaSpiaggia()->List()) {
                TDateTime e = p->DataA;
                if (Closed(a_po.Stato())) e = std::min(e, DateTimeCore::DateOf(a_po.ConclusoDataOra));
                if (d < p->DataDa || d > e) continue;
                bool noShow = false;
                if (const TPrenotazione_NoShow_List* l = a_po.NowShowList(); l && l->LIST())
                    for (const auto& ns : *l->LIST())
                        if (ns->CellaId == p->CellaId && d >= ns->DataDa && d <= ns->DataA) noShow = true;
                if (!noShow) a_fn(p->CellaId, d);
            }
    }

    std::map<std::pair<QString, TDateTime>, TCellRef> BusyReference() const {
        std::map<std::pair<QString, TDateTime>, TCellRef> out;
        for (const auto& b : FList.List())
            EachHeldDay(*b, DateTimeCore::DateOf(b->DataOraDa()), DateTimeCore::DateOf(b->DataOraA()),
                        [&](const QString& a_spot, TDateTime a_day) {
                            TCellRef& r = out[{a_spot, a_day}];
                            if (!r.Ids.contains(b->Id)) r.Ids.append(b->Id);
                            if (b->Stato() != TPOTipo_Enum::POTipo_NON_SPECIFICATO) r.State = b->Stato();
                        });
        return out;
    }

    std::map<std::pair<TIconeArea_Insieme_Enum, TDateTime>, int32_t> KindReference() const {
        std::map<std::pair<TIconeArea_Insieme_Enum, TDateTime>, int32_t> out;
        for (const auto& b : FList.List()) {
            const TDateTime first = DateTimeCore::DateOf(b->DataOraDa());
            TDateTime last = 0;
            if (Closed(b->Stato()))
                last = DateTimeCore::DateOf(b->ConclusoDataOra);
            else if (b->Stato() != TPOTipo_Enum::POTipo_NON_SPECIFICATO)
                last = DateTimeCore::DateOf(b->DataOraA());
            EachHeldDay(*b, first, last, [&](const QString& a_spot, TDateTime a_day) {
                ++out[{KindOf(a_spot.mid(2, 2).toInt()), a_day}];
            });
        }
        return out;
    }

    const TDateTime FStart = D(7, 1);
    TElencoDi_Prenotazione FList;
};

TEST_F(SeasonGrids, BusyDaysAndTheirGridEqualAPlainCount) {
    const auto reference = BusyReference();
    ASSERT_GT(reference.size(), 300u);
    const auto stat = TStat_Spots_Dates_IsBusy_Factory().Create_fromBookingList(&FList);
    const auto model = TView_Grid_SpotPerDay_IsBusy_ModelFactory::CreateModel_AllSpots_perDay(stat.get());

    // Every spot of the beach has a row, in the beach's code order.
    QStringList rows;
    for (int32_t r = 1; r <= model->RowCount(); ++r) {
        QString id, text;
        if (model->GetResourceForRow(r, id, text)) rows.append(id);
    }
    const TSpiaggia* beach = TCalvexa_TieniDati::Dati()->Topologia->Spiagge()->Find(u"{G1}"_s);
    EXPECT_EQ(rows, beach->GetSpotIds_Sorted());
    EXPECT_EQ(rows.size(), kSpots);

    TDateTime minDay = 0, maxDay = 0;
    for (int s = 0; s < kSpots; ++s)
        for (TDateTime d = FStart - 1; d <= FStart + kDays; d += 1) {
            const QString spot = SpotId(s);
            const auto it = reference.find({spot, d});
            const bool busy = it != reference.end();
            if (busy) {
                if (minDay == 0 || d < minDay) minDay = d;
                maxDay = std::max(maxDay, d);
            }
            bool statBusy = false;
            EXPECT_EQ(stat->GetIsBusy(spot, d, statBusy), busy) << spot.toStdString() << " " << d;
            const QStringList* ids = stat->GetBookingIds(spot, d);
            EXPECT_EQ(ids ? *ids : QStringList(), busy ? it->second.Ids : QStringList()) << spot.toStdString() << " " << d;
            const TPOTipo_Enum state = busy ? it->second.State : TPOTipo_Enum::POTipo_NON_SPECIFICATO;
            EXPECT_EQ(stat->GetBookingState(spot, d), state);

            int32_t v = 0;
            EXPECT_EQ(model->GetCellValue(spot, d, v), busy) << spot.toStdString() << " " << d;
            EXPECT_EQ(v, busy ? 1 : 0);
            EXPECT_EQ(model->GetCellTagsString(spot, d), busy ? it->second.Ids : QStringList());
            EXPECT_EQ(model->GetCellBookingState(spot, d), state);
        }
    EXPECT_EQ(stat->DateMin(), minDay);
    EXPECT_EQ(stat->DateMax(), maxDay);
    EXPECT_EQ(model->DateStart(), minDay);
    EXPECT_EQ(model->DateEnd(), maxDay);
}

TEST_F(SeasonGrids, SpotKindCountsEqualAPlainCount) {
    const auto reference = KindReference();
    ASSERT_GT(reference.size(), 30u);
    const auto stat = TStat_Date_SpotKind_Count_Factory::Create_fromBookingList(&FList);
    const auto model = TView_Grid_CountSpotKindPerDay_ModelFactory::CreateModel_fromSpots(stat.get());
    ASSERT_EQ(model->RowCount(), 2);
    for (const TIconeArea_Insieme_Enum kind : {kUmbrella, kSunBed}) {
        const QString rowId = TView_Grid_CountSpotKindPerDay_ModelFactory::CreateId_forSpotKind(u"{G1}"_s, kind);
        for (TDateTime d = FStart - 1; d <= FStart + kDays; d += 1) {
            const auto it = reference.find({kind, d});
            const int32_t expected = it == reference.end() ? 0 : it->second;
            int32_t v = 0;
            EXPECT_EQ(stat->GetValue_forSpotKind(u"{G1}"_s, d, kind, v), expected > 0) << kind << " " << d;
            EXPECT_EQ(v, expected) << kind << " " << d;
            EXPECT_EQ(model->GetCellValue(rowId, d, v), expected > 0);
            EXPECT_EQ(v, expected);
        }
    }
}

}  // namespace SeasonGrids_Reference_Test_detail
