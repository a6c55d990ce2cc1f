#pragma once
// What a catalogue repository may also tell: why its last operation failed, for the message the
// list screen shows instead of the generic one.

#include <QString>

class IViewRepository_UltimoErrore {
public:
    virtual ~IViewRepository_UltimoErrore() = default;
    // Empty: no reason known.
    virtual QString UltimoErrore() const = 0;
};
