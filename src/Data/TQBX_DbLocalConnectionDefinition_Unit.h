#pragma once
// The connection definition of the embedded bookings database, read by the connection manager.

#include <QString>
#include <QStringList>

#include "TQBX_DbConnectionManager_Unit.h"

class TQBX_DbLocalConnectionDefinition_Calvexa2015 : public IDbLocalConnectionDefinition {
public:
    TQBX_DbLocalConnectionDefinition_Calvexa2015(QString a_dbPathAndName, bool a_activatePooledConnections);

    QString GetDbPathAndName() override;
    bool GetActivatePooledConnection() override;
    QString GetDriverName() override;
    // "DriverID=SQLite" and "Database=" with the file name, whatever the mode.
    QStringList CreateConnectionDefinitionParametes(TDbConnectionLockingModeEnum a_lockingMode) override;

private:
    QString FDbPathAndName;
    bool FActivatePooledConnections;
};
