/*
 * Tests the customer list, the side menu that filters it and the waiting panel shown during an
 * export. Bookings added by a test reach the list and menu through FCtrl once Fill has been
 * called. Selections and filter changes are reported through callbacks that arrive later, so the
 * tests let the event loop run before checking them. The waiting panel has its own test, without
 * the booking fixture.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "UI/Kit/Frame_ClientiElenco_Filtro_Trackbar_Unit.h"
#include "UI/ClientiElenco/Frame_ClientiElenco_ListView_Unit.h"
#include "UI/ClientiElenco/Frame_ClientiElenco_MenuLaterale_Unit.h"
#include "UI/ClientiElenco/Frame_OpaqueWait_ExportToExcel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/TPulsanteFlagController_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Spiaggia/PO_Array_Controller_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace Frame_ClientiElenco_ListView_Test_detail {
using namespace prenotazione_test;

class CustomerListView : public PrenotazioneTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // The list title comes from the customer's surname, not from the guest name, which defaults to
    // x so that a mix-up would show. The returned pointer stays valid when the vector grows,
    // because the vector moves the owners and not the bookings.
    TPrenotazione* Add(const char16_t* a_id, TDateTime a_da, TDateTime a_a, const char16_t* a_nome, const char16_t* a_tel,
                       const char16_t* a_mail, const char16_t* a_guest = u"x") {
        auto b = Prenotazione(a_da, a_a);
        b->Id = S(a_id);
        b->OspiteNome = S(a_guest);
        TCliente_NellaPrenotazione* c = b->ClienteNellaPO();
        c->Cognome = S(a_nome);
        c->Telefono = S(a_tel);
        c->Email = S(a_mail);
        c->IndirizzoR1 = u"Via Roma 1"_s;
        FBookings.push_back(std::move(b));
        return FBookings.back().get();
    }
    // Call this after the last Add: the controller gets a snapshot of the pointers and does not
    // see bookings added later.
    void Fill() {
        QList<TPrenotazione*> a;
        for (auto& b : FBookings) a << b.get();
        FCtrl.ClearArray();
        FCtrl.SetArray(a);
    }
    QStringList Titles(const TFrame_ClientiElenco_ListView& a_v) const {
        QStringList t;
        for (int i = 0; i < a_v.lvElenco->count(); ++i) t << a_v.lvElenco->item(i)->text();
        return t;
    }
    // Declared before FCtrl, so the bookings are destroyed after the controller that points to
    // them.
    std::vector<std::unique_ptr<TPrenotazione>> FBookings;
    TPO_Array_Controller FCtrl;
};

TEST_F(CustomerListView, RowsShowNameContactsAndTheDayWordsWithoutAName) {
    Add(u"{A}", D(7, 8), D(7, 14), u"Rossi", u"333 1", u"r@x.it");
    Add(u"{G}", D(7, 10), D(7, 10), u"", u"", u"");
    Add(u"{N}", D(7, 9), D(7, 12), u"", u"", u"z@x.it");
    Fill();
    TFrame_ClientiElenco_ListView v;
    v.resize(420, 500);
    TClientiElenco_Filtro f;
    f.Clear();
    // The bookings were added as 8, 10 and 9 July, so the expected order A, N, G shows that the
    // list was really sorted by date.
    f.OrderBy = TClientiElenco_OrderBy_Enum::ce_ob_DataPrenotazione;
    v.Aggiorna(&FCtrl, f);
    ASSERT_EQ(v.lvElenco->count(), 3);
    EXPECT_TRUE(Titles(v)[0].contains(u"Rossi"_s)) << Titles(v)[0];
    // The row carries its details in roles above UserRole: contacts in +1, address in +2 and an
    // ARGB colour in +3.
    EXPECT_EQ(v.lvElenco->item(0)->data(Qt::UserRole + 1).toString(), u"333 1  |  r@x.it"_s);
    EXPECT_EQ(v.lvElenco->item(0)->data(Qt::UserRole + 2).toString(), u"Via Roma 1"_s);
    EXPECT_EQ(v.lvElenco->item(0)->data(Qt::UserRole + 3).toUInt(), 0xFF008000u);  // in progress
    // N has no surname and stays several days, so the placeholder is shown even though its guest
    // name is filled in.
    EXPECT_EQ(Titles(v)[1], u"NOME ASSENTE"_s);
    // With no phone the separator is dropped, but a leading space remains in the text.
    EXPECT_EQ(v.lvElenco->item(1)->data(Qt::UserRole + 1).toString(), u" z@x.it"_s);
    // G begins and ends on 10 July, so the word for a one-day stay replaces the missing name.
    EXPECT_EQ(Titles(v)[2], u"Giornaliero"_s);
    const QString dir = qEnvironmentVariable("CALVEXA_PNG_DIR");
    if (!dir.isEmpty()) {
        QWidget host;
        auto* h = new QHBoxLayout(&host);
        h->setContentsMargins(0, 0, 0, 0);
        v.setParent(&host);
        h->addWidget(&v, 1);
        auto* menu = new TFrame_ClientiElenco_MenuLaterale(&host, 1);
        menu->Prepara(TPO_Array_Helper::CreaDatiPerFiltroElencoClienti(&FCtrl), &FCtrl);
        h->addWidget(menu);
        host.resize(800, 880);
        host.grab().save(dir + u"/customer_list_view_menu.png"_s);
        // Detaches the list before host is destroyed. As a child it would be deleted by host,
        // although it lives on the stack.
        v.setParent(nullptr);
    }
}

TEST_F(CustomerListView, AClickOnARowSelectsAndBelowTheLastRowDeselects) {
    Add(u"{A}", D(7, 8), D(7, 14), u"Rossi", u"", u"");
    Add(u"{B}", D(7, 9), D(7, 14), u"Bianchi", u"", u"");
    Fill();
    TFrame_ClientiElenco_ListView v;
    v.resize(420, 500);
    v.show();
    v.Aggiorna(&FCtrl, TClientiElenco_Filtro());
    QList<QPair<int, QString>> chosen;
    v.OnSelect = [&](int32_t a_vm, const QString& a_id) { chosen.append({a_vm, a_id}); };
    // Taken from the visible, filled list, so both click points follow the real row layout instead
    // of fixed coordinates.
    const QRect last = v.lvElenco->visualItemRect(v.lvElenco->item(1));
    v.lvElenco->setCurrentRow(1);
    v.ClickAt(last.center());
    QTest::qWait(60);
    ASSERT_EQ(chosen.size(), 1);
    // The expected id is read from the controller's array, whose index matches the row number.
    EXPECT_EQ(chosen[0].second, FCtrl.PO_Array()[1]->Id);
    // Lands 40 pixels below the last row, on empty space: the current item is cleared and no
    // selection is reported.
    v.ClickAt(QPoint(last.center().x(), last.bottom() + 40));
    QTest::qWait(60);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(v.lvElenco->currentItem(), nullptr);
}

TEST_F(CustomerListView, CheckedIdsOnlyInEditModeEachOnce) {
    Add(u"{A}", D(7, 8), D(7, 14), u"Rossi", u"", u"");
    Add(u"{B}", D(7, 9), D(7, 14), u"Bianchi", u"", u"");
    Fill();
    TFrame_ClientiElenco_ListView v;
    v.Aggiorna(&FCtrl, TClientiElenco_Filtro());
    v.SetEditMode(true);
    v.lvElenco->item(0)->setCheckState(Qt::Checked);
    v.lvElenco->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(v.GetPO_IDs_Checked().size(), 2);
    // Leaving edit mode empties the answer even though both rows had been ticked.
    v.SetEditMode(false);
    EXPECT_TRUE(v.GetPO_IDs_Checked().isEmpty());
    // A checked booking without an id empties the answer.
    v.SetEditMode(true);
    v.lvElenco->item(0)->setCheckState(Qt::Checked);
    // The id is cleared after the row was built, so the empty answer also shows that ids are
    // looked up when asked for.
    FCtrl.PO_Array()[0]->Id.clear();
    EXPECT_TRUE(v.GetPO_IDs_Checked().isEmpty());
}

TEST_F(CustomerListView, MenuPreparedSilentlyAndItsFilter) {
    Add(u"{A}", D(7, 8), D(7, 14), u"Rossi", u"", u"");
    FBookings.back()->TotaleDaPagare = C("120");
    Fill();
    TFrame_ClientiElenco_MenuLaterale menu(nullptr, 1);
    int reported = 0;
    TClientiElenco_Filtro last;
    menu.OnModificato = [&](const TClientiElenco_Filtro& a_f) {
        ++reported;
        last = a_f;
    };
    TClientiElenco_Filtro_Input in = TPO_Array_Helper::CreaDatiPerFiltroElencoClienti(&FCtrl);
    in.MostraAncheGiornalieri = true;
    // Filling the controls must not look like a change by the operator. The wait that follows
    // would let a delayed report arrive, and the count has to stay at zero.
    menu.Prepara(in, &FCtrl);
    QTest::qWait(80);
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(menu.SwitchMostraAncheGiornalieri->isChecked());
    EXPECT_EQ(menu.txtMostraAncheGiornalieri->text(), u"Mostra giornalieri"_s);
    EXPECT_EQ(menu.OrderBy(), TClientiElenco_OrderBy_Enum::ce_ob_Nome);
    EXPECT_EQ(menu.lblTitolo->text(), u"Impostazioni"_s);

    TClientiElenco_Filtro cleared;
    cleared.Clear();
    cleared.MostraAncheGiornalieri = true;
    cleared.OrderBy = TClientiElenco_OrderBy_Enum::ce_ob_Nome;
    // The filter is built from the current state of the controls, so it can be read without any
    // change having been reported.
    const TClientiElenco_Filtro f0 = menu.CreaFiltro();
    EXPECT_EQ(f0.Giorni, 0);
    EXPECT_TRUE(f0.Acquisti.IsZero());
    EXPECT_FALSE(f0.FlagLeale || f0.FlagSegnalato);
    EXPECT_EQ(f0.MostraAncheGiornalieri, cleared.MostraAncheGiornalieri);

    menu.FView_FiltroTrackbar_QuantiGGAncora->SetValue(Currency(3));
    // The days bar holds a Currency, which CreaFiltro turns into the whole number 3.
    EXPECT_EQ(menu.CreaFiltro().Giorni, 3);
    menu.OrderByClick(TClientiElenco_OrderBy_Enum::ce_ob_TotaleAcquisti);
    QTest::qWait(80);
    // The bar moved by code and the order click together produce one report.
    ASSERT_EQ(reported, 1);
    EXPECT_EQ(last.OrderBy, TClientiElenco_OrderBy_Enum::ce_ob_TotaleAcquisti);
    // Two changes are made before the wait, so the test checks the last filter received and not
    // how many reports came.
    menu.Marcatore(3)->Click();  // animals
    menu.SwitchMostraAncheGiornalieri->setChecked(false);
    QTest::qWait(80);
    EXPECT_TRUE(last.FlagAnimali);
    EXPECT_FALSE(last.MostraAncheGiornalieri);
    EXPECT_EQ(menu.txtMostraAncheGiornalieri->text(), u"Non mostrare giornalieri"_s);
}

// With 0 as the second argument, where the other menus here pass 1, the two amount sections
// disappear but the days section stays. One is squeezed to a height of 1 and the other is hidden,
// hence the different checks.
TEST_F(CustomerListView, MenuHidesTheAmountBarsFromWhoMayNotSeeAmounts) {
    TFrame_ClientiElenco_MenuLaterale menu(nullptr, 0);
    EXPECT_EQ(menu.lySezioneFiltroTrackbarImportoAcquisti->height(), 1);
    EXPECT_TRUE(menu.lySezioneFiltroTrackbarImportoResiduo->isHidden());
    EXPECT_FALSE(menu.lySezioneFiltroTrackbarQuantiGGAncora->isHidden());
}

// The panel is centred on the button and its bottom overlaps the button's top by 8, then it is
// kept 12 inside the form. For the middle button, x is 400 + 50 - 178 = 272 and y is 500 + 8 - 125
// = 383. Near the corner, the limits are 1000 - 357 - 12 = 631 and 700 - 125 - 12 = 563.
TEST(ExportWaitOverlay, ThePanelStaysInsideTheFormAndIsReused) {
    calvexa_test::EnsureApp();
    using F = TFrame_OpaqueWait_ExportToExcel;
    // A button at the top-left corner: pushed to 12, 12.
    EXPECT_EQ(F::PosizionePannello(QRect(0, 0, 80, 30), QSize(357, 125), QSize(1000, 700)), QPoint(12, 12));
    // Above a button in the middle, covering its top 8 points.
    EXPECT_EQ(F::PosizionePannello(QRect(400, 500, 100, 40), QSize(357, 125), QSize(1000, 700)), QPoint(272, 383));
    // Near the bottom-right corner: kept 12 inside.
    EXPECT_EQ(F::PosizionePannello(QRect(980, 900, 20, 20), QSize(357, 125), QSize(1000, 700)), QPoint(631, 563));

    QMainWindow form;
    form.resize(1000, 700);
    auto* button = new QPushButton(u"Esporta"_s, &form);
    button->setGeometry(0, 0, 80, 30);
    form.show();
    // A button is required, and a null one is refused at construction.
    EXPECT_THROW(TViewOpaqueWaitController(nullptr), Exception);
    TViewOpaqueWaitController c(button);
    c.Show(TOpaqueScreenAndWaitPanel_Purpose::opwp_ExportToExcel);
    TFrame_OpaqueWait_ExportToExcel* first = c.View();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->txtOpaqueWaitCenterTitle->text(), u"Esportazione in corso"_s);
    EXPECT_EQ(first->txtOpaqueWaitCenterInfo->text(),
              u"Attendere alcuni secondi.\nQuando pronta, la tabella verrà visualizzata in Microsoft Excel."_s);
    // Hide keeps the panel alive, so the pointer in first can still be used and the next Show must
    // return the same object.
    c.Hide();
    EXPECT_FALSE(first->isVisible());
    c.Show(TOpaqueScreenAndWaitPanel_Purpose::opwp_ExportToExcel);
    EXPECT_EQ(c.View(), first);
    const QString dir = qEnvironmentVariable("CALVEXA_PNG_DIR");
    if (!dir.isEmpty()) form.grab().save(dir + u"/export_wait_overlay.png"_s);
}

}  // namespace Frame_ClientiElenco_ListView_Test_detail
