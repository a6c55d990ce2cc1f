/*
 * Maps each TAppFileEnum value to a path under the Calvexa documents folder, and reads, writes or
 * deletes the file there. Every operation on an enum value gets its path from GetFilePathAndName,
 * which searches kAppFiles and raises when the value has no row. Exists, Delete, SaveJSON and
 * LoadJSON turn that exception into false. Text is saved as UTF-8 with a byte order mark that
 * LoadJSON takes off again; its content is not checked to be JSON.
 */
#include "Foundation/TAppFileHelper_Unit.h"

#include <QFile>
#include <QSaveFile>
#include <exception>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"

using namespace Qt::StringLiterals;

namespace {

struct TAppFileRow {
    TAppFileEnum id;
    const char16_t* file;
    const char16_t* folder;
};

// A new enum value needs a row here before any method can use it. af_ServerCache_InfoJSON, for
// example, resolves to ServerCache/sc_info.json under the documents folder.
constexpr TAppFileRow kAppFiles[] = {
    {TAppFileEnum::af_Cfg_DbLocationJSON, u"dbLoc.json", u"Cfg"},
    {TAppFileEnum::af_ServerCache_InfoJSON, u"sc_info.json", u"ServerCache"},
    {TAppFileEnum::af_StampaRicevutaCfg_JSON, u"printReceiptCfg.json", u"Cfg"},
    {TAppFileEnum::af_StampaRicevutaNumerazione_JSON, u"printReceiptNum.json", u"Cfg"},
    {TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON, u"printTicketNum.json", u"Cfg"},
    {TAppFileEnum::af_StampaGrigliaSpiaggiaCfg, u"printGridCfg.json", u"Cfg"},
    {TAppFileEnum::af_StampaGrigliaArrediCfg_JSON, u"printGridSlotsCfg.json", u"Cfg"},
    {TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON, u"fast_buttons_cfg.json", u"Cfg"},
    {TAppFileEnum::af_Cfg_ClientDeviceAuth_json, u"clientDeviceAuth.json", u"Cfg"},
};

const QByteArray& Utf8Bom() {
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    return bom;
}

QString MessageOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

QString TAppFileHelper::GetFilePathAndName(TAppFileEnum a_file) {
    for (const TAppFileRow& row : kAppFiles) {
        if (row.id != a_file) continue;
        const QString folder = TCalvexaPathHelper::PathCombine(TCalvexaPathHelper::GetFolder_Documents_Calvexa(),
                                                               QString::fromUtf16(row.folder));
        const QString path = TCalvexaPathHelper::PathCombine(folder, QString::fromUtf16(row.file));
        // Asking for the path of a missing file creates its folder, so a caller can open the path
        // for writing at once. This happens from Exists and LoadJSON too. A failure is ignored
        // here and shows when the file is opened.
        if (!TDOSHelper::FileExists(path)) (void)TDOSHelper::CreateDirectory_ifNotExists(folder);
        return path;
    }
    throw Exception(Format(u"[AppFileHelper].GetFilePathAndName file: %d."_s, {int(a_file)}));
}

bool TAppFileHelper::Exists(TAppFileEnum a_file) {
    try {
        return TDOSHelper::FileExists(GetFilePathAndName(a_file));
    } catch (const std::exception&) {
        return false;
    }
}

// False also when there was no file to delete, so false alone does not mean an error.
bool TAppFileHelper::Delete(TAppFileEnum a_file, bool) {
    try {
        const QString path = GetFilePathAndName(a_file);
        if (!TDOSHelper::FileExists(path)) return false;
        return TDOSHelper::DeleteFile(path);
    } catch (const std::exception&) {
        return false;
    }
}

// Decides for SaveJSON which files only the owner's account may read and write. Direct callers of
// SaveUtf8BomText pass their own choice.
bool TAppFileHelper::SoloProprietario(TAppFileEnum a_file) {
    return a_file == TAppFileEnum::af_Cfg_DbLocationJSON || a_file == TAppFileEnum::af_Cfg_ClientDeviceAuth_json;
}

// Writes to a temporary file that replaces the target only at commit, so a failure at any earlier
// step leaves the existing file untouched. The target's folder must exist already.
bool TAppFileHelper::SaveUtf8BomText(const QString& a_filePathAndName, const QString& a_text, QString& AErrorMessage,
                                     bool a_soloProprietario) {
    AErrorMessage.clear();
    QSaveFile out(a_filePathAndName);
    if (!out.open(QIODevice::WriteOnly)) {
        AErrorMessage = out.errorString();
        return false;
    }
    // On the temporary file, before a byte is written: the renamed file keeps it.
    if (a_soloProprietario && !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // The message is taken before cancelWriting, which puts its own error text in the place of
        // the real cause.
        AErrorMessage = out.errorString();
        out.cancelWriting();
        return false;
    }
    // An empty text still gives a file of three bytes, the mark alone.
    const QByteArray bytes = Utf8Bom() + a_text.toUtf8();
    if (out.write(bytes) != bytes.size()) {
        AErrorMessage = out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        AErrorMessage = out.errorString();
        return false;
    }
    return true;
}

bool TAppFileHelper::SaveJSON(TAppFileEnum a_file, const QString& a_text, QString& AErrorMessage, bool) {
    AErrorMessage.clear();
    try {
        // The path is resolved inside the try, so an enum value without a row comes back as false
        // with the exception's text in AErrorMessage.
        return SaveUtf8BomText(GetFilePathAndName(a_file), a_text, AErrorMessage, SoloProprietario(a_file));
    } catch (const std::exception& e) {
        AErrorMessage = MessageOf(e);
        return false;
    }
}

// False, with a_text empty, for a file that is missing or cannot be read; an empty file is a
// success with empty text.
bool TAppFileHelper::LoadJSON(TAppFileEnum a_file, QString& a_text) {
    a_text.clear();
    try {
        const QString path = GetFilePathAndName(a_file);
        if (!TDOSHelper::FileExists(path)) return false;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return false;
        QByteArray bytes = in.readAll();
        // A read that broke off midway is refused rather than passed on as a shorter text.
        if (in.error() != QFileDevice::NoError) return false;
        // The mark is optional on reading, so a file saved by another editor without it loads as
        // well.
        if (bytes.startsWith(Utf8Bom())) bytes.remove(0, Utf8Bom().size());
        a_text = QString::fromUtf8(bytes);
        return true;
    } catch (const std::exception&) {
        a_text.clear();
        return false;
    }
}

// This getter and those below share GetFilePathAndName's effects: the folder may be created, and a
// value without a row raises.
QString TAppFileHelper::GetFilePathAndName_Cfg_DbLocationJSON() {
    return GetFilePathAndName(TAppFileEnum::af_Cfg_DbLocationJSON);
}
QString TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON() {
    return GetFilePathAndName(TAppFileEnum::af_ServerCache_InfoJSON);
}
QString TAppFileHelper::GetFilePathAndName_StampaRicevutaCfgJSON() {
    return GetFilePathAndName(TAppFileEnum::af_StampaRicevutaCfg_JSON);
}
QString TAppFileHelper::GetFilePathAndName_StampaRicevutaNumerazioneJSON() {
    return GetFilePathAndName(TAppFileEnum::af_StampaRicevutaNumerazione_JSON);
}
QString TAppFileHelper::GetFilePathAndName_PrintTicket_EpsonEscPOS_NumerazioneJSON() {
    return GetFilePathAndName(TAppFileEnum::af_PrintTicket_EPSON_ESC_POS_Numerazione_JSON);
}
QString TAppFileHelper::GetFilePathAndName_StampaGrigliaSpiaggiaCfgJSON() {
    return GetFilePathAndName(TAppFileEnum::af_StampaGrigliaSpiaggiaCfg);
}
QString TAppFileHelper::GetFilePathAndName_StampaGrigliaArrediCfgJSON() {
    return GetFilePathAndName(TAppFileEnum::af_StampaGrigliaArrediCfg_JSON);
}
QString TAppFileHelper::GetFilePathAndName_PacchettoSelezioneVeloceCfgJSON() {
    return GetFilePathAndName(TAppFileEnum::af_Cfg_AddBooking_PulsantiVeloci_JSON);
}
// One of the two files that SaveJSON restricts to their owner; code writing to this path by itself
// must set the permissions too.
QString TAppFileHelper::GetFilePathAndName_Cfg_ClientDeviceAuthJSON() {
    return GetFilePathAndName(TAppFileEnum::af_Cfg_ClientDeviceAuth_json);
}
