/*
 * Turns taps on the lower bar into beach status messages sent through FManager. The zoom strip is
 * a widget of its own: buttons and slider all end in Imposta, which keeps the factor, the slider
 * and the enabled buttons in step and reports a change through FOnModificato. The bar sets that
 * callback and forwards the factor only while it has a beach id. In the other direction
 * ImpostaModello and ImpostaBitmapScale hand a factor to the strip. Disponi moves the groups into
 * the tablet containers and places these by hand, so it must run again at every resize. Rilascia
 * deletes the strip and may run twice.
 */
#include "UI/Spiaggia/Frame_StatoSpiaggia_BarraComandiInferiore_Unit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Spiaggia/BeachView_ZoomViewport_Unit.h"
#include "Modelli/Spiaggia/StatoSpiaggia_Messaggi_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// The same blue as #1E90FF in kStileBarra; change both to keep pictures and texts alike.
const QColor kDodgerBlue = QColor::fromRgba(0xFF1E90FF);

// The picture in one colour, its shape kept (what the tint effects of the bar do).
QImage Tinta(const QImage& a_img, const QColor& a_colore) {
    // A null image has nothing to paint on, so it goes back as it is and MostraImmagine then
    // leaves the button's text.
    if (a_img.isNull()) return a_img;
    QImage out = a_img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // SourceIn keeps the alpha of the picture and replaces its colour: a pixel with alpha 128
    // becomes the tint at half opacity, and a transparent one stays transparent. The painting is
    // done on a copy, so the picture passed in does not change.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), a_colore);
    return out;
}

void MostraImmagine(QToolButton* a_b, const QImage& a_img) {
    // Without a picture the button keeps the text given to Pulsante, such as "1:1", and stays
    // usable.
    if (a_img.isNull()) return;
    a_b->setIcon(QIcon(QPixmap::fromImage(a_img)));
    a_b->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// A picture of the library, in a colour when one is given.
QImage DallaLibreria(TImmagineId a_iid, const QColor& a_tinta = QColor()) {
    const QImage* img = TFrame_IMMAGINI::GetInstance()->GetBitmap(a_iid);
    // A picture the library does not have becomes a null image, which MostraImmagine ignores.
    if (!img) return QImage();
    return a_tinta.isValid() ? Tinta(*img, a_tinta) : *img;
}

// The object name is more than a label: kStileBarra selects the two zoom buttons by it. The text
// is what shows when no picture can be loaded.
QToolButton* Pulsante(QWidget* a_parent, const QString& a_nome, const QString& a_testo, int a_w, int a_h, int a_icona) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setText(a_testo);
    b->setFixedSize(a_w, a_h);
    b->setIconSize(QSize(a_icona, a_icona));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    // A tap on the bar does not take the keyboard focus away from the widget that has it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget* Contenitore(QWidget* a_parent, const QString& a_nome) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(a_nome);
    return w;
}

// An image control of the bundle's picture loader that shows what it loads on a button.
class TImmagineSulPulsante final : public IViewImageControl {
public:
    explicit TImmagineSulPulsante(QToolButton* a_b) : FButton(a_b) {}
    // The loader gets this bitmap to fill. The strip's constructor tints the result and puts it on
    // the button afterwards, so Repaint has nothing to do.
    QImage* GetViewBitmap() override { return &FBitmap; }
    void Repaint() override {}
    QImage FBitmap;

private:
    QToolButton* FButton;
};

