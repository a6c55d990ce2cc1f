// A season's occupancy counted in parts on several threads (each spot in one part) answers what
// the count one booking after the other answers: the same items in the same order, the same
// counts and last booking of every spot, the same bookings noted on each spot (seen when
// bookings are taken out and counted again). And the candidates of every spot, gathered by spot
// ordinal, are those of a plain walk, in the same order, under spot ids that share one text
// (as a reading gives them) or that are copies of the same text.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Topologia/TCellaId_Ordinali_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TOccupazioneCella_Regola_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;

namespace OccupazioneInParti_Test_detail {
using namespace prenotazione_test;

constexpr int kSpots = 70;
constexpr int kBookings = 900;

QString Spot(int a_n) { return u"{S%1}"_s.arg(a_n, 3, 10, QLatin1Char('0')); }

// Stays in and around July (some cross the period's ends, some lie outside), half days, every
// state, one to three spots, some moved away and back, a few no-show days.
std::unique_ptr<TPrenotazione> Generated(std::mt19937& a_rng, int a_i, const std::vector<QString>* a_shared) {
    auto uni = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(a_rng); };
    auto spot = [&](int a_n) { return a_shared ? (*a_shared)[size_t(a_n)] : Spot(a_n); };
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"B%1"_s.arg(a_i, 5, 10, QLatin1Char('0'));
    const bool half = uni(0, 9) == 0;
    const int days = half ? 1 : uni(1, 9);
    const TDateTime da = D(7, 1) + uni(-8, 32), a = da + days - 1;
    if (half)
        b->ImpostaPermanenza(da, uni(0, 1) ? TSingoloGiorno_Porzione_Enum::SoloMattina
                                           : TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    else
        b->ImpostaPermanenza(da, uni(0, 4) != 0, a, uni(0, 4) != 0);
    const int state = uni(0, 19);
    b->ImpostaStato_Force(state == 0   ? TPOTipo_Enum::POTipo_Prenotazione_Annullata
                          : state == 1 ? TPOTipo_Enum::POTipo_Occupazione_Terminata
                          : state < 4  ? TPOTipo_Enum::POTipo_Prenotazione_InAttesa
                          : state < 9  ? TPOTipo_Enum::POTipo_Occupazione
                                       : TPOTipo_Enum::POTipo_Prenotazione);
    b->TotaleAdulti = uni(1, 4);
    b->TotaleMinori = uni(0, 2);
    b->OspiteFlag = uni(0, 5) == 0 ? 1 : 0;
    b->Pagato = uni(0, 1) == 0;
    auto add = [&](int a_spot, TDateTime a_from, TDateTime a_to) {
        auto p = Posto(u"", a_from, a_to);
        p->CellaId = spot(a_spot);
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
    };
    const int spots = uni(1, 3);
    const int first = uni(0, kSpots - spots);
    if (days >= 5 && uni(0, 3) == 0) {
        // Away to another spot and back again.
        const int other = uni(0, kSpots - 1);
        add(first, da, da + 1);
        add(other, da + 2, da + 3);
        add(first, da + 4, a);
    } else {
        for (int p = 0; p < spots; ++p) add(first + p, da, a);
    }
    if (days >= 3 && uni(0, 6) == 0) {
        b->NoShowList_CreaSeNecessario();
        auto ns = std::make_unique<TPrenotazione_NoShow_Item>();
        ns->Id = 1;
        ns->CellaId = spot(first);
        ns->DataDa = da + 1;
        ns->DataA = da + 1;
        b->NowShowList()->Add(std::move(ns));
    }
    return b;
}

std::unique_ptr<TElencoDi_Prenotazione> Generate(bool a_sharedTexts, int a_bookings = kBookings) {
    std::vector<QString> shared;
    for (int s = 0; s < kSpots; ++s) shared.push_back(Spot(s));
    std::mt19937 rng(20240701);
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    for (int i = 0; i < a_bookings; ++i) list->Add(Generated(rng, i, a_sharedTexts ? &shared : nullptr));
    return list;
}

// The threshold of the count in parts, put back at the end.
struct SogliaInParti {
    explicit SogliaInParti(size_t a_value) : Old(TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti()) {
        TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti(a_value);
    }
    ~SogliaInParti() { TStatoOccupazioneCelle_PiuGiorni::SogliaPerLaContaInParti(Old); }
    size_t Old;
};

std::unique_ptr<TStatoOccupazioneCelle_PiuGiorni> Build(const TPeriodoDiOsservazione& a_period,
                                                        const TElencoDi_Prenotazione& a_list, bool a_inParts) {
    const SogliaInParti soglia(a_inParts ? 0 : size_t(-1));
    return std::make_unique<TStatoOccupazioneCelle_PiuGiorni>(&a_period, &a_list, kSpots, QString());
}

void ExpectSame(const TStatoOccupazioneCelle_PiuGiorni& a_got, const TStatoOccupazioneCelle_PiuGiorni& a_want) {
    QString text;
    EXPECT_TRUE(a_got.Compare(&a_want, text)) << text.toStdString();
    ASSERT_EQ(a_got.List().size(), a_want.List().size());
    for (size_t i = 0; i < a_want.List().size(); ++i) {
        const TCellaStatoPO_Item& g = *a_got.List()[i];
        const TCellaStatoPO_Item& w = *a_want.List()[i];
        SCOPED_TRACE(w.CellaId.toStdString());
        EXPECT_EQ(g.CellaId, w.CellaId);  // the order first counted
        EXPECT_EQ(g.Booking, w.Booking);
    }
}

class OccupazioneInParti : public PrenotazioneTest, public testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        GetBookingCacheInRAM().Clear();
        PrenotazioneTest::TearDown();
    }
};

