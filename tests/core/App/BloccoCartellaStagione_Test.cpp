// One program per season: the start takes the season folder before it writes anything there; a
// second start on it is refused with the folder named, and a folder that cannot be written is
// told as such.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>
#include <memory>
#include <string>

#include "../Foundation/PathsTestFolder.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "ChildTest_TestSupport.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace BloccoCartellaStagione_Test_detail {

using TEsito = TBloccoCartellaStagione_Esito;

// Every name and content under the folder, to show that a refused start wrote nothing.
QMap<QString, QByteArray> Contenuto(const QString& a_folder) {
    QMap<QString, QByteArray> out;
    const QDir dir(a_folder);
    for (const QFileInfo& fi : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(fi.absoluteFilePath());
        out.insert(fi.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<dir>"));
    }
    return out;
}

QString MessaggioGiaAperta(const QString& a_folder, qint64 a_pid) {
    return u"La cartella dei dati \""_s + a_folder + u"\" è già aperta da un altro Calvexa (processo "_s +
           QString::number(a_pid) +
           u" su questo computer): due programmi sulla stessa stagione darebbero gli stessi numeri alle ricevute. "
           u"Chiudere l'altro Calvexa, poi riavviare il programma."_s;
}

TEST(BloccoCartellaStagione, ASecondLockOnTheSeasonIsRefusedWritingNothingAndFreedWhenTheFirstEnds) {
    TTempDocumentsFolder docs;
    const QString stagione = docs.Season();
    ASSERT_FALSE(QFileInfo::exists(stagione));
    TEsito esito = TEsito::NonScrivibile;
    QString messaggio;
    auto primo = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
    ASSERT_TRUE(primo) << messaggio;
    EXPECT_EQ(esito, TEsito::Preso);
    EXPECT_TRUE(messaggio.isEmpty());
    // The season folder is made for its lock.
    EXPECT_EQ(primo->Cartella(), stagione);
    EXPECT_TRUE(QFileInfo(primo->FilePathAndName()).isFile());
    EXPECT_EQ(QFileInfo(primo->FilePathAndName()).path(), stagione);

    const auto prima = Contenuto(stagione);
    for (int volta = 0; volta < 2; ++volta) {
        auto secondo = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
        EXPECT_FALSE(secondo);
        EXPECT_EQ(esito, TEsito::GiaInUso);
        EXPECT_EQ(messaggio, MessaggioGiaAperta(stagione, QCoreApplication::applicationPid()));
        EXPECT_EQ(Contenuto(stagione), prima);
    }

    primo.reset();
    EXPECT_FALSE(QFileInfo::exists(stagione + u"/"_s + QString::fromUtf16(TBloccoCartellaStagione::kNomeFile)));
    auto dopo = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
    EXPECT_TRUE(dopo) << messaggio;
    EXPECT_EQ(esito, TEsito::Preso);
}

TEST(BloccoCartellaStagione, ASeasonFolderThatCannotBeWrittenIsToldWithTheFolderAndTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chiusa = QDir::cleanPath(dir.filePath(u"Calvexa2024"_s));
    const QString sotto = QDir::cleanPath(dir.filePath(u"Chiusa/Calvexa2024"_s));
    test_support::TReadOnlyFolder solaLettura(chiusa);
    test_support::TReadOnlyFolder genitore(dir.filePath(u"Chiusa"_s));
    if (solaLettura.Writable() || genitore.Writable()) GTEST_SKIP() << "this machine lets every folder be written";
    const struct {
        QString Cartella;
        QString Motivo;
    } casi[] = {
        {chiusa, u"non è possibile crearvi file ("_s},
        {sotto, u"la cartella non c'è e non può essere creata"_s},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Cartella.toStdString());
        TEsito esito = TEsito::Preso;
        QString messaggio;
        EXPECT_FALSE(TBloccoCartellaStagione::Prendi(c.Cartella, esito, messaggio));
        EXPECT_EQ(esito, TEsito::NonScrivibile);
        EXPECT_TRUE(messaggio.startsWith(u"La cartella dei dati \""_s + c.Cartella + u"\" non può essere scritta: "_s +
                                         c.Motivo))
            << messaggio;
        EXPECT_TRUE(messaggio.endsWith(u"Calvexa non può lavorare su questa stagione: controllare i permessi della "
                                       u"cartella o lo spazio su disco, poi riavviare il programma."_s))
            << messaggio;
        EXPECT_FALSE(messaggio.contains(u"già aperta"_s));
    }
}

TEST(BloccoCartellaStagione, ALockOfAnotherComputerIsRefusedNamingItAndTheLockFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stagione = QDir::cleanPath(dir.path());
    const QString file = stagione + u"/"_s + QString::fromUtf16(TBloccoCartellaStagione::kNomeFile);
    // The lock file's lines: process id, program, computer.
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4242\ncalvexa\ncassa-due\n");
    }
    TEsito esito = TEsito::Preso;
    QString messaggio;
    EXPECT_FALSE(TBloccoCartellaStagione::Prendi(stagione, esito, messaggio));
    EXPECT_EQ(esito, TEsito::GiaInUso);
    EXPECT_EQ(messaggio, u"La cartella dei dati \""_s + stagione +
                             u"\" è già aperta da un altro Calvexa sul computer \"cassa-due\": due programmi sulla stessa "
                             u"stagione darebbero gli stessi numeri alle ricevute. Chiudere l'altro Calvexa, poi riavviare "
                             u"il programma; se su quel computer Calvexa non è più aperto, eliminare il file \""_s +
                             file + u"\"."_s);
}

