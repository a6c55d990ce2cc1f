/*
 * Checks spots, the sectors that own them and the list of sectors of a beach, from single labels
 * up to searches across sectors. Many results depend on the beach's editor version: with version 2
 * a spot's place comes from its own place in the row, otherwise from its column and the sector's
 * offset. Layout positions are measured on the canvas, so generating, moving and hit-testing share
 * one system of coordinates. Hidden spots are found by id and counted in the total, but are left
 * out of sizes, number ranges and normal hits. Lists own what is added, and the finders lend out
 * pointers into them.
 */
#include <gtest/gtest.h>

#include <QPointF>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "../TopologiaTestSupport.h"

using namespace Qt::StringLiterals;

namespace TSettore_Test_detail {
using topologia_test::Cella;
using topologia_test::Settore;
using SortBy = TElencoDi_CellaNelSettore_SortBy_Enum;

TEST(TCellaNelSettore, ViewModelIdsGrowAndAreNeverCopied) {
    auto a = std::make_unique<TCellaNelSettore>();
    auto b = std::make_unique<TCellaNelSettore>();
    EXPECT_GT(a->ViewModelId(), 0);
    // The ids come from one running counter, so these checks need the spots to be made directly
    // after each other: a, b and the clone get three numbers in a row.
    EXPECT_EQ(b->ViewModelId(), a->ViewModelId() + 1);
    a->CellaId = u"{C1}"_s;
    a->Codice = u"A1"_s;
    a->AggiungiAnche_Add(u"{X}"_s);
    const auto clone = a->DeepClone();
    // The clone draws a number of its own although everything else below is copied, so the
    // original and the copy can be told apart by it.
    EXPECT_EQ(clone->ViewModelId(), b->ViewModelId() + 1);
    EXPECT_EQ(clone->CellaId, u"{C1}"_s);
    EXPECT_EQ(clone->Codice, u"A1"_s);
    ASSERT_EQ(clone->AggiungiAnche_Count(), 1);
    EXPECT_NE(clone->AggiungiAnche(), a->AggiungiAnche());  // a copy, not the same list
    // A null source is accepted and leaves the spot without an id.
    b->DeepCopyFrom(nullptr);
    EXPECT_EQ(b->CellaId, QString());
}

TEST(TCellaNelSettore, AggiungiAncheIgnoresCaseAndEmptyAssign) {
    TCellaNelSettore c;
    EXPECT_EQ(c.AggiungiAnche_Count(), 0);
    EXPECT_EQ(c.AggiungiAnche(), nullptr);
    // An empty id is ignored, so the list stays unmade and its pointer null until a real id comes.
    c.AggiungiAnche_Add(QString());
    EXPECT_EQ(c.AggiungiAnche_Count(), 0);
    c.AggiungiAnche_Add(u"{ab}"_s);
    // Already there when case is ignored, so it is not added again.
    c.AggiungiAnche_Add(u"{AB}"_s);
    EXPECT_EQ(c.AggiungiAnche_Count(), 1);
    const QStringList empty;
    // An empty or null list changes nothing, so Assign cannot be used to clear. A list with
    // content replaces the old one completely: {ab} is gone at the end.
    c.AggiungiAnche_Assign(&empty);
    c.AggiungiAnche_Assign(nullptr);
    EXPECT_EQ(c.AggiungiAnche_Count(), 1);
    const QStringList two = {u"x"_s, u"y"_s};
    c.AggiungiAnche_Assign(&two);
    EXPECT_EQ(*c.AggiungiAnche(), two);
}

// Filled in from the weakest source to the strongest, so each new value has to win over the ones
// before. 0 counts as no number, which is why the first label is empty.
TEST(TCellaNelSettore, LabelIsCodeThenNumberThenNumberInSector) {
    TCellaNelSettore c;
    EXPECT_EQ(c.Get_Code_or_Number_or_SectorNumber_asString(), QString());
    c.NumeroNelSettore = 7;
    EXPECT_EQ(c.Get_Code_or_Number_or_SectorNumber_asString(), u"7"_s);
    c.Numero = 27;
    EXPECT_EQ(c.Get_Code_or_Number_or_SectorNumber_asString(), u"27"_s);
    c.Codice = u"B3"_s;
    EXPECT_EQ(c.Get_Code_or_Number_or_SectorNumber_asString(), u"B3"_s);
}

// The rule for missing rows is static and shared by all spots. It is removed before and after each
// test, since one left installed would go on answering for spots of later tests.
class TRigaEColonnaTest : public ::testing::Test {
protected:
    void SetUp() override { TCellaNelSettore::ImpostaRisolutoreFilaPerListino(nullptr); }
    void TearDown() override { TCellaNelSettore::ImpostaRisolutoreFilaPerListino(nullptr); }
};

TEST_F(TRigaEColonnaTest, RowAndPlaceTextsOfAFirstEditorBeach) {
    TSpiaggia spiaggia;  // VersioneEditor 0: first editor
    TSettore settore;
    TCellaNelSettore c;
    c.FilaPerListino = 3;
    c.Colonna = 4;
    // The last argument picks the separator, a comma or two spaces.
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, true), u"Fila 3, Posto 4"_s);
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, false), u"Fila 3  Posto 4"_s);
    // The offset is the number of the sector's first column, so column 4 becomes 10 + 4 - 1 = 13.
    // An offset of 0 means no shift, not a shift by -1.
    settore.ColonnaLogica_Offset = 10;
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, true), u"Fila 3, Posto 13"_s);
    settore.ColonnaLogica_Offset = 0;
    // Row 0 means that the spot has none. With no rule installed the text leaves the row out
    // rather than showing 0.
    c.FilaPerListino = 0;
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, true), u"Posto 4"_s);
    // With no sector the place is still the column.
    EXPECT_EQ(c.Riga_e_Colonna_ToString(nullptr, nullptr, true), u"Posto 4"_s);
    c.Colonna = 0;
    // Column 0 means no place, in the same way.
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, true), QString());
    c.FilaPerListino = 2;
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, true), u"Fila 2"_s);
}

