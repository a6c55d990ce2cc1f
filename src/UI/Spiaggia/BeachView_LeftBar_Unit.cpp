/*
 * Drives the slide-out list panel on the left of the beach view and the strip of tabs and buttons
 * that commands it. A side button sends a Show or Hide code; the panel controller animates, writes
 * the visibility flags in TBeachView_SharedState and sends a report code; the strip then repaints
 * its buttons from those flags. From a click until its report the side buttons are inert, so the
 * controller has to answer a request with a report, failures included. The coloured tabs go
 * through the highlight controller and the arrows switch through menu messages. The opacity
 * helpers at the top serve the panel, its lists and the check-in animation at the end.
 */
#include "UI/Spiaggia/BeachView_LeftBar_Unit.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>
#include <map>
#include <utility>

#include "Modelli/Spiaggia/BeachView_HighlightedSpots_Unit.h"
#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Modelli/Catalogo/Guest_ColorCode_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Spiaggia/BeachView_LeftBar_Comune_Unit.h"
#include "UI/Spiaggia/Frame_ExpectedGuests_ListView_Unit.h"
#include "UI/Spiaggia/Frame_SpotDisplacementList_ListView_Unit.h"

using namespace Qt::StringLiterals;
using MsgID = TBeachView_SharedState_MsgID;
using V = TSideBar_Left_ViewId;

namespace BeachView_LeftBar_Unit_detail {

// Width of the open panel and, at any moment, of the lists inside it: the panel grows from 1 to
// 314 while a list keeps its 314, so the list is uncovered rather than stretched.
constexpr int kLarghezzaAperta = 314;
constexpr int kDurata = 200;
// Must stay above kDurata. The closing steps are run by a separate timer, not by the end of the
// animation, and the 40 ms over the 200 keep a last animation frame from overwriting the final
// values.
constexpr int kDopoAnimazione = 240;

// Creates the effect on first use, disabled and at 1, which counts as fully opaque. A widget holds
// a single graphics effect and setGraphicsEffect deletes the previous one, so calling this on a
// coloured tab would destroy its shadow.
QGraphicsOpacityEffect* Effetto(QWidget* a_w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(a_w->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(a_w);
        e->setOpacity(1);
        e->setEnabled(false);
        a_w->setGraphicsEffect(e);
    }
    return e;
}

// Fully opaque widgets are drawn without the effect.
void ImpostaOpacita(QWidget* a_w, qreal a_v) {
    if (!a_w) return;
    QGraphicsOpacityEffect* e = Effetto(a_w);
    e->setOpacity(a_v);
    e->setEnabled(a_v < 1);
}

// The fade is found again by its object name, so no field has to hold it. The search stops at
// direct children because a list inside the panel can carry an animation of the same name.
QVariantAnimation* AnimazioneOpacita(QWidget* a_w) {
    return a_w ? a_w->findChild<QVariantAnimation*>(u"animOpacita"_s, Qt::FindDirectChildrenOnly) : nullptr;
}

// Comes before setting an opacity by hand, otherwise a fade still running would overwrite the
// value at its next frame.
void FermaOpacita(QWidget* a_w) {
    if (QVariantAnimation* a = AnimazioneOpacita(a_w)) a->stop();
}

// Fades from the opacity now on screen to a_fine, so a change of direction does not jump: a fade
// in caught at 0.6 and sent to 0 starts from 0.6. The animation is made once per widget and
// reused, which also keeps its connection single.
void AnimaOpacita(QWidget* a_w, qreal a_fine) {
    if (!a_w) return;
    QVariantAnimation* a = AnimazioneOpacita(a_w);
    if (!a) {
        a = new QVariantAnimation(a_w);
        a->setObjectName(u"animOpacita"_s);
        a->setDuration(kDurata);
        QObject::connect(a, &QVariantAnimation::valueChanged, a_w, [a_w](const QVariant& v) { ImpostaOpacita(a_w, v.toReal()); });
    }
    a->stop();
    // A disabled effect stands for full opacity, hence 1.0.
    a->setStartValue(BeachView_LeftBar_Unit_detail::Effetto(a_w)->isEnabled() ? Effetto(a_w)->opacity() : 1.0);
    a->setEndValue(a_fine);
    a->start();
}

// Report codes sit in groups of four, visible at offset 2 and hidden at offset 3: list id 1 gives
// 2 and 3, id 4 gives 14 and 15. The strip's listener filters with the same arithmetic, so the
// enum values, this formula and that filter have to change together.
MsgID Codice(V n, bool a_visibile) {
    return MsgID(int(uint8_t(n) - 1) * 4 + (a_visibile ? 2 : 3));
}

// Address of the shared flag of a list, for reading and writing; null for None, which callers test
// before going on.
bool* Flag(V n) {
    TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    switch (n) {
        case V::sblvid_Arrivals: return &ss->FSideBar_Arrivals_IsVisible;
        case V::sblvid_Departure: return &ss->FSideBar_Departures_IsVisible;
        case V::sblvid_History: return &ss->FSideBar_History_IsVisible;
        case V::sblvid_SpotDisplacements: return &ss->FSideBar_SpotDisplacement_IsVisible;
        case V::sblvid_None: break;
    }
    return nullptr;
}

bool IsMainThread() { return QThread::currentThread() == qApp->thread(); }

// A coloured tab of the strip: rounded on its left side.
class TTab final : public QWidget {
public:
    explicit TTab(QWidget* a_parent) : QWidget(a_parent) { setAttribute(Qt::WA_Hover, true); }
    // Plain fields: assigning them repaints nothing, so a change has to be followed by update(),
    // as DisegnaTab does.
    QColor Fill = Qt::white;
    QColor Stroke = QColor(0xC0, 0xC0, 0xC0);

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The half-pixel inset puts the 1-pixel pen on pixel centres. The right side is not inset:
        // the path starts and ends 1 beyond it and stays open, so no vertical line is drawn where
        // the tab meets the edge of the strip.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, 0, -0.5);
        QPainterPath path;
        path.moveTo(r.right() + 1, r.top());
        path.lineTo(r.left() + 8, r.top());
        path.quadTo(r.left(), r.top(), r.left(), r.top() + 8);
        path.lineTo(r.left(), r.bottom() - 8);
        path.quadTo(r.left(), r.bottom(), r.left() + 8, r.bottom());
        path.lineTo(r.right() + 1, r.bottom());
        p.fillPath(path, Fill);
        p.setPen(QPen(Stroke, 1));
        p.drawPath(path);
    }
};

}  // namespace BeachView_LeftBar_Unit_detail

namespace LB = BeachView_LeftBar_Unit_detail;

// ---------------------------------------------------------------------------------------------
// Pictures of the side buttons

