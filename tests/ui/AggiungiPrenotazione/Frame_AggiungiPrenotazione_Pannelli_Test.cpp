// The add-booking wizard's panels: the totals with the keypad for typed values, the agreement
// pop-up, the options menu with the booking state, the collapsible totals box, and the prints
// after a save (ticket stand-in, receipt page, summary). Grabs to CALVEXA_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QThreadPool>
#include <QToolButton>

#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "AggiungiPrenotazione_TestSupport.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Scheda/Prenotazione_Aggiungi_Totali_Unit.h"
#include "Modelli/Cassa/Restaurant_Keyboard_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"
#include "UI/PassReader/Form_QRCodeScan_Unit.h"
#include "../../support/BookingRepositoryStub.h"
#include "Model/QRCode_CalendarEvent_Calvexa_Data_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Model/TQRCode_Draw_Helper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Printing/AggiungiPO_Stampa_Unit.h"
#include "Printing/StampaRicevuta_Unit.h"
#include "UI/Stampa_Ricevuta/Frame_Stampa_Ricevuta_Opzioni_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prezzi/TInformazioniTopologia_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Phone_PopupConvenzione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Totali_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AggiungiPrenotazione_Pannelli_Test_detail {

using namespace prenotazione_test;
using aggiungi_test::TCodiciFrame;
using aggiungi_test::TControllerInMemoria;
using K = TView_ModalKeyboard_Kind_Enum;
using Id = TTotali_PulsanteId_Enum;
using Tasto = TPulsanteEnum;

