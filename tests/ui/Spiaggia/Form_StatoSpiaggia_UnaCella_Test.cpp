#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../../support/DialogoScriptato.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "SpiaggiaDemo_TestSupport.h"

using namespace Qt::StringLiterals;

namespace Form_StatoSpiaggia_UnaCella_Test_detail {

using namespace DateTimeCore;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

// With CALVEXA_SCREENSHOT_DIR set, the widget as the operator sees it.
void Foto(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The beach window on the embedded database with an occupied spot and a booked one (mornings,
// so each shows as a card with its commands on the one-spot page).
class OneSpotPageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(spiaggia_demo_test::PreparaMattina(kOggi));
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        // Spots drawn as shapes: their half-day bookings show as cards (a picture kind lists
        // only its whole-day ones).
        const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
        for (const auto& st : s->Settori()->ReadOnlyList()) {
            st->TipoCella = 1;
            for (const auto& c : st->Celle()->List()) {
                c->TipoCella = 0;
                if (c->Visibile) FPosti << c->CellaId;
            }
        }
        ASSERT_GE(FPosti.size(), 4);
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.PuoModificarePrenotazioni = [this] { return FPermesso; };
        Salva(u"OCC"_s, FPosti[0], TPOTipo_Enum::POTipo_Occupazione, true);
        Salva(u"PRE"_s, FPosti[2], TPOTipo_Enum::POTipo_Prenotazione, false);
        // Another day of the reading only: today the spot is free.
        Salva(u"DOPO"_s, FPosti[1], TPOTipo_Enum::POTipo_Prenotazione, false, kOggi + 5);
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
    }
    void TearDown() override {
        FForm.reset();
        TDialogService::Install(nullptr);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TClock::SetFixedNow(0);
    }

    void Salva(const QString& a_codice, const QString& a_cella, TPOTipo_Enum a_stato, bool a_pagamento, TDateTime a_giorno = kOggi) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_giorno, a_giorno, a_cella, u"Ospite "_s + a_codice);
        b->ImpostaPermanenza(a_giorno, true, a_giorno, false);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FTopologia->Spiagge()->List().front()->Id;
        if (a_pagamento) {
            auto p = std::make_unique<TPrenotazione_Pagamento>();
            p->DataOraRegistrazione = kOggi + 9.0 / 24;
            p->Descrizione = u"Acconto"_s;
            p->Importo = Currency(50);
            b->PagamentiList()->Add(std::move(p));
        }
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        const QString id = res->GetSavedBookingRef()->Id;
        FIds.insert(a_codice, id);
        if (a_stato != TPOTipo_Enum::POTipo_Prenotazione) {
            QString err;
            auto letta = ctrl->LeggiPODalRepository_Copia(id, err);
            ASSERT_TRUE(letta);
            letta->ImpostaStato_Force(a_stato);
            auto u = ctrl->CreateUpdateBookingParamsBuilder();
            u->SetBookingRef(letta.get());
            ASSERT_TRUE(ctrl->UpdateBooking(u->Build())->GetSuccess());
        }
    }
    std::unique_ptr<TPrenotazione> NelDb(const QString& a_codice) {
        QString err;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FIds.value(a_codice), err);
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 700);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    void Seleziona(const QString& a_cella) {
        QPointF p;
        ASSERT_TRUE(FForm->CentroCella(a_cella, p));
        FForm->Mappa_ClickSuCella(p);
    }
    // The card of the one-spot page (the first element of its list).
    TFrame_StatoCella_GiornoOPorzione_Elemento_PO* Card() {
        auto* page = FForm->Riquadro().UnaCella();
        if (!page || page->ViewStatoGiorno()->SubViews_Count() == 0) return nullptr;
        return dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Elemento_PO*>(page->ViewStatoGiorno()->SubView(0));
    }
    // The one-spot page shows the free row alone.
    bool LiberoMostrato() {
        auto* page = FForm->Riquadro().UnaCella();
        return page && page->ViewStatoGiorno()->SubViews_Count() == 1 &&
               dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(page->ViewStatoGiorno()->SubView(0));
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<TTopologia> FTopologia;
    QHash<QString, QString> FIds;
    QStringList FPosti;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
    bool FPermesso = true;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

}  // namespace

