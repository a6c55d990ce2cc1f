// The checks of the receipt option pages without widgets: the margins of one and two copies
// with the divider (the right and bottom margins limited by the room left on one copy's page),
// the picture band's readings and steppers, and the demo booking.

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/TCliente_NellaPrenotazione_Unit.h"
#include "Modelli/Prenotazione/TPOS_Acquisti_Unit.h"
#include "Printing/StampaRicevuta_Opzioni_ViewModelHelper_Unit.h"
#include "Printing/StampaRicevuta_StampaDemo_Helper_Unit.h"

using namespace Qt::StringLiterals;

namespace ReceiptOptionsChecks_Test_detail {

using M = TStampaRicevutaComeEnum;
using H = TMargini_Ricevuta_ViewModelHelper;

// The margin texts are read and shown with a decimal comma, so each test runs under the Italian
// locale. The default locale is shared by the whole process, and TearDown puts the former one back
// for the tests that follow.
class ReceiptOptionsChecks : public ::testing::Test {
protected:
    void SetUp() override {
        FOld = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override { QLocale::setDefault(FOld); }
    QLocale FOld;
};

// Copy 1 left, right, top, bottom; copy 2 left, right; divider.
TMargini_DueCopie_Testi Testi(const QString& l, const QString& r, const QString& t, const QString& b, const QString& l2,
                              const QString& r2, const QString& d) {
    // Copy 2 has texts only for left and right; its top and bottom margins come from copy 1 when
    // the check fills the layout.
    TMargini_DueCopie_Testi x;
    x.Copia1 = {l, r, t, b};
    x.Copia2_Left = l2;
    x.Copia2_Right = r2;
    x.Divisore = d;
    return x;
}

// The expected message decides the expected verdict as well. It is compared whole, so a case also
// fixes which field is reported first and how the limits are rounded.
struct TCaso {
    const char* Nome;
    M Mode;
    TMargini_DueCopie_Testi Testi;
    QString Errore;  // empty: accepted
};

TEST_F(ReceiptOptionsChecks, MarginsOfTheCopiesAndTheDivider) {
    const QString ok = u"1"_s;
    // The divider must lie between a quarter and three quarters of the sheet's width: 29.70 cm
    // gives 7.425 and 22.275, shown as 7,43 and 22,28. A right or bottom margin may use only what
    // the opposite one leaves on the copy's page: on A5, 14.80 - 10 = 4.80; on A6, 14.80 - 10 =
    // 4.80 for the bottom. Left margins are held against the sheet's side instead, so -1 is
    // refused with a maximum of 29,70. With two unreadable fields, the first one is named.
    const TCaso casi[] = {
        {"divider 7,42 below the middle half", M::src_DueCopie_A5portrait_In_A4landscape, Testi(ok, ok, ok, ok, ok, ok, u"7,42"_s),
         u"Il valore \"Posizione del divisore tra la Copia #1 e la Copia #2\" eccede i limiti.\nMinimo: 7,43, massimo: 22,28."_s},
        {"divider 7,43 accepted", M::src_DueCopie_A5portrait_In_A4landscape, Testi(ok, ok, ok, ok, ok, ok, u"7,43"_s), QString()},
        {"A6 top 15 past the page", M::src_DueCopie_A6portrait_In_A5landscape, Testi(ok, ok, u"15"_s, ok, ok, ok, u"10,5"_s),
         u"Il valore \"Margine superiore della Copia #1\" eccede i limiti.\nMinimo: 0,00, massimo: 14,80."_s},
        {"empty edits count 0, the divider too", M::src_DueCopie_A5portrait_In_A4landscape,
         Testi(QString(), QString(), QString(), QString(), QString(), QString(), QString()),
         u"Il valore \"Posizione del divisore tra la Copia #1 e la Copia #2\" eccede i limiti.\nMinimo: 7,43, massimo: 22,28."_s},
        {"A5 left 10 leaves 4,80 on the right", M::src_DueCopie_A5portrait_In_A4landscape,
         Testi(u"10"_s, u"5"_s, ok, ok, ok, ok, u"14,85"_s),
         u"Il valore \"Margine destro della Copia #1\" eccede i limiti.\nMinimo: 0,00, massimo: 4,80."_s},
        {"A5 left 10 right 4,8 fits", M::src_DueCopie_A5portrait_In_A4landscape, Testi(u"10"_s, u"4,8"_s, ok, ok, ok, ok, u"14,85"_s),
         QString()},
        {"A4 left and right of 21 refused", M::src_UnaCopia_A4portrait, Testi(u"21"_s, u"21"_s, ok, ok, QString(), QString(), QString()),
         u"Il valore \"Margine destro della Copia #1\" eccede i limiti.\nMinimo: 0,00, massimo: 0,00."_s},
        {"A6 bottom limited by the top", M::src_DueCopie_A6portrait_In_A5landscape, Testi(ok, ok, u"10"_s, u"5"_s, ok, ok, u"10,5"_s),
         u"Il valore \"Margine inferiore della Copia #1\" eccede i limiti.\nMinimo: 0,00, massimo: 4,80."_s},
        {"letters in the left margin", M::src_DueCopie_A5portrait_In_A4landscape, Testi(u"abc"_s, u"x"_s, ok, ok, ok, ok, u"14,85"_s),
         u"Controllare il campo \"Margine sinistro della Copia #1\"."_s},
        {"letters in the divider", M::src_DueCopie_A5portrait_In_A4landscape, Testi(ok, ok, ok, ok, ok, ok, u"centro"_s),
         u"Controllare il campo \"Posizione del divisore tra la Copia #1 e la Copia #2\"."_s},
        {"copy 2 right unreadable", M::src_DueCopie_A5portrait_In_A4landscape, Testi(ok, ok, ok, ok, ok, u"?"_s, u"14,85"_s),
         u"Controllare il campo \"Margine destro della Copia #2\"."_s},
        {"copy 2 right past its room", M::src_DueCopie_A5portrait_In_A4landscape, Testi(ok, ok, ok, ok, u"14"_s, u"1"_s, u"14,85"_s),
         u"Il valore \"Margine destro della Copia #2\" eccede i limiti.\nMinimo: 0,00, massimo: 0,80."_s},
        {"negative copy 2 left", M::src_DueCopie_A5portrait_In_A4landscape, Testi(ok, ok, ok, ok, u"-1"_s, ok, u"14,85"_s),
         u"Il valore \"Margine sinistro della Copia #2\" eccede i limiti.\nMinimo: 0,00, massimo: 29,70."_s},
    };
    for (const TCaso& c : casi) {
        // The message and the layout are new for each case, so an accepted case must leave the
        // message empty and cannot inherit one from the case before.
        QString errore;
        TCfgPrint_PageLayout l;
        const bool esito = H::Controlla_DueCopie(c.Testi, c.Mode, &l, errore);
        EXPECT_EQ(esito, c.Errore.isEmpty()) << c.Nome;
        EXPECT_EQ(errore, c.Errore) << c.Nome;
    }
}

TEST_F(ReceiptOptionsChecks, CopyTwoFollowsCopyOneAndModeOneLeavesMarginB) {
    QString errore;
    TCfgPrint_PageLayout l;
    // Filled with values that appear in none of the texts, so that a field the check forgets to
    // write shows up as 9 or 3.
    l.FMarginB = {9, 9, 9, 9};
    l.FOffsetX_cm = 3;
    ASSERT_TRUE(H::Controlla_DueCopie(Testi(u"1,5"_s, u"2"_s, u"2,5"_s, u"3"_s, u"0,5"_s, u"0,7"_s, u"14,85"_s),
                                      M::src_DueCopie_A5portrait_In_A4landscape, &l, errore))
        << errore.toStdString();
    EXPECT_EQ(l.FQuale, M::src_DueCopie_A5portrait_In_A4landscape);
    EXPECT_FLOAT_EQ(l.FMarginA.MarginLeft_cm, 1.5f);
    EXPECT_FLOAT_EQ(l.FMarginB.MarginLeft_cm, 0.5f);
    EXPECT_FLOAT_EQ(l.FMarginB.MarginRight_cm, 0.7f);
    EXPECT_FLOAT_EQ(l.FMarginB.MarginTop_cm, 2.5f);
    EXPECT_FLOAT_EQ(l.FMarginB.MarginBottom_cm, 3.0f);
    EXPECT_FLOAT_EQ(l.FOffsetX_cm, 14.85f);

    TCfgPrint_PageLayout a4;
    a4.FMarginB = {9, 8, 7, 6};
    a4.FOffsetX_cm = 3;
    // With a single copy the texts for copy 2 and the divider are not read at all: "zzz" is
    // accepted, and the values stored earlier for them stay, so switching back to a two-copy mode
    // finds them again.
    ASSERT_TRUE(H::Controlla_DueCopie(Testi(u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"zzz"_s, u"zzz"_s, u"zzz"_s),
                                      M::src_UnaCopia_A4portrait, &a4, errore));
    EXPECT_FLOAT_EQ(a4.FMarginB.MarginLeft_cm, 9);
    EXPECT_FLOAT_EQ(a4.FMarginB.MarginBottom_cm, 6);
    EXPECT_FLOAT_EQ(a4.FOffsetX_cm, 3);
    EXPECT_FLOAT_EQ(a4.FMarginA.MarginTop_cm, 1);

    // A refused check writes nothing.
    TCfgPrint_PageLayout intatto;
    // All the margins given below are acceptable and only the divider at 1 cm is below its minimum
    // of 7.43. The 4 must survive even so, which means the layout may be written only once each
    // field has passed.
    intatto.FMarginA = {4, 4, 4, 4};
    EXPECT_FALSE(H::Controlla_DueCopie(Testi(u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s),
                                       M::src_DueCopie_A5portrait_In_A4landscape, &intatto, errore));
    EXPECT_FLOAT_EQ(intatto.FMarginA.MarginLeft_cm, 4);
}

// The limits by print mode as the messages show them: the sheet's sides, the middle half of its
// width for the divider, and the room one copy's page leaves to the right and bottom margins.
TEST_F(ReceiptOptionsChecks, MarginTableByMode) {
    using V = TMargini_ViewModelHelper;
    // Columns are the sheet's width and height, the divider's limits, and the width and height of
    // one copy's page. A copy's page is the nominal paper size and not half the sheet: an A5 copy
    // is 14,80 wide while half of 29,70 would be 14,85. A mode that prints nothing has all limits
    // at 0.
    const struct {
        M Mode;
        const char16_t *Lato, *Altezza, *DivMin, *DivMax, *CopiaLarga, *CopiaAlta;
    } tabella[] = {
        {M::src_UnaCopia_A4portrait, u"21,00", u"29,70", u"5,25", u"15,75", u"21,00", u"29,70"},
        {M::src_DueCopie_A5portrait_In_A4landscape, u"29,70", u"21,00", u"7,43", u"22,28", u"14,80", u"21,00"},
        {M::src_DueCopie_A6portrait_In_A5landscape, u"21,00", u"14,80", u"5,25", u"15,75", u"10,50", u"14,80"},
        {M::src_NonStampare, u"0,00", u"0,00", u"0,00", u"0,00", u"0,00", u"0,00"},
    };
    for (const auto& r : tabella) {
        SCOPED_TRACE(int(r.Mode));
        const auto mm = H::GetMarginsMinMax(r.Mode);
        // Two minimums are joined into one text, so "0,000,00" is simply "0,00" twice.
        EXPECT_EQ(V::ValueToDisplayText(mm.Left_Min) + V::ValueToDisplayText(mm.Top_Min), u"0,000,00"_s);
        EXPECT_EQ(V::ValueToDisplayText(mm.Left_Max), QString::fromUtf16(r.Lato));
        EXPECT_EQ(V::ValueToDisplayText(mm.Right_Max), QString::fromUtf16(r.Lato));
        EXPECT_EQ(V::ValueToDisplayText(mm.Top_Max), QString::fromUtf16(r.Altezza));
        EXPECT_EQ(V::ValueToDisplayText(mm.Bottom_Max), QString::fromUtf16(r.Altezza));
        const auto off = H::GetOffsetXMinMax(r.Mode);
        EXPECT_EQ(V::ValueToDisplayText(off.OffsetX_Min), QString::fromUtf16(r.DivMin));
        EXPECT_EQ(V::ValueToDisplayText(off.OffsetX_Max), QString::fromUtf16(r.DivMax));
        // With no left or top margin a copy's whole page is left.
        const auto copia = H::GetMarginsMinMax_Copia(r.Mode, 0, 0);
        EXPECT_EQ(V::ValueToDisplayText(copia.Right_Max), QString::fromUtf16(r.CopiaLarga));
        EXPECT_EQ(V::ValueToDisplayText(copia.Bottom_Max), QString::fromUtf16(r.CopiaAlta));
    }
    // A left margin past the copy leaves no room rather than a negative one.
    EXPECT_FLOAT_EQ(H::GetMarginsMinMax_Copia(M::src_DueCopie_A6portrait_In_A5landscape, 12, 0).Right_Max, 0);
    // The centre is half the sheet's width, 29.70 / 2 = 14.85 and 21.00 / 2 = 10.50. With one copy
    // there is nothing to divide, and the call returns false.
    float c = 0;
    ASSERT_TRUE(H::Centro(M::src_DueCopie_A5portrait_In_A4landscape, c));
    EXPECT_FLOAT_EQ(c, 14.85f);
    ASSERT_TRUE(H::Centro(M::src_DueCopie_A6portrait_In_A5landscape, c));
    EXPECT_FLOAT_EQ(c, 10.5f);
    EXPECT_FALSE(H::Centro(M::src_UnaCopia_A4portrait, c));
}

TEST_F(ReceiptOptionsChecks, PictureBandReadingsAndSteppers) {
    QString errore;
    TCfgPrint_ImageBand b;
    // An empty margin counts as 0 here as well, and the picture's path is taken over as given.
    ASSERT_TRUE(H::Controlla_Immagine({u"3"_s, QString(), u"0,5"_s, u"0,2"_s}, M::src_DueCopie_A5portrait_In_A4landscape,
                                      u"/x/pic.png"_s, &b, errore));
    EXPECT_EQ(b.ImagePathAndFileName, u"/x/pic.png"_s);
    EXPECT_FLOAT_EQ(b.BandHeight_cm, 3);
    EXPECT_FLOAT_EQ(b.MarginLeft_cm, 0);
    EXPECT_FLOAT_EQ(b.MarginTop_cm, 0);
    EXPECT_FLOAT_EQ(b.MarginBottom_cm, 0.2f);
    // The fields are checked in order, height first: "h" with "x" reports the height, "9" with "x"
    // the left margin. The height is limited by the 21.00 cm of a copy's page, the left margin by
    // the 29.70 cm side of the landscape sheet.
    const struct {
        TImmagine_Testi Testi;
        QString Errore;
    } casi[] = {
        {{u"h"_s, u"x"_s, QString(), QString()}, u"Controllare il campo \"Altezza dell'immagine\"."_s},
        {{u"9"_s, u"x"_s, QString(), QString()}, u"Controllare il campo \"Margine sinistro dell'immagine\"."_s},
        // The band fits the page of one copy (A5 upright), as the configuration's reader wants it.
        {{u"21,01"_s, QString(), QString(), QString()},
         u"Il valore \"Altezza dell'immagine\" eccede i limiti.\nMinimo: 0,00, massimo: 21,00."_s},
        {{u"1"_s, u"30"_s, QString(), QString()},
         u"Il valore \"Margine sinistro dell'immagine\" eccede i limiti.\nMinimo: 0,00, massimo: 29,70."_s},
        {{u"1"_s, QString(), QString(), u"22"_s},
         u"Il valore \"Margine inferiore dell'immagine\" eccede i limiti.\nMinimo: 0,00, massimo: 21,00."_s},
    };
    for (const auto& c : casi) {
        // No band is passed, since a refused reading has nothing to store.
        EXPECT_FALSE(H::Controlla_Immagine(c.Testi, M::src_DueCopie_A5portrait_In_A4landscape, QString(), nullptr, errore));
        EXPECT_EQ(errore, c.Errore);
    }
    // One step is 0.1 cm and the result is held at the ends: 0,2 goes up to 0,30, and 0,05 goes
    // down to 0,00 instead of -0,05. False means that no step was possible, so a caller should not
    // take over the text in that case.
    QString t;
    ASSERT_TRUE(H::Passo(u"0,2"_s, TDirEnum::dPlus, t));
    EXPECT_EQ(t, u"0,30"_s);
    ASSERT_TRUE(H::Passo(u"0,05"_s, TDirEnum::dMinus, t));
    EXPECT_EQ(t, u"0,00"_s);
    EXPECT_FALSE(H::Passo(u"0"_s, TDirEnum::dMinus, t));   // stops at 0
    EXPECT_FALSE(H::Passo(u"10"_s, TDirEnum::dPlus, t));   // and at 10
    EXPECT_FALSE(H::Passo(u"dieci"_s, TDirEnum::dPlus, t));  // unreadable: nothing
}

TEST_F(ReceiptOptionsChecks, HeaderPictureCopiedAsPngIntoTheDataLocation) {
    QTemporaryDir dir;
    // The data location follows XDG_DATA_HOME, so the variable points to a temporary folder before
    // the copy is made; otherwise the test would overwrite the header picture of the user running
    // it.
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(Qt::red);
    const QString jpg = dir.filePath(u"logo.jpg"_s);
    ASSERT_TRUE(img.save(jpg, "JPG"));
    QString dest, errore;
    ASSERT_TRUE(TStampaRicevuta_ImmagineIntestazione_Helper::CopiaImmagine(jpg, dest, errore)) << errore.toStdString();
    EXPECT_TRUE(dest.endsWith(u"/Calvexa/Cfg/RicevutaFiscale_intestazione.png"_s));
    EXPECT_TRUE(dest.startsWith(dir.path()));
    QFile f(dest);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file name alone would not prove a conversion. A PNG begins with the bytes 89 50 4E 47,
    // which a JPEG copied under the new name would not have.
    EXPECT_TRUE(f.read(8).startsWith("\x89PNG"));
    f.close();
    EXPECT_FALSE(TStampaRicevuta_ImmagineIntestazione_Helper::CopiaImmagine(dir.filePath(u"missing.png"_s), dest, errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_TRUE(QFile::exists(dest));  // the earlier copy stays
    // qgetenv returns an empty array for a variable that was not set, and setting it to an empty
    // text would not be the same as removing it.
    if (old.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", old);
}

TEST_F(ReceiptOptionsChecks, DemoBookingIsMadeUp) {
    // The demo must have enough content to fill a receipt: a customer, six guests in all and a
    // purchase with number 1.
    const auto po = TStampaRicevuta_StampaDemo_Helper::CreaPrenotazioneDemo();
    EXPECT_EQ(po->Id, u"ID_DEMO"_s);
    EXPECT_EQ(po->Codice, u"DEMO"_s);
    EXPECT_EQ(po->ClienteNellaPO()->Nome, u"Nome del cliente"_s);
    EXPECT_EQ(po->OspiteNome, u"Nome del cliente"_s);
    EXPECT_EQ(po->TotaleAdulti + po->TotaleMinori + po->TotaleBambini, 6);
    ASSERT_NE(po->POS_Acquisti()->Find_ByNumeroProgressivo(1), nullptr);
    TStampaRicevuta_StampaDemo_Helper h;
    QString msg;
    // A missing configuration ends in an exception rather than in a false result with a message,
    // so callers have to be ready for both.
    EXPECT_THROW((void)h.PrintDemo(nullptr, msg), std::exception);
}

}  // namespace ReceiptOptionsChecks_Test_detail
