/*
 * Slides a menu content up from the bottom of a form, over a blurred picture of that form and a
 * dark layer, and takes it all down again. MostraMenu makes or reuses the three layers and
 * animates them in. A tap on a layer reaches TapFuori, which may ask FOnConfermaChiusura before
 * NascondiMenu animates them out and a timer has Smonta delete them. Each show raises
 * FGenerazione, so a late timer can tell that it belongs to an older show, and FInChiusura marks a
 * closing under way. Pending timers are dropped with FContesto.
 */
#include "UI/Kit/TQBX_BlurBackground_Menu_Unit.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <vector>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/KitControlHelper_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/TQBX_ScreenShot_Helper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "UI/Kit/TUtilita_FMX_ParentHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kMostraMs = 200;
constexpr int kNascondiMs = 300;
constexpr qreal kOpacitaOmbra = 0.3;
// Panel height when there is no content; otherwise the content's own height replaces it.
constexpr int kAltezzaPannelloIniziale = 300;

// One horizontal or vertical pass of a running-sum box blur over premultiplied ARGB.
void PassataBox(QImage& a_img, int a_r, bool a_orizzontale) {
    const int w = a_img.width(), h = a_img.height();
    // n is the length of a run along the blur direction and lines the number of runs; px maps an
    // index in the run to its pixel, so one loop serves both directions.
    const int n = a_orizzontale ? w : h, lines = a_orizzontale ? h : w;
    std::vector<QRgb> buf(static_cast<size_t>(n));
    for (int l = 0; l < lines; ++l) {
        auto px = [&](int i) -> QRgb& {
            return a_orizzontale ? reinterpret_cast<QRgb*>(a_img.scanLine(l))[i]
                                 : reinterpret_cast<QRgb*>(a_img.scanLine(i))[l];
        };
        // The run is copied because results are written back in place while the window still needs
        // the original values behind i.
        for (int i = 0; i < n; ++i) buf[size_t(i)] = px(i);
        int64_t sa = 0, sr = 0, sg = 0, sb = 0;
        auto add = [&](int i, int s) {
            // Past the ends the edge pixel is repeated, so the window always holds 2 * a_r + 1
            // values and the borders do not fade.
            const QRgb c = buf[size_t(std::clamp(i, 0, n - 1))];
            sa += s * qAlpha(c);
            sr += s * qRed(c);
            sg += s * qGreen(c);
            sb += s * qBlue(c);
        };
        for (int i = -a_r; i <= a_r; ++i) add(i, 1);
        const int64_t d = 2 * a_r + 1;
        // Each step drops one value and adds one, so the cost does not grow with the radius. For
        // radius 1 and values 0, 30, 60 the sums are 30, 90 and 150, giving 10, 30 and 50.
        for (int i = 0; i < n; ++i) {
            px(i) = qRgba(int(sr / d), int(sg / d), int(sb / d), int(sa / d));
            add(i - a_r, -1);
            add(i + a_r + 1, 1);
        }
    }
}
}  // namespace

void KitBoxBlur(QImage& a_image, int a_raggio) {
    if (a_raggio <= 0 || a_image.isNull()) return;
    // PassataBox reads pixels as 32-bit values, so other layouts would be misread. Premultiplied
    // colours also average correctly, as a transparent pixel adds no colour to its neighbours.
    if (a_image.format() != QImage::Format_ARGB32_Premultiplied)
        a_image = a_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A horizontal pass followed by a vertical one averages over a square, at far less cost than
    // summing the square for each pixel.
    PassataBox(a_image, a_raggio, true);
    PassataBox(a_image, a_raggio, false);
}

TQBX_BlurBackground_Menu::TQBX_BlurBackground_Menu() : FContesto(std::make_unique<QObject>()) {}

TQBX_BlurBackground_Menu::~TQBX_BlurBackground_Menu() {
    FContesto.reset();  // drops pending steps
    Smonta();
}

TKitImmagine* TQBX_BlurBackground_Menu::SnapshotLayer() const { return FImage.data(); }
TKitRettangolo* TQBX_BlurBackground_Menu::DimmingLayer() const { return FRectangle_Back.data(); }
TKitRettangolo* TQBX_BlurBackground_Menu::Panel() const { return FRectangle.data(); }

