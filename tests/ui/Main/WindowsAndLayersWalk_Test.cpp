// The windows and layers of the desk, walked with the beach window over the main window as the
// operator has them: every question and notice raised there (the tour's end, a payment above what
// is due, a spot removed, a booking closed unsaved, the card's hint about the dates, a booking
// cancelled) is a real message box answered by its own button, each way; the box belongs to the
// window it came from, and once answered that window is still in front and active, not the main
// window. Esc on each pop-up, menu, calendar and side bar closes only that layer, as its own close
// does: the card, the date page with its changed date, the wizard and the beach window stay; and
// the date menu's next day chosen by the keyboard leaves the focus on its "Data" button. The same
// for the configuration window's restore question and the price grid's row menu on the main
// window. Each step is a test of its own; the steps of a suite share one session.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "../../core/Data/BookingDbTestSupport.h"
#include "CommandWalk_TestSupport.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Base/Copia_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisto_Pagamento_Unit.h"
#include "Modelli/Topologia/SpiaggiaCfg_Feb2017_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "StradaScheda_TestSupport.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/Common/DialogService_Widgets_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Listino/Frame_PriceList_Grid_Days_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Packets_Unit.h"
#include "UI/Listino/Frame_PriceList_LeftBar_List_Seasons_Unit.h"
#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Listino/PriceList_Registrazione_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "UI/Main/Form_Configurazione_Unit.h"
#include "UI/Main/Main_VisteImpostazioni_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "UI/Pagamenti/Frame_POS_ElencoPagamenti_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_Aggiungi_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SchedaPrenotazione_EliminaRisorsa_Rimborsa_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SelezionaData_Corto_Unit.h"
#include "UI/Spiaggia/BeachView_LeftBar_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"

using namespace Qt::StringLiterals;

namespace WindowsAndLayersWalk_Test_detail {

using namespace strada_banco_test;
using namespace command_walk_test;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;

namespace {

const TDateTime kOggiWL = DateTimeCore::EncodeDate(2024, 7, 10);

// The session's spots: a booking with a payment on one, a booking on two spots, a booking to be
// cancelled, and a free spot.
enum TPostoWL { kUno, kDueA, kDueB, kDaAnnullare, kLibero, kPostiWL };

struct TDatiWL {
    QString SpiaggiaId;
    QString Posti[kPostiWL];
};
TDatiWL& DatiWL() {
    static TDatiWL d;
    return d;
}

QString SalvaWL(std::unique_ptr<TPrenotazione> a_b) {
    return booking_db_test::Salva(std::move(a_b), DatiWL().SpiaggiaId);
}

void PrenotazioniWL() {
    DatiWL() = TDatiWL();
    const QStringList posti = PostiVisibiliPrimaSpiaggia(DatiWL().SpiaggiaId);
    ASSERT_GE(posti.size(), int(kPostiWL) + 1);
    for (int i = 0; i < kPostiWL; ++i) DatiWL().Posti[i] = posti[i + 1];
    using booking_db_test::Booking;
    auto uno = Booking(u"UNO"_s, kOggiWL - 1, kOggiWL + 3, DatiWL().Posti[kUno], u"Anna Bianchi"_s);
    auto p = std::make_unique<TPrenotazione_Pagamento>();
    p->DataOraOperazione = kOggiWL - 1 + 9.0 / 24;
    p->Importo = Currency(40);
    p->Causale = 1;
    p->Descrizione = u"Acconto"_s;
    uno->GetPagamentiList()->Add(std::move(p));
    uno->TotalePagato = Currency(40);
    uno->TotaleResiduo = Currency(80);
    ASSERT_FALSE(SalvaWL(std::move(uno)).isEmpty());
    auto due = Booking(u"DUE"_s, kOggiWL - 1, kOggiWL + 5, DatiWL().Posti[kDueA], u"Giulia Neri"_s);
    booking_db_test::AltroPosto(*due, DatiWL().Posti[kDueB]);
    ASSERT_FALSE(SalvaWL(std::move(due)).isEmpty());
    ASSERT_FALSE(SalvaWL(Booking(u"ANNU"_s, kOggiWL, kOggiWL + 2, DatiWL().Posti[kDaAnnullare], u"Luca Verdi"_s)).isEmpty());
}

// The message boxes on show, answered as the operator answers them: the first with a_pulsante,
// any later one (a message after the answer) with its OK; what each said and whose it was is
// written down.
class TRispondi {
public:
    struct TBox {
        QString Testo;
        QPointer<QWidget> Genitore;
    };
    explicit TRispondi(QMessageBox::StandardButton a_pulsante) : FPulsante(a_pulsante) {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == FUltimo) return;
            QAbstractButton* b = box->button(Box.isEmpty() ? FPulsante : QMessageBox::Ok);
            // Pressed once it is in front and active, as the operator sees it.
            if (!b || !Premibile(b) || QApplication::activeWindow() != box) return;
            Box.append({box->text(), box->parentWidget()});
            FUltimo = box;
            QTest::mouseClick(b, Qt::LeftButton);
        });
        FTimer.start();
    }
    QList<TBox> Box;

