// The add-package wizard's resource picker and the resources of the package being composed.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <memory>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "UI/Catalogo/Frame_Calvexa_Risorse_LV_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnaRisorsaDaGriglia_Unit.h"
#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaUnaRisorsaDaGriglia_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Composes a package's resources by tapping available ones by id and then working on the rows this
// creates. The inner list view holds the rows: Righe reads their shown text, while
// GetRisorseOrdinate gives the resource objects with their positions. Quantities are changed
// directly or through the row's popup menu, whose commands finish later and so have to be waited
// for. The generated package name is built from the same rows together with the project's current
// catalogue.
class SelezionaRisorsaDaGriglia : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        // The plural is what the generated name uses above one piece. The test project must
        // contain this id, as the result of Find is used unchecked.
        TCalvexa::Instance().Risorse()->Find(u"{LET}"_s)->SetNomePlurale(u"Lettini"_s);
        F = std::make_unique<TFrame_SelezionaUnaRisorsaDaGriglia>();
        F->resize(420, 640);
        F->show();
        F->Prepara();
    }
    void TearDown() override {
        // The frame goes first, while the dialog service and the project it works with are still
        // in place.
        F.reset();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
    }
    QStringList Righe() const {
        QStringList out;
        TQBX_ListView* lv = F->View_SelectedResources()->Lv();
        for (int i = 0; i < lv->Count(); ++i) out << lv->Item(i)->Text();
        return out;
    }
    // Opens the menu of the row at that index and waits for it.
    void Menu(int a_index) {
        TFrame_Calvexa_Risorse_LV* lv = F->View_SelectedResources();
        lv->lvItemClickEx(lv->Lv()->Item(a_index), QPoint(10, 10));
        // A failed wait only leaves this helper; the calling test goes on.
        ASSERT_TRUE(AttendiFinche([&] { return lv->PopupAperto(); }));
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TFrame_SelezionaUnaRisorsaDaGriglia> F;
};

}  // namespace

TEST_F(SelezionaRisorsaDaGriglia, ATapAddsAResourceOnceAndTheNameFollowsThePlaces) {
    EXPECT_TRUE(F->TestoVuotoVisibile());
    EXPECT_EQ(F->View_WrapList_Risorse()->PacketViewItemsCount(), 0);  // resources only
    ASSERT_TRUE(F->View_WrapList_Risorse()->Tile(u"{SDR}"_s));
    kit_test::SalvaPng(F.get(), u"picker_risorse_vuoto"_s);

    F->RisorsaDisponibileToccata(u"{OMB}"_s);
    EXPECT_FALSE(F->TestoVuotoVisibile());
    F->RisorsaDisponibileToccata(u"{LET}"_s);
    F->RisorsaDisponibileToccata(u"{LET}"_s);  // already there: its row is shown, nothing added
    F->RisorsaDisponibileToccata(u"{NONE}"_s);  // not in the project
    F->RisorsaDisponibileToccata(QString());
    EXPECT_EQ(F->Count(), 2);
    // Five taps give two rows: the repeated, the unknown and the empty id add none.
    EXPECT_EQ(Righe(), (QStringList{u"1 x  Ombrellone"_s, u"1 x  Lettino"_s}));
    EXPECT_EQ(F->View_SelectedResources()->Lv()->ItemIndex(), 1);  // flashed
    // The selection made by the repeated tap is temporary and clears itself, so its end is waited
    // for.
    ASSERT_TRUE(AttendiFinche([&] { return F->View_SelectedResources()->Lv()->ItemIndex() == -1; }));

    TFrame_Calvexa_Risorse_LV* lv = F->View_SelectedResources();
    lv->Set_Quantity_Diff(u"{LET}"_s, +1);
    // One piece shows the bare name; from two on, the number and the plural are used.
    EXPECT_EQ(F->CreaNomeDaRisorseNellaUI(), u"Ombrellone + 2 Lettini"_s);
    // 1 - 5 would be -4; the row is held at 1.
    lv->Set_Quantity_Diff(u"{OMB}"_s, -5);  // never below 1
    EXPECT_EQ(lv->FindRowViewModel_byModelId(u"{OMB}"_s)->Qta(), 1);
    // A low limit makes the ceiling easy to reach: 2 + 10 would be 12 and stops at 3.
    lv->FMaxQuantity = 3;
    lv->Set_Quantity_Diff(u"{LET}"_s, +10);
    EXPECT_EQ(lv->FindRowViewModel_byModelId(u"{LET}"_s)->Qta(), 3);
    // Row texts keep the singular at any quantity; only the generated name turns to the plural.
    EXPECT_EQ(Righe().last(), u"3 x  Lettino"_s);

    // A resource gone from the catalogue keeps its row but leaves the generated name.
    F->RisorsaDisponibileToccata(u"{SDR}"_s);
    // The new catalogue has no {SDR}, although its row was just added. The name looks resources up
    // here, so the plural has to be set again on the new {LET} object.
    TCalvexa_NuoviElenchi elenchi;
    elenchi.Risorse = std::make_unique<TRisorse>();
    ASSERT_TRUE(elenchi.Risorse->Add(prenotazione_test::Risorsa(u"{OMB}", u"OMB", u"Ombrellone")));
    auto let = prenotazione_test::Risorsa(u"{LET}", u"LET", u"Lettino");
    let->SetNomePlurale(u"Lettini"_s);
    ASSERT_TRUE(elenchi.Risorse->Add(std::move(let)));
    TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    // The 3 comes from the row, which outlives the change of catalogue; the words come from the
    // new catalogue.
    EXPECT_EQ(F->CreaNomeDaRisorseNellaUI(), u"Ombrellone + 3 Lettini"_s);
    kit_test::SalvaPng(F.get(), u"picker_risorse"_s);
}

