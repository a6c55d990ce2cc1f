// The project root, for the layer check's probe.
#pragma once
