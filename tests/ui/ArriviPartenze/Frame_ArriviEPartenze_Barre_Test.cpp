// The arrivals view's bars as the operator sees them: the day buttons show drawn pictures (the
// arrows and one calendar the three share), no characters, and move the one observed day; the
// sub-views and the busy-days details are rows of drawn buttons that the operator taps; the
// bookings grid's first and last days of a spot are drawn check boxes; the summary is a callout
// under its button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "UI/ArriviPartenze/ArriviEPartenze_Style_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Spiaggia_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "TestSupport.h"
#include "UI/Kit/TCalloutRettangolo_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_ArriviEPartenze_Barre_Test_detail {
namespace {

using prenotazione_test::D;

// Anna arrives today on two spots and leaves in two days; Otto is on the beach.
class TLettoreDelGiorno final : public ISituazione_LettoreStatoSpiaggia {
public:
    void SetOnDataReceivedProc(TOnDataReceivedProc AProc) override { FProc = std::move(AProc); }
    bool Avvia(const QString&, std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_filtro, std::unique_ptr<TPeriodoDiOsservazione>,
               std::shared_ptr<const TTopologia>, QString& AErrorMessage) override {
        if (!a_filtro || !a_filtro->GetPeriodo()) {
            AErrorMessage = u"Lettura rifiutata"_s;
            return false;
        }
        auto list = std::make_unique<TElencoDi_Prenotazione>();
        const auto add = [&](const char16_t* a_id, const char16_t* a_nome, TPOTipo_Enum a_stato, TDateTime a_da, TDateTime a_a,
                             std::initializer_list<const char16_t*> a_celle) {
            auto b = prenotazione_test::Prenotazione(a_da, a_a, a_celle);
            b->Id = QString::fromUtf16(a_id);
            b->OspiteNome = QString::fromUtf16(a_nome);
            b->ImpostaStato_Force(a_stato);
            list->Add(std::move(b));
        };
        add(u"{ARR}", u"Arrivo Anna", TPOTipo_Enum::POTipo_Prenotazione, D(7, 10), D(7, 12), {u"{A1}", u"{A3}"});
        add(u"{OCC}", u"Occupa Otto", TPOTipo_Enum::POTipo_Occupazione, D(7, 8), D(7, 11), {u"{A2}"});
        auto result = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), a_filtro->GetPeriodo(), std::move(list), nullptr);
        TOnDataReceivedProc proc = FProc;
        QMetaObject::invokeMethod(qApp, [proc, result] { if (proc) proc(result); }, Qt::QueuedConnection);
        return true;
    }
    void PrimaDiChiamareFree() override { FProc = nullptr; }

private:
    TOnDataReceivedProc FProc;
};

class BarreArrivi : public prenotazione_test::PrenotazioneTest {
protected:
    void SetUp() override {
        prenotazione_test::PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    std::unique_ptr<TFrame_ArriviEPartenze> Vista() {
        auto v = std::make_unique<TFrame_ArriviEPartenze>(nullptr, [](const QString&) { return std::make_unique<TLettoreDelGiorno>(); });
        v->FPuoVedereImporti = [] { return false; };
        v->resize(1400, 800);
        v->show();
        v->PreparaPerAnimazioneDiIngresso();
        v->AnimazioneDiAperturaTerminata();
        return v;
    }
    static bool Calma(TFrame_ArriviEPartenze& v) {
        return QTest::qWaitFor([&] { return !v.AggiornamentoInCorso() && !v.TotalsTaskRunning() && v.sbtnAggiorna->isEnabled(); },
                               calvexa_test::kHangMs);
    }
};

}  // namespace

