/*
 * Checks when a reading or an observation period covers the whole span of the seasons, from the
 * start of the earliest to the end of the latest, and who owns a reading carried by a message. The
 * coverage tests feed the same dates to the check on readings and to the one on periods, so both
 * must agree. The message test follows one reading through sending, taking and dropping, with a
 * static count of destroyed readings as its witness.
 */
#include <gtest/gtest.h>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Spiaggia/LetturaDb_Stagioni_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "../StagioniTestSupport.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace LetturaDb_Stagioni_Test_detail {

using stagioni_test::D24;
using stagioni_test::Stagione;

namespace {

// The seasons meet without a gap, 30 June then 1 July, so the span under test is 1 May to 30
// September. EXPECT is used because the ASSERT macros cannot stand in a function that returns a
// value.
std::unique_ptr<TStagioni> DueStagioni() {
    auto s = std::make_unique<TStagioni>();
    EXPECT_TRUE(s->Add(Stagione(u"{B}"_s, u"Bassa"_s, D24(5, 1), D24(6, 30))));
    EXPECT_TRUE(s->Add(Stagione(u"{A}"_s, u"Alta"_s, D24(7, 1), D24(9, 30))));
    return s;
}

// A reading that only knows its read period.
class TLetturaDiProva : public TBeachView_ReadResult {
public:
    TLetturaDiProva(TDateTime a_da, TDateTime a_a) : FDa(a_da), FA(a_a) {}
    ~TLetturaDiProva() override { ++Distrutte; }
    bool GetPeriodoLetturaDb(TDateTime& a_da, TDateTime& a_a) const override {
        a_da = FDa;
        a_a = FA;
        // A zero start date stands for a reading without a period; the two outputs are written
        // even then.
        return FDa != 0;
    }
    // Shared by all instances, including those of other tests, so a test that counts must reset it
    // first.
    static inline int Distrutte = 0;

private:
    TDateTime FDa, FA;
};

TEST(LetturaDbStagioniTest, AReadingCoversEverySeasonOnlyFromTheirFirstToTheirLastDay) {
    const auto stagioni = DueStagioni();
    struct Caso {
        const char* Nome;
        TDateTime Da, A;
        bool Copre;
    };
    const Caso casi[] = {{"exactly the seasons", D24(5, 1), D24(9, 30), true},
                         {"wider", D24(4, 1), D24(10, 31), true},
                         {"one day later", D24(5, 2), D24(9, 30), false},
                         {"one day shorter", D24(5, 1), D24(9, 29), false},
                         {"no period", 0, 0, false}};
    for (const Caso& c : casi) {
        const TLetturaDiProva lettura(c.Da, c.A);
        EXPECT_EQ(LetturaDb_CopreTutteLeStagioni(&lettura, stagioni.get()), c.Copre) << c.Nome;
        if (c.Da == 0) continue;
        const TPeriodoDiOsservazione_PiuGiorni periodo(c.Da, true, c.A, true);
        EXPECT_EQ(Periodo_CopreTutteLeStagioni(&periodo, stagioni.get()), c.Copre) << c.Nome;
    }
    EXPECT_FALSE(LetturaDb_CopreTutteLeStagioni(nullptr, stagioni.get()));
    const auto tutte = CreaPeriodoDiOsservazione_TutteLeStagioni(stagioni.get());
    ASSERT_TRUE(tutte);
    EXPECT_EQ(tutte->DataDa(), D24(5, 1));
    EXPECT_EQ(tutte->DataA(), D24(9, 30));
    EXPECT_TRUE(tutte->DataDa_IncludeMattina());
    EXPECT_TRUE(tutte->DataA_IncludePomeriggio());
    EXPECT_TRUE(Periodo_CopreTutteLeStagioni(tutte.get(), stagioni.get()));
}

TEST(LetturaDbStagioniTest, WithoutSeasonsNothingCoversThemAndThereIsNoSeasonPeriod) {
    // The calls below that pass no seasons must find none set for the application either.
    TStagioniApplicazione::SetAccessor(nullptr);
    const TPeriodoDiOsservazione_PiuGiorni periodo(D24(1, 1), true, D24(12, 31), true);
    EXPECT_FALSE(Periodo_CopreTutteLeStagioni(&periodo));
    EXPECT_FALSE(CreaPeriodoDiOsservazione_TutteLeStagioni());
    const TStagioni vuote;
    EXPECT_FALSE(Periodo_CopreTutteLeStagioni(&periodo, &vuote));
}

TEST(LetturaStatoSpiaggiaSostituisciMessageTest, TheReadingGoesWithTheMessageUnlessSomeoneTookIt) {
    TLetturaDiProva::Distrutte = 0;
    std::shared_ptr<TBeachView_ReadResult> presa;
    {
        TLetturaStatoSpiaggia_Sostituisci_Message m(std::make_shared<TLetturaDiProva>(D24(5, 1), D24(9, 30)));
        EXPECT_TRUE(m.DeallocaRisultato());
        EXPECT_EQ(m.Token().size(), 38);
        // Taking moves the reading out: the flag drops to false, a second take gives null, and the
        // message's end leaves the reading alive in presa.
        presa = m.TakeData();
        EXPECT_FALSE(m.DeallocaRisultato());
        EXPECT_FALSE(m.TakeData());
    }
    EXPECT_TRUE(presa);
    EXPECT_EQ(TLetturaDiProva::Distrutte, 0);
    presa.reset();
    EXPECT_EQ(TLetturaDiProva::Distrutte, 1);
    {
        // Nobody takes this reading, so it dies with the message and the count goes from 1 to 2.
        TLetturaStatoSpiaggia_Sostituisci_Message m(u"{T}"_s, std::make_shared<TLetturaDiProva>(D24(5, 1), D24(9, 30)), true);
        EXPECT_EQ(m.Token(), u"{T}"_s);
    }
    EXPECT_EQ(TLetturaDiProva::Distrutte, 2);
    const TLetturaStatoSpiaggia_Sostituisci_Message senza(u"{T}"_s, nullptr, true);
    EXPECT_FALSE(senza.TakeData());
}

}  // namespace
}  // namespace LetturaDb_Stagioni_Test_detail
