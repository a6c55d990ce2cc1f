#pragma once
// The counts of the arrivals view: arrivals, arrived, to be confirmed, presences and departures
// of a situation, the count of each observed group, the group list's entries with their counts,
// and the texts of the summary pop-up.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Elenchi/SituazioneArriviEPartenze_Unit.h"

struct TSummary_Counts {
    int32_t Arrivals = 0;
    int32_t Arrived = 0;
    int32_t NeedConfirm = 0;
    int32_t OldPrecences = 0;
    int32_t NewPresences = 0;
    int32_t Departures = 0;

    void Clear() { *this = TSummary_Counts(); }
    // All 0 without a situation.
    void Fill(const TSituazioneArriviEPartenze* a_situazione);
    // "Error Message" for a value outside the enumeration.
    int32_t GetCountForView(TVista_Enum AViewId) const;
};

struct TArriviEPartenze_GroupEntry {
    TVista_Enum Group;
    QString Text;  // "Attesi (3)" with the summary's GetCountForView; the bare name without a situation
};

struct TArriviEPartenze_Summary {
    TArriviEPartenze_Summary() = delete;
    // The seven groups of the list, in its order.
    static QList<TVista_Enum> Groups();
    static QList<TArriviEPartenze_GroupEntry> GroupEntries(const TSituazioneArriviEPartenze* a_situazione);

    struct TTexts {
        QString Arrivals, ExistingPresences, NewPresences, Departures, NeedConfirm, Period;
    };
    // The pop-up's values (empty without a situation; the period then empty too: the caller keeps
    // its last one). a_addConfirm adds the bookings to confirm to the arrivals and new presences.
    static TTexts Texts(const TSituazioneArriviEPartenze* a_situazione, bool a_addConfirm);
    // "oggi mercoledì 10 luglio 2024", two days joined by " - ".
    static QString PeriodText(TDateTime a_first, TDateTime a_last);
};

// The sentences of the per-beach frame: the beach observed with the count of marked spots of the
// group, the short line "name | count", the date line; and the spots of a group on one beach.
struct TArriviEPartenze_Spiaggia_Texts {
    TArriviEPartenze_Spiaggia_Texts() = delete;
    // Name, else code, else "Spiaggia senza nome"; empty id: empty.
    static QString BeachName(const QString& a_beachId);
    static QString Info(const QString& a_beachId, TVista_Enum a_group, int32_t a_count);
    static QString ShortLine(const QString& a_beachId, TVista_Enum a_group, int32_t a_count);
    static QString DateLine(const TSituazioneArriviEPartenze* a_situazione);
    // The spots of the group's bookings (arrivals, arrived, departures) on that beach.
    static QStringList MarkedSpots(const TSituazioneArriviEPartenze* a_situazione, TVista_Enum a_group,
                                   const QString& a_beachId);
};
