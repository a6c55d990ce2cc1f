// A season on a fresh install, by the mouse and the keys alone: a beach drawn in the grid editor
// (added, six spots in two rows, numbered, saved), seen on the map, a spot of it booked; the beach
// and the day's arrivals printed to PDF files read back as text; a copy of the project made and
// restored; a spot's QR code saved and read in the pass reader; a course with a session; the TV
// page started and fetched over HTTP; the data exported to a ".zip".
// Each step is a test of its own; the steps share one session (the program started on a private
// documents folder, the operator logged in) and each starts on the main view, where the one before
// left it. A step that needs what an earlier one made (the drawn beach, the booking) makes it
// first when its session has not, so that each step also runs alone or in another shard (and
// fails at once, naming it, when an earlier step of the session could not make it). A failed step
// leaves the next one the program started again on the same season. The window fills the
// offscreen screen (800 x 600), so that the mouse reaches whatever a press needs. Grabs of each
// step when CALVEXA_SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <QComboBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHostAddress>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/Printing/PdfTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Stampa_Cfg/PrintDialogs_TestSupport.h"
#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "UI/Catalogo/Frame_GridEditor_ElencoSpiagge_Unit.h"
#include "UI/Kit/CSVSaveDialog_Widgets_Unit.h"
#include "UI/Corsi/Frame_CourseSessions_ListView_Unit.h"
#include "UI/Corsi/Frame_CouseSession_AddEdit_Unit.h"
#include "UI/Corsi/Frame_Course_AddEdit_Unit.h"
#include "UI/Corsi/Frame_Corsi_ListView_Unit.h"
#include "UI/Corsi/Frame_Courses_Main_Unit.h"
#include "UI/DataExport/Frame_Esporta_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_Form_Unit.h"
#include "UI/GridEditor/Frame_GridEditor_WizNumerazione_Unit.h"
#include "UI/GridEditor/Frame_Layout_GridEditor_Unit.h"
#include "Modelli/GridEditor/GridEditor_Model_Unit.h"
#include "App/GridEditor/TTopologia_FileLocale_Helper_Unit.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/Frame_Main_MenuLaterale_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "UI/Main/Frame_MainView_Phone_PulsantiGrandi_Unit.h"
#include "UI/Main/Frame_Password_Accedi_Unit.h"
#include "UI/Main/Main_Comandi_Registrazione_Unit.h"
#include "UI/Main/Main_MenuLaterale_Unit.h"
#include "UI/Main/Main_VisteRete_Unit.h"
#include "MainWindowWalk_TestSupport.h"
#include "UI/Main/Unit1.h"
#include "App/Main_Avvio_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "App/Main_ConnessioneStato_Unit.h"
#include "UI/PassReader/Form_QRCodeScan_Unit.h"
#include "Modelli/Prenotazione/TAcquisti_RowModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "UI/QRCode/Frame_QRCode_Draw_PostiSpiaggia_Unit.h"
#include "Model/TQRCode_Decoder_Unit.h"
#include "Modelli/Base/Corsi_Unit.h"
#include "Data/BookingRepositoryController_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/Currency_Unit.h"
#include "Printing/TPrinterHelper_Unit.h"
#include "UI/TVShow/Frame_Tidora_Cfg_Unit.h"
#include "Model/QRCode_PostoSpiaggia_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Radice/TPassword_Controller_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Modelli/Spiaggia/CmdQueue_Unit.h"
#include "StradaBanco_TestSupport.h"
#include "../Kit/TestiInteri_TestSupport.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "TestSupport.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "App/TVShow/EmbeddedHttpServer_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Modelli/Occupazione/TSpiaggia_QuickStat_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_ElencoRighe_v02feb2017_Unit.h"
#include "UI/AggiungiPrenotazione/Frame_POS_Documento_Row_PopupContent_v02feb2017_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Grid_Unit.h"
#include "UI/ArriviPartenze/Frame_ArriviEPartenze_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_Backup_ElencoBackupDisponibili_Unit.h"
#include "UI/CacheLocale/Frame_Progetto_CacheLocale_Stato_Unit.h"
#include "UI/POS/Frame_Rest_POS_TastieraNumericaT2_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_SelezionaSpiaggia_Unit.h"
#include "UI/Spiaggia/Frame_StatoCella_GiornoOPorzione_Unit.h"
#include "UI/Spiaggia/Frame_StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/AggiungiPrenotazione/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Lettura_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_MenuLaterale_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Sovrapposizioni_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"
#include "UI/Stampa_Cfg/Frame_PrintBitmap_Settings_Unit.h"
#include "UI/Stampa_Ricevuta/TPrinterLayer_Qt_Unit.h"

using namespace Qt::StringLiterals;

namespace SeasonWalk_Test_detail {

using namespace DateTimeCore;
using namespace strada_banco_test;

namespace {

const TDateTime kOggi = EncodeDate(2024, 7, 10);
const QString kOspite = u"Bianchi Marco"_s;
// The drawn beach's spots are numbered with this prefix: N1 … N6.
const QString kPrefisso = u"N"_s;
constexpr int kPosti = 6;
const QString kCorso = u"Vela per ragazzi"_s;
const QString kSessione = u"Prima uscita"_s;

// What the steps share: the program on its season, and what the steps made in it.
struct TStagione {
    std::unique_ptr<TTempDocumentsFolder> Docs;
    std::unique_ptr<QTemporaryDir> Uscita;  // the files the walk has the program write
    std::shared_ptr<kit_test::TDialogoScriptato> Dialogo;
    std::unique_ptr<TAnimazioniInCorso> Animazioni;
    std::unique_ptr<TForm1> Form;
    bool DaRiavviare = false;
    QString SpiaggiaId;            // the drawn beach
    QMap<QString, QString> Celle;  // its spots: code -> id
    QString Cella;                 // the booked spot
    QString PrenotazioneId;
    // What an earlier step of this session failed to make: a later step that needs it fails at
    // once, naming it, instead of making it again.
    QSet<QString> NonRiusciti;
};
TStagione& S() {
    static TStagione s;
    return s;
}

// The modal file dialog answered as the operator answers it: the path in "Nome file", then the
// button that accepts (save or open).
std::unique_ptr<print_dialogs_test::TRisposta<QFileDialog>> FileIn(const QString& a_path) {
    return std::make_unique<print_dialogs_test::TRisposta<QFileDialog>>([a_path](QFileDialog* d) {
        auto* nome = d->findChild<QLineEdit*>(u"fileNameEdit"_s);
        auto* bottoni = d->findChild<QDialogButtonBox*>(u"buttonBox"_s);
        if (!nome || !bottoni || !nome->isVisible()) return false;
        print_dialogs_test::Scrivi(nome, a_path);
        QAbstractButton* ok = bottoni->button(QDialogButtonBox::Save);
        if (!ok) ok = bottoni->button(QDialogButtonBox::Open);
        return print_dialogs_test::Clicca(ok);
    });
}

// A port of 127.0.0.1 nobody listens on now.
uint16_t PortaLibera() {
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}

class SeasonWalk : public ::testing::Test {
protected:
    static void TearDownTestSuite() { Termina(); }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Prepara()); }
    void TearDown() override {
        if (HasFailure()) S().DaRiavviare = true;
    }

