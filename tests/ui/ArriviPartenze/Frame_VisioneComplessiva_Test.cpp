// The overall view of the day on screen: the all-spots grid's rows and counters, a row task
// dropped (never reading freed data) when the day changes or the grid is cleared while it runs,
// the guest card's save question on a row change (Yes, No, Cancel) against a fake repository, the
// one-day grid's rows and counters, the whole view over the beach view's shared reading (both
// grids, a day change, a close asked about and a reopening), and screens grabbed for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <condition_variable>
#include <mutex>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_ScreenOrientationsController_Unit.h"
#include "UI/Kit/TScreenOrientationChangedHelper_Unit.h"
#include "UI/ArriviPartenze/Frame_Spot_Resources_All_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_Spot_Resources_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_StatoSpiaggia_VisioneComplessiva_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"
#include "Modelli/Disegno/TSummary_All_Unit.h"
#include "Modelli/Elenchi/CustomerRowVM_Unit.h"
#include "Modelli/Elenchi/Grid_Resources_Differences_ViewModel_Unit.h"
#include "Modelli/Elenchi/Spot_Resources_Grid_Rows_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Data/Repository_CustomerList_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_VisioneComplessiva_Test_detail {
namespace {

using prenotazione_test::C;
using prenotazione_test::D;
using R = TFrame_Spot_Resources_All_Grid::TRisposta;

struct TArchivio {
    std::map<QString, std::unique_ptr<TPrenotazione>> Bookings;
};

class TFakeRepository : public IRepository_CustomerList {
public:
    explicit TFakeRepository(std::shared_ptr<TArchivio> a) : A(std::move(a)) {}
    std::unique_ptr<TCustomerRowVM_List> SelectAll_AsRowViewModel(TDateTime) override { return nullptr; }
    bool Update_RowVM(const TCustomerRowVM*, QString&) override { return false; }
    std::unique_ptr<TPrenotazione> SelecteBooking(const QString& id) override {
        auto it = A->Bookings.find(id);
        return it == A->Bookings.end() ? nullptr : it->second->DeepClone();
    }
    bool UpdateBooking(TPrenotazione* b, QString&) override {
        A->Bookings[b->Id] = b->DeepClone();
        return true;
    }
    std::shared_ptr<TArchivio> A;
};

class VisioneComplessiva : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Aggiungi(u"{A1}", u"{B1}", u"Bianchi", D(7, 9), D(7, 11));
        Aggiungi(u"{A2}", u"{B2}", u"Verdi", D(7, 10), D(7, 10));
        Aggiungi(u"{A3}", u"{B3}", u"Neri", D(7, 8), D(7, 10));
        Aggiungi(u"{A2}", u"{B4}", u"Gialli", D(7, 7), D(7, 9));
        QList<const TPrenotazione*> po;
        for (const auto& [id, b] : FArchivio->Bookings) po << b.get();
        auto all = std::make_shared<TSummary_All>();
        all->CreaRiepilogoDifferenze(D(7, 10), po);
        FAll = all;
        auto da = std::make_shared<TSummary_DeparturesArrivals>();
        da->CreaRiepilogoDifferenze(D(7, 10), po);
        FDA = da;
    }
    void Aggiungi(const char16_t* a_spot, const char16_t* a_id, const char16_t* a_nome, TDateTime a_da, TDateTime a_a) {
        auto b = prenotazione_test::Prenotazione(a_da, a_a, {a_spot});
        b->Id = QString::fromUtf16(a_id);
        b->Codice = QString::fromUtf16(a_id).mid(1, 2);
        b->OspiteNome = QString::fromUtf16(a_nome);
        b->SetOspiteTelefono(u"333"_s);
        b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
        b->PosizioniSullaSpiaggia()->ToArray().front()->PacchettoId = u"{PK}"_s;
        FArchivio->Bookings[b->Id] = std::move(b);
    }
    std::unique_ptr<TFrame_Spot_Resources_All_Grid> Griglia() {
        auto g = std::make_unique<TFrame_Spot_Resources_All_Grid>();
        g->resize(1300, 700);
        g->FRepositoryFactory = [a = FArchivio] { return std::make_shared<TFakeRepository>(a); };
        g->FShowMessage = [this](const QString& t) { FMessaggi << t; };
        g->FLinkOpener = [this](const QString& l) {
            FLinks << l;
            return true;
        };
        g->FAskSave = [this](const QString& q) {
            FDomande << q;
            return FRisposta;
        };
        g->FPuoVedereImporti = [] { return false; };
        return g;
    }
    static bool Pronta(TFrame_Spot_Resources_All_Grid& g) {
        return QTest::qWaitFor([&] { return !g.RowTaskRunning() && g.DetailRowVMId() > 0; }, calvexa_test::kHangMs);
    }
    std::shared_ptr<TArchivio> FArchivio = std::make_shared<TArchivio>();
    std::shared_ptr<const TSummary_All> FAll;
    std::shared_ptr<const TSummary_DeparturesArrivals> FDA;
    QStringList FMessaggi, FLinks, FDomande;
    R FRisposta = R::Cancel;
};

