#pragma once
// Shared pieces of the beach drawing: brushes and pens kept by colour, the text layouts of one
// drawing, spot-move arrows, icon shadows, stay-length pictures, the spot positions of the
// last drawing and the images of arrival and departure marks.

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>
#include <functional>
#include <memory>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class QPainter;
class TDisegnaInfo;
class TIconeArea_Insieme_List_BitmapsCache;
class TSpiaggia;

// Liberation Sans is the drawing's font on every machine; "Arial" and unknown families map to it.
struct TDisegnaSpiaggia_Fonts {
    TDisegnaSpiaggia_Fonts() = delete;
    // Registers the Liberation files once; true when the family is available.
    static bool Prepara();
    static QString Famiglia(const QString& a_richiesta);
};

// Where a picture's pixels are, taken once (a picture blitted on every frame need not be looked
// into again): premultiplied, at one device pixel per pixel, else none.
struct TDisegnaSpiaggia_Pixel {
    const uchar* Bits = nullptr;
    int W = 0, H = 0;
    qsizetype Bpl = 0;
    static TDisegnaSpiaggia_Pixel Di(const QImage& a_image);
};

// -------------------------------------------------------------------------------------------------
// Brushes

class TFillBrushCache {
public:
    QBrush FWhiteBrush{QColor::fromRgba(0xFFFFFFFF)};
    QBrush FBlackBrush{QColor::fromRgba(0xFF000000)};
    QBrush FRedBrush{QColor::fromRgba(0xFFFF0000)};
    QBrush FLightgreenBrush{QColor::fromRgba(0xFF90EE90)};
    QBrush FLightBlueBrush{QColor::fromRgba(0xFF1E90FF)};
    QBrush FLightYellowBrush{QColor::fromRgba(0xFFFFFF00)};
};

class TBorderBrushCache {
public:
    TBorderBrushCache();
    QPen FBlackBrush;
    QPen FRedBrush;
    QPen FCella_PerimetroBrush;
    QPen FCella_Perimetro_Giallo_Brush;
    QPen FCellaPerimetro_PerGGLiberi;
    QPen FCellaPerimetro_PerGGOccupati;
};

// The process-wide solid brush of a colour (sector areas); made once per colour.
const QBrush& BrushPerColore(uint32_t a_colore);
int BrushPerColore_Count();

// Two shared colours: busy OrangeRed, free GreenYellow.
uint32_t CalvexaStile_BusyFreeColour(bool a_busy);
uint32_t CalvexaStile_BusyFreeColour2(bool a_busy);

// -------------------------------------------------------------------------------------------------
// Pictures of single drawings

// A drawing in one solid colour that blends each pixel at most once (a disc, a text whose glyphs
// keep apart) painted once into a picture and blitted on later frames at the same place. The
// picture is painted at the drawing's own coordinates shifted by whole device pixels, so the
// rasterizer makes the same coverage, and the blit of a pixel blended once leaves what the blend
// left. So the blit leaves the drawing's very pixels: on a bitmap canvas at device scale 1 or 2
// without another transform, plain source-over, no clip. Elsewhere the drawing is made directly.
class TDisegnaSpiaggia_Dipinti {
public:
    // What the drawing is; its place and the canvas's opacity and scale are added here.
    struct TChiave {
        QString Testo;
        int64_t A = 0, B = 0;
        uint32_t Colore = 0;
        uint64_t X = 0, Y = 0;
        bool operator==(const TChiave&) const = default;
        friend size_t qHash(const TChiave& a_key, size_t a_seed) noexcept {
            return qHashMulti(a_seed, a_key.Testo, a_key.A, a_key.B, a_key.Colore, a_key.X, a_key.Y);
        }
    };
    // a_disegna makes the drawing on the painter it is given as on the canvas, at a_origine
    // (logical pixels), with the canvas's render hints and opacity; a_estensione bounds the
    // drawing around a_origine. False when the canvas does not allow a picture: the caller draws
    // directly.
    // a_ammesso, when given, is asked once per drawing before its first picture: false keeps it
    // drawn directly (false returned). Also false on a platform whose pictures would not give
    // the drawings' pixels (found once per process).
    bool Disegna(QPainter* a_canvas, const TChiave& a_chiave, QPointF a_origine, const QRectF& a_estensione,
                 const std::function<void(QPainter&, QPointF)>& a_disegna, const std::function<bool()>& a_ammesso = {});
    // The same without that check (which is made with it).
    bool Disegna_Senza_Prova(QPainter* a_canvas, TChiave a_chiave, QPointF a_origine, const QRectF& a_estensione,
                             const std::function<void(QPainter&, QPointF)>& a_disegna,
                             const std::function<bool()>& a_ammesso);
    void Clear() {
        FDipinti.clear();
        FUguali.clear();
        ++FEpoca;
    }
    int Count() const { return int(FDipinti.size()); }
    // Changes whenever pictures are dropped.
    uint64_t Epoca() const { return FEpoca; }
    // The canvas's device scale when it allows pictures (1 or 2), else 0.
    static int Scala(QPainter* a_canvas);

