#include "TQBX_DbLocalConnectionDefinition_Unit.h"

using namespace Qt::StringLiterals;

TQBX_DbLocalConnectionDefinition_Calvexa2015::TQBX_DbLocalConnectionDefinition_Calvexa2015(
    QString a_dbPathAndName, bool a_activatePooledConnections)
    : FDbPathAndName(std::move(a_dbPathAndName)), FActivatePooledConnections(a_activatePooledConnections) {}

QString TQBX_DbLocalConnectionDefinition_Calvexa2015::GetDbPathAndName() { return FDbPathAndName; }

bool TQBX_DbLocalConnectionDefinition_Calvexa2015::GetActivatePooledConnection() { return FActivatePooledConnections; }

QString TQBX_DbLocalConnectionDefinition_Calvexa2015::GetDriverName() { return u"SQLite"_s; }

QStringList TQBX_DbLocalConnectionDefinition_Calvexa2015::CreateConnectionDefinitionParametes(
    TDbConnectionLockingModeEnum /*a_lockingMode*/) {
    return {u"DriverID=SQLite"_s, u"Database="_s + GetDbPathAndName()};
}