    TForm1* Form() const { return S().Form.get(); }
    kit_test::TDialogoScriptato& Dialogo() const { return *S().Dialogo; }
    std::string Messaggi() const { return S().Dialogo->Messaggi.join(u'|').toStdString(); }

    // The session ready for a step: the season's folder, the program started, the operator in,
    // the main view on show and still.
    void Prepara() {
        TStagione& s = S();
        if (!s.Docs) ASSERT_NO_FATAL_FAILURE(Inizia());
        if (s.Form && s.DaRiavviare) ChiudiProgramma();
        s.DaRiavviare = false;
        if (!s.Form) ASSERT_NO_FATAL_FAILURE(AvviaEAccedi());
        ASSERT_TRUE(Finche([&] { return SullaVistaPrincipale(); })) << "the main view is not at rest: " << PercheNonFermo();
        Dialogo().Messaggi.clear();
        Dialogo().Domande.clear();
        Dialogo().Risposta = true;
    }
    // A private documents folder with the bundle, the services, the scripted dialogs (Yes), the
    // printer layer of the system (no printer here: the PDF file) as the program installs it, and
    // the clock at half past ten of the day.
    static void Inizia() {
        TStagione& s = S();
        ASSERT_NO_FATAL_FAILURE(main_walk_test::PreparaStagione(kOggi + 10.5 / 24, s.Docs, s.Dialogo));
        s.Uscita = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s.Uscita->isValid());
        TPrinterLayer_Qt::Installa();
        s.Animazioni = std::make_unique<TAnimazioniInCorso>();
    }
    // The program started as the operator starts it, the TV page set to listen on 127.0.0.1 at a
    // free port, and the operator in: the login's "Accedi" pressed when the program asks.
    static void AvviaEAccedi() {
        TStagione& s = S();
        s.Form = std::make_unique<TForm1>();
        TForm1* f = s.Form.get();
        TCSVSaveDialogHelper::Install(std::make_shared<TCSVSaveDialog_Widgets>(f));
        RegistraComeMain(f);
        TEmbeddedHttpServer_Params tv;
        tv.BindAddress = QHostAddress::LocalHost;
        tv.Port = PortaLibera();
        tv.BeaconTarget = QHostAddress::LocalHost;
        tv.BeaconPort = PortaLibera();
        f->EmbeddedWebServer_ImpostaParametri(tv);
        // The whole window on the offscreen screen (800 x 600), so that the mouse reaches every control.
        f->setGeometry(0, 0, 800, 600);
        f->show();
        ASSERT_TRUE(Finche([&] { return f->Avvio() && f->Avvio()->AccessoEmesso() && f->Avvio()->DatabaseAvviato(); }));
        ASSERT_TRUE(Finche([&] { return f->AccessoEseguito() || (f->ViewPassword() && f->ViewPassword()->isVisible()); }));
        if (!f->AccessoEseguito()) {
            auto* accedi = f->ViewPassword()->findChild<QPushButton*>(u"btnAccedi"_s);
            ASSERT_TRUE(Premi(accedi));
        }
        ASSERT_TRUE(Finche([&] { return f->AccessoEseguito() && f->Connessione()->IsConnessoAlDb(); }))
            << s.Dialogo->Messaggi.join(u'|').toStdString();
        ASSERT_TRUE(Finche([&] { return f->MainView() && f->MainView()->isVisible() && f->Avvio()->DatiCalvexaCaricati(); }));
    }
    // The program closed as its close box closes it (the question answered Yes); the season's
    // files stay for the next start.
    static void ChiudiProgramma() {
        TStagione& s = S();
        if (!s.Form) return;
        if (s.Dialogo) s.Dialogo->Risposta = true;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != s.Form.get() && t->isVisible() && !qobject_cast<QFileDialog*>(t)) t->hide();
        (void)s.Form->close();
        s.Form.reset();
        TCSVSaveDialogHelper::Install(nullptr);
        main_walk_test::LiberaStatoDelProgramma();
    }
    // Everything closed and the season's folder gone.
    static void Termina() {
        TStagione& s = S();
        if (!s.Docs && !s.Form) return;
        if (s.Form) main_walk_test::OpzioniDisegnoAlleOrigini();
        ChiudiProgramma();
        (void)TPassword_Controller::Instance()->DeassociaUtente();
        TPrinterLayer_Qt::Disinstalla();
        TDialogService::Install(nullptr);
        Main_AnnullaRegistrazioniGlobali();
        s = TStagione();
        TClock::SetFixedNow(0);
        qunsetenv("CALVEXA_NO_MAXIMIZE");
    }

    // ---- the main window's doors

    static bool SullaVistaPrincipale() {
        TForm1* f = S().Form.get();
        return f && f->MainView() && f->MainView()->isVisible() && f->ViewAperta() == TViewAperta_Enum::vaNessuna &&
               !f->MenuLaterale()->Visibile() && Fermo();
    }
    // The tile of a command pressed on its page (the page's tab pressed first).
    bool PremiTile(int32_t a_id) {
        TFrame_MainView_Phone_PulsantiGrandi* mv = Form()->MainView();
        for (int p = 0; p < mv->Tabs()->count(); ++p) {
            if (!TFrame_MainView_Phone_PulsantiGrandi::ComandiDellaPagina(p).contains(a_id)) continue;
            if (mv->Tabs()->currentIndex() != p && !ClicScheda(mv->Tabs(), mv->Tabs()->widget(p))) return false;
            const QString caption = TMainComandi::Trova(a_id).Caption;
            TFrame_WrapList_Progetto_Item* tile = nullptr;
            const bool c = Finche([&] {
                for (auto* t : mv->Lista(p)->TileVisibili())
                    if (t->isVisible() && t->Caption() == caption && t->Abilitato()) tile = t;
                return tile != nullptr && Fermo();
            });
            EXPECT_TRUE(c) << "no tile \"" << caption.toStdString() << "\" on page " << p;
            return c && PortaInVista(tile) && Premi(tile);
        }
        ADD_FAILURE() << "command " << a_id << " has no page of tiles";
        return false;
    }
    // A check box pressed on its box (its centre may lie past its text, where a press does nothing).
    static bool Spunta(QCheckBox* a_c) { return Premi(a_c, QPoint(8, a_c->height() / 2)); }
    // The tab holding the control pressed, when another is on show.
    static bool SchedaDi(QTabWidget* a_tabs, QWidget* a_w) {
        for (int i = 0; i < a_tabs->count(); ++i)
            if (a_tabs->widget(i)->isAncestorOf(a_w))
                return a_tabs->currentIndex() == i || (ClicScheda(a_tabs, a_tabs->widget(i)) && Finche([&] { return a_w->isVisible() && Fermo(); }));
        ADD_FAILURE() << NomeDelWidget(a_w) << " is on no tab of " << NomeDelWidget(a_tabs);
        return false;
    }
    // The control brought whole into its scroll area's view (and so on the screen) by the mouse
    // wheel, as the operator scrolls to it; false when the wheel never brings it.
    static bool PortaInVista(QWidget* a_w) {
        QAbstractScrollArea* sa = nullptr;
        for (QWidget* p = a_w->parentWidget(); p && !sa; p = p->parentWidget()) sa = qobject_cast<QAbstractScrollArea*>(p);
        const auto globale = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        for (int n = 0; n < 200; ++n) {
            const QRect r = globale(a_w);
            const QRect vista = sa ? globale(sa->viewport()) : globale(a_w->window());
            if (vista.contains(r) && QGuiApplication::primaryScreen()->geometry().contains(r)) return true;
            if (!sa) break;
            QWidget* vp = sa->viewport();
            const QPoint c = vp->rect().center();
            QWheelEvent w(c, vp->mapToGlobal(c), QPoint(), QPoint(0, r.top() < vista.top() ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(vp, &w);
        }
        ADD_FAILURE() << NomeDelWidget(a_w) << " is never brought into view by the wheel";
        return false;
    }
    // The command's row of the side menu pressed, the menu opened by its button in the tool bar
    // and scrolled to the row by the wheel.
    bool PremiNelMenuLaterale(int32_t a_id) { return main_walk_test::PremiNelMenuLaterale(Form(), a_id); }
    // The screen of class T on show over the main window, once it stands still.
    template <class T>
    T* Schermo(const std::function<bool(T*)>& a_pronto = {}) {
        T* v = nullptr;
        const bool c = Finche([&] {
            v = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (!t->isVisible()) continue;
                if (auto* x = dynamic_cast<T*>(t)) v = x;
                if (!v) v = Visibile<T>(t);
                if (v) break;
            }
            return v && Fermo() && (!a_pronto || a_pronto(v));
        });
        EXPECT_TRUE(c) << typeid(T).name() << " did not show; shown: " << Messaggi();
        return c ? v : nullptr;
    }
    // A screen closed by its button: gone, the main view back at rest.
    bool ChiudiCon(QWidget* a_schermo, QAbstractButton* a_chiudi) {
        QPointer<QWidget> vivo(a_schermo);
        if (!Premi(a_chiudi)) return false;
        const bool c = Finche([&] { return (!vivo || !vivo->isVisible()) && SullaVistaPrincipale(); });
        EXPECT_TRUE(c) << "the screen did not close back to the main view: " << PercheNonFermo();
        return c;
    }

    // ---- the beach window

    // The beach window opened by the main view's big button, read and drawn, its first tour
    // walked to its end; on the drawn beach when a_nuova (chosen among the beaches of its side
    // menu when it opens on another).
    TForm_StatoSpiaggia* ApriSpiaggia(bool a_nuova) {
        TForm_StatoSpiaggia* w = main_walk_test::ApriSpiaggiaDalPulsante(Form());
        if (!w) return nullptr;
        if (a_nuova && w->SpiaggiaId() != S().SpiaggiaId && !ScegliSpiaggia(w, S().SpiaggiaId)) return nullptr;
        EXPECT_TRUE(Finche([&] { return InQuiete(w); })) << PercheNonFermo();
        return w;
    }
    // The beach's tile pressed in the window's side menu (opened by the top bar's button): the
    // window shows that beach; the menu closed again by its button.
    bool ScegliSpiaggia(TForm_StatoSpiaggia* a_w, const QString& a_id) {
        QToolButton* apri = Visibile<QToolButton>(a_w, [](QToolButton* b) { return b->objectName() == u"sbtnMenuLaterale"_s; });
        if (!Premi(apri)) return false;
        TStatoSpiaggia_MenuLaterale& menu = a_w->MenuLateraleSinistro();
        if (!Finche([&] { return menu.MenuLateraleFrame() && menu.MenuLateraleFrame()->isVisible() && Fermo(); })) {
            ADD_FAILURE() << "the beach window's side menu did not open";
            return false;
        }
        TFrame_StatoSpiaggia_MenuLaterale* frame = menu.MenuLateraleFrame();
        TFrame_SelezionaSpiaggia_Item* tile = nullptr;
        for (const auto& t : frame->SelezionaSpiaggia()->Tiles())
            if (t->SpiaggiaId() == a_id) tile = t.get();
        if (!tile) {
            ADD_FAILURE() << "the beach window's side menu lists no tile of the drawn beach";
            return false;
        }
        // The tiles' page of the menu brought to front by its tab.
        for (int i = 0; i < frame->tc->count(); ++i)
            if (frame->tc->widget(i)->isAncestorOf(tile) && frame->tc->currentIndex() != i)
                ClicScheda(frame->tc, frame->tc->widget(i));
        testi_interi_test::FotoEControlla(a_w, u"season_beach_menu"_s);
        const int32_t disegni = a_w->DisegniCount();
        if (!Premi(tile->Rectangle1)) return false;
        const bool c = Finche([&] {
            return a_w->SpiaggiaId() == a_id && a_w->DisegniCount() > disegni && !a_w->Lettura().LetturaInCorso();
        });
        EXPECT_TRUE(c) << "the window stays on beach " << a_w->SpiaggiaId().toStdString();
        if (menu.MenuLaterale_Visibile()) {
            QPointer<QToolButton> b(apri);
            if (!Premi(b)) return false;
            EXPECT_TRUE(Finche([&] { return !menu.MenuLaterale_Visibile() && Fermo(); }));
        }
        return c;
    }
    // Done with what it was asked: no command waiting or running, no reading, nothing open.
    static bool InQuiete(TForm_StatoSpiaggia* a_w) {
        const TCmdQueueController* q = TCmdQueueController::Instance();
        return (!q || (q->Count() == 0 && q->ReadState() == 0)) && !a_w->Lettura().LetturaInCorso() &&
               !a_w->Attesa_Visibile() && a_w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna &&
               a_w->Viste().OpaqueScreen_Stato() == 0 && !a_w->MenuLateraleSinistro().MenuLaterale_Visibile() && Fermo();
    }
    // "‹ Chiudi" of the window's top bar: the main view back.
    bool ChiudiSpiaggia(TForm_StatoSpiaggia* a_w) {
        QToolButton* chiudi = Visibile<QToolButton>(a_w, [](QToolButton* b) { return b->text().startsWith(u"\u2039"_s); });
        if (!Premi(chiudi)) return false;
        const bool c = Finche([&] { return !a_w->isVisible() && SullaVistaPrincipale(); });
        EXPECT_TRUE(c) << "the beach window did not close: " << PercheNonFermo();
        return c;
    }
    // A click on the spot on the map; true once it is the one selected.
    static bool ClicSulPosto(TForm_StatoSpiaggia* a_w, const QString& a_cella) {
        a_w->CentraSuCella(a_cella);
        if (!Finche([&] { return !a_w->Viste().Viewport_Animazione_InCorso() && Fermo(); })) return false;
        QPointF p;
        if (!a_w->CentroCella(a_cella, p)) return false;
        if (!Tocca(a_w->ImageViewer()->widget(), p)) return false;
        return Finche([&] { return a_w->CelleSelezionate() == QStringList{a_cella}; });
    }

    // ---- what later steps need

    // The beach drawn in "2. Modifica spiaggia": "+", three umbrellas in each of two rows clicked
    // on the grid, numbered from the top left with the prefix N, saved, the editor closed; the
    // project read again holds it.
    void DisegnaSpiaggia() {
        if (!S().SpiaggiaId.isEmpty()) return;
        ASSERT_FALSE(S().NonRiusciti.contains(u"beach"_s)) << "needs the drawn beach, which an earlier step failed to draw";
        S().NonRiusciti.insert(u"beach"_s);
        SCOPED_TRACE("drawing the beach");
        const TTopologia* primaT = TCalvexa::Instance().GetTopologia();
        ASSERT_TRUE(primaT);
        QSet<QString> prima;
        for (const auto& b : primaT->Spiagge()->List()) prima.insert(b->Id);

        ASSERT_TRUE(PremiTile(32));
        TFrame_GridEditor_Form* f = Schermo<TFrame_GridEditor_Form>([](TFrame_GridEditor_Form* x) {
            return x->Pagine()->currentIndex() == 0 && x->ElencoSpiagge()->isVisible();
        });
        ASSERT_TRUE(f);
        QPointer<TFrame_GridEditor_Form> vivo(f);
        const int elencate = f->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate();
        testi_interi_test::FotoEControlla(Form(), u"season_01_grid_list"_s);
        ASSERT_TRUE(Premi(f->ElencoSpiagge()->Barra()->findChild<QToolButton*>(u"sbtnAggiungi"_s)));
        ASSERT_TRUE(Finche([&] { return f->GridEditor() && f->Pagine()->currentIndex() == 1 && f->GridEditor()->isVisible() && Fermo(); }));
        TFrame_Layout_GridEditor* ed = f->GridEditor();
        EXPECT_TRUE(TGridEditor_Model::IsNuovaSpiaggia(ed->Model().SpiaggiaId()));
        auto* griglia = static_cast<TGridEditor_GrigliaWidget*>(ed->GridScroll()->widget());
        const auto centro = [&](int a_col, int a_row) {
            const int rh = griglia->RowHeight();
            return QPoint(griglia->ColLeft(a_col) + griglia->ColWidth(a_col) / 2,
                          TGridEditor_GrigliaWidget::kHeaderHeight + a_row * rh + rh / 2);
        };
        for (const int riga : {1, 3})
            for (int col = 2; col <= 4; ++col) ASSERT_TRUE(Premi(griglia, centro(col, riga))) << "cell " << col << "," << riga;
        ASSERT_EQ(ed->Model().GridController().GetCount(), kPosti);

        // "Numerazione": the umbrellas, by rows from the top left, prefix N from 1.
        ASSERT_TRUE(Premi(Pulsante(ed, u"Numerazione"_s)));
        TFrame_GridEditor_WizNumerazione* wiz = nullptr;
        ASSERT_TRUE(Finche([&] { return (wiz = ed->WizNumerazione()) && wiz->isVisible() && Fermo(); }));
        QListWidget* elementi = wiz->PassoElementi()->findChild<QListWidget*>();
        ASSERT_TRUE(elementi);
        QListWidgetItem* ombrellone = nullptr;
        for (int i = 0; i < elementi->count() && !ombrellone; ++i)
            if (elementi->item(i)->flags() & Qt::ItemIsUserCheckable) ombrellone = elementi->item(i);
        ASSERT_TRUE(ombrellone);
        ASSERT_TRUE(Premi(elementi->viewport(), elementi->visualItemRect(ombrellone).center()));
        ASSERT_EQ(ombrellone->checkState(), Qt::Checked);
        ASSERT_TRUE(Premi(Pulsante(wiz, u"Avanti"_s)));
        ASSERT_TRUE(Finche([&] { return wiz->Passo() == 2 && Fermo(); }));
        QListWidget* direzioni = wiz->PassoDirezione()->findChild<QListWidget*>();
        ASSERT_TRUE(direzioni);
        ASSERT_TRUE(Premi(direzioni->viewport(), direzioni->visualItemRect(direzioni->item(0)).center()));
        ASSERT_TRUE(Premi(Pulsante(wiz, u"Avanti"_s)));
        ASSERT_TRUE(Finche([&] { return wiz->Passo() == 3 && Fermo(); }));
        ASSERT_TRUE(Premi(wiz->edtPrefissoGruppo));
        QTest::keyClicks(wiz->edtPrefissoGruppo, kPrefisso);
        ASSERT_TRUE(Premi(wiz->edtIniziaDa));
        wiz->edtIniziaDa->selectAll();
        QTest::keyClicks(wiz->edtIniziaDa, u"1"_s);
        ASSERT_TRUE(Premi(Pulsante(wiz, u"Avanti"_s)));
        ASSERT_TRUE(Finche([&] { return !wiz->isVisible() && Fermo(); }));
        ASSERT_TRUE(ed->Model().CellVM_At(2, 1));
        EXPECT_EQ(ed->Model().CellVM_At(2, 1)->FDisplayText, kPrefisso + u'1');
        ASSERT_TRUE(ed->Model().CellVM_At(4, 3));
        EXPECT_EQ(ed->Model().CellVM_At(4, 3)->FDisplayText, kPrefisso + u'6');
        testi_interi_test::FotoEControlla(Form(), u"season_02_grid_numbered"_s);

        // Saved: listed; "‹ Chiudi": the main view, the project read again with the new beach.
        ASSERT_TRUE(Premi(ed->sbtnToolbarSave));
        ASSERT_TRUE(Finche([&] {
            return f->Pagine()->currentIndex() == 0 && f->ElencoSpiagge()->isVisible() &&
                   f->ElencoSpiagge()->GetNumeroDiSpiaggeVisualizzate() == elencate + 1 && Fermo();
        })) << Messaggi();
        testi_interi_test::FotoEControlla(Form(), u"season_03_grid_saved"_s);
        ASSERT_TRUE(ChiudiCon(f, f->PulsanteChiudi()));
        const TSpiaggia* nuova = nullptr;
        ASSERT_TRUE(Finche([&] {
            nuova = nullptr;
            if (const TTopologia* t = TCalvexa::Instance().GetTopologia())
                for (const auto& b : t->Spiagge()->List())
                    if (!prima.contains(b->Id)) nuova = b.get();
            return nuova != nullptr;
        })) << "the project read again holds no new beach";
        QMap<QString, QString> celle;
        for (const auto& st : nuova->Settori()->ReadOnlyList())
            for (const auto& c : st->Celle()->List())
                if (c->Visibile) celle.insert(c->Codice, c->CellaId);
        QStringList attesi;
        for (int i = 1; i <= kPosti; ++i) attesi << kPrefisso + QString::number(i);
        ASSERT_EQ(celle.keys(), attesi);
        S().SpiaggiaId = nuova->Id;
        S().Celle = celle;
        S().NonRiusciti.remove(u"beach"_s);
        EXPECT_TRUE(Dialogo().Messaggi.isEmpty()) << Messaggi();
    }

    // A spot of the drawn beach booked from the map for today: the spot clicked, the right box's
    // add button, a price typed on the spot row (the new spot has no price-list row), the guest's
    // name, "Salva"; the beach window closed again.
    void Prenota() {
        if (!S().PrenotazioneId.isEmpty()) return;
        ASSERT_NO_FATAL_FAILURE(DisegnaSpiaggia());
        ASSERT_FALSE(S().NonRiusciti.contains(u"booking"_s)) << "needs the booking, which an earlier step failed to make";
        S().NonRiusciti.insert(u"booking"_s);
        SCOPED_TRACE("booking a spot of the drawn beach");
        TForm_StatoSpiaggia* w = ApriSpiaggia(true);
        ASSERT_TRUE(w);
        const QString cella = S().Celle.value(kPrefisso + u'1');
        ASSERT_TRUE(ClicSulPosto(w, cella));
        TFrame_StatoCella_GiornoOPorzione_Libero* libero = nullptr;
        ASSERT_TRUE(Finche([&] { return (libero = Visibile<TFrame_StatoCella_GiornoOPorzione_Libero>(w)) != nullptr; }));
        ASSERT_TRUE(Premi(libero->sbtnAggiungi));
        TFrame_Prenotazione_Aggiungi_Phone* wz = nullptr;
        ASSERT_TRUE(Finche([&] {
            wz = Visibile<TFrame_Prenotazione_Aggiungi_Phone>(w);
            return wz && w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_PrenotazioneAggiungi && wz->Righe() &&
                   wz->Righe()->lv->Count() > 0 && Fermo();
        })) << Messaggi();
        TAcquisti_RowModel* posto = nullptr;
        for (TAcquisti_RowModel* r : wz->Documento()->POS_Acquisto()->ToArray())
            if (!r->IsDeleted && r->ModelType == TModelTypes::Posto) posto = r;
        ASSERT_TRUE(posto);
        EXPECT_EQ(posto->ModelId, cella);
        EXPECT_EQ(DateOf(posto->DataDa), kOggi);

        // The price on the spot row's keypad.
        TQBX_ListView* lv = wz->Righe()->lv;
        int riga = -1;
        for (int i = 0; i < lv->Count() && riga < 0; ++i)
            if (!lv->Item(i)->IsHeaderOrFooter() && lv->Item(i)->Tag() == posto->ViewModelId()) riga = i;
        ASSERT_GE(riga, 0);
        ASSERT_TRUE(ScorriFinoA(lv, lv->model()->index(riga, 0)));
        ASSERT_TRUE(ClicRiga(lv, riga, -15));
        TFrame_POS_Documento_Row_PopupContent_v02feb2017* pop = nullptr;
        ASSERT_TRUE(Finche([&] { return (pop = wz->PopupRiga()) && !wz->PopupContenitore()->isHidden() && Fermo(); })) << Messaggi();
        ClicScheda(pop->tcEditItem, pop->tiPrice);
        ASSERT_TRUE(Finche([&] { return pop->tcEditItem->currentWidget() == pop->tiPrice && Fermo(); }));
        for (TPulsanteEnum k : {TPulsanteEnum::pos_key_Num4, TPulsanteEnum::pos_key_Num0})
            ASSERT_TRUE(Premi(pop->Tastiera()->Tasto(k)));
        ASSERT_TRUE(Premi(pop->Tastiera()->rBtnOK));
        ASSERT_TRUE(Finche([&] { return wz->PopupContenitore()->isHidden() && Fermo(); }));
        EXPECT_EQ(posto->PrezzoTotale, Currency(40));

        ASSERT_TRUE(Premi(wz->EdtGuestName()));
        QTest::keyClicks(wz->EdtGuestName(), kOspite);
        testi_interi_test::FotoEControlla(w, u"season_05_wizard"_s);
        ASSERT_TRUE(Premi(wz->BtnSalva()));
        ASSERT_TRUE(Finche([&] { return w->ViewAperta() == TForm_StatoSpiaggia::TViewAperta_Enum::va_Nessuna; })) << Messaggi();
        EXPECT_TRUE(Dialogo().Messaggi.isEmpty()) << Messaggi();
        ASSERT_TRUE(Finche([&] { return w->QuickStat() && w->QuickStat()->CelleOccupate.contains(cella) && InQuiete(w); }));
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"test"_s);
        ASSERT_TRUE(uso.Valido());
        QString id;
        for (const auto& b : uso.Valido()->Bookings()->List())
            if (b->OspiteNome == kOspite) id = b->Id;
        ASSERT_FALSE(id.isEmpty());
        testi_interi_test::FotoEControlla(w, u"season_06_booked"_s);
        ASSERT_TRUE(ChiudiSpiaggia(w));
        S().Cella = cella;
        S().PrenotazioneId = id;
        S().NonRiusciti.remove(u"booking"_s);
    }
};

