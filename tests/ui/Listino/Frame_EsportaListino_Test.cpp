#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/StagioneFissaTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/Listino/Frame_EsportaListino_Unit.h"
#include "UI/Listino/Frame_SelezionaUnaSpiaggiaDaElenco_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_EsportaListino_Test_detail {

using kit_test::AttendiFinche;
using Dest = TEsportaListinoCome_Enum;

QByteArray Leggi(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The project of two beaches and two packages; the dialogs and the browser are the test's.
class EsportaWizard : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        stagione_fissa_test::ImpostaProgetto();
        FApri = TFrame_EsportaListino::ApriNelBrowser();
        FScegli = TFrame_EsportaListino::ScegliFile();
        TFrame_EsportaListino::ApriNelBrowser() = [this](const QString& a_p) {
            Aperti << a_p;
            return ApriRiesce;
        };
        TFrame_EsportaListino::ScegliFile() = [this](QWidget*) { return FileScelto; };
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
            [this](const void*, const TQBX_ViewClose_Message& a_m) {
                if (a_m.ViewId() == W.GetUniqueViewId()) Chiusure << a_m.Risultato();
            });
        W.resize(420, 600);
        W.show();
        W.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        W.AnimazioneDiAperturaTerminata();
    }
    void TearDown() override {
        TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(FSub);
        TFrame_EsportaListino::ApriNelBrowser() = FApri;
        TFrame_EsportaListino::ScegliFile() = FScegli;
        stagione_fissa_test::SvuotaProgetto();
    }
    void Scegli(Dest a_d) {
        QComboBox* cb = W.ComboDestinazione();
        for (int i = 0; i < cb->count(); ++i)
            if (cb->itemText(i) == TEsportaListinoCome_EnumHelper::ToDisplayText(a_d)) cb->setCurrentIndex(i);
    }
    TTempDocumentsFolder Docs;
    TFrame_EsportaListino W;
    QStringList Aperti;
    bool ApriRiesce = true;
    QString FileScelto;
    QList<bool> Chiusure;
    int32_t FSub = -1;
    std::function<bool(const QString&)> FApri;
    std::function<QString(QWidget*)> FScegli;
};

TEST_F(EsportaWizard, WalksTheThreeStepsAndSavesTheDocumentToAFile) {
    EXPECT_EQ(W.Passo(), 0);
    QListWidget* lv = W.Spiagge()->Elenco();
    ASSERT_EQ(lv->count(), 2);
    QStringList righe;
    for (int i = 0; i < lv->count(); ++i) righe << lv->item(i)->text();
    EXPECT_TRUE(righe.filter(u"Ponente  Codice P\n"_s).size() == 1) << righe.join(u"|"_s).toStdString();
    EXPECT_TRUE(righe.filter(u"Levante  Codice L\n"_s).size() == 1);
    EXPECT_TRUE(righe.first().contains(u" posti"_s));
    kit_test::SalvaPng(&W, u"esporta_passo1"_s);

    // A tap on a beach goes on.
    W.Spiagge()->Tocca(0);
    ASSERT_TRUE(AttendiFinche([&] { return W.Passo() == 1; }));
    EXPECT_FALSE(W.SpiaggiaId().isEmpty());
    QComboBox* cb = W.ComboDestinazione();
    ASSERT_EQ(cb->count(), 2);
    EXPECT_EQ(cb->itemText(0), u"Salva file"_s);
    EXPECT_EQ(cb->itemText(1), u"Apri nel browser"_s);
    EXPECT_EQ(W.PagineDestinazione()->currentIndex(), 0);
    Scegli(Dest::elc_File);
    EXPECT_EQ(W.PagineDestinazione()->currentIndex(), 1);
    QTemporaryDir dir;
    FileScelto = dir.filePath(u"listino.html"_s);
    W.findChild<QPushButton*>(u"btnSelezionaFile"_s)->click();
    EXPECT_EQ(W.NomeFile()->text(), FileScelto);
    kit_test::SalvaPng(&W, u"esporta_passo2"_s);

    W.Avanti();
    EXPECT_EQ(W.Passo(), 2);
    kit_test::SalvaPng(&W, u"esporta_passo3"_s);
    W.PulsanteEsporta()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    EXPECT_EQ(Chiusure, QList<bool>{true});
    const QByteArray doc = Leggi(FileScelto);
    EXPECT_TRUE(doc.startsWith("<h1>TABELLA PREZZI</h1>\n")) << doc.constData();
    EXPECT_TRUE(doc.contains("<h1>Relax</h1>\n"));
    EXPECT_TRUE(doc.contains("<h1>Standard</h1>\n"));
    EXPECT_TRUE(Aperti.isEmpty());
}

TEST_F(EsportaWizard, AFailedWriteSaysWhyAndStaysOnTheLastStep) {
    W.Avanti();
    W.Avanti();
    ASSERT_EQ(W.Passo(), 2);
    // No destination chosen yet.
    EXPECT_FALSE(W.Esporta());
    EXPECT_FALSE(W.Errore()->text().isEmpty());
    W.Indietro();
    Scegli(Dest::elc_File);
    QTemporaryDir dir;
    const QString unFile = dir.filePath(u"file.txt"_s);
    QFile f(unFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    FileScelto = unFile + u"/listino.html"_s;
    W.SelezionaFile();
    W.Avanti();
    W.PulsanteEsporta()->click();
    EXPECT_EQ(W.Passo(), 2);
    EXPECT_TRUE(W.Errore()->text().startsWith(u"Impossibile scrivere il file"_s)) << W.Errore()->text().toStdString();
    EXPECT_TRUE(W.Errore()->text().contains(u"listino.html"_s));
    kit_test::Attendi(100);
    kit_test::SalvaPng(&W, u"esporta_errore"_s);
    EXPECT_TRUE(Chiusure.isEmpty());
    // The tool bar cancels.
    W.PulsanteAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    EXPECT_EQ(Chiusure, QList<bool>{false});
}

TEST_F(EsportaWizard, TheBrowserOpensTheSameFileOfThePrivateTemporaryFolderEachTime) {
    W.Avanti();
    Scegli(Dest::elc_OpenURL);
    EXPECT_EQ(W.PagineDestinazione()->currentIndex(), 2);
    W.Avanti();
    ASSERT_TRUE(W.Esporta());
    ASSERT_EQ(Aperti.size(), 1);
    EXPECT_EQ(Aperti[0], TCartellaTemporaneaPrivata::FilePath(u"Calvexa_PriceList.html"_s));
    EXPECT_TRUE(Leggi(Aperti[0]).startsWith("<h1>TABELLA PREZZI</h1>\n"));

    TFrame_EsportaListino altro;
    altro.AnimazioneDiAperturaTerminata();
    altro.Avanti();
    altro.ComboDestinazione()->setCurrentIndex(1);
    altro.Avanti();
    ApriRiesce = false;
    EXPECT_FALSE(altro.Esporta());
    ASSERT_EQ(Aperti.size(), 2);
    EXPECT_EQ(Aperti[1], Aperti[0]);
    EXPECT_FALSE(altro.Errore()->text().isEmpty());
}

}  // namespace Frame_EsportaListino_Test_detail
