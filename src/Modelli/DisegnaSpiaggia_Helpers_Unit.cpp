/*
 * Supplies the parts of a beach drawing: text, pens and brushes, shadows, icons, arrows for spot
 * moves, and the lookup of spot positions. Much of it is cached, partly in the objects held by
 * TDisegnoCache and partly in static tables that last as long as the process. For text, Crea fixes
 * size and family, Font picks the font and records its id, and Disegna uses that id to find the
 * layout. Icons pass through DisegnaIcona, which copies an already scaled picture when the painter
 * has no transform and the position is whole.
 */
#include "DisegnaSpiaggia_Helpers_Unit.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QTextOption>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "BeachView_Options_Cfg_Unit.h"
#include "Calvexa_Pacchetti_Unit.h"
#include "DisegnaInfo_Unit.h"
#include "Exception_Unit.h"
#include "Format_Unit.h"
#include "LoadBitmapHelper_Unit.h"
#include "Prenotazione_DatiDelProgetto_Unit.h"
#include "TCalvexa_Unit.h"
#include "TFrame_IMMAGINI_Unit.h"
#include "TIconeArea_Insieme_List_BitmapsCache_Unit.h"

using namespace Qt::StringLiterals;

// -------------------------------------------------------------------------------------------------
// Fonts

bool TDisegnaSpiaggia_Fonts::Prepara() {
    // The registration runs a single time; later calls return the stored result, and a concurrent
    // first call waits for it to finish.
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        const QString dir = u"/usr/share/fonts/truetype/liberation/"_s;
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
            if (QFontDatabase::addApplicationFont(dir + QLatin1StringView(file)) >= 0) ok = true;
        // One loaded file is enough for true. Only when neither loads is an already installed
        // Liberation Sans looked for.
        if (!ok) ok = QFontDatabase::families().contains(u"Liberation Sans"_s);
    });
    return ok;
}

QString TDisegnaSpiaggia_Fonts::Famiglia(const QString& a_richiesta) {
    // The fonts must be registered before families() is asked, because the answer is kept in noti:
    // a family checked too early would stay marked as missing for the rest of the run.
    Prepara();
    // An empty name and Arial, in any letter case, map to Liberation Sans, whose character widths
    // match Arial's, so line lengths stay the same.
    if (a_richiesta.isEmpty() || a_richiesta.compare(u"Arial"_s, Qt::CaseInsensitive) == 0) return u"Liberation Sans"_s;
    static QHash<QString, bool> noti;
    auto it = noti.find(a_richiesta);
    if (it == noti.end()) it = noti.insert(a_richiesta, QFontDatabase::families().contains(a_richiesta));
    return it.value() ? a_richiesta : u"Liberation Sans"_s;
}

// -------------------------------------------------------------------------------------------------
// Brushes

