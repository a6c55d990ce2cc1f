// A spot's state counts each booking once, by the half days of the first day recorded for it,
// however its days come in: one after the other, interleaved with other bookings, after some of
// them were dropped, or on a copy. The counts must equal a plain count over the items added.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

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

// A merge's bookings replaced in a spot's state where it stands (their days out, their copies'
// days in after the rest) give the state made from the spot's candidates as they are now.
TEST_F(StatoPO_Conteggi, ReplacedCandidatesGiveTheStateOfTheCandidatesNow) {
    std::mt19937 rng(11);
    const auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    // Stays of one to six days in July on {A1}, a few on {B1} as well; every seventh one only
    // waiting for confirmation (it holds no day).
    std::vector<std::unique_ptr<TPrenotazione>> tutte;
    const auto nuova = [&](int a_n) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"{C%1}"_s.arg(a_n);
        const TDateTime da = D(7, 1) + uni(0, 25), a = da + uni(0, 5);
        b->ImpostaPermanenza(da, uni(0, 2) != 0, a, uni(0, 2) != 0);
        b->ImpostaStato_Force(a_n % 7 == 6 ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                                           : TPOTipo_Enum::POTipo_Prenotazione);
        b->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(a_n % 5 == 4 ? u"{B1}" : u"{A1}", da, a));
        if (a_n % 4 == 0) b->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(u"{B1}", da, a));
        return b;
    };
    std::vector<TPrenotazione*> ordine;
    for (int n = 0; n < 40; ++n) {
        tutte.push_back(nuova(n));
        ordine.push_back(tutte.back().get());
    }
    const TPeriodoDiOsservazione_PiuGiorni luglio(D(7, 1), true, D(7, 31), true);
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> stato =
        TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(&luglio, u"{A1}"_s, ordine, nullptr, QString(), QString());
    ASSERT_TRUE(stato);
    const auto spostata = [&](const TPrenotazione* a_b, int a_giorni, const char16_t* a_cella) {
        auto c = a_b->DeepClone();
        c->ImpostaPermanenza(a_b->DataOraDa() + a_giorni, true, a_b->DataOraA() + a_giorni, uni(0, 1) == 0);
        for (const auto& p : c->PosizioniSullaSpiaggia()->List()) {
            p->DataDa = p->DataDa + a_giorni;
            p->DataA = p->DataA + a_giorni;
        }
        c->PosizioniSullaSpiaggia()->List()[0]->CellaId = QString::fromUtf16(a_cella);
        return c;
    };
    struct TCaso {
        const char* What;
        std::vector<int> Vecchie;  // places in the order now
        int Giorni;
        const char16_t* Cella;
    };
    const TCaso cases[] = {
        {"one booking a day later", {3}, 1, u"{A1}"},
        {"the first and the last", {0, 39}, 2, u"{A1}"},
        {"moved to another spot", {5}, 0, u"{B1}"},
        {"from another spot to this one", {4}, 1, u"{A1}"},
        {"several, one waiting", {6, 10, 13, 20, 21}, -1, u"{A1}"},
        {"a copy replaced again", {39}, 1, u"{A1}"},
    };
    for (const TCaso& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<const TPrenotazione*> vecchie, nuove;
        for (int i : c.Vecchie) vecchie.push_back(ordine[size_t(i)]);
        for (const TPrenotazione* v : vecchie) {
            tutte.push_back(spostata(v, c.Giorni, c.Cella));
            nuove.push_back(tutte.back().get());
        }
        for (const TPrenotazione* v : vecchie) ordine.erase(std::find(ordine.begin(), ordine.end(), v));
        for (size_t k = tutte.size() - nuove.size(); k < tutte.size(); ++k) ordine.push_back(tutte[k].get());
        ASSERT_TRUE(stato->SostituisciCandidati(vecchie, nuove));
        const auto atteso = TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(&luglio, u"{A1}"_s, ordine, nullptr,
                                                                               QString(), QString());
        ASSERT_EQ(stato->Items().size(), atteso->Items().size());
        for (size_t i = 0; i < atteso->Items().size(); ++i) {
            const auto a = stato->Items()[i];
            const auto b = atteso->Items()[i];
            EXPECT_TRUE(a->FData == b->FData && a->FMattina == b->FMattina && a->FPomeriggio == b->FPomeriggio &&
                        a->FPOId == b->FPOId)
                << i;
        }
        EXPECT_EQ(stato->NumeroDiPO(), atteso->NumeroDiPO());
        EXPECT_EQ(stato->SoloMattinaCount(), atteso->SoloMattinaCount());
        EXPECT_EQ(stato->SoloPomeriggioCount(), atteso->SoloPomeriggioCount());
        EXPECT_EQ(stato->TuttoIlGiornoCount(), atteso->TuttoIlGiornoCount());
        int32_t liberi = 0, occupati = 0, liberiAtteso = 0, occupatiAtteso = 0;
        stato->GetNumeroDiGGLiberi(liberi, occupati);
        atteso->GetNumeroDiGGLiberi(liberiAtteso, occupatiAtteso);
        EXPECT_EQ(liberi, liberiAtteso);
        EXPECT_EQ(occupati, occupatiAtteso);
        for (TDateTime d = D(7, 1); d <= D(7, 31); d = d + 1) {
            QString chi, chiAtteso;
            EXPECT_EQ(stato->IsGiornoOccupato_DaChi(d, chi), atteso->IsGiornoOccupato_DaChi(d, chiAtteso));
            EXPECT_EQ(chi, chiAtteso);
            EXPECT_EQ(stato->IsGiornoOccupato(d), atteso->IsGiornoOccupato(d));
            EXPECT_EQ(stato->GetNumeroDiGGLiberi_Consecutivi(d, D(7, 31)),
                      atteso->GetNumeroDiGGLiberi_Consecutivi(d, D(7, 31)));
        }
        EXPECT_EQ(stato->GetPuoiPrenotareMattina(), atteso->GetPuoiPrenotareMattina());
        EXPECT_EQ(stato->GetPuoiPrenotarePomeriggio(), atteso->GetPuoiPrenotarePomeriggio());
    }
    // Over no period nothing changes.
    TStatoPO_UnaCella_PiuGiorni senza(u"{A1}"_s);
    EXPECT_FALSE(senza.SostituisciCandidati({ordine[0]}, {}));
}