    // What the drawings put down while a note is set, for a caller that repeats them as they
    // were, in order: each picture at its place (logical pixels, blitted at full opacity), and
    // each text that no picture can give drawn again directly as it was (its laid-out text, font,
    // colour and opacity). Incompleto when another drawing was made directly, which a note
    // cannot repeat.
    struct TTestoDiretto {
        QStaticText Testo;
        QFont Font;
        uint32_t Colore = 0;
        qreal Opacita = 1;
        QRectF Area;  // where it may put pixels, from its place
    };
    struct TPasso {
        QPointF At;
        QImage Immagine;
        std::optional<TTestoDiretto> Testo;
    };
    struct TNota {
        std::vector<TPasso> Passi;
        bool Incompleto = false;
    };
    void Annota(TNota* a_nota) { FNota = a_nota; }
    bool Annotando() const { return FNota != nullptr; }
    void Annota_Diretto() {
        if (FNota) FNota->Incompleto = true;
    }
    void Annota_TestoDiretto(QPointF a_at, const TTestoDiretto& a_testo) {
        if (FNota) FNota->Passi.push_back({a_at, QImage(), a_testo});
    }
    // The note's steps put down again on a canvas (left at a_opacita).
    static void Ripeti(QPainter* a_canvas, const TNota& a_nota, qreal a_opacita);
    // Whether a drawing made directly has been noted (kept across a text drawn directly, which
    // is noted as a step of its own).
    bool NotaIncompleta() const { return FNota && FNota->Incompleto; }
    void NotaIncompleta_Ripristina(bool a_incompleta) {
        if (FNota) FNota->Incompleto = a_incompleta;
    }

private:
    struct TDipinto {
        QImage Immagine;  // null: nothing painted
        QPoint Origine;   // device pixels on the canvas
        bool Rifiutato = false;  // drawn directly
    };
    QHash<TChiave, TDipinto> FDipinti;
    // The pictures by their pixels: the same drawing at many places (the same number on many
    // spots) shares one picture, which stays in the processor's cache while it is blitted.
    QMultiHash<size_t, QImage> FUguali;
    uint64_t FEpoca = 1;
    TNota* FNota = nullptr;
};

// -------------------------------------------------------------------------------------------------
// Text layouts

class TTextLayoutCache {
public:
    // Rebuilt once per drawing from the converter's factor and the options' text size.
    void Crea(const TSpiaggia* a_spiaggia, const TDisegnaInfo* a_disegnoInfo);

