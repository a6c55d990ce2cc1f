// A worker thread of its own: jobs run one after the other, in the order given, on one thread that
// is not the caller's; a caller that waits for a job gets what it threw; a job that waits for the
// thread from inside runs at once; the thread tells whether someone waits for it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/TFiloDiLavoro_Unit.h"
#include "TestSupport.h"

namespace TFiloDiLavoro_Test_detail {

// Until a_vero holds, or the hang limit; whether it held.
template <class F>
bool AttendiCheDiventi(F a_vero) {
    const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(calvexa_test::kHangMs);
    while (!a_vero()) {
        if (std::chrono::steady_clock::now() > fine) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace TFiloDiLavoro_Test_detail

using namespace TFiloDiLavoro_Test_detail;

TEST(WorkerThread, JobsRunInTheOrderGivenOnOneThreadThatIsNotTheCallers) {
    TFiloDiLavoro filo;
    EXPECT_FALSE(filo.SuQuestoFilo());
    std::vector<int> fatti;
    std::vector<std::thread::id> fili;
    std::vector<bool> suQuesto;
    for (int i = 0; i < 40; ++i)
        filo.Accoda([&, i] {
            fatti.push_back(i);
            fili.push_back(std::this_thread::get_id());
            suQuesto.push_back(filo.SuQuestoFilo());
        });
    // A job waited for runs after every job queued before it.
    filo.Esegui([&] {
        fatti.push_back(40);
        fili.push_back(std::this_thread::get_id());
        suQuesto.push_back(filo.SuQuestoFilo());
    });
    ASSERT_EQ(fatti.size(), 41u);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_EQ(fatti[size_t(i)], i);
        EXPECT_EQ(fili[size_t(i)], fili.front());
        EXPECT_TRUE(suQuesto[size_t(i)]);
    }
    EXPECT_NE(fili.front(), std::this_thread::get_id());
    EXPECT_FALSE(filo.SuQuestoFilo());
}

TEST(WorkerThread, ACallerWaitsForItsJobAndGetsWhatItThrew) {
    TFiloDiLavoro filo;
    // Esegui returns once its job ran, after the jobs queued before it.
    std::promise<void> via;
    std::shared_future<void> cancello = via.get_future().share();
    bool primoFatto = false;
    filo.Accoda([&, cancello] {
        cancello.wait();
        primoFatto = true;
    });
    int valore = 0;
    std::future<void> esegui = std::async(std::launch::async, [&] { filo.Esegui([&] { valore = 7; }); });
    ASSERT_TRUE(AttendiCheDiventi([&] { return filo.QualcunoAttende(); }));
    EXPECT_EQ(esegui.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    via.set_value();
    ASSERT_EQ(esegui.wait_for(std::chrono::milliseconds(calvexa_test::kHangMs)), std::future_status::ready);
    esegui.get();
    EXPECT_TRUE(primoFatto);
    EXPECT_EQ(valore, 7);

    try {
        filo.Esegui([] { throw std::runtime_error("posto non trovato"); });
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "posto non trovato");
    }
    // A queued job that throws loses only itself: the thread goes on with the next ones.
    filo.Accoda([] { throw std::logic_error("ignorato"); });
    bool dopo = false;
    EXPECT_NO_THROW(filo.Esegui([&] { dopo = true; }));
    EXPECT_TRUE(dopo);
}

TEST(WorkerThread, WaitingForTheThreadFromOneOfItsJobsRunsAtOnce) {
    TFiloDiLavoro filo;
    std::thread::id esterno, interno;
    bool attesoDentro = false;
    std::string errore;
    filo.Esegui([&] {
        esterno = std::this_thread::get_id();
        filo.Esegui([&] { interno = std::this_thread::get_id(); });
        filo.Attendi();
        attesoDentro = true;
        try {
            filo.Esegui([] { throw std::runtime_error("dentro"); });
        } catch (const std::runtime_error& e) {
            errore = e.what();
        }
    });
    EXPECT_NE(esterno, std::this_thread::get_id());
    EXPECT_EQ(interno, esterno);
    EXPECT_TRUE(attesoDentro);
    EXPECT_EQ(errore, "dentro");
    // Queued from inside, a job runs after the one that queued it, and Attendi waits for it.
    std::vector<int> ordine;
    filo.Esegui([&] {
        filo.Accoda([&] { ordine.push_back(2); });
        ordine.push_back(1);
    });
    filo.Attendi();
    EXPECT_EQ(ordine, (std::vector<int>{1, 2}));
}

TEST(WorkerThread, AttendiReturnsOnceEveryJobGivenSoFarHasRun) {
    TFiloDiLavoro filo;
    filo.Attendi();  // nothing given yet: at once
    std::promise<void> via;
    std::shared_future<void> cancello = via.get_future().share();
    std::atomic<int> fatti{0};
    filo.Accoda([cancello, &fatti] {
        cancello.wait();
        ++fatti;
    });
    for (int i = 0; i < 5; ++i) filo.Accoda([&fatti] { ++fatti; });
    std::future<int> visti = std::async(std::launch::async, [&] {
        filo.Attendi();
        return fatti.load();
    });
    ASSERT_TRUE(AttendiCheDiventi([&] { return filo.QualcunoAttende(); }));
    // The first job holds the thread: the waiter is still waiting.
    EXPECT_EQ(visti.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    via.set_value();
    ASSERT_EQ(visti.wait_for(std::chrono::milliseconds(calvexa_test::kHangMs)), std::future_status::ready);
    EXPECT_EQ(visti.get(), 6);
    EXPECT_FALSE(filo.QualcunoAttende());
}

// Seen from a job that runs while another caller waits in Esegui or in Attendi: true; with only
// queued jobs and nobody waiting: false; after the waiter got its answer: false again.
TEST(WorkerThread, SomeoneWaitsIsTrueWhileACallerWaitsForTheThread) {
    struct TCaso {
        const char* Nome;
        void (*Aspetta)(TFiloDiLavoro&);
    };
    const TCaso casi[] = {
        {"Esegui", [](TFiloDiLavoro& f) { f.Esegui([] {}); }},
        {"Attendi", [](TFiloDiLavoro& f) { f.Attendi(); }},
    };
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TFiloDiLavoro filo;
        std::promise<bool> soloAccodati;
        filo.Accoda([&] { soloAccodati.set_value(filo.QualcunoAttende()); });
        EXPECT_FALSE(soloAccodati.get_future().get());

        std::promise<void> partito;
        std::shared_future<void> cancello = partito.get_future().share();
        std::promise<bool> visto;
        filo.Accoda([&, cancello] {
            cancello.wait();
            visto.set_value(AttendiCheDiventi([&] { return filo.QualcunoAttende(); }));
        });
        std::thread chiAspetta([&] { c.Aspetta(filo); });
        partito.set_value();
        EXPECT_TRUE(visto.get_future().get());
        chiAspetta.join();
        EXPECT_FALSE(filo.QualcunoAttende());
    }
}

// Destroyed while a job holds the thread: what is queued still runs on the thread, and a job given
// once the destruction began runs on the caller's thread at once (as the freeing thread's users
// rely on at the end of the process).
TEST(WorkerThread, DestroyedItRunsWhatIsQueuedAndAJobGivenMeanwhileRunsOnTheCaller) {
    auto* filo = new TFiloDiLavoro();
    std::promise<void> via;
    std::shared_future<void> cancello = via.get_future().share();
    filo->Accoda([cancello] { cancello.wait(); });
    const std::thread::id chiamante = std::this_thread::get_id();
    std::atomic<int> sulFilo{0}, sulChiamante{0};
    const auto lavoro = [&] { ++(std::this_thread::get_id() == chiamante ? sulChiamante : sulFilo); };
    for (int i = 0; i < 3; ++i) filo->Accoda(lavoro);
    std::thread distruttore([filo] { delete filo; });
    int dati = 3;
    // Until one is refused: each one before is queued behind the held thread.
    ASSERT_TRUE(AttendiCheDiventi([&] {
        filo->Accoda(lavoro);
        ++dati;
        return sulChiamante.load() > 0;
    }));
    EXPECT_EQ(sulChiamante.load(), 1);
    via.set_value();
    distruttore.join();
    EXPECT_EQ(sulFilo.load(), dati - 1);
}
