/*
 * Passes what the left bar asks to the part of the window that owns the matter: the observed
 * period goes to FPeriodo, a move marked done to FCambiStato, a redraw to FMappaDisegno. The class
 * adds no fields of its own, so the beach, the dates and the shift key are read from FStato at the
 * moment of the call.
 */
#include "UI/Spiaggia/StatoSpiaggia_BarraLaterale_Adattatore_Unit.h"

#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_CambiStato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_PeriodoOsservato_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"

QString TStatoSpiaggia_BarraLaterale_Adattatore::SpiaggiaId() const { return FStato.FSpiaggiaId; }

TDateTime TStatoSpiaggia_BarraLaterale_Adattatore::OsservatoDa() const { return FStato.FPeriodo->OsservatoDa(); }

TDateTime TStatoSpiaggia_BarraLaterale_Adattatore::OsservatoA() const { return FStato.FPeriodo->OsservatoA(); }

std::unique_ptr<TPeriodoDiOsservazione> TStatoSpiaggia_BarraLaterale_Adattatore::PeriodoDiOsservazione_DallaBarra() {
    return FStato.FPeriodo->PeriodoDiOsservazione_DallaBarra();
}

bool TStatoSpiaggia_BarraLaterale_Adattatore::KeyShift_IsPressed() const { return FStato.FKeyShift_IsPressed; }

void TStatoSpiaggia_BarraLaterale_Adattatore::PeriodoDiOsservazione_Imposta_Giorno(TDateTime a_data) {
    FStato.FPeriodo->PeriodoDiOsservazione_Imposta_Giorno(a_data);
}

void TStatoSpiaggia_BarraLaterale_Adattatore::PeriodoDiOsservazione_Imposta_DaA(TDateTime a_da, TDateTime a_a) {
    FStato.FPeriodo->PeriodoDiOsservazione_Imposta_DaA(a_da, a_a);
}

void TStatoSpiaggia_BarraLaterale_Adattatore::SpostamentiPosti_ListaMostrataONascosta() {
    // With FDraw_SpotDisplacements on, the moves are drawn whether or not their list shows, so
    // opening or closing it changes nothing on the map and the redraw is skipped.
    if (!FStato.FDraw_SpotDisplacements) FStato.FMappaDisegno->Spiaggia_Ridisegna();
}

void TStatoSpiaggia_BarraLaterale_Adattatore::SpotDisplacement_SetDone_Confirm(const QString& a_bookingId, int32_t a_number) {
    FStato.FCambiStato->SpotDisplacement_SetDone_Conferma(a_bookingId, a_number);
}
