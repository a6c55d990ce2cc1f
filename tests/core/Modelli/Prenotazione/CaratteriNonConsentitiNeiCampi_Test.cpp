/*
 * Checks how semicolons and double quotes are stripped from texts, first on single strings, then
 * on a whole booking. A table pairs each input with its cleaned form and with whether it held
 * either character. The second test plants both characters in booking and customer fields and
 * reads the fields back after one cleaning call.
 */
#include <gtest/gtest.h>

#include "Modelli/Prenotazione/CaratteriNonConsentitiNeiCampi_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"

using namespace Qt::StringLiterals;

namespace CaratteriNonConsentitiNeiCampi_Test_detail {
// Contiene is true in just the rows where Testo and Normalizzato differ.
struct TCaso {
    QString Testo;
    QString Normalizzato;
    bool Contiene;
};

TEST(TCharsNotUsedHelper, RemovesEverySemicolonAndDoubleQuoteAndKeepsTheRest) {
    // Characters are dropped and nothing takes their place: ";;a\"\";b;\"" becomes "ab", and
    // "spazi ; intorno" keeps both spaces around the lost semicolon. Curly quotes and apostrophes
    // stay.
    const TCaso casi[] = {
        {u""_s, u""_s, false},
        {u"Rossi Mario"_s, u"Rossi Mario"_s, false},
        {u";"_s, u""_s, true},
        {u"\""_s, u""_s, true},
        {u"Rossi; Mario"_s, u"Rossi Mario"_s, true},
        {u"\"Il Gabbiano\" srl"_s, u"Il Gabbiano srl"_s, true},
        {u";;a\"\";b;\""_s, u"ab"_s, true},
        {u"l'ombrellone: n. 12, fila 3"_s, u"l'ombrellone: n. 12, fila 3"_s, false},
        {u"caffè “virgolette” ‘curve’"_s, u"caffè “virgolette” ‘curve’"_s, false},
        {u"  spazi ; intorno  "_s, u"  spazi  intorno  "_s, true},
        {u"riga1\n\"riga2\""_s, u"riga1\nriga2"_s, true},
    };
    for (const TCaso& c : casi) {
        EXPECT_EQ(TCharsNotUsedHelper::Normalize(c.Testo), c.Normalizzato) << c.Testo.toStdString();
        EXPECT_EQ(TCharsNotUsedHelper::ContieneCharsNotConsentiti(c.Testo), c.Contiene) << c.Testo.toStdString();
        // Cleaned text must pass the check itself, so a second cleaning has nothing left to
        // remove.
        EXPECT_FALSE(TCharsNotUsedHelper::ContieneCharsNotConsentiti(TCharsNotUsedHelper::Normalize(c.Testo)));
    }
}

TEST(TCharsNotUsedHelper, NormalizeBookingCleansTheBookingAndItsCustomerTexts) {
    TPrenotazione po;
    po.Codice = u"A;1"_s;
    po.OspiteNome = u"\"Anna\""_s;
    po.SetOspiteTelefono(u"333;123"_s);
    po.SetOspiteEmail(u"a\"@b.it"_s);
    // This pointer is read again after the cleaning, so the customer must be edited in place, not
    // replaced.
    TCliente_NellaPrenotazione* c = po.ClienteNellaPO();
    ASSERT_NE(c, nullptr);
    c->Cognome = u"Neri;"_s;
    c->Nome = u"An\"na"_s;
    c->Richieste = u"vicino al mare; ombra"_s;
    c->Note = u"note; non toccate"_s;  // not among the cleaned fields
    TCharsNotUsedHelper::NormalizeBooking(&po);
    EXPECT_EQ(po.Codice, u"A1"_s);
    EXPECT_EQ(po.OspiteNome, u"Anna"_s);
    EXPECT_EQ(po.OspiteTelefono(), u"333123"_s);
    EXPECT_EQ(po.OspiteEmail(), u"a@b.it"_s);
    EXPECT_EQ(c->Cognome, u"Neri"_s);
    EXPECT_EQ(c->Nome, u"Anna"_s);
    EXPECT_EQ(c->Richieste, u"vicino al mare ombra"_s);
    EXPECT_EQ(c->Note, u"note; non toccate"_s);
    // A null booking must be accepted without a crash.
    TCharsNotUsedHelper::NormalizeBooking(nullptr);
}

}  // namespace CaratteriNonConsentitiNeiCampi_Test_detail
