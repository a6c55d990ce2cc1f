/*
 * Shows tiles in a wrapping list and hands a tap on one to the owner as that tile's model id.
 * Prepare fills the view-model list from the stored options, then binds each view model to an
 * available tile or a new one. Prices and default marks come later, by model id, through Tile;
 * binding a tile wipes its price, so prices have to be set again after a Prepare. Taps arrive in
 * ConsegnaTap as view model ids and leave through a one-shot timer, with one flag holding off
 * further taps. Libera ends it all and runs its body once.
 */
#include "UI/Catalogo/Frame_WrapList_Risorse_Unit.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Calvexa_Risorsa_WrapList_Item_ViewModel_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/Frame_Restaurant_VList_Unit.h"
#include "UI/Kit/KitImageLibrary_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Running counters that number the object names. They only go up, so a name is not used again
// after its widget is gone.
std::atomic<int32_t> g_WrapListRisorse_Istanze{0};
std::atomic<int32_t> g_WrapListRisorse_Tile{0};

QFont WrapListRisorse_FontCaption() {
    QFont f;
    f.setPointSizeF(9.75);  // 13 px
    // QFont keeps either a point size or a pixel size and the last one set wins, so the caption is
    // measured and drawn at 13 pixels.
    f.setPixelSize(13);
    return f;
}

// The "default package" mark: the library's picture, or a green seal with a tick.
QImage WrapListRisorse_Marca() {
    QImage img;
    if (TKitImageLibrary::LoadImage(u"img_verified"_s, img) && !img.isNull()) return img;
    // A new QImage holds undefined pixels, so it is filled with transparent before anything is
    // drawn on it.
    img = QImage(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromRgba(0xFF2E7D32));
    p.setPen(QPen(Qt::white, 3));
    // The 3 px pen straddles the circle's edge: it covers from 0.5 to 39.5, just inside the 40 px
    // image.
    p.drawEllipse(QRectF(2, 2, 36, 36));
    QPen tick(Qt::white, 5);
    tick.setCapStyle(Qt::RoundCap);
    tick.setJoinStyle(Qt::RoundJoin);
    p.setPen(tick);
    p.drawPolyline(QPolygonF{QPointF(11, 21), QPointF(18, 28), QPointF(30, 13)});
    return img;
}

}  // namespace

// --- TFrame_Restaurant_VList_Item_OpenTicket ---

TFrame_Restaurant_VList_Item_OpenTicket::TFrame_Restaurant_VList_Item_OpenTicket(QWidget* a_owner)
    : QWidget(a_owner), TimerMouseDown(new QTimer(this)) {
    setObjectName(u"Frame_Restaurant_VList_Item_OpenTicket"_s + QString::number(++g_WrapListRisorse_Tile));
    // Mouse events pass through the tile to the widget behind it; the tile learns of presses only
    // through MessageFromScrollBox.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    resize(kLarghezza, kAltezza);
    TimerMouseDown->setSingleShot(true);
    TimerMouseDown->setInterval(100);
    connect(TimerMouseDown, &QTimer::timeout, this, [this] { TimerMouseDownTimer(); });
}

TFrame_Restaurant_VList_Item_OpenTicket::~TFrame_Restaurant_VList_Item_OpenTicket() { TimerMouseDown->stop(); }

// Taking the tile out of its parent means that the parent no longer deletes it, so the caller has
// to.
void TFrame_Restaurant_VList_Item_OpenTicket::PrimaDiChiamareFree() {
    TimerMouseDown->stop();
    if (parentWidget()) setParent(nullptr);
}

void TFrame_Restaurant_VList_Item_OpenTicket::ApplicaAspettoNormale() {
    FColoreCard = 0xFFFFFFFF;
    update();
}

void TFrame_Restaurant_VList_Item_OpenTicket::TimerMouseDownTimer() {
    TimerMouseDown->stop();
    ApplicaAspettoNormale();
}

