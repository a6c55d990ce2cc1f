/*
 * Lets the user attach one picture or one colour: a card shows the current choice and a click on
 * it opens a side panel of commands. Each command leads to a picker, whose answer returns through
 * a callback, updates FStato and the preview and then raises OnModificato. FStato decides whether
 * a picture, a colour or nothing counts. The values given to ImpostaEsistente() are kept beside
 * the user's own choice, and the getters prefer the latter. Nothing is saved or deleted on disk
 * until Salva_o_Elimina_Immagine() is called, so ImpostaEsistente() comes first and saving last.
 */
#include "UI/Kit/Frame_SelezionaImmagine_Unit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_Images2_Unit.h"
#include "UI/Kit/Frame_SelezionaColore_Elenco_Unit.h"
#include "UI/Kit/Frame_SelezionaImmagine_Elenco_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "Foundation/SelezionaImmagine_FileRoutines_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TColore_Model_Unit.h"
#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"
#include "UI/Kit/TQBX_TakePhotoFromLibrary_Helper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kAltezzaPulsante = 40;
// The card's inner parts are cut out of these two sizes in Disponi(): the picture area is 176 - 16
// = 160 wide and 196 - 46 = 150 high, so changing them changes the preview too.
constexpr int kLatoCard = 176;
constexpr int kAltezzaCard = 196;
constexpr int kLarghezzaPannello = 150;

// An icon of the store recoloured (the store's grey glyphs take the button's tint).
QIcon IconaTinta(const QString& a_nome, uint32_t a_colore) {
    QImage img = TFrame_Images2::GetInstance().Bitmap(a_nome);
    if (img.isNull()) return QIcon();
    QPainter p(&img);
    // SourceIn keeps the alpha of what is already in the image and replaces its colour, so a half
    // transparent edge pixel stays half transparent in the new tint. It relies on the icon having
    // a transparent background: an opaque one would become a plain filled square.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(img.rect(), TKitStyle::Colore(a_colore));
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

// The colour lens: a ring of the table's colours.
QIcon IconaColori() {
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setOpacity(0.7);
    const auto& voci = TColoriElenco::Voci();
    const int n = int(voci.size());
    for (int i = 0; i < n; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(TKitStyle::Colore(voci.at(i).Colore));
        // Qt counts pie angles in sixteenths of a degree, so 5760 is the full circle. Multiplying
        // before dividing keeps rounding from adding up: with 7 colours each slice spans 822 and
        // the last starts at 6 * 5760 / 7 = 4937, ending at 5759. An empty table skips the loop,
        // so there is no division by zero.
        p.drawPie(QRectF(4, 4, 40, 40), i * 5760 / n, 5760 / n);
    }
    // The white disc covers the middle of the pie and turns it into a ring. The 0.7 opacity still
    // applies to it.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 24), 9, 9);
    return QIcon(QPixmap::fromImage(img));
}

}  // namespace