namespace {
QPen Penna(uint32_t a_colore, qreal a_spessore) {
    QPen pen(QColor::fromRgba(a_colore), a_spessore);
    // QPen's default square cap would extend a line by half the pen width at both ends, which is 4
    // units for the pens of width 8 below.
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
// One brush per ARGB value for the whole process; nothing here removes entries. Access goes
// through g_brushMutex.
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
    // The count takes the same mutex as the lookup, since a concurrent insert may rearrange the
    // table while it is being read.
    std::lock_guard lock(g_brushMutex);
    return int(BrushDict().size());
}

uint32_t CalvexaStile_BusyFreeColour(bool a_busy) { return a_busy ? 0xFFFF4500 : 0xFFADFF2F; }
uint32_t CalvexaStile_BusyFreeColour2(bool a_busy) { return CalvexaStile_BusyFreeColour(a_busy); }

// -------------------------------------------------------------------------------------------------
// TTextLayoutCache

double TTextLayoutCache::CalcolaFontSize(float a_fattore, bool a_conConvertitore, bool a_altaQualita, bool a_stampa,
                                         Currency a_stampaMoltiplica, Currency a_stampaAggiungi, int a_modo,
                                         Currency a_valore) {
    double s = 14;
    // The base size follows the scale in steps, and only when a converter exists: a factor of 30
    // gives 14, 90 gives 18, 120 gives 28 and anything above gives 42.
    if (a_conConvertitore) {
        if (a_fattore <= 30) s = 14;
        else if (a_fattore <= 90) s = 18;
        else if (a_fattore <= 120) s = 28;
        else s = 42;
    }
    if (a_altaQualita) s *= 2;
    // When printing, a non-zero multiplier wins and the addend is then ignored.
    if (a_stampa) {
        if (!a_stampaMoltiplica.IsZero()) s *= a_stampaMoltiplica.ToDouble();
        else if (!a_stampaAggiungi.IsZero()) s += a_stampaAggiungi.ToDouble();
    }
    const double valore = a_valore.ToDouble();
    // The percentage is a plain factor, and in print it can only shrink. Scale factor 100 in high
    // quality gives 28 * 2 = 56; a value of 1.5 makes that 84 on screen but leaves 56 in print. An
    // absolute value replaces everything computed so far, including the print adjustments.
    if (a_modo == int(TFontSizeMode_Enum::fsm_Percentuale) && valore > 0) s *= a_stampa ? std::min(valore, 1.0) : valore;
    else if (a_modo == int(TFontSizeMode_Enum::fsm_Assoluto)) s = valore;
    // Catches an absolute size of zero or less and results scaled down too far. The fallback is
    // the smallest base size, not the limit of 4.
    if (s <= 4) s = 14;
    return s;
}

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

// Sets the scale, size and family that the DrawText methods read, so it has to run before them and
// again whenever the scale or the configuration changes. A null info, or one without converter or
// configuration, is accepted and replaced by defaults.
void TTextLayoutCache::Crea(const TSpiaggia* /*a_spiaggia*/, const TDisegnaInfo* a_disegnoInfo) {
    const TConvertitore_Metri_Pixels_Nuovo* conv = a_disegnoInfo ? a_disegnoInfo->FConvertitoreMetriPixels.get() : nullptr;
    const TBeachView_Options_Cfg_Item* cfg = a_disegnoInfo ? a_disegnoInfo->FCfg.get() : nullptr;
    // The -1 also keeps DrawText_Cella_Numero_VTop from shifting its text, which needs a factor
    // above 30.
    FFattoreDiScala_Metri_Pixels = conv ? conv->FFattoreDiScala_Metri_Pixels : -1;
    FTestoInBasso_FontSize = cfg ? cfg->FTestoInBasso_FontSize : Currency::FromRaw(-10000);
    FFontSize = CalcolaFontSize(FFattoreDiScala_Metri_Pixels, conv != nullptr, cfg && cfg->FAltaQualita,
                                a_disegnoInfo && a_disegnoInfo->FStaiDisegnandoPerStampare,
                                a_disegnoInfo ? a_disegnoInfo->FStampa_MultiplyToFontSize : Currency(0),
                                a_disegnoInfo ? a_disegnoInfo->FStampa_AddToFontSize : Currency(0),
                                cfg ? int(cfg->FTestoInBasso_FontSize_Modo) : 0, cfg ? cfg->FTestoInBasso_FontSize : Currency(0));
    const QString famiglia = TDisegnaSpiaggia_Fonts::Famiglia(cfg ? cfg->FTestoInBasso_FontFamily : QString());
    // The keys of FFonts say only whether a font has the current family, not which one that is, so
    // old entries would return the previous typeface. FLayouts can stay: its keys contain the
    // family name through the font id.
    if (famiglia != FFamiglia) FFonts.clear();
    FFamiglia = famiglia;
}

// Sector names keep a size of at least 20 even where the cell text is smaller.
double TTextLayoutCache::FontSize_SettoreNome() const { return std::max(FFontSize, 20.0); }

// The font passed in must be the one Font returned last, because the layout key is built from
// FFontIdCorrente and not from a_font. The DrawText methods ensure this by calling Font in the
// argument list, which is evaluated before this body runs.
void TTextLayoutCache::Disegna(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text, const QFont& a_font,
                               uint32_t a_colore, int a_flags) {
    if (!a_canvas || a_text.isEmpty()) return;
    const bool aCapo = (a_flags & Qt::TextWordWrap) != 0;
    // Wrapped layouts depend on the width, which enters the key in quarter pixels: 50.0 and 50.1
    // both give 200 and share a layout, while 50.2 gives 201. Unwrapped text uses 0 and is reused
    // for rectangles of any width.
    const int larghezza = aCapo ? int(std::lround(a_rect.width() * 4)) : 0;
    QString chiave;
    chiave.reserve(a_text.size() + 12);
    chiave += a_text;
    // The separator keeps the parts apart, so text and font id cannot run together into the key of
    // another pair.
    chiave += QChar(0x1F);
    chiave += FFontIdCorrente;
    chiave += QChar(0x1F);
    chiave += QString::number(larghezza);
    auto it = FLayouts.find(chiave);
    if (it == FLayouts.end()) {
        // The table is emptied as a whole once it has passed 50000 entries. The iterator is
        // assigned again by the insert below, so it does not keep pointing into the cleared table.
        if (FLayouts.size() > 50000) FLayouts.clear();
        QStaticText testo(a_text);
        // Without this QStaticText guesses the format, and a name containing tags could be laid
        // out as rich text.
        testo.setTextFormat(Qt::PlainText);
        testo.setPerformanceHint(QStaticText::AggressiveCaching);
        if (aCapo) {
            testo.setTextWidth(std::max(1.0, a_rect.width()));
            // The layout centres the wrapped lines inside the text width, which is why x below is
            // then simply the left edge.
            testo.setTextOption(QTextOption(Qt::AlignHCenter));
        }
        testo.prepare(QTransform(), a_font);
        it = FLayouts.insert(chiave, testo);
    }
    const QSizeF size = it.value().size();
    const double x = aCapo ? a_rect.left() : a_rect.left() + (a_rect.width() - size.width()) / 2;
    double y = a_rect.top();
    // Only the vertical flags are read. Horizontal centring happens whatever the flags say, and
    // with neither vertical flag the text starts at the top.
    if (a_flags & Qt::AlignVCenter) y = a_rect.top() + (a_rect.height() - size.height()) / 2;
    else if (a_flags & Qt::AlignBottom) y = a_rect.bottom() - size.height();
    a_canvas->setFont(a_font);
    a_canvas->setPen(QColor::fromRgba(a_colore));
    a_canvas->drawStaticText(QPointF(x, y), it.value());
}

// The reference points into FFonts, so it has to be used before the next call, which may insert an
// entry and move the others.
const QFont& TTextLayoutCache::Font(const QString& a_famiglia, double a_size, bool a_bold) {
    // QFont does not accept a pixel size of zero or less, hence the minimum of 1.
    const int px = std::max(1, int(std::lround(a_size)));
    const bool settore = a_famiglia != FFamiglia;
    // Packs the font into one number: bit 0 is bold, the pixel size sits above it, and bit 24
    // marks a family other than the current one. A bold 20 pixel font of the current family gives
    // 40 + 1 = 41.
    const int chiave = (settore ? 1 << 24 : 0) | (px << 1) | (a_bold ? 1 : 0);
    auto it = FFonts.find(chiave);
    if (it == FFonts.end()) {
        QFont font(a_famiglia);
        font.setPixelSize(px);
        font.setBold(a_bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        it = FFonts.insert(chiave, TFontVoce{font, a_famiglia + QString::number(chiave)});
    }
    // Set on a hit as well as on a miss, because Disegna builds its key from it.
    FFontIdCorrente = it.value().Id;
    return it.value().Font;
}

void TTextLayoutCache::DrawText_Cella_Numero_VTop(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                                  uint32_t a_foregroundColor, bool a_bold) {
    QRectF r = a_rect;
    const double valore = FTestoInBasso_FontSize.ToDouble();
    // Large text is moved up in proportion to the scale. Factor 40 with value 1.5 moves it by 40 /
    // 10 = 4; factor 80 with value 2 moves it by 80 / 5 = 16, but with value 1.5 only by 8.
    if (FFattoreDiScala_Metri_Pixels > 30 && valore > 1.2)
        r.translate(0, -(FFattoreDiScala_Metri_Pixels > 60 && valore > 1.8 ? FFattoreDiScala_Metri_Pixels / 5
                                                                           : FFattoreDiScala_Metri_Pixels / 10));
    if (a_text.isEmpty()) return;
    Disegna(a_canvas, r, a_text, Font(FFamiglia, FFontSize * FattorePerLunghezza(int(a_text.size())), a_bold),
            a_foregroundColor, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
}

void TTextLayoutCache::DrawText_Cella_Numero(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                             uint32_t a_foregroundColor) {
    Disegna(a_canvas, a_rect, a_text, Font(FFamiglia, FFontSize), a_foregroundColor, Qt::AlignCenter | Qt::TextWordWrap);
}

void TTextLayoutCache::DrawText_NomeSettore(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                            uint32_t a_foregroundColor) {
    // Asking for Arial by name keeps sector names in Liberation Sans whatever family the
    // configuration chose for the cells.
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
    // Fewer digits leave room for larger ones. With a font size of 14, one digit is drawn at 14 *
    // 1.3 * 1.9 = 34.58, so 35 pixels, two digits at 32 and three at 27.
    const double k = AText.size() == 1 ? 1.3 : AText.size() == 2 ? 1.2 : 1.0;
    Disegna(a_canvas, a_rect, AText, Font(FFamiglia, FFontSize * k * 1.9), a_foregroundColor, Qt::AlignCenter);
}

// -------------------------------------------------------------------------------------------------
// Shadows

QImage DisegnaSpiaggia_ApplicaOmbra(const QImage& a_source, uint32_t a_colore) {
    if (a_source.isNull()) return QImage();
    const QImage src = a_source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The blur radius grows with the picture: 58 by 58 gives 2, a window of five pixels, and
    // anything under 48 on its shorter side gives 1.
    const int w = src.width(), h = src.height(), r = std::max(1, std::min(w, h) / 24);
    std::vector<int> alpha(size_t(w) * h), tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    // Two box passes: soft edges without a dependence on the platform's effects.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0, n = 0;
            // The window is clipped at the border and the sum divided by the pixels really inside
            // it, so edges do not fade towards an imagined empty surround. It contains x itself,
            // so n is at least 1.
            for (int k = std::max(0, x - r); k <= std::min(w - 1, x + r); ++k, ++n) s += alpha[size_t(y) * w + k];
            tmp[size_t(y) * w + x] = s / n;
        }
    const QColor colore = QColor::fromRgba(a_colore);
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int s = 0, n = 0;
            // The vertical pass averages the rows already blurred horizontally, so tmp has to be
            // complete before this loop starts.
            for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k, ++n) s += tmp[size_t(k) * w + x];
            // The shadow has 60 percent of the blurred opacity: 255 becomes 153. Only the red,
            // green and blue of a_colore are used, not its alpha.
            const int a = (s / n) * 6 / 10;
            // The image format stores colours already multiplied by alpha; plain values would show
            // up too bright where the shadow is thin.
            line[x] = qPremultiply(qRgba(colore.red(), colore.green(), colore.blue(), a));
        }
    }
    return out;
}

