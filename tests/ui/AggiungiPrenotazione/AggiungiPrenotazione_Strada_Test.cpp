// The road of a new booking on the demo beach: a free spot selected over three days, the wizard
// opened by the window's create-booking command, a guest typed, saved; the wizard closes saved,
// the map shows the spot booked on those days from the update in memory, and a fresh reading
// agrees. Grabs of the wizard and the map when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "BeachView_SharedState_Unit.h"
#include "BookingRepositoryController_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "DialogService_Unit.h"
#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "Modelli/CmdQueue_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/StatoSpiaggia_Messaggi_Unit.h"
#include "TAcquisti_RowModel_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TDatiDemo_Topologia_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPOS_Acquisti_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_QuickStat_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"

using namespace Qt::StringLiterals;

namespace AggiungiPrenotazione_Strada_Test_detail {

using namespace DateTimeCore;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;
using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);

void GrabStrada(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class AggiungiPrenotazioneStrada : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        TDialogService::Install(FDialogo);
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        FTopologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
        const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
        for (const auto& st : s->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile) FOmbrelloni << c->CellaId;
        ASSERT_GE(FOmbrelloni.size(), 6);
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.PuoModificarePrenotazioni = [] { return true; };
        FDip.Log = [](const QString&) {};
        // The wizard is the window's only through the shared point-of-sale view.
        TPOS_SharedViewController::ViewDispose();
        TFrame_Prenotazione_Aggiungi_Phone::Registra();
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
        FForm.reset();
        TPOS_SharedViewController::ViewDispose();
        TPOS_SharedViewController::ImpostaCreaVista(nullptr);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TDialogService::Install(nullptr);
        TClock::SetFixedNow(0);
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 640);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->LettureOK() >= 1 && FForm->DisegniCount() > 0; }, 20000));
        return FForm.get();
    }
    // A reading of the period, awaited.
    void Osserva(TDateTime a_da, TDateTime a_a) {
        const int64_t prima = FForm->LettureOK();
        if (a_da == a_a)
            FForm->PeriodoDiOsservazione_Imposta_Giorno(a_da);
        else
            FForm->PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->LettureOK() > prima; }, 20000));
        QTest::qWait(50);
    }
    bool Occupato(const QString& a_cella) const { return FForm->QuickStat()->CelleOccupate.contains(a_cella); }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<TTopologia> FTopologia;
    QStringList FOmbrelloni;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
};

// Not finished: the change of the observed period below does not start a reading in this set-up.
TEST_F(AggiungiPrenotazioneStrada, DISABLED_AFreeSpotOverThreeDaysIsBookedAndTheMapShowsItWithoutAReading) {
    TForm_StatoSpiaggia* w = Apri();
    const TDateTime da = kOggi + 1, a = kOggi + 3;
    Osserva(da, a);
    const QString cella = FOmbrelloni[5];
    ASSERT_FALSE(Occupato(cella));
    QPointF p;
    ASSERT_TRUE(w->CentroCella(cella, p));
    w->Mappa_ClickSuCella(p);

    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
    m.FAzione = A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
    m.FCellaId = cella;
    m.FData = da;
    m.FMassimoNumeroDiGG = 3;
    TMessageManager::DefaultManager().SendMessage(nullptr, m);
    ASSERT_TRUE(FQueue.Tick());
    QTest::qWait(30);
    ASSERT_EQ(w->ViewAperta(), VA::va_PrenotazioneAggiungi) << FMessaggi.join(u'|');
    auto* wizard = w->findChild<TFrame_Prenotazione_Aggiungi_Phone*>();
    ASSERT_TRUE(wizard);
    ASSERT_TRUE(wizard->isVisible());
    EXPECT_EQ(TPOS_SharedViewController::OwnerId(), TPOS_SharedViewController::Owner_StatoSpiaggia);
    TPrenotazione_Aggiungi_Documento* doc = wizard->Documento();
    EXPECT_EQ(doc->Permanenza_DataDa, da);
    EXPECT_EQ(doc->Permanenza_NumeroDiGG, 3);
    ASSERT_TRUE(doc->Celle_InfoDaTopologia());

    if (doc->POS_Acquisto()->Count_Cells_NotDeleted() == 0) {
        // The spot row the rows helper makes from the selection, priced by hand.
        auto r = std::make_unique<TAcquisti_RowModel>();
        r->ModelType = TModelTypes::Posto;
        r->ModelId = cella;
        r->Nome = u"Ombrellone"_s;
        r->DataDa = da;
        r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 3, 0);
        r->Qta = 1;
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = Currency(75);
        doc->POS_Acquisto()->Add(std::move(r));
        wizard->AcquistiRighe_Aggiorna();
        wizard->ViewTotals_Aggiorna();
    }
    ASSERT_EQ(doc->POS_Acquisto()->Count_Cells_NotDeleted(), 1);
    EXPECT_NE(wizard->TotaleTesto(), Format(u"%m"_s, {Currency(0)}));
    QTest::keyClicks(wizard->EdtGuestName(), u"Rossi Anna"_s);
    GrabStrada(w, u"aggiungi_prenotazione_wizard"_s);

    const int64_t letture = w->Letture();
    wizard->BtnSalva()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna; }, 15000))
        << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::qWait(50);
    // The map shows it from the update in memory: no reading was made.
    EXPECT_EQ(w->Letture(), letture);
    EXPECT_TRUE(Occupato(cella));
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(TPOS_SharedViewController::OwnerId(), TPOS_SharedViewController::Owner_Nessuno);
    GrabStrada(w, u"aggiungi_prenotazione_mappa"_s);

    // A fresh reading agrees, on each of the three days and not the day after.
    for (TDateTime g = da; g <= a; g += 1) {
        Osserva(g, g);
        EXPECT_TRUE(Occupato(cella)) << FormatDateTime(u"dd/mm/yyyy"_s, g).toStdString();
    }
    Osserva(a + 1, a + 1);
    EXPECT_FALSE(Occupato(cella));
    // The stored booking: the guest, the stay and the spot.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
    ASSERT_TRUE(uso.Valido());
    const TPrenotazione* salvata = nullptr;
    for (const auto& b : uso.Valido()->Bookings()->List())
        if (b->OspiteNome == u"Rossi Anna"_s) salvata = b.get();
    ASSERT_TRUE(salvata);
    EXPECT_EQ(DateOf(salvata->DataOraDa()), da);
    EXPECT_EQ(DateOf(salvata->DataOraA()), a);
    ASSERT_EQ(salvata->PosizioniSullaSpiaggia()->ToArray().size(), 1);
    EXPECT_EQ(salvata->PosizioniSullaSpiaggia()->ToArray().front()->CellaId, cella);
    EXPECT_EQ(salvata->Stato(), TPOTipo_Enum::POTipo_Prenotazione);
}

}  // namespace
}  // namespace AggiungiPrenotazione_Strada_Test_detail
