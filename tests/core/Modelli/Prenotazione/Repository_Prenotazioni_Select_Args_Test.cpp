/*
 * Checks the arguments that select bookings from the repository and the JSON filter written from
 * them. A period is first prepared in the builder held by the arguments and shows through
 * GetPeriodo only after Build has moved it over, while the other settings go straight through
 * setters. Equality, copying and the JSON writer are tested on the built period, so Build has to
 * come before a comparison or a write that should see a new one. The last test stands apart and
 * covers the counts per booking state with their display text.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "Foundation/DateTimeCore_Unit.h"
#include "Data/IPrenotazione_Repository_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"

using namespace Qt::StringLiterals;

namespace Repository_Prenotazioni_Select_Args_Test_detail {

// Both are midnights. Adding a fraction to one changes the time of day but not the date, which the
// period table below relies on. Counted with both ends, the two dates span 3 days.
const TDateTime kJul10 = DateTimeCore::EncodeDate(2024, 7, 10);
const TDateTime kJul12 = DateTimeCore::EncodeDate(2024, 7, 12);

TEST(SelectArgs, NewArgumentsReadAsEmptyWithComputeStateOn) {
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    EXPECT_EQ(args->GetPeriodo(), nullptr);
    EXPECT_TRUE(args->GetBeachIDs().isEmpty());
    EXPECT_TRUE(args->GetSpotIDs().isEmpty());
    EXPECT_TRUE(args->GetClienteNome().isEmpty());
    EXPECT_TRUE(args->GetGeneraStatoOccupazione());
    EXPECT_FALSE(args->GetSoloConvenzionate());
    EXPECT_FALSE(args->GetCercaAncheInTarga());
    EXPECT_FALSE(args->GetCaricaAncheTesti());
    EXPECT_FALSE(args->GetCaricaAncheTotaliPagamenti());
    // The three texts are written even when empty, whereas a missing period, an empty spot list
    // and flags that are off leave no key at all.
    EXPECT_EQ(TSelectBookingFromRepository_Filter_JSONWriter::WriteToText(args.get()),
              u"{\"selectBookingFilter\":{\"guestName\":\"\",\"computeState\":1,\"filterText\":\"\","
              u"\"licensePlateFilter\":\"\"}}"_s);
}

TEST(SelectArgs, BuildMovesThePeriodOutOfTheBuilderAndReturnsTheSameObject) {
    auto args = TRepository_Prenotazioni_Select_Args30gen::Create();
    args->GetPeriodBuilder()->ImpostaPeriodo(kJul10, kJul12);
    // The period is still in the builder here; reading the arguments before Build gives none.
    EXPECT_EQ(args->GetPeriodo(), nullptr);
    auto built = args->Build();
    // The cast brings both pointers to the interface type, so the comparison is about the identity
    // of the object: Build hands back the same one, not a copy.
    EXPECT_EQ(built.get(), static_cast<IRepository_Prenotazioni_Select_Args*>(args.get()));
    auto* span = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(built->GetPeriodo());
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->DataDa(), kJul10);
    EXPECT_EQ(span->DataA(), kJul12);
    EXPECT_TRUE(span->DataDa_IncludeMattina());
    EXPECT_TRUE(span->DataA_IncludePomeriggio());
    // A second Build without a new period leaves none.
    args->Build();
    EXPECT_EQ(args->GetPeriodo(), nullptr);
}

struct CheckCase {
    TDateTime da, a;
    int kind;  // 0 none, 1 single whole day, 2 span
};

TEST(SelectArgs, ImpostaPeriodoCheckTable) {
    // A zero end means the day of the start alone, and times are dropped before the days are
    // compared, so 10 July and 10 July plus 0.7 make one day. The last row has its dates reversed
    // and still makes a span.
    const CheckCase cases[] = {
        {0, 0, 0},
        {kJul10, kJul10 + 0.7, 1},
        {kJul10 + 0.3, 0, 1},
        {kJul10, kJul12, 2},
        {kJul12, kJul10, 2},
    };
    for (const CheckCase& c : cases) {
        TObservationPeriodBuilder b;
        b.ImpostaPeriodo_check(c.da, c.a);
        auto p = b.GetPeriodTakeOwnership();
        SCOPED_TRACE(c.kind);
        if (c.kind == 0) {
            EXPECT_EQ(p, nullptr);
        } else if (c.kind == 1) {
            auto* one = dynamic_cast<TPeriodoDiOsservazione_SingoloGiorno*>(p.get());
            ASSERT_NE(one, nullptr);
            EXPECT_EQ(one->Porzione(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
            EXPECT_EQ(one->Data(), DateTimeCore::DateOf(c.da));
        } else {
            auto* span = dynamic_cast<TPeriodoDiOsservazione_PiuGiorni*>(p.get());
            ASSERT_NE(span, nullptr);
            // Reversed dates are not swapped: for 12 to 10 July the start stays 12 and the end
            // stays 10, yet the total is 3 days, as it is for 10 to 12 July.
            EXPECT_EQ(span->DataDa(), DateTimeCore::DateOf(c.da));
            EXPECT_EQ(span->DataA(), DateTimeCore::DateOf(c.a));
            EXPECT_EQ(span->TotaleGiorni(), 3);
        }
    }
}

TEST(SelectArgs, ReadingPeriodIsWholeDaysAndNoneForAnUnresolvedPeriod) {
    TObservationPeriodBuilder b;
    TPeriodoDiOsservazione_SingoloGiorno afternoon(kJul10, TSingoloGiorno_Porzione_Enum::SoloPomeriggio);
    // The reading period is widened to whole days: an afternoon becomes its full day, and a span
    // that leaves out its first morning and last afternoon gets both back. The dates themselves do
    // not move.
    b.CreaPeriodoLetturaDb(&afternoon);
    auto* one = dynamic_cast<const TPeriodoDiOsservazione_SingoloGiorno*>(b.Periodo());
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Porzione(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    EXPECT_EQ(one->Data(), kJul10);

    TPeriodoDiOsservazione_PiuGiorni span(kJul10, false, kJul12, false);
    b.CreaPeriodoLetturaDb(&span);
    auto* whole = dynamic_cast<const TPeriodoDiOsservazione_PiuGiorni*>(b.Periodo());
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->DataDa_IncludeMattina());
    EXPECT_TRUE(whole->DataA_IncludePomeriggio());
    EXPECT_EQ(whole->DataA(), kJul12);

    // The builder still holds the span from the step above, so this shows that a null period
    // clears it instead of leaving it in place.
    b.CreaPeriodoLetturaDb(nullptr);
    EXPECT_EQ(b.Periodo(), nullptr);
    // A season period with no seasons loaded does not resolve.
    TPeriodoDiOsservazione_SingoloGiorno season(kJul10, TSingoloGiorno_Porzione_Enum::Stagionale);
    b.CreaPeriodoLetturaDb(&season);
    EXPECT_EQ(b.Periodo(), nullptr);
}

TEST(SelectArgs, EqualityIgnoresSpotOrderEmptySpotIdsAndBeaches) {
    auto a = TRepository_Prenotazioni_Select_Args30gen::Create();
    auto b = TRepository_Prenotazioni_Select_Args30gen::Create();
    // The same two spots in another order, with an empty id between them on one side, count as
    // equal. Beaches set on one side alone make no difference either, so equal arguments may still
    // differ in their beaches.
    a->SetSpotIDs({u"{S2}"_s, u"{S1}"_s});
    b->SetSpotIDs({u"{S1}"_s, u""_s, u"{S2}"_s});
    a->SetBeachIDs({u"{B1}"_s});
    EXPECT_TRUE(a->UgualeA(b.get()));
    EXPECT_FALSE(a->UgualeA(nullptr));

    a->GetPeriodBuilder()->ImpostaPeriodo(kJul10, kJul12);
    a->Build();
    // Only one side has a built period at this point, which is enough to make them differ.
    EXPECT_FALSE(a->UgualeA(b.get()));
    b->GetPeriodBuilder()->ImpostaPeriodo(kJul10, kJul12);
    b->Build();
    EXPECT_TRUE(a->UgualeA(b.get()));
    // Another class of period over the same day is different.
    a->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, kJul10);
    a->Build();
    b->GetPeriodBuilder()->ImpostaPeriodo(kJul10, kJul10);
    b->Build();
    EXPECT_FALSE(a->UgualeA(b.get()));

    // The copy carries the built period and its class too, which ends the difference just seen
    // without another Build.
    b->DeepCopy(a.get());
    EXPECT_TRUE(a->UgualeA(b.get()));
    b->SetClienteNome(u"rossi"_s);
    EXPECT_FALSE(a->UgualeA(b.get()));
}

TEST(SelectArgs, DeepCloneIsIndependentAndClearRestoresDefaults) {
    auto a = TRepository_Prenotazioni_Select_Args30gen::Create();
    a->GetPeriodBuilder()->ImpostaPeriodo(kJul10, kJul12);
    a->SetBeachIDs({u"{B1}"_s});
    a->SetSpotIDs({u"{S1}"_s});
    a->SetTestoGenerico(u"abc"_s);
    a->SetGeneraStatoOccupazione(false);
    a->SetCaricaAncheTesti(true);
    a->Build();
    auto clone = a->DeepClone();
    ASSERT_NE(clone->GetPeriodo(), nullptr);
    // The clone must own a period of its own: with a shared one, the Clear below would take it
    // away from the clone as well.
    EXPECT_NE(clone->GetPeriodo(), a->GetPeriodo());
    EXPECT_EQ(clone->GetBeachIDs(), QStringList{u"{B1}"_s});
    EXPECT_TRUE(clone->UgualeA(a.get()));

    a->Clear();
    EXPECT_EQ(a->GetPeriodo(), nullptr);
    // Clear returns this flag to true, its value in new arguments, and not to false like the
    // text-loading flag.
    EXPECT_TRUE(a->GetGeneraStatoOccupazione());
    EXPECT_FALSE(a->GetCaricaAncheTesti());
    EXPECT_TRUE(a->GetTestoGenerico().isEmpty());
    // The clone kept its own copy.
    EXPECT_EQ(clone->GetTestoGenerico(), u"abc"_s);
    EXPECT_NE(clone->GetPeriodo(), nullptr);
}

TEST(SelectArgs, FilterJsonWritesPeriodSpotsAndFlagsInOrder) {
    auto a = TRepository_Prenotazioni_Select_Args30gen::Create();
    a->GetPeriodBuilder()->ImpostaPeriodo(kJul10, kJul12);
    // The empty id comes first to show that it is skipped and leaves neither an empty entry nor a
    // stray comma in spotIds.
    a->SetSpotIDs({u""_s, u"{S1}"_s});
    a->SetClienteNome(u"Rossi"_s);
    a->SetSoloConvenzionate(true);
    a->SetCaricaAncheTotaliPagamenti(true);
    a->Build();
    // The end is written as the last millisecond of 12 July because its afternoon is included, and
    // the days are 3 with both ends counted.
    EXPECT_EQ(TSelectBookingFromRepository_Filter_JSONWriter::WriteToText(a.get()),
              u"{\"selectBookingFilter\":{\"period\":{\"exists\":1,\"days\":3,\"mode\":2,"
              u"\"dateTimeStart\":\"2024-07-10T00:00:00.000Z\",\"startDateIncludesMorning\":1,"
              u"\"dateTimeEnd\":\"2024-07-12T23:59:59.999Z\",\"endDateIncludesAfternoon\":1},"
              u"\"spotIds\":[\"{S1}\"],\"guestName\":\"Rossi\",\"computeState\":1,\"hotelAgreementOnly\":1,"
              u"\"filterText\":\"\",\"licensePlateFilter\":\"\",\"loadPaymentsTotals\":1}}"_s);
}

TEST(SelectArgs, InvalidResolvedPeriodWritesNothing) {
    TPeriodoDiOsservazione_Risolvi_Result r;
    r.Valido = false;
    // A day count is set although the result is invalid, so the empty object shows that Valido
    // alone stops the writing.
    r.NumeroDiGG_Intero = 3;
    EXPECT_EQ(TPeriodoDiOsservazione_Risolto_JSONWriter::WriteToText(r), u"{}"_s);
    auto a = TRepository_Prenotazioni_Select_Args30gen::Create();
    a->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::Stagionale, kJul10);
    a->Build();
    // The arguments do keep the period object; it is the writer that leaves the key out when the
    // period cannot be resolved.
    ASSERT_NE(a->GetPeriodo(), nullptr);
    EXPECT_FALSE(TSelectBookingFromRepository_Filter_JSONWriter::WriteToText(a.get()).contains(u"period"_s));
}

TEST(CountStato, CountsPerStateAndDisplayText) {
    // The default locale holds for the whole process, so it also stays in force for tests run
    // after this one.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TPO_CountStato c;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.GetNumero(i), 0);
    // States run from 0 to 5. Outside them the answer is -1, which a caller can tell from a true
    // count of 0.
    EXPECT_EQ(c.GetNumero(6), -1);
    EXPECT_EQ(c.GetNumero(-1), -1);
    c.SetNumero(9, 4);  // unknown: nothing
    c.SetNumero(1, 7);
    c.SetNumero(3, 2);
    EXPECT_EQ(c.GetNumero(1), 7);
    // Five states are listed even at 0, but the unspecified state is left out while its count is 0
    // and gets a line once it is set to 1 below.
    const QString text = c.GetDisplayText();
    const QString expected = u"Conteggio schede\n"_s +
                             TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione) + u": 7\n"_s +
                             TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione_Annullata) + u": 2\n"_s +
                             TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Occupazione) + u": 0\n"_s +
                             TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Occupazione_Terminata) + u": 0\n"_s +
                             TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_Prenotazione_InAttesa) + u": 0\n"_s;
    EXPECT_EQ(text, expected);
    c.SetNumero(0, 1);
    EXPECT_TRUE(c.GetDisplayText().contains(
        TPOTipo_Helper::ToDisplayText(TPOTipo_Enum::POTipo_NON_SPECIFICATO) + u": 1\n"_s));
}

}  // namespace Repository_Prenotazioni_Select_Args_Test_detail
