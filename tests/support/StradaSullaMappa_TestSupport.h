#pragma once
// The booking road on the demo beach, as the widget tests walk it: the project (the demo beach,
// four seasons, an empty database), the beach-state window opened on it with its command queue
// ticked by the test, its readings awaited, bookings stored through the application's
// repository, and grabs of what the road shows when CALVEXA_SCREENSHOT_DIR is set.
// The card variant adds a booking on the sixth spot and its card opened from the map; the wizard
// variant, a package of 25 a day on the sixth spot and the new-booking wizard opened on the map.

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QWidget>
#include <memory>

#include "../core/Data/BookingDbTestSupport.h"
#include "../core/Modelli/PrenotazioneTestSupport.h"
#include "../core/Modelli/PrezziTestSupport.h"
#include "../core/Modelli/TopologiaTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/MessageManager_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "TestSupport.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"

namespace strada_test {

// The road's today; the clock stands at half past ten of it.
inline const TDateTime kOggi = DateTimeCore::EncodeDate(2024, 7, 10);

// The widget saved as <name>.png in CALVEXA_SCREENSHOT_DIR, when set; a_attesaMs lets lists lay
// their items out (the tiles come after the set-up's 130 ms).
inline void Grab(QWidget* a_w, const QString& a_nome, int a_attesaMs = 250) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QTest::qWait(a_attesaMs);
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + QStringLiteral(".png"));
}

// The shared state's reading dropped, the one in use included: DataFromRep_Clear drops only the
// pending reading, and the last window's (on another test's beach and database) would otherwise
// stay current for the next test.
inline void ScartaLetturaCondivisa() {
    TBeachView_SharedState* s = TBeachView_SharedState::Instance();
    s->DataFromRep_Set(std::make_shared<TBeachView_ReadResult>(), false);
    int32_t token = 0;
    (void)s->DataFromRep_StartUse(QStringLiteral("test"), token);
    s->DataFromRep_EndUse(token);
    s->DataFromRep_Clear();
}

// The demo beach in the beach-state window. Subclasses add to SetUp after calling this one's
// (ASSERT_NO_FATAL_FAILURE), and close their own views in ChiudiViste.
class TStradaSullaMappa : public testing::Test {
protected:
    explicit TStradaSullaMappa(int a_altezzaFinestra = 700) : FAltezzaFinestra(a_altezzaFinestra) {}

    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        TDialogService::Install(FDialogo);
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(QStringLiteral("Immagini/IconeArea"),
                                                           TCalvexaPathHelper::GetFolder_Bundle()));
        ScartaLetturaCondivisa();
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
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.PuoModificarePrenotazioni = [] { return true; };
        FDip.Log = [](const QString&) {};
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
        FForm.reset();
        ChiudiViste();
        ScartaLetturaCondivisa();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
        TStagioniApplicazione::SetAccessor(nullptr);
        TClock::SetFixedNow(0);
    }
    // What the subclass opened besides the window, closed once the window is gone.
    virtual void ChiudiViste() {}

    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, FAltezzaFinestra);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() >= 1 && FForm->DisegniCount() > 0; },
                                    calvexa_test::kHangMs));
        return FForm.get();
    }
    // A reading of the period (a single day when a_da is a_a), awaited.
    void Osserva(TDateTime a_da, TDateTime a_a) {
        const int64_t prima = FForm->Lettura().LettureOK();
        if (a_da == a_a)
            FForm->Periodo().PeriodoDiOsservazione_Imposta_Giorno(a_da);
        else
            FForm->Periodo().PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
        // The change of period is a command of the window's queue, which the test ticks.
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->Lettura().LettureOK() > prima; }, calvexa_test::kHangMs));
        QTest::qWait(50);
    }
    void Osserva(TDateTime a_giorno) { Osserva(a_giorno, a_giorno); }
    bool Occupato(const QString& a_cella) const { return FForm->QuickStat()->CelleOccupate.contains(a_cella); }
    // The booking stored through the application's repository; its id in a_id.
    static void Memorizza(std::unique_ptr<TPrenotazione> a_b, QString* a_id = nullptr) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        builder->SetBookingTakeOwnership(std::move(a_b));
        auto res = ctrl->SaveBooking(builder->Build());
        ASSERT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        if (a_id) *a_id = res->GetSavedBookingRef()->Id;
    }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<const TTopologia> FTopologia;
    QString FSpiaggiaId;
    QStringList FOmbrelloni;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
    int FAltezzaFinestra;
};

