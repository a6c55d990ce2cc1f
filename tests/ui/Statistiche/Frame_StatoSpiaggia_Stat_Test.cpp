/*
 * Drives the beach statistics window and its frames over a fixed season, with a made-up reading as
 * their data. A test publishes the reading in the shared state, calls Prepare and waits in two
 * steps: for the result of the update thread, then for the grids, which are still being built
 * after it. Texts, tables and the pie are then compared with the season's known figures. The tool
 * bar and the spots grid are also tried alone, without any reading. Pictures are written only when
 * the environment names a folder for them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

#include "../../core/Modelli/StagioneFissaTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "Modelli/Occupazione/ProjectCaches_Unit.h"
#include "Modelli/Statistiche/Stat_ToolbarTop_SelectSingleDate_Model_Unit.h"
#include "UI/Statistiche/Frame_EquipmentBusyCount_ManyDays_Grid_Unit.h"
#include "UI/Statistiche/Frame_Stat_AvailableAndBusySpots_Unit.h"
#include "UI/Statistiche/Frame_Stat_EquipmentBusyCount_SingleDay_Unit.h"
#include "UI/Statistiche/Frame_Stat_GuestsCount_SingleDay_Unit.h"
#include "UI/Statistiche/Frame_Stat_ToolbarTop_SelectSingleDateButtons_Unit.h"
#include "UI/Statistiche/Frame_StatoSpiaggia_Stat_Unit.h"
#include "Modelli/Statistiche/StatoSpiaggia_Stat_Controller_Unit.h"
#include "UI/Statistiche/StatoSpiaggia_VistaStatistiche_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_StatoSpiaggia_Stat_Test_detail {
using namespace stagione_fissa_test;

// A reading built in memory: the season's bookings, the period read and, if wanted, the shorter
// period drawn. The bookings are filled in even for a failed reading, so the success flag alone
// makes the difference.
class TLetturaFinta final : public TBeachView_ReadResult {
public:
    TLetturaFinta(bool a_ok, TDateTime a_da, TDateTime a_a, TDateTime a_disegnoDa = 0, TDateTime a_disegnoA = 0)
        : FDa(a_da), FA(a_a) {
        // FLetturaOK is inherited, so it is set in the body; a constructor's initialiser list can
        // name only the class's own members and its bases.
        FLetturaOK = a_ok;
        FBookings = std::make_unique<TElencoDi_Prenotazione>();
        RiempiStagione(*FBookings);
        // A start of 0 means that no drawn period was given; PeriodoDisegno then returns null.
        if (a_disegnoDa > 0) FDisegno = std::make_unique<TPeriodoDiOsservazione_PiuGiorni>(a_disegnoDa, true, a_disegnoA, true);
    }
    // Both dates are written in any case; the result says whether there is a period at all, a
    // start of 0 meaning none.
    bool GetPeriodoLetturaDb(TDateTime& ADateStart, TDateTime& ADateEnd) const override {
        ADateStart = FDa;
        ADateEnd = FA;
        return FDa > 0;
    }
    // The pointer stays owned by this object and is valid only as long as the reading is.
    const TPeriodoDiOsservazione* PeriodoDisegno() const override { return FDisegno.get(); }

private:
    TDateTime FDa, FA;
    std::unique_ptr<TPeriodoDiOsservazione> FDisegno;
};

// Saves a picture of the widget for people to look at. Without CALVEXA_SCREENSHOT_DIR it does
// nothing, so no check may depend on it.
void Salva(QWidget* a_w, const QString& a_nome) {
    const QString dir = qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    // Pending layouts first, or a tab just shown is drawn at its old size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // grab() also renders a widget that is not on screen, so tests can call this without showing
    // the window first.
    a_w->grab().save(dir + u"/"_s + a_nome + u".png"_s);
}

// How many pixels of an image are drawn (more than half opaque).
int PixelDisegnati(const QImage& a_img) {
    int n = 0;
    for (int y = 0; y < a_img.height(); ++y)
        for (int x = 0; x < a_img.width(); ++x) n += qAlpha(a_img.pixel(x, y)) > 128;
    return n;
}

// The colour of the most opaque pixel of an image.
QColor ColorePieno(const QImage& a_img) {
    // Starts from zero opacity and replaces only on a strictly higher one, so the first of equally
    // opaque pixels wins and an empty image gives transparent. Half-covered edge pixels lose to
    // the full colour of the stroke.
    QColor best(Qt::transparent);
    for (int y = 0; y < a_img.height(); ++y)
        for (int x = 0; x < a_img.width(); ++x)
            if (a_img.pixelColor(x, y).alpha() > best.alpha()) best = a_img.pixelColor(x, y);
    return best;
}

// Holds one window per test together with what it reported: the messages it wanted to show and how
// often it asked to be closed.
class StatWindowUi : public StagioneFissaTest {
protected:
    void SetUp() override {
        // The season comes first, because the resource list set below replaces the one in use.
        StagioneFissaTest::SetUp();
        // The icon sets the program carries, for the spots' icons.
        EXPECT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
        // Sun-beds and umbrellas counted, deck chairs without an inventory.
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Risorse = std::make_unique<TRisorse>();
        // The stocks are chosen for the cases in the tables: 40 umbrellas leave some over, 6
        // sun-beds are fewer than the 7 in use on the 10th, and 0 stands for a missing inventory.
        const std::pair<const char16_t*, int> scorte[] = {{u"{OMB}", 40}, {u"{LET}", 6}, {u"{SDR}", 0}};
        const char16_t* nomi[] = {u"Ombrellone", u"Lettino", u"Sdraio"};
        for (int i = 0; i < 3; ++i) {
            auto r = Risorsa(scorte[i].first, nomi[i], nomi[i]);
            r->SetQuantita(scorte[i].second);
            EXPECT_TRUE(elenchi.Risorse->Add(std::move(r)));
        }
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
        // Emptied after the resources change and before the window exists, so the window's first
        // update starts without cached data.
        GetProjectCache()->Clear();
        W = std::make_unique<TFrame_StatoSpiaggia_Stat>();
        W->resize(1100, 820);
        // The window's messages go into a list instead of a dialog, which lets a test count them
        // and read their text.
        W->MostraMessaggio = [this](const QString& m) { Messaggi.append(m); };
        W->OnCloseProc = [this] { ++Chiusure; };
    }
    void TearDown() override {
        // Nothing of the window's may run after the test.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Calmo(); }, calvexa_test::kHangMs));
        // The window is destroyed while the season is still set up, and only once its thread and
        // grid builds have ended.
        W.reset();
        StagioneFissaTest::TearDown();
    }
    // True when neither the update thread nor a grid build is at work. The single-day equipment
    // view may not have been created yet, so its pointer is tested first; the spots frame is there
    // from the beginning.
    bool Calmo() const {
        return !W->Controller().UpdateThreadRunning() &&
               (!W->FView_EquipmentBusyCount_SingleDay_Grid || W->FView_EquipmentBusyCount_SingleDay_Grid->BuildsPending() == 0) &&
               W->FFrame_Stat_AvailableAndBusySpots->BuildsPending() == 0;
    }
    // Has to run before Prepare, so that the update finds this reading in the shared state.
    void Pubblica(std::shared_ptr<TBeachView_ReadResult> a_l) {
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::move(a_l), false);
    }
    void ApriEAttendi(const QString& a_beach = u"{SP1}"_s) {
        // The count is taken before Prepare, so a result from an earlier opening cannot end the
        // wait. This lets a test call the helper again for a second refresh.
        const int prima = W->ResultsArrived();
        W->Prepare(a_beach);
        ASSERT_TRUE(QTest::qWaitFor([&] { return W->ResultsArrived() > prima; }, calvexa_test::kHangMs));
        // The arrival of a result is not the end: the grids are built after it, and reading them
        // sooner could show old or missing rows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Calmo(); }, calvexa_test::kHangMs));
    }

    std::unique_ptr<TFrame_StatoSpiaggia_Stat> W;
    QStringList Messaggi;
    int Chiusure = 0;
};

TEST_F(StatWindowUi, AFullUpdateFillsEveryTabAndHidesTheOverlay) {
    // The reading covers all of July but only the 10th to the 12th are drawn. The single-day tabs
    // therefore open on the 10th, while the inventory calendar shows the whole month.
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    W->show();
    W->Prepare(u"{SP1}"_s);
    // Prepare returns with the update still running: the overlay is up and the title is the
    // provisional one until the result arrives.
    EXPECT_TRUE(W->OverlayVisible());
    EXPECT_EQ(W->lblTitolo->text(), u"Statistiche"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->ResultsArrived() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calmo(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(W->OverlayVisible());
    EXPECT_TRUE(Messaggi.isEmpty()) << Messaggi.join(u'|').toStdString();
    EXPECT_EQ(W->lblTitolo->text(), u"Stato spiaggia"_s);
    EXPECT_EQ(W->TabControl1->currentWidget(), W->TabItem_GuestsCount);
    // The spaces and payments tabs are hidden but filled all the same; their labels are read
    // below.
    EXPECT_FALSE(W->TabControl1->isTabVisible(W->TabControl1->indexOf(W->tiSpazi)));
    EXPECT_FALSE(W->TabControl1->isTabVisible(W->TabControl1->indexOf(W->tiPagamenti)));
    // Spaces and sectors of the 10th agree.
    EXPECT_EQ(W->txtSpaziTotale_Titolo->text(), u"Ponente"_s);
    EXPECT_EQ(W->txtSpaziTotaleLiberiValore->text(), u"24"_s);
    EXPECT_EQ(W->txtSpaziTotaleOccupatiValore->text(), u"6"_s);
    ASSERT_EQ(W->SectorRows().size(), 2);
    EXPECT_EQ(W->SectorRows()[0]->txtValore->text(), u"6/9"_s);
    EXPECT_EQ(W->txtPagamentiTotalePagato_Valore->text(), u"1"_s);

    // Guests: the pie in order, with the estimate for the three bookings without numbers.
    auto* ospiti = W->FFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar;
    QPieSeries* pie = ospiti->FViewGrid->Series1();
    ASSERT_EQ(pie->count(), 3);
    EXPECT_EQ(pie->slices()[0]->label(), u"Adulti 70%"_s);
    EXPECT_EQ(pie->slices()[1]->label(), u"Minori 30%"_s);
    EXPECT_EQ(pie->slices()[2]->label(), u"Bambini 0%"_s);
    EXPECT_EQ(pie->slices()[0]->color(), QColor::fromRgba(0xFFDBF9FFu));
    // Three bookings carry no guest numbers. The estimate adds 3 to the 10 guests registered,
    // which gives the total of 13.
    EXPECT_EQ(ospiti->FViewGrid->txtSumGuests_NotSpecified->text(), u"3"_s);
    EXPECT_EQ(ospiti->FViewGrid->txtSumGuests_Total->text(), u"13"_s);
    EXPECT_TRUE(ospiti->FViewGrid->Switch_NotRegisteredGuests_AddEstimate->isChecked());
    // The total follows the switch at once, without another update. It is turned back on so that
    // the picture shows the view as it opened.
    ospiti->FViewGrid->Switch_NotRegisteredGuests_AddEstimate->setChecked(false);
    EXPECT_EQ(ospiti->FViewGrid->txtSumGuests_Total->text(), u"10"_s);
    ospiti->FViewGrid->Switch_NotRegisteredGuests_AddEstimate->setChecked(true);
    Salva(W.get(), u"stat_guests"_s);

    // Equipment of the day: in use equals the day's sums; a resource without inventory.
    ASSERT_NE(W->FView_EquipmentBusyCount_SingleDay_Grid, nullptr);
    QTableWidget* sg = W->FView_EquipmentBusyCount_SingleDay_Grid->FViewGrid->sg;
    ASSERT_EQ(sg->rowCount(), 3);
    // The rows go by name; the columns are name, inventory, in use and available. 40 - 5 leaves
    // 35, and 6 - 7 gives -1, which is shown as it is and not raised to 0. Without an inventory
    // the text replaces both the stock and the rest, but the 3 in use are still counted.
    const QStringList attesi[] = {{u"Lettino"_s, u"6"_s, u"7"_s, u"-1"_s},
                                  {u"Ombrellone"_s, u"40"_s, u"5"_s, u"35"_s},
                                  {u"Sdraio"_s, u"Manca inventario"_s, u"3"_s, u"Manca inventario"_s}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(sg->item(r, c)->text(), attesi[r][c]) << r << "," << c;
    // The heading carries the observed day, so it must change with the date; day and month have no
    // leading zero.
    EXPECT_EQ(sg->horizontalHeaderItem(2)->text(), u"In uso il 10/7/24"_s);
    W->TabControl1->setCurrentWidget(W->TabItem_EquipmentsCount);
    Salva(W.get(), u"stat_equipment_day"_s);

    // Inventory calendar of July: 31 day columns, no separator.
    auto* cal = W->FView_EquipmentBusyCount_ManyDays_Grid;
    EXPECT_EQ(cal->sg->model()->columnCount(), 31);
    EXPECT_EQ(cal->sg->model()->rowCount(), 3);
    W->TabControl1->setCurrentWidget(W->TabItem_InventoryCalendar);
    // Selection counts the fixed name column as 0, so column 10 is 10 July in a period that begins
    // on the 1st.
    cal->sgSelectCell(10, 0);
    Salva(W.get(), u"stat_inventory_calendar"_s);

    // Spots: every cell the topology cache lists for the beach, P08 twice.
    QTableWidget* posti = W->FFrame_Stat_AvailableAndBusySpots->FViewGrid->sg;
    EXPECT_EQ(posti->rowCount(), 35);
    // A spot that fills two cells is listed once for each, so rows count cells and not different
    // spots.
    int p8 = 0;
    for (int r = 0; r < posti->rowCount(); ++r)
        if (posti->item(r, 1)->text() == u"P8"_s) ++p8;
    EXPECT_EQ(p8, 2);
    W->TabControl1->setCurrentWidget(W->TabItem_EquipmentsAtSpot);
    Salva(W.get(), u"stat_spots"_s);
    // The tab is made visible only for its picture and hidden again afterwards, as the window
    // leaves it.
    W->TabControl1->setTabVisible(W->TabControl1->indexOf(W->tiSpazi), true);
    W->TabControl1->setCurrentWidget(W->tiSpazi);
    Salva(W.get(), u"stat_spaces"_s);
    W->TabControl1->setTabVisible(W->TabControl1->indexOf(W->tiSpazi), false);
}

TEST_F(StatWindowUi, ABeachChangeFromThePopupShowsTheOtherBeach) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    ApriEAttendi();
    // Taken before both selections: choosing the beach already shown must start nothing, so the
    // two calls together bring one more result.
    const int prima = W->ResultsArrived();
    W->SelezionaSpiaggia(u"{SP1}"_s);  // the beach shown: nothing
    W->SelezionaSpiaggia(u"{SP2}"_s);
    EXPECT_FALSE(W->OverlayVisible());  // the spaces alone: no overlay
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->ResultsArrived() == prima + 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Calmo(); }, calvexa_test::kHangMs));
    EXPECT_EQ(W->txtSpaziTotale_Titolo->text(), u"Levante"_s);
    EXPECT_EQ(W->txtSpaziTotaleOccupatiValore->text(), u"2"_s);
    // The first beach has 35 cells and this one 34, so the number of rows shows that the spots
    // grid was rebuilt as well.
    EXPECT_EQ(W->FFrame_Stat_AvailableAndBusySpots->FViewGrid->sg->rowCount(), 34);
}

TEST_F(StatWindowUi, AFailedReadingEndsWithTheMessageAndTheOverlayGone) {
    // The bookings are there and only the flag says that the reading failed; no drawn days are
    // given either.
    Pubblica(std::make_shared<TLetturaFinta>(false, G(1), G(31)));
    // A failed update also counts as an arrived result, otherwise this wait would run into its
    // timeout.
    ApriEAttendi();
    EXPECT_FALSE(W->OverlayVisible());
    ASSERT_EQ(Messaggi.size(), 1);
    EXPECT_TRUE(Messaggi[0].startsWith(u"Si è verificato un errore.\n\nDati non disponibili."_s));
    // Without statistics the guests show the state without data.
    EXPECT_EQ(W->FFrame_Stat_GuestsCount_SingleDay_SelectDateToolbar->FViewGrid->txtGuestsCountSectionTitle->text(),
              u"Conteggio Ospiti - Dati non disponibili"_s);
}

TEST_F(StatWindowUi, TheHostsCloseDuringAnUpdateClosesAfterItWithoutRefreshing) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    // Prepare is called directly and not through ApriEAttendi, because the close has to fall while
    // the update is still running.
    W->Prepare(u"{SP1}"_s);
    W->PremutoPulsanteChiudiNellaFormParent();
    // The host's close is put off: the window asks to be closed only when the running update has
    // delivered.
    EXPECT_EQ(Chiusure, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->ResultsArrived() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(Chiusure, 1);
    EXPECT_FALSE(W->OverlayVisible());
    // The provisional title and the empty name of the beach show that the late result was not
    // written into the window.
    EXPECT_EQ(W->lblTitolo->text(), u"Statistiche"_s);
    EXPECT_TRUE(W->txtSpaziTotale_Titolo->text().isEmpty());
}

TEST_F(StatWindowUi, TheBackButtonClosesAtOnceAndTheRunningUpdateLandsNowhere) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    W->Prepare(u"{SP1}"_s);
    // Unlike the host's close, this one does not wait for the update: the callback comes within
    // the click and the overlay goes with it.
    W->btnIndietroClick();
    EXPECT_EQ(Chiusure, 1);
    EXPECT_FALSE(W->OverlayVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->ResultsArrived() == 1; }, calvexa_test::kHangMs));
    // The late result must neither ask for a second close nor fill the window, and the controller
    // keeps no statistics from it.
    EXPECT_EQ(Chiusure, 1);
    EXPECT_EQ(W->lblTitolo->text(), u"Statistiche"_s);
    EXPECT_EQ(W->Controller().Stat(), nullptr);
}

TEST_F(StatWindowUi, TheToolBarsComposeAndBeachButtonsShowDrawnPictures) {
    for (QToolButton* b : {W->sbtnInviaEMail, W->sbtnSpiaggia}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->text().isEmpty());
        // The icon is rendered at the size the button uses. One that could not be loaded gives a
        // null image.
        const QImage img = b->icon().pixmap(b->iconSize()).toImage();
        ASSERT_FALSE(img.isNull());
        // More than a twentieth of the area must be drawn, so a blank picture fails; a 24 by 24
        // icon, for instance, needs more than 28 pixels.
        EXPECT_GT(PixelDisegnati(img), img.width() * img.height() / 20);
    }
    W->show();
    Salva(W->ToolBar1, u"stat_header"_s);
}

TEST_F(StatWindowUi, TheToolBarEnablesItsButtonsWithinItsBounds) {
    // The bar works on the model it is given, so the model is declared first and destroyed last.
    TStat_ToolbarTop_SelectSingleDate_Model m;
    m.SetOnSelectSingleDayFromCalendar([](std::shared_ptr<const ISelectSingleDayFromCalendarParams>) {});
    TFrame_Stat_ToolbarTop_SelectSingleDateButtons bar(m, nullptr);
    EXPECT_EQ(bar.txtSelectedDateInfo->text(), u"Selezionare una data!"_s);
    // With no date chosen there is nothing to step from: both arrows are off, and "today" is the
    // way to a first date.
    EXPECT_TRUE(bar.btnObservedDay_Today->isEnabled());
    EXPECT_FALSE(bar.btnObservedDay_GotoPrev->isEnabled());
    EXPECT_FALSE(bar.btnObservedDay_GotoNext->isEnabled());
    struct Caso {
        TDateTime giorno;
        bool oggi, prec, succ;
    };
    // The bounds are the 10th and the 12th: at each end the arrow leading out is off, and in the
    // middle both are on. The "today" button is off only for the 10th.
    for (const Caso& c : {Caso{G(10), false, false, true}, Caso{G(11), true, true, true}, Caso{G(12), true, true, false}}) {
        (void)m.SetSelectedDate(c.giorno);
        // After the bounds are set the date is cleared and chosen again, so the choice under test
        // is made with them in force.
        m.SetMinMaxDates(G(10), G(12));
        (void)m.SetSelectedDate(0);
        (void)m.SetSelectedDate(c.giorno);
        // The model was changed directly and not through the bar's buttons, so the bar is told to
        // read it again.
        bar.Refresh();
        EXPECT_EQ(bar.btnObservedDay_Today->isEnabled(), c.oggi) << c.giorno;
        EXPECT_EQ(bar.btnObservedDay_GotoPrev->isEnabled(), c.prec) << c.giorno;
        EXPECT_EQ(bar.btnObservedDay_GotoNext->isEnabled(), c.succ) << c.giorno;
        EXPECT_TRUE(bar.btnObservedDay_Select->isEnabled());
    }
    // At the upper bound the next press only refreshes; previous moves and tells the host.
    TDateTime detto = 0;
    // Set after the loop, so the date changes made there are not reported. The loop leaves the
    // 12th chosen, which is the upper bound used next.
    m.OnDateChanged = [&](TDateTime d) { detto = d; };
    bar.btnObservedDay_GotoNextClick();
    EXPECT_EQ(detto, 0);
    // One step back from the 12th gives the 11th, and the text then shows the weekday and month in
    // Italian.
    bar.btnObservedDay_GotoPrevClick();
    EXPECT_EQ(detto, G(11));
    EXPECT_EQ(bar.txtSelectedDateInfo->text(), u"Data osservata: gio 11 luglio 2024"_s);
    Salva(&bar, u"stat_toolbar"_s);
}

TEST_F(StatWindowUi, TheDayArrowsArePicturesInBothStates) {
    TStat_ToolbarTop_SelectSingleDate_Model m;
    TFrame_Stat_ToolbarTop_SelectSingleDateButtons bar(m, nullptr);
    // At the upper bound: previous on, next off.
    m.SetMinMaxDates(G(10), G(11));
    (void)m.SetSelectedDate(G(11));
    // The next arrow is off because the chosen day is the upper bound, so one bar shows an enabled
    // and a disabled arrow together.
    bar.Refresh();
    for (QToolButton* b : {bar.btnObservedDay_GotoPrev, bar.btnObservedDay_GotoNext}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->text().isEmpty());
        // Both pictures are asked for by mode, whatever state the button is in, so each arrow is
        // checked enabled and disabled.
        for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled}) {
            const QImage img = b->icon().pixmap(b->iconSize(), modo).toImage();
            ASSERT_FALSE(img.isNull());
            EXPECT_GT(PixelDisegnati(img), img.width() * img.height() / 20) << int(modo);
        }
    }
    // The enabled arrow in the buttons' blue, the disabled one in their disabled grey.
    ASSERT_TRUE(bar.btnObservedDay_GotoPrev->isEnabled());
    ASSERT_FALSE(bar.btnObservedDay_GotoNext->isEnabled());
    const QSize lato = bar.btnObservedDay_GotoNext->iconSize();
    // The most opaque pixel is taken because the smoothed edges of the arrow would give a thinned
    // colour.
    const QColor acceso = ColorePieno(bar.btnObservedDay_GotoPrev->icon().pixmap(lato, QIcon::Normal).toImage());
    const QColor spento = ColorePieno(bar.btnObservedDay_GotoNext->icon().pixmap(lato, QIcon::Disabled).toImage());
    // Red alone is enough to tell the two colours apart: the blue has 30 and the grey 176, and a
    // tolerance of less than 24 gives 7 to 53 and 153 to 199, which do not overlap.
    EXPECT_LT(std::abs(acceso.red() - 0x1E), 24) << acceso.name().toStdString();
    EXPECT_LT(std::abs(spento.red() - 0xB0), 24) << spento.name().toStdString();
    bar.resize(303, 96);
    bar.show();
    Salva(&bar, u"stat_toolbar_arrows"_s);
}

TEST_F(StatWindowUi, EverySpotsGridHeaderShowsWhole) {
    // The grid is tried without data: headings and column widths must be right as soon as it is
    // built.
    TFrame_Stat_AvailableAndBusySpots_Grid grid(nullptr);
    grid.resize(1100, 400);
    grid.show();
    QHeaderView* h = grid.sg->horizontalHeader();
    // The header draws with its own font, so its metrics measure the drawn text.
    EXPECT_EQ(h->font().pixelSize(), 15);
    EXPECT_EQ(h->font().weight(), QFont::DemiBold);
    const QFontMetrics fm = h->fontMetrics();
    ASSERT_GT(h->count(), 0);
    for (int c = 0; c < h->count(); ++c) {
        // A column without a header item counts as an empty text, which needs room for the padding
        // only.
        const QString testo = grid.sg->horizontalHeaderItem(c) ? grid.sg->horizontalHeaderItem(c)->text() : QString();
        SCOPED_TRACE(testo.toStdString());
        // The padding is counted on both sides of the text. A longer heading or a larger font must
        // widen its column, or the text would be cut.
        EXPECT_LE(fm.horizontalAdvance(testo) + 2 * TFrame_Stat_AvailableAndBusySpots_Grid::kHeaderPadding, h->sectionSize(c));
    }
    // The planned widths stay where the header is short.
    EXPECT_EQ(h->sectionSize(0), 41);
    EXPECT_EQ(h->sectionSize(8), 382);
    EXPECT_EQ(grid.sg->horizontalHeaderItem(2)->text(), u"Fila listino"_s);
}

TEST_F(StatWindowUi, TheInventoryCalendarSeparatesTheMonthsAndTogglesRepaintOnly) {
    // Three days across a month's end are the shortest case with a separator and more than one day
    // after it.
    Pubblica(std::make_shared<TLetturaFinta>(true, G(30, 6), G(2)));
    ApriEAttendi();
    auto* cal = W->FView_EquipmentBusyCount_ManyDays_Grid;
    ASSERT_NE(cal->GridLayout(), nullptr);
    // Fixed, 30 June, separator, 1 July, 2 July.
    EXPECT_EQ(cal->GridLayout()->GetColumnsCount(), 5);
    EXPECT_EQ(cal->GridLayout()->GetColumnKind(2), TGridLayoutColumnKind::glck_EmptyColumn);
    EXPECT_EQ(cal->GridLayout()->DataColumnHeaderTextsCache().GetHeaderObj(1)->MonthColumnHeaderDisplayText(), u"giu"_s);
    EXPECT_EQ(cal->GridLayout()->DataColumnHeaderTextsCache().GetHeaderObj(3)->MonthColumnHeaderDisplayText(), u"lug"_s);
    EXPECT_EQ(cal->GridLayout()->DataColumnHeaderTextsCache().GetHeaderObj(3)->DayColumnHeaderDisplayText(), u"1"_s);
    QAbstractItemModel* m = cal->sg->model();
    // The model leaves out the fixed column, whose names are the vertical headers, so a model
    // column is the layout column minus one: 1 July is 3 in the layout and 2 here.
    ASSERT_EQ(m->columnCount(), 4);
    EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), u"Lettino"_s);
    // Sdraio (no inventory) on 1 July: in use, then "-" in red as available.
    const QModelIndex sdraio = m->index(2, 2);
    EXPECT_FALSE(m->data(sdraio).toString().isEmpty());
    // The counter of built layouts is the proof that switching the shown quantity only repaints;
    // it is compared again after both switches.
    const int costruiti = cal->LayoutsBuilt();
    cal->btnCellValue_AvailableQtyClick();
    EXPECT_TRUE(cal->btnCellValue_AvailableQty->isChecked());
    EXPECT_FALSE(cal->btnCellValue_BusyQty->isChecked());
    EXPECT_EQ(m->data(sdraio).toString(), u"-"_s);
    EXPECT_EQ(m->data(sdraio, Qt::ForegroundRole).value<QColor>(), QColor(0xFF, 0, 0));
    EXPECT_EQ(m->data(m->index(2, 1)).toString(), u""_s);  // the separator has no cell
    cal->btnCellValue_InventoryQtyClick();
    // Row 1 is the umbrella, with the 40 set in SetUp; the inventory is the same on every day.
    EXPECT_EQ(m->data(m->index(1, 2)).toString(), u"40"_s);
    EXPECT_EQ(cal->LayoutsBuilt(), costruiti);
    // A separator clears the day highlight; column 0 is refused.
    cal->sgSelectCell(3, 0);
    EXPECT_EQ(cal->State().SelectedCol(), 3);
    cal->sgSelectCell(2, 0);
    EXPECT_EQ(cal->State().SelectedCol(), -1);
    cal->sgSelectCell(0, 0);
    EXPECT_EQ(cal->State().SelectedCol(), -1);
    // Another refresh of the same period keeps the columns.
    ApriEAttendi();
    EXPECT_EQ(cal->LayoutsBuilt(), costruiti);
    W->TabControl1->setCurrentWidget(W->TabItem_InventoryCalendar);
    W->show();
    Salva(W.get(), u"stat_inventory_months"_s);
}

// What the beach window's drop-down opens: the window as a side view of the window given.
TEST_F(StatWindowUi, TheBeachWindowsStatisticsViewOpensAndClosesTheWindow) {
    Pubblica(std::make_shared<TLetturaFinta>(true, G(1), G(31), G(10), G(12)));
    // Declared before the view so that it outlives it; the statistics window has this widget as
    // its parent.
    QWidget finestra;
    std::unique_ptr<IStatoSpiaggia_VistaLaterale> vista = StatoSpiaggia_VistaStatistiche_Crea(&finestra);
    // The factory returns only the general interface; the cast proves that the widget behind it is
    // the statistics window and gives access to its labels.
    auto* w = dynamic_cast<TFrame_StatoSpiaggia_Stat*>(vista->Widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &finestra);
    int chiuse = 0;
    // Starts as true so that the false expected later can only have come from the callback.
    bool confermato = true;
    vista->SetOnClose([&](bool a_c) {
        ++chiuse;
        confermato = a_c;
    });
    vista->Prepara(u"{SP2}"_s, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ResultsArrived() == 1 && !w->Controller().UpdateThreadRunning(); },
                                calvexa_test::kHangMs));
    EXPECT_EQ(w->txtSpaziTotale_Titolo->text(), u"Levante"_s);
    w->btnIndietroClick();
    EXPECT_EQ(chiuse, 1);
    EXPECT_FALSE(confermato);
    // Calmo looks at the fixture's own window, so the builds of this one are awaited here, with
    // the same two conditions.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return w->FFrame_Stat_AvailableAndBusySpots->BuildsPending() == 0 &&
                   (!w->FView_EquipmentBusyCount_SingleDay_Grid ||
                    w->FView_EquipmentBusyCount_SingleDay_Grid->BuildsPending() == 0);
        },
        calvexa_test::kHangMs));
    // The view goes while its parent still exists and after its builds have ended.
    vista.reset();
}

}  // namespace Frame_StatoSpiaggia_Stat_Test_detail
