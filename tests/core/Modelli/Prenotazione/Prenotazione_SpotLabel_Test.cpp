/*
 * Checks how a spot id is turned into the texts shown for it (code, number, row, kind and beach)
 * and how packages are found by id. The functions take only the id and read the rest from the
 * current project, so their answers change when that project is emptied. Kind and row come back
 * through reference parameters, which several tests load with a wrong value first to see them
 * overwritten. TSpotLabel_Indice answers the same questions from an index and is held to the
 * results of the one-spot functions.
 */
#include <gtest/gtest.h>

#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"

using namespace Qt::StringLiterals;

namespace Prenotazione_SpotLabel_Test_detail {
using namespace prenotazione_test;

class EtichetteDeiPosti : public PrenotazioneTest {};

TEST_F(EtichetteDeiPosti, CodedUmbrellaInRowTwo) {
    TIconeArea_Insieme_Enum insieme = 0;
    const TCellaNelSettore* a1 = TCalvexa::Instance().GetTopologia()->TrovaCella_SoloCella(u"{A1}"_s);
    EXPECT_EQ(Cella_ToShortLabel(a1), u"A1 @2"_s);
    EXPECT_EQ(SpotId_ToShortLabel(u"{A1}"_s), u"A1 @2"_s);
    EXPECT_EQ(SpotId_ResolveCode(u"{A1}"_s, insieme), u"Ombrellone A1"_s);
    EXPECT_EQ(insieme, 11);
    EXPECT_EQ(SpotId_ToLabelWithKind(u"{A1}"_s, insieme), u"A1 @2 Ombrellone"_s);
    int32_t fila = 0;
    EXPECT_EQ(SpotId_ToCodeAtLabel(u"{A1}"_s, fila, insieme), u"Ombrellone A1 @2"_s);
    EXPECT_EQ(fila, 2);
    EXPECT_EQ(SpotId_ToNumberText(u"{A1}"_s), u"A1"_s);
    EXPECT_EQ(SpotId_ResolveDisplayText(u"{A1}"_s), u"A1"_s);
}

TEST_F(EtichetteDeiPosti, SpotWithoutCodeOrKindIsWrittenByItsNumber) {
    // Starts at 5 so that the 0 below proves a write: {A2} has no kind, and the parameter must not
    // keep what an earlier spot left in it.
    TIconeArea_Insieme_Enum insieme = 5;
    int32_t fila = 0;
    EXPECT_EQ(SpotId_ToCodeAtLabel(u"{A2}"_s, fila, insieme), u"15 @2"_s);
    EXPECT_EQ(insieme, 0);
    EXPECT_EQ(SpotId_ToNumberText(u"{A2}"_s), u"15"_s);
    EXPECT_EQ(SpotId_ResolveCode(u"{A2}"_s, insieme), u"15"_s);
    EXPECT_EQ(SpotId_ToLabelWithKind(u"{A2}"_s, insieme), u"15 @2"_s);
    EXPECT_EQ(SpotId_ToLabelKindShort(u"{A2}"_s, insieme), u"15"_s);
}

TEST_F(EtichetteDeiPosti, ShortKindLabelCutsTheKindToFiveCharacters) {
    TIconeArea_Insieme_Enum insieme = 0;
    // The kind is cut before the code is joined to it: Ombrellone gives Ombre and Lettino gives
    // Letti, while A1 and A3 stay whole.
    EXPECT_EQ(SpotId_ToLabelKindShort(u"{A1}"_s, insieme), u"Ombre A1"_s);
    EXPECT_EQ(SpotId_ToLabelKindShort(u"{A3}"_s, insieme), u"Letti A3"_s);
    EXPECT_EQ(insieme, 401);
}

TEST_F(EtichetteDeiPosti, UnknownSpotGivesEmptyTextsAndZeroes) {
    // The outputs begin with values an unknown spot must not give back, so a lookup that fails
    // without resetting them is caught.
    TIconeArea_Insieme_Enum insieme = 7;
    int32_t fila = 7;
    QString spiaggia = u"x"_s;
    TIconeArea_Insieme_TipoEnum tipo = TIconeArea_Insieme_TipoEnum::iait_Cabina;
    EXPECT_FALSE(SpotId_ResolveInfo(u"{ZZ}"_s, spiaggia, insieme, tipo));
    EXPECT_TRUE(spiaggia.isEmpty());
    EXPECT_EQ(insieme, 0);
    EXPECT_EQ(tipo, TIconeArea_Insieme_TipoEnum::iait_NonSpecificato);
    // Loaded again because the call above has set it to 0, which would hide a missing write in the
    // next one.
    insieme = 7;
    EXPECT_TRUE(SpotId_ToCodeAtLabel(u"{ZZ}"_s, fila, insieme).isEmpty());
    EXPECT_EQ(fila, 0);
    EXPECT_EQ(insieme, 0);
    for (const QString& text :
         {SpotId_ToSpiaggiaId(u"{ZZ}"_s), SpotId_ToNumberText(u"{ZZ}"_s), SpotId_ResolveDisplayText(u"{ZZ}"_s),
          SpotId_ResolveCode(u"{ZZ}"_s, insieme), SpotId_ToLabelWithKind(u"{ZZ}"_s, insieme),
          SpotId_ToLabelKindShort(u"{ZZ}"_s, insieme), SpotId_ToShortLabel(u"{ZZ}"_s)})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

TEST_F(EtichetteDeiPosti, InfoAndBeachOfAKnownSpot) {
    QString spiaggia;
    TIconeArea_Insieme_Enum insieme = 0;
    TIconeArea_Insieme_TipoEnum tipo = TIconeArea_Insieme_TipoEnum::iait_NonSpecificato;
    EXPECT_TRUE(SpotId_ResolveInfo(u"{A3}"_s, spiaggia, insieme, tipo));
    EXPECT_EQ(spiaggia, u"{S1}"_s);
    EXPECT_EQ(tipo, TIconeArea_Insieme_TipoEnum::iait_Lettino);
    EXPECT_EQ(SpotId_ToSpiaggiaId(u"{A3}"_s), u"{S1}"_s);
}

TEST_F(EtichetteDeiPosti, PackagesAreFoundByIdInTheProject) {
    ASSERT_NE(Pacchetti_FindById(u"{PK}"_s), nullptr);
    EXPECT_EQ(Pacchetti_FindById(u"{PK}"_s)->Nome(), u"Standard"_s);
    EXPECT_EQ(Pacchetti_FindById(QString()), nullptr);
    // Ids are matched with their case, so {pk} does not find {PK}.
    EXPECT_EQ(Pacchetti_FindById(u"{pk}"_s), nullptr);
}

// The index of a whole list gives each spot the label and beach of the one-spot lookups.
TEST_F(EtichetteDeiPosti, TheIndexGivesEverySpotTheTextsOfTheOneSpotLookups) {
    const TSpotLabel_Indice indice;
    for (const QString& id : {u"{A1}"_s, u"{A2}"_s, u"{A3}"_s, u"{ZZ}"_s, QString()}) {
        // Both begin at -1, so the comparison of kinds also fails when just one of the two lookups
        // writes its output.
        TIconeArea_Insieme_Enum a = -1, b = -1;
        EXPECT_EQ(indice.ToLabelWithKind(id, a), SpotId_ToLabelWithKind(id, b)) << id.toStdString();
        EXPECT_EQ(a, b) << id.toStdString();
        EXPECT_EQ(indice.ToSpiaggiaId(id), SpotId_ToSpiaggiaId(id)) << id.toStdString();
    }
    // A fixed text is needed too: two lookups that went wrong in the same way would still agree in
    // the loop.
    TIconeArea_Insieme_Enum insieme = 0;
    EXPECT_EQ(indice.ToLabelWithKind(u"{A1}"_s, insieme), u"A1 @2 Ombrellone"_s);
}

TEST(EtichetteDeiPosti_SenzaProgetto, NoProjectGivesEmptyLabels) {
    // This test has no fixture, so it empties the project itself, and does so before the index is
    // constructed.
    SvuotaProgetto();
    TIconeArea_Insieme_Enum insieme = 0;
    EXPECT_TRUE(SpotId_ResolveCode(u"{A1}"_s, insieme).isEmpty());
    EXPECT_EQ(Pacchetti_FindById(u"{PK}"_s), nullptr);
    const TSpotLabel_Indice indice;
    EXPECT_TRUE(indice.ToLabelWithKind(u"{A1}"_s, insieme).isEmpty());
    EXPECT_TRUE(indice.ToSpiaggiaId(u"{A1}"_s).isEmpty());
}

}  // namespace
