// The beach window's left bar on the test's embedded database: the side buttons open, cross-fade
// and close the panel of the four lists with their reports, the colour tabs highlight the map,
// the lists follow an edited booking and their refreshes, the spot moves are marked done
// through the window, the strip of days changes the observed day and the furnishings grid is
// printed on command; with grabs of the screens when CALVEXA_SCREENSHOT_DIR is set.

#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QLocale>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Elenchi/ExpectedGuests_ViewModel_Unit.h"
#include "Modelli/Elenchi/SpotDisplacement_ListVM_Unit.h"
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/BeachView_LeftBar_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/Frame_CalendarioOrizzontalePosti_Unit.h"
#include "UI/Spiaggia/Frame_ExpectedGuests_ListView_Unit.h"
#include "UI/Spiaggia/Frame_SpotDisplacementList_ListView_Unit.h"
#include "UI/Spiaggia/SpotDisplacement_Highlight_Unit.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_BarraLaterale_Test_detail {

using namespace DateTimeCore;
using MsgID = TBeachView_SharedState_MsgID;
using V = TSideBar_Left_ViewId;
using T = TPOTipo_Enum;

// The day the tests live in, 10 July 2024. A TDateTime counts days with the time as the fraction,
// so kOggi + 2 is 12 July and kOggi + 10.5 / 24 is 10:30 on the 10th.
const TDateTime kOggi = EncodeDate(2024, 7, 10);

// Does nothing unless the variable is set, so an ordinary run writes no files. The result of the
// save is not checked: a picture that cannot be written does not fail a test.
void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

// A press through the window, as the mouse gives it: on an inert button it lands on its parent.
void PremiDallaFinestra(QWidget* a_b) {
    // The click goes to the native window at the button's centre, given in window coordinates, so
    // Qt itself looks for the widget under the mouse and passes over one with
    // WA_TransparentForMouseEvents. A click given straight to the button would skip that search.
    QWidget* top = a_b->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, a_b->mapTo(top, a_b->rect().center()));
}

// One move between two spot ids. With {FU[6], FU[7], kOggi - 1} the guest spends 9 July on FU[6]
// and is on FU[7] from 10 July, so the move is due today.
struct TMossa {
    QString Da, A;
    TDateTime UltimoGiorno;  // on the spot left; the next day is the first on the spot reached
};

