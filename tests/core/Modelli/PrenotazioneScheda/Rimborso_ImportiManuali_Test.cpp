/*
 * Checks the two ways an operator changes the money of a booking by hand, the refund for a removed
 * resource and the sheet of manual totals, plus the rows of the "Altro" list that lead there. The
 * tests share one booking built in SetUp with total 100, paid 50 and residual 50. Input goes into
 * a model object, which writes to the booking and its event history when it is closed or saved.
 * The arithmetic throughout is residual = total - paid - refunds, and the residual may go below
 * zero.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Cassa/Parametro_Rimborsa_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_Altro_Unit.h"
#include "Modelli/Scheda/PrenotazioneScheda_Rimborso_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Storia_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace Rimborso_ImportiManuali_Test_detail {

// Formats an amount as money text. The tests use it both for what is typed into the sheet and for
// the texts expected back, so they do not spell out the currency format themselves.
QString M(const char* a_v) { return Format(u"%m"_s, {C(a_v)}); }

class RimborsoEImporti : public PrenotazioneTest {
protected:
    void SetUp() override {
        // Must run first: it fixes the clock and installs the test project before the booking is
        // built.
        PrenotazioneTest::SetUp();
        FPO = Prenotazione(D(7, 10), D(7, 20), {u"{A1}"});
        FPO->TotaleDaPagare = C("100");
        FPO->TotalePagato = C("50");
        FPO->TotaleResiduo = C("50");
    }
    // Builds the refund request for a deleted "Sdraio" with the given estimate. The name set here
    // is the one that returns in the history text checked further down.
    std::shared_ptr<TParametro_per_RisorsaEliminata_Rimborsa> Param(const char* a_prezzo) {
        TPrenotazione_Risorsa r;
        r.RisorsaNome = u"Sdraio"_s;
        return std::make_shared<TParametro_per_RisorsaEliminata_Rimborsa>(&r, 3, C(a_prezzo));
    }
    std::unique_ptr<TPrenotazione> FPO;
};

TEST_F(RimborsoEImporti, RefundMovesResidualAndRefundsOnceWithItsHistory) {
    struct Caso {
        const char* nome;
        const char* stima;
        const char* digitato;  // nullptr: the estimate
        bool salva;
        const char* residuo;
        const char* rimborsi;
    } casi[] = {
        {"10 on 50", "10", nullptr, true, "40", "10"},
        {"typed 0.0001 on top", "10", "0.0001", true, "49.9999", "0.0001"},
        {"larger than the residual", "80", nullptr, true, "-30", "80"},
        {"Annulla", "10", "12", false, "50", "0"},
        {"amount 0", "0", nullptr, true, "50", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one booking, so the two amounts that a refund moves are put back before
        // each case. Total and paid are not reset because a refund must leave them alone.
        FPO->TotaleResiduo = C("50");
        FPO->TotaleRimborsi = Currency();
        // The history keeps growing across the cases, so only the difference from this count is
        // meaningful.
        const int eventi = FPO->EventiAccaduti_Count();
        TSchedaPrenotazione_Rimborso r;
        r.Imposta(FPO.get(), Param(c.stima), nullptr);
        if (c.digitato) {
            // An empty string means that the amount was accepted.
            EXPECT_EQ(r.ImpostaImportoDaCalcolatrice(C(c.digitato)), QString());
        }
        // The first close returns true also when it cancels. The result tells that the sheet was
        // closed, not that a refund was made.
        EXPECT_TRUE(r.Chiudi(c.salva));
        EXPECT_FALSE(r.Chiudi(true));  // a second tap is ignored
        // The refund is subtracted without a floor or rounding: 50 - 80 gives -30, and 50 - 0.0001
        // gives 49.9999.
        EXPECT_EQ(FPO->TotaleResiduo, C(c.residuo));
        EXPECT_EQ(FPO->TotaleRimborsi, C(c.rimborsi));
        EXPECT_EQ(FPO->TotaleDaPagare, C("100"));
        EXPECT_EQ(FPO->TotalePagato, C("50"));
        // A cancelled refund and one of amount 0 leave the booking and its history as they were.
        const bool applicato = C(c.rimborsi) > Currency();
        EXPECT_EQ(FPO->EventiAccaduti_Count(), eventi + (applicato ? 1 : 0));
    }
    TSchedaPrenotazione_Rimborso r;
    FPO->TotaleResiduo = C("50");
    r.Imposta(FPO.get(), Param("10"), nullptr);
    EXPECT_EQ(r.TestoPrezzo(), u"Totale: "_s + M("10"));
    ASSERT_TRUE(r.Chiudi(true));
    // The newest event is the last of the array.
    const TPrenotazione_Storia_Item* e = FPO->EventiAccaduti()->ToArray().last();
    EXPECT_EQ(e->EventoTipo, TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_Rimborso_RisorsaEliminata);
    EXPECT_EQ(e->Descrizione, u"Rimborso importo %1. Totale prima %2, dopo %3. Per eliminazione risorsa Sdraio"_s.arg(
                                  M("10"), M("50"), M("40")));
}

TEST_F(RimborsoEImporti, CalculatorBounds) {
    struct Caso {
        const char* valore;
        QString errore;
    } casi[] = {
        {"-0.01", u"Il valore digitato è troppo piccolo."_s},
        {"1000000.01", u"Il valore digitato è troppo grande."_s},
        {"1000000", QString()},
        {"0", QString()},
    };
    TSchedaPrenotazione_Rimborso r;
    // One model serves the whole loop, so a refused value must leave the amount as it was. After
    // -0.01 and 1000000.01 it is still the estimate of 10; then 1000000 and 0, the two bounds, are
    // accepted.
    r.Imposta(FPO.get(), Param("10"), nullptr);
    Currency atteso = C("10");
    for (const Caso& c : casi) {
        EXPECT_EQ(r.ImpostaImportoDaCalcolatrice(C(c.valore)), c.errore) << c.valore;
        if (c.errore.isEmpty()) atteso = C(c.valore);
        EXPECT_EQ(r.Importo(), atteso) << c.valore;
    }
}

// Total 100, paid 30, with and without a refund of 10 already applied.
TEST_F(RimborsoEImporti, ManualSheetKeepsTheRefundInItsResidual) {
    struct Caso {
        const char* rimborsi;
        const char* totale;
        const char* pagato;
        const char* residuoDigitato;  // nullptr: none typed
        const char* residuo;
        const char* pagatoAtteso;
        bool flag;
    } casi[] = {
        {"0", "100", "30", nullptr, "70", "30", false},
        {"0", "30", "30", nullptr, "0", "30", true},
        {"0", "100", "0", "40", "40", "60", false},
        {"10", "100", "30", nullptr, "60", "30", false},
        {"10", "100", "0", "40", "40", "50", false},
        {"0", "100", "10", "40", "40", "10", false},  // with a paid total the residual is kept as typed
    };
    // With a refund of 10, total 100 and paid 30 the residual is 100 - 30 - 10 = 60. In the other
    // direction, a typed residual of 40 with nothing paid gives paid = 100 - 40 - 10 = 50. The
    // closed flag becomes true when total 30 and paid 30 leave a residual of 0.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.rimborsi) + "/" + c.totale + "/" + c.pagato);
        FPO->TotaleRimborsi = C(c.rimborsi);
        TSchedaImportiManuale_Modello s;
        s.ImpostaModello(FPO.get());
        s.ModificaPagato(M(c.pagato));
        s.ModificaTotale(M(c.totale));
        // Typed last, because changing the total or the paid amount computes the residual again
        // and would overwrite it.
        if (c.residuoDigitato) s.ModificaResiduo(M(c.residuoDigitato));
        EXPECT_EQ(s.TestoResiduo(), M(c.residuo));
        EXPECT_EQ(s.TestoPagato(), M(c.pagatoAtteso));
        EXPECT_EQ(s.Pagato(), c.flag);
    }
}

// The residual typed one key at a time: each text gives the paid total from the whole value as
// typed so far, whatever the earlier keys gave; a paid total the operator typed keeps the residual
// as typed.
TEST_F(RimborsoEImporti, ManualSheetResidualTypedKeyByKeyGivesThePaidTotalOfTheWholeValue) {
    struct Caso {
        const char* nome;
        const char* pagato;  // typed before the residual
        QStringList testi;   // the residual's texts, one per key
        const char* pagatoAtteso;
        bool flag;
    } casi[] = {
        {"40 key by key", "0", {u"4"_s, u"40"_s}, "60", false},
        {"40 pasted", "0", {u"40"_s}, "60", false},
        {"4", "0", {u"4"_s}, "96", false},
        {"40, then a key taken back", "0", {u"4"_s, u"40"_s, u"4"_s}, "96", false},
        {"40,50 key by key", "0", {u"4"_s, u"40"_s, u"40,"_s, u"40,5"_s, u"40,50"_s}, "59.5", false},
        {"100, to nothing due", "0", {u"1"_s, u"10"_s, u"100"_s}, "0", false},
        {"0 typed after 4", "0", {u"4"_s, u""_s, u"0"_s}, "100", true},
        {"with a paid total of 10", "10", {u"4"_s, u"40"_s}, "10", false},
    };
    // The paid total is derived afresh from each text and not from the previous result. Typing 4
    // gives 96, then 40 gives 60, and taking the key back gives 96 again. "40,50" uses the decimal
    // comma and gives 100 - 40.5 = 59.5.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FPO->TotaleRimborsi = C("0");
        TSchedaImportiManuale_Modello s;
        s.ImpostaModello(FPO.get());
        s.ModificaTotale(M("100"));
        // A typed paid total of 0 counts as none, so the residual may still move it. The case with
        // 10 shows that any real amount pins it.
        s.ModificaPagato(M(c.pagato));
        for (const QString& t : c.testi) s.ModificaResiduo(t);
        // The text stays exactly as typed, "40,50" included. Formatting it again between keys
        // would disturb the operator's typing.
        EXPECT_EQ(s.TestoResiduo(), c.testi.last());
        EXPECT_EQ(s.TestoPagato(), M(c.pagatoAtteso));
        EXPECT_EQ(s.Pagato(), c.flag);
    }
    // Once the operator types a paid total, the residual no longer moves it.
    TSchedaImportiManuale_Modello s;
    s.ImpostaModello(FPO.get());
    s.ModificaTotale(M("100"));
    s.ModificaPagato(M("0"));
    s.ModificaResiduo(u"40"_s);
    s.ModificaPagato(u"30"_s);
    // Typing the paid total replaces the residual typed before: 100 - 30 = 70.
    EXPECT_EQ(s.TestoResiduo(), M("70"));
    s.ModificaResiduo(u"20"_s);
    EXPECT_EQ(s.TestoPagato(), u"30"_s);
    // Loaded again, the booking's own paid total counts.
    FPO->TotalePagato = C("50");
    // Loading starts the sheet afresh: the paid total typed before is gone, and the 50 of the
    // booking is what the residual must leave alone.
    s.ImpostaModello(FPO.get());
    s.ModificaResiduo(u"20"_s);
    EXPECT_EQ(s.TestoPagato(), M("50"));
}

TEST_F(RimborsoEImporti, ManualSheetSavesBelowZeroAndDescribesTheChange) {
    // The amounts agree with each other: 100 - 50 - 80 = -30.
    FPO->TotaleRimborsi = C("80");
    FPO->TotaleResiduo = C("-30");
    TSchedaImportiManuale_Modello s;
    s.ImpostaModello(FPO.get());
    // Changes only the closed flag. The residual of -30 must survive the save, and the event must
    // mention nothing but the flag.
    s.ImpostaPagato(true);
    EXPECT_TRUE(s.Verifica().isEmpty());
    bool modificato = false;
    ASSERT_TRUE(s.Salva(modificato));
    EXPECT_TRUE(modificato);
    EXPECT_TRUE(FPO->Pagato);
    EXPECT_EQ(FPO->TotaleResiduo, C("-30"));
    EXPECT_EQ(FPO->EventiAccaduti()->ToArray().last()->Descrizione, u"Chiuso da No a Si."_s);
    EXPECT_EQ(FPO->EventiAccaduti()->ToArray().last()->EventoTipo,
              TPrenotazione_Storia_EventoTipo_Enum::Prenotazione_Storia_EventoTipo_ModificaManualeDelTotale);

    const int eventi = FPO->EventiAccaduti_Count();
    // Saving without an edit succeeds, but reports no change and adds no event. The return value
    // therefore means success and modificato tells whether anything was written.
    s.ImpostaModello(FPO.get());
    ASSERT_TRUE(s.Salva(modificato));
    EXPECT_FALSE(modificato);
    EXPECT_EQ(FPO->EventiAccaduti_Count(), eventi);

    // The new residual is 120 - 50 - 80 = -10. Because it is no longer settled the flag falls back
    // to No, and the event lists the three changed values but not the unchanged paid total.
    s.ModificaTotale(M("120"));
    ASSERT_TRUE(s.Salva(modificato));
    EXPECT_EQ(FPO->EventiAccaduti()->ToArray().last()->Descrizione,
              u"Totale da %1 a %2, Residuo da %3 a %4, Chiuso da Si a No."_s.arg(M("100"), M("120"), M("-30"), M("-10")));
}

TEST_F(RimborsoEImporti, ManualSheetRefusesValuesOutOfRange) {
    struct Caso {
        int campo;  // 0 total, 1 paid, 2 residual
        const char* valore;
        QString errore;
    } casi[] = {
        {0, "1000000.01", u"\"Totale generale\" non è valido."_s}, {0, "-1", u"\"Totale generale\" non è valido."_s},
        {1, "1000001", u"\"Totale pagato\" non è valido."_s},      {2, "-1000000.01", u"\"Residuo\" non è valido."_s},
        {2, "-1000000", QString()},                                  {0, "1000000", QString()},
    };
    for (const Caso& c : casi) {
        // A new sheet for each case keeps the error of one field from showing up in the next.
        TSchedaImportiManuale_Modello s;
        s.ImpostaModello(FPO.get());
        const QString t = M(c.valore);
        if (c.campo == 0) s.ModificaTotale(t);
        if (c.campo == 1) s.ModificaPagato(t);
        if (c.campo == 2) s.ModificaResiduo(t);
        // value(0) gives an empty string when the list has no errors, which is what the two
        // accepted bounds expect.
        EXPECT_EQ(s.Verifica().value(0), c.errore) << c.valore;
    }
    // Without a loaded booking the check gives this single message instead of reading fields.
    TSchedaImportiManuale_Modello vuoto;
    EXPECT_EQ(vuoto.Verifica(), QStringList{u"Modello assente."_s});
}

TEST_F(RimborsoEImporti, AltroRowsByStateAndAmountsPermission) {
    using F = TPrenotazione_Scheda_StatoPO_ListView_RowVM_Factory;
    struct Caso {
        int stato;
        bool importi;
        QList<int32_t> righe;
    } casi[] = {
        {2, true, {14, 1, 15, 7, 16, 10}},
        {2, false, {14, 1, 15, 7}},
        {0, true, {15, 7, 16, 10}},
        {5, false, {14, 1, 15, 7}},
    };
    // Ids 14, 15 and 16 are section headers, each followed by its row. Without the amounts
    // permission the pair 16 and 10 goes away, and state 0 lacks the pair 14 and 1.
    for (const Caso& c : casi) {
        FPO->ImpostaStato_Force(TPOTipo_Enum(c.stato));
        EXPECT_EQ(F::Create_RowIds_inFunzioneDiStatoPO(FPO.get(), c.importi), c.righe) << c.stato;
    }
    FPO->ImpostaStato_Force(TPOTipo_Enum::POTipo_Occupazione);
    const auto lista = F::CreateVMList_inFunzioneDiStatoPO(FPO.get(), true);
    QStringList testi;
    // Headers are marked with "#", so that one comparison covers both the texts and the kind of
    // each row.
    for (const TListView_Row_ViewModel_Base* r : lista->ToArray()) testi << (r->IsHeader() ? u"#"_s : QString()) + r->Text();
    EXPECT_EQ(testi, (QStringList{u"#Identificazione della prenotazione"_s, u"Prenotazione"_s, u"#Identificazione del cliente"_s,
                                  u"Ospiti"_s, u"#Gestione commerciale"_s, u"Modifica manuale dei totali"_s}));
    // The row carries its id as user data and the booking's id as model id, which is enough to
    // tell what was tapped and for which booking.
    EXPECT_EQ(lista->ToArray()[5]->UserData_Integer(), 10);
    EXPECT_EQ(lista->ToArray()[5]->ModelId(), FPO->Id);
    // A null booking gives an empty list, not a null one.
    EXPECT_EQ(F::CreateVMList_inFunzioneDiStatoPO(nullptr, true)->Count(), 0);
    EXPECT_EQ(F::TestoAcquisti(*FPO), u"Nessun acquisto"_s);
}

}  // namespace Rimborso_ImportiManuali_Test_detail
