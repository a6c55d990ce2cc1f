#include "Foundation/TCalvexaPathHelper_Unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <exception>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/ICheckFunctionArgumentHelper_Unit.h"
#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/OpenURL_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t kAppSeasonYear = 2024;

// The bundle folder fixed at start; written at start-up (and by tests), read everywhere.
QMutex g_bundleLock;
QString g_bundleFolder;

QString FolderName(const QString& a_prefix, int32_t a_year) { return a_prefix + QString::number(a_year); }

// A named sub-folder of the season folder, created when asked.
QString SeasonSubFolder(const QString& a_folderName, bool a_create) {
    if (a_folderName.isEmpty()) throw Exception(u"Argument is null: FolderName."_s);
    const QString folder =
        TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_Calvexa(), a_folderName);
    if (a_create) (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
    return folder;
}

QString DatiFile(const QString& a_name, bool a_create) {
    const QString folder = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati();
    if (a_create) (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
    return TCalvexaPathHelper::PathCombine(folder, a_name);
}

QString CfgFile(const QString& a_name) {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_AppName_Cfg(), a_name);
}

QString UserPicture(const QString& a_folder, const QString& a_prefix, const QString& a_id) {
    if (a_id.isEmpty()) return QString();
    return TCalvexaPathHelper::PathCombine(a_folder,
                                           a_prefix + TCalvexaPathHelper::GuidString_to_FileName(a_id) + u".png"_s);
}

QString BundleSub(const QString& a_relative) {
    return TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Bundle(), a_relative);
}

// The picture folder of a kind, by the ranges of the kinds.
QString PictureFolderOfKind(int a_kind) {
    if (a_kind >= 1 && a_kind <= 4) return TCalvexaPathHelper::GetFolder_Bundle_Immagini_Main_PulsantiGrandi();
    if (a_kind == 5 || a_kind == 6 || (a_kind >= 12 && a_kind <= 15) || a_kind == 43 || a_kind == 44)
        return TCalvexaPathHelper::GetFolder_Bundle_Immagini_Editor();
    if (a_kind >= 7 && a_kind <= 11) return TCalvexaPathHelper::GetFolder_Bundle_Immagini_Editor_Spiaggia();
    if (a_kind >= 16 && a_kind <= 26) return TCalvexaPathHelper::GetFolder_Bundle_Immagini_StatoPO();
    if (a_kind >= 27 && a_kind <= 31) return TCalvexaPathHelper::GetFolder_Bundle_Immagini_Pacchetti();
    if (a_kind >= 32 && a_kind <= 35) return TCalvexaPathHelper::GetFolder_Bundle_Immagini_Stagioni();
    if (a_kind >= 36 && a_kind <= 42) return TCalvexaPathHelper::GetFolder_Bundle_Immagini_Risorse();
    return QString();
}

struct TKindFile {
    int kind;
    const char16_t* file;
};

constexpr TKindFile kKindFiles[] = {
    {1, u"pgSpiaggia.jpg"},
    {2, u"pgCerca.jpg"},
    {3, u"pgStat.jpg"},
    {4, u"pgPass.jpg"},
    {5, u"ic_grid_on_black_24dp.png"},
    {6, u"ic_grid_off_black_24dp.png"},
    {7, u"spiaggia_des_identificazione_48dp.png"},
    {8, u"spiaggia_des_dimensioni_48dp.png"},
    {9, u"spiaggia_des_sfondo_48dp.png"},
    {10, u"spiaggia_des_posizione_48dp.png"},
    {11, u"spiaggia_des_numerazione_48dp.png"},
    {12, u"sposta_settore_48dp.png"},
    {13, u"settore_separa_fp_48dp.png"},
    {14, u"settore_layout_48dp.png"},
    {15, u"settore_elenco_celle_48dp.png"},
    {16, u"ic_today_black_48dp.png"},
    {17, u"ic_home_black_48dp.png"},
    {18, u"ic_search_black_48dp.png"},
    {19, u"ic_trending_up_black_48dp.png"},
    {20, u"ic_zoom_in_black_48dp.png"},
    {21, u"ic_zoom_out_black_48dp.png"},
    {22, u"ic_visibility_black_48dp.png"},
    {23, u"ic_visibility_off_black_48dp.png"},
    {24, u"ic_lock_open_black_48dp.png"},
    {25, u"ic_lock_outline_black_48dp.png"},
    {26, u"ic_call_48pt_2x.png"},
    {27, u"pacchettoNome_48dp.png"},
    {28, u"ic_room_black_48dp.png"},
    {29, u"ic_account_child_black_48dp.png"},
    {30, u"ic_today_black_48dp.png"},
    {31, u"ic_shopping_cart_black_48dp.png"},
    {32, u"ic_star_rate_black_48dp.png"},
    {33, u"ic_star_rate_black_48dp.png"},
    {34, u"ic_star_rate_black_48dp.png"},
    {35, u"ic_star_rate_black_48dp.png"},
    {36, u"Ombrellone.png"},
    {37, u"Sedia.png"},
    {38, u"Sdraio.png"},
    {39, u"Lettino.png"},
    {40, u"Convenzione1.png"},
    {41, u"Convenzione2.png"},
    {42, u"Convenzione3.png"},
    {43, u"ic_visibility_3x.png"},
    {44, u"ic_visibility_off_3x.png"},
};

