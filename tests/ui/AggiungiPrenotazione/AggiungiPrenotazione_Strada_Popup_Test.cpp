// The road of a new booking, continued inside the wizard: a free spot over three days of an
// observed week; in the row pop-up its period is stretched to five days on the calendar and the
// package re-priced; another package is chosen in the package pop-up; a total is typed; a second
// spot is added from the wizard's beach view; saved, the map shows both spots booked. Grabs of
// the row pop-up, the package pop-up and the beach view when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>
#include "Foundation/DateTimeCore_Unit.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "StradaSullaMappa_TestSupport.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include <QListWidget>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace AggiungiPrenotazione_Strada_Popup_Test_detail {

using namespace DateTimeCore;

namespace {

using strada_test::Grab;
using strada_test::kOggi;
using strada_test::kPacchetto;
const QString kPacchettoPremium = u"{STRADA-PREMIUM}"_s;

// The seventh spot has the road's package too, and the catalogue a "Premium" one at 35.
class AggiungiPrenotazioneStradaPopup : public strada_test::TAggiungiSullaMappa {
protected:
    QStringList PostiConPacchetto() const override { return {FOmbrelloni[5], FOmbrelloni[6]}; }
    void AltriPacchetti(TElencoDi_Pacchetto& a_pacchetti) override {
        auto premium = std::make_unique<TPacchetto>();
        premium->SetPacchettoId(kPacchettoPremium);
        premium->SetNome(u"Premium"_s);
        premium->SetSpiaggiaId(FSpiaggiaId);
        premium->SetPrezzo_ConIVA(Currency(35));
        premium->PrezzoNuovo()->DeepCopyFrom(strada_test::ListinoStrada().get());
        ASSERT_TRUE(a_pacchetti.Add(std::move(premium)));
    }
};

TEST_F(AggiungiPrenotazioneStradaPopup, TheSpotStretchedRepricedRepackagedTypedAndASecondSpotFromTheBeachViewAreSavedAndShown) {
    TForm_StatoSpiaggia* w = Apri();
    const TDateTime da = kOggi + 1;
    Osserva(da, da + 6);  // the observed week: the spots' state covers it
    const QString cella = FOmbrelloni[5], seconda = FOmbrelloni[6];
    ASSERT_FALSE(Occupato(cella));
    ASSERT_FALSE(Occupato(seconda));
    auto* wizard = ApriWizard(cella, da, 3);
    ASSERT_TRUE(wizard);
    TPrenotazione_Aggiungi_Documento* doc = wizard->Documento();
    auto riga = [&](TModelType a_tipo, const QString& a_cella) -> TAcquisti_RowModel* {
        for (TAcquisti_RowModel* r : doc->POS_Acquisto()->ToArray())
            if (!r->IsDeleted && r->ModelType == a_tipo && (a_cella.isEmpty() || r->CellaId == a_cella || r->ModelId == a_cella))
                return r;
        return nullptr;
    };
    TAcquisti_RowModel* posto = riga(TModelTypes::Posto, cella);
    ASSERT_TRUE(posto);
    ASSERT_EQ(posto->TempoAcquistato.Giorni, 3);
    ASSERT_EQ(posto->PrezzoTotale, Currency(75));

    // The row pop-up: the period stretched from 3 to 5 days on the calendar.
    wizard->AcquistiRighe_ClickSuRiga(posto);
    TFrame_POS_Documento_Row_PopupContent_v02feb2017* pop = wizard->PopupRiga();
    ASSERT_TRUE(pop);
    ASSERT_FALSE(wizard->PopupContenitore()->isHidden()) << FDialogo->Messaggi.join(u'|').toStdString();
    auto tocca = [&](TDateTime a_d) {
        QRectF r;
        ASSERT_TRUE(pop->Calendario()->Painter()->RectFromDate(a_d, r));
        QTest::mouseClick(pop->Calendario()->imgCalendario, Qt::LeftButton, {}, r.center().toPoint());
    };
    tocca(da);
    tocca(da + 4);
    EXPECT_EQ(posto->TempoAcquistato.Giorni, 5);
    EXPECT_EQ(posto->PrezzoTotale, Currency(125));
    const TAcquisti_RowModel* pk = doc->POS_Acquisto()->Find_Pacchetto_perPosto(posto->NumeroProgressivoDiInserimento);
    ASSERT_TRUE(pk);
    EXPECT_EQ(pk->TempoAcquistato.Giorni, 5);
    EXPECT_EQ(wizard->TotaleTesto(), Format(u"%m"_s, {Currency(125)}));
    for (QWidget* t : {pop->tiDate, pop->tiPrice, pop->tiEditItem_Quantity}) {
        pop->tcEditItem->setCurrentWidget(t);
        Grab(wizard, u"strada_popup_riga_"_s + t->objectName());
    }
    pop->Chiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PopupContenitore()->isHidden(); }, calvexa_test::kHangMs));

    // The package pop-up: "Premium" for the five days.
    wizard->AcquistiRighe_ClickSuRiga(const_cast<TAcquisti_RowModel*>(pk));
    ASSERT_TRUE(wizard->PopupPacchetto());
    TFrame_Pacchetti_ElencoEmbedded* elenco = wizard->PopupPacchetto()->Elenco();
    ASSERT_EQ(elenco->IdsVisibili(), (QStringList{kPacchetto, kPacchettoPremium}));
    Grab(wizard, u"strada_popup_pacchetto"_s);
    TQBX_ListView* lv = elenco->lvElenco();
    const QRect rigaPk = lv->visualRect(lv->model()->index(1, 0));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(rigaPk.left() + 120, rigaPk.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PopupContenitore()->isHidden(); }, calvexa_test::kHangMs));
    pk = doc->POS_Acquisto()->Find_Pacchetto_perPosto(posto->NumeroProgressivoDiInserimento);
    ASSERT_TRUE(pk);
    EXPECT_EQ(pk->ModelId, kPacchettoPremium);

    // A total of 110 typed for the five days.
    wizard->AcquistiRighe_ClickSuRiga(posto);
    pop->tcEditItem->setCurrentWidget(pop->tiPrice);
    for (TPulsanteEnum k : {TPulsanteEnum::pos_key_Num1, TPulsanteEnum::pos_key_Num1, TPulsanteEnum::pos_key_Num0}) {
        QWidget* t = pop->Tastiera()->Tasto(k);
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    }
    QTest::mouseClick(pop->Tastiera()->rBtnOK, Qt::LeftButton, {}, pop->Tastiera()->rBtnOK->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PopupContenitore()->isHidden(); }, calvexa_test::kHangMs));
    EXPECT_EQ(posto->PrezzoTotale, Currency(110));
    EXPECT_EQ(posto->PrezzoUnitario, Currency(22));

    // A second spot from the wizard's beach view, over the same five days.
    wizard->AggiungiPosto_Mostra();
    ASSERT_TRUE(wizard->VistaSpiaggia()) << FDialogo->Messaggi.join(u'|').toStdString();
    ASSERT_TRUE(wizard->VistaSpiaggia()->PrenotazioneInCostruzione());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !wizard->VistaSpiaggia()->ComputazioneInCorso() && !wizard->VistaSpiaggia()->CoperturaVisibile();
        },
        calvexa_test::kHangMs));
    Grab(wizard, u"strada_vista_spiaggia"_s);
    TCalvexa_Prenotazione_AggiungiPosto_Data_Rec scelto;
    scelto.CellaId = seconda;
    scelto.DataDa = da;
    scelto.Giorni = 5;
    wizard->AggiungiPosto_Chiusa(scelto);
    ASSERT_EQ(doc->POS_Acquisto()->Count_Cells_NotDeleted(), 2) << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::keyClicks(wizard->EdtGuestName(), u"Verdi Luca"_s);

    ASSERT_NO_FATAL_FAILURE(Salva(wizard));
    QTest::qWait(50);
    EXPECT_TRUE(Occupato(cella));
    EXPECT_TRUE(Occupato(seconda));
    Grab(w, u"strada_popup_mappa"_s);
    // The stored booking holds both spots for the five days, and nothing of a temporary one.
    TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
    ASSERT_TRUE(uso.Valido());
    const TPrenotazione* salvata = nullptr;
    int conCella = 0;
    for (const auto& b : uso.Valido()->Bookings()->List()) {
        if (b->OspiteNome == u"Verdi Luca"_s) salvata = b.get();
        for (const auto* ps : b->PosizioniSullaSpiaggia()->ToArray())
            if (ps->CellaId == cella) ++conCella;
    }
    ASSERT_TRUE(salvata);
    EXPECT_EQ(conCella, 1);  // the booking being built never reached the shared reading
    EXPECT_EQ(DateOf(salvata->DataOraDa()), da);
    EXPECT_EQ(DateOf(salvata->DataOraA()), da + 4);
    QStringList celle;
    for (const auto* ps : salvata->PosizioniSullaSpiaggia()->ToArray()) celle << ps->CellaId;
    EXPECT_EQ(celle, (QStringList{cella, seconda}));
}

}  // namespace
}  // namespace AggiungiPrenotazione_Strada_Popup_Test_detail
