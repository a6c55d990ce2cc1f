/*
 * Exercises the customer grid with four bookings, one for each state used here: sorting,
 * filtering, totals and printing. Aggiorna loads FList into the frame; clicks and boxes then start
 * work that finishes later, so tests call Settle before reading the rows back through Column.
 * Messages are collected by FDialog, and printing goes through a test printer whose PDF is turned
 * back into text.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLocale>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QThreadPool>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Printing/PdfTestSupport.h"
#include "../../support/DialogoScriptato.h"
#include "UI/Kit/Frame_ClientiElenco_Filtro_Trackbar_Unit.h"
#include "UI/ClientiElenco/Frame_ClientiElenco_Grid_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElenco_Grid_Test_detail {
using namespace prenotazione_test;
using P = TPOTipo_Enum;
using Col = TClientiElenco_Grid_Colonna;

class CustomerGridFrame : public PrenotazioneTest {
protected:
    // The figures are chosen to tell the filters apart. Residuals are 60 for Alfa, 300 for Beta,
    // 50 for the cancelled Cesare and 0 for Dora, the one closed booking.
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialog);
        Add(u"{A}", P::POTipo_Occupazione, D(7, 8), D(7, 14), u"Alfa", "100", "40", false, u"333 1");
        Add(u"{B}", P::POTipo_Prenotazione, D(7, 20), D(7, 25), u"Beta", "300", "0", false);
        Add(u"{C}", P::POTipo_Prenotazione_Annullata, D(7, 9), D(7, 12), u"Cesare", "50", "0", false);
        Add(u"{D}", P::POTipo_Occupazione_Terminata, D(7, 1), D(7, 5), u"Dora", "90", "90", true);
        FFrame = std::make_unique<TFrame_ClientiElenco_Grid>();
        FFrame->resize(1200, 564);
    }
    // The frame goes first, then the pool is drained, and the dialog is removed last so that work
    // still running does not lose it.
    void TearDown() override {
        FFrame.reset();
        QThreadPool::globalInstance()->waitForDone();
        TDialogService::Install(nullptr);
        PrenotazioneTest::TearDown();
    }
    // The residual is derived from the two amounts, so 100 and 40 give 60. State and closed flag
    // are passed separately, and neither is worked out from the amounts.
    void Add(const char16_t* a_id, P a_stato, TDateTime a_da, TDateTime a_a, const char16_t* a_nome, const char* a_acq,
             const char* a_pag, bool a_chiuso, const char16_t* a_tel = u"") {
        auto b = Prenotazione(a_da, a_a);
        b->Id = S(a_id);
        b->Codice = S(a_id);
        b->OspiteNome = S(a_nome);
        b->SetOspiteTelefono(S(a_tel));
        b->ImpostaStato_Force(a_stato);
        b->TotaleDaPagare = C(a_acq);
        b->TotalePagato = C(a_pag);
        b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
        b->Pagato = a_chiuso;
        FList.Add(std::move(b));
    }
    // Reads the displayed text through the model, so the result has the current order and leaves
    // out filtered rows. The enum value serves directly as the column index.
    QStringList Column(Col a_c) const {
        QStringList out;
        const QAbstractItemModel* m = FFrame->sgrid->model();
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, int(a_c)).data().toString();
        return out;
    }
    // The fixed wait comes first because work may not have started yet, and Occupato could still
    // be false just after a click. It returns void because ASSERT_TRUE requires that.
    void Settle() {
        QTest::qWait(60);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FFrame->Occupato(); }, calvexa_test::kHangMs));
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialog = std::make_shared<kit_test::TDialogoScriptato>();
    // The frame receives the address of this list, so it is declared before FFrame and outlives
    // it.
    TElencoDi_Prenotazione FList;
    std::unique_ptr<TFrame_ClientiElenco_Grid> FFrame;
};

TEST_F(CustomerGridFrame, AfterAggiornaEveryStateIsShownSortedByGuestName) {
    FFrame->Aggiorna(&FList);
    for (QCheckBox* cb : {FFrame->cbFilter_State_InProgress, FFrame->cbFilter_State_Future, FFrame->cbFilter_State_Over,
                          FFrame->cbFilter_State_Canceled})
        EXPECT_TRUE(cb->isChecked()) << cb->objectName();
    // Unchecked means no restriction, not that closed bookings are hidden: the closed Dora is
    // still among the four rows.
    EXPECT_FALSE(FFrame->chkFilter_Close->isChecked());
    EXPECT_TRUE(FFrame->ViewFiltroAncoraDaPagare()->Value().IsZero());
    EXPECT_TRUE(FFrame->ViewGGResidui()->Value().IsZero());
    EXPECT_EQ(Column(Col::scGuestName), (QStringList{u"Alfa"_s, u"Beta"_s, u"Cesare"_s, u"Dora"_s}));
    EXPECT_EQ(Column(Col::scGuestTel)[0], u"333 1"_s);
    // Dora's stay is over, so a dash takes the place of a number of days.
    EXPECT_EQ(Column(Col::scRemainingdays)[3], u"-"_s);
    // The residual bar tops at the highest residual of an open booking.
    EXPECT_EQ(FFrame->ViewFiltroAncoraDaPagare()->TrackBar_ValoreAcquisti->maximum(), 300);
    EXPECT_EQ(FFrame->sgrid->model()->headerData(0, Qt::Horizontal).toString(), u"Stato"_s);
}

// The list starts in ascending name order, so the first click on that column reverses it. Clicking
// the phone column leaves this order as it is. A newly chosen column begins ascending, and
// purchases sort as numbers: 50, 90, 100, 300. Sorted as text, 100 would come first.
TEST_F(CustomerGridFrame, HeaderClicksSortAndThePhoneColumnDoesNot) {
    FFrame->Aggiorna(&FList);
    FFrame->sgridHeaderClick(int(Col::scGuestName));
    Settle();
    EXPECT_EQ(Column(Col::scGuestName), (QStringList{u"Dora"_s, u"Cesare"_s, u"Beta"_s, u"Alfa"_s}));
    FFrame->sgridHeaderClick(int(Col::scGuestTel));
    Settle();
    EXPECT_EQ(Column(Col::scGuestName).first(), u"Dora"_s);
    FFrame->sgridHeaderClick(int(Col::scTotPurchases));
    Settle();
    EXPECT_EQ(Column(Col::scGuestName), (QStringList{u"Cesare"_s, u"Dora"_s, u"Alfa"_s, u"Beta"_s}));
}

TEST_F(CustomerGridFrame, FilterIsAppliedOnlyWithTheButtonOrABox) {
    FFrame->Aggiorna(&FList);
    // Moving the residual bar alone changes nothing.
    FFrame->ViewFiltroAncoraDaPagare()->SetValue(C("100"));
    // Gives an unwanted automatic refresh time to appear before the rows are counted.
    QTest::qWait(80);
    EXPECT_EQ(Column(Col::scGuestName).size(), 4);
    // Applies the threshold of 100, which Beta's residual of 300 alone reaches.
    FFrame->SpeedButton1Click();
    Settle();
    EXPECT_EQ(Column(Col::scGuestName), QStringList{u"Beta"_s});
    // Resets the bars to zero and applies that too, so all four rows return without a further
    // press.
    FFrame->SpeedButton2Click();
    Settle();
    EXPECT_EQ(Column(Col::scGuestName).size(), 4);
    EXPECT_TRUE(FFrame->ViewFiltroAncoraDaPagare()->Value().IsZero());
    // State boxes act by themselves, with no press of the apply button.
    FFrame->cbFilter_State_Canceled->setChecked(false);
    Settle();
    EXPECT_EQ(Column(Col::scGuestName), (QStringList{u"Alfa"_s, u"Beta"_s, u"Dora"_s}));
    // When checked, this keeps closed bookings alone. The cancelled box is still off from the step
    // above.
    FFrame->chkFilter_Close->setChecked(true);
    Settle();
    EXPECT_EQ(Column(Col::scGuestName), QStringList{u"Dora"_s});
}

// Cancelled bookings are reported apart from the sums. Dora is the closed one, Alfa and Beta the
// two open ones, and 100 + 300 + 90 gives 490; Cesare's 50 would have made it 540.
TEST_F(CustomerGridFrame, TotalsMessageSaysWhatTheRowsHold) {
    FFrame->Aggiorna(&FList);
    FFrame->sbtnMostraTotaliClick();
    ASSERT_EQ(FDialog->Messaggi.size(), 1);
    const QString t = FDialog->Messaggi[0];
    EXPECT_TRUE(t.contains(u"OPERAZIONI CHIUSE (N. complessivo 1)"_s)) << t;
    EXPECT_TRUE(t.contains(u"SOMMANO (N. 1 chiuse + N. 2 aperte, pari a N. 3 operazioni)"_s)) << t;
    EXPECT_TRUE(t.contains(u"  NOMINALE ACQUISTI: "_s + Format(u"%m"_s, {C("490")}))) << t;
    EXPECT_TRUE(t.contains(u"OPERAZIONI ANNULLATE (N. complessivo: 1)"_s)) << t;
}

TEST_F(CustomerGridFrame, PrintsTheRowsOnShowToPdf) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    pdf_test::TPdfPrinter printer;
    FFrame->Aggiorna(&FList);
    // Hides Cesare before printing, so his absence from the text proves that the print follows the
    // filtered rows and not the whole list.
    FFrame->cbFilter_State_Canceled->setChecked(false);
    Settle();
    FFrame->sbtnPrintClick();
    QTest::qWait(120);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !FFrame->Occupato() && printer.Files().size() == 1; }, calvexa_test::kHangMs));
    // Drains the pool before the file is opened, so no background job is still at work on it.
    QThreadPool::globalInstance()->waitForDone();
    const QString text = pdf_test::TPdfPrinter::Text(printer.Files()[0]);
    EXPECT_TRUE(text.contains(u"Alfa"_s)) << text;
    EXPECT_TRUE(text.contains(u"Dora"_s)) << text;
    EXPECT_FALSE(text.contains(u"Cesare"_s)) << text;
    EXPECT_TRUE(FDialog->Messaggi.isEmpty()) << FDialog->Messaggi.join(u'|');

    const QString dir = qEnvironmentVariable("CALVEXA_PNG_DIR");
    if (!dir.isEmpty()) FFrame->grab().save(dir + u"/customer_grid.png"_s);
}

// The printer is built with a reason for being unavailable. That text must reach the operator
// unchanged and as the sole message.
TEST_F(CustomerGridFrame, APrintWithNoPrinterSaysWhy) {
    pdf_test::TPdfPrinter printer(u"Nessuna stampante disponibile."_s);
    FFrame->Aggiorna(&FList);
    FFrame->sbtnPrintClick();
    QTest::qWait(120);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !FFrame->Occupato() && !FDialog->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialog->Messaggi, QStringList{u"Nessuna stampante disponibile."_s});
}

}  // namespace Frame_ClientiElenco_Grid_Test_detail
