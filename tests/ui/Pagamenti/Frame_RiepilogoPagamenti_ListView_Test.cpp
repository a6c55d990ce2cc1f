// The payments summary's days as a list: month headers, each day's texts, and taps that choose
// a day once, ignore the headers and the empty area under the list.
#include <gtest/gtest.h>

#include <QList>
#include <QTest>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/KitUiTestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_ListView_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_RiepilogoPagamenti_ListView_Test_detail {

using G = TRiepilogoPagamenti_Gruppo_PerGiorni_Enum;
using kit_test::AttendiFinche;

// Builds one day of 2024 with whole-unit sums, and turns each pair of a_groups into one entry of
// FGruppiPerGGPermanenza. Left empty, the groups give a day whose detail text is expected to be
// empty too.
std::unique_ptr<TRiepilogoPagamenti_Item> Day(int a_month, int a_day, int a_count, int a_pos, int a_neg,
                                              QList<std::pair<G, int>> a_groups = {}) {
    auto item = std::make_unique<TRiepilogoPagamenti_Item>(DateTimeCore::EncodeDate(2024, a_month, a_day));
    item->OperationCount = a_count;
    item->Pos = Currency(a_pos);
    item->Neg = Currency(a_neg);
    for (const auto& g : a_groups) item->FGruppiPerGGPermanenza.Add(g.first, Currency(g.second));
    return item;
}

class PaymentDaysList : public ::testing::Test {
protected:
    void SetUp() override {
        // The groups add up to the day's positive sum (30 + 120 = 150, then 40). Two days fall in
        // July and one in August, so the list must change month once and needs a second header.
        FDays.push_back(Day(7, 30, 3, 150, -20, {{G::rp_gpg_1g, 30}, {G::rp_gpg_14gg_29gg, 120}}));
        FDays.push_back(Day(7, 31, 1, 40, 0, {{G::rp_gpg_2gg_3gg, 40}}));
        FDays.push_back(Day(8, 1, 2, 0, -15));
        QList<TRiepilogoPagamenti_Item*> items;
        // The view is handed raw pointers while FDays keeps the ownership, so the items have to
        // stay alive for as long as the view may use them.
        for (const auto& d : FDays) items << d.get();
        FView = std::make_unique<TFrame_RiepilogoPagamenti_ListView>();
        FView->resize(480, 600);
        FView->SetOnSelect([this](int32_t a_id) { FChosen << a_id; });
        FView->Aggiorna(items);
        FView->show();
        // Row rectangles and mouse clicks need a window that is really on screen and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FView.get()));
    }
    void TearDown() override {
        // One test has already made this call when it gets here, so a second call has to be
        // harmless.
        FView->PrimaDiChiamareFree();
        FView.reset();
    }
    TQBX_ListView* List() const { return FView->ListView(); }
    // a_row counts the headers as well: 0 is July, 1 and 2 its days, 3 is August, 4 its day. The
    // click goes to the viewport because visualRect answers in viewport coordinates.
    void TapRow(int a_row) {
        const QRect r = List()->visualRect(List()->model()->index(a_row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 60, r.center().y()));
    }

    TTempDocumentsFolder FDocs;
    std::vector<std::unique_ptr<TRiepilogoPagamenti_Item>> FDays;
    std::unique_ptr<TFrame_RiepilogoPagamenti_ListView> FView;
    QList<int32_t> FChosen;
};

