/*
 * Checks the admission rules of a customer's contract: which modes let the person in, and how the
 * entries left and the period are put into words. A contract wraps a customer record, and the
 * record's mode decides whether the number of entries, the dates, both or neither are checked.
 * Since the answers depend on the present moment, the fixture fixes the clock to mid-morning of
 * one day, and the expected texts are counted from there. Most tests build the record in memory;
 * the last one goes through the customer store.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Data/TClienteRepository_Unit.h"
#include "Data/TCliente_Unit.h"
#include "Data/TContrattoModoHelper_Unit.h"
#include "Data/TControlloIngressi_Contratto_Unit.h"

using namespace Qt::StringLiterals;

namespace TControlloIngressi_Contratto_Test_detail {
using DateTimeCore::EncodeDate;
using DateTimeCore::EncodeDateTime;
using M = TContrattoModo_Enum;

// The time of day matters: at 10:30 a limit at midnight of the same date has already passed.
const TDateTime kNow = EncodeDateTime(2024, 7, 15, 10, 30, 0, 0);
const TDateTime kToday = EncodeDate(2024, 7, 15);

TNullableIntegerRec TControlloIngressi_Contratto_Test_Int(int32_t a_value) {
    TNullableIntegerRec r;
    r.SetValue(a_value);
    return r;
}

class ControlloIngressi : public ::testing::Test {
protected:
    ControlloIngressi() { TClock::SetFixedNow(kNow); }
    // The clock setting is shared by the process, so it is withdrawn here and the fixed moment
    // does not reach later tests.
    ~ControlloIngressi() override { TClock::SetFixedNow(0); }

    // Gives a record with just the mode set. It is not added to the store, and the test fills in
    // the entries and dates it needs.
    std::shared_ptr<TCliente> Record(M a_modo) {
        auto c = std::make_shared<TCliente>();
        c->SetControlloIngressi_Modo(a_modo);
        return c;
    }
};

TEST_F(ControlloIngressi, ModeTextsAndAnUnknownMode) {
    EXPECT_EQ(TContrattoModo_Enum_Helper::ToDisplayText(M::ContrattoModo_NON_SPECIFICATO), u"Non specificato"_s);
    EXPECT_EQ(TContrattoModo_Enum_Helper::ToDisplayText(M::ContrattoModo_Da_A_e_A_Scalare),
              u"A scalare in un periodo di tempo"_s);
    EXPECT_EQ(TContrattoModo_Enum_Helper::ToDisplayText(M::ContrattoModo_IngressoVietato),
              u"Ingresso vietato (Carta di identificazione disabilitata)"_s);
    // FAIL ends the test if the call returns, so the message check in the handler cannot be
    // skipped unnoticed.
    try {
        (void)TContrattoModo_Enum_Helper::ToDisplayText(static_cast<M>(9));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"[TContrattoModo_Enum_Helper] ToDisplayText() contrattoModo 9 non trovato!"_s);
    }
    // An unknown mode is accepted when the contract is built; it raises when the date interval is
    // checked.
    TControlloIngressi_Contratto unknown(Record(static_cast<M>(9)));
    try {
        (void)unknown.ControllaIntervalloDiDate(kNow);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(
            e.Message(),
            u"[TControlloIngressi_Contratto].ControllaIntervalloDiDate() ContrattoModoEnum 9 non implementato."_s);
    }
    // The overall question answers no for the same unknown mode and lets no exception out.
    EXPECT_FALSE(unknown.IlClientePuoPassare(kNow));
}

TEST_F(ControlloIngressi, EntriesForeseenStandForTheEntriesLeftWhenNoneAreRecorded) {
    auto c = Record(M::ContrattoModo_A_Scalare);
    c->SetControlloIngressi_NumPrevisti(TControlloIngressi_Contratto_Test_Int(5));
    TControlloIngressi_Contratto k(c);
    // The entries left were never set, so the 5 foreseen are taken as still available, and the
    // entries used come out as 5 - 5 = 0.
    EXPECT_TRUE(k.NumConsentiti().FHasValue);
    EXPECT_EQ(k.NumConsentiti().FValue, 5);
    EXPECT_EQ(k.NumNONConsentiti().FValue, 0);
    EXPECT_TRUE(k.NumNONConsentiti().FHasValue);
    EXPECT_TRUE(k.IlClientePuoPassare());
    QString numero, date;
    k.NumeroDiIngressi_ToString(numero, date);
    EXPECT_EQ(numero, u"Numero di ingressi previsti: 5, Ancora utilizzabili: 5"_s);
    EXPECT_EQ(date, u"Primo ingresso non avvenuto"_s);
    // The overload without arguments joins the two parts with a CR LF line break.
    EXPECT_EQ(k.NumeroDiIngressi_ToString(),
              u"Numero di ingressi previsti: 5, Ancora utilizzabili: 5\r\nPrimo ingresso non avvenuto"_s);
    // In this mode the contract text is the entries part alone, with nothing about a period.
    EXPECT_EQ(k.Contratto_ToString(), k.NumeroDiIngressi_ToString());
    EXPECT_EQ(k.GetModoAsDisplayText(), u"A scalare"_s);
}

// Having 0 entries left does not by itself refuse entry. Someone whose last entry was today may
// come and go until the day ends; from the next day on the card is refused. With no last entry
// recorded the person still passes.
TEST_F(ControlloIngressi, NoEntryLeftStaysOpenOnlyOnTheDayOfTheLastEntry) {
    const struct {
        TDateTime Ultimo;
        bool Passa;
        // Tells whether an entry now would be the first of the day: false after one at 8:00 today,
        // true when the last was yesterday or never.
        bool Primo;
    } cases[] = {
        {EncodeDateTime(2024, 7, 15, 8, 0, 0, 0), true, false},   // today
        {EncodeDateTime(2024, 7, 14, 18, 0, 0, 0), false, true},  // yesterday
        {0, true, true},                                          // none recorded
    };
    for (const auto& c : cases) {
        auto r = Record(M::ContrattoModo_A_Scalare);
        r->SetControlloIngressi_NumPrevisti(TControlloIngressi_Contratto_Test_Int(5));
        r->SetControlloIngressi_NumConsentiti(TControlloIngressi_Contratto_Test_Int(0));
        r->SetControlloIngressi_DataUltimo(c.Ultimo);
        TControlloIngressi_Contratto k(r);
        EXPECT_EQ(k.IlClientePuoPassare(), c.Passa) << c.Ultimo;
        EXPECT_EQ(k.EIlPrimoIngressoPerUnitaTemporale(), c.Primo) << c.Ultimo;
    }
    auto negative = Record(M::ContrattoModo_A_Scalare);
    // The entries left are unset, so the -1 foreseen stands for them. It is refused although no
    // last entry is recorded, unlike the 0 in the table.
    negative->SetControlloIngressi_NumPrevisti(TControlloIngressi_Contratto_Test_Int(-1));
    EXPECT_FALSE(TControlloIngressi_Contratto(negative).ControllaNumeroDiIngressi());
}

TEST_F(ControlloIngressi, DateIntervalBounds) {
    const struct {
        // A date of 0 means that side of the interval is open; with both at 0 the person passes.
        TDateTime Da, A;
        bool Passa;
        const char16_t* Giorni;
    } cases[] = {
        {EncodeDate(2024, 7, 1), 0, true, u""},                   // start only, in the past
        {0, EncodeDate(2024, 7, 14), false, u" - TERMINATA - "},  // end only, yesterday
        {0, EncodeDate(2024, 7, 15), false, u"0"},                // an end at midnight closes its day
        {EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 20), true, u"5"},
        {EncodeDate(2024, 7, 16), EncodeDate(2024, 7, 20), false, u"5"},
        {0, 0, true, u""},
    };
    // The days left are counted between dates, without the time: from 15 to 20 July is 5, even at
    // 10:30. They depend on the end date alone, so a period that starts tomorrow also shows 5, and
    // without an end the text is empty.
    for (const auto& c : cases) {
        auto r = Record(M::ContrattoModo_Da_A);
        r->SetControlloIngressi_DataDA(c.Da);
        r->SetControlloIngressi_DataA(c.A);
        TControlloIngressi_Contratto k(r);
        EXPECT_EQ(k.IlClientePuoPassare(), c.Passa) << c.Da << " " << c.A;
        QString daA, giorni;
        k.IntervalloDiDate_ToString(daA, giorni);
        EXPECT_EQ(giorni, QString::fromUtf16(c.Giorni)) << c.Da << " " << c.A;
    }
}

TEST_F(ControlloIngressi, IntervalTexts) {
    auto r = Record(M::ContrattoModo_Da_A);
    r->SetControlloIngressi_DataDA(EncodeDate(2024, 7, 1));
    r->SetControlloIngressi_DataA(EncodeDate(2024, 7, 20));
    TControlloIngressi_Contratto both(r);
    EXPECT_EQ(both.IntervalloDiDate_ToString(), u"Intervallo previsto Da 01/07/2024 a 20/07/2024\r\nRimangono 5"_s);
    EXPECT_EQ(both.Contratto_ToString(), both.IntervalloDiDate_ToString());
    // The record is changed and a new contract built from it for each text. Without an end date
    // the line about the days left is missing.
    r->SetControlloIngressi_DataA(0);
    EXPECT_EQ(TControlloIngressi_Contratto(r).IntervalloDiDate_ToString(),
              u"Intervallo previsto A partire dal 01/07/2024"_s);
    r->SetControlloIngressi_DataDA(0);
    r->SetControlloIngressi_DataA(EncodeDate(2024, 7, 14));
    EXPECT_EQ(TControlloIngressi_Contratto(r).IntervalloDiDate_ToString(),
              u"Intervallo previsto Fino al 14/07/2024\r\nRimangono  - TERMINATA - "_s);
    // The end date is still in the record, but this mode has no period, so both texts come back
    // empty. The starting values x and y prove that they are cleared.
    r->SetControlloIngressi_Modo(M::ContrattoModo_A_Scalare);
    QString daA = u"x"_s, giorni = u"y"_s;
    TControlloIngressi_Contratto(r).IntervalloDiDate_ToString(daA, giorni);
    EXPECT_EQ(daA, QString());
    EXPECT_EQ(giorni, QString());
}

// In this mode the entries and the period must both allow the entry; the steps below break one at
// a time.
TEST_F(ControlloIngressi, BothChecksForEntriesInAPeriod) {
    auto r = Record(M::ContrattoModo_Da_A_e_A_Scalare);
    r->SetControlloIngressi_NumPrevisti(TControlloIngressi_Contratto_Test_Int(3));
    r->SetControlloIngressi_DataDA(EncodeDate(2024, 7, 1));
    r->SetControlloIngressi_DataA(EncodeDate(2024, 7, 31));
    EXPECT_TRUE(TControlloIngressi_Contratto(r).IlClientePuoPassare());
    // The 3 entries are available, but 2 August lies after the end of 31 July.
    EXPECT_FALSE(TControlloIngressi_Contratto(r).IlClientePuoPassare(EncodeDate(2024, 8, 2)));
    // Now the period is fine, but no entry is left and the last one was on 10 July, not today.
    r->SetControlloIngressi_NumConsentiti(TControlloIngressi_Contratto_Test_Int(0));
    r->SetControlloIngressi_DataUltimo(EncodeDate(2024, 7, 10));
    EXPECT_FALSE(TControlloIngressi_Contratto(r).IlClientePuoPassare());
    r->SetControlloIngressi_NumConsentiti(TControlloIngressi_Contratto_Test_Int(1));
    // Adding 0.4 of a day gives 9:36 on 14 July; the text still says "Ieri", as the time is
    // ignored.
    r->SetControlloIngressi_DataPrimo(EncodeDate(2024, 7, 14) + 0.4);
    TControlloIngressi_Contratto k(r);
    // The text puts the entries before the period. The days left are 31 - 15 = 16.
    EXPECT_EQ(k.Contratto_ToString(),
              u"Numero di ingressi previsti: 3, Ancora utilizzabili: 1\r\nPrimo ingresso: Ieri, Ultimo ingresso: "
              u"10/07/2024\r\nIntervallo previsto Da 01/07/2024 a 31/07/2024\r\nRimangono 16"_s);
}

TEST_F(ControlloIngressi, NoControlAlwaysPassesForbiddenAndUnsetNever) {
    EXPECT_TRUE(TControlloIngressi_Contratto(Record(M::ContrattoModo_Nessun_Controllo)).IlClientePuoPassare());
    EXPECT_FALSE(TControlloIngressi_Contratto(Record(M::ContrattoModo_IngressoVietato)).IlClientePuoPassare());
    // A forbidden card fails the date check too, with a plain false and no exception.
    EXPECT_FALSE(TControlloIngressi_Contratto(Record(M::ContrattoModo_IngressoVietato)).ControllaIntervalloDiDate());
    EXPECT_FALSE(
        TControlloIngressi_Contratto(Record(M::ContrattoModo_DaImpostareInSedeDiCheckIn)).IlClientePuoPassare());
    EXPECT_FALSE(TControlloIngressi_Contratto(Record(M::ContrattoModo_NON_SPECIFICATO)).IlClientePuoPassare());
    EXPECT_EQ(TControlloIngressi_Contratto(Record(M::ContrattoModo_Nessun_Controllo)).Contratto_ToString(), QString());
}

TEST_F(ControlloIngressi, FirstAndLastEntryText) {
    using H = TContrattoModo_Enum_Helper;
    EXPECT_EQ(H::FmtDataPrimoEUltimoIngresso(0, 0), u"Primo ingresso non avvenuto"_s);
    // The time is dropped before comparing with today, so 0.3 of a day later is still "Oggi".
    EXPECT_EQ(H::FmtDataPrimoEUltimoIngresso(kToday + 0.3, 0), u"Primo ingresso: Oggi"_s);
    // Just today and yesterday get a word here; the older date is written as day, month and year.
    EXPECT_EQ(H::FmtDataPrimoEUltimoIngresso(EncodeDate(2024, 6, 2), kToday - 1),
              u"Primo ingresso: 02/06/2024, Ultimo ingresso: Ieri"_s);
    // A value below 1 has a time but no date, so it counts as no first entry. The last entry is
    // shown all the same.
    EXPECT_EQ(H::FmtDataPrimoEUltimoIngresso(0.5, kToday), u"Primo ingresso non avvenuto, Ultimo ingresso: Oggi"_s);
}

TEST_F(ControlloIngressi, CreatedFromAStoredIdOrRaisesForAMissingOne) {
    auto r = Record(M::ContrattoModo_Nessun_Controllo);
    r->SetCodice(u"CARD"_s);
    (void)TClienteRepository::Add(r);
    // Building from an id reads the record from the store, so it has to be added first.
    TControlloIngressi_Contratto k(r->GetClienteId());
    EXPECT_EQ(k.IdCardCodice(), u"CARD"_s);
    // The contract holds the stored object itself, not a copy.
    EXPECT_EQ(k.Cliente(), r);
    (void)TClienteRepository::Delete(r);
    // The constructor raises for an unknown id, with the message of the customer lookup it relies
    // on, so no contract without a record comes into being.
    try {
        TControlloIngressi_Contratto missing(4242);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"[TClienteLL].LeggiRecordClienteOrThrow() ERR! Impossibile trovare il record anagraficaId: 4242."_s);
    }
    // The contract was built before the deletion and still holds the record, but saving it raises
    // now that the store no longer has it.
    EXPECT_THROW(k.SalvaRow(), Exception);
}

}  // namespace
