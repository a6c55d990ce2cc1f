// The concrete main window, for the layer check's probe.
#pragma once
