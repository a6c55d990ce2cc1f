#pragma once
// The beach drawn with the grid editor as a table of one day: one line per row of the beach,
// one column per column, and in each place the name of the guest who holds it that day; as an
// HTML page and as CSV text (the day's lists browser shows the one and exports the other).
// The column titles are "#" and the number, the cells' text 10 pixels: no saved print settings
// of the grid are read.

#include <QString>
#include <memory>
#include <vector>

#include "TDateTime_Unit.h"

class TCellaNelSettore;
class TElencoDi_Prenotazione;
class TPrenotazione;
class TSettore;
class TSpiaggia;

// The steps both texts share: the grid's size, its places and who holds each on the day.
class TGrigliaGiornaliera_Base {
public:
    // The text made by the last Genera.
    const QString& SB() const { return FSB; }

protected:
    // False when the beach's grid size is unknown (a beach not drawn with the grid editor).
    bool Prepara(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia);
    // The place at row r and column c (both from 0), or null for none (walkways count as none).
    const TCellaNelSettore* Posto(int a_r, int a_c) const;
    // The name of whoever holds the place on the day ("Senza nome!" without one), or empty.
    QString Titolare(const TCellaNelSettore* a_cella) const;
    static QString TitoloColonna(int a_numero);

    TDateTime FDate = 0;
    const TSpiaggia* FSpiaggia_Weak = nullptr;
    const TSettore* FSettore_Weak = nullptr;
    const TElencoDi_Prenotazione* FPO_list_Weak = nullptr;
    std::vector<const TCellaNelSettore*> FCelle;
    std::vector<const TPrenotazione*> FPO_array;
    int32_t FColonne = 0, FRighe = 0;
    QString FSB;
};

class THtml_GrigliaGiornalieraConNomiDeiClienti : public TGrigliaGiornaliera_Base {
public:
    [[nodiscard]] bool Genera(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia);
    // The page's title: the beach's name (or code), "  |  " and the long date.
    static QString Titolo(const TSpiaggia* a_spiaggia, TDateTime a_date);
};

class TCsv_GrigliaGiornalieraConNomiDeiClienti : public TGrigliaGiornaliera_Base {
public:
    [[nodiscard]] bool Genera(TDateTime a_date, const TElencoDi_Prenotazione* a_po_list, const TSpiaggia* a_spiaggia);
};