TEST_F(TRigaEColonnaTest, SecondEditorBeachUsesThePlaceInTheRow) {
    TSpiaggia spiaggia;
    spiaggia.VersioneEditor = 2;
    TSettore settore;
    // Set so that a wrong use of it would show: for a second editor beach the offset and the
    // column, 10 + 4 - 1 = 13, play no part.
    settore.ColonnaLogica_Offset = 10;
    TCellaNelSettore c;
    c.FilaPerListino = 1;
    c.Colonna = 4;
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, true), u"Fila 1"_s);  // no place in the row
    // Before this the place is 0 and the text stops after the row; it does not fall back to the
    // column.
    c.PostoNellaFila = 6;
    EXPECT_EQ(c.Riga_e_Colonna_ToString(&spiaggia, &settore, true), u"Fila 1, Posto 6"_s);
    int32_t col = 0;
    EXPECT_TRUE(c.ColonnaLogica_Risolvi(&spiaggia, &settore, col));
    EXPECT_EQ(col, 6);
}

TEST_F(TRigaEColonnaTest, LogicalColumnRules) {
    TCellaNelSettore c;
    c.Colonna = 4;
    int32_t col = -1;
    // Without a sector the answer is false, yet the out value still gets the plain column. The
    // text above uses that number even though it was not resolved.
    EXPECT_FALSE(c.ColonnaLogica_Risolvi(nullptr, nullptr, col));
    EXPECT_EQ(col, 4);
    TSettore settore;
    EXPECT_TRUE(c.ColonnaLogica_Risolvi(nullptr, &settore, col));
    EXPECT_EQ(col, 4);
    settore.ColonnaLogica_Offset = 3;
    EXPECT_TRUE(c.ColonnaLogica_Risolvi(nullptr, &settore, col));
    // 3 + 4 - 1 = 6.
    EXPECT_EQ(col, 6);
    c.Colonna = 0;
    // Without a column there is nothing to shift, so the offset alone does not make a place.
    EXPECT_FALSE(c.ColonnaLogica_Risolvi(nullptr, &settore, col));
}

