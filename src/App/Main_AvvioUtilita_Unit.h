#pragma once
// Small services of the start-up: extracting the zip archive the program carries ("BUNDLEZIP")
// into the bundle folder, with the zip routines beneath it; the application's version record; the
// build version shown in the caption; the platform's language id and the interface language
// chosen from it; the lock that keeps a season folder to one program at a time; and the
// app-tethering client stub.
//
// Extraction never writes outside the destination folder: an entry whose name is absolute, holds
// a ".." part or a drive letter, or is a symbolic link, is refused and counted as an error.

#include <QByteArray>
#include <QList>
#include <optional>
#include <utility>
#include <QString>
#include <cstdint>
#include <memory>

class QIODevice;
class TBloccoSuFile;
#include <QStringList>

struct TAppVersionRec {
    bool Valid = false;
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Release = 0;
    int32_t Build = 0;

    void Clear() { *this = TAppVersionRec(); }
    QString ToString_Short() const;
    QString ToString_Long() const;
};

struct TMain_AvvioUtilita {
    TMain_AvvioUtilita() = delete;

    // Where ExtractBundleZip looks for the archive (a Qt resource path).
    static QString NomeRisorsaBundleZip();

    // Extracts the carried archive into TCalvexaPathHelper::GetFolder_CartellaDestinazionePerBUNDLEZIP;
    // false when there is no such resource or it cannot be opened as a zip.
    [[nodiscard]] static bool ExtractBundleZip(QStringList* a_log = nullptr);
    [[nodiscard]] static bool ExtractZipToFolder(const QString& a_resourceName, const QString& a_destFolder,
                                                 QStringList* a_log);
    [[nodiscard]] static bool ExtractZipFileToFolder(const QString& a_zipFile, const QString& a_destFolder,
                                                     QStringList* a_log, int32_t* a_estratti = nullptr,
                                                     int32_t* a_errori = nullptr);
    // True when the entries were walked (some may have failed: see the counts and the log).
    [[nodiscard]] static bool ExtractZipStreamToFolder(QIODevice* a_source, const QString& a_destFolder,
                                                       QStringList* a_log, int32_t* a_estratti = nullptr,
                                                       int32_t* a_errori = nullptr);
    [[nodiscard]] static bool ExtractZipFileToTempFolder(const QString& a_zipFile, const QString& a_tempFolder,
                                                         QString& a_errorText);
    // A new read device at position 0 over the resource, or null.
    static std::unique_ptr<QIODevice> OpenResourceStream(const QString& a_resourceName);
    static bool IsThumbsDb(const QString& a_entryName);
    // Whether an entry name may be written under the destination folder.
    static bool NomeVoceSicuro(const QString& a_entryName);

    // The build version of the program (the application version); empty when unknown.
    static QString GetMainBundleInfoString();
    // The platform's current language id ("it_IT", "en_GB", ...).
    static QString PlatformLocale_GetCurrentLangID();
    // 1 or 2 from "LinguaId" when above 0; otherwise 1 for a language id that is "it" or begins
    // with "it" (any case), else 2.
    static int32_t DeterminaLinguaId(int32_t a_linguaIdCfg, const QString& a_platformLangId);

    // The program is Italian whatever the system's language: the default locale becomes
    // Italian/Italy (dates, day and month names, amounts) and Qt's own Italian translation of its
    // standard dialogs ("qtbase_it.qm" of Qt's translations folder) is installed once on the
    // application object. False, with the reason, when the translation cannot be loaded (the
    // locale is set all the same).
    [[nodiscard]] static bool ImpostaLocaleItaliana(QString* a_errore = nullptr);

    // Qt's own dialogs write dates (the file dialog's "Data di modifica") in the system's locale,
    // which Qt reads from the environment once, while the application object is made. Called
    // before it is made, this makes the environment's time locale Italian ("LC_TIME"; an "LC_ALL"
    // that would hide it is spread over the other categories, which keep their value). Answers
    // the variables as they were, for RipristinaAmbienteLocale.
    struct TAmbienteLocale {
        QList<std::pair<QByteArray, std::optional<QByteArray>>> Prima;
    };
    static TAmbienteLocale ImpostaDateDiSistemaItaliane();
    // Once the application object is made: Qt's system locale taken, the variables put back as
    // they were and the C library's locale set from them again, so that the programs started
    // from here and the C library see the system's own.
    static void RipristinaAmbienteLocale(const TAmbienteLocale& a_prima);
};

// What came of taking a season folder for this program.
enum class TBloccoCartellaStagione_Esito {
    Preso,
    GiaInUso,       // another program holds it: on this computer or another sharing the folder
    NonScrivibile,  // the lock file cannot be made there: read-only, missing and not creatable, ...
};

// A season folder is used by one program at a time: two programs on one season would give the
// same receipt numbers twice. The lock is the operating system's, on a file in the season folder
// held open for the whole run: it goes with the program however the program ends, so a lock file
// left behind, whatever it holds, is taken over; only a running program keeps its season. The
// file's text says who holds it, for the message of a start that is refused.
class TBloccoCartellaStagione {
public:
    static constexpr const char16_t* kNomeFile = u"calvexa.lock";

    ~TBloccoCartellaStagione();
    TBloccoCartellaStagione(const TBloccoCartellaStagione&) = delete;
    TBloccoCartellaStagione& operator=(const TBloccoCartellaStagione&) = delete;

    // Takes a_cartella (made when missing) for this program; null, with a_messaggio set (which
    // folder and file, and why it cannot be used: who holds it, as far as its file tells, or
    // what failed), when a running program holds it or the lock file cannot be made. Nothing is
    // written in a folder another program holds. Never raises.
    [[nodiscard]] static std::unique_ptr<TBloccoCartellaStagione> Prendi(const QString& a_cartella,
                                                                         TBloccoCartellaStagione_Esito& a_esito,
                                                                         QString& a_messaggio);
    // The season folder of the path helper, as the start takes it before it writes anything.
    [[nodiscard]] static std::unique_ptr<TBloccoCartellaStagione> PrendiCartellaStagione(
        TBloccoCartellaStagione_Esito& a_esito, QString& a_messaggio);

    const QString& Cartella() const { return FCartella; }
    QString FilePathAndName() const;

private:
    TBloccoCartellaStagione(QString a_cartella, std::unique_ptr<TBloccoSuFile> a_lock);

    QString FCartella;
    std::unique_ptr<TBloccoSuFile> FLock;
};

// App tethering between programs on the LAN is not used: the client controller does nothing.
class TAppTetheringClientController {
public:
    TAppTetheringClientController() = default;
    bool IsConnected() const { return false; }
    void ConnectAsync() {}
    static void StaticDispose();
    static TAppTetheringClientController* Instance();  // null: nothing fills it

private:
    static std::unique_ptr<TAppTetheringClientController>& Slot();
};
