#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <mutex>

#include "BookingRepositoryControllerStub.h"
#include "../Data/DbTestSupport.h"
#include "../Modelli/PrenotazioneTestSupport.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "FakeLanServer.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"
#include "Modelli/Prenotazione/SaveBookingTelemetry_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Data/TBookingCode_Repository_Unit.h"
#include "RESTClient/TClientSide_RESTRequestService_Unit.h"
#include "RESTClient/TDbLocationCfg_Repository_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Data/TPrenotazione_RepRestMormot_Model_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Cella_Callout_Modello_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_Aggiungi_Salva_Test_detail {

using namespace prenotazione_test;

namespace {

class TCodici final : public IBookingCode_Repository {
public:
    QString BookingCode_CreateNew() override {
        const int n = ++Chiamate;
        return Vuoto ? QString() : u"PO-%1"_s.arg(n, 4, 10, QLatin1Char('0'));
    }
    int64_t BookingCode_SerialNumber_Peek(QString&) override { return Chiamate; }
    bool BookingCode_SerialNumber_Set(int64_t) override { return false; }
    std::atomic<int> Chiamate{0};
    bool Vuoto = false;
};

class TParametri final : public ISaveBookingParams {
public:
    TParametri(std::unique_ptr<TPrenotazione> a_b, int32_t a_retries) : FB(std::move(a_b)), FRetries(a_retries) {}
    bool CanTakeBookingOwnership() const override { return FB != nullptr; }
    std::unique_ptr<TPrenotazione> GetBookingTakeOwnership() override { return std::move(FB); }
    TPrenotazione* GetBookingRef() const override { return FB.get(); }
    int32_t GetMaxRetries() const override { return FRetries; }

private:
    std::unique_ptr<TPrenotazione> FB;
    int32_t FRetries;
};

class TBuilder final : public ISaveBookingParamsBuilder {
public:
    void SetBookingTakeOwnership(std::unique_ptr<TPrenotazione> a_b) override { FB = std::move(a_b); }
    void SetBookingRef(TPrenotazione*) override {}
    void SetMaxRetries(int32_t a_n) override { FRetries = a_n; }
    std::shared_ptr<ISaveBookingParams> Build() override { return std::make_shared<TParametri>(std::move(FB), FRetries); }

private:
    std::unique_ptr<TPrenotazione> FB;
    int32_t FRetries = 0;
};

enum class TRisposta { Salva, Rifiuta, Eccezione };

// A controller that stores, refuses with two collisions or raises; only the save is used.
class TControllerFinto final : public TBookingRepositoryController_Stub {
public:
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override {
        return std::make_shared<TBuilder>();
    }
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& p) override {
        ++Salvataggi;
        MaxRetries = p->GetMaxRetries();
        {
            std::unique_lock lk(FAttesaLock);
            FAttesaCv.wait(lk, [this] { return !Trattieni; });
        }
        std::unique_ptr<TPrenotazione> b = p->GetBookingTakeOwnership();
        switch (Risposta) {
            case TRisposta::Salva:
                b->Id = u"{SALVATA}"_s;
                return CreateSaveBookingResult(true, QString(), nullptr, std::move(b), nullptr);
            case TRisposta::Rifiuta: {
                auto c = std::make_unique<TSaveBookingCollision>();
                for (int giorno : {12, 13}) {
                    auto item = std::make_unique<TSaveBookingCollisionItem>();
                    item->BookingId = u"{ALTRA}"_s;
                    item->SpotId = u"{A1}"_s;
                    item->Date = D(7, giorno);
                    c->CollisionList()->Add(std::move(item));
                }
                return CreateSaveBookingResult(false, u"Posto occupato"_s, std::move(c), std::move(b), nullptr);
            }
            case TRisposta::Eccezione: throw Exception(u"Disco pieno"_s);
        }
        return nullptr;
    }

    void Rilascia() {
        {
            std::lock_guard lk(FAttesaLock);
            Trattieni = false;
        }
        FAttesaCv.notify_all();
    }

    TRisposta Risposta = TRisposta::Salva;
    std::atomic<int> Salvataggi{0};
    std::atomic<int> MaxRetries{0};
    bool Trattieni = false;  // the save waits for Rilascia

private:
    std::mutex FAttesaLock;
    std::condition_variable FAttesaCv;
};

