// One program per season: the start takes the season folder before it writes anything there; a
// second start on it is refused with the folder, the lock file and its holder named, and a folder
// that cannot be written is told as such. Only a running program keeps a season: a lock file left
// behind, whatever it holds and whatever it is, is taken over, and a program that ends by a kill
// or by the system's request lets its season go.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <iostream>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../Foundation/PathsTestFolder.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "ChildTest_TestSupport.h"
#include "Foundation/BloccoSuFile_Unit.h"
#include "Foundation/SegnaliDiChiusura_Unit.h"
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

QString FileDelBlocco(const QString& a_folder) { return a_folder + u"/"_s + QString::fromUtf16(TBloccoCartellaStagione::kNomeFile); }

QString Rimedio() {
    return u": due programmi sulla stessa stagione darebbero gli stessi numeri alle ricevute. Chiudere l'altro Calvexa, "
           u"poi riavviare il programma."_s;
}

// The refusal of a start while the process a_pid of this computer holds the season: the folder,
// the file and the holder (its user and since when) named.
bool GiaApertaDa(const QString& a_messaggio, const QString& a_folder, qint64 a_pid) {
    const QRegularExpression forma(
        u"^La cartella dei dati \""_s + QRegularExpression::escape(a_folder) +
        u"\" è già aperta da un altro Calvexa \\(processo "_s + QString::number(a_pid) +
        u" dell'utente \"[^\"]+\" su questo computer, dalle \\d\\d:\\d\\d del \\d\\d/\\d\\d/\\d{4}\\), che ne tiene il file \""_s +
        QRegularExpression::escape(FileDelBlocco(a_folder)) + u"\""_s + QRegularExpression::escape(Rimedio()) + u"$"_s);
    return forma.match(a_messaggio).hasMatch();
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
        EXPECT_TRUE(GiaApertaDa(messaggio, stagione, QCoreApplication::applicationPid())) << messaggio;
        EXPECT_EQ(Contenuto(stagione), prima);
    }

    primo.reset();
    EXPECT_FALSE(QFileInfo::exists(FileDelBlocco(stagione)));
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

// What a power cut, a kill, a person or another version may leave under the lock's name.
struct TLasciato {
    const char* Nome;
    std::function<void(const QString& a_file, const QString& a_altrove)> Fai;
};

