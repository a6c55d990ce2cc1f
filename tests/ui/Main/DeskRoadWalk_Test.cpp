// The desk's whole road on a fresh install, through the windows' own controls: start, log in, set
// the receipt printer (a raw TCP printer on 127.0.0.1), open the beach, pick a free spot, book it
// for five days with a package and a sun-bed, store it; open and close the day's lists and find
// the spot still booked; open the card, change a date, move the booking, take a cash payment and
// print its receipt on the ticket printer; enter a price in the price-list editor and find it in
// the next booking without a restart; close, start again and find the booking whole.
// Each step is one block: a step that fails records its failure and the walk goes on as far as it
// can, so that one run tells every step that holds. Grabs of each step when
// CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "FakeReceiptPrinters.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_Days_Unit.h"
#include <QTableView>
#include <QScrollArea>
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Packets_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Seasons_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include <iostream>
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Unit1.h"
#include "MainWindowWalk_TestSupport.h"
#include "CommandWalk_TestSupport.h"
#include "UI/Spiaggia/Frame_Data_SingoloGiorno_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaDateDaCalendario_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiSuperiore_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Osserva_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CursoreMappa_Unit.h"
#include "App/Main_Avvio_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"
#include "StradaScheda_TestSupport.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Aggiungi_Totali_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"
#include "UI/Calendario/Frame_CalendarioMensile_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"
#include "UI/ClientiElenco/Frame_ElencoClienti_HtmlBrowser_Unit.h"
#include "UI/POS/Frame_FMX_OPOS_Cfg_Unit.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_Aggiungi_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "UI/Pagamenti/StampaDiSistema_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "Modelli/Cassa/Restaurant_Keyboard_Unit.h"

using namespace Qt::StringLiterals;

namespace DeskRoadWalk_Test_detail {

using namespace DateTimeCore;
using namespace strada_banco_test;

namespace {

// The road's today, in the build's season; the clock stands at half past ten of it.
const TDateTime kOggi = EncodeDate(2024, 7, 10);
const QString kOspite = u"Rossi Anna"_s;
// A package of the fresh install's catalogue.
const QString kPacchetto = u"Ombrellone + 2 Lettini"_s;

// The steps of the walk, each with its outcome, printed at the end.
struct TPassi {
    QStringList Righe;
    void Esegui(const QString& a_nome, const std::function<void()>& a_passo) {
        const int prima = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        {
            SCOPED_TRACE(a_nome.toStdString());
            a_passo();
        }
        const auto* r = testing::UnitTest::GetInstance()->current_test_info()->result();
        bool fallito = false;
        for (int i = prima; i < r->total_part_count(); ++i)
            if (r->GetTestPartResult(i).failed()) fallito = true;
        Righe << (fallito ? u"FAIL  "_s : u"ok    "_s) + a_nome;
    }
};

class DeskRoadWalk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(main_walk_test::PreparaStagione(kOggi + 10.5 / 24, FDocs, FDialogo));
        TStampaDiSistema::Installa();
        ASSERT_TRUE(FStampante.Start());
        FAnimazioni = std::make_unique<TAnimazioniInCorso>();
    }
    void TearDown() override {
        if (FForm) Chiudi();
        FAnimazioni.reset();
        main_walk_test::LiberaStatoDelProgramma();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TStampaDiSistema::Disinstalla();
        TDialogService::Install(nullptr);
        // The card and the wizards stay the walk's, not the next test's.
        Main_AnnullaRegistrazioniGlobali();
        FDocs.reset();
        TClock::SetFixedNow(0);
        qunsetenv("CALVEXA_NO_MAXIMIZE");
        std::string passi;
        for (const QString& r : FPassi.Righe) passi += "  " + r.toStdString() + "\n";
        std::cout << "[ DeskRoadWalk ] steps:\n" << passi;
    }

