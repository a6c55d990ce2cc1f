// The add-package wizard driven step by step to a stored package, and its name step.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/RootTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_AggiungiPacchetto_Passo_Nome_Unit.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnaRisorsaDaGriglia_Unit.h"
#include "UI/Catalogo/Frame_WizardAggiungiPacchetto_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "DialogoScriptato.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "Modelli/Prezzi/TListino_List_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_WizardAggiungiPacchetto_Test_detail {

using kit_test::AttendiFinche;
using TPasso = TFrame_WizardAggiungiPacchetto::TPasso;

// Drives the add-package wizard through beach, resources and name, and reads the packages file
// back from disk to see what was really stored. Topologia supplies the project's beaches: as many
// with editor version 2 as asked for, plus one of version 1 that the wizard must leave out. That
// number decides the opening step, since a single usable beach is chosen without asking. Button
// handlers act after a delay, so presses go through helpers that wait, and questions and messages
// are answered and recorded by a scripted dialog. A second fixture tests the name step alone.
std::unique_ptr<TTopologia> Topologia(int a_spiaggeGrid) {
    auto t = std::make_unique<TTopologia>();
    for (int i = 1; i <= a_spiaggeGrid; ++i) {
        auto s = root_test::Spiaggia(u"{G%1}"_s.arg(i), u"Grid %1"_s.arg(i), i);
        s->VersioneEditor = 2;
        EXPECT_TRUE(t->Spiagge()->Add(std::move(s)));
    }
    auto vecchia = root_test::Spiaggia(u"{V1}"_s, u"Vecchia"_s, 9);
    vecchia->VersioneEditor = 1;
    EXPECT_TRUE(t->Spiagge()->Add(std::move(vecchia)));
    return t;
}

QString FilePacchetti() { return TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false); }

// Starts from a packages file that already holds "Standard" on beach {G1}; the duplicate-name
// check and the check that other packages survive a save both rest on it. The wizard is not built
// in SetUp, because each test first picks its number of beaches through Apri.
class WizardAggiungiPacchetto : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        prenotazione_test::ImpostaProgettoDiProva();
        // Needed only to write the starting file; the tests work from the disk copy.
        TElencoDi_Pacchetto list;
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(u"{P1}"_s);
        p->SetNome(u"Standard"_s);
        p->SetSpiaggiaId(u"{G1}"_s);
        ASSERT_TRUE(list.Add(std::move(p)));
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&list));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        // Kept so that TearDown can put back the service that was installed before this test.
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
    }
    void TearDown() override {
        // The wizard has to be told before it is destroyed. It is null when the test stopped
        // before Apri.
        if (w) w->PrimaDiChiamareFree();
        w.reset();
        TDialogService::Install(previousDialog);
        RootTest::TearDown();
    }
    // The topology must be set before the wizard is built. With 1 the wizard opens on the
    // resources, with 0 or 2 on the beaches.
    void Apri(int a_spiaggeGrid) {
        root_test::ImpostaTopologiaDelProgetto(Topologia(a_spiaggeGrid));
        w = std::make_unique<TFrame_WizardAggiungiPacchetto>();
        w->resize(476, 560);
        // Set before the frame is shown, so that every close is recorded: whether a package was
        // stored, and its id.
        w->FOnCloseProc = [this](bool a_stored, const QString& a_id) { chiusure << std::pair{a_stored, a_id}; };
        w->show();
        w->PreparaPerAnimazioneDiIngresso();
        w->AnimazioneDiAperturaTerminata();
    }
    // Presses and waits for the deferred action.
    void Premi(void (TFrame_WizardAggiungiPacchetto::*a_click)()) {
        (w.get()->*a_click)();
        // A fixed wait rather than a poll, because several presses are expected to change nothing
        // and leave no condition to wait for.
        kit_test::Attendi(TFrame_WizardAggiungiPacchetto::kRitardoPulsanteMs + 150);
    }
    void Salva() {
        w->sbtnNomeSalvaClick();
        // The save starts only after the button's delay. Polling at once could find no save in
        // progress and return before it had begun.
        kit_test::Attendi(TFrame_WizardAggiungiPacchetto::kRitardoPulsanteMs + 60);
        ASSERT_TRUE(AttendiFinche([&] { return !w->SalvataggioInCorso(); }));
    }
    QString Nome() const { return w->View_Nome()->GetNomeAsString(); }

    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    std::unique_ptr<TFrame_WizardAggiungiPacchetto> w;
    QList<std::pair<bool, QString>> chiusure;
};

