// The beach window's state, for the layer check's probe.
#pragma once
