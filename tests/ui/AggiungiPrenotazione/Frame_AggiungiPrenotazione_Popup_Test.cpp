// The wizard's pop-ups on a spot of three days: the row pop-up stretches the period on its
// calendar and re-prices the package, takes a typed total; the package pop-up changes the
// package. Grabs to CALVEXA_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include "../../core/Modelli/WizardPopupTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "AggiungiPrenotazione_TestSupport.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "App/BeachView_Lettura_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Elenchi/BookingResourceEvent_GroupByDate_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "App/Prenotazione_Aggiungi_Popup_Unit.h"
#include "TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AggiungiPrenotazione_Popup_Test_detail {

using namespace wizard_popup_test;
using K = TPulsanteEnum;

// Does nothing unless the environment variable is set and there is a widget to grab, so an
// ordinary run writes no images and skips the wait. The results of mkpath and save are dropped: a
// failed write does not fail the test.
void GrabPopup(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QTest::qWait(250);  // lists lay their items out later
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

// Each test gets a fresh wizard, already set up on beach {S1} with cell {A1} for 5..7 July. The
// controller, the code repository and the dialogs are test objects shared with the frame, so a
// test can read what the frame did to them.
class PopupAggiungiPrenotazione : public WizardPopupTest {
protected:
    // The order matters: the application must exist before any widget is made, and the scripted
    // dialogs are installed before the frame is built and set up, so a message raised during
    // either step lands in FDialogo.
    void SetUp() override {
        calvexa_test::EnsureApp();
        WizardPopupTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        FCelleWizard.AddArray(nullptr, {u"{A1}"_s});
        TPrenotazione_Aggiungi_Salva_Dipendenze dip;
        // The lambda holds its own copy of the shared pointer and hands out the same object on
        // each call, so the frame works on the instance the fixture keeps in FCtrl.
        dip.CreaController = [c = FCtrl] { return c; };
        dip.CreaBookingCodeRepository = [c = FCodici] { return c; };
        FFrame = std::make_unique<TFrame_Prenotazione_Aggiungi_Phone>(dip, nullptr);
        FFrame->resize(1000, 760);
        FFrame->show();
        // A fatal failure here leaves SetUp, and gtest then skips the test body but still runs
        // TearDown. The window has to be exposed because the tests click at positions taken from
        // its laid-out widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FFrame.get()));
        // The first and last day both count, so 5 to 7 July makes three days. The cells are passed
        // by address, from a member that lives as long as the fixture.
        FFrame->ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 5),
                            D(7, 7), &FCelleWizard);
        FFrame->EdtGuestName()->setText(u"Neri"_s);
    }
    // Pool work is finished first, then the event loop runs for a moment so that results already
    // queued arrive while the frame still exists. The shared reading is reached through a
    // process-wide instance that one test fills, so it is reset here and not left to the next
    // test. The dialog service goes after the frame that uses it.
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(100);
        FFrame.reset();
        AzzeraLetturaCondivisa();
        TDialogService::Install(nullptr);
        WizardPopupTest::TearDown();
    }
    TPOS_Acquisto* Acq() const { return FFrame->Documento()->POS_Acquisto(); }
    // Returns the first row of the type that is not marked deleted, or null if there is none. With
    // two spots it gives the earlier one, so a test that adds a spot has to walk the rows itself.
    TAcquisti_RowModel* Riga(TModelType a_tipo) const {
        for (TAcquisti_RowModel* r : Acq()->ToArray())
            if (!r->IsDeleted && r->ModelType == a_tipo) return r;
        return nullptr;
    }
    // Needs the row pop-up open, since its calendar is used without a null check. The ASSERT
    // returns from this helper alone: if the day is not drawn, no click is sent and the calling
    // test goes on to fail at its own checks.
    void ToccaGiorno(TDateTime a_d) {
        TFrame_CalendarioMensile* cal = FFrame->PopupRiga()->Calendario();
        QRectF r;
        ASSERT_TRUE(cal->Painter()->RectFromDate(a_d, r));
        // The painter's rectangle is used as it stands as a position inside imgCalendario, so the
        // click must go to that widget and not to the calendar frame around it.
        QTest::mouseClick(cal->imgCalendario, Qt::LeftButton, {}, r.center().toPoint());
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<aggiungi_test::TControllerInMemoria> FCtrl = std::make_shared<aggiungi_test::TControllerInMemoria>();
    std::shared_ptr<aggiungi_test::TCodiciFrame> FCodici = std::make_shared<aggiungi_test::TCodiciFrame>();
    TInformazioniTopologia_PiuCelle FCelleWizard;
    // Declared after the cells it is given the address of, so even plain member destruction would
    // drop the frame before them.
    std::unique_ptr<TFrame_Prenotazione_Aggiungi_Phone> FFrame;
};

