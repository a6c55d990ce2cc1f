// The beach layout editor driven as the operator drives it, with the mouse only: every press
// lands on a control on show, enabled and the topmost widget where it is pressed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <tuple>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "DialogoScriptato.h"
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_WizNumerazione_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TCalvexa_Topologia_JsonWriter_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace GridEditor_ConIlMouse_Test_detail {

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

using strada_banco_test::Premi;
using strada_banco_test::Pulsante;

// A beach of an earlier season drawn with the earlier editor: its spots stand at free positions.
std::unique_ptr<TTopologia> TopologiaEditorPrecedente() {
    auto t = std::make_unique<TTopologia>();
    auto s = std::make_unique<TSpiaggia>();
    s->Id = u"{0LD00000-0000-0000-0000-000000000001}"_s;
    s->Codice = u"A"_s;
    s->Nome = u"Spiaggia"_s;
    s->Larghezza = 40;
    s->Altezza = 20;
    auto st = std::make_unique<TSettore>();
    st->SettoreId = u"{0LD00000-0000-0000-0000-00000000000S}"_s;
    st->SettoreNome = u"Gruppo rosso"_s;
    st->SettoreCodice = u"R"_s;
    st->TipoCella = 12;
    for (int i = 1; i <= 3; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = u"{0LD00000-0000-0000-0000-00000000000%1}"_s.arg(i + 1);
        c->NumeroNelSettore = i;
        c->Visibile = true;
        c->Layout_PosX = 3.5f * float(i);
        c->Layout_PosY = 2;
        c->Layout_Larghezza = 2.5f;
        c->Layout_Altezza = 2;
        st->Add(std::move(c));
    }
    s->Settori()->Add(std::move(st));
    (void)t->Spiagge()->Add(std::move(s));
    return t;
}

class GridEditorConIlMouse : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(docs.IsValid());
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"DatiIniziali"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        dialog = std::make_shared<kit_test::TDialogoScriptato>();
        previousDialog = TDialogService::Get();
        TDialogService::Install(dialog);
    }
    void TearDown() override {
        if (form) form->PrimaDiChiamareFree();
        form.reset();
        TDialogService::Install(previousDialog);
    }
    void Scrivi(const TTopologia* a_t) {
        ASSERT_TRUE(TCalvexa_Topologia_JsonWriter::SalvaTopologiaInFile(a_t, TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome()));
    }
    // The form as the main window opens it.
    void Apri() {
        form = std::make_unique<TFrame_GridEditor_Form>();
        // On the desk's screen whole, so that the mouse finds every control on it.
        form->setGeometry(10, 10, 1180, 760);
        form->FOnViewClose = [this](bool a_r) { chiusure << a_r; };
        form->PreparaPerAnimazioneDiIngresso();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->AnimazioneDiAperturaTerminata();
    }
    QToolButton* Barra(const QString& a_nome) {
        return form->ElencoSpiagge()->Barra()->findChild<QToolButton*>(a_nome);
    }
    TFrame_Layout_GridEditor* Editor() { return form->GridEditor(); }
    bool EditorInVista() {
        return QTest::qWaitFor([&] { return Editor() && form->Pagine()->currentIndex() == 1 && Editor()->isVisible(); },
                               calvexa_test::kHangMs);
    }
    bool ElencoInVista() {
        return QTest::qWaitFor([&] { return form->Pagine()->currentIndex() == 0 && form->ElencoSpiagge()->isVisible(); },
                               calvexa_test::kHangMs);
    }
    // The centre of a grid cell, in the grid's own coordinates.
    QPoint CentroCella(int a_col, int a_row) {
        auto* g = static_cast<TGridEditor_GrigliaWidget*>(Editor()->GridScroll()->widget());
        const int rh = g->RowHeight();
        return {g->ColLeft(a_col) + g->ColWidth(a_col) / 2, TGridEditor_GrigliaWidget::kHeaderHeight + a_row * rh + rh / 2};
    }
    QWidget* Griglia() { return Editor()->GridScroll()->widget(); }
    // "‹ Chiudi" pressed: the form reports its close once.
    void Chiudi() {
        ASSERT_TRUE(Premi(form->PulsanteChiudi()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !chiusure.isEmpty(); }, calvexa_test::kHangMs));
        EXPECT_EQ(chiusure, QList<bool>{true});
    }

    TTempDocumentsFolder docs;
    std::shared_ptr<kit_test::TDialogoScriptato> dialog;
    std::shared_ptr<IDialogService> previousDialog;
    std::unique_ptr<TFrame_GridEditor_Form> form;
    QList<bool> chiusure;
};

