// The grids of the arrivals view over a shared reading of fixed bookings: each tab prepared and
// grabbed for a look, the spot-kind grid following a second reading with other bookings, the
// booking card opened from the bookings grid against a fake card and a fake repository (save,
// delete, close) with the shared reading recomputed for its own period (also a real reading drawn
// for another day than the arrivals day), only the newest of two preparations landing, the
// calendar's seasons and percentages (one beach, two beaches), and the printed list with its title,
// also through the system's print dialog to the PDF file typed there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Printing/PdfTestSupport.h"
#include "../../support/BookingRepositoryControllerStub.h"
#include "../Kit/KitUiTestSupport.h"
#include "../Stampa_Cfg/PrintDialogs_TestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Foundation/Calendar_CfgTypes_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "UI/ArriviPartenze/ArriviEPartenze_VistaHelpers_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_ColumDays_RowResourceOrSpotOrGuests_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_Date_BookingsCount_GuestsCount_Unit.h"
#include "UI/ArriviPartenze/Frame_Grid_Date_Spot_Resources_Unit.h"
#include "Foundation/Calendar_SeasonModel_Unit.h"
#include "Foundation/Calendar_StatModel_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Elenchi/Stat_Date_SpotKind_Count_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Calendario/Frame_Calendar_Multicolumn_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Stampa_Ricevuta/TPrinterLayer_Qt_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ArriviEPartenze_Tabs_Test_detail {

using prenotazione_test::D;

// Starts from the fixture's plain booking for the dates and cells, then fills in the identity, two
// adults, the package and the state. The caller owns the result, and a new object is built at each
// call, so changing one test's booking cannot touch another's.
std::unique_ptr<TPrenotazione> Booking(const char16_t* a_id, const char16_t* a_nome, TPOTipo_Enum a_stato, TDateTime a_da,
                                       TDateTime a_a, std::initializer_list<const char16_t*> a_celle) {
    auto b = prenotazione_test::Prenotazione(a_da, a_a, a_celle);
    b->Id = QString::fromUtf16(a_id);
    // The code is the id without its braces: "{ARR}" gives "ARR". The cut is fixed at three
    // characters after the first, so a longer id would be shortened.
    b->Codice = QString::fromUtf16(a_id).mid(1, 3);
    b->OspiteNome = QString::fromUtf16(a_nome);
    b->TotaleAdulti = 2;
    // The package goes on each position, not on the booking, so equipment grows with the spots
    // held: Anna's two spots bring two umbrellas and four sun-beds.
    for (const auto& pss : b->PosizioniSullaSpiaggia()->List()) pss->PacchettoId = u"{PK}"_s;  // an umbrella and two sun-beds
    b->ImpostaStato_Force(a_stato);
    return b;
}

// The numbers expected below rest on these dates. Otto holds A2 from 8 to 11 July and Anna A1 and
// A3 from 10 to 12 July, so the held days run from 8 to 12 July and three spots are held on 10 and
// 11 July.
std::unique_ptr<TElencoDi_Prenotazione> FirstBookings() {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"{ARR}", u"Arrivo Anna", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}", u"{A3}"}));
    list->Add(Booking(u"{OCC}", u"Occupa Otto", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 11), {u"{A2}"}));
    return list;
}

// One spot on 20 and 21 July, clear of all the days in FirstBookings(), so a grid still showing
// the earlier reading cannot pass for one that followed the change.
std::unique_ptr<TElencoDi_Prenotazione> SecondBookings() {
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"{NEW}", u"Nuovo Nino", TPOTipo_Enum::POTipo_Prenotazione, D(7, 20), D(7, 21), {u"{A1}"}));
    return list;
}

// A shared reading of July 2024 that records the period each recomputation was asked for.
class TLetturaFinta final : public TBeachView_ReadResult {
public:
    // The reading takes over the list and is marked as successful by hand, since nothing is read
    // here.
    explicit TLetturaFinta(std::unique_ptr<TElencoDi_Prenotazione> a_list) {
        FLetturaOK = true;
        FBookings = std::move(a_list);
    }
    // The period is fixed to the whole of July whatever the bookings are; both lists fall inside
    // it. The grids' columns are expected to follow the held days and not these bounds.
    bool GetPeriodoLetturaDb(TDateTime& a, TDateTime& b) const override {
        a = D(7, 1);
        b = D(7, 31);
        return true;
    }
    // Recomputes nothing: it counts the call and keeps the pointer it was given. The period
    // belongs to the caller and may be gone afterwards, so the tests compare the pointer with null
    // and must not read through it.
    void GeneraStatoOccupazione(const TPeriodoDiOsservazione* p) override {
        ++FRicalcoli;
        FPeriodoRichiesto = p;
    }
    // The next reader of the bookings is held that long (one preparation made slow).
    TElencoDi_Prenotazione* Bookings() const override {
        // exchange() takes the delay and clears it in one step, so a single caller sleeps and
        // those after it pass straight through, even when two threads arrive together.
        if (const int ms = FRitardoMs.exchange(0)) QThread::msleep(ms);
        return TBeachView_ReadResult::Bookings();
    }
    // Mutable because Bookings() is const and uses the delay up; atomic because the test sets it
    // while a preparation may be reading on another thread.
    mutable std::atomic<int> FRitardoMs{0};
    int FRicalcoli = 0;
    // Starts at an address that is neither null nor a real object. A null found here later
    // therefore proves that a recomputation was asked for with no period, and was not simply never
    // asked for.
    const TPeriodoDiOsservazione* FPeriodoRichiesto = reinterpret_cast<const TPeriodoDiOsservazione*>(1);
};