// The preview picture, drawn to fit.
class TFrame_SelezionaImmagine::TAnteprima : public QWidget {
public:
    // Mouse events must fall through to the card, since the click is recognised by the event
    // filter on FCard and not by its children.
    explicit TAnteprima(QWidget* a_parent) : QWidget(a_parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void SetImmagine(const QImage& a_img) {
        FImmagine = a_img;
        update();
    }
    const QImage& Immagine() const { return FImmagine; }

protected:
    void paintEvent(QPaintEvent*) override {
        // With no picture nothing is painted, so the gradient of RectangleImg behind shows
        // through.
        if (FImmagine.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        QSizeF fit = QSizeF(FImmagine.size());
        // Scales up as well as down, keeping the proportions. In the 160 x 150 area a 320 x 200
        // picture becomes 160 x 100 and is drawn at y = (150 - 100) / 2 = 25; a 40 x 30 one grows
        // to 160 x 120.
        fit.scale(QSizeF(size()), Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF((width() - fit.width()) / 2, (height() - fit.height()) / 2), fit), FImmagine);
    }

private:
    QImage FImmagine;
};

// The colour circle.
class TFrame_SelezionaImmagine::TCerchio : public QWidget {
public:
    explicit TCerchio(QWidget* a_parent) : QWidget(a_parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void SetColore(uint32_t a_colore) {
        FColore = a_colore;
        update();
    }
    uint32_t Colore() const { return FColore; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The 16 pixels leave room for the shadow and the outline. In a 160 x 150 area the circle
        // is 134 wide and sits at (13, 8), so the shadow, 3 pixels lower, ends at 145 and is not
        // cut off.
        const qreal lato = std::min(width(), height()) - 16.0;
        const QRectF r((width() - lato) / 2, (height() - lato) / 2, lato, lato);
        p.setPen(Qt::NoPen);
        // The shadow is painted first, so that the coloured circle covers all but its lower rim.
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(r.translated(0, 3));
        p.setBrush(TKitStyle::Colore(FColore));
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        p.drawEllipse(r);
    }

private:
    uint32_t FColore = TKitStyle::kDeepSkyBlue;
};

// Builds the whole frame in code, without a layout for the card: positions come from Disponi().
// The parts that live inside the card start as null and are created in the body, once their parent
// exists. All widgets are children of the frame or of one of its parts, so Qt deletes them with
// it.
TFrame_SelezionaImmagine::TFrame_SelezionaImmagine(QWidget* a_owner)
    : QWidget(a_owner),
      lyIntestazione(new QWidget(this)),
      FDialogTitle(u"Selezionare una immagine"_s),
      FLibreria(std::make_unique<TQBX_TakePhotoFromLibrary_Helper>()),
      FCard(new TKitRettangoloArrotondato(this)),
      RectangleImg(nullptr),
      FCircleColore(nullptr),
      imgAnteprima(nullptr),
      RectangleEffettoImg(nullptr),
      lyInferiore(nullptr),
      txtImmagineLegendaInferiore(nullptr),
      textInfo(new QLabel(this)),
      FCallout(new QWidget(this)) {
    setObjectName(u"Frame_SelezionaImmagine"_s);
    setStyleSheet(TKitStyle::FoglioDiStile_SelezionaImmagine());
    lyIntestazione->setObjectName(u"lyIntestazione"_s);
    lyIntestazione->hide();

    FCard->setObjectName(u"RectanglePrincipale"_s);
    QLinearGradient g(0, 0, 0, 1);
    // ObjectMode reads the gradient's 0..1 coordinates as fractions of the painted shape. Without
    // it the whole gradient would fit in a single pixel.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, TKitStyle::Colore(0xFFF3F3F3));
    FCard->SetFill(QBrush(g));
    FCard->SetStrokeColor(0xFFD3D3D3);
    FCard->SetRadius(4);
    FCard->setCursor(Qt::PointingHandCursor);
    auto* ombra = new QGraphicsDropShadowEffect(FCard);
    ombra->setBlurRadius(12);
    ombra->setOffset(0, 2);
    ombra->setColor(QColor(0, 0, 0, 60));
    FCard->setGraphicsEffect(ombra);

    auto* rImg = new TKitRettangoloArrotondato(FCard);
    rImg->setObjectName(u"RectangleImg"_s);
    QLinearGradient gi(0, 0, 1, 1);
    gi.setCoordinateMode(QGradient::ObjectMode);
    gi.setColorAt(0, TKitStyle::Colore(0xFF8FE3C8));
    gi.setColorAt(1, TKitStyle::Colore(0xFF6FA8E8));
    rImg->SetFill(QBrush(gi));
    rImg->SetRadius(2);
    rImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectangleImg = rImg;
    // Creation order is stacking order: the circle, the preview above it and the effect layer on
    // top of both. The circle and the preview share the same rectangle, and MostraImmagine() and
    // MostraColore() show one and hide the other.
    FCircleColore = new TCerchio(RectangleImg);
    FCircleColore->setObjectName(u"CircleColore"_s);
    imgAnteprima = new TAnteprima(RectangleImg);
    imgAnteprima->setObjectName(u"imgAnteprima"_s);
    RectangleEffettoImg = new QWidget(RectangleImg);
    RectangleEffettoImg->setObjectName(u"RectangleEffettoImg"_s);
    RectangleEffettoImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectangleEffettoImg->setAttribute(Qt::WA_StyledBackground, true);
    lyInferiore = new QWidget(FCard);
    lyInferiore->setObjectName(u"lyInferiore"_s);
    // This also covers the caption label inside, because the attribute applies to a widget's
    // children too. A click on the caption therefore counts as a click on the card.
    lyInferiore->setAttribute(Qt::WA_TransparentForMouseEvents);
    lyInferiore->setAttribute(Qt::WA_StyledBackground, true);
    txtImmagineLegendaInferiore = new QLabel(lyInferiore);
    txtImmagineLegendaInferiore->setObjectName(u"txtImmagineLegendaInferiore"_s);
    txtImmagineLegendaInferiore->setAlignment(Qt::AlignCenter);
    txtImmagineLegendaInferiore->setText(TTraduci::Id(9));
    auto* li = new QVBoxLayout(lyInferiore);
    li->setContentsMargins(4, 0, 4, 0);
    li->addWidget(txtImmagineLegendaInferiore);

    textInfo->setObjectName(u"textInfo"_s);
    textInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textInfo->setWordWrap(true);
    textInfo->hide();

    FCallout->setObjectName(u"CalloutRectangle1"_s);
    FCallout->setAttribute(Qt::WA_StyledBackground, true);
    auto* lp = new QVBoxLayout(FCallout);
    lp->setObjectName(u"lyPulsantiVerticali"_s);
    lp->setContentsMargins(14, 35, 8, 35);
    lp->setSpacing(0);
    // Appends a button to the column, so the order of the calls below is the order from top to
    // bottom. The fixed height matters to Disponi(), which adds up button heights to size the
    // panel.
    const auto pulsante = [&](const QString& a_nome, const QString& a_testo) {
        auto* b = new QToolButton(FCallout);
        b->setObjectName(a_nome);
        b->setText(a_testo);
        b->setFixedHeight(kAltezzaPulsante);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Icon-only commands sit centred in the column, like the captions of the others.
        b->setToolButtonStyle(a_testo.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(24, 24));
        b->setCursor(Qt::PointingHandCursor);
        lp->addWidget(b);
        return b;
    };
    sbtnElimina_NelPopup = pulsante(u"sbtnElimina_NelPopup"_s, QString());
    sbtnElimina_NelPopup->setIcon(IconaTinta(u"img_delete_90A4AE"_s, TKitStyle::kOrange));
    sbtnSelezionaColore_NelPopup = pulsante(u"sbtnSelezionaColore_NelPopup"_s, QString());
    sbtnSelezionaColore_NelPopup->setIcon(IconaColori());
    sbtnSelezionaImmagineNelBundle = pulsante(u"sbtnSelezionaImmagineNelBundle"_s, u"ICONE"_s);
    sbtnWindows_SelezionaImmagine = pulsante(u"sbtnWindows_SelezionaImmagine"_s, u"Da file"_s);
    btnSelectImg = pulsante(u"btnSelectImg"_s, u"Da foto"_s);
    btnCamera = pulsante(u"btnCamera"_s, QString());
    lp->addStretch(1);
    FCallout->hide();

    // Connects a click to an action run inside the exception guard, so that an exception thrown by
    // it does not travel through Qt's signal code. Passing this as context ends the connection
    // when the frame is destroyed.
    const auto collega = [this](QToolButton* a_b, std::function<void()> a_fn) {
        connect(a_b, &QToolButton::clicked, this,
                [this, fn = std::move(a_fn)] { (void)TUIExceptionGuard::Esegui(objectName(), fn); });
    };
    collega(sbtnElimina_NelPopup, [this] { Comando(30, [this] { EseguiComando_EliminaImmagine_o_Colore(); }); });
    // No delay here: SelezionaColore() does not wait for an answer, it hands a callback to the
    // colour picker and returns.
    collega(sbtnSelezionaColore_NelPopup, [this] {
        NascondiPannello();
        SelezionaColore();
    });
    collega(sbtnSelezionaImmagineNelBundle, [this] { Comando(90, [this] { EseguiLongTap(); }); });
    collega(sbtnWindows_SelezionaImmagine, [this] { Comando(80, [this] { SelezionaFile(); }); });
    collega(btnSelectImg, [this] { Comando(80, [this] { SelezionaDaLibreria(); }); });
    collega(btnCamera, [this] { NascondiPannello(); });

    // Takes the picture only from the finished state and with pixels in it; any other report
    // leaves the current choice untouched. There is no file name, so the choice exists only as the
    // copy that UtenteHaSelezionaImmagine() makes of the bitmap.
    FLibreria->Callback = [this](TTakePhotoFromLibraryStatoEsecuzioneEnum a_stato, const QImage* a_bitmap) {
        if (a_stato == TTakePhotoFromLibraryStatoEsecuzioneEnum::TakePhotoFromLibrary_StatoEsecuzione_Terminato &&
            a_bitmap && !a_bitmap->isNull())
            UtenteHaSelezionaImmagine(QString(), a_bitmap);
    };

    // The card's clicks: a press and release inside it.
    FCard->installEventFilter(this);
    sbtnSelezionaImmagineNelBundle->setVisible(false);
    // Button visibility is settled before the layout, because Disponi() counts the buttons that
    // are not hidden to find the panel's height.
    AggiornaVisibilitaMedia();
    AggiornaPulsanti();
    resize(360, DeterminaAltezza());
    // Qt delays the resize event of a widget that is not visible until it is shown, so the first
    // layout is done by hand. Geometry read before the frame is shown is then already right.
    Disponi();
}

TFrame_SelezionaImmagine::~TFrame_SelezionaImmagine() {
    // The callbacks are dropped before anything else is torn down, so nothing that happens during
    // destruction can call back into the owner.
    OnPulsanteSelezionaImmagineLongTap = nullptr;
    OnNascondiControlliPlatform = nullptr;
    OnRipristinaControlliPlatform = nullptr;
    OnModificato = nullptr;
    if (FLibreria) FLibreria->PrimaDiChiamareFree();
}

QWidget* TFrame_SelezionaImmagine::RectanglePrincipale() const { return FCard; }

QWidget* TFrame_SelezionaImmagine::CircleColore() const { return FCircleColore; }

uint32_t TFrame_SelezionaImmagine::CircleColoreColore() const { return FCircleColore->Colore(); }

QImage TFrame_SelezionaImmagine::ImmagineAnteprima() const { return imgAnteprima->Immagine(); }

// Asks whether the preview was hidden on purpose, not whether it is on screen, so the answer also
// holds while the frame itself is not shown.
bool TFrame_SelezionaImmagine::AnteprimaVisibile() const { return !imgAnteprima->isHidden(); }

// Releases what the frame holds ahead of its deletion. FLiberato makes a second call do nothing.
void TFrame_SelezionaImmagine::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    OnPulsanteSelezionaImmagineLongTap = nullptr;
    OnNascondiControlliPlatform = nullptr;
    OnRipristinaControlliPlatform = nullptr;
    OnModificato = nullptr;
    FImmagineOriginaleBitmap = QImage();
    FImmagineSelezionataDallUtente_Bitmap = QImage();
    if (FViewSeparatore) {
        FViewSeparatore->PrimaDiChiamareFree();
        delete FViewSeparatore;
        FViewSeparatore = nullptr;
    }
    if (FLibreria) FLibreria->PrimaDiChiamareFree();
    // Once detached, the former parent no longer deletes the frame, so whoever called this has to
    // do it.
    if (parentWidget()) setParent(nullptr);
}

// Sets the heading above the card. The separator exists only while there is text: the first
// non-empty value creates it, later ones just update it, and an empty value removes it. Showing or
// hiding lyIntestazione is what makes Disponi() move the card.
void TFrame_SelezionaImmagine::SetIntestazione(const QString& a_value) {
    FIntestazione = a_value;
    if (!a_value.isEmpty()) {
        if (!FViewSeparatore) {
            FViewSeparatore = new TFrame_Separatore_TestoELineaOrizzontale(lyIntestazione);
            auto* l = new QVBoxLayout(lyIntestazione);
            l->setContentsMargins(0, 0, 0, 0);
            l->addStretch(1);
            l->addWidget(FViewSeparatore);
        }
        FViewSeparatore->Aggiorna(a_value);
        lyIntestazione->show();
    } else {
        if (FViewSeparatore) {
            FViewSeparatore->PrimaDiChiamareFree();
            delete FViewSeparatore;
            FViewSeparatore = nullptr;
        }
        // The layout goes too, because a widget accepts a new layout only when it has none, and
        // the next non-empty heading installs one. Deleting null is harmless when no heading was
        // ever set.
        delete lyIntestazione->layout();
        lyIntestazione->hide();
    }
    Disponi();
}

void TFrame_SelezionaImmagine::AggiornaVisibilitaMedia() {
    // The photo library and the camera exist only where the platform offers them.
    const bool libreria = FConsentiSelezionaImmagine && FLibreria->IsSupported();
    btnSelectImg->setVisible(libreria);
    btnSelectImg->setEnabled(libreria);
    btnCamera->setVisible(false);
    btnCamera->setEnabled(false);
    sbtnWindows_SelezionaImmagine->setVisible(FConsentiSelezionaImmagine);
    sbtnWindows_SelezionaImmagine->setEnabled(FConsentiSelezionaImmagine);
    // Needs both permissions: turning pictures off also removes the icons command, whatever the
    // other flag says.
    sbtnSelezionaImmagineNelBundle->setVisible(FConsentiSelezionaImmagine && FConsentiSelezionaImmagineLongTap);
    sbtnSelezionaColore_NelPopup->setVisible(FConsentiSelezionaColore);
}

void TFrame_SelezionaImmagine::SetConsentiSelezionaImmagine(bool a_value) {
    FConsentiSelezionaImmagine = a_value;
    AggiornaVisibilitaMedia();
}

void TFrame_SelezionaImmagine::SetConsentiSelezionaColore(bool a_value) {
    FConsentiSelezionaColore = a_value;
    AggiornaVisibilitaMedia();
}

void TFrame_SelezionaImmagine::SetConsentiSelezionaImmagineLongTap(bool a_value) {
    FConsentiSelezionaImmagineLongTap = a_value;
    AggiornaVisibilitaMedia();
}

void TFrame_SelezionaImmagine::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Disponi();
}

