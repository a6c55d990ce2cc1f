#pragma once
// What the left bar asks of the beach window: the beach and the observed period, the shift key,
// the moves drawn on the map and a move stored as done, answered over the window's state.

#include "UI/Spiaggia/StatoSpiaggia_Finestra_Adattatore_Unit.h"

class TStatoSpiaggia_BarraLaterale_Adattatore final : public IStatoSpiaggia_BarraLaterale_Finestra,
                                                      public TStatoSpiaggia_Finestra_Adattatore {
public:
    using TStatoSpiaggia_Finestra_Adattatore::TStatoSpiaggia_Finestra_Adattatore;

    QString SpiaggiaId() const override;
    TDateTime OsservatoDa() const override;
    TDateTime OsservatoA() const override;
    std::unique_ptr<TPeriodoDiOsservazione> PeriodoDiOsservazione_DallaBarra() override;
    bool KeyShift_IsPressed() const override;
    void PeriodoDiOsservazione_Imposta_Giorno(TDateTime a_data) override;
    void PeriodoDiOsservazione_Imposta_DaA(TDateTime a_da, TDateTime a_a) override;
    void SpostamentiPosti_ListaMostrataONascosta() override;
    void SpotDisplacement_SetDone_Confirm(const QString& a_bookingId, int32_t a_number) override;
};