// The first reading answers with the first bookings; later readings reuse the shared one.
class TLettoreFinto final : public ISituazione_LettoreStatoSpiaggia {
public:
    void SetOnDataReceivedProc(TOnDataReceivedProc AProc) override { FProc = std::move(AProc); }
    // Refuses a request without a filter or a period, with a message and false, and then no answer
    // follows. Otherwise it returns true at once and the answer comes later through the callback;
    // the remaining arguments are ignored.
    bool Avvia(const QString&, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro, std::unique_ptr<TPeriodoDiOsservazione>,
               std::shared_ptr<const TTopologia>, QString& e) override {
        if (!a_filtro || !a_filtro->GetPeriodo()) {
            e = u"Lettura rifiutata"_s;
            return false;
        }
        auto result = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), a_filtro->GetPeriodo(), FirstBookings(), nullptr);
        // The queued call works on copies of the callback and the result, so it does not need this
        // reader to be alive, or FProc to be still set, when it runs.
        TOnDataReceivedProc proc = FProc;
        // Queued on the application object, so the answer is delivered by the event loop after
        // Avvia() has returned, never inside it. A test can thus find the reading still in
        // progress right after starting it.
        QMetaObject::invokeMethod(qApp, [proc, result] { if (proc) proc(result); }, Qt::QueuedConnection);
        return true;
    }
    void PrimaDiChiamareFree() override { FProc = nullptr; }

private:
    TOnDataReceivedProc FProc;
};

// A card without contents: it keeps the view's callbacks in public fields, and the tests play the
// operator by calling FOnSalvata or FOnClose themselves. The parent widget owns it, so the tests
// hold a plain pointer.
class TSchedaFinta final : public QWidget, public IStatoSpiaggia_VistaScheda {
public:
    explicit TSchedaFinta(QWidget* p) : QWidget(p) {}
    QWidget* Widget() override { return this; }
    void SetOnClose(std::function<void(bool)> a) override { FOnClose = std::move(a); }
    void SetOnPOSalvata(std::function<void(const QString&)> a) override { FOnSalvata = std::move(a); }
    // Keeps the id for POId() and counts the fillings, which lets a test tell a card that was
    // merely created from one that was given its booking.
    void Aggiorna(const QString& a_id, const TStatoPO_PiuCelle_UnGiorno*, const QString&, bool) override {
        FPOId = a_id;
        ++FAperture;
    }
    QString POId() const override { return FPOId; }
    bool Eliminata() const override { return FEliminata; }
    std::function<void(bool)> FOnClose;
    std::function<void(const QString&)> FOnSalvata;
    QString FPOId;
    // Set by the test before it calls FOnClose(true), so that the view finds the answer ready when
    // it asks whether the booking was deleted.
    bool FEliminata = false;
    int FAperture = 0;
};

class TRepositoryFinto final : public TBookingRepositoryController_Stub {
public:
    // Knows {ARR} alone and returns null for any other id, leaving the error text untouched. The
    // copy holds A1 but not A3, so it differs from the shared reading's booking that it replaces
    // after a save. Calls are counted before the id is checked, so failed lookups count too.
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString& a_id, QString&) override {
        ++FLetture;
        if (a_id != u"{ARR}"_s) return nullptr;
        return Booking(u"{ARR}", u"Arrivo Anna", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}"});
    }
    // Atomic because the view looks the booking up on a task while the test reads the count.
    std::atomic<int> FLetture{0};
};

// Each test starts with the first bookings already in the shared state and creates its view itself
// through Vista(). What must be in place before the view exists, such as other seasons, another
// reading or a printer layer, is therefore set before that call.
class VistaArriviGriglie : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Condividi(FirstBookings());
    }
    void TearDown() override {
        // The view goes first, while the shared reading and the printer layer it may use are still
        // there; the shared state and the layer are global and would otherwise reach the next
        // test.
        FVista.reset();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TPrinterLayer::Install(nullptr);
        prenotazione_test::PrenotazioneTest::TearDown();
    }
    // Makes the list the application's shared reading and also keeps it in FLettura, where the
    // tests look at its counters. A second call replaces both; the earlier reading lives on for as
    // long as somebody still holds it.
    std::shared_ptr<TLetturaFinta> Condividi(std::unique_ptr<TElencoDi_Prenotazione> a_list) {
        FLettura = std::make_shared<TLetturaFinta>(std::move(a_list));
        TBeachView_SharedState::Instance()->DataFromRep_Set(FLettura, false);
        return FLettura;
    }
    // Builds the view with the fake reader, shows it and returns when its first situation is there
    // and no reading is running. The fixture owns the view, so a second call destroys the one
    // returned before.
    TFrame_ArriviEPartenze& Vista() {
        FVista = std::make_unique<TFrame_ArriviEPartenze>(nullptr, [](const QString&) { return std::make_unique<TLettoreFinto>(); });
        FVista->FPuoVedereImporti = [] { return true; };
        FVista->resize(1200, 800);
        FVista->show();
        // No opening animation is run here, so the calls for its start and its end are made by
        // hand, in that order.
        FVista->PreparaPerAnimazioneDiIngresso();
        FVista->AnimazioneDiAperturaTerminata();
        Attendi([&] { return FVista->Situazione() != nullptr && !FVista->AggiornamentoInCorso(); });
        return *FVista;
    }
    // Looks at the condition about every 10 ms while the event loop runs, which is what lets
    // queued answers arrive: 5000 ms make 500 turns. Running out of time is not reported, so
    // callers check the outcome afterwards. A limit below 10 ms gives no turns at all and the
    // condition is not even looked at.
    static void Attendi(const std::function<bool()>& a_fatto, int a_ms = 5000) {
        for (int i = 0; i < a_ms / 10 && !a_fatto(); ++i) QTest::qWait(10);
    }
    // The first pause lets work that starts on a short delay begin, since before that
    // TasksRunning() would already be false; the last one lets the finished tasks' results reach
    // the widgets. Work delayed by more than 60 ms needs a longer wait before this call. Needs a
    // view made by Vista().
    void AttendiCompiti() {
        QTest::qWait(60);
        Attendi([&] { return !FVista->TasksRunning(); });
        QTest::qWait(30);
    }
    static void Salva(QWidget& w, const QString& a_name) {
        // Pending layout and state changes are handled first, so the picture shows the view as it
        // has become. The pictures are for looking at: whether saving worked is not checked.
        QApplication::processEvents();
        w.grab().save(QDir::temp().filePath(u"calvexa_h5_arrivals_"_s + a_name + u".png"_s));
    }

    std::shared_ptr<TLetturaFinta> FLettura;
    // Declared after FLettura so that, even without TearDown(), the view would be destroyed before
    // the reading.
    std::unique_ptr<TFrame_ArriviEPartenze> FVista;
};