// Places everything by hand from the current visibility of the heading and the buttons. It must
// run again whenever either changes, not only on a resize.
void TFrame_SelezionaImmagine::Disponi() {
    int y = 0;
    if (!lyIntestazione->isHidden()) {
        lyIntestazione->setGeometry(0, -1, width(), 34);
        y = 36;
    }
    // Without a heading the card's top is at 8; with one it is at 36 + 8 = 44.
    FCard->setGeometry(12, y + 8, kLatoCard, kAltezzaCard);
    const QRect card = FCard->rect();
    // The caption strip starts at 196 - 30 = 166, while the picture area ends at 8 + 150 = 158,
    // which leaves a gap of 8 pixels.
    lyInferiore->setGeometry(0, card.height() - 30, card.width(), 30);
    RectangleImg->setGeometry(8, 8, card.width() - 16, card.height() - 46);
    const QRect img = RectangleImg->rect();
    FCircleColore->setGeometry(img);
    imgAnteprima->setGeometry(img);
    RectangleEffettoImg->setGeometry(img);
    textInfo->setGeometry(12, FCard->geometry().bottom() + 6, std::max(0, width() - 24), 36);
    // 70 is the panel layout's top and bottom margin, 35 each. With three buttons of 40 the panel
    // is 70 + 120 = 190 high.
    int altezza = 70;
    for (QToolButton* b : {sbtnElimina_NelPopup, sbtnSelezionaColore_NelPopup, sbtnSelezionaImmagineNelBundle,
                           sbtnWindows_SelezionaImmagine, btnSelectImg, btnCamera})
        if (!b->isHidden()) altezza += b->height();
    // The right edge of a QRect is left + width - 1, so the panel starts at 187 + 6 = 193 and ends
    // at 343, inside the initial width of 360.
    FCallout->setGeometry(FCard->geometry().right() + 6, FCard->y(), kLarghezzaPannello, altezza);
    FCallout->raise();
}

