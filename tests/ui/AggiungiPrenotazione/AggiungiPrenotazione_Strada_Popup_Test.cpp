// The road of a new booking, continued inside the wizard: a free spot over three days of an
// observed week; in the row pop-up its period is stretched to five days on the calendar and the
// package re-priced; another package is chosen in the package pop-up; a total is typed; a second
// spot is added from the wizard's beach view; saved, the map shows both spots booked. Grabs of
// the row pop-up, the package pop-up and the beach view when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../../core/Modelli/PrenotazioneTestSupport.h"
#include "../../core/Modelli/PrezziTestSupport.h"
#include "../../core/Modelli/TopologiaTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "BeachView_SharedState_Unit.h"
#include "BookingRepositoryController_Unit.h"
#include "Calvexa_Pacchetti_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "DialogService_Unit.h"
#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "Modelli/CmdQueue_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/StatoSpiaggia_Messaggi_Unit.h"
#include "TAcquisti_RowModel_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TCalvexa_Unit.h"
#include "TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "TSpot_PriceListRow_Helper_Unit.h"
#include "TDatiDemo_Topologia_Unit.h"
#include "TElencoDi_Prenotazione_Unit.h"
#include "TPOS_Acquisti_Unit.h"
#include "TPosizioneSullaSpiaggia_Unit.h"
#include "TSettore_Unit.h"
#include "TSpiaggia_QuickStat_Unit.h"
#include "TSpiaggia_Unit.h"
#include "TTopologia_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "Kit/TQBX_ListView_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"
#include "Calvexa_Prenotazione_AggiungiPosto_Data_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"
#include "UI/Spiaggia/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "Kit/KitRettangoloArrotondato_Unit.h"
#include <QListWidget>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace AggiungiPrenotazione_Strada_Popup_Test_detail {

using namespace DateTimeCore;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;
using A = TMessaggio_Prenotazione_GiornoOPorzione_Azione_Enum;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);
const QString kPacchetto = u"{STRADA-PK}"_s;
const QString kPacchettoPremium = u"{STRADA-PREMIUM}"_s;

// 25 a day on price-list rows 1 to 9, for every stay, in every season of the test.
std::unique_ptr<TListino_List> ListinoStradaPopup() {
    using namespace prezzi_test;
    const TCella c{true, Currency(25)};
    return Listino(TListino_List_QualeGrigliaUsare_Enum::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{A}", u"{C}"},
                   GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_TempoInGiorni, {1, 3, 5, 7}, {{1, 9}},
                               {{c, c, c, c}}),
                   GrigliaFile(TListino_GrigliaPrezzi_Colonna_UdM_Enum::l_gp_c_udm_Speciale, ColonneDate(), {}, {}));
}

void GrabStradaPopup(QWidget* a_w, const QString& a_nome) {
    const QByteArray dir = qgetenv("CALVEXA_SCREENSHOT_DIR");
    if (dir.isEmpty() || !a_w) return;
    QTest::qWait(250);  // lists lay their items out later, the tiles after the set-up's 130 ms
    QDir().mkpath(QString::fromLocal8Bit(dir));
    a_w->grab().save(QString::fromLocal8Bit(dir) + u'/' + a_nome + u".png"_s);
}