// What the save asked of the wizard.
struct TWizardFinto {
    QStringList Messaggi;
    QList<int32_t> Abilita;
    int Attese = 0;
    bool AttesaVisibile = false;
    QList<bool> Chiusure;
    int PagineSalvate = 0;

    TPrenotazione_Aggiungi_Salva_Host Host() {
        TPrenotazione_Aggiungi_Salva_Host h;
        h.UI_Abilita = [this](int32_t m) { Abilita << m; };
        h.SalvaPaginaCorrenteNelModello = [this] { ++PagineSalvate; };
        h.MostraMessaggio = [this](const QString& t) { Messaggi << t; };
        h.MostraAttesa = [this](const QString&) {
            ++Attese;
            AttesaVisibile = true;
        };
        h.NascondiAttesa = [this] { AttesaVisibile = false; };
        h.DoClose = [this](bool s) { Chiusure << s; };
        return h;
    }
};

std::unique_ptr<TAcquisti_RowModel> RigaPosto(const QString& a_cella, TDateTime a_da, int32_t a_gg, const char* a_totale) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = TModelTypes::Posto;
    r->ModelId = a_cella;
    r->Nome = u"Cod. A1"_s;
    r->DataDa = a_da;
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, a_gg, 0);
    r->Qta = 1;
    if (a_totale) {
        r->PrioritaPrezzoTotale = true;
        r->PrezzoTotale = C(a_totale);
    }
    return r;
}

class AggiungiPrenotazioneSalva : public PrenotazioneTest {
protected:
    void SetUp() override {
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FCelle.AddArray(nullptr, {u"{A1}"_s});
        FDoc.ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 12),
                         D(7, 14), &FCelle);
        FDoc.POS_Acquisto()->Add(RigaPosto(u"{A1}"_s, D(7, 12), 3, "120"));
        FDoc.ImpostaNomeOspite(u"Rossi; \"Mario\""_s);
        TCopia_Manager::Copia().Clear();
        TCopia_Manager::Copia().Add(u"{A3}"_s, D(7, 20), D(7, 21), 2);
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        TCopia_Manager::Copia().Clear();
        PrenotazioneTest::TearDown();
    }
    std::unique_ptr<TPrenotazione_Aggiungi_Salva> Salva(std::shared_ptr<IBookingRepositoryController> a_ctrl = nullptr,
                                                        bool a_codiciDelProgetto = false) {
        TPrenotazione_Aggiungi_Salva_Dipendenze dip;
        if (a_ctrl) dip.CreaController = [a_ctrl] { return a_ctrl; };
        if (!a_codiciDelProgetto) dip.CreaBookingCodeRepository = [c = FCodici] { return c; };
        return std::make_unique<TPrenotazione_Aggiungi_Salva>(&FDoc, FWizard.Host(), dip);
    }
    // Until the save closed the wizard or showed a message.
    bool Terminato(int a_messaggi = 1) {
        return QTest::qWaitFor([&] { return !FWizard.Chiusure.isEmpty() || FWizard.Messaggi.size() >= a_messaggi; },
                               calvexa_test::kHangMs);
    }

    TInformazioniTopologia_PiuCelle FCelle;
    TPrenotazione_Aggiungi_Documento FDoc;
    TWizardFinto FWizard;
    std::shared_ptr<TCodici> FCodici = std::make_shared<TCodici>();
};

const QRegularExpression kRigaOk(u"^Prenotazione salvata \\(tempo impiegato: \\d+ ms\\)\\.$"_s);
const QRegularExpression kRigaErrore(u"Errore! Prenotazione non salvata \\(tempo impiegato: \\d+ ms\\)\\."_s);

