#pragma once
// Two small tools beside the occupancy: the quick counts of a beach (free and busy spots of each
// kind, busy spots per price-list row, chairs and deck chairs) that the map drawing fills and the
// statistics box shows, and the grouping of the bookings of one spot and day by temporal state.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"

class TElencoDi_Prenotazione;
class TPrenotazione;

class TSpot_RowPriceList_Count {
public:
    static constexpr int kRows = 50;
    TSpot_RowPriceList_Count() { Clear(); }
    void Clear();
    std::unique_ptr<TSpot_RowPriceList_Count> DeepClone() const;
    void DeepCopy(const TSpot_RowPriceList_Count* ASource);
    // Another's counts added, as if its rows had been added here.
    void Somma(const TSpot_RowPriceList_Count& a_altro);
    // Rows outside 0..49 are ignored.
    void Add(int32_t ARow);
    // -1 outside 0..49 and for a row where nothing was counted.
    int32_t GetCount(int32_t ARow) const;
    int32_t MaxRow() const { return FMaxRow; }

private:
    std::array<int32_t, kRows> FCounts{};
    int32_t FMaxRow = 0;
};

class TSpiaggia_QuickStat_Class {
public:
    TSpiaggia_QuickStat_Class();
    ~TSpiaggia_QuickStat_Class();
    void Clear();
    std::unique_ptr<TSpiaggia_QuickStat_Class> DeepClone() const;
    void DeepCopy(const TSpiaggia_QuickStat_Class* ASource);
    // Another's counts added (the beach and the list of busy spots stay as they are here).
    void Somma(const TSpiaggia_QuickStat_Class& a_altra);

    void Inc_Liberi_Ombrellone(const QString&) { ++OmbrelloniLiberi; }
    void Inc_Liberi_Tenda(const QString&) { ++TendeLibere; }
    void Inc_Liberi_Lettino(const QString&) { ++LettiniLiberi; }
    void Inc_Liberi_Cabina(const QString&) { ++CabineLibere; }
    void Inc_Liberi_Canoa(const QString&) { ++CanoeLibere; }
    void Inc_Liberi_Sedia() { ++Sedie_Libere; }
    void Inc_Liberi_Sdraio() { ++Sdraio_Libere; }
    // Each also counts the spot's price-list row in that kind's row counter.
    void Inc_Occupati_Ombrellone(const QString& ASpotId);
    void Inc_Occupati_Tenda(const QString& ASpotId);
    void Inc_Occupati_Lettino(const QString& ASpotId);
    void Inc_Occupati_Cabina(const QString& ASpotId);
    void Inc_Occupati_Canoa(const QString& ASpotId);
    void Inc_Occupati_Sedia(int32_t AValue) { Sedie_Occupate += AValue; }
    void Inc_Occupati_Sdraio(int32_t AValue) { Sdraio_Occupate += AValue; }
    // By kind, as the map drawing counts: the five kinds of spot; other kinds count nothing.
    void Inc_Liberi(TIconeArea_Insieme_TipoEnum AKind);
    void Inc_Occupati(TIconeArea_Insieme_TipoEnum AKind, const QString& ASpotId);
    // The same with the spot's price-list row given, as FilaDelPosto found it: a drawing that
    // counts the same spots again, frame after frame, keeps each one's row.
    void Inc_Occupati_DellaFila(TIconeArea_Insieme_TipoEnum AKind, const QString& ASpotId, int32_t AFila);
    // The row a busy spot of one of the five kinds is counted under (0 for the other kinds).
    int32_t FilaDelPosto(TIconeArea_Insieme_TipoEnum AKind, const QString& ASpotId) const;
    // Free and busy spots of the five kinds together.
    int32_t Liberi_Totale() const;
    int32_t Occupati_Totale() const;
    // Null for the kinds without a row counter.
    const TSpot_RowPriceList_Count* GetBusySpotPerRowPriceList(TIconeArea_Insieme_TipoEnum ASpotEntityKind) const;

    const TSpot_RowPriceList_Count* OmbrelloniOccupati_perFilaListino() const { return FOmbrelloni.get(); }
    const TSpot_RowPriceList_Count* TendeOccupate_perFilaListino() const { return FTende.get(); }
    const TSpot_RowPriceList_Count* LettiniOccupati_perFilaListino() const { return FLettini.get(); }
    const TSpot_RowPriceList_Count* CabineOccupati_perFilaListino() const { return FCabine.get(); }
    const TSpot_RowPriceList_Count* CanoeOccupate_perFilaListino() const { return FCanoe.get(); }

    QString BeachId;
    int32_t OmbrelloniLiberi = 0;
    int32_t OmbrelloniOccupati = 0;
    int32_t TendeLibere = 0;
    int32_t TendeOccupate = 0;
    int32_t LettiniLiberi = 0;
    int32_t LettiniOccupati = 0;
    int32_t CabineLibere = 0;
    int32_t CabineOccupate = 0;
    int32_t CanoeLibere = 0;
    int32_t CanoeOccupate = 0;
    int32_t Sedie_Libere = 0;
    int32_t Sedie_Occupate = 0;
    int32_t Sdraio_Libere = 0;
    int32_t Sdraio_Occupate = 0;
    QStringList CelleOccupate;  // the busy spots counted, in drawing order

private:
    // A busy spot of one of the five kinds counted under a_fila; false for the other kinds.
    bool Internal_Occupato(TIconeArea_Insieme_TipoEnum AKind, int32_t AFila);
    std::unique_ptr<TSpot_RowPriceList_Count> FOmbrelloni, FTende, FLettini, FCabine, FCanoe;
};

struct TRisorseOccupateCount_Stat {
    bool IsValid = false;
    int32_t SedieOccupateCount = 0;
    int32_t SdraioOccupateCount = 0;
    void Clear() { *this = TRisorseOccupateCount_Stat(); }
};

class TBooking_GroupBy_TemporaleState {
public:
    static std::unique_ptr<TBooking_GroupBy_TemporaleState> CreateFrom_BookingList(const TElencoDi_Prenotazione* ABookingList,
                                                                                  TDateTime ADate, const QString& ASpotId);
    static std::unique_ptr<TBooking_GroupBy_TemporaleState> CreateFrom_BookingArray(
        const QList<TPrenotazione*>& ABookingArray, TDateTime ADate, const QString& ASpotId,
        QList<TPrenotazione*>* ADest_BookingList_Current = nullptr);
    int32_t GetSumCount_WithoutNoShow(bool AIncludePast) const;

    QStringList BookingIdList_Current;
    QStringList BookingIdList_Current_NOSHOW;
    QStringList BookingIdList_Future;
    QStringList BookingIdList_Past;
    QStringList BookingIdList_Canceled;
    QStringList BookingIdList_AltriPosti;
};