// The demo beach of a fresh install is a beach of this editor: listed, and opened on a click with
// all the spots the map shows.
TEST_F(GridEditorConIlMouse, TheDemoBeachIsListedAndOpensWithEverySpot) {
    QString errore;
    ASSERT_TRUE(TDatiDemo_Topologia::SalvaTopologiaDEMO_ComeProgettoDefault(&errore)) << errore.toStdString();
    Apri();
    ASSERT_EQ(form->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate(), 1);
    EXPECT_FALSE(form->ElencoVuoto()->isVisible());
    EXPECT_FALSE(form->TestoSpiaggePrecedenti()->isVisible());
    TQBX_ListView* lista = form->ElencoSpiagge()->ListView();
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Item(0)->Text(), u"A  |  Spiaggia"_s);
    Grab(form.get(), u"gridform_demo"_s);
    const QRect riga = lista->visualRect(lista->model()->index(0, 0));
    ASSERT_TRUE(Premi(lista->viewport(), riga.center()));
    ASSERT_TRUE(EditorInVista());
    EXPECT_EQ(Editor()->Model().SpiaggiaId(), TDatiDemo_Topologia::SpiaggiaId_DEMO());
    EXPECT_EQ(Editor()->Model().GridController().GetCount(), 320);
    EXPECT_TRUE(dialog->Messaggi.isEmpty()) << dialog->Messaggi.join(u'|').toStdString();
    Grab(Editor(), u"grideditor_demo"_s);
    ASSERT_TRUE(Premi(Editor()->sbtnToolbarBack));
    ASSERT_TRUE(ElencoInVista());
    Chiudi();
}

