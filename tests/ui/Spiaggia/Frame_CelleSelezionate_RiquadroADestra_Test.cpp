// The right box with one or several spots selected: the several-spots panel (count, day squares,
// folding legend, list of the spots), the list's rows, and the box's pages; with grabs of the box
// when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <thread>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_PiuGiorni_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"
#include "TestSupport.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/Spiaggia/Frame_CelleSelezionate_RiquadroADestra_Unit.h"
#include "UI/Spiaggia/Frame_ElencoDiPostiSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_Spiaggia_RiquadroADestra_StatELegenda_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_PiuCelleSelezionate_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_CelleSelezionate_RiquadroADestra_Test_detail {
using namespace prenotazione_test;
using TPagina = TView_CelleSelezionate_RiquadroADestra_Pagina_Enum;

// Does nothing unless CALVEXA_SCREENSHOT_DIR is set, so the checks of a test don't depend on the
// pictures. The folder is made on demand, with its parents, and a_nome is the file name without
// the extension.
void Grab(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

// The read result the selection asks: the bookings and the period, spot states from occupancy.
class TStatoDiProva : public IStatoSpiaggia_PerSelezione {
public:
    // FOcc receives the addresses of the caller's period and bookings, not of copies made here, so
    // the state answers from the same list that GetPOList() returns.
    TStatoDiProva(const TPeriodoDiOsservazione& a_periodo, const TElencoDi_Prenotazione& a_list)
        : FPeriodo(a_periodo), FList(a_list), FOcc(&a_periodo, &a_list, 0, QString()) {}
    const TPeriodoDiOsservazione* GetPeriodoLetturaDb() const override { return &FPeriodo; }
    const TElencoDi_Prenotazione* GetPOList() const override { return &FList; }
    std::unique_ptr<TStatoPO_UnaCella_PiuGiorni> OttieniInformazioniSuCella(const QString& a_cellaId, TSpiaggia* a_s,
                                                                            const QString& a_ns) const override {
        return FOcc.OttieniInformazioniSuCella(a_cellaId, &FList, a_s, a_ns);
    }

private:
    // References, so both objects must outlive this one. The fixture sees to it by declaring them
    // before FStato.
    const TPeriodoDiOsservazione& FPeriodo;
    const TElencoDi_Prenotazione& FList;
    TStatoOccupazioneCelle_PiuGiorni FOcc;
};

// The test project's beach, July 1 to 10; {A1} busy 2 to 3, {A3} busy 3 to 4.
class CelleSelezionateTest : public PrenotazioneTest {
protected:
    // The application is made before a test builds its widgets, which Qt requires. The bookings
    // are in the list before FStato is built on it.
    void SetUp() override {
        PrenotazioneTest::SetUp();
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        auto b1 = Prenotazione(D(7, 2), D(7, 3), {u"{A1}"});
        // The Id is set while b1 still owns the booking: after the std::move below the pointer is
        // empty.
        b1->Id = u"{B1}"_s;
        auto b3 = Prenotazione(D(7, 3), D(7, 4), {u"{A3}"});
        b3->Id = u"{B3}"_s;
        FList.Add(std::move(b1));
        FList.Add(std::move(b3));
        FStato = std::make_unique<TStatoDiProva>(FPeriodo, FList);
    }
    const TTopologia* Topo() const { return TCalvexa::Instance().Topologia(); }
    TSpiaggia* Lido() const { return Topo()->Spiagge()->Find(u"{S1}"_s); }
    // The spots' data and their state, as the window makes them for a selection.
    void Seleziona(const QStringList& a_ids) {
        // Both results come from the same ids, so the spots' data and their state describe one
        // selection. A later call refills the same two members, and a test then has to pass them
        // to the widget again with Aggiorna.
        FCelle.Aggiorna(Topo(), a_ids);
        FSel.Crea(a_ids, FStato.get(), Topo(), Lido());
    }

    // The order of declaration matters: members are destroyed from last to first, so FStato goes
    // before the list and the period it refers to.
    TElencoDi_Prenotazione FList;
    TPeriodoDiOsservazione_PiuGiorni FPeriodo{D(7, 1), true, D(7, 10), true};
    std::unique_ptr<TStatoDiProva> FStato;
    TInformazioniTopologia_PiuCelle FCelle;
    TStatoPO_PiuCelle_UnGiorno FSel;
};

// Three spots: the count and the line above the squares, the squares drawn, one row per spot;
// "Stato" comes back at every update; two quick taps fold the legend once.
TEST_F(CelleSelezionateTest, SeveralSpotsShowTheirCountSquaresListAndFoldingLegend) {
    TFrame_StatoCella_PiuCelleSelezionate f;
    f.resize(280, 600);
    f.show();
    // Each caption is checked twice: against the catalogue entry, then against the Italian words,
    // so that a wrong id and a changed translation can be told apart.
    EXPECT_EQ(f.sbtnStato->text(), TTraduci::Id(1386));
    EXPECT_EQ(f.sbtnElencoCelle->text(), TTraduci::Id(2883));
    EXPECT_EQ(f.sbtnStato->text(), u"Stato"_s);
    EXPECT_EQ(f.sbtnElencoCelle->text(), u"Ospiti"_s);
    EXPECT_TRUE(f.LegendaAperta());
    EXPECT_EQ(f.rCalendarLegend_Container->height(), TFrame_StatoCella_PiuCelleSelezionate::kLegendaAperta);
    EXPECT_EQ(f.rCalendarLegend_ShowHide->toolTip(), u"Tocca per chiudere la legenda"_s);

    // {A2} has no booking in the fixture, so the selection mixes a free spot with two busy ones.
    Seleziona({u"{A1}"_s, u"{A2}"_s, u"{A3}"_s});
    f.Aggiorna(&FCelle, &FSel);
    // The catalogue text takes the count as its argument: with 3 it must read "3 posti", as the
    // next check spells out.
    EXPECT_EQ(f.txtNumeroDiCelle->text(), Format(TTraduci::Id(1388), {3}));
    EXPECT_EQ(f.txtNumeroDiCelle->text(), u"3 posti"_s);
    EXPECT_EQ(f.txtStatoDelPosto->text(), u"Stato dei 3 posti selezionati"_s);
    EXPECT_FALSE(f.Calendario().isNull());
    // A lower bound and not an exact height: the check is that the container has made room for the
    // squares, whatever their size.
    EXPECT_GT(f.lyCalendar_ImageContainer->height(), 10);
    ASSERT_EQ(f.ElencoCelle()->ViewItemList()->Count(), 3);
    EXPECT_TRUE(f.PaginaStato());
    EXPECT_TRUE(f.sbtnStato->isChecked());
    // Runs the event loop for a moment, so that pending layout and painting are done before the
    // grab.
    QTest::qWait(20);
    Grab(&f, u"riquadro_piu_celle_stato"_s);

    f.sbtnElencoCelle->click();
    EXPECT_EQ(f.TabControl1->currentWidget(), f.tiCelle);
    EXPECT_TRUE(f.sbtnElencoCelle->isChecked());
    EXPECT_FALSE(f.sbtnStato->isChecked());
    QTest::qWait(20);
    Grab(&f, u"riquadro_piu_celle_ospiti"_s);
    f.sbtnElencoCelle->click();  // the page on show stays, its button pressed
    EXPECT_TRUE(f.sbtnElencoCelle->isChecked());
    // The update arrives while the list of spots is on show, so finding the state page afterwards
    // proves that Aggiorna itself went back to it.
    Seleziona({u"{A1}"_s, u"{A3}"_s});
    f.Aggiorna(&FCelle, &FSel);
    EXPECT_TRUE(f.PaginaStato());
    EXPECT_EQ(f.txtNumeroDiCelle->text(), u"2 posti"_s);
    EXPECT_EQ(f.ElencoCelle()->ViewItemList()->Count(), 2);

    // The two calls follow each other with no event loop between them, so the second comes before
    // the fold can have run its course. Were it accepted, the legend would open again.
    f.rCalendarLegend_ShowHideClick();
    f.rCalendarLegend_ShowHideClick();
    // Waits on the condition, up to kHangMs, instead of sleeping for a guessed time. The flag and
    // the height are awaited separately because the height may reach its final value later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.LegendaAperta(); }, calvexa_test::kHangMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.rCalendarLegend_Container->height() == TFrame_StatoCella_PiuCelleSelezionate::kLegendaChiusa; },
        calvexa_test::kHangMs));
    // Leaves time for a wrongly accepted second tap to show its effect, before checking that the
    // legend is still closed.
    QTest::qWait(150);
    EXPECT_FALSE(f.LegendaAperta());  // the second tap was dropped
    EXPECT_EQ(f.rCalendarLegend_ShowHide->toolTip(), u"Tocca per aprire la legenda"_s);
    // The folded legend survives an update.
    f.Aggiorna(&FCelle, &FSel);
    EXPECT_FALSE(f.LegendaAperta());
    Grab(&f, u"riquadro_piu_celle_legenda_chiusa"_s);
    // A single tap must open the legend again: dropping the earlier tap may not leave the button
    // blocked.
    f.rCalendarLegend_ShowHideClick();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.rCalendarLegend_Container->height() == TFrame_StatoCella_PiuCelleSelezionate::kLegendaAperta; },
        calvexa_test::kHangMs));
    EXPECT_TRUE(f.LegendaAperta());

    // No spots' data: no count, the list emptied.
    f.Aggiorna(nullptr, &FSel);
    EXPECT_TRUE(f.txtNumeroDiCelle->text().isEmpty());
    EXPECT_EQ(f.ElencoCelle()->ViewItemList()->Count(), 0);
}

