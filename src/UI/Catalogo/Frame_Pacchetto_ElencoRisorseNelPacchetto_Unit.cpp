/*
 * Shows a package's resources as list rows and turns taps, drags and deletes into changes on that
 * package or calls to the host. Rebuild is the centre: it makes the row view models from the
 * package, refills the list and adapts the widget's fixed height. Each list row carries only a
 * view model id, which RisorsaIdDi translates back into a resource id. Mouse, key and resize
 * events arrive through an event filter on the list and its viewport. Reordering and deleting
 * change the package first and then call Rebuild, so the rows are made again from its new state.
 */
#include "UI/Catalogo/Frame_Pacchetto_ElencoRisorseNelPacchetto_Unit.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Scheda/ElencoRisorseNelPacchetto_ViewModel_Factory_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Pacchetto_ElencoRisorseNelPacchetto::TFrame_Pacchetto_ElencoRisorseNelPacchetto(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Pacchetto_ElencoRisorseNelPacchetto"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    kstv = new TQBX_ListView(this);
    kstv->setObjectName(u"kstv"_s);
    kstv->SetItemHeight(56);
    kstv->SetImageSize(QSizeF(44, 44));
    kstv->setStyleSheet(u"TQBX_ListView { border: none; background: white; border-top-left-radius: 6px; border-top-right-radius: 6px; }"_s);
    // Two filters are needed: the viewport receives the mouse and context menu events, the list
    // itself the Delete key and its own resizes.
    kstv->viewport()->installEventFilter(this);
    kstv->installEventFilter(this);
    lay->addWidget(kstv, 1);
    // The label lies over the list without a layout, so its geometry is set by hand in Rebuild and
    // whenever the list is resized.
    lblVuoto = new QLabel(kstv);
    lblVuoto->setObjectName(u"lblVuoto"_s);
    lblVuoto->setAlignment(Qt::AlignCenter);
    lblVuoto->setStyleSheet(u"color: #8A8A8A; font-size: 14px; background: transparent;"_s);
    lblVuoto->setText(u"Premere il pulsante [+]\nper aggiungere una o più risorse."_s);
    // Clicks pass through the label to the list below it.
    lblVuoto->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    rectangleToolbarInferiore = new QWidget(this);
    rectangleToolbarInferiore->setObjectName(u"rectangleToolbarInferiore"_s);
    rectangleToolbarInferiore->setAttribute(Qt::WA_StyledBackground, true);
    rectangleToolbarInferiore->setFixedHeight(50);
    rectangleToolbarInferiore->setStyleSheet(u"#rectangleToolbarInferiore { background: #C5E3F6; border-bottom-left-radius: 6px;"
                                             u" border-bottom-right-radius: 6px; }"_s);
    auto* bl = new QHBoxLayout(rectangleToolbarInferiore);
    bl->setContentsMargins(0, 0, 0, 0);
    btnAggiungiSettore = new QToolButton(rectangleToolbarInferiore);
    btnAggiungiSettore->setObjectName(u"btnAggiungiSettore"_s);
    btnAggiungiSettore->setText(u"+"_s);
    btnAggiungiSettore->setFixedSize(44, 40);
    btnAggiungiSettore->setStyleSheet(u"QToolButton { font-size: 26px; font-weight: bold; color: #1452A2; border: none; }"_s);
    bl->addStretch(1);
    bl->addWidget(btnAggiungiSettore);
    bl->addStretch(1);
    lay->addWidget(rectangleToolbarInferiore);
    connect(btnAggiungiSettore, &QToolButton::clicked, this,
            [this] { TUIExceptionGuard::Esegui(u"Pacchetto.Risorse.Aggiungi"_s, [this] { btnAggiungiSettoreClick(); }); });
    connect(kstv, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        // The release that ends a drag can also count as a click on the row. FDragDa is still set
        // at that moment, so the drag doesn't open the resource as well.
        if (FDragDa >= 0) return;
        TUIExceptionGuard::Esegui(u"Pacchetto.Risorse.Apri"_s, [&] { kstvItemClick(a_item); });
    });
    Rebuild();
}

