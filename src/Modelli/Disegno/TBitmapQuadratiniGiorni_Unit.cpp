/*
 * Keeps one state per day of a span and paints the days as small squares, either in weekly rows or
 * in one horizontal strip. A fill method first sets the span, which resets all states, then marks
 * each day free, taken by one booking or taken by several; single bookings are numbered by their
 * place in FSL. Disegna reads those states together with the public settings, sizes the bitmap and
 * paints from the Monday on or before the first day. While painting it can record each day's
 * rectangle in a TCalendarSmall_DateRect_List, which later turns a position back into a date. A
 * new fill therefore needs a new drawing before positions are looked up.
 */
#include "Modelli/Disegno/TBitmapQuadratiniGiorni_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/ScreenInfo_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;
using namespace DateTimeCore;

namespace TBitmapQuadratiniGiorni_Unit_detail {

constexpr float kLato = 13;
constexpr float kGap = 7;
// The wider gap stands between Friday and Saturday and sets the weekend apart.
constexpr float kGapSabato = 10;
constexpr float kGapRighe = 7;
// The largest side of a bitmap the strip may take, in device pixels.
constexpr int kMaxBitmap = 16384;

// Drops the time of day, so 45000.75 and 45000.0 give the same key.
int64_t Giorno(TDateTime a_d) { return int64_t(std::floor(a_d)); }
// DayOfTheWeek counts Monday as 1, so a Wednesday (3) goes back two days and a Monday stays put.
TDateTime LunediDi(TDateTime a_d) { return DateOf(a_d) - (DayOfTheWeek(a_d) - 1); }
bool Sabato(TDateTime a_d) { return DayOfTheWeek(a_d) == 6; }

// The date texts of every drawing, kept for the whole run.
QString TestoCache(QHash<int64_t, QString>& a_cache, const QString& a_formato, TDateTime a_d) {
    // The key is the day alone, without the format. Each format therefore needs a cache of its
    // own, or a day would come back with the text of whichever format asked first.
    const int64_t k = Giorno(a_d);
    auto it = a_cache.constFind(k);
    if (it != a_cache.constEnd()) return *it;
    return *a_cache.insert(k, FormatDateTime(a_formato, a_d));
}
QHash<int64_t, QString>& CacheSettimana() {
    static QHash<int64_t, QString> c;
    return c;
}
QHash<int64_t, QString>& CacheMese() {
    static QHash<int64_t, QString> c;
    return c;
}
QHash<int64_t, QString>& CacheGiorno() {
    static QHash<int64_t, QString> c;
    return c;
}

// Arial of the original: Liberation Sans has its metrics.
const QFont& Font(int a_px) {
    static const QFont f12 = [] {
        QFont f(u"Liberation Sans"_s);
        f.setPixelSize(12);
        return f;
    }();
    static const QFont f11 = [] {
        QFont f(u"Liberation Sans"_s);
        f.setPixelSize(11);
        return f;
    }();
    // Any size other than 12 gets the 11 pixel font.
    return a_px == 12 ? f12 : f11;
}

void Testo(QPainter& p, const QRectF& r, const QString& t, Qt::Alignment h, int a_px, uint32_t a_colore) {
    p.setFont(Font(a_px));
    p.setPen(QColor::fromRgba(a_colore));
    // TextDontClip lets a text wider than its rectangle run over the edges instead of being cut,
    // which matters in squares of 13.
    p.drawText(r, int(h | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip), t);
}

// A 1-pixel outline inside the rectangle's edge, as four strips: crisp at every scale.
void Contorno(QPainter& p, const QRectF& r, uint32_t a_colore) {
    const QColor c = QColor::fromRgba(a_colore);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), c);
    // The side strips leave out the top and bottom rows, so no corner is painted twice and a
    // translucent colour stays even.
    p.fillRect(QRectF(r.left(), r.top() + 1, 1, r.height() - 2), c);
    p.fillRect(QRectF(r.right() - 1, r.top() + 1, 1, r.height() - 2), c);
}

}  // namespace TBitmapQuadratiniGiorni_Unit_detail


