// A domain header for the layer check's probe.
#pragma once
