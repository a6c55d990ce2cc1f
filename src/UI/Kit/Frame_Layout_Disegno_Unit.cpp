/*
 * Draws a beach into a bitmap and shows it in a scroll area that can be zoomed, dragged and tapped
 * to select cells. Disegna applies the saved options for one drawing, Internal_Disegna prepares or
 * reuses the bitmap and runs the drawer, and TContenuto paints the result at the current zoom.
 * Mouse events arrive through a filter on the viewport; a tap is converted to metres, looked up as
 * a cell, and a changed selection calls the listener and draws again. The beach comes from the
 * occupancy data when they are set, otherwise from the editor's state. ImpostaDati must come
 * before Disegna, which without it only hides the command bar.
 */
#include "UI/Kit/Frame_Layout_Disegno_Unit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Modelli/Spiaggia/Editor_ControllerState_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Disegno/Layout_Disegno_Regole_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Kit/TQBX_ViewportCentrale_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Layout_Disegno_Unit {

// The bitmap at the zoom; the presses go to the viewer's viewport beneath.
class TContenuto : public QWidget {
public:
    explicit TContenuto(QWidget* a_parent) : QWidget(a_parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    // Points at the frame's own bitmap member. The frame assigns new images to that member, so the
    // pointer stays valid while the picture changes.
    const QImage* FBitmap = nullptr;
    double FZoom = 1;
    // To be called after a change of bitmap or zoom, because the scroll ranges follow this
    // widget's size. Sizes are rounded up so that no partial pixel is cut off: 1001 pixels at zoom
    // 0.5 give 501. Without a bitmap the widget shrinks to one pixel.
    void Aggiorna() {
        const QSize s = FBitmap && !FBitmap->isNull()
                            ? QSize(std::max(1, int(std::ceil(FBitmap->width() * FZoom))), std::max(1, int(std::ceil(FBitmap->height() * FZoom))))
                            : QSize(1, 1);
        resize(s);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!FBitmap || FBitmap->isNull()) return;
        QPainter p(this);
        // Smoothing is used only when shrinking; at full size or larger the bitmap's pixels stay
        // sharp.
        p.setRenderHint(QPainter::SmoothPixmapTransform, FZoom < 1);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(width(), height())), *FBitmap);
    }
};

namespace {
// The one slot of Image_Clear_Push / Image_Restore_Pop.
struct TSlot {
    QPointF Viewport;
    QString SpiaggiaId;
};
// The slot is shared by all instances of the frame, and a second push before the pop overwrites
// the first.
TSlot& Slot() {
    static TSlot s;
    return s;
}

// The bundle's picture loader fills this bitmap.
class TImmagineZoom final : public IViewImageControl {
public:
    QImage* GetViewBitmap() override { return &FBitmap; }
    void Repaint() override {}
    QImage FBitmap;
};

// The bundle's zoom picture in dodger blue, its shape kept; null when it cannot be loaded.
QImage ImmagineZoom(TImmagineNelBundle_Enum a_quale) {
    TImmagineZoom img;
    // Both the loader's answer and the bitmap are checked, since the painting below needs a real
    // image.
    if (!TCalvexaPathHelper::CaricaInViewImage(&img, a_quale) || img.FBitmap.isNull()) return QImage();
    QImage out = img.FBitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // SourceIn keeps the opacity already in the picture and replaces its colour: a
    // half-transparent edge pixel becomes half-transparent blue. This is why the image is first
    // converted to a format with an alpha channel.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), QColor::fromRgba(0xFF1E90FF));
    return out;
}

QToolButton* PulsanteZoom(QWidget* a_parent, const QString& a_nome, const QString& a_testo) {
    auto* b = new QToolButton(a_parent);
    b->setObjectName(a_nome);
    b->setText(a_testo);
    b->setFixedSize(80, 40);
    // Holding the button down repeats its click, so the zoom goes on step by step.
    b->setAutoRepeat(true);
    b->setStyleSheet(u"QToolButton{color:#1E90FF;font-size:16px;font-weight:bold;background:rgba(255,255,255,150);border-radius:6px;}"_s);
    return b;
}
}  // namespace
}  // namespace Frame_Layout_Disegno_Unit

