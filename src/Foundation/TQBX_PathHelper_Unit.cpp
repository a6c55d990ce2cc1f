/*
 * Turns stored paths that begin with a macro into real paths, and real paths back into stored
 * ones. Resolving looks up the start of the path in a prefix table, fetches the folder of that
 * kind and joins the rest onto it, repeating while the result still begins with a macro. The way
 * back tries the bundle folder first and then the documents folder. Both directions write
 * diagnostic lines through a logger that all callers share under a mutex.
 */
#include "Foundation/TQBX_PathHelper_Unit.h"

#include <QMutex>
#include <QMutexLocker>
#include <exception>

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/LogFileInterfaces_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

// Held both to read and to replace the pointer below, because one shared_ptr object must not be
// read while another thread assigns it.
QMutex TQBX_PathHelper_g_loggerLock;
std::shared_ptr<ILogFileController> TQBX_PathHelper_g_logger;  // set by SetLogger, else the global service's

struct TPrefix {
    const char16_t* text;
    TPercorsoQuale kind;
};

// Tried in this order at the start of a stored path, letter case ignored.
constexpr TPrefix kPrefixes[] = {
    {u"StartUp\\Documents", TPercorsoQuale::PercorsoQuale_Documents},
    {u"assets\\internal", TPercorsoQuale::PercorsoQuale_Documents},
    {u"[Documents]", TPercorsoQuale::PercorsoQuale_Documents},
    {u"%Documents%", TPercorsoQuale::PercorsoQuale_Documents},
    {u"[APPBUNDLE]", TPercorsoQuale::PercorsoQuale_ApplicationBundle},
    {u"%APPBUNDLE%", TPercorsoQuale::PercorsoQuale_ApplicationBundle},
    {u"[BUNDLE]", TPercorsoQuale::PercorsoQuale_ApplicationBundle},
    {u"%BUNDLE%", TPercorsoQuale::PercorsoQuale_ApplicationBundle},
};

// No prefix in the table is the start of another, so at most one can match. An added prefix that
// overlaps a shorter one has to stand before it. The returned pointer refers to the constant table
// and stays valid.
const TPrefix* MatchingPrefix(const QString& a_path) {
    for (const TPrefix& prefix : kPrefixes)
        if (a_path.startsWith(QString::fromUtf16(prefix.text), Qt::CaseInsensitive)) return &prefix;
    return nullptr;
}

// The logger is fetched inside the try as well, so a failure to obtain it is swallowed like a
// failure to write.
void Log(const QString& a_text) {
    try {
        if (const auto logger = TQBX_PathHelper::GetLogger()) logger->WriteLine(u"[RelativePath] "_s + a_text);
    } catch (const std::exception&) {
        // A diagnostic line never changes the answer.
    }
}

// The path begins with the folder as a whole folder, not merely with the same letters.
bool BeginsWithFolder(const QString& a_path, const QString& a_folder) {
    // Letter case counts here. With the folder "/data/docs", the paths "/data/docs" and
    // "/data/docs/a.png" match, while "/data/docs2/a.png" does not. The character after the folder
    // is read only when the path is longer than the folder, which keeps the index in range.
    if (!a_path.startsWith(a_folder)) return false;
    return a_folder.endsWith(QLatin1Char('/')) || a_path.size() == a_folder.size() ||
           a_path.at(a_folder.size()) == QLatin1Char('/');
}

QString ReplaceLeadingFolder(const QString& a_path, const QString& a_folder, const QString& a_macro) {
    // A folder ending in "/" takes that slash away with it, so the macro gets it back:
    // ":/Bundle/a.png" becomes "[BUNDLE]/a.png". A folder without the final slash leaves it at the
    // start of the rest.
    const QString replacement = a_folder.endsWith(QLatin1Char('/')) ? a_macro + QLatin1Char('/') : a_macro;
    const QString result = replacement + a_path.mid(a_folder.size());
    Log(Format(u"[ToRelativePath] Absolute: \"%s\", Relative: \"%s\"."_s, {a_path, result}));
    return result;
}

}  // namespace

QString TQBX_PathHelper::InternalGetDocumentsPath() { return TCalvexaPathHelper::GetFolder_Documents(); }

QString TQBX_PathHelper::GetBundleFolder() {
    const QString fixed = TCalvexaPathHelper::GetCartellaBundleFissata();
    if (!fixed.isEmpty()) return fixed;
    return u":/Bundle/"_s;
}