TEST_F(VisioneComplessiva, TheAllSpotsGridShowsARowPerBookedSpotAndCountsTheKinds) {
    auto g = Griglia();
    g->show();
    g->Prepare(u"{S1}"_s, FAll);
    ASSERT_TRUE(Pronta(*g));
    ASSERT_TRUE(g->GridVM());
    EXPECT_EQ(g->sg->rowCount(), 3);
    EXPECT_EQ(g->sg->rowCount(), g->GridVM()->GetRowsCount(u"{S1}"_s));
    EXPECT_EQ(g->txtCount_Today_DayKind_ArrivoEPartenza->text(), u"1"_s);
    EXPECT_EQ(g->txtCount_Today_DayKind_Giorno2DiN->text(), u"1"_s);
    EXPECT_EQ(g->txtCount_Today_DayKind_Partenze->text(), u"1"_s);
    EXPECT_EQ(g->edtCustomerName->text(), u"Bianchi"_s);  // the first row's guest
    EXPECT_TRUE(g->sbtnExport->isEnabled());
    EXPECT_TRUE(g->sbtnDatePrev->isEnabled());
    EXPECT_FALSE(g->sbtnToday->isEnabled());  // the day shown is today
    g->grab().save(QDir::temp().filePath(u"calvexa_h4_all_grid.png"_s));
}

TEST_F(VisioneComplessiva, ARowTaskStillRunningWhenTheDayChangesOrTheGridIsClearedIsDropped) {
    std::mutex m;
    std::condition_variable cv;
    bool via = false;
    int chiamate = 0;
    auto g = Griglia();
    g->FRowBuilder = [&](const TSummary_All& s) {
        std::unique_lock l(m);
        ++chiamate;
        cv.notify_all();
        cv.wait(l, [&] { return via; });
        return TGrid_Resources_Differences_ViewModel_Factory::CreateVM(s);  // still readable: held by the task
    };
    std::weak_ptr<const TSummary_All> vecchio = FAll;
    g->Prepare(u"{S1}"_s, FAll);
    {
        std::unique_lock l(m);
        ASSERT_TRUE(cv.wait_for(l, std::chrono::milliseconds(calvexa_test::kHangMs), [&] { return chiamate == 1; }));
    }
    // The host moves to another day and lets its summary go: the task keeps it alive.
    g->FRowBuilder = nullptr;
    FAll.reset();
    auto altro = std::make_shared<TSummary_All>();
    altro->CreaRiepilogoDifferenze(D(7, 11), {FArchivio->Bookings[u"{B1}"_s].get()});
    g->Prepare(u"{S1}"_s, altro);
    EXPECT_FALSE(vecchio.expired());
    {
        std::lock_guard l(m);
        via = true;
    }
    cv.notify_all();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vecchio.expired() && !g->RowTaskRunning(); }, calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->GridVM() != nullptr; }, calvexa_test::kHangMs));
    EXPECT_EQ(g->GridVM()->FObservedDate, D(7, 11));  // only the newest day landed

    // A clear while a task runs: nothing lands afterwards.
    via = false;
    chiamate = 0;
    g->FRowBuilder = [&](const TSummary_All& s) {
        std::unique_lock l(m);
        ++chiamate;
        cv.notify_all();
        cv.wait(l, [&] { return via; });
        return TGrid_Resources_Differences_ViewModel_Factory::CreateVM(s);
    };
    g->Prepare(u"{S1}"_s, altro);
    {
        std::unique_lock l(m);
        ASSERT_TRUE(cv.wait_for(l, std::chrono::milliseconds(calvexa_test::kHangMs), [&] { return chiamate == 1; }));
    }
    g->Clear();
    {
        std::lock_guard l(m);
        via = true;
    }
    cv.notify_all();
    QTest::qWait(200);
    EXPECT_EQ(g->GridVM(), nullptr);
    EXPECT_EQ(g->sg->rowCount(), 0);
    // The frame's end while a task runs: the task finishes and drops its result.
    via = false;
    chiamate = 0;
    g->Prepare(u"{S1}"_s, altro);
    {
        std::unique_lock l(m);
        ASSERT_TRUE(cv.wait_for(l, std::chrono::milliseconds(calvexa_test::kHangMs), [&] { return chiamate == 1; }));
    }
    std::weak_ptr<const TSummary_All> ultimo = altro;
    altro.reset();
    g.reset();
    {
        std::lock_guard l(m);
        via = true;
    }
    cv.notify_all();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ultimo.expired(); }, calvexa_test::kHangMs));
}

