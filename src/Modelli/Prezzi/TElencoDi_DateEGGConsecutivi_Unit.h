#pragma once
// Runs of consecutive whole days, each free, busy or neither (seasons): what calendars, date
// pickers and the callout of a spot show for a spot or a group of spots, and the seasons' date
// ranges in the same shape. No half days here.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/TDateTime_Unit.h"

// Ordinals are stored: never reorder.
enum class TDataEGGConsecutivi_GGTipoEnum : uint8_t {
    ge_dggc_NonValido = 0,
    ge_dggc_Liberi = 1,
    ge_dggc_Occupati = 2,
};

class TDataEGGConsecutivi_Item {
public:
    // Takes the next process-wide ViewModelId (the first item of the run gets 1).
    TDataEGGConsecutivi_Item(const QString& AId, const QString& ADisplayText, TDataEGGConsecutivi_GGTipoEnum ATipo,
                             int32_t ANumeroDiGiorni, TDateTime ADataOraIniziale, TDateTime ADataOraFinale);

    std::unique_ptr<TDataEGGConsecutivi_Item> DeepClone() const;
    // The last day given, else the first day plus the days of the run less one.
    TDateTime GetDateEnd() const;
    bool IsGiornoIncluso(TDateTime ADay) const;
    // A free run holding every day from..to (at least one).
    bool IsPeriodoLibero(TDateTime ADa, TDateTime AA) const;

    int32_t ViewModelId() const { return FViewModelId; }
    const QString& Id() const { return FId; }
    const QString& DisplayText() const { return FDisplayText; }
    TDataEGGConsecutivi_GGTipoEnum Tipo() const { return FTipo; }
    TDateTime DataOraIniziale() const { return FDataOraIniziale; }
    TDateTime DataOraFinale() const { return FDataOraFinale; }
    int32_t NumeroDiGiorni() const { return FNumeroDiGiorni; }

private:
    int32_t FViewModelId;
    QString FId;
    QString FDisplayText;
    TDataEGGConsecutivi_GGTipoEnum FTipo;
    TDateTime FDataOraIniziale;
    TDateTime FDataOraFinale;
    int32_t FNumeroDiGiorni;
};

class TElencoDi_DateEGGConsecutivi {
public:
    TElencoDi_DateEGGConsecutivi();
    ~TElencoDi_DateEGGConsecutivi();
    TElencoDi_DateEGGConsecutivi(const TElencoDi_DateEGGConsecutivi&) = delete;
    TElencoDi_DateEGGConsecutivi& operator=(const TElencoDi_DateEGGConsecutivi&) = delete;

    std::unique_ptr<TElencoDi_DateEGGConsecutivi> DeepClone() const;
    int Add_Libero(int32_t ANumeroDiGiorni, TDateTime ADataIniziale);
    int Add_Occupato(int32_t ANumeroDiGiorni, TDateTime ADataIniziale);
    int Add(const QString& AId, const QString& ADisplayText, TDataEGGConsecutivi_GGTipoEnum ATipo,
            int32_t ANumeroDiGiorni, TDateTime ADataIniziale, TDateTime ADataFinale);
    // By first day, then by length.
    void Sort();
    int Count() const { return int(FItems.size()); }
    TDataEGGConsecutivi_Item* FindViewModelId(int32_t AId) const;
    // The first run holding the day decides; false when none does.
    bool IsLibero(TDateTime ADay) const;
    bool FindRange(TDateTime ADay, TDateTime& ADataIniziale, TDateTime& ADataFinale) const;
    // The items (still owned here), in list order.
    QList<TDataEGGConsecutivi_Item*> ToArray() const;
    bool FindMinMax_InTuttiIGruppi(bool ASoloQuestAnno, TDateTime& AMin, TDateTime& AMax) const;
    QList<TDataEGGConsecutivi_Item*> ToArray_APartireDa(TDateTime ADay) const;
    // The free stretches within from..to (caller owns); "Error Message" for a zero date.
    std::unique_ptr<TElencoDi_DateEGGConsecutivi> ToList_APartireDa_FinoA(TDateTime ADa, TDateTime AA) const;
    QList<TDataEGGConsecutivi_Item*> Select_PeriodoLibero(TDateTime ADa, TDateTime AA) const;

private:
    std::vector<std::unique_ptr<TDataEGGConsecutivi_Item>> FItems;
};

struct TElencoDi_DateEGGConsecutivi_Factory {
    TElencoDi_DateEGGConsecutivi_Factory() = delete;
    // The project's seasons, one run each, sorted (caller owns).
    static std::unique_ptr<TElencoDi_DateEGGConsecutivi> DaStagioni();
};