void Scrivi(const QString& a_file, const QByteArray& a_testo, QFile::Permissions a_permessi = {}) {
    QFile f(a_file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << a_file.toStdString();
    f.write(a_testo);
    f.close();
    if (a_permessi) ASSERT_TRUE(QFile::setPermissions(a_file, a_permessi));
}

const QList<TLasciato>& Lasciati() {
    static const QList<TLasciato> casi = {
        {"empty (a power cut right after it was made)", [](const QString& f, const QString&) { Scrivi(f, {}); }},
        {"cut short", [](const QString& f, const QString&) { Scrivi(f, "pid=12"); }},
        {"garbage", [](const QString& f, const QString&) { Scrivi(f, QByteArray("\x00\xff\x01=\n==pid=-3\r\x7f", 14)); }},
        {"naming this very process (the same id in a container at every start)",
         [](const QString& f, const QString&) {
             Scrivi(f, TBloccoSuFile_Titolare::QuestoProcesso().Testo());
         }},
        {"an earlier version's, of another computer",
         [](const QString& f, const QString&) { Scrivi(f, "4242\ncalvexa\ncassa-due\n"); }},
        {"read-only",
         [](const QString& f, const QString&) { Scrivi(f, "pid=4242\n", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); }},
        {"unreadable", [](const QString& f, const QString&) { Scrivi(f, "pid=4242\n", QFile::Permissions(QFile::WriteOwner)); }},
        {"an empty folder", [](const QString& f, const QString&) { ASSERT_TRUE(QDir().mkdir(f)); }},
        {"a folder with a file inside",
         [](const QString& f, const QString&) {
             ASSERT_TRUE(QDir().mkdir(f));
             Scrivi(f + u"/dentro.txt"_s, "x");
         }},
        {"a dangling link", [](const QString& f, const QString& a) { ASSERT_TRUE(QFile::link(a + u"/nessuno"_s, f)); }},
        {"a link to a file elsewhere",
         [](const QString& f, const QString& a) {
             Scrivi(a + u"/altro.txt"_s, "da non toccare");
             ASSERT_TRUE(QFile::link(a + u"/altro.txt"_s, f));
         }},
    };
    return casi;
}

TEST(BloccoCartellaStagione, ALockFileLeftBehindIsTakenOverWhateverItHoldsAndWhateverItIs) {
    for (const TLasciato& c : Lasciati()) {
        SCOPED_TRACE(c.Nome);
        QTemporaryDir dir, altrove;
        ASSERT_TRUE(dir.isValid() && altrove.isValid());
        const QString stagione = QDir::cleanPath(dir.path());
        const QString file = FileDelBlocco(stagione);
        c.Fai(file, altrove.path());
        const auto fuori = Contenuto(altrove.path());
        for (int avvio = 0; avvio < 2; ++avvio) {  // a second start after the first ended, too
            SCOPED_TRACE(avvio);
            TEsito esito = TEsito::NonScrivibile;
            QString messaggio;
            auto blocco = TBloccoCartellaStagione::Prendi(stagione, esito, messaggio);
            ASSERT_TRUE(blocco) << messaggio;
            EXPECT_EQ(esito, TEsito::Preso);
            // The file now is a plain one that names this process.
            const QFileInfo fi(file);
            EXPECT_TRUE(fi.isFile() && !fi.isSymLink());
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(TBloccoSuFile_Titolare::DaTesto(f.readAll()).Pid, QCoreApplication::applicationPid());
            // Held: another start is refused.
            EXPECT_FALSE(TBloccoCartellaStagione::Prendi(stagione, esito, messaggio));
            EXPECT_TRUE(GiaApertaDa(messaggio, stagione, QCoreApplication::applicationPid())) << messaggio;
        }
        // Nothing outside the season folder was touched.
        EXPECT_EQ(Contenuto(altrove.path()), fuori);
    }
}

// While a program holds the season, the refusal names it as its lock file tells.
TEST(BloccoCartellaStagione, TheRefusalNamesTheHolderAsFarAsItsFileTells) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stagione = QDir::cleanPath(dir.path());
    TEsito esito = TEsito::NonScrivibile;
    QString messaggio;
    const auto blocco = TBloccoCartellaStagione::Prendi(stagione, esito, messaggio);
    ASSERT_TRUE(blocco) << messaggio;
    const struct {
        const char* Nome;
        QByteArray Testo;
        QString Chi;
    } casi[] = {
        {"another computer", "pid=4242\nprogramma=calvexa\ncomputer=cassa-due\nutente=anna\ndal=2026-07-12 08:15:00\n",
         u" (processo 4242 dell'utente \"anna\" sul computer \"cassa-due\", dalle 08:15 del 12/07/2026)"_s},
        {"only the computer", "computer=cassa-due\n", u" (sul computer \"cassa-due\")"_s},
        {"nothing readable", "\x01\x02 garbage", QString()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        QFile f(FileDelBlocco(stagione));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.Testo);
        f.close();
        EXPECT_FALSE(TBloccoCartellaStagione::Prendi(stagione, esito, messaggio));
        EXPECT_EQ(esito, TEsito::GiaInUso);
        EXPECT_EQ(messaggio, u"La cartella dei dati \""_s + stagione + u"\" è già aperta da un altro Calvexa"_s + c.Chi +
                                 u", che ne tiene il file \""_s + FileDelBlocco(stagione) + u"\""_s + Rimedio());
    }
}

// Starts at the same instant, on a fresh season or over a lock file left behind: one takes it.
TEST(BloccoCartellaStagione, OfStartsAtTheSameInstantExactlyOneTakesTheSeason) {
    const std::function<void(const QString&)> prima[] = {
        [](const QString&) {},
        [](const QString& f) { Scrivi(f, "garbage"); },
        [](const QString& f) { ASSERT_TRUE(QDir().mkdir(f)); },
        [](const QString& f) { ASSERT_TRUE(QFile::link(f + u".nessuno"_s, f)); },
    };
    constexpr int kAvvii = 4;
    for (int giro = 0; giro < 40; ++giro) {
        SCOPED_TRACE(giro);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString stagione = QDir::cleanPath(dir.path());
        prima[giro % 4](FileDelBlocco(stagione));
        std::latch via(kAvvii);
        std::vector<std::unique_ptr<TBloccoCartellaStagione>> presi(kAvvii);
        std::vector<TEsito> esiti(kAvvii, TEsito::NonScrivibile);
        std::vector<std::thread> avvii;
        for (int i = 0; i < kAvvii; ++i)
            avvii.emplace_back([&, i] {
                QString messaggio;
                via.arrive_and_wait();
                presi[size_t(i)] = TBloccoCartellaStagione::Prendi(stagione, esiti[size_t(i)], messaggio);
            });
        for (auto& t : avvii) t.join();
        int preso = 0, rifiutati = 0;
        for (int i = 0; i < kAvvii; ++i) {
            preso += presi[size_t(i)] ? 1 : 0;
            rifiutati += esiti[size_t(i)] == TEsito::GiaInUso ? 1 : 0;
        }
        EXPECT_EQ(preso, 1);
        EXPECT_EQ(rifiutati, kAvvii - 1);
    }
}