namespace {

// Does nothing unless CALVEXA_SCREENSHOT_DIR is set and a widget is given, so an ordinary run
// never pays the wait below. The result of the save is not checked: a picture that can't be
// written does not fail the test.
void GrabPannelli(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QTest::qWait(250);  // lists lay their items out later, the tiles after the set-up's 130 ms
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

// Builds a purchase row whose total is given, not calculated from a price list. The parent number
// is fixed at 1 for anything that is not a spot, so an article hangs under the spot only if that
// spot was built with a_num 1. a_totale is written with a decimal point, as in "30.5".
std::unique_ptr<TAcquisti_RowModel> RigaPrezzata(TModelType a_tipo, const QString& a_nome, int32_t a_num,
                                                 const char* a_totale) {
    auto r = std::make_unique<TAcquisti_RowModel>();
    r->ModelType = a_tipo;
    r->ModelId = a_tipo == TModelTypes::Posto ? u"{A1}"_s : u"{SDR}"_s;
    r->Nome = a_nome;
    r->NumeroProgressivoDiInserimento = a_num;
    r->Parent_NumeroProgressivoDiInserimento = a_tipo == TModelTypes::Posto ? 0 : 1;
    r->DataDa = D(7, 12);
    // Three days from the 12th cover the 12th to the 14th, the same stay SetUp gives the wizard.
    r->TempoAcquistato.Imposta(TQtaTempo_UdM_Enum::qt_udm_Giorni, 3, 0);
    r->Qta = 1;
    r->PrioritaPrezzoTotale = true;
    r->PrezzoTotale = C(a_totale);
    return r;
}

// A ticket printer that is there and fails by raising.
class TTicketCheSolleva final : public ITicketPrinterService {
public:
    // Answers that a printer is configured, so the flow gets past the printer check and the
    // failure comes from the print itself, after the save.
    bool GetPrintModeAndDevice(int32_t& a_mode, QString& a_device) override {
        a_mode = 4;
        a_device = u"TM-T20"_s;
        return true;
    }
    // The flag is stored before the throw; otherwise the test could not tell which of the two
    // ticket buttons got this far.
    bool PrintBookingReceipt(const TPrenotazione*, int32_t, bool a_numerata, QString&) override {
        Numerata = a_numerata;
        throw Exception(u"carta esaurita"_s);
    }
    // Atomic, so the print may write it on another thread while the test reads it.
    std::atomic<bool> Numerata{false};
};

// Runs the real wizard on fakes for whatever leaves it: messages are collected in FDialogo,
// booking codes counted in FCodici, saves kept in memory by FCtrl, closings listed in FChiusure.
// Tests act on the wizard's own buttons and panels, then compare labels, the document and these
// counters.
class PannelliAggiungiPrenotazione : public PrenotazioneTest {
protected:
    void SetUp() override {
        // The application must exist before any widget is created.
        calvexa_test::EnsureApp();
        PrenotazioneTest::SetUp();
        // The default locale reaches only the QLocale objects created afterwards, so it is set
        // before the wizard is built.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TDialogService::Install(FDialogo);
        FCelle.AddArray(nullptr, {u"{A1}"_s});
        TPrenotazione_Aggiungi_Salva_Dipendenze dip;
        // The lambdas hold the shared pointers by value: each call hands out the same fake, so the
        // counters the tests read are the ones the wizard's save increases.
        dip.CreaController = [c = FCtrl] { return c; };
        dip.CreaBookingCodeRepository = [c = FCodici] { return c; };
        FFrame = std::make_unique<TFrame_Prenotazione_Aggiungi_Phone>(dip, nullptr);
        // Each closing appends its "saved" flag. An empty list means the wizard has not closed,
        // and {true} means it closed exactly once, as saved.
        FFrame->SetOnClose([this](bool s) { FChiusure << s; });
        // A fixed size, because later tests compare geometry: the pop-up inside the wizard, the
        // options view over all of it, the height of the totals box.
        FFrame->resize(1000, 760);
        FFrame->show();
        FFrame->ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 12),
                            D(7, 14), &FCelle);
        // Typed after ImpostaDati, as in the loop over the failed prints, which types the name
        // again after each new set-up. The saved booking is later recognised by this name.
        FFrame->EdtGuestName()->setText(u"Neri"_s);
    }
    void TearDown() override {
        // The order matters: first the background work ends, then the event loop runs so that
        // queued results and late timers arrive while the wizard still exists, and only then is
        // the wizard destroyed. waitForDone alone handles no events.
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(260);
        FFrame.reset();
        // These services are installed for the whole process; taking them out keeps one test's
        // fakes from reaching the next.
        TDialogService::Install(nullptr);
        TTicketPrinterService::Install(nullptr);
        TStampa_Dispositivo::Install(nullptr);
        TCopia_Manager::Copia().Clear();
        PrenotazioneTest::TearDown();
    }
    // The purchase of a spot of 120 with an article of 30 under it.
    void Righe120e30() {
        // The rows are put straight into the document, replacing those made by the set-up, so the
        // list and the totals must both be refreshed by hand afterwards. The spot comes first with
        // number 1, the parent number that RigaPrezzata gives the article. The sum is 120 + 30 =
        // 150.
        TPOS_Acquisto* acq = FFrame->Documento()->POS_Acquisto();
        acq->Clear();
        acq->Add(RigaPrezzata(TModelTypes::Posto, u"Cod. A1"_s, 1, "120"));
        acq->Add(RigaPrezzata(TModelTypes::Risorsa, u"Sdraio"_s, 2, "30"));
        FFrame->AcquistiRighe_Aggiorna();
        FFrame->ViewTotals_Aggiorna();
    }
    // Two rows, the print switch on from the options menu, Save: waits for the summary shown.
    void SalvaConLaStampaAccesa() {
        Righe120e30();
        FFrame->BtnMenuADiscesa()->click();
        FFrame->BtnStampaSiNo()->click();
        // Closes the options menu through the dimming layer, so that Save is pressed with the
        // wizard back on its main page.
        FFrame->SfondoOpaco_Click();
        FFrame->BtnSalva()->click();
        // A failed ASSERT leaves only this helper, not the test that called it, so callers must
        // look at HasFatalFailure before they use HtmlPrint().
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return FFrame->HtmlPrint() && FFrame->HtmlPrint()->isVisible(); }, calvexa_test::kHangMs))
            << FDialogo->Messaggi.join(u'|');
    }
    // Types a_cifre on the open keypad and confirms (or closes it), waiting for the outcome.
    void Digita(const QString& a_cifre, bool a_conferma = true) {
        TFrame_Restaurant_PriceToOrder* t = FFrame->Tastiera();
        ASSERT_TRUE(t);
        // A digit becomes a key by its value, '7' - '0' = 7, which relies on the digit keys having
        // the enum values 0 to 9. Only digits and the comma may be passed: "30,5" presses 3, 0,
        // the decimal separator and 5. An empty string presses nothing.
        for (QChar c : a_cifre)
            t->TastoPremuto(c == u',' ? Tasto::pos_key_DecimalSeparator : Tasto(c.unicode() - u'0'));
        // Counted before the keypad is closed, so that a message raised during Chiudi is noticed
        // too. An accepted value hides the keypad, while a refused one leaves it open and adds a
        // message; either outcome ends the wait.
        const int messaggi = int(FDialogo->Messaggi.size());
        t->Chiudi(a_conferma);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !FFrame->TastieraVisibile() || int(FDialogo->Messaggi.size()) > messaggi; },
                            calvexa_test::kHangMs));
    }
    QString Mostrato(QLabel* a_l) const { return a_l->text(); }
    // The expected text goes through the "%m" format instead of being written out, so it doesn't
    // tie the tests to one way of writing money.
    static QString M(const char* a_v) { return Format(u"%m"_s, {C(a_v)}); }
    // Writes a small receipt configuration, so that the page print is not refused for lack of one.
    // The folder is created first because opening a QFile does not create it; the file is flushed
    // and closed when it goes out of scope.
    void ConfigurazioneRicevuta() {
        const QString f = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
        QDir().mkpath(QFileInfo(f).absolutePath());
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"printReceiptCfg\":{\"printAs\":1}}");
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<TControllerInMemoria> FCtrl = std::make_shared<TControllerInMemoria>();
    std::shared_ptr<TCodiciFrame> FCodici = std::make_shared<TCodiciFrame>();
    // The wizard is given the address of this object. Declared before FFrame, it is also destroyed
    // after it.
    TInformazioniTopologia_PiuCelle FCelle;
    std::unique_ptr<TFrame_Prenotazione_Aggiungi_Phone> FFrame;
    QList<bool> FChiusure;
};