namespace {
// Holds the unscaled shadows for the whole process; builds counts how many were computed.
struct TShadowCache {
    QHash<int32_t, QImage> dict;
    int builds = 0;
};
TShadowCache& ShadowCache() {
    static TShadowCache cache;
    return cache;
}

QRectF AllineaAlDispositivo(const QRectF& a_rect) {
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
    static std::unordered_map<Chiave, QImage, Hash> cache;
    // cacheKey identifies the pixel data and changes when the image is modified, so an edited
    // picture is scaled afresh and does not get its old copy.
    const Chiave chiave{a_source.cacheKey(), a_size.width(), a_size.height(), a_smooth};
    auto it = cache.find(chiave);
    if (it == cache.end()) {
        // Emptying the table invalidates references returned earlier, so a caller has to finish
        // drawing with one before asking for the next.
        if (cache.size() > 4000) cache.clear();
        it = cache.emplace(chiave, a_source.scaled(a_size, Qt::IgnoreAspectRatio,
                                                   a_smooth ? Qt::SmoothTransformation : Qt::FastTransformation))
                 .first;
    }
    return it->second;
}

void DisegnaIcona(QPainter* p, const QRectF& a_rect, const QImage& a_image, bool a_smooth) {
    const QRectF r = AllineaAlDispositivo(a_rect);
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    // The size is in device pixels: a 20 by 20 rectangle at a pixel ratio of 2 asks for 40 by 40.
    // A side that rounds to zero draws nothing.
    const QSize size(int(std::lround(r.width() * dpr)), int(std::lround(r.height() * dpr)));
    if (size.width() <= 0 || size.height() <= 0) return;
    // A cached copy matches the target pixel for pixel only without scaling, transform or
    // fractional position. Otherwise the painter fits the original into the exact rectangle, and
    // its own render hints, not a_smooth, decide the filtering.
    if (std::abs(dpr - 1.0) < 1e-9 && p->transform().isIdentity() && std::abs(r.left() - a_rect.left()) < 1e-9 &&
        std::abs(r.top() - a_rect.top()) < 1e-9)
        p->drawImage(r.topLeft(), Scalata(a_image, size, a_smooth));
    else
        p->drawImage(a_rect, a_image);
}
}  // namespace