    void DrawText_Cella_Numero_VTop(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                                    uint32_t a_foregroundColor, bool a_bold);
    // The text below a spot over its shadow: the same two drawings as DrawText_Cella_Numero_VTop
    // at a_ombra then at a_rect. On a bitmap the pair is painted once into a picture of its own
    // (per text, font, width, colours and offset of the shadow) and blitted on later frames.
    // What one place's text was the last time it was drawn: while nothing it depends on changed
    // its picture is blitted again without being looked up.
    struct TMemoConOmbra {
        uint64_t Epoca = 0;  // 0: nothing kept
        QString Testo;
        QRectF Ombra, Rect;
        uint32_t ColoreOmbra = 0, Colore = 0;
        bool Bold = false;
        QImage Immagine;  // null: nothing to paint
        TDisegnaSpiaggia_Pixel Pixel;
        QPointF Posizione;
    };
    void DrawText_Cella_Numero_VTop_ConOmbra(QPainter* a_canvas, const QRectF& a_ombra, const QRectF& a_rect,
                                             const QString& a_text, uint32_t a_coloreOmbra, uint32_t a_colore,
                                             bool a_bold, TMemoConOmbra* a_memo = nullptr);
    void DrawText_Cella_Numero(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                               uint32_t a_foregroundColor);
    void DrawText_NomeSettore(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text,
                              uint32_t a_foregroundColor);
    void DrawText_Cella_GiorniLiberi(QPainter* a_canvas, const QRectF& a_rect, int32_t a_gg_liberi);
    void DrawText_Cella_Stagionale(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text);
    void DrawText_Cella_NumeroDiGGLiberi_Grande(QPainter* a_canvas, const QRectF& a_rect, const QString& AText,
                                                uint32_t a_foregroundColor);

    // The base size S of the spot texts for a factor, quality, print settings and options.
    static double CalcolaFontSize(float a_fattore, bool a_conConvertitore, bool a_altaQualita, bool a_stampa,
                                  Currency a_stampaMoltiplica, Currency a_stampaAggiungi, int a_modo,
                                  Currency a_valore);
    // The share of the size left to a text below a spot of that many characters.
    static double FattorePerLunghezza(int a_caratteri);

    double FontSize() const { return FFontSize; }
    const QString& Famiglia() const { return FFamiglia; }
    double FontSize_SettoreNome() const;

    int LayoutCount() const { return int(FLayouts.size()); }
    // Another thread draws from now on: the fonts and laid-out texts of the one before are let go
    // (they keep that thread's font engines); the texts' pictures stay, they are only pixels.
    void NuovoFilo();
    // The pictures of the texts drawn directly; the renderer keeps its discs there too.
    TDisegnaSpiaggia_Dipinti& Dipinti() { return FDipinti; }
    // Changes whenever the texts' size, font or scale change.
    uint64_t Epoca() const { return FEpoca; }

    // The pictures of the texts below the spots, shared by the renderers of one drawing's bands:
    // a picture has the same pixels whichever thread painted it, and is only read once made.
    class TDipintiCondivisi;
    static std::shared_ptr<TDipintiCondivisi> NuoviDipintiCondivisi();
    // Pictures are looked for there before being painted, and put there once painted (null: none).
    void Condividi(TDipintiCondivisi* a_condivisi) { FCondivisi = a_condivisi; }
    // How many text pictures this cache painted itself.
    int DipintiFatti() const { return FDipintiFatti; }

private:
    void Disegna(QPainter* a_canvas, const QRectF& a_rect, const QString& a_text, const QFont& a_font,
                 uint32_t a_colore, int a_flags);
    // The font and its short id for the layout keys.
    const QFont& Font(const QString& a_famiglia, double a_size, bool a_bold = false);

    // Laid-out texts by text, font, alignment and width: a redraw of the same beach lays out
    // nothing again.
    QHash<QString, QStaticText> FLayouts;
    struct TTestoDipinto {
        QImage Immagine;  // null: nothing to paint
        QPoint Origine;   // where the picture starts, from the text's place
    };
    struct TChiaveTestoDipinto {
        QString Testo;
        int Font = 0;  // the key of FFonts (the family is the same for all of them)
        int Larghezza = 0;
        uint32_t Ombra = 0, Colore = 0;
        int Dx = 0, Dy = 0;
        bool operator==(const TChiaveTestoDipinto&) const = default;
        friend size_t qHash(const TChiaveTestoDipinto& a_key, size_t a_seed) noexcept {
            return qHashMulti(a_seed, a_key.Testo, a_key.Font, a_key.Larghezza, a_key.Ombra, a_key.Colore, a_key.Dx,
                              a_key.Dy);
        }
    };
    QHash<TChiaveTestoDipinto, TTestoDipinto> FTestiDipinti;
    TDipintiCondivisi* FCondivisi = nullptr;
    int FDipintiFatti = 0;
    int FFontChiaveCorrente = 0;
    const QStaticText& Layout(const QString& a_text, const QFont& a_font, double a_larghezza, bool a_aCapo);
    struct TFontVoce {
        QFont Font;
        QString Id;
    };
    QHash<int, TFontVoce> FFonts;
    QString FFontIdCorrente;
    TDisegnaSpiaggia_Dipinti FDipinti;