// ---- the steps, in the order of the season

TEST_F(SeasonWalk, Step01_ABeachIsDrawnInTheGridEditor) {
    ASSERT_NO_FATAL_FAILURE(DisegnaSpiaggia());
    // Kept in the project's file.
    const auto letta = TTopologia_FileLocale_Helper::CaricaDaFileLocale();
    ASSERT_TRUE(letta);
    EXPECT_TRUE(letta->Spiagge()->Find(S().SpiaggiaId));
}

TEST_F(SeasonWalk, Step02_TheDrawnBeachIsOnTheMap) {
    ASSERT_NO_FATAL_FAILURE(DisegnaSpiaggia());
    TForm_StatoSpiaggia* w = ApriSpiaggia(true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->SpiaggiaId(), S().SpiaggiaId);
    // "Tutto": the whole beach in the view, each of its spots drawn inside it.
    QLabel* tutto = Visibile<QLabel>(w, [](QLabel* l) { return l->text() == u"Tutto"_s; });
    ASSERT_TRUE(tutto);
    ASSERT_TRUE(Premi(tutto));
    ASSERT_TRUE(Finche([&] { return !w->Viste().Viewport_Animazione_InCorso() && InQuiete(w); })) << PercheNonFermo();
    QWidget* vista = w->ImageViewer()->viewport();
    for (auto it = S().Celle.cbegin(); it != S().Celle.cend(); ++it) {
        QPointF p;
        ASSERT_TRUE(w->CentroCella(it.value(), p)) << it.key().toStdString() << " is not drawn";
        EXPECT_TRUE(vista->rect().contains(w->ImageViewer()->widget()->mapTo(vista, p.toPoint())))
            << it.key().toStdString() << " lies outside the map's view";
    }
    ASSERT_TRUE(w->QuickStat());
    EXPECT_EQ(w->QuickStat()->Liberi_Totale(), kPosti);
    testi_interi_test::FotoEControlla(w, u"season_04_map"_s);
    ASSERT_TRUE(ChiudiSpiaggia(w));
}