TEST_F(VisioneComplessiva, AnEditedGuestCardAsksBeforeTheRowChanges) {
    auto g = Griglia();
    g->show();
    g->Prepare(u"{S1}"_s, FAll);
    ASSERT_TRUE(Pronta(*g));
    const int32_t primo = g->DetailRowVMId();
    g->edtCustomerName->setText(u"Bianchi Anna"_s);
    Q_EMIT g->edtCustomerName->textEdited(g->edtCustomerName->text());
    ASSERT_TRUE(g->NeedSaveDetail());
    EXPECT_TRUE(g->btnDetailSave->isEnabled());

    // Cancel: the old row stays selected with the edits.
    FRisposta = R::Cancel;
    g->SelectRow(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDomande.size() == 1 && g->sg->isEnabled(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDomande[0], u"La scheda ospite \"Bianchi Anna\" è stata modificata.\n\nSalvare le modifiche apportate ?"_s);
    EXPECT_EQ(g->sg->currentRow(), 0);
    EXPECT_EQ(g->DetailRowVMId(), primo);
    EXPECT_EQ(g->edtCustomerName->text(), u"Bianchi Anna"_s);
    EXPECT_TRUE(g->NeedSaveDetail());

    // No: the edits go and the new row shows.
    FRisposta = R::No;
    g->SelectRow(1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FDomande.size() == 2 && g->DetailRowVMId() != primo && g->DetailRowVMId() > 0; },
                        calvexa_test::kHangMs));
    EXPECT_FALSE(g->NeedSaveDetail());
    EXPECT_EQ(FArchivio->Bookings[u"{B1}"_s]->OspiteNome, u"Bianchi"_s);

    // Yes: stored, and the next row shows.
    g->edtCustomerName->setText(u"Verdi Luca"_s);
    Q_EMIT g->edtCustomerName->textEdited(g->edtCustomerName->text());
    const int32_t secondo = g->DetailRowVMId();
    FRisposta = R::Yes;
    g->SelectRow(2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FDomande.size() == 3 && g->DetailRowVMId() != secondo && g->DetailRowVMId() > 0; },
                        calvexa_test::kHangMs));
    EXPECT_EQ(FArchivio->Bookings[u"{B2}"_s]->OspiteNome, u"Verdi Luca"_s);

    // An empty name cannot be saved: the message says why and the card stays modified.
    g->edtCustomerName->clear();
    Q_EMIT g->edtCustomerName->textEdited(QString());
    g->btnDetailSaveClick();
    ASSERT_FALSE(FMessaggi.isEmpty());
    EXPECT_EQ(FMessaggi.last(), u"Nome ospite obbligatorio."_s);
    EXPECT_TRUE(g->NeedSaveDetail());
    // Closing asks the same question: Cancel keeps it, No lets go.
    std::optional<R> r;
    FRisposta = R::Cancel;
    g->ConfirmSaveDetail([&](R a) { r = a; });
    EXPECT_EQ(r, R::Cancel);
    FRisposta = R::No;
    g->ConfirmSaveDetail([&](R a) { r = a; });
    EXPECT_EQ(r, R::No);
    g->btnDetailCancelClick();
    EXPECT_FALSE(g->NeedSaveDetail());
    // The links of the card: a call, and a mail without the amount for this operator.
    g->sbtnDetail_SkypeClick();
    g->sbtnDetail_emailClick();
    ASSERT_EQ(FLinks.size(), 2);
    EXPECT_EQ(FLinks[0], u"skype:333?call"_s);
    EXPECT_TRUE(FLinks[1].startsWith(u"mailto:?subject=&body=Spett.%20"_s)) << qPrintable(FLinks[1]);
    EXPECT_EQ(FMessaggi.last(), u"Indirizzo e-mail assente."_s);
    g->grab().save(QDir::temp().filePath(u"calvexa_h4_guest_card.png"_s));
}