TEST_F(SelezionaRisorsaDaGriglia, TheRowMenuMovesAndRemovesRowsAndRenumbersThem) {
    for (const QString& id : {u"{OMB}"_s, u"{LET}"_s, u"{SDR}"_s}) F->RisorsaDisponibileToccata(id);
    TFrame_Calvexa_Risorse_LV* lv = F->View_SelectedResources();
    // Reads positions from the resource objects, not from the row texts, so a move that only
    // reordered the display would be caught. Positions start at 1, while the index given to Menu
    // starts at 0.
    const auto posizioni = [&] {
        QStringList out;
        for (const TPacchetto_Risorsa* r : F->GetRisorseOrdinate()) out << u"%1:%2"_s.arg(r->PosizioneOrdinale()).arg(r->RisorsaNome());
        return out;
    };
    EXPECT_EQ(posizioni(), (QStringList{u"1:Ombrellone"_s, u"2:Lettino"_s, u"3:Sdraio"_s}));

    Menu(0);
    kit_test::SalvaPng(F.get(), u"picker_risorse_menu"_s);
    lv->SpeedButton1Click();  // up on the first row: nothing
    // Both conditions matter: with the popup still open, the wait inside the next Menu call would
    // succeed at once on the old one.
    ASSERT_TRUE(AttendiFinche([&] { return !lv->CmdInCorso() && !lv->PopupAperto(); }));
    EXPECT_EQ(posizioni(), (QStringList{u"1:Ombrellone"_s, u"2:Lettino"_s, u"3:Sdraio"_s}));

    Menu(2);
    lv->SpeedButton1Click();
    // Had this press counted too, Sdraio would be first instead of second.
    lv->SpeedButton1Click();  // a second move meanwhile is dropped
    ASSERT_TRUE(AttendiFinche([&] { return !lv->CmdInCorso(); }));
    EXPECT_EQ(posizioni(), (QStringList{u"1:Ombrellone"_s, u"2:Sdraio"_s, u"3:Lettino"_s}));

    Menu(2);
    lv->SpeedButton2Click();  // down on the last row: nothing
    ASSERT_TRUE(AttendiFinche([&] { return !lv->CmdInCorso() && !lv->PopupAperto(); }));
    EXPECT_EQ(Righe(), (QStringList{u"1 x  Ombrellone"_s, u"1 x  Sdraio"_s, u"1 x  Lettino"_s}));

    Menu(0);
    lv->sbtnPopupRow_Qty_IncreaseClick();
    ASSERT_TRUE(AttendiFinche([&] { return Righe().first() == u"2 x  Ombrellone"_s; }));
    EXPECT_TRUE(lv->PopupAperto());  // the menu stays for another press
    // Acts on the row the menu was opened for, Ombrellone, without opening it again.
    lv->sbtn_Popup_SelectedRow_DeleteRowClick();
    ASSERT_TRUE(AttendiFinche([&] { return F->Count() == 2; }));
    // The remaining rows are numbered again from 1, with no gap left by the removed one.
    EXPECT_EQ(posizioni(), (QStringList{u"1:Sdraio"_s, u"2:Lettino"_s}));
    // A removed resource can be added again and goes to the end, at the next free position.
    F->RisorsaDisponibileToccata(u"{OMB}"_s);
    EXPECT_EQ(posizioni().last(), u"3:Ombrellone"_s);
}

}  // namespace Frame_SelezionaUnaRisorsaDaGriglia_Test_detail