TEST_F(SeasonWalk, Step03_ASpotOfTheDrawnBeachIsBooked) {
    ASSERT_NO_FATAL_FAILURE(Prenota());
    QString err;
    auto m = AppServices().CreateBookingRepositoryController()->LeggiPODalRepository_Copia(S().PrenotazioneId, err);
    ASSERT_TRUE(m) << err.toStdString();
    EXPECT_EQ(m->OspiteNome, kOspite);
    EXPECT_TRUE(m->PosizioniSullaSpiaggia()->Find_CellaId_NonEliminata(S().Cella));
    EXPECT_EQ(m->TotaleDaPagare, Currency(40));
}

// "Stampa disegno spiaggia" of the beach window's menu, "Stampa su file (PDF)" chosen as the
// printer, the file named in the save dialog.
TEST_F(SeasonWalk, Step04_TheBeachIsPrintedToAPdf) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    ASSERT_NO_FATAL_FAILURE(DisegnaSpiaggia());
    TForm_StatoSpiaggia* w = ApriSpiaggia(true);
    ASSERT_TRUE(w);
    QLabel* icona = Visibile<QLabel>(w, [](QLabel* l) { return l->objectName() == u"imgMenuADiscesa"_s; });
    ASSERT_TRUE(icona);
    ASSERT_TRUE(Premi(icona->parentWidget()));
    ASSERT_TRUE(Finche([&] { return w->Sovrapposizioni().MenuADiscesa_Visibile() && Fermo(); }));
    QToolButton* voce = w->Sovrapposizioni().MenuADiscesa_Pulsante(7);
    ASSERT_TRUE(voce);
    ASSERT_EQ(voce->text(), u"Stampa disegno spiaggia"_s);
    ASSERT_TRUE(Premi(voce));
    auto& c = TPrintBitmap_ViewSettingsController::Instance();
    ASSERT_TRUE(Finche([&] { return c.IsVisible() && c.View() && Fermo(); })) << Messaggi();
    TFrame_PrintBitmap_Settings* v = c.View();
    ASSERT_TRUE(Premi(v->rMain_Row_DestinationPrinter));
    ASSERT_TRUE(Finche([&] { return v->PageId() == TPageId::pid_SelectPrinter && Fermo(); }));
    const QList<QListWidgetItem*> pdf = v->lvPrinters->findItems(TPrinterLayer::PdfFileDeviceName(), Qt::MatchExactly);
    ASSERT_EQ(pdf.size(), 1) << v->StampantiElencate().join(u'|').toStdString();
    ASSERT_TRUE(ScorriFinoA(v->lvPrinters, v->lvPrinters->model()->index(v->lvPrinters->row(pdf[0]), 0)));
    ASSERT_TRUE(Premi(v->lvPrinters->viewport(), v->lvPrinters->visualItemRect(pdf[0]).center()));
    ASSERT_TRUE(Premi(v->btnSelectDestination_OK));
    ASSERT_TRUE(Finche([&] { return v->PageId() == TPageId::pid_Main && Fermo(); }));
    EXPECT_EQ(v->txtSettings_DeviceName->text(), TPrinterLayer::PdfFileDeviceName());
    testi_interi_test::FotoEControlla(w, u"season_07_print_beach"_s);
    const QString path = S().Uscita->filePath(u"spiaggia.pdf"_s);
    const auto risposta = FileIn(path);
    ASSERT_TRUE(Premi(v->btnSettings_Print));
    ASSERT_TRUE(Finche([&] { return !c.IsVisible() && QFile::exists(path); })) << Messaggi();
    EXPECT_TRUE(risposta->Seen);
    const QString testo = pdf_test::TPdfPrinter::Text(path);
    EXPECT_TRUE(testo.contains(u"Pagina 1 | Calvexa"_s)) << testo.toStdString();
    EXPECT_TRUE(Dialogo().Messaggi.isEmpty()) << Messaggi();
    ASSERT_TRUE(Finche([&] { return InQuiete(w); })) << PercheNonFermo();
    ASSERT_TRUE(ChiudiSpiaggia(w));
}

