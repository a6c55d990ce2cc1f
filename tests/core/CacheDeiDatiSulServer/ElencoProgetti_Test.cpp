/*
 * Drives the project list controller against a fake LAN server holding a fake project table. The
 * fixture connects a client and installs it in the global connection controller, then tests put
 * rows straight into the table and let the controller read or delete them. Both operations run
 * asynchronously, so a test starts one, waits until the controller reports it finished, and then
 * looks at the state it published. A state is a snapshot: later changes produce a new one and
 * leave those already held as they were.
 */
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QThreadPool>

#include "../Foundation/PathsTestFolder.h"
#include "../Foundation/UIKitTestWait.h"
#include "../RESTClient/RESTClientTestSupport.h"
#include "CacheDeiDatiSulServer/ElencoProgetti_Unit.h"
#include "FakeLanServer.h"
#include "FakeProjectTable.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "TestSupport.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace ElencoProgetti_Test_detail {

using calvexa_test::FakeLanServer;
using calvexa_test::FakeProjectTable;

namespace {

class ElencoProgettiTest : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        ASSERT_TRUE(FServer.Start());
        // The server has to be started first, because its port is known only then; the client is
        // installed once it is connected.
        auto client = restclient_test::LanController(FServer.Port(), restclient_test::TimeoutsFactory(1000, 1000, 3000));
        ASSERT_TRUE(client->Connect());
        GetClientConnectionController().FmORMotClientController = client;
    }
    void TearDown() override {
        // Background work may still be using the client, so the pool is emptied before the client
        // is released.
        QThreadPool::globalInstance()->waitForDone();
        GetClientConnectionController().FmORMotClientController.reset();
    }
    // Writes directly to the fake table, bypassing the controller and its limit on adding. The
    // returned id is the server's, as shown in the title of a nameless row.
    int64_t Aggiungi(const QString& a_codice, const QString& a_descr) {
        TSQLRecordDefinizioneProgetto r;
        r.Codice = a_codice;
        r.Descrizione = a_descr;
        r.CreatoDTUTC = DateTimeCore::EncodeDateTime(2024, 5, 2, 8, 0, 0, 0);
        return FTable.Add(r);
    }
    // True means only that the reading ended in time, not that it succeeded; for that, check Letto
    // in the state.
    bool Leggi(TElencoProgetti_Controller& a_c) {
        a_c.Aggiorna_Async();
        return uikit_test::AttendiFinche([&] { return !a_c.LetturaInCorso(); });
    }
    static QStringList Titoli(const TElencoProgetti_Stato& a_s) {
        QStringList out;
        for (const auto* r : a_s.Righe->ToArray()) out << r->Text();
        return out;
    }
    // These are the ids of the displayed rows, which the question and the deletion take, not the
    // ids of the server's records.
    static QList<int32_t> Tutte(const TElencoProgetti_Stato& a_s) {
        QList<int32_t> out;
        for (const auto* r : a_s.Righe->ToArray()) out << r->ViewModelId();
        return out;
    }

    TTempDocumentsFolder FDocs;
    FakeLanServer FServer;
    // Built on FServer, so it must stay declared after it.
    FakeProjectTable FTable{FServer};
    restclient_test::ScopedLockRetryPolicy FLockPolicy{5, 10};
};

}  // namespace

TEST_F(ElencoProgettiTest, TheListShowsTitlesAndANoNameRowAndRefusesAThirdProject) {
    Aggiungi(u"L1"_s, u"Lido Sole"_s);
    const int64_t senzaNome = Aggiungi(QString(), QString());
    TElencoProgetti_Controller c;
    int aggiornati = 0;
    QObject::connect(&c, &TElencoProgetti_Controller::Aggiornato, [&] { ++aggiornati; });
    ASSERT_TRUE(Leggi(c));
    const auto s = c.Stato();
    ASSERT_TRUE(s && s->Letto);
    // A row with code and description reads L1 | Lido Sole. One with neither gets a translated
    // text followed by its server id, so it can still be told apart.
    EXPECT_EQ(Titoli(*s), (QStringList{u"L1 | Lido Sole"_s, TTraduci::Id(1113) + u" Id: %1"_s.arg(senzaNome)}));
    EXPECT_TRUE(s->Righe->ToArray().at(0)->Detail().startsWith(u"Creato: "_s)) << s->Righe->ToArray().at(0)->Detail();
    EXPECT_EQ(aggiornati, 1);
    // With two projects listed, adding does nothing.
    EXPECT_EQ(c.AggiungiProgetto(), nullptr);
    EXPECT_EQ(c.Stato(), s);
}

