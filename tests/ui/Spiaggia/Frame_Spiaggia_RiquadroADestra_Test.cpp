// The statistics and legend box beside the map: pies of free and busy spots, the chairs and
// deckchairs only on a server, the legend and rows pages, a kind touched; with grabs of the box
// when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <thread>

#include "Foundation/Exception_Unit.h"
#include "TestSupport.h"

#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "UI/Kit/FrameTwoOptionButtons_Unit.h"
#include "UI/Spiaggia/Frame_Beach_RightSide_Stat_BarList_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Spiaggia_RiquadroADestra_Test_detail {

using K = TIconeArea_Insieme_TipoEnum;
using TPage = TFrame_Spiaggia_RiquadroADestra_StatELegenda::TStatPageId;

void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class RiquadroADestraTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear();
        FStat.BeachId = u"{B}"_s;
        FStat.OmbrelloniLiberi = 3;
        FStat.OmbrelloniOccupati = 1;
        FStat.TendeLibere = 0;
        FStat.TendeOccupate = 0;
        FStat.LettiniLiberi = 0;
        FStat.LettiniOccupati = 3;
        FStat.CabineLibere = 2;
        FStat.CabineOccupate = 0;
    }
    void TearDown() override { TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear(); }
    TSpiaggia_QuickStat_Class FStat;
};

// A kind with nothing is a green pie, all busy the orange disc, 1 of 4 a slice of 91.25 degrees.
TEST_F(RiquadroADestraTest, ThePiesFollowTheBusyShareOfEachKind) {
    TFrame_Stat_Conteggi_BarraDestra c;
    c.FDatiSuServer = [] { return false; };
    TRisorseOccupateCount_Stat r;
    c.Aggiorna(&FStat, r);
    struct TCaso {
        int Pie;
        int Stato;
        double Angolo;
        QString Testo;
    };
    const TCaso casi[] = {{0, 1, 91.25, u"25,00%"_s}, {1, 0, 0, u"0,00%"_s}, {2, 2, 0, u"100,00%"_s}, {3, 0, 0, u"0,00%"_s}};
    for (const TCaso& k : casi) {
        SCOPED_TRACE(k.Pie);
        EXPECT_EQ(c.Pie(k.Pie)->Stato(), k.Stato);
        EXPECT_DOUBLE_EQ(c.Pie(k.Pie)->AngoloFetta(), k.Angolo);
        EXPECT_EQ(c.Pie(k.Pie)->Testo(), k.Testo);
        EXPECT_FALSE(c.Pie(k.Pie)->TextVisible());
    }
    EXPECT_EQ(c.txtLiberi_Valore->text(), u"3"_s);
    EXPECT_EQ(c.txtOccupati_Valore->text(), u"1"_s);
    EXPECT_EQ(c.txtLettiniOccupatiValore->text(), u"3"_s);
    EXPECT_EQ(c.txtCabineLibereValore->text(), u"2"_s);
    // Out of range values are kept as given and drawn clamped.
    c.Pie(0)->Pie_Update(120);
    EXPECT_FLOAT_EQ(c.Pie(0)->LastUpdatePerc0100(), 120);
    EXPECT_EQ(c.Pie(0)->Stato(), 2);
    c.Clear();
    EXPECT_EQ(c.Pie(0)->Stato(), 0);
    EXPECT_TRUE(c.txtLiberi_Valore->text().isEmpty());
}

// The chairs and deckchairs show only when the bookings live on a server.
TEST_F(RiquadroADestraTest, TheChairsRowShowsOnlyOnAServer) {
    bool server = false;
    TFrame_Stat_Conteggi_BarraDestra c;
    c.FDatiSuServer = [&] { return server; };
    c.FQuantitaRisorsa = [](const QString& a_id) { return a_id == u"{A3648596-140F-4205-8CA2-59EC4379D963}"_s ? 20 : 0; };
    TRisorseOccupateCount_Stat r;
    r.IsValid = true;
    r.SedieOccupateCount = 5;
    r.SdraioOccupateCount = 2;
    c.Aggiorna(&FStat, r);
    EXPECT_EQ(c.GetDesiredHeight(), 335);
    EXPECT_TRUE(c.lyResourceCount->isHidden());
    server = true;
    c.Aggiorna(&FStat, r);
    EXPECT_EQ(c.GetDesiredHeight(), 500);
    EXPECT_FALSE(c.lyResourceCount->isHidden());
    EXPECT_EQ(c.txtSedieLibereValore->text(), u"20 - 5 = 15"_s);
    EXPECT_EQ(c.txtSedieOccupateValore->text(), u"5"_s);
    EXPECT_EQ(c.txtSdraioLibereValore->text(), u"?"_s);  // no deckchairs in the project
    EXPECT_EQ(c.txtSdraioOccupateValore->text(), u"2"_s);
    r.IsValid = false;
    c.Aggiorna(&FStat, r);
    EXPECT_TRUE(c.txtSedieLibereValore->text().isEmpty());
}