// One purchase goes through a chain of typed values, each step starting from the figures the
// previous one left: 150, then 120 by a discount of 30, then 30.5 paid, then a discount of 10.
TEST_F(PannelliAggiungiPrenotazione, TypedValuesThroughTheKeypadChangeThePurchaseAndTheBoxShowsTheSameFigures) {
    Righe120e30();
    TFrame_Prenotazione_Aggiungi_Totali* tot = FFrame->Totali();
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("150"));
    EXPECT_EQ(Mostrato(tot->lblSubTotale_Value), M("150"));
    EXPECT_EQ(Mostrato(tot->lblConvenzione), u"Non convenzionato"_s);
    GrabPannelli(FFrame.get(), u"aggiungi_wizard_righe_totali"_s);

    // The grand total opens the keypad on its value; 120 takes 30 off as the general discount.
    tot->Tocca(Id::tpid_GeneralTotal);
    // Asserted, not just expected, because the lines below use the keypad through its pointer.
    ASSERT_TRUE(FFrame->TastieraVisibile());
    EXPECT_EQ(FFrame->Tastiera()->Kind(), K::vmkk_PriceToOrder);
    EXPECT_EQ(FFrame->Tastiera()->txtTitle->text(), u"Totale generale"_s);
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqKeyboardPrice);
    EXPECT_TRUE(FFrame->SfondoOpacoVisibile());
    QTest::qWait(250);
    GrabPannelli(FFrame.get(), u"aggiungi_wizard_tastiera"_s);
    Digita(u"120"_s);
    EXPECT_FALSE(FFrame->TastieraVisibile());
    // Recalculated from the document, so the change is proved on the purchase itself and not only
    // on the labels.
    EXPECT_EQ(FFrame->Documento()->POS_Acquisto()->CalcolaTotali().Grandtotal, C("120"));
    EXPECT_EQ(Mostrato(tot->lblDiscount_Value), M("30"));
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("120"));
    EXPECT_EQ(FFrame->TotaleTesto(), M("120"));

    // Above the priced total: refused, the keypad stays open and nothing changes.
    tot->Tocca(Id::tpid_GeneralTotal);
    // The limit is the 150 the rows add up to, not the 120 now shown as the total; 151 is the
    // first whole figure above it.
    Digita(u"151"_s);
    EXPECT_EQ(FDialogo->Messaggi.value(0), TPrenotazione_Aggiungi_Totali::Testo_TroppoGrande());
    EXPECT_TRUE(FFrame->TastieraVisibile());
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("120"));
    Digita(QString(), false);  // the close circle: nothing changes
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("120"));

    // Paid starts at the grand total; 30,5 paid leaves 89,5.
    tot->Tocca(Id::tpid_TotalePagato);
    EXPECT_EQ(FFrame->Tastiera()->txtTitle->text(), u"Pagato / Anticipo"_s);
    {
        Currency q, pr;
        bool qv = false, prv = false;
        // Read before any key is pressed: the keypad already holds a value, and it is the
        // discounted total of 120, not the 150 of the rows.
        FFrame->Tastiera()->KeyList().GetValues(q, qv, pr, prv);
        EXPECT_TRUE(qv);
        EXPECT_EQ(q, C("120"));
    }
    // Typed with the comma of the keypad, compared with the point that C() takes: 120 - 30.5 =
    // 89.5.
    Digita(u"30,5"_s);
    EXPECT_EQ(Mostrato(tot->lblTot_Tender_Value), M("30.5"));
    EXPECT_EQ(Mostrato(tot->lblResiduoValue), M("89.5"));
    const TPOS_Acquisto_Pagamento_Info* pag = FFrame->Documento()->POS_Acquisto()->PagamentoInfo();
    // No payment mode was chosen in this test; typing a paid amount is enough to leave it at cash.
    EXPECT_EQ(pag->PaymentMode, TPOS_Acquisto_PagamentoModo_Enum::pos_apm_Cash);

    // The discount typed straight.
    tot->Tocca(Id::tpid_Discount);
    EXPECT_EQ(FFrame->Tastiera()->txtTitle->text(), u"Sconti"_s);
    // The new discount replaces the 30 left by the first step: 150 - 10 = 140. Added to it, the
    // total would be 110.
    Digita(u"10"_s);
    EXPECT_EQ(Mostrato(tot->lblDiscount_Value), M("10"));
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("140"));
    // The refusal of 151 is the only message of the whole test; the accepted values and the plain
    // closing raised none.
    EXPECT_EQ(FDialogo->Messaggi.size(), 1);
    // The dimming layer is checked after a pause, since it may go later than the keypad.
    QTest::qWait(260);
    EXPECT_FALSE(FFrame->SfondoOpacoVisibile());
}

