/*
 * A frame that turns text, a page tab and half-day buttons into one asynchronous booking search,
 * then shows the answer in a list and a chosen booking in a card on top. Changes by the user meet
 * in Internal_UIModificata, which locks the buttons and starts Internal_EseguiRicerca from a
 * timer; the reading's callback later leads to LetturaTerminata and the list. FRicercaInCorso
 * admits one search at a time, and Ripristina gives the controls back on each way out. FMostre
 * tells an answer asked for in an earlier showing from a current one. Cerca_RegistraComando
 * creates the frame on demand and reuses it.
 */
#include "UI/PrenotazioneScheda/Frame_Cerca_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Prenotazioni_ListView_Unit.h"
#include "UI/Finestra/IFinestraPrincipale_Unit.h"
#include "App/Main_Comandi_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------------------------

TFrame_Cerca_QuandoPulsanti::TFrame_Cerca_QuandoPulsanti(QWidget* a_owner, const QString& a_gruppo) : QWidget(a_owner) {
    setObjectName(a_gruppo);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 8, 0, 8);
    auto* gruppo = new QButtonGroup(this);
    // In an exclusive group a click cannot uncheck the checked button, so "none pressed" exists
    // only until the first choice or the first SetQuandoValore.
    gruppo->setExclusive(true);
    h->addStretch(1);
    const auto pulsante = [&](const QString& a_stile) {
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setFixedSize(104, 34);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(u"QPushButton{background:#FFFFFF;border:1px solid #2E8B57;%1}QPushButton:checked{background:#2E8B57;color:#FFFFFF;}"_s.arg(a_stile));
        gruppo->addButton(b);
        h->addWidget(b);
        // clicked comes from the user and not from setChecked, so SetQuandoValore never starts a
        // search through here. A click on the button already checked does emit it, and so repeats
        // the search.
        connect(b, &QPushButton::clicked, this, [this] {
            if (FPuoiModificare && FOnModificato) FOnModificato();
        });
        return b;
    };
    sbtnMattina = pulsante(u"border-top-left-radius:6px;border-bottom-left-radius:6px;"_s);
    sbtnPomeriggio = pulsante(QString());
    sbtnTutti = pulsante(u"border-top-right-radius:6px;border-bottom-right-radius:6px;"_s);
    h->addStretch(1);
    Traduci();
}

void TFrame_Cerca_QuandoPulsanti::Traduci() {
    sbtnMattina->setText(TTraduci::Id(43));
    sbtnPomeriggio->setText(TTraduci::Id(44));
    sbtnTutti->setText(TTraduci::Id(45));
}

bool TFrame_Cerca_QuandoPulsanti::GetAlmenoUnPulsantePremuto() const {
    return sbtnMattina->isChecked() || sbtnPomeriggio->isChecked() || sbtnTutti->isChecked();
}

// The result is 2 both for the third button and when no button is pressed. The numbers are cast
// straight to the arrivals and departures enums in Internal_AggiornaListView, so they must change
// together with them.
int32_t TFrame_Cerca_QuandoPulsanti::GetQuandoValore() const {
    return sbtnMattina->isChecked() ? 0 : sbtnPomeriggio->isChecked() ? 1 : 2;
}

void TFrame_Cerca_QuandoPulsanti::SetQuandoValore(int32_t a_valore) {
    FQuandoImpostato = true;
    // Out-of-range values go to the nearest end: -1 presses the first button, 7 the third.
    FQuandoValore = std::clamp(a_valore, 0, 2);
    (FQuandoValore == 0 ? sbtnMattina : FQuandoValore == 1 ? sbtnPomeriggio : sbtnTutti)->setChecked(true);
}

// The flag stops FOnModificato and setEnabled stops the click itself. Internal_UIModificata locks
// with false and Ripristina unlocks with true.
void TFrame_Cerca_QuandoPulsanti::SetPuoiModificare(bool a_si) {
    FPuoiModificare = a_si;
    for (QPushButton* b : {sbtnMattina, sbtnPomeriggio, sbtnTutti}) b->setEnabled(a_si);
}

// ---------------------------------------------------------------------------------------------

