// The beach window, for the layer check's probe.
#pragma once