class AggiungiPrenotazioneStradaPopup : public testing::Test {
protected:
    void SetUp() override {
        calvexa_test::EnsureApp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        TClock::SetFixedNow(kOggi + 10.5 / 24);
        TDialogService::Install(FDialogo);
        ASSERT_TRUE(topologia_test::CopiaDalBundleSorgenti(u"Immagini/IconeArea"_s, TCalvexaPathHelper::GetFolder_Bundle()));
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        // The project the wizard prices from, and the window shows: the demo beach, whose sixth
        // spot (price-list row 1) has a package of 25 a day as its default.
        prenotazione_test::SvuotaProgetto();
        TStagioniApplicazione::SetAccessor(
            [st = std::shared_ptr<const TStagioni>(prezzi_test::QuattroStagioni())] { return st; });
        TCalvexa& root = TCalvexa::Instance();
        root.ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(TDatiDemo_Topologia::CreaTopologiaDEMO());
        FTopologia = root.ControllerDelModelloTopologia()->TopologiaCondivisa();
        ASSERT_TRUE(FTopologia);
        const TSpiaggia* s = FTopologia->Spiagge()->List().front().get();
        for (const auto& st : s->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile) FOmbrelloni << c->CellaId;
        ASSERT_GE(FOmbrelloni.size(), 6);
        TCellaNelSettore* cella = root.GetTopologia()->TrovaCella_SoloCella(FOmbrelloni[5]);
        ASSERT_TRUE(cella);
        cella->FilaPerListino = 1;
        cella->PacchettoPredefinitoId = kPacchetto;
        TCellaNelSettore* seconda = root.GetTopologia()->TrovaCella_SoloCella(FOmbrelloni[6]);
        ASSERT_TRUE(seconda);
        seconda->FilaPerListino = 1;
        seconda->PacchettoPredefinitoId = kPacchetto;
        TSpot_PriceListRow_Helper::Cache_Clear();
        TCalvexa_NuoviElenchi elenchi;
        elenchi.Pacchetti = std::make_unique<TElencoDi_Pacchetto>();
        auto pk = std::make_unique<TPacchetto>();
        pk->SetPacchettoId(kPacchetto);
        pk->SetNome(u"Ombrellone + 2 lettini"_s);
        pk->SetSpiaggiaId(s->Id);
        pk->PrezzoNuovo()->DeepCopyFrom(ListinoStradaPopup().get());
        ASSERT_TRUE(elenchi.Pacchetti->Add(std::move(pk)));
        auto premium = std::make_unique<TPacchetto>();
        premium->SetPacchettoId(kPacchettoPremium);
        premium->SetNome(u"Premium"_s);
        premium->SetSpiaggiaId(s->Id);
        premium->SetPrezzo_ConIVA(Currency(35));
        premium->PrezzoNuovo()->DeepCopyFrom(ListinoStradaPopup().get());
        ASSERT_TRUE(elenchi.Pacchetti->Add(std::move(premium)));
        root.SostituisciElenchi(std::move(elenchi));
        FDip.Topologia = FTopologia;
        FDip.CmdQueue = &FQueue;
        FDip.MostraMessaggio = [this](const QString& t) { FMessaggi << t; };
        FDip.PuoModificarePrenotazioni = [] { return true; };
        FDip.Log = [](const QString&) {};
        // The wizard is the window's only through the shared point-of-sale view.
        TPOS_SharedViewController::ViewDispose();
        TFrame_Prenotazione_Aggiungi_Phone::Registra();
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
        FForm.reset();
        TPOS_SharedViewController::ViewDispose();
        TPOS_SharedViewController::ImpostaCreaVista(nullptr);
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        TDialogService::Install(nullptr);
        prenotazione_test::SvuotaProgetto();
        TStagioniApplicazione::SetAccessor(nullptr);
        TClock::SetFixedNow(0);
    }
    TForm_StatoSpiaggia* Apri() {
        FForm = std::make_unique<TForm_StatoSpiaggia>(FDip);
        FForm->resize(1056, 640);
        FForm->show();
        FForm->PreparaPerAnimazioneDiIngresso({});
        EXPECT_TRUE(QTest::qWaitFor([&] { return FForm->LettureOK() >= 1 && FForm->DisegniCount() > 0; }, 20000));
        return FForm.get();
    }
    // A reading of the period, awaited.
    void Osserva(TDateTime a_da, TDateTime a_a) {
        const int64_t prima = FForm->LettureOK();
        if (a_da == a_a)
            FForm->PeriodoDiOsservazione_Imposta_Giorno(a_da);
        else
            FForm->PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
        // The change of period is a command of the window's queue, which this test ticks.
        ASSERT_TRUE(FQueue.Tick());
        ASSERT_TRUE(QTest::qWaitFor([&] { return FForm->LettureOK() > prima; }, 20000));
        QTest::qWait(50);
    }
    bool Occupato(const QString& a_cella) const { return FForm->QuickStat()->CelleOccupate.contains(a_cella); }