QString PictureFileOfKind(int a_kind) {
    for (const TKindFile& row : kKindFiles)
        if (row.kind == a_kind) return QString::fromUtf16(row.file);
    return QString();
}

// Folders and files the bundle writes must not be changed by another user between starts.
void RemoveGroupAndOtherWrite(const QString& a_path) {
    const QFileDevice::Permissions perms = QFile::permissions(a_path);
    const QFileDevice::Permissions wanted = perms & ~(QFileDevice::WriteGroup | QFileDevice::WriteOther);
    if (wanted != perms) (void)QFile::setPermissions(a_path, wanted);
}

bool MakeBundleFolder(TCreateDirectoryHelper& a_helper, const QString& a_folder, QString& a_error) {
    if (!a_helper.CreateDirectory(a_folder, a_error)) return false;
    RemoveGroupAndOtherWrite(a_folder);
    return true;
}

}  // namespace

// --- start-up ---

void TCalvexaPathHelper::InizializzaUnit() {
    QString folder;
    try {
        if (GetFolder_Documents().isEmpty()) throw Exception(ErrorMessageText());
        folder = GetFolder_CartellaContenutoBUNDLEZIP();
    } catch (const std::exception&) {
        throw Exception(u"UNIT: CalvexaPathHelper"_s);
    }
    if (folder.isEmpty()) throw Exception(u"UNIT: CalvexaPathHelper"_s);
    ImpostaCartellaBundleFissata(folder);
}

QString TCalvexaPathHelper::GetCartellaBundleFissata() {
    QMutexLocker lock(&g_bundleLock);
    return g_bundleFolder;
}

void TCalvexaPathHelper::ImpostaCartellaBundleFissata(const QString& a_folder) {
    QMutexLocker lock(&g_bundleLock);
    g_bundleFolder = a_folder;
}

bool TCalvexaPathHelper::EstraiBundleDalleRisorse(QString* AErrorMessage, const QString& a_sourceRoot) {
    QString error;
    bool ok = true;
    try {
        const QString source = a_sourceRoot.isEmpty() ? u":/Bundle"_s : a_sourceRoot;
        // The archive keeps its entries under "Bundle/", unpacked into the season folder.
        const QString target = PathCombine(GetFolder_CartellaDestinazionePerBUNDLEZIP(), u"Bundle"_s);
        TCreateDirectoryHelper helper;
        if (!QFileInfo(source).isDir()) {
            error = Format(u"[EstraiBundle] Bundle not found: \"%s\"."_s, {source});
            ok = false;
        } else if (!MakeBundleFolder(helper, target, error)) {
            ok = false;
        } else {
            QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            const QDir sourceDir(source);
            while (it.hasNext()) {
                const QString from = it.next();
                if (it.fileName().compare(u"thumbs.db"_s, Qt::CaseInsensitive) == 0) continue;
                const QString relative = sourceDir.relativeFilePath(from);
                const QString to = PathCombine(target, relative);
                const QString toFolder = TDOSHelper::ExtractFilePath(to);
                QString folderError;
                if (!MakeBundleFolder(helper, toFolder, folderError)) {
                    if (error.isEmpty()) error = folderError;
                    ok = false;
                    continue;
                }
                QFile in(from);
                if (!in.open(QIODevice::ReadOnly)) {
                    if (error.isEmpty()) error = Format(u"[EstraiBundle] \"%s\": %s"_s, {from, in.errorString()});
                    ok = false;
                    continue;
                }
                const QByteArray bytes = in.readAll();
                QFile current(to);
                if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes) {
                    current.close();
                    RemoveGroupAndOtherWrite(to);
                    continue;
                }
                current.close();
                QSaveFile out(to);
                if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
                    if (error.isEmpty()) error = Format(u"[EstraiBundle] \"%s\": %s"_s, {to, out.errorString()});
                    ok = false;
                    continue;
                }
                RemoveGroupAndOtherWrite(to);
            }
        }
    } catch (const Exception& e) {
        error = e.Message();
        ok = false;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        ok = false;
    }
    if (AErrorMessage) *AErrorMessage = ok ? QString() : error;
    return ok;
}

