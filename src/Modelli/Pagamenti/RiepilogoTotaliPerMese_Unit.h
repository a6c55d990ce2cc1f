#pragma once
// The money of the bookings a payments summary covers, month by month: bookings that start and
// end in the month, payments and refunds made in it, and the money moved (refunds by their size),
// split between daily customers and contracts. A booking is a daily customer when it has no
// guest name or exactly one booked day. Cancelled bookings and bookings on hold are not counted.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Currency_Unit.h"
#include "Modelli/Pagamenti/PeriodoPagamenti_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class TPrenotazione;

enum class TRiepilogoTotaliPerMese_OrderBy_Enum : int32_t { rtpm_ob_AnnoMese = 0 };

// The counts and sums of one period (a month, or a day) and how a booking adds to them.
struct TRiepilogoTotaliPerPeriodo_Somme {
    int32_t NumeroDiPO_IniziateNelMese = 0;
    int32_t NumeroDiPO_TerminateNelMese = 0;
    int32_t PaymentsCount_Pos = 0;
    int32_t PaymentsCount_Neg = 0;
    Currency PaymentsSum;      // payments plus refunds by their size
    Currency PaymentsSum_Pos;
    Currency PaymentsSum_Neg;  // negative or zero
    Currency PaymentsSum_Giornalieri;
    Currency PaymentsSum_Contratti;

    bool IsEmpty() const;
    void AddPagamento(Currency a_importo, bool a_giornaliero);
    // No guest name, or exactly one booked day.
    static bool IsGiornaliero(const TPrenotazione* a_po);
    // Cancelled bookings and bookings on hold are never counted.
    static bool IsContata(const TPrenotazione* a_po);
};

// What the sums of the months and of the days read of the bookings they count (IsContata), noted in
// one walk over them: the bookings and their payments lie far apart in memory, so that a walk over
// them costs as much as the sums themselves, and the sums then read these notes in the same order.
struct TRiepilogoTotaliPerPeriodo_Note {
    struct TPrenotazione_Nota {
        TDateTime Inizio = 0;  // GetDataIniziale_InFunzioneDiStato
        TDateTime Fine = 0;    // GetDataFinale_InFunzioneDiStato
        bool Giornaliero = false;
        uint32_t PrimoPagamento = 0;  // into Pagamenti
        uint32_t NumeroPagamenti = 0;
    };
    struct TPagamento_Nota {
        TDateTime Quando = 0;  // DataOraOperazione
        Currency Importo;
    };
    std::vector<TPrenotazione_Nota> Prenotazioni;
    std::vector<TPagamento_Nota> Pagamenti;  // the not null ones, booking after booking

    // Room for that many bookings and a few payments each, so that the notes are not moved while
    // they grow (copying them and touching fresh pages cost a third of the walk).
    void Riserva(qsizetype a_prenotazioni) {
        Prenotazioni.reserve(size_t(a_prenotazioni));
        Pagamenti.reserve(size_t(a_prenotazioni) * 4);
    }
    // A counted booking with its payments; the others are left out.
    void Aggiungi(const TPrenotazione* a_po);
    // Every counted booking of the list, in its order.
    static TRiepilogoTotaliPerPeriodo_Note Da(const QList<TPrenotazione*>& a_list);
};

// The one walk that the months and the days of one refresh both read: the notes of the counted
// bookings and, without a bounded period, the range of the visible bookings over their days and
// their payments' days, for the months over every state and for the days without the cancelled.
struct TRiepilogoTotaliPerPeriodo_Lettura {
    TPeriodoPagamenti Periodo;
    TRiepilogoTotaliPerPeriodo_Note Note;
    TDateTime MesiDa = 0;
    TDateTime MesiA = 0;
    TDateTime GiorniDa = 0;
    TDateTime GiorniA = 0;

    static TRiepilogoTotaliPerPeriodo_Lettura Leggi(const QList<TPrenotazione*>& a_list,
                                                    const QHash<QString, int32_t>* a_visibleBookingsID,
                                                    const TPeriodoPagamenti& a_periodo = {});
};

class TRiepilogoTotaliPerMese_Item : public TRiepilogoTotaliPerPeriodo_Somme {
public:
    // The month's first day, as given.
    explicit TRiepilogoTotaliPerMese_Item(TDateTime a_date);
    void AddPO(const TPrenotazione* a_po);

    int32_t FViewModelId = 0;  // process-wide, from 1
    TDateTime FDate = 0;
    int32_t FYear = 0;
    int32_t FMonth = 0;
    QString FMonthDisplayText;  // "luglio 2024"
};

struct TRiepilogoTotaliPerMese_Parametri {
    TDateTime DataIniziale = 0;
    int32_t NumeroDiMesi = 0;
    TPeriodoPagamenti Giorni;  // the days counted in those months; open: all of them
};

class TRiepilogoTotaliPerMese_List {
public:
    TRiepilogoTotaliPerMese_List();
    ~TRiepilogoTotaliPerMese_List();
    TRiepilogoTotaliPerMese_List(const TRiepilogoTotaliPerMese_List&) = delete;
    TRiepilogoTotaliPerMese_List& operator=(const TRiepilogoTotaliPerMese_List&) = delete;

    void Clear() { FList.clear(); }
    int Count() const { return int(FList.size()); }
    // The months from the month of DataIniziale on, NumeroDiMesi of them, keeping the not empty.
    void CreaRiepilogoPrenotazione(const TRiepilogoTotaliPerMese_Parametri& a_par, const QList<TPrenotazione*>& a_list);
    // The months of the summary's days, counting only those days; without them, the range of
    // the visible bookings (any state) over their first and last days and their payment days,
    // then the months of that range; none when a bound is missing.
    void CreaRiepilogo(const QList<TPrenotazione*>& a_list, const QHash<QString, int32_t>* a_visibleBookingsID,
                       const TPeriodoPagamenti& a_periodo = {});
    // The same from a walk already made (shared with the days of the same refresh).
    void CreaRiepilogo(const TRiepilogoTotaliPerPeriodo_Lettura& a_lettura);
    TRiepilogoTotaliPerMese_Item* Find_ByViewModelId(int32_t a_id) const;
    // Oldest first; newest first when a_directionAZ is false.
    QList<TRiepilogoTotaliPerMese_Item*> ToSortedArray(TRiepilogoTotaliPerMese_OrderBy_Enum a_orderBy, bool a_directionAZ) const;

    // Whole average months (30.4375 days) from the start of a_first's month to the end of
    // a_last's month, plus one.
    static int32_t NumeroDiMesi(TDateTime a_first, TDateTime a_last);

private:
    void Somma(const TRiepilogoTotaliPerMese_Parametri& a_par, const TRiepilogoTotaliPerPeriodo_Note& a_note);

    std::vector<std::unique_ptr<TRiepilogoTotaliPerMese_Item>> FList;
};

// "0" for zero, else the amount in "%m".
QString RiepilogoTotaliPerPeriodo_AmountText(Currency a_value);