// The spot pointer is taken once and read after the period change and after the typed total, so
// the test also relies on the row being changed in place and not replaced by a new one.
TEST_F(PopupAggiungiPrenotazione, TheSpotsPeriodStretchedOnTheCalendarThenATypedTotalThenAnotherPackage) {
    TAcquisti_RowModel* spot = Riga(TModelTypes::Posto);
    ASSERT_TRUE(spot);
    ASSERT_EQ(spot->TempoAcquistato.Giorni, 3);
    ASSERT_TRUE(Riga(TModelTypes::Pacchetto));

    // The row pop-up: 5..7 July stretched to 5..9 July (no reading: no runs of free days to keep to).
    FFrame->AcquistiRighe_ClickSuRiga(spot);
    ASSERT_TRUE(FFrame->PopupRiga());
    EXPECT_FALSE(FFrame->PopupContenitore()->isHidden());
    EXPECT_TRUE(FFrame->SfondoOpacoVisibile());
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqPopupRiga);
    GrabPopup(FFrame.get(), u"aggiungi_popup_riga_date"_s);
    // The two taps give the ends of the new period. Days 5, 6, 7, 8 and 9 make the five days
    // expected below, for the spot and for the package row that follows it.
    ToccaGiorno(D(7, 5));
    ToccaGiorno(D(7, 9));
    EXPECT_EQ(spot->TempoAcquistato.Giorni, 5);
    EXPECT_EQ(Riga(TModelTypes::Pacchetto)->TempoAcquistato.Giorni, 5);
    EXPECT_EQ(spot->PrezzoTotale, PrezzoListino("20", D(7, 5), 5, 2));
    // Shows that the list price for five days differs from the one for three. Without this, a
    // total never worked out again could satisfy the line above.
    EXPECT_NE(spot->PrezzoTotale, PrezzoListino("20", D(7, 5), 3, 2));
    EXPECT_FALSE(FFrame->PopupContenitore()->isHidden());  // a period change leaves it open

    // A total of 60 typed for the 5 days: 12 a day; the pop-up closes.
    TFrame_POS_Documento_Row_PopupContent_v02feb2017* p = FFrame->PopupRiga();
    // The price page is brought to the front before its keys are clicked and the picture is taken.
    p->tcEditItem->setCurrentWidget(p->tiPrice);
    // The digits are entered left to right, 6 and then 0, which gives 60.
    for (K k : {K::pos_key_Num6, K::pos_key_Num0}) {
        QWidget* w = p->Tastiera()->Tasto(k);
        // The position is in the key's own coordinates, hence rect() and not geometry(), which is
        // relative to the parent.
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    GrabPopup(FFrame.get(), u"aggiungi_popup_riga_prezzo"_s);
    QTest::mouseClick(p->Tastiera()->rBtnOK, Qt::LeftButton, {}, p->Tastiera()->rBtnOK->rect().center());
    // The wait keeps the event loop running, so a closing that comes through a queued event is
    // still seen. It ends as soon as the pop-up is hidden, or fails at the time limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->PopupContenitore()->isHidden(); }, calvexa_test::kHangMs));
    EXPECT_EQ(spot->PrezzoTotale, Currency::FromInt64(60));
    // The typed total replaces the list price, and the unit price is worked back from it: 60 over
    // 5 days is 12.
    EXPECT_EQ(spot->PrezzoUnitario, Currency::FromInt64(12));
    EXPECT_FALSE(FFrame->SfondoOpacoVisibile());
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqMain);

    // The package pop-up: "Premium" instead.
    FFrame->AcquistiRighe_ClickSuRiga(Riga(TModelTypes::Pacchetto));
    ASSERT_TRUE(FFrame->PopupPacchetto());
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqPopupPacchetto);
    TFrame_Pacchetti_ElencoEmbedded* elenco = FFrame->PopupPacchetto()->Elenco();
    // The order is checked as well as the content, because the tap below picks its package by
    // position: index 1 must be {PK2}.
    ASSERT_EQ(elenco->IdsVisibili(), (QStringList{u"{PK}"_s, u"{PK2}"_s}));
    EXPECT_FALSE(FFrame->PopupPacchetto()->rInferiore->isHidden());  // the spot has a package
    GrabPopup(FFrame.get(), u"aggiungi_popup_pacchetto"_s);
    TQBX_ListView* lv = elenco->lvElenco();
    // visualRect answers in viewport coordinates, so the click is sent to the viewport and not to
    // the list view itself.
    const QRect riga = lv->visualRect(lv->model()->index(1, 0));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(riga.left() + 120, riga.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->PopupContenitore()->isHidden(); }, calvexa_test::kHangMs));
    // The package row is looked up again, so the check holds whether the change edits the row or
    // puts another in its place.
    EXPECT_EQ(Riga(TModelTypes::Pacchetto)->ModelId, u"{PK2}"_s);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u" | "_s).toStdString();
}