TEST_F(PaymentDaysList, EachMonthOpensWithAHeaderAndEachDayShowsItsSums) {
    // Two month headers plus three days.
    ASSERT_EQ(List()->Count(), 5);
    kit_test::SalvaPng(FView.get(), u"payment_days_list"_s);
    // A day's Tag is its FViewModelId, the same value that the select callback delivers; headers
    // carry -1.
    const struct {
        bool Header;
        int64_t Tag;
        QString Text;
        QString Detail;
    } rows[] = {
        {true, -1, u"luglio 2024"_s, QString()},
        {false, FDays[0]->FViewModelId, u"30/07/2024 Pagamenti: 3 150,00 € -20,00 € "_s,
         u"1 g: 30,00 €, Da 14 gg a 29 gg: 120,00 €"_s},
        {false, FDays[1]->FViewModelId, u"31/07/2024 Pagamenti: 1 40,00 € 0,00 € "_s, u"Da 2 gg a 3 gg: 40,00 €"_s},
        {true, -1, u"agosto 2024"_s, QString()},
        {false, FDays[2]->FViewModelId, u"01/08/2024 Pagamenti: 2 0,00 € -15,00 € "_s, QString()},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        TQBX_ListViewItem* item = List()->Item(i);
        EXPECT_EQ(item->IsHeaderOrFooter(), rows[i].Header);
        EXPECT_EQ(item->Tag(), rows[i].Tag);
        // No-break spaces become plain ones before the comparison, so the expected texts can be
        // typed normally.
        EXPECT_EQ(item->Text().replace(QChar(0xA0), u' '), rows[i].Text);
        EXPECT_EQ(item->Detail().replace(QChar(0xA0), u' '), rows[i].Detail);
        EXPECT_EQ(item->TextObject().Bold, rows[i].Header);
        EXPECT_EQ(item->FindDrawable(u"lit_prezzo"_s) != nullptr, !rows[i].Header);
        EXPECT_EQ(item->FindDrawable(u"lit_dtl2"_s) != nullptr, !rows[i].Header);
    }
}

TEST_F(PaymentDaysList, ATapChoosesTheDayOnceAndHeadersChooseNothing) {
    TapRow(0);  // the month header
    TapRow(2);
    TapRow(1);  // while the first tap is pending
    ASSERT_TRUE(AttendiFinche([&] { return !FChosen.isEmpty(); }));
    // Waiting for the flag as well matters for the tap on row 4, which would be dropped if the
    // first one were still pending.
    ASSERT_TRUE(AttendiFinche([&] { return !FView->ClickInCorso(); }));
    EXPECT_EQ(FChosen, QList<int32_t>{FDays[1]->FViewModelId});

    // Once the pending tap has run, the next one is taken.
    TapRow(4);
    ASSERT_TRUE(AttendiFinche([&] { return FChosen.size() == 2; }));
    EXPECT_EQ(FChosen.last(), FDays[2]->FViewModelId);
}

TEST_F(PaymentDaysList, ATapUnderTheLastRowOnlyClearsTheSelection) {
    // A row is selected first, so that the -1 below can only come from the click.
    List()->SetItemIndex(4);
    const QRect last = List()->visualRect(List()->model()->index(4, 0));
    // The click lands 30 pixels under the last row, so the viewport must reach further down than
    // that.
    ASSERT_LT(last.bottom() + 40, List()->viewport()->height());
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, QPoint(last.left() + 60, last.bottom() + 30));
    EXPECT_EQ(List()->ItemIndex(), -1);
    EXPECT_FALSE(FView->ClickInCorso());
    // A later tap on a day is the only choice that arrives.
    TapRow(2);
    ASSERT_TRUE(AttendiFinche([&] { return !FChosen.isEmpty() && !FView->ClickInCorso(); }));
    EXPECT_EQ(FChosen, QList<int32_t>{FDays[1]->FViewModelId});
}

TEST_F(PaymentDaysList, ClearEmptiesTheListAndAFreedOwnerIsNotCalled) {
    TapRow(1);
    // The tap is still pending here, so the owner withdraws between the click and its delivery.
    // The flag must still fall, but without the callback.
    ASSERT_TRUE(FView->ClickInCorso());
    FView->PrimaDiChiamareFree();
    ASSERT_TRUE(AttendiFinche([&] { return !FView->ClickInCorso(); }));
    EXPECT_TRUE(FChosen.isEmpty());
    FView->Clear();
    EXPECT_EQ(List()->Count(), 0);
    // Without days there are no month headers either.
    FView->Aggiorna({});
    EXPECT_EQ(List()->Count(), 0);
}

}  // namespace Frame_RiepilogoPagamenti_ListView_Test_detail
