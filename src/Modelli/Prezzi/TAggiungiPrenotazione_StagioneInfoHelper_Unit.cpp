/*
 * Turns a stay into season shares by walking the expanded seasons in date order, with a cursor day
 * and a count of days still to place. DeterminaLeStagioni takes the shared list, finds the season
 * of the first day, then gives days to each season that holds the cursor, writing the same steps
 * as text when a buffer is given. Two thread-local caches, one of date texts and one of the
 * expanded list, spare repeated work. Count, IsNullOrEmpty and DeterminaStagione_UnGiorno read the
 * outcome of that walk.
 */
#include "Modelli/Prezzi/TAggiungiPrenotazione_StagioneInfoHelper_Unit.h"

#include <QHash>
#include <QLocale>
#include <cmath>

#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Foundation/FormatDateTime_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;
using TItem = TAggiungiPrenotazione_DeterminaLeStagioni_RisultatoItem;

namespace {

int64_t TAggiungiPrenotazione_StagioneInfoHelper_Giorno(TDateTime a_value) { return int64_t(std::trunc(a_value)); }

void Riga(QString* a_sb, const QString& a_text) {
    if (!a_sb) return;
    *a_sb += a_text;
    *a_sb += QLatin1Char('\n');
}

// One text takes the season's name alone, for a single day; the other takes the number and the
// name. a_fine tells whether the split goes on: ';' when more follows, '.' after the share that
// ends the stay.
void RigaQuota(QString* a_sb, const TItem& a_item, QChar a_fine) {
    if (!a_sb) return;
    if (a_item.NumeroDiGiorni == 1)
        FormatAppend(*a_sb, TTraduci::Id(1438), {a_item.StagioneNome});
    else
        FormatAppend(*a_sb, TTraduci::Id(1439), {a_item.NumeroDiGiorni, a_item.StagioneNome});
    FormatAppend(*a_sb, u" (%s - %s)"_s,
                 {StagioneInfo_DataText(a_item.StagioneDataDa), StagioneInfo_DataText(a_item.StagioneDataA)});
    *a_sb += a_fine;
    *a_sb += QLatin1Char('\n');
}

}  // namespace

QString StagioneInfo_DataText(TDateTime a_data) {
    const int64_t giorno = TAggiungiPrenotazione_StagioneInfoHelper_Giorno(a_data);
    if (giorno <= 0) return QString();
    // A price's explanation names the same few season bounds again and again: each day's text is
    // made once per thread, and made again after the locale (hence the date form) changes.
    struct TTesti {
        QLocale Locale;
        QHash<int64_t, QString> PerGiorno;
    };
    thread_local TTesti testi;
    // A default-constructed QLocale carries the application's current default, so a change made
    // with QLocale::setDefault is noticed at the next call.
    const QLocale locale;
    // The limit keeps a long-running thread from piling up texts: past 4096 days the table is
    // emptied and filled again.
    if (!(testi.Locale == locale) || testi.PerGiorno.size() > 4096) {
        testi.Locale = locale;
        testi.PerGiorno.clear();
    }
    auto it = testi.PerGiorno.find(giorno);
    if (it == testi.PerGiorno.end()) it = testi.PerGiorno.insert(giorno, DateToStr(TDateTime(giorno)));
    return it.value();
}

std::unique_ptr<TStagioneEspansa_List> TStagioni_Factory::GetStagioni_Ordinate() {
    const std::shared_ptr<const TStagioni> stagioni = TStagioniApplicazione::Get();
    return std::make_unique<TStagioneEspansa_List>(stagioni.get());
}

std::shared_ptr<const TStagioneEspansa_List> TStagioni_Factory::GetStagioni_Ordinate_Condivise() {
    const std::shared_ptr<const TStagioni> stagioni = TStagioniApplicazione::Get();
    // A published set of seasons never changes: its expansion holds while it stays the one
    // published (the weak pointer tells a new set made at a freed one's address apart).
    struct TCache {
        std::weak_ptr<const TStagioni> Fonte;
        const TStagioni* Indirizzo = nullptr;
        std::shared_ptr<const TStagioneEspansa_List> Lista;
    };
    thread_local TCache cache;
    // With no seasons published the weak pointer is empty and would count as expired at each call,
    // hence the test of stagioni first: the list made for null is kept until a set appears.
    if (!cache.Lista || cache.Indirizzo != stagioni.get() || (stagioni && cache.Fonte.expired())) {
        cache.Lista = std::make_shared<const TStagioneEspansa_List>(stagioni.get());
        cache.Fonte = stagioni;
        cache.Indirizzo = stagioni.get();
    }
    return cache.Lista;
}

