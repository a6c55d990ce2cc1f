/*
 * Paints one month as a square grid of days into an image it does not own, and keeps the start and
 * end day picked on it. Disegna only hands over the image and its settings; Ridisegna does the
 * painting and leaves the geometry (first day, cell size, day rectangles) from which DayFromPos
 * and RectFromDate answer, so both depend on the last drawing. ApplicaTap turns a tapped day into
 * a change of selection or mode and repaints. ImpostaDaStato supplies the occupancy in two forms:
 * a state per day, which colours cells and refuses busy days, and runs of consecutive days that a
 * selection may not leave.
 */
#include "Modelli/Disegno/CalendarioMensile_Bitmap_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ScreenInfo_Unit.h"
#include "Modelli/Prezzi/TElencoDi_DateEGGConsecutivi_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoPO_PiuCelle_UnGiorno_Unit.h"
#include "Modelli/Occupazione/TStatoPO_UnaCella_PiuGiorni_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace CalendarioMensile_Bitmap_detail {

// The whole day number of a date. The small addition absorbs rounding: a sum that ends a hair
// below 45001 still counts as day 45001, not 45000.
int64_t CalMens_Giorno(TDateTime a_d) { return int64_t(std::floor(a_d + 1e-9)); }

QColor CalMens_Colore(uint32_t a_argb) { return QColor::fromRgba(a_argb); }

// Snapped to whole device pixels.
double CalMens_Snap(double a_v, float a_scale) { return std::round(a_v * a_scale) / a_scale; }

}  // namespace CalendarioMensile_Bitmap_detail

using namespace CalendarioMensile_Bitmap_detail;

// ---------------------------------------------------------------- TStatoGiorno_List

void TStatoGiorno_List::Clear() {
    FSL.clear();
    FStatoArray.clear();
    FDataDa = 0;
    FNumeroDiGiorni = 0;
    FDataOraA_Calcolata = 0;
}

// Folds the states of all the spots into one item per day. Without a valid period the list stays
// empty, and Item then answers null for every date, which the drawing takes as "not covered"
// rather than as free.
void TStatoGiorno_List::ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* ASpotsBookingsState) {
    Clear();
    if (!ASpotsBookingsState || !ASpotsBookingsState->Periodo()) return;
    const TPeriodoDiOsservazione_Risolvi_Result r = ASpotsBookingsState->Periodo()->Risolvi();
    if (!r.Valido || DateOf(r.DataOraDa) <= 0 || r.NumeroDiGG_Intero <= 0) return;
    FDataDa = DateOf(r.DataOraDa);
    FNumeroDiGiorni = r.NumeroDiGG_Intero;
    // The last day is included: 7 days from day 100 end on day 106.
    FDataOraA_Calcolata = FDataDa + (FNumeroDiGiorni - 1);
    FStatoArray.assign(size_t(FNumeroDiGiorni), TItem());
    for (const TStatoPO_UnaCella_PiuGiorni* cella : ASpotsBookingsState->ToArray()) {
        if (!cella) continue;
        for (int32_t i = 0; i < FNumeroDiGiorni; ++i) {
            QString poId;
            const int32_t n = cella->IsGiornoOccupato_DaChi(FDataDa + i, poId);
            TItem& it = FStatoArray[size_t(i)];
            if (n <= 0) {
                // A spot that is free on this day must not wipe out what an earlier spot recorded:
                // one busy spot is enough to make the day busy.
                if (!it.Stato) it = TItem();
            } else if (n == 1) {
                // Each booking id is kept once in FSL and the day stores its index. When several
                // spots are busy on the same day, the last one in the array decides the index and
                // the count.
                int32_t idx = int32_t(FSL.indexOf(poId));
                if (idx < 0) {
                    FSL.append(poId);
                    idx = int32_t(FSL.size()) - 1;
                }
                it = TItem{true, idx, 1};
            } else {
                // With several bookings on one spot there is no single id to point at, so the
                // index is -1 and only the count is kept.
                it = TItem{true, -1, n};
            }
        }
    }
}

// Null for date 0 and for days outside the period. The difference is taken between whole day
// numbers, so a time of day in the argument does not matter.
const TStatoGiorno_List::TItem* TStatoGiorno_List::Item(TDateTime a_dt) const {
    if (a_dt == 0 || FStatoArray.empty()) return nullptr;
    const int64_t i = CalMens_Giorno(a_dt) - CalMens_Giorno(FDataDa);
    if (i < 0 || i >= int64_t(FStatoArray.size())) return nullptr;
    return &FStatoArray[size_t(i)];
}

