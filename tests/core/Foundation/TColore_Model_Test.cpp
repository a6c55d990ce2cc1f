/*
 * Pins the fixed colour table and the rows built from it for a picker. Tests address rows by
 * position, so reordering the table breaks them even if the colours stay the same.
 */
#include <gtest/gtest.h>

#include "Foundation/TColore_Model_Unit.h"

using namespace Qt::StringLiterals;

TEST(TColoriElenco, TheTableHasTwelveColoursInItsOrder) {
    const auto& voci = TColoriElenco::Voci();
    ASSERT_EQ(voci.size(), 12);
    EXPECT_EQ(voci.first().NomeItaliano, u"Arancio"_s);
    EXPECT_EQ(voci.first().Colore, 0xFFFFA500u);
    EXPECT_EQ(voci.at(4).NomeInglese, u"Skyblue"_s);
    EXPECT_EQ(voci.at(4).Colore, 0xFF87CEEBu);
    EXPECT_EQ(voci.last().NomeItaliano, u"Viola"_s);
    EXPECT_EQ(voci.last().Colore, 0xFF800080u);
}

// Language 1 gives Italian names; 2 and the unset value -1 both give English. "Custom" stays the
// same in Italian.
TEST(TColoriElenco, NamesFollowTheLanguageAndUnknownColoursAreCustom) {
    EXPECT_EQ(TColoriElenco::NomeDelColore(0xFFFF0000, 1), u"Rosso"_s);
    EXPECT_EQ(TColoriElenco::NomeDelColore(0xFFFF0000, 2), u"Red"_s);
    EXPECT_EQ(TColoriElenco::NomeDelColore(0xFFFF0000, -1), u"Red"_s);
    EXPECT_EQ(TColoriElenco::NomeDelColore_oppureCustom(0xFF123456, 1), u"Custom"_s);
}

TEST(TColore_RowViewModel_Factory, MarksTheCallersColourInItsLanguage) {
    const auto it = TColore_RowViewModel_Factory::ToVMList(1, true, 0xFFFF0000);
    ASSERT_EQ(it->Count(), 12);
    const auto righe = it->ToArray();
    EXPECT_EQ(righe.at(9)->Text(), u"Rosso (Colore selezionato)"_s);
    EXPECT_EQ(righe.at(9)->Color(), 0xFFFF0000u);
    // The id is the shown text plus the colour as eight hex digits, alpha first, so marking a row
    // as selected changes its id too.
    EXPECT_EQ(righe.at(9)->ModelId(), u"Rosso (Colore selezionato)_#FFFF0000"_s);
    EXPECT_EQ(righe.at(9)->UserData_String(), righe.at(9)->ModelId());
    EXPECT_EQ(righe.at(0)->Text(), u"Arancio"_s);
    const auto en = TColore_RowViewModel_Factory::ToVMList(2, true, 0xFFFF0000);
    EXPECT_EQ(en->ToArray().at(9)->Text(), u"Red (Selected color)"_s);
    const auto fuori = TColore_RowViewModel_Factory::ToVMList(1, true, 0xFF123456);
    // A colour outside the table marks no row at all.
    for (const auto* r : fuori->ToArray()) EXPECT_FALSE(r->Text().contains(u"selezionato"_s));
}

