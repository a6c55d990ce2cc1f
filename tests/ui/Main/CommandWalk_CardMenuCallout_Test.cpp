// The walk of the commands the operator meets on the beach map: the callout over a spot, the
// booking card it opens (its tabs and the rows of "Altro") and the side menu, for the
// administrator and for a level-A collaborator. Each command offered must have its row in the
// tables below (a command added later fails the walk until it has one); pressed, it must open its
// screen (its class on show, no message of failure) and that screen must close through its own
// button; a command that acts without a screen shows its own result. Each row is a test of its
// own (its name says the operator and the row); the rows share one session with the walk's
// bookings, the card's rows first (the callout's no-show changes a spot), the side menu's exit
// last. Grabs of each screen when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "../../core/Data/BookingDbTestSupport.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "CommandWalk_TestSupport.h"
#include "Modelli/Base/Copia_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "Modelli/Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAltro_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

using namespace Qt::StringLiterals;

namespace CommandWalk_CardMenuCallout_Test_detail {

using namespace strada_banco_test;
using namespace command_walk_test;
using VA = TForm_StatoSpiaggia::TViewAperta_Enum;

namespace {

const TDateTime kOggiCMC = DateTimeCore::EncodeDate(2024, 7, 10);

// What a command does when pressed: opens a screen (closed through its own button), toggles a
// page of the screen it is on (closed through its own button), hides the screen it is on, the
// quick action of the day (a departure asks first and is answered No, so nothing changes; a
// no-show is recorded at once and the spot is free for the day), or leaves the window.
enum class TEffettoCMC { Schermo, Pagina, Nasconde, Rapido, Esce };

struct TComandoCMC {
    const char* Nome;     // object name of the command
    TEffettoCMC Effetto;
    const char* Schermo;  // class (or object name) of what it opens
    const char* Chiudi;   // text or object name of that screen's own close button
};

// The callout over a spot. Its header band is a two-part touch area: "SezioneCella<" is its
// left half, "SezioneCella>" its right half.
const TComandoCMC kCallout[] = {
    {"SezioneCella<", TEffettoCMC::Nasconde, "", ""},
    {"SezioneCella>", TEffettoCMC::Pagina, "rPag2", "sbtnPag2_Indietro"},
    {"sbtnGI_Libero", TEffettoCMC::Schermo, "TFrame_Prenotazione_Aggiungi_Phone", "Annulla"},
    {"sbtnUnGiorno_Mattina", TEffettoCMC::Schermo, "TFrame_Prenotazione_Scheda_Phone", "Chiudi"},       // the morning's booking
    {"sbtnUnGiorno_Pomeriggio", TEffettoCMC::Schermo, "TFrame_Prenotazione_Aggiungi_Phone", "Annulla"},  // the free afternoon
    {"sbtnPiuPO", TEffettoCMC::Schermo, "TFrame_Prenotazione_Scheda_Phone", "Chiudi"},
    {"sbtnPrenotaPrimoGGLibero", TEffettoCMC::Schermo, "TFrame_Prenotazione_Aggiungi_Phone", "Annulla"},
    {"txtColonnaDue_Testo1", TEffettoCMC::Schermo, "TFrame_Prenotazione_Scheda_Phone", "Chiudi"},
    {"sbtnNoShow", TEffettoCMC::Rapido, "", ""},
};

// Page 2 of the callout (the copied dates): the trash and the add buttons show with copied days.
const TComandoCMC kCalloutPag2[] = {
    {"sbtnPag2_Indietro", TEffettoCMC::Pagina, "", ""},
    {"sbtnPag2_CopiaDate_Elimina", TEffettoCMC::Pagina, "", ""},
    {"sbtnPag2_CopiaDate_AggiungiPrenotazione", TEffettoCMC::Schermo, "TFrame_Prenotazione_Aggiungi_Phone", "Annulla"},
};

// The side menu's own entries (the beach tiles are walked against the window's beaches).
const TComandoCMC kMenuLaterale[] = {
    {"sbtnCerca", TEffettoCMC::Schermo, "TFrame_Cerca", "Chiudi"},
    {"sbtnStatistiche", TEffettoCMC::Schermo, "TFrame_StatoSpiaggia_Stat", "btnIndietro"},
    {"sbtnTableau", TEffettoCMC::Schermo, "TFrame_Tableau_Browser", "Chiudi"},
    {"sbtnClientiHtml", TEffettoCMC::Schermo, "TFrame_ElencoClienti_HtmlBrowser", "sbtnToolbarCancel"},
    {"sbtnChiudi", TEffettoCMC::Nasconde, "", ""},
    {"sbtnEsci", TEffettoCMC::Esce, "", ""},  // "Home": back to the main window, walked last
};

// One tab of the booking card: its caption, whether both operators see it, the class of what it
// shows.
using TPaginaCardCMC = QWidget* TFrame_Prenotazione_Scheda_Phone::*;
struct TSchedaCMC {
    TPaginaCardCMC Pagina;
    const char* Testo;
    const char* Contenuto;
};
const TSchedaCMC kSchedeCard[] = {
    {&TFrame_Prenotazione_Scheda_Phone::tiStato, "Ospite", "TFrame_Prenotazione_Scheda_Phone_TabStato"},
    {&TFrame_Prenotazione_Scheda_Phone::tiImporti, "Importi", "TFrame_POS_Pagamenti_StatoCliente_Phone"},
    {&TFrame_Prenotazione_Scheda_Phone::tiAffitti, "Affitti", "TFrame_Prenotazione_Scheda_Phone_TabAffitti"},
    {&TFrame_Prenotazione_Scheda_Phone::tiAltro, "Altro", "TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe"},
    {&TFrame_Prenotazione_Scheda_Phone::tiComandi, "Azioni", "TFrame_POS_ElencoPagamenti_Phone"},
    {&TFrame_Prenotazione_Scheda_Phone::tiHistory, "Storia", "QListWidget"},
    {&TFrame_Prenotazione_Scheda_Phone::tiNoShow, "Assenze", "TFrame_Prenotazione_NoShow_List"},
};

// The card's own commands on its tabs, beside what the tabs' frames offer: the summary print of
// "Azioni".
const TComandoCMC kComandiCard[] = {
    {"Riepilogo", TEffettoCMC::Schermo, "TFrame_HtmlBrowser_Stampa", "Chiudi"},  // by its text
};

// One row of "Altro" for a booking (state 1) seen by an operator who may see amounts: its id, its
// heading, the class of the sheet it opens ("" for a heading or a row with no sheet) and that
// sheet's own close button.
struct TRigaAltroCMC {
    int32_t Id;
    const char* Testo;
    const char* Schermo;
    const char* Chiudi;
};
const TRigaAltroCMC kRigheAltro[] = {
    {14, "Identificazione della prenotazione", "", ""},
    {1, "Prenotazione", "", ""},
    {15, "Identificazione del cliente", "", ""},
    {7, "Ospiti", "TFrame_Prenotazione_Aggiungi_Phone_NumPersone", "sbtnAnnullaEChiudi"},
    {16, "Gestione commerciale", "", ""},
    {10, "Modifica manuale dei totali", "TFrame_SchedaPren_Phone_TabAltro_SchedaImportiManuale", "Annulla"},
    {13, "Acquisti", "TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti", "Scheda"},
};

QString FileCMC(const char* a_nome) {
    QString n = QString::fromUtf8(a_nome).replace(u'<', u"Sinistra"_s).replace(u'>', u"Destra"_s);
    n.removeIf([](QChar c) { return !c.isLetterOrNumber() || c.unicode() > 127; });
    return n;
}

// The spots of the walk's bookings, in the callout walk's order: a spot free all day, one held
// for days by one booking, one held in the morning only, one whose booking leaves today; and the
// commands the callout of each must offer.
enum TPostoCMC { kLibero, kPiuGiorni, kMattina, kParte, kPostiCMC };
const std::vector<std::vector<const char*>> kAttesiCMC = {
    {"SezioneCella<", "SezioneCella>", "sbtnGI_Libero"},
    {"SezioneCella<", "SezioneCella>", "sbtnPiuPO", "txtColonnaDue_Testo1", "sbtnNoShow"},
    {"SezioneCella<", "SezioneCella>", "sbtnUnGiorno_Mattina", "sbtnUnGiorno_Pomeriggio", "txtColonnaDue_Testo1",
     "sbtnNoShow"},
    {"SezioneCella<", "SezioneCella>", "sbtnPiuPO", "txtColonnaDue_Testo1", "sbtnNoShow"},
};

// The walk's tables, in the order their steps run.
enum TTabellaCMC { kTabSchede, kComandiScheda, kAltro, kChiudiScheda, kCalloutPosto, kCalloutComando, kMenu };

// What the session keeps for its steps: the beach the window opens on and the spots booked.
struct TDatiCMC {
    QString SpiaggiaId;
    QString Posti[kPostiCMC];
    QSet<QString> Percorsi;  // what was walked once already
};
TDatiCMC& Dati() {
    static TDatiCMC d;
    return d;
}

class CommandWalkCardMenuCallout : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "spiaggia_prenotazioni"; }
    void PrimaDellAccesso() override {
        GetBookingCacheInRAM().Clear();
        TCopia_Manager::Copia().Clear();
    }
    void DopoLAccesso() override { ASSERT_NO_FATAL_FAILURE(Prenotazioni()); }
    // The window opens on the project's first beach, where the walk's bookings are.
    void SessioneAperta() override { EXPECT_EQ(Spiaggia()->SpiaggiaId(), Dati().SpiaggiaId); }
    void TearDown() override {
        TCopia_Manager::Copia().Clear();
        TCommandWalkSessione::TearDown();
    }
    static void TearDownTestSuite() {
        TCommandWalkSessione::TearDownTestSuite();
        TCopia_Manager::Copia().Clear();
        GetBookingCacheInRAM().Clear();
    }
    // A step goes on from where the step before left the window: the map, the card open over it
    // or the side menu open beside it (each step takes the window from there to what it needs).
    bool ARiposo() const override {
        if (TCommandWalkSessione::ARiposo()) return true;
        TForm_StatoSpiaggia* w = Spiaggia();
        if (!w || !w->isVisible() || !Fermo() || w->Attesa_Visibile() || w->Lettura().LetturaInCorso()) return false;
        return SchedaAperta() != nullptr ||
               (w->MenuLateraleSinistro().MenuLaterale_Visibile() && w->ViewAperta() == VA::va_Nessuna);
    }
    // The map with nothing over it, from the open card (closed through its own button) and, unless
    // the side menu is what the step walks, from the open side menu (closed through its own button).
    void VersoLaMappa(bool a_tieniIlMenu) {
        TForm_StatoSpiaggia* w = Spiaggia();
        if (TFrame_Prenotazione_Scheda_Phone* card = SchedaAperta()) {
            QPointer<TFrame_Prenotazione_Scheda_Phone> vivo(card);
            ASSERT_TRUE(Premi(card->sbtnIndietro));
            ASSERT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
        }
        if (a_tieniIlMenu) return;
        if (w->MenuLateraleSinistro().MenuLaterale_Visibile()) {
            TFrame_StatoSpiaggia_MenuLaterale* m = w->MenuLateraleSinistro().MenuLateraleFrame();
            ASSERT_TRUE(m && Premi(m->findChild<QToolButton*>(u"sbtnChiudi"_s)));
            ASSERT_TRUE(Finche([&] { return !w->MenuLateraleSinistro().MenuLaterale_Visibile(); }));
        }
        ASSERT_TRUE(Finche([&] { return TCommandWalkSessione::ARiposo(); })) << PercheNonARiposo();
    }

