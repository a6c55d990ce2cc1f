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
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdio>
#include <functional>

#include "../Foundation/PathsTestFolder.h"
#include "../Modelli/RootTestSupport.h"
#include "App/Main_Avvio_Unit.h"
#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "CacheDeiDatiSulServer/PriceList_Grid_RowGroup_Prototype_LocalFileHelper_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "DialogoScriptato.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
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

class InterruptedRestore : public root_test::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        FDialoghi = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialoghi);
        ASSERT_TRUE(EstraiBundle());
        ASSERT_TRUE(TCalvexa::Instance().CaricaDati());
        const auto templates = TPriceList_Grid_RowGroup_Prototype_List::CreateDefault();
        ASSERT_TRUE(TPriceList_Grid_RowGroup_Prototype_LocalFileHelper::WriteToLocalFile(templates.get()));
        TServerCache_Info info;
        info.FRecordId = 5;
        ASSERT_TRUE(TServerCache_Info_LocalFileHelper().SaveToFile(&info));
        QString error;
        ASSERT_TRUE(TProgetto_Dati_ZipHelper_Client::CreateBackup(FBackup, error)) << error.toStdString();
        FNuovo = Stato();
        // The season as the restore finds it: every part's file other bytes, still readable.
        for (Sec s : TProgetto_Dati::PartsInDeclarationOrder()) {
            const QString f = TProgetto_CacheLocale_Leggi::SectionFilePathAndName(s);
            if (f.isEmpty()) continue;
            ASSERT_TRUE(QFileInfo::exists(f)) << f.toStdString();
            ASSERT_TRUE(TTempDocumentsFolder::WriteFile(f, Leggi(f) + "\n"));
        }
        FVecchio = Stato();
        ASSERT_EQ(FVecchio.size(), FNuovo.size());
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        RootTest::TearDown();
    }

    // Every file of the season but the logs, the bundle and the local cache's own folder.
    TStato Stato() const {
        TStato s = FileDelProgetto();
        for (const QString& nome : s.keys())
            if (nome.startsWith(u"ServerCache/"_s)) s.remove(nome);
        return s;
    }
    static QStringList CartelleDiAppoggio() {
        const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
        return QDir(cache).entryList({u"staging_*"_s}, QDir::Dirs | QDir::Hidden);
    }
    // The season put back as it was before the restore.
    void RimettiVecchio() {
        for (const QString& nome : Stato().keys())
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

    // Whether a staging folder still holds the journal of a switch.
    static bool GiornaleRimasto() {
        const QString cache = QFileInfo(TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON()).absolutePath();
        for (const QString& c : CartelleDiAppoggio())
            if (QFileInfo::exists(cache + u"/"_s + c + u"/journal.json"_s)) return true;
        return false;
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
        const TStato dopo = Stato();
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
        EXPECT_EQ(Stato(), dopo);  // no demo data, nothing rewritten
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialoghi;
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
        int passo = 1;
        for (; passo < 200; ++passo) {
            SCOPED_TRACE(passo);
            RimettiVecchio();
            const int rc = RipristinoFermatoAlPasso(passo, c.PutInPlace);
            if (rc != kUcciso) {
                EXPECT_EQ(rc, c.EsitoSenzaStop);
                break;
            }
            ControllaProssimoAvvio();
        }
        EXPECT_EQ(passo, c.Passi + 1);  // every step was stopped at
        EXPECT_EQ(Stato(), c.SenzaStopNuovo ? FNuovo : FVecchio);
        EXPECT_EQ(CartelleDiAppoggio(), QStringList());
    }
}

// A journal the program did not write is told by name and changes no file.
TEST_F(InterruptedRestore, AJournalThatCannotBeReadIsToldAndTouchesNothing) {
    THookGuard guard;
    ASSERT_EQ(RipristinoFermatoAlPasso(6, {}), kUcciso);  // some files switched, some not
    const TStato lasciato = Stato();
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
        EXPECT_EQ(Stato(), lasciato);
        EXPECT_EQ(Leggi(giornale), c.Contenuto);
    }
    // The journal as it was written: the restore is finished.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(giornale, buono));
    const QStringList detti = TMain_Avvio().RecuperaSostituzioniInterrotte();
    ASSERT_EQ(detti.size(), 1);
    EXPECT_TRUE(detti[0].contains(kCompletato)) << detti[0].toStdString();
    EXPECT_EQ(Stato(), FNuovo);
}

}  // namespace ProjectRestoreInterrupted_Test_detail