TEST_F(WizardAggiungiPacchetto, ThreeStepsFromTheChosenBeachToAStoredPackage) {
    Apri(2);
    EXPECT_EQ(w->PassoCorrente(), TPasso::Spiaggia);
    // Only the beaches drawn with the grid editor are offered.
    EXPECT_EQ(w->View_Spiagge()->GetNumeroDiSpiaggeVisualizzate(), 2);
    kit_test::Attendi(60);
    kit_test::SalvaPng(w.get(), u"wizard_pacchetto_1_spiaggia"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnSpiaggiaAvantiClick);
    // Going on without a beach gives this message and keeps the step.
    EXPECT_EQ(dialog->Messaggi, QStringList{u"Selezionare una spiaggia"_s});
    EXPECT_EQ(w->PassoCorrente(), TPasso::Spiaggia);

    // The list reports a tapped row to the wizard.
    ASSERT_TRUE(w->View_Spiagge()->FOnClicProc);
    // Calls the callback as a tapped row would. The tap alone moves the wizard on, with no press
    // of the forward button.
    w->View_Spiagge()->FOnClicProc(u"{G2}"_s);
    EXPECT_EQ(w->PassoCorrente(), TPasso::Risorse);
    EXPECT_EQ(w->SpiaggiaId(), u"{G2}"_s);
    // Back is offered here because there was a beach step to return to.
    EXPECT_FALSE(w->RisorseIndietro()->isHidden());
    w->View_Risorse()->RisorsaDisponibileToccata(u"{OMB}"_s);
    w->View_Risorse()->RisorsaDisponibileToccata(u"{LET}"_s);
    // These pointers lead to the view's own rows, so the 2 set here reaches both the generated
    // name and the stored package.
    for (TPacchetto_Risorsa* r : w->View_Risorse()->GetRisorseOrdinate())
        if (r->RisorsaId() == u"{LET}"_s) r->SetQta(2);
    kit_test::Attendi(60);
    kit_test::SalvaPng(w.get(), u"wizard_pacchetto_2_risorse"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    EXPECT_TRUE(dialog->Domande.isEmpty()) << "with resources it goes on at once";
    ASSERT_EQ(w->PassoCorrente(), TPasso::Nome);
    // The name step opens already filled with the name made from the resources.
    EXPECT_EQ(Nome(), w->View_Risorse()->CreaNomeDaRisorseNellaUI());
    EXPECT_FALSE(Nome().isEmpty());

    // The line break is there on purpose: the stored name must have a space in its place.
    w->View_Nome()->SetNomeAsString(u"Ombrellone\ncon due lettini"_s);
    kit_test::SalvaPng(w.get(), u"wizard_pacchetto_3_nome"_s);
    Salva();
    // A refused save shows up here as a missing close, so the recorded messages are printed to
    // tell why.
    ASSERT_EQ(chiusure.size(), 1) << dialog->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(chiusure[0].first);
    const QString id = chiusure[0].second;
    EXPECT_EQ(id, w->PacketId());

    // Read again from disk, so the checks cover writing and reading and not just the wizard's
    // memory.
    const auto file = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
    ASSERT_NE(file, nullptr);
    const TPacchetto* letto = file->Find(id);
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->Nome(), u"Ombrellone con due lettini"_s);
    EXPECT_EQ(letto->SpiaggiaId(), u"{G2}"_s);
    EXPECT_TRUE(letto->Abilitato());
    EXPECT_TRUE(letto->ImageName().isEmpty());
    // Fatal, because the next lines index both entries. They must be in the order of the taps.
    ASSERT_EQ(letto->Risorse().size(), 2u);
    EXPECT_EQ(letto->Risorse()[0]->RisorsaId(), u"{OMB}"_s);
    EXPECT_EQ(letto->Risorse()[0]->Qta(), 1);
    EXPECT_EQ(letto->Risorse()[1]->RisorsaId(), u"{LET}"_s);
    EXPECT_EQ(letto->Risorse()[1]->Qta(), 2);
    // The wizard sets no prices; a missing price list and an empty one both count as none.
    EXPECT_TRUE(!letto->PrezzoNuovo() || letto->PrezzoNuovo()->ItemsCount() == 0);
    EXPECT_NE(file->Find(u"{P1}"_s), nullptr) << "the other packages stay";
}