private:
    QMessageBox::StandardButton FPulsante;
    QPointer<QMessageBox> FUltimo;
    QTimer FTimer;
};

// A step's real message boxes: installed for the step's life, the session's scripted answers
// back after it.
class TBoxVeri {
public:
    TBoxVeri(QWidget* a_principale, std::shared_ptr<kit_test::TDialogoScriptato> a_scriptato)
        : FScriptato(std::move(a_scriptato)) {
        TDialogService::Install(std::make_shared<TDialogService_Widgets>(a_principale));
    }
    ~TBoxVeri() { TDialogService::Install(FScriptato); }

private:
    std::shared_ptr<kit_test::TDialogoScriptato> FScriptato;
};

// What every step of the walks checks once its box is answered (the box was pressed once it was
// the active window): the box was the window's (a_finestra, or a widget of it), and a_finestra is
// active again, the main window behind it.
void ControllaIlRitorno(const TRispondi& a_r, QWidget* a_finestra, const QString& a_inizio) {
    ASSERT_FALSE(a_r.Box.isEmpty()) << "no box showed";
    const TRispondi::TBox& b = a_r.Box.first();
    EXPECT_TRUE(b.Testo.startsWith(a_inizio)) << b.Testo.toStdString();
    ASSERT_TRUE(b.Genitore) << "the box had no parent";
    EXPECT_EQ(b.Genitore->window(), a_finestra) << "the box belonged to " << NomeDelWidget(b.Genitore);
    for (const TRispondi::TBox& x : a_r.Box) EXPECT_TRUE(x.Genitore && x.Genitore->window() == a_finestra) << x.Testo.toStdString();
    EXPECT_TRUE(Finche([&] { return !QApplication::activeModalWidget() && QApplication::activeWindow() == a_finestra; }))
        << "after the box the active window is " << NomeDelWidget(QApplication::activeWindow());
    EXPECT_TRUE(a_finestra->isVisible());
}

// The steps on the beach window, in the order they run.
enum TPassoWL {
    kTour,
    kEccedenza,
    kToccaIlPosto,
    kChiudiSenzaSalvare,
    kEliminaPosto,
    kAnnullaPrenotazione,
    kEscAzioniPosto,
    kEscCalendarioDate,
    kEscArrivi,
    kEscOpzioniWizard,
    kEscPopupPagamento,
    kFuocoDopoIlMenuDate,
};

