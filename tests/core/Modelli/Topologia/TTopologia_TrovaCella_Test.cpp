// Finding a spot by id keeps answering the walk's first match while the layout is edited
// between lookups: spots renamed in place, sectors removed or added in front, beaches cleared.
#include <gtest/gtest.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QFuture>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <memory>

#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TTopologia_TrovaCella_Test_detail {

TSettore* AddSector(TSpiaggia* a_beach, const QString& a_id, const QStringList& a_spots) {
    auto sector = std::make_unique<TSettore>();
    sector->SettoreId = a_id;
    for (const QString& id : a_spots) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = id;
        c->Codice = id;
        sector->Add(std::move(c));
    }
    TSettore* raw = sector.get();
    a_beach->Settori()->Add(std::move(sector));
    return raw;
}

// Beach {B0}: sector {S0} {A} {B}, sector {S1} {C} {A}; beach {B1}: sector {S2} {D}.
struct TLayout {
    TLayout() {
        for (int b = 0; b < 2; ++b) {
            auto beach = std::make_unique<TSpiaggia>();
            beach->Id = u"{B%1}"_s.arg(b);
            Beaches[b] = beach.get();
            (void)Topology.Spiagge()->Add(std::move(beach));
        }
        AddSector(Beaches[0], u"{S0}"_s, {u"{A}"_s, u"{B}"_s});
        AddSector(Beaches[0], u"{S1}"_s, {u"{C}"_s, u"{A}"_s});
        AddSector(Beaches[1], u"{S2}"_s, {u"{D}"_s});
    }
    // "beach/sector/code" of the spot found, "-" for none.
    QString Where(const QString& a_id) const {
        TSpiaggia* b = nullptr;
        TSettore* s = nullptr;
        TCellaNelSettore* c = nullptr;
        if (!Topology.TrovaCella(a_id, b, s, c)) return u"-"_s;
        EXPECT_EQ(c->CellaId, a_id);
        EXPECT_EQ(b->Settori()->TrovaCella_perId(a_id), c);  // the beach's own walk agrees
        return b->Id + u'/' + s->SettoreId + u'/' + c->Codice;
    }
    TTopologia Topology;
    TSpiaggia* Beaches[2] = {};
};

TEST(TTopologia_TrovaCella, AnswersTheFirstMatchOfTheWalk) {
    TLayout l;
    EXPECT_EQ(l.Where(u"{A}"_s), u"{B0}/{S0}/{A}"_s);  // repeated id: the first one
    EXPECT_EQ(l.Where(u"{C}"_s), u"{B0}/{S1}/{C}"_s);
    EXPECT_EQ(l.Where(u"{D}"_s), u"{B1}/{S2}/{D}"_s);
    EXPECT_EQ(l.Where(u"{a}"_s), u"-"_s);  // exact comparison
    EXPECT_EQ(l.Where(QString()), u"-"_s);
    EXPECT_EQ(l.Topology.CellaId_to_SpiaggiaId(u"{D}"_s), u"{B1}"_s);
}

TEST(TTopologia_TrovaCella, FollowsEditsMadeAfterALookup) {
    TLayout l;
    ASSERT_EQ(l.Where(u"{B}"_s), u"{B0}/{S0}/{B}"_s);
    ASSERT_EQ(l.Where(u"{D}"_s), u"{B1}/{S2}/{D}"_s);

    // Renamed in place: the old id is gone, the new one is found at once.
    l.Beaches[0]->Settori()->Find(u"{S0}"_s)->Celle()->List()[1]->CellaId = u"{E}"_s;
    EXPECT_EQ(l.Where(u"{B}"_s), u"-"_s);
    EXPECT_EQ(l.Where(u"{E}"_s), u"{B0}/{S0}/{B}"_s);

    // The first sector removed: every later spot moves up, the repeated id now answers its second.
    ASSERT_TRUE(l.Beaches[0]->Settori()->Delete(u"{S0}"_s));
    EXPECT_EQ(l.Where(u"{A}"_s), u"{B0}/{S1}/{A}"_s);
    EXPECT_EQ(l.Where(u"{E}"_s), u"-"_s);
    EXPECT_EQ(l.Where(u"{C}"_s), u"{B0}/{S1}/{C}"_s);

    // A spot added later is found too.
    AddSector(l.Beaches[1], u"{S3}"_s, {u"{F}"_s});
    EXPECT_EQ(l.Where(u"{F}"_s), u"{B1}/{S3}/{F}"_s);
    EXPECT_EQ(l.Where(u"{D}"_s), u"{B1}/{S2}/{D}"_s);

    // The second beach cleared: its spots are gone, the first beach's remain.
    l.Beaches[1]->Settori()->Clear();
    EXPECT_EQ(l.Where(u"{D}"_s), u"-"_s);
    EXPECT_EQ(l.Where(u"{F}"_s), u"-"_s);
    EXPECT_EQ(l.Where(u"{C}"_s), u"{B0}/{S1}/{C}"_s);

    (void)l.Topology.TakeOwnership();
    EXPECT_EQ(l.Topology.TrovaCella_SoloCella(u"{C}"_s), nullptr);
}