TEST_F(WizardAggiungiPacchetto, WithOneGridBeachItOpensOnTheResourcesAndAsksBeforeGoingOnWithoutAny) {
    Apri(1);
    EXPECT_EQ(w->PassoCorrente(), TPasso::Risorse);
    // The single grid beach was taken without a tap.
    EXPECT_EQ(w->SpiaggiaId(), u"{G1}"_s);
    // No beach step was shown, so there is nothing to go back to.
    EXPECT_TRUE(w->RisorseIndietro()->isHidden());

    // First the question is refused and the step stays, then the same press is accepted and goes
    // on.
    dialog->Risposta = false;
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    EXPECT_EQ(dialog->Domande, QStringList{u"Non è stata aggiunta alcuna risorsa. Si desidera continuare ?"_s});
    EXPECT_EQ(w->PassoCorrente(), TPasso::Risorse);
    dialog->Risposta = true;
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    ASSERT_EQ(w->PassoCorrente(), TPasso::Nome);

    // The name step's checks: required, and unique on its beach whatever the letter case.
    struct TCaso {
        QString Nome;
        QString Messaggio;
    };
    // "STANDARD" clashes with the stored "Standard" only because both are on {G1}, the beach this
    // wizard chose by itself.
    const TCaso casi[] = {{QString(), u"Il nome del pacchetto è obbligatorio"_s},
                          {u"STANDARD"_s, u"Il nome del pacchetto è già utilizzato."_s}};
    for (const TCaso& c : casi) {
        // Cleared for each case, so that the count of one belongs to this save alone.
        dialog->Messaggi.clear();
        w->View_Nome()->SetNomeAsString(c.Nome);
        Salva();
        ASSERT_EQ(dialog->Messaggi.size(), 1) << c.Nome.toStdString();
        EXPECT_TRUE(dialog->Messaggi[0].contains(c.Messaggio)) << dialog->Messaggi[0].toStdString();
        EXPECT_EQ(w->PassoCorrente(), TPasso::Nome);
        // A refused name leaves the wizard open, so the user can correct it.
        EXPECT_TRUE(chiusure.isEmpty());
    }
}

TEST_F(WizardAggiungiPacchetto, WithoutGridBeachesTheListIsEmptyAndNothingGoesOn) {
    Apri(0);
    EXPECT_EQ(w->PassoCorrente(), TPasso::Spiaggia);
    // The version 1 beach is in the project, yet it is not offered even when there is no other.
    EXPECT_EQ(w->View_Spiagge()->GetNumeroDiSpiaggeVisualizzate(), 0);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnSpiaggiaAvantiClick);
    EXPECT_EQ(dialog->Messaggi, QStringList{u"Selezionare una spiaggia"_s});
    EXPECT_EQ(w->PassoCorrente(), TPasso::Spiaggia);
    // An empty id reported by the list does nothing.
    w->SpiaggiaToccata(QString());
    EXPECT_EQ(w->PassoCorrente(), TPasso::Spiaggia);
}

