/*
 * Checks how a booking's customer builds a display name, packs eight flags into a mask, and
 * clears, compares and copies itself. Two flags, CustomerFlag_Star and CustomerFlag_Pin, behave
 * unlike the other fields: the tests see them outlive a reset and left out of equality, yet
 * carried by a copy.
 */
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace TCliente_NellaPrenotazione_Test_detail {

TEST(ClienteNellaPrenotazione, LongNameJoinsTitleNamesAndSurname) {
    struct TCaso {
        QString Titolo, Nome, SecondoNome, Cognome, Atteso;
    };
    // The comma appears only between a given name and a surname: "Dott." with "Neri" alone gives
    // "Dott. Neri", and a missing surname leaves no trailing comma.
    const TCaso casi[] = {
        {u"Dott."_s, u"Anna"_s, {}, u"Neri"_s, u"Dott. Anna, Neri"_s},
        {{}, u"Anna"_s, u"Maria"_s, u"Neri"_s, u"Anna Maria, Neri"_s},
        {u"Dott."_s, {}, {}, u"Neri"_s, u"Dott. Neri"_s},
        {{}, {}, {}, u"Neri"_s, u"Neri"_s},
        {{}, {}, {}, {}, {}},
        {u"Sig."_s, u"Luca"_s, {}, {}, u"Sig. Luca"_s},
        {{}, {}, u"Maria"_s, u"Neri"_s, u"Maria, Neri"_s},
    };
    for (const TCaso& c : casi) {
        TCliente_NellaPrenotazione cliente;
        cliente.Titolo = c.Titolo;
        cliente.Nome = c.Nome;
        cliente.SecondoNome = c.SecondoNome;
        cliente.Cognome = c.Cognome;
        EXPECT_EQ(cliente.GetTitoloENome_Lungo(), c.Atteso);
        EXPECT_EQ(cliente.GetNomeVisualizzato_oppure_TitoloENome_Lungo(), c.Atteso);
        // A display name, once set, replaces the composed name entirely.
        cliente.NomeVisualizzato = u"Hotel Mare"_s;
        EXPECT_EQ(cliente.GetNomeVisualizzato_oppure_TitoloENome_Lungo(), u"Hotel Mare"_s);
    }
}

TEST(ClienteNellaPrenotazione, MaskSetsTheEightFlagsFromItsLowBits) {
    TCliente_NellaPrenotazione c;
    c.Mask_to_Flasg(3);
    EXPECT_TRUE(c.FlagSegnalato);
    EXPECT_TRUE(c.FlagLeale);
    EXPECT_FALSE(c.FlagImportante);
    EXPECT_EQ(c.Flags_to_Mask(), 3);
    // 256 is the first bit above the eight flags: it is ignored, and the flags set by the 3 before
    // are switched off, because the mask replaces the whole set.
    c.Mask_to_Flasg(256);
    EXPECT_EQ(c.Flags_to_Mask(), 0);
    c.Mask_to_Flasg(0xFFFF);
    EXPECT_EQ(c.Flags_to_Mask(), 255);
    // 144 sets bits 7 and 4 only.
    c.Mask_to_Flasg(128 + 16);
    EXPECT_TRUE(c.CustomerFlag_Star);
    EXPECT_TRUE(c.FlagAnimali);
    EXPECT_FALSE(c.CustomerFlag_Pin);
}

TEST(ClienteNellaPrenotazione, ClearKeepsTheMarksAndEqualityIgnoresThem) {
    TCliente_NellaPrenotazione c;
    c.Cognome = u"Neri"_s;
    c.FlagLeale = true;
    c.Importanza = 3;
    c.CustomerFlag_Star = true;
    c.Clear();
    EXPECT_TRUE(c.Cognome.isEmpty());
    EXPECT_FALSE(c.FlagLeale);
    EXPECT_EQ(c.Importanza, 0);
    EXPECT_TRUE(c.CustomerFlag_Star);

    TCliente_NellaPrenotazione a;
    a.Cognome = u"Neri"_s;
    TCliente_NellaPrenotazione b;
    b.DeepCopyFrom(&a);
    b.CustomerFlag_Pin = true;
    EXPECT_TRUE(a.IsEqual(&b));
    // The comparison is case-sensitive.
    b.Cognome = u"neri"_s;
    EXPECT_FALSE(a.IsEqual(&b));
    b.Cognome = u"Neri"_s;
    b.WhatsApp = true;
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    const auto clone = b.DeepClone();
    // Equality would not notice a lost Pin, so the clone's flag is checked by itself.
    EXPECT_TRUE(clone->CustomerFlag_Pin);
    EXPECT_TRUE(clone->IsEqual(&b));
    // Copying from null works like Clear: the surname goes, the Pin stays.
    b.DeepCopyFrom(nullptr);
    EXPECT_TRUE(b.Cognome.isEmpty());
    EXPECT_TRUE(b.CustomerFlag_Pin);
}

}  // namespace
