/*
 * Builds a plain text report, in FSB, of the folders and files the program uses on this device.
 * CreateDirsAndFilesStructure writes the platform flags, registers the known folders in FItems,
 * reports on the device authorisation file and on the project and image files, and finally walks
 * the registered folders one after the other. Registration must come before the walk, since the
 * walk takes its folders from FItems. Where the platform's folders lie is asked of a function that
 * can be replaced through the constructor.
 */
#include "CacheDeiDatiSulServer/Log_FoldersAndFilesStructureFactory_Unit.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <exception>

#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/GlobalService_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Model/TClientDeviceAuth_ClientSide_File_Unit.h"
#include "Foundation/TQBX_PathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace Log_FoldersAndFilesStructureFactory_Unit_detail {

QString SiNo(bool a_flag) { return a_flag ? u"Vero."_s : u"Falso."_s; }

// Describes the running program, not the machine: a 32-bit build on a 64-bit system gives false.
// On 64-bit ARM Linux, for example, the report says "Vero." for POSIX64, POSIX, CPUARM64 and
// CPUARM, and "Falso." for the others.
constexpr bool k64 = sizeof(void*) == 8;
#if defined(__ANDROID__)
constexpr bool kAndroid = true;
#else
constexpr bool kAndroid = false;
#endif
#if defined(__unix__) || defined(__APPLE__)
// Apple is tested separately because its compilers do not define __unix__.
constexpr bool kPosix = true;
#else
constexpr bool kPosix = false;
#endif
#if defined(__aarch64__) || defined(_M_ARM64)
// The first macro is the GCC and Clang name for this processor, the second the Microsoft one; the
// 32-bit test below follows the same pattern.
constexpr bool kArm64 = true;
#else
constexpr bool kArm64 = false;
#endif
#if defined(__arm__) || defined(_M_ARM)
constexpr bool kArm32 = true;
#else
constexpr bool kArm32 = false;
#endif

// A folder with that name counts as no file, and a check that raises counts as missing, so one bad
// path cannot stop the report.
bool FileExistsSafe(const QString& a_path) {
    try {
        return !a_path.isEmpty() && QFileInfo(a_path).isFile();
    } catch (const std::exception&) {
        return false;
    }
}

QString DataOra(TDateTime a_value) { return DateTimeToStr(a_value); }

}  // namespace Log_FoldersAndFilesStructureFactory_Unit_detail

namespace LFF_D = Log_FoldersAndFilesStructureFactory_Unit_detail;

TLog_FoldersAndFilesStructureFactory::TLog_FoldersAndFilesStructureFactory()
    : TLog_FoldersAndFilesStructureFactory(&TLog_FoldersAndFilesStructureFactory::StandardPlatformFolder) {}

// An empty function is accepted: the platform labels then get an empty path.
TLog_FoldersAndFilesStructureFactory::TLog_FoldersAndFilesStructureFactory(TPlatformFolders a_platformFolders)
    : FPlatformFolders(std::move(a_platformFolders)) {}

// Labels are compared exactly, case included, with those passed by CreateDirsAndFilesStructure, so
// a label renamed there must be renamed here or it resolves to an empty path.
QString TLog_FoldersAndFilesStructureFactory::StandardPlatformFolder(const QString& a_label) {
    static const QList<QPair<QString, QStandardPaths::StandardLocation>> kMap = {
        {u"Home"_s, QStandardPaths::HomeLocation},
        {u"Documents"_s, QStandardPaths::DocumentsLocation},
        {u"Library"_s, QStandardPaths::GenericDataLocation},
        {u"Cache"_s, QStandardPaths::CacheLocation},
        {u"Public"_s, QStandardPaths::PublicShareLocation},
        {u"Temp"_s, QStandardPaths::TempLocation},
        {u"Pictures"_s, QStandardPaths::PicturesLocation},
        {u"Downloads"_s, QStandardPaths::DownloadLocation},
    };
    for (const auto& [label, loc] : kMap)
        if (label == a_label) return QStandardPaths::writableLocation(loc);
    return QString();  // no such location on this system (camera, shared folders)
}

void TLog_FoldersAndFilesStructureFactory::Line(const QString& a_text) { FSB += a_text + u'\n'; }

// The first label registered for a path wins, and later ones leave just a line saying they were
// ignored, so the same folder is not walked twice. Paths differing only in case count as equal.
// Whole paths are compared: a Documents folder inside Home stays registered and is listed under
// both.
void TLog_FoldersAndFilesStructureFactory::Registra(const QString& a_label, const QString& a_path) {
    for (const TItem& i : FItems) {
        if (i.Path.compare(a_path, Qt::CaseInsensitive) == 0) {
            Line(Format(u"Percorso \"%s\" ignorato perché è uguale a \"%s\"."_s, {a_label, i.DisplayText}));
            return;
        }
    }
    Line(Format(u"\"%s\" = \"%s\"."_s, {a_label, a_path}));
    // An empty path is registered too. With the standard folders, if none before it was empty,
    // "Camera" takes the empty path and the four "Shared" labels are then reported as equal to
    // "Camera".
    FItems.append({a_label, a_path});
}

