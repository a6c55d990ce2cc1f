/*
 * Draws small beaches built in memory and checks the outcome by sampling pixels at computed
 * places, by comparing whole pictures, and by reading the counts and lists a drawing leaves in its
 * renderer. A typical test makes spots, hands them to a beach, sets options, fills a state map and
 * calls Disegna. The metres-to-pixels factor is read from the info object after that call, since
 * it belongs to the bitmap just prepared. Another group exercises the spot move arrows without any
 * beach: angle, picture, colour, kept lines and the device rectangles they paint in. Shadows and
 * arrow lines are kept beyond one drawing, so the tests on them compare build counts or push older
 * entries out first.
 */
#include <gtest/gtest.h>
#include "Foundation/Exception_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Modelli/Disegno/BeachView_SharedState_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Disegno/ColoriCelle_Unit.h"
#include "../DisegnaSpiaggiaTestSupport.h"
#include "Modelli/Disegno/DisegnaSpiaggia_Helpers_Unit.h"
#include "Modelli/Disegno/DisegnaSpiaggia_StatoCelle_Unit.h"
#include "../PrenotazioneTestSupport.h"
#include "Modelli/Prenotazione/TBooking_Spot_Displacement_Unit.h"
#include "Modelli/Topologia/TDatiDemo_Topologia_Unit.h"
#include "Modelli/Disegno/TDisegnaSpiaggia_Unit.h"
#include "Modelli/Prenotazione/TElencoDi_Prenotazione_Unit.h"
#include "Modelli/Prezzi/TPeriodoDiOsservazione_Unit.h"
#include "Modelli/Occupazione/TStatoOccupazioneCelle_GiornoOPorzione_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

using namespace Qt::StringLiterals;