bool TFrame_SelezionaImmagine::eventFilter(QObject* a_obj, QEvent* a_ev) {
    if (a_obj == FCard && a_ev->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(a_ev);
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The position test lets the user cancel a click by dragging off the card.
        if (me->button() == Qt::LeftButton && FCard->rect().contains(me->position().toPoint()))
            (void)TUIExceptionGuard::Esegui(objectName(), [this] { RectanglePrincipaleClick(); });
        return true;
    }
    // The press is consumed so that it does not climb to mousePressEvent() of the frame. That
    // would close an open panel, and the release that follows would find it closed and open it
    // again.
    if (a_obj == FCard && a_ev->type() == QEvent::MouseButtonPress) return true;
    return QWidget::eventFilter(a_obj, a_ev);
}

void TFrame_SelezionaImmagine::mousePressEvent(QMouseEvent* a_event) {
    // A tap on the frame outside the card hides the panel.
    NascondiPannello();
    QWidget::mousePressEvent(a_event);
}

void TFrame_SelezionaImmagine::NascondiPannello() { FCallout->hide(); }

void TFrame_SelezionaImmagine::RectanglePrincipaleClick() {
    // The setters that show or hide buttons do not lay out the panel, so its height is brought up
    // to date here, just before it can open.
    Disponi();
    if (!FCallout->isHidden()) {
        FCallout->hide();
        return;
    }
    FCallout->show();
    FCallout->raise();
}

