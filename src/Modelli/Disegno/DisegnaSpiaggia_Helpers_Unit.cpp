/*
 * Draws and caches the parts of a beach picture: texts, icons with shadows, arrows of spot moves
 * and the list of spot positions. Many parts are painted once on a transparent picture, kept under
 * a key and put down by DisegnaSpiaggia_Blit, which blends straight into the painter's bitmap
 * where it can and otherwise uses drawImage. TDisegnaSpiaggia_BlitDifferiti may hold blends back
 * and make them later in bands on several threads. Whatever draws with the painter itself must
 * therefore first call DisegnaSpiaggia_Blit_Scarica for its area, or older blends would land on
 * top of it.
 */
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QThreadPool>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define CALVEXA_BLIT_AVX2 1
#endif
// The blends are the drawing's innermost loops: optimised even in a debug build, where the
// painter they stand in for (a release library) would be.
#if defined(__GNUC__) && !defined(__clang__)
#define CALVEXA_BLIT_OTTIMIZZATO , optimize("O2")
#else
#define CALVEXA_BLIT_OTTIMIZZATO
#endif
#include <limits>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Modelli/Disegno/BeachView_Options_Cfg_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Disegno/DisegnaInfo_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Generazioni_Unit.h"
#include "Foundation/LoadBitmapHelper_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Base/TCalvexa_Dati_Unit.h"
#include "Modelli/Disegno/TFrame_IMMAGINI_Unit.h"
#include "Modelli/Disegno/TIconeArea_Insieme_List_BitmapsCache_Unit.h"

using namespace Qt::StringLiterals;

// -------------------------------------------------------------------------------------------------
// Fonts

bool TDisegnaSpiaggia_Fonts::Prepara() {
    // The fonts are registered once for the process, and threads arriving meanwhile wait in
    // call_once until the answer is known. One of the two files is enough for true; if neither
    // loads, a family already installed on the system counts as well.
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        const QString dir = u"/usr/share/fonts/truetype/liberation/"_s;
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
            if (QFontDatabase::addApplicationFont(dir + QLatin1StringView(file)) >= 0) ok = true;
        if (!ok) ok = QFontDatabase::families().contains(u"Liberation Sans"_s);
    });
    return ok;
}

// Empty and Arial, in whatever case, map straight to Liberation Sans, and so does a family the
// system does not have. Prepara comes first so that the registered files are among the families
// looked up. The answer is remembered per name, because listing the families for each text would
// be slow.
QString TDisegnaSpiaggia_Fonts::Famiglia(const QString& a_richiesta) {
    Prepara();
    if (a_richiesta.isEmpty() || a_richiesta.compare(u"Arial"_s, Qt::CaseInsensitive) == 0) return u"Liberation Sans"_s;
    // Asked by the threads that draw bands too.
    static std::mutex lock;
    static QHash<QString, bool> noti;
    std::lock_guard guard(lock);
    auto it = noti.find(a_richiesta);
    if (it == noti.end()) it = noti.insert(a_richiesta, QFontDatabase::families().contains(a_richiesta));
    return it.value() ? a_richiesta : u"Liberation Sans"_s;
}

// -------------------------------------------------------------------------------------------------
// Brushes

namespace {
QPen Penna(uint32_t a_colore, qreal a_spessore) {
    QPen pen(QColor::fromRgba(a_colore), a_spessore);
    // A flat cap ends the line at its end points; a square one would carry the 8 wide pens 4 units
    // beyond them.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}
}  // namespace

TBorderBrushCache::TBorderBrushCache()
    : FBlackBrush(Penna(0xFF000000, 1)),
      FRedBrush(Penna(0xFFFF0000, 1)),
      FCella_PerimetroBrush(Penna(0xFF008000, 1)),
      FCella_Perimetro_Giallo_Brush(Penna(0xFFFFFF00, 1)),
      FCellaPerimetro_PerGGLiberi(Penna(0xFF008000, 8)),
      FCellaPerimetro_PerGGOccupati(Penna(0xFFFF0000, 8)) {}

namespace {
std::mutex g_brushMutex;
QHash<uint32_t, QBrush>& BrushDict() {
    static QHash<uint32_t, QBrush> dict;
    return dict;
}
}  // namespace

const QBrush& BrushPerColore(uint32_t a_colore) {
    std::lock_guard lock(g_brushMutex);
    auto& dict = BrushDict();
    auto it = dict.find(a_colore);
    if (it == dict.end()) it = dict.insert(a_colore, QBrush(QColor::fromRgba(a_colore)));
    return it.value();
}

int BrushPerColore_Count() {
    std::lock_guard lock(g_brushMutex);
    return int(BrushDict().size());
}

uint32_t CalvexaStile_BusyFreeColour(bool a_busy) { return a_busy ? 0xFFFF4500 : 0xFFADFF2F; }
uint32_t CalvexaStile_BusyFreeColour2(bool a_busy) { return CalvexaStile_BusyFreeColour(a_busy); }

// -------------------------------------------------------------------------------------------------
// Pictures of single drawings

namespace DisegnaSpiaggia_Helpers_Unit_detail {
// The bit pattern of a number, for keys that must tell apart even the smallest difference in place
// or opacity.
uint64_t Bits(double a_value) {
    uint64_t out = 0;
    static_assert(sizeof(out) == sizeof(a_value));
    std::memcpy(&out, &a_value, sizeof(out));
    return out;
}

// The device scale of a canvas on which a picture gives the drawing's own pixels; 0 when none.
int ScalaPerDipinti(QPainter* a_canvas) {
    if (!a_canvas || !a_canvas->isActive()) return 0;
    const auto* bitmap = dynamic_cast<const QImage*>(a_canvas->device());
    if (!bitmap || bitmap->format() != QImage::Format_ARGB32_Premultiplied) return 0;
    if (a_canvas->compositionMode() != QPainter::CompositionMode_SourceOver) return 0;
    // A band's clip keeps the blit of a picture to the band, as it keeps the drawing.
    if (a_canvas->hasClipping() && !TDisegnaSpiaggia_Banda::Di(a_canvas)) return 0;
    const double dpr = bitmap->devicePixelRatio();
    const int s = dpr == 1.0 ? 1 : dpr == 2.0 ? 2 : 0;
    if (s == 0) return 0;
    const QTransform t = a_canvas->deviceTransform();
    // The transform must be the device scale and nothing else. A shift or another zoom would make
    // the logical place of a drawing differ from its device place divided by the scale, on which
    // the kept pictures rely.
    if (t.type() > QTransform::TxScale || t.m11() != s || t.m22() != s || t.dx() != 0 || t.dy() != 0) return 0;
    return s;
}

// One line of text whose glyphs keep apart by two device pixels or more: the raster engine fills
// it in one go (outlines) or glyph by glyph from its glyph cache, and then no pixel takes two
// glyphs' blends, which a single picture could not give back.
bool GlifiSeparati(const QString& a_text, const QFont& a_font, double a_scala) {
    QTextLayout layout(a_text, a_font);
    layout.beginLayout();
    QTextLine riga = layout.createLine();
    // Wide enough that nothing wraps: a second line then comes from a break in the text itself and
    // refuses the picture.
    if (riga.isValid()) riga.setLineWidth(1e6);
    const bool unaRiga = riga.isValid() && !layout.createLine().isValid();
    layout.endLayout();
    if (!unaRiga) return false;
    // Two device pixels in layout units: 2 at scale 1, 1 at scale 2. Each glyph's box grows by
    // this much on its four sides before the boxes are compared pair by pair.
    const double m = 2.0 / a_scala;
    std::vector<QRectF> scatole;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glifi = run.glyphIndexes();
        const QList<QPointF> posti = run.positions();
        if (glifi.size() != posti.size()) return false;
        for (qsizetype i = 0; i < glifi.size(); ++i) {
            const QRectF r = font.boundingRect(glifi[i]);
            // Blanks have an empty box and touch nothing.
            if (r.isEmpty()) continue;
            scatole.push_back(r.translated(posti[i]).adjusted(-m, -m, m, m));
        }
    }
    for (size_t i = 0; i < scatole.size(); ++i)
        for (size_t j = i + 1; j < scatole.size(); ++j)
            if (scatole[i].intersects(scatole[j])) return false;
    return true;
}

// Whether this platform's raster engine leaves under a picture of a drawing the pixels the
// drawing leaves (text blended with a gamma, say, would not): a small text, a large one and a
// disc drawn both ways on a noisy canvas, once per process.
bool DipintiFedeli() {
    static const bool fedeli = [] {
        TDisegnaSpiaggia_Fonts::Prepara();
        QImage sfondo(120, 90, QImage::Format_ARGB32_Premultiplied);
        // A fixed seed gives the same noise in each run. One cell pattern in three gets a random
        // alpha, the rest is opaque, so the comparison covers blending over translucent pixels as
        // well as over solid ones.
        uint32_t seme = 12345;
        for (int y = 0; y < sfondo.height(); ++y) {
            auto* riga = reinterpret_cast<QRgb*>(sfondo.scanLine(y));
            for (int x = 0; x < sfondo.width(); ++x) {
                seme = seme * 1103515245u + 12345u;
                const int a = (x / 5 + y / 3) % 3 == 0 ? int((seme >> 8) & 0xFF) : 255;
                riga[x] = qPremultiply(qRgba(int((seme >> 16) & 0xFF), int((seme >> 4) & 0xFF), int(seme & 0xFF), a));
            }
        }
        QFont piccolo(TDisegnaSpiaggia_Fonts::Famiglia(QString()));
        piccolo.setPixelSize(17);
        QFont grande = piccolo;
        grande.setPixelSize(70);
        QStaticText t1(u"38"_s), t2(u"5"_s);
        t1.prepare(QTransform(), piccolo);
        t2.prepare(QTransform(), grande);
        const std::function<void(QPainter&, QPointF)> prove[] = {
            [&](QPainter& p, QPointF at) {
                p.setFont(piccolo);
                p.setPen(QColor(0, 100, 0));
                p.drawStaticText(at, t1);
            },
            [&](QPainter& p, QPointF at) {
                p.setFont(grande);
                p.setPen(Qt::white);
                p.drawStaticText(at, t2);
            },
            [&](QPainter& p, QPointF at) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(144, 238, 144));
                p.drawEllipse(QRectF(at, QSizeF(31.3, 31.3)));
            }};
        const QRectF estensioni[] = {QRectF(QPointF(0, 0), t1.size()), QRectF(QPointF(0, 0), t2.size()),
                                     QRectF(0, 0, 31.3, 31.3)};
        TDisegnaSpiaggia_Dipinti dipinti;
        for (int i = 0; i < 3; ++i)
            for (const qreal opacita : {1.0, 0.7}) {
                // Places off the pixel grid, such as 7.25, so that the smoothed edges are compared
                // too.
                const QPointF at(7.25 + i * 3, 5.5);
                QImage diretto = sfondo.copy(), blit = sfondo.copy();
                {
                    QPainter p(&diretto);
                    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                    p.setOpacity(opacita);
                    prove[i](p, at);
                }
                QPainter p(&blit);
                p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                p.setOpacity(opacita);
                TDisegnaSpiaggia_Dipinti::TChiave chiave;
                chiave.A = i;
                // Called without the trial on purpose: Disegna asks DipintiFedeli, which would
                // enter the initialisation of this very static again.
                if (!dipinti.Disegna_Senza_Prova(&p, chiave, at, estensioni[i], prove[i], {})) return false;
                p.end();
                // One differing pixel in one of the six trials turns the pictures off for the
                // whole process, and the drawings are then made directly.
                if (blit != diretto) return false;
            }
        return true;
    }();
    return fedeli;
}
}  // namespace DisegnaSpiaggia_Helpers_Unit_detail