namespace TDisegnaSpiaggia_Test_detail {
using namespace disegno_test;
using Stato = TStatoOccupazioneCella_Enum;

// The fixture adds one shared observation period to the common drawing setup. Tests build their
// own beach, options and renderer, so nothing drawn in one is an input of the next, apart from
// what the drawing code itself keeps between drawings.
class DisegnaSpiaggiaTest : public TDisegnoTest {
protected:
    // The whole day of 10 July. Stays, moves and arrivals in the tests are dated around it, so
    // shifting this day changes which bookings count as present, arriving or moving.
    TPeriodoDiOsservazione_SingoloGiorno FOggi{prenotazione_test::D(7, 10), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno};
};

// The longer side of the beach fixes the scale, and the other side follows from it with the
// fraction dropped.
TEST_F(DisegnaSpiaggiaTest, BitmapSizeFollowsBeachAndQuality) {
    struct Caso {
        int maxSize;
        float w, h;
        bool alta;
        QSize atteso;
    };
    // Worked through for the first row: 3996 / 50 m = 79.92 px/m, and 20 m * 79.92 = 1598.4, cut
    // to 1598. In the last row the height is the longer side: 1948 / 40 m = 48.7 px/m, and 10 m *
    // 48.7 = 487.
    const Caso casi[] = {
        {8192, 50, 20, true, QSize(3996, 1598)},  // 79.92 px/m
        {8192, 50, 20, false, QSize(1948, 779)},  // 38.96 px/m
        {2048, 50, 20, true, QSize(2048, 819)},   // below 4096 the maximum itself
        {8192, 10, 40, false, QSize(487, 1948)},  // the longer side fills the bitmap
    };
    for (const Caso& c : casi) {
        // The limit must be set before PreparaBitmap, which derives the size from it. A new info
        // object for each case keeps the scale of one case out of the next.
        TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(c.maxSize);
        auto info = Info(c.alta);
        info->FInModalitaEditazione = true;  // declared size, not the minimal one
        std::vector<std::unique_ptr<TCellaNelSettore>> celle;
        celle.push_back(Posto(u"A1"_s, 1, 1));
        auto s = Spiaggia(c.w, c.h, 11, std::move(celle));
        QImage bmp;
        TDisegnaSpiaggia::PreparaBitmap(info.get(), s.get(), &bmp);
        EXPECT_EQ(bmp.size(), c.atteso) << c.w << "x" << c.h << " alta " << c.alta;
    }
}

// Goes through palettes, occupancy states and selection, and takes the expected colours from the
// same palette table the renderer is told to use. A palette can therefore be recoloured without
// touching the test, while a renderer picking the wrong entry fails.
TEST_F(DisegnaSpiaggiaTest, PlainSpotColoursByPaletteStateAndSelection) {
    const Stato stati[] = {Stato::StatoOccupazioneCella_Libera, Stato::StatoOccupazioneCella_Occupata_SoloMattina,
                           Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio, Stato::StatoOccupazioneCella_Occupata_GiornoIntero};
    // Background of the test beach as the samples should see it. It is the expected colour outside
    // the spot and, for a spot that is not selected, inside it as well.
    const QColor sfondo = QColor::fromRgba(0xFF202020);
    for (int palette : {1, 2, 3, 31}) {
        TColoriCelle colori;
        TColoriCelle_Factory::Prepara(palette, &colori);
        for (Stato stato : stati) {
            for (bool selezionato : {false, true}) {
                std::vector<std::unique_ptr<TCellaNelSettore>> celle;
                // A spot of 4 x 4 m at (4, 4) on a 12 x 12 m beach leaves 4 m free on each side,
                // so the samples taken just outside its edges still fall on the bitmap.
                celle.push_back(Posto(u"A1"_s, 4, 4, 4, 4));
                auto s = Spiaggia(12, 12, 0, std::move(celle));
                auto info = Info();
                // Text is switched off for free and busy spots alike, because glyphs in the middle
                // of the spot would spoil the sample taken at its centre.
                info->FCfg->FSpotTextFree = TDisegno_TestoNellaCella_Quale_Enum2::st_Libero_PostiCollegati;  // no text
                info->FCfg->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Libero_PostiCollegati;
                if (selezionato) info->FCelleSelezionate->Add(u"A1"_s);
                TDisegnaSpiaggia_StatoCelle_Mappa mappa;
                TInfoCella ic;
                ic.a_statoPO = stato;
                mappa.SetInfoCella(u"A1"_s, ic);
                TDisegnaSpiaggia r;
                // Must match the palette prepared in colori above; otherwise the expected brushes
                // and the drawn ones come from different tables.
                r.SetQualiColori(palette);
                QImage bmp = Disegna(r, info.get(), s.get(), &mappa, &FOggi);
                const float f = info->FConvertitoreMetriPixels->FFattoreDiScala_Metri_Pixels;
                // Position and size are truncated to whole pixels one by one, as for a drawn spot.
                // At 40.96 px/m, for example, 4 m is 163.84 px and becomes 163, so an untruncated
                // rectangle would be almost a pixel off.
                const QRectF R(std::trunc(4 * f), std::trunc(4 * f), std::trunc(4 * f), std::trunc(4 * f));
                const TColoriCellaInsieme* set = colori.PerStato(stato)->Get(selezionato);
                // Only a selected plain spot is filled. One that is not selected is just an
                // outline, and its centre must still show the beach background.
                const QColor centroAtteso = selezionato ? QColor::fromRgba(set->FFillBrush.Color) : sfondo;
                SCOPED_TRACE(testing::Message() << "palette " << palette << " stato " << int(stato) << " sel " << selezionato);
                // The allowance of 6 absorbs small rounding from blending; it is far below the
                // distance of 30 that the outline check further down demands as a sign of paint.
                EXPECT_LE(Distanza(Pixel(bmp, R.center().x(), R.center().y()), centroAtteso), 6);
                // Eight pixels beyond the edge is clear of the outline, so any colour found there
                // means that the spot was drawn too large or in the wrong place.
                EXPECT_LE(Distanza(Pixel(bmp, R.right() + 8, R.center().y()), sfondo), 6);
                EXPECT_LE(Distanza(Pixel(bmp, R.left() - 8, R.top() - 8), sfondo), 6);
                if (!selezionato) {
                    // The outline in the perimeter colour crosses the row through the centre.
                    const QColor perimetro = QColor::fromRgba(set->FPerimeterBrush.Color);
                    // One match among the three columns is enough, since an antialiased line on
                    // the left edge may put most of its colour on either side of it.
                    bool trovato = false;
                    for (int x = int(R.left()) - 1; x <= int(R.left()) + 1; ++x) {
                        const QColor c = Pixel(bmp, x, R.center().y());
                        // Antialiased: a blend of the outline with the background, leaning to the outline's hue.
                        trovato |= Distanza(c, sfondo) > 30 && Distanza(c, perimetro) < Distanza(sfondo, perimetro);
                    }
                    EXPECT_TRUE(trovato);
                }
            }
        }
    }
}

// Checks that a morning stay marks the left side of the spot and an afternoon stay the right side,
// and that neither marks the other side. Testing both sides in each state also catches an arc
// drawn all the way round.
TEST_F(DisegnaSpiaggiaTest, HalfDaySpotsGetTheirHalfArc) {
    const QColor sfondo = QColor::fromRgba(0xFF202020);
    for (Stato stato : {Stato::StatoOccupazioneCella_Occupata_SoloMattina, Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio}) {
        std::vector<std::unique_ptr<TCellaNelSettore>> celle;
        celle.push_back(Posto(u"A1"_s, 4, 4, 4, 4));
        auto s = Spiaggia(12, 12, 0, std::move(celle));
        auto info = Info();
        info->FCfg->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Libero_PostiCollegati;
        info->FCelleSelezionate->Add(u"A1"_s);  // fill only, so the red arc stands alone outside
        TDisegnaSpiaggia_StatoCelle_Mappa mappa;
        TInfoCella ic;
        ic.a_statoPO = stato;
        mappa.SetInfoCella(u"A1"_s, ic);
        TDisegnaSpiaggia r;
        QImage bmp = Disegna(r, info.get(), s.get(), &mappa, &FOggi);
        const float f = info->FConvertitoreMetriPixels->FFattoreDiScala_Metri_Pixels;
        const QRectF R(std::trunc(4 * f), std::trunc(4 * f), std::trunc(4 * f), std::trunc(4 * f));
        // Tells the arc from the background by hue rather than by exact colour, because its edge
        // is antialiased. The background has 32 in each channel and fails on red, which must
        // exceed 90.
        auto rosso = [&](double x) {
            const QColor c = Pixel(bmp, x, R.center().y());
            return c.red() > 90 && c.green() < 60 && c.blue() < 60;
        };
        // The two columns probed on each side mirror each other: QRectF::right() is already the
        // first column outside the spot, so right + 1 and right + 2 lie as far out as left - 2 and
        // left - 3. Either column will do, as the arc may cover just one of them fully.
        const bool sinistra = rosso(R.left() - 2) || rosso(R.left() - 3);
        const bool destra = rosso(R.right() + 1) || rosso(R.right() + 2);
        SCOPED_TRACE(int(stato));
        // Morning: the left half; afternoon: the right half.
        EXPECT_EQ(sinistra, stato == Stato::StatoOccupazioneCella_Occupata_SoloMattina);
        EXPECT_EQ(destra, stato == Stato::StatoOccupazioneCella_Occupata_SoloPomeriggio);
        // Above the spot nothing may be painted in either state, which also shows that the arc
        // stays close to the edge.
        EXPECT_LE(Distanza(Pixel(bmp, R.center().x(), R.top() - 12), sfondo), 6);
    }
}

// Draws the same beach with and without a hidden second spot and expects equal pictures. The
// counters and the recorded positions are returned through the two reference parameters, because
// the renderer is local to the lambda.
TEST_F(DisegnaSpiaggiaTest, HiddenSpotLeavesNoTrace) {
    auto disegna = [&](bool conNascosto, int& occupati, int& posizioni) {
        std::vector<std::unique_ptr<TCellaNelSettore>> celle;
        celle.push_back(Posto(u"A1"_s, 2, 2, 2, 2, 12));
        if (conNascosto) celle.push_back(Posto(u"A2"_s, 6, 2, 2, 2, 12, false));
        auto s = Spiaggia(12, 8, 11, std::move(celle));
        s->Settori()->ReadOnlyList().front()->Celle();
        auto info = Info();
        // With the declared size of 12 x 8 m both runs give bitmaps of one size. A size fitted to
        // the spots could differ between them, and the pictures would then be unequal for a reason
        // this test is not about.
        info->FInModalitaEditazione = true;
        info->FDraw_SpotDisplacements = true;  // positions are recorded
        TDisegnaSpiaggia_StatoCelle_Mappa mappa;
        TInfoCella ic;
        ic.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
        // The hidden spot is registered as fully occupied in both runs. If the renderer drew or
        // counted it, the busy icon or an occupied count of 1 would show it.
        mappa.SetInfoCella(u"A2"_s, ic);
        TDisegnaSpiaggia r;
        QImage bmp = Disegna(r, info.get(), s.get(), &mappa, &FOggi);
        occupati = r.QuickStats().OmbrelloniOccupati;
        posizioni = r.SlotPositionList()->Count();
        return bmp;
    };
    int occ1 = 0, pos1 = 0, occ2 = 0, pos2 = 0;
    const QImage senza = disegna(false, occ1, pos1);
    const QImage con = disegna(true, occ2, pos2);
    EXPECT_EQ(senza, con);
    EXPECT_EQ(occ2, 0);
    // Two spots exist in the second run but one position is recorded, so a spot's place in this
    // list cannot be taken for its index in the sector.
    EXPECT_EQ(pos2, 1);
}

// Drawing must not depend on what a renderer did before: the second drawing meets filled caches,
// and the renderer made at the end starts with its own state empty. All three pictures must agree.
TEST_F(DisegnaSpiaggiaTest, TwoDrawingsOfTheSameInputAreIdentical) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    // The three spots use different icon types, one is selected and one is busy with an arrival,
    // so several drawing paths run twice within a single comparison.
    celle.push_back(Posto(u"A1"_s, 2, 2, 2, 2, 12));
    celle.push_back(Posto(u"A2"_s, 6, 2, 2, 2, 13));
    celle.push_back(Posto(u"A3"_s, 10, 2, 2, 2, 401));
    auto s = Spiaggia(14, 8, 11, std::move(celle), 0);
    auto info = Info(true);
    info->FCelleSelezionate->Add(u"A3"_s);
    TDisegnaSpiaggia_StatoCelle_Mappa mappa;
    TInfoCella ic;
    ic.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
    ic.a_numArrivi = 1;
    mappa.SetInfoCella(u"A2"_s, ic);
    TDisegnaSpiaggia r;
    const QImage primo = Disegna(r, info.get(), s.get(), &mappa, &FOggi);
    const QImage secondo = Disegna(r, info.get(), s.get(), &mappa, &FOggi);
    // Has to come before memcmp, which reads as many bytes from the second buffer as the first one
    // holds.
    ASSERT_EQ(primo.sizeInBytes(), secondo.sizeInBytes());
    EXPECT_EQ(0, memcmp(primo.constBits(), secondo.constBits(), size_t(primo.sizeInBytes())));
    TDisegnaSpiaggia altro;
    EXPECT_EQ(primo, Disegna(altro, info.get(), s.get(), &mappa, &FOggi));
}

