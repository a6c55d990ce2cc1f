/*
 * Presses the language buttons and the back button of the settings frame and checks the stored
 * choice, the language in use and the messages.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "UI/ServerLink/Frame_CfgLingua_Unit.h"
#include "ServerLinkUiTestSupport.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CfgLingua_Test_detail {

namespace {
class LanguageFrameTest : public serverlink_test::TServerLinkUiTest {
protected:
    // The language is shared by the whole process, so language 1 is put back for the tests that
    // follow.
    void TearDown() override {
        (void)TTraduci::CambiaLingua(1);
        TServerLinkUiTest::TearDown();
    }
};
}  // namespace

TEST_F(LanguageFrameTest, AChoiceIsStoredInTheSettingsFileAndAsksForARestart) {
    TFrame_CfgLingua frame;
    frame.resize(400, 360);
    frame.Prepara();
    frame.show();
    EXPECT_EQ(frame.txtLinguaCorrenteValore->text(), TTraduci::LinguaId_ToDisplayText(TTraduci::LinguaId()));
    kit_test::SalvaPng(&frame, u"language"_s);

    // The repeated 2 checks that choosing the language already in use is stored and asks for a
    // restart just like a change; the last round ends on 1.
    for (int id : {2, 2, 1}) {
        Dialogs->Messages.clear();
        if (id == 2) frame.sbtnImpostaIngleseClick();
        else frame.sbtnImpostaItalianoClick();
        int32_t stored = -1;
        ASSERT_TRUE(TCfgRepository::ReadLinguaId(stored));
        EXPECT_EQ(stored, id);
        EXPECT_EQ(TTraduci::LinguaId(), id);
        EXPECT_EQ(frame.txtLinguaCorrenteValore->text(), TTraduci::LinguaId_ToDisplayText(id));
        EXPECT_EQ(Dialogs->Messages, QStringList{u"Riavviare la App."_s});
    }
}

TEST_F(LanguageFrameTest, TwoQuickBackTapsCallTheHostOnce) {
    TFrame_CfgLingua frame;
    frame.Prepara();
    int backs = 0;
    frame.FOnBackButtonClick = [&] { ++backs; };
    frame.sbtnList_ToolbarBackClick();
    frame.sbtnList_ToolbarBackClick();
    // The pause gives a late second call time to arrive before the count is read.
    kit_test::Attendi(250);
    EXPECT_EQ(backs, 1);
}

}  // namespace Frame_CfgLingua_Test_detail
