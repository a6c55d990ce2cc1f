/*
 * Lets a test drive the booking card with no real archive behind it. The fixture hands the card a
 * factory that returns the test's own controller; the card's updates arrive there as parameters
 * filled through the builder, and the outcome chosen beforehand decides the result. A stored
 * update stamps the booking passed in and keeps a clone of it, so the test can compare card and
 * store. One mutex guards the stored bookings and the chosen outcome. Teardown must let the pool
 * finish before the card goes.
 */
#pragma once
// The booking card against a controller in memory: one stored booking per id, read as a copy,
// updated with the outcome the test chooses (stored, refused with collisions or with a text, an
// exception), deleted or not; every call counted. The controller is called on pool threads.
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>

#include <QLocale>
#include <QTest>
#include <QThreadPool>
#include <vector>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "BookingRepositoryControllerStub.h"
#include "Foundation/DialogService_Unit.h"
#include "DialogoScriptato.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"

namespace scheda_test {

enum class TEsitoUpdate { Salvata, Collisioni, Rifiutata, Eccezione };

// The setters write straight into the object that Build returns, so a builder serves one set of
// parameters: setting a value after Build changes what was already handed out.
class TBuilderDiProva final : public ISaveBookingParamsBuilder {
public:
    class TParams final : public ISaveBookingParams {
    public:
        bool CanTakeBookingOwnership() const override { return Proprio != nullptr; }
        // Empties Proprio: from then on CanTakeBookingOwnership answers false and GetBookingRef
        // gives null unless Rif is set.
        std::unique_ptr<TPrenotazione> GetBookingTakeOwnership() override { return std::move(Proprio); }
        // A referenced booking wins over an owned one; null when neither was set.
        TPrenotazione* GetBookingRef() const override { return Rif ? Rif : Proprio.get(); }
        int32_t GetMaxRetries() const override { return Tentativi; }
        std::unique_ptr<TPrenotazione> Proprio;
        TPrenotazione* Rif = nullptr;
        int32_t Tentativi = 1;
    };
    void SetBookingTakeOwnership(std::unique_ptr<TPrenotazione> a_b) override { FParams->Proprio = std::move(a_b); }
    void SetBookingRef(TPrenotazione* a_b) override { FParams->Rif = a_b; }
    void SetMaxRetries(int32_t a_n) override { FParams->Tentativi = a_n; }
    std::shared_ptr<ISaveBookingParams> Build() override { return FParams; }

private:
    std::shared_ptr<TParams> FParams = std::make_shared<TParams>();
};

// The collision every refusal with collisions reports.
inline std::unique_ptr<TSaveBookingCollision> Collisione() {
    // Built anew at each call because the result takes ownership of it.
    auto c = std::make_unique<TSaveBookingCollision>();
    auto item = std::make_unique<TSaveBookingCollisionItem>();
    item->BookingId = QStringLiteral("{ALTRA}");
    item->SpotId = QStringLiteral("{A1}");
    item->Date = DateTimeCore::EncodeDate(2024, 7, 11);
    c->CollisionList()->Add(std::move(item));
    return c;
}

class TControllerScheda final : public TBookingRepositoryController_Stub {
public:
    // The stored booking (a copy is kept).
    void Memorizza(const TPrenotazione& a_b) {
        QMutexLocker l(&FLock);
        // A clone, so later changes to the test's booking don't reach the store; an id already
        // present has its booking replaced.
        FMemoria[a_b.Id] = a_b.DeepClone();
    }
    std::unique_ptr<TPrenotazione> Memorizzata(const QString& a_id) {
        QMutexLocker l(&FLock);
        const auto it = FMemoria.find(a_id);
        return it == FMemoria.end() ? nullptr : it->second->DeepClone();
    }
    // The outcome holds for every later update, not just the next one. Leaving out a_testo clears
    // the previous text.
    void ImpostaEsito(TEsitoUpdate a_esito, const QString& a_testo = QString()) {
        QMutexLocker l(&FLock);
        FEsito = a_esito;
        FTesto = a_testo;
    }

    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString& a_id, QString& a_err) override {
        return LeggiPODalRepository_Copia_Retry(a_id, a_err);
    }
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString& a_id, QString& a_err) override {
        ++Letture;
        QMutexLocker l(&FLock);
        // A text here makes every reading fail, even of a stored id; the reading is still counted.
        if (!ErroreLettura.isEmpty()) {
            a_err = ErroreLettura;
            return nullptr;
        }
        const auto it = FMemoria.find(a_id);
        if (it == FMemoria.end()) {
            a_err = QStringLiteral("Prenotazione non trovata: ") + a_id;
            return nullptr;
        }
        return it->second->DeepClone();
    }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateSaveBookingParamsBuilder() override {
        return std::make_shared<TBuilderDiProva>();
    }
    // A save takes the update's path: it adds to Aggiornamenti and gets the same chosen outcome.
    std::shared_ptr<ISaveBookingResult> SaveBooking(const std::shared_ptr<ISaveBookingParams>& p) override { return UpdateBooking(p); }
    std::shared_ptr<ISaveBookingParamsBuilder> CreateUpdateBookingParamsBuilder() override {
        return std::make_shared<TBuilderDiProva>();
    }
    std::shared_ptr<ISaveBookingResult> UpdateBooking(const std::shared_ptr<ISaveBookingParams>& p) override {
        ++Aggiornamenti;
        TPrenotazione* b = p->GetBookingRef();
        QMutexLocker l(&FLock);
        // Recorded before the outcome is applied, so refused and throwing updates leave their
        // values too.
        UltimiTentativi = p->GetMaxRetries();
        UltimaDanneggiata = b && b->IsDanneggiata();
        switch (FEsito) {
        case TEsitoUpdate::Salvata: {
            // The caller's booking is changed first and cloned after, so both agree: with 2
            // changes before, card and store both hold 3. This outcome needs a booking in the
            // parameters; the others work without one.
            b->NumeroDiModifiche += 1;
            b->DataOraUltimaModifica = TClock::Now();
            b->SetModificatoDa(QStringLiteral("prova"));
            FMemoria[b->Id] = b->DeepClone();
            return CreateSaveBookingResult(true, QString(), nullptr, nullptr, b);
        }
        case TEsitoUpdate::Collisioni: return CreateSaveBookingResult(false, FTesto, Collisione(), nullptr);
        case TEsitoUpdate::Rifiutata: return CreateSaveBookingResult(false, FTesto, nullptr, nullptr);
        // The locker releases the mutex as the exception unwinds, so later calls aren't blocked.
        case TEsitoUpdate::Eccezione: throw Exception(FTesto);
        }
        return nullptr;
    }
    bool Repository_Delete(const QString& a_id, QString& a_err) override {
        ++Eliminazioni;
        QMutexLocker l(&FLock);
        // Checked first, so ErroreEliminazione serves as the exception's text when this flag is
        // set and as the refusal's text otherwise. Either way the booking stays stored.
        if (EliminazioneSolleva) throw Exception(ErroreEliminazione);
        if (!ErroreEliminazione.isEmpty()) {
            a_err = ErroreEliminazione;
            return false;
        }
        // Erasing an unknown id does nothing and still reports success.
        FMemoria.erase(a_id);
        return true;
    }

    // Atomic because the calls increment them before taking the lock, while the test reads them
    // from its own thread.
    std::atomic<int> Letture{0};
    std::atomic<int> Aggiornamenti{0};
    std::atomic<int> Eliminazioni{0};
    int32_t UltimiTentativi = 0;
    bool UltimaDanneggiata = false;
    QString ErroreLettura;
    QString ErroreEliminazione;
    bool EliminazioneSolleva = false;