TEST_F(AggiungiPrenotazioneSalva, AStoredBookingClosesTheWizardAsSavedAndOnlyThenEmptiesTheCopyList) {
    auto ctrl = std::make_shared<TControllerFinto>();
    auto salva = Salva(ctrl);
    salva->SalvaPO();
    EXPECT_TRUE(FWizard.AttesaVisibile);
    EXPECT_EQ(FWizard.Abilita, QList<int32_t>{4});
    EXPECT_EQ(TCopia_Manager::Copia().Count(), 1);
    ASSERT_TRUE(Terminato());
    EXPECT_TRUE(FWizard.Messaggi.isEmpty()) << FWizard.Messaggi.join(u'|');
    EXPECT_EQ(FWizard.Chiusure, QList<bool>{true});
    EXPECT_FALSE(FWizard.AttesaVisibile);
    EXPECT_EQ(ctrl->Salvataggi, 1);
    EXPECT_EQ(ctrl->MaxRetries, 2);
    EXPECT_EQ(FCodici->Chiamate, 1);
    EXPECT_EQ(TCopia_Manager::Copia().Count(), 0);
    EXPECT_TRUE(kRigaOk.match(salva->Log()).hasMatch()) << salva->Log();
    ASSERT_TRUE(salva->UltimaTelemetria());
    const std::unique_ptr<TPrenotazione> b = salva->TakeSavedBooking();
    ASSERT_TRUE(b);
    EXPECT_FALSE(salva->TakeSavedBooking());
    EXPECT_EQ(b->Id, u"{SALVATA}"_s);
    EXPECT_EQ(b->Codice, u"PO-0001"_s);
    EXPECT_EQ(b->OspiteNome, u"Rossi Mario"_s);
    EXPECT_EQ(b->TotaleDaPagare, C("120"));
    EXPECT_EQ(b->TotaleResiduo, C("120"));
    EXPECT_FALSE(b->Pagato);
    EXPECT_EQ(b->PosizioniSullaSpiaggia()->ToArray().size(), 1);
}

TEST_F(AggiungiPrenotazioneSalva, ARefusalOrAnExceptionKeepsTheWizardOpenWithWhatWasTyped) {
    struct Caso {
        const char* Nome;
        TRisposta Risposta;
        QStringList Attesi;  // parts of the message
        int Collisioni;      // "Data collisione" lines
    };
    const Caso casi[] = {
        {"refused with two collisions", TRisposta::Rifiuta,
         {u"Posto occupato"_s, u"  Id: {ALTRA}"_s, u"Data collisione: 12/07/2024"_s, u"Data collisione: 13/07/2024"_s}, 2},
        {"exception in the task", TRisposta::Eccezione, {u"Disco pieno"_s}, 0},
    };
    for (const Caso& c : casi) {
        FWizard = TWizardFinto();
        auto ctrl = std::make_shared<TControllerFinto>();
        ctrl->Risposta = c.Risposta;
        auto salva = Salva(ctrl);
        salva->SalvaPO();
        ASSERT_TRUE(Terminato()) << c.Nome;
        ASSERT_EQ(FWizard.Messaggi.size(), 1) << c.Nome;
        const QString m = FWizard.Messaggi.first();
        EXPECT_TRUE(m.startsWith(u"Errore: Prenotazione non registrata.\n\n"_s)) << m;
        for (const QString& parte : c.Attesi) EXPECT_TRUE(m.contains(parte)) << c.Nome << " " << m << " / " << parte;
        EXPECT_EQ(m.count(u"Data collisione: "_s), c.Collisioni) << m;
        EXPECT_TRUE(kRigaErrore.match(m).hasMatch()) << m;
        EXPECT_TRUE(FWizard.Chiusure.isEmpty()) << c.Nome;
        EXPECT_FALSE(FWizard.AttesaVisibile) << c.Nome;
        EXPECT_EQ(FWizard.Abilita.last(), 0) << c.Nome;
        EXPECT_FALSE(salva->SalvaInCorso()) << c.Nome;
        EXPECT_EQ(TCopia_Manager::Copia().Count(), 1) << c.Nome;
        // The purchase and the guest stay as typed, ready for another try.
        EXPECT_EQ(FDoc.POS_Acquisto()->Count_Cells_NotDeleted(), 1);
        EXPECT_EQ(FDoc.PO_InEditazione()->OspiteNome, u"Rossi Mario"_s);
        salva->SalvaPO();
        ASSERT_TRUE(Terminato(2)) << c.Nome;
        EXPECT_EQ(ctrl->Salvataggi, 2) << c.Nome;
    }
}