// A discount beyond the total is refused on the keypad with the limit; money that a later change
// turns negative keeps the saves off until it is mended.
TEST_F(PannelliAggiungiPrenotazione, NegativeMoneyIsRefusedWhereTypedAndKeepsTheSavesOff) {
    Righe120e30();
    TFrame_Prenotazione_Aggiungi_Totali* tot = FFrame->Totali();
    EXPECT_TRUE(FFrame->BtnSalva()->isEnabled());
    tot->Tocca(Id::tpid_Discount);
    Digita(u"151"_s);
    // The message must name the limit, 150, and the total stays as it was before the refused
    // value.
    EXPECT_EQ(FDialogo->Messaggi.value(0), TPrenotazione_Aggiungi_Totali::Testo_ScontoOltreIlTotale(C("150")));
    EXPECT_TRUE(FFrame->TastieraVisibile());
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("150"));
    Digita(QString(), false);  // closed: nothing changes
    tot->Tocca(Id::tpid_Discount);
    // The boundary case: a discount equal to the total is accepted, and a total of zero still
    // allows saving.
    Digita(u"150"_s);
    EXPECT_FALSE(FFrame->TastieraVisibile());
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("0"));
    EXPECT_TRUE(FFrame->BtnSalva()->isEnabled());
    // The sunbed's row goes: the discount of 150 is now beyond the 120 left.
    TPOS_Acquisto* acq = FFrame->Documento()->POS_Acquisto();
    // The row is marked as deleted and stays in the array. The totals leave it out, so 120 - 150
    // gives -30, with no keypad involved that could have refused it.
    for (TAcquisti_RowModel* r : acq->ToArray())
        if (r->ModelType == TModelTypes::Risorsa) r->IsDeleted = true;
    // The document was changed behind the wizard's back; this refresh is what brings the save
    // buttons up to date with the negative total.
    FFrame->ViewTotals_Aggiorna();
    EXPECT_FALSE(FFrame->BtnSalva()->isEnabled());
    EXPECT_FALSE(FFrame->BtnSalvaEStampa()->isEnabled());
    tot->Tocca(Id::tpid_Discount);
    // Replaces the discount of 150: 120 - 20 = 100. The money is no longer negative and both
    // buttons come back without a new set-up.
    Digita(u"20"_s);
    EXPECT_EQ(Mostrato(tot->lblTot_Balance_Value), M("100"));
    EXPECT_TRUE(FFrame->BtnSalva()->isEnabled());
    EXPECT_TRUE(FFrame->BtnSalvaEStampa()->isEnabled());
}

TEST_F(PannelliAggiungiPrenotazione, ATapOnAResourceTileAddsItsRowUnderTheCurrentSpot) {
    // The tiles are filled 130 ms after the set-up, titled with the current spot.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->Risorse()->Tile(u"{LET}"_s) != nullptr; }, calvexa_test::kHangMs));
    EXPECT_TRUE(FFrame->Risorse()->txtTitle->text().startsWith(u"Tocca per aggiungere a  "_s));
    EXPECT_TRUE(FFrame->Risorse()->txtTitle->text().contains(u"Cod. A1"_s));
    EXPECT_TRUE(FFrame->Risorse()->Tile(u"{25F12128-3E35-44DC-92D4-9D01E2989F9D}"_s));  // "Aggiungi posto": the beach view
    TPOS_Acquisto* acq = FFrame->Documento()->POS_Acquisto();
    // A relative count, because the set-up has already put the spot's own rows into the purchase.
    const int prima = acq->RowCount();
    // The tap is delivered by the tile's id, without a mouse event, so the test does not depend on
    // where the tile is laid out.
    FFrame->Risorse()->ConsegnaTap(FFrame->Risorse()->Tile(u"{LET}"_s)->GetViewModelId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return acq->RowCount() == prima + 1; }, calvexa_test::kHangMs))
        << FDialogo->Messaggi.join(u'|');
    const TAcquisti_RowModel* lettino = nullptr;
    for (const TAcquisti_RowModel* r : acq->ToArray())
        if (r->ModelId == u"{LET}"_s) lettino = r;
    ASSERT_TRUE(lettino);
    EXPECT_EQ(lettino->ModelType, TModelTypes::Risorsa);
    // The new row must hang under the spot, whose insertion number is 1, and take over its cell
    // and first day. A row without that parent would not belong to any spot.
    EXPECT_EQ(lettino->Parent_NumeroProgressivoDiInserimento, 1);
    EXPECT_EQ(lettino->CellaId, u"{A1}"_s);
    EXPECT_EQ(lettino->DataDa, D(7, 12));
    bool trovata = false;
    // The list holds other entries besides the new row, so every item is looked at instead of a
    // fixed position.
    for (int i = 0; i < FFrame->Righe()->lv->Count(); ++i)
        trovata = trovata || FFrame->Righe()->lv->Item(i)->Text().startsWith(u"Lettino"_s);
    EXPECT_TRUE(trovata);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
}

// A total of zero leaves nothing to take a discount from, so the refusal comes on the tap itself,
// before a keypad opens.
TEST_F(PannelliAggiungiPrenotazione, ADiscountOnUnpricedRowsIsRefusedWithoutAKeypad) {
    TPOS_Acquisto* acq = FFrame->Documento()->POS_Acquisto();
    acq->Clear();
    acq->Add(RigaPrezzata(TModelTypes::Posto, u"Cod. A1"_s, 1, "0"));
    FFrame->ViewTotals_Aggiorna();
    FFrame->Totali()->Tocca(Id::tpid_Discount);
    EXPECT_EQ(FDialogo->Messaggi, QStringList{TPrenotazione_Aggiungi_Totali::Testo_ScontoSenzaPrezzo()});
    EXPECT_FALSE(FFrame->TastieraVisibile());
    // A grand total typed on an unpriced spot row becomes that row's manual price.
    FFrame->Totali()->Tocca(Id::tpid_GeneralTotal);
    // Here 150 is accepted although it is above the current total of 0. On the priced rows of the
    // first test, a value above their sum was refused.
    Digita(u"150"_s);
    EXPECT_EQ(acq->CalcolaTotali().Grandtotal, C("150"));
    EXPECT_EQ(FFrame->TotaleTesto(), M("150"));
}