void TDrawShadowSpotBitmapHelper::Draw_Shadow_Bmp(const QRectF& ARectF, TIconeArea_Insieme_Enum ASpotKind,
                                                  TIconeArea_Insieme_TipoEnum ASpotEntityKind, bool AIsBusy,
                                                  const QImage* ASpotBitmap, float AOpacity, bool ASmooth) {
    if (!ASpotBitmap || ASpotBitmap->isNull() || !FCanvas) return;
    const qreal opacitaPrima = FCanvas->opacity();
    FCanvas->setOpacity(AOpacity);
    // Kinds of zero or less, and games, are drawn without a shadow.
    if (ASpotKind > 0 && ASpotEntityKind != TIconeArea_Insieme_TipoEnum::iait_Giochi) {
        // Busy and free shadows share one table, so kinds must stay below 50000: kind 7 is stored
        // as 7 when free and 50007 when busy. The bitmap is not part of the key, so the first one
        // drawn for a kind and state determines its shadow.
        const int32_t key = ASpotKind + (AIsBusy ? 50000 : 0);
        TShadowCache& cache = ShadowCache();
        auto it = cache.dict.constFind(key);
        if (it == cache.dict.constEnd()) {
            it = cache.dict.insert(key, DisegnaSpiaggia_ApplicaOmbra(*ASpotBitmap));
            ++cache.builds;
        }
        // Rounding the shifted rectangle first gives whole coordinates, so the shadow can use the
        // cached copy even when the spot itself lies at a fractional position.
        DisegnaIcona(FCanvas, AllineaAlDispositivo(ARectF.translated(2, 2)), it.value(), ASmooth);
    }
    DisegnaIcona(FCanvas, ARectF, *ASpotBitmap, ASmooth);
    FCanvas->setOpacity(opacitaPrima);
}