// Hides the panel at once and runs the command from a timer, after the click handler has returned.
// The pause lets the closed panel be repainted before a command opens a question or a dialog.
// Permissions may change in the meantime, which is why the picture commands check them again when
// they start.
void TFrame_SelezionaImmagine::Comando(int a_ritardoMs, std::function<void()> a_proc) {
    NascondiPannello();
    TTimerOneShot::Start(uint32_t(a_ritardoMs), this, std::move(a_proc));
}

// Null or an empty picture clears the preview but still shows it and hides the circle. For a
// colour, MostraColore() must therefore come after this call, not before.
void TFrame_SelezionaImmagine::MostraImmagine(const QImage* a_bitmap) {
    imgAnteprima->SetImmagine(a_bitmap ? *a_bitmap : QImage());
    imgAnteprima->show();
    FCircleColore->hide();
}

void TFrame_SelezionaImmagine::MostraColore(uint32_t a_colore) {
    imgAnteprima->hide();
    FCircleColore->SetColore(a_colore);
    FCircleColore->show();
    MostraMessaggio(QString());
}

void TFrame_SelezionaImmagine::MostraMessaggio(const QString& a_testo) {
    textInfo->setText(a_testo);
    textInfo->setVisible(!a_testo.isEmpty());
}

void TFrame_SelezionaImmagine::AggiornaPulsanti() {
    const bool qualcosa = FStato != TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato;
    sbtnElimina_NelPopup->setEnabled(qualcosa);
    sbtnElimina_NelPopup->setVisible(qualcosa);
}

// Reads the file on the main thread whatever thread calls. From another thread the call blocks
// until the main thread has run it, which also keeps the captured references alive; the main
// thread must not be waiting for that caller, or both would hang. On failure a_bitmap is left
// null.
bool TFrame_SelezionaImmagine::CaricaFile(const QString& a_file, QImage& a_bitmap) {
    bool ok = false;
    const auto carica = [&] { ok = a_bitmap.load(a_file); };
    if (IsMainThread())
        carica();
    else
        QMetaObject::invokeMethod(this, carica, Qt::BlockingQueuedConnection);
    if (!ok) a_bitmap = QImage();
    return ok;
}

