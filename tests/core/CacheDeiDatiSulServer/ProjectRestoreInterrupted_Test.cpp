// A restore of the project's safety copy stopped at any point of its switch, as a kill stops it:
// the restore runs in a child process that ends at once (no destructor, no clean-up) after the
// step it is told; the next start then finds the season either as it was or as the backup holds
// it, every file whole, says which, and writes no demo data.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdio>
#include <functional>

#include "../Foundation/PathsTestFolder.h"
#include "../Foundation/UIKitTestWait.h"
#include "../Modelli/RootTestSupport.h"
#include "App/Main_Avvio_Unit.h"
#include "CacheDeiDatiSulServer/Patch_PercorsoApp_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "CacheDeiDatiSulServer/PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/BloccoSuFile_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/TCfgRepository_Unit.h"
#include "Model/Progetto/Progetto_Dati_Unit.h"
#include "Modelli/Listini/PriceList_Grid_RowGroup_Prototype_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace ProjectRestoreInterrupted_Test_detail {

using Sec = TProgettoDati_IdentificatoreEnum;
using Esito = TProgetto_Ripristino_Esito;
using TStato = QMap<QString, QByteArray>;

constexpr int kUcciso = 42;  // the child's exit code when it stopped at the step it was told

const QString kCompletato = u"Il ripristino è stato portato a termine"_s;
const QString kAnnullato = u"Il ripristino è stato annullato"_s;