const QImage* TBeachView_IconHelper::GetBitmap(TBeachView_IconId AIconId, bool ASelected) {
    if (AIconId == TBeachView_IconId::bviid_None) return nullptr;
    // The store hands out copies: the pictures are kept here, made once.
    static std::map<int, QImage> mappa;
    // Filled by the first call that needs a picture. If nothing could be loaded the map is still
    // empty and the next call tries again; once one picture is in, a missing one stays missing and
    // gives null.
    if (mappa.empty()) {
        const struct {
            TBeachView_IconId Id;
            const char16_t* Nome;
        } voci[] = {{TBeachView_IconId::bviid_Cmd_ShowArrivals, u"img_calendar_clock"},
                    {TBeachView_IconId::bviid_Cmd_ShowDepartures, u"img_clock_out"},
                    {TBeachView_IconId::bviid_Cmd_ShowHistory, u"img_history"},
                    {TBeachView_IconId::bviid_Cmd_SpotDisplacements, u"img_navigation"}};
        for (const auto& v : voci) {
            const QString base = QString::fromUtf16(v.Nome);
            const QImage normale = TFrame_Images2::GetInstance().Bitmap(base + u"_4DD0E1"_s);
            const QImage premuto = TFrame_Images2::GetInstance().Bitmap(base + u"_FFB74D"_s);
            if (!normale.isNull()) mappa[int(v.Id)] = normale;
            if (!premuto.isNull()) mappa[int(v.Id) + 10000] = premuto;
        }
    }
    // Pressed pictures are keyed by id + 10000, so real ids have to stay below that. The result
    // points into the static map, which is not changed once filled, so it stays valid and the
    // caller must not delete it.
    const auto it = mappa.find(int(AIconId) + (ASelected ? 10000 : 0));
    return it == mappa.end() ? nullptr : &it->second;
}

void TBeachView_IconHelper::SetBitmap(QLabel* ADestImage, TBeachView_IconId AIconId, bool ASelected) {
    if (!ADestImage) return;
    const QImage* b = GetBitmap(AIconId, ASelected);
    // A missing picture empties the label instead of leaving the one of the previous state.
    ADestImage->setPixmap(b ? QPixmap::fromImage(*b) : QPixmap());
}

// ---------------------------------------------------------------------------------------------
// Controller of the slide-out panel

TBeachView_LeftBar_Controller::TBeachView_LeftBar_Controller(QWidget* ALayout) : QObject(ALayout), FLayout_SideBarLeft_Weak(ALayout) {
    // Without a dialog service no message box appears, but Errore has already written the text to
    // the log.
    FMostraErrore = [](const QString& a_t) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(a_t);
    };
    // Three of the lists are one class told apart by the mode given to Prepare, the last branch
    // being the history; spot displacements have a class of their own and no booking commands.
    FCreaVista = [this](V a_id, QWidget* a_layout) -> QWidget* {
        if (a_id == V::sblvid_SpotDisplacements) return new TFrame_SpotDisplacementList_ListView(a_layout);
        auto* l = new TFrame_ExpectedGuests_ListView(a_layout);
        l->Prepare(a_id == V::sblvid_Arrivals ? TExpectedGuests_Mode::egm_ExpectedGuests
                   : a_id == V::sblvid_Departure ? TExpectedGuests_Mode::egm_InPartenza
                                                 : TExpectedGuests_Mode::egm_Arrivati);
        l->FOnBookingCmd = [this](TDateTime d, const QString& id, TBookingCmdId c, QPoint p) { OnBookingCmd(d, id, c, p); };
        return l;
    };
    // Sets the closed state: 1 pixel wide, transparent and behind its siblings. Hide() returns to
    // the same width and opacity, and OpenSlider() starts from them.
    if (FLayout_SideBarLeft_Weak) {
        FLayout_SideBarLeft_Weak->installEventFilter(this);
        FLayout_SideBarLeft_Weak->setFixedWidth(1);
        LB::ImpostaOpacita(FLayout_SideBarLeft_Weak, 0);
        FLayout_SideBarLeft_Weak->lower();
    }
    FSubscription = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [this](const void*, const TBeachView_SharedStateChangedMessage& a_msg) { SharedState_MessageListener(a_msg); });
}

// The subscribed callback captures this, so it has to be removed before the object goes. The panel
// is tested because it is also the controller's parent and may be the very widget being destroyed.
TBeachView_LeftBar_Controller::~TBeachView_LeftBar_Controller() {
    TMessageManager::DefaultManager().Unsubscribe<TBeachView_SharedStateChangedMessage>(FSubscription);
    if (FLayout_SideBarLeft_Weak) FLayout_SideBarLeft_Weak->removeEventFilter(this);
}

// Slots 1 to 4 are in use; None, any id out of range and a list not yet created give null.
QWidget* TBeachView_LeftBar_Controller::Vista(V a_id) const {
    const int i = int(a_id);
    return i >= 1 && i <= 4 ? FViste[i].data() : nullptr;
}

// Opacity as drawn: no effect, or a disabled one, counts as 1 whatever value it stores.
qreal TBeachView_LeftBar_Controller::Opacita(const QWidget* a_w) {
    const auto* e = a_w ? qobject_cast<const QGraphicsOpacityEffect*>(a_w->graphicsEffect()) : nullptr;
    return e && e->isEnabled() ? e->opacity() : 1.0;
}

// The preposition is part of the text because it follows "l'elenco" in the error message of
// Mostra: "aprire l'elenco degli arrivi".
QString TBeachView_LeftBar_Controller::NomeElenco(V n) {
    switch (n) {
        case V::sblvid_Arrivals: return u"degli arrivi"_s;
        case V::sblvid_Departure: return u"delle partenze"_s;
        case V::sblvid_History: return u"della cronologia"_s;
        case V::sblvid_SpotDisplacements: return u"degli spostamenti"_s;
        case V::sblvid_None: break;
    }
    return QString();
}

void TBeachView_LeftBar_Controller::SharedState_MessageListener(const TBeachView_SharedStateChangedMessage& a_msg) {
    const MsgID code = a_msg.FMsgID;
    // Widgets may be touched on the main thread only, so a message from another thread is replayed
    // through the event loop. Just the code travels: the payload is not used here, and a_msg may
    // be gone by the time the call runs.
    if (!LB::IsMainThread()) {
        QMetaObject::invokeMethod(
            this, [this, code] { SharedState_MessageListener(TBeachView_SharedStateChangedMessage(code, nullptr)); }, Qt::QueuedConnection);
        return;
    }
    // The refresh needs two messages in direct succession: SharedData_AfterSet, then
    // SpotDisplacement_DrawInfoAvailable. Any other code in between clears the wait, so AfterSet,
    // X, DrawInfoAvailable refreshes nothing. The flag is settled before Send, so a message that
    // comes back into this listener finds it cleared.
    bool aggiorna = false;
    if (code == MsgID::bvssmid_SharedData_AfterSet) {
        FRefreshData_WaitEvent2 = true;
    } else {
        aggiorna = code == MsgID::bvssmid_SpotDisplacement_DrawInfoAvailable && FRefreshData_WaitEvent2;
        FRefreshData_WaitEvent2 = false;
    }
    const TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    // With no list on screen there is nothing to refresh, so the request is not sent.
    if (aggiorna && (ss->FSideBar_Arrivals_IsVisible || ss->FSideBar_Departures_IsVisible || ss->FSideBar_History_IsVisible ||
                     ss->FSideBar_SpotDisplacement_IsVisible))
        TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_DetailView_UpdateNowFromSharedData);
    switch (code) {
        case MsgID::bvssmid_SideBar_Arrivals_Action_Show: Mostra(V::sblvid_Arrivals); break;
        case MsgID::bvssmid_SideBar_Departures_Action_Show: Mostra(V::sblvid_Departure); break;
        case MsgID::bvssmid_SideBar_History_Action_Show: Mostra(V::sblvid_History); break;
        case MsgID::bvssmid_SideBar_SpotDisplacements_Action_Show: Mostra(V::sblvid_SpotDisplacements); break;
        case MsgID::bvssmid_SideBar_Arrivals_Action_Hide:
        case MsgID::bvssmid_SideBar_Departures_Action_Hide:
        case MsgID::bvssmid_SideBar_History_Action_Hide:
        case MsgID::bvssmid_SideBar_SpotDisplacements_Action_Hide:
            // Whichever of the four hide codes arrives, the open list is closed, since the panel
            // shows one at a time. Mostra catches its own exceptions; Hide does not, so this
            // handler turns a failure into a message and a report.
            try {
                Hide();
            } catch (const std::exception& e) {
                Errore(FSideBarLeftViewId, u"Non è stato possibile chiudere l'elenco: "_s + ExceptionMessageText(e));
            }
            break;
        default: break;
    }
}