// One view goes through all its tabs in turn. After each switch the tasks must have ended before
// the grid is read, because its model is prepared in the background.
TEST_F(VistaArriviGriglie, EachTabIsPreparedFromTheSharedReading) {
    TFrame_ArriviEPartenze& v = Vista();
    ASSERT_NE(v.Situazione(), nullptr);
    // Equipment per day, with each kind of sum column.
    v.ShowTab(TFrame_ArriviEPartenze::TTabId::tab_ResourcesPerDay);
    AttendiCompiti();
    v.chkGridResourceCountPerDay_SumWeek->setChecked(true);
    v.chkGridResourceCountPerDay_SumMonth->setChecked(true);
    v.chkGridResourceCountPerDay_SumTotal->setChecked(true);
    AttendiCompiti();
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* res = v.ViewGridResourcesPerDay();
    ASSERT_EQ(res->ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared);
    // With the week, month and overall sums all on, the overall one comes last, after the days.
    EXPECT_EQ(res->ColumnHeaderText(res->ColumnCount() - 1), u"SOMMA\nTOTALE"_s);
    // Lettino, Ombrellone, Sdraio by name (an empty row at each new initial); the package brings
    // one umbrella and two sun-beds per spot: on 10 July three spots are held.
    const int omb = 2;
    // Row 0 is Lettino, row 1 the empty row before the new initial, row 2 Ombrellone. Checking the
    // id first makes a change in the sorting fail here and not as a wrong count below.
    ASSERT_EQ(res->GetEventArgs(omb, 0).RowModelId, u"{OMB}"_s);
    const int c10 = res->ColumnOfDate(D(7, 10));
    ASSERT_GE(c10, 0);
    // A1 and A3 from Anna and A2 from Otto, with one umbrella each, make 3; with two sun-beds
    // each, row 0 shows 6.
    EXPECT_EQ(res->CellText(omb, c10), u"3"_s);
    EXPECT_EQ(res->CellText(0, c10), u"6"_s);
    Salva(v, u"equipment_per_day"_s);
    // Double-clicking a day of a resource shows the spots using it, 180 high; again hides it.
    v.ViewGridResourcesPerDay_Detail_Spots_Show(res->GetEventArgs(0, c10));
    EXPECT_TRUE(v.ResourcesDetailVisible());
    EXPECT_TRUE(v.SwitchGridResourceCountPerDay_ShowDetailSpots->isChecked());
    // The detail is filled some time after it is shown, so this waits longer than the pause
    // AttendiCompiti() starts with; otherwise the tasks could look finished before they had begun.
    QTest::qWait(150);
    AttendiCompiti();
    ASSERT_NE(v.ViewGridResourcesPerDay_Detail(), nullptr);
    v.ViewGridResourcesPerDay_Detail_Spots_Hide();
    EXPECT_FALSE(v.SwitchGridResourceCountPerDay_ShowDetailSpots->isChecked());

    // Spot kinds: the grid counts the booked spots per kind and day.
    v.ShowTab(TFrame_ArriviEPartenze::TTabId::tab_SpotKindPerDay);
    AttendiCompiti();
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* kinds = v.ViewGridSpotKindPerDay();
    ASSERT_EQ(kinds->ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared);
    // The columns run from the first to the last held day, 8 to 12 July, and not over the whole of
    // July that was read.
    EXPECT_EQ(kinds->ColumnDate(0), D(7, 8));
    EXPECT_EQ(kinds->ColumnDate(kinds->ColumnCount() - 1), D(7, 12));
    Salva(v, u"spot_kinds"_s);

    // Busy days, with the list detail and the beach detail.
    v.ShowTab(TFrame_ArriviEPartenze::TTabId::tab_SpotsIsBusy);
    AttendiCompiti();
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* busy = v.ViewGridSpotIsBusyPerDay();
    ASSERT_EQ(busy->ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared);
    // The row is found by the spot's id because sorting and empty rows decide its position; -1
    // means that it is missing.
    int rigaA1 = -1;
    for (int r = 0; r < busy->RowCount(); ++r)
        if (busy->GetEventArgs(r, 0).RowModelId == u"{A1}"_s) rigaA1 = r;
    ASSERT_GE(rigaA1, 0);
    // The detail describes the current cell, so the cell is chosen before the detail is opened.
    busy->SetCurrentCell(rigaA1, busy->ColumnOfDate(D(7, 10)));
    v.GridBusyDays_VisibleDetail_ButtonPressed(TView_Grid_BusyDays_DetailId::vgbddid_Grid);
    QTest::qWait(120);
    AttendiCompiti();
    ASSERT_NE(v.ViewGridSpotIsBusyPerDay_Detail(), nullptr);
    Attendi([&] { return !v.ViewGridSpotIsBusyPerDay_Detail()->RefreshRunning(); });
    // The booking holding A1 that day, with each of its spots (A1 and A3).
    EXPECT_EQ(v.ViewGridSpotIsBusyPerDay_Detail()->SortedArray().size(), 2);
    EXPECT_TRUE(v.ViewGridSpotIsBusyPerDay_Detail()->txtTitle->text().startsWith(u"In data "_s));
    Salva(v, u"busy_days_list"_s);
    // The source changes from the single cell to its whole column: all the spots held on that day
    // and no longer just the booking on A1, hence 3 rows where there were 2.
    v.GridBusyDays_CellOrColumn_ButtonPressed(TView_Grid_BusyDays_DetailSourceId::vgbddsid_SelectedColumn);
    QTest::qWait(120);
    AttendiCompiti();
    Attendi([&] { return !v.ViewGridSpotIsBusyPerDay_Detail()->RefreshRunning(); });
    EXPECT_EQ(v.ViewGridSpotIsBusyPerDay_Detail()->SortedArray().size(), 3);  // A1, A3 and A2 on 10 July
    EXPECT_TRUE(v.ViewGridSpotIsBusyPerDay_Detail()->txtTitle->text().startsWith(u"Presenti in data "_s));
    v.GridBusyDays_VisibleDetail_ButtonPressed(TView_Grid_BusyDays_DetailId::vgbddid_Beach);
    QTest::qWait(200);
    AttendiCompiti();
    ASSERT_NE(v.ViewGridSpotIsBusyPerDay_Beach(), nullptr);
    // The source is still the whole column, so A1 is expected among several selected spots and
    // contains() is used, not equality.
    EXPECT_TRUE(v.ViewGridSpotIsBusyPerDay_Beach()->SelectedSpots().contains(u"{A1}"_s));
    Salva(v, u"busy_days_beach"_s);

    // Guests per date.
    v.ShowTab(TFrame_ArriviEPartenze::TTabId::tab_GuestsCount);
    AttendiCompiti();
    Attendi([&] { return !v.ViewGridGuests()->RefreshRunning(); });
    EXPECT_EQ(v.ViewGridGuests()->SortedArray().size(), 5);  // 8 to 12 July on one beach
    Salva(v, u"guests"_s);

    // The spots with their equipment, as the first tab's "Posti".
    v.ShowTab(TFrame_ArriviEPartenze::TTabId::tab_ObservePeriod);
    v.ShowSubView(TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_ResourcePerSpot);
    AttendiCompiti();
    Attendi([&] { return !v.ViewGridDateSpotResources()->RefreshRunning(); });
    EXPECT_EQ(v.ViewGridDateSpotResources()->ViewState(), TView_Grid_Date_Spot_Resources_State::vgdsrs_Aggiornato);
    // One row for each spot held on the observed day, 10 July: A1, A2 and A3.
    EXPECT_EQ(v.ViewGridDateSpotResources()->SortedArray().size(), 3);
    Salva(v, u"date_spot_resources"_s);

    // The sum of the equipment of the day, in sections.
    v.ShowSubView(TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_SumResources);
    // At least one line for the guests present and one for those expected: each section has a
    // sentence of its own when it has no equipment, so neither disappears.
    ASSERT_GE(v.lvRisorse->count(), 2);
    const QString primo = v.lvRisorse->item(0)->text();
    EXPECT_TRUE(primo == u"Allestimento per gli ospiti presenti:"_s || primo == u"Nessun allestimento per gli ospiti presenti."_s);
    bool attesi = false;
    // Starts at 1 because item 0 has just been checked as the first section's title; the second
    // title's row depends on how many equipment lines come before it.
    for (int i = 1; i < v.lvRisorse->count(); ++i)
        attesi = attesi || v.lvRisorse->item(i)->text() == u"Mattina - Risorse per gli ospiti attesi"_s ||
                 v.lvRisorse->item(i)->text() == u"Nessuna risorsa per gli ospiti attesi."_s;
    EXPECT_TRUE(attesi);
    Salva(v, u"sum_resources"_s);
}