// Rows at 14, then 8 below the last; one row per spot; the code and kind of each.
TEST_F(CelleSelezionateTest, TheSpotListStacksOneRowPerSpot) {
    TFrame_ElencoDiPostiSpiaggia l;
    l.resize(300, 400);
    TElencoDiPostiSpiaggia_ViewItem_List& list = *l.ViewItemList();
    EXPECT_EQ(list.PosY(), 0);
    // An empty id and null data give a null row even though the list has no topology yet. A real
    // id at this point throws, as the block below checks.
    EXPECT_EQ(list.Add(QString()), nullptr);
    EXPECT_EQ(list.Add(static_cast<const TInformazioniTopologia_UnaCella*>(nullptr)), nullptr);
    try {
        (void)list.Add(u"{A1}"_s);
        // Reached when Add returns normally; without it a missing exception would go unnoticed.
        ADD_FAILURE() << "no topology";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Error Message"_s);
    }
    l.SetTopologia(Topo());
    EXPECT_EQ(list.Topologia(), Topo());
    TElencoDiPostiSpiaggia_ViewItem* a1 = list.Add(u"{A1}"_s);
    ASSERT_NE(a1, nullptr);
    // A repeated id returns the row already there, the same pointer, and adds nothing.
    EXPECT_EQ(list.Add(u"{A1}"_s), a1);
    l.Aggiungi(u"{A2}"_s);
    auto a3 = TInformazioniTopologia_UnaCella::Risolvi(Topo(), u"{A3}"_s);
    // Rows can also come from data resolved by the caller. The second call repeats the spot, so
    // the successful additions of {A1}, {A2} and {A3}, each spot counted once, leave three rows.
    l.Aggiungi(a3.get());
    l.Aggiungi(a3.get());
    ASSERT_EQ(list.Count(), 3);
    // The height is read from the first row, so the sums below hold for any row design. With h =
    // 40 the rows start at 14, 62 and 110.
    const int h = list.Item(0)->GetViewHeight();
    EXPECT_GT(h, 0);
    EXPECT_EQ(list.Item(0)->StartY(), 14);
    EXPECT_EQ(list.Item(1)->StartY(), 14 + h + 8);
    EXPECT_EQ(list.Item(2)->StartY(), 14 + 2 * (h + 8));
    // PosY is the bottom edge of the last row: three heights and two gaps of 8, with no gap after
    // the last. With h = 40 that is 14 + 120 + 16 = 150.
    EXPECT_EQ(list.PosY(), 14 + 3 * h + 16);
    // The computed start must also be the real position of the widget, not just a number kept in
    // the item.
    EXPECT_EQ(list.Item(2)->View()->y(), 14 + 2 * (h + 8));
    const TFrame_ElencoDiPostiSpiaggia_Item* r1 = list.Item(0)->View();
    EXPECT_EQ(r1->txtCellaNumero->text(), u"A1"_s);
    EXPECT_EQ(r1->txtDetails1->text(), r1->InformazioniCella()->SpotKindAsText());
    // Needed beside the comparison above, which two empty texts would also pass.
    EXPECT_FALSE(r1->txtDetails1->text().isEmpty());
    EXPECT_TRUE(r1->txtDetails2->text().isEmpty());
    EXPECT_EQ(r1->ColoreSezione(), 0u);
    EXPECT_EQ(list.Item(2)->View()->txtCellaNumero->text(), u"A3"_s);
    EXPECT_EQ(list.Find(u"{A2}"_s), list.Item(1));
    // A spot the topology does not hold gives an empty row.
    EXPECT_TRUE(list.Add(u"{NOPE}"_s)->View()->txtCellaNumero->text().isEmpty());
    l.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Back to 0 and not to 14: the top margin counts from the first row on, as in the new list at
    // the start of the test.
    EXPECT_EQ(list.PosY(), 0);
    // From the selected spots' data, sorted by place; null only clears.
    Seleziona({u"{A3}"_s, u"{A1}"_s});
    l.Aggiorna(&FCelle);
    ASSERT_EQ(list.Count(), 2);
    l.Aggiorna(nullptr);
    EXPECT_EQ(list.Count(), 0);
}

