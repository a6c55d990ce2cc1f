#pragma once
// The price quote: a package, a row of the beach, a first day and a number of days, and the text
// of the price that the package's price list gives for that stay, with its explanation. It reads
// the loaded project (seasons and packages) and keeps its own copy of the chosen price list; it
// changes nothing.
//
// The first day is a position in the span of the seasons (1 = the first season's first day) and
// runs to the span's last day included, as the number of days of stay does. Every period mode
// gives a price: "1" one day from the first day, "2+" the days chosen, "Stagionale" the whole
// season of the year (its first to last day).

#include <QString>
#include <cstdint>
#include <memory>

#include "Foundation/TDateTime_Unit.h"

class TElencoDi_Pacchetto;
class TListino_List;
class TPacchetto;
class TStagioni;

// Ordinals are the order of the three buttons: never reorder.
enum class TButtonPeriodId : int32_t { bpid_OneDay = 0, bpid_TwoOrMoreDays = 1, bpid_Season = 2 };

class TListino_Preventivo {
public:
    static constexpr int32_t kFila_Min = 1;
    static constexpr int32_t kFila_Max = 50;

    TListino_Preventivo();
    ~TListino_Preventivo();
    TListino_Preventivo(const TListino_Preventivo&) = delete;
    TListino_Preventivo& operator=(const TListino_Preventivo&) = delete;

    // Back to the start: no package, mode "1", the span of the given seasons (the year 2016
    // without seasons), the first day on a_oggi when it lies in the span (else the span's first
    // day), one day, row 1.
    void Prepara(std::shared_ptr<const TStagioni> a_stagioni, TDateTime a_oggi);

    TDateTime DataIniziale_Min() const { return FDataIniziale_Min; }
    TDateTime DataIniziale_Max() const { return FDataIniziale_Max; }
    int32_t Giorni_Min() const { return 1; }
    int32_t Giorni_Max() const { return FGiorni_Max; }

    // Each value is clamped into its range; true when it changed.
    bool SetDataIniziale_GGOffset(int32_t a_value);
    bool SetGiorni(int32_t a_value);
    bool SetFila(int32_t a_value);
    int32_t DataIniziale_GGOffset() const { return FDataIniziale_GGOffset; }
    int32_t Giorni() const { return FGiorni; }
    int32_t Fila() const { return FFila; }
    // The day of the position (a position below 1 counts as 1).
    TDateTime DataIniziale() const;

    void SetPeriodo(TButtonPeriodId a_periodo) { FButtonPeriodId = a_periodo; }
    TButtonPeriodId Periodo() const { return FButtonPeriodId; }
    // Only "2+" lets the operator choose the days.
    bool GiorniModificabili() const { return FButtonPeriodId == TButtonPeriodId::bpid_TwoOrMoreDays; }

    // The package of that id among a_pacchetti becomes the chosen one (its price list copied);
    // the same id as before changes nothing (false). An empty id, the custom package and a
    // package that is deleted or not found leave no price list.
    bool ScegliPacchetto(const QString& a_pacchettoId, const TElencoDi_Pacchetto* a_pacchetti);
    const QString& PacchettoId() const { return FUltimoPacchettoId; }
    const QString& TestoPacchetto() const { return FTestoPacchetto; }
    const TListino_List* Listino() const { return FListino_Model.get(); }

    // The stay the mode prices: first day and days.
    void SoggiornoDaPrezzare(TDateTime& a_dataIniziale, int32_t& a_giorni) const;
    // "Selezionare un pacchetto!" without a price list; else "TOTALE: " and the price, with the
    // days and the price per day, or "ERRORE! " and the reason; then the explanation.
    QString TestoPrezzo() const;

    // The corner texts of the three values.
    static QString TestoData(TDateTime a_data);
    static QString TestoGiorni(int32_t a_giorni);
    static QString TestoFila(int32_t a_fila);

    // No package any more (the copy of its price list freed).
    void DimenticaPacchetto();

private:
    std::shared_ptr<const TStagioni> FStagioni;
    TDateTime FDataIniziale_Min = 0;
    TDateTime FDataIniziale_Max = 0;
    int32_t FGiorni_Max = 1;
    int32_t FDataIniziale_GGOffset = 1;
    int32_t FGiorni = 1;
    int32_t FFila = 1;
    TButtonPeriodId FButtonPeriodId = TButtonPeriodId::bpid_OneDay;
    QString FUltimoPacchettoId;
    QString FTestoPacchetto;
    std::unique_ptr<TListino_List> FListino_Model;
};