TEST_F(VistaArriviGriglie, TheSpotKindGridFollowsTheLastReading) {
    TFrame_ArriviEPartenze& v = Vista();
    v.ShowTab(TFrame_ArriviEPartenze::TTabId::tab_SpotKindPerDay);
    AttendiCompiti();
    ASSERT_EQ(v.ViewGridSpotKindPerDay()->ColumnDate(0), D(7, 8));
    // Replaces the shared reading alone. The fake reader would still answer with the first
    // bookings, so a grid that begins on 20 July can have taken its days from nowhere but the
    // shared reading.
    Condividi(SecondBookings());
    v.AvviaLettura();
    Attendi([&] { return !v.AggiornamentoInCorso(); });
    AttendiCompiti();
    ASSERT_EQ(v.ViewGridSpotKindPerDay()->ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared);
    EXPECT_EQ(v.ViewGridSpotKindPerDay()->ColumnDate(0), D(7, 20));
    // Two columns, 20 and 21 July: none of the earlier days is left over.
    EXPECT_EQ(v.ViewGridSpotKindPerDay()->ColumnCount(), 2);
}

TEST_F(VistaArriviGriglie, TheCardSavesDeletesAndClosesWithoutMovingTheBeachMap) {
    TFrame_ArriviEPartenze& v = Vista();
    TSchedaFinta* scheda = nullptr;
    auto repo = std::make_shared<TRepositoryFinto>();
    // The card is created by the view when it needs one, and the assignment inside the lambda
    // keeps scheda on the latest card made. Both factories must be set before a booking is opened.
    v.FCreaScheda = [&](QWidget* p) { return scheda = new TSchedaFinta(p); };
    // The same repository is handed out each time, so its count covers all the lookups of the
    // test.
    v.FCreaBookingController = [repo] { return repo; };
    // An unknown booking opens nothing.
    v.ViewBookingEdit_Show(u"{NONE}"_s);
    AttendiCompiti();
    EXPECT_EQ(scheda, nullptr);
    // The bookings grid's "Apri scheda": 80 ms later the check on a task, the card 80 ms after
    // its creation.
    ASSERT_TRUE(v.ViewGrid()->OnBookingEditProc);
    v.ViewGrid()->OnBookingEditProc(u"{ARR}"_s);
    EXPECT_EQ(repo->FLetture.load(), 1);  // only the unknown one so far
    // Longer than the 80 ms after which the check starts; AttendiCompiti() alone would look after
    // 60 ms and could find nothing running yet.
    QTest::qWait(120);
    AttendiCompiti();
    Attendi([&] { return scheda && scheda->FAperture == 1; });
    ASSERT_NE(scheda, nullptr);
    EXPECT_EQ(scheda->FPOId, u"{ARR}"_s);
    EXPECT_TRUE(scheda->isVisible());
    // Saved: replaced in the shared reading, recomputed for the reading's own period.
    const int prima = FLettura->FRicalcoli;
    scheda->FOnSalvata(u"{ARR}"_s);
    AttendiCompiti();
    Attendi([&] { return !v.AggiornamentoInCorso(); });
    // More than before, not exactly one more: the view is free to ask for the recomputation again
    // during the reading that follows.
    EXPECT_GT(FLettura->FRicalcoli, prima);
    // Null stands for the reading's own period. Had the view passed its observed day, the beach
    // map sharing this reading would have moved to that day.
    EXPECT_EQ(FLettura->FPeriodoRichiesto, nullptr);
    // Closed by the operator without the card's own close: hidden, nothing replaced.
    const int dopoSalva = FLettura->FRicalcoli;
    scheda->FOnClose(false);
    AttendiCompiti();
    EXPECT_FALSE(scheda->isVisible());
    EXPECT_EQ(FLettura->FRicalcoli, dopoSalva);
    // Deleted in the card: gone from the shared reading and from the situation read again.
    v.ViewBookingEdit_Show(u"{ARR}"_s);
    AttendiCompiti();
    // The flag comes before the close because the close is the moment at which the view decides
    // between replacing the booking and removing it.
    scheda->FEliminata = true;
    scheda->FOnClose(true);
    AttendiCompiti();
    Attendi([&] { return !v.AggiornamentoInCorso(); });
    EXPECT_EQ(FLettura->Bookings()->Find(u"{ARR}"_s), nullptr);
    EXPECT_EQ(FLettura->FPeriodoRichiesto, nullptr);
    ASSERT_NE(v.Situazione(), nullptr);
    // The fake reader's own answer would still contain {ARR}, so its absence shows that the new
    // situation was made from the shared reading.
    for (const TPrenotazione* po : v.Situazione()->GetBookings_forView(TVista_Enum::vq_NoFilter, TBookingsArrivalState_OrderBy::basob_GuestName))
        EXPECT_NE(po->Id, u"{ARR}"_s);
}

