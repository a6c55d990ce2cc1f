// Every list of the desk whose rows a tap opens, by the keyboard alone: the screen opened from
// its door, Tab to the list (one stop), Down to the next row a tap opens, and Enter, the keypad's
// Enter or Space on it opens what a tap on that same row opens (the screen opened again and the
// row tapped); the frame of the focus stands around the highlighted row, as wide and as high as
// the row. One row of the table a list; the rows share one session.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CommandWalk_TestSupport.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "Modelli/Base/Courses_EmbeddedRepository_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/Calendario/Buttons_PaintBoxController_Unit.h"
#include "UI/POS/Frame_FMX_OPOS_Cfg_Unit.h"
#include "UI/ServerLink/Frame_Client_SelectDbLocation_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Modelli/Listini/PriceList_LeftBar_ViewModel_Unit.h"
#include "UI/Listino/Frame_PriceList_Main_Unit.h"
#include "UI/Listino/PriceList_Registrazione_Unit.h"

using namespace Qt::StringLiterals;

namespace KeyboardWalk_Test_detail {

using namespace strada_banco_test;
using namespace command_walk_test;

namespace {

// One list: the command that opens its screen, the class of the frame that holds the list, the
// key that presses the row (Return, the keypad's Enter, Space).
struct TCaso {
    int32_t Comando;
    const char* Nome;
    const char* Contenitore;
    Qt::Key Tasto;
    Qt::KeyboardModifiers Modificatori;
    const char* Riga = nullptr;  // the row Down goes to (by its first words); none: the next row a tap opens
    const char* Pulsante = nullptr;  // the row's own button that opens it, where a tap on the row only highlights it
};

const TCaso kCasi[] = {
    {23, "Stagioni", "TFrame_ElencoBasePerAddEdit", Qt::Key_Return, Qt::NoModifier},
    // Some rows only show a value: the local project's backups open from theirs.
    {52, "Rete", "TFrame_Progetto_CacheLocale_Stato", Qt::Key_Enter, Qt::KeypadModifier, "Copia di sicurezza del progetto"},
    {212, "Utenti", "TFrame_ElencoBasePerAddEdit", Qt::Key_Space, Qt::NoModifier},
    {24, "Risorse", "TFrame_ElencoBasePerAddEdit", Qt::Key_Enter, Qt::KeypadModifier},
    {22, "Pacchetti", "TFrame_ElencoBasePerAddEdit", Qt::Key_Return, Qt::NoModifier},
    {25, "Convenzioni", "TFrame_ElencoBasePerAddEdit", Qt::Key_Space, Qt::NoModifier},
    // A tap on a course only highlights it: its row's " Modifica " opens it.
    {64, "Corsi", "TFrame_Corsi_ListView", Qt::Key_Return, Qt::NoModifier, nullptr, "btnModifica"},
    {14, "Numerazione", "TFrame_NumerazioneFiscale_List", Qt::Key_Space, Qt::NoModifier},
    {55, "Opzioni_Prenotazione", "TFrame_Cfg_ListView_Pages", Qt::Key_Return, Qt::NoModifier},
    {62, "Opz_stampa_Griglia_occupanti", "TFrame_Spiaggia_StampaGriglia_Cfg", Qt::Key_Enter, Qt::KeypadModifier},
    {53, "Formato_Ricevuta", "TFrame_Stampa_Ricevuta_Opzioni", Qt::Key_Return, Qt::NoModifier},
    {991, "Archivio_dati", "TForm_Configurazione", Qt::Key_Space, Qt::NoModifier},
    {76, "Listino_prezzi_pacchetti", "TFrame_PriceList_LeftBar_List_Packets", Qt::Key_Return, Qt::NoModifier},
};

// Whether a_w lies in a widget of that class (its own class counted).
bool DentroA(const QWidget* a_w, const QString& a_classe) {
    for (const QWidget* p = a_w; p; p = p->parentWidget())
        if (NomeClasse(p) == a_classe) return true;
    return false;
}

// The list of the screen on show: the first visible list or tree inside a frame of that class.
QAbstractItemView* Lista(const QString& a_contenitore) {
    for (QWidget* w : TuttiVisibili())
        if (auto* v = qobject_cast<QAbstractItemView*>(w);
            v && v->model() && DentroA(v, a_contenitore) && !NomeClasse(v).contains(u"Table"_s))
            return v;
    return nullptr;
}

// What a press on a row opened, as the operator sees it: the outermost widgets on show now that
// were not before (the list's own rows and the focus frame aside), by class and name.
QStringList Aperto(const QSet<QWidget*>& a_prima, const QAbstractItemView* a_lista) {
    QSet<QWidget*> nuovi;
    const QList<QWidget*> tutti = TuttiVisibili();
    for (QWidget* w : tutti)
        if (!a_prima.contains(w)) nuovi.insert(w);
    QStringList r;
    for (QWidget* w : std::as_const(nuovi)) {
        if (w->parentWidget() && nuovi.contains(w->parentWidget())) continue;
        if (a_lista && (a_lista == w || a_lista->isAncestorOf(w))) continue;
        const QString classe = NomeClasse(w);
        if (w->objectName() == u"KitCorniceFuoco"_s || classe == u"QTipLabel"_s || w->windowType() == Qt::ToolTip) continue;
        r << classe + u'[' + w->objectName() + u']';
    }
    r.sort();
    return r;
}

// Whether a tap opens the row: enabled and selectable.
bool DaAprire(const QAbstractItemView* a_v, const QModelIndex& a_i) {
    const Qt::ItemFlags f = a_v->model()->flags(a_i);
    return a_i.isValid() && (f & Qt::ItemIsEnabled) && (f & Qt::ItemIsSelectable);
}

// The rows of the list (a tree's rows under their groups too), in the order on show.
QList<QModelIndex> Righe(const QAbstractItemView* a_v, const QModelIndex& a_padre) {
    QList<QModelIndex> r;
    for (int i = 0; i < a_v->model()->rowCount(a_padre); ++i) {
        const QModelIndex x = a_v->model()->index(i, 0, a_padre);
        r << x << Righe(a_v, x);
    }
    return r;
}

// The row's place in the list, and the row at that place in a list filled again.
QList<int> Percorso(const QModelIndex& a_i) {
    QList<int> p;
    for (QModelIndex x = a_i; x.isValid(); x = x.parent()) p.prepend(x.row());
    return p;
}
QModelIndex AlPercorso(const QAbstractItemView* a_v, const QList<int>& a_p) {
    QModelIndex i = a_v->rootIndex();
    for (const int r : a_p) i = a_v->model()->index(r, 0, i);
    return i;
}

// The walks' session: the administrator on the main view, a course among the data.
class TCamminoTastiera : public TCommandWalkSessione {
protected:
    const char* Sessione() const override { return "tastiera"; }
    bool SullaSpiaggia() const override { return false; }
    // A course, so that the courses' list has a row to open.
    void DopoLAccesso() override {
        auto c = std::make_unique<TCorso>();
        c->CourseId = u"{C0FFEE00-0000-4000-8000-000000000001}"_s;
        c->CourseName = u"Nuoto bambini"_s;
        c->StartDateTimeUTC = DateTimeCore::EncodeDate(2024, 7, 1);
        c->EndDateTimeUTC = DateTimeCore::EncodeDate(2024, 7, 31);
        c->IscrizioniAperte = true;
        QString errore;
        ASSERT_TRUE(TCourses_EmbeddedRepository().Course_SaveOne(c.get(), errore)) << errore.toStdString();
    }