// Runs a_corpo in a child process and answers its exit code; the child never returns here.
int NelFiglio(const std::function<int()>& a_corpo) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        int rc = 3;
        try {
            rc = a_corpo();
        } catch (...) {
        }
        _exit(rc);
    }
    if (pid < 0) return -1;
    // A child stuck on a lock some other thread held at the fork fails this step, not the shard.
    int status = 0;
    for (int i = 0; i < 1200; ++i) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0) return -1;
        usleep(100 * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Puts the test hooks of the switch back when the test ends.
struct THookGuard {
    std::function<bool(const QString&, const QString&)> OldPut = TProgetto_CacheLocale_Scrivi::PutInPlace();
    ~THookGuard() {
        TProgetto_CacheLocale_Scrivi::PutInPlace() = OldPut;
        TProgetto_CacheLocale_Scrivi::AfterSwapStep() = nullptr;
    }
};

class InterruptedRestore : public root_test::RootTestConDialoghi {
protected:
    void SetUp() override {
        RootTestConDialoghi::SetUp();
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        const auto templates = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
        ASSERT_TRUE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile(templates.get()));
        TServerCache_Info info;
        info.FRecordId = 5;
        ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));
        QString error;
        ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(FBackup, error)) << error.toStdString();
        FNuovo = FileDelProgettoSenzaCache();
        // The season as the restore finds it: every part's file other bytes, still readable.
        for (Sec s : TProgetto_Dati::PartsInDeclarationOrder()) {
            const QString f = TProgetto_CacheLocale_Leggi::SectionFilePathAndName(s);
            if (f.isEmpty()) continue;
            ASSERT_TRUE(QFileInfo::exists(f)) << f.toStdString();
            ASSERT_TRUE(TTempDocumentsFolder::WriteFile(f, Leggi(f) + "\n"));
        }
        FVecchio = FileDelProgettoSenzaCache();
        ASSERT_EQ(FVecchio.size(), FNuovo.size());
    }
    static QStringList CartelleDiAppoggio() {
        const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
        return QDir(cache).entryList({u"staging_*"_s}, QDir::Dirs | QDir::Hidden);
    }
    // The season put back as it was before the restore.
    void RimettiVecchio() {
        for (const QString& nome : FileDelProgettoSenzaCache().keys())
            if (!FVecchio.contains(nome)) ASSERT_TRUE(QFile::remove(FDocs.Season() + u"/"_s + nome));
        for (auto it = FVecchio.cbegin(); it != FVecchio.cend(); ++it)
            ASSERT_TRUE(TTempDocumentsFolder::WriteFile(FDocs.Season() + u"/"_s + it.key(), it.value()));
        const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
        for (const QString& c : CartelleDiAppoggio()) ASSERT_TRUE(QDir(QDir(cache).filePath(c)).removeRecursively());
    }
    // The restore in a child that stops after its a_passo-th step of the switch; its exit code.
    int RipristinoFermatoAlPasso(int a_passo, const std::function<bool(const QString&, const QString&)>& a_putInPlace) {
        return NelFiglio([&]() {
            if (a_putInPlace) TProgetto_CacheLocale_Scrivi::PutInPlace() = a_putInPlace;
            int passi = 0;
            TProgetto_CacheLocale_Scrivi::AfterSwapStep() = [&passi, a_passo]() {
                if (++passi == a_passo) _exit(kUcciso);
            };
            QString error;
            return TProgetto_Backup_Operazioni::Ripristina(FBackup, nullptr, error) == Esito::rip_Eseguito ? 0 : 1;
        });
    }

    // A start that stops after its a_passo-th step of the recovery; its exit code (0: it ran
    // through and told what it did).
    int RecuperoFermatoAlPasso(int a_passo) {
        return NelFiglio([a_passo]() {
            int passi = 0;
            TProgetto_CacheLocale_Scrivi::AfterSwapStep() = [&passi, a_passo]() {
                if (++passi == a_passo) _exit(kUcciso);
            };
            TMain_Avvio avvio;
            (void)avvio.RecuperaSostituzioniInterrotte();
            return 0;
        });
    }
    // The staging folder the stopped switch left.
    static QString CartellaDiAppoggio() {
        const QStringList cartelle = CartelleDiAppoggio();
        if (cartelle.size() != 1) return {};
        return QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath() + u"/"_s + cartelle[0];
    }
    // A staged copy still waiting to take its place (the switch stopped before it), or with
    // a_precedente an earlier copy of a file already switched.
    static QString CopiaInAttesa(bool a_precedente = false) {
        const QString cartella = CartellaDiAppoggio();
        QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList copie;
        while (it.hasNext()) {
            const QString f = it.next();
            const QString rel = QDir(cartella).relativeFilePath(f);
            if (rel.startsWith(u".previous/"_s) == a_precedente && !rel.startsWith(u"journal."_s)) copie << f;
        }
        copie.sort();
        return copie.value(0);
    }
    static void CambiaUnByte(const QString& a_file) {
        QByteArray b = Leggi(a_file);
        ASSERT_FALSE(b.isEmpty()) << a_file.toStdString() << " " << QFileInfo(a_file).size();
        b[b.size() / 2] = char(b[b.size() / 2] ^ 0x01);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(a_file, b));
    }

    // Whether a staging folder still holds the journal of a switch.
    static bool GiornaleRimasto() {
        const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
        for (const QString& c : CartelleDiAppoggio())
            if (QFileInfo::exists(cache + u"/"_s + c + u"/journal.json"_s)) return true;
        return false;
    }

    // How a step of the walk below ends: the run stopped there and checked, the run gone through,
    // or (left as it is) a fatal check that ended the step half-way.
    enum class TEsitoPasso { AMeta, Fermato, Completo };
    struct TFineCammino {
        int Passo = 1;  // the step the walk ended at
        TEsitoPasso Esito = TEsitoPasso::AMeta;
    };
    // Each step 1, 2, ... run by a_passo in turn, the old season put back before each, until a
    // step does not end Fermato.
    TFineCammino AdOgniPasso(const std::function<void(int a_passo, TEsitoPasso& a_esito)>& a_passo) {
        TFineCammino f;
        for (; f.Passo < 200; ++f.Passo) {
            SCOPED_TRACE(f.Passo);
            RimettiVecchio();
            f.Esito = TEsitoPasso::AMeta;
            a_passo(f.Passo, f.Esito);
            if (f.Esito != TEsitoPasso::Fermato) break;
        }
        return f;
    }

    // The next start after a stop: the season is one of the two whole, the start says which
    // (when the stop left a journal: before it nothing had changed, after its removal the
    // restore was over), and its load asks nothing and changes nothing.
    void ControllaProssimoAvvio() {
        FDialoghi->Domande.clear();
        FDialoghi->Messaggi.clear();
        const bool giornale = GiornaleRimasto();
        TMain_Avvio avvio;
        const QStringList detti = avvio.RecuperaSostituzioniInterrotte();
        EXPECT_EQ(detti, FDialoghi->Messaggi);
        const TStato dopo = FileDelProgettoSenzaCache();
        const bool nuovo = dopo == FNuovo;
        EXPECT_TRUE(nuovo || dopo == FVecchio) << "a mixed season";
        if (giornale) {
            ASSERT_EQ(detti.size(), 1);
            EXPECT_TRUE(detti[0].contains(FBackup)) << detti[0].toStdString();
            EXPECT_TRUE(detti[0].contains(nuovo ? kCompletato : kAnnullato)) << detti[0].toStdString();
        } else {
            EXPECT_TRUE(detti.isEmpty()) << detti.join(u"\n"_s).toStdString();
        }
        EXPECT_EQ(CartelleDiAppoggio(), QStringList());
        // A second start finds nothing more to do.
        EXPECT_TRUE(TMain_Avvio().RecuperaSostituzioniInterrotte().isEmpty());

        (void)avvio.LoadProjectFromLocalCache();
        EXPECT_TRUE(FDialoghi->Domande.isEmpty()) << FDialoghi->Domande.join(u"\n"_s).toStdString();
        EXPECT_EQ(FileDelProgettoSenzaCache(), dopo);  // no demo data, nothing rewritten
    }

    QString FBackup;
    TStato FVecchio;
    TStato FNuovo;
};

