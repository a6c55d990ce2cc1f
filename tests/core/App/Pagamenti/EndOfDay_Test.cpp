/*
 * Checks the end-of-day list in three layers: the rows built from a list of bookings, the texts of
 * the grid, and the controller that reads a day and runs actions on bookings. Elenco supplies the
 * fixed bookings and kNow the fixed clock, so expected rows and dates can be written out by hand.
 * The controller tests start a reading, let Probe answer it, wait while the event loop runs, and
 * then look at TRecordingView and the recorded dialogs. Actions go to a fake repository, whose
 * call count and chosen failure show what was carried out.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLocale>
#include <QTest>

#include "../../Modelli/FixedClockTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "EndOfDayTestSupport.h"
#include "Data/EndOfDay_ActionId_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Pagamenti/EndOfDay_Grid_ViewModel_Unit.h"
#include "App/Pagamenti/EndOfDay_Controller_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_NoShow_Unit.h"

using namespace Qt::StringLiterals;

namespace EndOfDay_Test_detail {
using namespace end_of_day_test;
using C = TEndOfDay_Grid_Column;

// A TDateTime counts days, with the time of day as the fraction, so the tests add a fraction to
// reach an hour: D(7, 10) + 0.4 is 09:36 on 10 July.
TDateTime D(int a_month, int a_day) { return DateTimeCore::EncodeDate(2024, a_month, a_day); }
// Today is 10 July 2024, 10:00.
const TDateTime kNow = D(7, 10) + 10.0 / 24.0;

// Beach and sector are the same for all spots; the cell id tells them apart, and a no-show is
// matched to its spot by that id.
std::unique_ptr<TPosizioneSullaSpiaggia> Spot(const QString& a_cella, TDateTime a_da, TDateTime a_a) {
    auto p = std::make_unique<TPosizioneSullaSpiaggia>();
    p->CellaId = a_cella;
    p->SpiaggiaId = u"{S1}"_s;
    p->SettoreCodice = u"A"_s;
    p->DataDa = a_da;
    p->DataA = a_a;
    return p;
}

// Builds a booking with one spot in cell {A1}. An a_a of 0 means a stay with no end date.
std::unique_ptr<TPrenotazione> Booking(const QString& a_id, TPOTipo_Enum a_stato, TDateTime a_da, TDateTime a_a) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = a_id;
    // Drops the braces of the id: {NS} has 4 characters, so mid(1, 2) gives NS and the code is
    // C-NS.
    b->Codice = u"C-"_s + a_id.mid(1, a_id.size() - 2);
    b->ImpostaStato_Force(a_stato);
    // The two calls differ because a stay without an end cannot pass through ImpostaPermanenza
    // with a real end date; the other call takes 0 as the end.
    if (a_a > 0)
        b->ImpostaPermanenza(a_da, true, a_a, true);
    else
        b->Ripristina_Permanenza(false, a_da, true, 0, true);
    b->OspiteNome = u"Ospite "_s + b->Codice;
    b->SetOspiteTelefono(u"333"_s);
    b->SetOspiteEmail(u"a@b.it"_s);
    // The four amounts all differ, so a row that mixes up two of them fails its test. They also
    // agree with each other: 120 - 50 + 10 = 80.
    b->TotaleDaPagare = Currency(120);
    b->TotalePagato = Currency(50);
    b->TotaleRimborsi = Currency(10);
    b->TotaleResiduo = Currency(80);
    b->SetModalitaDiPagamento(u"Contanti"_s);
    // The spot needs a last day even when the stay has none, so it then ends on the day it starts.
    b->PosizioniSullaSpiaggia()->Add(Spot(u"{A1}"_s, a_da, a_a > 0 ? a_a : a_da));
    return b;
}

// The fixed list: what ends on 10 July and is still open is listed, in list order.
std::unique_ptr<TElencoDi_Prenotazione> Elenco() {
    using T = TPOTipo_Enum;
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    list->Add(Booking(u"{PREN}"_s, T::POTipo_Prenotazione, D(7, 8), D(7, 10)));
    list->Add(Booking(u"{OCC}"_s, T::POTipo_Occupazione, D(7, 1), D(7, 10)));
    list->Add(Booking(u"{ATT}"_s, T::POTipo_Prenotazione_InAttesa, D(7, 9), D(7, 10)));
    // This one and the next end on the day too; they are left out because of their state, not
    // their dates.
    list->Add(Booking(u"{ANN}"_s, T::POTipo_Prenotazione_Annullata, D(7, 8), D(7, 10)));
    list->Add(Booking(u"{TER}"_s, T::POTipo_Occupazione_Terminata, D(7, 8), D(7, 10)));
    // Ends one day later, so the stay is still running on 10 July and is not listed.
    list->Add(Booking(u"{DOPO}"_s, T::POTipo_Occupazione, D(7, 8), D(7, 11)));
    // A stay without an end counts on its start day, which is also the one day of its spot:
    // {SENZA} belongs to 10 July and {SENZA9} to 9 July.
    list->Add(Booking(u"{SENZA}"_s, T::POTipo_Occupazione, D(7, 10), 0));
    list->Add(Booking(u"{SENZA9}"_s, T::POTipo_Occupazione, D(7, 9), 0));
    // Two spots on the day, one of them a no-show: one spot to close.
    auto ns = Booking(u"{NS}"_s, T::POTipo_Occupazione, D(7, 9), D(7, 10));
    ns->PosizioniSullaSpiaggia()->Add(Spot(u"{A2}"_s, D(7, 9), D(7, 10)));
    ns->NoShowList_CreaSeNecessario();
    auto item = std::make_unique<TPrenotazione_NoShow_Item>();
    // The no-show names the second cell and covers 10 July alone, although the spot runs from 9
    // July. On the 10th this leaves {A1} as the spot to close.
    item->CellaId = u"{A2}"_s;
    item->DataDa = D(7, 10);
    item->DataA = D(7, 10);
    ns->NowShowList()->Add(std::move(item));
    ns->ClienteNellaPO()->DomiciliatoPresso = u"Hotel Mare"_s;
    // ns is empty after the move, so all its details have to be set before this line.
    list->Add(std::move(ns));
    return list;
}

// The fixed clock is what lets a day of 0, meaning today, give the rows of 10 July.
class EndOfDayRows : public calvexa_test::TFixedClockTest {
protected:
    EndOfDayRows() : TFixedClockTest(kNow) {}
};

// Keeps the order of the rows, so one comparison checks both which bookings are listed and in what
// order.
QStringList Ids(const TEndOfDay_Grid_RowsViewModel& a_rows) {
    QStringList out;
    for (auto* r : a_rows.ToArray()) out << r->BookingId;
    return out;
}

TEST_F(EndOfDayRows, TheStaysEndingOnTheDayAndStillOpenAreListedInOrder) {
    TEndOfDay_Grid_RowsViewModel_Factory f;
    // The extra 0.7 is 16:48, and the time of day must not change the result. The temporary list
    // is gone after this statement, so the rows read below have to carry their own data.
    auto rows = f.CreateFromBookingList(Elenco().get(), D(7, 10) + 0.7);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Ids(*rows), (QStringList{u"{PREN}"_s, u"{OCC}"_s, u"{ATT}"_s, u"{SENZA}"_s, u"{NS}"_s}));
    // A zero day is today.
    EXPECT_EQ(Ids(*f.CreateFromBookingList(Elenco().get(), 0)), Ids(*rows));
    // On 9 July the other open stays have either not started or not ended; {SENZA9} alone closes
    // that day.
    EXPECT_EQ(Ids(*f.CreateFromBookingList(Elenco().get(), D(7, 9))), QStringList{u"{SENZA9}"_s});
    // A missing list gives no rows object at all, which differs from an object with zero rows.
    EXPECT_FALSE(f.CreateFromBookingList(nullptr, D(7, 10)));
}

TEST_F(EndOfDayRows, ARowCarriesTheBookingAndItsSpotsOfTheDayWithoutNoShows) {
    TEndOfDay_Grid_RowsViewModel_Factory f;
    auto rows = f.CreateFromBookingList(Elenco().get(), D(7, 10));
    // Find_byBookingId hands out a pointer to a row held by rows, so rows must outlive ns.
    const TEndOfDay_Grid_RowViewModel* ns = rows->Find_byBookingId(u"{NS}"_s);
    ASSERT_TRUE(ns);
    EXPECT_EQ(ns->BookingCode, u"C-NS"_s);
    EXPECT_EQ(ns->BookingState, TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_EQ(ns->GuestName, u"Ospite C-NS"_s);
    EXPECT_EQ(ns->GuestTel, u"333"_s);
    EXPECT_EQ(ns->GuestEmail, u"a@b.it"_s);
    EXPECT_EQ(ns->GuestDomicile, u"Hotel Mare"_s);
    EXPECT_EQ(ns->TotalPurchases, Currency(120));
    EXPECT_EQ(ns->TotalPaid, Currency(50));
    EXPECT_EQ(ns->TotalRefunds, Currency(10));
    EXPECT_EQ(ns->AmountDue, Currency(80));
    EXPECT_EQ(ns->ModalitaDiPagamento, u"Contanti"_s);
    EXPECT_DOUBLE_EQ(ns->FirstBusyDay, D(7, 9));
    EXPECT_DOUBLE_EQ(ns->LastBusyDay, D(7, 10));
    // Both the first and the last day count: 9 and 10 July make 2.
    EXPECT_EQ(ns->DaysSum, 2);
    EXPECT_TRUE(ns->CurrentSpotValid);
    // Two spots cover the day and the no-show on {A2} takes one away, which leaves 1.
    EXPECT_EQ(ns->CurrentSpotsCount, 1);
    // Ids come from one counter and never repeat; lookups are exact.
    auto again = f.CreateFromBookingList(Elenco().get(), D(7, 10));
    EXPECT_GT(again->ToArray().front()->FViewModelId, rows->ToArray().back()->FViewModelId);
    EXPECT_EQ(rows->Find_byVMId(ns->FViewModelId), ns);
    EXPECT_FALSE(rows->Find_byBookingId(u"{ns}"_s));
}

TEST_F(EndOfDayRows, CellTextsFollowTheColumns) {
    TEndOfDay_Grid_RowViewModel r;
    r.BookingCode = u"B7"_s;
    r.BookingState = TPOTipo_Enum::POTipo_Occupazione;
    r.TotalPurchases = Currency(0);
    r.AmountDue = Currency(0);
    r.FirstBusyDay = D(7, 8);
    r.DaysSum = 3;
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::IsChecked), true), u"True"_s);
    // The last argument is the tick of the row and does not reach this column: it is true here,
    // yet IsSettled reads False from the row itself.
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::IsSettled), true), u"False"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::GuestName), false), u"-nome non digitato-"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::TotalPurchases), false), Format(u"%m"_s, {Currency(0)}));
    // Zero is treated differently by column: total purchases print a formatted zero, while an
    // amount due of zero leaves the cell empty.
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::AmountDue), false), QString());
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::BookingState), false),
              TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Occupazione));
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::FirstBusyDay), false), u"08/07/2024"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::DaysSum), false), u"3"_s);
    // With no spot data set on the row the cell is blank rather than 0.
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::CurrentSpotsCount), false), QString());
    // Deletion changes what the state column says, although BookingState keeps its value; the
    // amount due still prints as usual.
    r.IsDeleted = true;
    r.AmountDue = Currency(12);
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::BookingState), false), u"ELIMINATO"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(r, int(C::AmountDue), false), Format(u"%m"_s, {Currency(12)}));
    // Two neighbouring columns share one header text, so a header cannot be used to find its
    // column.
    EXPECT_EQ(TEndOfDay_Grid_Testi::Header(12), u"Posti"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::Header(13), u"Posti"_s);
}

TEST_F(EndOfDayRows, CounterPlaceholderTitleAndGuestPage) {
    // The first number is the selection, the second the rows in the list. Nothing selected gives
    // no text, and the suffix (Tutti) appears when both are equal, also for 1 of 1.
    EXPECT_EQ(TEndOfDay_Grid_Testi::Counter(0, 3), QString());
    EXPECT_EQ(TEndOfDay_Grid_Testi::Counter(1, 3), u"1 selezionato"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::Counter(1, 1), u"1 selezionato (Tutti)"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::Counter(3, 3), u"3 selezionati (Tutti)"_s);
    // A day of 0 here means that no day has been read yet, so the title speaks of loading and the
    // subtitle names no date, whatever the reason passed.
    EXPECT_EQ(TEndOfDay_Grid_Testi::PlaceholderTitle(0), u"LETTURA DATI IN CORSO.."_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::PlaceholderSubTitle(0, TEndOfDay_EmptyReason::eor_NoBookings),
              u"In questo elenco verranno visualizzate le prenotazioni concluse"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::PlaceholderTitle(D(7, 10)), u"NESSUNA PRENOTAZIONE TROVATA"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::PlaceholderSubTitle(D(7, 10), TEndOfDay_EmptyReason::eor_NoBookings),
              u"Questo elenco è vuoto perché non esistono prenotazioni da chiudere in data mercoledì 10 luglio 2024.\n"
              "Selezionare una data diversa."_s);
    // The reason changes both the explanation and the advice: only an empty search suggests
    // removing the filter.
    EXPECT_EQ(TEndOfDay_Grid_Testi::PlaceholderSubTitle(D(7, 10), TEndOfDay_EmptyReason::eor_SearchFoundNothing),
              u"Questo elenco è vuoto perché la ricerca non ha trovato prenotazioni da chiudere in data mercoledì 10 luglio 2024.\n"
              "Selezionare una data diversa, oppure rimuovere il filtro."_s);
    // The title compares the shown day with the second argument. Today, or a day of 0, adds
    // nothing; yesterday adds ieri and leaves out the year; an older day is written with its year.
    EXPECT_EQ(TEndOfDay_Grid_Testi::Title(D(7, 10), kNow), u"Fine giornata"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::Title(0, kNow), u"Fine giornata"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::Title(D(7, 9), kNow), u"Fine giornata (ieri martedì 9 luglio)"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::Title(D(7, 1), kNow), u"Fine giornata (lunedì 1 luglio 2024)"_s);

    TEndOfDay_Grid_RowViewModel r;
    // A row with an empty name still gets its paragraph, while a null row gives an empty body.
    EXPECT_EQ(TEndOfDay_Grid_Testi::GuestPanelHtml(&r), u"<HTML><HEAD></HEAD><BODY><p>Ospite: <b></b><br></p></BODY></HTML>"_s);
    // The name is typed text and goes into HTML, so its markup characters have to be escaped or
    // they would change the panel instead of being shown.
    r.GuestName = u"<b>Rossi</b> & Figli"_s;
    EXPECT_EQ(TEndOfDay_Grid_Testi::GuestPanelHtml(&r),
              u"<HTML><HEAD></HEAD><BODY><p>Ospite: <b>&lt;b&gt;Rossi&lt;/b&gt; &amp; Figli</b><br></p></BODY></HTML>"_s);
    EXPECT_EQ(TEndOfDay_Grid_Testi::GuestPanelHtml(nullptr), u"<HTML><HEAD></HEAD><BODY></BODY></HTML>"_s);
}

TEST(EndOfDayActions, EachToolbarChoiceSetsItsMessage) {
    using T = TPOTipo_Enum;
    // State, Settled and Delete say which changes the message must ask for. NewState counts only
    // when State is true; elsewhere it is a filler.
    struct Row {
        TCheckAction Action;
        bool State;
        T NewState;
        bool Settled;
        bool Delete;
    };
    const Row rows[] = {
        {TCheckAction::caAction_SetPayed_and_CheckOut, true, T::POTipo_Occupazione_Terminata, true, false},
        {TCheckAction::caAction_SetPayed, false, T::POTipo_NON_SPECIFICATO, true, false},
        {TCheckAction::caAction_CheckOut, true, T::POTipo_Occupazione_Terminata, false, false},
        {TCheckAction::caAction_SetBookingStateCanceled, true, T::POTipo_Prenotazione_Annullata, false, false},
        {TCheckAction::caAction_DeleteBooking, false, T::POTipo_NON_SPECIFICATO, false, true},
        {TCheckAction::caSelectAction, false, T::POTipo_NON_SPECIFICATO, false, false},
    };
    for (const Row& r : rows) {
        // Adds the action to each failure text, as the same checks run for all the table rows.
        SCOPED_TRACE(int(r.Action));
        // A new message for each action keeps the flags of one choice from leaking into the next.
        TBookingActionMessage m;
        m.ApplyCheckAction(r.Action);
        EXPECT_EQ(m.GetNeedChangeBookingState(), r.State);
        // The new state has a meaning only when a change is asked for, so it is not read
        // otherwise. The settled value below follows the same rule.
        if (r.State) {
            EXPECT_EQ(m.GetNewBookingState(), r.NewState);
        }
        EXPECT_EQ(m.GetNeedChangeIsSettledValue(), r.Settled);
        if (r.Settled) {
            EXPECT_TRUE(m.GetNewIsSettledValue());
        }
        EXPECT_EQ(m.GetNeedDeleteBooking(), r.Delete);
    }
}

// The view as the controller sees it, recording what it is told.
class TRecordingView final : public IEndOfDay_View {
public:
    // Rows is a bare pointer to rows this view does not own, so a clear has to drop it. A null
    // Rows then tells a test that nothing is on show.
    void EndOfDay_GridClear() override {
        ++Clears;
        Rows = nullptr;
    }
    void EndOfDay_GridUpdate(bool AFilterExists, TEndOfDay_Grid_RowsViewModel* ARows, TDateTime ADay) override {
        ++Updates;
        Filter = AFilterExists;
        Rows = ARows;
        Day = ADay;
    }
    // Keeps the ids in the order of the calls, so a test can see which rows were redrawn and that
    // no others were.
    void EndOfDay_GridUpdateRow(const QString& ABookingId) override { RowsRedrawn << ABookingId; }
    void EndOfDay_SetControlsEnabled(bool AEnabled) override { Enabled = AEnabled; }
    void EndOfDay_Wait(bool AShow) override { Waiting = AShow; }
    int Clears = 0, Updates = 0;
    // These start in the resting state of the view, so a test in which nothing should happen can
    // check them without an earlier call.
    bool Filter = false, Enabled = true, Waiting = false;
    TEndOfDay_Grid_RowsViewModel* Rows = nullptr;
    TDateTime Day = 0;
    QStringList RowsRedrawn;
};

class EndOfDayController : public calvexa_test::TFixedClockTest {
protected:
    EndOfDayController() : TFixedClockTest(kNow) {}
    void SetUp() override {
        TFixedClockTest::SetUp();
        Repo = std::make_shared<TFakeBookingController>();
        // The shared pointer takes over the list, since release gives up the ownership of the
        // temporary.
        Repo->Bookings = std::shared_ptr<TElencoDi_Prenotazione>(Elenco().release());
        TEndOfDay_Controller::TDipendenze dip;
        // Readers made by the controller all share the one Probe, so a test sees the calls of
        // later readers too and can count how many were made.
        dip.CreaLettore = [p = Probe](const QString&) { return std::make_unique<TFakeReader>(p); };
        // The controller works with the same repository object that the test holds, so FailId set
        // later still takes effect and Calls can be read back.
        dip.CreaRepository = [r = Repo] { return std::static_pointer_cast<IBookingRepositoryController>(r); };
        // Short enough for a test to wait out a reading that gets no answer. It must stay below
        // kHangMs, or that test would stop waiting first.
        dip.TimeoutLetturaMs = 400;
        Ctrl = std::make_unique<TEndOfDay_Controller>(&View, dip);
    }
    void TearDown() override {
        // Ends the controller before the base fixture is torn down. Without the reset it would
        // live on until the members are destroyed, which is after TearDown.
        Ctrl.reset();
        TFixedClockTest::TearDown();
    }
    // Reads the day and answers with the fixed list.
    void ReadDay(TDateTime a_day, const QString& a_text = QString()) {
        Ctrl->LetturaStatoSpiaggia_Read_Start(a_day, a_text);
        Probe->Answer(Riuscita(Elenco()));
        // The wait lets the event loop run until the reading is over. A failed ASSERT leaves only
        // this helper, not the calling test, so a caller that needs rows has to check them itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ctrl->LetturaInCorso(); }, calvexa_test::kHangMs));
    }
    std::shared_ptr<TReaderProbe> Probe = std::make_shared<TReaderProbe>();
    std::shared_ptr<TFakeBookingController> Repo;
    TRecordingView View;
    TDialogScope Dialogs;
    // Declared last and so destroyed first: it holds a pointer to View, which must outlive it.
    std::unique_ptr<TEndOfDay_Controller> Ctrl;
};

TEST_F(EndOfDayController, AReadingAsksForTheWholeDayWithTotalsAndShowsItsRows) {
    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 10) + 0.4, u"ros"_s);
    ASSERT_EQ(Probe->Calls.size(), 1);
    EXPECT_EQ(Probe->Calls[0].Caller, u"Fine giornata"_s);
    // The request came with 09:36 as its time, and the reader gets the plain day.
    EXPECT_DOUBLE_EQ(Probe->Calls[0].Day, D(7, 10));
    // The one search text is passed on twice, as the name and as the free text.
    EXPECT_EQ(Probe->Calls[0].Nome, u"ros"_s);
    EXPECT_EQ(Probe->Calls[0].Testo, u"ros"_s);
    EXPECT_TRUE(Probe->Calls[0].Totali);
    EXPECT_FALSE(Probe->Calls[0].Occupazione);
    // Between the start and the answer the view is locked and shows that it is waiting; both are
    // undone once the result is in.
    EXPECT_TRUE(Ctrl->LetturaInCorso());
    EXPECT_FALSE(View.Enabled);
    EXPECT_TRUE(View.Waiting);
    // A request while reading is dropped and changes nothing.
    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 9), u"x"_s);
    EXPECT_EQ(Probe->Calls.size(), 1);
    // The day and the filter still belong to the running reading. Had the dropped request
    // overwritten them, the answer would be shown under the wrong date.
    EXPECT_DOUBLE_EQ(Ctrl->ObservedDate_Temp(), D(7, 10));
    EXPECT_EQ(Ctrl->SearchFilterText(), u"ros"_s);

    Probe->Answer(Riuscita(Elenco()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return View.Updates == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(View.Enabled);
    EXPECT_FALSE(View.Waiting);
    EXPECT_TRUE(View.Filter);
    EXPECT_DOUBLE_EQ(View.Day, D(7, 10));
    ASSERT_TRUE(View.Rows);
    // The fake answers with the full list whatever the text, and no guest name contains ros. Five
    // rows therefore show that the controller leaves the text search to the reader.
    EXPECT_EQ(View.Rows->Count(), 5);
    EXPECT_TRUE(Dialogs.Dialog->Messages.isEmpty());
}

// No stay is closed before it ends: a day after today reads nothing and says so; the rows of
// today stay on show.
TEST_F(EndOfDayController, ADayAfterTodayIsRefusedWithItsMessageAndReadsNothing) {
    ReadDay(D(7, 10));
    ASSERT_TRUE(View.Rows);
    // The first reading may have cleared the grid already, so the check below compares with this
    // count and not with zero.
    const int clears = View.Clears;
    // Tries the very next day and a later one at noon, so both the limit itself and a request with
    // a time are covered.
    for (const TDateTime later : {D(7, 11), D(8, 1) + 0.5}) {
        SCOPED_TRACE(later);
        Ctrl->LetturaStatoSpiaggia_Read_Start(later, QString());
        EXPECT_FALSE(Ctrl->LetturaInCorso());
    }
    // The single call is the one made by ReadDay.
    EXPECT_EQ(Probe->Calls.size(), 1);
    EXPECT_EQ(View.Clears, clears);
    EXPECT_TRUE(View.Enabled);
    EXPECT_TRUE(View.Rows);
    EXPECT_DOUBLE_EQ(Ctrl->ObservedDate_Temp(), D(7, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(Dialogs.Dialog->Messages[0],
              u"Non è possibile eseguire la fine giornata di giovedì 11 luglio 2024: è un giorno dopo oggi.\n"
              u"Scegliere oggi o un giorno passato."_s);
    // The request was for noon on 1 August, but the message is the one for the plain day.
    EXPECT_EQ(Dialogs.Dialog->Messages[1], TEndOfDay_Controller::TestoGiornoDopoOggi(D(8, 1)));
    // Today late in the evening is still today.
    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 10) + 0.99, QString());
    EXPECT_EQ(Probe->Calls.size(), 2);
}

TEST_F(EndOfDayController, AFailedOrMissingResultShowsTheErrorAndNeverAnEarlierDay) {
    ReadDay(D(7, 10));
    ASSERT_TRUE(View.Rows);
    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 9), QString());
    Probe->Answer(Fallita(u"disco pieno"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(Dialogs.Dialog->Messages[0], TEndOfDay_Controller::TestoErroreLettura(u"disco pieno"_s));
    EXPECT_TRUE(Dialogs.Dialog->Messages[0].startsWith(
        u"Si è verificato un errore. La lettura dei dati non è riuscita.\n\nInformazioni per il supporto tecnico:disco pieno"_s));
    // The rows of 10 July must not stay on show once 9 July has been asked for, even though that
    // reading failed. The controller drops its own rows as well.
    EXPECT_FALSE(View.Rows);
    EXPECT_FALSE(Ctrl->GridVM());
    EXPECT_TRUE(View.Enabled);

    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 9), QString());
    // A null result is handled as a failure with a fixed text, since there is no error text to
    // quote.
    Probe->Answer(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Dialogs.Dialog->Messages[1].endsWith(u"Nessun risultato ricevuto."_s));
}

TEST_F(EndOfDayController, AReaderThatRefusesReportsItsText) {
    Probe->Refuse = true;
    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 10), QString());
    // A refusal ends the reading within the call itself, so the view is free again before the
    // event loop runs; just the message comes later.
    EXPECT_FALSE(Ctrl->LetturaInCorso());
    EXPECT_TRUE(View.Enabled);
    EXPECT_FALSE(View.Waiting);
    // Queued after the call, never inside it.
    EXPECT_TRUE(Dialogs.Dialog->Messages.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Dialogs.Dialog->Messages[0].endsWith(u"supporto tecnico:occupato da un'altra vista"_s));
}

TEST_F(EndOfDayController, AReadingThatNeverAnswersEndsAsFailedAndItsLateAnswerIsDropped) {
    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 10), QString());
    // Keeps a copy of the callback, because it is to be called after the controller has given up
    // on the reading.
    auto lateProc = Probe->Proc;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_TRUE(Dialogs.Dialog->Messages[0].endsWith(u"Nessun risultato ricevuto."_s));
    EXPECT_FALSE(Ctrl->LetturaInCorso());
    EXPECT_TRUE(View.Enabled);
    EXPECT_FALSE(View.Waiting);
    // The answer that comes after the limit reaches nobody.
    lateProc(Riuscita(Elenco()));
    // Gives a late answer time to reach the view; checking at once could pass merely because
    // nothing had been delivered yet.
    QTest::qWait(100);
    EXPECT_EQ(View.Updates, 0);
    // A new reading works with a new reader.
    ReadDay(D(7, 10));
    // The reader that gave no answer is not used again: the second reading makes its own.
    EXPECT_EQ(Probe->Readers, 2);
    EXPECT_EQ(View.Updates, 1);
}

TEST_F(EndOfDayController, AnActionRefreshesTheRowsMarksTheDeletedAndListsTheFailure) {
    ReadDay(D(7, 10));
    // One of the two bookings is made to fail, to show that the other is still changed.
    Repo->FailId = u"{ATT}"_s;
    auto msg = std::make_unique<TBookingActionMessage>();
    msg->ApplyCheckAction(TCheckAction::caAction_SetPayed_and_CheckOut);
    msg->BookingIDs_Add({u"{PREN}"_s, u"{ATT}"_s});
    Ctrl->BookingActionMessage_ExecuteASync_and_Dispose(std::move(msg));
    EXPECT_FALSE(View.Enabled);
    ASSERT_TRUE(QTest::qWaitFor([&] { return View.Enabled; }, calvexa_test::kHangMs));
    // Only the booking that was changed is redrawn; the failed one keeps its old state, as checked
    // below.
    EXPECT_EQ(View.RowsRedrawn, QStringList{u"{PREN}"_s});
    const TEndOfDay_Grid_RowViewModel* pren = Ctrl->GridVM()->Find_byBookingId(u"{PREN}"_s);
    EXPECT_EQ(pren->BookingState, TPOTipo_Enum::POTipo_Occupazione_Terminata);
    EXPECT_TRUE(pren->IsSettled);
    EXPECT_EQ(Ctrl->GridVM()->Find_byBookingId(u"{ATT}"_s)->BookingState, TPOTipo_Enum::POTipo_Prenotazione_InAttesa);
    // No row added or removed.
    EXPECT_EQ(Ctrl->GridVM()->Count(), 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Messages.size() == 1; }, calvexa_test::kHangMs));
    // The user sees the booking code C-ATT in place of the id {ATT}, followed by the reason of the
    // failure.
    EXPECT_EQ(Dialogs.Dialog->Messages[0],
              u"Non è stato possibile modificare 1 prenotazione:\n- C-ATT: La scheda è stata modificata da un altro dispositivo."_s);

    // A deletion asks first; No does nothing.
    View.RowsRedrawn.clear();
    auto del = std::make_unique<TBookingActionMessage>();
    del->ApplyCheckAction(TCheckAction::caAction_DeleteBooking);
    del->BookingIDs_Add({u"{OCC}"_s, u"{NS}"_s});
    Ctrl->BookingActionMessage_ExecuteASync_and_Dispose(std::move(del));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogs.Dialog->Questions.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(Dialogs.Dialog->Questions[0], TEndOfDay_Controller::DomandaEliminazione(2));
    EXPECT_TRUE(Dialogs.Dialog->Questions[0].contains(u"2 prenotazioni insieme ai loro pagamenti"_s));
    // A deletion that went ahead in spite of the No would need time to show, so the count is read
    // after a pause.
    QTest::qWait(50);
    // Still the call of the first action. It covered two bookings, so Calls counts messages and
    // not bookings.
    EXPECT_EQ(Repo->Calls, 1);
    EXPECT_TRUE(View.Enabled);

    // Must be set before the message is sent, as the question is answered while the event loop
    // runs.
    Dialogs.Dialog->Answer = true;
    auto del2 = std::make_unique<TBookingActionMessage>();
    del2->ApplyCheckAction(TCheckAction::caAction_DeleteBooking);
    del2->BookingIDs_Add({u"{OCC}"_s});
    Ctrl->BookingActionMessage_ExecuteASync_and_Dispose(std::move(del2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return View.RowsRedrawn.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(Repo->Calls, 2);
    const TEndOfDay_Grid_RowViewModel* occ = Ctrl->GridVM()->Find_byBookingId(u"{OCC}"_s);
    // A deleted booking keeps its row and is only marked, so the count below stays at 5 until the
    // day is read again.
    EXPECT_TRUE(occ->IsDeleted);
    EXPECT_EQ(TEndOfDay_Grid_Testi::CellText(*occ, int(C::BookingState), false), u"ELIMINATO"_s);
    EXPECT_EQ(Ctrl->GridVM()->Count(), 5);
    EXPECT_EQ(Dialogs.Dialog->Questions[1], TEndOfDay_Controller::DomandaEliminazione(1));

    // The next reading of the day no longer lists the ended one.
    Repo->Bookings->Find(u"{PREN}"_s)->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione_Terminata);
    Ctrl->LetturaStatoSpiaggia_Read_Start(D(7, 10), QString());
    // Answers with a deep copy, so the repository keeps its own list.
    Probe->Answer(Riuscita(Repo->Bookings->DeepClone()));
    // ReadDay made the first update and this reading makes the second; actions redraw single rows
    // and do not add to the count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Ctrl->LetturaInCorso() && View.Updates == 2; }, calvexa_test::kHangMs));
    EXPECT_FALSE(Ctrl->GridVM()->Find_byBookingId(u"{PREN}"_s));
}

TEST_F(EndOfDayController, AMessageWithoutIdsIsDropped) {
    // A message that names no booking and a null message are both ignored: no call to the
    // repository, no lock left on the view.
    Ctrl->BookingActionMessage_ExecuteASync_and_Dispose(std::make_unique<TBookingActionMessage>());
    Ctrl->BookingActionMessage_ExecuteASync_and_Dispose(nullptr);
    QTest::qWait(30);
    EXPECT_EQ(Repo->Calls, 0);
    EXPECT_TRUE(View.Enabled);
}

}  // namespace EndOfDay_Test_detail
