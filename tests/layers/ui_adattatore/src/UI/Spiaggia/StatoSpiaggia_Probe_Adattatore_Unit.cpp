// A probe for the layer check: an adapter of the beach window works over the window's state,
// never over the window itself.
#include "UI/Spiaggia/Form_StatoSpiaggia_Unit.h"
