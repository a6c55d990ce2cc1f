/*
 * Supplies the season of bookings, the test doubles and the fixture for the payments tests.
 * Booking and Pagamento fill single objects with values given by the caller, and Stagione
 * assembles the season from them. The dialog and repository doubles guard what they record with a
 * mutex, because calls can come from pool threads while the test reads. A write to the repository
 * double goes through a copy, is stored, and is then announced to the store observers. The fixture
 * installs the dialog double and clears the global cache before a test, and lets running tasks
 * finish before it undoes this.
 */
#pragma once
// One fixed set of bookings for the payments summary, with the clock on Wednesday 10 July 2024
// at 10:30 and the small project of the booking tests. The period under test is July 2024.
//
//   {B1} 24.1 Rossi    10/07-10/07 occupied (one day: daily)      +20 on 10/07       paid
//   {B2} 24.2 Bianchi  01/07-14/07 booking (first day on a bound) +100 01/07, +200 09/07, -30 09/07
//   {B3} 24.3 (none)   20/07-24/07 booking (no name: daily)       +50 10/07, +5 11/07
//   {B4} 24.4 Verdi    03/07-05/07 cancelled                      +40 02/07, -40 03/07
//   {B5} 24.5 Neri     25/07-31/07 on hold (last day on a bound)  +10 11/07
//   {B6} 24.6 Gialli   15/06-15/08 occupied (spans the period)    +300 15/06
//   {B7} 24.7 Blu      25/06-01/07 ended (last day on a bound)    +60 25/06, +30 01/07    paid
//   {B8} 24.8 Viola    31/07-02/08 booking (first day on a bound) +25 31/07
//   {B9} 24.9 Grigi    01/09-05/09 booking (outside)              +15 05/07

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QTest>
#include <map>
#include <memory>

#include <QHash>
#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "BookingRepositoryControllerStub.h"
#include "Data/BookingCache_NovitaDalloStore_Unit.h"
#include "Data/BookingStoreObservers_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/TSaveBookingCollision_Unit.h"
#include "Foundation/CSVSaveDialogHelper_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "TestSupport.h"

