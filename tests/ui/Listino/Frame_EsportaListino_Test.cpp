/*
 * Drives the price list export view from choosing a beach to the closing message, then reads back
 * what was written to disk. The fixture builds the project first, swaps the file picker and the
 * browser opener for recording lambdas, subscribes to close messages and brings the view to its
 * opened state. The tests then move with Avanti and Indietro or click the buttons, and check the
 * step number, the error text, the recorded calls and the bytes of the document. TearDown undoes
 * the shared static hooks, because they outlive the fixture.
 */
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
#include <QTest>
#include <QToolButton>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Modelli/PrezziTestSupport.h"
#include "../../core/Modelli/StagioneFissaTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/Listino/Frame_EsportaListino_Unit.h"
#include "UI/Listino/Frame_SelezionaUnaSpiaggiaDaElenco_Unit.h"
#include "Foundation/Messaggi_Unit.h"
#include "Foundation/MessageManager_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_EsportaListino_Test_detail {

using kit_test::AttendiFinche;
using Dest = TEsportaListinoCome_Enum;

// A file that cannot be opened reads as an empty array, so a missing document fails the caller's
// content checks instead of stopping the test here.
QByteArray Leggi(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The project of two beaches and two packages, "Standard" priced by days in its one season; the
// dialogs and the browser are the test's.
class EsportaWizard : public ::testing::Test {
protected:
    // The order matters: the locale and the project are in place before the view is shown, and the
    // hooks are replaced before a test can trigger an export.
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        stagione_fissa_test::ImpostaProgetto();
        {
            using namespace prezzi_test;
            std::shared_ptr<const TStagioni> stagioni(Stagioni({{u"{ALTA}", u"Alta", D(7, 1), D(8, 31)}}));
            // The lambda holds its own shared pointer, so the seasons outlive this block and last
            // until TearDown clears the accessor.
            TStagioniApplicazione::SetAccessor([stagioni] { return stagioni; });
            TCalvexa_NuoviElenchi elenchi;
            elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
            auto standard = stagione_fissa_test::Pacchetto(u"{PK}", u"Standard", {{u"{OMB}", 1}, {u"{LET}", 2}});
            standard->PrezzoNuovo()->SetQualeGrigliaUsareEnum(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni);
            // One row of prices under the day columns 1 and 2. In the exported table it becomes
            // the row "Fila 1+" with 21 € under "1 gg" and 40 € under "2+ gg", the last column
            // being open upwards.
            const TListino_GrigliaPrezzi giorni = GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni,
                                                              {1, 2}, {{1, 0}}, {{P("21"), P("40")}});
            ASSERT_TRUE(standard->PrezzoNuovo()->AddOrUpdate(QString(), u"{ALTA}"_s, true, true, &giorni, false, false, nullptr));
            // The package is given away here, so its prices have to be filled in before this line.
            ASSERT_TRUE(elenchi.Pacchetti->Add(std::move(standard)));
            ASSERT_TRUE(elenchi.Pacchetti->Add(stagione_fissa_test::Pacchetto(u"{PK2}", u"Relax", {{u"{OMB}", 1}})));
            TCalvexa::Instance().SostituisciElenchi(std::move(elenchi));
        }
        // The accessors give access to the stored functions themselves, so the originals are
        // copied before being overwritten.
        FApri = TFrame_EsportaListino::ApriNelBrowser();
        FScegli = TFrame_EsportaListino::ScegliFile();
        // ApriRiesce is read at the time of the call, so a test can turn success into failure
        // after SetUp. The path is recorded in both cases.
        TFrame_EsportaListino::ApriNelBrowser() = [this](const QString& a_p) {
            Aperti << a_p;
            return ApriRiesce;
        };
        // Records the path the picker was asked to start from. FileScelto is empty unless a test
        // sets it, and an empty answer plays the part of a cancelled dialog.
        TFrame_EsportaListino::ScegliFile() = [this](QWidget*, const QString& a_attuale) {
            Partenze << a_attuale;
            return FileScelto;
        };
        // Messages are filtered by view id, so the closing of a different view does not count as
        // the closing of W.
        FSub = TMessageManager::DefaultManager().SubscribeToMessage<TQBX_ViewClose_Message>(
            [this](const void*, const TQBX_ViewClose_Message& a_m) {
                if (a_m.ViewId() == W.GetUniqueViewId()) Chiusure << a_m.Risultato();
            });
        W.resize(420, 600);
        W.show();
        W.PreparaPerAnimazioneDiIngresso(TPreparaPerAnimazioneDiIngresso_Args::Empty());
        W.AnimazioneDiAperturaTerminata();
    }
    // The subscription and both lambdas capture this, so they are removed while the fixture still
    // exists.
    void TearDown() override {
        TMessageManager::DefaultManager().Unsubscribe<TQBX_ViewClose_Message>(FSub);
        TFrame_EsportaListino::ApriNelBrowser() = FApri;
        TFrame_EsportaListino::ScegliFile() = FScegli;
        TStagioniApplicazione::SetAccessor(nullptr);
        stagione_fissa_test::SvuotaProgetto();
    }
    // Selects by display text and not by position, so these tests do not depend on the order of
    // the entries. Without a matching entry the selection stays as it was.
    void Scegli(Dest a_d) {
        QComboBox* cb = W.ComboDestinazione();
        for (int i = 0; i < cb->count(); ++i)
            if (cb->itemText(i) == TEsportaListinoCome_EnumHelper::ToDisplayText(a_d)) cb->setCurrentIndex(i);
    }
    // Declared before the view, so it is constructed earlier and destroyed later than W.
    TTempDocumentsFolder Docs;
    TFrame_EsportaListino W;
    QStringList Aperti;
    bool ApriRiesce = true;
    QString FileScelto;
    QStringList Partenze;
    // One entry for each close of W, with its result: true after a completed export, false after a
    // cancel.
    QList<bool> Chiusure;
    int32_t FSub = -1;
    std::function<bool(const QString&)> FApri;
    std::function<QString(QWidget*, const QString&)> FScegli;
};