// Gives each test a database with ten bookings, a demo topology and a fixed clock, and records the
// messages, questions and state codes that come out. The window is not made here but in Apri, so a
// test can still change FDip before it.
class LeftBarTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        // A fatal assertion in SetUp keeps the test body from running, but TearDown still runs, so
        // it has to cope with members that were not filled yet.
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        // The shared state is one object for the whole process. It is reset here as well as in
        // TearDown, so that an open list or a selected move left by another test cannot change the
        // result.
        auto* ss = TBeachView_SharedState::Instance();
        ss->DataFromRep_Clear();
        ss->SpotDisplacement_Deselect();
        ss->FSideBar_Arrivals_IsVisible = ss->FSideBar_Departures_IsVisible = ss->FSideBar_History_IsVisible =
            ss->FSideBar_SpotDisplacement_IsVisible = false;
        TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear();
        // The project's topology, as the lists read spot codes from it.
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TDatiDemo_Topologia::CreaTopologiaDEMO());
        // This share keeps the topology alive while the fixture reads it; the raw beach and sector
        // pointers below rest on it.
        FTopologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
        ASSERT_TRUE(FTopologia);
        const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
        // Collects the ids of the visible cells of the first beach, sector by sector. The tests
        // name spots by their index in this list, so the bookings below must use different indexes
        // to stay on different spots.
        for (const auto& st : s->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile) FU << c->CellaId;
        // The highest index used is FU[13], the spot M3 moves to, hence 14 cells at least.
        ASSERT_GE(FU.size(), 14);
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        // Messages and questions are recorded instead of shown, so no dialog waits for an operator
        // and the tests can compare the exact texts.
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.PuoModificarePrenotazioni = [] { return true; };
        // Stands for the operator's answer. While the question is open it also samples the
        // selection colour of the move list, if a test has set FSpostamenti; the answer itself is
        // whatever FSi holds at that moment.
        FDip.ChiediConferma = [this](const QString& t) {
            FDomande << t;
            if (FSpostamenti) FColoreDurante = FSpostamenti->ColoreSelezione();
            return FSi;
        };
        // Arrivals: A1 (colour 2) and A2; departures: P1; history: H1 (colour 2) and H2; F1 next week.
        Salva(u"A1"_s, u"Bianchi Anna"_s, T::POTipo_Prenotazione, kOggi, kOggi + 2, FU[0], 2);
        Salva(u"A2"_s, u"Verdi Luca"_s, T::POTipo_Prenotazione, kOggi, kOggi + 1, FU[1]);
        // The one booking whose last day is today, and so the one expected among the departures.
        Salva(u"P1"_s, u"Neri Paolo"_s, T::POTipo_Occupazione, kOggi - 3, kOggi, FU[2]);
        // H1 and H2 start today like A1 and A2 but are already occupied, which puts them in the
        // history and not among the arrivals.
        Salva(u"H1"_s, u"Gialli Carla"_s, T::POTipo_Occupazione, kOggi, kOggi + 4, FU[3], 2);
        Salva(u"H2"_s, u"Rosa Marta"_s, T::POTipo_Occupazione, kOggi, kOggi + 2, FU[4]);
        // Starts on 17 July, so the names and counts expected in today's lists leave it out.
        Salva(u"F1"_s, u"Futuro Franco"_s, T::POTipo_Prenotazione, kOggi + 7, kOggi + 8, FU[5]);
        // Spot moves: two today (M1, M3), one tonight (M2).
        Salva(u"M1"_s, u"Mossa Mario"_s, T::POTipo_Occupazione, kOggi - 2, kOggi + 3, FU[6], 0, {{FU[6], FU[7], kOggi - 1}});
        // The last day on FU[8] is today, so FU[9] starts tomorrow and the move falls tonight.
        Salva(u"M2"_s, u"Sera Silvia"_s, T::POTipo_Occupazione, kOggi - 2, kOggi + 3, FU[8], 0, {{FU[8], FU[9], kOggi}});
        Salva(u"M3"_s, u"Terzo Tino"_s, T::POTipo_Occupazione, kOggi - 2, kOggi + 3, FU[10], 0, {{FU[10], FU[13], kOggi - 1}});
        // Subscribed last, so that messages sent while the fixture is being prepared are not
        // recorded.
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
            [this](const void*, const TBeachView_SharedStateChangedMessage& m) {
                std::lock_guard<std::mutex> lk(FCodiciM);
                FCodici.push_back(int(m.FMsgID));
            });
    }
    void TearDown() override {
        // First of all, as the subscriber writes into this fixture.
        TMessageManager::DefaultManager().Unsubscribe(FSub);
        // The window goes before the shared state is cleared and the topology released, since it
        // and its lists work on both.
        FForm.reset();
        auto* ss = TBeachView_SharedState::Instance();
        ss->SpotDisplacement_Deselect();
        ss->DataFromRep_Clear();
        ss->FSideBar_Arrivals_IsVisible = ss->FSideBar_Departures_IsVisible = ss->FSideBar_History_IsVisible =
            ss->FSideBar_SpotDisplacement_IsVisible = false;
        TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear();
        // The fixture gives up its own share before the controller is told to drop the model.
        FTopologia.reset();
        TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Dealloca();
        TClock::SetFixedNow(0);
    }
    // A booking of one spot (or of two, with a move from the first to the second).
    void Salva(const QString& a_codice, const QString& a_nome, T a_stato, TDateTime a_da, TDateTime a_a, const QString& a_cella,
               int32_t a_colore = 0, std::vector<TMossa> a_mosse = {}) {
        const QString spiaggia = FTopologia->Spiagge()->List().front()->Id;
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella, a_nome);
        // The state is forced, so a booking can be made occupied directly instead of going through
        // an arrival.
        b->ImpostaStato_Force(a_stato);
        // An occupied booking needs a moment of arrival: H1, starting on 10 July, arrives that day
        // at 9:00.
        if (a_stato == T::POTipo_Occupazione) b->ArrivatoDataOra = a_da + 9.0 / 24;
        b->ColorId = a_colore;
        // A plain pointer into the booking, good only until the booking is handed to the builder
        // below.
        TPosizioneSullaSpiaggia* primo = b->PosizioniSullaSpiaggia()->ToArray().front();
        primo->SpiaggiaId = spiaggia;
        int n = 0;
        for (const TMossa& m : a_mosse) {
            // The stay is cut in two. M1 runs from 8 to 13 July with its last day on FU[6] on the
            // 9th: the first position becomes 8 to 9 July, the added one 10 to 13 July on FU[7].
            // The callers pass one move at most; the loop always shortens the first position.
            primo->DataA = m.UltimoGiorno;
            auto p = std::make_unique<TPosizioneSullaSpiaggia>();
            p->CellaId = m.A;
            p->SpiaggiaId = spiaggia;
            p->SettoreCodice = primo->SettoreCodice;
            p->DataDa = m.UltimoGiorno + 1;
            p->DataA = a_a;
            b->PosizioniSullaSpiaggia()->Add(std::move(p));
            // The move repeats the dates of the two positions: Da_LastDate is the end of the first
            // and A_FirstDate the start of the second. The two descriptions have to agree.
            auto d = std::make_unique<TBooking_Spot_Displacement>();
            // Moves are numbered from 1; the tests look them up and mark them done by this number.
            d->SpostamentoNum = ++n;
            d->Da_SpotId = m.Da;
            d->Da_LastDate = m.UltimoGiorno;
            d->A_SpotId = m.A;
            d->A_FirstDate = m.UltimoGiorno + 1;
            b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(d));
        }
        // The builder owns the booking from here on, so b is empty and primo must no longer be
        // used.
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        // A gtest assertion returns only from the function it stands in: after a failed save SetUp
        // goes on with the next booking, and this code has no entry in FIds.
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        FIds.insert(a_codice, res->GetSavedBookingRef()->Id);
    }
    // Reads the booking again from the database into a copy the caller owns, so a test can check
    // what was stored and not what the window holds in memory.
    std::unique_ptr<TPrenotazione> DalDb(const QString& a_codice) {
        QString err;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FIds.value(a_codice), err);
    }
    // Builds the window from the present FDip and waits until a read has succeeded and a drawing
    // has been made, so a test starts from a filled window. The pointer returned belongs to FForm.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1280, 760);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    TFrame_BarraLaterale_TabColorati* Tab() const { return FForm->BarraLaterale().Tab(); }
    TBeachView_LeftBar_Controller* Ctrl() const { return FForm->BarraLaterale().Controller(); }
    // The side-bar codes (0 to 15) since the last call, in order.
    std::vector<int> Barra() {
        std::lock_guard<std::mutex> lk(FCodiciM);
        std::vector<int> out;
        for (int c : FCodici)
            if (c <= 15) out.push_back(c);
        // Empties the whole record, including the codes above 15 that were left out of the result.
        FCodici.clear();
        return out;
    }
    // Waits for the button to answer the mouse again before clicking, because a click given
    // straight to a widget reaches it even while it is inert. If the wait runs out nothing is
    // clicked and the caller goes on, to fail at its own wait.
    void Premi(QToolButton* a_b) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !a_b->testAttribute(Qt::WA_TransparentForMouseEvents); },
                                    calvexa_test::kHangMs));
        QTest::mouseClick(a_b, Qt::LeftButton);
    }
    // Counts a list as open only when three sources agree: its flag in the shared state, the
    // controller being open, and the controller showing this very view. An id other than the first
    // three is read as the move list.
    bool Aperta(V a_id) const {
        const auto* ss = TBeachView_SharedState::Instance();
        const bool f = a_id == V::sblvid_Arrivals    ? ss->FSideBar_Arrivals_IsVisible
                       : a_id == V::sblvid_Departure ? ss->FSideBar_Departures_IsVisible
                       : a_id == V::sblvid_History   ? ss->FSideBar_History_IsVisible
                                                     : ss->FSideBar_SpotDisplacement_IsVisible;
        return f && Ctrl()->IsOpen() && Ctrl()->VistaMostrata() == a_id;
    }
    // Null when the view is of another class.
    TFrame_ExpectedGuests_ListView* Ospiti(V a_id) const { return qobject_cast<TFrame_ExpectedGuests_ListView*>(Ctrl()->Vista(a_id)); }
    // Opens a guest list from its button and waits for its rows.
    TFrame_ExpectedGuests_ListView* ApriElenco(QToolButton* a_b, V a_id, int a_righe) {
        // The side buttons are toggles: pressing the one whose list is already open would close
        // it, so the list asked for must not be the one on show.
        Premi(a_b);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Aperta(a_id); }, calvexa_test::kHangMs));
        TFrame_ExpectedGuests_ListView* l = Ospiti(a_id);
        EXPECT_TRUE(l);
        if (l) {
            // Both conditions are needed, as the old rows could already have the right count while
            // a refresh is still running.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !l->UpdateTaskExecuting() && l->ItemsCount() == a_righe; },
                                        calvexa_test::kHangMs));
        }
        return l;
    }
    // The guests' names of the items (without their counts), sorted: the lists keep the
    // bookings' read order.
    static QStringList Nomi(const TFrame_ExpectedGuests_ListView* a_l) {
        QStringList out;
        // Takes the first line and cuts it at the first space and bracket: "Gialli Carla (2a)"
        // gives "Gialli Carla".
        for (int i = 0; i < a_l->ItemsCount(); ++i) out << a_l->Item(i)->Text1.section(u'\n', 0, 0).section(u" ("_s, 0, 0);
        out.sort();
        return out;
    }
    static int Indice(const TFrame_ExpectedGuests_ListView* a_l, const QString& a_nome) {
        // Compares the start of the text, so "Gialli Carla" also finds "Gialli Carla Maria"; the
        // first match wins, and -1 means none.
        for (int i = 0; i < a_l->ItemsCount(); ++i)
            if (a_l->Item(i)->Text1.startsWith(a_nome)) return i;
        return -1;
    }
    // The spots of A1 and H1, the two bookings saved with colour 2.
    QStringList Colore2() const { return {FU[0], FU[3]}; }

    // Declared first and so destroyed last, after the members that may still lean on the database.
    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<const TTopologia> FTopologia;
    QStringList FU;
    // From the short codes used by the tests, such as A1, to the Id the repository gave the
    // booking when it was saved.
    QHash<QString, QString> FIds;
    // With manual ticks a queued command waits until the test calls Tick, so a test can first
    // check that it was queued.
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi, FDomande;
    // The answer given to the next confirmation question.
    bool FSi = true;
    // Set only by the test that marks moves done, and put back to null at its end.
    TFrame_SpotDisplacementList_ListView* FSpostamenti = nullptr;
    uint32_t FColoreDurante = 0;
    // Guards FCodici, which the subscriber fills and the tests read and clear.
    std::mutex FCodiciM;
    std::vector<int> FCodici;
    // Stays -1 if SetUp stops before subscribing; TearDown then passes that value on.
    int32_t FSub = -1;
};