TEST_F(TRigaEColonnaTest, ASpotWithoutItsOwnRowAsksTheInstalledRule) {
    TCellaNelSettore c;
    c.CellaId = u"{T}"_s;
    c.Colonna = 2;
    // The rule is asked by spot id and answers 0 for a spot it has no row for.
    TCellaNelSettore::ImpostaRisolutoreFilaPerListino([](const QString& a_id) { return a_id == u"{T}"_s ? 5 : 0; });
    int32_t fila = 0;
    EXPECT_TRUE(c.FilaPerListino_Risolvi(fila));
    EXPECT_EQ(fila, 5);
    EXPECT_EQ(c.Riga_e_Colonna_ToString(nullptr, nullptr, true), u"Fila 5, Posto 2"_s);
    // The rule is still installed and would answer 5, so this shows that a row of the spot's own
    // comes first.
    c.FilaPerListino = 8;  // its own row wins
    EXPECT_TRUE(c.FilaPerListino_Risolvi(fila));
    EXPECT_EQ(fila, 8);
}

// The beach decides what stands behind the sector code: the spot's number for the first editor or
// for no beach at all, the spot's code for the second. Without a sector the first part is dropped
// together with its space.
TEST(TCellaNelSettore, SectorCodeAndNumberByEditor) {
    TSpiaggia v1;
    TSpiaggia v2;
    v2.VersioneEditor = 2;
    TSettore settore;
    settore.SettoreCodice = u"R"_s;
    TCellaNelSettore c;
    c.NumeroNelSettore = 7;
    c.Codice = u"A7"_s;
    EXPECT_EQ(c.GetDisplayText_CodiceSettore_e_NumeroNelSettore(&v1, &settore), u"R 7"_s);  // code ignored
    EXPECT_EQ(c.GetDisplayText_CodiceSettore_e_NumeroNelSettore(nullptr, &settore), u"R 7"_s);
    EXPECT_EQ(c.GetDisplayText_CodiceSettore_e_NumeroNelSettore(&v2, &settore), u"R A7"_s);
    EXPECT_EQ(c.GetDisplayText_CodiceSettore_e_NumeroNelSettore(&v2, nullptr), u"A7"_s);
    EXPECT_EQ(c.GetDisplayText_CodiceSettore_e_NumeroNelSettore(&v1, nullptr), u"7"_s);
    // Without a code a second editor beach falls back to the number as well.
    c.Codice.clear();
    EXPECT_EQ(c.GetDisplayText_CodiceSettore_e_NumeroNelSettore(&v2, &settore), u"R 7"_s);
    EXPECT_EQ(c.GetDisplayText_CodiceSettore_e_NumeroNelSettore(&v2, nullptr), u"7"_s);
}

TEST(TSettore_Layout_Factory, RegularLayoutPlacesSpotsRowByRow) {
    TSettore settore;
    // A sector origin away from 0 shows that the spots get canvas positions and not positions
    // inside the sector.
    settore.PosizioneX = 10;
    settore.PosizioneY = 20;
    TSettore_LayoutRegolare* layout = settore.LayoutRegolare();
    layout->Righe = 2;
    layout->Colonne = 3;
    layout->Cella_Larghezza = 1;
    layout->Cella_Altezza = 1;
    layout->DistanzaTraLeColonne = 0.5f;
    layout->DistanzaTraLeRighe = 0.25f;
    ASSERT_TRUE(settore.GeneraCelle());
    const auto& celle = settore.Celle()->List();
    ASSERT_EQ(celle.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(celle[size_t(i)]->NumeroNelSettore, i + 1);
        // Only the number within the sector is given out; Numero stays unset.
        EXPECT_EQ(celle[size_t(i)]->Numero, 0);
        EXPECT_TRUE(celle[size_t(i)]->Visibile);
        // A GUID with its braces: 36 + 2 characters.
        EXPECT_EQ(celle[size_t(i)]->CellaId.size(), 38);
    }
    // Third column: 10 + 0.5 + 2 * (1 + 0.5) = 13.5. The first spot starts half a unit inside the
    // origin in both directions.
    EXPECT_FLOAT_EQ(celle[2]->Layout_PosX, 13.5f);
    EXPECT_FLOAT_EQ(celle[2]->Layout_PosY, 20.5f);
    EXPECT_EQ(celle[2]->RigaFisica, 1);
    EXPECT_EQ(celle[2]->Colonna, 3);
    EXPECT_FLOAT_EQ(celle[3]->Layout_PosX, 10.5f);
    // Second row: 20 + 0.5 + 1 * (1 + 0.25) = 21.75. Number 4 starts the new row, as each row has
    // 3 columns.
    EXPECT_FLOAT_EQ(celle[3]->Layout_PosY, 21.75f);
    EXPECT_EQ(celle[3]->RigaFisica, 2);
    EXPECT_EQ(celle[3]->Colonna, 1);
    EXPECT_NE(celle[0]->CellaId, celle[1]->CellaId);

    // Generating replaces the spots made before. Zero rows is valid input, so the call succeeds
    // and the six spots are gone.
    layout->Righe = 0;
    ASSERT_TRUE(settore.GeneraCelle());
    EXPECT_EQ(settore.Celle()->Count(), 0);
}

