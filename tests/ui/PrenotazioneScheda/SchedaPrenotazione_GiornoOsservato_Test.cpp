// The day the beach window observes stays the operator's over the booking card's whole road:
// tomorrow chosen in the date menu, the spot tapped, its card opened from the right box, a date
// changed, the spot moved, a payment taken, the summary printed twice and the card closed: the
// window still observes tomorrow and its map shows the booking on its new spot. The payment's
// panel lies over the window, which must not take its close for a new showing (that starts from
// today). Grabs when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Cassa/Restaurant_Keyboard_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "StradaScheda_TestSupport.h"
#include "StradaSullaMappa_TestSupport.h"
#include "Printing/TPrinterLayer_Pdf_Unit.h"
#include "UI/Pagamenti/Frame_HtmlBrowser_Stampa_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_Aggiungi_Phone_Unit.h"
#include "UI/Pagamenti/Frame_POS_Pagamenti_StatoCliente_Phone_Unit.h"
#include "UI/POS/Frame_Restaurant_PriceToOrder_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/PrenotazioneScheda/Frame_PrenotazioneScheda_ModificaDate_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"
#include "UI/Spiaggia/Frame_ListView_UnPosto_PiuPO_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_PostoSelezionato_Tablet_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_SelezionaPostoSpiaggia_v05feb2017_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

namespace SchedaPrenotazione_GiornoOsservato_Test_detail {

using namespace DateTimeCore;
using namespace strada_banco_test;
using strada_test::Grab;
using strada_test::kOggi;

// The card on the demo beach with the window's commands run by their own thread, as the program
// runs them, and the summary printed to a PDF file.
class SchedaGiornoOsservato : public strada_test::TSchedaSullaMappa {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(strada_test::TSchedaSullaMappa::SetUp());
        FDip.CmdQueue = FCoda.get();
        ASSERT_TRUE(FPdf.isValid());
        TPrinterLayer_Printer pdf;
        pdf.Name = u"PDF"_s;
        pdf.IsDefault = true;
        pdf.Resolutions = {{300, 300}};
        TPrinterLayer::Install(std::make_shared<TPrinterLayer_Pdf>(FPdf.path(), QList<TPrinterLayer_Printer>{pdf}));
        // The desk's administrator, who sees the amounts tab and takes payments.
        TPassword_Controller* login = TPassword_Controller::Instance();
        login->AggiornaElencoUtenti();
        ASSERT_TRUE(login->Utenti());
        QString admin;
        for (TUtente* u : login->Utenti()->ToArray_SoloAbilitati_OrdinaPerNome())
            if (admin.isEmpty() && u->IsAdmin()) admin = u->Id();
        ASSERT_FALSE(admin.isEmpty());
        ASSERT_TRUE(login->Accedi(admin, QString(), false)) << login->UltimoErroreAccesso().toStdString();
    }
    void TearDown() override {
        strada_test::TSchedaSullaMappa::TearDown();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TPrinterLayer::Install(nullptr);
    }

    // The window has done what it was asked: no command waiting or running, no reading.
    bool InQuiete(TForm_StatoSpiaggia* a_w) const {
        return FCoda->Count() == 0 && FCoda->ReadState() == 0 && !a_w->Lettura().LetturaInCorso() && Fermo();
    }
    std::unique_ptr<TCmdQueueController> FCoda = std::make_unique<TCmdQueueController>();
    QTemporaryDir FPdf;
};