void DisegnaSpiaggia_DisegnaImmagine(QPainter* a_canvas, const QRectF& a_rect, const QImage& a_image, bool a_smooth) {
    if (a_canvas && !a_image.isNull()) DisegnaIcona(a_canvas, a_rect, a_image, a_smooth);
}

int TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount() { return ShadowCache().builds; }
int TDrawShadowSpotBitmapHelper::ShadowCache_Count() { return int(ShadowCache().dict.size()); }

// -------------------------------------------------------------------------------------------------
// Spot moves

const QImage* TSpotDisplacement_DrawHelper::GetBitmap(bool AIsToday, int32_t ABmpIndex, uint32_t& ALineColor) {
    QString nome;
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
        // Moves not of today have a single picture, so any index but 0 throws, and Draw passes the
        // exception on before it has painted anything.
        if (ABmpIndex != 0) throw Exception(u"Error Message"_s);
        nome = u"4DD0E1"_s;
        ALineColor = 0xFF4DD0E1;
    }
    return TFrame_IMMAGINI::GetInstance()->GetBitmapByName(u"img_navigation_"_s + nome);
}

float TSpotDisplacement_DrawHelper::CalcBitmapAngleDeg(const QPointF& AStartPoint, const QPointF& AEndPoint) {
    // The result is the turn for a picture that points up. With y growing downwards, a move
    // straight up gives 90 - 90 = 0, and one to the right, from (0,0) to (100,0), gives 180 - 90 =
    // 90, a clockwise quarter turn.
    return float(std::atan2(AStartPoint.y() - AEndPoint.y(), AStartPoint.x() - AEndPoint.x()) * 57.295779513082320877 - 90);
}