TEST(TElencoDi_CellaNelSettore, HitAreaHoldsLeftAndTopEdgesButNotRightAndBottom) {
    TElencoDi_CellaNelSettore list;
    auto c = Cella(u"{A}"_s);
    c->Layout_PosX = 10;
    c->Layout_PosY = 20;
    c->Layout_Larghezza = 2;
    c->Layout_Altezza = 2;
    list.Add(std::move(c));
    // The area is half open, 10 up to but not including 12 across, so a point on the border of two
    // adjoining spots belongs to one of them only.
    EXPECT_NE(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(10, 20), false, false), nullptr);
    EXPECT_NE(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(11.99, 21.99), false, false), nullptr);
    EXPECT_EQ(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(12, 21), false, false), nullptr);
    EXPECT_EQ(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(11, 22), false, false), nullptr);
    // With a beach the area is 1.5 taller; a text position of 0, 1 or 5 adds 0.4.
    TSpiaggia spiaggia;
    // The lower edge moves to 20 + 2 + 1.5 = 23.5, between the two points tried.
    EXPECT_NE(list.TrovaCella_perPosizione(&spiaggia, false, nullptr, QPointF(11, 23.4), false, false), nullptr);
    EXPECT_EQ(list.TrovaCella_perPosizione(&spiaggia, false, nullptr, QPointF(11, 23.6), false, false), nullptr);
    TSettore settore;
    // Adds 0.4, so the edge is at 23.9 and 23.8 hits. With position 4 it is back at 23.5 and the
    // same point misses.
    settore.PosizioneTestoNellaCella = 5;
    EXPECT_NE(list.TrovaCella_perPosizione(&spiaggia, false, &settore, QPointF(11, 23.8), false, false), nullptr);
    settore.PosizioneTestoNellaCella = 4;
    EXPECT_EQ(list.TrovaCella_perPosizione(&spiaggia, false, &settore, QPointF(11, 23.8), false, false), nullptr);
    // Enlarged: half a unit around, one more wide.
    EXPECT_NE(list.TrovaCella_perPosizione(&spiaggia, true, nullptr, QPointF(9.5, 19.5), false, false), nullptr);
    // The area starts at 10 - 0.5 = 9.5 and is 2 + 1 = 3 wide, so it ends at 12.5, which is
    // already outside.
    EXPECT_EQ(list.TrovaCella_perPosizione(&spiaggia, true, nullptr, QPointF(12.5, 21), false, false), nullptr);
    // Margins: from half the size before, one and a half sizes wide.
    EXPECT_NE(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(9, 19), false, true), nullptr);
    // The area starts at 10 - 2 / 2 = 9 and is 1.5 * 2 = 3 wide, so it ends just before 12.
    EXPECT_EQ(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(12, 20), false, true), nullptr);
}

TEST(TElencoDi_CellaNelSettore, HiddenSpotsAreHitOnlyWhenAsked) {
    TElencoDi_CellaNelSettore list;
    auto c = Cella(u"{A}"_s, 1, 1, false);
    // Needs a size: an area without width or height holds no point, and the hidden spot would be
    // missed for the wrong reason.
    c->Layout_Larghezza = 1;
    c->Layout_Altezza = 1;
    list.Add(std::move(c));
    EXPECT_EQ(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(0.5, 0.5), false, false), nullptr);
    EXPECT_NE(list.TrovaCella_perPosizione(nullptr, false, nullptr, QPointF(0.5, 0.5), true, false), nullptr);
}