TEST_F(VisioneComplessiva, TheOneDayGridListsDeparturesAndArrivalsWithItsCounters) {
    TFrame_Spot_Resources_Grid g;
    g.resize(1100, 500);
    std::vector<TDateTime> giorni;
    g.FOnObservedDateChange = [&](TDateTime d) { giorni.push_back(d); };
    g.sbtnDateSuccClick();  // no day shown: nothing
    EXPECT_TRUE(giorni.empty());
    g.Prepare(u"{S1}"_s, FDA);
    // A2: Gialli left yesterday, Verdi arrives; A3: nobody left or arrives (Neri stays to today).
    EXPECT_EQ(g.sg->rowCount(), int(g.Rows().FRows.size()));
    EXPECT_EQ(g.txtTotaleRighe->text(), u"Cambi: 1"_s);
    EXPECT_EQ(g.txtTotaleDare->text(), u"Partenze: 1"_s);
    EXPECT_EQ(g.txtTotaleAvere->text(), u"Arrivi: 1"_s);
    EXPECT_FALSE(g.lySelectBeach->isVisibleTo(&g));  // one beach: no chooser
    EXPECT_TRUE(g.txtObservationDate->text().endsWith(u"(OGGI)"_s));
    g.sbtnDatePrevClick();
    ASSERT_EQ(giorni.size(), 1u);
    EXPECT_EQ(giorni[0], D(7, 9));
    g.show();
    g.grab().save(QDir::temp().filePath(u"calvexa_h4_one_day_grid.png"_s));
    g.Clear();
    EXPECT_EQ(g.sg->rowCount(), 0);
    EXPECT_FALSE(g.sbtnDatePrev->isEnabled());
}

// A host that fails on a day change ends nothing: the failure is logged under the button, whether
// the click calls the host at once or posts the call (today on both grids, every day on the
// all-spots grid), and the grids stay usable.
TEST_F(VisioneComplessiva, AHostFailingOnADayChangeIsLoggedUnderTheButtonPressed) {
    TClock::SetFixedNow(D(7, 12) + 0.4);  // today is another day than the one shown: its button is on
    QStringList origini;
    TUIExceptionGuard::SetOnErrore([&](const QString& a_origine, const QString&) { origini << a_origine; });
    const auto rifiuta = [](TDateTime) { throw Exception(u"Giorno non disponibile"_s); };
    auto all = Griglia();
    all->FOnObservedDateChange = rifiuta;
    all->show();
    all->Prepare(u"{S1}"_s, FAll);
    ASSERT_TRUE(Pronta(*all));
    TFrame_Spot_Resources_Grid one;
    one.FOnObservedDateChange = rifiuta;
    one.show();
    one.Prepare(u"{S1}"_s, FDA);
    for (QPushButton* b : {one.sbtnDatePrev, one.sbtnToday, all->sbtnDatePrev, all->sbtnToday}) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return origini.size() >= 4; }, calvexa_test::kHangMs));
    TUIExceptionGuard::SetOnErrore(nullptr);
    // The one-day grid's previous day is called at once; the rest in the order pressed.
    EXPECT_EQ(origini, (QStringList{u"SpotGrid.Prev"_s, u"SpotGrid.Today"_s, u"AllGrid.Prev"_s, u"AllGrid.Today"_s}));
    EXPECT_TRUE(one.sbtnDatePrev->isEnabled());
    EXPECT_TRUE(all->sbtnDatePrev->isEnabled());
    EXPECT_EQ(all->sg->rowCount(), 3);
}