class WindowsAndLayersBeach : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "finestre_e_strati"; }
    void PrimaDellAccesso() override {
        GetBookingCacheInRAM().Clear();
        TCopia_Manager::Copia().Clear();
    }
    void DopoLAccesso() override { ASSERT_NO_FATAL_FAILURE(PrenotazioniWL()); }
    static void TearDownTestSuite() {
        TCommandWalkSessione::TearDownTestSuite();
        GetBookingCacheInRAM().Clear();
    }

    // The card of the booking on a_posto, opened from its callout.
    TFrame_Prenotazione_Scheda_Phone* ApriScheda(int a_posto) {
        TForm_StatoSpiaggia* w = Spiaggia();
        TFrame_StatoSpiaggia_Cella_Callout* c = TapSulPosto(DatiWL().Posti[a_posto]);
        if (!c) return nullptr;
        if (!Premi(c->findChild<QAbstractButton*>(u"sbtnPiuPO"_s))) return nullptr;
        TFrame_Prenotazione_Scheda_Phone* card = nullptr;
        EXPECT_TRUE(Finche([&] {
            return (card = Visibile<TFrame_Prenotazione_Scheda_Phone>(w)) != nullptr && w->ViewAperta() == VA::va_PrenotazioneScheda &&
                   card->ModelloInEditazione() && !card->Occupato() && Fermo();
        })) << "the card did not open";
        return card;
    }
    // The card closed by its own button (its questions answered Yes), the map back at rest.
    void ChiudiScheda(TFrame_Prenotazione_Scheda_Phone* a_card) {
        QPointer<TFrame_Prenotazione_Scheda_Phone> vivo(a_card);
        ASSERT_TRUE(Finche([&] { return !vivo || (!vivo->Occupato() && Fermo()); }));
        if (vivo && vivo->isVisible()) ASSERT_TRUE(Premi(vivo->sbtnIndietro));
        ASSERT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
        Spiaggia()->CelleSelezionate_Deseleziona(true);
        ASSERT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
    }
    // The card's tab pressed on its bar.
    static bool Scheda(TFrame_Prenotazione_Scheda_Phone* a_card, QWidget* a_pagina) {
        return ClicScheda(a_card->tcPrincipale, a_pagina) && Finche([&] { return a_card->tcPrincipale->currentWidget() == a_pagina && Fermo(); });
    }
    // The rentals tab's list, with its spot rows.
    static TFrame_CX_SchedaPrenotazione_Affitti_Elenco* Affitti(TFrame_Prenotazione_Scheda_Phone* a_card) {
        if (!Scheda(a_card, a_card->tiAffitti)) return nullptr;
        TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = nullptr;
        EXPECT_TRUE(Finche([&] { return a_card->TabAffitti() && (l = a_card->TabAffitti()->Elenco()) && l->lv->count() > 0 && Fermo(); }));
        return l;
    }
    // The rentals tab's "AZIONI" pop-up open on a_card; the list in a_l.
    static void AzioniAperte(TFrame_Prenotazione_Scheda_Phone* a_card,
                             TFrame_CX_SchedaPrenotazione_Affitti_Elenco*& a_l) {
        a_l = Affitti(a_card);
        ASSERT_TRUE(a_l);
        ASSERT_TRUE(AzioniPosto(a_l));
        ASSERT_TRUE(Finche([&] { return a_l->crPopup_Row_PSS->isVisible() && Fermo(); }));
    }
    // a_pulsante pressed with the real message boxes on, the first answered with a_risposta: it
    // came from the beach window, in front and active again after it; what it said in a_detto.
    void PremiERispondi(QWidget* a_pulsante, QMessageBox::StandardButton a_risposta, const QString& a_inizio,
                        QString* a_detto = nullptr) {
        TBoxVeri veri(FForm.get(), FDialogo);
        TRispondi r(a_risposta);
        ASSERT_TRUE(Premi(a_pulsante));
        ASSERT_TRUE(Finche([&] { return !r.Box.isEmpty() && !QApplication::activeModalWidget() && Fermo(); }));
        ASSERT_NO_FATAL_FAILURE(ControllaIlRitorno(r, Spiaggia(), a_inizio));
        if (a_detto) *a_detto = r.Box.first().Testo;
    }
    static QMessageBox::StandardButton SiONo(bool a_si) { return a_si ? QMessageBox::Yes : QMessageBox::No; }
    // The wizard of the free spot, from its callout.
    TFrame_Prenotazione_Aggiungi_Phone* ApriWizard() {
        TForm_StatoSpiaggia* w = Spiaggia();
        TFrame_StatoSpiaggia_Cella_Callout* c = TapSulPosto(DatiWL().Posti[kLibero]);
        if (!c) return nullptr;
        if (!Premi(c->findChild<QAbstractButton*>(u"sbtnGI_Libero"_s))) return nullptr;
        TFrame_Prenotazione_Aggiungi_Phone* wz = nullptr;
        EXPECT_TRUE(Finche([&] {
            return (wz = Visibile<TFrame_Prenotazione_Aggiungi_Phone>(w)) != nullptr && wz->BtnAnnulla()->isEnabled() && Fermo();
        })) << "the wizard did not open";
        return wz;
    }
    void ChiudiWizard(TFrame_Prenotazione_Aggiungi_Phone* a_wz) {
        QPointer<TFrame_Prenotazione_Aggiungi_Phone> vivo(a_wz);
        FDialogo->Risposta = true;
        if (vivo && vivo->isVisible()) ASSERT_TRUE(Premi(vivo->BtnAnnulla()));
        ASSERT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
        Spiaggia()->CelleSelezionate_Deseleziona(true);
        ASSERT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
    }

    void Tour(bool a_si);
    void Eccedenza(bool a_si);
    void ToccaIlPosto();
    void ChiudiSenzaSalvare(bool a_si);
    void EliminaPosto(bool a_si);
    void AnnullaPrenotazione(bool a_si);
    void EscAzioniPosto();
    void EscCalendarioDate();
    void EscArrivi();
    void EscOpzioniWizard();
    void EscPopupPagamento();
    void FuocoDopoIlMenuDate();
};

// "Termina il tour istruzioni ?" on a tap beside the tour's callout: Yes records that the tour was
// seen and hides it, No leaves it; the beach window stays either way.
void WindowsAndLayersBeach::Tour(bool a_si) {
    TForm_StatoSpiaggia* w = Spiaggia();
    QAbstractButton* menu = w->findChild<QAbstractButton*>(u"btnCerca"_s);
    ASSERT_TRUE(Premi(menu));
    ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().MenuADiscesa_Visibile() && Fermo(); }));
    ASSERT_TRUE(Premi(w->Sovrapposizioni().MenuADiscesa_Pulsante(5)));
    ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile() && Fermo(); }));
    TSpiaggiaCfg_Feb2017_Repository::Write_Spiaggia_IstruzioniInizialiVisualizzate(false);
    QWidget* copertura = w->findChild<QWidget*>(u"rOpaqueScreen"_s, Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(copertura);
    TBoxVeri veri(FForm.get(), FDialogo);
    TRispondi r(a_si ? QMessageBox::Yes : QMessageBox::No);
    ASSERT_TRUE(Premi(copertura, QPoint(20, copertura->height() / 2)));
    ASSERT_TRUE(Finche([&] { return !r.Box.isEmpty() && !QApplication::activeModalWidget(); }));
    ASSERT_NO_FATAL_FAILURE(ControllaIlRitorno(r, w, u"Termina il tour istruzioni ?"_s));
    EXPECT_TRUE(Finche([&] { return w->Sovrapposizioni().IstruzioniIniziali_Visibile() != a_si && Fermo(); }));
    EXPECT_EQ(TSpiaggiaCfg_Feb2017_Repository::Read_or_Default()->FSpiaggia_IstruzioniInizialiVisualizzate, a_si);
    if (!a_si) FineTour(w);
    TSpiaggiaCfg_Feb2017_Repository::Write_Spiaggia_IstruzioniInizialiVisualizzate(true);
    EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
}

