/*
 * Loads what is known of the local cache into a plain state, then turns that state into rows of
 * labelled text. Carica does the file and server work once; Righe and the text helpers build on
 * what it returned, so the rows can be laid out again without asking the server. While Carica is
 * still running, Righe_InAttesa stands in for them.
 */
#include "CacheDeiDatiSulServer/Project_SyncFileState_Unit.h"

#include <cmath>

#include "Foundation/Format_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "CacheDeiDatiSulServer/TProjectLocalCache_Unit.h"
#include "RESTClient/TThreadStringBuilder_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TProject_SyncFileState_Stato TProject_SyncFileState::Carica(std::shared_ptr<ILogFileController> a_logger, bool a_connesso,
                                                            TThreadStringBuilder* a_log) {
    TProject_SyncFileState_Stato s;
    s.FConnesso = a_connesso;
    if (a_connesso) {
        // Its own builder: the reasoning is not shown.
        TThreadStringBuilder sb;
        // When the side cannot be determined, the message of the exception is shown in its place
        // and the rest of the state is still loaded.
        try {
            s.FLatoPiuRecente = TLatoPiuRecente_Enum_Helper::ToDisplayText(TCacheLocale_RecordProgetto_Helper::DeterminaLatoPiuRecente(&sb));
        } catch (const std::exception& e) {
            s.FLatoPiuRecente = QString::fromUtf8(e.what());
        }
    }
    TServerCache_Info_LocalFileHelper helper(a_logger);
    bool exists = false;
    std::shared_ptr<const TServerCache_Info> info = helper.LoadFromFile(exists);
    s.FCacheLocaleDelProgetto_FileDiControllo = info;
    // The order of the tests matters: an absent file or an invalidated copy settles the sentence
    // without a question to the server. FCacheLocaleDelProgetto_PuoiUsare becomes true in one
    // branch alone, when connected, with a copy that is not invalidated, and with a comparison
    // that answers both usable and equal. Without a connection it stays false.
    if (!info) {
        s.FCacheLocaleDelProgetto_Messaggio = TTraduci::Id(2085);
    } else if (info->FInvalidate) {
        s.FCacheLocaleDelProgetto_Messaggio = TTraduci::Id(2086);
    } else if (a_connesso) {
        bool uguale = false;
        int64_t id = -1;
        if (!TCacheLocale_RecordProgetto_Helper::PuoiUsareDatiNellaCacheLocale(a_log, true, uguale, id)) {
            s.FCacheLocaleDelProgetto_Messaggio = TTraduci::Id(2087);
        } else if (uguale) {
            s.FCacheLocaleDelProgetto_Messaggio = TTraduci::Id(2088);
            s.FCacheLocaleDelProgetto_PuoiUsare = true;
        } else {
            s.FCacheLocaleDelProgetto_Messaggio = TTraduci::Id(2089);
        }
    } else {
        s.FCacheLocaleDelProgetto_Messaggio = TTraduci::Id(2090);
    }
    return s;
}

QString TProject_SyncFileState::TestoLimiteTemporale(const TServerCache_Info& a_info) {
    // The whole-day part is tested, so 0 and a bare time of day such as 0.5 both count as no limit
    // on that side.
    const bool da = std::trunc(a_info.FValidaDaUTC) > 0;
    const bool a = std::trunc(a_info.FValidaAUTC) > 0;
    if (da && a) return Format(u"%s - %s"_s, {DateToStr(a_info.FValidaDaUTC), DateToStr(a_info.FValidaAUTC)});
    if (da) return Format(TTraduci::Id(2104), {DateToStr(a_info.FValidaDaUTC)});
    if (a) return Format(TTraduci::Id(2105), {DateToStr(a_info.FValidaAUTC)});
    return TTraduci::Id(2103);
}