TEST_P(OccupazioneInParti, CountedInPartsAnswersTheCountOneBookingAfterTheOther) {
    const auto list = Generate(GetParam());
    const TPeriodoDiOsservazione_PiuGiorni luglio(D(7, 1), false, D(7, 31), false);
    const TPeriodoDiOsservazione_PiuGiorni dueGiorni(D(7, 14), true, D(7, 15), true);
    for (const TPeriodoDiOsservazione* period :
         {static_cast<const TPeriodoDiOsservazione*>(&luglio), static_cast<const TPeriodoDiOsservazione*>(&dueGiorni)}) {
        const auto parts = Build(*period, *list, true);
        const auto plain = Build(*period, *list, false);
        ASSERT_FALSE(plain->List().empty());
        ExpectSame(*parts, *plain);
        // Who was noted on each spot, and in which order, decides what a spot answers once a
        // booking there is taken out and the rest counted again.
        for (const int index : {7, 450, kBookings - 1, 3}) {
            const TPrenotazione* po = list->List()[size_t(index)].get();
            parts->TogliPrenotazione(po->Id);
            plain->TogliPrenotazione(po->Id);
            ExpectSame(*parts, *plain);
            parts->ContaPrenotazione(po);
            plain->ContaPrenotazione(po);
            ExpectSame(*parts, *plain);
        }
    }
}

