/*
 * Holds the choices for importing a project and checks that they are complete; separately, does
 * week and month arithmetic for a calendar. The two halves share no state. Weeks are ISO 8601
 * weeks, which start on Monday.
 */
#include "CacheDeiDatiSulServer/Progetto_Importa_Opzioni_Unit.h"

#include <QDate>

#include "Foundation/DateTimeCore_Unit.h"
#include "Model/TProgettoModel_Unit.h"

using namespace Qt::StringLiterals;

TProgetto_Importa_Opzioni::TProgetto_Importa_Opzioni() : FImportaCosa(std::make_unique<TProgetto_Dati_SiNo>()) {}
TProgetto_Importa_Opzioni::~TProgetto_Importa_Opzioni() = default;

// Cleared options do not pass Valido, since no mode is set and nothing is selected. FImportaCosa
// is reset in place and stays the same object.
void TProgetto_Importa_Opzioni::Clear() {
    FImportaCome = TProgetto_Importa_ComeEnum::p_i_c_NonSpecificato;
    FSovrascriviProgettoId = 0;
    FAggiungi_Nome.clear();
    FAggiungi_Descrizione.clear();
    FImportaCosa->SetAll(false);
    FImpostaComeProgettoPredefinito = TProgetto_Importa_ImpostaComePredefinitoEnum::p_i_icp_Ignora;
}

// The mode and the selection are checked independently, so Msg can report both. The result is true
// exactly when Msg stays empty.
bool TProgetto_Importa_Opzioni::Valido(QString& Msg) const {
    Msg.clear();
    switch (FImportaCome) {
        case TProgetto_Importa_ComeEnum::p_i_c_NonSpecificato:
            Msg += u"Specificare la modalità di importazione del progetto (Aggiungi o sovrascrivi)."_s;
            break;
        case TProgetto_Importa_ComeEnum::p_i_c_Aggiungi:
            if (FAggiungi_Nome.isEmpty()) Msg += u"Specificare il nome del progetto da aggiungere."_s;
            break;
        case TProgetto_Importa_ComeEnum::p_i_c_Sovrascrivi:
            if (FSovrascriviProgettoId <= 0) Msg += u"Specificare il progetto da sovrascrivere."_s;
            break;
        default:
            Msg += u"Modalità di importazione del progetto non implementata."_s;
            break;
    }
    if (!FImportaCosa || FImportaCosa->IsEmpty()) Msg += u"Selezionare uno o più dati da importare."_s;
    return Msg.isEmpty();
}

int32_t TCalendarCellRecFactory::WeeksInYear(int32_t Year) {
    // A year has 53 ISO weeks if it starts on a Thursday, or on a Wednesday in a leap year: 2020
    // was leap and began on a Wednesday, so 53.
    const int dow = QDate(Year, 1, 1).dayOfWeek();  // 1 Monday .. 7 Sunday
    if (dow == 4) return 53;
    if (dow == 3 && QDate::isLeapYear(Year)) return 53;
    return 52;
}

int32_t TCalendarCellRecFactory::WeeksInMonth(int32_t Year, int32_t Month) {
    const QDate first(Year, Month, 1);
    if (!first.isValid()) return 0;
    const int w1 = first.weekNumber();
    const int w2 = QDate(Year, Month, first.daysInMonth()).weekNumber();
    if (w1 < w2) return w2 - w1 + 1;
    // The month crosses a year's week numbering. January 2021 runs from week 53 to week 4: 4 + 53
    // - 53 + 1 = 5. December 2024 runs from 48 to 1: 1 + 52 - 48 + 1 = 6.
    return w2 + WeeksInYear(Year - 1) - w1 + 1;
}

int32_t TCalendarCellRecFactory::SelectDatesFromNow(int32_t& Year, int32_t& Month, int32_t& Count) {
    const QDate today = DateTimeCore::ToQDate(TClock::Today());
    Year = today.year();
    Month = std::min(today.month(), 4);
    // The range ends with December of next year. In February it is 23 months; from April on the
    // start stays at April, giving 21.
    Count = 25 - Month;
    return Count;
}