TEST_F(VisioneComplessiva, ACloseWhileTheSummariesAreBuiltIsIgnoredAndALaterOneCloses) {
    TFrame_StatoSpiaggia_VisioneComplessiva v;
    int chiusa = 0;
    v.FOnClose = [&] { ++chiusa; };
    v.Aggiorna(nullptr, u"{S1}"_s);  // no period: today
    EXPECT_EQ(v.ObservedDate(), D(7, 10));
    EXPECT_EQ(v.lblTitolo->text(), u"Lido"_s);
    ASSERT_TRUE(v.IsCreateViewModelsTaskRunning());
    v.sbtnCloseClick();
    EXPECT_FALSE(v.IsClosing());
    // The beach view holds no reading here: both grids stay empty and the view can be closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v.IsCreateViewModelsTaskRunning(); }, calvexa_test::kHangMs));
    EXPECT_EQ(v.GridAll()->sg->rowCount(), 0);
    v.sbtnCloseClick();
    EXPECT_TRUE(v.IsClosing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return chiusa == 1; }, calvexa_test::kHangMs));
}

TEST_F(VisioneComplessiva, TheAllSpotsGridDrawsItsIconsAndItsSpotSectionSlides) {
    ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
    auto g = Griglia();
    g->show();
    g->Prepare(u"{S1}"_s, FAll);
    ASSERT_TRUE(Pronta(*g));
    const TArriviEPartenze_Style& st = ArriviEPartenze_Style();
    constexpr int kGlyph = 0, kSpot = 1, kDayKind = 2;
    QMap<QString, int> riga;
    for (int r = 0; r < g->sg->rowCount(); ++r)
        riga[g->GridVM()->Find(g->sg->item(r, kSpot)->data(Qt::UserRole).toInt())->SpotId] = r;
    ASSERT_EQ(riga.size(), 3);
    auto icona = [&](const char16_t* a_spot, int a_col) {
        return g->sg->item(riga.value(QString::fromUtf16(a_spot)), a_col)->data(TArriviEPartenze_IconDelegate::kRole).value<QImage>();
    };
    // Bianchi's second day draws none; Verdi's one-day stay the clock start; Neri's last day the
    // arrow out of the bar. The cells hold no characters.
    EXPECT_TRUE(icona(u"{A1}", kDayKind).isNull());
    EXPECT_EQ(icona(u"{A2}", kDayKind), st.DayKindIcon(1));
    EXPECT_EQ(icona(u"{A3}", kDayKind), st.DayKindIcon(3));
    for (int r = 0; r < g->sg->rowCount(); ++r) EXPECT_TRUE(g->sg->item(r, kDayKind)->text().isEmpty());
    EXPECT_FALSE(icona(u"{A1}", kGlyph).isNull());  // the umbrella of the spot kind
    EXPECT_TRUE(g->sbtnDatePrev->text().isEmpty());
    EXPECT_FALSE(g->sbtnDatePrev->icon().isNull());
    g->grab().save(QDir::temp().filePath(u"calvexa_h7_all_grid_icons.png"_s));

    // The section slides to nothing in 0.2 s and back to its full height.
    EXPECT_EQ(g->lySection_Detail_Spot->height(), TFrame_Spot_Resources_All_Grid::kSpotSectionHeight);
    g->lyDetailSpot_Show->click();
    EXPECT_TRUE(g->SpotSectionCollapsed());
    QTest::qWait(60);
    EXPECT_GT(g->lySection_Detail_Spot->height(), 0);  // still sliding
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->lySection_Detail_Spot->height() == 0; }, calvexa_test::kHangMs));
    g->grab().save(QDir::temp().filePath(u"calvexa_h7_all_grid_collapsed.png"_s));
    g->lyDetailSpot_Show->click();
    EXPECT_FALSE(g->SpotSectionCollapsed());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return g->lySection_Detail_Spot->height() == TFrame_Spot_Resources_All_Grid::kSpotSectionHeight; },
        calvexa_test::kHangMs));
}

