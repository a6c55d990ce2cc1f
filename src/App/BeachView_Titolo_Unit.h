#pragma once
// The beach window's caption: the application, the beach on show, the operator and, with the
// bookings on the LAN server, this device as the server authorised it.

#include <QString>

class TSpiaggia;

struct TStatoSpiaggia_Titolo_Dati {
    QString NomeApplicazione;     // text 691
    bool SpiaggiaPresente = false;
    QString NomeSpiaggia;         // its name, or its code without one
    QString Operatore;            // empty: no part
    bool ModalitaServer = false;  // the bookings live on the LAN server
    bool AutorizzazioneLetta = false;
    bool FirmaValida = false;
    QString DeviceName;
    QString DeviceBookingCode;
};

struct TStatoSpiaggia_Titolo {
    TStatoSpiaggia_Titolo() = delete;
    // The parts joined by "  /  ".
    static QString Componi(const TStatoSpiaggia_Titolo_Dati& a_dati);
    // The data from the program: text 691, a_spiaggia (null: none), the logged-in operator, the
    // data location and the device's authorisation file (read here; unreadable: no device part).
    static TStatoSpiaggia_Titolo_Dati Raccogli(const TSpiaggia* a_spiaggia);
};
