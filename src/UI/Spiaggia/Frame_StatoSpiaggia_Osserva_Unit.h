#pragma once
// The observation-period controls of the beach view's top bar: the single-day view (a day
// button and three quick buttons) and the span view (first and last day and the number of
// days). They report to their owner and never change the beach themselves.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

class QLabel;
class QPushButton;
class TFrame_Data_SingoloGiorno;
class TPeriodoDiOsservazione_PiuGiorni;
class TPeriodoDiOsservazione_SingoloGiorno;

class TFrame_StatoSpiaggia_Osserva_GiornoOPorzione : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Osserva_GiornoOPorzione(QWidget* AOwner = nullptr);
    ~TFrame_StatoSpiaggia_Osserva_GiornoOPorzione() override;

    void Traduci();
    void PrimaDiChiamareFree();
    void ImpostaUI_Portrait() { PulsantiPorzione_Layout(); }
    void ImpostaUI_Landscape() { PulsantiPorzione_Layout(); }
    // A date of 0 empties the day button; the owner's own setting reports only with ANotify.
    void ImpostaPeriodoDiOsservazione(TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione, bool ANotify);
    // Null for an invalid day; the caller owns it.
    std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> CreaPeriodoDiOsservazione() const;

    std::function<void()> OnModificato;
    std::function<void()> OnRichiestaSelezionaData;

    TFrame_Data_SingoloGiorno* DataView() const { return FDataView; }
    QWidget* lyData = nullptr;
    QWidget* lyPulsantiPorzione = nullptr;
    QPushButton* sbtnSelectDateMenu = nullptr;
    QPushButton* sbtnToday = nullptr;
    QPushButton* sbtnSeason = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;

private:
    void PulsantiPorzione_Layout();

    TFrame_Data_SingoloGiorno* FDataView = nullptr;
    TSingoloGiorno_Porzione_Enum FUltimoIntervalloNellaUI = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    int32_t FOnModificato_LockCount = 0;
    int32_t FUIDisableCount = 0;
    int32_t FResizedSubscription = 0;
};

class TFrame_StatoSpiaggia_Osserva_DaA : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Osserva_DaA(QWidget* AOwner = nullptr);
    ~TFrame_StatoSpiaggia_Osserva_DaA() override;

    void PrimaDiChiamareFree();
    void ImpostaUI_Portrait();
    void ImpostaUI_Landscape() { ImpostaUI_Portrait(); }
    void ImpostaPeriodoDiOsservazione(TDateTime a_dataDa, bool a_dataDaIncludeMattina, TDateTime a_dataA,
                                      bool a_dataAIncludePomeriggio, bool ANotify);
    // Always a period; an empty day gives the date 0. The caller owns it.
    std::unique_ptr<TPeriodoDiOsservazione_PiuGiorni> CreaPeriodoDiOsservazione() const;

    std::function<void()> OnModificato;
    std::function<void()> OnRichiestaSelezionaData;

    TFrame_Data_SingoloGiorno* DataDaView() const { return FDataDaView; }
    TFrame_Data_SingoloGiorno* DataAView() const { return FDataAView; }
    QWidget* lyDataDa = nullptr;
    QWidget* lySezioneDataA = nullptr;
    QLabel* txtNumeroDiGiorni = nullptr;

protected:
    void resizeEvent(QResizeEvent* a_event) override;
    bool eventFilter(QObject* a_watched, QEvent* a_event) override;

private:
    void NumeroDiGiorni_Aggiorna();
    void Centra();
    void DayChanged();

    TFrame_Data_SingoloGiorno* FDataDaView = nullptr;
    TFrame_Data_SingoloGiorno* FDataAView = nullptr;
    int32_t FOnModificato_LockCount = 0;
};