TEST_F(SchedaGiornoOsservato, TheCardsWholeRoadLeavesTheWindowOnTheDayItObserves) {
    TForm_StatoSpiaggia* w = Apri();
    ASSERT_TRUE(w);
    ASSERT_TRUE(Finche([&] { return InQuiete(w); }));
    const TDateTime domani = kOggi + 1;

    // Tomorrow, from the date menu of the top bar.
    ASSERT_TRUE(Premi(Pulsante(w, u"Data ▾"_s)));
    ASSERT_TRUE(Finche([&] { return w->Viste().SelectDateMenu_Visibile(); }));
    ASSERT_TRUE(Premi(Pulsante(w->Viste().SelectDateMenu(), u"\u25B6"_s)));
    ASSERT_TRUE(Finche([&] { return w->Periodo().OsservatoDa() == domani && InQuiete(w); }));
    ASSERT_TRUE(Occupato());

    // The card from the right box's bookings of the spot.
    ASSERT_TRUE(ClicSulPosto(w, FCella));
    TFrame_ListView_UnPosto_PiuPO* elenco = nullptr;
    ASSERT_TRUE(Finche([&] { return (elenco = Visibile<TFrame_ListView_UnPosto_PiuPO>(w)) && elenco->ListView()->Count() > 0; }));
    int riga = -1;
    for (int i = 0; i < elenco->ListView()->Count() && riga < 0; ++i)
        if (elenco->ListView()->Item(i)->Text().contains(u"Rossi Anna"_s)) riga = i;
    ASSERT_GE(riga, 0);
    ClicRiga(elenco->ListView(), riga);
    TFrame_Prenotazione_Scheda_Phone* card = nullptr;
    ASSERT_TRUE(Finche([&] {
        card = Visibile<TFrame_Prenotazione_Scheda_Phone>(w);
        return card && w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneScheda &&
               card->ModelloInEditazione() && !card->Occupato() && Fermo();
    })) << FDialogo->Messaggi.join(u'|').toStdString();
    Grab(card, u"giorno_osservato_scheda"_s);

    // The last day one later, from the spot's row of the rentals tab.
    ClicScheda(card->tcPrincipale, card->tiAffitti);
    TFrame_CX_SchedaPrenotazione_Affitti_Elenco* l = nullptr;
    ASSERT_TRUE(Finche([&] { return card->TabAffitti() && (l = card->TabAffitti()->Elenco()) && l->lv->count() > 0 && Fermo(); }));
    ASSERT_TRUE(AzioniPosto(l));
    ASSERT_TRUE(Finche([&] { return l->crPopup_Row_PSS->isVisible(); }));
    ASSERT_TRUE(Premi(l->PopupPosto()->rPopup_Btn_ModificaDate));
    ASSERT_TRUE(Finche([&] { return card->PannelloDatePosto() && card->PannelloDatePosto()->isVisible(); }));
    ASSERT_TRUE(Premi(card->PannelloDatePosto()->sbtnDataA_Piu));
    ASSERT_TRUE(Premi(card->PannelloDatePosto()->sbtnToolbarSave));
    ASSERT_TRUE(Finche([&] { return !card->PannelloDatePosto()->isVisible() && !card->Occupato() && Fermo(); }));
    ASSERT_EQ(DateOf(Memorizzata()->DataOraA()), kOggi + 3) << FDialogo->Messaggi.join(u'|').toStdString();

    // "Sposta" on the same row, a free spot tapped on the picker, saved.
    ASSERT_TRUE(AzioniPosto(l));
    ASSERT_TRUE(Finche([&] { return l->crPopup_Row_PSS->isVisible(); }));
    ASSERT_TRUE(Premi(l->PopupPosto()->rPopup_Btn_Sposta));
    TFrame_POS_SelezionaPostoSpiaggia_v05feb2017* picker = nullptr;
    ASSERT_TRUE(Finche([&] {
        return (picker = card->SelezionaPosto()) && picker->isVisible() && picker->GGLiberi() &&
               !picker->ComputazioneInCorso() && !picker->CoperturaVisibile() && Fermo();
    }));
    const QString nuova = FOmbrelloni[6];
    QPointF p;
    ASSERT_TRUE(picker->Mappa()->CentroCellaNelViewer(nuova, p));
    Tocca(picker->Mappa()->Viewport(), p);
    ASSERT_TRUE(Finche([&] { return picker->Pannello() && picker->Pannello()->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(picker->Pannello()->btnSave));
    ASSERT_TRUE(Finche([&] { return !picker->isVisible() && !card->Occupato() && Fermo(); }));
    ASSERT_TRUE(Memorizzata()->PosizioniSullaSpiaggia()->Find_CellaId_NonEliminata(nuova))
        << FDialogo->Messaggi.join(u'|').toStdString();

    // 40 in cash on the amounts tab, on the payment's panel over the window.
    ClicScheda(card->tcPrincipale, card->tiImporti);
    TFrame_POS_Pagamenti_StatoCliente_Phone* importi = card->TabImporti();
    ASSERT_TRUE(Premi(importi->sbtnPagamenti_Aggiungi));
    QPointer<TFrame_POS_Pagamenti_Aggiungi_Phone> pagamento;
    ASSERT_TRUE(Finche([&] {
        return importi->AggiungiPagamentoController() && (pagamento = importi->AggiungiPagamentoController()->View()) &&
               pagamento->KeypadVisible() && Fermo();
    }));
    for (TPulsanteEnum k : {TPulsanteEnum::pos_key_Num4, TPulsanteEnum::pos_key_Num0})
        ASSERT_TRUE(Premi(pagamento->KeypadView()->Tasto(k)));
    ASSERT_TRUE(Premi(pagamento->KeypadView()->rOK));
    ASSERT_TRUE(Finche([&] { return !pagamento->KeypadVisible() && Fermo(); }));
    Grab(card, u"giorno_osservato_pagamento"_s);
    ASSERT_TRUE(Premi(pagamento->sbtn_Save_DoNotPrint_Close));
    ASSERT_TRUE(Finche([&] { return (!pagamento || !pagamento->isVisible()) && !card->Occupato() && Fermo(); }));
    ASSERT_EQ(Memorizzata()->TotalePagato, Currency(40)) << FDialogo->Messaggi.join(u'|').toStdString();

    // The summary printed twice.
    ClicScheda(card->tcPrincipale, card->tiComandi);
    ASSERT_TRUE(Premi(card->sbtnStampa));
    TFrame_HtmlBrowser_Stampa* riepilogo = nullptr;
    ASSERT_TRUE(Finche([&] { return (riepilogo = card->StampaRiepilogo()) && riepilogo->isVisible() && Fermo(); }));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Premi(Pulsante(riepilogo, u"Stampa"_s)));
        ASSERT_TRUE(Finche([&] { return !riepilogo->StampaInCorso() && Fermo(); }));
    }
    ASSERT_TRUE(Premi(Pulsante(riepilogo, u"Chiudi"_s)));
    ASSERT_TRUE(Finche([&] { return !card->StampaRiepilogo() && Fermo(); }));

    // Closed: the window observes tomorrow still, and shows the booking there on its new spot.
    ASSERT_TRUE(Premi(card->sbtnIndietro));
    ASSERT_TRUE(Finche([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna && InQuiete(w); }))
        << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u'|').toStdString();
    EXPECT_EQ(w->Periodo().OsservatoDa(), domani);
    EXPECT_EQ(w->Periodo().OsservatoA(), domani);
    EXPECT_TRUE(Occupato(nuova));
    EXPECT_FALSE(Occupato(FCella));
    Grab(w, u"giorno_osservato_dopo_la_scheda"_s);
}

}  // namespace SchedaPrenotazione_GiornoOsservato_Test_detail
