#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>
#include <map>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Listini/PriceList_Grid_ViewModel_Factory_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "Modelli/Listini/TSeasonAndPriceList_CopyFromPreviousYear_Unit.h"

using namespace Qt::StringLiterals;

namespace TSeasonAndPriceList_CopyFromPreviousYear_Test_detail {

using Kind = TPriceList_GridVM_ModelKind;
using Copier = TSeasonAndPriceList_CopyFromPreviousYear;

TDateTime D(int y, int m, int d) { return DateTimeCore::EncodeDate(y, m, d); }

std::unique_ptr<TStagione> Season(const QString& a_id, const QString& a_name, TDateTime a_da, TDateTime a_a,
                                  const QString& a_code = QString()) {
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(a_id);
    s->SetNome(a_name);
    s->SetCodice(a_code);
    s->SetDataDa(a_da);
    s->SetDataA(a_a);
    return s;
}

std::unique_ptr<TPriceList_Grid_ViewModel> Grid(Kind a_kind, const QString& a_model, const QString& a_season, int a_price) {
    auto g = TPriceList_Grid_ViewModel_Factory::CreateDefaultGrid(a_kind, a_model, a_season, nullptr, false);
    g->GridId = u"{G-"_s + a_model + a_season + u"}"_s;
    g->Cells()->AddEmpty(1, 1)->SetPrice(Currency::FromInt64(a_price));
    return g;
}

// An in-memory store: what is saved is kept, and saves of chosen grids fail.
class FakeStore : public ISeasonAndPriceList_CopyStore {
public:
    std::unique_ptr<TStagioni> Seasons = std::make_unique<TStagioni>();
    std::unique_ptr<TPriceListVMData> Data = std::make_unique<TPriceListVMData>();
    std::vector<std::unique_ptr<TStagione>> SavedSeasons;
    std::vector<std::unique_ptr<TPriceList_Grid_ViewModel>> SavedGrids;
    int64_t FailingPrice = -1;  // the save of a grid whose first cell holds this price fails
    int Invalidations = 0;
    bool Unreadable = false;

    FakeStore() {
        Data->PacketsVM = std::make_unique<TPriceList_LeftBar_List_Packets_ViewModel>();
        Data->Grids = std::make_unique<TPriceList_Grid_ViewModel_List>();
    }
    void AddRow(Kind a_kind, const QString& a_model) {
        auto row = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
        row->ModelKind = a_kind;
        row->ModelId = a_model;
        row->Text = a_model;
        Data->PacketsVM->Add(std::move(row));
    }
    std::unique_ptr<TPriceListVMData> Data_Select() override {
        if (Unreadable) return nullptr;
        auto d = std::make_unique<TPriceListVMData>();
        d->PacketsVM = std::make_unique<TPriceList_LeftBar_List_Packets_ViewModel>();
        for (auto* r : Data->PacketsVM->Select(QString(), Kind::plmk_NotSpecified,
                                               TPriceList_LeftBar_List_Packets_ViewModel_OrderBy::pvmob_Beach_OrdinalPosition_Text)) {
            auto row = std::make_unique<TPriceList_LeftBar_List_Packets_RowViewModel>();
            row->ModelKind = r->ModelKind;
            row->ModelId = r->ModelId;
            row->Text = r->Text;
            d->PacketsVM->Add(std::move(row));
        }
        d->Grids = Data->Grids->DeepClone();
        return d;
    }
    std::unique_ptr<TStagioni> Seasons_Select() override {
        if (Unreadable) return nullptr;
        auto list = std::make_unique<TStagioni>();
        for (TStagione* s : Seasons->ToArray2(TStagioni_OrderBy_Enum::Stagioni_OrderBy_NON_SPECIFICATO))
            EXPECT_TRUE(list->Add(s->DeepClone()));
        return list;
    }
    bool Season_Save(TStagione* a_season) override {
        SavedSeasons.push_back(a_season->DeepClone());
        return true;
    }
    bool SalvaGridNelRepository(const TPriceList_Grid_ViewModel* a_grid, Kind a_kind, const QString& a_model,
                                const QString& a_season, QString& a_error) override {
        EXPECT_EQ(a_grid->ModelKind, a_kind);
        EXPECT_EQ(a_grid->ModelId, a_model);
        EXPECT_EQ(a_grid->SeasonId, a_season);
        const TPriceList_Grid_CellViewModel* cell = a_grid->Cells()->Find(1, 1);
        if (cell && cell->Value.Trunc() == FailingPrice) {
            a_error = u"disk full"_s;
            return false;
        }
        SavedGrids.push_back(a_grid->DeepClone());
        return true;
    }
    void InvalidateCache() override { ++Invalidations; }