// ---------------------------------------------------------------- a second program

constexpr const char* kFiglioDocumenti = "CALVEXA_TEST_SEASON_LOCK_DOCUMENTS";
// With it the child closes as the program does on the system's request to end.
constexpr const char* kFiglioSegnali = "CALVEXA_TEST_SEASON_LOCK_SIGNALS";
// What the child says begins its line with this, among the test framework's own lines.
constexpr const char* kRiga = "[blocco] ";

// Run only as a child of the tests below: takes the season as the program's start does, says
// what came of it, and holds it until its input ends (or, in the signals' mode, until the system
// asks it to end).
TEST(BloccoCartellaStagioneFiglio, TakesTheSeasonAsTheStartDoes) {
    if (!calvexa_test::DocumentiDelGenitore(kFiglioDocumenti)) GTEST_SKIP() << "child mode of the season lock's tests";
    const bool segnali = qEnvironmentVariableIsSet(kFiglioSegnali);
    std::unique_ptr<TSegnaliDiChiusura> chiusura;
    int richiesta = 0;
    if (segnali)
        chiusura = std::make_unique<TSegnaliDiChiusura>([&richiesta](int a_segnale) {
            richiesta = a_segnale;
            QCoreApplication::exit(0);
        });
    TEsito esito = TEsito::NonScrivibile;
    QString messaggio;
    auto blocco = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
    std::cout << kRiga << (blocco ? std::string("preso") : "rifiutato: " + messaggio.toStdString()) << std::endl;
    if (!blocco) return;
    if (segnali) {
        ASSERT_TRUE(chiusura->Attivo());
        (void)QCoreApplication::exec();
        blocco.reset();
        std::cout << kRiga << "chiuso " << richiesta << std::endl;
        return;
    }
    std::string riga;
    while (std::getline(std::cin, riga)) {
    }
}

class BloccoCartellaStagioneTraProgrammi : public ::testing::Test {
protected:
    // Starts a program on the season; Risposta then gives what came of its taking it.
    std::unique_ptr<QProcess> Lancia(bool a_segnali = false) {
        QList<std::pair<QString, QString>> env{{QString::fromLatin1(kFiglioDocumenti), FDocs.Path()}};
        if (a_segnali) env.append({QString::fromLatin1(kFiglioSegnali), u"1"_s});
        return calvexa_test::AvviaCasoFiglio(u"BloccoCartellaStagioneFiglio.TakesTheSeasonAsTheStartDoes"_s, env);
    }
    // The child's next line of its own.
    static QByteArray Risposta(QProcess& a_figlio, QByteArray& a_letto) {
        if (a_figlio.state() == QProcess::Starting && !a_figlio.waitForStarted(calvexa_test::kHangMs)) return {};
        for (;;) {
            const qsizetype inizio = a_letto.indexOf(kRiga);
            const qsizetype fine = inizio < 0 ? -1 : a_letto.indexOf('\n', inizio);
            if (fine >= 0) {
                const QByteArray r = a_letto.mid(inizio + qstrlen(kRiga), fine - inizio - qstrlen(kRiga));
                a_letto.remove(0, fine + 1);
                return r;
            }
            if (a_figlio.state() == QProcess::NotRunning) {
                a_letto += a_figlio.readAllStandardOutput();
                if (a_letto.indexOf(kRiga) < 0) return a_letto;
                continue;
            }
            (void)a_figlio.waitForReadyRead(calvexa_test::kHangMs);
            a_letto += a_figlio.readAllStandardOutput();
        }
    }
    QByteArray Avvia(bool a_segnali = false) {
        FFiglio = Lancia(a_segnali);
        FLetto.clear();
        return Risposta(*FFiglio, FLetto);
    }
    static void Chiudi(QProcess& a_figlio) {
        if (a_figlio.state() == QProcess::NotRunning) return;
        a_figlio.closeWriteChannel();
        if (!a_figlio.waitForFinished(calvexa_test::kHangMs)) a_figlio.kill();
        (void)a_figlio.waitForFinished(calvexa_test::kHangMs);
    }
    void TearDown() override {
        if (FFiglio) Chiudi(*FFiglio);
    }

    TTempDocumentsFolder FDocs;
    std::unique_ptr<QProcess> FFiglio;
    QByteArray FLetto;
};

