// The price of a stay and its explanation keep their figures and their words: a generated set of
// stays (one to twenty days from late May to late September, price-list rows that exist and
// rows that do not, a season without an item, blocks of days and half days) is priced on the
// rows-by-days grid and on the dates grid, and every result is compared with the stored table.
// The price asked without its text is the price with it. CALVEXA_UPDATE_GOLDEN=1 stores the
// table again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <random>

#include "Foundation/DateTimeCore_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Prezzi/TListino_Calcoli_GrigliaPrezziPerEntita_Unit.h"
#include "TestSupport.h"

using namespace Qt::StringLiterals;

namespace PrezzoSoggiorno_Riferimento_Test_detail {
namespace {

using namespace prezzi_test;
using Calc = TListino_Calcoli_GrigliaPrezziPerEntita;
using Quale = TListino_List_QualeGrigliaUsare_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Spiegazione = TListino_Calcola_Spiegazione_Enum;
using TRisultato = TListino_Calcola_DeterminaPrezzo_Risultato;

QString Giorno(TDateTime a_day) {
    int y = 0, m = 0, d = 0;
    DateTimeCore::DecodeDate(a_day, y, m, d);
    return u"%1-%2-%3"_s.arg(y).arg(m, 2, 10, QChar(u'0')).arg(d, 2, 10, QChar(u'0'));
}

// Rows 1-2, 3-5 and 6-9 by 1 to 7 and 14 days, with prices that leave fractions of a cent and a
// few empty cells.
TListino_GrigliaPrezzi PerGiorno() {
    std::vector<std::vector<TCella>> celle;
    for (int r = 0; r < 3; ++r) {
        std::vector<TCella> riga;
        for (int c = 0; c < 8; ++c)
            riga.push_back((r + c) % 5 == 4 ? Vuota
                                            : TCella{true, Currency::FromRaw(123456 + 10000 * r - 3331 * c)});
        celle.push_back(riga);
    }
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_TempoInGiorni, {1, 2, 3, 4, 5, 6, 7, 14}, {{1, 2}, {3, 5}, {6, 9}}, celle,
                       u"File x Giorni"_s);
}

// Rows 1-9 by morning, afternoon and blocks of 1, 7, 14, 15, 21 and 30 days; row 3 lacks the
// one-day block, row 2 the morning.
TListino_GrigliaPrezzi PerData() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, ColonneDate(), {{1, 1}, {2, 2}, {3, 9}},
                       {{P("6.10"), P("7.25"), P("11.333"), P("65"), P("120"), P("126.5"), P("170"), P("230")},
                        {Vuota, P("8"), P("12"), P("70"), Vuota, Vuota, Vuota, P("250")},
                        {P("5"), P("6"), Vuota, P("50"), P("95"), Vuota, Vuota, Vuota}},
                       u"File x Date"_s);
}

// Every field that a caller reads, the texts with their line breaks shown.
QString Riga(const TRisultato& r) {
    const auto testo = [](QString t) { return t.replace(u'\\', u"\\\\"_s).replace(u'\n', u"\\n"_s); };
    return u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s.arg(r.RisultatoValido ? u"ok"_s : u"no"_s)
        .arg(r.Prezzo.Raw())
        .arg(r.PrezzoUnitario.Raw())
        .arg(int(r.PrezzoUdM))
        .arg(r.TotaleGiorni)
        .arg(r.Mattina ? 1 : 0)
        .arg(r.Pomeriggio ? 1 : 0)
        .arg(testo(r.ErrorText), testo(r.Descrizione));
}

class PrezzoSoggiornoRiferimento : public PrezziTest {
protected:
    void SetUp() override {
        PrezziTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // No item for August: a stay that reaches it has no price.
        FGiorni = Listino(Quale::llqgu_File_x_Giorni, {u"{B}", u"{L}", u"{C}"}, PerGiorno(), PerData());
        FDate = Listino(Quale::llqgu_File_x_DateSpeciali, {u"{B}", u"{L}", u"{C}"}, PerGiorno(), PerData());
    }
    std::unique_ptr<TListino_List> FGiorni, FDate;
};

TEST_F(PrezzoSoggiornoRiferimento, GeneratedStaysKeepTheirPricesAndTexts) {
    QStringList righe;
    std::mt19937 rng(120);
    for (int i = 0; i < 240; ++i) {
        const TDateTime start = D(5, 25) + int(rng() % 125);
        const int32_t days = int32_t(rng() % 20) + 1, row = int32_t(rng() % 11);  // rows 0 and 10 are missing
        const bool date = i % 3 == 2;
        const TListino_List* list = date ? FDate.get() : FGiorni.get();
        const TRisultato con = Calc::DeterminaPrezzo(list, start, days, row, Spiegazione::ConSpiegazione);
        const TRisultato senza = Calc::DeterminaPrezzo(list, start, days, row, Spiegazione::SoloPrezzo);
        const QString caso = u"%1 %2 %3gg fila %4"_s.arg(date ? u"date"_s : u"giorni"_s)
                                 .arg(Giorno(start))
                                 .arg(days)
                                 .arg(row);
        SCOPED_TRACE(caso.toStdString());
        EXPECT_EQ(senza.RisultatoValido, con.RisultatoValido);
        EXPECT_EQ(senza.Prezzo, con.Prezzo);
        EXPECT_EQ(senza.PrezzoUnitario, con.PrezzoUnitario);
        EXPECT_EQ(int(senza.PrezzoUdM), int(con.PrezzoUdM));
        EXPECT_EQ(senza.TotaleGiorni, con.TotaleGiorni);
        EXPECT_EQ(senza.ErrorText, con.ErrorText);
        EXPECT_TRUE(senza.Descrizione.isEmpty());
        righe.append(caso + u"|"_s + Riga(con));
    }
    // Half days on the dates grid, morning and afternoon, in and out of the seasons with an item.
    for (int i = 0; i < 24; ++i) {
        const TDateTime day = D(5, 28) + 5 * i;
        const bool mattina = i % 2 == 0;
        const int32_t row = int32_t(i % 4);
        const TRisultato r = Calc::DeterminaPrezzo_MezzaGiornata(FDate.get(), day, mattina, row);
        righe.append(u"mezza %1 %2 fila %3|"_s.arg(Giorno(day), mattina ? u"mattina"_s : u"pomeriggio"_s)
                         .arg(row) +
                     Riga(r));
    }

    const QString percorso = calvexa_test::TestDataDir() + u"/prezzi/soggiorni.txt"_s;
    if (qEnvironmentVariableIntValue("CALVEXA_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(calvexa_test::TestDataDir() + u"/prezzi"_s);
        QFile out(percorso);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((righe.join(u'\n') + u'\n').toUtf8());
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing " << percorso.toStdString();
    const QStringList attese = QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(attese.size(), righe.size());
    int valide = 0;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i], attese[i]);
        if (righe[i].contains(u"|ok|"_s)) ++valide;
    }
    // The set reaches both kinds of answer.
    EXPECT_GT(valide, 40);
    EXPECT_LT(valide, righe.size() - 40);
}

}  // namespace
}  // namespace PrezzoSoggiorno_Riferimento_Test_detail