// The right box follows the selection: the statistics with no spot, the spot's page with one.
TEST_F(OneSpotPageTest, TheRightBoxShowsTheSelectedSpotsPage) {
    TForm_StatoSpiaggia* w = Apri();
    EXPECT_EQ(w->Riquadro().UnaCella(), nullptr);
    EXPECT_TRUE(w->Riquadro().Stat()->isVisible());
    Seleziona(FPosti[0]);
    ASSERT_NE(w->Riquadro().UnaCella(), nullptr);
    EXPECT_TRUE(w->Riquadro().UnaCella()->isVisible());
    EXPECT_FALSE(w->Riquadro().Stat()->isVisible());
    EXPECT_TRUE(w->Riquadro().UnaCella()->rectangleInferiore->isHidden());
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->PO()->Id, FIds.value(u"OCC"_s));
    EXPECT_EQ(Card()->txtDescrizione->text(), u"Occupato da"_s);
    EXPECT_FALSE(w->Riquadro().UnaCella()->txtCellaNumero->text().isEmpty());
    Foto(w->Riquadro().UnaCella()->parentWidget(), u"rightbox_onespot_occupied"_s);
    Foto(w, u"beachwindow_onespot_occupied"_s);
    Seleziona(FPosti[2]);
    Foto(w->Riquadro().UnaCella()->parentWidget(), u"rightbox_onespot_booked"_s);
    // A spot free on the observed day (booked only on another day of the reading): the free row,
    // for the observed day.
    Seleziona(FPosti[1]);
    ASSERT_EQ(w->Riquadro().UnaCella()->ViewStatoGiorno()->SubViews_Count(), 1);
    auto* libero = dynamic_cast<TFrame_StatoCella_GiornoOPorzione_Libero*>(w->Riquadro().UnaCella()->ViewStatoGiorno()->SubView(0));
    ASSERT_NE(libero, nullptr);
    EXPECT_EQ(libero->Data(), kOggi);
    EXPECT_FALSE(libero->sbtnAggiungi->isHidden());
    Foto(w->Riquadro().UnaCella()->parentWidget(), u"rightbox_onespot_free"_s);
    w->Riquadro().UnaCella()->OptionButtonsClick(w->Riquadro().UnaCella()->ShowStatusPageButtonNumber());
    Foto(w->Riquadro().UnaCella()->parentWidget(), u"rightbox_onespot_free_statepage"_s);
    // Nothing selected: the statistics again.
    w->CelleSelezionate_Deseleziona(true);
    EXPECT_TRUE(w->Riquadro().Stat()->isVisible());
    EXPECT_FALSE(w->Riquadro().UnaCella()->isVisible());
}

// Freeing from the panel: No changes nothing; without the right the window refuses; an
// occupation is checked out (booking and payments kept, state ended, spot free); a booking not
// yet arrived is deleted.
TEST_F(OneSpotPageTest, FreeingTheSpotFromThePanel) {
    TForm_StatoSpiaggia* w = Apri();
    Seleziona(FPosti[0]);
    ASSERT_NE(Card(), nullptr);

    FDialogo->Risposta = false;
    QTest::mouseClick(Card()->rEliminaPrenotazione, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDialogo->Domande.size() == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Domande.back(), u"Si desidera liberare ?"_s);
    QTest::qWait(200);
    EXPECT_TRUE(FMessaggi.isEmpty());
    EXPECT_EQ(NelDb(u"OCC"_s)->Stato(), TPOTipo_Enum::POTipo_Occupazione);

    // An operator without rights is refused, nothing changes.
    FPermesso = false;
    FDialogo->Risposta = true;
    QTest::mouseClick(Card()->rEliminaPrenotazione, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi, QStringList{u"L'operatore connesso non è autorizzato a modificare le prenotazioni."_s});
    EXPECT_EQ(NelDb(u"OCC"_s)->Stato(), TPOTipo_Enum::POTipo_Occupazione);

    // The occupation: checked out, kept with its payment, the spot free on the map.
    FPermesso = true;
    FMessaggi.clear();
    QTest::mouseClick(Card()->rEliminaPrenotazione, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FMessaggi, QStringList{u"Occupazione terminata."_s});
    auto occ = NelDb(u"OCC"_s);
    ASSERT_TRUE(occ);
    EXPECT_EQ(occ->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);
    ASSERT_EQ(occ->PagamentiList_Count(), 1);
    EXPECT_EQ(occ->GetPagamentiList()->ToArray(TPrenotazione_Pagamento_Elenco_OrderBy_Enum::ppeobNonSpecificato).front()->Importo, Currency(50));
    // The map's state follows in place: the booking ended, the spot free, its page with the free row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return LiberoMostrato(); }, calvexa_test::kHangMs));
    auto copia = TBeachView_SharedState::Instance()->GetBooking_Copy(FIds.value(u"OCC"_s));
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Stato(), TPOTipo_Enum::POTipo_Occupazione_Terminata);

    // The booking not yet arrived: its own question, then deleted.
    Seleziona(FPosti[2]);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->txtDescrizione->text(), u"Prenotato da"_s);
    FMessaggi.clear();
    QTest::mouseClick(Card()->rEliminaPrenotazione, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FMessaggi.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Domande.back(), u"Si desidera eliminare la prenotazione ?"_s);
    EXPECT_EQ(FMessaggi, QStringList{u"Prenotazione eliminata."_s});
    EXPECT_EQ(NelDb(u"PRE"_s), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return LiberoMostrato(); }, calvexa_test::kHangMs));
    EXPECT_EQ(TBeachView_SharedState::Instance()->GetBooking_Copy(FIds.value(u"PRE"_s)), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Lettura().LetturaInCorso(); }, calvexa_test::kHangMs));
}

}  // namespace Form_StatoSpiaggia_UnaCella_Test_detail