void TQBX_BlurBackground_Menu::MostraMenu_TrovaForm(QObject* a_parentForm, QWidget* a_viewportControl,
                                                    QWidget* a_menuContent, bool a_menuContent_dealloca,
                                                    TProc a_onNascondi) {
    QWidget* form = TUtilita_FMX_ParentHelper::GetParentForm(a_parentForm, true);
    if (!form) throw Exception(Format(u"[%s] ParentForm!"_s, {u"TQBX_BlurBackground_Menu"_s}));
    MostraMenu(form, a_viewportControl, a_menuContent, a_menuContent_dealloca, std::move(a_onNascondi));
}

void TQBX_BlurBackground_Menu::MostraMenu(QWidget* a_parentForm, QWidget*, QWidget* a_menuContent,
                                          bool a_menuContent_dealloca, TProc a_onNascondi) {
    CheckMainThread();
    if (!a_parentForm) throw Exception(Format(u"[%s] ParentForm!"_s, {u"TQBX_BlurBackground_Menu"_s}));
    ++FGenerazione;  // a take-down still pending belongs to an older show
    FInChiusura = false;
    // Skipped when the same content is shown again, as that one must not be deleted or detached.
    if (FUserView && FUserView != a_menuContent) {
        // A content of an earlier show that never went down.
        if (FUserView_Dealloca)
            delete FUserView.data();
        else {
            FUserView->hide();
            FUserView->setParent(nullptr);
        }
    }
    FUserView = a_menuContent;
    FUserView_Dealloca = a_menuContent_dealloca;
    FViewportWidth = a_parentForm->width();
    // NascondiMenu uses this height as the y the panel slides down to, just past the form's bottom
    // edge.
    FViewportHeight = a_parentForm->height();

    // The snapshot: the whole window at the screen's scale, lightly blurred.
    QImage snapshot;
    (void)TQBX_ScreenShot_Helper::DrawToImage(a_parentForm, snapshot);
    // The radius is 3 logical pixels turned into image pixels: at a ratio of 2 it is 6, a window
    // of 13 pixels, so the blur looks alike on dense screens.
    KitBoxBlur(snapshot, int(std::lround(3 * snapshot.devicePixelRatio())));

    // Layers still up from an earlier show are reused, so a second show does not stack another
    // set.
    if (!FImage) {
        FImage = new TKitImmagine(a_parentForm);
        FImage->setObjectName(u"BlurBackground_Image"_s);
        FImage->OnTap = [this] { TapFuori(); };
    }
    FImage->hide();
    FImage->setParent(a_parentForm);
    TKitControlHelper::ImpostaAllineamento(FImage, TKitAllineamento::Contents);
    FImage->SetPixmap(QPixmap::fromImage(snapshot));
    FImage->raise();
    FImage->show();

    if (!FRectangle_Back) {
        FRectangle_Back = new TKitRettangolo(a_parentForm, TKitStyle::kNero);
        FRectangle_Back->setObjectName(u"BlurBackground_Back"_s);
        FRectangle_Back->OnTap = [this] { TapFuori(); };
    }
    FRectangle_Back->hide();
    FRectangle_Back->setParent(a_parentForm);
    TKitControlHelper::ImpostaAllineamento(FRectangle_Back, TKitAllineamento::Contents);
    FRectangle_Back->SetColore(TKitStyle::kNero);
    FRectangle_Back->SetOpacita(0);
    FRectangle_Back->raise();
    FRectangle_Back->show();

    snapshot = QImage();
    // Runs during the show, not at closing: the picture already covers the form, so what the
    // caller hides beneath it goes unnoticed.
    if (a_onNascondi) a_onNascondi();

    if (!FRectangle) {
        FRectangle = new TKitRettangolo(a_parentForm, TKitStyle::kBianco);
        FRectangle->setObjectName(u"BlurBackground_Panel"_s);
        FRectangle->OnTap = [this] { TapFuori(); };
    }
    FRectangle->hide();
    // A closing interrupted by this show may still be moving and fading the panel, and would work
    // against the values set below.
    TKitControlHelper::FermaAnimazioni(FRectangle);
    TKitControlHelper::ImpostaAllineamento(FRectangle, TKitAllineamento::None);
    FRectangle->setParent(a_parentForm);
    FRectangle->setGeometry(0, a_parentForm->height(), a_parentForm->width(), kAltezzaPannelloIniziale);
    FRectangle->raise();
    TKitControlHelper::ImpostaOpacita(FRectangle, 0);
    FRectangle->show();

    if (QWidget* content = FUserView.data()) {
        content->setParent(FRectangle);
        content->setAttribute(Qt::WA_NoMousePropagation);  // taps on the content stay there
        // The content's height is read before the content is made to fill the panel; in the other
        // order it could take the panel's starting height instead.
        FRectangle->resize(FRectangle->width(), content->height());
        TKitControlHelper::ImpostaAllineamento(content, TKitAllineamento::Contents);
        TKitControlHelper::ImpostaOpacita(content, 1);
        content->show();
    }

    FRectangle_Back->AnimaOpacita(kOpacitaOmbra, kMostraMs);
    TKitControlHelper::AnimaOpacita(FRectangle, 1, kMostraMs);
    // Rises by its own height: in a form 800 high, a panel of 250 goes from y 800 to 550 and its
    // lower edge meets the form's.
    TKitControlHelper::AnimaPosizione(FRectangle, QPoint(0, FRectangle->y() - FRectangle->height()), kMostraMs);

    const int generazione = FGenerazione;
    // The panel is docked to the bottom only after the slide has ended, since docking earlier
    // would disturb the movement. A newer show or a closing begun meanwhile cancels this step.
    TTimerOneShot::Start(kMostraMs + 20, FContesto.get(), [this, generazione] {
        if (generazione != FGenerazione || FInChiusura || !FRectangle) return;
        TKitControlHelper::ImpostaAllineamento(FRectangle, TKitAllineamento::Bottom);
    });
}