// "Arrivi e Partenze": today's arrivals list, "Stampa", the print dialog's print to file.
TEST_F(SeasonWalk, Step05_TheArrivalsListIsPrintedToAPdf) {
    if (!pdf_test::TPdfPrinter::HaveTool()) GTEST_SKIP() << "pdftotext missing (Debian poppler-utils)";
    ASSERT_NO_FATAL_FAILURE(Prenota());
    ASSERT_TRUE(PremiTile(7));
    TFrame_ArriviEPartenze* v = Schermo<TFrame_ArriviEPartenze>(
        [](TFrame_ArriviEPartenze* x) { return x->Situazione() && !x->AggiornamentoInCorso() && !x->TotalsTaskRunning(); });
    ASSERT_TRUE(v);
    testi_interi_test::FotoEControlla(Form(), u"season_08_arrivals"_s);
    const QString path = S().Uscita->filePath(u"arrivi.pdf"_s);
    const auto risposta = print_dialogs_test::StampaSuFileIn(path);
    QPushButton* stampa = v->ViewGrid()->sbtnPrint;
    ASSERT_TRUE(Premi(stampa));
    ASSERT_TRUE(Finche([&] { return risposta->Seen && QFile::exists(path) && stampa->isEnabled(); })) << Messaggi();
    const QString testo = pdf_test::TPdfPrinter::Text(path);
    EXPECT_TRUE(testo.contains(kOspite)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(kPrefisso + u'1')) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"in data 10/07/24"_s)) << testo.toStdString();
    EXPECT_TRUE(Dialogo().Messaggi.isEmpty()) << Messaggi();
    ASSERT_TRUE(ChiudiCon(v, Pulsante(v, u"Indietro"_s)));
}