using namespace Frame_Layout_Disegno_Unit;

TFrame_Layout_Disegno::TFrame_Layout_Disegno(QWidget* AOwner) : QWidget(AOwner) {
    resize(888, 488);
    FDrawer = std::make_unique<TDisegnaSpiaggia>();
    ImageViewer = new QScrollArea(this);
    ImageViewer->setObjectName(u"ImageViewer"_s);
    // The content keeps the size that Aggiorna gives it; if the scroll area resized it, the zoom
    // would have no effect.
    ImageViewer->setWidgetResizable(false);
    ImageViewer->setAlignment(Qt::AlignCenter);
    ImageViewer->setFrameShape(QFrame::NoFrame);
    ImageViewer->setStyleSheet(u"QScrollArea{background:#363636;}"_s);
    FContenuto = new TContenuto(ImageViewer);
    FContenuto->FBitmap = &FBitmap;
    ImageViewer->setWidget(FContenuto);
    ImageViewer->viewport()->installEventFilter(this);
    ImageViewer->viewport()->setMouseTracking(false);
    connect(ImageViewer->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (FCellaId_UltimaCellaCliccata_XY.RisultatoValido) FCellaId_UltimaCellaCliccata_XY.RisultatoValido = false;
    });
    // The map controller is made at the first press, so scrolling before that finds none. The
    // disposed flag covers the scrolling caused by the clean-up itself.
    for (QScrollBar* barra : {ImageViewer->horizontalScrollBar(), ImageViewer->verticalScrollBar()})
        connect(barra, &QScrollBar::valueChanged, this, [this] {
            if (FMappaCentrale && !FDisposed) FMappaCentrale->ViewportModificata(ImageViewer);
        });

    lyBarraComandiInferiore = new QWidget(this);
    lyBarraComandiInferiore->setObjectName(u"lyBarraComandiInferiore"_s);
    lyBarraComandiInferiore->setAttribute(Qt::WA_StyledBackground);
    lyBarraComandiInferiore->setStyleSheet(u"#lyBarraComandiInferiore{background:rgba(191,243,254,51);}"_s);
    auto* lb = new QHBoxLayout(lyBarraComandiInferiore);
    lb->setContentsMargins(0, 5, 12, 5);
    lb->setSpacing(12);
    lb->addStretch();
    sbtnZoomBestFit = PulsanteZoom(lyBarraComandiInferiore, u"sbtnZoomBestFit"_s, u"Adatta"_s);
    // Fitting twice gives the same result, so this button does not repeat.
    sbtnZoomBestFit->setAutoRepeat(false);
    // If the picture is missing, the button keeps its text.
    if (const QImage* img = TFrame_IMMAGINI::GetInstance()->GetBitmap(TImmagineId::iid_Zoom100_blue)) {
        sbtnZoomBestFit->setIcon(QIcon(QPixmap::fromImage(*img)));
        sbtnZoomBestFit->setIconSize(QSize(32, 32));
        sbtnZoomBestFit->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    sbtnZoomMeno = PulsanteZoom(lyBarraComandiInferiore, u"sbtnZoomMeno"_s, u"-"_s);
    sbtnZoomPiu = PulsanteZoom(lyBarraComandiInferiore, u"sbtnZoomPiu"_s, u"+"_s);
    // With its picture a button loses its sign.
    imgZoomMeno = ImmagineZoom(TImmagineNelBundle_Enum::inbStatoSpiaggia_MenuLateraleAScomparsa_ZoomOut);
    imgZoomPiu = ImmagineZoom(TImmagineNelBundle_Enum::inbStatoSpiaggia_MenuLateraleAScomparsa_ZoomIn);
    for (auto [b, img] : {std::pair{sbtnZoomMeno, &imgZoomMeno}, std::pair{sbtnZoomPiu, &imgZoomPiu}}) {
        if (img->isNull()) continue;
        b->setIcon(QIcon(QPixmap::fromImage(*img)));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setText(QString());
    }
    lb->addWidget(sbtnZoomBestFit);
    lb->addWidget(sbtnZoomMeno);
    lb->addWidget(sbtnZoomPiu);
    connect(sbtnZoomMeno, &QToolButton::clicked, this, [this] { ZoomOut(); });
    connect(sbtnZoomPiu, &QToolButton::clicked, this, [this] { ZoomIn(); });
    connect(sbtnZoomBestFit, &QToolButton::clicked, this, [this] { ZoomFit(); });
    // Hidden until a drawing has succeeded, as there is nothing to zoom yet.
    MostraBarra(false);
}