    // The program started as the operator starts it; true once its access step has run.
    bool Avvia() {
        FForm = std::make_unique<TForm1>();
        RegistraComeMain(FForm.get());
        FForm->resize(1180, 760);
        FForm->show();
        return Finche([&] { return FForm->Avvio() && FForm->Avvio()->AccessoEmesso() && FForm->Avvio()->DatabaseAvviato(); });
    }
    // The main window's close box, the question answered Yes.
    void Chiudi() {
        FDialogo->Risposta = true;
        EXPECT_TRUE(FForm->close());
        FForm.reset();
        SetApplicationTerminating(false);
        FSpiaggia = nullptr;
        FLettureSpiaggia = 0;
    }
    TFrame_MainView_Phone_PulsantiGrandi* MainView() const { return FForm ? FForm->MainView() : nullptr; }
    // The tile of a command on its page of the main view, the page shown first.
    TFrame_WrapList_Progetto_Item* Tile(int a_pagina, const QString& a_caption) {
        TFrame_MainView_Phone_PulsantiGrandi* mv = MainView();
        if (!mv) return nullptr;
        if (mv->Tabs()->currentIndex() != a_pagina) ClicScheda(mv->Tabs(), mv->Tabs()->widget(a_pagina));
        TFrame_WrapList_Progetto_Item* tile = nullptr;
        Finche([&] {
            for (auto* t : mv->Lista(a_pagina)->TileVisibili())
                if (t->Caption().contains(a_caption, Qt::CaseInsensitive) && t->isVisible()) tile = t;
            return tile != nullptr;
        });
        return tile;
    }
    // The beach window, opened from the main view's big "Spiaggia" button and read.
    TForm_StatoSpiaggia* ApriSpiaggia() {
        TFrame_MainView_Phone_PulsantiGrandi* mv = MainView();
        EXPECT_TRUE(mv && mv->isVisible());
        if (!mv) return nullptr;
        TForm_StatoSpiaggia* w = main_walk_test::ApriSpiaggiaDalPulsante(FForm.get(), FLettureSpiaggia);
        if (!w) return nullptr;
        FLettureSpiaggia = w->Lettura().LettureOK();
        FSpiaggia = w;
        return w;
    }
    // Spots of the beach on show that the operator can book: the visible ones (a fresh install's
    // spots have no price-list row yet).
    QStringList Posti(TForm_StatoSpiaggia* a_w) const {
        QStringList r;
        TTopologia* t = TCalvexa::Instance().GetTopologia();
        if (!t) return r;
        for (const auto& s : t->Spiagge()->List()) {
            if (s->Id != a_w->SpiaggiaId()) continue;
            for (const auto& st : s->Settori()->ReadOnlyList())
                for (const auto& c : st->Celle()->List())
                    if (c->Visibile) r << c->CellaId;
        }
        return r;
    }
    bool Occupato(TForm_StatoSpiaggia* a_w, const QString& a_cella) const {
        return a_w->QuickStat() && a_w->QuickStat()->CelleOccupate.contains(a_cella);
    }
    // The beach window done with what it was asked: no command of the process-wide queue waiting
    // or running, no reading, the screen still.
    static bool FinestraInQuiete(TForm_StatoSpiaggia* a_w) {
        const TCmdQueueController* q = TCmdQueueController::Instance();
        return (!q || (q->Count() == 0 && q->ReadState() == 0)) && !a_w->Lettura().LetturaInCorso() &&
               !a_w->Attesa_Visibile() && Fermo();
    }
    // The wizard on show over the beach window, once it has settled.
    TFrame_Prenotazione_Aggiungi_Phone* Wizard(TForm_StatoSpiaggia* a_w) {
        TFrame_Prenotazione_Aggiungi_Phone* wz = nullptr;
        EXPECT_TRUE(Finche([&] {
            wz = Visibile<TFrame_Prenotazione_Aggiungi_Phone>(a_w);
            return wz && a_w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneAggiungi &&
                   wz->Righe() && wz->Righe()->lv->Count() > 0 && Fermo();  // its entry animation ended
        })) << FDialogo->Messaggi.join(u'|').toStdString();
        return wz;
    }
    // The free spot's add button of the right box: the wizard it opens.
    TFrame_Prenotazione_Aggiungi_Phone* AggiungiDalRiquadro(TForm_StatoSpiaggia* a_w) {
        TFrame_StatoCella_GiornoOPorzione_Libero* libero = nullptr;
        EXPECT_TRUE(
            Finche([&] { return (libero = Visibile<TFrame_StatoCella_GiornoOPorzione_Libero>(a_w)) != nullptr; }));
        if (!libero || !Premi(libero->sbtnAggiungi)) return nullptr;
        return Wizard(a_w);
    }
    // The purchase row of that kind in the wizard's rows list, with its list index.
    static TAcquisti_RowModel* Riga(TFrame_Prenotazione_Aggiungi_Phone* a_wz, TModelType a_tipo) {
        for (TAcquisti_RowModel* r : a_wz->Documento()->POS_Acquisto()->ToArray())
            if (!r->IsDeleted && r->ModelType == a_tipo) return r;
        return nullptr;
    }
    // A click on the right side of the list row of that purchase row (its editor).
    static bool ClicSullaRiga(TFrame_Prenotazione_Aggiungi_Phone* a_wz, const TAcquisti_RowModel* a_riga) {
        TQBX_ListView* lv = a_wz->Righe()->lv;
        for (int i = 0; i < lv->Count(); ++i)
            if (!lv->Item(i)->IsHeaderOrFooter() && lv->Item(i)->Tag() == a_riga->ViewModelId()) {
                lv->scrollTo(lv->model()->index(i, 0));
                ClicRiga(lv, i, -15);
                return true;
            }
        return false;
    }
    // A tile of the wizard's catalogue (packages and resources) tapped by its caption.
    static bool TappaTile(TFrame_Prenotazione_Aggiungi_Phone* a_wz, const QString& a_caption) {
        TFrame_Restaurant_VList_Item_OpenTicket* t = nullptr;
        Finche(
            [&] {
                t = Visibile<TFrame_Restaurant_VList_Item_OpenTicket>(a_wz->Risorse(), [&](TFrame_Restaurant_VList_Item_OpenTicket* x) {
                    return x->Caption().trimmed().compare(a_caption, Qt::CaseInsensitive) == 0;
                });
                return t != nullptr;
            });
        // A tile below the list's end is brought up by the wheel first.
        return t && ScorriFinoAlControllo(t) && Premi(t);
    }
    // The spot row's package, chosen on its tile.
    const TAcquisti_RowModel* Pacchetto(TFrame_Prenotazione_Aggiungi_Phone* a_wz, TAcquisti_RowModel* a_posto) {
        TPrenotazione_Aggiungi_Documento* doc = a_wz->Documento();
        const auto pk = [&] { return doc->POS_Acquisto()->Find_Pacchetto_perPosto(a_posto->NumeroProgressivoDiInserimento); };
        EXPECT_TRUE(TappaTile(a_wz, kPacchetto)) << "no tile " << kPacchetto.toStdString();
        EXPECT_TRUE(Finche([&] { return pk() && !pk()->ModelId.isEmpty(); }));
        return pk();
    }
    // Keys of a keypad, each clicked.
    static void Digita(TFrame_Restaurant_PriceToOrder* a_k, const QString& a_cifre) {
        for (QChar c : a_cifre) {
            const auto k = TPulsanteEnum(int(TPulsanteEnum::pos_key_Num0) + c.digitValue());
            if (!Premi(a_k->Tasto(k))) return;
        }
    }
    std::unique_ptr<TPrenotazione> Memorizzata() const {
        QString err;
        return AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(FId, err);
    }
    // The booking card on show over the beach window, read.
    TFrame_Prenotazione_Scheda_Phone* Scheda(TForm_StatoSpiaggia* a_w) {
        TFrame_Prenotazione_Scheda_Phone* c = nullptr;
        EXPECT_TRUE(Finche([&] {
            c = Visibile<TFrame_Prenotazione_Scheda_Phone>(a_w);
            return c && a_w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneScheda &&
                   c->ModelloInEditazione() && !c->Occupato() && Fermo();
        })) << FDialogo->Messaggi.join(u'|').toStdString();
        return c;
    }

    std::unique_ptr<TTempDocumentsFolder> FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
    calvexa_test::FakeRawPrinter FStampante;
    std::unique_ptr<TAnimazioniInCorso> FAnimazioni;
    std::unique_ptr<TForm1> FForm;
    TForm_StatoSpiaggia* FSpiaggia = nullptr;
    int64_t FLettureSpiaggia = 0;  // the readings of the window already seen
    TPassi FPassi;
    QString FCella, FCellaNuova, FId, FPacchettoId, FLettinoId;
    TDateTime FDa = 0;
};