// "Rete", "Copia di sicurezza del progetto locale": a copy made; the project's beach file lost
// after it; the copy's "Ripristina" brings the file back as it was.
TEST_F(SeasonWalk, Step06_ACopyOfTheProjectIsMadeAndRestored) {
    ASSERT_NO_FATAL_FAILURE(DisegnaSpiaggia());
    ASSERT_TRUE(PremiTile(52));
    TFrame_Progetto_CacheLocale_Stato* rete =
        Schermo<TFrame_Progetto_CacheLocale_Stato>([](TFrame_Progetto_CacheLocale_Stato* x) { return !x->Righe().isEmpty(); });
    ASSERT_TRUE(rete);
    int riga = -1;
    for (int i = 0; i < rete->Righe().size() && riga < 0; ++i)
        if (!rete->Righe().at(i).Intestazione && rete->Righe().at(i).Tag == u"5"_s) riga = i;
    ASSERT_GE(riga, 0) << rete->Testo().toStdString();
    QListWidget* lista = Visibile<QListWidget>(rete);
    ASSERT_TRUE(lista);
    ASSERT_TRUE(ScorriFinoA(lista, lista->model()->index(riga, 0)));
    ASSERT_TRUE(Premi(lista->viewport(), lista->visualItemRect(lista->item(riga)).center()));
    TFrame_Progetto_Backup_ElencoBackupDisponibili* copie = Schermo<TFrame_Progetto_Backup_ElencoBackupDisponibili>(
        [](TFrame_Progetto_Backup_ElencoBackupDisponibili* x) { return !x->LavoroInCorso(); });
    ASSERT_TRUE(copie);
    const int primaCopie = copie->BackupDisponibiliCount();
    auto* crea = copie->findChild<QPushButton*>(u"sbtnList_CreateBackupNow"_s);
    ASSERT_TRUE(Premi(crea));
    ASSERT_TRUE(Finche([&] { return !copie->LavoroInCorso() && copie->BackupDisponibiliCount() == primaCopie + 1 && Fermo(); }))
        << Messaggi();
    EXPECT_FALSE(Dialogo().Domande.isEmpty()) << "the copy was made without its question";
    testi_interi_test::FotoEControlla(Form(), u"season_09_backup"_s);

    // The beach file lost; the newest copy restored (the first row).
    const QString file = TTopologia_FileLocale_Helper::GetFileLocale_PercorsoENome();
    QByteArray primaFile;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        primaFile = f.readAll();
    }
    ASSERT_TRUE(QFile::remove(file));
    Dialogo().Messaggi.clear();
    QPushButton* ripristina = Visibile<QPushButton>(copie, [](QPushButton* b) { return b->objectName() == u"sbtnRipristina"_s; });
    ASSERT_TRUE(ripristina);
    ASSERT_TRUE(Premi(ripristina));
    ASSERT_TRUE(Finche([&] { return !copie->LavoroInCorso() && !Dialogo().Messaggi.isEmpty() && QFile::exists(file); }))
        << Messaggi();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primaFile);
    testi_interi_test::FotoEControlla(Form(), u"season_10_restored"_s);
    // Back through both screens.
    ASSERT_TRUE(Premi(copie->findChild<QPushButton*>(u"sbtnList_ToolbarBack"_s)));
    QPushButton* indietro = nullptr;
    ASSERT_TRUE(Finche([&] {
        indietro = Visibile<QPushButton>(rete, [](QPushButton* b) { return b->objectName() == u"sbtnToolbar_Back"_s; });
        return indietro && Fermo();
    }));
    ASSERT_TRUE(ChiudiCon(rete, indietro));
}