TFrame_Pacchetto_ElencoRisorseNelPacchetto::~TFrame_Pacchetto_ElencoRisorseNelPacchetto() { PrimaDiChiamareFree(); }

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::Aggiorna(TPacchetto* a_pacchetto) {
    FGestioneEliminaInCorso = false;
    FRisorseNelPacchetto_RowVMList.reset();
    // The package is not owned or copied: the gestures below change this very object, so it must
    // outlive its use here or be replaced through Clear.
    FPacchetto = a_pacchetto;
    Rebuild();
}

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::Clear() {
    FRisorseNelPacchetto_RowVMList.reset();
    FPacchetto = nullptr;
    Rebuild();
}

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::Rebuild() {
    // CreateVM must return a list even for a null package, since the constructor and Clear come
    // here without one and the loop below dereferences the result.
    FRisorseNelPacchetto_RowVMList = TElencoRisorseNelPacchetto_ViewModel_Factory::CreateVM(FPacchetto);
    kstv->BeginUpdate();
    kstv->Items()->Clear();
    for (TListView_Row_ViewModel_Base* row : FRisorseNelPacchetto_RowVMList->ToArray()) {
        TQBX_ListViewItem* it = kstv->Items()->Add();
        it->BeginUpdate();
        it->SetText(row->Text());
        it->SetDetail(row->Detail());
        it->DetailObject().Color = 0xFF696969;
        it->SetAccessory(TQBX_ListItemAccessory::Detail);
        // The tag links the row to its view model; RisorsaIdDi depends on it to find the resource
        // again.
        it->SetTag(row->ViewModelId());
        if (row->Bitmap()) it->SetBitmap(*row->Bitmap());
        it->EndUpdate();
    }
    kstv->EndUpdate();
    lblVuoto->setVisible(kstv->Count() == 0);
    lblVuoto->setGeometry(kstv->rect());
    ImpostaAltezza();
}

// Makes the widget as tall as its rows, so the host can scroll it as a whole. Three rows of 56
// give 168, plus 50 for the toolbar and 100 extra: 318.
void TFrame_Pacchetto_ElencoRisorseNelPacchetto::ImpostaAltezza() {
    int contenuto = 0;
    for (int i = 0; i < kstv->Count(); ++i) contenuto += kstv->Item(i)->EffectiveHeight();
    const int voluta = contenuto + rectangleToolbarInferiore->height() + 100;
    // The minimum height is compared too, because the current height may match by chance before it
    // has been fixed. Returning here also spares the host a call when nothing has changed.
    if (voluta == height() && minimumHeight() == voluta) return;
    setFixedHeight(voluta);
    if (FOnAltezzaModificata) FOnAltezzaModificata();
}

QString TFrame_Pacchetto_ElencoRisorseNelPacchetto::RisorsaIdDi(const TQBX_ListViewItem* a_item) const {
    if (!a_item || !FRisorseNelPacchetto_RowVMList) return QString();
    // The static cast relies on the factory filling this list with rows of this type only. An
    // unknown tag gives null and so an empty id, which callers treat as no resource.
    const auto* row = static_cast<const TElencoRisorseNelPacchetto_Row_ViewModel*>(
        FRisorseNelPacchetto_RowVMList->Find_ByViewModelId(int32_t(a_item->Tag())));
    return row ? row->FSettoreId : QString();
}

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::btnAggiungiSettoreClick() {
    if (FPacchetto && FPacchetto->PuoiAggiungereRisorsa() && FOnAggiungi) FOnAggiungi();
}

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::kstvItemClick(TQBX_ListViewItem* a_item) {
    const QString id = RisorsaIdDi(a_item);
    if (!id.isEmpty() && FOnApri) FOnApri(id);
}

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::kstvDragDrop(int a_da, int a_a) {
    // The drop runs after the mouse event that caused it, so the indexes are checked against the
    // list as it is now.
    if (!FPacchetto || a_da < 0 || a_a < 0 || a_da >= kstv->Count() || a_a >= kstv->Count() || a_da == a_a) return;
    QStringList ordine;
    for (int i = 0; i < kstv->Count(); ++i) ordine << RisorsaIdDi(kstv->Item(i));
    // The row is taken out and put in again at the target index: with A, B, C, D, moving 0 to 2
    // gives B, C, A, D.
    ordine.move(a_da, a_a);
    // Positions are written again from 1 for the whole list. An id that is not found uses up no
    // number, so the sequence has no gaps.
    int32_t pos = 0;
    for (const QString& id : ordine)
        if (TPacchetto_Risorsa* e = FPacchetto->RisorsaTrova(id)) e->SetPosizioneOrdinale(++pos);
    Rebuild();
}

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::kstvDeleteItem(TQBX_ListViewItem* a_item) {
    if (FGestioneEliminaInCorso || !FPacchetto) return;
    // The id is kept instead of the item, because a Rebuild during the delay would destroy the
    // rows.
    const QString risorsaId = RisorsaIdDi(a_item);
    if (risorsaId.isEmpty()) return;
    FGestioneEliminaInCorso = true;
    TTimerOneShot::Start(kRitardoConfermaEliminaMs, this, [this, risorsaId] {
        const bool ok = TUIExceptionGuard::Esegui(u"Pacchetto.Risorse.Elimina"_s, [&] {
            // The package may have been cleared or the resource removed while the timer ran; the
            // gesture then ends without a question.
            const TPacchetto_Risorsa* e = FPacchetto ? FPacchetto->RisorsaTrova(risorsaId) : nullptr;
            if (!e) {
                FGestioneEliminaInCorso = false;
                return;
            }
            auto d = TDialogService::Get();
            const bool si = d && d->ChiediSiNo(Format(TTraduci::Id(1573), {e->RisolviNome()}));
            if (si) {
                (void)FPacchetto->RisorsaElimina(risorsaId);
                Rebuild();
            }
            FGestioneEliminaInCorso = false;
        });
        // An exception in the guarded body skips the resets inside it. Without this one, later
        // deletes would be ignored.
        if (!ok) FGestioneEliminaInCorso = false;
    });
}

