// The editor of a beach's grid titles without its widgets: the font size as shown, read and
// stepped, the titles numbered from 1, and what a save writes to "printGridCfg.json".

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "../Foundation/PathsTestFolder.h"
#include "Printing/Spiaggia_StampaGriglia_DisplayText_ViewModelHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"

using namespace Qt::StringLiterals;

namespace GridTitlesEditor_Test_detail {

// "{G}": one sector of 2 rows by 3 umbrellas drawn with the grid editor.
std::unique_ptr<TSpiaggia> SpiaggiaGriglia() {
    // VersioneEditor is 2 and the one sector holds its cells as rows and columns counted from 1.
    // That sector is all Prepara has to size the titles from: 3 for the columns axis of this
    // beach.
    auto spiaggia = std::make_unique<TSpiaggia>();
    spiaggia->Id = u"{G}"_s;
    spiaggia->Nome = u"Lido Griglia"_s;
    spiaggia->Codice = u"LG"_s;
    spiaggia->VersioneEditor = 2;
    auto settore = std::make_unique<TSettore>();
    settore->SettoreId = u"{SG}"_s;
    settore->SettoreCodice = u"G"_s;
    for (int i = 0; i < 6; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = u"{G%1}"_s.arg(i + 1);
        c->Codice = u"G%1"_s.arg(i + 1);
        // Integer division and remainder lay the six cells out row by row. With i = 4 the row is 4
        // / 3 + 1 = 2 and the column 4 % 3 + 1 = 2, so "G5" stands in the middle of the second
        // row.
        c->RigaFisica = i / 3 + 1;
        c->Colonna = i % 3 + 1;
        c->Visibile = true;
        settore->Add(std::move(c));
    }
    spiaggia->Settori()->Add(std::move(settore));
    return spiaggia;
}

// FDocs is a member, so it exists before SetUp deletes the configuration file and lasts until the
// test has ended. Every test here therefore starts without a saved configuration.
class GridTitlesEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected texts use a decimal comma, so the default locale is set to Italian. It
        // holds for the whole process and is not put back here.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        (void)TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::DeleteFile();
    }
    TTempDocumentsFolder FDocs;
};

TEST_F(GridTitlesEditor, FontSizeShownReadAndStepped) {
    using F = TSpiaggia_StampaGriglia_FontSize;
    EXPECT_EQ(F::ToDisplayText(Currency::FromInt64(12)), u"12"_s);
    // A fraction is shown with two decimals, while the whole 12 above has none.
    EXPECT_EQ(F::ToDisplayText(Currency::FromDouble(12.5)), u"12,50"_s);
    // Sizes run from 7 to 40. Anything outside, such as 5, 41 or a default Currency, is shown as
    // 10 and not as the nearest limit.
    EXPECT_EQ(F::ToDisplayText(Currency::FromInt64(5)), u"10"_s);
    EXPECT_EQ(F::ToDisplayText(Currency::FromInt64(41)), u"10"_s);
    EXPECT_EQ(F::ToDisplayText(Currency()), u"10"_s);
    // The two limits are accepted and the values just beyond them refused. Spaces around the
    // number are ignored, an empty text is not a size, and the last text ends with the letter O.
    struct TCase {
        const char16_t* Text;
        bool Ok;
    } letture[] = {{u"7", true}, {u"40", true}, {u" 12,5 ", true}, {u"6,5", false}, {u"40,01", false}, {u"", false}, {u"1O", false}};
    for (const TCase& c : letture) {
        SCOPED_TRACE(QString::fromUtf16(c.Text).toStdString());
        Currency v;
        EXPECT_EQ(F::FromDisplayText(QString::fromUtf16(c.Text), v), c.Ok);
    }
    // A text that is no valid size gives 10 whichever way the step goes, so "6,5" + 1 is 10 and
    // not 7,5. A valid size is stepped and then held within the limits: 39,5 + 1 = 40,5 becomes
    // 40.
    struct TPasso {
        const char16_t* Text;
        int Delta;
        const char16_t* Result;
    } passi[] = {{u"6,5", +1, u"10"}, {u"10", +1, u"11"}, {u"7", -1, u"7"}, {u"40", +1, u"40"}, {u"39,5", +1, u"40"}, {u"", -1, u"10"}};
    for (const TPasso& p : passi) {
        SCOPED_TRACE(QString::fromUtf16(p.Text).toStdString());
        EXPECT_EQ(F::Step(QString::fromUtf16(p.Text), p.Delta), QString::fromUtf16(p.Result));
    }
}

