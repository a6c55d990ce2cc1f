/*
 * Opens the help view over a running main window, closes it with its own button and opens it
 * again, checking that a second registration or a second opening leaves the same view in place.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "../Main/MainWindowTestSupport.h"
#include "UI/Help/Aiuto_Registrazione_Unit.h"
#include "UI/Help/Frame_Main_Aiuto_Unit.h"
#include "CacheDeiDatiSulServer/InviaEMailAAmministratoreHelper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"

using namespace Qt::StringLiterals;

namespace Aiuto_Registrazione_Test_detail {

using kit_test::AttendiFinche;

class HelpFromTheMainWindow : public main_test::TMainWindowFixture {
protected:
    void TearDown() override {
        // The hook is static and would outlive the test, so it is removed before the window is
        // taken down.
        TInviaEMailAAmministratoreHelper::ImpostaChiediIndirizzo(nullptr);
        TMainWindowFixture::TearDown();
    }
};

TEST_F(HelpFromTheMainWindow, OpensOverTheWindowAndItsCloseButtonClosesIt) {
    auto f = Avvia();
    Aiuto_Registra(f.get());
    Aiuto_Registra(f.get());  // a second registration changes nothing
    Aiuto_Apri(f.get());
    TFrame_Main_Aiuto* v = Aiuto_Vista(f.get());
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return v->isVisible() && v->lvInfo()->Count() > 0; }));
    Aiuto_Apri(f.get());  // already open: the same view
    EXPECT_EQ(Aiuto_Vista(f.get()), v);
    kit_test::Attendi(300);
    kit_test::SalvaPng(f.get(), u"Main_Aiuto"_s);

    v->sbtnToolbarBack()->click();
    // The view goes away some time after the click. From here on v no longer points to a live view
    // and must not be used.
    ASSERT_TRUE(AttendiFinche([&] { return Aiuto_Vista(f.get()) == nullptr; }));
    Aiuto_Apri(f.get());  // opens again afterwards
    ASSERT_NE(Aiuto_Vista(f.get()), nullptr);
    Chiudi(f);
}

}  // namespace Aiuto_Registrazione_Test_detail
