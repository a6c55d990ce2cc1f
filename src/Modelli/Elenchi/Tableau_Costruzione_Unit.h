#pragma once
// One build of the tableau: the model and its page, made together on a worker task and handed
// over whole, so a late build never touches a newer one.

#include <QHash>
#include <QString>
#include <memory>
#include <mutex>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Prenotazione;
class TSpiaggia;
class TTableau_GeneraJSON;

struct TTableau_Costruito {
    TTableau_Costruito();
    ~TTableau_Costruito();
    std::unique_ptr<TTableau_GeneraJSON> Model;
    QString Page;  // "" when built without it: Pagina() writes it when asked
    QHash<QString, int32_t> RowNumbers;
    QString Title;  // "first day - last day"
    QString Error;  // "" on success

    // The page: Page, or written from the model the first time it is asked for (any thread).
    QString Pagina() const;

private:
    mutable std::once_flag FPaginaScritta;
    mutable QString FPagina;
};

struct TTableau_Costruzione {
    TTableau_Costruzione() = delete;
    // From the beach state on show and the published topology, without the page; any thread.
    static std::shared_ptr<TTableau_Costruito> Costruisci(const QString& a_beachId);
    // From these bookings and beach for the period. Without a_conPagina only the model, the row
    // numbers and the title are made (a view that draws the model needs no page).
    static std::shared_ptr<TTableau_Costruito> DaDati(const TElencoDi_Prenotazione* a_bookings, const TSpiaggia* a_beach,
                                                      TDateTime a_from, TDateTime a_to, bool a_conPagina = true);
};