// The rules with "#sbtnZoomMeno" and "#btnZoomPiu" are more specific than the general ones and win
// over them, which gives these two buttons a blue background instead of a transparent one.
// Renaming the buttons would silently lose it.
const char16_t* kStileBarra =
    u"QToolButton{border:none;border-radius:6px;color:#1E90FF;font-weight:bold;font-size:15px;}"
    u"QToolButton:hover{background:rgba(30,144,255,40);}"
    u"QToolButton:pressed{background:rgba(30,144,255,80);}"
    u"QToolButton:disabled{color:#9AA5B1;}"
    u"QToolButton#sbtnZoomMeno,QToolButton#btnZoomPiu{background:#1E90FF;color:white;font-size:20px;}"
    u"QToolButton#sbtnZoomMeno:hover,QToolButton#btnZoomPiu:hover{background:#3AA0FF;}"
    u"QToolButton#sbtnZoomMeno:pressed,QToolButton#btnZoomPiu:pressed{background:#1873CC;}"
    u"QToolButton#sbtnZoomMeno:disabled,QToolButton#btnZoomPiu:disabled{background:#A9C9EA;color:#EEF4FB;}";

}  // namespace

// ---------------------------------------------------------------------------------------------
TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom(QWidget* a_parent,
                                                                                                 TMessageManager* a_manager)
    : QWidget(a_parent), FManager(a_manager) {
    setObjectName(u"TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom"_s);
    setFixedHeight(41);
    setStyleSheet(QString::fromUtf16(kStileBarra));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    sbtnZoomMeno = Pulsante(this, u"sbtnZoomMeno"_s, u"-"_s, 36, 36, 26);
    // Holding the button repeats its click, so the zoom goes on step by step until Imposta
    // disables the button at the limit.
    sbtnZoomMeno->setAutoRepeat(true);
    lyTrackBar = Contenitore(this, u"lyTrackBar"_s);
    auto* lt = new QHBoxLayout(lyTrackBar);
    lt->setContentsMargins(4, 0, 4, 0);
    trackBarScale = new QSlider(Qt::Horizontal, lyTrackBar);
    trackBarScale->setObjectName(u"trackBarScale"_s);
    trackBarScale->setCursor(Qt::PointingHandCursor);
    trackBarScale->setFocusPolicy(Qt::NoFocus);
    trackBarScale->installEventFilter(this);
    lt->addWidget(trackBarScale);
    btnZoomPiu = Pulsante(this, u"btnZoomPiu"_s, u"+"_s, 36, 36, 26);
    btnZoomPiu->setAutoRepeat(true);
    imgZoom100 = Pulsante(this, u"imgZoom100"_s, u"1:1"_s, 41, 41, 32);
    ImageZoomFull = Pulsante(this, u"ImageZoomFull"_s, u"\u2922"_s, 41, 41, 32);
    // MostraTrackBar addresses this layout by position: 0 minus, 1 slider, 2 plus, 3 stretch, 4
    // and 5 the two picture buttons. Inserting an item before the stretch means changing the
    // indexes there.
    lay->addWidget(sbtnZoomMeno, 0, Qt::AlignVCenter);
    lay->addWidget(lyTrackBar, 1);
    lay->addWidget(btnZoomPiu, 0, Qt::AlignVCenter);
    lay->addStretch(0);  // takes the room of the slider while the slider is hidden
    lay->addWidget(imgZoom100);
    lay->addWidget(ImageZoomFull);

    PushDisableUI();
    // The slider counts in hundredths of the factor, so 1.0 is position 100; its handler divides
    // by 100 again.
    trackBarScale->setRange(int(std::lround(TBeachView_Zoom::kMin * 100)), int(std::lround(TBeachView_Zoom::kMax * 100)));
    trackBarScale->setValue(trackBarScale->minimum());
    // The buttons' pictures are white on the blue of the buttons; without a picture the sign stays.
    for (auto [b, quale, caricata] :
         {std::tuple{sbtnZoomMeno, TImmagineNelBundle_Enum::inbStatoSpiaggia_MenuLateraleAScomparsa_ZoomOut,
                     &imgZoomMeno_Caricata},
          std::tuple{btnZoomPiu, TImmagineNelBundle_Enum::inbStatoSpiaggia_MenuLateraleAScomparsa_ZoomIn,
                     &imgZoomPiu_Caricata}}) {
        TImmagineSulPulsante img(b);
        *caricata = TCalvexaPathHelper::CaricaInViewImage(&img, quale) && !img.FBitmap.isNull();
        if (*caricata) {
            MostraImmagine(b, Tinta(img.FBitmap, Qt::white));
            b->setText(QString());
        }
    }
    MostraImmagine(imgZoom100, DallaLibreria(TImmagineId::iid_Zoom100_blue));
    MostraImmagine(ImageZoomFull, DallaLibreria(TImmagineId::iid_ZoomFull_blue));
    PopDisableUI();
    Traduci();

    // The signals are connected after the range and first value are set, so building the strip
    // changes no zoom factor. The IsUIEnabled test later does the same for values written by the
    // code.
    connect(sbtnZoomMeno, &QToolButton::clicked, this, [this] {
        if (IsUIEnabled()) Step(false);
    });
    connect(btnZoomPiu, &QToolButton::clicked, this, [this] {
        if (IsUIEnabled()) Step(true);
    });
    connect(trackBarScale, &QSlider::valueChanged, this, [this](int v) {
        if (IsUIEnabled()) Imposta(float(v) / 100.0f, true);
    });
    connect(imgZoom100, &QToolButton::clicked, this, [this] {
        // Always notified, even when the factor already was 1.
        Imposta(1.0f, false);
        // Imposta returns early when the factor is already 1, so the report is made here. Passing
        // true to it as well would report a real change twice.
        if (FOnModificato) FOnModificato(FBitmapScale);
    });
    // The strip computes no factor for the full view: it sends the command and leaves its own
    // factor as it is.
    connect(ImageZoomFull, &QToolButton::clicked, this, [this] {
        TTimerOneShot::Start(40, this, [this] {
            TStatoSpiaggia_MessageFactory::SendMessage_MenuId(StatoSpiaggia_MenuId::kZoomSchermoIntero, FManager);
        });
    });
}