// "QR-Code posti spiaggia": the drawn beach, "Genera uno", its first spot, "Salva" to a PNG; the
// side menu's "Controlla scheda" reads the picture: a spot's code is no pass.
TEST_F(SeasonWalk, Step07_ASpotsQrCodeIsSavedAndReadInThePassReader) {
    ASSERT_NO_FATAL_FAILURE(DisegnaSpiaggia());
    ASSERT_TRUE(PremiTile(13));
    TFrame_QRCode_Draw_PostiSpiaggia_MAIN* qr = Schermo<TFrame_QRCode_Draw_PostiSpiaggia_MAIN>();
    ASSERT_TRUE(qr);
    // The drawn beach is the project's last, so the list's last entry.
    const int sp = qr->cbSpiaggia->count() - 1;
    ASSERT_GE(sp, 0) << "the QR screen lists no beach";
    ScegliConTasti(qr->cbSpiaggia, sp);
    ASSERT_EQ(qr->SpiaggiaCorrente(), S().SpiaggiaId);
    ASSERT_TRUE(SchedaDi(qr->tabs, qr->FView_SpotList));
    TFrame_QRCode_Draw_PostiSpiaggia_ElencoPosti* elenco = qr->FView_SpotList;
    const QString cella = S().Celle.value(kPrefisso + u'1');
    int riga = -1;
    ASSERT_TRUE(Finche([&] {
        for (int i = 0; i < elenco->lvPostiLiberi->count() && riga < 0; ++i)
            if (elenco->lvPostiLiberi->item(i)->data(Qt::UserRole).toString() == cella) riga = i;
        return riga >= 0 && Fermo();
    })) << "the spot N1 is not in the list";
    QListWidget* lv = elenco->lvPostiLiberi;
    ASSERT_TRUE(ScorriFinoA(lv, lv->model()->index(riga, 0)));
    ASSERT_TRUE(Premi(lv->viewport(), lv->visualItemRect(lv->item(riga)).center()));
    ASSERT_TRUE(Finche([&] { return elenco->SelectedCellId() == cella && Fermo(); }));
    testi_interi_test::FotoEControlla(Form(), u"season_11_qr"_s);
    const QString png = S().Uscita->filePath(u"posto.png"_s);
    {
        const auto risposta = FileIn(png);
        ASSERT_TRUE(Premi(elenco->btnSalva));
        ASSERT_TRUE(Finche([&] { return QFile::exists(png); })) << Messaggi();
    }
    // The picture holds the spot's code.
    const QStringList testi = TQRCode_Decoder::Decode(QImage(png));
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi[0].contains(u"S:"_s + TQRCode_PostoSpiaggia_Data::GUID_Normalize(cella))) << testi[0].toStdString();
    ASSERT_TRUE(ChiudiCon(qr, qr->btnChiudi));

    // The pass reader: the picture opened from its file.
    ASSERT_TRUE(PremiNelMenuLaterale(4));
    TForm_BarcodeScan* lettore = Schermo<TForm_BarcodeScan>();
    ASSERT_TRUE(lettore);
    {
        const auto risposta = FileIn(png);
        ASSERT_TRUE(Premi(lettore->btnApriImmagine));
        ASSERT_TRUE(Finche([&] { return risposta->Seen && !lettore->RicercaInCorso() && lettore->RisultatoTesto() == u"Lettura non riuscita!"_s; }))
            << lettore->RisultatoTesto().toStdString();
    }
    // The picture was opened and read: its code is a spot's, not a pass.
    EXPECT_FALSE(lettore->imgAnteprima->pixmap().isNull());
    testi_interi_test::FotoEControlla(lettore, u"season_12_pass_reader"_s);
    ASSERT_TRUE(ChiudiCon(lettore, lettore->btnIndietro));
}