std::unique_ptr<QImage> TSpotDisplacement_DrawHelper::RotateBitmap_AngleDeg(const QImage* ASourceBmp, float AAngleDeg) {
    if (!ASourceBmp) return nullptr;
    // The result is as large as the bounding box of the turned picture, so its size differs from
    // the source for slanted angles.
    QImage rotated = ASourceBmp->transformed(QTransform().rotate(AAngleDeg), Qt::SmoothTransformation);
    return std::make_unique<QImage>(rotated.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TSpotDisplacement_DrawHelper::Draw(QPainter* ADestCanvas, bool AAltaQualita, bool AIsSelected, bool AIsToday,
                                        int32_t ABmpIndex, const QPointF& AStartPoint, const QPointF& AEndPoint,
                                        float& AAngleDeg) {
    uint32_t lineColor = 0;
    const QImage* arrow = GetBitmap(AIsToday, ABmpIndex, lineColor);
    AAngleDeg = CalcBitmapAngleDeg(AStartPoint, AEndPoint);
    std::unique_ptr<QImage> rotated = RotateBitmap_AngleDeg(arrow, AAngleDeg);
    // The angle is reported to the caller even without a canvas to draw on.
    if (!ADestCanvas) return;
    const double left = std::min(AStartPoint.x(), AEndPoint.x()), top = std::min(AStartPoint.y(), AEndPoint.y());
    // At least 1 in both directions, because points that share a coordinate would otherwise give
    // an empty image that cannot be painted on.
    const int w = std::max(1, int(std::max(AStartPoint.x(), AEndPoint.x()) - left));
    const int h = std::max(1, int(std::max(AStartPoint.y(), AEndPoint.y()) - top));
    const double lato = AAltaQualita ? 116 : 58;
    const uint32_t effetto = AIsSelected ? 0xFFFF0000 : 0xFF000000;

    QImage line(w, h, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    {
        // This painter must be finished before the image is read for its shadow, hence the inner
        // block.
        QPainter p(&line);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(lineColor), AAltaQualita ? 6 : 3, Qt::SolidLine, Qt::RoundCap));
        // The image starts at the top left corner of the move, so both points are shifted into its
        // coordinates.
        p.drawLine(AStartPoint - QPointF(left, top), AEndPoint - QPointF(left, top));
    }
    ADestCanvas->save();
    ADestCanvas->setOpacity(1);
    // Shadow first, two units down and to the right, so that the line covers it. A selected move
    // differs only in its red shadow.
    ADestCanvas->drawImage(QRectF(left + 2, top + 2, w, h), DisegnaSpiaggia_ApplicaOmbra(line, effetto));
    ADestCanvas->drawImage(QRectF(left, top, w, h), line);
    // When no arrow picture is found, the move still gets its line and shadow.
    if (rotated) {
        const QImage ombra = DisegnaSpiaggia_ApplicaOmbra(*rotated, effetto);
        ADestCanvas->drawImage(QPointF(AEndPoint.x() - ombra.width() / 2.0 + 2, AEndPoint.y() - ombra.height() / 2.0 + 2),
                               ombra);
        ADestCanvas->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The arrow is centred on the end point and scaled to the side chosen above, so smooth
        // scaling is switched on first; restore() undoes it.
        ADestCanvas->drawImage(QRectF(AEndPoint.x() - lato / 2, AEndPoint.y() - lato / 2, lato, lato), *rotated);
    }
    ADestCanvas->restore();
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
            // Taking the limits from DaysGroup_to_Days keeps the legend in step with the groups:
            // the third group reads "7 gg - 13 gg".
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
        // A maximum of 0 here means no upper limit, so callers must not use it as a bound without
        // checking.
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
    // The first day of a group stands for the whole group. The one-day group has no picture, so it
    // returns false and leaves the destination untouched.
    const QImage* image = GetBitmap_forStayDays(DaysGroup_to_DaysMin(AGroup));
    if (!image || !ADest) return false;
    *ADest = image->copy();
    return true;
}

const QImage* GetBitmap_forStayDays(int32_t a_days) {
    QString nome;
    // The limits repeat the lower bounds in DaysGroup_to_Days and have to change together with
    // them. They are tested from the longest stay down, so 14 days stops at the 14 day picture and
    // 13 falls through to the 7 day one.
    if (a_days >= 60) nome = u"imgSpiaggia_Cella_Stagionale"_s;
    else if (a_days >= 30) nome = u"imgSpiaggia_Cella_30gg"_s;
    else if (a_days >= 14) nome = u"imgSpiaggia_Cella_14gg"_s;
    else if (a_days >= 7) nome = u"imgSpiaggia_Cella_7gg"_s;
    else if (a_days >= 2) nome = u"imgSpiaggia_Cella_2gg"_s;
    else return nullptr;
    return TFrame_IMMAGINI::GetInstance()->GetBitmapByName(nome);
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
        // Kinds without a picture return null, which SetImage_forSpotEntityKind turns into false.
        default: return nullptr;
    }
    return TFrame_IMMAGINI::GetInstance()->GetBitmapByName(nome);
}

