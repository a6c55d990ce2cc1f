#pragma once
// The light grey bar with a thin line below that tops the set-up frames; its row layout is
// left to the caller to fill.

class QHBoxLayout;
class QWidget;

struct TKitBarraGrigia {
    QWidget* Barra = nullptr;
    QHBoxLayout* Riga = nullptr;
};

TKitBarraGrigia KitBarraGrigia_Crea(QWidget* a_parent);