void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::Traduci() {
    imgZoom100->setToolTip(TTraduci::Id(2681));
    ImageZoomFull->setToolTip(TTraduci::Id(2682));
    sbtnZoomMeno->setToolTip(u"Tocca per ridurre lo zoom"_s);
    btnZoomPiu->setToolTip(u"Tocca per aumentare lo zoom"_s);
    trackBarScale->setToolTip(TBeachView_Zoom::HintText(FBitmapScale));
}

// Gives one hint over the slider's handle and the current zoom text elsewhere. The style option is
// filled in by hand because QSlider's own initStyleOption is protected. The point must be in the
// slider's coordinates, as the position of its help event is.
QString TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::TrackBarHintAt(QPoint a_sliderPoint) const {
    QStyleOptionSlider opt;
    opt.initFrom(trackBarScale);
    opt.orientation = trackBarScale->orientation();
    opt.minimum = trackBarScale->minimum();
    opt.maximum = trackBarScale->maximum();
    opt.sliderPosition = trackBarScale->sliderPosition();
    opt.sliderValue = trackBarScale->value();
    opt.subControls = QStyle::SC_All;
    const QRect thumb =
        trackBarScale->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, trackBarScale);
    return thumb.contains(a_sliderPoint) ? u"Trascina per modificare lo zoom"_s : trackBarScale->toolTip();
}

bool TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == trackBarScale && a_event->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(a_event);
        QToolTip::showText(he->globalPos(), TrackBarHintAt(he->pos()), trackBarScale);
        // Reports the event as handled, so Qt does not show the slider's plain tooltip over this
        // one.
        return true;
    }
    return QWidget::eventFilter(a_obj, a_event);
}