TEST_F(InterruptedRestore, AStopAtAnyStepOfTheSwitchLeavesOneSeasonWholeAndTheNextStartSaysWhich) {
    struct TCaso {
        const char* Nome;
        // How the staged files take their live names in the child ({} for the rename).
        std::function<bool(const QString&, const QString&)> PutInPlace;
        int Passi;            // the steps of the switch that change the disk
        int EsitoSenzaStop;   // the child's exit code when it is never stopped
        bool SenzaStopNuovo;  // the season then is the backup's
    };
    // The third file cannot take its place: the switch puts back the two before it.
    int scritti = 0;
    const auto terzoFallisce = [&scritti](const QString& a_staged, const QString& a_live) {
        return ++scritti != 3 && QFile::rename(a_staged, a_live);
    };
    const TCaso casi[] = {
        // Before the journal, the journal, two renames for each of the eight files, each earlier
        // copy dropped, the journal removed.
        {"switching the files in", {}, 1 + 1 + 2 * 8 + 8 + 1, 0, true},
        // Before the journal, the journal, two files and half the third switched; the third
        // and the two others put back, the journal removed.
        {"putting back a switch whose third file failed", terzoFallisce, 1 + 1 + 2 * 2 + 1 + 1 + 2 * 2 + 1, 1, false},
    };
    THookGuard guard;
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const TFineCammino fine = AdOgniPasso([&](int a_passo, TEsitoPasso& a_esito) {
            const int rc = RipristinoFermatoAlPasso(a_passo, c.PutInPlace);
            if (rc != kUcciso) {
                EXPECT_EQ(rc, c.EsitoSenzaStop);
                a_esito = TEsitoPasso::Completo;
                return;
            }
            ControllaProssimoAvvio();
            a_esito = TEsitoPasso::Fermato;
        });
        EXPECT_EQ(fine.Passo, c.Passi + 1);  // every step was stopped at
        EXPECT_EQ(FileDelProgettoSenzaCache(), c.SenzaStopNuovo ? FNuovo : FVecchio);
        EXPECT_EQ(CartelleDiAppoggio(), QStringList());
    }
}

