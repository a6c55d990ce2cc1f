#pragma once
// The synchronisation logs as their history view shows them: the row text of one log, the text
// of one log and of all of them for the clipboard, and the question before deleting them. The
// reads touch files: run them on a pool task.

#include <QString>

#include "CacheDeiDatiSulServer/TProgetto_CacheLocale_StateMachine_Unit.h"

struct TProgetto_SyncLogHistory {
    TProgetto_SyncLogHistory() = delete;

    // "%d) %s": the ordinal from 1 and the log's date and time.
    static QString RigaTesto(int a_ordinale, const TProgetto_LogFile_Item& a_item);
    // The whole file as UTF-8 (a byte-order mark skipped); false with the reason.
    [[nodiscard]] static bool LeggiLog(const QString& a_fullPathAndName, QString& a_testo, QString& a_errore);
    // The index of every log, then each log with its name, size and content; a log that cannot be
    // read gives its error line instead. Empty for no logs.
    static QString TestoDiTuttiILog(const TProgetto_LogFile_ItemList& a_list);
    static QString DomandaEliminaTutti(int a_count);
};