TEST_F(GridTitlesEditor, ABeachOpenedTheFirstTimeAndSaved) {
    auto spiaggia = SpiaggiaGriglia();
    TSpiaggia_StampaGriglia_DisplayText_Editor e;
    e.Prepara(spiaggia.get(), TStampaGriglia_Asse_Enum::sga_Colonne);
    ASSERT_EQ(e.RowCount(), 3);
    for (const QString& t : e.Titoli()) EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(e.FontSizeText(), u"10"_s);
    QString errore;
    // Saving without touching anything must still succeed and create the beach's entry.
    ASSERT_TRUE(e.SaveToModel(errore)) << errore.toStdString();
    auto letto = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
    ASSERT_TRUE(letto);
    const TSpiaggia_StampaGriglia_Cfg* cfg = letto->Find_SpiaggiaId(u"{G}"_s);
    ASSERT_TRUE(cfg);
    // Empty titles are not stored as entries, while the size of 10 that was merely shown is
    // stored.
    EXPECT_EQ(cfg->FColonne.GetCount(), 0);
    EXPECT_EQ(cfg->FCellContent_FontSize, Currency::FromInt64(10));

    // Titles and a size saved, then one title cleared: it falls back to the column number.
    e.Prepara(spiaggia.get(), TStampaGriglia_Asse_Enum::sga_Colonne);
    // Titles are addressed from 1. The quotes check that the text survives being written to JSON
    // and read back.
    e.SetTitolo(1, u"Prima \"fila\""_s);
    e.SetTitolo(3, u"Terza"_s);
    e.SetFontSizeText(u"12,5"_s);
    ASSERT_TRUE(e.SaveToModel(errore));
    // Preparing again must bring back what was saved: title 2, never set, comes back empty, and
    // the size typed as "12,5" returns in its shown form "12,50".
    e.Prepara(spiaggia.get(), TStampaGriglia_Asse_Enum::sga_Colonne);
    EXPECT_EQ(e.Titoli(), (QList<QString>{u"Prima \"fila\""_s, QString(), u"Terza"_s}));
    EXPECT_EQ(e.FontSizeText(), u"12,50"_s);
    e.SetTitolo(1, QString());
    ASSERT_TRUE(e.SaveToModel(errore));
    // The file is loaded again because cfg still refers to the configuration read before these
    // saves.
    letto = TSpiaggia_StampaGriglia_Cfg_Factory::LoadFromFile_or_Default();
    // The second argument is the pattern used when a column has no title, with %d replaced by its
    // number. Column 3 keeps its own title, so clearing one title leaves the others alone.
    EXPECT_EQ(letto->Find_SpiaggiaId(u"{G}"_s)->FColonne.GetDisplayText(1, u"# %d"_s), u"# 1"_s);
    EXPECT_EQ(letto->Find_SpiaggiaId(u"{G}"_s)->FColonne.GetDisplayText(3, u"# %d"_s), u"Terza"_s);
}

TEST_F(GridTitlesEditor, AnInvalidFontSizeWritesNothing) {
    auto spiaggia = SpiaggiaGriglia();
    TSpiaggia_StampaGriglia_DisplayText_Editor e;
    e.Prepara(spiaggia.get(), TStampaGriglia_Asse_Enum::sga_Colonne);
    // The title is valid on its own. It is set to show that a refused font size holds back the
    // whole save, titles included.
    e.SetTitolo(2, u"Seconda"_s);
    e.SetFontSizeText(u"6,5"_s);
    QString errore;
    EXPECT_FALSE(e.SaveToModel(errore));
    EXPECT_EQ(errore, u"Non è possibile salvare la \"Dimensione del carattere in stampa\"."_s);
    // SetUp removed the file, so finding it here would mean the refused save had written it.
    EXPECT_FALSE(QFile::exists(TSpiaggia_StampaGriglia_Cfg_LocalFileHelper::FilePathAndName()));
}

}  // namespace GridTitlesEditor_Test_detail
