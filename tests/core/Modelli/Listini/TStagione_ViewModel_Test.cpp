#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Prezzi/Listino_GrigliaPrezzi_Factory_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Listini/TStagione_ViewModel_Unit.h"
#include "Modelli/Disegno/TStagioni_Bitmap_Settimanale_Unit.h"

using namespace Qt::StringLiterals;

namespace TStagione_ViewModel_Test_detail {

TDateTime D(int y, int m, int d) { return DateTimeCore::EncodeDate(y, m, d); }

std::unique_ptr<TStagione> Season(const QString& id, const QString& name, TDateTime da, TDateTime a) {
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(id);
    s->SetNome(name);
    s->SetDataDa(da);
    s->SetDataA(a);
    s->SetColore(0xFF112233);
    return s;
}

class SeasonRows : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};


TEST_F(SeasonRows, ThePeriodTextGivesTheDaysTheirIsoWeeksAndTheCount) {
    struct Case {
        const char* what;
        TDateTime da, a;
        const char16_t* expected;
    } cases[] = {
        {"a month", D(2025, 7, 1) + 0.6, D(2025, 7, 31),
         u"Da mar 01/07/2025 (Settimana 27)\n a  \u2009gio 31/07/2025 (Settimana 31)  |  31 giorni"},
        {"one day, ISO week 1 of the next year", D(2024, 12, 30), D(2024, 12, 30),
         u"Da lun 30/12/2024 (Settimana 1)\n a  \u2009lun 30/12/2024 (Settimana 1)  |  1 giorno"},
        {"1 January in the last week of the year before", D(2021, 1, 1), D(2021, 1, 4),
         u"Da ven 01/01/2021 (Settimana 53)\n a  \u2009lun 04/01/2021 (Settimana 1)  |  4 giorni"},
        {"only a start", D(2025, 7, 1), 0, u"Da mar 01/07/2025 (Settimana 27)\n a  \u2009non specificato  |  0 giorni"},
        {"no dates", 0, 0, u"Indicare le date!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TStagioni_ViewModel_Factory::PeriodText(c.da, c.a), QString::fromUtf16(c.expected)) << c.what;
}

TEST_F(SeasonRows, RowsByStartDateWithNameOrSenzaNomeAndTheInitial) {
    TStagioni list;
    ASSERT_TRUE(list.Add(Season(u"{A}"_s, u"alta"_s, D(2025, 8, 1), D(2025, 8, 31))));
    ASSERT_TRUE(list.Add(Season(u"{N}"_s, QString(), D(2025, 6, 1), D(2025, 6, 30))));
    TStagioni_ViewModel_Factory f;
    const auto rows = f.ModelList_to_ViewModelList(&list);
    ASSERT_EQ(rows->Count(), 2);
    const TListView_Row_ViewModel_Base* first = rows->ToArray().at(0);
    EXPECT_EQ(first->ModelId(), u"{N}"_s);
    EXPECT_EQ(first->Text(), u"Senza nome"_s);
    EXPECT_TRUE(first->Color_Text().isEmpty());
    const TListView_Row_ViewModel_Base* second = rows->ToArray().at(1);
    EXPECT_EQ(second->Text(), u"alta"_s);
    EXPECT_EQ(second->Color_Text(), u"A"_s);
    EXPECT_EQ(second->Color(), 0xFF112233u);
    EXPECT_TRUE(second->Detail().endsWith(u"|  31 giorni"_s));
}

TEST(SeasonsCalendar, MarksEveryDayOfEverySeasonWithTheSelectedOneInBlue) {
    TStagioni list;
    ASSERT_TRUE(list.Add(Season(u"{A}"_s, u"A"_s, D(2025, 6, 1), D(2025, 6, 10))));
    ASSERT_TRUE(list.Add(Season(u"{B}"_s, u"B"_s, D(2025, 6, 20), D(2025, 6, 25))));
    const TStagioneEspansa_List expanded(&list);
    TStagioni_Bitmap_Settimanale drawer;
    QImage image;
    const int h = drawer.AggiornaDisegno(&expanded, image, 400, u"{B}"_s);
    EXPECT_GT(h, 0);
    EXPECT_FALSE(image.isNull());
    const TBitmapQuadratiniGiorni* q = drawer.Quadratini();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->DataDa(), D(2025, 6, 1));
    EXPECT_EQ(q->NumeroDiGiorni(), 25);
    EXPECT_TRUE(q->Get_GiornoStato_IsOccupato(D(2025, 6, 10)));
    EXPECT_FALSE(q->Get_GiornoStato_IsOccupato(D(2025, 6, 11)));
    EXPECT_TRUE(q->Get_GiornoStato_IsOccupato(D(2025, 6, 25)));
    ASSERT_NE(q->ColoreOccupato_Get(u"{B}"_s), nullptr);
    EXPECT_EQ(q->ColoreOccupato_Get(u"{B}"_s)->Colore, 0xFF1E90FFu);
    EXPECT_EQ(q->ColoreOccupato_Get(u"{A}"_s)->Colore, 0xFFFF4500u);
    EXPECT_EQ(q->FColoreSfondo, 0xFFFDFFE8u);
}

TEST(SeasonsPriceGrid, OneRowPerSeasonByStartDateAndNumberedColumns) {
    TStagioni list;
    ASSERT_TRUE(list.Add(Season(u"{A}"_s, u"Alta"_s, D(2025, 8, 1), D(2025, 8, 31))));
    ASSERT_TRUE(list.Add(Season(u"{B}"_s, u"Bassa"_s, D(2025, 6, 1), D(2025, 6, 30))));
    TListino_GrigliaPrezzi grid;
    ASSERT_TRUE(TListino_GrigliaPrezzi_Factory::PreparaDaStagioni(&list, TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Quantita,
                                                                  0, &grid));
    EXPECT_FALSE(grid.GrigliaPrezziId().isEmpty());
    EXPECT_EQ(grid.Righe_UdM(), TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Stagioni);
    QString model, text;
    int32_t mn = -1, mx = -1;
    ASSERT_TRUE(grid.LeggiRiga(0, model, mn, mx, text));
    EXPECT_EQ(model, u"{B}"_s);
    EXPECT_EQ(text, u"Bassa"_s);
    ASSERT_TRUE(grid.LeggiRiga(1, model, mn, mx, text));
    EXPECT_EQ(model, u"{A}"_s);
    int32_t v = 0, vb = -1;
    for (int c = 0; c < 10; ++c) {
        ASSERT_TRUE(grid.LeggiColonna_RINOMINA(c, v, vb, text));
        EXPECT_EQ(v, c + 1);
        EXPECT_EQ(vb, 0);
    }
    EXPECT_FALSE(grid.LeggiColonna_RINOMINA(10, v, vb, text));
    ASSERT_TRUE(TListino_GrigliaPrezzi_Factory::PreparaDaStagioni(&list, TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni,
                                                                  0, &grid));
    EXPECT_TRUE(grid.LeggiColonna_RINOMINA(7, v, vb, text));
    EXPECT_FALSE(grid.LeggiColonna_RINOMINA(8, v, vb, text));
    EXPECT_THROW(TListino_GrigliaPrezzi_Factory::PreparaDaStagioni(&list, TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale,
                                                                   0, &grid),
                 Exception);
}

}  // namespace TStagione_ViewModel_Test_detail
