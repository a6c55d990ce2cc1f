/*
 * Tidies paths purely as text, putting folders supplied by TQBX_PathHelper in place of macros.
 */
#include "Foundation/TQBX_DosUtils_Unit.h"

#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

QString TQBX_DosUtils::AssicuraSlashFinale(const QString& a_path) {
    if (a_path.endsWith(QLatin1Char('/'))) return a_path;
    return a_path + QLatin1Char('/');
}

QString TQBX_DosUtils::RisolviMacro(const QString& a_pathAndName) {
    QString buffer = a_pathAndName;
    // Comes before the macros, so backslashes found further down can only have come in with a
    // folder.
    buffer.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString doc = u"$(DOC)"_s;
    const QString bundleMacro = u"$(BUNDLE)"_s;
    const QString bundleOlder = u"%BUNDLE%"_s;
    if (buffer.contains(doc)) {
        const QString documents = TQBX_PathHelper::InternalGetDocumentsPath();
        if (documents.isEmpty()) return QString();
        buffer.replace(doc, documents);
    }
    if (buffer.contains(bundleMacro) || buffer.contains(bundleOlder)) {
        const QString bundle = TQBX_PathHelper::GetBundleFolder();
        if (bundle.isEmpty()) return QString();
        buffer.replace(bundleMacro, bundle);
        buffer.replace(bundleOlder, bundle);
    }
    buffer.replace(u"\\\\"_s, u"\\"_s);
    // Has to follow the macros: a folder ending in "/" put before "/data" leaves "//" at the join.
    buffer.replace(u"//"_s, u"/"_s);
    return buffer;
}
