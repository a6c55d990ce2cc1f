/*
 * Builds the frame shared by the side lists and runs their refreshes. A derived list calls the
 * Costruisci steps in order, because each adds its rows below the last and Costruisci_Collega
 * connects widgets made by the earlier ones. User input ends in virtual methods: typing reaches
 * Filtro_Applica after a pause, mouse events and buttons reach the lv and sbtn handlers.
 * UpdateFromSharedData_Start takes two functions from the derived list, runs the first on the
 * thread pool under the bookings lock and posts the second back through FConsegna. The flags
 * FUpdateTaskExecuting and FNeedUpdate keep refreshes from overlapping and are not touched on the
 * pool thread.
 */
#include "UI/Spiaggia/Frame_LeftBar_ListView_Base_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Kit/Frame_PriceList_PacketNotSelected_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The search field's lens, drawn: the fonts at hand have no magnifier glyph.
QPixmap LenteDiRicerca(qreal a_dpr) {
    const int lato = 18;
    QPixmap p(QSize(lato, lato) * a_dpr);
    // Set before the painter opens, so that the coordinates below are logical ones: at a ratio of
    // 2 the map holds 36 x 36 pixels but is still drawn as 18 x 18.
    p.setDevicePixelRatio(a_dpr);
    // A new pixmap holds undefined pixels until it is filled.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xFF777777), 2, Qt::SolidLine, Qt::RoundCap));
    g.drawEllipse(QRectF(2, 2, 10, 10));
    g.drawLine(QPointF(11, 11), QPointF(16, 16));
    return p;
}

}  // namespace

// Builds no widget and subscribes to nothing, since the derived part, whose virtual methods the
// handlers call, does not exist yet; both are left to the derived list. FConsegna is shared so
// that a running pool task can keep it beyond the life of the frame.
TFrame_LeftBar_ListView_Base::TFrame_LeftBar_ListView_Base(QWidget* a_owner, const QString& a_nomeUso)
    : QWidget(a_owner), FNomeUso(a_nomeUso), FConsegna(std::make_shared<TConsegnaAlFrame>(this)) {}

TFrame_LeftBar_ListView_Base::~TFrame_LeftBar_ListView_Base() {
    Disiscrivi();
    // Dropping the pointer would not be enough, as a pool task may still hold its own copy and
    // post through it.
    FConsegna->Chiudi();
}

void TFrame_LeftBar_ListView_Base::Iscrivi() {
    // The handler keeps a bare pointer to this list, so the id must stay in FSubscription until
    // Disiscrivi uses it. A second call without Disiscrivi between would overwrite the first id.
    FSubscription = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [this](const void*, const TBeachView_SharedStateChangedMessage& a_msg) { SharedState_MessageListener(a_msg); });
}

// Called first by each list's destructor, so that no message reaches a list half gone.
void TFrame_LeftBar_ListView_Base::Disiscrivi() {
    // A negative id means not subscribed, so the call from the base destructor does nothing when
    // the derived one has already made it.
    if (FSubscription < 0) return;
    TMessageManager::DefaultManager().Unsubscribe<TBeachView_SharedStateChangedMessage>(FSubscription);
    FSubscription = -1;
}

void TFrame_LeftBar_ListView_Base::LogEccezione(const std::exception& a_e) const {
    qWarning("[%s] %s", qPrintable(FNomeUso), qPrintable(ExceptionMessageText(a_e)));
}

// Runs on the pool task while the bookings lock is held, hence static, with no access to the
// frame. A null reading falls through both tests and gives today.
TDateTime TFrame_LeftBar_ListView_Base::GiornoOsservato(const TBeachView_ReadResult* a_res) {
    if (const TPeriodoDiOsservazione* p = a_res ? a_res->PeriodoDisegno() : nullptr) {
        const TPeriodoDiOsservazione_Risolvi_Result r = p->Risolvi();
        // A start whose date part is zero counts as no date and passes on to the next source, even
        // when the period is valid.
        if (r.Valido && DateTimeCore::DateOf(r.DataOraDa) > 0) return DateTimeCore::DateOf(r.DataOraDa);
    }
    TDateTime da = 0, a = 0;
    if (a_res && a_res->GetPeriodoLetturaDb(da, a) && DateTimeCore::DateOf(da) > 0) return DateTimeCore::DateOf(da);
    return TClock::Today();
}

