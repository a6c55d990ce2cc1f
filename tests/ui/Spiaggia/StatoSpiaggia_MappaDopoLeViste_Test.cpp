// The map after a view that reads the beach state has been opened over it and closed: a booking
// saved from the wizard stays booked on the map and in the right box's counts, on one observed
// day and over a week, after the day's lists (opened from the drop-down menu and closed with
// their own close button).
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "StradaSullaMappa_TestSupport.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/ClientiElenco/Frame_ElencoClienti_HtmlBrowser_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"

using namespace Qt::StringLiterals;

namespace StatoSpiaggia_MappaDopoLeViste_Test_detail {

namespace {

using strada_test::kOggi;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;

class MappaDopoLeViste : public strada_test::TAggiungiSullaMappa {
protected:
    QStringList PostiConPacchetto() const override { return {FOmbrelloni[5], FOmbrelloni[6]}; }
    // a_cella booked from the wizard for a_gg days from a_da; the map shows it at once, from the
    // update in memory (no reading).
    void SalvaDalWizard(const QString& a_cella, TDateTime a_da, int a_gg) {
        auto* wizard = ApriWizard(a_cella, a_da, a_gg);
        ASSERT_TRUE(wizard);
        QTest::keyClicks(wizard->EdtGuestName(), u"Rossi Anna"_s);
        const int64_t letture = FForm->Lettura().Letture();
        ASSERT_NO_FATAL_FAILURE(Salva(wizard));
        QTest::qWait(50);
        ASSERT_EQ(FForm->Lettura().Letture(), letture);
        ASSERT_TRUE(Occupato(a_cella));
    }
    int OccupatiNelRiquadro() const { return FForm->Riquadro().Stat()->Conteggi()->txtOccupati_Valore->text().toInt(); }
    int LiberiNelRiquadro() const { return FForm->Riquadro().Stat()->Conteggi()->txtLiberi_Valore->text().toInt(); }

    // "Elenchi" of the drop-down menu, then the lists' own close button.
    void ApriEChiudiGliElenchi() {
        QAction* elenchi = nullptr;
        for (QAction* a : FForm->Sovrapposizioni().MenuADiscesa()->actions())
            if (a->text() == u"Elenchi"_s) elenchi = a;
        ASSERT_TRUE(elenchi);
        ASSERT_TRUE(elenchi->isEnabled());
        elenchi->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FQueue.Count() >= 1; }, calvexa_test::kHangMs));
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->ViewAperta() == VA::va_ElencoClienti_HtmlBrowser; },
                                    calvexa_test::kHangMs))
            << FMessaggi.join(u'|').toStdString();
        TFrame_ElencoClienti_HtmlBrowser* lists = nullptr;
        for (QWidget* w : FForm->findChildren<QWidget*>())
            if (!lists) lists = dynamic_cast<TFrame_ElencoClienti_HtmlBrowser*>(w);
        ASSERT_TRUE(lists);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lists->isVisible() && !lists->PagineInPreparazione(); },
                                    calvexa_test::kHangMs));
        QTest::qWait(100);
        lists->PulsanteChiudi()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->ViewAperta() == VA::va_Nessuna; }, calvexa_test::kHangMs));
        QTest::qWait(150);
    }
};

TEST_F(MappaDopoLeViste, ABookingSavedFromTheWizardStaysBookedOnTheMapAfterTheDaysListsAreClosed) {
    struct TCaso {
        const char* Nome;
        TDateTime Da, A;
        int Posto;
    };
    const TCaso casi[] = {{"one day", kOggi, kOggi, 5}, {"a week", kOggi, kOggi + 6, 6}};
    Apri();
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        Osserva(c.Da, c.A);
        // Saved from the wizard, then the lists opened straight away, as at the desk.
        const QString cella = FOmbrelloni[c.Posto];
        ASSERT_NO_FATAL_FAILURE(SalvaDalWizard(cella, c.Da, 3));
        const int occupati = FForm->QuickStat()->Occupati_Totale();
        const int liberi = FForm->QuickStat()->Liberi_Totale();
        ASSERT_GE(occupati, 1);
        const int occupatiNelRiquadro = OccupatiNelRiquadro(), liberiNelRiquadro = LiberiNelRiquadro();
        ASSERT_GE(occupatiNelRiquadro, 1);
        for (int volta = 0; volta < 2; ++volta) {
            SCOPED_TRACE(volta);
            ASSERT_NO_FATAL_FAILURE(ApriEChiudiGliElenchi());
            EXPECT_TRUE(Occupato(cella));
            EXPECT_EQ(FForm->QuickStat()->Occupati_Totale(), occupati);
            EXPECT_EQ(FForm->QuickStat()->Liberi_Totale(), liberi);
            EXPECT_EQ(OccupatiNelRiquadro(), occupatiNelRiquadro);
            EXPECT_EQ(LiberiNelRiquadro(), liberiNelRiquadro);
        }
        strada_test::Grab(FForm.get(), u"mappa_dopo_gli_elenchi_"_s + QString::number(c.Posto));
    }
}

}  // namespace
}  // namespace StatoSpiaggia_MappaDopoLeViste_Test_detail