// Separates having no occupancy at all from having an empty one. With a null state the spot is
// drawn but not counted as free; with a map that has no entry for it, the spot is free and
// counted.
TEST_F(DisegnaSpiaggiaTest, WithoutOccupancyEverySpotIsFreeAndUncounted) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    celle.push_back(Posto(u"A1"_s, 2, 2, 2, 2, 12));
    auto s = Spiaggia(8, 8, 11, std::move(celle));
    auto info = Info();
    TDisegnaSpiaggia r;
    Disegna(r, info.get(), s.get(), nullptr, &FOggi);
    EXPECT_EQ(r.QuickStats().OmbrelloniLiberi, 0);
    TDisegnaSpiaggia_StatoCelle_Mappa vuota;
    Disegna(r, info.get(), s.get(), &vuota, &FOggi);
    EXPECT_EQ(r.QuickStats().OmbrelloniLiberi, 1);
    EXPECT_EQ(r.QuickStats().BeachId, u"{SP}"_s);
}

TEST_F(DisegnaSpiaggiaTest, NullDeviceDrawsNothing) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    auto s = Spiaggia(8, 8, 11, std::move(celle));
    auto info = Info();
    TDisegnaSpiaggia r;
    QImage vuota;
    // An image without pixels and a missing image are both reported by a false return value
    // instead of an exception, so a caller has to look at the result before using the picture.
    EXPECT_FALSE(r.DisegnaSpiaggia(info.get(), &FOggi, nullptr, nullptr, s.get(), &vuota));
    EXPECT_FALSE(r.DisegnaSpiaggia(info.get(), &FOggi, nullptr, nullptr, s.get(), nullptr));
}

// A guest leaves {A1} after 10 July and is on {A2} from 11 July. The drawing of 10 July must yield
// one arrow between the two spots, with its geometry already in pixels.
TEST_F(DisegnaSpiaggiaTest, SpotMoveArrowsPointFromTheSpotLeftToTheSpotTaken) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    celle.push_back(Posto(u"{A1}"_s, 2, 4, 2, 2, 12));
    celle.push_back(Posto(u"{A2}"_s, 14, 4, 2, 2, 12));
    auto s = Spiaggia(20, 10, 11, std::move(celle));
    auto info = Info();
    // Without this option no arrow is asked for. It also makes the renderer record the spots'
    // positions, from which the ends of the arrow come.
    info->FDraw_SpotDisplacements = true;
    auto bookings = std::make_unique<TElencoDi_Prenotazione>();
    auto b = prenotazione_test::Prenotazione(prenotazione_test::D(7, 8), prenotazione_test::D(7, 14), {u"{A1}", u"{A2}"});
    b->Id = u"{B1}"_s;
    auto mossa = std::make_unique<TBooking_Spot_Displacement>();
    // The number and the booking id together identify the arrow: the lookup below asks for {B1}
    // and 1. A booking with several moves needs a different number for each.
    mossa->SpostamentoNum = 1;
    mossa->Da_SpotId = u"{A1}"_s;
    mossa->Da_LastDate = prenotazione_test::D(7, 10);
    mossa->A_SpotId = u"{A2}"_s;
    mossa->A_FirstDate = prenotazione_test::D(7, 11);
    b->SpotDisplacementList_CreateIfNecessary()->Add(std::move(mossa));
    bookings->Add(std::move(b));
    // The state map stays empty, so both spots look free; the arrow comes from the moves stored in
    // the bookings and not from the occupancy.
    TDisegnaSpiaggia_StatoCelle_Mappa mappa;
    TDisegnaSpiaggia r;
    Disegna(r, info.get(), s.get(), &mappa, &FOggi, bookings.get());
    std::unique_ptr<TSpotDisplacement_Draw_List> frecce = r.SpotDisplacement_DrawList_GetTakeOwnership();
    ASSERT_TRUE(frecce);
    ASSERT_EQ(frecce->Count(), 1);
    // Taking the list hands its ownership over and leaves the renderer without one. A second call
    // before the next drawing gives null, not an empty list.
    EXPECT_FALSE(r.SpotDisplacement_DrawList_GetTakeOwnership());
    const TSpotDisplacement_Draw_Item* item = frecce->Find(u"{B1}"_s, 1);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsToday);  // overnight: the tomorrow kind, index 0
    EXPECT_EQ(item->ArrowBitmapIndex, 0);
    EXPECT_EQ(item->LineColor, 0xFF4DD0E1u);
    EXPECT_FLOAT_EQ(item->Angle, 90);  // the upward picture turned to point right
    EXPECT_DOUBLE_EQ(item->EndPoint.y(), item->StartPoint.y());
    // The line ends 16 pixels before the real target. The move runs exactly to the right, so the
    // whole shortening shows in x and y stays equal.
    EXPECT_DOUBLE_EQ(item->EndPoint.x(), item->ActualEndPoint.x() - 16);
    EXPECT_GT(item->ActualEndPoint.x(), item->StartPoint.x());
    EXPECT_EQ(item->StartSlotId, u"{A1}"_s);
    EXPECT_EQ(item->EndSlotId, u"{A2}"_s);

    // Another day: the move does not concern it.
    TPeriodoDiOsservazione_SingoloGiorno altroGiorno(prenotazione_test::D(7, 12), TSingoloGiorno_Porzione_Enum::TuttoIlGiorno);
    // Drawing again makes a new list even though the earlier one was taken. On 12 July neither
    // date of the move matches, so the list is present and empty, which differs from the null seen
    // above.
    Disegna(r, info.get(), s.get(), &mappa, &altroGiorno, bookings.get());
    frecce = r.SpotDisplacement_DrawList_GetTakeOwnership();
    ASSERT_TRUE(frecce);
    EXPECT_EQ(frecce->Count(), 0);
}

