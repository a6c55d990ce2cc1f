// The package list other screens place inside themselves: in the settings every package with
// its state, in the booking step each with the price the spot would cost and its explanation.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/PrezziTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Pacchetti_ElencoEmbedded_Test_detail {

using namespace prezzi_test;
using kit_test::AttendiFinche;

// Exercises the embedded package list in its two uses, against real price calculations. Filled
// from the project's packages it shows whether each is enabled; filled from a purchase it shows
// the price of every candidate package in that purchase. The two builders here make the price list
// given to {PK} and the rows of the purchase, and both have to be in place before the list is
// filled. Taps come back through one callback, which gathers the ids in Scelti, while explanations
// go to the scripted dialog.
std::unique_ptr<TListino_List> ListinoUnico() {
    return Listino(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                   GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, {1, 3}, {{1, 99}},
                               {{P("20"), P("19")}}),
                   GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
}

// Makes one purchase row. Rows refer to each other by number: a_num is the row's own, a_parent
// that of the row it belongs to, with 0 for none. Every row lasts three days, which decides the
// price column used.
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

// Adds to the price tests' fixture a project with one enabled and one disabled package, and the
// list under test.
class ElencoPacchetti : public PrezziTest {
protected:
    void SetUp() override {
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        PrezziTest::SetUp();
        TCalvexa& root = TCalvexa::Instance();
        // The project's own package, not a clone: what is set here is what the list reads and
        // prices later.
        TPacchetto* standard = root.Pacchetti()->Find(u"{PK}"_s);
        // The price list is a temporary that dies at the end of this statement, so its contents
        // have to be copied.
        standard->PrezzoNuovo()->DeepCopyFrom(ListinoUnico().get());
        standard->SetColore(0xFF2060C0u);
        auto spento = std::make_unique<TPacchetto>();
        spento->SetPacchettoId(u"{OFF}"_s);
        spento->SetNome(u"Fine stagione"_s);
        // Disabled and left without a price list of its own: the settings show the first, the
        // booking step the second.
        spento->SetAbilitato(false);
        spento->SetColore(0xFFE08020u);
        ASSERT_TRUE(root.Pacchetti()->Add(std::move(spento)));
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        FView = std::make_unique<TFrame_Pacchetti_ElencoEmbedded>();
        FView->resize(520, 420);
        // Checks that the list passes itself, then keeps the id. An empty id is kept as well,
        // because the list uses it to report a tap on "SPIEGA".
        FView->FOnItemClick = [this](TFrame_Pacchetti_ElencoEmbedded* a_list, const QString& a_id) {
            EXPECT_EQ(a_list, FView.get());
            Scelti << a_id;
        };
    }
    // The view goes first, while the packages it lists and the dialog service still exist. The
    // base fixture is taken down last.
    void TearDown() override {
        FView->PrimaDiChiamareFree();
        FView.reset();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
        PrezziTest::TearDown();
    }
    // Returns the first row with that text, or null; the tests assert that their rows exist before
    // they read through this.
    TQBX_ListViewItem* Item(const QString& a_text) const {
        for (int i = 0; i < FView->lvElenco()->Count(); ++i)
            if (FView->lvElenco()->Item(i)->Text() == a_text) return FView->lvElenco()->Item(i);
        return nullptr;
    }
    // The search hides rows instead of removing them, so the hidden ones are skipped here. Sorting
    // makes the result independent of the list's own order.
    QStringList Visibili() const {
        QStringList r;
        for (int i = 0; i < FView->lvElenco()->Count(); ++i)
            if (!FView->lvElenco()->isRowHidden(i)) r << FView->lvElenco()->Item(i)->Text();
        r.sort();
        return r;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    std::unique_ptr<TFrame_Pacchetti_ElencoEmbedded> FView;
    QStringList Scelti;
};

// Covers the settings use: state texts, colours in place of pictures, the triangle, the search box
// and taps on and below the rows.
TEST_F(ElencoPacchetti, InTheSettingsEveryPackageShowsItsStateAndATapChoosesIt) {
    FView->AggiornaDaElenco(TCalvexa::Instance().Pacchetti());
    FView->show();
    ASSERT_NE(Item(u"Standard"_s), nullptr);
    ASSERT_NE(Item(u"Fine stagione"_s), nullptr);
    EXPECT_EQ(Item(u"Standard"_s)->Detail(), u"Abilitato"_s);
    EXPECT_EQ(Item(u"Fine stagione"_s)->Detail(), u"Non abilitato"_s);
    // No price and no button here; without a picture the package's colour stands for it.
    EXPECT_EQ(Item(u"Standard"_s)->FindDrawable(u"btnSpiega"_s), nullptr);
    // A point inside the square filled with the package's colour; pixel gives ARGB, so the opaque
    // colour set in SetUp comes back unchanged.
    EXPECT_EQ(Item(u"Standard"_s)->Bitmap().pixel(10, 10), 0xFF2060C0u);
    EXPECT_EQ(Item(u"Fine stagione"_s)->Bitmap().pixel(10, 10), 0xFFE08020u);
    EXPECT_TRUE(Item(u"Standard"_s)->AccessoryVisible());
    // Takes effect on the rows already shown, without filling the list again.
    FView->MostraTriangoloADestra(false);
    EXPECT_FALSE(Item(u"Standard"_s)->AccessoryVisible());
    FView->MostraTriangoloADestra(true);
    kit_test::SalvaPng(FView.get(), u"pacchetti_elenco_impostazioni"_s);

    // The search box narrows by name, whatever the case.
    for (const auto& [testo, attesi] : QList<QPair<QString, QStringList>>{{u"FINE"_s, {u"Fine stagione"_s}},
                                                                          {u"stand"_s, {u"Standard"_s}},
                                                                          {u"zzz"_s, {}},
                                                                          {QString(), {u"Fine stagione"_s, u"Standard"_s}}}) {
        // Filtering happens within this call, so the rows can be read at once. "zzz" hides both
        // and an empty text brings both back.
        FView->lvElenco()->SearchBox()->setText(testo);
        EXPECT_EQ(Visibili(), attesi) << testo.toStdString();
    }
    FView->NascondiSearchBox();
    EXPECT_FALSE(FView->lvElenco()->SearchVisible());

    // A tap on a row chooses its package, the disabled one too; a tap below the last row does not.
    QApplication::processEvents();
    FView->lvElencoItemClick(Item(u"Fine stagione"_s), 1);
    EXPECT_EQ(Scelti, QStringList{u"{OFF}"_s});
    TQBX_ListViewItem* ultimo = FView->lvElenco()->Item(FView->lvElenco()->Count() - 1);
    // The row passed is a real one, but the height of 10000 lies far below it. The handler has to
    // go by the position and ignore the tap, so Scelti does not grow.
    FView->lvElencoItemClick(ultimo, 10000);
    EXPECT_EQ(Scelti, QStringList{u"{OFF}"_s});
    FView->ClearView();
    EXPECT_EQ(FView->lvElenco()->Count(), 0);
}

// Covers the booking use, with mouse clicks sent to the list so that the hit test between the
// "SPIEGA" text and the rest of the row is really run.
TEST_F(ElencoPacchetti, InTheBookingEachRowTellsThePriceAndSpiegaExplainsIt) {
    TPOS_Acquisto acq;
    acq.Add(Riga(TModelTypes::Posto, u"{A3}"_s, 1, 0));
    // Row 2 is the package and belongs to row 1, the spot.
    acq.Add(Riga(TModelTypes::Pacchetto, u"{PK}"_s, 2, 1));
    TCalvexa& root = TCalvexa::Instance();
    FView->PreparaPer_AggiungiPrenotazione_Popup();
    // The 2 names the purchase row in whose place the candidates are priced. The disabled package
    // can be listed too, because the caller chooses the candidates.
    FView->Aggiorna(&acq, 2, {root.Pacchetti()->Find(u"{OFF}"_s), root.Pacchetti()->Find(u"{PK}"_s)},
                    TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ);
    FView->show();
    ASSERT_NE(Item(u"Standard"_s), nullptr);
    ASSERT_NE(Item(u"Fine stagione"_s), nullptr);
    // Three days fall in the price list's second column, which starts at 3 and costs 19 a day: 3 x
    // 19 = 57. The first column would have given 3 x 20 = 60.
    EXPECT_EQ(Item(u"Standard"_s)->Detail(), u"PREZZO: 57,00 €"_s);
    EXPECT_EQ(Item(u"Fine stagione"_s)->Detail(), u"PREZZO NON CONFIGURATO"_s);
    EXPECT_FALSE(Item(u"Standard"_s)->AccessoryVisible());
    EXPECT_EQ(acq.Trova_NumProgr(2)->ModelId, u"{PK}"_s);  // the booking's own purchase is untouched
    kit_test::SalvaPng(FView.get(), u"pacchetti_elenco_prenotazione"_s);

    // A real tap on the row's "SPIEGA": no choice, then an empty id and the explanation.
    TQBX_ListViewItem* standard = Item(u"Standard"_s);
    TQBX_ListItemText* spiega = standard->FindDrawable(u"btnSpiega"_s);
    ASSERT_NE(spiega, nullptr);
    EXPECT_EQ(spiega->Text, u"SPIEGA"_s);
    // The rectangle is empty until the row has been painted, and its centre would be no place to
    // click before that.
    ASSERT_TRUE(AttendiFinche([&] { return !spiega->DrawnRect.isEmpty(); }));
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list widget.
    QTest::mouseClick(FView->lvElenco()->viewport(), Qt::LeftButton, {}, spiega->DrawnRect.center().toPoint());
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); })) << Scelti.join(u',').toStdString();
    // One entry, and it is empty: the caller is told of the tap but no package is chosen.
    EXPECT_EQ(Scelti, QStringList{QString()});
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(
        u"Il prezzo è stato determinato automaticamente, utilizzando il listino del Pacchetto Standard."_s))
        << FDialogo->Messaggi.last().toStdString();
    // The tap leaves no row selected, so it does not look like a choice.
    EXPECT_EQ(FView->lvElenco()->ItemIndex(), -1);

    // A tap elsewhere on the row chooses the package.
    const QRect riga = FView->lvElenco()->visualRect(FView->lvElenco()->model()->index(standard->Index(), 0));
    // Far enough from the "SPIEGA" text to count as a tap on the row itself.
    QTest::mouseClick(FView->lvElenco()->viewport(), Qt::LeftButton, {}, QPoint(riga.left() + 120, riga.center().y()));
    // Two, because the empty id from "SPIEGA" is still the first entry.
    ASSERT_TRUE(AttendiFinche([&] { return Scelti.size() == 2; }));
    EXPECT_EQ(Scelti.last(), u"{PK}"_s);
}

}  // namespace Frame_Pacchetti_ElencoEmbedded_Test_detail