    const TStagione* SavedByName(const QString& a_name) const {
        for (const auto& s : SavedSeasons)
            if (s->Nome() == a_name) return s.get();
        return nullptr;
    }
};

class SeasonsCopy : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Store = std::make_shared<FakeStore>();
    }
    bool Run(int a_from, int a_to) {
        Copier copier(Store);
        return copier.CopySeasons_Read(a_from, a_to, Error);
    }
    std::shared_ptr<FakeStore> Store;
    QString Error = u"stale"_s;
};


TEST(SeasonsCopyRules, TheTwentyNinthOfFebruaryMovesInsideTheSeasonBothWays) {
    struct Case {
        const char* what;
        TDateTime da, a;
        int toYear;
        TDateTime expDa, expA;
        bool accepted;
    } cases[] = {
        {"end on 29 Feb to a common year", D(2024, 2, 1), D(2024, 2, 29), 2025, D(2025, 2, 1), D(2025, 2, 28), true},
        {"start on 29 Feb to a common year", D(2024, 2, 29), D(2024, 3, 31), 2025, D(2025, 3, 1), D(2025, 3, 31), true},
        {"one-day season on 29 Feb is refused", D(2024, 2, 29), D(2024, 2, 29), 2025, D(2025, 3, 1), D(2025, 2, 28), false},
        {"28 Feb to a leap year stays 28 Feb", D(2023, 2, 28), D(2023, 2, 28), 2024, D(2024, 2, 28), D(2024, 2, 28), true},
        {"time of day dropped", D(2024, 6, 1) + 0.75, D(2024, 6, 30) + 0.5, 2026, D(2026, 6, 1), D(2026, 6, 30), true},
        {"unset end becomes 30 December", D(2024, 9, 1), 0, 2025, D(2025, 9, 1), D(2025, 12, 30), true},
        {"backwards target year", D(2025, 5, 1), D(2025, 9, 30), 2024, D(2024, 5, 1), D(2024, 9, 30), true},
    };
    for (const Case& c : cases) {
        auto s = Season(u"{X}"_s, u"x"_s, c.da, c.a);
        EXPECT_EQ(Copier::Season_MoveDates(s.get(), c.toYear), c.accepted) << c.what;
        EXPECT_EQ(s->DataDa(), c.expDa) << c.what;
        EXPECT_EQ(s->DataA(), c.expA) << c.what;
    }
}

