/*
 * Everything here is stateless: the list of logs comes from the caller and the file contents are
 * read anew at each call. The joined document goes over the list twice, first for an index and
 * then for the contents, so entry n of the index is entry n of the body.
 */
#include "CacheDeiDatiSulServer/Progetto_SyncLogHistory_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

QString TProgetto_SyncLogHistory::RigaTesto(int a_ordinale, const TProgetto_LogFile_Item& a_item) {
    return Format(u"%d) %s"_s, {a_ordinale, DateTimeToStr(a_item.FDateTime)});
}

bool TProgetto_SyncLogHistory::LeggiLog(const QString& a_fullPathAndName, QString& a_testo, QString& a_errore) {
    a_testo.clear();
    a_errore.clear();
    QFile f(a_fullPathAndName);
    if (!f.open(QIODevice::ReadOnly)) {
        a_errore = Format(u"Impossibile leggere il file \"%s\": %s"_s, {a_fullPathAndName, f.errorString()});
        return false;
    }
    QByteArray bytes = f.readAll();
    // readAll does not report a failure by itself: an error midway only gives a shorter array, so
    // the error state is checked before the bytes are used.
    if (f.error() != QFileDevice::NoError) {
        a_errore = Format(u"Impossibile leggere il file \"%s\": %s"_s, {a_fullPathAndName, f.errorString()});
        return false;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    a_testo = QString::fromUtf8(bytes);
    return true;
}

QString TProgetto_SyncLogHistory::TestoDiTuttiILog(const TProgetto_LogFile_ItemList& a_list) {
    if (a_list.empty()) return QString();
    QStringList righe;
    int n = 0;
    for (const auto& item : a_list)
        righe << Format(u"%d) %s \"%s\""_s, {++n, DateTimeToStr(item->FDateTime), QFileInfo(item->FFullPathAndName).completeBaseName()});
    righe << QString() << QString() << QString();
    // The count restarts so that the numbers in the body match those of the index.
    n = 0;
    for (const auto& item : a_list) {
        if (n > 0) righe << QString() << QString() << QString();
        righe << Format(u"%d) %s"_s, {++n, DateTimeToStr(item->FDateTime)});
        righe << Format(u"File name: \"%s\"."_s, {item->FFullPathAndName});
        QString testo, errore;
        if (!LeggiLog(item->FFullPathAndName, testo, errore)) {
            righe << errore;
            continue;
        }
        // The size is asked of the file system, so it counts the three bytes of a byte-order mark
        // that the text below leaves out.
        righe << Format(u"File size: %d bytes."_s, {static_cast<long long>(QFileInfo(item->FFullPathAndName).size())});
        righe << u"File content:***"_s;
        righe << testo;
        righe << u"***File content."_s;
    }
    righe << QString() << u"Fine del documento."_s << u"---"_s;
    return righe.join(u'\n');
}

QString TProgetto_SyncLogHistory::DomandaEliminaTutti(int a_count) {
    // A single log has its own sentence without a number; other counts, zero included, go through
    // the format.
    return TTraduci::Id(2123) + u"\n"_s + (a_count == 1 ? TTraduci::Id(2124) : Format(TTraduci::Id(2125), {a_count})) + u"\n"_s +
           TTraduci::Id(2126);
}
