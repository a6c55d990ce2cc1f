// A probe for the layer check: the foundation must not reach a domain header, not even by its
// path from the checkout root.
#pragma once
#include "src/Modelli/Base/Probe_Modelli_Unit.h"
