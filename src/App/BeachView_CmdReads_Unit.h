#pragma once
// What the beach window's view commands read on a pool task before their view opens: the
// bookings of a one-day observation read again one by one, and the booking texts the LAN server
// keeps. Nothing here waits on the repository or the server while a lock of the shared read
// result is held.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class TBookingTexts_List;
class TPrenotazione;

struct TBeachView_CmdReads {
    TBeachView_CmdReads() = delete;

    // A fresh copy of one booking from the repository; null with the reason.
    using TLeggiCopia = std::function<std::unique_ptr<TPrenotazione>(const QString& a_id, QString& a_errore)>;
    // The booking texts of the server; null when there are none.
    using TLeggiTesti = std::function<std::unique_ptr<TBookingTexts_List>()>;

    // 0: nothing to read (no drawn period on show, or not a valid one); 1: one day is observed;
    // 2: several days. Unless a_soloVerifica, each booking of the one observed day is read
    // again and replaces its copy (several days: nothing is read). a_lockFinestra is the
    // window's reading lock, taken after the shared use. a_sostituite, when given, counts the
    // copies replaced; a_msSottoBlocco, the milliseconds the result's lock was held to put them in.
    static uint8_t DeviCaricarePOSingoloGiorno(bool a_soloVerifica, std::recursive_mutex* a_lockFinestra,
                                               const TLeggiCopia& a_leggi, int32_t* a_sostituite = nullptr,
                                               double* a_msSottoBlocco = nullptr);
    // Only on the server: the texts are written into the bookings on show and kept in the
    // process-wide texts cache. False when nothing was read.
    static bool Repository_Read_BookingTexts_Sync(bool a_server, std::recursive_mutex* a_lockFinestra,
                                                  const TLeggiTesti& a_leggi);
    // The defaults: the booking repository controller, and the server's booking texts.
    static TLeggiCopia LeggiCopia_Default();
    static TLeggiTesti LeggiTesti_Default();
};
