// Commands 22 "Pacchetti", 24 "Risorse" and 25 "Convenzioni" of the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include "../Main/MainWindowTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elementi_Risorsa_Unit.h"
#include "UI/Catalogo/Main_VisteCatalogo_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Catalogo/Frame_Pacchetto_AddEdit_Elemento_Nome_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonReader_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_VisteCatalogo_Test_detail {

using kit_test::AttendiFinche;

namespace {

class MainCatalogo : public main_test::TMainWindowFixture {
protected:
    // Waits for the password view, logs in through it and waits until the controller reports a
    // valid access. An ASSERT in this helper leaves only the helper, so the calling test carries
    // on after a failure.
    void Accedi(TForm1* a_f) {
        ASSERT_TRUE(AttendiFinche([&] { return a_f->ViewPassword() && a_f->ViewPassword()->isVisible(); }));
        a_f->ViewPassword()->Accedi_DaUI();
        ASSERT_TRUE(AttendiFinche([&] { return TPassword_Controller::Instance()->UltimoAccesso_Valido(); }));
    }
};

}  // namespace

TEST_F(MainCatalogo, TheResourcesAndAgreementsCommandsOpenAndCloseTheirCatalogues) {
    auto f = Avvia();
    Main_VisteCatalogo_RegistraComandi(f.get());
    Main_VisteCatalogo_RegistraComandi(f.get());  // once per window
    Accedi(f.get());
    struct Caso {
        int32_t Comando;
        TViewAperta_Enum Vista;
        QString Nome;
    };
    // Each round starts with no catalogue open, which the previous round ensures by waiting for
    // its view to be destroyed. Otherwise findChild could return the earlier view.
    for (const Caso& c : {Caso{24, TViewAperta_Enum::vaRisorse, u"View_Risorse"_s},
                          Caso{25, TViewAperta_Enum::vaConvenzioni, u"View_Convenzioni"_s}}) {
        ASSERT_TRUE(f->Dispatcher()->AzioneDisponibile(c.Comando));
        f->Internal_EseguiComandoDaMenu(c.Comando);
        ASSERT_TRUE(AttendiFinche([&] { return f->findChild<TFrame_ElencoBasePerAddEdit*>() != nullptr; }));
        EXPECT_EQ(f->ViewAperta(), c.Vista);
        auto* v = f->findChild<TFrame_ElencoBasePerAddEdit*>();
        EXPECT_EQ(v->objectName(), c.Nome);
        f->Internal_EseguiComandoDaMenu(c.Comando);  // already open: nothing more
        EXPECT_EQ(f->findChildren<TFrame_ElencoBasePerAddEdit*>().size(), 1);
        kit_test::SalvaPng(f.get(), u"main_"_s + c.Nome);
        // The QPointer turns null only when the view is really destroyed, so the wait below tells
        // a deleted view from one that is merely hidden.
        QPointer<TFrame_ElencoBasePerAddEdit> vivo(v);
        v->sbtnIndietroClick();
        ASSERT_TRUE(AttendiFinche([&] { return !vivo; }));
        EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaNessuna);
    }
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    Chiudi(f);
}