bool TSpot_EntityKind_Icon_Helper::SetImage_forSpotEntityKind(TIconeArea_Insieme_TipoEnum ASpotEntityKind, QImage* ADest) {
    const QImage* image = GetBitmap_forSpotEntityKind(ASpotEntityKind);
    if (!image || !ADest) return false;
    *ADest = image->copy();
    return true;
}

namespace {
bool CaricaIcona(QImage* a_bmp, TIconeArea_Insieme_Enum a_insieme, const QString& a_file) {
    if (!a_bmp) return false;
    const QString path = TIconeAreaHelper::Insieme_to_FilePathAndName(a_insieme, a_file, false);
    // Without a path the destination is cleared, so it does not go on showing an earlier icon.
    if (path.isEmpty()) {
        *a_bmp = QImage();
        return false;
    }
    return TQBX_BitmapLoaderHelper::LoadInBitmap(path, a_bmp);
}
}  // namespace

std::unique_ptr<TPacchetto_Risorsa_Count_List> TLL_Packets::CreatePacketsResourcesCount() {
    const TCalvexa_TieniDati tieni;  // the packages stay alive while they are counted
    // Without a package list the count is built from an empty array.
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
    // Numbers start at 1 and follow the order of first use. Taking the size plus one stays unique
    // only while entries are never removed.
    const int32_t number = int32_t(FDict_SlotIdAsString_SlotIdAsNumber.size()) + 1;
    FDict_SlotIdAsString_SlotIdAsNumber.insert(ASlotId, number);
    return number;
}