TEST_F(WizardAggiungiPacchetto, CancelFromAnyStepClosesWithoutStoringAnything) {
    // Taken before the wizard opens and compared byte by byte at the end, so even a rewrite with
    // the same packages but other formatting would be noticed.
    const QByteArray prima = Leggi(FilePacchetti());
    Apri(2);
    w->SpiaggiaToccata(u"{G1}"_s);
    w->View_Risorse()->RisorsaDisponibileToccata(u"{OMB}"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    ASSERT_EQ(w->PassoCorrente(), TPasso::Nome);
    w->View_Nome()->SetNomeAsString(u"Nuovo"_s);
    // Cancelled at the last step with a valid name typed in, when everything needed for a save is
    // present.
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnAnnullaClick);
    ASSERT_EQ(chiusure.size(), 1);
    EXPECT_FALSE(chiusure[0].first);
    // A cancelled wizard reports no id.
    EXPECT_TRUE(chiusure[0].second.isEmpty());
    EXPECT_EQ(Leggi(FilePacchetti()), prima);
}

TEST_F(WizardAggiungiPacchetto, AGeneratedNameFollowsTheResourcesButATypedOneStays) {
    Apri(1);
    w->View_Risorse()->RisorsaDisponibileToccata(u"{OMB}"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    // Made from Ombrellone alone, to be compared after another resource joins it.
    const QString primo = Nome();
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnNomeIndietroClick);
    EXPECT_EQ(w->PassoCorrente(), TPasso::Risorse);
    w->View_Risorse()->RisorsaDisponibileToccata(u"{SDR}"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    EXPECT_NE(Nome(), primo);
    // The text was still the generated one, so coming back to the step replaced it with a new one.
    EXPECT_EQ(Nome(), w->View_Risorse()->CreaNomeDaRisorseNellaUI());

    w->View_Nome()->SetNomeAsString(u"Il mio nome"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnNomeIndietroClick);
    w->View_Risorse()->RisorsaDisponibileToccata(u"{LET}"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    // A name that differs from the generated one counts as typed and is kept, although a third
    // resource was added meanwhile.
    EXPECT_EQ(Nome(), u"Il mio nome"_s);
}

TEST_F(WizardAggiungiPacchetto, AStoreThatFailsSaysSoAndStaysOnTheName) {
    Apri(1);
    w->View_Risorse()->RisorsaDisponibileToccata(u"{OMB}"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    w->View_Nome()->SetNomeAsString(u"Nuovo pacchetto"_s);
    // A folder where the packages file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QFile::remove(FilePacchetti()));
    ASSERT_TRUE(QDir().mkpath(FilePacchetti()));
    Salva();
    // A failed store does not close the wizard, so the name and the resources are not lost.
    EXPECT_TRUE(chiusure.isEmpty());
    EXPECT_TRUE(dialog->Messaggi.contains(u"Errore: Non è possibile salvare."_s))
        << dialog->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(w->PassoCorrente(), TPasso::Nome);
    // Frees the path again, so that the folder does not stay behind in place of the file.
    ASSERT_TRUE(QDir(FilePacchetti()).removeRecursively());
}

TEST_F(WizardAggiungiPacchetto, TheChosenPictureIsStoredUnderTheNewPackagesOwnId) {
    QTemporaryDir dir;
    const QString sorgente = dir.filePath(u"foto.png"_s);
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(sorgente));
    Apri(1);
    w->View_Risorse()->RisorsaDisponibileToccata(u"{OMB}"_s);
    Premi(&TFrame_WizardAggiungiPacchetto::sbtnRisorseAvantiClick);
    // Stands in for the system's file dialog, which would wait for a person.
    w->View_Nome()->FScegliFile = [&](QWidget*, const QString&, const QString&) { return sorgente; };
    w->View_Nome()->sbtnImage_SelectFromFileSystemClick();
    // The picture button belongs to the name step, so that frame's delay counts, not the wizard's.
    kit_test::Attendi(TFrame_AggiungiPacchetto_Passo_Nome::kRitardoPulsanteMs + 150);
    ASSERT_TRUE(w->View_Nome()->BitmapEsiste());
    Salva();
    ASSERT_EQ(chiusure.size(), 1) << dialog->Messaggi.join(u'|').toStdString();
    const QString id = chiusure[0].second;
    const auto file = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale();
    ASSERT_NE(file, nullptr);
    const TPacchetto* letto = file->Find(id);
    ASSERT_NE(letto, nullptr);
    // The expected path is worked out from the id given at the close, which ties the picture to
    // the package just stored.
    const QString atteso = TPacchetto::GeneraNomeImmaginePerCartellaDocumenti(id);
    EXPECT_EQ(letto->RisolviImageName(), atteso);
    EXPECT_TRUE(QFileInfo::exists(atteso));
}

TEST_F(WizardAggiungiPacchetto, TheListFrameOpensTheRegisteredWizard) {
    TFrame_WizardAggiungiPacchetto::Registra();
    EXPECT_TRUE(TFrame_ElencoBasePerAddEdit::WizardAggiungiPacchettoInstallato());
    // The factory is held statically by the class and would outlast this test, so it is taken out
    // again.
    TFrame_ElencoBasePerAddEdit::SetWizardAggiungiPacchettoFactory(nullptr);
}

// ----- the name step -----

class PassoNome : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
        f = std::make_unique<TFrame_AggiungiPacchetto_Passo_Nome>();
        f->resize(368, 412);
        f->show();
        // The step runs without a wizard and gets its beach directly.
        f->Prepara(u"{G1}"_s);
    }
    void TearDown() override {
        f.reset();
        TDialogService::Install(previousDialog);
        RootTest::TearDown();
    }
    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    std::unique_ptr<TFrame_AggiungiPacchetto_Passo_Nome> f;
};