TEST_F(PannelliAggiungiPrenotazione, TheAgreementPopUpSetsAndRemovesTheAgreementAndTheTotalsFollow) {
    Righe120e30();
    FFrame->Totali()->Tocca(Id::tpid_Convenzione);
    FFrame->Totali()->Tocca(Id::tpid_Convenzione);  // a second tap meanwhile opens nothing more
    // The tap opens the pop-up with a delay, which is why a second tap can arrive meanwhile and
    // why the test has to wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->CalloutConvenzione()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqPopupConvenzione);
    EXPECT_TRUE(FFrame->SfondoOpacoVisibile());
    TFrame_Prenotazione_Aggiungi_Phone_PopupConvenzione* pop = FFrame->PopupConvenzione();
    ASSERT_EQ(pop->lv->Count(), 1);
    EXPECT_EQ(pop->lv->Item(0)->Text(), u"Hotel"_s);
    EXPECT_FALSE(pop->rInferiore->isVisible());  // no agreement yet: no "Rimuovi"
    // Kept inside the wizard.
    EXPECT_TRUE(FFrame->rect().contains(FFrame->CalloutConvenzione()->geometry()));
    GrabPannelli(FFrame.get(), u"aggiungi_wizard_convenzioni"_s);

    pop->lvItemClick(pop->lv->Item(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FFrame->CalloutConvenzione()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(FFrame->SfondoOpacoVisibile());
    // The choice is stored on the booking as its price list id; the totals then work from it.
    EXPECT_EQ(FFrame->Documento()->PO_InEditazione()->ListinoId(), u"{CV}"_s);
    TFrame_Prenotazione_Aggiungi_Totali* tot = FFrame->Totali();
    EXPECT_EQ(tot->lblConvenzione->text(), u"Hotel 10%"_s);
    // Ten percent of 150 is 15, which leaves 135.
    EXPECT_EQ(tot->lblConvenzione_Value->text(), M("15"));
    EXPECT_EQ(tot->lblTot_Balance_Value->text(), M("135"));

    // Opened again it offers "Rimuovi", which takes the agreement away.
    FFrame->Convenzione_PopupMostra();
    // No wait is needed here: called directly, Convenzione_PopupMostra shows the pop-up before it
    // returns.
    EXPECT_TRUE(pop->rInferiore->isVisible());
    pop->sbtnRimuoviConvenzioneClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FFrame->CalloutConvenzione()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_TRUE(FFrame->Documento()->PO_InEditazione()->ListinoId().isEmpty());
    EXPECT_EQ(tot->lblConvenzione->text(), u"Non convenzionato"_s);
    EXPECT_EQ(tot->lblTot_Balance_Value->text(), M("150"));

    // A tap on the dimming layer closes the pop-up and changes nothing.
    FFrame->Convenzione_PopupMostra();
    FFrame->SfondoOpaco_Click();
    EXPECT_FALSE(FFrame->CalloutConvenzione()->isVisible());
    EXPECT_FALSE(FFrame->SfondoOpacoVisibile());
    EXPECT_EQ(tot->lblTot_Balance_Value->text(), M("150"));
}

TEST_F(PannelliAggiungiPrenotazione, TheOptionsMenuChoosesTheBookingStateAndThePrintSwitch) {
    FFrame->BtnMenuADiscesa()->click();
    ASSERT_TRUE(FFrame->MenuADiscesa()->isVisible());
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqMenuADiscesa);
    EXPECT_FALSE(FFrame->StampaSiNo());
    GrabPannelli(FFrame.get(), u"aggiungi_wizard_opzioni"_s);
    FFrame->BtnStampaSiNo()->click();
    EXPECT_TRUE(FFrame->StampaSiNo());
    // "Occupazione": ticked alone, and the menu closes.
    FFrame->BookingState()->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(FFrame->Documento()->POStato_SelezionatoNellaUI, TPOTipo_Enum::POTipo_Occupazione);
    // Ticking row 2 must clear the others, including row 0, which is the one ticked after a
    // set-up.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(FFrame->BookingState()->item(i)->checkState(), i == 2 ? Qt::Checked : Qt::Unchecked) << i;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FFrame->MenuADiscesa()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_FALSE(FFrame->SfondoOpacoVisibile());
    EXPECT_FALSE(FFrame->BtnMenuADiscesa()->isChecked());
    // Unticking the chosen row keeps it the chosen one.
    FFrame->BtnMenuADiscesa()->click();
    QTest::qWait(150);
    FFrame->BookingState()->item(2)->setCheckState(Qt::Unchecked);
    // The wizard puts the tick back at once, so the list cannot be left without a chosen state,
    // and the document keeps its value.
    EXPECT_EQ(FFrame->BookingState()->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(FFrame->Documento()->POStato_SelezionatoNellaUI, TPOTipo_Enum::POTipo_Occupazione);
    // The next click is expected to open the menu, so it has to find it closed.
    QTest::qWait(150);
    // A tap on the dimming layer closes the menu.
    FFrame->BtnMenuADiscesa()->click();
    ASSERT_TRUE(FFrame->MenuADiscesa()->isVisible());
    FFrame->SfondoOpaco_Click();
    EXPECT_FALSE(FFrame->MenuADiscesa()->isVisible());
    // The switch outlives a new set-up; the state does not.
    FFrame->ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr, D(7, 12),
                        D(7, 12), &FCelle);
    EXPECT_TRUE(FFrame->StampaSiNo());
    // After a set-up the document holds "not specified" while the list shows its first row ticked:
    // the tick on row 0 is what is displayed, not a choice made by the operator.
    EXPECT_EQ(FFrame->Documento()->POStato_SelezionatoNellaUI, TPOTipo_Enum::POTipo_NON_SPECIFICATO);
    EXPECT_EQ(FFrame->BookingState()->item(0)->checkState(), Qt::Checked);
}

// "Configurazione di stampa" opens the receipt print options over the wizard; closing them tells
// the wizard again whether it may print (the options write their file on opening).
TEST_F(PannelliAggiungiPrenotazione, ThePrintConfigurationOpensOverTheWizardAndClosingItRechecksPrinting) {
    Righe120e30();
    // The tooltip that asks for a configuration is kept, to prove later that it has changed.
    const QString senza = FFrame->BtnStampaRicevuta()->toolTip();
    EXPECT_TRUE(senza.contains(u"creare una configurazione di stampa"_s));
    FFrame->BtnMenuADiscesa()->click();
    ASSERT_TRUE(FFrame->BtnPrintCfg()->isVisible());
    FFrame->BtnPrintCfg()->click();
    EXPECT_FALSE(FFrame->MenuADiscesa()->isVisible());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return FFrame->ViewStampaRicevutaCfg() && FFrame->ViewStampaRicevutaCfg()->isVisible(); },
                        calvexa_test::kHangMs));
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqStampaRicevutaCfg);
    // Geometry is relative to the parent, so being equal to the wizard's own rectangle means the
    // view covers it completely.
    EXPECT_EQ(FFrame->ViewStampaRicevutaCfg()->geometry(), FFrame->rect());
    GrabPannelli(FFrame.get(), u"aggiungi_wizard_stampa_cfg"_s);
    // The file must already be there while the options are open: this is what the check made on
    // closing finds.
    EXPECT_TRUE(QFileInfo::exists(TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName()));
    FFrame->ViewStampaRicevutaCfg()->sbtnToolbarCloseClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FFrame->ViewStampaRicevutaCfg()->isVisible(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FFrame->PaginaVisualizzata(), TPaginaQualeEnum::pqMain);
    EXPECT_NE(FFrame->BtnStampaRicevuta()->toolTip(), senza);
    // A second opening shows the same view again.
    QPointer<QWidget> prima = FFrame->ViewStampaRicevutaCfg();
    FFrame->BtnMenuADiscesa()->click();
    FFrame->BtnPrintCfg()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->ViewStampaRicevutaCfg()->isVisible(); }, calvexa_test::kHangMs));
    // A QPointer becomes null if its widget is deleted, so equality proves that the first view was
    // kept, not that a new one happens to have the same address.
    EXPECT_EQ(FFrame->ViewStampaRicevutaCfg(), prima.data());
}