TEST_F(AggiungiPrenotazioneSalva, RefusalsThatNeedNoCodeDrawNone) {
    struct Caso {
        const char* Nome;
        std::function<void(TPrenotazione_Aggiungi_Documento&)> Prepara;
        QString Messaggio;
    };
    const Caso casi[] = {
        {"no spot row",
         [](TPrenotazione_Aggiungi_Documento& d) { (void)d.POS_Acquisto()->Delete(d.POS_Acquisto()->ToArray().first()->ViewModelId()); },
         u"Non è possibile salvare: Aggiungere almeno un posto spiaggia."_s},
        {"a row without a price",
         [](TPrenotazione_Aggiungi_Documento& d) {
             auto r = RigaPosto(u"{A1}"_s, D(7, 12), 3, nullptr);
             r->Nome = u"Lettino"_s;
             r->ModelType = TModelTypes::Risorsa;
             // A price by the half day over whole days cannot be worked out.
             r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_MezzaGiornata;
             r->Prezzo_DeterminaErrore = u"Prezzo non trovato"_s;
             d.POS_Acquisto()->Add(std::move(r));
         },
         u"Errore: Totali non calcolati.\n- Lettino: Prezzo non trovato"_s},
        {"no guest name over three days", [](TPrenotazione_Aggiungi_Documento& d) { d.ImpostaNomeOspite(QString()); },
         u"Nome ospite obbligatorio quando la prenotazione è per 2 o più giorni."_s},
        // Money that would be stored negative (the 120 of the spot row).
        {"a discount beyond the total",
         [](TPrenotazione_Aggiungi_Documento& d) { d.POS_Acquisto()->ScontoDescrizione.ImpostaValore(C("150")); },
         TPrenotazione_Aggiungi_Totali::Testo_ScontoOltreIlTotale(C("120"))},
        {"paid beyond the total",
         [](TPrenotazione_Aggiungi_Documento& d) {
             d.POS_Acquisto()->PagamentoInfo()->PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash;
             d.POS_Acquisto()->PagamentoInfo()->CashInfo()->Cash = C("130");
         },
         TPrenotazione_Aggiungi_Totali::Testo_PagatoOltreIlTotale(C("120"))},
        {"a residual beyond the total (paid below 0)",
         [](TPrenotazione_Aggiungi_Documento& d) {
             d.POS_Acquisto()->PagamentoInfo()->PaymentMode = TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash;
             d.POS_Acquisto()->PagamentoInfo()->CashInfo()->Cash = C("-10");
         },
         TPrenotazione_Aggiungi_Totali::Testo_PagatoNegativo()},
    };
    for (const Caso& c : casi) {
        SetUp();
        c.Prepara(FDoc);
        FWizard = TWizardFinto();
        auto ctrl = std::make_shared<TControllerFinto>();
        auto salva = Salva(ctrl);
        salva->SalvaPO();
        EXPECT_EQ(FWizard.Messaggi, QStringList{c.Messaggio}) << c.Nome;
        EXPECT_EQ(FWizard.Abilita, (QList<int32_t>{4, 0})) << c.Nome;
        EXPECT_EQ(FWizard.Attese, 0) << c.Nome;
        EXPECT_FALSE(salva->SalvaInCorso()) << c.Nome;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_EQ(FCodici->Chiamate, 0) << c.Nome;
        EXPECT_EQ(ctrl->Salvataggi, 0) << c.Nome;
        TearDown();
    }
    SetUp();
}

TEST_F(AggiungiPrenotazioneSalva, OneDayWithoutANameIsStoredAndASecondPressMeanwhileDoesNothing) {
    FDoc.POS_Acquisto()->Clear();
    FDoc.POS_Acquisto()->Add(RigaPosto(u"{A1}"_s, D(7, 12), 1, "40"));
    FDoc.ImpostaNomeOspite(QString());
    auto ctrl = std::make_shared<TControllerFinto>();
    ctrl->Trattieni = true;
    auto salva = Salva(ctrl);
    salva->SalvaPO();
    salva->SalvaPO();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ctrl->Salvataggi == 1; }, calvexa_test::kHangMs));
    salva->SalvaPO();
    ctrl->Rilascia();
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(FWizard.Chiusure, QList<bool>{true});
    EXPECT_EQ(ctrl->Salvataggi, 1);
    EXPECT_EQ(FCodici->Chiamate, 1);
    EXPECT_EQ(FWizard.Attese, 1);
}

TEST_F(AggiungiPrenotazioneSalva, AnEmptyCodeIsShownAndNothingIsStored) {
    FCodici->Vuoto = true;
    auto ctrl = std::make_shared<TControllerFinto>();
    auto salva = Salva(ctrl);
    salva->SalvaPO();
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(FWizard.Messaggi,
              QStringList{u"Si è verificato un errore.\n\nMessaggio di errore: [Crea Prenotazione] Errore: Impossibile "
                          u"generare il codice della prenotazione."_s});
    EXPECT_FALSE(FWizard.AttesaVisibile);
    EXPECT_FALSE(salva->SalvaInCorso());
    EXPECT_EQ(ctrl->Salvataggi, 0);
}

