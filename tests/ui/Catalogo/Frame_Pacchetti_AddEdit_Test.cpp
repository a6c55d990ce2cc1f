// The package editor on a copy: its name page, its resource element page and its resources list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <exception>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elementi_Risorsa_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_ElencoRisorseNelPacchetto_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TFrame_Immagine_Testo_Numero_PiuMeno_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Catalogo/Frame_ElementoAddEdit_SelezionaImmagineOColore_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Nome_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Pacchetti_AddEdit_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Drives the package editor as a user would and checks what reaches the package handed to it. The
// editor works on its own copy, the pages it opens over itself write into that copy when saved,
// and the editor's own back button carries the copy into the original. Opening, closing and asking
// questions finish later than the call that starts them, so the tests wait on a state before they
// look at the result. Questions and messages go to a scripted dialog, whose answer has to be set
// before the press that asks.
constexpr int32_t kNome = 1;
// The numbers ParteSelezionata takes: 1 opens the name page, 2 the picture or colour page.
constexpr int32_t kImmagineOColore = 2;

// Runs one editor per test on a visible host widget, with the sample project and a packages file
// behind it. Tests may still change FPacchetto after SetUp, but have to do so before Apri if the
// editor's copy is to show it.
class EditorPacchetto : public ::testing::Test {
protected:
    void SetUp() override {
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        // Installed before the editor exists, so that no question or message can reach a real
        // dialog and block the run.
        TDialogService::Install(FDialogo);
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        // The packages file: "Standard" on {S1}, "Famiglia" on {S1}, "Serale" on another beach.
        TElencoDi_Pacchetto file;
        // The lambda returns nothing because ASSERT_TRUE leaves its function with a bare return.
        const auto add = [&](const QString& id, const QString& nome, const QString& spiaggia) {
            auto p = std::make_unique<TPacchetto>();
            p->SetPacchettoId(id);
            p->SetNome(nome);
            p->SetSpiaggiaId(spiaggia);
            ASSERT_TRUE(file.Add(std::move(p)));
        };
        add(u"{PK}"_s, u"Standard"_s, u"{S1}"_s);
        // Shares beach {S1} with the edited package, so its name counts as taken in the save test.
        // "Serale" below is on {S2} and does not block the name.
        add(u"{FAM}"_s, u"Famiglia"_s, u"{S1}"_s);
        add(u"{SER}"_s, u"Serale"_s, u"{S2}"_s);
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&file));

        // A clone, so the tests edit and compare a package of their own and the project's {PK}
        // stays as it was seeded.
        FPacchetto = TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s)->DeepClone();
        FPacchetto->SetSpiaggiaId(u"{S1}"_s);
        // Given a recognisable value so that later checks can tell whether a save or a cancelled
        // picture page touched it.
        FPacchetto->SetImageName(u"pac_{PK}.png"_s);
        FPacchetto->SetDescrizione(u"Ombrellone e lettini"_s);
        FHost = std::make_unique<QWidget>();
        FHost->resize(620, 760);
        // The host is its Qt parent and deletes it; FEditor is only a way to reach it.
        FEditor = new TFrame_Pacchetti_AddEdit(FHost.get());
        FEditor->setGeometry(FHost->rect());
        // Records every close: true after a save, false after a cancel. The length of the list
        // therefore tells how many times the editor closed.
        FEditor->FOnCloseProc = [this](bool a_salvato) { FChiusure << a_salvato; };
        FHost->show();
    }
    // The editor is told first that it is about to go, then dies with its host while the dialog
    // service and the project are still in place. Only then are those two taken away.
    void TearDown() override {
        FEditor->PrimaDiChiamareFree();
        FHost.reset();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
    }
    // Takes the editor through its whole entry by hand: model, preparation, end of animation.
    // Afterwards ModelloCopia holds the working copy that the tests and the pages change.
    // FPacchetto is passed as a plain pointer and stays owned by the fixture.
    void Apri() {
        FEditor->ImpostaModello(FPacchetto.get());
        FEditor->PreparaPerAnimazioneDiIngresso({});
        FEditor->AnimazioneDiAperturaTerminata();
        ASSERT_TRUE(FEditor->ModelloCopia());
    }
    // Gives a package as JSON text, so one comparison covers all the fields the writer puts out.
    // The writer takes a list, hence the list of one; it receives a clone and leaves the argument
    // alone.
    static QString Testo(const TPacchetto* a_p) {
        TElencoDi_Pacchetto uno;
        (void)uno.Add(a_p->DeepClone());
        return TCalvexa_Pacchetti_JsonWriter::Scrivi(&uno);
    }
    // Waits until a part is open and is a page of type T, then returns it. Another kind of page
    // makes qobject_cast give null, so the wait fails and null comes back; callers assert on the
    // result before using it. EXPECT is used here because ASSERT cannot stand in a function that
    // returns a value.
    template <class T>
    T* Pagina() {
        EXPECT_TRUE(AttendiFinche([&] { return FEditor->ParteAperta() && qobject_cast<T*>(FEditor->PaginaParte()); }));
        auto* p = qobject_cast<T*>(FEditor->PaginaParte());
        EXPECT_TRUE(p && p->isVisible());
        return p;
    }
    // A part closes some time after its button is pressed; reading the copy or opening the next
    // part has to wait for this.
    void AttendiChiusuraParte() {
        ASSERT_TRUE(AttendiFinche([&] { return !FEditor->ParteAperta(); }));
    }
    // Picks the combo box's item of that resource, as the user does.
    static void Scegli(TFrame_Pacchetto_AddEdit_Elementi_Risorsa* a_page, const QString& a_risorsaId) {
        // Gives -1 for a resource the combo box does not offer, which the next line turns into a
        // failure naming the id.
        const int i = int(a_page->IdsNelCombo().indexOf(a_risorsaId));
        ASSERT_GE(i, 0) << a_risorsaId.toStdString();
        a_page->ComboBoxRisorse()->setCurrentIndex(i);
        // Setting the index from code does not raise Qt's activated signal, which stands for a
        // user's pick, so the page's handler is called directly.
        a_page->ComboRisorse_Scelta(i);
    }
    // The row texts from top to bottom. A row reads as quantity, "x" and name, so comparing the
    // list checks order, quantities and names at once.
    QStringList Righe() const {
        QStringList out;
        TQBX_ListView* lv = FEditor->ViewElencoRisorse()->Kstv();
        for (int i = 0; i < lv->Count(); ++i) out << lv->Item(i)->Text();
        return out;
    }
    // Presses the back button and waits for either outcome. A refused save ends with no closing in
    // progress and the list of closes unchanged; an accepted one adds an entry. The size is read
    // before the press so that only a new close counts.
    void Salva() {
        const int prima = int(FChiusure.size());
        FEditor->sbtnIndietroClick();
        ASSERT_TRUE(AttendiFinche([&] { return !FEditor->ChiusuraInCorso() || int(FChiusure.size()) > prima; }));
    }

    // Declared first and so destroyed last: the temporary folder is there before SetUp writes its
    // file and outlives the other members.
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    // The original the editor was given. It should change on a save only, which is what the tests
    // compare.
    std::unique_ptr<TPacchetto> FPacchetto;
    std::unique_ptr<QWidget> FHost;
    // Points into FHost's children and is no longer valid once TearDown has reset the host.
    TFrame_Pacchetti_AddEdit* FEditor = nullptr;
    QList<bool> FChiusure;
};

}  // namespace

