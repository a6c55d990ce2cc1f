// Packages as list rows: what each row shows, and, within a booking, the price the booked spot
// would cost with each package.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace Pacchetti_ViewModel_Factory_Test_detail {

using namespace prezzi_test;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;

// Every price-list row costs 20 a day for one day, 19 a day for three.
std::unique_ptr<TListino_List> ListinoUnico() {
    // The day columns 1 and 3 hold 20 and 19 for the single band 1 to 99. A three-day purchase
    // therefore costs 3 x 19 = 57, the amount the booking test expects. The second grid, for
    // special columns, stays empty.
    return Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 3}, {{1, 99}}, {{P("20"), P("19")}}),
                   GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
}

// Builds a purchase row of quantity 1 for three days from 1 July. a_parent is the progressive
// number of the row it hangs from, 0 for a spot row that hangs from none.
std::unique_ptr<TAcquisti_RowModel> Riga(TModelType a_tipo, const QString& a_id, int32_t a_num, int32_t a_parent) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->ModelId = a_id;
    r->NumeroProgressivoDiInserimento = a_num;
    r->Parent_NumeroProgressivoDiInserimento = a_parent;
    r->Qta = 1;
    r->DataDa = D(7, 1);
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 3, 0);
    return r;
}

class PacchettiRows : public PrezziTest {
protected:
    // The project must exist before the {PK} package can be altered in place, and the alterations
    // come after the base setup. A failed assertion here keeps the test body from running.
    void SetUp() override {
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        PrezziTest::SetUp();
        TCalvexa& root = TCalvexa::Instance();
        TPacchetto* standard = root.Pacchetti()->Find(u"{PK}"_s);
        // The price list is a temporary that dies at the end of this statement, so its content is
        // copied into the package.
        standard->PrezzoNuovo()->DeepCopyFrom(ListinoUnico().get());
        standard->SetColore(0xFF2060C0u);
        standard->SetSpiaggiaId(u"{S1}"_s);
        auto spento = std::make_unique<TPacchetto>();  // no price list, switched off
        spento->SetPacchettoId(u"{OFF}"_s);
        spento->SetNome(u"Fine stagione"_s);
        spento->SetAbilitato(false);
        ASSERT_TRUE(root.Pacchetti()->Add(std::move(spento)));
    }
    // Empties the project first, so neither the added {OFF} package nor the altered {PK} reaches
    // the next test.
    void TearDown() override {
        prenotazione_test::SvuotaProgetto();
        PrezziTest::TearDown();
    }
    // The pointer is borrowed from the root's catalogue and is valid only until the project is
    // emptied.
    static TPacchetto* Pacchetto(const QString& a_id) { return TCalvexa::Instance().Pacchetti()->Find(a_id); }
    static TPacchetto_ViewModel* Row(TListView_Row_ViewModel_List_Base* a_rows, const QString& a_id) {
        // Gives null both when no row has the id and when the row is of another type, so a null
        // check covers either case.
        return dynamic_cast<TPacchetto_ViewModel*>(a_rows->Find_ByModelId(a_id));
    }
};