TEST_F(PannelliAggiungiPrenotazione, CollapsingTheTotalsThenExpandingRestoresTheFullHeight) {
    Righe120e30();
    // The height is measured before collapsing and used as the target of the expansion, so no full
    // height is written into the test.
    const int piena = FFrame->BoxTotali()->height();
    EXPECT_EQ(piena, FFrame->Totali_AltezzaPiena());
    FFrame->BtnTotali_ToggleVisibility()->click();
    FFrame->BtnTotali_ToggleVisibility()->click();  // ignored while it moves
    // Both conditions are awaited together: the box has shrunk to 50 and the panel inside it is
    // hidden. If the second click had counted, the box would have gone back up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->BoxTotali()->height() == 50 && !FFrame->Totali()->isVisible(); },
                                calvexa_test::kHangMs));
    EXPECT_FALSE(FFrame->Totali_IsFullHeight());
    EXPECT_EQ(FFrame->TotaleTesto(), M("150"));
    // A click is ignored while the box moves, so a short pause makes sure the next one is taken.
    QTest::qWait(60);
    FFrame->BtnTotali_ToggleVisibility()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FFrame->BoxTotali()->height() == piena && FFrame->Totali()->isVisible(); },
                                calvexa_test::kHangMs));
    EXPECT_TRUE(FFrame->Totali_IsFullHeight());
}

TEST_F(PannelliAggiungiPrenotazione, WithoutATicketPrinterOrAReceiptConfigurationThePrintButtonsStoreNothing) {
    Righe120e30();
    EXPECT_EQ(FFrame->BtnStampaRicevuta()->toolTip(),
              u"Non è possibile stampare perché è necessario creare una configurazione di stampa. "
              u"Usa il pulsante [Configurazione] posto in alto a destra."_s);
    FFrame->BtnTicket_Num()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDialogo->Messaggi.size() == 1; }, calvexa_test::kHangMs));
    QString verifica;
    // The check is called directly to get its reason, and the expected message is built from that
    // same text.
    EXPECT_FALSE(TAggiungiPO_Stampa::StampanteTicket_Verifica(verifica));
    EXPECT_EQ(FDialogo->Messaggi.value(0), TAggiungiPO_Stampa::MessaggioTicketNonUsabile(verifica));
    EXPECT_TRUE(FDialogo->Messaggi.value(0).contains(u"nessuna stampante ESC/POS è stata configurata"_s));
    FFrame->BtnStampaRicevuta_NoNum()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDialogo->Messaggi.size() == 2; }, calvexa_test::kHangMs));
    EXPECT_EQ(FDialogo->Messaggi.value(1), TAggiungiPO_Stampa::MessaggioPaginaNonUsabile());
    // Leaves time for a save started by mistake to show up before the counters are read.
    QTest::qWait(100);
    // No booking code was asked for, so the refusal comes before the save begins and no number is
    // used up. The wizard stays open with Save enabled.
    EXPECT_EQ(FCodici->Chiamate, 0);
    EXPECT_EQ(FCtrl->Salvataggi, 0);
    EXPECT_TRUE(FChiusure.isEmpty());
    EXPECT_TRUE(FFrame->BtnSalva()->isEnabled());
}