TEST_F(AggiungiPrenotazioneSalva, AWizardGoneOrSetUpAgainMeanwhileGetsNoHandBack) {
    for (const bool eliminato : {true, false}) {
        FWizard = TWizardFinto();
        auto ctrl = std::make_shared<TControllerFinto>();
        ctrl->Trattieni = true;
        auto salva = Salva(ctrl);
        salva->SalvaPO();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ctrl->Salvataggi == 1; }, calvexa_test::kHangMs));
        if (eliminato)
            salva.reset();
        else
            salva->Reset();
        ctrl->Rilascia();
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        EXPECT_TRUE(FWizard.Chiusure.isEmpty()) << eliminato;
        EXPECT_TRUE(FWizard.Messaggi.isEmpty()) << eliminato;
    }
}

TEST_F(AggiungiPrenotazioneSalva, ABookingWhoseTotalsCannotBeComputedIsNeverBuilt) {
    auto r = RigaPosto(u"{A1}"_s, D(7, 12), 3, nullptr);
    r->ModelType = TModelTypes::Risorsa;
    r->PrezzoUnitario_UdM_Tempo = TPrezzoUdM_Enum::pudm_MezzaGiornata;
    FDoc.POS_Acquisto()->Add(std::move(r));
    try {
        (void)FDoc.CreaPrenotazioneDaSalvare(u"PO-9"_s);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Errore: Totali non calcolati."_s);
    }
}

TEST(SaveBookingTelemetryTest, EachLapCountsFromThePreviousOne) {
    TSaveBookingTelemetryBuilder b;
    QThread::msleep(15);
    b.TaskStarted();
    QThread::msleep(30);
    b.SaveBookingStarted();
    b.SaveBookingFinished();
    const auto t = b.Build();
    EXPECT_GE(t->GetTaskStartedMs(), 15);
    EXPECT_GE(t->GetBookingStartedMs(), 30);
    EXPECT_LT(t->GetBookingFinishedMs(), t->GetBookingStartedMs());
    EXPECT_EQ(b.Build()->GetBookingStartedMs(), t->GetBookingStartedMs());
}

// The embedded database: a second connection holds a write transaction past the busy time-out.
class AggiungiPrenotazioneSalva_Db : public AggiungiPrenotazioneSalva {
protected:
    void SetUp() override {
        AggiungiPrenotazioneSalva::SetUp();
        FFile = FDocs.Path() + u"/salva.sdb"_s;
        TQBX_DbLocalController::CreaDatabaseDaSchema(FFile);
        TQBX_DbConnectionManager::CreateInstance(std::make_shared<TQBX_DbLocalConnectionDefinition_Calvexa2015>(
            FFile, true, QStringList{u"ForeignKeys=On"_s, u"BusyTimeout=100"_s}));
    }
    void TearDown() override {
        AggiungiPrenotazioneSalva::TearDown();
        TQBX_DbConnectionManager::DestroyInstance();
    }
    QString FFile;
};

TEST_F(AggiungiPrenotazioneSalva_Db, ALockedDatabaseRefusesTheSaveAndTheNextSaveStoresItOnce) {
    auto salva = Salva();
    {
        auto altra = db_test::Open(FFile);
        altra->ExecSQL(u"BEGIN IMMEDIATE"_s);
        salva->SalvaPO();
        ASSERT_TRUE(Terminato());
        altra->ExecSQL(u"ROLLBACK"_s);
    }
    ASSERT_EQ(FWizard.Messaggi.size(), 1);
    EXPECT_TRUE(FWizard.Messaggi.first().startsWith(u"Errore: Prenotazione non registrata.\n\n"_s)) << FWizard.Messaggi.first();
    EXPECT_TRUE(kRigaErrore.match(FWizard.Messaggi.first()).hasMatch());
    EXPECT_TRUE(FWizard.Chiusure.isEmpty());
    EXPECT_EQ(db_test::Scalar(FFile, u"select count(*) from PO"_s), 0);
    EXPECT_EQ(GetBookingCacheInRAM().Count(), 0);

    salva->SalvaPO();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FWizard.Chiusure.isEmpty(); }, calvexa_test::kHangMs))
        << FWizard.Messaggi.join(u'|');
    EXPECT_EQ(FWizard.Chiusure, QList<bool>{true});
    EXPECT_EQ(db_test::Scalar(FFile, u"select count(*) from PO"_s), 1);
    const auto b = salva->TakeSavedBooking();
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->Id.isEmpty());
    EXPECT_EQ(FCodici->Chiamate, 2);
    // The stored booking is in the booking cache by the time the wizard closes: the callout reads
    // it from there, nothing being on show.
    EXPECT_EQ(GetBookingCacheInRAM().Count(), 1);
    int32_t mancanti = -1;
    const auto copie = Callout_CopiePrenotazioni({b->Id}, mancanti);
    EXPECT_EQ(mancanti, 0);
    ASSERT_TRUE(copie);
    ASSERT_EQ(copie->Count(), 1);
    EXPECT_EQ(copie->List().front()->Codice, b->Codice);
    EXPECT_EQ(copie->List().front()->OspiteNome, u"Rossi Mario"_s);
}

