// The find-a-spot panel: only the spots that take bookings, each with its code, row, kind and
// package text; the select button returns the spot once, and asks for a row when none is chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "App/BeachView_Lettura_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Tableau/Frame_Tableau_CercaPosto_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Tableau_CercaPosto_Test_detail {
namespace {

// Checks the find-a-spot panel at two levels: fed directly with a small hand-built beach, and fed
// by beach id with a reading and a booking behind it. Clicking a row sets the selected spot and
// fills the state area, whose day squares draw on the reading in the shared state and on the
// in-memory booking cache. Both of those outlive a single test, so the fixture fills them before
// the panel exists and empties them after it is gone. The message recorder takes the place of the
// dialog service, so a warning becomes a string to compare.
class TMessages final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Shown << a_testo; }
    QStringList Shown;
};

TEST(TableauFindSpot, RowsAndSelection) {
    auto dialog = std::make_shared<TMessages>();
    TDialogService::Install(dialog);
    auto beach = topologia_test::Spiaggia(u"{BEACH}"_s);
    auto sector = topologia_test::Settore(u"{SEC}"_s, u"A"_s);
    // U1 and U2 have kind 11 and get a row, while W (651) and P (751) are left out, which gives
    // the count of 2 below. U2 names a package that does not exist, so its row ends with "non
    // trovato!" where U1's ends with "non impostato".
    const struct {
        const char* Id;
        int Kind;
        const char* Package;
    } spots[] = {{"U1", 11, ""}, {"W", 651, ""}, {"U2", 11, "{NONE}"}, {"P", 751, ""}};
    int col = 1;
    for (const auto& s : spots) {
        auto c = topologia_test::Cella(QString::fromLatin1(s.Id), 1, col++);
        c->Codice = QString::fromLatin1(s.Id);
        // This is the number shown after the @: the spots are created in row 1, yet the list reads
        // "U1 @2".
        c->FilaPerListino = 2;
        c->TipoCella = s.Kind;
        c->PacchettoPredefinitoId = QString::fromLatin1(s.Package);
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    TFrame_Tabeau_CercaPosto panel;
    QStringList returned;
    panel.FOnCloseProc = [&](const QString& a_id) { returned << a_id; };
    panel.show();
    panel.Aggiorna(beach.get(), nullptr);
    // Must stop the test on a mismatch, because item() returns null for a missing row and the next
    // lines dereference it.
    ASSERT_EQ(panel.lvPostiLiberi->count(), 2);
    EXPECT_TRUE(panel.lvPostiLiberi->item(0)->text().startsWith(u"U1 @2 ("_s));
    EXPECT_TRUE(panel.lvPostiLiberi->item(0)->text().endsWith(u"\n(Pacchetto predefinito non impostato)"_s));
    EXPECT_TRUE(panel.lvPostiLiberi->item(1)->text().endsWith(u"\n(Pacchetto predefinito non trovato!)"_s));

    // No row is current yet, so this click has to produce the message and leave the callback
    // uncalled.
    panel.sbtnToolbarTopSelect->click();
    EXPECT_EQ(dialog->Shown, QStringList{u"Seleziona un rigo."_s});
    EXPECT_TRUE(returned.isEmpty());

    panel.lvPostiLiberi->setCurrentRow(1);
    // Changing the current row in code does not emit itemClicked, which the list sends for mouse
    // clicks, so it is emitted by hand.
    Q_EMIT panel.lvPostiLiberi->itemClicked(panel.lvPostiLiberi->item(1));
    EXPECT_TRUE(panel.txtStatoDelPosto->text().startsWith(u"Stato del posto \nU2 @2"_s));
    EXPECT_TRUE(panel.grab().save(QDir::temp().filePath(u"tableau_find_spot.png"_s)));
    // Two clicks with no event processing between them: the close callback may arrive later, and
    // still only one "U2" is accepted.
    panel.sbtnToolbarTopSelect->click();
    panel.sbtnToolbarTopSelect->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !returned.isEmpty(); }, calvexa_test::kHangMs));
    // The first result has already arrived; this extra time lets a wrongly queued second one show
    // up before the list is compared.
    QTest::qWait(100);
    EXPECT_EQ(returned, QStringList{u"U2"_s});
    // Ends the recorder's installation, so that later tests do not report into it.
    TDialogService::Install(nullptr);
}