// A receipt configuration that does not read (empty: no writer leaves it so) is named with its file
// and reason, not taken for a printer never configured; nothing is stored, the file is kept as
// ".bak" and read as the empty text reads, "do not print", never replaced.
TEST_F(PannelliAggiungiPrenotazione, AReceiptConfigurationThatDoesNotReadIsNamedWithItsReason) {
    Righe120e30();
    const QString path = TStampaRicevuta_Cfg_LocalFileHelper::FilePathAndName();
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(path, "{}"));
    QPushButton* stampa = FFrame->BtnStampaRicevuta_NoNum();
    ASSERT_TRUE(stampa->isVisible() && stampa->isEnabled());
    stampa->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FDialogo->Messaggi.isEmpty(); }, calvexa_test::kHangMs));
    const QString detto = FDialogo->Messaggi.last();
    EXPECT_TRUE(detto.startsWith(u"La prenotazione non è stata registrata.\n\n"_s)) << detto;
    for (const QString& parte : {u"\""_s + path + u"\" non si legge: il file è vuoto."_s, u"conservato come \""_s + path + u".bak\""_s})
        EXPECT_TRUE(detto.contains(parte)) << detto << "\nwithout " << parte;
    EXPECT_FALSE(detto.contains(u"la stampante non è stata configurata"_s)) << detto;
    // Both files must hold the same text: the ".bak" is a copy, and the original is neither moved
    // nor rewritten.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path + u".bak"_s), "{}");
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(path), "{}");
    QTest::qWait(100);
    EXPECT_EQ(FCodici->Chiamate, 0);
    EXPECT_EQ(FCtrl->Salvataggi, 0);
    EXPECT_TRUE(FChiusure.isEmpty());
}

// A print that fails after the save: the booking is stored, the reason shown, the wizard closes
// as saved. Each row: the button, what the printer does, what the message must name.
TEST_F(PannelliAggiungiPrenotazione, AFailedPrintAfterASaveStillClosesAsSavedWithItsMessage) {
    // Ticket and Numerata together pick one of the four print buttons; Errore is the reason as it
    // must appear inside the message.
    struct TCaso {
        const char* Nome;
        bool Ticket;
        bool Numerata;
        QString Errore;
    };
    // The reason returned by the page device appears as it is, while the one raised by the ticket
    // printer comes with "Errore: " before it.
    const QList<TCaso> casi{
        {"receipt page, numbered, no printer", false, true, u"Nessuna stampante disponibile."_s},
        {"receipt page, not numbered, no printer", false, false, u"Nessuna stampante disponibile."_s},
        {"ticket, numbered, the printer raises", true, true, u"Errore: carta esaurita"_s},
    };
    // Without this the page cases would be refused before the save, and no failure after it could
    // be seen.
    ConfigurazioneRicevuta();
    // The null device with its reason serves the two page cases; the ticket case fails in the
    // printer installed below.
    TStampa_Dispositivo::Install([](const QString&, QString& a_errore) -> std::unique_ptr<QPagedPaintDevice> {
        a_errore = u"Nessuna stampante disponibile."_s;
        return nullptr;
    });
    auto ticket = std::make_shared<TTicketCheSolleva>();
    TTicketPrinterService::Install(ticket);
    int salvataggi = 0;
    for (const TCaso& c : casi) {
        SCOPED_TRACE(c.Nome);
        // The cases share one wizard and its fakes, so what the previous one left in the lists is
        // removed. The save counter is not reset, which is why the expected number grows: 1, 2, 3.
        FChiusure.clear();
        FDialogo->Messaggi.clear();
        // The same wizard is used again after it has closed; the new set-up makes it ready for
        // another booking.
        FFrame->ImpostaDati(false, TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, nullptr, u"{S1}"_s, nullptr,
                            D(7, 12), D(7, 14), &FCelle);
        FFrame->EdtGuestName()->setText(u"Neri"_s);
        Righe120e30();
        QPushButton* b = c.Ticket ? (c.Numerata ? FFrame->BtnTicket_Num() : FFrame->BtnTicket_NoNum())
                                  : (c.Numerata ? FFrame->BtnStampaRicevuta() : FFrame->BtnStampaRicevuta_NoNum());
        b->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.isEmpty(); }, calvexa_test::kHangMs))
            << FDialogo->Messaggi.join(u'|');
        // One closing only, and as saved: a failed print must neither close the wizard as
        // cancelled nor close it twice.
        EXPECT_EQ(FChiusure, QList<bool>{true});
        EXPECT_EQ(FCtrl->Salvataggi, ++salvataggi);
        EXPECT_EQ(FDialogo->Messaggi, QStringList{TAggiungiPO_Stampa::MessaggioStampaNonRiuscita(c.Errore)});
        EXPECT_FALSE(FFrame->AttesaVisibile());
        if (c.Ticket) {
            EXPECT_EQ(ticket->Numerata.load(), c.Numerata);
        }
        // The saved booking is handed over to the caller, who owns it from here on.
        const auto salvata = FFrame->TakeSavedBooking();
        ASSERT_TRUE(salvata);
        EXPECT_EQ(salvata->OspiteNome, u"Neri"_s);
    }
}