// The box's pages follow the number of spots; one spot needs its state and beach, else the
// previous page stays; updates off the main thread are refused.
TEST_F(CelleSelezionateTest, TheBoxShowsThePageOfTheSelection) {
    TFrame_CelleSelezionate_RiquadroADestra box;
    box.resize(280, 700);
    box.show();
    // Only the beginning is compared, so the object name may carry a suffix.
    EXPECT_TRUE(box.objectName().startsWith(u"Frame_CelleSelezionate_RiquadroADestra"_s));
    EXPECT_EQ(box.PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_Vuota);
    TSpiaggia_QuickStat_Class stat;
    stat.OmbrelloniLiberi = 2;
    stat.OmbrelloniOccupati = 1;
    TRisorseOccupateCount_Stat risorse;
    box.AggiornaStats(&stat, risorse);
    // Null data and null state count as nothing selected: the box stays on the empty page, with
    // the statistics visible.
    box.Aggiorna(nullptr, nullptr);
    EXPECT_TRUE(box.StatELegenda()->isVisible());
    QTest::qWait(20);
    Grab(&box, u"riquadro_destra_nessun_posto"_s);

    // Set on the box before the update, and it has to reach the close button of the page that the
    // update shows.
    box.SetPulsanteChiudiVisibile(true);
    Seleziona({u"{A1}"_s, u"{A2}"_s, u"{A3}"_s});
    box.Aggiorna(&FCelle, &FSel);
    EXPECT_EQ(box.PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno);
    ASSERT_NE(box.VistaPiuCelle(), nullptr);
    EXPECT_TRUE(box.VistaPiuCelle()->isVisible());
    EXPECT_TRUE(box.VistaPiuCelle()->PulsanteChiudiVisibile());
    EXPECT_FALSE(box.StatELegenda()->isVisible());
    EXPECT_EQ(box.VistaPiuCelle()->txtNumeroDiCelle->text(), u"3 posti"_s);
    QTest::qWait(20);
    Grab(&box, u"riquadro_destra_piu_posti"_s);
    // Kept to check that later updates refill this same page instead of building another.
    TFrame_StatoCella_PiuCelleSelezionate* piu = box.VistaPiuCelle();
    Seleziona({u"{A1}"_s, u"{A3}"_s});
    box.Aggiorna(&FCelle, &FSel);
    EXPECT_EQ(box.VistaPiuCelle(), piu);
    EXPECT_EQ(piu->txtNumeroDiCelle->text(), u"2 posti"_s);

    // One spot without a one-spot page, or without its state: the previous page stays.
    Seleziona({u"{A1}"_s});
    box.Aggiorna(&FCelle, nullptr);
    EXPECT_EQ(box.PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno);
    EXPECT_FALSE(box.StatELegenda()->isVisible());
    QStringList viste;
    // The one-spot page comes from two functions: the first makes the widget under the parent it
    // is given, the second fills it at an update. A plain label stands in for the page, and each
    // filling is logged in viste.
    box.SetVistaUnaCella({[](QWidget* a_p) { return new QLabel(u"una"_s, a_p); },
                          [&](QWidget* a_v, bool a_chiudi, const TStatoPO_UnaCella_PiuGiorni& a_s, TSpiaggia* a_sp) {
                              // Logs the spot, the close flag and the beach: {A1} on {S1} with the
                              // close button on gives "{A1} X {S1}".
                              viste << a_s.CellaId() + (a_chiudi ? u" X "_s : u" - "_s) + a_sp->Id;
                              static_cast<QLabel*>(a_v)->setText(a_s.CellaId());
                          }});
    // Same spot, bookings and topology as FSel, with the beach alone left null, so the refusal
    // that follows can be due to nothing else.
    TStatoPO_PiuCelle_UnGiorno senzaSpiaggia;
    senzaSpiaggia.Crea({u"{A1}"_s}, FStato.get(), Topo(), nullptr);
    box.Aggiorna(&FCelle, &senzaSpiaggia);
    EXPECT_EQ(box.PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_PiuCelle_UnGiorno);
    // The filling function was not called at all, so the refusal comes before the one-spot page is
    // touched.
    EXPECT_TRUE(viste.isEmpty());
    // FSel was made with the beach, and the page functions are now set, so the same spot passes.
    // The log must hold exactly one entry, with X because the close button was turned on above.
    box.Aggiorna(&FCelle, &FSel);
    EXPECT_EQ(box.PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_UnaCella_UnGiorno);
    EXPECT_EQ(viste, QStringList{u"{A1} X {S1}"_s});
    ASSERT_NE(box.VistaUnaCella(), nullptr);
    EXPECT_TRUE(box.VistaUnaCella()->isVisible());
    EXPECT_FALSE(piu->isVisible());

    // Nothing selected: the statistics again, the pages kept for later.
    FCelle.Clear();
    box.Aggiorna(&FCelle, nullptr);
    EXPECT_EQ(box.PaginaQuale(), TPagina::View_CelleSelezionate_RiquadroADestra_Pagina_Vuota);
    EXPECT_TRUE(box.StatELegenda()->isVisible());
    EXPECT_FALSE(box.VistaUnaCella()->isVisible());
    // The same pointer as before: the page is hidden, not destroyed.
    EXPECT_EQ(box.VistaPiuCelle(), piu);

    QStringList errori;
    std::thread t([&] {
        for (int i = 0; i < 2; ++i) {
            // The try is inside the loop, so the refusal of the first call does not skip the
            // second. An exception leaving the thread function would end the whole program.
            try {
                if (i == 0) box.Aggiorna(nullptr, nullptr);
                else box.AggiornaStats(&stat, risorse);
            } catch (const Exception& e) {
                errori << e.Message();
            }
        }
    });
    // The join comes before errori is read, so the list needs no lock: one thread at a time uses
    // it.
    t.join();
    EXPECT_EQ(errori, (QStringList{u"Not UI Thread."_s, u"Not UI Thread."_s}));
}

}  // namespace Frame_CelleSelezionate_RiquadroADestra_Test_detail
