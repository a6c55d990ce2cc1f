// The package picker: a list without add, delete or wizard whose tap answers with the package
// and closes; each opening answers only to its own request id.
#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "../../core/App/CatalogoRepositoryTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_AddEdit_Unit.h"
#include "UI/Catalogo/SelezionaPacchetto_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Catalogo/Pacchetti_JsonWriter_Unit.h"

using namespace Qt::StringLiterals;

namespace SelezionaPacchetto_Test_detail {

using kit_test::AttendiFinche;

// Gives each test two stored packages and a visible window. Progetto is a member, so it is already
// constructed when SetUp writes the package file.
class SelezionaPacchetto : public ::testing::Test {
protected:
    void SetUp() override {
        TElencoDi_Pacchetto list;
        for (const auto& [id, nome] : {std::pair{u"P1"_s, u"Giornaliero"_s}, std::pair{u"P2"_s, u"Settimanale"_s}}) {
            auto p = std::make_unique<TPacchetto>();
            p->SetPacchettoId(id);
            p->SetNome(nome);
            ASSERT_TRUE(list.Add(std::move(p)));
        }
        // The packages go through the local file because the picker is opened without a list of
        // its own.
        ASSERT_TRUE(TCalvexa_Pacchetti_JsonWriter::SalvaFileLocale(&list));
        Finestra.resize(480, 640);
        Finestra.show();
    }
    // The index of the first package row (the rows come under headers).
    static int PrimaRiga(TQBX_ListView* a_lv) {
        // The first item can be a header, so index 0 is not assumed to be a package. The result is
        // -1 when there are only headers, and the caller must check it.
        for (int i = 0; i < a_lv->Count(); ++i)
            if (!a_lv->Item(i)->IsHeaderOrFooter()) return i;
        return -1;
    }
    static void Tocca(TQBX_ListView* a_lv, int a_i) {
        // visualRect gives viewport coordinates, so the tap has to go to the viewport as well.
        const QRect r = a_lv->visualRect(a_lv->Items()->index(a_i, 0));
        kit_test::Tap(a_lv->viewport(), r.center());
    }
    catalogo_repo_test::TProgettoCatalogo Progetto;
    // Declared after Progetto and therefore destroyed before it.
    QWidget Finestra;
};

TEST_F(SelezionaPacchetto, ThePickerOffersNoAddDeleteOrWizardAndCarriesItsRequestId) {
    // The view is created without a parent, so the unique_ptr is its only owner.
    std::unique_ptr<TFrame_ElencoBasePerAddEdit> v(TView_Pacchetti::CreateView_SelectOne(u"{R-1}"_s));
    EXPECT_EQ(v->parent(), nullptr);
    EXPECT_FALSE(v->PuoiAggiungere());
    EXPECT_FALSE(v->PuoiEliminare());
    EXPECT_EQ(v->AddEditFactory(), nullptr);
    EXPECT_EQ(v->MostraViewAddSpeciale(), 0);
    EXPECT_TRUE(v->MostraSearchBox());
    EXPECT_EQ(v->Titolo(), u"Seleziona"_s);
    EXPECT_EQ(v->ItemClick_MessageId(), u"{R-1}"_s);
    EXPECT_TRUE(v->ItemClick_ChiudiDopoInvioMessaggio());
    // Called while the view is still whole, before the unique_ptr deletes it at the end of the
    // test.
    v->PrimaDiChiamareFree();

    // The ordinary catalogue is the counterpart: it can add and delete, and it has no request id.
    std::unique_ptr<TFrame_ElencoBasePerAddEdit> c(TView_Pacchetti::CreateView(nullptr));
    EXPECT_TRUE(c->PuoiAggiungere());
    EXPECT_TRUE(c->PuoiEliminare());
    EXPECT_NE(c->AddEditFactory(), nullptr);
    EXPECT_EQ(c->Titolo(), u"Pacchetti"_s);
    EXPECT_TRUE(c->ItemClick_MessageId().isEmpty());
    c->PrimaDiChiamareFree();
}

TEST_F(SelezionaPacchetto, ATapAnswersWithThePackageAndClosesThePicker) {
    TSelezionaPacchetto sel;
    QStringList scelti;
    sel.Apri(&Finestra, [&](const QString& a_id) { scelti << a_id; });
    // The picker destroys itself after the answer, so it is held in a QPointer, which becomes null
    // instead of dangling.
    QPointer<TFrame_ElencoBasePerAddEdit> v = sel.Vista();
    ASSERT_TRUE(v);
    // The tap is aimed by coordinates. The rows must be loaded and the view must have reached the
    // top of its parent before they are computed.
    ASSERT_TRUE(AttendiFinche([&] { return v->LvElenco()->Count() > 0 && v->pos().y() == 0; }));
    kit_test::SalvaPng(&Finestra, u"catalogo_SelezionaPacchetto"_s);
    const int riga = PrimaRiga(v->LvElenco());
    ASSERT_GE(riga, 0);
    Tocca(v->LvElenco(), riga);
    ASSERT_TRUE(AttendiFinche([&] { return !scelti.isEmpty(); }));
    EXPECT_EQ(scelti, QStringList{u"P1"_s});
    ASSERT_TRUE(AttendiFinche([&] { return !v; })) << "the picker stays open";
}

TEST_F(SelezionaPacchetto, ALateAnswerToAnEarlierOpeningIsIgnored) {
    TSelezionaPacchetto sel;
    QStringList scelti;
    sel.Apri(&Finestra, [&](const QString& a_id) { scelti << u"primo:"_s + a_id; });
    const QString primo = sel.RequestId();
    // The second opening comes while the first is still unanswered, and it replaces both the
    // request id and the callback.
    sel.Apri(&Finestra, [&](const QString& a_id) { scelti << u"secondo:"_s + a_id; });
    const QString secondo = sel.RequestId();
    EXPECT_FALSE(primo.isEmpty());
    EXPECT_NE(primo, secondo);
    auto& mm = TMessageManager::DefaultManager();
    // Messages are sent by hand in place of taps. The checks read scelti right after each one, so
    // they rely on immediate delivery.
    mm.SendMessage(nullptr, TElencoListView_ItemClick_Message(primo, 1, u"P1"_s));
    EXPECT_TRUE(scelti.isEmpty());
    mm.SendMessage(nullptr, TElencoListView_ItemClick_Message(u"{ALTRO}"_s, 1, u"P1"_s));
    EXPECT_TRUE(scelti.isEmpty());
    // Of the four messages only this one is accepted: the first has the old id, the second an id
    // that was not issued, and the last repeats a request already answered.
    mm.SendMessage(nullptr, TElencoListView_ItemClick_Message(secondo, 2, u"P2"_s));
    mm.SendMessage(nullptr, TElencoListView_ItemClick_Message(secondo, 2, u"P2"_s));  // once per opening
    EXPECT_EQ(scelti, QStringList{u"secondo:P2"_s});
}

}  // namespace SelezionaPacchetto_Test_detail
