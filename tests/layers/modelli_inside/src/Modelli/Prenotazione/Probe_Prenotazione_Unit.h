// A probe for the layer check: a booking model may include its own room and the rooms below.
#pragma once
#include "Modelli/Prenotazione/Probe_Storia_Unit.h"
#include "Modelli/Base/Probe_Valori_Unit.h"