// Does nothing more if PrimaDiChiamareFree was already called.
TFrame_Layout_Disegno::~TFrame_Layout_Disegno() { PrimaDiChiamareFree(); }

void TFrame_Layout_Disegno::ImpostaDati(TDisegnaInfo* a_disegnoInfo) {
    FDisegnoInfo = a_disegnoInfo;
    // A scale of zero or less is replaced by 1, since the value goes into the preparation of the
    // bitmap and the rounding of scroll positions.
    const float s = TTouchXYHelper::ScreenScale();
    FDeviceScreenScale = s > 0 ? s : 1.0f;
}

void TFrame_Layout_Disegno::SetEditorControllerState(TEditor_ControllerState* a_state) { FControllerState = a_state; }

// From here on the beach id and the day counts given here take precedence over the editor's state,
// until PulisciDatiDiOccupazione. Nothing is drawn; Disegna must follow. The shared pointers keep
// the dictionaries alive while the drawer borrows them.
void TFrame_Layout_Disegno::ImpostaDatiDiOccupazione(const QString& a_spiaggiaId, std::shared_ptr<const TDict> a_liberi,
                                                     std::shared_ptr<const TDict> a_occupati) {
    FDatiOccupazioneImpostati = true;
    FSpiaggiaId = a_spiaggiaId;
    FDict_CellaId_GGLiberi = std::move(a_liberi);
    FDict_CellaId_GGOccupati = std::move(a_occupati);
}

void TFrame_Layout_Disegno::PulisciDatiDiOccupazione() {
    FDatiOccupazioneImpostati = false;
    FSpiaggiaId.clear();
    FDict_CellaId_GGLiberi.reset();
    FDict_CellaId_GGOccupati.reset();
}

// The editor's own model comes first, so a layout being edited is drawn from its working topology
// and not from the application's.
const TTopologia* TFrame_Layout_Disegno::Topologia() const {
    if (FControllerState && FControllerState->FTopologiaModel) return FControllerState->FTopologiaModel.get();
    return TCalvexa::Instance().GetTopologia();
}

QString TFrame_Layout_Disegno::SpiaggiaIdInUso() const {
    if (FDatiOccupazioneImpostati) return FSpiaggiaId;
    return FControllerState ? FControllerState->FSpiaggiaId : QString();
}

// With occupancy data the beach is looked up by id at each call; otherwise the editor's current
// model is used. Null means no beach is available, and callers check for it.
const TSpiaggia* TFrame_Layout_Disegno::SpiaggiaInUso() const {
    if (FDatiOccupazioneImpostati) {
        const TTopologia* t = Topologia();
        return t && t->Spiagge() && !FSpiaggiaId.isEmpty() ? t->Spiagge()->Find(FSpiaggiaId) : nullptr;
    }
    return FControllerState ? FControllerState->FSpiaggiaModel : nullptr;
}