int32_t TSlotIdAsNumberDict::Get(const QString& ASlotId) const {
    // Unlike Add, this does not register an unknown id; -1 cannot clash with a real number.
    return FDict_SlotIdAsString_SlotIdAsNumber.value(ASlotId, -1);
}

void TSlotPositionList::Add(const QString& ASpotId, const QRectF& ABounds, bool AIsFree, bool AIsSelected) {
    const int32_t number = TSlotIdAsNumberDict::Instance()->Add(ASpotId);
    // Adding the same spot again replaces its earlier position and flags.
    FDict_SlotIdAsNumber_Item.insert(number, TSlotPosition{number, ABounds, AIsFree, AIsSelected});
}

const TSlotPosition* TSlotPositionList::Find_bySlotId_AsInt(int32_t ASpotId_AsInt) const {
    auto it = FDict_SlotIdAsNumber_Item.constFind(ASpotId_AsInt);
    // The pointer refers to an entry inside the list, so it must not be kept across a later Add.
    return it == FDict_SlotIdAsNumber_Item.constEnd() ? nullptr : &it.value();
}

// -------------------------------------------------------------------------------------------------
// Arrival and departure pictures

TArrivalsAndDeparturesImagesCache::Voce TArrivalsAndDeparturesImagesCache::Prendi(const QString& a_nome) {
    Voce voce;
    voce.Bmp = TFrame_IMMAGINI::GetInstance()->GetBitmapByName(a_nome);
    // Without a picture the rectangle stays empty and the getters return a null pointer with it,
    // so callers check the pointer before drawing.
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
    // An imminent departure uses the same picture as a one-day departure; later ones get the other
    // variant.
    const Voce& voce = AImminentDeparture ? FDepartures_BmpA : FDepartures_BmpB;
    ABitmapSourceRect = voce.SourceRect;
    return voce.Bmp;
}

// -------------------------------------------------------------------------------------------------
// Caches of the renderer

namespace DisegnaSpiaggia_Cache_Unit {
TBitmapCache::TBitmapCache() : FInsiemi(std::make_unique<TIconeArea_Insieme_List_BitmapsCache>()) {}
// The destructor body runs before the members are destroyed, so FInsiemi still exists when its
// pictures are released.
TBitmapCache::~TBitmapCache() { DeallocaBitmap(); }
bool TBitmapCache::PreparaSeNecessario(const TSpiaggia* a_spiaggia) { return FInsiemi->PreparaSeNecessario(a_spiaggia); }
void TBitmapCache::DeallocaBitmap() { FInsiemi->DeallocaImmagini(); }
}  // namespace DisegnaSpiaggia_Cache_Unit

TDisegnoCache::TDisegnoCache()
    : FBitmaps(std::make_unique<DisegnaSpiaggia_Cache_Unit::TBitmapCache>()),
      FBrushes(std::make_unique<TFillBrushCache>()),
      FBorderBrushes(std::make_unique<TBorderBrushCache>()),
      FTextLayouts(std::make_unique<TTextLayoutCache>()) {}
// Defaulted here because a unique_ptr needs the complete type of what it deletes.
TDisegnoCache::~TDisegnoCache() = default;
