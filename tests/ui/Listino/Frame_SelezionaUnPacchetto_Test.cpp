/*
 * Loads a small project into the global lists, shows the package picker over it and checks its
 * rows, its answer and its closing. The picker reports twice: FOnCloseProc hands over the chosen
 * id, kept in Risposte, and a view-close message says whether it was accepted, kept in Chiusure.
 * Both are awaited after a pick or a cancel, so the tests poll instead of reading them straight
 * away. The last pick is also kept in a static of the picker, which outlives the widget.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QToolButton>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/StagioneFissaTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_SelezionaUnPacchetto_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_SelezionaUnPacchetto_Test_detail {

using kit_test::AttendiFinche;

std::unique_ptr<TPacchetto> Pacchetto(const QString& a_id, const QString& a_nome, const QString& a_spiaggia,
                                      bool a_eliminato = false) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(a_id);
    p->SetNome(a_nome);
    p->SetSpiaggiaId(a_spiaggia);
    p->SetIsDeleted(a_eliminato);
    return p;
}

// Beaches "Ponente" {SP1} and "Levante" {SP2}; packages on both, one on an unknown beach, one
// deleted and one to leave out.
class SelezionaUnPacchetto : public ::testing::Test {
protected:
    // The lists go into the global project before the widget is shown, and the end of the opening
    // animation is signalled by hand because no host window runs one here.
    void SetUp() override {
        calvexa_test::EnsureApp();
        stagione_fissa_test::ImpostaProgetto();
        TCalvexa_NuoviElenchi e;
        e.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        ASSERT_TRUE(e.Pacchetti->Add(Pacchetto(u"{A2}"_s, u"Sole"_s, u"{SP1}"_s)));
        ASSERT_TRUE(e.Pacchetti->Add(Pacchetto(u"{A1}"_s, u"Ombra"_s, u"{SP1}"_s)));
        ASSERT_TRUE(e.Pacchetti->Add(Pacchetto(u"{B1}"_s, u"Giornaliero"_s, u"{SP2}"_s)));
        // This package is a normal one on "Levante"; it is left out only because
        // SetIgnoraPacchetto names its id below.
        ASSERT_TRUE(e.Pacchetti->Add(Pacchetto(u"{IGN}"_s, u"Se stesso"_s, u"{SP2}"_s)));
        ASSERT_TRUE(e.Pacchetti->Add(Pacchetto(u"{DEL}"_s, u"Vecchio"_s, u"{SP1}"_s, true)));
        ASSERT_TRUE(e.Pacchetti->Add(Pacchetto(u"{X}"_s, u"Senza"_s, u"{NONE}"_s)));
        TCalvexa::Instance().SostituisciElenchi(std::move(e));
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
            [this](const void*, const TQBX_ViewClose_Message& a_m) {
                // The message manager is shared, so closes of other views arrive here too and are
                // dropped by their id.
                if (a_m.ViewId() == W.GetUniqueViewId()) Chiusure << a_m.Risultato();
            });
        W.FOnCloseProc = [this](const QString& a_id) { Risposte << a_id; };
        W.SetIgnoraPacchetto(u"{IGN}"_s);
        W.resize(400, 520);
        W.show();
        W.AnimazioneDiAperturaTerminata();
    }
    void TearDown() override {
        // The subscription holds a lambda that captures this fixture, so it must go before the
        // fixture is destroyed.
        TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(FSub);
        stagione_fissa_test::SvuotaProgetto();
    }
    QStringList Righe() const {
        QStringList out;
        for (int i = 0; i < W.Elenco()->count(); ++i) {
            const QListWidgetItem* it = W.Elenco()->item(i);
            // A tag above zero marks a package row and anything else a beach header, so "  Sole"
            // is a package and "# Ponente" a header.
            out << (it->data(TFrame_SelezionaUnPacchetto::kTagRole).toInt() > 0 ? u"  "_s : u"# "_s) + it->text();
        }
        return out;
    }
    TTempDocumentsFolder Docs;
    TFrame_SelezionaUnPacchetto W;
    QStringList Risposte;
    QList<bool> Chiusure;
    int32_t FSub = -1;
};

TEST_F(SelezionaUnPacchetto, ListsThePackagesUnderTheirBeachesAndAHeaderTapDoesNothing) {
    EXPECT_EQ(W.TitoloToolbar(), u"Seleziona"_s);
    // Beaches come in name order, and so do the packages under each: "Ombra" precedes "Sole"
    // although it was added after it. The unknown beach {NONE} gets the "Non trovato" header,
    // while the deleted and the ignored package have no row.
    EXPECT_EQ(Righe(), (QStringList{u"# Non trovato"_s, u"  Senza"_s, u"# Levante"_s, u"  Giornaliero"_s,
                                    u"# Ponente"_s, u"  Ombra"_s, u"  Sole"_s}));
    kit_test::SalvaPng(&W, u"seleziona_pacchetto"_s);
    // Row 2 is the "# Levante" header. The wait after it gives a wrong answer time to arrive
    // before the check that there is none.
    W.Scegli(2);
    kit_test::Attendi(150);
    EXPECT_TRUE(Risposte.isEmpty());
    EXPECT_EQ(W.Elenco()->count(), 7);
}

TEST_F(SelezionaUnPacchetto, APickAnswersWithTheIdAndKeepsItAsTheLastPick) {
    // Row 5 is "Ombra", id {A1}, and row 6 is "Sole", id {A2}; a second pick that got through
    // would show up as a second answer.
    W.Scegli(5);
    W.Scegli(6);  // dropped: the view is closing
    ASSERT_TRUE(AttendiFinche([&] { return !Risposte.isEmpty(); }));
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    kit_test::Attendi(150);
    EXPECT_EQ(Risposte, QStringList{u"{A1}"_s});
    EXPECT_EQ(Chiusure, QList<bool>{true});
    EXPECT_EQ(TFrame_SelezionaUnPacchetto::PacchettoId_Selezionato(), u"{A1}"_s);
    // The closing also empties the list widget, while the static pick stays readable for the
    // caller.
    EXPECT_EQ(W.Elenco()->count(), 0);
}

TEST_F(SelezionaUnPacchetto, CancelAnswersWithAnEmptyId) {
    W.PulsanteAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Risposte.isEmpty() && !Chiusure.isEmpty(); }));
    // One answer holding an empty string is expected, which differs from no answer at all.
    EXPECT_EQ(Risposte, QStringList{QString()});
    EXPECT_EQ(Chiusure, QList<bool>{false});
    // Filling the list again forgets the last pick.
    EXPECT_TRUE(TFrame_SelezionaUnPacchetto::PacchettoId_Selezionato().isEmpty());
}

}  // namespace Frame_SelezionaUnPacchetto_Test_detail