private:
    // Not recursive: no method here calls another locking one while holding it. Keep it so, or the
    // call deadlocks.
    QMutex FLock;
    std::map<QString, std::unique_ptr<TPrenotazione>> FMemoria;
    TEsitoUpdate FEsito = TEsitoUpdate::Salvata;
    QString FTesto;
};

// The card on its own against the controller in memory, with a dialog service that records.
// Subclasses store their booking in FCtrl after this SetUp.
class TSchedaSulController : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        prenotazione_test::PrenotazioneTest::SetUp();
        // Text formatted with the default locale then doesn't depend on the machine's settings.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        // The instance is shared by the whole process, so what an earlier test left is cleared.
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
    }
    void TearDown() override {
        // The order matters: pool tasks end first, then the event loop runs for 20 ms so that
        // calls they queued find the card alive, then the card is destroyed with the dialog
        // service still installed.
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(20);
        FCard.reset();
        TDialogService::Install(nullptr);
        prenotazione_test::PrenotazioneTest::TearDown();
    }
    TFrame_Prenotazione_Scheda_Phone_Dipendenze Dipendenze() {
        TFrame_Prenotazione_Scheda_Phone_Dipendenze d;
        // Every call returns the same controller, so what the card stores is what the test reads
        // through FCtrl.
        d.Archivio.CreaController = [c = FCtrl] { return c; };
        d.Archivio.LeggiDocumentoMemorizzato = [](const QString&) { return QStringLiteral("{}"); };
        d.Archivio.Log = [](const QString&) {};
        d.PuoiMostrareImporti = [] { return true; };
        return d;
    }
    // The card made and shown, its closes and stores recorded; not yet given a booking.
    TFrame_Prenotazione_Scheda_Phone* CreaScheda() {
        // FCard keeps ownership: the returned pointer is good until the next call or TearDown. The
        // callbacks capture the fixture, which outlives the card, and their records add up over
        // successive cards.
        FCard = std::make_unique<TFrame_Prenotazione_Scheda_Phone>(nullptr, Dipendenze());
        FCard->resize(720, 900);
        FCard->SetOnClose([this](bool a_ok) { FChiusure.push_back(a_ok); });
        FCard->SetOnPOSalvata([this](const QString& a_id) { FSalvate << a_id; });
        FCard->show();
        return FCard.get();
    }

    std::shared_ptr<TControllerScheda> FCtrl = std::make_shared<TControllerScheda>();
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::unique_ptr<TFrame_Prenotazione_Scheda_Phone> FCard;
    std::vector<bool> FChiusure;
    QStringList FSalvate;
};

}  // namespace scheda_test