// Two touches of a tile within 60 ms report once.
TEST_F(RiquadroADestraTest, ASecondTouchWithinSixtyMillisecondsIsDropped) {
    TFrame_Stat_Conteggi_BarraDestra c;
    c.FDatiSuServer = [] { return false; };
    QList<K> riportati;
    c.OnSpotEntityKindClickProc = [&](K k) { riportati << k; };
    c.DoOnSpotEntityKindClick_Timer(K::iait_Tenda);
    c.DoOnSpotEntityKindClick_Timer(K::iait_Cabina);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !riportati.isEmpty(); }, calvexa_test::kHangMs));
    QTest::qWait(100);
    EXPECT_EQ(riportati, QList<K>{K::iait_Tenda});
    c.DoOnSpotEntityKindClick_Timer(K::iait_Cabina);
    ASSERT_TRUE(QTest::qWaitFor([&] { return riportati.size() == 2; }, calvexa_test::kHangMs));
}

// The legend first; the rows page lists ten rows for the kind touched; another kind clears the
// highlights on the map without taking the redraw's statistics meanwhile.
TEST_F(RiquadroADestraTest, TheRowsPageListsTenRowsAndAnotherKindClearsTheHighlights) {
    TFrame_Spiaggia_RiquadroADestra_StatELegenda box;
    box.Conteggi()->FDatiSuServer = [] { return false; };
    box.resize(280, 760);
    box.show();
    EXPECT_EQ(box.Pagina(), TPage::spid_Legenda);
    EXPECT_EQ(box.OptionButtons()->GetSelectedOptionButton(), box.SelectPageInfoButtonNumber());
    EXPECT_FALSE(box.Legenda()->isHidden());
    EXPECT_FALSE(box.BarList());
    FStat.Inc_Occupati_Ombrellone(u"{X}"_s);
    TRisorseOccupateCount_Stat r;
    box.Aggiorna(&FStat, r);
    Grab(&box, u"riquadro_destra_legenda"_s);

    auto& h = TBeachView_Controller_HighlightedSpots::GetInstance();
    box.OnSpotEntityKindClickProc(K::iait_Ombrellone);
    EXPECT_EQ(box.Pagina(), TPage::spid_PostiPerFilaListino);
    ASSERT_TRUE(box.BarList());
    EXPECT_TRUE(box.Legenda()->isHidden());
    EXPECT_EQ(box.OptionButtons()->GetSelectedOptionButton(), box.SelectPagePriceRowButtonNumber());
    ASSERT_EQ(box.BarList()->VisibleCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(box.BarList()->Bars()[i]->txtSpotName->text(), QStringLiteral("Fila %1").arg(i + 1));
    EXPECT_TRUE(box.BarList()->txtTitle->text().endsWith(u" per Fila listino"_s));
    Grab(&box, u"riquadro_destra_file"_s);

    h.HighlightSpots_GroupBy_SpotEntityKind_Row(false, K::iait_Ombrellone, 2);
    ASSERT_TRUE(h.IsHighlighted());
    // The same kind again on the rows page: nothing changes.
    box.OnSpotEntityKindClickProc(K::iait_Ombrellone);
    EXPECT_TRUE(h.IsHighlighted());
    // Another kind: the highlight goes.
    box.OnSpotEntityKindClickProc(K::iait_Canoa);
    EXPECT_FALSE(h.IsHighlighted());
    EXPECT_FALSE(box.IgnoreUpdatesFromDrawing());
    EXPECT_EQ(box.KindSelezionato(), K::iait_Canoa);

    // Back to the legend through its button; an unknown button raises.
    box.OnOptionButtonsClickProc(box.SelectPageInfoButtonNumber());
    EXPECT_EQ(box.Pagina(), TPage::spid_Legenda);
    EXPECT_TRUE(box.BarList()->isHidden());
    box.OnOptionButtonsClickProc(0);
    EXPECT_EQ(box.Pagina(), TPage::spid_Legenda);
    EXPECT_THROW(box.OnOptionButtonsClickProc(7), std::exception);
}

// The box is updated on the main thread only.
TEST_F(RiquadroADestraTest, AnUpdateOffTheMainThreadIsRefused) {
    TFrame_Spiaggia_RiquadroADestra_StatELegenda box;
    box.Conteggi()->FDatiSuServer = [] { return false; };
    QString errore;
    TRisorseOccupateCount_Stat r;
    std::thread t([&] {
        try {
            box.Aggiorna(&FStat, r);
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
        }
    });
    t.join();
    EXPECT_EQ(errore, u"Not UI Thread."_s);
}

}  // namespace Frame_Spiaggia_RiquadroADestra_Test_detail
