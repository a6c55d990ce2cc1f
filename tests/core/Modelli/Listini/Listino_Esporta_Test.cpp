#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Modelli/Listini/Listino_Esporta_Unit.h"
#include "../PrezziTestSupport.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Base/TElencoDiIdStringa_Unit.h"

using namespace Qt::StringLiterals;

namespace Listino_Esporta_Test_detail {

using namespace prezzi_test;
using ColonnaUdM = TListino_GrigliaPrezzi_Colonna_UdM_Enum;
using Quale = TListino_List_QualeGrigliaUsare_Enum;

// Morning empty everywhere, afternoon priced, the 1-day block 0 or missing: only the afternoon
// is a used column.
TListino_GrigliaPrezzi ConColonneVuote() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, {K::kMattina, K::kPomeriggio, K::kBlocco1gg}, {{1, 2}, {3, 5}},
                       {{Vuota, P("7"), P("0")}, {Vuota, P("6.5"), Vuota}});
}

TListino_GrigliaPrezzi TutteVuote() {
    return GrigliaFile(ColonnaUdM::l_gp_c_udm_Speciale, {K::kMattina, K::kPomeriggio}, {{1, 0}}, {{Vuota, P("0")}});
}

std::unique_ptr<TPacchetto> Pacchetto(const char16_t* a_id, const char16_t* a_nome, const char16_t* a_spiaggia,
                                      Quale a_quale, bool a_eliminato = false) {
    auto p = std::make_unique<TPacchetto>();
    p->SetPacchettoId(QString::fromUtf16(a_id));
    p->SetNome(QString::fromUtf16(a_nome));
    p->SetSpiaggiaId(QString::fromUtf16(a_spiaggia));
    p->SetIsDeleted(a_eliminato);
    TListino_List* l = p->PrezzoNuovo();
    l->SetQualeGrigliaUsareEnum(a_quale);
    const TListino_GrigliaPrezzi a = ConColonneVuote();
    const TListino_GrigliaPrezzi b = TutteVuote();
    // "Luglio" has no item: skipped.
    EXPECT_TRUE(l->AddOrUpdate(QString(), u"{B}"_s, true, true, &a, true, true, &a));
    EXPECT_TRUE(l->AddOrUpdate(QString(), u"{A}"_s, true, true, &b, true, true, &b));
    return p;
}

class EsportaListino : public PrezziTest {
protected:
    void SetUp() override {
        PrezziTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        UsaStagioni(Stagioni({{u"{B}", u"Bassa & <media>", D(5, 1), D(6, 30)},
                              {u"{L}", u"Luglio", D(7, 1), D(7, 31)},
                              {u"{A}", u"Agosto", D(8, 1), D(8, 31)}}));
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{P1}", u"Sole & <Ombra>", u"{SP1}", Quale::llqgu_File_x_DateSpeciali)));
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{P2}", u"Giornaliero", u"{SP2}", Quale::llqgu_File_x_Giorni)));
        ASSERT_TRUE(Pacchetti.Add(Pacchetto(u"{P3}", u"Annullato", u"{SP1}", Quale::llqgu_File_x_DateSpeciali, true)));
    }
    std::unique_ptr<TStagioneEspansa_List> Espanse() {
        return std::make_unique<TStagioneEspansa_List>(TStagioniApplicazione::Get().get());
    }
    TElencoDi_Pacchetto Pacchetti;
};

TEST_F(EsportaListino, TheDocumentOfASmallProjectByteForByte) {
    TListino_Esporta e;
    const QString doc = e.Documento(&Pacchetti, Espanse().get(), nullptr);
    const QString atteso =
        u"<h1>TABELLA PREZZI</h1>\n"
        u"<h1>Giornaliero</h1>\n"
        u"<h1>Sole &amp; &lt;Ombra&gt;</h1>\n"
        u"\n<h1>Bassa &amp; &lt;media&gt;</h1>\n01/05/2024 - 30/06/2024\n"
        u"<table style=\"width:100%\"><tr><th></th><th>Pomeriggio</th></tr>"
        u"<tr><td>File 1 - 2</td><td>7\u00A0€</td></tr><tr><td>File 3 - 5</td><td>6,50\u00A0€</td></tr></table>"
        u"\n<h1>Agosto</h1>\n01/08/2024 - 31/08/2024\n"
        u"<table style=\"width:100%\"><tr><td>Fila 1</td></tr></table>"_s;
    // Money texts carry the locale's own space before the symbol.
    EXPECT_EQ(QString(doc).replace(QChar(0x00A0), u' '), QString(atteso).replace(QChar(0x00A0), u' ')) << doc.toStdString();
    EXPECT_FALSE(doc.contains(u"<html"_s));
    EXPECT_FALSE(doc.contains(u"<body"_s));
    EXPECT_FALSE(doc.contains(u"<head"_s));
}

TEST_F(EsportaListino, TheBeachFilterKeepsOnlyItsPackages) {
    TElencoDiIdStringa spiagge;
    spiagge.Add(u"{SP2}"_s);
    TListino_Esporta e;
    EXPECT_EQ(e.Documento(&Pacchetti, Espanse().get(), &spiagge),
              u"<h1>TABELLA PREZZI</h1>\n<h1>Giornaliero</h1>\n"_s);
    EXPECT_EQ(e.Documento(nullptr, Espanse().get(), nullptr), u"<h1>TABELLA PREZZI</h1>\n"_s);
    EXPECT_THROW(e.Esporta_File_x_Giorni(nullptr), Exception);
}

TEST_F(EsportaListino, WritingReplacesTheFileAndAFailureSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"Calvexa_PriceList.html"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than the new document, much longer indeed, really");
    old.close();

    // The loaded project has no packages here: the title alone.
    TCalvexa::Instance().DeallocaDati();
    TListino_Esporta e;
    QString errore = u"x"_s;
    ASSERT_TRUE(e.Emetti_TuttiIPacchetti(nullptr, path, &errore));
    EXPECT_TRUE(errore.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<h1>TABELLA PREZZI</h1>\n"));

    TEsporta_StringBuilderHelper sb;
    sb.Append(u"è"_s);
    ASSERT_TRUE(sb.SaveToFile(path));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xC3\xA8"));

    // A folder that is a file cannot hold the document.
    EXPECT_FALSE(sb.SaveToFile(path + u"/dentro.html"_s, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_FALSE(sb.SaveToFile(QString(), &errore));
    EXPECT_FALSE(errore.isEmpty());
}

TEST(EsportaListinoCome, TheDestinationTexts) {
    using E = TEsportaListinoCome_Enum;
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_NonSpecificato), u"Non specificato"_s);
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_EMail), u"Invia email"_s);
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_File), u"Salva file"_s);
    EXPECT_EQ(TEsportaListinoCome_EnumHelper::ToDisplayText(E::elc_OpenURL), u"Apri nel browser"_s);
}

}  // namespace Listino_Esporta_Test_detail