// The return value tells whether the day is covered, a_stato whether it is busy. A day outside the
// period gives false in both.
bool TStatoGiorno_List::GetStato(TDateTime a_dt, bool& a_stato) const {
    a_stato = false;
    const TItem* it = Item(a_dt);
    if (!it) return false;
    a_stato = it->Stato;
    return true;
}

// ---------------------------------------------------------------- texts

QString CalendarioMensile_NomeMese(int32_t a_month) {
    if (a_month < 1 || a_month > 12)
        throw Exception(Format(u"Argument out of range. Month: %d, range: %d .. %d."_s, {a_month, 1, 12}));
    return QLocale().standaloneMonthName(a_month, QLocale::LongFormat);
}

QString CalendarioMensile_MeseAnno(const IYearMonth* a_yearMonth) {
    if (!a_yearMonth || !a_yearMonth->IsValid()) throw Exception(u"Argument is null: YearMonth."_s);
    return CalendarioMensile_NomeMese(a_yearMonth->GetMonth()) + u" "_s + QString::number(a_yearMonth->GetYear());
}

// ---------------------------------------------------------------- TCalendarBitmapDrawTextHelper

TCalendarBitmapDrawTextHelper::TCalendarBitmapDrawTextHelper(QPainter* ACanvas, float AScale)
    : FCanvas(ACanvas), FScale(AScale > 0 ? AScale : 1.0f) {
    if (!FCanvas) throw Exception(u"Argument is null: Canvas."_s);
}

void TCalendarBitmapDrawTextHelper::Print(const QRectF& ARect, uint32_t AFontColor, float AFontSize, int AWeight,
                                          const QString& AText) {
    QFont f(u"HelveticaNeue-Light"_s);
    // A pixel size must be above zero for QFont, hence the minimum of 1.
    f.setPixelSize(std::max(1, int(std::lround(AFontSize))));
    f.setWeight(QFont::Weight(AWeight));
    f.setStretch(QFont::Unstretched);
    FCanvas->setFont(f);
    FCanvas->setPen(CalMens_Colore(AFontColor));
    FCanvas->setOpacity(1.0);
    const QRectF r(CalMens_Snap(ARect.left(), FScale), CalMens_Snap(ARect.top(), FScale), CalMens_Snap(ARect.width(), FScale),
                   CalMens_Snap(ARect.height(), FScale));
    FCanvas->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, AText);
}

void TCalendarBitmapDrawTextHelper::PrintDOW(const QRectF& ARect, uint32_t AFontColor, float AFontSize,
                                             const QString& AText) {
    Print(ARect, AFontColor, AFontSize, QFont::Normal, AText);
}

void TCalendarBitmapDrawTextHelper::PrintDay(const QRectF& ARect, uint32_t AFontColor, float AFontSize, bool ABold,
                                             const QString& AText) {
    Print(ARect, AFontColor, AFontSize, ABold ? QFont::DemiBold : QFont::Normal, AText);
}

// ---------------------------------------------------------------- TCalendarioMensileBitmap

TCalendarioMensileBitmap::TCalendarioMensileBitmap() : FScreenScale(GetScreenScale()) {
    // The scale is used as a divisor when coordinates are snapped, so it must stay positive.
    if (FScreenScale <= 0) FScreenScale = 1.0f;
}

TCalendarioMensileBitmap::~TCalendarioMensileBitmap() {
    PrimaDiChiamareFree();
    FDictDateRect.clear();
}

// Lets go of the image, which belongs to someone else, and of the occupancy. From here on
// Ridisegna returns at once, until Disegna gives a new image.
void TCalendarioMensileBitmap::PrimaDiChiamareFree() {
    FImage_Weak = nullptr;
    FGiornoLiberoOOccupato_Helper.Clear();
    FGruppiDi_DataDaA.reset();
    FGruppiDi_DataDaA_AlmenoUno = false;
}