// ---------------------------------------------------------------- a second program

constexpr const char* kFiglioDocumenti = "CALVEXA_TEST_SEASON_LOCK_DOCUMENTS";
// What the child says begins its line with this, among the test framework's own lines.
constexpr const char* kRiga = "[blocco] ";

// Run only as a child of the tests below: takes the season as the program's start does, says
// what came of it, and holds it until its input ends.
TEST(BloccoCartellaStagioneFiglio, TakesTheSeasonAsTheStartDoes) {
    const QString documenti = qEnvironmentVariable(kFiglioDocumenti);
    if (documenti.isEmpty()) GTEST_SKIP() << "child mode of the season lock's tests";
    qputenv("CALVEXA_DOCUMENTS_DIR", documenti.toUtf8());
    TEsito esito = TEsito::NonScrivibile;
    QString messaggio;
    const auto blocco = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
    std::cout << kRiga << (blocco ? std::string("preso") : "rifiutato: " + messaggio.toStdString()) << std::endl;
    std::string riga;
    while (blocco && std::getline(std::cin, riga)) {
    }
}

class BloccoCartellaStagioneTraProgrammi : public ::testing::Test {
protected:
    // Starts a program on the season and answers what came of its taking it.
    QByteArray Avvia() {
        FFiglio = calvexa_test::AvviaCasoFiglio(u"BloccoCartellaStagioneFiglio.TakesTheSeasonAsTheStartDoes"_s,
                                                {{QString::fromLatin1(kFiglioDocumenti), FDocs.Path()}});
        if (!FFiglio->waitForStarted(calvexa_test::kHangMs)) return {};
        QByteArray out;
        for (;;) {
            const qsizetype inizio = out.indexOf(kRiga);
            const qsizetype fine = inizio < 0 ? -1 : out.indexOf('\n', inizio);
            if (fine >= 0) return out.mid(inizio + qstrlen(kRiga), fine - inizio - qstrlen(kRiga));
            if (!FFiglio->waitForReadyRead(calvexa_test::kHangMs)) return out;
            out += FFiglio->readAllStandardOutput();
        }
    }
    void TearDown() override {
        if (FFiglio && FFiglio->state() != QProcess::NotRunning) {
            FFiglio->closeWriteChannel();
            if (!FFiglio->waitForFinished(calvexa_test::kHangMs)) FFiglio->kill();
        }
    }

    TTempDocumentsFolder FDocs;
    std::unique_ptr<QProcess> FFiglio;
};

TEST_F(BloccoCartellaStagioneTraProgrammi, WhileAnotherProgramHoldsTheSeasonAStartIsRefusedAndWritesNothing) {
    ASSERT_EQ(Avvia(), QByteArray("preso"));
    const qint64 altro = FFiglio->processId();
    const auto prima = Contenuto(FDocs.Season());
    TEsito esito = TEsito::Preso;
    QString messaggio;
    EXPECT_FALSE(TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio));
    EXPECT_EQ(esito, TEsito::GiaInUso);
    EXPECT_EQ(messaggio, MessaggioGiaAperta(FDocs.Season(), altro));
    EXPECT_EQ(Contenuto(FDocs.Season()), prima);

    // The other program ends: its season is free.
    FFiglio->closeWriteChannel();
    ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
    EXPECT_TRUE(TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio)) << messaggio;
}

TEST_F(BloccoCartellaStagioneTraProgrammi, ASecondProgramIsRefusedWhileThisOneHoldsTheSeason) {
    TEsito esito = TEsito::NonScrivibile;
    QString messaggio;
    const auto blocco = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
    ASSERT_TRUE(blocco) << messaggio;
    const auto prima = Contenuto(FDocs.Season());
    EXPECT_EQ(Avvia(), (u"rifiutato: "_s + MessaggioGiaAperta(FDocs.Season(), QCoreApplication::applicationPid())).toUtf8());
    ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
    EXPECT_EQ(Contenuto(FDocs.Season()), prima);
}

TEST_F(BloccoCartellaStagioneTraProgrammi, TheLockOfAProgramThatWasKilledIsTakenOver) {
    ASSERT_EQ(Avvia(), QByteArray("preso"));
    FFiglio->kill();  // SIGKILL: its lock file stays behind
    ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
    const QString file = FDocs.Season() + u"/"_s + QString::fromUtf16(TBloccoCartellaStagione::kNomeFile);
    ASSERT_TRUE(QFileInfo::exists(file));
    TEsito esito = TEsito::NonScrivibile;
    QString messaggio;
    const auto blocco = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
    EXPECT_TRUE(blocco) << messaggio;
    EXPECT_EQ(esito, TEsito::Preso);
    // Now this program's: another start is refused with this process named.
    ASSERT_NE(blocco, nullptr);
    EXPECT_EQ(Avvia(), (u"rifiutato: "_s + MessaggioGiaAperta(FDocs.Season(), QCoreApplication::applicationPid())).toUtf8());
}

}  // namespace BloccoCartellaStagione_Test_detail
