// The view that reads the server's project into this device: the bar over the import's steps, the
// error displays with Riprova and Annulla, one end notice, and what a not connected device sees.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QPushButton>
#include <QThread>
#include <atomic>

#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/CacheLocale/Frame_CacheLocale_ImportaProgettoDalServer_Progress_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_CacheLocale_ImportaProgettoDalServer_Progress_Test_detail {

using kit_test::AttendiFinche;
using P = TImportaProgetto_PassoEnum;
using TView = TFrame_CacheLocale_ImportaProgettoDalServer_Progress;

namespace {
// Keeps the written lines in memory for the checks. An import is given a logger and runs off the
// main thread, so a line can arrive while the test is reading; the one mutex guards both sides.
class TLoggerInMemoria final : public ILogFileController {
public:
    void WriteLine(const QString& a_text) override {
        QMutexLocker l(&FMutex);
        FRighe << a_text;
    }
    // Empty lines are dropped, so Righe() holds only what came through WriteLine.
    void WriteEmptyLine() override {}
    QStringList Righe() {
        QMutexLocker l(&FMutex);
        // The return value is built before the locker is destroyed, so the caller gets a snapshot
        // that later writes do not change.
        return FRighe;
    }

private:
    QMutex FMutex;
    QStringList FRighe;
};

// Builds a report with the step and an optional error text; the other fields keep their defaults.
TImportaProgetto_ProgressParams Passo(P a_p, const QString& a_errore = QString()) {
    TImportaProgetto_ProgressParams p;
    p.Passo = a_p;
    p.ErrorText = a_errore;
    return p;
}

class ImportProgressView : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is built.
        calvexa_test::EnsureApp();
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        // Connected is the starting point because a start on a device that is not connected is
        // refused; the last test switches it off again.
        Connesso(true);
    }
    // The connection controller and the dialog service are global, so both are put back for the
    // tests that follow.
    void TearDown() override {
        Connesso(false);
        TDialogService::Install(nullptr);
    }
    // Sets the flag and the status together, so the two never disagree during a test.
    static void Connesso(bool a_si) {
        auto& c = GetClientConnectionController();
        c.FDb_Server_IsConnected = a_si;
        c.FDb_Server_ConnectionStatus = a_si ? TDb_Server_Connection_Status::db_scs_Connected : TDb_Server_Connection_Status::db_scs_Idle;
    }
    // An import that sends the given steps, each after the previous one was shown.
    static TView::TImporta Importa(QList<TImportaProgetto_ProgressParams> a_passi, std::shared_ptr<std::atomic<int>> a_corse = nullptr) {
        // Both captures are by value: the steps and the counter live as long as the function
        // object, even if the caller's own copies are gone.
        return [a_passi, a_corse](std::shared_ptr<ILogFileController>, int64_t, TImportaProgetto_OnProgressProc a_onStep) {
            if (a_corse) ++*a_corse;
            // EXPECT and not ASSERT, because a fatal assertion returns void and this lambda
            // returns bool.
            EXPECT_NE(QThread::currentThread(), qApp->thread());
            for (const auto& p : a_passi) a_onStep(p);
            // True only when the last step is the final one. The empty check comes first, since
            // back() on an empty list is undefined.
            return !a_passi.isEmpty() && a_passi.back().Passo == P::ipp_Importa_TERMINATO;
        };
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};
}  // namespace