// A season whose beach was drawn with the earlier editor: the list says so and how to go on; the
// bin and "+" under the notice take the mouse, and a beach drawn, numbered and saved with the
// mouse is listed and written beside the old one.
TEST_F(GridEditorConIlMouse, ABeachIsDrawnNumberedAndSavedWithTheMouseBesideAnOldOne) {
    const auto vecchia = TopologiaEditorPrecedente();
    Scrivi(vecchia.get());
    Apri();
    EXPECT_EQ(form->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate(), 0);
    ASSERT_TRUE(form->ElencoVuoto()->isVisible());
    EXPECT_TRUE(form->TestoVuoto()->text().startsWith(u"La spiaggia \"A | Spiaggia\" è stata disegnata con l'editor precedente"_s))
        << form->TestoVuoto()->text().toStdString();
    EXPECT_TRUE(form->TestoVuoto()->text().contains(u"pulsante +"_s));
    Grab(form.get(), u"gridform_editor_precedente"_s);

    // The bin enters the delete mode and its cancel leaves it.
    TFrame_BarraInferioreComandi_PerElenco* barra = form->ElencoSpiagge()->Barra();
    ASSERT_TRUE(Premi(Barra(u"sbtnAvviaModalitaEliminazione"_s)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return barra->Modalita() == TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_ModalitaEliminazione; },
        calvexa_test::kHangMs));
    ASSERT_TRUE(Premi(Barra(u"sbtnModalitaEliminazione_Annulla"_s)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return barra->Modalita() == TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale; },
        calvexa_test::kHangMs));

    // "+" opens the editor on a new beach; two rows of three umbrellas.
    ASSERT_TRUE(Premi(Barra(u"sbtnAggiungi"_s)));
    ASSERT_TRUE(EditorInVista());
    EXPECT_TRUE(TGridEditor_Model::IsNuovaSpiaggia(Editor()->Model().SpiaggiaId()));
    for (int row = 1; row <= 2; ++row)
        for (int col = 2; col <= 4; ++col) ASSERT_TRUE(Premi(Griglia(), CentroCella(col, row)));
    ASSERT_EQ(Editor()->Model().GridController().GetCount(), 6);

    // Numbered from the left with the prefix B.
    ASSERT_TRUE(Premi(Pulsante(Editor(), u"Numerazione"_s)));
    TFrame_GridEditor_WizNumerazione* wiz = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (wiz = Editor()->WizNumerazione()) && wiz->isVisible(); }, calvexa_test::kHangMs));
    QListWidget* elementi = wiz->PassoElementi()->findChild<QListWidget*>();
    ASSERT_NE(elementi, nullptr);
    QListWidgetItem* ombrellone = nullptr;
    for (int i = 0; i < elementi->count() && !ombrellone; ++i)
        if (elementi->item(i)->flags() & Qt::ItemIsUserCheckable) ombrellone = elementi->item(i);
    ASSERT_NE(ombrellone, nullptr);
    ASSERT_TRUE(Premi(elementi->viewport(), elementi->visualItemRect(ombrellone).center()));
    EXPECT_EQ(ombrellone->checkState(), Qt::Checked);
    ASSERT_TRUE(Premi(Pulsante(wiz, u"Avanti"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wiz->Passo() == 2; }, calvexa_test::kHangMs));
    QListWidget* direzioni = wiz->PassoDirezione()->findChild<QListWidget*>();
    ASSERT_NE(direzioni, nullptr);
    ASSERT_TRUE(Premi(direzioni->viewport(), direzioni->visualItemRect(direzioni->item(0)).center()));
    EXPECT_EQ(wiz->PassoDirezione()->FSelected, TOrdinamentoElementiInGriglia::PerRighe_IniziaAltoSinistra_TerminaBassoDestra);
    ASSERT_TRUE(Premi(Pulsante(wiz, u"Avanti"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wiz->Passo() == 3; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Premi(wiz->edtPrefissoGruppo));
    QTest::keyClicks(wiz->edtPrefissoGruppo, u"B"_s);
    ASSERT_TRUE(Premi(wiz->edtIniziaDa));
    QTest::keyClicks(wiz->edtIniziaDa, u"1"_s);
    ASSERT_TRUE(Premi(Pulsante(wiz, u"Avanti"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wiz->isVisible(); }, calvexa_test::kHangMs));
    // Row by row from the top left: B1 to B3, then B4 to B6.
    for (const auto& [col, row, codice] : {std::tuple{2, 1, u"B1"_s}, std::tuple{4, 1, u"B3"_s}, std::tuple{2, 2, u"B4"_s},
                                          std::tuple{4, 2, u"B6"_s}}) {
        ASSERT_NE(Editor()->Model().CellVM_At(col, row), nullptr) << col << "," << row;
        EXPECT_EQ(Editor()->Model().CellVM_At(col, row)->FDisplayText, codice);
    }
    Grab(Editor(), u"grideditor_numerata"_s);

    // Saved: listed, and in the file beside the old beach, which stays as it was.
    ASSERT_TRUE(Premi(Editor()->sbtnToolbarSave));
    ASSERT_TRUE(ElencoInVista());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate() == 1; },
                                calvexa_test::kHangMs));
    EXPECT_FALSE(form->ElencoVuoto()->isVisible());
    // The old beach, left out of the list, is still named above it.
    EXPECT_TRUE(form->TestoSpiaggePrecedenti()->isVisible());
    EXPECT_TRUE(form->TestoSpiaggePrecedenti()->text().startsWith(
        u"La spiaggia \"A | Spiaggia\" è stata disegnata con l'editor precedente"_s))
        << form->TestoSpiaggePrecedenti()->text().toStdString();
    const auto letta = TTopologia_FileLocale_Helper::CaricaDaFileLocale();
    ASSERT_NE(letta, nullptr);
    ASSERT_EQ(letta->Spiagge()->Count(), 2);
    const TSpiaggia* vecchiaLetta = letta->Spiagge()->Find(vecchia->Spiagge()->List().front()->Id);
    ASSERT_NE(vecchiaLetta, nullptr);
    EXPECT_EQ(vecchiaLetta->VersioneEditor, 0);
    ASSERT_EQ(vecchiaLetta->Settori()->Count(), 1);
    EXPECT_EQ(vecchiaLetta->Settori()->ReadOnlyList().front()->SettoreNome, u"Gruppo rosso"_s);
    EXPECT_EQ(vecchiaLetta->Settori()->ReadOnlyList().front()->Celle()->Count(), 3);
    const TSpiaggia* nuova = letta->Spiagge()->List()[1].get();
    EXPECT_EQ(nuova->VersioneEditor, 2);
    QStringList codici;
    for (const auto& s : nuova->Settori()->ReadOnlyList())
        for (const auto& c : s->Celle()->List()) codici << c->Codice;
    EXPECT_EQ(codici, (QStringList{u"B1"_s, u"B2"_s, u"B3"_s, u"B4"_s, u"B5"_s, u"B6"_s}));
    Grab(form.get(), u"gridform_salvata"_s);
    Chiudi();
}

}  // namespace GridEditor_ConIlMouse_Test_detail
