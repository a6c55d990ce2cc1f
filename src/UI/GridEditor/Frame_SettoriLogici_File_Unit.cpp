/*
 * Shows the rows of one beach's file and lets the user step, add, delete and open them, then save
 * or cancel. ShowForm() builds the dialog, Prepara() hosts the frame in it, and Aggiorna() loads
 * the file and picks a beach before CaricaSpiaggiaSelezionata() fills the list. List items hold a
 * row's FViewModelId rather than a pointer, so handlers look the row up again when they act. The
 * stepping, adding, deleting and closing actions run after a short one-shot timer, and a flag for
 * each drops further clicks meanwhile. The end of the edit travels back through FOnChiudi to the
 * dialog, which reports it to its caller and closes.
 */
#include "UI/GridEditor/Frame_SettoriLogici_File_Unit.h"

#include <QCloseEvent>
#include <cstdlib>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "UI/GridEditor/Frame_Settori_SelezionaCelleNellaSpiaggia_Unit.h"
#include "Modelli/GridEditor/TFile_ViewModel_Unit.h"
#include "Modelli/GridEditor/TSettoriLogici_File_Controller_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_SettoriLogici_File_Unit_detail {

// With no dialog service registered the message is dropped, and the callers carry on as if it had
// been shown.
void Messaggio(const QString& a_t) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_t);
}

// Object names given to the two step buttons in AggiungiVoce(); Meno() and Piu() find the buttons
// again by these names, so both sides must use the same constants.
constexpr const char* kMeno = "v_a_meno";
constexpr const char* kPiu = "v_a_piu";

}  // namespace Frame_SettoriLogici_File_Unit_detail
namespace SLF_D = Frame_SettoriLogici_File_Unit_detail;