// Combines the two helpers as a drawing would: the angle is computed from the two ends, the
// picture is turned by it, and the centre of mass of the opaque pixels tells where the tip went. A
// wrong sign in either helper sends the tip the opposite way.
TEST(TSpotDisplacement_DrawHelper, RotatedArrowPointsAlongTheMove) {
    // An upward arrow: one opaque pixel at the top centre of a transparent square.
    QImage su(33, 33, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill the stray ones could pass the alpha
    // test and shift the centre of mass.
    su.fill(Qt::transparent);
    // The width of 33 is odd, so column 16 is the exact middle and the tip has no sideways bias
    // before it is turned.
    for (int y = 0; y < 4; ++y) su.setPixel(16, y, 0xFFFF0000);
    struct Caso {
        QPointF a, b;
        float angolo;
        int dx, dy;  // where the tip must lie from the centre
    };
    const Caso casi[] = {
        {{0, 0}, {0, 10}, -180, 0, 1},  // down the screen
        {{0, 10}, {0, 0}, 0, 0, -1},    // up
        {{0, 0}, {10, 0}, 90, 1, 0},    // right
        {{10, 0}, {0, 0}, -90, -1, 0},  // left
    };
    for (const Caso& c : casi) {
        const float angolo = TSpotDisplacement_DrawHelper::CalcBitmapAngleDeg(c.a, c.b);
        // Angles are compared modulo a full turn: 180 against an expected -180 gives 180 + 180 +
        // 720 = 1080, and the remainder is 0. Adding 720 keeps the dividend positive, since fmod
        // takes the sign of its dividend.
        EXPECT_NEAR(std::fmod(angolo - c.angolo + 720, 360), 0, 1e-3);
        auto ruotata = TSpotDisplacement_DrawHelper::RotateBitmap_AngleDeg(&su, angolo);
        ASSERT_TRUE(ruotata);
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < ruotata->height(); ++y)
            for (int x = 0; x < ruotata->width(); ++x)
                if (qAlpha(ruotata->pixel(x, y)) > 128) {
                    // Pixels that are at least about half opaque count equally; the faint ones
                    // left by smoothing during the rotation are ignored.
                    sx += x;
                    sy += y;
                    ++n;
                }
        ASSERT_GT(n, 0);
        // Offset of the tip from the centre of the turned picture, whose size may differ from the
        // source. For the unturned source the rows 0 to 3 have the mean 1.5, and 1.5 - 16.5 = -15.
        const double cx = sx / n - ruotata->width() / 2.0, cy = sy / n - ruotata->height() / 2.0;
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        if (c.dx != 0) {
            EXPECT_GT(cx * c.dx, 8);
        }
        if (c.dy != 0) {
            // Multiplying by the expected direction makes one test serve both signs: -15 * -1 = 15
            // passes, while a tip on the wrong side gives a negative number. The axis with
            // direction 0 is not checked.
            EXPECT_GT(cy * c.dy, 8);
        }
    }
    // A missing source picture gives a null result, so callers have to test the pointer.
    EXPECT_FALSE(TSpotDisplacement_DrawHelper::RotateBitmap_AngleDeg(nullptr, 10));
}

// GetBitmap returns the picture and writes the matching line colour into its last argument. The
// first flag chooses between the arrows of the day and the overnight ones, which accept fewer
// indexes.
TEST(TSpotDisplacement_DrawHelper, ArrowPicturesAndColours) {
    uint32_t colore = 0;
    EXPECT_NE(TSpotDisplacement_DrawHelper::GetBitmap(true, 0, colore), nullptr);
    EXPECT_EQ(colore, 0xFFFF1744u);
    const QImage* primo = TSpotDisplacement_DrawHelper::GetBitmap(true, 0, colore);
    // An index past the pictures of the day falls back to the first picture, the very same
    // pointer, yet its colour is 0xFFFF0000 and not the 0xFFFF1744 of index 0. Picture and colour
    // must therefore not be assumed to go together for large indexes.
    EXPECT_EQ(TSpotDisplacement_DrawHelper::GetBitmap(true, 9, colore), primo);
    EXPECT_EQ(colore, 0xFFFF0000u);
    TSpotDisplacement_DrawHelper::GetBitmap(true, 4, colore);
    EXPECT_EQ(colore, 0xFFFFF176u);
    TSpotDisplacement_DrawHelper::GetBitmap(false, 0, colore);
    EXPECT_EQ(colore, 0xFF4DD0E1u);
    // The overnight kind has no such fallback: index 0 is valid and index 1 already throws.
    EXPECT_THROW(TSpotDisplacement_DrawHelper::GetBitmap(false, 1, colore), Exception);
}

// An arrow's line and shadow are kept from one drawing to the next: each arrow, drawn after any
// other, draws its own pixels, and one that differs from another in a single input draws others.
TEST(TSpotDisplacement_DrawHelper, EachArrowDrawsItsOwnLineAndShadowWhateverWasDrawnBefore) {
    struct TCaso {
        const char* Nome;
        bool Alta, Selezionata, Oggi;
        int32_t Indice;
        QPointF Da, A;
    };
    // The first row is the reference for the rest. "a fraction further" moves one end by half a
    // pixel, which a key rounded to whole pixels would miss. "moved whole" keeps the vector (160,
    // 65) and shifts both ends by 10, which a key made of the vector alone would confuse with the
    // base.
    const TCaso casi[] = {
        {"base", false, false, true, 0, {20, 30}, {180, 95}},
        {"another colour", false, false, true, 2, {20, 30}, {180, 95}},
        {"overnight", false, false, false, 0, {20, 30}, {180, 95}},
        {"selected", false, true, true, 0, {20, 30}, {180, 95}},
        {"high quality", true, false, true, 0, {20, 30}, {180, 95}},
        {"a fraction further", false, false, true, 0, {20, 30}, {180.5, 95}},
        {"moved whole", false, false, true, 0, {30, 30}, {190, 95}},
        {"other way", false, false, true, 0, {180, 95}, {20, 30}},
    };
    const auto disegna = [](const TCaso& c) {
        QImage bmp(260, 160, QImage::Format_ARGB32_Premultiplied);
        // An opaque, coloured ground lets the translucent shadow show in the compared pixels.
        bmp.fill(0xFF336699);
        QPainter p(&bmp);
        p.setRenderHint(QPainter::Antialiasing, true);
        float angolo = 0;
        TSpotDisplacement_DrawHelper::Draw(&p, c.Alta, c.Selezionata, c.Oggi, c.Indice, c.Da, c.A, angolo);
        p.end();
        return bmp;
    };
    // Enough other arrows drawn that nothing kept from before serves the next one.
    const auto daCapo = [] {
        QImage altro(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&altro);
        // Draw writes the angle it used into this variable; the test has no use for the value, but
        // the parameter needs a place to go.
        float angolo = 0;
        // Each of the 1100 ends is distinct, from 3 to just under 4, so no arrow can reuse the
        // line kept for another. Dividing by 1100.0 matters: an integer division would give 0 for
        // all of them.
        for (int k = 0; k < 1100; ++k)
            TSpotDisplacement_DrawHelper::Draw(&p, false, false, true, 0, {2, 2}, {3 + k / 1100.0, 2}, angolo);
    };
    daCapo();
    const QImage base = disegna(casi[0]);
    std::vector<QImage> dopoLaBase;
    // Drawn one after the other without a flush, so each arrow meets whatever its predecessors
    // left behind.
    for (const TCaso& c : casi) dopoLaBase.push_back(disegna(c));
    for (size_t i = 0; i < std::size(casi); ++i) {
        SCOPED_TRACE(casi[i].Nome);
        daCapo();
        // The same arrow drawn after a flush. Equality with the picture from the unbroken run
        // proves that a kept line or shadow of another arrow was not used in its place.
        const QImage sola = disegna(casi[i]);
        EXPECT_EQ(sola, dopoLaBase[i]);
        // Guards the comparison itself: if two cases gave the same pixels, a mix-up between them
        // would go unnoticed.
        if (i > 0) EXPECT_NE(sola, base);
        // Drawn straight after the arrow under test, the base must come out unchanged, which
        // checks the opposite direction of a mix-up.
        EXPECT_EQ(disegna(casi[0]), base);
    }
}