void TCalendarioMensileBitmap::ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    // A state without spots is no state: its empty runs would refuse every day.
    FGruppiDi_DataDaA =
        a_stato && a_stato->GetNumeroDiCelle() > 0 ? a_stato->GeneraElencoDi_DateEGGConsecutivi(false) : nullptr;
    // Runs that exist but are empty differ from no runs at all: with an empty list no day can be
    // picked as start, while with null the runs set no limit. This flag is true only when there is
    // a run to compare against.
    FGruppiDi_DataDaA_AlmenoUno = FGruppiDi_DataDaA && FGruppiDi_DataDaA->Count() > 0;
    FGiornoLiberoOOccupato_Helper.ImpostaDaStato(a_stato);
    // The selection jumps to the whole first run. Without runs the previous selection stays, and
    // neither the month shown nor the image changes here.
    if (FGruppiDi_DataDaA_AlmenoUno) {
        const TDataEGGConsecutivi_Item* primo = FGruppiDi_DataDaA->ToArray().front();
        FDataIniziale = DateOf(primo->DataOraIniziale());
        FDataFinale = DateOf(primo->GetDateEnd());
    }
}

// A date of zero or less means today. Only year and month are kept; the selection is left alone.
void TCalendarioMensileBitmap::MostraAnnoEMese(TDateTime a_dt, bool a_disegna) {
    const TDateTime d = a_dt <= 0 ? TClock::Today() : a_dt;
    FAnno = DateTimeCore::YearOf(d);
    FMese1_12 = DateTimeCore::MonthOf(d);
    if (a_disegna) Ridisegna();
}

bool TCalendarioMensileBitmap::AnnoEMeseUguale(TDateTime ADate) const {
    return ADate > 0 && DateTimeCore::YearOf(ADate) == FAnno && DateTimeCore::MonthOf(ADate) == FMese1_12;
}

// Zero or less clears that end of the selection. The month follows the start day, or today when
// there is none, and nothing is repainted.
void TCalendarioMensileBitmap::ImpostaDate(TDateTime a_dtStart, TDateTime a_dtEnd) {
    FDataIniziale = a_dtStart > 0 ? DateOf(a_dtStart) : 0;
    FDataFinale = a_dtEnd > 0 ? DateOf(a_dtEnd) : 0;
    MostraAnnoEMese(FDataIniziale, false);
}

// Stores the day without asking whether it may be picked; ApplicaTap checks that before calling.
void TCalendarioMensileBitmap::ImpostaData_InFunzioneDiModo(TDateTime a_dt) {
    const TDateTime d = DateOf(a_dt);
    switch (FModo) {
        case TModoEnum::m_ScegliDataIniziale:
            FDataIniziale = d;
            // A missing end or one before the new start becomes the start. A later end then walks
            // back a day at a time until it can be picked: with runs 1-10 and 15-20, an old end of
            // 18 and a new start of 5, it stops at 10. The walk ends at the start day at the
            // latest.
            if (!(FDataFinale > FDataIniziale)) FDataFinale = FDataIniziale;
            while (FDataFinale > FDataIniziale && !GetPuoiSelezionareGiornoFinale(FDataFinale)) FDataFinale -= 1;
            FModo = TModoEnum::m_ScegliDataFinale;
            return;
        case TModoEnum::m_ScegliDataFinale:
            // A day before the start is ignored, so the end never falls before the start here.
            if (d >= FDataIniziale) FDataFinale = d;
            return;
    }
    throw Exception(Format(u"Not implemented. DateMode: %d."_s, {int32_t(FModo)}));
}

void TCalendarioMensileBitmap::ImpostaModo_DataIniziale(bool a_disegna) {
    FModo = TModoEnum::m_ScegliDataIniziale;
    MostraAnnoEMese(FDataIniziale, a_disegna);
}

void TCalendarioMensileBitmap::ImpostaModo_DataFinale(bool a_disegna, bool a_spostaMese) {
    // Without an end day the month stays as it is; passing 0 on would jump to today's month.
    if (a_spostaMese && FDataFinale > 0) MostraAnnoEMese(FDataFinale, false);
    FModo = TModoEnum::m_ScegliDataFinale;
    if (a_disegna) Ridisegna();
}

// When past days are not allowed, the months are compared only within today's year. With today in
// June, June gives false and July gives true; January of next year gives true because the years
// differ.
bool TCalendarioMensileBitmap::PuoiAndareAMesePrecedente() const {
    if (FConsentiGiorniNelPassato) return true;
    const TDateTime oggi = TClock::Today();
    return !(FAnno == DateTimeCore::YearOf(oggi) && FMese1_12 <= DateTimeCore::MonthOf(oggi));
}

