/*
 * Shows icons as tiles and hands the model id of the tapped one to OnItemClickProc after a short
 * delay. A fill runs BeginAdd, then one add call for each icon, then EndAdd.
 * FWrapList_Risorse_VMList owns the view models and FView_WrapList holds the tiles; the
 * ViewModelId links the two and comes back with a tap. Tiles do not handle the mouse: the list
 * tells them about presses through messages, and a timer returns them to their normal colour.
 */
#include "UI/Kit/Frame_WrapList_SelectIcon_Unit.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// Running numbers that give each tile and each frame its own object name.
std::atomic<int32_t> g_contatoreItem{0};
std::atomic<int32_t> g_contatoreFrame{0};
}  // namespace

// --- TFrame_WrapList_SelectIcon_Item ---

TFrame_WrapList_SelectIcon_Item::TFrame_WrapList_SelectIcon_Item(QWidget* a_owner)
    : QWidget(a_owner), TimerMouseDown(new QTimer(this)) {
    setObjectName(u"Frame_WrapList_Progetto_Item"_s + QString::number(++g_contatoreItem));
    // Mouse events pass through to the widget below, so the tile learns of a press only through
    // MessageFromScrollBox.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    resize(TFrame_WrapList_SelectIcon::kLarghezzaTile, TFrame_WrapList_SelectIcon::kAltezzaTile);
    TimerMouseDown->setObjectName(u"TimerMouseDown"_s);
    TimerMouseDown->setSingleShot(true);
    TimerMouseDown->setInterval(100);
    connect(TimerMouseDown, &QTimer::timeout, this, [this] { TimerMouseDownTimer(); });
}

TFrame_WrapList_SelectIcon_Item::~TFrame_WrapList_SelectIcon_Item() { TimerMouseDown->stop(); }

void TFrame_WrapList_SelectIcon_Item::PrimaDiChiamareFree() {
    TimerMouseDown->stop();
    // Once detached, the tile is no longer deleted with its parent, so whoever calls this has to
    // delete it.
    if (parentWidget()) setParent(nullptr);
}

void TFrame_WrapList_SelectIcon_Item::ImpostaColoreBack(uint32_t a_colore) {
    FColoreBack = a_colore;
    update();
}

void TFrame_WrapList_SelectIcon_Item::TimerMouseDownTimer() {
    TimerMouseDown->stop();
    ImpostaColoreBack(kColoreBack);
}

void TFrame_WrapList_SelectIcon_Item::MessageFromScrollBox(TListItemMessageEnum a_msg) {
    FLastMsgFromSB = a_msg;
    ApplicaStato();
}

void TFrame_WrapList_SelectIcon_Item::SetViewModelObj(TObject* a_vm) {
    auto* vm = dynamic_cast<TCalvexa_Risorsa_WrapList_Item_ViewModel*>(a_vm);
    // The cast gives null for a null argument as well as for a wrong type. Only the wrong type is
    // an error; null empties the tile.
    if (a_vm && !vm) throw Exception(ErrorMessageText());
    SetViewModel(vm);
}

// Message, timer and picture are reset first, so a tile used again shows nothing of its previous
// view model. The picture then comes from the bytes, else from the file at the path; the library
// id counts only when the path is empty.
void TFrame_WrapList_SelectIcon_Item::SetViewModel(TCalvexa_Risorsa_WrapList_Item_ViewModel* a_vm) {
    FLastMsgFromSB = TListItemMessageEnum::lim_None;
    TimerMouseDown->stop();
    FImmagine = QImage();
    if (!a_vm) {
        FViewModelId = 0;
        FImmagineVisibile = false;
        ApplicaStato();
        return;
    }
    FViewModelId = a_vm->ViewModelId();
    try {
        if (!a_vm->ImagePathAndName().isEmpty()) {
            if (const QByteArray* stream = a_vm->ImageStream()) {
                QImage img;
                const bool ok = img.loadFromData(*stream);
                // Released before ok is tested, so unreadable bytes are not kept either. The
                // stream pointer must not be used after this.
                a_vm->DisposeImageStream();  // the bytes serve once
                if (!ok) throw Exception(ErrorMessageText());
                FImmagine = img;
                FImmagineVisibile = true;
            } else if (QFileInfo::exists(a_vm->ImagePathAndName())) {
                QImage img;
                if (!img.load(a_vm->ImagePathAndName())) throw Exception(ErrorMessageText());
                FImmagine = img;
                FImmagineVisibile = true;
            }
        } else if (a_vm->ImmagineIID() != 0) {
            QImage img;
            if (!TKitImageLibrary::LoadImage(a_vm->ImmagineIID(), img)) throw Exception(ErrorMessageText());
            FImmagine = img;
            FImmagineVisibile = true;
        } else {
            FImmagineVisibile = false;
        }
    } catch (const std::exception&) {
        // A picture that cannot be loaded is not reported to the caller; the tile just stays an
        // empty card.
        FImmagine = QImage();
        FImmagineVisibile = false;
    }
    ApplicaStato();
    update();
}

