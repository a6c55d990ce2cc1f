/*
 * Ties a fixed table of file kinds to the files found on disk. PrepareFrom works out the four
 * subfolder paths, lists the folders that exist and keeps one path for each recognised name; the
 * lookups then start from that map, so they give empty or false until it has run.
 * FindRootCalvexaFolders stands apart: it looks for a folder fit for PrepareFrom and changes no
 * object.
 */
#include "CacheDeiDatiSulServer/ProjectFilesPath_Unit.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <exception>

using namespace Qt::StringLiterals;

namespace ProjectFilesPath_Unit_detail {

// One kind with its name on disk and its display text, both held as UTF-16 literals and turned
// into a QString at each use.
struct TFileRow {
    TProjectFileId Id;
    const char16_t* Name;
    const char16_t* Display;
};

// In the order the kinds are tried when a name is matched.
const TFileRow kFiles[] = {
    {TProjectFileId::pfid_Db_cx2SDB, u"cx2.sdb", u"Database Prenotazioni"},
    {TProjectFileId::pfid_Topology_TopologyJSON, u"topologia.json", u"Topologia Spiaggia"},
    {TProjectFileId::pfid_Data_FirmJSON, u"azienda.json", u"Dati aziendali"},
    {TProjectFileId::pfid_Data_BookingCodeFormatJSON, u"bookingCodeFormat.json", u"Configurazione Codice Prenotazioni"},
    {TProjectFileId::pfid_Data_ConventionsJSON, u"convenzioni.json", u"Tabella Convenzioni"},
    {TProjectFileId::pfid_Data_PacketsJSON, u"pacchetti.json", u"Tabella Pacchetti"},
    {TProjectFileId::pfid_Data_ResourcesJSON, u"risorse.json", u"Tabella Risorse"},
    {TProjectFileId::pfid_Data_SeasonsJSON, u"stagioni.json", u"Tabella Stagioni"},
    {TProjectFileId::pfid_Data_UsersJSON, u"utenti.json", u"Tabella Utenti"},
    {TProjectFileId::pfid_Cfg_BeachViewLocalOptionsJSON, u"beachviewlocaloptions.json", u"Configurazione spiaggia"},
    {TProjectFileId::pfid_Cfg_DatabaseLocationJSON, u"dbLoc.json", u"Configurazione database"},
    {TProjectFileId::pfid_Cfg_PrintGridSlotsCfgJSON, u"printGridSlotsCfg.json", u"Configurazione stampa"},
    {TProjectFileId::pfid_Cfg_PrintReceiptCfgJSON, u"printReceiptCfg.json", u"Configurazione stampa ingresso non fiscale"},
    {TProjectFileId::pfid_Cfg_TicketPrinterLocalCfgJSON, u"ticketprinter_localcfg.json", u"Configurazione stampa ingresso"},
};

// Only joins the names; the folder need not exist. An empty root gives an empty result because a
// bare "Db" would otherwise be taken relative to the working directory.
QString SubFolder(const QString& a_root, TProjectDirectoryId a_id) {
    const QString name = TProjectFoldersNameAndFilesNameHelper::GetFolderName(a_id);
    if (a_root.isEmpty() || name.isEmpty()) return QString();
    return QDir(a_root).filePath(name);
}

// "Cfg" is not required, so a copy without its local settings still counts as a project. What the
// three folders contain is not looked at.
bool IsProjectRoot(const QString& a_path) {
    for (TProjectDirectoryId id : {TProjectDirectoryId::pdid_Db, TProjectDirectoryId::pdid_ProjectData,
                                   TProjectDirectoryId::pdid_ProjectTopology}) {
        const QString sub = SubFolder(a_path, id);
        if (sub.isEmpty() || !QFileInfo(sub).isDir()) return false;
    }
    return true;
}

}  // namespace ProjectFilesPath_Unit_detail

namespace PFP_D = ProjectFilesPath_Unit_detail;

TProjectFileId TProjectFoldersNameAndFilesNameHelper::GetFileId(const QString& FileName) {
    QString name = FileName;
    // Backslashes are turned first so that a Windows path splits on any platform: "Db\CX2.SDB"
    // gives "cx2.sdb". A path that ends in a separator gives an empty name, and so no kind.
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1).toLower();
    if (name.isEmpty()) return TProjectFileId::pfid_NotSpecified;
    // Both sides are lowered, since the table itself has mixed case, as in "dbLoc.json".
    for (const auto& row : PFP_D::kFiles)
        if (QString::fromUtf16(row.Name).toLower() == name) return row.Id;
    return TProjectFileId::pfid_NotSpecified;
}

QString TProjectFoldersNameAndFilesNameHelper::GetFolderName(TProjectDirectoryId a_folderId) {
    switch (a_folderId) {
        case TProjectDirectoryId::pdid_Cfg: return u"Cfg"_s;
        case TProjectDirectoryId::pdid_Db: return u"Db"_s;
        case TProjectDirectoryId::pdid_ProjectData: return u"Dati"_s;
        case TProjectDirectoryId::pdid_ProjectTopology: return u"Topologia"_s;
        case TProjectDirectoryId::pdid_NotSpecified: break;
    }
    return QString();
}

