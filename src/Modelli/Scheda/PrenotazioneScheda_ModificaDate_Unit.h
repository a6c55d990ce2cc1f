#pragma once
// Changing the first and last day of one element of the booking in the card: a rented resource
// or a booked spot. The limits objects work out whether the days may change and between which
// outer days; the panel's state steps the new days, checks a day chosen on the calendar and writes
// the change into the booking in memory with its history events (the card stores it afterwards).
// Whole days everywhere: steppers and the calendar give days; first and last never cross.
// Main thread (the booking is the card's working copy).

#include <QString>
#include <cstdint>

#include "Foundation/TDateTime_Unit.h"

class TAggiungiGG_Day_List;
class TPosizioneSullaSpiaggia;
class TPrenotazione;
class TPrenotazione_Risorsa;

// What every limits object fills.
class TPrenotazione_ModificaDate_Helper_Base {
public:
    virtual ~TPrenotazione_ModificaDate_Helper_Base() = default;
    bool FPuoiModificareDate = false;
    TDateTime FDataDa = 0;
    TDateTime FDataA = 0;
    TDateTime FDataEsternaMin = 0;
    TDateTime FDataEsternaMax = 0;

protected:
    void Azzera();
};

// A resource: between the booking's first and last day by its state.
class TPrenotazione_ModificaDateRisorsa_Helper : public TPrenotazione_ModificaDate_Helper_Base {
public:
    void Imposta(const TPrenotazione* a_po, const TPrenotazione_Risorsa* a_risorsa);
};

// A spot: lengthened into the free days the day list knows before and after it (-1 when unknown);
// without a day list only shortened.
class TPrenotazione_ModificaDateOmbrellone_Helper : public TPrenotazione_ModificaDate_Helper_Base {
public:
    void Imposta(const TPrenotazione* a_po, const TPosizioneSullaSpiaggia* a_pss, const TAggiungiGG_Day_List* a_dayList);
    // The new days reach beyond the booking's own.
    bool StaiModificandoDateDellaPO(TDateTime a_dataDa, TDateTime a_dataA) const;

    int32_t FDD_Before = 0;
    int32_t FDD_After = 0;
    TDateTime FDataPOStart = 0;
    TDateTime FDataPOEnd = 0;
};

struct TModificaDateOmbrellone_Risultato {
    bool Save = false;
    TDateTime Old_DateStart = 0;
    TDateTime Old_DateEnd = 0;
    TDateTime New_DateStart = 0;
    TDateTime New_DateEnd = 0;
};

enum class TCfg_SelectDateFromCalendar_DateKind : int32_t {
    csdfcdk_DateStart = 0,
    csdfcdk_DateEnd = 1,
};

// The state of a date-change panel, without its controls.
class TModificaDate_Pannello {
public:
    // "1 g", "2 gg": both days counted.
    static QString TestoNumeroDiGG(TDateTime a_da, TDateTime a_a);

    // Opening on a resource or on a spot; either resets everything first.
    void ApriRisorsa(TPrenotazione* a_po, TPrenotazione_Risorsa* a_risorsa);
    void ApriPosto(TPrenotazione* a_po, TPosizioneSullaSpiaggia* a_pss, const TAggiungiGG_Day_List* a_dayList);

    bool PerPosto() const { return FPerPosto; }
    bool PuoiModificareDate() const { return FPuoiModificareDate; }
    bool PuoiModificareDataDa() const { return FPuoiModificareDataDa; }
    TDateTime DataDa_Nuova() const { return FDataDa_Nuova; }
    TDateTime DataA_Nuova() const { return FDataA_Nuova; }
    const TPrenotazione_ModificaDate_Helper_Base& Limiti() const;
    const TPrenotazione_ModificaDateOmbrellone_Helper& LimitiPosto() const { return FMDH_Posto; }

    // Each true when it changed a day; at a bound nothing.
    bool DataDa_Meno();
    bool DataDa_Piu();
    bool DataA_Meno();
    bool DataA_Piu();

    // Texts of the panel.
    QString TestoDatePrecedenti() const;  // "Date precedenti (3 gg)"
    QString TestoDataDa_Info() const;     // "minimo ..." / "fino a ..."
    QString TestoDataA_Info() const;
    QString TestoNumeroDiGG_Nuovo() const;  // with the warning line of a spot that moves the booking's days
    // A tap on a new day: empty when the calendar may open, else the refusal.
    QString TapDataDa() const;
    QString TapDataA() const;
    // The calendar's title and its text.
    QString TitoloCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind) const;
    QString InfoCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind) const;
    // A day chosen on the calendar: empty when taken, else the refusal (nothing changed).
    QString ScegliDaCalendario(TCfg_SelectDateFromCalendar_DateKind a_kind, TDateTime a_giorno);

    // "Salva": writes the change when allowed (once per opening); the outcome for a spot.
    TModificaDateOmbrellone_Risultato Salva();
    // For a resource: true after "Salva" (also when nothing could change), false after "Annulla".
    bool Chiudi(bool a_salva);

private:
    void Apri(TPrenotazione* a_po);
    void ApplicaRisorsa();
    void ApplicaPosto();

    TPrenotazione_ModificaDateRisorsa_Helper FMDH_Risorsa;
    TPrenotazione_ModificaDateOmbrellone_Helper FMDH_Posto;
    bool FPerPosto = false;
    TPrenotazione* FPO2_Weak = nullptr;
    TPrenotazione_Risorsa* FRisorsaNellaPO_Weak = nullptr;
    TPosizioneSullaSpiaggia* FPSS_Weak = nullptr;
    bool FPuoiModificareDate = false;
    bool FPuoiModificareDataDa = false;
    bool FChiuso = false;
    TDateTime FDataDa_Nuova = 0;
    TDateTime FDataA_Nuova = 0;
};