// Name and code each have their own sentence for the empty case, so the text keeps its two parts
// whatever is missing.
QString TProject_SyncFileState::TestoIdentificazione(const TServerCache_Info& a_info) {
    const QString nome = a_info.FProjectName.isEmpty() ? TTraduci::Id(2092) : Format(TTraduci::Id(2093), {a_info.FProjectName});
    const QString codice = a_info.FCodice.isEmpty() ? TTraduci::Id(2094) : Format(TTraduci::Id(2095), {a_info.FCodice});
    return nome + u"  |  "_s + codice;
}

// The rows depend on what is known: without a control file the list ends after the row that says
// so, preceded by the side that changed last when connected.
TCacheLocale_Righe TProject_SyncFileState::Righe(const TProject_SyncFileState_Stato& a_s) {
    using R = TCacheLocale_Riga;
    TCacheLocale_Righe righe;
    if (a_s.FConnesso) righe << R::Item(TTraduci::Id(2096), a_s.FLatoPiuRecente);
    const TServerCache_Info* info = a_s.FCacheLocaleDelProgetto_FileDiControllo.get();
    if (!info) {
        righe << R::Item(TTraduci::Id(2115), TTraduci::Id(2116));
        return righe;
    }
    righe << R::Header(TTraduci::Id(2097));
    righe << R::Item(TTraduci::Id(2098), a_s.FCacheLocaleDelProgetto_Messaggio);
    // The time of invalidation is shown only while the flag is set; a valid copy has no such row.
    if (info->FInvalidate) righe << R::Item(TTraduci::Id(2099), info->Get_Invalidate_LocalDateTime_asDisplayText());
    righe << R::Item(TTraduci::Id(2100), Format(u"Inv count: %d, Sync count source: %d, dest: %d"_s,
                                                {info->FInvalidateCount, info->FSyncSourceCount, info->FSyncDestCount}));
    righe << R::Item(TTraduci::Id(2101), info->Get_CacheCreateTime_LocalDateTime_asDisplayText());
    righe << R::Item(TTraduci::Id(2102), TestoLimiteTemporale(*info));
    righe << R::Header(TTraduci::Id(2106));
    // Before a first synchronisation there is neither a direction nor a time, so one row takes the
    // place of two.
    if (info->FLastSyncDirection == TSyncDirectionEnum::sde_NonSpecificato) {
        righe << R::Item(TTraduci::Id(2107), TTraduci::Id(2108));
    } else {
        righe << R::Item(TTraduci::Id(2109), info->Get_UltimaDirezioneSync_asDisplayText());
        righe << R::Item(TTraduci::Id(2110), info->Get_LastSyncDateTime_LocalDateTime_asDisplayText());
    }
    righe << R::Header(TTraduci::Id(2111));
    righe << R::Item(TTraduci::Id(2091), TestoIdentificazione(*info));
    righe << R::Item(TTraduci::Id(2112), info->Get_UltimaModificaDelProgettoSulServer_LocalDateTime_asDisplayText());
    righe << R::Item(TTraduci::Id(2113), info->FUID);
    righe << R::Item(TTraduci::Id(2114), Format(u"%d, Hash: %s"_s, {static_cast<long long>(info->FRecordId), info->FRecordHash}));
    return righe;
}

// Uses the same label (2098) as the message row of Righe, so the label stays the same when the
// loaded rows replace this one. InAttesa marks the row as waiting.
TCacheLocale_Righe TProject_SyncFileState::Righe_InAttesa() {
    TCacheLocale_Riga r = TCacheLocale_Riga::Item(TTraduci::Id(2098), TTraduci::Id(875));
    r.InAttesa = true;
    return {r};
}

QString TProject_SyncFileState::Titolo() { return TTraduci::Id(2083) + u"\n"_s + TTraduci::Id(2084); }
QString TProject_SyncFileState::DomandaElimina() { return TTraduci::Id(2117); }
QString TProject_SyncFileState::DomandaInvalida() { return TTraduci::Id(2118); }
