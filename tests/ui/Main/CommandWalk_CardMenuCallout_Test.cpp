// The walk of the commands the operator meets on the beach map: the callout over a spot, the
// booking card it opens (its tabs and the rows of "Altro") and the side menu, for the
// administrator and for a level-A collaborator. Each command offered must have its row in the
// tables below (a command added later fails the walk until it has one); pressed, it must open its
// screen (its class on show, no message of failure) and that screen must close through its own
// button; a command that acts without a screen shows its own result. Grabs of each screen when
// CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "../../core/Data/BookingDbTestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "BookingRepositoryController_Unit.h"
#include "CommandWalk_TestSupport.h"
#include "Base/Copia_Unit.h"
#include "Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Prenotazione/TBookingCacheInRAM_Unit.h"
#include "Radice/TCalvexa_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "Topologia/TSettore_Unit.h"
#include "Topologia/TSpiaggia_Unit.h"
#include "Topologia/TTopologia_Unit.h"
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

class CommandWalkCardMenuCallout : public command_walk_test::TCommandWalkFixture {
protected:
    void SetUp() override {
        TCommandWalkFixture::SetUp();
        GetBookingCacheInRAM().Clear();
        TCopia_Manager::Copia().Clear();
    }
    void TearDown() override {
        TCopia_Manager::Copia().Clear();
        GetBookingCacheInRAM().Clear();
        TCommandWalkFixture::TearDown();
    }

    // The visible spots of the project's first beach (the one the beach window opens on).
    QStringList Posti() {
        QStringList r;
        const TTopologia* t = TCalvexa::Instance().GetTopologia();
        if (!t || t->Spiagge()->List().empty()) return r;
        const TSpiaggia* s = t->Spiagge()->List().front().get();
        FSpiaggiaId = s->Id;
        for (const auto& st : s->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile) r << c->CellaId;
        return r;
    }

    QString Salva(const QString& a_codice, TDateTime a_da, bool a_mattina, TDateTime a_a, bool a_pomeriggio, const QString& a_cella) {
        auto ctrl = AppServices().CreateBookingRepositoryController();
        auto builder = ctrl->CreateSaveBookingParamsBuilder();
        auto b = booking_db_test::Booking(a_codice, a_da, a_a, a_cella, u"Neri Anna"_s);
        b->ImpostaPermanenza(a_da, a_mattina, a_a, a_pomeriggio);
        b->PosizioniSullaSpiaggia()->ToArray().front()->SpiaggiaId = FSpiaggiaId;
        builder->SetBookingTakeOwnership(std::move(b));
        auto res = ctrl->SaveBooking(builder->Build());
        EXPECT_TRUE(res->GetSuccess()) << res->GetErrorMessage().toStdString();
        return res->GetSuccess() ? res->GetSavedBookingRef()->Id : QString();
    }

    // The bookings of the walk: a spot free all day, one held for days by one booking, one held
    // in the morning only, one whose booking leaves today.
    void Prenotazioni() {
        FPosti = Posti();
        ASSERT_GE(FPosti.size(), 4);
        FLibero = FPosti[0];
        FPiuGiorni = FPosti[1];
        FMattina = FPosti[2];
        FParte = FPosti[3];
        ASSERT_FALSE(Salva(u"WALK"_s, kOggiCMC - 2, true, kOggiCMC + 3, true, FPiuGiorni).isEmpty());
        ASSERT_FALSE(Salva(u"MATT"_s, kOggiCMC, true, kOggiCMC, false, FMattina).isEmpty());
        ASSERT_FALSE(Salva(u"PARTE"_s, kOggiCMC - 2, true, kOggiCMC, true, FParte).isEmpty());
    }

    // The beach window opened on the project's first beach, where the walk's bookings are.
    TForm_StatoSpiaggia* ApriSpiaggia() {
        TForm_StatoSpiaggia* w = TCommandWalkFixture::ApriSpiaggia();
        if (!w) return nullptr;
        if (!FSpiaggiaId.isEmpty()) EXPECT_EQ(w->SpiaggiaId(), FSpiaggiaId);
        FW = w;
        return w;
    }

