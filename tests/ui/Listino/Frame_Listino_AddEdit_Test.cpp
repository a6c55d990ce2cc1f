/*
 * Exercises the price list editor frame on a project with two seasons and three packages. The
 * fixture puts a scripted dialog, a fixed clock and the project lists into process-wide services,
 * and TearDown takes them out again. A test builds a frame, binds it to the fixture's list with
 * ModelToView, works the tabs, page buttons and scripted answers, then checks the list itself. The
 * pages show grids owned by the list's entries, so many checks compare grid pointers: once an
 * entry is replaced, a page must point at the new grid.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <QTest>
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Listini/TListino_CopiaIncolla_GrigliaPrezzi_Unit.h"
#include "Modelli/Listini/TListino_Factory_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "TestSupport.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_GrigliaFileXDateSpeciali_Unit.h"
#include "UI/Catalogo/Frame_Listino_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_POS_GrigliaPrezzi_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnPacchetto_Unit.h"

using namespace Qt::StringLiterals;

namespace Listino_AddEdit_Test_detail {

using Quale = TListino_GrigliaQuale_Enum;

// Covers days 1 to 28 of one month of 2030: a_mese 7 gives 1 July to 28 July. Day 28 exists in
// every month, so month numbers 1 to 12 give valid dates.
std::unique_ptr<TStagione> Stagione(const QString& a_id, const QString& a_nome, int a_mese) {
    auto s = std::make_unique<TStagione>();
    s->SetStagioneId(a_id);
    s->SetNome(a_nome);
    s->SetDataDa(DateTimeCore::EncodeDate(2030, a_mese, 1));
    s->SetDataA(DateTimeCore::EncodeDate(2030, a_mese, 28));
    return s;
}

// The package's own price list is not filled here; SetUp does that for the source package.
std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome, const QString& a_spiaggia) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetSpiaggiaId(a_spiaggia);
    return p;
}

// The list is a member and the frame a local of the test body, so the frame, which works on the
// list through a raw pointer, is destroyed first.
class ListinoAddEdit : public ::testing::Test {
protected:
    // The order matters: the seasons enter the project before the factory runs, because
    // CreaListino_In gets just the beach and flags and must still produce an entry for {S-GIU}.
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        TListino_CopiaIncolla_GrigliaPrezzi::Clear();
        TClock::SetFixedNow(DateTimeCore::EncodeDate(2030, 2, 10) + 0.5);  // in no season
        TCalvexa_NuoviElenchi e;
        e.Stagioni = std::make_unique<TStagioni>();
        // July goes in before June, so the order by start date that the tests see cannot be plain
        // insertion order.
        EXPECT_TRUE(e.Stagioni->Add(Stagione(u"{S-LUG}"_s, u"Luglio"_s, 7)));
        EXPECT_TRUE(e.Stagioni->Add(Stagione(u"{S-GIU}"_s, u"Giugno"_s, 6)));
        TCalvexa::Instance().SostituisciElenchi(std::move(e));
        // The moved-from holder is replaced by a fresh one that carries just the packages. The
        // seasons installed above stay in place, since the tests still find them.
        e = TCalvexa_NuoviElenchi();
        e.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        // Source for the copy test: same beach as {PK-QUESTO}, with 42 in cell (0, 0) of June's
        // days grid as the value to look for. It is filled before the move below leaves the
        // pointer null.
        auto fonte = Pacchetto(u"{PK-FONTE}"_s, u"Fonte & co"_s, u"{SP1}"_s);
        (void)TListino_Factory::CreaListino_In(fonte->PrezzoNuovo(), u"{SP1}"_s, true, true, true);
        fonte->PrezzoNuovo()->SetListinoNome(u"Listino della fonte"_s);
        (void)fonte->PrezzoNuovo()->GetItem_PerStagione(u"{S-GIU}"_s)->FileEGiorni()->ScriviCella(0, 0, true, Currency::FromInt64(42));
        EXPECT_TRUE(e.Pacchetti->Add(std::move(fonte)));
        // On another beach, so copying its price list into {PK-QUESTO} must be refused.
        EXPECT_TRUE(e.Pacchetti->Add(Pacchetto(u"{PK-ALTRA}"_s, u"Altra spiaggia"_s, u"{SP2}"_s)));
        EXPECT_TRUE(e.Pacchetti->Add(Pacchetto(u"{PK-QUESTO}"_s, u"Questo"_s, u"{SP1}"_s)));
        TCalvexa::Instance().SostituisciElenchi(std::move(e));
    }
    // Dialog, copied grid, clock and project lists are shared by the process; whatever stayed set
    // would leak into the next test.
    void TearDown() override {
        TDialogService::Install(nullptr);
        TListino_CopiaIncolla_GrigliaPrezzi::Clear();
        TClock::SetFixedNow(0);
        TCalvexa::Instance().DeallocaDati();
    }
    // Brings the frame to the state it has once its entrance animation is over, without running
    // one. No list is bound yet: the test does that with ModelToView.
    std::unique_ptr<TFrame_Listino_AddEdit> Frame() {
        auto f = std::make_unique<TFrame_Listino_AddEdit>();
        f->NascondiToolbar();
        f->resize(1000, 640);
        f->show();
        f->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        f->AnimazioneDiAperturaTerminata();
        return f;
    }
    // Taps a button and returns once its deferred action has run. The ASSERT leaves just this
    // helper: with a disabled button the test is marked failed but its body goes on.
    void Tocca(QPushButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
        b->click();  // a second tap while the first is pending is dropped
        // The tap runs on a short timer: wait for it rather than for a fixed time a loaded
        // machine may overrun.
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                const auto items = TTimerOneShot::ElencoItem();
                return std::none_of(items.begin(), items.end(),
                                    [](const TTimerOneShot::TItemInfo& i) { return i.Running; });
            },
            calvexa_test::kHangMs));
        // Gives the event loop a moment to deliver what the timer's action may have queued.
        kit_test::Attendi(20);
    }
    // Shared with TDialogService: a test sets Risposta before a tap and reads Domande and Messaggi
    // after it.
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    TListino_List Listino;
};

// Loading an empty list creates one entry per season and starts in date mode, which is the switch
// turned off.
TEST_F(ListinoAddEdit, AnEmptyPriceListGetsTheDefaultListAndTheDateGridOnShow) {
    auto f = Frame();
    EXPECT_TRUE(f->Toolbar()->isHidden());
    f->ModelToView(u"{SP1}"_s, u"{PK-QUESTO}"_s, &Listino);
    EXPECT_EQ(Listino.ListinoNome(), u"Listino 2030"_s);
    EXPECT_EQ(Listino.ItemsCount(), 2);
    EXPECT_FALSE(f->Switch()->isChecked());
    EXPECT_EQ(f->SwitchTesto()->text(), u"Solo v.1. Usa griglia prezzi basata su giorni stabiliti"_s);
    EXPECT_TRUE(f->TabVisibile(f->TabDate()));
    EXPECT_FALSE(f->TabVisibile(f->TabGiorni()));
    EXPECT_TRUE(f->TabVisibile(f->TabStagionale()));
    EXPECT_TRUE(f->TabVisibile(f->TabOpzioni()));
    EXPECT_EQ(f->Tabs()->currentIndex(), f->TabDate());
    auto* pagina = f->PaginaDate();
    ASSERT_NE(pagina, nullptr);
    // The days tab is hidden and was not opened, so its page does not exist yet; code that asks
    // for it must expect null.
    EXPECT_EQ(f->PaginaGiorni(), nullptr);
    // No season holds today: the first season of the list's entries, June by start date first.
    EXPECT_EQ(pagina->StagioneId(), Listino.GetStagioniId().first());
    ASSERT_NE(pagina->VistaGriglia(), nullptr);
    // Same pointer, not an equal copy: edits made in the view land directly in the list's entry.
    EXPECT_EQ(pagina->VistaGriglia()->Modello(), pagina->Entry()->FileESpeciali());
    EXPECT_FALSE(pagina->VistaGriglia()->FConsentiEditazioneColonna);
    EXPECT_FALSE(pagina->VistaGriglia()->FConsentiEditazioneRiga);
    kit_test::SalvaPng(f.get(), u"listino_addedit_date"_s);

    // A non-empty list is left as it is.
    Listino.SetListinoNome(u"Mio"_s);
    f->ModelToView(u"{SP1}"_s, u"{PK-QUESTO}"_s, &Listino);
    EXPECT_EQ(Listino.ListinoNome(), u"Mio"_s);

    f->AttivaTab(f->TabOpzioni());
    kit_test::SalvaPng(f.get(), u"listino_addedit_opzioni"_s);
    f->AttivaTab(f->TabStagionale());
    ASSERT_NE(f->PaginaStagionale(), nullptr);
    EXPECT_EQ(f->PaginaStagionale()->VistaGriglia()->Modello(), Listino.Stagionali());
    // The seasonal grid belongs to the whole list, so there is no season to choose on this page.
    EXPECT_TRUE(f->PaginaStagionale()->ComboStagioni()->isHidden());
    kit_test::SalvaPng(f.get(), u"listino_addedit_stagionale"_s);
    // The release step runs while the list is still alive and before the unique_ptr deletes the
    // frame.
    f->PrimaDiChiamareFree();
}

// Follows the mode from the switch into the list, then from the list back to the tabs.
TEST_F(ListinoAddEdit, TheSwitchShowsGiorniOrDateAndViewToModelStoresIt) {
    auto f = Frame();
    // No list is bound yet, so there is nothing to write to and the call reports false.
    EXPECT_FALSE(f->ViewToModel());
    f->ModelToView(u"{SP1}"_s, QString(), &Listino);
    f->Switch()->setChecked(true);
    EXPECT_EQ(f->SwitchTesto()->text(), u"Usa griglia prezzi basata su prezzo giornaliero"_s);
    EXPECT_EQ(f->Tabs()->currentIndex(), f->TabOpzioni());  // left the hidden "Date"
    EXPECT_TRUE(f->TabVisibile(f->TabGiorni()));
    EXPECT_FALSE(f->TabVisibile(f->TabDate()));
    f->AttivaTab(f->TabGiorni());
    ASSERT_NE(f->PaginaGiorni(), nullptr);
    EXPECT_TRUE(f->PaginaGiorni()->VistaGriglia()->FConsentiEditazioneColonna);
    kit_test::SalvaPng(f.get(), u"listino_addedit_giorni"_s);
    // The flags are cleared by hand, so a true found after ViewToModel was set by that call.
    Listino.Info_FileXGiorni()->Usata = false;
    Listino.Info_FileXDateSpeciali()->Usata = false;
    Listino.Info_FileXStagionale()->Usata = false;
    ASSERT_TRUE(f->ViewToModel());
    EXPECT_EQ(Listino.QualeGrigliaUsareEnum(), TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
    EXPECT_TRUE(Listino.Info_FileXGiorni()->Usata);
    EXPECT_TRUE(Listino.Info_FileXDateSpeciali()->Usata);  // its page was made on the first show
    // The seasonal tab was not opened in this test, so there is no page to mark its grid as used.
    EXPECT_FALSE(Listino.Info_FileXStagionale()->Usata);
    // With days mode now stored in the list, loading it lands on the days tab instead of the date
    // tab.
    f->ModelToView(u"{SP1}"_s, QString(), &Listino);
    EXPECT_EQ(f->Tabs()->currentIndex(), f->TabGiorni());
}

// Starts with an entry for July alone. Such a list is not empty, so loading adds nothing; choosing
// June on the page must then take the count from 1 to 2.
TEST_F(ListinoAddEdit, ASeasonWithoutAnEntryGetsOneWithBothDefaultGrids) {
    (void)TListino_Factory::CreaListinoItem(&Listino, u"{SP1}"_s, u"{S-LUG}"_s, true, true);
    (void)TListino_Factory::GeneraGriglia_File_e_Stagionale(u"{SP1}"_s, Listino.Stagionali());
    ASSERT_EQ(Listino.ItemsCount(), 1);
    auto f = Frame();
    f->ModelToView(u"{SP1}"_s, QString(), &Listino);
    auto* p = f->PaginaDate();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->StagioneId(), u"{S-LUG}"_s);
    QComboBox* cb = p->ComboStagioni();
    // The combo offers the project's seasons whether or not they have an entry, by start date:
    // index 0 is June, 1 is July.
    ASSERT_EQ(cb->count(), 2);
    EXPECT_EQ(cb->itemText(0), u"Giugno"_s);
    p->SelezionaStagione(0);
    ASSERT_EQ(Listino.ItemsCount(), 2);
    TListino_Item* e = Listino.GetItem_PerStagione(u"{S-GIU}"_s);
    ASSERT_NE(e, nullptr);
    // Both grids are built although this page shows just the special dates one, so the days page
    // will find its grid as well.
    EXPECT_FALSE(e->FileEGiorni()->IsEmpty());
    EXPECT_FALSE(e->FileESpeciali()->IsEmpty());
    EXPECT_EQ(p->VistaGriglia()->Modello(), e->FileESpeciali());
    EXPECT_TRUE(p->SbtnCopia()->isEnabled());
}

// The two per-season pages look at the same entry, so deleting it through one would leave the
// other with a pointer to a freed grid unless that page is reloaded too.
TEST_F(ListinoAddEdit, DeletingOnOnePerSeasonPageReloadsTheOther) {
    auto f = Frame();
    f->ModelToView(u"{SP1}"_s, QString(), &Listino);
    f->Switch()->setChecked(true);
    f->AttivaTab(f->TabGiorni());
    // Both pages must exist before the deletion: the date page came with the first load, the days
    // page with the tab opened above.
    auto* date = f->PaginaDate();
    auto* giorni = f->PaginaGiorni();
    ASSERT_NE(date, nullptr);
    ASSERT_NE(giorni, nullptr);
    ASSERT_EQ(date->StagioneId(), giorni->StagioneId());
    const QString stagione = giorni->StagioneId();
    TListino_Item* vecchia = giorni->Entry();
    // Copied now, because the old entry and its grids are gone after the confirmed deletion.
    const QString spiaggia = vecchia->FileEGiorni()->SpiaggiaId();
    ASSERT_EQ(spiaggia, u"{SP1}"_s);
    (void)vecchia->FileESpeciali()->ScriviCella(0, 0, true, Currency::FromInt64(77));

    // No: nothing changes.
    Dialogo->Risposta = false;
    Tocca(giorni->SbtnElimina());
    // The same address shows that the entry was not replaced after a No.
    EXPECT_EQ(Listino.GetItem_PerStagione(stagione), vecchia);
    EXPECT_EQ(Dialogo->Domande.last(), u"Eliminare il listino per la stagione Giugno ?"_s);

    Dialogo->Risposta = true;
    Tocca(giorni->SbtnElimina());
    // Looked up again by season id; the old pointer must not be followed from here on.
    TListino_Item* nuova = Listino.GetItem_PerStagione(stagione);
    ASSERT_NE(nuova, nullptr);
    // One entry removed and one added, so the count is still two.
    EXPECT_EQ(Listino.ItemsCount(), 2);
    // The new entry has only the days grid, with the rows of the beach recorded in the deleted grid.
    EXPECT_FALSE(nuova->FileEGiorni()->IsEmpty());
    EXPECT_EQ(nuova->FileEGiorni()->SpiaggiaId(), spiaggia);
    EXPECT_TRUE(nuova->FileESpeciali()->IsEmpty());
    // The other page shows the new entry's grid, never the freed one; the deleting page has no season.
    EXPECT_EQ(date->VistaGriglia()->Modello(), date->GrigliaCorrente());
    // The season id is stored as the combo item's data, so the season is found without assuming
    // its index.
    date->SelezionaStagione(date->ComboStagioni()->findData(stagione));
    EXPECT_EQ(date->VistaGriglia()->Modello(), nuova->FileESpeciali());
    EXPECT_TRUE(giorni->StagioneId().isEmpty());
    EXPECT_FALSE(giorni->SbtnCopia()->isEnabled());
    EXPECT_FALSE(giorni->SbtnElimina()->isEnabled());
    // Drawing and grabbing make the view read its grid, which exercises the pointer instead of
    // just comparing it.
    date->VistaGriglia()->DisegnaGriglia();
    date->VistaGriglia()->Tabella()->grab();

    // The seasonal grid is rebuilt for its beach.
    f->AttivaTab(f->TabStagionale());
    auto* st = f->PaginaStagionale();
    (void)Listino.Stagionali()->ScriviCella(0, 0, true, Currency::FromInt64(5));
    Tocca(st->SbtnElimina());
    EXPECT_EQ(Dialogo->Domande.last(), u"Eliminare il listino stagionale ?"_s);
    // Starts true, so false has to come from LeggiCella: the 5 written above is gone. The grid is
    // still not empty, because its rows and columns were generated again.
    bool esiste = true;
    Currency v;
    (void)Listino.Stagionali()->LeggiCella(0, 0, esiste, v);
    EXPECT_FALSE(esiste);
    EXPECT_FALSE(Listino.Stagionali()->IsEmpty());
    EXPECT_EQ(st->VistaGriglia()->Modello(), Listino.Stagionali());
}

// The copied grid is kept outside the pages, in the store that SetUp clears, and a page offers
// Incolla when the copy is of its own kind.
TEST_F(ListinoAddEdit, CopyAndPasteOnlyBetweenPagesOfTheSameKind) {
    auto f = Frame();
    f->ModelToView(u"{SP1}"_s, QString(), &Listino);
    auto* date = f->PaginaDate();
    // Nothing has been copied yet, so there is nothing to paste.
    EXPECT_FALSE(date->SbtnIncolla()->isEnabled());
    (void)date->GrigliaCorrente()->ScriviCella(0, 1, true, Currency::FromInt64(8));
    date->sbtnMenuClick();
    EXPECT_TRUE(date->MenuAperto());
    kit_test::SalvaPng(f.get(), u"listino_addedit_menu"_s);
    Tocca(date->SbtnCopia());
    EXPECT_FALSE(date->MenuAperto());
    EXPECT_EQ(Dialogo->Messaggi.size(), 1);  // the second tap was dropped
    EXPECT_EQ(Dialogo->Messaggi.last(), u"La tabella prezzi è stata copiata. Selezionare una tabella prezzi e premere Incolla"_s);
    EXPECT_TRUE(date->SbtnIncolla()->isEnabled());
    f->AttivaTab(f->TabStagionale());
    // The copy is a special dates grid, which does not fit the seasonal page.
    EXPECT_FALSE(f->PaginaStagionale()->SbtnIncolla()->isEnabled());

    // Onto the other season of the same kind.
    date->SelezionaStagione(1);
    ASSERT_EQ(date->StagioneId(), u"{S-LUG}"_s);
    Dialogo->Risposta = true;
    Tocca(date->SbtnIncolla());
    EXPECT_EQ(Dialogo->Domande.last(), u"Sostituire la tabella prezzi ?"_s);
    EXPECT_EQ(Dialogo->Messaggi.last(), u"La tabella prezzi è stata sostituita."_s);
    // The 8 was written to June's cell (0, 1). Finding it in July's cell (0, 1) shows that the
    // paste reached the grid of the selected season.
    bool esiste = false;
    Currency v;
    (void)Listino.GetItem_PerStagione(u"{S-LUG}"_s)->FileESpeciali()->LeggiCella(0, 1, esiste, v);
    EXPECT_TRUE(esiste);
    EXPECT_EQ(v, Currency::FromInt64(8));

    // esiste is still true from the read above, so the false after this tap comes from the emptied
    // cell.
    Tocca(date->SbtnPulisciValori());
    EXPECT_EQ(Dialogo->Domande.last(), u"Eliminare tutti i prezzi dalla tabella prezzi per la stagione \"Luglio\"?"_s);
    (void)Listino.GetItem_PerStagione(u"{S-LUG}"_s)->FileESpeciali()->LeggiCella(0, 1, esiste, v);
    EXPECT_FALSE(esiste);
}

// Goes through the ways CopiaListinoDaPacchetto can end: silently, with a message, with a No, and
// with the copy made.
TEST_F(ListinoAddEdit, CopyThePriceListOfAPackageOfTheSameBeachOnly) {
    auto f = Frame();
    f->ModelToView(u"{SP1}"_s, u"{PK-QUESTO}"_s, &Listino);
    // Kept to show that a No leaves the same list in place.
    const QString id = Listino.ListinoId();
    // The package being edited and an empty id are dropped without a message or a question.
    f->CopiaListinoDaPacchetto(u"{PK-QUESTO}"_s);
    f->CopiaListinoDaPacchetto(QString());
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty());
    EXPECT_TRUE(Dialogo->Domande.isEmpty());
    f->CopiaListinoDaPacchetto(u"{PK-ALTRA}"_s);
    EXPECT_EQ(Dialogo->Messaggi.last(), u"I pacchetti sono impostati su due spiagge diverse!"_s);
    // No package in the project has this id, which gives a different message from the beach
    // mismatch.
    f->CopiaListinoDaPacchetto(u"{PK-NESSUNO}"_s);
    EXPECT_EQ(Dialogo->Messaggi.last(), u"Pacchetto non trovato!"_s);
    Dialogo->Risposta = false;
    f->CopiaListinoDaPacchetto(u"{PK-FONTE}"_s);
    EXPECT_EQ(Dialogo->Domande.last(),
              u"Copiare il listino del pacchetto \"Fonte & co\"?\nATTENZIONE: Il listino corrente verrà sovrascritto."_s);
    EXPECT_EQ(Listino.ListinoId(), id);
    Dialogo->Risposta = true;
    f->CopiaListinoDaPacchetto(u"{PK-FONTE}"_s);
    EXPECT_EQ(Listino.ListinoNome(), u"Listino della fonte"_s);
    // The 42 written in SetUp must arrive here, so the copy covers the entries and their prices as
    // well as the name.
    bool esiste = false;
    Currency v;
    (void)Listino.GetItem_PerStagione(u"{S-GIU}"_s)->FileEGiorni()->LeggiCella(0, 0, esiste, v);
    EXPECT_EQ(v, Currency::FromInt64(42));
    // The page shows the copied entries.
    EXPECT_EQ(f->PaginaDate()->VistaGriglia()->Modello(), f->PaginaDate()->Entry()->FileESpeciali());

    // Through the picker's button: it opens inside the frame.
    Tocca(f->SbtnCopiaListino());
    ASSERT_NE(f->Picker(), nullptr);
    EXPECT_TRUE(f->Picker()->isVisible());
    EXPECT_EQ(f->Picker()->size(), QSize(320, 450));
}

// The description and the 3 mark the old content: the description must survive a No, and both must
// be gone after a Yes.
TEST_F(ListinoAddEdit, RebuildAsksFirstAndNoKeepsThePrices) {
    auto f = Frame();
    f->ModelToView(u"{SP1}"_s, QString(), &Listino);
    (void)Listino.GetItem_PerStagione(u"{S-GIU}"_s)->FileESpeciali()->ScriviCella(0, 0, true, Currency::FromInt64(3));
    Listino.SetDescrizione(u"Note"_s);
    Dialogo->Risposta = false;
    Tocca(f->SbtnRiscostruisci());
    // Compared as a complete list, so the two clicks inside Tocca must have led to exactly one
    // question.
    EXPECT_EQ(Dialogo->Domande, QStringList{u"Si desidera generare nuovamente il listino?\nTutti i prezzi andranno perduti."_s});
    EXPECT_EQ(Listino.Descrizione(), u"Note"_s);
    Dialogo->Risposta = true;
    Tocca(f->SbtnRiscostruisci());
    EXPECT_TRUE(Listino.Descrizione().isEmpty());
    bool esiste = true;
    Currency v;
    (void)Listino.GetItem_PerStagione(u"{S-GIU}"_s)->FileESpeciali()->LeggiCella(0, 0, esiste, v);
    EXPECT_FALSE(esiste);
    // After the rebuild the page must show the grid that is current in the list, not one from
    // before it.
    EXPECT_EQ(f->PaginaDate()->VistaGriglia()->Modello(), f->PaginaDate()->GrigliaCorrente());
}

}  // namespace Listino_AddEdit_Test_detail
