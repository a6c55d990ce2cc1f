#pragma once
// What the day's lists browser reads of the furnishings grid: the grid makes it, the browser only
// shows, saves and prints it.

#include <QString>
#include <cstdint>

// The furnishings grid of the day as the window hands it over (owned by the window).
class IElencoClienti_GrigliaArredi {
public:
    virtual ~IElencoClienti_GrigliaArredi() = default;
    virtual bool IsEmpty() const = 0;
    // The grid's page written to a file; its path, or empty with the reason.
    virtual QString SaveHtml(QString& a_errore) const = 0;
    // The grid print configuration: false when there is none.
    virtual bool Cfg(bool& a_usaFogliFissi, int32_t& a_fogliInVerticale, int32_t& a_fogliInOrizzontale) const = 0;
    // The furnishings grid, or only its free spots, over its sheets; false with the reason.
    virtual bool Print_UseCfg(bool a_soloPostiLiberi, QString& a_errore) const = 0;
};