TEST(SeasonsCopyRules, TheYearIsReplacedAsANumberNeverInsideOne) {
    struct Case {
        const char16_t* text;
        int from, to;
        bool twoDigits;
        const char16_t* expected;
    } cases[] = {
        {u"Estate 2024", 2024, 2025, true, u"Estate 2025"},
        {u"Estate 24", 2024, 2025, true, u"Estate 25"},
        {u"Tariffa 124", 2024, 2025, true, u"Tariffa 124"},
        {u"Estate 2020", 2020, 2021, true, u"Estate 2021"},  // not "Estate 2121"
        {u"Alta 2024 (24) - 24/7 - 2024", 2024, 2025, true, u"Alta 2025 (25) - 25/7 - 2025"},
        {u"S24", 2024, 2025, true, u"S25"},
        {u"X20240", 2024, 2025, true, u"X20240"},
        {u"Cod-24-2024", 2024, 2025, false, u"Cod-24-2025"},
        {u"Estate 2005 e 05", 2005, 2006, true, u"Estate 2006 e 06"},
        {u"", 2024, 2025, true, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Copier::ReplaceYear(QString::fromUtf16(c.text), c.from, c.to, c.twoDigits), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST_F(SeasonsCopy, CopiesSeasonsWithTheirTextsAndEveryGridOfTheirPackagesAndResources) {
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{A}"_s, u"Estate 2024"_s, D(2024, 6, 1), D(2024, 6, 30), u"E2024-24"_s)));
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{B}"_s, u"Alta 24"_s, D(2024, 7, 1), D(2024, 8, 31))));
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{C}"_s, u"Tariffa 124"_s, D(2024, 9, 1), D(2024, 9, 15))));
    Store->Seasons->Find(u"{A}"_s)->SetDescrizione(u"Listino 2024, anno 24"_s);
    Store->AddRow(Kind::plmk_Packet, u"{P1}"_s);
    Store->AddRow(Kind::plmk_Resource, u"{R1}"_s);
    // The package has grids for two of the three seasons, and its seasonal grid.
    Store->Data->Grids->Add(Grid(Kind::plmk_Packet, u"{P1}"_s, u"{A}"_s, 11));
    Store->Data->Grids->Add(Grid(Kind::plmk_Packet, u"{P1}"_s, u"{C}"_s, 13));
    Store->Data->Grids->Add(Grid(Kind::plmk_Packet, u"{P1}"_s, PriceList_SeasonId_AllSeasons, 99));
    Store->Data->Grids->Add(Grid(Kind::plmk_Resource, u"{R1}"_s, u"{B}"_s, 22));

    ASSERT_TRUE(Run(2024, 2025)) << Error.toStdString();
    EXPECT_TRUE(Error.isEmpty());
    ASSERT_EQ(Store->SavedSeasons.size(), 3u);
    const TStagione* estate = Store->SavedByName(u"Estate 2025"_s);
    ASSERT_NE(estate, nullptr);
    EXPECT_EQ(estate->Codice(), u"E2025-24"_s);  // the code keeps a lone "24"
    EXPECT_EQ(estate->Descrizione(), u"Listino 2025, anno 25"_s);
    EXPECT_EQ(estate->DataDa(), D(2025, 6, 1));
    EXPECT_EQ(estate->DataA(), D(2025, 6, 30));
    EXPECT_NE(estate->StagioneId(), u"{A}"_s);
    EXPECT_FALSE(estate->StagioneId().isEmpty());
    ASSERT_NE(Store->SavedByName(u"Alta 25"_s), nullptr);
    const TStagione* tariffa = Store->SavedByName(u"Tariffa 124"_s);
    ASSERT_NE(tariffa, nullptr);

    ASSERT_EQ(Store->SavedGrids.size(), 3u);  // two of the package, one of the resource; no seasonal grid
    std::map<QString, int64_t> priceBySeason;
    QSet<QString> gridIds;
    for (const auto& g : Store->SavedGrids) {
        priceBySeason[g->SeasonId] = g->Cells()->Find(1, 1)->Value.Trunc();
        gridIds.insert(g->GridId);
        EXPECT_FALSE(g->GridId.startsWith(u"{G-"_s));
    }
    EXPECT_EQ(gridIds.size(), 3);
    EXPECT_EQ(priceBySeason[estate->StagioneId()], 11);
    EXPECT_EQ(priceBySeason[tariffa->StagioneId()], 13);
    EXPECT_EQ(priceBySeason[Store->SavedByName(u"Alta 25"_s)->StagioneId()], 22);
    EXPECT_EQ(Store->Invalidations, 1);
}

TEST_F(SeasonsCopy, RefusesWithoutWritingWhenTheYearsOrSeasonsDoNotFit) {
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{A}"_s, u"Estate 2024"_s, D(2024, 6, 1), D(2024, 6, 30))));
    struct Case {
        int from, to;
        const char16_t* error;
    } cases[] = {
        {2024, 2024, u"Parametri \"Anno\" non compatibili."},
        {0, 2025, u"Parametri \"Anno\" non compatibili."},
        {2024, -1, u"Parametri \"Anno\" non compatibili."},
        {2023, 2025, u"Non è possibile copiare le stagioni da anno 2023 a anno 2025, perché l'anno \"da\" non contiene definizioni."},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Run(c.from, c.to));
        EXPECT_EQ(Error, QString::fromUtf16(c.error));
    }
    // A target year that already has a season.
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{N}"_s, u"Estate 2025"_s, D(2025, 6, 1), D(2025, 6, 30))));
    EXPECT_FALSE(Run(2024, 2025));
    EXPECT_EQ(Error, u"Non è possibile copiare le stagioni da anno 2024 a anno 2025, perché l'anno destinazione contiene già una o più definizioni (1)."_s);
    EXPECT_TRUE(Store->SavedSeasons.empty());
    EXPECT_TRUE(Store->SavedGrids.empty());
    EXPECT_EQ(Store->Invalidations, 0);
}

TEST_F(SeasonsCopy, ASeasonWithoutDatesBelongsToEveryYearAndRefusesEveryCopy) {
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{A}"_s, u"Estate 2024"_s, D(2024, 6, 1), D(2024, 6, 30))));
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{Z}"_s, u"Sempre"_s, 0, 0)));
    EXPECT_FALSE(Run(2024, 2025));
    EXPECT_EQ(Error, u"Non è possibile copiare le stagioni da anno 2024 a anno 2025, perché l'anno destinazione contiene già una o più definizioni (1)."_s);
    EXPECT_TRUE(Store->SavedSeasons.empty());
}

TEST_F(SeasonsCopy, NoSeasonSurvivingTheDateMoveIsReported) {
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{L}"_s, u"Bisestile"_s, D(2024, 2, 29), D(2024, 2, 29))));
    EXPECT_FALSE(Run(2024, 2025));
    EXPECT_EQ(Error, u"Non è possibile copiare le stagioni da anno 2024 a anno 2025, perché la funzione di aggiornamento date restituisce 0 definizioni, sebbene l'anno sorgente contenga 1 definizioni."_s);
    EXPECT_TRUE(Store->SavedSeasons.empty());
}

TEST_F(SeasonsCopy, OneGridOfTenThatCannotBeSavedLeavesTheOthersSavedAndIsReported) {
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{A}"_s, u"Estate 2024"_s, D(2024, 6, 1), D(2024, 6, 30))));
    ASSERT_TRUE(Store->Seasons->Add(Season(u"{B}"_s, u"Alta 2024"_s, D(2024, 7, 1), D(2024, 7, 31))));
    for (int i = 0; i < 5; ++i) {
        const QString model = u"{P%1}"_s.arg(i);
        Store->AddRow(Kind::plmk_Packet, model);
        Store->Data->Grids->Add(Grid(Kind::plmk_Packet, model, u"{A}"_s, 10 + i));
        Store->Data->Grids->Add(Grid(Kind::plmk_Packet, model, u"{B}"_s, 20 + i));
    }
    Store->FailingPrice = 23;
    EXPECT_FALSE(Run(2024, 2025));
    EXPECT_EQ(Error, u"Errori: Salvataggio stagioni: 0, Salvataggio listini prezzi: 1"_s);
    EXPECT_EQ(Store->SavedSeasons.size(), 2u);
    EXPECT_EQ(Store->SavedGrids.size(), 9u);
    EXPECT_EQ(Store->Invalidations, 1);
}

TEST_F(SeasonsCopy, UnreadableDataIsReported) {
    Store->Unreadable = true;
    EXPECT_FALSE(Run(2024, 2025));
    EXPECT_EQ(Error, u"Errore: Impossibile leggere i dati."_s);
}

}  // namespace TSeasonAndPriceList_CopyFromPreviousYear_Test_detail