    static QString Salva(const QString& a_codice, TDateTime a_da, bool a_mattina, TDateTime a_a, bool a_pomeriggio,
                         const QString& a_cella) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella, u"Neri Anna"_s);
        b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = Dati().SpiaggiaId;
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        EXPECT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        return res->GetSuccess() ? res->GetSavedBookingRef()->Id : QString();
    }

    // The bookings of the walk on the first four spots.
    static void Prenotazioni() {
        Dati() = TDatiCMC();
        const QStringList posti = PostiVisibiliPrimaSpiaggia(Dati().SpiaggiaId);
        ASSERT_GE(posti.size(), int(kPostiCMC));
        for (int i = 0; i < kPostiCMC; ++i) Dati().Posti[i] = posti[i];
        ASSERT_FALSE(Salva(u"WALK"_s, kOggiCMC - 2, true, kOggiCMC + 3, true, Dati().Posti[kPiuGiorni]).isEmpty());
        ASSERT_FALSE(Salva(u"MATT"_s, kOggiCMC, true, kOggiCMC, false, Dati().Posti[kMattina]).isEmpty());
        ASSERT_FALSE(Salva(u"PARTE"_s, kOggiCMC - 2, true, kOggiCMC, true, Dati().Posti[kParte]).isEmpty());
    }

    // The map back, uncovered, nothing open over it.
    void MappaLibera(const std::string& a_dopo) {
        TForm_StatoSpiaggia* w = Spiaggia();
        EXPECT_TRUE(Finche([&] {
            return w->ViewAperta() == VA::va_Nessuna && w->Viste().OpaqueScreen_Stato() == 0 && !w->Attesa_Visibile();
        })) << "after "
            << a_dopo << ": view " << int(w->ViewAperta()) << " cover " << int(w->Viste().OpaqueScreen_Stato());
    }

    // The screen opened since a_prima, still, closed through its own button.
    QWidget* AttendiEChiudi(const QString& a_classe, const QString& a_chiudi, const QSet<QWidget*>& a_prima, const QString& a_foto,
                            QWidget* a_fotoDi = nullptr) {
        QWidget* schermo = nullptr;
        EXPECT_TRUE(Finche([&] { return (schermo = SchermoVisibile(a_classe, a_prima)) != nullptr; }))
            << a_classe.toStdString() << " did not show; on show:\n"
            << NuoviVisibili(a_prima).toStdString() << "\nmessages: " << FDialogo->Messaggi.join(u"|"_s).toStdString();
        if (!schermo) return nullptr;
        QPointer<QWidget> vivo(schermo);
        EXPECT_TRUE(Finche([&] { return Fermo() && SchermoPronto(schermo); }));  // the entry slide ends, its work done
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        testi_interi_test::FotoEControlla(a_fotoDi ? a_fotoDi : schermo->window(), a_foto);
        QAbstractButton* chiudi = nullptr;
        EXPECT_TRUE(Finche([&] { return vivo && (chiudi = PulsanteChiudi(vivo, a_chiudi)) != nullptr; }))
            << "no close button " << a_chiudi.toStdString() << " in " << a_classe.toStdString() << ": "
            << PulsantiVisibili(vivo).toStdString();
        if (!chiudi || !Premi(chiudi)) return nullptr;
        EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); })) << a_classe.toStdString() << " did not close";
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        return schermo;
    }

    // The card on show over the map and idle (null when none).
    TFrame_Prenotazione_Scheda_Phone* SchedaAperta() const {
        TForm_StatoSpiaggia* w = Spiaggia();
        TFrame_Prenotazione_Scheda_Phone* card = w ? Visibile<TFrame_Prenotazione_Scheda_Phone>(w) : nullptr;
        if (!card || w->ViewAperta() != VA::va_PrenotazioneScheda || !card->ModelloInEditazione() || card->Occupato() ||
            card->EditoreAltro())
            return nullptr;
        return card;
    }
    // The card of the spot held for days, as the operator reaches it: the callout's booking
    // button (the card already open stays).
    TFrame_Prenotazione_Scheda_Phone* Scheda() {
        if (TFrame_Prenotazione_Scheda_Phone* aperta = SchedaAperta()) return aperta;
        TFrame_StatoSpiaggia_Cella_Callout* c = TapSulPosto(Dati().Posti[kPiuGiorni]);
        if (!c) return nullptr;
        const QSet<QWidget*> prima = InVista();
        if (!Premi(c->findChild<QAbstractButton*>(u"sbtnPiuPO"_s))) return nullptr;
        TFrame_Prenotazione_Scheda_Phone* card = nullptr;
        EXPECT_TRUE(Finche([&] { return (card = SchedaAperta()) != nullptr && Fermo(); }))
            << NuoviVisibili(prima).toStdString();
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        return card;
    }
    // A tab of the card pressed on its bar.
    static bool ApriScheda(QTabWidget* a_tc, QWidget* a_pagina) {
        const int i = a_tc->indexOf(a_pagina);
        EXPECT_GE(i, 0);
        if (i < 0) return false;
        if (a_tc->currentIndex() != i && !Premi(a_tc->tabBar(), a_tc->tabBar()->tabRect(i).center())) return false;
        return Finche([&] { return a_tc->currentWidget() == a_pagina && Fermo(); });
    }

    // The side menu on show, opened by its button on the top bar when it is not.
    TFrame_StatoSpiaggia_MenuLaterale* MenuAperto() {
        TForm_StatoSpiaggia* w = Spiaggia();
        if (!w->MenuLateraleSinistro().MenuLaterale_Visibile()) {
            QAbstractButton* apri = w->findChild<QAbstractButton*>(u"sbtnMenuLaterale"_s);
            EXPECT_TRUE(apri && apri->isVisible() && apri->isEnabled());
            if (!Premi(apri)) return nullptr;
        }
        TFrame_StatoSpiaggia_MenuLaterale* m = nullptr;
        EXPECT_TRUE(
            Finche([&] { return (m = w->MenuLateraleSinistro().MenuLateraleFrame()) && m->isVisible() && Fermo(); }));
        return m;
    }

    void SchedaDellaScheda(const TSchedaCMC& a_s);
    void ComandoDellaScheda(const TComandoCMC& a_r);
    void RigaDiAltro(int a_riga);
    void OffertiDalPosto(int a_posto);
    void ComandoDelCallout(int a_posto, const QString& a_nome);
    void MenuLaterale_ComeLaTabella();
    void ComandoDelMenuLaterale(const TComandoCMC& a_r);
};

