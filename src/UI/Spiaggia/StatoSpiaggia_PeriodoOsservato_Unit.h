#pragma once
// The beach window's observed period and its top command bars: the day, the part of the day or
// the days on show, set from the bars, the calendar, the menus and the queued commands; the
// bars' layout (portrait or landscape) and their info button.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Finestra_Unit.h"

class ISelezionaDataDaCalendarioModel;
class QVBoxLayout;
class QWidget;
class TPeriodoDiOsservazione;
class TStatoSpiaggia_BarraComandiSuperiore_Controller;

class TStatoSpiaggia_PeriodoOsservato {
public:
    explicit TStatoSpiaggia_PeriodoOsservato(IStatoSpiaggia_Periodo_Finestra& a_finestra);
    ~TStatoSpiaggia_PeriodoOsservato();

    // The bars' area goes into a_root.
    void Crea(QVBoxLayout* a_root);
    void PrimaDiChiamareFree();

    void Imposta_Oggi_MattinaOPomeriggio(bool a_avviaLettura);
    void ImpostaPeriodoDiOsservazione(TSingoloGiorno_Porzione_Enum a_porzione, bool a_avviaLettura, const QString& a_motivo,
                                      TDateTime a_giorno);
    void PeriodoDiOsservazione_Imposta_Giorno(TDateTime a_data);
    // Today, the week from today and the season are relative: each reading takes them afresh
    // from the calendar.
    void PeriodoDiOsservazione_Applica(TDateTime a_da, TDateTime a_a, TSingoloGiorno_Porzione_Enum a_porzione,
                                       bool a_avviaLettura, const QString& a_motivo, bool a_tuttaLaStagione = false);
    void PeriodoDiOsservazione_Applica(const ISelezionaDataDaCalendarioModel& a_selezione, bool a_avviaLettura,
                                       const QString& a_motivo);
    void PeriodoDiOsservazione_Imposta_Stagione();
    // The season's own first and last day observe the whole season.
    void PeriodoDiOsservazione_Imposta_DaA(TDateTime a_da, TDateTime a_a);
    bool PeriodoDiOsservazione_Accoda(std::shared_ptr<const ISelezionaDataDaCalendarioModel> a_selezione);
    // The period the top bar shows (none before one is set), a relative one rebuilt for now.
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DaBarraSuperiore();
    // The period the operator composed in the bar (null when none is valid).
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DallaBarra() const;
    TDateTime OsservatoDa() const { return FOsservatoDa; }
    TDateTime OsservatoA() const { return FOsservatoA; }
    TSingoloGiorno_Porzione_Enum OsservatoPorzione() const { return FOsservatoPorzione; }
    bool OsservatoTuttaLaStagione() const { return FOsservatoTuttaLaStagione; }

    // Portrait (105 high) when the window is narrower than high, else landscape (52).
    void BarraSuperiore_Layout();
    // The info button follows the selection and its callout.
    void BarraSuperiore_StatoInfo_Aggiorna();
    // The period the operator composed in the bar becomes the observed one.
    void BarraSuperiore_PeriodoModificato();
    // The top command bars: the period on show, the selection mode and count, the menus.
    TStatoSpiaggia_BarraComandiSuperiore_Controller* BarraSuperiore() const { return FBarraSuperiore.get(); }
    QWidget* BarraSuperiore_Area() const { return rectangleBarraSuperiore; }

private:
    void BarraSuperiore_Mostra();

    IStatoSpiaggia_Periodo_Finestra& FFinestra;
    TDateTime FOsservatoDa = 0, FOsservatoA = 0;
    TSingoloGiorno_Porzione_Enum FOsservatoPorzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    // The observed period stands for the whole season: the reading covers every season.
    bool FOsservatoTuttaLaStagione = false;
    QWidget* rectangleBarraSuperiore = nullptr;
    std::unique_ptr<TStatoSpiaggia_BarraComandiSuperiore_Controller> FBarraSuperiore;
};