// Changes the name, adds, moves and deletes resources, then cancels. The JSON text taken before
// opening has to match the text at the end, so a change leaking from the copy into the original
// shows up in whatever field it lands.
TEST_F(EditorPacchetto, CancelAfterChangesLeavesThePackageAsItWas) {
    const QString prima = Testo(FPacchetto.get());
    Apri();
    EXPECT_EQ(Righe(), (QStringList{u"1  x  Ombrellone"_s, u"2  x  Lettino"_s}));
    kit_test::SalvaPng(FHost.get(), u"pacchetto_editor"_s);

    // A new name through the name page.
    FEditor->ParteSelezionata(kNome);
    auto* nome = Pagina<TFrame_Pacchetto_AddEdit_Elemento_Nome>();
    ASSERT_TRUE(nome);
    EXPECT_EQ(nome->EdtNome()->text(), u"Standard"_s);
    EXPECT_EQ(nome->MemoDescrizione()->toPlainText(), u"Ombrellone e lettini"_s);
    kit_test::SalvaPng(FHost.get(), u"pacchetto_nome"_s);
    nome->EdtNome()->setText(u"Standard plus"_s);
    // On a page the back button means save: the name goes into the editor's copy, not yet into
    // FPacchetto.
    nome->sbtnIndietroClick();
    AttendiChiusuraParte();
    EXPECT_EQ(FEditor->ModelloCopia()->Nome(), u"Standard plus"_s);

    // A resource added, the order changed, one deleted.
    FEditor->AggiungiRisorsa();
    auto* elemento = Pagina<TFrame_Pacchetto_AddEdit_Elementi_Risorsa>();
    ASSERT_TRUE(elemento);
    // Ombrellone and Lettino are already in the package, so for a new element Sdraio is the only
    // resource left to offer.
    EXPECT_EQ(elemento->IdsNelCombo(), QStringList{u"{SDR}"_s});
    Scegli(elemento, u"{SDR}"_s);
    kit_test::SalvaPng(FHost.get(), u"pacchetto_elemento_risorsa"_s);
    elemento->sbtnIndietroClick();
    AttendiChiusuraParte();
    EXPECT_EQ(Righe(), (QStringList{u"1  x  Ombrellone"_s, u"2  x  Lettino"_s, u"1  x  Sdraio"_s}));
    // Moves the row at index 2 to index 0; the two rows above it slide down by one.
    FEditor->ViewElencoRisorse()->kstvDragDrop(2, 0);
    EXPECT_EQ(Righe(), (QStringList{u"1  x  Sdraio"_s, u"1  x  Ombrellone"_s, u"2  x  Lettino"_s}));
    FDialogo->Risposta = true;
    // After the move, index 1 is Ombrellone and no longer Sdraio or Lettino. The answer Yes was
    // set just before, since the question is asked during this call or soon after it.
    FEditor->ViewElencoRisorse()->kstvDeleteItem(FEditor->ViewElencoRisorse()->Kstv()->Item(1));
    // The deletion runs on after the call returns; the question and the rows are only settled once
    // this flag falls.
    ASSERT_TRUE(AttendiFinche([&] { return !FEditor->ViewElencoRisorse()->GestioneEliminaInCorso(); }));
    EXPECT_EQ(FDialogo->Domande.last(), u"Si desidera eliminare la risorsa \"Ombrellone\" dal pacchetto ?"_s);
    EXPECT_EQ(Righe(), (QStringList{u"1  x  Sdraio"_s, u"2  x  Lettino"_s}));
    kit_test::SalvaPng(FHost.get(), u"pacchetto_editor_modificato"_s);

    FEditor->sbtnAnnullaClick();
    FEditor->sbtnAnnullaClick();  // a second press does nothing
    ASSERT_TRUE(AttendiFinche([&] { return !FChiusure.isEmpty(); }));
    // Exactly one false: the second press neither closed the editor again nor turned the cancel
    // into a save.
    EXPECT_EQ(FChiusure, QList<bool>{false});
    EXPECT_EQ(Testo(FPacchetto.get()), prima);
    // The copy is given up when the editor closes.
    EXPECT_FALSE(FEditor->ModelloCopia());
}