TEST_F(MainCatalogo, APackageAddedWithAResourceIsListedOnlyOnceSaved) {
    auto f = Avvia();
    Main_VisteCatalogo_RegistraComandi(f.get());
    Accedi(f.get());
    f->Internal_EseguiComandoDaMenu(22);
    ASSERT_TRUE(AttendiFinche([&] { return f->findChild<TFrame_ElencoBasePerAddEdit*>() != nullptr; }));
    EXPECT_EQ(f->ViewAperta(), TViewAperta_Enum::vaPacchetti);
    auto* v = f->findChild<TFrame_ElencoBasePerAddEdit*>();
    ASSERT_EQ(v->objectName(), u"View_Pacchetti"_s);
    // The view can exist before its rows are loaded. The starting rows are read only after the
    // list is there, or the later comparisons would begin from an empty list.
    ASSERT_TRUE(AttendiFinche([&] { return v->VMList() != nullptr; }));
    const QString file = TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(false);
    // Collects the package rows as shown. Headers and footers are left out, so one more package
    // means exactly one more entry, even if a new header appears with it.
    const auto righe = [&] {
        QStringList out;
        for (int i = 0; i < v->LvElenco()->Count(); ++i)
            if (!v->LvElenco()->Item(i)->IsHeaderOrFooter()) out << v->LvElenco()->Item(i)->Text();
        return out;
    };
    // Rows and file bytes are kept from before any edit: cancelling must leave both equal, and
    // saving must add one row.
    const QStringList primaRighe = righe();
    const QByteArray primaFile = TTempDocumentsFolder::ReadFile(file);
    kit_test::SalvaPng(f.get(), u"main_View_Pacchetti"_s);

    // Opens the editor on a new package, names it on a beach and adds one resource.
    const auto componi = [&]() -> TFrame_Pacchetti_AddEdit* {
        // This lambda returns a pointer, and gtest's ASSERT macros need a void function. It
        // therefore uses EXPECT and returns null when a page is missing, and the caller's
        // ASSERT_TRUE(e) stops the test. The first wait matters on the second run, when the list
        // may still be finishing the previous row click.
        EXPECT_TRUE(AttendiFinche([&] { return !v->RowClickInCorso(); }));
        EXPECT_GT(v->AggiungiRiga(), 0);
        TFrame_Pacchetti_AddEdit* e = nullptr;
        // The editor counts as ready when it has the right type, is visible and holds its working
        // copy. The later steps write to that copy.
        EXPECT_TRUE(AttendiFinche([&] {
            e = qobject_cast<TFrame_Pacchetti_AddEdit*>(v->AddEditView());
            return e && e->isVisible() && e->ModelloCopia();
        }));
        if (!e) return nullptr;
        e->ParteSelezionata(1);
        TFrame_Pacchetto_AddEdit_Elemento_Nome* nome = nullptr;
        // The condition assigns and tests in one go: nome keeps the page once the cast succeeds
        // and stays null on a timeout.
        EXPECT_TRUE(AttendiFinche([&] {
            return (nome = qobject_cast<TFrame_Pacchetto_AddEdit_Elemento_Nome*>(e->PaginaParte())) != nullptr;
        }));
        if (!nome) return nullptr;
        nome->EdtNome()->setText(u"Prova su strada"_s);
        EXPECT_GT(nome->CmbSpiaggia()->count(), 0);
        nome->CmbSpiaggia()->setCurrentIndex(0);
        // Going back from the part page closes it but leaves the editor open. The name must be in
        // the working copy by then, as checked at the end of the lambda.
        nome->sbtnIndietroClick();
        EXPECT_TRUE(AttendiFinche([&] { return !e->ParteAperta(); }));
        e->AggiungiRisorsa();
        TFrame_Pacchetto_AddEdit_Elementi_Risorsa* el = nullptr;
        EXPECT_TRUE(AttendiFinche([&] {
            return (el = qobject_cast<TFrame_Pacchetto_AddEdit_Elementi_Risorsa*>(e->PaginaParte())) != nullptr;
        }));
        // With no resource to choose there is nothing to add, so the lambda gives up here.
        if (!el || el->IdsNelCombo().isEmpty()) return nullptr;
        el->ComboBoxRisorse()->setCurrentIndex(0);
        // setCurrentIndex emits no change signal when index 0 is already current, so the choice is
        // also reported by a direct call.
        el->ComboRisorse_Scelta(0);
        el->sbtnIndietroClick();
        EXPECT_TRUE(AttendiFinche([&] { return !e->ParteAperta(); }));
        EXPECT_EQ(e->ModelloCopia()->Nome(), u"Prova su strada"_s);
        EXPECT_EQ(e->ModelloCopia()->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO).size(), 1);
        return e;
    };

    TFrame_Pacchetti_AddEdit* e = componi();
    ASSERT_TRUE(e);
    kit_test::SalvaPng(f.get(), u"main_pacchetto_nuovo"_s);
    // The first pass cancels. The package was complete in the working copy, yet neither the list
    // nor a single byte of the file may change.
    e->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta() && !v->RowClickInCorso(); }));
    EXPECT_EQ(righe(), primaRighe);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(file), primaFile);

    // The second pass repeats the same steps on a new editor and leaves with the back button,
    // which is the path that saves.
    e = componi();
    ASSERT_TRUE(e);
    e->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta() && !v->RowClickInCorso(); }));
    EXPECT_TRUE(righe().contains(u"Prova su strada"_s)) << righe().join(u"|"_s).toStdString();
    EXPECT_EQ(righe().size(), primaRighe.size() + 1);
    // Loads the packages again, so the checks below cover what was stored and not only what the
    // list shows.
    std::unique_ptr<TElencoDi_Pacchetto> letti = TCalvexa_Pacchetti_JsonReader::CaricaFileLocale_or_Defaults();
    ASSERT_TRUE(letti);
    // Points to an element owned by letti, so it is valid only while letti lives.
    const TPacchetto* salvato = nullptr;
    for (const TPacchetto* p : letti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        if (p->Nome() == u"Prova su strada"_s) salvato = p;
    ASSERT_TRUE(salvato);
    EXPECT_FALSE(salvato->SpiaggiaId().isEmpty());
    EXPECT_EQ(salvato->RisorseToArray(TRisorseNelPacchetto_OrderBy_Enum::RisorseNelPacchetto_OrderBy_NON_SPECIFICATO).size(), 1);
    kit_test::SalvaPng(f.get(), u"main_pacchetti_dopo"_s);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();

    QPointer<TFrame_ElencoBasePerAddEdit> vivo(v);
    v->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !vivo; }));
    Chiudi(f);
}

}  // namespace Main_VisteCatalogo_Test_detail
