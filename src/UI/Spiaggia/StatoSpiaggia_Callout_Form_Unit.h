#pragma once
// The beach window's side of the map's touches and of the selected spot's callout (the viewer's
// controller, its overview bar and the callout frame), kept apart from the window's own unit.

#include "UI/Spiaggia/Frame_StatoSpiaggia_Cella_Callout_Unit.h"
#include "UI/Spiaggia/Spiaggia_ImageViewerController_Unit.h"
#include "UI/Spiaggia/TQBX_ViewportCentrale_Unit.h"