QString TProjectFoldersNameAndFilesNameHelper::GetFileName(TProjectFileId a_fileId) {
    for (const auto& row : PFP_D::kFiles)
        if (row.Id == a_fileId) return QString::fromUtf16(row.Name);
    return QString();
}

QString TProjectFileIdHelper::ToDisplayText(TProjectFileId a_fileId) {
    if (a_fileId == TProjectFileId::pfid_NotSpecified) return u"Non specificato"_s;
    for (const auto& row : PFP_D::kFiles)
        if (row.Id == a_fileId) return QString::fromUtf16(row.Display);
    // Reached only by a value without a row in the table, such as a kind added to the enum alone.
    return QString();
}

void TProjectFilesPath::Clear() {
    FDict_FileId_FilePathAndName.clear();
    FSubFolder_Db.clear();
    FSubFolder_ProjectData.clear();
    FSubFolder_ProjectTopology.clear();
    FSubFolder_Cfg.clear();
}

bool TProjectFilesPath::PrepareFrom(const QString& AFolderPath) {
    // Clearing first means that an empty path or a failure cannot leave the paths of an earlier
    // folder behind.
    Clear();
    if (AFolderPath.isEmpty()) return false;
    try {
        FSubFolder_Db = PFP_D::SubFolder(AFolderPath, TProjectDirectoryId::pdid_Db);
        FSubFolder_ProjectData = PFP_D::SubFolder(AFolderPath, TProjectDirectoryId::pdid_ProjectData);
        FSubFolder_ProjectTopology = PFP_D::SubFolder(AFolderPath, TProjectDirectoryId::pdid_ProjectTopology);
        FSubFolder_Cfg = PFP_D::SubFolder(AFolderPath, TProjectDirectoryId::pdid_Cfg);
        for (const QString& folder : {FSubFolder_Db, FSubFolder_ProjectData, FSubFolder_ProjectTopology, FSubFolder_Cfg}) {
            // A missing subfolder is skipped but its path stays set, so SubFolder_Cfg may name a
            // folder that does not exist.
            if (folder.isEmpty() || !QFileInfo(folder).isDir()) continue;
            const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
            for (const QFileInfo& f : files) {
                const TProjectFileId id = TProjectFoldersNameAndFilesNameHelper::GetFileId(f.fileName());
                // The first hit wins, in the folder order Db, Dati, Topologia, Cfg. A kind is not
                // tied to its own folder: a "utenti.json" in Db is taken ahead of one in Dati.
                if (id == TProjectFileId::pfid_NotSpecified || FDict_FileId_FilePathAndName.contains(id)) continue;
                FDict_FileId_FilePathAndName.insert(id, f.absoluteFilePath());
            }
        }
        // True says only that the scan ran to its end. With no subfolder or no known file the map
        // is empty and the result is still true; whether a file is there is the business of
        // FileExists and AllFilesExists.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TProjectFilesPath::FindRootCalvexaFolders(const QString& Path) {
    if (Path.isEmpty()) return QString();
    // Path is tried by itself because the iterator gives only the folders below it.
    if (PFP_D::IsProjectRoot(Path)) return Path;
    // The walk stops at the first match and follows the order the file system gives, so with two
    // projects below Path it is not fixed which one is found.
    QDirIterator it(Path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sub = it.next();
        if (PFP_D::IsProjectRoot(sub)) return sub;
    }
    return QString();
}

// Asks the disk at each call: a file deleted after PrepareFrom gives false here, while
// GetFilePathAndName still gives its path.
bool TProjectFilesPath::FileExists(TProjectFileId FileId) const {
    const QString p = FDict_FileId_FilePathAndName.value(FileId);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

// Stops at the first missing file; an empty list gives true.
bool TProjectFilesPath::AllFilesExists(const QList<TProjectFileId>& FileIds) const {
    for (TProjectFileId id : FileIds)
        if (!FileExists(id)) return false;
    return true;
}

QString TProjectFilesPath::GetFilePathAndName(TProjectFileId FileId) const {
    return FDict_FileId_FilePathAndName.value(FileId);
}

// Built without looking at the disk. Before PrepareFrom has set the data folder it is empty, and
// the three image getters pass that on instead of giving a relative path.
QString TProjectFilesPath::ImagesFolder() const {
    return FSubFolder_ProjectData.isEmpty() ? QString() : QDir(FSubFolder_ProjectData).filePath(u"Immagini"_s);
}

QString TProjectFilesPath::GetFolderPath_ProjectDataImagesPackets() const {
    const QString f = ImagesFolder();
    return f.isEmpty() ? QString() : QDir(f).filePath(u"Pacchetti"_s);
}

QString TProjectFilesPath::GetFolderPath_ProjectDataImagesResources() const {
    const QString f = ImagesFolder();
    return f.isEmpty() ? QString() : QDir(f).filePath(u"Risorse"_s);
}

QString TProjectFilesPath::GetFolderPath_ProjectDataImagesSeasons() const {
    const QString f = ImagesFolder();
    return f.isEmpty() ? QString() : QDir(f).filePath(u"Stagioni"_s);
}