// A payment above what is due, asked on the card: either answer leaves the card on the beach
// window, in front and active.
void WindowsAndLayersBeach::Eccedenza(bool a_si) {
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(kUno);
    ASSERT_TRUE(card);
    ASSERT_TRUE(Scheda(card, card->tiImporti));
    TFrame_POS_Pagamenti_StatoCliente_Phone* importi = card->TabImporti();
    ASSERT_TRUE(Finche([&] { return importi && importi->sbtnPagamenti_Aggiungi->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(importi->sbtnPagamenti_Aggiungi));
    QPointer<TFrame_POS_Pagamenti_Aggiungi_Phone> pagamento;
    ASSERT_TRUE(Finche([&] {
        return importi->AggiungiPagamentoController() && (pagamento = importi->AggiungiPagamentoController()->View()) &&
               pagamento->KeypadVisible() && pagamento->KeypadView()->isVisible() && Fermo();
    }));
    for (const QChar c : u"500"_s) ASSERT_TRUE(Premi(pagamento->KeypadView()->Tasto(TPulsanteEnum(int(TPulsanteEnum::pos_key_Num0) + c.digitValue()))));
    ASSERT_TRUE(Premi(pagamento->KeypadView()->rOK));
    ASSERT_TRUE(Finche([&] { return !pagamento->KeypadVisible() && Fermo(); }));
    ASSERT_NO_FATAL_FAILURE(PremiERispondi(pagamento->sbtn_Save_DoNotPrint_Close, SiONo(a_si), u"Il pagamento di "_s));
    EXPECT_TRUE(card->isVisible());
    if (a_si) {
        EXPECT_TRUE(Finche([&] { return !pagamento || !pagamento->isVisible(); })) << "the payment panel stays";
    } else {
        ASSERT_TRUE(pagamento && pagamento->isVisible()) << "No closed the payment panel";
        QAbstractButton* annulla = Pulsante(pagamento, u"Annulla"_s);
        ASSERT_TRUE(Premi(annulla));
        EXPECT_TRUE(Finche([&] { return !pagamento || !pagamento->isVisible(); }));
    }
    ASSERT_NO_FATAL_FAILURE(ChiudiScheda(card));
}

// A tap on the card's dates: the hint that a spot is tapped to change them, answered by its OK;
// the card stays, on its rentals tab.
void WindowsAndLayersBeach::ToccaIlPosto() {
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(kUno);
    ASSERT_TRUE(card);
    ASSERT_TRUE(Scheda(card, card->tiStato));
    ASSERT_NO_FATAL_FAILURE(PremiERispondi(card->TabStato()->DateOrizzontali()->ViewDataDa(), QMessageBox::Ok,
                                           u"Tocca il posto per modificare"_s));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->tcPrincipale->currentWidget(), card->tiAffitti);
    ASSERT_NO_FATAL_FAILURE(ChiudiScheda(card));
}

// The wizard's cancel: "chiudere senza salvare" answered Yes closes it, No keeps it; the beach
// window in front either way.
void WindowsAndLayersBeach::ChiudiSenzaSalvare(bool a_si) {
    TFrame_Prenotazione_Aggiungi_Phone* wz = ApriWizard();
    ASSERT_TRUE(wz);
    QPointer<TFrame_Prenotazione_Aggiungi_Phone> vivo(wz);
    ASSERT_NO_FATAL_FAILURE(
        PremiERispondi(wz->BtnAnnulla(), SiONo(a_si), u"Si desidera chiudere senza salvare la prenotazione ?"_s));
    if (a_si)
        EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
    else
        EXPECT_TRUE(vivo && vivo->isVisible()) << "No closed the wizard";
    ASSERT_NO_FATAL_FAILURE(ChiudiWizard(vivo));
}

// "Elimina posto" of the two-spot booking's rentals: the question answered; Yes removes the spot
// (its refund page shows), No keeps it; the card on the beach window either way.
void WindowsAndLayersBeach::EliminaPosto(bool a_si) {
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(kDueA);
    ASSERT_TRUE(card);
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = nullptr;
    ASSERT_NO_FATAL_FAILURE(AzioniAperte(card, l));
    QString detto;
    ASSERT_NO_FATAL_FAILURE(PremiERispondi(l->PopupPosto()->rPopup_Btn_Elimina, SiONo(a_si),
                                           u"Si desidera eliminare il posto selezionato"_s, &detto));
    EXPECT_TRUE(detto.contains(u"Verrà eliminato il posto "_s));
    EXPECT_TRUE(card->isVisible());
    if (a_si) {
        ASSERT_TRUE(Finche([&] { return card->PannelloRimborso() && card->PannelloRimborso()->isVisible() && !card->Occupato() && Fermo(); }));
        QPointer<TFrame_SchedaPrenotazione_EliminaRisorsa_Rimborsa> rimborso(card->PannelloRimborso());
        ASSERT_TRUE(Premi(rimborso->sbtnToolbarCancel));
        ASSERT_TRUE(Finche([&] { return !rimborso || !rimborso->isVisible(); }));
    }
    ASSERT_NO_FATAL_FAILURE(ChiudiScheda(card));
}

// The booking's cancel from the guest tab's pop-up: the question answered; the card stays on the
// beach window, cancelled on Yes.
void WindowsAndLayersBeach::AnnullaPrenotazione(bool a_si) {
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(kDaAnnullare);
    ASSERT_TRUE(card);
    ASSERT_TRUE(Scheda(card, card->tiStato));
    TFrame_Prenotazione_Scheda_Phone_TabStato* tab = card->TabStato();
    ASSERT_TRUE(Premi(tab->sbtnComandoAnnullaPrenotazione));
    ASSERT_TRUE(Finche([&] { return tab->PopupDeleteVisibile() && Fermo(); }));
    ASSERT_NO_FATAL_FAILURE(
        PremiERispondi(tab->sbtnPopup_Annulla, SiONo(a_si), u"Si desidera annullare la prenotazione "_s));
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->ModelloInEditazione()->Stato() == TPOTipo_Enum::POTipo_Prenotazione_Annullata, a_si);
    ASSERT_NO_FATAL_FAILURE(ChiudiScheda(card));
}