// False means that nothing was changed or repainted. Going back from January lands on December of
// the year before.
bool TCalendarioMensileBitmap::VaiAMesePrecedente() {
    if (!PuoiAndareAMesePrecedente()) return false;
    if (--FMese1_12 < 1) {
        FMese1_12 = 12;
        --FAnno;
    }
    Ridisegna();
    return true;
}

void TCalendarioMensileBitmap::VaiAMeseSuccessivo() {
    if (++FMese1_12 > 12) {
        FMese1_12 = 1;
        ++FAnno;
    }
    Ridisegna();
}

void TCalendarioMensileBitmap::VaiAOggi() {
    if (AnnoEMeseUguale(TClock::Today())) return;
    MostraAnnoEMese(TClock::Today(), true);
}

// Draws nothing yet: the pixels appear at the next Ridisegna. The pointer is kept, so the image
// must live until it is replaced or PrimaDiChiamareFree is called. The mode goes back to choosing
// the start day; a null image leaves everything unchanged.
void TCalendarioMensileBitmap::Disegna(QImage* a_image, int32_t a_larghezza, bool a_consentiGiorniNelPassato) {
    if (!a_image) return;
    FImage_Weak = a_image;
    FLarghezza = a_larghezza;
    FConsentiGiorniNelPassato = a_consentiGiorniNelPassato;
    FModo = TModoEnum::m_ScegliDataIniziale;
}

QRectF TCalendarioMensileBitmap::Cella(int a_colonna, int a_riga) const {
    // Cells are made larger than their pitch so that snapping leaves no gaps between them. For a
    // width of 320 the pitch is 45.71 and the side is ceil(46.21) = 47; at scale 2 column 1 starts
    // at 45.5, under the edge of column 0. The cell painted later covers the overlap.
    const double lato = std::ceil(double(FCellWidth) + 0.5);
    return QRectF(CalMens_Snap(a_colonna * double(FCellWidth), FScreenScale), CalMens_Snap(a_riga * double(FCellHeight), FScreenScale),
                  CalMens_Snap(lato, FScreenScale), CalMens_Snap(std::ceil(double(FCellHeight) + 0.5), FScreenScale));
}

bool TCalendarioMensileBitmap::InUnRunLibero(TDateTime a_d) const {
    if (!FGruppiDi_DataDaA) return false;
    for (const TDataEGGConsecutivi_Item* it : FGruppiDi_DataDaA->ToArray())
        if (it && it->IsGiornoIncluso(a_d)) return true;
    return false;
}

// The order of the tests matters: when start and end are the same day it counts as the start. The
// comparisons are exact, so the argument must be a whole day, as the grid dates are.
TTipoGiornoEnum TCalendarioMensileBitmap::TipoGiorno(TDateTime a_d) const {
    if (FDataIniziale > 0 && a_d == FDataIniziale) return TTipoGiornoEnum::tg_Iniziale;
    if (FDataFinale > 0 && a_d == FDataFinale) return TTipoGiornoEnum::tg_Finale;
    if (FDataIniziale > 0 && FDataFinale > 0 && FDataIniziale < a_d && a_d < FDataFinale) return TTipoGiornoEnum::tg_Incluso;
    if (FGiorniNelPassato_DisegnaPiuChiari)
        return a_d < TClock::Today() ? TTipoGiornoEnum::tg_Predecendte : TTipoGiornoEnum::tg_Escluso;
    return TTipoGiornoEnum::tg_Escluso;
}