TEST_F(VisioneComplessiva, AnOpeningAllowsLandscapeOnlyAndItsCloseGivesTheOrientationsBack) {
    using F = TScreenOrientationFlag;
    TQBX_ScreenOrientationsController& o = TQBX_ScreenOrientationsController::Instance();
    const TScreenOrientations prima = o.ReadLast();
    struct TRipristina {
        TQBX_ScreenOrientationsController& O;
        TScreenOrientations P;
        ~TRipristina() { O.Imposta(P); }
    } ripristina{o, prima};
    const struct {
        TScreenOrientations Before, AfterClose;
    } casi[] = {{F::soPortrait | F::soInvertedPortrait, F::soPortrait | F::soInvertedPortrait},
                {TScreenOrientations(), TQBX_ScreenOrientationsController::Tutte()}};
    for (const auto& c : casi) {
        o.Imposta(c.Before);
        TFrame_StatoSpiaggia_VisioneComplessiva v;
        int chiusa = 0;
        v.FOnClose = [&] { ++chiusa; };
        v.Aggiorna(nullptr, u"{S1}"_s);
        EXPECT_EQ(o.ReadLast(), TScreenOrientations(F::soLandscape));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v.IsCreateViewModelsTaskRunning(); }, calvexa_test::kHangMs));
        v.Aggiorna(nullptr, u"{S1}"_s);  // opened again: the first remembered set still holds
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v.IsCreateViewModelsTaskRunning(); }, calvexa_test::kHangMs));
        v.sbtnCloseClick();
        EXPECT_EQ(o.ReadLast(), c.AfterClose);
        EXPECT_TRUE(QTest::qWaitFor([&] { return chiusa == 1; }, calvexa_test::kHangMs));
    }
}

TEST_F(VisioneComplessiva, TheImageSectionTakesThePicturesProportionsAtTheImagesWidth) {
    TFrame_StatoSpiaggia_VisioneComplessiva v;
    v.resize(900, 600);
    v.show();
    v.ShowTab(v.TabItem2);
    QPixmap pm(400, 100);
    pm.fill(Qt::blue);
    v.Image1->setPixmap(pm);
    v.Image1->setFixedWidth(600);
    v.OrientationChangedHelper()->OrientamentoCambiato();
    EXPECT_EQ(v.lySezioneImg->height(), 150);
    v.PrimaDiChiamareFree();
    EXPECT_TRUE(v.Image1->pixmap().isNull());
}


// A reading whose bookings cannot be read off the main thread, as a broken store would answer.
class TLetturaGuasta final : public TBeachView_ReadResult {
public:
    TElencoDi_Prenotazione* Bookings() const override {
        if (QThread::currentThread() != qApp->thread()) throw Exception(u"Lettura delle prenotazioni non riuscita"_s);
        return FBookings.get();
    }
};

class TDialogoRegistrato final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Messaggi << a_testo; }
    QStringList Messaggi;
};