TEST_F(EsportaWizard, WalksTheThreeStepsAndSavesTheDocumentToAFile) {
    EXPECT_EQ(W.Passo(), 0);
    QListWidget* lv = W.Spiagge()->Elenco();
    ASSERT_EQ(lv->count(), 2);
    QStringList righe;
    for (int i = 0; i < lv->count(); ++i) righe << lv->item(i)->text();
    // Exactly one row must match, wherever it stands, so the check holds for either order of the
    // beaches.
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
    // Page 0 shows while no destination is chosen. After that the page is the entry's index plus
    // one: "Salva file" at 0 gives page 1, "Apri nel browser" at 1 gives page 2.
    EXPECT_EQ(W.PagineDestinazione()->currentIndex(), 0);
    Scegli(Dest::elc_File);
    EXPECT_EQ(W.PagineDestinazione()->currentIndex(), 1);
    QTemporaryDir dir;
    FileScelto = dir.filePath(u"listino.html"_s);
    // Found by object name at run time, so renaming the button breaks this line without a compile
    // error.
    W.findChild<QPushButton*>(u"btnSelezionaFile"_s)->click();
    EXPECT_EQ(W.NomeFile()->text(), FileScelto);
    kit_test::SalvaPng(&W, u"esporta_passo2"_s);

    W.Avanti();
    EXPECT_EQ(W.Passo(), 2);
    kit_test::SalvaPng(&W, u"esporta_passo3"_s);
    W.PulsanteEsporta()->click();
    // The last page says where the document went; its button closes the view.
    ASSERT_EQ(W.Passo(), TFrame_EsportaListino::kPassoFatto);
    EXPECT_EQ(W.Fatto()->text(), u"Il listino è stato salvato in \"%1\"."_s.arg(QDir::toNativeSeparators(FileScelto)));
    kit_test::SalvaPng(&W, u"esporta_passo4"_s);
    EXPECT_TRUE(Chiusure.isEmpty());
    W.PulsanteFine()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    EXPECT_EQ(Chiusure, QList<bool>{true});
    const QByteArray doc = Leggi(FileScelto);
    EXPECT_TRUE(doc.startsWith("<h1>TABELLA PREZZI</h1>\n")) << doc.constData();
    EXPECT_TRUE(doc.contains("<h1>Relax</h1>\n"));
    EXPECT_TRUE(doc.contains("<h1>Standard</h1>\n"));
    // The package priced by days with its season, its days and its prices.
    const QString testo = QString::fromUtf8(doc).replace(QChar(0x00A0), u' ');
    EXPECT_TRUE(testo.contains(u"<h1>Alta</h1>\n01/07/2024 - 31/08/2024\n<table style=\"width:100%\"><tr><th></th><th>1 gg</th>"
                               u"<th>2+ gg</th></tr><tr><td>Fila 1+</td><td>21 €</td><td>40 €</td></tr></table>"_s))
        << doc.constData();
    // Saving to a file must not call the browser opener.
    EXPECT_TRUE(Aperti.isEmpty());
}