TEST_F(BarreArrivi, TheBarsAreDrawnButtonRowsAndPicturesWithoutCharacters) {
    auto v = Vista();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Situazione() != nullptr; }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    const TArriviEPartenze_Style& st = ArriviEPartenze_Style();
    for (QPushButton* b : {v->sbtnObservedPeriodDec, v->sbtnObservedPeriodToday, v->sbtnObservedPeriodInc})
        EXPECT_TRUE(b->text().isEmpty()) << qPrintable(b->objectName());
    const auto immagine = [](QLabel* a_l) { return a_l->pixmap().toImage(); };
    EXPECT_EQ(immagine(v->imgObservedPeriod_Dec_Arrow), st.ArrowPrev());
    EXPECT_EQ(immagine(v->imgObservedPeriod_Inc_Arrow), st.ArrowNext());
    EXPECT_EQ(immagine(v->imgbaseline_calendar_today_white_48dp), st.CalendarToday());
    EXPECT_EQ(immagine(v->imgObservedPeriod_Today_Calendar), st.CalendarToday());
    EXPECT_EQ(immagine(v->imgObservedPeriod_Inc_Calendar), st.CalendarToday());
    EXPECT_FALSE(v->sbtnObservedPeriodToday->isEnabled());  // today on show
    // The next day pressed: one day observed, read, and "Oggi" back once the reading has ended.
    QTest::mouseClick(v->sbtnObservedPeriodInc, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->ObservedPeriod().DateStart == D(7, 11); }, calvexa_test::kHangMs));
    EXPECT_EQ(v->ObservedPeriod().DateEnd, 0);
    EXPECT_EQ(v->ObservedPeriod().Days, 1);
    ASSERT_TRUE(Calma(*v));
    EXPECT_TRUE(v->sbtnObservedPeriodToday->isEnabled());
    QTest::mouseClick(v->sbtnObservedPeriodToday, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->ObservedPeriod().DateStart == D(7, 10); }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    EXPECT_FALSE(v->sbtnObservedPeriodToday->isEnabled());

    // The summary hangs from its button as a callout with its shadow.
    QTest::mouseClick(v->sbtnPopupSummary, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->PopupSummary->isVisible(); }, calvexa_test::kHangMs));
    auto* fumetto = dynamic_cast<TCalloutRettangolo*>(v->PopupSummary->findChild<QWidget*>(u"PopupSummary_Callout"_s));
    ASSERT_NE(fumetto, nullptr);
    EXPECT_EQ(fumetto->Lato(), TCalloutRettangolo::TLato::Alto);
    EXPECT_TRUE(fumetto->OmbraAttivaE());
    const QPoint sotto = v->sbtnPopupSummary->mapToGlobal(QPoint(v->sbtnPopupSummary->width() / 2, v->sbtnPopupSummary->height()));
    // Within the two points by which the offscreen platform shifts a window it places.
    EXPECT_LE(std::abs(v->PopupSummary->geometry().center().x() - sotto.x()), 3);
    EXPECT_LE(std::abs(v->PopupSummary->geometry().top() - sotto.y()), 2);
    EXPECT_EQ(v->txtSummary_Arrivals_Value->text(), u"1"_s);
    v->PopupSummary->grab().save(QDir::temp().filePath(u"calvexa_h6_arrivals_summary_callout.png"_s));
    v->PopupSummary->hide();

    // The sub-views' row, in its order with its tags; "Spiaggia" tapped shows the beach.
    TButtons_PaintBoxController* riga = v->ButtonsController_SelectView();
    ASSERT_EQ(riga->Count(), 4);
    const QStringList testi{u"Elenco"_s, u"Posti"_s, u"Spiaggia"_s, u"Riepilogo Allest."_s};
    const int32_t tag[4] = {0, 3, 1, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(riga->GetText(i), testi[i]);
        int32_t t = -1;
        EXPECT_TRUE(riga->Index_to_Tag(i, t));
        EXPECT_EQ(t, tag[i]);
    }
    EXPECT_EQ(riga->SelectedIndex(), 0);
    v->grab().save(QDir::temp().filePath(u"calvexa_h6_arrivals_bars.png"_s));
    kit_test::Tap(riga->PaintBox(), riga->TButtons_PaintBoxController_GetButtonByIndex(2)->Rect.center().toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->lyViews->currentWidget() == v->ViewSpiaggia(); }, calvexa_test::kHangMs));
    EXPECT_EQ(riga->SelectedTag(), 1);
    // The view's own change of sub-view moves the row too; an unknown one is refused.
    v->ShowSubView(TFrame_ArriviEPartenze::TViewId::vid_ObservePeriod_Grid_Bookings);
    EXPECT_EQ(riga->SelectedIndex(), 0);
    EXPECT_THROW(v->ShowSubView(TFrame_ArriviEPartenze::TViewId(9)), Exception);

    // The busy-days tab: "Elenco posti" tapped shows the detail under the grid.
    v->ShowTab(TFrame_ArriviEPartenze::TTabId::tab_SpotsIsBusy);
    TButtons_PaintBoxController* dettaglio = v->ButtonsController_BusyDays_VisibleDetail();
    ASSERT_NE(dettaglio, nullptr);
    ASSERT_NE(v->ButtonsController_BusyDays_CellOrColumn(), nullptr);
    EXPECT_EQ(v->ButtonsController_BusyDays_CellOrColumn()->GetText(1), u"Tutti"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dettaglio->PaintBox()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(v->lyGridBusyDays_Detail->isVisible());
    kit_test::Tap(dettaglio->PaintBox(), dettaglio->TButtons_PaintBoxController_GetButtonByIndex(1)->Rect.center().toPoint());
    EXPECT_EQ(dettaglio->SelectedTag(), int32_t(TView_Grid_BusyDays_DetailId::vgbddid_Grid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->lyGridBusyDays_Detail->isVisible(); }, calvexa_test::kHangMs));
    ASSERT_TRUE(Calma(*v));
    v->grab().save(QDir::temp().filePath(u"calvexa_h6_arrivals_busy_rows.png"_s));

    // Anna arrives on both her spots today and leaves later: filled arrival boxes, empty departures.
    v->ShowTab(TFrame_ArriviEPartenze::TTabId::tab_ObservePeriod);
    int anna = -1;
    for (int r = 0; r < v->ViewGrid()->sgrid->rowCount(); ++r)
        if (v->ViewGrid()->sgrid->item(r, 1)->text() == u"Arrivo Anna"_s) anna = r;
    ASSERT_GE(anna, 0);
    v->ViewGrid()->sgrid->setCurrentCell(anna, 0);
    QTableWidget* d = v->ViewGrid()->sgDetail;
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->rowCount() == 2; }, calvexa_test::kHangMs));
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(d->item(r, 4)->text(), u" "_s);
        EXPECT_EQ(d->item(r, 4)->data(TArriviEPartenze_IconDelegate::kRole).value<QImage>(), st.GridCell_Arrival_Bitmap());
        EXPECT_TRUE(d->item(r, 5)->text().isEmpty());
        EXPECT_EQ(d->item(r, 5)->data(TArriviEPartenze_IconDelegate::kRole).value<QImage>(), st.GridCell_NoDeparture_Bitmap());
    }
    v->ViewGrid()->grab().save(QDir::temp().filePath(u"calvexa_h6_arrivals_detail_marks.png"_s));
}

}  // namespace Frame_ArriviEPartenze_Barre_Test_detail
