/*
 * Passes an animation phase on to a widget, provided it also implements IViewInOutAnimation.
 */
#include "UI/Spiaggia/BeachView_LeftBar_Comune_Unit.h"

#include <QWidget>

void TViewInOutAnimationHelper::SendEvent(QWidget* AView, TViewInOutAnimationEventId AEventId) {
    // A cross-cast between unrelated bases, hence dynamic_cast; a null view gives null and ends
    // here too.
    auto* v = dynamic_cast<IViewInOutAnimation*>(AView);
    if (!v) return;
    switch (AEventId) {
        case TViewInOutAnimationEventId::vioaeid_In_Start: v->Animation_In_Start(); break;
        case TViewInOutAnimationEventId::vioaeid_In_End: v->Animation_In_End(); break;
        case TViewInOutAnimationEventId::vioaeid_Out_Start: v->Animation_Out_Start(); break;
        case TViewInOutAnimationEventId::vioaeid_Out_End: v->Animation_Out_End(); break;
    }
}
