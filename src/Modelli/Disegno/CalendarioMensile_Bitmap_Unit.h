#pragma once
// The month calendar without controls: the month shown, the period picked (first and last day)
// with the mode of the next tap, the occupancy of every day of the spots concerned and their runs
// of free days. It draws one month into a QImage it is given (side x screen scale pixels, a
// square), keeps the cell rectangle of every drawn date for hit tests, and applies the rules of
// which days can be picked. Main thread, like the frame that hosts it.

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

class QPainter;
class TElencoDi_DateEGGConsecutivi;
class TStatoPO_PiuCelle_UnGiorno;

// Ordinals in this order; never reorder.
enum class TTipoGiornoEnum : uint8_t { tg_Predecendte = 0, tg_Escluso, tg_Iniziale, tg_Incluso, tg_Finale };
enum class TModoEnum : uint8_t { m_ScegliDataIniziale = 0, m_ScegliDataFinale };
enum class TCalendarioDataModoEnum : uint8_t { cdt_NonModificare = 0, cdt_DataIniziale, cdt_DataFinale };

// The occupancy of each day of an observed period.
class TStatoGiorno_List {
public:
    struct TItem {
        bool Stato = false;     // occupied
        int32_t PONum = -1;     // index in FSL of the one booking of the day; -1 none or several
        int32_t BookingsCount = 0;
    };

    void Clear();
    // From the state of several spots: a day is occupied when any spot is; null or a state
    // without a valid period covers no day.
    void ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* ASpotsBookingsState);
    // False (a_stato false) for 0 or a day outside the period.
    [[nodiscard]] bool GetStato(TDateTime a_dt, bool& a_stato) const;
    // The day's item, or null outside the period.
    const TItem* Item(TDateTime a_dt) const;

    TDateTime FDataDa = 0;
    int32_t FNumeroDiGiorni = 0;
    TDateTime FDataOraA_Calcolata = 0;
    std::vector<TItem> FStatoArray;
    QStringList FSL;  // bookings met, in the order first met
};

class IYearMonth {
public:
    virtual ~IYearMonth() = default;
    virtual bool IsValid() const = 0;
    virtual int32_t GetYear() const = 0;
    virtual int32_t GetMonth() const = 0;
};

class TYearMonth final : public IYearMonth {
public:
    TYearMonth(int32_t a_year, int32_t a_month) : FYear(a_year), FMonth(a_month) {}
    // Year above 2010 and month 1 to 12.
    bool IsValid() const override { return FYear > 2010 && FMonth >= 1 && FMonth <= 12; }
    int32_t GetYear() const override { return FYear; }
    int32_t GetMonth() const override { return FMonth; }

private:
    int32_t FYear;
    int32_t FMonth;
};

// The locale's long month name; "Argument out of range. Month: %d, range: %d .. %d." outside 1..12.
QString CalendarioMensile_NomeMese(int32_t a_month);
// "<month> <year>"; "Argument is null: YearMonth." for a missing or invalid one.
QString CalendarioMensile_MeseAnno(const IYearMonth* a_yearMonth);

// The text layouts of one drawing: weekday names and day numbers (regular and semi-bold), in
// the "HelveticaNeue-Light" family (fontconfig falls back when it is missing), centred.
class TCalendarBitmapDrawTextHelper {
public:
    // "Argument is null: Canvas." without a painter.
    explicit TCalendarBitmapDrawTextHelper(QPainter* ACanvas, float AScale);
    void PrintDOW(const QRectF& ARect, uint32_t AFontColor, float AFontSize, const QString& AText);
    void PrintDay(const QRectF& ARect, uint32_t AFontColor, float AFontSize, bool ABold, const QString& AText);

private:
    void Print(const QRectF& ARect, uint32_t AFontColor, float AFontSize, int AWeight, const QString& AText);
    QPainter* FCanvas;
    float FScale;
};

// What a tap on a day did: draw again, and tell the host of a new selection.
struct TCalendarioMensile_TapEsito {
    bool Ridisegna = false;
    bool AvvisaHost = false;
};

class TCalendarioMensileBitmap {
public:
    TCalendarioMensileBitmap();
    ~TCalendarioMensileBitmap();
    TCalendarioMensileBitmap(const TCalendarioMensileBitmap&) = delete;
    TCalendarioMensileBitmap& operator=(const TCalendarioMensileBitmap&) = delete;

    void PrimaDiChiamareFree();