// Chooses among three cases: the list is already open, another list is open and gets cross-faded,
// or the panel is closed and has to slide out. Exceptions from any of them end in Errore, which
// sends the report the strip is waiting for.
void TBeachView_LeftBar_Controller::Mostra(V n) {
    try {
        // Nothing moves, yet the report still has to go out, or the side buttons would stay inert.
        if (FSideBarLeft_IsOpen && n == FSideBarLeftViewId) {
            Riporta(n, true);
            return;
        }
        if (FSideBarLeft_IsOpen) {
            ReplaceView(n);
            return;
        }
        // Lists survive the closing of the panel, and the last one shown is still opaque. It is
        // cleared so that it cannot show behind the new one; if it is the same list, OpenSlider
        // makes it opaque again.
        if (QWidget* vecchia = Vista(FSideBarLeftViewId)) {
            LB::FermaOpacita(vecchia);
            LB::ImpostaOpacita(vecchia, 0);
            vecchia->lower();
        }
        // Set before the list is created because OpenSlider reads it. If creation throws, the
        // panel still counts as closed, so Errore reports n as hidden and the next request takes
        // this path again.
        FSideBarLeftViewId = n;
        CreaSeServe(n);
        OpenSlider();
    } catch (const std::exception& e) {
        QString motivo = ExceptionMessageText(e);
        if (motivo.isEmpty()) motivo = u"errore sconosciuto"_s;
        // Example: arrivals are open and the history cannot be created. ReplaceView throws before
        // changing any state, the history is reported hidden, the arrivals flag is still true, and
        // the strip presses the arrivals button again.
        Errore(n, Format(u"Non è stato possibile aprire l'elenco %s: %s"_s, {NomeElenco(n), motivo}));
    }
}

// A list is made at its first request and then reused. On failure this throws and stores nothing,
// so a later request tries again; callers can rely on a non-null result.
QWidget* TBeachView_LeftBar_Controller::CreaSeServe(V n) {
    if (QWidget* v = Vista(n)) return v;
    if (!FLayout_SideBarLeft_Weak) throw Exception(u"il pannello laterale non esiste"_s);
    if (!FCreaVista) throw Exception(u"nessun elenco per questa vista"_s);
    QWidget* v = FCreaVista(n, FLayout_SideBarLeft_Weak);
    if (!v) throw Exception(u"l'elenco non è stato creato"_s);
    // Changing the parent hides a widget, so show() has to come after it. The opacity goes to 0 in
    // between, so the list cannot flash before its animation.
    v->setParent(FLayout_SideBarLeft_Weak);
    LB::ImpostaOpacita(v, 0);
    v->show();
    // Stored before Dimensiona, which sizes the lists found in this array.
    FViste[int(n)] = v;
    Dimensiona(FLayout_SideBarLeft_Weak);
    return v;
}

// Precondition: FSideBarLeftViewId already names the list to show. The panel fades and widens
// together for 200 ms, and the opening is declared complete by the timer at 240 ms.
void TBeachView_LeftBar_Controller::OpenSlider() {
    QWidget* layout = FLayout_SideBarLeft_Weak;
    if (!layout) return;
    layout->show();
    const V n = FSideBarLeftViewId;
    if (QWidget* v = Vista(n)) {
        v->raise();
        // The list is opaque at once because the fade is done on the panel that contains it; a
        // fade left over from a replacement would otherwise go on changing it.
        LB::FermaOpacita(v);
        LB::ImpostaOpacita(v, 1);
        TViewInOutAnimationHelper::SendEvent(v, TViewInOutAnimationEventId::vioaeid_In_Start);
    }
    layout->raise();
    LB::AnimaOpacita(layout, 1);
    if (!FAnimLarghezza) {
        FAnimLarghezza = new QVariantAnimation(this);
        FAnimLarghezza->setDuration(LB::kDurata);
        connect(FAnimLarghezza, &QVariantAnimation::valueChanged, this, [this](const QVariant& a_v) {
            if (FLayout_SideBarLeft_Weak) FLayout_SideBarLeft_Weak->setFixedWidth(std::max(1, a_v.toInt()));
        });
    }
    // Starts from the present width, normally 1, so a panel caught halfway continues from where it
    // is.
    FAnimLarghezza->stop();
    FAnimLarghezza->setStartValue(layout->width());
    FAnimLarghezza->setEndValue(LB::kLarghezzaAperta);
    FAnimLarghezza->start();
    // Until this runs the panel counts as closed, and a second Show would start the opening again.
    // The strip prevents that for its own buttons by keeping them inert until the report. The list
    // is captured as n so that the report names the one this opening was for.
    TTimerOneShot::Start(LB::kDopoAnimazione, this, [this, n] {
        FSideBarLeft_IsOpen = true;
        if (FLayout_SideBarLeft_Weak) FLayout_SideBarLeft_Weak->setFixedWidth(LB::kLarghezzaAperta);
        TViewInOutAnimationHelper::SendEvent(Vista(n), TViewInOutAnimationEventId::vioaeid_In_End);
        Riporta(n, true);
    });
}

// Cross-fades two lists inside the open panel, whose width does not change. The new one is placed
// on top while transparent, then both opacities run for 200 ms. A throw here happens before
// anything visible or shared has changed.
void TBeachView_LeftBar_Controller::ReplaceView(V n) {
    const V vecchiaId = FSideBarLeftViewId;
    QWidget* vecchia = Vista(vecchiaId);
    QWidget* nuova = CreaSeServe(n);
    if (!vecchia || !nuova) throw Exception(u"un elenco della dissolvenza non esiste"_s);
    LB::FermaOpacita(nuova);
    LB::ImpostaOpacita(nuova, 0);
    nuova->raise();
    TViewInOutAnimationHelper::SendEvent(vecchia, TViewInOutAnimationEventId::vioaeid_Out_Start);
    TViewInOutAnimationHelper::SendEvent(nuova, TViewInOutAnimationEventId::vioaeid_In_Start);
    LB::AnimaOpacita(vecchia, 0);
    LB::AnimaOpacita(nuova, 1);
    // Guarded pointers, because either list may be deleted during the 240 ms before the timer
    // runs.
    QPointer<QWidget> pv(vecchia), pn(nuova);
    TTimerOneShot::Start(LB::kDopoAnimazione, this, [this, pv, pn, vecchiaId, n] {
        if (pv) {
            LB::ImpostaOpacita(pv, 0);
            pv->lower();
        }
        if (pn) LB::ImpostaOpacita(pn, 1);
        TViewInOutAnimationHelper::SendEvent(pv, TViewInOutAnimationEventId::vioaeid_Out_End);
        TViewInOutAnimationHelper::SendEvent(pn, TViewInOutAnimationEventId::vioaeid_In_End);
        // Changes only now, so during the cross-fade the old list is still the current one.
        FSideBarLeftViewId = n;
        // The old list is reported first. In the reverse order two flags would be true at once,
        // and when moving to the displacements the last report would be the hidden one, which
        // enables the arrows switch again.
        Riporta(vecchiaId, false);
        Riporta(n, true);
    });
}

