#pragma once
// The connection definition of the embedded bookings database, read by the connection manager.

#include <QString>
#include <QStringList>

#include "Foundation/TQBX_DbConnectionManager_Unit.h"

class TQBX_DbLocalConnectionDefinition_Calvexa2015 : public IDbLocalConnectionDefinition {
public:
    // a_dbPathAndName as configured (path macros allowed). a_extraParams ("Name=Value" lines,
    // such as "ForeignKeys=On") follow the two fixed lines of every connection.
    TQBX_DbLocalConnectionDefinition_Calvexa2015(QString a_dbPathAndName, bool a_activatePooledConnections,
                                                 QStringList a_extraParams = {});

    // The configured path with its macros resolved.
    QString GetDbPathAndName() override;
    bool GetActivatePooledConnection() override;
    QString GetDriverName() override;
    // "DriverID=SQLite" and "Database=" with the resolved file name, whatever the mode, then the
    // extra parameters.
    QStringList CreateConnectionDefinitionParametes(TDbConnectionLockingModeEnum a_lockingMode) override;

private:
    QString FDbPathAndName;
    bool FActivatePooledConnections;
    QStringList FExtraParams;
};