void TFrame_Layout_Disegno::Disegna() {
    if (FDisposed || !FDisegnoInfo || !FDisegnoInfo->FCfg) {
        MostraBarra(false);
        return;
    }
    TBeachView_Options_Cfg_Item* cfg = FDisegnoInfo->FCfg.get();
    const bool aumenta = cfg->FAumentaDimensioneElementi, alta = cfg->FAltaQualita;
    // Both flags are off for this drawing unless the saved options belong to the beach set with
    // the occupancy data. Their earlier values were noted above and return to the configuration
    // afterwards.
    cfg->FAumentaDimensioneElementi = false;
    cfg->FAltaQualita = false;
    if (std::unique_ptr<TBeachView_Options_Cfg_Item> copia = TLayoutDisegno_OpzioniSalvate::GetCopy();
        copia && copia->FBeachId == FSpiaggiaId) {
        cfg->FAumentaDimensioneElementi = copia->FAumentaDimensioneElementi;
        cfg->FAltaQualita = copia->FAltaQualita;
        cfg->FTestoInBasso_FontSize_Modo = copia->FTestoInBasso_FontSize_Modo;
        cfg->FTestoInBasso_FontSize = copia->FTestoInBasso_FontSize;
        cfg->FTestoInBasso_FontFamily = copia->FTestoInBasso_FontFamily;
    }
    try {
        Internal_Disegna();
    } catch (...) {
        // Restored before rethrowing too, so a failed drawing does not leave this beach's flags in
        // the configuration.
        cfg->FAumentaDimensioneElementi = aumenta;
        cfg->FAltaQualita = alta;
        throw;
    }
    cfg->FAumentaDimensioneElementi = aumenta;
    cfg->FAltaQualita = alta;
}

void TFrame_Layout_Disegno::Internal_Disegna() {
    const TTopologia* topologia = Topologia();
    const QString id = SpiaggiaIdInUso();
    if (!topologia || id.isEmpty() || !topologia->Spiagge()) {
        MostraBarra(false);
        return;
    }
    // Counts the drawings started with a topology and an id, including those whose beach is then
    // not found.
    ++FDisegnaCount;
    const TSpiaggia* spiaggia = topologia->Spiagge()->Find(id);
    if (!spiaggia) return;
    FDisegnoInfo->FConvertitoreMetriPixels->FDimensioniSpiaggia_UsaDimensioneMinima = true;
    // Sizes are compared as whole numbers: 30.4 counts as 30, so a change that rounds to the same
    // number keeps the bitmap.
    const int32_t w = int32_t(std::lround(spiaggia->Larghezza)), h = int32_t(std::lround(spiaggia->Altezza));
    bool nuova = false;
    // The bitmap is reused while the beach and its rounded size stay the same. Clearing
    // FBitmapPreparataPerSpiaggiaId, as the two clearing methods do, forces a new one.
    if (FBitmap.isNull() || FBitmapPreparataPerSpiaggiaId != id || FBitmapPreparataPerSpiaggiaLarghezza != w ||
        FBitmapPreparataPerSpiaggiaAltezza != h) {
        FBitmapPreparataPerSpiaggiaId = id;
        FBitmapPreparataPerSpiaggiaLarghezza = w;
        FBitmapPreparataPerSpiaggiaAltezza = h;
        // A new bitmap starts with nothing selected, since the selected ids may belong to another
        // beach.
        if (FDisegnoInfo->FCelleSelezionate) FDisegnoInfo->FCelleSelezionate->Clear();
        // Set before PreparaBitmap, which receives the same drawing info.
        FDisegnoInfo->FConvertitoreMetriPixels->FDeviceScale = FDeviceScreenScale;
        TDisegnaSpiaggia::PreparaBitmap(FDisegnoInfo, spiaggia, &FBitmap);
        nuova = true;
    }
    if (FBitmap.isNull()) return;
    // Cleared by the drawing where its background does not cover it.
    const bool pulisci = FDisegnoInfo->FPulisciBitmap;
    FDisegnoInfo->FPulisciBitmap = true;
    TPeriodoDiOsservazione_SingoloGiorno oggi(TClock::Today(), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    FDrawer->SetQualiColori(FDisegnoInfo->FCfg->FColori);
    // Only with occupancy data does the drawer receive the free and occupied days to write on the
    // cells; a dictionary that was not given arrives as null.
    if (FDatiOccupazioneImpostati) {
        FDisegnoInfo->FDisegnaTesto_GGLiberi_SuCella = true;
        FDisegnoInfo->FDisegnaTesto_GGLiberi_SuCella_Dict = FDict_CellaId_GGLiberi.get();
        FDisegnoInfo->FDisegnaTesto_GGOccupati_SuCella_Dict = FDict_CellaId_GGOccupati.get();
    }
    (void)FDrawer->DisegnaSpiaggia(FDisegnoInfo, &oggi, nullptr, nullptr, spiaggia, &FBitmap, nullptr);
    // The drawing info gets its clearing flag back and lets go of the borrowed dictionaries, which
    // the frame may replace before the next drawing.
    FDisegnoInfo->FPulisciBitmap = pulisci;
    FDisegnoInfo->FDisegnaTesto_GGLiberi_SuCella_Dict = nullptr;
    FDisegnoInfo->FDisegnaTesto_GGOccupati_SuCella_Dict = nullptr;
    FDisegnoInfo->FDisegnaTesto_GGLiberi_SuCella = false;
    // The content must be resized even at an unchanged zoom, because the bitmap may have a new
    // size.
    FContenuto->FZoom = FZoom;
    FContenuto->Aggiorna();
    ImageViewer->show();
    // A new bitmap is fitted into the view; the same one keeps the zoom and the place.
    if (nuova) ZoomFit();
    FContenuto->update();
    MostraBarra(true);
}

// ZoomFit reads the flag rather than isVisible, which is also false while the frame itself is
// hidden. The bar lies over the viewer, so it has to be raised.
void TFrame_Layout_Disegno::MostraBarra(bool a_si) {
    FBarraComandiInferiore_Visibile = a_si;
    lyBarraComandiInferiore->setVisible(a_si);
    if (a_si) lyBarraComandiInferiore->raise();
}

void TFrame_Layout_Disegno::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    ImageViewer->setGeometry(rect());
    // The viewer fills the whole frame and the bar covers its lowest 50 pixels: in a frame 488
    // high it starts at 438.
    lyBarraComandiInferiore->setGeometry(0, height() - 50, width(), 50);
    // The picture follows the window only while the last zoom command was a fit; after a manual
    // step the chosen zoom is kept.
    if (!FDisposed && FUltimoComandoZoom_Fit) ZoomFit();
}

