#pragma once
// A purchase confirmed in the point-of-sale view added to an open booking: a numbered copy of
// it, the spots and resources its rows sell, its totals added to the booking's and the money
// paid with it recorded as a payment. All or nothing: the work is done on a copy of the
// booking, which replaces the booking only when the purchase's totals are valid. Main thread
// (reads the project's topology and resources).

#include <cstdint>

class TPOS_Acquisto;
class TPrenotazione;

// False, and the booking as it was, when either is missing or the purchase's totals are not valid.
[[nodiscard]] bool PO_Acquisto_Aggiungi(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto);
// One booked spot per live spot row that is not a spot the booking already has; the count.
int32_t PO_Acquisto_AggiungiPosti(TPrenotazione* a_po, const TPOS_Acquisto* a_acquisto);