void TBeachView_LeftBar_Controller::Hide() {
    QWidget* layout = FLayout_SideBarLeft_Weak;
    if (!layout) return;
    // Nothing to animate, but the request still needs an answer: the four lists are reported
    // hidden, which also clears flags left true.
    if (!FSideBarLeft_IsOpen) {
        for (V n : {V::sblvid_Arrivals, V::sblvid_Departure, V::sblvid_History, V::sblvid_SpotDisplacements}) Riporta(n, false);
        return;
    }
    const V n = FSideBarLeftViewId;
    TViewInOutAnimationHelper::SendEvent(Vista(n), TViewInOutAnimationEventId::vioaeid_Out_Start);
    LB::AnimaOpacita(layout, 0);
    if (FAnimLarghezza) {
        FAnimLarghezza->stop();
        FAnimLarghezza->setStartValue(layout->width());
        FAnimLarghezza->setEndValue(1);
        FAnimLarghezza->start();
    }
    // Both animations are stopped before the closed state is set by hand. FSideBarLeftViewId is
    // left as it is, so the next Mostra can find and clear this list.
    TTimerOneShot::Start(LB::kDopoAnimazione, this, [this, n] {
        if (FAnimLarghezza) FAnimLarghezza->stop();
        if (QWidget* l = FLayout_SideBarLeft_Weak) {
            LB::FermaOpacita(l);
            l->setFixedWidth(1);
            LB::ImpostaOpacita(l, 0);
            l->hide();
        }
        TViewInOutAnimationHelper::SendEvent(Vista(n), TViewInOutAnimationEventId::vioaeid_Out_End);
        // The panel counts as open for 40 ms more, so a close is reported about 280 ms after it
        // began: 240 plus 40.
        TTimerOneShot::Start(40, this, [this, n] {
            FSideBarLeft_IsOpen = false;
            Riporta(n, false);
        });
    });
}

// The width given to the lists is the open width, not the current width of the panel; from the
// panel they take only the height.
void TBeachView_LeftBar_Controller::Dimensiona(const QWidget* a_control) {
    if (!a_control) return;
    const int h = a_control->height();
    for (int i = 1; i <= 4; ++i)
        if (FViste[i]) FViste[i]->setGeometry(0, 0, LB::kLarghezzaAperta, h);
}

// Runs at each width step of the slide as well, where it sets the same geometry again. The event
// is observed and never consumed.
bool TBeachView_LeftBar_Controller::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == FLayout_SideBarLeft_Weak && a_event->type() == QEvent::Resize) Dimensiona(FLayout_SideBarLeft_Weak);
    return QObject::eventFilter(a_obj, a_event);
}

// The flag is written before the message goes out because listeners read the flags, not just the
// code. Sent the other way round, the strip would repaint its buttons from the old state.
void TBeachView_LeftBar_Controller::Riporta(V n, bool a_visibile) {
    bool* f = LB::Flag(n);
    if (!f) return;
    *f = a_visibile;
    TBeachView_SharedStateChangedMessage::Send(LB::Codice(n, a_visibile));
}

// The reason shown, and the report that list n is not on screen: the strip takes its buttons
// back from the shared flags and makes them answer again.
void TBeachView_LeftBar_Controller::Errore(V n, const QString& a_testo) {
    qWarning("[LeftBar] %s", qPrintable(a_testo));
    if (FMostraErrore) FMostraErrore(a_testo);
    // None has no flag and so would produce no report; the arrivals stand in for it to make sure a
    // code goes out.
    if (n == V::sblvid_None) n = V::sblvid_Arrivals;
    const bool* f = LB::Flag(n);
    // True when the failing request concerns the list now on screen, for instance a close that
    // threw. That list must not be reported hidden, so its present flag is sent again.
    const bool mostrata = FSideBarLeft_IsOpen && n == FSideBarLeftViewId;
    if (f && !mostrata) Riporta(n, false);
    else if (f) Riporta(n, *f);
}

