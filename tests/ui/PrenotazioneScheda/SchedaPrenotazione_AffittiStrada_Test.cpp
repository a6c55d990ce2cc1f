// The road of the rentals tab of a booking card on the demo beach: from the tab the operator
// lengthens the booking's spot by a day (the map shows the added day), moves it with "Sposta" to
// another spot on the picker (the map shows it there), then removes its sunbed with a refund and
// sees the new totals; "Altro" opens the manual amounts sheet. Grabs of each panel when
// CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QMouseEvent>
#include <QThreadPool>
#include <QApplication>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/PrezziTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "BeachView_SharedState_Unit.h"
#include "BookingRepositoryController_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "Calvexa_Stagioni_Unit.h"
#include "DialogService_Unit.h"
#include "Modelli/CmdQueue_Unit.h"
#include "Modelli/StatoSpiaggia_Messaggi_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TCalvexa_Unit.h"
#include "TDatiDemo_Topologia_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_QuickStat_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "Currency_Unit.h"
#include "Format_Unit.h"
#include "TPrenotazione_Risorsa_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_Unit.h"
#include "UI/Spiaggia/Frame_Layout_Disegno_Unit.h"
#include "UI/Spiaggia/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"
#include "UI/Spiaggia/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"

using namespace Qt::StringLiterals;

namespace SchedaPrenotazione_AffittiStrada_Test_detail {

using namespace DateTimeCore;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;
using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QTest::qWait(250);
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class SchedaPrenotazioneAffittiStrada : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        TDialogService::Install(FDialogo);
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        prenotazione_test::SvuotaProgetto();
        TStagioniApplicazione::SetAccessor(
            [st = std::shared_ptr<const TStagioni>(prezzi_test::QuattroStagioni())] { return st; });
        TCalvexa& root = TCalvexa::Instance();
        root.ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TDatiDemo_Topologia::CreaTopologiaDEMO());
        FTopologia = root.ControllerDelModelloTopologia()->TopologiaCondivisa();
        ASSERT_TRUE(FTopologia);
        const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
        FSpiaggiaId = s->Id;
        for (const auto& st : s->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile) FOmbrelloni << c->CellaId;
        ASSERT_GE(FOmbrelloni.size(), 6);
        FCella = FOmbrelloni[5];
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.PuoModificarePrenotazioni = [] { return true; };
        FDip.Log = [](const QString&) {};
        TFrame_Prenotazione_Scheda_Phone::Registra();

        // A booking of three guests' days around today, on the sixth spot.
        auto b = booking_db_test::Booking(u"24.7.R"_s, kOggi - 1, kOggi + 2, FCella, u"Rossi Anna"_s);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FSpiaggiaId;
        b->OspiteTelefono = u"+39 333 1234567"_s;
        b->TotaleDaPagare = Currency(100);
        b->TotaleResiduo = Currency(100);
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        r->PosizioneOrdinale = 1;
        r->RisorsaNome = u"Sdraio"_s;
        r->CellaId = FCella;
        r->QtaTotale = 1;
        r->PostoNellaPrenotazione_NumeroProgressivo = 1;
        b->Risorse()->Add_JSONReader(std::move(r));
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        FId = res->GetSavedBookingRef()->Id;
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
        FForm.reset();
        TFrame_Prenotazione_Scheda_Phone::Registra(false);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
        TStagioniApplicazione::SetAccessor(nullptr);
        TClock::SetFixedNow(0);
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 700);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->LettureOK() >= 1 && FForm->DisegniCount() > 0; }, 20000));
        return FForm.get();
    }
    void OsservaPeriodo(TDateTime a_da, TDateTime a_a) {
        const int64_t prima = FForm->LettureOK();
        FForm->PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->LettureOK() > prima; }, 20000));
        QTest::qWait(50);
    }
    bool OccupatoIl(const QString& a_cella) const { return FForm->QuickStat()->CelleOccupate.contains(a_cella); }
    // The action button of the first row of that kind (and spot number) in the rentals list.
    static bool Azioni(TFrame_CX_SchedaPrenotazione_Affitti_Elenco* a_l, TCX_Affitti_Elenco_RowVmKind_Enum a_kind) {
        for (const auto& r : a_l->Righe())
            if (r.RowKind == a_kind && r.AzioniVisibili) {
                a_l->PremiAzioni(r.ViewModelId);
                return true;
            }
        return false;
    }
    void Osserva(TDateTime a_giorno) {
        const int64_t prima = FForm->LettureOK();
        FForm->PeriodoDiOsservazione_Imposta_Giorno(a_giorno);
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->LettureOK() > prima; }, 20000));
        QTest::qWait(50);
    }
    bool Occupato() const { return FForm->QuickStat()->CelleOccupate.contains(FCella); }
    // The card opened from the map on the booking, read.
    TFrame_Prenotazione_Scheda_Phone* ApriScheda() {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = A::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
        m.FPOId = FId;
        m.FCellaId = FCella;
        m.FData = kOggi;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
        EXPECT_TRUE(FQueue.Tick());
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->ViewAperta() == VA::va_PrenotazioneScheda; }, 5000));
        // The card has no meta-object of its own: found by its C++ type.
        TFrame_Prenotazione_Scheda_Phone* card = nullptr;
        for (QWidget* w : FForm->findChildren<QWidget*>())
            if (!card) card = dynamic_cast<TFrame_Prenotazione_Scheda_Phone*>(w);
        EXPECT_TRUE(card);
        if (!card) return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return card->ModelloInEditazione() && !card->Occupato(); }, 10000));
        QTest::qWait(50);
        return card;
    }
    void ChiudiScheda(TFrame_Prenotazione_Scheda_Phone* a_card) {
        a_card->sbtnIndietro->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->ViewAperta() == VA::va_Nessuna; }, 15000))
            << FDialogo->Messaggi.join(u'|').toStdString();
        QTest::qWait(50);
    }
    std::unique_ptr<TPrenotazione> Memorizzata() const {
        QString err;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FId, err);
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<const TTopologia> FTopologia;
    QString FSpiaggiaId;
    QStringList FOmbrelloni;
    QString FCella;
    QString FId;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
};