    // A tap on the spot, as the mouse gives it; its callout on show.
    TFrame_StatoSpiaggia_Cella_Callout* TapSu(const QString& a_cella) {
        if (!FW->CelleSelezionate().isEmpty()) FW->CelleSelezionate_Deseleziona(true);
        FW->CentraSuCella(a_cella);
        QTest::qWait(100);
        QPointF p;
        EXPECT_TRUE(FW->CentroCella(a_cella, p));
        QWidget* m = FW->ImageViewer()->widget();
        const QPointF g = m->mapToGlobal(p);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF locale = m->mapFromGlobal(g);
            QMouseEvent e(t, locale, g, Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m, &e);
        }
        EXPECT_TRUE(Finche([&] { return FW->CelleSelezionate() == QStringList{a_cella}; }, 3000));
        TSpiaggia_ImageViewerController* c = FW->ImageViewerController();
        EXPECT_TRUE(Finche([&] { return c->CalloutAperto() && c->Callout() && c->Callout()->isVisible(); }, 3000));
        QTest::qWait(150);
        return c->Callout();
    }

    // The map back, uncovered, nothing open over it.
    void MappaLibera(const std::string& a_dopo) {
        EXPECT_TRUE(Finche([&] { return FW->ViewAperta() == VA::va_Nessuna && FW->Viste().OpaqueScreen_Stato() == 0 && !FW->Attesa_Visibile(); }, 8000))
            << "after " << a_dopo << ": view " << int(FW->ViewAperta()) << " cover " << int(FW->Viste().OpaqueScreen_Stato());
    }

    // The screen opened since a_prima, closed through its own button.
    QWidget* AttendiEChiudi(const QString& a_classe, const QString& a_chiudi, const QSet<QWidget*>& a_prima, const QString& a_foto,
                            QWidget* a_fotoDi = nullptr) {
        QWidget* schermo = nullptr;
        EXPECT_TRUE(Finche([&] { return (schermo = SchermoVisibile(a_classe, a_prima)) != nullptr; }, 15000))
            << a_classe.toStdString() << " did not show; on show:\n" << NuoviVisibili(a_prima).toStdString()
            << "\nmessages: " << FDialogo->Messaggi.join(u"|"_s).toStdString();
        if (!schermo) return nullptr;
        QPointer<QWidget> vivo(schermo);
        QTest::qWait(450);  // the entry slide ends
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        Foto(a_fotoDi ? a_fotoDi : schermo->window(), a_foto);
        QAbstractButton* chiudi = nullptr;
        Finche([&] { return vivo && (chiudi = PulsanteChiudi(vivo, a_chiudi)) != nullptr; }, 3000);
        EXPECT_TRUE(chiudi) << "no close button " << a_chiudi.toStdString() << " in " << a_classe.toStdString() << ": "
                            << PulsantiVisibili(vivo).toStdString();
        if (!chiudi) return nullptr;
        Clic(chiudi);
        EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }, 10000)) << a_classe.toStdString() << " did not close";
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        return schermo;
    }

    void PercorriCallout();
    void PercorriCard();
    void PercorriMenuLaterale();

    TForm_StatoSpiaggia* FW = nullptr;
    QString FSpiaggiaId;
    QStringList FPosti;
    QString FLibero, FPiuGiorni, FMattina, FParte;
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

