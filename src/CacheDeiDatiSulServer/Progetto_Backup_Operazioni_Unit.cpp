#include "CacheDeiDatiSulServer/Progetto_Backup_Operazioni_Unit.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "CacheDeiDatiSulServer/FileLocale_ServerCacheInfo/TServerCache_Info_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Model/Progetto/ProjectZipArchive_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Dati_ZipHelper_Client_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TAppFileHelper_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QString TProgetto_Backup_Operazioni::RigaTesto(int a_ordinale, const TProgetto_BackupInfo& a_info) {
    return Format(u"%d) %s"_s, {a_ordinale, DateTimeToStr(a_info.DateTime())});
}

QString TProgetto_Backup_Operazioni::RigaDettaglio(const TProgetto_BackupInfo& a_info) {
    return Format(u"%d bytes"_s, {static_cast<long long>(a_info.Size())});
}

QString TProgetto_Backup_Operazioni::DomandaCrea() {
    return u"\n"_s + TTraduci::Id(1914) + u"\n\n"_s + TTraduci::Id(1915);
}

QString TProgetto_Backup_Operazioni::DomandaEliminaTutti(int a_count) {
    return TTraduci::Id(1920) + u"\n"_s + (a_count == 1 ? TTraduci::Id(1918) : Format(TTraduci::Id(1919), {a_count})) + u"\n"_s +
           TTraduci::Id(1913);
}

QString TProgetto_Backup_Operazioni::DomandaRipristina(TDateTime a_dataCopia) {
    return u"\n"_s + TTraduci::Id(1921) + u"\n"_s + Format(TTraduci::Id(1922), {DateTimeToStr(a_dataCopia)}) + u"\n\n"_s +
           TTraduci::Id(1913);
}

QString TProgetto_Backup_Operazioni::TestoEsitoBackup(bool a_ok, const QString& a_errore) {
    if (a_ok) return TTraduci::Id(1916);
    return u"\n"_s + TTraduci::Id(1917) + u"\n\n"_s + a_errore;
}

QString TProgetto_Backup_Operazioni::TestoEsitoRipristino(TProgetto_Ripristino_Esito a_esito, const QString& a_errore) {
    switch (a_esito) {
        case TProgetto_Ripristino_Esito::rip_Eseguito:
            return TTraduci::Id(1923);
        case TProgetto_Ripristino_Esito::rip_Eseguito_RiavvioNecessario:
            return TTraduci::Id(1924);
        case TProgetto_Ripristino_Esito::rip_Fallito:
            break;
    }
    return TTraduci::Id(1925) + u"\n"_s + a_errore;
}

bool TProgetto_Backup_Operazioni::CreaBackup(QString& a_errore) {
    QString file;
    return TProgetto_Dati_ZipHelper_Client::CreateBackup(file, a_errore);
}

TProgetto_Ripristino_Esito TProgetto_Backup_Operazioni::Ripristina(const QString& a_backupFile,
                                                                  std::shared_ptr<ILogFileController> a_logger, QString& a_errore) {
    a_errore.clear();
    // Held through the reload too: another restore or import never writes under it.
    const std::unique_ptr<TProgetto_CacheLocale_Turno> turno = TProgetto_CacheLocale_Turno::Prendi(
        TProgetto_CacheLocale_Turno::Descrizione(TProgetto_CacheLocale_Operazione::op_Ripristino, a_backupFile), a_errore);
    if (!turno) return TProgetto_Ripristino_Esito::rip_Fallito;
    const QString controllo = TAppFileHelper::GetFilePathAndName_ServerCache_InfoJSON();
    QByteArray controlloPrima;
    bool controlloEsisteva = false;
    bool controlloCambiato = false;
    // Once the archive is checked whole and staged, right before the first file changes: the
    // next check against the server must not trust the local copy any more. A control file that
    // cannot be read is trusted no more than an invalid one: it goes, so that it never stands
    // between the desk and its safety copy.
    auto invalida = [&](QString& a_motivo) {
        if (QFile f(controllo); f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) {
                a_motivo = Format(u"Impossibile leggere il file \"%s\": %s"_s, {controllo, f.errorString()});
                return false;
            }
            controlloPrima = f.readAll();
            controlloEsisteva = true;
        }
        controlloCambiato = true;
        TServerCache_Info_LocalFileHelper cache(a_logger);
        if (!cache.InvalidateCache() && !cache.DeleteFile()) {
            a_motivo = u"Impossibile invalidare la configurazione di controllo della cache locale del progetto (\"sc_info.json\")."_s;
            return false;
        }
        return true;
    };
    // The files change all or nothing; on a failure the project in memory still matches them.
    bool invariati = true;
    if (!TProgetto_Dati_ZipHelper_Client::RestoreFromBackup(a_backupFile, a_errore, invalida, invariati, turno.get())) {
        if (invariati) {
            // The project is as it was, so is its control file.
            QString motivo;
            const bool rimesso = !controlloCambiato ||
                                 (!controlloEsisteva ? (!QFileInfo::exists(controllo) || QFile::remove(controllo))
                                                     : TQBX_JsonRWBase::WriteFile_Atomically(controllo, controlloPrima, motivo));
            a_errore += u"\n\n"_s + (rimesso ? u"I dati del progetto non sono stati modificati."_s
                                               : Format(u"I dati del progetto non sono stati modificati, ma il file \"%s\" non è "
                                                        u"stato rimesso com'era: %s"_s,
                                                        {controllo, motivo}));
        }
        return TProgetto_Ripristino_Esito::rip_Fallito;
    }
    // A new master-data object, swapped in whole.
    const bool caricato = TCalvexa::Instance().CaricaDati(a_logger);
    return caricato ? TProgetto_Ripristino_Esito::rip_Eseguito : TProgetto_Ripristino_Esito::rip_Eseguito_RiavvioNecessario;
}