// ---------------------------------------------------------------------------------------------
// The panel

TEST_F(LeftBarTest, ArrivalsOpenThePanelDeparturesCrossFadeAndReleasingCloses) {
    TForm_StatoSpiaggia* w = Apri();
    QWidget* pannello = w->BarraLaterale().Pannello();
    // Closed, the panel keeps a width of 1 pixel rather than 0; open, it is 314 wide.
    EXPECT_EQ(pannello->width(), 1);
    (void)Barra();
    Premi(Tab()->PulsanteArrivi());
    // Pressed at once, and inert until the panel reports.
    EXPECT_TRUE(Tab()->PulsanteArrivi()->isChecked());
    // Read straight after the press, with no events processed in between. The other buttons go
    // inert too, not just the one pressed.
    EXPECT_TRUE(Tab()->PulsantePartenze()->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_Arrivals); }, calvexa_test::kHangMs));
    EXPECT_EQ(pannello->width(), 314);
    // The request comes first, from the press, and the visible state follows when the panel has
    // opened.
    EXPECT_EQ(Barra(), (std::vector<int>{int(MsgID::bvssmid_SideBar_Arrivals_Action_Show), int(MsgID::bvssmid_SideBar_Arrivals_StateChanged_Visible)}));
    // A wait of its own, since the buttons may wake a little after the list counts as open.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !Tab()->PulsantePartenze()->testAttribute(Qt::WA_TransparentForMouseEvents); },
                        calvexa_test::kHangMs));
    TFrame_ExpectedGuests_ListView* arrivi = Ospiti(V::sblvid_Arrivals);
    ASSERT_TRUE(arrivi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arrivi->UpdateTaskExecuting() && arrivi->ItemsCount() == 2; },
                                calvexa_test::kHangMs));
    EXPECT_EQ(Nomi(arrivi), (QStringList{u"Bianchi Anna"_s, u"Verdi Luca"_s}));
    // The test bookings have two adults each, hence 4 for two bookings.
    EXPECT_EQ(arrivi->TestiTotali(), (QStringList{u"2 prenotazioni"_s, u"2 posti"_s, u"4 adulti"_s}));
    EXPECT_TRUE(arrivi->Item(0)->SpotIcon[0]);  // the spot drawn with its icon
    Grab(w, u"left_bar_arrivals"_s);

    // Departures while open: the two lists cross-fade, the panel stays open at its width.
    std::vector<int> larghezze;
    bool sempreAperto = true;
    QTimer campione;
    // Samples the panel every 15 ms while the waits below process events. A panel that closed and
    // opened again during the change would end in the same state, and only these samples would
    // show it.
    QObject::connect(&campione, &QTimer::timeout, [&] {
        larghezze.push_back(pannello->width());
        sempreAperto = sempreAperto && Ctrl()->IsOpen();
    });
    campione.start(15);
    Premi(Tab()->PulsantePartenze());
    // Pressing one side button releases the other at once, before the lists have changed.
    EXPECT_FALSE(Tab()->PulsanteArrivi()->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_Departure); }, calvexa_test::kHangMs));
    campione.stop();
    EXPECT_TRUE(sempreAperto);
    EXPECT_TRUE(std::all_of(larghezze.begin(), larghezze.end(), [](int l) { return l == 314; }));
    // The arrivals are reported hidden before the departures are reported visible, and there is no
    // hide request for them: the change of list is a single action.
    EXPECT_EQ(Barra(), (std::vector<int>{int(MsgID::bvssmid_SideBar_Departures_Action_Show), int(MsgID::bvssmid_SideBar_Arrivals_StateChanged_NotVisible),
                                         int(MsgID::bvssmid_SideBar_Departures_StateChanged_Visible)}));
    EXPECT_FALSE(TBeachView_SharedState::Instance()->FSideBar_Arrivals_IsVisible);
    TFrame_ExpectedGuests_ListView* partenze = Ospiti(V::sblvid_Departure);
    ASSERT_TRUE(partenze);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !partenze->UpdateTaskExecuting() && partenze->ItemsCount() == 1; },
                                calvexa_test::kHangMs));
    EXPECT_EQ(Nomi(partenze), QStringList{u"Neri Paolo"_s});
    // The list faded out is not destroyed. It is kept at opacity 0, which is why arrivi can still
    // be read here.
    EXPECT_DOUBLE_EQ(TBeachView_LeftBar_Controller::Opacita(arrivi), 0.0);
    EXPECT_DOUBLE_EQ(TBeachView_LeftBar_Controller::Opacita(partenze), 1.0);
    Grab(w, u"left_bar_departures"_s);

    TFrame_ExpectedGuests_ListView* cronologia = ApriElenco(Tab()->PulsanteCronologia(), V::sblvid_History, 2);
    ASSERT_TRUE(cronologia);
    // M1, M2 and M3 are occupied too, but they arrived two days ago and do not count as today's
    // history.
    EXPECT_EQ(Nomi(cronologia), (QStringList{u"Gialli Carla"_s, u"Rosa Marta"_s}));
    Grab(w, u"left_bar_history"_s);

    // Releasing the pressed button closes the panel.
    (void)Barra();
    // The button is already pressed, so this second press releases it.
    Premi(Tab()->PulsanteCronologia());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Ctrl()->IsOpen() && !TBeachView_SharedState::Instance()->FSideBar_History_IsVisible; },
        calvexa_test::kHangMs));
    // Unlike a change of list, a close starts with a hide request.
    EXPECT_EQ(Barra(), (std::vector<int>{int(MsgID::bvssmid_SideBar_History_Action_Hide), int(MsgID::bvssmid_SideBar_History_StateChanged_NotVisible)}));
    EXPECT_EQ(pannello->width(), 1);
    // Once closed the panel is hidden as well as narrow, so both are checked.
    EXPECT_FALSE(pannello->isVisible());
    EXPECT_FALSE(Tab()->PulsanteCronologia()->isChecked());
}

