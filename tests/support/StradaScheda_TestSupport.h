#pragma once
// Presses of the beach window and of the booking card that the desk's roads share: a spot
// tapped on the map, the "AZIONI" button of a spot's row on the card's rentals tab.

#include <QListWidget>
#include <QPointF>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include "StradaBanco_TestSupport.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_VisteOspitate_Unit.h"

namespace strada_banco_test {

// A click on the spot on the map, once the map has stopped moving to it; true once it is the
// one selected.
inline bool ClicSulPosto(TForm_StatoSpiaggia* a_w, const QString& a_cella) {
    a_w->CentraSuCella(a_cella);
    if (!Finche([&] { return !a_w->Viste().Viewport_Animazione_InCorso() && Fermo(); })) return false;
    QPointF p;
    if (!a_w->CentroCella(a_cella, p)) return false;
    Tocca(a_w->ImageViewer()->widget(), p);
    return Finche([&] { return a_w->CelleSelezionate() == QStringList{a_cella}; });
}

// The "AZIONI" button of the rentals row of a spot, clicked.
inline bool AzioniPosto(TFrame_CX_SchedaPrenotazione_Affitti_Elenco* a_l) {
    const auto& righe = a_l->Righe();
    for (int i = 0; i < a_l->lv->count() && i < int(righe.size()); ++i) {
        if (righe[size_t(i)].RowKind != TCX_Affitti_Elenco_RowVmKind_Enum::rvmk_PSS) continue;
        QWidget* w = a_l->lv->itemWidget(a_l->lv->item(i));
        if (auto* b = w ? Pulsante(w, QStringLiteral("AZIONI ▽")) : nullptr) return Premi(b);
    }
    return false;
}

}  // namespace strada_banco_test