    booking_db_test::TBookingDbFixture FDb;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
    std::shared_ptr<const TTopologia> FTopologia;
    QStringList FOmbrelloni;
    TCmdQueueController FQueue{TCmdQueueController::TThreadMode::ManualTicks};
    TForm_StatoSpiaggia::TDipendenze FDip;
    std::unique_ptr<TForm_StatoSpiaggia> FForm;
    QStringList FMessaggi;
};

TEST_F(AggiungiPrenotazioneStradaPopup, TheSpotStretchedRepricedRepackagedTypedAndASecondSpotFromTheBeachViewAreSavedAndShown) {
    TForm_StatoSpiaggia* w = Apri();
    const TDateTime da = kOggi + 1;
    Osserva(da, da + 6);  // the observed week: the spots' state covers it
    const QString cella = FOmbrelloni[5], seconda = FOmbrelloni[6];
    ASSERT_FALSE(Occupato(cella));
    ASSERT_FALSE(Occupato(seconda));
    QPointF p;
    ASSERT_TRUE(w->CentroCella(cella, p));
    w->Mappa_ClickSuCella(p);
    TMessaggio_RichiestaDiPrenotazione_GiornoOPorzione m;
    m.FAzione = A::Messaggio_Prenotazione_GiornoOPorzione_Azione_Aggiungi;
    m.FCellaId = cella;
    m.FData = da;
    m.FMassimoNumeroDiGG = 3;
    TMessageManager::DefaultManager().SendMessage(nullptr, m);
    ASSERT_TRUE(FQueue.Tick());
    QTest::qWait(30);
    ASSERT_EQ(w->ViewAperta(), VA::va_PrenotazioneAggiungi) << FMessaggi.join(u'|');
    auto* wizard = w->findChild<TFrame_Prenotazione_Aggiungi_Phone*>();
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
        GrabStradaPopup(wizard, u"strada_popup_riga_"_s + t->objectName());
    }
    pop->Chiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PopupContenitore()->isHidden(); }, 2000));

    // The package pop-up: "Premium" for the five days.
    wizard->AcquistiRighe_ClickSuRiga(const_cast<TAcquisti_RowModel*>(pk));
    ASSERT_TRUE(wizard->PopupPacchetto());
    TFrame_Pacchetti_ElencoEmbedded* elenco = wizard->PopupPacchetto()->Elenco();
    ASSERT_EQ(elenco->IdsVisibili(), (QStringList{kPacchetto, kPacchettoPremium}));
    GrabStradaPopup(wizard, u"strada_popup_pacchetto"_s);
    TQBX_ListView* lv = elenco->lvElenco();
    const QRect rigaPk = lv->visualRect(lv->model()->index(1, 0));
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, QPoint(rigaPk.left() + 120, rigaPk.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PopupContenitore()->isHidden(); }, 2000));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->PopupContenitore()->isHidden(); }, 2000));
    EXPECT_EQ(posto->PrezzoTotale, Currency(110));
    EXPECT_EQ(posto->PrezzoUnitario, Currency(22));

    // A second spot from the wizard's beach view, over the same five days.
    wizard->AggiungiPosto_Mostra();
    ASSERT_TRUE(wizard->VistaSpiaggia()) << FDialogo->Messaggi.join(u'|').toStdString();
    ASSERT_TRUE(wizard->VistaSpiaggia()->PrenotazioneInCostruzione());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !wizard->VistaSpiaggia()->ComputazioneInCorso() && !wizard->VistaSpiaggia()->CoperturaVisibile(); }, 10000));
    GrabStradaPopup(wizard, u"strada_vista_spiaggia"_s);
    TCalvexa_Prenotazione_AggiungiPosto_Data_Rec scelto;
    scelto.CellaId = seconda;
    scelto.DataDa = da;
    scelto.Giorni = 5;
    wizard->AggiungiPosto_Chiusa(scelto);
    ASSERT_EQ(doc->POS_Acquisto()->Count_Cells_NotDeleted(), 2) << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::keyClicks(wizard->EdtGuestName(), u"Verdi Luca"_s);

    wizard->BtnSalva()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ViewAperta() == VA::va_Nessuna; }, 15000))
        << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    QTest::qWait(50);
    EXPECT_TRUE(Occupato(cella));
    EXPECT_TRUE(Occupato(seconda));
    GrabStradaPopup(w, u"strada_popup_mappa"_s);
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
