/*
 * Checks how a payment or refund is added to a booking and how its receipt is printed after the
 * store. Tests build a booking in memory, give it to the payment model, close the model with
 * filled controls and an action, then compare the outcome, the validation messages and the
 * booking's totals. The outcome carries a print request, which the later tests hand to Prenota and
 * release with RegistrazioneTerminata once the store has succeeded or failed. Printing runs off
 * the main thread, so those tests process events before judging the result. The fixture's model is
 * reused by successive saves.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "../../Printing/PdfTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonWriter_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_JsonReader_Unit.h"
#include "../../Modelli/FixedClockTestSupport.h"
#include "App/Pagamenti/POS_Pagamenti_Aggiungi_Unit.h"
#include "../../Modelli/PrenotazioneTestSupport.h"
#include "Data/StampaRicevuta_Numerazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace POS_Pagamenti_Aggiungi_Test_detail {

using namespace prenotazione_test;
using A = TPaymentView_CloseAction;

namespace {

// Residual and paid mark are derived from the two amounts, so the booking starts consistent: "100"
// and "30" give a residual of 70, not paid; "100" and "100" give 0, paid. The paid amount has no
// payment row behind it, which is why the tests can expect a count of 0 or 1 rows whatever was
// paid before.
std::unique_ptr<TPrenotazione> Booking(const char* a_toPay, const char* a_paid) {
    auto b = std::make_unique<TPrenotazione>();
    b->Id = u"{B}"_s;
    b->Codice = u"B-42"_s;
    b->OspiteNome = u"Rossi Mario"_s;
    b->TotaleDaPagare = C(a_toPay);
    b->TotalePagato = C(a_paid);
    b->TotaleResiduo = b->TotaleDaPagare - b->TotalePagato;
    b->Pagato = b->TotaleResiduo <= Currency();
    return b;
}

// The chosen day is the day of kNow, so a payment saved with these controls takes the control's
// time as its operation time. A test that needs another day overwrites GiornoScelto afterwards.
TPOS_AggiungiPagamento_Controlli Controls(const QString& a_amount, const QString& a_descr, bool a_close = false) {
    TPOS_AggiungiPagamento_Controlli c;
    c.ImportoTesto = a_amount;
    c.Descrizione = a_descr;
    c.GiornoScelto = D(7, 10);
    c.DataOraControllo = kNow;
    c.ImpostaChiuso = a_close;
    return c;
}

// Keeps the validation's own order, so comparing the whole list checks wording, order and that no
// further message is present.
QStringList Messages(const TValidazioneEditazione& a_v) {
    QStringList out;
    for (int i = 0; i < a_v.Count(); ++i) out << a_v.Item(i).Testo;
    return out;
}

class AggiungiPagamento : public PrenotazioneTest {
protected:
    // The amounts typed in these tests use a decimal comma and the expected texts read like "30,00
    // €", so the Italian locale has to be the default before anything is parsed or formatted. The
    // default locale is process-wide.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Saves a_c on a_b with an action; the outcome. A question is answered with Risposta.
    TPOS_AggiungiPagamento_Esito Save(TPrenotazione* a_b, const TPOS_AggiungiPagamento_Controlli& a_c,
                                      A a_action = A::pvca_Save_DoNotPrint) {
        // The parameters end with this call, so whatever a test reads from the model later must
        // not depend on them. The booking itself belongs to the test and has to outlive its use
        // through the model.
        TFrame_POS_Pagamenti_Aggiungi_Parameters p{a_b};
        Model.ImpostaModello(&p);
        return Model.Chiudi(a_action, a_c, Chiedi());
    }
    // Records the question before answering, so a test can check what was asked even when the
    // answer is No. The callback captures the fixture and must not outlive it.
    TPOS_AggiungiPagamento_Model::TChiediSiNo Chiedi() {
        return [this](const QString& a_domanda) {
            Domande << a_domanda;
            return Risposta;
        };
    }
    TPOS_AggiungiPagamento_Model Model;
    // Yes by default, so tests that are not about the question get past it. The "upper limit" row
    // needs this: it pays 1000000 on a booking with 100 due.
    bool Risposta = true;
    // Grows with every question asked during a test; clear it before comparing a single save.
    QStringList Domande;
};

struct TCase {
    const char* Name;
    const char* Paid;  // before, on 100 to pay
    QString Amount;
    QString Descr;
    bool Close;
    QList<int> Refused;  // text ids; empty: saved
    // Compared only when the payment is saved; refused rows carry 0 as a filler.
    int Causale;
    // The four values after the save are compared for refused rows too, where they repeat the
    // starting money and so prove that a refusal changed nothing.
    const char* PaidAfter;
    const char* RefundsAfter;
    const char* ResidualAfter;
    bool PaidMarkAfter;
};

// An amount of zero needs a description, and empty or unreadable text counts as zero for that
// rule: "abc" alone gives two messages, "abc" with a description only one. The limits of plus and
// minus 1000000 are inclusive. The paid mark goes on when the residual is zero or less, or when
// the close box is set with an amount other than zero.
TEST_F(AggiungiPagamento, AmountDescriptionCauseAndTotalsTable) {
    // Two rows traced: "upper limit" leaves 100 - 1000000 = -999900, which still counts as paid.
    // The refund of 20 on a paid booking gives 80 paid and 20 due, so the paid mark is taken off
    // again; its cause is 19, while positive and zero amounts get 1.
    const QList<TCase> cases = {
        {"partial payment", "0", u"30"_s, u"Acconto"_s, false, {}, 1, "30", "0", "70", false},
        {"balance closes", "30", u"70"_s, u"Saldo"_s, false, {}, 1, "100", "0", "0", true},
        {"close box forces paid", "0", u"10"_s, u"x"_s, true, {}, 1, "10", "0", "90", true},
        {"zero without description", "0", u"0"_s, u"  "_s, false, {1313}, 0, "0", "0", "100", false},
        {"empty amount without description", "0", QString(), QString(), false, {1313}, 0, "0", "0", "100", false},
        {"not an amount without description", "0", u"abc"_s, QString(), false, {1274, 1313}, 0, "0", "0", "100", false},
        {"zero with description changes nothing", "0", u"0"_s, u"Rettifica"_s, true, {}, 1, "0", "0", "100", false},
        {"upper limit", "0", u"1000000"_s, u"x"_s, false, {}, 1, "1000000", "0", "-999900", true},
        {"beyond the upper limit", "0", u"1000000,01"_s, u"x"_s, false, {1274}, 0, "0", "0", "100", false},
        {"beyond the lower limit", "0", u"-1000001"_s, u"x"_s, false, {1274}, 0, "0", "0", "100", false},
        {"not an amount", "0", u"abc"_s, u"x"_s, false, {1274}, 0, "0", "0", "100", false},
        // Money given back after a full payment lowers what was paid: 20 is due again.
        {"refund after a full payment", "100", u"-20"_s, u"Storno"_s, false, {}, 19, "80", "0", "20", false},
        {"decimals to the ten-thousandth", "0", u"12,3456"_s, u"x"_s, false, {}, 1, "12.3456", "0", "87.6544", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A save changes the totals, so each row needs its own booking. The model is reused on
        // purpose: comparing the full message list also shows that a save does not carry messages
        // over from the row before.
        auto b = Booking("100", c.Paid);
        const TPOS_AggiungiPagamento_Esito e = Save(b.get(), Controls(c.Amount, c.Descr, c.Close));
        if (!c.Refused.isEmpty()) {
            EXPECT_TRUE(e.RestaAperta);
            EXPECT_FALSE(e.Salvato);
            QStringList expected;
            for (int id : c.Refused) expected << TTraduci::Id(id);
            EXPECT_EQ(Messages(Model.Validazione()), expected);
            EXPECT_TRUE(e.Messaggio.contains(TTraduci::Id(c.Refused.first())));
            EXPECT_EQ(b->PagamentiList_Count(), 0);
        } else {
            // These two are assertions because the payment is dereferenced below. A failure ends
            // the whole test, so the rows after it are not run.
            ASSERT_TRUE(e.Salvato);
            ASSERT_NE(e.Pagamento, nullptr);
            EXPECT_EQ(e.Pagamento->Causale, c.Causale);
            EXPECT_EQ(e.Pagamento->Descrizione, c.Descr);
            EXPECT_EQ(b->PagamentiList_Count(), 1);
        }
        EXPECT_EQ(b->TotalePagato, C(c.PaidAfter));
        EXPECT_EQ(b->TotaleRimborsi, C(c.RefundsAfter));
        EXPECT_EQ(b->TotaleResiduo, C(c.ResidualAfter));
        EXPECT_EQ(b->Pagato, c.PaidMarkAfter);
    }
}

// Money given back in cash lowers TotalePagato and must not be added to TotaleRimborsi as well.
// After the credit the residual is 100 - 30 - 100 = -30; after the refund it is 100 - 30 - 70 = 0.
// Counting the refund in both totals would leave it at -30 and the booking would never balance.
TEST_F(AggiungiPagamento, ARefundIsCountedOnce) {
    // 100 to pay, paid 100; 30 credited when equipment was removed; then 30 given back in cash.
    auto b = Booking("100", "0");
    ASSERT_TRUE(Save(b.get(), Controls(u"100"_s, u"Saldo"_s)).Salvato);
    // The credit is written straight into the total, so the residual has to be worked out again by
    // hand before the refund is saved.
    b->TotaleRimborsi += C("30");
    b->TotaleResiduo = TPOS_AggiungiPagamento_Model::Residuo(b.get());
    ASSERT_EQ(b->TotaleResiduo, C("-30"));
    const auto e = Save(b.get(), Controls(u"-30"_s, u"Storno"_s));
    ASSERT_TRUE(e.Salvato);
    EXPECT_EQ(e.Pagamento->Causale, 19);
    EXPECT_EQ(b->TotaleRimborsi, C("30"));
    EXPECT_EQ(b->TotalePagato, C("70"));
    EXPECT_EQ(b->TotaleResiduo, Currency());
    EXPECT_TRUE(b->Pagato);
}

// A refund gives back at most what the booking's payments add up to: a larger one is refused at
// the amount with that most, and the booking (stored and read back) keeps what it had.
TEST_F(AggiungiPagamento, ARefundNeverGivesBackMoreThanWasPaid) {
    // Most has two jobs: its value is the limit named in the refusal, and a null marks a row whose
    // refund must go through.
    struct TRefund {
        const char* Name;
        QList<QString> Payments;  // saved first, in order
        QString Refund;
        const char* Most;  // the most named when refused; nullptr: given back
        const char* PaidAfter;
    };
    // The limit follows what is left after earlier refunds: 10 - 4 = 6, so 6,01 is refused and the
    // message names 6. Several payments add up, 10 + 25,50 + 4,50 = 40, and giving back exactly
    // that sum is allowed. With nothing paid even one cent is too much.
    const QList<TRefund> cases = {
        {"nothing paid", {}, u"-0,01"_s, "0", "0"},
        {"all of it", {u"10"_s}, u"-10"_s, nullptr, "0"},
        {"a cent more", {u"10"_s}, u"-10,01"_s, "10", "10"},
        {"the sum of several", {u"10"_s, u"25,50"_s, u"4,50"_s}, u"-40"_s, nullptr, "0"},
        {"after an earlier refund", {u"10"_s, u"-4"_s}, u"-6,01"_s, "6", "6"},
        {"thirty on ten", {u"10"_s}, u"-30"_s, "10", "10"},
    };
    for (const TRefund& c : cases) {
        SCOPED_TRACE(c.Name);
        auto b = Booking("100", "0");
        for (const QString& p : c.Payments) ASSERT_TRUE(Save(b.get(), Controls(p, u"Acconto"_s)).Salvato);
        // Taken after the preparatory payments, so the expected count grows by one for a refund
        // given back and stays the same for a refused one.
        const int before = b->PagamentiList_Count();
        const TPOS_AggiungiPagamento_Esito e = Save(b.get(), Controls(c.Refund, u"Storno"_s));
        const QString most = c.Most ? Format(u"Si può restituire al massimo %m."_s, {C(c.Most)}) : QString();
        EXPECT_EQ(e.Salvato, !c.Most);
        EXPECT_EQ(e.RestaAperta, c.Most != nullptr);
        if (c.Most) EXPECT_EQ(Messages(Model.Validazione()), QStringList{most});
        EXPECT_EQ(b->PagamentiList_Count(), before + (c.Most ? 0 : 1));
        EXPECT_EQ(b->TotalePagato, C(c.PaidAfter));
        EXPECT_GE(b->TotalePagato, Currency());
        EXPECT_EQ(b->TotaleResiduo, C("100") - C(c.PaidAfter));
        // As stored: the document read back holds the same money.
        TPrenotazione back;
        // Writing and reading the booking back shows that a refused refund leaves no trace in the
        // stored form either, and that an accepted one is stored with the same totals and rows.
        ASSERT_TRUE(TCalvexa_Prenotazione_JsonReader::StringToPrenotazione(
            TCalvexa_Prenotazione_JsonWriter::PrenotazioneToString(b.get(), true), &back));
        EXPECT_EQ(back.TotalePagato, C(c.PaidAfter));
        EXPECT_EQ(back.TotaleResiduo, C("100") - C(c.PaidAfter));
        EXPECT_EQ(back.PagamentiList_Count(), before + (c.Most ? 0 : 1));
    }
    // A payment is never held back, whatever was paid.
    auto b = Booking("100", "0");
    // An empty text means the amount is allowed. A missing booking counts as one with nothing
    // paid, so a refund on it is refused with a limit of zero instead of failing.
    EXPECT_TRUE(TPOS_AggiungiPagamento_Model::ControllaRimborso(b.get(), C("500")).isEmpty());
    EXPECT_EQ(TPOS_AggiungiPagamento_Model::ControllaRimborso(nullptr, C("-1")),
              Format(u"Si può restituire al massimo %m."_s, {Currency()}));
}

// Ordinals continue from the highest one present, not from the number of rows: after 1, 2 and a
// row added by hand with 7, the next payment gets 8, although only three rows exist.
TEST_F(AggiungiPagamento, NumbersHistoryTextDateAndCloseBox) {
    auto b = Booking("100", "0");
    auto first = Save(b.get(), Controls(u"30"_s, u"Acconto"_s));
    ASSERT_TRUE(first.Salvato);
    EXPECT_EQ(first.Pagamento->PosizioneOrdinale, 1);
    EXPECT_EQ(first.Pagamento->DataOraOperazione, kNow);  // today: the control's time
    EXPECT_EQ(first.Pagamento->DataOraRegistrazione, kNow);
    EXPECT_TRUE(first.Pagamento->Id.isEmpty());
    auto c = Controls(u"20"_s, u"Acconto"_s);
    // The time part of a day other than today is dropped: 15:00 goes in, the start of that day
    // comes out.
    c.GiornoScelto = DT(7, 8, 15, 0);  // another day: that day at 00:00
    auto second = Save(b.get(), c);
    EXPECT_EQ(second.Pagamento->PosizioneOrdinale, 2);
    EXPECT_EQ(second.Pagamento->DataOraOperazione, D(7, 8));
    auto extra = std::make_unique<TPrenotazione_Pagamento>();
    extra->PosizioneOrdinale = 7;
    b->GetPagamentiList()->Add(std::move(extra));
    EXPECT_EQ(Save(b.get(), Controls(u"1"_s, u"x"_s)).Pagamento->PosizioneOrdinale, 8);

    // Three saves give three events. The row added directly to the list bypassed the model and
    // left no event behind.
    const auto events = b->EventiAccaduti_ToArray();
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0]->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Pagamento_Aggiunto);
    EXPECT_EQ(events[0]->Descrizione, u"Aggiunto pagamento num. 1 importo 30,00 \u20AC. Descrizione: Acconto"_s);

    TFrame_POS_Pagamenti_Aggiungi_Parameters p{b.get()};
    Model.ImpostaModello(&p);
    EXPECT_TRUE(Model.ImpostaChiuso_Disponibile());
    // The paid figure is 30 + 20 + 1 = 51; the row added by hand brought no amount into the total.
    EXPECT_EQ(Model.TestoInfo(), u"Aggiungi pagamento\nStato corrente: Acquisti: 100,00 \u20AC,Versato: 51,00 \u20AC,APERTO"_s);
    // The model reads the booking it was given rather than a snapshot, so the change shows at once
    // without another ImpostaModello. The close box is offered only while the booking is not yet
    // paid.
    b->Pagato = true;
    EXPECT_FALSE(Model.ImpostaChiuso_Disponibile());
    EXPECT_TRUE(Model.TestoInfo().endsWith(u",CHIUSO"_s));
}

TEST_F(AggiungiPagamento, CancelMissingModelAndUnknownAction) {
    auto b = Booking("100", "0");
    // Cancelling closes the panel without saving, whereas a refused save keeps it open; both leave
    // Salvato false, so RestaAperta is what tells them apart.
    const auto e = Save(b.get(), Controls(u"30"_s, u"x"_s), A::pvca_Cancel);
    EXPECT_FALSE(e.Salvato);
    EXPECT_FALSE(e.RestaAperta);
    EXPECT_EQ(e.Pagamento, nullptr);
    EXPECT_EQ(b->PagamentiList_Count(), 0);
    // A null parameter object raises an error at once. Parameters without a booking, as used
    // below, are accepted: the info text shrinks to its title and the refusal comes only when a
    // save is tried.
    EXPECT_EQ(calvexa_test::ErrorOf([&] { Model.ImpostaModello(nullptr); }), u"[Aggiungi pagamento] Modello == null!"_s);
    EXPECT_EQ(calvexa_test::ErrorOf([] { (void)TPaymentView_CloseAction_Effetto::Di(A(6)); }), u"Error Message"_s);
    TFrame_POS_Pagamenti_Aggiungi_Parameters none;
    Model.ImpostaModello(&none);
    EXPECT_EQ(Model.TestoInfo(), u"Aggiungi pagamento"_s);
    // Calls Chiudi directly because Save would first set a model again.
    const auto refused = Model.Chiudi(A::pvca_Save_DoNotPrint, Controls(u"30"_s, u"x"_s), Chiedi());
    EXPECT_TRUE(refused.RestaAperta);
    EXPECT_EQ(Messages(Model.Validazione()), QStringList{u"Modello assente."_s});
}

// A payment above what is still due is taken only after a Yes to a question naming the excess;
// No, or nobody to ask, leaves the booking as it was and the panel open with nothing to show.
TEST_F(AggiungiPagamento, APaymentAboveWhatIsDueIsAskedFirstAndNoTakesNothing) {
    struct TCaso {
        const char* Name;
        const char* Paid;  // before, on 100 to pay
        QString Amount;
        QString Question;  // empty: none asked
    } casi[] = {
        {"15 beyond the residual", "0", u"115"_s,
         u"Il pagamento di 115,00 € supera di 15,00 € quanto resta da pagare (100,00 €).\nRegistrare comunque il pagamento?"_s},
        {"a booking paid already", "100", u"10"_s,
         u"Il pagamento di 10,00 € supera di 10,00 € quanto resta da pagare (0,00 €).\nRegistrare comunque il pagamento?"_s},
        {"a cent beyond", "60", u"40,01"_s,
         u"Il pagamento di 40,01 € supera di 0,01 € quanto resta da pagare (40,00 €).\nRegistrare comunque il pagamento?"_s},
        {"exactly the residual", "60", u"40"_s, QString()},
        {"a refund", "100", u"-20"_s, QString()},
    };
    // Each row runs once with No and once with Yes. Rows without a question must save either way,
    // which shows that the answer plays no part there. The comparison is strict: with 40 due, 40
    // passes silently and 40,01 asks. On a booking already paid any positive amount is an excess,
    // so 10 exceeds by 10.
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Name);
        for (const bool si : {false, true}) {
            SCOPED_TRACE(si);
            auto b = Booking("100", c.Paid);
            const Currency pagatoPrima = b->TotalePagato;
            const Currency residuoPrima = b->TotaleResiduo;
            const bool chiusoPrima = b->Pagato;
            Domande.clear();
            Risposta = si;
            // A printing action is used so that a No can be shown to give no print request either.
            const auto e = Save(b.get(), Controls(c.Amount, u"Saldo"_s), A::pvca_Save_PrintNum);
            EXPECT_EQ(Domande, c.Question.isEmpty() ? QStringList() : QStringList{c.Question});
            if (!c.Question.isEmpty() && !si) {
                EXPECT_TRUE(e.RestaAperta);
                // Unlike a validation refusal, a No comes back without a message, since the user
                // has just answered and needs no explanation.
                EXPECT_TRUE(e.Messaggio.isEmpty()) << e.Messaggio.toStdString();
                EXPECT_FALSE(e.Salvato);
                EXPECT_FALSE(e.Stampa.Valida);
                EXPECT_EQ(b->PagamentiList_Count(), 0);
                EXPECT_TRUE(b->EventiAccaduti_ToArray().isEmpty());
                EXPECT_EQ(b->TotalePagato, pagatoPrima);
                EXPECT_EQ(b->TotaleResiduo, residuoPrima);
                EXPECT_EQ(b->Pagato, chiusoPrima);
                EXPECT_FALSE(Model.PrenotazioneModificata());
                // The panel still holds the booking: a second press may take it.
                EXPECT_EQ(Model.Prenotazione(), b.get());
                continue;
            }
            ASSERT_TRUE(e.Salvato);
            EXPECT_EQ(b->PagamentiList_Count(), 1);
            // Holds for all saved rows, also below zero: 100 - 115 = -15, and a refund raises the
            // residual, 0 - (-20) = 20.
            EXPECT_EQ(b->TotaleResiduo, residuoPrima - e.Pagamento->Importo);
        }
    }
    // Nobody to ask counts as No.
    auto b = Booking("100", "0");
    // Set up by hand because Save passes the recording callback, and this case needs an empty one.
    TFrame_POS_Pagamenti_Aggiungi_Parameters p{b.get()};
    Model.ImpostaModello(&p);
    EXPECT_TRUE(Model.Chiudi(A::pvca_Save_DoNotPrint, Controls(u"115"_s, u"Saldo"_s), {}).RestaAperta);
    EXPECT_EQ(b->PagamentiList_Count(), 0);
    // Leaving without saving asks nothing.
    Domande.clear();
    // The same amount would raise the question on a save, so this shows that the action is looked
    // at before the amount.
    EXPECT_FALSE(Save(b.get(), Controls(u"115"_s, u"Saldo"_s), A::pvca_Cancel).Salvato);
    EXPECT_TRUE(Domande.isEmpty());
    // Taken on Yes: the residual shows the excess.
    Risposta = true;
    ASSERT_TRUE(Save(b.get(), Controls(u"115"_s, u"Saldo"_s)).Salvato);
    EXPECT_EQ(b->TotaleResiduo, C("-15"));
    EXPECT_TRUE(b->Pagato);
}

// Without a print the request is marked invalid and its mode is -1. Modes 0 and 1 give a numbered
// receipt, 2 and 3 one without a number; 1 and 3 add the totals. The receipt tests below rely on
// this mapping.
TEST_F(AggiungiPagamento, ActionsGiveTheirPrintRequest) {
    const QList<std::tuple<A, bool, int>> table = {
        {A::pvca_Save_DoNotPrint, false, -1}, {A::pvca_Save_PrintNum, true, 0}, {A::pvca_Save_PrintNum_Totals, true, 1},
        {A::pvca_Save_PrintNoNum, true, 2},   {A::pvca_Save_PrintNoNum_Totals, true, 3},
    };
    for (const auto& [action, prints, mode] : table) {
        auto b = Booking("100", "0");
        const auto e = Save(b.get(), Controls(u"5"_s, u"x"_s), action);
        ASSERT_TRUE(e.Salvato);
        EXPECT_EQ(e.Stampa.Valida, prints);
        EXPECT_EQ(e.Stampa.Modo, mode);
        if (prints) EXPECT_EQ(e.Stampa.PagamentoNum, 1);
    }
}

// A chosen word replaces the description when that is blank or, once trimmed, exactly "Acconto" or
// "Storno"; otherwise it is appended on a new line. "Rettifica" is kept and extended, and so is
// "saldo" in lower case, which shows that case matters.
TEST_F(AggiungiPagamento, DefaultDescriptionsAndKeypadLimits) {
    using M = TPOS_AggiungiPagamento_Model;
    const QList<std::tuple<QString, QString, QString>> table = {
        {QString(), u"Acconto"_s, u"Acconto"_s},
        {u"Acconto"_s, u"Saldo"_s, u"Saldo"_s},
        {u" Storno "_s, u"Rettifica"_s, u"Rettifica"_s},
        {u"Rettifica"_s, u"Saldo"_s, u"Rettifica\nSaldo"_s},
        {u"saldo"_s, u"Storno"_s, u"saldo\nStorno"_s},
        {u"  "_s, u"Storno"_s, u"Storno"_s},
    };
    for (const auto& [now, word, expected] : table) EXPECT_EQ(M::ImpostaDescrizionePredefinita(now, word), expected);
    // One ten-thousandth beyond either limit is refused, while the limit itself passes. An empty
    // text means the amount is accepted.
    EXPECT_EQ(M::ControllaImportoDigitato(C("-1000000.0001")), u"Il valore digitato è troppo piccolo."_s);
    EXPECT_EQ(M::ControllaImportoDigitato(C("1000000.0001")), u"Il valore digitato è troppo grande."_s);
    EXPECT_TRUE(M::ControllaImportoDigitato(C("-1000000")).isEmpty());
}

// ---- print after the store

class StampaDopoRegistrazione : public AggiungiPagamento {
protected:
    // Processes events while it waits; a plain sleep would keep the main thread from receiving the
    // outcome. The time limit matters only when a test fails.
    static void WaitFor(const std::function<bool()>& a_done) {
        EXPECT_TRUE(QTest::qWaitFor(a_done, calvexa_test::kHangMs));
    }
    // The file holds the number the next receipt will get, not the last one used: after one
    // numbered receipt it reads 2. "none" stands for no numbering loaded, which tells an untouched
    // counter from one that has started.
    static QString NextNumberOnFile() {
        bool exists = false;
        const auto n = TStampaRicevuta_Numerazione_LocalFileHelper::LoadFromFile(exists);
        return n ? QString::number(n->ProssimoNumero) : u"none"_s;
    }
};

TEST_F(StampaDopoRegistrazione, ARefusedStorePrintsNothingAndDrawsNoNumber) {
    pdf_test::TPdfPrinter printer;
    auto b = Booking("100", "0");
    const auto e = Save(b.get(), Controls(u"50"_s, u"Acconto"_s), A::pvca_Save_PrintNum);
    TPOS_StampaPagamentoDopoRegistrazione stampa;
    stampa.Prenota(e.Stampa);
    QObject context;
    QString shown;
    stampa.RegistrazioneTerminata(false, u"Il database è occupato."_s, b.get(), &context,
                                  [&](const QString& m) { shown = m; });
    // Compared straight after the call, with no event processed in between, so the notice about a
    // failed store must come from within the call itself.
    EXPECT_EQ(shown, u"La ricevuta non è stata stampata: il pagamento non è stato registrato.\nIl database è occupato."_s);
    // There is nothing to wait for when nothing should happen, so a print started by mistake gets
    // a short while to show itself.
    QTest::qWait(50);
    EXPECT_TRUE(printer.Files().isEmpty());
    EXPECT_EQ(NextNumberOnFile(), u"none"_s);
    // The booked request is used up by a failed store too, so it cannot be printed by a later one.
    EXPECT_FALSE(stampa.InAttesa());
}

TEST_F(StampaDopoRegistrazione, AStoredPaymentPrintsOffTheMainThreadWithItsNumberAndMode) {
    // Written on the printing thread and read on this one, hence atomic. The plain num and mode
    // are read only after the done callback, which follows the end of the print.
    std::atomic<bool> offMain{false};
    std::atomic<int> calls{0};
    int num = 0, mode = -1;
    TPOS_StampaPagamentoDopoRegistrazione stampa([&](const TPrenotazione* a_po, int32_t a_num, int32_t a_mode, QString&) {
        offMain = QThread::currentThread() != QCoreApplication::instance()->thread();
        num = a_num;
        mode = a_mode;
        ++calls;
        // True only when the booking handed to the printing thread contains the payment. A false
        // would produce a notice, so the check that shown keeps its "-" also covers this.
        return a_po && a_po->PagamentiList_SeEsiste() && a_po->PagamentiList_SeEsiste()->FindBy_PosizioneOrdinale(a_num);
    });
    auto b = Booking("100", "0");
    const auto e = Save(b.get(), Controls(u"50"_s, u"Acconto"_s), A::pvca_Save_PrintNoNum_Totals);
    stampa.Prenota(e.Stampa);
    QObject context;
    bool done = false;
    QString shown = u"-"_s;
    stampa.RegistrazioneTerminata(true, QString(), b.get(), &context, [&](const QString& m) { shown = m; },
                                  [&] { done = true; });
    WaitFor([&] { return done; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(offMain);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(shown, u"-"_s);  // a print without notice shows nothing
    // Without a booked request nothing happens.
    stampa.RegistrazioneTerminata(true, QString(), b.get(), &context, {}, [&] { done = false; });
    QTest::qWait(50);
    // The first call used up the request, so the second must run neither the print nor the done
    // callback, which would have set this to false.
    EXPECT_TRUE(done);
    EXPECT_EQ(calls, 1);
}

// Both receipts take their number from the shared file and not from the printing object, which is
// created anew in each round: numbers 1 and 2 are used and the file ends at 3.
TEST_F(StampaDopoRegistrazione, TwoNumberedReceiptsGetTwoNumbersOnPdf) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing";
    pdf_test::TPdfPrinter printer;
    auto b = Booking("100", "0");
    for (int i = 0; i < 2; ++i) {
        const auto e = Save(b.get(), Controls(u"25"_s, i == 0 ? u"Acconto"_s : u"Secondo acconto"_s),
                            i == 0 ? A::pvca_Save_PrintNum : A::pvca_Save_PrintNum_Totals);
        TPOS_StampaPagamentoDopoRegistrazione stampa;
        stampa.Prenota(e.Stampa);
        QObject context;
        bool done = false;
        QString shown;
        stampa.RegistrazioneTerminata(true, QString(), b.get(), &context, [&](const QString& m) { shown = m; },
                                      [&] { done = true; });
        WaitFor([&] { return done; });
        EXPECT_TRUE(shown.isEmpty()) << shown;
    }
    const QStringList files = printer.Files();
    // The checks below take the files in the order they were printed, the first without totals and
    // the second with them.
    ASSERT_EQ(files.size(), 2);
    const QString one = pdf_test::TPdfPrinter::Text(files[0]);
    const QString two = pdf_test::TPdfPrinter::Text(files[1]);
    EXPECT_TRUE(one.contains(u"Ricevuta n. 1 del "_s)) << one;
    EXPECT_TRUE(one.contains(u"Ricevuto pagamento num. 1"_s)) << one;
    EXPECT_FALSE(one.contains(u"Ricevuta n. 2 del "_s)) << one;
    EXPECT_TRUE(one.contains(u"B-42"_s)) << one;
    EXPECT_FALSE(one.contains(u"Rimane da pagare"_s)) << one;
    EXPECT_TRUE(two.contains(u"Ricevuta n. 2 del "_s)) << two;
    EXPECT_FALSE(two.contains(u"Ricevuta n. 1 del "_s)) << two;
    EXPECT_TRUE(two.contains(u"Ricevuto pagamento num. 2"_s)) << two;
    EXPECT_TRUE(two.contains(u"Secondo acconto"_s)) << two;
    EXPECT_TRUE(two.contains(u"Rimane da pagare"_s)) << two;
    // What is left to pay after both payments: 100 - 25 - 25 = 50.
    EXPECT_TRUE(two.contains(u"50,00"_s)) << two;
    EXPECT_EQ(NextNumberOnFile(), u"3"_s);
}

// A numbered receipt takes its number before it prints: a printer that then fails leaves that
// number used, never handed out again.
TEST_F(StampaDopoRegistrazione, AFailingPrinterSaysSoKeepsThePaymentAndUsesUpItsNumber) {
    pdf_test::TPdfPrinter printer(u"Carta esaurita."_s);
    auto b = Booking("100", "0");
    const auto e = Save(b.get(), Controls(u"50"_s, u"Acconto"_s), A::pvca_Save_PrintNum);
    TPOS_StampaPagamentoDopoRegistrazione stampa;
    stampa.Prenota(e.Stampa);
    QObject context;
    QString shown;
    stampa.RegistrazioneTerminata(true, QString(), b.get(), &context, [&](const QString& m) { shown = m; });
    // A failed print is reported only through the notice, so its arrival is the signal to wait
    // for.
    WaitFor([&] { return !shown.isEmpty(); });
    EXPECT_EQ(shown, u"Stampa non riuscita.\nCarta esaurita."_s);
    EXPECT_EQ(b->PagamentiList_Count(), 1);
    EXPECT_EQ(b->TotalePagato, C("50"));
    EXPECT_EQ(NextNumberOnFile(), u"2"_s);
}

// The print function blocks until release is set, which happens after the context has been
// destroyed. The outcome is therefore certain to arrive too late, and the notice must be dropped
// rather than run.
TEST_F(StampaDopoRegistrazione, TheOutcomeIsDroppedWhenTheContextIsGone) {
    std::atomic<bool> release{false};
    TPOS_StampaPagamentoDopoRegistrazione stampa([&](const TPrenotazione*, int32_t, int32_t, QString& a_msg) {
        while (!release) QThread::msleep(5);
        a_msg = u"x"_s;
        return false;
    });
    auto b = Booking("100", "0");
    stampa.Prenota(Save(b.get(), Controls(u"5"_s, u"x"_s), A::pvca_Save_PrintNoNum).Stampa);
    bool called = false;
    {
        QObject context;
        stampa.RegistrazioneTerminata(true, QString(), b.get(), &context, [&](const QString&) { called = true; });
    }
    release = true;
    // The print function refers to local variables of this test, so it has to finish before they
    // go out of scope. The short wait after it lets an outcome already queued be delivered, if
    // there were one.
    QThreadPool::globalInstance()->waitForDone(calvexa_test::kHangMs);
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

TEST_F(StampaDopoRegistrazione, ReceiptPrinterRefusesUnknownModesAndPayments) {
    pdf_test::TPdfPrinter printer;
    auto b = Booking("100", "0");
    QString msg;
    // The mode is checked before the payment is looked up: the booking has no payments yet, but
    // the message names the mode.
    EXPECT_FALSE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(b.get(), 1, 7, false, msg));
    EXPECT_EQ(msg, u"Stampa della ricevuta di pagamento: Modalità di stampa non implementata: 7"_s);
    EXPECT_FALSE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(b.get(), 1, 2, false, msg));
    EXPECT_EQ(msg, u"Pagamento num. 1 non trovato."_s);
    // A numbered mode draws no number for a payment that does not exist.
    EXPECT_FALSE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(b.get(), 1, 0, false, msg));
    EXPECT_EQ(msg, u"Pagamento num. 1 non trovato."_s);
    EXPECT_EQ(NextNumberOnFile(), u"none"_s);
    EXPECT_TRUE(printer.Files().isEmpty());
    // Takes the print device away for the rest of the test, so it comes after the checks that need
    // one. The payment saved next lets the call get past the lookup and reach the missing driver.
    TStampa_Dispositivo::Install({});
    (void)Save(b.get(), Controls(u"5"_s, u"x"_s));
    EXPECT_FALSE(TStampaRicevuta_perPagamento::Instance().Stampa_RicevutaDiPagamento(b.get(), 1, 2, false, msg));
    EXPECT_EQ(msg, u"Driver di stampa assente."_s);
}

}  // namespace
}  // namespace POS_Pagamenti_Aggiungi_Test_detail