    // Another number whenever a kept picture may no longer be the one a text would get.
    uint64_t FEpoca = 1;
    double FFontSize = 14;
    QString FFamiglia;
    float FFattoreDiScala_Metri_Pixels = -1;
    Currency FTestoInBasso_FontSize = Currency::FromRaw(-10000);
};

// -------------------------------------------------------------------------------------------------
// Spot moves, shadows, stay lengths

struct TSpotDisplacement_DrawHelper {
    TSpotDisplacement_DrawHelper() = delete;
    // A library picture (not a copy). An overnight move with an index other than 0 raises.
    static const QImage* GetBitmap(bool AIsToday, int32_t ABmpIndex, uint32_t& ALineColor);
    static float CalcBitmapAngleDeg(const QPointF& AStartPoint, const QPointF& AEndPoint);
    // Positive angles turn clockwise on the screen; null for null.
    static std::unique_ptr<QImage> RotateBitmap_AngleDeg(const QImage* ASourceBmp, float AAngleDeg);
    static void Draw(QPainter* ADestCanvas, bool AAltaQualita, bool AIsSelected, bool AIsToday, int32_t ABmpIndex,
                     const QPointF& AStartPoint, const QPointF& AEndPoint, float& AAngleDeg);
    // Device rectangles (a_scala device pixels to a pixel) that hold every pixel Draw may paint of
    // that arrow: strips along its line, side by side, and one about its head; far less than its
    // bounds when it runs aslant.
    static std::vector<QRect> DevicePixels(bool AAltaQualita, bool AIsToday, int32_t ABmpIndex, const QPointF& AStartPoint,
                                           const QPointF& AEndPoint, double a_scala);
};

// Puts a picture down at a place as QPainter::drawImage(a_at, a_image) does. On a bitmap at one
// device pixel per pixel, with a whole-pixel place, no transform, clip or opacity and plain
// source-over, both premultiplied, the pixels are blended here with the raster engine's very
// arithmetic, without its per-call and per-row work (thousands of small pictures per frame).
void DisegnaSpiaggia_Blit(QPainter* a_canvas, QPointF a_at, const QImage& a_image);
// The same with the picture's pixels as taken before (a_image keeps them).
void DisegnaSpiaggia_Blit(QPainter* a_canvas, QPointF a_at, const QImage& a_image, const TDisegnaSpiaggia_Pixel& a_pixel);
// Whether the blend above is made here on this processor (else always by the painter).
bool DisegnaSpiaggia_Blit_Diretto();
namespace DisegnaSpiaggia_Helpers_Unit_detail {
// The widest blend the processor has; a narrower one can be chosen (tests), a wider one cannot.
enum class TLivelloBlit : int { Painter = 0, Avx2 = 1, Avx512 = 2 };
TLivelloBlit LivelloBlit();
bool ImpostaLivelloBlit(TLivelloBlit a_livello);
void RipristinaLivelloBlit();
// How the kept blends are made: -1 not kept (each made at once), 0 as the pool allows (few
// pixels on the calling thread alone), N in N bands on the pool whatever their size (tests).
void ImpostaBandeBlit(int a_bande);
int BandeBlit();
}  // namespace DisegnaSpiaggia_Helpers_Unit_detail

// While one lives, the blends DisegnaSpiaggia_Blit makes itself on its painter's bitmap are kept
// in order and made later, in horizontal bands on the thread pool (the calling thread takes
// some): every pixel gets the same blends in the same order, so the same value. Whatever else
// paints on that painter while one lives calls DisegnaSpiaggia_Blit_Scarica first (with the
// area it paints, when known: only the kept blends there are made then), and nothing reads the
// bitmap before it goes. Where hand-overs come every few blends, the blends are made at once from
// then on. One per painter, on the painter's thread.
class TDisegnaSpiaggia_BlitDifferiti {
public:
    explicit TDisegnaSpiaggia_BlitDifferiti(QPainter* a_canvas);
    ~TDisegnaSpiaggia_BlitDifferiti();
    TDisegnaSpiaggia_BlitDifferiti(const TDisegnaSpiaggia_BlitDifferiti&) = delete;
    TDisegnaSpiaggia_BlitDifferiti& operator=(const TDisegnaSpiaggia_BlitDifferiti&) = delete;