// The side menu's "Corsi": a new course named, a session added on its "Sessioni" tab, both saved.
TEST_F(SeasonWalk, Step08_ACourseWithASessionIsAdded) {
    ASSERT_TRUE(PremiNelMenuLaterale(64));
    TFrame_Courses_Main* corsi = Schermo<TFrame_Courses_Main>();
    ASSERT_TRUE(corsi);
    const int prima = corsi->CoursesModel()->Count();
    ASSERT_TRUE(Premi(corsi->View_Courses()->sbtnToolbarBottom_Add));
    TFrame_Course_AddEdit* corso = nullptr;
    ASSERT_TRUE(Finche([&] { return corsi->DetailPageShown() && (corso = corsi->View_Course()) && corso->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(corso->EditCourseName));
    QTest::keyClicks(corso->EditCourseName, kCorso);
    ASSERT_TRUE(ClicScheda(corso->tcCourse, corso->tiCourseSessions));
    TFrame_CourseSessions_ListView* sessioni = corso->View_Sessions();
    ASSERT_TRUE(Finche([&] { return sessioni && sessioni->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(sessioni->sbtnToolbarBottom_Add));
    TFrame_CouseSession_AddEdit* sessione = nullptr;
    ASSERT_TRUE(Finche([&] { return corso->SessionPageShown() && (sessione = corso->View_Session_AddEdit()) && sessione->isVisible() && Fermo(); }));
    ASSERT_TRUE(Premi(sessione->EditSessionName));
    QTest::keyClicks(sessione->EditSessionName, kSessione);
    ASSERT_TRUE(Premi(sessione->sbtnStartTime_SetTime_A));
    ASSERT_TRUE(Premi(sessione->sbtnEndTime_SetDuration_B));
    testi_interi_test::FotoEControlla(corsi->window(), u"season_13_session"_s);
    ASSERT_TRUE(Premi(sessione->sbtnToolbarTop_Save));
    ASSERT_TRUE(Finche([&] { return !corso->SessionPageShown() && sessioni->lv->topLevelItemCount() == 1 && Fermo(); })) << Messaggi();
    ASSERT_TRUE(Premi(corso->sbtnToolbarTop_Save));
    // The list slid back in (a slide just started may not run yet when the screen looks still).
    ASSERT_TRUE(Finche([&] { return !corsi->DetailPageShown() && corsi->tiAnimation_List->pos() == QPoint(0, 0) && Fermo(); }))
        << Messaggi();
    ASSERT_EQ(corsi->CoursesModel()->Count(), prima + 1);
    const TCorso* nuovo = nullptr;
    for (int i = 0; i < corsi->CoursesModel()->Count(); ++i)
        if (corsi->CoursesModel()->Items(i)->CourseName == kCorso) nuovo = corsi->CoursesModel()->Items(i);
    ASSERT_TRUE(nuovo);
    ASSERT_EQ(nuovo->Sessions()->Count(), 1);
    EXPECT_TRUE(corsi->View_Courses()->Row(nuovo->CourseId)) << "the list shows no row of the new course";
    EXPECT_TRUE(Dialogo().Messaggi.isEmpty()) << Messaggi();
    testi_interi_test::FotoEControlla(corsi->window(), u"season_14_courses"_s);
    ASSERT_TRUE(ChiudiCon(corsi, Pulsante(corsi, u"Annulla"_s)));
}

// The side menu's "Calvexa TV": the show switched on for the drawn beach and saved; the page
// fetched from the port the program listens on.
TEST_F(SeasonWalk, Step09_TheTvPageIsStartedAndServesTheDrawnBeach) {
    ASSERT_NO_FATAL_FAILURE(DisegnaSpiaggia());
    ASSERT_TRUE(PremiNelMenuLaterale(66));
    TFrame_Tidora_Cfg* tv = Schermo<TFrame_Tidora_Cfg>();
    ASSERT_TRUE(tv);
    // "Attivazione": the show on.
    ASSERT_TRUE(SchedaDi(tv->Tabs, tv->chkWebUpload_Enable));
    if (!tv->chkWebUpload_Enable->isChecked()) ASSERT_TRUE(Spunta(tv->chkWebUpload_Enable));
    ASSERT_TRUE(tv->chkWebUpload_Enable->isChecked());
    // "Contenuto": the drawn beach (the project's last, so the list's last entry), with the spots'
    // codes.
    ASSERT_TRUE(SchedaDi(tv->Tabs, tv->cbQualeSpiaggia));
    if (!tv->chkMostraCodiceDelPostoSpiaggia->isChecked()) ASSERT_TRUE(Spunta(tv->chkMostraCodiceDelPostoSpiaggia));
    ASSERT_TRUE(tv->chkMostraCodiceDelPostoSpiaggia->isChecked());
    const int sp = tv->cbQualeSpiaggia->count() - 1;
    ASSERT_GE(sp, 0) << "the TV page lists no beach";
    // The beach list takes keys once the show is on.
    ASSERT_TRUE(Finche([&] { return tv->cbQualeSpiaggia->isEnabled(); }));
    ScegliConTasti(tv->cbQualeSpiaggia, sp);
    ASSERT_EQ(tv->cbQualeSpiaggia->currentIndex(), sp);
    testi_interi_test::FotoEControlla(Form(), u"season_15_tv"_s);
    ASSERT_TRUE(ChiudiCon(tv, Pulsante(tv, u"Salva"_s)));
    EXPECT_TRUE(Dialogo().Messaggi.isEmpty()) << Messaggi();
    uint16_t porta = 0;
    ASSERT_TRUE(Finche([&] { return (porta = Form()->EmbeddedWebServer_Porta()) != 0; })) << "the TV page does not listen";

    QNetworkAccessManager rete;
    QNetworkRequest req(QUrl(u"http://127.0.0.1:%1/beach.html"_s.arg(porta)));
    std::unique_ptr<QNetworkReply> r(rete.get(req));
    ASSERT_TRUE(Finche([&] { return r->isFinished(); }));
    EXPECT_EQ(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << r->errorString().toStdString();
    const QString pagina = QString::fromUtf8(r->readAll());
    if (qEnvironmentVariableIsSet("CALVEXA_SCREENSHOT_DIR")) {
        QFile f(qEnvironmentVariable("CALVEXA_SCREENSHOT_DIR") + u"/season_tv_page.html"_s);
        if (f.open(QIODevice::WriteOnly)) f.write(pagina.toUtf8());
    }
    for (auto it = S().Celle.cbegin(); it != S().Celle.cend(); ++it)
        EXPECT_TRUE(pagina.contains(it.key())) << it.key().toStdString() << " is not on the page";
}

// "Esporta": the booking data, a file named without its extension, "Avvia esportazione": the
// archive is written with ".zip" and the operator told.
TEST_F(SeasonWalk, Step10_TheDataAreExportedToAZip) {
    ASSERT_TRUE(PremiTile(61));
    TFrameEsporta* e = Schermo<TFrameEsporta>();
    ASSERT_TRUE(e);
    ASSERT_TRUE(Premi(e->rbEsportaDati));
    ASSERT_TRUE(Premi(e->sbtnPasso_CosaEsportare_Avanti));
    ASSERT_TRUE(Finche([&] { return e->edtFile->isVisible() && Fermo(); }));
    const QString base = S().Uscita->filePath(u"stagione"_s);
    ASSERT_TRUE(Premi(e->edtFile));
    e->edtFile->selectAll();
    QTest::keyClicks(e->edtFile, base);
    ASSERT_TRUE(Premi(e->sbtnPassoDirezione_Avanti));
    ASSERT_TRUE(Finche([&] { return e->sbtnAvviaEsportazione->isVisible() && Fermo(); }));
    testi_interi_test::FotoEControlla(Form(), u"season_16_export"_s);
    ASSERT_TRUE(Premi(e->sbtnAvviaEsportazione));
    const QString zip = base + u".zip"_s;
    ASSERT_TRUE(Finche([&] { return !e->EsportazioneInCorso() && QFile::exists(zip) && !Dialogo().Messaggi.isEmpty(); })) << Messaggi();
    EXPECT_EQ(Dialogo().Messaggi.last(), TFrameEsporta::TestoEsportazioneCompletata(zip));
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(4), QByteArray("PK\x03\x04", 4));
    // Closed by its "×", the main view back.
    QPointer<TFrameEsporta> vivo(e);
    if (vivo && vivo->isVisible()) {
        QToolButton* chiudi = nullptr;
        for (QToolButton* b : {e->sbtnAnnulla1, e->sbtnAnnulla2, e->sbtnAnnulla3})
            if (b && b->isVisible()) chiudi = b;
        ASSERT_TRUE(ChiudiCon(e, chiudi));
    }
}

}  // namespace
}  // namespace SeasonWalk_Test_detail