// The LAN server refuses the save with two collisions.
class AggiungiPrenotazioneSalva_Server : public AggiungiPrenotazioneSalva {
protected:
    void SetUp() override {
        AggiungiPrenotazioneSalva::SetUp();
        ASSERT_TRUE(FServer.Start());
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(5);
        FController = restclient_test::LanController(FServer.Port(), restclient_test::TimeoutsFactory(1000, 2000, 4000));
        (void)FController->Connect();
        TServerClientControllerAccess::Install([c = FController] { return c; });
        const TDbLocationCfg cfg = restclient_test::LanCfg(FServer.Port());
        QString error;
        ASSERT_TRUE(TDbLocationCfg_Factory::Save(&cfg, error)) << error.toStdString();
        ASSERT_TRUE(TDbLocationCfg_Factory::IsDbLocationRESTServer());
    }
    void TearDown() override {
        AggiungiPrenotazioneSalva::TearDown();
        TServerClientControllerAccess::Install(nullptr);
        TPrenotazione_RepRestMortmot_Model::SetRetryPauseMs(100);
    }
    calvexa_test::FakeLanServer FServer;
    std::shared_ptr<TmORMot_ClientController> FController;
};

// The collision description as the server sends it (member names of the booking model).
QString DueCollisioni() {
    return uR"({"collisionDescription":{"bookings":{"bookingDescriptionItems":[{"bookingId":"9","code":"BC7","state":1,)"
           uR"("startDt":"2024-07-11T00:00:00.000Z","endDt":"2024-07-13T00:00:00.000Z"}]},)"
           uR"("collisions":{"collisionDescriptionItems":[{"bookingId":"9","spotId":"{A1}","date":"2024-07-12T00:00:00.000Z"},)"
           uR"({"bookingId":"9","spotId":"{A1}","date":"2024-07-13T00:00:00.000Z"}]}}})"_s;
}

TEST_F(AggiungiPrenotazioneSalva_Server, BothRefusedSpotsAndDaysAreShownAndTheWizardStaysOpen) {
    FServer.SetReply(u"saveBooking"_s, FakeReply::Text(calvexa_test::FakeLanServer::RefusedSave(7, u"Posto occupato"_s, DueCollisioni())));
    auto salva = Salva(nullptr, true);
    salva->SalvaPO();
    ASSERT_TRUE(Terminato());
    ASSERT_EQ(FWizard.Messaggi.size(), 1);
    const QString m = FWizard.Messaggi.first();
    EXPECT_TRUE(m.startsWith(u"Errore: Prenotazione non registrata.\n\n"_s)) << m;
    EXPECT_TRUE(m.contains(u"Posto occupato"_s)) << m;
    EXPECT_EQ(m.count(u"Prenotazione BC7\n"_s), 2) << m;
    EXPECT_TRUE(m.contains(u"Data collisione: 12/07/2024"_s)) << m;
    EXPECT_TRUE(m.contains(u"Data collisione: 13/07/2024"_s)) << m;
    EXPECT_TRUE(kRigaErrore.match(m).hasMatch()) << m;
    EXPECT_TRUE(FWizard.Chiusure.isEmpty());
    EXPECT_EQ(FServer.CountOf(u"saveBooking"_s), 2);
    EXPECT_EQ(FServer.CountOf(u"createBookingCode"_s), 1);
    EXPECT_EQ(FServer.BookingCount(), 0);
}

}  // namespace
}  // namespace Prenotazione_Aggiungi_Salva_Test_detail