TEST_F(VistaArriviGriglie, TheCalendarShowsSeasonsAndTheBusyUmbrellas) {
    // Seasons by first day, with their colours and names.
    TStagioni stagioni;
    // The later season is added first, so that the order checked below can come only from sorting
    // by first day and not from the order of insertion.
    auto alta = std::make_unique<TStagione>();
    alta->SetNome(u"Alta"_s);
    alta->SetColore(0xFFFF0000u);
    alta->SetDataDa(D(7, 1));
    alta->SetDataA(D(8, 31));
    auto bassa = std::make_unique<TStagione>();
    bassa->SetNome(u"Bassa"_s);
    bassa->SetColore(0xFF00FF00u);
    bassa->SetDataDa(D(5, 1));
    bassa->SetDataA(D(6, 30));
    ASSERT_TRUE(stagioni.Add(std::move(alta)));
    ASSERT_TRUE(stagioni.Add(std::move(bassa)));
    const std::unique_ptr<TCalendar_Seasons> s = TArriviEPartenze_Calendario::Seasons(&stagioni);
    // These are plain pointers and are used again further down to fill the project's lists, so s
    // has to stay alive until then.
    const auto ordinate = s->ToSortedArray();
    ASSERT_EQ(ordinate.size(), 2u);
    EXPECT_EQ(ordinate[0]->DisplayText, u"Bassa"_s);
    EXPECT_EQ(ordinate[1]->Color, 0xFFFF0000u);

    // One beach of four umbrellas, one busy: 25%. Two beaches: the busy ones over all umbrellas.
    const auto topologia = [](int a_beaches) {
        // Builds beaches {B0}, {B1} and so on, each with one sector of four visible umbrellas,
        // {C0_0} to {C0_3} on the first. The percentages below divide by these cells.
        auto t = std::make_unique<TTopologia>();
        for (int b = 0; b < a_beaches; ++b) {
            auto settore = std::make_unique<TSettore>();
            settore->SettoreId = u"{S%1}"_s.arg(b);
            for (int i = 0; i < 4; ++i) {
                auto c = std::make_unique<TCellaNelSettore>();
                c->CellaId = u"{C%1_%2}"_s.arg(b).arg(i);
                c->Numero = i + 1;
                c->TipoCella = 11;  // an umbrella
                c->Visibile = true;
                settore->Add(std::move(c));
            }
            auto spiaggia = std::make_unique<TSpiaggia>();
            spiaggia->Id = u"{B%1}"_s.arg(b);
            spiaggia->Nome = u"Spiaggia %1"_s.arg(b);
            spiaggia->Settori()->Add(std::move(settore));
            // EXPECT and not ASSERT, because the lambda returns a value and ASSERT can be used
            // only where the function returns void.
            EXPECT_TRUE(t->Spiagge()->Add(std::move(spiaggia)));
        }
        return t;
    };
    const auto kind = TIconeArea_Insieme_Enum(11);
    const auto entity = TIconeArea_Insieme_TipoEnum::iait_Ombrellone;
    TStat_Date_SpotKind_Count una;
    una.AddSpot(D(7, 10), u"{P1}"_s, u"{C0_0}"_s, u"{B0}"_s, kind, entity);
    const auto t1 = topologia(1);
    // The divisor is checked on its own first, so that a wrong percentage below points to the
    // calculation and not to the beach: 1 busy of 4 gives 25.
    ASSERT_EQ(t1->Spiagge()->Find(u"{B0}"_s)->GetSpotCount_byEntity(int32_t(entity)), 4);
    std::unique_ptr<TCalendar_Stat_perDay> p1 = TArriviEPartenze_Calendario::PercentBusy(&una, t1.get());
    // Starts at -1, so that a day without an entry cannot be taken for a day at 0%.
    int32_t v = -1;
    ASSERT_TRUE(p1->Find_byDate(D(7, 10), v));
    EXPECT_EQ(v, 25);
    TStat_Date_SpotKind_Count due;
    // One busy umbrella on the first beach and two on the second: 3 * 100 / 8 is 37.5, and the
    // fraction is dropped.
    due.AddSpot(D(7, 10), u"{P1}"_s, u"{C0_0}"_s, u"{B0}"_s, kind, entity);
    due.AddSpot(D(7, 10), u"{P2}"_s, u"{C1_0}"_s, u"{B1}"_s, kind, entity);
    due.AddSpot(D(7, 10), u"{P3}"_s, u"{C1_1}"_s, u"{B1}"_s, kind, entity);
    const auto t2 = topologia(2);
    std::unique_ptr<TCalendar_Stat_perDay> p2 = TArriviEPartenze_Calendario::PercentBusy(&due, t2.get());
    ASSERT_TRUE(p2->Find_byDate(D(7, 10), v));
    EXPECT_EQ(v, 37);  // 3 of 8, truncated

    // The view's calendar opens over it with the project's seasons and the shared reading's busy
    // umbrellas (Lido has one, A1, held 10 to 12 July); picking a day reads that day.
    {
        // The project's seasons are put in place before the view is made. They are built again
        // from the sorted copies because the original objects were moved into the local list
        // above.
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Stagioni = std::make_unique<TStagioni>();
        for (const TCalendar_Season* c : ordinate) {
            auto st = std::make_unique<TStagione>();
            st->SetNome(c->DisplayText);
            st->SetColore(c->Color);
            st->SetDataDa(c->DateStart);
            st->SetDataA(c->DateEnd);
            ASSERT_TRUE(elenchi.Stagioni->Add(std::move(st)));
        }
        TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    }
    TFrame_ArriviEPartenze& vista = Vista();
    vista.View_CalendarMulticolumn_Show();
    QTest::qWait(150);
    AttendiCompiti();
    TFrame_Calendar_Multicolumn* cal = vista.ViewCalendar();
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->DayContent(), TCalendar_DayContent::cdc_None);
    // Picks a content as the operator does: the tag is turned into the button's position in the
    // row, and the middle of that button is tapped. A failing ASSERT in here leaves the lambda
    // only; the test itself goes on.
    const auto contenuto = [&](TCalendar_DayContent a_c) {
        TButtons_PaintBoxController* row = cal->DayContentButtons();
        int32_t i = -1;
        ASSERT_TRUE(row->Tag_to_Index(int32_t(a_c), i));
        kit_test::Tap(row->PaintBox(), row->TButtons_PaintBoxController_GetButtonByIndex(i)->Rect.center().toPoint());
        QTest::qWait(100);
        EXPECT_EQ(cal->DayContent(), a_c);
    };
    Salva(*cal, u"calendar"_s);
    contenuto(TCalendar_DayContent::cdc_Seasons);
    Salva(*cal, u"calendar_seasons"_s);
    contenuto(TCalendar_DayContent::cdc_PercentBusy);
    Salva(*cal, u"calendar_percent"_s);
    // Closed without a choice: the day passed along is ignored and the view stays on 10 July. The
    // same day with true is taken over below.
    vista.View_CalendarMulticolumn_Closed(false, D(7, 15));
    QTest::qWait(100);
    EXPECT_EQ(vista.ObservedDay(), D(7, 10));
    EXPECT_FALSE(cal->isVisible());
    vista.View_CalendarMulticolumn_Closed(true, D(7, 15));
    QTest::qWait(100);
    EXPECT_EQ(vista.ObservedDay(), D(7, 15));
    // The next showing keeps the content last picked with.
    Attendi([&] { return !vista.AggiornamentoInCorso(); });
    vista.View_CalendarMulticolumn_Show();
    AttendiCompiti();
    EXPECT_TRUE(cal->isVisible());
    // Checked on the same widget as before: closing hides the calendar and the next showing brings
    // it back, which is how the content stays chosen.
    EXPECT_EQ(cal->DayContent(), TCalendar_DayContent::cdc_PercentBusy);
}