void Tap(QWidget* a_w, QPointF a_p) {
    QMouseEvent press(QEvent::MouseButtonPress, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, a_p, a_w->mapToGlobal(a_p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(a_w, &release);
}

using TKindRiga = TCX_Affitti_Elenco_RowVmKind_Enum;

TEST_F(SchedaPrenotazioneAffittiStrada, LengthenMoveAndRefundFromTheRentalsTab) {
    Apri();
    OsservaPeriodo(kOggi - 3, kOggi + 10);

    // Lengthen the spot by one day.
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->DayList());
    card->tcPrincipale->setCurrentWidget(card->tiAffitti);
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = card->TabAffitti()->Elenco();
    Grab(card, u"strada_affitti_tab"_s);
    ASSERT_TRUE(Azioni(l, TKindRiga::rvmk_PSS));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopup_Row_PSS->isVisible(); }, 2000));
    Grab(card, u"strada_affitti_popup_posto"_s);
    l->PopupPosto()->rPopup_Btn_ModificaDate->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->PannelloDatePosto() && card->PannelloDatePosto()->isVisible(); }, 3000));
    TFrame_PrenotazioneScheda_ModificaDateOmbrellone* date = card->PannelloDatePosto();
    EXPECT_GT(DateOf(date->Pannello().Limiti().FDataEsternaMax), kOggi + 2) << date->lblDataA_Info->text().toStdString();
    date->sbtnDataA_Piu->click();
    Grab(card, u"strada_affitti_date_posto"_s);
    date->sbtnToolbarSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !date->isVisible() && !card->Occupato(); }, 10000));
    QTest::qWait(100);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    std::unique_ptr<TPrenotazione> memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_EQ(DateOf(memorizzata->DataOraA()), kOggi + 3);
    ChiudiScheda(card);
    Osserva(kOggi + 3);
    EXPECT_TRUE(OccupatoIl(FCella));

    // Move it with "Sposta" to the eighth spot.
    OsservaPeriodo(kOggi - 3, kOggi + 10);
    card = ApriScheda();
    ASSERT_TRUE(card);
    card->tcPrincipale->setCurrentWidget(card->tiAffitti);
    l = card->TabAffitti()->Elenco();
    ASSERT_TRUE(Azioni(l, TKindRiga::rvmk_PSS));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopup_Row_PSS->isVisible(); }, 2000));
    l->PopupPosto()->rPopup_Btn_Sposta->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->SelezionaPosto() && card->SelezionaPosto()->isVisible(); }, 5000));
    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* picker = card->SelezionaPosto();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->GGLiberi() && !picker->ComputazioneInCorso() && !picker->CoperturaVisibile(); }, 10000));
    const QString nuova = FOmbrelloni[7];
    QPointF p;
    ASSERT_TRUE(picker->Mappa()->CentroCellaNelViewer(nuova, p));
    Tap(picker->Mappa()->Viewport(), p);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->Pannello() && picker->Pannello()->isVisible(); }, 5000));
    Grab(card, u"strada_affitti_sposta"_s);
    picker->Pannello()->btnSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->isVisible() && !card->Occupato(); }, 10000));
    QTest::qWait(100);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_TRUE(memorizzata->PosizioniSullaSpiaggia()->Find_CellaId_NonEliminata(nuova));
    ChiudiScheda(card);
    Osserva(kOggi + 3);
    EXPECT_TRUE(OccupatoIl(nuova));

    // Remove the sunbed with a refund of 10.
    OsservaPeriodo(kOggi - 3, kOggi + 10);
    card = ApriScheda();
    ASSERT_TRUE(card);
    card->tcPrincipale->setCurrentWidget(card->tiAffitti);
    l = card->TabAffitti()->Elenco();
    ASSERT_TRUE(Azioni(l, TKindRiga::rvmk_PR));
    ASSERT_TRUE(QTest::qWaitFor([&] { return l->crPopupRisorsa->isVisible(); }, 2000));
    FDialogo->Risposta = true;
    l->sbtnResourceRow_Delete->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->PannelloRimborso() && card->PannelloRimborso()->isVisible(); }, 5000));
    TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa* rimborso = card->PannelloRimborso();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card->Occupato(); }, 10000));
    rimborso->RisultatoCalcolatrice(true, Currency(10));
    Grab(card, u"strada_affitti_rimborso"_s);
    rimborso->sbtnToolbarSave->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rimborso->isVisible(); }, 3000));
    EXPECT_EQ(card->ModelloInEditazione()->TotaleRimborsi, Currency(10));
    EXPECT_EQ(card->ModelloInEditazione()->TotaleResiduo, Currency(90));
    // The amounts tab shows the new totals (shown here whatever the operator's right).
    EXPECT_EQ(card->TabImporti()->lblTotaleRimborsi_Valore->text(), Format(u"%m"_s, {Currency(10)}));
    EXPECT_EQ(card->TabImporti()->lblTotaleResiduo_Valore->text(), Format(u"%m"_s, {Currency(90)}));
    card->tcPrincipale->setTabVisible(card->tcPrincipale->indexOf(card->tiImporti), true);
    card->tcPrincipale->setCurrentWidget(card->tiImporti);
    Grab(card, u"strada_affitti_importi"_s);

    // "Altro" without an operator who may see amounts has no commercial rows.
    card->tcPrincipale->setCurrentWidget(card->tiAltro);
    Grab(card, u"strada_affitti_altro"_s);
    ASSERT_TRUE(card->TabAltro()->Righe());
    EXPECT_FALSE(card->TabAltro()->Righe()->Find_ByUserData(10));
    EXPECT_TRUE(card->TabAltro()->Righe()->Find_ByUserData(7));
    ChiudiScheda(card);
    memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_EQ(memorizzata->TotaleRimborsi, Currency(10));
    EXPECT_EQ(memorizzata->TotaleResiduo, Currency(90));
    // the sunbed that moved with the spot is the one removed
    bool rimossa = false, ancoraInUso = false;
    for (const auto& r : memorizzata->Risorse()->ReadOnlyList())
        if (r->CellaId == nuova) (r->IsDeleted() ? rimossa : ancoraInUso) = true;
    EXPECT_TRUE(rimossa);
    EXPECT_FALSE(ancoraInUso);
}

}  // namespace
}  // namespace SchedaPrenotazione_AffittiStrada_Test_detail