const TComandoCMC* RigaCallout(const QString& a_nome) {
    for (const TComandoCMC& r : kCallout)
        if (QString::fromUtf8(r.Nome) == a_nome) return &r;
    for (const TComandoCMC& r : kCalloutPag2)
        if (QString::fromUtf8(r.Nome) == a_nome) return &r;
    return nullptr;
}

// The commands a callout offers now: its visible buttons, the column-two text when it opens a
// booking, and the two halves of its header band.
QStringList OffertiDalCallout(TFrame_StatoSpiaggia_Cella_Callout* a_c) {
    QStringList r{u"SezioneCella<"_s, u"SezioneCella>"_s};
    for (QAbstractButton* b : a_c->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled()) r << (b->objectName().isEmpty() ? u"?"_s + b->text() : b->objectName());
    if (a_c->ColonnaDue().POCount >= 1) r << u"txtColonnaDue_Testo1"_s;
    return r;
}

// The spot's callout: its buttons inside its body, and the commands its state calls for.
void CommandWalkCardMenuCallout::OffertiDalPosto(int a_posto) {
    const int n = a_posto + 1;
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSulPosto(Dati().Posti[a_posto]);
    ASSERT_TRUE(c);
    testi_interi_test::FotoEControlla(Spiaggia(), u"walk_callout_%1_spot%2"_s.arg(FChi).arg(n));
    testi_interi_test::FotoEControlla(c, u"walk_callout_%1_spot%2_riquadro"_s.arg(FChi).arg(n));
    // Its buttons lie inside the panel's body, none cut by the border (the arrow below the body
    // when the callout stands above the spot).
    const int fondo = c->height() - 4 - (c->Posizionamento().Sopra ? 11 : 0);
    for (QAbstractButton* bt : c->findChildren<QAbstractButton*>())
        if (bt->isVisible())
            EXPECT_LE(bt->mapTo(c, QPoint(0, bt->height())).y(), fondo) << bt->objectName().toStdString() << " is cut";
    const QStringList offerti = OffertiDalCallout(c);
    // Every command offered has its row, and the spot offers what its state calls for.
    for (const QString& o : offerti)
        EXPECT_TRUE(RigaCallout(o)) << "callout command " << o.toStdString() << " has no row in the walk";
    QStringList a = offerti, b;
    for (const char* x : kAttesiCMC[size_t(a_posto)]) b << QString::fromUtf8(x);
    a.sort();
    b.sort();
    EXPECT_EQ(a, b) << "spot " << n << " offers " << offerti.join(u", "_s).toStdString();
    Spiaggia()->CelleSelezionate_Deseleziona(true);
}

