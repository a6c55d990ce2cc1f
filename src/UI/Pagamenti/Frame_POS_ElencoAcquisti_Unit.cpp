/*
 * Lets the operator move between a booking's purchases and the rows of one of them, and manages
 * the life of the panel that shows them. Page changes run on short timers, and the panel's flags
 * make repeated taps harmless until the change is over. The controller creates the panel, gives it
 * the booking before asking it to fill its list, and releases it when the closing ends. Both hold
 * the booking by plain pointer and do not own it.
 */
#include "UI/Pagamenti/Frame_POS_ElencoAcquisti_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "Modelli/Pagamenti/POS_ElencoAcquisti_ViewModel_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_POS_ElencoAcquisti_Unit_detail {
// Builds the top bar of either page; the button and the title come back through the reference
// parameters, so the caller can connect or fill them.
QWidget* Barra(QWidget* a_parent, QPushButton*& a_back, const QString& a_backText, QLabel*& a_title, const QString& a_titleText) {
    auto* bar = new QWidget(a_parent);
    bar->setObjectName(u"tbSuperiore"_s);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(u"#tbSuperiore{background:#2A2A2A;} QLabel{color:#F0F0F0;font-size:18px;font-weight:bold;}"_s);
    auto* l = new QHBoxLayout(bar);
    a_back = new QPushButton(a_backText, bar);
    a_title = new QLabel(a_titleText, bar);
    l->addWidget(a_back);
    l->addStretch();
    l->addWidget(a_title);
    l->addStretch();
    // A gap as wide as the button balances it on the right: with an 80-pixel button, 80 pixels are
    // left free there and the title stays centred.
    l->addSpacing(a_back->sizeHint().width());
    return bar;
}
}  // namespace Frame_POS_ElencoAcquisti_Unit_detail

using namespace Frame_POS_ElencoAcquisti_Unit_detail;

TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti(QWidget* a_owner)
    : QWidget(a_owner) {
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti{background:#3C3C3C;}"
                  u"QListWidget{background:#FFFFFF;font-size:14px;} QListWidget::item{padding:6px;border-bottom:1px solid #E0E0E0;}"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    tc = new QStackedWidget(this);
    outer->addWidget(tc);

    auto* tiElenco = new QWidget(tc);
    auto* l1 = new QVBoxLayout(tiElenco);
    l1->setContentsMargins(0, 0, 0, 0);
    QPushButton* back = nullptr;
    QLabel* title = nullptr;
    l1->addWidget(Barra(tiElenco, back, TTraduci::Id(1213), title, TTraduci::Id(1214)));
    lvAcquisti = new QListWidget(tiElenco);
    l1->addWidget(lvAcquisti, 1);
    tc->addWidget(tiElenco);

    auto* tiElencoRighe = new QWidget(tc);
    auto* l2 = new QVBoxLayout(tiElencoRighe);
    l2->setContentsMargins(0, 0, 0, 0);
    QPushButton* backRighe = nullptr;
    l2->addWidget(Barra(tiElencoRighe, backRighe, u"Scheda"_s, lblRighe_Titolo, QString()));
    lvRighe = new QListWidget(tiElencoRighe);
    l2->addWidget(lvRighe, 1);
    tc->addWidget(tiElencoRighe);

    connect(back, &QPushButton::clicked, this, [this] {
        TTimerOneShot::Start(30, this, [this] {
            if (!FModel) return;
            if (FOnChiudi) FOnChiudi();
        });
    });
    connect(backRighe, &QPushButton::clicked, this, [this] { IndietroDaRighe(); });
    connect(lvAcquisti, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_item) {
        // FClickInCorso stays set from an accepted tap until the return to the list is complete,
        // so a double tap opens one purchase only.
        if (FClickInCorso || !FModel || !FModel->POS_Acquisti()) return;
        bool ok = false;
        // Riempi stored the row's ModelId here, read back as the progressive number: "12" looks
        // for purchase 12. Text that is no number, or a number not found, ends the tap before the
        // flag is set.
        const int n = a_item->data(Qt::UserRole).toString().toInt(&ok);
        const TPOS_Acquisto* a = ok ? FModel->POS_Acquisti()->Find_ByNumeroProgressivo(n) : nullptr;
        if (!a) return;
        FClickInCorso = true;
        MostraRighe(a);
    });
}

TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::~TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti() {
    PrimaDiChiamareFree();
}

void TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::ImpostaModello(const TPrenotazione* a_booking) { FModel = a_booking; }

// Clears before testing a_rows, so a null list empties the widget instead of leaving the old rows.
// The right-aligned text becomes a third line only if there is one, and a colour of 0 keeps the
// style sheet's.
void TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::Riempi(QListWidget* a_lv, const TListView_Row_ViewModel_List_Base* a_rows) {
    a_lv->clear();
    if (!a_rows) return;
    for (const TListView_Row_ViewModel_Base* r : a_rows->ToArray()) {
        QString text = r->Text() + u"\n"_s + r->Detail();
        if (!r->TestoAllineatoADestra().isEmpty()) text += u"\n"_s + r->TestoAllineatoADestra();
        auto* item = new QListWidgetItem(text, a_lv);
        item->setData(Qt::UserRole, r->ModelId());
        if (r->Color()) item->setForeground(QColor::fromRgba(r->Color()));
    }
}

