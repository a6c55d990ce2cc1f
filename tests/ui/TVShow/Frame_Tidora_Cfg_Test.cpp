/*
 * Drives the TV page settings screen the way an operator would and checks what ends up stored. A
 * fixture puts a scripted dialog in place of the real one, so messages land in a list the tests
 * can read. The tests prepare a frame, change its controls, save, and let events run until the
 * close callback fires. They then read the configuration back through the factory or the file
 * helper, not from the frame. The last test also writes raw file contents first, to check how
 * damage is reported, backed up and overwritten.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include "../../core/App/TVShow/TVShowTestSupport.h"
#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/KitUiTestSupport.h"
#include "DialogoScriptato.h"
#include "UI/TVShow/Frame_Tidora_Cfg_Unit.h"
#include "TestSupport.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Tidora_Cfg_Test_detail {
using tvshow_test::TPosto;

// Keeps the event loop turning for at least a_ms, since no exec() runs here and queued or timed
// work would otherwise stay pending. It waits the full time even if the awaited change comes
// early.
void Pump(int a_ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < a_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The short sleep stops the loop from using a whole core when no events are pending.
        QThread::msleep(5);
    }
}

// googletest builds a new fixture for each test, so neither the messages nor Docs carry over from
// one test to the next.
class TidoraCfgScreen : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
    }
    // Runs before the fixture's members are destroyed, so the service no longer has this test's
    // dialog installed when the next one starts.
    void TearDown() override { TDialogService::Install(nullptr); }
    TTempDocumentsFolder Docs;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
};

TEST_F(TidoraCfgScreen, OneGridBeachIsSelectedAndSavedWithTheShowOn) {
    const auto t = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"A1"_s, 1, 1, 11}});
    TFrame_Tidora_Cfg f(nullptr, t.get());
    f.resize(720, 520);
    f.Prepare();
    EXPECT_EQ(f.Tabs->currentIndex(), 0);
    // A single beach is already chosen even though the combo is still disabled; the test never
    // selects one itself.
    EXPECT_EQ(f.cbQualeSpiaggia->currentText().isEmpty(), false);
    EXPECT_FALSE(f.cbQualeSpiaggia->isEnabled());  // the show is off
    EXPECT_TRUE(f.chkMostraPosizioneDelMare->isChecked());
    f.chkWebUpload_Enable->setChecked(true);
    Pump(120);
    EXPECT_TRUE(f.cbQualeSpiaggia->isEnabled());
    for (int i = 0; i < f.Tabs->count(); ++i) {
        f.Tabs->setCurrentIndex(i);
        EXPECT_TRUE(f.grab().save(QDir::temp().filePath(u"tidora_cfg_tab%1.png"_s.arg(i))));
    }
    bool chiusa = false;
    // The callback is the test's only sign that saving went through, so it has to be set before
    // Salva runs.
    f.FOnCloseProc = [&] { chiusa = true; };
    f.Salva();
    Pump(150);
    EXPECT_TRUE(chiusa);
    EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|');
    auto stored = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Calvexa_TVShow_IsEnabled);
    EXPECT_EQ(stored->SpiaggiaId, u"{S1}"_s);
    // No custom colour was picked on the screen, and that is stored as 0.
    EXPECT_EQ(stored->ColoreSpiaggiaPersonalizzato, 0u);
}

TEST_F(TidoraCfgScreen, TheShowOnWithoutABeachAsksForOneAndStaysOpen) {
    auto t = tvshow_test::Topologia({TPosto{u"{A1}"_s, u"A1"_s, 1, 1, 11}});
    tvshow_test::AggiungiSpiaggia(*t, {TPosto{u"{B1}"_s, u"B1"_s, 1, 1, 11}}, u"{S2}"_s);
    TFrame_Tidora_Cfg f(nullptr, t.get());
    f.Prepare();
    // With two beaches there is no obvious choice, so nothing is preselected; compare the single
    // beach of the test above.
    EXPECT_EQ(f.cbQualeSpiaggia->currentIndex(), -1);
    f.chkWebUpload_Enable->setChecked(true);
    bool chiusa = false;
    f.FOnCloseProc = [&] { chiusa = true; };
    f.Salva();
    Pump(120);
    EXPECT_FALSE(chiusa);
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"Selezionare la spiaggia da visualizzare."_s});
    // The refused save must stop before writing: a file here would hold the show turned on with no
    // beach.
    EXPECT_FALSE(TTidora_Cfg_LocalFileHelper::FileExists());
    // Turned off, it saves with no beach.
    f.chkWebUpload_Enable->setChecked(false);
    // Second attempt on the same frame: chiusa is still false from the refusal, so it can only
    // turn true through this save.
    f.Salva();
    Pump(120);
    EXPECT_TRUE(chiusa);
    auto stored = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->Calvexa_TVShow_IsEnabled);
    EXPECT_TRUE(stored->SpiaggiaId.isEmpty());
}

TEST_F(TidoraCfgScreen, NoBeachShowsTheHintAndTheStoredColourComesBack) {
    TTidora_Cfg cfg;
    cfg.ImpostaDefaults();
    cfg.PersonalizzaColoreSpiaggia = true;
    cfg.ColoreSpiaggiaPersonalizzato = 0xFF336699;
    cfg.Spiaggia_MarginLeft = 7;
    // Saved before the frame exists, so that the screen finds these values when it opens.
    ASSERT_TRUE(TTidora_Cfg_LocalFileHelper::SaveToFile(&cfg));
    TTopologia vuota;
    TFrame_Tidora_Cfg f(nullptr, &vuota);
    f.resize(720, 520);
    f.Prepare();
    f.show();
    // isVisible() is true only if every ancestor is shown too, and a QTabWidget hides the pages
    // that are not current. Hence show() and this tab change come before the two visibility
    // checks.
    f.Tabs->setCurrentIndex(2);
    EXPECT_TRUE(f.rInfo_NoBeach->isVisible());
    EXPECT_FALSE(f.cbQualeSpiaggia->isVisible());
    EXPECT_EQ(f.Colore(), 0xFF336699u);
    EXPECT_TRUE(f.grab().save(QDir::temp().filePath(u"tidora_cfg_nobeach.png"_s)));
    bool chiusa = false;
    f.FOnCloseProc = [&] { chiusa = true; };
    f.Salva();
    Pump(120);
    ASSERT_TRUE(chiusa);
    auto stored = TTidora_Cfg_Factory::UploadCfg_ReadCfg();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ColoreSpiaggiaPersonalizzato, 0xFF336699u);
    // What the screen does not edit passes through.
    EXPECT_FLOAT_EQ(stored->Spiaggia_MarginLeft, 7);
    EXPECT_EQ(stored->Create_UID, cfg.Create_UID);
}

// The "Salva" the operator sees, pressed once it shows.
bool PremiSalva(TFrame_Tidora_Cfg& a_f) {
    QPushButton* salva = nullptr;
    for (QPushButton* b : a_f.findChildren<QPushButton*>())
        if (b->text() == u"Salva"_s) salva = b;
    // The null test comes first, so the lambda never dereferences a missing button. A button that
    // stays hidden or disabled ends the wait with false instead of a click that does nothing.
    if (!salva || !kit_test::AttendiFinche([&] { return salva->isVisible() && salva->isEnabled(); })) return false;
    QTest::mouseClick(salva, Qt::LeftButton);
    return true;
}

// A good file saved from the screen keeps what the screen never edits; a damaged one is told on
// opening with its name and why, kept as ".bak", and "Salva" writes over it only after that copy
// (a value out of range gives way to its default, the rest of the file stays).
TEST_F(TidoraCfgScreen, AGoodFileKeepsWhatTheScreenNeverEditsAndADamagedOneIsToldAndKept) {
    // Only the members the screen never edits, without enclosing braces, so each case below can
    // append them whole or cut short.
    const QByteArray mai =
        "\"eseguiIntervallo_valore\":10.0,\"eseguiIntervallo_valoreUdM\":1,"
        "\"spotCode_fontColor_available\":\"4278255360\",\"spotCode_fontColor_notAvailable\":\"4294901760\","
        "\"marginTop\":1.0,\"marginBottom\":2.0,\"marginLeft\":3.0,\"marginRight\":4.0";
    // One good file, one with a single value out of range, one cut off. In the last, left(40)
    // keeps the first member and stops inside the second key, after "eseguiIn, which leaves a
    // string and both braces open, so the text is not JSON.
    const struct {
        QByteArray Bytes;
        QString Danno;             // the start of what the operator is told; empty: nothing
        bool MaiModificatiTenuti;  // the members the screen never edits come back from the file
    } casi[] = {
        {"{\"calvexa_tv_show_cfg\":{\"create_uid\":\"{C}\",\"spotCode_fontSize\":14.0," + mai + "}}", QString(), true},
        {"{\"calvexa_tv_show_cfg\":{\"create_uid\":\"{C}\",\"spotCode_fontSize\":2000000000," + mai + "}}",
         u"\" contengono valori non validi, sostituiti da quelli predefiniti: \"spotCode_fontSize\": valore 2000000000 "_s,
         true},
        {"{\"calvexa_tv_show_cfg\":{\"create_uid\":\"{C}\",\"spotCode_fontSize\":14.0," + mai.left(40),
         u"\" non possono essere lette: il testo non è JSON valido"_s, false},
    };
    const QString path = TTidora_Cfg_LocalFileHelper::GetFilePathAndName();
    const QString bak = TTidora_Cfg_LocalFileHelper::GetBackupFilePathAndName();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Bytes.toStdString());
        // All cases share one documents folder and one dialog, so the backup and messages of the
        // previous case are cleared first. Otherwise the third case could pass on the second one's
        // backup.
        QFile::remove(bak);
        Dialogo->Messaggi.clear();
        ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, c.Bytes));
        TTopologia vuota;
        TFrame_Tidora_Cfg f(nullptr, &vuota);
        f.resize(720, 520);
        f.Prepare();
        f.show();
        if (c.Danno.isEmpty()) {
            EXPECT_TRUE(Dialogo->Messaggi.isEmpty()) << Dialogo->Messaggi.join(u'|').toStdString();
            EXPECT_FALSE(QFile::exists(bak));
        } else {
            // Has to be an ASSERT, because the next line indexes the list.
            ASSERT_EQ(Dialogo->Messaggi.size(), 1);
            const QString m = Dialogo->Messaggi[0];
            // Danno starts with the quote that closes the path, so the three pieces join into one
            // running sentence.
            EXPECT_TRUE(m.startsWith(u"Le impostazioni della pagina TV \""_s + path + c.Danno)) << m.toStdString();
            EXPECT_TRUE(m.contains(u"Il file è stato conservato come \""_s + bak + u"\"."_s)) << m.toStdString();
            // The copy is already there after opening, before anything is saved, and matches the
            // damaged file byte for byte.
            EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), c.Bytes);
            // A file that does not read shows the defaults: the sea strip on.
            if (!c.MaiModificatiTenuti) EXPECT_TRUE(f.chkMostraPosizioneDelMare->isChecked());
        }
        bool chiusa = false;
        f.FOnCloseProc = [&] { chiusa = true; };
        ASSERT_TRUE(PremiSalva(f));
        ASSERT_TRUE(kit_test::AttendiFinche([&] { return chiusa; }));
        // Saving adds no message of its own: the count is still what opening left, 0 or 1.
        EXPECT_EQ(Dialogo->Messaggi.size(), c.Danno.isEmpty() ? 0 : 1) << Dialogo->Messaggi.join(u'|').toStdString();
        if (!c.Danno.isEmpty())
            EXPECT_EQ(TTempDocumentsFolder::ReadFile(bak), c.Bytes);
        else
            EXPECT_FALSE(QFile::exists(bak));
        bool exists = false;
        QString danno;
        // Reads the file that was just saved. An empty danno means that it now loads without
        // complaint, also in the cases that began damaged.
        const auto stored = TTidora_Cfg_LocalFileHelper::LoadFromFile(exists, danno);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(danno.isEmpty()) << danno.toStdString();
        // The cut file does contain 14.0, yet 0 is expected: nothing is salvaged from text that
        // does not parse. In the second case only the out-of-range size falls back to 0.
        EXPECT_EQ(stored->CodicePostoSpiaggia_FontSize, c.Danno.isEmpty() ? 14.0f : 0.0f);
        if (!c.MaiModificatiTenuti) continue;
        EXPECT_EQ(stored->Create_UID, u"{C}"_s);
        EXPECT_EQ(stored->EseguiOgni_UdM, TTidora_Cfg_EseguiOgni_Enum::bak_cfg_eo_Minuti);
        EXPECT_EQ(stored->EseguiOgni_Valore, Currency::FromUnitsAndTenThousandths(10, 0));
        // The colours are quoted strings in the file and come back as unsigned numbers; both are
        // above 2147483647, so a signed 32-bit value could not hold them.
        EXPECT_EQ(stored->CodicePostoSpiaggia_Color_Available, 4278255360u);
        EXPECT_EQ(stored->CodicePostoSpiaggia_Color_NotAvailable, 4294901760u);
        EXPECT_EQ(stored->Spiaggia_MarginTop, 1.0f);
        EXPECT_EQ(stored->Spiaggia_MarginBottom, 2.0f);
        EXPECT_EQ(stored->Spiaggia_MarginLeft, 3.0f);
        EXPECT_EQ(stored->Spiaggia_MarginRight, 4.0f);
    }
}

}  // namespace Frame_Tidora_Cfg_Test_detail
