/*
 * Checks how the resources and packages used by bookings are gathered into one list of entries,
 * and how the same data becomes a single line of text. Add takes one booking at a time with a spot
 * filter and a period, merges the resources by id and counts the packages by spot.
 * Add_PacketsResources then turns those package counts into resource entries, so it comes after
 * the last Add. FillResourceIds and the static ToQtaRisorsa_SingolaLinea give the results as ids
 * and as text.
 */
#include <gtest/gtest.h>

#include "Modelli/Occupazione/ElencoDiRisorseImpiegate_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ElencoDiRisorseImpiegate_Test_detail {
using namespace prenotazione_test;

// A resource of the booking on one of its spots (0: the whole booking).
void AddRisorsa(TPrenotazione* a_po, const char16_t* a_risorsaId, int32_t a_qta, int32_t a_spotNum = 0,
                const char16_t* a_nome = u"") {
    // A number above 0 must belong to a spot the booking already has, because the spot found is
    // dereferenced at once to copy its CellaId. With 0 the resource keeps no spot of its own. The
    // list takes over ownership of the new resource.
    auto r = std::make_unique<TPrenotazione_Risorsa>();
    r->RisorsaId = S(a_risorsaId);
    r->RisorsaNome = S(a_nome);
    r->QtaTotale = a_qta;
    r->PostoNellaPrenotazione_NumeroProgressivo = a_spotNum;
    if (a_spotNum > 0) r->CellaId = a_po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(a_spotNum)->CellaId;
    a_po->Risorse()->Add_JSONReader(std::move(r));
}

// Package resources find their names through the packages' project hook, which other tests
// replace: this one answers from the test's project and is put back afterwards.
class RisorseImpiegate : public PrenotazioneTest {
protected:
    // The base SetUp runs first, then the current hook is saved before it is replaced. The lambda
    // looks up the project's resources at each call and holds no pointer, so it follows whatever
    // the instance has at that time.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        FOld = TPacchetti_DatiDelProgetto::Get();
        TPacchetti_DatiDelProgetto dati;
        dati.Risorse = [] { return static_cast<const TRisorse*>(TCalvexa::Instance().Risorse()); };
        TPacchetti_DatiDelProgetto::Imposta(dati);
    }
    // Undone in the reverse order: the old hook is back before the base class tears down what the
    // lambda reads from.
    void TearDown() override {
        TPacchetti_DatiDelProgetto::Imposta(FOld);
        PrenotazioneTest::TearDown();
    }

private:
    TPacchetti_DatiDelProgetto FOld;
};

TEST_F(RisorseImpiegate, TheSameResourceOfTwoBookingsIsOneEntryWithTheSum) {
    auto a = Prenotazione(D(7, 10), D(7, 12), {u"{A1}", u"{A2}"});
    // The sum expected for {LET} is 2 + 1 from the two spots of the first booking plus 3 from the
    // second, so 6 in one entry.
    AddRisorsa(a.get(), u"{LET}", 2, 1);
    AddRisorsa(a.get(), u"{LET}", 1, 2);
    auto b = Prenotazione(D(7, 9), D(7, 11), {u"{A3}"});
    AddRisorsa(b.get(), u"{LET}", 3, 1);
    AddRisorsa(b.get(), u"{XXX}", 1, 0, u"Frigo");

    TElencoDiRisorseImpiegate acc;
    acc.Add(a.get(), QString(), D(7, 10), D(7, 10), true, false);
    acc.Add(b.get(), QString(), D(7, 10), D(7, 10), true, false);
    // A null booking is skipped: the list still ends with two entries.
    acc.Add(nullptr, QString(), D(7, 10), D(7, 10), true, false);
    const auto items = acc.ToArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->RisorsaId, u"{LET}"_s);
    // AddRisorsa left this name empty, so "Lettino" has to come from the project's resources.
    EXPECT_EQ(items[0]->RisorsaNome, u"Lettino"_s);
    EXPECT_EQ(items[0]->Qta, 6);
    // Unknown to the project: the booking's name, no image.
    EXPECT_EQ(items[1]->RisorsaNome, u"Frigo"_s);
    EXPECT_TRUE(items[1]->RisorsaImg.isEmpty());
    // Without packages asked, none is counted.
    acc.Add_PacketsResources();
    EXPECT_EQ(acc.Count(), 2);
    EXPECT_TRUE(acc.PacketCounts().isEmpty());
}

TEST_F(RisorseImpiegate, PackagesCountSpotsAndExpandTimesTheCount) {
    // Three spots: two inherit the booking's package, one has it of its own.
    auto a = Prenotazione(D(7, 10), D(7, 12), {u"{A1}", u"{A2}"});
    a->PacchettoId = u"{PK}"_s;
    auto b = Prenotazione(D(7, 10), D(7, 12), {u"{A3}"});
    // The package is set on the spot and not on the booking, so it must be found there as well.
    b->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->PacchettoId = u"{PK}"_s;
    AddRisorsa(b.get(), u"{SDR}", 1, 1);  // its spot's package is already counted from the spot
    auto none = Prenotazione(D(7, 10), D(7, 12), {u"{A1}"});  // no package anywhere

    TElencoDiRisorseImpiegate acc;
    for (const auto* po : {a.get(), b.get(), none.get()}) acc.Add(po, QString(), D(7, 10), D(7, 10), true, true);
    ASSERT_EQ(acc.PacketCounts().size(), 1);
    // Spots are counted, not bookings: 2 that inherit {PK} from the first booking plus 1 with its
    // own make 3. The booking without a package adds nothing.
    EXPECT_EQ(acc.PacketCounts()[0].second, 3);
    acc.Add_PacketsResources();
    const auto items = acc.ToArray();
    ASSERT_EQ(items.size(), 3);
    // {SDR} comes first because Add already entered it; the package's resources are appended after
    // it. One package holds 1 {OMB} and 2 {LET}, so a count of 3 gives 3 and 6.
    EXPECT_EQ(items[0]->RisorsaId, u"{SDR}"_s);
    EXPECT_EQ(items[1]->RisorsaId, u"{OMB}"_s);
    EXPECT_EQ(items[1]->Qta, 3);
    EXPECT_EQ(items[2]->RisorsaId, u"{LET}"_s);
    EXPECT_EQ(items[2]->Qta, 6);

    // The list starts with a foreign id to show that FillResourceIds replaces the content and
    // doesn't append to it.
    QStringList ids{u"old"_s};
    acc.FillResourceIds(ids, true);
    EXPECT_EQ(ids, (QStringList{u"{SDR}"_s, u"{OMB}"_s, u"{LET}"_s}));
}