void CommandWalkCardMenuCallout::PercorriCallout() {
    // Each spot with the commands its callout must offer.
    struct TPosto {
        QString Cella;
        QStringList Attesi;
    };
    const QList<TPosto> posti{
        {FLibero, {u"SezioneCella<"_s, u"SezioneCella>"_s, u"sbtnGI_Libero"_s}},
        {FPiuGiorni, {u"SezioneCella<"_s, u"SezioneCella>"_s, u"sbtnPiuPO"_s, u"txtColonnaDue_Testo1"_s, u"sbtnNoShow"_s}},
        {FMattina, {u"SezioneCella<"_s, u"SezioneCella>"_s, u"sbtnUnGiorno_Mattina"_s, u"sbtnUnGiorno_Pomeriggio"_s, u"txtColonnaDue_Testo1"_s, u"sbtnNoShow"_s}},
        {FParte, {u"SezioneCella<"_s, u"SezioneCella>"_s, u"sbtnPiuPO"_s, u"txtColonnaDue_Testo1"_s, u"sbtnNoShow"_s}},
    };
    QSet<QString> percorsi;
    int n = 0;
    for (const TPosto& p : posti) {
        ++n;
        TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(p.Cella);
        ASSERT_TRUE(c);
        Foto(FW, u"walk_callout_%1_spot%2"_s.arg(FChi).arg(n));
        Foto(c, u"walk_callout_%1_spot%2_riquadro"_s.arg(FChi).arg(n));
        // Its buttons lie inside the panel's body, none cut by the border (the arrow below the
        // body when the callout stands above the spot).
        const int fondo = c->height() - 4 - (c->Posizionamento().Sopra ? 11 : 0);
        for (QAbstractButton* bt : c->findChildren<QAbstractButton*>())
            if (bt->isVisible())
                EXPECT_LE(bt->mapTo(c, QPoint(0, bt->height())).y(), fondo) << bt->objectName().toStdString() << " is cut";
        QStringList offerti = OffertiDalCallout(c);
        // Every command offered has its row, and the spot offers what its state calls for.
        for (const QString& o : offerti) EXPECT_TRUE(RigaCallout(o)) << "callout command " << o.toStdString() << " has no row in the walk";
        QStringList a = offerti, b = p.Attesi;
        a.sort();
        b.sort();
        EXPECT_EQ(a, b) << "spot " << n << " offers " << offerti.join(u", "_s).toStdString();
        for (const QString& nome : p.Attesi) {
            SCOPED_TRACE("spot " + std::to_string(n) + ", callout command " + nome.toStdString());
            const TComandoCMC* r = RigaCallout(nome);
            ASSERT_TRUE(r);
            c = TapSu(p.Cella);
            ASSERT_TRUE(c);
            FDialogo->Messaggi.clear();
            FDialogo->Domande.clear();
            const QSet<QWidget*> prima = InVista();
            QWidget* testa = c->SezioneCella();
            const QString foto = u"walk_callout_%1_spot%2_%3"_s.arg(FChi).arg(n).arg(FileCMC(r->Nome));
            bool noShow = false;
            if (nome == u"SezioneCella<"_s) {
                Clic(testa, QPoint(20, testa->height() / 2));
            } else if (nome == u"SezioneCella>"_s) {
                Clic(testa, QPoint(testa->width() - 20, testa->height() / 2));
            } else if (nome == u"txtColonnaDue_Testo1"_s) {
                auto* t = c->findChild<QLabel*>(nome);
                ASSERT_TRUE(t);
                Clic(t, QPoint(10, 10));
            } else {
                auto* bt = c->findChild<QAbstractButton*>(nome);
                ASSERT_TRUE(bt && bt->isVisible() && bt->isEnabled());
                if (r->Effetto == TEffettoCMC::Rapido) {
                    noShow = bt->text().startsWith(u"NO-SHOW"_s);
                    FDialogo->Risposta = false;
                }
                Clic(bt);
            }
            switch (r->Effetto) {
                case TEffettoCMC::Nasconde:
                    EXPECT_TRUE(Finche([&] { return !c->isVisible(); }, 3000)) << "the callout stays";
                    EXPECT_EQ(FW->CelleSelezionate(), QStringList{p.Cella});  // the spot stays selected
                    break;
                case TEffettoCMC::Pagina: {
                    EXPECT_TRUE(Finche([&] { return c->Pag2_Visibile(); }, 3000));
                    Foto(FW, foto);
                    // The copied dates' page, with two days copied: its trash and add buttons.
                    TCopia_Manager::Copia().Add(p.Cella, kOggiCMC + 1, kOggiCMC + 2, 2);
                    c->Pag2_Nascondi();
                    Clic(testa, QPoint(testa->width() - 20, testa->height() / 2));
                    ASSERT_TRUE(Finche([&] { return c->Pag2_Visibile(); }, 3000));
                    QStringList pag2;
                    for (QAbstractButton* bt : c->findChildren<QAbstractButton*>())
                        if (bt->isVisible() && bt->isEnabled() && bt->parentWidget() && bt->parentWidget()->objectName() == u"rPag2"_s)
                            pag2 << bt->objectName();
                    for (const QString& o : pag2) EXPECT_TRUE(RigaCallout(o)) << "page-2 command " << o.toStdString() << " has no row";
                    EXPECT_EQ(pag2.size(), int(std::size(kCalloutPag2))) << pag2.join(u", "_s).toStdString();
                    Foto(FW, foto + u"_copiate"_s);
                    // Its own back button closes it.
                    Clic(c->findChild<QAbstractButton*>(u"sbtnPag2_Indietro"_s));
                    EXPECT_TRUE(Finche([&] { return !c->Pag2_Visibile(); }, 3000));
                    // The trash button empties the copy and stays on the page.
                    if (!percorsi.contains(u"pag2"_s)) {
                        percorsi.insert(u"pag2"_s);
                        Clic(testa, QPoint(testa->width() - 20, testa->height() / 2));
                        ASSERT_TRUE(Finche([&] { return c->Pag2_Visibile(); }, 3000));
                        Clic(c->findChild<QAbstractButton*>(u"sbtnPag2_CopiaDate_Elimina"_s));
                        EXPECT_EQ(TCopia_Manager::Copia().GetTotaleGG(), 0);
                        EXPECT_TRUE(c->Pag2_Visibile());
                        EXPECT_FALSE(c->findChild<QAbstractButton*>(u"sbtnPag2_CopiaDate_AggiungiPrenotazione"_s)->isVisible());
                        // With days copied again, the add button books them: the wizard.
                        TCopia_Manager::Copia().Add(FLibero, kOggiCMC + 1, kOggiCMC + 2, 2);
                        c->Pag2_Nascondi();
                        Clic(testa, QPoint(testa->width() - 20, testa->height() / 2));
                        const QSet<QWidget*> prima2 = InVista();
                        QAbstractButton* piu = c->findChild<QAbstractButton*>(u"sbtnPag2_CopiaDate_AggiungiPrenotazione"_s);
                        ASSERT_TRUE(piu && piu->isVisible());
                        Clic(piu);
                        AttendiEChiudi(u"TFrame_Prenotazione_Aggiungi_Phone"_s, u"Annulla"_s, prima2, foto + u"_aggiungi"_s, FW);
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
                        // Recorded without a question: touched again, the spot has no booking today.
                        QTest::qWait(300);
                        EXPECT_TRUE(Finche([&] { return !FW->Lettura().LetturaInCorso() && !FW->Attesa_Visibile(); }, 10000));
                        EXPECT_TRUE(FDialogo->Domande.isEmpty()) << FDialogo->Domande.join(u"|"_s).toStdString();
                        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                        EXPECT_TRUE(Finche([&] {
                            TFrame_StatoSpiaggia_Cella_Callout* c2 = TapSu(p.Cella);
                            return c2 && c2->ColonnaDue().POCount == 0;
                        }, 10000)) << "the no-show did not free the spot";
                        Foto(FW, foto);
                    } else {
                        EXPECT_TRUE(Finche([&] { return !FDialogo->Domande.isEmpty() || !FDialogo->Messaggi.isEmpty(); }, 5000));
                        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                        EXPECT_EQ(FDialogo->Domande.size(), 1) << FDialogo->Domande.join(u"|"_s).toStdString();
                    }
                    FDialogo->Risposta = true;
                    break;
                default: break;
            }
            MappaLibera(nome.toStdString());
        }
        FW->CelleSelezionate_Deseleziona(true);
    }
}

void CommandWalkCardMenuCallout::PercorriCard() {
    // The card as the operator reaches it: the callout's booking button.
    TFrame_StatoSpiaggia_Cella_Callout* c = TapSu(FPiuGiorni);
    ASSERT_TRUE(c);
    const QSet<QWidget*> prima = InVista();
    Clic(c->findChild<QAbstractButton*>(u"sbtnPiuPO"_s));
    TFrame_Prenotazione_Scheda_Phone* card = nullptr;
    ASSERT_TRUE(Finche([&] { return (card = Visibile<TFrame_Prenotazione_Scheda_Phone>(FW)) != nullptr && card->ModelloInEditazione(); }, 15000))
        << NuoviVisibili(prima).toStdString();
    QPointer<TFrame_Prenotazione_Scheda_Phone> vivo(card);
    QTest::qWait(400);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();

    // Every tab on show has its row, and every row its tab; the amounts tab is on for both
    // operators (a level-A collaborator may see amounts), the diagnostic tab for nobody.
    QTabWidget* tc = card->tcPrincipale;
    QStringList schede;
    for (int i = 0; i < tc->count(); ++i)
        if (tc->isTabVisible(i)) schede << tc->tabText(i);
    QStringList attese;
    for (const TSchedaCMC& s : kSchedeCard) attese << QString::fromUtf8(s.Testo);
    EXPECT_EQ(schede, attese);
    for (const TSchedaCMC& s : kSchedeCard) {
        SCOPED_TRACE(std::string("card tab ") + s.Testo);
        QWidget* pagina = card->*s.Pagina;
        ASSERT_TRUE(pagina && tc->indexOf(pagina) >= 0);
        EXPECT_TRUE(tc->isTabVisible(tc->indexOf(pagina)));
        EXPECT_EQ(tc->tabText(tc->indexOf(pagina)), QString::fromUtf8(s.Testo));
        ClicScheda(tc, pagina);
        ASSERT_TRUE(Finche([&] { return tc->currentWidget() == pagina; }, 3000));
        QWidget* contenuto = nullptr;
        ASSERT_TRUE(Finche([&] {
            for (QWidget* x : pagina->findChildren<QWidget*>())
                if (x->isVisible() && NomeClasse(x) == QString::fromUtf8(s.Contenuto)) return (contenuto = x) != nullptr;
            return false;
        }, 3000)) << s.Contenuto << " not on show";
        QTest::qWait(200);
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
        Foto(FW, u"walk_card_%1_%2"_s.arg(FChi, FileCMC(s.Testo)));
    }

    // The card's own buttons: each has its row and opens its screen over the card.
    for (const TComandoCMC& r : kComandiCard) {
        SCOPED_TRACE(std::string("card command ") + r.Nome);
        QAbstractButton* b = nullptr;
        for (QAbstractButton* x : card->findChildren<QAbstractButton*>())
            if (x->objectName() == QString::fromUtf8(r.Nome) || x->text() == QString::fromUtf8(r.Nome)) b = x;
        ASSERT_TRUE(b);
        for (int i = 0; i < tc->count(); ++i)
            if (tc->widget(i)->isAncestorOf(b)) ClicScheda(tc, tc->widget(i));
        ASSERT_TRUE(Finche([&] { return b->isVisible() && b->isEnabled(); }, 3000));
        FDialogo->Messaggi.clear();
        const QSet<QWidget*> prima2 = InVista();
        Clic(b);
        AttendiEChiudi(QString::fromUtf8(r.Schermo), QString::fromUtf8(r.Chiudi), prima2, u"walk_card_%1_%2"_s.arg(FChi, FileCMC(r.Nome)), FW);
        EXPECT_TRUE(Finche([&] { return tc->isVisible(); }, 5000));
    }

    // "Altro": every row offered has its row in the table, in the table's order; each row with
    // a sheet opens it and the sheet closes through its own button.
    ClicScheda(tc, card->tiAltro);
    TFrame_Prenotazione_Scheda_Phone_TabAltro_ElencoRighe* altro = card->TabAltro();
    ASSERT_TRUE(altro);
    QListWidget* lv = altro->lvRighe;
    QList<int32_t> ids;
    for (int i = 0; i < lv->count(); ++i) ids << lv->item(i)->data(Qt::UserRole).toInt();
    QList<int32_t> righe;
    for (const TRigaAltroCMC& r : kRigheAltro) righe << r.Id;
    ASSERT_EQ(ids.size(), righe.size());
    for (int i = 0; i < lv->count(); ++i) {
        const TRigaAltroCMC& r = kRigheAltro[i];
        SCOPED_TRACE("Altro row " + std::to_string(r.Id));
        QListWidgetItem* item = lv->item(i);
        const bool intestazione = item->data(Qt::UserRole).toInt() == 0;
        EXPECT_EQ(intestazione, r.Id >= 14);
        const QString testo = intestazione ? item->text() : [&] {
            QStringList t;
            if (QWidget* w = lv->itemWidget(item))
                for (QLabel* l : w->findChildren<QLabel*>()) t << l->text();
            return t.value(0);
        }();
        EXPECT_EQ(testo, QString::fromUtf8(r.Testo));
        if (intestazione) continue;
        EXPECT_EQ(item->data(Qt::UserRole).toInt(), r.Id);
        FDialogo->Messaggi.clear();
        const QSet<QWidget*> prima2 = InVista();
        lv->scrollToItem(item);
        Clic(lv->viewport(), lv->visualItemRect(item).center());
        const QString foto = u"walk_card_%1_altro_%2"_s.arg(FChi).arg(r.Id);
        if (!r.Schermo[0]) {
            // A row with no sheet: nothing opens, the tab takes the next tap.
            QTest::qWait(300);
            EXPECT_FALSE(card->EditoreAltro());
            EXPECT_TRUE(tc->isVisible());
            continue;
        }
        AttendiEChiudi(QString::fromUtf8(r.Schermo), QString::fromUtf8(r.Chiudi), prima2, foto, FW);
        EXPECT_TRUE(Finche([&] { return !card->EditoreAltro() && tc->isVisible(); }, 5000));
        EXPECT_EQ(tc->currentWidget(), card->tiAltro);
    }

    // Closed through its own button: the map is back.
    Clic(card->sbtnIndietro);
    EXPECT_TRUE(Finche([&] { return !vivo || !vivo->isVisible(); }, 10000));
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    MappaLibera("the card");
}

void CommandWalkCardMenuCallout::PercorriMenuLaterale() {
    QAbstractButton* apri = FW->findChild<QAbstractButton*>(u"sbtnMenuLaterale"_s);
    ASSERT_TRUE(apri && apri->isVisible() && apri->isEnabled());
    const auto apriMenu = [&]() -> TFrame_StatoSpiaggia_MenuLaterale* {
        if (!FW->MenuLateraleSinistro().MenuLaterale_Visibile()) Clic(apri);
        TFrame_StatoSpiaggia_MenuLaterale* m = nullptr;
        EXPECT_TRUE(Finche([&] { return (m = FW->MenuLateraleSinistro().MenuLateraleFrame()) && m->isVisible(); }, 5000));
        QTest::qWait(200);
        return m;
    };
    TFrame_StatoSpiaggia_MenuLaterale* menu = apriMenu();
    ASSERT_TRUE(menu);
    Foto(FW, u"walk_sidemenu_%1"_s.arg(FChi));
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
    {
        const QString id = tiles.front()->SpiaggiaId();
        const int64_t prima = FW->DisegniCount();
        Clic(tiles.front()->Rectangle1);
        EXPECT_TRUE(Finche([&] { return FW->SpiaggiaId() == id && FW->DisegniCount() > prima && !FW->Lettura().LetturaInCorso(); }, 15000));
        EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    }

    for (const TComandoCMC& r : kMenuLaterale) {
        SCOPED_TRACE(std::string("side-menu command ") + r.Nome);
        menu = apriMenu();
        ASSERT_TRUE(menu);
        FDialogo->Messaggi.clear();
        auto* b = menu->findChild<QToolButton*>(QString::fromUtf8(r.Nome));
        ASSERT_TRUE(b);
        const QSet<QWidget*> prima = InVista();
        Clic(b);
        const QString foto = u"walk_sidemenu_%1_%2"_s.arg(FChi, FileCMC(r.Nome));
        switch (r.Effetto) {
            case TEffettoCMC::Schermo:
                AttendiEChiudi(QString::fromUtf8(r.Schermo), QString::fromUtf8(r.Chiudi), prima, foto, FW);
                MappaLibera(r.Nome);
                break;
            case TEffettoCMC::Nasconde:
                EXPECT_TRUE(Finche([&] { return !FW->MenuLateraleSinistro().MenuLaterale_Visibile(); }, 3000));
                break;
            case TEffettoCMC::Esce: {
                QPointer<TForm_StatoSpiaggia> w(FW);
                EXPECT_TRUE(Finche([&] { return !w || !w->isVisible(); }, 10000)) << "the beach window stays";
                EXPECT_TRUE(Finche([&] { return FForm->MainView()->isVisible(); }, 5000));
                EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
                Foto(FForm.get(), foto);
                FW = nullptr;
                break;
            }
            default: break;
        }
    }
}

}  // namespace

