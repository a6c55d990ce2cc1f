#pragma once
// The options of importing a project into the list of projects (add it as a new one or
// overwrite one, what to import, whether it becomes the default), with their check; and two
// date helpers of the calendar cells.

#include <QString>
#include <cstdint>
#include <memory>

class TProgetto_Dati_SiNo;

enum class TProgetto_Importa_ComeEnum { p_i_c_NonSpecificato, p_i_c_Aggiungi, p_i_c_Sovrascrivi };
enum class TProgetto_Importa_ImpostaComePredefinitoEnum { p_i_icp_Ignora, p_i_icp_No, p_i_icp_Si };

class TProgetto_Importa_Opzioni {
public:
    TProgetto_Importa_Opzioni();
    ~TProgetto_Importa_Opzioni();

    void Clear();
    // True when nothing is missing; every finding is appended to Msg, with nothing between them.
    [[nodiscard]] bool Valido(QString& Msg) const;

    TProgetto_Importa_ComeEnum FImportaCome = TProgetto_Importa_ComeEnum::p_i_c_NonSpecificato;
    int64_t FSovrascriviProgettoId = 0;
    QString FAggiungi_Nome;
    QString FAggiungi_Descrizione;
    std::unique_ptr<TProgetto_Dati_SiNo> FImportaCosa;
    TProgetto_Importa_ImpostaComePredefinitoEnum FImpostaComeProgettoPredefinito =
        TProgetto_Importa_ImpostaComePredefinitoEnum::p_i_icp_Ignora;
};

struct TCalendarCellRecFactory {
    TCalendarCellRecFactory() = delete;
    // The ISO weeks the month spans.
    static int32_t WeeksInMonth(int32_t Year, int32_t Month);
    // From today: this year, this month but at most 4, and 25 minus that month (also the result).
    static int32_t SelectDatesFromNow(int32_t& Year, int32_t& Month, int32_t& Count);
    // 53 when 1 January is a Thursday, or a Wednesday in a leap year; else 52.
    static int32_t WeeksInYear(int32_t Year);
};
