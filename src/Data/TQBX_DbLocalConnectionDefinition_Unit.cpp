/*
 * Keeps the configured settings of the SQLite bookings database unchanged and derives the
 * connection parameter lines from them on request.
 */
#include "Data/TQBX_DbLocalConnectionDefinition_Unit.h"

#include "Foundation/TQBX_DosUtils_Unit.h"

using namespace Qt::StringLiterals;

TQBX_DbLocalConnectionDefinition_Calvexa2015::TQBX_DbLocalConnectionDefinition_Calvexa2015(
    QString a_dbPathAndName, bool a_activatePooledConnections, QStringList a_extraParams)
    : FDbPathAndName(std::move(a_dbPathAndName)),
      FActivatePooledConnections(a_activatePooledConnections),
      FExtraParams(std::move(a_extraParams)) {}

QString TQBX_DbLocalConnectionDefinition_Calvexa2015::GetDbPathAndName() {
    // Resolved anew at each call, since the field keeps the macros as configured.
    return TQBX_DosUtils::RisolviMacro(FDbPathAndName);
}

bool TQBX_DbLocalConnectionDefinition_Calvexa2015::GetActivatePooledConnection() { return FActivatePooledConnections; }

QString TQBX_DbLocalConnectionDefinition_Calvexa2015::GetDriverName() { return u"SQLite"_s; }

QStringList TQBX_DbLocalConnectionDefinition_Calvexa2015::CreateConnectionDefinitionParametes(
    TDbConnectionLockingModeEnum /*a_lockingMode*/) {
    // With a path resolving to /db/cx2.sdb and the extra ForeignKeys=On: DriverID=SQLite,
    // Database=/db/cx2.sdb, ForeignKeys=On.
    return QStringList{u"DriverID=SQLite"_s, u"Database="_s + GetDbPathAndName()} + FExtraParams;
}