TEST_P(OccupazioneInParti, CandidatesBySpotAreThoseOfAPlainWalkInItsOrder) {
    const QSet<QString> some{Spot(0), Spot(5), Spot(33), Spot(69), u"{NOT-A-SPOT}"_s};
    // A short list (straight into the hash) and a long one (by spot ordinal first).
    for (const int bookings : {kBookings, 12 * kBookings})
    for (const QSet<QString>* only : {static_cast<const QSet<QString>*>(nullptr), &some}) {
        SCOPED_TRACE(only ? "some spots" : "every spot");
        SCOPED_TRACE(bookings);
        const auto list = Generate(GetParam(), bookings);
        // The walk one position after the other into a hash of the same size.
        QHash<QString, std::vector<TPrenotazione*>> want;
        want.reserve(only ? only->size() : qsizetype(list->List().size()));
        for (const auto& po : list->List())
            for (const auto& p : po->PosizioniSullaSpiaggia()->List()) {
                if (only && !only->contains(p->CellaId)) continue;
                auto& v = want[p->CellaId];
                if (v.empty() || v.back() != po.get()) v.push_back(po.get());
            }
        const auto got = TStatoPO_UnaCella_PiuGiorni::CandidatiPerCella(list.get(), only);
        ASSERT_EQ(got.size(), want.size());
        auto g = got.cbegin();
        for (auto w = want.cbegin(); w != want.cend(); ++w, ++g) {
            EXPECT_EQ(g.key(), w.key());  // the same walk over the hash
            EXPECT_EQ(g.value(), w.value());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SpotTexts, OccupazioneInParti, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& a_info) {
                             return a_info.param ? std::string("Shared") : std::string("Copies");
                         });

// The season's counts by spot are those of a plain count by id, in parts or not: every spot that
// an occupying booking holds on a day of July is there once, with the arrivals and departures of
// the bookings that hold it (two spots never merge into one, none is split).
TEST_P(OccupazioneInParti, TheCountsBySpotAreThoseOfAPlainCountById) {
    const auto list = Generate(GetParam(), 3 * kBookings);
    const TPeriodoDiOsservazione_PiuGiorni luglio(D(7, 1), true, D(7, 31), true);
    const auto giorno = [](TDateTime a_d) { return int64_t(std::trunc(a_d)); };
    const int64_t s = giorno(D(7, 1)), e = giorno(D(7, 31));
    QHash<QString, std::pair<int, int>> plain;  // spot id: arrivals, departures
    for (const auto& po : list->List()) {
        if (!TOccupazioneCella_Regola::StatoCheOccupa(po.get())) continue;
        QSet<QString> held;
        for (int64_t d = std::max(s, giorno(po->DataOraDa())); d <= std::min(e, giorno(po->DataOraA())); ++d) {
            bool m = false, p = false;
            if (!TOccupazioneCella_Regola::MezzeGiornateDellaPrenotazione(po.get(), TDateTime(d), m, p)) continue;
            for (const auto& pss : po->PosizioniSullaSpiaggia()->List())
                if (TOccupazioneCella_Regola::PosizioneOccupaIlGiorno(po.get(), pss.get(), TDateTime(d), true))
                    held.insert(pss->CellaId);
        }
        for (const QString& c : held) {
            auto& v = plain[c];
            if (giorno(po->DataOraDa()) >= s && giorno(po->DataOraDa()) <= e) ++v.first;
            if (giorno(po->DataOraA()) >= s && giorno(po->DataOraA()) <= e) ++v.second;
        }
    }
    ASSERT_FALSE(plain.isEmpty());
    for (const bool inParts : {true, false}) {
        SCOPED_TRACE(inParts ? "in parts" : "one after the other");
        const auto built = Build(luglio, *list, inParts);
        QSet<QString> seen;
        for (const auto& item : built->List()) {
            SCOPED_TRACE(item->CellaId.toStdString());
            EXPECT_FALSE(seen.contains(item->CellaId));
            seen.insert(item->CellaId);
            ASSERT_TRUE(plain.contains(item->CellaId));
            EXPECT_EQ(item->NumeroDiArrivi, plain.value(item->CellaId).first);
            EXPECT_EQ(item->NumeroDiPartenze, plain.value(item->CellaId).second);
        }
        EXPECT_EQ(seen.size(), plain.size());
    }
}

// Ordinals in the order first met, one per id whatever text holds it; the empty id is one too.
TEST(CellaIdOrdinali, OneOrdinalPerIdInTheOrderFirstMet) {
    TCellaId_Ordinali ordinali(1);  // grown as needed
    std::vector<QString> texts;
    for (int i = 0; i < 300; ++i) texts.push_back(Spot(i));
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 300; ++i) {
            EXPECT_EQ(ordinali.Ordinale(texts[size_t(i)]), i);
            EXPECT_EQ(ordinali.Ordinale(Spot(i)), i);  // another text, the same id
        }
    EXPECT_EQ(ordinali.Ordinale(QString()), 300);
    EXPECT_EQ(ordinali.Ordinale(u""_s), 300);
    EXPECT_EQ(ordinali.Ordinale(u"{s000}"_s), 301);  // letter case counts
    ASSERT_EQ(ordinali.Count(), 302);
    EXPECT_EQ(ordinali.Id(7), Spot(7));
    // A part of a longer text is another id.
    const QString longer = u"{S001}X"_s;
    EXPECT_EQ(ordinali.Ordinale(QString::fromRawData(longer.constData(), 6)), 1);
    EXPECT_EQ(ordinali.Ordinale(longer), 302);
}

