/*
 * Runs the agreements summary on three stacked pages: span, results, card. btnAvviaClick turns the
 * chosen span into select arguments for FReader; the bookings come back through a callback and a
 * timer to LetturaRicevuta, which lets FModelloRiepilogo work out the agreements and fills the
 * result list. A click on a result looks its entry up by id and fills the card. FLetture numbers
 * the readings, so an answer with an outdated number is dropped on arrival. Inizializza and
 * PrimaDiChiamareFree are a pair held together by FInizializzato: after a clean-up the form can be
 * made ready again.
 */
#include "UI/ClientiElenco/Form_Convenzioni_Riepilogo_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QUuid>
#include <QVBoxLayout>

#include "App/TLetturaStatoSpiaggiaNelPeriodo_Risultato_Unit.h"
#include "App/TLetturaStatoSpiaggia_Controller_Unit.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "UI/ClientiElenco/Frame_SelezionaPeriodoODate_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Elenchi/ConvenzioniRiepilogo_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Base/MailToBuilder_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Modelli/Prenotazione/Repository_Prenotazioni_Select_Args_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Form_Convenzioni_Riepilogo_Unit_detail {

// The button goes back through the reference so that the caller can connect it. The spacing at the
// right equals the button's preferred width, which centres the title in the whole bar and not just
// in the room the button leaves.
QWidget* Toolbar(QWidget* a_page, QPushButton*& a_button, const QString& a_buttonText, const QString& a_title) {
    auto* bar = new QWidget(a_page);
    bar->setFixedHeight(48);
    auto* h = new QHBoxLayout(bar);
    a_button = new QPushButton(a_buttonText, bar);
    h->addWidget(a_button);
    auto* t = new QLabel(a_title, bar);
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(u"font-size: 15pt; font-weight: bold;"_s);
    h->addWidget(t, 1);
    h->addSpacing(a_button->sizeHint().width());
    return bar;
}

// Text and detail share one item, split by a line break, and Risultati_Filtra relies on that to
// take the first line as the name. The tag is what the click handlers read: the entry's
// ViewModelId among the results, a fixed row number on the card.
void AddRow(QListWidget* a_lv, int a_tag, const QString& a_text, const QString& a_detail) {
    auto* it = new QListWidgetItem(a_text + u"\n"_s + a_detail, a_lv);
    it->setData(Qt::UserRole, a_tag);
    it->setSizeHint(QSize(0, 60));
}

void AddHeader(QListWidget* a_lv, const QString& a_text) {
    auto* it = new QListWidgetItem(a_text, a_lv);
    // Without flags the header can be neither selected nor enabled, and its tag 0 matches no
    // action in SchedaClick.
    it->setFlags(Qt::NoItemFlags);
    it->setData(Qt::UserRole, 0);
    QFont f = it->font();
    f.setBold(true);
    it->setFont(f);
}

}  // namespace Form_Convenzioni_Riepilogo_Unit_detail

namespace FCR_D = Form_Convenzioni_Riepilogo_Unit_detail;