// Sets the starting value and forgets any choice made before, without raising OnModificato. A path
// or a bitmap wins over a colour, and colour 0 means none: a path together with a colour gives the
// picture state.
void TFrame_SelezionaImmagine::ImpostaEsistente(const QString& a_filePathAndName, const QImage* a_bitmap,
                                                uint32_t a_color) {
    CheckMainThread();
    const bool conBitmap = a_bitmap && !a_bitmap->isNull();
    if (!a_filePathAndName.isEmpty() || conBitmap)
        FStato_Originale = TSelezionaImgStato_Enum::SelezionaImgStato_SelezionataImmagine;
    else if (a_color != 0)
        FStato_Originale = TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore;
    else
        FStato_Originale = TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato;
    FImmaginePercorsoENome_Originale = a_filePathAndName;
    // A deep copy, so the caller may change or free its bitmap afterwards.
    FImmagineOriginaleBitmap = conBitmap ? a_bitmap->copy() : QImage();
    FColoreImpostatoOriginariamenteDallUtente = a_color;

    FUtenteHaSelezionaImmagine = false;
    FImmagineSelezionataDallUtente_Nome.clear();
    FImmagineSelezionataDallUtente_Bitmap = QImage();
    FImmagineSelezionataDallUtente_Bitmap_Esiste = false;
    FUtenteHaSelezionatoUnColore = false;
    FColoreSelezionatoDallUtente = 0;
    FColoreSelezionatoDallUtente_Nome.clear();
    FImmaginePresente = false;
    FImmagineModificata = false;
    FStato = FStato_Originale;
    // Lets the colour picker open on the existing colour. FUtenteHaSelezionatoUnColore stays
    // false, so GetSelectedColour() still treats it as the original one.
    if (FStato == TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore) FColoreSelezionatoDallUtente = a_color;

    QString messaggio;
    // A bitmap that was passed in takes the place of reading the file; the path is then kept only
    // as the picture's name. A path whose file is missing or unreadable keeps the picture state
    // but shows a message.
    if (!FImmagineOriginaleBitmap.isNull()) {
        FImmaginePresente = true;
    } else if (!a_filePathAndName.isEmpty()) {
        if (!QFileInfo::exists(a_filePathAndName)) {
            messaggio = TTraduci::Id(63);
        } else if (CaricaFile(a_filePathAndName, FImmagineOriginaleBitmap)) {
            FImmaginePresente = true;
        } else {
            messaggio = TTraduci::Id(64);
        }
    }
    MostraImmagine(FImmagineOriginaleBitmap.isNull() ? nullptr : &FImmagineOriginaleBitmap);
    MostraMessaggio(messaggio);
    AggiornaPulsanti();
    // Last on purpose, because MostraImmagine() above has just hidden the circle.
    if (FStato == TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore) MostraColore(a_color);
}

// Common end of the library, file and icon commands. The bitmap has priority; the file is read
// only when there is none. The original values are not touched, since saving still needs them.
void TFrame_SelezionaImmagine::UtenteHaSelezionaImmagine(const QString& a_fileName, const QImage* a_bitmap) {
    FStato = TSelezionaImgStato_Enum::SelezionaImgStato_SelezionataImmagine;
    FImmagineModificata = true;
    FUtenteHaSelezionaImmagine = true;
    FImmagineSelezionataDallUtente_Nome = a_fileName;
    const bool conBitmap = a_bitmap && !a_bitmap->isNull();
    FImmagineSelezionataDallUtente_Bitmap = conBitmap ? a_bitmap->copy() : QImage();
    FImmagineSelezionataDallUtente_Bitmap_Esiste = conBitmap;
    FImmaginePresente = false;
    QString messaggio;
    if (conBitmap) {
        FImmaginePresente = true;
    } else if (!a_fileName.isEmpty()) {
        if (!QFileInfo::exists(a_fileName)) {
            messaggio = TTraduci::Id(63);
        } else if (CaricaFile(a_fileName, FImmagineSelezionataDallUtente_Bitmap)) {
            FImmagineSelezionataDallUtente_Bitmap_Esiste = true;
            FImmaginePresente = true;
            messaggio = TTraduci::Id(62);
        } else {
            FImmagineSelezionataDallUtente_Bitmap_Esiste = false;
            messaggio = TTraduci::Id(64);
        }
    }
    MostraImmagine(FImmagineSelezionataDallUtente_Bitmap.isNull() ? nullptr : &FImmagineSelezionataDallUtente_Bitmap);
    MostraMessaggio(messaggio);
    AggiornaPulsanti();
    // Called last, so that a listener reading the selection finds the state, the preview and the
    // buttons already updated.
    if (OnModificato) OnModificato();
}

// Clears the user's choice and goes to the empty state without asking. FStato_Originale and the
// original path stay, because Salva_o_Elimina_Immagine() uses them to delete the old file.
// OnModificato is left to the caller.
void TFrame_SelezionaImmagine::RimuoviImmagineSenzaConferma() {
    imgAnteprima->SetImmagine(QImage());
    imgAnteprima->hide();
    FUtenteHaSelezionatoUnColore = false;
    FColoreSelezionatoDallUtente = 0;
    FColoreSelezionatoDallUtente_Nome.clear();
    FStato = TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato;
    FUtenteHaSelezionaImmagine = false;
    FImmagineSelezionataDallUtente_Nome.clear();
    FImmagineSelezionataDallUtente_Bitmap = QImage();
    FImmagineSelezionataDallUtente_Bitmap_Esiste = false;
    // Removing counts as a change only when a picture was shown.
    FImmagineModificata = FImmaginePresente;
    FImmaginePresente = false;
    MostraImmagine(nullptr);
    MostraMessaggio(QString());
    AggiornaPulsanti();
    FPulsanteEliminaImmagine_InCorso = false;
}

