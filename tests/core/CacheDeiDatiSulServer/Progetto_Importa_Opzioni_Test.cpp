/*
 * Checks how the import options validate themselves and how the calendar factory counts weeks and
 * months. Valido reports through a message that the tests compare word for word, so wording and
 * order count. The calendar test replaces the clock behind TClock, which lives outside the test,
 * and puts it back at the end.
 */
#include <gtest/gtest.h>

#include "Foundation/DateTimeCore_Unit.h"
#include "CacheDeiDatiSulServer/Progetto_Importa_Opzioni_Unit.h"
#include "Model/TProgettoModel_Unit.h"

using namespace Qt::StringLiterals;

namespace Progetto_Importa_Opzioni_Test_detail {

using C = TProgetto_Importa_ComeEnum;

TEST(ProgettoImportaOpzioni, ValidoJoinsItsFindingsInOrder) {
    TProgetto_Importa_Opzioni o;
    o.FImportaCosa->Topologia = true;
    o.FAggiungi_Nome = u"x"_s;
    o.FSovrascriviProgettoId = 5;
    o.Clear();
    EXPECT_FALSE(o.FImportaCosa->Topologia);
    EXPECT_TRUE(o.FAggiungi_Nome.isEmpty());
    EXPECT_EQ(o.FSovrascriviProgettoId, 0);
    QString msg;
    EXPECT_FALSE(o.Valido(msg));
    // With no mode and no data chosen, both findings are joined without a separator, the mode
    // first.
    EXPECT_EQ(msg, u"Specificare la modalità di importazione del progetto (Aggiungi o sovrascrivi)."
                   u"Selezionare uno o più dati da importare."_s);

    struct Case {
        C come;
        QString nome;
        int64_t id;
        bool qualcosa;
        QString expected;
    };
    const Case cases[] = {
        {C::p_i_c_Aggiungi, QString(), 0, true, u"Specificare il nome del progetto da aggiungere."_s},
        {C::p_i_c_Aggiungi, u"Nuovo"_s, 0, true, QString()},
        {C::p_i_c_Sovrascrivi, QString(), 0, true, u"Specificare il progetto da sovrascrivere."_s},
        {C::p_i_c_Sovrascrivi, QString(), 7, false, u"Selezionare uno o più dati da importare."_s},
        {static_cast<C>(9), u"x"_s, 7, true, u"Modalità di importazione del progetto non implementata."_s},
    };
    for (const Case& c : cases) {
        o.Clear();
        o.FImportaCome = c.come;
        o.FAggiungi_Nome = c.nome;
        o.FSovrascriviProgettoId = c.id;
        o.FImportaCosa->Listino = c.qualcosa;
        EXPECT_EQ(o.Valido(msg), c.expected.isEmpty()) << c.expected;
        // msg is reused from row to row: the second row expects it empty after the first filled
        // it, so Valido has to reset it.
        EXPECT_EQ(msg, c.expected);
    }
}

TEST(CalendarCellRecFactory, WeeksInMonth) {
    EXPECT_EQ(TCalendarCellRecFactory::WeeksInMonth(2021, 1), 5);   // 1 January 2021 lies in week 53
    EXPECT_EQ(TCalendarCellRecFactory::WeeksInMonth(2024, 12), 6);  // 31 December 2024 lies in week 1
    // 1 July 2024 is a Monday in week 27 and the 31st lies in week 31: five weeks.
    EXPECT_EQ(TCalendarCellRecFactory::WeeksInMonth(2024, 7), 5);
    EXPECT_EQ(TCalendarCellRecFactory::WeeksInYear(2020), 53);
    EXPECT_EQ(TCalendarCellRecFactory::WeeksInYear(2026), 53);
    EXPECT_EQ(TCalendarCellRecFactory::WeeksInYear(2024), 52);
}

TEST(CalendarCellRecFactory, SelectDatesFromNow) {
    TClock::SetFixedNow(DateTimeCore::FromQDate(QDate(2024, 7, 15)));
    int32_t y = 0, m = 0, n = 0;
    EXPECT_EQ(TCalendarCellRecFactory::SelectDatesFromNow(y, m, n), 21);
    EXPECT_EQ(y, 2024);
    EXPECT_EQ(m, 4);
    // April to December 2024 gives 9 months, and 12 more make 21. In the February case below, 11 +
    // 12 gives 23.
    EXPECT_EQ(n, 21);
    TClock::SetFixedNow(DateTimeCore::FromQDate(QDate(2025, 2, 1)));
    EXPECT_EQ(TCalendarCellRecFactory::SelectDatesFromNow(y, m, n), 23);
    EXPECT_EQ(m, 2);
    TClock::SetFixedNow(0);
}

}  // namespace Progetto_Importa_Opzioni_Test_detail
