/*
 * Tests four small frames used around price lists: a container that reports Save or Cancel by
 * message, an editor for a grid's name and used flag, a three-way pricing layout, and a host that
 * embeds the price grid for editing. There is no fixture, so a test creates its own objects and
 * puts back the shared state it changes, such as the message subscription or the divide toggle.
 * Edited data stays owned by the test, and the frames write to it through pointers.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLocale>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "../Kit/KitUiTestSupport.h"
#include "Foundation/IView_Unit.h"
#include "UI/Listino/Frame_Listino_AddEdit_Griglia_Nome_Unit.h"
#include "UI/Listino/Frame_POS_GrigliaPrezzi_Editazione_Unit.h"
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_Unit.h"
#include "UI/Listino/Frame_POS_ContenitorePerSistemaDiAnimazione_Unit.h"
#include "UI/Listino/Frame_Pacchetto_PrezzoConGriglia_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_Listino_Ausiliari_Test_detail {

using kit_test::AttendiFinche;

// A close is answered once per opening: the first button pressed decides the result, and preparing
// the entrance again makes the container ready for another close.
TEST(ListinoAusiliari, TheContainerClosesOnceWithTheSavedFlagAndOpensAgain) {
    calvexa_test::EnsureApp();
    TFrame_POS_ContenitorePerSistemaDiAnimazione c;
    QList<bool> chiusure;
    // The message manager is shared, so messages are filtered by view id. The lambda holds
    // references to locals of this test, hence the Unsubscribe at the end.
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
    ASSERT_TRUE(AttendiFinche([&] { return !chiusure.isEmpty(); }));
    // Extra time for a second message to arrive; without it the check below could pass before a
    // wrong one was delivered.
    kit_test::Attendi(150);
    EXPECT_EQ(chiusure, QList<bool>{true});
    c.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    EXPECT_FALSE(c.ChiusuraInCorso());
    c.PulsanteAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return chiusure.size() == 2; }));
    // Annulla reports false where Salva reported true.
    EXPECT_EQ(chiusure.last(), false);
    TMessageManager::DefaultManager().Unsubscribe<TViewMessage>(sub);
}

// The editor works on the struct it was last given: ModelToView fills the widgets and ViewToModel
// writes them back, returning false when there is no struct.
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
    // Null unbinds the editor and resets both widgets, so nothing of the previous struct remains
    // on screen.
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
    // Clicking the third option leaves the first page showing: the options are not tied to the
    // pages.
    EXPECT_EQ(f.Schede()->currentIndex(), 0);
    kit_test::SalvaPng(&f, u"prezzo_con_griglia"_s);
}

// Follows one price from a tap on a drawn cell through the editor into the grid owned by the test,
// then frees the host and checks that the price is still there.
TEST(ListinoAusiliari, TheGridEditHostEmbedsTheDrawnGridAndWritesIntoTheHostsGrid) {
    calvexa_test::EnsureApp();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Set on purpose: the toggle's last state is static, and the test must show that an
    // unspecified kind ignores it. It is set back to false at the end for later tests.
    TFrame_POS_GrigliaPrezzi::ImpostaUltimoStatoDividi(true);
    // Declared before the host, so it outlives the frames that point to it.
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{G}"_s);
    g.SetRighe_UdM(TListino_GrigliaPrezzi_Riga_UdM_Enum::l_gp_r_udm_Fila);
    g.SetColonne_UdM(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g.ImpostaNumeroDiColonneRighe(8, 3);
    // Rows span 1-10, 11-20 and 21-30; the columns stand for 1 to 8 days.
    for (int32_t r = 0; r < 3; ++r) g.ImpostaRiga(r, QString(), 10 * r + 1, 10 * r + 10, QString());
    for (int32_t c = 0; c < 8; ++c) g.ImpostaColonna_RINOMINA(c, c + 1, 0, QString());

    auto host = std::make_unique<TFrame_POS_GrigliaPrezzi_Editazione>();
    host->resize(820, 420);
    host->show();
    // A QPointer turns null when the frame is destroyed, which is how the release is checked
    // below.
    QPointer<TFrame_POS_GrigliaPrezzi> f = host->Griglia();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->parentWidget(), host->LayoutGriglia());
    EXPECT_EQ(host->LayoutGriglia()->objectName(), u"lyGrigliaPrezzi"_s);
    EXPECT_EQ(f->Quale(), TListino_GrigliaQuale_Enum::lgq_NonSpecificato);
    // Fills the first row with 101, 202, 303, 404, 505 and 12500. Columns 6 and 7 stay without a
    // price, as does the cell edited below.
    for (int32_t c = 0; c < 6; ++c) (void)g.ScriviCella(0, c, true, Currency::FromInt64(c == 5 ? 12500 : 101 * (c + 1)));
    f->PreparaDa(&g);
    kit_test::Attendi(20);
    // The grid fills the host's layout.
    EXPECT_EQ(f->geometry(), host->LayoutGriglia()->rect());

    // A real tap on the cell of row 2 and the 7-day column, then typing and "Salva".
    const TCellaViewModel* e = f->Elementi().Trova(1, 6);
    ASSERT_NE(e, nullptr);
    kit_test::Tap(f->Tabella(), e->FRect.center());
    ASSERT_TRUE(f->EditorAperto());
    // Kind unspecified: a typed amount is never divided by the days, whatever the toggle said.
    EXPECT_FALSE(f->DividiOfferto());
    EXPECT_TRUE(f->PulsanteDividi()->isHidden());
    // The comma is the decimal sign of the Italian locale set above: "12,5" becomes 12 units and
    // 5000 ten-thousandths.
    QTest::keyClicks(f->EditEditor(), u"12,5"_s);
    kit_test::SalvaPng(host.get(), u"griglia_editazione_host"_s);
    QTest::mouseClick(f->PulsanteSalva(), Qt::LeftButton);
    EXPECT_FALSE(f->EditorAperto());
    bool esiste = false;
    Currency v;
    ASSERT_TRUE(g.LeggiCella(1, 6, esiste, v));
    EXPECT_TRUE(esiste);
    EXPECT_EQ(v, Currency::FromUnitsAndTenThousandths(12, 5000));
    // The drawn text has to follow the stored price, so saving must refresh the view too.
    EXPECT_EQ(f->Elementi().Trova(1, 6)->FText, g.FmtValoreCella(1, 6, false, true));
    kit_test::SalvaPng(host.get(), u"griglia_editazione_host_salvata"_s);

    // Freeing releases the grid frame once; the host's grid stays as written.
    host->PrimaDiChiamareFree();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(host->Griglia(), nullptr);
    // A second call, with the grid frame already gone, must do nothing.
    host->PrimaDiChiamareFree();
    host.reset();
    ASSERT_TRUE(g.LeggiCella(1, 6, esiste, v));
    EXPECT_TRUE(esiste);
    TFrame_POS_GrigliaPrezzi::ImpostaUltimoStatoDividi(false);
}

// Here the host is deleted by its parent window, without PrimaDiChiamareFree and with an edit
// still in progress.
TEST(ListinoAusiliari, AWindowClosedWithTheCellEditorOpenTakesTheHostAndItsGridAlong) {
    calvexa_test::EnsureApp();
    TListino_GrigliaPrezzi g;
    g.SetCelle_UdM(TListino_GrigliaPrezzi_Cella_UdM_Enum::l_gp_cella_udm_PrezzoConIVA);
    g.ImpostaNumeroDiColonneRighe(3, 2);
    for (int32_t r = 0; r < 2; ++r) g.ImpostaRiga(r, QString(), r + 1, r + 1, QString());
    for (int32_t c = 0; c < 3; ++c) g.ImpostaColonna_RINOMINA(c, c + 1, 0, QString());
    auto window = std::make_unique<QWidget>();
    window->resize(600, 400);
    // No delete is needed: the window, as Qt parent, owns the host.
    auto* host = new TFrame_POS_GrigliaPrezzi_Editazione(window.get());
    host->setGeometry(0, 0, 600, 400);
    window->show();
    QPointer<TFrame_POS_GrigliaPrezzi> f = host->Griglia();
    f->PreparaDa(&g);
    kit_test::Tap(f->Tabella(), f->Elementi().Trova(1, 1)->FRect.center());
    ASSERT_TRUE(f->EditorAperto());
    // The callout sits on the window while open.
    EXPECT_EQ(f->EditorCallout()->parentWidget(), window.get());
    // The open callout is a child of the window and not of the host, so destroying the window has
    // to take both down in whatever order Qt deletes them.
    window.reset();
    EXPECT_TRUE(f.isNull());
}

}  // namespace Frame_Listino_Ausiliari_Test_detail