TEST_F(VisioneComplessiva, ASummaryThatCannotBeBuiltIsToldAndTheEmptyViewCloses) {
    auto r = std::make_shared<TLetturaGuasta>();
    r->FLetturaOK = true;
    r->FBookings = std::make_unique<TElencoDi_Prenotazione>();
    TBeachView_SharedState::Instance()->DataFromRep_Set(r, false);
    auto dialogo = std::make_shared<TDialogoRegistrato>();
    TDialogService::Install(dialogo);
    {
        TFrame_StatoSpiaggia_VisioneComplessiva v;
        int chiusa = 0;
        v.FOnClose = [&] { ++chiusa; };
        v.Aggiorna(nullptr, u"{S1}"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !v.IsCreateViewModelsTaskRunning(); }, calvexa_test::kHangMs));
        EXPECT_EQ(dialogo->Messaggi, QStringList{u"Lettura delle prenotazioni non riuscita"_s});
        EXPECT_EQ(TBeachView_SharedState::Instance()->DataFromRep_UseCount(), 0);  // the use was given back
        EXPECT_EQ(v.GridAll()->sg->rowCount(), 0);
        EXPECT_EQ(v.Grid()->sg->rowCount(), 0);
        v.sbtnCloseClick();
        EXPECT_TRUE(QTest::qWaitFor([&] { return chiusa == 1; }, calvexa_test::kHangMs));
    }
    TDialogService::Install(nullptr);
    TBeachView_SharedState::Instance()->DataFromRep_Clear();
}

// The beach view's reading, shared: the overall view builds both summaries from it.
class VisioneComplessivaLettura : public VisioneComplessiva {
protected:
    void SetUp() override {
        VisioneComplessiva::SetUp();
        auto r = std::make_shared<TBeachView_ReadResult>();
        r->FLetturaOK = true;
        r->FBookings = std::make_unique<TElencoDi_Prenotazione>();
        for (const auto& [id, b] : FArchivio->Bookings) r->FBookings->Add(b->DeepClone());
        TBeachView_SharedState::Instance()->DataFromRep_Set(std::move(r), false);
    }
    void TearDown() override {
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        VisioneComplessiva::TearDown();
    }
    // The all-spots grid is made by the view at its first opening: its peers are set then.
    void Collega(TFrame_Spot_Resources_All_Grid& g) {
        g.FRepositoryFactory = [a = FArchivio] { return std::make_shared<TFakeRepository>(a); };
        g.FShowMessage = [this](const QString& t) { FMessaggi << t; };
        g.FLinkOpener = [this](const QString& l) {
            FLinks << l;
            return true;
        };
        g.FAskSave = [this](const QString& q) {
            FDomande << q;
            return FRisposta;
        };
        g.FPuoVedereImporti = [] { return false; };
    }
    static bool Pronta(TFrame_StatoSpiaggia_VisioneComplessiva& v) {
        return QTest::qWaitFor(
            [&] {
                return !v.IsCreateViewModelsTaskRunning() && v.GridAll() && !v.GridAll()->RowTaskRunning() &&
                       v.GridAll()->DetailRowVMId() > 0;
            },
            calvexa_test::kHangMs);
    }
    static void Salva(QWidget& w, const QString& a_nome) {
        QApplication::processEvents();
        w.grab().save(QDir::temp().filePath(u"calvexa_h7_overall_"_s + a_nome + u".png"_s));
    }
};

