#pragma once
// The services registered at start, with the ids of their interfaces.

#include <QUuid>

#include "Modelli/Base/ServiceIID_Unit.h"
#include "Foundation/ServicesDiscovery_Unit.h"


class TServicesRegistrationHelper {
public:
    // Registers the start-up services once per run: the flag is set before the first
    // registration, so later calls (and a lookup that comes first) return at once.
    static void RegisterServices();

    // For the program's start: RegisterServices, raising Exception "UNIT: ServicesRegistration"
    // when it fails, so that main can stop the start.
    static void InizializzaUnit();
};
