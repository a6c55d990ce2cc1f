/*
 * Runs the guest list frame through reading, sorting, filtering, editing, the guest card,
 * deletion, links and CSV export. The frame gets its repositories from a factory whose products
 * all work on one shared in-memory store, and these check that they are called off the GUI thread.
 * A test therefore acts, settles, and only then looks at the frame or the store. The clock is
 * fixed on 10 July 2025, and the expected states, filters and remaining days follow from that day
 * and the row table. Questions, messages and opened links are recorded instead of reaching the
 * user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QFile>
#include <mutex>

#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_Cliente_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_Filter_BookingState_Unit.h"
#include "UI/ClientiElenco/Frame_CustomerList_feb2018_Unit.h"
#include "UI/ClientiElenco/Frame_Customer_GuestFlags_Edit_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;
using DateTimeCore::EncodeDate;

namespace Frame_CustomerList_feb2018_Test_detail {

using T = TPOTipo_Enum;
using Top = TCustomerListFilter_TuttiSullaSpiaggiaNoShow;

struct TRowSpec {
    const char16_t* Name;
    int FromDay, ToDay;  // days of July 2025
    T State;
    bool NoShow;
    // Holds a single number, so a row made from this table carries at most one flag.
    int Flag;  // 0 none, 1 pin ... 4 star
    int Due;
    const char16_t* Tel;
    const char16_t* Email;
};

// Today is 10 July 2025.
const TRowSpec kRows[] = {
    {u"Anna In corso", 5, 15, T::POTipo_Occupazione, false, 1, 300, u"333 111", u"anna@example.com"},
    {u"Bruno Attesa", 20, 25, T::POTipo_Prenotazione_InAttesa, false, 0, 0, u"", u""},
    {u"Carla Futuro", 32, 41, T::POTipo_Prenotazione, false, 4, 0, u"", u""},
    {u"Dario Passato", 1, 4, T::POTipo_Occupazione_Terminata, false, 0, 0, u"", u""},
    {u"Elena NoShow", 10, 12, T::POTipo_Prenotazione, true, 0, 0, u"", u""},
    {u"Franco Arrivo", 10, 17, T::POTipo_Prenotazione, false, 2, 120, u"", u"franco@example.com"},
    {u"Gina Partenza", 3, 10, T::POTipo_Occupazione, false, 3, 0, u"", u""},
    {u"Ugo Giorno", 10, 10, T::POTipo_Occupazione, false, 0, 0, u"", u""},
};

// Days past the end of the month run on into the next: 32 is 1 August and 41 is 10 August.
TDateTime July(int d) { return EncodeDate(2025, 7, 1) + (d - 1); }

std::unique_ptr<TCustomerRowVM> MakeRow(const TRowSpec& s, int a_index) {
    auto r = std::make_unique<TCustomerRowVM>();
    r->ColumnValue_Name = QString::fromUtf16(s.Name);
    // The IDs carry the row's position in the store, so the first row is B0, C0 and K0; the guest
    // card and mail tests rely on that.
    r->BookingId = u"B%1"_s.arg(a_index);
    r->CustomerId = u"C%1"_s.arg(a_index);
    r->BookingCode = u"K%1"_s.arg(a_index);
    r->BookingState = s.State;
    r->BookingDateStart = July(s.FromDay);
    r->BookingDateEnd = July(s.ToDay);
    // Both ends count: 5 to 15 July is 11 days, and a booking that starts and ends on the 10th is
    // 1 day.
    r->BookingDays = s.ToDay - s.FromDay + 1;
    r->FIsNoShow_Today = s.NoShow;
    r->CustomerFlag_Pin_IsOn = s.Flag == 1;
    r->CustomerFlag_Bookmark_IsOn = s.Flag == 2;
    r->CustomerFlag_Flag_IsOn = s.Flag == 3;
    r->CustomerFlag_Star_IsOn = s.Flag == 4;
    r->ResiduoDaPagare = Currency(s.Due);
    r->ColumnValue_Tel = QString::fromUtf16(s.Tel);
    r->ColumnValue_Email = QString::fromUtf16(s.Email);
    r->ColumnValue_Dates = r->BookingDays == 1 ? DateToStr(r->BookingDateStart) + u" (1 giorno)"_s
                                               : DateToStr(r->BookingDateStart) + u" - "_s + DateToStr(r->BookingDateEnd);
    return r;
}

// What the fake repositories share; every call of the factory makes a new repository on it.
struct TStore {
    // Guards the store against worker threads. Tests fill or inspect it without the lock while no
    // work is running, and take it when they add a payment with the guest card open.
    std::mutex M;
    QList<TRowSpec> Rows;
    bool FailReading = false;
    bool UpdateOk = true;
    QString UpdateMessage;
    // Copies of the rows as they were when a save was requested, refused saves included.
    QList<TCustomerRowVM> Updated;
    std::map<QString, std::unique_ptr<TPrenotazione>> Bookings;
    int UpdateBookingCalls = 0;
};

class TFakeRepository : public IRepository_CustomerList {
public:
    explicit TFakeRepository(std::shared_ptr<TStore> a_s) : S(std::move(a_s)) {}
    std::unique_ptr<TCustomerRowVM_List> SelectAll_AsRowViewModel(TDateTime) override {
        // A read on the GUI thread would freeze the window, so each repository method fails the
        // test if it is called there.
        EXPECT_NE(QThread::currentThread(), qApp->thread());
        std::lock_guard lock(S->M);
        // Null stands for a failed read; an empty list is a successful read without guests. The
        // frame has to tell the two apart.
        if (S->FailReading) return nullptr;
        auto list = std::make_unique<TCustomerRowVM_List>();
        // Rows are built anew from the specifications at each read, so an edit stored through
        // Update_RowVM does not come back after reloading.
        for (int i = 0; i < S->Rows.size(); ++i) list->Add(MakeRow(S->Rows[i], i));
        return list;
    }
    bool Update_RowVM(const TCustomerRowVM* Row, QString& AMessage) override {
        EXPECT_NE(QThread::currentThread(), qApp->thread());
        std::lock_guard lock(S->M);
        S->Updated.append(*Row);
        AMessage = S->UpdateMessage;
        return S->UpdateOk;
    }
    std::unique_ptr<TPrenotazione> SelecteBooking(const QString& ABookingId) override {
        EXPECT_NE(QThread::currentThread(), qApp->thread());
        std::lock_guard lock(S->M);
        auto it = S->Bookings.find(ABookingId);
        // The caller gets its own deep copy, so editing it leaves the stored booking alone until
        // UpdateBooking. An unknown ID gives null.
        return it == S->Bookings.end() ? nullptr : it->second->DeepClone();
    }
    bool UpdateBooking(TPrenotazione* ABooking, QString& AMessage) override {
        EXPECT_NE(QThread::currentThread(), qApp->thread());
        std::lock_guard lock(S->M);
        ++S->UpdateBookingCalls;
        if (!S->UpdateOk) {
            AMessage = S->UpdateMessage;
            return false;
        }
        // Replaces the whole stored booking: whatever the passed object lacks is lost from the
        // store.
        S->Bookings[ABooking->Id] = ABooking->DeepClone();
        return true;
    }
    std::shared_ptr<TStore> S;
};

class TDialogFake : public IDialogService {
public:
    bool ChiediSiNo(const QString& a_testo) override {
        Questions.append(a_testo);
        return Answer;
    }
    void MostraMessaggio(const QString& a_testo) override { Messages.append(a_testo); }
    bool Answer = true;
    QStringList Questions, Messages;
};

// Takes over the mailto and skype schemes for as long as it lives, so a link is recorded and no
// program starts. Qt calls the handler by its slot name, which is why the class needs Q_OBJECT and
// the moc include at the end of the file.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    TUrlRecorder() {
        for (const QString& s : {u"mailto"_s, u"skype"_s}) QDesktopServices::setUrlHandler(s, this, "open");
    }
    ~TUrlRecorder() override {
        // The handlers are registered process-wide, so they are withdrawn before the object they
        // point to is gone.
        for (const QString& s : {u"mailto"_s, u"skype"_s}) QDesktopServices::unsetUrlHandler(s);
    }
    QList<QUrl> Opened;
public Q_SLOTS:
    void open(const QUrl& a_url) { Opened.append(a_url); }
};

class GuestsList : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The fraction is the time of day: 0.4 of a day is 09:36, so today's bookings are compared
        // with a moment inside the day, not with midnight.
        TClock::SetFixedNow(July(10) + 0.4);
        FStore = std::make_shared<TStore>();
        for (const auto& r : kRows) FStore->Rows.append(r);
        FDialog = std::make_shared<TDialogFake>();
        TDialogService::Install(FDialog);
        FFrame = std::make_unique<TFrame_CustomerList_feb2018>();
        // The lambda holds its own share of the store, and so does each repository, so the store
        // outlives a worker that is still using it.
        FFrame->FRepositoryFactory = [s = FStore] { return std::make_shared<TFakeRepository>(s); };
        FFrame->FAskYesNoCancel = [this](const QString& a_text) {
            FAsked.append(a_text);
            // Read when the question is asked, so a test can change the answer between two row
            // changes on the same frame.
            return FAnswer;
        };
        FFrame->show();
    }
    void TearDown() override {
        // The frame is destroyed while the dialog service and the fixed clock are still in place.
        FFrame.reset();
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    // Can be called again on the same frame after closing it, which is how the reopening test
    // works.
    void Open() {
        FFrame->AnimationIn_Start();
        FFrame->AnimationIn_End();
        Settle();
    }
    void Settle(int a_extra = 30) {
        // Lets the action just taken start its work; without this the check below could find the
        // frame idle before anything had begun.
        QTest::qWait(20);
        (void)QTest::qWaitFor([&] { return !FFrame->WorkInProgress(); }, calvexa_test::kHangMs);
        QTest::qWait(a_extra);
    }
    QStringList Names() const {
        QStringList out;
        for (const TCustomerRowVM* r : FFrame->RowsOnShow()) out << r->ColumnValue_Name;
        return out;
    }
    QString Header(int a_col) const { return FFrame->sg->model()->headerData(a_col, Qt::Horizontal, Qt::DisplayRole).toString(); }
    // The user role carries the cell's raw value as text, which for icon columns is the icon
    // number, with -1 for no icon.
    QString Cell(int a_row, int a_col) const { return FFrame->sg->model()->index(a_row, a_col).data(Qt::UserRole).toString(); }
    int RowOf(const QString& a_name) const { return int(Names().indexOf(a_name)); }
    void ClickDate(int a_i) {
        QTest::mouseClick(FFrame->sbtnTopFilter_Dates[size_t(a_i)], Qt::LeftButton);
        QTest::qWait(20);
    }
    void ClickState(int a_i) {
        QTest::mouseClick(FFrame->FView_Filter_TemporalState->Buttons[size_t(a_i)], Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return !FFrame->FView_Filter_TemporalState->ClickPending(); },
                              calvexa_test::kHangMs);
        QTest::qWait(20);
    }
    void ClickFlagFilter(int a_i) {
        QTest::mouseClick(FFrame->FView_Filter_GuestFlags->Buttons[size_t(a_i)], Qt::LeftButton);
        (void)QTest::qWaitFor([&] { return !FFrame->FView_Filter_GuestFlags->ClickPending(); }, calvexa_test::kHangMs);
        QTest::qWait(20);
    }
    void Search(const QString& a_text) {
        FFrame->edtSearch->setText(a_text);
        // Stops the delayed search, leaving the Return key as the one trigger.
        FFrame->TimerSeachEdit->stop();
        QTest::keyClick(FFrame->edtSearch, Qt::Key_Return);
        QTest::qWait(30);
    }
    // Moves a track bar and applies its filter at once: the delay timer is stopped and its timeout
    // raised by hand, so the test need not sit through the delay.
    void Bar(QSlider* a_bar, QTimer* a_timer, int a_value) {
        a_bar->setValue(a_value);
        a_timer->stop();
        QMetaObject::invokeMethod(a_timer, "timeout", Qt::DirectConnection);
        QTest::qWait(20);
    }

    std::shared_ptr<TStore> FStore;
    std::shared_ptr<TDialogFake> FDialog;
    std::unique_ptr<TFrame_CustomerList_feb2018> FFrame;
    QStringList FAsked;
    TCustomerList_Answer FAnswer = TCustomerList_Answer::Cancel;
};

TEST_F(GuestsList, AnEmptyRepositoryShowsNotYetReadThenAnEmptyTable) {
    FStore->Rows.clear();
    FFrame->AnimationIn_Start();
    EXPECT_EQ(FFrame->EmptyReason(), 0);
    FFrame->AnimationIn_End();
    // Still 0, because the read has only been started; the reason turns to 1 once the empty result
    // has arrived.
    EXPECT_EQ(FFrame->EmptyReason(), 0);
    Settle();
    EXPECT_EQ(FFrame->EmptyReason(), 1);
    EXPECT_EQ(FFrame->txtGridCount->text(), QString());
    EXPECT_FALSE(FFrame->sbtnSelectedRow_Delete->isEnabled());
    EXPECT_FALSE(FFrame->DetailIsEnabled());
}

TEST_F(GuestsList, ReadsEveryRowAndShowsStateAndFlagIcons) {
    Open();
    EXPECT_EQ(FFrame->EmptyReason(), -1);
    EXPECT_EQ(FFrame->txtGridCount->text(), u"Totale righe: 8"_s);
    // Sorted by name, ascending.
    EXPECT_EQ(Names().first(), u"Anna In corso"_s);
    EXPECT_EQ(Header(1), u"Nome ▼"_s);
    const int anna = RowOf(u"Anna In corso"_s);
    EXPECT_EQ(Cell(anna, TFrame_CustomerList_feb2018::colStatoTemporale), u"0"_s);
    // Flag icons are numbered from 4 to 7 across the four columns: the pin in the first gives 4,
    // the star in the fourth gives 7, and a flag that is off gives -1.
    EXPECT_EQ(Cell(anna, TFrame_CustomerList_feb2018::colFlag1), u"4"_s);
    EXPECT_EQ(Cell(anna, TFrame_CustomerList_feb2018::colFlag2), u"-1"_s);
    // Today and the last day both count: from 10 to 15 July is 6 days.
    EXPECT_EQ(Cell(anna, TFrame_CustomerList_feb2018::colGiorniResidui), u"6"_s);
    EXPECT_EQ(Cell(RowOf(u"Bruno Attesa"_s), 0), u"1"_s);
    EXPECT_EQ(Cell(RowOf(u"Carla Futuro"_s), 0), u"2"_s);
    EXPECT_EQ(Cell(RowOf(u"Carla Futuro"_s), TFrame_CustomerList_feb2018::colFlag4), u"7"_s);
    EXPECT_EQ(Cell(RowOf(u"Dario Passato"_s), 0), u"3"_s);
    // The first row is selected and shown in the panel.
    ASSERT_NE(FFrame->SelectedRow(), nullptr);
    EXPECT_EQ(FFrame->edtCustomerName->text(), u"Anna In corso"_s);
    EXPECT_TRUE(FFrame->DetailIsEnabled());
    EXPECT_TRUE(FFrame->sbtnSelectedRow_Delete->isEnabled());
    EXPECT_FALSE(FFrame->btnDetailSave->isEnabled());
    // The caption ends in U+2063, an invisible character, so a comparison with the plain word
    // would fail.
    EXPECT_EQ(FFrame->btnDetailSave->text(), u"SALVA"_s + QChar(0x2063));
}

TEST_F(GuestsList, AFailedReadingIsToldAndKeepsTheListEmpty) {
    FStore->FailReading = true;
    Open();
    EXPECT_EQ(FFrame->EmptyReason(), 0);
    ASSERT_EQ(FDialog->Messages.size(), 1);
    EXPECT_TRUE(FDialog->Messages[0].startsWith(u"Lettura degli ospiti non riuscita."_s));
}

TEST_F(GuestsList, HeaderClicksSortAndShowTheArrow) {
    Open();
    FFrame->sgHeaderClick(TFrame_CustomerList_feb2018::colDates);
    QTest::qWait(20);
    EXPECT_EQ(Header(TFrame_CustomerList_feb2018::colDates), u"Date ▼"_s);
    EXPECT_EQ(Header(1), u"Nome"_s);
    // The column sorts by start date: Dario begins on 1 July and leads going up, Carla begins on 1
    // August and leads going down.
    EXPECT_EQ(Names().first(), u"Dario Passato"_s);
    FFrame->sgHeaderClick(TFrame_CustomerList_feb2018::colDates);
    QTest::qWait(20);
    EXPECT_EQ(Header(TFrame_CustomerList_feb2018::colDates), u"Date ▲"_s);
    EXPECT_EQ(Names().first(), u"Carla Futuro"_s);
    // A column without a key does nothing.
    FFrame->sgHeaderClick(TFrame_CustomerList_feb2018::colTel);
    QTest::qWait(20);
    EXPECT_EQ(Header(TFrame_CustomerList_feb2018::colDates), u"Date ▲"_s);
}

TEST_F(GuestsList, DateButtonsNarrowTheRowsAndLeaveRimuoviOff) {
    Open();
    // Button 1 keeps stays that cover the 10th without a no-show, 2 the no-shows, 3 arrivals on
    // the 10th and 4 departures on it. Button 0 comes last, with an empty list meaning all eight
    // rows, so it is seen to undo a narrowed view.
    const struct {
        int button;
        QStringList names;
    } cases[] = {
        {1, {u"Anna In corso"_s, u"Franco Arrivo"_s, u"Gina Partenza"_s, u"Ugo Giorno"_s}},
        {2, {u"Elena NoShow"_s}},
        {3, {u"Elena NoShow"_s, u"Franco Arrivo"_s, u"Ugo Giorno"_s}},
        {4, {u"Gina Partenza"_s, u"Ugo Giorno"_s}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ClickDate(c.button);
        EXPECT_EQ(FFrame->TopFilter(), Top(c.button + 1));
        if (!c.names.isEmpty()) {
            QStringList got = Names();
            got.sort();
            EXPECT_EQ(got, c.names);
        } else {
            EXPECT_EQ(Names().size(), 8);
        }
        // The date buttons do not count as filters that Rimuovi can clear, whichever of them is
        // down.
        EXPECT_FALSE(FFrame->sbtnFilter_ClearAll->isEnabled());
    }
}

TEST_F(GuestsList, FilterColumnNarrowsAndRimuoviClearsIt) {
    Open();
    ClickState(2);  // future, whether confirmed or not
    // Elena and Franco are missing because they arrive today; only a start after today counts as
    // future.
    EXPECT_EQ(Names(), (QStringList{u"Bruno Attesa"_s, u"Carla Futuro"_s}));
    // Replaces the future filter instead of adding to it, since one state can be selected at a
    // time.
    ClickState(1);  // to be confirmed
    EXPECT_TRUE(FFrame->sbtnFilter_ClearAll->isEnabled());
    EXPECT_EQ(Names(), QStringList{u"Bruno Attesa"_s});
    EXPECT_EQ(FFrame->txtFilter_TemporalState_Header->text(), u"Visualizza solo prenotazioni da confermare"_s);
    // 12.5 percent is shown as 12, while the search test shows 7.5 as 8: a half goes to the even
    // neighbour.
    EXPECT_EQ(FFrame->txtGridCount->text(), u"Filtro: 1 di 8 (12%)"_s);
    FFrame->sbtnFilter_ClearAllClick();
    EXPECT_EQ(Names().size(), 8);
    EXPECT_FALSE(FFrame->sbtnFilter_ClearAll->isEnabled());
    EXPECT_EQ(FFrame->txtFilter_TemporalState_Header->text(), u"Inizio della prenotazione"_s);

    ClickFlagFilter(1);  // bookmark
    EXPECT_EQ(Names(), QStringList{u"Franco Arrivo"_s});
    EXPECT_TRUE(FFrame->sbtnFilter_ClearAll->isEnabled());
    ClickFlagFilter(1);
    EXPECT_EQ(Names().size(), 8);
    EXPECT_FALSE(FFrame->sbtnFilter_ClearAll->isEnabled());

    // Of the two guests who owe something, Anna with 300 passes the limit of 200 and Franco with
    // 120 does not.
    Bar(FFrame->tbFilter_AmoundDue, FFrame->TimerFilterAmountDue, 200);
    EXPECT_EQ(Names(), QStringList{u"Anna In corso"_s});
    EXPECT_TRUE(FFrame->sbtnFilter_ClearAll->isEnabled());
    // The amount filter has to go back to 0 first, or Anna alone would be left for the days
    // filter.
    Bar(FFrame->tbFilter_AmoundDue, FFrame->TimerFilterAmountDue, 0);
    Bar(FFrame->tbFilter_Days, FFrame->TimerFilterDays, 8);
    QStringList got = Names();
    got.sort();
    // The limit itself is included: Franco (10 to 17) and Gina (3 to 10) stay exactly 8 days,
    // while Bruno with 6 falls out.
    EXPECT_EQ(got, (QStringList{u"Anna In corso"_s, u"Carla Futuro"_s, u"Franco Arrivo"_s, u"Gina Partenza"_s}));
    EXPECT_EQ(FFrame->txtFilter_Days_Header->text(), u"Visualizza solo gli ospiti che hanno prenotato almeno 8 giorni"_s);
    FFrame->sbtnFilter_ClearAllClick();
    EXPECT_EQ(FFrame->tbFilter_Days->value(), 0);
    EXPECT_EQ(FFrame->txtFilter_Days_Header->text(), u"Giorni di permanenza"_s);
}

TEST_F(GuestsList, ATrackBarMovedAndBackWithinTheDelayChangesOnlyItsHeader) {
    Open();
    FFrame->tbFilter_DepartureDays->setValue(5);
    // The header follows the bar at once, whereas the rows wait for the delay timer.
    EXPECT_EQ(FFrame->txtFilter_DepartureDays_Header->text(), u"Visualizza solo gli ospiti che partono tra meno di 5 giorni"_s);
    FFrame->tbFilter_DepartureDays->setValue(0);
    EXPECT_EQ(FFrame->txtFilter_DepartureDays_Header->text(), u"Giorni residui"_s);
    // Long enough for the delayed filter to have run; it finds the bar back at 0 and keeps all
    // rows.
    QTest::qWait(650);
    EXPECT_EQ(Names().size(), 8);
    EXPECT_FALSE(FFrame->sbtnFilter_ClearAll->isEnabled());
}

TEST_F(GuestsList, SearchCountsTheShareAndMovesTheFocusOnASingleHit) {
    FStore->Rows.clear();
    static const char16_t* const names[] = {u"zz uno", u"zz due", u"zz tre"};
    for (int i = 0; i < 40; ++i)
        FStore->Rows.append({i < 3 ? names[i] : u"Ospite", 5, 15, T::POTipo_Occupazione, false, 0, 0, u"", u""});
    Open();
    // A widget reports focus only inside the active window, so the focus checks below depend on
    // this activation.
    QApplication::setActiveWindow(FFrame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(FFrame.get()));
    EXPECT_EQ(FFrame->txtGridCount->text(), u"Totale righe: 40"_s);
    Search(u"ZZ"_s);
    EXPECT_EQ(FFrame->txtGridCount->text(), u"Filtro: 3 di 40 (8%)"_s);
    EXPECT_TRUE(FFrame->edtSearch->hasFocus());
    Search(u"zz tre"_s);
    EXPECT_EQ(Names(), QStringList{u"zz tre"_s});
    // A single hit moves the focus to the grid; with three hits it stayed in the search box.
    EXPECT_TRUE(FFrame->sg->hasFocus());
    Search(u"nessuno"_s);
    EXPECT_EQ(FFrame->EmptyReason(), 2);
    // Neither the search nor a date button turns "Rimuovi" on.
    EXPECT_FALSE(FFrame->sbtnFilter_ClearAll->isEnabled());
}

TEST_F(GuestsList, ClosingAndReopeningStartsAgainFromTutti) {
    Open();
    // Sets a date button, a state and a search text, so the reopened frame must be seen to drop
    // all three.
    ClickDate(1);
    ClickState(0);
    Search(u"anna"_s);
    int closed = 0;
    FFrame->FOnCloseProc = [&closed] { ++closed; };
    FFrame->sbtnCloseClick();
    QTest::qWait(20);
    EXPECT_EQ(closed, 1);
    Open();
    EXPECT_EQ(FFrame->TopFilter(), Top::clf_tsp_Tutti);
    EXPECT_TRUE(FFrame->sbtnTopFilter_Dates[0]->isChecked());
    EXPECT_EQ(FFrame->edtSearch->text(), QString());
    EXPECT_EQ(FFrame->FView_Filter_TemporalState->FSelectedValue, TCustomerListFilter_BookingTemporalState::clf_bts_None);
    EXPECT_EQ(Names().size(), 8);
}

TEST_F(GuestsList, SaveRulesOfThePanel) {
    Open();
    // Two days or more need a name.
    FFrame->SelectGridRow(RowOf(u"Anna In corso"_s));
    QTest::qWait(20);
    FFrame->edtCustomerName->clear();
    // A name made of one blank counts as empty, and Anna's 11 days make a name compulsory.
    QTest::keyClicks(FFrame->edtCustomerName, u" "_s);
    EXPECT_TRUE(FFrame->DetailIsModified());
    EXPECT_TRUE(FFrame->btnDetailSave->isEnabled());
    FFrame->btnDetailSaveClick();
    Settle();
    EXPECT_EQ(FDialog->Messages, QStringList{u"Nome ospite obbligatorio."_s});
    // The rule is checked before the repository is asked, so nothing reaches the store and the
    // edit stays open.
    EXPECT_TRUE(FStore->Updated.isEmpty());
    EXPECT_TRUE(FFrame->DetailIsModified());
    // Cancel refills the panel from the row.
    FFrame->btnDetailCancelClick();
    QTest::qWait(20);
    EXPECT_EQ(FFrame->edtCustomerName->text(), u"Anna In corso"_s);
    EXPECT_FALSE(FFrame->DetailIsModified());

    // A one-day booking may have an empty name; the row changes once stored.
    FFrame->SelectGridRow(RowOf(u"Ugo Giorno"_s));
    QTest::qWait(20);
    FFrame->edtCustomerName->selectAll();
    QTest::keyClick(FFrame->edtCustomerName, Qt::Key_Backspace);
    QTest::mouseClick(FFrame->FView_Edit_GuestFlags->Buttons[3], Qt::LeftButton);
    (void)QTest::qWaitFor([&] { return !FFrame->FView_Edit_GuestFlags->ClickPending(); }, calvexa_test::kHangMs);
    // Saving comes after the wait for the flag button, because a star still pending would be
    // missing from the stored row.
    FFrame->btnDetailSaveClick();
    Settle();
    ASSERT_EQ(FStore->Updated.size(), 1);
    EXPECT_EQ(FStore->Updated[0].ColumnValue_Name, QString());
    EXPECT_TRUE(FStore->Updated[0].CustomerFlag_Star_IsOn);
    EXPECT_FALSE(FFrame->DetailIsModified());
    const TCustomerRowVM* ugo = FFrame->SelectedRow();
    ASSERT_NE(ugo, nullptr);
    // The grid's own row takes over the new values once the store has accepted them, without
    // another read.
    EXPECT_TRUE(ugo->CustomerFlag_Star_IsOn);

    // The repository's refusal is shown with its reason; the panel keeps the edit.
    FStore->UpdateOk = false;
    FStore->UpdateMessage = u"disco pieno"_s;
    // The name was emptied by the save above, so the typed text is the whole content of the field.
    QTest::keyClicks(FFrame->edtCustomerName, u"Ugo"_s);
    FFrame->btnDetailSaveClick();
    Settle();
    EXPECT_EQ(FDialog->Messages.last(), u"Errore durante l'aggiornamento della scheda cliente.\ndisco pieno"_s);
    EXPECT_TRUE(FFrame->DetailIsModified());
    EXPECT_EQ(FFrame->edtCustomerName->text(), u"Ugo"_s);
}

TEST_F(GuestsList, AnswersOfTheRowChangeQuestion) {
    Open();
    const int anna = RowOf(u"Anna In corso"_s), bruno = RowOf(u"Bruno Attesa"_s), carla = RowOf(u"Carla Futuro"_s);
    // Typing makes the panel modified, and that is what brings up the question when another row is
    // chosen.
    QTest::keyClicks(FFrame->edtCustomerName, u" X"_s);
    FAnswer = TCustomerList_Answer::Cancel;
    FFrame->SelectGridRow(bruno);
    QTest::qWait(200);
    EXPECT_EQ(FAsked, QStringList{u"Salvare i dati ?"_s});
    // Cancel brings the selection back to Anna and keeps the unsaved text.
    EXPECT_EQ(FFrame->SelectedRow()->ColumnValue_Name, u"Anna In corso"_s);
    EXPECT_EQ(FFrame->edtCustomerName->text(), u"Anna In corso X"_s);
    EXPECT_TRUE(FFrame->sg->isEnabled());

    FAnswer = TCustomerList_Answer::No;
    FFrame->SelectGridRow(bruno);
    QTest::qWait(200);
    EXPECT_EQ(FFrame->SelectedRow()->ColumnValue_Name, u"Bruno Attesa"_s);
    // No throws the edit away: the panel is filled from the new row and the store receives
    // nothing.
    EXPECT_EQ(FFrame->edtCustomerName->text(), u"Bruno Attesa"_s);
    EXPECT_TRUE(FStore->Updated.isEmpty());

    QTest::keyClicks(FFrame->edtCustomerName, u" Y"_s);
    FAnswer = TCustomerList_Answer::Yes;
    FFrame->SelectGridRow(carla);
    QTest::qWait(200);
    Settle();
    ASSERT_EQ(FStore->Updated.size(), 1);
    // Yes stores the row being left, not the one being entered, and then goes on to Carla.
    EXPECT_EQ(FStore->Updated[0].ColumnValue_Name, u"Bruno Attesa Y"_s);
    EXPECT_EQ(FFrame->SelectedRow()->ColumnValue_Name, u"Carla Futuro"_s);
    EXPECT_EQ(FFrame->edtCustomerName->text(), u"Carla Futuro"_s);
    EXPECT_EQ(FFrame->RowsOnShow()[bruno]->ColumnValue_Name, u"Bruno Attesa Y"_s);
    (void)anna;
}

TEST_F(GuestsList, TheGuestCardKeepsAPaymentAddedMeanwhile) {
    {
        // The booking has the ID that the first store row, Anna, gets from its index; without it
        // the card would find nothing to open.
        auto b = std::make_unique<TPrenotazione>();
        b->Id = u"B0"_s;
        b->OspiteNome = u"Anna In corso"_s;
        b->ClienteNellaPO()->NomeVisualizzato = u"Anna In corso"_s;
        FStore->Bookings[u"B0"_s] = std::move(b);
    }
    Open();
    // Double-click opens the card of that row, even with another row selected.
    FFrame->SelectGridRow(RowOf(u"Bruno Attesa"_s));
    FFrame->sgCellDblClick(RowOf(u"Anna In corso"_s));
    Settle();
    (void)QTest::qWaitFor([&] { return !FFrame->lyCustomerList->isVisible(); }, calvexa_test::kHangMs);
    ASSERT_TRUE(FFrame->ViewDetailEdit_IsOpen());
    ASSERT_NE(FFrame->FView_DetailEdit, nullptr);
    EXPECT_TRUE(FFrame->FView_DetailEdit->isVisible());
    EXPECT_FALSE(FFrame->lyCustomerList->isVisible());
    if (!qEnvironmentVariable("CALVEXA_PNG_DIR").isEmpty())
        FFrame->grab().save(qEnvironmentVariable("CALVEXA_PNG_DIR") + u"/guest_card.png"_s);
    // Another device adds a payment.
    {
        std::lock_guard lock(FStore->M);
        auto p = std::make_unique<TPrenotazione_Pagamento>();
        p->Importo = Currency(80);
        // Added after the card has read its own copy, so the card knows nothing of this payment.
        // UpdateBooking replaces the whole booking, so the payment survives only if the save puts
        // the card's changes onto a newly read booking.
        FStore->Bookings[u"B0"_s]->PagamentiList()->Add(std::move(p));
    }
    FFrame->FView_DetailEdit->Edit(u"edtNome"_s)->setText(u"Anna Verdi"_s);
    // Moves the fields into the card's model, and has to come before the callback below, which
    // plays the confirming button.
    ASSERT_TRUE(FFrame->FView_DetailEdit->SalvaViewNelModello());
    FFrame->FView_DetailEdit->FOnModalButtonPressed(true);
    Settle();
    (void)QTest::qWaitFor([&] { return !FFrame->ViewDetailEdit_IsOpen(); }, calvexa_test::kHangMs);
    EXPECT_EQ(FStore->UpdateBookingCalls, 1);
    const TPrenotazione* stored = FStore->Bookings[u"B0"_s].get();
    ASSERT_NE(stored->PagamentiList_SeEsiste(), nullptr);
    EXPECT_EQ(stored->PagamentiList_SeEsiste()->Count(), 1);
    EXPECT_EQ(stored->OspiteNome, u"Anna Verdi"_s);
    EXPECT_FALSE(FFrame->ViewDetailEdit_IsOpen());
    EXPECT_TRUE(FFrame->lyCustomerList->isVisible());
    EXPECT_TRUE(FDialog->Messages.isEmpty());
}

TEST_F(GuestsList, DoubleClickWithoutRowsDoesNothing) {
    FStore->Rows.clear();
    Open();
    // Row 0 does not exist in an empty table; both ways of opening a card must cope with that.
    FFrame->sgCellDblClick(0);
    FFrame->sbtnSelectedRowOpenClick();
    Settle();
    EXPECT_FALSE(FFrame->ViewDetailEdit_IsOpen());
}

TEST_F(GuestsList, RemovalIsShownOnlyWhenTheCardWasDeleted) {
    Open();
    const struct {
        const char* what;
        // The hook returns whether the card was deleted and can give a reason through its second
        // argument. A plain false leaves the reason line out, and an exception is shown like a
        // refusal with its text as the reason.
        std::function<bool(const QString&, QString&)> hook;
        const char16_t* message;
    } refusals[] = {
        {"hook false", [](const QString&, QString&) { return false; }, u"La scheda cliente non è stata eliminata."},
        {"refused", [](const QString&, QString& m) { m = u"Rifiutato dal server"_s; return false; },
         u"La scheda cliente non è stata eliminata.\nRifiutato dal server"},
        {"raises", [](const QString&, QString&) -> bool { throw Exception(u"Not implemented"_s); },
         u"La scheda cliente non è stata eliminata.\nNot implemented"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        FDialog->Messages.clear();
        FFrame->FDeleteHook = c.hook;
        FFrame->SelectGridRow(0);
        FFrame->sbtnSelectedRow_DeleteClick();
        Settle();
        EXPECT_EQ(FDialog->Questions.last(), u"Eliminare la scheda cliente selezionata (Anna In corso) ?"_s);
        EXPECT_EQ(FDialog->Messages, QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(Names().size(), 8);
    }
    // No to the question: nothing is asked of the hook.
    int calls = 0;
    // Counts its calls and then returns true, so the same hook proves the silence after No and
    // carries out the deletions after Yes.
    FFrame->FDeleteHook = [&calls](const QString&, QString&) { return ++calls > 0; };
    FDialog->Answer = false;
    FFrame->sbtnSelectedRow_DeleteClick();
    Settle();
    EXPECT_EQ(calls, 0);
    // Deleted: the row goes and the next one is selected; the last row selects the one before.
    FDialog->Answer = true;
    FFrame->sbtnSelectedRow_DeleteClick();
    Settle();
    EXPECT_EQ(Names().size(), 7);
    // Row 0 was removed, and its index now belongs to Bruno.
    EXPECT_EQ(FFrame->SelectedRow()->ColumnValue_Name, u"Bruno Attesa"_s);
    // Seven rows are left, so 6 is the last index; once it is deleted the selection has to fall
    // back to 5.
    FFrame->SelectGridRow(6);
    QTest::qWait(20);
    const QString beforeLast = Names()[5];
    FFrame->sbtnSelectedRow_DeleteClick();
    Settle();
    EXPECT_EQ(FFrame->SelectedRow()->ColumnValue_Name, beforeLast);
}

TEST_F(GuestsList, CallAndMailLinksGoToTheDefaultPrograms) {
    TUrlRecorder urls;
    Open();
    FFrame->SelectGridRow(RowOf(u"Anna In corso"_s));
    QTest::qWait(20);
    FFrame->sbtnDetail_SkypeClick();
    ASSERT_EQ(urls.Opened.size(), 1);
    EXPECT_EQ(urls.Opened[0].scheme(), u"skype"_s);
    EXPECT_TRUE(urls.Opened[0].toString().startsWith(u"skype:333"_s));
    FFrame->sbtnDetail_emailClick();
    ASSERT_EQ(urls.Opened.size(), 2);
    EXPECT_EQ(urls.Opened[1].scheme(), u"mailto"_s);
    const QUrlQuery q(urls.Opened[1]);
    const QString body = q.queryItemValue(u"body"_s, QUrl::FullyDecoded);
    // K0 is the code of the first store row. The body is compared decoded, so line breaks and
    // blanks appear as the mail program would show them.
    EXPECT_TRUE(body.startsWith(u"Spett. Anna In corso\n\nTelefono: 333 111\n\nPrenotazione K0\n\n  arrivo: "_s));
    EXPECT_TRUE(body.contains(u"  da pagare: "_s));
    EXPECT_EQ(urls.Opened[1].path(), u"anna@example.com"_s);

    // No telephone: told, nothing opened. No address: told, and the mail is still written.
    FFrame->SelectGridRow(RowOf(u"Bruno Attesa"_s));
    QTest::qWait(20);
    FFrame->sbtnDetail_SkypeClick();
    EXPECT_EQ(FDialog->Messages.last(), u"Numero di telefono assente."_s);
    EXPECT_EQ(urls.Opened.size(), 2);
    FFrame->sbtnDetail_emailClick();
    EXPECT_EQ(FDialog->Messages.last(), u"Indirizzo e-mail assente."_s);
    // Without an address the user is told and the mail opens all the same, whereas the call
    // without a number was not attempted.
    EXPECT_EQ(urls.Opened.size(), 3);
}

TEST_F(GuestsList, AnAddressWithQuestionMarkAndAmpersandStaysTheRecipient) {
    // Inside a mailto link, a raw question mark would start the query and the ampersand would add
    // a second body. The address has to be percent-encoded so that it stays whole in the path.
    FStore->Rows = {{u"Zeno", 10, 10, T::POTipo_Occupazione, false, 0, 0, u"", u"z?cc=x@y.it&body=hi"}};
    TUrlRecorder urls;
    Open();
    // The only row is selected by the load itself, so no selection step is needed.
    FFrame->sbtnDetail_emailClick();
    ASSERT_EQ(urls.Opened.size(), 1);
    const QUrlQuery q(urls.Opened[0]);
    EXPECT_FALSE(q.hasQueryItem(u"cc"_s));
    EXPECT_EQ(q.allQueryItemValues(u"body"_s).size(), 1);
    EXPECT_EQ(urls.Opened[0].path(QUrl::FullyDecoded), u"z?cc=x@y.it&body=hi"_s);
}

class TSaveDialogFake : public ISaveFileDialog {
public:
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        Names << a_settings.FileName;
        a_path = Path;
        return !Path.isEmpty();
    }
    QString Path;
    QStringList Names;
};

TEST_F(GuestsList, ExportWritesTheRowsOnShowOrNothingWhenCancelled) {
    QTemporaryDir dir;
    auto dialog = std::make_shared<TSaveDialogFake>();
    TCSVSaveDialogHelper::Install(dialog);
    Open();
    // Narrows the grid first, because the export must follow what is on show: Gina and Ugo are
    // written, Anna is not.
    ClickDate(4);  // departures: Gina, Ugo
    FFrame->sbtnExportCSVClick();
    Settle();
    EXPECT_EQ(dialog->Names, QStringList{u"Ospiti.txt"_s});
    EXPECT_TRUE(FDialog->Messages.isEmpty());
    // The cancelled dialog returned no path, so the folder must still be empty.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);

    dialog->Path = dir.filePath(u"Ospiti.txt"_s);
    FFrame->sbtnExportCSVClick();
    Settle(100);
    EXPECT_EQ(FDialog->Messages, QStringList{u"Esportazione completata."_s});
    QFile f(dialog->Path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(u"Gina Partenza"_s));
    EXPECT_TRUE(text.contains(u"Ugo Giorno"_s));
    EXPECT_FALSE(text.contains(u"Anna In corso"_s));
    // The fixture's TearDown does not touch the save dialog, so this test takes its own one out.
    TCSVSaveDialogHelper::Install(nullptr);
    TCSVSaveDialogHelper::Reset();
}

TEST_F(GuestsList, Screens) {
    // Pictures for a developer's look, only into a folder the developer names.
    const QString dir = qEnvironmentVariable("CALVEXA_PNG_DIR");
    auto grab = [&](QWidget* a_w, const QString& a_name) {
        // Does nothing unless the environment variable names a folder, so an ordinary run writes
        // no pictures.
        if (!dir.isEmpty()) a_w->grab().save(dir + u"/"_s + a_name);
    };
    FFrame->resize(1280, 760);
    FStore->Rows.clear();
    Open();
    grab(FFrame.get(), u"guests_empty.png"_s);
    for (const auto& r : kRows) FStore->Rows.append(r);
    // The rows were added after the first read, so the frame sees them only through this reload.
    FFrame->sbtnLoadClick();
    QTest::qWait(20);
    Settle();
    grab(FFrame.get(), u"guests_loaded.png"_s);
    ClickState(0);
    grab(FFrame.get(), u"guests_filtered.png"_s);
    FFrame->sbtnFilter_ClearAllClick();
    QTest::keyClicks(FFrame->edtCustomerName, u" (modificato)"_s);
    grab(FFrame.get(), u"guests_modified.png"_s);
    EXPECT_TRUE(FFrame->btnDetailSave->isEnabled());
}

TEST_F(GuestsList, TheHiddenContractListFiltersByTypeAndRimuoviClearsIt) {
    Open();
    // Waits for the heading, TUTTI and the three contract types, since the list can be filled
    // later than the rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->lvFilter->count() == 5; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FFrame->lvFilter->isHidden());
    QStringList texts;
    for (int i = 0; i < FFrame->lvFilter->count(); ++i) texts << FFrame->lvFilter->item(i)->text();
    EXPECT_EQ(texts, (QStringList{u"Contratto"_s, u"TUTTI"_s, u"Giornaliero"_s, u"Personalizzato"_s, u"Stagionale"_s}));
    FFrame->lvFilterItemClick(0);  // the header does nothing
    EXPECT_EQ(FFrame->TypesOfContractFilter(), 0);
    EXPECT_FALSE(FFrame->sbtnFilter_ClearAll->isEnabled());
    FFrame->lvFilterItemClick(4);  // "Stagionale", id 2
    Settle();
    // The filter holds the type's ID, not its place in the list: item 4 gives 2 and item 3 gives
    // 3. Zero means no filter.
    EXPECT_EQ(FFrame->TypesOfContractFilter(), 2);
    EXPECT_TRUE(Names().isEmpty());  // the rows carry no contract type
    EXPECT_TRUE(FFrame->sbtnFilter_ClearAll->isEnabled());
    FFrame->lvFilterItemClick(1);
    Settle();
    EXPECT_EQ(FFrame->TypesOfContractFilter(), 0);
    EXPECT_EQ(Names().size(), 8);
    FFrame->lvFilterItemClick(3);
    Settle();
    EXPECT_EQ(FFrame->TypesOfContractFilter(), 3);
    // Rimuovi must also clear this filter although its list is hidden, or the grid would stay
    // empty with nothing visible to explain it.
    FFrame->sbtnFilter_ClearAllClick();
    Settle();
    EXPECT_EQ(FFrame->TypesOfContractFilter(), 0);
    EXPECT_EQ(Names().size(), 8);
    EXPECT_FALSE(FFrame->sbtnFilter_ClearAll->isEnabled());
}

}  // namespace Frame_CustomerList_feb2018_Test_detail

#include "Frame_CustomerList_feb2018_Test.moc"