// Every pixel an arrow paints lies in the device rectangles given for it, at the screen's scale and
// at twice it, whatever its slant and length; a long slanting one's rectangles cover less than half
// of its bounds.
TEST(TSpotDisplacement_DrawHelper, AnArrowPaintsOnlyWithinItsDevicePixels) {
    struct TCaso {
        const char* Nome;
        QPointF Da, A;
        bool Alta, Oggi;
        int32_t Indice;
    };
    // The ends are in logical pixels, several of them on fractions, where antialiasing reaches
    // into one more pixel. The last row has equal ends, a line with no direction, and must still
    // be covered.
    const TCaso casi[] = {
        {"across", {40, 300}, {1100, 300}, false, true, 0},
        {"down", {600, 40}, {600, 700}, false, true, 1},
        {"up and left, high quality", {1000, 700}, {120, 90}, true, true, 0},
        {"long and shallow", {30, 200.5}, {1150.25, 268.75}, false, true, 3},
        {"steep", {400.5, 30}, {463.25, 720}, true, false, 0},
        {"short", {500, 400}, {517, 391}, false, true, 4},
        {"no length", {300, 300}, {300, 300}, false, true, 2},
    };
    // At twice the scale also with the pictures smoothed as they are scaled.
    for (const auto& [scala, liscio] : {std::pair{1.0, false}, std::pair{2.0, false}, std::pair{2.0, true}})
        for (const TCaso& c : casi) {
            SCOPED_TRACE(testing::Message() << c.Nome << " at " << scala << (liscio ? ", smoothed" : ""));
            // The image has scale times as many device pixels, and its device pixel ratio lets the
            // painter keep the same logical coordinates. At scale 2 it measures 2400 x 1520, and
            // an arrow end at x = 1100 lands at 2200.
            QImage bmp(int(1200 * scala), int(760 * scala), QImage::Format_ARGB32_Premultiplied);
            bmp.setDevicePixelRatio(scala);
            bmp.fill(Qt::transparent);
            {
                // The inner block ends the painter before the pixels are read, so that the drawing
                // is finished and the image is no longer being painted on.
                QPainter p(&bmp);
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setRenderHint(QPainter::SmoothPixmapTransform, liscio);
                float angolo = 0;
                TSpotDisplacement_DrawHelper::Draw(&p, c.Alta, false, c.Oggi, c.Indice, c.Da, c.A, angolo);
            }
            // Needs the same arguments as the Draw call plus the scale, because the rectangles are
            // in device pixels, like the scan lines read below.
            const std::vector<QRect> dove = TSpotDisplacement_DrawHelper::DevicePixels(c.Alta, c.Oggi, c.Indice, c.Da, c.A, scala);
            ASSERT_FALSE(dove.empty());
            int fuori = 0, dipinti = 0;
            QRect limiti;
            for (int y = 0; y < bmp.height(); ++y) {
                const auto* riga = reinterpret_cast<const QRgb*>(bmp.constScanLine(y));
                for (int x = 0; x < bmp.width(); ++x) {
                    // The bitmap started fully transparent, so an alpha above 0 marks a pixel
                    // touched by the arrow, its line or its shadow, however faintly.
                    if (qAlpha(riga[x]) == 0) continue;
                    ++dipinti;
                    // Uniting a null QRect with a pixel gives that pixel's rectangle, so the
                    // bounds need no special first step.
                    limiti |= QRect(x, y, 1, 1);
                    if (std::none_of(dove.begin(), dove.end(), [&](const QRect& r) { return r.contains(x, y); })) ++fuori;
                }
            }
            // Without a painted pixel the next expectation would hold trivially.
            EXPECT_GT(dipinti, 0);
            EXPECT_EQ(fuori, 0);
            if (std::string(c.Nome) == "long and shallow") {
                int64_t area = 0;
                for (const QRect& r : dove) area += int64_t(r.width()) * r.height();
                // Overlapping rectangles are counted twice in the area, which makes the limit
                // stricter, not looser. The 64-bit sums and the doubled left side avoid both
                // overflow and a division.
                EXPECT_LT(2 * area, int64_t(limiti.width()) * limiti.height());
            }
        }
}

// The shadow cache is shared by renderers and survives them, so the test looks at the growth of
// the build counter and not at its absolute value.
TEST_F(DisegnaSpiaggiaTest, ShadowsAreBuiltOncePerIconSetAndKind) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    for (int i = 0; i < 6; ++i) celle.push_back(Posto(QString::number(i), 2 + i * 3, 2, 2, 2, 15));
    celle.push_back(Posto(u"G"_s, 2, 6, 2, 2, 601));  // games: no shadow
    auto s = Spiaggia(22, 10, 11, std::move(celle));
    auto info = Info();
    TDisegnaSpiaggia_StatoCelle_Mappa mappa;
    TInfoCella ic;
    ic.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
    // Two of the six umbrellas are busy and four are free, so one icon set is needed in both
    // kinds. If shadows were made per spot, the count would grow by six or more.
    mappa.SetInfoCella(u"0"_s, ic);
    mappa.SetInfoCella(u"1"_s, ic);
    const int prima = TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount();
    TDisegnaSpiaggia r;
    Disegna(r, info.get(), s.get(), &mappa, &FOggi);
    Disegna(r, info.get(), s.get(), &mappa, &FOggi);
    const int fatte = TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount() - prima;
    EXPECT_LE(fatte, 2);  // set 15 free and busy (0 when an earlier test made them)
    TDisegnaSpiaggia altro;
    Disegna(altro, info.get(), s.get(), &mappa, &FOggi);
    // A second renderer must find the shadows already made: the growth since the start stays what
    // it was after the first renderer.
    EXPECT_EQ(TDrawShadowSpotBitmapHelper::ShadowCache_BuildCount() - prima, fatte);
}