    struct TBlend {
        uchar* Dst = nullptr;  // the first pixel written, on the bitmap
        const uchar* Src = nullptr;
        qsizetype Dpl = 0, Spl = 0;
        int Left = 0, Top = 0, W = 0, H = 0;  // on the bitmap
        bool Avx512 = false;
        QImage Tiene;  // keeps the source's pixels while the blend waits
        // Parts already blended (before a drawing there), on the bitmap.
        std::vector<QRect> Fatte;
    };
    // Kept when this painter's blends are kept here (false: the caller blends at once).
    static bool Tieni(QPainter* a_canvas, TBlend&& a_blend);
    // Whether that painter's blends are kept here now (before a blend is made up to be kept).
    static bool Tiene(QPainter* a_canvas);
    // Whether blends of that painter wait here.
    static bool InAttesa(QPainter* a_canvas);
    // Makes the kept blends of that painter now.
    static void Scarica(QPainter* a_canvas);
    // Makes now, in order, the kept blends' rows that cross the area (logical pixels, with a
    // margin): a drawing within it then comes after every blend it covers.
    static void Scarica(QPainter* a_canvas, const QRectF& a_area);

private:
    void Scarica();
    void ScaricaArea(const QRect& a_area);
    QPainter* FCanvas = nullptr;
    int FLarghezza = 0, FAltezza = 0;
    int64_t FPixel = 0;
    // Blends kept and hand-overs asked since the start: a drawing that hands over every few
    // blends (marks drawn by the painter on every spot) gets its blends at once from then on.
    int64_t FTenuti = 0, FConsegne = 0;
    bool FAllaFine = true;
    std::vector<TBlend> FBlend;
    // The kept blends by square of the bitmap, so a drawing's area finds those it covers.
    int FColonneGriglia = 0, FRigheGriglia = 0;
    std::vector<std::vector<uint32_t>> FGriglia;
    std::vector<std::vector<uint32_t>> FPerBanda;
    TDisegnaSpiaggia_BlitDifferiti* FPrecedente = nullptr;
};

// While one lives, its painter draws one horizontal band of a bitmap whose other bands other
// threads draw at the same time: the painter is clipped to the band's device rows [Da, A), the
// blends made here keep to them, and the rows that each drawing reaches, clipped or not (its
// blits, and the areas handed over before the painter draws), are gathered for the caller, who
// learns from them which bands each spot reaches. One per painter, on the painter's thread.
class TDisegnaSpiaggia_Banda {
public:
    TDisegnaSpiaggia_Banda(QPainter* a_canvas, int a_da, int a_a);
    // A band limited to the device columns [a_sx, a_dx) too (a rectangle of it drawn again).
    TDisegnaSpiaggia_Banda(QPainter* a_canvas, int a_da, int a_a, int a_sx, int a_dx);
    ~TDisegnaSpiaggia_Banda();
    TDisegnaSpiaggia_Banda(const TDisegnaSpiaggia_Banda&) = delete;
    TDisegnaSpiaggia_Banda& operator=(const TDisegnaSpiaggia_Banda&) = delete;

    // Device rows [Da, A) and columns [Sx, Dx); Tutte when a drawing did not say where it draws.
    struct TRighe {
        int Da = std::numeric_limits<int>::max();
        int A = std::numeric_limits<int>::min();
        int Sx = std::numeric_limits<int>::max();
        int Dx = std::numeric_limits<int>::min();
        bool Tutte = false;
        bool Vuote() const { return !Tutte && A <= Da; }
    };
    // The rows reached since the last call.
    TRighe Prendi() { return std::exchange(FRighe, TRighe()); }
    // The band that painter draws on this thread, or null.
    static TDisegnaSpiaggia_Banda* Di(const QPainter* a_canvas);
    // Device columns [a_sx, a_dx) and rows [a_da, a_a).
    void Segna(double a_sx, double a_da, double a_dx, double a_a);
    void SegnaTutte() { FRighe.Tutte = true; }
    int Da() const { return FDa; }
    int A() const { return FA; }
    int Sx() const { return FSx; }
    int Dx() const { return FDx; }
    // The bitmap's buffer when the blends may write it directly (the painter keeps its transform).
    bool Diretta() const { return FBits != nullptr; }
    uchar* Bits() const { return FBits; }
    qsizetype Bpl() const { return FBpl; }
    int Larghezza() const { return FLarghezza; }
    int Altezza() const { return FAltezza; }

private:
    QPainter* FCanvas = nullptr;
    int FDa = 0, FA = 0;
    int FSx = 0, FDx = std::numeric_limits<int>::max();
    uchar* FBits = nullptr;
    qsizetype FBpl = 0;
    int FLarghezza = 0, FAltezza = 0;
    TRighe FRighe;
    TDisegnaSpiaggia_Banda* FPrecedente = nullptr;
};