// The toggle that draws the moves on the map is disabled while the move list is on show and comes
// back as soon as another list takes its place. Only then is it clicked, to see that it still
// works after the rest.
TEST_F(LeftBarTest, TheMovesToggleRestsWhileTheMoveListShows) {
    TForm_StatoSpiaggia* w = Apri();
    QToolButton* interruttore = Tab()->InterruttoreSpostamenti();
    EXPECT_TRUE(interruttore->isChecked());  // the window draws the moves from the start
    EXPECT_EQ(Tab()->InterruttoreSpostamenti_Immagine(), u"img_Toggle_Spostamenti_48_ON"_s);
    Premi(Tab()->PulsanteSpostamenti());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_SpotDisplacements); }, calvexa_test::kHangMs));
    EXPECT_FALSE(interruttore->isEnabled());
    auto* mosse = qobject_cast<TFrame_SpotDisplacementList_ListView*>(Ctrl()->Vista(V::sblvid_SpotDisplacements));
    ASSERT_TRUE(mosse);
    // The three moves are those of M1, M2 and M3.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mosse->IsReady() && mosse->ItemsCount() == 3; }, calvexa_test::kHangMs));
    Grab(w, u"left_bar_moves"_s);
    Premi(Tab()->PulsanteArrivi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_Arrivals); }, calvexa_test::kHangMs));
    EXPECT_TRUE(interruttore->isEnabled());
    // The toggle switches the arrows off through the side menu, which sets its picture.
    QTest::mouseClick(interruttore, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Tab()->InterruttoreSpostamenti_Immagine() == u"img_Toggle_Spostamenti_48_OFF"_s; },
                        calvexa_test::kHangMs));
    // The picture and the pressed state have to change together.
    EXPECT_FALSE(interruttore->isChecked());
}

TEST_F(LeftBarTest, AColourTabHighlightsItsGuestsAndTheAllGuestsTabClears) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_EQ(Tab()->TabsCount(), 5);
    // The tabs stand 54 pixels apart from 4 on: tab 3 is at 4 + 2 * 54 = 112. They are numbered
    // from 1.
    const int attese[] = {4, 58, 112, 166, 220};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Tab()->Tab(n)->y(), attese[n - 1]);
        // The selected tab is the wide one with a shadow, and at the start that is the first, for
        // all guests.
        EXPECT_EQ(Tab()->Tab(n)->width(), n == 1 ? 28 : 20);
        EXPECT_EQ(Tab()->TabShadowEnabled(n), n == 1);
    }
    // The tab's number is not its colour: the first tab takes no colour of its own, so colour 2
    // sits on tab 3.
    EXPECT_EQ(Tab()->TabColorId(3), 2);
    QTest::mouseClick(Tab()->Tab(3), Qt::LeftButton, {}, Tab()->Tab(3)->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Viste().Evidenziati().isEmpty(); }, calvexa_test::kHangMs));
    // Both sides are sorted because the order of the highlighted spots does not matter here.
    QStringList ev = w->Viste().Evidenziati();
    ev.sort();
    QStringList attesi = Colore2();
    attesi.sort();
    // An arrival and a guest already on the beach are both highlighted: the colour decides, not
    // the state of the booking.
    EXPECT_EQ(ev, attesi);
    EXPECT_EQ(Tab()->SelectedColorId(), 2);
    EXPECT_EQ(Tab()->Tab(3)->width(), 28);
    EXPECT_TRUE(Tab()->TabShadowEnabled(3));
    // The selection moves, so the first tab has to lose its shadow.
    EXPECT_FALSE(Tab()->TabShadowEnabled(1));
    Grab(w, u"left_bar_colour_tab"_s);
    QTest::mouseClick(Tab()->Tab(1), Qt::LeftButton, {}, Tab()->Tab(1)->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Viste().Evidenziati().isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(Tab()->SelectedColorId(), TFrame_BarraLaterale_TabColorati::kColorId_Tutti);
    EXPECT_TRUE(Tab()->TabShadowEnabled(1));
}

TEST_F(LeftBarTest, AListThatCannotBeMadeShowsWhyAndTheButtonsAnswerAgain) {
    (void)Apri();
    // The real maker is kept so that it can be put back after each simulated failure.
    const TBeachView_LeftBar_Controller::TCreaVista vero = Ctrl()->FCreaVista;
    // First kind of failure: the maker throws, and the text of the exception must end up in the
    // message.
    Ctrl()->FCreaVista = [](V, QWidget*) -> QWidget* { throw Exception(u"memoria esaurita"_s); };
    Premi(Tab()->PulsanteArrivi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi, QStringList{u"Non è stato possibile aprire l'elenco degli arrivi: memoria esaurita"_s});
    // The press made the buttons inert until the panel reports. A failed opening has to wake them
    // as well, or no list could be opened any more.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Tab()->PulsanteArrivi()->testAttribute(Qt::WA_TransparentForMouseEvents); },
                        calvexa_test::kHangMs));
    // The button went down at the press, so the failure has to bring it up again.
    EXPECT_FALSE(Tab()->PulsanteArrivi()->isChecked());
    EXPECT_FALSE(Ctrl()->IsOpen());

    // The next press opens it; a cross-fade to a list that is not made keeps the one on show.
    Ctrl()->FCreaVista = vero;
    ASSERT_TRUE(ApriElenco(Tab()->PulsanteArrivi(), V::sblvid_Arrivals, 2));
    // Second kind of failure: no exception but a null view. There is no text to quote, so the
    // message gives a reason of its own.
    Ctrl()->FCreaVista = [](V, QWidget*) -> QWidget* { return nullptr; };
    FMessaggi.clear();
    Premi(Tab()->PulsantePartenze());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi, QStringList{u"Non è stato possibile aprire l'elenco delle partenze: l'elenco non è stato creato"_s});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Tab()->PulsantePartenze()->testAttribute(Qt::WA_TransparentForMouseEvents); },
                        calvexa_test::kHangMs));
    // The flag, the panel and the view on show all still belong to the arrivals, and the pressed
    // button goes back to them.
    EXPECT_TRUE(Aperta(V::sblvid_Arrivals));
    EXPECT_TRUE(Tab()->PulsanteArrivi()->isChecked());
    EXPECT_FALSE(Tab()->PulsantePartenze()->isChecked());
    Ctrl()->FCreaVista = vero;
    // The failed attempt must not stand in the way of a later one for the same list.
    ASSERT_TRUE(ApriElenco(Tab()->PulsantePartenze(), V::sblvid_Departure, 1));
}

