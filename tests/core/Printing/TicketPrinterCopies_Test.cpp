/*
 * Tests how receipt copies of bookings, purchases and payments are routed by the stored printer
 * settings and what bytes then reach a ticket printer. The fixture gives a test its own documents
 * folder and a fake raw printer; a test that prints first writes a settings file, then calls the
 * printing code with the same sample booking and reads back what the fake received. Settings
 * always travel through that file, so it has to be written before the print call. Other tests stop
 * earlier: they check the settings file itself, the choice of printer, or the ticket model before
 * it becomes bytes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include "../Foundation/PathsTestFolder.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "App/Pagamenti/POS_ElencoPagamenti_Unit.h"
#include "App/Pagamenti/POS_Pagamenti_Aggiungi_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "FakeReceiptPrinters.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Printing/StampaDocumentiHelper_Unit.h"
#include "Printing/StampaRicevute_Copie_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Printing/TPrintTicket_Model_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "TestSupport.h"
#include "Printing/TicketPrinter_Invio_Unit.h"
#include "Printing/TicketPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace TicketPrinterCopies_Test_detail {

// Start of a receipt, compared as raw bytes on the TCP printer and as the hex text 1B40 in the
// ePOS-Print request.
const QByteArray kInit("\x1B\x40", 2);
// End of a receipt. It has to be the very last bytes, so a document that was cut short or has
// something after it fails the check.
const QByteArray kCut("\x1D\x56\x42\x01", 4);

// A booking of 87,50 for Rossi Anna with one purchase and a cash payment of 40.
std::unique_ptr<TPrenotazione> PrenotazionePagata() {
    // The totals near the end are set by hand and are not summed from the purchase and the
    // payment. They have to agree with them: 87,50 to pay less 40 paid leaves the 47,50 that
    // ExpectReceipt looks for. Change one amount and the others must follow.
    auto b = std::make_unique<TPrenotazione>();
    b->Codice = u"26.000007"_s;
    b->OspiteNome = u"Rossi Anna"_s;
    b->TotaleAdulti = 2;
    auto a = std::make_unique<TPOS_Acquisto>();
    a->NumeroProgressivo = 1;
    // Purchase, payment and clock times are fixed values, so the texts printed from them can be
    // compared exactly.
    a->DataDiCreazione = DateTimeCore::EncodeDateTime(2027, 7, 6, 9, 0, 0, 0);
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Posto;
    r->Nome = u"Ombrellone A1"_s;
    r->CellaId = u"{A1}"_s;
    r->DataDa = DateTimeCore::EncodeDate(2027, 7, 6);
    r->TempoAcquistato.Giorni = 5;
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    // The second argument counts ten-thousandths: 87 units and 5000/10000 make 87,50.
    r->PrezzoTotale = Currency::FromUnitsAndTenThousandths(87, 5000);
    // Ownership passes to the purchase here and to the booking on the next line, so r and a must
    // be completely filled in before they are moved.
    a->Add(std::move(r));
    b->POS_Acquisti()->Add(std::move(a));
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->PosizioneOrdinale = 1;
    p->DataOraOperazione = DateTimeCore::EncodeDateTime(2027, 7, 6, 10, 30, 0, 0);
    p->Importo = Currency(40);
    p->Causale = 1;
    p->Descrizione = u"Contanti"_s;
    b->GetPagamentiList()->Add(std::move(p));
    b->TotaleDaPagare = Currency::FromUnitsAndTenThousandths(87, 5000);
    b->TotalePagato = Currency(40);
    return b;
}

// GoogleTest builds a new fixture object for each test, so the settings file and the count of
// received documents start afresh. Checks such as "no settings file yet" or "exactly one document"
// rely on that.
class TicketCopies : public ::testing::Test {
protected:
    // The Italian default locale is what the expected texts assume, with a decimal comma as in
    // 47,50. A failed ASSERT here makes GoogleTest skip the test body, so no test runs without its
    // folder or its fake printer.
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(FDocs.IsValid());
        ASSERT_TRUE(FPrinter.Start());
    }
    // Starts from the defaults and overwrites the stored settings, so a test may call it again to
    // switch printer halfway. The ASSERT inside leaves only this helper, not the calling test, and
    // it requires the void return type.
    static void WriteCfg(uint8_t a_mode, const QString& a_address, int32_t a_port = 0, bool a_copiesToSystem = false) {
        TPrinterServer_ServerSide_Cfg c;
        c.ImpostaDefault();
        c.PrintMode = a_mode;
        c.NetworkAddress = a_address;
        c.NetworkPort = a_port;
        c.ReceiptCopies_SystemPrinter = a_copiesToSystem;
        QString err;
        ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&c, err)) << err.toStdString();
    }
    // The port is asked of the running fake, so this works only after SetUp has started it.
    void WriteTcpCfg() { WriteCfg(TPrintModes::kRawTCP, u"127.0.0.1"_s, FPrinter.Port()); }
    // One whole document from the fake: the bytes of its first connection, once it has them.
    QByteArray Document() {
        // EXPECT is used because the ASSERT macros cannot appear in a function that returns a
        // value. On a timeout the test therefore goes on with whatever was received, and the
        // content checks fail too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return FPrinter.Documents() > 0; }, calvexa_test::kHangMs));
        // The first wait ends as soon as a document is counted; this pause keeps the event loop
        // running so that its remaining bytes can arrive before they are read.
        QTest::qWait(100);
        return FPrinter.Received();
    }
    TTempDocumentsFolder FDocs;
    calvexa_test::FakeRawPrinter FPrinter;
};

// A totals line: its caption, blanks, then the amount.
bool HasTotal(const QByteArray& a_b, const char* a_caption, const QString& a_amount) {
    // Latin-1 maps every byte to one character, so the control bytes around the text do not
    // disturb the search. For "PAGATO:" and "40,00" the pattern accepts the caption, one or more
    // blanks, then "EUR 40,00". Both arguments are escaped and match literally.
    return QString::fromLatin1(a_b).contains(
        QRegularExpression(QRegularExpression::escape(QString::fromLatin1(a_caption)) + u" +EUR "_s + QRegularExpression::escape(a_amount)));
}

// The remainder is fixed at 47,50, so this fits only a booking whose totals are still those of
// PrenotazionePagata. The two ends are reported in hex on failure because they are control bytes.
void ExpectReceipt(const QByteArray& a_b, const QString& a_amountPaid) {
    EXPECT_TRUE(a_b.startsWith(kInit)) << a_b.left(8).toHex(' ').toStdString();
    EXPECT_TRUE(a_b.endsWith(kCut)) << a_b.right(8).toHex(' ').toStdString();
    EXPECT_TRUE(a_b.contains("Rossi Anna")) << a_b.toStdString();
    EXPECT_TRUE(HasTotal(a_b, "PAGATO:", a_amountPaid)) << a_b.toStdString();
    EXPECT_TRUE(HasTotal(a_b, "DA PAGARE:", u"47,50"_s)) << a_b.toStdString();
}

TEST_F(TicketCopies, TheNetworkPrinterSettingsAreStoredAndReadBack) {
    TPrinterServer_ServerSide_Cfg c;
    c.ImpostaDefault();
    c.PrintMode = TPrintModes::kEPOSPrint;
    // The address carries a port of its own while NetworkPort holds another; both must come back
    // unchanged, neither merged nor split.
    c.NetworkAddress = u"cassa.local:8080"_s;
    c.NetworkPort = 9101;
    c.EPOSDeviceId = u"printer_2"_s;
    c.ReceiptCopies_SystemPrinter = true;
    QString err;
    ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&c, err));
    const QByteArray file = TTempDocumentsFolder::ReadFile(TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName());
    // One search pins the key names, their order, the flag written as 1 and, through the closing
    // brace, that the flag is the last key of its object.
    EXPECT_TRUE(file.contains("\"networkAddress\":\"cassa.local:8080\",\"networkPort\":9101,\"eposDeviceId\":\"printer_2\","
                              "\"receiptCopies_SystemPrinter\":1}"))
        << file.toStdString();
    const auto back = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    EXPECT_EQ(back->PrintMode, TPrintModes::kEPOSPrint);
    EXPECT_EQ(back->NetworkAddress, u"cassa.local:8080"_s);
    EXPECT_EQ(back->NetworkPort, 9101);
    EXPECT_EQ(back->EPOSDeviceId, u"printer_2"_s);
    EXPECT_TRUE(back->ReceiptCopies_SystemPrinter);
    // Empty values are left out, and give the defaults.
    TPrinterServer_ServerSide_Cfg d;
    d.ImpostaDefault();
    ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&d, err));
    // The word "network" begins both the address key and the port key, so one search shows that
    // neither was written.
    EXPECT_FALSE(TTempDocumentsFolder::ReadFile(TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName()).contains("network"));
    const auto e = TPrinterServer_ServerSide_Cfg_Repository::Read(err);
    // The defaults come from the _or_Default accessors at reading time, not from the file.
    EXPECT_EQ(e->NetworkPort_or_Default(), 9100);
    EXPECT_EQ(e->EPOSDeviceId_or_Default(), u"local_printer"_s);
    EXPECT_FALSE(e->ReceiptCopies_SystemPrinter);
}

TEST_F(TicketCopies, APortBeyond65535MakesTheFileUnreadable) {
    // One value just above the range, one below it and one that is not a number. The file is
    // written by hand to put these values in front of the reader.
    for (const char* port : {"65536", "-1", "\"x\""}) {
        QFile f(TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("{\"printer_service_cfg\":{\"printMode\":2,\"networkAddress\":\"10.0.0.9\",\"networkPort\":") + port + "}}");
        f.close();
        QString err;
        TPrinterServer_ServerSide_Cfg_JSONReader reader;
        // A bad port rejects the whole file: the result is null, not settings with a default port,
        // and the error names the key at fault.
        EXPECT_EQ(reader.LoadFromFile(TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName(), err), nullptr) << port;
        EXPECT_TRUE(err.contains(u"networkPort"_s)) << err.toStdString();
    }
}

TEST_F(TicketCopies, WhichPrinterTheCopiesGoTo) {
    // Asked before anything is written: with no settings file the copies do not go to the ticket
    // printer.
    EXPECT_FALSE(TStampaRicevute_Copie::SuTicket());
    EXPECT_FALSE(TPrinterServer_ServerSide_Cfg_Repository::FileExists()) << "asking creates no settings file";
    struct Case {
        uint8_t Mode;
        QString Printer, Port, Address;
        bool CopiesToSystem;
        bool OnTicket;
    };
    // A mode counts as a ticket printer only when its own field is filled: the printer name for 1,
    // the address for 2 and 3, the port name for 4. The two mode 2 rows with an address differ
    // only in CopiesToSystem, which turns the answer from true to false.
    const Case cases[] = {
        {1, QString(), QString(), QString(), false, false},  // the default settings name no printer
        {1, u"TM-T20"_s, QString(), QString(), false, true},
        {4, QString(), u"/dev/usb/lp0"_s, QString(), false, true},
        {4, QString(), QString(), QString(), false, false},
        {2, QString(), QString(), u"192.168.1.9"_s, false, true},
        {2, QString(), QString(), u"192.168.1.9"_s, true, false},
        {2, QString(), QString(), QString(), false, false},
        {3, QString(), QString(), u"192.168.1.8"_s, false, true},
        // A mode no screen offers (a file written elsewhere): the ticket printer, which prints
        // nothing and says why, never the spooler of the printer named nor the system printer.
        {7, u"TM-T20"_s, QString(), u"192.168.1.8"_s, false, true},
        {7, QString(), QString(), u"192.168.1.8"_s, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        TPrinterServer_ServerSide_Cfg cfg;
        cfg.ImpostaDefault();
        cfg.PrintMode = c.Mode;
        cfg.LogicalDeviceName = c.Printer;
        cfg.VirtualCOMPortName = c.Port;
        cfg.NetworkAddress = c.Address;
        cfg.ReceiptCopies_SystemPrinter = c.CopiesToSystem;
        QString err;
        // Mode 7 lies above the last known mode and the repository refuses to store it. The JSON
        // writer is then used directly, which puts the file on disk without that check.
        if (c.Mode <= TPrintModes::kVirtualPort) {
            ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&cfg, err));
        } else {
            EXPECT_FALSE(TPrinterServer_ServerSide_Cfg_Repository::Write(&cfg, err));
            EXPECT_TRUE(err.contains(u"\"printMode\": valore 7 fuori dai limiti"_s)) << err.toStdString();
            ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_JSONWriter().WriteToFile(
                TPrinterServer_ServerSide_Cfg_Repository::GetLocalFilePathAndName(), &cfg, err));
        }
        EXPECT_EQ(TStampaRicevute_Copie::SuTicket(), c.OnTicket);
        // Only the unknown mode goes on to print. Both calls must fail with the text for mode 7,
        // which shows that the ticket printer was chosen and gave the reason itself.
        if (c.Mode > TPrintModes::kVirtualPort) {
            const auto b = PrenotazionePagata();
            EXPECT_FALSE(TStampaRicevute_Copie::StampaRicevutaDiAcquisto(b.get(), 1, true, err));
            EXPECT_EQ(err, TTicketPrinter_Invio::TestoModalitaNonImplementata(7));
            EXPECT_FALSE(TStampaRicevute_Copie::StampaRicevutaDiPagamento(b.get(), 1, 0, err));
            EXPECT_EQ(err, TTicketPrinter_Invio::TestoModalitaNonImplementata(7));
            // The refusal has to come before numbering, or a failed print would use up a receipt
            // number.
            EXPECT_FALSE(QFile::exists(TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON)))
                << "no receipt number taken";
        }
    }
    // The fake was listening throughout, so zero documents means that no case fell back to it.
    EXPECT_EQ(FPrinter.Documents(), 0);
}

// The card's payments list, as the program builds it (its own printers): the copy of a paid
// booking's payment on the raw TCP ticket printer, with the payments made so far.
TEST_F(TicketCopies, ThePaymentsListPrintsThePaidReceiptOnTheTicketPrinter) {
    WriteTcpCfg();
    const auto b = PrenotazionePagata();
    TPOS_ElencoPagamenti_Model list;
    list.SetFilter_RowKind(TPaymentListKind_Enum::plk_All);
    const auto rows = list.Carica(b.get());
    QString payment;
    // The sample booking has a single payment, so one row with the letter P is expected; its id is
    // what the reprint call needs.
    for (const auto& r : rows)
        if (r.BadgeLettera == u"P"_s) payment = r.CCModelId;
    ASSERT_FALSE(payment.isEmpty());
    QObject context;
    QStringList shown;
    bool done = false;
    // The outcome arrives through the callbacks: the first collects messages to show, the second
    // marks the end. They write to local variables, so the test waits for done before it reads
    // shown.
    ASSERT_TRUE(list.Ristampa(payment, 2, &context, [&](const QString& a) { shown << a; }, [&] { done = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    const QByteArray b1 = Document();
    ExpectReceipt(b1, u"40,00"_s);
    EXPECT_TRUE(b1.contains("Pagamento num. 1")) << b1.toStdString();
    // Only the overall total is dropped in this mode; ExpectReceipt has just found the paid and
    // remaining amounts.
    EXPECT_FALSE(b1.contains("TOTALE:")) << "the mode without totals";
}

// The payment screen's save-and-print, with the totals and a receipt number.
TEST_F(TicketCopies, ThePaymentScreenPrintsItsReceiptOnTheTicketPrinterOnceStored) {
    WriteTcpCfg();
    // The receipt number includes the day of the year, so the clock is fixed to make it
    // predictable.
    TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2027, 7, 6, 10, 31, 0, 0));
    const auto b = PrenotazionePagata();
    TPOS_StampaPagamentoDopoRegistrazione print;
    TPOS_RichiestaStampaPagamento r;
    r.Valida = true;
    r.PagamentoNum = 1;
    r.Modo = 1;  // numbered, with the totals
    // The request is handed over first, and the later call that reports the finished save does not
    // repeat it. Without this step that call would have no payment number or mode to print from.
    print.Prenota(r);
    QObject context;
    QStringList shown;
    bool done = false;
    print.RegistrazioneTerminata(true, QString(), b.get(), &context, [&](const QString& a) { shown << a; }, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    // The fixed time is set through a static call and is not tied to the fixture, so the test puts
    // it back itself.
    TClock::SetFixedNow(0);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
    const QByteArray b1 = Document();
    ExpectReceipt(b1, u"40,00"_s);
    EXPECT_TRUE(HasTotal(b1, "TOTALE:", u"87,50"_s)) << b1.toStdString();
    // 181 days end with June in 2027, and 6 more give 187; the part after the point is the
    // counter.
    EXPECT_TRUE(b1.contains("187.1")) << "6 July is day 187; the first number of the ticket printer";
}

// The payments grid of the payments summary: a purchase's copy with the booking's totals.
TEST_F(TicketCopies, APurchaseCopyCarriesThePaymentsMadeSoFar) {
    WriteTcpCfg();
    const auto b = PrenotazionePagata();
    QString err;
    // This goes through the general document helper, not the ticket classes, so it also covers the
    // choice of printer: raw TCP with an address, and copies not sent to the system printer.
    ASSERT_TRUE(TStampaDocumentiHelper::StampaRicevutaDiAcquisto(b.get(), 1, TPrintPaymentReceipt_Mode::pprm_PrintNoNum, err))
        << err.toStdString();
    const QByteArray b1 = Document();
    ExpectReceipt(b1, u"40,00"_s);
    EXPECT_TRUE(b1.contains("Ombrellone A1")) << b1.toStdString();
    // A payment or purchase the booking does not have: nothing is sent.
    EXPECT_FALSE(TStampaRicevute_Copie::StampaRicevutaDiPagamento(b.get(), 9, 0, err));
    EXPECT_EQ(err, u"Pagamento num. 9 non trovato."_s);
    EXPECT_FALSE(TStampaRicevute_Copie::StampaRicevutaDiAcquisto(b.get(), 4, false, err));
    EXPECT_EQ(err, u"Acquisto num. 4 non trovato."_s);
    // Still the one document from the successful copy, so the two failed calls sent nothing to the
    // printer.
    EXPECT_EQ(FPrinter.Documents(), 1);
}

TEST_F(TicketCopies, TheTicketModelsOfACopy) {
    const auto b = PrenotazionePagata();
    // Lowers the total as well as the remainder: the ticket shows 77,50 as its total, not 87,50.
    b->TotaleRimborsi = Currency(10);  // 87,50 - 10 refunded - 40 paid = 37,50 left
    const auto with = TTicketPrinter_Copie::CreaTicketDiPagamento(u"7.1"_s, nullptr, b.get(), 1, true);
    ASSERT_TRUE(with);
    ASSERT_EQ(with->Items.Count(), 1);
    EXPECT_EQ(with->Items.ToArray()[0]->ItemText, u"Pagamento num. 1\n06/07/2027 10:30\nContanti"_s);
    EXPECT_EQ(with->Items.ToArray()[0]->TotalPrice, Currency(40));
    EXPECT_EQ(with->Totals.Total.Value, Currency::FromUnitsAndTenThousandths(77, 5000));
    EXPECT_EQ(with->Totals.Payment.Value, Currency(40));
    EXPECT_EQ(with->Totals.ResiduoDaPagare.Value, Currency::FromUnitsAndTenThousandths(37, 5000));
    EXPECT_TRUE(with->Totals.Total.Print && with->Totals.Payment.Print && with->Totals.ResiduoDaPagare.Print);
    EXPECT_FALSE(with->Totals.TaxExcluded.Print || with->Totals.Tax.Print || with->Totals.Change.Print);
    EXPECT_EQ(with->GuestIdentification.GuestName, u"Rossi Anna"_s);
    EXPECT_EQ(with->TicketIdentification.TerminalCode_UserName, u"7.1"_s);

    // Switching the totals off clears only the Print flag of the total; the paid and remaining
    // amounts are still worked out.
    const auto without = TTicketPrinter_Copie::CreaTicketDiPagamento(QString(), nullptr, b.get(), 1, false);
    EXPECT_FALSE(without->Totals.Total.Print);
    EXPECT_EQ(without->Totals.Payment.Value, Currency(40));
    EXPECT_EQ(without->Totals.ResiduoDaPagare.Value, Currency::FromUnitsAndTenThousandths(37, 5000));
    // The booking has one payment, so number 2 gives a null ticket and callers must test for it.
    EXPECT_EQ(TTicketPrinter_Copie::CreaTicketDiPagamento(QString(), nullptr, b.get(), 2, false), nullptr);

    // Paid in full: nothing left to pay is printed.
    b->TotalePagato = Currency::FromUnitsAndTenThousandths(77, 5000);
    const auto paid = TTicketPrinter_Copie::CreaTicketDiAcquisto(QString(), nullptr, b.get(), 1);
    EXPECT_EQ(paid->Totals.Payment.Value, Currency::FromUnitsAndTenThousandths(77, 5000));
    EXPECT_FALSE(paid->Totals.ResiduoDaPagare.Print);
    EXPECT_EQ(paid->Items.Count(), 1);
}

// The wizard's ticket on a raw TCP printer and on ePOS-Print, and an unreachable one.
TEST_F(TicketCopies, TheBookingReceiptReachesEveryNetworkKind) {
    const auto b = PrenotazionePagata();
    WriteTcpCfg();
    QString err;
    ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(b.get(), 0, false, err)) << err.toStdString();
    const QByteArray raw = Document();
    EXPECT_TRUE(raw.startsWith(kInit));
    EXPECT_TRUE(raw.endsWith(kCut));

    calvexa_test::FakeEposHttp epos;
    ASSERT_TRUE(epos.Start());
    // The reply is set before printing because the print call returns the printer's answer as its
    // own result.
    epos.SetReply(200, calvexa_test::FakeEposHttp::ResponseXml(true, "", 6));
    // The port is part of the address here and NetworkPort keeps the helper's default argument, so
    // the request arrives only if the port in the address is used.
    WriteCfg(TPrintModes::kEPOSPrint, u"127.0.0.1:"_s + QString::number(epos.Port()));
    ASSERT_TRUE(TicketPrinter_PrintBookingReceipt(b.get(), 0, false, err)) << err.toStdString();
    const auto requests = epos.Requests();
    ASSERT_EQ(requests.size(), 1);
    // No device id was stored, so the default one must appear in the query.
    EXPECT_TRUE(requests[0].Query.contains("devid=local_printer")) << requests[0].Query.toStdString();
    const QByteArray body = requests[0].Body;
    // The same receipt bytes travel as upper-case hex inside the command element: it opens with
    // kInit and, on the next line, closes with kCut.
    EXPECT_TRUE(body.contains("<command>1B40")) << body.left(600).toStdString();
    EXPECT_TRUE(body.contains(kCut.toHex().toUpper() + "</command>")) << body.right(300).toStdString();

    // A port with no listener makes the connection fail, and the message must contain the port
    // number so that the user can tell which printer was tried.
    const uint16_t nobody = calvexa_test::UnusedTcpPort();
    WriteCfg(TPrintModes::kRawTCP, u"127.0.0.1"_s, nobody);
    EXPECT_FALSE(TicketPrinter_PrintBookingReceipt(b.get(), 0, false, err));
    EXPECT_TRUE(err.contains(QString::number(nobody))) << err.toStdString();
    uint8_t mode = 0;
    QString device;
    // Mode and device are read from the stored settings, so they are available even though the
    // last print failed. The device text joins address and port with a colon.
    ASSERT_TRUE(TicketPrinter_GetPrintModeAndDevice(mode, device));
    EXPECT_EQ(mode, TPrintModes::kRawTCP);
    EXPECT_EQ(device, u"127.0.0.1:"_s + QString::number(nobody));
}

}  // namespace TicketPrinterCopies_Test_detail
