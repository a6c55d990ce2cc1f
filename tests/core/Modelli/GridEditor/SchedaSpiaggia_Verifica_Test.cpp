/*
 * Drives the save check of a beach card through a table of code and name pairs, plus one call
 * without any model. The fixture fills a topology with two beaches: {A}, which holds the code and
 * name to clash with, and {B}, the one being edited. Salva either writes both values into the
 * beach and reports nothing, or refuses, leaves one message in the validation object and keeps the
 * old code.
 */
#include <gtest/gtest.h>

#include "Modelli/GridEditor/SchedaSpiaggia_Verifica_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace SchedaSpiaggia_Verifica_Test_detail {

struct CardCase {
    // Becomes the suffix of the test's name, and gtest accepts just letters, digits and
    // underscores there, without duplicates.
    const char* name;
    const char* code;
    const char* name_;
    bool withId;
    bool ok;
    const char* message;
};

class BeachCardCheck : public ::testing::TestWithParam<CardCase> {
protected:
    void SetUp() override {
        auto a = std::make_unique<TSpiaggia>();
        a->Id = u"{A}"_s;
        a->Codice = u"a1"_s;
        a->Nome = u"Lido Sud"_s;
        ASSERT_TRUE(t.Spiagge()->Add(std::move(a)));
        auto b = std::make_unique<TSpiaggia>();
        b->Id = u"{B}"_s;
        b->Codice = u"B"_s;
        b->Nome = u"Baia"_s;
        // Taken before the move: the topology then owns the beach, and this pointer stays usable
        // for as long as t lives.
        own = b.get();
        ASSERT_TRUE(t.Spiagge()->Add(std::move(b)));
    }
    TTopologia t;
    TSpiaggia* own = nullptr;
};

TEST_P(BeachCardCheck, CodeFirstThenNameClashesIgnoreLetterCase) {
    const CardCase c = GetParam();
    // A beach with an empty Id that is in no list. "a1" and "Lido Sud" both belong to {A}, yet
    // they are accepted for it, while the blank checks still apply.
    TSpiaggia senzaId;
    TSpiaggia* beach = c.withId ? own : &senzaId;
    TValidazioneEditazione v;
    const QString code = QString::fromUtf8(c.code), name = QString::fromUtf8(c.name_);
    EXPECT_EQ(TSchedaSpiaggia_Verifica::Salva(&t, beach, code, name, v), c.ok);
    if (c.ok) {
        EXPECT_EQ(v.Count(), 0);
        EXPECT_EQ(beach->Codice, code);
        EXPECT_EQ(beach->Nome, name);
    } else {
        ASSERT_EQ(v.Count(), 1);
        EXPECT_EQ(v.Item(0).Testo, QString::fromUtf8(c.message));
        // Also covers the rows where the name is at fault: with "C" and an empty name the code
        // alone would pass, but it must stay "B", so nothing is written before both checks are
        // done.
        EXPECT_NE(beach->Codice, code);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BeachCardCheck,
    ::testing::Values(CardCase{"valid", "C", "Centro", true, true, ""},
                      CardCase{"ownCodeAndName", "B", "Baia", true, true, ""},
                      CardCase{"codeClashOtherCase", "A1", "Centro", true, false, "Il codice è già utilizzato."},
                      CardCase{"nameClashOtherCase", "C", "LIDO sud", true, false, "Il nome è già utilizzato."},
                      CardCase{"bothEmptyOnlyTheCodeIsTold", "", "", true, false, "Il codice è obbligatorio."},
                      CardCase{"codeBlanks", "  ", "Centro", true, false, "Il codice è obbligatorio."},
                      CardCase{"codeLeadingBlank", " C", "Centro", true, false,
                               "Il codice non può iniziare o terminare con il carattere spazio."},
                      CardCase{"nameTrailingBlank", "C", "Centro ", true, false,
                               "Il nome non può iniziare o terminare con il carattere spazio."},
                      CardCase{"nameEmpty", "C", "", true, false, "Il nome è obbligatorio."},
                      CardCase{"noIdNoClashCheck", "a1", "Lido Sud", false, true, ""},
                      CardCase{"noIdStillBlanks", "a1 ", "Lido Sud", false, false,
                               "Il codice non può iniziare o terminare con il carattere spazio."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeachCard, WithoutABeachTheSaveIsRefusedModelloAssente) {
    TValidazioneEditazione v;
    EXPECT_FALSE(TSchedaSpiaggia_Verifica::PuoiSalvare(nullptr, nullptr, u"A"_s, u"B"_s, v));
    ASSERT_EQ(v.Count(), 1);
    EXPECT_EQ(v.Item(0).Testo, u"Modello assente"_s);
}

}  // namespace SchedaSpiaggia_Verifica_Test_detail