// Runs the renderer over a whole demo beach with a varied but repeatable mix of states and writes
// the picture to disk for a look. The assertions are light: the drawing succeeds, the file is
// saved and some umbrellas are counted as occupied.
TEST_F(DisegnaSpiaggiaTest, DemoBeachWithBookingsIsSavedAsPicture) {
    std::unique_ptr<TTopologia> topologia = TDatiDemo_Topologia::CreaTopologiaDEMO();
    ASSERT_TRUE(topologia);
    TSpiaggia* spiaggia = topologia->Spiagge()->Find(TDatiDemo_Topologia::SpiaggiaId_DEMO());
    ASSERT_TRUE(spiaggia);
    TQBX_UtilitaBmp::SetMaxBitmapSize_ForTests(0);
    auto info = Info(false);
    info->FCfg->FMostraSimboloDaPagare = true;
    info->FCfg->FMostraSimboloDaPagare_TotaleResiduo = Currency(50);
    info->FTitolo = u"Spiaggia demo - 10/07/2024"_s;
    TDisegnaSpiaggia_StatoCelle_Mappa mappa;
    // Numbers the spots from 1 across all sectors; the remainders below turn this number into a
    // state, so the picture is the same on each run as long as the demo beach is.
    int i = 0;
    for (const auto& settore : spiaggia->Settori()->ReadOnlyList()) {
        for (const auto& cella : settore->Celle()->List()) {
            ++i;
            TInfoCella ic;
            if (i % 3 == 0) ic.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
            // Later rules overwrite earlier ones: spot 21 is divisible by 3 and by 7 and ends up
            // occupied in the morning only, whereas spot 9 keeps the whole day.
            if (i % 7 == 0) ic.a_statoPO = Stato::StatoOccupazioneCella_Occupata_SoloMattina;
            if (i % 11 == 0) ic.a_numArrivi = 1;
            if (i % 13 == 0) ic.a_numSegnalati = 1;
            if (i % 9 == 0) ic.a_maxGG = 20;
            ic.ACountBooking = ic.a_statoPO == Stato::StatoOccupazioneCella_Libera ? 0 : 1;
            mappa.SetInfoCella(cella->CellaId, ic);
            // A spot with an arrival gets booking details even when it is free. Spot 11, for
            // example, matches neither 3 nor 7, yet has an arrival and a stay beginning on 10
            // July.
            if (ic.ACountBooking > 0 || ic.a_numArrivi > 0) {
                TDisegnaSpiaggia_SpotBookingInfo bi;
                bi.BookingStartDate = prenotazione_test::D(7, i % 11 == 0 ? 10 : 5);
                bi.BookingEndDate = prenotazione_test::D(7, 20);
                // The two amounts lie on either side of the limit of 50 set above, so the picture
                // holds spots with the amount due mark and busy spots without it.
                bi.TotaleResiduo = Currency(i % 4 == 1 ? 30 : 80);
                mappa.SetBookingInfo(cella->CellaId, bi);
            }
            mappa.SetGiorni(cella->CellaId, i % 5, ic.ACountBooking > 0 ? 3 : 0);
            if (i == 4) info->FCelleSelezionate->Add(cella->CellaId);
        }
    }
    TDisegnaSpiaggia r;
    QImage bmp;
    TDisegnaSpiaggia::PreparaBitmap(info.get(), spiaggia, &bmp);
    ASSERT_FALSE(bmp.isNull());
    // The map serves twice, as the occupancy of the spots and as the source of their free and busy
    // days; leaving out the last argument would lose the days set with SetGiorni.
    ASSERT_TRUE(r.DisegnaSpiaggia(info.get(), &FOggi, &mappa, nullptr, spiaggia, &bmp, &mappa));
    const QString out = QDir(calvexa_test::TestDataDir()).absoluteFilePath(u"../../build/test_output"_s);
    QDir().mkpath(out);
    EXPECT_TRUE(bmp.save(out + u"/demo_beach.png"_s));
    EXPECT_GT(r.QuickStats().OmbrelloniOccupati, 0);
}

// A busy umbrella of 2 x 2 m at (2, 2) metres.
struct TPostoOccupato {
    // The beach, the options and the map are kept together because a drawing receives plain
    // pointers to them; the object has to live until the drawing is done.
    std::unique_ptr<TSpiaggia> Spiaggia;
    std::unique_ptr<TDisegnaInfo> Info;
    TDisegnaSpiaggia_StatoCelle_Mappa Mappa;
    TPostoOccupato() {
        std::vector<std::unique_ptr<TCellaNelSettore>> celle;
        celle.push_back(Posto(u"{A1}"_s, 2, 2, 2, 2, 12));
        Spiaggia = disegno_test::Spiaggia(10, 8, 11, std::move(celle));
        Info = disegno_test::Info();
        // Text inside the busy spot is turned off and so is the seasonal highlight below, leaving
        // the marks under test as the variable part of the picture.
        Info->FCfg->FSpotTextBusy = TDisegno_TestoNellaCella_Quale_Enum2::st_Libero_PostiCollegati;
        Info->FCfg->FCella_EvidenziaStagionali = false;
        TInfoCella ic;
        ic.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
        ic.ACountBooking = 1;
        Mappa.SetInfoCella(u"{A1}"_s, ic);
    }
    // The spot's rectangle in the drawing just made.
    QRectF R() const {
        // The factor belongs to the last bitmap prepared with this Info, so R() has to be called
        // after the drawing. The spot's position and side are both 2 m, which is why one truncated
        // value fills all four fields.
        const double f = Info->FConvertitoreMetriPixels->FFattoreDiScala_Metri_Pixels;
        const double v = std::trunc(2 * f);
        return QRectF(v, v, v, v);
    }
};

