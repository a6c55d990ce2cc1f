// The date change of a booked spot: how far its last day may go. The free days are counted over
// the beach reading's days (to 30 September), but a spot never runs past the season's last day.
#include <gtest/gtest.h>

#include <QLocale>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_ModificaDate_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace PrenotazioneScheda_ModificaDate_Test_detail {

using namespace prenotazione_test;

std::unique_ptr<TStagione> Stagione(const QString& a_nome, TDateTime a_da, TDateTime a_a) {
    auto s = std::make_unique<TStagione>();
    s->SetNome(a_nome);
    s->SetDataDa(a_da);
    s->SetDataA(a_a);
    return s;
}

struct LimitCase {
    const char* name;
    bool seasonsThisYear;  // else only last year's seasons
    int busyDay;           // a September day the spot is busy on after its own days, 0 for none
    int spotEnd;           // the spot's last September day
    int maxDay;            // the September day "massimo" shows
};

class SpotDateLimit : public PrenotazioneTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override {
        QLocale::setDefault(FLocale);
        TCalvexa::InstallaServizi();  // the project's seasons again
        PrenotazioneTest::TearDown();
    }
    QLocale FLocale;
};

TEST_P(SpotDateLimit, TheLastDayStopsAtTheSeasonsRealEnd) {
    const LimitCase c = GetParam();
    // Four seasons from 1 May to 15 September; last year's ran to 30 September.
    auto stagioni = std::make_unique<TStagioni>();
    const int anno = c.seasonsThisYear ? 2024 : 2023;
    ASSERT_TRUE(stagioni->Add(Stagione(u"Settembre"_s, D(9, 1, anno), D(9, 15, anno))));
    ASSERT_TRUE(stagioni->Add(Stagione(u"Bassa"_s, D(5, 1, anno), D(6, 30, anno))));
    ASSERT_TRUE(stagioni->Add(Stagione(u"Alta"_s, D(7, 1, anno), D(8, 31, anno))));
    ASSERT_TRUE(stagioni->Add(Stagione(u"Vecchia"_s, D(9, 16, 2023), D(9, 30, 2023))));
    const std::shared_ptr<const TStagioni> progetto(std::move(stagioni));
    TStagioniApplicazione::SetAccessor([progetto] { return progetto; });

    // The beach reading of Wednesday 10 July: from Monday 8 July to 30 September.
    TAggiungiGG_Day_List giorni(u"{A1}"_s, D(7, 8), D(9, 30));
    for (TDateTime g = D(7, 8); g <= D(9, 30); g += 1) {
        const bool occupato = (g >= D(9, 1) && g <= D(9, c.spotEnd)) || (c.busyDay && g == D(9, c.busyDay));
        occupato ? giorni.AddOccupaid(g, u"{A1}"_s) : giorni.AddFree(g, u"{A1}"_s);
    }
    auto po = Prenotazione(D(9, 1), D(9, c.spotEnd));
    TModificaDate_Pannello p;
    p.ApriPosto(po.get(), po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1), &giorni);
    ASSERT_TRUE(p.PuoiModificareDate());

    EXPECT_EQ(p.Limiti().FDataEsternaMax, D(9, c.maxDay));
    EXPECT_EQ(p.TestoDataA_Info(), u"massimo %1/09/2024"_s.arg(c.maxDay, 2, 10, QChar(u'0')));
    // The stepper stops there, and the calendar refuses the day after.
    int passi = 0;
    while (p.DataA_Piu()) ++passi;
    EXPECT_EQ(passi, c.maxDay - c.spotEnd);
    EXPECT_EQ(p.DataA_Nuova(), D(9, c.maxDay));
    if (c.maxDay < 30)
        EXPECT_EQ(p.ScegliDaCalendario(TCfg_SelectDateFromCalendar_DateKind::csdfcdk_DateEnd, D(9, c.maxDay + 1)),
                  u"La data non può essere successiva a %1/09/2024."_s.arg(c.maxDay, 2, 10, QChar(u'0')));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpotDateLimit,
    ::testing::Values(LimitCase{"freeToTheReadingsEnd", true, 0, 10, 15},
                      LimitCase{"busyBeforeTheSeasonsEnd", true, 13, 10, 12},
                      LimitCase{"busyOnTheSeasonsLastDay", true, 15, 10, 14},
                      LimitCase{"spotEndingOnTheSeasonsLastDay", true, 0, 15, 15},
                      LimitCase{"spotAlreadyPastTheSeason", true, 0, 20, 20},
                      LimitCase{"noSeasonThisYear", false, 0, 10, 30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace PrenotazioneScheda_ModificaDate_Test_detail