QPointF TFrame_Layout_Disegno::ViewportPosition() const {
    return QPointF(ImageViewer->horizontalScrollBar()->value(), ImageViewer->verticalScrollBar()->value());
}

// Scroll bars limit the value to their range, so a position outside the content ends at the
// nearest edge.
void TFrame_Layout_Disegno::SetViewportPosition(QPointF a_p) {
    ImageViewer->horizontalScrollBar()->setValue(int(std::lround(a_p.x())));
    ImageViewer->verticalScrollBar()->setValue(int(std::lround(a_p.y())));
}

void TFrame_Layout_Disegno::SetZoomPerTest(double a_zoom) {
    FUltimoComandoZoom_Fit = false;
    ApplicaZoom(a_zoom);
}

QWidget* TFrame_Layout_Disegno::Viewport() const { return ImageViewer->viewport(); }

// Every change of zoom passes through here, which keeps the frame, the content widget and the
// configuration in step. It does not limit the value; callers do so where needed.
void TFrame_Layout_Disegno::ApplicaZoom(double a_zoom) {
    FZoom = a_zoom;
    FContenuto->FZoom = a_zoom;
    FContenuto->Aggiorna();
    // The scale is stored as a whole number of ten-thousandths: 0.25 becomes 2500.
    if (FDisegnoInfo && FDisegnoInfo->FCfg) FDisegnoInfo->FCfg->FBitmapScale = Currency::FromRaw(std::llround(a_zoom * 10000.0));
    // The last tap was measured at the old zoom, so its coordinates no longer match the picture.
    FCellaId_UltimaCellaCliccata_XY.RisultatoValido = false;
}

void TFrame_Layout_Disegno::ZoomFit() {
    // Set before the bitmap check, so a fit requested while there is no picture is carried out at
    // a later resize.
    FUltimoComandoZoom_Fit = true;
    if (FBitmap.isNull() || FBitmap.width() <= 0 || FBitmap.height() <= 0) return;
    // Measured on the viewer and not on its viewport, which gets smaller when scroll bars appear.
    // The smaller ratio wins: a viewer of 888 by 488 with the bar leaves 438 in height, so a
    // bitmap of 1776 by 1752 gives 0.5 and 0.25, and 0.25 shows it whole.
    const double vw = std::max(1, ImageViewer->width()), vh = std::max(1, ImageViewer->height() - (FBarraComandiInferiore_Visibile ? 50 : 0));
    const double z = std::min(vw / FBitmap.width(), vh / FBitmap.height());
    // A fit may go below the buttons' smallest step: the whole beach must show.
    ApplicaZoom(std::clamp(z, 0.02, TLayoutDisegno_Zoom::kMax));
}