// The one place where FBitmapScale changes after construction. The factor is clamped first, so
// callers may pass any value, and the tooltip is written even when the factor turns out to be the
// same.
void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::Imposta(float a_factor, bool a_notifica) {
    const float f = float(TBeachView_Zoom::Clamp(a_factor));
    trackBarScale->setToolTip(TBeachView_Zoom::HintText(f));
    // Also ends the round trip: when a listener writes back the factor it has just been told,
    // nothing further happens.
    if (f == FBitmapScale) return;
    FBitmapScale = f;
    sbtnZoomMeno->setEnabled(f > TBeachView_Zoom::kMin);
    btnZoomPiu->setEnabled(f < TBeachView_Zoom::kMax);
    // The slider follows without its tracking event acting.
    PushDisableUI();
    // The slider holds whole hundredths only. A factor of 1.256 puts it at 126; if its signal were
    // acted upon, 1.26 would replace the exact factor.
    trackBarScale->setValue(int(std::lround(f * 100)));
    PopDisableUI();
    // Runs last, when the factor, buttons and slider already agree, so a listener may call back
    // into the strip.
    if (a_notifica && FOnModificato) FOnModificato(f);
}

void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::Step(bool a_piu) {
    Imposta(float(TBeachView_Zoom::Step(FBitmapScale, a_piu)), true);
}

// Hiding the slider moves the stretch from position 1 to position 3, so the two picture buttons
// stay at the right edge. A fixed width sets both minimum and maximum, which is why showing it
// again has to reset both.
void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::MostraTrackBar(bool a_show) {
    auto* lay = static_cast<QHBoxLayout*>(layout());
    trackBarScale->setVisible(a_show);
    if (a_show) {
        lyTrackBar->setMinimumWidth(0);
        lyTrackBar->setMaximumWidth(QWIDGETSIZE_MAX);
        lay->setStretch(1, 1);
        lay->setStretch(3, 0);
    } else {
        lyTrackBar->setFixedWidth(1);
        lay->setStretch(1, 0);
        lay->setStretch(3, 1);
    }
}

void TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom::PrimaDiChiamareFree() {
    // The callback holds a pointer to the bar, so it is dropped before anything else.
    FOnModificato = nullptr;
    if (parentWidget()) {
        hide();
        setParent(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
TFrame_StatoSpiaggia_BarraComandiInferiore::TFrame_StatoSpiaggia_BarraComandiInferiore(QWidget* a_parent,
                                                                                       TMessageManager* a_manager)
    : QWidget(a_parent), FManager(a_manager) {
    setObjectName(u"TFrame_StatoSpiaggia_BarraComandiInferiore"_s);
    setFixedHeight(50);
    setStyleSheet(QString::fromUtf16(kStileBarra));

    // lyTablet has no layout of its own: Disponi sets the geometry of its two containers, and only
    // their contents are laid out by Qt.
    lyTablet = Contenitore(this, u"lyTablet"_s);
    lyTablet_Close = Contenitore(lyTablet, u"lyTablet_Close"_s);
    lyTablet_Center = Contenitore(lyTablet, u"lyTablet_Center"_s);
    auto* lc = new QHBoxLayout(lyTablet_Center);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(8);
    auto* lk = new QHBoxLayout(lyTablet_Close);
    lk->setContentsMargins(0, 0, 0, 0);

    // The phone arrangement is kept, hidden: the bar always uses the tablet one.
    lyPhone = Contenitore(this, u"lyPhone"_s);
    lyPhone_Top = Contenitore(lyPhone, u"lyPhone_Top"_s);
    lyPhone_Bottom = Contenitore(lyPhone, u"lyPhone_Bottom"_s);
    lyPhone_Chiusura = Contenitore(lyPhone, u"lyPhone_Chiusura"_s);
    Layout7 = Contenitore(lyPhone, u"Layout7"_s);
    lyPhone->hide();

    // Far right: the button that hides the bar.
    lyPulsanteDiChiusura = Contenitore(this, u"lyPulsanteDiChiusura"_s);
    auto* lpc = new QHBoxLayout(lyPulsanteDiChiusura);
    lpc->setContentsMargins(0, 0, 0, 0);
    sbtnToolbarHide = Pulsante(lyPulsanteDiChiusura, u"sbtnToolbarHide"_s, u"\u2715"_s, 50, 46, 28);
    lpc->addWidget(sbtnToolbarHide, 0, Qt::AlignCenter);

    FView_Zoom = new TFrame_StatoSpiaggia_BarraComandiInferiore_Zoom(this, FManager);
    FView_Zoom->setMinimumWidth(300);
    FView_Zoom->FOnModificato = [this](float a_f) {
        // The window writes zoom factors back; only the operator's changes, for a beach, go out.
        if (!FBeachId.isEmpty()) TStatoSpiaggia_MessageFactory::MenuLaterale_SendFloat(a_f, FManager);
    };

    // Left: drawing options and text options.
    lyPulsantiASinistra = Contenitore(this, u"lyPulsantiASinistra"_s);
    auto* lps = new QHBoxLayout(lyPulsantiASinistra);
    lps->setContentsMargins(0, 0, 0, 0);
    lps->setSpacing(0);
    sbtnPopupOpzioni = Pulsante(lyPulsantiASinistra, u"sbtnPopupOpzioni"_s, u"\u2699"_s, 57, 50, 30);
    sbtnPopupFont = Pulsante(lyPulsantiASinistra, u"sbtnPopupFont"_s, u"Aa"_s, 57, 50, 30);
    lps->addWidget(sbtnPopupOpzioni);
    lps->addWidget(sbtnPopupFont);

    // Must come after every button and the zoom strip exist, since Traduci writes the tooltips of
    // them all.
    Traduci();
    MostraImmagine(sbtnPopupOpzioni, DallaLibreria(TImmagineId::iid_settings_black_24dp, kDodgerBlue));
    MostraImmagine(sbtnToolbarHide, DallaLibreria(TImmagineId::iid_VisibilityOff_blue));
    MostraImmagine(sbtnPopupFont, DallaLibreria(TImmagineId::iid_stili_blue));

    connect(sbtnToolbarHide, &QToolButton::clicked, this, [this] { Invia(StatoSpiaggia_MenuId::kNascondiBarraInferiore); });
    // The tap is carried out 60 ms later and further taps until then are dropped, so a double tap
    // asks for one popup. The flag falls before the message leaves, so the button is ready again
    // whatever the receiver does. The text button works alike with its own flag, and neither
    // blocks the other.
    connect(sbtnPopupOpzioni, &QToolButton::clicked, this, [this] {
        if (FButtonTimerExecuting_Options) return;
        FButtonTimerExecuting_Options = true;
        TTimerOneShot::Start(60, this, [this] {
            FButtonTimerExecuting_Options = false;
            Invia(StatoSpiaggia_MenuId::kDrawOptionsPopup);
        });
    });
    connect(sbtnPopupFont, &QToolButton::clicked, this, [this] {
        if (FButtonTimerExecuting_PopupFont) return;
        FButtonTimerExecuting_PopupFont = true;
        TTimerOneShot::Start(60, this, [this] {
            FButtonTimerExecuting_PopupFont = false;
            Invia(StatoSpiaggia_MenuId::kFontOptionsPopup);
        });
    });
    Disponi();
    // Set last: a resize event that comes during construction must not reach Disponi, which uses
    // containers that may not exist yet.
    FCreate_Eseguito = true;
}

TFrame_StatoSpiaggia_BarraComandiInferiore::~TFrame_StatoSpiaggia_BarraComandiInferiore() { Rilascia(false); }

void TFrame_StatoSpiaggia_BarraComandiInferiore::Invia(int32_t a_code) {
    TStatoSpiaggia_MessageFactory::SendMessage_MenuId(a_code, FManager);
}

// Can run any number of times: each group changes parent only if it is not yet in its container,
// while the geometry is worked out anew at every call.
void TFrame_StatoSpiaggia_BarraComandiInferiore::Disponi() {
    lyPhone->hide();
    if (lyPulsantiASinistra->parentWidget() != lyTablet_Center) {
        lyPulsantiASinistra->setParent(lyTablet_Center);
        lyTablet_Center->layout()->addWidget(lyPulsantiASinistra);
    }
    if (FView_Zoom && FView_Zoom->parentWidget() != lyTablet_Center) {
        FView_Zoom->setParent(lyTablet_Center);
        static_cast<QHBoxLayout*>(lyTablet_Center->layout())->addWidget(FView_Zoom, 1, Qt::AlignVCenter);
    }
    if (lyPulsanteDiChiusura->parentWidget() != lyTablet_Close) {
        lyPulsanteDiChiusura->setParent(lyTablet_Close);
        lyTablet_Close->layout()->addWidget(lyPulsanteDiChiusura);
    }
    lyTablet->setGeometry(rect());
    // The close button 8 points from the right edge; the rest centred, 468 wide, 25 from the left
    // at least, never running under the close button.
    const int wClose = sbtnToolbarHide->width();
    lyTablet_Close->setGeometry(width() - 8 - wClose, 0, wClose, height());
    const int fine = lyTablet_Close->x();
    // With the 50-wide close button, a bar of 800 gives fine 742, w 468 and x 166, which is
    // centred. At 560, fine is 502 and x drops from 46 to 34, so the group ends at 502. At 500, w
    // shrinks to 417 and x is 25.
    const int w = std::clamp(fine - 25, 0, 468);
    // The inner max keeps the upper bound from falling below 25 on a very narrow bar; std::clamp
    // requires ordered bounds.
    const int x = std::clamp((width() - w) / 2, 25, std::max(25, fine - w));
    lyTablet_Center->setGeometry(x, 0, w, height());
    lyTablet->show();
}

void TFrame_StatoSpiaggia_BarraComandiInferiore::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (FCreate_Eseguito) Disponi();
}

// Either argument may be null. Without a model the zoom factor stays as it was. Clearing the two
// flags lets both popup buttons take taps at once for the new beach.
void TFrame_StatoSpiaggia_BarraComandiInferiore::ImpostaModello(const TSpiaggia* a_spiaggia,
                                                                const TBeachView_Options_Cfg_Item* a_modello) {
    PushDisableUI();
    Traduci();
    FButtonTimerExecuting_Options = false;
    FButtonTimerExecuting_PopupFont = false;
    // Without a beach the id is empty, and the zoom callback then sends nothing although the strip
    // itself still works.
    FBeachId = a_spiaggia ? a_spiaggia->Id : QString();
    FSpiaggia_Weak = a_spiaggia;
    FModello = a_modello;
    if (a_modello && FView_Zoom) FView_Zoom->ImpostaBitmapScale(float(a_modello->FBitmapScale.ToDouble()));
    PopDisableUI();
}

void TFrame_StatoSpiaggia_BarraComandiInferiore::ImpostaBitmapScale(float a_factor) {
    // After Rilascia there is no strip, and the factor is ignored.
    if (FView_Zoom) FView_Zoom->ImpostaBitmapScale(a_factor);
}

void TFrame_StatoSpiaggia_BarraComandiInferiore::Traduci() {
    sbtnToolbarHide->setToolTip(TTraduci::Id(2678));
    sbtnPopupOpzioni->setToolTip(TTraduci::Id(2679));
    sbtnPopupFont->setToolTip(TTraduci::Id(2680));
    if (FView_Zoom) FView_Zoom->Traduci();
}

// The strip first drops its callback and parent, then is deleted, and the null pointer makes a
// second run skip it. The other children are left to Qt's parent ownership. The destructor passes
// false because only an explicit release needs the bar taken out of its parent.
void TFrame_StatoSpiaggia_BarraComandiInferiore::Rilascia(bool a_staccaDalGenitore) {
    if (FView_Zoom) {
        FView_Zoom->PrimaDiChiamareFree();
        delete FView_Zoom;
        FView_Zoom = nullptr;
    }
    if (a_staccaDalGenitore && parentWidget()) {
        hide();
        setParent(nullptr);
    }
}

// Once detached, the bar is no longer deleted with its former parent, so the caller has to delete
// it.
void TFrame_StatoSpiaggia_BarraComandiInferiore::PrimaDiChiamareFree() { Rilascia(true); }