// ---------------------------------------------------------------------------------------------
// The guest lists on the database

TEST_F(LeftBarTest, AnEditedBookingChangesOnlyItsItemAndTheTotalsFollow) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_ExpectedGuests_ListView* l = ApriElenco(Tab()->PulsanteCronologia(), V::sblvid_History, 2);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->TestiTotali(), (QStringList{u"2 prenotazioni"_s, u"2 posti"_s, u"4 adulti"_s}));
    const int carla = Indice(l, u"Gialli Carla"_s), rosa = Indice(l, u"Rosa Marta"_s);
    ASSERT_GE(carla, 0);
    ASSERT_GE(rosa, 0);
    // A copy, not a reference, as the update may replace the item it came from.
    const TExpectedGuests_LVItem rosaPrima = *l->Item(rosa);
    std::set<int> cambiate;
    int azzerate = 0, inserite = 0, tolte = 0;
    QAbstractItemModel* m = l->Lista()->model();
    // The signal carries a range of rows; they are gathered in a set, so a row reported twice
    // counts once.
    QObject::connect(m, &QAbstractItemModel::dataChanged, [&](const QModelIndex& a, const QModelIndex& b) {
        for (int r = a.row(); r <= b.row(); ++r) cambiate.insert(r);
    });
    QObject::connect(m, &QAbstractItemModel::modelReset, [&] { ++azzerate; });
    QObject::connect(m, &QAbstractItemModel::rowsInserted, [&] { ++inserite; });
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, [&] { ++tolte; });

    // Carla's booking gains three adults and a second name in the database.
    std::unique_ptr<TPrenotazione> h1 = DalDb(u"H1"_s);
    ASSERT_TRUE(h1);
    h1->OspiteNome = u"Gialli Carla Maria"_s;
    // From 2 adults to 5, which takes the total of the list from 4 to 7.
    h1->TotaleAdulti = 5;
    auto ctrl = AppServices().CreateBookingRepositoryController();
    auto builder = ctrl->CreateUpdateBookingParamsBuilder();
    builder->SetBookingTakeOwnership(std::move(h1));
    auto res = ctrl->UpdateBooking(builder->Build());
    ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
    // The booking was changed in the database without passing through the window, which learns
    // here the id of the one to bring up to date.
    w->Viste().SostituisciPO_o_Aggiorna(w->Viste().CapturedStatus_Crea(), FIds.value(u"H1"_s), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->Item(carla)->Text1.startsWith(u"Gialli Carla Maria"_s); },
                                calvexa_test::kHangMs));
    // Leaves time for late signals, so that an unneeded change to another row would still be
    // counted.
    QTest::qWait(100);
    EXPECT_EQ(cambiate, std::set<int>{carla});
    // A reset, or rows removed and inserted again, would show the same texts but lose the
    // selection in the view; the update has to touch the row in place.
    EXPECT_EQ(azzerate + inserite + tolte, 0);
    ASSERT_EQ(l->ItemsCount(), 2);
    // The item's text counts the five adults as "(5a)".
    EXPECT_TRUE(l->Item(carla)->Text1.contains(u"(5a)"_s)) << l->Item(carla)->Text1.toStdString();
    EXPECT_EQ(l->Item(rosa)->Text1, rosaPrima.Text1);
    EXPECT_EQ(l->Item(rosa)->Text2, rosaPrima.Text2);
    EXPECT_EQ(l->TestiTotali(), (QStringList{u"2 prenotazioni"_s, u"2 posti"_s, u"7 adulti"_s}));
}

TEST_F(LeftBarTest, ARefreshAskedDuringARefreshRunsOnceAfterItAndTheNewestShows) {
    (void)Apri();
    TFrame_ExpectedGuests_ListView* l = ApriElenco(Tab()->PulsanteCronologia(), V::sblvid_History, 2);
    ASSERT_TRUE(l);
    // The real builder, called by the replacement below and put back at the end.
    const TFrame_ExpectedGuests_ListView::TCostruisciRighe vero = l->FCostruisciRighe;
    std::atomic<int> chiamate{0};
    // The first semaphore tells the test that the build has begun, the second holds the build
    // until the test lets it go.
    QSemaphore entrata, uscita;
    // The first build waits, and sees a day without arrivals; the next one sees the real day.
    l->FCostruisciRighe = [&, vero](const TElencoDi_Prenotazione* b, TExpectedGuests_Mode m, TDateTime d) {
        if (++chiamate == 1) {
            entrata.release();
            // This works only because the rows are built off the test's thread: on it, the wait
            // would block the very thread that has to release it.
            uscita.acquire();
            // Builds for 9 August, when no test booking arrives, so the result is empty. If this
            // older result were the one left on show, the check on the names would fail.
            return vero(b, m, d + 30);
        }
        return vero(b, m, d);
    };
    l->UpdateFromSharedData_Start();
    // Only when the first build is surely under way do the next two requests count as made during
    // a refresh.
    ASSERT_TRUE(entrata.tryAcquire(1, calvexa_test::kHangMs));
    l->UpdateFromSharedData_Start();
    // Two requests during one refresh must melt into a single run after it: two builds in all, not
    // three.
    l->UpdateFromSharedData_Start();
    EXPECT_TRUE(l->UpdateTaskExecuting());
    uscita.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiamate == 2 && !l->UpdateTaskExecuting(); }, calvexa_test::kHangMs));
    // Time for a third build to show up, if one had been queued.
    QTest::qWait(150);
    EXPECT_EQ(chiamate, 2);
    EXPECT_FALSE(l->UpdateTaskExecuting());
    EXPECT_EQ(Nomi(l), (QStringList{u"Gialli Carla"_s, u"Rosa Marta"_s}));
    // The replacement refers to the counter and semaphores of this function, while the list lives
    // on until TearDown, so it has to be removed before they go.
    l->FCostruisciRighe = vero;
}