TEST_F(VistaArriviGriglie, OnlyTheNewestPreparationLands) {
    TFrame_ArriviEPartenze& v = Vista();
    v.ShowTab(TFrame_ArriviEPartenze::TTabId::tab_ResourcesPerDay);
    AttendiCompiti();
    TFrame_Grid_ColumDays_RowResourceOrSpotOrGuests* res = v.ViewGridResourcesPerDay();
    ASSERT_EQ(res->ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared);
    // The last column is still a day, 12 July, so a total column found at the end can come only
    // from the second preparation.
    ASSERT_EQ(res->ColumnDate(res->ColumnCount() - 1), D(7, 12));
    // A first preparation without the total is held in its reading; the second, with the total,
    // ends first. The first one's model arrives last and is dropped.
    FLettura->FRitardoMs = 400;
    v.ViewGridResourcesPerDay_Prepare_Async();
    // Time for the first preparation to reach Bookings() and take the 400 ms for itself. If the
    // second one got there first it would be the slow one, and the test would no longer show an
    // old result arriving late.
    QTest::qWait(50);
    // Ticking the box starts the second preparation by itself.
    v.chkGridResourceCountPerDay_SumTotal->setChecked(true);
    // Waits for both, the held one included, so the late model has had its chance to overwrite the
    // grid before the grid is looked at.
    AttendiCompiti();
    // Zero means that a preparation really took the delay; without it the two would not have
    // crossed and the checks below would prove nothing.
    EXPECT_EQ(FLettura->FRitardoMs.load(), 0);
    ASSERT_EQ(res->ViewState(), TView_ResourcesPerDay_State::vrpds_Prepared);
    EXPECT_EQ(res->ColumnHeaderText(res->ColumnCount() - 1), u"SOMMA\nTOTALE"_s);
}