// Builds and connects the controls but leaves loading to Aggiorna(), which must run before the
// frame is of use.
TFrame_SettoriLogici_File::TFrame_SettoriLogici_File(QWidget* AOwner)
    : QWidget(AOwner), FController(std::make_unique<TSettoriLogici_File_Controller>()) {
    setObjectName(u"Frame_SettoriLogici_File"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(u"rToolbarTop_Back"_s);
    top->setAttribute(Qt::WA_StyledBackground);
    top->setFixedHeight(45);
    top->setStyleSheet(u"#rToolbarTop_Back{background:#1452A2;} QPushButton{border:none; font-size:14px; padding:4px 12px;}"_s);
    auto* th = new QHBoxLayout(top);
    auto* save = new QPushButton(TTraduci::Id(1522), top);
    save->setObjectName(u"sbtnToolbarSave"_s);
    save->setStyleSheet(u"color:white; font-weight:bold;"_s);
    auto* titolo = new QLabel(TTraduci::Id(1524), top);
    titolo->setStyleSheet(u"color:white; font-weight:bold; font-size:16px;"_s);
    auto* cancel = new QPushButton(TTraduci::Id(1523), top);
    cancel->setObjectName(u"sbtnToolbarCancel"_s);
    cancel->setStyleSheet(u"color:black; background:#F3F3F3; border-radius:4px;"_s);
    th->addWidget(save);
    th->addStretch(1);
    th->addWidget(titolo);
    th->addStretch(1);
    th->addWidget(cancel);
    v->addWidget(top);

    auto* barra = new QWidget(this);
    barra->setFixedHeight(50);
    auto* bh = new QHBoxLayout(barra);
    bh->addWidget(new QLabel(TTraduci::Id(2323), barra));
    cmbSpiaggia = new QComboBox(barra);
    cmbSpiaggia->setMinimumWidth(320);
    bh->addWidget(cmbSpiaggia, 1);
    v->addWidget(barra);

    kstvFile = new QListWidget(this);
    kstvFile->setAlternatingRowColors(true);
    // Opening a row relies on itemClicked, which is emitted even when nothing can be selected.
    kstvFile->setSelectionMode(QAbstractItemView::NoSelection);
    v->addWidget(kstvFile, 1);
    // Mouse events of a scrolling view arrive at its viewport, so a filter on the list itself
    // would miss the swipes.
    kstvFile->viewport()->installEventFilter(this);
    // This label lies over the list and belongs to no layout, so it is resized to the viewport
    // each time it is shown.
    lblVuoto = new QLabel(kstvFile);
    lblVuoto->setAlignment(Qt::AlignCenter);
    lblVuoto->setStyleSheet(u"color:#808080; font-size:15px;"_s);

    auto* inf = new QWidget(this);
    inf->setFixedHeight(50);
    inf->setObjectName(u"rInferiore"_s);
    inf->setAttribute(Qt::WA_StyledBackground);
    inf->setStyleSheet(u"#rInferiore{background:#EFEFEF;}"_s);
    auto* ih = new QHBoxLayout(inf);
    auto* cestino = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QString(), inf);
    cestino->setToolTip(TTraduci::Id(1527));
    cestino->setObjectName(u"SpeedButton1"_s);
    sbtnAggiungi = new QPushButton(u"+ "_s + TTraduci::Id(1529), inf);
    sbtnAggiungi->setObjectName(u"sbtnAggiungi"_s);
    ih->addWidget(cestino);
    ih->addStretch(1);
    ih->addWidget(sbtnAggiungi);
    ih->addStretch(1);
    // An empty space as wide as the bin button balances it on the other side, which keeps the add
    // button in the middle of the bar.
    ih->addSpacing(cestino->sizeHint().width());
    v->addWidget(inf);

    // Every beach, not only those of the grid editor.
    FComboBoxController_Spiaggia = std::make_unique<TComboBoxController_Spiagge>(cmbSpiaggia, false, false, false);
    FComboBoxController_Spiaggia->OnUserSelect = [this](TComboBoxSpiagge_SelezioneTipo_Enum, const QString& a_id) {
        CambiaSpiaggia(a_id);
    };

    connect(save, &QPushButton::clicked, this, [this] { sbtnToolbarSaveClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { sbtnToolbarCancelClick(); });
    connect(sbtnAggiungi, &QPushButton::clicked, this, [this] { sbtnAggiungiClick(); });
    connect(cestino, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(kstvFile, &QListWidget::itemClicked, this, [this](QListWidgetItem* a_i) {
        if (a_i) ApriRiga(a_i->data(Qt::UserRole).toInt());
    });
}

TFrame_SettoriLogici_File::~TFrame_SettoriLogici_File() { PrimaDiChiamareFree(); }

// Runs once: the destructor calls it again, and FLiberato turns the second call into nothing. The
// callbacks go first so that a late timer has nobody to report to. The list is emptied while the
// controller still exists, and the combo box controller is destroyed while its combo box, a child
// widget, is still alive.
void TFrame_SettoriLogici_File::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FOnChiudi = nullptr;
    FOnApriRiga = nullptr;
    kstvFile->clear();
    if (FComboBoxController_Spiaggia) FComboBoxController_Spiaggia->PrimaDiChiamareFree();
    FComboBoxController_Spiaggia.reset();
    FController.reset();
}

void TFrame_SettoriLogici_File::Aggiorna() {
    FGestionePulsantePiuMenoInCorso = FGestioneEliminaInCorso = FAggiungiRigaInCorso = FListView_ClickSuRiga_InCorso = false;
    // A completed close leaves this flag set, so without the reset a frame shown again would
    // ignore both Save and Cancel.
    FChiusuraInCorso = false;
    sbtnAggiungi->hide();
    kstvFile->clear();
    QString errore;
    if (!FController->Aggiorna(&errore)) {
        // The file is there but unreadable: nothing is loaded, so nothing can be saved over it.
        lblVuoto->setText(errore);
        lblVuoto->resize(kstvFile->viewport()->size());
        lblVuoto->show();
        SLF_D::Messaggio(errore);
        return;
    }
    FComboBoxController_Spiaggia->AggiornaContenuto();
    const QString iniziale = TSettoriLogici_File_Controller::SpiaggiaIniziale(TCalvexa::Instance().Topologia());
    // When there is no initial beach, or it cannot be selected, the selection is cleared, and the
    // load below then shows the hint instead of rows.
    if (iniziale.isEmpty() ||
        !FComboBoxController_Spiaggia->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_Spiaggia, iniziale))
        FComboBoxController_Spiaggia->Deseleziona();
    CaricaSpiaggiaSelezionata();
}