// The project's beach {S1} (A1 an umbrella, A3 another kind) with a reading of June to September
// in which a booking holds A1 from 8 to 28 July.
class TableauFindSpotState : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        using namespace prenotazione_test;
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        auto booking = Prenotazione(D(7, 8), D(7, 28), {u"{A1}"});
        // The day squares read the spot's bookings from the bookings in memory, as on the beach view.
        GetBookingCacheInRAM().AddBooking_TakeOwnership(booking->DeepClone());
        // The cache received a deep clone because it and this list each own their booking. The
        // clone has to be made before this move, which leaves the pointer empty.
        list->Add(std::move(booking));
        TPeriodoDiOsservazione_PiuGiorni letto(D(6, 1), true, D(9, 30), true);
        auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
        r->SetTopologia(std::shared_ptr<const TTopologia>(TopologiaDiProva()));
        r->GeneraStatoOccupazione(&letto, 0);
        // Stored before the panel is created and filled, so the reading is in place for the first
        // click.
        Stato()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(r, 3), false);
        Panel = std::make_unique<TFrame_Tabeau_CercaPosto>();
        Panel->show();
        Panel->Aggiorna(u"{S1}"_s);
    }
    void TearDown() override {
        // The panel goes first, so that a use of the reading it might still hold would be given
        // back before the count is checked and the reading cleared.
        Panel.reset();
        EXPECT_EQ(Stato()->DataFromRep_UseCount(), 0);
        Stato()->DataFromRep_Clear();
        GetBookingCacheInRAM().Clear();
        PrenotazioneTest::TearDown();
    }
    static TBeachView_SharedState* Stato() { return TBeachView_SharedState::Instance(); }
    // Matches the code together with " @", so "A1" finds "A1 @2" but would not find "A10 @2".
    // Returns null when no row matches, which callers assert against before clicking.
    QListWidgetItem* Row(const QString& a_code) const {
        for (int i = 0; i < Panel->lvPostiLiberi->count(); ++i)
            if (Panel->lvPostiLiberi->item(i)->text().startsWith(a_code + u" @"_s)) return Panel->lvPostiLiberi->item(i);
        return nullptr;
    }
    void Click(QListWidgetItem* a_item) const {
        Panel->lvPostiLiberi->setCurrentItem(a_item);
        Q_EMIT Panel->lvPostiLiberi->itemClicked(a_item);
    }
    std::unique_ptr<TFrame_Tabeau_CercaPosto> Panel;
};

TEST_F(TableauFindSpotState, ASelectedSpotShowsItsKindAndItsDaySquaresFromTheReading) {
    QListWidgetItem* a1 = Row(u"A1"_s);
    QListWidgetItem* a3 = Row(u"A3"_s);
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a3, nullptr);
    EXPECT_FALSE(a1->icon().isNull());  // the umbrella's free picture
    // isHidden() reads the widget's own hidden flag, so these checks tell which of the two areas
    // the panel has switched off.
    EXPECT_FALSE(Panel->FView_NotSelected->isHidden());
    EXPECT_TRUE(Panel->lyState_Calendar->isHidden());
    EXPECT_TRUE(Panel->grab().save(QDir::temp().filePath(u"tableau_find_spot_none.png"_s)));

    Click(a1);
    EXPECT_EQ(Panel->SelectedCellId(), u"{A1}"_s);
    EXPECT_TRUE(Panel->FView_NotSelected->isHidden());
    EXPECT_FALSE(Panel->lyState_Calendar->isHidden());
    EXPECT_TRUE(Panel->txtStatoDelPosto->text().startsWith(u"Stato del posto \nA1 @2 ("_s));
    EXPECT_FALSE(Panel->imgStateHeader->pixmap().isNull());
    // Rules out an empty drawing, which would make the later comparison of the two spots' pictures
    // meaningless.
    ASSERT_GT(Panel->QuadratiniAltezza(), 0);
    EXPECT_EQ(Panel->imgQuadratini->height(), Panel->QuadratiniAltezza() + 50);
    // Kept as a separate image because clicking A3 replaces the label's pixmap.
    const QImage booked = Panel->imgQuadratini->pixmap().toImage();
    EXPECT_EQ(Stato()->DataFromRep_UseCount(), 0);  // the use of the reading ended
    EXPECT_TRUE(Panel->grab().save(QDir::temp().filePath(u"tableau_find_spot_state.png"_s)));

    Click(a3);
    EXPECT_EQ(Panel->SelectedCellId(), u"{A3}"_s);
    ASSERT_GT(Panel->QuadratiniAltezza(), 0);
    EXPECT_NE(Panel->imgQuadratini->pixmap().toImage(), booked);  // a free spot draws other squares

    // Typing clears the state area and keeps the selection.
    Panel->edtSearch->setText(u"A"_s);
    EXPECT_EQ(Panel->QuadratiniAltezza(), 0);
    EXPECT_TRUE(Panel->txtStatoDelPosto->text().isEmpty());
    EXPECT_EQ(Panel->SelectedCellId(), u"{A3}"_s);
}

TEST_F(TableauFindSpotState, WithoutAReadingTheStateAreaStaysEmpty) {
    // Replaces the fixture's reading with a plain result. The rows listed during SetUp remain, so
    // A1 can still be found and selected, but there is nothing to draw its state from.
    Stato()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false);
    QListWidgetItem* a1 = Row(u"A1"_s);
    ASSERT_NE(a1, nullptr);
    Click(a1);
    EXPECT_EQ(Panel->SelectedCellId(), u"{A1}"_s);
    EXPECT_EQ(Panel->QuadratiniAltezza(), 0);
    EXPECT_TRUE(Panel->imgQuadratini->pixmap().isNull());
    EXPECT_TRUE(Panel->txtStatoDelPosto->text().isEmpty());
}

}  // namespace
}  // namespace Frame_Tableau_CercaPosto_Test_detail