TEST_F(BloccoCartellaStagioneTraProgrammi, WhileAnotherProgramHoldsTheSeasonAStartIsRefusedAndWritesNothing) {
    ASSERT_EQ(Avvia(), QByteArray("preso"));
    const qint64 altro = FFiglio->processId();
    const auto prima = Contenuto(FDocs.Season());
    TEsito esito = TEsito::Preso;
    QString messaggio;
    EXPECT_FALSE(TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio));
    EXPECT_EQ(esito, TEsito::GiaInUso);
    EXPECT_TRUE(GiaApertaDa(messaggio, FDocs.Season(), altro)) << messaggio;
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
    const QByteArray risposta = Avvia();
    ASSERT_TRUE(risposta.startsWith("rifiutato: ")) << risposta.toStdString();
    EXPECT_TRUE(GiaApertaDa(QString::fromUtf8(risposta.mid(11)), FDocs.Season(), QCoreApplication::applicationPid()))
        << risposta.toStdString();
    ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
    EXPECT_EQ(Contenuto(FDocs.Season()), prima);
}

TEST_F(BloccoCartellaStagioneTraProgrammi, OfTwoProgramsStartedTogetherOneTakesTheSeasonAndTheOtherIsRefused) {
    for (int giro = 0; giro < 3; ++giro) {
        SCOPED_TRACE(giro);
        auto a = Lancia();
        auto b = Lancia();
        QByteArray la, lb;
        const QByteArray ra = Risposta(*a, la), rb = Risposta(*b, lb);
        EXPECT_EQ(int(ra == "preso") + int(rb == "preso"), 1) << ra.toStdString() << " / " << rb.toStdString();
        EXPECT_TRUE(ra.startsWith("rifiutato: La cartella dei dati") || rb.startsWith("rifiutato: La cartella dei dati"));
        Chiudi(*a);
        Chiudi(*b);
    }
}

// A kill, or the system's request to end a program that does not handle it: the kernel lets the
// lock go with the process, and its file, left behind, holds nothing.
TEST_F(BloccoCartellaStagioneTraProgrammi, TheSeasonOfAProgramEndedByAKillOrATermIsTakenByTheNextStart) {
    for (const int segnale : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(segnale);
        ASSERT_EQ(Avvia(), QByteArray("preso"));
        ASSERT_EQ(::kill(pid_t(FFiglio->processId()), segnale), 0);
        ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
        EXPECT_EQ(FFiglio->exitStatus(), QProcess::CrashExit);
        ASSERT_TRUE(QFileInfo::exists(FileDelBlocco(FDocs.Season())));
        TEsito esito = TEsito::NonScrivibile;
        QString messaggio;
        auto blocco = TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio);
        ASSERT_TRUE(blocco) << messaggio;
        EXPECT_EQ(esito, TEsito::Preso);
        // Now this program's: another start is refused with this process named.
        const QByteArray risposta = Avvia();
        EXPECT_TRUE(GiaApertaDa(QString::fromUtf8(risposta.mid(11)), FDocs.Season(), QCoreApplication::applicationPid()))
            << risposta.toStdString();
        ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
    }
}

