#pragma once
// The bookings a payments summary read, shared by the summary and its pages. Pool tasks read the
// list while it is registered as being read; a change to the list (a booking saved or deleted
// from a page) waits until no task reads it. The counts and the waiting changes are handled on
// the main thread only; the list itself lives as long as the last holder.

#include <QList>
#include <functional>
#include <memory>

class TElencoDi_Prenotazione;
class TPrenotazione;

class TElencoDi_Prenotazione_Condiviso {
public:
    // A null list stands for none read.
    explicit TElencoDi_Prenotazione_Condiviso(std::unique_ptr<TElencoDi_Prenotazione> a_list);
    ~TElencoDi_Prenotazione_Condiviso();
    TElencoDi_Prenotazione_Condiviso(const TElencoDi_Prenotazione_Condiviso&) = delete;
    TElencoDi_Prenotazione_Condiviso& operator=(const TElencoDi_Prenotazione_Condiviso&) = delete;

    TElencoDi_Prenotazione* Elenco() const { return FList.get(); }
    // The bookings in list order (empty for none).
    QList<TPrenotazione*> Array() const;

    // A task starts (ends) reading the list.
    void LetturaAvviata();
    void LetturaTerminata();
    bool InLettura() const { return FLettori > 0; }
    // Runs a_proc now when no task reads the list, else once the last one has ended (in order).
    void QuandoLibero(std::function<void()> a_proc);

private:
    std::unique_ptr<TElencoDi_Prenotazione> FList;
    int FLettori = 0;
    QList<std::function<void()>> FInAttesa;
};
