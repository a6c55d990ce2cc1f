/*
 * Exercises the payment frames on booking models: adding a payment, printing its receipt, listing
 * payments and purchases, and the period summary, agreements box and HTML print. The fixture fixes
 * the clock and the locale, replaces the dialogs with a scripted one and starts receipt numbering
 * afresh, so texts and numbers can be compared exactly. In the full path the add panel closes with
 * a payment, the customer frame reports the change, the host stores the booking and returns the
 * outcome, and the receipt is printed only after a good outcome. Other tests show a single panel
 * and read its callback or the booking directly. Much of the work ends on a later turn of the
 * event loop, so steps are joined by waits on a condition.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QChart>
#include <QAbstractSeries>

#include "../../core/Data/BookingDbTestSupport.h"
#include "UI/Pagamenti/PagamentoStampa_Pulsanti_Unit.h"
#include "../../core/Printing/PdfTestSupport.h"
#include "../../support/StradaBanco_TestSupport.h"
#include "../Stampa_Cfg/PrintDialogs_TestSupport.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "UI/Stampa_Ricevuta/TPrinterLayer_Qt_Unit.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "AcquistiTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Data/ClientSideRepositoryFactory_Unit.h"
#include "Data/IBookingRepository_Unit.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Pagamenti/ElencoPagamenti_Unit.h"
#include "Modelli/Pagamenti/RiepilogoPagamenti_Grid_ViewModel_Unit.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Pagamenti/TRiepilogoPagamenti_Unit.h"
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoAcquisti_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoPagamenti_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_Aggiungi_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Chart_GroupByGG_Unit.h"
#include "UI/Pagamenti/Frame_RiepilogoPagamenti_Grid_SommePerGruppiGG_Unit.h"
#include "UI/Pagamenti/TConvenzioni_ComboBoxController_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"

using namespace Qt::StringLiterals;

namespace Pagamenti_Frames_Test_detail {

using DateTimeCore::EncodeDate;
using DateTimeCore::EncodeDateTime;

namespace {

// The day all the tests take as today. Times are day fractions added to it, so + 9.0 / 24 means
// nine in the morning.
const TDateTime kOggi = EncodeDate(2024, 7, 10);

// Does nothing unless CALVEXA_SCREENSHOT_DIR names a folder, which is created when missing; the
// tests do not check the pictures.
void Grab(QWidget* a_w, const QString& a_name) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromUtf8(dir));
    a_w->grab().save(QString::fromUtf8(dir) + u"/"_s + a_name + u".png"_s);
}

using acquisti_test::AcquistoOmbrellone;

// A host that stores the booking as the card does right after a change: through the booking
// repository controller, then tells the frame the outcome.
class TTestHost : public QWidget {
public:
    // The booking is borrowed and must outlive the host, which the tests ensure by declaring it
    // first. With a_storeFails each change is answered with a fixed error and the repository is
    // not touched.
    explicit TTestHost(TPrenotazione* a_booking, bool a_storeFails = false) : FBooking(a_booking), FFails(a_storeFails) {
        resize(900, 760);
        // The host is the Qt parent, so the frame is deleted together with it.
        Frame = new TFrame_POS_Pagamenti_StatoCliente_Phone(this);
        Frame->setGeometry(rect());
        Frame->ImpostaModello(a_booking);
        // Runs at each change the frame reports. The frame must get an outcome on both paths,
        // because it decides from it whether the receipt is printed.
        Frame->FOnModificato = [this] {
            ++Modifiche;
            if (FFails) {
                Frame->EsitoRegistrazione(false, u"Errore di prova: database non raggiungibile."_s);
                return;
            }
            auto ctrl = AppServices().CreateBookingRepositoryController();
            auto builder = ctrl->CreateUpdateBookingParamsBuilder();
            // The update works on the test's own booking by reference and leaves the ownership
            // where it is, unlike the save in Stored, which takes the booking over.
            builder->SetBookingRef(FBooking);
            auto res = ctrl->UpdateBooking(builder->Build());
            // Counts finished store attempts, whatever their result, and goes up before the frame
            // hears the outcome. A simulated failure raises Modifiche only.
            ++Registrazioni;
            Frame->EsitoRegistrazione(res->GetSuccess(), res->GetErrorMessage());
        };
    }
    TFrame_POS_Pagamenti_StatoCliente_Phone* Frame = nullptr;
    int Modifiche = 0;
    int Registrazioni = 0;

private:
    TPrenotazione* FBooking;
    bool FFails;
};

// The add-payment panel alone for a booking, on show with its opening animation over.
struct TPannelloAggiungi {
    explicit TPannelloAggiungi(TPrenotazione* a_booking) : Panel(nullptr), Params{a_booking} {
        Panel.resize(800, 640);
        // The panel receives the address of Params, a member of this same struct, so the struct
        // has to stay where it was built while the panel is in use.
        Panel.ImpostaModello(&Params);
        Panel.show();
        // Marks the opening as over, after which the panel brings up its keypad by itself. Tests
        // that type into the edit have to close the keypad first.
        Panel.AnimazioneDiAperturaTerminata();
    }
    TFrame_POS_Pagamenti_Aggiungi_Phone Panel;
    TFrame_POS_Pagamenti_Aggiungi_Parameters Params;
};

class PagamentiFrames : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // The expected amounts and month names are Italian, such as 50,00 with a decimal comma, so
        // they must not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // 10.5 / 24 of a day is half past ten in the morning.
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        // Collects messages and questions and gives the scripted answer, so no modal box stops a
        // test. The fixture keeps a pointer to it in order to read them back.
        FDialog = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialog);
        // Without a numbering file the first numbered receipt is number 1, which the receipt test
        // relies on.
        TStampaRicevuta_Numerazione_LocalFileHelper::DeleteFile();
    }
    void TearDown() override {
        // The dialog service, the clock and the numbering file are reached through static calls
        // and not owned by the fixture, so they are reset here lest the next test inherit them.
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
        TStampaRicevuta_Numerazione_LocalFileHelper::DeleteFile();
    }
    // A booking of 120 stored through the repository controller, as the wizard's save stores it.
    std::unique_ptr<TPrenotazione> Stored() {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        // Gives each booking of a test its own code and id: the first is 24.1.T with {P1}, the
        // second 24.2.T with {P2}.
        ++FCodes;
        auto b = booking_db_test::Booking(u"24.%1.T"_s.arg(FCodes), kOggi, kOggi + 3, u"{P%1}"_s.arg(FCodes));
        // The last two arguments are the purchase's total and the part already paid, so the
        // booking starts with 120 due and nothing paid.
        b->POS_Acquisti()->Add(AcquistoOmbrellone(1, kOggi + 9.0 / 24, 120, 0));
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        // A fatal assertion is not possible in a function that returns a value, so a failed save
        // is reported with its reason and the test goes on.
        EXPECT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        // The clone does not depend on res, which ends with this function.
        return res->GetSavedBookingRef()->DeepClone();
    }
    // Reads through a newly created repository, so a test sees what was stored and not the booking
    // it holds in memory.
    std::unique_ptr<TPrenotazione> ReadBack(const QString& a_id) {
        QString err;
        return AppServices().CreateClientSideRepository()->GetBookingRepository()->Select(a_id, err);
    }
    // Keeps the event loop running while it polls the condition and gives false when the time
    // limit passes, so callers wrap it in an assertion.
    static bool WaitFor(const std::function<bool()>& a_fn) { return QTest::qWaitFor(a_fn, calvexa_test::kHangMs); }

    booking_db_test::TBookingDbFixture FDb;  // the embedded database the stores go to
    std::shared_ptr<kit_test::TDialogoScriptato> FDialog;
    int FCodes = 0;
};

TEST_F(PagamentiFrames, APaymentOf50IsStoredAndItsNumberedReceiptPrintedAfterTheStore) {
    // Takes the place of a real printer and keeps each print as a PDF file, which the test can
    // count and read.
    pdf_test::TPdfPrinter printer;
    auto booking = Stored();
    TTestHost host(booking.get());
    host.show();
    host.Frame->AnimazioneDiAperturaTerminata();
    EXPECT_EQ(host.Frame->lblTotaleAcquisti_Valore->text(), u"120,00 \u20AC"_s);
    EXPECT_EQ(host.Frame->lblUltimoPagamento->text(), u"(nessun pagamento)"_s);
    EXPECT_EQ(host.Frame->lblNumeroDiPagamenti->text(), u"0"_s);
    Grab(&host, u"stato_cliente_prima"_s);

    QTest::mouseClick(host.Frame->sbtnPagamenti_Aggiungi, Qt::LeftButton);
    QTest::mouseClick(host.Frame->sbtnPagamenti_Aggiungi, Qt::LeftButton);  // a second quick tap opens nothing more
    // The controller can exist before its view does, so both are tested, in this order, to avoid
    // calling View() on null.
    ASSERT_TRUE(WaitFor([&] { return host.Frame->AggiungiPagamentoController() && host.Frame->AggiungiPagamentoController()->View(); }));
    auto* panel = host.Frame->AggiungiPagamentoController()->View();
    EXPECT_TRUE(panel->txtInfo->text().contains(u"Acquisti: 120,00 \u20AC,Versato: 0,00 \u20AC,APERTO"_s)) << panel->txtInfo->text();
    // The keypad opens by itself; 5, 0 and OK type the amount.
    ASSERT_TRUE(WaitFor([&] { return panel->KeypadVisible() && panel->KeypadView() && panel->KeypadView()->isVisible(); }));
    TFrame_Restaurant_PriceToOrder* keypad = panel->KeypadView();
    EXPECT_TRUE(keypad->rNegate->isVisible());  // refunds are typed as negative amounts
    EXPECT_TRUE(panel->rOpaqueScreen->isVisible());
    for (TPulsanteEnum k : {TPulsanteEnum::pos_key_Num5, TPulsanteEnum::pos_key_Num0}) {
        // The keys are found by their enum value and clicked at their centre, as a finger would,
        // and not called directly.
        QWidget* w = keypad->Tasto(k);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    Grab(panel, u"aggiungi_pagamento_tastierino"_s);
    // True confirms the typed amount, like the OK key; another test passes false to close without
    // taking one.
    keypad->Chiudi(true);
    ASSERT_TRUE(WaitFor([&] { return !panel->KeypadVisible(); }));
    EXPECT_EQ(panel->edtTotalePagato->text(), u"50,00 €"_s);
    EXPECT_FALSE(panel->rOpaqueScreen->isVisible());
    // The predefined description ends up in the memo, the same text that the stored payment and
    // the receipt carry later.
    panel->ImpostaDescrizionePredefinita(u"Acconto"_s);
    EXPECT_EQ(panel->memoDescrizione->toPlainText(), u"Acconto"_s);
    Grab(panel, u"aggiungi_pagamento"_s);
    QTest::mouseClick(panel->sbtn_Save_PrintNum_Close, Qt::LeftButton);
    QTest::mouseClick(panel->sbtn_Save_PrintNum_Close, Qt::LeftButton);  // a double tap saves once

    // The print follows the store, so the wait asks for one file and one finished store together.
    ASSERT_TRUE(WaitFor([&] { return printer.Files().size() == 1 && host.Registrazioni == 1; }));
    // A second save caused by the double tap would need a moment to appear, and the payment count
    // on the next line would then be 2.
    QTest::qWait(100);
    EXPECT_EQ(booking->PagamentiList_Count(), 1);
    EXPECT_EQ(host.Frame->lblTotalePagato_Valore->text(), u"50,00 \u20AC"_s);
    // 120 purchased less 50 paid leaves 70.
    EXPECT_EQ(host.Frame->lblTotaleResiduo_Valore->text(), u"70,00 \u20AC"_s);
    EXPECT_EQ(host.Frame->lblNumeroDiPagamenti->text(), u"1"_s);
    EXPECT_EQ(host.Frame->lblUltimoPagamento_Importo->text(), u"50,00 \u20AC"_s);
    // The frame's labels only show the booking in memory; this checks that the payment and the new
    // total reached the database as well.
    const auto stored = ReadBack(booking->Id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->PagamentiList_Count(), 1);
    EXPECT_EQ(stored->TotalePagato, Currency(50));
    // Reading the text needs an external tool. Without it the test still covers the store, the
    // labels and the number of files.
    if (pdf_test::TPdfPrinter::HaveTool()) {
        // The file appears when the print starts; its text once the printer has ended the page.
        QString text;
        // The result of the wait is not tested here, because the checks that follow fail with the
        // extracted text in their message, which says more.
        WaitFor([&] {
            text = pdf_test::TPdfPrinter::Text(printer.Files()[0]);
            return text.contains(u"Acconto"_s);
        });
        EXPECT_TRUE(text.contains(u"Ricevuta n. 1 del "_s)) << text;
        EXPECT_TRUE(text.contains(u"Ricevuto pagamento num. 1"_s)) << text;
        EXPECT_TRUE(text.contains(u"50,00"_s)) << text;
        EXPECT_TRUE(text.contains(u"Acconto"_s)) << text;
    }
    EXPECT_TRUE(FDialog->Messaggi.isEmpty()) << FDialog->Messaggi.join(u"|"_s).toStdString();
    Grab(&host, u"stato_cliente_dopo"_s);

    // The payments list shows the row.
    host.Frame->ElencoPagamenti();
    ASSERT_TRUE(WaitFor([&] { return host.Frame->ElencoPagamentiController()->View() != nullptr; }));
    auto* list = host.Frame->ElencoPagamentiController()->View();
    // Only the payment is listed; the purchase of 120 appears when the list is switched to all
    // kinds, as another test does.
    ASSERT_TRUE(WaitFor([&] { return list->lvElenco->count() == 1; }));
    EXPECT_EQ(list->lvElenco->item(0)->text(), u"Acconto"_s);
    Grab(list, u"elenco_pagamenti"_s);
}

// The payment panel's keypad takes the physical keyboard, and its print buttons say which
// receipt they print and on which printer, on the button, in full.
TEST_F(PagamentiFrames, ThePaymentPanelTypesFromTheKeyboardAndItsPrintButtonsSayWhatTheyPrint) {
    auto booking = Stored();
    TTestHost host(booking.get());
    host.show();
    host.Frame->AnimazioneDiAperturaTerminata();
    // Key presses go to the active window's focus widget, so the host has to be active before
    // anything is typed.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    QTest::mouseClick(host.Frame->sbtnPagamenti_Aggiungi, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return host.Frame->AggiungiPagamentoController() && host.Frame->AggiungiPagamentoController()->View(); }));
    auto* panel = host.Frame->AggiungiPagamentoController()->View();
    ASSERT_TRUE(WaitFor([&] { return panel->KeypadVisible() && panel->KeypadView() && panel->KeypadView()->isVisible(); }));
    // The keypad must have taken the focus by itself. The keys are then sent to whatever has the
    // focus, so a keypad without it would fail the test.
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == panel->KeypadView(); }));
    QTest::keyClicks(QApplication::focusWidget(), u"35"_s);
    // Return confirms the amount like the OK key, and 35 comes out formatted as 35,00 €.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !panel->KeypadVisible(); }));
    EXPECT_EQ(panel->edtTotalePagato->text(), u"35,00 €"_s);

    struct TCaso {
        QPushButton* Pulsante;
        QString Documento;
    };
    // Pairs each print button with the first line of its text: with or without a number, with or
    // without totals.
    const TCaso casi[] = {{panel->sbtn_Save_PrintNum_Close, u"Ricevuta n."_s},
                          {panel->sbtn_Save_PrintNoNum_Close, u"Ricevuta"_s},
                          {panel->sbtn_Save_PrintNumTotal_Close, u"Ricevuta n. + totali"_s},
                          {panel->sbtn_Save_PrintNoNumTotals_Close, u"Ricevuta + totali"_s}};
    const QWidget* barra = panel->sbtn_Save_PrintNum_Close->parentWidget();
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Documento.toStdString());
        // The text has exactly two lines, the document and then the printer.
        const QStringList righe = c.Pulsante->text().split(u'\n');
        ASSERT_EQ(righe.size(), 2);
        EXPECT_EQ(righe[0], c.Documento);
        EXPECT_EQ(righe[1], TPagamentoStampa_Pulsanti::Stampante());
        EXPECT_FALSE(righe[1].isEmpty());
        // Every line fits its button, and the button its bar.
        QFont f = c.Pulsante->font();
        // Measured in bold whatever the button's own font is, so a line that passes also fits when
        // it is drawn bold.
        f.setBold(true);
        for (const QString& r : righe) EXPECT_LE(QFontMetrics(f).horizontalAdvance(r), c.Pulsante->contentsRect().width());
        // The geometry is relative to the parent, so it can be compared with the bar's own
        // rectangle. A button pushed past the right edge would fail here.
        EXPECT_TRUE(barra->rect().contains(c.Pulsante->geometry())) << c.Pulsante->geometry().right() << " > " << barra->width();
    }
    Grab(panel, u"aggiungi_pagamento_pulsanti_stampa"_s);
}

// On a machine without printers the receipt buttons name the PDF file that the printer list
// offers (not "nessuna stampante"), and the receipt goes to the file typed in the print dialog.
TEST_F(PagamentiFrames, WithoutPrintersThePaymentReceiptGoesToThePdfFileChosen) {
    // With a printer installed the buttons would name that printer, and the path tested here would
    // not be taken.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    TPrinterLayer_Qt::Installa();
    // The destructor removes the printer layer even when an assertion leaves the test early. It is
    // declared before the folder, the booking and the host, so it runs after they are gone.
    struct TDisinstalla {
        ~TDisinstalla() { TPrinterLayer_Qt::Disinstalla(); }
    } disinstalla;
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    auto booking = Stored();
    TTestHost host(booking.get());
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    host.Frame->AnimazioneDiAperturaTerminata();
    ASSERT_TRUE(strada_banco_test::Premi(host.Frame->sbtnPagamenti_Aggiungi));
    TFrame_POS_Pagamenti_Aggiungi_Phone* panel = nullptr;
    // The lambda also assigns panel on the way, as soon as the controller has a view, so the
    // pointer is set when the wait succeeds.
    ASSERT_TRUE(WaitFor([&] {
        return host.Frame->AggiungiPagamentoController() && (panel = host.Frame->AggiungiPagamentoController()->View()) &&
               panel->KeypadVisible() && strada_banco_test::Fermo();
    }));
    // The keys 4 and 0, then OK, give the 40,00 looked for in the file at the end.
    for (TPulsanteEnum k : {TPulsanteEnum::pos_key_Num4, TPulsanteEnum::pos_key_Num0})
        ASSERT_TRUE(strada_banco_test::Premi(panel->KeypadView()->Tasto(k)));
    ASSERT_TRUE(strada_banco_test::Premi(panel->KeypadView()->rOK));
    ASSERT_TRUE(WaitFor([&] { return !panel->KeypadVisible() && strada_banco_test::Fermo(); }));
    // The second line is the device name that the printer layer gives to its PDF file entry, taken
    // from the layer and not typed again here.
    EXPECT_EQ(panel->sbtn_Save_PrintNum_Close->text(), u"Ricevuta n.\n"_s + TPrinterLayer::PdfFileDeviceName());

    const QString path = cartella.filePath(u"ricevuta.pdf"_s);
    // The answer to the print dialog must be ready before the press that opens the dialog. Its
    // Seen flag proves afterwards that the dialog did come up.
    const auto risposta = print_dialogs_test::StampaSuFileIn(path);
    ASSERT_TRUE(strada_banco_test::Premi(panel->sbtn_Save_PrintNum_Close));
    // Stops on the file or on an error message, whichever comes first, so a failed print ends the
    // wait early and shows its reason.
    ASSERT_TRUE(WaitFor([&] { return host.Registrazioni == 1 && (QFile::exists(path) || !FDialog->Messaggi.isEmpty()); }))
        << FDialog->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(risposta->Seen);
    const QString text = pdf_test::TPdfPrinter::Text(path);
    EXPECT_TRUE(text.contains(u"Ricevuto pagamento num. 1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"40,00"_s)) << text.toStdString();
    EXPECT_TRUE(FDialog->Messaggi.isEmpty()) << FDialog->Messaggi.join(u'|').toStdString();
}

TEST_F(PagamentiFrames, TheKeypadRefusesAnAmountBeyondAMillionAndKeepsThePreviousOne) {
    auto booking = Stored();
    // Set directly on the booking, with no payment row behind it, since the keypad's limit on
    // refunds looks at this total: 20 can be given back, 40 cannot.
    booking->TotalePagato = Currency(30);  // what a refund can give back at most
    TTestHost host(booking.get());
    host.show();
    host.Frame->AnimazioneDiAperturaTerminata();
    QTest::mouseClick(host.Frame->sbtnPagamenti_Aggiungi, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return host.Frame->AggiungiPagamentoController() && host.Frame->AggiungiPagamentoController()->View(); }));
    auto* panel = host.Frame->AggiungiPagamentoController()->View();
    ASSERT_TRUE(WaitFor([&] { return panel->KeypadVisible(); }));
    TFrame_Restaurant_PriceToOrder* keypad = panel->KeypadView();
    struct Case {
        const char* Name;
        QList<TPulsanteEnum> Keys;
        const char* Message;  // "" when accepted
        QString Amount;       // the edit text afterwards
    };
    using K = TPulsanteEnum;
    // The sign key is pressed after the digits, so 2, 0 and sign make -20,00 €. The order of the
    // cases matters, because a refused entry must leave the amount that the case before it left.
    const QList<Case> cases = {
        {"a million and one", {K::pos_key_Num1, K::pos_key_Num0, K::pos_key_Num0, K::pos_key_Num0, K::pos_key_Num0, K::pos_key_Num0,
                               K::pos_key_Num0, K::pos_key_Num1},
         "Il valore digitato è troppo grande.", QString()},
        {"minus a million and one", {K::pos_key_Num1, K::pos_key_Num0, K::pos_key_Num0, K::pos_key_Num0, K::pos_key_Num0,
                                     K::pos_key_Num0, K::pos_key_Num0, K::pos_key_Num1, K::pos_key_Sign},
         "Il valore digitato è troppo piccolo.", QString()},
        {"a refund of 20", {K::pos_key_Num2, K::pos_key_Num0, K::pos_key_Sign}, "", u"-20,00 €"_s},
        {"a refund of more than was paid", {K::pos_key_Num4, K::pos_key_Num0, K::pos_key_Sign},
         "Si può restituire al massimo 30,00 €.", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The first case finds the keypad already open; each case closes it, so the later ones
        // open it again through the price button.
        if (!panel->KeypadVisible()) {
            panel->sbtnPriceClick();
            ASSERT_TRUE(WaitFor([&] { return panel->KeypadVisible(); }));
        }
        // Emptied for each case, so a size of 1 below means one message for this entry alone.
        FDialog->Messaggi.clear();
        const QString before = panel->edtTotalePagato->text();
        for (K k : c.Keys) keypad->TastoPremuto(k);
        // Confirming closes the keypad even when the amount is refused; the refusal shows only as
        // a message and an unchanged edit.
        keypad->Chiudi(true);
        ASSERT_TRUE(WaitFor([&] { return !panel->KeypadVisible(); }));
        if (QString::fromUtf8(c.Message).isEmpty()) {
            EXPECT_EQ(panel->edtTotalePagato->text(), c.Amount);
            EXPECT_TRUE(FDialog->Messaggi.isEmpty());
        } else {
            ASSERT_EQ(FDialog->Messaggi.size(), 1);
            EXPECT_EQ(FDialog->Messaggi.last(), QString::fromUtf8(c.Message));
            // The refused refund of 40, for instance, must leave the -20,00 € accepted just before
            // it.
            EXPECT_EQ(panel->edtTotalePagato->text(), before);
        }
    }
}

TEST_F(PagamentiFrames, ARefusedStorePrintsNoReceiptAndSaysWhy) {
    pdf_test::TPdfPrinter printer;
    auto booking = Stored();
    // True makes the host answer each change with its error, without going to the database.
    TTestHost host(booking.get(), true);
    host.show();
    host.Frame->AnimazioneDiAperturaTerminata();
    host.Frame->AggiungiPagamento();
    ASSERT_TRUE(WaitFor([&] { return host.Frame->AggiungiPagamentoController() && host.Frame->AggiungiPagamentoController()->View(); }));
    auto* panel = host.Frame->AggiungiPagamentoController()->View();
    // The amount goes straight into the edit, since the keypad is not what this test is about.
    panel->edtTotalePagato->setText(u"50"_s);
    panel->memoDescrizione->setPlainText(u"Acconto"_s);
    QTest::mouseClick(panel->sbtn_Save_PrintNum_Close, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !FDialog->Messaggi.isEmpty(); }));
    // The frame puts its own sentence first and the host's error on the next line, so the user
    // learns both the effect and the cause.
    EXPECT_EQ(FDialog->Messaggi.first(), u"La ricevuta non è stata stampata: il pagamento non è stato registrato.\n"
                                         u"Errore di prova: database non raggiungibile."_s);
    // Gives a late print time to show up before the absence of files is checked.
    QTest::qWait(100);
    EXPECT_TRUE(printer.Files().isEmpty());
    bool exists = false;
    // No numbering file exists after the refusal, so the next receipt does not skip a number.
    EXPECT_EQ(TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(exists), nullptr);  // no number drawn
}

TEST_F(PagamentiFrames, TheAddPaymentPanelRefusesAZeroWithoutDescriptionAndStaysOpen) {
    auto booking = booking_db_test::Booking(u"B-1"_s, kOggi, kOggi);
    // Marking the booking as paid does two things here: it hides the checkbox that would mark it
    // so, and it lets the refund of 20 pass.
    booking->Pagato = true;
    booking->TotalePagato = booking->TotaleDaPagare;  // paid, so that 20 can be given back
    TPannelloAggiungi aperto(booking.get());
    TFrame_POS_Pagamenti_Aggiungi_Phone& panel = aperto.Panel;
    EXPECT_FALSE(panel.chkSetClose->isVisible());  // already paid: no "mark as paid"
    bool closed = false;
    panel.FOnChiudi = [&](bool, TPrenotazione_Pagamento*, const TPOS_RichiestaStampaPagamento&) { closed = true; };
    // Pressed with no amount and no description. The panel must answer with a message and not call
    // FOnChiudi.
    QTest::mouseClick(panel.sbtn_Save_DoNotPrint_Close, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !FDialog->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialog->Messaggi.first().contains(u"Per registrare un pagamento digitare importo e descrizione."_s));
    EXPECT_FALSE(closed);
    // The refused attempt must also clear the closing state, or the second press below would be
    // ignored.
    EXPECT_FALSE(panel.ChiusuraInCorso());
    // A negative amount with a description is a complete entry, so the same button now closes the
    // panel.
    panel.edtTotalePagato->setText(u"-20"_s);
    panel.memoDescrizione->setPlainText(u"Storno"_s);
    QTest::mouseClick(panel.sbtn_Save_DoNotPrint_Close, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return closed; }));
    // The payment added for the negative amount carries Causale 19, the value that the list test
    // below gives to its refund too.
    EXPECT_EQ(booking->PagamentiList()->FindBy_PosizioneOrdinale(1)->Causale, 19);
}

// A payment above what is due asks first, naming the excess; No leaves the panel as it was, with
// nothing taken; Yes takes it.
TEST_F(PagamentiFrames, APaymentAboveWhatIsDueAsksFirstAndNoLeavesThePanelAsItWas) {
    auto booking = booking_db_test::Booking(u"B-2"_s, kOggi, kOggi);
    // The totals are set by hand and agree with each other, 100 due, 0 paid and 100 left, so that
    // 115 goes over by exactly 15.
    booking->TotaleDaPagare = Currency(100);
    booking->TotalePagato = Currency();
    booking->TotaleResiduo = Currency(100);
    booking->Pagato = false;
    TPannelloAggiungi aperto(booking.get());
    TFrame_POS_Pagamenti_Aggiungi_Phone& panel = aperto.Panel;
    ASSERT_TRUE(WaitFor([&] { return panel.KeypadVisible(); }));
    // Closes the keypad without taking an amount, so that the edit can be typed into directly.
    panel.KeypadView()->Chiudi(false);
    ASSERT_TRUE(WaitFor([&] { return !panel.KeypadVisible(); }));
    int chiusure = 0;
    panel.FOnChiudi = [&](bool, TPrenotazione_Pagamento*, const TPOS_RichiestaStampaPagamento&) { ++chiusure; };
    panel.edtTotalePagato->setFocus();
    QTest::keyClicks(panel.edtTotalePagato, u"115"_s);
    panel.memoDescrizione->setPlainText(u"Saldo"_s);
    // The answer the scripted dialog gives to the question, here No. It has to be set before the
    // press.
    FDialog->Risposta = false;
    QTest::mouseClick(panel.sbtn_Save_DoNotPrint_Close, Qt::LeftButton);
    // The question alone is not enough: the panel must also have left its closing state, which
    // shows that the No was fully handled.
    ASSERT_TRUE(WaitFor([&] { return !FDialog->Domande.isEmpty() && !panel.ChiusuraInCorso(); }));
    EXPECT_EQ(FDialog->Domande, QStringList{u"Il pagamento di 115,00 \u20AC supera di 15,00 \u20AC quanto resta da pagare "
                                            u"(100,00 \u20AC).\nRegistrare comunque il pagamento?"_s});
    // A close that came late despite the No would be counted by the check after this wait.
    QTest::qWait(100);
    EXPECT_EQ(chiusure, 0);
    EXPECT_TRUE(FDialog->Messaggi.isEmpty()) << FDialog->Messaggi.join(u"|"_s).toStdString();
    EXPECT_EQ(booking->PagamentiList_Count(), 0);
    EXPECT_EQ(booking->TotaleResiduo, Currency(100));
    EXPECT_FALSE(booking->Pagato);
    Currency typed;
    // The edit may show the number in another format, so the text is parsed back and the amount
    // compared.
    EXPECT_TRUE(TPOS_AggiungiPagamento_Model::LeggiImporto(panel.edtTotalePagato->text(), typed));
    EXPECT_EQ(typed, Currency(115));  // still typed, as it may be shown formatted
    EXPECT_EQ(panel.memoDescrizione->toPlainText(), u"Saldo"_s);
    EXPECT_TRUE(panel.isVisible());
    Grab(&panel, u"aggiungi_pagamento_eccedenza"_s);

    FDialog->Risposta = true;
    QTest::mouseClick(panel.sbtn_Save_DoNotPrint_Close, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return chiusure == 1; }));
    // The second press asks again, so the earlier No is not remembered and the Yes is given to a
    // new question.
    EXPECT_EQ(FDialog->Domande.size(), 2);
    EXPECT_EQ(booking->PagamentiList_Count(), 1);
    // 100 left less 115 paid gives -15: the excess stays visible as a negative rest, and the
    // booking counts as paid.
    EXPECT_EQ(booking->TotaleResiduo, Currency(-15));
    EXPECT_TRUE(booking->Pagato);
}

TEST_F(PagamentiFrames, PaymentsListFilterCalloutAndAFailedPurchaseReprint) {
    // Built with an error text, this printer fails its prints with that reason.
    pdf_test::TPdfPrinter printer(u"Stampante spenta."_s);
    auto b = booking_db_test::Booking(u"B-7"_s, kOggi, kOggi + 2);
    b->POS_Acquisti()->Add(AcquistoOmbrellone(1, kOggi + 8.0 / 24, 120, 0));
    for (int i = 1; i <= 3; ++i) {
        auto p = std::make_unique<TPrenotazione_Pagamento>();
        // The payments fall at 10, 11 and 12 o'clock, all after the purchase at 8. These times set
        // the row order the test counts on.
        p->DataOraOperazione = kOggi + i / 24.0 + 9.0 / 24;
        // Two payments of 40, then a refund of 10 with its own Causale.
        p->Importo = Currency(i == 3 ? -10 : 40);
        p->Causale = i == 3 ? 19 : 1;
        p->Descrizione = i == 3 ? u"Storno"_s : u"Acconto %1"_s.arg(i);
        b->GetPagamentiList()->Add(std::move(p));
    }
    QWidget window;
    window.resize(800, 700);
    auto* list = new TFrame_POS_ElencoPagamenti_Phone(&window);
    list->setGeometry(window.rect());
    window.show();
    list->CaricaDati(b.get());
    // The callout's print buttons say which receipt and which printer.
    {
        QStringList testi;
        for (const QPushButton* p : list->crPopup_Row_PSS->findChildren<QPushButton*>()) testi << p->text();
        // Goes through the four combinations of numbered and with totals, and each one's text must
        // be found on some button of the callout.
        for (const bool n : {true, false})
            for (const bool t : {true, false}) EXPECT_TRUE(testi.contains(TPagamentoStampa_Pulsanti::Testo(n, t))) << testi.join(u'|').toStdString();
    }
    // The first view shows the two payments without the refund, the newest on top.
    EXPECT_EQ(list->lvElenco->count(), 2);
    EXPECT_EQ(list->lvElenco->item(0)->text(), u"Acconto 2"_s);
    list->SetPaymentListKind_fromUI(TPaymentListKind_Enum::plk_All);
    // All kinds makes four rows, newest first: the refund, Acconto 2, Acconto 1 and, at index 3,
    // the purchase.
    ASSERT_TRUE(WaitFor([&] { return list->lvElenco->count() == 4; }));
    Grab(list, u"elenco_pagamenti_tutto"_s);
    // The purchase row: its callout has no totals buttons, and its reprint fails with the reason.
    list->ClickSuRiga(3, QPoint(300, 300));
    ASSERT_TRUE(WaitFor([&] { return list->crPopup_Row_PSS->isVisible(); }));
    EXPECT_TRUE(list->txtPopupRow_Title->text().startsWith(u"Acquisto\n"_s));
    EXPECT_FALSE(list->lyPopup_SelectedRow_PrintPayment_Totals->isVisible());
    Grab(list, u"elenco_pagamenti_callout"_s);
    // The callout is open for row 3, so a tap on row 0 must not move it to the refund.
    list->ClickSuRiga(0, QPoint(300, 100));  // a second tap while the callout is open does nothing
    list->StampaCopia(0);
    ASSERT_TRUE(WaitFor([&] { return !FDialog->Messaggi.isEmpty(); }));
    // The frame's own heading comes first, then the reason the printer gave.
    EXPECT_EQ(FDialog->Messaggi.first(), u"Stampa non riuscita.\nStampante spenta."_s);
    EXPECT_FALSE(list->crPopup_Row_PSS->isVisible());
    // The failed print has to be over before the next row is tapped, so the wait covers the flag
    // as well as the message.
    EXPECT_TRUE(WaitFor([&] { return !list->PrintExecuting(); }));
    // A payment row (the newest is the refund, then payment 2): the totals buttons are there.
    list->ClickSuRiga(1, QPoint(300, 100));
    ASSERT_TRUE(WaitFor([&] { return list->crPopup_Row_PSS->isVisible(); }));
    EXPECT_TRUE(list->lyPopup_SelectedRow_PrintPayment_Totals->isVisible());
    EXPECT_TRUE(list->txtPopupRow_Title->text().contains(u"num. 2 del "_s));
    // A tap on the dimmed area closes the callout at once, so no wait is needed before the check.
    list->OpaqueScreenClick();
    EXPECT_FALSE(list->crPopup_Row_PSS->isVisible());
}

TEST_F(PagamentiFrames, PurchasesPanelListsPurchasesAndTheirRows) {
    auto b = booking_db_test::Booking(u"B-8"_s, kOggi, kOggi + 2);
    // Paid in full, 120 of 120, which the list shows in green; the next purchase has 20 of 30 paid
    // and is shown in red.
    b->POS_Acquisti()->Add(AcquistoOmbrellone(1, kOggi + 8.0 / 24, 120, 120));
    b->POS_Acquisti()->Add(AcquistoOmbrellone(2, kOggi + 9.0 / 24, 30, 20));
    TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti panel(nullptr);
    panel.resize(700, 500);
    panel.ImpostaModello(b.get());
    panel.show();
    panel.AnimazioneDiAperturaTerminata();
    ASSERT_EQ(panel.lvAcquisti->count(), 2);
    // The colours are compared as alpha, red, green, blue, with full opacity in both.
    EXPECT_EQ(panel.lvAcquisti->item(0)->foreground().color(), QColor::fromRgba(0xFF008000u));
    EXPECT_EQ(panel.lvAcquisti->item(1)->foreground().color(), QColor::fromRgba(0xFFFF0000u));
    Grab(&panel, u"elenco_acquisti"_s);
    QTest::mouseClick(panel.lvAcquisti->viewport(), Qt::LeftButton, {}, panel.lvAcquisti->visualItemRect(panel.lvAcquisti->item(1)).center());
    // A second quick tap on another row while the first is opening. The title must still name
    // purchase 2, the one tapped first.
    QTest::mouseClick(panel.lvAcquisti->viewport(), Qt::LeftButton, {}, panel.lvAcquisti->visualItemRect(panel.lvAcquisti->item(0)).center());
    ASSERT_TRUE(WaitFor([&] { return panel.RigheVisualizzate(); }));
    EXPECT_TRUE(panel.lblRighe_Titolo->text().startsWith(u"Acquisto num. 2 del "_s)) << panel.lblRighe_Titolo->text();
    ASSERT_EQ(panel.lvRighe->count(), 1);
    EXPECT_TRUE(panel.lvRighe->item(0)->text().startsWith(u"Ombrellone A1"_s));
    Grab(&panel, u"elenco_acquisti_righe"_s);
}

TEST_F(PagamentiFrames, SummaryGridAndChartOfAPeriod) {
    std::vector<std::unique_ptr<TPrenotazione>> bookings;
    QList<const TPrenotazione*> refs;
    // Six bookings starting one day apart, with stays of 0, 7, 14, 21, 28 and 35 days, so their
    // payments spread over several groups of days.
    for (int n = 0; n < 6; ++n) {
        auto b = booking_db_test::Booking(u"B-%1"_s.arg(n), kOggi - 20 + n, kOggi - 20 + n + n * 7);
        for (int k = 0; k < 3; ++k) {
            auto p = std::make_unique<TPrenotazione_Pagamento>();
            // Payments lie nine days apart, at noon. The earliest is 25 days before 10 July, that
            // is 15 June, and the latest falls on 18 July, so the summary covers two months.
            p->DataOraOperazione = kOggi - 25 + n * 3 + k * 9 + 0.5;
            // The third payment of the bookings with an odd n is a refund of 15; the others are
            // worth 20 + 10 * n, from 20 up to 70.
            p->Importo = Currency(k == 2 && n % 2 ? -15 : 20 + 10 * n);
            b->GetPagamentiList()->Add(std::move(p));
        }
        // The summaries take raw pointers, so the bookings vector keeps the ownership and has to
        // live until the end of the test.
        refs << b.get();
        bookings.push_back(std::move(b));
    }
    TRiepilogoPagamenti r;
    r.CreaRiepilogoPrenotazione(refs, TRiepilogoPagamenti_Parametri{});
    auto vm = std::make_unique<TRiepilogoPagamenti_Grid_ViewModel>();
    vm->Prepare(r.ToSortedArray());
    // Read now because the view model is moved into the grid a few lines below and can no longer
    // be asked.
    const int rows = vm->FRowCount;
    TElencoPagamenti elenco;
    elenco.CreaRiepilogoPrenotazione(refs, true);
    TFrame_RiepilogoPagamenti_Grid_SommePerGruppiGG grid(nullptr);
    int exports = 0;
    grid.FOnElencoPagamentiEsportaComeCSVProc = [&] { ++exports; };
    grid.show();
    grid.Aggiorna(&elenco, std::move(vm));
    EXPECT_EQ(grid.sgrid->rowCount(), rows);
    // The first row is a month header, here June, where the earliest payment lies.
    EXPECT_EQ(grid.sgrid->item(0, 0)->text(), u"giugno 2024"_s);
    // The totals row is the last but one, so its index follows from the row count and not from the
    // number of days.
    EXPECT_EQ(grid.sgrid->item(rows - 2, 0)->text(), u"TOTALI"_s);
    EXPECT_EQ(grid.sgrid->horizontalHeaderItem(3)->text(), u"Storni"_s);
    EXPECT_TRUE(grid.btnExportCSV->isVisible());
    QTest::mouseClick(grid.btnExportCSV, Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return exports == 1; }));
    Grab(&grid, u"riepilogo_griglia"_s);

    TFrame_RiepilogoPagamenti_Chart_GroupByGG chart(nullptr);
    chart.show();
    chart.Aggiorna(r.ToSortedArray());
    // One series for the totals and six for the groups of days, with the totals first and the
    // longest stays last.
    ASSERT_EQ(chart.Model().Serie().size(), 7);
    EXPECT_EQ(chart.Model().Serie()[0].Titolo, u"Totali"_s);
    EXPECT_EQ(chart.Model().Serie()[6].Titolo, u"59 gg o più"_s);
    // The totals series has one point for each day of the summary.
    EXPECT_EQ(chart.Model().Serie()[0].Punti.size(), r.ToSortedArray().size());
    EXPECT_EQ(chart.ChartDetail_Days()->series().size(), 7);
    QTest::qWait(200);  // the chart lays its axes and legend out on the event loop
    Grab(&chart, u"riepilogo_grafico"_s);
    // Without days the series keep their titles and lose only their points.
    chart.Aggiorna({});
    EXPECT_EQ(chart.Model().Serie()[3].Titolo, u"Da 4 gg a 13 gg"_s);
    EXPECT_TRUE(chart.Model().Serie()[3].Punti.isEmpty());
}

TEST_F(PagamentiFrames, AgreementsComboKeepsTheGivenExpiredOne) {
    TCalvexa_NuoviElenchi elenchi;
    elenchi.Convenzioni = std::make_unique<TConvenzioni>();
    // Adds one agreement to the local lists and checks that it was accepted. An end date of 0
    // stands for no end, as the first one, still offered today, shows.
    auto add = [&](const char16_t* a_id, const char16_t* a_name, TDateTime a_to) {
        auto c = std::make_unique<TConvenzione>();
        c->SetConvenzioneId(QString::fromUtf16(a_id));
        c->SetNome(QString::fromUtf16(a_name));
        c->SetDataA(a_to);
        EXPECT_TRUE(elenchi.Convenzioni->Add(std::move(c)));
    };
    add(u"{C1}", u"Hotel", 0);
    add(u"{C2}", u"Camping", kOggi - 1);
    // The lists are moved into the application's single instance, which the box reads from, and
    // are released again in the last line of the test.
    TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    QComboBox combo;
    TConvenzioni_ComboBoxController c;
    // Set before the box is filled, so that the row for no agreement is counted in the rows below.
    c.FIncludiRiga_ConvenzioneNonSelezionata = true;
    c.Associa(&combo);
    c.Aggiorna(true, QString());
    EXPECT_EQ(combo.count(), 2);  // none, Hotel; Camping ended yesterday
    QString id;
    // The row for no agreement is a valid choice: the read succeeds and gives an empty id.
    EXPECT_TRUE(c.ConvenzioneSelezionata_Leggi(id));
    EXPECT_TRUE(id.isEmpty());
    // The expired agreement is named as the current one, so it is added to the two rows and
    // selected. A booking that already has it would otherwise lose it on being edited.
    c.Aggiorna(true, u"{C2}"_s);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_TRUE(c.ConvenzioneSelezionata_Leggi(id));
    EXPECT_EQ(id, u"{C2}"_s);
    // An id that is not in the box is refused and leaves nothing selected, so the read after it
    // fails too, unlike the read of the empty choice above.
    EXPECT_FALSE(c.ConvenzioneSelezionata_Imposta(u"{X}"_s));
    EXPECT_FALSE(c.ConvenzioneSelezionata_Leggi(id));
    c.PrimaDiChiamareFree();
    TCalvexa::Instance().DeallocaDati();
}

TEST_F(PagamentiFrames, TheHtmlSummaryPrintsToPdf) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    pdf_test::TPdfPrinter printer;
    // The code and the name contain characters that HTML reserves. Put in the page unescaped, <9>
    // could be read as a tag and vanish from the text.
    auto b = booking_db_test::Booking(u"B-<9>"_s, kOggi, kOggi + 2, u"{A1}"_s, u"Rossi & figli"_s);
    b->POS_Acquisti()->Add(AcquistoOmbrellone(1, kOggi + 8.0 / 24, 120, 0));
    TFrame_HtmlBrowser_Stampa view(nullptr);
    view.resize(700, 600);
    view.Prepara(b.get());
    view.show();
    // Read from the browser as plain text, so the ampersand must come out as one character and not
    // as its HTML entity.
    EXPECT_TRUE(view.Browser()->toPlainText().contains(u"Rossi & figli"_s));
    Grab(&view, u"riepilogo_html"_s);
    view.Stampa();
    // The print goes on after Stampa returns, so the files are counted only when the flag has
    // fallen.
    ASSERT_TRUE(WaitFor([&] { return !view.StampaInCorso(); }));
    ASSERT_EQ(printer.Files().size(), 1);
    const QString text = pdf_test::TPdfPrinter::Text(printer.Files()[0]);
    // The angle brackets must reach the printed page too, not just the view on screen.
    EXPECT_TRUE(text.contains(u"Prenotazione B-<9>"_s)) << text;
    EXPECT_TRUE(text.contains(u"Ombrellone A1"_s)) << text;
    EXPECT_TRUE(text.contains(u"120,00"_s)) << text;
}

}  // namespace
}  // namespace Pagamenti_Frames_Test_detail