// Esc on the rentals' "AZIONI" pop-up closes the pop-up; the card stays.
void WindowsAndLayersBeach::EscAzioniPosto() {
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(kUno);
    ASSERT_TRUE(card);
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = nullptr;
    ASSERT_NO_FATAL_FAILURE(AzioniAperte(card, l));
    Tasto(Qt::Key_Escape);
    EXPECT_TRUE(Finche([&] { return !l->crPopup_Row_PSS->isVisible() && Fermo(); })) << "Esc left the pop-up open";
    EXPECT_TRUE(card->isVisible()) << "Esc closed the card with its pop-up";
    EXPECT_EQ(Spiaggia()->ViewAperta(), VA::va_PrenotazioneScheda);
    EXPECT_TRUE(FDialogo->Domande.isEmpty()) << FDialogo->Domande.join(u"|"_s).toStdString();
    ASSERT_NO_FATAL_FAILURE(ChiudiScheda(card));
}

// "Modifica date" with its last day moved on, then the calendar of the first day: Esc closes the
// calendar only, and the page keeps the day moved.
void WindowsAndLayersBeach::EscCalendarioDate() {
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(kUno);
    ASSERT_TRUE(card);
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = nullptr;
    ASSERT_NO_FATAL_FAILURE(AzioniAperte(card, l));
    ASSERT_TRUE(Premi(l->PopupPosto()->rPopup_Btn_ModificaDate));
    TFrame_PrenotazioneScheda_ModificaDateOmbrellone* date = nullptr;
    ASSERT_TRUE(Finche([&] { return (date = card->PannelloDatePosto()) && date->isVisible() && Fermo(); }));
    const TDateTime prima = date->FViewDataA_Nuova->Data();
    ASSERT_TRUE(Premi(date->sbtnDataA_Piu));
    ASSERT_TRUE(Finche([&] { return date->FViewDataA_Nuova->Data() == prima + 1 && Fermo(); }));
    ASSERT_TRUE(Premi(date->FViewDataDa_Nuova));
    ASSERT_TRUE(Finche([&] { return date->CalendarioVisibile() && Fermo(); })) << "the calendar did not open";
    Tasto(Qt::Key_Escape);
    EXPECT_TRUE(Finche([&] { return !date->CalendarioVisibile() && Fermo(); })) << "Esc left the calendar open";
    EXPECT_TRUE(date->isVisible()) << "Esc closed the date page with its calendar";
    EXPECT_EQ(date->FViewDataA_Nuova->Data(), prima + 1) << "the day moved before the calendar is lost";
    EXPECT_TRUE(card->isVisible());
    ASSERT_TRUE(Premi(date->sbtnToolbarCancel));
    ASSERT_TRUE(Finche([&] { return !date->isVisible() && !card->Occupato(); }));
    ASSERT_NO_FATAL_FAILURE(ChiudiScheda(card));
}

// The arrivals' side list open beside the map: Esc closes it, as its button pressed again does,
// and the beach window stays.
void WindowsAndLayersBeach::EscArrivi() {
    TForm_StatoSpiaggia* w = Spiaggia();
    TFrame_BarraLaterale_TabColorati* tab = w->BarraLaterale().Tab();
    TBeachView_LeftBar_Controller* c = w->BarraLaterale().Controller();
    ASSERT_TRUE(tab && c);
    ASSERT_TRUE(Premi(tab->PulsanteArrivi()));
    ASSERT_TRUE(Finche([&] { return c->IsOpen() && c->VistaMostrata() == TSideBar_Left_ViewId::sblvid_Arrivals && Fermo(); }));
    // Once its button takes presses again: the list has said it is on show.
    ASSERT_TRUE(Finche([&] { return Premibile(tab->PulsanteArrivi()); }));
    Tasto(Qt::Key_Escape);
    EXPECT_TRUE(Finche([&] { return !c->IsOpen() && Fermo(); })) << "Esc left the side list open";
    EXPECT_FALSE(tab->PulsanteArrivi()->isChecked());
    EXPECT_TRUE(w->isVisible()) << "Esc closed the beach window under its side list";
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_TRUE(Finche([&] { return ARiposo(); })) << PercheNonARiposo();
}

