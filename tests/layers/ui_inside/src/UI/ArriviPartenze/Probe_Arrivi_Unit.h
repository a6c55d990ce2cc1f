// A probe for the layer check: a feature may include its own folder, the main window's interface
// and the kit.
#pragma once
#include "UI/ArriviPartenze/Probe_Altro_Unit.h"
#include "UI/Finestra/Probe_Finestra_Unit.h"
#include "UI/Kit/Probe_Kit_Unit.h"