namespace riepilogo_pagamenti_test {

using prenotazione_test::C;
using prenotazione_test::D;
using prenotazione_test::DT;
using prenotazione_test::S;

// Adds one payment whose registration and operation share the same moment. The booking's Id must
// already be set, since the payment's is built from it: number 3 of {B2} becomes "{B2}-P3". The
// booking's totals are not touched, so the caller keeps them in step.
inline void Pagamento(TPrenotazione* a_b, int a_num, TDateTime a_when, const char* a_amount, const QString& a_text = {}) {
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->Id = a_b->Id + QStringLiteral("-P") + QString::number(a_num);
    p->PosizioneOrdinale = a_num;
    p->DataOraRegistrazione = a_when;
    p->DataOraOperazione = a_when;
    p->Importo = C(a_amount);
    // The sign decides both the reason and the default description: "-30" becomes 19 and
    // "Rimborso", while zero or more becomes 1 and "Acconto".
    p->Causale = p->Importo < Currency() ? 19 : 1;
    p->Descrizione = a_text.isEmpty() ? (p->Importo < Currency() ? QStringLiteral("Rimborso") : QStringLiteral("Acconto")) : a_text;
    a_b->GetPagamentiList()->Add(std::move(p));
}

// Amounts are decimal texts. The remainder is worked out from total and paid, but the settled flag
// is taken as given, so a caller can combine it freely with the amounts.
inline std::unique_ptr<TPrenotazione> Booking(const char16_t* a_id, const char16_t* a_code, const char16_t* a_name,
                                              TDateTime a_from, TDateTime a_to, TPOTipo_Enum a_state, const char* a_total,
                                              const char* a_paid, bool a_settled, const char16_t* a_cell = u"{A1}") {
    auto b = prenotazione_test::Prenotazione(a_from, a_to, {a_cell});
    b->Id = S(a_id);
    b->Codice = S(a_code);
    b->OspiteNome = S(a_name);
    // A nameless guest gets no phone either, which lets one empty argument test both missing
    // values.
    b->SetOspiteTelefono(b->OspiteNome.isEmpty() ? QString() : QStringLiteral("333 111"));
    b->ImpostaStato_Force(a_state);
    b->TotaleDaPagare = C(a_total);
    b->TotalePagato = C(a_paid);
    b->TotaleResiduo = C(a_total) - C(a_paid);
    b->Pagato = a_settled;
    return b;
}

// The paid totals are written by hand and must equal the sum of the payments: for {B2}, 100 + 200
// - 30 = 270, which leaves 130 of 400. Change a payment and its total together.
inline std::unique_ptr<TElencoDi_Prenotazione> Stagione() {
    using T = TPOTipo_Enum;
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    auto b1 = Booking(u"{B1}", u"24.1", u"Rossi", D(7, 10), D(7, 10), T::POTipo_Occupazione, "20", "20", true);
    Pagamento(b1.get(), 1, DT(7, 10, 9, 0), "20", QStringLiteral("Saldo"));
    auto b2 = Booking(u"{B2}", u"24.2", u"Bianchi", D(7, 1), D(7, 14), T::POTipo_Prenotazione, "400", "270", false);
    Pagamento(b2.get(), 1, DT(7, 1, 10, 0), "100");
    Pagamento(b2.get(), 2, DT(7, 9, 18, 0), "200");
    Pagamento(b2.get(), 3, DT(7, 9, 19, 0), "-30");
    auto b3 = Booking(u"{B3}", u"24.3", u"", D(7, 20), D(7, 24), T::POTipo_Prenotazione, "150", "55", false, u"{A2}");
    Pagamento(b3.get(), 1, DT(7, 10, 11, 0), "50");
    Pagamento(b3.get(), 2, DT(7, 11, 9, 0), "5");
    auto b4 = Booking(u"{B4}", u"24.4", u"Verdi", D(7, 3), D(7, 5), T::POTipo_Prenotazione_Annullata, "120", "0", false);
    Pagamento(b4.get(), 1, DT(7, 2, 12, 0), "40");
    // Gives back the full 40, so the cancelled booking has two payments and a paid total of 0.
    Pagamento(b4.get(), 2, DT(7, 3, 12, 0), "-40");
    auto b5 = Booking(u"{B5}", u"24.5", u"Neri", D(7, 25), D(7, 31), T::POTipo_Prenotazione_InAttesa, "210", "10", false);
    Pagamento(b5.get(), 1, DT(7, 11, 16, 0), "10");
    auto b6 = Booking(u"{B6}", u"24.6", u"Gialli", D(6, 15), D(8, 15), T::POTipo_Occupazione, "900", "300", false, u"{A3}");
    // The stay spans July but its payment falls in June, so stay and payment give different
    // answers for the period.
    Pagamento(b6.get(), 1, DT(6, 15, 9, 0), "300");
    auto b7 = Booking(u"{B7}", u"24.7", u"Blu", D(6, 25), D(7, 1), T::POTipo_Occupazione_Terminata, "90", "90", true);
    Pagamento(b7.get(), 1, DT(6, 25, 9, 0), "60");
    Pagamento(b7.get(), 2, DT(7, 1, 9, 0), "30");
    auto b8 = Booking(u"{B8}", u"24.8", u"Viola", D(7, 31), D(8, 2), T::POTipo_Prenotazione, "75", "25", false);
    Pagamento(b8.get(), 1, DT(7, 31, 9, 0), "25");
    auto b9 = Booking(u"{B9}", u"24.9", u"Grigi", D(9, 1), D(9, 5), T::POTipo_Prenotazione, "45", "15", false);
    Pagamento(b9.get(), 1, DT(7, 5, 9, 0), "15");
    // Goes through pointers because an initializer list would have to copy the unique_ptrs, which
    // cannot be copied. The order B1 to B9 is the order of insertion.
    for (auto* b : {&b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &b9}) list->Add(std::move(*b));
    return list;
}

// Keeps the order of the list and writes a null entry as "null", so a comparison shows it instead
// of crashing.
inline QStringList Ids(const QList<TPrenotazione*>& a_list) {
    QStringList out;
    for (const TPrenotazione* b : a_list) out << (b ? b->Id : QStringLiteral("null"));
    return out;
}

// The messages shown and the answers to the questions asked, for the dialog service.
class TDialoghi final : public IDialogService {
public:
    // Records the question and answers at once with FRisposta, so no test waits for a user.
    bool ChiediSiNo(const QString& a_testo) override {
        QMutexLocker l(&FM);
        FDomande << a_testo;
        return FRisposta;
    }
    void MostraMessaggio(const QString& a_testo) override {
        QMutexLocker l(&FM);
        FMessaggi << a_testo;
    }
    // Returns a copy taken under the lock, so the caller can read it while other threads go on
    // adding messages.
    QStringList Messaggi() const {
        QMutexLocker l(&FM);
        return FMessaggi;
    }
    QStringList Domande() const {
        QMutexLocker l(&FM);
        return FDomande;
    }
    // The answer is no unless a test changes it. Set it before the question can be asked, because
    // this public field is written without the lock.
    bool FRisposta = false;

private:
    mutable QMutex FM;
    QStringList FMessaggi;
    QStringList FDomande;
};

// A save dialog that answers a fixed path (empty: cancelled) and keeps what it was asked.
class TSalvaFileFinto final : public ISaveFileDialog {
public:
    explicit TSalvaFileFinto(QString a_path) : FPath(std::move(a_path)) {}
    // Hands back the path in both cases; the return value alone tells a choice from a
    // cancellation.
    bool Execute(TSaveFileDialogSettings& a_settings, QString& a_path) override {
        FChiesto = a_settings;
        ++FVolte;
        a_path = FPath;
        return !FPath.isEmpty();
    }
    QString FPath;
    TSaveFileDialogSettings FChiesto;
    int FVolte = 0;
};

// A booking repository controller over copies of bookings: it keeps the calls it gets (and the
// thread of each), changes its copy as asked and answers with a save result, a failed result,
// or an exception.
class TControllerPrenotazioniFinto final : public TBookingRepositoryController_Stub {
public:
    // Decides how writes end: stored, refused with Errore, or an exception. Reads do not look at
    // it.
    enum class TEsito { Salva, Rifiuta, Eccezione };