void CommandWalkCardMenuCallout::ComandoDelCallout(int a_posto, const QString& a_nome) {
    TForm_StatoSpiaggia* const FW = Spiaggia();
    const QString cella = Dati().Posti[a_posto];
    const int n = a_posto + 1;
    const TComandoCMC* r = RigaCallout(a_nome);
    ASSERT_TRUE(r);
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSulPosto(cella);
    ASSERT_TRUE(c);
    const QSet<QWidget*> prima = InVista();
    QWidget* testa = c->SezioneCella();
    const QString foto = u"walk_callout_%1_spot%2_%3"_s.arg(FChi).arg(n).arg(FileCMC(r->Nome));
    bool noShow = false;
    if (a_nome == u"SezioneCella<"_s) {
        ASSERT_TRUE(Premi(testa, QPoint(20, testa->height() / 2)));
    } else if (a_nome == u"SezioneCella>"_s) {
        ASSERT_TRUE(Premi(testa, QPoint(testa->width() - 20, testa->height() / 2)));
    } else if (a_nome == u"txtColonnaDue_Testo1"_s) {
        auto* t = c->findChild<QLabel*>(a_nome);
        ASSERT_TRUE(t);
        ASSERT_TRUE(Premi(t, QPoint(10, 10)));
    } else {
        auto* bt = c->findChild<QAbstractButton*>(a_nome);
        ASSERT_TRUE(bt && bt->isVisible() && bt->isEnabled());
        if (r->Effetto == TEffettoCMC::Rapido) {
            noShow = bt->text().startsWith(u"NO-SHOW"_s);
            FDialogo->Risposta = false;
        }
        ASSERT_TRUE(Premi(bt));
    }
    switch (r->Effetto) {
        case TEffettoCMC::Nasconde:
            EXPECT_TRUE(Finche([&] { return !c->isVisible(); })) << "the callout stays";
            EXPECT_EQ(FW->CelleSelezionate(), QStringList{cella});  // the spot stays selected
            break;
        case TEffettoCMC::Pagina: {
            EXPECT_TRUE(Finche([&] { return c->Pag2_Visibile() && Fermo(); }));
            testi_interi_test::FotoEControlla(FW, foto);
            // The copied dates' page, with two days copied: its trash and add buttons.
            TCopia_Manager::Copia().Add(cella, kOggiCMC + 1, kOggiCMC + 2, 2);
            c->Pag2_Nascondi();
            ASSERT_TRUE(Premi(testa, QPoint(testa->width() - 20, testa->height() / 2)));
            ASSERT_TRUE(Finche([&] { return c->Pag2_Visibile() && Fermo(); }));
            QStringList pag2;
            for (QAbstractButton* bt : c->findChildren<QAbstractButton*>())
                if (bt->isVisible() && bt->isEnabled() && bt->parentWidget() &&
                    bt->parentWidget()->objectName() == u"rPag2"_s)
                    pag2 << bt->objectName();
            for (const QString& o : pag2)
                EXPECT_TRUE(RigaCallout(o)) << "page-2 command " << o.toStdString() << " has no row";
            EXPECT_EQ(pag2.size(), int(std::size(kCalloutPag2))) << pag2.join(u", "_s).toStdString();
            testi_interi_test::FotoEControlla(FW, foto + u"_copiate"_s);
            // Its own back button closes it.
            ASSERT_TRUE(Premi(c->findChild<QAbstractButton*>(u"sbtnPag2_Indietro"_s)));
            EXPECT_TRUE(Finche([&] { return !c->Pag2_Visibile(); }));
            // The trash button empties the copy and stays on the page.
            if (!Dati().Percorsi.contains(u"pag2"_s)) {
                Dati().Percorsi.insert(u"pag2"_s);
                ASSERT_TRUE(Premi(testa, QPoint(testa->width() - 20, testa->height() / 2)));
                ASSERT_TRUE(Finche([&] { return c->Pag2_Visibile() && Fermo(); }));
                ASSERT_TRUE(Premi(c->findChild<QAbstractButton*>(u"sbtnPag2_CopiaDate_Elimina"_s)));
                EXPECT_TRUE(Finche([] { return TCopia_Manager::Copia().GetTotaleGG() == 0 && Fermo(); }));
                EXPECT_TRUE(c->Pag2_Visibile());
                EXPECT_FALSE(c->findChild<QAbstractButton*>(u"sbtnPag2_CopiaDate_AggiungiPrenotazione"_s)->isVisible());
                // With days copied again, the add button books them: the wizard.
                TCopia_Manager::Copia().Add(Dati().Posti[kLibero], kOggiCMC + 1, kOggiCMC + 2, 2);
                c->Pag2_Nascondi();
                ASSERT_TRUE(Premi(testa, QPoint(testa->width() - 20, testa->height() / 2)));
                QAbstractButton* piu = nullptr;
                ASSERT_TRUE(Finche([&] {
                    piu = c->findChild<QAbstractButton*>(u"sbtnPag2_CopiaDate_AggiungiPrenotazione"_s);
                    return c->Pag2_Visibile() && piu && piu->isVisible() && Fermo();
                }));
                const QSet<QWidget*> prima2 = InVista();
                ASSERT_TRUE(Premi(piu));
                AttendiEChiudi(u"TFrame_Prenotazione_Aggiungi_Phone"_s, u"Annulla"_s, prima2, foto + u"_aggiungi"_s,
                               FW);
                MappaLibera("the copied dates' add");
            }
            TCopia_Manager::Copia().Clear();
            break;
        }
        case TEffettoCMC::Schermo:
            AttendiEChiudi(QString::fromUtf8(r->Schermo), QString::fromUtf8(r->Chiudi), prima, foto, FW);
            break;
        case TEffettoCMC::Rapido:
            if (noShow) {
                // Recorded without a question, for the spot still selected: the map shows it free
                // today, and touched again it has no booking today.
                EXPECT_TRUE(Finche([&] {
                    const TSpiaggia_QuickStat_Class* qs = FW->QuickStat();
                    return qs && !qs->CelleOccupate.contains(cella) && Fermo() && !FW->Lettura().LetturaInCorso() &&
                           !FW->Attesa_Visibile();
                })) << "the no-show did not free the spot";
                EXPECT_TRUE(FDialogo->Domande.isEmpty()) << FDialogo->Domande.join(u"|"_s).toStdString();
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                TFrame_StatoSpiaggia_Cella_Callout* c2 = TapSulPosto(cella);
                EXPECT_TRUE(c2 && c2->ColonnaDue().POCount == 0) << "touched again, the spot still shows its booking";
                testi_interi_test::FotoEControlla(FW, foto);
            } else {
                EXPECT_TRUE(Finche([&] { return !FDialogo->Domande.isEmpty() || !FDialogo->Messaggi.isEmpty(); }));
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                EXPECT_EQ(FDialogo->Domande.size(), 1) << FDialogo->Domande.join(u"|"_s).toStdString();
            }
            FDialogo->Risposta = true;
            break;
        default:
            break;
    }
    MappaLibera(a_nome.toStdString());
    FW->CelleSelezionate_Deseleziona(true);
}