    // The runs of free days and the occupancy of the spots; with at least one run the first one
    // becomes the selection. The mode is kept. Null: no runs, no day covered.
    void ImpostaDaStato(const TStatoPO_PiuCelle_UnGiorno* a_stato);
    // The month of a_dt (today for a_dt <= 0).
    void MostraAnnoEMese(TDateTime a_dt, bool a_disegna);
    bool AnnoEMeseUguale(TDateTime ADate) const;
    // The selection as given; shows a_dtStart's month without drawing.
    void ImpostaDate(TDateTime a_dtStart, TDateTime a_dtEnd);
    // A tapped date in the current mode; "Not implemented. DateMode: %d." for another mode.
    void ImpostaData_InFunzioneDiModo(TDateTime a_dt);
    void ImpostaModo_DataIniziale(bool a_disegna);
    void ImpostaModo_DataFinale(bool a_disegna, bool a_spostaMese);
    bool PuoiAndareAMesePrecedente() const;
    bool VaiAMesePrecedente();
    void VaiAMeseSuccessivo();
    void VaiAOggi();
    // Binds the image (not owned), the side in points (0: the image's) and the past-months flag;
    // first-day mode. Does not draw.
    void Disegna(QImage* a_image, int32_t a_larghezza, bool a_consentiGiorniNelPassato);
    // Draws the month shown into the bound image; every failure is swallowed.
    void Ridisegna();
    // The date under a point of the image (points), 0 when none.
    TDateTime DayFromPos(double a_x, double a_y) const;
    [[nodiscard]] bool RectFromDate(TDateTime ADate, QRectF& ARect) const;
    bool GetIsGiornoOccupato(TDateTime a_dt) const;
    bool GetPuoiSelezionareGiornoIniziale(TDateTime a_dtStart) const;
    bool GetPuoiSelezionareGiornoFinale(TDateTime a_dtEnd) const;
    bool GiornoIniziale_InRangeGiornoFinale(TDateTime a_dt_start) const;
    void GetSelected(TDateTime& a_dtStart, TDateTime& a_dtEnd, int32_t& a_gg) const;
    // A tap on day a_d (not 0) in the current mode, the frame's rules; "Not implemented. Date
    // mode: %d." for a mode outside the enumeration. Draws when the outcome says so.
    TCalendarioMensile_TapEsito ApplicaTap(TDateTime a_d);

    // The mode outside the enumeration, for the frame's own checks.
    void SetModoGrezzo(uint8_t a_modo) { FModo = static_cast<TModoEnum>(a_modo); }
    void SetScreenScale(float a_scale) { FScreenScale = a_scale > 0 ? a_scale : 1.0f; }

    const TStatoGiorno_List& GiorniStato() const { return FGiornoLiberoOOccupato_Helper; }
    TModoEnum Modo() const { return FModo; }
    int32_t Anno() const { return FAnno; }
    int32_t Mese() const { return FMese1_12; }
    TDateTime DataIniziale() const { return FDataIniziale; }
    TDateTime DataFinale() const { return FDataFinale; }
    TDateTime StartDate() const { return FStartDate; }
    float ScreenScale() const { return FScreenScale; }
    float CellWidth() const { return FCellWidth; }
    float CellHeight() const { return FCellHeight; }
    float CellStartY() const { return FCellStartY; }
    float CellEndY() const { return FCellEndY; }
    // Week rows of the last drawing (4 to 6).
    int32_t RigheSettimane() const { return FRigheSettimane; }
    TTipoGiornoEnum TipoGiorno(TDateTime a_d) const;
    const QImage* Image() const { return FImage_Weak; }

    bool FConsentiGiorniNelPassato = false;
    bool FGiorniNelPassato_DisegnaPiuChiari = true;
    TDateTime FDataLimiteIniziale = 0;
    uint32_t FNomiDeiGiorni_Colore = 0xFFC0C0C0;
    bool FUsaColoreSabatoDomenica = true;
    uint32_t FBackgroundColorSaturday = 0xFFF7F7F7;

    static constexpr uint32_t kGiornoIniziale = 0xFF1E90FF;
    static constexpr uint32_t kGiornoIncluso = 0xFFADD8E6;
    static constexpr uint32_t kGiornoFinale = 0xFFFFA500;
    static constexpr uint32_t kGiornoLibero = 0x3390EE90;
    static constexpr uint32_t kGiornoOccupato = 0x33FF0000;
    static constexpr uint32_t kOggi = 0xFFFF0000;

private:
    void DisegnaCella(QPainter& a_p, TCalendarBitmapDrawTextHelper& a_t, const QRectF& a_r, TDateTime a_d, int a_colonna);
    bool InUnRunLibero(TDateTime a_d) const;
    QRectF Cella(int a_colonna, int a_riga) const;

    TStatoGiorno_List FGiornoLiberoOOccupato_Helper;
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> FGruppiDi_DataDaA;
    bool FGruppiDi_DataDaA_AlmenoUno = false;
    int32_t FAnno = 0;
    int32_t FMese1_12 = 0;
    TModoEnum FModo = TModoEnum::m_ScegliDataIniziale;
    TDateTime FDataIniziale = 0;
    TDateTime FDataFinale = 0;
    QImage* FImage_Weak = nullptr;
    int32_t FLarghezza = 0;
    float FCellWidth = 0;
    float FCellHeight = 0;
    float FCellStartY = 0;
    float FCellEndY = 0;
    TDateTime FStartDate = 0;
    float FScreenScale = 1.0f;
    int32_t FRigheSettimane = 0;
    QHash<int64_t, QRectF> FDictDateRect;
};