void TQBX_BlurBackground_Menu::TapFuori() {
    // Further taps during the closing animation are ignored, so they cannot start a second
    // closing.
    if (FInChiusura) return;
    bool chiudi = true;
    // The handler keeps the menu open by setting chiudi to false; without a handler a tap closes
    // it.
    if (FOnConfermaChiusura) FOnConfermaChiusura(this, chiudi);
    if (chiudi) NascondiMenu(nullptr);
}

void TQBX_BlurBackground_Menu::NascondiMenu(TProc a_onUscitaTerminata) {
    CheckMainThread();
    int durata = 0;
    if (FRectangle_Back) {
        FRectangle_Back->AnimaOpacita(0, kNascondiMs);
        durata = kNascondiMs;
    }
    if (FRectangle) {
        // Undocked first, so that the slide can move it.
        TKitControlHelper::ImpostaAllineamento(FRectangle, TKitAllineamento::None);
        TKitControlHelper::AnimaOpacita(FRectangle, 0, kNascondiMs);
        TKitControlHelper::AnimaPosizione(FRectangle, QPoint(FRectangle->x(), FViewportHeight), kNascondiMs);
        durata = kNascondiMs;
    }
    // With neither layer up there is nothing to animate, and the call ends without running
    // a_onUscitaTerminata.
    if (durata == 0) return;
    FInChiusura = true;
    const int generazione = FGenerazione;
    QObject* contesto = FContesto.get();
    // Fires 2 ms after the animations' 300. The callback comes before the teardown, so the content
    // still exists when it runs, and it runs even if a newer show has begun; only Smonta depends
    // on the generation.
    TTimerOneShot::Start(uint32_t(durata + 2), contesto,
                         [this, generazione, a_onUscitaTerminata, vivo = QPointer<QObject>(contesto)] {
                             if (a_onUscitaTerminata) a_onUscitaTerminata();
                             if (!vivo) return;  // the callback freed the menu
                             // A show made meanwhile owns the layers now.
                             if (generazione == FGenerazione) Smonta();
                         });
}

// Works with some or all parts already gone, so PrimaDiChiamareFree and then the destructor can
// both call it.
void TQBX_BlurBackground_Menu::Smonta() {
    if (FImage) {
        FImage->hide();
        FImage->Clear();
        FImage->setParent(nullptr);
    }
    if (FRectangle_Back) {
        TKitControlHelper::FermaAnimazioni(FRectangle_Back);
        FRectangle_Back->hide();
        FRectangle_Back->setParent(nullptr);
    }
    if (FRectangle) {
        TKitControlHelper::FermaAnimazioni(FRectangle);
        FRectangle->hide();
    }
    // The content has to leave the panel before the panel is deleted: Qt deletes children with
    // their parent, which would also destroy a content the caller keeps.
    if (QWidget* content = FUserView.data()) {
        if (FUserView_Dealloca) {
            delete content;
        } else {
            content->hide();
            content->setParent(nullptr);
        }
    }
    FUserView = nullptr;
    delete FImage.data();
    delete FRectangle_Back.data();
    delete FRectangle.data();
    // Reset here so that taps work again at the next show.
    FInChiusura = false;
}

void TQBX_BlurBackground_Menu::PrimaDiChiamareFree() {
    FOnConfermaChiusura = nullptr;
    // Replaced and not just reset, so a later show still has a context for its timers.
    FContesto = std::make_unique<QObject>();  // drops pending steps
    Smonta();
}
