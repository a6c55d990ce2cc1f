#include <gtest/gtest.h>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Scheda/WrapList_Risorse_Elementi_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"

using namespace Qt::StringLiterals;

namespace WrapList_Risorse_Elementi_Test_detail {

using prenotazione_test::S;

std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome, const QString& a_spiaggia,
                                      bool a_eliminato = false) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetSpiaggiaId(a_spiaggia);
    p->SetIsDeleted(a_eliminato);
    return p;
}

class WrapListElementi : public ::testing::Test {
protected:
    void SetUp() override {
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
    }
    void TearDown() override { prenotazione_test::SvuotaProgetto(); }
    void Pacchetti(std::vector<std::unique_ptr<TPacchetto>> a_pacchetti) {
        TCalvexa_NuoviElenchi n;
        n.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        for (auto& p : a_pacchetti) ASSERT_TRUE(n.Pacchetti->Add(std::move(p)));
        TCalvexa::Instance().SostituisciElenchi(std::move(n));
    }
    QStringList Riempi(const TWrapList_Risorse_Opzioni& a_o, int32_t* a_pacchetti = nullptr) {
        TCalvexa_Risorsa_WrapList_Item_ViewModel_List el;
        const int32_t n = TWrapList_Risorse_Elementi::Riempi(el, a_o);
        if (a_pacchetti) *a_pacchetti = n;
        QStringList out;
        for (const auto* vm : el.ToArray()) out << (vm->NuovoGruppo() ? u"|"_s : QString()) + vm->DisplayText();
        return out;
    }
};

TEST_F(WrapListElementi, ResourcesOnlyByName) {
    EXPECT_EQ(Riempi({}), (QStringList{u"Lettino"_s, u"Ombrellone"_s, u"Sdraio"_s}));
}

TEST_F(WrapListElementi, PackagesOfTheBeachThenNoPackageThenAddSpotThenResources) {
    std::vector<std::unique_ptr<TPacchetto>> v;
    v.push_back(Pacchetto(u"{P2}"_s, u"Premium"_s, u"{S1}"_s));
    v.push_back(Pacchetto(u"{P1}"_s, u"Base"_s, u"{S1}"_s));
    v.push_back(Pacchetto(u"{PX}"_s, u"Altrove"_s, u"{S9}"_s));
    v.push_back(Pacchetto(u"{PD}"_s, u"Eliminato"_s, u"{S1}"_s, true));
    Pacchetti(std::move(v));
    int32_t n = 0;
    EXPECT_EQ(Riempi({true, u"{S1}"_s, true, true}, &n),
              (QStringList{u"Base"_s, u"Premium"_s, u"Deseleziona pacchetto"_s, u"|Aggiungi posto"_s, u"|Lettino"_s,
                           u"Ombrellone"_s, u"Sdraio"_s}));
    EXPECT_EQ(n, 3);
    TCalvexa_Risorsa_WrapList_Item_ViewModel_List el;
    (void)TWrapList_Risorse_Elementi::Riempi(el, {true, u"{S1}"_s, true, true});
    EXPECT_TRUE(el.Find_byModelId(u"{P1}"_s)->IsPacchetto());
    EXPECT_EQ(el.Find_byModelId(u"{P1}"_s)->ColoreBarraSuperiore(), 0xFF00008Bu);
    EXPECT_EQ(el.Find_byModelId(TWrapList_Risorse_Ids::AggiungiPosto)->ColoreBarraSuperiore(), 0xFF90EE90u);
    EXPECT_EQ(el.Find_byModelId(TWrapList_Risorse_Ids::DeselezionaPacchetto)->ImmagineIID(), 102);
}

TEST_F(WrapListElementi, ABeachWithoutPackagesShowsOnlyTheSetUpTileEvenWhenNoPackageIsAsked) {
    int32_t n = 0;
    EXPECT_EQ(Riempi({true, u"{S9}"_s, true, false}, &n),
              (QStringList{u"-IMPOSTARE PACCHETTI PER QUESTA SPIAGGIA-"_s, u"|Lettino"_s, u"Ombrellone"_s, u"Sdraio"_s}));
    EXPECT_EQ(n, 1);
}

TEST_F(WrapListElementi, AtMostTheFirst201ResourcesByName) {
    TCalvexa_NuoviElenchi n;
    n.Risorse = std::make_unique<TRisorse>();
    for (int i = 250; i >= 1; --i) {
        auto r = std::make_unique<TRisorsa>();
        r->SetRisorsaId(u"{R%1}"_s.arg(i, 3, 10, QLatin1Char('0')));
        r->SetNome(u"Risorsa %1"_s.arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(n.Risorse->Add(std::move(r)));
    }
    TCalvexa::Instance().SostituisciElenchi(std::move(n));
    const QStringList l = Riempi({});
    ASSERT_EQ(l.size(), 201);
    EXPECT_EQ(l.first(), u"Risorsa 001"_s);
    EXPECT_EQ(l.last(), u"Risorsa 201"_s);
}

}  // namespace WrapList_Risorse_Elementi_Test_detail