// A press turns the card light blue and it stays so; a click keeps the colour for another 100 ms
// until the timer restores white; any other message restores white at once. The timer is stopped
// first, so that an earlier click's timeout cannot wipe the colour of a new press.
void TFrame_Restaurant_VList_Item_OpenTicket::MessageFromScrollBox(TListItemMessageEnum a_msg) {
    FLastMsgFromSB = a_msg;
    TimerMouseDown->stop();
    switch (a_msg) {
        case TListItemMessageEnum::lim_MouseDown:
            FColoreCard = 0xFFADD8E6;
            // Unlike update(), repaint() draws before it returns, so the press shows even if the
            // work that follows keeps the event loop busy.
            repaint();
            break;
        case TListItemMessageEnum::lim_Click:
            TimerMouseDown->start();
            break;
        default:
            ApplicaAspettoNormale();
            break;
    }
}

// Null is accepted and empties the tile; an object of another type raises instead of being shown
// as an empty tile.
void TFrame_Restaurant_VList_Item_OpenTicket::SetViewModelObj(TObject* a_vm) {
    auto* vm = dynamic_cast<TCalvexa_Risorsa_WrapList_Item_ViewModel*>(a_vm);
    if (a_vm && !vm) throw Exception(ErrorMessageText());
    SetViewModel(vm);
}

// Copies what it needs and keeps no pointer to the view model, so painting does not depend on the
// view model's lifetime. Price, tooltip and picture of the previous binding are dropped first,
// also when a_vm is null.
void TFrame_Restaurant_VList_Item_OpenTicket::SetViewModel(TCalvexa_Risorsa_WrapList_Item_ViewModel* a_vm) {
    FLastMsgFromSB = TListItemMessageEnum::lim_None;
    TimerMouseDown->stop();
    PulisciPrezzo();
    FImmagine = QImage();
    if (!a_vm) {
        FViewModelId = 0;
        FModelId.clear();
        FIsPacchetto = false;
        FCaption.clear();
        ApplicaAspettoNormale();
        return;
    }
    FViewModelId = a_vm->ViewModelId();
    FModelId = a_vm->ModelId();
    FIsPacchetto = a_vm->IsPacchetto();
    FCaption = a_vm->DisplayText().toUpper();
    const QFontMetrics fm(WrapListRisorse_FontCaption());
    // Measures the caption wrapped to the tile's width; the 1000 is only a height that leaves room
    // for many lines.
    const int h = fm.boundingRect(QRect(0, 0, kLarghezza, 1000), Qt::TextWordWrap | Qt::AlignHCenter, FCaption).height();
    // The caption's space is taken from the card. A height of 16 keeps the minimum of 20; a height
    // of 32 gives 34, which leaves 94 - 34 = 60 for the card.
    FMargineInferiore = h > 20 ? h + 2 : 20;
    // A colour of 0 counts as not set and gives the default frame colour.
    FTitleBackFillColor = a_vm->ColoreBarraSuperiore() != 0 ? a_vm->ColoreBarraSuperiore() : 0xFF5BE6FC;
    try {
        // A path takes precedence over the library id: once a path is set the id is not tried, and
        // a missing or unreadable file leaves the tile without a picture.
        if (!a_vm->ImagePathAndName().isEmpty()) {
            if (QFileInfo::exists(a_vm->ImagePathAndName())) {
                QImage img;
                if (img.load(a_vm->ImagePathAndName())) FImmagine = img;
            }
        } else if (a_vm->ImmagineIID() != 0) {
            QImage img;
            if (TKitImageLibrary::LoadImage(a_vm->ImmagineIID(), img)) FImmagine = img;
        }
    } catch (const std::exception&) {
        FImmagine = QImage();  // the tile is still shown, without its picture
    }
    ApplicaAspettoNormale();
}

// A price of zero or less shows no price box, but the explanation is still stored as the tooltip.
void TFrame_Restaurant_VList_Item_OpenTicket::ImpostaPrezzo(Currency a_prezzo, const QString& a_spiegazione) {
    setToolTip(a_spiegazione);
    FTestoPrezzo = a_prezzo <= Currency() ? QString() : Format(u"%m"_s, {a_prezzo});
    update();
}