namespace {
// Where a laid-out text drawn at a place may put pixels. One line: the tight bounds of its glyphs
// (which cover every pixel the line paints) from its baseline, with a little room for places
// rounded otherwise; several lines: its box with a line's height around it.
QRectF AreaDelTesto(QPointF a_at, const QStaticText& a_testo, const QFont& a_font) {
    const QFontMetricsF fm(a_font);
    const QString testo = a_testo.text();
    const QRectF box(a_at, a_testo.size());
    // A text width of 0 or more means the layout wraps; together with a line feed or a height
    // above one and a half lines it marks a text that may have several lines, for which the tight
    // bounds of one line would be too small.
    if (testo.contains(QChar::LineFeed) || a_testo.textWidth() >= 0 || a_testo.size().height() > fm.height() * 1.5) {
        const double m = fm.height();
        return box.adjusted(-m, -m, m, m);
    }
    // The tight bounds are measured from the baseline while the place is the layout's top, hence
    // the shift by the ascent. The margin grows with the font: a line height of 32 gives 2 + 2 =
    // 4.
    const double m = 2 + fm.height() / 16;
    return fm.tightBoundingRect(testo).translated(a_at + QPointF(0, fm.ascent())).adjusted(-m, -m, m, m);
}

// The smallest rectangle of a painted picture that holds every pixel a_tiene keeps; empty if none.
template <class TTiene>
QRect AreaDipinta(const QImage& a_tela, TTiene a_tiene) {
    const int w = a_tela.width(), h = a_tela.height();
    // Starting values beyond the opposite edges, so the first kept pixel sets all four. right
    // stays -1 when none was found. The corners are inclusive: a single pixel at (3, 4) gives a
    // rectangle of 1 by 1.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(a_tela.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (a_tiene(riga[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

// False means that nothing was put on the canvas and the caller has to draw by itself;
// Annota_Diretto is told so, because a note being taken would miss that drawing. a_ammesso may
// refuse a drawing for which one picture would not give the same pixels.
bool TDisegnaSpiaggia_Dipinti::Disegna(QPainter* a_canvas, const TChiave& a_chiave, QPointF a_origine,
                                       const QRectF& a_estensione,
                                       const std::function<void(QPainter&, QPointF)>& a_disegna,
                                       const std::function<bool()>& a_ammesso) {
    const bool fatto = DisegnaSpiaggia_Helpers_Unit_detail::DipintiFedeli() &&
                       Disegna_Senza_Prova(a_canvas, a_chiave, a_origine, a_estensione, a_disegna, a_ammesso);
    if (!fatto) Annota_Diretto();
    return fatto;
}

// Puts the noted steps down again in their order, which matters where they overlap. Texts are
// drawn anew with the opacity they had; pictures already contain theirs and go down at opacity 1.
// The canvas is left at a_opacita.
void TDisegnaSpiaggia_Dipinti::Ripeti(QPainter* a_canvas, const TNota& a_nota, qreal a_opacita) {
    for (const TPasso& passo : a_nota.Passi) {
        if (passo.Testo) {
            // As the text was drawn directly, at the opacity it had.
            if (DisegnaSpiaggia_AreeRichieste(a_canvas))
                DisegnaSpiaggia_Blit_Scarica(a_canvas, passo.Testo->Area.isValid() ? passo.Testo->Area.translated(passo.At)
                                                                                    : AreaDelTesto(passo.At, passo.Testo->Testo, passo.Testo->Font));
            a_canvas->setOpacity(passo.Testo->Opacita);
            a_canvas->setFont(passo.Testo->Font);
            a_canvas->setPen(QColor::fromRgba(passo.Testo->Colore));
            a_canvas->drawStaticText(passo.At, passo.Testo->Testo);
        } else {
            a_canvas->setOpacity(1);
            DisegnaSpiaggia_Blit(a_canvas, passo.At, passo.Immagine);
        }
    }
    a_canvas->setOpacity(a_opacita);
}

int TDisegnaSpiaggia_Dipinti::Scala(QPainter* a_canvas) { return DisegnaSpiaggia_Helpers_Unit_detail::ScalaPerDipinti(a_canvas); }

bool TDisegnaSpiaggia_Dipinti::Disegna_Senza_Prova(QPainter* a_canvas, TChiave a_chiave, QPointF a_origine,
                                                   const QRectF& a_estensione,
                                                   const std::function<void(QPainter&, QPointF)>& a_disegna,
                                                   const std::function<bool()>& a_ammesso) {
    using namespace DisegnaSpiaggia_Helpers_Unit_detail;
    const int s = ScalaPerDipinti(a_canvas);
    if (s == 0 || !a_disegna) return false;
    // Written as a negated "less than" so that a NaN is refused too. The bound keeps the later
    // conversions to int within range, even at scale 2.
    if (!(std::abs(a_origine.x()) < 1e6 && std::abs(a_origine.y()) < 1e6)) return false;
    // The exact place is part of the key, since the fraction of a pixel changes the smoothed
    // edges. Opacity and scale are mixed in as well, because both are painted into the picture.
    a_chiave.X = Bits(a_origine.x());
    a_chiave.Y = Bits(a_origine.y());
    const qreal opacita = a_canvas->opacity();
    a_chiave.B ^= int64_t(Bits(opacita)) ^ (int64_t(s) << 1);
    auto it = FDipinti.constFind(a_chiave);
    // The caller's test runs only when the key is new. Its refusal is stored as an entry of its
    // own, so the costly look at the glyphs is not repeated at the next frame.
    if (it == FDipinti.constEnd() && a_ammesso && !a_ammesso()) {
        if (FDipinti.size() > 60000) Clear();
        TDipinto rifiuto;
        rifiuto.Rifiutato = true;
        it = FDipinti.insert(a_chiave, rifiuto);
    }
    if (it == FDipinti.constEnd()) {
        if (FDipinti.size() > 60000) Clear();
        // Room for the drawing and for what reaches beyond its box (glyph edges, antialiasing).
        const int margine = 4 + int(std::ceil(std::max(a_estensione.width(), a_estensione.height()) * s * 0.25));
        const QRectF box = a_estensione.translated(a_origine);
        // Never left of or above the canvas's own origin: a drawing that reaches there keeps the
        // canvas's coordinates, the others stay positive on both, and the rasterizer rounds alike.
        const int x0 = std::max(0, int(std::floor(box.left() * s)) - margine);
        const int y0 = std::max(0, int(std::floor(box.top() * s)) - margine);
        const int w = int(std::ceil(box.right() * s)) + margine - x0;
        const int h = int(std::ceil(box.bottom() * s)) + margine - y0;
        // Too large a picture is refused without an entry, so its size is simply measured again at
        // the next call.
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
        TDipinto voce;
        QImage tela(w, h, QImage::Format_ARGB32_Premultiplied);
        tela.fill(Qt::transparent);
        tela.setDevicePixelRatio(s);
        {
            QPainter p(&tela);
            p.setRenderHints(a_canvas->renderHints());
            p.setOpacity(opacita);
            // Whole device pixels: every point of the drawing lands on the picture exactly where
            // it lands on the canvas, less (x0, y0).
            p.translate(-double(x0) / s, -double(y0) / s);
            a_disegna(p, a_origine);
        }
        // A premultiplied pixel that is fully transparent is 0. If nothing was painted the entry
        // keeps a null picture, and later calls return true without touching the canvas.
        const QRect area = AreaDipinta(tela, [](QRgb a_pixel) { return a_pixel != 0; });
        if (!area.isEmpty()) {
            voce.Immagine = tela.copy(area);
            voce.Immagine.setDevicePixelRatio(s);
            const QImage& img = voce.Immagine;
            // The same pixels painted at different places share one buffer. The hash finds
            // candidates and the full comparison decides, so two pictures with the same hash are
            // not mixed up. Rows of 32-bit pixels have no padding, which lets memcmp compare the
            // buffers whole.
            const size_t impronta = qHashMulti(qHashBits(img.constBits(), size_t(img.sizeInBytes())), img.width(), img.height(), s);
            bool trovata = false;
            for (auto u = FUguali.constFind(impronta); u != FUguali.constEnd() && u.key() == impronta; ++u)
                if (u->size() == img.size() && u->bytesPerLine() == img.bytesPerLine() &&
                    std::memcmp(u->constBits(), img.constBits(), size_t(img.sizeInBytes())) == 0) {
                    voce.Immagine = u.value();
                    trovata = true;
                    break;
                }
            if (!trovata) FUguali.insert(impronta, voce.Immagine);
            // In device pixels of the canvas: the corner of the trial picture plus the offset of
            // the part cut from it. It is divided by the scale again when the picture is put down.
            voce.Origine = QPoint(x0, y0) + area.topLeft();
        }
        it = FDipinti.insert(a_chiave, voce);
    }
    if (it->Rifiutato) return false;
    if (!it->Immagine.isNull()) {
        const QPointF at(double(it->Origine.x()) / s, double(it->Origine.y()) / s);
        // The opacity is already in the pixels; applying it again would make the drawing too
        // faint, and the direct blend accepts opacity 1 only.
        a_canvas->setOpacity(1);
        DisegnaSpiaggia_Blit(a_canvas, at, it->Immagine);
        a_canvas->setOpacity(opacita);
        if (FNota) FNota->Passi.push_back({at, it->Immagine, std::nullopt});
    }
    return true;
}

// -------------------------------------------------------------------------------------------------
// Blits

namespace DisegnaSpiaggia_Helpers_Unit_detail {
#if defined(CALVEXA_BLIT_AVX2)
// Source-over of premultiplied pixels as the raster engine computes it: d = s + d * (255 - a) / 255
// per channel with its rounding ((t + (t >> 8) + 0x80) >> 8); groups all transparent are skipped
// and groups all opaque copied, as there (for premultiplied pixels any grouping gives the same).
__attribute__((target("avx2") CALVEXA_BLIT_OTTIMIZZATO)) inline __m256i Gruppo_SourceOver(__m256i s, __m256i d) {
    // Selects blue and red; green and alpha are moved into their place by a shift, so each channel
    // has 16 bits to work in. For source red 100 with alpha 128 over red 200: 200 * (255 - 128) =
    // 25400, plus 99, plus 128, divided by 256 gives 100, and the sum is 200. The largest value,
    // 65025 + 254 + 128, still fits in 16 bits.
    const __m256i rb = _mm256_set1_epi32(0x00ff00ff);
    const __m256i mezzo = _mm256_set1_epi16(0x80);
    // Copies the alpha byte of a pixel into both of its 16-bit halves; -1 writes a zero byte above
    // it.
    const __m256i alfaSuParole = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3,
                                                  -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(0xff), _mm256_shuffle_epi8(s, alfaSuParole));
    __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(d, 8), ia);
    __m256i br = _mm256_mullo_epi16(_mm256_and_si256(d, rb), ia);
    ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), mezzo);
    br = _mm256_add_epi16(_mm256_add_epi16(br, _mm256_srli_epi16(br, 8)), mezzo);
    return _mm256_add_epi8(s, _mm256_or_si256(_mm256_andnot_si256(rb, ag), _mm256_srli_epi16(br, 8)));
}

// Rows of the bitmap lie a page or more apart, beyond the processor's own prefetch: the lines a
// few rows ahead are asked for while a row is blended.
constexpr int kRigheAvanti = 4;
inline void ChiediRiga(const uchar* a_riga, int a_byte) {
    _mm_prefetch(reinterpret_cast<const char*>(a_riga), _MM_HINT_T0);
    // One request per 64-byte cache line. The last byte is asked for separately, as a row that
    // does not start on a line's boundary can reach into one more line.
    for (int o = 64; o < a_byte; o += 64) _mm_prefetch(reinterpret_cast<const char*>(a_riga + o), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(a_riga + a_byte - 1), _MM_HINT_T0);
}

__attribute__((target("avx2") CALVEXA_BLIT_OTTIMIZZATO)) void Blit_Avx2(uchar* a_dst, qsizetype a_dpl, const uchar* a_src, qsizetype a_spl, int a_w,
                                                int a_h) {
    const __m256i alfa = _mm256_set1_epi32(int(0xff000000u));
    const int resto = a_w % 8;
    // The mask for what is left after the groups of eight: a width of 19 leaves 3 and sets the
    // first three lanes. The masked load and store do not touch the memory of the other lanes, so
    // nothing beyond the row's end is read or written.
    const __m256i maschera = _mm256_cmpgt_epi32(_mm256_set1_epi32(resto), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i alfaResto = _mm256_and_si256(alfa, maschera);
    for (int row = 0; row < std::min(a_h, kRigheAvanti); ++row) ChiediRiga(a_dst + row * a_dpl, a_w * 4);
    for (int row = 0; row < a_h; ++row) {
        if (row + kRigheAvanti < a_h) ChiediRiga(a_dst + (row + kRigheAvanti) * a_dpl, a_w * 4);
        auto* dst = reinterpret_cast<uint32_t*>(a_dst + row * a_dpl);
        const auto* src = reinterpret_cast<const uint32_t*>(a_src + row * a_spl);
        int x = 0;
        for (; x + 8 <= a_w; x += 8) {
            const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
            // All eight alphas are 0, so the destination would stay as it is. The test after it,
            // all alpha bits set, replaces the blend by a copy and saves reading the destination.
            if (_mm256_testz_si256(s, alfa)) continue;
            auto* d = reinterpret_cast<__m256i*>(dst + x);
            _mm256_storeu_si256(d, _mm256_testc_si256(s, alfa) ? s : Gruppo_SourceOver(s, _mm256_loadu_si256(d)));
        }
        if (resto == 0) continue;
        // The last pixels as one masked group.
        const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + x), maschera);
        // Tested against the masked alpha: the lanes outside the mask were loaded as zero and
        // would otherwise keep the rest from ever counting as opaque.
        if (_mm256_testz_si256(s, alfaResto)) continue;
        auto* d = reinterpret_cast<int*>(dst + x);
        _mm256_maskstore_epi32(d, maschera,
                               _mm256_testc_si256(s, alfaResto) ? s : Gruppo_SourceOver(s, _mm256_maskload_epi32(d, maschera)));
    }
}

__attribute__((target("avx512f,avx512bw") CALVEXA_BLIT_OTTIMIZZATO)) inline __m512i Gruppo_SourceOver512(__m512i s, __m512i d) {
    const __m512i rb = _mm512_set1_epi32(0x00ff00ff);
    const __m512i mezzo = _mm512_set1_epi16(0x80);
    // The alpha's position in its pixel, 3, 7, 11 or 15 within a 128-bit lane, put into both
    // 16-bit halves; an index of 0xff writes zero. The arithmetic is that of Gruppo_SourceOver.
    const __m512i alfaSuParole = _mm512_set4_epi32(int(0xff0fff0fu), int(0xff0bff0bu), int(0xff07ff07u), int(0xff03ff03u));
    const __m512i ia = _mm512_sub_epi16(_mm512_set1_epi16(0xff), _mm512_shuffle_epi8(s, alfaSuParole));
    __m512i ag = _mm512_mullo_epi16(_mm512_srli_epi16(d, 8), ia);
    __m512i br = _mm512_mullo_epi16(_mm512_and_si512(d, rb), ia);
    ag = _mm512_add_epi16(_mm512_add_epi16(ag, _mm512_srli_epi16(ag, 8)), mezzo);
    br = _mm512_add_epi16(_mm512_add_epi16(br, _mm512_srli_epi16(br, 8)), mezzo);
    // The high bytes of each word as a plain and (GCC 12 reports its own andnot as uninitialised).
    const __m512i alti = _mm512_set1_epi32(int(0xff00ff00u));
    return _mm512_add_epi8(s, _mm512_or_si512(_mm512_and_si512(ag, alti), _mm512_srli_epi16(br, 8)));
}

// The same sixteen pixels at a time, the last ones under a mask.
__attribute__((target("avx512f,avx512bw") CALVEXA_BLIT_OTTIMIZZATO)) void Blit_Avx512(uchar* a_dst, qsizetype a_dpl, const uchar* a_src,
                                                               qsizetype a_spl, int a_w, int a_h) {
    const __m512i alfa = _mm512_set1_epi32(int(0xff000000u));
    // One bit per pixel left: a width of 35 leaves 3 and gives binary 111. For a multiple of 16 it
    // is 0 and stays unused, because the last group is then a full one.
    const __mmask16 resto = __mmask16((1u << (a_w % 16)) - 1u);
    for (int row = 0; row < std::min(a_h, kRigheAvanti); ++row) ChiediRiga(a_dst + row * a_dpl, a_w * 4);
    for (int row = 0; row < a_h; ++row) {
        if (row + kRigheAvanti < a_h) ChiediRiga(a_dst + (row + kRigheAvanti) * a_dpl, a_w * 4);
        auto* dst = reinterpret_cast<uint32_t*>(a_dst + row * a_dpl);
        const auto* src = reinterpret_cast<const uint32_t*>(a_src + row * a_spl);
        for (int x = 0; x < a_w; x += 16) {
            const __mmask16 k = x + 16 <= a_w ? __mmask16(0xffff) : resto;
            const __m512i s = _mm512_maskz_loadu_epi32(k, src + x);
            const __mmask16 visibili = _mm512_test_epi32_mask(s, alfa);
            if (visibili == 0) continue;
            const __mmask16 opachi = _mm512_cmpeq_epi32_mask(_mm512_and_si512(s, alfa), alfa);
            // Lanes outside k were loaded as zero and are not opaque, so only the lanes within k
            // are asked. The masked store leaves the pixels beyond the row alone.
            if ((opachi & k) == k) {
                _mm512_mask_storeu_epi32(dst + x, k, s);
                continue;
            }
            _mm512_mask_storeu_epi32(dst + x, k, Gruppo_SourceOver512(s, _mm512_maskz_loadu_epi32(k, dst + x)));
        }
    }
}

TLivelloBlit LivelloDelProcessore() {
    // The processor is asked once. The sixteen-pixel version needs both features, since it works
    // on 16-bit words and bytes of wide registers.
    static const TLivelloBlit livello = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                                            ? TLivelloBlit::Avx512
                                        : __builtin_cpu_supports("avx2") ? TLivelloBlit::Avx2
                                                                         : TLivelloBlit::Painter;
    return livello;
}
#else
TLivelloBlit LivelloDelProcessore() { return TLivelloBlit::Painter; }
#endif

namespace {
std::optional<TLivelloBlit> g_livelloImposto;
}

TLivelloBlit LivelloBlit() { return g_livelloImposto.value_or(LivelloDelProcessore()); }

bool ImpostaLivelloBlit(TLivelloBlit a_livello) {
    // A level above what the processor has would end in an illegal instruction, so it is refused
    // and the level in force stays. The comparison relies on the levels being numbered in the
    // order of what they require.
    if (int(a_livello) > int(LivelloDelProcessore())) return false;
    g_livelloImposto = a_livello;
    return true;
}

void RipristinaLivelloBlit() { g_livelloImposto.reset(); }