TEST(TElencoDi_CellaNelSettore, FindersByIdCodeRowAndColumn) {
    TElencoDi_CellaNelSettore list;
    auto a = Cella(u"{A}"_s, 1, 2);
    a->Codice = u"A2"_s;
    list.Add(std::move(a));
    list.Add(Cella(u"{B}"_s, 2, 1, false));
    // A null spot is ignored, so the count below stays at 2 and the finders meet no null entry.
    list.Add(nullptr);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.TrovaCella(u"{B}"_s)->RigaFisica, 2);
    EXPECT_EQ(list.TrovaCella(u"{b}"_s), nullptr);  // ids are exact
    EXPECT_EQ(list.TrovaCella_perCodice(u"A2"_s)->CellaId, u"{A}"_s);
    EXPECT_EQ(list.TrovaCella_perCodice(u"a2"_s), nullptr);
    // An empty code finds nothing, although {B} was given no code here. Otherwise the first spot
    // without a code would be the answer.
    EXPECT_EQ(list.TrovaCella_perCodice(QString()), nullptr);
    EXPECT_EQ(list.TrovaCella_perRigaColonna(2, 1)->CellaId, u"{B}"_s);
    EXPECT_EQ(list.TrovaCella_perRigaColonna(2, 2), nullptr);
    const int32_t vm = list.List()[1]->ViewModelId();
    EXPECT_EQ(list.TrovaCella_per_CellaViewModelId(vm)->CellaId, u"{B}"_s);
    int32_t righe = 0, colonne = 0;
    list.DeterminaNumeroDiRigheEColonne_SoloCelleVisibili(righe, colonne);
    EXPECT_EQ(righe, 1);  // the hidden spot in row 2 is not counted
    EXPECT_EQ(colonne, 2);
}

TEST(TElencoDi_CellaNelSettore, CountsAndBoundingBoxOfVisibleSpots) {
    TElencoDi_CellaNelSettore list;
    // With no spots there is no box. Callers have to look at Valido before they use the edges.
    EXPECT_FALSE(list.CalcolaDimensioneNellaCanvas().Valido);
    auto a = Cella(u"{A}"_s);
    a->Numero = 5;
    a->Layout_PosX = 1;
    a->Layout_PosY = 2;
    a->Layout_Larghezza = 3;
    a->Layout_Altezza = 4;
    auto b = Cella(u"{B}"_s);
    b->Numero = 9;
    b->Layout_PosX = 10;
    b->Layout_PosY = 0.5f;
    b->Layout_Larghezza = 1;
    b->Layout_Altezza = 1;
    // Number 1 and position 100 would change both the lowest number and the right edge if hidden
    // spots took part.
    auto hidden = Cella(u"{C}"_s, 0, 0, false);
    hidden->Numero = 1;
    hidden->Layout_PosX = 100;
    list.Add(std::move(a));
    list.Add(std::move(b));
    list.Add(std::move(hidden));
    const TContaCelle_Risultato r = list.ContaCelle();
    EXPECT_EQ(r.TotaleCelle, 3);
    EXPECT_EQ(r.TotaleCelle_Visibili, 2);
    EXPECT_EQ(r.NumeroMin, 5);
    EXPECT_EQ(r.NumeroMax, 9);
    const auto box = list.CalcolaDimensioneNellaCanvas();
    EXPECT_TRUE(box.Valido);
    EXPECT_FLOAT_EQ(box.MinX, 1);
    EXPECT_FLOAT_EQ(box.MinY, 0.5f);
    // Each edge can come from another spot: the right one is 10 + 1 = 11 from {B}, the lower one 2
    // + 4 = 6 from {A}.
    EXPECT_FLOAT_EQ(box.MaxX, 11);
    EXPECT_FLOAT_EQ(box.MaxY, 6);
}

