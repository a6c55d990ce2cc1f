// The manual amounts sheet shows neither "Pagato" nor "Non pagato" while it slides in, and only the
// one that applies once the booking's values are loaded.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace SchedaImportiManuale_Etichette_Test_detail {

// Opens the manual amounts sheet on a paid and on an unpaid booking and checks its two payment
// labels at three moments: before the opening animation ends, once it has ended, and after a click
// on the switch. The end of the animation is signalled by hand, so the earlier state can be
// examined without racing a timer.
class SchedaImportiManualeEtichette : public PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
};

TEST_F(SchedaImportiManualeEtichette, OnlyTheLabelThatAppliesOnceLoaded) {
    for (const bool pagato : {true, false}) {
        SCOPED_TRACE(pagato ? "paid" : "not paid");
        auto po = Prenotazione(D(7, 10), D(7, 12));
        po->TotaleDaPagare = C("100");
        // Paid and residual add up to the total of 100 in both cases, 100 + 0 and 40 + 60, so
        // amounts and flag agree.
        po->TotalePagato = pagato ? C("100") : C("40");
        po->TotaleResiduo = pagato ? C("0") : C("60");
        po->Pagato = pagato;
        TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale s;
        s.resize(340, 424);
        s.ImpostaModello(po.get());
        s.show();
        // isVisible is false for any child of a window not yet shown, so without this wait the two
        // checks below would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
        EXPECT_FALSE(s.txtPagatoSi->isVisible());
        EXPECT_FALSE(s.txtPagatoNo->isVisible());
        // Pictures are written only when the variable names a folder, and this early one only in
        // the paid pass.
        if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty() && pagato)
            s.grab().save(QString::fromLocal8Bit(dir) + u"/importi_manuali_in_ingresso.png"_s);

        s.AnimazioneDiAperturaTerminata();
        EXPECT_EQ(s.switchPagato->isChecked(), pagato);
        EXPECT_EQ(s.txtPagatoSi->isVisible(), pagato);
        EXPECT_EQ(s.txtPagatoNo->isVisible(), !pagato);
        if (const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR"); !dir.isEmpty())
            s.grab().save(QString::fromLocal8Bit(dir) + (pagato ? u"/importi_manuali_pagato.png"_s : u"/importi_manuali_non_pagato.png"_s));

        // The switch flips them as before.
        s.switchPagato->click();
        // The expectations are swapped: the click turns a paid booking's switch off and an unpaid
        // one's on.
        EXPECT_EQ(s.txtPagatoSi->isVisible(), !pagato);
        EXPECT_EQ(s.txtPagatoNo->isVisible(), pagato);
        // Runs the event loop while the sheet and its booking are still alive, before both go at
        // the end of the pass.
        QTest::qWait(60);
    }
}

}  // namespace SchedaImportiManuale_Etichette_Test_detail