TEST_F(EsportaWizard, ATypedPathIsKeptAndACsvNameGivesTheCsvForm) {
    W.Avanti();
    Scegli(Dest::elc_File);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"listino.csv"_s);
    QLineEdit* campo = W.NomeFile();
    // Key events change the text only in an enabled, writable field, so these conditions are
    // checked before typing. Calling setText would succeed even on a read-only field.
    ASSERT_TRUE(campo->isVisible() && campo->isEnabled() && !campo->isReadOnly());
    campo->setFocus();
    QTest::keyClicks(campo, path);
    EXPECT_EQ(campo->text(), path);
    // The dialog starts from the typed path; cancelled, the path stays.
    W.SelezionaFile();
    EXPECT_EQ(Partenze, QStringList{path});
    EXPECT_EQ(campo->text(), path);
    // Going forward and back again must not reset the typed path.
    W.Avanti();
    W.Indietro();
    EXPECT_EQ(campo->text(), path);
    W.Avanti();
    W.PulsanteEsporta()->click();
    ASSERT_EQ(W.Passo(), TFrame_EsportaListino::kPassoFatto) << W.Errore()->text().toStdString();
    EXPECT_TRUE(W.Fatto()->text().contains(QDir::toNativeSeparators(path)));
    const QByteArray bytes = Leggi(path);
    // FF FE is the byte order mark of little-endian UTF-16.
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    // Skips the two bytes of the mark and halves the rest to count 16-bit units: 10 bytes give 4
    // units.
    const QString csv = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2)
                            .replace(QChar(0x00A0), u' ');
    EXPECT_TRUE(csv.contains(u"\"Alta\";\"01/07/2024 - 31/08/2024\"\r\n\"\";\"1 gg\";\"2+ gg\"\r\n\"Fila 1+\";\"21 €\";\"40 €\"\r\n"_s))
        << csv.toStdString();
}

TEST_F(EsportaWizard, ABareNameOrAFolderIsRefusedWithWhatToDo) {
    W.Avanti();
    Scegli(Dest::elc_File);
    QTemporaryDir dir;
    const struct {
        QString Percorso;
        QString Inizio;
    } casi[] = {
        {QString(), u"Scegliere il file in cui salvare il listino."_s},
        {u"listino.html"_s, u"Indicare il percorso completo del file \"listino.html\""_s},
        {dir.path(), u"\"%1\" è una cartella"_s.arg(QDir::toNativeSeparators(dir.path()))},
    };
    // Avanti accepts whatever the field holds; the refusal comes only at export, which leaves the
    // view on step 2. Indietro at the end of the round returns to step 1 for the next case.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Percorso.toStdString());
        W.NomeFile()->setText(c.Percorso);
        W.Avanti();
        ASSERT_EQ(W.Passo(), 2);
        W.PulsanteEsporta()->click();
        EXPECT_EQ(W.Passo(), 2);
        EXPECT_TRUE(W.Errore()->text().startsWith(c.Inizio)) << W.Errore()->text().toStdString();
        // The typed text stays for the operator to mend.
        EXPECT_EQ(W.NomeFile()->text(), c.Percorso);
        W.Indietro();
    }
    EXPECT_TRUE(Chiusure.isEmpty());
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
    // The path uses an ordinary file as if it were a folder, so the write fails without relying on
    // permissions.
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
    // Nothing was exported, so the same button that reports true after a completed export reports
    // false here.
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
    EXPECT_TRUE(W.Fatto()->text().contains(QDir::toNativeSeparators(Aperti[0])));
    // Done, the tool bar closes the view as saved.
    W.PulsanteAnnulla()->click();
    ASSERT_TRUE(AttendiFinche([&] { return !Chiusure.isEmpty(); }));
    EXPECT_EQ(Chiusure, QList<bool>{true});

    // A second view that is never shown, driven by direct calls, to compare its output path with
    // that of the first.
    TFrame_EsportaListino altro;
    altro.AnimazioneDiAperturaTerminata();
    altro.Avanti();
    altro.ComboDestinazione()->setCurrentIndex(1);
    altro.Avanti();
    // The opener now reports failure, which must make Esporta return false and leave an error
    // text.
    ApriRiesce = false;
    EXPECT_FALSE(altro.Esporta());
    ASSERT_EQ(Aperti.size(), 2);
    // The path is still recorded on failure, and being equal to the first it proves that the file
    // name is reused and not made unique for each export.
    EXPECT_EQ(Aperti[1], Aperti[0]);
    EXPECT_FALSE(altro.Errore()->text().isEmpty());
}

}  // namespace Frame_EsportaListino_Test_detail
