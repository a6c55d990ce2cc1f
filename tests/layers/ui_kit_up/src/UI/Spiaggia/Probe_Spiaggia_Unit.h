// A feature's header, for the layer check's probe.
#pragma once