QFont TFrame_LeftBar_ListView_Base::Carattere(qreal a_px, bool a_bold) {
    QFont f = QApplication::font();
    // A pixel size must be above zero, so 0.4, which rounds to 0, becomes 1; 12.5 becomes 13.
    f.setPixelSize(std::max(1, int(std::lround(a_px))));
    f.setBold(a_bold);
    return f;
}

// ---------------------------------------------------------------------------------------------
// The frame

void TFrame_LeftBar_ListView_Base::Costruisci_Inizio(int a_altezza, const QString& a_stileProprio) {
    resize(314, a_altezza);
    // A QWidget subclass that does not paint itself shows its style sheet background only with
    // this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    // Of two rules with equal weight the later one wins, so a_stileProprio can override the title
    // and search rules before it but not the toolbar and Line2 rules after it.
    setStyleSheet(u"#rTitle{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #9F07AF,stop:1 #E959F8);}"_s
                  u"#txtTitle{color:#FFD9F6;font-size:15px;}"_s
                  u"#rSearch{background:#EAEAEA;}"_s
                  u"#edtFilter{border:1px solid #C8C8C8;border-radius:4px;padding:4px 26px 4px 6px;background:white;}"_s +
                  a_stileProprio +
                  u"#rToolbarBottom{background:#EAEAEA;}"_s
                  u"#rToolbarBottom QToolButton{border:none;padding:4px;}"_s
                  u"#Line2{background:#0A8900;}"_s);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* line2 = new QWidget(this);
    line2->setObjectName(u"Line2"_s);
    line2->setAttribute(Qt::WA_StyledBackground, true);
    line2->setFixedWidth(1);
    root->addWidget(line2);
    lyContent = new QWidget(this);
    lyContent->setObjectName(u"lyContent"_s);
    root->addWidget(lyContent, 1);
    // Rows stand from top to bottom in the order they are added, so the order of the Costruisci
    // calls is the layout.
    FColonna = new QVBoxLayout(lyContent);
    FColonna->setContentsMargins(0, 0, 0, 0);
    FColonna->setSpacing(0);

    rTitle = new QWidget(lyContent);
    Costruisci_Riga(rTitle, u"rTitle"_s, 33);
    txtTitle = new QLabel(rTitle);
    txtTitle->setObjectName(u"txtTitle"_s);
    (new QHBoxLayout(rTitle))->addWidget(txtTitle);
    rTitle->layout()->setContentsMargins(12, 0, 8, 0);

    rSearch = new QWidget(lyContent);
    Costruisci_Riga(rSearch, u"rSearch"_s, 50);
    auto* hs = new QHBoxLayout(rSearch);
    hs->setContentsMargins(10, 8, 10, 8);
    auto* lente = new QLabel(rSearch);
    lente->setObjectName(u"imgSearch"_s);
    lente->setPixmap(LenteDiRicerca(rSearch->devicePixelRatioF()));
    hs->addWidget(lente);
    edtFilter = new QLineEdit(rSearch);
    edtFilter->setObjectName(u"edtFilter"_s);
    edtFilter->setPlaceholderText(u"Cerca"_s);
    hs->addWidget(edtFilter, 1);
    // A child of the edit and outside any layout, so ClearButton_Aggiorna places it by hand. The
    // 26 pixels of right padding in the style keep the text from running under it.
    ClearEditButtonSearch = new QToolButton(edtFilter);
    ClearEditButtonSearch->setObjectName(u"ClearEditButtonSearch"_s);
    ClearEditButtonSearch->setText(u"\u2715"_s);
    ClearEditButtonSearch->setAutoRaise(true);
    ClearEditButtonSearch->setCursor(Qt::PointingHandCursor);
    ClearEditButtonSearch->hide();

    // Only created here, so that the caller can use it as the list's parent; Costruisci_Lista adds
    // it to the column, which leaves room for rows between the search box and the list.
    rBack = new QWidget(lyContent);
    rBack->setObjectName(u"rBack"_s);
    rBack->setAttribute(Qt::WA_StyledBackground, true);
}

