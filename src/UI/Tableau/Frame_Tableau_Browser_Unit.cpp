/*
 * Carries one beach's tableau from request to choice. Prepara shows a waiting message and starts
 * the builder on a worker task; the result is queued back to the main thread, where Mostra hands
 * it to the view or puts up an error. FGeneration ties a result to its request, so a late one is
 * dropped. A clicked address goes through GestisciLink, which leaves the choice in the public
 * request fields and starts TimerClose; that ends in Chiudi and FOnCloseProc.
 */
#include "UI/Tableau/Frame_Tableau_Browser_Unit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "Modelli/Elenchi/Tableau_Costruzione_Unit.h"
#include "Modelli/Elenchi/Tableau_Genera_Unit.h"
#include "Modelli/Elenchi/Tableau_Pagina_Unit.h"
#include "UI/Tableau/Frame_Tableau_CercaPosto_Unit.h"
#include "UI/Tableau/Tableau_Vista_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

// Without a builder from the caller the standard TTableau_Costruzione::Costruisci is used, so
// FBuilder is callable from here on.
TFrame_Tableau_Browser::TFrame_Tableau_Browser(QWidget* a_parent, TBuilder a_builder)
    : QWidget(a_parent), FBuilder(a_builder ? std::move(a_builder) : TBuilder(&TTableau_Costruzione::Costruisci)) {
    // The frame lies over the whole beach window: opaque and without gaps, or the window's own
    // top bar shows through between the tool bar and the page.
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xF8, 0xF8, 0xF8));
    setPalette(fondo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"rToolbarTop"_s);
    bar->setStyleSheet(u"#rToolbarTop { background: #1F52A1; } QLabel { color: white; font-weight: bold; }"_s);
    auto* barLayout = new QHBoxLayout(bar);
    sbtnToolbarTop_FindSpot = new QPushButton(u"Cerca posto"_s, bar);
    sbtnToolbarTop_FindSpot->setToolTip(u"Tocca per cercare il posto"_s);
    txtToolbarTop_Title = new QLabel(bar);
    txtToolbarTop_Title->setAlignment(Qt::AlignCenter);
    sbtnToolbarCancel = new QPushButton(TTraduci::Id(2570), bar);
    barLayout->addWidget(sbtnToolbarTop_FindSpot);
    barLayout->addWidget(txtToolbarTop_Title, 1);
    barLayout->addWidget(sbtnToolbarCancel);
    layout->addWidget(bar);
    FWB = new TTableau_Vista(this);
    FWB->setObjectName(u"FWB"_s);
    // The view and the message label fill the same place in the layout: Mostra and MostraMessaggio
    // hide one when they show the other.
    FWB->hide();
    layout->addWidget(FWB, 1);
    FView_NotSelected = new QLabel(this);
    FView_NotSelected->setAlignment(Qt::AlignCenter);
    FView_NotSelected->setWordWrap(true);
    layout->addWidget(FView_NotSelected, 1);
    // Restarting a running timer puts the closing off instead of doubling it. From the click to
    // FOnCloseProc it takes 60 + 10 ms here and 60 + 60 ms in Chiudi, about 190 ms.
    TimerClose = new QTimer(this);
    TimerClose->setSingleShot(true);
    TimerClose->setInterval(60);
    connect(TimerClose, &QTimer::timeout, this, [this] { QTimer::singleShot(10, this, [this] { Chiudi(); }); });
    FWB->FOnLink = [this](const QString& a_address) {
        // An exception must not leave this callback, since it would run on into Qt's event
        // handling.
        try {
            GestisciLink(a_address);
        } catch (...) {
        }
    };
    connect(sbtnToolbarCancel, &QPushButton::clicked, this, [this] { Chiudi(); });
    connect(sbtnToolbarTop_FindSpot, &QPushButton::clicked, this, [this] {
        // The answer can come when the frame is already gone; the guarded pointer is then null and
        // the answer is dropped.
        QPointer<TFrame_Tableau_Browser> self(this);
        if (!FOnFindSpot) {
            // The panel over the page, made once.
            if (!FView_CercaPosto) {
                FView_CercaPosto = new TFrame_Tabeau_CercaPosto(this);
                // Still a child of the frame, and deleted with it, but shown as a floating window
                // of its own.
                FView_CercaPosto->setWindowFlag(Qt::Tool, true);
                FView_CercaPosto->FOnCloseProc = [self](const QString& a_spotId) {
                    if (!self) return;
                    self->FView_CercaPosto->hide();
                    if (!a_spotId.isEmpty()) self->ScrollToSpot(a_spotId);
                };
            }
            FView_CercaPosto->Aggiorna(FBeachId);
            FView_CercaPosto->show();
            FView_CercaPosto->raise();
            return;
        }
        FOnFindSpot(FBeachId, [self](const QString& a_spotId) {
            if (self && !a_spotId.isEmpty()) self->ScrollToSpot(a_spotId);
        });
    });
}

TFrame_Tableau_Browser::~TFrame_Tableau_Browser() { PrimaDiChiamareFree(); }