// The painter's own bitmap when blends may write its buffer in place (made unshared when the
// painter began): the raster engine's premultiplied bitmap at one device pixel per pixel, with no
// device transform. Nothing for any other device.
bool BufferDelPainter(const QPainter* a_canvas, uchar*& a_bits, qsizetype& a_bpl, int& a_w, int& a_h) {
    if (!a_canvas || !a_canvas->isActive()) return false;
    // The raster engine's own bitmap only (a device painting elsewhere gets the call).
    if (!a_canvas->paintEngine() || a_canvas->paintEngine()->type() != QPaintEngine::Raster) return false;
    auto* bitmap = dynamic_cast<QImage*>(a_canvas->device());
    if (!bitmap || bitmap->format() != QImage::Format_ARGB32_Premultiplied || bitmap->devicePixelRatio() != 1.0)
        return false;
    if (!a_canvas->deviceTransform().isIdentity()) return false;
    // constBits avoids the detach that bits() makes on a shared image: a detached copy would take
    // the blends while the painter went on with the old buffer.
    a_bits = const_cast<uchar*>(bitmap->constBits());
    a_bpl = bitmap->bytesPerLine();
    a_w = bitmap->width();
    a_h = bitmap->height();
    return true;
}

// The picture's pixels: premultiplied, at one device pixel per pixel.
bool BlitDiretto(QPainter* a_canvas, QPointF a_at, const QImage& a_image, const TDisegnaSpiaggia_Pixel& a_pixel) {
#if defined(CALVEXA_BLIT_AVX2)
    // False leaves the picture to the painter; true means it is done, kept for later, or outside
    // the visible part. The conditions that follow are those under which a plain copy of pixel
    // rows equals what drawImage would do.
    const TLivelloBlit livello = LivelloBlit();
    if (livello == TLivelloBlit::Painter) return false;
    if (!a_canvas->isActive() || a_canvas->opacity() != 1.0 ||
        a_canvas->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // The one clip blended here is a band's: its rows. A band knows its bitmap.
    TDisegnaSpiaggia_Banda* banda = nullptr;
    if (a_canvas->hasClipping() && !(banda = TDisegnaSpiaggia_Banda::Di(a_canvas))) return false;
    uchar* bits = nullptr;
    qsizetype bpl = 0;
    int larghezza = 0, altezza = 0;
    if (banda && banda->Diretta()) {
        bits = banda->Bits();
        bpl = banda->Bpl();
        larghezza = banda->Larghezza();
        altezza = banda->Altezza();
    } else if (banda || !BufferDelPainter(a_canvas, bits, bpl, larghezza, altezza)) {
        return false;
    }
    if (!(std::abs(a_at.x()) < 1e6 && std::abs(a_at.y()) < 1e6)) return false;
    // Between two pixels the painter would have to filter the picture, so only whole places are
    // blended here.
    if (a_at.x() != std::floor(a_at.x()) || a_at.y() != std::floor(a_at.y())) return false;
    const int x = int(a_at.x()), y = int(a_at.y());
    // Recorded with the picture's full extent, before it is cut to the band: the band learns what
    // the drawing reaches, also beyond its own rows.
    if (banda) banda->Segna(x, y, double(x) + a_pixel.W, double(y) + a_pixel.H);
    // The visible part is the overlap of the picture with the bitmap and, if there is one, the
    // band. A picture at x = -5 starts at l = 0, and the source pointer then skips 5 pixels.
    const int l = std::max({0, x, banda ? banda->Sx() : 0}), t = std::max({0, y, banda ? banda->Da() : 0});
    const int r = std::min({larghezza, x + a_pixel.W, banda ? banda->Dx() : larghezza});
    const int b = std::min({altezza, y + a_pixel.H, banda ? banda->A() : altezza});
    if (r <= l || b <= t) return true;
    uchar* dst = bits + t * bpl + l * 4;
    const uchar* src = a_pixel.Bits + (t - y) * a_pixel.Bpl + (l - x) * 4;
    // The blend keeps a copy of the picture only when it waits: a copy's count is shared by every
    // thread that blits the picture.
    if (TDisegnaSpiaggia_BlitDifferiti::Tiene(a_canvas) &&
        TDisegnaSpiaggia_BlitDifferiti::Tieni(a_canvas, {dst, src, bpl, a_pixel.Bpl, l, t, r - l, b - t,
                                                         livello == TLivelloBlit::Avx512, a_image, {}}))
        return true;
    if (livello == TLivelloBlit::Avx512) Blit_Avx512(dst, bpl, src, a_pixel.Bpl, r - l, b - t);
    else Blit_Avx2(dst, bpl, src, a_pixel.Bpl, r - l, b - t);
    return true;
#else
    (void)a_canvas;
    (void)a_at;
    (void)a_image;
    (void)a_pixel;
    return false;
#endif
}

bool BlitDiretto(QPainter* a_canvas, QPointF a_at, const QImage& a_image) {
    if (a_image.format() != QImage::Format_ARGB32_Premultiplied || a_image.devicePixelRatio() != 1.0) return false;
    return BlitDiretto(a_canvas, a_at, a_image, TDisegnaSpiaggia_Pixel::Di(a_image));
}
}  // namespace DisegnaSpiaggia_Helpers_Unit_detail

bool DisegnaSpiaggia_Blit_Diretto() {
    return DisegnaSpiaggia_Helpers_Unit_detail::LivelloBlit() != DisegnaSpiaggia_Helpers_Unit_detail::TLivelloBlit::Painter;
}

void DisegnaSpiaggia_Blit(QPainter* a_canvas, QPointF a_at, const QImage& a_image) {
    if (!a_canvas || a_image.isNull()) return;
    if (DisegnaSpiaggia_Helpers_Unit_detail::BlitDiretto(a_canvas, a_at, a_image)) return;
    // From here the painter writes at once, so the blends kept below the picture have to be made
    // first. The size is taken in logical units, as drawImage places a picture with a device pixel
    // ratio.
    DisegnaSpiaggia_Blit_Scarica(a_canvas, QRectF(a_at, a_image.deviceIndependentSize()));
    a_canvas->drawImage(a_at, a_image);
}

void DisegnaSpiaggia_Blit(QPainter* a_canvas, QPointF a_at, const QImage& a_image, const TDisegnaSpiaggia_Pixel& a_pixel) {
    if (!a_canvas) return;
    // The prepared description spares looking at the image's format again. It must describe
    // a_image itself, since its pointer leads into that buffer and a kept blend holds a_image to
    // keep the buffer alive.
    if (a_pixel.Bits && DisegnaSpiaggia_Helpers_Unit_detail::BlitDiretto(a_canvas, a_at, a_image, a_pixel)) return;
    DisegnaSpiaggia_Blit(a_canvas, a_at, a_image);
}

TDisegnaSpiaggia_Pixel TDisegnaSpiaggia_Pixel::Di(const QImage& a_image) {
    // Empty Bits tell the caller that the picture cannot be blended directly.
    if (a_image.isNull() || a_image.format() != QImage::Format_ARGB32_Premultiplied || a_image.devicePixelRatio() != 1.0)
        return {};
    return {a_image.constBits(), a_image.width(), a_image.height(), a_image.bytesPerLine()};
}

// -------------------------------------------------------------------------------------------------
// Bands

namespace DisegnaSpiaggia_Helpers_Unit_detail {
namespace {
thread_local TDisegnaSpiaggia_Banda* g_banda = nullptr;
}
}  // namespace DisegnaSpiaggia_Helpers_Unit_detail

TDisegnaSpiaggia_Banda::TDisegnaSpiaggia_Banda(QPainter* a_canvas, int a_da, int a_a)
    : FCanvas(a_canvas), FDa(a_da), FA(a_a), FPrecedente(DisegnaSpiaggia_Helpers_Unit_detail::g_banda) {
    // Bands form a chain on their own thread, the newest first. The destructor puts the previous
    // one back, so they must end in the reverse order, on the thread that made them.
    DisegnaSpiaggia_Helpers_Unit_detail::g_banda = this;
    // The bitmap as the painter began on it: the blends write its buffer directly.
    if (!DisegnaSpiaggia_Helpers_Unit_detail::BufferDelPainter(a_canvas, FBits, FBpl, FLarghezza, FAltezza)) {
        FBits = nullptr;
        FBpl = 0;
        FLarghezza = FAltezza = 0;
    }
}

TDisegnaSpiaggia_Banda::TDisegnaSpiaggia_Banda(QPainter* a_canvas, int a_da, int a_a, int a_sx, int a_dx)
    : TDisegnaSpiaggia_Banda(a_canvas, a_da, a_a) {
    FSx = a_sx;
    FDx = a_dx;
}

TDisegnaSpiaggia_Banda::~TDisegnaSpiaggia_Banda() { DisegnaSpiaggia_Helpers_Unit_detail::g_banda = FPrecedente; }

// Finds the innermost band of this canvas on the current thread. A painter that has no band here
// gets null, and its clip then counts as an ordinary one.
TDisegnaSpiaggia_Banda* TDisegnaSpiaggia_Banda::Di(const QPainter* a_canvas) {
    for (auto* b = DisegnaSpiaggia_Helpers_Unit_detail::g_banda; b; b = b->FPrecedente)
        if (b->FCanvas == a_canvas) return b;
    return nullptr;
}

void TDisegnaSpiaggia_Banda::Segna(double a_sx, double a_da, double a_dx, double a_a) {
    // NaN or huge values cannot be turned into rows; the band then claims all of them, which costs
    // time but loses nothing.
    if (!(std::abs(a_da) < 1e8 && std::abs(a_a) < 1e8 && std::abs(a_sx) < 1e8 && std::abs(a_dx) < 1e8)) {
        FRighe.Tutte = true;
        return;
    }
    // The smallest whole-pixel box around all that was recorded so far: upper and left edges are
    // rounded down, lower and right edges up.
    FRighe.Da = std::min(FRighe.Da, int(std::floor(a_da)));
    FRighe.A = std::max(FRighe.A, int(std::ceil(a_a)));
    FRighe.Sx = std::min(FRighe.Sx, int(std::floor(a_sx)));
    FRighe.Dx = std::max(FRighe.Dx, int(std::ceil(a_dx)));
}

bool DisegnaSpiaggia_AreeRichieste(QPainter* a_canvas) {
    // Callers ask this before they measure an area: without a band or waiting blends nobody needs
    // it, and measuring text is expensive.
    return TDisegnaSpiaggia_Banda::Di(a_canvas) || TDisegnaSpiaggia_BlitDifferiti::InAttesa(a_canvas);
}

void DisegnaSpiaggia_Blit_Scarica(QPainter* a_canvas) {
    // Without an area nothing is known about the rows the next drawing reaches, so all are marked
    // and every kept blend of this canvas is made.
    if (auto* banda = TDisegnaSpiaggia_Banda::Di(a_canvas)) banda->SegnaTutte();
    TDisegnaSpiaggia_BlitDifferiti::Scarica(a_canvas);
}

void DisegnaSpiaggia_Blit_Scarica(QPainter* a_canvas, const QRectF& a_area) {
    if (auto* banda = TDisegnaSpiaggia_Banda::Di(a_canvas)) {
        // Antialiasing reaches a pixel or two beyond the area, as for the kept blends.
        const QRectF r = a_canvas->deviceTransform().mapRect(a_area);
        banda->Segna(r.left() - 2, r.top() - 2, r.right() + 2, r.bottom() + 2);
    }
    TDisegnaSpiaggia_BlitDifferiti::Scarica(a_canvas, a_area);
}

// -------------------------------------------------------------------------------------------------
// Kept blends

namespace DisegnaSpiaggia_Helpers_Unit_detail {
namespace {
std::atomic<int> g_bandeBlit{0};
thread_local TDisegnaSpiaggia_BlitDifferiti* g_differiti = nullptr;
// Below this many pixels the pool's hand-over costs more than it saves.
constexpr int64_t kPixelPerLePiuBande = 256 * 1024;
constexpr int kMassimoThread = 8;
constexpr int kLatoGriglia = 128;
// Fewer blends than this between hand-overs cost more to keep than they gain.
constexpr int64_t kBlendPerConsegna = 16;
// The balance is first drawn after 512 blends. At exactly 512, the 33rd hand-over ends the
// keeping, because 33 * 16 = 528 exceeds 512.
constexpr int64_t kBlendPrimaDiGiudicare = 512;
// More bands than threads: a band of sand alone is soon done and its thread takes another.
constexpr int kBandePerThread = 3;

void BlendRettangolo(const TDisegnaSpiaggia_BlitDifferiti::TBlend& a_b, int r0, int r1, int c0, int c1) {
    if (r1 <= r0 || c1 <= c0) return;
#if defined(CALVEXA_BLIT_AVX2)
    // Dst and Src both point at the blend's own top left pixel, so the same offset in rows and
    // columns moves them together. r1 and c1 are exclusive, and an empty rectangle, which Blend
    // may ask for between two finished parts, does nothing.
    const qsizetype dy = r0 - a_b.Top, dx = c0 - a_b.Left;
    uchar* dst = a_b.Dst + dy * a_b.Dpl + dx * 4;
    const uchar* src = a_b.Src + dy * a_b.Spl + dx * 4;
    if (a_b.Avx512) Blit_Avx512(dst, a_b.Dpl, src, a_b.Spl, c1 - c0, r1 - r0);
    else Blit_Avx2(dst, a_b.Dpl, src, a_b.Spl, c1 - c0, r1 - r0);
#else
    (void)a_b;
    (void)c0;
#endif
}

// The blend's part within the area not made yet: in strips of rows where the parts made are
// the same, the columns between them.
void Blend(const TDisegnaSpiaggia_BlitDifferiti::TBlend& a_b, const QRect& a_area) {
    // QRect's bottom and right are inclusive, hence the + 1 that turns them into exclusive limits.
    const int r0 = std::max(a_b.Top, a_area.top()), r1 = std::min(a_b.Top + a_b.H, a_area.bottom() + 1);
    const int c0 = std::max(a_b.Left, a_area.left()), c1 = std::min(a_b.Left + a_b.W, a_area.right() + 1);
    if (r1 <= r0 || c1 <= c0) return;
    if (a_b.Fatte.empty()) {
        BlendRettangolo(a_b, r0, r1, c0, c1);
        return;
    }
    // The upper and lower edges of the finished parts cut the area into strips. With rows and
    // columns 0 to 10 and a finished part in rows 2 to 4, columns 3 to 5, the strips are 0-2, 2-4
    // and 4-10; the middle one is blended in columns 0-3 and 5-10. A finished part must not be
    // blended again, as a translucent picture would come out denser there.
    thread_local std::vector<int> bordi;
    bordi.assign({r0, r1});
    for (const QRect& f : a_b.Fatte) {
        if (f.top() > r0 && f.top() < r1) bordi.push_back(f.top());
        if (f.bottom() + 1 > r0 && f.bottom() + 1 < r1) bordi.push_back(f.bottom() + 1);
    }
    std::sort(bordi.begin(), bordi.end());
    bordi.erase(std::unique(bordi.begin(), bordi.end()), bordi.end());
    thread_local std::vector<std::pair<int, int>> fatte;
    for (size_t i = 0; i + 1 < bordi.size(); ++i) {
        const int y0 = bordi[i], y1 = bordi[i + 1];
        fatte.clear();
        for (const QRect& f : a_b.Fatte)
            if (f.top() <= y0 && f.bottom() + 1 >= y1 && f.right() + 1 > c0 && f.left() < c1)
                fatte.emplace_back(std::max(c0, f.left()), std::min(c1, f.right() + 1));
        std::sort(fatte.begin(), fatte.end());
        // Walks from left to right, x being the first column not dealt with. Taking the maximum
        // copes with finished parts that overlap or lie within each other; what remains to the
        // right is done after the loop.
        int x = c0;
        for (const auto& [f0, f1] : fatte) {
            BlendRettangolo(a_b, y0, y1, x, f0);
            x = std::max(x, f1);
        }
        BlendRettangolo(a_b, y0, y1, x, c1);
    }
}

// The first row of a band of the bitmap.
int InizioBanda(int a_altezza, int a_bande, int a_banda) { return int(int64_t(a_altezza) * a_banda / a_bande); }

// The band of a row.
int BandaDellaRiga(int a_altezza, int a_bande, int a_riga) {
    // A first guess by proportion, then corrected by the true starts, as the rounding can put it
    // one off. Row 333 of 1000 in 3 bands is guessed as band 0 and moved to band 1, which starts
    // there.
    int b = int(int64_t(a_riga) * a_bande / std::max(1, a_altezza));
    while (b + 1 < a_bande && InizioBanda(a_altezza, a_bande, b + 1) <= a_riga) ++b;
    while (b > 0 && InizioBanda(a_altezza, a_bande, b) > a_riga) --b;
    return b;
}

// The blends and their lists by band belong to the caller, who waits for every band taken.
struct TLavoroABande {
    const std::vector<TDisegnaSpiaggia_BlitDifferiti::TBlend>* Blend = nullptr;
    const std::vector<std::vector<uint32_t>>* PerBanda = nullptr;
    int Altezza = 0, Bande = 0;
    std::atomic<int> Prossima{0}, Fatte{0};
    // Takes bands until none is left; each band puts down, over its rows, the blends that cross
    // it, in order.
    void Lavora() {
        // fetch_add hands a band to one thread only. Bands share no rows, so the threads write to
        // separate memory and need no lock, and within a band the order of the blends is kept.
        for (int b; (b = Prossima.fetch_add(1)) < Bande;) {
            const int da = InizioBanda(Altezza, Bande, b), a = InizioBanda(Altezza, Bande, b + 1);
            // Half the largest int stands for "the full width" and leaves room for the sums made
            // with it in Blend.
            const QRect banda(0, da, std::numeric_limits<int>::max() / 2, a - da);
            for (const uint32_t i : (*PerBanda)[size_t(b)]) DisegnaSpiaggia_Helpers_Unit_detail::Blend((*Blend)[i], banda);
            // The thread that finishes the last band wakes the caller waiting on this counter.
            if (Fatte.fetch_add(1) + 1 == Bande) Fatte.notify_all();
        }
    }
};
}  // namespace

void ImpostaBandeBlit(int a_bande) { g_bandeBlit = a_bande; }
int BandeBlit() { return g_bandeBlit; }
}  // namespace DisegnaSpiaggia_Helpers_Unit_detail