void TBeachView_LeftBar_Controller::OnBookingCmd(TDateTime a_date, const QString& a_bookingId, TBookingCmdId a_cmd, QPoint a_point) {
    (void)a_point;
    using C = TBookingCmdId;
    // The booking id travels in a data object owned by the message, a new one for each command.
    auto invia = [&](MsgID a_code) {
        TBeachView_SharedStateChangedMessage::Send(a_code, std::make_unique<TBeachView_MsgData_BookingEdit>(a_bookingId));
    };
    switch (a_cmd) {
        case C::bcid_Selected: {
            std::unique_ptr<QStringList> sl = TBeachView_SharedState::Instance()->GetSpotIds(a_bookingId, a_date);
            // A booking with no spots on that date sends nothing, so the present highlighting
            // stays.
            if (sl && !sl->isEmpty())
                TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_HighlightSpots,
                                                           std::make_unique<TBeachView_MsgData_HighlightSpots>(QString(), std::move(sl)));
            break;
        }
        case C::bcid_Deselect: TBeachView_SharedStateChangedMessage::Send(MsgID::bvssmid_HighlightSpots_Remove); break;
        case C::bcid_CheckIn: invia(MsgID::bvssmid_Booking_CheckIn); break;
        case C::bcid_CheckOut: invia(MsgID::bvssmid_Booking_CheckOut); break;
        case C::bcid_Open: invia(MsgID::bvssmid_Booking_Edit); break;
        case C::bcid_Tel: invia(MsgID::bvssmid_Booking_Tel); break;
        case C::bcid_Email: invia(MsgID::bvssmid_Booking_Email); break;
        case C::bcid_Delete: invia(MsgID::bvssmid_Booking_Delete); break;
        case C::bcid_None:
        case C::bcid_CheckIn_PrintPosition: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Tab strip

TFrame_BarraLaterale_TabColorati::TFrame_BarraLaterale_TabColorati(QWidget* AOwner) : QWidget(AOwner) {
    setObjectName(u"TFrame_BarraLaterale_TabColorati"_s);
    resize(43, 600);
    // A made-up colour entry that lets the "all" tab go through PrepareTab like the real ones; the
    // value is ARGB, here opaque white.
    FColorModel_All = std::make_unique<TGuest_ColorCode_Item>();
    FColorModel_All->Id = kColorId_Tutti;
    FColorModel_All->Color = 0xFFFFFFFF;
    FColorModel_All->Visible = true;
    setStyleSheet(
        u"#rTabs{background:qlineargradient(x1:0,y1:1,x2:0,y2:0,stop:0 #F8F8F8,stop:0.152 #FEFEFE,stop:1 #FFFFFF);}"_s
        u"#Rectangle1{background:white;border-top:1px solid silver;}"_s
        u"#Rectangle1 QToolButton{border:none;background:transparent;}"_s
        u"#Rectangle1 QToolButton:checked{background:#FFF3E0;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    rTabs = new QWidget(this);
    rTabs->setObjectName(u"rTabs"_s);
    rTabs->setAttribute(Qt::WA_StyledBackground, true);
    rTabs->installEventFilter(this);
    v->addWidget(rTabs, 1);
    // Band behind the hovered tab. Created before the tabs, so it lies below them, and transparent
    // to the mouse, so it causes no Enter or Leave of its own.
    rMouseHover = new QWidget(rTabs);
    rMouseHover->setObjectName(u"rMouseHover"_s);
    rMouseHover->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    rMouseHover->setAutoFillBackground(true);
    rMouseHover->setGeometry(8, 8, 26, 25);
    rMouseHover->hide();
    TimerMouseHover = new QTimer(this);
    connect(TimerMouseHover, &QTimer::timeout, this, [this] { TimerMouseHoverTimer(); });

    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(u"Rectangle1"_s);
    Rectangle1->setAttribute(Qt::WA_StyledBackground, true);
    Rectangle1->setFixedHeight(330);
    v->addWidget(Rectangle1);
    auto* r1 = new QVBoxLayout(Rectangle1);
    r1->setContentsMargins(0, 0, 0, 12);
    r1->setSpacing(0);
    lySideBarActions = new QWidget(Rectangle1);
    lySideBarActions->setObjectName(u"lySideBarActions"_s);
    // While the side buttons are inert their presses land here.
    lySideBarActions->installEventFilter(this);
    // Four buttons of 50, each after a gap of 8, take 232; the stretch at the end gets the
    // remaining 9.
    lySideBarActions->setFixedHeight(241);
    auto* la = new QVBoxLayout(lySideBarActions);
    la->setContentsMargins(0, 0, 0, 0);
    la->setSpacing(0);
    // The picture is a label inside the button, transparent to the mouse so that clicks reach the
    // button. The icon id is kept as a property, from which Pulsante_Premuto later picks the
    // normal or pressed picture.
    auto pulsante = [&](QWidget* a_parent, const QString& a_nome, const QString& a_img, int a_h, TBeachView_IconId a_icona) {
        auto* b = new QToolButton(a_parent);
        b->setObjectName(a_nome);
        b->setCheckable(true);
        b->setFixedHeight(a_h);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("iconId", int(a_icona));
        auto* img = new QLabel(b);
        img->setObjectName(a_img);
        img->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        img->setAlignment(Qt::AlignCenter);
        auto* l = new QHBoxLayout(b);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(img);
        return b;
    };
    sbtn_SideBar_Arrivals = pulsante(lySideBarActions, u"sbtn_SideBar_Arrivals"_s, u"img_btn_SideBar_Arrivals"_s, 50,
                                     TBeachView_IconId::bviid_Cmd_ShowArrivals);
    sbtn_SideBar_Departures = pulsante(lySideBarActions, u"sbtn_SideBar_Departures"_s, u"img_btn_SideBar_Departures"_s, 50,
                                       TBeachView_IconId::bviid_Cmd_ShowDepartures);
    sbtn_SideBar_History = pulsante(lySideBarActions, u"sbtn_SideBar_History"_s, u"img_btn_SideBar_History"_s, 50,
                                    TBeachView_IconId::bviid_Cmd_ShowHistory);
    sbtn_SideBar_SpotDisplacements = pulsante(lySideBarActions, u"sbtn_SideBar_SpotDisplacements"_s,
                                              u"img_btn_SideBar_SpotDisplacements"_s, 50, TBeachView_IconId::bviid_Cmd_SpotDisplacements);
    for (QToolButton* b : {sbtn_SideBar_Arrivals, sbtn_SideBar_Departures, sbtn_SideBar_History, sbtn_SideBar_SpotDisplacements}) {
        la->addSpacing(8);
        la->addWidget(b);
    }
    la->addStretch(1);
    r1->addWidget(lySideBarActions);
    r1->addStretch(1);
    sbtnDrawSpotDisplacement_Toggle = pulsante(Rectangle1, u"sbtnDrawSpotDisplacement_Toggle"_s, u"imgDrawSpotDisplacement_Toggle"_s,
                                               54, TBeachView_IconId::bviid_None);
    imgDrawSpotDisplacement_Toggle = sbtnDrawSpotDisplacement_Toggle->findChild<QLabel*>();
    r1->addWidget(sbtnDrawSpotDisplacement_Toggle);

    sbtnDrawSpotDisplacement_Toggle->setToolTip(
        u"Visualizza o nasconde gli spostamenti nella spiaggia.\nSolo quando viene visualizzato un giorno, e non un periodo."_s);
    sbtn_SideBar_Arrivals->setToolTip(u"Tocca per visualizzare o nascondere l'elenco laterale degli arrivi"_s);
    sbtn_SideBar_Departures->setToolTip(u"Tocca per visualizzare o nascondere l'elenco laterale delle partenze"_s);
    sbtn_SideBar_History->setToolTip(u"Tocca per visualizzare o nascondere l'elenco laterale della cronologia"_s);
    sbtn_SideBar_SpotDisplacements->setToolTip(u"Tocca per visualizzare o nascondere l'elenco laterale degli spostamenti"_s);

    // The signal is clicked, not toggled: setChecked does not emit it, so repainting the buttons
    // from the shared flags cannot start a new request.
    connect(sbtn_SideBar_Arrivals, &QToolButton::clicked, this, [this] { sbtn_SideBar_ArrivalsClick(); });
    connect(sbtn_SideBar_Departures, &QToolButton::clicked, this, [this] { sbtn_SideBar_DeparturesClick(); });
    connect(sbtn_SideBar_History, &QToolButton::clicked, this, [this] { sbtn_SideBar_HistoryClick(); });
    connect(sbtn_SideBar_SpotDisplacements, &QToolButton::clicked, this, [this] { sbtn_SideBar_SpotDisplacementsClick(); });
    connect(sbtnDrawSpotDisplacement_Toggle, &QToolButton::clicked, this, [this] { sbtnDrawSpotDisplacement_ToggleClick(); });
    for (QToolButton* b : {sbtn_SideBar_Arrivals, sbtn_SideBar_Departures, sbtn_SideBar_History, sbtn_SideBar_SpotDisplacements})
        Pulsante_Premuto(b, false);
    Interruttore_Imposta(false);

    // Subscribed last, because the listeners use the widgets built above.
    FSubShared = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_SharedStateChangedMessage>(
        [this](const void*, const TBeachView_SharedStateChangedMessage& m) { SharedState_Message_Listener(m); });
    FSubHighlight = TMessageManager::DefaultManager().SubscribeToMessage<TBeachView_HighlightedSpots_Message>(
        [this](const void*, const TBeachView_HighlightedSpots_Message& m) { HighlightedSpots_Listener(m); });
    FSubMenu = TMessageManager::DefaultManager().SubscribeToMessage<TStatoSpiaggia_MenuLaterale_Message>(
        [this](const void*, const TStatoSpiaggia_MenuLaterale_Message& m) { MenuLaterale_Listener(m); });
}

TFrame_BarraLaterale_TabColorati::~TFrame_BarraLaterale_TabColorati() {
    TMessageManager::DefaultManager().Unsubscribe<TBeachView_SharedStateChangedMessage>(FSubShared);
    TMessageManager::DefaultManager().Unsubscribe<TBeachView_HighlightedSpots_Message>(FSubHighlight);
    TMessageManager::DefaultManager().Unsubscribe<TStatoSpiaggia_MenuLaterale_Message>(FSubMenu);
}

// Can be called again after the colours change: existing tabs are reused and the maps between tab
// number and colour are rebuilt. Tops follow from height 50 plus gap 4, so 4, 58, 112 and so on.
// Colours marked not visible take neither a number nor a place.
void TFrame_BarraLaterale_TabColorati::Prepare() {
    FColors = TGuest_ColorCode_Factory::CreateList();
    const int32_t ricordato = FSelectedColorId;
    // Reset so that SelectColorId below does not see the remembered id as already selected and
    // skip the redraw.
    FSelectedColorId = 0;
    FDict_ColorId_ViewId.clear();
    FDict_ViewId_ColorId.clear();
    int y = 4;
    int n = 1;
    PrepareTab(n++, *FColorModel_All, u"Tocca per rimuovere l'evidenziazione"_s, y);
    for (const TGuest_ColorCode_Item* c : FColors->ToArray())
        if (c->Visible) PrepareTab(n++, *c, u"Tocca per evidenziare gli ospiti contrassegnati con il colore"_s, y);
    SelectColorId(ricordato != 0 ? ricordato : kColorId_Tutti);
    Pulsanti_DaStato();
}

// Numbers have to arrive in order from 1: CreaTab numbers a new tab by the count of existing ones
// plus one, and the two must agree. a_y goes in as the top of this tab and comes out as the top of
// the next.
void TFrame_BarraLaterale_TabColorati::PrepareTab(int a_n, const TGuest_ColorCode_Item& a_colore, const QString& a_hint, int& a_y) {
    QWidget* tab = Tab(a_n);
    if (!tab) tab = CreaTab();
    FDict_ColorId_ViewId[a_colore.Id] = a_n;
    FDict_ViewId_ColorId[a_n] = a_colore.Id;
    static_cast<LB::TTab*>(tab)->Fill = QColor::fromRgba(a_colore.Color);
    tab->setToolTip(a_hint);
    tab->move(tab->x(), a_y);
    a_y += tab->height() + 4;
    DisegnaTab(tab, false, false);
}

QWidget* TFrame_BarraLaterale_TabColorati::CreaTab() {
    auto* tab = new LB::TTab(rTabs);
    const int n = int(FDict_ViewModelId_ViewItem.size()) + 1;
    tab->setObjectName(u"rTab"_s + QString::number(n));
    // The tag marks a widget as a tab for the event filter and leads from it to its colour.
    tab->setProperty("tag", n);
    tab->setGeometry(rTabs->width() - 20, 0, 20, 50);
    auto* ombra = new QGraphicsDropShadowEffect(tab);
    ombra->setColor(QColor(0x1E, 0x90, 0xFF));
    ombra->setBlurRadius(10);
    ombra->setOffset(0, 0);
    // The shadow stays off until DisegnaTab marks the tab as selected, which is also what
    // TabShadowEnabled reports.
    ombra->setEnabled(false);
    tab->setGraphicsEffect(ombra);
    tab->installEventFilter(this);
    tab->show();
    FDict_ViewModelId_ViewItem[n] = tab;
    return tab;
}

QWidget* TFrame_BarraLaterale_TabColorati::Tab(int a_n) const {
    const auto it = FDict_ViewModelId_ViewItem.find(a_n);
    return it == FDict_ViewModelId_ViewItem.end() ? nullptr : it->second;
}

// Gives 0 for a null widget, one without a tag, or a tab number with no colour assigned.
int32_t TFrame_BarraLaterale_TabColorati::ColorIdDelTab(const QWidget* a_tab) const {
    if (!a_tab) return 0;
    const QVariant tag = a_tab->property("tag");
    if (!tag.isValid()) return 0;
    const auto it = FDict_ViewId_ColorId.find(tag.toInt());
    return it == FDict_ViewId_ColorId.end() ? 0 : it->second;
}

int32_t TFrame_BarraLaterale_TabColorati::TabColorId(int a_n) const { return ColorIdDelTab(Tab(a_n)); }

bool TFrame_BarraLaterale_TabColorati::TabShadowEnabled(int a_n) const {
    const QWidget* t = Tab(a_n);
    return t && t->graphicsEffect() && t->graphicsEffect()->isEnabled();
}

// Changes the strip's drawing and sends nothing. A highlight message that names the colour already
// selected ends at the first test.
void TFrame_BarraLaterale_TabColorati::SelectColorId(int32_t a_colorId) {
    if (a_colorId == FSelectedColorId) return;
    FSelectedColorId = a_colorId;
    DisegnaTutti();
}

void TFrame_BarraLaterale_TabColorati::DisegnaTutti() {
    for (const auto& [n, tab] : FDict_ViewModelId_ViewItem) {
        const int32_t c = ColorIdDelTab(tab);
        DisegnaTab(tab, c == FSelectedColorId, FMouseHoverColorId != -1 && c == FMouseHoverColorId);
    }
}

// The cast holds because CreaTab alone fills the map the tabs come from. The band is shown here
// but hidden only in Hover_Imposta, so a redraw with a_hovered false does not remove it.
void TFrame_BarraLaterale_TabColorati::DisegnaTab(QWidget* a_tab, bool a_selected, bool a_hovered) {
    auto* tab = static_cast<LB::TTab*>(a_tab);
    if (tab->graphicsEffect()) tab->graphicsEffect()->setEnabled(a_selected);
    tab->setCursor(a_selected ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (a_hovered) {
        QPalette pal = rMouseHover->palette();
        pal.setColor(QPalette::Window, QColor::fromRgba(a_selected ? 0x21800080 : 0x211E90FF));
        rMouseHover->setPalette(pal);
        rMouseHover->setGeometry(0, tab->y(), rTabs->width(), tab->height());
        rMouseHover->show();
    }
    // Tabs are aligned to the right edge: in a strip 43 wide a selected tab starts at 15 and a
    // normal one at 23. This depends on the width of rTabs, which is why a resize redraws them.
    const int w = a_selected ? 28 : 20;
    tab->setGeometry(rTabs->width() - w, tab->y(), w, tab->height());
    tab->Stroke = QColor::fromRgba(a_selected ? 0xFF1E90FF : 0xFFC0C0C0);
    tab->update();
}

// Hides the band first, then lets the redraw show it again for the matching tab; with a_acceso
// false it stays hidden.
void TFrame_BarraLaterale_TabColorati::Hover_Imposta(int32_t a_colorId, bool a_acceso) {
    TimerMouseHover->stop();
    FMouseHoverColorId = a_colorId;
    rMouseHover->hide();
    for (const auto& [n, tab] : FDict_ViewModelId_ViewItem) {
        const int32_t c = ColorIdDelTab(tab);
        DisegnaTab(tab, c == FSelectedColorId, a_acceso && c == a_colorId);
    }
}

void TFrame_BarraLaterale_TabColorati::TimerMouseHoverTimer() {
    TimerMouseHover->stop();
    Hover_Imposta(-1, false);
}

// The arrow cursor on the selected tab matches the early return here: clicking it again does
// nothing.
void TFrame_BarraLaterale_TabColorati::rTab_Click(QObject* a_sender) {
    auto* tab = qobject_cast<QWidget*>(a_sender);
    const bool eTab = tab && tab->parentWidget() == rTabs && tab->property("tag").isValid();
    int32_t id = eTab ? ColorIdDelTab(tab) : 0;
    if (id == FSelectedColorId) return;
    SelectColorId(id);
    TimerMouseHover->stop();
    Hover_Imposta(-1, false);
    // Negative ids become 0, and 0 clears the highlighting instead of asking for a colour.
    if (id < 0) id = 0;
    // The strip is redrawn before the highlighting starts. The callback captures the id alone, so
    // it does not depend on the tab.
    TTimerOneShot::Start(60, this, [id] {
        if (id != 0) TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_GroupBy_ColorId(false, id);
        else TBeachView_Controller_HighlightedSpots::GetInstance().HighlightSpots_Clear();
    });
}

bool TFrame_BarraLaterale_TabColorati::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == rTabs && a_event->type() == QEvent::Resize) DisegnaTutti();
    if (a_obj == lySideBarActions && a_event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(a_event)->button() == Qt::LeftButton) {
        // The position is relative to lySideBarActions, the same coordinates as the buttons'
        // geometry. A press in a gap finds no button and goes on as usual.
        if (QToolButton* b = PulsanteLateraleIn(static_cast<QMouseEvent*>(a_event)->position().toPoint())) {
            PremutoDuranteLaTransizione(b);
            return true;
        }
    }
    auto* w = qobject_cast<QWidget*>(a_obj);
    if (w && w->parentWidget() == rTabs && w->property("tag").isValid()) {
        switch (a_event->type()) {
            case QEvent::Enter: Hover_Imposta(ColorIdDelTab(w), true); break;
            case QEvent::Leave: Hover_Imposta(ColorIdDelTab(w), false); break;
            case QEvent::MouseButtonRelease:
                // Qt sends the release to the tab that was pressed even when the mouse has moved
                // away, so the rectangle is checked: dragging off the tab cancels the click.
                if (static_cast<QMouseEvent*>(a_event)->button() == Qt::LeftButton && w->rect().contains(static_cast<QMouseEvent*>(a_event)->position().toPoint()))
                    rTab_Click(w);
                return true;
            // Consumed so that the press does not pass on to rTabs.
            case QEvent::MouseButtonPress: return true;
            default: break;
        }
    }
    return QWidget::eventFilter(a_obj, a_event);
}

void TFrame_BarraLaterale_TabColorati::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    DisegnaTutti();
}

