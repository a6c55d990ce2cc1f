/*
 * Tests the quote frame, which turns a package, a first day, a number of days and a row into a
 * price text. The fixture loads four seasons and one package priced by days, then prepares the
 * frame. Tests drive it through its buttons, sliders and package list, and read the labels and the
 * model. Some actions finish later through the event loop, so the helpers wait before a result is
 * read.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/PrezziTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/SelezionaPacchetto_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Listino/Frame_Listino_Preventivo_Unit.h"
#include "Foundation/IView_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_Listino_Preventivo_Test_detail {

using namespace prezzi_test;
using kit_test::AttendiFinche;
using P_ = TButtonPeriodId;

// Prices are per day, with columns from 1, 2 and 7 days and rows 1-2 and 3-50. A stay uses the
// last column it reaches: 3 days in row 1 cost 9 a day, because the next column starts at 7.
TListino_GrigliaPrezzi Giorni() {
    return GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, {1, 2, 7}, {{1, 2}, {3, 50}},
                       {{P("10"), P("9"), P("8")}, {P("12"), P("11"), P("10")}}, u"File x Giorni"_s);
}

// The loaded project: the four seasons of 2024 and one package priced by days. Put back afterwards.
class Preventivo : public ::testing::Test {
protected:
    // The project lists must be in place before Prepara, since the frame takes its date range from
    // the seasons.
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(DateTimeCore::EncodeDateTime(2024, 7, 10, 10, 0, 0, 0));
        TCalvexa_NuoviElenchi e;
        e.Stagioni = QuattroStagioni();
        e.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        auto p = std::make_unique<TPacchetto>();
        p->SetPacchettoId(u"{PK}"_s);
        p->SetNome(u"Standard"_s);
        auto l = Listino(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                         Giorni(), Giorni(), false);
        // The package gets its own deep copy, so the temporary list can be freed when SetUp ends.
        p->PrezzoNuovo()->DeepCopyFrom(l.get());
        ASSERT_TRUE(e.Pacchetti->Add(std::move(p)));
        TCalvexa::Instance().SostituisciElenchi(std::move(e));
        TCalvexa::InstallaServizi();
        W.resize(420, 760);
        W.show();
        W.Prepara();
        // Collects the close results of this frame alone; other views send the same message type
        // through the shared manager.
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
            [this](const void*, const TQBX_ViewClose_Message& a_m) {
                if (a_m.ViewId() == W.GetUniqueViewId()) Chiusure << a_m.Risultato();
            });
    }
    void TearDown() override {
        // Runs first because the callback uses the fixture's members. The frame is then released
        // before the project data it reads.
        TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(FSub);
        W.PrimaDiChiamareFree();
        TCalvexa::Instance().DeallocaDati();
        TClock::SetFixedNow(0);
    }
    // Turns no-break spaces, as used before the euro sign in Italian amounts, into plain ones so
    // the expected texts can be typed normally.
    QString Prezzo() const { return W.Prezzo()->text().replace(QChar(0x00A0), u' '); }
    // The click takes effect later, so this waits until the model holds the new period.
    void Periodo(P_ a_p) {
        W.PulsantePeriodo(a_p)->click();
        ASSERT_TRUE(AttendiFinche([&] { return W.Modello().Periodo() == a_p; }));
    }
    // Hands over an id as if it had been picked, without opening the list, then leaves time for
    // the price to be updated.
    void Scegli(const QString& a_id) {
        W.PacchettoScelto(a_id);
        kit_test::Attendi(300);
    }
    // Declared before the frame, so it is set up earlier and removed later than the frame.
    TTempDocumentsFolder Docs;
    TFrame_Listino_Preventivo W;
    QList<bool> Chiusure;
    int32_t FSub = -1;
};

TEST_F(Preventivo, OpensOnTodayAndAsksForAPackage) {
    EXPECT_EQ(W.TestoPacchetto()->text(), u"-Pacchetto non selezionato-"_s);
    EXPECT_EQ(W.Prezzo()->text(), u"Selezionare un pacchetto!"_s);
    EXPECT_EQ(W.TestoData()->text(), u"10/07/2024"_s);
    EXPECT_EQ(W.TestoGiorni()->text(), u"1 giorno"_s);
    EXPECT_EQ(W.TestoFila()->text(), u"Fila 1"_s);
    // The seasons span 138 days, ending on 15 September: 31 + 30 + 31 + 31 + 15, counted from 1
    // May.
    EXPECT_EQ(W.TrackData()->maximum(), 138);
    EXPECT_EQ(W.TrackGiorni()->maximum(), 138);
    EXPECT_EQ(W.TrackFila()->maximum(), 50);
    EXPECT_TRUE(W.PulsantePeriodo(P_::bpid_OneDay)->isChecked());
    // A one-day quote has no length to choose, so the days slider and its plus button are off.
    EXPECT_FALSE(W.TrackGiorni()->isEnabled());
    EXPECT_FALSE(W.Piu(1)->isEnabled());
    // Whatever the values, no package no price.
    W.Piu(2)->click();
    EXPECT_EQ(W.Prezzo()->text(), u"Selezionare un pacchetto!"_s);
}

// Unless moved, the row is 1, so prices come from the first line of the grid: 10, 9 and 8 a day.
TEST_F(Preventivo, QuotesEachPeriodModeAndStopsTheSteppersAtTheirLimits) {
    Scegli(u"{PK}"_s);
    EXPECT_EQ(W.TestoPacchetto()->text(), u"Standard"_s);
    EXPECT_TRUE(Prezzo().startsWith(u"TOTALE: 10,00 € (1gg x 10,00 € al giorno) Segue descrizione:\n"_s)) << Prezzo();
    kit_test::SalvaPng(&W, u"preventivo_un_giorno"_s);

    Periodo(P_::bpid_TwoOrMoreDays);
    EXPECT_TRUE(W.TrackGiorni()->isEnabled());
    // Index 0 steps the first day, 1 the number of days and 2 the row. Two steps from 1 give 3
    // days, and 3 x 9,00 makes 27,00.
    W.Piu(1)->click();
    W.Piu(1)->click();
    EXPECT_EQ(W.TestoGiorni()->text(), u"3 giorni"_s);
    EXPECT_TRUE(Prezzo().startsWith(u"TOTALE: 27,00 € (3gg x 9,00 € al giorno)"_s)) << Prezzo();
    // The slider cuts 500 down to its maximum, and a further step up from there changes nothing.
    W.TrackGiorni()->setValue(500);
    EXPECT_EQ(W.Modello().Giorni(), 138);
    W.Piu(1)->click();
    EXPECT_EQ(W.Modello().Giorni(), 138);
    W.TrackFila()->setValue(3);
    EXPECT_EQ(W.TestoFila()->text(), u"Fila 3"_s);
    // From row 3, 60 steps would reach 63 but stop at 50; 60 steps back would go below 1 but stop
    // there.
    for (int i = 0; i < 60; ++i) W.Piu(2)->click();
    EXPECT_EQ(W.Modello().Fila(), 50);
    for (int i = 0; i < 60; ++i) W.Meno(2)->click();
    EXPECT_EQ(W.Modello().Fila(), 1);
    // The first day reaches the last season day.
    W.TrackData()->setValue(138);
    EXPECT_EQ(W.TestoData()->text(), u"15/09/2024"_s);
    // Already on the last season day, so the step has no effect.
    W.Piu(0)->click();
    EXPECT_EQ(W.TestoData()->text(), u"15/09/2024"_s);
    W.TrackGiorni()->setValue(1);
    Periodo(P_::bpid_OneDay);
    EXPECT_TRUE(Prezzo().startsWith(u"TOTALE: 10,00 €"_s)) << Prezzo();

    // Season mode ignores the 1 left on the days slider and charges the full span: 138 days fall
    // in the 7-day column, and 138 x 8,00 makes 1.104,00.
    Periodo(P_::bpid_Season);
    EXPECT_FALSE(W.TrackGiorni()->isEnabled());
    EXPECT_TRUE(Prezzo().startsWith(u"TOTALE: 1.104,00 € (138gg x 8,00 € al giorno)"_s)) << Prezzo();
    kit_test::SalvaPng(&W, u"preventivo_stagionale"_s);
}

// The item click message is seen by whoever listens, so the frame must match the request id before
// taking a package from it.
TEST_F(Preventivo, ThePackagesListAnswersThroughItsOwnRequestOnly) {
    W.PulsanteCercaPacchetto()->click();
    W.PulsanteCercaPacchetto()->click();  // dropped while the list opens
    ASSERT_TRUE(AttendiFinche([&] { return W.SelezionePacchetto() && W.SelezionePacchetto()->Vista(); }));
    EXPECT_TRUE(W.SelezioneAperta());
    // A picker: a tap chooses, and there is no [+] to press nor any word of one.
    TFrame_ElencoBasePerAddEdit* lista = W.SelezionePacchetto()->Vista();
    EXPECT_EQ(lista->TestoInfo(), u"Tocca un elemento per selezionarlo."_s);
    EXPECT_TRUE(lista->BarraInferioreComandi()->SbtnAggiungi()->isHidden());
    // The picture is optional: a list that does not become visible in time does not fail the test.
    if (AttendiFinche([&] { return lista->LvElenco()->isVisible(); })) kit_test::SalvaPng(lista, u"preventivo_seleziona_pacchetto"_s);
    const QString request = W.SelezionePacchetto()->RequestId();
    // Same package but a foreign request id. The wait gives a wrong reaction time to show before
    // the model is checked.
    TMessageManager::DefaultManager().SendMessage(nullptr, TElencoListView_ItemClick_Message(u"{ALTRO}"_s, 1, u"{PK}"_s));
    kit_test::Attendi(300);
    EXPECT_EQ(W.Modello().PacchettoId(), QString());
    // What the list does on a tap: it answers, then closes itself.
    TMessageManager::DefaultManager().SendMessage(nullptr, TElencoListView_ItemClick_Message(request, 1, u"{PK}"_s));
    TViewMessage::SendClose(W.SelezionePacchetto()->Vista()->GetUniqueViewId(), true);
    // The choice reaches the model after the answer and the close, so it is waited for; the
    // selection then has to end as well.
    ASSERT_TRUE(AttendiFinche([&] { return W.Modello().PacchettoId() == u"{PK}"_s; }));
    EXPECT_EQ(W.TestoPacchetto()->text(), u"Standard"_s);
    ASSERT_TRUE(AttendiFinche([&] { return !W.SelezioneAperta(); }));
}

// Starts from a valid quote, so the checks show that the old price is removed and not just absent
// from the start.
TEST_F(Preventivo, ADeletedOrCustomPackageLeavesNoPriceAndCloseIsSentOnce) {
    Scegli(u"{PK}"_s);
    ASSERT_TRUE(Prezzo().startsWith(u"TOTALE"_s));
    // This id is recognised as the custom package and gets its own label, unlike an id that is not
    // in the list.
    Scegli(u"---pacchetto_id_custom---"_s);
    EXPECT_EQ(W.TestoPacchetto()->text(), u"-Pacchetto custom-"_s);
    EXPECT_EQ(W.Prezzo()->text(), u"Selezionare un pacchetto!"_s);
    // No package has this id, which the frame reports as a deleted one.
    Scegli(u"{GONE}"_s);
    EXPECT_EQ(W.TestoPacchetto()->text(), u"ERRORE! Pacchetto eliminato"_s);
    EXPECT_EQ(W.Prezzo()->text(), u"Selezionare un pacchetto!"_s);

    W.PulsanteChiudi()->click();
    W.PulsanteChiudi()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    // Leaves time for a second close message, so the single true below really means that the
    // second click was dropped.
    kit_test::Attendi(300);
    EXPECT_EQ(Chiusure, QList<bool>{true});
}

}  // namespace Frame_Listino_Preventivo_Test_detail