// One step of the walk: a row of one of its tables, or (row -1) the table against what the screen
// offers.
TEST_P(CommandWalkCardMenuCallout, TheStepDoesWhatItsRowSays) {
    const TPasso& p = GetParam();
    // The card's steps start from its open card, the others from the map (the side menu's open
    // their menu).
    const bool dallaScheda =
        p.Tabella == kTabSchede || p.Tabella == kComandiScheda || p.Tabella == kAltro || p.Tabella == kChiudiScheda;
    if (!dallaScheda || !SchedaAperta()) ASSERT_NO_FATAL_FAILURE(VersoLaMappa(p.Tabella == kMenu));
    switch (p.Tabella) {
        case kTabSchede:
            if (p.Riga < 0) {
                // Every tab on show has its row, and every row its tab; the amounts tab is on for
                // both operators (a level-A collaborator may see amounts), the diagnostic tab for
                // nobody.
                TFrame_Prenotazione_Scheda_Phone* card = Scheda();
                ASSERT_TRUE(card);
                QTabWidget* tc = card->tcPrincipale;
                QStringList schede, attese;
                for (int i = 0; i < tc->count(); ++i)
                    if (tc->isTabVisible(i)) schede << tc->tabText(i);
                for (const TSchedaCMC& s : kSchedeCard) attese << QString::fromUtf8(s.Testo);
                EXPECT_EQ(schede, attese);
            } else {
                SchedaDellaScheda(kSchedeCard[p.Riga]);
            }
            break;
        case kComandiScheda:
            ComandoDellaScheda(kComandiCard[p.Riga]);
            break;
        case kAltro:
            RigaDiAltro(p.Riga);
            break;
        case kChiudiScheda: {
            // Closed through its own button: the map is back.
            TFrame_Prenotazione_Scheda_Phone* card = Scheda();
            ASSERT_TRUE(card);
            QPointer<TFrame_Prenotazione_Scheda_Phone> vivo(card);
            ASSERT_TRUE(Premi(card->sbtnIndietro));
            EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }));
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            MappaLibera("the card");
            break;
        }
        case kCalloutPosto:
            OffertiDalPosto(p.Riga);
            break;
        case kCalloutComando:
            ComandoDelCallout(p.Riga / 100, QString::fromUtf8(kAttesiCMC[size_t(p.Riga / 100)][size_t(p.Riga % 100)]));
            break;
        case kMenu:
            if (p.Riga < 0)
                MenuLaterale_ComeLaTabella();
            else
                ComandoDelMenuLaterale(kMenuLaterale[p.Riga]);
            break;
        default:
            FAIL() << "no such table " << p.Tabella;
    }
}