// ---------------------------------------------------------------------------------------------
// Side buttons and the arrows switch

void TFrame_BarraLaterale_TabColorati::StayPressedButtonClick(QToolButton* a_sender) {
    if (!a_sender || !a_sender->isEnabled()) return;
    // The two tests cover different spans: the flag lasts the 40 ms before the code is sent, the
    // attribute until the report has been handled.
    if (FSideBar_BtnClick_TimerExecuting || a_sender->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        // The click has toggled the button: undo that, the press acts after the report.
        const bool laterale = a_sender == sbtn_SideBar_Arrivals || a_sender == sbtn_SideBar_Departures ||
                              a_sender == sbtn_SideBar_History || a_sender == sbtn_SideBar_SpotDisplacements;
        if (laterale) {
            Pulsante_Premuto(a_sender, !a_sender->isChecked());
            PremutoDuranteLaTransizione(a_sender);
        }
        return;
    }
    MsgID mostra, nascondi;
    if (a_sender == sbtn_SideBar_Arrivals) {
        mostra = MsgID::bvssmid_SideBar_Arrivals_Action_Show;
        nascondi = MsgID::bvssmid_SideBar_Arrivals_Action_Hide;
    } else if (a_sender == sbtn_SideBar_Departures) {
        mostra = MsgID::bvssmid_SideBar_Departures_Action_Show;
        nascondi = MsgID::bvssmid_SideBar_Departures_Action_Hide;
    } else if (a_sender == sbtn_SideBar_History) {
        mostra = MsgID::bvssmid_SideBar_History_Action_Show;
        nascondi = MsgID::bvssmid_SideBar_History_Action_Hide;
    } else if (a_sender == sbtn_SideBar_SpotDisplacements) {
        mostra = MsgID::bvssmid_SideBar_SpotDisplacements_Action_Show;
        nascondi = MsgID::bvssmid_SideBar_SpotDisplacements_Action_Hide;
    } else {
        return;
    }
    // Starts the wait for a report. The button is remembered so that pressing it again is ignored,
    // and a press parked earlier is dropped. An unknown sender has already returned, before any of
    // this state changed.
    FSideBar_BtnClick_TimerExecuting = true;
    FSideBar_AttendeReport = true;
    FSideBar_UltimoPremuto = a_sender;
    FSideBar_PremutoInAttesa = nullptr;
    Pulsanti_HitTest(false);
    const bool premuto = a_sender->isChecked();
    QToolButton* const tutti[] = {sbtn_SideBar_Arrivals, sbtn_SideBar_Departures, sbtn_SideBar_History, sbtn_SideBar_SpotDisplacements};
    // At most one list can be open, so pressing a button releases the others; releasing one leaves
    // them alone and sends its Hide code.
    if (premuto)
        for (QToolButton* b : tutti)
            if (b != a_sender) b->setChecked(false);
    const MsgID code = premuto ? mostra : nascondi;
    for (QToolButton* b : tutti) Pulsante_Premuto(b, b->isChecked());
    TTimerOneShot::Start(40, this, [this, code] {
        // Cleared before Send, so a report that comes back at once, as for a list already open,
        // does not find the strip still busy.
        FSideBar_BtnClick_TimerExecuting = false;
        TBeachView_SharedStateChangedMessage::Send(code);
    });
}

