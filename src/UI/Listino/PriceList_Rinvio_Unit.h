#pragma once
// How the price grid and its cell editor run their deferred steps (a popup opens 100 ms after the
// tap, the editor answers 60 ms after Enter). Empty: a one-shot timer on the main thread. A test
// may give a clock of its own, which runs each step when it moves past the step's time; a step
// whose context is gone by then must not run.

#include <cstdint>
#include <functional>

class QObject;

using TPriceList_Rinvio = std::function<void(uint32_t a_ms, const QObject* a_context, std::function<void()> a_proc)>;