// Tries names the editor has to turn down, one after the other on the same open editor, and then
// one it accepts. The accepted save also has to carry a deleted resource over to the original.
TEST_F(EditorPacchetto, SaveRefusesEmptyAndTakenNamesAndThenWritesTheCopyBack) {
    Apri();
    struct Caso {
        QString Nome;
        QString Messaggio;
    };
    // An empty name and a taken name have different messages. The last two cases differ from
    // "Famiglia" by case alone, so the comparison has to ignore case.
    for (const Caso& c : {Caso{QString(), u"Il nome del pacchetto è obbligatorio"_s},
                          Caso{u"Famiglia"_s, u"Il nome del pacchetto è già utilizzato."_s},
                          Caso{u"FAMIGLIA"_s, u"Il nome del pacchetto è già utilizzato."_s},
                          Caso{u"famiGLIA"_s, u"Il nome del pacchetto è già utilizzato."_s}}) {
        // Emptied for every case, so that a size of 1 means this press gave one message and not
        // that an earlier one is left over.
        FDialogo->Messaggi.clear();
        // Set straight on the copy, without the name page, so the refusal comes from the editor's
        // own check on saving.
        FEditor->ModelloCopia()->SetNome(c.Nome);
        Salva();
        ASSERT_EQ(FDialogo->Messaggi.size(), 1) << c.Nome.toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.first().contains(c.Messaggio)) << FDialogo->Messaggi.first().toStdString();
        EXPECT_TRUE(FChiusure.isEmpty());
        // A refusal keeps the copy alive; the next case writes its name into it.
        EXPECT_TRUE(FEditor->ModelloCopia());
    }
    // "Serale" lies on another beach: the name is free here. A resource deleted before saving is
    // gone from the package handed in.
    FDialogo->Risposta = true;
    // Row 0 is Ombrellone, the resource {OMB} looked for after the save.
    FEditor->ViewElencoRisorse()->kstvDeleteItem(FEditor->ViewElencoRisorse()->Kstv()->Item(0));
    ASSERT_TRUE(AttendiFinche([&] { return !FEditor->ViewElencoRisorse()->GestioneEliminaInCorso(); }));
    // Differs from "Serale" by case only, and case does not count. It is the other beach that
    // makes this name acceptable.
    FEditor->ModelloCopia()->SetNome(u"serale"_s);
    Salva();
    ASSERT_EQ(FChiusure, QList<bool>{true});
    EXPECT_EQ(FPacchetto->Nome(), u"serale"_s);
    EXPECT_FALSE(FPacchetto->RisorsaEsiste(u"{OMB}"_s));
    EXPECT_TRUE(FPacchetto->RisorsaEsiste(u"{LET}"_s));
    // Nothing touched the picture, so the write back has to keep its name.
    EXPECT_EQ(FPacchetto->ImageName(), u"pac_{PK}.png"_s);
}