// The booking has a single spot, so deleting it must be refused with a message and leave the row
// unmarked. The handlers are called directly, without mouse events, and their effects are checked
// at once with no wait.
TEST_F(PopupAggiungiPrenotazione, ATapOnTheDimmingLayerClosesThePopUpAndTheLastSpotIsNotDeleted) {
    TAcquisti_RowModel* spot = Riga(TModelTypes::Posto);
    ASSERT_TRUE(spot);
    FFrame->AcquistiRighe_ClickSuRiga(spot);
    FFrame->PopupRiga()->Elimina();
    EXPECT_EQ(FDialogo->Messaggi, QStringList{TPrenotazione_Aggiungi_Popup::Testo_UltimoPosto()});
    EXPECT_FALSE(spot->IsDeleted);
    FFrame->SfondoOpaco_Click();
    EXPECT_TRUE(FFrame->PopupContenitore()->isHidden());
    EXPECT_FALSE(FFrame->SfondoOpacoVisibile());
}

TEST_F(PopupAggiungiPrenotazione, ASpotPickedOnThePrivateBeachViewBecomesASecondSpotAndTheSharedReadingStaysAsItIs) {
    // The shared reading of July: {A3} held 1..3 by {B1}.
    AzzeraLetturaCondivisa();
    auto list = std::make_unique<TElencoDi_Prenotazione>();
    auto b = Su(u"{B1}"_s, D(7, 1), D(7, 3), {u"{A3}"});
    // Puts the booking on the beach the wizard was set up with. It has to happen before the move
    // into the list, which leaves b empty.
    b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = u"{S1}"_s;
    list->Add(std::move(b));
    // July as a whole covers the wizard's own 5..7 and the 10..13 picked later.
    TPeriodoDiOsservazione_PiuGiorni letto(D(7, 1), true, D(7, 31), true);
    auto r = std::make_shared<TLetturaStatoSpiaggiaNelPeriodo_Risultato>(true, QString(), &letto, std::move(list), nullptr);
    r->GeneraStatoOccupazione(&letto, 0);
    // The reading must be in the shared state before the beach view is opened below.
    TBeachView_SharedState::Instance()->DataFromRep_Set(std::make_shared<TBeachView_ReadResult_Lettura>(r, 3), false);

    FFrame->AggiungiPosto_Mostra();
    ASSERT_TRUE(FFrame->VistaSpiaggia()) << FDialogo->Messaggi.join(u" | "_s).toStdString();
    EXPECT_FALSE(FFrame->VistaSpiaggia()->isHidden());
    // The pointer is borrowed from the view. The booking being built must already show the
    // wizard's first spot, {A1}, before another is added.
    const TPrenotazione* inCostruzione = FFrame->VistaSpiaggia()->PrenotazioneInCostruzione();
    ASSERT_TRUE(inCostruzione);
    ASSERT_EQ(inCostruzione->PosizioniSullaSpiaggia()->ToArray().size(), 1);
    EXPECT_EQ(inCostruzione->PosizioniSullaSpiaggia()->ToArray().front()->CellaId, u"{A1}"_s);
    GrabPopup(FFrame.get(), u"aggiungi_vista_spiaggia"_s);

    // Stands for the choice a user would make on the view: four days from 10 July, so 10 to 13. It
    // is handed straight to the closing handler.
    TCalvexa_Prenotazione_AggiungiPosto_Data_Rec scelto;
    scelto.CellaId = u"{A2}"_s;
    scelto.DataDa = D(7, 10);
    scelto.Giorni = 4;
    FFrame->AggiungiPosto_Chiusa(scelto);
    EXPECT_TRUE(FFrame->VistaSpiaggia()->isHidden());
    QStringList posti;
    for (const TAcquisti_RowModel* row : Acq()->ToArray())
        if (!row->IsDeleted && row->ModelType == TModelTypes::Posto) posti << row->ModelId;
    EXPECT_EQ(posti, (QStringList{u"{A1}"_s, u"{A2}"_s}));
    EXPECT_EQ(FFrame->Documento()->Celle_InfoDaTopologia()->GetNumeroDiCelle(), 2);
    // Resources added from now on go to the spot just picked, not to the first one.
    EXPECT_EQ(FFrame->Documento()->Righe()->CellaId_PerInserimentoRisorse(), u"{A2}"_s);
    // The shared reading holds its one booking and nothing of the booking being built.
    {
        // The inner block ends the use of the shared state before the last check. The ids are
        // copied out, and {B1} alone proves that neither {A1} nor the new {A2} was written into
        // the shared list.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
        ASSERT_TRUE(uso.Valido());
        QStringList ids;
        for (const auto& x : uso.Valido()->Bookings()->List()) ids << x->Id;
        EXPECT_EQ(ids, QStringList{u"{B1}"_s});
    }
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u" | "_s).toStdString();
}

}  // namespace Frame_AggiungiPrenotazione_Popup_Test_detail