TEST_F(ImportProgressView, TheBarClimbsByTenOverTheSectionsAndTheUsersStepsLeaveItAlone) {
    TView v;
    // The bar follows 1 + 10 × n, with n counted from 0 over the sections: azienda is n = 3 and
    // gives 31, listino is n = 9 and gives 91. The rows run in order on one view, so a row
    // repeating the previous text shows that its step left the text alone.
    const struct {
        P passo;
        int barra;
        QString testo;
    } righe[] = {
        {P::ipp_LetturaProgettoDalServer, 1, u"Lettura del server.."_s},
        {P::ipp_DeallocaDatiInMemoria, 11, u"Eliminazione del progetto locale.."_s},
        {P::ipp_CaricaDatiInMemoria, 21, u"Caricamento dei dati.."_s},
        {P::ipp_Importa_Azienda, 31, u"Importazione azienda.."_s},
        {P::ipp_Importa_Stagioni, 41, u"Importazione stagioni.."_s},
        {P::ipp_Importa_Convenzioni, 51, u"Importazione convenzioni.."_s},
        {P::ipp_Importa_Risorse, 61, u"Importazione risorse.."_s},
        {P::ipp_Importa_Pacchetti, 71, u"Importazione pacchetti.."_s},
        {P::ipp_Importa_Topologia, 81, u"Importazione topologia.."_s},
        {P::ipp_Importa_Listino, 91, u"Importazione listino.."_s},
        {P::ipp_Importa_Cfg, 100, u"Importazione configurazione.."_s},  // 101 held at 100
        {P::ipp_Importa_Utenti, 100, u"Importazione configurazione.."_s},
        {P::ipp_Importa_Altro3, 100, u"Importazione configurazione.."_s},
        {P::ipp_Importa_DatiJSONTerminato, 100, u"Tutti i dati sono stati importati."_s},
    };
    for (const auto& r : righe) {
        // The rows share the same assertions, so the step's number in the trace tells which one
        // failed.
        SCOPED_TRACE(int(r.passo));
        v.ApplicaPasso(Passo(r.passo));
        EXPECT_EQ(v.Progresso(), r.barra);
        EXPECT_EQ(v.Passo(), r.testo);
        EXPECT_EQ(v.Titolo(), u"Importazione del progetto in corso.."_s);
        EXPECT_EQ(v.ColoreTitolo(), 0xFF1E90FFu);
    }
    // The users' to the last sections' steps change nothing even mid-way.
    v.ApplicaPasso(Passo(P::ipp_LetturaProgettoDalServer));
    // Stops at 11 on purpose: at 100 the upper limit would hide a step that wrongly moved the bar.
    v.ApplicaPasso(Passo(P::ipp_DeallocaDatiInMemoria));
    for (P p : {P::ipp_Importa_Utenti, P::ipp_Importa_Collaboratori, P::ipp_Importa_NumeriUtili, P::ipp_Importa_Articoli,
                P::ipp_Importa_Menu, P::ipp_Importa_Altro1, P::ipp_Importa_Altro2, P::ipp_Importa_Altro3})
        v.ApplicaPasso(Passo(p));
    EXPECT_EQ(v.Progresso(), 11);
    EXPECT_EQ(v.Passo(), u"Eliminazione del progetto locale.."_s);
}

TEST_F(ImportProgressView, EachErrorShowsItsLineAndTheReportsTextAndOffersBothCommands) {
    // The report's text goes on a second line only when there is one: the first two rows send the
    // same step without and with "HTTP 500".
    const struct {
        P passo;
        QString errore, atteso;
    } righe[] = {
        {P::ipp_Errore_LetturaProgettoDalServer, QString(), u"Impossibile leggere il progetto dal server."_s},
        {P::ipp_Errore_LetturaProgettoDalServer, u"HTTP 500"_s, u"Impossibile leggere il progetto dal server.\nHTTP 500"_s},
        {P::ipp_Errore_ImportaDatiJSON, QString(), u"Impossibile importare i dati del progetto."_s},
        {P::ipp_Errore_ScritturaFileDiControllo, u"Disco pieno"_s, u"Impossibile scrivere il file di controllo.\nDisco pieno"_s},
        {P::ipp_Errore, QString(), u"Errore."_s},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.atteso.toStdString());
        // A new view for each row, so that nothing shown by one error can satisfy the checks of
        // the next.
        TView v;
        v.resize(420, 360);
        v.show();
        // A normal step first leaves the bar at 1 with the running title, so the error has to
        // change both.
        v.ApplicaPasso(Passo(P::ipp_LetturaProgettoDalServer));
        v.ApplicaPasso(Passo(r.passo, r.errore));
        EXPECT_EQ(v.Titolo(), u"Errore: Importazione non eseguita."_s);
        EXPECT_EQ(v.ColoreTitolo(), 0xFFFF0000u);
        EXPECT_EQ(v.ColoreBordo(), 0xFFFFD700u);
        EXPECT_EQ(v.Passo(), r.atteso);
        // A failure fills the bar too; a full bar alone does not mean success, the title and the
        // colours do.
        EXPECT_EQ(v.Progresso(), 100);
        EXPECT_TRUE(v.ComandiVisibili());
        EXPECT_TRUE(v.PulsanteRiprova()->isEnabled());
        EXPECT_TRUE(v.PulsanteAnnulla()->isEnabled());
        EXPECT_FALSE(v.ImportazioneInCorso());
    }
}