QString TCalvexaPathHelper::PathCombine(const QString& a_first, const QString& a_second) {
    if (a_first.contains(QChar(0)) || a_second.contains(QChar(0))) throw Exception(u"Invalid characters in path"_s);
    if (a_first.isEmpty()) return a_second;
    if (a_second.isEmpty()) return a_first;
    if (QDir::isAbsolutePath(a_second)) return a_second;
    if (a_first.endsWith(QLatin1Char('/'))) return a_first + a_second;
    return a_first + QLatin1Char('/') + a_second;
}

// --- season and base folders ---

int32_t TCalvexaPathHelper::GetAppSeasonYear() { return kAppSeasonYear; }

QString TCalvexaPathHelper::GetFolder_Documents() {
    const QString overrideDir = qEnvironmentVariable("CALVEXA_DOCUMENTS_DIR");
    if (!overrideDir.isEmpty()) return QDir::cleanPath(QDir(QDir::fromNativeSeparators(overrideDir)).absolutePath());
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TCalvexaPathHelper::GetFolder_Documents_forYear(int32_t) { return GetFolder_Documents(); }

QString TCalvexaPathHelper::GetAppFolderNameForYear(int32_t AYear) { return FolderName(u"Calvexa"_s, AYear); }

QString TCalvexaPathHelper::GetFolderName_Documents_Calvexa() { return GetAppFolderNameForYear(GetAppSeasonYear()); }

QString TCalvexaPathHelper::GetAppData_Roaming_CX() { return FolderName(u"CX"_s, GetAppSeasonYear()); }

QString TCalvexaPathHelper::GetFolder_Documents_Calvexa() {
    return PathCombine(GetFolder_Documents_forYear(GetAppSeasonYear()), GetFolderName_Documents_Calvexa());
}

QString TCalvexaPathHelper::GetAppPath(int32_t AYear) {
    if (AYear == 0) return GetFolder_Documents_Calvexa();
    if (AYear < 0) throw Exception(ErrorMessageText());
    return PathCombine(GetFolder_Documents_forYear(AYear), GetAppFolderNameForYear(AYear));
}

QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Logs() { return SeasonSubFolder(u"Log"_s, false); }
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Db() { return SeasonSubFolder(u"Db"_s, false); }
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Topologia() { return SeasonSubFolder(u"Topologia"_s, false); }
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati() { return SeasonSubFolder(u"Dati"_s, false); }

QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini() {
    return PathCombine(GetFolder_Documents_Calvexa_Dati(), u"Immagini"_s);
}
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Risorse() {
    return PathCombine(GetFolder_Documents_Calvexa_Dati_Immagini(), u"Risorse"_s);
}
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Stagioni() {
    return PathCombine(GetFolder_Documents_Calvexa_Dati_Immagini(), u"Stagioni"_s);
}
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Pacchetti() {
    return PathCombine(GetFolder_Documents_Calvexa_Dati_Immagini(), u"Pacchetti"_s);
}
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Spiagge() {
    return PathCombine(GetFolder_Documents_Calvexa_Dati_Immagini(), u"Spiagge"_s);
}
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Convenzioni() {
    return PathCombine(GetFolder_Documents_Calvexa_Dati_Immagini(), u"Convenzioni"_s);
}
QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Azienda() {
    const QString folder = PathCombine(GetFolder_Documents_Calvexa_Dati_Immagini(), u"Azienda"_s);
    (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
    return folder;
}

QString TCalvexaPathHelper::GetFolder_Documents_AppName_Cfg() { return SeasonSubFolder(u"Cfg"_s, true); }

QString TCalvexaPathHelper::GetFolderName_Documents_Calvexa_DatiDaVersionePrev(int32_t APrevSeasonYear) {
    if (APrevSeasonYear <= 0) throw Exception(u"PrevSeasonYear"_s);
    return FolderName(u"DSv"_s, APrevSeasonYear);
}

QString TCalvexaPathHelper::GetFolder_Documents_Calvexa_DatiDaVersionePrev(int32_t APrevSeasonYear) {
    return SeasonSubFolder(GetFolderName_Documents_Calvexa_DatiDaVersionePrev(APrevSeasonYear), true);
}

QString TCalvexaPathHelper::GetFolderDocumentsCalvexaImportedPrevDataAsJSONFilesFromServer() {
    return SeasonSubFolder(u"PrevDataCS"_s, true);
}

// --- files of the season and of the project ---

QString TCalvexaPathHelper::GetFilePathAndName_Topologia() {
    return PathCombine(GetFolder_Documents_Calvexa_Topologia(), u"topologia.json"_s);
}
QString TCalvexaPathHelper::GetFilePathAndName_PasswordFileDiControlloJSON() {
    return PathCombine(GetFolder_Documents_Calvexa(), u"luaccess.json"_s);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_StatoSpiaggiaCfg_Feb2017_JSON(bool) {
    return PathCombine(GetFolder_Documents_Calvexa(), u"cfg_istruzioni.json"_s);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_UtentiEPasswordJSON(bool a_crea) {
    return DatiFile(u"utenti.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_AziendeSoggettoJSON(bool a_crea) {
    return DatiFile(u"azienda.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(bool a_crea) {
    return DatiFile(u"stagioni.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_SettoriLogiciJSON(bool a_crea) {
    return DatiFile(u"settori.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_ListinoCompletoJSON(bool a_crea) {
    return DatiFile(u"listino.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_PacchettiJSON(bool a_crea) {
    return DatiFile(u"pacchetti.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_RisorseJSON(bool a_crea) {
    return DatiFile(u"risorse.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_ConvenzioniJSON(bool a_crea) {
    return DatiFile(u"convenzioni.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_StatoSpiaggiaCfgJSON(bool a_crea) {
    return DatiFile(u"vistaCfg.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_CoursesJSON(bool a_crea) {
    return DatiFile(u"courses.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_CoursesSpacesJSON(bool a_crea) {
    return DatiFile(u"coursesSpaces.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Dati_BookingCodeDefinitionJSON(bool a_crea) {
    return DatiFile(u"bookingCodeFormat.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Turni_CfgCfgJSON(bool a_crea) {
    return DatiFile(u"shifts_cfg.json"_s, a_crea);
}
QString TCalvexaPathHelper::GetFilePathAndName_Cfg_ImportPrevDataJSON() { return CfgFile(u"importPrevData.json"_s); }
QString TCalvexaPathHelper::GetFilePathAndName_Dati_StatoSpiaggiaCfg_Local_2018_JSON() {
    return CfgFile(u"beachviewlocaloptions.json"_s);
}
QString TCalvexaPathHelper::GetFilePathAndName_Cfg_PrintBeachAsBitmap_JSON(bool) { return CfgFile(u"printbb.json"_s); }
QString TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TidoraCfgJSON() {
    return CfgFile(u"tidoraCfg.json"_s);
}
QString TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_LocalCfgJSON() {
    return CfgFile(u"ticketprinter_localcfg.json"_s);
}
QString TCalvexaPathHelper::GetFilePathAndName_Documents_AppName_Cfg_TicketPrinter_ModelJSON() {
    return CfgFile(u"ticketprinter_model.json"_s);
}

// --- the users' pictures ---

QString TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Risorsa(const QString& a_risorsaId) {
    return UserPicture(GetFolder_Documents_Calvexa_Dati_Immagini_Risorse(), u"res_"_s, a_risorsaId);
}
QString TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Stagione(const QString& a_stagioneId) {
    return UserPicture(GetFolder_Documents_Calvexa_Dati_Immagini_Stagioni(), u"sta_"_s, a_stagioneId);
}
QString TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Pacchetto(const QString& a_pacchettoId) {
    return UserPicture(GetFolder_Documents_Calvexa_Dati_Immagini_Pacchetti(), u"pac_"_s, a_pacchettoId);
}
QString TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Spiaggia(const QString& a_spiaggiaId) {
    return UserPicture(GetFolder_Documents_Calvexa_Dati_Immagini_Spiagge(), u"spi_"_s, a_spiaggiaId);
}
QString TCalvexaPathHelper::CreaFilePathAndName_DatiUtente_Img_Convenzione(const QString& a_convenzioneId) {
    return UserPicture(GetFolder_Documents_Calvexa_Dati_Immagini_Convenzioni(), u"con_"_s, a_convenzioneId);
}

// --- the bundle ---

QString TCalvexaPathHelper::GetFolder_CartellaDestinazionePerBUNDLEZIP() { return GetFolder_Documents_Calvexa(); }
QString TCalvexaPathHelper::GetFolder_CartellaContenutoBUNDLEZIP() {
    return PathCombine(GetFolder_CartellaDestinazionePerBUNDLEZIP(), u"Bundle"_s);
}
QString TCalvexaPathHelper::GetFolder_Bundle() { return GetFolder_CartellaContenutoBUNDLEZIP(); }
QString TCalvexaPathHelper::GetFolder_Bundle_DatiIniziali() { return BundleSub(u"DatiIniziali"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini() { return BundleSub(u"Immagini"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Main_PulsantiGrandi() { return BundleSub(u"Immagini/Main"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Editor() { return BundleSub(u"Immagini/Editor"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Editor_Spiaggia() {
    return BundleSub(u"Immagini/Editor/Spiaggia"_s);
}
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_StatoPO() { return BundleSub(u"Immagini/Stato"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Pacchetti() { return BundleSub(u"Immagini/Pacchetti"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Pacchetti_Visibili() {
    return BundleSub(u"Immagini/Pacchetti/Visibili"_s);
}
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Stagioni() { return BundleSub(u"Immagini/Stagioni"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Risorse() { return BundleSub(u"Immagini/Risorse"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Spiagge() { return BundleSub(u"Immagini/Spiagge"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_Convenzioni() { return BundleSub(u"Immagini/Convenzioni"_s); }
QString TCalvexaPathHelper::GetFolder_Bundle_Immagini_IconeArea() { return BundleSub(u"Immagini/IconeArea"_s); }

QString TCalvexaPathHelper::GetFilePathAndName_Immagine(TImmagineNelBundle_Enum a_immagineQuale) {
    const int kind = int(a_immagineQuale);
    if (kind == 0) return QString();
    const QString folder = PictureFolderOfKind(kind);
    const QString name = PictureFileOfKind(kind);
    if (folder.isEmpty() || name.isEmpty()) return QString();
    return PathCombine(folder, name);
}

bool TCalvexaPathHelper::CaricaInViewImage(IViewImageControl* a_img, TImmagineNelBundle_Enum a_immagineQuale) {
    if (!a_img) return false;
    bool loaded = false;
    try {
        const QString path = GetFilePathAndName_Immagine(a_immagineQuale);
        QImage* bitmap = a_img->GetViewBitmap();
        if (!path.isEmpty() && TDOSHelper::FileExists(path) && bitmap) {
            QImage image;
            if (image.load(path)) {
                *bitmap = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                loaded = true;
            }
        }
        if (!loaded && bitmap) bitmap->fill(Qt::transparent);
        a_img->Repaint();
    } catch (const std::exception&) {
        return false;
    }
    return loaded;
}

QString TCalvexaPathHelper::GuidString_to_FileName(const QString& a_guidAsString) {
    QString result;
    result.reserve(a_guidAsString.size());
    for (const QChar c : a_guidAsString) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z'))
            result.append(c);
        else if (u >= u'A' && u <= u'Z')
            result.append(QChar(char16_t(u - u'A' + u'a')));
    }
    return result;
}

void TCalvexaPathHelper::CreaCartelleSeNecessario_DaFilePathAndName(const QString& a_filePathAndName) {
    (void)TDOSHelper::CreateDirectory_HaveFilePathAndName(a_filePathAndName);
}

bool TCalvexaPathHelper::CreaCartelleSeNecessario() {
    (void)TDOSHelper::CreateDirectory_ifNotExists(GetFolder_Documents_Calvexa());
    (void)TDOSHelper::CreateDirectory_ifNotExists(GetFolder_Documents_Calvexa_Topologia());
    const QString sample = u"1.png"_s;
    CreaCartelleSeNecessario_DaFilePathAndName(CreaFilePathAndName_DatiUtente_Img_Risorsa(sample));
    CreaCartelleSeNecessario_DaFilePathAndName(CreaFilePathAndName_DatiUtente_Img_Stagione(sample));
    CreaCartelleSeNecessario_DaFilePathAndName(CreaFilePathAndName_DatiUtente_Img_Pacchetto(sample));
    CreaCartelleSeNecessario_DaFilePathAndName(CreaFilePathAndName_DatiUtente_Img_Spiaggia(sample));
    CreaCartelleSeNecessario_DaFilePathAndName(CreaFilePathAndName_DatiUtente_Img_Convenzione(sample));
    return true;
}

// --- the makers' pages ---

QString TCalvexaPathHelper::GetURL_GuidaInLinea() {
    return TIndirizziProduttore::GuidaInLinea() + (TTraduci::LinguaId() == 1 ? u"?lang=1"_s : u"?lang=2"_s);
}

QString TCalvexaPathHelper::GetURL_ControlloAggiornamenti() {
    // The pairs are joined by the three characters "%26", as the update page expects.
    const QString sep = u"%26"_s;
    return TIndirizziProduttore::ControlloAggiornamenti() + u"?p="_s + QString::number(4) + sep + u"v="_s +
           QString::number(903) + sep + u"l="_s + QString::number(TTraduci::LinguaId());
}

void TCalvexaPathHelper::ApriControlloAggiornamenti() {
    (void)OpenHttpURLInDefaultBrowser(GetURL_ControlloAggiornamenti());
}

// --- TCreateDirectoryHelper ---

TCreateDirectoryHelper::TCreateDirectoryHelper() = default;
TCreateDirectoryHelper::~TCreateDirectoryHelper() = default;

bool TCreateDirectoryHelper::DirectoryExists(const QString& ADirPath) {
    TCheckFunctionArgumentHelper().CheckStringArgumentNotEmptyOrWhiteSpace(ADirPath, u"DirectoryExists"_s,
                                                                           u"DirPath"_s);
    return QFileInfo(ADirPath).isDir();
}

bool TCreateDirectoryHelper::CreateDirectory(const QString& ADirPath, QString& AErrorMessage) {
    TCheckFunctionArgumentHelper().CheckStringArgumentNotEmptyOrWhiteSpace(ADirPath, u"CreateDirectory"_s,
                                                                           u"DirPath"_s);
    AErrorMessage.clear();
    try {
        if (QFileInfo(ADirPath).isDir()) return true;
        errno = 0;
        const bool made = QDir().mkpath(ADirPath);
        const int lastError = errno;
        if (made && QFileInfo(ADirPath).isDir()) return true;
        AErrorMessage =
            Format(u"[CreateDirectory] CreateDirectory() failed for \"%s\". Error: %d."_s, {ADirPath, lastError});
        return false;
    } catch (const std::exception& e) {
        const int lastError = errno;
        const QString detail = ExceptionMessageText(e);
        AErrorMessage = Format(u"[CreateDirectory] Failed for \"%s\". Error: %d."_s, {ADirPath, lastError}) + detail;
        return false;
    }
}

bool TCreateDirectoryHelper::CreateDirectoryHaveFileName(const QString& APathAndName, QString& AErrorMessage) {
    return CreateDirectory(TDOSHelper::ExtractFilePath(APathAndName), AErrorMessage);
}

bool TCreateDirectoryHelper::FileExists(const QString& AFilePathAndName) {
    return TDOSHelper::FileExists(AFilePathAndName);
}

bool TCreateDirectoryHelper::DeleteFile(const QString& AFilePathAndName, QString& AErrorMessage) {
    AErrorMessage.clear();
    if (AFilePathAndName.isEmpty()) return true;
    try {
        if (TDOSHelper::FileExists(AFilePathAndName)) (void)QFile::remove(AFilePathAndName);
        if (TDOSHelper::FileExists(AFilePathAndName)) {
            AErrorMessage = u"Errore file non eliminato."_s;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        AErrorMessage = QString::fromUtf8(e.what());
        return false;
    }
}

// --- companions ---

QString TProjectLocalCachePathService::GetFilePathAndName_TopologyJSON() {
    return TCalvexaPathHelper::GetFilePathAndName_Topologia();
}

QString TProjectLocalCachePathService::GetFilePathAndName_SeasonsJSON() {
    return TCalvexaPathHelper::GetFilePathAndName_Dati_StagioniJSON(false);
}

QString TPrivateDLLsPathHelper::GetFolderPathLibrary() { return QCoreApplication::applicationDirPath(); }
