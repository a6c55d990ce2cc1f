#pragma once
// Two statistics frames without a host yet: the guests of a day (counts of adults, minors and
// children, and the composition of the bookings, each with a pie chart) and three pie charts of
// how many units of three rentable resources are in use and free.

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class QLabel;
class QChart;
class QChartView;
class QPieSeries;
class TBookings_Equipments_Spots_SumPerDayList;
class TRisorse;
struct TStat_Fetta;

class TFrame_Stat_DA_FARE_RECUPERA_OSPITI : public QWidget {
public:
    explicit TFrame_Stat_DA_FARE_RECUPERA_OSPITI(QWidget* a_owner = nullptr);
    void Translate();
    void iClear();
    // The composition of the day; nothing without a source.
    void iUpdate(const TBookings_Equipments_Spots_SumPerDayList* ASource, TDateTime ADay);
    // The guest counts of the day; nothing without a source.
    void iUpdate2(const TBookings_Equipments_Spots_SumPerDayList* ASource, TDateTime ADay);

    QLabel *txtPersoneTotali_Adulti_Valore, *txtPersoneTotali_Adulti;
    QLabel *txtPersoneTotali_Minori_Valore, *txtPersoneTotali_Minori;
    QLabel *txtPersoneTotali_Children_Valore, *txtPersoneTotali_Children;
    QChart* ChartPersoneTotali;
    QChart* ChartSpazi_Gruppi;
    QLabel* txtComposizione;
    QLabel *txtCompSingoli, *txtSingoliValore, *txtCompCoppie, *txtCoppieValore;
    QLabel *txtCompFamiglie, *txtFamiglieValore, *txtCompGruppi, *txtGruppiValore;
    QPieSeries* SeriesPersoneTotali() const;
    QPieSeries* SeriesComposizione() const;
};

class TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI : public QWidget {
public:
    explicit TFrame_Stat_DA_FARE_RECUPERA_CHART_ALLESTIMENTI(QWidget* a_owner = nullptr);
    void iClear();
    void Internal_TabRisorse_ChartInAlto_Aggiorna(const TRisorse* AResources, const QHash<QString, int32_t>& AUsage);
    void Internal_TabRisorse_ChartInAlto_ImpostaChart(const TRisorse* AResources, const QHash<QString, int32_t>& AUsage,
                                                      const QString& AId, QLabel* ATitle, QChart* AChart);

    QLabel *txtRisorsa1Titolo, *txtRisorsa2Titolo, *txtRisorsa3Titolo;
    QChart *ChartRisorsa1, *ChartRisorsa2, *ChartRisorsa3;
    static QPieSeries* Series(QChart* AChart);
};