TEST_F(ImportProgressView, AFullImportRunsOffTheMainThreadAndTellsItsOwnerOnce) {
    TView v;
    v.resize(420, 360);
    v.show();
    QList<TImportaProgetto_ProgressParams> passi;
    // Walks the enum by number, so a step added between the two ends joins this run by itself.
    for (int i = int(P::ipp_LetturaProgettoDalServer); i <= int(P::ipp_Importa_DatiJSONTerminato); ++i) passi << Passo(P(i));
    // This last step is what makes the scripted import return true.
    passi << Passo(P::ipp_Importa_TERMINATO);
    v.FImporta = Importa(passi);
    // A list and not a flag, so that a second call to the owner would be seen.
    QList<bool> esiti;
    v.FOnImportazioneTerminata = [&](bool a_ok) { esiti << a_ok; };
    auto logger = std::make_shared<TLoggerInMemoria>();
    TThreadStringBuilder log;
    // The log is passed as a plain pointer to a local, so it has to outlive the import; the wait
    // below sees to that.
    v.AvviaImportazione(logger, &log, 12, u"/tmp/copia.cxp"_s);
    EXPECT_TRUE(v.ImportazioneInCorso());
    EXPECT_FALSE(v.ComandiVisibili());
    ASSERT_TRUE(AttendiFinche([&] { return !v.ImportazioneInCorso(); }));
    EXPECT_EQ(v.Titolo(), u"Importazione terminata correttamente."_s);
    EXPECT_EQ(v.ColoreTitolo(), 0xFF008000u);
    EXPECT_EQ(v.ColoreBordo(), 0xFF90EE90u);
    EXPECT_EQ(v.Progresso(), 100);
    EXPECT_EQ(v.Passo(), QString());
    kit_test::SalvaPng(&v, u"ImportaProgetto_Terminato"_s);
    // Told 360 ms later, not at once; a cancel meanwhile tells nothing more.
    EXPECT_TRUE(esiti.isEmpty());
    v.PulsanteAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !esiti.isEmpty(); }));
    // Longer than the 360 ms delay, so a second notice set off by the click would have arrived
    // before the list is compared.
    kit_test::Attendi(500);
    EXPECT_EQ(esiti, QList<bool>{true});
    // Every line went to the logger with the view's prefix and into the check's log.
    const QStringList righe = logger->Righe();
    EXPECT_TRUE(righe.contains(u"[View ProjectLocalCache Import] Importazione del progetto (12).."_s)) << righe.join(u'|').toStdString();
    EXPECT_TRUE(log.ToString().contains(u"Importazione del progetto (12).."_s));
}