// The wizard's "Opzioni" menu: Esc closes the menu, asks nothing, and the wizard stays.
void WindowsAndLayersBeach::EscOpzioniWizard() {
    TFrame_Prenotazione_Aggiungi_Phone* wz = ApriWizard();
    ASSERT_TRUE(wz);
    ASSERT_TRUE(Premi(wz->BtnMenuADiscesa()));
    ASSERT_TRUE(Finche([&] { return wz->MenuADiscesa()->isVisible() && Fermo(); }));
    Tasto(Qt::Key_Escape);
    EXPECT_TRUE(Finche([&] { return !wz->MenuADiscesa()->isVisible() && Fermo(); })) << "Esc left the menu open";
    EXPECT_TRUE(FDialogo->Domande.isEmpty()) << "Esc on the menu asked: " << FDialogo->Domande.join(u"|"_s).toStdString();
    EXPECT_TRUE(wz->isVisible());
    EXPECT_FALSE(wz->BtnMenuADiscesa()->isChecked());
    ASSERT_NO_FATAL_FAILURE(ChiudiWizard(wz));
}

// The card's account movements: a row's pop-up, closed by Esc; the card stays.
void WindowsAndLayersBeach::EscPopupPagamento() {
    TFrame_Prenotazione_Scheda_Phone* card = ApriScheda(kUno);
    ASSERT_TRUE(card);
    ASSERT_TRUE(Scheda(card, card->tiComandi));
    TFrame_POS_ElencoPagamenti_Phone* elenco = card->ContoCorrente();
    ASSERT_TRUE(Finche([&] { return elenco && elenco->lvElenco->count() > 0 && Fermo(); }));
    QListWidget* lv = elenco->lvElenco;
    ASSERT_TRUE(Premi(lv->viewport(), lv->visualItemRect(lv->item(0)).center()));
    ASSERT_TRUE(Finche([&] { return elenco->crPopup_Row_PSS->isVisible() && Fermo(); })) << "the row's pop-up did not open";
    Tasto(Qt::Key_Escape);
    EXPECT_TRUE(Finche([&] { return !elenco->crPopup_Row_PSS->isVisible() && Fermo(); })) << "Esc left the pop-up open";
    EXPECT_TRUE(card->isVisible()) << "Esc closed the card with the pop-up";
    EXPECT_EQ(Spiaggia()->ViewAperta(), VA::va_PrenotazioneScheda);
    ASSERT_NO_FATAL_FAILURE(ChiudiScheda(card));
}