// Two bookings on one spot whose ids hash alike: when a merge replaces one of them, the other is
// still known to be there, and a day of it recorded later does not count it a second time.
TEST_F(StatoPO_Conteggi, ABookingReplacedLeavesTheOneThatHashesAlikeCountedOnce) {
    // Two ids of one hash, as the state keeps them (the lower half of Qt's).
    QString x, y;
    std::unordered_map<uint32_t, int> visti;
    for (int n = 0; n < 2000000 && x.isEmpty(); ++n) {
        const QString id = u"{H%1}"_s.arg(n);
        const auto [it, nuovo] = visti.emplace(uint32_t(qHash(id)), n);
        if (!nuovo) {
            x = u"{H%1}"_s.arg(it->second);
            y = id;
        }
    }
    ASSERT_FALSE(x.isEmpty());
    const auto prenotazione = [](const QString& a_id, TDateTime a_da, TDateTime a_a, const char16_t* a_cella) {
        auto b = std::make_unique<TPrenotazione>();
        b->Id = a_id;
        b->ImpostaPermanenza(a_da, true, a_a, true);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        b->PosizioniSullaSpiaggia()->Add(prenotazione_test::Posto(a_cella, a_da, a_a));
        return b;
    };
    const auto bx = prenotazione(x, D(7, 1), D(7, 3), u"{A1}");
    const auto by = prenotazione(y, D(7, 5), D(7, 7), u"{A1}");
    const auto bz = prenotazione(u"{Z}"_s, D(7, 10), D(7, 12), u"{A1}");
    const TPeriodoDiOsservazione_PiuGiorni luglio(D(7, 1), true, D(7, 31), true);
    const auto stato = TStatoPO_UnaCella_PiuGiorni::CreaStato_DaCandidati(&luglio, u"{A1}"_s, {bx.get(), by.get(), bz.get()},
                                                                          nullptr, QString(), QString());
    ASSERT_TRUE(stato);
    ASSERT_EQ(stato->NumeroDiPO(), 3);
    // Moved on the same days and to another spot: it leaves this one.
    const auto altrove = prenotazione(x, D(7, 1), D(7, 3), u"{B1}");
    ASSERT_TRUE(stato->SostituisciCandidati({bx.get()}, {altrove.get()}));
    EXPECT_EQ(stato->NumeroDiPO(), 2);
    EXPECT_FALSE(stato->POId_Exists(x));
    stato->Internal_AggiungiItem(by.get(), true, true, D(7, 8));
    EXPECT_EQ(stato->NumeroDiPO(), 2);
    EXPECT_EQ(stato->TuttoIlGiornoCount(), 2);
    // And when it comes back, it counts again.
    const auto diNuovo = prenotazione(x, D(7, 20), D(7, 22), u"{A1}");
    ASSERT_TRUE(stato->SostituisciCandidati({altrove.get()}, {diNuovo.get()}));
    EXPECT_EQ(stato->NumeroDiPO(), 3);
    EXPECT_TRUE(stato->POId_Exists(x));
}

}  // namespace TStatoPO_UnaCella_Conteggi_Test_detail
