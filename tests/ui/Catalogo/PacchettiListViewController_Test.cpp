// The packages catalogue's list: headers per beach, the packages of no beach, the enabled text.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <tuple>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/PacchettiListViewController_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Scheda/Pacchetti_ViewModel_Factory_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace PacchettiListViewController_Test_detail {

// Flattens the list into text, one string per row, so a whole drawing can be compared at once. A
// header becomes "# Non associati", and a package row joins text and detail, as in "Giornaliero |
// Abilitato".
QStringList Voci(TQBX_ListView* a_lv) {
    QStringList out;
    for (int i = 0; i < a_lv->Count(); ++i) {
        const TQBX_ListViewItem* it = a_lv->Item(i);
        out << (it->IsHeaderOrFooter() ? u"# "_s + it->Text() : it->Text() + u" | "_s + it->Detail());
    }
    return out;
}

TEST(PacchettiListViewController, DrawsTheRowsUnderTheirBeachesAndRedrawsFromScratch) {
    TElencoDi_Spiaggia spiagge;
    // Ponente has position 1 and Levante 2, the reverse of alphabetical order, so the expected
    // rows would expose a sort by name.
    for (const auto& [id, nome, pos] : {std::tuple{u"{S1}"_s, u"Ponente"_s, 1}, std::tuple{u"{S2}"_s, u"Levante"_s, 2}}) {
        auto s = std::make_unique<TSpiaggia>();
        s->Id = id;
        s->Nome = nome;
        s->PosizioneOrdinale = pos;
        ASSERT_TRUE(spiagge.Add(std::move(s)));
    }
    TElencoDi_Pacchetto pacchetti;
    // The lambda returns nothing, as ASSERT_TRUE requires. A failed Add leaves the lambda but not
    // the test.
    const auto add = [&](const QString& id, const QString& nome, const QString& spiaggia, bool abilitato) {
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(id);
        p->SetNome(nome);
        p->SetSpiaggiaId(spiaggia);
        p->SetAbilitato(abilitato);
        ASSERT_TRUE(pacchetti.Add(std::move(p)));
    };
    add(u"P1"_s, u"Giornaliero"_s, u"{S2}"_s, true);
    add(u"P2"_s, u"Vecchio"_s, QString(), false);

    TQBX_ListView lv;
    lv.resize(400, 600);
    // The controller is given the list view and the beaches by pointer. Both are declared before
    // it, so they outlive it.
    auto c = TListView_Row_ViewModel_Helper::Create<TPacchettiListViewController>(&lv, &spiagge);
    EXPECT_TRUE(c->AggiornaCompletamenteIlListViewDopoAddEdit());
    TPacchetti_ViewModel_Factory factory(nullptr, 0);
    std::unique_ptr<TListView_Row_ViewModel_List_Base> righe = factory.ModelList_to_ViewModelList(&pacchetti);
    c->Update(righe.get());
    // {S1} has no package and gets only a header that says so. {S2} gets its header and P1. P2 has
    // an empty beach id and comes last under its own header.
    EXPECT_EQ(Voci(&lv), (QStringList{u"# Nessun pacchetto per la spiaggia \"Ponente\"."_s,
                                      u"# Pacchetti per la spiaggia \"Levante\""_s, u"Giornaliero | Abilitato"_s,
                                      u"# Non associati"_s, u"Vecchio | Non abilitato"_s}));
    EXPECT_EQ(c->RowHeight_Default(), 90);

    // A null list counts as no packages: both beaches show their empty header, and the group
    // without a beach disappears. The old rows are gone too, so Update replaces the drawing.
    c->Update(nullptr);
    EXPECT_EQ(Voci(&lv), (QStringList{u"# Nessun pacchetto per la spiaggia \"Ponente\"."_s,
                                      u"# Nessun pacchetto per la spiaggia \"Levante\"."_s}));
}

}  // namespace PacchettiListViewController_Test_detail