void TFrame_LeftBar_ListView_Base::Costruisci_Riga(QWidget* a_riga, const QString& a_nome, int a_altezza) {
    a_riga->setObjectName(a_nome);
    a_riga->setAttribute(Qt::WA_StyledBackground, true);
    // A height of zero or less leaves the row free to take its own size.
    if (a_altezza > 0) a_riga->setFixedHeight(a_altezza);
    FColonna->addWidget(a_riga);
}

void TFrame_LeftBar_ListView_Base::Costruisci_Lista(QListView* a_lv) {
    FLv = a_lv;
    FColonna->addWidget(rBack);
    // The list's back takes the height that the other rows leave.
    FColonna->setStretchFactor(rBack, 1);
    auto* vb = new QVBoxLayout(rBack);
    vb->setContentsMargins(0, 0, 0, 0);
    vb->addWidget(a_lv);
    // A scroll area gets its mouse events on the viewport, so a filter on the list itself would
    // miss them.
    a_lv->viewport()->installEventFilter(this);
    auto ombra = [&](const QString& a_nome, const QString& a_img) {
        auto* l = new QLabel(rBack);
        l->setObjectName(a_nome);
        // The shadows lie over the list and would otherwise swallow clicks on the rows beneath
        // them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        l->setScaledContents(true);
        l->setPixmap(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(a_img)));
        auto* e = new QGraphicsOpacityEffect(l);
        e->setOpacity(0);
        l->setGraphicsEffect(e);
        return l;
    };
    img_shadow_top = ombra(u"img_shadow_top"_s, u"img_shadow_top_500_80"_s);
    img_shadow_bottom = ombra(u"img_shadow_bottom"_s, u"img_shadow_bottom_500_80"_s);
}

void TFrame_LeftBar_ListView_Base::Costruisci_Barra(const TSuggerimentiBarra& a_suggerimenti) {
    auto* rToolbarBottom = new QWidget(lyContent);
    Costruisci_Riga(rToolbarBottom, u"rToolbarBottom"_s, 50);
    auto* ht = new QHBoxLayout(rToolbarBottom);
    ht->setContentsMargins(6, 0, 6, 0);
    auto pulsante = [&](const QString& a_nome, const QString& a_testo, const QString& a_hint) {
        auto* b = new QToolButton(rToolbarBottom);
        b->setObjectName(a_nome);
        b->setText(a_testo);
        b->setToolTip(a_hint);
        b->setCursor(Qt::PointingHandCursor);
        b->setIconSize(QSize(28, 28));
        ht->addWidget(b);
        return b;
    };
    // Gets no icon here; PulsanteDeseleziona_AggiornaIcona picks one from the enabled state.
    sbtnDeselectRow = pulsante(u"sbtnDeselectRow"_s, QString(), a_suggerimenti.Deseleziona);
    sbtnSelectedRow_Up = pulsante(u"sbtnSelectedRow_Up"_s, QString(), a_suggerimenti.Su);
    sbtnSelectedRow_Down = pulsante(u"sbtnSelectedRow_Down"_s, QString(), a_suggerimenti.Giu);
    sbtnSelectedRow_Up->setIcon(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(u"img_arrow_up_BCAAA4"_s)));
    sbtnSelectedRow_Down->setIcon(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(u"img_arrow_down_BCAAA4"_s)));
    // Holding the button down repeats its clicked signal, so the selection keeps stepping.
    sbtnSelectedRow_Up->setAutoRepeat(true);
    sbtnSelectedRow_Down->setAutoRepeat(true);
    ht->addStretch(1);
    sbtnUpdate = pulsante(u"sbtnUpdate"_s, u"\u21BB"_s, u"Aggiorna l'elenco, leggendo i dati dal dabatase"_s);
    sbtnLegend = pulsante(u"sbtnLegend"_s, u"\u2139"_s, u"Mostra il significato dei simboli utilizzati in questo elenco"_s);
    QFont fb = sbtnUpdate->font();
    fb.setPixelSize(22);
    sbtnUpdate->setFont(fb);
    sbtnLegend->setFont(fb);

    TimerFilter = new QTimer(this);
    // The timer repeats, so its handler in Costruisci_Collega has to stop it.
    TimerFilter->setInterval(400);
    TimerFilter->setSingleShot(false);
}

