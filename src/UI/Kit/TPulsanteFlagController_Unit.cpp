/*
 * Turns an image label, with an optional text label and effect, into an on/off button. Imposta
 * binds the widgets and takes their picture and text ids from kTabella. An event filter on the
 * image turns mouse and key input into Click, which flips FIsPressed, redraws through Disegna and
 * then calls OnChange. SetIsPressed sets the state and redraws without that callback.
 */
#include "UI/Kit/TPulsanteFlagController_Unit.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "UI/Kit/KitImageLibrary_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitTastiera_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {
// One flag with the picture ids and the text ids for its on and off states.
struct TVoceFlag {
    TPulsanteFlagController_QualeEnum Quale;
    const char16_t* Si;
    const char16_t* No;
    int32_t TestoSi;
    int32_t TestoNo;
};

// A new flag needs a row here: when no row matches, Imposta leaves the ids as they were.
const TVoceFlag kTabella[] = {
    {TPulsanteFlagController_QualeEnum::pfc_q_Leale, u"iid_Flag_OspiteCuore_SI", u"iid_Flag_OspiteCuore_NO", 1362, 1363},
    {TPulsanteFlagController_QualeEnum::pfc_q_Importante, u"iid_Flag_OspiteStella_SI", u"iid_Flag_OspiteStella_NO", 1364,
     1365},
    {TPulsanteFlagController_QualeEnum::pfc_q_Disabile, u"iid_Flag_OspiteDisabile_SI", u"iid_Flag_OspiteDisabile_NO",
     1366, 1367},
    {TPulsanteFlagController_QualeEnum::pfc_q_Animali, u"iid_Flag_OspiteAnimale_SI", u"iid_Flag_OspiteAnimale_NO", 1368,
     1369},
    {TPulsanteFlagController_QualeEnum::pfc_q_Segnalato, u"iid_Flag_OspiteFlag_SI", u"iid_Flag_OspiteFlag_NO", 1370,
     1371},
    {TPulsanteFlagController_QualeEnum::pfc_q_Arrivo, u"iid_Flag_Arrivo_SI", u"iid_Flag_Arrivo_NO", 1383, 1384},
};

QPixmap ConOpacita(const QImage& a_img, qreal a_opacita) {
    if (a_opacita >= 1.0) return QPixmap::fromImage(a_img);
    QImage out(a_img.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the faded picture is drawn over
    // it.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setOpacity(a_opacita);
    p.drawImage(0, 0, a_img);
    p.end();
    return QPixmap::fromImage(out);
}
}  // namespace

// A press and release on the image is a click; so is Enter or Space on it.
class TPulsanteFlagController::TFiltro : public QObject {
public:
    explicit TFiltro(TPulsanteFlagController* a_owner) : FOwner(a_owner) {}

protected:
    bool eventFilter(QObject* a_obj, QEvent* a_ev) override {
        if (a_ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(a_ev);
            if (!TKitTastiera::TastoCheLoPreme(k)) return false;
            // A held key toggles once: its repeats are swallowed without a click.
            if (!k->isAutoRepeat()) (void)TUIExceptionGuard::Esegui(u"PulsanteFlag"_s, [this] { FOwner->Click(); });
            return true;
        }
        // Consumed for any mouse button, so a press on the image does not travel on to the parent
        // widgets.
        if (a_ev->type() == QEvent::MouseButtonPress) return true;
        if (a_ev->type() != QEvent::MouseButtonRelease) return false;
        auto* w = static_cast<QWidget*>(a_obj);
        auto* me = static_cast<QMouseEvent*>(a_ev);
        // The position is local to the image, as is rect(). Dragging off the image before letting
        // go cancels the click.
        if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()))
            (void)TUIExceptionGuard::Esegui(u"PulsanteFlag"_s, [this] { FOwner->Click(); });
        return true;
    }

private:
    TPulsanteFlagController* FOwner;
};

TPulsanteFlagController::TPulsanteFlagController() : FFiltro(std::make_unique<TFiltro>(this)) {}

TPulsanteFlagController::~TPulsanteFlagController() {
    OnChange = nullptr;
    if (FEffect) FEffect->setEnabled(false);
    FEffect = nullptr;
    if (FImage) FImage->removeEventFilter(FFiltro.get());
    FImage = nullptr;
}

void TPulsanteFlagController::Imposta(QLabel* a_image, QLabel* a_text, QGraphicsEffect* a_effect,
                                      TPulsanteFlagController_QualeEnum a_quale) {
    // When the controller is bound to another image, the earlier one stops sending it clicks.
    if (FImage) FImage->removeEventFilter(FFiltro.get());
    FImage = a_image;
    FText = a_text;
    FEffect = a_effect;
    FQuale = a_quale;
    for (const TVoceFlag& v : kTabella) {
        if (v.Quale != a_quale) continue;
        FImageId_Si = QString::fromUtf16(v.Si);
        FImageId_No = QString::fromUtf16(v.No);
        FTextId_Si = v.TestoSi;
        FTextId_No = v.TestoNo;
    }
    if (FImage) {
        FImage->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        FImage->installEventFilter(FFiltro.get());
        FImage->setCursor(Qt::PointingHandCursor);
        // A Tab stop, as any control a tap reaches.
        FImage->setFocusPolicy(Qt::StrongFocus);
        TKitTastiera::PulsanteDisegnato(FImage, FText);
    }
    Disegna(false);
}

// It does not call OnChange, so an OnChange handler may call it to put the state back without
// starting a loop.
void TPulsanteFlagController::SetIsPressed(bool a_value) {
    FIsPressed = a_value;
    Disegna(a_value);
}

void TPulsanteFlagController::Click() {
    FIsPressed = !FIsPressed;
    // State and picture are already new when OnChange runs, so the handler sees the flag as the
    // user does.
    Disegna(FIsPressed);
    if (const TOnChange proc = OnChange) proc(FQuale, FIsPressed);
}

void TPulsanteFlagController::Disegna(bool a_si) {
    QImage img;
    // Reset at each draw, since an earlier off state may have left it at 0.3.
    FOpacitaImmagine = 1.0;
    if (a_si) {
        (void)TKitImageLibrary::LoadImage(FImageId_Si, img);
    } else if (!TKitImageLibrary::LoadImage(FImageId_No, img)) {
        // Without an off picture the on picture stands in, faded.
        (void)TKitImageLibrary::LoadImage(FImageId_Si, img);
        FOpacitaImmagine = 0.3;
    }
    if (FImage) {
        // When neither picture could be loaded, the label is emptied instead of keeping the
        // picture of the previous state.
        if (img.isNull()) {
            FImage->clear();
        } else {
            FImage->setScaledContents(true);
            FImage->setPixmap(ConOpacita(img, FOpacitaImmagine));
        }
    }
    if (FText) {
        // For pfc_q_Arrivo this is text 1383 when on and 1384 when off.
        const QString testo = TTraduci::Id(a_si ? FTextId_Si : FTextId_No);
        FText->setText(testo);
        FText->setStyleSheet(u"color: %1;"_s.arg(TKitStyle::ColoreCss(a_si ? kColoreTesto_Si : kColoreTesto_No)));
        // An empty translation hides the label, so it takes no room in a layout.
        FText->setVisible(!testo.isEmpty());
    }
    // The effect is active only in the on state.
    if (FEffect) FEffect->setEnabled(a_si);
}
