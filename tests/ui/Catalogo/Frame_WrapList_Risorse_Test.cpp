/*
 * Exercises the wrap list of resources in a live, exposed window: prices and hints on the tiles,
 * the default package mark, the title, tap delivery and refilling. The fixture rebuilds a test
 * project in the TCalvexa singleton for each test and empties it afterwards, while it records taps
 * and dialog messages for comparison. A test may first choose what to include, then calls Prepare
 * to fill the list, and after that finds tiles by model id or delivers taps by view model id. Taps
 * reach the owner later, so the tests run the event loop before they read the result.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QScrollArea>
#include <QTest>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"
#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_WrapList_Risorse_Test_detail {

// Pictures are optional: without the variable nothing is rendered. The folder must already exist,
// because QPixmap::save creates none and its result is ignored.
void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

class TDialogoFinto : public IDialogService {
public:
    bool ChiediSiNo(const QString&) override { return false; }
    void MostraMessaggio(const QString& a_testo) override { Messaggi << a_testo; }
    QStringList Messaggi;
};

class WrapListRisorse : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        prenotazione_test::SvuotaProgetto();
        prenotazione_test::ImpostaProgettoDiProva();
        // {PK} comes from the test project just set up and must exist there, since the pointer is
        // used without a check. Both packages are put on {S1}, the beach that the tests pass to
        // SetIncludiPacchetti.
        TPacchetto* pk = TCalvexa::Instance().Pacchetti()->Find(u"{PK}"_s);
        pk->SetSpiaggiaId(u"{S1}"_s);
        auto pk2 = std::make_unique<TPacchetto>();
        pk2->SetPacchettoId(u"{PK2}"_s);
        pk2->SetNome(u"Premium con due lettini e cassaforte"_s);
        pk2->SetSpiaggiaId(u"{S1}"_s);
        // A fatal failure here ends SetUp and gtest skips the test body, but TearDown still runs,
        // so it has to cope with W still null.
        ASSERT_TRUE(TCalvexa::Instance().Pacchetti()->Add(std::move(pk2)));
        Dialogo = std::make_shared<TDialogoFinto>();
        TDialogService::Install(Dialogo);
        W = std::make_unique<TFrame_WrapList_Risorse>();
        W->resize(560, 420);
        W->FOnItemClickProc = [this](const QString& a_id) { Tocchi << a_id; };
        W->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(W.get()));
    }
    void TearDown() override {
        // The frame goes first, while the dialog service and the project are still in place.
        W.reset();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
    }
    int32_t Vm(const QString& a_modelId) const {
        // A model id with no view model gives 0 instead of a crash.
        const auto* vm = W->ViewModelList()->Find_byModelId(a_modelId);
        return vm ? vm->ViewModelId() : 0;
    }

    std::shared_ptr<TDialogoFinto> Dialogo;
    std::unique_ptr<TFrame_WrapList_Risorse> W;
    QStringList Tocchi;
};

TEST_F(WrapListRisorse, PricesDefaultMarkAndTitleOnTheWizardsTiles) {
    W->SetIncludiPacchetti(true, u"{S1}"_s, true);
    W->SetIncludiAggiungiPostoSpiaggia();
    W->Prepare();
    EXPECT_EQ(W->PacketViewItemsCount(), 3);
    ASSERT_NE(W->Tile(u"{PK}"_s), nullptr);
    EXPECT_EQ(W->Tile(u"{PK}"_s)->Caption(), u"STANDARD"_s);
    W->ImpostaPrezzoRisorsa(u"{PK}"_s, Currency::FromInt64(119), u"Spiegazione"_s);
    EXPECT_EQ(W->Tile(u"{PK}"_s)->TestoPrezzo(), u"119,00 €"_s);
    EXPECT_EQ(W->Tile(u"{PK}"_s)->toolTip(), u"Spiegazione"_s);
    W->ImpostaPrezzoRisorsa(u"{SDR}"_s, Currency(), u"Gratis"_s);
    EXPECT_EQ(W->Tile(u"{SDR}"_s)->TestoPrezzo(), QString());  // no price text, but the hint
    EXPECT_EQ(W->Tile(u"{SDR}"_s)->toolTip(), u"Gratis"_s);
    // 4 units and 5000 ten-thousandths make 4.50. No assertion reads this price.
    W->ImpostaPrezzoRisorsa(u"{LET}"_s, Currency::FromUnitsAndTenThousandths(4, 5000), QString());
    W->ImpostaPrezzoRisorsa(u"{NONE}"_s, Currency::FromInt64(1), QString());  // no tile: nothing
    W->ImpostaPacchettoPredefinitoPerPostoSelezionato(u"{PK}"_s);
    EXPECT_TRUE(W->Tile(u"{PK}"_s)->IsPacchettoPredefinito());
    EXPECT_FALSE(W->Tile(u"{PK2}"_s)->IsPacchettoPredefinito());
    W->AggiornaTesto_CellaId_PerInserimentoRisorse(u"Tocca per aggiungere a  Ombrellone Cod. A1"_s);
    EXPECT_FALSE(W->rTitle->isHidden());
    QTest::qWait(50);
    Grab(W.get(), u"WrapListRisorse_Wizard"_s);
    // An empty id takes the mark off the package that had it.
    W->ImpostaPacchettoPredefinitoPerPostoSelezionato(QString());
    EXPECT_FALSE(W->Tile(u"{PK}"_s)->IsPacchettoPredefinito());
    W->PulisciPrezzoRisorsa(u"{PK}"_s);
    EXPECT_EQ(W->Tile(u"{PK}"_s)->TestoPrezzo(), QString());
    EXPECT_EQ(W->Tile(u"{PK}"_s)->toolTip(), QString());
    W->AggiornaTesto_CellaId_PerInserimentoRisorse(QString());
    EXPECT_TRUE(W->rTitle->isHidden());
}

TEST_F(WrapListRisorse, ATapReachesTheOwnerOnceAfterADelay) {
    W->SetIncludiPacchetti(true, u"{S1}"_s, true);
    W->SetIncludiAggiungiPostoSpiaggia();
    W->Prepare();
    // Both calls run with no turn of the event loop between them, so the second arrives before the
    // first is delivered. The empty list that follows proves that ConsegnaTap does not call the
    // owner directly.
    W->ConsegnaTap(Vm(TWrapList_Risorse_Ids::AggiungiPosto));
    W->ConsegnaTap(Vm(u"{SDR}"_s));  // dropped: the first is still pending
    EXPECT_TRUE(Tocchi.isEmpty());
    QTest::qWait(120);
    EXPECT_EQ(Tocchi, QStringList{TWrapList_Risorse_Ids::AggiungiPosto});
    W->ConsegnaTap(Vm(u"{SDR}"_s));
    QTest::qWait(120);
    // value(1) gives an empty string when the second tap is missing, where an index operator would
    // go out of range.
    EXPECT_EQ(Tocchi.value(1), u"{SDR}"_s);
}

TEST_F(WrapListRisorse, ATapOnAnUnknownTileShowsTheErrorAndCallsNothing) {
    W->Prepare();
    W->ConsegnaTap(987654);
    QTest::qWait(80);
    EXPECT_TRUE(Tocchi.isEmpty());
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"Errore: [WrapList_Items].ViewModel non trovato."_s});
}

TEST_F(WrapListRisorse, ARealTapOnATileIsDelivered) {
    W->Prepare();
    QWidget* tile = W->Tile(u"{LET}"_s);
    ASSERT_NE(tile, nullptr);
    QWidget* vp = W->View_WrapList()->ScrollBox()->viewport();
    // The mouse events go to the viewport, not to the tile, so the tile's centre is converted to
    // viewport coordinates. The release follows the press after 50 ms.
    const QPoint c = tile->mapTo(vp, tile->rect().center());
    QTest::mousePress(vp, Qt::LeftButton, {}, c);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, c, 50);
    QTest::qWait(150);
    EXPECT_EQ(Tocchi, QStringList{u"{LET}"_s});
}

TEST_F(WrapListRisorse, ARefillReusesTheHiddenTiles) {
    W->SetIncludiPacchetti(true, u"{S1}"_s, true);
    W->Prepare();
    const int tiles = W->View_WrapList()->View_ToArray().size();
    W->SetIncludiPacchetti(false, QString(), false);
    W->Prepare();
    // View_ToArray also counts tiles that are hidden: its size stays the same although {PK} can no
    // longer be found through Tile.
    EXPECT_EQ(W->View_WrapList()->View_ToArray().size(), tiles);
    EXPECT_EQ(W->Tile(u"{PK}"_s), nullptr);
    ASSERT_NE(W->Tile(u"{LET}"_s), nullptr);
    W->Clear();
    EXPECT_EQ(W->ViewModelList()->Count(), 0);
}

}  // namespace Frame_WrapList_Risorse_Test_detail
