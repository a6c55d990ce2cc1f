// A probe for the layer check: a feature registers through the main window's interface, never
// through the concrete window.
#include "UI/Main/Unit1.h"