TDisegnaSpiaggia_BlitDifferiti::TDisegnaSpiaggia_BlitDifferiti(QPainter* a_canvas) : FCanvas(a_canvas) {
    using namespace DisegnaSpiaggia_Helpers_Unit_detail;
    // With a null canvas or a negative band setting the object stays inert: it is not put into the
    // chain, and pictures are blended at once.
    if (!a_canvas || g_bandeBlit < 0) {
        FCanvas = nullptr;
        return;
    }
    const QPaintDevice* device = a_canvas->device();
    FLarghezza = device ? device->width() : 0;
    FAltezza = device ? device->height() : 0;
    // Rounded up, so that a partly covered square at the edge exists too: 1000 pixels need 8
    // columns of 128.
    FColonneGriglia = (FLarghezza + kLatoGriglia - 1) / kLatoGriglia;
    FRigheGriglia = (FAltezza + kLatoGriglia - 1) / kLatoGriglia;
    FGriglia.resize(size_t(FColonneGriglia) * FRigheGriglia);
    FPrecedente = g_differiti;
    g_differiti = this;
}

TDisegnaSpiaggia_BlitDifferiti::~TDisegnaSpiaggia_BlitDifferiti() {
    if (!FCanvas) return;
    // What is still kept is written into the bitmap here, so the bitmap must still exist and its
    // painter's buffer be the same when the object ends.
    Scarica();
    // Scopes end in the reverse order they began.
    DisegnaSpiaggia_Helpers_Unit_detail::g_differiti = FPrecedente;
}

bool TDisegnaSpiaggia_BlitDifferiti::Tieni(QPainter* a_canvas, TBlend&& a_blend) {
    for (auto* d = DisegnaSpiaggia_Helpers_Unit_detail::g_differiti; d; d = d->FPrecedente)
        if (d->FCanvas == a_canvas) {
            using DisegnaSpiaggia_Helpers_Unit_detail::kLatoGriglia;
            if (!d->FAllaFine) return false;
            // Blends reach the painter's own bitmap only, within it.
            if (a_blend.Left < 0 || a_blend.Top < 0 || a_blend.Left + a_blend.W > d->FLarghezza ||
                a_blend.Top + a_blend.H > d->FAltezza || d->FBlend.size() >= std::numeric_limits<uint32_t>::max())
                return false;
            // The index is both the blend's place in FBlend and its rank in the drawing order. It
            // is entered in each grid square the blend touches: columns 120 to 139 touch squares 0
            // and 1. ScaricaArea then finds the blends of an area without looking through the
            // whole list.
            const auto indice = uint32_t(d->FBlend.size());
            for (int gy = a_blend.Top / kLatoGriglia; gy <= (a_blend.Top + a_blend.H - 1) / kLatoGriglia; ++gy)
                for (int gx = a_blend.Left / kLatoGriglia; gx <= (a_blend.Left + a_blend.W - 1) / kLatoGriglia; ++gx)
                    d->FGriglia[size_t(gy) * d->FColonneGriglia + gx].push_back(indice);
            d->FPixel += int64_t(a_blend.W) * a_blend.H;
            ++d->FTenuti;
            d->FBlend.push_back(std::move(a_blend));
            return true;
        }
    return false;
}

bool TDisegnaSpiaggia_BlitDifferiti::Tiene(QPainter* a_canvas) {
    // The innermost object of this canvas decides. Once it has given up keeping, the answer is
    // false and BlitDiretto spares the copy of the image.
    for (auto* d = DisegnaSpiaggia_Helpers_Unit_detail::g_differiti; d; d = d->FPrecedente)
        if (d->FCanvas == a_canvas) return d->FAllaFine;
    return false;
}

bool TDisegnaSpiaggia_BlitDifferiti::InAttesa(QPainter* a_canvas) {
    for (auto* d = DisegnaSpiaggia_Helpers_Unit_detail::g_differiti; d; d = d->FPrecedente)
        if (d->FCanvas == a_canvas) return !d->FBlend.empty();
    return false;
}

void TDisegnaSpiaggia_BlitDifferiti::Scarica(QPainter* a_canvas) {
    for (auto* d = DisegnaSpiaggia_Helpers_Unit_detail::g_differiti; d; d = d->FPrecedente)
        if (d->FCanvas == a_canvas) {
            // Nothing waiting: this does not count as a hand-over and leaves the balance as it is.
            if (d->FBlend.empty()) return;
            d->Scarica();
            // When the hand-overs come too often for the number of blends, keeping no longer pays
            // and is switched off for this object. It happens after the list is emptied, so
            // nothing is left waiting.
            if (++d->FConsegne * DisegnaSpiaggia_Helpers_Unit_detail::kBlendPerConsegna > d->FTenuti &&
                d->FTenuti >= DisegnaSpiaggia_Helpers_Unit_detail::kBlendPrimaDiGiudicare)
                d->FAllaFine = false;
            return;
        }
}

void TDisegnaSpiaggia_BlitDifferiti::Scarica(QPainter* a_canvas, const QRectF& a_area) {
    for (auto* d = DisegnaSpiaggia_Helpers_Unit_detail::g_differiti; d; d = d->FPrecedente)
        if (d->FCanvas == a_canvas) {
            if (d->FBlend.empty()) return;
            const QRectF r = a_canvas->deviceTransform().mapRect(a_area);
            // Antialiasing reaches a pixel beyond the area.
            constexpr double kMargine = 2;
            // Too far out, or NaN, for a conversion to int: everything kept is made instead.
            if (!(std::abs(r.top()) < 1e6 && std::abs(r.bottom()) < 1e6 && std::abs(r.left()) < 1e6 && std::abs(r.right()) < 1e6)) {
                d->Scarica();
                return;
            }
            const int x0 = int(std::floor(r.left() - kMargine)), y0 = int(std::floor(r.top() - kMargine));
            d->ScaricaArea(QRect(QPoint(x0, y0), QPoint(int(std::ceil(r.right() + kMargine)), int(std::ceil(r.bottom() + kMargine)))));
            return;
        }
}

void TDisegnaSpiaggia_BlitDifferiti::ScaricaArea(const QRect& a_area) {
    using namespace DisegnaSpiaggia_Helpers_Unit_detail;
    // Only what lies in the area is made now; the rest of each blend goes on waiting. Cutting to
    // the bitmap first also keeps the grid indices in range.
    const QRect area = a_area.intersected(QRect(0, 0, FLarghezza, FAltezza));
    if (area.isEmpty()) return;
    // As in the hand-over without an area, but all kept blends have to be made before the keeping
    // ends, since later pictures are blended at once and belong on top of them.
    if (++FConsegne * kBlendPerConsegna > FTenuti && FTenuti >= kBlendPrimaDiGiudicare) {
        Scarica();
        FAllaFine = false;
        return;
    }
    // The blends in the squares the area covers, in the order they were kept.
    thread_local std::vector<uint32_t> indici;
    indici.clear();
    for (int gy = area.top() / kLatoGriglia; gy <= area.bottom() / kLatoGriglia; ++gy)
        for (int gx = area.left() / kLatoGriglia; gx <= area.right() / kLatoGriglia; ++gx) {
            const auto& cella = FGriglia[size_t(gy) * FColonneGriglia + gx];
            indici.insert(indici.end(), cella.begin(), cella.end());
        }
    // A blend is listed by every square it touches, so the indices are sorted and made unique.
    // Ascending order is the drawing order, which decides what covers what.
    std::sort(indici.begin(), indici.end());
    indici.erase(std::unique(indici.begin(), indici.end()), indici.end());
    for (const uint32_t i : indici) {
        TBlend& b = FBlend[i];
        const QRect parte = QRect(b.Left, b.Top, b.W, b.H).intersected(area);
        if (parte.isEmpty()) continue;
        Blend(b, parte);
        // Remembered as finished, so that later hand-overs leave this part out.
        b.Fatte.push_back(parte);
    }
}

void TDisegnaSpiaggia_BlitDifferiti::Scarica() {
    using namespace DisegnaSpiaggia_Helpers_Unit_detail;
    if (FBlend.empty()) return;
    const int imposte = g_bandeBlit;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int thread = std::clamp(pool->maxThreadCount(), 1, kMassimoThread);
    // A positive setting fixes the number of bands, 0 leaves the choice to this code. With 8
    // threads there are 24 bands. A single thread, or fewer than 262144 pixels in total, gives one
    // band, made here without the pool.
    int bande = imposte > 0 ? imposte : thread * kBandePerThread;
    if (imposte <= 0 && (thread == 1 || FPixel < kPixelPerLePiuBande)) bande = 1;
    // There cannot be more bands than rows.
    bande = std::clamp(bande, 1, std::max(1, FAltezza));
    if (bande == 1) {
        const QRect tutta(0, 0, std::numeric_limits<int>::max() / 2, FAltezza);
        for (const auto& blend : FBlend) Blend(blend, tutta);
    } else {
        // Shared with the pool's tasks: one that starts after the calling thread took every band
        // finds none left and leaves, touching neither the bitmap nor the pictures.
        FPerBanda.resize(size_t(bande));
        // Emptied but not freed, so the lists keep their memory for the next hand-over.
        for (auto& lista : FPerBanda) lista.clear();
        for (size_t i = 0; i < FBlend.size(); ++i) {
            const TBlend& b = FBlend[i];
            // A blend goes into the list of each band its rows cross, from that of its first row
            // to that of its last. Going through the blends in order keeps each list in drawing
            // order.
            const int b1 = BandaDellaRiga(FAltezza, bande, b.Top + b.H - 1);
            for (int k = BandaDellaRiga(FAltezza, bande, b.Top); k <= b1; ++k) FPerBanda[size_t(k)].push_back(uint32_t(i));
        }
        auto lavoro = std::make_shared<TLavoroABande>();
        lavoro->Blend = &FBlend;
        lavoro->PerBanda = &FPerBanda;
        lavoro->Altezza = FAltezza;
        lavoro->Bande = bande;
        // The calling thread works too, so it asks for one helper less than there are threads. If
        // the pool is busy the caller makes the bands alone, and the work still ends.
        const int aiuti = std::min(thread, bande) - 1;
        for (int i = 0; i < aiuti; ++i) pool->start([lavoro] { lavoro->Lavora(); });
        lavoro->Lavora();
        // wait returns once the counter differs from f, and the loop looks again. Until the count
        // is complete another thread may still be reading FBlend and FPerBanda, so neither may be
        // touched before.
        for (int f; (f = lavoro->Fatte.load()) < bande;) lavoro->Fatte.wait(f);
    }
    // The blends and the grid go together, as the grid holds indices into the list. The totals of
    // kept blends and hand-overs stay, for the balance covers the life of the object.
    FBlend.clear();
    for (auto& cella : FGriglia) cella.clear();
    FPixel = 0;
}

// -------------------------------------------------------------------------------------------------
// TTextLayoutCache

double TTextLayoutCache::CalcolaFontSize(float a_fattore, bool a_conConvertitore, bool a_altaQualita, bool a_stampa,
                                         Currency a_stampaMoltiplica, Currency a_stampaAggiungi, int a_modo,
                                         Currency a_valore) {
    // A base size by pixels per metre, doubled for high quality, then adjusted. A factor of 79.92
    // in high quality gives 18 * 2 = 36. A percentage value of 1.5 makes this 54 on screen, while
    // in print it is capped at 1 and leaves 36. An absolute value replaces whatever was computed
    // before.
    double s = 14;
    if (a_conConvertitore) {
        if (a_fattore <= 30) s = 14;
        else if (a_fattore <= 90) s = 18;
        else if (a_fattore <= 120) s = 28;
        else s = 42;
    }
    if (a_altaQualita) s *= 2;
    if (a_stampa) {
        // The two print adjustments exclude each other; the multiplication wins when both are set.
        if (!a_stampaMoltiplica.IsZero()) s *= a_stampaMoltiplica.ToDouble();
        else if (!a_stampaAggiungi.IsZero()) s += a_stampaAggiungi.ToDouble();
    }
    const double valore = a_valore.ToDouble();
    if (a_modo == int(TFontSizeMode_Enum::fsm_Percentuale) && valore > 0) s *= a_stampa ? std::min(valore, 1.0) : valore;
    else if (a_modo == int(TFontSizeMode_Enum::fsm_Assoluto)) s = valore;
    // Also catches an absolute size of 0 or below.
    if (s <= 4) s = 14;
    return s;
}

// Longer texts get a smaller font so they fit the spot: up to four characters keep the full size,
// and at seven a size of 36 becomes 25.2.
double TTextLayoutCache::FattorePerLunghezza(int a_caratteri) {
    switch (a_caratteri) {
        case 5: return 0.9;
        case 6: return 0.8;
        case 7: return 0.7;
        case 8: return 0.6;
        case 9:
        case 10: return 0.5;
        default: return a_caratteri > 10 ? 1.0 / 1.6 : 1.0;
    }
}