// A journal the program did not write is told by name and changes no file.
TEST_F(InterruptedRestore, AJournalThatCannotBeReadIsToldAndTouchesNothing) {
    THookGuard guard;
    ASSERT_EQ(RipristinoFermatoAlPasso(6, {}), kUcciso);  // some files switched, some not
    const TStato lasciato = FileDelProgettoSenzaCache();
    ASSERT_NE(lasciato, FVecchio);
    ASSERT_NE(lasciato, FNuovo);
    const QStringList cartelle = CartelleDiAppoggio();
    ASSERT_EQ(cartelle.size(), 1);
    const QString cartella =
        QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath() + u"/"_s + cartelle[0];
    const QString giornale = cartella + u"/journal.json"_s;
    const QByteArray buono = Leggi(giornale);
    ASSERT_FALSE(buono.isEmpty());

    QByteArray fuori = buono;
    fuori.replace("\"file\":\"Topologia/", "\"file\":\"../../Topologia/");
    const struct {
        const char* Nome;
        QByteArray Contenuto;
        QString Motivo;
    } casi[] = {
        {"truncated", buono.left(buono.size() / 2), u"il testo non è JSON valido"_s},
        {"another version", QByteArray(buono).replace("\"versione\":1", "\"versione\":7"),
         u"la versione del file non è quella che il programma scrive"_s},
        {"a file outside the season folder", fuori, u"la voce 1 non è nella forma che il programma scrive"_s},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(giornale, c.Contenuto));
        const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
        ASSERT_EQ(detti.size(), 1);
        EXPECT_TRUE(detti[0].startsWith(u"Il file \""_s + giornale + u"\""_s)) << detti[0].toStdString();
        EXPECT_TRUE(detti[0].contains(c.Motivo)) << detti[0].toStdString();
        EXPECT_TRUE(detti[0].contains(cartella)) << detti[0].toStdString();
        EXPECT_EQ(FileDelProgettoSenzaCache(), lasciato);
        EXPECT_EQ(Leggi(giornale), c.Contenuto);
    }
    // The journal as it was written: the restore is finished.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(giornale, buono));
    const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
    ASSERT_EQ(detti.size(), 1);
    EXPECT_TRUE(detti[0].contains(kCompletato)) << detti[0].toStdString();
    EXPECT_EQ(FileDelProgettoSenzaCache(), FNuovo);
}

// A start stopped at any step of its own recovery leaves the switch whole: the next start
// finishes the same way, and a recovery that nobody heard of, even one whose journal was already
// gone, is told there, once.
TEST_F(InterruptedRestore, AStartStoppedWhileItRecoversLeavesTheSwitchWholeAndItIsToldOnceAtTheNextStart) {
    struct TCaso {
        const char* Nome;
        bool Danneggia;  // one byte of a staged copy changed: the switch can only be undone
        QString Detto;
    };
    const TCaso casi[] = {{"finished", false, kCompletato}, {"undone", true, kAnnullato}};
    THookGuard guard;
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        const TFineCammino fine = AdOgniPasso([&](int a_passo, TEsitoPasso& a_esito) {
            ASSERT_EQ(RipristinoFermatoAlPasso(6, {}), kUcciso);
            if (c.Danneggia) CambiaUnByte(CopiaInAttesa());
            FDialoghi->Messaggi.clear();
            const int rc = RecuperoFermatoAlPasso(a_passo);
            const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
            EXPECT_EQ(FileDelProgettoSenzaCache(), c.Danneggia ? FVecchio : FNuovo);
            EXPECT_EQ(CartelleDiAppoggio(), QStringList());
            EXPECT_TRUE(TMain_Avvio().RecuperaSostituzioniInterrotte().isEmpty());
            if (rc != kUcciso) {
                // The start ran through and told it itself.
                EXPECT_EQ(rc, 0);
                EXPECT_TRUE(detti.isEmpty()) << detti.join(u"\n"_s).toStdString();
                a_esito = TEsitoPasso::Completo;
                return;
            }
            ASSERT_EQ(detti.size(), 1);
            EXPECT_TRUE(detti[0].contains(c.Detto)) << detti[0].toStdString();
            a_esito = TEsitoPasso::Fermato;
        });
        if (fine.Esito == TEsitoPasso::AMeta) return;  // a fatal check of a step ends the test
        // Every move, each earlier copy dropped (after a finish), the note and the journal removed.
        EXPECT_EQ(fine.Passo, (c.Danneggia ? 2 * 2 : 2 * 6 + 8) + 1 + 1 + 1);
    }
}

// Each direction needs whole only the copies it moves: a damaged copy of one direction sends the
// switch the other way, whole, and the start says which and why.
TEST_F(InterruptedRestore, ACopyDamagedForOneDirectionLetsTheOtherTakeTheSwitchWhole) {
    struct TCaso {
        const char* Nome;
        std::function<QString()> Copia;
        const TStato* Atteso;
        QString Detto;
        QString Perche;
    };
    const TCaso casi[] = {
        {"a staged copy", [] { return CopiaInAttesa(); }, &FVecchio, kAnnullato,
         u"Non era possibile completare la sostituzione dei file: la copia nuova del file \""_s},
        {"an earlier copy", [] { return CopiaInAttesa(true); }, &FNuovo, kCompletato, QString()},
    };
    THookGuard guard;
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        RimettiVecchio();
        ASSERT_EQ(RipristinoFermatoAlPasso(6, {}), kUcciso);  // two files switched, six waiting
        CambiaUnByte(c.Copia());
        const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
        ASSERT_EQ(detti.size(), 1);
        EXPECT_TRUE(detti[0].contains(c.Detto)) << detti[0].toStdString();
        EXPECT_TRUE(detti[0].contains(c.Perche)) << detti[0].toStdString();
        EXPECT_EQ(FileDelProgettoSenzaCache(), *c.Atteso);
        EXPECT_EQ(CartelleDiAppoggio(), QStringList());
    }
}

