// The percentage ring: its texts and arc for each value, its colours, the delayed start, and a
// drawn arc that runs clockwise from the top.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/Statistiche/Frame_Stat_CerchioConAnimazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Stat_CerchioConAnimazione_Test_detail {

using C = TStat_CerchioConAnimazione_ColoreEnum;
using kit_test::AttendiFinche;

// Returns false if the animation is still running when the wait gives up. Before a delayed start
// nothing is running yet, so this would return true at once; such a test must first wait for the
// animation to begin.
bool Settled(const TFrame_Stat_CerchioConAnimazione& a_view) {
    return AttendiFinche([&] { return !a_view.AnimazioneInCorso(); });
}

TEST(PercentageRing, EachValueGivesItsTextAndArc) {
    TTempDocumentsFolder docs;
    // Angles are degrees from three o'clock, with -90 at the top and 3.6 degrees for each per
    // cent. 50 gives 180 - 90 = 90; 33 gives 118.8 - 90 = 28.8, cut to 28. Values above 100 are
    // stored as 100. The value 3 ends at -72, an arc of 18 degrees instead of 10.8, while 0 draws
    // none.
    const struct {
        int Value;
        QString Text;
        QString Shown;
        int Stored;
        qreal EndAngle;
    } cases[] = {
        {50, QString(), u"50%"_s, 50, 90},     {100, QString(), u"100%"_s, 100, 270}, {150, QString(), u"100%"_s, 100, 270},
        {0, QString(), u"0%"_s, 0, -90},       {3, QString(), u"3%"_s, 3, -72},       {25, u"Occupati"_s, u"Occupati"_s, 25, 0},
        {33, QString(), u"33%"_s, 33, 28},
    };
    TFrame_Stat_CerchioConAnimazione view;
    view.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        view.AvviaAnimazione(0, c.Value, c.Text);
        // Text and stored value change with the call itself; only the arc needs the animation to
        // end.
        EXPECT_EQ(view.TestoGrande()->text(), c.Shown);
        EXPECT_EQ(view.Value0100(), c.Stored);
        ASSERT_TRUE(Settled(view));
        EXPECT_DOUBLE_EQ(view.EndAngle(), c.EndAngle);
    }
    // Called last in every test, while the view still exists.
    view.PrimaDiChiamareFree();
}

TEST(PercentageRing, TheColourChoiceColoursTheArcAndTheTexts) {
    TTempDocumentsFolder docs;
    // From and To are the two gradient colours as alpha, red, green, blue. The texts take the
    // second colour for red and green, but the first one for blue.
    const struct {
        C Colour;
        uint32_t From, To, Text;
    } cases[] = {
        {C::s_cca_c_Rosso, 0xFFFFA500, 0xFFFF0000, 0xFFFF0000},
        {C::s_cca_c_Blu, 0xFF1E90FF, 0xFF0000FF, 0xFF1E90FF},
        {C::s_cca_c_Verde, 0xFF90EE90, 0xFF008000, 0xFF008000},
    };
    TFrame_Stat_CerchioConAnimazione view;
    view.SetTitolo(u"Ombrelloni"_s);
    view.show();
    EXPECT_TRUE(view.Titolo()->isVisible());
    for (const auto& c : cases) {
        view.SetColoreEnum(c.Colour);
        view.AvviaAnimazione(0, 60, QString());
        ASSERT_TRUE(Settled(view));
        EXPECT_EQ(view.GradientColor1().rgba(), c.From);
        EXPECT_EQ(view.GradientColor2().rgba(), c.To);
        EXPECT_EQ(view.TestoGrande()->palette().color(QPalette::WindowText).rgba(), c.Text);
        EXPECT_EQ(view.Titolo()->palette().color(QPalette::WindowText).rgba(), c.Text);
    }
    view.SetTitolo(QString());
    // An empty title hides its label altogether.
    EXPECT_FALSE(view.Titolo()->isVisible());
    view.PrimaDiChiamareFree();
}

TEST(PercentageRing, ADelayedStartWaitsAndANewerStartWins) {
    TTempDocumentsFolder docs;
    TFrame_Stat_CerchioConAnimazione view;
    view.show();
    // Had this start won, 75 would end at 180 degrees (270 - 90); the 90 expected below belongs to
    // the start with 50, so the angle tells the two apart.
    view.AvviaAnimazione(150, 75, QString());
    EXPECT_FALSE(view.AnimazioneInCorso());
    EXPECT_DOUBLE_EQ(view.EndAngle(), TFrame_Stat_CerchioConAnimazione::kStartAngle);
    view.AvviaAnimazione(1, 50, QString());  // the newer start: the first one's timer must not move the arc again
    ASSERT_TRUE(AttendiFinche([&] { return view.AnimazioneInCorso(); }));
    ASSERT_TRUE(Settled(view));
    EXPECT_DOUBLE_EQ(view.EndAngle(), 90);
    kit_test::Attendi(300);  // past the first start's delay
    EXPECT_FALSE(view.AnimazioneInCorso());
    EXPECT_DOUBLE_EQ(view.EndAngle(), 90);
    view.PrimaDiChiamareFree();
}

TEST(PercentageRing, TheArcRunsClockwiseFromTheTopAndNamesAreNumbered) {
    TTempDocumentsFolder docs;
    TFrame_Stat_CerchioConAnimazione first, second;
    // The number counts instances across the whole process, so it depends on the tests run before.
    // Only the step of one between two views is fixed.
    const int n = first.objectName().section(u'_', 1).toInt();
    EXPECT_EQ(first.objectName(), u"CerchioConAnimazione_"_s + QString::number(n));
    EXPECT_EQ(second.objectName(), u"CerchioConAnimazione_"_s + QString::number(n + 1));
    EXPECT_GE(n, 1);

    first.show();
    first.AvviaAnimazione(0, 50, QString());
    ASSERT_TRUE(Settled(first));
    const QImage picture = first.grab().toImage();
    kit_test::SalvaPng(&first, u"percentage_ring"_s);
    const QPoint centre = first.CircleRect().center();
    // The light grey is the part of the ring that the arc does not cover. At 50 the arc goes from
    // the top to the bottom through the right half, so the mirrored points on the left must still
    // be grey.
    auto isGrey = [&](QPoint a_at) { return picture.pixelColor(a_at).rgb() == QColor::fromRgba(0xFFF8F8F8).rgb(); };
    EXPECT_FALSE(isGrey(centre + QPoint(40, 0)));  // three o'clock: inside the half from the top
    EXPECT_FALSE(isGrey(centre + QPoint(10, -40)));
    EXPECT_TRUE(isGrey(centre + QPoint(-40, 0)));   // nine o'clock: outside
    EXPECT_TRUE(isGrey(centre + QPoint(-10, -40)));
    EXPECT_EQ(picture.pixelColor(centre + QPoint(0, 24)).rgb(), QColor(Qt::white).rgb());  // the centre, under the text
    first.PrimaDiChiamareFree();
    second.PrimaDiChiamareFree();
}

}  // namespace Frame_Stat_CerchioConAnimazione_Test_detail
