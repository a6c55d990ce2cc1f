#pragma once
// What the project root tells the program about the loaded project.

#include "Foundation/MessageManager_Unit.h"

// Another seasons list came into use (a load, a reload, an editor's save, the project dropped).
// Sent on the thread that published it, after the swap: a listener that touches the screen
// queues its work to the main thread, and does nothing long, since a load may hold its locks.
class TCalvexa_StagioniSostituite_Message final : public TMessageBase {};