QString TQBX_PathHelper::RisolviSegnapostoPercorsoQuale(TPercorsoQuale a_quale) {
    const int kind = int(a_quale);
    switch (a_quale) {
        case TPercorsoQuale::PercorsoQuale_NonSpecificato:
            return QString();
        case TPercorsoQuale::PercorsoQuale_Documents: {
            const QString folder = InternalGetDocumentsPath();
            Log(Format(u"PathID: %d (Documents), Path: \"%s\"."_s, {kind, folder}));
            return folder;
        }
        case TPercorsoQuale::PercorsoQuale_ApplicationBundle: {
            const QString folder = GetBundleFolder();
            Log(Format(u"PathID: %d (AppBundle), Path: \"%s\"."_s, {kind, folder}));
            return folder;
        }
    }
    // Reached by a number outside the enumeration, for example one cast from stored data.
    const QString folder = InternalGetDocumentsPath();
    Log(Format(u"PathID: %d (Not implemented), Path: \"%s\"."_s, {kind, folder}));
    return folder;
}

QString TQBX_PathHelper::RisolviPercorso(const QString& a_percorso) {
    if (a_percorso.isEmpty()) return QString();
    QString working = a_percorso;
    // These three replacements work anywhere in the text but only in this exact letter case. Other
    // spellings at the start of the path are still caught by the prefix table, which ignores case.
    working.replace(u"%Documents%"_s, u"[Documents]"_s);
    working.replace(u"%BUNDLE%"_s, u"[BUNDLE]"_s);
    working.replace(u"%APPBUNDLE%"_s, u"[APPBUNDLE]"_s);
    const QString afterReplacements = working;

    // A resolved folder never begins with a macro; the bound only guards a strange setting.
    for (int round = 0; round < 8; ++round) {
        // For "[Documents]\img\a.png" the macro and the separator after it are cut off, and
        // "img\a.png" is joined to the documents folder. A path without a macro leaves the loop in
        // the first round.
        const TPrefix* prefix = MatchingPrefix(working);
        if (!prefix) break;
        const QString folder = RisolviSegnapostoPercorsoQuale(prefix->kind);
        if (folder.isEmpty()) {
            Log(Format(u"[ResolvePath] ERROR! Macro: %d, path: \"%s\"."_s, {int(prefix->kind), afterReplacements}));
            return QString();
        }
        working.remove(0, QString::fromUtf16(prefix->text).size());
        // Every separator right after the macro goes: the rest is always inside the folder.
        qsizetype lead = 0;
        while (lead < working.size() && (working.at(lead) == QLatin1Char('\\') || working.at(lead) == QLatin1Char('/')))
            ++lead;
        working.remove(0, lead);
        try {
            working = TCalvexaPathHelper::PathCombine(folder, working);
        } catch (const std::exception& e) {
            Log(Format(u"[ResolvePath] ERROR! %s."_s, {QString::fromUtf8(e.what())}));
            return QString();
        }
    }
    // The separators are turned only after the loop, because prefixes such as "StartUp\Documents"
    // contain a backslash and would no longer match if this came earlier.
    working.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return working;
}

QString TQBX_PathHelper::ToRelativePath(const QString& a_absPath) {
    if (a_absPath.isEmpty()) return a_absPath;
    // The bundle is tried first so that, when its folder lies inside the documents folder, its
    // files are still stored under "[BUNDLE]".
    const QString bundle = GetBundleFolder();
    if (bundle.isEmpty()) {
        Log(u"[ToRelativePath] ERROR! Macro Bundle non risolta."_s);
    } else if (BeginsWithFolder(a_absPath, bundle)) {
        return ReplaceLeadingFolder(a_absPath, bundle, u"[BUNDLE]"_s);
    }
    const QString documents = InternalGetDocumentsPath();
    if (documents.isEmpty()) {
        Log(u"[ToRelativePath] ERROR! Macro Doc non risolta."_s);
        return a_absPath;
    }
    if (BeginsWithFolder(a_absPath, documents)) return ReplaceLeadingFolder(a_absPath, documents, u"[Documents]"_s);
    return a_absPath;
}

QString TQBX_PathHelper::GetAssetImagePathAndName(const QString& a_path, const QString& a_name) {
    // Path and name are resolved separately, so the name may begin with a macro of its own.
    return TCalvexaPathHelper::PathCombine(RisolviPercorso(a_path), RisolviPercorso(a_name));
}

std::shared_ptr<ILogFileController> TQBX_PathHelper::GetLogger() {
    {
        // The inner block releases the mutex before the global service is called, so no foreign
        // code runs under it. The caller receives its own shared pointer, which keeps the logger
        // alive even if SetLogger replaces it meanwhile.
        QMutexLocker lock(&TQBX_PathHelper_g_loggerLock);
        if (TQBX_PathHelper_g_logger) return TQBX_PathHelper_g_logger;
    }
    return GetGlobalService()->GetProjectLocalCacheLogger();
}

void TQBX_PathHelper::SetLogger(std::shared_ptr<ILogFileController> ALogger) {
    QMutexLocker lock(&TQBX_PathHelper_g_loggerLock);
    TQBX_PathHelper_g_logger = std::move(ALogger);
}