TEST_F(LeftBarTest, ABuildThatThrowsShowsItsReasonAndTheNextRefreshFills) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_ExpectedGuests_ListView* l = ApriElenco(Tab()->PulsanteArrivi(), V::sblvid_Arrivals, 2);
    ASSERT_TRUE(l);
    // Kept so that the list can be filled again after the failure.
    const TFrame_ExpectedGuests_ListView::TCostruisciRighe vero = l->FCostruisciRighe;
    l->FCostruisciRighe = [](const TElencoDi_Prenotazione*, TExpectedGuests_Mode, TDateTime) -> std::unique_ptr<TExpectedGuests_ListView_ViewModel> {
        throw Exception(u"archivio non leggibile"_s);
    };
    l->UpdateFromSharedData_Start();
    // The end of the task is not enough: the placeholder has to be on show as well.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !l->UpdateTaskExecuting() && l->Segnaposto_Visibile(); }, calvexa_test::kHangMs));
    // The two rows shown before the failure are gone, so nobody reads an old list as a fresh one.
    EXPECT_EQ(l->ItemsCount(), 0);
    // The reason thrown by the builder follows the fixed sentence on a line of its own.
    EXPECT_EQ(l->Segnaposto_Sottotitolo(), u"Non è stato possibile preparare l'elenco:\narchivio non leggibile"_s);
    // The ellipse holds its picture, not nothing.
    const auto* segnaposto = l->findChild<TFrame_PriceList_PacketNotSelected*>(u"FView_Empty"_s);
    ASSERT_TRUE(segnaposto);
    ASSERT_FALSE(segnaposto->Icona().isNull());
    // One pixel next to the middle, 22 rows down, stands for the whole drawing: if it is fully
    // transparent, the picture was not painted there.
    EXPECT_GT(segnaposto->Icona().pixelColor(segnaposto->Icona().width() / 2 + 1, 22).alpha(), 0);
    Grab(w, u"left_bar_arrivals_failed"_s);
    l->FCostruisciRighe = vero;
    // Goes through the handler of the list's own update button, the way an operator would try
    // again.
    l->sbtnUpdateClick();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !l->UpdateTaskExecuting() && l->ItemsCount() == 2; }, calvexa_test::kHangMs));
    // The placeholder has to give way once there are rows again.
    EXPECT_FALSE(l->Segnaposto_Visibile());
}

TEST_F(LeftBarTest, TheLegendShowsTheRowPictures) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_ExpectedGuests_ListView* l = ApriElenco(Tab()->PulsanteArrivi(), V::sblvid_Arrivals, 2);
    ASSERT_TRUE(l);
    // The handler is called directly, without a mouse click. The test checks that the legend
    // appears; its pictures can be looked at in the grab.
    l->sbtnLegendClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->Legenda_Visibile(); }, calvexa_test::kHangMs));
    Grab(w, u"left_bar_legend"_s);
}

// ---------------------------------------------------------------------------------------------
// The spot moves

TEST_F(LeftBarTest, AFilterOnASpotCodeSelectsTheFirstMatchAndShowsItOnTheMap) {
    TForm_StatoSpiaggia* w = Apri();
    Premi(Tab()->PulsanteSpostamenti());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_SpotDisplacements); }, calvexa_test::kHangMs));
    auto* mosse = qobject_cast<TFrame_SpotDisplacementList_ListView*>(Ctrl()->Vista(V::sblvid_SpotDisplacements));
    ASSERT_TRUE(mosse);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mosse->IsReady() && mosse->ItemsCount() == 3; }, calvexa_test::kHangMs));
    // The 1 is the number of the move within the booking, as given by Salva.
    const TSpotDisplacement_Item_ViewModel* sera = mosse->Elenco()->Find(FIds.value(u"M2"_s), 1);
    ASSERT_TRUE(sera);
    // Its last day on the old spot is today, so the new spot begins tomorrow.
    EXPECT_TRUE(sera->SpostaDomani);
    // The code of the spot Silvia reaches tonight.
    mosse->Filtro()->setText(sera->A_SpotCode);
    // Emits the signal of the Enter key by hand; setting the text alone is not a search.
    Q_EMIT mosse->Filtro()->returnPressed();

    QString id;
    int32_t num = 0;
    // The selection is read from the shared state, through which the list and the map meet, and
    // the call also fills id and num.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return TBeachView_SharedState::Instance()->SpotDisplacement_GetSelected(id, num); },
                        calvexa_test::kHangMs));
    EXPECT_EQ(id, FIds.value(u"M2"_s));
    EXPECT_EQ(num, 1);
    ASSERT_TRUE(w->Viste().SpotDisplacement());
    EXPECT_TRUE(w->Viste().SpotDisplacement()->Evidenziato());
    // The highlighted move ends on the spot reached, not on the one left.
    EXPECT_EQ(w->Viste().SpotDisplacement()->SlotFine(), FU[9]);
    const int sel = mosse->Lista()->ItemIndex();
    ASSERT_GE(sel, 0);
    // The row selected in the list has to be the same move that was selected in the shared state.
    EXPECT_EQ(mosse->Lista()->Item(sel)->Text(), u"Sera Silvia"_s);
    EXPECT_FALSE(mosse->Item_Pulsante(sel));  // tonight's move has no done button
    Grab(w, u"left_bar_moves_filtered"_s);
}