TEST_F(PannelliAggiungiPrenotazione, AQuickSaveWithThePrintSwitchOnShowsTheSummaryAndClosingItClosesAsSaved) {
    SalvaConLaStampaAccesa();
    // Ends the test if the helper failed, because HtmlPrint() may then be null.
    if (HasFatalFailure()) return;
    // The booking is already stored, but the wizard reports its closing only after the summary is
    // closed.
    EXPECT_TRUE(FChiusure.isEmpty());
    EXPECT_EQ(FCtrl->Salvataggi, 1);
    EXPECT_TRUE(FFrame->HtmlPrint()->Browser()->toPlainText().contains(u"Neri"_s));
    GrabPannelli(FFrame.get(), u"aggiungi_wizard_riepilogo"_s);
    ASSERT_TRUE(FFrame->HtmlPrint()->FOnClose);
    FFrame->HtmlPrint()->FOnClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.isEmpty(); }, calvexa_test::kHangMs));
    EXPECT_EQ(FChiusure, QList<bool>{true});
    // The summary is gone after closing, so a pointer taken from HtmlPrint() earlier must no
    // longer be used.
    EXPECT_FALSE(FFrame->HtmlPrint());
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty());
}

// The pass reader's booking store: the one booking it knows, found by its code.
class TUnaPrenotazione final : public TBookingRepository_Stub {
public:
    // Keeps its own deep copy, so the store does not depend on how long the given booking lives.
    explicit TUnaPrenotazione(const TPrenotazione& a_b) : FB(a_b.DeepClone()) {}
    int32_t Count() override { return 1; }
    // Returns a new copy each time, owned by the caller. An unknown code gives null without an
    // error text: not found is not a failure.
    std::unique_ptr<TPrenotazione> Select_Codice(const QString& a_codice, QString&) override {
        return a_codice == FB->Codice ? FB->DeepClone() : nullptr;
    }

private:
    std::unique_ptr<TPrenotazione> FB;
};

// The summary shown after a save holds the saved booking's pass: the code on screen decodes to
// the booking's pass, and the pass reader reads that picture back to the booking.
TEST_F(PannelliAggiungiPrenotazione, TheSummaryAfterASaveShowsTheSavedBookingsPassThatThePassReaderReads) {
    SalvaConLaStampaAccesa();
    if (HasFatalFailure()) return;
    QLabel* rettangolo = FFrame->HtmlPrint()->RettangoloPass();
    ASSERT_TRUE(rettangolo);
    EXPECT_TRUE(rettangolo->isVisible()) << "the summary shows no pass";
    // The picture is copied now, because the summary and its label are gone once it is closed
    // further down.
    const QImage pass = rettangolo->pixmap().toImage();
    ASSERT_FALSE(pass.isNull());
    GrabPannelli(FFrame.get(), u"aggiungi_wizard_riepilogo_pass"_s);
    const QStringList letti = TQRCode_Decoder::Decode(pass);
    ASSERT_EQ(letti.size(), 1);
    // Closing the summary lets the wizard finish as saved; the booking is taken after that.
    FFrame->HtmlPrint()->FOnClose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FChiusure.isEmpty(); }, calvexa_test::kHangMs));
    const std::unique_ptr<TPrenotazione> salvata = FFrame->TakeSavedBooking();
    ASSERT_TRUE(salvata);
    ASSERT_FALSE(salvata->Codice.isEmpty());
    // The text read from the screen is compared with the one made again from the saved booking, so
    // a pass drawn from other data would be noticed.
    EXPECT_EQ(letti[0], TQRCode_Draw_Helper::ConAcapo(TQRCode_Draw_Helper::CreateContentData(salvata.get())));
    TQRCode_CalendarEvent_Calvexa_Data dati;
    ASSERT_TRUE(dati.FromQRCodeString(letti[0]));
    EXPECT_EQ(dati.FCodice, salvata->Codice);

    // The lambda refers to the saved booking, which is declared earlier and so outlives the
    // reader. Each call makes a new store with its own copy.
    TForm_BarcodeScan lettore(nullptr, [&] { return std::make_shared<TUnaPrenotazione>(*salvata); });
    lettore.show();
    lettore.LeggiImmagine(pass);
    EXPECT_TRUE(lettore.RisultatoTesto().startsWith(u"Lettura riuscita."_s)) << lettore.RisultatoTesto().toStdString();
    // Reading the picture gives its result at once, while the search for the booking goes on in
    // the background; only after it ends can the text tell found from not found.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lettore.RicercaInCorso(); }, calvexa_test::kHangMs));
    EXPECT_NE(lettore.RisultatoTesto(), u"NON IDENTIFICATO"_s) << "the reader did not find the saved booking";
    EXPECT_TRUE(lettore.RisultatoTesto().contains(salvata->OspiteNome)) << lettore.RisultatoTesto().toStdString();
}

}  // namespace
}  // namespace Frame_AggiungiPrenotazione_Pannelli_Test_detail
