// The beach window's option panels, as the operator uses them with the mouse and the keyboard:
// the drawing options, the text options and "Opzioni" show one at a time, each closing the one
// on show, and Esc closes the panel on show and its cover, as a tap on the cover does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "StradaBanco_TestSupport.h"
#include "StradaSullaMappa_TestSupport.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraInferiore_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_PannelliOpzioni_Test_detail {

using namespace strada_banco_test;

class PannelliOpzioni : public strada_test::TStradaSullaMappa {
protected:
    // Esc where the keyboard is: the focused control of the active window.
    static void Esc(TForm_StatoSpiaggia* a_w) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == a_w ? f : a_w, Qt::Key_Escape);
    }
    // A control pressed while a panel's cover lies over it: the tap meets the cover first, which
    // closes the panel on show, then the control, as the operator's next tap does.
    static bool PremiSottoLaCopertura(TForm_StatoSpiaggia* a_w, QWidget* a_b) {
        if (!a_b || !Finche([] { return Fermo(); })) return false;
        QWidget* sopra = InCimaAl(a_b);
        if (sopra && sopra != a_b && !a_b->isAncestorOf(sopra) && sopra->objectName() == u"rOpaqueScreen"_s) {
            if (!Premi(sopra, sopra->mapFromGlobal(a_b->mapToGlobal(a_b->rect().center())))) return false;
            if (!CoperturaNascosta(a_w)) return false;
        }
        return Premi(a_b);
    }
    // "Opzioni" of the top bar's drop-down menu.
    static bool ApriOpzioni(TForm_StatoSpiaggia* a_w) {
        QLabel* icona = Visibile<QLabel>(a_w, [](QLabel* l) { return l->objectName() == u"imgMenuADiscesa"_s; });
        if (!icona || !PremiSottoLaCopertura(a_w, icona->parentWidget())) return false;
        if (!Finche([&] { return a_w->Sovrapposizioni().MenuADiscesa_Visibile(); })) return false;
        if (!Premi(a_w->Sovrapposizioni().MenuADiscesa_Pulsante(8))) return false;
        return Finche([&] { return a_w->Viste().OpzioniMenu_Visibile() && Fermo(); });
    }
    static bool CoperturaNascosta(TForm_StatoSpiaggia* a_w) {
        return Finche([&] { return a_w->Viste().OpaqueScreen_Stato() == 0; });
    }
};

TEST_F(PannelliOpzioni, OnePanelAtATimeAndEscClosesIt) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(Finche([&] { return Fermo(); }));
    TStatoSpiaggia_VisteOspitate& v = w->Viste();
    QToolButton* disegno = w->BarraInferiore().Barra()->sbtnPopupOpzioni;
    QToolButton* testo = w->BarraInferiore().Barra()->sbtnPopupFont;

    // The drawing options, then the text options from the bar beside them (the tap meets the
    // drawing options' cover first): one panel on show.
    ASSERT_TRUE(Premi(disegno));
    ASSERT_TRUE(Finche([&] { return v.DrawOptionsPopup_Visibile() && Fermo(); }));
    ASSERT_TRUE(PremiSottoLaCopertura(w, testo));
    ASSERT_TRUE(Finche([&] { return v.FontOptionsPopup_Visibile() && Fermo(); }));
    EXPECT_FALSE(v.DrawOptionsPopup_Visibile());
    EXPECT_EQ(v.OpaqueScreen_Stato(), 1);
    strada_test::Grab(w, u"pannelli_opzioni_testo"_s);
    Esc(w);
    EXPECT_FALSE(v.FontOptionsPopup_Visibile());
    EXPECT_TRUE(CoperturaNascosta(w));

    // "Opzioni" while the drawing options are on show takes their place; Esc closes it.
    ASSERT_TRUE(Premi(disegno));
    ASSERT_TRUE(Finche([&] { return v.DrawOptionsPopup_Visibile() && Fermo(); }));
    ASSERT_TRUE(ApriOpzioni(w));
    EXPECT_FALSE(v.DrawOptionsPopup_Visibile());
    EXPECT_NE(v.OpaqueScreen_Stato(), 0);
    strada_test::Grab(w, u"pannelli_opzioni_opzioni"_s);
    Esc(w);
    EXPECT_FALSE(v.OpzioniMenu_Visibile());
    EXPECT_TRUE(CoperturaNascosta(w));

    // With nothing on show, Esc changes nothing; the drawing options open again.
    Esc(w);
    EXPECT_EQ(v.OpaqueScreen_Stato(), 0);
    ASSERT_TRUE(Premi(disegno));
    EXPECT_TRUE(Finche([&] { return v.DrawOptionsPopup_Visibile() && v.OpaqueScreen_Stato() == 1; }));
}

}  // namespace StatoSpiaggia_PannelliOpzioni_Test_detail
