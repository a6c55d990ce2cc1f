// A spot's state counts each booking once, by the half days of the first day recorded for it,
// however its days come in: one after the other, interleaved with other bookings, after some of
// them were dropped, or on a copy. The counts must equal a plain count over the items added.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <memory>
#include <random>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "../PrenotazioneTestSupport.h"

using namespace Qt::StringLiterals;

namespace TStatoPO_UnaCella_Conteggi_Test_detail {

using prenotazione_test::D;

// What the state must count: the first day's halves of every booking present.
struct TAtteso {
    QSet<QString> Presenti;
    int Po = 0, Mattina = 0, Pomeriggio = 0, Tutto = 0;
    void Aggiungi(const QString& a_id, bool a_m, bool a_p) {
        if (Presenti.contains(a_id)) return;
        Presenti.insert(a_id);
        ++Po;
        if (a_m && a_p) ++Tutto;
        else if (a_m) ++Mattina;
        else if (a_p) ++Pomeriggio;
    }
    void Controlla(const TStatoPO_UnaCella_PiuGiorni& a_stato) const {
        EXPECT_EQ(a_stato.NumeroDiPO(), Po);
        EXPECT_EQ(a_stato.SoloMattinaCount(), Mattina);
        EXPECT_EQ(a_stato.SoloPomeriggioCount(), Pomeriggio);
        EXPECT_EQ(a_stato.TuttoIlGiornoCount(), Tutto);
        for (const QString& id : Presenti) EXPECT_TRUE(a_stato.POId_Exists(id)) << id.toStdString();
    }
};

class StatoPO_Conteggi : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        for (int n = 0; n < 300; ++n) {
            auto b = std::make_unique<TPrenotazione>();
            b->Id = u"{P%1}"_s.arg(n);
            FPrenotazioni.push_back(std::move(b));
        }
    }
    std::vector<std::unique_ptr<TPrenotazione>> FPrenotazioni;
};

TEST_F(StatoPO_Conteggi, EachBookingCountsOnceWhateverTheOrderOfItsDays) {
    std::mt19937 rng(7);
    TStatoPO_UnaCella_PiuGiorni stato(u"{A1}"_s);
    TAtteso atteso;
    auto aggiungi = [&](TStatoPO_UnaCella_PiuGiorni& a_stato, TAtteso& a_atteso, int a_quante) {
        for (int k = 0; k < a_quante; ++k) {
            const TPrenotazione* po = FPrenotazioni[rng() % FPrenotazioni.size()].get();
            const int giorni = int(rng() % 4) + 1;  // a run of days, sometimes cut by another booking
            const bool m = rng() % 3 != 0, p = rng() % 3 != 1;
            for (int g = 0; g < giorni; ++g) {
                a_stato.Internal_AggiungiItem(po, m, p, D(7, 1) + int(rng() % 60));
                a_atteso.Aggiungi(po->Id, m, p);
            }
        }
    };
    aggiungi(stato, atteso, 400);
    atteso.Controlla(stato);
    EXPECT_GT(atteso.Po, 200);

    // Dropped bookings leave the counts as they are, and count again when they come back.
    for (int n = 0; n < 300; n += 3) {
        stato.RimuoviPOId(FPrenotazioni[size_t(n)]->Id);
        atteso.Presenti.remove(FPrenotazioni[size_t(n)]->Id);
        EXPECT_FALSE(stato.POId_Exists(FPrenotazioni[size_t(n)]->Id));
    }
    aggiungi(stato, atteso, 300);
    atteso.Controlla(stato);

    // A copy goes on counting from where the original was.
    const std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> copia = stato.DeepClone();
    TAtteso attesoCopia = atteso;
    aggiungi(*copia, attesoCopia, 200);
    attesoCopia.Controlla(*copia);
    atteso.Controlla(stato);
}

}  // namespace TStatoPO_UnaCella_Conteggi_Test_detail