TEST_F(PacchettiRows, EachRowShowsTheNameTheStateTheColourAndTheBeach) {
    // No purchase and row number 0 stand for a list opened outside a booking.
    TPacchetti_ViewModel_Factory f(nullptr, 0);
    auto tutte = f.ModelList_to_ViewModelList(TCalvexa::Instance().Pacchetti());
    ASSERT_NE(Row(tutte.get(), u"{PK}"_s), nullptr);
    ASSERT_NE(Row(tutte.get(), u"{OFF}"_s), nullptr);
    const TPacchetto_ViewModel* standard = Row(tutte.get(), u"{PK}"_s);
    EXPECT_EQ(standard->Text(), u"Standard"_s);
    EXPECT_EQ(standard->FDetail_Permanenza, u"Abilitato"_s);
    EXPECT_EQ(standard->Color(), 0xFF2060C0u);
    EXPECT_EQ(standard->Color_Shape(), TQBX_ListViewColorShape_Enum::ListViewColorShape_Circle);
    EXPECT_EQ(standard->FSpiaggiaId, u"{S1}"_s);
    EXPECT_TRUE(standard->Detail().isEmpty());  // no booking: no price
    EXPECT_EQ(Row(tutte.get(), u"{OFF}"_s)->FDetail_Permanenza, u"Non abilitato"_s);

    TPacchetto_ViewModel_List abilitati;
    // With false the disabled packages are left out, so {OFF} gets no row.
    f.AggiungiAViewModelList(TCalvexa::Instance().Pacchetti(), &abilitati, false);
    EXPECT_NE(Row(&abilitati, u"{PK}"_s), nullptr);
    EXPECT_EQ(Row(&abilitati, u"{OFF}"_s), nullptr);
    // A null source list only has to be tolerated; no expectation follows.
    f.AggiungiAViewModelList(nullptr, &abilitati, true);

    // An explicit array keeps its own order, includes the disabled package and drops the null,
    // giving {OFF} then {PK}.
    auto scelti = f.ModelArray_to_ViewModelList({Pacchetto(u"{OFF}"_s), nullptr, Pacchetto(u"{PK}"_s)});
    QStringList ordine;
    for (const TListView_Row_ViewModel_Base* r : scelti->ToArray()) ordine << r->ModelId();
    EXPECT_EQ(ordine, (QStringList{u"{OFF}"_s, u"{PK}"_s}));
}

TEST_F(PacchettiRows, WithinABookingEachRowTellsThePriceOfTheSpotWithThatPackage) {
    // The spot needs a price-list row first; otherwise the 57,00 below could fail for a reason
    // outside the factory.
    ASSERT_GT(TSpot_PriceListRow_Helper::CellaId_to_Fila(u"{A3}"_s), 0);
    TPOS_Acquisto acq;
    // Row 1 is the spot, row 2 a package under it, and row 3 a package whose parent 9 is not in
    // the purchase.
    acq.Add(Riga(TModelTypes::Posto, u"{A3}"_s, 1, 0));
    acq.Add(Riga(TModelTypes::Pacchetto, u"{PK}"_s, 2, 1));
    acq.Add(Riga(TModelTypes::Pacchetto, u"{PK}"_s, 3, 9));  // its spot row is gone

    struct TCaso {
        int32_t RowNum;
        const char16_t* Package;
        const char16_t* Detail;
    };
    // Row 2 with {PK} gives 3 x 19 = 57,00, and with {OFF}, which has no price list, the "not
    // configured" text. Row 0 means no row, row 3 has no parent spot and row 7 does not exist, so
    // these three show no price. {OFF} must stay the last case priced on row 2, because the check
    // after the loop reads what it left there.
    for (const TCaso& c : {TCaso{2, u"{PK}", u"PREZZO: 57,00 €"}, TCaso{2, u"{OFF}", u"PREZZO NON CONFIGURATO"},
                           TCaso{0, u"{PK}", u""}, TCaso{3, u"{PK}", u""}, TCaso{7, u"{PK}", u""}}) {
        // The row number is fixed at construction, hence a factory per case, but all of them share
        // the one purchase and its changes carry over.
        TPacchetti_ViewModel_Factory f(&acq, c.RowNum);
        const auto row = f.Model_to_ViewModel(Pacchetto(QString::fromUtf16(c.Package)));
        auto* vm = dynamic_cast<TPacchetto_ViewModel*>(row.get());
        ASSERT_NE(vm, nullptr);
        EXPECT_EQ(vm->Detail(), QString::fromUtf16(c.Detail)) << c.RowNum << " " << QString::fromUtf16(c.Package).toStdString();
        // The right-aligned text must be present exactly when a detail is, whichever wording that
        // detail has.
        EXPECT_EQ(vm->TestoAllineatoADestra().isEmpty(), vm->Detail().isEmpty()) << c.RowNum << " " << QString::fromUtf16(c.Package).toStdString();
    }
    // The package row ends up holding the last package priced.
    EXPECT_EQ(acq.Trova_NumProgr(2)->ModelId, u"{OFF}"_s);
}

}  // namespace Pacchetti_ViewModel_Factory_Test_detail