TEST_F(VisioneComplessivaLettura, BothGridsComeFromTheSharedReadingAndADayChangeRebuildsThem) {
    TFrame_StatoSpiaggia_VisioneComplessiva v;
    v.resize(1400, 820);
    v.show();
    v.Aggiorna(nullptr, u"{S1}"_s);
    ASSERT_TRUE(v.GridAll());
    Collega(*v.GridAll());
    ASSERT_TRUE(Pronta(v));
    EXPECT_EQ(v.tc->currentWidget(), v.tiSummayResources);
    EXPECT_FALSE(v.tc->tabBar()->isVisible());

    // The all-spots grid: a row per booked spot of today, its counters agreeing with the rows.
    TFrame_Spot_Resources_All_Grid& all = *v.GridAll();
    ASSERT_TRUE(all.GridVM());
    EXPECT_EQ(all.sg->rowCount(), all.GridVM()->GetRowsCount(u"{S1}"_s));
    EXPECT_EQ(all.sg->rowCount(), 3);
    EXPECT_EQ(all.txtCount_Today_DayKind_Partenze->text(), u"1"_s);
    EXPECT_EQ(all.edtCustomerName->text(), u"Bianchi"_s);
    Salva(v, u"all_spots"_s);

    // The one-day grid on its own page: Gialli left A2 yesterday, Verdi arrives there today.
    TFrame_Spot_Resources_Grid& one = *v.Grid();
    EXPECT_EQ(one.sg->rowCount(), int(one.Rows().FRows.size()));
    EXPECT_EQ(one.txtTotaleRighe->text(), u"Cambi: 1"_s);
    EXPECT_EQ(one.txtTotaleDare->text(), u"Partenze: 1"_s);
    EXPECT_EQ(one.txtTotaleAvere->text(), u"Arrivi: 1"_s);
    v.ShowTab(v.tiSummary);
    Salva(v, u"one_day"_s);
    v.ShowTab(v.tiSummayResources);

    // The all-spots grid asks for yesterday: both summaries are built again for that day.
    all.sbtnDatePrev->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.ObservedDate() == D(7, 9); }, calvexa_test::kHangMs));
    ASSERT_TRUE(Pronta(v));
    EXPECT_EQ(all.GridVM()->FObservedDate, D(7, 9));
    EXPECT_TRUE(all.sbtnToday->isEnabled());
    EXPECT_TRUE(v.Grid()->txtObservationDate->text().endsWith(u"(Ieri)"_s)) << qPrintable(v.Grid()->txtObservationDate->text());
}

TEST_F(VisioneComplessivaLettura, ACloseWithAnEditedGuestCardAsksAndTheReopenedViewIsUsable) {
    TFrame_StatoSpiaggia_VisioneComplessiva v;
    int chiusa = 0;
    v.FOnClose = [&] { ++chiusa; };
    v.resize(1400, 820);
    v.show();
    v.Aggiorna(nullptr, u"{S1}"_s);
    Collega(*v.GridAll());
    ASSERT_TRUE(Pronta(v));
    TFrame_Spot_Resources_All_Grid& all = *v.GridAll();
    all.edtCustomerName->setText(u"Bianchi Anna"_s);
    Q_EMIT all.edtCustomerName->textEdited(all.edtCustomerName->text());
    Salva(v, u"guest_card"_s);

    // Cancel: the view stays open with the card as it was, grid and card usable.
    FRisposta = R::Cancel;
    v.sbtnCloseClick();
    ASSERT_EQ(FDomande.size(), 1);
    EXPECT_FALSE(v.IsClosing());
    EXPECT_TRUE(all.NeedSaveDetail());
    EXPECT_EQ(all.edtCustomerName->text(), u"Bianchi Anna"_s);
    EXPECT_TRUE(all.sg->isEnabled());
    EXPECT_TRUE(all.lySection_RightDetail->isEnabled());

    // No: the view closes without storing the edit.
    FRisposta = R::No;
    v.sbtnCloseClick();
    ASSERT_EQ(FDomande.size(), 2);
    EXPECT_TRUE(v.IsClosing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiusa == 1; }, calvexa_test::kHangMs));
    QTest::qWait(150);
    EXPECT_EQ(FDomande.size(), 2);  // answered once: the close does not ask again
    EXPECT_EQ(FArchivio->Bookings[u"{B1}"_s]->OspiteNome, u"Bianchi"_s);

    // The host keeps the view and opens it again: the grid and the card answer again.
    v.Aggiorna(nullptr, u"{S1}"_s);
    ASSERT_TRUE(Pronta(v));
    EXPECT_TRUE(all.sg->isEnabled());
    EXPECT_TRUE(all.lySection_RightDetail->isEnabled());
    EXPECT_FALSE(all.NeedSaveDetail());
    EXPECT_EQ(all.edtCustomerName->text(), u"Bianchi"_s);
    all.SelectRow(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return all.edtCustomerName->text() == u"Neri"_s; }, calvexa_test::kHangMs));
    Salva(v, u"reopened"_s);
}

}  // namespace
}  // namespace Frame_VisioneComplessiva_Test_detail
