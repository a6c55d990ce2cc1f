/*
 * Exercises the list base class through two small descendants: a model that carries only an id,
 * and a list whose refusal to add can be switched on. Models enter as unique_ptr through Add, are
 * looked up by id with Find, and leave either freed (Delete, Clear, the list's destructor) or
 * alive through Extract. A shared counter, raised by the model's destructor and zeroed before each
 * test, tells the two ways out apart. The tests also follow the Modificato flag, which some
 * operations set, one clears and others leave alone.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Foundation/QBX_ModelBase_Unit.h"

using namespace Qt::StringLiterals;

namespace QBX_ModelBase_Test_detail {

// Counts destructions of any TTestModel in the process, so a local or temporary model that dies
// moves it too; check it while such objects are still alive.
int g_freed = 0;

class TTestModel : public TModel_Base {
public:
    explicit TTestModel(QString a_id) : FId(std::move(a_id)) {}
    ~TTestModel() override { ++g_freed; }
    // The copy takes its id from the argument, not from this object: a source with id {A} gives
    // {A}-copy, a null source an empty id. The list argument is ignored.
    std::unique_ptr<TModel_Base> CreaCopiaPerAggiungi(TModelList_Base*, const TModel_Base* a_copiaDa) const override {
        return std::make_unique<TTestModel>(a_copiaDa ? a_copiaDa->GetModelId() + u"-copy"_s : QString());
    }
    QString GetModelId() const override { return FId; }

private:
    QString FId;
};

class TTestList : public TModelList_Base {
public:
    std::unique_ptr<TModel_Base> CreateModel() const override { return std::make_unique<TTestModel>(QString()); }
    bool CanAdd() const override { return FCanAdd; }
    // Pushes straight into the list's storage, because Add refuses null and so cannot produce such
    // an entry.
    void PutNull() { List().push_back(nullptr); }
    bool FCanAdd = true;
};

class ModelListBase : public testing::Test {
protected:
    void SetUp() override { g_freed = 0; }
    static std::unique_ptr<TTestModel> M(const QString& a_id) { return std::make_unique<TTestModel>(a_id); }
};


TEST_F(ModelListBase, ANewListIsEmptyUnchangedAndHasItsOwnBracedUpperCaseId) {
    TTestList a;
    TTestList b;
    EXPECT_EQ(a.Count(), 0);
    EXPECT_FALSE(a.Modificato());
    EXPECT_EQ(a.GetFirst(), nullptr);
    const QRegularExpression guid(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
    EXPECT_TRUE(guid.match(a.UID_Di_CreazioneOggetto()).hasMatch()) << a.UID_Di_CreazioneOggetto().toStdString();
    EXPECT_NE(a.UID_Di_CreazioneOggetto(), b.UID_Di_CreazioneOggetto());
}

TEST_F(ModelListBase, AddingNullAnswersFalseAndLeavesTheListUnchanged) {
    TTestList list;
    std::unique_ptr<TModel_Base> none;
    EXPECT_FALSE(list.Add(std::move(none)));
    EXPECT_FALSE(list.Modificato());
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ModelListBase, ARefusedAddLeavesTheModelWithTheCaller) {
    TTestList list;
    list.FCanAdd = false;
    auto model = M(u"{A}"_s);
    // For a refused model to stay here, Add must ask CanAdd before it moves from its argument. A
    // parameter taken by value, or a base class unique_ptr built from this one, would already have
    // emptied model.
    EXPECT_FALSE(list.Add(std::move(model)));
    ASSERT_TRUE(model);  // still ours
    EXPECT_EQ(model->GetModelId(), u"{A}"_s);
    EXPECT_FALSE(list.Modificato());
    EXPECT_EQ(g_freed, 0);
}

TEST_F(ModelListBase, AddTakesTheModelAndSetsModificato) {
    TTestList list;
    auto model = M(u"{A}"_s);
    // Kept because model is empty after a successful Add; the address proves that the list holds
    // this very object.
    TTestModel* raw = model.get();
    EXPECT_TRUE(list.Add(std::move(model)));
    EXPECT_FALSE(model);
    EXPECT_TRUE(list.Modificato());
    EXPECT_EQ(list.Find(u"{A}"_s), raw);
}

TEST_F(ModelListBase, DuplicateIdsAreAddedAndFindAnswersTheFirst) {
    TTestList list;
    auto first = M(u"{A}"_s);
    TTestModel* firstRaw = first.get();
    ASSERT_TRUE(list.Add(std::move(first)));
    ASSERT_TRUE(list.Add(M(u"{A}"_s)));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Find(u"{A}"_s), firstRaw);
}

TEST_F(ModelListBase, FindComparesTheWholeIdExactly) {
    TTestList list;
    ASSERT_TRUE(list.Add(M(u"{ABCDEF01-0000-0000-0000-000000000001}"_s)));
    // These lookups differ from the stored id in one respect each: letter case, missing braces, a
    // leading blank. Find neither folds case nor trims.
    EXPECT_EQ(list.Find(u"{abcdef01-0000-0000-0000-000000000001}"_s), nullptr);
    EXPECT_EQ(list.Find(u"ABCDEF01-0000-0000-0000-000000000001"_s), nullptr);
    EXPECT_EQ(list.Find(u" {ABCDEF01-0000-0000-0000-000000000001}"_s), nullptr);
    EXPECT_NE(list.Find(u"{ABCDEF01-0000-0000-0000-000000000001}"_s), nullptr);
}

TEST_F(ModelListBase, AnEmptyIdFindsTheFirstModelWithAnEmptyId) {
    TTestList list;
    // A model with an id goes in first, so a Find that took an empty id to mean "the first entry"
    // would be caught.
    ASSERT_TRUE(list.Add(M(u"{A}"_s)));
    auto empty = M(QString());
    TTestModel* emptyRaw = empty.get();
    ASSERT_TRUE(list.Add(std::move(empty)));
    EXPECT_EQ(list.Find(QString()), emptyRaw);
}

TEST_F(ModelListBase, DeleteByUnknownIdAnswersFalseAndKeepsModificato) {
    TTestList list;
    EXPECT_FALSE(list.Delete(u"{X}"_s));
    EXPECT_FALSE(list.Modificato());
    ASSERT_TRUE(list.Add(M(u"{A}"_s)));
    EXPECT_FALSE(list.Delete(u"{X}"_s));
    EXPECT_TRUE(list.Modificato());
}

TEST_F(ModelListBase, DeleteByIdFreesTheFirstMatchAndSetsModificato) {
    TTestList list;
    ASSERT_TRUE(list.Add(M(u"{A}"_s)));
    ASSERT_TRUE(list.Add(M(u"{B}"_s)));
    // Add has raised the flag; lowering it lets the later check show that Delete raises it by
    // itself.
    list.SetModificato(false);
    EXPECT_TRUE(list.Delete(u"{A}"_s));
    EXPECT_EQ(g_freed, 1);
    EXPECT_TRUE(list.Modificato());
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Find(u"{A}"_s), nullptr);
}

TEST_F(ModelListBase, DeleteOfAnObjectNotInTheListAnswersFalseAndClearsModificato) {
    TTestList list;
    ASSERT_TRUE(list.Add(M(u"{A}"_s)));
    ASSERT_TRUE(list.Modificato());
    // The stranger has the same id as the stored model, so only a comparison of addresses can
    // reject it. The miss also turns Modificato from true to false, where a miss by id leaves the
    // flag alone.
    TTestModel stranger(u"{A}"_s);
    EXPECT_FALSE(list.Delete(&stranger));
    EXPECT_FALSE(list.Modificato());
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ModelListBase, DeleteOfAnObjectInTheListFreesItAndSetsModificato) {
    TTestList list;
    auto model = M(u"{A}"_s);
    TTestModel* raw = model.get();
    ASSERT_TRUE(list.Add(std::move(model)));
    list.SetModificato(false);
    EXPECT_TRUE(list.Delete(raw));
    EXPECT_TRUE(list.Modificato());
    EXPECT_EQ(g_freed, 1);
}

TEST_F(ModelListBase, ExtractHandsTheModelOverWithoutFreeingIt) {
    TTestList list;
    auto model = M(u"{A}"_s);
    TTestModel* raw = model.get();
    ASSERT_TRUE(list.Add(std::move(model)));
    list.SetModificato(false);
    // Ownership passes to the caller and Modificato stays false, so a caller who wants the removal
    // marked has to set the flag.
    std::unique_ptr<TModel_Base> taken = list.Extract(raw);
    EXPECT_EQ(taken.get(), raw);
    EXPECT_EQ(g_freed, 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Modificato());
}

TEST_F(ModelListBase, ExtractOfAnObjectNotInTheListChangesNothing) {
    TTestList list;
    ASSERT_TRUE(list.Add(M(u"{A}"_s)));
    TTestModel stranger(u"{A}"_s);
    EXPECT_EQ(list.Extract(&stranger), nullptr);
    EXPECT_EQ(list.Extract(nullptr), nullptr);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.Modificato());
}

TEST_F(ModelListBase, NullEntriesAreNotCountedAndAreSkipped) {
    TTestList list;
    // The storage ends up as null, null, {A}, null, {B}: five entries, of which two are counted
    // and selected.
    list.PutNull();
    list.PutNull();
    auto model = M(u"{A}"_s);
    TTestModel* raw = model.get();
    ASSERT_TRUE(list.Add(std::move(model)));
    list.PutNull();
    ASSERT_TRUE(list.Add(M(u"{B}"_s)));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetFirst(), raw);
    EXPECT_EQ(list.Find(u"{B}"_s)->GetModelId(), u"{B}"_s);
    EXPECT_EQ(list.Select(nullptr).size(), 2);
    EXPECT_EQ(list.SelectAll_ForJSONWriter().size(), 2);
}

TEST_F(ModelListBase, SelectIgnoresTheArgumentsAndAnswersEveryModelInOrder) {
    TTestList list;
    // C, A, B is neither ascending nor descending, so a sort in either direction would change the
    // result.
    for (const QString& id : {u"{C}"_s, u"{A}"_s, u"{B}"_s}) ASSERT_TRUE(list.Add(M(id)));
    TModelList_Select_Args_Base args;
    args.SetOrderBy(3);
    QStringList ids;
    for (TModel_Base* m : list.Select(&args)) ids << m->GetModelId();
    EXPECT_EQ(ids, (QStringList{u"{C}"_s, u"{A}"_s, u"{B}"_s}));
    EXPECT_EQ(list.Select(nullptr).size(), 3);
}

TEST_F(ModelListBase, ClearFreesEveryModelAndKeepsModificato) {
    TTestList list;
    ASSERT_TRUE(list.Add(M(u"{A}"_s)));
    ASSERT_TRUE(list.Add(M(u"{B}"_s)));
    list.SetModificato(false);
    list.Clear();
    EXPECT_EQ(g_freed, 2);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Modificato());
}

TEST_F(ModelListBase, DestroyingTheListFreesItsModelsButNotExtractedOnes) {
    // Declared outside the inner block so that the extracted model outlives the list.
    std::unique_ptr<TModel_Base> kept;
    {
        TTestList list;
        auto model = M(u"{A}"_s);
        TTestModel* raw = model.get();
        ASSERT_TRUE(list.Add(std::move(model)));
        ASSERT_TRUE(list.Add(M(u"{B}"_s)));
        kept = list.Extract(raw);
    }
    // {B} died with the list; {A} is counted only once kept is reset.
    EXPECT_EQ(g_freed, 1);
    kept.reset();
    EXPECT_EQ(g_freed, 2);
}

TEST_F(ModelListBase, ModelsMayBeDeletedUnlessADescendantSaysOtherwise) {
    TTestModel model(u"{A}"_s);
    EXPECT_TRUE(model.PuoiEliminare());
    std::unique_ptr<TModel_Base> copy = model.CreaCopiaPerAggiungi(nullptr, &model);
    EXPECT_EQ(copy->GetModelId(), u"{A}-copy"_s);
}

TEST_F(ModelListBase, OwnedCastGivesTheRealTypeOrNull) {
    // The static type is TObject, so the cast back to TTestList has to look at the object's real
    // type at run time.
    std::unique_ptr<TObject> any = std::make_unique<TTestList>();
    std::unique_ptr<TTestModel> wrong = OwnedCast<TTestModel>(std::make_unique<TTestList>());
    EXPECT_EQ(wrong, nullptr);
    std::unique_ptr<TTestList> list = OwnedCast<TTestList>(std::move(any));
    EXPECT_NE(list, nullptr);
}

}  // namespace QBX_ModelBase_Test_detail