void TTextLayoutCache::Crea(const TSpiaggia* /*a_spiaggia*/, const TDisegnaInfo* a_disegnoInfo) {
    const TConvertitore_Metri_Pixels_Nuovo* conv = a_disegnoInfo ? a_disegnoInfo->FConvertitoreMetriPixels.get() : nullptr;
    const TBeachView_Options_Cfg_Item* cfg = a_disegnoInfo ? a_disegnoInfo->FCfg.get() : nullptr;
    // The values in force before, kept to see below whether something that changes the look of a
    // text has changed.
    const float fattore = FFattoreDiScala_Metri_Pixels;
    const Currency testoInBasso = FTestoInBasso_FontSize;
    const double fontSize = FFontSize;
    FFattoreDiScala_Metri_Pixels = conv ? conv->FFattoreDiScala_Metri_Pixels : -1;
    FTestoInBasso_FontSize = cfg ? cfg->FTestoInBasso_FontSize : Currency::FromRaw(-10000);
    FFontSize = CalcolaFontSize(FFattoreDiScala_Metri_Pixels, conv != nullptr, cfg && cfg->FAltaQualita,
                                a_disegnoInfo && a_disegnoInfo->FStaiDisegnandoPerStampare,
                                a_disegnoInfo ? a_disegnoInfo->FStampa_MultiplyToFontSize : Currency(0),
                                a_disegnoInfo ? a_disegnoInfo->FStampa_AddToFontSize : Currency(0),
                                cfg ? int(cfg->FTestoInBasso_FontSize_Modo) : 0, cfg ? cfg->FTestoInBasso_FontSize : Currency(0));
    const QString famiglia = TDisegnaSpiaggia_Fonts::Famiglia(cfg ? cfg->FTestoInBasso_FontFamily : QString());
    // These tables have keys that carry a font's number but not its family, so a new family would
    // find the old one's entries. FLayouts can stay, because the font id in its keys contains the
    // family name.
    if (famiglia != FFamiglia) {
        FFonts.clear();
        FTestiDipinti.clear();
        FDipinti.Clear();
    }
    // A new epoch tells the memos of the spots that the picture they hold may no longer fit. It is
    // compared before FFamiglia takes its new value.
    if (famiglia != FFamiglia || FFontSize != fontSize || FFattoreDiScala_Metri_Pixels != fattore ||
        FTestoInBasso_FontSize != testoInBasso)
        ++FEpoca;
    FFamiglia = famiglia;
}

void TTextLayoutCache::NuovoFilo() {
    // Layouts and fonts go together with the current font's id, which the next call of Font sets
    // again. The painted pictures stay: they are plain pixels that refer to neither table.
    FLayouts.clear();
    FFonts.clear();
    FFontIdCorrente.clear();
    FFontChiaveCorrente = 0;
}

double TTextLayoutCache::FontSize_SettoreNome() const { return std::max(FFontSize, 20.0); }

namespace DisegnaSpiaggia_Helpers_Unit_detail {
QStaticText Nuovo_Layout(const QString& a_text, const QFont& a_font, double a_larghezza, bool a_aCapo) {
    QStaticText testo(a_text);
    // Plain text, so that a name with angle brackets is not read as markup.
    testo.setTextFormat(Qt::PlainText);
    testo.setPerformanceHint(QStaticText::AggressiveCaching);
    if (a_aCapo) {
        // A wrapped layout gets a width of at least 1 and centres its lines itself. Without
        // wrapping the layout keeps its natural width, and Disegna does the centring.
        testo.setTextWidth(std::max(1.0, a_larghezza));
        testo.setTextOption(QTextOption(Qt::AlignHCenter));
    }
    testo.prepare(QTransform(), a_font);
    return testo;
}
}  // namespace DisegnaSpiaggia_Helpers_Unit_detail
using DisegnaSpiaggia_Helpers_Unit_detail::Nuovo_Layout;

const QStaticText& TTextLayoutCache::Layout(const QString& a_text, const QFont& a_font, double a_larghezza,
                                            bool a_aCapo) {
    // The width is part of the key in quarter units, and only when wrapping: 50.1 and 50.0 both
    // give 200 and share a layout.
    const int larghezza = a_aCapo ? int(std::lround(a_larghezza * 4)) : 0;
    // The separator keeps text and font id from running into each other. The id is that of the
    // last call of Font, so a_font must be the font that call returned. The reference returned
    // holds until the table next changes.
    const QString chiave = a_text + QChar(0x1F) + FFontIdCorrente + QChar(0x1F) + QString::number(larghezza);
    auto it = FLayouts.find(chiave);
    if (it == FLayouts.end()) {
        if (FLayouts.size() > 50000) FLayouts.clear();
        it = FLayouts.insert(chiave, Nuovo_Layout(a_text, a_font, a_larghezza, a_aCapo));
    }
    return it.value();
}

void TTextLayoutCache::Disegna(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text, const QFont& a_font,
                               uint32_t a_colore, int a_flags) {
    if (!a_canvas || a_text.isEmpty()) return;
    const bool aCapo = (a_flags & Qt::TextWordWrap) != 0;
    const int larghezza = aCapo ? int(std::lround(a_rect.width() * 4)) : 0;
    // Builds the same key as Layout, piece by piece in one reserved string, so the two methods
    // share their entries.
    QString chiave;
    chiave.reserve(a_text.size() + 12);
    chiave += a_text;
    chiave += QChar(0x1F);
    chiave += FFontIdCorrente;
    chiave += QChar(0x1F);
    chiave += QString::number(larghezza);
    auto it = FLayouts.find(chiave);
    if (it == FLayouts.end()) {
        if (FLayouts.size() > 50000) FLayouts.clear();
        it = FLayouts.insert(chiave, Nuovo_Layout(a_text, a_font, a_rect.width(), aCapo));
    }
    const QStaticText& testo = it.value();
    const QSizeF size = testo.size();
    // A wrapped layout fills the width and starts at the left edge. Otherwise a text 20 wide in a
    // box 60 wide that starts at 100 is put at 120.
    const double x = aCapo ? a_rect.left() : a_rect.left() + (a_rect.width() - size.width()) / 2;
    double y = a_rect.top();
    if (a_flags & Qt::AlignVCenter) y = a_rect.top() + (a_rect.height() - size.height()) / 2;
    else if (a_flags & Qt::AlignBottom) y = a_rect.bottom() - size.height();
    // Each text painted once at its place, then blitted, where a picture gives its very pixels.
    TDisegnaSpiaggia_Dipinti::TChiave chiave_dipinto;
    chiave_dipinto.Testo = a_text;
    // The font's number in the upper 32 bits and the width in the lower 32, so neither can spill
    // into the other. Place, opacity and scale are added to the key by Disegna_Senza_Prova.
    chiave_dipinto.A = (int64_t(FFontChiaveCorrente) << 32) | uint32_t(larghezza);
    chiave_dipinto.B = aCapo ? 1 : 0;
    chiave_dipinto.Colore = a_colore;
    const auto disegna = [&](QPainter& p, QPointF a_at) {
        p.setFont(a_font);
        p.setPen(QColor::fromRgba(a_colore));
        p.drawStaticText(a_at, testo);
    };
    // The glyph test is handed over as a function because it lays the text out again; it runs only
    // for a text whose picture is not yet known.
    const auto ammesso = [&] {
        const QPaintDevice* device = a_canvas->device();
        return DisegnaSpiaggia_Helpers_Unit_detail::GlifiSeparati(a_text, a_font, device ? device->devicePixelRatio() : 1.0);
    };
    // Read before the attempt, which marks the note as incomplete when it fails. The text is then
    // noted as a step of its own, so the former state can be put back.
    const bool incompleta = FDipinti.NotaIncompleta();
    if (!aCapo && FDipinti.Disegna(a_canvas, chiave_dipinto, QPointF(x, y), QRectF(QPointF(0, 0), size), disegna, ammesso))
        return;
    // A text drawn directly is a step a note repeats as it is.
    FDipinti.NotaIncompleta_Ripristina(incompleta);
    // Its area is found only where blends wait, a band gathers its rows or a note keeps it for
    // later frames.
    const bool inAttesa = DisegnaSpiaggia_AreeRichieste(a_canvas);
    // Measured from (0, 0), independent of the text's place, as Ripeti moves a noted area to where
    // the step belongs.
    const QRectF area = inAttesa || FDipinti.Annotando() ? AreaDelTesto(QPointF(0, 0), testo, a_font) : QRectF();
    FDipinti.Annota_TestoDiretto(QPointF(x, y), {testo, a_font, a_colore, a_canvas->opacity(), area});
    // Must come before the drawing: the painter writes at once, and a blend still waiting below
    // the text would cover it later.
    if (inAttesa) DisegnaSpiaggia_Blit_Scarica(a_canvas, area.translated(x, y));
    disegna(*a_canvas, QPointF(x, y));
}

