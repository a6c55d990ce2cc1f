#pragma once
// What the booking-based customer lists share: their sort keys, the summary of a list that sizes
// the filter controls, and the filter that decides whether one booking is shown. One row per
// booking, titled with its guest.

#include <QString>
#include <cstdint>

#include "Foundation/Currency_Unit.h"

class TPrenotazione;

// Ordinals are stored: never reorder.
enum class TClientiElenco_OrderBy_Enum : uint8_t {
    ce_ob_NonSpecificato = 0,  // sorting takes it as ce_ob_Nome
    ce_ob_Nome = 1,
    ce_ob_DataPrenotazione = 2,
    ce_ob_TotaleAcquisti = 3,
    ce_ob_TotaleDaPagare = 4,
};

struct TClientiElenco_OrderBy_Enum_Helper {
    // "Nessuno", "Nome", "Data prenotazione", "Acquisti", "Residuo"; "" for any other value.
    static QString ToDisplayText(TClientiElenco_OrderBy_Enum a_value);
};

// The one booking that stands for every guest whose booking carries no name.
inline constexpr char16_t kClientiElenco_OspitiGenerici_Id[] = u"{CC15E7EE-AB85-4FC0-8515-80461CE5035C}";

struct TClientiElenco_Filtro_Input {
    bool MostraAncheGiornalieri = false;
    TClientiElenco_OrderBy_Enum OrderBy = TClientiElenco_OrderBy_Enum::ce_ob_NonSpecificato;
    int NumeroDiClienti = 0;
    int NumeroDiPO = 0;
    Currency MassimoValoreAcquisti;
    Currency MassimoValoreDaPagare;
    int32_t MassimoNumeroDiGGPO = 0;

    void Clear() { *this = TClientiElenco_Filtro_Input(); }
};

struct TClientiElenco_Filtro {
    bool MostraAncheGiornalieri = false;
    TClientiElenco_OrderBy_Enum OrderBy = TClientiElenco_OrderBy_Enum::ce_ob_NonSpecificato;
    QString Testo;
    bool FlagLeale = false;
    bool FlagImportante = false;
    bool FlagDisabile = false;
    bool FlagAnimali = false;
    bool FlagSegnalato = false;
    int32_t Giorni = 0;
    Currency Acquisti;
    Currency DaPagare;

    void Clear() { *this = TClientiElenco_Filtro(); }
    // The booking passes every condition set (minima met exactly pass); false for null.
    [[nodiscard]] bool PuoiMostrare(const TPrenotazione* a_po) const;
    // The generic-guests placeholder, or one booked day and no guest name.
    static bool IsGiornaliero(const TPrenotazione* a_po);
};
