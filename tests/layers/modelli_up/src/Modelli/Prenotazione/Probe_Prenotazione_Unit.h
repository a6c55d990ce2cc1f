// A probe for the layer check: the booking models must not reach the project root.
#pragma once
#include "Modelli/Radice/Probe_Radice_Unit.h"