TForm_Convenzioni_Riepilogo::TForm_Convenzioni_Riepilogo(QWidget* a_parent) : QWidget(a_parent) {
    setObjectName(u"Form_Convenzioni_Riepilogo"_s);
    FUniqueViewId = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    resize(400, 420);
    // A subclass of QWidget does not paint its stylesheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#Form_Convenzioni_Riepilogo { background: #EDDDC9; }"_s);
    // Kept as a function and not as a pointer, so each use asks the project for the agreements it
    // has at that moment.
    FConvenzioni = [] { return TCalvexa::Instance().Convenzioni(); };
    // The name is ignored here; the message appears only when the link could not be opened.
    FPhoneCall = [](const QString&, const QString& a_number) {
        if (!TDefaultBrowser::Open(TSkypeBuilder::GetLink(a_number)))
            if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Nessun programma ha aperto la chiamata."_s);
    };
    // The controller is made at the first reading and serves the later ones until
    // PrimaDiChiamareFree drops it; a reading after that makes a new one.
    FReader = [this](std::shared_ptr<const IRepository_Prenotazioni_Select_Args> a_args, TOnRead a_done, QString& a_err) {
        if (!FLetturaStatoSpiaggia_Controller) {
            FLetturaStatoSpiaggia_Controller = std::make_unique<TLetturaStatoSpiaggia_Controller>(u"TForm_Convenzioni_Riepilogo"_s);
        }
        // Set before the start, so the callback with this reading's a_done is in place whenever
        // the answer comes.
        FLetturaStatoSpiaggia_Controller->SetOnDataReceivedProc(
            [this, a_done](std::shared_ptr<TLetturaStatoSpiaggiaNelPeriodo_Risultato> a_r) {
                FLetturaStatoSpiaggia_Risultato = a_r;
                if (a_r && a_r->LetturaOK() && a_r->POList()) {
                    // The list lives as long as the result it belongs to.
                    a_done(std::shared_ptr<const TElencoDi_Prenotazione>(a_r, a_r->POList()), QString());
                } else {
                    // A missing result, a failed one and one without a list all end here. The
                    // reason may be empty, and LetturaRicevuta then shows a text of its own.
                    a_done(nullptr, a_r ? a_r->MessaggioDiErrore() : QString());
                }
            });
        return FLetturaStatoSpiaggia_Controller->AvviaLetturaDelloStatoSpiaggaNelPeriodo(u"Riepilogo convenzioni"_s, std::move(a_args),
                                                                                         nullptr, nullptr, a_err);
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    TabControl1 = new QStackedWidget(this);
    TabControl1->setObjectName(u"TabControl1"_s);
    outer->addWidget(TabControl1);

    QPushButton* chiudi = nullptr;
    tiPeriodo = new QWidget(TabControl1);
    tiPeriodo->setObjectName(u"tiPeriodo"_s);
    auto* pv = new QVBoxLayout(tiPeriodo);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(FCR_D::Toolbar(tiPeriodo, chiudi, TTraduci::Id(1742), TTraduci::Id(1741)));
    auto* ly = new QWidget(tiPeriodo);
    ly->setObjectName(u"lySelezionaPeriodo"_s);
    ly->setMinimumHeight(153);
    auto* lyv = new QVBoxLayout(ly);
    lyv->setContentsMargins(0, 0, 0, 0);
    FView_SelezionaPeriodoODate = new TFrame_SelezionaPeriodoODate(ly);
    lyv->addWidget(FView_SelezionaPeriodoODate);
    pv->addWidget(ly, 1);
    auto* band = new QWidget(tiPeriodo);
    band->setObjectName(u"bandAvvia"_s);
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(u"#bandAvvia { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #AF6546, stop:1 #C18C68); }"_s);
    auto* bh = new QHBoxLayout(band);
    btnAvvia = new QPushButton(TTraduci::Id(1743), band);
    btnAvvia->setObjectName(u"btnAvvia"_s);
    bh->addWidget(btnAvvia);
    pv->addWidget(band);
    TabControl1->addWidget(tiPeriodo);
    connect(chiudi, &QPushButton::clicked, this, [this] { btnPeriodo_ChiudiClick(); });
    connect(btnAvvia, &QPushButton::clicked, this, [this] { btnAvviaClick(); });

    QPushButton* indietro = nullptr;
    tiRisultati = new QWidget(TabControl1);
    tiRisultati->setObjectName(u"tiRisultati"_s);
    auto* rv = new QVBoxLayout(tiRisultati);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->addWidget(FCR_D::Toolbar(tiRisultati, indietro, TTraduci::Id(1745), TTraduci::Id(1747)));
    edtCercaRisultati = new QLineEdit(tiRisultati);
    edtCercaRisultati->setObjectName(u"edtCercaRisultati"_s);
    edtCercaRisultati->setPlaceholderText(u"Cerca"_s);
    rv->addWidget(edtCercaRisultati);
    lvRisultati = new QListWidget(tiRisultati);
    lvRisultati->setObjectName(u"lvRisultati"_s);
    lvRisultati->setAlternatingRowColors(true);
    rv->addWidget(lvRisultati, 1);
    lblRisultati_NessunRisultato = new QLabel(TTraduci::Id(1744), tiRisultati);
    lblRisultati_NessunRisultato->setObjectName(u"lblRisultati_NessunRisultato"_s);
    lblRisultati_NessunRisultato->setAlignment(Qt::AlignCenter);
    lblRisultati_NessunRisultato->setWordWrap(true);
    rv->addWidget(lblRisultati_NessunRisultato, 1);
    TabControl1->addWidget(tiRisultati);
    connect(indietro, &QPushButton::clicked, this, [this] { btnRisultati_IndietroClick(); });
    connect(edtCercaRisultati, &QLineEdit::textChanged, this, [this] { Risultati_Filtra(); });
    connect(lvRisultati, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_it) { RisultatoClick(lvRisultati->row(a_it)); });

    QPushButton* indietro2 = nullptr;
    tiScheda = new QWidget(TabControl1);
    tiScheda->setObjectName(u"tiScheda"_s);
    auto* sv = new QVBoxLayout(tiScheda);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->addWidget(FCR_D::Toolbar(tiScheda, indietro2, TTraduci::Id(1746), TTraduci::Id(1748)));
    lvScheda = new QListWidget(tiScheda);
    lvScheda->setObjectName(u"lvScheda"_s);
    sv->addWidget(lvScheda, 1);
    TabControl1->addWidget(tiScheda);
    connect(indietro2, &QPushButton::clicked, this, [this] { btnScheda_IndietroClick(); });
    connect(lvScheda, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_it) { SchedaClick(lvScheda->row(a_it)); });

    // Belongs to no layout: Attesa stretches it over the whole form, where it also keeps the mouse
    // from the buttons beneath.
    FAttesa = new QLabel(u"Attendere.."_s, this);
    FAttesa->setAttribute(Qt::WA_StyledBackground);
    FAttesa->setStyleSheet(u"background: rgba(0,0,0,90); color: white; font-size: 16pt;"_s);
    static_cast<QLabel*>(FAttesa)->setAlignment(Qt::AlignCenter);
    FAttesa->hide();
    Inizializza();
}

