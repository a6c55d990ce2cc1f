#pragma once
// Tells the windows that follow another one that it changed size.

#include <cstdint>

#include "Foundation/MessageManager_Unit.h"

enum class TFormId : uint8_t { fid_Main = 0, fid_BeachView = 1 };

class TFormResizedMessage : public TMessage<TFormId> {
public:
    using TMessage<TFormId>::TMessage;
    // Delivered at once, on the calling thread, through the default manager.
    static void Send(TFormId AFormId);
};