// The bar is split in proportion to the days: 3 free and 1 busy give 3 / 4 = 0.75 of the width in
// green. With no busy day the bar is left out altogether instead of being all green.
TEST_F(DisegnaSpiaggiaTest, BusyDaysBarSplitsFreeAndBusyDays) {
    for (int occupati : {1, 0}) {
        TPostoOccupato t;
        t.Mappa.SetGiorni(u"{A1}"_s, 3, occupati);
        TDisegnaSpiaggia r;
        QImage bmp = Disegna(r, t.Info.get(), t.Spiaggia.get(), &t.Mappa, &FOggi, nullptr, &t.Mappa);
        const QRectF R = t.R();
        const double y = R.bottom() + 2;  // the lower half of the 8-pixel bar, below the icon
        // The translucent carpet of the busy spot lies over the bar: compare the hues.
        auto verde = [&](double a_quota) {
            // The sample is given as a share of the spot's width, so the checks do not depend on
            // the scale. Green must beat red by 30 and blue by 60, which still holds under a tint
            // laid over it.
            const QColor c = Pixel(bmp, R.left() + R.width() * a_quota, y);
            return c.green() > c.red() + 30 && c.green() > c.blue() + 60;
        };
        auto rosso = [&](double a_quota) {
            const QColor c = Pixel(bmp, R.left() + R.width() * a_quota, y);
            return c.red() > 200 && c.green() < 80 && c.blue() < 80;
        };
        SCOPED_TRACE(occupati);
        if (occupati > 0) {
            // Three quarters green, then red to the right edge.
            EXPECT_TRUE(verde(0.1));
            // Samples at 0.7 and 0.8 enclose the border at 0.75 closely, so a split at half or at
            // two thirds would fail.
            EXPECT_TRUE(verde(0.7));
            EXPECT_TRUE(rosso(0.8));
            EXPECT_TRUE(rosso(0.95));
        } else {
            EXPECT_FALSE(verde(0.1));  // no bar at all
            EXPECT_FALSE(rosso(0.95));
        }
    }
}

// The mark depends on the residue, the paid flag and the kind of period. The limit is inclusive:
// with 50 configured, residues of 30 and 50 show the coin and 80 does not; a paid booking shows
// none.
TEST_F(DisegnaSpiaggiaTest, AmountDueMarkUpToTheConfiguredResidue) {
    struct Caso {
        bool pagato;
        int residuo;
        bool atteso;
    };
    auto moneta = [](const QImage& bmp, const QRectF& R) {
        // The coin lies in the top right corner of the spot's box raised by 20 pixels.
        const QColor c = Pixel(bmp, R.left() + 50.0 / 64 * R.width(), R.top() - 20 + 5.0 / 64 * R.height());
        return c.red() > 180 && c.green() < 90 && c.blue() < 90;
    };
    for (const Caso& c : {Caso{false, 30, true}, Caso{false, 50, true}, Caso{false, 80, false}, Caso{true, 0, false}}) {
        // Built anew for each case, so that booking details from the previous one cannot remain in
        // the map.
        TPostoOccupato t;
        t.Info->FCfg->FMostraSimboloDaPagare = true;
        t.Info->FCfg->FMostraSimboloDaPagare_TotaleResiduo = Currency(50);
        TDisegnaSpiaggia_SpotBookingInfo bi;
        bi.BookingStartDate = prenotazione_test::D(7, 5);
        bi.BookingEndDate = prenotazione_test::D(7, 20);
        bi.Pagato = c.pagato;
        bi.TotaleResiduo = Currency(c.residuo);
        t.Mappa.SetBookingInfo(u"{A1}"_s, bi);
        TDisegnaSpiaggia r;
        QImage bmp = Disegna(r, t.Info.get(), t.Spiaggia.get(), &t.Mappa, &FOggi, nullptr);
        EXPECT_EQ(moneta(bmp, t.R()), c.atteso) << c.residuo << " pagato " << c.pagato;
    }
    // Several days: no booking information, no mark.
    TPostoOccupato t;
    t.Info->FCfg->FMostraSimboloDaPagare = true;
    t.Info->FCfg->FMostraSimboloDaPagare_TotaleResiduo = Currency(50);
    TDisegnaSpiaggia_SpotBookingInfo bi;
    // A residue of 10 is well within the limit of 50, so the amount is not what withholds the mark
    // over the week from 8 to 14 July.
    bi.TotaleResiduo = Currency(10);
    t.Mappa.SetBookingInfo(u"{A1}"_s, bi);
    TPeriodoDiOsservazione_PiuGiorni settimana(prenotazione_test::D(7, 8), true, prenotazione_test::D(7, 14), true);
    TDisegnaSpiaggia r;
    QImage bmp = Disegna(r, t.Info.get(), t.Spiaggia.get(), &t.Mappa, &settimana, nullptr);
    EXPECT_FALSE(moneta(bmp, t.R()));
}

// A stay that starts and ends on the same day has both an arrival and a departure to show, and the
// time of day decides which one. The hours 11 and 15 lie on either side of the change at 14.
TEST_F(DisegnaSpiaggiaTest, OneDayStayShowsArrivalBeforeTwoAndDepartureAfter) {
    for (int ora : {11, 15}) {
        // The clock has to be fixed before the drawing, which reads the current time; with the
        // real clock the result would vary with the hour of the run.
        TClock::SetFixedNow(prenotazione_test::DT(7, 10, ora, 0));
        TPostoOccupato t;
        TInfoCella ic;
        ic.a_statoPO = Stato::StatoOccupazioneCella_Occupata_GiornoIntero;
        ic.a_numArrivi = 1;
        // Replaces the entry the constructor stored for this spot, adding the arrival without
        // which the symbol is not called for.
        t.Mappa.SetInfoCella(u"{A1}"_s, ic);
        TDisegnaSpiaggia_SpotBookingInfo bi;
        bi.BookingStartDate = prenotazione_test::D(7, 10);
        bi.BookingEndDate = prenotazione_test::D(7, 10);
        bi.Pagato = true;
        t.Mappa.SetBookingInfo(u"{A1}"_s, bi);
        TDisegnaSpiaggia r;
        QImage bmp = Disegna(r, t.Info.get(), t.Spiaggia.get(), &t.Mappa, &FOggi, nullptr);
        const QRectF R = t.R();
        // The symbol box M; the arrival arrow's shaft in its upper half, the departure's in its lower half.
        const QRectF m(R.right() - R.width() / 4, R.top() - 2, R.width() / 2, R.height() / 1.8);
        // Quarter and three-quarter height fall on the shafts of the two arrows, away from the
        // middle of the box where the two halves meet.
        const QColor fustoGiu = Pixel(bmp, m.center().x(), m.top() + m.height() * 0.25);
        const QColor fustoSu = Pixel(bmp, m.center().x(), m.top() + m.height() * 0.75);
        auto giallo = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 140; };
        SCOPED_TRACE(ora);
        if (ora < 14) {
            // The sum of the three channels measures darkness without regard to hue; 300 of a
            // possible 765 excludes the yellow arrow, which exceeds 400 by its red and green
            // alone.
            EXPECT_LT(fustoGiu.red() + fustoGiu.green() + fustoGiu.blue(), 300);  // the dark arrival arrow
            EXPECT_FALSE(giallo(fustoSu));
        } else {
            EXPECT_TRUE(giallo(fustoSu));  // the yellow departure arrow
        }
    }
}