// A tab of the card: pressed, its own content on show.
void CommandWalkCardMenuCallout::SchedaDellaScheda(const TSchedaCMC& a_s) {
    TFrame_Prenotazione_Scheda_Phone* card = Scheda();
    ASSERT_TRUE(card);
    QTabWidget* tc = card->tcPrincipale;
    QWidget* pagina = card->*a_s.Pagina;
    ASSERT_TRUE(pagina && tc->indexOf(pagina) >= 0);
    EXPECT_TRUE(tc->isTabVisible(tc->indexOf(pagina)));
    EXPECT_EQ(tc->tabText(tc->indexOf(pagina)), QString::fromUtf8(a_s.Testo));
    ASSERT_TRUE(ApriScheda(tc, pagina));
    QWidget* contenuto = nullptr;
    ASSERT_TRUE(Finche([&] {
        for (QWidget* x : pagina->findChildren<QWidget*>())
            if (x->isVisible() && NomeClasse(x) == QString::fromUtf8(a_s.Contenuto))
                return (contenuto = x) != nullptr && Fermo();
        return false;
    })) << a_s.Contenuto
        << " not on show";
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    testi_interi_test::FotoEControlla(Spiaggia(), u"walk_card_%1_%2"_s.arg(FChi, FileCMC(a_s.Testo)));
}

// The card's own buttons: each has its row and opens its screen over the card.
void CommandWalkCardMenuCallout::ComandoDellaScheda(const TComandoCMC& a_r) {
    TFrame_Prenotazione_Scheda_Phone* card = Scheda();
    ASSERT_TRUE(card);
    QTabWidget* tc = card->tcPrincipale;
    QAbstractButton* b = nullptr;
    for (QAbstractButton* x : card->findChildren<QAbstractButton*>())
        if (x->objectName() == QString::fromUtf8(a_r.Nome) || x->text() == QString::fromUtf8(a_r.Nome)) b = x;
    ASSERT_TRUE(b);
    for (int i = 0; i < tc->count(); ++i)
        if (tc->widget(i)->isAncestorOf(b)) ASSERT_TRUE(ApriScheda(tc, tc->widget(i)));
    const QSet<QWidget*> prima = InVista();
    ASSERT_TRUE(Premi(b));
    AttendiEChiudi(QString::fromUtf8(a_r.Schermo), QString::fromUtf8(a_r.Chiudi), prima,
                   u"walk_card_%1_%2"_s.arg(FChi, FileCMC(a_r.Nome)), Spiaggia());
    EXPECT_TRUE(Finche([&] { return tc->isVisible(); }));
}