TEST_F(LeftBarTest, MarkingAMoveDoneAsksAndTheListFollowsTheAnswer) {
    (void)Apri();
    Premi(Tab()->PulsanteSpostamenti());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_SpotDisplacements); }, calvexa_test::kHangMs));
    // Also kept in the fixture, so that the confirmation question can sample the selection colour
    // of this list.
    FSpostamenti = qobject_cast<TFrame_SpotDisplacementList_ListView*>(Ctrl()->Vista(V::sblvid_SpotDisplacements));
    TFrame_SpotDisplacementList_ListView* mosse = FSpostamenti;
    ASSERT_TRUE(mosse);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mosse->IsReady() && mosse->ItemsCount() == 3; }, calvexa_test::kHangMs));
    // The colour before any question, to compare with after each answer.
    const uint32_t normale = mosse->ColoreSelezione();
    // Finds a row by the guest's exact name, or -1.
    auto riga = [&](const QString& a_nome) {
        for (int i = 0; i < mosse->Lista()->Items()->Count(); ++i)
            if (mosse->Lista()->Item(i)->Text() == a_nome) return i;
        return -1;
    };
    // Reads the database and not the list: a move marked done there has Hide set. The front one is
    // enough, as these bookings have a single move.
    auto fatta = [&](const QString& a_codice) {
        auto b = DalDb(a_codice);
        return b && b->SpotDisplacementList() && b->SpotDisplacementList()->ToArray().front()->Hide;
    };
    const int mario = riga(u"Mossa Mario"_s), tino = riga(u"Terzo Tino"_s);
    ASSERT_GE(mario, 0);
    ASSERT_GE(tino, 0);
    EXPECT_TRUE(mosse->Item_Pulsante(mario));
    // One row per answer: what the operator says, what the database already holds, the code
    // expected back and whether the list shows the move as done.
    struct TCaso {
        const char16_t* Nome;
        const char16_t* Codice;
        bool Si;
        bool GiaFattaNelDb;  // someone else marked it meanwhile: the save is refused
        MsgID Risposta;
        bool Eseguito;
    };
    // The order counts: Mario's move is refused first and accepted last, so the "no" must have
    // left it undone and still open to marking.
    const TCaso casi[] = {
        {u"Mossa Mario", u"M1", false, false, MsgID::bvssmid_SpotDisplacement_SetDone_ConfirmCancel, false},
        {u"Terzo Tino", u"M3", true, true, MsgID::bvssmid_SpotDisplacement_SetDone_Failed, false},
        {u"Mossa Mario", u"M1", true, false, MsgID::bvssmid_SpotDisplacement_SetDone_OK, true},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.Nome).toStdString() + (c.Si ? " yes" : " no"));
        const QString codice = QString::fromUtf16(c.Codice);
        if (c.GiaFattaNelDb) {
            // Marks the move directly in the database, behind the window's back: the list still
            // shows it as to be done, and its own save then meets one already made.
            ASSERT_TRUE(AppServices().CreateBookingRepositoryController()->ModificaPONelRepository_SpotDisplacement_Done(FIds.value(codice), 1)->GetSuccess());
        }
        FSi = c.Si;
        FDomande.clear();
        FMessaggi.clear();
        (void)Barra();
        {
            std::lock_guard<std::mutex> lk(FCodiciM);
            FCodici.clear();
        }
        const int i = riga(QString::fromUtf16(c.Nome));
        // A click is given only when the list has finished its previous work.
        ASSERT_TRUE(QTest::qWaitFor([&] { return mosse->IsReady(); }, calvexa_test::kHangMs));
        mosse->lvButtonClick(i);
        // The record is searched directly, because Barra passes on just the codes up to 15. The
        // lock is held for the search alone, so the subscriber can add codes between one try and
        // the next.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                std::lock_guard<std::mutex> lk(FCodiciM);
                return std::find(FCodici.begin(), FCodici.end(), int(c.Risposta)) != FCodici.end();
            },
            calvexa_test::kHangMs));
        EXPECT_EQ(FDomande, QStringList{u"Impostare lo spostamento come eseguito ?"_s});
        // The colour sampled while the question was open; the next line checks that the usual one
        // is back after the answer.
        EXPECT_EQ(FColoreDurante, 0x21F81CCAu);
        EXPECT_EQ(mosse->ColoreSelezione(), normale);
        // After the refused save the list does not claim the move as done, although the database
        // already has it so.
        EXPECT_EQ(mosse->Item_Eseguito(i), c.Eseguito);
        // No after a cancel; yes for Tino, marked by someone else; yes for Mario, marked through
        // the window.
        EXPECT_EQ(fatta(codice), c.Eseguito || c.GiaFattaNelDb);
        // A cancel and a success are silent; only the refused save has something to say.
        EXPECT_EQ(FMessaggi.isEmpty(), c.Risposta != MsgID::bvssmid_SpotDisplacement_SetDone_Failed) << FMessaggi.join(u'|').toStdString();
        if (!FMessaggi.isEmpty()) {
            EXPECT_TRUE(FMessaggi.front().startsWith(u"Errore.\n"_s));
        }
    }
    // The list dies with the window, so the fixture must not keep pointing to it.
    FSpostamenti = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The strip of days and the furnishings grid

TEST_F(LeftBarTest, AClickOnTheStripObservesThatDayAndTheRightButtonEndsThePeriod) {
    TForm_StatoSpiaggia* w = Apri();
    TFrame_CalendarioOrizzontalePosti* cal = w->BarraLaterale().CalendarioOrizzontale();
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->height(), 50);
    EXPECT_GE(cal->DateRects()->Count(), 100);
    // The days are drawn inside a scroll area, so the clicks go to its viewport, and the day
    // rectangles are asked for in that widget's coordinates.
    QWidget* vp = cal->ScrollBox()->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, cal->DayRect_InViewport(kOggi + 2).center().toPoint());
    // Enqueued once the click has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    // The click has only queued a command; the tick runs it.
    ASSERT_TRUE(FQueue.Tick());
    // The new day starts a read, and the next click waits for it to end.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->Periodo().OsservatoDa() == kOggi + 2 && !w->Lettura().LetturaInCorso(); },
                        calvexa_test::kHangMs));
    // The right button sets the end: 15 July, with the start left on the 12th.
    QTest::mouseClick(vp, Qt::RightButton, {}, cal->DayRect_InViewport(kOggi + 5).center().toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; }, calvexa_test::kHangMs));
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return DateOf(w->Periodo().OsservatoA()) == kOggi + 5 && !w->Lettura().LetturaInCorso(); },
        calvexa_test::kHangMs));
    EXPECT_EQ(DateOf(w->Periodo().OsservatoDa()), kOggi + 2);
    Grab(w, u"horizontal_calendar_in_window"_s);
}