bool TFrame_Pacchetto_ElencoRisorseNelPacchetto::eventFilter(QObject* a_watched, QEvent* a_event) {
    if (a_watched == kstv && a_event->type() == QEvent::Resize) lblVuoto->setGeometry(kstv->rect());
    if (a_watched == kstv && a_event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(a_event)->key() == Qt::Key_Delete) {
        TUIExceptionGuard::Esegui(u"Pacchetto.Risorse.Elimina"_s, [this] { kstvDeleteItem(kstv->Selected()); });
        return true;
    }
    if (a_watched != kstv->viewport()) return QWidget::eventFilter(a_watched, a_event);
    switch (a_event->type()) {
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(a_event);
        const QModelIndex idx = kstv->indexAt(e->pos());
        // A right click below the rows is consumed without showing a menu.
        if (!idx.isValid()) return true;
        TQBX_ListViewItem* it = kstv->Item(idx.row());
        QMenu menu(this);
        QAction* elimina = menu.addAction(TTraduci::Id(1052));
        if (menu.exec(e->globalPos()) == elimina)
            TUIExceptionGuard::Esegui(u"Pacchetto.Risorse.Elimina"_s, [&] { kstvDeleteItem(it); });
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(a_event);
        const QModelIndex idx = kstv->indexAt(e->position().toPoint());
        FDragDa = -1;
        FDragInizio = e->position().toPoint();
        // Only a left press on a row can become a drag; -1 keeps the move handler below from
        // starting one.
        FPremuto = e->button() == Qt::LeftButton && idx.isValid() ? idx.row() : -1;
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(a_event);
        // The distance is the sum of both axes and must exceed 12: a move of 7 and 6 starts a
        // drag, 6 and 6 is still a tap.
        if (FPremuto >= 0 && (e->position().toPoint() - FDragInizio).manhattanLength() > 12) FDragDa = FPremuto;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(a_event);
        const int da = FDragDa;
        FPremuto = -1;
        if (da >= 0) {
            const QModelIndex idx = kstv->indexAt(e->position().toPoint());
            // A drop outside the rows counts as a drop on the last one, index 3 in a list of four.
            const int a = idx.isValid() ? idx.row() : kstv->Count() - 1;
            // The move waits until the list has finished with this release. Until then FDragDa
            // stays set to silence ItemClick, and the rows are not rebuilt under the list's own
            // handler.
            TTimerOneShot::Start(0, this, [this, da, a] {
                FDragDa = -1;
                TUIExceptionGuard::Esegui(u"Pacchetto.Risorse.Sposta"_s, [&] { kstvDragDrop(da, a); });
            });
        }
        break;
    }
    default:
        break;
    }
    // Press, move and release are only observed: they go on to the list, which still does its own
    // selection and click handling.
    return QWidget::eventFilter(a_watched, a_event);
}

void TFrame_Pacchetto_ElencoRisorseNelPacchetto::PrimaDiChiamareFree() {
    // The destructor calls this too, so a second call must do nothing.
    if (FLiberato) return;
    FLiberato = true;
    FRisorseNelPacchetto_RowVMList.reset();
    FOnAltezzaModificata = nullptr;
    FOnAggiungi = nullptr;
    FOnDopoElimina = nullptr;
    FOnApri = nullptr;
}