// The clean-up touches child widgets, which still exist here because the base destructor deletes
// them later. After an explicit PrimaDiChiamareFree it finds nothing to do.
TForm_Convenzioni_Riepilogo::~TForm_Convenzioni_Riepilogo() { PrimaDiChiamareFree(); }

void TForm_Convenzioni_Riepilogo::showEvent(QShowEvent* a_event) {
    QWidget::showEvent(a_event);
    Inizializza();
}

// Called from the constructor, at each show and at each start, but works only while FInizializzato
// is false. Showing the form again therefore keeps its page and results, unless
// PrimaDiChiamareFree ran in between.
void TForm_Convenzioni_Riepilogo::Inizializza() {
    if (FInizializzato) return;
    FInizializzato = true;
    FModelloRiepilogo = std::make_unique<TConvenzioniRiepilogo>();
    FView_SelezionaPeriodoODate->Prepara({1, 2, 3, 6, 7, 8, 9, 10}, 1);
    lvRisultati->clear();
    edtCercaRisultati->hide();
    lvRisultati->hide();
    lblRisultati_NessunRisultato->hide();
    FSchedaCR = nullptr;
    TabControl1->setCurrentWidget(tiPeriodo);
}

void TForm_Convenzioni_Riepilogo::PrimaDiChiamareFree() {
    if (!FInizializzato) return;
    FInizializzato = false;
    ++FLetture;  // a reading still running is not taken any more
    if (FLetturaStatoSpiaggia_Controller) {
        FLetturaStatoSpiaggia_Controller->PrimaDiChiamareFree();
        FLetturaStatoSpiaggia_Controller.reset();
    }
    FLetturaStatoSpiaggia_Risultato.reset();
    FLetturaInCorso = false;
    FGeneraRiepilogoInCorso = false;
    lvRisultati->clear();
    lvScheda->clear();
    // This entry was handed out by FModelloRiepilogo, so the pointer is dropped before the model
    // is.
    FSchedaCR = nullptr;
    FSchedaConvenzione = nullptr;
    FPOs.reset();
    FModelloRiepilogo.reset();
    Attesa(false);
}