TEST_F(ImportProgressView, RiprovaAfterAnErrorStartsAgainFromZeroAndAnnullaEndsWithoutSuccess) {
    TView v;
    v.resize(420, 360);
    v.show();
    auto corse = std::make_shared<std::atomic<int>>(0);
    // The script ends on an error, so the import returns false as well.
    v.FImporta = Importa({Passo(P::ipp_LetturaProgettoDalServer), Passo(P::ipp_Errore_LetturaProgettoDalServer, u"Receive time-out"_s)},
                         corse);
    QList<bool> esiti;
    v.FOnImportazioneTerminata = [&](bool a_ok) { esiti << a_ok; };
    auto logger = std::make_shared<TLoggerInMemoria>();
    // The check's log is optional and the file path may be empty.
    v.AvviaImportazione(logger, nullptr, 7, QString());
    ASSERT_TRUE(AttendiFinche([&] { return v.ComandiVisibili(); }));
    EXPECT_EQ(v.Passo(), u"Impossibile leggere il progetto dal server.\nReceive time-out"_s);
    kit_test::SalvaPng(&v, u"ImportaProgetto_Errore"_s);

    // Riprova: a scripted import that stops after its first step shows the reset display.
    std::atomic<bool> rilascia{false};
    v.FImporta = [&](std::shared_ptr<ILogFileController>, int64_t, TImportaProgetto_OnProgressProc) {
        ++*corse;
        while (!rilascia) QThread::msleep(5);
        return false;
    };
    // Riprova runs whatever FImporta holds at that moment, so it is replaced before the click. The
    // reset display is checked with no wait, as the click itself sets it.
    v.PulsanteRiprova()->click();
    EXPECT_EQ(v.Progresso(), 0);
    EXPECT_EQ(v.Titolo(), u"Importazione del progetto"_s);
    EXPECT_EQ(v.ColoreTitolo(), 0xFFDAA520u);
    EXPECT_FALSE(v.ComandiVisibili());
    kit_test::SalvaPng(&v, u"ImportaProgetto_Avvio"_s);
    // A second start while it runs is refused with a log line only.
    v.AvviaImportazione(logger, nullptr, 7, QString());
    EXPECT_TRUE(logger->Righe().contains(u"[View ProjectLocalCache Import] Importazione in corso."_s));
    // The import now returns false without having sent a step, so the view has to reach the error
    // display by itself.
    rilascia = true;
    // An import that ended without a last report does not leave the view running.
    ASSERT_TRUE(AttendiFinche([&] { return v.ComandiVisibili(); }));
    // One run from the first start and one from Riprova; the refused start adds none.
    EXPECT_EQ(corse->load(), 2);
    EXPECT_EQ(v.Titolo(), u"Errore: Importazione non eseguita."_s);

    v.PulsanteAnnulla()->click();
    EXPECT_TRUE(logger->Righe().contains(
        u"[View ProjectLocalCache Import] L'utente ha premuto il pulsante [Annulla] nella scheda \"Importazione del progetto\"."_s));
    ASSERT_TRUE(AttendiFinche([&] { return !esiti.isEmpty(); }));
    EXPECT_EQ(esiti, QList<bool>{false});
}

TEST_F(ImportProgressView, ADeviceNotConnectedIsToldAndNoImportStarts) {
    Connesso(false);
    TView v;
    auto corse = std::make_shared<std::atomic<int>>(0);
    // This script would succeed if it ran, so a counter at 0 shows that it was never called.
    v.FImporta = Importa({Passo(P::ipp_Importa_TERMINATO)}, corse);
    v.AvviaImportazione(nullptr, nullptr, 3, QString());
    EXPECT_EQ(FDialogo->Messaggi, QStringList{u"Questo dispositivo non è connesso al server."_s});
    // Gives a wrongly started worker the time to raise the counter.
    kit_test::Attendi(100);
    EXPECT_EQ(corse->load(), 0);
    EXPECT_FALSE(v.ImportazioneInCorso());
    EXPECT_EQ(v.Titolo(), u"Importazione del progetto"_s);
}

}  // namespace Frame_CacheLocale_ImportaProgettoDalServer_Progress_Test_detail