// By the keyboard: "Data ▾", then "▶" of its menu: the next day is observed, the menu is gone and
// the focus is back on "Data ▾", framed, where the next Tab goes on from.
void WindowsAndLayersBeach::FuocoDopoIlMenuDate() {
    TForm_StatoSpiaggia* w = Spiaggia();
    QAbstractButton* data = Pulsante(w, u"Data \u25BE"_s);
    ASSERT_TRUE(data);
    ASSERT_TRUE(TabFinche(data, [&] { return data->hasFocus(); }, "Data"));
    Tasto(Qt::Key_Return);
    QWidget* menu = nullptr;
    ASSERT_TRUE(Finche([&] { return (menu = w->findChild<QWidget*>(u"crSelectDateMenu"_s)) && menu->isVisible() && Fermo(); }));
    QAbstractButton* avanti = Pulsante(menu, u"\u25B6"_s);
    ASSERT_TRUE(avanti);
    ASSERT_TRUE(TabFinche(avanti, [&] { return avanti->hasFocus(); }, "the next day of the date menu"));
    const int64_t letture = w->Lettura().LettureOK();
    Tasto(Qt::Key_Return);
    ASSERT_TRUE(Finche([&] { return !menu->isVisible() && w->Lettura().LettureOK() > letture && ARiposo(); })) << PercheNonARiposo();
    EXPECT_TRUE(Finche([&] {
        TKitTastiera* t = TKitTastiera::Istanza();
        return data->hasFocus() && t->CorniceVisibile() && t->Cornice()->geometry().contains(QRect(data->mapTo(w, QPoint(0, 0)), data->size()));
    })) << "the focus is on " << NomeDelFuoco();
    // Back to today, by the mouse.
    ASSERT_TRUE(Premi(data));
    ASSERT_TRUE(Finche([&] { return menu->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(Pulsante(menu, u"Oggi"_s)));
    ASSERT_TRUE(Finche([&] { return !menu->isVisible() && ARiposo(); })) << PercheNonARiposo();
}

TEST_P(WindowsAndLayersBeach, TheBoxOrLayerGoesAndTheWindowItCameFromStays) {
    const bool si = GetParam().Riga == 1;
    switch (TPassoWL(GetParam().Tabella)) {
        case kTour: Tour(si); break;
        case kEccedenza: Eccedenza(si); break;
        case kToccaIlPosto: ToccaIlPosto(); break;
        case kChiudiSenzaSalvare: ChiudiSenzaSalvare(si); break;
        case kEliminaPosto: EliminaPosto(si); break;
        case kAnnullaPrenotazione: AnnullaPrenotazione(si); break;
        case kEscAzioniPosto: EscAzioniPosto(); break;
        case kEscCalendarioDate: EscCalendarioDate(); break;
        case kEscArrivi: EscArrivi(); break;
        case kEscOpzioniWizard: EscOpzioniWizard(); break;
        case kEscPopupPagamento: EscPopupPagamento(); break;
        case kFuocoDopoIlMenuDate: FuocoDopoIlMenuDate(); break;
    }
}

std::vector<TPasso> PassiWL() {
    // A question each way (No first, where Yes changes the booking), a notice once, each layer once.
    const struct {
        TPassoWL Passo;
        const char* Nome;
        bool Domanda;
    } passi[] = {
        {kTour, "tour", true},
        {kEccedenza, "payment_above_due", true},
        {kToccaIlPosto, "tap_a_spot_notice", false},
        {kChiudiSenzaSalvare, "wizard_close_unsaved", true},
        {kEliminaPosto, "remove_spot", true},
        {kAnnullaPrenotazione, "cancel_booking", true},
        {kEscAzioniPosto, "esc_spot_actions_popup", false},
        {kEscCalendarioDate, "esc_dates_calendar", false},
        {kEscArrivi, "esc_arrivals_side_list", false},
        {kEscOpzioniWizard, "esc_wizard_options_menu", false},
        {kEscPopupPagamento, "esc_payment_row_popup", false},
        {kFuocoDopoIlMenuDate, "focus_back_after_the_date_menu", false},
    };
    std::vector<TPasso> r;
    for (const auto& p : passi) {
        if (p.Domanda) r.push_back({false, int(p.Passo), 0, std::string(p.Nome) + "_No"});
        r.push_back({false, int(p.Passo), 1, std::string(p.Nome) + (p.Domanda ? "_Si" : "")});
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(Passi, WindowsAndLayersBeach, testing::ValuesIn(PassiWL()), NomeDelPasso);

// --- On the main window ---

class WindowsAndLayersMain : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "finestre_e_strati_principale"; }
    bool SullaSpiaggia() const override { return false; }
};

// The configuration window's "Ripristina default" of the resources' file: the question (and the
// message after a Yes) belong to the configuration window, which is active again after them.
TEST_P(WindowsAndLayersMain, TheRestoreQuestionBelongsToTheConfigurationWindow) {
    const bool si = GetParam().Riga == 1;
    ASSERT_TRUE(main_walk_test::PremiNelMenuLaterale(FForm.get(), 991));
    TForm_Configurazione* cfg = nullptr;
    ASSERT_TRUE(Finche([&] { return (cfg = Main_VisteImpostazioni_Configurazione(FForm.get())) && cfg->isVisible() && Fermo(); }));
    ASSERT_TRUE(Finche([&] { return QApplication::activeWindow() == cfg && cfg->LvDati()->Count() == 5 && !cfg->ElencoInCorso(); }));
    int riga = -1;
    for (qsizetype i = 0; i < cfg->Righe().size(); ++i)
        if (cfg->Righe()[i].Id == u"3"_s) riga = int(i);
    ASSERT_GE(riga, 0);
    ASSERT_TRUE(ClicRiga(cfg->LvDati(), riga));
    ASSERT_TRUE(Finche([&] { return cfg->SchedaId() == u"3"_s && !cfg->SchedaInCorso() && cfg->BtnCreaDefault()->isVisible() && Fermo(); }));
    {
        TBoxVeri veri(FForm.get(), FDialogo);
        TRispondi r(si ? QMessageBox::Yes : QMessageBox::No);
        ASSERT_TRUE(Premi(cfg->BtnCreaDefault()));
        ASSERT_TRUE(Finche([&] { return !r.Box.isEmpty() && !cfg->CreaDefaultInCorso() && !QApplication::activeModalWidget() && Fermo(); }));
        ASSERT_NO_FATAL_FAILURE(ControllaIlRitorno(r, cfg, u"Si desidera ripristinare i dati locali di default ?"_s));
    }
    QPointer<TForm_Configurazione> vivo(cfg);
    ASSERT_TRUE(Premi(cfg->findChild<QPushButton*>(u"btnDatiScheda_Indietro"_s)));
    ASSERT_TRUE(Finche([&] { return vivo && vivo->TcDati()->currentIndex() == 0 && Fermo(); }));
    ASSERT_TRUE(Premi(vivo->findChild<QPushButton*>(u"bntElencoDati_Indietro"_s)));
    ASSERT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
    EXPECT_TRUE(Finche([&] { return ARiposo() && QApplication::activeWindow() == FForm.get(); })) << PercheNonARiposo();
}

INSTANTIATE_TEST_SUITE_P(Passi, WindowsAndLayersMain,
                         testing::Values(TPasso{false, 0, 0, "restore_No"}, TPasso{false, 0, 1, "restore_Si"}), NomeDelPasso);

class WindowsAndLayersPriceList : public WindowsAndLayersMain {};

// The price grid's row menu: Esc closes the menu and the price list stays; a second Esc closes the
// price list. Opened again (twice), the price list and its grid show no menu.
TEST_P(WindowsAndLayersPriceList, EscOnTheRowMenuClosesTheMenuAndThePriceListOpensAgainClean) {
    TFrame_PriceList_Main* ed = nullptr;
    // The price list from its tile, its grid on show for the first package and today's season.
    const auto apri = [&] {
        TFrame_WrapList_Progetto_Item* tile = Tile(76);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(Premi(tile));
        ASSERT_TRUE(Finche([&] { return (ed = PriceList_Vista(FForm.get())) && ed->isVisible() && ed->Loaded() && ed->Idle() && Fermo(); }));
        for (int k = 0; ed->ViewGrid() && k < 5; ++k) EXPECT_FALSE(ed->ViewGrid()->PopupIsOpen(k)) << "popup " << k << " open at the opening";
        QListWidget* pacchetti = ed->ViewPackets()->List();
        // The first package of the list (its headings carry no package).
        int rigaPk = -1;
        ASSERT_TRUE(Finche([&] {
            for (int i = 0; i < pacchetti->count() && rigaPk < 0; ++i)
                if (pacchetti->item(i)->data(Qt::UserRole + 1).toInt() != 0) rigaPk = i;
            return rigaPk >= 0;
        }));
        ASSERT_TRUE(Premi(pacchetti->viewport(), pacchetti->visualItemRect(pacchetti->item(rigaPk)).center()));
        ASSERT_TRUE(Finche([&] { return ed->SelectedPacketOrResource_VMId() != 0 && ed->Idle(); }));
        QListWidget* stagioni = ed->ViewSeasons()->List();
        ASSERT_TRUE(Finche([&] { return ed->ViewSeasons()->isEnabled() && stagioni->count() > 0; }));
        int rigaSt = -1;
        for (int i = 0; i < stagioni->count(); ++i) {
            const auto* st = ed->Data()->SeasonVM->Find(stagioni->item(i)->data(Qt::UserRole + 1).toInt());
            if (st && st->DateStart <= kOggiWL && kOggiWL <= st->DateEnd) rigaSt = i;
        }
        ASSERT_GE(rigaSt, 0) << "no season holds today";
        ASSERT_TRUE(Premi(stagioni->viewport(), stagioni->visualItemRect(stagioni->item(rigaSt)).center()));
        ASSERT_TRUE(Finche([&] { return ed->GridOnShow() && ed->ViewGrid() && ed->ViewGrid()->sg()->isVisible() && ed->Idle() && Fermo(); }));
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(ed->ViewGrid()->PopupIsOpen(k)) << "popup " << k << " open with the grid";
    };
    for (const int volta : {1, 2}) {
        SCOPED_TRACE(volta == 1 ? "first opening" : "second opening");
        ASSERT_NO_FATAL_FAILURE(apri());
        TFrame_PriceList_Grid_Days* griglia = ed->ViewGrid();
        QTableView* sg = griglia->sg();
        ASSERT_GT(sg->model()->rowCount(), 0);
        ASSERT_TRUE(Premi(sg->viewport(), sg->visualRect(sg->model()->index(0, 0)).center()));
        ASSERT_TRUE(Finche([&] { return griglia->PopupIsOpen(2) && Fermo(); })) << "the row menu did not open";
        Tasto(Qt::Key_Escape);
        EXPECT_TRUE(Finche([&] { return !griglia->PopupIsOpen(2) && Fermo(); })) << "Esc left the row menu open";
        EXPECT_TRUE(ed->isVisible()) << "Esc closed the price list with its row menu";
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        // The next Esc closes the price list, as its "Chiudi" does.
        Tasto(Qt::Key_Escape);
        ASSERT_TRUE(Finche([&] { return !ed->isVisible() && ed->Idle() && ARiposo(); })) << PercheNonARiposo();
    }
    ASSERT_NO_FATAL_FAILURE(apri());
    ASSERT_TRUE(Premi(Pulsante(ed, u"Chiudi"_s)));
    ASSERT_TRUE(Finche([&] { return !ed->isVisible() && ed->Idle() && ARiposo(); })) << PercheNonARiposo();
}

INSTANTIATE_TEST_SUITE_P(Passi, WindowsAndLayersPriceList, testing::Values(TPasso{false, 0, 0, "row_menu"}), NomeDelPasso);

}  // namespace

}  // namespace WindowsAndLayersWalk_Test_detail