// The lock a stopped switch left, whatever it holds (this process's own id, as in a container
// where every start has the same), holds nothing: the next start recovers at once.
TEST_F(InterruptedRestore, TheLockFileOfAStoppedSwitchDoesNotKeepTheNextStartFromRecoveringIt) {
    const QByteArray contenuti[] = {QByteArray(), QByteArray("\x01garbage"), TBloccoSuFile_Titolare::QuestoProcesso().Testo()};
    THookGuard guard;
    for (const QByteArray& contenuto : contenuti) {
        SCOPED_TRACE(contenuto.toStdString());
        RimettiVecchio();
        ASSERT_EQ(RipristinoFermatoAlPasso(6, {}), kUcciso);
        const QString blocco = CartellaDiAppoggio() + u"/journal.lock"_s;
        ASSERT_TRUE(QFileInfo::exists(blocco));
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(blocco, contenuto));
        const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
        ASSERT_EQ(detti.size(), 1);
        EXPECT_TRUE(detti[0].contains(kCompletato)) << detti[0].toStdString();
        EXPECT_EQ(FileDelProgettoSenzaCache(), FNuovo);
    }
    // A switch a running program still holds is left to it, and told.
    RimettiVecchio();
    ASSERT_EQ(RipristinoFermatoAlPasso(6, {}), kUcciso);
    const TStato lasciato = FileDelProgettoSenzaCache();
    const QString cartella = CartellaDiAppoggio();
    TBloccoSuFile_Esito esito = TBloccoSuFile_Esito::Errore;
    TBloccoSuFile_Titolare titolare;
    QString motivo;
    auto tenuto = TBloccoSuFile::Prendi(cartella + u"/journal.lock"_s, 0, esito, titolare, motivo);
    ASSERT_TRUE(tenuto) << motivo;
    const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
    ASSERT_EQ(detti.size(), 1);
    EXPECT_TRUE(detti[0].startsWith(u"Un ripristino o un'importazione del progetto sono in corso nella cartella \""_s + cartella +
                                    u"\" in un altro Calvexa (processo "_s + QString::number(QCoreApplication::applicationPid())))
        << detti[0].toStdString();
    EXPECT_EQ(FileDelProgettoSenzaCache(), lasciato);
    tenuto.reset();
    EXPECT_EQ(TMain_Avvio().RecuperaSostituzioniInterrotte().size(), 1);
    EXPECT_EQ(FileDelProgettoSenzaCache(), FNuovo);
}

// A staging folder whose journal was removed by hand, while its earlier copies show that live
// files were changing, is told with its folder at every start; nothing is written over the
// project meanwhile.
TEST_F(InterruptedRestore, AStagingFolderLeftWithoutItsJournalIsToldAndNothingIsWrittenOverTheProject) {
    THookGuard guard;
    ASSERT_EQ(RipristinoFermatoAlPasso(6, {}), kUcciso);
    const QString cartella = CartellaDiAppoggio();
    ASSERT_TRUE(QFile::remove(cartella + u"/journal.json"_s));
    const TStato lasciato = FileDelProgettoSenzaCache();
    for (int avvio = 0; avvio < 2; ++avvio) {
        SCOPED_TRACE(avvio);
        const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
        ASSERT_EQ(detti.size(), 1);
        EXPECT_TRUE(detti[0].startsWith(u"Nella cartella \""_s + cartella + u"\" è rimasto a metà un ripristino o "
                                        u"un'importazione del progetto senza il suo file \"journal.json\""_s))
            << detti[0].toStdString();
        EXPECT_TRUE(detti[0].contains(cartella + u"/.previous"_s)) << detti[0].toStdString();
        EXPECT_TRUE(TProgetto_CacheLocale_Scrivi::SostituzioneRimastaAMeta());
        // The one-time rewrite and the start's demo data wait.
        Patch_PercorsoApp_Execute();
        FDialoghi->Domande.clear();
        const TMain_Avvio_Verifica v = TMain_Avvio().VerificaCartelle();
        EXPECT_FALSE(v.PuoCreareTopologia || v.PuoCreareDati);
        for (const QString& d : FDialoghi->Domande)
            EXPECT_FALSE(d.contains(u"topologia"_s) || d.contains(u"dimostrativ"_s)) << d.toStdString();
        EXPECT_EQ(FileDelProgettoSenzaCache(), lasciato);
        EXPECT_EQ(CartelleDiAppoggio().size(), 1);
    }
}

