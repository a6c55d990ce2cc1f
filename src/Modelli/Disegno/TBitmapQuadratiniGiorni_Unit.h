#pragma once
// A compact calendar drawn into a bitmap: one small square per day of a span, coloured by what
// occupies the day, with week or month labels, an outline for today and for chosen dates,
// markers of the season's first and last week, and numbers or short texts in the squares; and
// the squares' rectangles, so that a tap can be turned back into a date. Main thread only.

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class QImage;
class TStatoPO_PiuCelle_UnGiorno;
class TStatoPO_UnaCella_PiuGiorni;

struct TCalendarSmall_DateRect_Item {
    TDateTime Date = 0;
    QRectF Rect;  // in the bitmap's logical coordinates
};

class TCalendarSmall_DateRect_List {
public:
    void Clear() { FItems.clear(); }
    void Add(const QRectF& a_rect, TDateTime a_date) { FItems.push_back({a_date, a_rect}); }
    int Count() const { return int(FItems.size()); }
    const QList<TCalendarSmall_DateRect_Item>& Items() const { return FItems; }
    // The first square of that whole day.
    bool Date_to_RectF(TDateTime a_date, QRectF& a_rect) const;
    // Left and top edges inside, right and bottom outside; 0 and an empty rectangle for none.
    TDateTime GetDateFromPosXY(int X, int Y, QRectF& a_rect) const;
    // Each square grown first (left and right by a_lati, top by a_sopra, bottom by a_sotto).
    TDateTime GetDateFromPosXY_Enlarge(float a_sopra, float a_sotto, float a_lati, int X, int Y, QRectF& a_rectGrown,
                                       QRectF& a_rect) const;

private:
    QList<TCalendarSmall_DateRect_Item> FItems;
};

enum class TCalendarSmall_Today_highlight_Enum : int32_t {
    csth_NotVisible = 0,
    csth_Visible_UseDayBackgroundColor,
    csth_Visible_UseCustomColor,
};

class TBitmapQuadratiniGiorni {
public:
    // The id under which the selected-spot panel marks the days being chosen.
    static inline const QString kMarkerId = QStringLiteral("{38459972-5F18-4135-AB53-93EF761FF952}");

    struct TItem {
        bool Stato = false;  // occupied
        int32_t PONum = -1;  // the single booking's number in FSL, -1 when free or several
        int32_t POCount = 0;
    };
    struct TColoreItem {
        QString Id;
        uint32_t Colore = 0;
        uint32_t ColoreText = 0;
    };

    TBitmapQuadratiniGiorni();
    ~TBitmapQuadratiniGiorni();
    TBitmapQuadratiniGiorni(const TBitmapQuadratiniGiorni&) = delete;
    TBitmapQuadratiniGiorni& operator=(const TBitmapQuadratiniGiorni&) = delete;

    void ImpostaDataDa_GG(int32_t a_gg, TDateTime a_dataDa);
    int32_t ImpostaGiornoStato_CalcolaIndex(TDateTime a_data) const;
    void ImpostaGiornoStato_Libero(TDateTime a_data);
    // The booking's number (appended when new, ids compared ignoring case); -1 outside the span.
    int32_t ImpostaGiornoStato_Occupato_UnaPO(const QString& a_poId, TDateTime a_data);
    void ImpostaGiornoStato_Occupato_PiuPO(int32_t a_count, TDateTime a_data);
    bool Get_GiornoExists(TDateTime a_data) const;
    // True for dates outside the span.
    bool Get_GiornoStato_IsOccupato(TDateTime a_data) const;
    int32_t Id_to_Num(const QString& a_id) const;
    QString Num_to_Id(int32_t a_num) const;
    void ImpostaColoreLibero(uint32_t a_colore, uint32_t a_coloreB);
    void ColoreOccupato_Clear() { FColoriOccupato.clear(); }
    int32_t ColoreOccupato_GetIndex(const QString& a_id) const;
    const TColoreItem* ColoreOccupato_Get(const QString& a_id) const;
    int32_t ColoreOccupato_Set(const QString& a_id, uint32_t a_colore, uint32_t a_coloreText);
    void DictDateText_Clear();
    void DictDateText_Set(TDateTime a_data, const QString& a_text);
    QString DictDateText_Get(TDateTime a_data) const;

    // From the state of several spots; a_dict (may be null) gains booking id -> number.
    void ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* a_stato, bool a_usaFiltroCella, QHash<QString, int32_t>* a_dict = nullptr);
    // Count mode: how many of the selected spots are busy each day.
    void ImpostaDaStato_PiuPostiSelezionati(const TStatoPO_PiuCelle_UnGiorno* a_stato);
    void ImpostaDaStato2(const TStatoPO_UnaCella_PiuGiorni* a_stato);

    // Draws into a_bitmap, sized again for the span at the scale (the screen's unless FScala is
    // set); a_larghezza is the logical width (220 when below 1). Returns the logical height used.
    int32_t Disegna(QImage& a_bitmap, int32_t a_larghezza, bool a_alto, TCalendarSmall_DateRect_List* a_rects = nullptr);

    TDateTime DataDa() const { return FDataDa; }
    int32_t NumeroDiGiorni() const { return FNumeroDiGiorni; }
    TDateTime DataOraA_Calcolata() const { return FDataOraA_Calcolata; }
    const std::vector<TItem>& StatoArray() const { return FStatoArray; }
    const QStringList& SL() const { return FSL; }

    // Settings, read and written by the owners.
    bool FColoriOccupato_Usa = false;
    bool FModo_NumeroDiPostiOccupatiPerGiorno = false;
    int32_t FModo_NumeroDiPostiOccupatiPerGiorno_NumeroDiPostiSelezionati = 0;
    uint32_t FColoreSfondo = 0xFFFFFFFF;
    QString FSelectedId;
    bool FDisegnaFineStagione = true;
    bool FDictDateText_Enable = false;
    TCalendarSmall_Today_highlight_Enum FTodayHighlight = TCalendarSmall_Today_highlight_Enum::csth_Visible_UseDayBackgroundColor;
    uint32_t FTodayHighlight_CustomColor = 0xFF1E90FF;
    bool FHighlightDateList_Enable = false;
    QList<TDateTime> FHighlightDateList;
    uint32_t FHighlightDateList_Color = 0xFF800080;
    bool FDisegnaUnaSettimana = true;  // false: the horizontal layout
    bool FDisegnoOrizzontale_MostraSabatoDomenica = false;
    int32_t FImageWidth_Output = 0;
    bool FDisegnaNumeriNeiQuadratini = true;
    float FScala = 0;  // device pixels per logical pixel; 0: the screen's

private:
    TDateTime FDataDa = 0;
    int32_t FNumeroDiGiorni = 0;
    TDateTime FDataOraA_Calcolata = 0;
    std::vector<TItem> FStatoArray;
    QStringList FSL;
    QBrush FBrush_Libero, FBrush_Libero_B, FBrush_Occupato, FBrush_OccupatoB, FBrush_PrimaODopo_Perimetro;
    QList<TColoreItem> FColoriOccupato;
    std::unique_ptr<QHash<int64_t, QString>> FDict_Date_Text;
};