TEST_F(CommandWalkCardMenuCallout, TheAdministratorWalksTheCalloutOfEachKindOfSpot) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    ASSERT_NO_FATAL_FAILURE(Prenotazioni());
    ASSERT_TRUE(ApriSpiaggia());
    PercorriCallout();
}

TEST_F(CommandWalkCardMenuCallout, ALevelACollaboratorWalksTheCalloutOfEachKindOfSpot) {
    ASSERT_NO_FATAL_FAILURE(Accedi(true));
    ASSERT_NO_FATAL_FAILURE(Prenotazioni());
    ASSERT_TRUE(ApriSpiaggia());
    PercorriCallout();
}

TEST_F(CommandWalkCardMenuCallout, TheAdministratorWalksTheBookingCardsTabsAndOtherRows) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    ASSERT_NO_FATAL_FAILURE(Prenotazioni());
    ASSERT_TRUE(ApriSpiaggia());
    PercorriCard();
}

TEST_F(CommandWalkCardMenuCallout, ALevelACollaboratorWalksTheBookingCardsTabsAndOtherRows) {
    ASSERT_NO_FATAL_FAILURE(Accedi(true));
    ASSERT_NO_FATAL_FAILURE(Prenotazioni());
    ASSERT_TRUE(ApriSpiaggia());
    PercorriCard();
}

TEST_F(CommandWalkCardMenuCallout, TheAdministratorWalksTheSideMenu) {
    ASSERT_NO_FATAL_FAILURE(Accedi(false));
    ASSERT_NO_FATAL_FAILURE(Prenotazioni());
    ASSERT_TRUE(ApriSpiaggia());
    PercorriMenuLaterale();
}

TEST_F(CommandWalkCardMenuCallout, ALevelACollaboratorWalksTheSideMenu) {
    ASSERT_NO_FATAL_FAILURE(Accedi(true));
    ASSERT_NO_FATAL_FAILURE(Prenotazioni());
    ASSERT_TRUE(ApriSpiaggia());
    PercorriMenuLaterale();
}

}  // namespace CommandWalk_CardMenuCallout_Test_detail