void TFrame_LeftBar_ListView_Base::Costruisci_Collega() {
    connect(edtFilter, &QLineEdit::textChanged, this, [this] {
        if (Filtro_Pronto()) {
            ClearButton_Aggiorna();
            // Starting a running timer begins its 400 ms again, so the filter waits for a pause:
            // keys at 0, 200 and 500 ms fire it at 900 ms, and the list is refilled some 60 ms
            // later.
            TimerFilter->start();
        } else {
            // While the list is not ready a change of text also drops a refill still waiting from
            // earlier typing.
            TimerFilter->stop();
        }
    });
    connect(edtFilter, &QLineEdit::returnPressed, this, [this] {
        // Cancels the typing delay, or the same text would be applied a second time.
        TimerFilter->stop();
        if (FInvio_TogliFuoco) edtFilter->clearFocus();
        TTimerOneShot::Start(60, this, [this] { Filtro_Applica(); });
    });
    connect(TimerFilter, &QTimer::timeout, this, [this] {
        TimerFilter->stop();
        // Asked again because the list may have been hidden during the delay.
        if (Filtro_Pronto()) TTimerOneShot::Start(60, this, [this] { Filtro_Applica(); });
    });
    connect(ClearEditButtonSearch, &QToolButton::clicked, this, [this] {
        // Clearing emits textChanged, which starts the refill by itself when the list is ready;
        // only the button is left to update here.
        edtFilter->clear();
        TTimerOneShot::Start(60, this, [this] { ClearButton_Aggiorna(); });
    });
    // The list must have its model before this call: setModel gives the view a new selection
    // model, and a connection made to an earlier one would no longer call lvChange.
    connect(FLv->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { lvChange(); });
    connect(FLv->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Ombre_Aggiorna(); });
    connect(sbtnDeselectRow, &QToolButton::clicked, this, [this] { sbtnDeselectRowClick(); });
    connect(sbtnSelectedRow_Up, &QToolButton::clicked, this, [this] { sbtnSelectedRow_UpClick(); });
    connect(sbtnSelectedRow_Down, &QToolButton::clicked, this, [this] { sbtnSelectedRow_DownClick(); });
    connect(sbtnUpdate, &QToolButton::clicked, this, [this] { sbtnUpdateClick(); });
    connect(sbtnLegend, &QToolButton::clicked, this, [this] { sbtnLegendClick(); });
}

// ---------------------------------------------------------------------------------------------
// Refresh