// The checked state is set before the early return because a click may have changed it without
// changing the picture; lastState remembers which picture is shown. It is missing at first, so the
// first call sets a picture even for false.
void TFrame_BarraLaterale_TabColorati::Pulsante_Premuto(QToolButton* a_b, bool a_p) {
    a_b->setChecked(a_p);
    const QVariant ultimo = a_b->property("lastState");
    if (ultimo.isValid() && ultimo.toBool() == a_p) return;
    TBeachView_IconHelper::SetBitmap(a_b->findChild<QLabel*>(), TBeachView_IconId(a_b->property("iconId").toInt()), a_p);
    a_b->setProperty("lastState", a_p);
}

// The shared flags decide, not the clicks: after a failed opening this is what releases the
// button.
void TFrame_BarraLaterale_TabColorati::Pulsanti_DaStato() {
    const TBeachView_SharedState* ss = TBeachView_SharedState::Instance();
    Pulsante_Premuto(sbtn_SideBar_Arrivals, ss->FSideBar_Arrivals_IsVisible);
    Pulsante_Premuto(sbtn_SideBar_Departures, ss->FSideBar_Departures_IsVisible);
    Pulsante_Premuto(sbtn_SideBar_History, ss->FSideBar_History_IsVisible);
    Pulsante_Premuto(sbtn_SideBar_SpotDisplacements, ss->FSideBar_SpotDisplacement_IsVisible);
}

// Inert rather than disabled, so the buttons keep their normal look; their presses fall through to
// lySideBarActions, where the event filter picks them up.
void TFrame_BarraLaterale_TabColorati::Pulsanti_HitTest(bool a_attivi) {
    for (QToolButton* b : {sbtn_SideBar_Arrivals, sbtn_SideBar_Departures, sbtn_SideBar_History, sbtn_SideBar_SpotDisplacements})
        b->setAttribute(Qt::WA_TransparentForMouseEvents, !a_attivi);
}

QToolButton* TFrame_BarraLaterale_TabColorati::PulsanteLateraleIn(QPoint a_pos) const {
    for (QToolButton* b : {sbtn_SideBar_Arrivals, sbtn_SideBar_Departures, sbtn_SideBar_History, sbtn_SideBar_SpotDisplacements})
        if (b->isVisible() && b->geometry().contains(a_pos)) return b;
    return nullptr;
}

