/*
 * Drives the package step of the booking wizard on a document prepared by the shared wizard
 * fixture, and checks which packages are listed, at what price and what a tap reports. SetUp adds
 * a spot, finds its package row and hands the step the document together with a request for one
 * beach. Choices come back through FOnPacchettoSelezionato into Scelti, some time after the click.
 * The last test builds steps of its own to check who frees the embedded list.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/WizardPopupTestSupport.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Passo_SelezionaPacchetto_Test_detail {

using namespace wizard_popup_test;

// The package step for the package row of a spot of 5 days from 1 July on beach {S1}.
class PassoPacchettoFrame : public WizardPopupTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        // Must run before Posto is called, because the document and catalogue come from the base
        // fixture.
        WizardPopupTest::SetUp();
        const int32_t n = Posto(u"{A1}"_s, D(7, 1), 5);
        // The step works on the package row belonging to the spot, not on the spot itself, so it
        // is the number of this row that is passed on below.
        const TAcquisti_RowModel* pk = Doc.Find_Pacchetto_perPosto(n);
        ASSERT_TRUE(pk);
        F = std::make_unique<TFrame_Prenotazione_Passo_SelezionaPacchetto>();
        F->resize(400, 560);
        // Connected before the frame is shown and kept for the whole test; both a chosen package
        // and a removal arrive here.
        F->FOnPacchettoSelezionato = [this](const QString& a_id) { Scelti << a_id; };
        F->NascondiSearchBox();
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        auto r = std::make_unique<TCercaPacchettiCompatibili_Richiesta>();
        r->SpiaggiaId_List()->Add(u"{S1}"_s);
        // Takes ownership of the request, so r must not be used afterwards. The document is passed
        // as a plain pointer and stays with the fixture.
        F->ImpostaParametri(std::move(r), true, &Doc, pk->NumeroProgressivoDiInserimento, u"Lido"_s);
        F->MostraBarraInferiore(true);
        // No animation runs in the test, so its two ends are called by hand, in the order a real
        // entrance would have.
        F->PreparaPerAnimazioneDiIngresso();
        F->AnimazioneDiAperturaTerminata();
    }
    void TearDown() override {
        // The step goes first because it was given a pointer to Doc, which belongs to the base
        // fixture.
        F.reset();
        WizardPopupTest::TearDown();
    }
    std::unique_ptr<TFrame_Prenotazione_Passo_SelezionaPacchetto> F;
    QStringList Scelti;
};

TEST_F(PassoPacchettoFrame, ThePackagesOfTheBeachArePricedForTheRowsDaysCheaperFirst) {
    EXPECT_EQ(F->txtInfo->text(), u"Seleziona il pacchetto desiderato\nIl prezzo è calcolato per 5 giorni"_s);
    // {PK} at 20 comes before {PK2} at 30. The expected prices come from the same helper with the
    // start date and the 5 days of the row, so they follow the price list instead of being fixed
    // amounts.
    EXPECT_EQ(F->Elenco()->IdsVisibili(), (QStringList{u"{PK}"_s, u"{PK2}"_s}));
    EXPECT_EQ(F->Elenco()->DettaglioTesto(u"{PK}"_s), Format(u"PREZZO: %m"_s, {PrezzoListino("20", D(7, 1), 5, 2)}));
    EXPECT_EQ(F->Elenco()->DettaglioTesto(u"{PK2}"_s), Format(u"PREZZO: %m"_s, {PrezzoListino("30", D(7, 1), 5, 2)}));
    EXPECT_TRUE(F->sbtnFiltro_SoloCompatibili->isChecked());
    // The active filter button is recognised by #1E90FF in its style sheet, the inactive one by
    // #DAA520.
    EXPECT_TRUE(F->sbtnFiltro_SoloCompatibili->styleSheet().contains(u"#1E90FF"_s));
    EXPECT_TRUE(F->sbtnFiltro_Tutti->styleSheet().contains(u"#DAA520"_s));
    EXPECT_TRUE(F->txtNoPacketsForBeach->isHidden());
    // Follows from NascondiSearchBox in SetUp.
    EXPECT_FALSE(F->Elenco()->lvElenco()->SearchVisible());
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        F->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/package_step.png"_s);
}

TEST_F(PassoPacchettoFrame, ATappedPackageOrTheRemovalIsReportedAfterItsDelay) {
    // One way of making a choice: the action to perform and the id it should report. The name only
    // labels a failure in the trace.
    struct Caso {
        const char* Nome;
        std::function<void()> Tocca;
        QString Atteso;
    };
    const Caso casi[] = {
        {"the second row",
         [this] {
             TQBX_ListView* lv = F->Elenco()->lvElenco();
             // Row 1 is {PK2}, the dearer package. The click lands 120 to the right of the row's
             // left edge, at mid height.
             const QRect riga = lv->visualRect(lv->model()->index(1, 0));
             QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(riga.left() + 120, riga.center().y()));
         },
         u"{PK2}"_s},
        {"Deseleziona pacchetto", [this] { QTest::mouseClick(F->sbtnRimuoviConvenzione, Qt::LeftButton); },
         u"{5FD6FAF1-0112-4AFE-BD10-F96D1ACA81FE}"_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // Without this the second case would start with the id left by the first and fail the
        // emptiness check.
        Scelti.clear();
        c.Tocca();
        EXPECT_TRUE(Scelti.isEmpty());  // reported from its timer
        // Returns as soon as the id arrives; kHangMs is only the upper limit for a report that
        // never comes.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Scelti.isEmpty(); }, calvexa_test::kHangMs));
        EXPECT_EQ(Scelti, QStringList{c.Atteso});
    }
    EXPECT_EQ(F->sbtnRimuoviConvenzione->text(), u"Deseleziona pacchetto"_s);
}

TEST_F(PassoPacchettoFrame, TheOtherFilterRestylesItsButtonsAndRebuildsTheList) {
    QTest::mouseClick(F->sbtnFiltro_Tutti, Qt::LeftButton);
    // Polls the model, so the test holds whether the filter changes during the click or later from
    // the event loop.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return F->Modello().Filtro() == TMostraPacchetti_Enum::MostraPacchetti_Tutti; },
                        calvexa_test::kHangMs));
    EXPECT_TRUE(F->sbtnFiltro_Tutti->isChecked());
    EXPECT_FALSE(F->sbtnFiltro_SoloCompatibili->isChecked());
    EXPECT_TRUE(F->sbtnFiltro_Tutti->styleSheet().contains(u"#1E90FF"_s));
    // Both packages pass either filter, so the same ids are expected; the change is visible in the
    // buttons and in Filtro.
    EXPECT_EQ(F->Elenco()->IdsVisibili(), (QStringList{u"{PK}"_s, u"{PK2}"_s}));
}

TEST_F(PassoPacchettoFrame, ABeachWithoutPackagesNamesItselfInTheEmptyList) {
    auto r = std::make_unique<TCercaPacchettiCompatibili_Richiesta>();
    r->SpiaggiaId_List()->Add(u"{S9}"_s);
    // Called a second time on the same step, which must replace the beach set in SetUp. There is
    // no document and no row this time, and the message takes the beach name from the last
    // argument, not from the id.
    F->ImpostaParametri(std::move(r), true, nullptr, 0, u"Lido Nord"_s);
    EXPECT_TRUE(F->Elenco()->IdsVisibili().isEmpty());
    EXPECT_EQ(F->txtInfo->text(), u"Nessun pacchetto compatibile"_s);
    EXPECT_FALSE(F->txtNoPacketsForBeach->isHidden());
    // Only the beginning is compared; the label may go on after the first sentence.
    EXPECT_TRUE(F->txtNoPacketsForBeach->text().startsWith(u"Nessun pacchetto definito per la spiaggia \"Lido Nord\"."_s));
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR"))
        F->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/package_step_empty.png"_s);
}

// The embedded list leaves its parent when told it is about to be freed; freeing the step must
// still free it, whether the step was told first (as the grid editor does) or not.
TEST_F(PassoPacchettoFrame, FreeingTheStepFreesItsPackageList) {
    for (const bool primaDiFree : {true, false}) {
        SCOPED_TRACE(primaDiFree ? "told before freeing" : "freed at once");
        auto passo = std::make_unique<TFrame_Prenotazione_Passo_SelezionaPacchetto>();
        // A QPointer turns null when its object is destroyed, so it can tell after the reset
        // whether the list was really freed. A plain pointer would dangle.
        const QPointer<TFrame_Pacchetti_ElencoEmbedded> elenco(passo->Elenco());
        ASSERT_TRUE(elenco);
        if (primaDiFree) {
            passo->PrimaDiChiamareFree();
            EXPECT_TRUE(elenco) << "still there until the step goes";
        }
        passo.reset();
        EXPECT_FALSE(elenco);
    }
}

}  // namespace Frame_Passo_SelezionaPacchetto_Test_detail