// Rebuilds the list from the current model at each opening, so ImpostaModello must come first;
// without a model the list is left empty.
void TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::AnimazioneDiAperturaTerminata() {
    tc->setCurrentIndex(0);
    FRowsAcquisti = FModel ? TPOS_ElencoAcquisti_ViewModel_Factory::ModelList_to_ViewModelList(FModel->POS_Acquisti()) : nullptr;
    Riempi(lvAcquisti, FRowsAcquisti.get());
}

void TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::MostraRighe(const TPOS_Acquisto* a_purchase) {
    if (FViewRighe_AperturaInCorso) return;
    FViewRighe_AperturaInCorso = true;
    // The purchase is captured by pointer and read 120 ms later, so it must still exist then.
    TTimerOneShot::Start(120, this, [this, a_purchase] {
        FViewRighe_AperturaInCorso = false;
        // A refused opening has to release the tap flag here, since no return from the rows page
        // will do it.
        if (!a_purchase || FViewRighe_Visualizzata) {
            FClickInCorso = false;
            return;
        }
        FViewRighe_Visualizzata = true;
        lblRighe_Titolo->setText(Format(TTraduci::Id(2650), {a_purchase->NumeroProgressivo, DateToStr(a_purchase->DataDiCreazione)}));
        FRowsRighe = TPOS_ElencoAcquisti_Items_ViewModel_Factory::ModelList_to_ViewModelList(a_purchase);
        Riempi(lvRighe, FRowsRighe.get());
        tc->setCurrentIndex(1);
    });
}

void TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::IndietroDaRighe() {
    if (FViewRighe_ChiusuraInCorso) return;
    FViewRighe_ChiusuraInCorso = true;
    // The flags are released only once the list is back in front; until then taps on a purchase
    // and further returns are ignored.
    TTimerOneShot::Start(60, this, [this] {
        lvAcquisti->clearSelection();
        tc->setCurrentIndex(0);
        FViewRighe_Visualizzata = false;
        FViewRighe_ChiusuraInCorso = false;
        FClickInCorso = false;
    });
}

void TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti::PrimaDiChiamareFree() { FOnChiudi = nullptr; }

// FContext is the QObject that the opening timer is started on; the controller owns it.
TModalViewController_POS_ElencoAcquisti::TModalViewController_POS_ElencoAcquisti() : FContext(std::make_unique<QObject>()) {}
TModalViewController_POS_ElencoAcquisti::~TModalViewController_POS_ElencoAcquisti() { PrimaDiChiamareFree(); }

void TModalViewController_POS_ElencoAcquisti::ViewPOS_Apri(QWidget* a_parentView, const TPrenotazione* a_booking) {
    // Stored at once but read when the timer fires: two calls within 100 ms both show the second
    // booking.
    FModel_Weak = a_booking;
    // Becomes null if the parent is destroyed during the delay, and then nothing is opened.
    QPointer<QWidget> parent(a_parentView);
    TTimerOneShot::Start(100, FContext.get(), [this, parent] {
        TUIExceptionGuard::Esegui(u"Elenco acquisti"_s, [&] {
            if (!parent) return;
            // An existing panel is reused and only its model and list are renewed.
            if (!FView_POS) {
                FView_POS = new TFrame_Prenotazione_Scheda_Elemento_POSElencoAcquisti(parent);
                FView_POS->FOnChiudi = [this] {
                    // The owner is told before the closing starts, while the panel and its booking
                    // are still held.
                    if (FOnViewPOSClosed) FOnViewPOSClosed();
                    AvviaChiusuraViewConAnimazione();
                };
            }
            FView_POS->ImpostaModello(FModel_Weak);
            ShowModalInParent(FView_POS, parent);
            FView_POS->AnimazioneDiAperturaTerminata();
        });
    });
}

void TModalViewController_POS_ElencoAcquisti::ChiusuraViewTerminata() { ViewPOS_Dealloca(); }

// Can be called more than once: with no panel left it only forgets the booking. The panel's
// callback is dropped first, and deleteLater leaves the destruction to the event loop, so a
// handler of the panel still running can finish.
void TModalViewController_POS_ElencoAcquisti::ViewPOS_Dealloca() {
    if (FView_POS) {
        FView_POS->PrimaDiChiamareFree();
        FView_POS->hide();
        FView_POS->deleteLater();
        FView_POS = nullptr;
    }
    FModel_Weak = nullptr;
}

// The owner's callback goes first, so releasing the panel cannot call back into an owner that is
// itself going away.
void TModalViewController_POS_ElencoAcquisti::PrimaDiChiamareFree() {
    FOnViewPOSClosed = nullptr;
    ViewPOS_Dealloca();
}
