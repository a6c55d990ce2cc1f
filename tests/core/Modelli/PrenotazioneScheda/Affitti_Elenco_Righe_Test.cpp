/*
 * Checks the rows that Costruisci builds for the rentals list of a booking: section headers, spots
 * with their package and equipment, separators, and a closing group for equipment that belongs to
 * no listed spot. Righe turns the rows into short strings, so one comparison covers order, kind,
 * text and action button. Where a spot falls depends on its dates against today and on its own
 * state. An optional day list adds the free days to a spot's detail text.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Scheda/CX_SchedaPrenotazione_Affitti_Elenco_Righe_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Base/TPOTipo_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TPrenotazione_Risorsa_Unit.h"

using namespace Qt::StringLiterals;
using namespace prenotazione_test;

namespace Affitti_Elenco_Righe_Test_detail {

using TKind = TCX_Affitti_Elenco_RowVmKind_Enum;

// The rows as short lines: "#text" a header, "-" a separator, "P:text" a spot, "K:text" a
// package, "R:text" equipment; "*" after a row whose action button shows.
QStringList Righe(const std::vector<TCX_Affitti_Elenco_Riga>& a_righe) {
    QStringList out;
    for (const auto& r : a_righe) {
        QString t;
        // Separators and headers are sorted out first, since RowKind is read just for the
        // remaining rows. A kind that is neither spot nor equipment is printed as a package.
        if (r.Separatore)
            t = u"-"_s;
        else if (r.IsHeader())
            t = u"#"_s + r.Text;
        else
            t = QString(r.RowKind == TKind::rvmk_PSS ? u"P:"_s : r.RowKind == TKind::rvmk_PR ? u"R:"_s : u"K:"_s) + r.Text;
        // The mark is added to whatever kind of row has it, so an expected header without a star
        // also states that the header shows no button.
        if (r.AzioniVisibili) t += u'*';
        out << t;
    }
    return out;
}

class AffittiElenco : public PrenotazioneTest {
protected:
    TPrenotazione_Risorsa* Attrezzatura(TPrenotazione& a_po, const QString& a_cella, int32_t a_posto, const QString& a_nome,
                                        const QString& a_pacchetto = QString()) {
        auto r = std::make_unique<TPrenotazione_Risorsa>();
        // Ordinals continue from the highest one in the booking passed in, since each test here
        // builds its own.
        r->PosizioneOrdinale = a_po.Risorse()->GetPosizioneOrdinaleMax() + 1;
        r->RisorsaNome = a_nome;
        r->CellaId = a_cella;
        r->QtaTotale = 1;
        r->PacchettoId = a_pacchetto;
        // Stored as given: 0 stands for no spot instance, and a number that the booking does not
        // contain is accepted too.
        r->PostoNellaPrenotazione_NumeroProgressivo = a_posto;
        a_po.Risorse()->Add_JSONReader(std::move(r));
        return a_po.Risorse()->ReadOnlyList().back().get();
    }
};

// Today is 10 July.
TEST_F(AffittiElenco, OnlyInProgressSpotsShowNoSectionHeaders) {
    // The spot runs from 5 to 20 July and so includes today. With a single section in use its
    // heading is left out, and the list starts at the spot's own header.
    auto po = Prenotazione(D(7, 5), D(7, 20), {u"{A1}"});
    const QStringList righe = Righe(TCX_Affitti_Elenco_Righe::Costruisci(po.get(), nullptr));
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.first(), u"#POSTO 1 di 1 nell'elenco In corso"_s);
    EXPECT_FALSE(righe.contains(u"#IN CORSO"_s));
    // Row 0 is the header, row 1 the spot and row 2 its package; no PacchettoId was set, so the
    // row says none is selected.
    EXPECT_EQ(righe.value(2), u"K:Pacchetto non selezionato"_s);
}

TEST_F(AffittiElenco, SectionsLabelsPackagesAndUnboundEquipment) {
    auto po = Prenotazione(D(7, 5), D(7, 31), {});
    // Added first so that it gets number 1, which the lookup below and the equipment rely on.
    po->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 5), D(7, 20)));
    // Four spots of one day each, starting after 10 July, fill the future section.
    for (int d : {11, 12, 13, 14}) po->PosizioniSullaSpiaggia()->Add(Posto(u"{A3}", D(7, d), D(7, d)));
    po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1)->PacchettoId = u"{PK}"_s;
    // Carries the same package id as its spot, which puts it under the included equipment and
    // takes away its action button.
    Attrezzatura(*po, u"{A1}"_s, 1, u"Lettino"_s, u"{PK}"_s);
    Attrezzatura(*po, u"{A1}"_s, 0, u"Sdraio"_s);        // of the cell, on no spot instance: under A1
    Attrezzatura(*po, u"{A1}"_s, 9, u"Altrove"_s);       // of a spot instance not listed: at the end
    Attrezzatura(*po, QString(), 0, u"Frigo"_s);         // of no cell: at the end
    // A removal date keeps the piece out of the list altogether; the last check of this test looks
    // for its name in the joined rows.
    Attrezzatura(*po, u"{A1}"_s, 1, u"Rimossa"_s)->RimossaDT = D(7, 8);
    const QStringList r = Righe(TCX_Affitti_Elenco_Righe::Costruisci(po.get(), nullptr));
    const QString a1 = TCX_Affitti_Elenco_Righe::TestoPosto(u"{A1}"_s);
    // The label comes from the class under test, so an empty one must be ruled out before it is
    // used in the expected rows.
    ASSERT_FALSE(a1.isEmpty());
    const int inCorso = int(r.indexOf(u"#IN CORSO"_s));
    EXPECT_EQ(inCorso, 0);
    EXPECT_EQ(r.value(2), u"#POSTO 1 di 1 nell'elenco In corso"_s);
    EXPECT_EQ(r.value(3), u"P:"_s + a1 + u'*');
    EXPECT_EQ(r.value(4), u"K:Standard"_s);
    EXPECT_EQ(r.value(5), u"#         Attrezzature incluse nel pacchetto"_s);
    EXPECT_EQ(r.value(6), u"R:1 x  Lettino"_s);  // in the package: no action button
    EXPECT_EQ(r.value(7), u"#         Attrezzature ulteriori per "_s + a1);
    EXPECT_EQ(r.value(8), u"R:1 x  Sdraio*"_s);
    EXPECT_EQ(r.value(9), u"-"_s);
    EXPECT_EQ(r.value(10), u"#FUTURO"_s);
    // Positions count within a section: the booking has five spots, yet the future ones are
    // numbered out of 4 and the one in progress is 1 of 1.
    EXPECT_TRUE(r.contains(u"#POSTO 3 di 4 nell'elenco Futuro"_s));
    const int fine = int(r.indexOf(u"#Risorse non associate ad alcun posto"_s));
    // Must hold before going on: a missing header would give -1, and the slice below would start
    // at the wrong row.
    ASSERT_GT(fine, 10);
    // With no length given, mid runs to the end, so these four rows are shown to be the last ones.
    EXPECT_EQ(r.mid(fine - 1), (QStringList{u"-"_s, u"#Risorse non associate ad alcun posto"_s, u"R:1 x  Altrove*"_s,
                                            u"R:1 x  Frigo*"_s}));
    EXPECT_FALSE(r.join(u'|').contains(u"Rimossa"_s));
}

TEST_F(AffittiElenco, ConcludedSpotsAndTheFreeDaysText) {
    auto po = Prenotazione(D(7, 1), D(7, 20), {});
    po->PosizioniSullaSpiaggia()->Add(Posto(u"{A1}", D(7, 1), D(7, 5)));  // past by date, not marked
    auto marcato = Posto(u"{A3}", D(7, 1), D(7, 20));
    // By its dates this spot would still be in progress; the state alone moves it among the
    // concluded ones.
    marcato->Stato = TPosizioneNellaPO_StatoEnum::pnpo_s_Conclusa;
    po->PosizioniSullaSpiaggia()->Add(std::move(marcato));
    TAggiungiGG_Day_List lista(u"{A1}"_s, D(7, 1), D(7, 31));
    for (int g = 1; g <= 31; ++g) lista.AddFree(D(7, g), u"{A1}"_s);
    const auto righe = TCX_Affitti_Elenco_Righe::Costruisci(po.get(), &lista);
    // Pointers into righe, which is const and outlives them, so they stay valid.
    QList<const TCX_Affitti_Elenco_Riga*> posti;
    for (const auto& r : righe)
        if (r.RowKind == TKind::rvmk_PSS) posti << &r;
    ASSERT_EQ(posti.size(), 2);
    // equal starts: price-list row 2 (A1) before 3 (A3)
    EXPECT_TRUE(posti[0]->AzioniVisibili);
    // The spot marked as concluded loses its action button, while the one that is past just by its
    // dates keeps it.
    EXPECT_FALSE(posti[1]->AzioniVisibili);
    // Both ends count: 1 to 5 July is 5 days.
    EXPECT_TRUE(posti[0]->Detail.startsWith(u"CONCLUSO 5gg  Da "_s)) << posti[0]->Detail.toStdString();
    const QString liberi = lista.FreeGGCount_PSS_ToString(po.get(), po->PosizioniSullaSpiaggia()->Find_ByNumeroProgressivo(1), false);
    // The spot begins on the first day of the list, with no earlier day to look at, and the text
    // shows -1 for the days before.
    EXPECT_TRUE(liberi.startsWith(u"Giorni liberi prima: -1, dopo: "_s));
    EXPECT_TRUE(posti[0]->Detail.endsWith(u'\n' + liberi)) << posti[0]->Detail.toStdString();
}

TEST_F(AffittiElenco, UnknownBookingStateRaisesFromTheRebuild) {
    auto po = Prenotazione(D(7, 5), D(7, 20), {u"{A1}"});
    Attrezzatura(*po, u"{A1}"_s, 1, u"Sdraio"_s);
    // The forced setter takes a value outside the known states without complaint; the error
    // appears when the rows are built.
    po->ImpostaStato_Force(TPOTipo_Enum(9));
    // Stays empty if nothing is thrown, so the comparison below fails in that case as well.
    QString messaggio;
    try {
        (void)TCX_Affitti_Elenco_Righe::Costruisci(po.get(), nullptr);
    } catch (const Exception& e) {
        messaggio = e.Message();
    }
    EXPECT_EQ(messaggio, u"BookingState 9 not implemented."_s);
    // No booking is not an error: the result is an empty list.
    EXPECT_TRUE(TCX_Affitti_Elenco_Righe::Costruisci(nullptr, nullptr).empty());
}

}  // namespace Affitti_Elenco_Righe_Test_detail