    // As a real controller, it tells the application's store observers of each write it commits,
    // the booking cache among them.
    TControllerPrenotazioniFinto() { TBookingCache_NovitaDalloStore::Installa(); }

    // Stores a deep copy under the booking's Id and replaces an earlier one, so later changes to
    // the caller's object do not reach the archive.
    void Metti(const TPrenotazione& a_b) {
        QMutexLocker l(&FM);
        FArchivio[a_b.Id] = a_b.DeepClone();
    }
    QStringList Chiamate() const {
        QMutexLocker l(&FM);
        return FChiamate;
    }
    // Turns false at the first noted call made on the main thread and stays so. It is also true
    // when there was no call at all, so pair it with a check that work was done.
    bool TuttoFuoriDalMainThread() const {
        QMutexLocker l(&FM);
        return FFuori;
    }
    // The clone is made while the lock is held, so a concurrent write cannot change the booking
    // halfway. The caller owns the result, which is null for an unknown id.
    std::unique_ptr<TPrenotazione> Copia(const QString& a_id) const {
        QMutexLocker l(&FM);
        auto it = FArchivio.find(a_id);
        return it == FArchivio.end() ? nullptr : it->second->DeepClone();
    }

    TEsito Esito = TEsito::Salva;
    QString Errore = QStringLiteral("Posto occupato");