// Opens an existing element, swaps its resource and leaves the page by cancel, then does the same
// and saves. The copy's JSON text shows that the page keeps its edits to itself until the save.
TEST_F(EditorPacchetto, TheElementPageWritesNothingUntilSaveAndCancelKeepsTheElement) {
    Apri();
    // Kept for the whole test: the pages work on this same object, so it can be read after each of
    // them closes.
    TPacchetto* copia = FEditor->ModelloCopia();
    TPacchetto_Risorsa* let = copia->RisorsaTrova(u"{LET}"_s);
    // A value other than 0, so the test can tell an untouched element, which keeps 3, from a
    // replaced one, which goes to 0. The reference text is taken after this line and includes it.
    let->SetQtaMax(3);
    const QString prima = Testo(copia);

    // Another resource picked for an existing element, then Cancel (confirmed).
    FEditor->ApriRisorsa(u"{LET}"_s);
    FEditor->ApriRisorsa(u"{OMB}"_s);  // a second tap meanwhile opens nothing more
    auto* page = Pagina<TFrame_Pacchetto_AddEdit_Elementi_Risorsa>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->IdsNelCombo(), (QStringList{u"{LET}"_s, u"{SDR}"_s}));  // its own and those not held
    EXPECT_EQ(page->ComboBoxRisorse()->currentText(), u"Lettino"_s);
    EXPECT_EQ(page->ViewQuantitaInclusa()->Quantita(), 2);
    Scegli(page, u"{SDR}"_s);
    // Picking another resource puts the quantity back to 1; the 2 belonged to Lettino.
    EXPECT_EQ(page->ViewQuantitaInclusa()->Quantita(), 1);
    EXPECT_EQ(Testo(copia), prima);  // only the page changed
    FDialogo->Risposta = false;
    page->sbtnAnnullaClick();
    // With the answer No the part stays open, so waiting for it to close would never end. The
    // page's own button flag tells when the question has been dealt with.
    ASSERT_TRUE(AttendiFinche([&] { return !page->PulsanteInCorso(); }));
    EXPECT_EQ(FDialogo->Domande.last(), u"Si desidera chiudere la scheda senza salvare ?"_s);
    EXPECT_TRUE(FEditor->ParteAperta());  // answered No: the page stays
    FDialogo->Risposta = true;
    page->sbtnAnnullaClick();
    AttendiChiusuraParte();
    EXPECT_EQ(Testo(copia), prima);
    EXPECT_EQ(copia->RisorsaTrova(u"{LET}"_s)->QtaMax(), 3);

    // The same pick saved: the element takes the new resource, quantity 1 and no extras.
    FEditor->ApriRisorsa(u"{LET}"_s);
    // The earlier page has closed, so the pointer has to be fetched again for the newly opened
    // one.
    page = Pagina<TFrame_Pacchetto_AddEdit_Elementi_Risorsa>();
    ASSERT_TRUE(page);
    Scegli(page, u"{SDR}"_s);
    page->sbtnIndietroClick();
    AttendiChiusuraParte();
    EXPECT_FALSE(copia->RisorsaEsiste(u"{LET}"_s));
    const TPacchetto_Risorsa* sdr = copia->RisorsaTrova(u"{SDR}"_s);
    ASSERT_TRUE(sdr);
    EXPECT_EQ(sdr->Qta(), 1);
    EXPECT_EQ(sdr->QtaMax(), 0);
    // The element keeps its place: Lettino was second, and Sdraio takes over position 2 instead of
    // going to the end.
    EXPECT_EQ(sdr->PosizioneOrdinale(), 2);
}

