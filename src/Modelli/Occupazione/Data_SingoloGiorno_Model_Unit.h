#pragma once
// The day button of the beach view's observation period, without widgets: the day and its two
// half-day flags as the button's role stores them, the texts, bars and colours it shows, and a
// press that either asks for the date picker (short tap) or picks a quick period by where the
// finger rests (long press). The widget owns the timers and only forwards their events.

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"
#include "Modelli/Base/SingoloGiorno_Porzione_Unit.h"

class TPeriodoDiOsservazione_SingoloGiorno;

enum class TMostraGGConPorzione_ModalitaEnum : int32_t {
    SelezionaGiornoOPorzione,  // the single observed day
    SelezionaPeriodoDA,        // the first day of a span: always runs into the afternoon
    SelezionaPeriodoA,         // the last day of a span: always starts in the morning
};

enum class TData_StatoPremuto_Enum : int32_t { dspNonPremuto, dspPremuto, dspPremuto_Parte };

// What a release asks of the owner.
enum class TData_SingoloGiorno_Rilascio_Enum : int32_t { Niente, RichiestaSelezionaData, Modificato };

class TData_SingoloGiorno_Model {
public:
    TMostraGGConPorzione_ModalitaEnum Modalita() const { return FModalita; }
    void SetModalita(TMostraGGConPorzione_ModalitaEnum a_modalita);
    bool PuoiModificareMattina() const { return FModalita != TMostraGGConPorzione_ModalitaEnum::SelezionaPeriodoA; }
    bool PuoiModificarePomeriggio() const { return FModalita != TMostraGGConPorzione_ModalitaEnum::SelezionaPeriodoDA; }
    bool AccettaLongTap() const { return FAccettaLongTap; }
    void SetAccettaLongTap(bool a_value) { FAccettaLongTap = a_value; }

    bool IsNull() const { return FIsNull; }
    TDateTime Date() const { return FDate; }
    bool IncludeMattina() const;
    bool IncludePomeriggio() const;
    bool IsValid() const;
    TSingoloGiorno_Porzione_Enum Intervallo() const;
    bool SoloMattina() const { return !FIsNull && FIncludeMattina && !FIncludePomeriggio; }
    bool SoloPomeriggio() const { return !FIsNull && !FIncludeMattina && FIncludePomeriggio; }
    bool SelezioneNellaDataValida() const { return FSelezioneNellaDataValida; }
    TSingoloGiorno_Porzione_Enum SelezioneNellaDataPeriodo() const { return FSelezioneNellaDataPeriodo; }

    // True when a day was shown (the owner then redraws and may report). The press is reset.
    bool Clear();
    // True when the view changed; a date of 0 or below clears.
    bool Imposta(TDateTime a_date, bool a_includeMattina, bool a_includePomeriggio);
    // Whole day for every portion but the two halves.
    bool Imposta(TDateTime a_date, TSingoloGiorno_Porzione_Enum a_porzione);
    // Stores the flags by the role; date and emptiness stay.
    void Modifica(bool a_includeMattina, bool a_includePomeriggio);
    [[nodiscard]] bool Read(TDateTime& a_date, bool& a_includeMattina, bool& a_includePomeriggio) const;
    // Null when no valid day is shown; the caller owns it.
    std::unique_ptr<TPeriodoDiOsservazione_SingoloGiorno> CreatePeriodoDiOsservazione() const;

    // "16", "agosto 2025", "sabato" or "sabato mattina"; empty without a day.
    QString TestoGiorno() const;
    QString TestoMeseAnno() const;
    QString TestoGiornoDellaSettimana() const;
    QString Hint() const;
    bool BarreVisibili() const;
    uint32_t ColoreBarraMattina() const;
    uint32_t ColoreBarraPomeriggio() const;
    // Idle look (today's day from the program's clock).
    uint32_t ColoreBordo() const;
    uint32_t ColoreTesti() const;
    uint32_t ColoreDropDown() const;

    // The quick period under x on a button a_width wide: left 30 % the week, right 30 % the
    // season, the middle today.
    static TSingoloGiorno_Porzione_Enum PorzioneSotto(double a_x, double a_width);
    static QString PorzioneDisplayText(TSingoloGiorno_Porzione_Enum a_porzione);

    TData_StatoPremuto_Enum StatoPremuto() const { return FStatoPremuto; }
    TSingoloGiorno_Porzione_Enum MouseDownPorzione() const { return FMouseDown_Porzione; }
    // A press inside the button (false and nothing changed outside it).
    bool Press(double a_x, double a_y, double a_width, double a_height);
    // The long-press time ran out: a press still held picks the part under the finger.
    bool LongPressElapsed();
    // True when the portion under the finger changed.
    bool Move(double a_x, double a_y, double a_width, double a_height);
    // Back to idle: a press held still too long, the pointer leaving, a new day.
    void ResetPress();
    TData_SingoloGiorno_Rilascio_Enum Release();

private:
    void StoreFlags(bool a_includeMattina, bool a_includePomeriggio);

    TMostraGGConPorzione_ModalitaEnum FModalita = TMostraGGConPorzione_ModalitaEnum::SelezionaGiornoOPorzione;
    bool FAccettaLongTap = true;
    bool FIsNull = false;
    TDateTime FDate = 0;
    bool FIncludeMattina = false;
    bool FIncludePomeriggio = false;
    bool FSelezioneNellaDataValida = false;
    TSingoloGiorno_Porzione_Enum FSelezioneNellaDataPeriodo = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    TSingoloGiorno_Porzione_Enum FMouseDown_Porzione = TSingoloGiorno_Porzione_Enum::TuttoIlGiorno;
    TData_StatoPremuto_Enum FStatoPremuto = TData_StatoPremuto_Enum::dspNonPremuto;
};
