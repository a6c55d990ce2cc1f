/*
 * Drives the price page of a package editor against a package held in memory, and checks what
 * cancelling and saving do to that package's price list. The fixture puts a scripted dialog, a
 * fixed clock and a one-season catalogue in place; Apri then opens a page on the shared package
 * and waits for its price-list frame. Closings are appended to vectors, so a test can check both
 * the flag and how many times the page closed. After a click the tests wait before they check,
 * because a closing may arrive later through the event loop.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Listini/TListino_Factory_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "TestSupport.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_Unit.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Nome_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Prezzo_Unit.h"

using namespace Qt::StringLiterals;

namespace Elemento_Prezzo_Test_detail {

// The dialog service, the clock and the catalogue lists are process-wide, so SetUp must install
// them before a page exists and TearDown must clear them for the next test.
class ElementoPrezzo : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // The fixture keeps its own shared pointer after installing the dialog, so a test can set
        // the next answer and read the questions asked.
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        // Half a day is added to the date, which gives noon on 10 June 2030, inside the season of
        // 1 to 30 June created below.
        TClock::SetFixedNow(DateTimeCore::EncodeDate(2030, 6, 10) + 0.5);
        TCalvexa_NuoviElenchi e;
        e.Stagioni = std::make_unique<TStagioni>();
        auto s = std::make_unique<TStagione>();
        s->SetStagioneId(u"{S-GIU}"_s);
        s->SetNome(u"Giugno"_s);
        s->SetDataDa(DateTimeCore::EncodeDate(2030, 6, 1));
        s->SetDataA(DateTimeCore::EncodeDate(2030, 6, 30));
        EXPECT_TRUE(e.Stagioni->Add(std::move(s)));
        // The season goes in before the package's price list is created: PrezzoGiorni looks
        // {S-GIU} up in that list, and no test adds it there by hand.
        TCalvexa::Instance().SostituisciElenchi(std::move(e));
        Pacchetto.SetPacchettoId(u"{PK}"_s);
        Pacchetto.SetNome(u"Standard"_s);
        Pacchetto.SetSpiaggiaId(u"{SP1}"_s);
        (void)TListino_Factory::CreaListino_In(Pacchetto.PrezzoNuovo(), u"{SP1}"_s, true, true, true);
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
        TCalvexa::Instance().DeallocaDati();
    }
    // The page opened as the package editor opens it, its price-list frame on show.
    std::unique_ptr<TFrame_Pacchetto_AddEdit_Elemento_Prezzo> Apri() {
        // Both close callbacks are set before the page gets its model and is shown, so no closing
        // is missed. They capture the fixture, which outlives the page held by the test body.
        auto p = std::make_unique<TFrame_Pacchetto_AddEdit_Elemento_Prezzo>();
        p->SetOnClose([this](int32_t, bool a_s) { Chiusure.push_back(a_s); });
        p->FOnCloseProc_30gen2017 = [this](bool a_s) { Chiusure30.push_back(a_s); };
        p->ImpostaModello(&Pacchetto);
        p->resize(1000, 640);
        p->show();
        p->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        // The two animation steps are called by hand, in the order an animated opening would reach
        // them; the price-list frame is then awaited, not expected at once.
        p->AnimazioneDiAperturaTerminata();
        EXPECT_TRUE(kit_test::AttendiFinche([&] { return p->VistaListino() != nullptr; }));
        return p;
    }
    // Reads the first cell of the June season from the given package, not from the page, so it
    // shows what was really handed back. An absent cell gives a default amount and a false flag.
    Currency PrezzoGiorni(const TPacchetto& a_p, bool* a_esiste = nullptr) {
        bool e = false;
        Currency v;
        (void)a_p.PrezzoNuovo()->GetItem_PerStagione(u"{S-GIU}"_s)->FileESpeciali()->LeggiCella(0, 0, e, v);
        if (a_esiste) *a_esiste = e;
        return v;
    }
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    TPacchetto Pacchetto;
    // Vectors instead of a single flag: a page that closed twice would leave two entries and fail
    // the comparison with a one-element vector.
    std::vector<bool> Chiusure, Chiusure30;
};

TEST_F(ElementoPrezzo, CancelAfterEditingPricesLeavesTheHostsPriceListUnchanged) {
    auto p = Apri();
    ASSERT_NE(p->VistaListino()->PaginaDate(), nullptr);
    TListino_GrigliaPrezzi* g = p->VistaListino()->PaginaDate()->GrigliaCorrente();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, Pacchetto.PrezzoNuovo()->GetItem_PerStagione(u"{S-GIU}"_s)->FileESpeciali());  // a copy
    (void)g->ScriviCella(0, 0, true, Currency::FromInt64(55));
    kit_test::SalvaPng(p.get(), u"pacchetto_elemento_prezzo"_s);
    Dialogo->Risposta = false;
    p->SbtnAnnulla()->click();
    // A fixed wait, since the check is that nothing happens: the refused question must leave both
    // the page and the callbacks untouched.
    kit_test::Attendi(150);
    EXPECT_EQ(Dialogo->Domande, QStringList{u"Si desidera chiudere la scheda senza salvare ?"_s});
    EXPECT_TRUE(Chiusure.empty());
    Dialogo->Risposta = true;
    p->SbtnAnnulla()->click();
    // A second click straight after the accepted one must not report a second closing; the extra
    // wait further down gives it time to show up.
    p->SbtnAnnulla()->click();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Chiusure.empty(); }));
    kit_test::Attendi(100);
    EXPECT_EQ(Chiusure, std::vector<bool>{false});
    EXPECT_EQ(Chiusure30, std::vector<bool>{false});
    // Starts as true so that the false expected below can only have been written by PrezzoGiorni.
    bool esiste = true;
    EXPECT_EQ(PrezzoGiorni(Pacchetto, &esiste), Currency());
    EXPECT_FALSE(esiste);
    p->PrimaDiChiamareFree();
}

// Changes both a price and the name in the package being edited. After saving, the host's package
// has the price of 55 but is still called Standard, so the name stays behind in the working copy.
TEST_F(ElementoPrezzo, SaveHandsOnlyThePriceListBack) {
    auto p = Apri();
    (void)p->VistaListino()->PaginaDate()->GrigliaCorrente()->ScriviCella(0, 0, true, Currency::FromInt64(55));
    p->PacchettoInEditazione()->SetNome(u"Cambiato"_s);
    p->SbtnSalva()->click();
    ASSERT_TRUE(kit_test::AttendiFinche([&] { return !Chiusure.empty(); }));
    EXPECT_EQ(Chiusure, std::vector<bool>{true});
    EXPECT_EQ(PrezzoGiorni(Pacchetto), Currency::FromInt64(55));
    EXPECT_EQ(Pacchetto.Nome(), u"Standard"_s);
    EXPECT_TRUE(Pacchetto.PrezzoNuovo()->Info_FileXDateSpeciali()->Usata);
}

// Takes the name page through the same opening steps as Apri, but on the stack and without
// callbacks, and checks that the model's name reaches the edit box.
TEST_F(ElementoPrezzo, NamePageOnShow) {
    TFrame_Pacchetto_AddEdit_Elemento_Nome nome;
    nome.ImpostaModello(&Pacchetto);
    nome.resize(800, 500);
    nome.show();
    nome.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
    nome.AnimazioneDiAperturaTerminata();
    EXPECT_EQ(nome.EdtNome()->text(), u"Standard"_s);
    kit_test::SalvaPng(&nome, u"pacchetto_elemento_nome"_s);
    nome.PrimaDiChiamareFree();
}

}  // namespace Elemento_Prezzo_Test_detail
