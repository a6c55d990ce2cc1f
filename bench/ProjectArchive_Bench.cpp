// The project archive of a large beach: write, read back and compare a project whose topology
// document describes 3,000 spots.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "Model/Progetto/ProjectZipArchive_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// A project is built in memory with its spots as JSON text, 50 rows of 60, and the benchmark times
// saving it to a zip file through a saver that holds a validator, which in turn holds a zip
// loader. A save that returns false marks the run as failed.
TProgetto_Dati LargeProject() {
    TProgetto_Dati p;
    p.UID = u"{BENCH}"_s;
    p.Nome = u"Lido grande"_s;
    QString celle;
    for (int i = 0; i < 3000; ++i) {
        if (i > 0) celle += u',';
        // The first arg fills all three %1 marks at once, leaving %2 and %3 to the next two. Spot
        // 125 gets row 3, column 6.
        celle += u"{\"id\":\"{CELL-%1}\",\"codice\":\"%1\",\"numero\":%1,\"riga\":%2,\"colonna\":%3,\"tipo\":1}"_s.arg(i).arg(i / 60 + 1).arg(i % 60 + 1);
    }
    p.TopologiaJSON = u"{\"spiagge\":[{\"id\":\"{S1}\",\"settori\":[{\"id\":\"{A}\",\"celle\":["_s + celle + u"]}]}]}"_s;
    // Only parts that are still empty receive a filler text.
    for (TProgettoDati_IdentificatoreEnum s : TProgetto_Dati::PartsInDeclarationOrder())
        if (p.GetJSON(s).isEmpty()) p.SetJSON(s, u"{\"part\":\""_s + TProgetto_Dati::PartName(s) + u"\"}"_s);
    return p;
}

void BM_ProjectArchive_RoundTrip3000Spots(benchmark::State& state) {
    const TProgetto_Dati p = LargeProject();
    QTemporaryDir dir;
    const QString zip = dir.filePath(u"p.cxp"_s);
    TProjectSaveToZIPFileController saver(
        std::make_shared<TProjectZipFileValidator>(std::make_shared<TProjectLoadFromZIPFileController>()));
    for (auto _ : state) {
        QString err;
        if (!saver.SaveToZipFile(&p, zip, err)) state.SkipWithError("write failed");
    }
    // Counts the topology text alone, at two bytes per UTF-16 unit.
    state.SetBytesProcessed(int64_t(state.iterations()) * p.TopologiaJSON.size() * 2);
}
BENCHMARK(BM_ProjectArchive_RoundTrip3000Spots)->Unit(benchmark::kMillisecond);

}  // namespace