bool TCalendarSmall_DateRect_List::Date_to_RectF(TDateTime a_date, QRectF& a_rect) const {
    const int64_t g = TBitmapQuadratiniGiorni_Unit_detail::Giorno(a_date);
    for (const auto& it : FItems)
        if (TBitmapQuadratiniGiorni_Unit_detail::Giorno(it.Date) == g) {
            a_rect = it.Rect;
            return true;
        }
    // A failed search empties a_rect, so the caller never keeps a rectangle from an earlier
    // lookup.
    a_rect = QRectF();
    return false;
}

TDateTime TCalendarSmall_DateRect_List::GetDateFromPosXY(int X, int Y, QRectF& a_rect) const {
    for (const auto& it : FItems) {
        const QRectF& r = it.Rect;
        if (X >= r.left() && X < r.right() && Y >= r.top() && Y < r.bottom()) {
            a_rect = r;
            return it.Date;
        }
    }
    a_rect = QRectF();
    return 0;
}

TDateTime TCalendarSmall_DateRect_List::GetDateFromPosXY_Enlarge(float a_sopra, float a_sotto, float a_lati, int X, int Y,
                                                                 QRectF& a_rectGrown, QRectF& a_rect) const {
    for (const auto& it : FItems) {
        // Grown squares can overlap, and then the first in the list wins. Squares at 10..23 and
        // 30..43 grown by 4 sideways become 6..27 and 26..47, so X = 26 gives the earlier date.
        const QRectF g = it.Rect.adjusted(-a_lati, -a_sopra, a_lati, a_sotto);
        if (X >= g.left() && X < g.right() && Y >= g.top() && Y < g.bottom()) {
            a_rectGrown = g;
            a_rect = it.Rect;
            return it.Date;
        }
    }
    a_rectGrown = QRectF();
    a_rect = QRectF();
    return 0;
}

// ---------------------------------------------------------------------------------------------

TBitmapQuadratiniGiorni::TBitmapQuadratiniGiorni()
    : FBrush_Libero(QColor::fromRgba(0xFFA0FBA0)),
      FBrush_Libero_B(QColor::fromRgba(0xFF45B745)),
      FBrush_Occupato(QColor::fromRgba(0xFFFF4600)),
      FBrush_OccupatoB(QColor::fromRgba(0xFFFF0000)),
      FBrush_PrimaODopo_Perimetro(QColor::fromRgba(0xFFC0C0C0)) {}

TBitmapQuadratiniGiorni::~TBitmapQuadratiniGiorni() = default;

// Starts a new span and forgets every day's state. FSL is left alone, so the fill methods clear it
// themselves to restart the numbering. A negative count becomes zero.
void TBitmapQuadratiniGiorni::ImpostaDataDa_GG(int32_t a_gg, TDateTime a_dataDa) {
    const int32_t gg = a_gg > 0 ? a_gg : 0;
    FNumeroDiGiorni = gg;
    FDataDa = DateOf(a_dataDa);
    // The end is the last millisecond of the last day: three days from the 10th end on the 12th at
    // 23:59:59.999.
    FDataOraA_Calcolata = FDataDa + (gg > 0 ? gg - 1 : 0) + (86399999.0 / 86400000.0);
    FStatoArray.assign(size_t(gg), TItem());
}

// Both dates are cut to whole days before subtracting, so the time of day does not matter. The
// setters rely on -1 to ignore days outside the span.
int32_t TBitmapQuadratiniGiorni::ImpostaGiornoStato_CalcolaIndex(TDateTime a_data) const {
    const int64_t i = TBitmapQuadratiniGiorni_Unit_detail::Giorno(a_data) - TBitmapQuadratiniGiorni_Unit_detail::Giorno(FDataDa);
    return i < 0 || i >= FNumeroDiGiorni ? -1 : int32_t(i);
}

void TBitmapQuadratiniGiorni::ImpostaGiornoStato_Libero(TDateTime a_data) {
    const int32_t i = ImpostaGiornoStato_CalcolaIndex(a_data);
    if (i >= 0) FStatoArray[size_t(i)] = TItem();
}

