// A long reading's booked spots and bookings lie in blocks of their own only while a thread holds
// the blocks; each object keeps its own bytes; a block goes once its last object is freed, on
// whatever thread, even one that outlived the reading.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <thread>
#include <vector>

#include "Modelli/Prenotazione/BlocchiDellaLettura_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace BlocchiDellaLettura_Test_detail {

using TPosti = std::vector<std::unique_ptr<TPosizioneSullaSpiaggia>>;

// Booked spots enough for several blocks, each told apart by its numbers and texts.
TPosti Fai(int a_quanti, int a_da) {
    TPosti out;
    for (int i = a_da; i < a_da + a_quanti; ++i) {
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = u"{S%1}"_s.arg(i);
        p->Riga = i;
        p->NumeroDiAdulti = -i;
        p->DataDa = i + 0.5;
        p->SetOspiteDescrizione(u"ospite %1"_s.arg(i));
        out.push_back(std::move(p));
    }
    return out;
}

void Controlla(const TPosti& a_posti, int a_da) {
    for (size_t k = 0; k < a_posti.size(); ++k) {
        const int i = a_da + int(k);
        const TPosizioneSullaSpiaggia& p = *a_posti[k];
        ASSERT_EQ(p.CellaId, u"{S%1}"_s.arg(i));
        ASSERT_EQ(p.Riga, i);
        ASSERT_EQ(p.NumeroDiAdulti, -i);
        ASSERT_EQ(p.DataDa, i + 0.5);
        ASSERT_EQ(p.OspiteDescrizione(), u"ospite %1"_s.arg(i));
    }
}

void LiberaAltrove(TPosti& a_posti) {
    std::thread([&a_posti] { a_posti.clear(); }).join();
}

TEST(BlocchiDellaLettura, ObjectsComeFromBlocksOnlyWhileTheirThreadHoldsThem) {
    auto fuori = std::make_unique<TPrenotazione>();
    EXPECT_FALSE(BlocchiDellaLettura::InUnBlocco(fuori.get()));
    std::unique_ptr<TPrenotazione> dentro;
    std::unique_ptr<TPrenotazione> accanto;  // another thread meanwhile holds none
    {
        const TBlocchiDellaLettura_SuQuestoThread blocchi;
        dentro = std::make_unique<TPrenotazione>();
        std::thread([&accanto] { accanto = std::make_unique<TPrenotazione>(); }).join();
    }
    auto dopo = std::make_unique<TPrenotazione>();
    EXPECT_EQ(BlocchiDellaLettura::InUnBlocco(dentro.get()), BlocchiDellaLettura::Attivi());
    EXPECT_FALSE(BlocchiDellaLettura::InUnBlocco(accanto.get()));
    EXPECT_FALSE(BlocchiDellaLettura::InUnBlocco(dopo.get()));
    // Each is a booking of its own.
    EXPECT_NE(dentro->ViewModelId(), accanto->ViewModelId());
    dentro->Codice = u"IN"_s;
    EXPECT_TRUE(fuori->Codice.isEmpty());
}

TEST(BlocchiDellaLettura, ABlockGoesWithItsLastObjectFreedOnAnyThread) {
    const size_t prima = BlocchiDellaLettura::BlocchiTenuti();
    constexpr int kPerParte = 2000;  // several blocks each
    TPosti a, b, ultimo;
    std::thread([&] {
        const TBlocchiDellaLettura_SuQuestoThread blocchi;
        a = Fai(kPerParte, 0);
        b = Fai(kPerParte, kPerParte);
        ultimo = Fai(1, 2 * kPerParte);
    }).join();
    Controlla(a, 0);
    Controlla(b, kPerParte);
    if (!BlocchiDellaLettura::Attivi()) GTEST_SKIP() << "built with the sanitizer: no blocks";
    const size_t tenuti = BlocchiDellaLettura::BlocchiTenuti() - prima;
    EXPECT_GE(tenuti, 4u);
    // Half freed elsewhere: the other half still holds its bytes and its blocks.
    LiberaAltrove(a);
    Controlla(b, kPerParte);
    EXPECT_GE(BlocchiDellaLettura::BlocchiTenuti() - prima, 2u);
    EXPECT_LT(BlocchiDellaLettura::BlocchiTenuti() - prima, tenuti);
    // The rest freed here, after the thread that made them ended: only the last object's block stays.
    b.clear();
    EXPECT_EQ(BlocchiDellaLettura::BlocchiTenuti(), prima + 1);
    Controlla(ultimo, 2 * kPerParte);
    LiberaAltrove(ultimo);
    EXPECT_EQ(BlocchiDellaLettura::BlocchiTenuti(), prima);
}

}  // namespace BlocchiDellaLettura_Test_detail
