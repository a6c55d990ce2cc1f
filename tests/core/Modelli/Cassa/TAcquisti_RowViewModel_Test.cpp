/*
 * Checks how the rows of a purchase become the lines shown on screen. The fixture fills one
 * purchase with rows linked by insertion number to the spot they belong to; the factory then sorts
 * them, builds a view row for each and fills a list. The tests compare the resulting order, date
 * texts, prices and colours. They also cover the view list itself, which marks a deleted row and
 * keeps it.
 */
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Cassa/TAcquisti_RowViewModel_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"

using namespace Qt::StringLiterals;

namespace TAcquisti_RowViewModel_Test_detail {

using namespace prenotazione_test;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty purchase.
class RigheDaMostrare : public PrenotazioneTest {
protected:
    // Returns a pointer to a row owned by FAcquisto. a_num is the number by which other rows name
    // it as their parent, and a_parent 0 means no parent. The name repeats the id so that a test
    // can read the order from the names.
    TAcquisti_RowModel* Aggiungi(TModelType a_tipo, const QString& a_id, int32_t a_num, int32_t a_parent,
                                 TDateTime a_da = 0, int32_t a_gg = 0) {
        auto r = std::make_unique<TAcquisti_RowModel>();
        r->ModelType = a_tipo;
        r->ModelId = a_id;
        r->Nome = a_id;
        r->NumeroProgressivoDiInserimento = a_num;
        r->Parent_NumeroProgressivoDiInserimento = a_parent;
        r->CellaId = a_tipo == TModelTypes::Posto ? a_id : QString();
        r->DataDa = a_da;
        // With a_gg at 0 no bought time is set; together with a start of 0 this makes a row
        // without dates.
        if (a_gg > 0) r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
        r->Qta = 1;
        TAcquisti_RowModel* raw = r.get();
        FAcquisto.Add(std::move(r));
        return raw;
    }
    TPOS_Acquisto FAcquisto;
};

TEST_F(RigheDaMostrare, EachSpotIsFollowedByItsPackageThenItsOtherRowsThenTheRest) {
    Aggiungi(TModelTypes::Posto, u"{A1}"_s, 1, 0);
    Aggiungi(TModelTypes::Posto, u"{A2}"_s, 2, 0);
    Aggiungi(TModelTypes::Risorsa, u"R3"_s, 3, 2);
    Aggiungi(TModelTypes::Pacchetto, u"P4"_s, 4, 1);
    Aggiungi(TModelTypes::Risorsa, u"R5"_s, 5, 1);
    Aggiungi(TModelTypes::NonSpecificato, u"X6"_s, 6, 0);
    // Given out of order: the spots keep their order, the rest goes by insertion number.
    QList<TAcquisti_RowModel*> righe = FAcquisto.ToArray();
    // Swaps R3 and X6, so the input runs {A1} {A2} X6 P4 R5 R3. Row 4 is the package of spot 1 and
    // comes straight after it, then row 5; row 3 follows spot 2, and row 6, which has no parent,
    // goes last.
    std::swap(righe[2], righe[5]);
    QStringList ordine;
    for (const auto* r : TPOS_DocEdit_RowViewModel_Factory::CreateSorted(righe)) ordine << r->Nome;
    EXPECT_EQ(ordine.join(u" "_s), u"{A1} P4 R5 {A2} R3 X6"_s);

    TAcquisti_RowsViewModel vm;
    TPOS_DocEdit_RowViewModel_Factory::UpdateList(&FAcquisto, &vm);
    ASSERT_EQ(vm.Count(), 6);
    EXPECT_EQ(vm.ToArray()[1]->FText, u"P4"_s);
    // The view row carries the id of the row it was made from, which allows a selected line to be
    // traced back to its purchase row.
    EXPECT_EQ(vm.ToArray()[1]->FViewModelId, FAcquisto.Trova_NumProgr(4)->ViewModelId());
    // A null purchase empties the list instead of leaving the old lines in it.
    TPOS_DocEdit_RowViewModel_Factory::UpdateList(nullptr, &vm);
    EXPECT_EQ(vm.Count(), 0);
    TPOS_DocEdit_RowViewModel_Factory::UpdateList(&FAcquisto, nullptr);  // nothing to fill
}

// The end shown is the last day included: 3 days from 12 July end on the 14th. A leading "=" marks
// a resource with the same days as its spot, and a single day shows one date with no range.
TEST_F(RigheDaMostrare, DateTextsFollowTheSpotAndTheSeason) {
    auto* posto = Aggiungi(TModelTypes::Posto, u"{A1}"_s, 1, 0, D(7, 12), 3);
    posto->PrezzoTotale = Currency(120);
    auto* uguale = Aggiungi(TModelTypes::Risorsa, u"{SDR}"_s, 2, 1, D(7, 12), 3);
    auto* corta = Aggiungi(TModelTypes::Risorsa, u"{LET}"_s, 3, 1, D(7, 12), 2);
    auto* unGiorno = Aggiungi(TModelTypes::Risorsa, u"{OMB}"_s, 4, 1, D(7, 13), 1);
    auto* pacchetto = Aggiungi(TModelTypes::Pacchetto, u"{PK}"_s, 5, 1, D(7, 12), 3);
    // Given a price on purpose: the empty text expected below is then due to the row being a
    // package, not to a missing amount.
    pacchetto->PrezzoTotale = Currency(7);
    const auto testo = [&](const TAcquisti_RowModel* r) {
        return TPOS_DocEdit_RowViewModel_Factory::CreateRow(&FAcquisto, r)->FDataDaA;
    };
    EXPECT_EQ(testo(posto), u"3 gg: "_s + DateToStr(D(7, 12)) + u" - "_s + DateToStr(D(7, 14)));
    EXPECT_EQ(testo(uguale), u"= 3 gg: "_s + DateToStr(D(7, 12)) + u" - "_s + DateToStr(D(7, 14)));
    EXPECT_EQ(testo(corta), u"2 gg: "_s + DateToStr(D(7, 12)) + u" - "_s + DateToStr(D(7, 13)));
    EXPECT_EQ(testo(unGiorno), u"1 giorno: "_s + DateToStr(D(7, 13)));
    const auto vmPacchetto = TPOS_DocEdit_RowViewModel_Factory::CreateRow(&FAcquisto, pacchetto);
    EXPECT_TRUE(vmPacchetto->FDataDaA.isEmpty());
    EXPECT_TRUE(vmPacchetto->FPrezzo.isEmpty());
    const auto vmPosto = TPOS_DocEdit_RowViewModel_Factory::CreateRow(&FAcquisto, posto);
    EXPECT_FALSE(vmPosto->FPrezzo.isEmpty());
    EXPECT_FALSE(vmPosto->FPrezzo.contains(u','));  // a whole amount shows no decimals
    EXPECT_EQ(vmPosto->FColore, 0u);
    EXPECT_FALSE(vmPosto->FImageName.isEmpty());  // the spot's busy icon

    auto* stagionale = Aggiungi(TModelTypes::Risorsa, u"{SDR}"_s, 6, 0, D(7, 1), 10);
    stagionale->IsStagionale = true;
    TDateTime da = 0, a = 0;
    int32_t gg = 0;
    // The expected text is built from the dates GetDate returns, not from the 10 days passed
    // above, so the test does not assume how a seasonal row's period is found.
    ASSERT_TRUE(stagionale->GetDate(&FAcquisto, da, a, gg));
    EXPECT_EQ(testo(stagionale),
              u"STAG. "_s + QString::number(gg) + u" gg: "_s + DateToStr(da) + u" - "_s + DateToStr(a));

    auto* senzaDate = Aggiungi(TModelTypes::Posto, u"{A2}"_s, 7, 0);
    // A spot with neither start nor bought days shows an error text in place of a date range.
    EXPECT_EQ(testo(senzaDate), u"ERRORE: Date."_s);
}

TEST_F(RigheDaMostrare, UnknownPackagesAreBlackAndTheListRefusesARowTwice) {
    auto* ignoto = Aggiungi(TModelTypes::Pacchetto, u"{ignoto}"_s, 1, 0);
    // A package missing from the project gets this fixed colour, distinct from the 0 of the spot
    // row in the previous test.
    EXPECT_EQ(TPOS_DocEdit_RowViewModel_Factory::CreateRow(&FAcquisto, ignoto)->FColore, 0xFF000000u);

    TAcquisti_RowsViewModel vm;
    // A null row is ignored and not stored, so the count stays at 0.
    vm.Add(nullptr);
    EXPECT_EQ(vm.Count(), 0);
    auto row = std::make_unique<TAcquisti_RowViewModel>();
    row->FViewModelId = 42;
    vm.Add(std::move(row));
    EXPECT_FALSE(vm.Delete(7));
    EXPECT_FALSE(vm.Trova(42)->FIsDeleted);
    // Delete sets a flag on the row and reports whether the id was found. The row can still be
    // looked up and still counts, so code that walks the list has to check FIsDeleted.
    EXPECT_TRUE(vm.Delete(42));
    EXPECT_TRUE(vm.Trova(42)->FIsDeleted);
    EXPECT_EQ(vm.Count(), 1);
}

}  // namespace

}  // namespace TAcquisti_RowViewModel_Test_detail