// The totals add up over the sectors, but lowest and highest number are taken from each sector in
// turn and the last one stays. The 4 of {S1} therefore gives way to the 0 of {S2}, whose visible
// spot has no number.
TEST(TElencoDi_Settore, CountOfABeachTakesMinAndMaxOfTheLastSector) {
    TElencoDi_Settore settori;
    auto s1 = Settore(u"{S1}"_s);
    auto c = Cella(u"{A}"_s);
    c->Numero = 4;
    s1->Add(std::move(c));
    auto s2 = Settore(u"{S2}"_s);
    s2->Add(Cella(u"{B}"_s));  // visible, no number
    s2->Add(Cella(u"{C}"_s, 0, 0, false));
    settori.Add(std::move(s1));
    settori.Add(std::move(s2));
    const TContaCelle_Risultato r = settori.ContaCelle();
    EXPECT_EQ(r.TotaleCelle, 3);
    EXPECT_EQ(r.TotaleCelle_Visibili, 2);
    EXPECT_EQ(r.NumeroMin, 0);
    EXPECT_EQ(r.NumeroMax, 0);
}

TEST(TElencoDi_CellaNelSettore, ToArrayOrders) {
    TElencoDi_CellaNelSettore list;
    const auto add = [&](const char16_t* id, int riga, int col, int numRel, const char16_t* codice) {
        auto c = Cella(QString::fromUtf16(id), riga, col);
        c->NumeroNelSettore = numRel;
        c->Codice = QString::fromUtf16(codice);
        list.Add(std::move(c));
    };
    // {2} and {4} agree in row, column and number and differ only in code, "b" and "a", so their
    // order shows the next criterion.
    add(u"{1}", 2, 1, 3, u"");
    add(u"{2}", 1, 2, 1, u"b");
    add(u"{3}", 1, 1, 2, u"");
    add(u"{4}", 1, 2, 1, u"a");
    const auto ids = [](const QList<TCellaNelSettore*>& cells) {
        QStringList out;
        for (const auto* c : cells) out.append(c->CellaId);
        return out;
    };
    EXPECT_EQ(ids(list.ToArray(SortBy::NonOrdinare)), (QStringList{u"{1}"_s, u"{2}"_s, u"{3}"_s, u"{4}"_s}));
    // No spot is given a canvas position here, so this order is the same as the order of adding.
    EXPECT_EQ(ids(list.ToArray(SortBy::PosizioneNellaCanvas)), (QStringList{u"{1}"_s, u"{2}"_s, u"{3}"_s, u"{4}"_s}));
    // {4} comes before {2} because equal numbers are decided by code; by id it would be the other
    // way round.
    EXPECT_EQ(ids(list.ToArray(SortBy::NumeroNelSettore)), (QStringList{u"{4}"_s, u"{2}"_s, u"{3}"_s, u"{1}"_s}));
    EXPECT_EQ(ids(list.ToArray(SortBy::Riga_e_Colonna)), (QStringList{u"{3}"_s, u"{4}"_s, u"{2}"_s, u"{1}"_s}));
}

TEST(TElencoDi_CellaNelSettore, SortingManyEqualSpotsIsSafeAndDeterministic) {
    TElencoDi_CellaNelSettore list;
    // 7919 and 600 have no common factor, so i * 7919 % 600 gives each number from 0 to 599 once,
    // in mixed order: 0, 119, 238 and so on.
    for (int i = 0; i < 600; ++i) list.Add(Cella(QString::number((i * 7919) % 600), 1, 1));
    const auto sorted = list.ToArray(SortBy::Riga_e_Colonna);
    ASSERT_EQ(sorted.size(), 600);
    // Row, column and the rest are equal, so the id has to decide. Ids are compared as text, "10"
    // before "2", and the strict comparison also shows that no spot appears twice.
    for (qsizetype i = 1; i < sorted.size(); ++i) EXPECT_LT(sorted[i - 1]->CellaId, sorted[i]->CellaId);
}