void TLog_FoldersAndFilesStructureFactory::FileEntry(const QString& a_label, const QString& a_path) {
    Line(Format(u"FILE \"%s\":"_s, {a_label}));
    Line(Format(u"  Percorso \"%s\":"_s, {a_path}));
    Line(LFF_D::FileExistsSafe(a_path) ? u"  Il file esiste."_s : u"  Il file non esiste."_s);
    Line();
    Line();
}

void TLog_FoldersAndFilesStructureFactory::ListFolder(const QString& a_folder, bool a_recursive) {
    // Qt takes an empty path as the current directory, so without this test a folder that could
    // not be resolved would list the working directory instead.
    if (a_folder.isEmpty() || a_folder == u"."_s || a_folder == u".."_s) return;
    const QDir dir(a_folder);
    const auto valid = [](const QString& a_name) { return !a_name.isEmpty() && a_name != u"."_s && a_name != u".."_s; };
    QStringList folders;
    QStringList files;
    // Hidden entries are asked for explicitly, since Qt leaves them out by default. The dot
    // entries must stay out: following ".." would climb towards the root instead of going down.
    for (const QString& n : dir.entryList({u"*"_s}, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (valid(n)) folders.append(dir.filePath(n));
    for (const QString& n : dir.entryList({u"*"_s}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (valid(n)) files.append(dir.filePath(n));
    // A folder that does not exist is not an error and reads as 0 and 0. With two subfolders and
    // one file, the lines are "2 folders and 1 files", then "Folder 1 of 2", "Folder 2 of 2" and
    // "File 1 of 1".
    Line(Format(u"%d folders and %d files in \"%s\"."_s, {int(folders.size()), int(files.size()), a_folder}));
    for (int k = 0; k < folders.size(); ++k)
        Line(Format(u"Folder %d of %d: \"%s\""_s, {k + 1, int(folders.size()), folders.at(k)}));
    for (int k = 0; k < files.size(); ++k)
        Line(Format(u"File %d of %d: \"%s\""_s, {k + 1, int(files.size()), files.at(k)}));
    Line();
    // The folder's own block is complete before its subfolders are entered, so blocks of different
    // levels do not mix.
    if (!a_recursive) return;
    for (const QString& f : folders) {
        // A link to a folder above would never end: links are listed but not followed.
        if (QFileInfo(f).isSymLink()) continue;
        ListFolder(f, true);
    }
}

void TLog_FoldersAndFilesStructureFactory::CreateDirsAndFilesStructure() {
    // Both are emptied first, so a second call makes a fresh report instead of adding to the old
    // one and finding every path already registered.
    FItems.clear();
    FSB.clear();
    using H = TCalvexaPathHelper;
    Line(u"Struttura cartelle e files."_s);
    Line(u"Data e ora locale: "_s + LFF_D::DataOra(TClock::Now()));
    Line(u"  ANDROID64: "_s + LFF_D::SiNo(LFF_D::kAndroid && LFF_D::k64));
    Line(u"  ANDROID32: "_s + LFF_D::SiNo(LFF_D::kAndroid && !LFF_D::k64));
    Line(u"  ANDROID: "_s + LFF_D::SiNo(LFF_D::kAndroid));
    Line(u"  POSIX64: "_s + LFF_D::SiNo(LFF_D::kPosix && LFF_D::k64));
    Line(u"  POSIX32: "_s + LFF_D::SiNo(LFF_D::kPosix && !LFF_D::k64));
    Line(u"  POSIX: "_s + LFF_D::SiNo(LFF_D::kPosix));
    Line(u"  CPUARM64: "_s + LFF_D::SiNo(LFF_D::kArm64));
    Line(u"  CPUARM32: "_s + LFF_D::SiNo(LFF_D::kArm32));
    Line(u"  CPUARM: "_s + LFF_D::SiNo(LFF_D::kArm64 || LFF_D::kArm32));
    Line();
    Line();

    // The order of registration decides which label a shared path keeps: if the bundle folder is
    // the same as the root, "%BUNDLE%" is the one ignored.
    Registra(u"%ROOT%"_s, TQBX_PathHelper::GetBundleFolder());
    Registra(u"%BUNDLE%"_s, H::GetFolder_Bundle());
    Line();
    for (const QString& l : {u"Home"_s, u"Documents"_s, u"Library"_s, u"Cache"_s, u"Public"_s, u"Temp"_s})
        Registra(l, FPlatformFolders ? FPlatformFolders(l) : QString());
    Line();
    for (const QString& l : {u"Pictures"_s, u"Camera"_s, u"Downloads"_s}) Registra(l, FPlatformFolders ? FPlatformFolders(l) : QString());
    Line();
    // The standard folder table has no entry for these four; they get a path only from a function
    // given to the constructor.
    for (const QString& l : {u"SharedDocuments"_s, u"SharedPictures"_s, u"SharedCamera"_s, u"SharedDownloads"_s})
        Registra(l, FPlatformFolders ? FPlatformFolders(l) : QString());
    Line();
    Line();

    Line(u"File: Device Auth"_s);
    // Stays empty when the name cannot be worked out, and the report goes on. The steps below have
    // a try of their own for the same reason: a failure costs its own lines and not the rest.
    QString authPath;
    try {
        authPath = TAppFileHelper::GetFilePathAndName(TAppFileEnum::af_Cfg_ClientDeviceAuth_json);
    } catch (const std::exception&) {
    }
    Line(Format(u"  Percorso e nome: \"%s\"."_s, {authPath}));
    // Stays null when the global service, its local configuration or the repository is not
    // available, for instance before start-up has finished.
    std::shared_ptr<IClientDeviceAuth_ClientSideRepository> repo;
    try {
        if (auto gs = GetGlobalService())
            if (auto cfg = gs->GetLocalCfg()) repo = cfg->GetClientDeviceAuthRepository();
    } catch (const std::exception&) {
    }
    bool exists = false;
    try {
        // The repository's answer is preferred; without one, the path found above is tested
        // directly, and an empty path gives false.
        exists = repo ? repo->FileExists() : LFF_D::FileExistsSafe(authPath);
    } catch (const std::exception&) {
    }
    Line(exists ? u"  Il file esiste."_s : u"  Il file non esiste."_s);
    Line(u"  Risultato della lettura del file:"_s);
    Line(exists ? u"    Il file esiste."_s : u"    Il file non esiste."_s);
    // Null when there is no repository, when loading raises or when it yields no model; the three
    // cases read the same in the report.
    std::unique_ptr<TClientDeviceAuth_ClientSide_File> auth;
    try {
        bool fe = false;
        if (repo) auth = repo->LoadFromFile(fe);
    } catch (const std::exception&) {
    }
    if (auth) {
        Line(u"    Il modello esiste."_s);
        Line(Format(u"    Data di creazione del file: \"%s\"."_s, {LFF_D::DataOra(auth->FCreateDt)}));
        Line(Format(u"    Data di creazione autorizzazione: \"%s\"."_s, {LFF_D::DataOra(auth->FAuthCreatedDt)}));
        Line(Format(u"    Indirizzo del server: \"%s\"."_s, {auth->FServerAddress}));
        Line(Format(u"    Nome dispositivo locale: \"%s\"."_s, {auth->FDeviceName}));
    } else {
        Line(u"    Il modello non esiste."_s);
    }
    Line();
    Line();

    Line();
    Line();
    Line(u"*** PROGETTO ***"_s);
    Line();
    // For this and the following entries the report tells the path and whether a file is there;
    // the contents are not opened.
    FileEntry(u"Progetto - Topologia"_s, H::GetFilePathAndName_Topologia());
    FileEntry(u"Progetto - Utenti"_s, H::GetFilePathAndName_Dati_UtentiEPasswordJSON(false));
    FileEntry(u"Progetto - Azienda"_s, H::GetFilePathAndName_Dati_AziendeSoggettoJSON(false));
    FileEntry(u"Progetto - Stagioni"_s, H::GetFilePathAndName_Dati_StagioniJSON(false));
    FileEntry(u"Progetto - Settori"_s, H::GetFilePathAndName_Dati_SettoriLogiciJSON(false));
    FileEntry(u"Progetto - Listino"_s, H::GetFilePathAndName_Dati_ListinoCompletoJSON(false));
    FileEntry(u"Progetto - Pacchetti"_s, H::GetFilePathAndName_Dati_PacchettiJSON(false));
    FileEntry(u"Progetto - Risorse"_s, H::GetFilePathAndName_Dati_RisorseJSON(false));
    FileEntry(u"Progetto - Convenzioni"_s, H::GetFilePathAndName_Dati_ConvenzioniJSON(false));
    Line();
    Line();
    Line();

    Line();
    Line();
    Line(u"*** IMMAGINI ***"_s);
    Line();
    using I = TImmagineNelBundle_Enum;
    FileEntry(u"Image Main Beach"_s, H::GetFilePathAndName_Immagine(I::inb_Main_PulsanteGrande_Spiaggia));
    FileEntry(u"Image Main Search"_s, H::GetFilePathAndName_Immagine(I::inb_Main_PulsanteGrande_Cerca));
    FileEntry(u"Image Main Stat"_s, H::GetFilePathAndName_Immagine(I::inb_Main_PulsanteGrande_Stat));
    FileEntry(u"Image Main Pass"_s, H::GetFilePathAndName_Immagine(I::inb_Main_PulsanteGrande_Pass));
    FileEntry(u"Image Beach Home"_s, H::GetFilePathAndName_Immagine(I::inbStatoSpiaggia_MenuLateraleAScomparsa_Home));
    Line();
    Line();
    Line();

    // Comes last because it can be very long. An entry with an empty path gets its heading but no
    // listing, as ListFolder returns at once.
    for (const TItem& i : FItems) {
        Line(Format(u"Struttura del percorso \"%s\" = \"%s\":"_s, {i.DisplayText, i.Path}));
        ListFolder(i.Path, true);
        Line();
    }
    // Closing mark: a report without this line was cut short.
    Line(u"Struttura cartelle e files -- Terminato."_s);
}
