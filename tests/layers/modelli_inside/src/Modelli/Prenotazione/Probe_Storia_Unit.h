// Another booking model, for the layer check's probe.
#pragma once
