// The package editor with its price part on: the "Prezzo" row opens the price page over the
// editor, a price changed there reaches the editor's copy, and Save stores it into the package.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStackedWidget>
#include <QToolButton>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoPartiDelModello_Nuovo_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Listini/TListino_Factory_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_Unit.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Prezzo_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Pacchetti_AddEdit_Prezzo_Test_detail {

using kit_test::AttendiFinche;

// Hosts one editor, built with the price part on, over a package whose price list has a single
// season, June 2030. Three levels matter in the tests: the price page, the editor's copy
// (ModelloCopia) and Pacchetto itself; a price must climb them one save at a time.
class EditorPacchettoPrezzo : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(TCalvexaPathHelper::EstraiBundleDalleRisorse());
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        // Noon of 10 June 2030, inside the season that runs from 1 to 30 June.
        TClock::SetFixedNow(DateTimeCore::EncodeDate(2030, 6, 10) + 0.5);
        TCalvexa_NuoviElenchi e;
        e.Stagioni = std::make_unique<TStagioni>();
        auto s = std::make_unique<TStagione>();
        s->SetStagioneId(u"{S-GIU}"_s);
        s->SetNome(u"Giugno"_s);
        s->SetDataDa(DateTimeCore::EncodeDate(2030, 6, 1));
        s->SetDataA(DateTimeCore::EncodeDate(2030, 6, 30));
        EXPECT_TRUE(e.Stagioni->Add(std::move(s)));
        // Prezzo() looks the price up by this season's id, so the season is put in place before
        // the package's price list is created.
        TCalvexa::Instance().SostituisciElenchi(std::move(e));
        Pacchetto.SetPacchettoId(u"{PK}"_s);
        Pacchetto.SetNome(u"Standard"_s);
        Pacchetto.SetSpiaggiaId(u"{SP1}"_s);
        (void)TListino_Factory::CreaListino_In(Pacchetto.PrezzoNuovo(), u"{SP1}"_s, true, true, true);
        TElencoDi_Pacchetto file;
        // The file gets a clone; Pacchetto stays in the fixture as the object the editor is given
        // and that the tests inspect after closing.
        ASSERT_TRUE(file.Add(Pacchetto.DeepClone()));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&file));
        Host = std::make_unique<QWidget>();
        Host->resize(1000, 700);
        // Host is the parent and owns the editor, so this pointer is valid only until Host.reset()
        // in TearDown.
        Editor = new TFrame_Pacchetti_AddEdit(Host.get(), true);
        Editor->setGeometry(Host->rect());
        // The flag tells how the editor closed: true after a save, false after a cancel. An empty
        // vector means it is still open.
        Editor->FOnCloseProc = [this](bool a_salvato) { Chiusure.push_back(a_salvato); };
        Host->show();
        Editor->ImpostaModello(&Pacchetto);
        Editor->PreparaPerAnimazioneDiIngresso({});
        Editor->AnimazioneDiAperturaTerminata();
        ASSERT_TRUE(Editor->ModelloCopia());
    }
    void TearDown() override {
        // The order matters: the editor is told first, then deleted through its host, and only
        // then are the dialog, the clock and the shared data taken away, so none of them
        // disappears under a living editor.
        Editor->PrimaDiChiamareFree();
        Host.reset();
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
        TCalvexa::Instance().DeallocaDati();
    }
    // A tap on the parts list's row of that text, as the operator does.
    bool TocaParte(const QString& a_testo) {
        TQBX_ListView* lv = Editor->ViewElencoParti()->LvElenco();
        // Rows are found by their text, so the parts' order is free to change here; false means
        // that no such row is offered.
        for (int i = 0; i < lv->Count(); ++i)
            if (lv->Item(i)->Text() == a_testo) {
                Editor->ViewElencoParti()->lvElencoItemClick(lv->Item(i), 1);
                return true;
            }
        return false;
    }
    QStringList Parti() const {
        QStringList out;
        TQBX_ListView* lv = Editor->ViewElencoParti()->LvElenco();
        for (int i = 0; i < lv->Count(); ++i) out << lv->Item(i)->Text();
        return out;
    }
    TFrame_Pacchetto_AddEdit_Elemento_Prezzo* PaginaAperta() {
        // The page, its list view, the dates page and the grid may not all be there at once, so
        // each link is tested before the next is followed. If the wait runs out, the failure is
        // recorded and the pointer is still returned, possibly null.
        EXPECT_TRUE(AttendiFinche([&] {
            auto* p = Editor->PaginaPrezzo();
            return p && p->isVisible() && p->VistaListino() && p->VistaListino()->PaginaDate() &&
                   p->VistaListino()->PaginaDate()->GrigliaCorrente();
        }));
        return Editor->PaginaPrezzo();
    }
    // Reads cell 0,0 of the June season, the same cell the tests write through the grid. Whether
    // the cell holds a price comes back through a_esiste, since the amount alone does not tell a
    // missing price.
    static Currency Prezzo(const TPacchetto& a_p, bool* a_esiste = nullptr) {
        bool e = false;
        Currency v;
        (void)a_p.PrezzoNuovo()->GetItem_PerStagione(u"{S-GIU}"_s)->FileESpeciali()->LeggiCella(0, 0, e, v);
        if (a_esiste) *a_esiste = e;
        return v;
    }
    TTempDocumentsFolder Docs;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    TPacchetto Pacchetto;
    std::unique_ptr<QWidget> Host;
    TFrame_Pacchetti_AddEdit* Editor = nullptr;
    std::vector<bool> Chiusure;
};