TEST_F(ElencoProgettiTest, AddingGivesAnUnnamedRowOnlyAfterAReading) {
    TElencoProgetti_Controller c;
    EXPECT_EQ(c.AggiungiProgetto(), nullptr);  // nothing read yet
    Aggiungi(u"L1"_s, QString());
    ASSERT_TRUE(Leggi(c));
    // Kept from before the addition, to compare with the new state.
    const auto prima = c.Stato();
    const TProgettoModel* nuovo = c.AggiungiProgetto();
    ASSERT_TRUE(nuovo);
    EXPECT_FALSE(nuovo->FUID.isEmpty());
    EXPECT_EQ(c.Stato()->Count(), 2);
    EXPECT_EQ(prima->Count(), 1);  // the earlier snapshot is untouched
    EXPECT_EQ(FTable.Count(), 1);  // not written to the server
}

// No selection gives no question, one row is named by its title, and several are only counted.
// Three rows can be listed because they were put into the table directly.
TEST_F(ElencoProgettiTest, TheQuestionsForOneAndForThree) {
    Aggiungi(u"A"_s, u"Uno"_s);
    Aggiungi(u"B"_s, u"Due"_s);
    Aggiungi(u"C"_s, u"Tre"_s);
    TElencoProgetti_Controller c;
    ASSERT_TRUE(Leggi(c));
    const QList<int32_t> tutte = Tutte(*c.Stato());
    EXPECT_EQ(c.DomandaElimina({}), QString());
    EXPECT_EQ(c.DomandaElimina({tutte.at(1)}), u"Si desidera eliminare il progetto \"B | Due\" ?"_s);
    EXPECT_EQ(c.DomandaElimina(tutte), u"Si desidera eliminare 3 progetti ?"_s);
}

TEST_F(ElencoProgettiTest, DeletionsRunOffTheMainThreadAndAFailedOneIsNamed) {
    Aggiungi(u"A"_s, u"Uno"_s);
    const int64_t due = Aggiungi(u"B"_s, u"Due"_s);
    TElencoProgetti_Controller c;
    ASSERT_TRUE(Leggi(c));
    // An empty result means success, so the text starts as a dash: otherwise a signal that never
    // came would look like a successful deletion.
    QString esito = u"-"_s;
    QObject::connect(&c, &TElencoProgetti_Controller::EliminazioneTerminata, [&](const QString& e) { esito = e; });
    const QList<int32_t> righe = Tutte(*c.Stato());
    c.Elimina_Async({righe.at(0)});
    // A deletion is followed by a new reading, so both must be over before the state is examined.
    ASSERT_TRUE(uikit_test::AttendiFinche([&] { return !c.EliminazioneInCorso() && !c.LetturaInCorso(); }));
    EXPECT_EQ(esito, QString());
    EXPECT_EQ(FTable.Count(), 1);
    EXPECT_EQ(c.Stato()->Count(), 1);
    // The server refuses the next one.
    FTable.SetFailing(true);
    // The row ids are taken again from the current state, since the list was read anew after the
    // first deletion.
    c.Elimina_Async(Tutte(*c.Stato()));
    ASSERT_TRUE(uikit_test::AttendiFinche([&] { return !c.EliminazioneInCorso() && !c.LetturaInCorso(); }));
    EXPECT_EQ(esito, u"Eliminazione del progetto \"B | Due\" non riuscita."_s);
    EXPECT_EQ(FTable.Row(due).ID, due);
    // And the reading that followed failed: it says why instead of showing no projects.
    ASSERT_TRUE(c.Stato());
    EXPECT_FALSE(c.Stato()->Letto);
    EXPECT_TRUE(c.Stato()->Errore.startsWith(u"Impossibile leggere l'elenco dei progetti dal server."_s)) << c.Stato()->Errore;
    // Adding needs a successful reading, so a failed one blocks it just as having read nothing
    // does.
    EXPECT_EQ(c.AggiungiProgetto(), nullptr);
}

// The second row is added between the two requests, so only the later reading is sure to contain
// both. One signal and a count of 2 show that the earlier result was not announced separately.
TEST_F(ElencoProgettiTest, TwoQuickRefreshesShowTheNewestReadingOnce) {
    Aggiungi(u"A"_s, u"Uno"_s);
    TElencoProgetti_Controller c;
    int aggiornati = 0;
    QObject::connect(&c, &TElencoProgetti_Controller::Aggiornato, [&] { ++aggiornati; });
    c.Aggiorna_Async();
    Aggiungi(u"B"_s, u"Due"_s);
    c.Aggiorna_Async();
    ASSERT_TRUE(uikit_test::AttendiFinche([&] { return !c.LetturaInCorso(); }));
    EXPECT_EQ(aggiornati, 1);
    EXPECT_EQ(c.Stato()->Count(), 2);
}

}  // namespace ElencoProgetti_Test_detail
