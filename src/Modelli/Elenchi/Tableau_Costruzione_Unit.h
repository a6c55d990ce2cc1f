#pragma once
// One build of the tableau: the model and its page, made together on a worker task and handed
// over whole, so a late build never touches a newer one.

#include <QHash>
#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TSpiaggia;
class TTableau_GeneraJSON;

struct TTableau_Costruito {
    TTableau_Costruito();
    ~TTableau_Costruito();
    std::unique_ptr<TTableau_GeneraJSON> Model;
    QString Page;
    QHash<QString, int32_t> RowNumbers;
    QString Title;  // "first day - last day"
    QString Error;  // "" on success
};

struct TTableau_Costruzione {
    TTableau_Costruzione() = delete;
    // From the beach state on show and the published topology; any thread.
    static std::shared_ptr<TTableau_Costruito> Costruisci(const QString& a_beachId);
    // From these bookings and beach for the period.
    static std::shared_ptr<TTableau_Costruito> DaDati(const TElencoDi_Prenotazione* a_bookings, const TSpiaggia* a_beach,
                                                      TDateTime a_from, TDateTime a_to);
};
