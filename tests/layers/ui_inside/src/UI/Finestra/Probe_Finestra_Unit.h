// The main window's interface, for the layer check's probe.
#pragma once
