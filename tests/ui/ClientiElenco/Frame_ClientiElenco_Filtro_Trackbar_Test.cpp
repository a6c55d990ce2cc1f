/*
 * Checks the slider filter used for purchases, residual amount and days of stay, against three
 * bookings held by an array controller. Prepara picks the kind, the controller to count in and the
 * maximum; SetValue then moves the slider, and the tests read the resulting label, value or change
 * report. Expected customer counts follow from the figures given to Add in SetUp.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/Kit/Frame_ClientiElenco_Filtro_Trackbar_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElenco_Filtro_Trackbar_Test_detail {

using Q = TClientiElenco_Filtro_Trackbar_Quale;

namespace {

class FilterTrackBar : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // Purchases 30, 50, 70; residuals 10 (paid), 40, 60; days 1, 3, 5.
        Add(30, 10, true, 1);
        Add(50, 40, false, 3);
        Add(70, 60, false, 5);
        QList<TPrenotazione*> array;
        // The controller gets raw pointers, while FBookings keeps the ownership.
        for (auto& b : FBookings) array.append(b.get());
        FCtl.SetArray(array);
    }
    // Both ends of the stay count, hence the minus one: 3 days run from 1 to 3 July. The beach
    // position covers the same dates as the booking.
    void Add(int a_purchases, int a_residual, bool a_paid, int a_days) {
        auto b = std::make_unique<TPrenotazione>();
        const TDateTime from = DateTimeCore::EncodeDate(2024, 7, 1);
        b->ImpostaPermanenza(from, true, from + a_days - 1, true);
        auto p = std::make_unique<TPosizioneSullaSpiaggia>();
        p->CellaId = u"{A1}"_s;
        p->DataDa = from;
        p->DataA = from + a_days - 1;
        b->PosizioniSullaSpiaggia()->Add(std::move(p));
        b->TotaleDaPagare = Currency(a_purchases);
        b->TotaleResiduo = Currency(a_residual);
        b->Pagato = a_paid;
        FBookings.push_back(std::move(b));
    }
    // Builds expected amounts with Format under the Italian locale set in SetUp, so the tests do
    // not spell out the currency layout.
    static QString Money(int a_value) { return Format(u"%m"_s, {Currency(a_value)}); }

    // Declared before FCtl so that it is destroyed after it, and the controller's pointers stay
    // valid for its whole life.
    std::vector<std::unique_ptr<TPrenotazione>> FBookings;
    TPO_Array_Controller FCtl;
};

// A maximum of zero leaves no range to choose from, so the slider is disabled and the label says
// the filter is not used.
TEST_F(FilterTrackBar, NoMaximumIsDisabledAndNotInUse) {
    TFrame_ClientiElenco_Filtro_Trackbar f;
    f.Prepara(Q::ce_ft_q_ImportoAcquisti, &FCtl, Currency(0));
    EXPECT_FALSE(f.TrackBar_ValoreAcquisti->isEnabled());
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Filtro importo totale non usato"_s);
}

// Preparing again keeps the position if it still fits: 120 survives a maximum of 150. With a
// maximum of 80 it drops to 0, which means no filter, and is not cut down to 80.
TEST_F(FilterTrackBar, APositionAboveTheNewMaximumGoesBackToZero) {
    TFrame_ClientiElenco_Filtro_Trackbar f;
    f.Prepara(Q::ce_ft_q_ImportoAcquisti, &FCtl, Currency(200));
    f.SetValue(Currency(120));
    f.Prepara(Q::ce_ft_q_ImportoAcquisti, &FCtl, Currency(150));
    EXPECT_EQ(f.Value(), Currency(120));
    f.Prepara(Q::ce_ft_q_ImportoAcquisti, &FCtl, Currency(80));
    EXPECT_EQ(f.Value(), Currency(0));
}

TEST_F(FilterTrackBar, DescriptionsAndCountsOfTheThreeKinds) {
    TFrame_ClientiElenco_Filtro_Trackbar f;
    f.Prepara(Q::ce_ft_q_ImportoAcquisti, &FCtl, Currency(70));
    EXPECT_EQ(f.txtMinValoreAcquisti->text(), Money(0));
    EXPECT_EQ(f.txtMaxValoreAcquisti->text(), Money(70));
    f.SetValue(Currency(50));
    // The threshold is inclusive: purchases of 50 and 70 both reach 50, which gives 2.
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Mostra i clienti che hanno acquistato per almeno\n"_s + Money(50) + u" (2 clienti)"_s);
    f.SetValue(Currency(70));
    // One match takes the singular word.
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Mostra i clienti che hanno acquistato per almeno\n"_s + Money(70) + u" (1 cliente)"_s);
    // The label is rewritten at once by the switch, without another SetValue.
    f.SetMostraNumeroDiRisultatiDelFiltro(false);
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Mostra i clienti che hanno acquistato per almeno\n"_s + Money(70));
    f.SetMostraNumeroDiRisultatiDelFiltro(true);
    // The maximum is raised above the largest purchase, 70, so that 80 matches nobody. The count
    // is then left out instead of being shown as zero.
    f.Prepara(Q::ce_ft_q_ImportoAcquisti, &FCtl, Currency(100));
    f.SetValue(Currency(80));
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Mostra i clienti che hanno acquistato per almeno\n"_s + Money(80));

    // Residual: the paid booking never counts.
    f.Prepara(Q::ce_ft_q_ImportoResiduo, &FCtl, Currency(60));
    // Residuals are 10, 40 and 60, but the 10 belongs to the paid booking, so the count is 2 and
    // not 3.
    f.SetValue(Currency(10));
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Mostra i clienti che devono almeno\n"_s + Money(10) + u" (2 clienti)"_s);
    f.SetValue(Currency(0));
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Filtro importo residuo non usato"_s);

    // Days travel through the same Currency parameters as the amounts; the kind decides the
    // wording and the unit.
    f.Prepara(Q::ce_ft_q_QuantiGiorniAncora, &FCtl, Currency(5));
    EXPECT_EQ(f.txtMinValoreAcquisti->text(), u"0 gg"_s);
    EXPECT_EQ(f.txtMaxValoreAcquisti->text(), u"5 gg"_s);
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Filtro permanenza prevista non usato"_s);
    // Day and customer words take singular or plural independently: here one day with three
    // customers, below five days with one.
    f.SetValue(Currency(1));
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Mostra i clienti che rimangono\n1 giorno (3 clienti)"_s);
    f.SetValue(Currency(5));
    EXPECT_EQ(f.txtAcquistiValore->text(), u"Mostra i clienti che rimangono\n5 giorni (1 cliente)"_s);
}

// Ten slider steps from 21 to 30 stand for a drag. The value follows at once, but the report is
// held back until the steps stop, so no call has come before the event loop runs and one comes
// after.
TEST_F(FilterTrackBar, TheOperatorsDragReportsOnceAfterItStops) {
    TFrame_ClientiElenco_Filtro_Trackbar f;
    int changes = 0;
    f.OnModificato = [&] { ++changes; };
    f.Prepara(Q::ce_ft_q_ImportoAcquisti, &FCtl, Currency(70));
    f.SetValue(Currency(20));  // the code's own change: never reported
    for (int v = 21; v <= 30; ++v) f.TrackBar_ValoreAcquisti->setValue(v);  // as a drag does
    EXPECT_EQ(f.Value(), Currency(30));
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes > 0; }, calvexa_test::kHangMs));
    // Keeps waiting after the first report so that a second one would be counted.
    QTest::qWait(300);
    EXPECT_EQ(changes, 1);
}

// Has no expectations of its own: it shows the three kinds together and saves a picture when the
// environment variable names a folder.
TEST_F(FilterTrackBar, ScreenGrabOfTheThreeKinds) {
    QWidget host;
    auto* v = new QVBoxLayout(&host);
    auto add = [&](Q a_q, int a_max, int a_value) {
        // Owned by host through the parent argument, so it is freed when host leaves scope.
        auto* f = new TFrame_ClientiElenco_Filtro_Trackbar(&host);
        f->setFixedSize(320, 120);
        f->Prepara(a_q, &FCtl, Currency(a_max));
        f->SetValue(Currency(a_value));
        v->addWidget(f);
        return f;
    };
    add(Q::ce_ft_q_ImportoAcquisti, 70, 50);
    add(Q::ce_ft_q_ImportoResiduo, 60, 0);
    add(Q::ce_ft_q_QuantiGiorniAncora, 5, 3);
    host.show();
    // Lets the pending show and layout events run before the picture is taken.
    QApplication::processEvents();
    if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty())
        host.grab().save(QDir(QString::fromUtf8(dir)).filePath(u"filtro_trackbar.png"_s));
}

}  // namespace

}  // namespace Frame_ClientiElenco_Filtro_Trackbar_Test_detail