void TFrame_Layout_Disegno::ZoomIn() { Zoom_Step(true); }
void TFrame_Layout_Disegno::ZoomOut() { Zoom_Step(false); }

// The new scroll position is worked out from the old position, both zooms and the viewport's size,
// so it must be computed before the zoom is applied.
void TFrame_Layout_Disegno::Zoom_Step(bool a_piu) {
    if (FBitmap.isNull() || FBitmap.width() <= 0) return;
    FUltimoComandoZoom_Fit = false;
    const double z0 = FZoom, z = TLayoutDisegno_Zoom::Step(z0, a_piu);
    const QPointF vp = ViewportPosition();
    const QWidget* v = ImageViewer->viewport();
    const QPointF nvp = TLayoutDisegno_Zoom::RoundToDevicePixels(
        TLayoutDisegno_Zoom::ViewportAfterZoom(vp, z0, z, v->width(), v->height()), FDeviceScreenScale);
    // The zoom comes first because it resizes the content and with it the scroll ranges; a
    // position set earlier would be cut to the old range.
    ApplicaZoom(z);
    SetViewportPosition(nvp);
}

// Mapping into the content removes the scrolling and any centring margin, and dividing by the zoom
// gives bitmap pixels: content point (300, 200) at zoom 0.5 is (600, 400).
QPointF TFrame_Layout_Disegno::CentroDellaVistaNellaBitmap() const {
    const QWidget* v = ImageViewer->viewport();
    const QPointF c = FContenuto->mapFrom(v, QPointF(v->width() / 2.0, v->height() / 2.0));
    return FZoom > 0 ? c / FZoom : c;
}

bool TFrame_Layout_Disegno::CentroCellaNelViewer(const QString& a_cellaId, QPointF& a_viewerPoint) const {
    const TSpiaggia* s = SpiaggiaInUso();
    if (!s || !FDisegnoInfo) return false;
    for (const auto& st : s->Settori()->ReadOnlyList())
        for (const auto& c : st->Celle()->List())
            if (c->CellaId == a_cellaId) {
                // The centre goes from layout units to bitmap pixels, then to zoomed content, then
                // to the viewport. A cell at 4 with width 2 has its centre at 5. The point may lie
                // outside the visible part, and it is left untouched when the cell is not found.
                const QPointF m(c->Layout_PosX + c->Layout_Larghezza / 2, c->Layout_PosY + c->Layout_Altezza / 2);
                const QPointF content = FDisegnoInfo->FConvertitoreMetriPixels->Metri_to_Pixel(m) * FZoom;
                a_viewerPoint = FContenuto->mapTo(ImageViewer->viewport(), content);
                return true;
            }
    return false;
}

TImageViewer_Stato TFrame_Layout_Disegno::StatoViewer() const {
    TImageViewer_Stato v;
    v.BitmapPresente = !FBitmap.isNull();
    v.BitmapWidth = FBitmap.width();
    v.BitmapHeight = FBitmap.height();
    v.VPX = float(ImageViewer->horizontalScrollBar()->value());
    v.VPY = float(ImageViewer->verticalScrollBar()->value());
    v.Zoom = float(FZoom);
    v.ImageControlPresente = true;
    // A bitmap smaller than the view is centred in it.
    v.ImageControlX = float(FContenuto->x()) + v.VPX;
    v.ImageControlY = float(FContenuto->y()) + v.VPY;
    v.ImageControlWidth = float(FContenuto->width());
    v.ImageControlHeight = float(FContenuto->height());
    return v;
}