TEST_F(RisorseImpiegate, FillResourceIdsSkipsEmptyAndRepeatedIds) {
    auto a = Prenotazione(D(7, 10), D(7, 12), {u"{A1}"});
    a->PacchettoId = u"{PK}"_s;
    AddRisorsa(a.get(), u"", 1, 0, u"Senza id");
    AddRisorsa(a.get(), u"{OMB}", 1, 1);
    TElencoDiRisorseImpiegate acc;
    acc.Add(a.get(), QString(), D(7, 10), D(7, 10), true, true);
    QStringList ids;
    // With false the ids come from the booking's own resources, and the one with an empty id is
    // left out. With true the package's ids follow, where {OMB} is already present and so just
    // {LET} is new; no call of Add_PacketsResources is needed for that.
    acc.FillResourceIds(ids, false);
    EXPECT_EQ(ids, QStringList{u"{OMB}"_s});
    acc.FillResourceIds(ids, true);
    EXPECT_EQ(ids, (QStringList{u"{OMB}"_s, u"{LET}"_s}));
}

TEST_F(RisorseImpiegate, ASpotFilterLeavesOutTheOtherSpotsResources) {
    auto a = Prenotazione(D(7, 10), D(7, 12), {u"{A1}", u"{A2}"});
    AddRisorsa(a.get(), u"{LET}", 2, 1);
    AddRisorsa(a.get(), u"{SDR}", 1, 2);
    TElencoDiRisorseImpiegate acc;
    // The filter is the spot's CellaId; the empty string used in the other tests takes in the
    // whole booking.
    acc.Add(a.get(), u"{A2}"_s, D(7, 10), D(7, 10), true, false);
    ASSERT_EQ(acc.Count(), 1);
    EXPECT_EQ(acc.ToArray()[0]->RisorsaId, u"{SDR}"_s);
}

// One row of the table for the one-line text. The name becomes part of the test's name, so it must
// be unique and hold no spaces. soloNome shows a package by its name instead of its contents.
struct LineaCase {
    const char* name;
    bool withPackage;
    bool withResources;
    bool includePackets;
    bool soloNome;
    QString expected;
};

class RisorseImpiegate_Linea : public RisorseImpiegate, public testing::WithParamInterface<LineaCase> {};

TEST_P(RisorseImpiegate_Linea, OneLineText) {
    const LineaCase& c = GetParam();
    auto a = Prenotazione(D(7, 10), D(7, 12), {u"{A1}", u"{A2}"});
    // Both spots inherit the package from the booking, which is where the 2 in front of the
    // brackets comes from.
    if (c.withPackage) a->PacchettoId = u"{PK}"_s;
    if (c.withResources) {
        AddRisorsa(a.get(), u"{SDR}", 3, 1);
        AddRisorsa(a.get(), u"{LET}", 1, 2);
    }
    QStringList ids;
    EXPECT_EQ(TElencoDiRisorseImpiegate::ToQtaRisorsa_SingolaLinea(a.get(), QString(), D(7, 10), D(7, 10), true,
                                                                   c.includePackets, c.soloNome, &ids),
              c.expected);
}

// A quantity of 1 isn't written: 3 {SDR} and 1 {LET} give "3 Sdraio, Lettino.". Expanded brackets
// list the contents of one package without multiplying them, so "2 [Ombrellone, 2 Lettino.]"
// stands for 4 Lettino in total. Packages come before loose resources, joined by " + ".
INSTANTIATE_TEST_SUITE_P(
    Table, RisorseImpiegate_Linea,
    testing::Values(LineaCase{"nothing", false, false, true, false, QString()},
                    LineaCase{"resourcesOnly", false, true, true, false, u"3 Sdraio, Lettino."_s},
                    LineaCase{"packageOnlyByName", true, false, true, true, u"2 [Standard]"_s},
                    LineaCase{"packageOnlyExpanded", true, false, true, false, u"2 [Ombrellone, 2 Lettino.]"_s},
                    LineaCase{"both", true, true, true, true, u"2 [Standard] + 3 Sdraio, Lettino."_s},
                    LineaCase{"packagesNotAsked", true, true, false, true, u"3 Sdraio, Lettino."_s}),
    [](const testing::TestParamInfo<LineaCase>& a_info) { return std::string(a_info.param.name); });

TEST_F(RisorseImpiegate, OneLineTextOfNoBookingIsEmpty) {
    // Without a booking the result is an empty text, and the list for the ids may be null too.
    EXPECT_TRUE(TElencoDiRisorseImpiegate::ToQtaRisorsa_SingolaLinea(nullptr, QString(), D(7, 10), D(7, 10), true,
                                                                     true, true, nullptr)
                    .isEmpty());
}

}  // namespace ElencoDiRisorseImpiegate_Test_detail
