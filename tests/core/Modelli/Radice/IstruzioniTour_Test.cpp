// The guided tour's steps: their texts, arrows and places on the view they sit on, handed out one
// after the other and again from the first after a clear; the snapping to device pixels.
#include <gtest/gtest.h>

#include "Foundation/Exception_Unit.h"
#include "Modelli/Radice/IstruzioniTour_Unit.h"

using namespace Qt::StringLiterals;

namespace IstruzioniTour_Test_detail {

TEST(IstruzioniTour, SixStepsOnAWindowOf1056By596) {
    TIstruzioniTour_DatiPerPasso_Factory_Spiaggia f([] { return QSizeF(1056, 596); }, u"https://server.example.org"_s);
    struct TAtteso {
        int Freccia;
        float X, Y;
    };
    // W/2 - 112.5 across; 50 under the top bar, H/2 - 250 above the map's middle, H/2 - 150 centred.
    const TAtteso attesi[6] = {{1, 415.5f, 50}, {1, 415.5f, 50}, {2, 415.5f, 48}, {0, 415.5f, 148}, {0, 415.5f, 148}, {0, 415.5f, 148}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const TIstruzioniTour_DatiPerPasso d = f.GetDatiPerPassoSuccessivo();
        ASSERT_TRUE(d.PassoValido);
        EXPECT_EQ(d.PassoNumero, i + 1);
        EXPECT_EQ(f.UltimoPassoNumero(), i + 1);
        EXPECT_EQ(d.HaPrecedente, i > 0);
        EXPECT_EQ(d.HaSuccessivo, i < 5);
        EXPECT_EQ(d.Freccia, attesi[i].Freccia);
        EXPECT_FLOAT_EQ(d.PosX, attesi[i].X);
        EXPECT_FLOAT_EQ(d.PosY, attesi[i].Y);
        EXPECT_EQ(d.Dimensioni, QSizeF(225, 300));
        EXPECT_FALSE(d.Testo.isEmpty());
    }
    // After the last: a cleared step, and the count stays at the last one given.
    const TIstruzioniTour_DatiPerPasso oltre = f.GetDatiPerPassoSuccessivo();
    EXPECT_FALSE(oltre.PassoValido);
    EXPECT_EQ(oltre.PassoNumero, 0);
    EXPECT_EQ(oltre.Freccia, 1);
    EXPECT_TRUE(oltre.Testo.isEmpty());
    EXPECT_EQ(oltre.Dimensioni, QSizeF(0, 0));
    EXPECT_EQ(f.UltimoPassoNumero(), 6);
    // A clear starts from the first step again.
    f.Clear();
    EXPECT_EQ(f.GetDatiPerPassoSuccessivo().PassoNumero, 1);
}

TEST(IstruzioniTour, TheTextsAndTheServerAddress) {
    TIstruzioniTour_DatiPerPasso_Factory_Spiaggia f([] { return QSizeF(800, 600); }, u"https://server.example.org"_s);
    EXPECT_EQ(f.CreaDatiPerPasso(1).Testo,
              u"Tocca il calendario per scegliere il periodo di osservazione della spiaggia.\n\nPuoi scegliere un giorno oppure un periodo."_s);
    EXPECT_EQ(f.CreaDatiPerPasso(5).Testo,
              u"Installa il server di rete su un PC per usare Calvexa su tutti i dispositivi.\n\n"
              u"Puoi scaricare il server di rete da https://server.example.org"_s);
    EXPECT_TRUE(f.CreaDatiPerPasso(6).Testo.startsWith(u"Grazie per aver completato il tour istruzioni."_s));
    for (int n : {0, -1, 7}) EXPECT_FALSE(f.CreaDatiPerPasso(n).PassoValido) << n;
    // Asking a step directly leaves the running count alone.
    EXPECT_EQ(f.UltimoPassoNumero(), 0);
    // The parent's size is read at each step.
    QSizeF dim(800, 600);
    TIstruzioniTour_DatiPerPasso_Factory_Spiaggia g([&] { return dim; });
    EXPECT_FLOAT_EQ(g.CreaDatiPerPasso(4).PosX, 287.5f);
    dim = QSizeF(1000, 700);
    EXPECT_FLOAT_EQ(g.CreaDatiPerPasso(4).PosX, 387.5f);
    EXPECT_FLOAT_EQ(g.CreaDatiPerPasso(4).PosY, 200);
    EXPECT_FALSE(g.CreaDatiPerPasso(5).Testo.endsWith(u"da "_s));  // the maker's site from the settings
}

TEST(IstruzioniTour, WithoutAParentViewAStepRaises) {
    TIstruzioniTour_DatiPerPasso_Factory_Spiaggia f({});
    try {
        (void)f.GetDatiPerPassoSuccessivo();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(ExceptionMessageText(e), u"Error Message"_s);
    }
    EXPECT_EQ(f.UltimoPassoNumero(), 0);
}

TEST(IstruzioniTour, SnappingToDevicePixels) {
    struct TCaso {
        double Valore, Scala, Atteso;
    };
    const TCaso casi[] = {
        {415.5, 1, 416},         // half a pixel goes up
        {415.5, 2, 415.5},       // already on a device pixel
        {415.5, 1.5, 623.0 / 1.5},
        {148, 1.25, 148},
        {415.5, 0, 415.5},       // no scale: the raw value
        {-0.5, 1, 0},
    };
    for (const TCaso& c : casi)
        EXPECT_DOUBLE_EQ(TIstruzioniTour_Geometria::SnapToDevicePixels(c.Valore, c.Scala), c.Atteso) << c.Valore << " x " << c.Scala;
    // With the scene's offset added before and taken away after.
    EXPECT_DOUBLE_EQ(TIstruzioniTour_Geometria::SnapToDevicePixels(10.2, 1, 0.5), 10.5);
}

}  // namespace IstruzioniTour_Test_detail
