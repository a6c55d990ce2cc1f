#pragma once
// The beach drawn with the grid editor as a table of one day: one line per row of the beach,
// one column per column, and in each place the name of the guest who holds it that day; as an
// HTML page and as CSV text (the day's lists browser shows the one and exports the other).
// The column titles and the cells' font size come from the beach's entry in "printGridCfg.json"
// ("#" and the number, 10 pixels without one).

#include <QString>
#include <memory>
#include <vector>

#include "Printing/Spiaggia_StampaGriglia_Cfg_Unit.h"
#include "Foundation/TDateTime_Unit.h"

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
    QString TitoloColonna(int a_numero) const;
    // The cells' font size as a CSS length: the beach's setting held within 7 and 40, else 10.
    QString FontSize_Px() const;

    TDateTime FDate = 0;
    const TSpiaggia* FSpiaggia_Weak = nullptr;
    const TSettore* FSettore_Weak = nullptr;
    const TElencoDi_Prenotazione* FPO_list_Weak = nullptr;
    std::vector<const TCellaNelSettore*> FCelle;
    std::vector<const TPrenotazione*> FPO_array;
    int32_t FColonne = 0, FRighe = 0;
    QString FSB;
    bool FHaCfg = false;  // the beach has print settings
    TSpiaggia_StampaGriglia_Cfg FCfg;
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
