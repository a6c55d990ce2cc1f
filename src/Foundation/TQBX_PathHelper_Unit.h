#pragma once
// The stored, portable form of a path and back: a path kept in a project file begins with a
// macro ("[Documents]", "[BUNDLE]" and their older variants) in place of a machine's folder.

#include <QString>
#include <cstdint>
#include <memory>

class ILogFileController;

// The folder a macro stands for; ordinals are stored, never reorder.
enum class TPercorsoQuale : uint8_t {
    PercorsoQuale_NonSpecificato = 0,
    PercorsoQuale_Documents = 1,
    PercorsoQuale_ApplicationBundle = 2,
};

class TQBX_PathHelper {
public:
    TQBX_PathHelper() = delete;

    static QString InternalGetDocumentsPath();
    // The bundle folder fixed at start (season folder / "Bundle"); before that, the bundle
    // carried in the program's resources (":/Bundle/"), which nothing can write to.
    static QString GetBundleFolder();
    // Empty for kind 0, the documents folder for 1, the bundle folder for 2, the documents
    // folder for any other value.
    static QString RisolviSegnapostoPercorsoQuale(TPercorsoQuale a_quale);
    // The real path of a stored path, every "\" turned into "/". A macro whose folder is not
    // known gives the empty path, so nothing is read or written through it.
    static QString RisolviPercorso(const QString& a_percorso);
    // The stored form of a real path: a leading bundle or documents folder replaced by
    // "[BUNDLE]" or "[Documents]"; other paths unchanged.
    static QString ToRelativePath(const QString& a_absPath);
    static QString GetAssetImagePathAndName(const QString& a_path, const QString& a_name);

    // Where the diagnostic lines go: the log of the project's local cache (global service),
    // or the logger set with SetLogger; null writes nothing.
    static std::shared_ptr<ILogFileController> GetLogger();
    // Sends the diagnostic lines to a logger of one's own (tests); null goes back to the
    // global service's.
    static void SetLogger(std::shared_ptr<ILogFileController> ALogger);
};