TFrame_Cerca::TFrame_Cerca(QWidget* a_owner, std::shared_ptr<TFrame_Prenotazione_Scheda_Phone_Dipendenze> a_dipScheda)
    : QWidget(a_owner), FDipScheda(std::move(a_dipScheda)) {
    setObjectName(u"Frame_Cerca"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Cerca{background:#FFFFFF;}"_s);
    // rAttesa, which resizeEvent uses, does not exist yet at this point. Qt holds back the resize
    // event of a hidden widget until it is shown, so resizeEvent runs only after the constructor
    // has finished.
    resize(432, 524);
    // The topology is taken once here and handed to each reading this frame starts.
    FTopologia = TCalvexa::Instance().ControllerDelModelloTopologia()->TopologiaCondivisa();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lyCerca = new QWidget(this);
    outer->addWidget(lyCerca);
    auto* v = new QVBoxLayout(lyCerca);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* rToolbarTop = new QWidget(lyCerca);
    rToolbarTop->setObjectName(u"rToolbarTop"_s);
    rToolbarTop->setAttribute(Qt::WA_StyledBackground, true);
    rToolbarTop->setStyleSheet(u"#rToolbarTop{background:#EFEFEF;}"_s);
    rToolbarTop->setFixedHeight(90);
    auto* tv = new QVBoxLayout(rToolbarTop);
    tv->setContentsMargins(6, 4, 6, 0);
    auto* riga1 = new QHBoxLayout();
    btnIndietro = new QToolButton(rToolbarTop);
    btnIndietro->setCursor(Qt::PointingHandCursor);
    btnIndietro->setStyleSheet(u"QToolButton{color:#1C8C1C;font-weight:bold;border:none;}"_s);
    edtCerca = new QLineEdit(rToolbarTop);
    edtCerca->setMinimumWidth(220);
    // Return is caught in eventFilter instead of through a signal of the line edit.
    edtCerca->installEventFilter(this);
    btnCercaClear = new QToolButton(rToolbarTop);
    btnCercaClear->setText(u"✕"_s);
    btnCercaClear->setCursor(Qt::PointingHandCursor);
    riga1->addWidget(btnIndietro);
    riga1->addStretch(1);
    riga1->addWidget(edtCerca, 3);
    riga1->addWidget(btnCercaClear);
    riga1->addStretch(1);
    tv->addLayout(riga1);
    chkCercaAncheInTarga = new QCheckBox(u"Cerca anche in Gruppo, Targa, ecc.. (più lento)"_s, rToolbarTop);
    chkCercaAncheInTarga->setFixedHeight(42);
    tv->addWidget(chkCercaAncheInTarga, 0, Qt::AlignHCenter);
    v->addWidget(rToolbarTop);

    tcCerca = new QTabBar(lyCerca);
    tcCerca->setExpanding(true);
    tcCerca->setFixedHeight(50);
    // The first addTab makes tab 0 current and emits currentChanged. The signal is connected only
    // further down, so building the tabs calls no handler. The titles are set by Traduci.
    tcCerca->addTab(QString());
    tcCerca->addTab(QString());
    tcCerca->addTab(QString());
    tcCerca->setStyleSheet(u"QTabBar::tab{border-top:2px solid #228B22;padding:8px;}QTabBar::tab:selected{background:#E8F5E8;}"_s);
    v->addWidget(tcCerca);

    rectangleSuperiore = new QWidget(lyCerca);
    rectangleSuperiore->setObjectName(u"rectangleSuperiore"_s);
    rectangleSuperiore->setAttribute(Qt::WA_StyledBackground, true);
    auto* rs = new QVBoxLayout(rectangleSuperiore);
    rs->setContentsMargins(0, 0, 0, 0);
    FView_Arrivi_PulsantiSuperiori = new TFrame_Cerca_Arrivi_Pulsanti(rectangleSuperiore);
    FView_Partenze_PulsantiSuperiori = new TFrame_Cerca_Partenze_Pulsanti(rectangleSuperiore);
    rs->addWidget(FView_Arrivi_PulsantiSuperiori);
    rs->addWidget(FView_Partenze_PulsantiSuperiori);
    v->addWidget(rectangleSuperiore);

    FViewListView = new TFrame_Prenotazioni_ListView(lyCerca);
    v->addWidget(FViewListView, 1);

    // The waiting cover is a child of the frame itself and in no layout, so that it can lie over
    // lyCerca. Its geometry is therefore set by hand in resizeEvent and Attesa.
    rAttesa = new QWidget(this);
    rAttesa->setObjectName(u"rAttesaCerca"_s);
    rAttesa->setAttribute(Qt::WA_StyledBackground, true);
    rAttesa->setStyleSheet(u"#rAttesaCerca{background:rgba(255,255,255,120);}"_s);
    auto* av = new QVBoxLayout(rAttesa);
    auto* al = new QLabel(u"Attendere"_s, rAttesa);
    al->setAlignment(Qt::AlignCenter);
    av->addWidget(al);
    rAttesa->hide();

    // These callbacks capture this; PrimaDiChiamareFree of the two button strips drops them again.
    FView_Arrivi_PulsantiSuperiori->FOnModificato = [this] { Internal_UIModificata(); };
    FView_Partenze_PulsantiSuperiori->FOnModificato = [this] { Internal_UIModificata(); };
    FViewListView->FOnSelect = [this](TFrame_Prenotazioni_ListView*, const TPrenotazioni_ListView_OnSelect_Args& a_args) {
        SchedaPrenotazione_Mostra(a_args.Model);
    };
    connect(tcCerca, &QTabBar::currentChanged, this, [this](int a_i) { tcCercaChange(a_i); });
    connect(chkCercaAncheInTarga, &QCheckBox::toggled, this, [this](bool) { chkCercaAncheInTargaChange(); });
    connect(btnCercaClear, &QToolButton::clicked, this, [this] { btnCercaClearClick(); });
    connect(btnIndietro, &QToolButton::clicked, this, [this] { btnIndietroClick(); });
    Traduci();
    // Passing false brings the strip in line with the first tab without starting a search.
    Internal_AggiornaPulsantiSuperiori(false);
}

// The child widgets are still alive in this body, since Qt deletes them later in the base
// destructor, so the calls on them are valid.
TFrame_Cerca::~TFrame_Cerca() { PrimaDiChiamareFree(); }

void TFrame_Cerca::PrimaDiChiamareFree() {
    // The owner may call this before deleting the frame, and the destructor calls it again; the
    // second call must do nothing.
    if (FLiberato) return;
    FLiberato = true;
    // With the callback gone, a CloseView still waiting in the Back button's timer does nothing.
    FOnClose = nullptr;
    // The controller goes first because its callback writes into FLetturaStatoSpiaggia_Risultato
    // and starts a timer on this frame.
    if (FLetturaStatoSpiaggia_Controller) FLetturaStatoSpiaggia_Controller->PrimaDiChiamareFree();
    FLetturaStatoSpiaggia_Controller.reset();
    FView_Arrivi_PulsantiSuperiori->PrimaDiChiamareFree();
    FView_Partenze_PulsantiSuperiori->PrimaDiChiamareFree();
    FViewListView->PrimaDiChiamareFree();
    if (FView_SchedaPrenotazione) FView_SchedaPrenotazione->PrimaDiChiamareFree();
    // The result goes last: the card may have been given a raw pointer to its booking list, so the
    // views are told to finish before it is let go.
    FLetturaStatoSpiaggia_Risultato.reset();
}

void TFrame_Cerca::Traduci() {
    btnIndietro->setText(TTraduci::Id(38));
    edtCerca->setPlaceholderText(TTraduci::Id(1548));
    tcCerca->setTabText(0, TTraduci::Id(40));
    tcCerca->setTabText(1, TTraduci::Id(41));
    tcCerca->setTabText(2, TTraduci::Id(42));
    FView_Arrivi_PulsantiSuperiori->Traduci();
    FView_Partenze_PulsantiSuperiori->Traduci();
    FViewListView->Traduci();
}

void TFrame_Cerca::resizeEvent(QResizeEvent* a_ev) {
    QWidget::resizeEvent(a_ev);
    rAttesa->setGeometry(rect());
    // The card is in no layout either, and it exists only after the first booking has been opened.
    if (FView_SchedaPrenotazione) FView_SchedaPrenotazione->setGeometry(rect());
}

bool TFrame_Cerca::eventFilter(QObject* a_obj, QEvent* a_ev) {
    if (a_obj == edtCerca && a_ev->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(a_ev);
        // Only a Return or Enter without modifiers starts the search. Returning true consumes the
        // key, so the line edit does not handle it as well.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            edtCercaInvio();
            return true;
        }
    }
    return QWidget::eventFilter(a_obj, a_ev);
}

void TFrame_Cerca::CloseView() {
    if (FOnClose) FOnClose();
}

void TFrame_Cerca::PreparaPerAnimazioneDiIngresso() {
    // Every showing starts on "Cerca" with an empty field and an empty list.
    ++FMostre;
    // A Back tap of the showing before must not leave the button dead in this one.
    FTimerIndietro_InCorso = false;
    // If the tab really changes, setCurrentIndex calls tcCercaChange, which asks for a search. The
    // counter goes 0 to 1 here, to 2 and back to 1 inside Internal_AggiornaPulsantiSuperiori, and
    // Internal_UIModificata then sees 1 and returns.
    ++FNonRispondereAlleModificheUI_Count;
    tcCerca->setCurrentIndex(0);
    --FNonRispondereAlleModificheUI_Count;
    // Needed as an explicit call because setCurrentIndex emits nothing when the first tab was
    // already the current one.
    Internal_AggiornaPulsantiSuperiori(false);
    FViewListView->Clear();
    // No handler is connected to the text's changes, so clearing the field starts no search. The
    // check box keeps its state from one showing to the next.
    edtCerca->clear();
}
void TFrame_Cerca::AnimazioneDiAperturaTerminata() { edtCerca->setFocus(); }
// Empties the list only; the text, the page and the last result stay as they are.
void TFrame_Cerca::Clear() { FViewListView->Clear(); }

TCercaPagina_Enum TFrame_Cerca::Pagina() const {
    // An index other than 1 or 2, including the -1 of a tab bar with no current tab, counts as the
    // text page.
    const int i = tcCerca->currentIndex();
    return i == 1 ? TCercaPagina_Enum::CercaPagina_Arrivi : i == 2 ? TCercaPagina_Enum::CercaPagina_Partenze : TCercaPagina_Enum::CercaPagina_Cerca;
}

void TFrame_Cerca::edtCercaInvio() {
    edtCerca->clearFocus();
    Internal_UIModificata();
}

// The index is not used: the handler reads the current page again through Pagina().
void TFrame_Cerca::tcCercaChange(int) { Internal_AggiornaPulsantiSuperiori(true); }
void TFrame_Cerca::chkCercaAncheInTargaChange() { Internal_UIModificata(); }

// On the text page the search that follows finds an empty field and just empties the list. On the
// other two pages it reads today's bookings again, without a text filter.
void TFrame_Cerca::btnCercaClearClick() {
    edtCerca->clear();
    Internal_UIModificata();
}

void TFrame_Cerca::btnIndietroClick() {
    // A second tap while the timer is pending is ignored, so FOnClose is called once per closing.
    if (FTimerIndietro_InCorso) return;
    FTimerIndietro_InCorso = true;
    TTimerOneShot::Start(60, this, [this] {
        (void)TUIExceptionGuard::Esegui(objectName(), [this] { CloseView(); });
        // Reached also when CloseView throws, because the guard catches the exception; otherwise
        // the button would stay dead until the next showing.
        FTimerIndietro_InCorso = false;
    });
}

// The common entry for a change of text, check box, page or half day. The buttons are locked at
// once, while the search itself runs from a timer, after the handler of the control has returned.
// Changes made by code are kept out by raising FNonRispondereAlleModificheUI_Count around them.
void TFrame_Cerca::Internal_UIModificata() {
    if (FNonRispondereAlleModificheUI_Count > 0) return;
    FView_Arrivi_PulsantiSuperiori->SetPuoiModificare(false);
    FView_Partenze_PulsantiSuperiori->SetPuoiModificare(false);
    TTimerOneShot::Start(30, this, [this] {
        // An exception may leave the search half started. Without this reset FRicercaInCorso would
        // stay true and each later search would be turned away.
        if (!TUIExceptionGuard::Esegui(objectName(), [this] { Internal_EseguiRicerca(); })) {
            FRicercaInCorso = false;
            Ripristina();
        }
    });
}

void TFrame_Cerca::Attesa(bool a_si) {
    rAttesa->setGeometry(rect());
    rAttesa->setVisible(a_si);
    // raise puts the cover above children created after it, such as the booking card.
    if (a_si) rAttesa->raise();
}

// Undoes the locks of Internal_UIModificata and Internal_EseguiRicerca together with the waiting
// cover. It leaves FRicercaInCorso alone: each caller clears that flag first.
void TFrame_Cerca::Ripristina() {
    for (QWidget* w : {static_cast<QWidget*>(chkCercaAncheInTarga), static_cast<QWidget*>(edtCerca),
                       static_cast<QWidget*>(btnCercaClear), static_cast<QWidget*>(btnIndietro)})
        w->setEnabled(true);
    FView_Arrivi_PulsantiSuperiori->SetPuoiModificare(true);
    FView_Partenze_PulsantiSuperiori->SetPuoiModificare(true);
    Attesa(false);
}

// Builds the reading's arguments from the controls and starts it. The method returns while the
// reading is still under way, with the controls locked; the timer set by the controller's callback
// unlocks them. The paths that start no reading must unlock them here.
void TFrame_Cerca::Internal_EseguiRicerca() {
    // The search under way goes on and this request is dropped. It only gives back the buttons
    // that Internal_UIModificata has just locked.
    if (FRicercaInCorso) {
        FView_Arrivi_PulsantiSuperiori->SetPuoiModificare(true);
        FView_Partenze_PulsantiSuperiori->SetPuoiModificare(true);
        return;
    }
    FRicercaInCorso = true;
    Attesa(true);
    const TCercaPagina_Enum tipo = Pagina();
    const bool conPeriodo = tipo != TCercaPagina_Enum::CercaPagina_Cerca;
    std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen> sel = TRepository_Prenotazioni_Select_Args30gen::Create();
    // Arrivals and departures are read for the whole of today. The half day is not part of the
    // query; it is applied when the list is filled. The text page sets no period.
    if (conPeriodo) sel->GetPeriodBuilder()->ImpostaPeriodo(TSingoloGiorno_Porzione_Enum::TuttoIlGiorno, TClock::Today());
    const QString testo = edtCerca->text().trimmed();
    // A text of blanks only is trimmed to empty and counts as no text. On the text page that means
    // an empty list without a reading; on the other pages an empty text is a normal search of the
    // day.
    if (!conPeriodo && testo.isEmpty()) {
        FViewListView->Clear();
        FRicercaInCorso = false;
        Ripristina();
        return;
    }
    sel->SetClienteNome(testo);
    sel->SetTestoGenerico(testo);
    sel->SetGeneraStatoOccupazione(false);
    sel->SetCaricaAncheTesti(true);
    // With the box ticked the text moves instead of being added: for "AB12" the name and the
    // generic text become empty and only the wider search receives "AB12". With the box clear,
    // "AB12" goes to the first two and the wider search gets an empty text.
    if (chkCercaAncheInTarga->isChecked()) {
        sel->SetClienteNome(QString());
        sel->SetTestoGenerico(QString());
        sel->SetCercaAncheInTarga(true);
        sel->SetTestoDaCercareInTarga(testo);
    } else {
        sel->SetCercaAncheInTarga(false);
        sel->SetTestoDaCercareInTarga(QString());
    }
    std::shared_ptr<const IRepository_Prenotazioni_Select_Args> args = sel->Build();
    LetturaStatoSpiaggia_InizializzaSeNecessario();
    FLetturaStatoSpiaggia_InCorso = true;
    // The cover keeps the mouse away from these controls; disabling them keeps the keyboard away
    // too.
    for (QWidget* w : {static_cast<QWidget*>(chkCercaAncheInTarga), static_cast<QWidget*>(edtCerca),
                       static_cast<QWidget*>(btnCercaClear), static_cast<QWidget*>(btnIndietro)})
        w->setEnabled(false);
    // Counts attempts to read, including one whose start is refused below. An empty text search
    // returns earlier and is not counted.
    ++FLetture;
    // Must be noted before the reading starts, because LetturaTerminata compares it with the
    // showing current at the end.
    FMostraDellaLettura = FMostre;
    QString msg;
    // When the start returns false, the flags and the controls are put back at once instead of
    // waiting for an answer.
    if (!FLetturaStatoSpiaggia_Controller->AvviaLetturaDelloStatoSpiaggaNelPeriodo(u"Finestra CERCA"_s, std::move(args), nullptr,
                                                                                   FTopologia, msg)) {
        FLetturaStatoSpiaggia_InCorso = false;
        FRicercaInCorso = false;
        Ripristina();
    }
}

// The controller is made at the first search that needs a reading and then serves the later ones.
void TFrame_Cerca::LetturaStatoSpiaggia_InizializzaSeNecessario() {
    if (FLetturaStatoSpiaggia_Controller) return;
    FLetturaStatoSpiaggia_Risultato.reset();
    FLetturaStatoSpiaggia_InCorso = false;
    FLetturaStatoSpiaggia_Controller = std::make_unique<TLetturaStatoSpiaggia_Controller>(u"TFrame_Cerca"_s);
    // The callback only stores the result and leaves the work to a timer, so the list and any
    // message are handled after the controller's call has returned. From here until that timer,
    // the stored result can be newer than what the list shows.
    FLetturaStatoSpiaggia_Controller->SetOnDataReceivedProc([this](std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_r) {
        // The list may still show the bookings of the result before: it holds that one itself.
        FLetturaStatoSpiaggia_Risultato = std::move(a_r);
        TTimerOneShot::Start(10, this, [this] {
            (void)TUIExceptionGuard::Esegui(objectName(), [this] { LetturaTerminata(); });
            // Follows the guarded call so that it also runs when LetturaTerminata throws or
            // ignores an outdated answer; the next search depends on it.
            FRicercaInCorso = false;
            Ripristina();
        });
    });
}

void TFrame_Cerca::LetturaTerminata() {
    FLetturaStatoSpiaggia_InCorso = false;
    // For example, a reading started in showing 3 that ends after the frame was reopened finds
    // FMostre at 4. Its bookings and its error are both dropped, and the caller still unlocks the
    // controls.
    if (FMostraDellaLettura != FMostre) return;  // asked before this showing
    if (FLetturaStatoSpiaggia_Risultato && FLetturaStatoSpiaggia_Risultato->LetturaOK()) {
        Internal_AggiornaListView();
        return;
    }
    // Never the bookings of the search before as the answer to this one.
    FViewListView->Aggiorna({}, QString());
    // Without a result object the message carries no detail.
    const QString err = FLetturaStatoSpiaggia_Risultato ? FLetturaStatoSpiaggia_Risultato->MessaggioDiErrore() : QString();
    if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Ricerca non riuscita.\n"_s + err);
}

void TFrame_Cerca::Internal_AggiornaListView() {
    // This copy keeps the result alive during the call. It also goes to the list, because the
    // bookings in the array are raw pointers into it.
    const std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> r = FLetturaStatoSpiaggia_Risultato;
    // A missing result or a missing booking list gives an empty array, so the list is emptied.
    const QList<TPrenotazione*> po = r && r->POList() ? r->POList()->ToArray(TPrenotazioneList_OrderBy_Enum::PrenotazioneList_OrderBy_NON_SPECIFICATO) : QList<TPrenotazione*>();
    switch (Pagina()) {
        case TCercaPagina_Enum::CercaPagina_Cerca: FViewListView->Aggiorna(po, QString(), r); break;
        case TCercaPagina_Enum::CercaPagina_Arrivi:
            FViewListView->AggiornaArrivi(po, TCercaPagina_Arrivi_Enum(FView_Arrivi_PulsantiSuperiori->GetQuandoValore()), QString(),
                                          TClock::Now(), r);
            break;
        case TCercaPagina_Enum::CercaPagina_Partenze:
            FViewListView->AggiornaPartenze(po, TCercaPagina_Partenze_Enum(FView_Partenze_PulsantiSuperiori->GetQuandoValore()),
                                            QString(), TClock::Now(), r);
            break;
    }
}

// Shows the strip that belongs to the current page and, if a_ricerca is true, starts a search. The
// counter covers the changes made here, so they cannot start a search of their own.
void TFrame_Cerca::Internal_AggiornaPulsantiSuperiori(bool a_ricerca) {
    ++FNonRispondereAlleModificheUI_Count;
    if (tcCerca->currentIndex() < 0) tcCerca->setCurrentIndex(0);
    switch (Pagina()) {
        case TCercaPagina_Enum::CercaPagina_Cerca:
            FView_Arrivi_PulsantiSuperiori->setEnabled(false);
            FView_Partenze_PulsantiSuperiori->setEnabled(false);
            // The text page has no half-day buttons, so the strip shrinks to a line.
            rectangleSuperiore->setFixedHeight(1);
            FView_Arrivi_PulsantiSuperiori->hide();
            FView_Partenze_PulsantiSuperiori->hide();
            break;
        case TCercaPagina_Enum::CercaPagina_Arrivi:
            FView_Arrivi_PulsantiSuperiori->setEnabled(true);
            FView_Partenze_PulsantiSuperiori->setEnabled(false);
            rectangleSuperiore->setStyleSheet(u"#rectangleSuperiore{background:#A0F684;}"_s);
            rectangleSuperiore->setFixedHeight(57);
            FView_Arrivi_PulsantiSuperiori->show();
            FView_Partenze_PulsantiSuperiori->hide();
            // The default is set only when nothing has been chosen yet. Later visits to the page
            // keep the user's half day, and each page remembers its own.
            if (!FView_Arrivi_PulsantiSuperiori->GetAlmenoUnPulsantePremuto())
                FView_Arrivi_PulsantiSuperiori->SetQuandoValore(int32_t(TCercaPagina_Arrivi_Enum::CercaPagina_Arrivi_Tutti));
            break;
        case TCercaPagina_Enum::CercaPagina_Partenze:
            FView_Arrivi_PulsantiSuperiori->setEnabled(false);
            FView_Partenze_PulsantiSuperiori->setEnabled(true);
            rectangleSuperiore->setStyleSheet(u"#rectangleSuperiore{background:#FFC080;}"_s);
            rectangleSuperiore->setFixedHeight(57);
            FView_Arrivi_PulsantiSuperiori->hide();
            FView_Partenze_PulsantiSuperiori->show();
            if (!FView_Partenze_PulsantiSuperiori->GetAlmenoUnPulsantePremuto())
                FView_Partenze_PulsantiSuperiori->SetQuandoValore(int32_t(TCercaPagina_Partenze_Enum::CercaPagina_Partenze_Tutti));
            break;
    }
    --FNonRispondereAlleModificheUI_Count;
    // Must come after the counter is lowered, or Internal_UIModificata would return at once. If an
    // outer caller still holds the counter, no search starts.
    if (a_ricerca) Internal_UIModificata();
}

void TFrame_Cerca::SchedaPrenotazione_CreaSeNecessario() {
    if (FView_SchedaPrenotazione) return;
    // The card is created at the first booking opened and then reused. It is a child of this
    // frame, so Qt deletes it with the frame. Without injected dependencies it gets a
    // default-constructed set.
    FView_SchedaPrenotazione =
        new TFrame_Prenotazione_Scheda_Phone(this, FDipScheda ? *FDipScheda : TFrame_Prenotazione_Scheda_Phone_Dipendenze{});
    FView_SchedaPrenotazione->hide();
    FView_SchedaPrenotazione->SetOnClose([this](bool) {
        // Out of the card's own close, on the next turn.
        TTimerOneShot::Start(10, this, [this] { SchedaPrenotazione_Chiusa(); });
    });
    FView_SchedaPrenotazione->InizializzaDopoParent();
}

// The pointer belongs to the stored result and lasts no longer than it, so it must not be kept
// across a later search.
TElencoDi_Prenotazione* TFrame_Cerca::Prenotazioni() const {
    return FLetturaStatoSpiaggia_Risultato ? FLetturaStatoSpiaggia_Risultato->POList() : nullptr;
}

// Fills and shows the card for one booking. FAddEditView_Aperta turns away further selections
// until SchedaPrenotazione_Chiusa has run.
void TFrame_Cerca::SchedaPrenotazione_Mostra(TPrenotazione* a_po) {
    if (!a_po || FAddEditView_Aperta) return;
    SchedaPrenotazione_CreaSeNecessario();
    FAddEditView_Aperta = true;
    FView_SchedaPrenotazione->setGeometry(rect());
    FView_SchedaPrenotazione->PreparaPerAnimazioneDiIngresso();
    // The card writes what it stores into the booking of the search's list, which must know.
    TElencoDi_Prenotazione* lista = Prenotazioni();
    // The stored result may already be the next one while the list still shows the bookings before
    // it. The booking is therefore looked up by address, and the card gets the list only if that
    // list really owns it, otherwise null.
    const bool diQuesta = lista && std::any_of(lista->List().begin(), lista->List().end(),
                                               [a_po](const auto& b) { return b.get() == a_po; });
    FView_SchedaPrenotazione->Aggiorna(a_po, diQuesta ? lista : nullptr);
    FView_SchedaPrenotazione->show();
    FView_SchedaPrenotazione->raise();
    FView_SchedaPrenotazione->AnimazioneDiAperturaTerminata();
}

// Hides the card but keeps it for the next booking. Clearing the flag is what lets the list open a
// card again.
void TFrame_Cerca::SchedaPrenotazione_Chiusa() {
    if (!FView_SchedaPrenotazione) return;
    FView_SchedaPrenotazione->PreparaPerAnimazioneDiUscita();
    FView_SchedaPrenotazione->hide();
    FView_SchedaPrenotazione->AnimazioneDiUscitaTerminata();
    FAddEditView_Aperta = false;
    FViewListView->DeselezionaRiga();
}

// ---------------------------------------------------------------------------------------------

void Cerca_RegistraComando(IFinestraPrincipale* a_mainForm) {
    if (!a_mainForm) return;
    TFinestraPrincipale_Rif main(a_mainForm);
    // The copies of the command's lambda share this one pointer. The QPointer turns null if the
    // frame is destroyed, and the next use of the command then creates a new one.
    auto vista = std::make_shared<QPointer<TFrame_Cerca>>();
    a_mainForm->RegistraComando(5, [main, vista] {
        if (!main) return;
        if (!*vista) {
            auto* v = new TFrame_Cerca(main.Finestra());
            v->hide();
            *vista = v;
            QPointer<TFrame_Cerca> vv(v);
            // The frame stores this callback itself, so it holds the frame by QPointer, and both
            // ends are checked again because the hiding may finish later.
            v->SetOnClose([main, vv] {
                if (!main || !vv) return;
                // Kept, owned by the main window, for the next search.
                main->Internal_HideFrame(TViewAperta_Enum::vaCerca, vv, true, [main, vv] {
                    if (!main || !vv) return;
                    // The frame goes back under the main window once hidden, which keeps it alive
                    // and owned between two showings.
                    vv->setParent(main.Finestra());
                    vv->hide();
                });
            });
        }
        TFrame_Cerca* v = *vista;
        // Using the command while the search is on screen changes nothing: a new preparation would
        // wipe the text and the list.
        if (v->isVisible()) return;
        // Must precede the showing: it raises FMostre, which makes a reading left over from the
        // last showing outdated.
        v->PreparaPerAnimazioneDiIngresso();
        main->Internal_ShowFrame(TViewAperta_Enum::vaCerca, v, true, [vv = QPointer<TFrame_Cerca>(v)] {
            if (vv) vv->AnimazioneDiAperturaTerminata();
        });
    });
}
