// Calvexa: the beach establishment's desk application.
#include "Exception_Unit.h"
#include "ServicesRegistrationHelper_Unit.h"
#include "TCalvexaPathHelper_Unit.h"
#include "TCfgRepository_Unit.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The start-up steps that need no window: folders, bundle, services, settings.
// Answers false (with the reason written) when the program cannot go on.
bool AvviaFondamenta(QTextStream& a_out, QTextStream& a_err) {
    try {
        TCalvexaPathHelper::InizializzaUnit();
    } catch (const Exception& e) {
        a_err << "[STARTUP] ERR! " << e.Message() << Qt::endl;
        return false;
    }
    QString bundleErr;
    if (!TCalvexaPathHelper::EstraiBundleDalleRisorse(&bundleErr))
        a_err << "[STARTUP] Bundle: " << bundleErr << Qt::endl;
    try {
        TServicesRegistrationHelper::InizializzaUnit();
    } catch (const Exception& e) {
        a_err << "[STARTUP] ERR! " << e.Message() << Qt::endl;
        return false;
    }
    if (!TCalvexaPathHelper::CreaCartelleSeNecessario())
        a_err << "[STARTUP] ERR! Cannot create the data folders." << Qt::endl;
    (void)TCfgRepository::CaricaIndirizziProduttore();

    a_out << "[STARTUP] Season year: " << TCalvexaPathHelper::GetAppSeasonYear() << Qt::endl;
    a_out << "[STARTUP] Data folder: " << TCalvexaPathHelper::GetFolder_Documents_Calvexa() << Qt::endl;
    a_out << "[STARTUP] Bundle folder: " << TCalvexaPathHelper::GetFolder_Bundle() << Qt::endl;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Calvexa"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out << "Calvexa " << CALVEXA_VERSION_STRING << Qt::endl;
    if (!AvviaFondamenta(out, err)) return 1;
    return 0;
}
