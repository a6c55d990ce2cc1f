#pragma once
// The date menu under the top bar: ready-made periods (yesterday, today, tomorrow, this and next
// week's days, seven days, the season), computed at each showing, over the window's cover.

#include <cstdint>
#include <functional>

#include "App/BeachView_SelectDateMenu_Unit.h"
#include "Foundation/TDateTime_Unit.h"

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

class TStatoSpiaggia_MenuDate {
public:
    struct TFinestra {
        QWidget* Finestra = nullptr;
        std::function<void()> Copertura_AnimaIngresso;
        std::function<void(bool a_animato)> Copertura_Nascondi;
        std::function<void(TDateTime a_data)> Periodo_Imposta_Giorno;
        std::function<void(TDateTime a_da, TDateTime a_a)> Periodo_Imposta_DaA;
    };
    explicit TStatoSpiaggia_MenuDate(TFinestra a_finestra);

    void Mostra();
    // Index 0 yesterday, 1 today, 2 tomorrow, 3 this Saturday, 4 this Sunday, 5..8 next week's
    // Monday, Saturday, Sunday and seven days, 9 season, 10 cancel.
    void Click(int32_t a_pulsante);
    // Out of the way with the cover; a day (a_da > 0) or a period (a_a > 0 too) is set after.
    void Nascondi_Periodo(TDateTime a_da, TDateTime a_a);
    // Hidden by a tap on the cover, which then fades.
    void Chiudi();
    bool Visibile() const;
    QWidget* Widget() const;
    const TSelectDateMenu_Dati& Dati() const { return FDati; }

private:
    TFinestra FF;
    QFrame* crSelectDateMenu = nullptr;
    QToolButton* FPulsanti[11] = {};
    QLabel* txtSelectDateMenu_NextWeek_Header = nullptr;
    TSelectDateMenu_Dati FDati;
};