int32_t TBitmapQuadratiniGiorni::ImpostaGiornoStato_Occupato_UnaPO(const QString& a_poId, TDateTime a_data) {
    int32_t num = Id_to_Num(a_poId);
    if (num < 0) {
        // The id is appended before the day is checked, so it takes a number even when the day
        // lies outside the span.
        FSL << a_poId;
        num = int32_t(FSL.size() - 1);
    }
    const int32_t i = ImpostaGiornoStato_CalcolaIndex(a_data);
    if (i < 0) return -1;
    FStatoArray[size_t(i)] = TItem{true, num, 1};
    return num;
}

void TBitmapQuadratiniGiorni::ImpostaGiornoStato_Occupato_PiuPO(int32_t a_count, TDateTime a_data) {
    const int32_t i = ImpostaGiornoStato_CalcolaIndex(a_data);
    // With several bookings no single number applies; -1 keeps the day out of the numbering and of
    // the per-booking colours in Disegna.
    if (i >= 0) FStatoArray[size_t(i)] = TItem{true, -1, a_count};
}

bool TBitmapQuadratiniGiorni::Get_GiornoExists(TDateTime a_data) const { return ImpostaGiornoStato_CalcolaIndex(a_data) >= 0; }

bool TBitmapQuadratiniGiorni::Get_GiornoStato_IsOccupato(TDateTime a_data) const {
    const int32_t i = ImpostaGiornoStato_CalcolaIndex(a_data);
    return i < 0 || FStatoArray[size_t(i)].Stato;
}

