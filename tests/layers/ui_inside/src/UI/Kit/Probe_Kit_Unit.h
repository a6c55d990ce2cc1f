// A widget of the kit, for the layer check's probe.
#pragma once
