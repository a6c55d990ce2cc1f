/*
 * Pins down the JSON form of a price grid: the exact text the writer produces, and what the reader
 * accepts, defaults or refuses. One 2 by 3 sample grid and its expected text serve as the common
 * reference, and most damaged texts are made by replacing a piece of that text. The reader takes
 * the header first, then "rows" and "cols", then "cells", and stops at the first failure with one
 * message that names the step. Prices are compared as raw integers in ten-thousandths, which makes
 * rounding visible.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Foundation/QBX_JSONValue_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_JSON_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"

using namespace Qt::StringLiterals;

namespace TListino_GrigliaPrezzi_JSON_Test_detail {
using RigaUdM = TListino_GrigliaPrezzi_Riga_UdM_Enum;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using CellaUdM = TListino_GrigliaPrezzi_Cella_UdM_Enum;

// Currency counts ten-thousandths, so cents are multiplied by 100: Eur(1250) is raw 125000,
// written as 12.5.
Currency Eur(int64_t a_centesimi) { return Currency::FromRaw(a_centesimi * 100); }

// Rows "Fila 1" and 2-3, columns 1, 2 and 3+ days; values 12, 12.50, an explicit 0 and empties.
TListino_GrigliaPrezzi Griglia2x3() {
    TListino_GrigliaPrezzi g;
    g.SetGrigliaPrezziId(u"{G1}"_s);
    g.SetDescrizione(u"Listino è"_s);
    g.SetRighe_UdM(RigaUdM::l_gp_r_udm_Fila);
    g.SetColonne_UdM(ColonnaUdM::l_gp_c_udm_TempoInGiorni);
    g.SetCelle_UdM(CellaUdM::l_gp_cella_udm_PrezzoConIVA);
    g.SetPrezzo_IVAId(u"{IVA22}"_s);
    g.SetSpiaggiaId(u"{SP}"_s);
    // The size call takes columns before rows, whereas the cell calls take row before column: this
    // is a grid of 3 columns and 2 rows, and cell (1, 2) is its last. The size has to be set
    // first, because rows, columns and cells are then addressed by index.
    g.ImpostaNumeroDiColonneRighe(3, 2);
    g.ImpostaRiga(0, QString(), 1, 0, QString());
    g.ImpostaRiga(1, u"{M}"_s, 2, 3, u"Seconda\n"_s);
    g.ImpostaColonna_RINOMINA(0, 1, 0, QString());
    g.ImpostaColonna_RINOMINA(1, 2, 0, u"Due"_s);
    g.ImpostaColonna_RINOMINA(2, 3, 7, QString());
    EXPECT_TRUE(g.ScriviCella(0, 0, true, Eur(1200)));
    EXPECT_TRUE(g.ScriviCella(0, 2, true, Eur(1250)));
    // A price of zero that exists. Cells (0, 1) and (1, 0) are left unwritten, so the sample holds
    // both kinds of zero.
    EXPECT_TRUE(g.ScriviCella(1, 1, true, Currency()));
    EXPECT_TRUE(g.ScriviCella(1, 2, true, Currency::FromRaw(123456789)));
    return g;
}

const QString kTesto2x3 =
    uR"({"id":"{G1}","desc":"Listino \u00E8","ru":2,"cu":3,"vu":1,"pid":"{IVA22}","spiaggiaId":"{SP}","rc":2,"cc":3,)"
    uR"("rows":[{"r":0,"i":"","s":1,"e":0,"t":""},{"r":1,"i":"{M}","s":2,"e":3,"t":"Seconda\u000A"}],)"
    uR"("cols":[{"ci":0,"vs":1,"ve":0,"dt":""},{"ci":1,"vs":2,"ve":0,"dt":"Due"},{"ci":2,"vs":3,"ve":7,"dt":""}],)"
    uR"("cells":[{"r":0,"c":0,"e":1,"v":12.0},{"r":0,"c":1,"v":0.0},{"r":0,"c":2,"e":1,"v":12.5},)"
    uR"({"r":1,"c":0,"v":0.0},{"r":1,"c":1,"e":1,"v":0.0},{"r":1,"c":2,"e":1,"v":12345.6789}]})"_s;

// Works on its own copy of the text, so the shared sample stays intact. It replaces all
// occurrences: "v":0.0} occurs three times, and the reader then complains about the first, element
// 1. The EXPECT catches a table entry whose piece no longer occurs in the sample and would
// otherwise test the good text.
QString Sostituisci(QString a_testo, const QString& a_da, const QString& a_a) {
    EXPECT_TRUE(a_testo.contains(a_da)) << a_da.toStdString();
    return a_testo.replace(a_da, a_a);
}

TEST(TListino_GrigliaPrezzi_JSON, WritesEveryMemberInOrder) {
    const TListino_GrigliaPrezzi g = Griglia2x3();
    EXPECT_EQ(TListino_GrigliaPrezzi_JSONWriter::GetInstance()->Obj_to_String(&g), kTesto2x3);
    EXPECT_EQ(TListino_GrigliaPrezzi_JSONWriter::Obj_to_String_STATIC(&g), kTesto2x3);

    // Write appends to what the object holds.
    TJSONObject jo;
    // The pair already present keeps its place and the 12 members of the grid follow it, which
    // gives the count of 13.
    jo.AddPair(u"prima"_s, 1);
    ASSERT_TRUE(TListino_GrigliaPrezzi_JSONWriter::GetInstance()->Write(&jo, &g));
    EXPECT_EQ(jo.Pairs(0).Name(), u"prima"_s);
    EXPECT_EQ(jo.Pairs(1).Name(), u"id"_s);
    EXPECT_EQ(jo.Count(), 13);
}

TEST(TListino_GrigliaPrezzi_JSON, EmptyGridIsWrittenInFullAndReadsBack) {
    const TListino_GrigliaPrezzi vuota;
    const QString testo = TListino_GrigliaPrezzi_JSONWriter::Obj_to_String_STATIC(&vuota);
    EXPECT_EQ(testo,
              uR"({"id":"","desc":"","ru":0,"cu":0,"vu":0,"pid":"","spiaggiaId":"","rc":0,"cc":0,)"
              uR"("rows":[],"cols":[],"cells":[]})"_s);
    // The zero-size grid must be readable too: "rc":0 with an empty "rows" counts as a match, not
    // as missing data.
    const auto letta = TListino_GrigliaPrezzi_JSONReader::String_to_Obj_STATIC(testo);
    ASSERT_NE(letta, nullptr);
    EXPECT_TRUE(letta->IsEqualTo(&vuota));
    EXPECT_EQ(letta->GrigliaPrezziId(), QString());
}

TEST(TListino_GrigliaPrezzi_JSON, RoundTripKeepsEveryRecord) {
    TListino_GrigliaPrezzi g = Griglia2x3();
    // AggiungiColonna returns the index of the new column, which is then filled in. The column
    // ends up at index 1, so the former columns 1 and 2 move to 2 and 3 together with their cells.
    g.ImpostaColonna_RINOMINA(g.AggiungiColonna(1), 5, 0, u"Cinque €"_s);  // edited, then saved
    // Raw -5 is -0.0005, the smallest decimal place with a negative sign, and it must survive the
    // trip through decimal text.
    ASSERT_TRUE(g.ScriviCella(1, 1, true, Currency::FromRaw(-5)));
    g.SetCelle_UdM(CellaUdM(9));  // a unit this program does not know is kept as it is

    const QString testo = TListino_GrigliaPrezzi_JSONWriter::Obj_to_String_STATIC(&g);
    TListino_GrigliaPrezzi_JSONReader reader;
    const auto letta = reader.String_to_Obj(testo);
    ASSERT_NE(letta, nullptr) << reader.ErrorsText().toStdString();
    EXPECT_TRUE(letta->IsEqualTo(&g));
    EXPECT_EQ(letta->Celle_UdM(), CellaUdM(9));
    EXPECT_EQ(letta->Colonne_Array()[1].DisplayText, u"Cinque €"_s);
    // Writing the grid that was read gives the identical text, so repeated saving does not alter a
    // file.
    EXPECT_EQ(TListino_GrigliaPrezzi_JSONWriter::Obj_to_String_STATIC(letta.get()), testo);
    EXPECT_EQ(reader.ErrorsCount(), 0);
}

TEST(TListino_GrigliaPrezzi_JSON, ZeroPriceAndEmptyCellStayDistinct) {
    const auto letta = TListino_GrigliaPrezzi_JSONReader::String_to_Obj_STATIC(kTesto2x3);
    ASSERT_NE(letta, nullptr);
    // Both start with values the first read must change: the cell exists and its price is 0, not
    // 1.
    bool esiste = false;
    Currency v = Eur(1);
    ASSERT_TRUE(letta->LeggiCella(1, 1, esiste, v));
    EXPECT_TRUE(esiste);
    EXPECT_EQ(v, Currency());
    // Same value 0 in the file, but no "e" member: the cell reads as empty. Code that looks at the
    // price alone cannot tell the two cases apart.
    ASSERT_TRUE(letta->LeggiCella(1, 0, esiste, v));
    EXPECT_FALSE(esiste);
    ASSERT_TRUE(letta->LeggiCella(1, 2, esiste, v));
    EXPECT_EQ(v, Currency::FromRaw(123456789));
    EXPECT_EQ(letta->SpiaggiaId(), u"{SP}"_s);
    EXPECT_EQ(letta->Righe_Array()[1].DisplayText, u"Seconda\n"_s);
    EXPECT_EQ(letta->Colonne_Array()[2].ValoreB, 7);
}

TEST(TListino_GrigliaPrezzi_JSON, CellFlagAndValueForms) {
    // Forms of a single cell. The flag counts as set for 1, 1.0 and true, but not for 0, false,
    // the string "1", 2 or an absent member. The value is kept even when the flag is not set, and
    // a missing value reads as 0. Numbers in strings are accepted as prices. Rounding example:
    // 12.34565 is 123456.5 ten-thousandths and goes to the even 123456, while 12.34575 is 123457.5
    // and goes to 123458.
    const struct {
        const char16_t* Cella;  // the members after "r" and "c"
        bool Esiste;
        int64_t Raw;
    } casi[] = {
        {uR"("e":1,"v":12.5)", true, 125000},
        {uR"("e":true,"v":12.5)", true, 125000},
        {uR"("e":1.0,"v":1)", true, 10000},
        {uR"("e":0,"v":12.5)", false, 125000},
        {uR"("e":false,"v":3)", false, 30000},
        {uR"("e":"1","v":3)", false, 30000},
        {uR"("e":2,"v":3)", false, 30000},
        {uR"("v":3)", false, 30000},
        {uR"("e":1)", true, 0},
        {uR"("e":1,"v":12.34565)", true, 123456},  // half to even at the ten-thousandth
        {uR"("e":1,"v":12.34575)", true, 123458},
        {uR"("e":1,"v":0.00005)", true, 0},
        {uR"("e":1,"v":"7.25")", true, 72500},
        {uR"("e":1,"v":-1)", true, -10000},
        {uR"("e":1,"v":1e2)", true, 1000000},
    };
    for (const auto& c : casi) {
        // Wraps the fragment in the smallest valid grid, 1 by 1. Row and column carry few members,
        // since the others have defaults.
        const QString testo = uR"({"rc":1,"cc":1,"rows":[{"r":0}],"cols":[{"ci":0,"vs":1}],"cells":[{"r":0,"c":0,)"_s +
                              QString::fromUtf16(c.Cella) + u"}]}"_s;
        TListino_GrigliaPrezzi_JSONReader reader;
        const auto g = reader.String_to_Obj(testo);
        ASSERT_NE(g, nullptr) << testo.toStdString() << " " << reader.ErrorsText().toStdString();
        // Starts as the opposite of the expected flag, so a LeggiCella that left it untouched
        // would fail the check.
        bool esiste = !c.Esiste;
        Currency v;
        ASSERT_TRUE(g->LeggiCella(0, 0, esiste, v));
        EXPECT_EQ(esiste, c.Esiste) << testo.toStdString();
        EXPECT_EQ(v.Raw(), c.Raw) << testo.toStdString();
    }
}

TEST(TListino_GrigliaPrezzi_JSON, MissingMembersReadAsEmptyValues) {
    const auto g = TListino_GrigliaPrezzi_JSONReader::String_to_Obj_STATIC(
        uR"({"rc":1,"cc":1,"rows":[{}],"cols":[{}],"cells":[{}]})"_s);
    // The objects are empty, yet the element counts still match "rc" and "cc". A missing index
    // reads as 0, which is inside a 1 by 1 grid, so nothing is refused.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GrigliaPrezziId(), QString());
    EXPECT_EQ(g->Descrizione(), QString());
    EXPECT_EQ(g->Righe_UdM(), RigaUdM::l_gp_r_udm_NonSpecificato);
    EXPECT_EQ(g->Prezzo_IVAId(), QString());
    EXPECT_EQ(g->Righe_Numero(), 1);
    EXPECT_EQ(g->Righe_Array()[0].ModelId, QString());
    EXPECT_EQ(g->Righe_Array()[0].ValoreMin, 0);
    EXPECT_EQ(g->Colonne_Array()[0].Valore, 0);
    bool esiste = true;
    Currency v = Eur(1);
    // Without "e" and "v" the cell is empty with price 0; both variables start with other values
    // to show that they are overwritten.
    ASSERT_TRUE(g->LeggiCella(0, 0, esiste, v));
    EXPECT_FALSE(esiste);
    EXPECT_EQ(v, Currency());
}

TEST(TListino_GrigliaPrezzi_JSON, ReadingReplacesWhatTheGridHeld) {
    // Starts from the filled grid, so that a leftover would show: members absent from the new text
    // must become empty instead of keeping their old values.
    TListino_GrigliaPrezzi g = Griglia2x3();
    const auto jo = TJSONObject::ParseJSONObject(
        uR"({"id":"{N}","ru":1,"rc":1,"cc":1,"rows":[{"r":0,"i":"{S}"}],"cols":[{"ci":0,"vs":7}],)"
        uR"("cells":[{"r":0,"c":0,"e":1,"v":3}]})"_s);
    ASSERT_NE(jo, nullptr);
    ASSERT_TRUE(TListino_GrigliaPrezzi_JSONReader::Read_in_Obj_STATIC(jo.get(), &g));
    EXPECT_EQ(g.GrigliaPrezziId(), u"{N}"_s);
    EXPECT_EQ(g.Descrizione(), QString());
    EXPECT_EQ(g.SpiaggiaId(), QString());
    EXPECT_EQ(g.Righe_UdM(), RigaUdM::l_gp_r_udm_Stagioni);
    EXPECT_EQ(g.Colonne_UdM(), ColonnaUdM::l_gp_c_udm_NonSpecificato);
    // The six cells of the old 2 by 3 grid are gone; 1 row times 1 column leaves one.
    EXPECT_EQ(g.Items_Count(), 1);
    // The search by model id already sees the new rows, not those the grid held before.
    EXPECT_EQ(g.GetRowIndexBase0_FindByModelId(u"{S}"_s), 0);
}

TEST(TListino_GrigliaPrezzi_JSON, DamagedTextsAreRefusedWithAMessage) {
    // Each entry breaks one thing in the good text. Counts must match exactly: with one row
    // element removed, "rows" holds 1 while "rc" says 2. Row and column indexes are base 0, so row
    // 2 is outside a grid of 2 rows. In "cells", element 3 is the fourth entry, (1, 0). A "cc" of
    // 2000000000 still fits an integer and fails on the size limit, while 1e10 already fails on
    // the integer range. Units 300 and -1 are refused, although the unknown unit 9 is kept.
    const struct {
        QString Da;  // a piece of the good text...
        QString A;   // ...replaced by this
        // Compared as a prefix, so an entry can stop where the exact wording of the rest does not
        // matter.
        QString Messaggio;
    } casi[] = {
        {uR"("rows":[)"_s, uR"("righe":[)"_s, uR"([ReadColumnHeaders] "rows" is missing or not an array)"_s},
        {uR"(,{"r":1,"i":"{M}","s":2,"e":3,"t":"Seconda\u000A"})"_s, QString(),
         uR"([ReadColumnHeaders] "rows" holds 1 elements, expected 2)"_s},
        {uR"({"ci":0,"vs":1,"ve":0,"dt":""},)"_s, QString(),
         uR"([ReadColumnHeaders] "cols" holds 2 elements, expected 3)"_s},
        {uR"(,{"r":1,"c":2,"e":1,"v":12345.6789})"_s, QString(),
         uR"([ReadCells] "cells" holds 5 elements, expected 6)"_s},
        {uR"("rc":2)"_s, uR"("rc":-1)"_s,
         uR"([ReadHeader] a grid of -1 rows and 3 columns is outside the limits (0 to 1000 rows, 0 to 1024 columns))"_s},
        {uR"("rc":2)"_s, uR"("rc":1001)"_s, uR"([ReadHeader] a grid of 1001 rows and 3 columns is outside)"_s},
        {uR"("cc":3)"_s, uR"("cc":2000000000)"_s, uR"([ReadHeader] a grid of 2 rows and 2000000000 columns)"_s},
        {uR"("cc":3)"_s, uR"("cc":1e10)"_s, uR"([ReadHeader] "cc": 10000000000 is out of the integer range)"_s},
        {uR"("rc":2)"_s, uR"("rc":2.5)"_s, uR"([ReadHeader])"_s},
        {uR"("ru":2)"_s, uR"("ru":"abc")"_s, uR"([ReadHeader])"_s},
        {uR"("vu":1)"_s, uR"("vu":300)"_s, uR"([ReadHeader] "vu": 300 is not a unit)"_s},
        {uR"("cu":3)"_s, uR"("cu":-1)"_s, uR"([ReadHeader] "cu": -1 is not a unit)"_s},
        {uR"({"r":1,"i":"{M}")"_s, uR"({"r":2,"i":"{M}")"_s,
         uR"([ReadColumnHeaders] "rows" row 2 is outside the grid of 2 rows)"_s},
        {uR"("s":2,)"_s, uR"("s":2.5,)"_s, uR"([ReadColumnHeaders] "rows")"_s},
        {uR"({"ci":0,"vs":1,)"_s, uR"({"ci":-1,"vs":1,)"_s,
         uR"([ReadColumnHeaders] "cols" column -1 is outside the grid of 3 columns)"_s},
        {uR"("vs":2,)"_s, uR"("vs":"due",)"_s, uR"([ReadColumnHeaders] "cols")"_s},
        {uR"({"r":1,"c":0,"v":0.0})"_s, uR"({"r":2,"c":0,"v":0.0})"_s,
         uR"([ReadCells] element 3: cell (2, 0) is outside the grid of 2 rows and 3 columns)"_s},
        {uR"({"r":1,"c":0,"v":0.0})"_s, uR"({"r":1,"c":3,"v":0.0})"_s, uR"([ReadCells] element 3: cell (1, 3))"_s},
        {uR"({"r":1,"c":0,"v":0.0})"_s, uR"(7)"_s, uR"([ReadCells] element 3: element 3 is not an object)"_s},
        {uR"("v":0.0})"_s, uR"("v":"zero"})"_s, uR"([ReadCells] element 1:)"_s},
        {uR"("v":0.0})"_s, uR"("v":1e300})"_s, uR"([ReadCells] element 1:)"_s},
        {uR"("v":0.0})"_s, uR"("v":null})"_s, uR"([ReadCells] element 1:)"_s},
    };
    for (const auto& c : casi) {
        const QString testo = Sostituisci(kTesto2x3, c.Da, c.A);
        TListino_GrigliaPrezzi_JSONReader reader;
        EXPECT_EQ(reader.String_to_Obj(testo), nullptr) << testo.toStdString();
        // Exactly one message: reading stops at the first failure instead of collecting what
        // follows from it.
        ASSERT_EQ(reader.ErrorsCount(), 1) << testo.toStdString();
        EXPECT_TRUE(reader.Messages().first().startsWith(c.Messaggio))
            << reader.Messages().first().toStdString() << "\n  expected: " << c.Messaggio.toStdString();
    }

    // "cols" as an object instead of an array.
    const QString nonArray = uR"({"rc":0,"cc":0,"rows":[],"cols":{},"cells":[]})"_s;
    // "rows" is empty and matches "rc":0, so the reader gets past it and the failure is that of
    // "cols".
    TListino_GrigliaPrezzi_JSONReader reader;
    EXPECT_EQ(reader.String_to_Obj(nonArray), nullptr);
    EXPECT_EQ(reader.Messages().value(0), uR"([ReadColumnHeaders] "cols" is missing or not an array)"_s);

    // Texts that are not a JSON object give no grid.
    for (const QString& t : {QString(), u"{"_s, u"[]"_s, u"null"_s, u"12"_s, u"{\"rc\":0}x"_s})
        EXPECT_EQ(TListino_GrigliaPrezzi_JSONReader::String_to_Obj_STATIC(t), nullptr) << t.toStdString();
}

TEST(TListino_GrigliaPrezzi_JSON, ASizeTheTextDoesNotHoldAllocatesNothing) {
    // Counts far beyond the elements present are refused before the grid is sized.
    TListino_GrigliaPrezzi g = Griglia2x3();
    // 1000 rows and 1024 columns are exactly the upper limits, so the header passes. Only the
    // comparison with the empty "rows" stops a grid of 1,024,000 cells.
    const auto jo =
        TJSONObject::ParseJSONObject(uR"({"id":"{X}","rc":1000,"cc":1024,"rows":[],"cols":[],"cells":[]})"_s);
    ASSERT_NE(jo, nullptr);
    TListino_GrigliaPrezzi_JSONReader reader;
    EXPECT_FALSE(reader.Read(jo.get(), &g));
    EXPECT_EQ(reader.Messages().value(0), uR"([ReadColumnHeaders] "rows" holds 0 elements, expected 1000)"_s);
    // A failed read does not restore the target: the former 2 by 3 content is gone while the new
    // id is already set. The grid must not be used after Read returns false.
    EXPECT_EQ(g.Righe_Numero(), 0);
    EXPECT_EQ(g.Colonne_Numero(), 0);
    EXPECT_EQ(g.Items_Count(), 0);
    EXPECT_EQ(g.GrigliaPrezziId(), u"{X}"_s);  // what was read before the failure
}

TEST(TListino_GrigliaPrezzi_JSON, NullArgumentsAreAnswersNotCrashes) {
    TListino_GrigliaPrezzi g;
    TJSONObject jo;
    TListino_GrigliaPrezzi_JSONReader reader;
    EXPECT_FALSE(reader.Read(nullptr, &g));
    EXPECT_FALSE(reader.Read(&jo, nullptr));
    EXPECT_EQ(reader.Read_CreateModel(nullptr), nullptr);
    // Three refused calls leave three messages, so the list grows across these calls on the same
    // reader and each null argument adds one.
    EXPECT_EQ(reader.ErrorsCount(), 3);
    EXPECT_FALSE(TListino_GrigliaPrezzi_JSONWriter::GetInstance()->Write(nullptr, &g));
    EXPECT_FALSE(TListino_GrigliaPrezzi_JSONWriter::GetInstance()->Write(&jo, nullptr));
    EXPECT_EQ(TListino_GrigliaPrezzi_JSONWriter::Obj_to_String_STATIC(nullptr), QString());
    // The refused write with a null grid has left the target object without any pair.
    EXPECT_EQ(jo.Count(), 0);
}

TEST(TListino_GrigliaPrezzi_JSON, SharedReaderAndWriterAreSingletons) {
    EXPECT_EQ(TListino_GrigliaPrezzi_JSONReader::GetInstance(), TListino_GrigliaPrezzi_JSONReader::GetInstance());
    EXPECT_EQ(TListino_GrigliaPrezzi_JSONWriter::GetInstance(), TListino_GrigliaPrezzi_JSONWriter::GetInstance());
    // The shared instance reads the sample just as a local reader does, and the result equals the
    // grid built by hand.
    const auto g = TListino_GrigliaPrezzi_JSONReader::GetInstance()->String_to_Obj(kTesto2x3);
    ASSERT_NE(g, nullptr);
    const TListino_GrigliaPrezzi atteso = Griglia2x3();
    EXPECT_TRUE(g->IsEqualTo(&atteso));
}

}  // namespace