// A program that handles the system's requests closes in order: its lock goes with its close.
TEST_F(BloccoCartellaStagioneTraProgrammi, TheSystemsRequestToEndClosesTheProgramInOrderAndItsSeasonGoesWithIt) {
    for (const int segnale : TSegnaliDiChiusura::Segnali()) {
        SCOPED_TRACE(segnale);
        ASSERT_EQ(Avvia(true), QByteArray("preso"));
        ASSERT_EQ(::kill(pid_t(FFiglio->processId()), segnale), 0);
        EXPECT_EQ(Risposta(*FFiglio, FLetto), "chiuso " + QByteArray::number(segnale));
        ASSERT_TRUE(FFiglio->waitForFinished(calvexa_test::kHangMs));
        EXPECT_EQ(FFiglio->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(FFiglio->exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(FileDelBlocco(FDocs.Season())));
        TEsito esito = TEsito::NonScrivibile;
        QString messaggio;
        EXPECT_TRUE(TBloccoCartellaStagione::PrendiCartellaStagione(esito, messaggio)) << messaggio;
    }
}

// ---------------------------------------------------------------- another user

constexpr const char* kFiglioAltroUtente = "CALVEXA_TEST_SEASON_LOCK_OTHER_USER";

// Run only as a child: as the unprivileged user, tries the seasons the parent prepared under the
// folder it names ("libero": a stale lock of the parent's user that this user may not read;
// "tenuto-leggibile", "tenuto-illeggibile": the parent holds them) and says what came of each.
TEST(BloccoCartellaStagioneFiglio, TriesTheSeasonsAsAnotherUser) {
    const QString base = qEnvironmentVariable(kFiglioAltroUtente);
    if (base.isEmpty()) GTEST_SKIP() << "child mode of the season lock's tests";
    // The effective ids only, so that the test's own temporary folders still go at its end.
    ASSERT_EQ(::setegid(65534), 0);
    ASSERT_EQ(::seteuid(65534), 0);
    for (const char* nome : {"libero", "tenuto-leggibile", "tenuto-illeggibile"}) {
        TEsito esito = TEsito::NonScrivibile;
        QString messaggio;
        const auto blocco = TBloccoCartellaStagione::Prendi(base + u'/' + QLatin1String(nome), esito, messaggio);
        std::cout << kRiga << nome << ' ' << int(esito) << ' ' << messaggio.toStdString() << std::endl;
    }
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

// A stale lock of another user is taken over though this user may neither write nor read it;
// another user's live lock is refused, whether this user may read its file or not.
TEST(BloccoCartellaStagione, AnotherUsersStaleLockIsTakenOverAndItsLiveLockIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs two users: run as the super-user, the test plays the other";
    QTemporaryDir dir(QDir::tempPath() + u"/calvexa_lock_XXXXXX"_s);
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString base = QDir::cleanPath(dir.path());
    std::vector<std::unique_ptr<TBloccoSuFile>> tenuti;
    for (const char* nome : {"libero", "tenuto-leggibile", "tenuto-illeggibile"}) {
        const QString stagione = base + u'/' + QLatin1String(nome);
        ASSERT_TRUE(QDir().mkdir(stagione));
        ASSERT_EQ(::chmod(QFile::encodeName(stagione).constData(), 0777), 0);  // the other user may make files
        const QString file = FileDelBlocco(stagione);
        if (QLatin1String(nome) != "libero"_L1) {
            TBloccoSuFile_Esito e = TBloccoSuFile_Esito::Errore;
            TBloccoSuFile_Titolare t;
            QString motivo;
            tenuti.push_back(TBloccoSuFile::Prendi(file, 0, e, t, motivo));
            ASSERT_TRUE(tenuti.back()) << motivo;
        } else {
            Scrivi(file, "pid=4242\n");
        }
        const mode_t modo = QLatin1String(nome) == "tenuto-leggibile"_L1 ? 0644 : 0600;
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), modo), 0);
    }
    auto figlio = calvexa_test::AvviaCasoFiglio(u"BloccoCartellaStagioneFiglio.TriesTheSeasonsAsAnotherUser"_s,
                                                {{QString::fromLatin1(kFiglioAltroUtente), base}});
    ASSERT_TRUE(figlio->waitForFinished(calvexa_test::kHangMs));
    const QByteArray out = figlio->readAllStandardOutput();
    QMap<QByteArray, QByteArray> detto;
    for (const QByteArray& riga : out.split('\n'))
        if (riga.startsWith(kRiga)) {
            const QByteArray resto = riga.mid(qstrlen(kRiga));
            detto.insert(resto.left(resto.indexOf(' ')), resto.mid(resto.indexOf(' ') + 1));
        }
    ASSERT_EQ(detto.size(), 3) << out.toStdString() << figlio->readAllStandardError().toStdString();
    EXPECT_EQ(detto["libero"], QByteArray::number(int(TEsito::Preso)) + ' ');
    const QString attesoLeggibile = base + u"/tenuto-leggibile"_s;
    const QString tenutoLeggibile = QString::fromUtf8(detto["tenuto-leggibile"]);
    EXPECT_TRUE(tenutoLeggibile.startsWith(QString::number(int(TEsito::GiaInUso)) + u' ')) << tenutoLeggibile;
    EXPECT_TRUE(GiaApertaDa(tenutoLeggibile.mid(2), attesoLeggibile, QCoreApplication::applicationPid())) << tenutoLeggibile;
    // A file it may not read says nobody's name, but it is held all the same.
    const QString attesoIlleggibile = base + u"/tenuto-illeggibile"_s;
    EXPECT_EQ(QString::fromUtf8(detto["tenuto-illeggibile"]),
              QString::number(int(TEsito::GiaInUso)) + u" La cartella dei dati \""_s + attesoIlleggibile +
                  u"\" è già aperta da un altro Calvexa, che ne tiene il file \""_s + FileDelBlocco(attesoIlleggibile) +
                  u"\""_s + Rimedio());
}

}  // namespace BloccoCartellaStagione_Test_detail