// Returns the user's picture if there is one, otherwise the original. True means that the state is
// a picture, not that a_bitmap has pixels: it can be null when only the path is known, so callers
// must test it.
bool TFrame_SelezionaImmagine::GetSelectedImage(QString& a_filePathAndName, QImage& a_bitmap) const {
    a_filePathAndName.clear();
    a_bitmap = QImage();
    if (FStato != TSelezionaImgStato_Enum::SelezionaImgStato_SelezionataImmagine) return false;
    if (FUtenteHaSelezionaImmagine) {
        a_filePathAndName = FImmagineSelezionataDallUtente_Nome;
        a_bitmap = FImmagineSelezionataDallUtente_Bitmap;
    } else {
        a_filePathAndName = FImmaginePercorsoENome_Originale;
        a_bitmap = FImmagineOriginaleBitmap;
    }
    return true;
}

// Fails when colours are not allowed, even if the original value was one; Colore() then gives 0.
bool TFrame_SelezionaImmagine::GetSelectedColour(uint32_t& a_colore, QString& a_nome) const {
    a_colore = 0;
    a_nome.clear();
    if (!FConsentiSelezionaColore || FStato != TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore)
        return false;
    if (FUtenteHaSelezionatoUnColore) {
        a_colore = FColoreSelezionatoDallUtente;
        a_nome = FColoreSelezionatoDallUtente_Nome;
    } else {
        a_colore = FColoreImpostatoOriginariamenteDallUtente;
        // An original colour arrives without a name, so one is looked up for the current language.
        // A colour picked by the user keeps the name the picker gave it.
        a_nome = TColoriElenco::NomeDelColore_oppureCustom(a_colore, TTraduci::LinguaId());
    }
    return true;
}

uint32_t TFrame_SelezionaImmagine::Colore() const {
    uint32_t colore = 0;
    QString nome;
    return GetSelectedColour(colore, nome) ? colore : 0;
}

// Turns the current state into its stored form. A picture fills only the result path and a colour
// only the result colour; both are cleared first, so the unused one reads as empty or 0.
bool TFrame_SelezionaImmagine::Salva_o_Elimina_Immagine(const QString& a_destImage_filePathAndName,
                                                        int a_image_thumbWidth, int a_image_thumbHeight,
                                                        QString& a_result_filePathAndName, uint32_t& a_result_colore) {
    a_result_filePathAndName.clear();
    a_result_colore = 0;
    switch (FStato) {
        case TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato:
            // Choosing nothing deletes the old file only if there was an original value and its
            // path lies in the application's own pictures folder. A picture the user keeps
            // elsewhere is left alone. The outcome of the deletion is not reported.
            if (FStato_Originale != TSelezionaImgStato_Enum::SelezionaImgStato_NonSelezionato &&
                PathIsInsideFolder(FImmaginePercorsoENome_Originale,
                                   TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini()))
                (void)ImageFile_DeleteIfInDataFolder(FImmaginePercorsoENome_Originale);
            return true;
        case TSelezionaImgStato_Enum::SelezionaImgStato_SelezionataImmagine: {
            QString sorgente;
            QImage bitmap;
            if (!GetSelectedImage(sorgente, bitmap)) return false;
            return Image_SaveFromFileOrBitmap(sorgente, bitmap.isNull() ? nullptr : &bitmap,
                                              a_destImage_filePathAndName, a_image_thumbWidth, a_image_thumbHeight,
                                              a_result_filePathAndName);
        }
        case TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore: {
            QString nome;
            return GetSelectedColour(a_result_colore, nome);
        }
    }
    return false;
}

void TFrame_SelezionaImmagine::EseguiLongTap() {
    if (!FConsentiSelezionaImmagine || !FConsentiSelezionaImmagineLongTap) return;
    // A handler set by the owner replaces the built-in picker completely.
    if (OnPulsanteSelezionaImmagineLongTap) {
        OnPulsanteSelezionaImmagineLongTap();
        return;
    }
    if (FSelezionaImmagineLongTap_Percorso.isEmpty()) return;
    // Paired with OnRipristinaControlliPlatform in the callback. The picker answers exactly once
    // per opening, also when cancelled, so the controls do not stay hidden.
    if (OnNascondiControlliPlatform) OnNascondiControlliPlatform();
    // The frame may be destroyed while the picker is open, so the callback holds a guarded pointer
    // and not this.
    const QPointer<TFrame_SelezionaImmagine> vivo(this);
    TFrame_SelezionaImmagine_Elenco::Mostra(this, FSelezionaImmagineLongTap_Percorso, [vivo](const QString& a_path) {
        if (!vivo) return;
        if (vivo->OnRipristinaControlliPlatform) vivo->OnRipristinaControlliPlatform();
        if (!a_path.isEmpty()) vivo->UtenteHaSelezionaImmagine(a_path, nullptr);
    });
}

