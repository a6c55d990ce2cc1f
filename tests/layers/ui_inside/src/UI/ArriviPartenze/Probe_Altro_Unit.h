// Another view of the same feature, for the layer check's probe.
#pragma once
