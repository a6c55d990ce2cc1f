/*
 * Opens the pop-up of a spot row and edits the row through its calendar, numeric keyboard and
 * tabs, then reads the outcome from the purchase rows. SetUp only prepares the document and a
 * scripted dialog service; the tests call Apri themselves, which leaves them room to alter the
 * purchase first. Changes are reported through FOnRigaModificata, and messages to the operator end
 * up in Dialogo->Messaggi.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "../../core/Modelli/WizardPopupTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Row_PopupContent_Test_detail {

using namespace wizard_popup_test;
using K = TPulsanteEnum;

void Grab(QWidget* a_w, const QString& a_nome) {
    if (!qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) return;
    a_w->grab().save(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/"_s + a_nome + u".png"_s);
}

// The pop-up of a spot row of 7 days from 1 July 2024 with its package, the month calendar over
// the free July of the spot.
class RowPopupFrame : public WizardPopupTest {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        WizardPopupTest::SetUp();
        // Shared with the dialog service, so the fixture can read the messages while the service
        // uses the object.
        Dialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(Dialogo);
        N = Posto(u"{A1}"_s, D(7, 1), 7);
        // Borrowed from Doc, which owns the row; it serves both to open the pop-up and to check
        // the results.
        Spot = Doc.Trova_NumProgr(N);
        ASSERT_TRUE(Spot);
    }
    void TearDown() override {
        // Needed explicitly: F is declared before Dialogo, Vuota and Stato, so left to the
        // destructors it would go after the state its calendar was given.
        F.reset();
        TDialogService::Install(nullptr);
        WizardPopupTest::TearDown();
    }
    // Returns void because the ASSERT macros leave the function with a plain return. The row must
    // be accepted by Prepara before the calendar receives its data.
    void Apri() {
        F = std::make_unique<TFrame_POS_Documento_Row_PopupContent_v02feb2017>();
        F->resize(420, 660);
        F->FOnRigaModificata = [this](bool a_completa) { Modifiche << a_completa; };
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        TParametriPerView_POS_Documento_SelezionaProdotto_SchedaPrezzo p;
        p.ModelId = Spot->ModelId;
        p.ModelType = Spot->ModelType;
        ASSERT_TRUE(F->Prepara(&Doc, Spot, p, false, false));
        // Built from an empty list of bookings, so the 31 days of July are free. It is kept in a
        // member because the calendar is given only a plain pointer.
        Stato = StatoCelle({u"{A1}"_s}, D(7, 1), D(7, 31), Vuota);
        ASSERT_TRUE(F->Calendario_ImpostaDati(Stato.get(), 31, D(7, 1)));
    }
    // Asks the painter where the day is drawn and clicks its centre, so the tests do not depend on
    // the layout. A day that is not drawn fails the assertion.
    void ToccaGiorno(TDateTime a_d) {
        QRectF r;
        ASSERT_TRUE(F->Calendario()->Painter()->RectFromDate(a_d, r));
        QTest::mouseClick(F->Calendario()->imgCalendario, Qt::LeftButton, {}, r.center().toPoint());
    }
    void ToccaTasto(K a_k) {
        QWidget* w = F->Tastiera()->Tasto(a_k);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Joins number, model id, start, days and total of the rows into one string, so that two
    // snapshots can be compared at once. Other fields, such as quantity, are not covered.
    QString Impronta() const {
        QString out;
        for (const TAcquisti_RowModel* r : Doc.ToArray())
            out += Format(u"%d|%s|%f|%d|%s;"_s, {r->NumeroProgressivoDiInserimento, r->ModelId, r->DataDa,
                                                 r->TempoAcquistato.Giorni, r->PrezzoTotale.ToString()});
        return out;
    }
    std::unique_ptr<TFrame_POS_Documento_Row_PopupContent_v02feb2017> F;
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    TElencoDi_Prenotazione Vuota;
    std::unique_ptr<TStatoPO_PiuCelle_UnGiorno> Stato;
    TAcquisti_RowModel* Spot = nullptr;
    int32_t N = 0;
    // Holds the flag of each report in order: a new period on the calendar gives false, a price
    // confirmed on the keyboard gives true.
    QList<bool> Modifiche;
};

TEST_F(RowPopupFrame, StretchingThePeriodOnTheCalendarRepricesThePackageOfTheSpot) {
    Apri();
    EXPECT_EQ(F->tcEditItem->currentWidget(), F->tiDate);
    EXPECT_EQ(F->txtPopupRow_Description->text(), Format(u"%s %s"_s, {Spot->Codice, Spot->Nome}));
    EXPECT_EQ(F->Calendario()->txtNumeroDiGG->text(), u"7 gg"_s);
    Grab(F.get(), u"row_popup_date"_s);
    ToccaGiorno(D(7, 1));   // the first day: now the last day is picked
    ToccaGiorno(D(7, 10));  // the last day
    // Two taps but one report: the first only starts the new period and the second completes it.
    EXPECT_EQ(Modifiche, QList<bool>{false});
    const TAcquisti_RowModel* pk = Doc.Find_Pacchetto_perPosto(N);
    ASSERT_TRUE(pk);
    // Both ends count, so 1 to 10 July makes 10 days. The package row must follow its spot, or the
    // two would cover different periods.
    EXPECT_EQ(pk->TempoAcquistato.Giorni, 10);
    EXPECT_EQ(Spot->TempoAcquistato.Giorni, 10);
    EXPECT_EQ(Spot->PrezzoTotale, PrezzoListino("20", D(7, 1), 10, 2));
    EXPECT_EQ(F->Calendario()->txtNumeroDiGG->text(), u"10 gg"_s);
}

TEST_F(RowPopupFrame, ATotalTypedOnTheKeyboardBecomesTheRowsManualTotal) {
    Apri();
    // The price tab has to be the current one before its keys are clicked.
    F->tcEditItem->setCurrentWidget(F->tiPrice);
    EXPECT_TRUE(F->sbtnPriceMode_TotalPrice->isChecked());
    EXPECT_TRUE(F->sbtnPriceMode_TotalPrice->font().bold());
    EXPECT_FALSE(F->sbtnPriceMode_UnitPrice->font().bold());
    ToccaTasto(K::pos_key_Num7);  // replaces the row's total shown
    ToccaTasto(K::pos_key_Num0);
    EXPECT_EQ(F->txtImporto_TestoGrande->text(), Format(u"%m"_s, {Currency::FromInt64(70)}));
    Grab(F.get(), u"row_popup_prezzo"_s);
    QTest::mouseClick(F->Tastiera()->rBtnOK, Qt::LeftButton, {}, F->Tastiera()->rBtnOK->rect().center());
    // The confirmation is not expected to take effect within the click, so the test waits for the
    // report before reading the row.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Modifiche.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(Modifiche, QList<bool>{true});
    EXPECT_TRUE(Spot->PrezzoManuale);
    EXPECT_EQ(Spot->PrezzoTotale, Currency::FromInt64(70));
    // The unit price is derived from the typed total: 70 / 7 days = 10.
    EXPECT_EQ(Spot->PrezzoUnitario, Currency::FromInt64(10));  // 7 days
    EXPECT_TRUE(F->txtImporto_TestoGrande->text().isEmpty());  // the keyboard was cleared
    // Nothing typed: the operator is asked for an amount and nothing changes.
    F->TastieraOK();
    // The keyboard was emptied by the first confirmation, so this call finds no amount.
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"Digitare l'importo."_s});
    EXPECT_EQ(Spot->PrezzoTotale, Currency::FromInt64(70));
}

TEST_F(RowPopupFrame, AMissingResourceIsShownThePurchaseStaysAndThePopUpGoesOn) {
    ASSERT_TRUE(Risorsa(u"{SDR}"_s));
    TAcquisti_RowModel* sparita = Risorsa(u"{SDR}"_s);
    ASSERT_TRUE(sparita);
    // Points the row at an id that is not in the catalogue, which makes the repricing fail once
    // the period is stretched.
    sparita->ModelId = u"{NON-PIU-IN-CATALOGO}"_s;
    Apri();
    // Taken after opening, so the comparison covers the effect of the two taps alone.
    const QString prima = Impronta();
    ToccaGiorno(D(7, 1));
    ToccaGiorno(D(7, 10));
    EXPECT_EQ(Dialogo->Messaggi, QStringList{u"Error Message"_s});
    // The failed change must leave no trace, not even in rows that could have been repriced before
    // the missing one was reached.
    EXPECT_EQ(Impronta(), prima);
    EXPECT_TRUE(Modifiche.isEmpty());
    EXPECT_EQ(F->Calendario()->txtNumeroDiGG->text(), u"7 gg"_s);  // the calendar shows the row as it is
    // Still usable: a price typed now is taken.
    F->tcEditItem->setCurrentWidget(F->tiPrice);
    ToccaTasto(K::pos_key_Num5);
    F->TastieraOK();
    EXPECT_EQ(Spot->PrezzoTotale, Currency::FromInt64(5));
    // Just this one entry: the failed stretch reported nothing.
    EXPECT_EQ(Modifiche, QList<bool>{true});
}

TEST_F(RowPopupFrame, TheQuantityTabTellsWhyTheSeasonalShortcutIsOff) {
    Apri();
    F->tcEditItem->setCurrentWidget(F->tiEditItem_Quantity);
    EXPECT_EQ(F->txtPopupRow_Qty->text(), Format(u"Quantità %d"_s, {Spot->Qta}));
    EXPECT_FALSE(F->sbtnStagionale->isEnabled());
    // The disabled button must come with an explanation; its wording is left open.
    EXPECT_FALSE(F->txtAllSeason_Description->text().isEmpty());
    EXPECT_TRUE(F->rSpiegaPrezzo->isHidden());
    EXPECT_TRUE(F->sbtn_Risorsa_AssociaDateDelPosto->isHidden());  // a spot row
    Grab(F.get(), u"row_popup_quantita"_s);
}

TEST_F(RowPopupFrame, TwoTapsOnCloseCloseOnce) {
    Apri();
    QStringList chiusure;
    F->FOnCloseProc = [&] { chiusure << u"chiusa"_s; };
    QTest::mouseClick(F->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(F->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(chiusure.isEmpty());  // from its timer
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chiusure.isEmpty(); }, calvexa_test::kHangMs));
    // Gives a second closing time to arrive; without this wait the count would be checked right
    // after the first one.
    QTest::qWait(150);
    EXPECT_EQ(chiusure, QStringList{u"chiusa"_s});
}

}  // namespace Frame_Row_PopupContent_Test_detail
