// The program speaks Italian on a machine whose locale is C or English: dates, amounts and the
// buttons of Qt's own dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "../Kit/KitUiTestSupport.h"
#include "App/Main_AvvioUtilita_Unit.h"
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

}  // namespace Main_LocaleItaliana_Test_detail
