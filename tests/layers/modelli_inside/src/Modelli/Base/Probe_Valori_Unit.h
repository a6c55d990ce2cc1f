// A plain value, for the layer check's probe.
#pragma once
