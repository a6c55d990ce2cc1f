// The map by the keyboard on the demo beach: the map's viewer is one stop; the focus by a key puts
// the cursor on the first spot in sight, the arrows move it along the map's rows (across the gap
// between sectors) and columns, never off the map's edge, and keep it in sight; Enter is a tap on
// its spot; the cursor is a frame over the map, the map's bitmap stays as drawn; it goes with the
// focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <cmath>

#include "StradaBanco_TestSupport.h"
#include "StradaSullaMappa_TestSupport.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CursoreMappa_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_CursoreMappa_Test_detail {

class CursoreMappa : public strada_test::TStradaSullaMappa {
protected:
    QPointF Centro(const QString& a_cella) const {
        QPointF p;
        EXPECT_TRUE(FForm->CentroCella(a_cella, p)) << a_cella.toStdString();
        return p;
    }
    // The spots on the row of a_cella, from left to right.
    QStringList Riga(const QString& a_cella) const {
        QList<std::pair<qreal, QString>> r;
        const QPointF c = Centro(a_cella);
        for (const QString& id : FOmbrelloni)
            if (std::abs(Centro(id).y() - c.y()) < 2) r.append({Centro(id).x(), id});
        std::sort(r.begin(), r.end());
        QStringList out;
        for (const auto& x : r) out << x.second;
        return out;
    }
};

TEST_F(CursoreMappa, TheArrowsWalkTheSpotsAndEnterTapsTheOneFramed) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(w);
    TStatoSpiaggia_CursoreMappa* cursore = w->CursoreMappa();
    ASSERT_TRUE(cursore);
    QWidget* mappa = cursore->Fermata();
    QScrollArea* viewer = w->ImageViewer();
    // One stop of the window.
    int volte = 0;
    for (const TKitTastiera::TFermata& f : TKitTastiera::Fermate(w))
        if (f.W == mappa) ++volte;
    EXPECT_EQ(volte, 1);
    const QImage disegno = w->Bitmap();
    mappa->clearFocus();
    mappa->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cursore->Visibile(); }, calvexa_test::kHangMs));
    const QString primo = cursore->Cella();
    ASSERT_TRUE(FOmbrelloni.contains(primo));
    // The first in sight: none in sight lies on a row above it, or on its row to its left.
    const QRectF inVista(QPointF(-viewer->widget()->pos()), QSizeF(viewer->viewport()->size()));
    for (const QString& id : FOmbrelloni) {
        const QPointF p = Centro(id);
        if (!inVista.contains(p) || id == primo) continue;
        EXPECT_FALSE(p.y() < Centro(primo).y() - 2 || (std::abs(p.y() - Centro(primo).y()) < 2 && p.x() < Centro(primo).x()))
            << id.toStdString() << " comes before " << primo.toStdString();
    }
    // Along the row to its end, across the sectors, and no further.
    const QStringList riga = Riga(primo);
    ASSERT_GE(riga.size(), 3);
    ASSERT_EQ(riga.first(), primo);
    QStringList visti{primo};
    for (int i = 0; i < riga.size() + 2; ++i) {
        QTest::keyClick(mappa, Qt::Key_Right);
        if (visti.last() != cursore->Cella()) visti << cursore->Cella();
    }
    EXPECT_EQ(visti, riga);
    QTest::keyClick(mappa, Qt::Key_Left);
    EXPECT_EQ(cursore->Cella(), riga[riga.size() - 2]);
    // Up at the top row stays; Down goes to the row below, near the column it came from.
    const QString prima = cursore->Cella();
    QTest::keyClick(mappa, Qt::Key_Up);
    EXPECT_EQ(cursore->Cella(), prima);
    QTest::keyClick(mappa, Qt::Key_Down);
    const QString sotto = cursore->Cella();
    EXPECT_GT(Centro(sotto).y(), Centro(prima).y() + 2);
    EXPECT_LT(std::abs(Centro(sotto).x() - Centro(prima).x()), 4 * std::abs(Centro(riga[1]).x() - Centro(riga[0]).x()));
    // Far down the map: scrolled into sight.
    for (int i = 0; i < 60; ++i) QTest::keyClick(mappa, Qt::Key_Down);
    const QString inFondo = cursore->Cella();
    const QRect cornice = cursore->Cornice()->geometry().translated(viewer->widget()->pos());
    EXPECT_TRUE(viewer->viewport()->rect().intersects(cornice)) << "the cursor is out of sight";
    EXPECT_TRUE(cursore->Cornice()->geometry().contains(Centro(inFondo).toPoint()));
    // The frame is a widget over the map: the bitmap is as drawn.
    EXPECT_EQ(cursore->Cornice()->parentWidget(), viewer->widget());
    EXPECT_TRUE(cursore->Cornice()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(w->Bitmap(), disegno);
    // Enter: what a tap on the spot does.
    QTest::keyClick(mappa, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->CelleSelezionate() == QStringList{inFondo}; }, calvexa_test::kHangMs));
    EXPECT_EQ(cursore->Cella(), inFondo);
    // Away from the map the frame goes; back by a key it stands on the spot selected.
    mappa->clearFocus();
    EXPECT_FALSE(cursore->Visibile());
    mappa->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(cursore->Visibile());
    EXPECT_EQ(cursore->Cella(), inFondo);
}

}  // namespace StatoSpiaggia_CursoreMappa_Test_detail