// Fills the list from the beach selected in the combo box; both the first load and a change by the
// user come through here.
void TFrame_SettoriLogici_File::CaricaSpiaggiaSelezionata() {
    QString id;
    try {
        (void)FComboBoxController_Spiaggia->LeggiSelezionato_SoloId(id);
    } catch (const std::exception&) {
        // A selection that cannot be read counts as no selection, so the hint appears and adding
        // is not offered.
        id.clear();
    }
    QString errore;
    if (!FController->CaricaSpiaggia(id, &errore)) {
        SLF_D::Messaggio(errore);
        return;
    }
    // Painting is held back while the rows are rebuilt; no path may leave between here and the
    // matching call at the end, or the list would stay frozen.
    kstvFile->setUpdatesEnabled(false);
    kstvFile->clear();
    if (!id.isEmpty() && FController->File()) {
        lblVuoto->hide();
        sbtnAggiungi->show();
        for (TFila_ViewModel* r : FController->File()->ToArray()) AggiungiVoce(r);
        AggiornaPulsanti();
    } else {
        lblVuoto->setText(TTraduci::Id(2324));
        lblVuoto->resize(kstvFile->viewport()->size());
        lblVuoto->show();
        sbtnAggiungi->hide();
    }
    kstvFile->setUpdatesEnabled(true);
}

// Appends one row at the end of the list, both on load and after an add. It does not decide which
// step buttons are visible, so callers follow it with AggiornaPulsanti().
void TFrame_SettoriLogici_File::AggiungiVoce(TFila_ViewModel* a_row) {
    auto* item = new QListWidgetItem(kstvFile);
    item->setData(Qt::UserRole, a_row->FViewModelId);
    // An item widget does not size its item, so the row height has to be set here.
    item->setSizeHint(QSize(0, 64));
    auto* w = new QWidget(kstvFile);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(16, 4, 16, 4);
    auto* titolo = new QLabel(a_row->GetTitle(), w);
    titolo->setObjectName(u"titolo"_s);
    titolo->setStyleSheet(u"font-size:15px;"_s);
    // Presses on the title pass through to the list, where taps and swipes are recognised.
    titolo->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(titolo, 1);
    auto* meno = new QPushButton(u"-"_s, w);
    meno->setObjectName(QString::fromLatin1(SLF_D::kMeno));
    meno->setFixedSize(44, 32);
    meno->setStyleSheet(u"background:#FFA500; color:white; font-weight:bold; border-top-left-radius:6px; border-bottom-left-radius:6px;"_s);
    auto* piu = new QPushButton(u"+"_s, w);
    piu->setObjectName(QString::fromLatin1(SLF_D::kPiu));
    piu->setFixedSize(44, 32);
    piu->setStyleSheet(u"background:#1E90FF; color:white; font-weight:bold; border-top-right-radius:6px; border-bottom-right-radius:6px;"_s);
    auto* elimina = new QPushButton(TTraduci::Id(1527), w);
    elimina->setObjectName(u"elimina"_s);
    elimina->setStyleSheet(u"QPushButton{color:white; background:#E53935; border:none; font-weight:bold; padding:0 14px;}"_s);
    elimina->setFixedHeight(44);
    // Revealed by a swipe to the left, as on a phone.
    elimina->hide();
    h->addWidget(meno);
    h->setSpacing(0);
    h->addWidget(piu);
    h->addSpacing(16);
    h->addWidget(elimina);
    kstvFile->setItemWidget(item, w);
    // The row learns its own buttons here, because AggiornaPulsanti() works through the rows and
    // not through the list widgets.
    a_row->AssociaPulsanti(meno, piu);
    // The handlers keep the id, not the row pointer: the row may be gone when a delayed action
    // runs, and a failed lookup can be tested.
    const int32_t id = a_row->FViewModelId;
    connect(meno, &QPushButton::clicked, this, [this, id] { PulsantePiuMeno(id, false); });
    connect(piu, &QPushButton::clicked, this, [this, id] { PulsantePiuMeno(id, true); });
    connect(elimina, &QPushButton::clicked, this, [this, id] {
        if (FGestioneEliminaInCorso) return;
        // Stays set through the delay and the question, so a second click cannot ask twice;
        // ConfermaElimina() clears it.
        FGestioneEliminaInCorso = true;
        TTimerOneShot::Start(340, this, [this, id] { ConfermaElimina(id); });
    });
}