TEST_F(EditorPacchettoPrezzo, APriceChangedOnThePricePageIsStoredIntoThePackageOnSave) {
    EXPECT_EQ(Parti(), (QStringList{u"Nome"_s, u"Prezzo"_s, u"Immagine o colore"_s}));
    kit_test::Attendi(150);
    kit_test::SalvaPng(Host.get(), u"pacchetto_editor_con_prezzo"_s);
    ASSERT_TRUE(TocaParte(u"Prezzo"_s));
    TFrame_Pacchetto_AddEdit_Elemento_Prezzo* page = PaginaAperta();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Editor->ParteAperta());
    // A second tap while the page is open opens nothing more.
    ASSERT_TRUE(TocaParte(u"Prezzo"_s));
    // That nothing happens can't be waited for with a condition, so a fixed pause gives a second
    // page time to appear; the same pointer afterwards shows that none replaced the first.
    kit_test::Attendi(150);
    EXPECT_EQ(Editor->PaginaPrezzo(), page);
    kit_test::Attendi(100);
    kit_test::SalvaPng(Host.get(), u"pacchetto_editor_pagina_prezzo"_s);
    (void)page->VistaListino()->PaginaDate()->GrigliaCorrente()->ScriviCella(0, 0, true, Currency::FromInt64(55));
    page->SbtnSalva()->click();
    // Both conditions are needed: the editor must consider the part closed and the page must have
    // left the screen.
    ASSERT_TRUE(AttendiFinche([&] { return !Editor->ParteAperta() && !page->isVisible(); }));
    // The copy has the price, the package not yet.
    EXPECT_EQ(Prezzo(*Editor->ModelloCopia()), Currency::FromInt64(55));
    // Starts as true so that the false expected below can only come from the read.
    bool esiste = true;
    (void)Prezzo(Pacchetto, &esiste);
    EXPECT_FALSE(esiste);
    // Saves the editor's copy into Pacchetto and closes; the callback's entry in Chiusure is the
    // sign that this has finished.
    Editor->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.empty(); })) << Dialogo->Messaggi.join(u"|"_s).toStdString();
    EXPECT_EQ(Chiusure, std::vector<bool>{true});
    EXPECT_EQ(Prezzo(Pacchetto), Currency::FromInt64(55));
    EXPECT_EQ(Pacchetto.Nome(), u"Standard"_s);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u"|"_s).toStdString();
}

TEST_F(EditorPacchettoPrezzo, CancelOnThePricePageAndThenOnTheEditorLeavesThePackageUnchanged) {
    ASSERT_TRUE(TocaParte(u"Prezzo"_s));
    TFrame_Pacchetto_AddEdit_Elemento_Prezzo* page = PaginaAperta();
    ASSERT_TRUE(page);
    (void)page->VistaListino()->PaginaDate()->GrigliaCorrente()->ScriviCella(0, 0, true, Currency::FromInt64(55));
    // Answers yes to any question about leaving without saving.
    Dialogo->Risposta = true;
    page->SbtnAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Editor->ParteAperta() && !page->isVisible(); }));
    bool esiste = true;
    (void)Prezzo(*Editor->ModelloCopia(), &esiste);
    // The 55 written in the grid stayed on the page: after its Cancel not even the editor's copy
    // has a price.
    EXPECT_FALSE(esiste);
    // The page opens again on the copy.
    ASSERT_TRUE(TocaParte(u"Prezzo"_s));
    ASSERT_TRUE(PaginaAperta());
    // Saving the reopened page with nothing typed closes it normally, so the Cancel that follows
    // is tested after a saved part as well.
    Editor->PaginaPrezzo()->SbtnSalva()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Editor->ParteAperta(); }));
    Editor->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.empty(); }));
    // One closing only, reported as not saved.
    EXPECT_EQ(Chiusure, std::vector<bool>{false});
    (void)Prezzo(Pacchetto, &esiste);
    EXPECT_FALSE(esiste);
}

// Builds the editor without the fixture and with the price part off, so neither a season nor a
// price list is set up.
TEST(EditorPacchettoSenzaPrezzo, WithoutThePricePartNoPriceRowIsOffered) {
    calvexa_test::EnsureApp();
    TFrame_Pacchetti_AddEdit editor(nullptr, false);
    EXPECT_FALSE(editor.UsaPrezzo());
    TPacchetto p;
    p.SetPacchettoId(u"{PK}"_s);
    p.SetNome(u"Standard"_s);
    editor.ImpostaModello(&p);
    editor.PreparaPerAnimazioneDiIngresso({});
    editor.AnimazioneDiAperturaTerminata();
    TQBX_ListView* lv = editor.ViewElencoParti()->LvElenco();
    QStringList parti;
    for (int i = 0; i < lv->Count(); ++i) parti << lv->Item(i)->Text();
    EXPECT_FALSE(parti.contains(u"Prezzo"_s)) << parti.join(u"|"_s).toStdString();
    // There is no row to tap, so the part is requested directly by its number; even then no price
    // page may be created.
    editor.ParteSelezionata(5);
    kit_test::Attendi(150);
    EXPECT_EQ(editor.PaginaPrezzo(), nullptr);
    editor.PrimaDiChiamareFree();
}

}  // namespace Frame_Pacchetti_AddEdit_Prezzo_Test_detail