// Follows a new element from a refused save without a resource, through the lower and upper limits
// of its quantity, to a save that adds it once.
TEST_F(EditorPacchetto, ANewElementNeedsAResourceAndTakesTheNextPositionWithinTheQuantityBounds) {
    Apri();
    FEditor->AggiungiRisorsa();
    auto* page = Pagina<TFrame_Pacchetto_AddEdit_Elementi_Risorsa>();
    ASSERT_TRUE(page);
    TFrame_Immagine_Testo_Numero_PiuMeno* qta = page->ViewQuantitaInclusa();
    EXPECT_EQ(qta->Quantita(), 1);
    EXPECT_EQ(qta->Minimo(), 0);
    EXPECT_EQ(qta->Massimo(), 10);
    // Nothing is preselected for a new element, which is why the save just below is refused.
    EXPECT_EQ(page->ComboBoxRisorse()->currentIndex(), -1);
    page->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(u"Errore: Impossibile salvare.\n"_s));
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(u"E' necessario selezionare una risorsa dall'elenco posto in alto."_s));
    EXPECT_TRUE(FEditor->ParteAperta());
    // Each press acts 60 ms later, one at a time.
    for (int i = 0; i < 3; ++i) {
        // From 1 the first press gives 0 and the other two leave it there. The 90 ms pause is
        // longer than the 60 ms delay; a press made sooner would fall into the one before it.
        qta->sbtnMenoClick();
        kit_test::Attendi(90);
    }
    EXPECT_EQ(qta->Quantita(), 0);  // 0 is accepted
    // Twelve presses from 0 reach 10 at the tenth, and the last two have no effect.
    for (int i = 0; i < 12; ++i) {
        qta->sbtnPiuClick();
        kit_test::Attendi(90);
    }
    EXPECT_EQ(qta->Quantita(), 10);
    Scegli(page, u"{SDR}"_s);
    page->sbtnIndietroClick();
    page->sbtnIndietroClick();  // saved once
    AttendiChiusuraParte();
    const TPacchetto_Risorsa* sdr = FEditor->ModelloCopia()->RisorsaTrova(u"{SDR}"_s);
    ASSERT_TRUE(sdr);
    EXPECT_EQ(sdr->Qta(), 10);
    // The package had elements at 1 and 2, so the new one comes third.
    EXPECT_EQ(sdr->PosizioneOrdinale(), 3);
    // Two held before plus one added. If the double press had saved twice, there would be more.
    EXPECT_EQ(Righe().size(), 3);
}

// Shows the list with a resource the project no longer has, with a deletion declined, and with no
// resources at all.
TEST_F(EditorPacchetto, TheResourcesListHintsAtAddingAndNamesResourcesGoneFromTheProject) {
    // Done before Apri so that the copy carries the old name. That name is stored in the package
    // and remains when the resource itself is gone.
    FPacchetto->RisorsaTrova(u"{LET}"_s)->SetRisorsaNome(u"Lettino vecchio"_s);
    TCalvexa_NuoviElenchi elenchi;
    elenchi.Risorse = std::make_unique<TRisorse>();
    ASSERT_TRUE(elenchi.Risorse->Add(prenotazione_test::Risorsa(u"{OMB}", u"OMB", u"Ombrellone")));
    // The project's resources are now Ombrellone alone, so the package's {LET} points at nothing.
    // The new lists are moved in and must not be used afterwards.
    TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
    Apri();
    TFrame_Pacchetto_ElencoRisorseNelPacchetto* lista = FEditor->ViewElencoRisorse();
    // The missing resource keeps its row but shows a fixed text instead of quantity and name; the
    // stored name moves to the detail line.
    EXPECT_EQ(Righe(), (QStringList{u"1  x  Ombrellone"_s, u"RISORSA ASSENTE!"_s}));
    EXPECT_EQ(lista->Kstv()->Item(1)->Detail(), u"Lettino vecchio"_s);
    EXPECT_FALSE(lista->TestoVuoto()->isVisible());

    // A declined deletion changes nothing; a second one meanwhile is ignored.
    FDialogo->Risposta = false;
    lista->kstvDeleteItem(lista->Kstv()->Item(0));
    // Comes while the first request is still waiting, hence the single question counted below.
    lista->kstvDeleteItem(lista->Kstv()->Item(1));
    ASSERT_TRUE(AttendiFinche([&] { return !lista->GestioneEliminaInCorso(); }));
    EXPECT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_EQ(Righe().size(), 2);

    TPacchetto vuoto;
    lista->Aggiorna(&vuoto);
    EXPECT_EQ(lista->Kstv()->Count(), 0);
    EXPECT_TRUE(lista->TestoVuoto()->isVisible());
    EXPECT_EQ(lista->TestoVuoto()->text(), u"Premere il pulsante [+]\nper aggiungere una o più risorse."_s);
    kit_test::SalvaPng(lista, u"pacchetto_risorse_vuoto"_s);
    // The empty package is a local and dies at the end of this test, before TearDown destroys the
    // list, so the list is given the editor's copy again.
    lista->Aggiorna(FEditor->ModelloCopia());
}

