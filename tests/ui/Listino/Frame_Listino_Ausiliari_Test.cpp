#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "../Kit/KitUiTestSupport.h"
#include "IView_Unit.h"
#include "Listino/Frame_Listino_AddEdit_Griglia_Nome_Unit.h"
#include "Listino/Frame_POS_ContenitorePerSistemaDiAnimazione_Unit.h"
#include "Listino/Frame_Pacchetto_PrezzoConGriglia_Unit.h"
#include "MessageManager_Unit.h"
#include "TListino_List_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_Listino_Ausiliari_Test_detail {

using kit_test::AttendiFinche;

TEST(ListinoAusiliari, TheContainerClosesOnceWithTheSavedFlagAndOpensAgain) {
    calvexa_test::EnsureApp();
    TFrame_POS_ContenitorePerSistemaDiAnimazione c;
    QList<bool> chiusure;
    const int32_t sub = TMessageManager::DefaultManager().SubscribeToMessage<TViewMessage>(
        [&](const void*, const TViewMessage& a_m) {
            if (a_m.UniqueViewId() == c.GetUniqueViewId()) chiusure << a_m.ModalResult();
        });
    c.resize(360, 300);
    c.show();
    EXPECT_EQ(c.PulsanteAnnulla()->text(), u"Annulla"_s);
    EXPECT_EQ(c.PulsanteSalva()->text(), u"Salva"_s);
    EXPECT_FALSE(c.GetUniqueViewId().isEmpty());
    c.PulsanteSalva()->click();
    c.PulsanteAnnulla()->click();  // dropped: a close is under way
    ASSERT_TRUE(AttendiFinche([&] { return !chiusure.isEmpty(); }, 3000));
    kit_test::Attendi(150);
    EXPECT_EQ(chiusure, QList<bool>{true});
    c.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    EXPECT_FALSE(c.ChiusuraInCorso());
    c.PulsanteAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return chiusure.size() == 2; }, 3000));
    EXPECT_EQ(chiusure.last(), false);
    TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(sub);
}

TEST(ListinoAusiliari, TheGridNameEditorShowsAndWritesItsInfo) {
    calvexa_test::EnsureApp();
    TFrame_Listino_AddEdit_Griglia_Nome f;
    EXPECT_EQ(f.Nome()->maxLength(), 80);
    EXPECT_FALSE(f.ViewToModel());
    TListino_GrigliaInfo info;
    info.Usata = true;
    info.Descrizione = u"Alta stagione"_s;
    f.ModelToView(&info);
    EXPECT_TRUE(f.SwitchUsato()->isChecked());
    EXPECT_EQ(f.Nome()->text(), u"Alta stagione"_s);
    f.SwitchUsato()->setChecked(false);
    f.Nome()->setText(u"Bassa"_s);
    ASSERT_TRUE(f.ViewToModel());
    EXPECT_FALSE(info.Usata);
    EXPECT_EQ(info.Descrizione, u"Bassa"_s);
    f.ModelToView(nullptr);
    EXPECT_FALSE(f.SwitchUsato()->isChecked());
    EXPECT_TRUE(f.Nome()->text().isEmpty());
    EXPECT_FALSE(f.ViewToModel());
}

TEST(ListinoAusiliari, ThePricingLayoutHasItsThreeWaysAndNoBehaviour) {
    calvexa_test::EnsureApp();
    TFrame_Pacchetto_PrezzoConGriglia f;
    f.resize(360, 320);
    f.show();
    EXPECT_EQ(f.Opzione(0)->text(), u"Fisso"_s);
    EXPECT_EQ(f.Opzione(1)->text(), u"Listino"_s);
    EXPECT_EQ(f.Opzione(2)->text(), u"Automatico"_s);
    EXPECT_EQ(f.Schede()->count(), 3);
    EXPECT_EQ(f.Schede()->widget(1), f.LayoutGriglia());
    f.Opzione(2)->click();
    EXPECT_EQ(f.Schede()->currentIndex(), 0);
    kit_test::SalvaPng(&f, u"prezzo_con_griglia"_s);
}

}  // namespace Frame_Listino_Ausiliari_Test_detail
