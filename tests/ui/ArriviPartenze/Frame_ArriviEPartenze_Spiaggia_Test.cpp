// The beach frame of the arrivals view, its header: "Espandi" slides it in 0.3 s between the
// expanded form (170 high: the date and the sentence, the bar a grey tab over the map) and the
// reduced one (50: the short line on white, covering what lies under it); a press during a slide
// turns it back from where it got to; after another beach is chosen it still expands; the view's
// own reduced form, and the map alone; the map is drawn only once the frame shows or is given a
// beach, never for a frame kept hidden.
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "UI/Kit/Frame_SelezionaSpiaggia_ListBox_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_ArriviEPartenze_Spiaggia_Test_detail {
namespace {

class IntestazioneSpiaggiaArrivi : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FFrame = std::make_unique<TFrame_ArriviEPartenze_Spiaggia>();
        FFrame->resize(900, 600);
        FFrame->show();
    }
    void TearDown() override {
        FFrame.reset();
        prenotazione_test::PrenotazioneTest::TearDown();
    }
    // Height, the tab's and the white ground's opacities, the short line's.
    void Atteso(int a_altezza, qreal a_tab, qreal a_bianco, qreal a_riga) const {
        EXPECT_EQ(FFrame->lySuperiore->height(), a_altezza);
        EXPECT_DOUBLE_EQ(FFrame->Opacita_A(), a_tab);
        EXPECT_DOUBLE_EQ(FFrame->Opacita_B(), a_bianco);
        EXPECT_DOUBLE_EQ(FFrame->Opacita_RigaBreve(), a_riga);
        // The bar at the header's bottom, its grounds filling it.
        EXPECT_EQ(FFrame->lySpiaggiaInfo->geometry(), QRect(0, a_altezza - 50, FFrame->lySuperiore->width(), 50));
        EXPECT_EQ(FFrame->rIntestazioneSuperioreDisegno_A->geometry(), FFrame->lySpiaggiaInfo->rect());
        EXPECT_EQ(FFrame->rIntestazioneSuperioreDisegno_B->geometry(), FFrame->lySpiaggiaInfo->rect());
    }
    std::unique_ptr<TFrame_ArriviEPartenze_Spiaggia> FFrame;
};

}  // namespace

TEST_F(IntestazioneSpiaggiaArrivi, EspandiSlidesTheHeaderBetweenItsTwoFormsAndTurnsBackMidway) {
    TFrame_ArriviEPartenze_Spiaggia& f = *FFrame;
    QSignalSpy fine(f.AnimazioneIntestazione(), &QAbstractAnimation::finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.lySpiaggiaInfo->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(f.Ridotto());
    Atteso(170, 1, 0, 0);
    EXPECT_EQ(f.AnimazioneIntestazione()->totalDuration(), 300);
    EXPECT_TRUE(f.sbtnEspandi->isVisible());
    EXPECT_EQ(f.sbtnEspandi->text(), u"Espandi"_s);
    f.grab().save(QDir::temp().filePath(u"calvexa_h6_arrivals_beach_header_expanded.png"_s));

    QTest::mouseClick(f.sbtnEspandi, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fine.count() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(f.Ridotto());
    Atteso(50, 0, 1, 1);
    f.grab().save(QDir::temp().filePath(u"calvexa_h6_arrivals_beach_header_reduced.png"_s));

    // Out again, and back in before it got there: the second slide starts where the first was.
    QTest::mouseClick(f.sbtnEspandi, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.AnimazioneIntestazione()->state() == QAbstractAnimation::Running; }, calvexa_test::kHangMs));
    // Held halfway, where the press finds it.
    f.AnimazioneIntestazione()->pause();
    f.AnimazioneIntestazione()->setCurrentTime(150);
    const int aMeta = f.lySuperiore->height();
    ASSERT_GT(aMeta, 50);
    ASSERT_LT(aMeta, 170);
    EXPECT_FALSE(f.Ridotto());
    QTest::mouseClick(f.sbtnEspandi, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Ridotto(); }, calvexa_test::kHangMs));
    EXPECT_LE(f.lySuperiore->height(), aMeta + 20);  // no jump to the full height first
    ASSERT_TRUE(QTest::qWaitFor([&] { return fine.count() == 2; }, calvexa_test::kHangMs));
    Atteso(50, 0, 1, 1);
}

TEST_F(IntestazioneSpiaggiaArrivi, TheViewsReducedFormHasNoExpandButtonAndTheMapCanStandAlone) {
    TFrame_ArriviEPartenze_Spiaggia& f = *FFrame;
    f.PreparaRidotto();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.lySpiaggiaInfo->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(f.Ridotto());
    Atteso(50, 0, 1, 1);
    EXPECT_FALSE(f.sbtnEspandi->isVisible());
    EXPECT_FALSE(f.sbtnEspandi->isEnabled());
    EXPECT_FALSE(f.txtTotale->isVisible());
    EXPECT_FALSE(f.txtSpiaggiaSelezionataInfo->isVisible());
    EXPECT_TRUE(f.lblNumeroDiCelleSelezionareNellaSpiaggia->isVisible());
    f.NascondiToolbarSelezioneSpiaggia();
    EXPECT_FALSE(f.lySuperiore->isVisible());
    EXPECT_FALSE(f.lySpiaggiaInfo->isVisible());
}