void TFrame_Restaurant_VList_Item_OpenTicket::PulisciPrezzo() {
    FTestoPrezzo.clear();
    setToolTip(QString());
    update();
}

void TFrame_Restaurant_VList_Item_OpenTicket::ImpostaPacchettoPredefinitoPerPostoSelezionato(bool a_predefinito) {
    FIsPacchettoPredefinitoPerPostoSelezionato = a_predefinito;
    // The mark is loaded when first needed and let go when the tile stops being the default, so
    // unmarked tiles hold no image for it. Setting true again does not reload it.
    if (a_predefinito && FMarca.isNull()) FMarca = WrapListRisorse_Marca();
    if (!a_predefinito) FMarca = QImage();
    update();
}

void TFrame_Restaurant_VList_Item_OpenTicket::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The half-pixel inset centres the 1 px frame on whole pixels and keeps it inside the widget.
    // With a 124 x 94 tile and a margin of 20, the card runs from 0.5 to 123.5 across and from 0.5
    // to 73.5 down.
    const QRectF card = QRectF(0, 0, width(), height() - FMargineInferiore).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(card, 3, 3);
    p.fillPath(path, QColor::fromRgba(FColoreCard));
    if (!FImmagine.isNull()) {
        const QRectF area = card.adjusted(1, 1, -1, -2);
        QSizeF fit = QSizeF(FImmagine.size());
        // Scales up as well as down without distortion. In an area of 121 x 70, a 200 x 200
        // picture becomes 70 x 70 and is centred.
        fit.scale(area.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(area.center() - QPointF(fit.width() / 2, fit.height() / 2), fit), FImmagine);
    }
    // The frame is stroked after the picture, so the picture cannot cover it.
    p.setPen(QPen(QColor::fromRgba(FTitleBackFillColor), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (!FTestoPrezzo.isEmpty()) {
        QFont f = font();
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        const QFontMetrics fm(f);
        // The box is 8 px wider and 2 px taller than the text, and its offsets leave its right and
        // bottom edges 2 px inside the card.
        const QRectF box(card.right() - fm.horizontalAdvance(FTestoPrezzo) - 10, card.bottom() - fm.height() - 4,
                         fm.horizontalAdvance(FTestoPrezzo) + 8, fm.height() + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xE6FFFFFF));
        p.drawRoundedRect(box, 3, 3);
        p.setPen(QColor::fromRgba(0xFF00008B));
        p.drawText(box, Qt::AlignCenter, FTestoPrezzo);
    }
    if (FIsPacchettoPredefinitoPerPostoSelezionato && !FMarca.isNull()) p.drawImage(QRectF(2, 2, 20, 20), FMarca);
    const QRectF caption(0, height() - FMargineInferiore + 1, width(), FMargineInferiore);
    p.setFont(WrapListRisorse_FontCaption());
    p.setPen(QColor::fromRgba(0xFFC8B6CA));
    // The light copy, 1 px lower, has to be drawn before the dark text so that it shows only as an
    // edge beneath it.
    p.drawText(caption.translated(0, 1), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FCaption);
    p.setPen(QColor::fromRgba(0xFF202020));
    p.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FCaption);
}

// --- TFrame_WrapList_Risorse ---