const QFont& TTextLayoutCache::Font(const QString& a_famiglia, double a_size, bool a_bold) {
    // QFont needs a pixel size above 0, and rounding to whole pixels also limits how many fonts
    // are kept.
    const int px = std::max(1, int(std::lround(a_size)));
    const bool settore = a_famiglia != FFamiglia;
    // Bold is the lowest bit, the size lies above it, and bit 24 marks a family other than the
    // current one. Size 36 in bold gives 73. The flag tells the current family from one other,
    // which is what the section names need.
    const int chiave = (settore ? 1 << 24 : 0) | (px << 1) | (a_bold ? 1 : 0);
    auto it = FFonts.find(chiave);
    if (it == FFonts.end()) {
        QFont font(a_famiglia);
        font.setPixelSize(px);
        font.setBold(a_bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        it = FFonts.insert(chiave, TFontVoce{font, a_famiglia + QString::number(chiave)});
    }
    // Layout and Disegna read these two for their keys. Where Font is written as an argument of
    // Disegna it is evaluated before the body starts, so they belong to the font passed in.
    FFontIdCorrente = it.value().Id;
    FFontChiaveCorrente = chiave;
    return it.value().Font;
}

void TTextLayoutCache::DrawText_Cella_Numero_VTop(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                                  uint32_t a_foregroundColor, bool a_bold) {
    QRectF r = a_rect;
    const double valore = FTestoInBasso_FontSize.ToDouble();
    // A large text is lifted so that it sits better in its spot: at 80 pixels per metre and a
    // value of 2 by 80 / 5 = 16, at 40 and 1.5 by 40 / 10 = 4. DrawText_Cella_Numero_VTop_ConOmbra
    // repeats this step and must stay in line with it.
    if (FFattoreDiScala_Metri_Pixels > 30 && valore > 1.2)
        r.translate(0, -(FFattoreDiScala_Metri_Pixels > 60 && valore > 1.8 ? FFattoreDiScala_Metri_Pixels / 5
                                                                           : FFattoreDiScala_Metri_Pixels / 10));
    if (a_text.isEmpty()) return;
    Disegna(a_canvas, r, a_text, Font(FFamiglia, FFontSize * FattorePerLunghezza(int(a_text.size())), a_bold),
            a_foregroundColor, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
}

// A store of painted texts that several caches can use together, so a text painted by one need not
// be painted again by another. A lock guards the table. Entries are copied out while it is held,
// so a reader keeps its picture even if the table is emptied right afterwards.
class TTextLayoutCache::TDipintiCondivisi {
public:
    // A picture's key in one cache, with what every cache of the drawing shares only in part.
    struct TChiave {
        TChiaveTestoDipinto Testo;
        // Family and render hints change the pixels but are missing from the key used within one
        // cache, so the shared key adds them.
        QString Famiglia;
        int Hints = 0;
        bool operator==(const TChiave&) const = default;
        friend size_t qHash(const TChiave& a_key, size_t a_seed) noexcept {
            return qHashMulti(a_seed, qHash(a_key.Testo, 0), a_key.Famiglia, a_key.Hints);
        }
    };
    bool Trova(const TChiave& a_chiave, TTestoDipinto& a_voce) const {
        std::lock_guard lock(FLock);
        const auto it = FVoci.constFind(a_chiave);
        if (it == FVoci.cend()) return false;
        a_voce = *it;
        return true;
    }
    void Metti(const TChiave& a_chiave, const TTestoDipinto& a_voce) {
        std::lock_guard lock(FLock);
        // The caches keep what they took: this only stops the store from growing without end.
        if (FVoci.size() > kMassimo) FVoci.clear();
        FVoci.insert(a_chiave, a_voce);
    }

private:
    static constexpr qsizetype kMassimo = 120000;
    mutable std::mutex FLock;
    QHash<TChiave, TTestoDipinto> FVoci;
};

std::shared_ptr<TTextLayoutCache::TDipintiCondivisi> TTextLayoutCache::NuoviDipintiCondivisi() {
    return std::make_shared<TDipintiCondivisi>();
}

void TTextLayoutCache::DrawText_Cella_Numero_VTop_ConOmbra(QPainter* a_canvas, const QRectF& a_ombra,
                                                          const QRectF& a_rect, const QString& a_text,
                                                          uint32_t a_coloreOmbra, uint32_t a_colore, bool a_bold,
                                                          TMemoConOmbra* a_memo) {
    // The memo belongs to one spot and is good only while all it was made from is unchanged; epoch
    // 0 marks it as unusable. It is checked before the early return, so an emptied text
    // invalidates it too.
    if (a_memo && (a_memo->Epoca != FEpoca || a_memo->Testo != a_text || a_memo->Rect != a_rect ||
                   a_memo->Ombra != a_ombra || a_memo->ColoreOmbra != a_coloreOmbra || a_memo->Colore != a_colore ||
                   a_memo->Bold != a_bold))
        a_memo->Epoca = 0;
    if (!a_canvas || a_text.isEmpty()) return;
    const auto* bitmap = dynamic_cast<const QImage*>(a_canvas->device());
    const double dx = a_ombra.left() - a_rect.left(), dy = a_ombra.top() - a_rect.top();
    // The picture stands for the two drawings only where blitting it gives the same pixels: a
    // bitmap at one device pixel per pixel, no transform or opacity, whole-pixel places.
    const bool dipinto = bitmap && std::abs(a_canvas->device()->devicePixelRatioF() - 1.0) < 1e-9 &&
                         a_canvas->transform().isIdentity() && a_canvas->opacity() == 1.0 &&
                         a_canvas->compositionMode() == QPainter::CompositionMode_SourceOver &&
                         a_rect.left() == std::floor(a_rect.left()) && a_rect.top() == std::floor(a_rect.top()) &&
                         dx == std::floor(dx) && dy == std::floor(dy) && std::abs(dx) < 64 && std::abs(dy) < 64 &&
                         std::abs(a_rect.width() - a_ombra.width()) < 1e-9;
    if (!dipinto) {
        // The shadow goes first, so the text lies on top of it.
        DrawText_Cella_Numero_VTop(a_canvas, a_ombra, a_text, a_coloreOmbra, a_bold);
        DrawText_Cella_Numero_VTop(a_canvas, a_rect, a_text, a_colore, a_bold);
        return;
    }
    // Reached only after the canvas has passed the test above, since the memo knows nothing of the
    // canvas. A memo without a picture stands for a text that paints nothing.
    if (a_memo && a_memo->Epoca != 0) {
        if (!a_memo->Immagine.isNull()) DisegnaSpiaggia_Blit(a_canvas, a_memo->Posizione, a_memo->Immagine, a_memo->Pixel);
        return;
    }
    QRectF r = a_rect;
    const double valore = FTestoInBasso_FontSize.ToDouble();
    if (FFattoreDiScala_Metri_Pixels > 30 && valore > 1.2)
        r.translate(0, -(FFattoreDiScala_Metri_Pixels > 60 && valore > 1.8 ? FFattoreDiScala_Metri_Pixels / 5
                                                                           : FFattoreDiScala_Metri_Pixels / 10));
    // The lift can leave the whole-pixel grid: 79.92 / 5 is 15.984, whereas 80 / 5 is 16. Text at
    // such a place has other edges than the picture, which is painted at a whole place, so both
    // texts are drawn directly.
    if (r.top() != std::floor(r.top())) {
        DrawText_Cella_Numero_VTop(a_canvas, a_ombra, a_text, a_coloreOmbra, a_bold);
        DrawText_Cella_Numero_VTop(a_canvas, a_rect, a_text, a_colore, a_bold);
        return;
    }
    const QFont& font = Font(FFamiglia, FFontSize * FattorePerLunghezza(int(a_text.size())), a_bold);
    const int larghezza = int(std::lround(r.width() * 4));
    // dx and dy were found to be whole and below 64, so the conversion loses nothing. The place is
    // not in the key: one picture serves all spots with the same text, font, width and colours.
    const TChiaveTestoDipinto chiave{a_text, FFontChiaveCorrente, larghezza, a_coloreOmbra, a_colore, int(dx), int(dy)};
    auto it = FTestiDipinti.find(chiave);
    if (it == FTestiDipinti.end()) {
        if (FTestiDipinti.size() > 60000) {
            FTestiDipinti.clear();
            // The memos made before are renewed along with the table.
            ++FEpoca;
        }
        TTestoDipinto voce;
        const TDipintiCondivisi::TChiave condivisa{chiave, FFamiglia, int(a_canvas->renderHints())};
        // The shared store is asked first, and only a miss there is painted. Two caches may paint
        // the same text at the same time; both results are equal, and the later one replaces the
        // earlier in the store.
        if (!FCondivisi || !FCondivisi->Trova(condivisa, voce)) {
            const QStaticText& testo = Layout(a_text, font, r.width(), true);
            // Painted as on the bitmap, from the text's place, with room for the shadow and for
            // glyphs that reach beyond the layout's box; then cut to the pixels painted.
            const QSizeF size = testo.size();
            // Room on the sides for glyphs that overhang: a font of 36 pixels gets 20. x0 and y0
            // also take in a shadow that lies to the left or above.
            const int margine = int(std::ceil(font.pixelSize() * 0.5)) + 2;
            const int x0 = int(std::floor(std::min(0.0, dx))) - margine, y0 = int(std::floor(std::min(0.0, dy))) - margine;
            const int w = int(std::ceil(std::max(size.width(), r.width()) + std::abs(dx))) + 2 * margine;
            const int h = int(std::ceil(size.height() + std::abs(dy))) + 2 * margine;
            QImage tela(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
            tela.fill(Qt::transparent);
            {
                QPainter p(&tela);
                p.setRenderHints(a_canvas->renderHints());
                // Puts the text's place at (0, 0) of the painter, so the shadow goes to (dx, dy)
                // and the text to the origin.
                p.translate(-x0, -y0);
                p.setFont(font);
                p.setPen(QColor::fromRgba(a_coloreOmbra));
                p.drawStaticText(QPointF(dx, dy), testo);
                p.setPen(QColor::fromRgba(a_colore));
                p.drawStaticText(QPointF(0, 0), testo);
            }
            const QRect area = AreaDipinta(tela, [](QRgb a_pixel) { return qAlpha(a_pixel) != 0; });
            if (!area.isEmpty()) {
                voce.Immagine = tela.copy(area);
                // The offset from the text's place to the corner of the cut picture, added again
                // when it is put down.
                voce.Origine = QPoint(x0, y0) + area.topLeft();
            }
            ++FDipintiFatti;
            if (FCondivisi) FCondivisi->Metti(condivisa, voce);
        }
        it = FTestiDipinti.insert(chiave, voce);
    }
    const QPointF posizione(r.left() + it->Origine.x(), r.top() + it->Origine.y());
    if (!it->Immagine.isNull()) DisegnaSpiaggia_Blit(a_canvas, posizione, it->Immagine);
    if (a_memo) {
        a_memo->Epoca = FEpoca;
        a_memo->Testo = a_text;
        a_memo->Rect = a_rect;
        a_memo->Ombra = a_ombra;
        a_memo->ColoreOmbra = a_coloreOmbra;
        a_memo->Colore = a_colore;
        a_memo->Bold = a_bold;
        // The memo holds the image itself, which keeps alive the buffer that Pixel points into
        // even after the tables are emptied.
        a_memo->Immagine = it->Immagine;
        a_memo->Pixel = TDisegnaSpiaggia_Pixel::Di(it->Immagine);
        a_memo->Posizione = posizione;
    }
}

void TTextLayoutCache::DrawText_Cella_Numero(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                             uint32_t a_foregroundColor) {
    Disegna(a_canvas, a_rect, a_text, Font(FFamiglia, FFontSize), a_foregroundColor, Qt::AlignCenter | Qt::TextWordWrap);
}

void TTextLayoutCache::DrawText_NomeSettore(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                            uint32_t a_foregroundColor) {
    // Section names have a fixed family and a size of at least 20, whatever family is set for the
    // spots. When the two families differ, the flag in Font's key keeps their fonts apart.
    Disegna(a_canvas, a_rect, a_text, Font(TDisegnaSpiaggia_Fonts::Famiglia(u"Arial"_s), FontSize_SettoreNome(), true),
            a_foregroundColor, Qt::AlignHCenter | Qt::AlignTop);
}

void TTextLayoutCache::DrawText_Cella_GiorniLiberi(QPainter* a_canvas, const QRectF& a_rect, int32_t a_gg_liberi) {
    Disegna(a_canvas, a_rect, QString::number(a_gg_liberi), Font(FFamiglia, FFontSize), 0xFF008000,
            Qt::AlignHCenter | Qt::AlignBottom);
}

void TTextLayoutCache::DrawText_Cella_Stagionale(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text) {
    Disegna(a_canvas, a_rect, a_text, Font(FFamiglia, FFontSize), 0xFFFFFFFF, Qt::AlignCenter);
}

void TTextLayoutCache::DrawText_Cella_NumeroDiGGLiberi_Grande(QPainter* a_canvas, const QRectF& a_rect,
                                                              const QString& AText, uint32_t a_foregroundColor) {
    if (AText.isEmpty()) return;
    // Short numbers can be larger: with a base size of 36 one digit gets 36 * 1.3 * 1.9 = 88.92,
    // rounded to 89 pixels, and two digits get 82.
    const double k = AText.size() == 1 ? 1.3 : AText.size() == 2 ? 1.2 : 1.0;
    Disegna(a_canvas, a_rect, AText, Font(FFamiglia, FFontSize * k * 1.9), a_foregroundColor, Qt::AlignCenter);
}

// -------------------------------------------------------------------------------------------------
// Shadows

QImage DisegnaSpiaggia_ApplicaOmbra(const QImage& a_source, uint32_t a_colore) {
    if (a_source.isNull()) return QImage();
    const QImage src = a_source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The blur's radius follows the smaller side and is at least 1: a picture of 48 by 60 gets 2.
    // Only the source's alpha is used from here on.
    const int w = src.width(), h = src.height(), r = std::max(1, std::min(w, h) / 24);
    // Two box passes: soft edges without a dependence on the platform's effects. Each pixel is the
    // whole-number mean of the values within r of it (fewer at the edges), the second pass's times
    // 6/10; the sums slide along the row and down the columns (a pixel's cost whatever r).
    std::vector<int> tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        int* riga = tmp.data() + size_t(y) * w;
        int s = 0;
        // The sum for the first pixel: itself and up to r neighbours to its right.
        for (int k = 0; k <= std::min(w - 1, r); ++k) s += qAlpha(line[k]);
        for (int x = 0; x < w; ++x) {
            const int da = std::max(0, x - r), a = std::min(w - 1, x + r);
            // Written before the sum moves on. With r = 1 and alphas 0, 0, 255, 255 the second
            // pixel gets 255 / 3 = 85. Then the value entering on the right is added and the one
            // leaving on the left taken away.
            riga[x] = s / (a - da + 1);
            if (x + 1 + r <= w - 1) s += qAlpha(line[x + 1 + r]);
            if (x - r >= 0) s -= qAlpha(line[x - r]);
        }
    }
    const QColor colore = QColor::fromRgba(a_colore);
    QRgb pixel[256];
    // One ready colour per alpha, so the inner loop below merely looks it up. The alpha of
    // a_colore itself is not used.
    for (int a = 0; a < 256; ++a) pixel[a] = qPremultiply(qRgba(colore.red(), colore.green(), colore.blue(), a));
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    std::vector<int> colonne(size_t(w), 0);
    for (int k = 0; k <= std::min(h - 1, r); ++k)
        for (int x = 0; x < w; ++x) colonne[size_t(x)] += tmp[size_t(k) * w + x];
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int n = std::min(h - 1, y + r) - std::max(0, y - r) + 1;
        // An area opaque all around reaches 255 * 6 / 10 = 153, the darkest the shadow gets, so
        // the index stays within the table.
        for (int x = 0; x < w; ++x) line[x] = pixel[(colonne[size_t(x)] / n) * 6 / 10];
        if (y + 1 + r <= h - 1)
            for (int x = 0; x < w; ++x) colonne[size_t(x)] += tmp[size_t(y + 1 + r) * w + x];
        // Removes the row that leaves the window. The divisor n shrinks at the upper and lower
        // edge in the same way, so edge pixels are true means too.
        if (y - r >= 0)
            for (int x = 0; x < w; ++x) colonne[size_t(x)] -= tmp[size_t(y - r) * w + x];
    }
    return out;
}

namespace {
// Shared by the threads that draw bands: each looks in its own copy first (the shadows are never
// dropped, so a copy never goes stale).
struct TShadowCache {
    std::mutex lock;
    QHash<int32_t, QImage> dict;
    int builds = 0;
};
TShadowCache& ShadowCache() {
    static TShadowCache cache;
    return cache;
}
// The key alone decides: the shadow is made from the first picture that comes with it, so one key
// must stand for one picture. It is built under the lock, which keeps two threads from making the
// same one. The reference lives in the thread's own table.
const QImage& Ombra(int32_t a_chiave, const QImage& a_spot) {
    thread_local QHash<int32_t, QImage> mie;
    if (auto it = mie.constFind(a_chiave); it != mie.constEnd()) return it.value();
    TShadowCache& cache = ShadowCache();
    QImage ombra;
    {
        std::lock_guard guard(cache.lock);
        auto it = cache.dict.constFind(a_chiave);
        if (it == cache.dict.constEnd()) {
            it = cache.dict.insert(a_chiave, DisegnaSpiaggia_ApplicaOmbra(a_spot));
            ++cache.builds;
        }
        ombra = it.value();
    }
    return mie.insert(a_chiave, ombra).value();
}

QRectF AllineaAlDispositivo(const QRectF& a_rect) {
    // The width is rounded by itself and not as the difference of two rounded edges, so icons of
    // one size stay the same size wherever they lie. Left 10.4 and width 31.6 give 10 and 32.
    return QRectF(std::round(a_rect.left()), std::round(a_rect.top()), std::round(a_rect.width()),
                  std::round(a_rect.height()));
}
}  // namespace

namespace {
// The icons of a beach come in a few sizes: each picture is scaled once per size, and every
// spot then copies pixels instead of filtering the picture again.
const QImage& Scalata(const QImage& a_source, const QSize& a_size, bool a_smooth) {
    struct Chiave {
        qint64 image;
        int w, h;
        bool smooth;
        bool operator==(const Chiave&) const = default;
    };
    struct Hash {
        size_t operator()(const Chiave& k) const {
            return std::hash<qint64>()(k.image) ^ (size_t(k.w) << 1) ^ (size_t(k.h) << 17) ^ size_t(k.smooth);
        }
    };
    // Shared by the threads that draw bands: each looks in its own copy first, dropped when the
    // shared one is.
    static std::mutex lock;
    static std::unordered_map<Chiave, QImage, Hash> cache;
    static std::atomic<uint64_t> epoca{1};
    struct TMie {
        uint64_t Epoca = 0;
        std::unordered_map<Chiave, QImage, Hash> Voci;
    };
    thread_local TMie mie;
    // cacheKey changes when an image's pixels are changed, so an altered picture does not find the
    // old scaled one.
    const Chiave chiave{a_source.cacheKey(), a_size.width(), a_size.height(), a_smooth};
    // The epoch grows when the shared table is emptied. A thread that sees another number than its
    // own drops its copies, so they do not pile up.
    if (const uint64_t e = epoca.load(std::memory_order_acquire); mie.Epoca != e) {
        mie.Voci.clear();
        mie.Epoca = e;
    }
    if (auto it = mie.Voci.find(chiave); it != mie.Voci.end()) return it->second;
    QImage scalata;
    {
        std::lock_guard guard(lock);
        auto it = cache.find(chiave);
        if (it == cache.end()) {
            // Emptied when too many sizes have gathered. Threads that took a picture earlier hold
            // their own reference to its pixels and are not affected.
            if (cache.size() > 4000) {
                cache.clear();
                epoca.fetch_add(1, std::memory_order_acq_rel);
            }
            it = cache.emplace(chiave, a_source.scaled(a_size, Qt::IgnoreAspectRatio,
                                                       a_smooth ? Qt::SmoothTransformation : Qt::FastTransformation))
                     .first;
        }
        scalata = it->second;
    }
    if (mie.Voci.size() > 4000) mie.Voci.clear();
    return mie.Voci.emplace(chiave, std::move(scalata)).first->second;
}

void DisegnaIcona(QPainter* p, const QRectF& a_rect, const QImage& a_image, bool a_smooth) {
    const QRectF r = AllineaAlDispositivo(a_rect);
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const QSize size(int(std::lround(r.width() * dpr)), int(std::lround(r.height() * dpr)));
    if (size.width() <= 0 || size.height() <= 0) return;
    // A scaled copy is put down only where the icon already starts on a whole pixel and the canvas
    // has no transform. An icon at 10.4 goes through the painter, which filters it at its exact
    // place; the waiting blends below are made first.
    if (std::abs(dpr - 1.0) < 1e-9 && p->transform().isIdentity() && std::abs(r.left() - a_rect.left()) < 1e-9 &&
        std::abs(r.top() - a_rect.top()) < 1e-9)
        DisegnaSpiaggia_Blit(p, r.topLeft(), Scalata(a_image, size, a_smooth));
    else {
        DisegnaSpiaggia_Blit_Scarica(p, a_rect);
        p->drawImage(a_rect, a_image);
    }
}
}  // namespace

void TDrawShadowSpotBitmapHelper::Draw_Shadow_Bmp(const QRectF& ARectF, TIconeArea_Insieme_Enum ASpotKind,
                                                  TIconeArea_Insieme_TipoEnum ASpotEntityKind, bool AIsBusy,
                                                  const QImage* ASpotBitmap, float AOpacity, bool ASmooth) {
    if (!ASpotBitmap || ASpotBitmap->isNull() || !FCanvas) return;
    const qreal opacitaPrima = FCanvas->opacity();
    FCanvas->setOpacity(AOpacity);
    // The shadow lies two units to the lower right and is drawn first, so the icon covers it.
    // Games get none, nor does a kind of 0 or below.
    if (ASpotKind > 0 && ASpotEntityKind != TIconeArea_Insieme_TipoEnum::iait_Giochi) {
        // Busy and free spots look different and need separate shadows: kind 12 uses key 12 when
        // free and 50012 when busy.
        const int32_t key = ASpotKind + (AIsBusy ? 50000 : 0);
        DisegnaIcona(FCanvas, AllineaAlDispositivo(ARectF.translated(2, 2)), Ombra(key, *ASpotBitmap), ASmooth);
    }
    DisegnaIcona(FCanvas, ARectF, *ASpotBitmap, ASmooth);
    FCanvas->setOpacity(opacitaPrima);
}

void DisegnaSpiaggia_DisegnaImmagine(QPainter* a_canvas, const QRectF& a_rect, const QImage& a_image, bool a_smooth) {
    if (a_canvas && !a_image.isNull()) DisegnaIcona(a_canvas, a_rect, a_image, a_smooth);
}

int TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount() {
    std::lock_guard guard(ShadowCache().lock);
    return ShadowCache().builds;
}
int TDrawShadowSpotBitmapHelper::ShadowCache_Count() {
    std::lock_guard guard(ShadowCache().lock);
    return int(ShadowCache().dict.size());
}

// -------------------------------------------------------------------------------------------------
// Spot moves

const QImage* TSpotDisplacement_DrawHelper::GetBitmap(bool AIsToday, int32_t ABmpIndex, uint32_t& ALineColor) {
    QString nome;
    // Moves of today are coloured by their index, and the line gets the colour that also names the
    // arrow's picture; an index beyond the list falls back to red. For other days there is a
    // single colour, so an index other than 0 is an error and throws.
    if (AIsToday) {
        switch (ABmpIndex) {
            case 0: nome = u"FF1744"_s; ALineColor = 0xFFFF1744; break;
            case 1: nome = u"FF8A65"_s; ALineColor = 0xFFFF8A65; break;
            case 2: nome = u"FFB74D"_s; ALineColor = 0xFFFFB74D; break;
            case 3: nome = u"FFD54F"_s; ALineColor = 0xFFFFD54F; break;
            case 4: nome = u"FFF176"_s; ALineColor = 0xFFFFF176; break;
            default: nome = u"FF1744"_s; ALineColor = 0xFFFF0000; break;
        }
    } else {
        if (ABmpIndex != 0) throw Exception(u"Error Message"_s);
        nome = u"4DD0E1"_s;
        ALineColor = 0xFF4DD0E1;
    }
    return TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"img_navigation_"_s + nome);
}