// A restore stopped inside its switch on a season whose pictures' paths were never rewritten: the
// next start, in its own order, finishes or undoes the switch whole and says which, and only then
// rewrites the paths; it offers no demo topology.
TEST_F(InterruptedRestore, OnASeasonWhosePathsWereNeverRewrittenTheNextStartRecoversTheSwitchBeforeRewritingThem) {
    const QString risorse = QDir(FDocs.Season()).relativeFilePath(TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(false));
    const QString cfg = QDir(FDocs.Season()).relativeFilePath(TCfgRepository::GetFilePathAndName());
    bool fatto = true;
    ASSERT_TRUE(TPatchRepository::Read_08ago2015(fatto));
    ASSERT_FALSE(fatto);
    // What the start may change: the rewritten paths, their record, the database it is asked about.
    const auto senza = [&](TStato a_s) {
        for (const QString& nome : a_s.keys())
            if (nome == risorse || nome == cfg || nome.startsWith(u"Db/"_s)) a_s.remove(nome);
        return a_s;
    };
    THookGuard guard;
    const TFineCammino fine = AdOgniPasso([&](int a_passo, TEsitoPasso& a_esito) {
        const int rc = RipristinoFermatoAlPasso(a_passo, {});
        if (rc != kUcciso) {
            a_esito = TEsitoPasso::Completo;
            return;
        }
        const bool giornale = GiornaleRimasto();
        FDialoghi->Domande.clear();
        FDialoghi->Messaggi.clear();
        // The start: the season taken, the recovery before anything writes, then the rest.
        TMain_Avvio::RecuperaPrimaDiScrivere();
        {
            TMain_Avvio avvio;
            bool database = false;
            QObject::connect(&avvio, &TMain_Avvio::DatabaseTerminato, &avvio, [&database](bool, const QString&) { database = true; });
            avvio.Avvia(1, 1);
            ASSERT_TRUE(uikit_test::AttendiFinche([&] { return avvio.AccessoEmesso() && database; }));
            EXPECT_TRUE(avvio.DatiCalvexaCaricati()) << avvio.LoadErrorMessage().toStdString();
            TMain_Avvio::AttendiTaskEChiudiDatabase();
        }
        const TStato dopo = FileDelProgettoSenzaCache();
        const bool nuovo = senza(dopo) == senza(FNuovo);
        EXPECT_TRUE(nuovo || senza(dopo) == senza(FVecchio)) << "a mixed season";
        if (giornale) {
            ASSERT_EQ(FDialoghi->Messaggi.size(), 1) << FDialoghi->Messaggi.join(u"\n"_s).toStdString();
            EXPECT_TRUE(FDialoghi->Messaggi[0].contains(nuovo ? kCompletato : kAnnullato)) << FDialoghi->Messaggi[0].toStdString();
        } else {
            EXPECT_TRUE(FDialoghi->Messaggi.isEmpty()) << FDialoghi->Messaggi.join(u"\n"_s).toStdString();
        }
        for (const QString& d : FDialoghi->Domande)
            EXPECT_FALSE(d.contains(u"topologia"_s) || d.contains(u"dimostrativ"_s)) << d.toStdString();
        // The paths were rewritten once the files were whole, and that is recorded.
        fatto = false;
        EXPECT_TRUE(TPatchRepository::Read_08ago2015(fatto) && fatto);
        EXPECT_EQ(CartelleDiAppoggio(), QStringList());
        a_esito = TEsitoPasso::Fermato;
    });
    if (fine.Esito == TEsitoPasso::AMeta) return;  // a fatal check of a step ends the test
    EXPECT_EQ(fine.Passo, 1 + 1 + 2 * 8 + 8 + 1 + 1);  // every step of the switch was stopped at
}

}  // namespace ProjectRestoreInterrupted_Test_detail