// Null when no source is set or when the source has no agreements to give, so callers must allow
// for it.
const TConvenzioni* TForm_Convenzioni_Riepilogo::Convenzioni() const { return FConvenzioni ? FConvenzioni() : nullptr; }

// The geometry is taken from the form at each call, since no layout keeps the label at the right
// size.
void TForm_Convenzioni_Riepilogo::Attesa(bool a_on) {
    if (!FAttesa) return;
    FAttesa->setGeometry(rect());
    FAttesa->setVisible(a_on);
    if (a_on) FAttesa->raise();
}

// FGeneraRiepilogoInCorso turns away further clicks until LetturaRicevuta clears it. An invalid
// span or a reading that does not start clears it here, otherwise the button would stay dead.
void TForm_Convenzioni_Riepilogo::btnAvviaClick() {
    if (FGeneraRiepilogoInCorso) return;
    FGeneraRiepilogoInCorso = true;
    // After a clean-up this makes the model again, which LetturaRicevuta uses without a check, and
    // prepares the span picker; it must therefore come before the selection is read.
    Inizializza();
    FPeriodoODate_Record = FView_SelezionaPeriodoODate->GetSelezionato();
    if (!FPeriodoODate_Record.Valido) {
        FGeneraRiepilogoInCorso = false;
        return;
    }
    Attesa(true);
    bool avviata = false;
    QString err;
    try {
        std::shared_ptr<TRepository_Prenotazioni_Select_Args30gen> sel = TRepository_Prenotazioni_Select_Args30gen::Create();
        sel->GetPeriodBuilder()->ImpostaPeriodo(FPeriodoODate_Record.DataDa, FPeriodoODate_Record.DataA);
        sel->SetGeneraStatoOccupazione(false);
        sel->SetSoloConvenzionate(true);
        std::shared_ptr<const IRepository_Prenotazioni_Select_Args> args = sel->Build();
        if (!FLetturaInCorso && FReader) {
            FLetturaInCorso = true;
            // The number is taken before FReader is called, so that even an answer given during
            // the call carries the current one.
            const int lettura = ++FLetture;
            avviata = FReader(
                std::move(args),
                [this, lettura](std::shared_ptr<const TElencoDi_Prenotazione> a_pos, const QString& a_error) {
                    // Example: the first reading carries 1; if PrimaDiChiamareFree runs meanwhile,
                    // FLetture becomes 2 and the answer is dropped.
                    if (lettura != FLetture) return;
                    // Takes the handling out of the reader's callback, so the controller is not in
                    // the middle of its own call when the pages change or a message opens.
                    TTimerOneShot::Start(10, this, [this, a_pos, a_error] {
                        TUIExceptionGuard::Esegui(u"Riepilogo convenzioni"_s, [this, a_pos, a_error] { LetturaRicevuta(a_pos, a_error); });
                    });
                },
                err);
            if (!avviata) FLetturaInCorso = false;
        }
    } catch (const std::exception& e) {
        err = QString::fromUtf8(e.what());
        avviata = false;
    }
    // Also reached when no reader is set or an earlier reading is still running; err is then
    // empty, so the form just becomes usable again without a message.
    if (!avviata) {
        FGeneraRiepilogoInCorso = false;
        Attesa(false);
        if (!err.isEmpty())
            if (auto d = TDialogService::Get()) d->MostraMessaggio(err);
    }
}

