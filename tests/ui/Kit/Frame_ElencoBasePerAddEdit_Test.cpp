/*
 * Checks the list screen that loads models from a repository, shows them as rows and opens an
 * add/edit view for a tapped row. The repository, the row factory and the edit view are doubles:
 * the first writes its calls into a shared state, and the last is closed by the test through a
 * message. Taps, delete commands and closes are answered later from the event loop, so the tests
 * act, wait for a condition and then compare rows, recorded calls and dialog texts. The fixture
 * joins these parts and installs a scripted dialog that answers the questions.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QToolButton>

#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato_TestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/IView_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "KitUiTestSupport.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/QBX_ModelBase_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ElencoBasePerAddEdit_Test_detail {

using namespace kit_test;

namespace {

// --- a small catalogue: named models, a list, a repository that can be told to fail ---

class TModelloProva : public TModel_Base {
public:
    // Each construction draws a new id, so the same stored name gets a different id at every load.
    explicit TModelloProva(QString a_nome = QString(), bool a_eliminabile = true)
        : FId(TQBX_GUIDHelper::NewGUID_AsString()), Nome(std::move(a_nome)), Eliminabile(a_eliminabile) {}
    // A new element starts as an empty model; the list and the model passed in are ignored.
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base*, const TModel_Base*) const override {
        return std::make_unique<TModelloProva>();
    }
    QString GetModelId() const override { return FId; }
    bool PuoiEliminare() const override { return Eliminabile; }
    QString FId;
    QString Nome;
    bool Eliminabile;
};

class TElencoProva : public TModelList_Base {
public:
    std::unique_ptr<TModel_Base> CreateModel() const override { return std::make_unique<TModelloProva>(); }
};

// State shared by the fixture and the repository double. The frame owns the repository, so the
// test sets failures and reads the calls through this object instead. IdDeiNomi runs parallel to
// Nomi: the id at position i belongs to the name at position i.
struct TStatoRepository {
    QList<QString> Nomi;  // what is stored (in order)
    // May be shorter than Nomi; a name with no entry here counts as deletable.
    QList<bool> Eliminabili;
    QStringList Chiamate;
    bool SelectFallisce = false;
    bool UpdateFallisce = false;
    bool DeleteFallisce = false;
    bool SelectRaise = false;
    QList<QString> IdDeiNomi;  // ids handed out by the last SelectAll
};

class TRepositoryProva : public TViewRepository_Base {
public:
    explicit TRepositoryProva(std::shared_ptr<TStatoRepository> a_s) : S(std::move(a_s)) {}
    // The call is recorded before a failure is simulated, so failed loads are counted too. There
    // are two ways to fail, an exception and a null result, and the exception wins if both are
    // set.
    std::unique_ptr<TModelList_Base> SelectAll() override {
        S->Chiamate.append(u"SelectAll"_s);
        if (S->SelectRaise) throw Exception(u"disco non pronto"_s);
        if (S->SelectFallisce) return nullptr;
        auto list = std::make_unique<TElencoProva>();
        // The ids of the previous load are dropped, because the models built below have new ones.
        S->IdDeiNomi.clear();
        for (int i = 0; i < S->Nomi.size(); ++i) {
            auto m = std::make_unique<TModelloProva>(S->Nomi[i], S->Eliminabili.value(i, true));
            S->IdDeiNomi.append(m->GetModelId());
            (void)list->Add(std::move(m));
        }
        return list;
    }
    bool Insert(TModel_Base*) override { return true; }
    // Records the name the model has at this moment but does not change Nomi, so a later reload
    // brings back the old name. Models just added arrive here too, as the test that adds Cabina
    // expects.
    bool Update(TModel_Base* a_model) override {
        S->Chiamate.append(u"Update:"_s + static_cast<TModelloProva*>(a_model)->Nome);
        return !S->UpdateFallisce;
    }
    // Finds the name through the id handed out by the last load and records it even when the
    // deletion is then refused. An id that is not found is recorded with a question mark and still
    // reported as deleted.
    bool Delete(const QString& a_modelId) override {
        const int i = S->IdDeiNomi.indexOf(a_modelId);
        S->Chiamate.append(u"Delete:"_s + (i >= 0 ? S->Nomi[i] : u"?"_s));
        if (S->DeleteFallisce) return false;
        if (i >= 0) {
            S->Nomi.removeAt(i);
            S->IdDeiNomi.removeAt(i);
            // The list of flags can be shorter than the names, so the index is checked before
            // removing; without the removal the later flags would move to the wrong names.
            if (i < S->Eliminabili.size()) S->Eliminabili.removeAt(i);
        }
        return true;
    }
    bool SaveAll(TModelList_Base*) override { return true; }
    std::shared_ptr<TStatoRepository> S;
};

class TFactoryRighe : public TRowViewModelFactoryBase {
public:
    void Update(TListView_Row_ViewModel_Base* a_vm, TModel_Base* a_model) override {
        a_vm->SetText(static_cast<TModelloProva*>(a_model)->Nome);
    }
    std::unique_ptr<TListView_Row_ViewModel_Base> Model_to_ViewModel(TModel_Base* a_model) override {
        auto vm = std::make_unique<TListView_Row_ViewModel_Base>();
        // The model id is what ties a row to its model; the text is filled by the same Update that
        // refreshes an existing row.
        vm->SetModelId(a_model->GetModelId());
        Update(vm.get(), a_model);
        return vm;
    }
    std::unique_ptr<TListView_Row_ViewModel_List_Base> ModelList_to_ViewModelList(TModelList_Base* a_list) override {
        auto out = std::make_unique<TListView_Row_ViewModel_List_Base>();
        for (TModel_Base* m : a_list->Select(nullptr)) out->Internal_Add(Model_to_ViewModel(m));
        return out;
    }
};

// The add/edit screen: it remembers the model it was given; the test closes it by the message.
class TViewAddEdit : public QWidget, public IViewToModel, public IViewUniqueId {
public:
    explicit TViewAddEdit(QWidget* a_owner) : QWidget(a_owner) {}
    void ImpostaModello(TObject* a_m) override { Modello = static_cast<TModelloProva*>(a_m); }
    bool PuoiSalvareViewNelModello() override { return true; }
    bool SalvaViewNelModello() override { return true; }
    QString GetUniqueViewId() override { return Id; }
    // Plays the operator closing the view. The new name goes into the model before the message is
    // sent, so that whoever handles the close finds the model already changed. Without saving, the
    // name is ignored.
    void Chiudi(bool a_salvato, const QString& a_nuovoNome = QString()) {
        if (a_salvato && Modello && !a_nuovoNome.isEmpty()) Modello->Nome = a_nuovoNome;
        TViewMessage::SendClose(Id, a_salvato);
    }
    // Not owned: it points to the model passed in by ImpostaModello.
    TModelloProva* Modello = nullptr;
    QString Id = TQBX_GUIDHelper::NewGUID_AsString();
};

class TFactoryAddEdit : public TAddEditViewFactory_Base {
public:
    explicit TFactoryAddEdit(std::shared_ptr<QList<QPointer<TViewAddEdit>>> a_fatte) : Fatte(std::move(a_fatte)) {}
    QWidget* CreateAddEditView(QWidget* a_owner) override {
        auto* v = new TViewAddEdit(a_owner);
        Fatte->append(v);
        return v;
    }
    // Shared with the fixture, so a test can count the views made and reach the last one. The
    // guarded pointers turn null when a view is destroyed.
    std::shared_ptr<QList<QPointer<TViewAddEdit>>> Fatte;
};

// A view without IViewToModel: opening it must fail cleanly.
class TFactorySbagliata : public TAddEditViewFactory_Base {
public:
    QWidget* CreateAddEditView(QWidget* a_owner) override { return new QWidget(a_owner); }
};

// Every question is answered Yes unless a test says otherwise.
std::shared_ptr<kit_test::TDialogoScriptato> NuovoDialogo() {
    auto d = std::make_shared<kit_test::TDialogoScriptato>();
    d->Risposta = true;
    return d;
}

class ElencoBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(Dialog);
        S->Nomi = {u"Ombrellone"_s, u"Lettino"_s, u"Sdraio"_s};
    }
    // The frame is taken down first, PrimaDiChiamareFree before delete, and the dialog service is
    // removed last, so it is still installed while the frame goes away. FFrame is a guarded
    // pointer, so a test that has already deleted the frame leaves null here.
    void TearDown() override {
        if (FFrame) {
            FFrame->PrimaDiChiamareFree();
            delete FFrame.data();
        }
        TDialogService::Install(nullptr);
    }

    // Builds the frame in the order it needs: repository and factories first, then the options,
    // then show. Both entry animation calls are made by hand, and the second one loads the list,
    // so the rows are there on return. With a_addEdit false no edit view can be opened until a
    // test sets a factory.
    TFrame_ElencoBasePerAddEdit* Crea(bool a_addEdit = true) {
        FFrame = new TFrame_ElencoBasePerAddEdit(nullptr);
        FFrame->SetRepository(std::make_unique<TRepositoryProva>(S));
        FFrame->SetViewModelFactory(std::make_unique<TFactoryRighe>());
        if (a_addEdit) FFrame->SetAddEditFactory(std::make_unique<TFactoryAddEdit>(Viste));
        FFrame->SetPuoiAggiungere(true);
        FFrame->SetPuoiEliminare(true);
        FFrame->SetTitolo(u"Risorse"_s);
        FFrame->resize(420, 560);
        FFrame->show();
        FFrame->PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        FFrame->AnimazioneDiAperturaTerminata();
        return FFrame;
    }
    TQBX_ListView* Lv() const { return FFrame->LvElenco(); }
    QStringList Righe() const {
        QStringList out;
        for (int i = 0; i < Lv()->Count(); ++i) out.append(Lv()->Item(i)->Text());
        return out;
    }
    // A real tap on row i of the list (press and release at its centre).
    void ToccaRiga(int a_i) {
        const QRect r = Lv()->visualRect(Lv()->Items()->index(a_i, 0));
        Tap(Lv()->viewport(), r.center());
    }
    // The list is ready for the next tap when it is enabled, no row tap is being handled and no
    // edit view is open. Tests wait for this after closing a view.
    bool ListaLibera() const {
        return FFrame->LvElenco()->isEnabled() && !FFrame->RowClickInCorso() && !FFrame->AddEditViewAperta();
    }
    // The view made last, or null if none was made or it has been destroyed.
    TViewAddEdit* Vista() const { return Viste->isEmpty() ? nullptr : Viste->last().data(); }
    // Counts by prefix, so Delete matches the recorded calls whatever name follows it.
    void ContaChiamate(const QString& a_prefisso, int a_n) const {
        int n = 0;
        for (const QString& c : S->Chiamate) n += c.startsWith(a_prefisso) ? 1 : 0;
        EXPECT_EQ(n, a_n) << S->Chiamate.join(u", "_s).toStdString();
    }

    QTemporaryDir FDir;
    std::shared_ptr<TStatoRepository> S = std::make_shared<TStatoRepository>();
    std::shared_ptr<kit_test::TDialogoScriptato> Dialog = NuovoDialogo();
    std::shared_ptr<QList<QPointer<TViewAddEdit>>> Viste = std::make_shared<QList<QPointer<TViewAddEdit>>>();
    QPointer<TFrame_ElencoBasePerAddEdit> FFrame;
};

}  // namespace

TEST_F(ElencoBaseTest, TheEndOfTheEntryAnimationLoadsTheListFromTheRepository) {
    Crea();
    EXPECT_EQ(Righe(), (QStringList{u"Ombrellone"_s, u"Lettino"_s, u"Sdraio"_s}));
    EXPECT_TRUE(Lv()->isVisible());
    EXPECT_FALSE(FFrame->RectangleElenco()->isVisible());
    EXPECT_TRUE(Lv()->SearchVisible());
    for (int i = 0; i < Lv()->Count(); ++i) EXPECT_GT(Lv()->Item(i)->Tag(), 0);
    ContaChiamate(u"SelectAll"_s, 1);
    SalvaPng(FFrame, u"kit2-elenco-base"_s);
}

TEST_F(ElencoBaseTest, TheSearchBoxShowsFromTwoRowsAndFiltersCaseInsensitively) {
    S->Nomi = {u"Ombrellone"_s};
    Crea();
    EXPECT_FALSE(Lv()->SearchVisible());
    S->Nomi = {u"Ombrellone"_s, u"Lettino"_s, u"ombra grande"_s};
    // The names changed in the store only; the screen follows after this reload.
    FFrame->ImpostaModelliDaRepository();
    ASSERT_TRUE(Lv()->SearchVisible());
    Lv()->SearchBox()->setText(u"OMBR"_s);
    QStringList visibili;
    // Filtering hides rows and does not remove them, so Count stays at 3 and each row has to be
    // asked whether it is hidden.
    for (int i = 0; i < Lv()->Count(); ++i)
        if (!Lv()->isRowHidden(i)) visibili.append(Lv()->Item(i)->Text());
    EXPECT_EQ(visibili, (QStringList{u"Ombrellone"_s, u"ombra grande"_s}));
    Lv()->SearchBox()->clear();
    for (int i = 0; i < Lv()->Count(); ++i) EXPECT_FALSE(Lv()->isRowHidden(i));
    // Switched off, the search box stays away after the reload even though there are three rows.
    FFrame->SetMostraSearchBox(false);
    FFrame->ImpostaModelliDaRepository();
    EXPECT_FALSE(Lv()->SearchVisible());
}

TEST_F(ElencoBaseTest, ATapOpensTheRowAndSavingStoresAndRefreshesIt) {
    Crea();
    ToccaRiga(1);
    ToccaRiga(2);  // a second quick tap is not taken
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->AddEditViewAperta(); }));
    ASSERT_EQ(Viste->size(), 1);
    ASSERT_NE(Vista()->Modello, nullptr);
    EXPECT_EQ(Vista()->Modello->Nome, u"Lettino"_s);
    EXPECT_FALSE(Lv()->isEnabled());
    ToccaRiga(0);  // nothing is taken while the view is open
    // Gives a wrongly accepted tap time to change the model of the open view before it is checked.
    Attendi(60);
    EXPECT_EQ(Vista()->Modello->Nome, u"Lettino"_s);

    Vista()->Chiudi(true, u"Lettino XL"_s);
    ASSERT_TRUE(AttendiFinche([&] { return ListaLibera(); }));
    EXPECT_EQ(Righe(), (QStringList{u"Ombrellone"_s, u"Lettino XL"_s, u"Sdraio"_s}));
    // A successful save updates the row in place: one Update and no second SelectAll.
    EXPECT_EQ(S->Chiamate, (QStringList{u"SelectAll"_s, u"Update:Lettino XL"_s}));
    EXPECT_TRUE(Dialog->Messaggi.isEmpty());

    // The same view serves the next row.
    ToccaRiga(2);
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->AddEditViewAperta(); }));
    EXPECT_EQ(Viste->size(), 1);
    EXPECT_EQ(Vista()->Modello->Nome, u"Sdraio"_s);
    Vista()->Chiudi(false);
    ASSERT_TRUE(AttendiFinche([&] { return ListaLibera(); }));
    ContaChiamate(u"Update"_s, 1);
}

TEST_F(ElencoBaseTest, AddingThenCancellingLeavesTheListAsBeforeAndTouchesNoStore) {
    Crea();
    // The new row is in the list at once, before its view opens, which is why the count is already
    // 4.
    const int32_t id = FFrame->AggiungiRiga();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Lv()->Count(), 4);
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->AddEditViewAperta(); }));
    EXPECT_EQ(FFrame->AggiungiRiga(), -1);  // one add at a time
    Vista()->Chiudi(false);
    ASSERT_TRUE(AttendiFinche([&] { return ListaLibera() && !FFrame->AggiungiRigaInCorso(); }));
    EXPECT_EQ(Righe(), (QStringList{u"Ombrellone"_s, u"Lettino"_s, u"Sdraio"_s}));
    // Cancelling has to undo both sides of the add, the row on the screen and the model in the
    // list behind it.
    EXPECT_EQ(FFrame->Modelli()->Count(), 3);
    EXPECT_EQ(S->Chiamate, QStringList{u"SelectAll"_s});
}

TEST_F(ElencoBaseTest, AddingThenSavingStoresTheNewModelOnce) {
    Crea();
    const int32_t id = FFrame->AggiungiRiga();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->AddEditViewAperta(); }));
    Vista()->Chiudi(true, u"Cabina"_s);
    ASSERT_TRUE(AttendiFinche([&] { return ListaLibera() && !FFrame->AggiungiRigaInCorso(); }));
    EXPECT_EQ(Righe(), (QStringList{u"Ombrellone"_s, u"Lettino"_s, u"Sdraio"_s, u"Cabina"_s}));
    // One Update carries the new name, and the list is not loaded again.
    EXPECT_EQ(S->Chiamate, (QStringList{u"SelectAll"_s, u"Update:Cabina"_s}));
}

TEST_F(ElencoBaseTest, DeletingTwoCheckedRowsAsksOnceWithTheirNumberAndStoresBoth) {
    Crea();
    // Command 1 enters the delete mode; command 2, further down, confirms it for the checked rows.
    FFrame->RicevutoComandoDaBarraInferiore(1);
    ASSERT_TRUE(AttendiFinche([&] { return Lv()->EditMode(); }));
    ToccaRiga(0);
    ToccaRiga(2);
    Attendi(40);
    EXPECT_FALSE(FFrame->AddEditViewAperta());  // in edit mode a tap only checks the row
    EXPECT_TRUE(Lv()->Item(0)->Checked());
    EXPECT_TRUE(Lv()->Item(2)->Checked());
    FFrame->RicevutoComandoDaBarraInferiore(2);
    ASSERT_TRUE(AttendiFinche([&] { return !Lv()->EditMode(); }));
    // The exact comparison with a single question also proves that it is asked once for the two
    // rows, not once for each.
    EXPECT_EQ(Dialog->Domande, QStringList{u"Si desidera eliminare i 2 elementi selezionati ?"_s});
    EXPECT_EQ(Righe(), QStringList{u"Lettino"_s});
    EXPECT_EQ(S->Nomi, QStringList{u"Lettino"_s});
    ContaChiamate(u"Delete"_s, 2);
    EXPECT_EQ(FFrame->BarraInferioreComandi()->Modalita(),
              TBarraInferioreComandi_PerElenco_Modalita_Enum::bic_pe_Modalita_Normale);
}

TEST_F(ElencoBaseTest, OneUnnamedRowIsAskedAboutAsSenzaNomeAndNoKeepsIt) {
    S->Nomi = {QString(), u"Lettino"_s};
    Crea();
    Dialog->Risposta = false;
    FFrame->RicevutoComandoDaBarraInferiore(1);
    ASSERT_TRUE(AttendiFinche([&] { return Lv()->EditMode(); }));
    ToccaRiga(0);
    FFrame->RicevutoComandoDaBarraInferiore(2);
    ASSERT_TRUE(AttendiFinche([&] { return !Lv()->EditMode(); }));
    // A single row is named in the question, while two or more are given as a number. Answering No
    // ends the delete mode as well, but no Delete reaches the repository.
    EXPECT_EQ(Dialog->Domande, QStringList{u"Si desidera eliminare l'elemento \"Senza nome\" ?"_s});
    EXPECT_EQ(Lv()->Count(), 2);
    ContaChiamate(u"Delete"_s, 0);
}

TEST_F(ElencoBaseTest, ConfirmingWithNothingCheckedEndsTheDeleteModeWithoutAsking) {
    Crea();
    FFrame->RicevutoComandoDaBarraInferiore(1);
    ASSERT_TRUE(AttendiFinche([&] { return Lv()->EditMode(); }));
    FFrame->RicevutoComandoDaBarraInferiore(2);
    ASSERT_TRUE(AttendiFinche([&] { return !Lv()->EditMode(); }));
    // An empty selection has nothing to ask about; even so, the mode must be left and the rows
    // kept.
    EXPECT_TRUE(Dialog->Domande.isEmpty());
    EXPECT_EQ(Lv()->Count(), 3);
}

TEST_F(ElencoBaseTest, AModelThatMayNotBeDeletedKeepsItsRow) {
    S->Eliminabili = {true, false, true};
    Crea();
    FFrame->RicevutoComandoDaBarraInferiore(1);
    ASSERT_TRUE(AttendiFinche([&] { return Lv()->EditMode(); }));
    ToccaRiga(0);
    ToccaRiga(1);
    FFrame->RicevutoComandoDaBarraInferiore(2);
    ASSERT_TRUE(AttendiFinche([&] { return !Lv()->EditMode(); }));
    EXPECT_EQ(Righe(), (QStringList{u"Lettino"_s, u"Sdraio"_s}));
    // Both rows were checked, but the one whose model refuses is filtered out before the
    // repository: one Delete is recorded, for Ombrellone.
    EXPECT_EQ(S->Chiamate, (QStringList{u"SelectAll"_s, u"Delete:Ombrellone"_s}));
}

TEST_F(ElencoBaseTest, AFailingRepositoryIsReportedAndTheListStaysUsable) {
    // Reading fails: the operator is told, the list is empty but takes taps.
    S->SelectFallisce = true;
    Crea();
    EXPECT_EQ(Lv()->Count(), 0);
    // Messages add up over the whole test: 1 after the null result, 2 after the exception, 3 after
    // the refused deletion and 4 after the refused save.
    ASSERT_EQ(Dialog->Messaggi.size(), 1);
    EXPECT_TRUE(Lv()->isEnabled());
    S->SelectFallisce = false;
    S->SelectRaise = true;
    // The exception thrown by the repository must not leave the frame; it becomes a message like
    // the other failure.
    FFrame->ImpostaModelliDaRepository();
    EXPECT_EQ(Dialog->Messaggi.size(), 2);
    S->SelectRaise = false;
    FFrame->ImpostaModelliDaRepository();
    ASSERT_EQ(Lv()->Count(), 3);

    // A refused deletion keeps the row and says so.
    S->DeleteFallisce = true;
    FFrame->RicevutoComandoDaBarraInferiore(1);
    ASSERT_TRUE(AttendiFinche([&] { return Lv()->EditMode(); }));
    ToccaRiga(0);
    FFrame->RicevutoComandoDaBarraInferiore(2);
    ASSERT_TRUE(AttendiFinche([&] { return !Lv()->EditMode(); }));
    EXPECT_EQ(Lv()->Count(), 3);
    ASSERT_EQ(Dialog->Messaggi.size(), 3);
    EXPECT_EQ(Dialog->Messaggi.last(), u"Errore: Impossibile salvare i dati."_s);

    // A refused save is reported; the list shows what is stored and is free again.
    S->UpdateFallisce = true;
    ToccaRiga(1);
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->AddEditViewAperta(); }));
    Vista()->Chiudi(true, u"Lettino rinominato"_s);
    ASSERT_TRUE(AttendiFinche([&] { return ListaLibera(); }));
    EXPECT_EQ(Dialog->Messaggi.size(), 4);
    // The view had already renamed the model in memory, so the old name can return only by taking
    // the stored data again.
    EXPECT_EQ(Righe(), (QStringList{u"Ombrellone"_s, u"Lettino"_s, u"Sdraio"_s}));
    ToccaRiga(2);
    ASSERT_TRUE(AttendiFinche([&] { return FFrame->AddEditViewAperta(); }));
}

TEST_F(ElencoBaseTest, AViewWithoutViewToModelOpensNothingAndFreesTheList) {
    Crea(false);
    // Replaces the missing edit factory with one whose view cannot take a model.
    FFrame->SetAddEditFactory(std::make_unique<TFactorySbagliata>());
    ToccaRiga(0);
    ASSERT_TRUE(AttendiFinche([&] { return !FFrame->RowClickInCorso(); }));
    EXPECT_FALSE(FFrame->AddEditViewAperta());
    EXPECT_TRUE(Lv()->isEnabled());
}

TEST_F(ElencoBaseTest, WithNeitherMessageNorAddEditViewATapLeavesTheListUsable) {
    Crea(false);
    ToccaRiga(0);
    ASSERT_TRUE(AttendiFinche([&] { return !FFrame->RowClickInCorso(); }));
    EXPECT_TRUE(Lv()->isEnabled());
    ToccaRiga(1);
    ASSERT_TRUE(AttendiFinche([&] { return !FFrame->RowClickInCorso(); }));
    EXPECT_TRUE(Lv()->isEnabled());
}

TEST_F(ElencoBaseTest, TheChoosingVariantSendsTheRowAndClosesWithoutOpeningIt) {
    Crea(false);
    FFrame->SetItemClick_MessageId(u"{SCELTA-1}"_s);
    FFrame->SetItemClick_ChiudiDopoInvioMessaggio(true);
    QStringList scelte;
    QList<bool> chiusure;
    // Close messages are broadcast to the subscribers with the id of their view, so the frame's
    // own id is needed to pick out its close.
    const QString frameId = FFrame->GetUniqueViewId();
    auto& mm = TMessageManager::DefaultManager();
    const int32_t sub1 = mm.SubscribeToMessage<TElencoListView_ItemClick_Message>(
        [&](const void*, const TElencoListView_ItemClick_Message& m) { scelte.append(m.MessageId() + u"|"_s + m.ModelId()); });
    const int32_t sub2 = mm.SubscribeToMessage<TViewMessage>([&](const void*, const TViewMessage& m) {
        if (m.UniqueViewId() == frameId) chiusure.append(m.ModalResult());
    });
    ToccaRiga(2);
    ASSERT_TRUE(AttendiFinche([&] { return !chiusure.isEmpty(); }));
    // The handlers write into local lists by reference, so they are removed before the lists go
    // out of scope.
    mm.Unsubscribe<TElencoListView_ItemClick_Message>(sub1);
    mm.Unsubscribe<TViewMessage>(sub2);
    ASSERT_EQ(scelte.size(), 1);
    // The message carries the configured id and the id of the tapped model; position 2 is Sdraio.
    EXPECT_EQ(scelte[0], u"{SCELTA-1}|"_s + S->IdDeiNomi[2]);
    EXPECT_EQ(chiusure, QList<bool>{true});
    EXPECT_FALSE(FFrame->AddEditViewAperta());
}

TEST_F(ElencoBaseTest, TheBackButtonSendsOneCloseRequest) {
    Crea();
    int chiusure = 0;
    const QString frameId = FFrame->GetUniqueViewId();
    auto& mm = TMessageManager::DefaultManager();
    const int32_t sub = mm.SubscribeToMessage<TViewMessage>([&](const void*, const TViewMessage& m) {
        if (m.UniqueViewId() == frameId) ++chiusure;
    });
    FFrame->SbtnIndietro()->click();
    // Clicked again at once, with no wait between the two, to show that the second click adds no
    // further request.
    FFrame->SbtnIndietro()->click();
    Attendi(30);
    mm.Unsubscribe<TViewMessage>(sub);
    EXPECT_EQ(chiusure, 1);
}

TEST_F(ElencoBaseTest, ACatalogueWithoutAddingOrDeletingOffersNeitherButtonAndIgnoresTheCommands) {
    Crea(false);
    FFrame->SetPuoiAggiungere(false);
    FFrame->SetPuoiEliminare(false);
    TFrame_BarraInferioreComandi_PerElenco* bar = FFrame->BarraInferioreComandi();
    EXPECT_FALSE(bar->SbtnAggiungi()->isVisible());
    EXPECT_FALSE(bar->SbtnAvviaModalitaEliminazione()->isVisible());
    EXPECT_EQ(FFrame->AggiungiRiga(), -1);
    FFrame->RicevutoComandoDaBarraInferiore(1);
    // The command is expected to do nothing, so there is no condition to wait for; the pause gives
    // a wrong reaction time to appear.
    Attendi(60);
    EXPECT_FALSE(Lv()->EditMode());
    EXPECT_EQ(Lv()->Count(), 3);
    FFrame->SetPuoiEliminare(true);
    EXPECT_TRUE(bar->SbtnAvviaModalitaEliminazione()->isVisible());
    // After the delete mode the add button stays hidden.
    bar->sbtnAvviaModalitaEliminazioneClick();
    ASSERT_TRUE(AttendiFinche([&] { return Lv()->EditMode(); }));
    bar->sbtnModalitaEliminazione_AnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !Lv()->EditMode(); }));
    // Leaving the delete mode brings the normal buttons back, and this must still respect the
    // earlier choice not to offer adding.
    EXPECT_FALSE(bar->SbtnAggiungi()->isVisible());
    EXPECT_TRUE(bar->SbtnAvviaModalitaEliminazione()->isVisible());
}

// The information bar speaks of the [+] only where the bar below has one, and tells what a tap does.
TEST_F(ElencoBaseTest, TheInformationBarNamesOnlyWhatTheListOffers) {
    struct TCaso {
        bool Aggiungi;
        bool AddEdit;
        const char16_t* MessageId;
        const char16_t* Testo;
    };
    const TCaso casi[] = {
        {true, true, u"", u"Tocca un elemento per modificarlo, oppure premi il pulsante [+] posto in basso per aggiungere un nuovo elemento."},
        {false, false, u"{SCELTA}", u"Tocca un elemento per selezionarlo."},
        {false, true, u"", u"Tocca un elemento per modificarlo."},
        {true, false, u"", u"Premi il pulsante [+] posto in basso per aggiungere un nuovo elemento."},
    };
    for (const TCaso& c : casi) {
        Crea(c.AddEdit);
        FFrame->SetPuoiAggiungere(c.Aggiungi);
        FFrame->SetItemClick_MessageId(QString::fromUtf16(c.MessageId));
        EXPECT_EQ(FFrame->TestoInfo(), QString::fromUtf16(c.Testo));
        // Ties the text to the button: the [+] may be named exactly when the button is there.
        // isHidden is used because isVisible would also depend on whether the parents are shown.
        EXPECT_EQ(!FFrame->BarraInferioreComandi()->SbtnAggiungi()->isHidden(), FFrame->TestoInfo().contains(u"[+]"_s))
            << FFrame->TestoInfo().toStdString();
        // The next round creates another frame in the same pointer, so this one is released here.
        // After the last round the pointer is null and TearDown has nothing left to delete.
        FFrame->PrimaDiChiamareFree();
        delete FFrame.data();
    }
}

TEST_F(ElencoBaseTest, TheAddPackageWizardReplacesTheListAndAnAddedPackageReloadsIt) {
    auto log = std::make_shared<QStringList>();
    TFrame_ElencoBasePerAddEdit::TWizardAggiungiPacchetto_OnClose chiudi;
    QPointer<QWidget> wizard;
    // The factory is static and so shared by the frames of later tests; it also captures locals by
    // reference. It is therefore set back to null before the test ends.
    TFrame_ElencoBasePerAddEdit::SetWizardAggiungiPacchettoFactory(
        [&](QWidget* a_owner, bool a_prezzo, TFrame_ElencoBasePerAddEdit::TWizardAggiungiPacchetto_OnClose a_onClose) {
            EXPECT_TRUE(a_prezzo);
            // Keeps the closing callback, so the test can end the wizard itself at the moment it
            // chooses.
            chiudi = std::move(a_onClose);
            wizard = new TFrame_Registra(u"Wizard"_s, log, a_owner);
            return wizard.data();
        });
    QWidget finestra;
    finestra.resize(420, 560);
    Crea();
    // The frame is moved into the window before the window is shown. In Qt a child moved into a
    // window already on screen stays hidden until it is shown itself.
    FFrame->setParent(&finestra);
    finestra.show();
    FFrame->SetMostraViewAddSpeciale(1);
    // Returns -1 because no row was added: the wizard has taken the place of the list.
    EXPECT_EQ(FFrame->AggiungiRiga(), -1);
    ASSERT_FALSE(wizard.isNull());
    EXPECT_EQ(wizard->parentWidget(), &finestra);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(FFrame->LyContenitoreElenco()->isVisible());
    EXPECT_EQ(*log, (QStringList{u"Wizard:PrepIn"_s, u"Wizard:InEnd"_s}));
    S->Nomi.append(u"Pacchetto mare"_s);
    // Reports an added package, which makes the frame load again: the second SelectAll brings the
    // name stored just before, and the rows go from 3 to 4.
    chiudi(true, u"{P-1}"_s);
    EXPECT_TRUE(FFrame->LyContenitoreElenco()->isVisible());
    EXPECT_FALSE(FFrame->AggiungiRigaInCorso());
    EXPECT_FALSE(FFrame->RowClickInCorso());
    EXPECT_EQ(Lv()->Count(), 4);
    ContaChiamate(u"SelectAll"_s, 2);
    // The wizard is destroyed some time after the callback, so its guarded pointer is waited on.
    ASSERT_TRUE(AttendiFinche([&] { return wizard.isNull(); }));
    TFrame_ElencoBasePerAddEdit::SetWizardAggiungiPacchettoFactory(nullptr);
    // The window is a local object and would destroy the frame with it. Taking the frame out
    // leaves it to TearDown, which calls PrimaDiChiamareFree before deleting it.
    FFrame->setParent(nullptr);
}

TEST_F(ElencoBaseTest, WithoutAWizardTheListComesBackAsItWas) {
    TFrame_ElencoBasePerAddEdit::SetWizardAggiungiPacchettoFactory(nullptr);
    Crea();
    FFrame->SetMostraViewAddSpeciale(1);
    // The result is -1 here as well, so the difference shows in the state: the list must be
    // visible again and both flags cleared, or the screen would accept no further taps.
    EXPECT_EQ(FFrame->AggiungiRiga(), -1);
    EXPECT_TRUE(FFrame->LyContenitoreElenco()->isVisible());
    EXPECT_FALSE(FFrame->AggiungiRigaInCorso());
    EXPECT_FALSE(FFrame->RowClickInCorso());
    EXPECT_EQ(Lv()->Count(), 3);
}

}  // namespace Frame_ElencoBasePerAddEdit_Test_detail
