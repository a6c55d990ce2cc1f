#pragma once
// The furnishings grid of one beach for one day, built from the beach's grid sector and the
// bookings of the day, and the small entry points that build and print it.

#include <QString>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class QPagedPaintDevice;
class TElencoDi_Prenotazione;
class TGrigliaArredi_Model_List;
class TSpiaggia;

class TGrigliaArredi_Factory {
public:
    // A new model, or null without a day, a beach, a grid sector (cell kind 3) or a grid size.
    // Without bookings every spot is free. Reads the project through the booking model.
    std::unique_ptr<TGrigliaArredi_Model_List> Genera(const TElencoDi_Prenotazione* Prenotazioni, const TSpiaggia* Spiaggia,
                                                      TDateTime Data);
};

struct TGrigliaArredi_PrintHelper {
    TGrigliaArredi_PrintHelper() = delete;
    // The beach of that id in the loaded topology, or null.
    static const TSpiaggia* BeachId_to_BeachModel(const QString& BeachId);
    // Null with the reason ("Errore: ..."); a day of 0 is today.
    static std::unique_ptr<TGrigliaArredi_Model_List> CreateModel_fromBookingList(const QString& BeachId,
                                                                                   const TElencoDi_Prenotazione* Prenotazioni,
                                                                                   QString& ErrorText, TDateTime Data);
    // On the device with the grid's default print configuration.
    [[nodiscard]] static bool Print_ExistingModel(const TGrigliaArredi_Model_List* Modello, QPagedPaintDevice* a_device,
                                                  QString& ErrorText);
    [[nodiscard]] static bool Print_fromBookingList(const QString& BeachId, const TElencoDi_Prenotazione* Prenotazioni,
                                                    QPagedPaintDevice* a_device, QString& ErrorText, TDateTime Data);
};
