/*
 * Checks what is shown for one selected booking (header, guest details, commands, totals,
 * placeholders) and the receipts printed from its rows. The text tests build a booking with
 * Booking, or pass null, and compare the exact Italian wording returned by
 * TPayments_OneBooking_Testi. The receipt tests take {B2} from Stagione, put a TPdfPrinter in
 * place before printing, and judge the result by the returned flag, the error text and the files
 * produced. The last test prints through background tasks, with a repository double as the source,
 * and waits on the main thread for both answers.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "../../Printing/PdfTestSupport.h"
#include "Modelli/Pagamenti/ContoMovimento_Unit.h"
#include "Modelli/Pagamenti/Payments_OneBooking_Testi_Unit.h"
#include "Printing/StampaDocumentiHelper_Unit.h"
#include "RiepilogoPagamentiTestSupport.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/TRitornoAlMainThread_Unit.h"

using namespace Qt::StringLiterals;
using namespace riepilogo_pagamenti_test;

namespace Payments_OneBooking_Test_detail {

using T = TPOTipo_Enum;

// Adds nothing to its base; it gives these tests a suite name of their own while the base still
// prepares the locale, the dialog service and the booking cache.
class UnaPrenotazione : public RiepilogoPagamentiTest {};

// Days are counted with both ends included: 1 to 3 July is 3gg, and a stay within one day is 1g
// with a single date. An empty title also drops its colon, while a null booking keeps the title
// and replaces the rest.
TEST_F(UnaPrenotazione, TheHeaderNamesTheBookingAndItsStay) {
    auto one = Booking(u"{X1}", u"24.50", u"Rossi", D(7, 10), D(7, 10), T::POTipo_Occupazione, "0", "0", false);
    auto three = Booking(u"{X2}", u"24.51", u"", D(7, 1), D(7, 3), T::POTipo_Prenotazione, "0", "0", false);
    EXPECT_EQ(TPayments_OneBooking_Testi::HeaderText(u"PRENOTAZIONE SELEZIONATA"_s, one.get()),
              u"PRENOTAZIONE SELEZIONATA: 24.50, 1g: 10/07/2024, Rossi"_s);
    EXPECT_EQ(TPayments_OneBooking_Testi::HeaderText(u"PRENOTAZIONE SELEZIONATA"_s, three.get()),
              u"PRENOTAZIONE SELEZIONATA: 24.51, 3gg: 01/07/2024 - 03/07/2024, (nome ospite non specificato)"_s);
    EXPECT_EQ(TPayments_OneBooking_Testi::HeaderText(QString(), three.get()),
              u"24.51, 3gg: 01/07/2024 - 03/07/2024, (nome ospite non specificato)"_s);
    EXPECT_EQ(TPayments_OneBooking_Testi::HeaderText(u"PRENOTAZIONE SELEZIONATA"_s, nullptr),
              u"PRENOTAZIONE SELEZIONATA: (nessuna prenotazione selezionata)"_s);
}

TEST_F(UnaPrenotazione, TheGuestsContactDataOrTheirStandIns) {
    auto b = Booking(u"{X1}", u"24.50", u"Rossi", D(7, 10), D(7, 12), T::POTipo_Occupazione, "0", "0", false);
    b->SetOspiteEmail(u"rossi@example.it"_s);
    b->ClienteNellaPO()->Targhe = u"AB123CD"_s;
    // A host name puts the "Domiciliato presso:" line on top of the address. The filled parts then
    // follow on lines of their own, and the last one ends with a newline too.
    b->ClienteNellaPO()->DomiciliatoPresso = u"Hotel Lido"_s;
    b->ClienteNellaPO()->IndirizzoR1 = u"Via Roma 1"_s;
    b->ClienteNellaPO()->IndirizzoR3 = u"Rimini"_s;
    const TBooking_Details_Testi d = TPayments_OneBooking_Testi::Dettagli(b.get());
    EXPECT_EQ(d.Ospite, u"Rossi\nAB123CD"_s);
    EXPECT_EQ(d.Telefono, u"333 111"_s);
    EXPECT_EQ(d.Email, u"rossi@example.it"_s);
    EXPECT_EQ(d.Indirizzo, u"Domiciliato presso:\nHotel Lido\nVia Roma 1\nRimini\n"_s);

    auto anon = Booking(u"{X2}", u"24.51", u"", D(7, 10), D(7, 12), T::POTipo_Occupazione, "0", "0", false);
    const TBooking_Details_Testi e = TPayments_OneBooking_Testi::Dettagli(anon.get());
    EXPECT_EQ(e.Ospite, u"(nome ospite non specificato)"_s);
    EXPECT_EQ(e.Telefono, u"(telefono non specificato)"_s);
    EXPECT_EQ(e.Email, u"(email non specificata)"_s);
    EXPECT_EQ(e.Indirizzo, QString());
    const TBooking_Details_Testi none = TPayments_OneBooking_Testi::Dettagli(nullptr);
    // Joining the four texts checks in one go that each is empty.
    EXPECT_EQ(none.Ospite + none.Telefono + none.Email + none.Indirizzo, QString());
}

// One row of the command table: a booking's state and settled flag, then the caption and the two
// switches expected from them.
struct TCasoComandi {
    T Stato;
    bool Pagato;
    const char16_t* Caption;
    bool CheckOut, Annulla;
};

// The caption follows the settled flag alone and offers the opposite value. Check-out and cancel
// follow the state: a booking on hold can be cancelled but not checked out, and a cancelled or
// ended one allows neither.
TEST_F(UnaPrenotazione, WhichCommandsApplyToTheBookingsState) {
    const TCasoComandi casi[] = {
        {T::POTipo_NON_SPECIFICATO, false, u"Imposta come\nPAGATO", true, true},
        {T::POTipo_Prenotazione, true, u"Imposta come\nNON PAGATO", true, true},
        {T::POTipo_Occupazione, false, u"Imposta come\nPAGATO", true, true},
        {T::POTipo_Prenotazione_InAttesa, false, u"Imposta come\nPAGATO", false, true},
        {T::POTipo_Prenotazione_Annullata, true, u"Imposta come\nNON PAGATO", false, false},
        {T::POTipo_Occupazione_Terminata, false, u"Imposta come\nPAGATO", false, false},
    };
    for (const TCasoComandi& c : casi) {
        auto b = Booking(u"{X}", u"X", u"Rossi", D(7, 10), D(7, 12), c.Stato, "0", "0", c.Pagato);
        const TBooking_Commands_Stato s = TPayments_OneBooking_Testi::Comandi(b.get());
        // Settling and deleting are expected to be enabled in every row, so they have no column in
        // the table. The state number appended to a failure tells which row it was.
        EXPECT_TRUE(s.PagatoAbilitato) << int(c.Stato);
        EXPECT_EQ(s.PagatoCaption, QString::fromUtf16(c.Caption)) << int(c.Stato);
        EXPECT_EQ(s.CheckOutAbilitato, c.CheckOut) << int(c.Stato);
        EXPECT_EQ(s.AnnullaAbilitato, c.Annulla) << int(c.Stato);
        EXPECT_TRUE(s.EliminaAbilitato) << int(c.Stato);
    }
    // Cleared: everything enabled.
    const TBooking_Commands_Stato none = TPayments_OneBooking_Testi::Comandi(nullptr);
    EXPECT_TRUE(none.PagatoAbilitato && none.CheckOutAbilitato && none.AnnullaAbilitato && none.EliminaAbilitato);
}

// Amounts as text, then which column shows the difference and how it reads; a hidden difference
// has an empty text.
struct TCasoTotali {
    const char* Acquisti;
    const char* Pagamenti;
    bool DiffPurchases;
    QString DiffPurchasesText;
    bool DiffPayments;
    QString DiffPaymentsText;
};

// The difference appears under the smaller column and without a sign: purchases of 100 against
// payments of 60 show 40,00 under payments, and the reverse shows it under purchases. Equal sums
// show neither.
TEST_F(UnaPrenotazione, TotalsAndTheDifferenceUnderTheRightColumn) {
    const TCasoTotali casi[] = {
        {"100", "60", false, QString(), true, u"40,00 \u20AC"_s},
        {"60", "100", true, u"40,00 \u20AC"_s, false, QString()},
        {"60", "60", false, QString(), false, QString()},
    };
    for (const TCasoTotali& c : casi) {
        TContoMovimento acquisto, pagamento;
        acquisto.RowKind = TOperationKindEnum::ok_Acquisto;
        acquisto.ValoreAcquisti = C(c.Acquisti);
        pagamento.RowKind = TOperationKindEnum::ok_Pagamento;
        pagamento.ValorePagamenti = C(c.Pagamenti);
        // The null entry must be skipped: the count below is 2, not 3.
        const TPayments_Grid_Totali t = TPayments_OneBooking_Testi::Totali({&acquisto, &pagamento, nullptr});
        EXPECT_EQ(t.TotaleRighe, u"Righe: 2"_s);
        EXPECT_EQ(t.DiffPurchasesVisibile, c.DiffPurchases) << c.Acquisti << c.Pagamenti;
        EXPECT_EQ(t.DiffPurchases, c.DiffPurchasesText) << c.Acquisti << c.Pagamenti;
        EXPECT_EQ(t.DiffPaymentsVisibile, c.DiffPayments) << c.Acquisti << c.Pagamenti;
        EXPECT_EQ(t.DiffPayments, c.DiffPaymentsText) << c.Acquisti << c.Pagamenti;
        // A zero amount leaves its cell empty.
        EXPECT_EQ(TPayments_OneBooking_Testi::CellText(&acquisto, 3), QString());
        // Column 2 holds purchases and column 3 payments, so a payment row leaves column 2 empty.
        EXPECT_EQ(TPayments_OneBooking_Testi::CellText(&pagamento, 2), QString());
    }
    // A booking without payments: no rows and zero totals.
    const TPayments_Grid_Totali none = TPayments_OneBooking_Testi::Totali({});
    EXPECT_EQ(none.TotaleRighe, u"Righe: 0"_s);
    EXPECT_EQ(none.TotaleDare, u"0,00 \u20AC"_s);
    EXPECT_EQ(none.TotaleAvere, u"0,00 \u20AC"_s);
    EXPECT_FALSE(none.DiffPaymentsVisibile || none.DiffPurchasesVisibile);

    // The rows of a booking: all payments, newest first, the time left out at midnight.
    auto b = Booking(u"{X}", u"24.50", u"Rossi", D(7, 10), D(7, 12), T::POTipo_Occupazione, "100", "70", false);
    // One payment at midnight and one at 18:05 cover both date forms; without a text argument,
    // Pagamento describes them as "Acconto" and "Rimborso" by their sign.
    Pagamento(b.get(), 1, D(7, 9), "100");
    Pagamento(b.get(), 2, DT(7, 10, 18, 5), "-30");
    const auto list = TPayments_Factory_Booking::FromBooking(b.get());
    QList<QStringList> rows;
    for (const TContoMovimento* m : list->ToArray(TContoMovimentoOrderBy::plob_Date)) {
        QStringList cells;
        for (int col = 0; col < 4; ++col) cells << TPayments_OneBooking_Testi::CellText(m, col);
        rows << cells;
    }
    // The refund stays in the payments column with its minus sign and does not move over to
    // purchases.
    EXPECT_EQ(rows, (QList<QStringList>{{u"10/07/2024 18:05:00"_s, u"Rimborso"_s, QString(), u"-30,00 \u20AC"_s},
                                        {u"09/07/2024"_s, u"Acconto"_s, QString(), u"100,00 \u20AC"_s}}));
}

// Kind 2 is where the two texts part: the grid speaks of a booking without payments, the panel of
// a filter that is too narrow. An unknown kind such as 7 gives an empty text.
TEST_F(UnaPrenotazione, ThePlaceholdersByKind) {
    struct TCaso {
        int32_t Kind;
        const char16_t* Griglia;
        const char16_t* Pannello;
    };
    const TCaso casi[] = {
        {0, u"Dati non disponibili.", u"Dati non disponibili."},
        {1, u"L'elenco è vuoto perché nessuna prenotazione è stata selezionata.",
         u"L'elenco è vuoto perché nessuna prenotazione è stata selezionata."},
        {2, u"L'elenco è vuoto perché nessun pagamento è stato eseguito per la prenotazione.",
         u"L'elenco è vuoto perché il filtro è troppo restrittivo."},
        {7, u"", u""},
    };
    for (const TCaso& c : casi) {
        EXPECT_EQ(TPayments_OneBooking_Testi::SottotitoloGriglia(c.Kind), QString::fromUtf16(c.Griglia));
        EXPECT_EQ(TPayments_OneBooking_Testi::SottotitoloPannello(c.Kind), QString::fromUtf16(c.Pannello));
    }
    EXPECT_EQ(TPayments_OneBooking_Testi::TitoloPlaceholder(), u"ELENCO PAGAMENTI DELLA PRENOTAZIONE SELEZIONATA"_s);
}

// ---- receipts of a row

TEST_F(UnaPrenotazione, NoBookingOrNoNumberPrintsNothing) {
    pdf_test::TPdfPrinter pdf;
    auto b = Stagione();
    // Points into the list held by b, which must stay alive while po is used.
    const TPrenotazione* po = b->Find(u"{B2}"_s);
    struct TCaso {
        const TPrenotazione* Po;
        int32_t Num;
    };
    // A null booking with a valid number, then a valid booking with 0 and with a negative number,
    // so each precondition fails by itself.
    for (const TCaso& c : {TCaso{nullptr, 1}, TCaso{po, 0}, TCaso{po, -1}}) {
        // Starting from a leftover text proves that the call clears err, not merely that it leaves
        // it alone. It is set again before the second call, because the first has emptied it.
        QString err = u"old"_s;
        EXPECT_FALSE(TStampaDocumentiHelper::StampaRicevutaDiPagamento(c.Po, c.Num, TPrintPaymentReceipt_Mode::pprm_PrintNum, err));
        EXPECT_EQ(err, QString());
        err = u"old"_s;
        EXPECT_FALSE(TStampaDocumentiHelper::StampaRicevutaDiAcquisto(c.Po, c.Num, TPrintPaymentReceipt_Mode::pprm_PrintNum, err));
        EXPECT_EQ(err, QString());
    }
    EXPECT_TRUE(pdf.Files().isEmpty());
}

TEST_F(UnaPrenotazione, APaymentReceiptWithOrWithoutNumbering) {
    // The printed text can be read only through pdftotext, so without it there is nothing to
    // compare.
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    pdf_test::TPdfPrinter pdf;
    auto b = Stagione();
    const TPrenotazione* po = b->Find(u"{B2}"_s);
    QString err;
    // Row 2 of {B2} is the payment of 200 made on 9 July, hence the 200,00 looked for in both
    // texts.
    ASSERT_TRUE(TStampaDocumentiHelper::StampaRicevutaDiPagamento(po, 2, TPrintPaymentReceipt_Mode::pprm_PrintNum, err)) << err.toStdString();
    ASSERT_TRUE(TStampaDocumentiHelper::StampaRicevutaDiPagamento(po, 2, TPrintPaymentReceipt_Mode::pprm_PrintNoNum, err)) << err.toStdString();
    // The two files are indexed next, in printing order, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(pdf.Files().size(), 2);
    const QString numerata = pdf_test::TPdfPrinter::Text(pdf.Files()[0]);
    const QString libera = pdf_test::TPdfPrinter::Text(pdf.Files()[1]);
    EXPECT_TRUE(numerata.contains(u"24.2"_s)) << numerata.toStdString();
    EXPECT_TRUE(numerata.contains(u"200,00"_s)) << numerata.toStdString();
    // Booking and row are the same for both receipts, so the mode is what makes their texts
    // differ.
    EXPECT_NE(numerata, libera);
    EXPECT_TRUE(libera.contains(u"200,00"_s)) << libera.toStdString();
}

TEST_F(UnaPrenotazione, APurchaseReceiptIgnoresTheTotalsChoice) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    pdf_test::TPdfPrinter pdf;
    auto b = Stagione();
    TPrenotazione* po = b->Find(u"{B2}"_s);
    auto acquisto = std::make_unique<TPOS_Acquisto>();
    // The number passed to the receipt call, 1, has to match this progressive number.
    acquisto->NumeroProgressivo = 1;
    po->POS_Acquisti()->Add(std::move(acquisto));
    QString err;
    for (auto mode : {TPrintPaymentReceipt_Mode::pprm_PrintNoNum, TPrintPaymentReceipt_Mode::pprm_PrintNoNum_Totals})
        ASSERT_TRUE(TStampaDocumentiHelper::StampaRicevutaDiAcquisto(po, 1, mode, err)) << err.toStdString();
    ASSERT_EQ(pdf.Files().size(), 2);
    // The extracted text is compared instead of the bytes, because a PDF can carry data such as
    // its creation time.
    EXPECT_EQ(pdf_test::TPdfPrinter::Text(pdf.Files()[0]), pdf_test::TPdfPrinter::Text(pdf.Files()[1]));
}

TEST_F(UnaPrenotazione, AFailedPrinterGivesItsReason) {
    // This printer refuses with the given reason. No text is read back, so the test does not need
    // pdftotext.
    pdf_test::TPdfPrinter pdf(u"Nessuna stampante."_s);
    auto b = Stagione();
    QString err;
    // Payment 1 exists in {B2}, so the failure comes from the printer and not from a missing row.
    EXPECT_FALSE(TStampaDocumentiHelper::StampaRicevutaDiPagamento(b->Find(u"{B2}"_s), 1,
                                                                  TPrintPaymentReceipt_Mode::pprm_PrintNum, err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_TRUE(err.contains(u"Nessuna stampante."_s)) << err.toStdString();
}

TEST_F(UnaPrenotazione, TheRowsReceiptReadsTheBookingOnATask) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    pdf_test::TPdfPrinter pdf;
    // Shared ownership lets the lambdas passed to the tasks keep the repository alive for as long
    // as they need it.
    auto repo = std::make_shared<TControllerPrenotazioniFinto>();
    auto b = Stagione();
    repo->Metti(*b->Find(u"{B2}"_s));
    TRitornoAlMainThread ritorno;
    QStringList esiti;
    // Appends to esiti without a lock while the wait below reads it on the main thread, so the
    // answers have to arrive on that thread.
    const auto done = [&](const QString& a_msg) { esiti << a_msg; };
    TStampaDocumentiHelper::StampaRigaAsync(u"{B2}"_s, true, 1, TPrintPaymentReceipt_Mode::pprm_PrintNum,
                                            [repo] { return repo; }, ritorno.Handle(), done);
    // This id was never put in the repository, so the read fails and the task has to report an
    // error without printing.
    TStampaDocumentiHelper::StampaRigaAsync(u"{NESSUNA}"_s, true, 1, TPrintPaymentReceipt_Mode::pprm_PrintNum,
                                            [repo] { return repo; }, ritorno.Handle(), done);
    ASSERT_TRUE(Attendi([&] { return esiti.size() == 2; }));
    // The tasks may finish in either order. Sorting puts the empty text, which stands for success,
    // first.
    esiti.sort();
    EXPECT_EQ(esiti, (QStringList{QString(), u"Errore."_s}));
    EXPECT_EQ(pdf.Files().size(), 1);
    // Reading the booking must not block the main thread; the repository double checks the thread
    // of each call it notes.
    EXPECT_TRUE(repo->TuttoFuoriDalMainThread());
}

}  // namespace Payments_OneBooking_Test_detail
