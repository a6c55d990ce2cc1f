// The picker of one resource for a package: the list by name, the quantity from 1 to 50, and
// the confirmed choice kept for the opener.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPair>
#include <QStringList>
#include <memory>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/Catalogo/Frame_SelezionaRisorsaDaElenco_PerPacchetto_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaRisorsaDaElenco_PerPacchetto_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Plays the host around the picker: the fixture loads a test project, shows the frame, goes
// through the opening calls and waits for the list, and the tests then call the frame's click
// handlers directly. A result is seen in two places, the close messages gathered in Chiusure and
// the shared choice read through RisorsaSceltaPerPacchetto(). Views change some time after a
// click, so the tests poll with AttendiFinche before they check.
class SelezionaRisorsaPerPacchetto : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        // Subscribed before the frame is built, so that no close message can be missed. The lambda
        // holds this, so TearDown must unsubscribe it before the fixture goes away.
        FId = TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
            [this](const void*, const TQBX_ViewClose_Message& a_m) { Chiusure << qMakePair(a_m.ViewId(), a_m.Risultato()); });
        F = std::make_unique<TFrame_SelezionaRisorsaDaElenco_PerPacchetto>();
        F->resize(400, 560);
        F->show();
        F->PreparaPerAnimazioneDiIngresso({});
        F->AnimazioneDiAperturaTerminata();
        // The list fills after the opening calls, so it is polled. If the three rows never come,
        // this fatal check skips the test body, while TearDown still runs.
        ASSERT_TRUE(AttendiFinche([&] { return F->LvEquipments()->count() == 3; }));
    }
    void TearDown() override {
        TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(FId);
        F.reset();
        prenotazione_test::SvuotaProgetto();
    }
    // The result can be null: a wait that runs out is only recorded here and does not stop the
    // test, so callers assert the pointer before using it.
    TFrame_RisorsaNelPacchetto_Proprieta* Apri(int a_row) {
        F->lvEquipmentsItemClick(a_row);
        EXPECT_TRUE(AttendiFinche([&] { return F->DettaglioVisibile() && F->ViewEdit(); }));
        return F->ViewEdit();
    }

    int32_t FId = -1;
    std::unique_ptr<TFrame_SelezionaRisorsaDaElenco_PerPacchetto> F;
    QList<QPair<QString, bool>> Chiusure;
};

}  // namespace

TEST_F(SelezionaRisorsaPerPacchetto, AConfirmedChoiceStaysForTheOpenerAndClosesTheHost) {
    QStringList nomi;
    for (int i = 0; i < F->LvEquipments()->count(); ++i) nomi << F->LvEquipments()->item(i)->text();
    EXPECT_EQ(nomi, (QStringList{u"Lettino"_s, u"Ombrellone"_s, u"Sdraio"_s}));
    kit_test::SalvaPng(F.get(), u"seleziona_risorsa_elenco"_s);

    TFrame_RisorsaNelPacchetto_Proprieta* p = Apri(1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->LblRisorsaNome()->text(), u"Ombrellone"_s);
    // Opening a resource is not choosing it: nothing reaches the shared choice before the save
    // press.
    EXPECT_EQ(RisorsaSceltaPerPacchetto().RisorsaId, QString());
    EXPECT_EQ(p->QtaSelezionata(), 1);
    p->sbtnQtaMenoClick();  // stays at 1
    EXPECT_EQ(p->QtaSelezionata(), 1);
    // From 1, the first 49 presses reach 50 and the other six change nothing.
    for (int i = 0; i < 55; ++i) p->sbtnQtaPiuClick();  // stops at 50
    EXPECT_EQ(p->QtaSelezionata(), 50);
    p->sbtnQtaMenoClick();
    kit_test::SalvaPng(F.get(), u"seleziona_risorsa_proprieta"_s);

    // Back to the list, then another resource confirmed.
    p->sbtnToolbarBackClick();
    ASSERT_TRUE(AttendiFinche([&] { return !F->DettaglioVisibile(); }));
    // Back in the detail only returns to the list; the host hears nothing.
    EXPECT_TRUE(Chiusure.isEmpty());
    p = Apri(2);
    ASSERT_TRUE(p);
    p->sbtnQtaPiuClick();
    p->sbtnToolbarSaveClick();
    p->sbtnToolbarSaveClick();  // once
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    // Leaves time for a second close message to show up, so that the exact comparison below proves
    // the double press closed once.
    kit_test::Attendi(120);
    EXPECT_EQ(Chiusure, (QList<QPair<QString, bool>>{{F->GetUniqueViewId(), true}}));
    EXPECT_EQ(RisorsaSceltaPerPacchetto().RisorsaId, u"{SDR}"_s);
    // One press from a fresh 1. A quantity carried over from the first resource, left at 49, would
    // give 50.
    EXPECT_EQ(RisorsaSceltaPerPacchetto().Qta, 2);
}

TEST_F(SelezionaRisorsaPerPacchetto, CancelClosesTheHostWithoutAChoice) {
    F->lvEquipmentsItemClick(99);  // no such row: nothing
    kit_test::Attendi(50);
    EXPECT_FALSE(F->DettaglioVisibile());
    // Back on the list, unlike back in the detail, ends the picker, and the message carries false.
    F->sbtnToolbar_BackClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    EXPECT_EQ(Chiusure.first(), qMakePair(F->GetUniqueViewId(), false));
}

}  // namespace Frame_SelezionaRisorsaDaElenco_PerPacchetto_Test_detail