TEST_F(LeftBarTest, TheGridCommandPrintsTheDayOfTheBeachOnShowAndSaysWhyNot) {
    // What one print request received: beach, day and number of bookings.
    struct TStampa {
        QString Spiaggia;
        TDateTime Giorno = 0;
        int Prenotazioni = 0;
    };
    std::vector<TStampa> stampe;
    // The lock and the atomic flag let the print function run on a thread other than the test's.
    std::mutex sm;
    std::atomic<bool> riesce{true};
    // Set before Apri, because the window receives its dependencies when it is made.
    FDip.StampaGrigliaArredi = [&](const QString& a_beach, const TElencoDi_Prenotazione* a_b, TDateTime a_day, QString& a_err) {
        std::lock_guard<std::mutex> lk(sm);
        // A missing list is noted as -1 to tell it from an empty one; the later check for more
        // than 0 refuses both.
        stampe.push_back({a_beach, a_day, a_b ? a_b->Count() : -1});
        if (!riesce) a_err = u"Errore: Generazione griglia arredi non riusciuta."_s;
        return bool(riesce);
    };
    TForm_StatoSpiaggia* w = Apri();
    auto stampate = [&] {
        std::lock_guard<std::mutex> lk(sm);
        return stampe.size();
    };
    // The drop-down menu's entry, as the desk asks for it.
    QAction* voce = w->Sovrapposizioni().MenuADiscesa()->actions().value(6);
    ASSERT_TRUE(voce);
    EXPECT_EQ(voce->text(), u"Stampa griglia arredi"_s);
    EXPECT_TRUE(voce->isEnabled());
    voce->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() == 1; },
                                calvexa_test::kHangMs));  // the guarded click, 200 ms later
    ASSERT_TRUE(FQueue.Tick());
    // The print having been called is not the end of the command: it must also be no longer in
    // progress, with the queue's state back to 0.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stampate() == 1 && !w->BarraLaterale().GrigliaArredi_StampaInCorso() && FQueue.ReadState() == 0; },
        calvexa_test::kHangMs));
    {
        std::lock_guard<std::mutex> lk(sm);
        ASSERT_EQ(stampe.size(), 1u);
        EXPECT_EQ(stampe[0].Spiaggia, w->SpiaggiaId());
        // Midnight of the day, although the clock stands at 10:30: the print gets a date without a
        // time.
        EXPECT_EQ(stampe[0].Giorno, kOggi);
        EXPECT_GT(stampe[0].Prenotazioni, 0);
    }
    EXPECT_TRUE(FMessaggi.isEmpty());
    EXPECT_EQ(FQueue.ReadState(), 0);
    riesce = false;
    // Queued directly this time, without the menu and its delay, so the tick can follow at once.
    ASSERT_TRUE(w->BarraLaterale().GrigliaArredi_EnqueueCmd());
    ASSERT_TRUE(FQueue.Tick());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !FMessaggi.isEmpty() && FQueue.ReadState() == 0; }, calvexa_test::kHangMs));
    EXPECT_EQ(stampate(), 2u);
    // A fixed first line, then the reason given by the print function.
    EXPECT_EQ(FMessaggi, QStringList{u"Stampa non riuscita\nErrore: Generazione griglia arredi non riusciuta."_s});
    // A failed print has to end its command as a good one does.
    EXPECT_FALSE(w->BarraLaterale().GrigliaArredi_StampaInCorso());
    EXPECT_EQ(FQueue.ReadState(), 0);
}


// The furnishings grid printed through the program's own print road, the operator answering
// "cancel" in the print dialog: nothing is printed and nothing is said, as a cancel is no failure;
// the command ends and the window takes the next one.
TEST_F(LeftBarTest, TheGridPrintCancelledInItsDialogSaysNothing) {
    // Counts how often it is opened and answers false, the operator's cancel.
    class TAnnulla final : public IPrintDialog {
    public:
        std::atomic<int> Volte{0};
        bool Execute(TPrinter&) override {
            ++Volte;
            return false;
        }
    };
    QTemporaryDir cartella;
    // No printers, and a temporary folder for the output: a file printed by mistake would be found
    // there.
    TPrinterLayer::Install(std::make_shared<TPrinterLayer_Pdf>(cartella.path(), QList<TPrinterLayer_Printer>{}));
    // The test keeps a share of the dialog so it can read the count after installing it.
    auto dialogo = std::make_shared<TAnnulla>();
    TPrinterLayer::InstallDialog(dialogo);
    // The print layer and the dialog are installed for the whole process. The guard takes them
    // away even when an assertion leaves the function early, and before the folder above is
    // deleted.
    const auto ripristina = qScopeGuard([] {
        TPrinterLayer::InstallDialog(nullptr);
        TPrinterLayer::Install(nullptr);
    });
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(w->BarraLaterale().GrigliaArredi_EnqueueCmd());
    ASSERT_TRUE(FQueue.Tick());
    // The dialog must open exactly once, and the cancel must still bring the command to its end.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialogo->Volte == 1 && !w->BarraLaterale().GrigliaArredi_StampaInCorso() && FQueue.ReadState() == 0; },
        calvexa_test::kHangMs));
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u" | "_s).toStdString();
    EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());
}

// A press on another button during a close must not be lost: it is kept and its list opens
// afterwards. The same press is tried at three moments of the close, and a last part checks a
// double click on one button.
TEST_F(LeftBarTest, AnotherSideButtonPressedWhileAListClosesOpensItsListOnceClosed) {
    TForm_StatoSpiaggia* w = Apri();
    QWidget* pannello = w->BarraLaterale().Pannello();
    const auto* ss = TBeachView_SharedState::Instance();
    struct Caso {
        const char* Quando;
        std::function<bool()> Pronto;
    };
    // The first moment needs no wait, as its condition is already true; the other two wait for the
    // panel to disappear and for the controller to report the close.
    const Caso casi[] = {
        {"as the close starts", [] { return true; }},
        {"as the panel vanishes", [&] { return !pannello->isVisible(); }},
        {"as the close is reported", [&] { return !Ctrl()->IsOpen(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Quando);
        ASSERT_TRUE(ApriElenco(Tab()->PulsanteArrivi(), V::sblvid_Arrivals, 2));
        // The list is open, so this press starts the close.
        Premi(Tab()->PulsanteArrivi());
        ASSERT_TRUE(QTest::qWaitFor(c.Pronto, calvexa_test::kHangMs));
        // Sent through the window and not with Premi, which would wait until the buttons answer
        // again and so miss the moment under test.
        PremiDallaFinestra(Tab()->PulsantePartenze());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_Departure); }, calvexa_test::kHangMs));
        EXPECT_FALSE(ss->FSideBar_Arrivals_IsVisible);
        EXPECT_TRUE(Tab()->PulsantePartenze()->isChecked());
        EXPECT_FALSE(Tab()->PulsanteArrivi()->isChecked());
        // Closes the list again, so the next round starts from a closed panel.
        Premi(Tab()->PulsantePartenze());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ctrl()->IsOpen() && !ss->FSideBar_Departures_IsVisible; },
                                    calvexa_test::kHangMs));
    }
    // A second press of the button on its way is a double click: the list stays open.
    Premi(Tab()->PulsanteArrivi());
    // The button is inert while its list opens, so this press lands on its parent and must not be
    // kept as a wish to close.
    PremiDallaFinestra(Tab()->PulsanteArrivi());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperta(V::sblvid_Arrivals); }, calvexa_test::kHangMs));
    // Time for a close to happen, if the second press had been kept after all.
    QTest::qWait(400);
    EXPECT_TRUE(Aperta(V::sblvid_Arrivals));
    EXPECT_TRUE(Tab()->PulsanteArrivi()->isChecked());
}

}  // namespace Form_StatoSpiaggia_BarraLaterale_Test_detail
