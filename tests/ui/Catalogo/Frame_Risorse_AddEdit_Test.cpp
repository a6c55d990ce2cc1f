// The resources' catalogue and its editor on a copy; the picker variant of the list.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QThreadPool>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "UI/Catalogo/Frame_Risorse_AddEdit_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonReader_Unit.h"
#include "Modelli/Catalogo/Risorse_JsonWriter_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Risorse_AddEdit_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Tests the resources' list together with the editor it opens, starting from a resources file
// written to a temporary folder. The list loads that file, the editor works on a copy of one
// resource, and a save goes back through the list to the file, where the tests read it again. The
// entry steps have to be completed before the buttons react, and button presses act after a short
// delay, so results are awaited. A picker made from the same list is checked for what it must not
// offer.
class CatalogoRisorse : public ::testing::Test {
protected:
    void SetUp() override {
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        TRisorse list;
        // The plural is just the name with an "s", as in "Lettinos", so a later check can
        // recognise it as untouched.
        const auto add = [&](const QString& id, const QString& nome, int32_t qta) {
            auto r = std::make_unique<TRisorsa>();
            r->SetRisorsaId(id);
            r->SetNome(nome);
            r->SetNomePlurale(nome + u"s"_s);
            r->SetQuantita(qta);
            r->SetColore(0xFF2E8B57u);
            (void)list.Add(std::move(r));
        };
        add(u"R1"_s, u"Sdraio"_s, 40);
        add(u"R2"_s, u"Lettino"_s, 20);
        add(u"R3"_s, u"Pedalò"_s, 0);
        // The views are handed no resources by the tests; this file is where they get them from.
        ASSERT_TRUE(TCalvexa_Risorse_JsonWriter::SalvaFileLocale(&list));
        TElencoDi_Pacchetto pacchetti;
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&pacchetti));
    }
    void TearDown() override {
        // Work still running in the pool could use the temporary folder, which is removed only
        // after this method, so it is waited for here.
        QThreadPool::globalInstance()->waitForDone();
        TDialogService::Install(nullptr);
    }
    static QString File() { return TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false); }
    // Leaves out header and footer rows, so the result holds the resources alone, in the order
    // shown.
    static QStringList Righe(TQBX_ListView* a_lv) {
        QStringList out;
        for (int i = 0; i < a_lv->Count(); ++i)
            if (!a_lv->Item(i)->IsHeaderOrFooter()) out << a_lv->Item(i)->Text();
        return out;
    }
    // Puts the view into a visible host, which becomes its owner: the view is deleted when the
    // returned pointer goes out of scope. Tests therefore call PrimaDiChiamareFree on the view
    // before they end.
    static std::unique_ptr<QWidget> Ospite(QWidget* a_view) {
        auto host = std::make_unique<QWidget>();
        host->resize(380, 600);
        a_view->setParent(host.get());
        a_view->setGeometry(host->rect());
        host->show();
        return host;
    }
    // Opens the editor of a resource and returns it once its tabs are visible, or null if the row
    // is missing or does not open. It first waits for an earlier row click to finish. Rows have
    // ids of their own, so the resource id is translated into the row's id before opening.
    static TFrame_Risorse_AddEdit* Apri(TFrame_ElencoBasePerAddEdit* a_v, const QString& a_id) {
        EXPECT_TRUE(AttendiFinche([&] { return !a_v->RowClickInCorso(); }));
        const TListView_Row_ViewModel_Base* vm = a_v->VMList()->Find_ByModelId(a_id);
        EXPECT_TRUE(vm);
        if (!vm || !a_v->ApriAddEditView(vm->ViewModelId())) return nullptr;
        auto* e = qobject_cast<TFrame_Risorse_AddEdit*>(a_v->AddEditView());
        EXPECT_TRUE(e && AttendiFinche([&] { return e->isVisible() && e->Tc()->isVisible(); }));
        return e;
    }
    // A resource as JSON text, for comparing all its written fields at once. The list of one holds
    // a clone, so the resource itself is not touched.
    static QString Testo(const TRisorsa* a_r) {
        TRisorse uno;
        (void)uno.Add(a_r->DeepClone());
        return TCalvexa_Risorse_JsonWriter::Scrivi(&uno);
    }

    // Exists before SetUp writes the files and is destroyed after TearDown has waited for the
    // pool.
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

}  // namespace