float TSpotDisplacement_DrawHelper::CalcBitmapAngleDeg(const QPointF& AStartPoint, const QPointF& AEndPoint) {
    // The angle by which a picture pointing up has to be turned clockwise: an end straight above
    // the start gives 0, one to the right gives 180 - 90 = 90.
    return float(std::atan2(AStartPoint.y() - AEndPoint.y(), AStartPoint.x() - AEndPoint.x()) * 57.295779513082320877 - 90);
}

std::unique_ptr<QImage> TSpotDisplacement_DrawHelper::RotateBitmap_AngleDeg(const QImage* ASourceBmp, float AAngleDeg) {
    if (!ASourceBmp) return nullptr;
    // The turned image grows to hold its corners: a square of 58 at 45 degrees becomes about 82
    // wide. The conversion gives the format that the blends and the shadow work with.
    QImage rotated = ASourceBmp->transformed(QTransform().rotate(AAngleDeg), Qt::SmoothTransformation);
    return std::make_unique<QImage>(rotated.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

namespace {
// An arrow's head turned and its shadow, kept by picture, angle and shadow colour: an arrow keeps
// its angle from frame to frame, and turning a picture smoothly costs more than drawing it.
struct TPuntaGirata {
    QImage Girata, Ombra;
};
TPuntaGirata PuntaGirata(const QImage* a_punta, float a_angolo, uint32_t a_effetto) {
    if (!a_punta) return {};
    static std::mutex lock;
    static std::map<std::tuple<qint64, uint32_t, uint32_t>, TPuntaGirata> punte;
    // The angle enters the key by its bits, so only exactly equal angles share a picture.
    const auto chiave = std::make_tuple(a_punta->cacheKey(), std::bit_cast<uint32_t>(a_angolo), a_effetto);
    {
        std::lock_guard guard(lock);
        if (const auto it = punte.find(chiave); it != punte.end()) return it->second;
    }
    // Turning and blurring run without the lock, so other threads are not held up. If two make the
    // same head, emplace keeps the first and both get that one. Results are returned by value,
    // because the table may be emptied at any later call.
    TPuntaGirata p;
    if (std::unique_ptr<QImage> girata = TSpotDisplacement_DrawHelper::RotateBitmap_AngleDeg(a_punta, a_angolo)) {
        p.Ombra = DisegnaSpiaggia_ApplicaOmbra(*girata, a_effetto);
        p.Girata = std::move(*girata);
    }
    std::lock_guard guard(lock);
    // A few arrows a day: the ones of days gone are let go now and then.
    if (punte.size() >= 1024) punte.clear();
    return punte.emplace(chiave, p).first->second;
}

// An arrow's line and its shadow, kept by all they are drawn from: an arrow stays from frame to
// frame, and a long one's line and blur cost more than putting both down.
struct TLineaConOmbra {
    QImage Linea, Ombra;
};
TLineaConOmbra LineaConOmbra(int a_w, int a_h, const QPointF& a_da, const QPointF& a_a, uint32_t a_colore, bool a_alta,
                             uint32_t a_effetto) {
    using TChiave = std::tuple<int, int, uint64_t, uint64_t, uint64_t, uint64_t, uint32_t, bool, uint32_t>;
    static std::mutex lock;
    static std::map<TChiave, TLineaConOmbra> linee;
    static int64_t pixel = 0;
    // The end points are relative to the line's own picture, so an equal arrow elsewhere on the
    // beach finds the same entry.
    const TChiave chiave{a_w, a_h, std::bit_cast<uint64_t>(a_da.x()), std::bit_cast<uint64_t>(a_da.y()),
                         std::bit_cast<uint64_t>(a_a.x()), std::bit_cast<uint64_t>(a_a.y()), a_colore, a_alta, a_effetto};
    {
        std::lock_guard guard(lock);
        if (const auto it = linee.find(chiave); it != linee.end()) return it->second;
    }
    TLineaConOmbra l;
    l.Linea = QImage(a_w, a_h, QImage::Format_ARGB32_Premultiplied);
    l.Linea.fill(Qt::transparent);
    {
        QPainter p(&l.Linea);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(a_colore), a_alta ? 6 : 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a_da, a_a);
    }
    l.Ombra = DisegnaSpiaggia_ApplicaOmbra(l.Linea, a_effetto);
    std::lock_guard guard(lock);
    // A few arrows a day, most of them short: those of days gone are let go now and then.
    if (pixel > 4 * 1024 * 1024 || linee.size() >= 1024) {
        linee.clear();
        pixel = 0;
    }
    pixel += int64_t(a_w) * a_h;
    return linee.emplace(chiave, l).first->second;
}
}  // namespace

void TSpotDisplacement_DrawHelper::Draw(QPainter* ADestCanvas, bool AAltaQualita, bool AIsSelected, bool AIsToday,
                                        int32_t ABmpIndex, const QPointF& AStartPoint, const QPointF& AEndPoint,
                                        float& AAngleDeg) {
    // The angle is computed before the canvas is tested, so a caller without a canvas still learns
    // it. The arrow is drawn by the painter itself, and blends waiting on the canvas must have
    // been made before.
    uint32_t lineColor = 0;
    const QImage* arrow = GetBitmap(AIsToday, ABmpIndex, lineColor);
    AAngleDeg = CalcBitmapAngleDeg(AStartPoint, AEndPoint);
    if (!ADestCanvas) return;
    const double left = std::min(AStartPoint.x(), AEndPoint.x()), top = std::min(AStartPoint.y(), AEndPoint.y());
    // At least 1, since a horizontal or vertical line has no extent on one axis and an image
    // without height could not be painted on.
    const int w = std::max(1, int(std::max(AStartPoint.x(), AEndPoint.x()) - left));
    const int h = std::max(1, int(std::max(AStartPoint.y(), AEndPoint.y()) - top));
    const double lato = AAltaQualita ? 116 : 58;
    // The selected move is told from the others by a red shadow instead of a black one.
    const uint32_t effetto = AIsSelected ? 0xFFFF0000 : 0xFF000000;

    const TLineaConOmbra line =
        LineaConOmbra(w, h, AStartPoint - QPointF(left, top), AEndPoint - QPointF(left, top), lineColor, AAltaQualita, effetto);
    ADestCanvas->save();
    ADestCanvas->setOpacity(1);
    ADestCanvas->drawImage(QRectF(left + 2, top + 2, w, h), line.Ombra);
    ADestCanvas->drawImage(QRectF(left, top, w, h), line.Linea);
    if (const TPuntaGirata punta = PuntaGirata(arrow, AAngleDeg, effetto); !punta.Girata.isNull()) {
        const QImage& ombra = punta.Ombra;
        // Centred on the end point and moved by 2 like the line's shadow. The shadow keeps the
        // size of the turned picture, while the head itself is fitted into the square of side
        // lato.
        ADestCanvas->drawImage(QPointF(AEndPoint.x() - ombra.width() / 2.0 + 2, AEndPoint.y() - ombra.height() / 2.0 + 2),
                               ombra);
        ADestCanvas->setRenderHint(QPainter::SmoothPixmapTransform, true);
        ADestCanvas->drawImage(QRectF(AEndPoint.x() - lato / 2, AEndPoint.y() - lato / 2, lato, lato), punta.Girata);
    }
    ADestCanvas->restore();
}

// Gives the rectangles of device pixels that Draw may touch, so that a redraw can be limited to
// them. It repeats the measures used there, and a change to the pen, the offsets or the head's
// size has to be made in both. Strips along the line cover far less than one box around a slanted
// arrow.
std::vector<QRect> TSpotDisplacement_DrawHelper::DevicePixels(bool AAltaQualita, bool AIsToday, int32_t ABmpIndex,
                                                              const QPointF& AStartPoint, const QPointF& AEndPoint,
                                                              double a_scala) {
    // As Draw puts them down: the line's picture at (left, top), its shadow 2 pixels lower right,
    // blurred r pixels along each side, the head and its shadow about the end.
    uint32_t lineColor = 0;
    const QImage* arrow = GetBitmap(AIsToday, ABmpIndex, lineColor);
    const double left = std::min(AStartPoint.x(), AEndPoint.x()), top = std::min(AStartPoint.y(), AEndPoint.y());
    const int w = std::max(1, int(std::max(AStartPoint.x(), AEndPoint.x()) - left));
    const int h = std::max(1, int(std::max(AStartPoint.y(), AEndPoint.y()) - top));
    const double lato = AAltaQualita ? 116 : 58;
    const int r = std::max(1, std::min(w, h) / 24);
    // From the line's middle: half the pen, a pixel of smoothing and one of rounding, the shadow's
    // offset and blur, and one more.
    const double m = (AAltaQualita ? 6 : 3) / 2.0 + 2 + 2 + r + 1;
    const auto dispositivo = [a_scala](const QRectF& a_r) {
        // Rounded outwards, with a pixel more on each side: QRect's corners are inclusive, so the
        // rounded-up right edge already counts as one.
        return QRect(QPoint(int(std::floor(a_r.left() * a_scala)) - 1, int(std::floor(a_r.top() * a_scala)) - 1),
                     QPoint(int(std::ceil(a_r.right() * a_scala)), int(std::ceil(a_r.bottom() * a_scala))));
    };
    std::vector<QRect> rr;
    // The line's and its shadow's pictures, which hold them.
    const QRect limiti = dispositivo(QRectF(left - 1, top - 1, w + 4, h + 4));
    // Strips across the longer side, 32 device pixels each, in steps of 4 pixels: side by side,
    // never overlapping.
    const bool lungoX = w >= h;
    // Clearing the two lowest bits rounds down to a multiple of 4, for negative numbers too: -2
    // becomes -4.
    const int da = (lungoX ? limiti.left() : limiti.top()) & ~3, a = lungoX ? limiti.right() + 1 : limiti.bottom() + 1;
    // s runs along the longer side and t across it, so one loop serves flat and steep lines alike.
    const double s0 = lungoX ? AStartPoint.x() : AStartPoint.y(), s1 = lungoX ? AEndPoint.x() : AEndPoint.y();
    const double t0 = lungoX ? AStartPoint.y() : AStartPoint.x(), t1 = lungoX ? AEndPoint.y() : AEndPoint.x();
    constexpr int kStriscia = 32;
    for (int c = da; c < a; c += kStriscia) {
        const double l0 = c / a_scala - m, l1 = (c + kStriscia) / a_scala + m;
        double q0 = 0, q1 = 0;
        // No length along the longer side: the division below is impossible, so a strip near the
        // point takes the whole extent across.
        if (s1 == s0) {
            if (s0 < l0 || s0 > l1) continue;
            q0 = std::min(t0, t1);
            q1 = std::max(t0, t1);
        } else {
            // The part of the line within the strip, as fractions of its length. For a line from
            // (0, 0) to (320, 160) at scale 1 in normal quality, m is 12.5. The strip of columns
            // 28 to 59 then sees the line between 15.5 and 72.5, at heights 7.75 to 36.25, and
            // covers rows -2 to 50 once cut to the picture.
            double u0 = (l0 - s0) / (s1 - s0), u1 = (l1 - s0) / (s1 - s0);
            if (u0 > u1) std::swap(u0, u1);
            u0 = std::max(u0, 0.0);
            u1 = std::min(u1, 1.0);
            if (u0 > u1) continue;
            q0 = std::min(t0 + u0 * (t1 - t0), t0 + u1 * (t1 - t0));
            q1 = std::max(t0 + u0 * (t1 - t0), t0 + u1 * (t1 - t0));
        }
        const int e0 = int(std::floor((q0 - m) * a_scala)) - 1, e1 = int(std::ceil((q1 + m) * a_scala)) + 1;
        QRect striscia = lungoX ? QRect(QPoint(c, e0), QPoint(c + kStriscia - 1, e1)) : QRect(QPoint(e0, c), QPoint(e1, c + kStriscia - 1));
        striscia &= limiti;
        if (!striscia.isEmpty()) rr.push_back(striscia);
    }
    QRectF testa(AEndPoint.x() - lato / 2, AEndPoint.y() - lato / 2, lato, lato);
    if (arrow && !arrow->isNull()) {
        // Half the diagonal, since the shadow is not scaled and may have been turned by whatever
        // angle; plus 2 for rounding.
        const double d = std::hypot(double(arrow->width()), double(arrow->height())) / 2 + 2;
        testa |= QRectF(AEndPoint.x() + 2 - d, AEndPoint.y() + 2 - d, 2 * d, 2 * d);
    }
    rr.push_back(dispositivo(testa.adjusted(-2, -2, 2, 2)));
    return rr;
}

// -------------------------------------------------------------------------------------------------
// Stay lengths and kinds

QString TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_DisplayText_forLegend(TSpot_BeachImage_DaysGroup AGroup) {
    switch (AGroup) {
        case TSpot_BeachImage_DaysGroup::sbidg_1_day: return u"1 giorno"_s;
        case TSpot_BeachImage_DaysGroup::sbidg_60_up_days: return u"Stagionale"_s;
        case TSpot_BeachImage_DaysGroup::sbidg_2_6_days:
        case TSpot_BeachImage_DaysGroup::sbidg_7_13_days:
        case TSpot_BeachImage_DaysGroup::sbidg_14_29_days:
        case TSpot_BeachImage_DaysGroup::sbidg_30_59_days: {
            int32_t da = 0, a = 0;
            DaysGroup_to_Days(AGroup, da, a);
            return Format(u"%d gg - %d gg"_s, {da, a});
        }
    }
    return QString();
}

void TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_Days(TSpot_BeachImage_DaysGroup AGroup, int32_t& ADaysMin,
                                                          int32_t& ADaysMax) {
    switch (AGroup) {
        case TSpot_BeachImage_DaysGroup::sbidg_1_day: ADaysMin = 1; ADaysMax = 1; return;
        case TSpot_BeachImage_DaysGroup::sbidg_2_6_days: ADaysMin = 2; ADaysMax = 6; return;
        case TSpot_BeachImage_DaysGroup::sbidg_7_13_days: ADaysMin = 7; ADaysMax = 13; return;
        case TSpot_BeachImage_DaysGroup::sbidg_14_29_days: ADaysMin = 14; ADaysMax = 29; return;
        case TSpot_BeachImage_DaysGroup::sbidg_30_59_days: ADaysMin = 30; ADaysMax = 59; return;
        // The maximum 0 means that there is no upper limit. The legend has a text of its own for
        // this group and does not print the range.
        case TSpot_BeachImage_DaysGroup::sbidg_60_up_days: ADaysMin = 60; ADaysMax = 0; return;
    }
    ADaysMin = 0;
    ADaysMax = 0;
}

int32_t TSpot_BeachImage_DaysGroup_Helper::DaysGroup_to_DaysMin(TSpot_BeachImage_DaysGroup AGroup) {
    int32_t da = 0, a = 0;
    DaysGroup_to_Days(AGroup, da, a);
    return da;
}

bool TSpot_BeachImage_DaysGroup_Helper::DaysGroup_SetImage(TSpot_BeachImage_DaysGroup AGroup, QImage* ADest) {
    // The shortest stay of a group picks its picture. The one-day group has none, so the result is
    // false and ADest stays as it was.
    const QImage* image = GetBitmap_forStayDays(DaysGroup_to_DaysMin(AGroup));
    if (!image || !ADest) return false;
    *ADest = image->copy();
    return true;
}

const QImage* GetBitmap_forStayDays(int32_t a_days) {
    if (a_days < 2) return nullptr;
    // Asked for every busy spot of a drawing, by every band's thread: the library keeps its
    // pictures for the whole run, so they are looked up once.
    static const std::array<const QImage*, 5> immagini = [] {
        std::array<const QImage*, 5> out{};
        const QString nomi[] = {u"imgSpiaggia_Cella_2gg"_s, u"imgSpiaggia_Cella_7gg"_s, u"imgSpiaggia_Cella_14gg"_s,
                                u"imgSpiaggia_Cella_30gg"_s, u"imgSpiaggia_Cella_Stagionale"_s};
        for (size_t i = 0; i < out.size(); ++i) out[i] = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(nomi[i]);
        return out;
    }();
    // The limits must agree with the ranges of DaysGroup_to_Days: 6 days give the first picture, 7
    // the second, 60 the last. Below 2 days there is none.
    return immagini[a_days >= 60 ? 4 : a_days >= 30 ? 3 : a_days >= 14 ? 2 : a_days >= 7 ? 1 : 0];
}

const QImage* TSpot_EntityKind_Icon_Helper::GetBitmap_forSpotEntityKind(TIconeArea_Insieme_TipoEnum ASpotEntityKind) {
    using T = TIconeArea_Insieme_TipoEnum;
    QString nome;
    switch (ASpotEntityKind) {
        case T::iait_Ombrellone: nome = u"imgSpotEntityKind_Ombrellone"_s; break;
        case T::iait_Tenda: nome = u"imgSpotEntityKind_Tenda"_s; break;
        case T::iait_Lettino: nome = u"imgSpotEntityKind_Lettino"_s; break;
        case T::iait_Cabina: nome = u"imgSpotEntityKind_Cabina"_s; break;
        case T::iait_Canoa: nome = u"imgSpotEntityKind_Canoa"_s; break;
        default: return nullptr;
    }
    return TFrame_IMMAGINI::GetInstance()->GetBitmapByName(nome);
}

bool TSpot_EntityKind_Icon_Helper::SetImage_forSpotEntityKind(TIconeArea_Insieme_TipoEnum ASpotEntityKind, QImage* ADest) {
    // A kind without a picture, or a null destination, gives false and leaves ADest alone.
    // Otherwise it gets a copy of its own.
    const QImage* image = GetBitmap_forSpotEntityKind(ASpotEntityKind);
    if (!image || !ADest) return false;
    *ADest = image->copy();
    return true;
}

namespace {
bool CaricaIcona(QImage* a_bmp, TIconeArea_Insieme_Enum a_insieme, const QString& a_file) {
    if (!a_bmp) return false;
    const QString path = TIconeAreaHelper::Insieme_to_FilePathAndName(a_insieme, a_file, false);
    // No path for this set: the bitmap is emptied, so the icon of an earlier set does not stay
    // visible.
    if (path.isEmpty()) {
        *a_bmp = QImage();
        return false;
    }
    return TQBX_BitmapLoaderHelper::LoadInBitmap(path, a_bmp);
}
}  // namespace

std::unique_ptr<TPacchetto_Risorsa_Count_List> TLL_Packets::CreatePacketsResourcesCount() {
    const TCalvexa_TieniDati tieni;  // the packages stay alive while they are counted
    const TElencoDi_Pacchetto* pacchetti = Prenotazione_DatiDelProgetto::Pacchetti();
    return TPacchetto_Risorsa_Count_Factory::CreateFromPacketsArray(
        pacchetti ? pacchetti->ToArray(TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_NonSpecificato)
                  : QList<TPacchetto*>());
}

bool SpotImage_LoadFreeIcon(QImage* a_bmp, TIconeArea_Insieme_Enum a_insieme) {
    return CaricaIcona(a_bmp, a_insieme, u"Libero.png"_s);
}
bool SpotImage_LoadBusyIcon(QImage* a_bmp, TIconeArea_Insieme_Enum a_insieme) {
    return CaricaIcona(a_bmp, a_insieme, u"Occupato.png"_s);
}

// -------------------------------------------------------------------------------------------------
// Spot positions

TSlotIdAsNumberDict* TSlotIdAsNumberDict::Instance() {
    static TSlotIdAsNumberDict instance;
    return &instance;
}

int32_t TSlotIdAsNumberDict::Add(const QString& ASlotId) {
    auto it = FDict_SlotIdAsString_SlotIdAsNumber.constFind(ASlotId);
    if (it != FDict_SlotIdAsString_SlotIdAsNumber.constEnd()) return it.value();
    // Numbers start at 1 and follow each other without gaps, as long as ids are only ever added.
    // TSlotPositionList uses number - 1 as an index and 0 for "no entry".
    const int32_t number = int32_t(FDict_SlotIdAsString_SlotIdAsNumber.size()) + 1;
    FDict_SlotIdAsString_SlotIdAsNumber.insert(ASlotId, number);
    return number;
}

int32_t TSlotIdAsNumberDict::Get(const QString& ASlotId) const {
    return FDict_SlotIdAsString_SlotIdAsNumber.value(ASlotId, -1);
}

void TSlotPositionList::Add(const QString& ASpotId, const QRectF& ABounds, bool AIsFree, bool AIsSelected) {
    Add(TSlotIdAsNumberDict::Instance()->Add(ASpotId), ABounds, AIsFree, AIsSelected);
}

namespace {
// Exactly (QRectF's own == is fuzzy).
bool StessoRettangolo(const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}
}  // namespace

void TSlotPositionList::Clear() {
    // The pointer is let go instead of the vector being emptied, because a copy of this list may
    // share the vector and must keep its entries.
    FVoci.reset();
    FCount = 0;
    FLuoghi = Generazione_Nuova();
}

void TSlotPositionList::Add(int32_t ASpotId_AsInt, const QRectF& ABounds, bool AIsFree, bool AIsSelected) {
    if (ASpotId_AsInt <= 0) return;
    // Room for every id numbered so far at once: a frame lists them all.
    const size_t tutti = std::max<size_t>(size_t(ASpotId_AsInt), size_t(TSlotIdAsNumberDict::Instance()->Count()));
    if (!FVoci) {
        FVoci = std::make_shared<std::vector<TSlotPosition>>(tutti);
    } else if (FVoci.use_count() > 1) {
        auto copia = std::make_shared<std::vector<TSlotPosition>>(std::max(tutti, FVoci->size()));
        std::copy(FVoci->begin(), FVoci->end(), copia->begin());
        FVoci = std::move(copia);
    }
    std::vector<TSlotPosition>& voci = *FVoci;
    // Grows by at least half, so ids that arrive one by one do not cause a copy each time.
    if (voci.size() < size_t(ASpotId_AsInt)) voci.resize(std::max(tutti, voci.size() * 3 / 2));
    TSlotPosition& voce = voci[size_t(ASpotId_AsInt) - 1];
    const bool nuova = voce.SlotId_AsNumber == 0;
    if (nuova) ++FCount;
    // The generation stands for the places alone. A spot that merely becomes busy or selected
    // keeps it, so StessePosizioni can still answer at once.
    if (nuova || !StessoRettangolo(voce.Bounds, ABounds)) FLuoghi = Generazione_Nuova();
    voce = TSlotPosition{ASpotId_AsInt, ABounds, AIsFree, AIsSelected};
}

// Null for a number out of range and for a gap nobody filled, so the -1 that Get returns for an
// unknown id may be passed on. The pointer holds until the list next changes.
const TSlotPosition* TSlotPositionList::Find_bySlotId_AsInt(int32_t ASpotId_AsInt) const {
    if (!FVoci || ASpotId_AsInt <= 0 || size_t(ASpotId_AsInt) > FVoci->size()) return nullptr;
    const TSlotPosition& voce = (*FVoci)[size_t(ASpotId_AsInt) - 1];
    return voce.SlotId_AsNumber == 0 ? nullptr : &voce;
}

bool TSlotPositionList::StessePosizioni(const TSlotPositionList& a_altra) const {
    // The same storage or the same generation settles it without a comparison. Different
    // generations may still hold equal places, as after a frame listed anew, and then the entries
    // decide.
    if (FVoci == a_altra.FVoci || FLuoghi == a_altra.FLuoghi) return true;
    if (FCount != a_altra.FCount) return false;
    // The two vectors may differ in length through their growth alone; what lies beyond the
    // shorter one counts as empty.
    const size_t n = std::max(FVoci ? FVoci->size() : 0, a_altra.FVoci ? a_altra.FVoci->size() : 0);
    for (size_t i = 0; i < n; ++i) {
        const TSlotPosition* a = FVoci && i < FVoci->size() ? &(*FVoci)[i] : nullptr;
        const TSlotPosition* b = a_altra.FVoci && i < a_altra.FVoci->size() ? &(*a_altra.FVoci)[i] : nullptr;
        const bool haA = a && a->SlotId_AsNumber != 0, haB = b && b->SlotId_AsNumber != 0;
        if (haA != haB || (haA && (a->SlotId_AsNumber != b->SlotId_AsNumber || !StessoRettangolo(a->Bounds, b->Bounds))))
            return false;
    }
    return true;
}

// -------------------------------------------------------------------------------------------------
// Arrival and departure pictures

TArrivalsAndDeparturesImagesCache::Voce TArrivalsAndDeparturesImagesCache::Prendi(const QString& a_nome) {
    Voce voce;
    voce.Bmp = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(a_nome);
    // A picture that is not found leaves Bmp null, and its size is not asked.
    if (voce.Bmp) voce.SourceRect = QRectF(0, 0, voce.Bmp->width(), voce.Bmp->height());
    return voce;
}

TArrivalsAndDeparturesImagesCache::TArrivalsAndDeparturesImagesCache()
    : FArrivals_BmpA(Prendi(u"img_arrow_down_bold_32px_red"_s)),
      FArrivals_BmpB(Prendi(u"img_arrow_down_bold_32px_37474F"_s)),
      FArrivals_BmpC(Prendi(u"img_arrow_down_bold_32px_00E5FF"_s)),
      FDepartures_BmpA(Prendi(u"img_arrow_up_bold_EEFF41"_s)),
      FDepartures_BmpB(Prendi(u"img_arrow_up_bold_EEFF41_vuota"_s)) {}

const QImage* TArrivalsAndDeparturesImagesCache::GetOneDayArrival(QRectF& ABitmapSourceRect) const {
    ABitmapSourceRect = FArrivals_BmpB.SourceRect;
    return FArrivals_BmpB.Bmp;
}
const QImage* TArrivalsAndDeparturesImagesCache::GetOneDayDeparture(QRectF& ABitmapSourceRect) const {
    ABitmapSourceRect = FDepartures_BmpA.SourceRect;
    return FDepartures_BmpA.Bmp;
}
const QImage* TArrivalsAndDeparturesImagesCache::GetTwoOrMoreDaysArrival(QRectF& ABitmapSourceRect) const {
    ABitmapSourceRect = FArrivals_BmpC.SourceRect;
    return FArrivals_BmpC.Bmp;
}
const QImage* TArrivalsAndDeparturesImagesCache::GetTwoOrMoreDaysDeparture(bool AImminentDeparture,
                                                                           QRectF& ABitmapSourceRect) const {
    // A departure that is near gets the same arrow as a one-day departure, a later one the other
    // picture. The source rectangle always goes with the picture returned.
    const Voce& voce = AImminentDeparture ? FDepartures_BmpA : FDepartures_BmpB;
    ABitmapSourceRect = voce.SourceRect;
    return voce.Bmp;
}

// -------------------------------------------------------------------------------------------------
// Caches of the renderer

namespace DisegnaSpiaggia_Cache_Unit {
TBitmapCache::TBitmapCache() : FInsiemi(std::make_unique<TIconeArea_Insieme_List_BitmapsCache>()) {}
TBitmapCache::~TBitmapCache() { DeallocaBitmap(); }
bool TBitmapCache::PreparaSeNecessario(const TSpiaggia* a_spiaggia) { return FInsiemi->PreparaSeNecessario(a_spiaggia); }
void TBitmapCache::DeallocaBitmap() { FInsiemi->DeallocaImmagini(); }
}  // namespace DisegnaSpiaggia_Cache_Unit

TDisegnoCache::TDisegnoCache()
    : FBitmaps(std::make_unique<DisegnaSpiaggia_Cache_Unit::TBitmapCache>()),
      FBrushes(std::make_unique<TFillBrushCache>()),
      FBorderBrushes(std::make_unique<TBorderBrushCache>()),
      FTextLayouts(std::make_unique<TTextLayoutCache>()) {}
// Defined here, where the types of the four owned caches are complete, as unique_ptr needs them to
// be when it deletes.
TDisegnoCache::~TDisegnoCache() = default;
