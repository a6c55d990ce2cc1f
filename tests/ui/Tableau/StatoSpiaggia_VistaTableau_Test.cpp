// The tableau as the beach window's side view: a tapped booking or free cell closes the view and
// is what the window reads back when it closes.
#include <gtest/gtest.h>

#include <QTest>
#include <QUrl>
#include <QWidget>

#include "Foundation/DateTimeCore_Unit.h"
#include "UI/Finestra/StatoSpiaggia_Viste_Unit.h"
#include "UI/Tableau/Frame_Tableau_Browser_Unit.h"
#include "UI/Tableau/StatoSpiaggia_VistaTableau_Unit.h"

using namespace Qt::StringLiterals;

// Drives the side view through the links its frame handles and reads the choice back as the window
// would. Each link leads to the close callback, awaited through the event loop, and only then is
// the choice read. The callback's flag is false even when something was chosen, so the choice must
// come from the two getters, which exclude each other: a booking id or a free cell.
TEST(TableauSideView, TheTappedBookingOrFreeCellIsHandedToTheWindowOnClose) {
    QWidget finestra;
    std::unique_ptr<IStatoSpiaggia_VistaLaterale> vista = StatoSpiaggia_VistaTableau_Crea(&finestra);
    ASSERT_TRUE(vista);
    auto* frame = dynamic_cast<TFrame_Tableau_Browser*>(vista->Widget());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->parentWidget(), &finestra);
    int chiusure = 0;
    vista->SetOnClose([&](bool a_confermato) {
        EXPECT_FALSE(a_confermato);
        ++chiusure;
    });
    QString spot;
    TDateTime da = 0;
    int32_t giorni = 0;
    EXPECT_TRUE(vista->Tableau_ApriPOId().isEmpty());
    EXPECT_FALSE(vista->Tableau_Aggiungi(spot, da, giorni));

    // The id arrives percent-encoded: %7BB1%7D must come back as {B1}.
    frame->GestisciLink(u"show_booking?id=%7BB1%7D"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiusure == 1; }, calvexa_test::kHangMs));
    EXPECT_EQ(vista->Tableau_ApriPOId(), u"{B1}"_s);
    EXPECT_FALSE(vista->Tableau_Aggiungi(spot, da, giorni));

    // Shown again: the earlier choice is forgotten.
    vista->Prepara(u"b"_s, nullptr);
    EXPECT_TRUE(vista->Tableau_ApriPOId().isEmpty());
    // The date travels as a whole day number and must decode to the same day.
    frame->GestisciLink(u"add_booking?spot_id=S01&date=%1&days=3"_s.arg(int(EncodeDate(2024, 7, 2))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiusure == 2; }, calvexa_test::kHangMs));
    EXPECT_TRUE(vista->Tableau_ApriPOId().isEmpty());
    ASSERT_TRUE(vista->Tableau_Aggiungi(spot, da, giorni));
    EXPECT_EQ(spot, u"S01"_s);
    EXPECT_EQ(da, EncodeDate(2024, 7, 2));
    EXPECT_EQ(giorni, 3);
}
