/*
 * Drives the agreements summary form through its three pages: period, results and the card of one
 * agreement. The fixture hands the form callbacks for the agreements, the booking reader and the
 * phone call, so nothing outside the test is contacted. A test fills the bookings or sets an
 * error, calls Start, and then checks which page is open and what it shows. The reader answers
 * through the event loop, so Start waits for the form to finish before the checks run.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "UI/ClientiElenco/Form_Convenzioni_Riepilogo_Unit.h"
#include "UI/ClientiElenco/Frame_SelezionaPeriodoODate_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_Convenzioni_Riepilogo_Test_detail {

using DateTimeCore::EncodeDate;

class TDialogFake : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Messages.append(a_testo); }
    QStringList Messages;
};

// Builds a booking whose price list id carries the agreement id; an empty id means no agreement.
// Both ends of the stay count, hence the minus one: 3 days from 1 July run from 1 to 3 July.
std::unique_ptr<TPrenotazione> Booking(const QString& a_conv, int a_adults, int a_minors, int a_days) {
    auto po = std::make_unique<TPrenotazione>();
    po->SetListinoId(a_conv);
    po->TotaleAdulti = a_adults;
    po->TotaleMinori = a_minors;
    const TDateTime d = EncodeDate(2025, 7, 1);
    po->ImpostaPermanenza(d, true, d + a_days - 1, true);
    return po;
}

class AgreementsSummaryForm : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A TDateTime counts days, so adding 0.5 fixes the clock at noon on 10 July 2025.
        TClock::SetFixedNow(EncodeDate(2025, 7, 10) + 0.5);
        FDialog = std::make_shared<TDialogFake>();
        TDialogService::Install(FDialog);
        auto a = std::make_unique<TConvenzione>();
        a->SetConvenzioneId(u"{A}"_s);
        a->SetNome(u"Hotel Mare"_s);
        a->SetTelefono(u"0541 123456"_s);
        a->SetEMail(u"info@hotelmare.it"_s);
        (void)FConvenzioni.Add(std::move(a));
        auto b = std::make_unique<TConvenzione>();
        b->SetConvenzioneId(u"{B}"_s);
        b->SetNome(u"camping Sole"_s);
        (void)FConvenzioni.Add(std::move(b));
        FForm = std::make_unique<TForm_Convenzioni_Riepilogo>();
        // The form works on the fixture's own list by pointer, so the list must outlive the form.
        // TearDown destroys the form first.
        FForm->FConvenzioni = [this] { return &FConvenzioni; };
        FForm->FPhoneCall = [this](const QString& a_n, const QString& a_num) { FCalls << a_n + u"|"_s + a_num; };
        FForm->FReader = [this](std::shared_ptr<const IRepository_Prenotazioni_Select_Args>, TForm_Convenzioni_Riepilogo::TOnRead a_done,
                                QString&) {
            ++FReads;
            // The list pointer and the error text are copied for the queued answer, so a later
            // change of FPOs or FError does not alter it. FForm is the context object of the
            // queued call, so Qt drops the answer if the form is destroyed first.
            auto pos = FPOs;
            const QString err = FError;
            // The answer arrives later, as the reader's does.
            QMetaObject::invokeMethod(FForm.get(), [a_done, pos, err] { a_done(err.isEmpty() ? pos : nullptr, err); },
                                      Qt::QueuedConnection);
            // The reader reports success even when FError is set: that error arrives later through
            // a_done, with a null list.
            return true;
        };
        FPOs = std::make_shared<TElencoDi_Prenotazione>();
        FForm->show();
    }
    void TearDown() override {
        FForm.reset();
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    void Start() {
        // Starts the summary and waits, up to a limit, until the form is no longer busy. If the
        // form refuses to start, the wait ends at once. The result of the wait is dropped, so a
        // timeout shows up in the checks that follow.
        FForm->btnAvviaClick();
        (void)QTest::qWaitFor([&] { return !FForm->GeneraRiepilogoInCorso(); }, calvexa_test::kHangMs);
        QTest::qWait(20);
    }
    std::shared_ptr<TDialogFake> FDialog;
    TConvenzioni FConvenzioni;
    std::unique_ptr<TForm_Convenzioni_Riepilogo> FForm;
    std::shared_ptr<TElencoDi_Prenotazione> FPOs;
    // Empty means that the reading succeeds. Any other text makes the reader answer with no list
    // and this message.
    QString FError;
    int FReads = 0;
    QStringList FCalls;
};

TEST_F(AgreementsSummaryForm, OpensOnThePeriodPageWithTheChoicesInOrder) {
    EXPECT_EQ(FForm->TabControl1->currentWidget(), FForm->tiPeriodo);
    QComboBox* cb = FForm->FView_SelezionaPeriodoODate->cbPeriodo;
    QList<int> tags;
    for (int i = 0; i < cb->count(); ++i) tags << cb->itemData(i).toInt();
    // The item data has gaps, so a combo index is not a tag: index 3 holds tag 6.
    EXPECT_EQ(tags, (QList<int>{1, 2, 3, 6, 7, 8, 9, 10}));
    EXPECT_EQ(cb->currentText(), u"Intera stagione"_s);
    EXPECT_FALSE(FForm->FView_SelezionaPeriodoODate->dtDa->isEnabled());
    cb->setCurrentIndex(1);  // "Periodo da a"
    // The date panel needs some time to reach its final height, which is checked below.
    QTest::qWait(260);
    EXPECT_TRUE(FForm->FView_SelezionaPeriodoODate->dtDa->isEnabled());
    EXPECT_EQ(FForm->FView_SelezionaPeriodoODate->RectangleDaA->height(), 70);
}

TEST_F(AgreementsSummaryForm, AnEndBeforeTheStartDoesNothing) {
    QComboBox* cb = FForm->FView_SelezionaPeriodoODate->cbPeriodo;
    cb->setCurrentIndex(1);
    FForm->FView_SelezionaPeriodoODate->dtDa->setDate(QDate(2025, 7, 9));
    FForm->FView_SelezionaPeriodoODate->dtA->setDate(QDate(2025, 7, 2));
    Start();
    // The count of readings shows that the form stops before it asks for any data, and it stays on
    // the period page.
    EXPECT_EQ(FReads, 0);
    EXPECT_EQ(FForm->TabControl1->currentWidget(), FForm->tiPeriodo);
}

TEST_F(AgreementsSummaryForm, ResultsCardAndPhoneRow) {
    FPOs->Add(Booking(u"{A}"_s, 2, 1, 3));
    FPOs->Add(Booking(u"{A}"_s, 1, 0, 2));
    FPOs->Add(Booking(u"{B}"_s, 2, 0, 1));
    Start();
    ASSERT_EQ(FForm->TabControl1->currentWidget(), FForm->tiRisultati);
    ASSERT_EQ(FForm->lvRisultati->count(), 2);
    // Locale order, case aside only where the letters tie.
    EXPECT_TRUE(FForm->lvRisultati->item(0)->text().startsWith(u"camping Sole\n"_s));
    // The two bookings of {A} are added up: adults 2 + 1 = 3, minors 1 + 0 = 1, days 3 + 2 = 5.
    // The leading 2 is the number of bookings. The expected text uses the same Format helper, so
    // it does not fix how %f is written.
    EXPECT_EQ(FForm->lvRisultati->item(1)->text(),
              u"Hotel Mare\n"_s + Format(u"%d) Adulti: %d, Minori: %d, Giorni: %f"_s, {2, 3, 1, 5.0}));
    EXPECT_FALSE(FForm->edtCercaRisultati->isHidden());
    // The search ignores case, so "MARE" finds "Hotel Mare". Rows that do not match are hidden and
    // not removed, so the hotel keeps index 1 for the click below.
    FForm->edtCercaRisultati->setText(u"MARE"_s);
    EXPECT_TRUE(FForm->lvRisultati->item(0)->isHidden());
    EXPECT_FALSE(FForm->lvRisultati->item(1)->isHidden());
    // Pictures for a developer's look, only into a folder the developer names.
    const QString dir = qEnvironmentVariable("CALVEXA_PNG_DIR");
    auto grab = [&](QWidget* a_w, const QString& a_name) {
        if (!dir.isEmpty()) a_w->grab().save(dir + u"/"_s + a_name);
    };
    grab(FForm.get(), u"agreements_results.png"_s);

    FForm->RisultatoClick(1);
    QTest::qWait(80);
    ASSERT_EQ(FForm->TabControl1->currentWidget(), FForm->tiScheda);
    QStringList rows;
    for (int i = 0; i < FForm->lvScheda->count(); ++i) rows << FForm->lvScheda->item(i)->text();
    // Fatal, because the lines below index into rows and would go out of range on a shorter card.
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], u"Convenzione"_s);
    EXPECT_EQ(rows[1], u"Hotel Mare\nNome"_s);
    EXPECT_TRUE(rows[2].startsWith(u"IN CORSO  |  "_s));
    EXPECT_EQ(rows[3], u"0541 123456\nTelefono"_s);
    EXPECT_EQ(rows[5], u"Riepilogo utilizzo"_s);
    EXPECT_EQ(rows[6], u"2\nTotale prenotazioni"_s);
    EXPECT_EQ(rows[9], u"5\nNumero equivalente di giorni"_s);
    grab(FForm.get(), u"agreements_card.png"_s);
    FForm->SchedaClick(1);  // the name row does nothing
    // Row 3 holds the phone number. The single recorded call pairs the agreement's name with its
    // number, and it also proves that the click on row 1 added none.
    FForm->SchedaClick(3);
    QTest::qWait(80);
    EXPECT_EQ(FCalls, QStringList{u"Hotel Mare|0541 123456"_s});
    // The back buttons retrace the path one page at a time, from the card to the results and then
    // to the period.
    FForm->btnScheda_IndietroClick();
    EXPECT_EQ(FForm->TabControl1->currentWidget(), FForm->tiRisultati);
    FForm->btnRisultati_IndietroClick();
    EXPECT_EQ(FForm->TabControl1->currentWidget(), FForm->tiPeriodo);
    grab(FForm.get(), u"agreements_period.png"_s);
}

TEST_F(AgreementsSummaryForm, NoAgreementInTheSpanAndAFailedReading) {
    // A booking without an agreement is read but belongs to no row. The results page still opens,
    // with a message in place of the list.
    FPOs->Add(Booking(QString(), 2, 0, 3));
    Start();
    EXPECT_EQ(FForm->TabControl1->currentWidget(), FForm->tiRisultati);
    EXPECT_FALSE(FForm->lblRisultati_NessunRisultato->isHidden());
    EXPECT_EQ(FForm->lblRisultati_NessunRisultato->text(), u"Non sono presenti risultati nel periodo osservato."_s);
    EXPECT_TRUE(FForm->lvRisultati->isHidden());

    FForm->btnRisultati_IndietroClick();
    // From here on the reader answers with an error. The form must stay on the period page, show
    // the text once and keep no results.
    FError = u"Server non raggiungibile"_s;
    Start();
    EXPECT_EQ(FForm->TabControl1->currentWidget(), FForm->tiPeriodo);
    EXPECT_EQ(FDialog->Messages, QStringList{u"Server non raggiungibile"_s});
    EXPECT_EQ(FForm->lvRisultati->count(), 0);
}

TEST_F(AgreementsSummaryForm, ASingleAgreementHasNoSearchBox) {
    FPOs->Add(Booking(u"{B}"_s, 1, 0, 1));
    Start();
    ASSERT_EQ(FForm->lvRisultati->count(), 1);
    // The search box is shown with two results and hidden with one.
    EXPECT_TRUE(FForm->edtCercaRisultati->isHidden());
}

}  // namespace Form_Convenzioni_Riepilogo_Test_detail