TEST_F(PassoNome, CountsOnlyPngAndJpegPicturesForTheCaption) {
    QTemporaryDir dir;
    // Opening for writing is enough to create each file. They stay empty, so the count goes by
    // name and not by content: a.PNG and b.jpeg count, whatever the letter case, c.gif and the one
    // without an extension do not.
    for (const QString& n : {u"a.PNG"_s, u"b.jpeg"_s, u"c.gif"_s, u"senza"_s}) {
        QFile file(dir.filePath(n));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"sotto.png"_s)));  // a folder is no picture
    EXPECT_EQ(TFrame_AggiungiPacchetto_Passo_Nome::ContaImmagini(dir.path()), 2);
    // A folder that does not exist counts as zero pictures, not as an error.
    EXPECT_EQ(TFrame_AggiungiPacchetto_Passo_Nome::ContaImmagini(dir.filePath(u"nessuna"_s)), 0);
    EXPECT_EQ(TFrame_AggiungiPacchetto_Passo_Nome::TestoPulsanteImmagine(2),
              u"Seleziona una immagine\n2 immagini disponibili"_s);
    EXPECT_EQ(TFrame_AggiungiPacchetto_Passo_Nome::TestoPulsanteImmagine(1),
              u"Seleziona una immagine\n1 immagine disponibile"_s);
    // With no pictures the second line of the caption is left out.
    EXPECT_EQ(TFrame_AggiungiPacchetto_Passo_Nome::TestoPulsanteImmagine(0), u"Seleziona una immagine"_s);
    EXPECT_TRUE(f->PulsanteFoto()->isHidden());
}