int32_t TBitmapQuadratiniGiorni::Id_to_Num(const QString& a_id) const {
    for (int i = 0; i < FSL.size(); ++i)
        if (FSL[i].compare(a_id, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TBitmapQuadratiniGiorni::Num_to_Id(int32_t a_num) const {
    return a_num < 0 || a_num >= FSL.size() ? QString() : FSL[a_num];
}

void TBitmapQuadratiniGiorni::ImpostaColoreLibero(uint32_t a_colore, uint32_t a_coloreB) {
    FBrush_Libero.setColor(QColor::fromRgba(a_colore));
    FBrush_Libero_B.setColor(QColor::fromRgba(a_coloreB));
}

// Colour ids must match exactly, unlike booking ids in Id_to_Num. Disegna searches with the
// spelling stored in FSL, which is the first one seen.
int32_t TBitmapQuadratiniGiorni::ColoreOccupato_GetIndex(const QString& a_id) const {
    for (int i = 0; i < FColoriOccupato.size(); ++i)
        if (FColoriOccupato[i].Id == a_id) return i;
    return -1;
}

// The pointer goes into FColoriOccupato: use it at once, since a later ColoreOccupato_Set or
// ColoreOccupato_Clear can invalidate it.
const TBitmapQuadratiniGiorni::TColoreItem* TBitmapQuadratiniGiorni::ColoreOccupato_Get(const QString& a_id) const {
    const int32_t i = ColoreOccupato_GetIndex(a_id);
    return i < 0 ? nullptr : &FColoriOccupato[i];
}

int32_t TBitmapQuadratiniGiorni::ColoreOccupato_Set(const QString& a_id, uint32_t a_colore, uint32_t a_coloreText) {
    int32_t i = ColoreOccupato_GetIndex(a_id);
    if (i < 0) {
        FColoriOccupato.push_back({a_id, a_colore, a_coloreText});
        return int32_t(FColoriOccupato.size() - 1);
    }
    // An id already present is changed in place, so indexes handed out earlier stay valid until
    // the list is cleared.
    FColoriOccupato[i].Colore = a_colore;
    FColoriOccupato[i].ColoreText = a_coloreText;
    return i;
}

void TBitmapQuadratiniGiorni::DictDateText_Clear() {
    if (FDict_Date_Text) FDict_Date_Text->clear();
}

void TBitmapQuadratiniGiorni::DictDateText_Set(TDateTime a_data, const QString& a_text) {
    // The table is created on the first text. Until then DictDateText_Get returns an empty string,
    // which Disegna takes as no text for that day.
    if (!FDict_Date_Text) FDict_Date_Text = std::make_unique<QHash<int64_t, QString>>();
    FDict_Date_Text->insert(TBitmapQuadratiniGiorni_Unit_detail::Giorno(a_data), a_text);
}

QString TBitmapQuadratiniGiorni::DictDateText_Get(TDateTime a_data) const {
    return FDict_Date_Text ? FDict_Date_Text->value(TBitmapQuadratiniGiorni_Unit_detail::Giorno(a_data)) : QString();
}

// Without a state, a period or a valid resolution it returns before touching anything, so the
// previous span stays. The same holds for the other two fills.
void TBitmapQuadratiniGiorni::ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* a_stato, bool a_usaFiltroCella,
                                            QHash<QString, int32_t>* a_dict) {
    if (!a_stato || !a_stato->Periodo()) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = a_stato->Periodo()->Risolvi();
    if (!r.Valido) return;
    FSL.clear();
    ImpostaDataDa_GG(r.NumeroDiGG_Intero, DateOf(r.DataOraDa));
    const QString corrente = a_stato->CellaCorrenteId();
    // The filter needs a current cell; with an empty id the unfiltered query is used even if the
    // caller asked for the filter.
    const bool filtro = a_usaFiltroCella && !corrente.isEmpty();
    for (const TStatoPO_UnaCella_PiuGiorni* c : a_stato->ToArray()) {
        for (int32_t i = 0; i < FNumeroDiGiorni; ++i) {
            const TDateTime d = FDataDa + i;
            QString po;
            const int32_t n = filtro ? c->IsGiornoOccupato_DaChi_UsaFiltroCellaId(d, corrente, po)
                                     : c->IsGiornoOccupato_DaChi_IgnoraNoShow(d, po);
            // The query returns how many bookings hold the day. Its id in po is used only when the
            // count is exactly one.
            if (n == 0) {
                ImpostaGiornoStato_Libero(d);
            } else if (n == 1) {
                const int32_t num = ImpostaGiornoStato_Occupato_UnaPO(po, d);
                // Entries already in a_dict are kept, so its numbers agree with FSL only when the
                // caller passes a dictionary without entries from an earlier fill.
                if (a_dict && !a_dict->contains(po)) a_dict->insert(po, num);
            } else {
                ImpostaGiornoStato_Occupato_PiuPO(n, d);
            }
        }
    }
}

void TBitmapQuadratiniGiorni::ImpostaDaStato_PiuPostiSelezionati(const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    if (!a_stato || !a_stato->Periodo()) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = a_stato->Periodo()->Risolvi();
    if (!r.Valido) return;
    FSL.clear();
    // The mode stays on for later drawings until an owner sets it to false.
    FModo_NumeroDiPostiOccupatiPerGiorno = true;
    FModo_NumeroDiPostiOccupatiPerGiorno_NumeroDiPostiSelezionati = a_stato->GetNumeroDiCelle();
    ImpostaDataDa_GG(r.NumeroDiGG_Intero, DateOf(r.DataOraDa));
    const auto celle = a_stato->ToArray();
    for (int32_t i = 0; i < FNumeroDiGiorni; ++i) {
        const TDateTime d = FDataDa + i;
        int32_t totale = 0;
        for (const TStatoPO_UnaCella_PiuGiorni* c : celle) {
            QString po;
            // Adds up the counts of all cells for the day. No id is stored, so FSL stays empty and
            // Disegna writes no booking numbers.
            totale += c->IsGiornoOccupato_DaChi_IgnoraNoShow(d, po);
        }
        if (totale == 0) ImpostaGiornoStato_Libero(d);
        else ImpostaGiornoStato_Occupato_PiuPO(totale, d);
    }
}

// The fill for a single cell: each day is written once, straight from that cell's answer.
void TBitmapQuadratiniGiorni::ImpostaDaStato2(const TStatoPO_UnaCella_PiuGiorni* a_stato) {
    if (!a_stato || !a_stato->Periodo()) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = a_stato->Periodo()->Risolvi();
    if (!r.Valido) return;
    FSL.clear();
    ImpostaDataDa_GG(r.NumeroDiGG_Intero, DateOf(r.DataOraDa));
    for (int32_t i = 0; i < FNumeroDiGiorni; ++i) {
        const TDateTime d = FDataDa + i;
        QString po;
        const int32_t n = a_stato->IsGiornoOccupato_DaChi(d, po);
        if (n == 0) ImpostaGiornoStato_Libero(d);
        else if (n == 1) ImpostaGiornoStato_Occupato_UnaPO(po, d);
        else ImpostaGiornoStato_Occupato_PiuPO(n, d);
    }
}

int32_t TBitmapQuadratiniGiorni::Disegna(QImage& a_bitmap, int32_t a_larghezza, bool a_alto,
                                         TCalendarSmall_DateRect_List* a_rects) {
    const float scala = FScala > 0 ? FScala : GetScreenScale();
    const bool orizzontale = !FDisegnaUnaSettimana;
    FImageWidth_Output = 0;
    // Cleared before any return, so rectangles of an earlier drawing cannot survive an empty span.
    if (a_rects) a_rects->Clear();
    const TDateTime oggi = TClock::Today();
    const TDateTime ultimo = FDataDa + FNumeroDiGiorni - 1;
    if (a_larghezza < 1) a_larghezza = 220;

    // The strip of the horizontal layout.
    float striscia = float(a_larghezza);
    if (orizzontale) {
        double w = 0;
        // Repeats the advances of the drawing loop below; the two must change together or the
        // strip gets cut. A full week takes 6 * 20 + 23 = 143, and a month beginning inside the
        // strip adds 8.
        for (TDateTime d = TBitmapQuadratiniGiorni_Unit_detail::LunediDi(FDataDa); d <= ultimo; d += 1) {
            if (DayOf(d) == 1 && d != TBitmapQuadratiniGiorni_Unit_detail::LunediDi(FDataDa)) w += 8;
            w += TBitmapQuadratiniGiorni_Unit_detail::Sabato(d) ? TBitmapQuadratiniGiorni_Unit_detail::kLato + TBitmapQuadratiniGiorni_Unit_detail::kGapSabato : TBitmapQuadratiniGiorni_Unit_detail::kLato + TBitmapQuadratiniGiorni_Unit_detail::kGap;
        }
        striscia = float(std::nearbyint(w));
        // The limit is in device pixels: at scale 2 the strip stops at 8192 logical pixels.
        if (striscia * scala > TBitmapQuadratiniGiorni_Unit_detail::kMaxBitmap) striscia = float(std::nearbyint(TBitmapQuadratiniGiorni_Unit_detail::kMaxBitmap / scala));
    }

    // Sized for the span drawn, every time: a longer span drawn again keeps all its rows.
    int wPx = 0, hPx = 0;
    if (orizzontale) {
        wPx = int(std::nearbyint(striscia * scala));
        hPx = int(std::nearbyint(scala * 49));
    } else {
        // Counts blocks of four weeks, at least one. A tall drawing of 56 days at scale 1 gets 110
        // * 2 + 10 + 10 + 20 = 260 pixels.
        const int settimane = std::max(1, FNumeroDiGiorni / 28);
        hPx = (a_alto ? int(std::nearbyint(scala * 110 * settimane)) + 10 : int(std::nearbyint(scala * 120))) +
              (FNumeroDiGiorni / 30) * 10 + 20;
        wPx = int(std::nearbyint(scala * 220));
    }
    // The caller's image is reused while its size and format still fit; otherwise a new one
    // replaces it.
    if (a_bitmap.width() != wPx || a_bitmap.height() != hPx || a_bitmap.format() != QImage::Format_ARGB32_Premultiplied)
        a_bitmap = QImage(std::max(1, wPx), std::max(1, hPx), QImage::Format_ARGB32_Premultiplied);
    // From here on the painter works in logical coordinates, and the rectangles given to a_rects
    // are logical too.
    a_bitmap.setDevicePixelRatio(scala);
    a_bitmap.fill(QColor::fromRgba(FColoreSfondo));
    // An empty span still leaves a bitmap filled with the background, with FImageWidth_Output at
    // 0.
    if (FNumeroDiGiorni < 1) return 0;

    const float larghezzaLogica = orizzontale ? striscia : float(std::nearbyint(a_bitmap.width() / scala));
    FImageWidth_Output = int32_t(larghezzaLogica);

    // The season's first and last week.
    bool stagione = false;
    TDateTime inizioStagione = 0, fineStagione = 0, lunediInizio = 0, lunediDopoFine = 0;
    if (FDisegnaFineStagione) {
        // A zero date counts as missing, and then neither the week lines nor the season outlines
        // are drawn.
        if (const auto s = TStagioniApplicazione::Get(); s && s->FindMinMax_InTuttiIGruppi(true, inizioStagione, fineStagione))
            stagione = inizioStagione != 0 && fineStagione != 0;
        if (stagione) {
            inizioStagione = DateOf(inizioStagione);
            fineStagione = DateOf(fineStagione);
            lunediInizio = TBitmapQuadratiniGiorni_Unit_detail::LunediDi(inizioStagione);
            // The Monday of the week after the last one: a season ending on Wednesday the 15th
            // gives Monday the 20th. The line drawn above that row closes the season.
            lunediDopoFine = TBitmapQuadratiniGiorni_Unit_detail::LunediDi(fineStagione + 7);
        }
    }

    QPainter p(&a_bitmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const TDateTime start = TBitmapQuadratiniGiorni_Unit_detail::LunediDi(FDataDa);
    // A first label from the 26th on has only a few squares before the next month's label, so the
    // short month name is used.
    const bool primaEtichettaCorta = DayOf(start) > 25;
    // The days between the Monday and the first day of the span take cells too. Ten days from a
    // Thursday need 13 cells, hence (13 + 6) / 7 = 2 rows.
    const int32_t celle = FNumeroDiGiorni + int32_t(TBitmapQuadratiniGiorni_Unit_detail::Giorno(FDataDa) - TBitmapQuadratiniGiorni_Unit_detail::Giorno(start));
    int32_t righe = 1, colonne = celle;
    if (celle < 7) colonne = 7;
    if (celle > 7 && !orizzontale) {
        righe = (celle + 6) / 7;
        colonne = 7;
    }
    // The low layout stops at six rows; days beyond them are neither painted nor put in a_rects.
    if (righe > 6 && !a_alto) righe = 6;
    if (orizzontale) righe = 1;

    float x0 = 0;
    if (!orizzontale) {
        // The 136 is seven squares of 13, five gaps of 7 and the Saturday gap of 10. At width 220
        // the grid starts at 42, plus 10 for the labels on its left, so 52.
        const float gridW = colonne == 7 ? 136 : colonne * TBitmapQuadratiniGiorni_Unit_detail::kLato + (colonne * TBitmapQuadratiniGiorni_Unit_detail::kGap - TBitmapQuadratiniGiorni_Unit_detail::kGap);
        x0 = larghezzaLogica > gridW ? float(std::nearbyint(larghezzaLogica / 2 - gridW / 2)) : 0;
        x0 += 10;
    }
    float y = 3;
    // With fewer than two bookings there is nothing to tell apart, so no numbers are written.
    const bool numeri = FDisegnaNumeriNeiQuadratini && FSL.size() > 1;

    uint32_t coloreEtichetta = 0xFFB9B9B9;
    int meseCorrente = MonthOf(start);
    int mesePrecedente = MonthOf(start);
    bool liberoAlterna = false;
    int32_t ultimoPONum = -1;
    bool occupatoAlterna = false;
    // Counts days of the span only, while giorno also passes over the cells before it.
    int32_t index = 0;
    TDateTime giorno = start;
    float x = x0;
    QBrush lavoro(QColor::fromRgba(0xFFFFFFFF));

    for (int32_t riga = 0; riga < righe; ++riga) {
        // A row whose Monday falls in another month sits 10 lower and switches the label between
        // two greys.
        if (MonthOf(giorno) != meseCorrente) {
            meseCorrente = MonthOf(giorno);
            coloreEtichetta = coloreEtichetta == 0xFFB9B9B9 ? 0xFF939393 : 0xFFB9B9B9;
            y += 10;
        }
        if (!orizzontale) {
            TBitmapQuadratiniGiorni_Unit_detail::Testo(p, QRectF(x0 - 50, y - 2, 45, 17), TBitmapQuadratiniGiorni_Unit_detail::TestoCache(TBitmapQuadratiniGiorni_Unit_detail::CacheSettimana(), u"dd mmm"_s, giorno), Qt::AlignRight, 12,
                  coloreEtichetta);
            if (stagione && (giorno == lunediInizio || giorno == lunediDopoFine)) {
                QPen pen(QColor::fromRgba(giorno == lunediInizio ? 0xFF008000 : 0xFFBE12FF), 1,
                         giorno == lunediInizio ? Qt::DashDotDotLine : Qt::DashLine);
                p.setPen(pen);
                // The line runs through the gap above the row; the half pixel puts it on the
                // centre of a pixel row.
                p.drawLine(QPointF(3, y - 5 + 0.5), QPointF(larghezzaLogica - 6, y - 5 + 0.5));
            }
        }
        bool fineRiga = false;
        for (int32_t col = 0; col < colonne && !fineRiga; ++col) {
            float top = y;
            if (orizzontale) {
                if (DayOf(giorno) == 1 || giorno == start) {
                    if (giorno != start) x += 8;
                    // The short name bypasses the cache: CacheMese holds the long name under the
                    // same day key and would mix the two.
                    const QString mese = giorno == start && primaEtichettaCorta ? FormatDateTime(u"mmm"_s, giorno)
                                                                               : TBitmapQuadratiniGiorni_Unit_detail::TestoCache(TBitmapQuadratiniGiorni_Unit_detail::CacheMese(), u"mmmm"_s, giorno);
                    TBitmapQuadratiniGiorni_Unit_detail::Testo(p, QRectF(x, 0, 100, 13), mese, Qt::AlignLeft, 12, coloreEtichetta);
                }
                const int dow = DayOfTheWeek(giorno);
                TBitmapQuadratiniGiorni_Unit_detail::Testo(p, QRectF(x, 13, 13, 13), TBitmapQuadratiniGiorni_Unit_detail::TestoCache(TBitmapQuadratiniGiorni_Unit_detail::CacheGiorno(), u"dd"_s, giorno), Qt::AlignRight, 12,
                      FDisegnoOrizzontale_MostraSabatoDomenica && dow >= 6 ? 0xFF886644 : coloreEtichetta);
                top = 26;
            }
            const QRectF q(x, top, TBitmapQuadratiniGiorni_Unit_detail::kLato, TBitmapQuadratiniGiorni_Unit_detail::kLato);
            // Cells that only fill up a week get a bare outline. They are not added to a_rects, so
            // a position on them finds no date.
            if (giorno < FDataDa || giorno > ultimo) {
                TBitmapQuadratiniGiorni_Unit_detail::Contorno(p, q, FBrush_PrimaODopo_Perimetro.color().rgba());
            } else if (index >= FNumeroDiGiorni) {
                fineRiga = true;
                break;
            } else {
                if (a_rects) a_rects->Add(q, giorno);
                const TItem& item = FStatoArray[size_t(index)];
                const QString testoGiorno = FDictDateText_Enable ? DictDateText_Get(giorno) : QString();
                uint32_t coloreTesto = 0xFFFF0000;
                // Free days change shade with each new month. mesePrecedente is updated at the end
                // of every cell, so it still holds the previous day's month here.
                if (MonthOf(giorno) != mesePrecedente) liberoAlterna = !liberoAlterna;
                const QBrush* pennello = nullptr;
                if (!item.Stato) {
                    pennello = liberoAlterna ? &FBrush_Libero_B : &FBrush_Libero;
                } else {
                    // The colour flips when the booking differs from the last one painted. Free
                    // days do not reset ultimoPONum, so a booking that resumes after a gap keeps
                    // its colour, and neighbouring days with several bookings share one.
                    if (item.PONum != ultimoPONum) {
                        ultimoPONum = item.PONum;
                        occupatoAlterna = !occupatoAlterna;
                    }
                    if (occupatoAlterna) {
                        pennello = &FBrush_Occupato;
                        coloreTesto = 0xFFFFFF00;
                    } else {
                        pennello = &FBrush_OccupatoB;
                        coloreTesto = 0xFFFFFFFF;
                    }
                    // A colour set for the booking replaces the alternating one, but only on a day
                    // with that single booking.
                    if (FColoriOccupato_Usa && item.POCount == 1 && item.PONum >= 0 && item.PONum < FSL.size())
                        if (const TColoreItem* c = ColoreOccupato_Get(FSL[item.PONum])) {
                            lavoro.setColor(QColor::fromRgba(c->Colore));
                            pennello = &lavoro;
                            coloreTesto = c->ColoreText;
                        }
                    // Checked last, so the count mode overrides both colour choices above. With
                    // three selected spots a total of 3 is painted red and a total of 2 yellow.
                    if (FModo_NumeroDiPostiOccupatiPerGiorno) {
                        lavoro.setColor(QColor::fromRgba(
                            item.POCount == FModo_NumeroDiPostiOccupatiPerGiorno_NumeroDiPostiSelezionati ? 0xFFFF0000 : 0xFFFFFF00));
                        pennello = &lavoro;
                        coloreTesto = 0xFFFFFFFF;
                    }
                }
                ++index;
                p.fillRect(q, *pennello);
                // Days outside the season are outlined, except those carrying a text of their own.
                if (stagione && testoGiorno.isEmpty() && (giorno < inizioStagione || giorno > fineStagione))
                    TBitmapQuadratiniGiorni_Unit_detail::Contorno(p, q, 0xFF800080);
                if (giorno == oggi && FTodayHighlight != TCalendarSmall_Today_highlight_Enum::csth_NotVisible) {
                    uint32_t c = 0;
                    switch (FTodayHighlight) {
                        case TCalendarSmall_Today_highlight_Enum::csth_Visible_UseDayBackgroundColor:
                            // An occupied day lends its own fill colour to the ring; a free one
                            // gets a fixed blue.
                            c = item.Stato ? pennello->color().rgba() : 0xFF1E90FF;
                            break;
                        case TCalendarSmall_Today_highlight_Enum::csth_Visible_UseCustomColor: c = FTodayHighlight_CustomColor; break;
                        default:
                            throw Exception(QStringLiteral("Invalid operation. TodayHighlight: %1.").arg(int(FTodayHighlight)));
                    }
                    // Today's ring lies 3 pixels out and the chosen dates' ring 2 pixels out, so a
                    // day having both shows them side by side.
                    TBitmapQuadratiniGiorni_Unit_detail::Contorno(p, q.adjusted(-3, -3, 3, 3), c);
                }
                // giorno has no time of day and the list is searched by equality, so its entries
                // must be whole dates.
                if (FHighlightDateList_Enable && FHighlightDateList.contains(giorno))
                    TBitmapQuadratiniGiorni_Unit_detail::Contorno(p, q.adjusted(-2, -2, 2, 2), FHighlightDateList_Color);
                if (numeri && item.PONum >= 0) {
                    QString t;
                    // With nothing selected each booking shows its number counted from 1. With a
                    // selection only its own days get a star, and the marker id suppresses both.
                    if (FSelectedId.isEmpty()) t = QString::number(item.PONum + 1);
                    else if (FSelectedId != kMarkerId && FSelectedId == Num_to_Id(item.PONum)) t = u"*"_s;
                    if (!t.isEmpty()) TBitmapQuadratiniGiorni_Unit_detail::Testo(p, q, t, Qt::AlignHCenter, 11, coloreTesto);
                }
                if (!testoGiorno.isEmpty()) TBitmapQuadratiniGiorni_Unit_detail::Testo(p, q, testoGiorno, Qt::AlignHCenter, 11, coloreTesto);
            }
            mesePrecedente = MonthOf(giorno);
            giorno = giorno + 1;
            // giorno is already the next day here, so the wide gap is added after Friday's square.
            x += TBitmapQuadratiniGiorni_Unit_detail::kLato + (TBitmapQuadratiniGiorni_Unit_detail::Sabato(giorno) ? TBitmapQuadratiniGiorni_Unit_detail::kGapSabato : TBitmapQuadratiniGiorni_Unit_detail::kGap);
        }
        if (fineRiga) break;
        y += TBitmapQuadratiniGiorni_Unit_detail::kLato + TBitmapQuadratiniGiorni_Unit_detail::kGapRighe;
        x = x0;
    }
    p.end();
    // y has already moved past the gap under the last row: two weekly rows within one month return
    // 3 + 2 * 20 = 43.
    return int32_t(std::nearbyint(y));
}