// "Altro": every row offered has its row in the table, in the table's order (-1); each row with
// a sheet opens it and the sheet closes through its own button.
void CommandWalkCardMenuCallout::RigaDiAltro(int a_riga) {
    TFrame_Prenotazione_Scheda_Phone* card = Scheda();
    ASSERT_TRUE(card);
    QTabWidget* tc = card->tcPrincipale;
    ASSERT_TRUE(ApriScheda(tc, card->tiAltro));
    TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe* altro = card->TabAltro();
    ASSERT_TRUE(altro);
    QListWidget* lv = altro->lvRighe;
    if (a_riga < 0) {
        // A heading row has no id of its own (its rows' ids start at 14).
        QList<int32_t> ids, righe;
        for (int i = 0; i < lv->count(); ++i) ids << lv->item(i)->data(Qt::UserRole).toInt();
        for (const TRigaAltroCMC& r : kRigheAltro) righe << (r.Id >= 14 ? 0 : r.Id);
        EXPECT_EQ(ids, righe);
        return;
    }
    const TRigaAltroCMC& r = kRigheAltro[a_riga];
    ASSERT_LT(a_riga, lv->count());
    QListWidgetItem* item = lv->item(a_riga);
    const bool intestazione = item->data(Qt::UserRole).toInt() == 0;
    EXPECT_EQ(intestazione, r.Id >= 14);
    const QString testo = intestazione ? item->text() : [&] {
        QStringList t;
        if (QWidget* w = lv->itemWidget(item))
            for (QLabel* l : w->findChildren<QLabel*>()) t << l->text();
        return t.value(0);
    }();
    EXPECT_EQ(testo, QString::fromUtf8(r.Testo));
    if (intestazione) return;
    EXPECT_EQ(item->data(Qt::UserRole).toInt(), r.Id);
    const QSet<QWidget*> prima = InVista();
    lv->scrollToItem(item);
    ASSERT_TRUE(Premi(lv->viewport(), lv->visualItemRect(item).center()));
    if (!r.Schermo[0]) {
        // A row with no sheet: nothing opens once the press has been handled, the tab takes the
        // next tap.
        ASSERT_TRUE(Finche([] { return Fermo(); }));
        QTest::qWait(300);
        EXPECT_FALSE(card->EditoreAltro());
        EXPECT_TRUE(tc->isVisible());
        return;
    }
    AttendiEChiudi(QString::fromUtf8(r.Schermo), QString::fromUtf8(r.Chiudi), prima,
                   u"walk_card_%1_altro_%2"_s.arg(FChi).arg(r.Id), Spiaggia());
    EXPECT_TRUE(Finche([&] { return !card->EditoreAltro() && tc->isVisible(); }));
    EXPECT_EQ(tc->currentWidget(), card->tiAltro);
}

// The side menu against its table: below the top bar, drawn pictures, every command offered has
// its row and every row its command, the beach tiles are the window's beaches and a tile shows
// its beach.
void CommandWalkCardMenuCallout::MenuLaterale_ComeLaTabella() {
    TForm_StatoSpiaggia* const FW = Spiaggia();
    TFrame_StatoSpiaggia_MenuLaterale* menu = MenuAperto();
    ASSERT_TRUE(menu);
    testi_interi_test::FotoEControlla(FW, u"walk_sidemenu_%1"_s.arg(FChi));
    // The top bar's date box stays readable beside the open menu.
    QWidget* drawer = menu->parentWidget();
    QWidget* barra = nullptr;
    for (QWidget* x : FW->findChildren<QWidget*>())
        if (x->isVisible() && NomeClasse(x).startsWith(u"TFrame_StatoSpiaggia_BarraComandiSuperiore"_s)) barra = x;
    ASSERT_TRUE(barra);
    for (QWidget* x : barra->findChildren<QWidget*>()) {
        if (!x->isVisible()) continue;
        const QRect rb(x->mapTo(FW, QPoint(0, 0)), x->size());
        EXPECT_FALSE(drawer->geometry().intersects(rb)) << "the side menu covers " << x->objectName().toStdString();
    }
    // Its other tabs, each pressed as the operator presses it and read whole, then the actions again.
    for (QWidget* pagina : {static_cast<QWidget*>(menu->tiVista), static_cast<QWidget*>(menu->tiOpzioni),
                            static_cast<QWidget*>(menu->tiAzioni)}) {
        ASSERT_TRUE(ClicScheda(menu->tc, pagina));
        ASSERT_TRUE(Finche([&] { return menu->tc->currentWidget() == pagina && Fermo(); }));
        if (pagina != menu->tiAzioni)
            testi_interi_test::FotoEControlla(FW, u"walk_sidemenu_%1_%2"_s.arg(FChi, menu->tc->tabText(menu->tc->indexOf(pagina))));
    }
    // Its pictures are pictures, not characters of a font.
    for (QToolButton* b : {menu->sbtnEsci, menu->sbtnCerca, menu->sbtnStatistiche, menu->sbtnTableau, menu->sbtnClientiHtml}) {
        EXPECT_FALSE(b->icon().pixmap(24, 24).isNull()) << b->objectName().toStdString();
        for (QChar ch : b->text()) EXPECT_LT(ch.unicode(), 0x2000) << b->objectName().toStdString() << " shows a glyph";
    }

    // Every command on the actions tab and in the title band has its row, and every row its button.
    QStringList offerti;
    for (QAbstractButton* b : menu->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !qobject_cast<QTabBar*>(b->parentWidget())) offerti << b->objectName();
    QStringList righe;
    for (const TComandoCMC& r : kMenuLaterale) righe << QString::fromUtf8(r.Nome);
    for (const QString& o : offerti) EXPECT_TRUE(righe.contains(o)) << "side-menu command " << o.toStdString() << " has no row";
    for (const QString& r : righe) EXPECT_TRUE(offerti.contains(r)) << "side-menu row " << r.toStdString() << " is not offered";

    // The beach tiles are the window's beaches (the loaded project's), the one on show highlighted.
    const auto& tiles = menu->SelezionaSpiaggia()->Tiles();
    const TTopologia* topo = TCalvexa::Instance().GetTopologia();
    ASSERT_TRUE(topo);
    QStringList spiagge, tessere;
    for (const auto& b : topo->Spiagge()->List()) spiagge << b->Id;
    for (const auto& t : tiles) {
        tessere << t->SpiaggiaId();
        EXPECT_TRUE(t->isVisible());
        EXPECT_FALSE(t->txtTitolo->text().isEmpty());
        EXPECT_EQ(t->Selezionata(), t->SpiaggiaId() == FW->SpiaggiaId()) << t->txtTitolo->text().toStdString();
    }
    spiagge.sort();
    tessere.sort();
    ASSERT_FALSE(tessere.isEmpty());
    EXPECT_EQ(tessere, spiagge);
    // A tile shows its beach on the map.
    const QString id = tiles.front()->SpiaggiaId();
    const int64_t prima = FW->DisegniCount();
    ASSERT_TRUE(Premi(tiles.front()->Rectangle1));
    EXPECT_TRUE(Finche([&] {
        return FW->SpiaggiaId() == id && FW->DisegniCount() > prima && !FW->Lettura().LetturaInCorso() && Fermo();
    }));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
}