void TFrame_LeftBar_ListView_Base::UpdateFromSharedData_Start() {
    // Requests made during a run collapse into one flag, so three of them cause a single further
    // run. The flags are plain bools, so call this on the main thread only.
    if (FUpdateTaskExecuting) {
        FNeedUpdate = true;
        return;
    }
    FUpdateTaskExecuting = true;
    FNeedUpdate = false;
    // Runs on the calling thread before the task starts, so this is the place to copy whatever
    // Lavoro needs from the frame.
    TAggiornamento agg = Aggiornamento_Prepara();
    auto consegna = FConsegna;
    const QString nomeUso = FNomeUso;
    // The task carries this pointer only to hand it to the posted function and must not use it
    // itself, because the frame may be destroyed while the task runs.
    QThreadPool::globalInstance()->start([this, consegna, nomeUso, lavoro = std::move(agg.Lavoro), fine = std::move(agg.Fine)] {
        QString errore;
        try {
            TCalvexa_TieniDati progetto;
            TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), nomeUso);
            // With no valid reading Lavoro is skipped and errore stays empty, so Fine has to cope
            // with having no result and no error.
            if (TBeachView_ReadResult* res = uso.Valido()) {
                // Declared after uso, so the lock is released before the hold on the reading is.
                std::lock_guard<std::recursive_mutex> lock(res->BookingsLock());
                if (lavoro) lavoro(res->Bookings(), GiornoOsservato(res));
            }
        } catch (const std::exception& e) {
            errore = ExceptionMessageText(e);
            // Fine takes an empty text as success, so an exception without a message needs one.
            if (errore.isEmpty()) errore = u"errore sconosciuto"_s;
        } catch (...) {
            // An exception leaving a pool thread would end the program.
            errore = u"errore sconosciuto"_s;
        }
        // The list gone meanwhile: nothing is delivered (its own frame is the context).
        consegna->Posta([this, fine, errore] {
            try {
                if (fine) fine(errore);
            } catch (const std::exception& e) {
                // Caught here so that the flag below is still cleared; otherwise no later refresh
                // could start.
                LogEccezione(e);
            }
            // Cleared after Fine, so a refresh asked from within Fine only sets FNeedUpdate and
            // starts below, not nested inside it.
            FUpdateTaskExecuting = false;
            // A refresh asked meanwhile runs now, once.
            if (FNeedUpdate) UpdateFromSharedData_Start();
        });
    });
}

// ---------------------------------------------------------------------------------------------
// Placeholder, filter, shadows

void TFrame_LeftBar_ListView_Base::ViewEmpty_Mostra(const QString& a_titolo, int32_t a_iconaId, const QString& a_sottotitolo) {
    // The placeholder is made on first use and then kept. Its first showing waits 50 ms, later
    // ones are immediate; the texts are set at once in both cases.
    const bool creato = !FView_Empty;
    if (creato) {
        FView_Empty = new TFrame_PriceList_PacketNotSelected(rBack);
        FView_Empty->setObjectName(u"FView_Empty"_s);
        FView_Empty->ImpostaLayoutLarghezzaMoltoPiccola();
        FView_Empty->hide();
    }
    FView_Empty->setGeometry(rBack->rect());
    FView_Empty->SetTitle(a_titolo);
    FView_Empty->SetIconId(a_iconaId);
    FView_Empty->SetSubTitle(a_sottotitolo);
    auto mostra = [this] {
        if (!FView_Empty) return;
        // Measured again because rBack may have changed size during the wait.
        FView_Empty->setGeometry(rBack->rect());
        FView_Empty->raise();
        FView_Empty->show();
    };
    if (creato) TTimerOneShot::Start(50, this, mostra);
    else mostra();
}

void TFrame_LeftBar_ListView_Base::ViewEmpty_Hide() {
    if (!FView_Empty) return;
    FView_Empty->hide();
    FView_Empty->lower();
}

// Also false while the frame or one of its parents is hidden, since isVisible takes the ancestors
// into account.
bool TFrame_LeftBar_ListView_Base::Segnaposto_Visibile() const { return FView_Empty && FView_Empty->isVisible(); }
QString TFrame_LeftBar_ListView_Base::Segnaposto_Titolo() const { return FView_Empty ? FView_Empty->TxtTitle()->text() : QString(); }
QString TFrame_LeftBar_ListView_Base::Segnaposto_Sottotitolo() const {
    return FView_Empty ? FView_Empty->TxtSubTitle()->text() : QString();
}

