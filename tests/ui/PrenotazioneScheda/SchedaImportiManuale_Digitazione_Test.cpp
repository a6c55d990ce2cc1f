// The manual amounts sheet typed as an operator types: a residual keyed one digit at a time or
// pasted gives the paid total of the whole value, on screen and in what the back button saves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace SchedaImportiManuale_Digitazione_Test_detail {

// Types or pastes a residual into the manual amounts sheet and follows the paid total from the
// screen into the booking. Each case builds a fresh booking of 100, opens the sheet on it,
// replaces the residual and goes back, which writes the amounts to the booking and calls FOnClose.
// Expected texts are made by M with the money format, so they follow the same locale as the sheet.
QString M(const char* a_v) { return Format(u"%m"_s, {C(a_v)}); }

class SchedaImportiManualeDigitazione : public PrenotazioneTest {
protected:
    // The Italian locale is set after the base set-up, so it is the one in force when the sheet
    // formats its amounts.
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
};

TEST_F(SchedaImportiManualeDigitazione, TheResidualTypedKeyByKeyOrPastedGivesThePaidTotalOfTheWholeValue) {
    // The paid total is 100 less the residual: 40 gives 60 and 4 gives 96. Keyed digit by digit,
    // 40 passes through 4, so a paid total left at 96 would mean that only the first key counted.
    const struct {
        const char* Nome;
        QString Residuo;
        bool Incolla;
        const char* Pagato;
    } casi[] = {
        {"40 typed key by key", u"40"_s, false, "60"},
        {"4 typed", u"4"_s, false, "96"},
        {"40 pasted", u"40"_s, true, "60"},
        {"4 pasted", u"4"_s, true, "96"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto po = Prenotazione(D(7, 10), D(7, 12));
        po->TotaleDaPagare = C("100");
        po->TotalePagato = C("0");
        po->TotaleResiduo = C("100");
        po->Pagato = false;
        TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale s;
        s.resize(340, 424);
        s.ImpostaModello(po.get());
        bool chiuso = false, modificato = false;
        s.FOnClose = [&](bool a_modificato) {
            chiuso = true;
            modificato = a_modificato;
        };
        s.show();
        s.activateWindow();
        // A field has keyboard focus only in an active window, and the focus check below depends
        // on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        // Called directly rather than waiting for the slide; the residual is expected to show 100
        // from here on.
        s.AnimazioneDiAperturaTerminata();
        ASSERT_EQ(s.edtTotaleResiduo->text(), M("100"));

        // The operator clicks into the residual, selects what it shows and types over it.
        QTest::mouseClick(s.edtTotaleResiduo, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.edtTotaleResiduo->hasFocus(); }));
        // With everything selected the input replaces the old amount instead of being added to it.
        QTest::keyClick(s.edtTotaleResiduo, Qt::Key_A, Qt::ControlModifier);
        if (c.Incolla) {
            QApplication::clipboard()->setText(c.Residuo);
            QTest::keyClick(s.edtTotaleResiduo, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(s.edtTotaleResiduo, c.Residuo);
        }
        // The field being edited keeps the bare text as typed, while the two other amounts are
        // shown in the money format.
        EXPECT_EQ(s.edtTotaleResiduo->text(), c.Residuo);
        EXPECT_EQ(s.edtTotalePagato->text(), M(c.Pagato));
        EXPECT_EQ(s.edtTotale->text(), M("100"));
        EXPECT_FALSE(s.switchPagato->isChecked());

        // Back saves what the sheet shows.
        QTest::mouseClick(s.sbtnSchedaIndietro, Qt::LeftButton);
        // The close may be reported after the click returns, so the booking is read only once
        // FOnClose has run.
        ASSERT_TRUE(QTest::qWaitFor([&] { return chiuso; }, calvexa_test::kHangMs));
        EXPECT_TRUE(modificato);
        EXPECT_EQ(po->TotaleDaPagare, C("100"));
        EXPECT_EQ(po->TotalePagato, C(c.Pagato));
        EXPECT_EQ(po->TotaleResiduo, C(c.Residuo.toLatin1().constData()));
        EXPECT_FALSE(po->Pagato);
    }
}

}  // namespace SchedaImportiManuale_Digitazione_Test_detail
