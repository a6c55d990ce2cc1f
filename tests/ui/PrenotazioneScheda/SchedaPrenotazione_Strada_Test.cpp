// The road of a booking card on the demo beach: a stored booking opened from the map by the
// window's open-card request, its arrival registered and the card closed; the map shows the spot
// taken from the update in memory, without a reading. Opened again, the history shows the last
// change; the booking cancelled and the card closed, the map shows the spot free, and a fresh
// reading agrees. Grabs of each tab when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>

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

using namespace Qt::StringLiterals;

namespace SchedaPrenotazione_Strada_Test_detail {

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

class SchedaPrenotazioneStrada : public testing::Test {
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

TEST_F(SchedaPrenotazioneStrada, AnArrivalAndACancelMadeInTheCardReachTheMapWithoutAReading) {
    TForm_StatoSpiaggia* w = Apri();
    Osserva(kOggi);
    ASSERT_TRUE(Occupato());

    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->POId(), FId);
    EXPECT_EQ(card->SpiaggiaId(), FSpiaggiaId);
    TFrame_Prenotazione_Scheda_Phone_TabStato* tab = card->TabStato();
    EXPECT_EQ(tab->txtNome->text(), u"Rossi Anna"_s);
    EXPECT_EQ(tab->txtTitolo->text(), u"Prenotazione"_s);
    EXPECT_FALSE(tab->sbtnComandoCheckIn->isHidden());
    EXPECT_FALSE(tab->sbtnTelefona->isHidden());
    // The state of the booking's spots, from the beach view's reading.
    EXPECT_TRUE(card->StatoCelleNellaPO());
    struct TScheda {
        QWidget* Pagina;
        const char16_t* Nome;
    };
    for (const TScheda& s : {TScheda{card->tiStato, u"scheda_ospite"}, TScheda{card->tiImporti, u"scheda_importi"},
                             TScheda{card->tiComandi, u"scheda_azioni"}, TScheda{card->tiHistory, u"scheda_storia"}}) {
        card->tcPrincipale->setCurrentWidget(s.Pagina);
        Grab(card, QString::fromUtf16(s.Nome));
    }
    card->tcPrincipale->setCurrentWidget(card->tiStato);

    // The arrival, agreed.
    FDialogo->Risposta = true;
    tab->sbtnComandoCheckIn->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->ModelloInEditazione()->Stato() == TPOTipo_Enum::POTipo_Occupazione; }, 2000));
    EXPECT_EQ(FDialogo->Domande, QStringList{u"Si desidera registrare l'ingresso ?"_s});
    EXPECT_EQ(tab->txtTitolo->text(), u"Ingresso eseguito"_s);
    EXPECT_TRUE(tab->sbtnComandoCheckIn->isHidden());
    EXPECT_FALSE(tab->sbtnComandoCheckOut->isHidden());
    Grab(card, u"scheda_ingresso"_s);
    // Nothing is stored before the close.
    EXPECT_EQ(Memorizzata()->Stato(), TPOTipo_Enum::POTipo_Prenotazione);

    const int64_t letture = w->Letture();
    ChiudiScheda(card);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FMessaggi.isEmpty()) << FMessaggi.join(u'|').toStdString();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(w->Letture(), letture);
    EXPECT_TRUE(Occupato());
    std::unique_ptr<TPrenotazione> memorizzata = Memorizzata();
    ASSERT_TRUE(memorizzata);
    EXPECT_EQ(memorizzata->Stato(), TPOTipo_Enum::POTipo_Occupazione);
    EXPECT_EQ(memorizzata->ArrivatoDataOra, kOggi + 10.5 / 24);
    Grab(w, u"scheda_mappa_dopo_ingresso"_s);

    // Opened again: the last change is in the history; then cancelled.
    FDialogo->Domande.clear();
    card = ApriScheda();
    ASSERT_TRUE(card);
    const QStringList storia = card->RigheStoria();
    ASSERT_FALSE(storia.isEmpty());
    EXPECT_TRUE(storia.first().endsWith(u"  |  Registrazione"_s)) << storia.join(u'|').toStdString();
    EXPECT_TRUE(storia.last().endsWith(u"  |  Ultima modifica"_s)) << storia.join(u'|').toStdString();
    EXPECT_EQ(card->TabStato()->txtTitolo->text(), u"Ingresso eseguito"_s);
    card->TabStato()->sbtnComandoAnnullaPrenotazione->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->TabStato()->PopupDeleteVisibile(); }, 2000));
    Grab(card, u"scheda_popup_elimina"_s);
    card->TabStato()->sbtnPopup_Annulla->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return card->ModelloInEditazione()->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata; }, 2000));
    ASSERT_EQ(FDialogo->Domande.size(), 1);
    EXPECT_TRUE(FDialogo->Domande[0].startsWith(u"Si desidera annullare la prenotazione 24.7.R ?"_s)) << FDialogo->Domande[0].toStdString();
    Grab(card, u"scheda_annullata"_s);
    const int64_t letture2 = w->Letture();
    ChiudiScheda(card);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(w->Letture(), letture2);
    EXPECT_FALSE(Occupato());
    EXPECT_EQ(Memorizzata()->Stato(), TPOTipo_Enum::POTipo_Prenotazione_Annullata);
    // A fresh reading agrees.
    Osserva(kOggi);
    EXPECT_FALSE(Occupato());
}

}  // namespace
}  // namespace SchedaPrenotazione_Strada_Test_detail