bool TFrame_Layout_Disegno::eventFilter(QObject* a_obj, QEvent* a_event) {
    if (a_obj == ImageViewer->viewport() && !FDisposed) {
        // An exception must not travel through Qt's event handling, so a failure is logged and the
        // event counts as handled.
        try {
            switch (a_event->type()) {
                case QEvent::MouseButtonPress: {
                    auto* e = static_cast<QMouseEvent*>(a_event);
                    if (e->button() != Qt::LeftButton) break;
                    Premuto(e->position());
                    return true;
                }
                case QEvent::MouseMove:
                    Mosso(static_cast<QMouseEvent*>(a_event)->position());
                    // Moves are consumed only during a left press; the rest take the normal path.
                    return FMouseDown;
                case QEvent::MouseButtonRelease: {
                    auto* e = static_cast<QMouseEvent*>(a_event);
                    if (e->button() != Qt::LeftButton) break;
                    Rilasciato(e->position());
                    return true;
                }
                default: break;
            }
        } catch (const std::exception& e) {
            qWarning("[LayoutDisegno] %s", qPrintable(ExceptionMessageText(e)));
            return true;
        }
    }
    return QWidget::eventFilter(a_obj, a_event);
}

void TFrame_Layout_Disegno::Premuto(QPointF a_pos) {
    FMouseDown = true;
    FTrascina = false;
    FMouseDown_Position = a_pos;
    // Dragging is measured from this starting position.
    FMouseDown_Viewport = ViewportPosition();
    if (!FMappaCentrale) {
        // Placed over the viewer, as on the beach window's map.
        FMappaCentrale = std::make_unique<TMappaCentraleController>();
        FMappaCentrale->SetParent(ImageViewer);
        // The bitmap is asked for again at each use, so the controller sees a replaced one. The
        // function refers to this frame, hence the controller is released in PrimaDiChiamareFree.
        FMappaCentrale->SetBitmapProvider([this]() -> const QImage* { return &FBitmap; });
    }
    FMappaCentrale->MouseDown(ImageViewer, float(a_pos.x()), float(a_pos.y()));
}

void TFrame_Layout_Disegno::Mosso(QPointF a_pos) {
    if (!FMouseDown) return;
    // Small movements within the tap tolerance do not scroll. Once it is exceeded FTrascina stays
    // set, so returning to the starting point does not turn the drag back into a tap.
    if (!FTrascina && TLayoutDisegno_Tap::IsTap(FMouseDown_Position, a_pos)) return;
    FTrascina = true;
    // Computed from the start of the press and not from the previous move, so rounding errors do
    // not add up. With the view at 100, dragging from 50 to 30 scrolls to 120.
    SetViewportPosition(FMouseDown_Viewport - (a_pos - FMouseDown_Position));
}

void TFrame_Layout_Disegno::Rilasciato(QPointF a_pos) {
    // The controller hears of the release first, even when this frame has no press in progress.
    if (FMappaCentrale) FMappaCentrale->MouseUp(ImageViewer, float(a_pos.x()), float(a_pos.y()));
    if (!FMouseDown) return;
    FMouseDown = false;
    const bool tap = !FTrascina && TLayoutDisegno_Tap::IsTap(FMouseDown_Position, a_pos);
    FTrascina = false;
    if (!tap || !FPuoiSelezionareCelle) return;
    // The viewer's state is read at the release, so the conversion uses the zoom and scroll
    // position in force now.
    const TImageViewer_Stato v = StatoViewer();
    SelezionaSuTap(TTouchXYHelper::TouchXY_to_CanvasXY(&v, float(a_pos.x()), float(a_pos.y())));
}