// Whether what the painter draws must hand over its area first (blends wait, or a band gathers
// the rows it reaches).
bool DisegnaSpiaggia_AreeRichieste(QPainter* a_canvas);
// The kept blends of the painter made now: before any other drawing on it (and, for a band, a
// drawing that may reach any row).
void DisegnaSpiaggia_Blit_Scarica(QPainter* a_canvas);
void DisegnaSpiaggia_Blit_Scarica(QPainter* a_canvas, const QRectF& a_area);

// Draws a picture into a rectangle, from a copy scaled once per size when the device allows it.
void DisegnaSpiaggia_DisegnaImmagine(QPainter* a_canvas, const QRectF& a_rect, const QImage& a_image, bool a_smooth);

// A blurred black copy of the picture's shape (the glow colour instead of black when given).
QImage DisegnaSpiaggia_ApplicaOmbra(const QImage& a_source, uint32_t a_colore = 0xFF000000);

class TDrawShadowSpotBitmapHelper {
public:
    void Prepare(QPainter* ADestCanvas) { FCanvas = ADestCanvas; }
    void Draw_Shadow_Bmp(const QRectF& ARectF, TIconeArea_Insieme_Enum ASpotKind,
                         TIconeArea_Insieme_TipoEnum ASpotEntityKind, bool AIsBusy, const QImage* ASpotBitmap,
                         float AOpacity, bool ASmooth = true);

    // Shadow pictures made since the start (one per key for the whole run).
    static int ShadowCache_BuildCount();
    static int ShadowCache_Count();

private:
    QPainter* FCanvas = nullptr;
};

enum class TSpot_BeachImage_DaysGroup : uint8_t {
    sbidg_1_day = 0,
    sbidg_2_6_days = 1,
    sbidg_7_13_days = 2,
    sbidg_14_29_days = 3,
    sbidg_30_59_days = 4,
    sbidg_60_up_days = 5,
};

struct TSpot_BeachImage_DaysGroup_Helper {
    TSpot_BeachImage_DaysGroup_Helper() = delete;
    static QString DaysGroup_to_DisplayText_forLegend(TSpot_BeachImage_DaysGroup AGroup);
    static void DaysGroup_to_Days(TSpot_BeachImage_DaysGroup AGroup, int32_t& ADaysMin, int32_t& ADaysMax);
    static int32_t DaysGroup_to_DaysMin(TSpot_BeachImage_DaysGroup AGroup);
    // A copy of the group's picture; false (and a_dest untouched) when there is none.
    static bool DaysGroup_SetImage(TSpot_BeachImage_DaysGroup AGroup, QImage* ADest);
};

// The stay-length picture for a number of days; null below 2.
const QImage* GetBitmap_forStayDays(int32_t a_days);

struct TSpot_EntityKind_Icon_Helper {
    TSpot_EntityKind_Icon_Helper() = delete;
    static const QImage* GetBitmap_forSpotEntityKind(TIconeArea_Insieme_TipoEnum ASpotEntityKind);
    static bool SetImage_forSpotEntityKind(TIconeArea_Insieme_TipoEnum ASpotEntityKind, QImage* ADest);
};

class TPacchetto_Risorsa_Count_List;

// The resources of every package of the project with their total quantity (caller owns).
struct TLL_Packets {
    TLL_Packets() = delete;
    static std::unique_ptr<TPacchetto_Risorsa_Count_List> CreatePacketsResourcesCount();
};