// Uses the application's real kind of reading in place of TLetturaFinta, because here the period
// kept by the reading after the recomputation is what counts, not merely the one it was asked for.
TEST_F(VistaArriviGriglie, ADeletionInTheCardLeavesTheBeachMapOnItsOwnDay) {
    // The beach map drew the shared reading for 11 July; the arrivals view observes 10 July.
    TPeriodoDiOsservazione_PiuGiorni letto(D(7, 1), true, D(7, 31), true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, FirstBookings(), nullptr);
    // The topology is set before the occupation is generated, since the occupation is worked out
    // for its cells.
    r->SetTopologia(prenotazione_test::TopologiaDiProva());
    TPeriodoDiOsservazione_SingoloGiorno disegno(D(7, 11), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    r->GeneraStatoOccupazione(&disegno, 3);
    r->GeneraGiorniLiberiEOccupatiPerCiascunaCella(&disegno);
    auto lettura = std::make_shared<TBeachView_ReadResult_Lettura>(r, 3);
    // Takes the place of the reading shared by SetUp(), and does so before the view is made.
    // FLettura still points to the earlier one, so its counters say nothing in this test.
    TBeachView_SharedState::Instance()->DataFromRep_Set(lettura, false);
    TFrame_ArriviEPartenze& v = Vista();
    ASSERT_EQ(v.ObservedDay(), D(7, 10));
    TSchedaFinta* scheda = nullptr;
    auto repo = std::make_shared<TRepositoryFinto>();
    v.FCreaScheda = [&](QWidget* p) { return scheda = new TSchedaFinta(p); };
    v.FCreaBookingController = [repo] { return repo; };
    v.ViewBookingEdit_Show(u"{ARR}"_s);
    AttendiCompiti();
    Attendi([&] { return scheda && scheda->FAperture == 1; });
    ASSERT_NE(scheda, nullptr);
    scheda->FEliminata = true;
    scheda->FOnClose(true);
    AttendiCompiti();
    Attendi([&] { return !v.AggiornamentoInCorso(); });
    EXPECT_EQ(lettura->Bookings()->Find(u"{ARR}"_s), nullptr);
    // Otto's booking must still be there: one booking is removed, and the list is not emptied or
    // replaced.
    EXPECT_NE(lettura->Bookings()->Find(u"{OCC}"_s), nullptr);
    ASSERT_NE(lettura->PeriodoDisegno(), nullptr);
    const TPeriodoDiOsservazione_Risolvi_Result p = lettura->PeriodoDisegno()->Risolvi();
    // DateOf() drops the time, so a period from the start to the end of 11 July passes, while one
    // moved to the view's own day gives 10 July and fails.
    EXPECT_EQ(DateTimeCore::DateOf(p.DataOraDa), D(7, 11));
    EXPECT_EQ(DateTimeCore::DateOf(p.DataOraA), D(7, 11));
    // The situation read again no longer holds the deleted booking.
    ASSERT_NE(v.Situazione(), nullptr);
    for (const TPrenotazione* po : v.Situazione()->GetBookings_forView(TVista_Enum::vq_NoFilter, TBookingsArrivalState_OrderBy::basob_GuestName))
        EXPECT_NE(po->Id, u"{ARR}"_s);
}

TEST_F(VistaArriviGriglie, TheArrivalsListIsPrintedWithItsTitle) {
    EXPECT_EQ(TArriviEPartenze_Stampa::Titolo(TVista_Enum::vq_Arrivals, D(7, 10), 0), u"Calvexa  |  Attesi in data 10/07/24"_s);
    // An end of 0 and an end equal to the start both mean a single day and give the same title; a
    // later end gives the wording for a period.
    EXPECT_EQ(TArriviEPartenze_Stampa::Titolo(TVista_Enum::vq_Arrivals, D(7, 10), D(7, 10)), u"Calvexa  |  Attesi in data 10/07/24"_s);
    EXPECT_EQ(TArriviEPartenze_Stampa::Titolo(TVista_Enum::vq_Arrivals, D(7, 10), D(7, 12)),
              u"Calvexa  |  Attesi nel periodo 10/07/24 - 12/07/24"_s);
    QTemporaryDir dir;
    // Prints into files inside the temporary folder and keeps a list of its jobs. The test holds
    // its own pointer to the layer in order to read that list after installing it.
    auto layer = std::make_shared<TPrinterLayer_Pdf>(dir.path(), QList<TPrinterLayer_Printer>{TPrinterLayer_Pdf::DefaultPdfPrinter()});
    TPrinterLayer::Install(layer);
    TFrame_ArriviEPartenze& v = Vista();
    Attendi([&] { return !v.TotalsTaskRunning(); });
    EXPECT_EQ(v.PrintTitle(), u"Calvexa  |  "_s + TVista_EnumHelper::ToDisplayText(TVista_Enum::vq_NoFilter) + u" in data 10/07/24"_s);
    // Pressing print while a reading runs prints nothing.
    v.AvviaLettura();
    // Still true here because the event loop has not run since the reading was started, so its
    // result cannot have been delivered yet.
    ASSERT_TRUE(v.AggiornamentoInCorso());
    v.Print();
    EXPECT_TRUE(layer->Jobs().isEmpty());
    Attendi([&] { return !v.AggiornamentoInCorso(); });
    // Both the reading and the totals must have ended before printing; the one job expected below
    // then comes from this second press alone.
    Attendi([&] { return !v.TotalsTaskRunning(); });
    v.Print();
    ASSERT_EQ(layer->Jobs().size(), 1);
    const QString pdf = layer->Jobs().last().FilePath;
    EXPECT_TRUE(QFile::exists(pdf));
    // Skips only the look at the text: the job and its file have already been checked, with or
    // without the tool.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QProcess p;
    // The final "-" sends the text to standard output, where the test reads it, and -layout keeps
    // the words of a row together as on the page.
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(p.waitForFinished(calvexa_test::kHangMs));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(testo.contains(u"Arrivo Anna"_s)) << qPrintable(testo);
    EXPECT_TRUE(testo.contains(u"Calvexa"_s)) << qPrintable(testo);
}

// "Stampa" pressed with the system's printer layer on a machine without printers: the print
// dialog's "Stampa su file (PDF)" gets the list in the file typed there.
TEST_F(VistaArriviGriglie, TheListGoesToTheFileTypedInThePrintDialog) {
    // Skipped at the very start, before the system's layer is installed, because the outcome here
    // is judged by the text in the file.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    TPrinterLayer_Qt::Installa();
    // Takes the layer out again however the test ends: a failing ASSERT returns from the function
    // at once, and a plain call at the end would be passed over.
    struct TFine {
        ~TFine() { TPrinterLayer_Qt::Disinstalla(); }
    } fine;
    TFrame_ArriviEPartenze& v = Vista();
    Attendi([&] { return !v.TotalsTaskRunning(); });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"arrivi.pdf"_s);
    // The answer to the dialog is prepared before the click, so that it is already waiting when
    // the dialog opens.
    const auto risposta = print_dialogs_test::StampaSuFileIn(pdf);
    QPushButton* stampa = v.ViewGrid()->sbtnPrint;
    ASSERT_TRUE(QTest::qWaitFor([&] { return stampa->isVisible() && stampa->isEnabled(); }, calvexa_test::kHangMs));
    QTest::mouseClick(stampa, Qt::LeftButton);
    // The dialog seen and the file present are not enough, since a file exists as soon as writing
    // begins; the button enabled again tells that the view has finished printing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposta->Seen && QFile::exists(pdf) && stampa->isEnabled(); }, calvexa_test::kHangMs));
    const QString testo = pdf_test::TPdfPrinter::Text(pdf);
    EXPECT_TRUE(testo.contains(u"Arrivo Anna"_s)) << qPrintable(testo);
    EXPECT_TRUE(testo.contains(u"in data 10/07/24"_s)) << qPrintable(testo);
}

}  // namespace Frame_ArriviEPartenze_Tabs_Test_detail