void TFrame_SelezionaImmagine::SelezionaColore() {
    if (!FConsentiSelezionaColore || FSelezionaColore_InCorso) return;
    // Blocks a second opening until the picker has answered; the callback clears it.
    FSelezionaColore_InCorso = true;
    if (OnNascondiControlliPlatform) OnNascondiControlliPlatform();
    const uint32_t attuale = FColoreSelezionatoDallUtente;  // 0 when none
    const QPointer<TFrame_SelezionaImmagine> vivo(this);
    TFrame_SelezionaColore_Elenco::Mostra(
        TTraduci::LinguaId(), this, TTraduci::Id(69), attuale, [vivo](const TColoreSelezionatoInfoRecord& a_info) {
            if (!vivo) return;
            if (vivo->OnRipristinaControlliPlatform) vivo->OnRipristinaControlliPlatform();
            if (a_info.UtenteHaSelezionatoUnColore) {
                // Only the state and the colour change. Data of an earlier picture stays in its
                // fields but is ignored, because the getters look at FStato first.
                vivo->FStato = TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore;
                vivo->FUtenteHaSelezionatoUnColore = true;
                vivo->FColoreSelezionatoDallUtente = a_info.Colore;
                vivo->FColoreSelezionatoDallUtente_Nome = a_info.Nome;
                vivo->MostraColore(a_info.Colore);
                vivo->AggiornaPulsanti();
            }
            vivo->FSelezionaColore_InCorso = false;
            if (vivo->OnModificato) vivo->OnModificato();
        });
}

void TFrame_SelezionaImmagine::SelezionaFile() {
    if (!FConsentiSelezionaImmagine) return;
    // Built on first use and then reused. The connection belongs inside this block: made at each
    // opening, it would handle one chosen file several times.
    if (!FOpenDialog) {
        FOpenDialog = new QFileDialog(this);
        FOpenDialog->setObjectName(u"OpenDialog"_s);
        FOpenDialog->setDefaultSuffix(u"png"_s);
        FOpenDialog->setFileMode(QFileDialog::ExistingFile);
        FOpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
        FOpenDialog->setOption(QFileDialog::ReadOnly, true);
        FOpenDialog->setSizeGripEnabled(true);
        connect(FOpenDialog, &QFileDialog::fileSelected, this, [this](const QString& a_file) {
            (void)TUIExceptionGuard::Esegui(objectName(), [&] {
                if (!a_file.isEmpty()) UtenteHaSelezionaImmagine(a_file, nullptr);
            });
        });
    }
    FOpenDialog->setWindowTitle(FDialogTitle);
    // open() returns at once, and the chosen file arrives later through fileSelected. The title is
    // set each time so that a changed FDialogTitle takes effect.
    FOpenDialog->open();
}

void TFrame_SelezionaImmagine::SelezionaDaLibreria() {
    if (!FConsentiSelezionaImmagine || !FLibreria->IsSupported()) return;
    try {
        // A true result brings no picture here; that comes through FLibreria->Callback, set in the
        // constructor.
        if (!FLibreria->TakeImageFromLibrary(512, 512, this)) return;
    } catch (const std::exception& e) {
        if (const auto dialog = TDialogService::Get()) dialog->MostraMessaggio(u"Errore: "_s + QString::fromUtf8(e.what()));
    }
}

void TFrame_SelezionaImmagine::EseguiComando_EliminaImmagine_o_Colore() {
    // A further request while the question is still open is ignored. Every way out for a living
    // frame has to clear the flag, or the command would stay blocked.
    if (FPulsanteEliminaImmagine_InCorso) return;
    FPulsanteEliminaImmagine_InCorso = true;
    int idTesto = 0;
    if (FStato == TSelezionaImgStato_Enum::SelezionaImgStato_SelezionataImmagine)
        idTesto = 65;
    else if (FStato == TSelezionaImgStato_Enum::SelezionaImgStato_SelezionatoColore)
        idTesto = 66;
    if (idTesto == 0) {
        FPulsanteEliminaImmagine_InCorso = false;
        return;
    }
    // Without a dialog service the answer counts as no, so nothing is removed unconfirmed.
    const auto dialog = TDialogService::Get();
    const QPointer<TFrame_SelezionaImmagine> vivo(this);
    const bool si = dialog && dialog->ChiediSiNo(TTraduci::Id(idTesto));
    // The frame can be destroyed while the question is open. From here on its fields may be
    // touched only if it still exists.
    if (!vivo) return;
    if (si) {
        RimuoviImmagineSenzaConferma();
        if (OnModificato) OnModificato();
    }
    FPulsanteEliminaImmagine_InCorso = false;
}