void TFrame_LeftBar_ListView_Base::ClearButton_Aggiorna() {
    ClearEditButtonSearch->setVisible(!edtFilter->text().isEmpty());
    // Right edge 2 pixels inside the edit, centred in height: an edit 260 wide with a button 20
    // wide puts it at x 238. It has to be worked out again after each resize.
    ClearEditButtonSearch->move(edtFilter->width() - ClearEditButtonSearch->sizeHint().width() - 2,
                                (edtFilter->height() - ClearEditButtonSearch->sizeHint().height()) / 2);
}

void TFrame_LeftBar_ListView_Base::PulsanteDeseleziona_AggiornaIcona() {
    // Nothing calls this on a change of the enabled state, so call it after each setEnabled on the
    // button.
    sbtnDeselectRow->setIcon(QPixmap::fromImage(TFrame_Images2::GetInstance().Bitmap(
        sbtnDeselectRow->isEnabled() ? u"img_eye_off_outline_BCAAA4"_s : u"img_eye_off_outline_90A4AE"_s)));
}

void TFrame_LeftBar_ListView_Base::Ombre_Aggiorna() {
    // A resize may come before Costruisci_Lista, when the shadows do not exist either.
    if (!FLv) return;
    const int p = FLv->verticalScrollBar()->value();
    // The opacity grows over the first 40 pixels scrolled: 10 gives 0.25, 40 or more gives 1. The
    // scroll value is read as pixels, so the list must scroll per pixel, not per item.
    FOmbraSopra = p <= 0 ? 0 : p < 40 ? p / 40.0 : 1;
    // Pixels of content still below the viewport: 1000 high, scrolled by 590 with 400 in view,
    // leaves 10 and an opacity of 0.25. FLV_Content_Height must be current, so call this again
    // whenever it changes.
    const int d = FLV_Content_Height - p - FLv->viewport()->height();
    FOmbraSotto = d <= 0 ? 0 : d < 40 ? d / 40.0 : 1;
    const int w = rBack->width();
    img_shadow_top->setGeometry(0, 0, w, 40);
    img_shadow_bottom->setGeometry(0, std::max(0, rBack->height() - 40), w, 40);
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(img_shadow_top->graphicsEffect())) e->setOpacity(FOmbraSopra);
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(img_shadow_bottom->graphicsEffect())) e->setOpacity(FOmbraSotto);
    // The stacking order matters: shadows above the list, then a visible placeholder above the
    // shadows.
    img_shadow_top->raise();
    img_shadow_bottom->raise();
    if (FView_Empty && FView_Empty->isVisible()) FView_Empty->raise();
}

void TFrame_LeftBar_ListView_Base::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (FView_Empty) FView_Empty->setGeometry(rBack->rect());
    // Uses the edit and its button without a check, so the frame must be built before it is first
    // shown, which is when Qt delivers the resize of a hidden widget.
    ClearButton_Aggiorna();
    Ombre_Aggiorna();
}

bool TFrame_LeftBar_ListView_Base::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (FLv && a_obj == FLv->viewport()) {
        // Exceptions must not pass through Qt's event delivery, so a handler's failure is logged
        // and the event goes on.
        try {
            if (a_event->type() == QEvent::MouseButtonPress) {
                auto* me = static_cast<QMouseEvent*>(a_event);
                // Turned from viewport to content coordinates: a press at y 30 with the list
                // scrolled by 200 gives 230. The filter runs before the view handles the press, so
                // lvMouseDown still sees the old current row.
                lvMouseDown(me->position().y() + FLv->verticalScrollBar()->value());
            } else if (a_event->type() == QEvent::MouseButtonRelease) {
                lvMouseUp(static_cast<QMouseEvent*>(a_event));
            } else if (a_event->type() == QEvent::Resize) {
                // The viewport can change height while the frame does not, for instance when
                // another row of the column grows or shrinks.
                Ombre_Aggiorna();
            }
        } catch (const std::exception& e) {
            LogEccezione(e);
        }
    }
    // The event is passed on, so the list still does its own selecting and scrolling.
    return QWidget::eventFilter(a_obj, a_event);
}