// Goes through three refused saves with the editor staying open, then cancels and compares both
// the resource in memory and the file on disk with their state before.
TEST_F(CatalogoRisorse, RefusalsKeepTheEditorOpenAndCancelLeavesTheResourceAsItWas) {
    TFrame_ElencoBasePerAddEdit* v = TView_Risorse::CreateView(nullptr);
    auto host = Ospite(v);
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    // Sorted by name: the file has them as Sdraio, Lettino, Pedalò.
    EXPECT_EQ(Righe(v->LvElenco()), (QStringList{u"Lettino"_s, u"Pedalò"_s, u"Sdraio"_s}));
    kit_test::SalvaPng(host.get(), u"risorse_elenco"_s);

    // The raw bytes, so that even a rewrite with the same resources in another form would be
    // noticed.
    const QByteArray file = TTempDocumentsFolder::ReadFile(File());
    // The list hands out its models through a general type; for this view they are a TRisorse.
    auto* modello = static_cast<TRisorse*>(v->Modelli());
    const QString prima = Testo(modello->Find(u"R1"_s));
    TFrame_Risorse_AddEdit* e = Apri(v, u"R1"_s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->EdtNome()->text(), u"Sdraio"_s);
    EXPECT_EQ(e->EdtQuantita()->text(), u"40"_s);
    EXPECT_EQ(e->EdtCodice()->maxLength(), 8);
    for (int i = 0; i < 2; ++i) {
        e->Tc()->setCurrentIndex(i);
        kit_test::SalvaPng(e, u"risorsa_editor_%1"_s.arg(i));
    }
    // Back to the first tab after the pictures, before the fields are filled in.
    e->Tc()->setCurrentIndex(0);

    struct Caso {
        QString Nome;
        QString Quantita;
        QString Messaggio;
    };
    // In the first case both fields are wrong, yet only the name's message is expected, so the
    // name is checked first. In the last, 100001 is a proper number and is refused for its size.
    for (const Caso& c : {Caso{QString(), u"tre"_s, u"Il nome è obbligatorio."_s},
                          Caso{u"Sdraio blu"_s, u"tre"_s, u"Il valore digitato nel campo Quantità non è valido.."_s},
                          Caso{u"Sdraio blu"_s, u"100001"_s, u"Il valore digitato nel campo Quantità non è valido.."_s}}) {
        // Without this the wait below would end at once on the previous case's message.
        FDialogo->Messaggi.clear();
        e->EdtNome()->setText(c.Nome);
        e->EdtQuantita()->setText(c.Quantita);
        e->sbtnIndietroClick();
        ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
        EXPECT_TRUE(FDialogo->Messaggi.last().contains(c.Messaggio)) << FDialogo->Messaggi.last().toStdString();
        EXPECT_EQ(FDialogo->Messaggi.size(), 1);
        EXPECT_TRUE(v->AddEditViewAperta());
        EXPECT_EQ(e->EdtNome()->text(), c.Nome);  // the input stays
    }
    e->sbtnChiudi_AnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    EXPECT_EQ(Testo(modello->Find(u"R1"_s)), prima);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(File()), file);
    v->PrimaDiChiamareFree();
}