void TCalendarioMensileBitmap::DisegnaCella(QPainter& a_p, TCalendarBitmapDrawTextHelper& a_t, const QRectF& a_r,
                                            TDateTime a_d, int a_colonna) {
    const TTipoGiornoEnum tipo = TipoGiorno(a_d);
    const bool nelMese = AnnoEMeseUguale(a_d);
    bool bold = false;
    uint32_t testo = 0xFF000000;
    uint32_t riempi = 0;  // 0: none
    bool triangolo = false;
    switch (tipo) {
        case TTipoGiornoEnum::tg_Predecendte:
        case TTipoGiornoEnum::tg_Escluso:
            if (tipo == TTipoGiornoEnum::tg_Predecendte)
                testo = nelMese ? 0xFFFFB6C1 : 0xFFC0C0C0;
            else
                testo = nelMese ? 0xFF000000 : 0xFFC0C0C0;
            // Columns count from Monday = 0, so 5 and 6 are Saturday and Sunday; both take the
            // same colour.
            if (FUsaColoreSabatoDomenica && a_colonna >= 5) riempi = FBackgroundColorSaturday;
            // Comes after the choice of grey or black, so a day outside the runs turns red even
            // when it belongs to a neighbouring month.
            if (FGruppiDi_DataDaA_AlmenoUno && !InUnRunLibero(a_d)) testo = 0xFFFF0000;
            break;
        case TTipoGiornoEnum::tg_Iniziale:
            bold = true;
            testo = 0xFFFFFFFF;
            riempi = kGiornoIniziale;
            // The corner mark shows that the selection goes on after the start day, so a single
            // selected day has none.
            triangolo = FDataFinale > 0 && FDataFinale != FDataIniziale;
            break;
        case TTipoGiornoEnum::tg_Incluso:
            bold = true;
            testo = 0xFFFFFFFF;
            riempi = kGiornoIncluso;
            break;
        case TTipoGiornoEnum::tg_Finale:
            bold = true;
            testo = 0xFFFFFFFF;
            riempi = kGiornoFinale;
            break;
    }
    const bool selezionato = tipo == TTipoGiornoEnum::tg_Iniziale || tipo == TTipoGiornoEnum::tg_Incluso ||
                             tipo == TTipoGiornoEnum::tg_Finale;
    bool coperto = false;
    bool occupato = false;
    if (const TStatoGiorno_List::TItem* it = FGiornoLiberoOOccupato_Helper.Item(a_d)) {
        coperto = true;
        occupato = it->Stato;
    }
    // For a covered day the occupancy overrides the colours chosen above. A busy day loses even
    // its selection fill and corner; a free day turns green only when it is not selected, since
    // otherwise the selection would disappear.
    if (coperto) {
        a_p.fillRect(a_r, Qt::white);
        if (occupato) {
            riempi = kGiornoOccupato;
            testo = 0xFFFF0000;
            triangolo = false;
        } else if (!selezionato) {
            riempi = kGiornoLibero;
            testo = 0xFF008000;
        }
    }
    if (riempi != 0) a_p.fillRect(a_r, CalMens_Colore(riempi));
    if (triangolo) {
        // The lower right corner, cut from the middle of the bottom edge to the middle of the
        // right edge. It is painted after the fill, which would otherwise hide it.
        QPainterPath path;
        path.moveTo(a_r.left() + a_r.width() / 2, a_r.bottom());
        path.lineTo(a_r.right(), a_r.top() + a_r.height() / 2);
        path.lineTo(a_r.right(), a_r.bottom());
        path.closeSubpath();
        a_p.fillPath(path, CalMens_Colore(kGiornoFinale));
    }
    a_t.PrintDay(a_r, testo, 16, bold, QString::number(DateTimeCore::DayOf(a_d)));
}

