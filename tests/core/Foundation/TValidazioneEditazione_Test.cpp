/*
 * Checks how collected validation messages become the text shown to the user: an optional heading,
 * singular or plural, then one line per message, numbered once there are two or more. GetText
 * gives the bare messages instead.
 */
#include <gtest/gtest.h>

#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace TValidazioneEditazione_Test_detail {

TEST(ValidazioneEditazione, NoMessageGivesNessunErroreWhateverTheHeadingFlag) {
    TValidazioneEditazione v;
    EXPECT_EQ(v.GetShowMessageText(), u"Nessun errore.\n"_s);
    v.SetAggiungiIntestazionePerUnoOPiuErrori(false);
    EXPECT_EQ(v.GetShowMessageText(), u"Nessun errore.\n"_s);
    EXPECT_TRUE(v.GetText().isEmpty());
}

TEST(ValidazioneEditazione, OneMessageHasTheSingularHeadingAndNoNumber) {
    TValidazioneEditazione v;
    v.Add(u"Nome mancante."_s, 3);
    EXPECT_EQ(v.GetShowMessageText(), TTraduci::Id(89) + u"\nNome mancante.\n"_s);
    EXPECT_EQ(TTraduci::Id(89), u"Non è possibile salvare la scheda:"_s);
    v.SetAggiungiIntestazionePerUnoOPiuErrori(false);
    EXPECT_EQ(v.GetShowMessageText(), u"Nome mancante.\n"_s);
    EXPECT_EQ(v.Item(0).CampoId, 3);
}

TEST(ValidazioneEditazione, SeveralMessagesAreNumberedUnderThePluralHeading) {
    TValidazioneEditazione v;
    v.Add(u"A"_s, 1);
    v.Add(u"B"_s, 2);
    EXPECT_EQ(v.GetShowMessageText(), u"Per salvare risolvere i seguenti errori:\n1) A\n2) B\n"_s);
}

// The empty message takes number 2 in the shown text, so C stays 3, while GetText skips it without
// leaving a blank line.
TEST(ValidazioneEditazione, EmptyMessagesAreNumberedButLeftOutOfTheText) {
    TValidazioneEditazione v;
    v.Add(u"A"_s, 1);
    v.Add(QString(), 2);
    v.Add(u"C"_s, 3);
    v.SetAggiungiIntestazionePerUnoOPiuErrori(false);
    EXPECT_EQ(v.GetShowMessageText(), u"1) A\n2) \n3) C\n"_s);
    EXPECT_EQ(v.GetText(), u"A\nC\n"_s);
}

TEST(ValidazioneEditazione, KeepsTheFirstThirtyMessagesAndClearKeepsTheFlag) {
    TValidazioneEditazione v;
    for (int i = 1; i <= 31; ++i) v.Add(QString::number(i), i);
    // The thirty-first Add is ignored without an exception, so index 29 is the last and holds
    // "30".
    EXPECT_EQ(v.Count(), 30);
    EXPECT_EQ(v.Item(29).Testo, u"30"_s);
    EXPECT_FALSE(v.GetText().contains(u"31"_s));
    v.SetAggiungiIntestazionePerUnoOPiuErrori(false);
    v.Clear();
    EXPECT_EQ(v.Count(), 0);
    EXPECT_FALSE(v.AggiungiIntestazionePerUnoOPiuErrori());
    // The flag set before Clear still holds, so the single message appears without heading or
    // number.
    v.Add(u"nuovo"_s, 0);
    EXPECT_EQ(v.GetShowMessageText(), u"nuovo\n"_s);
}

}  // namespace
