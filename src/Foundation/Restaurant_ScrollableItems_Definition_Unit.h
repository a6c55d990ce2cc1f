#pragma once
// What a tile of the recycling wrap list understands: the list (which alone receives the pointer)
// tells it that it is pressed, no longer pressed or clicked, hands it the view model of the item it
// now shows, and asks which view model that is.

#include <cstdint>

class TObject;

enum class TListItemMessageEnum { lim_None, lim_MouseDown, lim_CancelMouseDown, lim_Click };

class IScrollableItem_ItemView {
public:
    virtual ~IScrollableItem_ItemView() = default;
    virtual void MessageFromScrollBox(TListItemMessageEnum a_msg) = 0;
    // Any object (not owned); a tile raises Exception "Error Message" for one of a foreign class.
    virtual void SetViewModelObj(TObject* a_vm) = 0;
    virtual int32_t GetViewModelId() = 0;
};
