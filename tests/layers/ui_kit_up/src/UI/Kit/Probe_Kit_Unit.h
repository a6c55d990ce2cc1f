// A probe for the layer check: the widget kit must not reach a feature, angle-bracketed or not.
#pragma once
#include <UI/Spiaggia/Probe_Spiaggia_Unit.h>
