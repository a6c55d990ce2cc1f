#pragma once
// The add/edit view factory of a catalogue whose card is made from its owner alone: a new TView,
// a child of the owner (Qt parent ownership).

#include "Foundation/QBX_ModelBase_Unit.h"

template <class TView>
class TAddEditViewFactory_Per : public TAddEditViewFactory_Base {
public:
    QWidget* CreateAddEditView(QWidget* a_owner) override { return new TView(a_owner); }
};