    // Passes straight to the retry form, so one read leaves one "Leggi" entry whichever form is
    // called.
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia(const QString& a_id, QString& a_err) override {
        return LeggiPODalRepository_Copia_Retry(a_id, a_err);
    }
    std::unique_ptr<TPrenotazione> LeggiPODalRepository_Copia_Retry(const QString& a_id, QString& a_err) override {
        Nota(QStringLiteral("Leggi ") + a_id);
        auto b = Copia(a_id);
        if (!b) a_err = QStringLiteral("Prenotazione non trovata.");
        return b;
    }
    // All arguments are noted, but only the state is applied to the copy; a test of the settled
    // arguments has to look at the noted call.
    std::shared_ptr<ISaveBookingResult> Repository_ChangeState(const QString& a_id, TPOTipo_Enum a_state, bool a_setPagato,
                                                               bool a_pagato) override {
        Nota(QStringLiteral("ChangeState %1 %2 %3 %4").arg(a_id).arg(int(a_state)).arg(a_setPagato).arg(a_pagato));
        return Cambia(a_id, [&](TPrenotazione& b) { b.ImpostaStato_Force(a_state); });
    }
    std::shared_ptr<ISaveBookingResult> Repository_SetPagato(const QString& a_id, bool a_pagato, const QString& a_descr) override {
        Nota(QStringLiteral("SetPagato %1 %2 \"%3\"").arg(a_id).arg(a_pagato).arg(a_descr));
        return Cambia(a_id, [&](TPrenotazione& b) { b.Pagato = a_pagato; });
    }
    std::shared_ptr<ISaveBookingResult> Repository_ToggleIsSettled(const QString& a_id, const QString& a_descr) override {
        Nota(QStringLiteral("Toggle %1 \"%2\"").arg(a_id, a_descr));
        return Cambia(a_id, [&](TPrenotazione& b) { b.Pagato = !b.Pagato; });
    }
    // The call is noted before the outcome is chosen, so refused and failing deletions appear in
    // Chiamate too. An unknown id still counts as deleted and is announced.
    bool Repository_Delete(const QString& a_id, QString& a_err) override {
        Nota(QStringLiteral("Delete ") + a_id);
        if (Esito == TEsito::Eccezione) throw Exception(QStringLiteral("Disco pieno"));
        if (Esito == TEsito::Rifiuta) {
            a_err = Errore;
            return false;
        }
        {
            // The lock ends with this block, before the observers are told: QMutex is not
            // recursive, and an observer that called back into this controller would block on it.
            QMutexLocker l(&FM);
            FArchivio.erase(a_id);
        }
        TBookingStoreObservers::Application()->Deleted(a_id);
        return true;
    }

private:
    void Nota(const QString& a_call) {
        QMutexLocker l(&FM);
        FChiamate << a_call;
        // Compares with the thread that the application object lives on, so a QCoreApplication
        // must exist.
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) FFuori = false;
    }
    // Common path of the writes: it changes a private copy, stores it, announces it and returns it
    // in the result. On a refusal or an exception the archive keeps its old booking and no
    // observer is told.
    std::shared_ptr<ISaveBookingResult> Cambia(const QString& a_id, const std::function<void(TPrenotazione&)>& a_change) {
        if (Esito == TEsito::Eccezione) throw Exception(QStringLiteral("Disco pieno"));
        auto b = Copia(a_id);
        // An unknown id ends like a refusal and carries the same Errore text.
        if (Esito == TEsito::Rifiuta || !b) return CreateSaveBookingResult(false, Errore, nullptr, nullptr);
        a_change(*b);
        Metti(*b);
        // Comes after Metti, so an observer that reads back finds the new state, and before the
        // move below, which empties b.
        TBookingStoreObservers::Application()->Changed(*b);
        return CreateSaveBookingResult(true, QString(), nullptr, std::move(b));
    }

    mutable QMutex FM;
    std::map<QString, std::unique_ptr<TPrenotazione>> FArchivio;
    QStringList FChiamate;
    bool FFuori = true;
};

// The clock and the project of the booking tests, a dialog service, an empty booking cache.
class RiepilogoPagamentiTest : public prenotazione_test::PrenotazioneTest {
protected:
    // The base comes first, and its own preparation is then completed. The locale gives amounts
    // and dates their Italian form, such as 40,00 with a comma.
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FDialoghi = std::make_shared<TDialoghi>();
        TDialogService::Install(FDialoghi);
        GetBookingCacheInRAM().Clear();
    }
    // The order matters: pool tasks finish first, then the events they queued for the main thread
    // are delivered, and only after that are the services and the cache taken away from under
    // them.
    void TearDown() override {
        // No task of a test outlives it.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        TDialogService::Install(nullptr);
        TCSVSaveDialogHelper::Install(nullptr);
        TCSVSaveDialogHelper::Reset();
        GetBookingCacheInRAM().Clear();
        prenotazione_test::PrenotazioneTest::TearDown();
    }
    // Runs the event loop while it waits, so callbacks queued for the main thread can arrive. It
    // returns false if the condition still fails after kHangMs.
    static bool Attendi(const std::function<bool()>& a_pred) { return QTest::qWaitFor(a_pred, calvexa_test::kHangMs); }

    std::shared_ptr<TDialoghi> FDialoghi;
};

}  // namespace riepilogo_pagamenti_test
