/*
 * Builds a section heading under the given parent and returns it for the caller to place; with an
 * empty text, Aggiorna is not called.
 */
#include "UI/Catalogo/Catalogo_Intestazione_Unit.h"

#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"

TFrame_Separatore_TestoELineaOrizzontale* Catalogo_CreaIntestazione(QWidget* a_parent, const QString& a_testo) {
    auto* h = new TFrame_Separatore_TestoELineaOrizzontale(a_parent);
    h->SetMostraLinea(false);
    h->SetContenuto_MargineSinistro(12);
    h->setFixedHeight(29);  // it has no size hint of its own
    if (!a_testo.isEmpty()) h->Aggiorna(a_testo);
    return h;
}
