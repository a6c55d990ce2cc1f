/*
 * Checks the texts that say whether a booking receipt can be printed on a ticket printer or on a
 * page, then the print itself and the success flag and message that its callback receives. Fakes
 * are installed in process-wide slots, where TAggiungiPO_Stampa finds them without being handed
 * them. The fixture clears the ticket service after each test, while the test that installs a port
 * removes it itself. Each print is started and then waited for, because the callback writes its
 * result into locals of the test.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include "../Foundation/PathsTestFolder.h"
#include "PdfTestSupport.h"
#include "Printing/AggiungiPO_Stampa_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Printing/TPrinterServer_ServerSide_Cfg_Unit.h"
#include "Printing/TVirtualPortSendReceiveHelper_Unit.h"
#include "Printing/TicketPrinter_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiPO_Stampa_Test_detail {

namespace {

// Ticket service whose answers are plain fields. A test that keeps its shared_ptr can change them
// after Install, and can read back what the last print was asked for.
class TFakeTicket final : public ITicketPrinterService {
public:
    TFakeTicket(bool a_configured, int32_t a_mode, const QString& a_device)
        : Configured(a_configured), Mode(a_mode), Device(a_device) {}
    // Fills mode and device even when it returns false. The first row of the table relies on this:
    // a device name is there, yet the false result alone must make the printer unusable.
    bool GetPrintModeAndDevice(int32_t& a_mode, QString& a_device) override {
        a_mode = Mode;
        a_device = Device;
        return Configured;
    }
    bool PrintBookingReceipt(const TPrenotazione*, int32_t a_acquisto, bool a_numerata, QString& a_errore) override {
        Calls++;
        LastPurchase = a_acquisto;
        LastNumbered = a_numerata;
        // Raise wins over Error: the exception leaves before a_errore is written, so the caller
        // can only learn the text from the exception.
        if (Raise) throw std::runtime_error("porta chiusa");
        a_errore = Error;
        // Success is nothing but an empty Error, so giving Error a text is enough to make a print
        // fail.
        return Error.isEmpty();
    }
    bool Configured;
    int32_t Mode;
    QString Device;
    QString Error;
    bool Raise = false;
    int Calls = 0;
    // Starts at 0, so the -1 expected after a print can only have come from the call.
    int32_t LastPurchase = 0;
    bool LastNumbered = false;
};

class AggiungiPOStampa : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a fake never stays installed for the next test.
    // Installing null brings back the ESC/POS service, which the wizard test needs.
    void TearDown() override { TTicketPrinterService::Install(nullptr); }
    // Built anew for each test. The page test counts on finding no print configuration at its
    // start.
    TTempDocumentsFolder FDocs;
};

TEST_F(AggiungiPOStampa, TicketPrinterCheckTable) {
    const QString none =
        u"Non è possibile stampare utilizzando la stampante ESC/POS perché nessuna stampante ESC/POS è stata configurata.\n"
        u"Per rimediare, configurare una stampante ESC/POS nelle opzioni di configurazione."_s;
    struct TCase {
        bool Configured;
        int Mode;
        QString Device;
        bool Usable;
        QString Text;
    };
    // Modes 0 to 4 are usable as long as a device is named, and an empty device gives the same
    // text as no configuration. Mode 5 is refused even with a device, with a text of its own that
    // quotes the number. Modes 0 and 1 share the OPOS wording, and mode 4 adds no driver after the
    // name.
    const QList<TCase> cases = {
        {false, 0, u"TM-T20"_s, false, none},
        {true, 0, u"TM-T20"_s, true, u"Stampante: TM-T20, driver OPOS\nPer modificare la stampante utilizzare le opzioni di configurazione"_s},
        {true, 1, u"TM-T20"_s, true, u"Stampante: TM-T20, driver OPOS\nPer modificare la stampante utilizzare le opzioni di configurazione"_s},
        {true, 4, u"192.168.1.5"_s, true, u"Stampante: 192.168.1.5\nPer modificare la stampante utilizzare le opzioni di configurazione"_s},
        {true, 0, QString(), false, none},
        {true, 1, QString(), false, none},
        {true, 4, QString(), false, none},
        {true, 2, u"192.168.1.9:9100"_s, true,
         u"Stampante: 192.168.1.9:9100, rete TCP\nPer modificare la stampante utilizzare le opzioni di configurazione"_s},
        {true, 3, u"192.168.1.8"_s, true,
         u"Stampante: 192.168.1.8, ePOS-Print\nPer modificare la stampante utilizzare le opzioni di configurazione"_s},
        {true, 2, QString(), false, none},
        {true, 3, QString(), false, none},
        {true, 5, u"x"_s, false,
         u"Non è possibile stampare utilizzando la stampante ESC/POS perché la modalità di stampa 5 non è implementata.\n"
         u"Per rimediare, configurare una stampante ESC/POS nelle opzioni di configurazione."_s},
    };
    for (const TCase& c : cases) {
        TTicketPrinterService::Install(std::make_shared<TFakeTicket>(c.Configured, c.Mode, c.Device));
        QString text;
        EXPECT_EQ(TAggiungiPO_Stampa::StampanteTicket_Verifica(text), c.Usable) << c.Mode;
        EXPECT_EQ(text, c.Text) << c.Mode;
    }
    // The ESC/POS ticket printer itself: a new configuration names no printer, so it is not usable.
    TTicketPrinterService::Install(nullptr);
    QString text;
    EXPECT_FALSE(TAggiungiPO_Stampa::StampanteTicket_Verifica(text));
    EXPECT_EQ(text, none);
    const QString msg = TAggiungiPO_Stampa::MessaggioTicketNonUsabile(text);
    EXPECT_TRUE(msg.startsWith(u"La prenotazione non è stata registrata.\n"_s));
    // The reason from StampanteTicket_Verifica must go into the longer message unchanged, with
    // three line feeds on either side.
    EXPECT_TRUE(msg.contains(u"\n\n\n"_s + none + u"\n\n\nNon è possibile stampare la ricevuta"_s)) << msg;
}

TEST_F(AggiungiPOStampa, PageAvailabilityFollowsTheConfigurationFile) {
    auto d = TAggiungiPO_Stampa::Stampa_AggiornaDisponibilita();
    EXPECT_FALSE(d.Disponibile);
    EXPECT_EQ(d.Perche, u"Non è possibile stampare perché è necessario creare una configurazione di stampa. Usa il pulsante "
                        u"[Configurazione] posto in alto a destra."_s);
    // While printing is unavailable both hints repeat the reason; once it is available each has
    // its own wording and Perche is empty.
    EXPECT_EQ(d.Hint_Num, d.Perche);
    EXPECT_EQ(d.Hint_NoNum, d.Perche);
    EXPECT_TRUE(TAggiungiPO_Stampa::MessaggioPaginaNonUsabile().contains(
        u"perché la stampante non è stata configurata.\n\nPer risolvere:\nNella finestra iniziale"_s));
    // "{}" reads as print mode 0, which offers no printing; a configuration that prints one A4 page does.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName(), "{}"));
    EXPECT_FALSE(TAggiungiPO_Stampa::Stampa_AggiornaDisponibilita().Disponibile);
    // Only the file changes between the calls, so the new answer shows that the configuration is
    // read again each time and not remembered.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName(),
                                                "{\"printReceiptCfg\":{\"printAs\":1}}"));
    d = TAggiungiPO_Stampa::Stampa_AggiornaDisponibilita();
    EXPECT_TRUE(d.Disponibile);
    EXPECT_TRUE(d.Perche.isEmpty());
    EXPECT_EQ(d.Hint_Num, u"Salva e stampa la ricevuta fiscale con numerazione."_s);
    EXPECT_EQ(d.Hint_NoNum, u"Salva e stampa il modello \"ricevuta fiscale\" senza numerazione."_s);
}

TEST_F(AggiungiPOStampa, AFailedPrintAfterTheSaveSaysSoAndAPagePrintsOnPdf) {
    TPrenotazione b;
    b.Codice = u"B-9"_s;
    b.OspiteNome = u"Bianchi"_s;
    b.TotaleDaPagare = Currency(80);
    QObject context;
    auto fake = std::make_shared<TFakeTicket>(true, 4, u"x"_s);
    fake->Error = u"Carta esaurita."_s;
    TTicketPrinterService::Install(fake);
    // printed starts as true because false is expected first: a callback that never set it would
    // be noticed.
    bool done = false, printed = true;
    QString msg;
    TAggiungiPO_Stampa::Stampa(&b, TStampaRicevuteCome::src_Ticket_Num, &context, [&](bool a_ok, const QString& a_msg) {
        printed = a_ok;
        msg = a_msg;
        done = true;
    });
    // qWaitFor keeps the event loop running until the callback has set done, or gives up after
    // kHangMs. The checks below mean nothing without a result, hence ASSERT.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    EXPECT_FALSE(printed);
    EXPECT_EQ(msg, u"La prenotazione è stata registrata, ma la ricevuta della prenotazione non è stata stampata.\n\n"
                   u"Messaggio di errore: Carta esaurita."_s);
    EXPECT_EQ(fake->LastPurchase, -1);
    EXPECT_TRUE(fake->LastNumbered);

    // Error still holds "Carta esaurita.", so the message checked below must come from the
    // exception and not from that field.
    fake->Raise = true;
    // Without this reset qWaitFor would return at once and the checks would read the previous
    // print's result.
    done = false;
    TAggiungiPO_Stampa::Stampa(&b, TStampaRicevuteCome::src_Ticket_NoNum, &context, [&](bool a_ok, const QString& a_msg) {
        printed = a_ok;
        msg = a_msg;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    // An exception thrown by the service does not escape from Stampa; it reaches the callback as a
    // message, with "Errore: " before its text.
    EXPECT_TRUE(msg.endsWith(u"Messaggio di errore: Errore: porta chiusa"_s)) << msg;
    // The first print left this true, so false proves that the second call passed its own value.
    EXPECT_FALSE(fake->LastNumbered);

    // Leaves the test here when the tool is missing; the ticket checks above have already run by
    // then.
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    pdf_test::TPdfPrinter pdf;
    done = false;
    TAggiungiPO_Stampa::Stampa(&b, TStampaRicevuteCome::src_Page_NoNum, &context, [&](bool a_ok, const QString& a_msg) {
        printed = a_ok;
        msg = a_msg;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    EXPECT_TRUE(printed) << msg;
    ASSERT_EQ(pdf.Files().size(), 1);
    const QString text = pdf_test::TPdfPrinter::Text(pdf.Files()[0]);
    EXPECT_TRUE(text.contains(u"B-9"_s)) << text;
    EXPECT_TRUE(text.contains(u"Bianchi"_s)) << text;
    // Code and guest name show that the page was readable, so the missing number is a real absence
    // and not an empty text.
    EXPECT_FALSE(text.contains(u"Ricevuta num."_s)) << text;
}

// The wizard's save-and-print reaches the configured ticket printer: here a port that records
// what it is sent.
class TRecordingPort final : public IVirtualPortSendReceiveHelper {
public:
    QString PreparePortName_forWin32CreateFile(const QString& a_portName) const override { return a_portName; }
    // Keeps only the last block sent. The checks on the opening bytes, the code and the name
    // therefore hold only if all three arrive in one Send.
    bool Send(const QString& a_portName, const QByteArray& a_dataOut, QString&) override {
        Port = a_portName;
        Sent = a_dataOut;
        return true;
    }
    // Both calls that read from a printer fail, so the print must succeed without an answer from
    // the device.
    bool SendReceive(const QString&, const QByteArray&, int32_t, QByteArray&, QString&) override { return false; }
    bool ConnectAndReadInfo(const QString&, TESCPOS_GS_I_n, QString&, int32_t&, QString&) override { return false; }
    QString Port;
    QByteArray Sent;
};

// No fake service here: the settings written to the repository must travel through the real ticket
// service to the port.
TEST_F(AggiungiPOStampa, TheWizardPrintsOnTheConfiguredTicketPrinter) {
    TPrinterServer_ServerSide_Cfg c;
    c.ImpostaDefault();
    c.PrintMode = 4;
    c.VirtualCOMPortName = u"/dev/ttyUSB3"_s;
    QString err;
    // Has to come before StampanteTicket_Verifica and Stampa, which are expected to find this mode
    // and port name.
    ASSERT_TRUE(TPrinterServer_ServerSide_Cfg_Repository::Write(&c, err)) << err.toStdString();
    auto port = std::make_shared<TRecordingPort>();
    TicketPrinter_Services::InstallVirtualPort(port);
    QString text;
    EXPECT_TRUE(TAggiungiPO_Stampa::StampanteTicket_Verifica(text));
    EXPECT_EQ(text, u"Stampante: /dev/ttyUSB3\nPer modificare la stampante utilizzare le opzioni di configurazione"_s);

    TPrenotazione b;
    b.Codice = u"B-12"_s;
    b.OspiteNome = u"Verdi"_s;
    QObject context;
    bool done = false, printed = false;
    QString msg;
    TAggiungiPO_Stampa::Stampa(&b, TStampaRicevuteCome::src_Ticket_NoNum, &context, [&](bool a_ok, const QString& a_msg) {
        printed = a_ok;
        msg = a_msg;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, calvexa_test::kHangMs));
    // TearDown resets the ticket service but not the port. The local shared_ptr keeps the
    // recording alive for the checks below.
    TicketPrinter_Services::InstallVirtualPort(nullptr);
    EXPECT_TRUE(printed) << msg.toStdString();
    EXPECT_EQ(port->Port, u"/dev/ttyUSB3"_s);
    EXPECT_TRUE(port->Sent.startsWith(QByteArray::fromHex("1B401B7413")));
    EXPECT_TRUE(port->Sent.contains("B-12"));
    EXPECT_TRUE(port->Sent.contains("Verdi"));
}

}  // namespace
}  // namespace AggiungiPO_Stampa_Test_detail