// The busy flags and the waiting label are released before anything else, so a failed reading
// leaves the form ready for another try. On failure the current page stays and only the result
// rows are emptied.
void TForm_Convenzioni_Riepilogo::LetturaRicevuta(std::shared_ptr<const TElencoDi_Prenotazione> a_pos, const QString& a_error) {
    FLetturaInCorso = false;
    FGeneraRiepilogoInCorso = false;
    Attesa(false);
    if (!a_pos) {
        lvRisultati->clear();
        if (auto d = TDialogService::Get())
            d->MostraMessaggio(a_error.isEmpty() ? u"Lettura delle prenotazioni non riuscita."_s : a_error);
        return;
    }
    // The model gets a bare pointer, so FPOs keeps the bookings alive after this method ends. With
    // the system's reader it shares ownership of the whole reading result.
    FPOs = a_pos;
    lvRisultati->hide();
    lblRisultati_NessunRisultato->hide();
    TabControl1->setCurrentWidget(tiRisultati);
    const QList<TConvenzioneRiepilogo*> lista = FModelloRiepilogo->Aggiorna(FPOs.get(), Convenzioni());
    // Finding no agreement is a valid outcome, not an error: the results page opens with its
    // notice in place of the list and the search box.
    if (lista.isEmpty()) {
        lvRisultati->clear();
        edtCercaRisultati->hide();
        lblRisultati_NessunRisultato->show();
        return;
    }
    lvRisultati->show();
    Risultati_Aggiorna(lista);
}

void TForm_Convenzioni_Riepilogo::Risultati_Aggiorna(const QList<TConvenzioneRiepilogo*>& a_lista) {
    lvRisultati->clear();
    for (const TConvenzioneRiepilogo* cr : a_lista)
        FCR_D::AddRow(lvRisultati, cr->ViewModelId, cr->ConvenzioneDisplayText,
                      Format(TTraduci::Id(117), {cr->NumeroDiPO, cr->NumeroDiAdulti, cr->NumeroDiMinori, cr->NumeroEquivalenteDiGG}));
    // If text was left from an earlier search, clearing it fires textChanged and Risultati_Filtra
    // runs over the new rows with an empty filter, which shows them all. With a single row there
    // is nothing to search, so the box is hidden.
    edtCercaRisultati->clear();
    edtCercaRisultati->setVisible(a_lista.size() > 1);
}

// Matches a piece of the name, ignoring case, and leaves out the figures on the second line: for a
// row named "Hotel Mare", "mar" keeps it and "3" hides it even if it counts 3 bookings. Rows are
// hidden and not removed, so their indexes stay the same.
void TForm_Convenzioni_Riepilogo::Risultati_Filtra() {
    const QString f = edtCercaRisultati->text().toLower();
    for (int i = 0; i < lvRisultati->count(); ++i) {
        QListWidgetItem* it = lvRisultati->item(i);
        const QString name = it->text().section(u'\n', 0, 0);
        it->setHidden(!f.isEmpty() && !name.toLower().contains(f));
    }
}

// A row outside the list, such as -1, yields no item and only clears the selection.
void TForm_Convenzioni_Riepilogo::RisultatoClick(int a_row) {
    QListWidgetItem* it = lvRisultati->item(a_row);
    if (!it) {
        lvRisultati->clearSelection();
        return;
    }
    const int id = it->data(Qt::UserRole).toInt();
    if (id <= 0) return;
    // The timer carries the id and not the entry, because the model may be refilled or gone when
    // it fires; the two checks inside cover both cases.
    TTimerOneShot::Start(40, this, [this, id] {
        TUIExceptionGuard::Esegui(u"Riepilogo convenzioni"_s, [this, id] {
            if (!FModelloRiepilogo) return;
            const TConvenzioneRiepilogo* cr = FModelloRiepilogo->Trova_CR_ViewModelId(id);
            if (!cr) return;
            const TConvenzioni* cc = Convenzioni();
            // An agreement that the project does not hold gives null, and the card then shows only
            // the figures.
            Scheda_Aggiorna(cr, cc ? cc->Find(cr->ConvenzioneId) : nullptr);
            TabControl1->setCurrentWidget(tiScheda);
        });
    });
}

