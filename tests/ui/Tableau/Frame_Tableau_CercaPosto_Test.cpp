// The find-a-spot panel: only the spots that take bookings, each with its code, row, kind and
// package text; the select button returns the spot once, and asks for a row when none is chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/TopologiaTestSupport.h"
#include "Catalogo/Calvexa_Pacchetti_Unit.h"
#include "DialogService_Unit.h"
#include "Tableau/Frame_Tableau_CercaPosto_Unit.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Tableau_CercaPosto_Test_detail {
namespace {

class TMessages final : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Shown << a_testo; }
    QStringList Shown;
};

TEST(TableauFindSpot, RowsAndSelection) {
    auto dialog = std::make_shared<TMessages>();
    TDialogService::Install(dialog);
    auto beach = topologia_test::Spiaggia(u"{BEACH}"_s);
    auto sector = topologia_test::Settore(u"{SEC}"_s, u"A"_s);
    const struct {
        const char* Id;
        int Kind;
        const char* Package;
    } spots[] = {{"U1", 11, ""}, {"W", 651, ""}, {"U2", 11, "{NONE}"}, {"P", 751, ""}};
    int col = 1;
    for (const auto& s : spots) {
        auto c = topologia_test::Cella(QString::fromLatin1(s.Id), 1, col++);
        c->Codice = QString::fromLatin1(s.Id);
        c->FilaPerListino = 2;
        c->TipoCella = s.Kind;
        c->PacchettoPredefinitoId = QString::fromLatin1(s.Package);
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    TFrame_Tabeau_CercaPosto panel;
    QStringList returned;
    panel.FOnCloseProc = [&](const QString& a_id) { returned << a_id; };
    panel.show();
    panel.Aggiorna(beach.get(), nullptr);
    ASSERT_EQ(panel.lvPostiLiberi->count(), 2);
    EXPECT_TRUE(panel.lvPostiLiberi->item(0)->text().startsWith(u"U1 @2 ("_s));
    EXPECT_TRUE(panel.lvPostiLiberi->item(0)->text().endsWith(u"\n(Pacchetto predefinito non impostato)"_s));
    EXPECT_TRUE(panel.lvPostiLiberi->item(1)->text().endsWith(u"\n(Pacchetto predefinito non trovato!)"_s));

    panel.sbtnToolbarTopSelect->click();
    EXPECT_EQ(dialog->Shown, QStringList{u"Seleziona un rigo."_s});
    EXPECT_TRUE(returned.isEmpty());

    panel.lvPostiLiberi->setCurrentRow(1);
    Q_EMIT panel.lvPostiLiberi->itemClicked(panel.lvPostiLiberi->item(1));
    EXPECT_TRUE(panel.txtStatoDelPosto->text().startsWith(u"Stato del posto \nU2 @2"_s));
    EXPECT_TRUE(panel.grab().save(QDir::temp().filePath(u"tableau_find_spot.png"_s)));
    panel.sbtnToolbarTopSelect->click();
    panel.sbtnToolbarTopSelect->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !returned.isEmpty(); }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(returned, QStringList{u"U2"_s});
    TDialogService::Install(nullptr);
}

}  // namespace
}  // namespace Frame_Tableau_CercaPosto_Test_detail