// Leaves both pages without saving and then tests the picture page's model on its own, without any
// widget.
TEST_F(EditorPacchetto, TheNameAndPicturePagesChangeTheCopyOnlyWhenSaved) {
    Apri();
    // The name page asks before dropping a change; No keeps it open.
    FEditor->ParteSelezionata(kNome);
    auto* nome = Pagina<TFrame_Pacchetto_AddEdit_Elemento_Nome>();
    ASSERT_TRUE(nome);
    nome->EdtNome()->setText(u"Altro"_s);
    FDialogo->Risposta = false;
    nome->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return FDialogo->Domande.size() == 1; }));
    EXPECT_EQ(FDialogo->Domande.last(), u"Si desidera chiudere la scheda senza salvare ?"_s);
    // Nothing marks a page that stays open, so a short pause gives a wrong close the time to
    // happen before the check.
    kit_test::Attendi(100);
    EXPECT_TRUE(FEditor->ParteAperta());
    FDialogo->Risposta = true;
    nome->sbtnAnnullaClick();
    AttendiChiusuraParte();
    EXPECT_EQ(FEditor->ModelloCopia()->Nome(), u"Standard"_s);

    // The picture page closed without saving leaves the picture as it was.
    FEditor->ParteSelezionata(kImmagineOColore);
    auto* immagine = Pagina<TFrame_ElementoAddEdit_SelezionaImmagineOColore>();
    ASSERT_TRUE(immagine);
    kit_test::SalvaPng(FHost.get(), u"pacchetto_immagine_o_colore"_s);
    // The scripted answer is still Yes here, so a question would not keep the page open.
    immagine->sbtnAnnullaClick();
    AttendiChiusuraParte();
    EXPECT_EQ(FEditor->ModelloCopia()->ImageName(), u"pac_{PK}.png"_s);

    // Its model writes into a package only what the page changed.
    TView_SelezionaImmagineOColore_Modello_Pacchetto m;
    EXPECT_EQ(m.FThumbailWidth, 256);
    // No package has been copied into the model yet, and asking for the picture's path then
    // throws.
    EXPECT_THROW((void)m.GetPercorsoENomeImmagine(), std::exception);
    TPacchetto p;
    p.SetImageName(u"a.png"_s);
    m.CopiaDatiDa(&p);
    EXPECT_EQ(m.FModelId, p.PacchettoId());
    EXPECT_FALSE(m.SalvaSeNecessario(&p));  // nothing changed
    m.FModificato = true;
    // The flag alone is not enough: picture and colour are compared with the package too, and
    // false means nothing was written.
    EXPECT_FALSE(m.SalvaSeNecessario(&p));  // same picture and colour
    m.FImageName.clear();
    m.FColore = 0xFF00FF00u;
    // Both now differ from the package: the picture is cleared and the colour is opaque green in
    // ARGB. True reports the write, and the two checks below see both values in the package.
    EXPECT_TRUE(m.SalvaSeNecessario(&p));
    EXPECT_TRUE(p.ImageName().isEmpty());
    EXPECT_EQ(p.Colore(), 0xFF00FF00u);
}

}  // namespace Frame_Pacchetti_AddEdit_Test_detail