// Keeps both pointers for later clicks; either may be null, and its section is then left out. Tags
// 1 to 4 mark the agreement's own rows and 11 to 14 the figures. SchedaClick depends on 3 being
// the phone, so renumbering must be done in both places.
void TForm_Convenzioni_Riepilogo::Scheda_Aggiorna(const TConvenzioneRiepilogo* a_cr, const TConvenzione* a_c) {
    FSchedaCR = a_cr;
    FSchedaConvenzione = a_c;
    lvScheda->clear();
    if (a_c) {
        FCR_D::AddHeader(lvScheda, TTraduci::Id(126));
        FCR_D::AddRow(lvScheda, 1, a_c->Nome(), TTraduci::Id(118));
        QString stato;
        switch (a_c->DeterminaStatoTemporale()) {
            case TConvenzioneStatoTemporale_Enum::cstInCorso: stato = TTraduci::Id(128); break;
            case TConvenzioneStatoTemporale_Enum::cstScaduta: stato = TTraduci::Id(129); break;
            case TConvenzioneStatoTemporale_Enum::cstFuturo: stato = TTraduci::Id(130); break;
        }
        FCR_D::AddRow(lvScheda, 2, stato + u"  |  "_s + a_c->DataDaA_ToDisplayText(false), TTraduci::Id(119));
        FCR_D::AddRow(lvScheda, 3, a_c->Telefono(), TTraduci::Id(120));
        FCR_D::AddRow(lvScheda, 4, a_c->EMail(), TTraduci::Id(121));
    }
    if (a_cr) {
        FCR_D::AddHeader(lvScheda, TTraduci::Id(127));
        FCR_D::AddRow(lvScheda, 11, QString::number(a_cr->NumeroDiPO), TTraduci::Id(122));
        FCR_D::AddRow(lvScheda, 12, QString::number(a_cr->NumeroDiAdulti), TTraduci::Id(123));
        FCR_D::AddRow(lvScheda, 13, QString::number(a_cr->NumeroDiMinori), TTraduci::Id(124));
        // Unlike the three counts above, this figure is written with the decimal separator of the
        // default locale.
        FCR_D::AddRow(lvScheda, 14, FormatNumbers::GeneralText(a_cr->NumeroEquivalenteDiGG, 15, FormatNumbers::DecimalSeparator(QLocale())),
                      TTraduci::Id(125));
    }
}

// Only the phone row does something, and only when the card has an agreement; other rows are
// ignored.
void TForm_Convenzioni_Riepilogo::SchedaClick(int a_row) {
    QListWidgetItem* it = lvScheda->item(a_row);
    if (!it) {
        lvScheda->clearSelection();
        return;
    }
    if (it->data(Qt::UserRole).toInt() != 3 || !FSchedaConvenzione) return;
    // Name and number are copied before the delay, so the call does not need the agreement to
    // exist still when the timer fires. A number made only of spaces is trimmed to nothing and is
    // not dialled.
    const QString name = FSchedaConvenzione->Nome(), number = FSchedaConvenzione->Telefono().trimmed();
    TTimerOneShot::Start(40, this, [this, name, number] {
        if (!number.isEmpty() && FPhoneCall) FPhoneCall(name, number);
    });
}

// The form neither hides nor deletes itself: that is left to whoever set FOnCloseProc, and without
// one the button does nothing.
void TForm_Convenzioni_Riepilogo::btnPeriodo_ChiudiClick() {
    if (FOnCloseProc) FOnCloseProc();
}

// Only the page changes; the chosen span stays, and so do the result rows until the next reading
// replaces them.
void TForm_Convenzioni_Riepilogo::btnRisultati_IndietroClick() { TabControl1->setCurrentWidget(tiPeriodo); }

// The card never touches the result list, so its rows and the search text are found as they were
// left.
void TForm_Convenzioni_Riepilogo::btnScheda_IndietroClick() { TabControl1->setCurrentWidget(tiRisultati); }