TAggiungiPrenotazione_DeterminaLeStagioni_Risultato TAggiungiPrenotazione_StagioneInfoHelper::DeterminaLeStagioni(
    TDateTime a_dataIniziale, int32_t a_giorni, QString* a_sbUserText) {
    TAggiungiPrenotazione_DeterminaLeStagioni_Risultato out;
    // Both ends count, hence the minus 1: 5 days from day 28 end on day 32.
    const int64_t ultimoGiorno = TAggiungiPrenotazione_StagioneInfoHelper_Giorno(a_dataIniziale + double(a_giorni) - 1.0);

    const std::shared_ptr<const TStagioneEspansa_List> stagioni = TStagioni_Factory::GetStagioni_Ordinate_Condivise();
    int32_t numero = 0;
    TDateTime dataMin = 0;
    TDateTime dataMax = 0;
    stagioni->Count(numero, dataMin, dataMax);
    if (numero == 0) {
        Riga(a_sbUserText, TTraduci::Id(1501));
        return out;
    }
    if (a_sbUserText) {
        if (numero == 1)
            Riga(a_sbUserText,
                 Format(TTraduci::Id(1502), {StagioneInfo_DataText(dataMin), StagioneInfo_DataText(dataMax)}));
        else
            Riga(a_sbUserText,
                 Format(TTraduci::Id(1503), {numero, StagioneInfo_DataText(dataMin), StagioneInfo_DataText(dataMax)}));
    }

    const auto& list = stagioni->List();
    size_t primo = list.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->IncludeData(a_dataIniziale)) {
            primo = i;
            break;
        }
    if (primo == list.size()) {
        if (a_sbUserText) Riga(a_sbUserText, Format(TTraduci::Id(1437), {StagioneInfo_DataText(a_dataIniziale)}));
        return out;
    }

    int64_t corrente = TAggiungiPrenotazione_StagioneInfoHelper_Giorno(a_dataIniziale);
    int32_t rimanenti = a_giorni;
    bool finito = false;
    for (size_t i = primo; i < list.size(); ++i) {
        const TStagioneEspansa& s = *list[i];
        // From the second share on, corrente is the day after the previous season's end. In a gap
        // no season holds it, so it stops moving and the days left fall to the step after the
        // loop.
        if (!s.IncludeData(TDateTime(corrente))) continue;
        TItem item;
        item.StagioneId = s.StagioneId();
        item.StagioneNome = s.Nome();
        item.StagioneDataDa = s.DataDa();
        item.StagioneDataA = s.DataA();
        const int64_t fine = TAggiungiPrenotazione_StagioneInfoHelper_Giorno(s.DataA());
        // A season without an end holds every later day: the stay ends in it.
        if (fine <= 0 || ultimoGiorno <= fine) {
            item.NumeroDiGiorni = rimanenti;
            RigaQuota(a_sbUserText, item, QLatin1Char('.'));
            out.push_back(std::move(item));
            finito = true;
            break;
        }
        // With 5 days from day 28 and a season ending on day 30, this share gets 30 - 28 + 1 = 3
        // days, 2 remain and the cursor moves to day 31.
        item.NumeroDiGiorni = int32_t(fine - corrente + 1);
        rimanenti -= item.NumeroDiGiorni;
        RigaQuota(a_sbUserText, item, QLatin1Char(';'));
        out.push_back(std::move(item));
        corrente = fine + 1;
    }
    // Days are left here when the seasons ran out or a gap was met. Adding them to the last share
    // keeps the sum of the shares equal to a_giorni.
    if (!finito && rimanenti > 0 && !out.empty()) {
        TItem& ultimo = out.back();
        if (a_sbUserText)
            Riga(a_sbUserText, rimanenti == 1 ? Format(TTraduci::Id(1440), {ultimo.StagioneNome})
                                              : Format(TTraduci::Id(1441), {rimanenti, ultimo.StagioneNome}));
        ultimo.NumeroDiGiorni += rimanenti;
    }
    return out;
}

bool TAggiungiPrenotazione_StagioneInfoHelper::IsNullOrEmpty(
    const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato* a_list) {
    int32_t stagioni = 0;
    int32_t giorni = 0;
    Count(a_list, stagioni, giorni);
    // Counting shares alone would not do: a stay of 0 days inside a season yields one share of 0
    // days.
    return stagioni == 0 || giorni == 0;
}

void TAggiungiPrenotazione_StagioneInfoHelper::Count(const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato* a_list,
                                                     int32_t& a_stagioniCount, int32_t& a_giorniCount) {
    a_stagioniCount = 0;
    a_giorniCount = 0;
    if (!a_list) return;
    a_stagioniCount = int32_t(a_list->size());
    for (const TItem& item : *a_list) a_giorniCount += item.NumeroDiGiorni;
}

bool TAggiungiPrenotazione_StagioneInfoHelper::DeterminaStagione_UnGiorno(TDateTime a_dt, QString& a_text) {
    a_text.clear();
    QString sb;
    // A one-day stay ends in the season where it starts, so there is one share or none; with none,
    // sb holds the line that gives the reason.
    const TAggiungiPrenotazione_DeterminaLeStagioni_Risultato quote = DeterminaLeStagioni(a_dt, 1, &sb);
    if (quote.size() == 1) {
        a_text = quote.front().StagioneNome;
        return true;
    }
    a_text = sb;
    return false;
}