void TFrame_WrapList_SelectIcon_Item::ApplicaStato() {
    // Any new state cancels the pending colour reset. Without this, a press 50 ms after a tap
    // would lose its pressed colour when the earlier timer ran out.
    TimerMouseDown->stop();
    switch (FLastMsgFromSB) {
        case TListItemMessageEnum::lim_None:
        case TListItemMessageEnum::lim_CancelMouseDown:
            ImpostaColoreBack(kColoreBack);
            break;
        case TListItemMessageEnum::lim_MouseDown:
            ImpostaColoreBack(kColoreBack_Premuto);
            // Paints at once instead of waiting for the event loop, so the press shows even if
            // work follows immediately.
            repaint();
            break;
        case TListItemMessageEnum::lim_Click:
            // No colour is set here: the one left by lim_MouseDown simply stays until the timer
            // fires.
            TimerMouseDown->start();  // light blue for 100 ms after the tap
            break;
    }
}

void TFrame_WrapList_SelectIcon_Item::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The half pixel inset centres the 1 px outline on the pixels and keeps it inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // rBack: the card, rounded on its two bottom corners only.
    QPainterPath back;
    back.moveTo(r.topLeft());
    back.lineTo(r.topRight());
    back.lineTo(r.right(), r.bottom() - 4);
    back.quadTo(r.bottomRight(), QPointF(r.right() - 4, r.bottom()));
    back.lineTo(r.left() + 4, r.bottom());
    back.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - 4));
    back.closeSubpath();
    p.fillPath(back, TKitStyle::Colore(FColoreBack));
    // Both tests are needed: a path with neither bytes nor a file leaves the flag as it was, but
    // the image is null.
    if (FImmagineVisibile && !FImmagine.isNull()) {
        const QRectF area = r.adjusted(6, 6, -6, -6);
        QSizeF fit = QSizeF(FImmagine.size());
        // Fits the picture into the area in its own proportions, enlarging small ones too. In an
        // area of 80 x 80, a 200 x 100 picture becomes 80 x 40 with 20 px free above and below.
        fit.scale(area.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(area.center() - QPointF(fit.width() / 2, fit.height() / 2), fit), FImmagine);
    }
    p.setPen(QPen(TKitStyle::Colore(0xFF58ADFF), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 3, 3);
}

// --- TFrame_WrapList_SelectIcon ---

TFrame_WrapList_SelectIcon::TFrame_WrapList_SelectIcon(QWidget* a_owner)
    : QWidget(a_owner),
      rTitle(new QWidget(this)),
      txtTitolo(new QLabel(rTitle)),
      ly_WrapList_Risorse_Container(new QWidget(this)),
      FView_WrapList(nullptr),
      FWrapList_Risorse_VMList(std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel_List>()) {
    setObjectName(u"Frame_WrapList_Progetto"_s + QString::number(++g_contatoreFrame));
    rTitle->setObjectName(u"rTitle"_s);
    txtTitolo->setObjectName(u"txtTitolo"_s);
    ly_WrapList_Risorse_Container->setObjectName(u"ly_WrapList_Risorse_Container"_s);
    rTitle->setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(TKitStyle::FoglioDiStile_WrapList_SelectIcon());
    auto* lt = new QVBoxLayout(rTitle);
    lt->setContentsMargins(12, 6, 12, 6);
    lt->addWidget(txtTitolo);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(rTitle);
    l->addWidget(ly_WrapList_Risorse_Container, 1);

    FView_WrapList = new TFrame_Restaurant_VList(ly_WrapList_Risorse_Container);
    auto* lc = new QVBoxLayout(ly_WrapList_Risorse_Container);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(FView_WrapList);
    FView_WrapList->OnItemClick = [this](int32_t a_vmId) { ConsegnaTap(a_vmId); };
    rTitle->hide();
}

TFrame_WrapList_SelectIcon::~TFrame_WrapList_SelectIcon() { Libera(false); }

void TFrame_WrapList_SelectIcon::PrimaDiChiamareFree() { Libera(true); }