TEST(TSettore, CreaPerAggiungiClearAndDeepClone) {
    const auto nuovo = TSettore::CreaPerAggiungi();
    // A new sector starts with an id of its own, a GUID in braces, so it can be added and found at
    // once.
    EXPECT_EQ(nuovo->SettoreId.size(), 38);
    EXPECT_EQ(nuovo->TipoCella, 12);
    EXPECT_EQ(nuovo->PosizioneTestoNellaCella, 4);
    EXPECT_TRUE(nuovo->LayoutRegolare()->CalcolaAutomaticamente);
    EXPECT_FLOAT_EQ(nuovo->BackgroundOpacity, 1.0f);

    TSettore s;
    s.SettoreId = u"{S}"_s;
    s.SettoreNome = u"Nome"_s;
    s.SettoreColore = 0xFF112233u;
    s.PosizioneTestoNellaCella = 2;
    s.PosizioneX = 3;
    s.TipoCella = 14;
    s.BackgroundOpacity = 0.5f;
    s.FilaLogica_Offset = 2;
    s.LayoutRegolare()->Righe = 3;
    s.LayoutRegolare()->Colonne = 4;
    s.Add(Cella(u"{C}"_s, 1, 1));
    EXPECT_TRUE(s.LayoutEsiste());

    const auto clone = s.DeepClone();
    // The layout is not carried over: s has 3 rows by 4 columns set, but the clone reports none.
    // The spots themselves are copied one by one.
    EXPECT_FALSE(clone->LayoutEsiste());
    EXPECT_EQ(clone->SettoreColore, 0xFF112233u);
    EXPECT_FLOAT_EQ(clone->BackgroundOpacity, 0.5f);
    ASSERT_EQ(clone->Celle()->Count(), 1);
    // New objects with the same CellaId. Original and clone thus share spot ids, and only
    // ViewModelId tells them apart.
    EXPECT_NE(clone->Celle()->List()[0].get(), s.Celle()->List()[0].get());
    EXPECT_EQ(clone->Celle()->List()[0]->CellaId, u"{C}"_s);

    // Clear is a partial reset. Id, kind, opacity, row offset and spots go back to their start
    // values, while colour, text position, canvas position and layout stay.
    s.Clear();
    EXPECT_EQ(s.SettoreId, QString());
    EXPECT_EQ(s.TipoCella, 0);
    // The start value is fully opaque, 1, and not 0 as for the other numbers.
    EXPECT_FLOAT_EQ(s.BackgroundOpacity, 1.0f);
    EXPECT_EQ(s.FilaLogica_Offset, 0);
    EXPECT_EQ(s.Celle()->Count(), 0);
    EXPECT_EQ(s.SettoreColore, 0xFF112233u);  // kept
    EXPECT_EQ(s.PosizioneTestoNellaCella, 2);
    EXPECT_FLOAT_EQ(s.PosizioneX, 3);
    EXPECT_TRUE(s.LayoutEsiste());
}

TEST(TSettore, NameOrCodeAndRelativeMove) {
    TSettore s;
    EXPECT_EQ(s.Get_Nome_o_Codice_o_Empty(), QString());
    s.SettoreCodice = u"R"_s;
    EXPECT_EQ(s.Get_Nome_o_Codice_o_Empty(), u"R"_s);
    s.SettoreNome = u"Rosso"_s;
    EXPECT_EQ(s.Get_Nome_o_Codice_o_Empty(), u"Rosso"_s);
    auto c = Cella(u"{C}"_s);
    c->Layout_PosX = 1;
    s.Add(std::move(c));
    // Spots hold canvas positions, so moving the origin alone would leave them behind. Both are
    // shifted: the origin from 0 to 2 and the spot from 1 to 1 + 2 = 3.
    s.ApplicaSpostamentoRelativo(2, 3);
    EXPECT_FLOAT_EQ(s.PosizioneX, 2);
    EXPECT_FLOAT_EQ(s.PosizioneY, 3);
    EXPECT_FLOAT_EQ(s.Celle()->List()[0]->Layout_PosX, 3);
    EXPECT_FLOAT_EQ(s.Celle()->List()[0]->Layout_PosY, 3);
}