// Saves an edited resource, reads the file again with the reader, and reopens the editor on the
// result.
TEST_F(CatalogoRisorse, SaveWritesTheCopyThroughTheListAndASecondPressIsIgnored) {
    TFrame_ElencoBasePerAddEdit* v = TView_Risorse::CreateView(nullptr);
    auto host = Ospite(v);
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    TFrame_Risorse_AddEdit* e = Apri(v, u"R1"_s);
    ASSERT_TRUE(e);
    e->EdtNome()->setText(u" Sdraio blu"_s);
    // An empty quantity is accepted and saved as 0, unlike the text "tre".
    e->EdtQuantita()->clear();
    e->EdtCodice()->setText(u"SB"_s);
    e->sbtnIndietroClick();
    // The press only starts a timer; the save happens when it runs out, and until then further
    // presses are dropped.
    EXPECT_TRUE(e->ButtonClickTimerExecuting());
    e->sbtnIndietroClick();  // within the delay: nothing more
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    std::unique_ptr<TRisorse> letti = TCalvexa_Risorse_JsonReader::CaricaFileLocale();
    ASSERT_TRUE(letti);
    // Still three: the edited resource replaced the old R1 and was not added beside it.
    ASSERT_EQ(letti->Count(), 3);
    const TRisorsa* r1 = letti->Find(u"R1"_s);
    EXPECT_EQ(r1->Nome(), u" Sdraio blu"_s);  // as typed
    // The old plural "Sdraios" is not kept: after this save the field is empty.
    EXPECT_EQ(r1->NomePlurale(), QString());
    EXPECT_EQ(r1->Quantita(), 0);
    EXPECT_EQ(r1->Codice(), u"SB"_s);
    EXPECT_EQ(r1->Colore(), 0xFF2E8B57u);
    EXPECT_EQ(letti->Find(u"R2"_s)->NomePlurale(), u"Lettinos"_s);  // the others stay

    // Reopened, a quantity of 0 shows an empty box.
    e = Apri(v, u"R1"_s);
    ASSERT_TRUE(e);
    // The reverse of the save above, where an empty box became 0.
    EXPECT_EQ(e->EdtQuantita()->text(), QString());
    e->sbtnChiudi_AnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    v->PrimaDiChiamareFree();
}

// Uses the editor alone, without the list, to hold it in the middle of its entry. The resource is
// declared before the editor and so outlives it.
TEST_F(CatalogoRisorse, APressDuringTheEntryAnimationDoesNothing) {
    auto r = std::make_unique<TRisorsa>();
    r->SetRisorsaId(u"R9"_s);
    r->SetNome(u"Canoa"_s);
    const QString prima = Testo(r.get());
    TFrame_Risorse_AddEdit e;
    e.resize(366, 559);
    bool chiuso = false;
    e.FOnCloseProc = [&](bool) { chiuso = true; };
    e.ImpostaModello(r.get());
    // The end of the animation is left out on purpose, so the editor still counts as entering when
    // the button is pressed.
    e.PreparaPerAnimazioneDiIngresso({});
    e.EdtNome()->setText(u"Kayak"_s);
    e.sbtnIndietroClick();
    // Waits for the delay to run out, since checking earlier would pass even if the press were
    // about to act.
    ASSERT_TRUE(AttendiFinche([&] { return !e.ButtonClickTimerExecuting(); }));
    EXPECT_FALSE(chiuso);
    EXPECT_EQ(Testo(r.get()), prima);
    // After it, Save writes the copy into the resource handed in.
    e.AnimazioneDiAperturaTerminata();
    // Typed again, so the save does not depend on what became of the text entered during the
    // animation.
    e.EdtNome()->setText(u"Kayak"_s);
    e.sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return chiuso; }));
    EXPECT_EQ(r->Nome(), u"Kayak"_s);
    e.PrimaDiChiamareFree();
}

// The picker shows the same resources, but a tap on a row is meant to send a message and close the
// view, not to open an editor.
TEST_F(CatalogoRisorse, ThePickerListsByNameWithoutAddOrDelete) {
    TFrame_ElencoBasePerAddEdit* v = TView_Risorse::CreateView_SelezionaRisorsa(nullptr, u"SCEGLI"_s);
    auto host = Ospite(v);
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    EXPECT_EQ(Righe(v->LvElenco()), (QStringList{u"Lettino"_s, u"Pedalò"_s, u"Sdraio"_s}));
    EXPECT_FALSE(v->PuoiAggiungere());
    EXPECT_FALSE(v->PuoiEliminare());
    // The id given at creation is the one that goes out with the chosen row.
    EXPECT_EQ(v->ItemClick_MessageId(), u"SCEGLI"_s);
    EXPECT_TRUE(v->ItemClick_ChiudiDopoInvioMessaggio());
    // With no factory there is no editor the picker could open.
    EXPECT_EQ(v->AddEditFactory(), nullptr);
    kit_test::SalvaPng(host.get(), u"risorse_seleziona"_s);
    v->PrimaDiChiamareFree();
}

}  // namespace Frame_Risorse_AddEdit_Test_detail