TEST_F(DeskRoadWalk, AFreshInstallBooksChangesMovesPaysPrintsPricesAndKeepsItAllAcrossARestart) {
    FPassi.Esegui(u"start"_s, [&] { ASSERT_TRUE(Avvia()); });

    FPassi.Esegui(u"log in"_s, [&] {
        ASSERT_TRUE(FForm);
        ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible(); }));
        testi_interi_test::FotoEControlla(FForm.get(), u"walk_01_login"_s);
        auto* accedi = FForm->ViewPassword()->findChild<QPushButton*>(u"btnAccedi"_s);
        ASSERT_TRUE(Premi(accedi));
        ASSERT_TRUE(Finche([&] {
            return !FForm->ViewPassword()->isVisible() && FForm->Connessione()->IsConnessoAlDb();
        })) << FDialogo->Messaggi.join(u'|').toStdString();
        ASSERT_TRUE(Finche([&] { return MainView() && MainView()->isVisible(); }));
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
        testi_interi_test::FotoEControlla(FForm.get(), u"walk_02_main"_s);
    });

    // The receipt printer: "Config Stampante ESC/POS" on the main view's last page, a raw TCP
    // printer at the fake's address, saved.
    FPassi.Esegui(u"set the receipt printer (raw TCP on 127.0.0.1)"_s, [&] {
        TFrame_WrapList_Progetto_Item* tile = Tile(3, u"Config Stampante ESC/POS"_s);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(tile->Abilitato()) << "the printer tile is disabled";
        ASSERT_TRUE(Premi(tile));
        TFrame_FMX_OPOS_Cfg* cfg = nullptr;
        ASSERT_TRUE(Finche([&] { return (cfg = Visibile<TFrame_FMX_OPOS_Cfg>(FForm.get())) && !cfg->Busy(); }));
        // The raw TCP kind in the print mode list.
        int tcp = -1;
        for (int i = 0; i < cfg->cbPrintMode->count(); ++i) {
            const QString t = cfg->cbPrintMode->itemText(i);
            if (t.contains(u"TCP"_s, Qt::CaseInsensitive) || t.contains(u"9100"_s)) tcp = i;
        }
        ASSERT_GE(tcp, 0) << "no raw TCP kind among the print modes";
        ScegliConTasti(cfg->cbPrintMode, tcp);
        ASSERT_EQ(cfg->cbPrintMode->currentIndex(), tcp);
        const QString indirizzo = u"127.0.0.1"_s, porta = QString::number(FStampante.Port());
        // The address, and the port where the screen has its own field.
        QLineEdit* edtPorta = Visibile<QLineEdit>(cfg, [](QLineEdit* e) {
            return e->objectName().contains(u"Port"_s, Qt::CaseInsensitive) && e->objectName() != u"edtPrinterName_or_VirtualPort"_s;
        });
        ASSERT_TRUE(Finche([&] { return cfg->edtPrinterName_or_VirtualPort->isVisible(); }));
        cfg->edtPrinterName_or_VirtualPort->clear();
        QTest::keyClicks(cfg->edtPrinterName_or_VirtualPort, edtPorta ? indirizzo : indirizzo + u':' + porta);
        if (edtPorta) {
            edtPorta->selectAll();
            QTest::keyClicks(edtPorta, porta);
        }
        testi_interi_test::FotoEControlla(FForm.get(), u"walk_03_printer"_s);
        FDialogo->Messaggi.clear();
        ASSERT_TRUE(Premi(cfg->btnSalva));
        ASSERT_TRUE(Finche([&] { return !cfg->isVisible(); })) << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
        ASSERT_TRUE(Finche([&] { return MainView()->isVisible(); }));
    });

    FPassi.Esegui(u"open the beach"_s, [&] {
        TForm_StatoSpiaggia* w = ApriSpiaggia();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Periodo().OsservatoDa(), kOggi);
        EXPECT_GT(w->QuickStat()->Liberi_Totale(), 0);
        testi_interi_test::FotoEControlla(w, u"walk_04_beach"_s);
    });

    FPassi.Esegui(u"pick a free spot"_s, [&] {
        TForm_StatoSpiaggia* w = FSpiaggia;
        ASSERT_TRUE(w);
        const QStringList posti = Posti(w);
        ASSERT_GE(posti.size(), 3);
        for (const QString& c : posti)
            if (!Occupato(w, c)) {
                FCella = c;
                break;
            }
        ASSERT_FALSE(FCella.isEmpty());
        ASSERT_TRUE(ClicSulPosto(w, FCella));
        testi_interi_test::FotoEControlla(w, u"walk_05_spot"_s);
    });

    // The wizard from the right box's free row; five days from today on the spot row's calendar,
    // the spot's package (the first of the catalogue when it has none), a sun-bed from the
    // resources, a price typed on the row (no price list yet), the guest's name; "Salva".
    FPassi.Esegui(u"add a booking over five days with a package and a sun-bed, store it"_s, [&] {
        TForm_StatoSpiaggia* w = FSpiaggia;
        ASSERT_TRUE(w && !FCella.isEmpty());
        TFrame_Prenotazione_Aggiungi_Phone* wz = AggiungiDalRiquadro(w);
        ASSERT_TRUE(wz);
        testi_interi_test::FotoEControlla(w, u"walk_06_wizard"_s);
        TPrenotazione_Aggiungi_Documento* doc = wz->Documento();
        TAcquisti_RowModel* posto = Riga(wz, TModelTypes::Posto);
        ASSERT_TRUE(posto);
        EXPECT_EQ(posto->ModelId, FCella);
        FDa = posto->DataDa;
        EXPECT_EQ(DateOf(FDa), kOggi);

        // The package, tapped on its tile.
        const TAcquisti_RowModel* pk = Pacchetto(wz, posto);
        ASSERT_TRUE(pk);
        FPacchettoId = pk->ModelId;

        // A sun-bed from the resources' tiles.
        const int risorsePrima = [&] {
            int n = 0;
            for (const TAcquisti_RowModel* r : doc->POS_Acquisto()->ToArray())
                if (!r->IsDeleted && r->ModelType == TModelTypes::Risorsa) ++n;
            return n;
        }();
        ASSERT_TRUE(TappaTile(wz, u"Lettino"_s));
        ASSERT_TRUE(Finche([&] {
            int n = 0;
            for (const TAcquisti_RowModel* r : doc->POS_Acquisto()->ToArray())
                if (!r->IsDeleted && r->ModelType == TModelTypes::Risorsa) {
                    ++n;
                    FLettinoId = r->ModelId;
                }
            return n > risorsePrima;
        }));

        // Five days on the row's calendar.
        ASSERT_TRUE(ClicSullaRiga(wz, posto));
        TFrame_POS_Documento_Row_PopupContent_v02feb2017* pop = nullptr;
        ASSERT_TRUE(Finche([&] { return (pop = wz->PopupRiga()) && !wz->PopupContenitore()->isHidden(); }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        ClicScheda(pop->tcEditItem, pop->tiDate);
        ASSERT_TRUE(Finche([&] { return pop->tcEditItem->currentWidget() == pop->tiDate && Fermo(); }));
        auto tocca = [&](TDateTime a_d) {
            QRectF r;
            ASSERT_TRUE(pop->Calendario()->Painter()->RectFromDate(a_d, r));
            ASSERT_TRUE(Premi(pop->Calendario()->imgCalendario, r.center().toPoint()));
        };
        tocca(kOggi);
        tocca(kOggi + 4);
        EXPECT_EQ(posto->TempoAcquistato.Giorni, 5);
        testi_interi_test::FotoEControlla(wz, u"walk_07_wizard_days"_s);
        // A total typed for the five days, as the season has no prices yet.
        ClicScheda(pop->tcEditItem, pop->tiPrice);
        ASSERT_TRUE(Finche([&] { return pop->tcEditItem->currentWidget() == pop->tiPrice && Fermo(); }));
        for (TPulsanteEnum k : {TPulsanteEnum::pos_key_Num1, TPulsanteEnum::pos_key_Num0, TPulsanteEnum::pos_key_Num0})
            ASSERT_TRUE(Premi(pop->Tastiera()->Tasto(k)));
        ASSERT_TRUE(Premi(pop->Tastiera()->rBtnOK));
        ASSERT_TRUE(Finche([&] { return wz->PopupContenitore()->isHidden(); }));
        EXPECT_EQ(posto->PrezzoTotale, Currency(100));
        pk = doc->POS_Acquisto()->Find_Pacchetto_perPosto(posto->NumeroProgressivoDiInserimento);
        ASSERT_TRUE(pk);
        EXPECT_EQ(pk->TempoAcquistato.Giorni, 5);

        // The guest's name, typed.
        ASSERT_TRUE(Premi(wz->EdtGuestName()));
        QTest::keyClicks(wz->EdtGuestName(), kOspite);
        EXPECT_EQ(wz->EdtGuestName()->text(), kOspite);
        testi_interi_test::FotoEControlla(w, u"walk_08_wizard_filled"_s);

        // The row of the spot says the five days and their amount, as the total does.
        bool rigaCinqueGiorni = false;
        for (int i = 0; i < wz->Righe()->lv->Count(); ++i)
            if (wz->Righe()->lv->Item(i)->Text().contains(u"x 5 gg"_s)) rigaCinqueGiorni = true;
        EXPECT_TRUE(rigaCinqueGiorni);
        // The total on show follows the row, and the rows list shows the rows.
        EXPECT_TRUE(Finche([&] { return wz->TotaleTesto() == Format(u"%m"_s, {Currency(100)}); }))
            << wz->TotaleTesto().toStdString();
        // What the operator sees: the totals box and the spot row inside the rows list's view.
        ASSERT_TRUE(wz->Totali());
        EXPECT_TRUE(Finche([&] {
            return wz->Totali()->lblTot_Balance_Value->text() == Format(u"%m"_s, {Currency(100)});
        })) << "the totals box shows "
            << wz->Totali()->lblTot_Balance_Value->text().toStdString();
        {
            TQBX_ListView* lv = wz->Righe()->lv;
            bool rigaInVista = false;
            for (int i = 0; i < lv->Count(); ++i)
                if (lv->Item(i)->Tag() == posto->ViewModelId() &&
                    lv->viewport()->rect().intersects(lv->visualRect(lv->model()->index(i, 0))))
                    rigaInVista = true;
            EXPECT_TRUE(rigaInVista) << "the spot row is outside the rows list's view";
        }
        testi_interi_test::FotoEControlla(wz, u"walk_08b_wizard_total"_s);

        FDialogo->Messaggi.clear();
        ASSERT_TRUE(Premi(wz->BtnSalva()));
        ASSERT_TRUE(Finche([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
        ASSERT_TRUE(Finche([&] { return Occupato(w, FCella); }));
        // The stored booking.
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
        ASSERT_TRUE(uso.Valido());
        for (const auto& b : uso.Valido()->Bookings()->List())
            if (b->OspiteNome == kOspite) FId = b->Id;
        ASSERT_FALSE(FId.isEmpty());
        auto m = Memorizzata();
        ASSERT_TRUE(m);
        EXPECT_EQ(DateOf(m->DataOraDa()), kOggi);
        EXPECT_EQ(DateOf(m->DataOraA()), kOggi + 4);
        EXPECT_EQ(m->TotaleDaPagare, Currency(100));
        // The sun-bed, an extra beside the package's own.
        bool lettinoNellaPO = false;
        QStringList righe;
        for (const auto& r : m->Risorse()->ReadOnlyList()) {
            righe << r->RisorsaId + u':' + QString::number(r->QtaTotale) + u'/' + QString::number(r->QtaExtra);
            if (!r->IsDeleted() && r->RisorsaId == FLettinoId && r->QtaExtra >= 1) lettinoNellaPO = true;
        }
        EXPECT_TRUE(lettinoNellaPO) << FLettinoId.toStdString() << " in " << righe.join(u' ').toStdString();
        testi_interi_test::FotoEControlla(w, u"walk_09_stored"_s);
    });

    // The day's lists from the top bar's menu, closed: the map and its counters still show the
    // spot booked.
    FPassi.Esegui(u"open and close the day's lists; the spot is still booked on the map and in the counters"_s, [&] {
        TForm_StatoSpiaggia* w = FSpiaggia;
        ASSERT_TRUE(w && !FId.isEmpty());
        const int occupatiPrima = w->QuickStat()->CelleOccupate.size();
        const int liberiPrima = w->QuickStat()->Liberi_Totale();
        ASSERT_GE(occupatiPrima, 1);
        QLabel* icona = Visibile<QLabel>(w, [](QLabel* l) { return l->objectName() == u"imgMenuADiscesa"_s; });
        ASSERT_TRUE(icona);
        ASSERT_TRUE(Premi(icona->parentWidget()));
        ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().MenuADiscesa_Visibile(); }));
        QToolButton* elenchi = w->Sovrapposizioni().MenuADiscesa_Pulsante(4);
        ASSERT_TRUE(elenchi && elenchi->isEnabled());
        ASSERT_TRUE(Premi(elenchi));
        TFrame_ElencoClienti_HtmlBrowser* liste = nullptr;
        ASSERT_TRUE(Finche([&] {
            return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_ElencoClienti_HtmlBrowser &&
                   (liste = Visibile<TFrame_ElencoClienti_HtmlBrowser>(w)) != nullptr && Fermo();
        })) << FDialogo->Messaggi.join(u'|').toStdString();
        testi_interi_test::FotoEControlla(w, u"walk_10_lists"_s);
        ASSERT_TRUE(Premi(liste->PulsanteChiudi()));
        ASSERT_TRUE(Finche([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; }));
        // What the close asked of the window has run: no command waiting or running, no reading.
        EXPECT_TRUE(Finche([&] { return FinestraInQuiete(w); }));
        EXPECT_TRUE(Occupato(w, FCella));
        EXPECT_EQ(w->QuickStat()->CelleOccupate.size(), occupatiPrima);
        EXPECT_EQ(w->QuickStat()->Liberi_Totale(), liberiPrima);
        testi_interi_test::FotoEControlla(w, u"walk_11_after_lists"_s);
    });

    // The card from the right box's bookings of the spot.
    TFrame_Prenotazione_Scheda_Phone* card = nullptr;
    FPassi.Esegui(u"open the card"_s, [&] {
        TForm_StatoSpiaggia* w = FSpiaggia;
        ASSERT_TRUE(w && !FId.isEmpty());
        if (w->CelleSelezionate() != QStringList{FCella}) ASSERT_TRUE(ClicSulPosto(w, FCella));
        TFrame_ListView_UnPosto_PiuPO* elenco = nullptr;
        ASSERT_TRUE(Finche(
            [&] { return (elenco = Visibile<TFrame_ListView_UnPosto_PiuPO>(w)) && elenco->ListView()->Count() > 0; }));
        int riga = -1;
        for (int i = 0; i < elenco->ListView()->Count() && riga < 0; ++i)
            if (elenco->ListView()->Item(i)->Text().contains(kOspite)) riga = i;
        ASSERT_GE(riga, 0);
        ClicRiga(elenco->ListView(), riga);
        card = Scheda(w);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->POId(), FId);
        testi_interi_test::FotoEControlla(card, u"walk_12_card"_s);
    });

    // The last day one later, from the rentals tab's spot row.
    FPassi.Esegui(u"change a date"_s, [&] {
        ASSERT_TRUE(card);
        ClicScheda(card->tcPrincipale, card->tiAffitti);
        TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = nullptr;
        ASSERT_TRUE(
            Finche([&] { return card->TabAffitti() && (l = card->TabAffitti()->Elenco()) && l->lv->count() > 0; }));
        ASSERT_TRUE(AzioniPosto(l));
        ASSERT_TRUE(Finche([&] { return l->crPopup_Row_PSS->isVisible(); }));
        ASSERT_TRUE(Premi(l->PopupPosto()->rPopup_Btn_ModificaDate));
        ASSERT_TRUE(Finche([&] { return card->PannelloDatePosto() && card->PannelloDatePosto()->isVisible(); }));
        TFrame_PrenotazioneScheda_ModificaDateOmbrellone* date = card->PannelloDatePosto();
        ASSERT_TRUE(Premi(date->sbtnDataA_Piu));
        testi_interi_test::FotoEControlla(card, u"walk_13_dates"_s);
        ASSERT_TRUE(Premi(date->sbtnToolbarSave));
        ASSERT_TRUE(Finche([&] { return !date->isVisible() && !card->Occupato(); }));
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
        auto m = Memorizzata();
        ASSERT_TRUE(m);
        EXPECT_EQ(DateOf(m->DataOraA()), kOggi + 5);
    });

    // "Sposta" on the same row, another free spot tapped on the picker, saved.
    FPassi.Esegui(u"move it"_s, [&] {
        ASSERT_TRUE(card && FSpiaggia);
        TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = card->TabAffitti() ? card->TabAffitti()->Elenco() : nullptr;
        ASSERT_TRUE(l);
        ASSERT_TRUE(Finche([&] { return !card->Occupato(); }));
        ASSERT_TRUE(AzioniPosto(l));
        ASSERT_TRUE(Finche([&] { return l->crPopup_Row_PSS->isVisible(); }));
        ASSERT_TRUE(Premi(l->PopupPosto()->rPopup_Btn_Sposta));
        TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* picker = nullptr;
        ASSERT_TRUE(Finche([&] { return (picker = card->SelezionaPosto()) && picker->isVisible(); }));
        ASSERT_TRUE(Finche(
            [&] { return picker->GGLiberi() && !picker->ComputazioneInCorso() && !picker->CoperturaVisibile(); }));
        for (const QString& c : Posti(FSpiaggia))
            if (c != FCella && !Occupato(FSpiaggia, c)) {  // the only booking of the fresh install is ours
                FCellaNuova = c;
                break;
            }
        ASSERT_FALSE(FCellaNuova.isEmpty());
        QPointF p;
        ASSERT_TRUE(picker->Mappa()->CentroCellaNelViewer(FCellaNuova, p));
        Tocca(picker->Mappa()->Viewport(), p);
        ASSERT_TRUE(Finche([&] { return picker->Pannello() && picker->Pannello()->isVisible(); }));
        testi_interi_test::FotoEControlla(card, u"walk_14_move"_s);
        ASSERT_TRUE(Premi(picker->Pannello()->btnSave));
        ASSERT_TRUE(Finche([&] { return !picker->isVisible() && !card->Occupato(); }));
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
        auto m = Memorizzata();
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->PosizioniSullaSpiaggia()->Find_CellaId_NonEliminata(FCellaNuova));
        EXPECT_FALSE(m->PosizioniSullaSpiaggia()->Find_CellaId_NonEliminata(FCella));
    });

    // 40 in cash on the amounts tab, saved with its receipt: the receipt goes to the ticket printer.
    FPassi.Esegui(u"take a cash payment and print its receipt to the raw TCP printer"_s, [&] {
        ASSERT_TRUE(card);
        ClicScheda(card->tcPrincipale, card->tiImporti);
        ASSERT_TRUE(Finche([&] {
            return card->TabImporti() && card->TabImporti()->sbtnPagamenti_Aggiungi->isVisible();
        })) << "the amounts tab is not shown";
        TFrame_POS_Pagamenti_StatoCliente_Phone* importi = card->TabImporti();
        ASSERT_TRUE(Premi(importi->sbtnPagamenti_Aggiungi));
        QPointer<TFrame_POS_Pagamenti_Aggiungi_Phone> pagamento;
        ASSERT_TRUE(Finche([&] {
            return importi->AggiungiPagamentoController() &&
                   (pagamento = importi->AggiungiPagamentoController()->View());
        }));
        ASSERT_TRUE(Finche([&] { return pagamento->KeypadVisible() && pagamento->KeypadView()->isVisible(); }));
        Digita(pagamento->KeypadView(), u"40"_s);
        ASSERT_TRUE(Premi(pagamento->KeypadView()->rOK));
        ASSERT_TRUE(Finche([&] { return !pagamento->KeypadVisible(); }));
        EXPECT_EQ(pagamento->edtTotalePagato->text(), Format(u"%m"_s, {Currency(40)}));
        testi_interi_test::FotoEControlla(card, u"walk_15_payment"_s);
        const QByteArray primaStampa = FStampante.Received();
        const int stampeFinite = FStampante.Ended();
        FDialogo->Messaggi.clear();
        ASSERT_TRUE(Premi(pagamento->sbtn_Save_PrintNoNum_Close));
        ASSERT_TRUE(Finche([&] { return !pagamento || !pagamento->isVisible(); }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        ASSERT_TRUE(Finche([&] { return !card->Occupato(); }));
        auto m = Memorizzata();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->TotalePagato, Currency(40));
        EXPECT_EQ(importi->lblTotaleResiduo_Valore->text(), Format(u"%m"_s, {m->TotaleDaPagare - Currency(40)}));
        // The receipt on the raw TCP printer, whole once the program has closed its connection:
        // ESC @ first, the guest, the paid amount and the residual, the cut last.
        const bool stampato = Finche(
            [&] { return FStampante.Received().size() > primaStampa.size() && FStampante.Ended() > stampeFinite; });
        EXPECT_TRUE(stampato) << "nothing reached the raw TCP printer; shown: " << FDialogo->Messaggi.join(u'|').toStdString();
        if (stampato) {
            const QByteArray b = FStampante.Received().mid(primaStampa.size());
            if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
                QFile f(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/walk_receipt.bin"_s);
                if (f.open(QIODevice::WriteOnly)) f.write(b);
            }
            EXPECT_TRUE(b.startsWith(QByteArray("\x1B\x40", 2))) << b.left(16).toHex().toStdString();
            EXPECT_TRUE(b.contains("Rossi Anna")) << b.toStdString();
            EXPECT_TRUE(b.contains("40,00")) << b.toStdString();
            const double residuo = (m->TotaleDaPagare - Currency(40)).ToDouble();
            EXPECT_TRUE(b.contains(QString::number(residuo, 'f', 2).replace(u'.', u',').toLatin1())) << b.toStdString();
            // GS V: the cut, with its trailing argument bytes.
            const int taglio = b.lastIndexOf(QByteArray("\x1D\x56", 2));
            EXPECT_GE(taglio, 0);
            EXPECT_GE(taglio, b.size() - 4) << b.right(16).toHex().toStdString();
        }
        testi_interi_test::FotoEControlla(card, u"walk_16_paid"_s);
    });

    FPassi.Esegui(u"close the card; the map shows the booking on its new spot"_s, [&] {
        TForm_StatoSpiaggia* w = FSpiaggia;
        ASSERT_TRUE(card && w);
        ASSERT_TRUE(Premi(card->sbtnIndietro));
        ASSERT_TRUE(Finche([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        card = nullptr;
        EXPECT_TRUE(Finche([&] { return FinestraInQuiete(w); }));
        if (!FCellaNuova.isEmpty()) EXPECT_TRUE(Occupato(w, FCellaNuova));
        EXPECT_FALSE(Occupato(w, FCella));
        testi_interi_test::FotoEControlla(w, u"walk_17_map_after_card"_s);
    });

    // The beach window closed; "Listino prezzi": the first package, the season of today, 25 a day
    // for one day on its first row; closed (the editor saves on close).
    QString pacchettoListino;
    FPassi.Esegui(u"enter a price in the price-list editor"_s, [&] {
        if (FSpiaggia) {
            // "‹ Chiudi" of the top bar.
            QToolButton* chiudi = Visibile<QToolButton>(FSpiaggia, [](QToolButton* b) { return b->text().startsWith(u"\u2039"_s); });
            ASSERT_TRUE(Premi(chiudi));
            ASSERT_TRUE(Finche([&] { return !FSpiaggia->isVisible(); }));
        }
        ASSERT_TRUE(Finche([&] { return MainView() && MainView()->isVisible(); }));
        TFrame_WrapList_Progetto_Item* tile = Tile(1, u"Listino"_s);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(tile->Abilitato());
        ASSERT_TRUE(Premi(tile));
        TFrame_PriceList_Main* ed = nullptr;
        ASSERT_TRUE(
            Finche([&] { return (ed = Visibile<TFrame_PriceList_Main>(FForm.get())) && ed->Loaded() && ed->Idle(); }));
        QListWidget* pacchetti = ed->ViewPackets()->List();
        ASSERT_GT(pacchetti->count(), 0);
        int rigaPk = -1;
        const int32_t vmPk = ed->Data()->PacketsVM->ModelId_to_RowVMId(TPriceList_GridVM_ModelKind::plmk_Packet, FPacchettoId);
        for (int i = 0; i < pacchetti->count() && rigaPk < 0; ++i)
            if (pacchetti->item(i)->data(Qt::UserRole + 1).toInt() == vmPk) rigaPk = i;
        ASSERT_GE(rigaPk, 0) << "the booking's package is not in the editor's list";
        pacchetti->scrollToItem(pacchetti->item(rigaPk));
        ASSERT_TRUE(Premi(pacchetti->viewport(), pacchetti->visualItemRect(pacchetti->item(rigaPk)).center()));
        ASSERT_TRUE(Finche([&] { return ed->SelectedPacketOrResource_VMId() != 0 && ed->Idle(); }));
        pacchettoListino = ed->SelectedPacketText();
        QListWidget* stagioni = ed->ViewSeasons()->List();
        ASSERT_TRUE(Finche([&] { return ed->ViewSeasons()->isEnabled() && stagioni->count() > 0; }));
        int rigaSt = -1;
        for (int i = 0; i < stagioni->count(); ++i) {
            const auto* s = ed->Data()->SeasonVM->Find(stagioni->item(i)->data(Qt::UserRole + 1).toInt());
            if (s && s->DateStart <= kOggi && kOggi <= s->DateEnd) rigaSt = i;
        }
        ASSERT_GE(rigaSt, 0) << "no season holds today";
        ASSERT_TRUE(Premi(stagioni->viewport(), stagioni->visualItemRect(stagioni->item(rigaSt)).center()));
        ASSERT_TRUE(Finche([&] { return ed->GridOnShow() && ed->Idle(); }));
        testi_interi_test::FotoEControlla(FForm.get(), u"walk_18_pricelist"_s);
        // The first cell of the grid, typed.
        ASSERT_TRUE(ed->ViewGrid());
        QTableView* griglia = ed->ViewGrid()->sg();
        ASSERT_TRUE(griglia && griglia->isVisible());
        ASSERT_GT(griglia->model()->rowCount(), 0) << "the grid has no rows";
        ASSERT_GT(griglia->model()->columnCount(), 1) << "the grid has no price column";
        const QModelIndex cella = griglia->model()->index(0, 1);
        ASSERT_TRUE(Premi(griglia->viewport(), griglia->visualRect(cella).center()));
        ASSERT_TRUE(Finche([&] { return ed->ViewGrid()->PopupIsOpen(0); })) << "the cell editor did not open";
        QTest::keyClick(griglia, Qt::Key_2);
        QTest::keyClick(griglia, Qt::Key_5);
        QTest::keyClick(griglia, Qt::Key_Return);
        ASSERT_TRUE(Finche([&] { return !ed->ViewGrid()->PopupIsOpen(0); }));
        testi_interi_test::FotoEControlla(FForm.get(), u"walk_19_pricelist_typed"_s);
        ASSERT_TRUE(Premi(Pulsante(ed, u"Chiudi"_s)));
        ASSERT_TRUE(Finche([&] { return !ed->isVisible() && ed->Idle(); }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    });

    FPassi.Esegui(u"the new price reaches the next booking without a restart"_s, [&] {
        TForm_StatoSpiaggia* w = ApriSpiaggia();
        ASSERT_TRUE(w);
        QString libero;
        for (const QString& c : Posti(w))
            if (c != FCella && c != FCellaNuova && !Occupato(w, c)) {
                libero = c;
                break;
            }
        ASSERT_FALSE(libero.isEmpty());
        ASSERT_TRUE(ClicSulPosto(w, libero));
        FDialogo->Messaggi.clear();
        TFrame_Prenotazione_Aggiungi_Phone* wz = AggiungiDalRiquadro(w);
        ASSERT_TRUE(wz);
        testi_interi_test::FotoEControlla(w, u"walk_20_next_wizard"_s);
        TAcquisti_RowModel* posto = Riga(wz, TModelTypes::Posto);
        ASSERT_TRUE(posto);
        const TAcquisti_RowModel* pk = Pacchetto(wz, posto);
        ASSERT_TRUE(pk);
        // The package's price found once the wizard has done with the tap.
        EXPECT_TRUE(Finche([&] { return posto->PrezzoDeterminato && Fermo(); }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        testi_interi_test::FotoEControlla(w, u"walk_21_next_wizard_priced"_s);
        EXPECT_TRUE(posto->PrezzoDeterminato) << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_EQ(posto->PrezzoTotale, Currency(25)) << pacchettoListino.toStdString() << " " << wz->TotaleTesto().toStdString();
        ASSERT_TRUE(Premi(wz->BtnAnnulla()));
        ASSERT_TRUE(Finche([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; }));
    });

    FPassi.Esegui(u"close, start again, find the booking whole"_s, [&] {
        ASSERT_TRUE(FForm);
        const std::unique_ptr<TPrenotazione> prima = Memorizzata();
        ASSERT_TRUE(prima);
        Chiudi();
        TBeachView_SharedState::Instance()->DataFromRep_Clear();
        ASSERT_TRUE(Avvia());
        // The operator was remembered: no login this time.
        ASSERT_TRUE(Finche([&] { return FForm->AccessoEseguito() && FForm->Connessione()->IsConnessoAlDb(); }));
        TForm_StatoSpiaggia* w = ApriSpiaggia();
        ASSERT_TRUE(w);
        EXPECT_TRUE(Occupato(w, FCellaNuova.isEmpty() ? FCella : FCellaNuova));
        auto dopo = Memorizzata();
        ASSERT_TRUE(dopo);
        EXPECT_EQ(dopo->OspiteNome, kOspite);
        EXPECT_EQ(dopo->DataOraDa(), prima->DataOraDa());
        EXPECT_EQ(dopo->DataOraA(), prima->DataOraA());
        EXPECT_EQ(dopo->TotaleDaPagare, prima->TotaleDaPagare);
        EXPECT_EQ(dopo->TotalePagato, prima->TotalePagato);
        EXPECT_EQ(dopo->TotaleResiduo, prima->TotaleResiduo);
        EXPECT_EQ(dopo->PagamentiList_Count(), prima->PagamentiList_Count());
        EXPECT_EQ(dopo->PosizioniSullaSpiaggia()->ToArray().size(), prima->PosizioniSullaSpiaggia()->ToArray().size());
        EXPECT_EQ(dopo->Risorse()->ReadOnlyList().size(), prima->Risorse()->ReadOnlyList().size());
        testi_interi_test::FotoEControlla(w, u"walk_21_after_restart"_s);
    });
}

// The same desk by the keyboard alone: Tab to a control, the arrows, Enter, Esc; nothing clicked.
class DeskRoadWalkKeyboard : public DeskRoadWalk {
protected:
    // Tab until the control has the focus (at most twice round the window's stops), then the key
    // on it.
    bool PremiConTab(QWidget* a_w, const std::string& a_dove, Qt::Key a_tasto = Qt::Key_Return) {
        if (!a_w || !Finche([&] { return Premibile(a_w); })) {
            ADD_FAILURE() << a_dove << " is not on show to be reached";
            return false;
        }
        const int giro = 2 * int(TKitTastiera::Fermate(a_w->window()).size()) + 2;
        std::string strada;
        for (int i = 0; i < giro && !a_w->hasFocus(); ++i) {
            if (!Finche([&] { return Premibile(a_w); })) break;
            command_walk_test::Tasto(Qt::Key_Tab);
            strada += (strada.empty() ? "" : " > ") + command_walk_test::NomeDelFuoco();
        }
        if (!a_w->hasFocus()) {
            ADD_FAILURE() << "Tab never reaches " << a_dove << ": " << strada;
            return false;
        }
        command_walk_test::Tasto(a_tasto);
        return true;
    }
    // A tile of the main view reached by the keyboard: its page chosen on the tabs with the arrows.
    bool TileConLaTastiera(int a_pagina, const QString& a_caption) {
        TFrame_MainView_Phone_PulsantiGrandi* mv = MainView();
        QTabBar* schede = mv->Tabs()->tabBar();
        if (mv->Tabs()->currentIndex() != a_pagina) {
            if (!command_walk_test::TabFinche(schede, [&] { return schede->hasFocus(); }, "the main view's tabs")) return false;
            for (int i = 0; i < 4 && mv->Tabs()->currentIndex() != a_pagina; ++i)
                command_walk_test::Tasto(mv->Tabs()->currentIndex() < a_pagina ? Qt::Key_Right : Qt::Key_Left);
        }
        TFrame_WrapList_Progetto_Item* tile = nullptr;
        Finche([&] {
            for (auto* t : mv->Lista(a_pagina)->TileVisibili())
                if (t->Caption().contains(a_caption, Qt::CaseInsensitive) && t->isVisible()) tile = t;
            return tile != nullptr && Fermo();
        });
        if (!tile) {
            ADD_FAILURE() << "no tile " << a_caption.toStdString();
            return false;
        }
        return PremiConTab(tile, "the tile " + a_caption.toStdString());
    }
    // Down (or Up) on the list until its current row is the one a_ok accepts.
    static bool RigaConFrecce(QAbstractItemView* a_v, const std::function<bool(const QModelIndex&)>& a_ok) {
        for (int i = 0; i < 60 && !a_ok(a_v->currentIndex()); ++i) command_walk_test::Tasto(Qt::Key_Down);
        return a_ok(a_v->currentIndex());
    }
};

// Log in, a price typed in the price list for a package and a season, the beach window, a day of
// July chosen on the calendar, a spot reached by the arrows on the map, Enter, PROCEDI, the
// wizard's package and Salva: the booking is stored on that spot and day with the price typed.
TEST_F(DeskRoadWalkKeyboard, ABookingIsMadeAndPricedByTheKeyboardAlone) {
    using command_walk_test::NomeDelFuoco;
    using command_walk_test::Tasto;
    const TDateTime giorno = EncodeDate(2024, 7, 20);
    FPassi.Esegui(u"start"_s, [&] { ASSERT_TRUE(Avvia()); });

    FPassi.Esegui(u"log in by Tab and Enter"_s, [&] {
        ASSERT_TRUE(FForm);
        ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible() && Fermo(); }));
        auto* accedi = FForm->ViewPassword()->findChild<QPushButton*>(u"btnAccedi"_s);
        ASSERT_TRUE(PremiConTab(accedi, "Accedi"));
        ASSERT_TRUE(Finche([&] { return !FForm->ViewPassword()->isVisible() && FForm->Connessione()->IsConnessoAlDb(); }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        ASSERT_TRUE(Finche([&] { return MainView() && MainView()->isVisible() && Fermo(); }));
    });

    // "Listino prezzi": the package's row, the July season's row, 25 typed in the grid's first
    // price; "Chiudi" saves.
    FPassi.Esegui(u"a price typed for a package and a season"_s, [&] {
        ASSERT_TRUE(TileConLaTastiera(1, u"Listino"_s));
        TFrame_PriceList_Main* ed = nullptr;
        ASSERT_TRUE(Finche([&] { return (ed = Visibile<TFrame_PriceList_Main>(FForm.get())) && ed->Loaded() && ed->Idle() && Fermo(); }));
        QListWidget* pacchetti = ed->ViewPackets()->List();
        ASSERT_TRUE(command_walk_test::TabFinche(pacchetti, [&] { return pacchetti->hasFocus(); }, "the packages"));
        ASSERT_TRUE(RigaConFrecce(pacchetti, [&](const QModelIndex& i) { return i.data().toString().startsWith(kPacchetto); }))
            << "no row of " << kPacchetto.toStdString();
        Tasto(Qt::Key_Return);
        ASSERT_TRUE(Finche([&] { return ed->SelectedPacketOrResource_VMId() > 0 && ed->Idle() && Fermo(); }));
        FPacchettoId = ed->SelectedPacketText();
        QListWidget* stagioni = ed->ViewSeasons()->List();
        ASSERT_TRUE(Finche([&] { return ed->ViewSeasons()->isEnabled() && stagioni->count() > 0; }));
        ASSERT_TRUE(command_walk_test::TabFinche(stagioni, [&] { return stagioni->hasFocus(); }, "the seasons"));
        ASSERT_TRUE(RigaConFrecce(stagioni, [&](const QModelIndex& i) {
            const auto* st = i.isValid() ? ed->Data()->SeasonVM->Find(i.data(Qt::UserRole + 1).toInt()) : nullptr;
            return st && st->DateStart <= giorno && giorno <= st->DateEnd;
        })) << "no season holds the day";
        Tasto(Qt::Key_Return);
        ASSERT_TRUE(Finche([&] { return ed->GridOnShow() && ed->Idle() && Fermo(); }));
        QTableView* griglia = ed->ViewGrid()->sg();
        ASSERT_TRUE(command_walk_test::TabFinche(griglia, [&] { return griglia->hasFocus(); }, "the price grid"));
        // The first price: the first row, the column after the rows' own.
        for (int i = 0; i < 4 && griglia->currentIndex().column() < 1; ++i) Tasto(Qt::Key_Right);
        for (int i = 0; i < 4 && griglia->currentIndex().row() > 0; ++i) Tasto(Qt::Key_Up);
        ASSERT_EQ(griglia->currentIndex(), griglia->model()->index(0, 1)) << NomeDelFuoco();
        Tasto(Qt::Key_2);
        Tasto(Qt::Key_5);
        Tasto(Qt::Key_Return);
        ASSERT_TRUE(Finche([&] { return !ed->ViewGrid()->PopupIsOpen(0) && ed->Idle() && Fermo(); }));
        testi_interi_test::FotoEControlla(FForm.get(), u"tasti_listino"_s);
        ASSERT_TRUE(PremiConTab(Pulsante(ed, u"Chiudi"_s), "Chiudi"));
        ASSERT_TRUE(Finche([&] { return !ed->isVisible() && ed->Idle() && MainView()->isVisible() && Fermo(); }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    });

    FPassi.Esegui(u"the beach window by Tab and Enter"_s, [&] {
        ASSERT_TRUE(PremiConTab(MainView()->PulsanteSpiaggia(), "the big beach button"));
        TForm_StatoSpiaggia* w = nullptr;
        ASSERT_TRUE(Finche([&] { return (w = FForm->findChild<TForm_StatoSpiaggia*>()) && w->isVisible(); }));
        ASSERT_TRUE(Finche([&] { return w->Lettura().LettureOK() > 0 && w->DisegniCount() > 0 && !w->Lettura().LetturaInCorso() && Fermo(); }));
        FSpiaggia = w;
        // The first tour is a pop-up over the window: Esc ends it.
        if (w->Sovrapposizioni().IstruzioniIniziali_DaMostrare() || w->Sovrapposizioni().IstruzioniIniziali_Visibile()) {
            ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile() && Fermo(); }));
            Tasto(Qt::Key_Escape);
            ASSERT_TRUE(Finche([&] { return !w->Sovrapposizioni().IstruzioniIniziali_Visibile() && Fermo(); }));
        }
        ASSERT_TRUE(Finche([&] { return FinestraInQuiete(w); }));
    });

    // The date box: Enter opens its calendar with the keys on its days; Right to the 20th, Enter
    // picks it; "OK" by Tab and Enter.
    FPassi.Esegui(u"a day of July through the calendar"_s, [&] {
        TForm_StatoSpiaggia* w = FSpiaggia;
        ASSERT_TRUE(w);
        TFrame_StatoSpiaggia_BarraComandiSuperiore_Base* barra = w->Periodo().BarraSuperiore()->Barra();
        ASSERT_TRUE(barra && barra->View_GiornoOPorzione());
        TFrame_Data_SingoloGiorno* data = barra->View_GiornoOPorzione()->DataView();
        ASSERT_TRUE(PremiConTab(data, "the date box"));
        TFrame_SelezionaDateDaCalendario* cal = nullptr;
        ASSERT_TRUE(Finche([&] { return (cal = Visibile<TFrame_SelezionaDateDaCalendario>(w)) && Fermo(); }));
        QWidget* giorni = cal->Calendario()->imgCalendario;
        ASSERT_TRUE(Finche([&] { return giorni->hasFocus(); })) << "the calendar's days have not the keys: " << NomeDelFuoco();
        ASSERT_TRUE(Finche([&] { return cal->Calendario()->CursoreDaTastiera() == kOggi; }));
        // A month on and back with the page keys.
        Tasto(Qt::Key_PageDown);
        EXPECT_EQ(cal->Calendario()->CursoreDaTastiera(), EncodeDate(2024, 8, 10));
        Tasto(Qt::Key_PageUp);
        EXPECT_EQ(cal->Calendario()->CursoreDaTastiera(), kOggi);
        Tasto(Qt::Key_Down);
        for (int i = 0; i < 3; ++i) Tasto(Qt::Key_Right);
        ASSERT_EQ(cal->Calendario()->CursoreDaTastiera(), giorno);
        testi_interi_test::FotoEControlla(w, u"tasti_calendario"_s);
        Tasto(Qt::Key_Return);
        TDateTime da = 0, a = 0;
        int32_t gg = 0;
        ASSERT_TRUE(Finche([&] { return cal->Calendario()->GetSelected(da, a, gg) && da == giorno; }));
        ASSERT_TRUE(PremiConTab(cal->btnOK, "OK of the calendar"));
        ASSERT_TRUE(Finche([&] { return !cal->isVisible() && w->Periodo().OsservatoDa() == giorno && FinestraInQuiete(w); }))
            << "observed " << w->Periodo().OsservatoDa();
        EXPECT_EQ(w->Periodo().OsservatoA(), giorno);
    });

    // The map by Tab: the cursor on a spot, two to the right, one down; Enter taps it; Tab goes
    // to the callout's PROCEDI and Enter opens the wizard.
    TFrame_Prenotazione_Aggiungi_Phone* wz = nullptr;
    FPassi.Esegui(u"a spot by the arrows, Enter, PROCEDI"_s, [&] {
        TForm_StatoSpiaggia* w = FSpiaggia;
        ASSERT_TRUE(w);
        TStatoSpiaggia_CursoreMappa* cursore = w->CursoreMappa();
        ASSERT_TRUE(cursore);
        QWidget* mappa = cursore->Fermata();
        ASSERT_TRUE(command_walk_test::TabFinche(mappa, [&] { return mappa->hasFocus(); }, "the map"));
        ASSERT_TRUE(Finche([&] { return cursore->Visibile() && !cursore->Cella().isEmpty(); }));
        const QString primo = cursore->Cella();
        Tasto(Qt::Key_Right);
        Tasto(Qt::Key_Right);
        Tasto(Qt::Key_Down);
        FCella = cursore->Cella();
        ASSERT_NE(FCella, primo);
        ASSERT_FALSE(Occupato(w, FCella));
        // The frame stands around the spot, in sight.
        QPointF centro;
        ASSERT_TRUE(w->CentroCella(FCella, centro));
        EXPECT_TRUE(cursore->Cornice()->geometry().contains(centro.toPoint()));
        const QRect inVista(QPoint(0, 0), w->ImageViewer()->viewport()->size());
        EXPECT_TRUE(inVista.contains(cursore->Cornice()->geometry().translated(w->ImageViewer()->widget()->pos())))
            << "the spot is not in sight";
        testi_interi_test::FotoEControlla(w, u"tasti_cursore"_s);
        Tasto(Qt::Key_Return);
        TSpiaggia_ImageViewerController* c = w->ImageViewerController();
        ASSERT_TRUE(Finche([&] {
            return w->CelleSelezionate() == QStringList{FCella} && c->CalloutAperto() && c->Callout() && c->Callout()->isVisible() && Fermo();
        }));
        QWidget* procedi = c->Callout()->findChild<QWidget*>(u"sbtnGI_Libero"_s);
        ASSERT_TRUE(procedi);
        // The date box, the day strip and the right box's "Prenota" are stops too, each once.
        {
            const QList<TKitTastiera::TFermata> fermate = TKitTastiera::Fermate(w);
            const auto volte = [&](const std::function<bool(const QWidget*)>& a_ok) {
                return std::count_if(fermate.begin(), fermate.end(), [&](const TKitTastiera::TFermata& f) { return f.W && a_ok(f.W); });
            };
            EXPECT_EQ(volte([](const QWidget* x) { return dynamic_cast<const TFrame_Data_SingoloGiorno*>(x) != nullptr; }), 1);
            EXPECT_EQ(volte([](const QWidget* x) { return x->objectName() == u"TFrame_CalendarioOrizzontalePosti"_s; }), 1);
            EXPECT_EQ(volte([](const QWidget* x) {
                          auto* b = qobject_cast<const QAbstractButton*>(x);
                          return b && b->text() == u"Prenota"_s;
                      }),
                      1);
        }
        Tasto(Qt::Key_Tab);
        EXPECT_TRUE(procedi->hasFocus()) << "Tab from the map goes to " << NomeDelFuoco();
        ASSERT_TRUE(PremiConTab(procedi, "PROCEDI"));
        wz = Wizard(w);
        ASSERT_TRUE(wz);
    });

    FPassi.Esegui(u"the wizard's package and Salva; the booking is stored with its price"_s, [&] {
        ASSERT_TRUE(wz && FSpiaggia);
        TAcquisti_RowModel* posto = Riga(wz, TModelTypes::Posto);
        ASSERT_TRUE(posto);
        EXPECT_EQ(posto->ModelId, FCella);
        EXPECT_EQ(DateOf(posto->DataDa), giorno);
        TFrame_Restaurant_VList_Item_OpenTicket* tile = nullptr;
        ASSERT_TRUE(Finche([&] {
            tile = Visibile<TFrame_Restaurant_VList_Item_OpenTicket>(wz->Risorse(), [&](TFrame_Restaurant_VList_Item_OpenTicket* x) {
                return x->Caption().trimmed().compare(kPacchetto, Qt::CaseInsensitive) == 0;
            });
            return tile != nullptr && Fermo();
        }));
        ASSERT_TRUE(PremiConTab(tile, "the package's tile"));
        ASSERT_TRUE(Finche([&] { return posto->PrezzoDeterminato && Fermo(); })) << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_EQ(posto->PrezzoTotale, Currency(25));
        testi_interi_test::FotoEControlla(FSpiaggia, u"tasti_wizard"_s);
        ASSERT_TRUE(PremiConTab(wz->BtnSalva(), "Salva"));
        ASSERT_TRUE(Finche([&] { return FSpiaggia->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna && FinestraInQuiete(FSpiaggia); }))
            << FDialogo->Messaggi.join(u'|').toStdString();
        EXPECT_TRUE(Occupato(FSpiaggia, FCella));
        // The booking as stored: its spot, its day, its price.
        {
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
            ASSERT_TRUE(uso.Valido());
            for (const auto& b : uso.Valido()->Bookings()->List())
                if (b->PosizioniSullaSpiaggia()->Find_CellaId_NonEliminata(FCella)) FId = b->Id;
        }
        ASSERT_FALSE(FId.isEmpty()) << "no booking on " << FCella.toStdString();
        auto m = Memorizzata();
        ASSERT_TRUE(m);
        EXPECT_EQ(DateOf(m->DataOraDa()), giorno);
        EXPECT_EQ(DateOf(m->DataOraA()), giorno);
        EXPECT_EQ(m->TotaleDaPagare, Currency(25));
    });
}

}  // namespace
}  // namespace DeskRoadWalk_Test_detail