TEST(TElencoDi_Settore, LimitDeleteAndFinders) {
    TElencoDi_Settore settori;
    // One below the limit, so there is room for exactly one more sector; the 50th closes the list.
    for (int i = 0; i < 49; ++i) settori.Add(Settore(QString::number(i)));
    EXPECT_TRUE(settori.PuoiAggiungere());
    auto s = Settore(u"{R}"_s, u"R"_s);
    s->SettoreNome = u"Rosso"_s;
    auto c = Cella(u"{C}"_s, 3, 4);
    c->Codice = u"R34"_s;
    s->Add(std::move(c));
    settori.Add(std::move(s));
    EXPECT_FALSE(settori.PuoiAggiungere());
    settori.Add(Settore(u"{X}"_s));  // the limit is the caller's
    EXPECT_EQ(settori.Count(), 51);
    EXPECT_TRUE(settori.Delete(u"{X}"_s));
    // Deleting an id that is no longer there answers false and does not raise.
    EXPECT_FALSE(settori.Delete(u"{X}"_s));

    EXPECT_EQ(settori.Find(u"{R}"_s)->SettoreCodice, u"R"_s);
    EXPECT_EQ(settori.TrovaSettore_perSettoreCodice(u"R"_s)->SettoreId, u"{R}"_s);
    EXPECT_EQ(settori.TrovaSettore_perSettoreCodice(u"r"_s), nullptr);
    EXPECT_EQ(settori.TrovaSettore_perCellaId(u"{C}"_s)->SettoreId, u"{R}"_s);
    TSettore* settore = nullptr;
    TCellaNelSettore* cella = nullptr;
    EXPECT_TRUE(settori.TrovaCella_perId(u"{C}"_s, settore, cella));
    EXPECT_EQ(settore->SettoreId, u"{R}"_s);
    EXPECT_FALSE(settori.TrovaCella_perId(u"{none}"_s, settore, cella));
    // A failed search sets both pointers to null, so the hit of the call before cannot be taken
    // for a new one.
    EXPECT_EQ(settore, nullptr);
    EXPECT_EQ(cella, nullptr);
    EXPECT_EQ(settori.TrovaCella_perCodice(u"R34"_s)->CellaId, u"{C}"_s);
    EXPECT_EQ(settori.TrovaCella_perRigaColonna(u"R"_s, 3, 4)->CellaId, u"{C}"_s);
    // An empty sector code means any sector, while a code that no sector has finds nothing.
    EXPECT_EQ(settori.TrovaCella_perRigaColonna(QString(), 3, 4)->CellaId, u"{C}"_s);
    EXPECT_EQ(settori.TrovaCella_perRigaColonna(u"Q"_s, 3, 4), nullptr);  // no sector of that code

    // This check ignores case, unlike TrovaSettore_perSettoreCodice, so "r" counts as taken by
    // "R". The second argument names a sector to leave out, which lets a sector keep its own code.
    EXPECT_TRUE(settori.DeterminaSeCodiceGiaUtilizzato(u"r"_s, QString()));
    EXPECT_FALSE(settori.DeterminaSeCodiceGiaUtilizzato(u"r"_s, u"{R}"_s));
    EXPECT_TRUE(settori.DeterminaSeNomeGiaUtilizzato(u"ROSSO"_s, QString()));
    EXPECT_TRUE(settori.DeterminaSeNomeGiaUtilizzato(QString(), QString()));  // sectors without a name
}

TEST(TElencoDi_Settore, SectorByPositionUsesTheBoxOfItsVisibleSpots) {
    TElencoDi_Settore settori;
    auto s = Settore(u"{S}"_s);
    auto c = Cella(u"{C}"_s);
    c->Layout_PosX = 5;
    c->Layout_PosY = 5;
    c->Layout_Larghezza = 2;
    c->Layout_Altezza = 2;
    s->Add(std::move(c));
    // Stands first on purpose: a sector without spots has no valid box and must be passed over,
    // not taken as a box at 0, 0.
    settori.Add(Settore(u"{Empty}"_s));
    settori.Add(std::move(s));
    EXPECT_EQ(settori.TrovaSettore_perPosizioneInMetri(QPointF(6, 6))->SettoreId, u"{S}"_s);
    // The box runs from 5 up to but not including 7, with the same half-open edges as a single
    // spot.
    EXPECT_EQ(settori.TrovaSettore_perPosizioneInMetri(QPointF(7, 6)), nullptr);
    EXPECT_EQ(settori.TrovaSettore_perPosizioneInMetri(QPointF(1, 1)), nullptr);
}

TEST(TTopologiaParser, IsNotAvailable) {
    // Caught by hand because the text of the exception is checked too. FAIL is reached only if the
    // call returns normally.
    try {
        (void)TTopologiaParser::Text_to_SettoreENumero(nullptr, u"A 12"_s);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
}

}  // namespace
