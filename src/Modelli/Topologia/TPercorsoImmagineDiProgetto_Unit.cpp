/*
 * Resolves a stored picture path, cleans it and compares it as text with each allowed folder in
 * turn, giving back an empty text and a reason when none contains it.
 */
#include "Modelli/Topologia/TPercorsoImmagineDiProgetto_Unit.h"

#include <QDir>
#include <QStringList>

#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

bool IsDentro(const QString& a_path, const QString& a_folder) {
    if (a_folder.isEmpty()) return false;
    QString folder = QDir::cleanPath(a_folder);
    // A root keeps its slash after cleanPath: "/" is chopped to nothing and refused on the next
    // line, since an empty folder plus "/" would match every absolute path.
    if (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    if (folder.isEmpty()) return false;
    // The slash is part of the comparison: for "/a/Dati", "/a/Dati/x.png" matches and
    // "/a/Dati2/x.png" does not.
    return a_path == folder || a_path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

bool TPercorsoImmagineDiProgetto::IsPercorsoAmmesso(const QString& a_percorso) {
    if (a_percorso.trimmed().isEmpty()) return false;
    // Slashes are unified first, so that "a\..\b" is cleaned as "a/../b" on every platform.
    const QString path = QDir::cleanPath(QString(a_percorso).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // A path that still climbs after cleaning ("../x", ":/../x") is never inside a folder.
    if (path.startsWith(u"../"_s) || path.contains(u"/../"_s) || path == u".."_s) return false;
    const QStringList folders = {TCalvexaPathHelper::GetFolder_Documents_Calvexa(),
                                 TCalvexaPathHelper::GetFolder_Bundle(), TQBX_PathHelper::GetBundleFolder(),
                                 u":/Bundle"_s};
    for (const QString& folder : folders)
        if (IsDentro(path, folder)) return true;
    return false;
}

QString TPercorsoImmagineDiProgetto::RisolviPercorsoLetto(const QString& a_percorsoSalvato, QString* a_motivo) {
    // Cleared first, so an accepted or empty path leaves no reason from an earlier call.
    if (a_motivo) a_motivo->clear();
    if (a_percorsoSalvato.isEmpty()) return QString();
    const QString resolved = TQBX_PathHelper::RisolviPercorso(a_percorsoSalvato);
    if (!resolved.isEmpty() && IsPercorsoAmmesso(resolved)) return QDir::cleanPath(resolved);
    if (a_motivo) *a_motivo = Format(u"Percorso dell'immagine non ammesso: \"%s\"."_s, {a_percorsoSalvato});
    return QString();
}
