// A probe for the layer check: an adapter of the beach window includes the window's state.
#include "UI/Spiaggia/StatoSpiaggia_Stato_Unit.h"