// Rereads the title of each listed row, not just the edited one, so a change that also affects a
// neighbour becomes visible. An item whose row is not found keeps its text.
void TFrame_SettoriLogici_File::AggiornaTitoli() {
    if (!FController->File()) return;
    for (int i = 0; i < kstvFile->count(); ++i) {
        QListWidgetItem* it = kstvFile->item(i);
        const TFila_ViewModel* r = FController->File()->GetRowViewModel(it->data(Qt::UserRole).toInt());
        if (!r) continue;
        if (auto* l = kstvFile->itemWidget(it)->findChild<QLabel*>(u"titolo"_s)) l->setText(r->GetTitle());
    }
}

// The last row has no step buttons. With three rows the first two show them; after a fourth is
// added the third gains them, and after a deletion the new last row loses them. Hence the call
// after each load, add and delete.
void TFrame_SettoriLogici_File::AggiornaPulsanti() {
    if (!FController->File()) return;
    for (TFila_ViewModel* r : FController->File()->ToArray()) r->ImpostaVisibilitaPulsanti_To(!r->IsLastRow());
}

QStringList TFrame_SettoriLogici_File::Titoli() const {
    QStringList out;
    for (int i = 0; i < kstvFile->count(); ++i)
        if (auto* l = kstvFile->itemWidget(kstvFile->item(i))->findChild<QLabel*>(u"titolo"_s)) out << l->text();
    return out;
}

// Returns null for an index outside the list, as Piu() and Elimina() do.
QPushButton* TFrame_SettoriLogici_File::Meno(int a_riga) const {
    QListWidgetItem* it = kstvFile->item(a_riga);
    return it ? kstvFile->itemWidget(it)->findChild<QPushButton*>(QString::fromLatin1(SLF_D::kMeno)) : nullptr;
}

QPushButton* TFrame_SettoriLogici_File::Piu(int a_riga) const {
    QListWidgetItem* it = kstvFile->item(a_riga);
    return it ? kstvFile->itemWidget(it)->findChild<QPushButton*>(QString::fromLatin1(SLF_D::kPiu)) : nullptr;
}

QPushButton* TFrame_SettoriLogici_File::Elimina(int a_riga) const {
    QListWidgetItem* it = kstvFile->item(a_riga);
    return it ? kstvFile->itemWidget(it)->findChild<QPushButton*>(u"elimina"_s) : nullptr;
}

// Shows the delete button of the given row and hides the others, so at most one is open; id 0
// hides them all.
void TFrame_SettoriLogici_File::MostraElimina(int32_t a_viewModelId) {
    for (int i = 0; i < kstvFile->count(); ++i)
        if (QPushButton* b = Elimina(i)) b->setVisible(a_viewModelId != 0 && kstvFile->item(i)->data(Qt::UserRole).toInt() == a_viewModelId);
}