// An ordinal depends on the id's content only, wherever its characters live: texts freed as soon
// as they are looked up (their storage free for the next), a text changed after it was met,
// characters rewritten under one raw pointer, and copies of one id in storages of their own.
TEST(CellaIdOrdinali, AnOrdinalFollowsTheContentNotTheStorage) {
    for (const int ids : {300, 30000}) {
        SCOPED_TRACE(ids);
        TCellaId_Ordinali ordinali(16);
        // Each temporary is gone before the next is made.
        for (int i = 0; i < ids; ++i) ASSERT_EQ(ordinali.Ordinale(u"{T%1}"_s.arg(i)), i);
        for (int i = ids - 1; i >= 0; --i) ASSERT_EQ(ordinali.Ordinale(u"{T%1}"_s.arg(i)), i);
        ASSERT_EQ(ordinali.Count(), ids);
        for (int i = 0; i < ids; i += 97) EXPECT_EQ(ordinali.Id(i), u"{T%1}"_s.arg(i));
        // Many copies of one id, each in a storage of its own, and kept alive together.
        std::vector<QString> copies;
        for (int k = 0; k < 50; ++k) copies.push_back(QString(ordinali.Id(7).constData(), ordinali.Id(7).size()));
        for (const QString& c : copies) EXPECT_EQ(ordinali.Ordinale(c), 7);
        EXPECT_EQ(ordinali.Count(), ids);
    }
    // A text changed in place after it was met is another id.
    TCellaId_Ordinali ordinali;
    QString text = Spot(1);
    text.detach();
    EXPECT_EQ(ordinali.Ordinale(text), 0);
    text[1] = u'X';
    EXPECT_EQ(ordinali.Ordinale(text), 1);
    EXPECT_EQ(ordinali.Ordinale(Spot(1)), 0);
    EXPECT_EQ(ordinali.Id(1), u"{X001}"_s);
    // Characters rewritten under the same raw pointer.
    char16_t buffer[] = u"{S002}";
    EXPECT_EQ(ordinali.Ordinale(QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 6)), 2);
    buffer[4] = u'3';
    EXPECT_EQ(ordinali.Ordinale(QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 6)), 3);
    EXPECT_EQ(ordinali.Ordinale(Spot(2)), 2);
    EXPECT_EQ(ordinali.Ordinale(Spot(3)), 3);
}

// An id falls in the same part whatever text holds it, and every part gets ids.
TEST(CellaIdOrdinali, AnIdFallsInOnePartFromItsContent) {
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 200; ++i) {
        const QString id = Spot(i);
        const uint32_t part = TCellaId_Ordinali::ParteDi(id, 3);
        ASSERT_LT(part, 3u);
        EXPECT_EQ(TCellaId_Ordinali::ParteDi(Spot(i), 3), part);
        EXPECT_EQ(TCellaId_Ordinali::ParteDi(id, 1), 0u);
        ++counts[part];
    }
    for (int c : counts) EXPECT_GT(c, 0);
}

}  // namespace OccupazioneInParti_Test_detail