TEST(TTopologia_TrovaCella, ReadersOnSeveralThreadsGetTheSameAnswers) {
    TTopologia topology;
    auto beach = std::make_unique<TSpiaggia>();
    beach->Id = u"{B}"_s;
    QStringList ids;
    for (int i = 0; i < 500; ++i) ids << u"{P%1}"_s.arg(i);
    AddSector(beach.get(), u"{S}"_s, ids);
    ASSERT_TRUE(topology.Spiagge()->Add(std::move(beach)));
    auto reader = [&topology, &ids](int a_from) {
        int found = 0;
        for (int k = 0; k < 2000; ++k) {
            const QString& id = ids[(a_from + k * 7) % ids.size()];
            const TCellaNelSettore* c = topology.TrovaCella_SoloCella(id);
            if (c && c->CellaId == id) ++found;
        }
        return found;
    };
    QList<QFuture<int>> futures;
    for (int t = 0; t < 4; ++t) futures << QtConcurrent::run(reader, t * 31);
    for (auto& f : futures) EXPECT_EQ(f.result(), 2000);
}

// Each thread keeps the index it last took: it must still follow a refill made on another thread,
// and never answer for one topology from another's index, even one built at a freed one's address.
TEST(TTopologia_TrovaCella, AThreadFollowsRefillsAndOtherTopologies) {
    // One other thread, always the same (a pool may run a task on the thread that waits for it).
    std::mutex m;
    std::condition_variable cv;
    std::function<void()> task;
    bool done = false, stop = false;
    std::thread other([&] {
        std::unique_lock l(m);
        for (;;) {
            cv.wait(l, [&] { return task || stop; });
            if (!task) return;
            task();
            task = nullptr;
            done = true;
            cv.notify_all();
        }
    });
    auto there = [&](const TLayout& a_layout, const QString& a_id) {
        QString out;
        std::unique_lock l(m);
        done = false;
        task = [&] { out = a_layout.Where(a_id); };
        cv.notify_all();
        cv.wait(l, [&] { return done; });
        return out;
    };
    struct TFine {
        std::function<void()> F;
        ~TFine() { F(); }
    } fine{[&] {
        {
            const std::lock_guard l(m);
            stop = true;
        }
        cv.notify_all();
        other.join();
    }};
    TLayout l;
    // The first {A} renamed before any look-up: the repeated id answers its second place, and
    // the other thread now holds an index where {A} lies in the second sector.
    l.Beaches[0]->Settori()->Find(u"{S0}"_s)->Celle()->List()[0]->CellaId = u"{Q}"_s;
    EXPECT_EQ(there(l, u"{A}"_s), u"{B0}/{S1}/{A}"_s);
    EXPECT_EQ(there(l, u"{Q}"_s), u"{B0}/{S0}/{A}"_s);
    EXPECT_EQ(l.Where(u"{A}"_s), u"{B0}/{S1}/{A}"_s);
    // A spot added after: found on both threads.
    AddSector(l.Beaches[1], u"{S3}"_s, {u"{F}"_s});
    EXPECT_EQ(l.Where(u"{F}"_s), u"{B1}/{S3}/{F}"_s);
    EXPECT_EQ(there(l, u"{F}"_s), u"{B1}/{S3}/{F}"_s);

    // Another layout, unchanged, in turn with it on both threads: its {A} is still its first.
    TLayout another;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(there(another, u"{A}"_s), u"{B0}/{S0}/{A}"_s);
        EXPECT_EQ(there(l, u"{A}"_s), u"{B0}/{S1}/{A}"_s);
        EXPECT_EQ(another.Where(u"{A}"_s), u"{B0}/{S0}/{A}"_s);
        EXPECT_EQ(l.Where(u"{A}"_s), u"{B0}/{S1}/{A}"_s);
    }
    // Layouts made and freed in turn, often at the same address: each answers its own spots.
    for (int k = 0; k < 4; ++k) {
        auto t = std::make_unique<TLayout>();
        const bool rinominato = k % 2 == 0;
        if (rinominato) t->Beaches[0]->Settori()->Find(u"{S0}"_s)->Celle()->List()[0]->CellaId = u"{Q}"_s;
        const QString atteso = rinominato ? u"{B0}/{S1}/{A}"_s : u"{B0}/{S0}/{A}"_s;
        EXPECT_EQ(there(*t, u"{A}"_s), atteso);
        EXPECT_EQ(t->Where(u"{A}"_s), atteso);
    }
}

}  // namespace TTopologia_TrovaCella_Test_detail