TFrame_WrapList_Risorse::TFrame_WrapList_Risorse(QWidget* AOwner)
    : QWidget(AOwner), FWrapList_Risorse_VMList(std::make_unique<TCalvexa_Risorsa_WrapList_Item_ViewModel_List>()) {
    setObjectName(u"Frame_WrapList_Risorse"_s + QString::number(++g_WrapListRisorse_Istanze));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    rTitle = new QWidget(this);
    rTitle->setAttribute(Qt::WA_StyledBackground, true);
    rTitle->setObjectName(u"rTitle"_s);
    // The #rTitle selector matches the object name set above; without it the background would also
    // be inherited by the label inside.
    rTitle->setStyleSheet(u"#rTitle { background: #06326F; }"_s);
    auto* lt = new QVBoxLayout(rTitle);
    lt->setContentsMargins(20, 8, 12, 8);
    txtTitle = new QLabel(rTitle);
    txtTitle->setStyleSheet(u"color: white; font-size: 13pt; font-weight: bold;"_s);
    // A long spot name wraps instead of widening the list.
    txtTitle->setWordWrap(true);
    txtTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lt->addWidget(txtTitle);
    l->addWidget(rTitle);
    FView_WrapList = new TFrame_Restaurant_VList(this);
    l->addWidget(FView_WrapList, 1);
    FView_WrapList->OnItemClick = [this](int32_t a_vmId) { ConsegnaTap(a_vmId); };
    rTitle->hide();
}

TFrame_WrapList_Risorse::~TFrame_WrapList_Risorse() { Libera(false); }

void TFrame_WrapList_Risorse::PrimaDiChiamareFree() { Libera(true); }

// Runs once, so the destructor does nothing after PrimaDiChiamareFree. The parent is left only on
// the explicit call, because the caller then deletes the frame itself.
void TFrame_WrapList_Risorse::Libera(bool a_lasciaParent) {
    if (FLiberato) return;
    FLiberato = true;
    // A tap still waiting for its timer now finds an empty procedure and delivers nothing.
    FOnItemClickProc = nullptr;
    if (FView_WrapList) {
        // The list view was handed view model pointers, so it goes before the list that supplies
        // them.
        FView_WrapList->PrimaDiChiamareFree();
        delete FView_WrapList;
        FView_WrapList = nullptr;
    }
    FWrapList_Risorse_VMList.reset();
    if (a_lasciaParent && parentWidget()) setParent(nullptr);
}

// Only stores the options; the tiles change at the next Prepare.
void TFrame_WrapList_Risorse::SetIncludiPacchetti(bool a_includi, const QString& a_beachId, bool a_mostraPacchettoNull) {
    FOpzioni.IncludiPacchetti = a_includi;
    FOpzioni.IncludiPacchetti_BeachId = a_beachId;
    FOpzioni.IncludiPacchetti_MostraPacchettoNull = a_mostraPacchettoNull;
}

void TFrame_WrapList_Risorse::Prepare() {
    FDoOnItemClickProc_TimerExecuting = false;
    if (!FView_WrapList || !FWrapList_Risorse_VMList) return;
    FView_WrapList->SetPadding(16, 16, 16, 16);
    FView_WrapList->SetDistances(12, 16);
    FView_WrapList->BeginAdd();
    try {
        FPacketViewItemsCount = TWrapList_Risorse_Elementi::Riempi(*FWrapList_Risorse_VMList, FOpzioni);
        for (TCalvexa_Risorsa_WrapList_Item_ViewModel* vm : FWrapList_Risorse_VMList->ToArray()) {
            if (vm->NuovoGruppo()) FView_WrapList->NuovoGruppo();
            // When this returns true the view model already has its tile, and no new one is
            // created.
            if (FView_WrapList->SetAvailableItem(TFrame_Restaurant_VList_Item_OpenTicket::kLarghezza,
                                                 TFrame_Restaurant_VList_Item_OpenTicket::kAltezza, vm))
                continue;
            auto* tile = new TFrame_Restaurant_VList_Item_OpenTicket(FView_WrapList);
            tile->resize(TFrame_Restaurant_VList_Item_OpenTicket::kLarghezza, TFrame_Restaurant_VList_Item_OpenTicket::kAltezza);
            FView_WrapList->Add2(tile, vm->ViewModelId());
            tile->SetViewModel(vm);
        }
    } catch (...) {
        // BeginAdd has to be matched by EndAdd also when the filling raises; the exception then
        // goes on to the caller.
        FView_WrapList->EndAdd();
        throw;
    }
    FView_WrapList->EndAdd();
}