// Follows the real chain from bookings to picture: the list feeds the day's occupancy, an adapter
// presents it as spot states, and the renderer reads the adapter. The adapter is queried directly
// first, so a failure shows on which side of it the fault lies.
TEST_F(DisegnaSpiaggiaTest, OccupancyOfTheBookingsDrivesTheSpots) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    celle.push_back(Posto(u"{A1}"_s, 2, 2, 2, 2, 12));
    celle.push_back(Posto(u"{A2}"_s, 6, 2, 2, 2, 12));
    auto s = Spiaggia(10, 6, 11, std::move(celle));
    auto bookings = std::make_unique<TElencoDi_Prenotazione>();
    auto b = prenotazione_test::Prenotazione(prenotazione_test::D(7, 8), prenotazione_test::D(7, 12), {u"{A1}"});
    b->Id = u"{B1}"_s;
    b->ImpostaStato_Force(TPOTipo_Enum::POTipo_Prenotazione);
    b->OspiteNome = u"Rossi"_s;
    bookings->Add(std::move(b));
    // Created after the booking was added, as it works out the day from the list it is given. The
    // list is also passed to the drawing, so it has to stay alive to the end.
    TStatoOccupazioneCelle_GiornoOPorzione occupazione(&FOggi, bookings.get(), 0, QString());
    TDisegnaSpiaggia_StatoCelle_DaOccupazione stato(&occupazione);
    TInfoCella info;
    stato.GetInfoCella(u"{A1}"_s, info);
    EXPECT_NE(info.a_statoPO, Stato::StatoOccupazioneCella_Libera);
    TDisegnaSpiaggia_SpotBookingInfo bi;
    ASSERT_TRUE(stato.Find_bySpotId(u"{A1}"_s, bi));
    EXPECT_EQ(bi.GuestName, u"Rossi"_s);
    // The start may carry a time of day; cutting it to the date makes the comparison independent
    // of it.
    EXPECT_EQ(DateTimeCore::DateOf(bi.BookingStartDate), prenotazione_test::D(7, 8));
    // A spot without a booking gives false, so the contents of bi are to be used after a true
    // result.
    EXPECT_FALSE(stato.Find_bySpotId(u"{A2}"_s, bi));
    auto dati = Info();
    TDisegnaSpiaggia r;
    Disegna(r, dati.get(), s.get(), &stato, &FOggi, bookings.get());
    EXPECT_EQ(r.QuickStats().OmbrelloniOccupati, 1);
    EXPECT_EQ(r.QuickStats().OmbrelloniLiberi, 1);
    // The list names the occupied spot itself, which a swap of the two spots would change while
    // leaving both counts at 1.
    EXPECT_EQ(r.QuickStats().CelleOccupate, QStringList{u"{A1}"_s});
}

// Zero for width and height means full size; positive values are an upper bound for the picture. A
// missing beach gives a null pointer.
TEST_F(DisegnaSpiaggiaTest, PreviewBitmapFullSizeOrThumbnail) {
    std::vector<std::unique_ptr<TCellaNelSettore>> celle;
    celle.push_back(Posto(u"A1"_s, 2, 2, 2, 2, 12));
    auto s = Spiaggia(10, 6, 11, std::move(celle));
    std::unique_ptr<QImage> piena = TDisegnaSpiaggia::CreaBitmap(s.get(), 0, 0);
    ASSERT_TRUE(piena);
    std::unique_ptr<QImage> mini = TDisegnaSpiaggia::CreaBitmap(s.get(), 100, 100);
    ASSERT_TRUE(mini);
    EXPECT_LE(mini->width(), 100);
    EXPECT_LE(mini->height(), 100);
    EXPECT_GT(piena->width(), mini->width());
    EXPECT_FALSE(TDisegnaSpiaggia::CreaBitmap(nullptr, 0, 0));
}

}  // namespace

namespace TDisegnaSpiaggia_Test_detail {

// Asked to clear the bitmap, the drawing leaves what a drawing on a cleared bitmap leaves, from a
// bitmap full of other pixels: where the background covers it (sand, an opaque colour) and where
// it does not (a translucent colour, sand at half opacity); and it clears nothing unasked.
TEST_F(DisegnaSpiaggiaTest, ABitmapToClearIsDrawnAsAClearedOneWhateverItHeld) {
    // One row of the table per kind of background; whether it fully hides the old pixels decides
    // how much a missed clearing would show.
    struct TSfondo {
        const char* Nome;
        uint32_t Colore;
        float Opacita;  // of the sand; 0: as it is
    };
    // A colour of 0 leaves the sand in place. The third colour has alpha 0x80, about half, so old
    // pixels would shine through it.
    const TSfondo sfondi[] = {{"sand", 0, 0}, {"opaque colour", 0xFF204060, 0}, {"translucent colour", 0x80204060, 0},
                              {"sand at half opacity", 0, 0.5f}};
    for (const TSfondo& sfondo : sfondi) {
        SCOPED_TRACE(sfondo.Nome);
        std::vector<std::unique_ptr<TCellaNelSettore>> celle;
        celle.push_back(Posto(u"{A}"_s, 1, 1, 2, 2, 11));
        celle.push_back(Posto(u"{B}"_s, 4, 3, 2, 2, 11));
        auto spiaggia = Spiaggia(8, 6, 11, std::move(celle), sfondo.Colore);
        auto info = Info();
        if (sfondo.Opacita > 0) {
            // Opacity is taken into account only together with its validity flag, so both are set.
            info->FBackgroundOpacity_IsValid = true;
            info->FBackgroundOpacity = sfondo.Opacita;
        }
        TDisegnaSpiaggia renderer;
        const QImage attesa = Disegna(renderer, info.get(), spiaggia.get(), nullptr, &FOggi);
        QImage sporca(attesa.size(), QImage::Format_ARGB32_Premultiplied);
        // Fills the bitmap with a changing pattern whose alpha runs from 0 to 255. qPremultiply is
        // needed because the format expects no colour channel above its alpha: at x = 10, y = 0
        // the alpha is 10, and the red of 70 has to shrink to about 3. Channel values beyond 255
        // wrap, since qRgba keeps the low 8 bits.
        for (int y = 0; y < sporca.height(); ++y)
            for (int x = 0; x < sporca.width(); ++x) sporca.setPixel(x, y, qPremultiply(qRgba(x * 7, y * 5, 90, (x + y) % 256)));
        // Works on a copy, because the last part of the loop needs the soiled picture once more.
        QImage bmp = sporca.copy();
        // Set only now, after the reference picture was drawn without it.
        info->FPulisciBitmap = true;
        ASSERT_TRUE(renderer.DisegnaSpiaggia(info.get(), &FOggi, nullptr, nullptr, spiaggia.get(), &bmp, nullptr));
        EXPECT_EQ(bmp, attesa);
        // Unasked, what the bitmap held shows through a background that does not cover it.
        if (sfondo.Colore == 0x80204060) {
            QImage tenuta = sporca.copy();
            // The info object still asks for clearing from the drawing above, so the flag has to
            // be withdrawn for the opposite check.
            info->FPulisciBitmap = false;
            ASSERT_TRUE(renderer.DisegnaSpiaggia(info.get(), &FOggi, nullptr, nullptr, spiaggia.get(), &tenuta, nullptr));
            EXPECT_NE(tenuta, attesa);
        }
    }
}

}  // namespace TDisegnaSpiaggia_Test_detail