// Builds the month in a new bitmap and replaces the target image with it at the end. The bitmap is
// as high as it is wide: seven columns by seven rows, one for the weekday names and up to six for
// weeks.
void TCalendarioMensileBitmap::Ridisegna() {
    if (!FImage_Weak) return;
    // The side is in logical units: the width given to Disegna, else that of the present image
    // (640 pixels at ratio 2 make 320), else 320. The bitmap then gets side times screen scale
    // pixels.
    int32_t lato = FLarghezza;
    if (lato <= 0 && !FImage_Weak->isNull())
        lato = int32_t(std::lround(FImage_Weak->width() / FImage_Weak->devicePixelRatio()));
    if (lato <= 0) lato = 320;
    const int px = std::max(1, int(std::lround(lato * double(FScreenScale))));
    QImage bmp(px, px, QImage::Format_ARGB32_Premultiplied);
    bmp.setDevicePixelRatio(FScreenScale);
    FDictDateRect.clear();
    {
        // The painter lives in its own block so that it has finished with the bitmap before the
        // bitmap is assigned to the target.
        QPainter p(&bmp);
        try {
            TCalendarBitmapDrawTextHelper testi(&p, FScreenScale);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(QRectF(0, 0, lato, lato), Qt::white);
            FCellWidth = float(lato) / 7.0f;
            FCellHeight = FCellWidth;
            // No month was chosen yet, so today's is shown; EncodeDate below needs a valid year
            // and month.
            if (FAnno <= 0 || FMese1_12 < 1 || FMese1_12 > 12) MostraAnnoEMese(0, false);
            const TDateTime primo = DateTimeCore::EncodeDate(FAnno, FMese1_12, 1);
            const TDateTime ultimo = primo + (DateTimeCore::DaysInMonth(FAnno, FMese1_12) - 1);
            // The Monday on or before the first of the month. If the first is a Thursday, weekday
            // 4, the grid starts three days earlier.
            FStartDate = primo - (DateTimeCore::DayOfTheWeek(primo) - 1);
            // Row 0: the weekday names, Monday first.
            for (int c = 0; c < 7; ++c) {
                const QString nome = QLocale().dayName(c + 1, QLocale::ShortFormat).left(3).toLower();
                testi.PrintDOW(Cella(c, 0), FNomiDeiGiorni_Colore, 14, nome);
            }
            FCellStartY = float(Cella(0, 1).top());
            const TDateTime oggi = TClock::Today();
            QRectF rOggi;
            bool oggiVisto = false;
            TDateTime d = FStartDate;
            int riga = 1;
            while (riga <= 6) {
                for (int c = 0; c < 7; ++c, d += 1) {
                    const QRectF r = Cella(c, riga);
                    DisegnaCella(p, testi, r, d, c);
                    // The days of the neighbouring months that fill the first and last week are
                    // recorded too, so RectFromDate finds them as well.
                    FDictDateRect.insert(CalMens_Giorno(d), r);
                    if (d == oggi && AnnoEMeseUguale(d)) {
                        rOggi = r;
                        oggiVisto = true;
                    }
                }
                FRigheSettimane = riga;
                // By now d is the Monday after the row just drawn. A 31-day month that begins on a
                // Saturday has d on its last day after five rows, so a sixth follows; a 28-day
                // February that begins on a Monday stops after four.
                if (d > ultimo) break;
                ++riga;
            }
            FCellEndY = float(Cella(0, FRigheSettimane).top() + FCellHeight);
            // The frame around today waits until all cells are done, because the next cells would
            // paint over its edges. The inset of 0.75 is half the pen width and keeps the line
            // inside the cell.
            if (oggiVisto) {
                QPen pen(CalMens_Colore(kOggi));
                pen.setWidthF(1.5);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(rOggi.adjusted(0.75, 0.75, -0.75, -0.75));
            }
        } catch (const std::exception&) {
            // What was drawn stays.
        }
    }
    *FImage_Weak = bmp;
}

// Takes logical coordinates and gives 0 outside the week rows, the weekday names included. At
// width 320 and scale 2 the rows start at 45.5, so point (100, 100) is column 2, row 1: the first
// day plus 9.
TDateTime TCalendarioMensileBitmap::DayFromPos(double a_x, double a_y) const {
    if (FCellWidth <= 0 || FCellHeight <= 0) return 0;
    if (!(a_x > 0 && a_x < std::round(7 * double(FCellWidth)) && a_y > FCellStartY && a_y < FCellEndY)) return 0;
    const int col = int(std::trunc(a_x / double(FCellWidth)));
    const int row = int(std::trunc((a_y - double(FCellStartY)) / double(FCellHeight)));
    if (col < 0 || col > 6 || row < 0 || row > 5) return 0;
    return FStartDate + col + 7 * row;
}

bool TCalendarioMensileBitmap::RectFromDate(TDateTime ADate, QRectF& ARect) const {
    ARect = QRectF();
    if (ADate == 0) return false;
    const auto it = FDictDateRect.constFind(CalMens_Giorno(ADate));
    if (it == FDictDateRect.constEnd()) return false;
    ARect = it.value();
    return true;
}

// A day that the occupancy does not cover counts as not busy.
bool TCalendarioMensileBitmap::GetIsGiornoOccupato(TDateTime a_dt) const {
    bool stato = false;
    return FGiornoLiberoOOccupato_Helper.GetStato(a_dt, stato) && stato;
}

bool TCalendarioMensileBitmap::GetPuoiSelezionareGiornoIniziale(TDateTime a_dtStart) const {
    const TDateTime d = DateOf(a_dtStart);
    if (d == 0) return false;
    if (FDataLimiteIniziale > 0 && d < DateOf(FDataLimiteIniziale)) return false;
    if (GetIsGiornoOccupato(d)) return false;
    if (FGruppiDi_DataDaA) return InUnRunLibero(d);
    return true;
}

