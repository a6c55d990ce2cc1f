// The program speaks Italian on a machine whose locale is C or English: dates, amounts and the
// buttons of Qt's own dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "../Kit/KitUiTestSupport.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "ChildTest_TestSupport.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Main_LocaleItaliana_Test_detail {

namespace {
// The locale of a machine set to LANG=C, as the program finds it before its start-up runs.
class LocaleItalianaTest : public ::testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
};
}  // namespace

TEST_F(LocaleItalianaTest, UnderTheCLocaleTheStartMakesDatesAmountsAndDialogButtonsItalian) {
    ASSERT_EQ(QLocale().toString(QDate(2026, 12, 17), u"dddd d MMMM yyyy"_s), u"Thursday 17 December 2026"_s);
    QString errore;
    ASSERT_TRUE(TMain_AvvioUtilita::ImpostaLocaleItaliana(&errore)) << errore;
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 17), u"dddd d MMMM yyyy"_s), u"giovedì 17 dicembre 2026"_s);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), u"1.234,50"_s);

    QMessageBox box(QMessageBox::Question, QString(), u"Continuare?"_s, QMessageBox::Yes | QMessageBox::No);
    ASSERT_TRUE(box.button(QMessageBox::Yes));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), u"Sì"_s);
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), u"No"_s);
    box.setText(u"Il file della topologia \"/Documenti/Calvexa2024/Topologia/topologia.json\" non c'è, ma il progetto "_s
                u"ha già dei dati. Scrivere al suo posto la topologia dimostrativa?"_s);
    kit_test::SalvaPng(&box, u"messaggio_si_no"_s);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Annulla"_s);

    // A second call at a later start step installs nothing twice.
    EXPECT_TRUE(TMain_AvvioUtilita::ImpostaLocaleItaliana());
}


// The test program started again on a system whose locale is English, to run only the check
// below: Qt's file dialog writes a file's date in Italian, not "30 Dec 2026".
TEST(LocaleDiSistemaInglese, QtsFileDialogWritesItalianDatesOnAnEnglishSystem) {
    const auto figlio = calvexa_test::AvviaCasoFiglio(
        u"LocaleDiSistemaFiglio.*"_s,
        {{u"LC_ALL"_s, u"en_US.UTF-8"_s}, {u"LANG"_s, u"en_US.UTF-8"_s}, {u"CALVEXA_LOCALE_FIGLIO"_s, u"1"_s}});
    ASSERT_TRUE(figlio->waitForStarted(calvexa_test::kHangMs));
    ASSERT_TRUE(figlio->waitForFinished(calvexa_test::kHangMs));
    const QString uscita = QString::fromLocal8Bit(figlio->readAll());
    EXPECT_EQ(figlio->exitCode(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(u"[  PASSED  ] 1 test"_s)) << uscita.toStdString();
}

// Run only by the test above, in a program started with the English locale.
TEST(LocaleDiSistemaFiglio, TheFileDialogsDatesAreItalian) {
    if (qEnvironmentVariable("CALVEXA_LOCALE_FIGLIO") != u"1"_s) GTEST_SKIP() << "run by QtsFileDialogWritesItalianDatesOnAnEnglishSystem";
    ASSERT_EQ(qgetenv("LC_ALL"), QByteArray("en_US.UTF-8"));  // the programs it starts see the system's
    ASSERT_TRUE(TMain_AvvioUtilita::ImpostaLocaleItaliana());
    EXPECT_EQ(QLocale::system().toString(QDate(2026, 12, 30), u"d MMM yyyy"_s), u"30 dic 2026"_s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(u"Situazione.csv"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 30), QTime(13, 57)), QFileDevice::FileModificationTime));
    f.close();
    QFileSystemModel m;
    const QModelIndex radice = m.setRootPath(dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.rowCount(radice) == 1; }, calvexa_test::kHangMs));
    const QString data = m.index(0, 3, radice).data().toString();
    EXPECT_TRUE(data.startsWith(u"30/12/26"_s)) << data.toStdString();
    EXPECT_FALSE(data.contains(u"Dec"_s)) << data.toStdString();
    EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), u"Data di modifica"_s);
}

}  // namespace Main_LocaleItaliana_Test_detail