// After another beach is chosen the header's buttons work again: a reduced header still expands.
TEST_F(IntestazioneSpiaggiaArrivi, AfterAnotherBeachIsChosenTheReducedHeaderStillExpands) {
    auto t = prenotazione_test::TopologiaDiProva();
    auto seconda = std::make_unique<TSpiaggia>();
    seconda->Id = u"{S2}"_s;
    seconda->Nome = u"Baia Azzurra"_s;
    seconda->Codice = u"B"_s;
    seconda->PosizioneOrdinale = 1;
    ASSERT_TRUE(t->Spiagge()->Add(std::move(seconda)));
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(t));
    FFrame = std::make_unique<TFrame_ArriviEPartenze_Spiaggia>();
    TFrame_ArriviEPartenze_Spiaggia& f = *FFrame;
    f.resize(900, 600);
    f.show();
    f.Prepare(TVista_Enum::vq_Arrivals, QStringList{u"{A1}"_s}, u"{S1}"_s);
    QSignalSpy fine(f.AnimazioneIntestazione(), &QAbstractAnimation::finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.sbtnSelezionaSpiaggia->isVisible(); }, calvexa_test::kHangMs));
    QTest::mouseClick(f.sbtnEspandi, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fine.count() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(f.Ridotto());

    // "Seleziona spiaggia..", then the other beach in its list.
    QTest::mouseClick(f.sbtnSelezionaSpiaggia, Qt::LeftButton);
    TFrame_SelezionaSpiaggia_ListBox* elenco = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                for (QWidget* c : w->findChildren<QWidget*>())
                    if (auto* l = dynamic_cast<TFrame_SelezionaSpiaggia_ListBox*>(c)) elenco = l;
        return elenco != nullptr;
    }, calvexa_test::kHangMs));
    const int riga = elenco->RigaDi(u"{S2}"_s);
    ASSERT_GE(riga, 0);
    QListWidget* lb = elenco->lbSelezionaSpiaggia;
    QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualItemRect(lb->item(riga)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.BeachId() == u"{S2}"_s && f.sbtnEspandi->isEnabled(); }, calvexa_test::kHangMs));
    QTest::mouseClick(f.sbtnEspandi, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fine.count() == 2; }, calvexa_test::kHangMs));
    EXPECT_FALSE(f.Ridotto());
    Atteso(170, 1, 0, 0);
}

// The frame's map (its class has no meta-object of its own: found by its C++ type).
TFrame_Layout_Disegno* MappaDi(QWidget* a_frame) {
    for (QWidget* w : a_frame->findChildren<QWidget*>())
        if (auto* m = dynamic_cast<TFrame_Layout_Disegno*>(w)) return m;
    return nullptr;
}

// The arrivals view keeps this frame hidden under its bookings grid until the operator asks for the
// beach: made hidden, it draws nothing; shown alone, it draws the beach of the start once; shown
// and given a beach at once, it draws that beach only.
TEST_F(IntestazioneSpiaggiaArrivi, TheMapIsDrawnOnlyOnceTheFrameShowsOrIsGivenABeach) {
    auto nascosto = std::make_unique<TFrame_ArriviEPartenze_Spiaggia>();
    TFrame_Layout_Disegno* mappa = MappaDi(nascosto.get());
    ASSERT_TRUE(mappa);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(mappa->DisegnaCount(), 0);
    nascosto->resize(900, 600);
    nascosto->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mappa->DisegnaCount() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(nascosto->BeachId(), u"{S1}"_s);

    auto dato = std::make_unique<TFrame_ArriviEPartenze_Spiaggia>();
    TFrame_Layout_Disegno* suaMappa = MappaDi(dato.get());
    ASSERT_TRUE(suaMappa);
    dato->resize(900, 600);
    dato->show();
    dato->Prepare(TVista_Enum::vq_Arrivals, QStringList{u"{A1}"_s}, u"{S1}"_s);
    const int32_t dopoPrepare = suaMappa->DisegnaCount();
    EXPECT_GT(dopoPrepare, 0);
    // The drawing the show had left for later is not made over the beach given.
    QCoreApplication::sendPostedEvents(dato.get(), QEvent::MetaCall);
    EXPECT_EQ(suaMappa->DisegnaCount(), dopoPrepare);
    EXPECT_EQ(dato->SelectedSpots(), QStringList{u"{A1}"_s});
}

}  // namespace Frame_ArriviEPartenze_Spiaggia_Test_detail