// Another button pressed while the panel moves waits for the report (the latest press wins);
// the button whose code is on its way is not pressed twice, so a double click stays one.
void TFrame_BarraLaterale_TabColorati::PremutoDuranteLaTransizione(QToolButton* a_b) {
    if (!a_b || !a_b->isEnabled() || a_b == FSideBar_UltimoPremuto) return;
    FSideBar_PremutoInAttesa = a_b;
}

void TFrame_BarraLaterale_TabColorati::SharedState_Message_Listener(const TBeachView_SharedStateChangedMessage& a_msg) {
    const MsgID code = a_msg.FMsgID;
    if (!LB::IsMainThread()) {
        QMetaObject::invokeMethod(
            this, [this, code] { SharedState_Message_Listener(TBeachView_SharedStateChangedMessage(code, nullptr)); }, Qt::QueuedConnection);
        return;
    }
    const int c = int(code);
    // Lets through the codes made by Codice: 6 passes, as 6 % 4 is 2, while 5 gives 1 and 18 is
    // above 15. Without this, any message would release the buttons early.
    if (c > 15 || (c % 4) < 2) return;
    Pulsanti_DaStato();
    FSideBar_AttendeReport = false;
    TTimerOneShot::Start(10, this, [this] {
        // A newer click already awaits its own report.
        if (FSideBar_AttendeReport || FSideBar_BtnClick_TimerExecuting) return;
        Pulsanti_HitTest(true);
        FSideBar_UltimoPremuto = nullptr;
        // Taken and cleared in one step. A replacement sends two reports in a row, and a second
        // run of this callback then finds either no parked press or the new click already waiting.
        QToolButton* b = std::exchange(FSideBar_PremutoInAttesa, nullptr);
        if (!b || !b->isEnabled()) return;
        // A real click toggles the button before StayPressedButtonClick runs, and that method
        // reads the state as the new one, so the parked press has to do the same.
        b->setChecked(!b->isChecked());
        StayPressedButtonClick(b);
    });
    // The switch is disabled while the displacement list is open; a report of any other kind
    // enables it again.
    sbtnDrawSpotDisplacement_Toggle->setEnabled(code != MsgID::bvssmid_SideBar_SpotDisplacements_StateChanged_Visible);
}

void TFrame_BarraLaterale_TabColorati::HighlightedSpots_Listener(const TBeachView_HighlightedSpots_Message& a_msg) {
    // Without this reset the redraw in SelectColorId could show the band again behind the tab last
    // hovered.
    FMouseHoverColorId = -1;
    if (a_msg.Id() == TBeachView_HighlightedSpots_MessageId::bvhpmid_Deselect) {
        SelectColorId(kColorId_Tutti);
        return;
    }
    const TBeachView_Controller_HighlightedSpots_Data d = TBeachView_Controller_HighlightedSpots::GetInstance().GetData();
    // Highlighting that is not by colour, or has no valid colour, selects the "all" tab.
    SelectColorId(d.Mode == THighlightedSpots_Mode::hssm_GroupBy_ColorId && d.ColorId > 0 ? d.ColorId : kColorId_Tutti);
}

// Clicks within 60 ms of the first send nothing; the item sent is fixed at the first click, 41 for
// on and 42 for off.
void TFrame_BarraLaterale_TabColorati::sbtnDrawSpotDisplacement_ToggleClick() {
    if (FBtnClick_TimerExecuting) return;
    FBtnClick_TimerExecuting = true;
    const int32_t voce = sbtnDrawSpotDisplacement_Toggle->isChecked() ? 41 : 42;
    TTimerOneShot::Start(60, this, [this, voce] {
        FBtnClick_TimerExecuting = false;
        TStatoSpiaggia_MessageFactory::SendMessage_MenuId(voce);
    });
}

void TFrame_BarraLaterale_TabColorati::MenuLaterale_Listener(const TStatoSpiaggia_MenuLaterale_Message& a_msg) {
    // Two sets of items drive the switch: 41 and 44 turn it on, 42 and 45 off, 43 and 46 invert
    // it. Setting it sends no message, so there is no loop.
    switch (a_msg.MenuItemId()) {
        case 41:
        case 44: Interruttore_Imposta(true); break;
        case 42:
        case 45: Interruttore_Imposta(false); break;
        case 43:
        case 46: Interruttore_Imposta(!sbtnDrawSpotDisplacement_Toggle->isChecked()); break;
        default: break;
    }
}

// A picture that cannot be found leaves the switch blank, with its state still set.
void TFrame_BarraLaterale_TabColorati::Interruttore_Imposta(bool a_premuto) {
    sbtnDrawSpotDisplacement_Toggle->setChecked(a_premuto);
    FToggleImage = a_premuto ? u"img_Toggle_Spostamenti_48_ON"_s : u"img_Toggle_Spostamenti_48_OFF"_s;
    const QImage* img = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(FToggleImage);
    imgDrawSpotDisplacement_Toggle->setPixmap(img ? QPixmap::fromImage(*img) : QPixmap());
    sbtnDrawSpotDisplacement_Toggle->update();
}

// ---------------------------------------------------------------------------------------------

TCheckIn_AnimationController::TCheckIn_AnimationController(QWidget* AControl) : FControl(AControl) {
    if (!FControl) return;
    FControl->hide();
    FControl->lower();
}

// Plays in sequence: 500 ms of flight with fade in, a stop of 1000, a fade out of 300, 1800 ms in
// all. The points are in the coordinates of the control's parent, as pos is.
void TCheckIn_AnimationController::Start(QPointF AStartPoint, QPointF AEndPoint) {
    QWidget* c = FControl;
    if (!c) return;
    // Made transparent and moved before show(), so the control cannot appear opaque or in its old
    // place.
    LB::ImpostaOpacita(c, 0);
    c->raise();
    c->move(AStartPoint.toPoint());
    c->show();
    // Owned by the control, so it dies with it; the nested animations belong to the groups and go
    // when the sequence deletes itself at the end.
    auto* gruppo = new QSequentialAnimationGroup(c);
    auto* andata = new QParallelAnimationGroup(gruppo);
    auto* appare = new QVariantAnimation(andata);
    appare->setDuration(500);
    appare->setStartValue(0.0);
    appare->setEndValue(1.0);
    // The control is also the context of the connection, so the lambda cannot run on a deleted
    // widget.
    QObject::connect(appare, &QVariantAnimation::valueChanged, c, [c](const QVariant& v) { LB::ImpostaOpacita(c, v.toReal()); });
    auto* vola = new QPropertyAnimation(c, "pos", andata);
    vola->setDuration(500);
    vola->setStartValue(AStartPoint.toPoint());
    vola->setEndValue(AEndPoint.toPoint());
    andata->addAnimation(appare);
    andata->addAnimation(vola);
    gruppo->addAnimation(andata);
    gruppo->addPause(1000);
    auto* scompare = new QVariantAnimation(gruppo);
    scompare->setDuration(300);
    scompare->setStartValue(1.0);
    scompare->setEndValue(0.0);
    QObject::connect(scompare, &QVariantAnimation::valueChanged, c, [c](const QVariant& v) { LB::ImpostaOpacita(c, v.toReal()); });
    gruppo->addAnimation(scompare);
    gruppo->start(QAbstractAnimation::DeleteWhenStopped);
}