TEST_F(PassoNome, TheNameKeepsFiftyCharactersAndClearingAsksFirst) {
    // Ten characters over the limit: setting the name from code cuts it too, not only typing.
    f->SetNomeAsString(QString(60, u'x'));
    EXPECT_EQ(f->GetNomeAsString().size(), TFrame_AggiungiPacchetto_Passo_Nome::kMaxCaratteri);
    dialog->Risposta = false;
    f->sbtnPulisciTestoClick();
    // No events run between the two presses, so the second finds the first still waiting, and a
    // single question is recorded.
    f->sbtnPulisciTestoClick();  // ignored while the first is pending
    kit_test::Attendi(TFrame_AggiungiPacchetto_Passo_Nome::kRitardoPulsanteMs + 150);
    EXPECT_EQ(dialog->Domande, QStringList{u"Rimuovere il nome?"_s});
    EXPECT_FALSE(f->GetNomeAsString().isEmpty());
    dialog->Risposta = true;
    f->sbtnPulisciTestoClick();
    kit_test::Attendi(TFrame_AggiungiPacchetto_Passo_Nome::kRitardoPulsanteMs + 150);
    EXPECT_TRUE(f->GetNomeAsString().isEmpty());
    // After the answer no sub-view is left open in the step.
    EXPECT_EQ(f->SubViewId(), TSubViewId_Enum::sbid_Nessuna);
}

TEST_F(PassoNome, AChosenPictureIsSavedAsAThumbnailAndARemovedOneIsNot) {
    QTemporaryDir dir;
    const QString sorgente = dir.filePath(u"foto.png"_s);
    QImage img(800, 400, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(sorgente));
    // Also checks the title and the file filter the step passes to the chooser.
    f->FScegliFile = [&](QWidget*, const QString& a_titolo, const QString& a_filtro) {
        EXPECT_EQ(a_titolo, u"Seleziona immagine"_s);
        EXPECT_EQ(a_filtro, TFrame_AggiungiPacchetto_Passo_Nome::FiltroFile());
        return sorgente;
    };
    f->sbtnImage_SelectFromFileSystemClick();
    kit_test::Attendi(TFrame_AggiungiPacchetto_Passo_Nome::kRitardoPulsanteMs + 150);
    // Fatal, since saving below needs a loaded picture.
    ASSERT_TRUE(f->BitmapEsiste());
    kit_test::SalvaPng(f.get(), u"wizard_pacchetto_passo_nome_foto"_s);
    const QString path = f->SalvaBitmap(u"{NEW}"_s);
    EXPECT_EQ(path, TPacchetto::GeneraNomeImmaginePerCartellaDocumenti(u"{NEW}"_s));
    const QImage salvata(path);
    ASSERT_FALSE(salvata.isNull());
    // The longer side comes down to 256 and the proportions stay: 800 x 400 times 0.32 is 256 x
    // 128.
    EXPECT_EQ(salvata.size(), QSize(256, 128));

    dialog->Risposta = true;
    f->sbtnFotoEliminaClick();
    kit_test::Attendi(TFrame_AggiungiPacchetto_Passo_Nome::kRitardoPulsanteMs + 150);
    EXPECT_EQ(dialog->Domande, QStringList{u"Rimuovere la foto?"_s});
    EXPECT_FALSE(f->BitmapEsiste());
    // With the picture removed, saving writes no path and returns an empty string, which callers
    // can read as no picture.
    EXPECT_TRUE(f->SalvaBitmap(u"{NEW2}"_s).isEmpty());

    // A file that is no picture says so and leaves the box empty.
    const QString rotto = dir.filePath(u"rotto.png"_s);
    // The name ends in .png but the content is plain text, so only decoding can tell that it is no
    // picture.
    QFile file(rotto);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("non un'immagine");
    // Closed before loading, so that the text has left the buffer and is in the file.
    file.close();
    dialog->Messaggi.clear();
    // Called directly and not through the button, so there is no delay to wait for.
    f->CaricaImmagine(rotto);
    EXPECT_FALSE(f->BitmapEsiste());
    ASSERT_EQ(dialog->Messaggi.size(), 1);
    // The message names the file that could not be loaded.
    EXPECT_TRUE(dialog->Messaggi[0].contains(rotto));
}

}  // namespace Frame_WizardAggiungiPacchetto_Test_detail