// Besides the checks made for a start day, the end must lie in the same run as the start, so that
// a selection never spans a gap. With runs 1-10 and 12-20 and start 8, day 10 is accepted and day
// 12 refused. If no run holds the start, every end is refused.
bool TCalendarioMensileBitmap::GetPuoiSelezionareGiornoFinale(TDateTime a_dtEnd) const {
    const TDateTime d = DateOf(a_dtEnd);
    if (FDataIniziale <= 0 || d == 0) return false;
    if (d < FDataIniziale) return false;
    if (FDataLimiteIniziale > 0 && d < DateOf(FDataLimiteIniziale)) return false;
    if (GetIsGiornoOccupato(d)) return false;
    if (!FGruppiDi_DataDaA) return true;
    for (const TDataEGGConsecutivi_Item* it : FGruppiDi_DataDaA->ToArray())
        if (it && it->IsGiornoIncluso(FDataIniziale)) return it->IsGiornoIncluso(d);
    return false;
}

// The mirror of the check on the end day: may the start move here while the end stays? With no end
// day or no runs there is nothing to compare, and the answer is yes.
bool TCalendarioMensileBitmap::GiornoIniziale_InRangeGiornoFinale(TDateTime a_dt_start) const {
    const TDateTime d = DateOf(a_dt_start);
    if (d == 0) return false;
    if (FDataFinale <= 0 || !FGruppiDi_DataDaA || FGruppiDi_DataDaA->Count() == 0) return true;
    for (const TDataEGGConsecutivi_Item* it : FGruppiDi_DataDaA->ToArray())
        if (it && it->IsGiornoIncluso(FDataFinale)) return it->IsGiornoIncluso(d);
    return false;
}

void TCalendarioMensileBitmap::GetSelected(TDateTime& a_dtStart, TDateTime& a_dtEnd, int32_t& a_gg) const {
    a_dtStart = FDataIniziale;
    a_dtEnd = FDataFinale;
    // Both ends count, so the 3rd to the 5th are 3 days. With either end missing the count is 0.
    a_gg = FDataIniziale > 0 && FDataFinale > 0 ? int32_t(CalMens_Giorno(FDataFinale) - CalMens_Giorno(FDataIniziale)) + 1 : 0;
}

// Applies a tap according to the mode and reports what it caused. A tap that is refused leaves
// selection, mode and image unchanged.
TCalendarioMensile_TapEsito TCalendarioMensileBitmap::ApplicaTap(TDateTime a_d) {
    TCalendarioMensile_TapEsito e;
    const TDateTime d = DateOf(a_d);
    if (d == 0) return e;
    switch (FModo) {
        case TModoEnum::m_ScegliDataIniziale:
            // Tapping the present start only moves on to choosing the end. The dates stay the
            // same, so AvvisaHost is not set.
            if (d == FDataIniziale) {
                FModo = TModoEnum::m_ScegliDataFinale;
                e.Ridisegna = true;
            } else if (GetPuoiSelezionareGiornoIniziale(d)) {
                ImpostaData_InFunzioneDiModo(d);
                e.Ridisegna = e.AvvisaHost = true;
            }
            break;
        case TModoEnum::m_ScegliDataFinale:
            // While the end is being chosen, an earlier day that can be picked moves the start and
            // keeps the end, provided one run holds both. The month shown follows the new start.
            if (FDataIniziale > 0 && d < FDataIniziale && GetPuoiSelezionareGiornoIniziale(d)) {
                if (GiornoIniziale_InRangeGiornoFinale(d)) {
                    FDataIniziale = d;
                    MostraAnnoEMese(d, false);
                    e.Ridisegna = e.AvvisaHost = true;
                }
            } else if (!GetPuoiSelezionareGiornoFinale(d)) {
                // nothing
            } else if (d == FDataIniziale) {
                // Tapping the start again reduces the selection to that single day and goes back
                // to choosing the start.
                FModo = TModoEnum::m_ScegliDataIniziale;
                FDataFinale = FDataIniziale;
                e.Ridisegna = e.AvvisaHost = true;
            } else {
                ImpostaData_InFunzioneDiModo(d);
                e.Ridisegna = e.AvvisaHost = true;
            }
            break;
        default:
            throw Exception(Format(u"Not implemented. Date mode: %d."_s, {int32_t(FModo)}));
    }
    // Repaints once, after selection, mode and month have all been settled.
    if (e.Ridisegna) Ridisegna();
    return e;
}