void CommandWalkCardMenuCallout::ComandoDelMenuLaterale(const TComandoCMC& a_r) {
    TForm_StatoSpiaggia* const FW = Spiaggia();
    TFrame_StatoSpiaggia_MenuLaterale* menu = MenuAperto();
    ASSERT_TRUE(menu);
    auto* b = menu->findChild<QToolButton*>(QString::fromUtf8(a_r.Nome));
    ASSERT_TRUE(b);
    const QSet<QWidget*> prima = InVista();
    ASSERT_TRUE(Premi(b));
    const QString foto = u"walk_sidemenu_%1_%2"_s.arg(FChi, FileCMC(a_r.Nome));
    switch (a_r.Effetto) {
        case TEffettoCMC::Schermo:
            AttendiEChiudi(QString::fromUtf8(a_r.Schermo), QString::fromUtf8(a_r.Chiudi), prima, foto, FW);
            MappaLibera(a_r.Nome);
            break;
        case TEffettoCMC::Nasconde:
            EXPECT_TRUE(Finche([&] { return !FW->MenuLateraleSinistro().MenuLaterale_Visibile(); }));
            break;
        case TEffettoCMC::Esce: {
            QPointer<TForm_StatoSpiaggia> w(FW);
            EXPECT_TRUE(Finche([&] { return !w || !w->isVisible(); })) << "the beach window stays";
            EXPECT_TRUE(Finche([&] { return FForm->MainView()->isVisible(); }));
            EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
            testi_interi_test::FotoEControlla(FForm.get(), foto);
            break;
        }
        default:
            break;
    }
}

// The steps in the order they run: the card's, the callout's spot by spot, the side menu's with
// its exit last.
std::vector<TPasso> PassiCMC() {
    std::vector<TPasso> r{{false, kTabSchede, -1, "card_EveryTabHasItsRow"}};
    for (int i = 0; i < int(std::size(kSchedeCard)); ++i)
        r.push_back({false, kTabSchede, i, "card_tab_" + NomePerTest(QString::fromUtf8(kSchedeCard[i].Testo))});
    for (int i = 0; i < int(std::size(kComandiCard)); ++i)
        r.push_back({false, kComandiScheda, i, "card_" + NomePerTest(QString::fromUtf8(kComandiCard[i].Nome))});
    r.push_back({false, kAltro, -1, "card_EveryOtherRowHasItsRow"});
    for (int i = 0; i < int(std::size(kRigheAltro)); ++i)
        r.push_back({false, kAltro, i, "card_altro_" + std::to_string(kRigheAltro[i].Id)});
    r.push_back({false, kChiudiScheda, 0, "card_Chiudi"});
    for (int s = 0; s < kPostiCMC; ++s) {
        const std::string posto = "callout_spot" + std::to_string(s + 1);
        r.push_back({false, kCalloutPosto, s, posto + "_OffersWhatItsStateCallsFor"});
        for (size_t c = 0; c < kAttesiCMC[size_t(s)].size(); ++c)
            r.push_back({false, kCalloutComando, s * 100 + int(c),
                         posto + "_" + NomePerTest(QString::fromUtf8(kAttesiCMC[size_t(s)][c]))});
    }
    r.push_back({false, kMenu, -1, "sidemenu_EveryCommandHasItsRow"});
    for (int i = 0; i < int(std::size(kMenuLaterale)); ++i)
        r.push_back({false, kMenu, i, "sidemenu_" + NomePerTest(QString::fromUtf8(kMenuLaterale[i].Nome))});
    return PerEntrambi(r);
}

INSTANTIATE_TEST_SUITE_P(Passi, CommandWalkCardMenuCallout, testing::ValuesIn(PassiCMC()), NomeDelPasso);

}  // namespace

}  // namespace CommandWalk_CardMenuCallout_Test_detail