// The tiles are hidden, not deleted here. With the view models gone, Tile has nothing to find
// until the next Prepare.
void TFrame_WrapList_Risorse::Clear() {
    if (FWrapList_Risorse_VMList) FWrapList_Risorse_VMList->Clear();
    if (FView_WrapList) FView_WrapList->HideAllItems();
}

void TFrame_WrapList_Risorse::SetTitleVisible(bool a_visible) { rTitle->setVisible(a_visible); }

void TFrame_WrapList_Risorse::AggiornaTesto_CellaId_PerInserimentoRisorse(const QString& a_testo) {
    txtTitle->setText(a_testo);
    rTitle->setVisible(!a_testo.isEmpty());
}

// Goes from model id to view model, and from its view model id to the widget. A miss at either
// step gives null, which the price methods take as nothing to do.
TFrame_Restaurant_VList_Item_OpenTicket* TFrame_WrapList_Risorse::Tile(const QString& a_modelId) const {
    if (!FView_WrapList || !FWrapList_Risorse_VMList) return nullptr;
    const TCalvexa_Risorsa_WrapList_Item_ViewModel* vm = FWrapList_Risorse_VMList->Find_byModelId(a_modelId);
    if (!vm) return nullptr;
    return dynamic_cast<TFrame_Restaurant_VList_Item_OpenTicket*>(FView_WrapList->ItemView(vm->ViewModelId()));
}

void TFrame_WrapList_Risorse::ImpostaPrezzoRisorsa(const QString& a_modelId, Currency a_prezzo,
                                                   const QString& a_spiegazione) {
    if (auto* t = Tile(a_modelId)) t->ImpostaPrezzo(a_prezzo, a_spiegazione);
}

void TFrame_WrapList_Risorse::PulisciPrezzoRisorsa(const QString& a_modelId) {
    if (auto* t = Tile(a_modelId)) t->PulisciPrezzo();
}

// Visits every package of the project, so the old mark is removed in the same pass that sets the
// new one. With tiles for A and B but not C, the id of B unmarks A, marks B and skips C. An empty
// id unmarks them all.
void TFrame_WrapList_Risorse::ImpostaPacchettoPredefinitoPerPostoSelezionato(const QString& a_pacchettoId) {
    const TElencoDi_Pacchetto* el = TCalvexa::Instance().Pacchetti();
    if (!el) return;
    for (const TPacchetto* p : el->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato))
        if (auto* t = p ? Tile(p->PacchettoId()) : nullptr)
            t->ImpostaPacchettoPredefinitoPerPostoSelezionato(!a_pacchettoId.isEmpty() && a_pacchettoId == p->PacchettoId());
}

void TFrame_WrapList_Risorse::ConsegnaTap(int32_t a_viewModelId) {
    if (!FWrapList_Risorse_VMList) return;
    const TCalvexa_Risorsa_WrapList_Item_ViewModel* vm = FWrapList_Risorse_VMList->Find_byViewModelId(a_viewModelId);
    if (!vm) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Errore: [WrapList_Items].ViewModel non trovato."_s);
        return;
    }
    // With a tap at 0 ms, another at 20 ms is dropped; the first is delivered at about 40 ms, and
    // new taps count once the owner's procedure has returned.
    if (FDoOnItemClickProc_TimerExecuting) return;
    FDoOnItemClickProc_TimerExecuting = true;
    // The id is copied because a Prepare or Clear before the timer fires may remove the view
    // model.
    const QString modelId = vm->ModelId();
    TTimerOneShot::Start(40, this, [this, modelId] {
        // The owner's procedure may delete this frame, so the flag is touched afterwards only if
        // the frame still exists.
        const QPointer<TFrame_WrapList_Risorse> vivo(this);
        // Calling a copy keeps the procedure alive even if the call itself replaces or clears
        // FOnItemClickProc.
        const auto proc = FOnItemClickProc;
        // The flag goes down also when the owner's procedure raises.
        (void)TUIExceptionGuard::Esegui(objectName(), [&] {
            if (proc) proc(modelId);
        });
        if (vivo) FDoOnItemClickProc_TimerExecuting = false;
    });
}