// Runs twice when the owner calls it before deleting, as the destructor calls it again, so each
// step must bear repeating. The view is still alive in the destructor, because child widgets are
// deleted later by the base class.
void TFrame_Tableau_Browser::PrimaDiChiamareFree() {
    FOnCloseProc = nullptr;
    ++FGeneration;  // a build still running is dropped when it ends
    FShown.reset();
    if (FWB) FWB->Svuota();  // the model it draws goes with it
}

void TFrame_Tableau_Browser::Prepara(const QString& ABeachId) {
    FBeachId = ABeachId;
    // Chiudi sets this flag and it is cleared nowhere else, so without this line a frame shown
    // again could not be closed.
    FChiusuraInCorso = false;
    FLastURL.clear();
    FAddBookingData = TTableau_AddBooking_Data();
    FShowBookingData = TTableau_ShowBooking_Data();
    txtToolbarTop_Title->setText(u"Tableau - Attendere.."_s);
    MostraMessaggio(u"Tableau in preparazione - Attendere alcuni momenti"_s,
                    u"Quando il tableau sarà pronto, verrà visualizzato qui"_s);
    // Beach A takes number 1, then beach B number 2: when A's build ends, its 1 no longer matches
    // and B's page is not overwritten.
    const uint64_t generation = ++FGeneration;
    QPointer<TFrame_Tableau_Browser> self(this);
    // A copy for the task, which must not read members of a frame that may be deleted meanwhile.
    TBuilder builder = FBuilder;
    (void)QtConcurrent::run([self, generation, builder, ABeachId] {
        std::shared_ptr<TTableau_Costruito> built;
        std::shared_ptr<const TTableau_Disegno> disegno;
        try {
            built = builder(ABeachId);
            // The drawing is prepared on the worker too, as it walks the whole page and loads the
            // icons.
            if (built && built->Error.isEmpty()) disegno = TTableau_Disegno::Da(*built);
        } catch (...) {
            // Two null pointers reach Mostra as a failed build, which shows the general error
            // text.
            built.reset();
            disegno.reset();
        }
        // Queued to the application object, which does not depend on the frame's life; self is
        // then tested on the main thread, where widgets are deleted.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, built, disegno] {
                if (!self || self->FGeneration != generation) return;  // a newer Prepara owns the frame
                self->Mostra(built, disegno);
            },
            Qt::QueuedConnection);
    });
}

void TFrame_Tableau_Browser::Mostra(const std::shared_ptr<TTableau_Costruito>& a_built,
                                    const std::shared_ptr<const TTableau_Disegno>& a_disegno) {
    if (!a_built || !a_built->Error.isEmpty() || !a_disegno) {
        txtToolbarTop_Title->setText(u"Tableau - Errore"_s);
        MostraMessaggio(u"Errore"_s, a_built && !a_built->Error.isEmpty() ? a_built->Error
                                                                          : u"Errore: Impossibile generare il modello."_s);
        return;
    }
    FShown = a_built;
    FWB->Mostra(a_built, a_disegno);
    txtToolbarTop_Title->setText(a_built->Title);
    FView_NotSelected->hide();
    FWB->show();
}

void TFrame_Tableau_Browser::MostraMessaggio(const QString& a_title, const QString& a_subtitle) {
    FWB->hide();
    // Both texts are escaped because the label reads markup, and an error text may contain signs
    // such as < or &.
    FView_NotSelected->setText(u"<b>"_s + a_title.toHtmlEscaped() + u"</b><br>"_s + a_subtitle.toHtmlEscaped());
    FView_NotSelected->show();
}

void TFrame_Tableau_Browser::GestisciLink(const QString& a_address) {
    switch (TTableau_Link::Interpreta(a_address, FLastURL, FAddBookingData, FShowBookingData)) {
        case TTableau_LinkEsito::Mostra:
        case TTableau_LinkEsito::Aggiungi:
        case TTableau_LinkEsito::Ripetuto:
            TimerClose->start();
            break;
        case TTableau_LinkEsito::NonNostro:
        case TTableau_LinkEsito::Ignorato:
            break;
    }
}

void TFrame_Tableau_Browser::ScrollToSpot(const QString& a_spotId) {
    if (!FShown) return;
    // An id without a row gives 0, the hash's default, and the page stays where it is.
    const int32_t n = FShown->RowNumbers.value(a_spotId);
    if (n > 0) FWB->ScorriARiga(n);
}

void TFrame_Tableau_Browser::Chiudi() {
    if (FChiusuraInCorso) return;
    // Cancel and a cell click can both ask to close; the first wins, so the owner is told once.
    // The timers belong to the frame and die with it.
    FChiusuraInCorso = true;
    QTimer::singleShot(60, this, [this] {
        FWB->Svuota();
        txtToolbarTop_Title->clear();
        QTimer::singleShot(60, this, [this] {
            if (FOnCloseProc) FOnCloseProc();
        });
    });
}

QString TFrame_Tableau_Browser::Title() const { return txtToolbarTop_Title->text(); }
QString TFrame_Tableau_Browser::PageText() const { return FShown ? FShown->Pagina() : QString(); }
// Asks for the view's own hidden flag, so the answer also holds while the window around it is not
// on screen.
bool TFrame_Tableau_Browser::IsShowingPage() const { return !FWB->isHidden(); }
QString TFrame_Tableau_Browser::MessageText() const { return FView_NotSelected->isHidden() ? QString() : FView_NotSelected->text(); }