// Shared by the destructor and PrimaDiChiamareFree; the flag makes the second call do nothing. The
// callback goes first, then the view with its tiles, and only then the view models they were
// filled from. Only the explicit call detaches the frame from its parent.
void TFrame_WrapList_SelectIcon::Libera(bool a_lasciaParent) {
    if (FLiberato) return;
    FLiberato = true;
    OnItemClickProc = nullptr;
    if (FView_WrapList) {
        FView_WrapList->PrimaDiChiamareFree();
        delete FView_WrapList;
        // Set to null because the public methods test it and then do nothing on a released frame.
        FView_WrapList = nullptr;
    }
    FWrapList_Risorse_VMList.reset();
    if (a_lasciaParent && parentWidget()) setParent(nullptr);
}

void TFrame_WrapList_SelectIcon::Clear() {
    if (FWrapList_Risorse_VMList) FWrapList_Risorse_VMList->Clear();
    if (FView_WrapList) FView_WrapList->HideAllItems();
}

void TFrame_WrapList_SelectIcon::BeginAdd() {
    if (!FView_WrapList || !FWrapList_Risorse_VMList) return;
    FView_WrapList->SetPadding(24, 24, 24, 24);
    FView_WrapList->SetDistances(12, 24);
    // The earlier view models are destroyed here, so each fill replaces the list instead of
    // extending it.
    FWrapList_Risorse_VMList->Clear();
    FView_WrapList->BeginAdd();
}

void TFrame_WrapList_SelectIcon::Add_ImageFile(const QString& AFilePathAndName,
                                               std::unique_ptr<QByteArray> AImageStream) {
    auto vm = std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel>();
    // The path doubles as the model id, so a tap on this icon hands its file path to the callback.
    vm->SetModelId(AFilePathAndName);
    vm->SetImagePathAndName(AFilePathAndName);
    vm->SetImageStream(std::move(AImageStream));
    AddItemViewModel_TakeOwnership(std::move(vm));
}

void TFrame_WrapList_SelectIcon::AddItemViewModel_TakeOwnership(
    std::unique_ptr<TCalvexa_Risorsa_WrapList_Item_ViewModel> a_viewModel) {
    if (!a_viewModel || !FView_WrapList || !FWrapList_Risorse_VMList) return;
    // Ownership passes to the list; vm is a plain pointer that stays usable until the list is
    // cleared or released.
    TCalvexa_Risorsa_WrapList_Item_ViewModel* vm = FWrapList_Risorse_VMList->Add(std::move(a_viewModel));
    // When the list has a free tile for this view model the work ends here; otherwise a new tile
    // is created and registered under the view model's id.
    if (FView_WrapList->SetAvailableItem(kLarghezzaTile, kAltezzaTile, vm)) return;
    auto* tile = new TFrame_WrapList_SelectIcon_Item(FView_WrapList);
    tile->resize(kLarghezzaTile, kAltezzaTile);
    FView_WrapList->Add2(tile, vm->ViewModelId());
    tile->SetViewModel(vm);
}

void TFrame_WrapList_SelectIcon::EndAdd() {
    if (!FView_WrapList) return;
    FView_WrapList->EndAdd();
    FView_WrapList->update();
}

void TFrame_WrapList_SelectIcon::ConsegnaTap(int32_t a_viewModelId) {
    if (!FWrapList_Risorse_VMList) return;
    TCalvexa_Risorsa_WrapList_Item_ViewModel* vm = FWrapList_Risorse_VMList->Find_byViewModelId(a_viewModelId);
    // An unknown id is ignored. While a tap is pending or its callback runs, others are dropped:
    // tapping A and then B within 70 ms delivers only A.
    if (!vm || FDoOnItemClickProc_TimerExecuting) return;
    FDoOnItemClickProc_TimerExecuting = true;
    // Copied now, because the list may be refilled during the wait and the view model would be
    // gone.
    const QString modelId = vm->ModelId();
    TTimerOneShot::Start(70, this, [this, modelId] {
        // The callback may delete this frame; the guarded pointer then turns null and the flag
        // below is not touched.
        const QPointer<TFrame_WrapList_SelectIcon> vivo(this);
        // Read when the timer fires, so a release during the wait leaves nothing to call. The copy
        // also outlives the frame if the callback deletes it.
        const auto proc = OnItemClickProc;
        // The mark is cleared also when the callback raises.
        (void)TUIExceptionGuard::Esegui(objectName(), [&] {
            if (proc) proc(modelId);
        });
        if (vivo) FDoOnItemClickProc_TimerExecuting = false;
    });
}