// Recognises a horizontal swipe on the list: the press records the start and the row, the move
// decides once per press, and the release ends it.
bool TFrame_SettoriLogici_File::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj != kstvFile->viewport() || FLiberato) return QWidget::eventFilter(a_obj, a_event);
    constexpr int kSoglia = 30;
    switch (a_event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(a_event);
            QListWidgetItem* it = kstvFile->itemAt(e->position().toPoint());
            FSwipe_Premuto = it && e->button() == Qt::LeftButton;
            FSwipe_Fatto = false;
            FSwipe_Inizio = e->position().toPoint();
            // A press outside the rows records 0, the value MostraElimina() takes as no row.
            FSwipe_ViewModelId = it ? it->data(Qt::UserRole).toInt() : 0;
            break;
        }
        case QEvent::MouseMove: {
            if (!FSwipe_Premuto || FSwipe_Fatto) break;
            const QPoint d = static_cast<QMouseEvent*>(a_event)->position().toPoint() - FSwipe_Inizio;
            // The move must exceed 30 pixels and be more than twice as wide as it is high. From
            // (200,40) to (160,50) is 40 across and 10 down, a swipe; to (160,65) it is 25 down,
            // and 40 is not above 50, so it is not.
            if (std::abs(d.x()) > kSoglia && std::abs(d.x()) > 2 * std::abs(d.y())) {
                FSwipe_Fatto = true;
                // A swipe to the left opens the pressed row's button; one to the right closes
                // whichever is open.
                MostraElimina(d.x() < 0 ? FSwipe_ViewModelId : 0);
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            FSwipe_Premuto = false;
            // A swipe is no tap: the row does not open.
            if (FSwipe_Fatto) {
                FSwipe_Fatto = false;
                // Swallowing the release keeps the list from emitting itemClicked, which would
                // call ApriRiga().
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// Steps a row's value up or down after 220 ms, with the list disabled so that no other row can be
// touched meanwhile.
void TFrame_SettoriLogici_File::PulsantePiuMeno(int32_t a_viewModelId, bool a_piu) {
    if (FGestionePulsantePiuMenoInCorso) return;
    FGestionePulsantePiuMenoInCorso = true;
    kstvFile->setEnabled(false);
    TTimerOneShot::Start(220, this, [this, a_viewModelId, a_piu] {
        // Looked up only now, since the controller may have been released or the row removed
        // during the delay. The flag and the list are restored even when nothing is found.
        TFila_ViewModel* r = FController && FController->File() ? FController->File()->GetRowViewModel(a_viewModelId) : nullptr;
        if (r && (a_piu ? r->ValoreA_Aggiungi() : r->ValoreA_Sottrai())) AggiornaTitoli();
        FGestionePulsantePiuMenoInCorso = false;
        kstvFile->setEnabled(true);
    });
}

void TFrame_SettoriLogici_File::sbtnAggiungiClick() {
    if (FAggiungiRigaInCorso) return;
    FAggiungiRigaInCorso = true;
    TTimerOneShot::Start(120, this, [this] {
        FAggiungiRigaInCorso = false;
        if (!FController->File()) return;
        QString m;
        TFila_ViewModel* r = FController->Aggiungi(&m);
        // A refused add returns no row; the list is left unchanged and the reason is shown if one
        // was given.
        if (!r) {
            if (!m.isEmpty()) SLF_D::Messaggio(m);
            return;
        }
        AggiungiVoce(r);
        kstvFile->scrollToItem(kstvFile->item(kstvFile->count() - 1));
        AggiornaTitoli();
        // The row that was last until now has a successor, so its step buttons must appear.
        AggiornaPulsanti();
    });
}

// Asks and then deletes, in the controller first and in the list only if that succeeds. An empty
// question means the row cannot be deleted, with the reason, if there is one, in m.
void TFrame_SettoriLogici_File::ConfermaElimina(int32_t a_viewModelId) {
    QString m;
    const QString domanda = FController->DomandaElimina(a_viewModelId, &m);
    if (domanda.isEmpty()) {
        if (!m.isEmpty()) SLF_D::Messaggio(m);
        FGestioneEliminaInCorso = false;
        return;
    }
    // The question can run its own event loop, during which the frame may be destroyed. The
    // pointer must therefore be tested before FLiberato or any other member is read.
    QPointer<TFrame_SettoriLogici_File> vivo(this);
    const auto d = TDialogService::Get();
    // Without a dialog service the answer counts as no.
    const bool si = d && d->ChiediSiNo(domanda);
    if (!vivo || FLiberato) return;
    if (si) {
        if (FController->Elimina(a_viewModelId, &m)) {
            for (int i = 0; i < kstvFile->count(); ++i)
                if (kstvFile->item(i)->data(Qt::UserRole).toInt() == a_viewModelId) {
                    // takeItem() hands the item over to the caller, so it must be deleted here.
                    delete kstvFile->takeItem(i);
                    break;
                }
            AggiornaTitoli();
            AggiornaPulsanti();
        } else if (!m.isEmpty()) {
            SLF_D::Messaggio(m);
        }
    }
    // The row slides back, whatever the answer.
    MostraElimina(0);
    FGestioneEliminaInCorso = false;
}

void TFrame_SettoriLogici_File::SpeedButton1Click() { SLF_D::Messaggio(u"Per eliminare trascinare il rigo verso sinistra."_s); }

void TFrame_SettoriLogici_File::ApriRiga(int32_t a_viewModelId) {
    if (FListView_ClickSuRiga_InCorso || !FController->File()) return;
    // Blocks a second opening only while the callback runs; it is cleared as soon as the callback
    // returns.
    FListView_ClickSuRiga_InCorso = true;
    TFila_ViewModel* r = FController->File()->GetRowViewModel(a_viewModelId);
    if (r && FOnApriRiga) FOnApriRiga(FController->SpiaggiaId(), r);
    FListView_ClickSuRiga_InCorso = false;
}

// The id passed in is ignored: the selection is read again from the combo box, so this path and
// the first load share one routine.
void TFrame_SettoriLogici_File::CambiaSpiaggia(const QString&) { CaricaSpiaggiaSelezionata(); }

void TFrame_SettoriLogici_File::sbtnToolbarSaveClick() { AvviaChiusura(true); }
void TFrame_SettoriLogici_File::sbtnToolbarCancelClick() { AvviaChiusura(false); }

// Saves at once if asked, then reports the close after 200 ms. Cancel writes nothing. After a
// successful start the flag stays set, so Save and Cancel do nothing more until the next
// Aggiorna().
void TFrame_SettoriLogici_File::AvviaChiusura(bool a_salva) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    if (a_salva) {
        QString errore;
        if (!FController->Salva(&errore)) {
            // Cleared so that the user can try Save again or cancel.
            FChiusuraInCorso = false;
            // The window stays open and says why.
            SLF_D::Messaggio(errore.isEmpty() ? u"Non è possibile salvare."_s : errore);
            return;
        }
    }
    TTimerOneShot::Start(200, this, [this, a_salva] {
        if (FOnChiudi) FOnChiudi(a_salva);
    });
}

// ----- host window -----

namespace Frame_SettoriLogici_File_Unit_detail {
// Becomes null by itself when the dialog is destroyed, which lets ShowForm() open a new one.
QPointer<TForm_SettoriLogici_File> s_istanza;
}

TForm_SettoriLogici_File::TForm_SettoriLogici_File(QWidget* a_owner) : QDialog(a_owner) {
    setWindowTitle(TTraduci::Id(1524));
    resize(610, 482);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
}

TForm_SettoriLogici_File* TForm_SettoriLogici_File::Istanza() { return SLF_D::s_istanza.data(); }

// Creates the frame and its callbacks on the first call only, but locks the window and reloads the
// data on each call.
void TForm_SettoriLogici_File::Prepara() {
    FPuoiChiudureView = false;
    if (!FView) {
        FView = new TFrame_SettoriLogici_File(this);
        layout()->addWidget(FView);
        FView->FOnChiudi = [this](bool a_r) {
            // From here on closeEvent() and reject() let the window go.
            FPuoiChiudureView = true;
            // Queued so that the end callback and the closing run after the frame's own call has
            // returned, not inside it.
            QMetaObject::invokeMethod(
                this,
                [this, a_r] {
                    // Moved out before it is called, so it can run only once. It runs before
                    // done(), while this dialog still counts as the open instance, so a ShowForm()
                    // called from inside it returns without opening anything.
                    auto fine = std::move(FEndProc);
                    FEndProc = nullptr;
                    if (fine) fine(a_r);
                    done(a_r ? QDialog::Accepted : QDialog::Rejected);
                },
                Qt::QueuedConnection);
        };
        // A tapped row opens its spots; they land in the row, written to disk on Save here.
        FView->FOnApriRiga = [this](const QString& a_spiaggiaId, TFila_ViewModel* a_row) {
            TForm_SettoriLogici_PosizioniSullaSpiaggia::ShowForm(this, a_spiaggiaId, a_row, nullptr);
        };
    }
    FView->Aggiorna();
}

// Returns at once, and the result arrives through a_endProc. If a dialog is already open the call
// does nothing and a_endProc is never called.
void TForm_SettoriLogici_File::ShowForm(QWidget* a_owner, std::function<void(bool)> a_endProc) {
    if (SLF_D::s_istanza) return;
    auto* f = new TForm_SettoriLogici_File(a_owner);
    // The dialog frees itself on closing, so no caller holds or deletes it.
    f->setAttribute(Qt::WA_DeleteOnClose);
    SLF_D::s_istanza = f;
    f->FEndProc = std::move(a_endProc);
    f->Prepara();
    // Centres the dialog on its owner. For an owner centred at (500,400), the 610 by 482 dialog
    // has its own centre at (304,240) and moves to (196,160).
    if (a_owner) f->move(a_owner->geometry().center() - f->rect().center());
    f->open();
}

void TForm_SettoriLogici_File::closeEvent(QCloseEvent* a_event) {
    // Only Save or Cancel close the window.
    if (!FPuoiChiudureView) {
        a_event->ignore();
        return;
    }
    QDialog::closeEvent(a_event);
}

// Escape reaches a dialog through here rather than through closeEvent(), so the same lock has to
// be tested in both places.
void TForm_SettoriLogici_File::reject() {
    if (FPuoiChiudureView) QDialog::reject();
}
