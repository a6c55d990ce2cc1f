// The font sizes of the print settings screens: how a size is shown, what a stored size opens
// as, the steps held at their ends and the content size accepted for a save.

#include <gtest/gtest.h>

#include "Printing/DimensioneCaratteri_ViewModelHelper_Unit.h"
#include "ItalianLocale_TestSupport.h"

using namespace Qt::StringLiterals;

namespace PrintFontSizes_Test_detail {

using H = TDimensioneCaratteri_ViewModelHelper;

class PrintFontSizes : public calvexa_test::TItalianLocaleTest {};

TEST_F(PrintFontSizes, ShownAndOpened) {
    EXPECT_EQ(H::Testo(10), u"10"_s);
    EXPECT_EQ(H::Testo(10.5), u"10,50"_s);
    // A stored size out of range opens as 10 for the content and 12 for the title: 6.99 gives
    // both. Above 40 the two part: 45 is past the content's limit and gives 10, yet stands as a
    // title of 45.
    const struct {
        double Stored, Content, Title;
    } casi[] = {{5, 10, 12}, {6.99, 10, 12}, {7, 7, 7}, {40, 40, 40}, {45, 10, 45}, {50, 10, 50}, {50.5, 10, 12}, {0, 10, 12}};
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(H::Contenuto_Valido(c.Stored), c.Content) << c.Stored;
        EXPECT_DOUBLE_EQ(H::Titolo_Valido(c.Stored), c.Title) << c.Stored;
    }
}

TEST_F(PrintFontSizes, StepsStopAtTheEnds) {
    // Passo gets its range from the caller, so the same step up from 40 stays at 40 under the
    // content's limits and reaches 41 under the title's.
    const struct {
        double From;
        int Delta;
        double Min, Max, To;
    } casi[] = {{40, 1, H::kContenuto_Min, H::kContenuto_Max, 40}, {7, -1, H::kContenuto_Min, H::kContenuto_Max, 7},
                {10, 1, H::kContenuto_Min, H::kContenuto_Max, 11}, {50, 1, H::kTitolo_Min, H::kTitolo_Max, 50},
                {7, -1, H::kTitolo_Min, H::kTitolo_Max, 7},       {40, 1, H::kTitolo_Min, H::kTitolo_Max, 41}};
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(H::Passo(c.From, c.Delta, c.Min, c.Max), c.To) << c.From << " " << c.Delta;
}

TEST_F(PrintFontSizes, ContentSizeForASave) {
    // With Automatic set the points are not judged: 45, past the 40 where a chosen size ends, is
    // accepted and stored as 0.
    const struct {
        bool Automatic;
        double Points;
        bool Ok;
        double Stored;
    } casi[] = {{true, 45, true, 0}, {false, 7, true, 7}, {false, 40, true, 40}, {false, 6.5, false, 0}, {false, 40.5, false, 0}};
    for (const auto& c : casi) {
        // No case expects -1, so the 0 of a refused size shows that the call writes the value even
        // when it returns false.
        double v = -1;
        QString errore;
        EXPECT_EQ(H::Contenuto_DaSalvare(c.Automatic, c.Points, v, errore), c.Ok) << c.Points;
        EXPECT_DOUBLE_EQ(v, c.Stored) << c.Points;
        EXPECT_EQ(errore, c.Ok ? QString() : u"Errore: \"Dimensione dei caratteri in stampa\"."_s);
    }
}

}  // namespace PrintFontSizes_Test_detail