void TFrame_Layout_Disegno::SelezionaSuTap(const TouchXY_to_CanvasXY_Result& a_tocco) {
    // The previous result is erased first, so a tap that finds no cell does not leave the old one
    // behind.
    FCellaId_UltimaCellaCliccata.clear();
    FCellaId_UltimaCellaCliccata_Pos = QPointF();
    FCellaSelezionata = nullptr;
    FCellaId_UltimaCellaCliccata_XY = a_tocco;
    const TSpiaggia* spiaggia = SpiaggiaInUso();
    if (!spiaggia || !FDisegnoInfo || !FDisegnoInfo->FCelleSelezionate) return;
    TElencoDiCelleSelezionate* sel = FDisegnoInfo->FCelleSelezionate.get();
    TCellaNelSettore* cella = nullptr;
    QPointF metri;
    if (a_tocco.RisultatoValido &&
        TTouchXYHelper::GetTouchPosInMeters(a_tocco, FDisegnoInfo->FConvertitoreMetriPixels.get(), metri))
        cella = spiaggia->TrovaCella_perPosizione(FDisegnoInfo->FCfg->FAumentaDimensioneElementi, metri, false, false);
    // Walkways, games and pools are not places to book.
    if (cella && TIconeAreaHelper::Insieme_IsPasserella_o_Gioco(cella->TipoCella)) cella = nullptr;
    bool cambiata = false;
    if (cella) {
        FCellaId_UltimaCellaCliccata = cella->CellaId;
        FCellaSelezionata = cella;
        FCellaId_UltimaCellaCliccata_Pos = TTouchXYHelper::CanvasXY_to_Pixels(a_tocco);
        switch (FDisegnoInfo->FModalitaDiSelezioneCelle) {
            case TModalitaDiSelezioneCelle_Enum::UnaCella:
                // Tapping the selected cell deselects it, tapping another replaces it: with A
                // selected, a tap on B leaves only B, and a second tap on B leaves none.
                if (sel->Exists(cella->CellaId)) {
                    sel->Clear();
                } else {
                    sel->Clear();
                    sel->Add(cella->CellaId);
                }
                cambiata = true;
                break;
            case TModalitaDiSelezioneCelle_Enum::PiuCelle:
                (void)sel->Invert(cella->CellaId);
                // Invert touches only the tapped cell; the others stay selected.
                cambiata = true;
                break;
            case TModalitaDiSelezioneCelle_Enum::SelezioneNonConsentita: break;
        }
    } else if (FDisegnoInfo->FDeselezionaCelleQuandoClickSuSfondo) {
        // Walkways and games end up here as well, since they count as no cell. The count is read
        // before clearing, so a tap on the background with nothing selected is no change.
        cambiata = sel->Count() > 0;
        sel->Clear();
    }
    if (!cambiata) return;
    if (FOnInsiemeDiCelleSelezionateModificato) FOnInsiemeDiCelleSelezionateModificato(sel->Count());
    // The listener may have disposed of the frame in the meantime, so the flag is checked again
    // before drawing.
    if (!FDisposed) Disegna();
}

// With the id cleared, the next Disegna prepares a new bitmap even for the same beach.
void TFrame_Layout_Disegno::DeallocaEPulisciImmagine() {
    SetViewportPosition(QPointF(0, 0));
    FBitmap = QImage();
    FContenuto->Aggiorna();
    FBitmapPreparataPerSpiaggiaId.clear();
    MostraBarra(false);
}

void TFrame_Layout_Disegno::Image_Clear_Push() {
    // Saved before the bitmap goes, because the shrunken content leaves no scroll position to
    // read.
    Slot().Viewport = ViewportPosition();
    Slot().SpiaggiaId = FBitmapPreparataPerSpiaggiaId;
    FBitmapPreparataPerSpiaggiaId.clear();
    SetViewportPosition(QPointF(0, 0));
    FBitmap = QImage();
    FContenuto->Aggiorna();
    MostraBarra(false);
}

// Restores only the position, as the slot holds no picture. Disegna must have rebuilt the bitmap
// before this, otherwise there is no range to scroll in.
void TFrame_Layout_Disegno::Image_Restore_Pop() {
    SetViewportPosition(Slot().Viewport);
    FContenuto->update();
    MostraBarra(true);
}

void TFrame_Layout_Disegno::PrimaDiChiamareFree() {
    if (FDisposed) return;
    // Set first, so that the scrolling caused below no longer reaches the map controller and a
    // later Disegna does not draw.
    FDisposed = true;
    if (FMappaCentrale) {
        // The controller goes while the viewer it was placed on still exists.
        FMappaCentrale->PrimaDiChiamareFree();
        FMappaCentrale.reset();
    }
    FOnInsiemeDiCelleSelezionateModificato = nullptr;
    if (ImageViewer) ImageViewer->viewport()->removeEventFilter(this);
    DeallocaEPulisciImmagine();
    PulisciDatiDiOccupazione();
}