bool SpotImage_LoadFreeIcon(QImage* a_bmp, TIconeArea_Insieme_Enum a_insieme);
bool SpotImage_LoadBusyIcon(QImage* a_bmp, TIconeArea_Insieme_Enum a_insieme);

// -------------------------------------------------------------------------------------------------
// Spot positions of the drawing

class TSlotIdAsNumberDict {
public:
    static TSlotIdAsNumberDict* Instance();
    // The id's number; a new id gets Count + 1.
    int32_t Add(const QString& ASlotId);
    // -1 for an unknown id.
    int32_t Get(const QString& ASlotId) const;
    // The ids numbered so far (the largest number).
    int32_t Count() const { return int32_t(FDict_SlotIdAsString_SlotIdAsNumber.size()); }

private:
    QHash<QString, int32_t> FDict_SlotIdAsString_SlotIdAsNumber;
};

struct TSlotPosition {
    int32_t SlotId_AsNumber = 0;
    QRectF Bounds;
    bool IsFree = false;
    bool IsSelected = false;
};

class TSlotPositionList {
public:
    void Clear();
    void Add(const QString& ASpotId, const QRectF& ABounds, bool AIsFree, bool AIsSelected);
    // The same for an id whose number TSlotIdAsNumberDict gave (above 0).
    void Add(int32_t ASpotId_AsInt, const QRectF& ABounds, bool AIsFree, bool AIsSelected);
    const TSlotPosition* Find_bySlotId_AsInt(int32_t ASpotId_AsInt) const;
    int Count() const { return FCount; }
    // The same spots at the same places, free or not, selected or not (copies of one list compare
    // at once).
    bool StessePosizioni(const TSlotPositionList& a_altra) const;

private:
    // By the id's number (a place without a spot has number 0): a frame fills tens of thousands,
    // and a copy shares them until one of the two changes.
    std::shared_ptr<std::vector<TSlotPosition>> FVoci;
    int FCount = 0;
    // Another number whenever a spot's place is put in or moved (never one another list had):
    // two lists with the same number hold the same places.
    uint64_t FLuoghi = 0;
};

// The arrival and departure pictures of the library, taken once.
class TArrivalsAndDeparturesImagesCache {
public:
    TArrivalsAndDeparturesImagesCache();
    const QImage* GetOneDayArrival(QRectF& ABitmapSourceRect) const;
    const QImage* GetOneDayDeparture(QRectF& ABitmapSourceRect) const;
    const QImage* GetTwoOrMoreDaysArrival(QRectF& ABitmapSourceRect) const;
    const QImage* GetTwoOrMoreDaysDeparture(bool AImminentDeparture, QRectF& ABitmapSourceRect) const;

private:
    struct Voce {
        const QImage* Bmp = nullptr;
        QRectF SourceRect;
    };
    static Voce Prendi(const QString& a_nome);
    Voce FArrivals_BmpA, FArrivals_BmpB, FArrivals_BmpC, FDepartures_BmpA, FDepartures_BmpB;
};

namespace DisegnaSpiaggia_Cache_Unit {

// The renderer's handle on the icon pictures.
class TBitmapCache {
public:
    TBitmapCache();
    ~TBitmapCache();
    TBitmapCache(const TBitmapCache&) = delete;
    TBitmapCache& operator=(const TBitmapCache&) = delete;
    bool PreparaSeNecessario(const TSpiaggia* a_spiaggia);
    void DeallocaBitmap();
    TIconeArea_Insieme_List_BitmapsCache* Insiemi() const { return FInsiemi.get(); }

private:
    std::unique_ptr<TIconeArea_Insieme_List_BitmapsCache> FInsiemi;
};

}  // namespace DisegnaSpiaggia_Cache_Unit

class TDisegnoCache {
public:
    TDisegnoCache();
    ~TDisegnoCache();
    std::unique_ptr<DisegnaSpiaggia_Cache_Unit::TBitmapCache> FBitmaps;
    std::unique_ptr<TFillBrushCache> FBrushes;
    std::unique_ptr<TBorderBrushCache> FBorderBrushes;
    std::unique_ptr<TTextLayoutCache> FTextLayouts;
};