// A stored booking of three guests' days around today on the sixth spot, and its card opened
// from the map. CompletaPrenotazione adds to the booking before it is stored.
class TSchedaSullaMappa : public TStradaSullaMappa {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TStradaSullaMappa::SetUp());
        FCella = FOmbrelloni[5];
        TFrame_Prenotazione_Scheda_Phone::Registra();
        auto b = booking_db_test::Booking(QStringLiteral("24.7.R"), kOggi - 1, kOggi + 2, FCella, QStringLiteral("Rossi Anna"));
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FSpiaggiaId;
        b->SetOspiteTelefono(QStringLiteral("+39 333 1234567"));
        CompletaPrenotazione(*b);
        ASSERT_NO_FATAL_FAILURE(Memorizza(std::move(b), &FId));
    }
    void ChiudiViste() override { TFrame_Prenotazione_Scheda_Phone::Registra(false); }
    virtual void CompletaPrenotazione(TPrenotazione&) {}

    bool Occupato() const { return TStradaSullaMappa::Occupato(FCella); }
    using TStradaSullaMappa::Occupato;
    // The card opened from the map on the booking, read.
    TFrame_Prenotazione_Scheda_Phone* ApriScheda() {
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_ApriScheda;
        m.FPOId = FId;
        m.FCellaId = FCella;
        m.FData = kOggi;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
        EXPECT_TRUE(FQueue.Tick());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return FForm->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneScheda; },
            calvexa_test::kHangMs));
        // The card has no meta-object of its own: found by its C++ type.
        TFrame_Prenotazione_Scheda_Phone* card = nullptr;
        for (QWidget* w : FForm->findChildren<QWidget*>())
            if (!card) card = dynamic_cast<TFrame_Prenotazione_Scheda_Phone*>(w);
        EXPECT_TRUE(card);
        if (!card) return nullptr;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return card->ModelloInEditazione() && !card->Occupato(); }, calvexa_test::kHangMs));
        QTest::qWait(50);
        return card;
    }
    void ChiudiScheda(TFrame_Prenotazione_Scheda_Phone* a_card) {
        a_card->sbtnIndietro->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FForm->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; },
                            calvexa_test::kHangMs))
            << FDialogo->Messaggi.join(u'|').toStdString();
        QTest::qWait(50);
    }
    std::unique_ptr<TPrenotazione> Memorizzata() const {
        QString err;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FId, err);
    }

    QString FCella;
    QString FId;
};

// The default package of the road's spots.
inline const QString kPacchetto = QStringLiteral("{5A7C0E2B-9D41-4F6A-8B3E-1C2D3E4F5A6B}");  // a GUID, as the bookings table keeps it

// 25 a day on price-list rows 1 to 9, for every stay, in every season of the test.
inline std::unique_ptr<TListino_List> ListinoStrada() {
    using namespace prezzi_test;
    const TCella c{true, Currency(25)};
    return Listino(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                   GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, {1, 3, 5, 7}, {{1, 9}},
                               {{c, c, c, c}}),
                   GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
}

// The project the wizard prices from, and the window shows: the demo beach, whose spots of
// PostiConPacchetto (the sixth by default; price-list row 1) have the package kPacchetto
// ("Ombrellone + 2 lettini", 25 a day) as their default. AltriPacchetti adds to the catalogue.
class TAggiungiSullaMappa : public TStradaSullaMappa {
protected:
    TAggiungiSullaMappa() : TStradaSullaMappa(640) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TStradaSullaMappa::SetUp());
        TCalvexa& root = TCalvexa::Instance();
        for (const QString& id : PostiConPacchetto()) {
            TCellaNelSettore* cella = root.GetTopologia()->TrovaCella_SoloCella(id);
            ASSERT_TRUE(cella) << id.toStdString();
            cella->FilaPerListino = 1;
            cella->PacchettoPredefinitoId = kPacchetto;
        }
        TSpot_PriceListRow_Helper::Cache_Clear();
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(kPacchetto);
        pk->SetNome(QStringLiteral("Ombrellone + 2 lettini"));
        pk->SetSpiaggiaId(FSpiaggiaId);
        pk->PrezzoNuovo()->DeepCopyFrom(ListinoStrada().get());
        ASSERT_TRUE(elenchi.Pacchetti->Add(std::move(pk)));
        ASSERT_NO_FATAL_FAILURE(AltriPacchetti(*elenchi.Pacchetti));
        root.SostituisciElenchi(std::move(elenchi));
        // The wizard is the window's only through the shared point-of-sale view.
        TPOS_SharedViewController::ViewDispose();
        TFrame_Prenotazione_Aggiungi_Phone::Registra();
    }
    void ChiudiViste() override {
        TPOS_SharedViewController::ViewDispose();
        TPOS_SharedViewController::ImpostaCreaVista(nullptr);
    }
    virtual QStringList PostiConPacchetto() const { return {FOmbrelloni[5]}; }
    virtual void AltriPacchetti(TElencoDi_Pacchetto&) {}

    // The spot tapped on the map and the window's create-booking command for a_gg days from a_da:
    // the wizard it opens, or null (with the failure recorded).
    TFrame_Prenotazione_Aggiungi_Phone* ApriWizard(const QString& a_cella, TDateTime a_da, int a_gg) {
        QPointF p;
        const bool sullaMappa = FForm->CentroCella(a_cella, p);
        EXPECT_TRUE(sullaMappa) << a_cella.toStdString();
        if (!sullaMappa) return nullptr;
        FForm->Mappa_ClickSuCella(p);
        TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
        m.FAzione = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
        m.FCellaId = a_cella;
        m.FData = a_da;
        m.FMassimoNumeroDiGG = a_gg;
        TMessageManager::DefaultManager().SendMessage(nullptr, m);
        EXPECT_TRUE(FQueue.Tick());
        QTest::qWait(30);
        EXPECT_EQ(FForm->ViewAperta(), TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneAggiungi) << FMessaggi.join(u'|');
        if (FForm->ViewAperta() != TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneAggiungi) return nullptr;
        return FForm->findChild<TFrame_Prenotazione_Aggiungi_Phone*>();
    }
    // "Salva" tapped: the wizard closes, and no message was shown.
    void Salva(TFrame_Prenotazione_Aggiungi_Phone* a_wizard) {
        a_wizard->BtnSalva()->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FForm->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; },
                            calvexa_test::kHangMs))
            << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    }
};

}  // namespace strada_test