    // The command's screen opened from its door (its tile, or its row of the side menu).
    bool ApriComando(int32_t a_comando) {
        if (TFrame_WrapList_Progetto_Item* tile = Tile(a_comando)) return Premi(tile);
        return PremiNelMenuLaterale(a_comando);
    }
    // The command's screen opened, its list on show and filled.
    QAbstractItemView* ApriSchermo(const TCaso& a_c) {
        if (!ApriComando(a_c.Comando)) return nullptr;
        QAbstractItemView* v = nullptr;
        const bool pronta = Finche([&] {
            v = Lista(QString::fromLatin1(a_c.Contenitore));
            if (!v || !Fermo()) return false;
            for (const QModelIndex& i : Righe(v, v->rootIndex()))
                if (DaAprire(v, i)) return true;
            return false;
        });
        EXPECT_TRUE(pronta) << "no list with a row to open in " << a_c.Contenitore;
        return pronta ? v : nullptr;
    }

    // Esc until the main view is back at rest, each layer closed in turn.
    bool TornaAllaVistaPrincipale() {
        const auto aCasa = [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != FForm.get() && t->isVisible() && t->windowType() != Qt::ToolTip && t->windowType() != Qt::Popup) return false;
            // Nothing of the screen left over the main view.
            return SullaVistaPrincipale() && InCima(FForm->MainView()->PulsanteSpiaggia());
        };
        for (int i = 0; i < 8 && !aCasa(); ++i) {
            Finche([&] { return Fermo(); });
            if (aCasa()) break;
            Tasto(Qt::Key_Escape);
            Finche(aCasa, 1500);
        }
        return Finche([&] { return aCasa() && ARiposo(); });
    }
};

class KeyboardRowsWalk : public TCamminoTastiera {};

std::vector<TPasso> Passi() {
    std::vector<TPasso> r;
    for (int i = 0; i < int(std::size(kCasi)); ++i) r.push_back({false, 0, i, kCasi[i].Nome});
    return r;
}

// The list by Tab and Down, its row by the key; then the same row tapped on the screen opened
// again: both open the same.
TEST_P(KeyboardRowsWalk, TabDownAndEnterOpenTheRowATapOpens) {
    const TCaso& c = kCasi[GetParam().Riga];
    const QString contenitore = QString::fromLatin1(c.Contenitore);
    QAbstractItemView* lista = ApriSchermo(c);
    ASSERT_TRUE(lista);
    QPointer<QAbstractItemView> lv(lista);
    ASSERT_TRUE(TabFinche(lista, [&] { return lv && lv->hasFocus(); }, "the list of " + std::string(c.Nome)));
    // Tab stops once at the list, not at each of its rows.
    const QList<TKitTastiera::TFermata> fermate = TKitTastiera::Fermate(lista->window());
    EXPECT_EQ(std::count_if(fermate.begin(), fermate.end(), [&](const TKitTastiera::TFermata& f) { return f.W == lista; }), 1);
    const QModelIndex partenza = lista->currentIndex();
    const auto arrivato = [&] {
        return lv && DaAprire(lv, lv->currentIndex()) &&
               (!c.Riga || lv->currentIndex().data().toString().startsWith(QString::fromUtf8(c.Riga)));
    };
    Tasto(Qt::Key_Down);
    for (int i = 0; i < 30 && lv && !arrivato(); ++i) Tasto(Qt::Key_Down);
    ASSERT_TRUE(lv);
    const QModelIndex corrente = lista->currentIndex();
    const QList<int> riga = Percorso(corrente);
    ASSERT_TRUE(arrivato()) << "Down never comes to the row to open";
    if (Righe(lista, lista->rootIndex()).size() > 1) EXPECT_NE(corrente, partenza) << "Down does not move the highlight";
    // The frame around the highlighted row, whole.
    TKitTastiera* t = TKitTastiera::Istanza();
    ASSERT_TRUE(t);
    const QRect rigaNellaFinestra = [&] {
        const QRect r = lista->visualRect(lista->currentIndex());
        return QRect(lista->viewport()->mapTo(lista->window(), r.topLeft()), r.size()) &
               QRect(lista->viewport()->mapTo(lista->window(), QPoint(0, 0)), lista->viewport()->size());
    }();
    EXPECT_TRUE(Finche([&] {
        return t->CorniceVisibile() && t->Cornice()->window() == lista->window() &&
               t->Cornice()->geometry().adjusted(-1, -1, 1, 1).contains(rigaNellaFinestra.adjusted(4, 2, -4, -2));
    })) << "the focus frame does not stand around the highlighted row";
    Foto(lista->window(), u"righe_%1_tasti"_s.arg(c.Comando));

    QSet<QWidget*> prima = InVista();
    Tasto(c.Tasto, c.Modificatori);
    QStringList daTastiera;
    QPointer<TFrame_PriceList_Main> listino = c.Comando == 76 ? PriceList_Vista(FForm.get()) : nullptr;
    // The package's prices open beside the list: the row's package is the editor's.
    const auto pacchettoDellaRiga = [&](const QModelIndex& a_riga) {
        return listino ? listino->Data()->PacketsVM->RowVMId_to_ModelId(a_riga.data(Qt::UserRole + 1).toInt()) : QString();
    };
    const auto pacchettoScelto = [&] {
        return listino && listino->Idle() ? listino->Data()->PacketsVM->RowVMId_to_ModelId(listino->SelectedPacketOrResource_VMId())
                                          : QString();
    };
    QString pacchetto;
    if (c.Comando == 76) {
        ASSERT_TRUE(listino);
        pacchetto = pacchettoDellaRiga(corrente);
        ASSERT_FALSE(pacchetto.isEmpty());
        EXPECT_TRUE(Finche([&] { return pacchettoScelto() == pacchetto && Fermo(); })) << "the key does not open the row's package";
    } else {
        EXPECT_TRUE(Finche([&] { return !Aperto(prima, lv).isEmpty() && Fermo(); })) << "the key opens nothing";
        daTastiera = Aperto(prima, lv);
    }
    Foto(QApplication::activeWindow(), u"righe_%1_aperta"_s.arg(c.Comando));
    ASSERT_TRUE(TornaAllaVistaPrincipale()) << PercheNonARiposo();

    // The same row tapped.
    lista = ApriSchermo(c);
    ASSERT_TRUE(lista);
    lv = lista;
    const QModelIndex laRiga = AlPercorso(lista, riga);
    ASSERT_TRUE(laRiga.isValid()) << "the list has no such row when opened again";
    ASSERT_TRUE(ScorriFinoA(lista, laRiga));
    prima = InVista();
    const QRect r = lista->visualRect(laRiga);
    if (c.Pulsante) {
        // The row's own button: the one on the row's line.
        QAbstractButton* b = nullptr;
        for (QAbstractButton* x : lista->viewport()->findChildren<QAbstractButton*>(QString::fromLatin1(c.Pulsante)))
            if (x->isVisible() && std::abs(x->mapTo(lista->viewport(), x->rect().center()).y() - r.center().y()) < r.height() / 2) b = x;
        ASSERT_TRUE(b) << "no " << c.Pulsante << " on the row";
        ASSERT_TRUE(Premi(b));
    } else {
        ASSERT_TRUE(Premi(lista->viewport(), QPoint(r.left() + r.width() / 3, r.center().y())));
    }
    if (c.Comando == 76) {
        listino = PriceList_Vista(FForm.get());
        EXPECT_EQ(pacchettoDellaRiga(laRiga), pacchetto);
        EXPECT_TRUE(Finche([&] { return pacchettoScelto() == pacchetto && Fermo(); })) << "the tap does not open the row's package";
    } else {
        EXPECT_TRUE(Finche([&] { return Aperto(prima, lv) == daTastiera && Fermo(); }))
            << "by the key: " << daTastiera.join(u' ').toStdString() << "\nby a tap: " << Aperto(prima, lv).join(u' ').toStdString();
    }
    ASSERT_TRUE(TornaAllaVistaPrincipale()) << PercheNonARiposo();
}

INSTANTIATE_TEST_SUITE_P(Liste, KeyboardRowsWalk, testing::ValuesIn(Passi()), NomeDelPasso);

// A control drawn on one widget that a tap reaches, and what its keys do as a tap does.
struct TControllo {
    const char* Nome;
    int32_t Comando;         // the screen it is on (0: the main view)
    const char* Contenitore;  // the class of the frame that holds it
    const char* Oggetto;     // its object name
    // The keys on it, and what they did (a failure when not what a tap does); none: Enter on it
    // opens what a tap on it opens.
    std::function<void(QWidget* a_controllo)> Tasti;
};

// The row of drawn buttons that chooses a page: Right chooses the next, Left the one before, as a
// tap on it does.
void ScegliConLeFrecce(TButtons_PaintBoxController* a_riga) {
    ASSERT_TRUE(a_riga);
    const int prima = a_riga->SelectedIndex();
    Tasto(Qt::Key_Right);
    EXPECT_TRUE(Finche([&] { return a_riga->SelectedIndex() == prima + 1 && Fermo(); })) << "Right does not choose the next";
    Tasto(Qt::Key_Left);
    EXPECT_TRUE(Finche([&] { return a_riga->SelectedIndex() == prima && Fermo(); })) << "Left does not choose the one before";
}

template <class T>
T* Di(QWidget* a_w) {
    for (QWidget* p = a_w; p; p = p->parentWidget())
        if (auto* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
}

const TControllo kControlli[] = {
    // Where the bookings are kept opens from it.
    {"Conserva_le_prenotazioni", 0, "TFrame_Client_ConnectionStatus", "rStateRight", {}},
    {"Arrivi_e_Partenze_Elenco_Posti_Spiaggia", 7, "TFrame_ArriviEPartenze", "pbObservedPeriod_SelectView",
     [](QWidget* a_c) {
         auto* a = Di<TFrame_ArriviEPartenze>(a_c);
         ASSERT_TRUE(a);
         ScegliConLeFrecce(a->ButtonsController_SelectView());
     }},
    {"Stampante_ESC_POS_pagine", 54444, "TFrame_FMX_OPOS_Cfg", "pbTabs",
     [](QWidget* a_c) {
         auto* cfg = Di<TFrame_FMX_OPOS_Cfg>(a_c);
         ASSERT_TRUE(cfg);
         QWidget* pagina = cfg->tc->currentWidget();
         ScegliConLeFrecce(cfg->TabButtons());
         // The page followed the choice there and back.
         EXPECT_EQ(cfg->tc->currentWidget(), pagina);
     }},
};

class KeyboardStopsWalk : public TCamminoTastiera {};

std::vector<TPasso> PassiControlli() {
    std::vector<TPasso> r;
    for (int i = 0; i < int(std::size(kControlli)); ++i) r.push_back({false, 0, i, kControlli[i].Nome});
    return r;
}

// The control is one stop: Tab comes to it in reading order, once; the next Tab leaves it and
// Shift+Tab comes back; its keys do what a tap does.
TEST_P(KeyboardStopsWalk, TheControlIsOneStopInReadingOrder) {
    const TControllo& c = kControlli[GetParam().Riga];
    // The data location's page as the program installs it at start.
    SelectDbLocation_InstallInConnectionController([this]() -> QWidget* { return FForm.get(); });
    struct TTogli {
        ~TTogli() {
            GetClientConnectionController().SetOpenSelectDbLocationView(nullptr);
            GetClientConnectionController().SetCloseSelectDbLocationView(nullptr);
        }
    } togli;
    const auto trova = [&]() -> QWidget* {
        if (c.Comando != 0 && !ApriComando(c.Comando)) return nullptr;
        QWidget* w = nullptr;
        EXPECT_TRUE(Finche([&] {
            for (QWidget* x : TuttiVisibili())
                if (x->objectName() == QString::fromLatin1(c.Oggetto) && DentroA(x, QString::fromLatin1(c.Contenitore))) w = x;
            return w && Premibile(w);
        })) << "no " << c.Oggetto << " on show";
        return w;
    };
    QWidget* w = trova();
    ASSERT_TRUE(w);
    QPointer<QWidget> vivo(w);
    const QList<TKitTastiera::TFermata> fermate = TKitTastiera::Fermate(w->window());
    EXPECT_EQ(std::count_if(fermate.begin(), fermate.end(), [&](const TKitTastiera::TFermata& f) { return f.W == w; }), 1)
        << "not one stop";
    ASSERT_TRUE(TabFinche(w, [&] { return vivo && vivo->hasFocus(); }, c.Oggetto));
    Foto(w->window(), u"fermata_%1"_s.arg(QString::fromLatin1(c.Nome)));
    Tasto(Qt::Key_Tab);
    EXPECT_TRUE(vivo && !vivo->hasFocus()) << "Tab stays on it";
    Tasto(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(vivo && vivo->hasFocus()) << "Shift+Tab does not come back to it: " << NomeDelFuoco();
    if (c.Tasti) {
        c.Tasti(w);
        ASSERT_TRUE(TornaAllaVistaPrincipale()) << PercheNonARiposo();
        return;
    }
    // Enter, then a tap on it: both open the same.
    QSet<QWidget*> prima = InVista();
    Tasto(Qt::Key_Return);
    EXPECT_TRUE(Finche([&] { return !Aperto(prima, nullptr).isEmpty() && Fermo(); })) << "Enter on it opens nothing";
    const QStringList daTastiera = Aperto(prima, nullptr);
    ASSERT_TRUE(TornaAllaVistaPrincipale()) << PercheNonARiposo();
    w = trova();
    ASSERT_TRUE(w);
    prima = InVista();
    ASSERT_TRUE(Premi(w));
    EXPECT_TRUE(Finche([&] { return Aperto(prima, nullptr) == daTastiera && Fermo(); }))
        << "by the key: " << daTastiera.join(u' ').toStdString() << "\nby a tap: " << Aperto(prima, nullptr).join(u' ').toStdString();
    ASSERT_TRUE(TornaAllaVistaPrincipale()) << PercheNonARiposo();
}

INSTANTIATE_TEST_SUITE_P(Controlli, KeyboardStopsWalk, testing::ValuesIn(PassiControlli()), NomeDelPasso);

class KeyboardLoginWalk : public TCommandWalkFixture {};

// "Ricorda" at the log in: its switch and its words are one stop; Space ticks the switch, and the
// next Tab goes past its words.
TEST_F(KeyboardLoginWalk, RicordaIsOneStop) {
    FForm = std::make_unique<TForm1>();
    RegistraComeMain(FForm.get());
    FForm->resize(1400, 1000);
    FForm->show();
    ASSERT_TRUE(Finche([&] { return FForm->ViewPassword() && FForm->ViewPassword()->isVisible() && Fermo(); }));
    QCheckBox* ricorda = FForm->ViewPassword()->findChild<QCheckBox*>();
    ASSERT_TRUE(ricorda);
    QAbstractButton* parole = nullptr;
    for (QAbstractButton* b : ricorda->parentWidget()->findChildren<QAbstractButton*>())
        if (b != ricorda && b->isVisible()) parole = b;
    ASSERT_TRUE(parole);
    const QList<TKitTastiera::TFermata> fermate = TKitTastiera::Fermate(ricorda->window());
    const auto volte = [&](const QWidget* a_w) {
        return std::count_if(fermate.begin(), fermate.end(), [&](const TKitTastiera::TFermata& f) { return f.W == a_w; });
    };
    EXPECT_EQ(volte(ricorda), 1);
    EXPECT_EQ(volte(parole), 0) << "its words are a stop of their own";
    ASSERT_TRUE(TabFinche(ricorda, [&] { return ricorda->hasFocus(); }, "Ricorda"));
    const bool prima = ricorda->isChecked();
    Tasto(Qt::Key_Space);
    EXPECT_NE(ricorda->isChecked(), prima) << "Space does not tick it";
    EXPECT_EQ(parole->text(), prima ? TTraduci::Id(2311) : TTraduci::Id(2310));
    Tasto(Qt::Key_Tab);
    EXPECT_FALSE(ricorda->hasFocus() || parole->hasFocus()) << "Tab stays on Ricorda";
}

}  // namespace
}  // namespace KeyboardWalk_Test_detail
